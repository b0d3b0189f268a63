#pragma once
// Names that a screen reader reads for a part whose text alone would not
// say what it is.
#include <QString>

class QWidget;

// The part's accessible name becomes "caption: shown" ("Finden: 12"), so a
// number is never read without what it counts. Nothing happens when the
// name is already that, so a display rewritten twice a second with the
// same text tells a screen reader nothing new.
void NameWithCaption(QWidget* widget, const QString& caption, const QString& shown);
