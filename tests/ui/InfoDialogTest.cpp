// The information dialog: what the player sees on it, the version line,
// the greeting that the first "OK" hides for good, the cue of "OK", the
// description document, the keyboard (Escape closes it as the window
// system would, the focus mark shows where Tab is), and its place at
// start-up before the main window.
#include <QtTest>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "Artwork/Artwork.h"
#include "Funky/Funky.h"
#include "InfoFrm/TInfoF.h"
#include "MainFrm/TMainF.h"
#include "Platform/Fake/FakePlatform.h"
#include "tests/ui/support/ButtonPixels.h"
#include "tests/ui/support/EnvironmentVariable.h"
#include "tests/ui/support/FocusPixels.h"
#ifdef __linux__
#include "tests/ui/support/RedirectedTerminal.h"
#endif
#include "tests/ui/support/ScreenPixels.h"
#include "tests/ui/support/UiHarness.h"

namespace {

// The result of a modal showing that the answering action left open.
constexpr int kLeftOpen = 99;

// Plays through the fake platform, first telling the test what the
// dialog looked like at that moment.
class WatchedSound : public Sound {
public:
    explicit WatchedSound(FakePlatform& fake) : fake_(fake) {}
    std::function<void()> beforePlay;
    void Play(const std::string& path, bool wait) override {
        if (beforePlay) beforePlay();
        fake_.Play(path, wait);
    }
    void PlayAfter(const std::string& path) override {
        if (beforePlay) beforePlay();
        fake_.PlayAfter(path);
    }

private:
    FakePlatform& fake_;
};

// The dialog on its own over a fake platform.
struct InfoDialog {
    InfoDialog() {
        funky.Version = "1.00";
        funky.SoundFolder = "/sounds/";
        funky.DataFolder = dataFolder.path().toStdString() + "/";
    }

    QWidget* Child(const char* name) const { return Find<QWidget>(&dialog, name); }
    QLabel* Label(const char* name) const { return Find<QLabel>(&dialog, name); }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(&dialog, name); }

    // Shows the dialog modally and runs the action while it is open; the
    // result is kLeftOpen when the action did not close it.
    int ExecAnswered(std::function<void()> action) {
        AnswerNextModal([this, action](QWidget*) {
            action();
            if (dialog.isVisible()) dialog.done(kLeftOpen);
        });
        return dialog.exec();
    }

    void ShowModeless() {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    QTemporaryDir dataFolder;
    FakePlatform platform;
    WatchedSound sound{platform};
    Platform services{platform, sound,    platform,           platform,
                      platform, platform, platform.saveFiles, platform.settingsStore};
    Funky funky{services};
    TInfoF dialog{funky};
};

// What the test's launcher noted: the file it was given, with a line end.
QByteArray Noted(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class InfoDialogTest : public QObject {
    Q_OBJECT
private slots:
    void window();
    void whatThePlayerSees_data();
    void whatThePlayerSees();
    void noticeAndTextBox();
    void everythingHasItsRoom();
    void colours();
    void okHasTenPixelsBetweenMineAndCaption();
    void versionLine();
    void okPlaysCueToItsEndThenHidesGreeting();
    void greetingStaysHiddenOnLaterShowings();
    void screenReaderReadsEveryLineAsItOpens();
    void otherWaysOutKeepGreetingAndPlayNothing_data();
    void otherWaysOutKeepGreetingAndPlayNothing();
    void description_data();
    void description();
    void descriptionWithoutAProgramNamesTheDocument();
    void desktopWithoutAProgramIsReported();
    void descriptionOnTheDesktop_data();
    void descriptionOnTheDesktop();
    void enterKey_data();
    void enterKey();
    void tabOrder();
    void everyShowingPutsTheFocusOnOk_data();
    void everyShowingPutsTheFocusOnOk();
    void placeOnScreen_data();
    void placeOnScreen();
    void startUpShowsDialogBeforeMainWindow_data();
    void startUpShowsDialogBeforeMainWindow();
    void focusMarkShowsWithTheKeyboard_data();
    void focusMarkShowsWithTheKeyboard();
    void ownTitleBarHasTheCaptionOnly();
};

void InfoDialogTest::window() {
    InfoDialog info;
    QCOMPARE(info.dialog.windowTitle(), QStringLiteral("Trabollin"));
    QCOMPARE(info.dialog.size(), QSize(306, 313));
    QCOMPARE(info.dialog.minimumSize(), QSize(306, 313));
    QCOMPARE(info.dialog.maximumSize(), QSize(306, 313));
    const Qt::WindowFlags flags = info.dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType button :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        QVERIFY(!flags.testFlag(button));
    QVERIFY(info.dialog.isHidden());
}

void InfoDialogTest::whatThePlayerSees_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");  // what it says; "" for a picture
    QTest::addColumn<bool>("picture");  // shows a picture
    QTest::addColumn<QRect>("place");   // where it matters: the buttons
    QTest::newRow("greeting") << "Label1"
                              << "Willkommen zu" << false << QRect();
    QTest::newRow("name") << "Panel1"
                          << "Trabolin" << false << QRect();
    QTest::newRow("version") << "Label2"
                             << "V 1.00" << false << QRect();
    QTest::newRow("mine") << "Image1"
                          << "" << true << QRect();
    QTest::newRow("flag") << "Image2"
                          << "" << true << QRect();
    QTest::newRow("Beschreibung") << "BitBtn2"
                                  << "Beschreibung" << true << QRect(3, 264, 148, 46);
    QTest::newRow("OK") << "BitBtn1"
                        << "OK" << true << QRect(183, 264, 118, 46);
}

// At the first showing every component is on screen with its text or its
// picture, and the buttons lie where the player reaches for them.
void InfoDialogTest::whatThePlayerSees() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, picture);
    QFETCH(QRect, place);
    InfoDialog info;
    info.ShowModeless();
    QWidget* widget = info.Child(name.toLatin1().constData());
    QVERIFY(widget != nullptr);
    QVERIFY(widget->isVisible());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(!label->pixmap().isNull(), picture);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QCOMPARE(button->text(), text);
        QCOMPARE(!button->icon().isNull(), picture);
    } else {
        QFAIL("neither a label nor a button");
    }
    if (!place.isNull()) QCOMPARE(widget->geometry(), place);
}

