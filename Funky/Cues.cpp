#include "Funky/Funky.h"

void PlayCueAfter(Funky& funky, const std::string& name) {
    try {
        funky.platform.sound.PlayAfter(funky.SoundFolder + name + ".wav");
    } catch (...) {
        funky.platform.messages.ShowMessage("Sound defekt !");
    }
}

void PlayCue(Funky& funky, const std::string& name, CueWait cueWait) {
    const auto code = static_cast<std::int32_t>(cueWait);
    const bool known = cueWait == CueWait::None || cueWait == CueWait::UntilEnd;
    if (!known) funky.platform.messages.ShowMessage("ID Nummer für Wav nicht bekannt !");
    try {
        // An unknown code still plays: an odd one plays on, an even one
        // waits for the end.
        const bool wait = cueWait == CueWait::UntilEnd || (!known && (code & 1) == 0);
        funky.platform.sound.Play(funky.SoundFolder + name + ".wav", wait);
    } catch (...) {
        funky.platform.messages.ShowMessage("Sound defekt !");
    }
}
