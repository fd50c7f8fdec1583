// Generation from the command line: arguments, refusals, seeds, the texts
// against checked-in goldens, and results saved as the program's files.
#include "batch/batch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "files/result_files.h"
#include "support/read_stream.h"
#include "support/test_session.h"

namespace {

// What one call of run_batch left behind. The status starts at -1, which no row or test below
// expects, so a run that set nothing can't pass for a result.
struct BatchRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Calls the batch entry point inside the test process: two temporary files stand in for standard
// output and standard error, and both are read back whole once the call returns. The arguments
// start at the command or option, without a program name in front. The tests below go through
// here, so they share its defaults: /tmp as the directory and UTF-8 on.
BatchRun run(const std::vector<std::string>& args, const std::string& directory = "/tmp", bool utf8 = true) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // The fields are filled by position. The first is the directory a relative --save is taken
    // from, and the last is the seed a run uses when it is given no --seed. Fixing that seed at 99
    // makes even unseeded runs repeatable: "roll 3D6 -q" can expect exactly 12 in the table below.
    batch::BatchEnvironment env{directory, utf8, 99};
    BatchRun r;
    r.status = batch::run_batch(args, out, err, env);
    r.out = test::read_and_close(out);
    r.err = test::read_and_close(err);
    return r;
}

// Text without a line end comes back whole, because find then gives npos and substr takes that as
// "to the end"; empty text gives an empty line.
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

// Breaks at white space and knows no quotes, so a table row can't hold an empty argument or one
// with a space in it. The row "" becomes an empty list, which is how "no command given" is
// reached, and the trailing space in "--scores 10,10,10 " disappears.
std::vector<std::string> split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// --- Argument lines and what they give -------------------------------------

struct ArgumentCase {
    // Written as on a command line but without the program name; split() cuts it into words.
    const char* args;
    int status;
    const char* first_line;  // of standard error for refusals, else of standard output
    bool rules_refusal = false;  // a choice the rules refuse: that one line alone
    bool pattern = false;        // first_line is a regular expression the whole line matches
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ArgumentCase. Without it a failing row would be reported as the raw bytes of the struct rather
// than as its argument line.
void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << "'" << c.args << "'"; }

// Holds no state of its own; it ties the table to the test body, so that each row runs and fails
// as a separate test.
class Arguments : public testing::TestWithParam<ArgumentCase> {};

// Runs one row and holds it to its status, to its first line and, for a refusal, to what else may
// be printed. These are EXPECTs, so a wrong status still lets the later checks show which text
// came out.
TEST_P(Arguments, GiveTheirStatusAndFirstLine) {
    const ArgumentCase& c = GetParam();
    BatchRun r = run(split(c.args));
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    // The stream is picked by the status the row expects, not by the one the run gave. When a row
    // meant to succeed is refused, the reason is therefore in the message of the status check
    // above, which prints standard error.
    const std::string& shown = c.status == batch::BATCH_OK ? r.out : r.err;
    // regex_match needs the whole line to fit: "[3-9]|1[0-8]" takes 3 to 18 but not 19 or 180.
    // Literal rows must leave the flag off, since their texts hold characters such as *, + and (
    // that a pattern would read as operators.
    if (c.pattern) {
        EXPECT_TRUE(std::regex_match(first_line(shown), std::regex(c.first_line))) << c.args << ": " << first_line(shown);
    } else {
        EXPECT_EQ(first_line(shown), c.first_line) << c.args;
    }
    // Comparing the whole of standard error shows that no usage text follows a choice the rules
    // refuse. Other usage errors must carry "usage: talewright" in lower case, which is a
    // different text from the "Usage: talewright" that opens the help on standard output.
    if (c.rules_refusal) {
        EXPECT_EQ(r.err, std::string(c.first_line) + "\n");
    } else if (c.status == batch::BATCH_USAGE) {
        EXPECT_NE(r.err.find("usage: talewright"), std::string::npos) << c.args;
    }
    // Holds for both sorts of usage refusal: no part of a result may have been written before the
    // arguments were found wrong.
    if (c.status == batch::BATCH_USAGE) {
        EXPECT_TRUE(r.out.empty()) << c.args;
    }
}

