// Result files in temporary directories: saving, loading, the catalogue and
// deleting.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "files/result_files.h"
#include "output/offer.h"
#include "platform/signals.h"
#include "support/files.h"
#include "support/test_session.h"

namespace {

namespace fs = std::filesystem;

// Ctrl-Q, the key that leaves the editor. It is a std::string so that the key scripts below can be
// joined with +.
const std::string QUIT = "\x11";

using test::file_bytes;
using test::write_bytes;

// Gives a set because directory order is unspecified. Hidden files and subdirectories are
// included, so a temporary file left by a save makes the comparisons below fail.
std::set<std::string> names_in(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Builds the form a result has on disk: the text, then zeros up to 4096 bytes. A longer text would
// be cut by the resize.
std::string text_file(const std::string& text) {
    std::string bytes = text;
    bytes.resize(4096, '\0');
    return bytes;
}

class ResultFiles : public ::testing::Test {
protected:
    ResultFiles() : t(dir.path()) {}
    std::string buffer_bytes() { return std::string(reinterpret_cast<const char*>(t.s().buffer.data()), 4096); }
    // The directory must stay declared before the session: members are built in this order, and
    // the session's constructor takes dir.path().
    test::TempDir dir;
    test::TestSession t;
};

struct NameCase {
    text::ResultKind kind;
    const char* typed;
    const char* file;
};

constexpr text::ResultKind CHARACTER = text::ResultKind::character;
constexpr text::ResultKind TREASURE = text::ResultKind::treasure;

TEST(MakeFileName, AppendsTheKindsExtensionUnlessItIsThere) {
    // Only the kind's own extension counts as already there, so HERO1.TRS saved as a character
    // becomes HERO1.TRS.CHR. It also needs a name in front of it: A.CHR stays, but a bare .CHR
    // becomes .CHR.CHR.
    const NameCase cases[] = {
        {CHARACTER, "HERO1", "HERO1.CHR"}, {CHARACTER, "HERO1.CHR", "HERO1.CHR"}, {CHARACTER, "HERO1.TRS", "HERO1.TRS.CHR"},
        {TREASURE, "HOARD", "HOARD.TRS"},  {TREASURE, "HOARD.TRS", "HOARD.TRS"},  {TREASURE, "HOARD.CHR", "HOARD.CHR.TRS"},
        {CHARACTER, ".CHR", ".CHR.CHR"},   {CHARACTER, "A.CHR", "A.CHR"},
    };
    test::TestSession t;
    for (const NameCase& c : cases) {
        // make_file_name takes kind and name from the session, file_name_of takes them as
        // arguments; both must give the same answer.
        t.s().result_kind = c.kind;
        t.con().name_text = c.typed;
        EXPECT_EQ(files::make_file_name(t.s()), c.file) << c.typed;
        EXPECT_EQ(files::file_name_of(c.typed, c.kind), c.file) << c.typed;
    }
}

TEST_F(ResultFiles, SaveWritesTheWholeTextAreaUnderTheUpperCaseName) {
    t.s().buffer.set_text("NAME: ARN\nCLASS: FIGHTER\n");
    t.con().name_text = "ARN";
    EXPECT_EQ(files::save_result(t.s()), 0);
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"ARN.CHR"});
    // The text is 25 bytes long, so 4071 zeros must follow it in the file.
    EXPECT_EQ(file_bytes(dir.file("ARN.CHR")), text_file("NAME: ARN\nCLASS: FIGHTER\n"));
}

TEST_F(ResultFiles, SaveLoadAndSaveAgainIsByteForByteTheSame) {
    // Bytes above 0x7F and a run of 300 characters without a line end would reveal a change made
    // by saving, loading or the editor.
    std::string text = "GEMS\n\xC9\xCD\xBB\n";
    text += std::string(300, 'X');
    t.s().result_kind = text::ResultKind::treasure;
    t.s().buffer.set_text(text);
    t.con().name_text = "FIRST";
    ASSERT_EQ(files::save_result(t.s()), 0);

    // With the buffer overwritten, the text in SECOND.TRS can only have come from reading
    // FIRST.TRS back.
    t.s().buffer.set_text("SOMETHING ELSE");
    // The name is typed in lower case, Ctrl-Q leaves the editor and Y keeps the result. Five
    // backspaces, one for each letter of FIRST, clear the name before SECOND is typed; N answers
    // the question after the save.
    t.term.type("first\r" + QUIT + "Y" + std::string(5, '\b') + "SECOND\r" + "N");
    output::edit_saved_result(t.s());
    // A dialogue that asked fewer questions than the script answers would leave keys behind.
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(file_bytes(dir.file("FIRST.TRS")), text_file(text));
    EXPECT_EQ(file_bytes(dir.file("SECOND.TRS")), file_bytes(dir.file("FIRST.TRS")));
}

