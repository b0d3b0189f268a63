/*
 * Turns 32-bit numbers into lines of text and reads them back, from memory or from an open file.
 * Every read goes through Peek, which calls Refill when the current block is used up, so the
 * parsing code need not know where a block ends. Next leaves the reader at the start of the
 * following line, which is why one call yields at most one number per line. Line number and line
 * length are kept along the way for messages and for the length limit.
 */
#include "Code/Files/NumberLines.h"

#include <cerrno>
#include <charconv>
#include <limits>
#include <system_error>

#include "Code/Files/FileError.h"

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
// The longest piece of a refused number a message quotes.
constexpr std::size_t kShownBytes = 24;

// Blanks and control characters end a number and are skipped before one.
bool IsSeparator(int ch) { return ch <= 0x20 || ch == 0x7F; }

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // The lead byte tells how many bytes follow. C0 and C1 are left out, as they could only
        // start an overlong form of an ASCII character.
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t follow = 0;
        if (lead < 0x80)
            follow = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            follow = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
            follow = 2;
        else if (lead >= 0xF0 && lead <= 0xF4)
            follow = 3;
        else
            return false;
        // i + follow is the index of the character's last byte, so this catches a character that
        // the text's end cuts off.
        if (i + follow >= text.size()) return false;
        for (std::size_t k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += follow + 1;
    }
    return true;
}

// The refused number as a message shows it: cut to a readable length at a
// character boundary, and with "?" for bytes that are no UTF-8 text.
std::string Shown(std::string text, bool cut) {
    if (cut) {
        // Drop a character that the cut left incomplete.
        std::size_t lead = text.size();
        // Steps back over at most four continuation bytes to find the lead byte of the last
        // character.
        while (lead > 0 && text.size() - lead < 4 &&
               (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80)
            --lead;
        if (lead > 0) {
            const auto first = static_cast<unsigned char>(text[lead - 1]);
            const std::size_t length = first >= 0xF0   ? 4
                                       : first >= 0xE0 ? 3
                                       : first >= 0xC0 ? 2
                                                       : 1;
            // If 24 bytes end with two of the three bytes of "€", the lead byte is at index 22; 24
            // - 22 = 2 is less than 3, so the text shrinks to 22 bytes.
            if (text.size() - (lead - 1) < length) text.resize(lead - 1);
        }
    }
    // One invalid byte turns all non-ASCII bytes into "?"; valid text keeps its umlauts.
    if (!IsValidUtf8(text))
        for (char& ch : text)
            if (static_cast<unsigned char>(ch) >= 0x80) ch = '?';
    if (cut) text += "\u2026";
    return FileError::Quoted(text);
}

}  // namespace

// Six bytes fit a line such as "-127" with CR LF. This is only a reservation; longer numbers make
// the text grow.
NumberLineWriter::NumberLineWriter(std::size_t expectedLines) { text_.reserve(expectedLines * 6); }

void NumberLineWriter::Add(std::int32_t value) {
    char digits[16];
    // The longest value, -2147483648, takes 11 characters, so the 16 bytes suffice and the result
    // needs no error check.
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, result.ptr);
    text_.append("\r\n", 2);
}

// Keeps only pointers into bytes, so the caller must hold them for as long as it reads.
NumberLineReader::NumberLineReader(std::string_view bytes, std::string fileName)
    : pos_(bytes.data()), end_(bytes.data() + bytes.size()), fileName_(std::move(fileName)) {
    // Uses the member, because the parameter has been moved from by now.
    if (bytes.size() > kLargestNumberFile) throw FileTooLarge(fileName_);
}

NumberLineReader::NumberLineReader(std::FILE* file, std::string fileName)
    : file_(file), fileName_(std::move(fileName)) {
    block_.resize(kBlockSize);
    // Equal pointers mean an empty block, so the first Peek fetches data.
    pos_ = end_ = block_.data();
}

