// The settings dialog: its menu item, each change taken at once, a change
// during a reveal, and the settings kept across a restart of the game.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "MainFrm/TMainF.h"
#include "Platform/Qt/QtSettingsStore.h"
#include "tests/support/GridCounts.h"
#include "tests/ui/support/BoardDriver.h"
#include "tests/ui/support/UiHarness.h"

namespace {

struct Started : GameWindows {
    Started() { StartUp(); }
    explicit Started(SettingsStore& store) : GameWindows(store) { StartUp(); }
    QAction* Item() { return Find<QAction>(mainF.get(), "Einstellungen1"); }
    // Opens the dialog through its menu item.
    QDialog* Open() {
        Item()->trigger();
        auto* dialog = Find<QDialog>(mainF.get(), "SettingsF");
        if (dialog != nullptr && !QTest::qWaitForWindowExposed(dialog)) return nullptr;
        return dialog;
    }
};

QComboBox* Box(QDialog* dialog, const char* name) { return Find<QComboBox>(dialog, name); }
QCheckBox* Sounds(QDialog* dialog) { return Find<QCheckBox>(dialog, "SoundsBox"); }

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void theItemOpensTheDialogAndIsNoChoice();
    void eachChangeIsThePlayersSettingsAtOnce_data();
    void eachChangeIsThePlayersSettingsAtOnce();
    void aChangeDuringARevealLetsItEnd();
    void theSettingsSurviveARestart();
    void outcomeSoundsPlayOnlyWhenTurnedOn();
};

// The item stands in the menu "Spiel", between "Information" and "ENDE";
// it is no checkable choice, and the dialog shows the settings as they are.
void SettingsTest::theItemOpensTheDialogAndIsNoChoice() {
    Started w;
    QAction* item = w.Item();
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QStringLiteral("Einstellungen"));
    QVERIFY(!item->isCheckable());
    auto* game = Find<QMenu>(w.mainF.get(), "Info1");
    QStringList items;
    for (QAction* action : game->actions()) items << action->objectName();
    QCOMPARE(items, (QStringList{"In1", "Einstellungen1", "ENDE1"}));

    Settings stored;
    stored.position = PositionSpoken::BeforeFace;
    stored.outcomeSounds = true;
    ChangeSettings(w.funky, stored);
    QDialog* dialog = w.Open();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Einstellungen"));
    QVERIFY(dialog->isModal());
    QCOMPARE(Box(dialog, "PositionBox")->currentText(), QStringLiteral("vor dem Feld"));
    QCOMPARE(Box(dialog, "VerbosityBox")->currentText(), QStringLiteral("kurz"));
    QVERIFY(Sounds(dialog)->isChecked());
    // Showing them changed none of them.
    QCOMPARE(w.funky.settings, stored);
    // "Schließen" closes it; the board has the keys again.
    Find<QPushButton>(dialog, "CloseButton")->click();
    QTRY_VERIFY(!dialog->isVisible());
    QTRY_COMPARE(w.mainF->focusWidget(), Find<QWidget>(w.mainF.get(), "Image1"));
}

void SettingsTest::eachChangeIsThePlayersSettingsAtOnce_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("verbosity");
    QTest::addColumn<bool>("sounds");
    const auto position = [](PositionSpoken p) { return static_cast<int>(p); };
    const auto verbosity = [](Verbosity v) { return static_cast<int>(v); };
    const int none = position(PositionSpoken::None), brief = verbosity(Verbosity::Short);
    QTest::newRow("position after the face")
        << "PositionBox" << 1 << position(PositionSpoken::AfterFace) << brief << false;
    QTest::newRow("position before the face")
        << "PositionBox" << 2 << position(PositionSpoken::BeforeFace) << brief << false;
    QTest::newRow("detailed") << "VerbosityBox" << 1 << none << verbosity(Verbosity::Detailed)
                              << false;
    QTest::newRow("sounds") << "SoundsBox" << 1 << none << brief << true;
}

void SettingsTest::eachChangeIsThePlayersSettingsAtOnce() {
    QFETCH(QString, control);
    QFETCH(int, choice);
    QFETCH(int, position);
    QFETCH(int, verbosity);
    QFETCH(bool, sounds);
    Started w;
    QCOMPARE(w.funky.settings, Settings{});
    QDialog* dialog = w.Open();
    QVERIFY(dialog != nullptr);
    const int flushes = w.platform.settingsStore.flushes;
    if (control == QStringLiteral("SoundsBox")) {
        QCheckBox* box = Sounds(dialog);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    } else {
        Box(dialog, qPrintable(control))->setCurrentIndex(choice);
    }
    Settings expected;
    expected.position = static_cast<PositionSpoken>(position);
    expected.verbosity = static_cast<Verbosity>(verbosity);
    expected.outcomeSounds = sounds;
    QCOMPARE(w.funky.settings, expected);
    // Stored for the next run as well.
    QCOMPARE(w.platform.settingsStore.flushes, flushes + 1);
    QCOMPARE(LoadSettings(w.platform.settingsStore), expected);
    dialog->reject();
}

