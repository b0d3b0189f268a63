/*
 * Saves and loads the game at the one path GameFilePath gives, leaving the file work to
 * TransferGame.
 */
#include "Code/Files/SavedGame.h"

#include "Code/Files/FileAccess.h"
#include "Code/Files/FileError.h"
#include "Code/Files/GameFile.h"

void SaveGame(GameContext& game) {
    const std::string path = GameFilePath(game.funky);
    // An empty error code tests as false, so success goes straight on to the save.
    if (const std::error_code error = MakeSaveFolder(game.funky)) {
        // FailureCause has no phrase for these two codes and would show a system error number.
        const bool blocked = error == std::errc::not_a_directory || error == std::errc::file_exists;
        throw FileError(
            path, "Die Datei " + FileError::Quoted(path) +
                      " kann nicht geschrieben werden: Der Ordner " +
                      FileError::Quoted(game.funky.SaveFolder) + " kann nicht angelegt werden (" +
                      (blocked ? "an seiner Stelle steht eine Datei" : FailureCause(error)) + ").");
    }
    TransferGame(game, Transfer::Save, path);
}

void LoadGame(GameContext& game) { TransferGame(game, Transfer::Load, GameFilePath(game.funky)); }