TEST_F(ResultFiles, SavingOverAFileReplacesItAndLeavesNoTemporaryFile) {
    // The old file is full of non-zero bytes, so a part of it that survived would show where zeros
    // belong after NEW.
    write_bytes(dir.file("ARN.CHR"), std::string(4096, 'O'));
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so the check at
    // the end shows that the replacement took over the old file's mode.
    fs::permissions(dir.file("ARN.CHR"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    t.s().buffer.set_text("NEW");
    t.con().name_text = "ARN";
    EXPECT_EQ(files::save_result(t.s()), 0);
    EXPECT_EQ(file_bytes(dir.file("ARN.CHR")), text_file("NEW"));
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"ARN.CHR"});
    EXPECT_EQ(fs::status(dir.file("ARN.CHR")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Names find existing files whatever their letter case; new ones get the
// name as typed, in upper case.
TEST_F(ResultFiles, ExistingFileOfAnyCaseIsTheOneSavedLoadedAndDeleted) {
    write_bytes(dir.file("Hero1.chr"), text_file("OLD HERO"));
    t.s().buffer.set_text("NEW HERO");
    // The name becomes HERO1.CHR, which differs from the file on disk only in case. The save has
    // to find Hero1.chr and keep that spelling, or the directory would end up with two files.
    t.con().name_text = "HERO1";
    ASSERT_EQ(files::save_result(t.s()), 0);
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"Hero1.chr"});
    EXPECT_EQ(file_bytes(dir.file("Hero1.chr")), text_file("NEW HERO"));

    // The buffer is emptied so that NEW HERO can only come from the file. The two N answers then
    // leave the editor's result unsaved.
    t.s().buffer.set_text("");
    t.term.type("hero1.CHR\r" + QUIT + "NN");
    output::edit_saved_result(t.s());
    EXPECT_EQ(t.s().buffer.text(), "NEW HERO");

    t.term.type("C\r");
    // After the catalogue the prompt asks again, so choose_file_name would not return here. The
    // helper ends the call once the keys run out and leaves the screen as it was for the checks.
    test::run_until_script_ends([&] { files::choose_file_name(t.s(), files::OPERATION_EDIT); });
    EXPECT_EQ(t.at(1, 1, 9), "HERO1.CHR");

    // The second Return answers the message that follows the deletion, so delete_result comes back
    // by itself and needs no helper.
    t.term.type("HERO1\r\r");
    files::delete_result(t.s());
    EXPECT_TRUE(names_in(dir.path()).empty());
}

struct LoadCase {
    const char* name;
    std::string bytes;
    bool accepted;
    std::string text;  // the text loaded
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LoadCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

// Joins the fixture's directory and session with the parameter, so that TEST_P bodies can use dir
// and t as the plain tests do.
class Loading : public ResultFiles, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Loading, OnlyFilesOfExactly4096BytesAreLoaded) {
    const LoadCase& c = GetParam();
    write_bytes(dir.file("HERO1.CHR"), c.bytes);
    // A marker: a refused file must leave it standing, and an accepted one must replace it.
    t.s().buffer.set_text("BEFORE");
    if (c.accepted) {
        t.term.type("HERO1\r" + QUIT + "NN");
        output::edit_saved_result(t.s());
        EXPECT_EQ(t.term.keys_left(), 0u);
        EXPECT_EQ(t.s().buffer.text(), c.text);
        // The buffer keeps its form: zeros from the end of the text on,
        // the probe byte included.
        for (std::size_t i = c.text.size(); i < text::ResultBuffer::BLOCK_SIZE; ++i) {
            // For GarbageAfterTheText this checks every byte from index 3 on: text() alone would
            // give ARN even with the G bytes still behind it. ASSERT stops at the first wrong byte
            // instead of reporting thousands.
            ASSERT_EQ(t.s().buffer[i], 0) << "at " << i;
        }
    } else {
        t.term.type("HERO1\r");
        // No key is scripted for the message's <CR>, so the call is ended while the message is
        // still on the screen.
        test::run_until_script_ends([&] { output::edit_saved_result(t.s()); });
        EXPECT_EQ(t.line(22), "HERO1 DOES NOT APPEAR TO BE A CHARACTER FILE.");
        EXPECT_EQ(t.at(76, 25, 4), "<CR>");
        EXPECT_EQ(t.s().buffer.text(), "BEFORE") << "a refused file leaves the buffer alone";
    }
}

// The sizes 4095, 4097 and 0 show that nothing but an exact match is taken. In NoZeroByte 4096 Z
// bytes load as 4095, because the last byte has to be the zero that ends the text. The names
// become parts of test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Loading,
    ::testing::Values(LoadCase{"Text", text_file("ARN\nFIGHTER\n"), true, "ARN\nFIGHTER\n"},
                      LoadCase{"Empty4096", std::string(4096, '\0'), true, ""},
                      LoadCase{"GarbageAfterTheText", "ARN" + std::string(1, '\0') + std::string(4092, 'G'), true,
                               "ARN"},
                      LoadCase{"NoZeroByte", std::string(4096, 'Z'), true, std::string(4095, 'Z')},
                      LoadCase{"Short4095", std::string(4095, '\0'), false, ""},
                      LoadCase{"Long4097", std::string(4097, '\0'), false, ""},
                      LoadCase{"EmptyFile", "", false, ""}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ResultFiles, EditingAMissingFileIsADosError) {
    t.s().result_kind = text::ResultKind::treasure;
    t.term.type("NOWHERE\r");
    test::run_until_script_ends([&] { output::edit_saved_result(t.s()); });
    EXPECT_EQ(t.line(22), "DOS ERROR! CANNOT EDIT TREASURE.");
    // With one more Return the message is answered, and the call must then come back by itself
    // without opening the editor, which would wait for further keys.
    t.term.type("NOWHERE\r\r");
    output::edit_saved_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
}

TEST_F(ResultFiles, EditingADirectoryIsADosError) {
    // A plain read-only open succeeds on a directory under POSIX, so opening the file is not
    // enough to tell that it cannot be edited.
    fs::create_directory(dir.file("CAVE.TRS"));
    t.s().result_kind = text::ResultKind::treasure;
    t.term.type("CAVE\r");
    test::run_until_script_ends([&] { output::edit_saved_result(t.s()); });
    EXPECT_EQ(t.line(22), "DOS ERROR! CANNOT EDIT TREASURE.");
}

TEST_F(ResultFiles, EscapeAtTheNamePromptDoesNothing) {
    write_bytes(dir.file("HERO1.CHR"), text_file("ARN"));
    // Escape is tried in the middle of a name and, below, after a complete one that exists.
    // Neither call may act on what was typed, and neither shows a message that waits for a key.
    t.term.type("HER\x1b");
    output::edit_saved_result(t.s());
    t.term.type("HERO1\x1b");
    files::delete_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"HERO1.CHR"});
}

