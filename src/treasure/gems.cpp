#include "treasure/gems.h"

#include <algorithm>
#include <string_view>

#include "data/gems.h"
#include "data/jewellery.h"
#include "treasure/records.h"
#include "treasure/treasure_request.h"

namespace treasure {

namespace {

// Up and down steps a gem may take through the base values.
constexpr int MAX_STEPS_UP = 7;
constexpr int MAX_STEPS_DOWN = 5;

// One itemised piece, "<first> <second>", and its value.
void keep_valuable(TreasureRequest& t, std::string_view first, std::string_view second, std::int32_t value) {
    ValuableLine& line = t.records.valuables.add();
    line.description.append(first).append(" ").append(second);
    line.value = value;
}

// After the last piece: the number and total value of the request.
void keep_total(TreasureRequest& t) {
    const bool jewellery = t.valuable_kind == VALUABLE_JEWELLERY;
    (jewellery ? t.records.jewellery : t.records.gems) = t.item_count;
    (jewellery ? t.records.jewellery_gp : t.records.gems_gp) = t.total_value;
}

// A gem, drawn from `draws` (the Draws of roll_gem, or a held generator).
template <typename Source>
GemRoll gem_from(Source& draws) {
    GemRoll gem;
    gem.band = data::gem_band_entries[static_cast<std::size_t>(draws.random_below(100))];
    int index = gem.band + data::GEM_BAND_BASE_OFFSET;
    int steps = 0;
    bool up = false;
    bool down = false;
    // Every d10 is read against the base value of the index reached, so a gem
    // that stepped is varied from its new base. A gem moves one way only, and
    // at most seven steps up or five down: a step it cannot take is not
    // taken, and the gem rolls again.
    for (;;) {
        const std::int32_t base = data::gem_base_values[static_cast<std::size_t>(index)];
        const int roll = draws.roll_die(10);
        // A 1 steps up and a 10 down, and either rolls again, as does a 9
        // after a step up.
        if (roll == 1 || roll == 10 || (roll == 9 && up)) {
            if (roll == 1 && !down && steps < MAX_STEPS_UP) {
                if (index < data::GEM_TOP_INDEX) {
                    ++index;
                    ++steps;
                }
                up = true;
            } else if (roll == 10 && !up && steps < MAX_STEPS_DOWN) {
                if (index > 0) {
                    --index;
                    ++steps;
                }
                down = true;
            }
            continue;
        }
        // A 3 raises the value by d6 tenths, a 9 lowers it by d4 tenths, a 2
        // doubles it, and 4 to 8 keep it.
        if (roll == 3) {
            gem.value = base + (base / 10) * draws.roll_die(6);
        } else if (roll == 9) {
            gem.value = base - (base / 10) * draws.roll_die(4);
        } else {
            gem.value = roll == 2 ? base * 2 : base;
        }
        return gem;
    }
}

template <typename Source>
JewelleryRoll jewellery_from(Source& draws) {
    JewelleryRoll piece;
    piece.material = data::jewellery_material_entries[static_cast<std::size_t>(draws.random_below(100))];
    const auto& m = data::jewellery_materials[static_cast<std::size_t>(piece.material)];
    piece.value = static_cast<std::int32_t>(m.multiplier * data::JEWELLERY_MULTIPLIER_SCALE) *
                  draws.roll_dice(m.dice_count, m.die_size, 0);
    return piece;
}

// The total value of `count` gems or pieces, each drawn by `one`; held, as a
// hoard's few hundred draws are then made in registers.
template <typename One>
std::int32_t total_value(int count, Draws& draws, One one) {
    return draws::with_held(draws, [&](auto& source) {
        std::int32_t total = 0;
        for (int i = 0; i < count; ++i) total += one(source);
        return total;
    });
}

}  // namespace

GemRoll roll_gem(Draws& draws) { return gem_from(draws); }

JewelleryRoll roll_jewellery(Draws& draws) { return jewellery_from(draws); }

int gem_name_band(int band, int size) {
    return std::clamp(band + 2 - size, 0, static_cast<int>(data::gem_name_bands.size()) - 1);
}

int roll_jewellery_kind(Draws& draws) {
    return data::jewellery_kind_entries[static_cast<std::size_t>(draws.random_below(100))];
}

void list_gems(TreasureRequest& t, Draws& draws) {
    if (t.detailed != 1) {
        // Only the total is wanted.
        t.total_value += total_value(t.remaining, draws, [](auto& source) { return gem_from(source).value; });
        t.remaining = 0;
        keep_total(t);
        return;
    }
    for (; t.remaining > 0; --t.remaining) {
        GemRoll gem = roll_gem(draws);
        int size = draws.random_below(static_cast<int>(data::gem_sizes.size()));
        const data::GemNameBand& names = data::gem_name_bands[static_cast<std::size_t>(gem_name_band(gem.band, size))];
        int pick = draws.random_below(names.rows);
        keep_valuable(t, data::gem_sizes[static_cast<std::size_t>(size)],
                       data::gem_names[static_cast<std::size_t>(names.first + pick)], gem.value);
        t.total_value += gem.value;
    }
    keep_total(t);
}

void list_valuables(TreasureRequest& t, Draws& draws) {
    if (t.valuable_kind == VALUABLE_GEMS) {
        list_gems(t, draws);
    } else {
        list_jewellery(t, draws);
    }
}

void list_jewellery(TreasureRequest& t, Draws& draws) {
    if (t.detailed != 1) {
        t.total_value += total_value(t.remaining, draws, [](auto& source) { return jewellery_from(source).value; });
        t.remaining = 0;
        keep_total(t);
        return;
    }
    for (; t.remaining > 0; --t.remaining) {
        JewelleryRoll piece = roll_jewellery(draws);
        t.total_value += piece.value;
        int kind = roll_jewellery_kind(draws);
        keep_valuable(t, data::jewellery_materials[static_cast<std::size_t>(piece.material)].name,
                       data::jewellery_kinds[static_cast<std::size_t>(kind)].name, piece.value);
    }
    keep_total(t);
}

}  // namespace treasure
