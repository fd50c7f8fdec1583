// The character sheet's rules, block by block: the formatting pieces, the
// conditions of the ability boxes, the turning table, the saving throws, the
// weapons and the equipment line, spells and the spellbook.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "render/sheet.h"
#include "render/special_abilities.h"
#include "sheet_support.h"
#include "support/test_session.h"

namespace {

using namespace character;
using namespace render;

using test::with;

// Composes the record exactly as given, without computing it first. Tests can therefore set single
// fields, even ones that contradict each other, and see which of them the sheet reads.
std::string sheet_of(const Character& c, bool vornhalt = false) {
    test::TestSession t;
    t.s().use_vornhalt = vornhalt;
    t.con().name_text = "TESTER";
    test::compose_sheet(t.s(), c);
    return t.s().buffer.text();
}

// The sheet's line that starts with `prefix`, or "(none)".
std::string line_of(const std::string& sheet, const std::string& prefix) {
    // The prefix must match from the first character of a line, so indented rows need their
    // leading blank, as in " CLIMB WALLS:". The first match wins. After the last line pos becomes
    // size + 1, which ends the loop.
    std::size_t pos = 0;
    while (pos <= sheet.size()) {
        std::size_t end = sheet.find('\n', pos);
        if (end == std::string::npos) end = sheet.size();
        const std::string line = sheet.substr(pos, end - pos);
        if (line.compare(0, prefix.size(), prefix) == 0) return line;
        pos = end + 1;
    }
    return "(none)";
}

// The block (lines up to the next empty line) that starts with `heading`.
std::string block_of(const std::string& sheet, const std::string& heading) {
    // The heading must follow an empty line, so the name at the top of the sheet cannot be found
    // this way.
    const std::size_t start = sheet.find("\n\n" + heading);
    if (start == std::string::npos) return "(none)";
    // The search starts behind the two newlines before the heading, or it would find those again.
    // In "A\n\nSEX:M\n\nB" start is 1 and end is 8, so five characters from position 3 are
    // returned: "SEX:M". The last block has no end mark and runs to the end of the sheet.
    const std::size_t end = sheet.find("\n\n", start + 2);
    return sheet.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2);
}

// --- Formatting pieces -------------------------------------------------------------

TEST(SheetFormat, ScoreBoxes) {
    // Both kinds of box are nine characters wide, outer blanks included, so whatever follows on
    // the ability lines stays aligned.
    EXPECT_EQ(score_box(9), " [ 09  ] ");
    EXPECT_EQ(score_box(18), " [ 18  ] ");
    // The percentile always takes two digits: 100 is written 00, and 5 becomes 05.
    EXPECT_EQ(score_box_percentile(18, 100), " [18/00] ");
    EXPECT_EQ(score_box_percentile(18, 45), " [18/45] ");
    EXPECT_EQ(score_box_percentile(7, 5), " [07/05] ");
    EXPECT_EQ(score_box_percentile(16, 1), " [16/01] ");
}

// Zero takes a plus sign. That a weapon shows nothing for a damage adjustment of 0 is therefore a
// separate rule of the weapon line, tested further down.
TEST(SheetFormat, SignedValues) {
    EXPECT_EQ(signed_value(0), "+0");
    EXPECT_EQ(signed_value(2), "+2");
    EXPECT_EQ(signed_value(-1), "-1");
    EXPECT_EQ(signed_value(-25), "-25");
    EXPECT_EQ(signed_value(35), "+35");
}

// The weapon in hand is the first item of the equipment, with its
// ammunition for a sling, bow or crossbow.
TEST(SheetFormat, WeaponsWithTheirAmmunition) {
    // The lambda returns by value, so the text is copied before the temporary list it comes from
    // is gone.
    const auto first_item = [](int weapon) {
        return render::equipment_list(with(test::single(FIGHTER, 1), [&](Character& c) {
            c.weapon_in_hand = static_cast<std::int16_t>(weapon);
        })).front();
    };
    // A weapon and its ammunition form one item although the text contains commas. Code that
    // counts items must not count commas.
    EXPECT_EQ(first_item(8), "SLING, 12 SLING STONES");
    EXPECT_EQ(first_item(13), "BOW, QUIVER, 20 ARROWS");
    EXPECT_EQ(first_item(18), "CROSSBOW, CASE, 20 QUARRELS");
    EXPECT_EQ(first_item(6), "DARTS");
    EXPECT_EQ(first_item(10), "LONGSWORD");
}

// --- The identity block ----------------------------------------------------------------