// The maker's notice is one line; the text box names the program, says it
// is free to copy and pass on, and takes no typing.
void InfoDialogTest::noticeAndTextBox() {
    InfoDialog info;
    info.ShowModeless();
    const QString notice = info.Label("Label3")->text();
    QVERIFY(!notice.isEmpty());
    QVERIFY(!notice.contains(QLatin1Char('\n')));
    QVERIFY(info.Label("Label3")->isVisible());
    auto* memo = Find<QPlainTextEdit>(&info.dialog, "Memo1");
    QVERIFY(memo->isVisible());
    const QString text = memo->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Trabolin")));
    QVERIFY(text.contains(QStringLiteral("kopiert")));
    memo->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(memo, QStringLiteral("xyz"));
    QTest::keyClick(memo, Qt::Key_Backspace);
    QCOMPARE(memo->toPlainText(), text);
}

// Everything fits: inside the dialog, no component over another, no text
// cut off, and the dialog reads from the top down: greeting, name, version
// and notice, text box, buttons ("Beschreibung" left of "OK").
void InfoDialogTest::everythingHasItsRoom() {
    InfoDialog info;
    info.ShowModeless();
    const QStringList names{"Label1", "Panel1", "Label2",  "Label3", "Memo1",
                            "Image1", "Image2", "BitBtn2", "BitBtn1"};
    for (const QString& name : names) {
        QWidget* widget = info.Child(name.toLatin1().constData());
        QVERIFY2(QRect(QPoint(0, 0), info.dialog.size()).contains(widget->geometry()),
                 qPrintable(name));
        if (auto* label = qobject_cast<QLabel*>(widget))
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));
        for (const QString& other : names) {
            if (other <= name) continue;
            const QRect a = widget->geometry(),
                        b = info.Child(other.toLatin1().constData())->geometry();
            QVERIFY2(!a.intersects(b), qPrintable(name + QStringLiteral(" covers ") + other));
        }
    }
    const auto top = [&](const char* name) { return info.Child(name)->y(); };
    const auto bottom = [&](const char* name) { return info.Child(name)->geometry().bottom(); };
    QVERIFY(bottom("Label1") < top("Panel1"));
    QVERIFY(bottom("Panel1") < top("Label2") && bottom("Panel1") < top("Label3"));
    QVERIFY(bottom("Label2") < top("Memo1") && bottom("Label3") < top("Memo1"));
    QVERIFY(bottom("Memo1") < top("BitBtn1") && bottom("Memo1") < top("BitBtn2"));
    QVERIFY(info.Child("BitBtn2")->geometry().right() < info.Child("BitBtn1")->x());
}

