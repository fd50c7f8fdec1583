// The computation pass: everything the wizard derives without asking, run in
// one fixed order after every completed alignment step.
#pragma once

#include "character/character.h"
#include "draws/draws.h"

namespace character {

// Fills every derived field of `c` from the choices already made (classes,
// levels, race, sex, subrace, scores, alignment). `use_vornhalt` is the
// supplement switch (a PALADIN under it counts as a CAVALIER where the
// outfit rules say so).
void compute_character(Character& c, bool use_vornhalt, draws::Draws& d);

}  // namespace character
