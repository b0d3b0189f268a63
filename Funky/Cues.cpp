#include "Funky/Funky.h"

void PlayCue(Funky& funky, const std::string& name, int waitCode) {
    if (waitCode != 0 && waitCode != 1)
        funky.platform.messages.ShowMessage("ID Nummer für Wav nicht bekannt !");
    try {
        // Code 0 plays on while the game goes on, 1 waits for the end. An
        // unknown code still plays: an odd one plays on, an even one waits.
        const bool wait = waitCode == 1 || (waitCode != 0 && (waitCode & 1) == 0);
        funky.platform.sound.Play(funky.SoundFolder + name + ".wav", wait);
    } catch (...) {
        funky.platform.messages.ShowMessage("Sound defekt !");
    }
}
