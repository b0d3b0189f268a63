/*
 * Builds the name from caption and value, and leaves the widget untouched when nothing changed.
 */
#include "Widgets/AccessibleNames.h"

#include <QWidget>

void NameWithCaption(QWidget* widget, const QString& caption, const QString& shown) {
    const QString name = caption + QStringLiteral(": ") + shown;
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}
