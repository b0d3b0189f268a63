#include "Funky/Funky.h"

void PlayCue(Funky& funky, const std::string& name, int waitCode) {
    if (waitCode != 0 && waitCode != 1)
        funky.platform.messages.ShowMessage("ID Nummer für Wav nicht bekannt !");
    try {
        // Code 0 asks for asynchronous play, 1 for synchronous. An unknown
        // code is handed on as the play flags themselves, where only the
        // lowest bit asks for asynchronous play.
        const bool wait = waitCode == 1 || (waitCode != 0 && (waitCode & 1) == 0);
        funky.platform.sound.Play(funky.SoundFolder + name + ".wav", wait);
    } catch (...) {
        funky.platform.messages.ShowMessage("Sound defekt !");
    }
}
