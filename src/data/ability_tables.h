// What each ability score gives: the adjustments, allowances and chances of
// the ability tables. Rows are indexed by score minus 3.
#pragma once

#include <array>
#include <cstdint>

namespace data {

// The lowest score in the tables, so score 9 reads row 6. A score below 3 would give a negative
// difference, which becomes a huge index once cast to size_t.
inline constexpr int FIRST_SCORE = 3;

// The fields are 16 bits wide because allowances run up to 3500, far beyond what the 8-bit fields
// of the other rows can hold.
struct StrengthRow {
    std::int16_t to_hit;
    std::int16_t damage;
    std::int16_t allowance;  // gold pieces

    // Compares field by field and works at compile time, which lets the static_asserts below check
    // a whole row at once.
    friend constexpr bool operator==(const StrengthRow&, const StrengthRow&) = default;
};

// Scores 3 to 18, then the five rows of exceptional strength (18/01-50,
// 18/51-75, 18/76-90, 18/91-99, 18/00): a fighter's 18 reads row 15 plus
// its strength bracket.
inline constexpr std::array<StrengthRow, 21> strength_table = {{
    {-3, -1, 150},   // 3
    {-2, -1, 250},   // 4
    {-2, -1, 250},   // 5
    {-1, 0, 350},    // 6
    {-1, 0, 350},    // 7
    {0, 0, 500},     // 8
    {0, 0, 500},     // 9
    {0, 0, 500},     // 10
    {0, 0, 500},     // 11
    {0, 0, 600},     // 12
    {0, 0, 600},     // 13
    {0, 0, 700},     // 14
    {0, 0, 700},     // 15
    {0, 1, 850},     // 16
    {1, 1, 1000},    // 17
    {1, 2, 1250},    // 18
    {1, 3, 1500},    // 18/01-50
    {2, 3, 1750},    // 18/51-75
    {2, 4, 2000},    // 18/76-90
    {2, 5, 2500},    // 18/91-99
    {3, 6, 3500},    // 18/00
}};
// The strength bracket, 1 to 5, is added to this, so 18/76-90 reads row 15 + 3 = 18 and 18/00
// reads row 20, the last. Score minus 3 holds here up to 18 alone: a plain 19 would land on row
// 16, the row of 18/01-50.
inline constexpr int STRENGTH_18_ROW = 15;

// Its table ends at score 18. A 19 would index row 16, one past the end, so callers must keep the
// score within 3 to 18.
struct WisdomRow {
    std::int8_t magic_adjust;       // magical attack adjustment
    std::int8_t bonus_spell_level;  // the spell level of one bonus spell at this score, 0 none

    friend constexpr bool operator==(const WisdomRow&, const WisdomRow&) = default;
};

// Scores 3 to 18.
inline constexpr std::array<WisdomRow, 16> wisdom_table = {{
    {-3, 0}, {-2, 0}, {-1, 0}, {-1, 0}, {-1, 0},  // 3-7
    {0, 0},  {0, 0},  {0, 0},  {0, 0},  {0, 0},   // 8-12
    {0, 1},  {0, 1},                              // 13-14
    {1, 2},  {2, 2},  {3, 3},  {4, 4},            // 15-18
}};

// The two columns run in opposite directions: as the score rises, reaction goes up from -3 to 3
// while defense goes down from 4 to -4.
struct DexterityRow {
    std::int8_t reaction;  // reaction/attacking adjustment
    std::int8_t defense;   // defensive adjustment, negative is better

    friend constexpr bool operator==(const DexterityRow&, const DexterityRow&) = default;
};

// Scores 3 to 19.
inline constexpr std::array<DexterityRow, 17> dexterity_table = {{
    {-3, 4}, {-2, 3}, {-1, 2}, {0, 1},                                  // 3-6
    {0, 0},  {0, 0},  {0, 0},  {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},  // 7-14
    {0, -1}, {1, -2}, {2, -3}, {3, -4}, {3, -4},                        // 15-19
}};

// Rows are filled by position and the fields share one type. Reordering the fields would swap the
// meaning of the table and of its check together, and the static_asserts would still pass.
struct ConstitutionRow {
    std::int8_t hp_adjust;      // per hit die
    std::int8_t system_shock;   // percent
    std::int8_t resurrection;   // percent

