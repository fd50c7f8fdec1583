/*
 * Checks how many spells a character can cast and which spells stand in its spellbook. The slot
 * tests build characters by class, level and ability score, run compute_spell_slots and compare
 * every row, including those that must end up empty. The book tests hand fill_spellbook a prepared
 * series of draws, each naming its upper bound and its result, so the order of the draws is tested
 * along with the book. Most of them then check that no draw is left over. One test uses a simple
 * generator instead, because there only the number of spells matters.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "character/spells.h"
#include "character_builder.h"
#include "data/spells.h"
#include "support/scripted_draws.h"

namespace {

using namespace character;
using test::below;
using test::Draw;

using Row = std::array<std::int16_t, SPELL_LEVELS>;

// Places not named stay 0, so row({}) is an empty row. The list must not hold more than
// SPELL_LEVELS values, as the index isn't checked.
Row row(std::initializer_list<int> values) {
    Row r{};
    std::size_t i = 0;
    for (int v : values) r[i++] = static_cast<std::int16_t>(v);
    return r;
}

struct SlotCase {
    const char* what;
    test::Built who;
    std::vector<Row> rows;  // the rows expected; the rest stay empty
};

TEST(SpellSlots, RowsPerSpellCastingClass) {
    // Wisdom is a parameter because it changes the row in two ways. In the 16th-level cases, going
    // from 16 to 17 raises the third level from 7 to 8 and opens the sixth; going to 18 raises the
    // fourth from 6 to 7 and opens the seventh.
    auto cleric = [](int level, int wis) {
        auto b = test::one(CLERIC, level);
        b.score(WISDOM, wis);
        return b;
    };
    auto druid = [](int level, int wis) {
        auto b = test::one(DRUID, level);
        b.score(WISDOM, wis);
        return b;
    };
    // Intelligence limits how high the spell levels go: at level 20 a score of 14 ends the row
    // after the seventh level, while 18 lets the last two values, 3 and 2, through.
    auto mage = [](int level, int intel) {
        auto b = test::one(MAGIC_USER, level);
        b.score(INTELLIGENCE, intel);
        return b;
    };
    test::Built fighter_mu;
    fighter_mu.classes({{FIGHTER, 5}, {MAGIC_USER, 5}}).scores(12, 16, 12, 12, 12, 12);
    test::Built cleric_ranger;
    cleric_ranger.classes({{CLERIC, 8}, {RANGER, 8}}).scores(13, 14, 13, 14, 14, 12);
    test::Built cleric_young_ranger;
    cleric_young_ranger.classes({{CLERIC, 3}, {RANGER, 7}}).scores(13, 14, 12, 14, 14, 12);
    test::Built cleric_mu;
    cleric_mu.classes({{CLERIC, 2}, {MAGIC_USER, 3}}).scores(12, 12, 12, 12, 12, 12);
    auto illusionist = test::one(ILLUSIONIST, 20);
    // The high wisdom is there to show that it adds nothing for this class.
    illusionist.score(WISDOM, 18).score(INTELLIGENCE, 18);

    // The rows are listed in the order the character fills them. A ranger takes two, druid spells
    // first and magic-user spells second, even while they are empty; a cleric/ranger has the
    // cleric's row before those two. A fighter takes none, so the magic-user's spells of a
    // fighter/magic-user move up to the first row.
    const SlotCase cases[] = {
        {"a first-level cleric with WIS 18 has two bonus first-level spells", cleric(1, 18), {row({3})}},
        {"a 16th-level cleric with WIS 16 has no 6th or 7th", cleric(16, 16), {row({9, 9, 7, 6, 5})}},
        {"with WIS 17 the 6th but no 7th", cleric(16, 17), {row({9, 9, 8, 6, 5, 3})}},
        {"with WIS 18 both", cleric(16, 18), {row({9, 9, 8, 7, 5, 3, 1})}},
        {"a 9th-level cleric with WIS 12", cleric(9, 12), {row({4, 4, 3, 2, 1})}},
        {"a first-level druid with WIS 14", druid(1, 14), {row({4})}},
        {"a 14th-level druid keeps its 6th and 7th", druid(14, 18), {row({8, 8, 7, 7, 5, 4, 3})}},
        {"an illusionist has no wisdom bonus", illusionist, {row({5, 5, 5, 5, 4, 3, 3})}},
        {"an 11th-level illusionist has three 3rd- and three 4th-level spells", test::one(ILLUSIONIST, 11),
         {row({5, 4, 3, 3, 2})}},
        {"a 20th-level magic-user with INT 14 stops at the 7th level", mage(20, 14), {row({5, 5, 5, 5, 5, 4, 3})}},
        {"with INT 18 it has all nine", mage(20, 18), {row({5, 5, 5, 5, 5, 4, 3, 3, 2})}},
        {"a 12th-level magic-user", mage(12, 17), {row({4, 4, 4, 4, 4, 1})}},
        {"a 7th-level paladin has an empty row", test::one(PALADIN, 7), {row({})}},
        {"a 9th-level paladin", test::one(PALADIN, 9), {row({1})}},
        {"a 20th-level paladin", test::one(PALADIN, 20), {row({3, 3, 3, 3})}},
        {"a 7th-level ranger has an empty row", test::one(RANGER, 7), {row({})}},
        {"an 8th-level ranger: one druid spell, no magic-user spell", test::one(RANGER, 8), {row({1}), row({})}},
        {"a 9th-level ranger", test::one(RANGER, 9), {row({1}), row({1})}},
        {"a 20th-level ranger", test::one(RANGER, 20), {row({2, 2, 2}), row({2, 2})}},
        {"a fighter/magic-user's spells are the first row", fighter_mu, {row({4, 2, 1})}},
        {"a cleric/ranger uses three rows", cleric_ranger, {row({4, 3, 3, 2}), row({1}), row({})}},
        {"a cleric/ranger below the ranger's spells", cleric_young_ranger, {row({2, 1}), row({})}},
        {"a cleric/magic-user", cleric_mu, {row({2}), row({2, 1})}},
        {"a fighter takes no row", test::one(FIGHTER, 20), {}},
    };
    // Taken by value, since the calculation writes into the character and the table is const.
    for (auto k : cases) {
        // Filled with 9 beforehand, so a row that the calculation fails to clear shows up as a
        // difference instead of passing as empty.
        for (auto& r : k.who.c.spell_slots) r.fill(9);
        compute_spell_slots(k.who.c);
        for (std::size_t r = 0; r < SPELL_LISTS; ++r) {
            const Row expected = r < k.rows.size() ? k.rows[r] : Row{};
            EXPECT_EQ(k.who.c.spell_slots[r], expected) << k.what << ", row " << r;
        }
    }
}

// --- Spellbook --------------------------------------------------------------------------

std::set<int> in_book(const Character& c, int level) {
    // An entry of 0 means the spell is in the book; unused places hold -1. The spell level counts
    // from 1 and the array from 0, and the numbers returned are places in that level's list.
    std::set<int> out;
    for (int s = 0; s < SPELLBOOK_SLOTS; ++s) {
        if (c.spellbook[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(s)] == 0) out.insert(s);
    }
    return out;
}

std::set<int> first_n(int n) {
    std::set<int> out;
    for (int s = 0; s < n; ++s) out.insert(s);
    return out;
}

TEST(Spellbook, AFirstLevelMagicUsersBook) {
    auto mu = test::one(MAGIC_USER, 1);
    mu.c.int_spells_max = 18;
    // At level 1 the 21 is READ MAGIC, already in the book, and the second 0 is a repeat, so both
    // are drawn again; 0, 29 and 7 count. At level 2 a result below the chance earns a pick: 49
    // brings 5, then 0 brings 5 again and so 6, and 50 ends the level. At level 3 a 30 against 30%
    // already fails.
    test::ScriptedDraws d({
        // level 1: x = 0 + 1, times 1.5 rounded up: 2, plus 0, raised to 3: READ MAGIC and three
        // more, one drawn again
        below(4, 0), below(30, 21), below(30, 0), below(30, 29), below(30, 0), below(30, 7),
        // level 2, not castable: 50% per spell
        below(100, 49), below(24, 5), below(100, 0), below(24, 5), below(24, 6), below(100, 50),
        // level 3: 30%
        below(100, 30),
        // level 4: 10%
        below(100, 9), below(24, 23), below(100, 99),
        // levels 5-9: no chance left
    });
    fill_spellbook(mu.c, false, d);
    EXPECT_EQ(d.left(), 0u);
    EXPECT_EQ(mu.c.spellbook_kind, data::BOOK_MAGIC_USER);
    EXPECT_EQ(in_book(mu.c, 1), (std::set<int>{0, 7, 21, 29}));
    EXPECT_EQ(in_book(mu.c, 2), (std::set<int>{5, 6}));
    EXPECT_EQ(in_book(mu.c, 3), std::set<int>{});
    EXPECT_EQ(in_book(mu.c, 4), std::set<int>{23});
    for (int j = 5; j <= 9; ++j) EXPECT_EQ(in_book(mu.c, j), std::set<int>{}) << j;
    EXPECT_EQ(mu.c.spellbook[0][39], -1);  // unused slots are -1 too
}

TEST(Spellbook, UnderTheSupplementTheFirstLevelHasForty) {
    auto mu = test::one(MAGIC_USER, 1);
    // x comes to 2 + 3 = 5, which is below this limit of 7, so all five are drawn.
    mu.c.int_spells_max = 7;
    // x = 1 times 1.5 rounded up, plus 3: READ MAGIC and five more among forty
    test::ScriptedDraws d({below(4, 3), below(40, 39), below(40, 38), below(40, 37), below(40, 36), below(40, 35),
                           below(100, 99), below(100, 99), below(100, 99)});
    fill_spellbook(mu.c, true, d);
    EXPECT_EQ(d.left(), 0u);
    EXPECT_EQ(in_book(mu.c, 1), (std::set<int>{21, 35, 36, 37, 38, 39}));
}

TEST(Spellbook, TheCapAndEveryDrawOfAWholeLevel) {
    // An illusionist of level 20: every level's x reaches its count; levels 8
    // and 9 have no spells. One draw of 0-3 per level, no pick.
    auto ill = test::one(ILLUSIONIST, 20);
    ill.c.int_spells_max = 18;
    std::vector<Draw> script;
    // The levels with no spells still take their draw, so the script needs nine entries.
    for (int j = 1; j <= 9; ++j) script.push_back(below(4, 3));
    test::ScriptedDraws d(script);
    fill_spellbook(ill.c, false, d);
    EXPECT_EQ(d.left(), 0u);
    EXPECT_EQ(ill.c.spellbook_kind, data::BOOK_ILLUSIONIST);
    const int counts[] = {12, 12, 12, 8, 8, 8, 6, 0, 0};
    for (int j = 1; j <= 9; ++j) EXPECT_EQ(in_book(ill.c, j), first_n(counts[j - 1])) << j;

    // A magic-user of level 20 held to 6 spells a level by INT 9: READ MAGIC
    // and six more at level 1 although x would reach 33, six at level 9
    // where x is 6 before the draw of 0-3.
    auto mu = test::one(MAGIC_USER, 20);
    mu.c.int_spells_max = 6;
    std::vector<Draw> s2;
    for (int j = 1; j <= 9; ++j) {
        s2.push_back(below(4, 3));
        const int count = data::spellbook_list_size[0][static_cast<std::size_t>(j - 1)];
        // The picks run from 0 to 5 without a repeat and stay clear of the place of READ MAGIC, so
        // none is drawn again and six entries a level are enough.
        for (int i = 0; i < 6; ++i) s2.push_back(below(count, i));
    }
    test::ScriptedDraws d2(s2);
    fill_spellbook(mu.c, false, d2);
    EXPECT_EQ(d2.left(), 0u);
    // Seven entries under a limit of 6: READ MAGIC doesn't count towards it.
    EXPECT_EQ(in_book(mu.c, 1), (std::set<int>{0, 1, 2, 3, 4, 5, data::READ_MAGIC_SLOT}));
    for (int j = 2; j <= 9; ++j) EXPECT_EQ(in_book(mu.c, j), first_n(6)) << j;
}

// Draws of 0 for the spell count, no luck with spells not yet castable, and
// the picks in turn.
class PlainDraws : public draws::Draws {
public:
    int random_below(int n) override {
        if (n == 4) return 0;
        if (n == 100) return 99;
        // The counter runs on across calls and goes round the list, so a pick that is already in
        // the book is followed by a different one and drawing again comes to an end.
        return next_++ % n;
    }
    int roll_die(int n) override { return n; }

private:
    int next_ = 0;
};

TEST(Spellbook, FirstLevelSpellsByClassLevel) {
    struct Case {
        int cls;
        int level;
        int cap;
        int spells;  // in the book at spell level 1
    };
    // Level 5 gives 7.5, rounded up to 8, and READ MAGIC makes 9. Level 12 gives 18 and so 19
    // spells, but only 10 under a limit of 9. Level 20 would give 30 and is held to 18, again 19
    // with READ MAGIC.
    const Case cases[] = {
        // magic-user: x = level times 1.5 rounded up, at least 3, then READ MAGIC besides
        {MAGIC_USER, 1, 18, 4},  {MAGIC_USER, 2, 18, 4},   {MAGIC_USER, 3, 18, 6},  {MAGIC_USER, 4, 18, 7},
        {MAGIC_USER, 5, 18, 9},  {MAGIC_USER, 9, 18, 15},  {MAGIC_USER, 12, 18, 19}, {MAGIC_USER, 12, 9, 10},
        {MAGIC_USER, 20, 18, 19},
        // illusionist: x = level, at least 3, no READ MAGIC; the whole list once x reaches it
        {ILLUSIONIST, 1, 18, 3}, {ILLUSIONIST, 3, 18, 3},  {ILLUSIONIST, 5, 18, 5},  {ILLUSIONIST, 11, 18, 11},
        {ILLUSIONIST, 12, 18, 12}, {ILLUSIONIST, 12, 11, 11},
    };
    for (const auto& k : cases) {
        auto b = test::one(k.cls, k.level);
        b.c.int_spells_max = static_cast<std::int16_t>(k.cap);
        // A new generator for each case, so the picks start at 0 again.
        PlainDraws d;
        fill_spellbook(b.c, false, d);
        EXPECT_EQ(in_book(b.c, 1).size(), static_cast<std::size_t>(k.spells))
            << data::spell_list_names[k.cls == MAGIC_USER ? 2 : 3] << " " << k.level << " cap " << k.cap;
        if (k.cls == MAGIC_USER) {
            EXPECT_EQ(in_book(b.c, 1).count(data::READ_MAGIC_SLOT), 1u);
        }
    }
}

TEST(Spellbook, IllusionistsHaveNoReadMagicAndNoMultiplier) {
    auto ill = test::one(ILLUSIONIST, 1);
    ill.c.int_spells_max = 11;
    test::ScriptedDraws d({below(4, 0), below(12, 0), below(12, 1), below(12, 2),  // x = 1, raised to 3
                           below(100, 99), below(100, 99), below(100, 99),
                           below(4, 0), below(4, 0)});  // levels 8 and 9, which the list lacks
    fill_spellbook(ill.c, false, d);
    EXPECT_EQ(d.left(), 0u);
    EXPECT_EQ(in_book(ill.c, 1), (std::set<int>{0, 1, 2}));
}

TEST(Spellbook, WhoHasABook) {
    struct Case {
        const char* what;
        test::Built who;
        int kind;
    };
    test::Built cleric_mu;
    cleric_mu.classes({{CLERIC, 1}, {MAGIC_USER, 1}});
    test::Built fighter_ill;
    fighter_ill.classes({{FIGHTER, 1}, {ILLUSIONIST, 1}});
    const Case cases[] = {
        {"a cleric/magic-user has the magic-user's book", cleric_mu, data::BOOK_MAGIC_USER},
        {"a fighter/illusionist the illusionist's", fighter_ill, data::BOOK_ILLUSIONIST},
        {"a cleric none", test::one(CLERIC, 5), NONE},
        {"a druid none", test::one(DRUID, 5), NONE},
        {"a paladin none", test::one(PALADIN, 12), NONE},
    };
    for (auto k : cases) {
        k.who.c.int_spells_max = 7;
        // 5 is neither in the book nor the mark of an unused place, so a book that was never
        // touched can be told from one that was cleared.
        for (auto& level : k.who.c.spellbook) level.fill(5);
        std::vector<Draw> script;
        // A class without a book gets an empty script, as it isn't expected to draw at all.
        if (k.kind != NONE) {
            const int count = k.kind == data::BOOK_MAGIC_USER ? 30 : 12;
            script = {below(4, 0)};
            if (k.kind == data::BOOK_MAGIC_USER) script.push_back(below(30, 21));  // READ MAGIC is in: again
            for (int i = 0; i < 3; ++i) script.push_back(below(count, i));
            for (int i = 0; i < 3; ++i) script.push_back(below(100, 99));
            if (k.kind == data::BOOK_ILLUSIONIST) script = script + std::vector<Draw>{below(4, 0), below(4, 0)};
        }
        test::ScriptedDraws d(script);
        fill_spellbook(k.who.c, false, d);
        EXPECT_EQ(k.who.c.spellbook_kind, k.kind) << k.what;
        EXPECT_EQ(d.left(), 0u) << k.what;
        if (k.kind == NONE) {
            EXPECT_EQ(k.who.c.spellbook[0][0], 5) << k.what << ": the book is left alone";
        }
    }
}

TEST(Spellbook, ARangerHasABookEvenBeforeItsSpells) {
    auto ranger = test::one(RANGER, 5);
    ranger.c.int_spells_max = 9;
    // Nothing below level 9; the levels the ranger's list lacks still take their draw of 0-3.
    std::vector<Draw> script;
    // The script starts at level 3 because the first two spell levels take no draw at class level
    // 5.
    for (int j = 3; j <= 9; ++j) script.push_back(below(4, 0));
    test::ScriptedDraws d(script);
    fill_spellbook(ranger.c, false, d);
    EXPECT_EQ(d.left(), 0u);
    EXPECT_EQ(ranger.c.spellbook_kind, data::BOOK_RANGER);
    for (int j = 1; j <= 9; ++j) EXPECT_EQ(in_book(ranger.c, j), std::set<int>{}) << j;

    // At level 9: READ MAGIC and x = 2 + r at level 1; the second level by chance.
    auto ninth = test::one(RANGER, 9);
    // x is 2 + 2 = 4, exactly this limit, and READ MAGIC comes on top, which makes five.
    ninth.c.int_spells_max = 4;
    std::vector<Draw> s2{below(4, 2), below(30, 1), below(30, 2), below(30, 3), below(30, 4),
                         below(100, 10), below(24, 0), below(100, 50)};
    // These must come after the draws for the first two levels, since the book is filled from the
    // lowest spell level up.
    for (int j = 3; j <= 9; ++j) s2.push_back(below(4, 0));
    test::ScriptedDraws d2(s2);
    fill_spellbook(ninth.c, false, d2);
    EXPECT_EQ(d2.left(), 0u);
    EXPECT_EQ(in_book(ninth.c, 1), (std::set<int>{1, 2, 3, 4, data::READ_MAGIC_SLOT}));
    EXPECT_EQ(in_book(ninth.c, 2), std::set<int>{0});
}

}  // namespace
