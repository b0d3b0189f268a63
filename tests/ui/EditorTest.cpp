// The field editor on the offscreen platform (a 1024 x 768 screen), driven
// through its real widgets: the edits, the buttons, the paint box and the
// file dialogs.
#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "BenutzerFrm/Field/EditorOperations.h"
#include "BenutzerFrm/Field/FieldFile.h"
#include "BenutzerFrm/TBenutzerF.h"
#include "Code/Rules/StartField.h"
#include "MainFrm/TMainF.h"
#include "Platform/Qt/QtCanvas.h"
#include "tests/support/GridCounts.h"
#include "tests/support/SameField.h"
#include "tests/ui/support/UiHarness.h"

namespace {

// The game started, the greeting answered, and the editor opened through
// the main window's menu.
struct Editing : GameWindows {
    Editing() {
        StartUp();
        OpenEditor();
    }
    // Opens the editor by its menu action rather than by a call to show, and waits until the
    // window is on screen, since clicks and scroll ranges need a laid-out window. Tests call it
    // again after the editor was hidden. A failed QVERIFY here leaves only this helper: the
    // failure is recorded, but the calling test runs on.
    void OpenEditor() {
        Find<QAction>(mainF.get(), "Benutzerdeffiniert1")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(benutzerF.get()));
    }
    // Looks a control up by object name and type and gives nullptr when there is none, which the
    // tests use to show that a file dialog is not built yet. The plain QWidget default is enough
    // for clicks, sizes and focus.
    template <typename T = QWidget>
    T* Part(const char* name) {
        return Find<T>(benutzerF.get(), name);
    }
    QString Summary() { return Part<QLabel>("Panel1")->text(); }
    QString Caption() { return benutzerF->windowTitle(); }
    // Clears the edit first, because key clicks add to the text already there. The text arrives
    // key by key, so an edit's limit of three characters applies to it as to a player's typing.
    void Type(const char* edit, const QString& text) {
        auto* line = Part<QLineEdit>(edit);
        line->clear();
        QTest::keyClicks(line, text);
    }
    // Fills the three edits only. The editor's field stays as it is until "BitBtn1" is pressed or
    // Return is hit in an edit.
    void Numbers(const QString& columns, const QString& rows, const QString& mines) {
        Type("Edit1", columns);
        Type("Edit2", rows);
        Type("Edit3", mines);
    }
    // When the button opens a modal dialog, this click does not return until the dialog has
    // closed. The answer must therefore be arranged before the press, and its result can be
    // checked right after it.
    void Press(const char* button) { QTest::mouseClick(Part(button), Qt::LeftButton); }
    // A click at the middle of square (column, row) of the paint box.
    void ClickSquare(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        // Squares count from 1 and lie 16 pixels apart, so square (2, 2) is clicked at (24, 24),
        // clear of its outline on all sides.
        QTest::mouseClick(Part("Image1"), button, {},
                          QPoint((column - 1) * 16 + 8, (row - 1) * 16 + 8));
    }
    QString DataPath(const char* name) { return dataFolder.filePath(QString::fromLatin1(name)); }
};

