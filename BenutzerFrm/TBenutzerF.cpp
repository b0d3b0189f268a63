#include "BenutzerFrm/TBenutzerF.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <algorithm>

#include "Artwork/Artwork.h"
#include "BenutzerFrm/EditorBoxAccessible.h"
#include "BenutzerFrm/EditorFileDialog.h"
#include "BenutzerFrm/EditorPaintBox.h"
#include "BenutzerFrm/Field/EditorOperations.h"
#include "BenutzerFrm/Field/EditorPainter.h"
#include "BenutzerFrm/Field/FieldFile.h"
#include "Code/Board/Zoom.h"
#include "Platform/Qt/QtCanvas.h"
#include "Widgets/Announcer.h"
#include "Widgets/FocusMark.h"
#include "Widgets/GridAnnouncer.h"
#include "Widgets/Guard.h"
#include "Widgets/Labels.h"
#include "Widgets/WidgetLook.h"

namespace {

constexpr int kOuterWidth = 560;
constexpr int kOuterHeight = 516;
constexpr int kTopBarHeight = 33;
constexpr int kBottomBarHeight = 30;

// The edits' fixed-pitch system font, or the nearest monospace one.
QFont EditFont() {
    QFont font = LayoutFont(QStringLiteral("Fixedsys"), QFont::Monospace, Scaled(12));
    font.setFixedPitch(true);
    return font;
}

QFrame* Bar(QWidget* parent, const char* name, int height) {
    auto* bar = Named(new QFrame(parent), name);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bar->setFixedHeight(Scaled(height));
    return bar;
}

// A label at (x, y); where the desktop's font is wider than the one the
// layout was made for, it moves left so as to end before `limit`, the edit
// beside it.
QLabel* Caption(QWidget* parent, const char* name, const QString& text, int x, int y, int limit) {
    auto* label = TextLabel(parent, name, text, Scaled(x), Scaled(y));
    label->move(std::min(Scaled(x), Scaled(limit) - 2 - label->width()), Scaled(y));
    return label;
}

// The edits carry the focus mark over their frame.
QLineEdit* NumberEdit(QWidget* parent, const char* name, int x) {
    auto* edit = Named(new FocusMarked<QLineEdit>(0, parent), name);
    edit->setFont(EditFont());
    edit->setMaxLength(3);
    edit->setGeometry(Scaled(QRect(x, 5, 31, 23)));
    return edit;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* button = Named(new FocusMarked<QPushButton>(FocusMark::kButtonInset, text, parent), name);
    button->setGeometry(Scaled(place));
    return button;
}

// The scroll box around the paint box. Tab leaves the paint box without
// moving the view: Qt's scroll area would bring its child into view on the
// way out, a jump of a few pixels; the cursor keeps its square in view
// itself.
class ScrollBox : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

}  // namespace

TBenutzerF::TBenutzerF(EditorField& field, GameContext& game, QWidget* parent)
    : QDialog(parent),
      GuardedHandlers(game.funky.platform.messages),
      field_(field),
      game_(game),
      geometry_(*this) {
    setObjectName(QStringLiteral("BenutzerF"));
    setWindowTitle(QStringLiteral("Benutzerdeffiniert"));
    setModal(false);
    setFont(TextFont(11));
    SetColour(this, QPalette::Window, QtCanvas::ToQt(kButtonFace));
    BuildLayout();
    geometry_.SetSize(Scaled(kOuterWidth), Scaled(kOuterHeight));
    Run([this] { FormCreate(); });
}

