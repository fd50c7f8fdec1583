// Miscellaneous magic, armour, swords and miscellaneous weapons: scripted
// draws and the exact text they give, then many seeded items against the
// tables' shares with the switch off and on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogs/treasure_menu.h"
#include "support/compose.h"
#include "data/intelligent_weapons.h"
#include "data/magic_armour.h"
#include "data/magic_misc.h"
#include "data/magic_swords.h"
#include "data/magic_weapons.h"
#include "magic_support.h"
#include "treasure/magic_category.h"

namespace {

using test::b100;
using test::below;
using test::die;
using test::Draw;

// The value given to use_vornhalt. The case names below say "the supplement" when they mean this
// switch is on, and it changes which tables are drawn from and which draws come first.
constexpr bool OFF = false;
constexpr bool ON = true;
// Categories handed to generate_magic_category. compose_items also expects the finished request to
// carry the same number in t.category.
constexpr int MISC = treasure::CATEGORY_MISC_MAGIC;
constexpr int ARMOUR = treasure::CATEGORY_ARMOUR_SHIELDS;
constexpr int SWORDS = treasure::CATEGORY_SWORDS;
constexpr int WEAPONS = treasure::CATEGORY_MISC_WEAPONS;

// The intelligence roll of a weapon that gets none.
const std::vector<Draw> DULL = b100({0});

// One item and the draws that lead to it. compose_items fails when draws are left over, so a
// script has to hold exactly what the item uses, in the order the generator asks.
struct ItemCase {
    // Label for the printed test parameter only; it plays no part in the comparison.
    const char* what;
    int category;
    bool vornhalt;
    std::vector<Draw> script;
    // The whole composed text, line ends included: one "\n" after magic and armour, two after
    // swords and weapons.
    const char* text;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as ItemCase. Without it a failing case would be shown as raw bytes instead of its
// label.
void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.what; }

class LargeItem : public testing::TestWithParam<ItemCase> {};

// Composes a single item per case, so a missing or additional draw shows up in the case that
// caused it and cannot shift the draws of a following item.
TEST_P(LargeItem, ComposesItsText) {
    const ItemCase& c = GetParam();
    EXPECT_EQ(test::compose_items(c.category, c.vornhalt, 1, c.script), c.text);
}

// The group draw for miscellaneous magic with the switch off: one of five equal groups, counted
// from 0. With the switch on the group comes from a percentile, so those cases start with a plain
// b100 value instead.
std::vector<Draw> group(int g) { return {below(5, g)}; }

// Percentile draws run from 0 to 99. With the switch on, b100({70, 0, 99}) reads as group, row,
// variant: 70 is the first value past the standard groups (69 still gives WINGS OF FLYING), 0
// takes that group's first row and 99 its last level. Dice count from 1, and javelins add one to
// the roll, so die(4, 4) prints 5. DULL must stay defined above this array, since both are filled
// at start-up in the order they are written.
const ItemCase misc_cases[] = {
    {"the first item of the first group", MISC, OFF, group(0) + b100({0}), "ALCHEMY JUG\n"},
    {"a capacity", MISC, OFF, group(0) + b100({22, 95}), "BAG OF HOLDING (1500LB)\n"},
    {"the bracers' first armour class", MISC, OFF, group(0) + b100({78, 0}), "BRACERS OF DEFENSE (AC 8)\n"},
    {"a crystal ball", MISC, OFF, group(1) + b100({59, 90}), "CRYSTAL BALL (WITH TELEPATHY)\n"},
    {"the last of group 1", MISC, OFF, group(1) + b100({99}), "EYES OF PETRIFICATION *\n"},
    {"javelins of lightning, 2 to 5", MISC, OFF, group(2) + b100({80}) + std::vector{die(4, 4)},
     "5 JAVELINS OF LIGHTNING\n"},
    {"javelins of piercing, 2 to 8", MISC, OFF, group(2) + b100({85}) + std::vector{die(7, 1)},
     "2 JAVELINS OF PIERCING\n"},
    {"a figurine", MISC, OFF, group(2) + b100({0, 99}), "FIGURINE OF WONDROUS POWER (SERPENTINE OWL)\n"},
    {"an iron flask, mostly empty", MISC, OFF, group(2) + b100({79, 49}), "IRON FLASK (EMPTY)\n"},
    {"a pearl of power", MISC, OFF, group(3) + b100({45, 99}), "PEARL OF POWER (TWO SPELLS)\n"},
    {"the feather token row", MISC, OFF, group(3) + b100({99, 20}), "FEATHER TOKEN (BIRD)\n"},
    {"the rug's sizes are the carpet's", MISC, OFF, group(4) + b100({31, 20}), "RUG OF SMOTHERING * (4' X 6')\n"},
    {"the last standard group's last item", MISC, OFF, group(4) + b100({99}), "WINGS OF FLYING\n"},
    {"with the supplement the group is a percentile", MISC, ON, b100({69, 99}), "WINGS OF FLYING\n"},
    {"the supplement's javelins too", MISC, ON, b100({30, 84}) + std::vector{die(4, 1)}, "2 JAVELINS OF LIGHTNING\n"},
    {"the supplement's first group", MISC, ON, b100({70, 0, 99}), "AMULET VS. UNDEAD (9TH LEVEL)\n"},
    {"winged boots", MISC, ON, b100({84, 19, 50}), "WINGED BOOTS (SPEED 21)\n"},
    {"the supplement's first group's last", MISC, ON, b100({72, 99}), "HAT OF STUPIDITY *\n"},
    {"the horn of fog", MISC, ON, b100({85, 5}), "HORN OF FOG\n"},
    {"a scarab against golems", MISC, ON, b100({99, 49, 95}), "SCARAB VS. GOLEMS (ANY)\n"},
    {"the spell component case row", MISC, ON, b100({99, 99, 0}), "SPELL COMPONENT CASE (USEABLE 2 TIMES/DAY)\n"},

    {"sized armour", ARMOUR, OFF, b100({0, 0}), "HUMAN-SIZED CHAIN MAIL +1\n"},
    {"a cursed armour's size", ARMOUR, OFF, b100({40, 99}), "GNOME/HALFLING-SIZED PLATE MAIL OF VULNERABILITY *\n"},
    {"a shield has no size", ARMOUR, OFF, b100({80}), "SHIELD +1\n"},
    {"the last shield", ARMOUR, OFF, b100({99}), "SHIELD -1, MISSILE ATTRACTOR *\n"},
    {"with the supplement, 49 is standard", ARMOUR, ON, b100({49, 18, 65}), "ELF-SIZED LEATHER ARMOR +1\n"},
    {"anything armor is sized", ARMOUR, ON, b100({50, 0, 85}), "DWARF-SIZED ANYTHING ARMOR\n"},
    {"a buckler is not", ARMOUR, ON, b100({50, 17}), "BUCKLER +2\n"},
    {"elfin chain mail by its own sizes", ARMOUR, ON, b100({99, 25, 15}), "ELF/HALF-ELF-SIZED ELFIN CHAIN MAIL +1\n"},
    {"the last elfin chain mail", ARMOUR, ON, b100({99, 40, 0}), "GNOME/HALFLING-SIZED ELFIN CHAIN MAIL +5\n"},
    {"chain mail +4 by the ordinary sizes", ARMOUR, ON, b100({99, 24, 95}), "GNOME/HALFLING-SIZED CHAIN MAIL +4\n"},
    {"the supplement's last armour", ARMOUR, ON, b100({99, 99, 64}), "HUMAN-SIZED STUDDED LEATHER +2\n"},

    {"a longsword", SWORDS, OFF, b100({0, 69}) + DULL, "LONGSWORD +1\n\n"},
    {"a two-handed sword", SWORDS, OFF, b100({25, 99}) + DULL,
     "TWO-HANDED SWORD +1, +2 VS. MAGIC-USING & ENCHANTED CREATURES\n\n"},
    {"a broadsword avenger", SWORDS, OFF, b100({79, 70}) + DULL, "BROADSWORD +5, HOLY AVENGER\n\n"},
    {"a cursed shortsword", SWORDS, OFF, b100({99, 94}) + DULL, "SHORTSWORD +2, CURSED BERSERKING *\n\n"},
    {"without the supplement a 99 kind is two-handed", SWORDS, OFF, b100({0, 99}) + DULL, "TWO-HANDED SWORD +1\n\n"},
    {"with the supplement, 94 takes a common sword", SWORDS, ON, b100({94, 0, 64}) + DULL, "LONGSWORD +1\n\n"},
    {"the supplement's kinds: 65 is a broadsword", SWORDS, ON, b100({0, 0, 65}) + DULL, "BROADSWORD +1\n\n"},
    {"the supplement's kinds: 94 is still two-handed", SWORDS, ON, b100({0, 0, 94}) + DULL,
     "TWO-HANDED SWORD +1\n\n"},
    {"the falchion", SWORDS, ON, b100({0, 0, 95}) + DULL, "FALCHION +1\n\n"},
    {"quickness is always a shortsword", SWORDS, ON, b100({50, 67}) + DULL, "SHORTSWORD +2, OF QUICKNESS\n\n"},
    {"the sword of the planes among the common swords", SWORDS, ON, b100({50, 80, 0}) + DULL,
     "LONGSWORD OF THE PLANES\n\n"},
    {"the anything sword among the rare", SWORDS, ON, b100({99, 15, 70}) + DULL, "BROADSWORD OF ANYTHING\n\n"},
    {"with the supplement, 95 takes a rare sword", SWORDS, ON, b100({95, 0}) + DULL, "BASTARD SWORD +2, SUN BLADE\n\n"},
    {"the final word is always a broadsword", SWORDS, ON, b100({99, 25}) + DULL, "BROADSWORD +3, FINAL WORD\n\n"},
    {"the last rare sword", SWORDS, ON, b100({99, 99, 0}) + DULL, "LONGSWORD OF WOUNDING\n\n"},
    {"an intelligent sword knows its row", SWORDS, OFF, b100({79, 0, 75, 70}),
     "LONGSWORD +5, HOLY AVENGER (LAWFUL GOOD), SEMI-EMPATHY, DETECT MAGIC IN A 10' RADIUS, IQ:12, EGO:11\n\n"},

    {"a quiver of arrows", WEAPONS, OFF, b100({0}) + std::vector{die(12, 7), die(12, 7)}, "14 ARROWS +1\n\n"},
    {"the arrow of slaying is no missile with a count, and never intelligent", WEAPONS, OFF, b100({14}),
     "ARROW OF SLAYING\n\n"},
    {"bolts", WEAPONS, OFF, b100({30}) + std::vector{die(10, 1), die(10, 10)}, "11 BOLTS +2\n\n"},
    {"a heavy crossbow", WEAPONS, OFF, b100({35, 9}) + DULL, "HEAVY CROSSBOW OF ACCURACY\n\n"},
    {"a light crossbow", WEAPONS, OFF, b100({37, 10}) + DULL, "LIGHT CROSSBOW OF SPEED\n\n"},
    {"the last standard weapon", WEAPONS, OFF, b100({99}) + DULL, "TRIDENT +3, MILITARY FORK\n\n"},
    {"an intelligent mace of disruption", WEAPONS, OFF, b100({75, 75, 70}),
     "MACE OF DISRUPTION (NEUTRAL GOOD), SEMI-EMPATHY, DETECT MAGIC IN A 10' RADIUS, IQ:12, EGO:3\n\n"},
    {"with the supplement, 49 is standard", WEAPONS, ON, b100({49, 15}) + DULL, "AXE +1\n\n"},
    {"the supplement's arrows", WEAPONS, ON, b100({50, 0}) + std::vector{die(4, 1), die(4, 1)}, "2 ARROWS +4\n\n"},
    {"six dice of bolts", WEAPONS, ON, b100({50, 5}) + std::vector(6, die(6, 6)), "36 BOLTS +1\n\n"},
    {"one dart of homing", WEAPONS, ON, b100({50, 33}) + std::vector{die(2, 1)}, "1 DART OF HOMING\n\n"},
    {"an axe of hurling's bonus", WEAPONS, ON, b100({50, 35, 75}) + DULL, "AXE OF HURLING +4\n\n"},
    {"a dagger of throwing's bonus", WEAPONS, ON, b100({50, 56, 0}) + DULL, "DAGGER OF THROWING +1\n\n"},
    {"a hornblade's size", WEAPONS, ON, b100({50, 62, 35}) + DULL, "HORNBLADE, DAGGER-SIZED, +1\n\n"},
    {"a buckle knife's digit", WEAPONS, ON, b100({50, 78, 99}) + DULL, "KNIFE, BUCKLE +4\n\n"},
    {"a quarterstaff's digit", WEAPONS, ON, b100({50, 88, 24}) + DULL, "MAGIC QUARTERSTAFF +1\n\n"},
    {"the scimitar of speed takes no suffix", WEAPONS, ON, b100({50, 94}) + DULL, "SCIMITAR OF SPEED\n\n"},
    {"the supplement's last weapon", WEAPONS, ON, b100({99, 99}) + DULL, "SPEAR +5\n\n"},
};

// The array holds cases of all four categories, not only miscellaneous magic. GoogleTest names
// each case by its index, so inserting one in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(LargeCategories, LargeItem, testing::ValuesIn(misc_cases));

// Two items in one request show what separates them and that each starts its draws afresh, the
// group draw included.
TEST(LargeCategories, MagicAndArmourEndInALineEndWeaponsInAnEmptyLine) {
    EXPECT_EQ(test::compose_items(MISC, OFF, 2, group(0) + b100({0}) + group(4) + b100({99})),
              "ALCHEMY JUG\nWINGS OF FLYING\n");
    // The shield takes 80 and no size, so the first 0 is already the second item's row and the
    // last 0 its size, HUMAN.
    EXPECT_EQ(test::compose_items(ARMOUR, OFF, 2, b100({80, 0, 0})), "SHIELD +1\nHUMAN-SIZED CHAIN MAIL +1\n");
    // The arrow of slaying uses only 14. Were it to roll for intelligence, it would swallow the 99
    // meant as the trident's row.
    EXPECT_EQ(test::compose_items(WEAPONS, OFF, 2, b100({14, 99}) + DULL), "ARROW OF SLAYING\n\nTRIDENT +3, MILITARY FORK\n\n");
}

// --- Shares over many items -----------------------------------------------------

std::vector<test::RowShare> misc_rows(bool vornhalt) {
    // Expected shares for both settings, built from the same rows in table order. Only the weight
    // of each group changes with the switch.
    std::vector<test::RowShare> rows;
    auto text = [](std::size_t row) { return std::string(data::misc_magic_table[row].name); };
    int previous = 0;
    for (int g = 0; g < data::MISC_MAGIC_GROUPS; ++g) {
        // The table stores only where each group starts, so a group ends one row before the next
        // start, and the last group at the end of the table.
        const auto first = static_cast<std::size_t>(data::misc_magic_group_starts[static_cast<std::size_t>(g)]);
        const std::size_t last = g + 1 < data::MISC_MAGIC_GROUPS
                                     ? static_cast<std::size_t>(data::misc_magic_group_starts[static_cast<std::size_t>(g + 1)]) - 1
                                     : data::misc_magic_table.size() - 1;
        const int bound = data::misc_magic_groups[static_cast<std::size_t>(g)];
        // Group bounds are cumulative percentages, so a group's weight is the distance from the
        // bound before it. With the switch off each standard group has 0.2, one in five, and a row
        // 4 points wide comes to 0.8 percent of all items. The supplement's groups get 0 but keep
        // their rows, so an item from them would still be recognised and counted against an
        // expected share of zero.
        double weight = vornhalt ? (bound - previous) / 100.0 : (g < data::MISC_MAGIC_STANDARD_GROUPS ? 0.2 : 0.0);
        previous = bound;
        // Rows have their own cumulative bounds in each group, so add_part is called once per
        // group and starts again from 0.
        test::add_part(rows, data::misc_magic_table, first, last, weight, text);
    }
    return rows;
}

// A javelin line starts with its count.
std::string_view without_count(std::string_view line) {
    // For "5 JAVELINS OF LIGHTNING" this is 1, and the text after the space is returned. An empty
    // or all-digit line gives npos, which fails the size check and returns the line unchanged.
    std::size_t digits = line.find_first_not_of("0123456789");
    return digits > 0 && digits < line.size() && line[digits] == ' ' ? line.substr(digits + 1) : line;
}

// The count has to come off first, because row_of_line compares from the start of the line and the
// tables' names carry no number in front.
TEST(LargeCategoryShares, MiscMagicFiveEqualGroupsOrSevenByTheirTable) {
    test::expect_row_shares(MISC, OFF, misc_rows(false), 40, without_count);
    test::expect_row_shares(MISC, ON, misc_rows(true), 40, without_count);
}

std::string_view without_size(std::string_view line) {
    // The 7 below is the length of "-SIZED ". In "HUMAN-SIZED CHAIN MAIL +1" the match is at 5, so
    // the name starts at 12. Shields and bucklers have no size and pass through whole.
    std::size_t sized = line.find("-SIZED ");
    return sized == std::string_view::npos ? line : line.substr(sized + 7);
}

// The weights are each part's fraction of all armour and should add up to 1, so that the rows'
// percentages total 100.
std::vector<test::RowShare> armour_rows(double standard, double supplement) {
    std::vector<test::RowShare> rows;
    auto text = [](std::size_t row) { return std::string(data::armour_table[row].name); };
    // The bounds start over at row 26, so the two parts need separate calls; a single run over 0
    // to 51 would subtract the standard part's last bound from the supplement's first. The row
    // numbers are fixed here and have to follow any change to armour_table.
    test::add_part(rows, data::armour_table, 0, 25, standard, text);
    test::add_part(rows, data::armour_table, 26, 51, supplement, text);
    return rows;
}

TEST(LargeCategoryShares, ArmourByTheSwitch) {
    // Names the two parts share are told apart by neither; no name is shared.
    std::set<std::string> names;
    // row_of_line replaces a match only by a longer one. Two rows with equal names would therefore
    // both be counted for the earlier one and spoil both shares.
    for (const auto& row : data::armour_table) EXPECT_TRUE(names.insert(std::string(row.name)).second) << row.name;
    test::expect_row_shares(ARMOUR, OFF, armour_rows(1.0, 0.0), 40, without_size);
    test::expect_row_shares(ARMOUR, ON, armour_rows(0.5, 0.5), 40, without_size);
}

// The size words of elfin chain mail and of other sized armour.
TEST(LargeCategoryShares, ElfinChainMailTakesTheSecondSizeTable) {
    // Calls generate_armour directly, one item at a time, and sorts the size words into two
    // tallies by whether the line names elfin chain mail.
    test::TestSession ts("/tmp", 555);
    ts.s().use_vornhalt = true;
    draws::GeneratorDraws draws(ts.con().random);
    std::map<std::string, long> elfin, other;
    long elfin_items = 0, other_items = 0;
    for (int n = 0; n < 20000; ++n) {
        treasure::TreasureRequest t;
        t.item_count = 1;
        ts.con().buffer_begin();
        test::composed<treasure::generate_armour>(ts.s(), t, draws);
        ts.con().buffer_finish();
        const std::string line = ts.s().buffer.text();
        const std::size_t sized = line.find("-SIZED ");
        // Shields and bucklers print no size and belong to neither tally.
        if (sized == std::string::npos) continue;
        const bool is_elfin = line.find("ELFIN CHAIN MAIL") != std::string::npos;
        // The key is the text in front of "-SIZED ", such as "ELF/HALF-ELF".
        ++(is_elfin ? elfin : other)[line.substr(0, sized)];
        ++(is_elfin ? elfin_items : other_items);
    }
    // An assertion that ends the test, because the shares below divide by this number and a small
    // sample would stray too far from 0.65.
    ASSERT_GT(elfin_items, 500);
    // The sizes and the absent words are checked before the shares, since operator[] on a map
    // inserts a missing key and would change what is being counted.
    EXPECT_EQ(elfin.size(), 5u);
    EXPECT_EQ(other.size(), 4u);
    EXPECT_EQ(elfin.count("HUMAN"), 0u);
    EXPECT_EQ(other.count("ELF/HALF-ELF"), 0u);
    // Elfin chain mail is the smaller sample, so its tolerance is wider: at about 500 items one
    // standard deviation of a 0.65 share is already near 0.02.
    EXPECT_NEAR(static_cast<double>(elfin["ELF/HALF-ELF"]) / static_cast<double>(elfin_items), 0.65, 0.05);
    EXPECT_NEAR(static_cast<double>(other["HUMAN"]) / static_cast<double>(other_items), 0.65, 0.02);
}

// Rows of swords and weapons by the row they hand on to the intelligence.
std::vector<long> weapon_rows_drawn(int category, bool vornhalt, std::size_t rows) {
    test::TestSession ts("/tmp", 2024);
    ts.s().use_vornhalt = vornhalt;
    draws::GeneratorDraws draws(ts.con().random);
    std::vector<long> counts(rows, 0);
    for (long n = 0; n < test::FREQUENCY_ITEMS; ++n) {
        // A new request for each item: the generator counts item_count down to 0, and weapon_index
        // has room for a single row.
        treasure::TreasureRequest t;
        t.item_count = 1;
        // Lets an item that hands no row on be told from row 0. Such items are not counted, so the
        // result can add up to less than FREQUENCY_ITEMS.
        t.weapon_index = -1;
        ts.con().buffer_begin();
        dialogs::generate_magic_category(ts.s(), t, draws, category);
        ts.con().buffer_finish();
        if (t.weapon_index >= 0) ++counts[static_cast<std::size_t>(t.weapon_index)];
    }
    return counts;
}

// Like add_part, but the result has an entry for every row of the table, with 0 outside
// first..last, so that the parts of one table can be added element by element. Bounds of 25 and 30
// with a weight of 0.5 give 12.5 and 2.5.
std::vector<double> part_shares(const auto& table, std::size_t first, std::size_t last, double weight) {
    std::vector<double> out(table.size(), 0.0);
    int previous = 0;
    for (std::size_t i = first; i <= last; ++i) {
        out[i] = weight * (table[i].bound - previous);
        previous = table[i].bound;
    }
    return out;
}

// Both runs are judged over the whole sword table. Rows of the part that should not occur have a
// share of 0, so a sword from the wrong part counts against it.
TEST(LargeCategoryShares, SwordsWithoutTheSupplementNeverLeaveTheStandardPartAndWithItNeverEnterIt) {
    const auto name = [](std::size_t i) { return "sword row " + std::to_string(i); };
    std::vector<long> off = weapon_rows_drawn(SWORDS, OFF, data::sword_table.size());
    std::vector<double> off_shares = part_shares(data::sword_table, 0, 25, 1.0);
    test::expect_shares(std::span<const long>(off), std::span<const double>(off_shares), test::FREQUENCY_ITEMS, name);

    std::vector<long> on = weapon_rows_drawn(SWORDS, ON, data::sword_table.size());
    // The first percentile chooses between the supplement's two parts: 0 to 94 a common sword, 95
    // to 99 a rare one, hence 0.95 and 0.05. A rare row 4 points wide is expected in 0.2 percent
    // of all swords.
    std::vector<double> on_shares = part_shares(data::sword_table, 26, 45, 0.95);
    std::vector<double> rare = part_shares(data::sword_table, 46, 58, 0.05);
    for (std::size_t i = 0; i < on_shares.size(); ++i) on_shares[i] += rare[i];
    test::expect_shares(std::span<const long>(on), std::span<const double>(on_shares), test::FREQUENCY_ITEMS, name);
}

// Judges the word a sword's text starts with, over the swords whose kind is actually drawn.
TEST(LargeCategoryShares, SwordKindsAndNoFalchionWithoutTheSupplement) {
    for (bool vornhalt : {false, true}) {
        test::TestSession ts("/tmp", 31);
        ts.s().use_vornhalt = vornhalt;
        draws::GeneratorDraws draws(ts.con().random);
        std::vector<long> kinds(data::sword_kinds.size(), 0);
        long judged = 0;
        for (long n = 0; n < test::FREQUENCY_ITEMS; ++n) {
            treasure::TreasureRequest t;
            t.item_count = 1;
            ts.con().buffer_begin();
            dialogs::generate_magic_category(ts.s(), t, draws, SWORDS);
            ts.con().buffer_finish();
            // The three swords of a fixed kind are left out of the shares.
            if (t.weapon_index == data::SWORD_OF_QUICKNESS || t.weapon_index == data::SWORD_SUN_BLADE ||
                t.weapon_index == data::SWORD_FINAL_WORD) {
                continue;
            }
            const std::string text = ts.s().buffer.text();
            for (std::size_t k = 0; k < data::sword_kinds.size(); ++k) {
                // rfind with position 0 tests only the start of the text. The added space makes
                // the whole kind match, not just the beginning of a longer word.
                if (text.rfind(std::string(data::sword_kinds[k]) + " ", 0) == 0) ++kinds[k];
            }
            // Counts each sword that was not skipped, even one that matches no kind, so an
            // unexpected word would lower the measured shares.
            ++judged;
        }
        // In the order of sword_kinds, each list adding up to 100. The falchion's 5 points come
        // out of the longsword's: a draw of 65 to 69 is a longsword with the switch off and a
        // broadsword with it on, and 95 to 99 becomes the falchion.
        const std::vector<double> shares =
            vornhalt ? std::vector<double>{65, 20, 5, 4, 1, 5} : std::vector<double>{70, 20, 5, 4, 1, 0};
        test::expect_shares(std::span<const long>(kinds), std::span<const double>(shares), judged,
                            [](std::size_t k) { return std::string(data::sword_kinds[k]); });
    }
}

TEST(LargeCategoryShares, MiscWeaponsByTheSwitchAndMissilesNeverIntelligent) {
    const auto name = [](std::size_t i) { return std::string(data::misc_weapon_table[i].name); };
    for (bool vornhalt : {false, true}) {
        std::vector<long> drawn = weapon_rows_drawn(WEAPONS, vornhalt, data::misc_weapon_table.size());
        // Rows 0 to 35 are the standard part and 36 to 74 the supplement's, each with its own
        // bounds up from 0. The switch gives each part half of the items.
        std::vector<double> shares = vornhalt ? part_shares(data::misc_weapon_table, 0, 35, 0.5)
                                              : part_shares(data::misc_weapon_table, 0, 35, 1.0);
        if (vornhalt) {
            std::vector<double> supplement = part_shares(data::misc_weapon_table, 36, 74, 0.5);
            for (std::size_t i = 0; i < shares.size(); ++i) shares[i] += supplement[i];
        }
        // Missiles hand no row on, so they count nowhere; the rest are judged
        // as shares of the weapons that do.
        double kept = 0;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            // Set to 0 and not removed, so the indices still agree with `drawn`, and a missile
            // that did hand its row on would be counted against a share of 0.
            if (data::weapon_is_missile(static_cast<int>(i))) shares[i] = 0;
            kept += shares[i];
        }
        // The sum of the counted rows, not FREQUENCY_ITEMS, because items that were missiles are
        // missing from `drawn`.
        long total = 0;
        for (long c : drawn) total += c;
        // Scales the remaining shares back to 100. If they add up to 80, a row of 10 percent is
        // expected at 12.5.
        for (double& s : shares) s = s * 100.0 / kept;
        test::expect_shares(std::span<const long>(drawn), std::span<const double>(shares), total, name);
    }
}