    // Needed for comparing the whole table in one static_assert, since == on std::array compares
    // element by element.
    friend constexpr bool operator==(const ConstitutionRow&, const ConstitutionRow&) = default;
};

// Scores 3 to 19.
inline constexpr std::array<ConstitutionRow, 17> constitution_table = {{
    {-2, 35, 40},  // 3
    {-1, 40, 45},  // 4
    {-1, 45, 50},  // 5
    {-1, 50, 55},  // 6
    {0, 55, 60},   // 7
    {0, 60, 65},   // 8
    {0, 65, 70},   // 9
    {0, 70, 75},   // 10
    {0, 75, 80},   // 11
    {0, 80, 85},   // 12
    {0, 85, 90},   // 13
    {0, 88, 92},   // 14
    {1, 91, 94},   // 15
    {2, 95, 96},   // 16
    {3, 97, 98},   // 17
    {4, 99, 100},  // 18
    {5, 100, 100}, // 19
}};

// Reaction adjustment in percent, scores 3 to 18.
inline constexpr std::array<std::int8_t, 16> charisma_reaction = {
    -25, -20, -15, -10, -5, 0, 0, 0, 0, 0, 5, 10, 15, 25, 30, 35,
};

// In each row spells_min is no greater than spells_max, and both are 0 exactly where spell_chance
// is 0, at scores 3 to 8.
struct IntelligenceRow {
    std::int8_t extra_languages;
    std::int8_t spell_chance;  // percent to know a spell
    std::int8_t spells_min;    // per level
    std::int8_t spells_max;

    friend constexpr bool operator==(const IntelligenceRow&, const IntelligenceRow&) = default;
};

// Scores 3 to 18.
inline constexpr std::array<IntelligenceRow, 16> intelligence_table = {{
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},  // 3-7
    {1, 0, 0, 0},                                                          // 8
    {1, 35, 4, 6},                                                         // 9
    {2, 45, 5, 7}, {2, 45, 5, 7},                                          // 10-11
    {3, 45, 5, 7},                                                         // 12
    {3, 55, 6, 9},                                                         // 13
    {4, 55, 6, 9},                                                         // 14
    {4, 65, 7, 11},                                                        // 15
    {5, 65, 7, 11},                                                        // 16
    {6, 75, 8, 14},                                                        // 17
    {7, 85, 9, 18},                                                        // 18
}};

// --- Compile-time checks ------------------------------------------------------

// Every row for the scores `from` to `to` reads `row`.
template <typename Table, typename Row>
constexpr bool scores_read(const Table& table, int from, int to, const Row& row) {
    // Both ends are included: 4 to 5 checks rows 1 and 2. With `from` above `to` nothing is
    // checked and the result is true, so a reversed range would pass unnoticed.
    for (int score = from; score <= to; ++score) {
        // In a static_assert an index outside the table stops the build instead of reading stray
        // memory, so a wrong score range cannot slip through.
        if (!(table[static_cast<std::size_t>(score - FIRST_SCORE)] == row)) return false;
    }
    return true;
}

//                                   to hit, damage, allowance
static_assert(scores_read(strength_table, 3, 3, StrengthRow{-3, -1, 150}));
static_assert(scores_read(strength_table, 4, 5, StrengthRow{-2, -1, 250}));
static_assert(scores_read(strength_table, 6, 7, StrengthRow{-1, 0, 350}));
static_assert(scores_read(strength_table, 8, 11, StrengthRow{0, 0, 500}));
static_assert(scores_read(strength_table, 12, 13, StrengthRow{0, 0, 600}));
static_assert(scores_read(strength_table, 14, 15, StrengthRow{0, 0, 700}));
static_assert(scores_read(strength_table, 16, 16, StrengthRow{0, 1, 850}));
static_assert(scores_read(strength_table, 17, 17, StrengthRow{1, 1, 1000}));
// From here the rows are indexed directly, because the exceptional rows have no score of their own
// for scores_read to count by.
static_assert(strength_table[STRENGTH_18_ROW] == StrengthRow{1, 2, 1250});      // 18
static_assert(strength_table[STRENGTH_18_ROW + 1] == StrengthRow{1, 3, 1500});  // 18/01-50
static_assert(strength_table[STRENGTH_18_ROW + 2] == StrengthRow{2, 3, 1750});  // 18/51-75
static_assert(strength_table[STRENGTH_18_ROW + 3] == StrengthRow{2, 4, 2000});  // 18/76-90
static_assert(strength_table[STRENGTH_18_ROW + 4] == StrengthRow{2, 5, 2500});  // 18/91-99
static_assert(strength_table[STRENGTH_18_ROW + 5] == StrengthRow{3, 6, 3500});  // 18/00
// Ties the row constant to the indexing rule, 18 - 3 = 15. Changing FIRST_SCORE alone stops the
// build here.
static_assert(STRENGTH_18_ROW == 18 - FIRST_SCORE);

// Allowances rise with the row, so no row is out of place.
constexpr bool allowances_rise() {
    // Starts at 1 because each row is compared with the one before it.
    for (std::size_t i = 1; i < strength_table.size(); ++i) {
        // Equal neighbours pass, as with the two rows of 250; a drop fails.
        if (strength_table[i].allowance < strength_table[i - 1].allowance) return false;
    }
    return true;
}
// Rows with the same allowance are equal in the other columns too, so exchanging any two rows that
// differ breaks the order and is caught here.
static_assert(allowances_rise());