// Many rows sit on either side of a limit: 1000 and 1001 gems, 3D256 just past 255, a name of 13
// letters, seed 4294967296 just past 32 bits. 65537 gems would pass as 1 if the count were cut to
// 16 bits. "2*1D1+255" gives 256 because a one-sided die is 1 and the addition goes to each roll.
// Rows with exact drawn values, such as 9 for 3D6 with seed 1, change if the order or number of
// draws does. The /etc/hostname rows need that file to exist.
INSTANTIATE_TEST_SUITE_P(
    Batch, Arguments,
    testing::Values(
        // Seeded results by their form, whatever the seed draws.
        ArgumentCase{"roll 3D6 --seed 1", 0, "[3-9]|1[0-8]", false, true},
        ArgumentCase{"roll 3d6+2 --seed=1", 0, "[5-9]|1[0-9]|20", false, true},
        ArgumentCase{"--seed 1 roll 1D1", 0, "1"},
        ArgumentCase{"roll 2*1D1+255 --seed 1", 0, "256"},
        ArgumentCase{"gems 3 --seed 1", 0, "3 GEMS - TOTAL VALUE [1-9][0-9]* GP", false, true},
        ArgumentCase{"gems 1000 --seed 1", 0, "1000 GEMS - TOTAL VALUE [1-9][0-9]* GP", false, true},
        ArgumentCase{"jewellery 2 --seed 1", 0, "2 JEWELRY - TOTAL VALUE [1-9][0-9]*00 GP", false, true},
        ArgumentCase{"magic H 25 --seed 1", 0, "[A-Z][^a-z]*", false, true},
        ArgumentCase{"magic rings 100 --seed 1", 0, "RING OF [A-Z][^a-z]*", false, true},
        ArgumentCase{"hoard O --seed 1", 0, "NO TREASURE GENERATED"},
        ArgumentCase{"hoard j --seed 1", 0, "([3-9]|1[0-9]|2[0-4]) CP", false, true},
        ArgumentCase{"hoard", 2, "talewright: 'hoard' needs treasure-type letters such as A,H,V"},
        ArgumentCase{"hoard A,B,", 2,
                     "talewright: 'A,B,' is not a list of treasure types: single letters A-Z separated by commas, "
                     "such as A,H,V"},
        ArgumentCase{"hoard AB", 2,
                     "talewright: 'AB' is not a list of treasure types: single letters A-Z separated by commas, "
                     "such as A,H,V"},
        ArgumentCase{"character --class paladin --race halfling", 2,
                     "talewright: a HALFLING cannot be a PALADIN: a PALADIN may be HUMAN", true},
        ArgumentCase{"character --race gnome --class fighter --scores 18,10,10,10,10,10 --sex male --level 99", 2,
                     "talewright: a GNOME FIGHTER may have a level from 1 to 6, not 99", true},
        // A level asked for is reached by drawing again what was left to
        // chance; one beyond every draw names the highest.
        ArgumentCase{"character --class fighter --race elf --level 7 --seed 1", 0, "NAME:.*", false, true},
        ArgumentCase{"character --level 15 --count 100 --seed 1", 0, "NAME:.*", false, true},
        ArgumentCase{"character --class fighter --race elf --level 8", 2,
                     "talewright: an ELF FIGHTER may have a level from 1 to 7, not 8", true},
        ArgumentCase{"character --classes fighter/thief --level 10/20", 2,
                     "talewright: a FIGHTER/THIEF of FIGHTER level 10 may have a THIEF level from 1 to 7, not 20", true},
        ArgumentCase{"character --class cavalier", 2,
                     "talewright: CAVALIER is a class of the VORNHALT supplement: give --supplement", true},
        ArgumentCase{"character --class wizard", 2,
                     "talewright: --class takes CLERIC, DRUID, FIGHTER, PALADIN, RANGER, MAGIC-USER, ILLUSIONIST, "
                     "THIEF, ASSASSIN, MONK, CAVALIER or BARBARIAN, not 'wizard'"},
        ArgumentCase{"character --class fighter --classes fighter/thief", 2,
                     "talewright: give --class or --classes, not both"},
        ArgumentCase{"character --scores 10,10,10 ", 2,
                     "talewright: --scores takes six scores from 3 to 18 as S,I,W,D,C,CH, not '10,10,10'"},
        ArgumentCase{"character --scores 10,10,10,10,10,19", 2,
                     "talewright: --scores takes six scores from 3 to 18 as S,I,W,D,C,CH, not '10,10,10,10,10,19'"},
        ArgumentCase{"character --scores 10,10,10,10,10,10 --accept", 2,
                     "talewright: give --scores or --accept, not both"},
        ArgumentCase{"character --level 0", 2, "talewright: --level takes N, N/N or N/N/N, not '0'"},
        ArgumentCase{"character extra", 2, "talewright: unexpected argument 'extra'"},
        ArgumentCase{"gems 3 --race elf", 2, "talewright: the character options go with 'character' only"},
        ArgumentCase{"--version", 0, "talewright (TALEWRIGHT #2) " TALEWRIGHT_VERSION},
        ArgumentCase{"--help", 0, "Usage: talewright"},
        ArgumentCase{"", 2, "talewright: no command given"},
        ArgumentCase{"dance", 2, "talewright: unknown command 'dance': roll, gems, jewellery, magic, hoard or character"},
        ArgumentCase{"roll", 2, "talewright: 'roll' needs a dice expression such as 3D6 or 10*1D20+2"},
        ArgumentCase{"roll 3D256", 2,
                     "talewright: '3D256' is not a dice expression: <#*>#D#<+#>, every number 1 to 255"},
        ArgumentCase{"roll 0D6", 2, "talewright: '0D6' is not a dice expression: <#*>#D#<+#>, every number 1 to 255"},
        ArgumentCase{"roll 3D6 4D6", 2, "talewright: unexpected argument '4D6'"},
        ArgumentCase{"gems", 2, "talewright: 'gems' needs the number of gems"},
        ArgumentCase{"gems 0", 2, "talewright: the number of gems must be a number from 1 to 1000, not '0'"},
        ArgumentCase{"gems 1001", 2, "talewright: the number of gems must be a number from 1 to 1000, not '1001'"},
        ArgumentCase{"gems 101 --detailed", 2,
                     "talewright: the number of gems must be a number from 1 to 100, not '101'"},
        ArgumentCase{"gems 65537", 2, "talewright: the number of gems must be a number from 1 to 1000, not '65537'"},
        ArgumentCase{"gems +5", 2, "talewright: the number of gems must be a number from 1 to 1000, not '+5'"},
        ArgumentCase{"magic swords 26", 2,
                     "talewright: the number of items must be a number from 1 to 25, not '26'"},
        ArgumentCase{"magic potions 101", 2,
                     "talewright: the number of items must be a number from 1 to 100, not '101'"},
        ArgumentCase{"magic wands 1", 2,
                     "talewright: unknown magic item category 'wands': potions, scrolls, rings, rods, misc-magic, "
                     "armour, swords, misc-weapons, or A-H"},
        ArgumentCase{"magic I 1", 2,
                     "talewright: unknown magic item category 'I': potions, scrolls, rings, rods, misc-magic, "
                     "armour, swords, misc-weapons, or A-H"},
        ArgumentCase{"roll 3D6 --count 0", 2, "talewright: --count takes a number from 1 to 4294967295, not '0'"},
        ArgumentCase{"roll 3D6 --count", 2, "talewright: option '--count' needs a value"},
        ArgumentCase{"roll 3D6 --seed -1", 2, "talewright: --seed takes a number from 0 to 4294967295, not '-1'"},
        ArgumentCase{"roll 3D6 --seed 4294967296", 2,
                     "talewright: --seed takes a number from 0 to 4294967295, not '4294967296'"},
        ArgumentCase{"roll 3D6 --loud", 2, "talewright: unknown option '--loud'"},
        ArgumentCase{"roll 3D6 -x", 2, "talewright: unknown option '-x'"},
        ArgumentCase{"roll 3D6 --help=yes", 2, "talewright: option '--help' takes no value"},
        ArgumentCase{"roll 3D6 --save /tmp", 2, "talewright: 'roll' makes no result that can be saved"},
        ArgumentCase{"gems 3 --save /tmp", 2, "talewright: 'gems' makes no result that can be saved without --detailed (a brief list is its total alone)"},
        ArgumentCase{"gems 3 --detailed --save /tmp --name A/B", 2,
                     "talewright: --name takes 1 to 12 characters, none of them / \" or : and the first not a dot, not 'A/B'"},
        ArgumentCase{"gems 3 --detailed --save /tmp --name .hidden", 2,
                     "talewright: --name takes 1 to 12 characters, none of them / \" or : and the first not a dot, "
                     "not '.hidden'"},
        ArgumentCase{"gems 3 --detailed --save /tmp --name ABCDEFGHIJKLM", 2,
                     "talewright: --name takes 1 to 12 characters, none of them / \" or : and the first not a dot, "
                     "not 'ABCDEFGHIJKLM'"},
        ArgumentCase{"gems 3 --detailed --save /etc/hostname", 1, "talewright: /etc/hostname exists and is not a folder"},
        ArgumentCase{"gems 3 --detailed --save /etc/hostname/deeper", 1,
                     "talewright: /etc/hostname exists and is not a folder"},
        // GNU forms: "--" ends the options for the whole line, short forms,
        // a later option wins.
        ArgumentCase{"roll --seed 1 -- 3D6", 0, "9"},
        ArgumentCase{"--seed 1 -- roll 3D6", 0, "9"},
        ArgumentCase{"roll 3D6 --seed 1 -- --seed", 2, "talewright: unexpected argument '--seed'"},
        ArgumentCase{"--seed 1 -- dance", 2,
                     "talewright: unknown command 'dance': roll, gems, jewellery, magic, hoard or character"},
        ArgumentCase{"gems --seed 1 -- -3", 2,
                     "talewright: the number of gems must be a number from 1 to 1000, not '-3'"},
        ArgumentCase{"roll 3D6 --seed 9 --seed 1", 0, "9"},
        ArgumentCase{"-V", 0, "talewright (TALEWRIGHT #2) " TALEWRIGHT_VERSION},
        ArgumentCase{"-h", 0, "Usage: talewright"},
        ArgumentCase{"gems -h", 0, "N gems (1-1000; 1-100 itemised), their number and total value"},
        ArgumentCase{"roll 3D6 -q", 0, "12"},
        ArgumentCase{"jewelry 2 --seed 1", 0, "2 JEWELRY - TOTAL VALUE 2100 GP"},
        ArgumentCase{"roll 3D6 --format xml", 2, "talewright: --format takes text or json, not 'xml'"},
        ArgumentCase{"roll 3D6 --format", 2, "talewright: option '--format' needs a value"},
        ArgumentCase{"roll 3D6 --seed 1 --format=json", 0,
                     R"({"kind":"roll","seed":{"run":1,"index":0},"supplement":false,"expression":"3D6","rolls":[9],)"
                     R"("text":"9\n"})"},
        ArgumentCase{"magic swords 3 --detailed", 2,
                     "talewright: option '--detailed' goes with 'gems' and 'jewellery' only"},
        ArgumentCase{"gems 3 --detailed=yes", 2, "talewright: option '--detailed' takes no value"},
        // "--NAME=" gives the empty value; the next argument stays its own.
        ArgumentCase{"hoard A --save= B", 2, "talewright: --save needs a directory"},
        ArgumentCase{"roll 3D6 --count= 2", 2, "talewright: --count takes a number from 1 to 4294967295, not ''"},
        ArgumentCase{"character --name= --seed 1", 2,
                     "talewright: --name takes 1 to 12 characters, none of them / \" or : and the first not a dot, not ''"},
        ArgumentCase{"hoard A --name= B", 2, "talewright: unexpected argument 'B'"},
        ArgumentCase{"hoard A --force=", 2, "talewright: option '--force' takes no value"},
        ArgumentCase{"roll 3D6 --quiet=", 2, "talewright: option '--quiet' takes no value"},
        ArgumentCase{"roll --seed 1 -- 3D6 --save=", 2, "talewright: unexpected argument '--save='"}));

