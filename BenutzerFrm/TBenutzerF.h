#pragma once
// The field editor: a window beside the main window in which the player
// draws a field, saves and loads it, and hands it to the game. It stays
// usable while the main window is, and is only hidden, never closed.
#include <QDialog>

#include "BenutzerFrm/Field/EditorField.h"
#include "BenutzerFrm/Field/EditorSurface.h"
#include "Code/Board/BoardController.h"
#include "Code/Rules/GameContext.h"
#include "Platform/Qt/QtWindowGeometry.h"
#include "Widgets/Guard.h"

class EditorPaintBox;
class GridAnnouncer;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

class TBenutzerF : public QDialog,
                   private EditorView,
                   private BoardListener,
                   private GuardedHandlers {
    Q_OBJECT
public:
    // Created hidden, after the main window: game is the main window's.
    // The game gives it no parent, so that it and the main window can lie
    // above one another as the player clicks them.
    TBenutzerF(EditorField& field, GameContext& game, QWidget* parent = nullptr);

    // Sizes the paint box to the field and puts its numbers into the three
    // edits; with regenerate, first rebuilds the field with fresh mines.
    void ResetEditorField(bool regenerate);
    // Writes the summary and the caption with the squares in view, and
    // repaints those squares.
    void PaintEditorField();

    // Handlers, named after component and event.
    void FormCreate();
    void FormShow();
    void Image1Paint();
    // The box's squares at a zoom (in percent); its scroll box keeps the
    // window's size.
    void SetZoom(int percent);
    void Image1MouseMove(int x, int y);
    void Image1MouseUp(int x, int y);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    // A key of the board's key table, for the box's controller.
    void Image1Key(const BoardCommand& command);

    // The box's cursor and moves.
    const BoardController& Controller() const { return controller_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    QFileDialog* OpenDialog();
    QFileDialog* SaveDialog();
    // EditorView: the scroll box's view of the paint box.
    PixelScroll Position() const override;
    PixelScroll Maximum() const override;
    int ViewWidth() const override;
    int ViewHeight() const override;
    void ScrollTo(PixelScroll position) override;
    // BoardListener: a changed square repaints the field and its summary;
    // the cursor's frame repaints; a screen reader hears of both.
    void BoardChanged(const BoardReport& report) override;

    EditorField& field_;
    GameContext& game_;
    EditorSurface surface_{field_, *this};
    BoardController controller_{surface_, *this};
    QtWindowGeometry geometry_;
    bool placed_ = false;

    QFrame* Panel2 = nullptr;
    QLabel* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QFrame* Panel3 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    EditorPaintBox* Image1 = nullptr;
    // Built on first use.
    QFileDialog* OpenDialog1 = nullptr;
    QFileDialog* SaveDialog1 = nullptr;
    // Tells screen readers what changes in the paint box.
    GridAnnouncer* boxNews_ = nullptr;
};
