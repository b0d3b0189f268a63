#pragma once
// The fonts and colours the windows are laid out with.
#include <QFont>
#include <QPalette>
#include <QWidget>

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

inline void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}
