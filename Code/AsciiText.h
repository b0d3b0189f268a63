#pragma once
#include <string>

// The text with a to z made capitals; every other byte stays as it is, as
// the game's command words have always been compared.
inline std::string AsciiUpper(std::string text) {
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}