// --- Seeds -------------------------------------------------------------------

TEST(BatchSeed, TheSameSeedGivesTheSameBytesAndAnotherSeedOthers) {
    // The seed's value has to stay the last argument, because args.back() replaces it below to get
    // a run that differs in nothing else.
    std::vector<std::string> args = {"gems", "100", "--detailed", "--count", "3", "--seed", "123456789"};
    BatchRun a = run(args);
    BatchRun b = run(args);
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
    EXPECT_TRUE(a.err.empty()) << "a given seed is not reported";
    args.back() = "123456790";
    EXPECT_NE(run(args).out, a.out);
}

TEST(BatchSeed, WithoutASeedTheOneUsedIsReportedAndRepeatsTheRun) {
    // Twenty rolls of a hundred-sided die leave two seeds practically no chance of giving the same
    // text; a single roll would agree by luck about once in a hundred. No seed is given, so the 99
    // from run() is used.
    BatchRun chosen = run({"roll", "20*1D100"});
    ASSERT_EQ(chosen.status, 0);
    EXPECT_EQ(chosen.err, "seed 99\n");
    EXPECT_EQ(run({"roll", "20*1D100", "--seed", "99"}).out, chosen.out);
    // The seed goes to standard error, so leaving it out must not touch the result: the output is
    // compared with that of the run that did report it.
    BatchRun quiet = run({"roll", "20*1D100", "--quiet"});
    EXPECT_EQ(quiet.err, "") << "--quiet leaves the seed out";
    EXPECT_EQ(quiet.out, chosen.out);
}

