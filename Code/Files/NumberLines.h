#pragma once
// The text form shared by the game file and the field file: one signed
// decimal number per line. The writer writes each number in its shortest
// form followed by CR LF; the reader forgives blank lines, blanks, words
// after a number and a short file.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "Code/Files/FileError.h"  // kLargestNumberFile: a file larger is refused before it is read
// No number is longer than a few characters; a line far longer than that is
// refused as soon as it is seen.
inline constexpr std::size_t kLongestNumberLine = 1024;

class NumberLineWriter {
public:
    // Room for about this many lines is set aside at once.
    explicit NumberLineWriter(std::size_t expectedLines = 0);
    // Appends one line: the shortest decimal form, then CR LF.
    void Add(std::int32_t value);
    const std::string& Text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

struct NumberLine {
    std::int32_t value = 0;
    int line = 0;  // where the number stood, counted from 1
};

// Reads one number after another, each by these rules:
//  1. blanks, tabs, line ends and other control characters are skipped;
//  2. when the text ends before a number, the value is 0 (no failure);
//  3. the number runs up to the next blank or control character: an
//     optional "+" or "-", then decimal digits (leading zeros allowed),
//     within the 32-bit signed range; anything else is a FileError;
//  4. the rest of its line is skipped, up to and including the line end.
// A line ends with CR LF, LF or a lone CR. A UTF-8 byte-order mark at the
// very start is skipped. A line longer than kLongestNumberLine bytes and
// text longer than kLargestNumberFile bytes are refused.
class NumberLineReader {
public:
    // Reads bytes held in memory; fileName only goes into messages.
    NumberLineReader(std::string_view bytes, std::string fileName);
    // Reads an open file a block at a time; it stays owned by the caller.
    NumberLineReader(std::FILE* file, std::string fileName);

    NumberLineReader(const NumberLineReader&) = delete;
    NumberLineReader& operator=(const NumberLineReader&) = delete;

    NumberLine Next();

    // Throws the FileError for a refused value at the given line.
    [[noreturn]] void Refuse(int line, const std::string& cause) const;

private:
    int Peek() {
        if (pos_ == end_ && !Refill()) return -1;
        return static_cast<unsigned char>(*pos_);
    }
    // Steps over one byte of the current line.
    void Advance() {
        ++pos_;
        if (++lineBytes_ > kLongestNumberLine) RefuseLongLine();
    }
    [[noreturn]] void RefuseLongLine() const;
    void SkipByteOrderMark();
    bool Refill();
    // Consumes a line end at the current place, if there is one.
    bool SkipLineEnd();

    std::FILE* file_ = nullptr;
    std::string block_;
    const char* pos_ = nullptr;
    const char* end_ = nullptr;
    int line_ = 1;
    std::size_t lineBytes_ = 0;
    std::size_t fileBytes_ = 0;
    bool started_ = false;
    std::string fileName_;
};
