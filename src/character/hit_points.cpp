#include "character/hit_points.h"

#include <algorithm>

#include "character/table_rows.h"
#include "data/hit_dice.h"

namespace character {

// Each level position sums what every class adds there, and a multi-classed
// character divides that sum by its number of classes, also at the positions
// where only its higher-level classes still add.
void roll_hit_points(Character& c, draws::Draws& d) {
    const int n = class_count(c);
    const int top = highest_level(c);
    c.hit_points = 0;
    if (n == 0) return;

    std::array<int, MAX_CLASSES> rolled{};
    int first_bonus = 0;
    for (int i = 0; i < n; ++i) {
        const int cls = class_at(c, i);
        rolled[at(i)] = std::min(level_at(c, i), static_cast<int>(data::hit_die_levels[at(cls)]));
        // A cavalier's bonus is part of its first level's roll, given once.
        if (cls == RANGER || cls == MONK) first_bonus += d.roll_die(data::hit_die_sides[at(cls)]);
    }

    int total = 0;
    for (int r = 0; r < top; ++r) {
        int sum = r == 0 ? first_bonus : 0;
        for (int i = 0; i < n; ++i) {
            const int cls = class_at(c, i);
            if (cls == CAVALIER && r == 0) {
                // Its constitution adjusts it like every other hit die.
                sum += std::max(1, static_cast<int>(d.roll_dice(1, data::CAVALIER_FIRST_DIE, data::CAVALIER_FIRST_BONUS)) +
                                       c.con_hp_adjust);
            } else if (r < rolled[at(i)]) {
                sum += std::max(1, d.roll_die(data::hit_die_sides[at(cls)]) + c.con_hp_adjust);
            } else if (r < level_at(c, i)) {
                sum += data::hit_points_above[at(cls)];
            }
        }
        total += sum / n;
    }
    c.hit_points = narrow(total);
}

}  // namespace character
