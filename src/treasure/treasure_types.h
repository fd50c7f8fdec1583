// Whole hoards by treasure-type letter: the letters typed are rolled in
// turn, their coins, gems, jewellery and magic items summed, and the hoard
// drawn into the request's records as one result.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "draws/draws.h"

namespace treasure {

struct TreasureRequest;

// The letters of one answer, as rows A = 0 .. Z = 25, in the order typed.
// 39 characters hold at most 20 letters.
struct TreasureLetters {
    static constexpr int MAX = 20;
    std::array<std::int8_t, MAX> rows{};
    int count = 0;
};

// Single letters A-Z in either case separated by single commas, and nothing
// else; false for any other answer (spaces, a trailing comma, two letters
// together, an empty answer), leaving `out` unspecified.
bool parse_treasure_letters(std::string_view answer, TreasureLetters& out);

// The yields of the letters rolled so far.
struct Hoard {
    // CP, SP, EP, GP, PP as rolled, then the numbers of gems and of pieces of
    // jewellery.
    std::array<std::int32_t, 7> coin_totals{};
    // Items to generate per category 0-7, and maps as 8.
    std::array<std::int16_t, 9> magic_counts{};
};

// Rolls one letter's coins, gems, jewellery and magic items into `h`.
void roll_treasure_type(int letter, Hoard& h, draws::Draws& d);

// A coin total as shown: a total of at least 1000 (100 for platinum) keeps
// its thousands (hundreds) above the first and has the rest rolled afresh,
// total - 1000 + d1000; smaller totals stand as rolled.
std::int32_t shown_coin_total(int column, std::int32_t total, draws::Draws& d);

// Draws the hoard's t.item_count items of t.category (0-7, or 8 maps).
using CategoryGenerator = void (*)(TreasureRequest& t, draws::Draws& d);

// The magic item generator of the category, generate_maps for 8.
void generate_hoard_category(TreasureRequest& t, draws::Draws& d);

// Draws the hoard into t.records: the coins as shown, the gem and jewellery
// totals, then each category's items in category order, drawn by `generate`.
void generate_hoard(TreasureRequest& t, Hoard& h, draws::Draws& d, CategoryGenerator generate = generate_hoard_category);

// The whole hoard of `letters`: each letter rolled in turn, then drawn as
// generate_hoard draws it.
void generate_letters(TreasureRequest& t, const TreasureLetters& letters, draws::Draws& d);

// The maps: their number, t.item_count.
void generate_maps(TreasureRequest& t);

}  // namespace treasure
