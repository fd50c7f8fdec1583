// Sheets of computed characters of every class, combination and race: each
// has its blocks in order, one empty line between blocks, no gap where a
// name should stand, and the optional blocks exactly when the classes call
// for them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "character/computation.h"
#include "render/sheet.h"
#include "data/character_classes.h"
#include "sheet_support.h"
#include "seeded_characters.h"
#include "support/test_session.h"

namespace {

using namespace character;
using namespace render;

using test::ClassList;
using test::every_class_list;
using test::fighter_type;
using test::SeededDraws;
using test::top_level;

// The record starts as a level 1 character of the first class, and the loop then overwrites class
// and level slot by slot. Each value comes from the same stream of draws in a fixed order, so
// adding, dropping or moving a draw changes every character that a seed stands for.
Character random_record(const ClassList& l, int race, SeededDraws& d) {
    Character c = test::single(l.classes[0], 1);
    c.multi_classed = l.multi;
    c.class_choice = static_cast<std::int16_t>(l.choice);
    for (std::size_t i = 0; i < l.classes.size(); ++i) {
        c.classes[i] = static_cast<std::int16_t>(l.classes[i]);
        c.levels[i] = static_cast<std::int16_t>(1 + d.random_below(top_level(l.classes[i])));
        if (fighter_type(l.classes[i])) c.has_fighter_class = 1;
    }
    c.race = static_cast<std::int16_t>(race);
    c.subrace = static_cast<std::int16_t>(d.random_below(3));
    c.sex = static_cast<std::int16_t>(d.random_below(2));
    c.alignment = static_cast<std::int16_t>(d.random_below(ALIGNMENT_COUNT));
    for (auto& a : c.abilities) a = static_cast<std::int16_t>(3 + d.random_below(16));
    // Dexterity is drawn a second time over the value from the loop, with 9 as its lowest score
    // instead of 3. The loop's draw for it is still used up.
    c.abilities[DEXTERITY] = static_cast<std::int16_t>(9 + d.random_below(11));
    if (c.abilities[STRENGTH] == 18 && c.has_fighter_class) {
        c.exceptional_strength = static_cast<std::int16_t>(1 + d.random_below(100));
        const int e = c.exceptional_strength;
        // The bracket follows from the percentile: 50 gives 1, 51 gives 2, 76 gives 3, 99 gives 4,
        // and 100 alone gives 5.
        c.strength_bracket = static_cast<std::int16_t>(e <= 50 ? 1 : e <= 75 ? 2 : e <= 90 ? 3 : e <= 99 ? 4 : 5);
    } else {
        c.exceptional_strength = 0;
        c.strength_bracket = 0;
    }
    const bool cavalier = c.classes[0] == CAVALIER;
    c.cavalier_percentiles = cavalier;
    // A cavalier has a percentile at any strength. This must come after the branch above, which
    // sets it to 0 for a strength below 18.
    if (cavalier) c.exceptional_strength = static_cast<std::int16_t>(1 + d.random_below(100));
    c.dex_percentile = static_cast<std::int16_t>(1 + d.random_below(100));
    c.con_percentile = static_cast<std::int16_t>(1 + d.random_below(100));
    return c;
}

// Splits at each newline and drops it. The piece after the last newline is kept too, so empty text
// gives one empty line and text ending in a newline gives an empty last one.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t end = text.find('\n', pos);
        out.push_back(text.substr(pos, end - pos));
        if (end == std::string::npos) return out;
        pos = end + 1;
    }
}

