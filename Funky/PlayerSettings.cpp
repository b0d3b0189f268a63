/*
 * Changes the settings in memory first, then writes them to the store.
 */
#include "Funky/Funky.h"

void ChangeSettings(Funky& funky, const Settings& settings) {
    funky.settings = settings;
    SaveSettings(funky.platform.settings, settings);
}
