// The main window's handlers: each hands its work to the game core.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "Code/Board/BoardView.h"
#include "Code/Files/SavedGame.h"
#include "Code/Rules/Commands.h"
#include "MainFrm/BoardAccessible.h"
#include "MainFrm/BoardWidget.h"
#include "MainFrm/SettingsDialog.h"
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

void TMainF::Einstellungen1Click() {
    if (settings_ == nullptr) {
        const auto changed = [this](const Settings& settings) {
            ChangeSettings(game_.funky, settings);
        };
        settings_ = new SettingsDialog(changed, this);
        const auto closed = [this] { Image1->setFocus(Qt::OtherFocusReason); };
        connect(settings_, &QDialog::finished, this, closed);
    }
    settings_->Show(game_.funky.settings);
    // Window-modal, and the game goes on under it: a reveal keeps running.
    settings_->open();
}

void TMainF::ENDE1Click() {
    if (leaving_) return;
    leaving_ = true;
    if (game_.funky.ReleaseMode > 0) ShowInformation();
    // The windows close now and the loop ends once control gets back to
    // it.
    EndingGame(game_);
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

void TMainF::Image1MouseUp(MouseButton button, int x, int y) { controller_.Click(button, {x, y}); }

void TMainF::image1Paint() {
    // The board's size changed: the view, the scroll ranges and the pause
    // follow. Qt paints a resized board by itself, and the paint event only
    // paints.
    UpdateViewport(game_);
}

// A scroll inside a board command is that command's to tell.
void TMainF::ScrollBar1Change() { controller_.Scrolled(); }
void TMainF::ScrollBar2Change() { controller_.Scrolled(); }

// The player closes the main window: the way out of "ENDE".
void TMainF::FormClose() { ENDE1Click(); }

void TMainF::Image1MouseWheel(Qt::Orientation orientation, int notches) {
    // As many squares per notch as the desktop scrolls lines; the bar keeps
    // the position within its range, and a change of it raises its change
    // event, which tells the board's controller.
    QScrollBar* bar = orientation == Qt::Horizontal ? ScrollBar1 : ScrollBar2;
    bar->setValue(bar->value() - notches * QApplication::wheelScrollLines() * bar->singleStep());
}

// A key during a reveal's pause waits in the controller for the reveal to
// end; the status too, so that it tells the game as it then is.
void TMainF::Image1Key(const BoardCommand& command) { controller_.Key(command); }

void TMainF::BoardChanged(const BoardReport& report) {
    // The rules tell each change in view as it is to show: painted at once.
    if (report.live) {
        if (report.wholeView) Image1->RepaintNow();
        for (const Square& square : report.squares)
            Image1->RepaintSquareNow(square.column, square.row, report.spadeOver);
        boardNews_->Report(report);
        return;
    }
    // A command's own report: its squares were painted as it went, and a
    // new field as it started; a scroll repaints the board at once, once
    // for all the bars it moved, and the cursor's frame follows.
    if (report.scrolled)
        Image1->RepaintNow();
    else if (report.cursor)
        Image1->update();
    boardNews_->Report(report);
    if (report.statusAsked) boardNews_->Speak(QString::fromStdString(SpokenStatus(game_.state)));
    if (report.reset) Image1->setFocus(Qt::OtherFocusReason);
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

void TMainF::MainMenu1Change() { MainMenuChanged(game_); }
