// The SPECIAL block: fixed class texts, the lines worked out from the level,
// the race rows and the save and infravision lines of the small folk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "render/special_abilities.h"
#include "sheet_support.h"
#include "support/test_session.h"

namespace {

using namespace character;
using namespace render;

// The LF goes in only once something has been collected, so it stands between lines and never at
// the end. That matches special_of, which gives back a block with no LF after its last line.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}

// The block as composed at the start of an empty buffer (whose paragraph end
// is one LF), without that LF.
std::string special_of(const Character& c, bool vornhalt = false) {
    // Each call has a session of its own, so the buffer starts empty and nothing written for one
    // record can reach the next.
    test::TestSession t;
    // The flag is set in the session before anything is written, and compose_special is then given
    // that same value, so the session and the argument can't disagree within a call.
    t.s().use_vornhalt = vornhalt;
    std::string text = test::captured(t.s(), [&] { test::in_writer(t.s(), [&](text::Writer& out) { render::compose_special(out, c, t.s().use_vornhalt); }); });
    // The leading LF is checked here and cut off below, so the expected blocks can start at their
    // heading. It has to be an EXPECT: the ASSERT macros return without a value and don't compile
    // in a function that returns a string.
    EXPECT_EQ(text.substr(0, 1), "\n");
    return text.substr(1);
}

using test::with;

// The lines that are the same for a paladin of any level tested here. The rows below add the
// worked lines after them: laying on hands heals 2 x level (level 6: 12 HP), and turning counts as
// a cleric two levels lower (level 11: level 9). The cures fit (level + 4) / 5 in whole numbers,
// so level 3 still has 1, level 6 has 2 and level 11 has 3. The space at the start of each text is
// the block's indent and part of the comparison.
const std::vector<std::string> PALADIN_TEXTS = {
    " DETECT EVIL, 60' RANGE", " +2 ON ALL SAVING THROWS", " IMMUNITY TO ALL FORMS OF DISEASE",
    " PROTECTION FROM EVIL 10' RADIUS"};
// Shared by the cavalier rows and by the paladin under the supplement. The saddle line that
// follows them fits 84 + level: 87% at level 3, 88% at level 4 and 95% at level 11.
const std::vector<std::string> CAVALIER_TEXTS = {
    " BONUS DAMAGE WITH LANCE", " SPECIAL PARRY ABILITY", " MOUNTED ATTACKS AS IF 1 LEVEL HIGHER",
    " DETERMINE WORTH OF STEED", " IMMUNE TO FEAR", " 90% RESISTANCE TO MIND ATTACKS",
    " +2 ON SAVES VS. ILLUSIONS", " WEAPONS OF CHOICE"};
// The worked monk lines in the rows below follow the level. Weapon damage is level / 2 rounded
// down but at least 1, so level 1 has +1 and level 9 has +4. The chance of being surprised is 36 -
// 2 x level (level 4: 28%), except at level 1, where the text is 33.3%. Masking the mind is 62 + 2
// x level (level 9: 80%), feigned death lasts 2 x level turns (level 13: 26), and healing adds
// level - 6 to the D4 (level 13: 7).
const std::vector<std::string> MONK_TEXTS = {" ABILITY TO STUN OR KILL", " ABLE TO DODGE MISSILE WEAPONS"};
// The giant class line comes straight after these and adds the ranger's own level, +1 at level 1
// and +9 at level 9. In the cleric/ranger row it is +2, from the ranger's level and not from a sum
// of both classes.
const std::vector<std::string> RANGER_TEXTS = {" SURPRISE OPPONENTS ON 3 IN 6", " ONLY SURPRISED 1 IN 6",
                                               " TRACKING ABILITY"};

// Lets a row be put together from the heading, the shared lists and its own lines. The left
// operand is taken by value and extended, so the shared lists stay as they are. A bare braced list
// can't be an operand of +, which is why the rows spell out std::vector<std::string>.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row of the table: the record to print, whether the supplement is in use, and the exact block
// expected. Since the whole text is compared, a missing line, an extra one or a changed order
// fails the row.
struct SpecialCase {
    const char* what;
    Character record;
    bool vornhalt;
    std::vector<std::string> lines;  // the whole block, heading first
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SpecialCase. With it a failing row is shown by its description; without it the parameter would
// be dumped as raw bytes.
void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.what; }

// The rows copy the shared lists while the program's static objects are being set up. Objects in
// one source file are initialised in the order they are defined, so those lists must stay above
// this table; moved below it, they would be read before they exist. Many rows come in pairs around
// a limit: a level-9 and a level-10 thief for the scrolls, a level-2 and a level-7 druid for the
// identification lines.
const SpecialCase special_cases[] = {
    {"a human fighter has the heading alone", test::single(FIGHTER, 5), false, {"SPECIAL:"}},
    {"a single-classed cleric", test::single(CLERIC, 1), false,
     {"SPECIAL:", " CAN'T USE EDGED WEAPONS", " TURN UNDEAD"}},
    {"an evil cleric controls undead", with(test::single(CLERIC, 1), [](Character& c) { c.alignment = LAWFUL_EVIL; }),
     false, {"SPECIAL:", " CAN'T USE EDGED WEAPONS", " CONTROL UNDEAD"}},
    {"a neutral cleric turns", with(test::single(CLERIC, 4), [](Character& c) { c.alignment = CHAOTIC_NEUTRAL; }),
     false, {"SPECIAL:", " CAN'T USE EDGED WEAPONS", " TURN UNDEAD"}},
    {"a multi-classed cleric keeps the turning line only", test::multi(0, {{CLERIC, 3}, {FIGHTER, 4}}), false,
     {"SPECIAL:", " TURN UNDEAD"}},
    {"a druid below level 3", test::single(DRUID, 2), false,
     {"SPECIAL:", " CAN'T WEAR METAL ARMOR", " +2 ON SAVES VS. FIRE & LIGHTNING"}},
    {"a druid of level 7", test::single(DRUID, 7), false,
     {"SPECIAL:", " CAN'T WEAR METAL ARMOR", " +2 ON SAVES VS. FIRE & LIGHTNING", " IDENTIFICATION OF PLANT TYPE",
      " IDENTIFICATION OF ANIMAL TYPE", " IDENTIFICATION OF PURE WATER", " PASS THROUGH FOLIAGE UNHINDERED",
      " IMMUNITY TO WOODLAND CHARM SPELLS", " ABILITY TO SHAPE-CHANGE 3 TIMES/DAY"}},
    {"a level-1 paladin", test::single(PALADIN, 1), false,
     std::vector<std::string>{"SPECIAL:"} + PALADIN_TEXTS + std::vector<std::string>{
         " CURE 1 DISEASES/WEEK", " LAY ON HANDS FOR 2 HP"}},
    {"a level-6 paladin", test::single(PALADIN, 6), false,
     std::vector<std::string>{"SPECIAL:"} + PALADIN_TEXTS + std::vector<std::string>{
         " CURE 2 DISEASES/WEEK", " LAY ON HANDS FOR 12 HP", " TURN UNDEAD AS LVL 4 CLERIC", " SPECIAL WARHORSE"}},
    {"a level-11 paladin", test::single(PALADIN, 11), false,
     std::vector<std::string>{"SPECIAL:"} + PALADIN_TEXTS + std::vector<std::string>{
         " CURE 3 DISEASES/WEEK", " LAY ON HANDS FOR 22 HP", " TURN UNDEAD AS LVL 9 CLERIC", " SPECIAL WARHORSE",
         " CLERICAL SPELLS"}},
    {"under the supplement a paladin is a cavalier too", test::single(PALADIN, 3), true,
     std::vector<std::string>{"SPECIAL:"} + PALADIN_TEXTS +
         std::vector<std::string>{" CURE 1 DISEASES/WEEK", " LAY ON HANDS FOR 6 HP", " TURN UNDEAD AS LVL 1 CLERIC"} +
         CAVALIER_TEXTS +
         std::vector<std::string>{" 87% UNLIKELY TO BE THROWN FROM SADDLE", " PROTECTION FROM FEAR 10' RADIUS",
                                  " ABLE TO FUNCTION AT NEG. HIT POINTS",
                                  " VAULT INTO SADDLE WITH BULKY ARMOR AND HAVE STEED UNDERWAY IN SINGLE SEGMENT"}},
    {"a level-1 ranger", test::single(RANGER, 1), false,
     std::vector<std::string>{"SPECIAL:"} + RANGER_TEXTS + std::vector<std::string>{" +1 DAMAGE VS. GIANT CLASS"}},
    {"a level-9 ranger", test::single(RANGER, 9), false,
     std::vector<std::string>{"SPECIAL:"} + RANGER_TEXTS +
         std::vector<std::string>{" +9 DAMAGE VS. GIANT CLASS", " DRUIDIC SPELLS", " MAGIC-USER SPELLS"}},
    {"a level-9 thief", test::single(THIEF, 9), false, {"SPECIAL:", " 4 X DAMAGE WITH BACKSTAB"}},
    {"a level-10 thief uses scrolls", test::single(THIEF, 10), false,
     {"SPECIAL:", " 4 X DAMAGE WITH BACKSTAB", " ABILITY TO USE SCROLLS"}},
    {"a level-10 assassin does not", test::single(ASSASSIN, 10), false,
     {"SPECIAL:", " CHANCE OF KILLING INSTANTLY", " ABILITY TO USE DISGUISES", " ABILITY TO SPY",
      " 4 X DAMAGE WITH BACKSTAB"}},
    {"a level-1 monk", test::single(MONK, 1), false,
     std::vector<std::string>{"SPECIAL:"} + MONK_TEXTS +
         std::vector<std::string>{" +1 DAMAGE WITH WEAPONS", " ONLY SURPRISED 33.3% OF THE TIME"}},
    {"a level-2 monk", test::single(MONK, 2), false,
     std::vector<std::string>{"SPECIAL:"} + MONK_TEXTS +
         std::vector<std::string>{" +1 DAMAGE WITH WEAPONS", " ONLY SURPRISED 32% OF THE TIME"}},
    {"a level-4 monk", test::single(MONK, 4), false,
     std::vector<std::string>{"SPECIAL:"} + MONK_TEXTS +
         std::vector<std::string>{" +2 DAMAGE WITH WEAPONS", " ONLY SURPRISED 28% OF THE TIME", " SPEAK WITH ANIMALS",
                                  " ABILITY TO FALL UNHARMED", " MASK MIND VS. ESP 70%"}},
    {"a level-9 monk", test::single(MONK, 9), false,
     std::vector<std::string>{"SPECIAL:"} + MONK_TEXTS +
         std::vector<std::string>{" +4 DAMAGE WITH WEAPONS", " ONLY SURPRISED 18% OF THE TIME", " SPEAK WITH ANIMALS",
                                  " ABILITY TO FALL UNHARMED", " MASK MIND VS. ESP 80%",
                                  " IMMUNE TO DISEASE/HASTE/SLOW", " CAN FEIGN DEATH FOR 18 TURNS",
                                  " HEAL D4+3 DAMAGE ON OWN BODY", " SPEAK WITH PLANTS",
                                  " 50% RESISTANCE TO MIND SPELLS"}},
    {"a level-13 monk", test::single(MONK, 13), false,
     std::vector<std::string>{"SPECIAL:"} + MONK_TEXTS +
         std::vector<std::string>{" +6 DAMAGE WITH WEAPONS", " ONLY SURPRISED 10% OF THE TIME", " SPEAK WITH ANIMALS",
                                  " ABILITY TO FALL UNHARMED", " MASK MIND VS. ESP 88%",
                                  " IMMUNE TO DISEASE/HASTE/SLOW", " CAN FEIGN DEATH FOR 26 TURNS",
                                  " HEAL D4+7 DAMAGE ON OWN BODY", " SPEAK WITH PLANTS",
                                  " 70% RESISTANCE TO MIND SPELLS", " RESISTANCE TO MENTAL ATTACKS",
                                  " IMMUNE TO POISON", " IMMUNE TO GEAS/QUEST SPELLS", " QUIVERING PALM"}},
    {"a neutral cavalier of level 11", with(test::single(CAVALIER, 11), [](Character& c) { c.alignment = NEUTRAL; }),
     false,
     std::vector<std::string>{"SPECIAL:"} + CAVALIER_TEXTS +
         std::vector<std::string>{" 95% UNLIKELY TO BE THROWN FROM SADDLE",
                                  " VAULT INTO SADDLE WITH BULKY ARMOR AND HAVE STEED UNDERWAY IN SINGLE SEGMENT",
                                  " URGE MOUNT TO AN ADDITIONAL SPEED OF 2' BONUS TO MOVEMENT RATE FOR 6 TURNS",
                                  " HANDLE AND RIDE A PEGASUS AS A STEED", " HANDLE AND RIDE A HIPPOGRIFF AS A STEED",
                                  " HANDLE AND RIDE A GRIFFON OR SIMILAR CREATURE AS A STEED"}},
    {"a female high elf cavalier of level 4 rides a unicorn",
     with(test::single(CAVALIER, 4),
          [](Character& c) {
              c.race = ELF;
              c.subrace = HIGH_ELF;
              // The unicorn line is expected here and missing for the dark elf in the next row.
              // The two records differ in subrace and alignment as well, so the pair alone doesn't
              // show which of the three decides.
              c.sex = FEMALE;
              // A good alignment goes with the two lines on protection from fear and on negative
              // hit points; the neutral and the lawful neutral cavalier in this table do without
              // them.
              c.alignment = CHAOTIC_GOOD;
          }),
     false,
     std::vector<std::string>{"SPECIAL:"} + CAVALIER_TEXTS +
         std::vector<std::string>{" 88% UNLIKELY TO BE THROWN FROM SADDLE", " PROTECTION FROM FEAR 10' RADIUS",
                                  " ABLE TO FUNCTION AT NEG. HIT POINTS",
                                  " VAULT INTO SADDLE WITH BULKY ARMOR AND HAVE STEED UNDERWAY IN SINGLE SEGMENT",
                                  " HANDLE AND RIDE A UNICORN AS A STEED", " 90% RESISTANCE TO SLEEP/CHARM SPELLS",
                                  " +1 TO HIT WITH BOW AND SWORD", " INFRAVISION 60'",
                                  " DETECT SECRET DOORS ON A 2 IN 6", " DETECT CONCEALED DOORS ON A 3 IN 6",
                                  " SURPRISE ON 4 IN 6 IF UNARMORED"}},
    {"a male dark elf cavalier of level 4 gets row 7 and no unicorn",
     with(test::single(CAVALIER, 4),
          [](Character& c) {
              c.race = ELF;
              // The subrace swaps the whole set of elf lines: infravision reaches 120' instead of
              // 60', and the lines for bow and sword and for secret doors make way for others. The
              // sex isn't set here, so the row relies on what test::single gives.
              c.subrace = DARK_ELF;
              c.alignment = LAWFUL_NEUTRAL;
          }),
     false,
     std::vector<std::string>{"SPECIAL:"} + CAVALIER_TEXTS +
         std::vector<std::string>{" 88% UNLIKELY TO BE THROWN FROM SADDLE",
                                  " VAULT INTO SADDLE WITH BULKY ARMOR AND HAVE STEED UNDERWAY IN SINGLE SEGMENT",
                                  " 90% RESISTANCE TO SLEEP/CHARM SPELLS", " +2 ON SAVING THROWS VS. MAGIC",
                                  " ABLE TO USE TWO ONE-HANDED WEAPONS", " INFRAVISION 120' RANGE",
                                  " DWARVEN DETECTION ABILITIES", " ONLY SURPRISED ON A 1 IN 8",
                                  " INNATE SPELL ABILITY", " ADVERSELY AFFECTED BY BRIGHT LIGHT"}},
    {"a level-3 barbarian has the fixed texts alone", test::single(BARBARIAN, 3), false,
     {"SPECIAL:", " +4 ON SAVES VS. POISON",
      " +3 ON SAVES VS. PARALYZATION, DEATH MAGIC, PETRIFICATION, POLYMORPH",
      " +2 ON SAVES VS. ROD, STAFF, WAND & BREATH WEAPONS", " ABLE TO CLIMB CLIFFS & TREES",
      " ABLE TO HIDE IN NATURAL SURROUNDINGS", " SURPRISE OTHERS - 3 IN 6, ONLY SURPRISED 10%",
      " IN FAMILIAR TERRAIN SURPRISE OTHERS - 4 IN 6, ONLY SURPRISED 5%", " BACK PROTECTION",
      " LEAPING & SPRINGING", " DETECT ILLUSIONS", " DETECT MAGIC", " LEADERSHIP", " SURVIVAL", " FIRST AID",
      " OUTDOOR CRAFT", " TRACKING"}},
    {"a dwarf with constitution 18", with(test::single(FIGHTER, 1),
                                           [](Character& c) {
                                               c.race = DWARF;
                                               // 2 x 18 / 7 is 36 / 7, so +5. The dwarf's save line
                                               // also names poisons, which the gnome's below does
                                               // not.
                                               c.abilities[CONSTITUTION] = 18;
                                           }),
     false,
     {"SPECIAL:", " INFRAVISON 60'", " DETECT SLOPE 75%", " DETECT NEW CONSTRUCTION 75%",
      " DETECT SLIDING WALLS 66%", " DETECT STONEWORK TRAPS 50%", " DETERMINE DEPTH 50%",
      " +1 TO HIT HALF-ORCS/GOBLINS/HOBGOBLINS/ORCS", " -4 ON AC VS. GIANT MONSTERS",
      " +5 ON SAVING THROWS VS. RODS, STAVES, WANDS, SPELLS, AND POISONS"}},
    {"a gnome with constitution 14", with(test::single(ILLUSIONIST, 1),
                                           [](Character& c) {
                                               c.race = GNOME;
                                               // 28 / 7 comes out even at +4, so one point less of
                                               // constitution would give +3.
                                               c.abilities[CONSTITUTION] = 14;
                                           }),
     false,
     {"SPECIAL:", " INFRAVISION 60'", " DETECT GRADE OR SLOPE 80%", " DETECT UNSAFE SURFACES 70%",
      " DETERMINE APPROXIMATE DEPTH 60%", " DETERMINE DIRECTION 50%", " +1 TO HIT KOBOLDS/GOBLINS",
      " -4 ON AC VS. GIANT MONSTERS", " +4 ON SAVING THROWS VS. RODS, STAVES, WANDS, AND SPELLS"}},
    {"a hairfoot halfling sees 30'", with(test::single(THIEF, 1),
                                           [](Character& c) {
                                               c.race = HALFLING;
                                               // The subrace decides the range of sight on the last
                                               // line, 30' here and 60' for the stout halfling
                                               // below. The other race lines of the two rows are
                                               // the same.
                                               c.subrace = HAIRFOOT;
                                               // 20 / 7 rounds down to +2.
                                               c.abilities[CONSTITUTION] = 10;
                                           }),
     false,
     {"SPECIAL:", " 2 X DAMAGE WITH BACKSTAB", " DETERMINE GRADE OR SLOPE 75%", " DETERMINE DIRECTION 50%",
      " SURPRISE ON 4 IN 6 IF UNARMORED", " +2 ON SAVING THROWS VS. RODS, STAVES, WANDS, SPELLS, AND POISONS",
      " INFRAVISION 30'"}},
    {"a stout halfling sees 60'", with(test::single(FIGHTER, 1),
                                        [](Character& c) {
                                            c.race = HALFLING;
                                            c.subrace = STOUT;
                                            // 7 is the lowest score that gives +2, as 14 / 7 is
                                            // exactly 2. The hairfoot's 10 lands on the same
                                            // bonus.
                                            c.abilities[CONSTITUTION] = 7;
                                        }),
     false,
     {"SPECIAL:", " DETERMINE GRADE OR SLOPE 75%", " DETERMINE DIRECTION 50%", " SURPRISE ON 4 IN 6 IF UNARMORED",
      " +2 ON SAVING THROWS VS. RODS, STAVES, WANDS, SPELLS, AND POISONS", " INFRAVISION 60'"}},
    {"a half-orc", with(test::single(ASSASSIN, 1), [](Character& c) { c.race = HALF_ORC; }), false,
     {"SPECIAL:", " CHANCE OF KILLING INSTANTLY", " ABILITY TO USE DISGUISES", " ABILITY TO SPY",
      " 2 X DAMAGE WITH BACKSTAB", " INFRAVISION 60'"}},
    {"an elven fighter of subrace 0 has the elf row", with(test::single(FIGHTER, 1),
                                                            [](Character& c) {
                                                                c.race = ELF;
                                                                // Expects the same six race lines as the high elf
                                                                // cavalier above, so a subrace of 0 must not lose
                                                                // them.
                                                                c.subrace = 0;
                                                            }),
     false,
     {"SPECIAL:", " 90% RESISTANCE TO SLEEP/CHARM SPELLS", " +1 TO HIT WITH BOW AND SWORD", " INFRAVISION 60'",
      " DETECT SECRET DOORS ON A 2 IN 6", " DETECT CONCEALED DOORS ON A 3 IN 6", " SURPRISE ON 4 IN 6 IF UNARMORED"}},
    {"a half-elven cleric/ranger: both classes in order, then the race",
     with(test::multi(2, {{CLERIC, 2}, {RANGER, 2}}), [](Character& c) { c.race = HALF_ELF; }), false,
     std::vector<std::string>{"SPECIAL:", " TURN UNDEAD"} + RANGER_TEXTS +
         std::vector<std::string>{" +2 DAMAGE VS. GIANT CLASS", " 30% RESISTANCE TO SLEEP/CHARM SPELLS",
                                  " INFRAVISION 60'", " DETECT SECRET DOORS ON A 2 IN 6",
                                  " DETECT CONCEALED DOORS ON A 3 IN 6"}},
};

// Adds nothing to the base class; it only ties the test to its parameter type.
class Special : public testing::TestWithParam<SpecialCase> {};

TEST_P(Special, WritesTheBlock) {
    const SpecialCase& c = GetParam();
    EXPECT_EQ(special_of(c.record, c.vornhalt), joined(c.lines));
}

// Each row becomes a test numbered by its place in the table, so a row put in the middle shifts
// the numbers of those after it. New rows need no other change.
INSTANTIATE_TEST_SUITE_P(Records, Special, testing::ValuesIn(special_cases));

// The backstab multiplier rises every four levels and stops at 5.
TEST(SpecialBackstab, RisesEveryFourLevelsUpToFive) {
    // The levels sit on both sides of each step. The multiplier fits 1 + (level + 3) / 4 in whole
    // numbers: level 4 gives 1 + 7 / 4 = 2 and level 5 gives 1 + 8 / 4 = 3. Level 17 would reach 6
    // and shows that it is held at 5.
    const std::pair<int, int> cases[] = {{1, 2}, {4, 2}, {5, 3}, {8, 3}, {9, 4}, {12, 4}, {13, 5}, {17, 5}, {20, 5}};
    for (auto [level, times] : cases) {
        const std::string text = special_of(test::single(ASSASSIN, level));
        // The LF and the space tie the number to the start of a line, so a longer number that
        // merely ends in the same digit doesn't match.
        EXPECT_NE(text.find("\n " + std::to_string(times) + " X DAMAGE WITH BACKSTAB"), std::string::npos)
            << "level " << level;
    }
}

// Without the supplement a paladin is a paladin alone.
TEST(SpecialPaladin, WithoutTheSupplementHasNoCavalierLines) {
    const std::string text = special_of(test::single(PALADIN, 12), false);
    // One word from each group of cavalier lines: LANCE comes from the fixed texts, SADDLE from
    // those that depend on the level or alignment. Neither occurs in the paladin's own lines.
    EXPECT_EQ(text.find("LANCE"), std::string::npos);
    EXPECT_EQ(text.find("SADDLE"), std::string::npos);
}

// The save line of the small folk follows the constitution: (2 x CON) / 7.
TEST(SpecialSaveLine, FollowsConstitution) {
    // The scores sit around the steps of the whole-number division: 6 gives 12 / 7 = 1 and 7 gives
    // 14 / 7 = 2; 10 gives 20 / 7 = 2 and 11 gives 22 / 7 = 3. At 3 the bonus is 0, and the line
    // is still expected, as +0.
    const std::pair<int, int> cases[] = {{3, 0}, {6, 1}, {7, 2}, {10, 2}, {11, 3}, {14, 4}, {17, 4}, {18, 5}, {19, 5}};
    for (const auto& [score, bonus] : cases) {
        const int con = score;  // a structured binding is no variable a lambda may capture
        const std::string text = special_of(with(test::single(FIGHTER, 1), [&](Character& c) {
            c.race = DWARF;
            c.abilities[CONSTITUTION] = static_cast<std::int16_t>(con);
        }));
        // The search stops at RODS, so the rest of the line, which differs between the races,
        // plays no part here.
        EXPECT_NE(text.find("\n +" + std::to_string(bonus) + " ON SAVING THROWS VS. RODS"), std::string::npos)
            << "CON " << con;
    }
}

// The sheet writes the block straight from the rules, the list of lines is
// cut out of the same text: for every class at every level, every race and
// both sexes, with and without the supplement, the two say the same.
TEST(SpecialLines, TheSheetAndTheListAgree) {
    for (bool vornhalt : {false, true}) {
        for (int cls = 0; cls < CLASS_COUNT; ++cls) {
            for (int level = 1; level <= 20; ++level) {
                for (int race = 0; race < RACE_COUNT; ++race) {
                    for (int sex : {MALE, FEMALE}) {
                        const Character c = with(test::single(cls, level), [&](Character& r) {
                            r.race = static_cast<std::int16_t>(race);
                            r.sex = static_cast<std::int16_t>(sex);
                            // The alignment follows the level, even levels being lawful good and
                            // odd ones chaotic evil. Each class is thus seen with both over its
                            // twenty levels without another loop, though a given level is seen
                            // with only one of them.
                            r.alignment = static_cast<std::int16_t>(level % 2 == 0 ? LAWFUL_GOOD : CHAOTIC_EVIL);
                        });
                        // special_abilities returns the lines without heading or indent, so both
                        // are put back here. For a record with no abilities the loop adds nothing
                        // and the heading stands alone, as in the first row of the table.
                        std::string listed = "SPECIAL:";
                        for (const std::string& line : special_abilities(c, vornhalt)) listed += "\n " + line;
                        // ASSERT ends the test at the first difference; a fault in a shared line
                        // would otherwise be reported for thousands of combinations. The message
                        // names the class, level, race and sex needed to repeat it.
                        ASSERT_EQ(special_of(c, vornhalt), listed)
                            << "class " << cls << ", level " << level << ", race " << race << ", sex " << sex;
                    }
                }
            }
        }
    }
}

}  // namespace
