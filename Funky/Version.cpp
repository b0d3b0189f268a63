#include "Funky/Funky.h"

// The build passes the project's version (CMakeLists.txt at the top).
#ifndef TRABOLIN_VERSION
#error "TRABOLIN_VERSION is set by the build"
#endif

const char* GameVersion() { return TRABOLIN_VERSION; }
