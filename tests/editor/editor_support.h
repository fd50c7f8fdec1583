// Helpers shared by the editor tests: loading a text the way offer_result
// does, reading text rows, keys by name, and texts of known shapes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "console/keys.h"
#include "editor/editor.h"
#include "platform/headless.h"
#include "support/test_session.h"

namespace edtest {

// Puts `text` into the result buffer (zeros behind it) and sets text_end.
inline void load(test::TestSession& t, const std::string& text) {
    t.s().buffer.set_text(text);
    t.s().editor.text_end = t.s().buffer.text_length() + 1;
}

// The 80 cells of text row `row` (0-19) as bytes, blanks kept.
inline std::string row_cells(test::TestSession& t, int row) { return t.screen().line_text(row + 1); }

// A text row with trailing blanks removed.
inline std::string row(test::TestSession& t, int r) { return t.line(r + 1); }

inline std::string pad80(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

// Scripts one read_key code on the headless keyboard.
inline void press(platform::HeadlessTerminal& term, int key) {
    using namespace console;
    switch (key) {
    case KEY_UP: term.extended(platform::SCAN_UP); break;
    case KEY_DOWN: term.extended(platform::SCAN_DOWN); break;
    case KEY_LEFT: term.extended(platform::SCAN_LEFT); break;
    case KEY_RIGHT: term.extended(platform::SCAN_RIGHT); break;
    case KEY_PGUP: term.extended(platform::SCAN_PGUP); break;
    case KEY_PGDN: term.extended(platform::SCAN_PGDN); break;
    case KEY_HOME: term.extended(platform::SCAN_HOME); break;
    case KEY_END: term.extended(platform::SCAN_END); break;
    case KEY_DEL: term.extended(platform::SCAN_DELETE); break;
    default: term.key(static_cast<std::uint8_t>(key)); break;
    }
}

inline void press(platform::HeadlessTerminal& term, std::initializer_list<int> keys) {
    for (int k : keys) press(term, k);
}

// Numbered short lines "LINE 00" .. joined by LF, with a final LF.
inline std::string numbered_lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "LINE %02d\n", i);
        text += buf;
    }
    return text;
}

// Texts of the shapes that stress the cutting rule and the buffer limit.
inline std::string shaped_text(std::mt19937& rng, int shape) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto letter = [&]() { return static_cast<char>('A' + pick(26)); };
    std::string t;
    switch (shape % 8) {
    case 0:  // empty
        break;
    case 1:  // one long word
        t.assign(static_cast<std::size_t>(100 + pick(3995)), 'W');
        break;
    case 2:  // all spaces
        t.assign(static_cast<std::size_t>(1 + pick(4095)), ' ');
        break;
    case 3:  // as full as the buffer allows, words and spaces
        while (t.size() < 4095) t.push_back(pick(6) == 0 ? ' ' : letter());
        break;
    case 4:  // many short lines
        while (t.size() < static_cast<std::size_t>(200 + pick(3000))) {
            int n = pick(6);
            for (int i = 0; i < n; ++i) t.push_back(letter());
            t.push_back('\n');
        }
        break;
    case 5:  // lines of 78, 79 and 80 characters, with and without spaces
        while (t.size() < static_cast<std::size_t>(400 + pick(3500))) {
            int n = 78 + pick(3);
            bool spaced = pick(2) == 0;
            for (int i = 0; i < n; ++i) t.push_back(spaced && pick(8) == 0 ? ' ' : letter());
            t.push_back('\n');
        }
        break;
    case 6:  // runs of spaces and single letters between long words
        while (t.size() < static_cast<std::size_t>(300 + pick(3700))) {
            int kind = pick(4);
            int n = kind == 0 ? 1 + pick(90) : kind == 1 ? 1 + pick(3) : 1 + pick(12);
            char c = kind == 0 ? 'L' : kind == 1 ? letter() : ' ';
            t.append(static_cast<std::size_t>(n), c);
            if (pick(15) == 0) t.push_back('\n');
        }
        break;
    default:  // any bytes but zero, weighted towards letters, spaces and LF
        for (int n = pick(4096); n > 0; --n) {
            int k = pick(20);
            t.push_back(k < 12 ? letter() : k < 16 ? ' ' : k < 18 ? '\n' : static_cast<char>(1 + pick(255)));
        }
        break;
    }
    if (t.size() > 4095) t.resize(4095);
    return t;
}

}  // namespace edtest