TEST(SheetIdentity, MultiClassedShowsTheCombinationAndEveryLevel) {
    // The first argument of multi goes with the classes listed after it: 0 for cleric/fighter, 10
    // for fighter/magic-user/thief, and other numbers for other pairs below. Change the two
    // together.
    const std::string two = sheet_of(test::multi(0, {{CLERIC, 3}, {FIGHTER, 4}}));
    EXPECT_EQ(line_of(two, "CLASS:"), "CLASS:CLERIC/FIGHTER");
    EXPECT_EQ(line_of(two, "LEVEL:"), "LEVEL:3/4");
    const std::string three = sheet_of(test::multi(10, {{FIGHTER, 2}, {MAGIC_USER, 2}, {THIEF, 3}}));
    EXPECT_EQ(line_of(three, "CLASS:"), "CLASS:FIGHTER/MAGIC-USER/THIEF");
    EXPECT_EQ(line_of(three, "LEVEL:"), "LEVEL:2/2/3");
}

// Halflings show the subrace with any class here, elves only as cavaliers. The last two rows give
// a subrace to an elven fighter and to a dwarf to prove that it is left out.
TEST(SheetIdentity, RaceLineNamesTheSubraceOfHalflingsAndElvenCavaliers) {
    struct Case {
        int cls, race, subrace;
        const char* line;
    };
    const Case cases[] = {
        {THIEF, HALFLING, STOUT, "RACE:HALFLING (STOUT)"},
        {FIGHTER, HALFLING, HAIRFOOT, "RACE:HALFLING (HAIRFOOT)"},
        {CAVALIER, ELF, DARK_ELF, "RACE:ELF (DARK)"},
        {CAVALIER, ELF, GRAY_ELF, "RACE:ELF (GRAY)"},
        {FIGHTER, ELF, GRAY_ELF, "RACE:ELF"},
        {FIGHTER, DWARF, 2, "RACE:DWARF"},
    };
    for (const Case& k : cases) {
        const std::string sheet = sheet_of(with(test::single(k.cls, 1), [&](Character& c) {
            c.race = static_cast<std::int16_t>(k.race);
            c.subrace = static_cast<std::int16_t>(k.subrace);
        }));
        EXPECT_EQ(line_of(sheet, "RACE:"), k.line);
    }
}

// Skill 0 is a real skill, the armorer, and not a mark for an empty place, so both entries must
// print.
TEST(SheetIdentity, NpcMarkAndSecondSkill) {
    const std::string sheet = sheet_of(with(test::single(ASSASSIN, 1), [](Character& c) {
        c.npc_only = 1;
        c.sex = FEMALE;
        c.secondary_skills = {0, 3};
    }));
    EXPECT_EQ(line_of(sheet, "CLASS:"), "CLASS:ASSASSIN (NPC)");
    EXPECT_EQ(line_of(sheet, "SEX:"), "SEX:FEMALE");
    EXPECT_EQ(line_of(sheet, "SEC. SKILL:"), "SEC. SKILL:ARMORER, FARMER");
}

// --- Abilities ---------------------------------------------------------------------------

struct StrengthCase {
    // Only used to describe the case when a test fails.
    const char* what;
    int cls;
    int strength;
    // From 1 to 100, or 0 for no percentile.
    int exceptional;
    bool fighter;
    bool vornhalt;
    // The whole line, including the blank that closes the box when nothing follows it.
    const char* line;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const StrengthCase& c, std::ostream* os) { *os << c.what; }

// Two rules meet here. A fighter's percentile needs a strength of 18 and a value above 0; a
// cavalier's stands beside any strength, and a paladin's does so only with the supplement. Several
// rows carry a percentile that must stay hidden, so that its absence proves the rule and not just
// an empty field.
const StrengthCase strength_cases[] = {
    {"a fighter's 18 with its percentile", FIGHTER, 18, 45, true, false, "STR [18/45] TO HIT:+0  DAMAGE:+0"},
    {"00 for 100", FIGHTER, 18, 100, true, false, "STR [18/00] TO HIT:+0  DAMAGE:+0"},
    {"an 18 without a percentile", FIGHTER, 18, 0, true, false, "STR [ 18  ] TO HIT:+0  DAMAGE:+0"},
    {"a fighter's 17 hides a stale percentile", FIGHTER, 17, 45, true, false, "STR [ 17  ] TO HIT:+0  DAMAGE:+0"},
    {"a magic-user's 18 is plain", MAGIC_USER, 18, 45, false, false, "STR [ 18  ] TO HIT:+0  DAMAGE:+0"},
    {"a cavalier's percentile beside any strength", CAVALIER, 15, 7, true, false, "STR [15/07] TO HIT:+0  DAMAGE:+0"},
    {"a paladin under the supplement likewise", PALADIN, 16, 33, true, true, "STR [16/33] TO HIT:+0  DAMAGE:+0"},
    {"a paladin without it", PALADIN, 16, 33, true, false, "STR [ 16  ] TO HIT:+0  DAMAGE:+0"},
    {"a monk has no adjustments", MONK, 12, 0, false, false, "STR [ 12  ] "},
};

class SheetStrength : public testing::TestWithParam<StrengthCase> {};