// 65541 is 65536 + 5, so both seeds have 5 in their low 16 bits and differ only above them. A
// generator seeded from 16 bits would print the same rolls twice.
TEST(BatchSeed, TheWholeThirtyTwoBitsOfTheSeedCount) {
    // Seeds that agree in their low 16 bits must still part ways.
    EXPECT_NE(run({"roll", "20*1D100", "--seed", "5"}).out, run({"roll", "20*1D100", "--seed", "65541"}).out);
}

// --- Result texts ----------------------------------------------------------------

TEST(BatchText, RepeatedRollsEndWithTheirTotalAndResultsAreSetOffByAFormFeedLine) {
    // A one-sided die takes chance out of the text: each roll is 1 + 1 = 2, and three of them
    // total 6 whatever the seed. The form feed line stands between the two results and not after
    // the last one.
    BatchRun r = run({"roll", "3*1D1+1", "--count", "2", "--seed", "0"});
    EXPECT_EQ(r.out, "2\n2\n2\n\nTOTAL - 6\n\f\n2\n2\n2\n\nTOTAL - 6\n");
}

// Checked-in outputs of a few seeded runs, byte for byte. With
// TALEWRIGHT_UPDATE_GOLDENS set, the files are written instead.
struct GoldenCase {
    // Name of the file under tests/batch/golden in the source tree.
    const char* file;
    // Split at white space like the rows above. Each row names its own seed, so its text doesn't
    // hang on the default in run().
    const char* args;
};

