// Replacing a save whole under every fault: the flushes, the temporary
// file, the right to write, owner and mode, links, killed saves, and files
// far too large to be a save.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BenutzerFrm/Field/FieldFile.h"
#include "Code/Files/FileAccess.h"
#include "Code/Files/FileError.h"
#include "Code/Files/GameFile.h"
#include "Code/Rules/FieldSize.h"
#include "Code/Rules/StartField.h"
#include "Platform/Posix/PosixSaveFiles.h"
#include "tests/support/FakeBoardHost.h"
#include "tests/support/TempFolder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifndef _WIN32

// The system's calls, each one recorded before it is made; a call named in
// failing fails with an input/output error instead.
class RecordingSaveFiles : public SaveFiles {
public:
    explicit RecordingSaveFiles(bool unnamedFiles = true) : real_(unnamedFiles) {}

    std::vector<std::string> calls;
    std::string failing;
    // Runs just before the named call.
    std::string watched;
    std::function<void()> before;

    std::error_code MayWriteFile(const std::string& path) override {
        if (auto e = Record("MayWriteFile")) return e;
        return real_.MayWriteFile(path);
    }
    std::error_code MayWriteFolder(const std::string& folder) override {
        if (auto e = Record("MayWriteFolder")) return e;
        return real_.MayWriteFolder(folder);
    }
    void RemoveLeftovers(const std::string& folder, const std::string& name) override {
        Record("RemoveLeftovers");
        real_.RemoveLeftovers(folder, name);
    }
    std::error_code CreateNew(const std::string& folder, const std::string& name,
                              std::unique_ptr<NewFile>& file) override {
        if (auto e = Record("CreateNew")) return e;
        std::unique_ptr<NewFile> real;
        const std::error_code e = real_.CreateNew(folder, name, real);
        if (!e) file = std::make_unique<Recorded>(*this, std::move(real));
        return e;
    }
    std::error_code SyncFolder(const std::string& folder) override {
        if (auto e = Record("SyncFolder " + folder)) return e;
        return real_.SyncFolder(folder);
    }

private:
    class Recorded : public NewFile {
    public:
        Recorded(RecordingSaveFiles& owner, std::unique_ptr<NewFile> real)
            : owner_(owner), real_(std::move(real)) {}
        std::error_code Write(std::string_view bytes) override {
            if (auto e = owner_.Record("Write")) return e;
            return real_->Write(bytes);
        }
        void KeepOwnerAndMode(const std::string& path) override {
            owner_.Record("KeepOwnerAndMode");
            real_->KeepOwnerAndMode(path);
        }
        std::error_code Sync() override {
            if (auto e = owner_.Record("Sync")) return e;
            return real_->Sync();
        }
        std::error_code PutInPlace(const std::string& path) override {
            if (auto e = owner_.Record("PutInPlace")) return e;
            return real_->PutInPlace(path);
        }

    private:
        RecordingSaveFiles& owner_;
        std::unique_ptr<NewFile> real_;
    };

    std::error_code Record(const std::string& call) {
        calls.push_back(call);
        const std::string name = call.substr(0, call.find(' '));
        if (name == watched && before) before();
        if (name == failing) return std::make_error_code(std::errc::io_error);
        return {};
    }

    PosixSaveFiles real_;
};

std::string CannotWrite(const std::string& path, const std::string& cause) {
    return "Die Datei " + FileError::Quoted(path) + " kann nicht geschrieben werden: " + cause +
           ".";
}

std::string SaveMessage(SaveFiles& files, const std::string& path, const std::string& bytes) {
    try {
        ReplaceFile(files, path, bytes);
    } catch (const FileError& e) {
        return e.what();
    }
    return "";
}

// ---- Flushing -------------------------------------------------------------