// A reveal pausing while the player changes a setting goes on to its end:
// no square of the flood is left covered.
void SettingsTest::aChangeDuringARevealLetsItEnd() {
    Started w;
    // A flood from the top left corner opens the first two columns; the
    // mines of the third stop it.
    const std::vector<std::string> field{"..*...", "..*...", "..*...", "..*..."};
    FieldFromPicture(*w.mainF, field);
    w.state.RevealPause = 0.001;
    bool changed = false;
    w.events.duringWaits.push_back([] {});
    w.events.duringWaits.push_back([&] {
        QDialog* dialog = w.Open();
        if (dialog == nullptr) return;
        Box(dialog, "VerbosityBox")->setCurrentIndex(1);
        changed = w.funky.settings.verbosity == Verbosity::Detailed;
        dialog->reject();
    });
    auto* board = Find<QWidget>(w.mainF.get(), "Image1");
    board->setFocus();
    QTRY_VERIFY(board->hasFocus());
    QTest::keyClick(board, Qt::Key_Right);
    QTest::keyClick(board, Qt::Key_Left);
    QTest::keyClick(board, Qt::Key_Return);
    QVERIFY(changed);
    QCOMPARE(OpenedSquares(w.state.Grid), 8);
    QCOMPARE(w.state.AbortReveal, 0);
}

// What the player chose is there again when the game starts anew: kept in
// the configuration folder, here Qt's test folder in a home of the test's
// own, never the player's.
void SettingsTest::theSettingsSurviveARestart() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY2(folder.startsWith(home.path()), qPrintable(folder));
    Settings chosen;
    {
        QtSettingsStore store;
        Started w(store);
        QCOMPARE(w.funky.settings, Settings{});
        QDialog* dialog = w.Open();
        QVERIFY(dialog != nullptr);
        Box(dialog, "PositionBox")->setCurrentIndex(2);
        Box(dialog, "VerbosityBox")->setCurrentIndex(1);
        Sounds(dialog)->setChecked(true);
        chosen = w.funky.settings;
        dialog->accept();
    }
    QCOMPARE(chosen.position, PositionSpoken::BeforeFace);
    QCOMPARE(chosen.verbosity, Verbosity::Detailed);
    QVERIFY(chosen.outcomeSounds);
    QVERIFY(QFile::exists(folder + QStringLiteral("/trabolin/trabolin.conf")));
    {
        QtSettingsStore store;
        Started w(store);
        QCOMPARE(w.funky.settings, chosen);
        QDialog* dialog = w.Open();
        QVERIFY(dialog != nullptr);
        QCOMPARE(Box(dialog, "PositionBox")->currentIndex(), 2);
        QCOMPARE(Box(dialog, "VerbosityBox")->currentIndex(), 1);
        QVERIFY(Sounds(dialog)->isChecked());
        dialog->reject();
    }
    QStandardPaths::setTestModeEnabled(false);
    qputenv("HOME", realHome);
}

// The sounds per outcome are off at first: a key plays the click's cue
// alone. Turned on in the dialog, each outcome has its sound after the
// click's, played through the sound layer behind it.
void SettingsTest::outcomeSoundsPlayOnlyWhenTurnedOn() {
    Started w;
    FieldFromPicture(*w.mainF, {"*..*", "....", "...."});
    w.state.RevealPause = 0;
    auto* board = Find<QWidget>(w.mainF.get(), "Image1");
    board->setFocus();
    QTRY_VERIFY(board->hasFocus());
    const auto played = [&w] {
        std::vector<std::string> names;
        for (const auto& sound : w.platform.sounds)
            names.push_back(sound.path.substr(w.funky.SoundFolder.size()) +
                            (sound.after ? " after" : ""));
        w.platform.sounds.clear();
        return names;
    };
    CursorTo(board, w.mainF->Controller(), {2, 1});
    played();
    QTest::keyClick(board, Qt::Key_Space);  // a number
    QTest::keyClick(board, Qt::Key_Down);
    QTest::keyClick(board, Qt::Key_F);  // a flag
    QTest::keyClick(board, Qt::Key_F);  // a question mark: the flag goes again
    QTest::keyClick(board, Qt::Key_Home);
    QTest::keyClick(board, Qt::Key_Left);  // the edge
    QCOMPARE(played(), (std::vector<std::string>{"highlite.wav", "highlite.wav", "highlite.wav"}));

    QDialog* dialog = w.Open();
    QVERIFY(dialog != nullptr);
    QCheckBox* sounds = Sounds(dialog);
    sounds->setFocus();
    QTest::keyClick(sounds, Qt::Key_Space);
    QVERIFY(w.funky.settings.outcomeSounds);
    Find<QPushButton>(dialog, "CloseButton")->click();
    QTRY_VERIFY(!dialog->isVisible());
    w.mainF->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.mainF.get()));
    QTRY_VERIFY(board->hasFocus());
    CursorTo(board, w.mainF->Controller(), {3, 1});
    played();
    QTest::keyClick(board, Qt::Key_Space);  // a number
    QTest::keyClick(board, Qt::Key_Down);
    QTest::keyClick(board, Qt::Key_F);  // a flag
    QTest::keyClick(board, Qt::Key_Down);
    QTest::keyClick(board, Qt::Key_Down);  // the edge
    QTest::keyClick(board, Qt::Key_Left);
    QTest::keyClick(board, Qt::Key_Return);  // a flood
    QCOMPARE(played(), (std::vector<std::string>{"highlite.wav", "Zahl.wav after", "highlite.wav",
                                                 "Fahne.wav after", "Rand.wav after",
                                                 "highlite.wav", "Flut.wav after"}));
}

QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