// The ASSERT checks leave this function only, so the caller has to ask for failures itself before
// it goes on.
void check_sheet(const std::string& sheet, const Character& c) {
    ASSERT_LT(sheet.size(), text::ResultBuffer::LIMIT) << "the sheet reached the capture limit";
    for (char ch : sheet) {
        // Plain char may be signed. Without the cast a byte such as 0xE9 could be negative and be
        // reported with a misleading number.
        const auto u = static_cast<unsigned char>(ch);
        ASSERT_TRUE(ch == '\n' || (u >= 0x20 && u < 0x7F)) << "byte " << static_cast<int>(u);
        ASSERT_FALSE(ch >= 'a' && ch <= 'z') << "lower case in the sheet";
    }
    EXPECT_EQ(sheet.find("\n\n\n"), std::string::npos) << "one empty line between blocks";

    // Every block in its place.
    const char* order[] = {"NAME:TESTER\n\nCLASS:", "\nRACE:", "\nSEX:", "\nLEVEL:", "\nHIT POINTS:",
                           "\nALIGNMENT:", "\nSEC. SKILL:", "\n\nSTR [", "\nINT [", "\nWIS [", "\nDEX [",
                           "\nCON [", "\nCHA [", "\n\nHEIGHT:", "\nWEIGHT:", "\nTHACO:", "\n\nLANGUAGES:COMMON, ",
                           "\n\nSPECIAL:", "\n\nSAVING THROWS:\n ", "\n\nPROFICIENT WEAPONS:", "\n\nWEAPON IN HAND:",
                           "\n\nARMOR WORN:", "\n\nEQUIPMENT:", "\n\nMONEY:\n PLATINUM:"};
    std::size_t at = 0;
    for (const char* piece : order) {
        const std::size_t found = sheet.find(piece, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << piece;
        // The next search begins just past the start of this hit, so the pieces must start at
        // rising positions. Optional blocks may stand between them, since the search passes over
        // whatever lies in the gap.
        at = found + 1;
    }

    // A name looked up out of its table would leave a gap.
    for (const std::string& line : lines_of(sheet)) {
        EXPECT_EQ(line.find(", ,"), std::string::npos) << line;
        EXPECT_EQ(line.find(":,"), std::string::npos) << line;
        EXPECT_EQ(line.find("()"), std::string::npos) << line;
        EXPECT_FALSE(line.size() >= 2 && line.compare(line.size() - 2, 2, ", ") == 0) << line;
        // A line may end in a colon only as one of these headings or as a spell row without slots,
        // such as " DRUID SPELLS:" for a low ranger.
        EXPECT_FALSE(!line.empty() && line.back() == ':' && line.find("SPELLS:") == std::string::npos &&
                     line != "SPECIAL:" && line != "SAVING THROWS:" && line != "THIEVING SKILLS:" &&
                     line != "MONEY:" && line != "SPELLBOOK:")
            << "nothing after " << line;
    }

    std::string levels;
    for (int i = 0; i < class_count(c); ++i) {
        if (i > 0) levels += '/';
        levels += std::to_string(c.levels[static_cast<std::size_t>(i)]);
    }
    // The closing newline makes the match exact: without it, an expected "LEVEL:1" would also be
    // found in "LEVEL:12".
    EXPECT_NE(sheet.find("\nLEVEL:" + levels + "\n"), std::string::npos);

    const bool thieving = has_class(c, THIEF) || has_class(c, ASSASSIN) || has_class(c, MONK);
    // Comparing two truth values checks both directions: the block must be there for these classes
    // and absent for the others.
    EXPECT_EQ(sheet.find("\n\nTHIEVING SKILLS:\n ") != std::string::npos, thieving);
    const bool casts = has_class(c, CLERIC) || has_class(c, DRUID) || has_class(c, PALADIN) || has_class(c, RANGER) ||
                       has_class(c, MAGIC_USER) || has_class(c, ILLUSIONIST);
    EXPECT_EQ(sheet.find("\n\nSPELLS:\n ") != std::string::npos, casts);
    // A paladin turns as a cleric two levels lower, so level 2 gives 0 and no block, while level 3
    // gives 1 and the first row. The loop ends at the first class that yields 0 or more.
    int turning_level = -1;
    for (int i = 0; i < class_count(c) && turning_level < 0; ++i) {
        const int cls = c.classes[static_cast<std::size_t>(i)];
        const int level = c.levels[static_cast<std::size_t>(i)];
        if (cls == CLERIC) turning_level = level;
        if (cls == PALADIN) turning_level = level - 2;
    }
    EXPECT_EQ(sheet.find("\n\nTURN UNDEAD: SKELETON:") != std::string::npos, turning_level >= 1);
    bool book_holds_a_spell = false;
    if (c.spellbook_kind != NONE) {
        for (const auto& level : c.spellbook) {
            // A slot value of 0 marks a spell that is in the book; the slot's position says which
            // spell it is.
            for (auto slot : level) book_holds_a_spell = book_holds_a_spell || slot == 0;
        }
    }
    EXPECT_EQ(sheet.find("\n\nSPELLBOOK:\n\n LEVEL 1:") != std::string::npos ||
                  sheet.find("\n\nSPELLBOOK:\n\n LEVEL 2:") != std::string::npos,
              book_holds_a_spell);
    // The leading blank and the colon pick out the separate poison line. The combined line reads "
    // PARALYZE, POISON OR DEATH MAGIC:" and does not match.
    EXPECT_EQ(sheet.find(" POISON:") != std::string::npos, c.classes[0] == BARBARIAN);
}

TEST(SheetSweep, EveryClassCombinationAndRace) {
    unsigned seed = 1;
    for (const ClassList& l : every_class_list()) {
        for (int race = 0; race < RACE_COUNT; ++race) {
            for (int round = 0; round < 6; ++round) {
                // Each character gets its own seed, so one failing case can be rebuilt alone. The
                // same generator goes on to serve the supplement flag and then compute_character,
                // and that order is part of what the seed means.
                SeededDraws d(seed++);
                Character c = random_record(l, race, d);
                const bool vornhalt = d.random_below(2) == 1;
                compute_character(c, vornhalt, d);

                test::TestSession t;
                t.s().use_vornhalt = vornhalt;
                t.con().name_text = "TESTER";
                test::compose_sheet(t.s(), c);
                SCOPED_TRACE("seed " + std::to_string(seed - 1));
                check_sheet(t.s().buffer.text(), c);
                // Stops at the first bad character and prints its whole sheet, so that one fault
                // does not repeat for each later seed.
                if (HasFatalFailure() || HasNonfatalFailure()) {
                    ADD_FAILURE() << t.s().buffer.text();
                    return;
                }
            }
        }
    }
}

}  // namespace
