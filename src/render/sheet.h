// The character sheet: the text of a finished character, from its record.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "character/character.h"
#include "text/short_text.h"
#include "text/writer.h"

namespace render {

using character::Character;
using character::MAX_EQUIPMENT;

// The whole sheet of `c`, named `name`, at the writer's append point;
// `use_vornhalt` shows what the supplement adds (a paladin's percentiles).
void compose_sheet(text::Writer& out, const Character& c, std::string_view name, bool use_vornhalt);

// What the sheet shows of a character beyond the record's own numbers:
// The subrace's name, empty when the character has none.
std::string_view subrace_shown(const Character& c);
// The percentile beside STR shows for a cavalier (and a paladin under the
// supplement) whatever the strength, for other fighters only beside an 18.
bool strength_percentile_shown(const Character& c, bool use_vornhalt);
// A barbarian saves against poison apart: the first saving throw is then
// against paralysis or death magic alone, and a POISON save comes first.
bool saves_poison_apart(const Character& c);
// A monk's weapon shows no damage: he fights for the damage of his level.
bool shows_weapon_damage(const Character& c);
// One of the LANGUAGES: a language, or the tongue of an alignment.
std::string_view tongue_name(int tongue);
// The THIEVING SKILLS block: thieves, assassins and monks.
bool has_thief_skills(const Character& c);
// The row of data::turn_undead_table the character turns by, -1 none.
int turn_undead_row(const Character& c);

// One item of the EQUIPMENT line: its name, and what goes with it (a sling,
// bow or crossbow's ammunition; else nothing).
struct EquipmentItem {
    std::string_view name;
    std::string_view with;
};
// The EQUIPMENT line's items in order (a bow with its quiver and arrows is
// one item, a horse with its saddle another), named where they stand.
struct Equipment {
    // The weapon in hand, a second weapon, the armour, five lines of their
    // own, and every piece of equipment.
    std::array<EquipmentItem, 8 + MAX_EQUIPMENT> items{};
    std::size_t count = 0;
    void add(std::string_view name, std::string_view with = {}) { items[count++] = {name, with}; }
    const EquipmentItem* begin() const { return items.data(); }
    const EquipmentItem* end() const { return items.data() + count; }
};
Equipment equipment_items(const Character& c);
// The same as texts.
std::vector<std::string> equipment_list(const Character& c);

// The sheet's pieces of formatting.
// A turning entry: the number to roll, or D*, D, T.
text::ShortText turn_entry_text(int entry);
// " [ %02d  ] ": a score alone.
text::ShortText score_box(int score);
// " [%02d/%02d] ": a score with its percentile, 100 written as 00.
text::ShortText score_box_percentile(int score, int percentile);
// A plus sign before 0 and above: +0, +2, -1.
text::ShortText signed_value(int v);
// The ammunition that goes with a sling, bow or crossbow, after a comma;
// nothing for any other weapon.
std::string_view ammunition(int weapon);

}  // namespace render
