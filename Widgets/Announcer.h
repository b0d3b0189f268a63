#pragma once
// The one way the game speaks news through a screen reader: what a key did
// to a square, the loss, the status asked for, the field the editor made.
// The windows compose the words; this sends them.
//
// Qt 6.8 and newer send an announcement, which screen readers of that time
// (Orca 46 and newer) speak as it comes. Older Qt has none, and tells a
// change of an object's description without its text; the screen readers
// of its time (Orca 43) speak a notification as it shows. So there each
// window keeps one notification, a child of one pixel that paints nothing,
// named after the news and shown anew for each; a dialog's news is shown
// by its main window's, so that the dialog's caption is not read with it.
#include <QString>

class QAccessibleInterface;

// Speaks `text` as news from `source`, the object it is about (a cell of a
// grid, or a widget). Does nothing while no client listens.
void Announce(QAccessibleInterface* source, const QString& text);
