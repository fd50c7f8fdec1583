// The character sheet: the finished character composed as text into the
// result buffer, then offered like every result.
#pragma once

#include "character/character.h"

namespace run {
struct Session;
}

namespace character {

// Composes the sheet of `c` (named by the console's name_text) into the
// result buffer and runs the editor, keep, save and print flow on it.
void compose_and_offer(run::Session& s, const Character& c);

// The whole sheet of `c` into the result buffer, from buffer_begin to
// buffer_finish. Rolls nothing and asks nothing.
void compose_sheet(run::Session& s, const Character& c);

}  // namespace character
