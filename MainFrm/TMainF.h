#pragma once
// The main window: the top bar with the counters and the bonus icon, the
// board with its scroll bars, the button "&Neu", the status bar and the
// menu. Its handlers hand every piece of work to the game core.
#include <QMainWindow>
#include <functional>
#include <memory>

#include "Code/Board/BoardController.h"
#include "Code/Board/BoardHost.h"
#include "Code/Board/GameSurface.h"
#include "Code/Rules/Commands.h"
#include "Code/Rules/GameContext.h"
#include "Code/Rules/StartUp.h"
#include "Platform/Qt/QtWindowGeometry.h"
#include "Widgets/Guard.h"

class BoardWidget;
class BonusButton;
class GridAnnouncer;
class QAction;
class QDialog;
class SettingsDialog;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;

class TMainF : public QMainWindow, public BoardHost, public StartUpHost, private GuardedHandlers {
    Q_OBJECT
public:
    TMainF(GameState& state, Funky& funky, QWidget* parent = nullptr);
    ~TMainF() override;

    // The other two windows, created after this one.
    void SetEditor(QWidget* editor);
    void SetInformation(QDialog* information) { information_ = information; }

    GameContext& Game() { return game_; }
    // The board's cursor and moves.
    const BoardController& Controller() const { return controller_; }

    // The enabled state of "Speichern". The item is hidden for the whole
    // run, and a hidden menu item reports itself disabled, so the state the
    // commands set is kept here.
    bool Save1Enabled() const { return save1Enabled_; }
    void SetSave1Enabled(bool enabled);
    void ApplySaveItem(SaveItem item);

    // How the game asks the application to end; tests count the requests
    // instead of ending their own event loop.
    void SetQuit(std::function<void()> quit) { quit_ = std::move(quit); }

    // BoardHost
    int HorizontalPosition() const override;
    int VerticalPosition() const override;
    void SetHorizontalPosition(int position) override;
    void SetVerticalPosition(int position) override;
    void SetHorizontalRange(int maximum, bool enabled) override;
    void SetVerticalRange(int maximum, bool enabled) override;
    int BoardWidth() const override;
    int BoardHeight() const override;
    int TopBarWidth() const override;
    int BottomBarWidth() const override;
    int NewButtonWidth() const override;
    void SetBonusIconLeft(int left) override;
    void SetNewButtonLeft(int left) override;
    void SetBonusIconVisible(bool visible) override;
    WindowGeometry& Window() override { return geometry_; }
    void FieldStarted() override;
    // The board's news, from the rules as they go and from the controller
    // after each command: the board paints from it, the screen reader
    // hears it, and a new field gives the board the keyboard.
    void BoardChanged(const BoardReport& report) override;

    // StartUpHost
    void ShowInformation() override;
    void HideSaveCommand() override;

    // Handlers, named after component and event.
    void FormCreate();
    void FormShow();
    void Timer1Timer();
    void BitBtn2Click();
    void Steigend1Click();
    void Zufall1Click();
    void Benutzerdeffiniert1Click();
    void In1Click();
    // Opens the settings dialog; a change there is the player's new
    // settings at once, and stops no reveal.
    void Einstellungen1Click();
    void ENDE1Click();
    void Save1Click();
    void Laden1Click();
    void Image1MouseUp(MouseButton button, int x, int y);
    void image1Paint();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void Image2Click();
    void FormClose();
    void MainMenu1Change();
    // The mouse wheel over the board: rows, or columns with Shift, moved
    // through the scroll bars like any other scroll.
    void Image1MouseWheel(Qt::Orientation orientation, int notches);
    // A key of the board's key table, for the board's controller.
    void Image1Key(const BoardCommand& command);
    // F10: the first menu opens, its first item highlighted.
    void OpenFirstMenu();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void BuildLayout();
    void BuildMenu();
    // Names for screen readers where a part's text alone says too little.
    void NameParts();

    GameContext game_;
    GameSurface surface_{game_};
    BoardController controller_{surface_, *this};
    QtWindowGeometry geometry_;
    QWidget* editor_ = nullptr;
    QDialog* information_ = nullptr;
    SettingsDialog* settings_ = nullptr;
    bool shownOnce_ = false;
    bool leaving_ = false;
    bool save1Enabled_ = true;
    std::function<void()> quit_;

    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Panel3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Panel4 = nullptr;
    BonusButton* Image2 = nullptr;
    BoardWidget* Image1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QScrollBar* ScrollBar2 = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLabel* StatusPanel0 = nullptr;
    QLabel* StatusPanel1 = nullptr;
    QTimer* Timer1 = nullptr;
    QAction* Save1 = nullptr;
    QMenu* Info1 = nullptr;
    // Tells screen readers what changes on the board.
    GridAnnouncer* boardNews_ = nullptr;
};
