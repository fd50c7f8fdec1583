// PC text attributes to curses colours. A PC attribute holds the foreground
// in its low nibble, the background in bits 4-6 and blink in bit 7; the PC
// numbers colours with blue and red swapped against curses.
#pragma once

#include <cstdint>

namespace platform {

enum class ColourDepth { none, eight, sixteen };

struct CursesStyle {
    short pair = 0;        // colour pair; 0 is light grey on black
    short foreground = 7;  // curses colour numbers of that pair
    short background = 0;
    bool bold = false;     // bright foreground on an 8-colour terminal
    bool blink = false;
    bool reverse = false;  // a background on a terminal without colours
    friend bool operator==(const CursesStyle&, const CursesStyle&) = default;
};

// Curses colour number of PC colour 0-15.
constexpr short curses_colour(int pc) {
    return static_cast<short>(((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2) | (pc & 8));
}

constexpr CursesStyle curses_style(std::uint8_t attr, ColourDepth depth) {
    int fg = attr & 0x0F;
    int bg = (attr >> 4) & 0x07;
    CursesStyle s;
    s.blink = (attr & 0x80) != 0;
    auto pair_of = [](int index) { return static_cast<short>(index == 7 ? 0 : index == 0 ? 7 : index); };
    switch (depth) {
    case ColourDepth::sixteen:
        s.pair = pair_of(bg * 16 + fg);
        s.foreground = curses_colour(fg);
        s.background = curses_colour(bg);
        break;
    case ColourDepth::eight:
        s.pair = pair_of(bg * 8 + (fg & 7));
        s.foreground = curses_colour(fg & 7);
        s.background = curses_colour(bg);
        s.bold = (fg & 8) != 0;
        break;
    case ColourDepth::none:
        s.reverse = bg != 0;
        s.bold = (fg & 8) != 0;
        break;
    }
    return s;
}

// The number of pairs a depth needs (pair numbers run below it).
constexpr int pairs_needed(ColourDepth depth) {
    return depth == ColourDepth::sixteen ? 128 : depth == ColourDepth::eight ? 64 : 1;
}

}  // namespace platform
