// The main menu's disk utilities: changing the save directory and running
// the format program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "files/disk_utilities.h"
#include "files/result_files.h"
#include "support/files.h"
#include "support/test_session.h"

namespace {

namespace fs = std::filesystem;

using test::file_bytes;

// Plays scripted keys into the dialogs for changing the save directory and for formatting a disk,
// then checks screen rows, the session's directories and the programs started. A dialog expected
// to finish is called directly, and keys_left shows that it read its whole script. One that still
// waits for a key when the script is used up goes through test::run_until_script_ends, and the
// screen then shows the question it stopped at. Expected paths pass through canonical, which
// resolves links and throws for a missing path, so they must exist by then.
std::string real(const std::string& path) { return fs::canonical(path).string(); }

// --- Change save directory -------------------------------------------------------

class ChangeDirectory : public ::testing::Test {
protected:
    // The session starts in the resolved path, because the tests compare its directories with
    // real(dir.path()) as text.
    ChangeDirectory() : t(real(dir.path())) {
        fs::create_directories(dir.file("Data/Inner"));
    }
    // Must stay declared before t, whose initializer reads its path.
    test::TempDir dir;
    test::TestSession t;
};

// No keys are scripted, so the dialog stops at its first question with both headings on the
// screen. attr takes the column first and then the row, both counted from 1.
TEST_F(ChangeDirectory, ShowsTheOldDirectoryInReverseVideo) {
    test::run_until_script_ends([&] { files::change_save_directory(t.s()); });
    EXPECT_EQ(t.line(22), "OLD DIRECTORY:");
    EXPECT_EQ(t.line(23), real(dir.path()));
    EXPECT_EQ(t.attr(1, 23), 0x70);
    EXPECT_EQ(t.line(24), "NEW DIRECTORY:");
    EXPECT_EQ(t.attr(1, 24), 0x07);
}

struct DirCase {
    const char* name;
    std::string typed;      // relative entries are under the temporary directory
    bool absolute;          // the temporary directory's path goes before `typed`
    // An empty string is an accepted entry that leads back to the temporary directory itself; only
    // null means refused.
    const char* resolved;   // under the temporary directory; null: refused
    const char* shown;      // the save directory afterwards, when relative
};

void PrintTo(const DirCase& c, std::ostream* os) { *os << c.name; }

class DirectoryEntries : public ChangeDirectory, public ::testing::WithParamInterface<DirCase> {};

// An accepted entry changes two things: current_directory becomes the full resolved path, while
// save_directory keeps the text as entered, less a trailing separator. A refused one must leave
// both as they were.
TEST_P(DirectoryEntries, ChangeOrRefuse) {
    const DirCase& c = GetParam();
    std::string base = real(dir.path());
    std::string typed = c.absolute ? base + "/" + c.typed : c.typed;
    t.term.type(typed + "\r");
    if (c.resolved != nullptr) {
        files::change_save_directory(t.s());
        EXPECT_EQ(t.term.keys_left(), 0u) << "no message";
        EXPECT_EQ(t.s().current_directory, base + c.resolved);
        std::string expected_shown = c.absolute ? base + c.shown : c.shown;
        EXPECT_EQ(t.s().save_directory, expected_shown);
    } else {
        // The refusal waits for a key at <CR> and none is left in the script, so a direct call
        // would not come back by itself.
        test::run_until_script_ends([&] { files::change_save_directory(t.s()); });
        EXPECT_EQ(t.line(22), "DIRECTORY DOESN'T EXIST!");
        EXPECT_EQ(t.at(76, 25, 4), "<CR>");
        EXPECT_EQ(t.s().current_directory, base);
        EXPECT_EQ(t.s().save_directory, base);
    }
}

// Data/../ shows the two results apart: current_directory is the base again, but save_directory
// reads Data/.. as typed. A drive letter has no special meaning here; A:/ is just a relative name
// that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Entries, DirectoryEntries,
    ::testing::Values(DirCase{"Absolute", "Data", true, "/Data", "/Data"},
                      DirCase{"AbsoluteWithSeparator", "Data/", true, "/Data", "/Data"},
                      DirCase{"Relative", "Data", false, "/Data", "Data"},
                      DirCase{"RelativeWithSeparator", "Data/Inner/", false, "/Data/Inner", "Data/Inner"},
                      DirCase{"UpAgain", "Data/../", false, "", "Data/.."},
                      DirCase{"Missing", "Nowhere", false, nullptr, nullptr},
                      DirCase{"MissingAbsolute", "Nowhere/", true, nullptr, nullptr},
                      DirCase{"OtherCaseIsAnotherDirectory", "DATA", false, nullptr, nullptr},
                      DirCase{"AFileIsNoDirectory", "Data/file", false, nullptr, nullptr},
                      DirCase{"DriveLetter", "A:/", false, nullptr, nullptr},
                      DirCase{"DriveLetterAndPath", "C:/Data", false, nullptr, nullptr}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Dropping the trailing separator, as is done for other entries, would leave an empty path here.
TEST_F(ChangeDirectory, RootKeepsItsSeparator) {
    t.term.type("/\r");
    files::change_save_directory(t.s());
    EXPECT_EQ(t.s().current_directory, "/");
    EXPECT_EQ(t.s().save_directory, "/");
}

TEST_F(ChangeDirectory, EscapeAndAnEmptyEntryChangeNothing) {
    // Data exists, so the Escape must discard an entry that would have been accepted. The last
    // script types two letters and erases both, which has to count as the empty entry that Return
    // alone gives.
    for (const std::string& keys : {std::string("Data\x1b"), std::string("\r"), std::string("Da\b\b\r")}) {
        t.term.type(keys);
        files::change_save_directory(t.s());
        EXPECT_EQ(t.term.keys_left(), 0u) << "no message for " << keys;
        EXPECT_EQ(t.s().current_directory, real(dir.path()));
        EXPECT_EQ(t.s().save_directory, real(dir.path()));
    }
}

TEST_F(ChangeDirectory, RelativeChangesFollowEachOtherAndResultsGoThere) {
    t.term.type("Data\r");
    files::change_save_directory(t.s());
    // Inner exists only below Data, so this succeeds only if the entry is taken from the directory
    // set by the first change.
    t.term.type("Inner\r");
    files::change_save_directory(t.s());
    EXPECT_EQ(t.s().save_directory, "Inner");
    test::run_until_script_ends([&] { files::change_save_directory(t.s()); });
    EXPECT_EQ(t.line(23), "Inner");

    // save_directory now says just Inner, which alone does not tell where it lies; the file must
    // still arrive in Data/Inner.
    t.s().buffer.set_text("KEPT HERE");
    t.con().name_text = "ARN";
    ASSERT_EQ(files::save_result(t.s()), 0);
    EXPECT_TRUE(fs::exists(dir.file("Data/Inner/ARN.CHR")));
}

// Seventy keys are typed without a Return, so the entry is still open when the script ends and the
// last three must have been dropped.
TEST_F(ChangeDirectory, EntryIsLimitedTo67Characters) {
    t.term.type(std::string(70, 'x'));
    test::run_until_script_ends([&] { files::change_save_directory(t.s()); });
    EXPECT_EQ(t.con().input_text.size(), 67u);
}

TEST_F(ChangeDirectory, ADirectoryThatCannotBeEnteredIsRefusedAsMissing) {
    struct Case { mode_t mode; bool accepted; };
    // Entering a directory takes its search permission. 0600 can be read and written but not
    // searched, so it is refused; 0500 is accepted although nothing could be saved there.
    for (const Case& c : {Case{0000, false}, Case{0600, false}, Case{0500, true}, Case{0755, true}}) {
        fs::create_directory(dir.file("Locked"));
        ASSERT_EQ(::chmod(dir.file("Locked").c_str(), c.mode), 0);
        t.term.type("Locked\r");
        if (c.accepted) {
            files::change_save_directory(t.s());
            EXPECT_EQ(t.s().current_directory, real(dir.path()) + "/Locked") << std::oct << c.mode;
            // The next round types the relative name Locked again, which has to start from the
            // temporary directory and not from inside the old one.
            t.s().current_directory = real(dir.path());
            t.s().save_directory = real(dir.path());
        } else {
            test::run_until_script_ends([&] { files::change_save_directory(t.s()); });
            EXPECT_EQ(t.line(22), "DIRECTORY DOESN'T EXIST!") << std::oct << c.mode;
            EXPECT_EQ(t.s().current_directory, real(dir.path())) << std::oct << c.mode;
        }
        ::chmod(dir.file("Locked").c_str(), 0755);
        // Each round makes the directory afresh, so the mode set in one round does not reach the
        // next.
        fs::remove(dir.file("Locked"));
    }
}

TEST(ChangeDirectoryShown, ALongStartDirectoryShowsItsEndWithinItsLine) {
    // This path has 1 + 70 + 1 + 30 + 8 = 110 characters, too many for a row of 80.
    std::string start = "/" + std::string(70, 'a') + "/" + std::string(30, 'b') + "/THE-END";
    test::TestSession t(start);
    test::run_until_script_ends([&] { files::change_save_directory(t.s()); });
    EXPECT_EQ(t.line(21), std::string(80, '\xCD')) << "the status area scrolled";
    EXPECT_EQ(t.line(22), "OLD DIRECTORY:");
    std::string shown = t.line(23);
    // Three dots and the last 76 characters make 79, one less than the row holds, so the text does
    // not fill the last column.
    EXPECT_EQ(shown.size(), 79u);
    EXPECT_EQ(shown.substr(0, 3), "...");
    EXPECT_EQ(shown.substr(3), start.substr(start.size() - 76));
    EXPECT_EQ(t.line(24), "NEW DIRECTORY:");
    EXPECT_EQ(t.s().save_directory, start) << "only the showing is cut";

    // Control characters, C1 ones too, raw or in UTF-8, show as marks.
    test::TestSession odd("/tmp/A\nB\rC\x9B" "D\xC2\x85" "E\x7F");
    // The line feed, the carriage return, the single byte 9B and the 7F give one mark each. C2 85
    // is one character in two bytes, so it also gives one: five marks for six bytes.
    test::run_until_script_ends([&] { files::change_save_directory(odd.s()); });
    EXPECT_EQ(odd.line(23), "/tmp/A?B?C?D?E?");
    EXPECT_EQ(odd.line(24), "NEW DIRECTORY:");

    // A cut inside a UTF-8 character leaves no half of it: what is left of
    // it shows as a mark, the whole characters after it as they are.
    std::string e_acute;
    for (int i = 0; i < 40; ++i) e_acute += "\xC3\xA9";
    test::TestSession accented("/" + std::string(10, 'a') + "/" + e_acute + "/ZZ");
    test::run_until_script_ends([&] { files::change_save_directory(accented.s()); });
    // The last 76 bytes are 3 for /ZZ and 73 from the accented letters. These take two bytes each,
    // so 73 is the second half of one, shown as a mark, and 36 whole ones, the 72 bytes kept here.
    EXPECT_EQ(accented.line(23), "...?" + e_acute.substr(0, 72) + "/ZZ");
}

// --- Format data disk ----------------------------------------------------------

// A stand-in format program: records its arguments and the directory it was
// started in.
class Format : public ::testing::Test {
protected:
    // The session's directory is set to work, apart from the dos folder that holds the program, so
    // the recorded directory tells which of them the program was started in. Programs are really
    // run here, since the record is written by the script itself.
    Format() : t(real(dir.path())) {
        fs::create_directories(dir.file("dos"));
        fs::create_directories(dir.file("work"));
        t.s().current_directory = real(dir.file("work"));
        t.term.really_run_programs(true);
    }
    std::string stand_in(const std::string& name) {
        std::string path = dir.file("dos/" + name);
        // The script prints each argument and then its directory, each followed by a bar, so A:/4
        // started in work gives A:/4|, the path of work and |. The stream is a temporary that
        // closes at the end of this statement, before the script can be run; Linux refuses to run
        // a file still open for writing.
        std::ofstream(path) << "#!/bin/sh\nprintf '%s|' \"$@\" \"$(pwd)\" > '" << dir.file("record") << "'\n";
        chmod(path.c_str(), 0755);
        // Resolved only now, because canonical needs the file to exist.
        return real(path);
    }
    std::string record() { return file_bytes(dir.file("record")); }
    test::TempDir dir;
    test::TestSession t;
};

struct FormatCase {
    const char* name;
    std::string keys;
    std::string argument;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatChoices : public Format, public ::testing::WithParamInterface<FormatCase> {};

// The script answers the questions in their order: drive, density, directory with Return, and a
// last Return for the warning. argv begins with the program's name, which the shell leaves out of
// its arguments, so the record holds the drive argument alone.
TEST_P(FormatChoices, RunTheProgramWithTheDriveArgument) {
    const FormatCase& c = GetParam();
    std::string program = stand_in("FORMAT.COM");
    t.term.type(c.keys + dir.path() + "/dos\r" + "\r");
    files::format_data_disk(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    ASSERT_EQ(t.term.programs_run().size(), 1u);
    const auto& run = t.term.programs_run()[0];
    EXPECT_EQ(run.path, program);
    EXPECT_EQ(run.argv, (std::vector<std::string>{"FORMAT.COM", c.argument}));
    EXPECT_EQ(run.cwd, real(dir.file("work")));
    EXPECT_EQ(record(), c.argument + "|" + real(dir.file("work")) + "|");
}

// L adds /4 to the drive and H adds nothing. In the last case X, C and 1 are passed over before A
// answers the drive question, then Return and Q before l answers the density one, which gives
// A:/4.
INSTANTIATE_TEST_SUITE_P(Drives, FormatChoices,
                         ::testing::Values(FormatCase{"BLow", "BL", "B:/4"}, FormatCase{"AHigh", "AH", "A:"},
                                           FormatCase{"LowerCase", "bh", "B:"},
                                           FormatCase{"OtherKeysIgnored", "XC1A" "\rQl", "A:/4"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Each run starts the dialog over with a longer script and so stops one or more questions further
// on. The last one stops at the warning, which names the chosen drive B, and nothing may have been
// started by then.
TEST_F(Format, QuestionsAndWarningAsShown) {
    stand_in("FORMAT.COM");
    test::run_until_script_ends([&] { files::format_data_disk(t.s()); });
    EXPECT_EQ(t.line(22), "PLEASE ENTER DRIVE LETTER TO BE FORMATTED (A/B):");
    EXPECT_EQ(t.line(23), "");

    t.term.type("BL");
    test::run_until_script_ends([&] { files::format_data_disk(t.s()); });
    EXPECT_EQ(t.line(22), "PLEASE ENTER DIRECTORY WHERE FORMAT.COM (OR .EXE) RESIDES:");

    t.term.type("BL" + dir.path() + "/dos\r");
    test::run_until_script_ends([&] { files::format_data_disk(t.s()); });
    EXPECT_EQ(t.at(9, 10, 63), "WARNING WARNING WARNING WARNING WARNING WARNING WARNING WARNING");
    EXPECT_EQ(t.at(9, 12, 64), "DO NOT PLACE IMPORTANT INFORMATION (LIKE THE PROGRAM DISKS) INTO");
    EXPECT_EQ(t.at(9, 14, 48), "DRIVE B. ALL DATA ON THE DISK WILL BE DESTROYED.");
    EXPECT_EQ(t.attr(9, 14), 0x70);
    EXPECT_EQ(t.line(1), "");
    EXPECT_EQ(t.at(76, 25, 4), "<CR>");
    EXPECT_TRUE(t.term.programs_run().empty());
}

TEST_F(Format, DensityQuestion) {
    t.term.type("A");
    test::run_until_script_ends([&] { files::format_data_disk(t.s()); });
    EXPECT_EQ(t.line(22), "FORMAT USING L=LOW DENSITY OR H=HIGH DENSITY?");
}

// The path shows that the .EXE file was started, while argv still begins with FORMAT.COM. The
// directory is typed with a trailing slash, which must not end up doubled in the path.
TEST_F(Format, OnlyAnExeIsFoundAndStillCalledFormatCom) {
    std::string program = stand_in("FORMAT.EXE");
    t.term.type("AH" + dir.path() + "/dos/\r\r");
    files::format_data_disk(t.s());
    ASSERT_EQ(t.term.programs_run().size(), 1u);
    EXPECT_EQ(t.term.programs_run()[0].path, program);
    EXPECT_EQ(t.term.programs_run()[0].argv, (std::vector<std::string>{"FORMAT.COM", "A:"}));
    EXPECT_EQ(record(), "A:|" + real(dir.file("work")) + "|");
}

TEST_F(Format, RelativeDirectoryAndAnyCaseOfTheName) {
    std::string program = stand_in("format.com");
    t.term.type("AH../dos\r\r");
    files::format_data_disk(t.s());
    ASSERT_EQ(t.term.programs_run().size(), 1u);
    // The path run may still contain the typed ../dos, so it is resolved before the comparison.
    // That entry leads to dos only when it is taken from the session's directory, work.
    EXPECT_EQ(real(t.term.programs_run()[0].path), program);
}

TEST_F(Format, DirectoryWithoutTheProgramIsAskedAgain) {
    stand_in("FORMAT.COM");
    fs::create_directories(dir.file("dos/FORMAT.EXE"));  // a directory is no program
    // Neither work nor the temporary directory itself holds the program, so both entries are
    // turned down and the question stands again with an empty entry row.
    t.term.type("AH" + dir.path() + "/work\r" + dir.path() + "\r");
    test::run_until_script_ends([&] { files::format_data_disk(t.s()); });
    EXPECT_EQ(t.line(22), "PLEASE ENTER DIRECTORY WHERE FORMAT.COM (OR .EXE) RESIDES:");
    EXPECT_EQ(t.line(23), "");
    EXPECT_TRUE(t.term.programs_run().empty());

    // A wrong directory does not end the dialog: the second entry is accepted, and the last Return
    // answers the warning.
    t.term.type("AH" + dir.path() + "/work\r" + dir.path() + "/dos\r\r");
    files::format_data_disk(t.s());
    EXPECT_EQ(t.term.programs_run().size(), 1u);
}

TEST_F(Format, EscapeAtAnyStepRunsNothing) {
    stand_in("FORMAT.COM");
    // The scripts stop at the drive, at the density, at the empty directory entry, in the middle
    // of typing it, and at the warning, where one more Return would have started the program.
    for (const std::string& keys : {std::string("\x1b"), std::string("B\x1b"), std::string("BL\x1b"),
                                    std::string("BL") + dir.path() + "/do\x1b",
                                    std::string("BL") + dir.path() + "/dos\r\x1b"}) {
        t.term.type(keys);
        files::format_data_disk(t.s());
        EXPECT_EQ(t.term.keys_left(), 0u);
    }
    EXPECT_TRUE(t.term.programs_run().empty());
    EXPECT_FALSE(fs::exists(dir.file("record")));
}

TEST_F(Format, ProgramThatCannotStartIsNotReported) {
    std::string path = dir.file("dos/FORMAT.COM");
    std::ofstream(path) << "not a program";
    t.term.type("AH" + dir.path() + "/dos\r\r");
    files::format_data_disk(t.s());
    // The script ends with the Return for the warning, so a message that waited for a key would
    // not let the call return. The attempt is still counted among the programs run.
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(t.term.programs_run().size(), 1u);
}

}  // namespace
