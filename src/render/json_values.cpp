/*
 * Turns generator records into a JSON tree that is overwritten in place. Two cursors do the
 * walking, Fields over an object's keys and Elements over a list: each hands out the next slot
 * and, when destroyed, cuts off what lies past it. The fill functions nest these cursors in
 * blocks, so that an inner one ends before its parent moves on. The order in which keys are asked
 * for is the order of the output, and a key that differs from the one stored at its place makes
 * the rest of that object be built anew.
 */
#include "render/json_values.h"

#include <array>
#include <cctype>

#include "treasure/magic_category.h"
#include "render/sheet.h"
#include "render/special_abilities.h"
#include "data/character_names.h"
#include "data/hit_dice.h"
#include "data/languages.h"
#include "data/outfit.h"
#include "data/secondary_skills.h"
#include "data/sheet_texts.h"
#include "data/spells.h"
#include "text/cp437.h"

namespace render {

// Anything but an object is replaced by an empty one. The pointer leads into the value's own
// storage, so `object` must outlive this cursor and not be assigned to meanwhile.
Fields::Fields(Json& object) {
    if (!object.is_object()) object = Json::object();
    fields_ = &object.get_ref<Json::object_t&>();
}

// Runs at the end of the scope and does the trimming: with five old fields and three filled, the
// last two go. An object opened and left unfilled ends up empty.
Fields::~Fields() {
    if (next_ < fields_->size()) fields_->erase(fields_->begin() + static_cast<std::ptrdiff_t>(next_), fields_->end());
}

// With a, b, c stored and a, c asked for, a is reused, then c meets b, so b and c are erased and a
// new c is appended. Stored keys are not searched, so asking for one key twice would write it
// twice. The reference holds only until the next key is asked for, since appending may move the
// fields.
Json& Fields::operator[](std::string_view key) {
    if (next_ < fields_->size()) {
        auto at = fields_->begin() + static_cast<std::ptrdiff_t>(next_);
        if (at->first == key) {
            ++next_;
            return at->second;
        }
        // Another key from here on: what follows is built afresh.
        fields_->erase(at, fields_->end());
    }
    ++next_;
    return fields_->emplace_back(std::string(key), nullptr).second;
}

Elements::Elements(Json& list) {
    if (!list.is_array()) list = Json::array();
    elements_ = &list.get_ref<Json::array_t&>();
}

Elements::~Elements() {
    if (next_ < elements_->size()) elements_->erase(elements_->begin() + static_cast<std::ptrdiff_t>(next_), elements_->end());
}

// A reused element still holds its old value, and a new one is null, so the caller has to set or
// open whatever it gets.
Json& Elements::next() {
    if (next_ < elements_->size()) return (*elements_)[next_++];
    ++next_;
    return elements_->emplace_back();
}

void set_string(Json& value, std::string_view s) {
    if (value.is_string()) {
        // Assigning into the existing string keeps its capacity; assigning a new Json string would
        // discard it.
        value.get_ref<std::string&>().assign(s);
    } else {
        value = std::string(s);
    }
}

// Most of what the generators write is ASCII, which stays as it is.
void set_text(Json& value, std::string_view cp437) {
    if (text::all_below_7f(cp437)) {
        set_string(value, cp437);
    } else {
        // The converted string replaces the old one, so just the ASCII branch above reuses the
        // room.
        value = text::cp437_to_utf8(cp437);
    }
}

void append_utf8(std::string& out, std::string_view cp437) {
    if (text::all_below_7f(cp437)) {
        out += cp437;
    } else {
        out += text::cp437_to_utf8(cp437);
    }
}

namespace {

// A label of the sheet as a JSON key: "PICK POCKETS" is "pick_pockets".
// Labels are short ASCII, and the key is made on the stack.
constexpr std::size_t KEY_ROOM = 48;

constexpr bool labels_fit(const auto& labels) {
    for (std::string_view label : labels) {
        if (label.size() > KEY_ROOM) return false;
    }
    return true;
}
// Key writes without a bounds check. Each label character yields at most one byte, so a label no
// longer than KEY_ROOM fits, and a longer one in these tables stops the build.
static_assert(labels_fit(data::ability_names) && labels_fit(data::save_names) && labels_fit(data::thief_skill_names) &&
              labels_fit(data::coin_names));

// Lowers letters, keeps digits, and turns each run of other characters into one underscore, with
// none at either end: "A  (B) 2" becomes "a_b_2". The view it converts to points into the object
// itself, so a temporary Key is good just for the expression it stands in; Fields copies the bytes
// when it adds a field.
class Key {
public:
    explicit Key(std::string_view label) {
        for (char ch : label) {
            const bool upper = ch >= 'A' && ch <= 'Z';
            if (upper || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) {
                bytes_[size_++] = upper ? static_cast<char>(ch - 'A' + 'a') : ch;
            } else if (size_ != 0 && bytes_[size_ - 1] != '_') {
                bytes_[size_++] = '_';
            }
        }
        while (size_ != 0 && bytes_[size_ - 1] == '_') --size_;
    }
    operator std::string_view() const { return {bytes_.data(), size_}; }

private:
    std::array<char, KEY_ROOM> bytes_{};
    std::size_t size_ = 0;
};

void set_text_or_null(Json& value, std::string_view cp437) {
    if (cp437.empty()) {
        value = nullptr;
    } else {
        set_text(value, cp437);
    }
}

// Absent optional properties leave their key out instead of writing null. If the item before had a
// quantity and this one goes straight to charges, the mismatch drops the old quantity and
// everything after it.
void fill_item(Json& value, const treasure::MagicItem& item, bool with_category) {
    Fields j(value);
    if (with_category) set_string(j["category"], treasure::magic_category_keys[static_cast<std::size_t>(item.category)]);
    set_text(j["name"], item.name);
    j["cursed"] = item.cursed;
    if (item.quantity) j["quantity"] = *item.quantity;
    if (item.charges) j["charges"] = *item.charges;
    if (item.variant) set_text(j["variant"], *item.variant);
    if (item.bonus) set_text(j["bonus"], *item.bonus);
    if (item.mind) {
        const treasure::WeaponMind& m = *item.mind;
        Fields mind(j["intelligence"]);
        mind["intelligence"] = m.intelligence;
        mind["ego"] = m.ego;
        set_text(mind["alignment"], m.alignment);
        set_text(mind["communication"], m.communication);
        mind["languages"] = m.languages;
        {
            // The block ends the list, and so drops leftover powers of an earlier item, before the
            // next key is taken.
            Elements powers(mind["powers"]);
            for (std::size_t i = 0; i < m.powers.size(); ++i) {
                set_text(powers.next(), treasure::shown_with_radius(m, i)
                                            ? std::string(m.powers[i]).append(treasure::RADIUS_WORDS)
                                            : std::string(m.powers[i]));
            }
        }
        set_text_or_null(mind["purpose"], m.purpose);
        set_text_or_null(mind["purpose_power"], m.purpose_power);
    }
}

void fill_items(Json& value, const treasure::TreasureRecords& r, bool with_category) {
    Elements items(value);
    for (const treasure::MagicItem& item : r.magic) fill_item(items.next(), item, with_category);
}

// The first NONE ends the list, so an index placed after it is not written.
void fill_names(Json& value, const auto& names, const auto& indices) {
    Elements list(value);
    for (auto i : indices) {
        if (i == character::NONE) break;
        set_text(list.next(), name_at(names, i));
    }
}

void fill_texts(Json& value, const std::vector<std::string>& lines) {
    Elements list(value);
    for (const std::string& line : lines) set_text(list.next(), line);
}

template <typename Numbers>
void fill_numbers(Json& value, const Numbers& numbers) {
    Elements list(value);
    for (auto n : numbers) list.next() = n;
}

}  // namespace

void fill_roll(Fields& f, const std::string& expression, const dice::DiceExpression& e, const dice::Rolls& r) {
    set_string(f["expression"], expression);
    fill_numbers(f["rolls"], r.rolls);
    // A single roll has no total key at all; its rolls list is written either way.
    if (e.repeat != 0) f["total"] = r.total;
}

// `gems` picks the count and the total, but the itemised lines come from one list for both kinds,
// so the flag must match what the records were filled with.
void fill_valuables(Fields& f, const treasure::TreasureRecords& r, bool gems) {
    f["count"] = gems ? r.gems : r.jewellery;
    {
        Elements items(f["items"]);
        for (const treasure::ValuableLine& line : r.valuables) {
            Fields item(items.next());
            set_text(item["description"], line.description);
            item["value_gp"] = line.value;
        }
    }
    f["total_gp"] = gems ? r.gems_gp : r.jewellery_gp;
}

// `category` is used as an index unchecked, so it must be a valid position in magic_category_keys.
void fill_magic(Fields& f, int category, const treasure::TreasureRecords& r) {
    set_string(f["category"], treasure::magic_category_keys[static_cast<std::size_t>(category)]);
    fill_items(f["items"], r, false);
}

void fill_hoard(Fields& f, const std::string& letters, const treasure::TreasureRecords& r) {
    {
        Elements list(f["letters"]);
        for (char ch : letters) {
            // "a,c" gives ["A", "C"]. The cast to unsigned char is needed because toupper is
            // undefined for negative char values.
            if (ch != ',') set_string(list.next(), std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(ch)))));
        }
    }
    {
        Fields coins(f["coins"]);
        for (std::size_t i = 0; i < treasure::COIN_LETTERS.size(); ++i) {
            // The array has no terminating null, hence the explicit length of 2 below. A letter
            // 'G' gives the key "gp".
            const char key[] = {static_cast<char>(std::tolower(treasure::COIN_LETTERS[i])), 'p'};
            coins[std::string_view(key, 2)] = r.coins[i];
        }
    }
    {
        Fields gems(f["gems"]);
        gems["count"] = r.gems;
        gems["total_gp"] = r.gems_gp;
    }
    {
        Fields jewellery(f["jewellery"]);
        jewellery["count"] = r.jewellery;
        jewellery["total_gp"] = r.jewellery_gp;
    }
    // Unlike fill_magic, which names one category for the whole list, a hoard names the category
    // on each item.
    fill_items(f["magic"], r, true);
    f["maps"] = r.maps;
}

