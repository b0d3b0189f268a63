/*
 * Rewrites text so that characters without a visible shape appear as their code. ShowInvisible
 * takes one character at a time from the front: Decode gives its length and code, IsInvisible
 * decides, and the character is copied or replaced.
 */
#include "Code/Files/VisibleText.h"

#include <cstdio>

namespace {

// No code below 0x80 is listed, so the blank, tabs and line ends pass unchanged.
bool IsInvisible(char32_t c) {
    return (c >= 0x80 && c <= 0xA0) || c == 0xAD || c == 0x34F || c == 0x61C || c == 0x115F ||
           c == 0x1160 || c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F) ||
           (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xFFF0 && c <= 0xFFFB) || (c >= 0x1BCA0 && c <= 0x1BCA3) ||
           (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// The length of the UTF-8 character at the start of text, and its code;
// 0 when the bytes there are no UTF-8 character.
std::size_t Decode(std::string_view text, char32_t& code) {
    // Needs at least one byte; the caller's loop ensures that.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    // Each following byte adds six bits: EF BB BF gives 0xF, then 0x3FB, then 0xFEFF.
    for (std::size_t k = 1; k < length; ++k) {
        const auto follow = static_cast<unsigned char>(text[k]);
        if ((follow & 0xC0) != 0x80) return 0;
        code = (code << 6) | (follow & 0x3F);
    }
    // Refuses overlong forms, such as E0 80 80 for code 0, along with surrogates and codes beyond
    // Unicode's last.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string ShowInvisible(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        char32_t code = 0;
        std::size_t length = Decode(text, code);
        if (length == 0) {
            // A bad byte is copied alone, so the loop advances and can pick up again at the next
            // character.
            length = 1;
            result += text[0];
        } else if (IsInvisible(code)) {
            // The longest form, such as "<U+E0FFF>", fits with its end mark.
            char shown[16];
            std::snprintf(shown, sizeof shown, "<U+%04X>", static_cast<unsigned>(code));
            result += shown;
        } else {
            result.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return result;
}
