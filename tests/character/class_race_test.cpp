/*
 * Checks the steps that settle class, race, subrace and sex, one dialog at a time. The dialogs
 * read scripted keys and are judged by their return value, 0 to go on and -1 to go back, by the
 * lines they draw and by the character's fields. One table of race menus serves three tests: the
 * drawn menus, the forced races that draw nothing, and the permission functions that answer
 * without a screen. Fields are often filled with wrong values beforehand, so that a step which
 * forgets to write one is noticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/class_race.h"
#include "data/character_names.h"
#include "dialogs/character_wizard.h"
#include "support/test_session.h"

namespace {

using character::Character;

const std::string ESC = "\x1b";

std::string at_menu(const std::string& text) { return std::string(20, ' ') + text; }

// The kind has to be set before set_classes, because the same choice number means different things
// in the two lists: 0 is CLERIC here and CLERIC/FIGHTER in multi.
Character single(int cls) {
    Character c;
    c.multi_classed = 0;
    c.class_choice = static_cast<std::int16_t>(cls);
    character::set_classes(c);
    return c;
}

// Numbers the combinations from 0 in menu order, so 12 is ILLUSIONIST/THIEF, the last of the
// thirteen.
Character multi(int combination) {
    Character c;
    c.multi_classed = 1;
    c.class_choice = static_cast<std::int16_t>(combination);
    character::set_classes(c);
    return c;
}

// --- Class menu ------------------------------------------------------------------

struct ClassMenuCase {
    bool multi_classed;
    bool vornhalt;
    // Screen line of entry (A); the other entries follow on consecutive lines.
    int first_line;
    std::vector<std::string> names;
};

TEST(ChooseClass, ThreeListsWithTheirFirstLines) {
    std::vector<std::string> ten = {"CLERIC", "DRUID", "FIGHTER", "PALADIN", "RANGER",
                                    "MAGIC-USER", "ILLUSIONIST", "THIEF", "ASSASSIN", "MONK"};
    std::vector<std::string> twelve = ten;
    twelve.push_back("CAVALIER");
    twelve.push_back("BARBARIAN");
    std::vector<std::string> combinations = {
        "CLERIC/FIGHTER",      "CLERIC/FIGHTER/MAGIC-USER", "CLERIC/RANGER",     "CLERIC/MAGIC-USER",
        "CLERIC/THIEF",        "CLERIC/ASSASSIN",           "FIGHTER/MAGIC-USER", "FIGHTER/ILLUSIONIST",
        "FIGHTER/THIEF",       "FIGHTER/ASSASSIN",          "FIGHTER/MAGIC-USER/THIEF", "MAGIC-USER/THIEF",
        "ILLUSIONIST/THIEF",
    };
    const ClassMenuCase cases[] = {
        {false, false, 6, ten},
        {false, true, 5, twelve},
        {true, false, 4, combinations},
        {true, true, 4, combinations},
    };
    for (const auto& mc : cases) {
        SCOPED_TRACE(testing::Message() << "multi " << mc.multi_classed << " vornhalt " << mc.vornhalt);
        test::TestSession ts;
        ts.s().use_vornhalt = mc.vornhalt;
        Character c;
        c.multi_classed = mc.multi_classed;
        // Escape is enough to have the menu drawn once and left on the screen, and it also shows
        // that going back resets the choice to -1.
        ts.term.type(ESC);
        EXPECT_EQ(dialogs::choose_class(ts.s(), c), -1);
        EXPECT_EQ(c.class_choice, -1);
        int n = static_cast<int>(mc.names.size());
        for (int line = 1; line <= 20; ++line) {
            int i = line - mc.first_line;
            if (i >= 0 && i < n) {
                EXPECT_EQ(ts.line(line), at_menu(std::string("(") + static_cast<char>('A' + i) + ") " +
                                                 mc.names[static_cast<std::size_t>(i)]));
            } else {
                EXPECT_EQ(ts.line(line), "") << line;
            }
        }
        EXPECT_EQ(ts.line(22), "ENTER SELECTION:");
        // Exactly the first n letters may be enabled; with ten classes these are A to J.
        for (int letter = 0; letter < 26; ++letter) {
            EXPECT_EQ(ts.con().letter_enabled[static_cast<std::size_t>(letter)], letter < n) << letter;
        }
    }
}

TEST(ChooseClass, LettersBeyondTheListAreRefused) {
    test::TestSession ts;
    Character c;
    // All four slots start occupied, so the test also sees that the unused ones are reset to -1
    // and not left with an old class.
    c.classes = {7, 7, 7, 7};
    ts.term.type("KLk" "a");  // CAVALIER and BARBARIAN are not offered without the supplement
    EXPECT_EQ(dialogs::choose_class(ts.s(), c), 0);
    EXPECT_EQ(ts.term.keys_left(), 0u);
    EXPECT_EQ(c.class_choice, character::CLERIC);
    EXPECT_EQ(c.classes, (std::array<std::int16_t, 4>{0, -1, -1, -1}));
    EXPECT_EQ(c.has_fighter_class, 0);
}

TEST(ChooseClass, CombinationsFillTheirClassesAndTheFighterMark) {
    struct Case {
        bool multi_classed;
        bool vornhalt;
        const char* key;
        // Class numbers in the order of the single class list, with -1 for an empty slot.
        std::array<std::int16_t, 4> classes;
        int fighter;
    };
    // The mark is set when at least one class is fighter, paladin, ranger, cavalier or barbarian,
    // numbers 2, 3, 4, 10 and 11. In B the fighter is the second of three classes and still
    // counts; F and M have none of the five.
    const Case cases[] = {
        {true, false, "B", {0, 2, 5, -1}, 1},   // CLERIC/FIGHTER/MAGIC-USER
        {true, false, "C", {0, 4, -1, -1}, 1},  // CLERIC/RANGER
        {true, false, "M", {6, 7, -1, -1}, 0},  // ILLUSIONIST/THIEF
        {true, false, "F", {0, 8, -1, -1}, 0},  // CLERIC/ASSASSIN
        {false, false, "D", {3, -1, -1, -1}, 1},
        {false, false, "J", {9, -1, -1, -1}, 0},
        {false, true, "K", {10, -1, -1, -1}, 1},
        {false, true, "L", {11, -1, -1, -1}, 1},
        {false, false, "E", {4, -1, -1, -1}, 1},
    };
    for (const auto& k : cases) {
        test::TestSession ts;
        ts.s().use_vornhalt = k.vornhalt;
        Character c;
        c.multi_classed = k.multi_classed;
        c.classes = {1, 1, 1, 1};
        // Starts from the opposite of the expected mark, so both setting and clearing have to be
        // done by the dialog.
        c.has_fighter_class = static_cast<std::int16_t>(1 - k.fighter);
        ts.term.type(k.key);
        ASSERT_EQ(dialogs::choose_class(ts.s(), c), 0) << k.key;
        EXPECT_EQ(c.classes, k.classes) << k.key;
        EXPECT_EQ(c.has_fighter_class, k.fighter) << k.key;
    }
}

// --- Race menu -----------------------------------------------------------------

// The race menu of every row written out by hand: the offered letters in
// order, '*' after those marked " (NPC)"; or the race a row forces.
struct RaceMenuCase {
    bool multi_classed;
    // Class number for a single class, combination number otherwise.
    int choice;
    bool vornhalt;
    const char* offered;  // empty when forced
    // Race number, or -1 when the player is given a menu.
    int forced;
};

// A letter stands for a race, not for a position, so lists may have gaps: DE*G offers races 3, 4
// and 6, with 4 marked. Of the classes listed both with and without the supplement, the paladin
// alone changes, from forced human to a menu of B, D and G.
const RaceMenuCase race_menus[] = {
    {false, 0, false, "A*B*C*DFG", -1},  // CLERIC
    {false, 1, false, "DE*G", -1},       // DRUID
    {false, 2, false, "ABCDEFG", -1},    // FIGHTER
    {false, 3, false, "", 6},            // PALADIN
    {false, 3, true, "BDG", -1},         // PALADIN under the supplement
    {false, 4, false, "DG", -1},         // RANGER
    {false, 4, true, "DG", -1},
    {false, 5, false, "BDG", -1},        // MAGIC-USER
    {false, 6, false, "CG", -1},         // ILLUSIONIST
    {false, 7, false, "ABCDEFG", -1},    // THIEF
    {false, 8, false, "ABCDFG", -1},     // ASSASSIN
    {false, 9, false, "", 6},            // MONK
    {false, 9, true, "", 6},
    {false, 10, true, "BDG", -1},        // CAVALIER
    {false, 11, true, "", 6},            // BARBARIAN
    {true, 0, false, "DF", -1},          // CLERIC/FIGHTER
    {true, 1, false, "", 3},             // CLERIC/FIGHTER/MAGIC-USER
    {true, 2, false, "", 3},             // CLERIC/RANGER
    {true, 3, false, "", 3},             // CLERIC/MAGIC-USER
    {true, 4, false, "", 5},             // CLERIC/THIEF
    {true, 5, false, "", 5},             // CLERIC/ASSASSIN
    {true, 6, false, "BD", -1},          // FIGHTER/MAGIC-USER
    {true, 7, false, "", 2},             // FIGHTER/ILLUSIONIST
    {true, 8, false, "ABCDEF", -1},      // FIGHTER/THIEF
    {true, 8, true, "ABCDEF", -1},
    {true, 9, false, "", 5},             // FIGHTER/ASSASSIN
    {true, 10, false, "BD", -1},         // FIGHTER/MAGIC-USER/THIEF
    {true, 11, false, "BD", -1},         // MAGIC-USER/THIEF
    {true, 12, false, "", 2},            // ILLUSIONIST/THIEF
};

std::string race_menu_name(const RaceMenuCase& m) {
    // The combinations follow the twelve single classes in the name table, so combination 7 is
    // found at index 19.
    std::string name = data::class_names[static_cast<std::size_t>(m.multi_classed ? 12 + m.choice : m.choice)];
    return name + (m.vornhalt ? " with the supplement" : "");
}

TEST(ChooseRace, EveryRowOffersItsRacesUnderTheirOwnLetters) {
    for (const auto& m : race_menus) {
        if (m.forced >= 0) continue;
        SCOPED_TRACE(race_menu_name(m));
        test::TestSession ts;
        ts.s().use_vornhalt = m.vornhalt;
        Character c = m.multi_classed ? multi(m.choice) : single(m.choice);
        // Set beforehand to show that the mark is cleared even when the menu is left by Escape.
        c.npc_only = 1;
        ts.term.type(ESC);
        EXPECT_EQ(dialogs::choose_race(ts.s(), c, false), -1);
        EXPECT_EQ(c.race, -1);
        EXPECT_EQ(c.npc_only, 0);

        std::string offered = m.offered;
        int line = 7;
        std::array<bool, 26> enabled{};
        for (std::size_t i = 0; i < offered.size(); ++i) {
            char letter = offered[i];
            bool npc = i + 1 < offered.size() && offered[i + 1] == '*';
            if (letter == '*') continue;
            int race = letter - 'A';
            enabled[static_cast<std::size_t>(race)] = true;
            EXPECT_EQ(ts.line(line), at_menu(std::string("(") + letter + ") " +
                                             data::race_names[static_cast<std::size_t>(race)] + (npc ? " (NPC)" : "")));
            ++line;
        }
        // Goes on from the line after the last entry, so a surplus entry at the end of the list
        // would be caught.
        for (; line <= 20; ++line) EXPECT_EQ(ts.line(line), "") << line;
        for (int l = 1; l < 7; ++l) EXPECT_EQ(ts.line(l), "") << l;
        EXPECT_EQ(ts.con().letter_enabled, enabled);
        EXPECT_EQ(ts.line(22), "ENTER SELECTION:");
    }
}

TEST(ChooseRace, ForcedRacesShowNothingAndPassBackwards) {
    for (const auto& m : race_menus) {
        if (m.forced < 0) continue;
        SCOPED_TRACE(race_menu_name(m));
        test::TestSession ts;
        ts.s().use_vornhalt = m.vornhalt;
        ts.screen().set_cursor(1, 3);
        ts.con().screen_text("EARLIER SCREEN");
        Character c = m.multi_classed ? multi(m.choice) : single(m.choice);
        // Dwarf is race 0, which no row forces. It must survive the backward call and be replaced
        // by the forward one.
        c.race = character::DWARF;
        c.npc_only = 1;
        // The last argument tells that the wizard is coming back. A forced race must then answer
        // -1, or Escape on a later step would bounce forward again and the class menu could not be
        // reached.
        EXPECT_EQ(dialogs::choose_race(ts.s(), c, true), -1);
        EXPECT_EQ(c.race, character::DWARF);
        EXPECT_EQ(dialogs::choose_race(ts.s(), c, false), 0);
        EXPECT_EQ(c.race, m.forced);
        EXPECT_EQ(c.npc_only, 0);
        EXPECT_EQ(ts.line(3), "EARLIER SCREEN");  // no screen at all
        EXPECT_EQ(ts.line(22), "");
    }
}

TEST(ChooseRace, ARangerChoosesHalfElfAsDAndNPCRacesAreMarked) {
    test::TestSession ts;
    Character ranger = single(character::RANGER);
    // The first five letters name races a ranger may not have and are passed over; d is taken in
    // lower case.
    ts.term.type("ABCEFd");
    EXPECT_EQ(dialogs::choose_race(ts.s(), ranger, false), 0);
    EXPECT_EQ(ts.term.keys_left(), 0u);
    EXPECT_EQ(ranger.race, character::HALF_ELF);
    EXPECT_EQ(ranger.npc_only, 0);
    EXPECT_EQ(ts.line(7), at_menu("(D) HALF-ELF"));
    EXPECT_EQ(ts.line(8), at_menu("(G) HUMAN"));

    test::TestSession other;
    Character druid = single(character::DRUID);
    other.term.type("E");
    // Coming back passes straight through for a forced race alone; with a real choice the menu has
    // to appear, and a letter typed there is accepted as usual.
    EXPECT_EQ(dialogs::choose_race(other.s(), druid, true), 0);  // returning shows the menu again
    EXPECT_EQ(druid.race, character::HALFLING);
    EXPECT_EQ(druid.npc_only, 1);
    EXPECT_EQ(other.line(8), at_menu("(E) HALFLING (NPC)"));

    // A race not marked for this class clears the mark of an earlier choice.
    other.term.type("G");
    EXPECT_EQ(dialogs::choose_race(other.s(), druid, false), 0);
    EXPECT_EQ(druid.npc_only, 0);
}

// Without a screen the same rows answer: a forced race is the only one
// permitted, and the menu's letters are the permitted races.
TEST(PermittedRaces, AgreeWithTheMenus) {
    for (const auto& m : race_menus) {
        Character c = m.multi_classed ? multi(m.choice) : single(m.choice);
        int expected = 0;
        for (char letter : std::string(m.offered)) {
            // The expected set has one bit for each race number, and a marked race counts as
            // permitted. DG gives 8 + 64 = 72 and DE*G gives 8 + 16 + 64 = 88.
            if (letter != '*') expected |= 1 << (letter - 'A');
        }
        // Forced rows have no letters, so the loop above leaves 0 and the single bit is set here;
        // forced human gives 64.
        if (m.forced >= 0) expected = 1 << m.forced;
        EXPECT_EQ(character::permitted_races(c, m.vornhalt), expected) << race_menu_name(m);
        EXPECT_EQ(character::forced_race(c, m.vornhalt), m.forced) << race_menu_name(m);
    }
}

// A single class uses its own number as row. Row 12 is the paladin under the supplement, which
// pushes the combinations to 13 and up: combination 12 lands on 13 + 12 = 25.
TEST(PermissionRow, PaladinMovesUnderTheSupplementAndCombinationsFollowTheClasses) {
    EXPECT_EQ(character::permission_row(single(character::PALADIN), false), 3);
    EXPECT_EQ(character::permission_row(single(character::PALADIN), true), 12);
    EXPECT_EQ(character::permission_row(single(character::BARBARIAN), true), 11);
    EXPECT_EQ(character::permission_row(multi(0), false), 13);
    EXPECT_EQ(character::permission_row(multi(12), true), 25);
}

// --- Subrace and sex ---------------------------------------------------------------

TEST(ChooseSubrace, HalflingsAndElvenCavaliersOnly) {
    struct Case {
        int cls;
        int race;
        const char* first;  // the first entry, or null when there is no menu
    };
    const Case cases[] = {
        {character::FIGHTER, character::HALFLING, "(A) HAIRFOOT"},
        {character::THIEF, character::HALFLING, "(A) HAIRFOOT"},
        {character::CAVALIER, character::ELF, "(A) DARK"},
        {character::CAVALIER, character::HUMAN, nullptr},
        {character::PALADIN, character::ELF, nullptr},
        {character::FIGHTER, character::ELF, nullptr},
    };
    for (const auto& k : cases) {
        test::TestSession ts;
        Character c = single(k.cls);
        c.race = static_cast<std::int16_t>(k.race);
        // Tells the outcomes apart: 2 stays when the step has no menu, while Escape on a menu
        // turns it into -1.
        c.subrace = 2;
        ts.term.type(ESC);
        if (k.first == nullptr) {
            EXPECT_EQ(dialogs::choose_subrace(ts.s(), c), 0) << k.cls << " " << k.race;
            EXPECT_EQ(c.subrace, 2);
            // The Escape is still queued, so the step went on without reading a key.
            EXPECT_EQ(ts.term.keys_left(), 1u);
            continue;
        }
        EXPECT_EQ(dialogs::choose_subrace(ts.s(), c), -1);
        EXPECT_EQ(c.subrace, -1);
        EXPECT_EQ(ts.line(8), at_menu(k.first));
        EXPECT_EQ(ts.line(7), "");
        EXPECT_EQ(ts.line(11), "");
        EXPECT_EQ(ts.line(22), "ENTER SELECTION:");
    }

    test::TestSession ts;
    Character c = single(character::CAVALIER);
    c.race = character::ELF;
    // With three entries d is refused, and b is the key that counts.
    ts.term.type("db");
    EXPECT_EQ(dialogs::choose_subrace(ts.s(), c), 0);
    EXPECT_EQ(c.subrace, character::GRAY_ELF);
    EXPECT_EQ(ts.line(9), at_menu("(B) GRAY"));
    EXPECT_EQ(ts.line(10), at_menu("(C) HIGH"));

    // The same character, still a cavalier, now gets the halfling list: the race decides which
    // names are shown.
    c.race = character::HALFLING;
    ts.term.type("C");
    EXPECT_EQ(dialogs::choose_subrace(ts.s(), c), 0);
    EXPECT_EQ(c.subrace, character::STOUT);
    EXPECT_EQ(ts.line(9), at_menu("(B) TALLFELLOW"));
    EXPECT_EQ(ts.line(10), at_menu("(C) STOUT"));
}

TEST(ChooseSex, TwoEntriesOnLinesTenAndEleven) {
    test::TestSession ts;
    Character c;
    // The c lies beyond the two entries and is skipped, so b gives the answer.
    ts.term.type("cb");
    EXPECT_EQ(dialogs::choose_sex(ts.s(), c), 0);
    EXPECT_EQ(c.sex, character::FEMALE);
    EXPECT_EQ(ts.line(10), at_menu("(A) MALE"));
    EXPECT_EQ(ts.line(11), at_menu("(B) FEMALE"));
    EXPECT_EQ(ts.line(9), "");
    EXPECT_EQ(ts.line(12), "");

    ts.term.type("a");
    EXPECT_EQ(dialogs::choose_sex(ts.s(), c), 0);
    EXPECT_EQ(c.sex, character::MALE);
    // Escape discards the sex chosen just before and leaves -1.
    ts.term.type(ESC);
    EXPECT_EQ(dialogs::choose_sex(ts.s(), c), -1);
    EXPECT_EQ(c.sex, -1);
}

}  // namespace
