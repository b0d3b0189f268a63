// The cues through SDL's audio, on its dummy driver (which plays in real
// time without a sound card).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "Platform/Qt/SdlSound.h"
#include "tests/ui/support/EnvironmentVariable.h"
#ifdef __linux__
#include "tests/ui/support/RedirectedTerminal.h"
#endif

namespace {

using namespace std::chrono_literals;

// How long a WAV file plays, from its header (the byte rate of "fmt " and
// the size of "data"), in milliseconds; -1 if it has no such chunks.
qint64 WavMilliseconds(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = file.readAll();
    auto number = [&](qsizetype at, int size) {
        quint32 value = 0;
        for (int i = size - 1; i >= 0; --i) value = value << 8 | quint8(bytes.at(at + i));
        return value;
    };
    quint32 byteRate = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size(); at += 8 + number(at + 4, 4)) {
        const QByteArray id = bytes.mid(at, 4);
        if (id == "fmt ") byteRate = number(at + 8 + 8, 4);
        if (id == "data" && byteRate > 0) return qint64(number(at + 4, 4)) * 1000 / byteRate;
    }
    return -1;
}

// SDL's threads in this process (each names itself "SDL..." when it
// starts: the device's "SDLAudioP2", a driver's "SDLHotplugALSA"); 0 where
// the system does not tell.
int SdlThreads() {
    int threads = 0;
#ifdef __linux__
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDL")) ++threads;
    }
#endif
    return threads;
}

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void playsOurCuesToTheirEnd();
    void missingOrBrokenFilesStaySilent();
    void deviceClosesOncePlayedOut();
    void waitedCueReturnsAtItsEndWithTheDeviceClosed();
    void gameGoesOnAnsweringWhileACueIsWaitedFor();
    void missingSoundLibraryStaysSilent();
    void noAudioDriverStaysSilent();
    void noSoundCardKeepsTheTerminalQuiet();
};

