// Gems and jewellery: rolling their values and, in detailed mode, naming them.
#pragma once

#include <cstdint>

namespace run {
struct Session;
}

namespace console {
class Console;
}

namespace treasure {

struct TreasureRequest;

// Where the treasure rolls take their numbers from: the console's generator
// in the program, a script in the tests. roll_dice is built on roll_die, so a
// source that scripts roll_die scripts every die of a roll_dice too.
class Draws {
public:
    virtual ~Draws() = default;
    virtual int random_below(int n) = 0;  // 0 to n - 1
    virtual int roll_die(int n) = 0;      // 1 to n
    // bonus plus `count` roll_die(sides), summed in 32 bits.
    std::int32_t roll_dice(int count, int sides, int bonus);
};

// The console's generator, draw for draw the same as calling the console.
class ConsoleDraws final : public Draws {
public:
    explicit ConsoleDraws(console::Console& con) : con_(con) {}
    int random_below(int n) override;
    int roll_die(int n) override;

private:
    console::Console& con_;
};

struct GemRoll {
    int band = 0;             // value band 0-5, as first rolled
    std::int32_t value = 0;   // gold pieces after the variation
};

// One gem: the band from a percentile draw, then d10 variations (up and down
// steps through the base values, doubling, raising or lowering by tenths).
GemRoll roll_gem(Draws& draws);

// The name band of a gem of value band `band` and size `size` (0-5): smaller
// stones are named from dearer bands, larger ones from cheaper; kept in 0-5.
int gem_name_band(int band, int size);

struct JewelleryRoll {
    int material = 0;        // row of jewellery_materials
    std::int32_t value = 0;  // gold pieces
};

// One piece's material and value (the kind is drawn separately, and only when
// the piece is itemised).
JewelleryRoll roll_jewellery(Draws& draws);

// Roll `remaining` gems or pieces of the session's treasure request, counting
// it down to 0 and summing total_value. Detailed requests print one line per
// piece, then a paragraph break and the total line.
void list_gems(run::Session& s, TreasureRequest& t);
void list_gems(run::Session& s, TreasureRequest& t, Draws& draws);
void list_jewellery(run::Session& s, TreasureRequest& t);
void list_jewellery(run::Session& s, TreasureRequest& t, Draws& draws);

}  // namespace treasure
