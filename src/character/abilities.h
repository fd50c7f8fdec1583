// Ability scores: the roll, the racial adjustments and limits, the class
// requirements, exceptional strength, and the rolling and assignment screen.
#pragma once

#include <array>
#include <cstdint>

#include "character/character.h"
#include "draws/draws.h"

namespace character {

using Scores = std::array<std::int16_t, ABILITY_COUNT>;

// Four six-sided dice, the lowest dropped.
inline constexpr int ABILITY_DICE = 4;
int roll_ability(draws::Draws& d);

// Applies the racial adjustments and limits to `abilities` in place; 1 when
// the result is allowed for the character's classes, else 0. Scores of 5 or
// less are judged before any adjustment.
int check_abilities(Character& c);
// What check_abilities makes of one raw score of `ability` (each ability is
// judged alone): the adjusted and limited score, or NONE when the classes
// refuse it.
int adjusted_score(const Character& c, int ability, int raw);

// The bracket of exceptional_strength.
void set_strength_bracket(Character& c);
// Lowers exceptional_strength to the cap of the character's sex and race,
// then sets the bracket.
void cap_exceptional_strength(Character& c);

// Rolls six scores in ability order, again and again until they pass
// check_abilities as rolled; returns them as rolled (`abilities` holds them
// adjusted).
Scores roll_passing_scores(Character& c, draws::Draws& d);

// A fighter-type character with an 18 strength gets its percentile, capped.
void roll_exceptional_strength(Character& c, draws::Draws& d);

}  // namespace character