// The colours the player sees, read from the pixels: the name in blue, the
// text box in aqua, the caption "OK" in blue; the greeting in black.
void InfoDialogTest::colours() {
    InfoDialog info;
    info.ShowModeless();
    const auto pixels = [&](const char* name) {
        QWidget* widget = info.Child(name);
        return widget->grab()
            .toImage()
            .scaled(widget->size())
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto count = [](const QImage& image, const std::function<bool(QColor)>& test) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += test(image.pixelColor(x, y));
        return n;
    };
    const auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
    const auto dark = [](QColor c) { return c.lightness() < 60; };
    QVERIFY(count(pixels("Panel1"), blue) > 40);
    QVERIFY(count(pixels("BitBtn1"), blue) > 10);
    QCOMPARE(count(pixels("Label1"), blue), 0);
    QVERIFY(count(pixels("Label1"), dark) > 10);
    const QImage memo = pixels("Memo1");
    QVERIFY(count(memo, [](QColor c) { return c == QColor(0, 255, 255); }) >
            memo.width() * memo.height() / 2);
}

void InfoDialogTest::okHasTenPixelsBetweenMineAndCaption() {
    InfoDialog info;
    info.ShowModeless();
    QPushButton* ok = info.Button("BitBtn1");
    const QPixmap mine = Artwork::SmallMineIcon(ok->devicePixelRatioF());
    QCOMPARE(PictureToCaptionGap(*ok, mine), 10);
    // The same in every style at hand.
    for (const QString& name : QStyleFactory::keys()) {
        std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        ok->setStyle(style.get());
        const int gap = PictureToCaptionGap(*ok, mine);
        ok->setStyle(nullptr);
        QVERIFY2(gap == 10, qPrintable(QStringLiteral("%1: %2 pixels").arg(name).arg(gap)));
    }
}

void InfoDialogTest::versionLine() {
    InfoDialog info;
    QLabel* version = info.Label("Label2");
    QCOMPARE(version->text(), QStringLiteral("V 0.00"));

    info.ShowModeless();
    QCOMPARE(version->text(), QStringLiteral("V 1.00"));

    // Every activation writes the line again from Version.
    info.funky.Version = "2.50";
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&info.dialog, &activate);
    QCOMPARE(version->text(), QStringLiteral("V 2.50"));
    QVERIFY(version->width() >= version->sizeHint().width());
}

void InfoDialogTest::okPlaysCueToItsEndThenHidesGreeting() {
    InfoDialog info;
    bool openWhilePlaying = false;
    bool greetingWhilePlaying = false;
    info.sound.beforePlay = [&] {
        openWhilePlaying = info.dialog.isVisible();
        greetingWhilePlaying = !info.Label("Label1")->isHidden();
    };

    const int result = info.ExecAnswered([&] { info.Button("BitBtn1")->click(); });

    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(info.platform.sounds.size(), size_t(1));
    QCOMPARE(info.platform.sounds[0].path, std::string("/sounds/Einschlag.wav"));
    QVERIFY(info.platform.sounds[0].wait);
    QVERIFY(openWhilePlaying);
    QVERIFY(greetingWhilePlaying);
    QVERIFY(info.Label("Label1")->isHidden());
    QVERIFY(info.platform.messages.empty());
    QVERIFY(info.dialog.isHidden());
}

void InfoDialogTest::greetingStaysHiddenOnLaterShowings() {
    InfoDialog info;
    bool greetedFirst = false;
    QCOMPARE(info.ExecAnswered([&] {
        greetedFirst = info.Label("Label1")->isVisible();
        info.Button("BitBtn1")->click();
    }),
             int(QDialog::Accepted));
    QVERIFY(greetedFirst);

    for (int showing = 2; showing <= 3; ++showing) {
        bool greeted = true;
        bool named = false;
        QCOMPARE(info.ExecAnswered([&] {
            greeted = info.Label("Label1")->isVisible();
            named = info.Label("Panel1")->isVisible();
            info.Button("BitBtn1")->click();
        }),
                 int(QDialog::Accepted));
        QVERIFY2(!greeted, qPrintable(QStringLiteral("showing %1").arg(showing)));
        QVERIFY(named);
    }
    QCOMPARE(info.platform.sounds.size(), size_t(3));
}

