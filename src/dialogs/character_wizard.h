// The character wizard's steps, each a question on the screen. Each returns
// 0 when done, -1 on Escape (the choice then holds -1).
#pragma once

#include "character/character.h"
#include "draws/draws.h"

namespace run {
struct Session;
}

namespace dialogs {

using character::Character;

int choose_class(run::Session& s, Character& c);
// A forced race shows nothing: forward it is set, returning it gives -1 at
// once so the wizard passes over it backwards.
int choose_race(run::Session& s, Character& c, bool returning);
int choose_subrace(run::Session& s, Character& c);
int choose_sex(run::Session& s, Character& c);

// A level for each class in list order.
int enter_levels(run::Session& s, Character& c);

// A forced alignment shows nothing: forward it is set, returning it gives -1
// at once.
int choose_alignment(run::Session& s, Character& c, bool returning);

// A fresh roll, then accept, assign or type the six scores until they pass.
int roll_abilities(run::Session& s, Character& c, draws::Draws& d);

}  // namespace dialogs