// A separate overload for this table's type, needed for the same reason as the one for
// ArgumentCase.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << "'" << c.args << "'"; }

class Goldens : public testing::TestWithParam<GoldenCase> {};

// Compares one run with its checked-in file, or rewrites that file. The path is built from
// TALEWRIGHT_SOURCE_DIR, which must be set in the environment; the ASSERT on it stops the test
// before a null pointer can reach std::string.
TEST_P(Goldens, MatchTheCheckedInText) {
    const char* source = std::getenv("TALEWRIGHT_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::string path = std::string(source) + "/tests/batch/golden/" + GetParam().file;
    BatchRun r = run(split(GetParam().args));
    // This has to come before the update branch: a run that fails ends the test here and can't
    // overwrite a good golden with empty or partial text.
    ASSERT_EQ(r.status, 0) << r.err;
    // Being set is enough; the variable's value isn't looked at. The return skips the comparison,
    // so a changed text shows up as a difference in the written files and not as a failure.
    if (std::getenv("TALEWRIGHT_UPDATE_GOLDENS") != nullptr) {
        std::ofstream(path, std::ios::binary) << r.out;
        return;
    }
    // Opened in binary, as it was written, so that line ends and form feeds are compared exactly
    // as the run produced them.
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    // The extra parentheses around the first iterator matter: without them the line would declare
    // a function named expected instead of a string.
    std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(r.out, expected) << GetParam().args;
}

// Several rows come in pairs, such as roll.txt and roll.jsonl, with the same command and seed in
// two formats. A change to the draws moves both files of a pair, while a change to one format
// moves one. A new row needs its file first, made by a run with TALEWRIGHT_UPDATE_GOLDENS set.
INSTANTIATE_TEST_SUITE_P(Batch, Goldens,
                         testing::Values(GoldenCase{"roll.txt", "roll 30*3D6+1 --seed 2026"},
                                         GoldenCase{"gems.txt", "gems 40 --detailed --seed 11"},
                                         GoldenCase{"gems_brief.txt", "gems 1000 --count 3 --seed 12"},
                                         GoldenCase{"jewellery.txt", "jewellery 30 --detailed --seed 13"},
                                         GoldenCase{"swords.txt", "magic swords 25 --seed 14"},
                                         GoldenCase{"misc_magic.txt", "magic misc-magic 40 --supplement --seed 15"},
                                         GoldenCase{"scrolls.txt", "magic B 10 --seed 16"},
                                         GoldenCase{"hoard.txt", "hoard A,H,V --seed 17"},
                                         GoldenCase{"hoards.txt", "hoard a,b,c,d,e --count 4 --supplement --seed 18"},
                                         GoldenCase{"character.txt", "character --seed 19 --name Aldric"},
                                         GoldenCase{"characters.txt", "character --count 3 --supplement --seed 20"},
                                         GoldenCase{"multi.txt",
                                                    "character --classes thief/fighter --race half-elf --sex female "
                                                    "--scores 16,12,9,17,14,10 --level 3/4 --alignment CN --seed 21"},
                                         // JSON Lines, one object per result.
                                         GoldenCase{"roll.jsonl", "roll 30*3D6+1 --seed 2026 --format json"},
                                         GoldenCase{"rolls.jsonl", "roll 1D20 --count 3 --seed 7 --format=json"},
                                         GoldenCase{"gems.jsonl", "gems 12 --detailed --count 2 --seed 11 --format json"},
                                         GoldenCase{"gems_brief.jsonl", "gems 1000 --count 3 --seed 12 --format json"},
                                         GoldenCase{"jewellery.jsonl", "jewellery 8 --detailed --seed 13 --format json"},
                                         GoldenCase{"swords.jsonl", "magic swords 25 --seed 14 --format json"},
                                         GoldenCase{"misc_magic.jsonl",
                                                    "magic misc-magic 40 --supplement --seed 15 --format json"},
                                         GoldenCase{"wands.jsonl", "magic D 20 --count 2 --seed 22 --format json"},
                                         GoldenCase{"hoard.jsonl", "hoard A,H,V --seed 17 --format json"},
                                         GoldenCase{"hoards.jsonl",
                                                    "hoard a,b,c,d,e --count 4 --supplement --seed 18 --format json"},
                                         GoldenCase{"character.jsonl", "character --seed 19 --name Aldric --format json"},
                                         GoldenCase{"characters.jsonl",
                                                    "character --count 3 --supplement --seed 20 --format json"},
                                         GoldenCase{"multi.jsonl",
                                                    "character --classes thief/fighter --race half-elf --sex female "
                                                    "--scores 16,12,9,17,14,10 --level 3/4 --alignment CN --seed 21 "
                                                    "--format json"}));

// --- Saving ------------------------------------------------------------------------

TEST(BatchSave, EachResultIsAFileTheProgramLoads) {
    // Follows a result round the full circle: generated, shown, saved, then loaded into a fresh
    // session and compared with what was shown.
    test::TempDir dir;
    BatchRun r = run({"gems", "4", "--detailed", "--count", "2", "--seed", "8", "--save", dir.path()});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* name : {"GEMS1.TRS", "GEMS2.TRS"}) {
        struct stat st {};
        ASSERT_EQ(::stat(dir.file(name).c_str(), &st), 0) << name;
        // The size is that of the saved file and not of its text: both results, whatever their
        // length, must come to 4096 bytes.
        EXPECT_EQ(st.st_size, 4096);
    }
    // The second file, loaded as EDIT loads it, is the second result shown.
    test::TestSession t(dir.path());
    // The kind is set and the keys are queued before load_result runs, as it takes the file's name
    // from the scripted terminal. The name is typed in lower case without an extension and must
    // still find GEMS2.TRS.
    t.s().result_kind = text::ResultKind::treasure;
    t.term.type("gems2\r");
    ASSERT_EQ(files::load_result(t.s()), 0);
    // With two results there is one separator, a line holding just a form feed. Skipping its two
    // characters, "\f\n", lands on the first character of the second result.
    std::string second = r.out.substr(r.out.find("\f\n") + 2);
    // The output closes with a line end that the loaded buffer doesn't have, so one is added
    // before comparing.
    EXPECT_EQ(t.s().buffer.text() + "\n", second);
}

