/*
 * Turns the generators' finished records (dice rolls, treasure, characters) into JSON values, one
 * function for each kind of result. The functions only read the records they are given and return
 * a new value, so they keep no state and can be called in any order. Game strings pass through one
 * conversion to UTF-8, labels become keys through one rule, and lists that end at a marker are cut
 * there. Treasure items share one builder, so a hoard and a single category of magic describe an
 * item alike.
 */
#include "batch/json_values.h"

#include <cctype>

#include "batch/formats.h"
#include "batch/words.h"
#include "character/sheet.h"
#include "character/special_abilities.h"
#include "data/character_names.h"
#include "data/hit_dice.h"
#include "data/languages.h"
#include "data/outfit.h"
#include "data/secondary_skills.h"
#include "data/sheet_texts.h"
#include "data/spells.h"

namespace batch {

namespace {

using character::name_at;

// Strings from the records and the data tables go through here before they enter a value, since
// the JSON output is UTF-8.
Json text(std::string_view cp437) { return utf8_text(cp437); }

// A label of the sheet as a JSON key: "PICK POCKETS" is "pick_pockets".
std::string key_of(std::string_view label) {
    // Letters and digits are kept, and a run of anything else becomes one underscore: in "ROD,
    // STAFF" the comma adds it, the space finds it there already, and the key is "rod_staff".
    // Labels that differ only in case or punctuation give the same key, and the later one would
    // then overwrite the earlier.
    std::string key;
    for (char ch : label) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            // The casts to unsigned char matter: the character functions are undefined for a
            // negative char, which a byte from 0x80 up can be.
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        } else if (!key.empty() && key.back() != '_') {
            key += '_';
        }
    }
    while (!key.empty() && key.back() == '_') key.pop_back();
    // A label without a letter or digit ends up as an empty key.
    return key;
}

// What an item doesn't have is left out, not written as null, so a reader must test for the key.
// Only inside a weapon's mind are an empty purpose and purpose power null.
Json item_values(const treasure::MagicItem& item, bool with_category) {
    Json j = Json::object();
    // Asked for where items of several categories share a list; the category must be a valid index
    // into the names.
    if (with_category) j["category"] = magic_category_names()[static_cast<std::size_t>(item.category)];
    j["name"] = text(item.name);
    j["cursed"] = item.cursed;
    if (item.quantity) j["quantity"] = *item.quantity;
    if (item.charges) j["charges"] = *item.charges;
    if (item.variant) j["variant"] = text(*item.variant);
    if (item.bonus) j["bonus"] = text(*item.bonus);
    if (item.mind) {
        const treasure::WeaponMind& m = *item.mind;
        // Stands under the item's "intelligence" key as an object, which holds a number under the
        // same name.
        Json mind = {
            {"intelligence", m.intelligence},
            {"ego", m.ego},
            {"alignment", text(m.alignment)},
            {"communication", text(m.communication)},
            {"languages", m.languages},
            {"powers", Json::array()},
            {"purpose", m.purpose.empty() ? Json(nullptr) : text(m.purpose)},
            {"purpose_power", m.purpose_power.empty() ? Json(nullptr) : text(m.purpose_power)},
        };
        // The list starts empty above and is filled here, because each power needs converting.
        for (const std::string& p : m.powers) mind["powers"].push_back(text(p));
        j["intelligence"] = std::move(mind);
    }
    return j;
}

Json items_of(const treasure::TreasureRecords& r, bool with_category) {
    Json items = Json::array();
    items.get_ref<Json::array_t&>().reserve(r.magic.size());
    for (const treasure::MagicItem& item : r.magic) items.push_back(item_values(item, with_category));
    return items;
}

// Names for a fixed-size list of indices that NONE ends early: 4, 7, NONE, 9 gives two names, and
// the 9 is never looked at.
Json name_list(const auto& names, const auto& indices) {
    Json list = Json::array();
    for (auto i : indices) {
        if (i == character::NONE) break;
        list.push_back(text(name_at(names, i)));
    }
    return list;
}

}  // namespace

// The expression goes in as it was given, without conversion. The total is left out when the
// repeat count is 0, leaving the rolls alone.
Json roll_values(const std::string& expression, const dice::DiceExpression& e, const dice::Rolls& r) {
    Json j = {{"expression", expression}, {"rolls", r.rolls}};
    if (e.repeat != 0) j["total"] = r.total;
    return j;
}