// The contents reach the disk before the new name does, and the folder is
// flushed after the rename, so a save that returned survives a power cut.
TEST(SaveFile, FlushesTheFileBeforeItsNameAndTheFolderAfter) {
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    RecordingSaveFiles files;
    ReplaceFile(files, path, "neu\r\n");
    const std::string folderName = fs::path(path).parent_path().string();
    EXPECT_EQ(files.calls,
              (std::vector<std::string>{"MayWriteFolder", "RemoveLeftovers", "CreateNew", "Write",
                                        "Sync", "PutInPlace", "SyncFolder " + folderName}));
    EXPECT_EQ(ReadBytes(path), "neu\r\n");

    // Over an old file: its right to write is checked and its owner and
    // mode are given to the new one before the flush.
    files.calls.clear();
    ReplaceFile(files, path, "neuer\r\n");
    EXPECT_EQ(files.calls,
              (std::vector<std::string>{"MayWriteFile", "MayWriteFolder", "RemoveLeftovers",
                                        "CreateNew", "Write", "KeepOwnerAndMode", "Sync",
                                        "PutInPlace", "SyncFolder " + folderName}));
    EXPECT_EQ(ReadBytes(path), "neuer\r\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Save.dat"});
}

struct FailingCall {
    const char* name;
    bool oldFileKept;  // a failure after the rename leaves the new file
};

void PrintTo(const FailingCall& c, std::ostream* out) { *out << c.name; }

class SaveFileFailure : public ::testing::TestWithParam<FailingCall> {};

// A failing write or flush reports the failure; before the rename the old
// file stays whole, and no temporary file is left either way.
TEST_P(SaveFileFailure, ReportedAndNoTemporaryFile) {
    for (const bool unnamed : {true, false}) {
        TempFolder folder;
        const std::string path = folder.File("Save.dat");
        WriteBytes(path, "alt\r\n");
        RecordingSaveFiles files(unnamed);
        files.failing = GetParam().name;
        EXPECT_EQ(SaveMessage(files, path, "neu\r\n"), CannotWrite(path, "Ein-/Ausgabefehler"))
            << unnamed;
        EXPECT_EQ(ReadBytes(path), GetParam().oldFileKept ? "alt\r\n" : "neu\r\n") << unnamed;
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"Save.dat"}) << unnamed;
    }
}

INSTANTIATE_TEST_SUITE_P(, SaveFileFailure,
                         ::testing::Values(FailingCall{"Write", true}, FailingCall{"Sync", true},
                                           FailingCall{"PutInPlace", true},
                                           FailingCall{"SyncFolder", false}),
                         [](const auto& c) { return std::string(c.param.name); });

// ---- The temporary file ---------------------------------------------------

// While the new contents are written and flushed, the file has no name
// where the system allows that: a save killed then leaves nothing.
TEST(SaveFile, WritesTheNewContentsIntoAFileWithoutAName) {
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    WriteBytes(path, "alt\r\n");
    RecordingSaveFiles files;
    std::vector<std::string> namesDuringTheFlush;
    files.watched = "Sync";
    files.before = [&] { namesDuringTheFlush = folder.Names(); };
    ReplaceFile(files, path, "neu\r\n");
    EXPECT_EQ(namesDuringTheFlush, std::vector<std::string>{"Save.dat"});
    EXPECT_EQ(ReadBytes(path), "neu\r\n");
}

bool IsTemporaryName(const std::string& name) {
    return name.size() == std::string("Save.dat.0123456789abcdef.tmp").size() &&
           name.rfind("Save.dat.", 0) == 0 && name.substr(name.size() - 4) == ".tmp";
}