// Answers the next file dialog: checks which one it is, then types the
// name into it and accepts, or cancels it when name is empty.
void AnswerFileDialog(const char* objectName, const QString& title, const QString& folder,
                      const QString& name, bool* seen) {
    // The answer runs after this function has returned, so the arguments are captured by value.
    // The pointer seen is copied too, but what it points at must live until the dialog has been
    // answered; the callers keep it in a local variable across the press.
    AnswerNextModal([=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // A wrong window is closed, not left open, because the press that opened it would
        // otherwise never return. The flag stays false, so the caller's check of it fails.
        if (dialog == nullptr || dialog->objectName() != QLatin1String(objectName) ||
            dialog->windowTitle() != title)
        {
            qWarning("unexpected modal window %s", qPrintable(modal->objectName()));
            modal->close();
            return;
        }
        *seen = true;
        // An empty name stands for the player's cancel; the folder is not used then, and the
        // callers pass it empty as well.
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        // As the player would: into the folder, the name typed, then "OK".
        dialog->setDirectory(folder);
        // The edit is found by the object name that Qt's own file dialog gives it, which works
        // only because the dialogs are not native ones. Putting the text there, and not selecting
        // a file, lets a name without extension reach the dialog as typed.
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nameEdit != nullptr)
            nameEdit->setText(name);
        else
            dialog->selectFile(name);
        // QFileDialog declares accept as protected, so it cannot be called from here. Invoked by
        // name it is reached as a slot of QDialog, and the virtual call still runs the file
        // dialog's own version, with its default suffix.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// The first square (row by row) that holds a mine, or does not.
QPoint FirstSquare(const EditorField& field, bool mined) {
    // The result holds the column in x and the row in y, both counted from 1. If no square
    // matches, the null point (0, 0) comes back, which is no square; the callers use the initial
    // field of 600 squares with 25 mines, where both kinds exist.
    for (int r = 1; r <= field.EditorRows; ++r)
        for (int c = 1; c <= field.EditorColumns; ++c)
            if ((field.EditorGrid(c, r).Mine != 0) == mined) return {c, r};
    return {};
}

}  // namespace

class EditorTest : public QObject {
    Q_OBJECT
private slots:
    void firstShowingShowsTheInitialField();
    void openDialogStartsInTheSaveFolder_data();
    void openDialogStartsInTheSaveFolder();
    void showingsKeepTheirPlaceAndTheField();
    void scrollingMovesTheRangeBySquares();
    void everyButtonTogglesAMine_data();
    void everyButtonTogglesAMine();
    void releaseOutsideTheSquaresChangesNothing();
    void paintingShowsOutlinesAndDiscs();
    void okTakesOverTheNumbers_data();
    void okTakesOverTheNumbers();
    void enterInAnEditPressesOk_data();
    void enterInAnEditPressesOk();
    void tabGoesThroughTheTopRow();
    void saveAndLoadRoundTrip();
    void savedFieldKeepsItsBytesAfterScrolling();
    void cancelledDialogsDoNothing();
    void fileDialogsWaitForTheirFirstUse();
    void completionPopupGoesWithTheDialog();
    void failedLoadIsShownAndChangesNothing();
    void ascendingGameFileHidesTheEditor();
    void applyAfterALostGame();
    void applyWhileARevealPauses();
};

void EditorTest::firstShowingShowsTheInitialField() {
    Editing w;
    TBenutzerF* editor = w.benutzerF.get();
    QCOMPARE(editor->objectName(), QStringLiteral("BenutzerF"));
    QVERIFY(!editor->isModal());
    QCOMPARE(w.Summary(), QStringLiteral("Feld: 30 x 20 = 600 mit 25 Minen"));
    // The caption gives the first and last column in view, then the first and last row. Here the
    // whole field fits, so the range is the field itself.
    QCOMPARE(w.Caption(), QStringLiteral("1,30  -  1,20"));
    QCOMPARE(w.Part<QLineEdit>("Edit1")->text(), QStringLiteral("30"));
    QCOMPARE(w.Part<QLineEdit>("Edit2")->text(), QStringLiteral("20"));
    QCOMPARE(w.Part<QLineEdit>("Edit3")->text(), QStringLiteral("25"));
    // Each square takes 16 pixels, and one more pixel closes the last outline: 30 * 16 + 1 = 481
    // and 20 * 16 + 1 = 321.
    QCOMPARE(w.Part("Image1")->size(), QSize(481, 321));
    QCOMPARE(MinedSquares(w.editor.EditorGrid), 25);
    // Every square was drawn at the first showing.
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 30; ++c) QCOMPARE(int(w.editor.EditorGrid(c, r).Changed), 0);

    // 560 x 516 outside, centred over the main window (388 x 418 at 314, 171).
    QCOMPARE(editor->width() + QtWindowGeometry::kFrameWidth, 560);
    // width() and height() leave the window frame out, so the frame's share is added to get the
    // outside size.
    QCOMPARE(editor->height() + QtWindowGeometry::kFrameHeight, 516);
    // Centring over a smaller window gives a negative half-difference: (388 - 560) / 2 = -86, so x
    // is 228, and below (418 - 516) / 2 = -49, so y is 122. x() and y() include the frame, so
    // these are outside positions like the main window's.
    QCOMPARE(editor->x(), (388 - 560) / 2 + 314);
    QCOMPARE(editor->y(), (418 - 516) / 2 + 171);
    QCOMPARE(editor->font().pixelSize(), 11);

    const char* parts[] = {"Panel2",  "Panel1",  "Label1",     "Edit1",  "Label2",  "Edit2",
                           "Label3",  "Edit3",   "BitBtn1",    "Panel3", "BitBtn2", "BitBtn3",
                           "BitBtn5", "BitBtn4", "ScrollBox1", "Image1"};
    for (const char* name : parts) QVERIFY2(w.Part(name) != nullptr, name);
    QCOMPARE(w.Part<QLabel>("Label1")->text(), QStringLiteral("Länge"));
    QCOMPARE(w.Part<QLabel>("Label3")->text(), QStringLiteral("Mienen"));
    QCOMPARE(w.Part<QPushButton>("BitBtn5")->text(), QStringLiteral("Übernehmen"));
    QCOMPARE(w.Part<QLineEdit>("Edit1")->maxLength(), 3);
    // A fixed-pitch font: every character as wide as the next.
    const QFontMetrics digits(w.Part("Edit1")->font());
    QCOMPARE(digits.horizontalAdvance(QStringLiteral("111")),
             digits.horizontalAdvance(QStringLiteral("888")));
    QCOMPARE(digits.horizontalAdvance(QLatin1Char('i')),
             digits.horizontalAdvance(QLatin1Char('W')));
    auto* box = w.Part<QScrollArea>("ScrollBox1");
    // One step of a scroll bar is one square, so a single step moves the caption's range by
    // exactly one column or row.
    QCOMPARE(box->horizontalScrollBar()->singleStep(), 16);
    QCOMPARE(box->verticalScrollBar()->singleStep(), 16);

    // The file dialogs are built when first asked for: each once, cancelled.
    QVERIFY(w.Part<QFileDialog>("OpenDialog1") == nullptr);
    QVERIFY(w.Part<QFileDialog>("SaveDialog1") == nullptr);
    bool asked = false;
    AnswerFileDialog("OpenDialog1", QStringLiteral("Datei Laden"), {}, {}, &asked);
    w.Press("BitBtn3");
    QVERIFY(asked);
    // Cleared before the second dialog, or the check below would pass on the value the first one
    // left.
    asked = false;
    AnswerFileDialog("SaveDialog1", QStringLiteral("Datei Speichern"), {}, {}, &asked);
    w.Press("BitBtn2");
    QVERIFY(asked);

    // Cancelling has not destroyed the dialogs: they are still found under the editor by name, so
    // their settings can be read here.
    auto* open = w.Part<QFileDialog>("OpenDialog1");
    auto* save = w.Part<QFileDialog>("SaveDialog1");
    QVERIFY(open && save);
    QCOMPARE(open->windowTitle(), QStringLiteral("Datei Laden"));
    // Both sides are made canonical, since the temporary folder's path may run through a symbolic
    // link and the same folder could then be spelled in two ways.
    QCOMPARE(QDir(open->directory()).canonicalPath(), QDir(w.dataFolder.path()).canonicalPath());
    for (QFileDialog* dialog : {open, save}) {
        QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("*.dat")});
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("dat"));
        // The tests depend on this: only Qt's own dialog is a widget tree in which the name edit
        // can be found and filled.
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    }
    // Without this option Qt would ask before replacing a file, and that question would be a
    // second modal window on top of the save dialog.
    QVERIFY(save->testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
}