// `gems` chooses only which count and total are written. The items are all the valuables in the
// records, so the three agree only when the records hold the one kind.
Json valuables_values(const treasure::TreasureRecords& r, bool gems) {
    // Built key by key: an initializer list would copy every value.
    Json items = Json::array();
    items.get_ref<Json::array_t&>().reserve(r.valuables.size());
    for (const treasure::ValuableLine& line : r.valuables) {
        // The reference is into the array and is used up before the next element is added.
        Json& item = items.emplace_back(Json::object());
        item["description"] = text(line.description);
        item["value_gp"] = line.value;
    }
    Json j = Json::object();
    j["count"] = gems ? r.gems : r.jewellery;
    j["items"] = std::move(items);
    j["total_gp"] = gems ? r.gems_gp : r.jewellery_gp;
    return j;
}

// The category is named once beside the list, so the items don't repeat it. It must be a valid
// index.
Json magic_values(int category, const treasure::TreasureRecords& r) {
    return {{"category", magic_category_names()[static_cast<std::size_t>(category)]}, {"items", items_of(r, false)}};
}

Json hoard_values(const std::string& letters, const treasure::TreasureRecords& r) {
    Json letter_list = Json::array();
    for (char ch : letters) {
        // "a,h,v" gives "A", "H" and "V"; only commas are dropped, and repeated letters stay.
        if (ch != ',') letter_list.push_back(std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(ch)))));
    }
    Json coins = Json::object();
    for (std::size_t i = 0; i < treasure::COIN_LETTERS.size(); ++i) {
        // The key is the lower-case letter and a "p", so G gives "gp". The amounts must stand in
        // the same order as the letters.
        coins[std::string(1, static_cast<char>(std::tolower(treasure::COIN_LETTERS[i]))) + "p"] = r.coins[i];
    }
    return {
        {"letters", std::move(letter_list)},
        {"coins", std::move(coins)},
        {"gems", {{"count", r.gems}, {"total_gp", r.gems_gp}}},
        {"jewellery", {{"count", r.jewellery}, {"total_gp", r.jewellery_gp}}},
        {"magic", items_of(r, true)},
        {"maps", r.maps},
    };
}

