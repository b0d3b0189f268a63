#pragma once
// The field editor: a window beside the main window in which the player
// draws a field, saves and loads it, and hands it to the game. It stays
// usable while the main window is, and is only hidden, never closed.
#include <QDialog>

#include "BenutzerFrm/Field/EditorField.h"
#include "Code/BoardCursor.h"
#include "Code/GameContext.h"
#include "Platform/Qt/QtWindowGeometry.h"
#include "Widgets/CursorKeys.h"
#include "Widgets/Guard.h"

class EditorPaintBox;
class GridAnnouncer;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

class TBenutzerF : public QDialog, private GuardedHandlers {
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
    void Image1MouseMove(int x, int y);
    void Image1MouseUp(int x, int y);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    // The paint box's keys: a cursor key moves the cursor (the first one
    // shows it) and scrolls it into view; Space or Return is a mouse
    // release at the centre of the cursor's square.
    void Image1CursorKey(CursorMove move);
    void Image1SquareKey(SquareKey key);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    QFileDialog* OpenDialog();
    QFileDialog* SaveDialog();
    // The squares wholly in view of the scroll box.
    SquareArea SquaresInView() const;
    // Shows the cursor on the square (on the first square in view when it
    // was hidden and that square is out of view) and scrolls it into view.
    void ShowCursor(Square square);

    EditorField& field_;
    GameContext& game_;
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