// A screen reader reads a dialog's loose lines only when they are three
// words or more; the lines here are shorter, so they head the notice and
// the dialog's description holds them all, the notice with them.
void InfoDialogTest::screenReaderReadsEveryLineAsItOpens() {
    InfoDialog info;
    QString first;
    info.ExecAnswered([&] {
        first = info.dialog.accessibleDescription();
        info.Button("BitBtn1")->click();
    });
    const QString notice = Find<QPlainTextEdit>(&info.dialog, "Memo1")->toPlainText();
    QVERIFY(first.startsWith(QStringLiteral("Willkommen zu Trabolin. V 1.00, ")));
    QVERIFY(first.contains(info.Label("Label3")->text()));
    QVERIFY(first.endsWith(notice));
    for (const char* heading : {"Label1", "Panel1", "Label2", "Label3"}) {
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(info.Label(heading));
        QVERIFY2(!label->relations().isEmpty(), heading);
    }
    // Later showings no longer greet, and neither does what is read.
    QString later;
    info.ExecAnswered([&] { later = info.dialog.accessibleDescription(); });
    QVERIFY(later.startsWith(QStringLiteral("Trabolin. V 1.00, ")));
}

// Escape, wherever the focus is, closes the dialog as the window system's
// close does: no cue, and the greeting stays as it was, for this showing
// and the next.
void InfoDialogTest::otherWaysOutKeepGreetingAndPlayNothing_data() {
    QTest::addColumn<bool>("escape");  // else closed by the window system (as by Alt+F4)
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("greetedBefore");  // an earlier showing ended with "OK"
    QTest::newRow("Escape on OK") << true << "BitBtn1" << false;
    QTest::newRow("Escape in the text box") << true << "Memo1" << false;
    QTest::newRow("Escape on Beschreibung") << true << "BitBtn2" << false;
    QTest::newRow("Escape after an earlier OK") << true << "BitBtn1" << true;
    QTest::newRow("closed by the window system") << false << "BitBtn1" << false;
}

void InfoDialogTest::otherWaysOutKeepGreetingAndPlayNothing() {
    QFETCH(bool, escape);
    QFETCH(QString, focus);
    QFETCH(bool, greetedBefore);
    InfoDialog info;
    if (greetedBefore) {
        QCOMPARE(info.ExecAnswered([&] { info.Button("BitBtn1")->click(); }),
                 int(QDialog::Accepted));
        info.platform.sounds.clear();
    }
    QWidget* target = info.Child(focus.toLatin1().constData());
    QVERIFY(target != nullptr);

    bool greetedWhileOpen = !greetedBefore;
    QCOMPARE(info.ExecAnswered([&] {
        greetedWhileOpen = info.Label("Label1")->isVisible();
        target->setFocus(Qt::TabFocusReason);
        if (escape)
            QTest::keyClick(target, Qt::Key_Escape);
        else
            info.dialog.close();
    }),
             int(QDialog::Rejected));
    QCOMPARE(greetedWhileOpen, !greetedBefore);
    QVERIFY(info.dialog.isHidden());
    QVERIFY(info.platform.sounds.empty());
    QVERIFY(info.platform.opened.empty());
    QCOMPARE(info.Label("Label1")->isHidden(), greetedBefore);

    // The next showing greets the player as this one did.
    bool greeted = greetedBefore;
    info.ExecAnswered([&] {
        greeted = info.Label("Label1")->isVisible();
        info.Button("BitBtn1")->click();
    });
    QCOMPARE(greeted, !greetedBefore);
}

void InfoDialogTest::description_data() {
    QTest::addColumn<bool>("documentThere");
    QTest::newRow("with the document") << true;
    QTest::newRow("without the document") << false;
}

void InfoDialogTest::description() {
    QFETCH(bool, documentThere);
    InfoDialog info;
    const std::string document = info.funky.DataFolder + "Beschreibung.doc";
    if (documentThere) {
        QFile file(QString::fromStdString(document));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 Trabolin}");
    }
    info.ShowModeless();

    info.Button("BitBtn2")->click();

    QCOMPARE(info.platform.opened, std::vector<std::string>{document});
    QVERIFY(info.dialog.isVisible());
    QVERIFY(info.platform.messages.empty());
    QVERIFY(info.platform.errors.empty());
    QVERIFY(info.platform.sounds.empty());
    QVERIFY(!info.Label("Label1")->isHidden());
}