// Most of what a character may lack is null here, so those keys are present for everyone; the
// exceptions are the "poison" save and the weapon damage. `use_vornhalt` affects only whether
// exceptional strength is shown and which special abilities are listed.
Json character_values(const character::Character& c, const std::string& name, bool use_vornhalt) {
    using namespace character;
    Json classes = Json::array();
    for (int i = 0; i < class_count(c); ++i) {
        const auto cls = static_cast<std::size_t>(c.classes[static_cast<std::size_t>(i)]);
        // A class beyond the end of the hit die table gets 0.
        classes.push_back({{"class", text(name_at(data::class_names, static_cast<int>(cls)))},
                           {"level", c.levels[static_cast<std::size_t>(i)]},
                           {"hit_die", cls < data::hit_die_sides.size() ? data::hit_die_sides[cls] : 0}});
    }
    const std::string_view subrace = subrace_shown(c);

    Json scores = Json::object();
    for (std::size_t i = 0; i < data::ability_names.size(); ++i) scores[key_of(data::ability_names[i])] = c.abilities[i];

    Json saves = Json::object();
    for (std::size_t i = 0; i < data::save_names.size(); ++i) saves[key_of(data::save_names[i])] = c.saving_throws[i];
    // An extra key beside the table's saves, decided by the first class alone.
    if (c.classes[0] == BARBARIAN) saves["poison"] = c.poison_save;

    Json thief = nullptr;
    if (has_thief_skills(c)) {
        thief = Json::object();
        for (std::size_t i = 0; i < data::thief_skill_names.size(); ++i) {
            // Only climbing can carry tenths: 85 with 7 tenths is written as 85.7, while 0 tenths
            // leaves the whole number 85.
            const bool tenths = static_cast<int>(i) == data::CLIMB_WALLS_SKILL && c.climb_tenths != 0;
            thief[key_of(data::thief_skill_names[i])] =
                tenths ? Json(c.thief_skills[i] + c.climb_tenths / 10.0) : Json(c.thief_skills[i]);
        }
    }

    Json turning = nullptr;
    if (const int row = turn_undead_row(c); row >= 0) {
        turning = Json::object();
        const data::TurnRow& entries = data::turn_undead_table[static_cast<std::size_t>(row)];
        // The row ends at its first 0, and the undead after it are left out. A positive entry
        // stays a number; a negative one is written as its text.
        for (std::size_t j = 0; j < entries.size() && entries[j] != 0; ++j) {
            turning[text(data::undead_names[j])] = entries[j] > 0 ? Json(entries[j]) : Json(turn_entry_text(entries[j]));
        }
    }

    Json languages = Json::array();
    for (std::size_t i = 0; i < c.languages.size() && c.languages[i] != NONE; ++i) {
        // One number range serves two tables: ALIGNMENT_TONGUE + 2 is entry 2 of the alignment
        // names, and anything lower is an ordinary language.
        const int tongue = c.languages[i];
        languages.push_back(text(tongue >= ALIGNMENT_TONGUE ? name_at(data::alignment_names, tongue - ALIGNMENT_TONGUE)
                                                            : name_at(data::language_names, tongue)));
    }

    Json weapons = {{"proficient", name_list(data::weapon_names, c.proficiencies)},
                    {"in_hand", text(name_at(data::weapon_names, c.weapon_in_hand))},
                    {"second", c.second_weapon != NONE ? text(name_at(data::weapon_names, c.second_weapon)) : Json(nullptr)}};
    // No damage key at all when the first class is MONK.
    if (c.classes[0] != MONK) weapons["damage"] = text(name_at(data::weapon_damage, c.weapon_in_hand));

    Json equipment = Json::array();
    for (const std::string& item : equipment_list(c)) equipment.push_back(text(item));

    Json money = Json::object();
    for (std::size_t i = 0; i < data::coin_names.size(); ++i) money[key_of(data::coin_names[i])] = c.money[i];

    Json spells = Json::array();
    for (const SpellList& l : spells_per_day(c)) {
        spells.push_back({{"list", text(name_at(data::spell_list_names, l.list))}, {"per_level", l.slots}});
    }
    Json book = Json::array();
    for (const SpellbookLevel& page : spellbook_levels(c)) {
        Json names = Json::array();
        for (int spell : page.spells) names.push_back(text(name_at(data::spell_names, spell)));
        book.push_back({{"level", page.level}, {"spells", std::move(names)}});
    }
    Json special = Json::array();
    for (const std::string& line : special_abilities(c, use_vornhalt)) special.push_back(text(line));

    Json secondary = name_list(data::secondary_skill_names, c.secondary_skills);

    // The lists and objects built above are moved from here, so none of them may be used
    // afterwards.
    return {
        {"name", text(name)},
        {"classes", std::move(classes)},
        {"npc_only", c.npc_only != 0},
        {"race", text(name_at(data::race_names, c.race))},
        {"subrace", subrace.empty() ? Json(nullptr) : text(subrace)},
        {"sex", c.sex == MALE ? "MALE" : "FEMALE"},
        {"alignment", text(name_at(data::alignment_names, c.alignment))},
        {"scores", std::move(scores)},
        {"modifiers",
         {{"strength_to_hit", c.strength_to_hit},
          {"strength_damage", c.strength_damage},
          {"spell_chance_percent", c.int_spell_chance},
          {"spells_per_level_min", c.int_spells_min},
          {"spells_per_level_max", c.int_spells_max},
          {"magical_attack", c.wis_magic_adjust},
          {"reaction_attack", c.dex_reaction},
          {"defense", c.dex_defense},
          {"hit_points_per_die", c.con_hp_adjust},
          {"system_shock_percent", c.con_system_shock},
          {"resurrection_percent", c.con_resurrection},
          {"reaction_percent", c.cha_reaction}}},
        {"exceptional_strength", strength_percentile_shown(c, use_vornhalt) ? Json(c.exceptional_strength) : Json(nullptr)},
        {"hit_points", c.hit_points},
        {"armour_class", c.armour_class},
        {"armour_class_worn", c.worn_armour_class},
        {"thac0", c.thac0},
        {"saving_throws", std::move(saves)},
        {"thief_skills", std::move(thief)},
        {"turn_undead", std::move(turning)},
        {"languages", std::move(languages)},
        {"secondary_skills", std::move(secondary)},
        {"weapons", std::move(weapons)},
        {"armour", text(name_at(data::armour_names, c.armour))},
        {"shield", c.shield != NONE ? text(name_at(data::equipment_names, c.shield)) : Json(nullptr)},
        {"equipment", std::move(equipment)},
        {"money", std::move(money)},
        {"movement", {{"base", c.base_move}, {"armoured", c.armoured_move}}},
        {"height_inches", c.height},
        {"weight_pounds", c.weight},
        {"carrying_capacity_gp", c.weight_allowance},
        {"spells_per_day", std::move(spells)},
        {"spellbook", std::move(book)},
        {"special_abilities", std::move(special)},
    };
}

}  // namespace batch
