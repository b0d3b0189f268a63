#pragma once
// A stand-in for a screen reader on the offscreen platform: Qt tells it
// every accessibility event, and with it attached QAccessible::isActive()
// is true, as when a real client listens.
#include <QAccessible>

// Attaches the handler as the one listener (nullptr detaches it); returns
// whether Qt is active afterwards.
bool AttachScreenReader(QAccessible::UpdateHandler handler);
