#pragma once
// A failed save or load of a game or field file. Its message is German and
// names the file, the line where that applies, and the cause; the windows
// show it in the application's error box.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <system_error>

#include "Code/Files/VisibleText.h"

class FileError : public std::runtime_error {
public:
    // A failure of the whole file: opening, reading, writing, replacing.
    FileError(std::string path, const std::string& message)
        : std::runtime_error(message), path_(std::move(path)) {}

    // A failure at one line: "Fehler in „path“, Zeile 3: cause."
    static FileError AtLine(const std::string& path, int line, const std::string& cause) {
        FileError error(path, "Fehler in " + Quoted(path) + ", Zeile " + std::to_string(line) +
                                  ": " + cause + ".");
        error.line_ = line;
        return error;
    }

    // A text set in the German quotes the messages use: „text“, with
    // characters that cannot be seen written as their code („<U+FEFF>10“).
    static std::string Quoted(const std::string& text) {
        return "\u201E" + ShowInvisible(text) + "\u201C";
    }

    const std::string& Path() const { return path_; }
    // The line the failure is about, counted from 1; 0 for the whole file.
    int Line() const { return line_; }

private:
    std::string path_;
    int line_ = 0;
};

// The largest game or field file the game reads. The largest save the game
// writes (250 x 250 squares) has about 750 KB; a file far larger than that
// is refused before it is read.
inline constexpr std::size_t kLargestNumberFile = 4 * 1024 * 1024;

// The refusal of a file far larger than any the game writes.
FileError FileTooLarge(const std::string& path);

// The cause of a failed system call as the messages put it, such as
// "Zugriff verweigert".
std::string FailureCause(std::error_code code);