TEST_P(SheetStrength, Box) {
    const StrengthCase& k = GetParam();
    const std::string sheet = sheet_of(with(test::single(k.cls, 1), [&](Character& c) {
                                           // The fields are set by hand because nothing is
                                           // computed here. The fighter flag does not follow from
                                           // the class by itself.
                                           c.abilities[STRENGTH] = static_cast<std::int16_t>(k.strength);
                                           c.exceptional_strength = static_cast<std::int16_t>(k.exceptional);
                                           c.has_fighter_class = k.fighter;
                                       }),
                                       k.vornhalt);
    EXPECT_EQ(line_of(sheet, "STR"), k.line);
}

// Each row becomes a test of its own, so a failing row does not keep the later ones from running.
INSTANTIATE_TEST_SUITE_P(Cases, SheetStrength, testing::ValuesIn(strength_cases));

TEST(SheetAbilities, AllSixLines) {
    const std::string sheet = sheet_of(with(test::single(MAGIC_USER, 1), [](Character& c) {
        // The scores stand in the order of the printed lines: strength, intelligence, wisdom,
        // dexterity, constitution, charisma. The adjustments below are free values and need not
        // fit the scores.
        c.abilities = {9, 18, 15, 16, 17, 7};
        c.strength_to_hit = 0;
        c.strength_damage = 0;
        // The spell figures after the INT box appear only with a spellbook; the next test shows
        // the bare box.
        c.spellbook_kind = 0;
        c.int_spell_chance = 85;
        c.int_spells_min = 9;
        c.int_spells_max = 18;
        c.wis_magic_adjust = 1;
        c.dex_reaction = 1;
        c.dex_defense = -2;
        c.con_hp_adjust = 2;
        c.con_system_shock = 97;
        c.con_resurrection = 98;
        c.cha_reaction = -5;
    }));
    EXPECT_EQ(block_of(sheet, "STR"),
              "STR [ 09  ] TO HIT:+0  DAMAGE:+0\n"
              "INT [ 18  ] SPELLS:85%  MIN:9  MAX:18\n"
              "WIS [ 15  ] MAGICAL ATTACK ADJ:+1\n"
              "DEX [ 16  ] REACT/ATTACK:+1  DEFENSE:-2\n"
              "CON [ 17  ] HITS:+2  SYS:97%  RES:98%\n"
              "CHA [ 07  ] REACTION ADJ:-5%");
}

// The expected text ends in a blank because the box itself brings one, and nothing is added after
// it.
TEST(SheetAbilities, NothingAfterTheIntBoxWithoutASpellbook) {
    const std::string sheet = sheet_of(test::single(CLERIC, 5));
    EXPECT_EQ(line_of(sheet, "INT"), "INT [ 12  ] ");
}

// The defense is set to -3 so that its absence comes from the monk rule and not from a value of 0.
TEST(SheetAbilities, MonkDexHasNoDefense) {
    const std::string sheet = sheet_of(with(test::single(MONK, 3), [](Character& c) { c.dex_defense = -3; }));
    EXPECT_EQ(line_of(sheet, "DEX"), "DEX [ 12  ] REACT/ATTACK:+0");
}

TEST(SheetAbilities, CavalierPercentilesBesideDexAndCon) {
    const std::string sheet = sheet_of(with(test::single(CAVALIER, 1), [](Character& c) {
        c.cavalier_percentiles = 1;
        c.dex_percentile = 100;
        c.con_percentile = 3;
        // Set although it must not show: a cavalier's sheet has percentiles for dexterity and
        // constitution, but not for charisma.
        c.cha_percentile = 50;
    }));
    // Twelve characters are the three letters of the name and the nine of the box. The adjustments
    // after them do not matter here.
    EXPECT_EQ(line_of(sheet, "DEX").substr(0, 12), "DEX [12/00] ");
    EXPECT_EQ(line_of(sheet, "CON").substr(0, 12), "CON [12/03] ");
    EXPECT_EQ(line_of(sheet, "CHA").substr(0, 12), "CHA [ 12  ] ") << "CHA only for a paladin under the supplement";
}

TEST(SheetAbilities, SupplementPaladinShowsCharismaPercentile) {
    // The same record is composed twice with its percentiles switched on, so the supplement flag
    // alone decides whether 64 is shown.
    const auto paladin = with(test::single(PALADIN, 1), [](Character& c) {
        c.cavalier_percentiles = 1;
        c.cha_percentile = 64;
    });
    EXPECT_EQ(line_of(sheet_of(paladin, true), "CHA").substr(0, 12), "CHA [12/64] ");
    EXPECT_EQ(line_of(sheet_of(paladin, false), "CHA").substr(0, 12), "CHA [ 12  ] ");
}

// --- Physique, languages ----------------------------------------------------------------------

