// Scrolls: class and level choice, the spell sets by the switch, the spells
// in order of level joined by ", ", protections, and the empty line after
// every scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/compose.h"
#include "data/magic_scrolls.h"
#include "magic_support.h"
#include "treasure/magic_category.h"

namespace {

using test::b100;
using test::below;
using test::Draw;

constexpr int SCROLLS = treasure::CATEGORY_SCROLLS;

// One scroll: the switch, the draws it takes in order, and the line it must give.
struct ScrollCase {
    const char* what;
    bool vornhalt;
    std::vector<Draw> script;
    const char* text;  // the scroll's line, before its empty line
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.what; }

// Builds one level draw for each spell on the scroll. A pick counts from the lowest level of the
// table row's range, not from first level: where the range starts at second level, levels(6, {5})
// gives a seventh-level spell and levels(8, {7}) a ninth-level one.
std::vector<Draw> levels(int span, std::initializer_list<int> picks) {
    std::vector<Draw> out;
    for (int p : picks) out.push_back(below(span, p));
    return out;
}

// Class rolls c, d.
const std::vector<Draw> MAGIC_USER = b100({50, 50});
// This pair and the next three sit on the edges of the class choice. With d at 70 or more, c of 25
// and up is a cleric and 24 and below a druid; with d at 69 or less, c of 9 and below is an
// illusionist and 10 and up a magic-user. So clerics take 30% times 75%, which is 22.5%, and
// illusionists 70% times 10%, which is 7%.
const std::vector<Draw> CLERIC = b100({25, 70});
const std::vector<Draw> DRUID = b100({24, 70});
const std::vector<Draw> ILLUSIONIST = b100({9, 69});
const std::vector<Draw> LAST_MAGIC_USER = b100({10, 69});

// A script starts with the roll that can turn to the supplement, then the roll on the scroll
// table. Spell scrolls go on with the two class rolls, one level draw for each spell, and then one
// spell draw for each. The levels are sorted before the spells are drawn: picks {3, 0} are
// followed by the first-level draw below(30, 0) and then the fourth-level draw below(24, 0). The
// span of a spell draw is the size of that level's set, so the switch changes it, as from 30 to 40
// for a magic-user's first level.
const ScrollCase scroll_cases[] = {
    {"the cursed scroll", false, b100({0, 99}), "CURSED SCROLL *"},
    {"the first protection row", false, b100({0, 60}), "SCROLL OF PROTECTION FROM DEMONS"},
    {"the last protection row", false, b100({0, 96}), "SCROLL OF PROTECTION FROM UNDEAD"},
    {"without the supplement a high first roll is still the table's", false, b100({99, 88}),
     "SCROLL OF PROTECTION FROM POSESSION"},
    {"with the supplement, 84 is the table's", true, b100({84, 96}), "SCROLL OF PROTECTION FROM UNDEAD"},
    {"with the supplement, 85 takes its protections", true, b100({85, 0}), "SCROLL OF PROTECTION FROM ACID"},
    {"the supplement's protections by their bounds", true, b100({99, 41}),
     "SCROLL OF PROTECTION FROM PARALYZATION"},
    {"the supplement's last protection", true, b100({90, 99}), "SCROLL OF PROTECTION FROM WEAPONS - NON-MAGIC MISSILE"},
    {"a magic-user's last standard first-level spell", false,
     b100({0, 0}) + MAGIC_USER + levels(4, {0}) + std::vector{below(30, 29)}, "MAGIC-USER SCROLL OF (WRITE)"},
    {"with the supplement the set reaches on", true,
     b100({0, 0}) + MAGIC_USER + levels(4, {0}) + std::vector{below(40, 30)}, "MAGIC-USER SCROLL OF (ALARM)"},
    {"c of 10 is no longer an illusionist", false,
     b100({0, 0}) + LAST_MAGIC_USER + levels(4, {0}) + std::vector{below(30, 0)},
     "MAGIC-USER SCROLL OF (AFFECT NORMAL FIRES)"},
    {"a cleric's standard and supplement first spells", false,
     b100({0, 0}) + CLERIC + levels(4, {0}) + std::vector{below(12, 11)}, "CLERIC SCROLL OF (SANCTUARY)"},
    {"a cleric with the supplement", true, b100({0, 0}) + CLERIC + levels(4, {0}) + std::vector{below(20, 12)},
     "CLERIC SCROLL OF (CEREMONY)"},
    {"a druid's seventh level from row 2's other span", false,
     b100({0, 16}) + DRUID + levels(6, {5}) + std::vector{below(10, 9)}, "DRUID SCROLL OF (TRANSMUTE METAL TO WOOD)"},
    {"a magic-user's ninth level from row 2's span", false,
     b100({0, 16}) + MAGIC_USER + levels(8, {7}) + std::vector{below(12, 11)}, "MAGIC-USER SCROLL OF (WISH)"},
    {"two spells come out in order of level", false,
     b100({0, 20}) + MAGIC_USER + levels(4, {3, 0}) + std::vector{below(30, 0), below(24, 0)},
     "MAGIC-USER SCROLL OF (AFFECT NORMAL FIRES, CHARM MONSTER)"},
    {"an illusionist's seven spells of levels 4-7, repeats kept", false,
     b100({0, 59}) + ILLUSIONIST + levels(4, {0, 0, 3, 1, 2, 3, 0}) +
         std::vector{below(8, 0), below(8, 7), below(8, 0), below(8, 4), below(8, 7), below(6, 5), below(6, 0)},
     "ILLUSIONIST SCROLL OF (CONFUSION, SHADOW MONSTERS, CONFUSION, PROJECTED IMAGE, VEIL, FIRST LEVEL MAGIC-USER "
     "SPELLS, ALTER REALITY)"},
    {"the illusionist's supplement seventh level", true,
     b100({0, 59}) + ILLUSIONIST + levels(4, {3, 3, 3, 3, 3, 3, 3}) + std::vector(7, below(8, 7)),
     "ILLUSIONIST SCROLL OF (WEIRD, WEIRD, WEIRD, WEIRD, WEIRD, WEIRD, WEIRD)"},
    {"row 12's third level up", false,
     b100({0, 53}) + CLERIC + levels(4, {0, 3, 0, 3, 0, 3}) +
         std::vector{below(12, 0), below(12, 1), below(12, 2), below(10, 0), below(10, 1), below(10, 2)},
     "CLERIC SCROLL OF (ANIMATE DEAD, CONTINUAL LIGHT, CREATE FOOD & WATER, AERIAL SERVANT, ANIMATE OBJECT, BLADE "
     "BARRIER)"},
};

class OneScroll : public testing::TestWithParam<ScrollCase> {};

TEST_P(OneScroll, ComposesItsTextAndAnEmptyLine) {
    const ScrollCase& c = GetParam();
    EXPECT_EQ(test::compose_items(SCROLLS, c.vornhalt, 1, c.script), std::string(c.text) + "\n\n");
}

INSTANTIATE_TEST_SUITE_P(Scrolls, OneScroll, testing::ValuesIn(scroll_cases));

TEST(Scrolls, EveryScrollIsFollowedByAnEmptyLine) {
    // All three scrolls draw from one script: 0, 99 is the cursed scroll, 0, 60 the protection,
    // and the rest the spell scroll. A scroll that took one draw too many or too few would shift
    // those after it.
    EXPECT_EQ(test::compose_items(SCROLLS, false, 3, b100({0, 99, 0, 60}) + b100({0, 0}) + MAGIC_USER +
                                                          levels(4, {1}) + std::vector{below(24, 0)}),
              "CURSED SCROLL *\n\nSCROLL OF PROTECTION FROM DEMONS\n\nMAGIC-USER SCROLL OF (AUDIBLE GLAMER)\n\n");
}

// --- Many seeded scrolls --------------------------------------------------------

// The spell names of one class, standard only or with the supplement's.
std::set<std::string> class_spells(int cls, bool supplement) {
    std::set<std::string> names;
    // The supplement's counts are kept as further sets behind the standard ones, one for each
    // class.
    const int set = cls + (supplement ? data::SCROLL_SUPPLEMENT_SETS : 0);
    for (int level = 0; level <= data::scroll_top_level(cls); ++level) {
        // The base goes by class alone, since both sets start at the same name and the
        // supplement's merely reaches further. A magic-user's first level runs over names 0 to 29
        // from its base, or 0 to 39 with the supplement.
        const int base = data::scroll_spell_bases[static_cast<std::size_t>(cls)][static_cast<std::size_t>(level)];
        const int count = data::scroll_spell_counts[static_cast<std::size_t>(set)][static_cast<std::size_t>(level)];
        // A name that occurs at two levels is held once, so the checks built on this set go by
        // name and not by level.
        for (int i = 0; i < count; ++i) names.insert(data::scroll_spell_names[static_cast<std::size_t>(base + i)]);
    }
    return names;
}

// Every spell of many seeded scrolls, by class word.
std::map<std::string, std::map<std::string, long>> spells_drawn(bool vornhalt, long scrolls) {
    // The fixed seed makes the draws the same on every run.
    test::TestSession ts("/tmp", 777);
    ts.s().use_vornhalt = vornhalt;
    draws::GeneratorDraws draws(ts.con().random);
    std::map<std::string, std::map<std::string, long>> drawn;
    // Scrolls are made ten at a time, and each batch needs its own request because composing
    // counts item_count down to 0.
    for (long n = 0; n < scrolls; n += 10) {
        treasure::TreasureRequest t;
        t.item_count = 10;
        ts.con().buffer_begin();
        test::composed<treasure::generate_scrolls>(ts.s(), t, draws);
        ts.con().buffer_finish();
        // Read after buffer_finish and taken to be this batch's text alone; text kept from an
        // earlier batch would be counted twice.
        const std::string text = ts.s().buffer.text();
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            std::string line = text.substr(start, end - start);
            start = end + 1;
            std::size_t open = line.find(" SCROLL OF (");
            // Cursed scrolls, protections and the empty lines between items have no class word
            // followed by an opening bracket, so they are skipped.
            if (open == std::string::npos || line.rfind("SCROLL OF", 0) == 0) continue;
            std::string cls = line.substr(0, open);
            // The searched text is 12 characters long, and the 13th taken off is the closing
            // bracket. For CLERIC SCROLL OF (SANCTUARY), open is 6 and the size 28, which leaves 9
            // characters from position 18.
            std::string list = line.substr(open + 12, line.size() - open - 13);
            std::size_t at = 0;
            for (;;) {
                std::size_t comma = list.find(", ", at);
                // After the last spell comma is npos, and substr then stops at the end of the
                // list.
                ++drawn[cls][list.substr(at, comma - at)];
                if (comma == std::string::npos) break;
                at = comma + 2;
            }
        }
    }
    return drawn;
}

