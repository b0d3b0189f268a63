#include "MainFrm/TMainF.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>

#include "Artwork/Artwork.h"
#include "Code/Board/BoardView.h"
#include "Code/Field/Cell.h"
#include "MainFrm/BoardAccessible.h"
#include "MainFrm/BoardScrollBar.h"
#include "MainFrm/BoardWidget.h"
#include "MainFrm/BonusButton.h"
#include "MainFrm/MenuBarStyle.h"
#include "Platform/Qt/QtCanvas.h"
#include "Widgets/AccessibleNames.h"
#include "Widgets/GridAnnouncer.h"
#include "Widgets/Guard.h"
#include "Widgets/Labels.h"
#include "Widgets/PictureButton.h"
#include "Widgets/WidgetLook.h"

namespace {

constexpr int kTopBarHeight = 43;
constexpr int kScrollBarThickness = 18;
constexpr int kBottomBarHeight = 45;
constexpr int kStatusBarHeight = 20;

QLabel* Counter(QWidget* parent, const char* name, QColor colour, int pixels) {
    auto* label = new QLabel(QStringLiteral("000000"), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    SetColour(label, QPalette::Window, colour);
    SetColour(label, QPalette::WindowText, Qt::black);
    label->setFont(SansFont(pixels, true));
    return label;
}

}  // namespace

TMainF::TMainF(GameState& state, Funky& funky, QWidget* parent)
    : QMainWindow(parent),
      GuardedHandlers(funky.platform.messages),
      game_{state, funky, *this},
      geometry_(*this, menuBar()) {
    setObjectName(QStringLiteral("MainF"));
    setWindowTitle(QStringLiteral("Trabolin"));
    setWindowIcon(Artwork::WindowIcon());
    setFont(SansFont(11, true));
    SetColour(this, QPalette::Window, QtCanvas::ToQt(kButtonFace));
    BuildMenu();
    BuildLayout();
    NameParts();
    setMinimumSize(1, 1);
    geometry_.SetSize(428, 399);  // the form's size, until the game sizes it

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Run([this] { Timer1Timer(); }); });
    Timer1->start();
    FormCreate();
}

TMainF::~TMainF() {
    // The board gives up the focus while the controller it draws the
    // cursor's frame from is still there: the window's own teardown, after
    // the members are gone, would otherwise take the focus from it then.
    Image1->clearFocus();
}

void TMainF::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setNativeMenuBar(false);
    // The menu line in the desktop's regular menu font, like its menus.
    QFont menuFont = QApplication::font("QMenu");
    menuFont.setBold(false);
    bar->setFont(menuFont);
    // Alt alone walks the menu line, with the item it stands on highlighted.
    auto* style = new MenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
    auto menu = [this, bar](const char* name, const QString& title) {
        QMenu* m = bar->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        // The open menu is named as its title, so that a screen reader says
        // which menu an item belongs to.
        m->setAccessibleName(QString(title).remove(QLatin1Char('&')));
        // Escape closes the menu and hands the keyboard back to the board,
        // as does a menu closed any other way once no other one opens.
        m->installEventFilter(this);
        // While the menus are open the menu bar holds the keyboard, not the
        // board: going from one menu to the next, the window is active
        // again for a moment and gives the keyboard back to its holder,
        // which a screen reader would otherwise read as the board's focus.
        connect(m, &QMenu::aboutToShow, this, [this] {
            if (focusWidget() != menuBar()) menuBar()->setFocus(Qt::MenuBarFocusReason);
        });
        connect(m, &QMenu::aboutToHide, this, [this] {
            QTimer::singleShot(0, this, [this] {
                if (QApplication::activePopupWidget() == nullptr &&
                    menuBar()->activeAction() == nullptr)
                    Image1->setFocus(Qt::PopupFocusReason);
            });
        });
        return m;
    };
    auto item = [this](QMenu* m, const char* name, const QString& title,
                       void (TMainF::*handler)()) {
        QAction* action = m->addAction(title);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this,
                [this, handler] { Run([this, handler] { (this->*handler)(); }); });
        // A real change of an item (caption, enabled state, visibility)
        // stops a reveal that is pausing.
        connect(action, &QAction::changed, this, [this] { Run([this] { MainMenu1Change(); }); });
        return action;
    };
    QMenu* game = menu("Info1", QStringLiteral("Spiel"));
    Info1 = game;
    item(game, "In1", QStringLiteral("Information"), &TMainF::In1Click);
    item(game, "Einstellungen1", QStringLiteral("Einstellungen"), &TMainF::Einstellungen1Click);
    item(game, "ENDE1", QStringLiteral("ENDE"), &TMainF::ENDE1Click);
    QMenu* kind = menu("Spiel1", QStringLiteral("Spielart"));
    item(kind, "Steigend1", QStringLiteral("Steigend"), &TMainF::Steigend1Click);
    item(kind, "Zufall1", QStringLiteral("Zufallsgröße"), &TMainF::Zufall1Click);
    item(kind, "Benutzerdeffiniert1", QStringLiteral("Benutzerdeffiniert"),
         &TMainF::Benutzerdeffiniert1Click);
    QMenu* disk = menu("Disk1", QStringLiteral("Disk"));
    Save1 = item(disk, "Save1", QStringLiteral("Speichern"), &TMainF::Save1Click);
    item(disk, "Laden1", QStringLiteral("Laden"), &TMainF::Laden1Click);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName(QStringLiteral("MenuKey"));
    connect(f10, &QShortcut::activated, this, [this] { Run([this] { OpenFirstMenu(); }); });
}

