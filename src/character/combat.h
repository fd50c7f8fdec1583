// Combat numbers and thief skills: THAC0 and saving throws, the best any of
// the character's classes gives, and the skills of its first thief, monk or
// assassin class.
#pragma once

#include "character/character.h"

namespace character {

// Reads strength_to_hit, so it runs after the ability tables.
void compute_thac0(Character& c);
void compute_saving_throws(Character& c);
// Sets nothing for a character with no THIEF, MONK or ASSASSIN class.
void compute_thief_skills(Character& c);

}  // namespace character
