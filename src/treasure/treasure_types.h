// Whole hoards by treasure-type letter: the letters typed are rolled in
// turn, their coins, gems, jewellery and magic items summed, and the hoard
// composed as one result.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "draws/draws.h"

namespace run {
struct Session;
}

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

// Produces the hoard's t.item_count items of t.category (0-7, or 8 maps).
using CategoryGenerator = void (*)(run::Session& s, TreasureRequest& t, draws::Draws& d);

// The magic item generator of the category, generate_maps for 8.
void generate_hoard_category(run::Session& s, TreasureRequest& t, draws::Draws& d);

// Composes the hoard into the result under way: the coin lines, the gem and
// jewellery totals, then each category's items in category order, produced
// by `generate`. True when anything was written.
bool compose_hoard(run::Session& s, TreasureRequest& t, Hoard& h, draws::Draws& d,
                   CategoryGenerator generate = generate_hoard_category);

// The whole hoard of `letters` as a result: rolled, composed between
// buffer_begin and buffer_finish, gems and jewellery totalled. True when
// anything was written.
bool compose_letters(run::Session& s, TreasureRequest& t, const TreasureLetters& letters, draws::Draws& d);

// "%d MAP", with an S unless item_count is 1; no line end.
void generate_maps(run::Session& s, TreasureRequest& t);

// The T entry of the treasure menu: the letters, then the hoard through the
// editor, keep, save and print flow, or "NO TREASURE GENERATED". Returns to
// the menu, also on Escape at the letter prompt.
void treasure_by_letters(run::Session& s, TreasureRequest& t);
void treasure_by_letters(run::Session& s, TreasureRequest& t, draws::Draws& d);

}  // namespace treasure
