/*
 * Supplies the German wording for failures of game and field files. FailureCause yields a bare
 * phrase without a full stop, so that callers can set it inside a sentence of their own, while
 * FileTooLarge builds the whole exception for its caller to throw.
 */
#include "Code/Files/FileError.h"

FileError FileTooLarge(const std::string& path) {
    // Integer division gives whole megabytes: 4194304 bytes show as "4 MB".
    return FileError(path, "Die Datei " + FileError::Quoted(path) +
                               " kann nicht gelesen werden: sie ist größer als " +
                               std::to_string(kLargestNumberFile / (1024 * 1024)) +
                               " MB, und so groß ist kein Spielstand und kein Feld.");
}

std::string FailureCause(std::error_code code) {
    // Raw system codes differ between platforms; comparing the portable condition lets the same
    // std::errc values serve for each of them.
    const std::error_condition c = code.default_error_condition();
    if (c == std::errc::permission_denied || c == std::errc::operation_not_permitted)
        return "Zugriff verweigert";
    if (c == std::errc::no_space_on_device) return "Datenträger voll";
    if (c == std::errc::read_only_file_system) return "Datenträger schreibgeschützt";
    if (c == std::errc::is_a_directory) return "an dieser Stelle steht ein Ordner";
    if (c == std::errc::no_such_file_or_directory) return "Datei nicht gefunden";
    if (c == std::errc::filename_too_long) return "Name zu lang";
    if (c == std::errc::file_too_large) return "Datei zu groß";
    if (c == std::errc::too_many_files_open || c == std::errc::too_many_files_open_in_system)
        return "zu viele offene Dateien";
    if (c == std::errc::device_or_resource_busy || c == std::errc::text_file_busy)
        return "Datei in Gebrauch";
    if (c == std::errc::io_error) return "Ein-/Ausgabefehler";
    if (c == std::errc::too_many_symbolic_link_levels)
        return "die Verknüpfungen bilden eine Schleife";
    // A cause without a phrase above still shows its number and the system's own text.
    return "Systemfehler " + std::to_string(code.value()) + " (" + code.message() + ")";
}
