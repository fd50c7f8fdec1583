/*
 * Rolls ability scores, fits raw scores to the character's race, sex and classes, and settles
 * exceptional strength. ability_bounds gathers the limits of one ability, and both adjusted_score
 * and check_abilities apply them in the same order: refuse low raw scores, adjust and clamp, then
 * compare with the classes. Race, subrace, sex and classes must be set before the limits are
 * gathered. Exceptional strength is rolled last, because it depends on the strength score after
 * adjustment.
 */
#include "character/abilities.h"

#include <algorithm>
#include <array>
#include <climits>
#include <span>

#include "character/class_race.h"
#include "character/table_rows.h"
#include "data/character_classes.h"

namespace character {

namespace {

// The best three of four six-sided dice.
int best_three(std::span<const int, ABILITY_DICE> dice) {
    // Dice of 6, 3, 3 and 1 sum to 13, less the lowest gives 12. When the lowest value is tied,
    // only one of those dice is dropped.
    return dice[0] + dice[1] + dice[2] + dice[3] - std::min({dice[0], dice[1], dice[2], dice[3]});
}

}  // namespace

int roll_ability(draws::Draws& d) {
    std::array<int, ABILITY_DICE> dice{};
    for (int& die : dice) die = d.roll_die(6);
    return best_three(dice);
}

namespace {

// What a raw score of one ability must meet, gathered once for a character:
// the race's adjustment (and a gray elven cavalier's intelligence) and its
// bounds for the sex, and the narrowest of the classes' ranges.
struct AbilityBounds {
    int adjustment = 0;
    int lowest = 0;
    int highest = 0;
    int need_at_least = 0;
    int need_at_most = 0;
    bool low_refused = false;  // a raw score of LOW_SCORE or less is refused
};

AbilityBounds ability_bounds(const Character& c, int ability) {
    const auto a = at(ability);
    AbilityBounds b;
    b.adjustment = data::racial_adjustments[at(c.race)][a];
    // The race and class tests must stand beside the subrace test: GRAY_ELF shares its number with
    // TALLFELLOW, and an elf of another class may carry a stale subrace.
    if (ability == INTELLIGENCE && c.race == ELF && c.classes[0] == CAVALIER && c.subrace == GRAY_ELF) ++b.adjustment;
    b.lowest = data::racial_minimums[at(c.race)][a];
    b.highest = (ability == STRENGTH && c.sex == FEMALE) ? data::racial_maximums[at(c.race)][data::FEMALE_STRENGTH_COLUMN]
                                                         : data::racial_maximums[at(c.race)][a];
    b.need_at_least = 0;
    b.need_at_most = INT_MAX;
    // The classes' ranges are intersected: minimums of 9 and 12 leave 12, maximums of 18 and 17
    // leave 17. The starting values, 0 and INT_MAX, restrict nothing.
    for (int i = 0; i < class_count(c); ++i) {
        const auto& need = data::class_requirements[at(c.classes[at(i)])];
        b.need_at_least = std::max<int>(b.need_at_least, need.minimum[a]);
        b.need_at_most = std::min<int>(b.need_at_most, need.maximum[a]);
    }
    // A low raw score is tolerated only in a single-classed character whose class is the one
    // listed for this ability.
    b.low_refused = c.multi_classed || c.classes[0] != data::low_score_classes[a];
    return b;
}

bool low_score_refused(const AbilityBounds& b, int raw) { return raw <= data::LOW_SCORE && b.low_refused; }
// The racial limits act after the adjustment, so a raw 18 with an adjustment of 1 and a highest of
// 18 stays 18.
int limited_score(const AbilityBounds& b, int raw) { return std::clamp(raw + b.adjustment, b.lowest, b.highest); }
bool classes_admit(const AbilityBounds& b, int v) { return v >= b.need_at_least && v <= b.need_at_most; }

int adjusted_by(const AbilityBounds& b, int raw) {
    if (low_score_refused(b, raw)) return NONE;
    const int v = limited_score(b, raw);
    return classes_admit(b, v) ? v : NONE;
}

std::array<AbilityBounds, ABILITY_COUNT> every_ability_bounds(const Character& c) {
    std::array<AbilityBounds, ABILITY_COUNT> bounds;
    for (int a = 0; a < ABILITY_COUNT; ++a) bounds[at(a)] = ability_bounds(c, a);
    return bounds;
}

}  // namespace

int adjusted_score(const Character& c, int ability, int raw) { return adjusted_by(ability_bounds(c, ability), raw); }

int check_abilities(Character& c) {
    const auto bounds = every_ability_bounds(c);
    // All raw scores are judged before any is changed, so a refusal here leaves the abilities
    // untouched. A refusal in the last loop leaves them already adjusted, and a second call on the
    // same scores would adjust them again.
    for (int a = 0; a < ABILITY_COUNT; ++a) {
        if (low_score_refused(bounds[at(a)], c.abilities[at(a)])) return 0;
    }
    for (int a = 0; a < ABILITY_COUNT; ++a) {
        c.abilities[at(a)] = static_cast<std::int16_t>(limited_score(bounds[at(a)], c.abilities[at(a)]));
    }
    for (int a = 0; a < ABILITY_COUNT; ++a) {
        if (!classes_admit(bounds[at(a)], c.abilities[at(a)])) return 0;
    }
    return 1;
}

void set_strength_bracket(Character& c) {
    // Stops at the first bound that is not below the percentile, so a value equal to a bound
    // belongs to that bound's bracket. Values above all bounds take the last bracket.
    std::size_t b = 0;
    while (b + 1 < data::strength_bracket_bounds.size() && data::strength_bracket_bounds[b] < c.exceptional_strength) ++b;
    c.strength_bracket = static_cast<std::int16_t>(b);
}

void cap_exceptional_strength(Character& c) {
    std::int16_t cap = data::exceptional_strength_caps[at(c.sex == FEMALE ? 1 : 0)][at(c.race)];
    // The bracket is derived from the percentile, so it is set only after the cap has been
    // applied.
    c.exceptional_strength = std::min(c.exceptional_strength, cap);
    set_strength_bracket(c);
}

Scores roll_passing_scores(Character& c, draws::Draws& d) {
    // A demanding class takes many sets: what each ability must meet is
    // gathered once for the character.
    const auto bounds = every_ability_bounds(c);
    Scores rolled{};
    // There is no limit on attempts, so the race and classes must be ones that some roll of 3 to
    // 18 in each ability can satisfy. Every attempt draws all 24 dice, even when its first score
    // already fails.
    for (;;) {
        for (int a = 0; a < ABILITY_COUNT; ++a) rolled[at(a)] = static_cast<std::int16_t>(roll_ability(d));
        bool admitted = true;
        for (int a = 0; a < ABILITY_COUNT; ++a) admitted = admitted && adjusted_by(bounds[at(a)], rolled[at(a)]) != NONE;
        if (!admitted) continue;
        // The sets refused above never reach the record. check_abilities adjusts the copy in c,
        // while rolled keeps the raw scores for the caller.
        c.abilities = rolled;
        if (check_abilities(c) != 0) return rolled;
    }
}

void roll_exceptional_strength(Character& c, draws::Draws& d) {
    // Reads the adjusted strength, so a raw 17 raised to 18 qualifies. Otherwise no die is drawn
    // and the percentile and bracket keep their earlier values.
    if (c.abilities[STRENGTH] != 18 || !c.has_fighter_class) return;
    c.exceptional_strength = static_cast<std::int16_t>(d.roll_die(100));
    cap_exceptional_strength(c);
}

}  // namespace character
