// The outfit: weapon proficiencies and the weapons carried, armour, shield
// and equipment with the armour class, movement, and starting money. Under
// the supplement a PALADIN is outfitted as a CAVALIER (weapons, armour and
// horse).
#pragma once

#include "character/character.h"
#include "draws/draws.h"

namespace character {

// Adds one weapon of `cls`'s candidates to the proficiencies. A CAVALIER
// takes its weapons in their fixed order from `cavalier_weapon_next` on.
// Returns 0, or -1 when the first entries (as many as the class has
// candidates) are all other weapons, or the class has no candidate left.
int add_proficiency(Character& c, int cls, int& cavalier_weapon_next, draws::Draws& d);

void choose_weapons(Character& c, bool use_vornhalt, draws::Draws& d);
void choose_armour(Character& c, bool use_vornhalt, draws::Draws& d);
// Shield, equipment and armour class; reads the armour and dex_defense.
void fit_out(Character& c, bool use_vornhalt, draws::Draws& d);
// Reads the armour and the movement in it set with it.
void compute_movement(Character& c);
void roll_money(Character& c, draws::Draws& d);

}  // namespace character
