#include "InfoFrm/TInfoF.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <algorithm>
#include <string>
#include <utility>

#include "Artwork/Artwork.h"
#include "Funky/Funky.h"
#include "InfoFrm/CaptionBar.h"
#include "Platform/Qt/QtCanvas.h"
#include "Platform/Qt/QtWindowGeometry.h"
#include "Widgets/Guard.h"
#include "Widgets/Labels.h"
#include "Widgets/PictureButton.h"
#include "Widgets/WidgetLook.h"

namespace {

constexpr int kClientWidth = 306;
constexpr int kClientHeight = 313;
const QColor kBlue(0, 0, 255);
const QColor kAqua(0, 255, 255);

// Pixels between a button's picture and its caption: 10 for "OK", and the
// usual 4 for "Beschreibung".
constexpr int kOkSpacing = 10;
constexpr int kDescriptionSpacing = 4;

QLabel* PictureLabel(QWidget* parent, const char* name, const QPixmap& pixmap, int x, int y) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(pixmap);
    label->setGeometry(Scaled(x), Scaled(y), 32, 32);
    return label;
}

// For a desktop that has no program to open the description with: the
// document's path, so the player can open it another way.
std::string DescriptionWithoutProgram(const std::string& document) {
    return "Es ist kein Programm zum Öffnen der Beschreibung eingerichtet !\r\n"
           "Sie liegt hier:\r\n" +
           document;
}

QString MemoText() {
    return QStringLiteral(
        "Trabolin\n"
        "\n"
        "Das Spiel ist kostenlos. Es darf frei kopiert und weitergegeben "
        "werden, solange auf den Hinweis der Entwickler verwiesen wird.\n"
        "\n"
        "Das Trabolin-Projekt\n"
        "Fehler und Wünsche bitte als Issue im Projekt melden.");
}

}  // namespace

TInfoF::TInfoF(Funky& funky, QWidget* parent, bool ownTitleBar)
    : QDialog(parent), GuardedHandlers(funky.platform.messages), funky_(funky) {
    setObjectName(QStringLiteral("InfoF"));
    // A title bar with its caption only: no system menu, no close,
    // minimise or maximise button. The way out is "OK"; Escape closes the
    // dialog as well, the way a window is closed: without the cue, and the
    // greeting stays for the next showing. Whoever showed it goes on alike
    // either way.
    setWindowFlags(ownTitleBar ? Qt::Dialog | Qt::FramelessWindowHint
                               : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Trabollin"));
    setFont(TextFont(11, false, false));
    SetColour(this, QPalette::Window, QtCanvas::ToQt(kButtonFace));
    setFixedSize(Scaled(kClientWidth), Scaled(kClientHeight));
    BuildLayout();
    if (ownTitleBar) AddOwnTitleBar();
}

// The client area moves down below a title bar of the dialog's own.
void TInfoF::AddOwnTitleBar() {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->x(), child->y() + Scaled(CaptionBar::kHeight));
    setFixedSize(Scaled(kClientWidth), Scaled(kClientHeight) + Scaled(CaptionBar::kHeight));
    new CaptionBar(this);
}

