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
    s.con.out_char(console::PARAGRAPH_END);
    print_value_total(s, t);
}

// The d10 rolls after which a gem takes another d10: 1 steps up, 10 down.
constexpr unsigned STEPS = (1u << 1) | (1u << 10);

// A gem from `draws` (a Draws, or the generator in registers). Each test is
// marked with the way most gems go: the processor then follows it without
// waiting for the roll, and only the rare gem pays for a wrong guess. (A
// table of how each roll ends the gem is slower: the roll must be known
// before the table can be read.)
template <typename Source>
GemRoll gem_from(Source& draws) {
    GemRoll gem;
    gem.band = data::gem_band_entries[static_cast<std::size_t>(draws.random_below(100))];
    int index = gem.band + data::GEM_BAND_BASE_OFFSET;
    int steps = 0;
    bool up = false;
    bool down = false;
    // Every pass starts from the base value of the index reached, so a gem
    // that stepped is varied from its new base. A gem moves one way only.
    for (;;) {
        const std::int32_t value = data::gem_base_values[static_cast<std::size_t>(index)];
        const int r = draws.roll_die(10);
        const bool nine = r == 9;
        // A 9 after a step up rolls again.
        if ((((STEPS >> static_cast<unsigned>(r & 31)) & 1u) | static_cast<unsigned>(nine & up)) != 0) [[unlikely]] {
            if (r == 1) {
                if (!down && steps < MAX_STEPS_UP) {
                    if (index < data::GEM_TOP_INDEX) {
                        ++index;
                        ++steps;
                    }
                    up = true;
                }
            } else if (r == 10 && !up && steps < MAX_STEPS_DOWN) {
                if (index > 0) {
                    --index;
                    ++steps;
                }
                down = true;
            }
            continue;
        }
        // A 3 raises by d6 tenths, a 9 lowers by d4 tenths, a 2 doubles, and
        // 4 to 8 keep the value.
        if (r == 3) [[unlikely]] {
            gem.value = value + (value / 10) * draws.roll_die(6);
        } else if (nine) [[unlikely]] {
            gem.value = value - (value / 10) * draws.roll_die(4);
        } else {
            gem.value = r == 2 ? value * 2 : value;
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

// A piece's value alone, on the same draws as jewellery_from.
template <typename Source>
[[gnu::always_inline]] inline std::int32_t jewellery_value_from(Source& draws) {
    const data::JewelleryValueDice& dice = data::jewellery_value_dice[static_cast<std::size_t>(draws.random_below(100))];
    return dice.unit * draws.roll_dice(dice.dice_count, dice.die_size, 0);
}

}  // namespace

GemRoll roll_gem(Draws& draws) { return gem_from(draws); }

int gem_name_band(int band, int size) {
    return std::clamp(band + 2 - size, 0, static_cast<int>(data::gem_name_bands.size()) - 1);
}

JewelleryRoll roll_jewellery(Draws& draws) { return jewellery_from(draws); }

int roll_jewellery_kind(Draws& draws) {
    return data::jewellery_kind_entries[static_cast<std::size_t>(draws.random_below(100))];
}

void list_gems(run::Session& s, TreasureRequest& t) {
    ConsoleDraws draws(s.con);
    list_gems(s, t, draws);
}

void list_gems(run::Session& s, TreasureRequest& t, Draws& draws) {
    if (t.detailed != 1) {
        // Only the total is wanted: the gems go by in one tight loop.
        t.total_value += draws.in_registers([&](auto& source) {
            std::int32_t total = 0;
            for (int left = t.remaining; left > 0; --left) total += gem_from(source).value;
            t.remaining = 0;
            return total;
        });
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
    ConsoleDraws draws(s.con);
    list_jewellery(s, t, draws);
}

void list_jewellery(run::Session& s, TreasureRequest& t, Draws& draws) {
    if (t.detailed != 1) {
        t.total_value += draws.in_registers([&](auto& source) {
            std::int32_t total = 0;
            for (int left = t.remaining; left > 0; --left) total += jewellery_value_from(source);
            t.remaining = 0;
            return total;
        });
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
