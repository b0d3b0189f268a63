#pragma once
// What the window system under Qt does with the program's windows.

// Whether the program places its windows. Under X11 (and on Windows and
// macOS) it does; on Wayland the compositor places every window itself.
bool ProgramPlacesWindows();

// Whether the title bars of the windows follow the buttons a window asks
// for in its flags. Under X11 the window manager draws them as the flags
// say. On Wayland Qt draws them itself, and shows the close, minimise and
// maximise buttons on every window whatever its flags; a window that must
// have none draws a title bar of its own.
bool TitleBarsFollowWindowFlags();
