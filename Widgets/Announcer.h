#pragma once
// The one way the game speaks news through a screen reader: what a key did
// to a square, the loss, the status asked for. The windows compose the
// words; this sends them.
//
// Qt 6.8 and newer send an announcement, which screen readers of that time
// (Orca 46 and newer) speak as it comes. Older Qt has no announcement; the
// screen readers of its time (Orca 43) speak a change of the focused
// object's description. So there the text is the focused object's
// description just while the change is told, and then empty again (told as
// well, silently): it never stays behind to be read as the object's own.
#include <QString>

class QAccessibleInterface;
class QWidget;

// Speaks `text` as news from `source`, the object that has the screen
// reader's focus (a cell of a grid, or a widget). Does nothing while no
// client listens.
void Announce(QAccessibleInterface* source, const QString& text);

// The description an interface of ours that is no widget (a grid's cell)
// gives while news from it is told; empty otherwise.
QString DescriptionWhileTold(const QAccessibleInterface* iface);