// What an interrupted save left is removed by the next save; a file of the
// same pattern that a running save holds, and files of other names, stay.
TEST(SaveFile, RemovesWhatAnInterruptedSaveLeft) {
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    WriteBytes(path, "alt\r\n");
    WriteBytes(folder.File("Save.dat.00000000deadbeef.tmp"), "halb");
    WriteBytes(folder.File("Save.dat.0123456789abcdef.tmp"), "von einem laufenden Speichern");
    WriteBytes(folder.File("Feld.dat.00000000deadbeef.tmp"), "anderer Name");
    WriteBytes(folder.File("Save.dat.notes.tmp"), "kein Zeitstempel");
    const int held = open(folder.File("Save.dat.0123456789abcdef.tmp").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    RecordingSaveFiles files(false);
    ReplaceFile(files, path, "neu\r\n");
    close(held);
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"Feld.dat.00000000deadbeef.tmp", "Save.dat",
                                        "Save.dat.0123456789abcdef.tmp", "Save.dat.notes.tmp"}));
    EXPECT_EQ(ReadBytes(path), "neu\r\n");
}

struct KillCase {
    const char* name;
    bool unnamedFiles;
    int signal;
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

class KilledSave : public ::testing::TestWithParam<KillCase> {};

// A child saves a large game over and over and is killed at random moments.
// The save is always the whole old or the whole new text, and once the
// next save has run no temporary file is left.
TEST_P(KilledSave, LeavesOldOrNewFileWhole) {
    const KillCase& k = GetParam();
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    TestGame t;
    ChooseFieldSize(t.game, -160, -160, 30);
    StartField(t.game, FieldSquares::Generate);
    const std::string oldText = GameFileText(t.state);
    t.state.Grid(1, 1).Value = 4;
    const std::string newText = GameFileText(t.state);
    WriteBytes(path, oldText);

    std::mt19937 random(12345);
    int leftBehind = 0;
    for (int round = 0; round < 16; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PosixSaveFiles files(k.unnamedFiles);
            for (unsigned n = 0;; ++n) {
                try {
                    ReplaceFile(files, path, n % 2 == 0 ? newText : oldText);
                } catch (...) {
                    _exit(3);
                }
            }
        }
        usleep(std::uniform_int_distribution<useconds_t>(500, 12000)(random));
        kill(child, k.signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself: " << status;

        const std::string now = ReadBytes(path);
        ASSERT_TRUE(now == oldText || now == newText)
            << "round " << round << ": " << now.size() << " bytes";
        for (const std::string& name : folder.Names()) leftBehind += IsTemporaryName(name);

        // The next save, as the game makes it.
        PosixSaveFiles files(k.unnamedFiles);
        ReplaceFile(files, path, oldText);
        ASSERT_EQ(folder.Names(), std::vector<std::string>{"Save.dat"}) << "round " << round;
    }
    RecordProperty("temporary_files_found_after_kills", leftBehind);
}

INSTANTIATE_TEST_SUITE_P(, KilledSave,
                         ::testing::Values(KillCase{"UnnamedFileKilled", true, SIGKILL},
                                           KillCase{"UnnamedFileTerminated", true, SIGTERM},
                                           KillCase{"NamedFileKilled", false, SIGKILL}),
                         [](const auto& c) { return std::string(c.param.name); });

// ---- Links ----------------------------------------------------------------

TEST(SaveFile, FollowsALinkThatPointsNowhereYet) {
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    fs::create_directory(folder.File("echt"));
    fs::create_symlink("echt/Spiel.dat", path);
    RecordingSaveFiles files;
    ReplaceFile(files, path, "neu\r\n");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path)));
    EXPECT_EQ(ReadBytes(folder.File("echt/Spiel.dat")), "neu\r\n");
    // The folder flushed is the one the file lies in.
    EXPECT_EQ(files.calls.back(), "SyncFolder " + folder.File("echt"));
    // And the next save goes the same way.
    ReplaceFile(files, path, "neuer\r\n");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path)));
    EXPECT_EQ(ReadBytes(folder.File("echt/Spiel.dat")), "neuer\r\n");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Save.dat", "echt"}));

    // A link into a missing folder: the message names where it points.
    const std::string intoNowhere = folder.File("Weg.dat");
    fs::create_symlink("fehlt/Spiel.dat", intoNowhere);
    EXPECT_EQ(SaveMessage(files, intoNowhere, "neu\r\n"),
              "Der Ordner von " + FileError::Quoted(folder.File("fehlt/Spiel.dat")) +
                  " existiert nicht.");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(intoNowhere)));
}