// An installed game keeps its files apart from its read-only data: the
// "Laden" dialog starts where the player's saves are, and at the player's
// home before the first save has made that folder.
void EditorTest::openDialogStartsInTheSaveFolder_data() {
    QTest::addColumn<bool>("saveFolderMade");
    QTest::newRow("after the first save") << true;
    QTest::newRow("before the first save") << false;
}

void EditorTest::openDialogStartsInTheSaveFolder() {
    QFETCH(bool, saveFolderMade);
    // Only the plain windows are made, without StartUp, because the folders must be changed before
    // the editor under test exists. That editor is a local of its own, declared after w, so it is
    // destroyed before the state and the game it was given.
    GameWindows w;
    QTemporaryDir player;
    const QString saves = player.filePath(QStringLiteral("data/trabolin"));
    const QString home = player.filePath(QStringLiteral("home"));
    // The home folder exists in both rows and the save folder in one only, so the second row
    // leaves the dialog nothing but the home folder to fall back on.
    QVERIFY(QDir().mkpath(home));
    if (saveFolderMade) QVERIFY(QDir().mkpath(saves));
    // The folder names in funky end with a slash, since file names are appended to them directly.
    w.funky.SaveFolder = saves.toStdString() + "/";
    w.funky.HomeFolder = home.toStdString() + "/";
    TBenutzerF editor(w.editor, w.mainF->Game());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QString folder;
    // Notes the folder while the dialog is open, then closes it so that the click can return. If
    // some other window came up, folder stays empty and the check after the click fails.
    AnswerNextModal([&folder](QWidget* modal) {
        if (auto* open = qobject_cast<QFileDialog*>(modal)) folder = open->directory().path();
        modal->close();
    });
    QTest::mouseClick(Find<QWidget>(&editor, "BitBtn3"), Qt::LeftButton);
    QVERIFY(!folder.isEmpty());
    // canonicalPath() gives an empty string for a folder that does not exist, so the expected side
    // names the one folder that does exist in each row.
    QCOMPARE(QDir(folder).canonicalPath(), QDir(saveFolderMade ? saves : home).canonicalPath());
    QVERIFY(QDir(folder).canonicalPath() != QDir(w.dataFolder.path()).canonicalPath());
    // Looking creates nothing.
    QCOMPARE(QFileInfo::exists(saves), saveFolderMade);
}

void EditorTest::showingsKeepTheirPlaceAndTheField() {
    Editing w;
    w.benutzerF->move(40, 50);
    // Toggling a square makes the field differ from the one built at start-up. An editor that
    // rebuilt its field at each showing would then be caught by the comparisons with drawn.
    w.ClickSquare(1, 1);
    const EditorField drawn = w.editor;
    w.Press("BitBtn4");  // "Abbrechen"
    QVERIFY(!w.benutzerF->isVisible());
    // The main window moves away while the editor is hidden. Were the editor centred over it at
    // every showing, its position would no longer be (40, 50).
    w.mainF->move(0, 0);
    w.OpenEditor();
    QCOMPARE(w.benutzerF->pos(), QPoint(40, 50));
    QVERIFY(SameField(w.editor, drawn));
    // The close box hides the window as well; it stays for the next showing.
    w.benutzerF->close();
    QVERIFY(!w.benutzerF->isVisible());
    w.OpenEditor();
    QVERIFY(SameField(w.editor, drawn));
    // The count comes from the copy because the click at (1, 1) may have added a mine or taken one
    // away, leaving 26 or 24.
    QCOMPARE(w.Summary(),
             QStringLiteral("Feld: 30 x 20 = 600 mit %1 Minen").arg(drawn.EditorMines));
    QVERIFY(w.platform.messages.empty());
    QVERIFY(w.platform.errors.empty());
}

void EditorTest::scrollingMovesTheRangeBySquares() {
    Editing w;
    // A field of 100 x 100 needs a box of 1601 pixels each way, far more than the view, so both
    // scroll bars have somewhere to go.
    w.Numbers("100", "100", "50");
    w.Press("BitBtn1");
    QCOMPARE(w.Caption(), QStringLiteral("1,36  -  1,28"));
    auto* box = w.Part<QScrollArea>("ScrollBox1");
    box->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(w.Caption(), QStringLiteral("2,37  -  1,28"));
    box->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    box->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(w.Caption(), QStringLiteral("2,37  -  3,30"));
    box->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    QVERIFY(w.Caption().contains(QStringLiteral(",100  -  3,30")));
    // A painting marks the squares it drew: the columns in view, from the
    // first row in view down to the last row.
    QCOMPARE(int(w.editor.EditorGrid(100, 100).Changed), 0);
    // Column 100 came into view only with the jump to the right end, and by then row 3 was the
    // first row in view. Row 2 of that column has therefore not been drawn and is still marked as
    // changed.
    QCOMPARE(int(w.editor.EditorGrid(100, 2).Changed), 1);
    QCOMPARE(int(w.editor.EditorGrid(1, 50).Changed), 0);  // drawn before scrolling right
}