TEST_F(ResultFiles, DeleteReportsWhatItDid) {
    write_bytes(dir.file("HERO1.CHR"), text_file("ARN"));
    t.term.type("HERO1\r");
    test::run_until_script_ends([&] { files::delete_result(t.s()); });
    EXPECT_EQ(t.line(22), "CHARACTER DELETED!");
    EXPECT_TRUE(names_in(dir.path()).empty());

    // The same name again, now that the file is gone, must give the other message.
    t.term.type("HERO1\r");
    test::run_until_script_ends([&] { files::delete_result(t.s()); });
    EXPECT_EQ(t.line(22), "CHARACTER DOESN'T EXIST!");

    t.s().result_kind = text::ResultKind::treasure;
    // An empty directory is the telling case, since std::remove would delete it as readily as a
    // file.
    fs::create_directory(dir.file("CAVE.TRS"));
    t.term.type("CAVE\r");
    test::run_until_script_ends([&] { files::delete_result(t.s()); });
    EXPECT_EQ(t.line(22), "TREASURE DOESN'T EXIST!");
    EXPECT_TRUE(fs::is_directory(dir.file("CAVE.TRS")));
}

TEST_F(ResultFiles, NamePromptNamesKindAndOperation) {
    t.s().result_kind = text::ResultKind::treasure;
    // No keys at all: the prompt is drawn, and the first wait for a key ends the call.
    t.term.type("");
    test::run_until_script_ends([&] { files::choose_file_name(t.s(), files::OPERATION_EDIT); });
    EXPECT_EQ(t.line(22), "ENTER NAME OF TREASURE TO EDIT, OR (C)ATALOG");
    t.s().result_kind = text::ResultKind::character;
    test::run_until_script_ends([&] { files::choose_file_name(t.s(), files::OPERATION_DELETE); });
    EXPECT_EQ(t.line(22), "ENTER NAME OF CHARACTER TO DELETE, OR (C)ATALOG");
}

