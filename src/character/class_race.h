// The wizard's first steps: class or combination, race, subrace and sex.
// What a character may choose comes from functions of the record and the
// supplement switch; the dialogs only ask among those choices, so the same
// rules serve a generation without a screen.
#pragma once

#include <cstdint>

#include "character/character.h"

namespace character {

// The row of the race permission table for the character's class or
// combination: the class index, 12 for a PALADIN under the supplement, 13 +
// combination when multi-classed. Reads multi_classed and class_choice.
int permission_row(const Character& c, bool use_vornhalt);
// The row of one class alone: its index, 12 for a PALADIN under the supplement.
int class_row(int cls, bool use_vornhalt);
// The permission byte of `race` in that row: 0 refused, else the level limit
// with the NPC-only bit.
std::uint8_t race_permission(const Character& c, bool use_vornhalt, int race);
// The races the class or combination may take: bit r for race r.
int permitted_races(const Character& c, bool use_vornhalt);
// The race the row forces, or NONE when the user chooses.
int forced_race(const Character& c, bool use_vornhalt);

// The class menu: how many entries it offers and the line of the first.
struct ClassMenu {
    int entries;
    int first_line;
};
ClassMenu class_menu(bool multi_classed, bool use_vornhalt);

// Fills classes and has_fighter_class from class_choice (a class, or a
// combination when multi-classed).
void set_classes(Character& c);
// The class name, or the combination's name when multi-classed.
const char* class_or_combination_name(const Character& c);

// Which subrace list the character chooses from (data::HALFLING_SUBRACES or
// data::ELF_SUBRACES), or NONE when there is no subrace menu.
int subrace_group(const Character& c);

}  // namespace character
