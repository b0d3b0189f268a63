#pragma once
// Building the windows' parts: every part carries its component name as
// its object name, and text labels take the size of their text.
#include <QFont>
#include <QLabel>
#include <QString>

// The widget, named after its component.
template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A label sized to its text in the parent's font, its top-left corner at
// (x, y).
QLabel* TextLabel(QWidget* parent, const char* name, const QString& text, int x, int y);

// The same in the given font.
QLabel* TextLabel(QWidget* parent, const char* name, const QString& text, int x, int y,
                  const QFont& font);
