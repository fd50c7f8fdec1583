// The sheet's words for what a character can do: the SPECIAL block of class
// and race abilities, the SPELLS block of spells per day and the SPELLBOOK
// block of the spells in the book. Each appends its block to the result
// buffer while the sheet is being composed.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "character/character.h"
#include "text/writer.h"

namespace render {

using character::Character;

// "SPECIAL:" and one indented line per ability; the heading is always written.
// `use_vornhalt` makes a PALADIN a CAVALIER as well.
void compose_special(text::Writer& out, const Character& c, bool use_vornhalt);

// The lines of the SPECIAL block, as the sheet shows them without their
// indent.
std::vector<std::string> special_abilities(const Character& c, bool use_vornhalt);

// The spells per day of each spell list of the spell-casting classes, in
// class order: the list (data::spell_list_names) and the spells of each
// spell level from 1 on.
struct SpellList {
    int list = 0;
    std::vector<int> slots;
};
std::vector<SpellList> spells_per_day(const Character& c);

// The spells in the book by spell level, the levels without one left out;
// each spell as its index into data::spell_names.
struct SpellbookLevel {
    int level = 0;
    std::vector<int> spells;
};
std::vector<SpellbookLevel> spellbook_levels(const Character& c);

// "SPELLS:" and one line per spell list of the spell-casting classes; nothing
// for a character without one.
void compose_spells(text::Writer& out, const Character& c);

// "SPELLBOOK:" and one line per spell level in the book, each after an empty
// line; nothing at all for a character without a book or with an empty one.
void compose_spellbook(text::Writer& out, const Character& c);

// The name at `index` of a name table, or nothing when the index lies
// outside it: a sheet from a damaged record shows a gap, never a stray read.
template <typename Names>
std::string_view name_at(const Names& names, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= std::size(names)) return {};
    return names[static_cast<std::size_t>(index)];
}

}  // namespace render
