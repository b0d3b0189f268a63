#include "tests/ui/support/ButtonPixels.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <limits>

namespace {

QImage Pixels(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The first and last columns in which two pictures of one size differ.
std::pair<int, int> DifferingColumns(const QImage& a, const QImage& b) {
    int first = std::numeric_limits<int>::max(), last = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// The last column of the picture with a visible pixel.
int LastVisibleColumn(const QPixmap& picture) {
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) last = std::max(last, x);
    return last;
}

// How far right of its starting point the caption's first ink lies, in
// the button's font, with the key letter shown as the button's style
// shows it.
int CaptionInkOffset(const QPushButton& button) {
    constexpr int kMargin = 20;
    QImage image(button.fontMetrics().horizontalAdvance(button.text()) + 2 * kMargin,
                 button.fontMetrics().height() + 2 * kMargin, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(button.font());
    painter.setPen(Qt::black);
    QStyleOptionButton option;
    option.initFrom(&button);
    const bool underline =
        button.style()->styleHint(QStyle::SH_UnderlineShortcut, &option, &button);
    painter.drawText(
        QRect(kMargin, kMargin, image.width(), image.height()),
        Qt::AlignLeft | Qt::AlignTop | (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic),
        button.text());
    painter.end();
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return x - kMargin;
    return 0;
}

}  // namespace

int PictureToCaptionGap(QPushButton& button, const QPixmap& picture) {
    const QImage shown = Pixels(button);

    // The picture's visible pixels: what changes when it is made clear.
    const QIcon icon = button.icon();
    QPixmap clear(button.iconSize());
    clear.fill(Qt::transparent);
    button.setIcon(QIcon(clear));
    const QImage withoutPicture = Pixels(button);
    button.setIcon(icon);
    const int pictureInkRight = DifferingColumns(shown, withoutPicture).second;
    // (The windows' tests run at a device pixel ratio of 1.)
    const int pictureRight = pictureInkRight + (picture.width() - LastVisibleColumn(picture));

    // The caption's ink: what changes with the caption's colour.
    const QPalette palette = button.palette();
    QPalette recoloured = palette;
    const QColor text = palette.color(QPalette::ButtonText);
    recoloured.setColor(QPalette::ButtonText, QColor(255 - text.red(), 255 - text.green(), 127));
    button.setPalette(recoloured);
    const QImage otherColour = Pixels(button);
    button.setPalette(palette);
    const int captionLeft = DifferingColumns(shown, otherColour).first - CaptionInkOffset(button);

    return captionLeft - pictureRight;
}