void EditorTest::everyButtonTogglesAMine_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void EditorTest::everyButtonTogglesAMine() {
    QFETCH(Qt::MouseButton, button);
    Editing w;
    // Both squares are looked up before the first click. Searched for afterwards, the first mined
    // square could be the one just given its mine, and the second click would merely undo the
    // first.
    const QPoint free = FirstSquare(w.editor, false);
    const QPoint mined = FirstSquare(w.editor, true);

    // Two moves, so that at least one goes somewhere new for the pointer.
    QTest::mouseMove(w.Part("Image1"), QPoint((free.x() - 1) * 16 + 2, (free.y() - 1) * 16 + 2));
    QTest::mouseMove(w.Part("Image1"), QPoint((free.x() - 1) * 16 + 5, (free.y() - 1) * 16 + 5));
    // The caption names the square under the pointer while it moves over the box. The check is
    // retried, since the move may need the event loop before it shows.
    QTRY_COMPARE(w.Caption(), QStringLiteral("%1,%2").arg(free.x()).arg(free.y()));

    w.ClickSquare(free.x(), free.y(), button);
    QCOMPARE(int(w.editor.EditorGrid(free.x(), free.y()).Mine), 1);
    QCOMPARE(w.editor.EditorMines, 26);
    QCOMPARE(w.Summary(), QStringLiteral("Feld: 30 x 20 = 600 mit 26 Minen"));
    QCOMPARE(w.Caption(), QStringLiteral("1,30  -  1,20"));  // back to the range

    // The second click goes to a square that had a mine, so both directions of the toggle are
    // covered and the count goes 25, 26, 25.
    w.ClickSquare(mined.x(), mined.y(), button);
    QCOMPARE(int(w.editor.EditorGrid(mined.x(), mined.y()).Mine), 0);
    QCOMPARE(w.editor.EditorMines, 25);
    QCOMPARE(MinedSquares(w.editor.EditorGrid), 25);
    QCOMPARE(w.Summary(), QStringLiteral("Feld: 30 x 20 = 600 mit 25 Minen"));
    // The edits show numbers only after a rebuild or a load.
    QCOMPARE(w.Part<QLineEdit>("Edit3")->text(), QStringLiteral("25"));
}

void EditorTest::releaseOutsideTheSquaresChangesNothing() {
    Editing w;
    const EditorField before = w.editor;
    QWidget* image = w.Part("Image1");
    // The box's last pixel column and row belong to no playing square.
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(30 * 16, 5));
    QTest::mouseClick(image, Qt::RightButton, {}, QPoint(5, 20 * 16));
    // A press on the box and a release after dragging off it to the left.
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(5, 5));
    // A negative position needs its own care: integer division cuts toward zero, so -3 / 16 is 0
    // and would count as the first column.
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(-3, 5));
    QVERIFY(SameField(w.editor, before));
    QCOMPARE(w.Summary(), QStringLiteral("Feld: 30 x 20 = 600 mit 25 Minen"));
}

void EditorTest::paintingShowsOutlinesAndDiscs() {
    Editing w;
    QWidget* image = w.Part("Image1");
    // The grab is scaled back to the widget's own size, so that one image pixel is one widget
    // pixel at any screen scale, and put into a plain RGB format for exact colour comparison.
    const QImage pixels =
        image->grab().toImage().scaled(image->size()).convertToFormat(QImage::Format_RGB32);
    const QPoint mined = FirstSquare(w.editor, true);
    const QPoint free = FirstSquare(w.editor, false);
    const QColor face = QtCanvas::ToQt(kButtonFace);
    for (const QPoint square : {mined, free}) {
        // Neighbouring squares share an outline: for square (1, 1) the lines are at x = 0 and x =
        // 16, and the latter is also the left line of square (2, 1). The face fills pixels 1 to 15
        // between them, and its corners stay clear of a disc.
        const int x = (square.x() - 1) * 16, y = (square.y() - 1) * 16;
        QCOMPARE(pixels.pixelColor(x, y + 8), QColor(Qt::black));       // left outline
        QCOMPARE(pixels.pixelColor(x + 16, y + 8), QColor(Qt::black));  // right outline
        QCOMPARE(pixels.pixelColor(x + 8, y), QColor(Qt::black));       // top outline
        QCOMPARE(pixels.pixelColor(x + 1, y + 1), face);
        QCOMPARE(pixels.pixelColor(x + 14, y + 14), face);
    }
    const int mx = (mined.x() - 1) * 16, my = (mined.y() - 1) * 16;
    QCOMPARE(pixels.pixelColor(mx + 8, my + 8), QColor(255, 0, 0));  // the disc
    QCOMPARE(pixels.pixelColor(mx + 6, my + 7), QColor(255, 0, 0));
    // The same spot that is red on the mined square shows the plain face here, so the disc depends
    // on the mine.
    QCOMPARE(pixels.pixelColor((free.x() - 1) * 16 + 8, (free.y() - 1) * 16 + 8), face);
}

void EditorTest::okTakesOverTheNumbers_data() {
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("mines");
    QTest::addColumn<QString>("message");  // empty: none
    // Whether a message came and whether the numbers were taken are separate: too many mines are
    // reported and the field is still rebuilt with as many as fit.
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("wantColumns");
    QTest::addColumn<int>("wantRows");
    QTest::addColumn<int>("wantMines");
    const QString onlyNumbers = QString::fromUtf8(kOnlyNumbers);
    const QString tooMany = QString::fromUtf8(kTooManyMines);
    // In the rows that are not taken the wanted numbers are zeros that the test never reads, since
    // it returns before comparing them.
    QTest::newRow("letter") << "12"
                            << "1x"
                            << "5" << onlyNumbers << false << 0 << 0 << 0;
    QTest::newRow("empty") << "12"
                           << "12"
                           << "" << onlyNumbers << false << 0 << 0 << 0;
    // A width of 0 is raised to 1, leaving a field of 1 x 10 squares that still has room for the 5
    // mines, so no message comes.
    QTest::newRow("zero width") << "0"
                                << "10"
                                << "5"
                                << "" << true << 1 << 10 << 5;
    QTest::newRow("every square") << "10"
                                  << "10"
                                  << "100"
                                  << "" << true << 10 << 10 << 100;
    // One mine more than the 10 * 10 squares is cut to 100, the same field as in the row before
    // but with the message.
    QTest::newRow("one too many") << "10"
                                  << "10"
                                  << "101" << tooMany << true << 10 << 10 << 100;
    // Sides above 250 are cut to 250 without a message. 999 is the largest number the three
    // characters of an edit allow.
    QTest::newRow("above 250") << "999"
                               << "251"
                               << "7"
                               << "" << true << 250 << 250 << 7;
    // The minus sign counts as part of a number, so this is no typing error; the count is raised
    // to 0.
    QTest::newRow("negative mines") << "5"
                                    << "4"
                                    << "-3"
                                    << "" << true << 5 << 4 << 0;
}