TEST_F(ResultFiles, EmptyNameAndCatalogueAskAgainAndCDotChrIsAName) {
    // Three entries: an empty one, a lone c for the catalogue, and a name. The first two bring the
    // prompt back; with its extension written out, C is taken as a name and not as the catalogue
    // command.
    t.term.type("\r" "c\r" "C.CHR\r");
    EXPECT_EQ(files::choose_file_name(t.s(), files::OPERATION_EDIT), 0);
    EXPECT_EQ(t.con().name_text, "C.CHR");
    EXPECT_EQ(t.term.keys_left(), 0u);
}

// --- The catalogue -----------------------------------------------------------

class Catalogue : public ResultFiles {
protected:
    void make(const std::string& name) { write_bytes(dir.file(name), text_file("X")); }
    // Every name shown on lines 1-20, in slot order.
    std::vector<std::string> shown() {
        std::vector<std::string> names;
        for (int slot = 0; slot < 80; ++slot) {
            std::string cell = t.at((slot % 4) * 20 + 1, slot / 4 + 1, 20);
            while (!cell.empty() && cell.back() == ' ') cell.pop_back();
            if (!cell.empty()) names.push_back(cell);
        }
        return names;
    }
};

TEST_F(Catalogue, EmptyDirectoryGivesAnEmptyScreenAndThePromptAgain) {
    t.term.type("C\r");
    test::run_until_script_ends([&] { files::choose_file_name(t.s(), files::OPERATION_EDIT); });
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(t.line(22), "ENTER NAME OF CHARACTER TO EDIT, OR (C)ATALOG");
}

TEST_F(Catalogue, ListsOnlyOrdinaryFilesOfTheKindInFourColumns) {
    // The lower-case e5.chr must be listed too, and shown in upper case. The entries made after
    // these each break one condition: another kind, a leading dot, no extension, a directory.
    for (const char* n : {"A1.CHR", "B2.CHR", "C3.CHR", "D4.CHR", "e5.chr"}) make(n);
    make("OTHER.TRS");
    make(".HIDDEN.CHR");
    make("NOEXT");
    fs::create_directory(dir.file("FOLDER.CHR"));
    t.term.type("C\r");
    test::run_until_script_ends([&] { files::choose_file_name(t.s(), files::OPERATION_EDIT); });
    std::vector<std::string> names = shown();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              (std::set<std::string>{"A1.CHR", "B2.CHR", "C3.CHR", "D4.CHR", "E5.CHR"}));
    // The set above would hide a name listed twice; the count does not.
    EXPECT_EQ(names.size(), 5u);
    EXPECT_NE(t.at(1, 2, 1), " ") << "the fifth name opens the second line";
}