void TBenutzerF::BuildLayout() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel2 = Bar(this, "Panel2", kTopBarHeight);
    Panel1 = Named(new QLabel(Panel2), "Panel1");
    Panel1->setGeometry(Scaled(QRect(6, 5, 253, 21)));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setAutoFillBackground(true);
    SetColour(Panel1, QPalette::Window, QColor(0, 255, 255));
    SetColour(Panel1, QPalette::WindowText, Qt::black);
    Panel1->setFont(TextFont(11, true));
    Panel1->setFocusPolicy(Qt::NoFocus);
    Label1 = Caption(Panel2, "Label1", QStringLiteral("Länge"), 264, 9, 297);
    Edit1 = NumberEdit(Panel2, "Edit1", 297);
    Label2 = Caption(Panel2, "Label2", QStringLiteral("Breite"), 336, 9, 366);
    Edit2 = NumberEdit(Panel2, "Edit2", 366);
    Label3 = Caption(Panel2, "Label3", QStringLiteral("Mienen"), 405, 9, 447);
    Edit3 = NumberEdit(Panel2, "Edit3", 447);
    for (QLabel* caption : {Label1, Label2, Label3}) TextOnButtonFace(caption);
    // Each edit is named by the label before it.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(Edit3);
    BitBtn1 = Button(Panel2, "BitBtn1", QStringLiteral("OK"), QRect(485, 3, 50, 25));
    BitBtn1->setIcon(QIcon(Artwork::CheckIcon(devicePixelRatioF())));
    BitBtn1->setIconSize(QSize(16, 16));
    // Enter anywhere but on another button presses "OK", the first of the
    // two default buttons; a focused button takes Enter itself.
    BitBtn1->setDefault(true);
    column->addWidget(Panel2);

    ScrollBox1 = Named(new ScrollBox(this), "ScrollBox1");
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->viewport()->setAutoFillBackground(true);
    Image1 = new EditorPaintBox(field_, controller_, ScrollBox1);
    boxNews_ = AnnounceEditorBox(Image1);
    ScrollBox1->setWidget(Image1);
    for (QScrollBar* bar : {ScrollBox1->horizontalScrollBar(), ScrollBox1->verticalScrollBar()}) {
        bar->setSingleStep(field_.SquarePixels);
        bar->setTracking(true);
        connect(bar, &QScrollBar::valueChanged, this, [this] { Run([this] { Image1Paint(); }); });
    }
    ScrollBox1->installEventFilter(this);
    connect(Image1, &EditorPaintBox::moved, this,
            [this](int x, int y) { Run([&] { Image1MouseMove(x, y); }); });
    connect(Image1, &EditorPaintBox::released, this,
            [this](int x, int y) { Run([&] { Image1MouseUp(x, y); }); });
    connect(Image1, &EditorPaintBox::boardKey, this,
            [this](const BoardCommand& command) { Run([&] { Image1Key(command); }); });
    column->addWidget(ScrollBox1, 1);

    Panel3 = Bar(this, "Panel3", kBottomBarHeight);
    BitBtn2 = Button(Panel3, "BitBtn2", QStringLiteral("Speichern"), QRect(4, 3, 67, 23));
    BitBtn3 = Button(Panel3, "BitBtn3", QStringLiteral("Laden"), QRect(77, 3, 67, 23));
    BitBtn5 = Button(Panel3, "BitBtn5", QStringLiteral("Übernehmen"), QRect(159, 3, 112, 24));
    BitBtn5->setIcon(QIcon(Artwork::CheckIcon(devicePixelRatioF())));
    BitBtn5->setIconSize(QSize(16, 16));
    BitBtn4 = Button(Panel3, "BitBtn4", QStringLiteral("Abbrechen"), QRect(456, 3, 79, 24));
    BitBtn4->setIcon(QIcon(Artwork::CrossIcon(devicePixelRatioF())));
    BitBtn4->setIconSize(QSize(16, 16));
    column->addWidget(Panel3);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { Run([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Run([this] { BitBtn2Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { Run([this] { BitBtn3Click(); }); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { Run([this] { BitBtn4Click(); }); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { Run([this] { BitBtn5Click(); }); });

    // Tab walks the window as it reads: the three edits and "OK" along the
    // top, the buttons along the bottom, then the box.
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    setTabOrder(BitBtn3, BitBtn5);
    setTabOrder(BitBtn5, BitBtn4);
    setTabOrder(BitBtn4, Image1);
    Edit1->setFocus();
}

// The file dialogs are built when the player first asks for one.
QFileDialog* TBenutzerF::OpenDialog() {
    if (OpenDialog1 == nullptr) {
        OpenDialog1 = MakeEditorFileDialog(this, "OpenDialog1", QFileDialog::AcceptOpen);
        OpenDialog1->setWindowTitle(QStringLiteral("Datei Laden"));
        OpenDialog1->setFileMode(QFileDialog::ExistingFile);
        // It starts where the player's saves are, or at home before there are any.
        OpenDialog1->setDirectory(QString::fromStdString(OpenDialogFolder(game_.funky)));
    }
    return OpenDialog1;
}

QFileDialog* TBenutzerF::SaveDialog() {
    if (SaveDialog1 == nullptr) {
        SaveDialog1 = MakeEditorFileDialog(this, "SaveDialog1", QFileDialog::AcceptSave);
        SaveDialog1->setFileMode(QFileDialog::AnyFile);
        SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    }
    return SaveDialog1;
}

// ---- Painting ------------------------------------------------------------

void TBenutzerF::ResetEditorField(bool regenerate) {
    if (regenerate) RegenerateEditorGrid(field_, game_.funky);
    Image1->setFixedSize(EditorBoxWidth(field_), EditorBoxHeight(field_));
    Edit1->setText(QString::number(field_.EditorColumns));
    Edit2->setText(QString::number(field_.EditorRows));
    Edit3->setText(QString::number(field_.EditorMines));
}

void TBenutzerF::PaintEditorField() {
    const EditorPainting painting = BeginEditorPainting(
        field_, ScrollBox1->horizontalScrollBar()->value(),
        ScrollBox1->verticalScrollBar()->value(), ScrollBox1->width(), ScrollBox1->height());
    Panel1->setText(QString::fromStdString(painting.summary));
    setWindowTitle(QString::fromStdString(painting.caption));
    // The paint box's paint event draws the squares from the field.
    Image1->update();
}

void TBenutzerF::BoardChanged(const BoardReport& report) {
    if (!report.squares.empty()) PaintEditorField();
    if (report.cursor || report.scrolled) Image1->update();
    boxNews_->Report(report);
}

PixelScroll TBenutzerF::Position() const {
    return {ScrollBox1->horizontalScrollBar()->value(), ScrollBox1->verticalScrollBar()->value()};
}

PixelScroll TBenutzerF::Maximum() const {
    return {ScrollBox1->horizontalScrollBar()->maximum(),
            ScrollBox1->verticalScrollBar()->maximum()};
}

int TBenutzerF::ViewWidth() const { return ScrollBox1->viewport()->width(); }
int TBenutzerF::ViewHeight() const { return ScrollBox1->viewport()->height(); }

void TBenutzerF::ScrollTo(PixelScroll position) {
    ScrollBox1->horizontalScrollBar()->setValue(position.x);
    ScrollBox1->verticalScrollBar()->setValue(position.y);
}

// ---- Handlers ------------------------------------------------------------

void TBenutzerF::FormCreate() {
    InitEditorField(field_, game_.funky);
    field_.SquarePixels = EditorSquarePixels(game_.funky.settings.zoomPercent);
    for (QScrollBar* bar : {ScrollBox1->horizontalScrollBar(), ScrollBox1->verticalScrollBar()})
        bar->setSingleStep(field_.SquarePixels);
    ResetEditorField(false);
    controller_.NewField();
}

void TBenutzerF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    if (!placed_) {
        // Centred over the main window at the first showing; later
        // showings keep the place the player left it at.
        placed_ = true;
        CentreWindow(game_.funky, &game_.board.Window(), geometry_, 0, 0);
        if (geometry_.Left() < 0) geometry_.SetLeft(0);
        if (geometry_.Top() < 0) geometry_.SetTop(0);
    }
    Run([this] { FormShow(); });
}

bool TBenutzerF::eventFilter(QObject* watched, QEvent* event) {
    // A resized scroll box shows other squares: the caption follows.
    if (watched == ScrollBox1 && event->type() == QEvent::Resize && isVisible())
        Run([this] { Image1Paint(); });
    return QDialog::eventFilter(watched, event);
}

void TBenutzerF::FormShow() {
    if (field_.EditorColumns == 0 || field_.EditorRows == 0) ResetEditorField(true);
    controller_.NewField();
    PaintEditorField();
}

void TBenutzerF::Image1Paint() { PaintEditorField(); }

void TBenutzerF::SetZoom(int percent) {
    const int size = EditorSquarePixels(percent);
    if (size == field_.SquarePixels) return;
    field_.SquarePixels = size;
    for (QScrollBar* bar : {ScrollBox1->horizontalScrollBar(), ScrollBox1->verticalScrollBar()})
        bar->setSingleStep(size);
    Image1->setFixedSize(EditorBoxWidth(field_), EditorBoxHeight(field_));
    PaintEditorField();
}

void TBenutzerF::Image1MouseMove(int x, int y) {
    setWindowTitle(QString::fromStdString(PointerText(x, y, field_.SquarePixels)));
}

void TBenutzerF::Image1MouseUp(int x, int y) { controller_.Click(MouseButton::Left, {x, y}); }

void TBenutzerF::Image1Key(const BoardCommand& command) { controller_.Key(command); }

void TBenutzerF::BitBtn1Click() {
    if (!TakeOverNumbers(field_, game_.funky, Edit1->text().toStdString(),
                         Edit2->text().toStdString(), Edit3->text().toStdString()))
        return;
    ResetEditorField(false);
    controller_.NewField();
    PaintEditorField();
    // A screen reader's player hears what the new field is, as the summary
    // line shows it.
    Announce(QAccessible::queryAccessibleInterface(BitBtn1), Panel1->text());
}

void TBenutzerF::BitBtn2Click() {
    SaveDialog()->setWindowTitle(QStringLiteral("Datei Speichern"));
    if (SaveDialog1->exec() != QDialog::Accepted) return;
    const QString name = SaveDialog1->selectedFiles().value(0);
    if (name.isEmpty()) return;
    TransferEditorField(game_.funky.platform.saveFiles, field_, game_.state.GameMode,
                        Transfer::Save, name.toStdString());
}

void TBenutzerF::BitBtn3Click() {
    if (OpenDialog()->exec() != QDialog::Accepted) return;
    const QString name = OpenDialog1->selectedFiles().value(0);
    if (name.isEmpty()) return;
    // A file that cannot be read leaves here, through the error box, with
    // the editor's field as it was.
    if (LoadEditorField(field_, game_, name.toStdString())) hide();
    ResetEditorField(false);
    controller_.NewField();
    PaintEditorField();
}

void TBenutzerF::BitBtn4Click() { hide(); }

void TBenutzerF::BitBtn5Click() {
    ApplyEditorField(field_, game_);
    hide();
}
