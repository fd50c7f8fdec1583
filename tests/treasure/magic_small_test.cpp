// Potions, rings, and rods, staves and wands: scripted draws and the exact
// text they give, then many seeded items against the tables' shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/magic_potions.h"
#include "data/magic_rings.h"
#include "data/magic_wands.h"
#include "magic_support.h"
#include "treasure/magic_category.h"

namespace {

using test::b100;
using test::below;
using test::die;
using test::Draw;

// Names for the supplement switch, so that the case tables read at a glance.
constexpr bool OFF = false;
constexpr bool ON = true;

// One item of any of the three categories. Here the expected text includes its newline, unlike the
// scroll cases.
struct ItemCase {
    const char* what;
    int category;
    bool vornhalt;
    std::vector<Draw> script;
    const char* text;  // the one item's text
};

void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.what; }

class OneItem : public testing::TestWithParam<ItemCase> {};

TEST_P(OneItem, ComposesItsText) {
    const ItemCase& c = GetParam();
    EXPECT_EQ(test::compose_items(c.category, c.vornhalt, 1, c.script), c.text);
}

constexpr int POTIONS = treasure::CATEGORY_POTIONS;
constexpr int RINGS = treasure::CATEGORY_RINGS;
constexpr int WANDS = treasure::CATEGORY_RODS_STAVES_WANDS;

