// Ability modifiers, height and weight, languages and secondary skills: the
// computation steps that read the scores, race and sex.
#pragma once

#include "character/character.h"
#include "draws/draws.h"

namespace character {

// The strength, wisdom, dexterity, constitution and charisma adjustments.
void apply_ability_tables(Character& c);

void roll_height(Character& c, draws::Draws& d);
void roll_weight(Character& c, draws::Draws& d);

// The tongues spoken, and the intelligence spell values.
void choose_languages(Character& c, draws::Draws& d);

// One trade, or two different ones (never NONE as one of two).
void choose_secondary_skills(Character& c, draws::Draws& d);

}  // namespace character
