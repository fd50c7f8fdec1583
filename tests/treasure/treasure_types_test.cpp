// Hoards by treasure-type letter: the answer's form, each letter's rolls
// with scripted draws, the composition of a hoard through a stand-in
// category generator (so these hold whatever the magic item generators
// write), the whole entry headless, and each letter's chances over many
// seeded hoards.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "console/keys.h"
#include "data/treasure_types.h"
#include "support/compose.h"
#include "support/files.h"
#include "support/frequency.h"
#include "support/generator_draws.h"
#include "support/scripted_draws.h"
#include "support/test_session.h"
#include "treasure/magic_category.h"
#include "dialogs/treasure_menu.h"
#include "treasure/treasure_request.h"
#include "treasure/records.h"
#include "treasure/treasure_types.h"

namespace {

using test::b100;
using test::below;
using test::die;
using test::Draw;
using test::file_bytes;
using treasure::Hoard;

// Escape and Ctrl-Q are kept as strings so that they join into typed key scripts with +.
const std::string ESC = "\x1b";
const std::string QUIT(1, static_cast<char>(console::KEY_CTRL_Q));

// Maps 'A' to row 0 and 'Z' to row 25. The letter must be upper case: 'a' would give 32, past the
// 26 letters.
int row(char letter) { return letter - 'A'; }

// A percentile draw that misses every column of `letter` that it has.
std::vector<Draw> coins_missed(char letter) {
    // Scripted draws are consumed in order, so the script needs one entry for each column with a
    // chance and none for the others. A 99 misses chances up to 99 but still hits a chance of 100,
    // so J to N cannot be made to miss this way.
    std::vector<Draw> out;
    for (int column = 0; column < data::TREASURE_COLUMNS; ++column) {
        if (data::treasure_amount(column, row(letter)).chance != 0) out.push_back(below(100, 99));
    }
    return out;
}

// One draw per listed result, in the order given. A total such as 4d10 is written as its four
// separate dice.
std::vector<Draw> dice(int sides, std::initializer_list<int> results) {
    std::vector<Draw> out;
    for (int r : results) out.push_back(die(sides, r));
    return out;
}

// Rolls one letter into a fresh hoard with no randomness left in it. The script must hold exactly
// the draws that the letter makes.
Hoard roll(char letter, const std::vector<Draw>& script) {
    Hoard h;
    test::ScriptedDraws draws(script);
    treasure::roll_treasure_type(row(letter), h, draws);
    // Leftover draws mean the letter rolled less often than the rules say, even if the totals
    // happen to agree. It is an EXPECT because gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    EXPECT_EQ(draws.left(), 0u) << letter << ": draws left over";
    return h;
}

// Builds a full row of nine counts from the categories named. Those not named stay zero, so
// comparing whole arrays also shows that nothing landed elsewhere. Naming a category twice keeps
// the last count, not the sum.
std::array<std::int16_t, 9> counts(std::initializer_list<std::pair<int, int>> set) {
    std::array<std::int16_t, 9> out{};
    for (auto [category, count] : set) out[static_cast<std::size_t>(category)] = static_cast<std::int16_t>(count);
    return out;
}

// --- The answer ----------------------------------------------------------------

struct AnswerCase {
    const char* typed;
    std::vector<int> letters;  // empty: asked again
};

// gtest finds this overload by the argument's type and uses it to show the parameter when a case
// fails.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class LetterAnswer : public testing::TestWithParam<AnswerCase> {};

// An accepted answer must give the rows in typing order with repeats kept: "z,Z,m" becomes 25, 25,
// 12, whichever case is typed.
TEST_P(LetterAnswer, TakesSingleLettersBetweenSingleCommas) {
    const AnswerCase& c = GetParam();
    treasure::TreasureLetters parsed;
    bool ok = treasure::parse_treasure_letters(c.typed, parsed);
    // An empty list in the case stands for a refusal, so acceptance has to agree with the list
    // having entries.
    ASSERT_EQ(ok, !c.letters.empty());
    if (!ok) return;
    // Compares just the first count rows; whatever lies in the array beyond them is no part of the
    // answer.
    std::vector<int> got(parsed.rows.begin(), parsed.rows.begin() + parsed.count);
    EXPECT_EQ(got, c.letters);
}

// The characters @, [, ` and { sit directly beside the letter ranges in ASCII, so they catch a
// range check that is off by one. Twenty letters with nineteen commas make 39 characters, the
// longest answer accepted; twenty-one letters would need 41.
INSTANTIATE_TEST_SUITE_P(
    Answers, LetterAnswer,
    testing::Values(AnswerCase{"A", {0}}, AnswerCase{"a,q", {0, 16}}, AnswerCase{"A,A", {0, 0}},
                    AnswerCase{"z,Z,m", {25, 25, 12}},
                    AnswerCase{"A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T",
                               {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
                    AnswerCase{"A, B", {}}, AnswerCase{"AB", {}}, AnswerCase{"A,", {}}, AnswerCase{"", {}},
                    AnswerCase{",A", {}}, AnswerCase{"A,,B", {}}, AnswerCase{" A", {}}, AnswerCase{"A ", {}},
                    AnswerCase{"A;B", {}}, AnswerCase{"1", {}}, AnswerCase{"@", {}}, AnswerCase{"[", {}},
                    AnswerCase{"`", {}}, AnswerCase{"{", {}}, AnswerCase{"A,\xC4", {}},
                    // More than the entry's 39 characters hold.
                    AnswerCase{"A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U", {}}));

// Three bad answers are typed in turn, a space after the comma, two letters together and an empty
// line, and then Escape.
TEST(LetterPrompt, AsksAgainUntilWellFormedAndEscapeComposesNothing) {
    test::TestSession ts;
    treasure::TreasureRequest t;
    ts.s().buffer.set_text("EARLIER RESULT");
    ts.term.type("A, B\rAB\r\r" + ESC);
    dialogs::treasure_by_letters(ts.s(), t);
    // No keys left shows that the prompt came back after each refusal and that Escape, not a bad
    // answer, ended the call.
    EXPECT_EQ(ts.term.keys_left(), 0u);
    EXPECT_EQ(ts.line(22), "ENTER TREASURE LETTERS(S):");
    EXPECT_EQ(ts.at(1, 21, 80), std::string(80, console::RULE_CHAR));
    EXPECT_TRUE(ts.con().screen_mode());
    // Text put in the buffer beforehand must survive, which shows that leaving by Escape never
    // starts composing.
    EXPECT_EQ(ts.s().buffer.text(), "EARLIER RESULT");
}

TEST(LetterPrompt, TheAnswerIsTypedOnTheNextLineInReverse) {
    test::TestSession ts;
    treasure::TreasureRequest t;
    // 41 characters and no Enter: the last comma and the "u" do not fit, and the prompt is still
    // open when the keys run out.
    ts.term.type("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u");
    // The call would otherwise wait for more keys. Ending it with the script leaves the screen as
    // it stood at that moment, ready to be checked.
    test::run_until_script_ends([&] { dialogs::treasure_by_letters(ts.s(), t); });
    // The 39 characters of twenty letters, and not one more.
    EXPECT_EQ(ts.line(23), "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t");
    // Compares the first cell of the answer's row with that of the prompt's row, so the test
    // depends on the two differing and not on particular colours.
    EXPECT_NE(ts.attr(1, 23), ts.attr(1, 22));
}

// --- One letter's rolls ----------------------------------------------------------

TEST(TreasureTypeRoll, JIsThreeD8CopperUnmultipliedWithoutMagic) {
    // J's copper chance is 100, so even a 99 hits, and 8 + 1 + 5 gives 14 with no multiplier. The
    // script ends there, so a draw for magic, which J lacks, would find nothing left.
    Hoard h = roll('J', b100({99}) + dice(8, {8, 1, 5}));
    EXPECT_EQ(h.coin_totals, (std::array<std::int32_t, 7>{14, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(h.magic_counts, counts({}));
}

TEST(TreasureTypeRoll, ChancesHitBelowTheirPercentAndMultiplyCoinsOnly) {
    // A: CP 25% 1d6, SP 30% 1d6, EP 35% 1d6, GP 40% 1d10 (x1000); PP 25%
    // 1d4 x100; gems 60% 4d10; jewellery 50% 3d10; magic 30%.
    Hoard h = roll('A', b100({24}) + dice(6, {3}) + b100({30}) + b100({34}) + dice(6, {1}) + b100({39}) +
                            dice(10, {10}) + b100({24}) + dice(4, {4}) + b100({59}) + dice(10, {4, 3, 2, 1}) +
                            b100({50}) + b100({30}));
    // A draw equal to the chance misses, so SP at 30, jewellery at 50 and magic at 30 yield
    // nothing and have no dice in the script. Copper is 3 x 1000, platinum 4 x 100, and the gems
    // are 4 + 3 + 2 + 1 = 10 without a multiplier.
    EXPECT_EQ(h.coin_totals, (std::array<std::int32_t, 7>{3000, 0, 1000, 10000, 400, 10, 0}));
    EXPECT_EQ(h.magic_counts, counts({}));
}

// The hoard is not reset between rolls: the first adds 3 copper, the second 24, and the total is
// 27.
TEST(TreasureTypeRoll, ALetterTwiceSumsIntoOneHoard) {
    Hoard h;
    test::ScriptedDraws draws(b100({0}) + dice(8, {1, 1, 1}) + b100({0}) + dice(8, {8, 8, 8}));
    treasure::roll_treasure_type(row('J'), h, draws);
    treasure::roll_treasure_type(row('J'), h, draws);
    EXPECT_EQ(h.coin_totals[0], 27);
}

// One magic roll: the draws that follow the missed coin columns, and the counts that must come out
// of them.
struct MagicCase {
    const char* what;
    char letter;
    std::vector<Draw> magic;  // from the magic chance on
    std::array<std::int16_t, 9> counts;
};

void PrintTo(const MagicCase& c, std::ostream* os) { *os << c.what; }

class MagicEntry : public testing::TestWithParam<MagicCase> {};

// Takes a letter past its coin columns with misses, then feeds it the magic draws. For D, 14 hits
// the 15% chance and gives the fixed potion; 50 is no map and 0 a potion; 50 is no map and 20 a
// scroll, making two potions and a scroll.
TEST_P(MagicEntry, AddsItsItemsPerCategory) {
    const MagicCase& c = GetParam();
    Hoard h = roll(c.letter, coins_missed(c.letter) + c.magic);
    EXPECT_EQ(h.magic_counts, c.counts);
    // Coins, gems and jewellery must all stay at zero, which confirms that the misses put in front
    // really missed.
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(h.coin_totals[i], 0) << i;
}

using treasure::CATEGORY_ARMOUR_SHIELDS;
using treasure::CATEGORY_MAPS;
using treasure::CATEGORY_MISC_MAGIC;
using treasure::CATEGORY_MISC_WEAPONS;
using treasure::CATEGORY_POTIONS;
using treasure::CATEGORY_RINGS;
using treasure::CATEGORY_RODS_STAVES_WANDS;
using treasure::CATEGORY_SCROLLS;
using treasure::CATEGORY_SWORDS;

// Percentile draws of random_magic_categories: 0 potion, 20 scroll, 35 ring,
// 40 rod, 45 miscellaneous magic, 74 armour, 75 sword, 99 miscellaneous weapon.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MagicEntry,
    testing::Values(
        MagicCase{"A misses at its chance", 'A', b100({30}), counts({})},
        MagicCase{"A: a map on a draw below 10, else a category each", 'A', b100({29, 9, 10, 45, 99, 99}),
                  counts({{CATEGORY_MAPS, 1}, {CATEGORY_MISC_MAGIC, 1}, {CATEGORY_MISC_WEAPONS, 1}})},
        MagicCase{"B: no map roll, categories outside 5-7 rolled again", 'B', b100({9, 0, 19, 20, 35, 40, 45, 74}),
                  counts({{CATEGORY_ARMOUR_SHIELDS, 1}})},
        MagicCase{"D: a potion first, then two random", 'D', b100({14, 50, 0, 50, 20}),
                  counts({{CATEGORY_POTIONS, 2}, {CATEGORY_SCROLLS, 1}})},
        MagicCase{"F: a potion and a scroll, then categories 0-5 only", 'F', b100({0, 10, 75, 99, 40, 0, 10, 74}),
                  counts({{CATEGORY_POTIONS, 1},
                          {CATEGORY_SCROLLS, 1},
                          {CATEGORY_RODS_STAVES_WANDS, 1},
                          {CATEGORY_MAPS, 1},
                          {CATEGORY_ARMOUR_SHIELDS, 1}})},
        MagicCase{"S: 2d4 potions", 'S', b100({39}) + dice(4, {4, 3}), counts({{CATEGORY_POTIONS, 7}})},
        MagicCase{"S misses at 40", 'S', b100({40}), counts({})},
        MagicCase{"T: 1d4 scrolls", 'T', b100({49}) + dice(4, {2}), counts({{CATEGORY_SCROLLS, 2}})},
        MagicCase{"U: one of each from rings to maps", 'U', b100({69}),
                  counts({{CATEGORY_RINGS, 1},
                          {CATEGORY_RODS_STAVES_WANDS, 1},
                          {CATEGORY_MISC_MAGIC, 1},
                          {CATEGORY_ARMOUR_SHIELDS, 1},
                          {CATEGORY_SWORDS, 1},
                          {CATEGORY_MISC_WEAPONS, 1},
                          {CATEGORY_MAPS, 1}})},
        MagicCase{"V: two of each from rings to maps", 'V', b100({84}),
                  counts({{CATEGORY_RINGS, 2},
                          {CATEGORY_RODS_STAVES_WANDS, 2},
                          {CATEGORY_MISC_MAGIC, 2},
                          {CATEGORY_ARMOUR_SHIELDS, 2},
                          {CATEGORY_SWORDS, 2},
                          {CATEGORY_MISC_WEAPONS, 2},
                          {CATEGORY_MAPS, 2}})},
        MagicCase{"V misses at 85", 'V', b100({85}), counts({})},
        MagicCase{"W: exactly one map", 'W', b100({54}), counts({{CATEGORY_MAPS, 1}})},
        MagicCase{"X: a potion and a miscellaneous magic item", 'X', b100({59}),
                  counts({{CATEGORY_POTIONS, 1}, {CATEGORY_MISC_MAGIC, 1}})},
        MagicCase{"Y has no magic roll", 'Y', {}, counts({})}),
    [](const auto& param_info) { return std::string(1, param_info.param.letter) + std::to_string(param_info.index); });

// --- Coins as shown ----------------------------------------------------------------

struct CoinCase {
    // Columns 0 to 4 are CP, SP, EP, GP and PP. The total is what the letter rolled, and shown is
    // what the player reads after the scripted draw.
    int column;
    std::int32_t total;
    std::vector<Draw> script;
    std::int32_t shown;
};

void PrintTo(const CoinCase& c, std::ostream* os) { *os << "column " << c.column << " total " << c.total; }

class ShownCoins : public testing::TestWithParam<CoinCase> {};

// A total of at least one unit, 1000 for CP to GP and 100 for PP, gives up one unit and gets a die
// of that size back. So 7000 GP with a 1 shows 7000 - 1000 + 1 = 6001, and 999 PP with a 1 shows
// 900.
TEST_P(ShownCoins, RollsAfreshAllButTheThousandsAboveTheFirst) {
    const CoinCase& c = GetParam();
    test::ScriptedDraws draws(c.script);
    EXPECT_EQ(treasure::shown_coin_total(c.column, c.total, draws), c.shown);
    // Totals below one unit, such as 999 CP or 99 PP, carry an empty script: they are shown
    // unchanged and must not draw at all.
    EXPECT_EQ(draws.left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Totals, ShownCoins,
                         testing::Values(CoinCase{0, 999, {}, 999}, CoinCase{0, 1000, {die(1000, 1)}, 1},
                                         CoinCase{1, 1000, {die(1000, 1000)}, 1000},
                                         CoinCase{3, 7000, {die(1000, 1)}, 6001},
                                         CoinCase{2, 1024, {die(1000, 500)}, 524}, CoinCase{4, 99, {}, 99},
                                         CoinCase{4, 100, {die(100, 37)}, 37},
                                         CoinCase{4, 400, {die(100, 100)}, 400},
                                         CoinCase{4, 999, {die(100, 1)}, 900}));

// --- Composing a hoard ---------------------------------------------------------------

// Keeps one item of what the walk over categories hands it, named by its
// category and count.
void stand_in(treasure::TreasureRequest& t, draws::Draws&) {
    // Maps still go through the program's own generator, because the tests below check its
    // wording, "1 MAP" or "2 MAPS".
    if (t.category == CATEGORY_MAPS) {
        treasure::generate_maps(t);
        return;
    }
    // One record covers the whole category, with the count written into its name, so the expected
    // text shows both the order of the walk and the number handed over.
    treasure::MagicItem& item = t.records.magic.add();
    item.category = t.category;
    item.name = console::format("%s x%d", treasure::magic_category_words[static_cast<std::size_t>(t.category)],
                                static_cast<int>(t.item_count));
    // That single record accounts for all the items asked for, so none remain in the count.
    t.item_count = 0;
}

// What compose_hoard returned, together with the text it left in the buffer.
struct Composed {
    bool generated;
    std::string text;
};

// Composes a prepared hoard in a session of its own and checks that the script is used up. Pass a
// request to set its fields beforehand or to inspect them afterwards; without one a local request
// is used and discarded.
Composed compose(Hoard h, const std::vector<Draw>& script, treasure::TreasureRequest* request = nullptr) {
    test::TestSession ts;
    treasure::TreasureRequest local;
    treasure::TreasureRequest& t = request ? *request : local;
    test::ScriptedDraws draws(script);
    // The composing call has to sit between buffer_begin and buffer_finish, and the text is read
    // after the second.
    ts.con().buffer_begin();
    bool generated = dialogs::compose_hoard(ts.s(), t, h, draws, stand_in);
    ts.con().buffer_finish();
    EXPECT_EQ(draws.left(), 0u);
    return {generated, ts.s().buffer.text()};
}

// A hoard's letters are rolled on a held copy of the run's generator: the
// same hoard as drawing every number through the source, and the generator
// left where that leaves it, for every letter alone and for runs of letters.
TEST(TreasureTypeRoll, HeldLettersDrawWhatTheSourceWouldDraw) {
    std::vector<std::string> answers;
    for (char letter = 'A'; letter <= 'Z'; ++letter) answers.emplace_back(1, letter);
    // Besides the single letters, these cover a mixed run, one letter repeated, and a run of
    // twenty letters, as long as an answer can be.
    answers.insert(answers.end(), {"A,H,V", "H,H,H", "Z,X,W,U,T,S,R,Q,P,O,N,M,L,K,J,I,H,G,F,E"});
    for (const std::string& answer : answers) {
        treasure::TreasureLetters letters;
        ASSERT_TRUE(treasure::parse_treasure_letters(answer, letters));
        for (std::uint32_t seed = 1; seed <= 100; ++seed) {
            // Both sources start from the same seed, so any difference in the results comes from
            // how the numbers are drawn.
            test::SameSeedDraws draws(seed);
            treasure::TreasureRequest held, plain;
            // Const references, so the comparisons below read the records without being able to
            // change them.
            const treasure::TreasureRecords& held_records = held.records;
            const treasure::TreasureRecords& plain_records = plain.records;
            treasure::generate_letters(held, letters, draws.on_the_generator);
            treasure::generate_letters(plain, letters, draws.through_the_source);
            // Stops at the first difference, and the answer and seed in the message are enough to
            // repeat it.
            ASSERT_EQ(held_records.coins, plain_records.coins) << answer << " " << seed;
            ASSERT_EQ(held_records.maps, plain_records.maps) << answer << " " << seed;
            ASSERT_EQ(held_records.gems_gp, plain_records.gems_gp) << answer << " " << seed;
            ASSERT_EQ(held_records.jewellery_gp, plain_records.jewellery_gp) << answer << " " << seed;
            // The sizes must agree before the names are compared, since the loop indexes both
            // lists by the first one's size.
            ASSERT_EQ(held_records.magic.size(), plain_records.magic.size()) << answer << " " << seed;
            for (std::size_t i = 0; i < held_records.magic.size(); ++i) {
                ASSERT_EQ(held_records.magic[i].name, plain_records.magic[i].name) << answer << " " << seed;
            }
            // Equal records are not enough: an extra or missing draw could leave this hoard alone
            // and shift everything generated after it. Equal generator states rule that out.
            ASSERT_EQ(draws.fast.state(), draws.slow.state()) << answer << " " << seed;
        }
    }
}

TEST(ComposeHoard, CoinsThenGemsThenJewelleryThenCategoriesInOrder) {
    Hoard h;
    // The slots run CP, SP, EP, GP, PP, gems, jewellery. SP is zero and gets no line; CP and GP
    // are below 1000 and are shown as they are, so of the coins only EP and PP use a draw.
    h.coin_totals = {5, 0, 1000, 24, 150, 1, 1};
    h.magic_counts = counts({{CATEGORY_MAPS, 2}, {CATEGORY_SWORDS, 1}, {CATEGORY_POTIONS, 2}, {CATEGORY_SCROLLS, 1}});
    // EP 1000 - 1000 + 250; PP 150 - 100 + 7; a 10 GP gem (band 0 kept on a
    // 5); a 300 GP silver piece (1d10 x 100).
    treasure::TreasureRequest t;
    t.detailed = 0;
    // The script follows the order of writing: the EP and PP dice, then band and die for the gem,
    // then band and die for the jewellery.
    Composed c = compose(h, {die(1000, 250), die(100, 7), below(100, 0), die(10, 5), below(100, 0), die(10, 3)}, &t);
    EXPECT_TRUE(c.generated);
    EXPECT_EQ(c.text,
              "5 CP\n250 EP\n24 GP\n57 PP\n"
              "\n1 GEMS - TOTAL VALUE 10 GP\n"
              "\n1 JEWELRY - TOTAL VALUE 300 GP\n"
              "\n"
              "POTIONS x2\n\n"
              "SCROLLS x1\n\n"
              "SWORDS x1\n\n"
              "2 MAPS\n\n");
    // Maps are the last category in the walk, and the request is left pointing at them.
    EXPECT_EQ(t.category, CATEGORY_MAPS);
}

TEST(ComposeHoard, EachCategoryWithoutItsOwnEndIsFollowedByABreak) {
    Hoard h;
    // One item in each of the nine categories and no coins, so the text shows the complete order
    // of the walk with the maps at its end.
    for (int category = 0; category < 9; ++category) h.magic_counts[static_cast<std::size_t>(category)] = 1;
    // An empty script: with no coins, gems or jewellery to value, composing makes no draw of its
    // own.
    Composed c = compose(h, {});
    EXPECT_EQ(c.text,
              "\n"
              "POTIONS x1\n\nSCROLLS x1\n\nRINGS x1\n\nRODS/STAVES/WANDS x1\n\nMISC. MAGIC x1\n\n"
              "ARMOR/SHIELDS x1\n\nSWORDS x1\n\nMISC. WEAPONS x1\n\n1 MAP\n\n");
}

TEST(ComposeHoard, GemsAloneAndJewelleryAloneAreTotalledBriefly) {
    Hoard gems;
    gems.coin_totals[5] = 2;
    // For each gem the percentile draw picks the value band and the d10 may alter it. A 99 and
    // then a 2 give 5000 doubled, a 25 and then a 7 leave 50 as it is, for 10050 together.
    Composed g = compose(gems, {below(100, 99), die(10, 2), below(100, 25), die(10, 7)});
    // A 5000 GP gem doubled and a 50 GP gem; no stone is named.
    EXPECT_EQ(g.text, "\n2 GEMS - TOTAL VALUE 10050 GP\n\n");

    Hoard jewellery;
    jewellery.coin_totals[6] = 1;
    // The top band takes 2d6 thousands: 6 + 6 = 12, so 12000 GP.
    Composed j = compose(jewellery, {below(100, 99), die(6, 6), die(6, 6)});
    EXPECT_EQ(j.text, "\n1 JEWELRY - TOTAL VALUE 12000 GP\n\n");
}

// The return value is what tells callers that there was nothing to show; the text is not empty
// even then, as the closing break is still written.
TEST(ComposeHoard, AnEmptyHoardWritesNothingButTheBreak) {
    Composed c = compose(Hoard{}, {});
    EXPECT_FALSE(c.generated);
    EXPECT_EQ(c.text, "\n");
}

TEST(GenerateMaps, OneMapOrSeveralMaps) {
    // Writing std::pair out makes the three entries one type, a pair of int and const char*, which
    // the loop needs although the strings differ in length.
    for (auto [count, text] : {std::pair{1, "1 MAP"}, std::pair{2, "2 MAPS"}, std::pair{12, "12 MAPS"}}) {
        test::TestSession ts;
        treasure::TreasureRequest t;
        t.item_count = static_cast<std::int16_t>(count);
        ts.con().buffer_begin();
        test::generate_maps(ts.s(), t);
        ts.con().buffer_finish();
        EXPECT_EQ(ts.s().buffer.text(), text);
    }
}

// --- Whole hoards of one letter -------------------------------------------------------

// One letter rolled and composed with the program's own generators.
std::string hoard_of(test::TestSession& ts, char letter, draws::Draws& d) {
    treasure::TreasureRequest t;
    Hoard h;
    treasure::roll_treasure_type(row(letter), h, d);
    // The buffer is begun anew for each hoard, so a session can be used for thousands of them and
    // the text returned holds the latest alone.
    ts.con().buffer_begin();
    dialogs::compose_hoard(ts.s(), t, h, d);
    ts.con().buffer_finish();
    return ts.s().buffer.text();
}

TEST(WholeHoard, JAloneIsAlwaysOneCopperLineOfThreeToTwentyFour) {
    test::TestSession ts("/tmp", 2024);
    draws::GeneratorDraws draws(ts.con().random);
    // regex_match has to cover the whole text, so a second coin line, a gem total or a magic item
    // would fail the match.
    const std::regex line("([0-9]+) CP\n\n");
    // Both start outside the possible 3 to 24, so the first hoard replaces them.
    int lowest = 99, highest = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = hoard_of(ts, 'J', draws);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, line)) << text;
        int cp = std::stoi(m[1]);
        lowest = std::min(lowest, cp);
        highest = std::max(highest, cp);
    }
    // Three ones, or three eights, turn up once in 512 rolls, about six times in 3000, so both
    // ends of the range should be reached. With fewer hoards these exact checks could fail by
    // chance.
    EXPECT_EQ(lowest, 3);
    EXPECT_EQ(highest, 24);
}

TEST(WholeHoard, WWinningItsMagicListsExactlyOneMap) {
    test::TestSession ts;
    // A 0 is below any chance there is, so the magic roll is certain to win.
    test::ScriptedDraws draws(coins_missed('W') + b100({0}));
    EXPECT_EQ(hoard_of(ts, 'W', draws), "\n1 MAP\n\n");
}

TEST(WholeHoard, VWinningItsMagicEndsWithTwoMaps) {
    test::TestSession ts("/tmp", 77);
    draws::GeneratorDraws seeded(ts.con().random);
    for (int i = 0; i < 20; ++i) {
        Hoard h;
        // V has no coin columns, so its magic chance is its one draw here. Forcing that and
        // leaving the items to the seeded generator varies the text while the maps stay certain.
        test::ScriptedDraws win(b100({0}));
        treasure::roll_treasure_type(row('V'), h, win);
        treasure::TreasureRequest t;
        ts.con().buffer_begin();
        dialogs::compose_hoard(ts.s(), t, h, seeded);
        ts.con().buffer_finish();
        std::string text = ts.s().buffer.text();
        // Without eight characters the subtraction below would wrap round, and substr would throw
        // instead of the test failing with a message.
        ASSERT_GE(text.size(), 8u);
        EXPECT_EQ(text.substr(text.size() - 8), "2 MAPS\n\n") << text;
    }
}

TEST(WholeHoard, BsItemIsArmourOrAWeaponAndNeverAMap) {
    test::TestSession ts("/tmp", 555);
    draws::GeneratorDraws draws(ts.con().random);
    // Counts items by category over many rolls. At a 10% chance, 20000 rolls of B give about 2000
    // items, plenty for each of its three categories to appear.
    std::array<long, 9> seen{};
    for (int i = 0; i < 20000; ++i) {
        Hoard h;
        treasure::roll_treasure_type(row('B'), h, draws);
        for (std::size_t c = 0; c < 9; ++c) seen[c] += h.magic_counts[c];
    }
    // 0 to 4 are potions, scrolls, rings, rods and miscellaneous magic, and 8 is maps; 5 to 7 are
    // armour, swords and miscellaneous weapons.
    for (int c : {0, 1, 2, 3, 4, 8}) EXPECT_EQ(seen[static_cast<std::size_t>(c)], 0) << "category " << c;
    for (int c : {5, 6, 7}) EXPECT_GT(seen[static_cast<std::size_t>(c)], 0) << "category " << c;
}

// --- The entry, headless ---------------------------------------------------------------

TEST(TreasureByLetters, AnEmptyHoardIsReportedAndNothingOffered) {
    test::TestSession ts;
    treasure::TreasureRequest t;
    ts.term.type("o\r");
    // O has chances for copper and silver alone, so two misses leave the hoard empty.
    test::ScriptedDraws draws(coins_missed('O'));
    // The entry is still waiting for Enter when the keys run out, which keeps the message and the
    // <CR> prompt on the screen for the checks below.
    test::run_until_script_ends([&] { dialogs::treasure_by_letters(ts.s(), t, draws); });
    EXPECT_EQ(draws.left(), 0u);
    EXPECT_EQ(ts.line(22), "NO TREASURE GENERATED");
    EXPECT_EQ(ts.at(76, 25, 4), "<CR>");
    for (int line = 1; line <= 20; ++line) EXPECT_EQ(ts.line(line), "") << line;
    EXPECT_TRUE(ts.con().screen_mode());
    EXPECT_EQ(t.detailed, 0);

    // Enter, and the entry is over: no keep, save or print question follows.
    test::TestSession again;
    // The first Enter ends the answer and the second dismisses the message. The call then returns
    // by itself, so run_until_script_ends is not needed.
    again.term.type("o\r\r");
    test::ScriptedDraws same(coins_missed('O'));
    dialogs::treasure_by_letters(again.s(), t, same);
    EXPECT_EQ(again.term.keys_left(), 0u);
    EXPECT_EQ(again.printer.jobs, 0);
}

TEST(TreasureByLetters, FromTheMenuAHoardGoesToTheEditor) {
    test::TestSession ts;
    ts.s().result_kind = text::ResultKind::treasure;
    treasure::TreasureRequest t;
    // Set to 1 beforehand so that the check at the end proves the entry clears it.
    t.detailed = 1;
    // T picks the menu entry without Enter; "j" and Enter then answer the prompt.
    ts.term.type("Tj\r");
    test::run_until_script_ends([&] { dialogs::treasure_menu(ts.s(), t); });
    // The draws are not scripted here, so the amount is matched by its form.
    EXPECT_TRUE(std::regex_match(ts.line(1), std::regex("[0-9]+ CP"))) << ts.line(1);
    EXPECT_EQ(ts.line(2), "");
    EXPECT_EQ(ts.line(22).substr(0, 6), "   (\x18)") << "the editor's help lines";
    EXPECT_EQ(t.detailed, 0) << "a hoard's gems are never itemised";
}

TEST(TreasureByLetters, FromTheMenuAHoardIsKeptAndSaved) {
    test::TempDir dir;
    test::TestSession ts(dir.path());
    ts.s().result_kind = text::ResultKind::treasure;
    treasure::TreasureRequest t;
    // After the hoard is made, Ctrl-Q leaves the editor, Y and the name HOARD lead to the file, N
    // declines the last question and Q leaves the menu.
    ts.term.type("Tj\r" + QUIT + "YHOARD\rNQ");
    dialogs::treasure_menu(ts.s(), t);
    EXPECT_EQ(ts.term.keys_left(), 0u);
    // Only HOARD was typed; the extension is added on saving.
    std::string saved = file_bytes(dir.file("HOARD.TRS"));
    ASSERT_EQ(saved.size(), 4096u);
    // The text ends at the first zero byte; what follows is filling up to the fixed 4096 bytes.
    std::string text = saved.substr(0, saved.find('\0'));
    std::smatch m;
    ASSERT_TRUE(std::regex_match(text, m, std::regex("([0-9]+) CP\n\n"))) << text;
    EXPECT_GE(std::stoi(m[1]), 3);
    EXPECT_LE(std::stoi(m[1]), 24);
    // Compares the whole file, so stray bytes after the text would show up as well.
    EXPECT_EQ(saved, text + std::string(4096 - text.size(), '\0'));
}

TEST(TreasureByLetters, EscapeAtThePromptGoesBackToAClearedMenu) {
    test::TestSession ts;
    ts.s().result_kind = text::ResultKind::treasure;
    treasure::TreasureRequest t;
    // Escape comes before Enter, with an answer half typed, so the letters must be dropped and not
    // rolled.
    ts.term.type("tA,B" + ESC);
    test::run_until_script_ends([&] { dialogs::treasure_menu(ts.s(), t); });
    EXPECT_EQ(ts.line(8), std::string(20, ' ') + "(T)REASURE GENERATOR");
    // The prompt's rule and its question were on these two rows, and both have to be gone once the
    // menu is back.
    EXPECT_EQ(ts.line(21), "");
    EXPECT_EQ(ts.line(22), "");
    EXPECT_TRUE(ts.con().screen_mode());
}

// --- Chances over many seeded hoards ------------------------------------------------------

// Each letter's columns and magic entry come out as often as their chances
// say, within test::expect_shares' bound (4.5 standard deviations, under
// 0.75 percentage points with this many rolls), and every amount lies within
// its dice times its multiplier. The chances are written out here from the
// rules, not read from the table.
constexpr long HOARDS = 100000;

// Plain percentages, in the order of the hoard's slots, without the multiplier flag that the table
// keeps in its chance field.
struct LetterChances {
    char letter;
    std::array<int, 7> columns;  // CP SP EP GP PP gems jewellery
    int magic;
};

// All 26 entries must be filled in. A missing one would be zeroed, and its letter 0 would become a
// negative row.
constexpr std::array<LetterChances, 26> CHANCES = {{
    {'A', {25, 30, 35, 40, 25, 60, 50}, 30}, {'B', {50, 25, 25, 25, 0, 30, 20}, 10},
    {'C', {20, 30, 10, 0, 0, 25, 20}, 10},   {'D', {10, 15, 15, 50, 0, 30, 25}, 15},
    {'E', {5, 25, 25, 25, 0, 15, 10}, 25},   {'F', {0, 10, 15, 40, 35, 20, 10}, 30},
    {'G', {0, 0, 0, 50, 50, 30, 25}, 35},    {'H', {25, 40, 40, 55, 25, 50, 50}, 15},
    {'I', {0, 0, 0, 0, 30, 55, 50}, 15},     {'J', {100, 0, 0, 0, 0, 0, 0}, 0},
    {'K', {0, 100, 0, 0, 0, 0, 0}, 0},       {'L', {0, 0, 100, 0, 0, 0, 0}, 0},
    {'M', {0, 0, 0, 100, 0, 0, 0}, 0},       {'N', {0, 0, 0, 0, 100, 0, 0}, 0},
    {'O', {25, 20, 0, 0, 0, 0, 0}, 0},       {'P', {0, 30, 25, 0, 0, 0, 0}, 0},
    {'Q', {0, 0, 0, 0, 0, 50, 0}, 0},        {'R', {0, 0, 0, 40, 50, 55, 45}, 0},
    {'S', {0, 0, 0, 0, 0, 0, 0}, 40},        {'T', {0, 0, 0, 0, 0, 0, 0}, 50},
    {'U', {0, 0, 0, 0, 0, 90, 80}, 70},      {'V', {0, 0, 0, 0, 0, 0, 0}, 85},
    {'W', {0, 0, 0, 60, 15, 60, 50}, 55},    {'X', {0, 0, 0, 0, 0, 0, 0}, 60},
    {'Y', {0, 0, 0, 70, 0, 0, 0}, 0},        {'Z', {20, 25, 25, 30, 30, 55, 50}, 50},
}};

TEST(TreasureTypeStatistics, EachLettersChancesAndAmountsMatchItsTable) {
    test::TestSession ts("/tmp", 1987);
    draws::GeneratorDraws draws(ts.con().random);
    const char* const names[] = {"CP", "SP", "EP", "GP", "PP", "gems", "jewellery", "magic"};
    for (const LetterChances& letter : CHANCES) {
        // Slots 0 to 6 count the hoards in which that column came up, and slot 7 those with any
        // magic.
        std::array<long, 8> hits{};
        for (long i = 0; i < HOARDS; ++i) {
            Hoard h;
            treasure::roll_treasure_type(row(letter.letter), h, draws);
            for (int column = 0; column < 7; ++column) {
                const std::int32_t amount = h.coin_totals[static_cast<std::size_t>(column)];
                // Zero can only mean a miss, because a column that hits gives at least one per
                // die.
                if (amount == 0) continue;
                ++hits[static_cast<std::size_t>(column)];
                const data::TreasureAmount& a = data::treasure_amount(column, row(letter.letter));
                // The flag bit in the chance marks a multiplied column: PP, column 4, counts in
                // hundreds and the others in thousands. A's copper, 1d6 multiplied, must therefore
                // be a multiple of 1000 from 1000 to 6000.
                const std::int32_t unit = (a.chance & data::MULTIPLIED) ? (column == 4 ? 100 : 1000) : 1;
                ASSERT_EQ(amount % unit, 0) << letter.letter << " " << names[column];
                ASSERT_GE(amount, unit * a.dice) << letter.letter << " " << names[column];
                ASSERT_LE(amount, unit * a.dice * a.die_size) << letter.letter << " " << names[column];
            }
            for (std::int16_t n : h.magic_counts) {
                if (n != 0) {
                    // Counted once per hoard however many items it holds: V wins fourteen items at
                    // a time and still scores a single hit, since the chance is per hoard.
                    ++hits[7];
                    break;
                }
            }
        }
        for (std::size_t k = 0; k < 8; ++k) {
            const int chance = k < 7 ? letter.columns[k] : letter.magic;
            // Present and absent are handed over as two shares that together make up all the
            // hoards.
            const std::array<long, 2> got = {hits[k], HOARDS - hits[k]};
            const std::array<double, 2> want = {static_cast<double>(chance), static_cast<double>(100 - chance)};
            test::expect_shares(got, want, HOARDS, [&](std::size_t side) {
                return std::string(1, letter.letter) + " " + names[k] + (side == 0 ? " present" : " absent");
            });
        }
    }
}

// A random item lands on a map one time in ten, and on the categories of
// random_magic_categories otherwise.
TEST(TreasureTypeStatistics, RandomItemsFollowTheCategoryTableAndTheMapChance) {
    test::TestSession ts("/tmp", 31337);
    draws::GeneratorDraws draws(ts.con().random);
    std::array<long, 9> seen{};
    // The shares are taken of items and not of hoards, since one winning roll can bring several
    // items and half of Z's rolls bring none.
    long items = 0;
    for (long i = 0; i < 200000; ++i) {
        Hoard h;
        treasure::roll_treasure_type(row('Z'), h, draws);
        for (std::size_t c = 0; c < 9; ++c) {
            seen[c] += h.magic_counts[c];
            items += h.magic_counts[c];
        }
    }
    // Potions 20%, scrolls 15%, rings 5%, rods 5%, miscellaneous magic 15%,
    // armour 15%, swords 11%, miscellaneous weapons 14%, of the nine in ten
    // that are not maps.
    const std::array<double, 9> want = {18, 13.5, 4.5, 4.5, 13.5, 13.5, 9.9, 12.6, 10};
    test::expect_shares(seen, want, items, [](std::size_t c) { return "category " + std::to_string(c); });
}

}  // namespace
