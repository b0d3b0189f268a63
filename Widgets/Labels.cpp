/*
 * Makes named text labels, setting the font, where one is given, before adjustSize(), because the
 * label's size is measured in the font it has then.
 */
#include "Widgets/Labels.h"

QLabel* TextLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = Named(new QLabel(text, parent), name);
    label->adjustSize();
    label->move(x, y);
    return label;
}

QLabel* TextLabel(QWidget* parent, const char* name, const QString& text, int x, int y,
                  const QFont& font) {
    auto* label = Named(new QLabel(text, parent), name);
    label->setFont(font);
    label->adjustSize();
    label->move(x, y);
    return label;
}