TEST(ScrollSpells, WithoutTheSupplementOnlyStandardSpellsAndWithItEverySpellOfTheClass) {
    for (bool vornhalt : {false, true}) {
        // The number must be large enough for the rarest spell to turn up. With the supplement
        // about 60000 x 0.85 x 0.60 x 0.07, or 2100, of the scrolls are an illusionist's.
        auto drawn = spells_drawn(vornhalt, 60000);
        // Four entries mean that each class was drawn and that no other word was read as a class.
        // The test stops here if not, because the lookups below would quietly add a missing class.
        ASSERT_EQ(drawn.size(), 4u) << vornhalt;
        for (int cls = 0; cls < 4; ++cls) {
            const std::string word = data::scroll_classes[static_cast<std::size_t>(cls)];
            const std::set<std::string> allowed = class_spells(cls, vornhalt);
            for (const auto& [spell, count] : drawn[word]) {
                EXPECT_EQ(allowed.count(spell), 1u) << word << " drew " << spell << (vornhalt ? " with" : " without")
                                                    << " the supplement";
            }
            for (const auto& spell : allowed) {
                // Looking up a spell that was never drawn adds it with a count of 0, which fails
                // the check.
                EXPECT_GT(drawn[word][spell], 0) << word << " never drew " << spell;
            }
        }
    }
}