TEST_F(Catalogue, EightyOneFilesFillOnePageAndContinueOnTheNext) {
    std::set<std::string> all;
    // Numbers from 100 to 180 keep every name at eight characters, which the comparison of t.at(1,
    // 1, 8) with the whole name relies on.
    for (int i = 0; i < 81; ++i) {
        std::string n = std::string("T").append(std::to_string(100 + i)).append(".TRS");
        make(n);
        all.insert(n);
    }
    t.s().result_kind = text::ResultKind::treasure;
    t.term.type("C\r");
    test::run_until_script_ends([&] { files::choose_file_name(t.s(), files::OPERATION_EDIT); });
    std::vector<std::string> first = shown();
    EXPECT_EQ(first.size(), 80u);
    EXPECT_EQ(t.at(76, 25, 4), "<CR>");

    // Again, this time on past the continue prompt.
    t.term.type("C\r\r");
    test::run_until_script_ends([&] { files::choose_file_name(t.s(), files::OPERATION_EDIT); });
    std::vector<std::string> second = shown();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(t.at(1, 1, 8), second[0]);
    // The 80 names of the first run and the one of the second must together be all 81, so the page
    // break neither drops nor repeats a name. This counts on both runs listing the directory in
    // the same order.
    std::set<std::string> seen(first.begin(), first.end());
    seen.insert(second[0]);
    EXPECT_EQ(seen, all);
    EXPECT_EQ(t.line(22), "ENTER NAME OF TREASURE TO EDIT, OR (C)ATALOG");
}

TEST_F(Catalogue, EscapeAtTheContinuePromptStopsTheListing) {
    for (int i = 0; i < 81; ++i) make(std::string("H").append(std::to_string(100 + i)).append(".CHR"));
    // Escape at <CR> leads back to the name prompt with the first page still showing, hence 80
    // names and not one.
    t.term.type("C\r\x1b");
    test::run_until_script_ends([&] { files::choose_file_name(t.s(), files::OPERATION_EDIT); });
    EXPECT_EQ(shown().size(), 80u);
    EXPECT_EQ(t.line(22), "ENTER NAME OF CHARACTER TO EDIT, OR (C)ATALOG");
}

// --- Saving that fails ---------------------------------------------------------

TEST_F(ResultFiles, SaveWhereNoDirectoryIsReportsAndWritesNothing) {
    write_bytes(dir.file("plain"), "not a directory");
    // An ordinary file stands where the directory should be, so nothing can be created beneath it.
    // Unlike missing permissions, this stops the superuser as well.
    t.s().current_directory = dir.file("plain");
    t.con().name_text = "ARN";
    // Answers the error message; save_result returns -1 only after that.
    t.term.type("\r");
    EXPECT_EQ(files::save_result(t.s()), -1);
    EXPECT_EQ(t.line(22), "DOS ERROR! CHARACTER NOT SAVED.");
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"plain"});
}

TEST_F(ResultFiles, SaveThatCannotReplaceLeavesWhatWasThereAndNoTemporaryFile) {
    fs::create_directory(dir.file("ARN.CHR"));
    // A file cannot be renamed over a directory. The file inside shows that the directory was not
    // emptied to make room.
    write_bytes(dir.file("ARN.CHR") + "/inside", "kept");
    t.con().name_text = "ARN";
    t.term.type("\r");
    EXPECT_EQ(files::save_result(t.s()), -1);
    EXPECT_EQ(t.line(22), "DOS ERROR! CHARACTER NOT SAVED.");
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"ARN.CHR"});
    EXPECT_EQ(file_bytes(dir.file("ARN.CHR") + "/inside"), "kept");
}

// A disk that fills up part-way, made with a file size limit in a child
// process that has the program's own signal dispositions (a limit it passes
// must fail the write, not end the program).
TEST_F(ResultFiles, SaveOnAFullDiskKeepsTheOldFile) {
    std::string old = text_file("THE OLD HERO");
    write_bytes(dir.file("ARN.CHR"), old);
    // The child gets its own copy of the session and its own limit, so the test runner can go on
    // writing files of any size.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // An ignored signal would be inherited through fork and hide a missing disposition. By
        // default SIGXFSZ ends the process, so the child survives only if
        // install_signal_dispositions handles it.
        std::signal(SIGXFSZ, SIG_DFL);  // whatever the test runner left us
        platform::install_signal_dispositions();
        // 1000 bytes are less than the 4096 of a save, so the writing is cut off part-way.
        struct rlimit limit {1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        t.s().buffer.set_text(std::string(2000, 'N'));
        t.con().name_text = "ARN";
        t.term.type("\r");
        int rc = files::save_result(t.s());
        bool reported = t.line(22) == "DOS ERROR! CHARACTER NOT SAVED." && t.term.keys_left() == 0;
        // Expectations that fail in the child would not reach the parent, so the outcome travels
        // in the exit status. _exit also keeps the child from running the fixture's destructors
        // and the remaining tests a second time.
        _exit(rc == -1 && reported ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail with its message";
    EXPECT_EQ(file_bytes(dir.file("ARN.CHR")), old);
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"ARN.CHR"});
}


