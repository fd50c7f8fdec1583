#include "treasure/gems.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

#include "run/session.h"
#include "data/gems.h"
#include "data/jewellery.h"
#include "treasure/records.h"
#include "treasure/treasure_menu.h"
#include "treasure/treasure_request.h"

namespace treasure {

namespace {

// Up and down steps a gem may take through the base values.
constexpr int MAX_STEPS_UP = 7;
constexpr int MAX_STEPS_DOWN = 5;

// One itemised piece, "<first> <second> - <value> GP", and its record
// ("<first> <second>" and the value) when the request keeps records.
void print_valuable(run::Session& s, TreasureRequest& t, std::string_view first, std::string_view second,
                    std::int32_t value) {
    // The longest names and value take under half of this.
    std::array<char, 128> line;
    std::size_t length = 0;
    auto put = [&](std::string_view piece) {
        const std::size_t n = std::min(piece.size(), line.size() - length);
        std::memcpy(line.data() + length, piece.data(), n);
        length += n;
    };
    put(first);
    put(" ");
    put(second);
    const std::size_t description = length;
    put(" - ");
    length = static_cast<std::size_t>(std::to_chars(line.data() + length, line.data() + line.size(), value).ptr - line.data());
    put(" GP\n");
    s.con.out_text({line.data(), length});
    if (t.records != nullptr) t.records->valuables.push_back({std::string(line.data(), description), value});
}

// After the last piece of a detailed list: an empty line and the total.
void finish_detailed_list(run::Session& s, TreasureRequest& t) {
    s.con.out_char(text::PARAGRAPH_END);
    print_value_total(s, t);
}

}  // namespace

GemRoll roll_gem(Draws& draws) {
    GemRoll gem;
    gem.band = data::gem_band_entries[static_cast<std::size_t>(draws.random_below(100))];
    int index = gem.band + data::GEM_BAND_BASE_OFFSET;
    int steps = 0;
    bool up = false;
    bool down = false;
    // Every d10 is read against the base value of the index reached, so a gem
    // that stepped is varied from its new base. A gem moves one way only.
    for (;;) {
        const std::int32_t base = data::gem_base_values[static_cast<std::size_t>(index)];
        switch (draws.roll_die(10)) {
        case 1:  // the next base value up, and roll again
            if (!down && steps < MAX_STEPS_UP) {
                if (index < data::GEM_TOP_INDEX) {
                    ++index;
                    ++steps;
                }
                up = true;
            }
            continue;
        case 10:  // the next base value down, and roll again
            if (!up && steps < MAX_STEPS_DOWN) {
                if (index > 0) {
                    --index;
                    ++steps;
                }
                down = true;
            }
            continue;
        case 2:  // doubled
            gem.value = base * 2;
            return gem;
        case 3:  // raised by d6 tenths
            gem.value = base + (base / 10) * draws.roll_die(6);
            return gem;
        case 9:  // lowered by d4 tenths; after a step up, roll again
            if (up) continue;
            gem.value = base - (base / 10) * draws.roll_die(4);
            return gem;
        default:  // 4 to 8: the base value
            gem.value = base;
            return gem;
        }
    }
}


int gem_name_band(int band, int size) {
    return std::clamp(band + 2 - size, 0, static_cast<int>(data::gem_name_bands.size()) - 1);
}

JewelleryRoll roll_jewellery(Draws& draws) {
    JewelleryRoll piece;
    piece.material = data::jewellery_material_entries[static_cast<std::size_t>(draws.random_below(100))];
    const auto& m = data::jewellery_materials[static_cast<std::size_t>(piece.material)];
    piece.value = static_cast<std::int32_t>(m.multiplier * data::JEWELLERY_MULTIPLIER_SCALE) *
                  draws.roll_dice(m.dice_count, m.die_size, 0);
    return piece;
}

int roll_jewellery_kind(Draws& draws) {
    return data::jewellery_kind_entries[static_cast<std::size_t>(draws.random_below(100))];
}

void list_gems(run::Session& s, TreasureRequest& t) {
    draws::GeneratorDraws draws(s.con.random);
    list_gems(s, t, draws);
}

void list_gems(run::Session& s, TreasureRequest& t, Draws& draws) {
    if (t.detailed != 1) {
        // Only the total is wanted.
        for (; t.remaining > 0; --t.remaining) t.total_value += roll_gem(draws).value;
        return;
    }
    for (; t.remaining > 0; --t.remaining) {
        GemRoll gem = roll_gem(draws);
        int size = draws.random_below(static_cast<int>(data::gem_sizes.size()));
        const data::GemNameBand& names = data::gem_name_bands[static_cast<std::size_t>(gem_name_band(gem.band, size))];
        int pick = draws.random_below(names.rows);
        print_valuable(s, t, data::gem_sizes[static_cast<std::size_t>(size)],
                       data::gem_names[static_cast<std::size_t>(names.first + pick)], gem.value);
        t.total_value += gem.value;
    }
    finish_detailed_list(s, t);
}

void list_valuables(run::Session& s, TreasureRequest& t, Draws& draws) {
    if (t.valuable_kind == VALUABLE_GEMS) {
        list_gems(s, t, draws);
    } else {
        list_jewellery(s, t, draws);
    }
}

void list_jewellery(run::Session& s, TreasureRequest& t) {
    draws::GeneratorDraws draws(s.con.random);
    list_jewellery(s, t, draws);
}

void list_jewellery(run::Session& s, TreasureRequest& t, Draws& draws) {
    if (t.detailed != 1) {
        for (; t.remaining > 0; --t.remaining) t.total_value += roll_jewellery(draws).value;
        return;
    }
    for (; t.remaining > 0; --t.remaining) {
        JewelleryRoll piece = roll_jewellery(draws);
        t.total_value += piece.value;
        int kind = roll_jewellery_kind(draws);
        print_valuable(s, t, data::jewellery_materials[static_cast<std::size_t>(piece.material)].name,
                       data::jewellery_kinds[static_cast<std::size_t>(kind)].name, piece.value);
    }
    finish_detailed_list(s, t);
}

}  // namespace treasure
