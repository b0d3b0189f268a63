/*
 * Both answers rest on Qt's platform name; the prefix test also matches variants such as
 * "wayland-egl".
 */
#include "Platform/Qt/WindowSystem.h"

#include <QGuiApplication>

namespace {

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

bool ProgramPlacesWindows() { return !OnWayland(); }

bool TitleBarsFollowWindowFlags() { return !OnWayland(); }