// The class shares of spell scrolls: magic-user 63%, cleric 22.5%,
// illusionist 7%, druid 7.5%.
TEST(ScrollSpells, ClassesByTheirShares) {
    test::TestSession ts("/tmp", 99);
    draws::GeneratorDraws draws(ts.con().random);
    std::map<std::string, long> by_class;
    long spell_scrolls = 0;
    for (long n = 0; n < test::FREQUENCY_ITEMS; n += 10) {
        treasure::TreasureRequest t;
        t.item_count = 10;
        ts.con().buffer_begin();
        test::composed<treasure::generate_scrolls>(ts.s(), t, draws);
        ts.con().buffer_finish();
        const std::string text = ts.s().buffer.text();
        for (const char* word : data::scroll_classes) {
            const std::string key = std::string(word) + " SCROLL OF (";
            for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
                // A match counts only at the start of a line, where an item's text begins.
                if (at == 0 || text[at - 1] == '\n') {
                    ++by_class[word];
                    ++spell_scrolls;
                }
            }
        }
    }
    // The order must be that of data::scroll_classes, which the label function below indexes, and
    // the percentages must follow it too.
    const std::vector<long> counts = {by_class["CLERIC"], by_class["DRUID"], by_class["MAGIC-USER"],
                                      by_class["ILLUSIONIST"]};
    const std::vector<double> percent = {22.5, 7.5, 63.0, 7.0};
    // The shares are taken of the spell scrolls and not of all scrolls, so cursed scrolls and
    // protections do not lower them.
    test::expect_shares(std::span<const long>(counts), std::span<const double>(percent), spell_scrolls,
                        [](std::size_t i) { return data::scroll_classes[i]; });
    // 60 of every 100 scrolls hold spells.
    EXPECT_NEAR(static_cast<double>(spell_scrolls) / test::FREQUENCY_ITEMS, 0.60, 0.01);
}

