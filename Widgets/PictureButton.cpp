/*
 * Draws a push button whose picture, gap and caption are laid out here instead of by the style.
 * sizeHint() and paintEvent() both measure the caption with CaptionWidth(), so the size asked for
 * matches the block that is painted. Painting runs from back to front: the style's empty button,
 * picture, caption, then the focus mark, which focusInEvent() has told why the focus came.
 */
#include "Widgets/PictureButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {

// The caption as it is shown: "&&" stands for "&", a single "&" only marks
// the key letter.
QString ShownCaption(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the marker and keeps what follows: "A&&B" gives "A&B" and "&Neu" gives "Neu". A
        // single "&" at the very end stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

}  // namespace

PictureButton::PictureButton(const QString& caption, const QPixmap& picture, int gap,
                             QWidget* parent)
    : QPushButton(caption, parent), gap_(gap) {
    setIcon(QIcon(picture));
    // Layout counts in device-independent pixels: a picture 64 pixels wide at ratio 2 takes 32.
    setIconSize(picture.deviceIndependentSize().toSize());
}

int PictureButton::CaptionWidth() const {
    return fontMetrics().horizontalAdvance(ShownCaption(text()));
}

QSize PictureButton::sizeHint() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize contents(iconSize().width() + gap_ + CaptionWidth(),
                         std::max(iconSize().height(), fontMetrics().height()));
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, this);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // The style's button with nothing in it: face, frame, focus.
    QStyleOptionButton empty = option;
    empty.text.clear();
    empty.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, empty);

    // Picture, gap and caption as one block in the middle of the contents,
    // moved as the style moves a pressed button's contents.
    QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        contents.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    const QSize picture = iconSize();
    const int captionWidth = CaptionWidth();
    // With contents 100 wide at x 5, picture 16, gap 4 and caption 40, the block starts at 5 +
    // (100 - 60) / 2 = 25.
    const int left =
        contents.x() + (contents.width() - (picture.width() + gap_ + captionWidth)) / 2;

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QRect pictureBox(QPoint(left, contents.y() + (contents.height() - picture.height()) / 2),
                           picture);
    painter.drawPixmap(pictureBox, icon().pixmap(picture, devicePixelRatioF(), mode));

    // QRect::right() is the last column inside the box, hence the + 1: a picture at 25, 16 wide,
    // ends at 40, and with gap 4 the caption starts at 45.
    const QRect captionBox(pictureBox.right() + 1 + gap_, contents.y(), captionWidth + 1,
                           contents.height());
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // Either flag keeps the marking "&" from being drawn, as CaptionWidth() assumes; they differ
    // only in the underline.
    flags |= style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic
                                                                             : Qt::TextHideMnemonic;
    painter.drawItemText(captionBox, flags, palette(), isEnabled(), text(), QPalette::ButtonText);

    const int inset = FocusMark::kButtonInset;
    focusMark_.Paint(painter, *this, rect().adjusted(inset, inset, -inset, -inset));
}

void PictureButton::focusInEvent(QFocusEvent* event) {
    focusMark_.FocusIn(event->reason());
    QPushButton::focusInEvent(event);
}
