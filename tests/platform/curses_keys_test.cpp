/*
 * Checks how curses input becomes a RawKey: a plain character has its code first and 0 second, an
 * extended key has 0 first and its PC scan code second. An empty optional means the key is
 * dropped.
 */
#ifndef NCURSES_WIDECHAR
// Has to come before curses.h, which reads it to decide whether to declare the wide-character
// functions.
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <gtest/gtest.h>

#include "platform/curses_keys.h"

namespace {

using platform::RawKey;

TEST(CursesKeys, FunctionKeysToScanCodes) {
    struct Case { int code; std::optional<RawKey> key; };
    // The keypad corners A1, A3, C1 and C3 act as Home, Page Up, End and Page Down; the centre key
    // B2 gives nothing.
    const Case cases[] = {
        {KEY_HOME, RawKey{0, 0x47}},  {KEY_A1, RawKey{0, 0x47}},    {KEY_FIND, RawKey{0, 0x47}},
        {KEY_UP, RawKey{0, 0x48}},    {KEY_PPAGE, RawKey{0, 0x49}}, {KEY_A3, RawKey{0, 0x49}},
        {KEY_LEFT, RawKey{0, 0x4B}},  {KEY_RIGHT, RawKey{0, 0x4D}}, {KEY_END, RawKey{0, 0x4F}},
        {KEY_C1, RawKey{0, 0x4F}},    {KEY_SELECT, RawKey{0, 0x4F}}, {KEY_DOWN, RawKey{0, 0x50}},
        {KEY_NPAGE, RawKey{0, 0x51}}, {KEY_C3, RawKey{0, 0x51}},    {KEY_IC, RawKey{0, 0x52}},
        {KEY_DC, RawKey{0, 0x53}},    {KEY_BACKSPACE, RawKey{8, 0}}, {KEY_ENTER, RawKey{13, 0}},
        {KEY_F(1), RawKey{0, 0x3B}},  {KEY_B2, std::nullopt},       {KEY_SLEFT, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::curses_function_key(c.code), c.key) << keyname(c.code);
}

TEST(CursesKeys, CharactersPassAsAsciiAndTheRestIsSwallowed) {
    struct Case { std::uint32_t ch; std::optional<RawKey> key; };
    // DEL (0x7F), which many terminals send for Backspace, becomes 8.
    const Case cases[] = {
        {'a', RawKey{'a', 0}}, {0x11, RawKey{0x11, 0}}, {0x1B, RawKey{0x1B, 0}}, {0x0D, RawKey{0x0D, 0}},
        {0x7F, RawKey{8, 0}},  {0x08, RawKey{8, 0}},     {0xE9, std::nullopt},    {0x20AC, std::nullopt},
        {0, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::curses_character_key(c.ch), c.key) << c.ch;
}

}  // namespace
