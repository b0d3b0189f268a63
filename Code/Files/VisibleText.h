#pragma once
// Text for messages in which every character can be seen.
#include <string>
#include <string_view>

// The text with each character a reader cannot see (spaces other than the
// blank, joiners, direction marks, the byte-order mark, variation
// selectors and the like) written as its code, such as "<U+FEFF>". Bytes
// that are no UTF-8 text are left as they are.
std::string ShowInvisible(std::string_view text);