TEST(SheetPhysique, FeetAndInchesAndTheSecondColumn) {
    const std::string sheet = sheet_of(with(test::single(FIGHTER, 1), [](Character& c) {
        // The height is held in inches: 71 is 5 times 12 with 11 left over, printed as 5'11".
        c.height = 71;
        c.weight = 180;
        c.base_move = 12;
        c.armoured_move = 6;
        c.weight_allowance = 1500;
        c.thac0 = 20;
        c.armour_class = -2;
        c.worn_armour_class = 3;
    }));
    // The second column begins after 15 characters, so the padding shrinks as the first value
    // grows. The figures in parentheses are the move in armour and the armour class with armour
    // worn.
    EXPECT_EQ(block_of(sheet, "HEIGHT:"),
              "HEIGHT:5'11\"   MOVEMENT BASE:12\"(6\")\n"
              "WEIGHT:180LB   CARRYING CAPACITY:1500GP\n"
              "THACO:20       ARMOR CLASS:-2(3)");
}

TEST(SheetLanguages, AlignmentTonguesByName) {
    const std::string sheet = sheet_of(with(test::single(FIGHTER, 1), [](Character& c) {
        // Clears what the ready-made record may hold, so that just the four languages set below
        // are printed.
        c.languages.fill(NONE);
        c.languages[0] = 59;  // COMMON
        c.languages[1] = 61;  // the tongue of LAWFUL GOOD
        c.languages[2] = 14;
        c.languages[3] = 69;  // CHAOTIC EVIL
    }));
    EXPECT_EQ(line_of(sheet, "LANGUAGES:"), "LANGUAGES:COMMON, LAWFUL GOOD, DWARVISH, CHAOTIC EVIL");
}

TEST(SheetLanguages, AFullListEndsAtItsLastEntry) {
    // No entry is NONE, so the array's size alone has to end the list. Equal entries are not
    // merged, which is why the expected line repeats COMMON.
    const std::string sheet = sheet_of(with(test::single(FIGHTER, 1), [](Character& c) { c.languages.fill(59); }));
    std::string expected = "LANGUAGES:COMMON";
    for (int i = 1; i < MAX_LANGUAGES; ++i) expected += ", COMMON";
    EXPECT_EQ(line_of(sheet, "LANGUAGES:"), expected);
}

// --- Thieving skills ------------------------------------------------------------------------

TEST(SheetThieving, FourLinesOfTwoAndClimbTenths) {
    const auto thief = with(test::single(THIEF, 1), [](Character& c) {
        // The eight values fill the rows from left to right: the first two are PICK POCKETS and
        // OPEN LOCKS, the seventh is CLIMB WALLS.
        c.thief_skills = {30, 25, 20, 15, 10, 10, 85, 0};
        // The tenths belong to climbing alone: 85 and 5 give 85.5%.
        c.climb_tenths = 5;
    });
    EXPECT_EQ(block_of(sheet_of(thief), "THIEVING SKILLS:"),
              "THIEVING SKILLS:\n"
              " PICK POCKETS:30%   OPEN LOCKS:25%\n"
              " FIND TRAPS:20%     MOVE SILENTLY:15%\n"
              " HIDE/SHADOWS:10%   HEAR NOISE:10%\n"
              " CLIMB WALLS:85.5%  READ LANGUAGES:0%");
    // Without tenths the decimal point goes too, and the padding grows from two blanks to four, so
    // the second column still starts after 20 characters. A skill of 0% is printed like the
    // others.
    const auto no_tenths = with(thief, [](Character& c) { c.climb_tenths = 0; });
    EXPECT_EQ(line_of(sheet_of(no_tenths), " CLIMB WALLS:"), " CLIMB WALLS:85%    READ LANGUAGES:0%");
}

TEST(SheetThieving, ByClass) {
    EXPECT_NE(block_of(sheet_of(test::single(MONK, 1)), "THIEVING SKILLS:"), "(none)");
    EXPECT_NE(block_of(sheet_of(test::single(ASSASSIN, 1)), "THIEVING SKILLS:"), "(none)");
    EXPECT_EQ(block_of(sheet_of(test::single(FIGHTER, 1)), "THIEVING SKILLS:"), "(none)");
    // In a combination each class brings its own block, so a cleric/thief has both.
    // Fighter/illusionist has neither, although it is a combination too.
    const std::string cleric_thief = sheet_of(test::multi(4, {{CLERIC, 1}, {THIEF, 1}}));
    EXPECT_NE(block_of(cleric_thief, "THIEVING SKILLS:"), "(none)");
    EXPECT_NE(block_of(cleric_thief, "TURN UNDEAD:"), "(none)");
    const std::string fighter_illusionist = sheet_of(test::multi(7, {{FIGHTER, 1}, {ILLUSIONIST, 1}}));
    EXPECT_EQ(block_of(fighter_illusionist, "THIEVING SKILLS:"), "(none)");
    EXPECT_EQ(block_of(fighter_illusionist, "TURN UNDEAD:"), "(none)");
}

// --- Turning undead ---------------------------------------------------------------------------