// --- What the user protected stays protected ---------------------------------

// Someone else: a user id that is not ours (files can be given to it only
// by the superuser; the rows that need it are left out otherwise).
constexpr uid_t SOMEONE_ELSE = 65534;

struct ModeCase {
    const char* what;
    mode_t mode;
    bool someone_elses;  // the file belongs to another user
    bool writable;       // a save replaces it and a delete removes it
};

// Whether the file can be read plays no part: a write-only file of ours may be replaced, while one
// that everybody can read but we cannot write may not.
const ModeCase MODE_CASES[] = {
    {"ours, read-only", 0444, false, false},
    {"ours, readable by us alone", 0400, false, false},
    {"ours, writable", 0644, false, true},
    {"ours, write-only", 0200, false, true},
    {"someone else's, readable by all", 0644, true, false},
    {"someone else's, writable by all", 0666, true, true},
};

class FileModes : public ResultFiles {
protected:
    // HERO.CHR with the case's mode and owner; false when it cannot be made.
    bool make_hero(const ModeCase& c) {
        // The content goes in before owner and mode are set, because a read-only file could not be
        // opened for writing afterwards.
        write_bytes(dir.file("HERO.CHR"), text_file("THE OLD HERO"));
        if (c.someone_elses && ::chown(dir.file("HERO.CHR").c_str(), SOMEONE_ELSE, SOMEONE_ELSE) != 0) return false;
        return ::chmod(dir.file("HERO.CHR").c_str(), c.mode) == 0;
    }
};

// Renaming over a file or unlinking it needs write permission on the directory, not on the file,
// so the system would let these operations through. The refusal has to come from a look at the
// file itself.
TEST_F(FileModes, ASaveReplacesOnlyAFileItMayWrite) {
    for (const auto& c : MODE_CASES) {
        // A row whose owner cannot be set is skipped; the HERO.CHR it leaves is written over by
        // the next make_hero.
        if (!make_hero(c)) continue;
        t.s().buffer.set_text("THE NEW HERO");
        t.con().name_text = "HERO";
        t.term.type("\r");
        int rc = files::save_result(t.s());
        // Mode 0200 has no read bit, so the file is not read back there. The content is compared
        // only for refused rows, and all of those have a read bit.
        std::string now = c.mode & 0444 ? file_bytes(dir.file("HERO.CHR")) : "";
        if (c.writable) {
            EXPECT_EQ(rc, 0) << c.what;
        } else {
            EXPECT_EQ(rc, -1) << c.what;
            EXPECT_EQ(t.line(22), "DOS ERROR! CHARACTER NOT SAVED.") << c.what;
            EXPECT_EQ(now, text_file("THE OLD HERO")) << c.what;
            struct stat st {};
            ASSERT_EQ(::stat(dir.file("HERO.CHR").c_str(), &st), 0);
            // The mask drops the file type, which st_mode also holds, and leaves the permission
            // bits to compare.
            EXPECT_EQ(st.st_mode & 07777, c.mode) << c.what;
        }
        EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"HERO.CHR"}) << c.what << ": a temporary file left";
        // The next row needs a new file, without this one's owner and mode.
        fs::remove(dir.file("HERO.CHR"));
    }
}

