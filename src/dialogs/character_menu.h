// The character generator's menu and its generation wizard: class, race,
// subrace, sex, scores, levels, alignment, then the computation pass, the
// name and the sheet. Escape always leads back one step.
#pragma once

#include "character/character.h"

namespace run {
struct Session;
}

namespace dialogs {

using character::Character;

// Runs until Q: single- and multi-classed generation, delete and edit of
// saved characters. `c` is the generator's record, overwritten by every
// generation.
void character_menu(run::Session& s, Character& c);

// One generation, with multi_classed already set. Returns when the user
// leaves the class menu with Escape, or after the finished character has
// been offered.
void generate_character(run::Session& s, Character& c);

// The sheet of `c`, named by the console's name_text, composed into the
// result buffer, then the editor, keep, save and print flow on it.
void compose_and_offer(run::Session& s, const Character& c);

// "ENTER CHARACTER NAME:" into name_text, asked again while empty. 0, or -1
// on Escape.
int enter_name(run::Session& s);

}  // namespace dialogs
