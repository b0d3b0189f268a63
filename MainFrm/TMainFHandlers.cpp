// The main window's handlers: each hands its work to the game core.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "Code/BoardPainting.h"
#include "Code/BoardView.h"
#include "Code/Commands.h"
#include "Code/Moves.h"
#include "Code/SavedGame.h"
#include "MainFrm/BoardWidget.h"
#include "MainFrm/TMainF.h"
#include "Widgets/AccessibleNames.h"
#include "Widgets/GridAnnouncer.h"

void TMainF::FormCreate() {
    ResolveFolders(
        game_.funky, QCoreApplication::applicationDirPath().toStdString(),
        {qEnvironmentVariable("XDG_DATA_HOME").toStdString(), QDir::homePath().toStdString()});
}

void TMainF::FormShow() {
    StartUpGame(game_, *this);
    activateWindow();
    Image1->setFocus(Qt::OtherFocusReason);
}

void TMainF::Timer1Timer() {
    const StatusTexts status = StatusTick(game_);
    Panel3->setText(QString::fromStdString(status.minesToFind));
    Panel4->setText(QString::fromStdString(status.mines));
    NameWithCaption(Panel3, Label1->text(), Panel3->text());
    NameWithCaption(Panel4, Label2->text(), Panel4->text());
    StatusPanel0->setText(QString::fromStdString(status.fieldSize));
    setWindowTitle(QString::fromStdString(status.caption));
}

void TMainF::BitBtn2Click() { NewGame(game_); }

void TMainF::Steigend1Click() { StartAscendingGame(game_); }

void TMainF::Zufall1Click() { ApplySaveItem(RandomSizeGame(game_)); }

void TMainF::Benutzerdeffiniert1Click() {
    if (editor_ == nullptr) return;
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

void TMainF::In1Click() { ShowInformation(); }

void TMainF::ENDE1Click() {
    if (leaving_) return;
    leaving_ = true;
    if (game_.funky.ReleaseMode > 0) ShowInformation();
    // The windows close now and the loop ends once control gets back to
    // it. A reveal still pausing would only go on opening squares nobody
    // sees, so it stops; what the click that started it does next depends
    // on the counters alone, which the reveal never changes.
    game_.state.AbortReveal = 1;
    if (quit_)
        quit_();
    else
        QCoreApplication::quit();
}

void TMainF::Save1Click() { SaveGame(game_); }

void TMainF::Laden1Click() {
    LoadGame(game_);
    ApplySaveItem(SaveItemAfterLoading(game_.state));
}

void TMainF::Image1MouseUp(MouseButton button, int x, int y) {
    HandleBoardClick(game_, button, x, y);
    // A flood also opens squares out of view, which are not repainted.
    boardNews_->AllChanged();
}

void TMainF::image1Paint() {
    // The board's size changed: the view, the scroll ranges and the pause
    // follow. Qt paints a resized board by itself, and the paint event only
    // paints.
    UpdateViewport(game_);
}

void TMainF::ScrollBar1Change() { PaintSquaresInView(game_); }
void TMainF::ScrollBar2Change() { PaintSquaresInView(game_); }

// The player closes the main window: the way out of "ENDE".
void TMainF::FormClose() { ENDE1Click(); }

void TMainF::Image1MouseWheel(Qt::Orientation orientation, int notches) {
    // As many squares per notch as the desktop scrolls lines; the bar keeps
    // the position within its range, and a change of it raises its change
    // event, which repaints the board.
    QScrollBar* bar = orientation == Qt::Horizontal ? ScrollBar1 : ScrollBar2;
    bar->setValue(bar->value() - notches * QApplication::wheelScrollLines() * bar->singleStep());
}

void TMainF::Image1CursorKey(CursorMove move) {
    const GameState& s = game_.state;
    if (!Image1->CursorShown()) {
        ShowCursor(Image1->CursorSquare());
        return;
    }
    ShowCursor(MoveCursor(Image1->CursorSquare(), move, s.Columns, s.Rows, s.VisibleRows));
}

void TMainF::Image1SquareKey(SquareKey key) {
    const GameState& s = game_.state;
    const Square square = Image1->CursorSquare();
    // A key never acts on a square the player cannot see: a hidden cursor,
    // or one scrolled out of view, only shows first.
    if (!Image1->CursorShown() ||
        !ViewArea(HorizontalPosition(), VerticalPosition(), s.VisibleColumns, s.VisibleRows)
             .Contains(square))
    {
        ShowCursor(square);
        return;
    }
    const BoardPixel centre =
        SquareCentre(s.CellSize, HorizontalPosition(), VerticalPosition(), square);
    Image1MouseUp(key == SquareKey::Open ? MouseButton::Left : MouseButton::Right, centre.x,
                  centre.y);
}

void TMainF::ShowCursor(Square square) {
    const GameState& s = game_.state;
    const SquareArea field = FieldArea(s.Columns, s.Rows);
    if (field.Empty()) return;
    const SquareArea view =
        ViewArea(HorizontalPosition(), VerticalPosition(), s.VisibleColumns, s.VisibleRows);
    Square to = ClampToArea(square, field);
    if (!Image1->CursorShown() && !view.Contains(to))
        to = ClampToArea({view.firstColumn, view.firstRow}, field);
    const ScrollPositions scroll = ScrollToShow(to, {HorizontalPosition(), VerticalPosition()},
                                                s.VisibleColumns, s.VisibleRows);
    Image1->SetCursor(to, true);
    // Through the scroll bars, whose change events repaint the board.
    ScrollBar1->setValue(scroll.horizontal);
    ScrollBar2->setValue(scroll.vertical);
}

void TMainF::FollowNewField() {
    const GameState& s = game_.state;
    cursorField_ = s.FieldNumber;
    // The cursor keeps its place as far as the new field reaches, and shows
    // if it showed: a keyboard player goes on where they were. The view
    // starts at the first square, and the next key scrolls the cursor back
    // into it.
    Image1->SetCursor(ClampToArea(Image1->CursorSquare(), FieldArea(s.Columns, s.Rows)),
                      Image1->CursorShown());
    Image1->setFocus(Qt::OtherFocusReason);
}

void TMainF::OpenFirstMenu() {
    menuBar()->setActiveAction(Info1->menuAction());
    if (!Info1->actions().isEmpty()) Info1->setActiveAction(Info1->actions().constFirst());
}

void TMainF::Image2Click() { game_.funky.platform.messages.ShowMessage(kBonusStillAvailable); }

void TMainF::ApplySaveItem(SaveItem item) {
    if (item != SaveItem::Unchanged) SetSave1Enabled(item == SaveItem::Enabled);
}

void TMainF::SetSave1Enabled(bool enabled) {
    if (enabled == save1Enabled_) return;
    save1Enabled_ = enabled;
    Save1->setEnabled(enabled);
    // A real change of a menu item, whether or not the hidden item shows it.
    MainMenu1Change();
}

void TMainF::MainMenu1Change() { game_.state.AbortReveal = 1; }
