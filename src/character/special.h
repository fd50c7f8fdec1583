// The sheet's words for what a character can do: the SPECIAL block of class
// and race abilities, the SPELLS block of spells per day and the SPELLBOOK
// block of the spells in the book. Each appends its block to the result
// buffer while the sheet is being composed.
#pragma once

#include "character/character.h"

namespace run {
struct Session;
}

namespace character {

// "SPECIAL:" and one indented line per ability; the heading is always written.
// `s.use_vornhalt` makes a PALADIN a CAVALIER as well.
void compose_special(run::Session& s, const Character& c);

}  // namespace character
