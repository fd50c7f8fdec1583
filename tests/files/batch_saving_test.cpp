// The folder a batch run saves into, made as mkdir -p makes it, and the
// numbered names of a run's results.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "files/batch_saving.h"
#include "support/test_session.h"

namespace {

namespace fs = std::filesystem;

// Checks, on real folders in a temporary directory, how a batch run's save folder is made and how
// its results are numbered. make_folders gets paths that succeed and paths that are refused; its
// outcome is compared with what stat then finds on disk. The stat helpers give 0 or false for a
// path that cannot be read, so a missing folder fails a comparison instead of stopping the test.
// The umask belongs to the whole process, so tests that depend on it hold a Umask object while
// folders are made. numbered_name needs no disk and is tested by a table and by whole runs.
mode_t mode_of(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// stat follows links, so a link that leads to a folder counts as one; the case TheLinkItself
// depends on that.
bool is_folder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Sets the process's umask for the test's length.
class Umask {
public:
    // umask returns the mask it replaces, so one call both sets the new mask and yields the one to
    // put back.
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }
    // A copy would put the old mask back a second time, possibly while another mask is meant to
    // hold.
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t old_;
};

// --- make_folders --------------------------------------------------------

struct MadeCase {
    const char* name;
    const char* path;                  // under the test's folder
    std::vector<const char*> folders;  // that are folders afterwards
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const MadeCase& c, std::ostream* os) { *os << c.name; }

class FoldersMade : public ::testing::TestWithParam<MadeCase> {};

// Each case starts with the folder there/already and a link named linked that leads to there. The
// mask is declared after the directory, so it is put back before the directory object is
// destroyed.
TEST_P(FoldersMade, AsMkdirDashPMakesThem) {
    const MadeCase& c = GetParam();
    test::TempDir dir;
    fs::create_directories(dir.file("there/already"));
    fs::create_directory_symlink("there", dir.file("linked"));
    Umask mask(022);
    files::FolderOutcome out = files::make_folders(dir.file(c.path));
    EXPECT_TRUE(out.made) << out.message();
    EXPECT_EQ(out.message(), "");
    for (const char* folder : c.folders) EXPECT_TRUE(is_folder(dir.file(folder))) << folder;
}

// p/./q/../r must leave p/q behind as well as p/r: q is made before the path steps back out of it.
// linked/new is looked for as there/new, which shows that the link was followed and not replaced.
// The last argument names each test after its case, so those names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, FoldersMade,
    ::testing::Values(MadeCase{"One", "party", {"party"}},
                      MadeCase{"WithItsParents", "a/b/c", {"a", "a/b", "a/b/c"}},
                      MadeCase{"ThereAlready", "there/already", {"there/already"}},
                      MadeCase{"BelowOneThere", "there/already/new", {"there/already/new"}},
                      MadeCase{"DoubledAndTrailingSlashes", "x//y///z/", {"x/y/z"}},
                      MadeCase{"DotAndDotDot", "p/./q/../r", {"p/q", "p/r"}},
                      MadeCase{"ThroughALinkToAFolder", "linked/new", {"there/new"}},
                      MadeCase{"TheLinkItself", "linked", {"linked"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The root is there already in either spelling, so both calls count as made. The check for a
// leading slash makes sure that the last path really is absolute.
TEST(MakeFolders, AnAbsolutePathAndTheRootAreTakenAsTheyAre) {
    EXPECT_TRUE(files::make_folders("/").made);
    EXPECT_TRUE(files::make_folders("//").made);
    test::TempDir dir;
    ASSERT_EQ(dir.path().front(), '/');
    EXPECT_TRUE(files::make_folders(dir.path() + "/new").made);
    EXPECT_TRUE(is_folder(dir.file("new")));
}

// A new folder gets 0777 with the mask's bits removed: 027 gives 0750. A folder made on the way
// also keeps write and search for its owner, or the next one could not be made inside it: 0277
// gives 0500 for down, but 0500 with 0300 added, 0700, for up.
TEST(MakeFolders, NewFoldersTakeTheUmask) {
    struct MaskCase {
        mode_t mask;
        mode_t last;   // the folder named
        mode_t above;  // one made above it
    };
    for (const MaskCase& c : {MaskCase{022, 0755, 0755}, MaskCase{027, 0750, 0750}, MaskCase{077, 0700, 0700},
                              MaskCase{000, 0777, 0777},
                              // The owner may still write and search the
                              // folders above, as mkdir -p leaves them.
                              MaskCase{0377, 0400, 0700}, MaskCase{0277, 0500, 0700}}) {
        test::TempDir dir;
        {
            // The mask holds only inside this block, so the old one is back before the modes are
            // read, and also when the assertion leaves the test early.
            Umask mask(c.mask);
            ASSERT_TRUE(files::make_folders(dir.file("up/down")).made) << std::oct << c.mask;
        }
        EXPECT_EQ(mode_of(dir.file("up/down")), c.last) << "umask " << std::oct << c.mask;
        EXPECT_EQ(mode_of(dir.file("up")), c.above) << "umask " << std::oct << c.mask;
        // Umask 0377 leaves down at 0400, which its owner can neither search nor write. Full
        // access is given back only after the modes have been compared.
        fs::permissions(dir.file("up/down"), fs::perms::owner_all);
    }
}

TEST(MakeFolders, AFolderThereKeepsItsPermissions) {
    test::TempDir dir;
    fs::create_directory(dir.file("kept"));
    fs::permissions(dir.file("kept"), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    // With no mask a newly made folder would get 0777, so finding 0750 afterwards shows that the
    // existing folder was left alone.
    Umask mask(0);
    EXPECT_TRUE(files::make_folders(dir.file("kept")).made);
    EXPECT_EQ(mode_of(dir.file("kept")), 0750u);
}

struct RefusedCase {
    const char* name;
    const char* path;      // under the test's folder
    const char* at;        // where it stops
    const char* message;   // after the test folder's path and a slash
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class FoldersRefused : public ::testing::TestWithParam<RefusedCase> {};

// The refusal names the entry that stopped the walk, not the whole path asked for: file/a/b stops
// at file. The error is ENOTDIR even for a link to nothing, where mkdir itself would report
// EEXIST.
TEST_P(FoldersRefused, AnEntryThatIsNoFolderIsNamed) {
    const RefusedCase& c = GetParam();
    test::TempDir dir;
    std::ofstream(dir.file("file")) << "a file";
    fs::create_symlink("nowhere", dir.file("dangling"));
    fs::create_symlink("file", dir.file("to-a-file"));
    files::FolderOutcome out = files::make_folders(dir.file(c.path));
    EXPECT_FALSE(out.made);
    EXPECT_EQ(out.at, dir.file(c.at));
    EXPECT_EQ(out.error, ENOTDIR);
    EXPECT_EQ(out.message(), dir.file(c.message));
    EXPECT_FALSE(fs::exists(dir.file("nowhere"))) << "nothing is made behind a link to nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, FoldersRefused,
    ::testing::Values(RefusedCase{"AFile", "file", "file", "file exists and is not a folder"},
                      RefusedCase{"AFileAbove", "file/party", "file", "file exists and is not a folder"},
                      RefusedCase{"AFileFarAbove", "file/a/b", "file", "file exists and is not a folder"},
                      RefusedCase{"ALinkToNothing", "dangling", "dangling", "dangling exists and is not a folder"},
                      RefusedCase{"ALinkToNothingAbove", "dangling/x", "dangling",
                                  "dangling exists and is not a folder"},
                      RefusedCase{"ALinkToAFile", "to-a-file/", "to-a-file", "to-a-file exists and is not a folder"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(MakeFolders, AFolderThatCannotBeMadeIsNamedWithTheReason) {
    test::TempDir dir;
    fs::create_directory(dir.file("locked"));
    fs::permissions(dir.file("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    files::FolderOutcome out = files::make_folders(dir.file("locked/a/b"));
    // Put back before the first check, so that the folder is writable again however the test ends,
    // by the skip below as well as by a failure.
    fs::permissions(dir.file("locked"), fs::perms::owner_all);
    if (::geteuid() == 0) {
        // The superuser writes any folder: the folder is made, and the
        // refusal is left to a run as an ordinary user.
        EXPECT_TRUE(out.made) << out.message();
        GTEST_SKIP() << "root writes in a read-only folder";
    }
    EXPECT_FALSE(out.made);
    // The first folder that fails is named: locked has no write permission, so a cannot be made
    // and b is never reached.
    EXPECT_EQ(out.at, dir.file("locked/a"));
    EXPECT_EQ(out.error, EACCES);
    EXPECT_EQ(out.message(), "cannot make the folder " + dir.file("locked/a") + ": Permission denied");
}

TEST(MakeFolders, WhatWasMadeBeforeARefusalStays) {
    test::TempDir dir;
    fs::create_directory(dir.file("a"));
    std::ofstream(dir.file("a/b")) << "a file";
    EXPECT_FALSE(files::make_folders(dir.file("a/b/c")).made);
    EXPECT_TRUE(is_folder(dir.file("a")));
    // Refused outright, and not taken to mean the current folder.
    EXPECT_FALSE(files::make_folders("").made) << "an empty path names no folder";
}

// --- numbered_name -------------------------------------------------------

struct NameCase {
    const char* stem;
    std::uint64_t number, largest;
    // Expected result; empty when the number lies outside 1 to largest.
    const char* name;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.stem << " " << c.number << "/" << c.largest; }

class NumberedNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(NumberedNames, AreTheStemAndTheNumberPaddedToTheRun) {
    const NameCase& c = GetParam();
    EXPECT_EQ(files::numbered_name(c.stem, c.number, c.largest), c.name);
}

// The number is padded to the digits of largest, and the stem gives way when both exceed 12 bytes.
// With largest 1500 the number takes 4, so CHARACTER is cut to 8 and result 1 is CHARACTE0001.
// Bytes count, not characters: ten letters and a two-byte one with a one-digit number leave 11
// bytes, which would split the last character, so it goes whole and the name has only 11 bytes.
INSTANTIATE_TEST_SUITE_P(
    Runs, NumberedNames,
    ::testing::Values(NameCase{"GEMS", 1, 1, "GEMS1"}, NameCase{"GEMS", 7, 9, "GEMS7"},
                      NameCase{"GEMS", 7, 10, "GEMS07"}, NameCase{"GEMS", 10, 10, "GEMS10"},
                      NameCase{"TREASURE", 42, 100, "TREASURE042"}, NameCase{"CHARACTER", 9, 9, "CHARACTER9"},
                      NameCase{"CHARACTER", 1, 99, "CHARACTER01"}, NameCase{"CHARACTER", 1, 100, "CHARACTER001"},
                      NameCase{"CHARACTER", 1, 1500, "CHARACTE0001"}, NameCase{"CHARACTER", 1500, 1500, "CHARACTE1500"},
                      NameCase{"CHARACTER", 1, 100000, "CHARAC000001"},
                      NameCase{"CHARACTER", 1, 4294967295U, "CH0000000001"},
                      NameCase{"CHARACTER", 4294967295U, 4294967295U, "CH4294967295"},
                      // The last index of a run, 4294967295, is result 4294967296.
                      NameCase{"HOARD", 4294967296ULL, 4294967296ULL, "HO4294967296"},
                      NameCase{"ABCDEFGHIJKL", 3, 9, "ABCDEFGHIJK3"}, NameCase{"A", 5, 1000, "A0005"},
                      NameCase{"", 5, 10, "05"},
                      // A character of two bytes is kept whole or dropped.
                      NameCase{"ABCDEFGHIJ\xC3\x89", 1, 99, "ABCDEFGHIJ01"},
                      NameCase{"ABCDEFGHIJ\xC3\x89", 1, 9, "ABCDEFGHIJ1"},
                      NameCase{"ABCDEFGHI\xC3\x89", 1, 9, "ABCDEFGHI\xC3\x89" "1"},
                      // Out of the run: no name.
                      NameCase{"GEMS", 0, 10, ""}, NameCase{"GEMS", 11, 10, ""}, NameCase{"GEMS", 1, 0, ""}));

// The names of a run of `largest`, in the order of their numbers.
std::vector<std::string> run_of(const std::string& stem, std::uint64_t largest) {
    std::vector<std::string> names;
    // Numbers start at 1, since 0 gives an empty name.
    for (std::uint64_t n = 1; n <= largest; ++n) names.push_back(files::numbered_name(stem, n, largest));
    return names;
}

// Digits compared as numbers, the rest as text: how a file manager sorts.
bool naturally_before(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            std::size_t ei = a.find_first_not_of("0123456789", i), ej = b.find_first_not_of("0123456789", j);
            // When the digits run to the end of the string, ei or ej is npos; the count is then
            // huge and substr stops at the end by itself. stoull throws on a number too large for
            // its type, but the names sorted here carry four digits.
            unsigned long long x = std::stoull(a.substr(i, ei - i)), y = std::stoull(b.substr(j, ej - j));
            // Equal values decide nothing, even when written with different padding such as 7 and
            // 07; the comparison goes on behind both runs of digits.
            if (x != y) return x < y;
            i = ei == std::string::npos ? a.size() : ei;
            j = ej == std::string::npos ? b.size() : ej;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i;
        ++j;
    }
    // One string has run out, so the one with less left goes first. When both end together this is
    // 0 < 0, false, as std::sort and std::is_sorted need for equal elements.
    return a.size() - i < b.size() - j;
}

// The names share the eight letters CHARACTE and have four digits each, so order as text and order
// by number agree. Sorting the reversed list must bring back the same sequence.
TEST(NumberedNames, FifteenHundredCharactersFitAndSortInTheirOrder) {
    const std::vector<std::string> names = run_of("CHARACTER", 1500);
    EXPECT_EQ(names.front(), "CHARACTE0001");
    EXPECT_EQ(names.back(), "CHARACTE1500");
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "every name is its own";
    for (const std::string& name : names) ASSERT_EQ(name.size(), 12u) << name;
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "sorted as text";
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), naturally_before)) << "sorted naturally";
    std::vector<std::string> shuffled(names.rbegin(), names.rend());
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, names);
}

TEST(NumberedNames, EveryWidthUpToTheLargestCountFits) {
    std::vector<std::uint64_t> largest = {1};
    // Takes the counts on both sides of each change of width: 9 and 10, 99 and 100, up to
    // 999999999 and 1000000000.
    for (std::uint64_t p = 10; p <= 1000000000U; p *= 10) {
        largest.push_back(p - 1);
        largest.push_back(p);
        if (p == 1000000000U) break;
    }
    largest.push_back(files::LARGEST_NUMBER);
    for (std::uint64_t l : largest) {
        const auto width = static_cast<std::size_t>(files::number_width(l));
        EXPECT_EQ(width, std::to_string(l).size()) << l;
        for (const char* stem : {"G", "GEMS", "CHARACTER", "ABCDEFGHIJKLMNOP"}) {
            const std::string first = files::numbered_name(stem, 1, l), last = files::numbered_name(stem, l, l);
            // The stem keeps what the number leaves free. For a count of 1000 the width is 4, so
            // the 16-letter stem is cut to 8 and the name has 12 bytes, while G stays whole and
            // gives 5.
            const std::size_t expected = std::min(std::strlen(stem), files::NAME_LIMIT - width) + width;
            EXPECT_EQ(first.size(), expected) << stem << " of " << l;
            EXPECT_EQ(last.size(), expected) << stem << " of " << l;
            EXPECT_LE(last.size(), files::NAME_LIMIT);
            EXPECT_EQ(last.substr(last.size() - width), std::to_string(l));
            // A run of one has the same first and last name, and l - 1 would be 0, which has no
            // name.
            if (l > 1) {
                EXPECT_LT(first, last) << stem << " of " << l;
                EXPECT_LT(files::numbered_name(stem, l - 1, l), last) << stem << " of " << l;
            }
        }
    }
}

}  // namespace