TEST(SaveFile, FollowsAChainOfLinksToAnExistingFile) {
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    WriteBytes(folder.File("Spiel.dat"), "alt\r\n");
    fs::create_symlink(folder.File("Spiel.dat"), folder.File("Zwischen.dat"));
    fs::create_symlink("Zwischen.dat", path);
    RecordingSaveFiles files;
    ReplaceFile(files, path, "neu\r\n");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.File("Zwischen.dat"))));
    EXPECT_EQ(ReadBytes(folder.File("Spiel.dat")), "neu\r\n");
}

TEST(SaveFile, RefusesALinkLoopOnSavingAndLoading) {
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    fs::create_symlink("Andere.dat", path);
    fs::create_symlink("Save.dat", folder.File("Andere.dat"));
    TestGame t;
    t.SetField({"*."});
    const GameFileContents before = t.state;
    try {
        TransferGame(t.game, Transfer::Save, path);
        FAIL() << "saved through a link loop";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  CannotWrite(path, "die Verknüpfungen bilden eine Schleife"));
    }
    try {
        TransferGame(t.game, Transfer::Load, path);
        FAIL() << "loaded through a link loop";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Die Datei " + FileError::Quoted(path) +
                                             " kann nicht gelesen werden: die Verknüpfungen "
                                             "bilden eine Schleife.");
    }
    EXPECT_EQ(static_cast<const GameFileContents&>(t.state), before);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.File("Andere.dat"))));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Andere.dat", "Save.dat"}));
}

// ---- Whose file it is -----------------------------------------------------

// What AsAnotherPlayer returns when the other player cannot even reach the
// folder (a temporary folder closed to everyone else).
constexpr const char* kFolderOutOfReach = "folder out of reach";

// Runs save as another player (nobody) in a child process and returns the
// message it failed with, or "" when it succeeded.
std::string AsAnotherPlayer(const std::string& folder, const std::function<void()>& save) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::string message;
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            message = "setuid failed";
        } else if (access(folder.c_str(), X_OK) != 0) {
            message = kFolderOutOfReach;
        } else {
            try {
                save();
            } catch (const FileError& e) {
                message = e.what();
            }
        }
        (void)!write(pipeEnds[1], message.data(), message.size());
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string message;
    char buffer[512];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return message;
}

struct stat StatOf(const std::string& path) {
    struct stat st = {};
    stat(path.c_str(), &st);
    return st;
}

// A player who may not write the save but may write its folder must not
// replace it (the rename would let him); the check asks the system, not
// just the owner's bit.
TEST(SaveFile, RefusesAnotherPlayersFileInAFolderHeMayWrite) {
    PosixSaveFiles disk;
    if (geteuid() != 0) GTEST_SKIP() << "needs a second player: run as root";
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    fs::permissions(folder.File(""), fs::perms::all);
    WriteBytes(path, "alt\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    const std::string message =
        AsAnotherPlayer(folder.File(""), [&] { ReplaceFile(disk, path, "neu\r\n"); });
    if (message == kFolderOutOfReach) GTEST_SKIP() << "the temporary folder is closed to others";
    EXPECT_EQ(message, CannotWrite(path, "Zugriff verweigert"));
    EXPECT_EQ(ReadBytes(path), "alt\r\n");
    EXPECT_EQ(StatOf(path).st_uid, 0u);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Save.dat"});
}

// A player who may write the save but not its folder cannot replace it
// safely; he is told that the folder is the cause.
TEST(SaveFile, NamesTheReadOnlyFolderAsTheCause) {
    PosixSaveFiles disk;
    if (geteuid() != 0) GTEST_SKIP() << "needs a second player: run as root";
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    WriteBytes(path, "alt\r\n");
    ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    const std::string folderName = fs::path(path).parent_path().string();
    const std::string message =
        AsAnotherPlayer(folder.File(""), [&] { ReplaceFile(disk, path, "neu\r\n"); });
    if (message == kFolderOutOfReach) GTEST_SKIP() << "the temporary folder is closed to others";
    EXPECT_EQ(message, CannotWrite(path, "der Ordner " + FileError::Quoted(folderName) +
                                             " ist schreibgeschützt, und nur in ihm lässt sich "
                                             "die Datei sicher ersetzen"));
    EXPECT_EQ(ReadBytes(path), "alt\r\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Save.dat"});
}

