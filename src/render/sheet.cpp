/*
 * Writes a character record as a sequence of labelled text blocks onto one writer. compose_sheet
 * puts down the name and then calls the block functions in sheet order; apart from the record,
 * which is just read, the writer's append point is all they share. A block opens by ending the
 * paragraph before it, so a block that may be missing makes its test first. The decisions (which
 * percentile shows, which turning row applies, what the equipment line holds) and the small
 * formatting helpers stand apart from the blocks and need no writer, so they can be used for other
 * views of the same record.
 */
#include "render/sheet.h"

#include <string_view>
#include <vector>

#include "character/class_race.h"
#include "character/level_alignment.h"
#include "render/special_abilities.h"
#include "data/character_names.h"
#include "data/combat.h"
#include "data/languages.h"
#include "data/outfit.h"
#include "data/secondary_skills.h"
#include "data/sheet_texts.h"
#include "text/writer.h"

namespace render {

using namespace character;

namespace {

// Start columns of the blocks with two entries on a line.
constexpr int pair_columns[2] = {1, 20};
// The second column of the physique and combat block.
constexpr int PHYSIQUE_COLUMN = 15;

// Turning by level: a paladin turns as a cleric two levels below his own.
constexpr int PALADIN_TURN_OFFSET = 3;

constexpr int COINS = static_cast<int>(data::coin_names.size());

// Ends the paragraph before the new block. A block that can be absent has to return before this
// call, as the thieving and turning blocks do, or it leaves an empty paragraph behind.
void block(text::Writer& out) { out.out_char(text::PARAGRAPH_END); }

// An index outside the table writes nothing, because name_at then gives an empty view; the label
// before it is left standing alone.
void out_name(text::Writer& out, const auto& names, int index) { out.out_text(name_at(names, index)); }

// Looks at the first class slot and no other, so a class held in a later slot does not count here.
bool first_class_is(const Character& c, int cls) { return c.classes[0] == cls; }

void identity_block(text::Writer& out, const Character& c) {
    block(out);
    out.out_text("CLASS:");
    if (c.multi_classed) {
        // The combinations' names lie in the same table as the single classes, from
        // COMBINATION_NAMES on. The range is tested here because name_at could not catch a
        // negative choice: it would land on a single class's name.
        if (c.class_choice >= 0 && c.class_choice < data::COMBINATION_COUNT) {
            out_name(out, data::class_names, data::COMBINATION_NAMES + c.class_choice);
        }
    } else {
        out_name(out, data::class_names, c.classes[0]);
    }
    if (c.npc_only) out.out_text(" (NPC)");

    out.out_text("\nRACE:");
    out_name(out, data::race_names, c.race);
    // The brackets depend on the name, so a character without a subrace gets no empty pair after
    // the race.
    if (const std::string_view subrace = subrace_shown(c); !subrace.empty()) {
        out.out_text(" (");
        out.out_text(subrace);
        out.out_text(")");
    }

    out.out_text("\nSEX:");
    out.out_text(c.sex == MALE ? "MALE" : "FEMALE");

    out.out_text("\nLEVEL:");
    // Levels follow the order of the class slots, joined by slashes: levels 3 and 4 give "3/4".
    for (int i = 0; i < class_count(c); ++i) {
        if (i > 0) out.out_text("/");
        out.out_number(c.levels[static_cast<std::size_t>(i)]);
    }

    out.out("\nHIT POINTS:", c.hit_points);
    out.out_text("\nALIGNMENT:");
    out_name(out, data::alignment_names, c.alignment);
    out.out_text("\nSEC. SKILL:");
    out_name(out, data::secondary_skill_names, c.secondary_skills[0]);
    if (c.secondary_skills[1] != NONE) {
        out.out_text(", ");
        out_name(out, data::secondary_skill_names, c.secondary_skills[1]);
    }
}

// Each line is a label, a score box and the adjustments that follow from the score. Both kinds of
// box are nine characters wide for two-digit values, so the text after them lines up whether or
// not a percentile shows.
void abilities_block(text::Writer& out, const Character& c, bool use_vornhalt) {
    const bool monk = first_class_is(c, MONK);
    block(out);

    out.out_text("STR");
    out.out_text(strength_percentile_shown(c, use_vornhalt) ? score_box_percentile(c.abilities[STRENGTH], c.exceptional_strength)
                                                 : score_box(c.abilities[STRENGTH]));
    // A monk's line stops after the box: neither strength adjustment is shown for him, just as
    // DEFENSE is left off his DEX line below.
    if (!monk) {
        out.out_text("TO HIT:");
        out.out_text(signed_value(c.strength_to_hit));
        out.out_text("  DAMAGE:");
        out.out_text(signed_value(c.strength_damage));
    }

    out.out_text("\nINT");
    out.out_text(score_box(c.abilities[INTELLIGENCE]));
    // The spell figures depend on having a spellbook, not on the intelligence score.
    if (c.spellbook_kind != NONE) {
        out.out("SPELLS:", c.int_spell_chance, "%  MIN:", c.int_spells_min, "  MAX:", c.int_spells_max);
    }

    out.out_text("\nWIS");
    out.out_text(score_box(c.abilities[WISDOM]));
    out.out_text("MAGICAL ATTACK ADJ:");
    out.out_text(signed_value(c.wis_magic_adjust));

    out.out_text("\nDEX");
    // DEX and CON take their percentiles from the record's own flag, whereas the CHA percentile
    // below depends on the supplement setting passed in.
    out.out_text(c.cavalier_percentiles ? score_box_percentile(c.abilities[DEXTERITY], c.dex_percentile)
                                        : score_box(c.abilities[DEXTERITY]));
    out.out_text("REACT/ATTACK:");
    out.out_text(signed_value(c.dex_reaction));
    if (!monk) {
        out.out_text("  DEFENSE:");
        out.out_text(signed_value(c.dex_defense));
    }

    out.out_text("\nCON");
    out.out_text(c.cavalier_percentiles ? score_box_percentile(c.abilities[CONSTITUTION], c.con_percentile)
                                        : score_box(c.abilities[CONSTITUTION]));
    out.out_text("HITS:");
    out.out_text(signed_value(c.con_hp_adjust));
    out.out("  SYS:", c.con_system_shock, "%  RES:", c.con_resurrection, "%");

    out.out_text("\nCHA");
    out.out_text(supplement_paladin(c, use_vornhalt) ? score_box_percentile(c.abilities[CHARISMA], c.cha_percentile)
                                          : score_box(c.abilities[CHARISMA]));
    out.out_text("REACTION ADJ:");
    out.out_text(signed_value(c.cha_reaction));
    out.out_text("%");
}

void physique_block(text::Writer& out, const Character& c) {
    block(out);
    // Height is held in inches: 70 gives 70 / 12 = 5 and 70 % 12 = 10, written 5'10".
    out.out("HEIGHT:", c.height / 12, "'", c.height % 12, "\"");
    out.pad_to(PHYSIQUE_COLUMN);
    out.out("MOVEMENT BASE:", c.base_move, "\"(", c.armoured_move, "\")");
    out.out("\nWEIGHT:", c.weight, "LB");
    out.pad_to(PHYSIQUE_COLUMN);
    out.out("CARRYING CAPACITY:", c.weight_allowance, "GP");
    out.out("\nTHACO:", c.thac0);
    out.pad_to(PHYSIQUE_COLUMN);
    out.out("ARMOR CLASS:", c.armour_class, "(", c.worn_armour_class, ")");
}

void languages_block(text::Writer& out, const Character& c) {
    block(out);
    out.out_text("LANGUAGES:");
    // The first NONE ends the list, as does a full array, so the entries have to be packed from
    // the front; one behind a gap would not be shown.
    for (std::size_t i = 0; i < c.languages.size() && c.languages[i] != NONE; ++i) {
        if (i > 0) out.out_text(", ");
        out.out_text(tongue_name(c.languages[i]));
    }
}

void thief_skills_block(text::Writer& out, const Character& c) {
    if (!has_thief_skills(c)) return;
    block(out);
    out.out_text("THIEVING SKILLS:");
    for (int j = 0; j < data::THIEF_SKILLS; ++j) {
        const auto i = static_cast<std::size_t>(j);
        // Even entries open a new line and start at column 1, odd ones continue it at column 20.
        // The break for entry 0 also parts the first row from the heading.
        if (j % 2 == 0) out.out_text("\n");
        out.pad_to(pair_columns[j % 2]);
        out.out_text(data::thief_skill_names[i]);
        out.out(":", c.thief_skills[i]);
        // The tenths belong to climbing alone: 85 with 5 tenths reads 85.5%, and with none the
        // point is left out as well.
        if (j == data::CLIMB_WALLS_SKILL && c.climb_tenths != 0) out.out(".", c.climb_tenths);
        out.out_text("%");
    }
}

void turn_undead_block(text::Writer& out, const Character& c) {
    // The row is settled before anything is written, so a character who cannot turn gets no
    // heading.
    const int row = turn_undead_row(c);
    if (row < 0) return;

    block(out);
    out.out_text("TURN UNDEAD: ");
    const data::TurnRow& entries = data::turn_undead_table[static_cast<std::size_t>(row)];
    // A zero entry ends the row: the kinds of undead from there on are not listed. Names and
    // entries share the column index, so both tables must keep the same order.
    for (std::size_t j = 0; j < entries.size() && entries[j] != 0; ++j) {
        if (j > 0) out.out_text(", ");
        out.out_text(data::undead_names[j]);
        out.out_text(":");
        out.out_text(turn_entry_text(entries[j]));
    }
}

// The line break comes first, so the heading needs none of its own and the last save leaves none
// behind.
void save_line(text::Writer& out, const char* name, int save) {
    out.out("\n ", name, ":", save);
}

void saving_throws_block(text::Writer& out, const Character& c) {
    block(out);
    out.out_text("SAVING THROWS:");
    std::size_t first = 0;
    if (saves_poison_apart(c)) {
        save_line(out, "POISON", c.poison_save);
        save_line(out, "PARALYZE OR DEATH MAGIC", c.saving_throws[0]);
        // The first saving throw has just been written under its narrower label; starting the loop
        // at 0 would print it a second time.
        first = 1;
    }
    for (std::size_t i = first; i < data::save_names.size(); ++i) save_line(out, data::save_names[i], c.saving_throws[i]);
}

void proficiencies_block(text::Writer& out, const Character& c) {
    block(out);
    out.out_text("PROFICIENT WEAPONS:");
    // Ends at the first NONE, like the languages, so this list too must have no gaps.
    for (std::size_t i = 0; i < c.proficiencies.size() && c.proficiencies[i] != NONE; ++i) {
        if (i > 0) out.out_text(", ");
        out_name(out, data::weapon_names, c.proficiencies[i]);
    }
}

// Missiles take no strength bonus to damage.
bool is_missile(int weapon) {
    // Darts count as missiles here although ammunition() has nothing to add for them.
    return weapon == data::W_DARTS || weapon == data::W_SLING || weapon == data::W_BOW || weapon == data::W_CROSSBOW;
}

void weapon_block(text::Writer& out, const Character& c) {
    block(out);
    out.out_text("WEAPON IN HAND:");
    out_name(out, data::weapon_names, c.weapon_in_hand);
    if (!shows_weapon_damage(c)) return;
    out.out_text(" (");
    // The damage table is indexed by the same weapon number as the names, so the two must stay in
    // step.
    out_name(out, data::weapon_damage, c.weapon_in_hand);
    // A strength bonus of 2 follows the weapon's damage as "+2". Zero is left out here, while the
    // abilities block does write "+0".
    if (!is_missile(c.weapon_in_hand) && c.strength_damage != 0) out.out_text(signed_value(c.strength_damage));
    out.out_text(")");
}

void armour_block(text::Writer& out, const Character& c) {
    block(out);
    out.out_text("ARMOR WORN:");
    out_name(out, data::armour_names, c.armour);
    // The shield is an index into the equipment names, not the armour names, and NONE stands for
    // no shield.
    if (c.shield != NONE) {
        out.out_text(", ");
        out_name(out, data::equipment_names, c.shield);
    }
}

void equipment_block(text::Writer& out, const Character& c) {
    block(out);
    out.out_text("EQUIPMENT:");
    bool first = true;
    // The returned Equipment lives until the loop ends, so its iterators stay valid throughout. An
    // item's second part brings its own comma.
    for (const EquipmentItem& item : equipment_items(c)) {
        if (!first) out.out_text(", ");
        first = false;
        out.out(item.name, item.with);
    }
}

void money_block(text::Writer& out, const Character& c) {
    block(out);
    out.out_text("MONEY:");
    // Laid out as the thieving skills are, two to a line; the index serves both the coin names and
    // the amounts.
    for (int i = 0; i < COINS; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (i % 2 == 0) out.out_text("\n");
        out.pad_to(pair_columns[i % 2]);
        out_name(out, data::coin_names, i);
        out.out(":", c.money[k]);
    }
}

}  // namespace

std::string_view subrace_shown(const Character& c) {
    const int group = subrace_group(c);
    // A group is three neighbouring names, and subrace counts within it: group 3 with subrace 1
    // takes entry 4. A subrace of 3 or more would run into the next group's names, so it yields
    // nothing, as does a negative group.
    if (group < 0 || c.subrace < 0 || c.subrace >= 3) return {};
    // The menu's letter prefix is not part of the name.
    return std::string_view(data::subrace_names[static_cast<std::size_t>(group + c.subrace)]).substr(data::SUBRACE_NAME_OFFSET);
}

bool strength_percentile_shown(const Character& c, bool use_vornhalt) {
    // Zero means no percentile was given. The highest is held as 100, not 0, and becomes "00" in
    // score_box_percentile.
    if (c.exceptional_strength == 0) return false;
    // With a percentile of 75, a fighter with strength 18 shows it and one with 17 does not,
    // unless he grows like a cavalier.
    return grows_like_cavalier(c, use_vornhalt) || (c.abilities[STRENGTH] == 18 && c.has_fighter_class);
}

bool saves_poison_apart(const Character& c) { return first_class_is(c, BARBARIAN); }

bool shows_weapon_damage(const Character& c) { return !first_class_is(c, MONK); }

// One number range serves both kinds: from ALIGNMENT_TONGUE up the number counts alignments, so
// ALIGNMENT_TONGUE + 2 names alignment 2; lower numbers index the languages.
std::string_view tongue_name(int tongue) {
    return tongue >= ALIGNMENT_TONGUE ? name_at(data::alignment_names, tongue - ALIGNMENT_TONGUE)
                                      : name_at(data::language_names, tongue);
}

bool has_thief_skills(const Character& c) { return has_class(c, THIEF) || has_class(c, ASSASSIN) || has_class(c, MONK); }

// Goes through the classes in slot order, and the first cleric or paladin found decides the row by
// that class's own level. A cleric of level 1 gets row 0, and so does a paladin of level 3.
int turn_undead_row(const Character& c) {
    int row = -1;
    for (int i = 0; i < class_count(c); ++i) {
        const int cls = c.classes[static_cast<std::size_t>(i)];
        const int level = c.levels[static_cast<std::size_t>(i)];
        if (cls == CLERIC) {
            row = level - 1;
            break;
        }
        if (cls == PALADIN) {
            row = level - PALADIN_TURN_OFFSET;
            break;
        }
    }
    // Paladins of levels 1 and 2 come out at -2 and -1; both become the single answer for no
    // turning.
    if (row < 0) return -1;
    // Levels beyond the table keep using its last row, which also keeps the caller's index within
    // range.
    return row > data::TURN_LAST_ROW ? data::TURN_LAST_ROW : row;
}

// Equipment::add does not test for room. The array has eight places besides MAX_EQUIPMENT, and the
// weapons, armour and five optional lines can fill all eight, so a further line here needs a
// larger array.
Equipment equipment_items(const Character& c) {
    Equipment items;
    items.add(name_at(data::weapon_names, c.weapon_in_hand), ammunition(c.weapon_in_hand));
    if (c.second_weapon != NONE) items.add(name_at(data::weapon_names, c.second_weapon), ammunition(c.second_weapon));
    items.add(name_at(data::armour_names, c.armour));
    if (c.spell_components != 0) items.add("SPELL COMPONENTS");
    if (c.thieves_tools != 0) items.add("THIEVES PICKS & TOOLS");
    // The number is more than a flag: 5 and above means silver, any other nonzero value wooden.
    if (c.holy_symbol != 0) items.add(c.holy_symbol >= 5 ? "HOLY SYMBOL(SILVER)" : "HOLY SYMBOL(WOODEN)");
    if (c.carries_spellbook != 0) items.add("SPELLBOOK");
    if (c.horse_and_saddle != 0) items.add("HORSE, SADDLE");
    for (std::size_t i = 0; i < c.equipment.size() && c.equipment[i] != NONE; ++i) {
        items.add(name_at(data::equipment_names, c.equipment[i]));
    }
    return items;
}

// Joins both parts of an item into a string of its own, so a bow and its quiver stay one entry and
// the texts no longer depend on the views.
std::vector<std::string> equipment_list(const Character& c) {
    std::vector<std::string> items;
    for (const EquipmentItem& item : equipment_items(c)) {
        items.emplace_back(item.name);
        items.back() += item.with;
    }
    return items;
}

text::ShortText turn_entry_text(int entry) {
    switch (entry) {
    case data::TURN_DESTROY_MORE: return text::ShortText("D*");
    case data::TURN_DESTROY: return text::ShortText("D");
    case data::TURN_TURNED: return text::ShortText("T");
    // Whatever is not one of the three marks is taken as the number to roll. The turning block
    // stops at a zero entry, so it does not pass one in.
    default: return text::ShortText().number(entry);
    }
}

text::ShortText score_box(int score) {
    text::ShortText box(" [ ");
    // The two blanks after the score fill the place of the second number in the percentile box.
    box.number(score, 2) << "  ] ";
    return box;
}

text::ShortText score_box_percentile(int score, int percentile) {
    text::ShortText box(" [");
    box.number(score, 2) << '/';
    // A percentile of 100 would need three digits and widen the box; as 0 in two digits it gives
    // 18/00.
    box.number(percentile == 100 ? 0 : percentile, 2) << "] ";
    return box;
}

text::ShortText signed_value(int v) {
    text::ShortText text;
    // The minus of a negative value comes from the number itself, so just the plus has to be
    // added.
    if (v >= 0) text << '+';
    text.number(v);
    return text;
}

// The texts open with a comma because they are put straight behind the weapon's name.
std::string_view ammunition(int weapon) {
    switch (weapon) {
    case data::W_SLING: return ", 12 SLING STONES";
    case data::W_BOW: return ", QUIVER, 20 ARROWS";
    case data::W_CROSSBOW: return ", CASE, 20 QUARRELS";
    default: return {};
    }
}

// The order of the calls is the order on the sheet. The name goes wherever the writer stands, with
// no paragraph end before it, and the money block leaves no break after it; a caller placing more
// than one text has to part them itself.
void compose_sheet(text::Writer& out, const Character& c, std::string_view name, bool use_vornhalt) {
    out.out_text("NAME:");
    out.out_text(name);
    identity_block(out, c);
    abilities_block(out, c, use_vornhalt);
    physique_block(out, c);
    languages_block(out, c);
    compose_special(out, c, use_vornhalt);
    thief_skills_block(out, c);
    compose_spells(out, c);
    compose_spellbook(out, c);
    turn_undead_block(out, c);
    saving_throws_block(out, c);
    proficiencies_block(out, c);
    weapon_block(out, c);
    armour_block(out, c);
    equipment_block(out, c);
    money_block(out, c);
}

}  // namespace render