void TMainF::BuildLayout() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel1 = new QFrame(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(kTopBarHeight);
    Panel1->setFont(SansFont(19, true));
    Label1 = TextLabel(Panel1, "Label1", QStringLiteral("Finden"), 22, 4, SansFont(11));
    Panel3 = Counter(Panel1, "Panel3", QColor(255, 0, 0), 19);
    Panel3->setGeometry(4, 17, 73, 22);
    Label2 = TextLabel(Panel1, "Label2", QStringLiteral("Bomben"), 89, 9, SansFont(11));
    Panel4 = Counter(Panel1, "Panel4", QColor(0, 255, 0), 13);
    Panel4->setGeometry(82, 23, 53, 16);
    Image2 = new BonusButton(Artwork::BonusIcon(devicePixelRatioF()), Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(312, 6, 32, 32);
    Image2->setToolTip(QStringLiteral("1 Bombenbonus"));
    connect(Image2, &QAbstractButton::clicked, this, [this] { Run([this] { Image2Click(); }); });
    column->addWidget(Panel1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    Image1 = new BoardWidget(game_.state, game_.funky.settings, *this, controller_, central);
    Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(Image1, &BoardWidget::released, this, [this](MouseButton button, int x, int y) {
        Run([&] { Image1MouseUp(button, x, y); });
    });
    connect(Image1, &BoardWidget::boardKey, this,
            [this](const BoardCommand& command) { Run([&] { Image1Key(command); }); });
    connect(Image1, &BoardWidget::resized, this, [this] { Run([this] { image1Paint(); }); });
    connect(Image1, &BoardWidget::wheeled, this, [this](Qt::Orientation orientation, int notches) {
        Run([&] { Image1MouseWheel(orientation, notches); });
    });
    middle->addWidget(Image1, 1);
    ScrollBar2 = new BoardScrollBar(Qt::Vertical, central);
    ScrollBar2->setObjectName(QStringLiteral("ScrollBar2"));
    ScrollBar2->setFixedWidth(kScrollBarThickness);
    // A field one row high leaves the bar less room than its arrows want;
    // the bars above and below keep their heights all the same.
    ScrollBar2->setMinimumHeight(0);
    ScrollBar2->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    middle->addWidget(ScrollBar2);
    column->addLayout(middle, 1);

    ScrollBar1 = new BoardScrollBar(Qt::Horizontal, central);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setFixedHeight(kScrollBarThickness);
    column->addWidget(ScrollBar1);
    for (QScrollBar* bar : {ScrollBar1, ScrollBar2}) {
        bar->setRange(0, 0);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        bar->setEnabled(false);
        // The keyboard scrolls through the board's cursor.
        bar->setFocusPolicy(Qt::NoFocus);
    }
    connect(ScrollBar1, &QScrollBar::valueChanged, this,
            [this] { Run([this] { ScrollBar1Change(); }); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this,
            [this] { Run([this] { ScrollBar2Change(); }); });

    Panel2 = new QFrame(central);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setFixedHeight(kBottomBarHeight);
    // The bell, 6 pixels before the caption.
    BitBtn2 = new PictureButton(QStringLiteral("&Neu"), Artwork::BellIcon(devicePixelRatioF()), 6,
                                Panel2);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(126, 3, 91, 40);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Run([this] { BitBtn2Click(); }); });
    column->addWidget(Panel2);
    setCentralWidget(central);

    QStatusBar* status = statusBar();
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setFixedHeight(kStatusBarHeight);
    status->setSizeGripEnabled(false);
    status->setFont(SansFont(11, false));
    StatusPanel0 = new QLabel(QStringLiteral("0000 x 0000 = 0000000"), status);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setFixedWidth(120);
    StatusPanel0->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusPanel1 = new QLabel(status);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel1->setFixedWidth(50);
    StatusPanel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status->addWidget(StatusPanel0);
    status->addWidget(StatusPanel1);

    // The window's keyboard goes to the board; Tab walks the board, "&Neu"
    // and the bonus icon while it shows.
    setFocusProxy(Image1);
    setTabOrder(Image1, BitBtn2);
    setTabOrder(BitBtn2, Image2);
}

bool TMainF::focusNextPrevChild(bool next) {
    // The ring of the three, walked here: with the board as the window's
    // focus proxy, Qt's own walk would stop at the window (and so at the
    // board) before it reached the bonus icon.
    QList<QWidget*> ring{Image1, BitBtn2};
    if (Image2->isVisibleTo(this) && Image2->isEnabled()) ring.append(Image2);
    const qsizetype at = ring.indexOf(QApplication::focusWidget());
    if (at < 0) return QMainWindow::focusNextPrevChild(next);
    const qsizetype count = ring.size();
    ring[(at + (next ? 1 : count - 1)) % count]->setFocus(next ? Qt::TabFocusReason
                                                               : Qt::BacktabFocusReason);
    return true;
}

void TMainF::NameParts() {
    NameWithCaption(Panel3, Label1->text(), Panel3->text());
    NameWithCaption(Panel4, Label2->text(), Panel4->text());
    Image2->setAccessibleName(QStringLiteral("1 Minenbonus"));
    ScrollBar1->setAccessibleName(QStringLiteral("Spalten"));
    ScrollBar2->setAccessibleName(QStringLiteral("Zeilen"));
    statusBar()->setAccessibleName(QStringLiteral("Feldgröße"));
    boardNews_ = AnnounceBoard(Image1);
}

// ---- The board as the game sees it --------------------------------------

int TMainF::HorizontalPosition() const { return ScrollBar1->value(); }
int TMainF::VerticalPosition() const { return ScrollBar2->value(); }
void TMainF::SetHorizontalPosition(int position) { ScrollBar1->setValue(position); }
void TMainF::SetVerticalPosition(int position) { ScrollBar2->setValue(position); }

void TMainF::SetHorizontalRange(int maximum, bool enabled) {
    ScrollBar1->setMaximum(maximum);
    ScrollBar1->setEnabled(enabled);
}

void TMainF::SetVerticalRange(int maximum, bool enabled) {
    ScrollBar2->setMaximum(maximum);
    ScrollBar2->setEnabled(enabled);
}

// The board's size follows from the window's, whether or not the layout
// has caught up with a resize yet.
int TMainF::BoardWidth() const { return width() - kScrollBarThickness; }

int TMainF::BoardHeight() const {
    return height() - geometry_.MenuHeight() - kTopBarHeight - kScrollBarThickness -
           kBottomBarHeight - kStatusBarHeight;
}

int TMainF::TopBarWidth() const { return width(); }
int TMainF::BottomBarWidth() const { return width(); }
int TMainF::NewButtonWidth() const { return BitBtn2->width(); }
void TMainF::SetBonusIconLeft(int left) { Image2->move(left, Image2->y()); }
void TMainF::SetNewButtonLeft(int left) { BitBtn2->move(left, BitBtn2->y()); }
void TMainF::SetBonusIconVisible(bool visible) { Image2->setVisible(visible); }
void TMainF::FieldStarted() { controller_.NewField(); }

// ---- Start-up -----------------------------------------------------------

void TMainF::ShowInformation() {
    // "OK" accepts the dialog and Escape rejects it; the game goes on alike.
    if (information_ != nullptr) information_->exec();
    Image1->setFocus(Qt::OtherFocusReason);
}

void TMainF::SetEditor(QWidget* editor) {
    editor_ = editor;
    // When the editor goes away, the keyboard comes back to the board.
    if (editor_ != nullptr) editor_->installEventFilter(this);
}

void TMainF::HideSaveCommand() { Save1->setVisible(false); }

void TMainF::showEvent(QShowEvent* event) {
    // The first showing builds the first field, before the window is put
    // on screen.
    if (!shownOnce_) {
        shownOnce_ = true;
        Run([this] { FormShow(); });
    }
    QMainWindow::showEvent(event);
}

bool TMainF::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QMenu*>(watched) != nullptr &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
    {
        // Escape leaves the menus altogether, not only the open one.
        static_cast<QMenu*>(watched)->hide();
        Image1->setFocus(Qt::PopupFocusReason);
        return true;
    }
    if (watched == editor_ && event->type() == QEvent::Hide && isVisible()) {
        activateWindow();
        Image1->setFocus(Qt::OtherFocusReason);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainF::changeEvent(QEvent* event) {
    // Back from a dialog, a message or another window: the board has the
    // keyboard.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Image1->setFocus(Qt::ActiveWindowFocusReason);
    QMainWindow::changeEvent(event);
}

void TMainF::closeEvent(QCloseEvent* event) {
    // The window closes whatever the handler does: the close action is
    // left as it is.
    if (!leaving_) Run([this] { FormClose(); });
    event->accept();
}