//                                 magical attack adjustment, bonus spell level
static_assert(scores_read(wisdom_table, 3, 3, WisdomRow{-3, 0}));
static_assert(scores_read(wisdom_table, 4, 4, WisdomRow{-2, 0}));
static_assert(scores_read(wisdom_table, 5, 7, WisdomRow{-1, 0}));
static_assert(scores_read(wisdom_table, 8, 12, WisdomRow{0, 0}));
static_assert(scores_read(wisdom_table, 13, 14, WisdomRow{0, 1}));
static_assert(scores_read(wisdom_table, 15, 15, WisdomRow{1, 2}));
static_assert(scores_read(wisdom_table, 16, 16, WisdomRow{2, 2}));
static_assert(scores_read(wisdom_table, 17, 17, WisdomRow{3, 3}));
// With this line the ranges have covered scores 3 to 18 without a gap, so a change to any wisdom
// row must be made in its check as well.
static_assert(scores_read(wisdom_table, 18, 18, WisdomRow{4, 4}));

//                                    reaction/attacking, defensive
static_assert(scores_read(dexterity_table, 3, 3, DexterityRow{-3, 4}));
static_assert(scores_read(dexterity_table, 4, 4, DexterityRow{-2, 3}));
static_assert(scores_read(dexterity_table, 5, 5, DexterityRow{-1, 2}));
static_assert(scores_read(dexterity_table, 6, 6, DexterityRow{0, 1}));
static_assert(scores_read(dexterity_table, 7, 14, DexterityRow{0, 0}));
static_assert(scores_read(dexterity_table, 15, 15, DexterityRow{0, -1}));
static_assert(scores_read(dexterity_table, 16, 16, DexterityRow{1, -2}));
static_assert(scores_read(dexterity_table, 17, 17, DexterityRow{2, -3}));
// Scores 18 and 19 share one row value; 19 - 3 = 16 is the last index of the 17 rows.
static_assert(scores_read(dexterity_table, 18, 19, DexterityRow{3, -4}));

// Hit point adjustment, system shock, resurrection survival, scores 3 to 19.
static_assert(constitution_table == std::array<ConstitutionRow, 17>{{
                                        {-2, 35, 40}, {-1, 40, 45}, {-1, 45, 50}, {-1, 50, 55},  // 3-6
                                        {0, 55, 60}, {0, 60, 65}, {0, 65, 70}, {0, 70, 75},      // 7-10
                                        {0, 75, 80}, {0, 80, 85}, {0, 85, 90}, {0, 88, 92},      // 11-14
                                        {1, 91, 94}, {2, 95, 96}, {3, 97, 98}, {4, 99, 100},     // 15-18
                                        {5, 100, 100},                                           // 19
                                    }});

// Reaction adjustment in percent, scores 3 to 18.
static_assert(charisma_reaction == std::array<std::int8_t, 16>{
                                       -25, -20, -15, -10, -5,  // 3-7
                                       0, 0, 0, 0, 0,           // 8-12
                                       5, 10, 15, 25, 30, 35,   // 13-18
                                   });

//                                       extra languages, spell chance, spells min, max
static_assert(scores_read(intelligence_table, 3, 7, IntelligenceRow{0, 0, 0, 0}));
// Score 8 stands apart from 3 to 7 by its one extra language; the spell columns stay 0 until score
// 9.
static_assert(scores_read(intelligence_table, 8, 8, IntelligenceRow{1, 0, 0, 0}));
static_assert(scores_read(intelligence_table, 9, 9, IntelligenceRow{1, 35, 4, 6}));
static_assert(scores_read(intelligence_table, 10, 11, IntelligenceRow{2, 45, 5, 7}));
static_assert(scores_read(intelligence_table, 12, 12, IntelligenceRow{3, 45, 5, 7}));
static_assert(scores_read(intelligence_table, 13, 13, IntelligenceRow{3, 55, 6, 9}));
static_assert(scores_read(intelligence_table, 14, 14, IntelligenceRow{4, 55, 6, 9}));
static_assert(scores_read(intelligence_table, 15, 15, IntelligenceRow{4, 65, 7, 11}));
static_assert(scores_read(intelligence_table, 16, 16, IntelligenceRow{5, 65, 7, 11}));
static_assert(scores_read(intelligence_table, 17, 17, IntelligenceRow{6, 75, 8, 14}));
// Completes the run from 3 to 18, so each of the 16 rows is compared once.
static_assert(scores_read(intelligence_table, 18, 18, IntelligenceRow{7, 85, 9, 18}));

// Tests the shape of the table rather than its exact values, so it can catch a slip typed alike
// into the table and its copy above. A system shock of 89 for score 18 in both places would match
// there, but fails here because 89 is below the 97 of score 17.
constexpr bool constitution_rises() {
    for (std::size_t i = 1; i < constitution_table.size(); ++i) {
        const auto& a = constitution_table[i - 1];
        const auto& b = constitution_table[i];
        // A drop in any one column is enough to fail. Equal values pass, which the table needs:
        // hp_adjust stays 0 from score 7 to 14, and resurrection is 100 at both 18 and 19.
        if (b.hp_adjust < a.hp_adjust || b.system_shock < a.system_shock || b.resurrection < a.resurrection) {
            return false;
        }
    }
    return true;
}
static_assert(constitution_rises());

}  // namespace data