void EditorTest::okTakesOverTheNumbers() {
    QFETCH(QString, columns);
    QFETCH(QString, rows);
    QFETCH(QString, mines);
    QFETCH(QString, message);
    QFETCH(bool, taken);
    QFETCH(int, wantColumns);
    QFETCH(int, wantRows);
    QFETCH(int, wantMines);
    Editing w;
    const EditorField before = w.editor;
    const QString summary = w.Summary();
    w.Numbers(columns, rows, mines);
    w.Press("BitBtn1");

    // The number of messages is checked before the first one is read. QCOMPARE leaves the test
    // when it fails, so the index below is never used on an empty list.
    QCOMPARE(w.platform.messages.size(), message.isEmpty() ? size_t(0) : size_t(1));
    if (!message.isEmpty()) QCOMPARE(QString::fromStdString(w.platform.messages[0]), message);
    if (!taken) {
        // The field and its painting exactly as they were; the edits as typed.
        QVERIFY(SameField(w.editor, before));
        QCOMPARE(w.Summary(), summary);
        QCOMPARE(w.Part("Image1")->size(), QSize(481, 321));
        QCOMPARE(w.Part<QLineEdit>("Edit2")->text(), rows);
        return;
    }
    QCOMPARE(w.editor.EditorColumns, wantColumns);
    QCOMPARE(w.editor.EditorRows, wantRows);
    QCOMPARE(w.editor.EditorMines, wantMines);
    // The mines are counted in the grid itself as well, so that the stored number and the squares
    // cannot drift apart unnoticed.
    QCOMPARE(MinedSquares(w.editor.EditorGrid), wantMines);
    QCOMPARE(w.Part<QLineEdit>("Edit1")->text(), QString::number(wantColumns));
    QCOMPARE(w.Part<QLineEdit>("Edit2")->text(), QString::number(wantRows));
    QCOMPARE(w.Part<QLineEdit>("Edit3")->text(), QString::number(wantMines));
    // The box is resized with the field: the largest one, 250 x 250, gives 16 * 250 + 1 = 4001
    // pixels each way.
    QCOMPARE(w.Part("Image1")->size(), QSize(16 * wantColumns + 1, 16 * wantRows + 1));
    QCOMPARE(w.Summary(), QStringLiteral("Feld: %1 x %2 = %3 mit %4 Minen")
                              .arg(wantColumns)
                              .arg(wantRows)
                              .arg(wantColumns * wantRows)
                              .arg(wantMines));
    // Numbers reach the game only through "Übernehmen".
    QCOMPARE(w.state.Columns, 15);
    QCOMPARE(w.state.Rows, 10);
}

void EditorTest::enterInAnEditPressesOk_data() {
    QTest::addColumn<QString>("edit");
    QTest::newRow("Edit1") << "Edit1";
    QTest::newRow("Edit2") << "Edit2";
    QTest::newRow("Edit3") << "Edit3";
}

void EditorTest::enterInAnEditPressesOk() {
    QFETCH(QString, edit);
    Editing w;
    w.Numbers("8", "6", "4");
    // The key goes to the edit named by the row, wherever the focus is, so each of the three is
    // shown to press "OK" by itself.
    QTest::keyClick(w.Part(edit.toLatin1().constData()), Qt::Key_Return);
    QCOMPARE(w.editor.EditorColumns, 8);
    QCOMPARE(w.editor.EditorRows, 6);
    QCOMPARE(w.editor.EditorMines, 4);
    QCOMPARE(w.Summary(), QStringLiteral("Feld: 8 x 6 = 48 mit 4 Minen"));
    // Not "Übernehmen": the game and the window stay as they were.
    QVERIFY(w.benutzerF->isVisible());
    QCOMPARE(w.state.Columns, 15);
    QCOMPARE(w.state.Rows, 10);
}

void EditorTest::tabGoesThroughTheTopRow() {
    Editing w;
    // Only the active window has a focus widget, so without this the Tab keys would have no
    // control to start from.
    w.benutzerF->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.benutzerF.get()));
    w.Part("Edit1")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w.Part("Edit1"));
    for (const char* next : {"Edit2", "Edit3", "BitBtn1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.Part(next));
    }
    // The summary is a label and takes no part in the walk by keyboard.
    QCOMPARE(w.Part("Panel1")->focusPolicy(), Qt::NoFocus);
}

