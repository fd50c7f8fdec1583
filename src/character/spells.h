// Spells per day for every spell list of the character's classes, and the
// spells written in a magic-user's, illusionist's or ranger's book.
#pragma once

#include "character/character.h"
#include "draws/draws.h"

namespace character {

void compute_spell_slots(Character& c);

// Reads int_spells_max, so it runs after the languages step. A character
// without a book keeps spellbook_kind -1 and its spellbook untouched.
void fill_spellbook(Character& c, bool use_vornhalt, draws::Draws& d);

}  // namespace character
