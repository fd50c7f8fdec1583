/*
 * Checks the text that add_intelligence appends to a weapon's line: alignment, communication,
 * languages, abilities, powers, purpose, IQ and ego. The scripted tests go through compose, which
 * runs one weapon on a fresh session and returns the finished text, along with the number of draws
 * left over when asked. A table of cases covers whole lines, and smaller tests cover the cursed
 * swords and the purposes. The last test rolls thousands of weapons on a seeded generator and
 * works the ego out again from the text alone, so text and number must agree.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/console.h"
#include "data/intelligent_weapons.h"
#include "support/compose.h"
#include "support/scripted_draws.h"
#include "support/test_session.h"
#include "treasure/intelligence.h"
#include "treasure/magic_category.h"
#include "treasure/treasure_request.h"

namespace {

using test::b100;
using test::below;
using test::die;
using test::Draw;

// A row number means something only together with its category: row 17 is a holy avenger among the
// swords and an ordinary weapon among the miscellaneous ones.
constexpr int SWORD = treasure::CATEGORY_SWORDS;
constexpr int WEAPON = treasure::CATEGORY_MISC_WEAPONS;

// Percentile draws that land on an alignment of weapon_alignments.
constexpr int CHAOTIC_GOOD = 0, CHAOTIC_NEUTRAL = 10, NEUTRAL_EVIL = 21, LAWFUL_GOOD = 30, LAWFUL_NEUTRAL = 57,
              NEUTRAL = 70;

// The weapon's line as composed: its name, then what add_intelligence adds.
std::string compose(int category, int row, const std::vector<Draw>& script, std::size_t* left = nullptr) {
    test::TestSession ts;
    treasure::TreasureRequest t;
    t.category = static_cast<std::int16_t>(category);
    t.weapon_index = static_cast<std::int16_t>(row);
    test::ScriptedDraws draws(script);
    ts.con().buffer_begin();
    // With a name already in the buffer, the end of the item shows as two newlines, even for a
    // weapon that is not intelligent.
    ts.con().out_text("WEAPON");
    test::add_intelligence(ts.s(), t, draws);
    ts.con().buffer_finish();
    if (left) *left = draws.left();
    return ts.s().buffer.text();
}

struct MindCase {
    const char* what;
    int category;
    int row;
    // In the order of the draws: the intelligence roll, the alignment where one is drawn, the
    // languages if the weapon speaks, the abilities, the powers, then the purpose and its power.
    // In the roll of 98, the 85 gives four languages, the 99 turns one ability into a power, 50
    // and 60 are the abilities, and 96 makes that power two picks, 13 and 60.
    std::vector<Draw> script;
    const char* body;  // between the weapon's name and ", IQ:"
    int iq;
    // The cases write this as a sum that starts with the row's own ego. Languages add half their
    // number, rounded up, an ability adds 1, a power 2, a purpose 5, speech at IQ 16 adds 1 and
    // telepathy 5. The roll of 98 gives 1 + 2 + 2 + 4 + 1 = 10.
    int ego;
};

void PrintTo(const MindCase& c, std::ostream* os) { *os << c.what; }

// Rows with a rule of their own draw the alignment differently or not at all, and a needless draw
// would throw the rest of the script out of step. The sun blade rolls one of nine until it is
// good, passing over 1 and 2 to reach 8. The dagger of venom's d7 is itself the number of the
// alignment, so 5, lawful good, is rolled again. The cursed sword's 77 and 81 both land on secret
// doors, so the second is rolled again and becomes the 6.
const MindCase mind_cases[] = {
    {"a roll of 75: the lowest intelligence, semi-empathy, one ability", SWORD, 0,
     b100({75, LAWFUL_NEUTRAL, 70}), " (LAWFUL NEUTRAL), SEMI-EMPATHY, DETECT MAGIC IN A 10' RADIUS", 12, 1 + 1},
    {"a roll of 83 is the first of empathy", SWORD, 0, b100({83, CHAOTIC_GOOD, 0, 11}),
     " (CHAOTIC GOOD), EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS, DETECT SLOPING PASSAGE IN A 10' RADIUS",
     13, 1 + 2},
    {"the example line: speech, one language, two abilities", SWORD, 6, b100({90, LAWFUL_GOOD, 0, 70, 80}),
     " (LAWFUL GOOD), SPEECH, LANGUAGES:1, DETECT MAGIC IN A 10' RADIUS, DETECT SECRET DOORS IN A 5' RADIUS", 14,
     2 + 1 + 2},
    {"a roll of 99: six languages, three abilities, one power, telepathy", SWORD, 1,
     b100({99, CHAOTIC_GOOD, 99, 0, 11, 22, 0}),
     " (CHAOTIC GOOD), SPEECH & TELEPATHY, LANGUAGES:6, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS, DETECT SLOPING "
     "PASSAGE IN A 10' RADIUS, DETECT TRAPS OF LARGE SIZE IN A 10' RADIUS, CHARM PERSON ON CONTACT (3 TIMES/DAY)",
     17, 3 + 3 + 3 + 2 + 5},
    {"a roll of 98: speech with ego +1; a primary 99 gives a power; a twice power", SWORD, 0,
     b100({98, NEUTRAL, 85, 99, 50, 60, 96, 13, 60}),
     " (NEUTRAL), SPEECH, LANGUAGES:4, DETECT PRECIOUS METALS, KIND & AMOUNT IN A 20' RADIUS, DETECT GEMS, KIND & "
     "NUMBER IN A 5' RADIUS, CLAIRAUDIENCE (30' RANGE, 3 TIMES/DAY, 1 ROUND PER USE), LEVITATION (1 TURN DURATION, "
     "3 TIMES/DAY, AT 6TH LEVEL OF ABILITY) ",
     16, 1 + 2 + 2 + 4 + 1},
    {"three and five languages add two and three", SWORD, 0, b100({94, NEUTRAL, 95, 0, 11, 22}),
     " (NEUTRAL), SPEECH, LANGUAGES:5, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS, DETECT SLOPING PASSAGE IN A 10' "
     "RADIUS, DETECT TRAPS OF LARGE SIZE IN A 10' RADIUS",
     15, 1 + 3 + 3},
    {"holy avenger: lawful good without an alignment draw", SWORD, 17, b100({80, 44}),
     " (LAWFUL GOOD), SEMI-EMPATHY, DETECT PRECIOUS METALS, KIND & AMOUNT IN A 20' RADIUS", 12, 10 + 1},
    {"the supplement's +5 holy avenger", SWORD, 52, b100({80, 0}),
     " (LAWFUL GOOD), SEMI-EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS", 12, 10 + 1},
    {"the supplement's +6 holy avenger", SWORD, 53, b100({80, 0}),
     " (LAWFUL GOOD), SEMI-EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS", 12, 12 + 1},
    {"cursed sword: neutral; a taken ability is rolled again", SWORD, 24, b100({90, 0, 77, 81, 6}),
     " (NEUTRAL), SPEECH, LANGUAGES:1, DETECT SECRET DOORS IN A 5' RADIUS, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS",
     14, 2 + 1 + 2},
    {"sword of sharpness: one of the chaotic alignments", SWORD, 21,
     std::vector{below(100, 75), below(3, 2), below(100, 10)},
     " (CHAOTIC EVIL), SEMI-EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS", 12, 2 + 1},
    {"the supplement's sword of sharpness", SWORD, 56, std::vector{below(100, 75), below(3, 0), below(100, 10)},
     " (CHAOTIC GOOD), SEMI-EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS", 12, 8 + 1},
    {"vorpal weapon: one of the lawful alignments", SWORD, 22, std::vector{below(100, 75), below(3, 1), below(100, 10)},
     " (LAWFUL GOOD), SEMI-EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS", 12, 6 + 1},
    {"the supplement's vorpal weapon", SWORD, 57, std::vector{below(100, 75), below(3, 2), below(100, 10)},
     " (LAWFUL NEUTRAL), SEMI-EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS", 12, 8 + 1},
    {"sun blade: alignments rolled until good", SWORD, 46,
     std::vector{below(100, 75), below(9, 1), below(9, 2), below(9, 8), below(100, 0)},
     " (NEUTRAL GOOD), SEMI-EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS", 12, 12 + 1},
    {"sword of life stealing: alignments rolled until not good", SWORD, 54,
     std::vector{below(100, 75), below(9, 0), below(9, 5), below(9, 8), below(9, 3), below(100, 0)},
     " (NEUTRAL EVIL), SEMI-EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS", 12, 4 + 1},
    {"dagger of venom: a d7, rolled again on 5", WEAPON, 16,
     std::vector{below(100, 75), die(7, 5), die(7, 5), die(7, 1), below(100, 0)},
     " (CHAOTIC NEUTRAL), SEMI-EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS", 12, 2 + 1},
    {"dagger of venom: a d7 of 7 is neutral", WEAPON, 16, std::vector{below(100, 75), die(7, 7), below(100, 0)},
     " (NEUTRAL), SEMI-EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS", 12, 2 + 1},
    {"mace of disruption: neutral good", WEAPON, 25, b100({75, 0}),
     " (NEUTRAL GOOD), SEMI-EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS", 12, 2 + 1},
    {"cursed backbiter: neutral", WEAPON, 34, b100({75, 0}),
     " (NEUTRAL), SEMI-EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS", 12, 2 + 1},
    {"a miscellaneous weapon's sword-row number is no holy avenger", WEAPON, 17, b100({75, CHAOTIC_NEUTRAL, 0}),
     " (CHAOTIC NEUTRAL), SEMI-EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS", 12, 1 + 1},
    {"the last miscellaneous weapon row takes its own ego", WEAPON, 74, b100({75, NEUTRAL, 0}),
     " (NEUTRAL), SEMI-EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS", 12, 5 + 1},
    {"twice-picks: two abilities past a taken row, a primary 98, two powers", SWORD, 0,
     b100({85, LAWFUL_GOOD, 92, 95, 0, 0, 11, 98, 94, 99, 0, 7}),
     " (LAWFUL GOOD), EMPATHY, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS, DETECT SLOPING PASSAGE IN A 10' RADIUS, "
     "CHARM PERSON ON CONTACT (3 TIMES/DAY), CLAIRAUDIENCE (30' RANGE, 3 TIMES/DAY, 1 ROUND PER USE)",
     13, 1 + 2 + 4},
    {"several 99s give a single special purpose", SWORD, 0,
     b100({99, NEUTRAL_EVIL, 0, 0, 11, 22, 99, 99, 97, 98, 99, 0, 0, 30}),
     " (NEUTRAL EVIL), SPEECH & TELEPATHY, LANGUAGES:1, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS, DETECT SLOPING "
     "PASSAGE IN A 10' RADIUS, DETECT TRAPS OF LARGE SIZE IN A 10' RADIUS, CHARM PERSON ON CONTACT (3 TIMES/DAY), "
     "SPECIAL PURPOSE: DEFEAT DIAMETRICALLY OPPOSED ALIGNMENT, PURPOSE POWER: FEAR",
     17, 1 + 1 + 3 + 2 + 5 + 5},
    {"the highest power and purpose rows", SWORD, 0, b100({99, NEUTRAL_EVIL, 0, 0, 11, 22, 99, 93, 99, 99}),
     " (NEUTRAL EVIL), SPEECH & TELEPATHY, LANGUAGES:1, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS, DETECT SLOPING "
     "PASSAGE IN A 10' RADIUS, DETECT TRAPS OF LARGE SIZE IN A 10' RADIUS, X-RAY VISION (40' RANGE, 2 TIMES/DAY, 1 "
     "TURN PER USE), SPECIAL PURPOSE: SLAY NON-HUMAN MONSTERS, PURPOSE POWER: +2 ON SAVING THROWS, -1/DIE OF DAMAGE "
     "SUSTAINED",
     17, 1 + 1 + 3 + 2 + 5 + 5},
    {"a 99 while a twice pick is under way adds no purpose", SWORD, 0,
     b100({99, NEUTRAL_EVIL, 0, 0, 11, 22, 95, 99, 91, 87}),
     " (NEUTRAL EVIL), SPEECH & TELEPATHY, LANGUAGES:1, DETECT SHIFTING ROOMS/WALLS IN A 10' RADIUS, DETECT SLOPING "
     "PASSAGE IN A 10' RADIUS, DETECT TRAPS OF LARGE SIZE IN A 10' RADIUS, X-RAY VISION (40' RANGE, 2 TIMES/DAY, 1 "
     "TURN PER USE), TELEPORTATION (1 TIME/DAY, 6000GP WT. MAX, 2 SEGMENTS TO ACTIVATE)",
     17, 1 + 1 + 3 + 4 + 5},
};

// GoogleTest registers the cases under the suite name Scripted/Intelligence, so the plain tests
// below can use the name Intelligence without sharing this fixture.
class Intelligence : public testing::TestWithParam<MindCase> {};

TEST_P(Intelligence, AppendsItsLineAndEgo) {
    const MindCase& c = GetParam();
    std::size_t left = 0;
    std::string text = compose(c.category, c.row, c.script, &left);
    // For the first case this is "WEAPON", the body, then ", IQ:12, EGO:2" and the two newlines
    // that end the item. The whole text is compared, so a stray blank or comma fails as well.
    EXPECT_EQ(text, std::string("WEAPON") + c.body + console::format(", IQ:%d, EGO:%d", c.iq, c.ego) + "\n\n");
    EXPECT_EQ(left, 0u) << "stopped before the script ended";
}

INSTANTIATE_TEST_SUITE_P(Scripted, Intelligence, testing::ValuesIn(mind_cases));

TEST(Intelligence, BelowSeventyFiveOnlyEndsTheItem) {
    for (int category : {SWORD, WEAPON}) {
        // 0 and 74 are the two ends of the range without intelligence. The script holds nothing
        // but that roll, so a draw for alignment or abilities would be reported as unscripted.
        for (int roll : {0, 74}) {
            // Starts at 1 so that the 0 checked below has to come from compose.
            std::size_t left = 1;
            EXPECT_EQ(compose(category, 17, {below(100, roll)}, &left), "WEAPON\n\n") << roll;
            EXPECT_EQ(left, 0u);
        }
    }
}

// The cursed swords of both parts are neutral whenever they are intelligent.
TEST(Intelligence, EveryCursedSwordIsNeutral) {
    for (int row : {23, 24, 25, 43, 44, 45}) {
        std::size_t left = 1;
        // There is no alignment draw in the script. If one were made, it would use up the 0 meant
        // for the ability, and the ability would then find the script empty.
        std::string text = compose(SWORD, row, b100({75, 0}), &left);
        // The 20 characters take in the closing bracket, so NEUTRAL GOOD or NEUTRAL EVIL cannot
        // pass for NEUTRAL.
        EXPECT_EQ(text.substr(0, 20), "WEAPON (NEUTRAL), SE") << row;
        EXPECT_EQ(left, 0u) << row;
    }
}

// A purpose of rows 6, 7 or 8 names whom the weapon fights by its own
// alignment; the draws reach the purpose through a 99 among the powers.
TEST(Intelligence, PurposeRowsSixToEightFollowTheAlignment) {
    // One alignment, a percentile draw that lands on it, and the wording that purpose rows 6 and 7
    // take for it. The lawful and chaotic alignments oppose each other in row 6, while row 7 goes
    // by good and evil.
    struct Case {
        const char* alignment;
        int draw;
        const char* row6;
        const char* row7;
    } cases[] = {
        {"CHAOTIC GOOD", 0, "KILL LAWFULS", "SLAY EVIL"},
        {"CHAOTIC NEUTRAL", 5, "KILL LAWFULS", "SLAY GOOD AND EVIL"},
        {"CHAOTIC EVIL", 15, "KILL LAWFULS", "SLAY GOOD"},
        {"NEUTRAL EVIL", 20, "KILL NON-NEUTRALS", "SLAY GOOD"},
        {"LAWFUL EVIL", 25, "KILL CHAOTICS", "SLAY GOOD"},
        {"LAWFUL GOOD", 30, "KILL CHAOTICS", "SLAY EVIL"},
        {"LAWFUL NEUTRAL", 55, "KILL CHAOTICS", "SLAY GOOD AND EVIL"},
        {"NEUTRAL", 60, "KILL NON-NEUTRALS", "SLAY GOOD AND EVIL"},
        {"NEUTRAL GOOD", 80, "KILL NON-NEUTRALS", "SLAY EVIL"},
    };
    // Draws 55, 74 and 75 reach rows 6, 7 and 8. For the first two, word picks the member of Case
    // to compare with; row 8 reads the same for all nine alignments, so word is null and fixed
    // holds the text.
    struct Purpose {
        int draw;
        const char* Case::*word;
        const char* fixed;
    } purposes[] = {{55, &Case::row6, nullptr}, {74, &Case::row7, nullptr}, {75, nullptr, "SLAY NON-HUMAN MONSTERS"}};
    for (const Case& c : cases) {
        for (const Purpose& p : purposes) {
            std::size_t left = 1;
            // After the 99 and the alignment, the first 0 gives one language, and 0, 11 and 22
            // give three abilities. The next 99 grants the purpose and is followed by another
            // power draw, 0. Then come the purpose and its power.
            std::string text = compose(SWORD, 0, b100({99, c.draw, 0, 0, 11, 22, 99, 0, p.draw, 0}), &left);
            const char* word = p.word ? c.*(p.word) : p.fixed;
            std::string expected = std::string("WEAPON (") + c.alignment + "), SPEECH & TELEPATHY, ";
            EXPECT_EQ(text.substr(0, expected.size()), expected) << c.alignment;
            // The ego is the same in all 27 runs: 1 for the sword, 1 for the language, 3 for the
            // abilities, 2 for the power, 5 for the purpose and 5 for telepathy make 17.
            EXPECT_NE(text.find(std::string(", SPECIAL PURPOSE: ") + word + ", PURPOSE POWER: BLINDNESS (2-12 ROUNDS), "
                                "IQ:17, EGO:17\n\n"),
                      std::string::npos)
                << c.alignment << " / " << p.draw << ": " << text;
            EXPECT_EQ(left, 0u);
        }
    }
}

// Rows 0-5 of the purposes stand as rolled, whatever the alignment.
TEST(Intelligence, PurposeRowsBelowSixStandAsRolled) {
    // The draws sit at the edges of rows where they can: 9 and 10, like 29 and 30, are neighbours
    // that must give different purposes, and 54 is the last draw before row 6 begins at 55.
    const struct {
        int draw;
        const char* word;
    } rows[] = {{9, "DEFEAT DIAMETRICALLY OPPOSED ALIGNMENT"}, {10, "SLAY CLERICS"}, {29, "SLAY FIGHTERS"},
                {30, "SLAY MAGIC-USERS"}, {49, "SLAY THIEVES"}, {54, "SLAY BARD & MONKS"}};
    for (const auto& r : rows) {
        std::string text = compose(SWORD, 0, b100({99, 0, 0, 0, 11, 22, 99, 0, r.draw, 0}));
        EXPECT_NE(text.find(std::string("SPECIAL PURPOSE: ") + r.word + ", PURPOSE POWER: "), std::string::npos)
            << r.draw << ": " << text;
    }
}

// Many seeded weapons: whatever the draws, the line holds together and the
// ego it shows is the sum of its parts (base, languages, abilities, powers,
// purpose, communication).
TEST(Intelligence, SeededWeaponsAddUpTheirEgo) {
    test::TestSession ts("/tmp", 9001);
    draws::GeneratorDraws draws(ts.con().random);
    int intelligent = 0;
    const int weapons = 4000;
    for (int i = 0; i < weapons; ++i) {
        treasure::TreasureRequest t;
        t.category = static_cast<std::int16_t>(i % 2 == 0 ? SWORD : WEAPON);
        // Even turns take the 59 sword rows and odd turns the 75 miscellaneous ones. Both counts
        // are odd, so steps of two still reach every row, each many times over in 4000 turns.
        t.weapon_index = static_cast<std::int16_t>(i % (i % 2 == 0 ? 59 : 75));
        // No name is written first, unlike in compose, so a weapon without intelligence leaves a
        // single newline and is skipped below.
        ts.con().buffer_begin();
        test::add_intelligence(ts.s(), t, draws);
        ts.con().buffer_finish();
        std::string text = ts.s().buffer.text();
        if (text == "\n") continue;  // only the paragraph end, at the very start
        ASSERT_GE(text.size(), 2u);
        ASSERT_EQ(text.substr(text.size() - 2), "\n\n");
        ++intelligent;
        int base = i % 2 == 0 ? data::sword_ego[static_cast<std::size_t>(t.weapon_index)]
                              : data::misc_weapon_ego[static_cast<std::size_t>(t.weapon_index)];
        int ego = base;
        // Each primary ability in the line ends with its radius, so counting those endings gives 1
        // ego for each. Moving one past a match keeps the search from finding it again.
        std::size_t at = 0;
        while ((at = text.find("' RADIUS", at)) != std::string::npos) ++ego, ++at;
        for (const auto& p : data::extraordinary_powers) {
            // The leading comma ties the match to the start of an item in the line.
            if (text.find(std::string(", ").append(p.name)) != std::string::npos) ego += 2;
        }
        if (text.find("SPECIAL PURPOSE") != std::string::npos) ego += 5;
        std::size_t lang = text.find("LANGUAGES:");
        // The offset 10 is the length of "LANGUAGES:", and the number after it is read as one
        // digit. Four languages give (4 + 1) / 2 = 2 and five give 3.
        if (lang != std::string::npos) ego += (text[lang + 10] - '0' + 1) / 2;
        int iq = 0, shown = 0;
        std::size_t tail = text.rfind(", IQ:");
        ASSERT_NE(tail, std::string::npos) << text;
        ASSERT_EQ(std::sscanf(text.c_str() + tail, ", IQ:%d, EGO:%d", &iq, &shown), 2) << text;
        // The bonus for communication is taken from the IQ shown: 1 for speech at 16 and 5 for
        // telepathy at 17. Plain speech at 14 or 15 adds nothing.
        if (iq == 16) ego += 1;
        if (iq == 17) ego += 5;
        EXPECT_EQ(shown, ego) << text;
        // The first and last places agree when the purpose stands once, and also when it is
        // absent, since both searches then give npos.
        EXPECT_EQ(text.find("SPECIAL PURPOSE"), text.rfind("SPECIAL PURPOSE")) << text;
    }
    // One weapon in four: 1000 expected, standard deviation about 27.
    EXPECT_NEAR(intelligent, weapons / 4, 120);
}

}  // namespace
