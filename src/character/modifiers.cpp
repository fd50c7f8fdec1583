/*
 * Derives modifiers, body size, tongues and trades from scores, race, sex and class, mostly by
 * turning a score or a percentile draw into a table row. Each step writes its results into the
 * character and relies on the choices already stored there; choose_languages also needs the
 * alignment. The steps that take a Draws consume random numbers, so changing their order or number
 * of draws changes what later steps receive.
 */
#include "character/modifiers.h"

#include <algorithm>

#include "character/table_rows.h"
#include "data/ability_tables.h"
#include "data/languages.h"
#include "data/physique.h"
#include "data/secondary_skills.h"

namespace character {

namespace {

constexpr int PHYSIQUE_ROW_PER_SEX = data::PHYSIQUE_RACES;

// The physique tables hold one block of rows per race for any sex other than FEMALE, then a second
// block in the same race order for FEMALE. The thresholds have no such second block, hence the
// separate race_row.
std::size_t physique_row(const Character& c) {
    return at(std::clamp<int>(c.race, 0, RACE_COUNT - 1) + PHYSIQUE_ROW_PER_SEX * (c.sex == FEMALE ? 1 : 0));
}

std::size_t race_row(const Character& c) { return at(std::clamp<int>(c.race, 0, RACE_COUNT - 1)); }

// Counts only the random tongues added on top of the fixed ones. A dwarf gets the table's number
// but at most 2, an elf of intelligence 17 gets 17 - 15 = 2, and a halfling of 17 gets 1.
int language_quota(const Character& c) {
    const int intelligence = score(c, INTELLIGENCE);
    const int extra = data::intelligence_table[table_row(intelligence, data::FIRST_SCORE,
                                                         data::intelligence_table.size())]
                          .extra_languages;
    switch (c.race) {
        case DWARF:
        case GNOME:
        case HALF_ORC: return std::min(extra, 2);
        case ELF: return intelligence > 15 ? intelligence - 15 : 0;
        case HALF_ELF:
        case HALFLING: return intelligence > 16 ? intelligence - 16 : 0;
        default: return extra;
    }
}

int random_tongue(draws::Draws& d) {
    return draws::percent_lookup(data::language_bounds, d.random_below(data::RANDOM_LANGUAGE_DRAW));
}

int skill_of(int r) { return draws::percent_lookup(data::secondary_skill_bounds, r); }

// While two skills are wanted, NONE's draws are drawn again.
int draw_trade(draws::Draws& d) {
    int r = d.random_below(100);
    while (r >= data::NO_SKILL_DRAW) r = d.random_below(100);
    return r;
}

}  // namespace

void apply_ability_tables(Character& c) {
    const bool barbarian = class_at(c, 0) == BARBARIAN;

    const int strength = score(c, STRENGTH);
    std::size_t row = table_row(strength, data::FIRST_SCORE, data::STRENGTH_18_ROW + 1);
    // Only a fighter type's 18 moves past the plain 18 row: bracket 0 stays on it and bracket 3
    // reads three rows further. Other scores never use the bracket.
    if (strength == 18 && c.has_fighter_class) row += at(std::clamp<int>(c.strength_bracket, 0, 5));
    c.strength_to_hit = data::strength_table[row].to_hit;
    c.strength_damage = data::strength_table[row].damage;
    c.weight_allowance = data::strength_table[row].allowance;

    c.wis_magic_adjust =
        data::wisdom_table[table_row(score(c, WISDOM), data::FIRST_SCORE, data::wisdom_table.size())].magic_adjust;

    const auto& dex = data::dexterity_table[table_row(score(c, DEXTERITY), data::FIRST_SCORE,
                                                      data::dexterity_table.size())];
    c.dex_reaction = dex.reaction;
    c.dex_defense = narrow(barbarian ? 2 * dex.defense : dex.defense);

    const auto& con = data::constitution_table[table_row(score(c, CONSTITUTION), data::FIRST_SCORE,
                                                         data::constitution_table.size())];
    // Doubling comes before the cap, so has_fighter_class decides whether a barbarian keeps a
    // doubled bonus above 2. Penalties pass the cap unchanged.
    int hp = barbarian ? 2 * con.hp_adjust : con.hp_adjust;
    if (!c.has_fighter_class) hp = std::min(hp, 2);  // only fighters gain more than 2 a die
    c.con_hp_adjust = narrow(hp);
    c.con_system_shock = con.system_shock;
    c.con_resurrection = con.resurrection;

    c.cha_reaction =
        data::charisma_reaction[table_row(score(c, CHARISMA), data::FIRST_SCORE, data::charisma_reaction.size())];
}

void roll_height(Character& c, draws::Draws& d) {
    const int r = d.random_below(100);
    const auto& row = data::height_table[physique_row(c)];
    const auto& limits = data::height_thresholds[race_row(c)];
    int height = row.base;
    // Draws below low shorten, draws from high upward lengthen, and those between leave the base
    // height without a second roll.
    if (r < limits.low) {
        height -= d.roll_die(row.low_die);
    } else if (r >= limits.high) {
        height += d.roll_die(row.high_die);
    }
    c.height = narrow(height);
}

void roll_weight(Character& c, draws::Draws& d) {
    const int r = d.random_below(100);
    const std::size_t i = physique_row(c);
    const auto& limits = data::weight_thresholds[race_row(c)];
    std::int32_t weight = data::weight_base[i];
    // Works in the same three bands as the height, but the number of dice also comes from the row,
    // so the sum is kept in 32 bits until it is stored.
    if (r < limits.low) {
        weight -= d.roll_dice(data::weight_minus_dice[i], data::weight_minus_die[i], 0);
    } else if (r >= limits.high) {
        weight += d.roll_dice(data::weight_plus_dice[i], data::weight_plus_die[i], 0);
    }
    c.weight = narrow(static_cast<int>(weight));
}

void choose_languages(Character& c, draws::Draws& d) {
    c.languages.fill(NONE);
    append(c.languages, data::LANG_COMMON);
    const bool barbarian = class_at(c, 0) == BARBARIAN;
    if (barbarian) append(c.languages, data::LANG_TRIBAL);
    append(c.languages, ALIGNMENT_TONGUE + c.alignment);

    // A first-level barbarian knows no more than its own tribe's and its alignment's.
    if (!(barbarian && level_at(c, 0) == 1)) {
        // The druids' cant takes precedence: a character who is both druid and thief gets no
        // thieves' cant here.
        if (has_class(c, DRUID)) {
            append(c.languages, data::LANG_DRUIDS_CANT);
        } else if (has_class(c, THIEF)) {
            append(c.languages, data::LANG_THIEVES_CANT);
        }

        if (c.race == HALF_ORC) {
            append(c.languages, data::LANG_ORCISH);
        } else if (c.race != HUMAN) {
            for (auto tongue : data::racial_tongues[race_row(c)]) {
                // Races with fewer tongues than the table is wide end their list with NONE.
                if (tongue == NONE) break;
                append(c.languages, tongue);
            }
        }

        if (c.race == ELF && class_at(c, 0) == CAVALIER && c.subrace == DARK_ELF) {
            append(c.languages, data::LANG_UNDERCOMMON);
            append(c.languages, data::LANG_SILENT_TONGUE);
        }

        // A tongue already known is drawn again without using up the quota, so each pass adds a
        // new one. A failed append ends the loop early.
        for (int quota = language_quota(c); quota > 0; --quota) {
            int tongue = random_tongue(d);
            while (contains(c.languages, tongue)) tongue = random_tongue(d);
            if (!append(c.languages, tongue)) break;
        }
    }

    // A druid learns the tongues of the woods: at least one, and as many as
    // its level less two, in the list's order, passing over those it knows.
    // A druid who already knows the rest of the list learns no more.
    if (has_class(c, DRUID)) {
        // At level 6 this is 4. At levels 1 and 2 it is negative or zero, yet one tongue is still
        // learned because the count is tested after the append.
        const int wanted = level_in(c, DRUID) - 2;
        int added = 0;
        for (auto tongue : data::druidic_tongues) {
            if (contains(c.languages, tongue)) continue;
            if (!append(c.languages, tongue)) break;
            ++added;
            if (added >= wanted) break;
        }
    }

    const auto& row = data::intelligence_table[table_row(score(c, INTELLIGENCE), data::FIRST_SCORE,
                                                         data::intelligence_table.size())];
    c.int_spell_chance = row.spell_chance;
    c.int_spells_min = row.spells_min;
    // fill_spellbook later uses this as its cap on spells per level, so the languages step has to
    // run before the spellbook is filled.
    c.int_spells_max = row.spells_max;
}

void choose_secondary_skills(Character& c, draws::Draws& d) {
    c.secondary_skills[1] = NONE;
    int r = d.random_below(100);
    const bool two = r >= data::TWO_SKILLS_DRAW;
    // The draw that called for two skills lies in the range reserved for that answer, so it names
    // no trade itself and is replaced by a fresh one.
    if (two) r = draw_trade(d);
    const int first = skill_of(r);
    c.secondary_skills[0] = narrow(first);
    if (!two) return;
    int second = skill_of(draw_trade(d));
    while (second == first) second = skill_of(draw_trade(d));
    c.secondary_skills[1] = narrow(second);
}

}  // namespace character