void SoundTest::playsOurCuesToTheirEnd() {
    SdlSound sound;
    const std::string folder = TRABOLIN_SOUND_FOLDER;
    for (const char* cue : {"highlite", "Einschlag", "Hinweis", "treffer"}) {
        sound.Play(folder + cue + ".wav", false);
        QVERIFY2(sound.QueuedBytes() > 0, cue);  // playing on while the game goes on
    }
    // The sounds per outcome, each queued behind the cue before it.
    for (const char* cue : {"Zahl", "Leer", "Flut", "Fahne", "Rand"}) {
        sound.PlayAfter(folder + cue + ".wav");
        QVERIFY2(sound.QueuedBytes() > 0, cue);
    }
    // A missing one is as silent as a missing cue.
    sound.PlayAfter(folder + "fehlt.wav");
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
    const qint64 lasts = WavMilliseconds(good);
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

void SoundTest::deviceClosesOncePlayedOut() {
    const std::string folder = TRABOLIN_SOUND_FOLDER;
    SdlSound sound(50ms);
    QVERIFY(!sound.HasDevice());  // nothing opened before the first cue
    QCOMPARE(SdlThreads(), 0);
    for (int round = 0; round < 2; ++round) {
        // A cue opens the device and plays on while the game goes on...
        sound.Play(folder + "treffer.wav", false);
        QVERIFY(sound.HasDevice());
        QVERIFY(sound.QueuedBytes() > 0);
#ifdef __linux__
        // (The thread names itself once it runs.)
        QTRY_VERIFY_WITH_TIMEOUT(SdlThreads() > 0, 10000);
#endif
        // ... and once it has played out, the device and its thread go.
        QTRY_VERIFY_WITH_TIMEOUT(!sound.HasDevice(), 10000);
        QCOMPARE(sound.QueuedBytes(), 0u);
        QCOMPARE(SdlThreads(), 0);
    }
}

void SoundTest::waitedCueReturnsAtItsEndWithTheDeviceClosed() {
    const std::string cue = std::string(TRABOLIN_SOUND_FOLDER) + "Einschlag.wav";
    const qint64 lasts = WavMilliseconds(cue);
    QVERIFY(lasts > 50);
    SdlSound sound(0ms);
    QElapsedTimer clock;
    clock.start();
    sound.Play(cue, true);
    // Not before the sound has ended; then nothing is left open.
    QVERIFY2(clock.elapsed() >= lasts, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!sound.HasDevice());
    QCOMPARE(SdlThreads(), 0);
}

void SoundTest::gameGoesOnAnsweringWhileACueIsWaitedFor() {
    // A screen reader's question comes in as an event like this timer's:
    // it is answered while the cue plays, not after it.
    const std::string cue = std::string(TRABOLIN_SOUND_FOLDER) + "Einschlag.wav";
    const qint64 lasts = WavMilliseconds(cue);
    QVERIFY(lasts > 100);
    SdlSound sound(0ms);
    QElapsedTimer clock;
    bool waiting = false;
    bool answeredWhileWaiting = false;
    clock.start();
    QTimer::singleShot(20, [&] { answeredWhileWaiting = waiting; });
    waiting = true;
    sound.Play(cue, true);
    waiting = false;
    const qint64 returnedAt = clock.elapsed();
    QVERIFY2(answeredWhileWaiting, "the event was answered only after the cue's wait");
    // The wait still lasts the whole cue, after a cue played on as well.
    QVERIFY2(returnedAt >= lasts, qPrintable(QString::number(returnedAt)));
    sound.Play(std::string(TRABOLIN_SOUND_FOLDER) + "treffer.wav", false);
    clock.restart();
    sound.Play(cue, true);
    QVERIFY2(clock.elapsed() >= lasts, qPrintable(QString::number(clock.elapsed())));
}

void SoundTest::missingSoundLibraryStaysSilent() {
    SdlSound sound(SdlSound::kLinger, "libTrabolinNoSuchSoundLibrary.so");
    sound.Play(std::string(TRABOLIN_SOUND_FOLDER) + "Einschlag.wav", true);
    sound.Play(std::string(TRABOLIN_SOUND_FOLDER) + "treffer.wav", false);
    QVERIFY(!sound.HasDevice());
    QCOMPARE(sound.QueuedBytes(), 0u);
}

void SoundTest::noAudioDriverStaysSilent() {
    const bool hadDriver = qEnvironmentVariableIsSet("SDL_AUDIODRIVER");
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "trabolin-no-such-driver");
    {
        SdlSound sound;
        sound.Play(std::string(TRABOLIN_SOUND_FOLDER) + "Einschlag.wav", true);
        sound.Play(std::string(TRABOLIN_SOUND_FOLDER) + "treffer.wav", false);
        QVERIFY(!sound.HasDevice());
        QCOMPARE(SdlThreads(), 0);
    }
    if (hadDriver)
        qputenv("SDL_AUDIODRIVER", driver);
    else
        qunsetenv("SDL_AUDIODRIVER");
}

// Without a sound card, SDL's ALSA driver finds no device, and the cue
// stays silent; so does the terminal: libasound's complaints ("ALSA lib
// ... cannot find card") must not reach it. The system's ALSA set-up with
// a default device on a card that does not exist makes them on any
// machine.
void SoundTest::noSoundCardKeepsTheTerminalQuiet() {
#ifndef __linux__
    QSKIP("ALSA is Linux's");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString config = dir.filePath(QStringLiteral("asound.conf"));
    {
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "pcm.!default { type plug slave.pcm { type hw card \"TrabolinKeineKarte\" } }\n"
            "ctl.!default { type hw card \"TrabolinKeineKarte\" }\n");
    }
    const QString captured = dir.filePath(QStringLiteral("stderr.txt"));
    bool device = true;
    {
        EnvironmentVariable driver("SDL_AUDIODRIVER", "alsa");
        EnvironmentVariable alsaConfig("ALSA_CONFIG_PATH",
                                       "/usr/share/alsa/alsa.conf:" + QFile::encodeName(config));
        // The terminal is a file while the cues play.
        RedirectedTerminal redirected(captured);
        QVERIFY(redirected.active());
        SdlSound sound(0ms);
        sound.Play(std::string(TRABOLIN_SOUND_FOLDER) + "Einschlag.wav", true);
        sound.Play(std::string(TRABOLIN_SOUND_FOLDER) + "treffer.wav", false);
        device = sound.HasDevice();
    }
    QFile file(captured);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray said = file.readAll();
    QVERIFY(!device);
    QVERIFY2(!said.contains("ALSA lib"), said.constData());
#endif
}

QTEST_GUILESS_MAIN(SoundTest)
#include "SoundTest.moc"