void InfoDialogTest::descriptionWithoutAProgramNamesTheDocument() {
    InfoDialog info;
    info.platform.openResult = OpenResult::NoProgram;
    info.ShowModeless();

    info.Button("BitBtn2")->click();

    const std::string document = info.funky.DataFolder + "Beschreibung.doc";
    QCOMPARE(info.platform.opened, std::vector<std::string>{document});
    QCOMPARE(info.platform.messages,
             std::vector<std::string>{
                 "Es ist kein Programm zum Öffnen der Beschreibung eingerichtet !\r\n"
                 "Sie liegt hier:\r\n" +
                 document});
    QVERIFY(info.platform.errors.empty());
    QVERIFY(info.dialog.isVisible());
    QVERIFY(!info.Label("Label1")->isHidden());
}

// Our Qt side tells a desktop with no program for the document (here: no
// program at all on the search path) from a missing document.
void InfoDialogTest::desktopWithoutAProgramIsReported() {
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("Beschreibung.doc"));
    QtPlatform qt;
    QCOMPARE(qt.Open(document.toStdString()), OpenResult::NoDocument);

    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1 Trabolin}");
    file.close();
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toLocal8Bit());
    const OpenResult result = qt.Open(document.toStdString());
    qputenv("PATH", path);
    QCOMPARE(result, OpenResult::NoProgram);
}

// "Beschreibung" on a desktop of the test's own: XDG folders that hold
// only what the case sets up, and a launcher ("xdg-open") that notes the
// file it was given and chatters on the terminal. The launcher is started
// only when a program is set up for the document's type; else the player
// reads where the document lies.
void InfoDialogTest::descriptionOnTheDesktop_data() {
    QTest::addColumn<QString>("mimeapps");  // the user's mimeapps.list
    QTest::addColumn<QString>("cache");     // the user's applications/mimeinfo.cache
    QTest::addColumn<bool>("entry");        // the program's desktop entry is installed
    QTest::addColumn<bool>("launcher");     // xdg-open is on the search path
    QTest::addColumn<bool>("opened");
    const QString byDefault =
        QStringLiteral("[Default Applications]\napplication/msword=trabolin-leser.desktop\n");
    const QString associated =
        QStringLiteral("[MIME Cache]\napplication/msword=trabolin-leser.desktop;\n");
    const QString removed =
        QStringLiteral("[Removed Associations]\napplication/msword=trabolin-leser.desktop;\n");
    QTest::newRow("program set up") << byDefault << QString() << true << true << true;
    QTest::newRow("program associated") << QString() << associated << true << true << true;
    QTest::newRow("nothing set up") << QString() << QString() << true << true << false;
    QTest::newRow("the program's entry missing")
        << byDefault << associated << false << true << false;
    QTest::newRow("association removed") << removed << associated << true << true << false;
    QTest::newRow("no launcher") << byDefault << QString() << true << false << false;
}

