/*
 * Equips the character from its classes, levels and race, with outfit_class applying the
 * supplement's paladin rule wherever weapons, armour or horses are decided. The armour picked by
 * choose_armour feeds both the armour class in fit_out and the speed in compute_movement, so it
 * must come before them, and the ability tables must have set dex_defense before fit_out.
 * Proficiencies, equipment and the spare weapon use NONE for an empty place, and the lists are
 * filled from the front.
 */
#include "character/outfit.h"

#include <algorithm>

#include "character/table_rows.h"
#include "data/outfit.h"
#include "data/spells.h"

namespace character {

namespace {

// The class whose outfit rules apply: a PALADIN under the supplement rides
// out as a CAVALIER.
int outfit_class(int cls, bool use_vornhalt) { return cls == PALADIN && use_vornhalt ? CAVALIER : cls; }

int candidate_count(int cls) {
    if (cls == CAVALIER) return static_cast<int>(data::cavalier_weapons.size());
    if (cls == BARBARIAN) return static_cast<int>(data::barbarian_weapons.size());
    return data::WEAPON_CANDIDATES;
}

int candidate(int cls, int i) {
    if (cls == CAVALIER) return data::cavalier_weapons[at(i)];
    if (cls == BARBARIAN) return data::barbarian_weapons[at(i)];
    return data::weapon_candidates[at(cls)][at(i)];
}

// Position of `weapon` or of the first free entry among the first `n`
// proficiencies; n when all n hold other weapons.
int find_slot(const Character& c, int weapon, int n) {
    for (int i = 0; i < n; ++i) {
        const int entry = c.proficiencies[at(i)];
        if (entry == NONE || entry == weapon) return i;
    }
    return n;
}

// True when some candidate of `cls` is not yet among the proficiencies: the
// draws can still end.
bool candidate_left(const Character& c, int cls, int cavalier_weapon_next) {
    // A cavalier's earlier weapons are behind its position in the list and cannot be handed out
    // again, so only the rest is searched.
    const int n = candidate_count(cls);
    for (int i = cls == CAVALIER ? cavalier_weapon_next : 0; i < n; ++i) {
        if (!contains(c.proficiencies, candidate(cls, i))) return true;
    }
    return false;
}

// The extra proficiencies count from level 1, in whole steps. With 3 at first and one more per 3
// levels, level 6 gives 3 + 5/3 = 4 and level 7 gives 3 + 6/3 = 5.
int proficiency_count(int cls, int level) {
    return data::proficiency_initial[at(cls)] + (level - 1) / data::proficiency_levels_per_extra[at(cls)];
}

int listed(const Character& c) {
    int n = 0;
    while (n < MAX_PROFICIENCIES && c.proficiencies[at(n)] != NONE) ++n;
    return n;
}

bool has_thieves_armour(int cls) { return cls == THIEF || cls == ASSASSIN; }

// A class with a spell list, whatever level it casts from.
bool casts_spells(int cls) { return data::spell_levels_by_class[at(cls)] > 0; }

}  // namespace

// Because find_slot meets a known weapon before the first free place, no weapon is entered twice.
// The caller owns cavalier_weapon_next and must pass the same variable through a whole selection,
// or a cavalier would start its list again.
int add_proficiency(Character& c, int cls, int& cavalier_weapon_next, draws::Draws& d) {
    const int n = candidate_count(cls);
    for (;;) {
        int weapon;
        if (cls == CAVALIER) {
            if (cavalier_weapon_next >= n) return -1;
            weapon = candidate(cls, cavalier_weapon_next++);
        } else {
            weapon = candidate(cls, d.random_below(n));
        }
        const int slot = find_slot(c, weapon, n);
        // The search covers only as many places as the class has candidates; once they all hold
        // other weapons, nothing is added even if later places are free.
        if (slot == n) return -1;
        if (c.proficiencies[at(slot)] == NONE) {
            c.proficiencies[at(slot)] = narrow(weapon);
            return 0;
        }
        // Already known: draw again, while the class has a weapon left to give.
        if (!candidate_left(c, cls, cavalier_weapon_next)) return -1;
    }
}

void choose_weapons(Character& c, bool use_vornhalt, draws::Draws& d) {
    const int classes = class_count(c);
    int main_slot = 0;
    int n = -1;
    for (int i = 0; i < classes; ++i) {
        const int count = proficiency_count(outfit_class(class_at(c, i), use_vornhalt), level_at(c, i));
        // The class with the highest count sets the total. On a tie the earlier class stays in
        // front, since only a greater count replaces it.
        if (count > n) {
            n = count;
            main_slot = i;
        }
    }
    const int main_class = outfit_class(class_at(c, main_slot), use_vornhalt);
    if (main_class == MAGIC_USER || main_class == ILLUSIONIST) n = std::min(n, 3);

    c.proficiencies.fill(NONE);
    c.second_weapon = NONE;
    int cavalier_weapon_next = 0;

    if (main_class == BARBARIAN) {
        for (auto w : data::barbarian_first_weapons) append(c.proficiencies, w);
        // The fixed weapons count against the total, so only the remainder is drawn.
        n -= static_cast<int>(data::barbarian_first_weapons.size());
    }
    for (int i = 0; i < classes; ++i) {
        if (i == main_slot) continue;
        add_proficiency(c, outfit_class(class_at(c, i), use_vornhalt), cavalier_weapon_next, d);
        // Each other class supplies one weapon out of the shared total, not on top of it, and is
        // charged even if it could add none. A total of 4 with three classes leaves 2 for the main
        // class.
        --n;
    }
    for (; n > 0; --n) {
        if (add_proficiency(c, main_class, cavalier_weapon_next, d) < 0) break;
    }

    const int known = listed(c);
    if (known == 0) {
        c.weapon_in_hand = NONE;
        return;
    }
    // A cavalier in first place wields the head of its list, while the others wield a random known
    // weapon.
    if (outfit_class(class_at(c, 0), use_vornhalt) == CAVALIER) {
        c.weapon_in_hand = c.proficiencies[0];
    } else {
        c.weapon_in_hand = c.proficiencies[at(d.random_below(known))];
    }
    // With fewer than two known weapons the redraw below could never find a different one.
    if (known >= 2) {
        int second = c.proficiencies[at(d.random_below(known))];
        while (second == c.weapon_in_hand) second = c.proficiencies[at(d.random_below(known))];
        c.second_weapon = narrow(second);
    }
}

void choose_armour(Character& c, bool use_vornhalt, draws::Draws& d) {
    int cls = outfit_class(class_at(c, 0), use_vornhalt);
    for (int i = 0; i < class_count(c); ++i) {
        // A thief or assassin in any position overrides the first class's armour row, so a fighter
        // and thief dresses from the thief's choices. With both present, the later one counts.
        if (has_thieves_armour(class_at(c, i))) cls = class_at(c, i);
    }
    c.armour = data::armour_choices[at(cls)][at(d.random_below(data::ARMOUR_CHOICES))];
    c.armoured_move = data::armour_move[at(c.armour)];
}

void fit_out(Character& c, bool use_vornhalt, draws::Draws& d) {
    c.spell_components = 0;
    c.thieves_tools = 0;
    c.holy_symbol = 0;
    c.carries_spellbook = 0;
    c.horse_and_saddle = 0;

    c.equipment.fill(NONE);
    std::copy(data::fixed_equipment.begin(), data::fixed_equipment.end(), c.equipment.begin());

    c.shield = NONE;
    for (int i = 0; i < class_count(c); ++i) {
        const int shield = data::class_shield[at(class_at(c, i))];
        if (shield != NONE) {
            c.shield = narrow(shield);
            break;
        }
    }
    // This place is reserved right after the fixed items. Without a shield it stays NONE and so
    // remains free.
    c.equipment[data::fixed_equipment.size()] = c.shield;

    c.worn_armour_class = data::armour_ac[at(c.armour)];
    if (class_at(c, 0) == MONK) {
        // A monk's value comes from its level alone; armour, shield and dexterity do not enter.
        c.armour_class = data::monk_armour_class[table_row(level_at(c, 0), 1, data::monk_armour_class.size())];
    } else {
        // Lower is better: worn armour of 5 with a shield and a dex_defense of -2 gives 5 - 1 - 2
        // = 2.
        c.armour_class = narrow(c.worn_armour_class - (c.shield != NONE ? 1 : 0) + c.dex_defense);
    }

    for (int i = 0; i < class_count(c); ++i) {
        const int cls = class_at(c, i);
        if (casts_spells(cls)) ++c.spell_components;
        if (cls == THIEF || (cls == ASSASSIN && level_at(c, i) >= 3)) {
            ++c.thieves_tools;
        } else if (cls == CLERIC) {
            // Holds the cleric's level, unlike the neighbouring fields, which count classes.
            c.holy_symbol = narrow(level_at(c, i));
        } else if (cls == MAGIC_USER || cls == ILLUSIONIST) {
            ++c.carries_spellbook;
        } else if (outfit_class(cls, use_vornhalt) == CAVALIER) {
            ++c.horse_and_saddle;
        }
    }

    // A highest level of 7 gives 7/3 + 4 = 6 extra items. Shields are left out of the draw because
    // the classes have already settled that question above.
    for (int extra = highest_level(c) / 3 + 4; extra > 0; --extra) {
        if (c.equipment.back() != NONE) break;  // the list is full
        int item = d.random_below(data::EQUIPMENT_COUNT);
        while (item == data::E_WOODEN_SHIELD || item == data::E_SHIELD || contains(c.equipment, item)) {
            item = d.random_below(data::EQUIPMENT_COUNT);
        }
        append(c.equipment, item);
    }
}

void compute_movement(Character& c) {
    const int cls = class_at(c, 0);
    if (cls == BARBARIAN ||
        (cls == CAVALIER && c.race == ELF && c.subrace == DARK_ELF && c.sex == FEMALE)) {
        c.base_move = 15;
    } else if (cls == MONK) {
        const int level = level_at(c, 0);
        // Level 1 moves 15 and level 16 moves 30; from level 17 on there is one more, so 17 moves
        // 32.
        c.base_move = narrow(level + 14 + (level >= 17 ? 1 : 0));
    } else {
        c.base_move = 12;
    }
    // Replaces the speed choose_armour took from the table, so robe and leather do not slow a fast
    // character. Running it before choose_armour would lose this.
    if (c.armour == data::A_ROBE || c.armour == data::A_LEATHER) c.armoured_move = c.base_move;
}

void roll_money(Character& c, draws::Draws& d) {
    // Only the class with the highest level earns money, and the earlier one wins a tie.
    int slot = 0;
    for (int i = 1; i < class_count(c); ++i) {
        if (level_at(c, i) > level_at(c, slot)) slot = i;
    }
    const std::size_t cls = at(class_at(c, slot));
    // A total reaches 4000 at level 20 and its shares are formed in 32 bits.
    std::int32_t total = 0;
    for (int level = 0; level < level_at(c, slot); ++level) {
        total += d.roll_dice(data::money_dice[cls], data::money_sides[cls], 0) * data::money_multiplier[cls];
    }
    // Splits the total 15, 67 and 18 per cent, then converts the first and last shares. A total of
    // 1000 gives 150/5 = 30, 670 and 180*2 = 360. Multiplying before dividing keeps the precision,
    // but 4000*67 is too large for 16 bits.
    c.money[0] = narrow(static_cast<int>(total * 15 / 100 / 5));
    c.money[1] = narrow(static_cast<int>(total * 67 / 100));
    c.money[2] = narrow(static_cast<int>(total * 18 / 100 * 2));
    // The last two amounts are 10 to 29 each, whatever the level.
    c.money[3] = narrow(d.roll_die(20) + 9);
    c.money[4] = narrow(d.roll_die(20) + 9);
}

}  // namespace character
