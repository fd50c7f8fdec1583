// Whole sheets from fixed records, compared byte for byte with the texts in
// tests/character/golden. Set TALEWRIGHT_WRITE_GOLDENS=1 to write the texts
// afresh after a deliberate change, then read the difference before keeping it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "render/sheet.h"
#include "sheet_support.h"
#include "support/test_session.h"

namespace {

using namespace character;
using namespace render;

// Builds a path below the source root named by TALEWRIGHT_SOURCE_DIR. With the variable unset the
// root is ".", so the tests must then run from the source root: "monk" becomes
// "./tests/character/golden/monk.txt".
std::string golden_path(const std::string& name) {
    const char* dir = std::getenv("TALEWRIGHT_SOURCE_DIR");
    return std::string(dir ? dir : ".") + "/tests/character/golden/" + name + ".txt";
}

// Clears every slot to NONE before writing from slot 0, so a second call leaves no tongue from the
// first. Order is kept, and the list must not be longer than the array.
void languages(Character& c, std::initializer_list<std::int16_t> tongues) {
    c.languages.fill(NONE);
    std::size_t i = 0;
    for (auto t : tongues) c.languages[i++] = t;
}

// Does the same for the 17-slot arrays, which serve both proficiencies and equipment. An empty
// list just clears the array.
void list(std::array<std::int16_t, 17>& entries, std::initializer_list<std::int16_t> items) {
    entries.fill(NONE);
    std::size_t i = 0;
    for (auto item : items) entries[i++] = item;
}

// What every character carries, with a few extra items.
void outfit(Character& c, std::initializer_list<std::int16_t> extras) {
    // Clearing first keeps the slots after the last item at NONE.
    list(c.equipment, {});
    std::size_t i = 0;
    // The index runs on through all three steps, so the entries stay packed: six common items in
    // slots 0 to 5, then the shield if there is one, then the extras. All of them together must
    // fit in 17 slots.
    for (std::int16_t item : std::initializer_list<std::int16_t>{0, 5, 7, 8, 9, 20}) c.equipment[i++] = item;
    // Reads c.shield, so a record has to set its shield before it calls outfit. For human_fighter,
    // shield 15 lands in slot 6 and the extras 1, 13 and 16 in slots 7 to 9.
    if (c.shield != NONE) c.equipment[i++] = c.shield;
    for (auto item : extras) c.equipment[i++] = item;
}

Character human_fighter() {
    Character c = test::single(FIGHTER, 3);
    // test::single does not set this flag from the class, so each fighter-type record sets it by
    // hand.
    c.has_fighter_class = 1;
    c.abilities = {18, 10, 9, 14, 16, 11};
    c.exceptional_strength = 45;
    c.strength_bracket = 1;
    c.hit_points = 24;
    c.alignment = NEUTRAL_GOOD;
    // NONE in the second place means one skill only; cleric_fighter and ranger fill both places.
    c.secondary_skills = {3, NONE};
    c.strength_to_hit = 1;
    c.strength_damage = 3;
    c.weight_allowance = 1500;
    c.int_spell_chance = 45;
    c.con_hp_adjust = 2;
    c.con_system_shock = 95;
    c.con_resurrection = 96;
    c.height = 73;
    c.weight = 190;
    languages(c, {59, 62, 24});
    c.thac0 = 17;
    c.saving_throws = {13, 14, 15, 16, 16};
    list(c.proficiencies, {10, 13, 5, 14});
    // Both weapons also stand in the proficiency list above. Nothing here checks that, so change
    // them together.
    c.weapon_in_hand = 10;
    c.second_weapon = 13;
    c.armour = 6;
    c.shield = 15;
    c.worn_armour_class = 5;
    // Armour classes are written in by hand, not worked out, and lower is better: 5 from the worn
    // armour becomes 4 with the shield.
    c.armour_class = 4;
    outfit(c, {1, 13, 16});
    c.base_move = 12;
    c.armoured_move = 9;
    c.money = {18, 402, 216, 15, 22};
    return c;
}

Character cleric_fighter() {
    // Combination 0 with its classes in slot order: slot 0 is a cleric of level 3, slot 1 a
    // fighter of level 4. The numbers below, such as saving throws and thac0, are not derived from
    // these levels.
    Character c = test::multi(0, {{CLERIC, 3}, {FIGHTER, 4}});
    c.has_fighter_class = 1;
    c.race = HALF_ORC;
    c.abilities = {17, 8, 15, 10, 15, 6};
    c.hit_points = 21;
    c.alignment = LAWFUL_EVIL;
    c.secondary_skills = {10, 25};
    c.strength_to_hit = 1;
    c.strength_damage = 1;
    c.weight_allowance = 1000;
    c.wis_magic_adjust = 1;
    c.con_hp_adjust = 1;
    c.con_system_shock = 91;
    c.con_resurrection = 94;
    // The only negative reaction adjustment among these records, so this golden text is the one
    // that covers its sign.
    c.cha_reaction = -10;
    c.height = 65;
    c.weight = 171;
    languages(c, {59, 67, 42});
    c.thac0 = 18;
    c.saving_throws = {10, 13, 14, 16, 15};
    list(c.proficiencies, {3, 9, 15, 14, 11});
    c.weapon_in_hand = 15;
    c.second_weapon = 9;
    c.armour = 7;
    c.shield = 15;
    c.worn_armour_class = 4;
    c.armour_class = 3;
    c.spell_components = 1;
    c.holy_symbol = 3;
    outfit(c, {4, 18});
    c.base_move = 12;
    c.armoured_move = 6;
    c.spell_slots[0] = {2, 1, 0, 0, 0, 0, 0, 0, 0};
    c.money = {7, 201, 108, 27, 11};
    return c;
}

Character halfling_thief() {
    Character c = test::single(THIEF, 5);
    c.race = HALFLING;
    c.subrace = STOUT;
    c.sex = FEMALE;
    c.abilities = {9, 13, 10, 18, 14, 12};
    c.hit_points = 17;
    c.alignment = CHAOTIC_NEUTRAL;
    c.secondary_skills = {31, NONE};
    c.weight_allowance = 500;
    c.dex_reaction = 3;
    c.dex_defense = -4;
    c.con_system_shock = 88;
    c.con_resurrection = 92;
    c.height = 35;
    c.weight = 62;
    languages(c, {59, 66, 54, 14, 15, 23, 24, 27, 42});
    c.thac0 = 19;
    c.saving_throws = {12, 11, 12, 15, 13};
    c.thief_skills = {65, 62, 50, 60, 56, 25, 75, 20};
    c.climb_tenths = 5;
    list(c.proficiencies, {5, 8});
    c.weapon_in_hand = 8;
    c.second_weapon = 5;
    c.armour = 2;
    c.worn_armour_class = 8;
    // There is no shield here: worn class 8 and the dexterity adjustment of -4 give 4.
    c.armour_class = 4;
    c.thieves_tools = 1;
    outfit(c, {2, 12, 21});
    c.base_move = 12;
    c.armoured_move = 12;
    c.money = {4, 112, 60, 19, 13};
    return c;
}

Character monk() {
    Character c = test::single(MONK, 4);
    c.abilities = {15, 11, 16, 15, 11, 9};
    c.hit_points = 19;
    c.alignment = LAWFUL_NEUTRAL;
    c.secondary_skills = {33, NONE};
    c.weight_allowance = 700;
    c.wis_magic_adjust = 2;
    c.dex_defense = -1;
    c.con_system_shock = 75;
    c.con_resurrection = 80;
    c.height = 70;
    c.weight = 160;
    languages(c, {59, 64, 30});
    c.thac0 = 18;
    c.saving_throws = {13, 12, 14, 16, 15};  // a monk saves as a thief
    c.thief_skills = {40, 37, 35, 33, 25, 15, 88, 0};
    list(c.proficiencies, {21, 22, 9});
    c.weapon_in_hand = 21;
    c.second_weapon = 22;
    c.armour = 0;
    c.worn_armour_class = 10;
    c.armour_class = 7;
    outfit(c, {4, 19});
    c.base_move = 18;
    c.armoured_move = 18;
    c.money = {0, 9, 4, 21, 10};
    return c;
}

Character barbarian() {
    Character c = test::single(BARBARIAN, 4);
    c.has_fighter_class = 1;
    c.abilities = {17, 9, 8, 16, 17, 10};
    c.hit_points = 61;
    c.alignment = CHAOTIC_GOOD;
    c.secondary_skills = {20, NONE};
    c.strength_to_hit = 1;
    c.strength_damage = 1;
    c.weight_allowance = 1000;
    c.dex_reaction = 1;
    c.dex_defense = -4;
    c.con_hp_adjust = 6;
    c.con_system_shock = 97;
    c.con_resurrection = 98;
    c.height = 75;
    c.weight = 230;
    languages(c, {59, 60, 63, 24, 30});
    c.thac0 = 17;
    c.saving_throws = {10, 12, 13, 14, 17};
    // Only this record sets a separate poison save; it stands beside the five ordinary saving
    // throws and does not replace one of them.
    c.poison_save = 9;
    // Entry 0 is a real index, not an empty slot; only NONE marks a slot as unused.
    list(c.proficiencies, {19, 5, 9, 11, 13, 0, 14, 15});
    c.weapon_in_hand = 11;
    c.second_weapon = 13;
    c.armour = 2;
    c.shield = 15;
    c.worn_armour_class = 8;
    // Dexterity and shield both count here: 8 - 4 - 1 = 3.
    c.armour_class = 3;
    outfit(c, {2, 4, 11, 17});
    c.base_move = 15;
    c.armoured_move = 15;
    c.money = {16, 355, 190, 23, 18};
    return c;
}

Character paladin() {
    Character c = test::single(PALADIN, 6);
    c.has_fighter_class = 1;
    c.abilities = {16, 12, 13, 12, 15, 17};
    c.exceptional_strength = 62;
    c.hit_points = 44;
    c.alignment = LAWFUL_GOOD;
    c.secondary_skills = {0, NONE};
    c.strength_damage = 1;
    c.weight_allowance = 850;
    c.con_hp_adjust = 1;
    c.con_system_shock = 91;
    c.con_resurrection = 94;
    c.cha_reaction = 30;
    c.cavalier_percentiles = 1;
    c.dex_percentile = 100;
    c.con_percentile = 8;
    c.cha_percentile = 71;
    c.height = 70;
    c.weight = 182;
    languages(c, {59, 61, 15});
    c.thac0 = 16;
    c.saving_throws = {9, 10, 11, 11, 12};
    list(c.proficiencies, {17, 10, 11, 23, 12});
    c.weapon_in_hand = 17;
    c.second_weapon = 10;
    c.armour = 9;
    c.shield = 15;
    c.worn_armour_class = 3;
    c.armour_class = 2;
    c.spell_components = 1;
    c.horse_and_saddle = 1;
    outfit(c, {13});
    c.base_move = 12;
    c.armoured_move = 6;
    c.money = {22, 502, 270, 10, 25};
    return c;
}

// Without the supplement the same paladin shows none of the cavalier's
// percentiles or abilities.
Character plain_paladin() {
    // Works on a copy, so scores, armour, equipment and money stay the same as in the supplement's
    // paladin. The three percentile values also stay in the record; only the flag is cleared, so
    // the golden text shows that the flag alone keeps them off the sheet.
    Character c = paladin();
    c.exceptional_strength = 0;
    c.cavalier_percentiles = 0;
    c.horse_and_saddle = 0;
    // Weapon 17 leaves the proficiencies, so the weapons in hand are replaced as well; the old
    // pair was 17 and 10.
    list(c.proficiencies, {10, 11, 14, 13});
    c.weapon_in_hand = 10;
    c.second_weapon = 13;
    return c;
}

Character magic_user() {
    Character c = test::single(MAGIC_USER, 3);
    c.race = ELF;
    c.subrace = HIGH_ELF;
    c.abilities = {8, 17, 12, 16, 13, 14};
    c.hit_points = 9;
    c.alignment = CHAOTIC_GOOD;
    c.secondary_skills = {26, NONE};
    c.weight_allowance = 500;
    c.int_spell_chance = 75;
    c.int_spells_min = 8;
    c.int_spells_max = 14;
    c.dex_reaction = 1;
    c.dex_defense = -2;
    c.con_system_shock = 85;
    c.con_resurrection = 90;
    c.cha_reaction = 10;
    c.height = 59;
    c.weight = 95;
    // Eleven tongues, the longest list in these records, so the languages array needs at least
    // that many slots.
    languages(c, {59, 63, 15, 23, 27, 24, 30, 42, 22, 3, 46});
    c.thac0 = 20;
    c.saving_throws = {14, 13, 11, 15, 12};
    list(c.proficiencies, {4});
    c.weapon_in_hand = 4;
    c.armour = 0;
    c.worn_armour_class = 10;
    c.armour_class = 8;
    c.spell_components = 1;
    c.carries_spellbook = 1;
    outfit(c, {10, 12, 1});
    c.base_move = 12;
    c.armoured_move = 12;
    c.spell_slots[0] = {2, 1, 0, 0, 0, 0, 0, 0, 0};
    c.spellbook_kind = 0;
    // test::single fills the spellbook with -1, and a 0 puts the spell at that slot into the book.
    // The first index is the row, the second the slot in it: five spells in row 0, two in row 1
    // and one in row 2.
    for (int slot : {3, 11, 17, 21, 26}) c.spellbook[0][static_cast<std::size_t>(slot)] = 0;
    for (int slot : {8, 20}) c.spellbook[1][static_cast<std::size_t>(slot)] = 0;
    c.spellbook[2][4] = 0;
    c.money = {2, 67, 36, 14, 20};
    return c;
}

Character ranger() {
    Character c = test::single(RANGER, 9);
    c.has_fighter_class = 1;
    c.race = HALF_ELF;
    c.abilities = {18, 14, 15, 13, 16, 10};
    c.exceptional_strength = 100;
    c.strength_bracket = 5;
    c.hit_points = 62;
    c.alignment = NEUTRAL_GOOD;
    c.secondary_skills = {2, 5};
    c.strength_to_hit = 3;
    c.strength_damage = 6;
    c.weight_allowance = 3500;
    c.int_spell_chance = 55;
    c.int_spells_min = 6;
    c.int_spells_max = 9;
    c.wis_magic_adjust = 1;
    c.con_hp_adjust = 2;
    c.con_system_shock = 95;
    c.con_resurrection = 96;
    c.height = 68;
    c.weight = 150;
    languages(c, {59, 62, 15, 23, 27, 24, 30, 42, 22});
    c.thac0 = 9;
    c.saving_throws = {8, 9, 10, 9, 11};
    list(c.proficiencies, {13, 10, 19, 9, 18, 5, 12});
    c.weapon_in_hand = 13;
    c.second_weapon = 10;
    c.armour = 3;
    c.shield = 15;
    c.worn_armour_class = 7;
    c.armour_class = 6;
    c.spell_components = 1;
    outfit(c, {2, 3, 13, 16, 19});
    c.base_move = 12;
    c.armoured_move = 9;
    c.spell_slots[0] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    // The only record that uses the second row of spell slots; the cleric and the magic-user fill
    // just the first.
    c.spell_slots[1] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    c.spellbook_kind = 2;
    for (int slot : {0, 7, 21}) c.spellbook[0][static_cast<std::size_t>(slot)] = 0;
    c.money = {40, 904, 486, 28, 9};
    return c;
}

// The name is both the golden file's name and the test's suffix, so it must be unique and hold
// only letters, digits and underscores.
struct GoldenCase {
    const char* name;
    // A function rather than a finished record, so the character is built when its test runs.
    Character (*record)();
    bool vornhalt;
    const char* character_name;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GoldenCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class SheetGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(SheetGolden, MatchesTheCheckedInText) {
    const GoldenCase& k = GetParam();
    test::TestSession t;
    // The flag and the name must be set before compose_sheet, which reads both from the session.
    t.s().use_vornhalt = k.vornhalt;
    t.con().name_text = k.character_name;
    test::compose_sheet(t.s(), k.record());
    const std::string sheet = t.s().buffer.text();
    const std::string path = golden_path(k.name);

    // Only the variable's presence counts, so any value turns writing on. The test then carries on
    // and compares the sheet with the file it has just written.
    if (std::getenv("TALEWRIGHT_WRITE_GOLDENS")) {
        // The temporary stream closes at the end of this statement, so the text is on file before
        // it is opened for reading. Binary mode keeps line endings unchanged.
        std::ofstream(path, std::ios::binary) << sheet;
    }
    std::ifstream in(path, std::ios::binary);
    // Stops here if the file can't be opened, so a missing golden is reported as such and not as a
    // difference from an empty text.
    ASSERT_TRUE(in) << "no golden text " << path;
    // The empty braces make a default iterator, which marks the end of the stream, so the whole
    // file is read.
    const std::string golden(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(sheet, golden);
    // The finished buffer is zero from the end of the text on.
    for (std::size_t i = sheet.size(); i < text::ResultBuffer::TEXT_SIZE; ++i) {
        // An assertion that ends the test at the first stray byte, instead of reporting every one
        // up to TEXT_SIZE.
        ASSERT_EQ(t.s().buffer[i], 0) << "at " << i;
    }
}

// The paladin appears twice under one character name, with the supplement on and off, so the two
// texts can be set side by side. A new case needs its golden file written before it can pass.
INSTANTIATE_TEST_SUITE_P(Sheets, SheetGolden,
                         testing::Values(GoldenCase{"human_fighter", human_fighter, false, "BORIC"},
                                         GoldenCase{"cleric_fighter", cleric_fighter, false, "GRUMSH"},
                                         GoldenCase{"halfling_thief", halfling_thief, false, "TANSY"},
                                         GoldenCase{"monk", monk, false, "BROTHER LIN"},
                                         GoldenCase{"barbarian", barbarian, false, "HROLF"},
                                         GoldenCase{"paladin_supplement", paladin, true, "ALDRIC"},
                                         GoldenCase{"paladin", plain_paladin, false, "ALDRIC"},
                                         GoldenCase{"magic_user", magic_user, false, "IRIEL"},
                                         GoldenCase{"ranger", ranger, false, "FARAN"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
