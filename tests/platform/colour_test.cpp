#include <gtest/gtest.h>

#include <set>

#include "platform/colour.h"

namespace {

using platform::ColourDepth;
using platform::curses_style;
using platform::CursesStyle;

TEST(Colour, PcColoursMapToCursesWithBlueAndRedSwapped) {
    // PC: 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown 7 grey.
    // curses: 0 black 1 red 2 green 3 yellow 4 blue 5 magenta 6 cyan 7 white.
    const short expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(platform::curses_colour(pc), expected[pc]) << pc;
}

TEST(Colour, StylesForEachDepth) {
    struct Case { std::uint8_t attr; ColourDepth depth; CursesStyle style; };
    const Case cases[] = {
        {0x07, ColourDepth::sixteen, {0, 7, 0, false, false, false}},   // the start attribute is pair 0
        {0x70, ColourDepth::sixteen, {112, 0, 7, false, false, false}}, // reverse video
        {0x00, ColourDepth::sixteen, {7, 0, 0, false, false, false}},   // black on black takes pair 7
        {0x1E, ColourDepth::sixteen, {30, 11, 4, false, false, false}}, // yellow on blue
        {0x8F, ColourDepth::sixteen, {15, 15, 0, false, true, false}},  // blink
        {0x0F, ColourDepth::eight, {0, 7, 0, true, false, false}},      // bright white: bold grey
        {0x07, ColourDepth::eight, {0, 7, 0, false, false, false}},
        {0x4E, ColourDepth::eight, {38, 3, 1, true, false, false}},     // yellow on red
        {0x70, ColourDepth::none, {0, 7, 0, false, false, true}},
        {0x0F, ColourDepth::none, {0, 7, 0, true, false, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(curses_style(c.attr, c.depth), c.style) << std::hex << int(c.attr);
    }
}

TEST(Colour, EveryColourCombinationHasAPairOfItsOwnWithinTheBudget) {
    for (ColourDepth depth : {ColourDepth::sixteen, ColourDepth::eight}) {
        int foregrounds = depth == ColourDepth::sixteen ? 16 : 8;
        std::set<short> pairs;
        for (int attr = 0; attr < 128; ++attr) {
            if ((attr & 0x0F) >= foregrounds) continue;
            short pair = curses_style(static_cast<std::uint8_t>(attr), depth).pair;
            EXPECT_LT(pair, platform::pairs_needed(depth));
            EXPECT_TRUE(pairs.insert(pair).second) << "pair " << pair << " used twice";
        }
    }
}

}  // namespace
