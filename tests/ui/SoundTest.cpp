// The cues through SDL's audio, on its dummy driver (which plays in real
// time without a sound card).
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <fstream>

#include "Platform/Qt/SdlSound.h"

namespace {

// How long a PCM wave file plays, from its header: the bytes of its "data"
// chunk over the bytes per second of its "fmt " chunk.
qint64 CueMilliseconds(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray bytes = file.readAll();
    const auto number = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData() + at));
    };
    quint32 bytesPerSecond = 0, dataBytes = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = number(at + 4);
        if (id == "fmt " && at + 16 <= bytes.size()) bytesPerSecond = number(at + 8 + 8);
        if (id == "data") dataBytes = size;
        at += 8 + qsizetype(size) + (size & 1);
    }
    return bytesPerSecond == 0 ? 0 : qint64(dataBytes) * 1000 / bytesPerSecond;
}

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void playsOurCuesToTheirEnd();
    void missingOrBrokenFilesStaySilent();
};

void SoundTest::playsOurCuesToTheirEnd() {
    SdlSound sound;
    const std::string folder = TRABOLIN_SOUND_FOLDER;
    for (const char* cue : {"highlite", "Einschlag", "Hinweis", "treffer"}) {
        sound.Play(folder + cue + ".wav", false);
        QVERIFY2(sound.QueuedBytes() > 0, cue);  // playing on while the game goes on
    }
    QVERIFY(sound.HasDevice());
    // A cue that is waited for returns once it has been played out.
    sound.Play(folder + "Einschlag.wav", true);
    QCOMPARE(sound.QueuedBytes(), 0u);
}

void SoundTest::missingOrBrokenFilesStaySilent() {
    QTemporaryDir dir;
    const std::string broken = dir.filePath(QStringLiteral("kaputt.wav")).toStdString();
    std::ofstream(broken) << "RIFF, but not a wave file";
    const std::string good = std::string(TRABOLIN_SOUND_FOLDER) + "Einschlag.wav";
    const qint64 lasts = CueMilliseconds(good);
    QVERIFY(lasts >= 500);
    SdlSound sound;

    // A good cue waited for is heard to its end: the call takes as long as
    // the cue (the dummy device plays in real time).
    QElapsedTimer heard;
    heard.start();
    sound.Play(good, true);
    QVERIFY2(heard.elapsed() >= lasts * 9 / 10, qPrintable(QString::number(heard.elapsed())));

    // Nothing is thrown for a missing file, a broken one or a folder...
    sound.Play(dir.filePath(QStringLiteral("fehlt.wav")).toStdString(), true);
    sound.Play(broken, true);
    sound.Play(dir.path().toStdString(), false);

    // ...and the cues still play after them, to their end.
    heard.restart();
    sound.Play(good, true);
    QVERIFY2(heard.elapsed() >= lasts * 9 / 10, qPrintable(QString::number(heard.elapsed())));
}

QTEST_GUILESS_MAIN(SoundTest)
#include "SoundTest.moc"