struct TurnCase {
    const char* what;
    // A whole record instead of a class and a level, because the cleric/ranger row needs two
    // classes with different levels.
    Character record;
    const char* line;  // nullptr: no block
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.what; }

// A number, T or D follows each kind of undead, and kinds the character cannot affect are left
// out: level 1 lists five entries, level 8 lists thirteen. Long lines are split into adjacent
// string literals, which the compiler joins, so the expected text is still one line.
const TurnCase turn_cases[] = {
    {"a level-1 cleric", test::single(CLERIC, 1),
     "TURN UNDEAD: SKELETON:10, ZOMBIE:13, GHOUL:16, SHADOW:19, WIGHT:20"},
    {"a level-4 cleric turns skeletons outright", test::single(CLERIC, 4),
     "TURN UNDEAD: SKELETON:T, ZOMBIE:T, GHOUL:4, SHADOW:7, WIGHT:10, GHAST:13, WRAITH:16, MUMMY:20"},
    {"a level-6 cleric destroys", test::single(CLERIC, 6),
     "TURN UNDEAD: SKELETON:D, ZOMBIE:D, GHOUL:T, SHADOW:T, WIGHT:4, GHAST:7, WRAITH:10, MUMMY:13, SPECTRE:16, "
     "VAMPIRE:20"},
    {"a level-8 cleric reaches the special column", test::single(CLERIC, 8),
     "TURN UNDEAD: SKELETON:D*, ZOMBIE:D, GHOUL:D, SHADOW:D, WIGHT:T, GHAST:T, WRAITH:4, MUMMY:7, SPECTRE:10, "
     "VAMPIRE:13, GHOST:16, LICH:19, SPECIAL:20"},
    {"levels 9 to 13 share a row", test::single(CLERIC, 13),
     "TURN UNDEAD: SKELETON:D*, ZOMBIE:D*, GHOUL:D, SHADOW:D, WIGHT:D, GHAST:T, WRAITH:T, MUMMY:4, SPECTRE:7, "
     "VAMPIRE:10, GHOST:13, LICH:16, SPECIAL:19"},
    {"a level-20 cleric uses the last row", test::single(CLERIC, 20),
     "TURN UNDEAD: SKELETON:D*, ZOMBIE:D*, GHOUL:D*, SHADOW:D*, WIGHT:D, GHAST:D, WRAITH:D, MUMMY:T, SPECTRE:T, "
     "VAMPIRE:4, GHOST:7, LICH:10, SPECIAL:13"},
    {"a level-2 paladin does not turn", test::single(PALADIN, 2), nullptr},
    {"a level-3 paladin turns as a level-1 cleric", test::single(PALADIN, 3),
     "TURN UNDEAD: SKELETON:10, ZOMBIE:13, GHOUL:16, SHADOW:19, WIGHT:20"},
    {"a cleric/ranger by the cleric's level", test::multi(2, {{CLERIC, 2}, {RANGER, 7}}),
     "TURN UNDEAD: SKELETON:7, ZOMBIE:10, GHOUL:13, SHADOW:16, WIGHT:19, GHAST:20"},
    {"a fighter does not turn", test::single(FIGHTER, 9), nullptr},
};

class SheetTurnUndead : public testing::TestWithParam<TurnCase> {};

TEST_P(SheetTurnUndead, Line) {
    const TurnCase& k = GetParam();
    const std::string sheet = sheet_of(k.record);
    // Comparing the whole block also proves that an empty line stands before it and that no second
    // line follows.
    EXPECT_EQ(block_of(sheet, "TURN UNDEAD:"), k.line ? k.line : "(none)");
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetTurnUndead, testing::ValuesIn(turn_cases));

// --- Saving throws ---------------------------------------------------------------------------

TEST(SheetSaves, FiveLinesForMostSixForTheBarbarian) {
    // Takes the record by value, so the caller's character stays as it was. The poison save is set
    // for both classes, and the fighter's sheet must ignore it.
    const auto saves = [](Character c) {
        c.saving_throws = {14, 15, 16, 17, 17};
        c.poison_save = 10;
        return c;
    };
    EXPECT_EQ(block_of(sheet_of(saves(test::single(FIGHTER, 1))), "SAVING THROWS:"),
              "SAVING THROWS:\n"
              " PARALYZE, POISON OR DEATH MAGIC:14\n"
              " PETRIFY OR POLYMORPH:15\n"
              " ROD, STAFF OR WAND:16\n"
              " BREATH WEAPON:17\n"
              " SPELL:17");
    // For the barbarian, poison moves to a line of its own with its own value, and the word
    // disappears from the line below, which keeps the first saving throw, 14.
    EXPECT_EQ(block_of(sheet_of(saves(test::single(BARBARIAN, 1))), "SAVING THROWS:"),
              "SAVING THROWS:\n"
              " POISON:10\n"
              " PARALYZE OR DEATH MAGIC:14\n"
              " PETRIFY OR POLYMORPH:15\n"
              " ROD, STAFF OR WAND:16\n"
              " BREATH WEAPON:17\n"
              " SPELL:17");
}