// --index counts from 0 and file numbers from 1, so the highest index, 4294967295, must give
// number 4294967296. That no longer fits 32 bits and would wrap to 0 there. The ten digits also
// leave two letters of HOARD in the name: HO4294967296 has 12 characters, the most that --name
// accepts too.
TEST(BatchSave, TheLastResultOfARunIsSavedUnderItsNumber) {
    test::TempDir dir;
    BatchRun r = run({"hoard", "A", "--seed", "8", "--index", "4294967295", "--save", dir.path()});
    ASSERT_EQ(r.status, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("HO4294967296.TRS").c_str(), &st), 0) << r.err;
    EXPECT_EQ(st.st_size, 4096);
}

TEST(BatchSave, ACharacterIsKeptUnderItsNameAsTheProgramKeepsIt) {
    test::TempDir dir;
    BatchRun r = run({"character", "--class", "monk", "--seed", "4", "--name", "Kwai", "--save", dir.path()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The name was given as "Kwai"; the sheet shows it in capitals, and the name typed below to
    // load it is in small letters. All three must lead to the same character.
    EXPECT_EQ(first_line(r.out), "NAME:KWAI");
    test::TestSession t(dir.path());
    // The kind has to be character this time, where the gems test above sets treasure, and it must
    // be set before the load.
    t.s().result_kind = text::ResultKind::character;
    t.term.type("kwai\r");
    ASSERT_EQ(files::load_result(t.s()), 0);
    EXPECT_EQ(t.s().buffer.text() + "\n", r.out);
}

TEST(BatchSave, ARelativeDirectoryIsTakenFromTheCurrentOneAndANameIsUsedAsGiven) {
    test::TempDir dir;
    ::mkdir(dir.file("hoards").c_str(), 0700);
    // The last argument makes the temporary directory the current one as far as the run is told;
    // the test process doesn't change its own. "hoards" must be found under it, and a single
    // result with a given name gets no number: "cellar" becomes CELLAR.TRS.
    BatchRun r = run({"magic", "potions", "3", "--seed", "1", "--save", "hoards", "--name", "cellar"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    struct stat st {};
    EXPECT_EQ(::stat(dir.file("hoards/CELLAR.TRS").c_str(), &st), 0);
}

TEST(BatchSave, AnExistingFileOfAnyCaseIsReplacedOnlyWithForceAndNothingIsWrittenBefore) {
    test::TempDir dir;
    // The file in the way belongs to the second result and differs in case from GEMS2.TRS. The
    // first result's name is free, so a run that checked each name just before saving would
    // already have written GEMS1.TRS.
    std::ofstream(dir.file("gems2.trs")) << "keep me";
    std::vector<std::string> args = {"gems", "4", "--detailed", "--count", "2", "--seed", "8", "--save", dir.path()};
    BatchRun refused = run(args);
    EXPECT_EQ(refused.status, batch::BATCH_FAILED);
    // The message must give the name as it stands on the disk, in small letters, not the one the
    // run would have made.
    EXPECT_EQ(refused.err, "talewright: " + dir.file("gems2.trs") + " exists; --force replaces it\n");
    EXPECT_TRUE(refused.out.empty());
    struct stat st {};
    EXPECT_NE(::stat(dir.file("GEMS1.TRS").c_str(), &st), 0) << "nothing is saved when one name is refused";

    // The same arguments with --force added. The old content was 7 bytes long, so a size of 4096
    // under the small-letter name shows that this very file was replaced.
    args.push_back("--force");
    ASSERT_EQ(run(args).status, 0);
    ASSERT_EQ(::stat(dir.file("gems2.trs").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 4096) << "the file of the same name in another case is the one replaced";
}

// Unlike the directory test below, this one isn't skipped for root, who could write to the file
// despite its mode. Run as root, it passes only if the mode itself is looked at.
TEST(BatchSave, AReadOnlyFileIsNotReplacedEvenWithForceAndNothingIsShownFirst) {
    test::TempDir dir;
    std::ofstream(dir.file("GEMS1.TRS")) << "keep me";
    ::chmod(dir.file("GEMS1.TRS").c_str(), 0444);
    BatchRun r = run({"gems", "4", "--detailed", "--seed", "8", "--save", dir.path(), "--force"});
    EXPECT_EQ(r.status, batch::BATCH_FAILED);
    EXPECT_EQ(r.err, "talewright: " + dir.file("GEMS1.TRS") + " is read-only or not a file; it is not replaced\n");
    EXPECT_TRUE(r.out.empty());
    std::ifstream kept(dir.file("GEMS1.TRS"));
    // The empty braces make a default istreambuf_iterator, which marks the end of the stream, so
    // the whole file is read. Comparing it all shows that the file was neither replaced nor cut
    // short.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
}

TEST(BatchSave, AReadOnlyDirectoryIsRefusedBeforeAnythingIsGenerated) {
    // Permission bits don't hold root back, so the refusal couldn't be brought about. The
    // effective user is asked for, since that is the one the kernel checks.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes in a read-only directory";
    test::TempDir dir;
    ::chmod(dir.path().c_str(), 0500);
    // Mode 0500 lets the directory be listed and entered but no file be made in it. It gets its
    // write permission back straight after the run, before any check can end the test.
    BatchRun r = run({"gems", "4", "--detailed", "--seed", "8", "--save", dir.path()});
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(r.status, batch::BATCH_FAILED);
    // The ending is the system's own text for EACCES, in English. Just the first line is compared.
    EXPECT_EQ(first_line(r.err), "talewright: cannot write in the directory " + dir.path() + ": Permission denied");
    EXPECT_TRUE(r.out.empty());
}

TEST(BatchSave, AnEmptyHoardIsShownButNotKeptAndTheNumbersGoOn) {
    test::TempDir dir;
    // Twelve results take the numbering into two digits, and type O gives both empty and filled
    // hoards among them, which the two counts at the end confirm.
    BatchRun r = run({"hoard", "O", "--count", "12", "--seed", "1", "--save", dir.path()});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> results;
    // Cuts the output back into its results. For "A\n\f\nB\n", 6 characters long, the first
    // separator is at 1, so A is taken and start moves to 4. No other separator is found, end
    // becomes 5, B is taken, and start becomes 8, past the end, which stops the loop.
    for (std::size_t start = 0; start < r.out.size();) {
        std::size_t end = r.out.find("\n\f\n", start);
        if (end == std::string::npos) end = r.out.size() - 1;  // before the last line end
        results.push_back(r.out.substr(start, end - start));
        start = end + 3;
    }
    ASSERT_EQ(results.size(), 12u) << r.out;
    int empty = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const bool none = results[i] == "NO TREASURE GENERATED";
        empty += none ? 1 : 0;
        struct stat st {};
        // Numbered to the width of the last number, 12.
        const std::string name = (i + 1 < 10 ? "HOARD0" : "HOARD") + std::to_string(i + 1) + ".TRS";
        // A file must be there exactly when the result wasn't empty. The name comes from the
        // result's place in the run and not from a count of files saved, so an empty hoard leaves
        // a gap: if the third is empty, HOARD03.TRS is missing and the fourth is still
        // HOARD04.TRS.
        EXPECT_EQ(::stat(dir.file(name).c_str(), &st) == 0, !none) << i;
    }
    // Together with the next check this makes sure the loop met both cases. If all twelve were
    // empty or all were filled, half of the rule would have gone untested.
    EXPECT_GT(empty, 0) << "type O comes out empty more often than not";
    EXPECT_LT(empty, 12);
}

TEST(BatchSave, AFailedSaveEndsTheRunWithNothingShownForThatResult) {
    // /proc takes no new files, not even from root.
    BatchRun r = run({"magic", "potions", "2", "--count", "2", "--seed", "1", "--save", "/proc"});
    EXPECT_EQ(r.status, batch::BATCH_FAILED);
    // rfind with position 0 looks at the very start and nowhere else, so this asks whether the
    // message begins this way. What follows the colon is the system's reason, which is left open.
    EXPECT_EQ(r.err.rfind("talewright: cannot save /proc/POTIONS1.TRS: ", 0), 0u) << r.err;
    // Saving has to come before showing: had the first result been printed and then saved, its
    // text would stand here although no file was kept.
    EXPECT_TRUE(r.out.empty());
}

}  // namespace