// The first roll chooses between the standard part and the supplement, and the second the row; a
// variant, bonus or number of charges takes one more draw. With the switch off the first roll is
// still drawn but changes nothing, so 99 stays standard. With it on, cases on both sides mark
// where the supplement or its wands begin: 65 for potions, 67 for rings and 40 for wands. below()
// and b100() values count from 0, so below(20, 19) is the top of a d20, while die() gives the
// number itself: die(25, 25) means 25 charges. Rods draw up to 50 charges, staves 25 and wands
// 100.
const ItemCase potion_cases[] = {
    {"a variant on the d20", POTIONS, OFF, b100({50, 0}) + std::vector{below(20, 4)},
     "POTION OF ANIMAL CONTROL (AVIAN)\n"},
    {"an oil of the standard part", POTIONS, OFF, b100({0, 64}), "OIL OF ETHERALNESS\n"},
    {"a philter of the standard part", POTIONS, OFF, b100({0, 70}), "PHILTER OF LOVE\n"},
    {"the standard part's other philter", POTIONS, OFF, b100({0, 74}), "PHILTER OF PERSUASIVENESS\n"},
    {"the top of the standard part", POTIONS, OFF, b100({99, 99}), "POTION OF WATER BREATHING\n"},
    {"giant control's bounds: 5 is stone", POTIONS, OFF, b100({0, 35}) + std::vector{below(20, 5)},
     "POTION OF GIANT CONTROL (STONE)\n"},
    {"giant strength's bounds: 5 is hill", POTIONS, OFF, b100({0, 36}) + std::vector{below(20, 5)},
     "POTION OF GIANT STRENGTH (HILL)\n"},
    {"undead control and the first undead", POTIONS, OFF, b100({99, 96}) + std::vector{below(20, 0)},
     "POTION OF UNDEAD CONTROL (GHASTS)\n"},
    {"a delusion's last potion", POTIONS, OFF, b100({0, 12}) + std::vector{below(20, 19)},
     "POTION OF DELUSION (WATER BREATHING)\n"},
    {"with the supplement, 64 still takes the standard part", POTIONS, ON, b100({64, 0}) + std::vector{below(20, 19)},
     "POTION OF ANIMAL CONTROL (ALL)\n"},
    {"with the supplement, 65 takes an elixir", POTIONS, ON, b100({65, 0}), "ELIXIR OF HEALTH\n"},
    {"the supplement's oils", POTIONS, ON, b100({80, 26}), "OIL OF ACID RESISTANCE\n"},
    {"the supplement's philters", POTIONS, ON, b100({80, 76}), "PHILTER OF STAMMERING & STUTTERING\n"},
    {"the oil of sharpness's bonus", POTIONS, ON, b100({99, 56}) + std::vector{below(20, 19)},
     "OIL OF SHARPNESS (+6)\n"},
    {"the oil of sharpness's +3", POTIONS, ON, b100({99, 59}) + std::vector{below(20, 5)}, "OIL OF SHARPNESS (+3)\n"},
    {"the last supplement potion", POTIONS, ON, b100({99, 99}), "POTION OF VITALITY\n"},

    {"a cursed ring with its variant", RINGS, OFF, b100({0, 0, 0}), "RING OF CONTRARINESS * (FLYING)\n"},
    {"without the supplement a high first roll is standard", RINGS, OFF, b100({99, 60, 90}),
     "RING OF REGENERATION (VAMPIRIC)\n"},
    {"wizardry's last words", RINGS, OFF, b100({0, 98, 99}), "RING OF WIZARDRY (4TH & 5TH LEVEL)\n"},
    {"wizardry's seventh word doubles three levels", RINGS, OFF, b100({0, 98, 96}),
     "RING OF WIZARDRY (1ST, 2ND & 3RD LEVEL)\n"},
    {"the supplement's ring named for a god of magic", RINGS, ON, b100({67, 21}), "RING OF THE ARCHMAGE\n"},
    {"a cursed ring without a variant", RINGS, OFF, b100({0, 90}), "RING OF WEAKNESS *\n"},
    {"with the supplement, 66 is standard", RINGS, ON, b100({66, 59, 82}), "RING OF PROTECTION (+2, 5' RADIUS)\n"},
    {"with the supplement, 67 takes its rings", RINGS, ON, b100({67, 0}), "RING OF ANIMAL FRIENDSHIP\n"},
    {"clumsiness poses as another ring", RINGS, ON, b100({80, 35, 99}), "RING OF CLUMSINESS * (WATER WALKING)\n"},
    {"clumsiness's first word ends at 10", RINGS, ON, b100({80, 35, 9}), "RING OF CLUMSINESS * (FREE ACTION)\n"},
    {"clumsiness's second word starts at 11", RINGS, ON, b100({80, 35, 10}), "RING OF CLUMSINESS * (FEATHER FALLING)\n"},
    {"clumsiness poses as the supplement's ring of jumping", RINGS, ON, b100({80, 35, 35}),
     "RING OF CLUMSINESS * (JUMPING)\n"},
    {"clumsiness poses as a ring of warmth", RINGS, ON, b100({80, 35, 79}), "RING OF CLUMSINESS * (WARMTH)\n"},
    {"the last supplement ring", RINGS, ON, b100({99, 99}), "RING OF TRUTH\n"},

    {"a rod with one charge", WANDS, OFF, b100({0, 0}) + std::vector{die(50, 1)}, "ROD OF ABSORPTION (1 CHARGE)\n"},
    {"a staff's charges", WANDS, OFF, b100({99, 19}) + std::vector{die(25, 25)}, "STAFF OF COMMAND (25 CHARGES)\n"},
    {"a wand's charges", WANDS, OFF, b100({50, 99}) + std::vector{die(100, 37)}, "WAND OF WONDER (37 CHARGES)\n"},
    {"a rod without charges", WANDS, OFF, b100({0, 8}), "ROD OF CANCELLATION\n"},
    {"the serpent has no charges", WANDS, OFF, b100({0, 26}), "STAFF OF THE SERPENT\n"},
    {"the first wand", WANDS, OFF, b100({0, 33}) + std::vector{die(100, 2)}, "WAND OF CONJURATION (2 CHARGES)\n"},
    {"with the supplement, 39 takes rods and staves", WANDS, ON, b100({39, 0}) + std::vector{die(50, 50)},
     "ROD OF ABSORPTION (50 CHARGES)\n"},
    {"the staff of the spear: its bonus right after the name", WANDS, ON, b100({0, 75}) + std::vector{below(20, 12)},
     "STAFF OF THE SPEAR+3\n"},
    {"the spear's first bonus", WANDS, ON, b100({0, 75}) + std::vector{below(20, 0)}, "STAFF OF THE SPEAR+1\n"},
    {"the spear's last row gives 3", WANDS, ON, b100({0, 72}) + std::vector{below(20, 19)}, "STAFF OF THE SPEAR+3\n"},
    {"the spear's 5", WANDS, ON, b100({0, 73}) + std::vector{below(20, 18)}, "STAFF OF THE SPEAR+5\n"},
    {"the mace has no charges", WANDS, ON, b100({0, 50}), "STAFF OF THE MACE\n"},
    {"slinging has no charges", WANDS, ON, b100({0, 65}), "STAFF OF SLINGING\n"},
    {"a supplement rod past cancellation", WANDS, ON, b100({10, 23}) + std::vector{die(50, 9)},
     "ROD OF FLAILING (9 CHARGES)\n"},
    {"with the supplement, 40 takes its wands", WANDS, ON, b100({40, 0}), "WAND OF ANYTHING\n"},
    {"the buckler wand has charges", WANDS, ON, b100({40, 1}) + std::vector{die(100, 5)},
     "WAND OF THE BUCKLER (5 CHARGES)\n"},
    {"the last supplement wand", WANDS, ON, b100({99, 99}) + std::vector{die(100, 100)},
     "WAND OF WONDER (100 CHARGES)\n"},
};

// The array holds the ring and wand cases as well as the potions, so this one line runs all three.
INSTANTIATE_TEST_SUITE_P(SmallCategories, OneItem, testing::ValuesIn(potion_cases));

