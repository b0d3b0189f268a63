/*
 * Scans the key table for the exact pair of key and Ctrl state.
 */
#include "Code/Board/BoardKeys.h"

std::optional<BoardCommand> CommandForKey(BoardKey key, bool ctrl) {
    for (const KeyBinding& binding : kBoardKeys)
        if (binding.key == key && binding.ctrl == ctrl) return binding.command;
    return std::nullopt;
}
