#pragma once
// The operation text of TransferGame and TransferEditorField: "save" or
// "load" in any letter case.
#include <stdexcept>
#include <string>

#include "Code/AsciiText.h"

enum class Transfer { Save, Load };

// Upper-cases a to z only and compares with "SAVE" and "LOAD". The game
// only ever passes those two; any other text is a fault in the caller and
// raises std::invalid_argument without touching a file.
inline Transfer ParseTransfer(const std::string& operation) {
    const std::string upper = AsciiUpper(operation);
    if (upper == "SAVE") return Transfer::Save;
    if (upper == "LOAD") return Transfer::Load;
    throw std::invalid_argument("Unbekannte Dateioperation \u201E" + operation +
                                "\u201C (erwartet: save oder load).");
}