void InfoDialogTest::descriptionOnTheDesktop() {
    QFETCH(QString, mimeapps);
    QFETCH(QString, cache);
    QFETCH(bool, entry);
    QFETCH(bool, launcher);
    QFETCH(bool, opened);
#ifndef __linux__
    QSKIP("the freedesktop.org desktop is Linux's");
#else
    QTemporaryDir desktop;
    QVERIFY(desktop.isValid());
    const QDir root(desktop.path());
    for (const char* sub :
         {"config", "sysconfig", "data/applications", "data/mime/packages", "sysdata", "bin"})
        QVERIFY(root.mkpath(QString::fromLatin1(sub)));
    const auto write = [&root](const char* name, const QByteArray& text, bool executable = false) {
        QFile file(root.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        if (executable) file.setPermissions(file.permissions() | QFile::ExeOwner);
    };
    const QString noted = root.filePath(QStringLiteral("opened.txt"));
    // The document's type, from a MIME database of the test's own.
    write("data/mime/packages/trabolin-test.xml",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
          "  <mime-type type=\"application/msword\"><glob pattern=\"*.doc\"/></mime-type>\n"
          "</mime-info>\n");
    if (!mimeapps.isEmpty()) write("config/mimeapps.list", mimeapps.toUtf8());
    if (!cache.isEmpty()) write("data/applications/mimeinfo.cache", cache.toUtf8());
    if (entry)
        write("data/applications/trabolin-leser.desktop",
              "[Desktop Entry]\nType=Application\nName=Leser\nExec=leser %f\n");
    // Shell built-ins only: the search path holds nothing but the launcher.
    if (launcher)
        write("bin/xdg-open",
              "#!/bin/sh\n"
              "echo 'xdg-open: launcher chatter'\n"
              "echo 'xdg-open: launcher chatter' >&2\n"
              "echo \"$1\" > '" +
                  QFile::encodeName(noted) + "'\n",
              true);

    EnvironmentVariable path("PATH", QFile::encodeName(root.filePath(QStringLiteral("bin"))));
    EnvironmentVariable configHome("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("config")));
    EnvironmentVariable configDirs("XDG_CONFIG_DIRS",
                                   QFile::encodeName(root.filePath("sysconfig")));
    EnvironmentVariable dataHome("XDG_DATA_HOME", QFile::encodeName(root.filePath("data")));
    EnvironmentVariable dataDirs("XDG_DATA_DIRS", QFile::encodeName(root.filePath("sysdata")));
    EnvironmentVariable currentDesktop("XDG_CURRENT_DESKTOP", QByteArray());

    // The dialog on the real desktop services, recording its messages.
    InfoDialog info;
    QtPlatform qt;
    Platform services{
        info.platform, info.sound, info.platform,           info.platform,
        info.platform, qt,         info.platform.saveFiles, info.platform.settingsStore};
    Funky funky{services};
    funky.DataFolder = info.funky.DataFolder;
    TInfoF dialog{funky};
    const std::string document = funky.DataFolder + "Beschreibung.doc";
    {
        QFile file(QString::fromStdString(document));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 Trabolin}");
    }
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QByteArray documentLine = QFile::encodeName(QString::fromStdString(document)) + '\n';
    // The terminal is a file while the launcher may run.
    const QString terminal = root.filePath(QStringLiteral("terminal.txt"));
    {
        RedirectedTerminal redirected(terminal);
        QVERIFY(redirected.active());
        Find<QPushButton>(&dialog, "BitBtn2")->click();
        if (opened) QTRY_COMPARE_WITH_TIMEOUT(Noted(noted), documentLine, 10000);
    }

    if (opened) {
        QVERIFY(info.platform.messages.empty());
    } else {
        QCOMPARE(info.platform.messages,
                 std::vector<std::string>{
                     "Es ist kein Programm zum Öffnen der Beschreibung eingerichtet !\r\n"
                     "Sie liegt hier:\r\n" +
                     document});
        QVERIFY(!QFile::exists(noted));
    }
    QVERIFY(dialog.isVisible());
    QFile said(terminal);
    QVERIFY(said.open(QIODevice::ReadOnly));
    const QByteArray text = said.readAll();
    QVERIFY2(!text.contains("launcher chatter"), text.constData());
#endif
}

void InfoDialogTest::enterKey_data() {
    QTest::addColumn<QString>("focus");  // the widget that takes the key
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");  // of the modal showing
    QTest::addColumn<int>("documentsOpened");
    const int closed = QDialog::Accepted;
    QTest::newRow("OK, Return") << "BitBtn1" << int(Qt::Key_Return) << closed << 0;
    QTest::newRow("OK, keypad Enter") << "BitBtn1" << int(Qt::Key_Enter) << closed << 0;
    QTest::newRow("the dialog itself") << "InfoF" << int(Qt::Key_Return) << closed << 0;
    QTest::newRow("Beschreibung") << "BitBtn2" << int(Qt::Key_Return) << kLeftOpen << 1;
    QTest::newRow("text box, Return") << "Memo1" << int(Qt::Key_Return) << kLeftOpen << 0;
    QTest::newRow("text box, keypad Enter") << "Memo1" << int(Qt::Key_Enter) << kLeftOpen << 0;
}

void InfoDialogTest::enterKey() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, result);
    QFETCH(int, documentsOpened);
    InfoDialog info;
    QWidget* target = focus == QStringLiteral("InfoF") ? static_cast<QWidget*>(&info.dialog)
                                                       : info.Child(focus.toLatin1().constData());
    QVERIFY(target != nullptr);

    const int shown = info.ExecAnswered([&] {
        target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(target, Qt::Key(key));
    });

    QCOMPARE(shown, result);
    QCOMPARE(int(info.platform.opened.size()), documentsOpened);
    const bool okPressed = result == QDialog::Accepted;
    QCOMPARE(info.platform.sounds.size(), size_t(okPressed ? 1 : 0));
    QCOMPARE(info.Label("Label1")->isHidden(), okPressed);
}