// --- Weapons, armour, equipment -----------------------------------------------------------------

struct WeaponCase {
    const char* what;
    int cls;
    int weapon;
    // Goes into strength_damage with its sign; the dice range comes from the weapon itself.
    int damage;
    const char* line;
};

void PrintTo(const WeaponCase& c, std::ostream* os) { *os << c.what; }

// The adjustment follows the range directly, so 2-8 with -1 reads 2-8-1. The rows that must not
// show it have a value other than 0, or they would pass without the rule. For the monk the range
// and its parentheses are dropped as well.
const WeaponCase weapon_cases[] = {
    {"strength damage added", FIGHTER, 10, 3, "WEAPON IN HAND:LONGSWORD (1-8+3)"},
    {"a penalty too", FIGHTER, 11, -1, "WEAPON IN HAND:BROADSWORD (2-8-1)"},
    {"nothing for 0", FIGHTER, 17, 0, "WEAPON IN HAND:LANCE (3-9)"},
    {"never for darts", THIEF, 6, 2, "WEAPON IN HAND:DARTS (1-3)"},
    {"never for a sling", CLERIC, 8, 2, "WEAPON IN HAND:SLING (1-4)"},
    {"never for a bow", FIGHTER, 13, 6, "WEAPON IN HAND:BOW (1-6)"},
    {"never for a crossbow", RANGER, 18, 1, "WEAPON IN HAND:CROSSBOW (1-4)"},
    {"a thrown dagger still gets it", THIEF, 5, 1, "WEAPON IN HAND:DAGGER (1-4+1)"},
    {"a monk shows no damage", MONK, 21, 1, "WEAPON IN HAND:BO STICK"},
};

class SheetWeapon : public testing::TestWithParam<WeaponCase> {};

TEST_P(SheetWeapon, InHand) {
    const WeaponCase& k = GetParam();
    const std::string sheet = sheet_of(with(test::single(k.cls, 1), [&](Character& c) {
        c.weapon_in_hand = static_cast<std::int16_t>(k.weapon);
        c.strength_damage = static_cast<std::int16_t>(k.damage);
    }));
    EXPECT_EQ(line_of(sheet, "WEAPON IN HAND:"), k.line);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetWeapon, testing::ValuesIn(weapon_cases));

TEST(SheetWeapons, ProficienciesUpToTheFirstEnd) {
    const std::string sheet = sheet_of(with(test::single(FIGHTER, 1), [](Character& c) {
        // The 14 behind NONE must not appear: reading stops at the mark and does not skip over it.
        c.proficiencies = {5, 9, 10, 13, NONE, 14};
    }));
    EXPECT_EQ(line_of(sheet, "PROFICIENT WEAPONS:"), "PROFICIENT WEAPONS:DAGGER, SPEAR, LONGSWORD, BOW");
}

TEST(SheetArmour, WithAndWithoutShield) {
    const auto fighter = with(test::single(FIGHTER, 1), [](Character& c) {
        c.armour = 9;
        c.shield = 15;
    });
    EXPECT_EQ(line_of(sheet_of(fighter), "ARMOR WORN:"), "ARMOR WORN:PLATE MAIL, SHIELD");
    const auto robe = with(fighter, [](Character& c) {
        // Armour 0 is the robe and still prints, while a shield is left out by NONE.
        c.armour = 0;
        c.shield = NONE;
    });
    EXPECT_EQ(line_of(sheet_of(robe), "ARMOR WORN:"), "ARMOR WORN:ROBE");
}

TEST(SheetEquipment, WeaponsArmourExtrasThenTheList) {
    // The items come out in a fixed order: both weapons with their ammunition, the armour, the
    // extras, then the equipment list in the order in which it is stored.
    const auto everything = with(test::single(CLERIC, 5), [](Character& c) {
        c.weapon_in_hand = 13;
        c.second_weapon = 8;
        c.armour = 6;
        c.spell_components = 1;
        c.thieves_tools = 1;
        c.holy_symbol = 5;
        c.carries_spellbook = 1;
        c.horse_and_saddle = 1;
        // Entry 0 is the leather backpack, so an unused place cannot be marked with 0 and NONE has
        // to end the list. The SHIELD at the end of the line comes from entry 15 here; this test
        // does not set the shield field.
        c.equipment = {0, 5, 7, 8, 9, 20, 15, NONE};
    });
    EXPECT_EQ(line_of(sheet_of(everything), "EQUIPMENT:"),
              "EQUIPMENT:BOW, QUIVER, 20 ARROWS, SLING, 12 SLING STONES, CHAIN MAIL, SPELL COMPONENTS, "
              "THIEVES PICKS & TOOLS, HOLY SYMBOL(SILVER), SPELLBOOK, HORSE, SADDLE, LEATHER BACKPACK, WATERSKIN, "
              "CLOAK, RATIONS, LEATHER BOOTS, BEDROLL, SHIELD");

    const auto plain = with(test::single(CLERIC, 4), [](Character& c) {
        c.weapon_in_hand = 3;
        c.armour = 4;
        // The number chooses the material: 4 is the wooden symbol, 5 above the silver one.
        c.holy_symbol = 4;
        c.equipment = {0, NONE};
    });
    EXPECT_EQ(line_of(sheet_of(plain), "EQUIPMENT:"), "EQUIPMENT:MACE, RING MAIL, HOLY SYMBOL(WOODEN), LEATHER BACKPACK");
}