void EditorTest::saveAndLoadRoundTrip() {
    Editing w;
    w.Numbers("4", "3", "5");
    w.Press("BitBtn1");
    // The square may or may not have had a mine, so the count is now 4 or 6 and never the 5 that
    // was typed. The comparisons below therefore use the copy, and a file written from the typed
    // number would not match it.
    w.ClickSquare(2, 2);  // toggled by hand as well
    const EditorField saved = w.editor;
    const QString folder = w.dataFolder.path();

    // A name without extension is saved with ".dat".
    bool asked = false;
    AnswerFileDialog("SaveDialog1", QStringLiteral("Datei Speichern"), folder,
                     QStringLiteral("feld"), &asked);
    w.Press("BitBtn2");
    QVERIFY(asked);
    QVERIFY(QFile::exists(w.DataPath("feld.dat")));
    QVERIFY(!QFile::exists(w.DataPath("feld")));
    {
        QFile file(w.DataPath("feld.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read here without going through the editor, which checks the saving apart
        // from the loading. The block closes the file before the later save replaces it.
        const EditorField onDisk = ReadFieldFile(file.readAll().toStdString(), "feld.dat");
        QCOMPARE(onDisk.EditorColumns, 4);
        QCOMPARE(onDisk.EditorRows, 3);
        QCOMPARE(onDisk.EditorMines, saved.EditorMines);
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 4; ++c)
                QCOMPARE(onDisk.EditorGrid(c, r).Mine, saved.EditorGrid(c, r).Mine);
    }

    // Another field in the editor, then the file back.
    w.Numbers("9", "9", "9");
    w.Press("BitBtn1");
    asked = false;
    AnswerFileDialog("OpenDialog1", QStringLiteral("Datei Laden"), folder,
                     QStringLiteral("feld.dat"), &asked);
    w.Press("BitBtn3");
    QVERIFY(asked);
    QCOMPARE(w.editor.EditorColumns, 4);
    QCOMPARE(w.editor.EditorRows, 3);
    QCOMPARE(w.editor.EditorMines, saved.EditorMines);
    QCOMPARE(w.editor.EditorMode, PlayMode::Single);
    // Whole squares are compared here, where the check of the file on disk looked at the mines
    // alone.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) QCOMPARE(w.editor.EditorGrid(c, r), saved.EditorGrid(c, r));
    QCOMPARE(w.Part<QLineEdit>("Edit1")->text(), QStringLiteral("4"));
    QCOMPARE(w.Part<QLineEdit>("Edit3")->text(), QString::number(saved.EditorMines));
    QCOMPARE(w.Summary(), QStringLiteral("Feld: 4 x 3 = 12 mit %1 Minen").arg(saved.EditorMines));
    QVERIFY(w.benutzerF->isVisible());

    // Saving over the file replaces it without a question.
    w.ClickSquare(4, 3);
    bool questioned = false;
    // If an overwrite question did appear, it would hold the press below for good. This timer
    // dismisses it after three seconds and notes that it came, so the test fails instead of
    // hanging. The editor window is the timer's context, so the call is dropped if the window goes
    // first.
    QTimer::singleShot(3000, w.benutzerF.get(), [&questioned] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            questioned = true;
            box->reject();
        }
    });
    asked = false;
    AnswerFileDialog("SaveDialog1", QStringLiteral("Datei Speichern"), folder,
                     QStringLiteral("feld.dat"), &asked);
    w.Press("BitBtn2");
    QVERIFY(asked);
    QVERIFY(!questioned);
    QFile file(w.DataPath("feld.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const EditorField again = ReadFieldFile(file.readAll().toStdString(), "feld.dat");
    QCOMPARE(again.EditorMines, w.editor.EditorMines);
    QCOMPARE(again.EditorGrid(4, 3).Mine, w.editor.EditorGrid(4, 3).Mine);
    QVERIFY(w.platform.errors.empty());
}

// What a field file holds of a square's Changed mark depends on what the
// paint box drew: a painting clears the marks of the columns in view, from
// the first row in view down. Mines toggled, the box scrolled both ways and
// the field saved: the file's bytes are those the game has always written.
void EditorTest::savedFieldKeepsItsBytesAfterScrolling() {
    Editing w;
    w.Numbers("40", "30", "0");
    w.Press("BitBtn1");
    w.ClickSquare(1, 1);
    w.ClickSquare(5, 3);
    auto* box = w.Part<QScrollArea>("ScrollBox1");
    box->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    box->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    box->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    w.ClickSquare(40, 30);
    w.ClickSquare(20, 15);
    box->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    w.ClickSquare(2, 1);
    bool asked = false;
    AnswerFileDialog("SaveDialog1", QStringLiteral("Datei Speichern"), w.dataFolder.path(),
                     QStringLiteral("gerollt.dat"), &asked);
    w.Press("BitBtn2");
    QVERIFY(asked);
    QFile saved(w.DataPath("gerollt.dat"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QFile expected(QStringLiteral(TRABOLIN_UI_FIXTURES "/scrolled-field.dat"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), expected.readAll());
}

void EditorTest::cancelledDialogsDoNothing() {
    Editing w;
    const EditorField before = w.editor;
    bool asked = false;
    AnswerFileDialog("SaveDialog1", QStringLiteral("Datei Speichern"), {}, {}, &asked);
    w.Press("BitBtn2");
    QVERIFY(asked);
    asked = false;
    AnswerFileDialog("OpenDialog1", QStringLiteral("Datei Laden"), {}, {}, &asked);
    w.Press("BitBtn3");
    QVERIFY(asked);
    QVERIFY(SameField(w.editor, before));
    // A cancelled save must not leave even an empty file behind.
    QVERIFY(QDir(w.dataFolder.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(w.platform.messages.empty());
    QVERIFY(w.platform.errors.empty());
    QVERIFY(w.benutzerF->isVisible());
}

void EditorTest::fileDialogsWaitForTheirFirstUse() {
    GameWindows w;
    w.StartUp();
    // The editor's field is built at start-up; its file dialogs are not,
    // nor any other file dialog.
    QCOMPARE(w.editor.EditorColumns, 30);
    QCOMPARE(w.editor.EditorRows, 20);
    QCOMPARE(MinedSquares(w.editor.EditorGrid), 25);
    // allWidgets() lists hidden widgets too, so a dialog that was built early but not shown would
    // be found here.
    for (QWidget* widget : QApplication::allWidgets())
        QVERIFY2(qobject_cast<QFileDialog*>(widget) == nullptr, qPrintable(widget->objectName()));

    // Showing the editor builds none either; "Laden" builds the open
    // dialog only, starting in the save folder (here the data folder, as
    // in the portable folder), and a second "Laden" uses
    // the same one.
    Find<QAction>(w.mainF.get(), "Benutzerdeffiniert1")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(w.benutzerF.get()));
    QVERIFY(Find<QFileDialog>(w.benutzerF.get(), "OpenDialog1") == nullptr);
    QFileDialog* first = nullptr;
    for (int use = 0; use < 2; ++use) {
        QFileDialog* seen = nullptr;
        // This test answers the dialog itself, not through AnswerFileDialog, because it needs the
        // dialog's pointer to compare the two uses.
        AnswerNextModal([&seen](QWidget* modal) {
            seen = qobject_cast<QFileDialog*>(modal);
            if (seen != nullptr)
                seen->reject();
            else
                modal->close();
        });
        QTest::mouseClick(Find<QWidget>(w.benutzerF.get(), "BitBtn3"), Qt::LeftButton);
        QVERIFY(seen != nullptr);
        QCOMPARE(seen->objectName(), QStringLiteral("OpenDialog1"));
        QCOMPARE(QDir(seen->directory()).canonicalPath(),
                 QDir(w.dataFolder.path()).canonicalPath());
        if (first == nullptr) first = seen;
        // The dialog still exists after it was cancelled, so the pointer stays valid from one
        // round to the next and the second press must bring up the very same object.
        QCOMPARE(seen, first);
        QVERIFY(Find<QFileDialog>(w.benutzerF.get(), "SaveDialog1") == nullptr);
    }
}

void EditorTest::completionPopupGoesWithTheDialog() {
    Editing w;
    for (const char* name : {"feld1.dat", "feld2.dat"}) {
        QFile file(w.DataPath(name));
        // Opening for writing is enough to create the files; the completion needs their names
        // only. Both begin with "fe", so two completions are expected.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Types the start of a name into the open dialog until its completion
    // popup shows, then cancels the dialog.
    QCompleter* completer = nullptr;
    bool shown = false;
    auto typeAndCancel = [&] {
        // Cleared at every use, so that the second use cannot pass on the result of the first.
        shown = false;
        AnswerNextModal([&](QWidget* modal) {
            auto* nameEdit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (nameEdit == nullptr || nameEdit->completer() == nullptr) {
                modal->close();
                return;
            }
            completer = nameEdit->completer();
            // Once the folder is listed, typing shows the two names.
            nameEdit->clear();
            QTest::keyClicks(nameEdit, QStringLiteral("fe"));
            // The file dialog lists a folder in the background, so the first typing may come
            // before there is anything to complete. The wait keeps the event loop running until
            // both names are known, for five seconds at most.
            const bool listed =
                QTest::qWaitFor([&] { return completer->completionCount() == 2; }, 5000);
            // Completion is triggered by typing, so the letters are typed once more now that the
            // list is filled; this is the typing that brings up the popup.
            nameEdit->clear();
            QTest::keyClicks(nameEdit, QStringLiteral("fe"));
            shown =
                listed && QTest::qWaitFor([&] { return completer->popup()->isVisible(); }, 5000);
            static_cast<QDialog*>(modal)->reject();
        });
        w.Press("BitBtn3");
    };
    typeAndCancel();
    QVERIFY(completer != nullptr);
    QVERIFY(shown);
    // The popup is a window of its own, so it has to be hidden along with the dialog or it would
    // stay on the screen alone.
    QVERIFY(!completer->popup()->isVisible());
    // A completion that comes after the dialog has gone (as when the
    // folder's listing arrives late) shows no popup.
    completer->complete();
    QVERIFY(!completer->popup()->isVisible());
    // The next time the dialog is open, names complete as before.
    typeAndCancel();
    // Whatever keeps the popup away while the dialog is closed must be lifted when it opens again;
    // this second round checks that.
    QVERIFY(shown);
    QVERIFY(!completer->popup()->isVisible());
}

void EditorTest::failedLoadIsShownAndChangesNothing() {
    Editing w;
    {
        QFile file(w.DataPath("kaputt.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first two lines are good numbers and the third is a word. A load that changed the
        // field while reading would already have taken over 3 and 2 by then, which the comparison
        // with before would show.
        file.write("3\r\n2\r\nviele\r\n0\r\n");
    }
    const EditorField before = w.editor;
    const QString summary = w.Summary();
    bool asked = false;
    AnswerFileDialog("OpenDialog1", QStringLiteral("Datei Laden"), w.dataFolder.path(),
                     QStringLiteral("kaputt.dat"), &asked);
    w.Press("BitBtn3");
    QVERIFY(asked);
    QCOMPARE(w.platform.errors.size(), size_t(1));
    QVERIFY(QString::fromStdString(w.platform.errors[0]).contains(QStringLiteral("kaputt.dat")));
    QVERIFY(SameField(w.editor, before));
    QCOMPARE(w.Summary(), summary);
    QVERIFY(w.benutzerF->isVisible());
}

void EditorTest::ascendingGameFileHidesTheEditor() {
    Editing w;
    // A field saved while an ascending game runs carries its mode.
    w.state.GameMode = PlayMode::Ascending;
    w.Numbers("6", "5", "7");
    w.Press("BitBtn1");
    const EditorField saved = w.editor;
    bool asked = false;
    AnswerFileDialog("SaveDialog1", QStringLiteral("Datei Speichern"), w.dataFolder.path(),
                     QStringLiteral("steigend.dat"), &asked);
    w.Press("BitBtn2");
    QVERIFY(asked);
    w.state.GameMode = PlayMode::Single;

    // A 20 x 20 field replaces the saved one in the editor, so the 6 x 5 field seen later is the
    // loaded one.
    w.Numbers("20", "20", "20");
    w.Press("BitBtn1");
    asked = false;
    AnswerFileDialog("OpenDialog1", QStringLiteral("Datei Laden"), w.dataFolder.path(),
                     QStringLiteral("steigend.dat"), &asked);
    w.Press("BitBtn3");
    QVERIFY(asked);
    QCOMPARE(w.platform.messages, std::vector<std::string>{kAscendingGameFile});
    QVERIFY(!w.benutzerF->isVisible());
    QCOMPARE(w.editor.EditorMode, PlayMode::Ascending);
    QCOMPARE(w.editor.EditorColumns, 6);
    QCOMPARE(w.Summary(), QStringLiteral("Feld: 6 x 5 = 30 mit 7 Minen"));  // painted anyway

    // Shown again, it presents that field, and "Übernehmen" applies it.
    w.OpenEditor();
    QCOMPARE(w.Summary(), QStringLiteral("Feld: 6 x 5 = 30 mit 7 Minen"));
    w.Press("BitBtn5");
    QCOMPARE(w.state.Columns, 6);
    QCOMPARE(w.state.Rows, 5);
    QCOMPARE(w.state.MineCount, 7);
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 6; ++c) QCOMPARE(w.state.Grid(c, r).Mine, saved.EditorGrid(c, r).Mine);
}

void EditorTest::applyAfterALostGame() {
    Editing w;
    w.Numbers("12", "9", "20");
    w.Press("BitBtn1");
    // The state of a finished game is set by hand, with flag counts other than 0 and the bonus
    // icon hidden, so that each reset made by "Übernehmen" can be seen.
    w.state.BonusState = Bonus::GameLost;  // the game was lost
    w.state.FlagCount = 3;
    w.state.CorrectFlagCount = 2;
    // Set after the editor's field was built; applying that field must leave the running game's
    // mode alone.
    w.state.GameMode = PlayMode::Ascending;
    w.mainF->SetBonusIconVisible(false);
    w.Press("BitBtn5");

    QVERIFY(!w.benutzerF->isVisible());
    QCOMPARE(w.state.Columns, 12);
    QCOMPARE(w.state.Rows, 9);
    QCOMPARE(w.state.MineCount, 20);
    QCOMPARE(w.state.FlagCount, 0);
    QCOMPARE(w.state.CorrectFlagCount, 0);
    QCOMPARE(w.state.BonusState, Bonus::Available);
    QCOMPARE(w.state.GameMode, PlayMode::Ascending);
    // isVisibleTo() asks whether the icon would show if the main window does, so the result does
    // not depend on that window being visible now.
    QVERIFY(Find<QWidget>(w.mainF.get(), "Image2")->isVisibleTo(w.mainF.get()));
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 12; ++c) QCOMPARE(w.state.Grid(c, r), w.editor.EditorGrid(c, r));
    // The main window was fitted to the new field: 12 columns of 24 pixels.
    QCOMPARE(w.state.ViewColumns, 12);
    QCOMPARE(w.state.ViewRows, 9);
    QVERIFY(w.platform.messages.empty());
}

void EditorTest::applyWhileARevealPauses() {
    Editing w;
    w.Numbers("5", "4", "3");
    w.Press("BitBtn1");
    // The main window's field has no mine: a click there opens all of it,
    // square by square with a pause after each.
    w.state.Columns = 15;
    w.state.Rows = 10;
    w.state.MineCount = 0;
    StartField(w.mainF->Game(), FieldSquares::Generate);
    // The pause must not be 0, for the test acts from inside the reveal's waits; a thousandth
    // keeps the whole run short.
    w.state.RevealPause = 0.001;
    bool pressed = false;
    // Inside the reveal's second pause.
    w.events.duringWaits.push_back([] {});
    w.events.duringWaits.push_back([&] {
        pressed = true;
        QTest::mouseClick(w.Part("BitBtn5"), Qt::LeftButton);
    });
    // The board's squares are 24 pixels wide, so the point (123, 99) lies in column 123 / 24 + 1 =
    // 6 and row 99 / 24 + 1 = 5. That square is outside the new field of 5 x 4, so a reveal that
    // went on from there would work on squares the field no longer has.
    QTest::mouseClick(Find<QWidget>(w.mainF.get(), "Image1"), Qt::LeftButton, {},
                      QPoint(5 * 24 + 3, 4 * 24 + 3));
    // Without this the test could pass although the press never happened, for instance if the
    // reveal had made fewer than two pauses.
    QVERIFY(pressed);
    // The reveal stopped at the new field: it is the editor's to the bit.
    QCOMPARE(w.state.Columns, 5);
    QCOMPARE(w.state.Rows, 4);
    QCOMPARE(w.state.MineCount, 3);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c) QCOMPARE(w.state.Grid(c, r), w.editor.EditorGrid(c, r));
    QCOMPARE(w.state.FlagCount, 0);
    QCOMPARE(w.state.BonusState, Bonus::Available);
    QVERIFY(!w.benutzerF->isVisible());
    // The interrupted click reports neither a win nor a loss, as the field it was judging has been
    // replaced.
    QVERIFY(w.platform.messages.empty());
}

// Makes the application object that widgets need and runs the tests. The class is declared in a
// source file, so the code generated for its Q_OBJECT is included below it, where the class is
// known.
QTEST_MAIN(EditorTest)
#include "EditorTest.moc"