void InfoDialogTest::tabOrder() {
    InfoDialog info;
    info.ShowModeless();
    QCOMPARE(info.dialog.focusWidget(), info.Child("BitBtn1"));

    const QStringList forward{"Memo1", "BitBtn2", "BitBtn1", "Memo1"};
    for (const QString& next : forward) {
        QTest::keyClick(info.dialog.focusWidget(), Qt::Key_Tab);
        QCOMPARE(info.dialog.focusWidget()->objectName(), next);
    }
    const QStringList backward{"BitBtn1", "BitBtn2", "Memo1"};
    for (const QString& next : backward) {
        QTest::keyClick(info.dialog.focusWidget(), Qt::Key_Backtab);
        QCOMPARE(info.dialog.focusWidget()->objectName(), next);
    }
}

void InfoDialogTest::everyShowingPutsTheFocusOnOk_data() {
    QTest::addColumn<QString>("leftOn");
    QTest::newRow("left on the text box") << QStringLiteral("Memo1");
    QTest::newRow("left on Beschreibung") << QStringLiteral("BitBtn2");
}

// Whatever had the focus when the dialog was last closed, it opens with
// the focus on "OK", so that Return closes it.
void InfoDialogTest::everyShowingPutsTheFocusOnOk() {
    QFETCH(QString, leftOn);
    InfoDialog info;
    for (int showing = 1; showing <= 3; ++showing) {
        QString opened;
        QCOMPARE(info.ExecAnswered([&] {
            opened =
                info.dialog.focusWidget() ? info.dialog.focusWidget()->objectName() : QString();
            info.Child(leftOn.toLatin1().constData())->setFocus();
            QCOMPARE(info.dialog.focusWidget(), info.Child(leftOn.toLatin1().constData()));
            info.Button("BitBtn1")->click();
        }),
                 int(QDialog::Accepted));
        QVERIFY2(opened == QLatin1String("BitBtn1"),
                 qPrintable(QStringLiteral("showing %1: %2").arg(showing).arg(opened)));
    }
}

void InfoDialogTest::placeOnScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("place");
    // The outer window is 314 x 344: the client area and our frame.
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QPoint(355, 212);
    QTest::newRow("800 x 600") << QSize(800, 600) << QPoint(243, 128);
    QTest::newRow("smaller than the dialog") << QSize(300, 200) << QPoint(0, 0);
}

void InfoDialogTest::placeOnScreen() {
    QFETCH(QSize, screen);
    QFETCH(QPoint, place);
    InfoDialog info;
    info.platform.screenSize = {screen.width(), screen.height()};

    QPoint first;
    info.ExecAnswered([&] {
        first = info.dialog.pos();
        info.dialog.move(20, 30);  // the player drags it away
        info.Button("BitBtn1")->click();
    });
    QCOMPARE(first, place);

    QPoint second;
    info.ExecAnswered([&] {
        second = info.dialog.pos();
        info.Button("BitBtn1")->click();
    });
    QCOMPARE(second, QPoint(20, 30));
}

void InfoDialogTest::startUpShowsDialogBeforeMainWindow_data() {
    QTest::addColumn<bool>("escape");  // the greeting is left with Escape, else with "OK"
    QTest::newRow("OK") << false;
    QTest::newRow("Escape") << true;
}