void TInfoF::BuildLayout() {
    const qreal dpr = devicePixelRatioF();

    Label1 = TextLabel(this, "Label1", QStringLiteral("Willkommen zu"), Scaled(46), Scaled(4));

    Panel1 = new QLabel(QStringLiteral("Trabolin"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFont(LayoutFont(QStringLiteral("Arial"), QFont::SansSerif, Scaled(27), true, true));
    SetColour(Panel1, QPalette::WindowText, kBlue);
    Panel1->setGeometry(Scaled(QRect(45, 19, 217, 30)));

    Label2 = TextLabel(this, "Label2", QStringLiteral("V 0.00"), Scaled(47), Scaled(50));
    Label3 = TextLabel(this, "Label3", QStringLiteral("© Die Trabolin-Entwickler"), Scaled(129),
                       Scaled(49));
    for (QLabel* line : {Label1, Label2, Label3}) TextOnButtonFace(line);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setPlainText(MemoText());
    Memo1->document()->setDocumentMargin(2);
    Memo1->setReadOnly(true);
    // Read-only, but the player can still move through the text and
    // select it; Tab goes on to the next control, Enter stays here.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setTabChangesFocus(true);
    Memo1->installEventFilter(this);
    // The notice's aqua is fixed, and so is its text.
    SetColour(Memo1, QPalette::Base, kAqua);
    SetColour(Memo1, QPalette::Text, ReadableOn(kAqua, QtCanvas::ToQt(kBlack), {}));
    Memo1->setGeometry(Scaled(QRect(48, 73, 211, 144)));
    Memo1->setAccessibleName(QStringLiteral("Hinweis"));
    // The lines above the text box head the notice in it. Said so, a
    // screen reader reads them with the dialog's description (which holds
    // every line and the notice) rather than one by one, and leaves none
    // out.
    for (QLabel* heading : {Label1, Panel1, Label2, Label3}) heading->setBuddy(Memo1);

    Image1 = PictureLabel(this, "Image1", Artwork::InfoMineIcon(dpr), 267, 76);
    Image2 = PictureLabel(this, "Image2", Artwork::InfoFlagIcon(dpr), 6, 205);
    // The two pictures only decorate; a screen reader names them briefly.
    Image1->setAccessibleName(QStringLiteral("Mine"));
    Image2->setAccessibleName(QStringLiteral("Fahne"));

    BitBtn2 = new PictureButton(QStringLiteral("Beschreibung"), Artwork::BookIcon(dpr),
                                kDescriptionSpacing, this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setFont(TextFont(13, true, true));
    BitBtn2->setGeometry(Scaled(QRect(3, 264, 148, 46)));
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Run([this] { BitBtn2Click(); }); });

    BitBtn1 =
        new PictureButton(QStringLiteral("OK"), Artwork::SmallMineIcon(dpr), kOkSpacing, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFont(TextFont(19, true, false));
    ColourOk();
    BitBtn1->setGeometry(Scaled(QRect(183, 264, 118, 46)));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Run([this] { BitBtn1Click(); }); });

    // "OK" -> text box -> "Beschreibung" -> "OK"; labels, the name panel
    // and the pictures take no focus. "OK" has it when the dialog opens.
    setTabOrder(BitBtn1, Memo1);
    setTabOrder(Memo1, BitBtn2);
    BitBtn1->setFocus();
}

// "OK" in blue on the desktop's button, where blue reads there; on a dark
// button in the desktop's own text colour. Again when the desktop's
// colours change.
void TInfoF::ColourOk() {
    const QPalette desktop = QApplication::palette(BitBtn1);
    SetColour(
        BitBtn1, QPalette::ButtonText,
        ReadableOn(desktop.color(QPalette::Button), kBlue, {desktop.color(QPalette::ButtonText)}));
}

// ---- Showing ------------------------------------------------------------

bool TInfoF::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Run([this] { FormActivate(); });
    if (event->type() == QEvent::ApplicationPaletteChange) ColourOk();
    return QDialog::event(event);
}

void TInfoF::showEvent(QShowEvent* event) {
    // Before the dialog is put on screen: centred the first time, left
    // where it was afterwards. The window system does not always report
    // the activation of a dialog that opens, so its handler runs here as
    // well; it only writes the same text again.
    if (!placed_) {
        placed_ = true;
        PlaceOnScreen();
    }
    Run([this] { FormActivate(); });
    // Every showing opens on "OK", whatever had the focus when the dialog
    // was last closed, so that Return closes it.
    BitBtn1->setFocus();
    QDialog::showEvent(event);
}

void TInfoF::PlaceOnScreen() {
    QtWindowGeometry window(*this);
    CentreWindow(funky_, nullptr, window, 0, 0);
    move(std::max(x(), 0), std::max(y(), 0));
}

// The text box keeps Enter for itself instead of passing it on to "OK".
bool TInfoF::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Handlers -----------------------------------------------------------

void TInfoF::FormActivate() {
    Label2->setText(QStringLiteral("V ") + QString::fromStdString(funky_.Version));
    Label2->adjustSize();
    // What a screen reader reads as the dialog opens: the welcome line
    // while it shows, the name, the version line and the notice.
    QString lines;
    if (!Label1->isHidden()) lines = Label1->text() + QLatin1Char(' ');
    lines += Panel1->text() + QStringLiteral(". ") + Label2->text() + QStringLiteral(", ") +
             Label3->text() + QStringLiteral(". ") + Memo1->toPlainText();
    setAccessibleDescription(lines);
}

void TInfoF::BitBtn1Click() {
    // The dialog stays on screen until the sound has ended.
    PlayCue(funky_, "Einschlag", CueWait::UntilEnd);
    Label1->hide();
    accept();
}

void TInfoF::BitBtn2Click() {
    // What the desktop does with the document is its own business, and a
    // missing one is not reported; but a desktop without a program for it
    // would leave the player with nothing, so they learn where it lies.
    // The dialog stays open either way.
    const std::string document = funky_.DataFolder + "Beschreibung.doc";
    if (funky_.platform.shell.Open(document) == OpenResult::NoProgram)
        funky_.platform.messages.ShowMessage(DescriptionWithoutProgram(document));
}