bool NumberLineReader::Refill() {
    if (file_ == nullptr) return false;
    // Cleared so that an older errno is not taken for the cause; if fread sets none, EIO stands
    // in.
    errno = 0;
    const std::size_t got = std::fread(block_.data(), 1, block_.size(), file_);
    if (got == 0) {
        if (std::ferror(file_)) {
            const std::error_code code(errno != 0 ? errno : EIO, std::generic_category());
            throw FileError(fileName_, "Die Datei " + FileError::Quoted(fileName_) +
                                           " kann nicht gelesen werden: " + FailureCause(code) +
                                           ".");
        }
        return false;
    }
    fileBytes_ += got;
    // Counted block by block, so reading stops at most one block past the limit, whatever size the
    // file has.
    if (fileBytes_ > kLargestNumberFile) throw FileTooLarge(fileName_);
    pos_ = block_.data();
    end_ = pos_ + got;
    return true;
}

void NumberLineReader::RefuseLongLine() const {
    Refuse(line_, "die Zeile ist länger als " + std::to_string(kLongestNumberLine) +
                      " Zeichen, und so lang ist keine Zahl");
}

void NumberLineReader::SkipByteOrderMark() {
    // The Peek that follows loads the first block, so the three bytes of the mark are compared
    // within it. They do not count towards the line length.
    started_ = true;
    // A Windows editor may put one in front of the first line.
    if (Peek() == 0xEF && end_ - pos_ >= 3 && static_cast<unsigned char>(pos_[1]) == 0xBB &&
        static_cast<unsigned char>(pos_[2]) == 0xBF)
        pos_ += 3;
}

bool NumberLineReader::SkipLineEnd() {
    const int ch = Peek();
    if (ch == '\n') {
        ++pos_;
        ++line_;
        lineBytes_ = 0;
        return true;
    }
    if (ch == '\r') {
        // Peek may load the next block here, so a CR LF split between two blocks still counts as
        // one line end.
        ++pos_;
        if (Peek() == '\n') ++pos_;
        ++line_;
        lineBytes_ = 0;
        return true;
    }
    return false;
}

void NumberLineReader::Refuse(int line, const std::string& cause) const {
    throw FileError::AtLine(fileName_, line, cause);
}

NumberLine NumberLineReader::Next() {
    if (!started_) SkipByteOrderMark();
    // 1 and 2: skip to the number; none before the end reads as 0.
    for (;;) {
        if (SkipLineEnd()) continue;
        const int ch = Peek();
        if (ch < 0) return NumberLine{0, line_};
        if (!IsSeparator(ch)) break;
        Advance();
    }
    // Remembered now, because step 4 moves line_ on to the next line.
    const int line = line_;

    // 3: the number, up to the next blank or control character.
    char text[kShownBytes];
    std::size_t shown = 0;
    bool cut = false;
    bool negative = false;
    bool malformed = false;
    int digits = 0;
    std::uint64_t magnitude = 0;  // stops growing once out of range
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 31;
    for (bool first = true;; first = false) {
        const int ch = Peek();
        if (ch < 0 || IsSeparator(ch)) break;
        Advance();
        if (shown < kShownBytes)
            text[shown++] = static_cast<char>(ch);
        else
            cut = true;
        // A sign counts only as the first byte: "1-2" is malformed, and "-" alone fails for lack
        // of digits.
        if (first && (ch == '+' || ch == '-')) {
            negative = ch == '-';
        } else if (ch >= '0' && ch <= '9') {
            ++digits;
            // Once above 2^31 the value stays put, so a long row of digits cannot overflow 64 bits
            // yet remains out of range.
            if (magnitude <= kLimit) magnitude = magnitude * 10 + static_cast<unsigned>(ch - '0');
        } else {
            malformed = true;
        }
    }
    if (malformed || digits == 0)
        Refuse(line, "ungültige Zahl " + Shown(std::string(text, shown), cut));
    // The negative side reaches one further: -2147483648 passes, 2147483648 is refused.
    if (magnitude > (negative ? kLimit : kLimit - 1))
        Refuse(line, "Zahl " + Shown(std::string(text, shown), cut) + " liegt nicht zwischen " +
                         std::to_string(std::numeric_limits<std::int32_t>::min()) + " und " +
                         std::to_string(std::numeric_limits<std::int32_t>::max()));
    // Negated in 64 bits, because 2147483648 does not fit 32 signed bits before the minus is
    // applied.
    const auto value = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                                          : static_cast<std::int64_t>(magnitude));

    // 4: the rest of the line goes unread.
    while (!SkipLineEnd()) {
        // The last line may end without a line end.
        if (Peek() < 0) break;
        Advance();
    }
    return NumberLine{value, line};
}