TEST_F(FileModes, ADeleteRemovesOnlyAFileItMayWrite) {
    for (const auto& c : MODE_CASES) {
        if (!make_hero(c)) continue;
        t.term.type("HERO\r");
        test::run_until_script_ends([&] { files::delete_result(t.s()); });
        if (c.writable) {
            EXPECT_EQ(t.line(22), "CHARACTER DELETED!") << c.what;
            EXPECT_FALSE(fs::exists(dir.file("HERO.CHR"))) << c.what;
        } else {
            // A refused delete gives the same message as a missing file, so only the check on the
            // disk tells the two apart.
            EXPECT_EQ(t.line(22), "CHARACTER DOESN'T EXIST!") << c.what;
            EXPECT_TRUE(fs::exists(dir.file("HERO.CHR"))) << c.what;
        }
        // Does nothing when the delete already succeeded: fs::remove returns false for a missing
        // file and does not throw.
        fs::remove(dir.file("HERO.CHR"));
    }
}

TEST_F(ResultFiles, NamesTheCatalogueWouldHideOrOfSpacesAloneAreNotSaved) {
    t.s().result_kind = text::ResultKind::treasure;
    // With the extension added, .. becomes ...TRS and . becomes ..TRS, which are hidden names like
    // .HOARD.TRS. The names made of spaces have no leading dot and need a rule of their own.
    for (const char* name : {"..", ".", ".HOARD", " ", "   "}) {
        t.s().buffer.set_text("GOLD");
        t.con().name_text = name;
        t.term.type("\r");
        EXPECT_EQ(files::save_result(t.s()), -1) << '"' << name << '"';
        EXPECT_EQ(t.line(22), "DOS ERROR! TREASURE NOT SAVED.") << '"' << name << '"';
        EXPECT_TRUE(names_in(dir.path()).empty()) << '"' << name << '"';
    }
    t.con().name_text = "A.B";  // a dot inside a name is an ordinary name
    EXPECT_EQ(files::save_result(t.s()), 0);
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"A.B.TRS"});
}

// What a run killed outright (SIGKILL, power loss) leaves behind in the
// middle of a save, under the very name this process would use first.
TEST_F(ResultFiles, ALeftoverTemporaryFileIsNotShownAndDoesNotBreakASave) {
    std::string leftover = std::string(".talewright-").append(std::to_string(::getpid())).append("-0.tmp");
    write_bytes(dir.file(leftover), "HALF A HE");
    write_bytes(dir.file(".talewright-1-0.tmp"), "HALF");
    t.s().buffer.set_text("THE HERO");
    t.con().name_text = "HERO";
    // The first temporary name is occupied, so the save has to get by without it and without
    // touching the file that holds it.
    ASSERT_EQ(files::save_result(t.s()), 0);
    EXPECT_EQ(file_bytes(dir.file("HERO.CHR")), text_file("THE HERO"));
    EXPECT_EQ(file_bytes(dir.file(leftover)), "HALF A HE");  // not ours to judge
    t.term.type("C\r");
    test::run_until_script_ends([&] { files::choose_file_name(t.s(), files::OPERATION_EDIT); });
    EXPECT_EQ(t.line(1), "HERO.CHR");
    for (int line = 2; line <= 20; ++line) EXPECT_EQ(t.line(line), "") << line;
}

TEST_F(Catalogue, ControlBytesInHostNamesShowAsOneMarkInTheirSlot) {
    // Sent to the screen as they are, these bytes would move the cursor or ring the bell. Each is
    // shown as one question mark, so CR\rBS\b.TRS appears as CR?BS?.TRS.
    make("NL\nX.TRS");
    make("CR\rBS\b.TRS");
    make("BEL\a.TRS");
    t.s().result_kind = text::ResultKind::treasure;
    t.term.type("C\r");
    test::run_until_script_ends([&] { files::choose_file_name(t.s(), files::OPERATION_EDIT); });
    std::vector<std::string> names = shown();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              (std::set<std::string>{"NL?X.TRS", "CR?BS?.TRS", "BEL?.TRS"}));
    // Each in its own slot of the first line, nothing spilled below.
    for (int slot = 0; slot < 3; ++slot) EXPECT_NE(t.at(slot * 20 + 1, 1, 1), " ") << slot;
    for (int line = 2; line <= 20; ++line) EXPECT_EQ(t.line(line), "") << line;
    EXPECT_EQ(t.line(22), "ENTER NAME OF TREASURE TO EDIT, OR (C)ATALOG");
}

}  // namespace