TEST(SheetEquipment, AFullListOfSeventeen) {
    const auto full = with(test::single(FIGHTER, 20), [](Character& c) {
        c.weapon_in_hand = 5;
        c.armour = 0;
        // Each place holds its own index and none holds NONE, so the list has to stop at the
        // array's size.
        for (std::size_t i = 0; i < c.equipment.size(); ++i) c.equipment[i] = static_cast<std::int16_t>(i);
    });
    const std::string line = line_of(sheet_of(full), "EQUIPMENT:");
    EXPECT_EQ(line.substr(line.size() - 22), "HIELD, SHIELD, GRAPNEL") << "entry 16 is the last one";
}

// Everything a character can carry at once: every line of its own and a
// full list, the same in the sheet and in the list of texts.
TEST(SheetEquipment, EveryItemAtOnce) {
    const auto laden = with(test::single(CLERIC, 9), [](Character& c) {
        c.weapon_in_hand = 13;
        c.second_weapon = 18;
        c.armour = 6;
        c.spell_components = c.thieves_tools = c.carries_spellbook = c.horse_and_saddle = 1;
        c.holy_symbol = 5;
        for (std::size_t i = 0; i < c.equipment.size(); ++i) c.equipment[i] = static_cast<std::int16_t>(i);
    });
    // The eight are two weapons, the armour, the components, the tools, the symbol, the spellbook,
    // and horse with saddle as one item. The ammunition belongs to its weapon and adds nothing to
    // the count.
    EXPECT_EQ(render::equipment_items(laden).count, 8u + character::MAX_EQUIPMENT);
    std::string joined = "EQUIPMENT:";
    // The heading is ten characters long, so the first item gets no comma and each later one does.
    for (const std::string& item : render::equipment_list(laden)) joined += (joined.size() > 10 ? ", " : "") + item;
    EXPECT_EQ(line_of(sheet_of(laden), "EQUIPMENT:"), joined);
    EXPECT_NE(joined.find("CROSSBOW, CASE, 20 QUARRELS, CHAIN MAIL"), std::string::npos) << joined;
}

TEST(SheetMoney, ThreeLinesInTwoColumns) {
    const std::string sheet = sheet_of(with(test::single(FIGHTER, 1), [](Character& c) {
        // The five amounts are platinum, gold, electrum, silver and copper, printed from left to
        // right in rows of two. Copper stands alone and has no padding behind it.
        c.money = {37, 837, 450, 12, 29};
    }));
    EXPECT_EQ(block_of(sheet, "MONEY:"),
              "MONEY:\n"
              " PLATINUM:37        GOLD:837\n"
              " ELECTRUM:450       SILVER:12\n"
              " COPPER:29");
    // Also shows that no newline closes the sheet.
    EXPECT_EQ(sheet.substr(sheet.size() - 10), " COPPER:29") << "the sheet ends with the money";
}

// --- Spells and the spellbook ---------------------------------------------------------------------

TEST(SheetSpells, OneLinePerListStoppingAtTheFirstZero) {
    const auto cleric = with(test::single(CLERIC, 9), [](Character& c) {
        // One array per printed list, one number per spell level. The first 0 ends the line, so
        // the four zeros at the end leave no trace.
        c.spell_slots[0] = {4, 4, 3, 2, 1, 0, 0, 0, 0};
    });
    EXPECT_EQ(block_of(sheet_of(cleric), "SPELLS:"), "SPELLS:\n CLERICAL SPELLS: 4 4 3 2 1");

    const auto stale = with(cleric, [](Character& c) { c.spell_slots[0] = {3, 0, 2, 2, 0, 0, 0, 0, 0}; });
    EXPECT_EQ(block_of(sheet_of(stale), "SPELLS:"), "SPELLS:\n CLERICAL SPELLS: 3") << "nothing after a 0";
}

TEST(SheetSpells, ARowShowsNoMoreThanTheClassHasLevels) {
    const auto paladin = with(test::single(PALADIN, 20), [](Character& c) {
        // The sevens have no 0 before them, so only the paladin's limit of four spell levels can
        // keep them off the line.
        c.spell_slots[0] = {3, 3, 3, 3, 7, 7, 7, 7, 7};
    });
    EXPECT_EQ(block_of(sheet_of(paladin), "SPELLS:"), "SPELLS:\n CLERICAL SPELLS: 3 3 3 3");
}