// A replaced file keeps its owner, group and mode where the system allows.
TEST(SaveFile, KeepsOwnerGroupAndMode) {
    PosixSaveFiles disk;
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    WriteBytes(path, "alt\r\n");
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const struct stat before = StatOf(path);
    ReplaceFile(disk, path, "neu\r\n");
    const struct stat after = StatOf(path);
    EXPECT_EQ(ReadBytes(path), "neu\r\n");
    EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written in place
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    if (root) {
        EXPECT_EQ(after.st_uid, 65534u);
    }
}

// ---- Files far too large --------------------------------------------------

// A file far larger than any save is refused before a byte of it is read;
// one of 2 GB (sparse, so it takes no room) would otherwise hold up the
// window for seconds.
TEST(LoadFile, RefusesAFileFarLargerThanAnySaveAtOnce) {
    TempFolder folder;
    const std::string huge = folder.File("Riesig.dat");
    WriteBytes(huge, "");
    fs::resize_file(huge, std::uintmax_t{2} << 30);
    const std::string blankLines = folder.File("Leerzeilen.dat");
    WriteBytes(blankLines, std::string(kLargestNumberFile + 2, '\n'));
    const std::string expected =
        " kann nicht gelesen werden: sie ist größer als 4 MB, und so "
        "groß ist kein Spielstand und kein Feld.";
    TestGame t;
    t.SetField({"*."});
    const GameFileContents before = t.state;
    for (const std::string& path : {huge, blankLines}) {
        try {
            TransferGame(t.game, Transfer::Load, path);
            FAIL() << "loaded " << path;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Die Datei " + FileError::Quoted(path) + expected);
        }
        EditorField field;
        try {
            TransferEditorField(t.platform.saveFiles, field, PlayMode::Single, Transfer::Load,
                                path);
            FAIL() << "loaded " << path << " as a field";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Die Datei " + FileError::Quoted(path) + expected);
        }
    }
    EXPECT_EQ(static_cast<const GameFileContents&>(t.state), before);
    // Text held in memory is held to the same bound.
    EXPECT_THROW(ReadGameFile(std::string(kLargestNumberFile + 1, '\n'), "Save.dat"), FileError);
}

// A file that grows while it is read (or whose size the system does not
// tell) is stopped by the reader itself.
TEST(LoadFile, TheReaderStopsAtTheBoundItself) {
    const std::string text = std::string(kLargestNumberFile + 5, '\n');
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), file), text.size());
    std::rewind(file);
    NumberLineReader in(file, "wachsend.dat");
    try {
        ReadGameFile(in);
        FAIL() << "read past the bound";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Datei „wachsend.dat“ kann nicht gelesen werden: sie ist größer als 4 MB, "
                  "und so groß ist kein Spielstand und kein Feld.");
    }
    std::fclose(file);
}

#endif  // _WIN32

// Characters that cannot be seen are shown by their code in file names too.
TEST(LoadFile, ShowsInvisibleCharactersOfAFileNameByTheirCode) {
    TempFolder folder;
    const std::string path = folder.File("Spiel\u00A0Stand\u200B.dat");
    TestGame t;
    try {
        TransferGame(t.game, Transfer::Load, path);
        FAIL() << "loaded a missing file";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Die Datei \u201E" + folder.File("Spiel") +
                                             "<U+00A0>Stand<U+200B>.dat\u201C wurde nicht "
                                             "gefunden.");
    }
}

}  // namespace
