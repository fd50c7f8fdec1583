/*
 * Checks the rules that turn a character's class, race and scores into ability adjustments,
 * height, weight, languages and secondary skills. Tests set up a character through the builder,
 * run one function on its record `b.c`, and compare the fields that the function wrote. Where a
 * rule rolls dice, the test passes a script holding the bound and result of each draw in the order
 * the rule asks for them. Checking that nothing is left in the script then pins the number of
 * draws, so a missing redraw shows up as well as a wrong result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/modifiers.h"
#include "character_builder.h"
#include "data/languages.h"
#include "data/secondary_skills.h"
#include "support/scripted_draws.h"

namespace {

using namespace character;
using test::below;
using test::die;
using test::Draw;

// --- Ability tables -----------------------------------------------------------------

struct StrengthCase {
    const char* what;
    int cls;
    int str;
    // 0 stands for no exceptional strength; 1 to 5 climb from 18/01-50 to 18/00.
    int bracket;
    int to_hit, damage, allowance;
};

// Walks down the strength table, then tries the two ways a bracket can be set and still not count:
// a class that reads the plain 18 row, and a score below 18.
TEST(AbilityTables, StrengthRowsWithExceptionalBrackets) {
    const StrengthCase cases[] = {
        {"fighter 18/00", FIGHTER, 18, 5, 3, 6, 3500},
        {"fighter 18/91-99", FIGHTER, 18, 4, 2, 5, 2500},
        {"fighter 18/76-90", FIGHTER, 18, 3, 2, 4, 2000},
        {"ranger 18/51-75", RANGER, 18, 2, 2, 3, 1750},
        {"barbarian 18/01-50", BARBARIAN, 18, 1, 1, 3, 1500},
        {"fighter plain 18", FIGHTER, 18, 0, 1, 2, 1250},
        {"magic-user 18 reads the plain row", MAGIC_USER, 18, 5, 1, 2, 1250},
        {"cavalier 17 ignores its percentile bracket", CAVALIER, 17, 3, 1, 1, 1000},
        {"16", THIEF, 16, 0, 0, 1, 850},
        {"12", CLERIC, 12, 0, 0, 0, 600},
        {"8", CLERIC, 8, 0, 0, 0, 500},
        {"7", MAGIC_USER, 7, 0, -1, 0, 350},
        {"3", MAGIC_USER, 3, 0, -3, -1, 150},
    };
    for (const auto& k : cases) {
        auto b = test::one(k.cls, 1);
        // The percentile is 50 for every nonzero bracket, even for the 18/00 row, so the expected
        // values can only be reached if the row is chosen by the bracket and not worked out again
        // from the percentile.
        b.score(STRENGTH, k.str).exceptional(k.bracket == 0 ? 0 : 50, k.bracket);
        apply_ability_tables(b.c);
        EXPECT_EQ(b.c.strength_to_hit, k.to_hit) << k.what;
        EXPECT_EQ(b.c.strength_damage, k.damage) << k.what;
        EXPECT_EQ(b.c.weight_allowance, k.allowance) << k.what;
    }
}

// A list of classes is needed because the constitution bonus depends on the whole combination: one
// fighting class among them lifts the cap of 2.
struct ConCase {
    const char* what;
    std::vector<std::pair<int, int>> classes;
    int con;
    int hp, shock, resurrection;
};

// Hit point adjustments differ by class, while system shock and resurrection depend on the score
// alone. At 17 the fighter gets 3, the cleric is held to 2 and the barbarian gets twice the
// fighter's 3, which is 6. The doubling works on penalties too, so a barbarian with 6 loses 2.
TEST(AbilityTables, ConstitutionByClassWithTheCapForNonFighters) {
    const ConCase cases[] = {
        {"cleric 17 is capped at 2", {{CLERIC, 1}}, 17, 2, 97, 98},
        {"fighter 17", {{FIGHTER, 1}}, 17, 3, 97, 98},
        {"barbarian 17 doubles", {{BARBARIAN, 1}}, 17, 6, 97, 98},
        {"barbarian 19", {{BARBARIAN, 1}}, 19, 10, 100, 100},
        {"thief 19 is capped at 2", {{THIEF, 1}}, 19, 2, 100, 100},
        {"cleric/fighter 18 is a fighter", {{CLERIC, 1}, {FIGHTER, 1}}, 18, 4, 99, 100},
        {"magic-user/thief 18 is capped", {{MAGIC_USER, 1}, {THIEF, 1}}, 18, 2, 99, 100},
        {"magic-user 3", {{MAGIC_USER, 1}}, 3, -2, 35, 40},
        {"barbarian 6 doubles the penalty", {{BARBARIAN, 1}}, 6, -2, 50, 55},
        {"cleric 15", {{CLERIC, 1}}, 15, 1, 91, 94},
    };
    for (const auto& k : cases) {
        test::Built b = test::one(CLERIC, 1);
        // The cleric from the builder is only a starting record. Its class slots are emptied so
        // that the row's classes are the only ones in it, and the flag below is reset for the same
        // reason.
        b.c.classes.fill(NONE);
        std::size_t i = 0;
        b.c.has_fighter_class = 0;
        for (auto [cls, level] : k.classes) {
            b.c.classes[i] = static_cast<std::int16_t>(cls);
            b.c.levels[i++] = static_cast<std::int16_t>(level);
            // The classes are written straight into the record, so the flag that goes with them
            // has to be kept in step by hand. Only the fighting classes used in this table are
            // named; a row with another one must extend the condition.
            if (cls == FIGHTER || cls == BARBARIAN) b.c.has_fighter_class = 1;
        }
        b.score(CONSTITUTION, k.con);
        apply_ability_tables(b.c);
        EXPECT_EQ(b.c.con_hp_adjust, k.hp) << k.what;
        EXPECT_EQ(b.c.con_system_shock, k.shock) << k.what;
        EXPECT_EQ(b.c.con_resurrection, k.resurrection) << k.what;
    }
}

struct DexCase {
    int cls;
    int dex;
    // Defence is an armour class adjustment, where lower is better: -4 is a bonus and 8 a heavy
    // penalty.
    int reaction, defense;
};

// Only defence is doubled for the barbarian, not reaction. At 16 the fighter and the barbarian
// both react at 1, but defence is -2 for one and -4 for the other. Scores 18 and 19 give the thief
// the same row.
TEST(AbilityTables, DexterityAndTheBarbariansDoubledDefence) {
    const DexCase cases[] = {
        {FIGHTER, 16, 1, -2}, {BARBARIAN, 16, 1, -4}, {BARBARIAN, 3, -3, 8}, {THIEF, 19, 3, -4},
        {THIEF, 18, 3, -4},   {CLERIC, 14, 0, 0},     {CLERIC, 15, 0, -1},  {CLERIC, 6, 0, 1},
    };
    for (const auto& k : cases) {
        auto b = test::one(k.cls, 1);
        b.score(DEXTERITY, k.dex);
        apply_ability_tables(b.c);
        EXPECT_EQ(b.c.dex_reaction, k.reaction) << k.cls << " DEX " << k.dex;
        EXPECT_EQ(b.c.dex_defense, k.defense) << k.cls << " DEX " << k.dex;
    }
}

TEST(AbilityTables, WisdomAndCharisma) {
    // Pairs of score and adjustment, picked around the edges of the flat stretch: 7 and 8 at the
    // bottom, 14 and 15 at the top.
    const int wis[][2] = {{3, -3}, {4, -2}, {7, -1}, {8, 0}, {14, 0}, {15, 1}, {16, 2}, {17, 3}, {18, 4}};
    for (auto [w, adjust] : wis) {
        auto b = test::one(CLERIC, 1);
        b.score(WISDOM, w);
        apply_ability_tables(b.c);
        EXPECT_EQ(b.c.wis_magic_adjust, adjust) << "WIS " << w;
    }
    // The neutral stretch is shorter here than for wisdom: 12 still gives 0 and 13 already gives
    // 5.
    const int cha[][2] = {{3, -25}, {7, -5}, {8, 0}, {12, 0}, {13, 5}, {15, 15}, {16, 25}, {18, 35}};
    for (auto [ch, reaction] : cha) {
        auto b = test::one(CLERIC, 1);
        b.score(CHARISMA, ch);
        apply_ability_tables(b.c);
        EXPECT_EQ(b.c.cha_reaction, reaction) << "CHA " << ch;
    }
}

// --- Height and weight ---------------------------------------------------------------

struct PhysiqueCase {
    const char* what;
    int race;
    bool female;
    // The first entry is the draw below 100 that decides between less, base and more; dice follow
    // only when the result leaves the base.
    std::vector<Draw> script;
    int expected;
};

// A first draw under the low threshold subtracts one die from the base, and one past the high
// threshold adds it. For the human male the base is 72: 19 with a 12 gives 60, 20 and 80 stay at
// 72, and 81 with a 12 gives 84. The die's size and the thresholds change with race and sex.
TEST(Physique, HeightStepsAtTheRacesThresholds) {
    const PhysiqueCase cases[] = {
        {"human male just below the low threshold", HUMAN, false, {below(100, 19), die(12, 12)}, 60},
        {"human male at the low threshold", HUMAN, false, {below(100, 20)}, 72},
        {"human male just below the high threshold", HUMAN, false, {below(100, 80)}, 72},
        {"human male at the high threshold", HUMAN, false, {below(100, 81), die(12, 12)}, 84},
        {"human female, taller", HUMAN, true, {below(100, 99), die(8, 8)}, 74},
        {"half-orc male, shorter", HALF_ORC, false, {below(100, 44), die(4, 1)}, 65},
        {"half-orc female, shorter", HALF_ORC, true, {below(100, 0), die(3, 3)}, 59},
        {"halfling female, taller", HALFLING, true, {below(100, 91), die(3, 2)}, 35},
        {"gnome male at the base", GNOME, false, {below(100, 85)}, 42},
    };
    for (const auto& k : cases) {
        auto b = test::one(FIGHTER, 1);
        b.race(k.race);
        if (k.female) b.female();
        test::ScriptedDraws d(k.script);
        roll_height(b.c, d);
        EXPECT_EQ(b.c.height, k.expected) << k.what;
        // Rows at the base script no die, so an empty script here also shows that the rule did not
        // skip a die in the other rows.
        EXPECT_EQ(d.left(), 0u) << k.what;
    }
}

// Weight uses the same three-way choice, but the number of dice depends on the direction. The
// human male starts at 175, loses 1 + 2 + 3 to reach 169 with three dice, and gains five twelves
// to reach 235. Each die is scripted separately because the rule draws them one at a time.
TEST(Physique, WeightAdjustsByANumberOfDice) {
    const PhysiqueCase cases[] = {
        {"human male, lighter by 3d12", HUMAN, false, {below(100, 24), die(12, 1), die(12, 2), die(12, 3)}, 169},
        {"human male at the base", HUMAN, false, {below(100, 25)}, 175},
        {"human male, heavier by 5d12", HUMAN, false,
         {below(100, 76), die(12, 12), die(12, 12), die(12, 12), die(12, 12), die(12, 12)}, 235},
        {"half-orc female, lighter by 3d6", HALF_ORC, true, {below(100, 29), die(6, 6), die(6, 6), die(6, 6)}, 102},
        {"elf female, heavier by 2d6", ELF, true, {below(100, 91), die(6, 1), die(6, 2)}, 83},
        {"dwarf male at the high threshold less one", DWARF, false, {below(100, 65)}, 150},
    };
    for (const auto& k : cases) {
        auto b = test::one(FIGHTER, 1);
        b.race(k.race);
        if (k.female) b.female();
        test::ScriptedDraws d(k.script);
        roll_weight(b.c, d);
        EXPECT_EQ(b.c.weight, k.expected) << k.what;
        EXPECT_EQ(d.left(), 0u) << k.what;
    }
}

// --- Languages -------------------------------------------------------------------------

constexpr int TONGUE_OF(int alignment) { return ALIGNMENT_TONGUE + alignment; }

// Draws of 0-84 that land on the named random tongues.
constexpr int R_BROWNIE = 0, R_CENTAUR = 4, R_DRYAD = 14, R_DWARVISH = 15, R_ELVISH = 20, R_GOBLIN = 37,
              R_ORCISH = 71, R_XORN = 84, R_KOBOLD = 55, R_OGRE = 69, R_NIXIE = 65;

// The language list ends at the first NONE, so anything stored behind a gap would not be returned.
// The test is against NONE and not zero because 0 is a real tongue, the one that R_BROWNIE lands
// on.
std::vector<int> spoken(const Character& c) {
    std::vector<int> out;
    for (auto l : c.languages) {
        if (l == NONE) break;
        out.push_back(l);
    }
    return out;
}

// Wraps plain numbers as draws with the bound used for random tongues. The numbers are positions
// in the draw range, not language numbers: R_XORN is 84 but yields language 51.
std::vector<Draw> tongues(std::initializer_list<int> draws) {
    std::vector<Draw> out;
    for (int r : draws) out.push_back(below(data::RANDOM_LANGUAGE_DRAW, r));
    return out;
}

TEST(Languages, HumanMagicUserOfIntelligence18LearnsSevenTonguesAndDrawsAgainOnAKnownOne) {
    auto b = test::one(MAGIC_USER, 1);
    b.score(INTELLIGENCE, 18).alignment(CHAOTIC_GOOD);
    // Eight draws for seven tongues. The second R_ELVISH hits a tongue learned two draws earlier
    // and is thrown away without using up one of the seven.
    test::ScriptedDraws d(tongues({R_ELVISH, R_DWARVISH, R_ELVISH, R_GOBLIN, R_ORCISH, R_XORN, R_BROWNIE, R_KOBOLD}));
    choose_languages(b.c, d);
    EXPECT_EQ(spoken(b.c), (std::vector<int>{data::LANG_COMMON, TONGUE_OF(CHAOTIC_GOOD), data::LANG_ELVISH,
                                              data::LANG_DWARVISH, data::LANG_GOBLIN, data::LANG_ORCISH, 51, 0,
                                              data::LANG_KOBOLD}));
    EXPECT_EQ(d.left(), 0u);
    // The spell values are filled in by the same call that picks the languages, which is why they
    // are checked here and not with the ability tables.
    EXPECT_EQ(b.c.int_spell_chance, 85);
    EXPECT_EQ(b.c.int_spells_min, 9);
    EXPECT_EQ(b.c.int_spells_max, 18);
}

struct LanguageCase {
    const char* what;
    test::Built who;
    std::vector<Draw> script;
    // Order matters, since whole lists are compared: fixed tongues come first, then racial ones,
    // then the random ones.
    std::vector<int> expected;
};

// Covers how race, class and level change the fixed tongues and the number of random ones. An
// empty script means that the character must not draw at all, whatever its intelligence: the
// first-level barbarian has 18 and still learns nothing extra.
TEST(Languages, FixedRacialAndRandomTonguesByRule) {
    using namespace data;
    auto barbarian1 = test::one(BARBARIAN, 1);
    barbarian1.score(INTELLIGENCE, 18).alignment(CHAOTIC_NEUTRAL);
    auto barbarian2 = test::one(BARBARIAN, 2);
    barbarian2.score(INTELLIGENCE, 10).alignment(NEUTRAL);
    auto dwarf = test::one(FIGHTER, 1);
    dwarf.race(DWARF).score(INTELLIGENCE, 18).alignment(LAWFUL_GOOD);
    // No alignment is set for this elf, nor for elf15 and elf_fighter; their expected lists rely
    // on the builder starting characters as NEUTRAL.
    auto elf = test::one(MAGIC_USER, 1);
    elf.race(ELF).score(INTELLIGENCE, 17);
    auto elf15 = test::one(MAGIC_USER, 1);
    elf15.race(ELF).score(INTELLIGENCE, 15);
    auto half_elf = test::one(RANGER, 1);
    half_elf.race(HALF_ELF).score(INTELLIGENCE, 16).alignment(NEUTRAL_GOOD);
    auto halfling = test::one(THIEF, 1);
    halfling.race(HALFLING).score(INTELLIGENCE, 18).alignment(NEUTRAL_EVIL);
    auto half_orc = test::one(ASSASSIN, 3);
    half_orc.race(HALF_ORC).score(INTELLIGENCE, 9).alignment(LAWFUL_EVIL);
    auto gnome = test::Built{};
    gnome.classes({{ILLUSIONIST, 1}, {THIEF, 1}}).race(GNOME).scores(10, 15, 10, 16, 12, 10).alignment(NEUTRAL);
    // The next three characters separate the two conditions for the extra dark elven tongues. This
    // one is both a cavalier and a dark elf, the second is a cavalier of another subrace, and the
    // third has the subrace but is a fighter.
    auto dark = test::one(CAVALIER, 1);
    dark.race(ELF).subrace(DARK_ELF).score(INTELLIGENCE, 14).alignment(LAWFUL_EVIL);
    auto gray = test::one(CAVALIER, 1);
    gray.race(ELF).subrace(GRAY_ELF).score(INTELLIGENCE, 14).alignment(LAWFUL_GOOD);
    auto elf_fighter = test::one(FIGHTER, 1);
    elf_fighter.race(ELF).subrace(DARK_ELF).score(INTELLIGENCE, 14);

    const LanguageCase cases[] = {
        {"a first-level barbarian speaks three tongues only", barbarian1, {},
         {LANG_COMMON, LANG_TRIBAL, TONGUE_OF(CHAOTIC_NEUTRAL)}},
        {"a second-level barbarian learns its quota", barbarian2, tongues({R_ORCISH, R_XORN}),
         {LANG_COMMON, LANG_TRIBAL, TONGUE_OF(NEUTRAL), LANG_ORCISH, 51}},
        {"a dwarf learns two at most", dwarf, tongues({R_XORN, R_BROWNIE}),
         {LANG_COMMON, TONGUE_OF(LAWFUL_GOOD), LANG_DWARVISH, LANG_GNOME, LANG_GOBLIN, LANG_KOBOLD, LANG_ORCISH, 51,
          0}},
        {"an elf of INT 17 learns two, drawing again over its own", elf, tongues({R_GOBLIN, R_XORN, R_OGRE}),
         {LANG_COMMON, TONGUE_OF(NEUTRAL), LANG_ELVISH, LANG_GNOME, LANG_HALFLING, LANG_GOBLIN, LANG_HOBGOBLIN,
          LANG_ORCISH, LANG_GNOLL, 51, 40}},
        {"an elf of INT 15 learns none", elf15, {},
         {LANG_COMMON, TONGUE_OF(NEUTRAL), LANG_ELVISH, LANG_GNOME, LANG_HALFLING, LANG_GOBLIN, LANG_HOBGOBLIN,
          LANG_ORCISH, LANG_GNOLL}},
        {"a half-elf of INT 16 learns none", half_elf, {},
         {LANG_COMMON, TONGUE_OF(NEUTRAL_GOOD), LANG_ELVISH, LANG_GNOME, LANG_HALFLING, LANG_GOBLIN, LANG_HOBGOBLIN,
          LANG_ORCISH, LANG_GNOLL}},
        {"a halfling thief of INT 18: thieves' cant, racial, two", halfling, tongues({R_BROWNIE, R_NIXIE}),
         {LANG_COMMON, TONGUE_OF(NEUTRAL_EVIL), LANG_THIEVES_CANT, LANG_DWARVISH, LANG_ELVISH, LANG_GNOME,
          LANG_GOBLIN, LANG_HALFLING, LANG_ORCISH, 0, LANG_NIXIE}},
        {"a half-orc speaks orcish and draws again over it", half_orc, tongues({R_ORCISH, R_DRYAD}),
         {LANG_COMMON, TONGUE_OF(LAWFUL_EVIL), LANG_ORCISH, LANG_DRYAD}},
        {"a gnome illusionist/thief has the cant and burrowing mammals", gnome, tongues({R_CENTAUR, R_BROWNIE}),
         {LANG_COMMON, TONGUE_OF(NEUTRAL), LANG_THIEVES_CANT, LANG_DWARVISH, LANG_GNOME, LANG_HALFLING,
          LANG_GOBLIN, LANG_KOBOLD, LANG_BURROWING_MAMMALS, LANG_CENTAUR, 0}},
        {"a dark elven cavalier adds undercommon and the silent tongue", dark, {},
         {LANG_COMMON, TONGUE_OF(LAWFUL_EVIL), LANG_ELVISH, LANG_GNOME, LANG_HALFLING, LANG_GOBLIN, LANG_HOBGOBLIN,
          LANG_ORCISH, LANG_GNOLL, LANG_UNDERCOMMON, LANG_SILENT_TONGUE}},
        {"a gray elven cavalier does not", gray, {},
         {LANG_COMMON, TONGUE_OF(LAWFUL_GOOD), LANG_ELVISH, LANG_GNOME, LANG_HALFLING, LANG_GOBLIN, LANG_HOBGOBLIN,
          LANG_ORCISH, LANG_GNOLL}},
        {"an elven fighter's subrace means nothing", elf_fighter, {},
         {LANG_COMMON, TONGUE_OF(NEUTRAL), LANG_ELVISH, LANG_GNOME, LANG_HALFLING, LANG_GOBLIN, LANG_HOBGOBLIN,
          LANG_ORCISH, LANG_GNOLL}},
    };
    // Each row is copied because choosing languages changes the character, and the table is const.
    for (auto k : cases) {
        test::ScriptedDraws d(k.script);
        choose_languages(k.who.c, d);
        EXPECT_EQ(spoken(k.who.c), k.expected) << k.what;
        EXPECT_EQ(d.left(), 0u) << k.what;
    }
}

// Druids get further tongues from a fixed list after the random ones. The rows show one up to
// level 3, two at level 4 and four at level 6. A tongue already known is passed over without
// counting, so level 4 still gains two although DRYAD lies between them.
TEST(Languages, DruidsLearnTheirTonguesByLevel) {
    using namespace data;
    struct Case {
        int level;
        std::vector<int> druidic;
    };
    const Case cases[] = {
        {1, {LANG_CENTAUR}},
        {2, {LANG_CENTAUR}},
        {3, {LANG_CENTAUR}},
        {4, {LANG_CENTAUR, LANG_ELVISH}},  // DRYAD is known already
        {6, {LANG_CENTAUR, LANG_ELVISH, LANG_FAUN, LANG_GNOME}},
    };
    for (const auto& k : cases) {
        auto b = test::one(DRUID, k.level);
        b.score(INTELLIGENCE, 9).score(WISDOM, 12);  // one random tongue
        // DRYAD is chosen as the random tongue because it also stands in the druids' list and so
        // forces the skip.
        test::ScriptedDraws d(tongues({R_DRYAD}));
        choose_languages(b.c, d);
        std::vector<int> expected{LANG_COMMON, TONGUE_OF(NEUTRAL), LANG_DRUIDS_CANT, LANG_DRYAD};
        expected.insert(expected.end(), k.druidic.begin(), k.druidic.end());
        EXPECT_EQ(spoken(b.c), expected) << "level " << k.level;
    }
}

// A druid who knows most of the druids' tongues already reaches the end of
// their list before its level's count; it stops there.
TEST(Languages, ADruidWhoKnowsTheRestOfTheListStopsAtItsEnd) {
    using namespace data;
    auto b = test::one(DRUID, 14);
    b.race(HALF_ELF).score(INTELLIGENCE, 18);  // two random tongues
    // With elvish and gnomish from the race, these two draws make four tongues of the druids' list
    // known beforehand, leaving nine to learn.
    test::ScriptedDraws d(tongues({R_CENTAUR, R_DRYAD}));
    choose_languages(b.c, d);
    const std::vector<int> expected{LANG_COMMON, TONGUE_OF(NEUTRAL), LANG_DRUIDS_CANT, LANG_ELVISH, LANG_GNOME,
                                    LANG_HALFLING, LANG_GOBLIN, LANG_HOBGOBLIN, LANG_ORCISH, LANG_GNOLL,
                                    LANG_CENTAUR, LANG_DRYAD,
                                    // the nine druidic tongues it does not know, and no more
                                    LANG_FAUN, LANG_GREEN_DRAGON, LANG_HILL_GIANT, LANG_LIZARD_MAN, LANG_MANTICORE,
                                    LANG_NIXIE, LANG_PIXIE, LANG_SPRITE, LANG_TREANTISH};
    EXPECT_EQ(spoken(b.c), expected);
    // The helper also stops when the array runs out, so this confirms that a real NONE follows the
    // last tongue. The array therefore needs room for more than these 21 entries.
    EXPECT_EQ(b.c.languages[expected.size()], NONE);
}

TEST(Languages, IntelligenceSpellValues) {
    // Each row holds intelligence, spell chance, minimum and maximum. Below the table, at 7, all
    // three are zero. The character is a fighter, so the values do not depend on being a spell
    // caster.
    const int rows[][4] = {{7, 0, 0, 0}, {9, 35, 4, 6}, {12, 45, 5, 7}, {15, 65, 7, 11}, {17, 75, 8, 14}};
    for (auto [intel, chance, lo, hi] : rows) {
        auto b = test::one(FIGHTER, 1);
        b.score(INTELLIGENCE, intel);
        // One script serves all rows. It holds six different tongues that a human fighter does not
        // know yet, enough for the highest score here, and lower scores may leave some unused.
        test::ScriptedDraws d(tongues({R_BROWNIE, R_CENTAUR, R_DRYAD, R_DWARVISH, R_ELVISH, R_GOBLIN}));
        choose_languages(b.c, d);
        EXPECT_EQ(b.c.int_spell_chance, chance) << intel;
        EXPECT_EQ(b.c.int_spells_min, lo) << intel;
        EXPECT_EQ(b.c.int_spells_max, hi) << intel;
    }
}

// --- Secondary skills --------------------------------------------------------------------

struct SkillCase {
    const char* what;
    std::vector<int> draws;  // random_below(100)
    int first, second;
};

// A first draw up to 84 is itself the skill draw; from 85 it only announces two trades, which are
// then drawn separately. For the pair, draws that mean no trade and repeats are drawn again. In
// the last row 90 asks for two, 3 gives trade 2, the next 3 repeats it, 99 means no trade, and 2
// gives trade 1.
TEST(SecondarySkills, OneOrTwoAndNeverNoneAsOneOfTwo) {
    const SkillCase cases[] = {
        {"the first trade", {0}, 0, NONE},
        {"a bound belongs to the next trade", {2}, 1, NONE},
        {"the last trade", {66}, 32, NONE},
        {"no trade", {67}, data::SKILL_NONE, NONE},
        {"no trade at the top", {84}, data::SKILL_NONE, NONE},
        {"two trades", {85, 3, 65}, 2, 31},
        {"two: NONE's draws are drawn again", {99, 67, 84, 0, 70, 4}, 0, 3},
        {"two: the same trade is drawn again", {90, 3, 3, 99, 2}, 2, 1},
    };
    for (const auto& k : cases) {
        auto b = test::one(FIGHTER, 1);
        // Both slots start with a trade number that no row expects, so a second slot that should
        // be empty must really be set to NONE.
        b.c.secondary_skills = {7, 7};
        std::vector<Draw> script;
        for (int r : k.draws) script.push_back(below(100, r));
        test::ScriptedDraws d(script);
        choose_secondary_skills(b.c, d);
        EXPECT_EQ(b.c.secondary_skills[0], k.first) << k.what;
        EXPECT_EQ(b.c.secondary_skills[1], k.second) << k.what;
        EXPECT_EQ(d.left(), 0u) << k.what;
    }
}

}  // namespace
