/*
 * Derives THAC0, saving throws and thief skills from the classes, levels, abilities and race
 * already in the record. Lower is better for THAC0 and saves, so each class is looked up in turn
 * and the minimum kept, starting from a value worse than the tables hold. Thief skills come from a
 * single class instead. The three functions do not read each other's results.
 */
#include "character/combat.h"

#include <algorithm>

#include "character/table_rows.h"
#include "data/combat.h"

namespace character {

namespace {

constexpr int WORST = 256;  // above every table value

}  // namespace

void compute_thac0(Character& c) {
    int best = WORST;
    for (int i = 0; i < class_count(c); ++i) {
        const auto& row = data::to_hit_table[at(data::combat_group[at(class_at(c, i))])];
        // A monk's strength gives no bonus to hit.
        const int bonus = class_at(c, i) == MONK ? 0 : c.strength_to_hit;
        // A bonus lowers the number needed: a table value of 16 with a bonus of 1 gives 15, and
        // with a penalty of -1 gives 17. It is applied per class, before the comparison, so that a
        // monk's exemption affects only the monk's own number.
        const int needed = row[table_row(level_at(c, i), 1, row.size())] - bonus;
        best = std::min(best, needed);
    }
    c.thac0 = narrow(best);
}

void compute_saving_throws(Character& c) {
    c.saving_throws.fill(WORST);
    for (int i = 0; i < class_count(c); ++i) {
        const int level = level_at(c, i);
        std::size_t r = at(data::first_save_row[at(class_at(c, i))]);
        // Walks from the class's first row to the one covering the level. With a below_level of 4,
        // level 3 stays on the row and level 4 moves on. The SAVE_LAST_ROW mark takes all higher
        // levels and keeps the walk from running past the class's rows.
        while (data::saving_throw_table[r].below_level != data::SAVE_LAST_ROW &&
               level >= data::saving_throw_table[r].below_level) {
            ++r;
        }
        for (std::size_t k = 0; k < c.saving_throws.size(); ++k) {
            // Each kind of save is minimised separately, so a multi-classed character's results
            // may mix numbers from different classes.
            c.saving_throws[k] = std::min<std::int16_t>(c.saving_throws[k], data::saving_throw_table[r].saves[k]);
        }
    }
    if (class_at(c, 0) == BARBARIAN) {
        // Taken before the general bonuses below are subtracted from saving_throws[0], so the
        // poison save carries only its own bonus.
        c.poison_save = narrow(c.saving_throws[0] - data::BARBARIAN_POISON_BONUS);
        // One point on saves against spells for every four levels: from the 4th on.
        c.saving_throws[4] = narrow(c.saving_throws[4] - level_at(c, 0) / 4);
        for (std::size_t k = 0; k < data::barbarian_save_bonus.size(); ++k) {
            c.saving_throws[k] = narrow(c.saving_throws[k] - data::barbarian_save_bonus[k]);
        }
    }
}

void compute_thief_skills(Character& c) {
    // The first matching class in slot order decides the skills; a later one is ignored.
    int slot = 0;
    while (slot < class_count(c) && class_at(c, slot) != THIEF && class_at(c, slot) != MONK &&
           class_at(c, slot) != ASSASSIN) {
        ++slot;
    }
    if (slot == class_count(c)) return;
    const int cls = class_at(c, slot);

    // An assassin's skills are those of a thief two levels below it.
    const int skill_level = cls == ASSASSIN ? level_at(c, slot) - 2 : level_at(c, slot);
    // An assassin of level 1 or 2 ends here. The skills are zeroed rather than left alone, as the
    // record may hold an earlier character's.
    if (skill_level <= 0) {
        c.thief_skills.fill(0);
        c.climb_tenths = 0;
        return;
    }

    // Skill levels beyond the table use its last row.
    const int row = std::min(skill_level - 1, static_cast<int>(data::thief_skill_base.size()) - 1);
    const auto& base = data::thief_skill_base[at(row)];
    const auto& race = data::thief_race_adjust[at(std::clamp<int>(c.race, 0, RACE_COUNT - 1))];
    const auto& dex = data::thief_dex_adjust[table_row(score(c, DEXTERITY), data::THIEF_DEX_FIRST,
                                                       data::thief_dex_adjust.size())];
    for (std::size_t k = 0; k < c.thief_skills.size(); ++k) {
        // Race and dexterity penalties can outweigh a small base, so the sum is held at 0 or
        // above.
        c.thief_skills[k] = narrow(std::max(0, base[k] + race[k] + dex[k]));
    }

    // From skill level 11 a climber earns tenths of a percent above 99.
    auto& climb = c.thief_skills[data::CLIMB_WALLS];
    // Row 10 is skill level 11 and gives 1 tenth; level 13 gives 3. These tenths stand only when
    // the percentage is exactly 99: below that they are dropped, and above it the skill is held at
    // 99 and 9 tenths.
    c.climb_tenths = narrow(row >= 10 ? row - 9 : 0);
    if (climb < 99) {
        c.climb_tenths = 0;
    } else if (climb > 99) {
        climb = 99;
        c.climb_tenths = 9;
    }

    if (cls == MONK) {
        c.thief_skills[0] = 0;  // PICK POCKETS
        c.thief_skills[7] = 0;  // READ LANGUAGES
    }
}

}  // namespace character