// The greeting comes before the main window; the main window comes after
// it however it is left, with the board at the keys. "OK" plays its cue
// and greets no more; Escape plays nothing and the greeting stays.
void InfoDialogTest::startUpShowsDialogBeforeMainWindow() {
    QFETCH(bool, escape);
    GameWindows windows;
    QWidget* modalSeen = nullptr;
    bool mainOnScreen = true;
    bool greeted = false;
    QString name, version;
    AnswerNextModal([&](QWidget* modal) {
        modalSeen = modal;
        const QWindow* mainWindow = windows.mainF->windowHandle();
        mainOnScreen = mainWindow != nullptr && mainWindow->isExposed();
        greeted = Find<QLabel>(modal, "Label1")->isVisible();
        name = Find<QLabel>(modal, "Panel1")->text();
        version = Find<QLabel>(modal, "Label2")->text();
        if (escape)
            QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
        else
            Find<QPushButton>(modal, "BitBtn1")->click();
    });
    windows.mainF->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows.mainF.get()));

    QCOMPARE(modalSeen, static_cast<QWidget*>(windows.infoF.get()));
    QVERIFY(!mainOnScreen);
    QVERIFY(greeted);
    QCOMPARE(name, QStringLiteral("Trabolin"));
    QCOMPARE(version, QStringLiteral("V 1.00"));
    QVERIFY(windows.infoF->isHidden());
    QCOMPARE(windows.mainF->focusWidget(), Find<QWidget>(windows.mainF.get(), "Image1"));
    if (escape) {
        QVERIFY(windows.platform.sounds.empty());
    } else {
        QCOMPARE(windows.platform.sounds.size(), size_t(1));
        QCOMPARE(windows.platform.sounds.back().path, windows.funky.SoundFolder + "Einschlag.wav");
        QVERIFY(windows.platform.sounds.back().wait);
    }

    // From the menu item "Information" the dialog greets only when it was
    // left with Escape.
    auto* information = windows.mainF->findChild<QAction*>(QStringLiteral("In1"));
    QVERIFY(information != nullptr);
    bool greetedAgain = !escape;
    bool shownAgain = false;
    AnswerNextModal([&](QWidget* modal) {
        shownAgain = modal == windows.infoF.get();
        greetedAgain = Find<QLabel>(modal, "Label1")->isVisible();
        Find<QPushButton>(modal, "BitBtn1")->click();
    });
    information->trigger();
    QVERIFY(shownAgain);
    QCOMPARE(greetedAgain, escape);
}

void InfoDialogTest::focusMarkShowsWithTheKeyboard_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("OK") << QStringLiteral("BitBtn1");
    QTest::newRow("Beschreibung") << QStringLiteral("BitBtn2");
}

void InfoDialogTest::focusMarkShowsWithTheKeyboard() {
    QFETCH(QString, name);
    InfoDialog info;
    info.ShowModeless();
    QVERIFY(QTest::qWaitForWindowActive(&info.dialog));
    QWidget* control = info.Child(name.toLatin1().constData());
    CheckFocusMarkComesWithTheKeyboard(control, control, true);
    // Neither a click nor a key pressed anything.
    QVERIFY(info.dialog.isVisible());
    QVERIFY(info.platform.sounds.empty());
    QVERIFY(info.platform.opened.empty());
}

namespace {

// The colours of a rectangle of an image.
int Colours(const QImage& image, const QRect& rect) {
    QSet<QRgb> seen;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) seen.insert(image.pixel(x, y));
    return static_cast<int>(seen.size());
}

}  // namespace

// Where the window system's title bar would show buttons the dialog has not
// asked for (Wayland), the dialog goes without the window system's frame and
// draws a title bar of its own above the same client area: the caption and
// nothing else.
void InfoDialogTest::ownTitleBarHasTheCaptionOnly() {
    InfoDialog info;
    TInfoF dialog(info.funky, nullptr, true);
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog.size(), QSize(306, 23 + 313));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    auto* bar = Find<QWidget>(&dialog, "CaptionBar");
    QVERIFY(bar != nullptr);
    QCOMPARE(bar->geometry(), QRect(0, 0, 306, 23));
    QVERIFY(bar->findChildren<QWidget*>().isEmpty());
    // Every component where it is in the window system's frame, 23 pixels lower.
    for (const char* name : {"Label1", "Panel1", "Label2", "Label3", "Memo1", "Image1", "Image2",
                             "BitBtn1", "BitBtn2"})
    {
        QCOMPARE(Find<QWidget>(&dialog, name)->geometry(),
                 Find<QWidget>(&info.dialog, name)->geometry().translated(0, 23));
    }

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage shown = OnScreen(bar);
    QVERIFY(Colours(shown, QRect(0, 0, 120, 23)) > 1);  // "Trabollin"
    QCOMPARE(Colours(shown, QRect(306 - 80, 0, 80, 23)), 1);
    dialog.hide();
}

QTEST_MAIN(InfoDialogTest)
#include "InfoDialogTest.moc"
