// The cues through SDL's audio, on its dummy driver (which plays in real
// time without a sound card).
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "Platform/Qt/SdlSound.h"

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
    SdlSound sound;
    sound.Play(dir.filePath(QStringLiteral("fehlt.wav")).toStdString(), true);
    sound.Play(broken, true);
    sound.Play(dir.path().toStdString(), false);  // a folder
    // Nothing was thrown, and the device still plays a sound cue after them.
    sound.Play(std::string(TRABOLIN_SOUND_FOLDER) + "treffer.wav", false);
    QVERIFY(sound.HasDevice());
}

QTEST_GUILESS_MAIN(SoundTest)
#include "SoundTest.moc"