TEST(SmallCategories, EachItemOnItsOwnLineCountingDown) {
    // Each potion here takes two rolls: 0, 64 then 0, 70 then 0, 99.
    EXPECT_EQ(test::compose_items(POTIONS, OFF, 3, b100({0, 64, 0, 70, 0, 99})),
              "OIL OF ETHERALNESS\nPHILTER OF LOVE\nPOTION OF WATER BREATHING\n");
    // The rod of cancellation has no charges and must not draw any. If it did, it would use up the
    // die meant for the rod of absorption after it.
    EXPECT_EQ(test::compose_items(WANDS, OFF, 2, b100({0, 8}) + b100({0, 0}) + std::vector{die(50, 2)}),
              "ROD OF CANCELLATION\nROD OF ABSORPTION (2 CHARGES)\n");
    // A count of zero gives no text, and the empty script shows that no draw is expected.
    EXPECT_EQ(test::compose_items(RINGS, ON, 0, {}), "");
}

// --- Shares over many items -----------------------------------------------------

std::vector<test::RowShare> potion_rows(double standard, double supplement) {
    std::vector<test::RowShare> rows;
    // Gives the words an item of this row starts with, prefix and name. The prefix is looked up by
    // row because the table also holds oils, philters and elixirs.
    auto text = [](std::size_t row) {
        return std::string(data::potion_prefixes[static_cast<std::size_t>(data::potion_prefix_of(static_cast<int>(row)))])
            .append(data::potion_table[row].name);
    };
    // Rows 0 to 34 are the standard part and 35 to 53 the supplement's. Both ends belong to the
    // part, so the second starts one after the first ends.
    test::add_part(rows, data::potion_table, 0, 34, standard, text);
    test::add_part(rows, data::potion_table, 35, 53, supplement, text);
    return rows;
}

TEST(SmallCategoryShares, PotionsWithoutTheSupplementNeverLeaveTheStandardPart) {
    // The supplement's rows are still listed, with a weight of 0, so that they are expected to
    // take no share instead of being left out.
    test::expect_row_shares(POTIONS, OFF, potion_rows(1.0, 0.0));
}

TEST(SmallCategoryShares, PotionsWithTheSupplementTakeItsPartAThirdOfTheTime) {
    // First rolls 0 to 64 keep the standard part, which is 65 in 100, and 65 to 99 leave it.
    test::expect_row_shares(POTIONS, ON, potion_rows(0.65, 0.35));
}

// Built like the potion rows, but one prefix serves the whole table.
std::vector<test::RowShare> ring_rows(double standard, double supplement) {
    std::vector<test::RowShare> rows;
    auto text = [](std::size_t row) { return std::string("RING OF ").append(data::ring_table[row].name); };
    // Rows 0 to 23 are the standard rings and 24 to 36 the supplement's.
    test::add_part(rows, data::ring_table, 0, 23, standard, text);
    test::add_part(rows, data::ring_table, 24, 36, supplement, text);
    return rows;
}

TEST(SmallCategoryShares, RingsByTheSwitch) {
    test::expect_row_shares(RINGS, OFF, ring_rows(1.0, 0.0));
    // The supplement's rings begin at a first roll of 67, so the standard part keeps rolls 0 to
    // 66.
    test::expect_row_shares(RINGS, ON, ring_rows(0.67, 0.33));
}

// Takes a single range with its weight, because the wand table is not split into the same two
// parts as the others: with the switch on, two ranges share the items and the standard one is not
// used.
std::vector<test::RowShare> wand_rows(std::size_t first, std::size_t last, double weight) {
    std::vector<test::RowShare> rows;
    auto text = [](std::size_t row) {
        return std::string(data::wand_prefixes[static_cast<std::size_t>(data::wand_prefix_of(static_cast<int>(row)))])
            .append(data::wand_table[row].name);
    };
    test::add_part(rows, data::wand_table, first, last, weight, text);
    return rows;
}

TEST(SmallCategoryShares, RodsStavesAndWandsTakeOneSideOfTheSwitchOnly) {
    // Without the supplement rows 0 to 29 take everything.
    test::expect_row_shares(WANDS, OFF, wand_rows(0, 29, 1.0));
    // With the supplement, first rolls 0 to 39 go to its rods and staves in rows 30 to 54, and 40
    // to 99 to its wands in rows 55 to 82. That gives the weights 0.4 and 0.6.
    std::vector<test::RowShare> on = wand_rows(30, 54, 0.4);
    // Both ranges are joined into one list before the check, since neither makes up the whole by
    // itself.
    for (auto& row : wand_rows(55, 82, 0.6)) on.push_back(row);
    test::expect_row_shares(WANDS, ON, on);
}

}  // namespace
