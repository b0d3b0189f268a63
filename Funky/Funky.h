#pragma once
// The program's frame: its folders, version, release switch and the small
// services every part shares (cues, waits, random numbers, centring, the
// player's settings).
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

#include "Code/Settings/Settings.h"
#include "Platform/Platform.h"

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // An integer from 0 to n - 1 with equal chances (n >= 1).
    std::int32_t Below(std::int64_t n);

private:
    std::mt19937_64 engine_;
};

struct Funky {
    // The player's settings are read from the platform's store here.
    explicit Funky(Platform& p) : platform(p), settings(LoadSettings(p.settings)) {}

    Platform& platform;
    std::string AppFolder;  // ends with the path separator
    // The folders, each ending with the separator (see ResolveFolders).
    std::string DataFolder;      // the description; in the portable folder also the save
    std::string SoundFolder;     // the cues
    std::string SaveFolder;      // where the game file is kept
    std::string HomeFolder;      // the player's home; empty when unknown
    bool SystemInstall = false;  // the installed layout, not the portable folder
    std::string Version;         // "1.00" once the game has started
    std::uint8_t ReleaseMode = 0;
    RandomSource random;
    Settings settings;  // the player's, as stored between runs
};

// Takes the player's new settings and stores them for the next run. The
// caller applies what changed (a new zoom, say) to its windows.
void ChangeSettings(Funky& funky, const Settings& settings);

// The player's home as the environment gives it, for a system install.
struct PlayerHome {
    std::string xdgDataHome;  // $XDG_DATA_HOME; empty when unset
    std::string home;         // $HOME
};

// Decides where the game finds and keeps its files, from the folder of the
// executable:
// - The portable folder, when daten/ or musik/ lies beside the executable:
//   DataFolder is AppFolder + "daten/", SoundFolder AppFolder + "musik/",
//   each AppFolder when that folder is missing; the game file is kept in
//   DataFolder.
// - Otherwise the installed layout: the read-only data lies in
//   AppFolder + "../share/games/trabolin/" (its daten/ and musik/, each that
//   folder itself when missing), and the game file is kept in the player's
//   own folder, $XDG_DATA_HOME/trabolin/ or ~/.local/share/trabolin/,
//   which the first save creates.
// HomeFolder is the player's home either way.
void ResolveFolders(Funky& funky, const std::string& executableFolder,
                    const PlayerHome& player = {});

// The player's data folder by the XDG rules: $XDG_DATA_HOME when it is an
// absolute path, else $HOME/.local/share; ends with the separator.
std::string PlayerDataFolder(const PlayerHome& player);

// The folder the field editor's open dialog starts in: SaveFolder once it
// exists (an installed game's is made by the first save), else the player's
// home (else SaveFolder all the same).
std::string OpenDialogFolder(const Funky& funky);

// The game file: SaveFolder + "Save.dat".
std::string GameFilePath(const Funky& funky);

// Creates the save folder of an installed game, with its parents, when it
// is missing; the portable folder is never created. Gives the failure, or
// no error.
std::error_code MakeSaveFolder(const Funky& funky);

// The game's version, from the build ("1.00").
const char* GameVersion();

// How long playing a cue holds the game up. The codes are the game's own;
// any other code is reported and the cue still plays.
enum class CueWait : std::int32_t { None = 0, UntilEnd = 1 };

// Plays SoundFolder + name + ".wav", returning at once or when the sound
// has ended.
void PlayCue(Funky& funky, const std::string& name, CueWait wait);
// Plays SoundFolder + name + ".wav" once the cue still playing has ended,
// returning at once.
void PlayCueAfter(Funky& funky, const std::string& name);

// Waits the given seconds; unless noMessages is set, events run meanwhile.
void WaitSeconds(Funky& funky, double seconds, bool noMessages);

// low + a random number from 0 to high - low.
std::int32_t RandomBetween(Funky& funky, std::int32_t low, std::int32_t high);

// Reseeds the random generator from the clock.
void ReseedRandom(Funky& funky);

// Centres the window on the reference (or the screen), then shifts it.
void CentreWindow(Funky& funky, const WindowGeometry* reference, WindowGeometry& window, int dx,
                  int dy);

// Joins the lines of a multi-line message.
inline constexpr const char* kLineBreak = "\r\n";