// The missiles hand no row on; they are told by their lines, which carry
// nothing but a count before the name.
TEST(LargeCategoryShares, MissilesByTheirLines) {
    // Complements the test above: here only missiles are counted, but as shares of all weapons, so
    // nothing is rescaled.
    for (bool vornhalt : {false, true}) {
        test::TestSession ts("/tmp", 77);
        ts.s().use_vornhalt = vornhalt;
        draws::GeneratorDraws draws(ts.con().random);
        std::vector<long> counts(data::misc_weapon_table.size(), 0);
        long items = 0;
        while (items < test::FREQUENCY_ITEMS) {
            treasure::TreasureRequest t;
            t.item_count = 10;
            ts.con().buffer_begin();
            dialogs::generate_magic_category(ts.s(), t, draws, WEAPONS);
            ts.con().buffer_finish();
            // Adds the whole batch whatever its lines say, which makes the other weapons part of
            // the total.
            items += 10;
            const std::string text = ts.s().buffer.text();
            // Relies on every line ending in a line end, as weapon text does with its closing
            // empty line. Without one, find would give npos, and npos + 1 is 0, which would start
            // the scan over.
            for (std::size_t start = 0; start < text.size();) {
                std::size_t end = text.find('\n', start);
                const std::string_view line = without_count(std::string_view(text).substr(start, end - start));
                start = end + 1;
                for (std::size_t row = 0; row < data::misc_weapon_table.size(); ++row) {
                    // The name must match the entire line once the count is off. The loop does not
                    // stop at a match, so missile names have to be unique for the counts to agree
                    // with the shares.
                    if (data::weapon_is_missile(static_cast<int>(row)) && line == data::misc_weapon_table[row].name) {
                        ++counts[row];
                    }
                }
            }
        }
        std::vector<double> shares = part_shares(data::misc_weapon_table, 0, 35, vornhalt ? 0.5 : 1.0);
        // With the switch off the weight of 0 makes this all zeros, so the sum below serves both
        // settings.
        std::vector<double> supplement = part_shares(data::misc_weapon_table, 36, 74, vornhalt ? 0.5 : 0.0);
        for (std::size_t i = 0; i < shares.size(); ++i) {
            shares[i] = data::weapon_is_missile(static_cast<int>(i)) ? shares[i] + supplement[i] : 0.0;
        }
        test::expect_shares(std::span<const long>(counts), std::span<const double>(shares), items,
                            [](std::size_t i) { return std::string(data::misc_weapon_table[i].name); });
    }
}

}  // namespace
