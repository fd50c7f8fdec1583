// Hit points from the hit dice of every class and level.
#pragma once

#include "character/character.h"
#include "draws/draws.h"

namespace character {

// Reads con_hp_adjust, so it runs after the ability tables.
void roll_hit_points(Character& c, draws::Draws& d);

}  // namespace character
