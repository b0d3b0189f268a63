#pragma once
// The fonts and colours the windows are laid out with.
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QPalette>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Code/Board/ColourVision.h"
#include "Platform/Canvas.h"
#include "Platform/Qt/QtCanvas.h"

// A font by family and pixel size; where the family is missing, the
// desktop's nearest font of the hinted kind.
inline QFont LayoutFont(const QString& family, QFont::StyleHint hint, int pixels, bool bold = false,
                        bool italic = false) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// "MS Sans Serif", the windows' own font, or the nearest sans serif.
inline QFont SansFont(int pixels, bool bold = false, bool italic = false) {
    return LayoutFont(QStringLiteral("MS Sans Serif"), QFont::SansSerif, pixels, bold, italic);
}

// How much larger than the layout's own the windows' texts are: the
// desktop's font (the application's) against the largest that desktops
// start with, 11 points; never smaller. A player who chose a larger
// desktop font gets the windows' texts, and the room for them, as much
// larger.
inline constexpr double kUsualDesktopPoints = 11.0;
inline double TextScale() {
    const QFont desktop = QApplication::font();
    const double points =
        desktop.pointSizeF() > 0 ? desktop.pointSizeF() : QFontInfo(desktop).pointSizeF();
    return std::max(1.0, points / kUsualDesktopPoints);
}

// A length of the layout, grown with the texts.
inline int Scaled(int pixels) { return static_cast<int>(std::lround(pixels * TextScale())); }
inline QRect Scaled(const QRect& r) {
    return {Scaled(r.x()), Scaled(r.y()), Scaled(r.width()), Scaled(r.height())};
}

// A window's text font: the sans serif of the layout, grown with the
// desktop's font.
inline QFont TextFont(int pixels, bool bold = false, bool italic = false) {
    return SansFont(Scaled(pixels), bold, italic);
}

inline void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// How much brighter the lighter of two colours is than the darker, as
// readers perceive it (1 : 1 for the same colour, 21 : 1 for black on white);
// the core measures it.
inline double ContrastRatio(const QColor& a, const QColor& b) {
    const auto colour = [](const QColor& c) {
        return Colour{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                      static_cast<std::uint8_t>(c.blue())};
    };
    return ContrastRatio(colour(a), colour(b));
}

// The contrast text needs to be read with ease.
inline constexpr double kReadableContrast = 4.5;

// The text colour for a background: `preferred` where it reads on it, or
// else whichever of `otherwise` reads best.
inline QColor ReadableOn(const QColor& background, const QColor& preferred,
                         std::initializer_list<QColor> otherwise) {
    QColor best = preferred;
    if (ContrastRatio(background, best) >= kReadableContrast) return best;
    for (const QColor& colour : otherwise)
        if (ContrastRatio(background, colour) > ContrastRatio(background, best)) best = colour;
    return best;
}

// A text part on the fixed button face (a label, the menu line): its text
// is as fixed as its face, so that it reads on every desktop.
inline void TextOnButtonFace(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QtCanvas::ToQt(kButtonFace));
    palette.setColor(QPalette::WindowText, QtCanvas::ToQt(kButtonText));
    palette.setColor(QPalette::ButtonText, QtCanvas::ToQt(kButtonText));
    widget->setPalette(palette);
}