TEST(SheetSpells, ARangerHasTwoLines) {
    // With no slots yet the two names still print, with nothing after the colon. The druid list
    // uses row 0 and the magic-user list row 1.
    EXPECT_EQ(block_of(sheet_of(test::single(RANGER, 1)), "SPELLS:"),
              "SPELLS:\n DRUID SPELLS:\n MAGIC-USER SPELLS:");
    const auto high = with(test::single(RANGER, 20), [](Character& c) {
        c.spell_slots[0] = {2, 2, 2, 0, 0, 0, 0, 0, 0};
        c.spell_slots[1] = {2, 2, 0, 0, 0, 0, 0, 0, 0};
    });
    EXPECT_EQ(block_of(sheet_of(high), "SPELLS:"), "SPELLS:\n DRUID SPELLS: 2 2 2\n MAGIC-USER SPELLS: 2 2");
}

TEST(SheetSpells, RowsFollowTheSpellCastingClassesInOrder) {
    // Rows are handed out per spell list and not per class position: the cleric takes row 0 and
    // the ranger rows 1 and 2. In the fighter/magic-user below the fighter takes none, so the
    // magic-user's slots are in row 0.
    const auto cleric_ranger = with(test::multi(2, {{CLERIC, 9}, {RANGER, 9}}), [](Character& c) {
        c.spell_slots[0] = {4, 4, 3, 2, 1, 0, 0, 0, 0};
        c.spell_slots[1] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
        c.spell_slots[2] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    });
    EXPECT_EQ(block_of(sheet_of(cleric_ranger), "SPELLS:"),
              "SPELLS:\n CLERICAL SPELLS: 4 4 3 2 1\n DRUID SPELLS: 1\n MAGIC-USER SPELLS: 1");
    const auto fighter_mu = with(test::multi(6, {{FIGHTER, 3}, {MAGIC_USER, 3}}), [](Character& c) {
        c.spell_slots[0] = {2, 1, 0, 0, 0, 0, 0, 0, 0};
    });
    EXPECT_EQ(block_of(sheet_of(fighter_mu), "SPELLS:"), "SPELLS:\n MAGIC-USER SPELLS: 2 1");
    EXPECT_EQ(block_of(sheet_of(test::single(THIEF, 9)), "SPELLS:"), "(none)");
}

// Captures the spellbook alone, without the rest of the sheet, so a test can see the empty line it
// begins with and that an absent book writes nothing.
std::string spellbook_of(const Character& c) {
    test::TestSession t;
    return test::captured(t.s(), [&] { test::in_writer(t.s(), [&](text::Writer& out) { render::compose_spellbook(out, c); }); });
}

TEST(SheetSpellbook, LevelsOnTheirOwnLinesAfterAnEmptyLine) {
    const auto mage = with(test::single(MAGIC_USER, 1), [](Character& c) {
        c.spellbook_kind = 0;
        // The first index is the spell level less one, the second the spell within that level, and
        // the value 0 puts it in the book. Place 21 of the first level is READ MAGIC.
        c.spellbook[0][0] = 0;
        c.spellbook[0][21] = 0;
        c.spellbook[1][0] = 0;
    });
    const std::string text = spellbook_of(mage);
    EXPECT_EQ(text.substr(0, 33), "\nSPELLBOOK:\n\n LEVEL 1:AFFECT NORM");
    EXPECT_NE(text.find(", READ MAGIC\n\n LEVEL 2:"), std::string::npos);
    // One newline stands before the heading, two follow it and two come before level 2. A total of
    // five therefore proves that the empty higher levels print nothing and that the text has no
    // closing newline.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
}

TEST(SheetSpellbook, IllusionistNamesForAnOddKind) {
    const auto illusionist = with(test::single(ILLUSIONIST, 1), [](Character& c) {
        // The kind chooses the table of names: the same first place that gave a magic-user's spell
        // above now gives AUDIBLE GLAMER.
        c.spellbook_kind = 1;
        c.spellbook[0][0] = 0;
    });
    EXPECT_EQ(spellbook_of(illusionist), "\nSPELLBOOK:\n\n LEVEL 1:AUDIBLE GLAMER");
}

TEST(SheetSpellbook, NothingForNoBookOrAnEmptyOne) {
    auto ranger = test::single(RANGER, 1);
    // The ranger has a book but no spell in it, so even the heading is left out. The fighter below
    // is the opposite case, a marked spell without a book.
    ranger.spellbook_kind = 2;
    EXPECT_EQ(spellbook_of(ranger), "");
    auto fighter = test::single(FIGHTER, 1);
    fighter.spellbook[0][0] = 0;  // stale, and no book
    EXPECT_EQ(spellbook_of(fighter), "");
}

}  // namespace
