#pragma once
// The information dialog: greets the player at start-up, shows the
// program's name and version with our notice, opens the description
// document, and is shown once more at the end. It is created once and
// only hidden and shown again, so the hidden greeting stays hidden.
#include <QDialog>

#include "Platform/Qt/WindowSystem.h"
#include "Widgets/Guard.h"

struct Funky;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TInfoF : public QDialog, private GuardedHandlers {
    Q_OBJECT
public:
    // With ownTitleBar the dialog goes without the window system's frame
    // and draws its title bar itself, with the caption only, above the
    // same client area: where the window system's title bar would show
    // buttons the dialog has not asked for (see TitleBarsFollowWindowFlags).
    TInfoF(Funky& funky, QWidget* parent = nullptr,
           bool ownTitleBar = !TitleBarsFollowWindowFlags());

    // Handlers, named after component and event.
    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void AddOwnTitleBar();
    void PlaceOnScreen();
    void ColourOk();

    Funky& funky_;
    bool placed_ = false;

    QLabel* Label1 = nullptr;
    QLabel* Panel1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};