// Keys that do not apply are mostly written as null, so the outer fields keep their places from
// one character to the next and their room is reused. The exceptions are the poison save and the
// weapon damage, which are left out.
void fill_character(Fields& f, const character::Character& c, const std::string& name, bool use_vornhalt) {
    using namespace character;
    set_text(f["name"], name);
    {
        Elements classes(f["classes"]);
        for (int i = 0; i < class_count(c); ++i) {
            const auto cls = static_cast<std::size_t>(c.classes[static_cast<std::size_t>(i)]);
            Fields entry(classes.next());
            set_text(entry["class"], name_at(data::class_names, static_cast<int>(cls)));
            entry["level"] = c.levels[static_cast<std::size_t>(i)];
            // A class beyond the end of the hit die table gets 0 instead of a read past it.
            entry["hit_die"] = cls < data::hit_die_sides.size() ? data::hit_die_sides[cls] : 0;
        }
    }
    f["npc_only"] = c.npc_only != 0;
    set_text(f["race"], name_at(data::race_names, c.race));
    set_text_or_null(f["subrace"], subrace_shown(c));
    set_string(f["sex"], c.sex == MALE ? "MALE" : "FEMALE");
    set_text(f["alignment"], name_at(data::alignment_names, c.alignment));
    {
        Fields scores(f["scores"]);
        // Names and scores are paired by position, so both tables must keep the same order; saves,
        // thief skills and coins work the same way.
        for (std::size_t i = 0; i < data::ability_names.size(); ++i) scores[Key(data::ability_names[i])] = c.abilities[i];
    }
    {
        Fields m(f["modifiers"]);
        m["strength_to_hit"] = c.strength_to_hit;
        m["strength_damage"] = c.strength_damage;
        m["spell_chance_percent"] = c.int_spell_chance;
        m["spells_per_level_min"] = c.int_spells_min;
        m["spells_per_level_max"] = c.int_spells_max;
        m["magical_attack"] = c.wis_magic_adjust;
        m["reaction_attack"] = c.dex_reaction;
        m["defense"] = c.dex_defense;
        m["hit_points_per_die"] = c.con_hp_adjust;
        m["system_shock_percent"] = c.con_system_shock;
        m["resurrection_percent"] = c.con_resurrection;
        m["reaction_percent"] = c.cha_reaction;
    }
    f["exceptional_strength"] = strength_percentile_shown(c, use_vornhalt) ? Json(c.exceptional_strength) : Json(nullptr);
    f["hit_points"] = c.hit_points;
    f["armour_class"] = c.armour_class;
    f["armour_class_worn"] = c.worn_armour_class;
    f["thac0"] = c.thac0;
    {
        Fields saves(f["saving_throws"]);
        for (std::size_t i = 0; i < data::save_names.size(); ++i) saves[Key(data::save_names[i])] = c.saving_throws[i];
        if (saves_poison_apart(c)) saves["poison"] = c.poison_save;
    }
    if (has_thief_skills(c)) {
        Fields thief(f["thief_skills"]);
        for (std::size_t i = 0; i < data::thief_skill_names.size(); ++i) {
            // Climbing can carry tenths: 85 with 7 tenths becomes 85.7. With no tenths it stays an
            // integer like the other skills.
            const bool tenths = static_cast<int>(i) == data::CLIMB_WALLS_SKILL && c.climb_tenths != 0;
            // Both branches are wrapped in Json because a bare int and double would meet as double
            // and turn the whole numbers into floating point.
            thief[Key(data::thief_skill_names[i])] =
                tenths ? Json(c.thief_skills[i] + c.climb_tenths / 10.0) : Json(c.thief_skills[i]);
        }
    } else {
        f["thief_skills"] = nullptr;
    }
    if (const int row = turn_undead_row(c); row >= 0) {
        Fields turning(f["turn_undead"]);
        const data::TurnRow& entries = data::turn_undead_table[static_cast<std::size_t>(row)];
        std::string key;
        // The first 0 entry ends the row, so later undead are not listed even if the row goes on.
        for (std::size_t j = 0; j < entries.size() && entries[j] != 0; ++j) {
            key.clear();
            append_utf8(key, data::undead_names[j]);
            Json& entry = turning[key];
            // Positive entries go out as numbers; negative ones stand for a special result and go
            // out as the text turn_entry_text gives.
            if (entries[j] > 0) {
                entry = entries[j];
            } else {
                set_string(entry, turn_entry_text(entries[j]));
            }
        }
    } else {
        f["turn_undead"] = nullptr;
    }
    {
        Elements languages(f["languages"]);
        for (std::size_t i = 0; i < c.languages.size() && c.languages[i] != NONE; ++i) {
            set_text(languages.next(), tongue_name(c.languages[i]));
        }
    }
    fill_names(f["secondary_skills"], data::secondary_skill_names, c.secondary_skills);
    {
        Fields weapons(f["weapons"]);
        fill_names(weapons["proficient"], data::weapon_names, c.proficiencies);
        set_text(weapons["in_hand"], name_at(data::weapon_names, c.weapon_in_hand));
        if (c.second_weapon != NONE) {
            set_text(weapons["second"], name_at(data::weapon_names, c.second_weapon));
        } else {
            weapons["second"] = nullptr;
        }
        if (shows_weapon_damage(c)) set_text(weapons["damage"], name_at(data::weapon_damage, c.weapon_in_hand));
    }
    set_text(f["armour"], name_at(data::armour_names, c.armour));
    if (c.shield != NONE) {
        set_text(f["shield"], name_at(data::equipment_names, c.shield));
    } else {
        f["shield"] = nullptr;
    }
    fill_texts(f["equipment"], equipment_list(c));
    {
        Fields money(f["money"]);
        for (std::size_t i = 0; i < data::coin_names.size(); ++i) money[Key(data::coin_names[i])] = c.money[i];
    }
    {
        Fields movement(f["movement"]);
        movement["base"] = c.base_move;
        movement["armoured"] = c.armoured_move;
    }
    f["height_inches"] = c.height;
    f["weight_pounds"] = c.weight;
    f["carrying_capacity_gp"] = c.weight_allowance;
    {
        Elements spells(f["spells_per_day"]);
        for (const SpellList& l : spells_per_day(c)) {
            Fields entry(spells.next());
            set_text(entry["list"], name_at(data::spell_list_names, l.list));
            fill_numbers(entry["per_level"], l.slots);
        }
    }
    {
        Elements book(f["spellbook"]);
        for (const SpellbookLevel& page : spellbook_levels(c)) {
            Fields entry(book.next());
            entry["level"] = page.level;
            // Declared after `entry`, so it is destroyed first: the spell list is trimmed, then
            // the entry's own leftover fields.
            Elements names(entry["spells"]);
            for (int spell : page.spells) set_text(names.next(), name_at(data::spell_names, spell));
        }
    }
    fill_texts(f["special_abilities"], special_abilities(c, use_vornhalt));
}

}  // namespace render