// The scroll table's rows as they show: the cursed scroll, each protection
// by its word, and the spell rows by how many spells they hold; with the
// supplement its protections take 15% and the table the rest.
TEST(ScrollSpells, RowsByTheirShares) {
    for (bool vornhalt : {false, true}) {
        test::TestSession ts("/tmp", 4242);
        ts.s().use_vornhalt = vornhalt;
        draws::GeneratorDraws draws(ts.con().random);
        // 0-6: 1 to 7 spells; 7-33: the protections; 34: cursed.
        std::vector<long> counts(35, 0);
        long scrolls = 0;
        while (scrolls < test::FREQUENCY_ITEMS) {
            treasure::TreasureRequest t;
            t.item_count = 10;
            ts.con().buffer_begin();
            test::composed<treasure::generate_scrolls>(ts.s(), t, draws);
            ts.con().buffer_finish();
            scrolls += 10;
            const std::string text = ts.s().buffer.text();
            for (std::size_t start = 0; start < text.size();) {
                std::size_t end = text.find('\n', start);
                const std::string line = text.substr(start, end - start);
                start = end + 1;
                if (line.empty()) continue;
                if (line == "CURSED SCROLL *") {
                    ++counts[34];
                } else if (line.rfind("SCROLL OF PROTECTION FROM ", 0) == 0) {
                    // 26 is the length of the prefix just matched, so what is left is the bare
                    // protection word.
                    const std::string word = line.substr(26);
                    for (std::size_t p = 0; p < data::scroll_protections.size(); ++p) {
                        if (word == data::scroll_protections[p]) ++counts[7 + p];
                    }
                } else {
                    // Spells are joined by commas, so there is one more spell than commas. The
                    // cursed scroll and the protections have to be sorted out before this, as a
                    // line without a comma would count here as one spell.
                    const auto spells = std::count(line.begin(), line.end(), ',') + 1;
                    ++counts[static_cast<std::size_t>(spells - 1)];
                }
            }
        }
        // With the supplement, first rolls of 85 to 99 go to its own protections, leaving 85 in
        // 100 for the table.
        const double table = vornhalt ? 0.85 : 1.0;
        std::vector<double> shares(35, 0.0);
        int previous = 0;
        for (std::size_t row = 0; row < data::scroll_table.size(); ++row) {
            // The bounds are running totals, so a row's share is its bound less the one before.
            // previous must therefore move on at every row, whichever kind the row is.
            const double share = table * (data::scroll_table[row].bound - previous);
            previous = data::scroll_table[row].bound;
            if (row == static_cast<std::size_t>(data::SCROLL_CURSED_ROW)) {
                shares[34] += share;
            } else if (row >= static_cast<std::size_t>(data::SCROLL_FIRST_PROTECTION_ROW)) {
                shares[7 + row - data::SCROLL_FIRST_PROTECTION_ROW] += share;
            } else {
                // Added up because several rows can hold the same number of spells: rolls 0 and 16
                // both give one spell, from different ranges of levels.
                shares[static_cast<std::size_t>(data::scroll_table[row].spells - 1)] += share;
            }
        }
        if (vornhalt) {
            // The supplement's protections have running bounds of their own, which start again
            // from 0.
            previous = 0;
            for (std::size_t p = 0; p < data::scroll_protection_bounds.size(); ++p) {
                // These slots come after the table's own protections, so the two sets of shares do
                // not mix.
                shares[7 + data::SCROLL_SUPPLEMENT_PROTECTIONS + p] = 0.15 * (data::scroll_protection_bounds[p] - previous);
                previous = data::scroll_protection_bounds[p];
            }
        }
        // The labels must split the 35 slots at the same places as the counting above.
        test::expect_shares(std::span<const long>(counts), std::span<const double>(shares), scrolls, [](std::size_t i) {
            if (i < 7) return std::to_string(i + 1) + " spells";
            if (i < 34) return std::string(data::scroll_protections[i - 7]);
            return std::string("cursed");
        });
    }
}

}  // namespace
