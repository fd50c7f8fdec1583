#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/curses_keys.h"
#include "platform/key_decoder.h"

namespace {

using platform::RawKey;

constexpr RawKey SWALLOWED = platform::SWALLOWED_KEY;
constexpr RawKey ESCAPE{27, 0};
constexpr RawKey ENTER{13, 0};

RawKey ch(char c) { return RawKey{static_cast<std::uint8_t>(c), 0}; }

// The terminal's input as a list: bytes and key codes, all already there.
class ListedInput : public platform::KeyInput {
public:
    explicit ListedInput(std::vector<int> inputs) : inputs_(inputs.begin(), inputs.end()) {}
    int next(int) override {
        if (inputs_.empty()) return platform::NO_INPUT;
        int input = inputs_.front();
        inputs_.pop_front();
        return input;
    }
    void unread(int input) override { inputs_.push_front(input); }
    bool empty() const { return inputs_.empty(); }

private:
    std::deque<int> inputs_;
};

std::vector<int> bytes(const std::string& s) {
    std::vector<int> out;
    for (char c : s) out.push_back(static_cast<unsigned char>(c));
    return out;
}

// Every key press the inputs make, in order.
std::vector<RawKey> decode_all(std::vector<int> inputs, bool utf8 = true) {
    platform::KeyDecoding how;
    how.utf8 = utf8;
    how.resize_code = KEY_RESIZE;
    how.function_key = platform::curses_function_key;
    ListedInput in(std::move(inputs));
    std::vector<RawKey> keys;
    while (!in.empty()) keys.push_back(platform::decode_key(in.next(0), in, how));
    return keys;
}

TEST(KeyDecoder, EscapeSequencesAreOneKeyEach) {
    struct Case { const char* what; std::string sent; std::vector<RawKey> keys; };
    const Case cases[] = {
        {"lone Escape", "\x1b", {ESCAPE}},
        {"Alt-q", "\x1bq", {SWALLOWED}},
        {"Alt-x then x", "\x1bxx", {SWALLOWED, ch('x')}},
        {"Escape then Ctrl-Q", "\x1b\x11", {ESCAPE, ch(0x11)}},
        {"Escape then Enter", "\x1b\r", {ESCAPE, ENTER}},
        {"Escape then Backspace", "\x1b\x7f", {ESCAPE, RawKey{8, 0}}},
        {"Alt-e acute", "\x1b\xc3\xa9" "1", {SWALLOWED, ch('1')}},
        {"two Escapes", "\x1b\x1b", {ESCAPE, ESCAPE}},
        {"two Escapes then a letter", "\x1b\x1bq", {ESCAPE, SWALLOWED}},
        {"two Escapes then Enter", "\x1b\x1b\r", {ESCAPE, ESCAPE, ENTER}},
        // As curses gives Alt-Shift-Tab where the terminal names Shift-Tab
        // (ESC and a key code): one key, whatever the terminal type.
        {"Alt-Shift-Tab", "\x1b\x1b[Z" "1", {SWALLOWED, ch('1')}},
        {"Alt-keypad 5", "\x1b\x1bOu" "1", {SWALLOWED, ch('1')}},
        {"F11", "\x1b[23~q", {SWALLOWED, ch('q')}},
        {"Shift-F1", "\x1b[1;2Pq", {SWALLOWED, ch('q')}},
        {"Ctrl-Up", "\x1b[1;5A", {SWALLOWED}},
        {"Shift-Left", "\x1b[1;2D" "u", {SWALLOWED, ch('u')}},
        {"Linux console F1", "\x1b[[Aq", {SWALLOWED, ch('q')}},
        {"CSI cut short by Enter", "\x1b[1\r", {SWALLOWED, ENTER}},
        {"SS3 F1", "\x1bOPq", {SWALLOWED, ch('q')}},
        {"SS3 with modifiers", "\x1bO2Pq", {SWALLOWED, ch('q')}},
        {"keypad 0 to 9", "\x1bOp\x1bOq\x1bOu\x1bOx\x1bOy",
         {ch('0'), ch('1'), ch('5'), ch('8'), ch('9')}},
        {"keypad Enter", "\x1bOM", {ENTER}},
        {"keypad operators", "\x1bOk\x1bOm\x1bOj\x1bOo\x1bOn", {ch('+'), ch('-'), ch('*'), ch('/'), ch('.')}},
        {"keypad = and , have no key", "\x1bOX\x1bOl", {SWALLOWED, SWALLOWED}},
    };
    for (const auto& c : cases) EXPECT_EQ(decode_all(bytes(c.sent)), c.keys) << c.what;
}

// Keys no terminal description of ours names, as curses hands them back:
// a bare ESC and the rest of the bytes. None may leave its tail as text.
TEST(KeyDecoder, UnknownSequencesLeaveNothingBehind) {
    struct Case { const char* what; std::string sent; };
    const Case cases[] = {
        {"Shift-Tab", "\x1b[Z"},
        {"Ctrl-F1", "\x1b[1;5P"},
        {"Ctrl-Alt-F1", "\x1b[1;7P"},
        {"bracketed paste start", "\x1b[200~"},
        {"bracketed paste end", "\x1b[201~"},
        {"Shift-Delete", "\x1b[3;2~"},
        {"Ctrl-Shift-Home", "\x1b[1;6H"},
        {"SS3 F1", "\x1bOP"},
        {"SS3 F4", "\x1bOS"},
        {"focus in", "\x1b[I"},
        {"private-mode report", "\x1b[?1;2c"},
    };
    for (const auto& c : cases) {
        // Read twice, with text after, as typed into a prompt or the editor.
        std::vector<RawKey> keys = decode_all(bytes(c.sent + "1" + c.sent + "2"));
        EXPECT_EQ(keys, (std::vector<RawKey>{SWALLOWED, ch('1'), SWALLOWED, ch('2')})) << c.what;
    }
}

TEST(KeyDecoder, NonAsciiIsSwallowedWholeAndABadByteOnlyItself) {
    struct Case { const char* what; std::string sent; bool utf8; std::vector<RawKey> keys; };
    const Case cases[] = {
        {"0xFF then 8", "\xff" "8", true, {SWALLOWED, ch('8')}},
        {"stray continuation", "\x80" "8", true, {SWALLOWED, ch('8')}},
        {"overlong lead", "\xc0\x80" "8", true, {SWALLOWED, SWALLOWED, ch('8')}},
        {"e acute", "\xc3\xa9" "8", true, {SWALLOWED, ch('8')}},
        {"euro sign", "\xe2\x82\xac" "8", true, {SWALLOWED, ch('8')}},
        {"emoji", "\xf0\x9f\x98\x80" "8", true, {SWALLOWED, ch('8')}},
        {"cut-short character", "\xe2\x82" "8", true, {SWALLOWED, ch('8')}},
        {"one byte each without UTF-8", "\xc3\xa9" "8", false, {SWALLOWED, SWALLOWED, ch('8')}},
    };
    for (const auto& c : cases) EXPECT_EQ(decode_all(bytes(c.sent), c.utf8), c.keys) << c.what;
}

TEST(KeyDecoder, KeyCodesAndTheResizeAreNeverPartOfASequence) {
    // Curses decoded the key after the ESC itself: Alt and that key.
    EXPECT_EQ(decode_all({0x1b, KEY_UP}), std::vector<RawKey>{SWALLOWED});
    // A resize right after ESC leaves the Escape alone and is read next.
    EXPECT_EQ(decode_all({0x1b, KEY_RESIZE, 'q'}), (std::vector<RawKey>{ESCAPE, SWALLOWED, ch('q')}));
    EXPECT_EQ(decode_all({0x1b, '[', '1', KEY_UP}), (std::vector<RawKey>{SWALLOWED, RawKey{0, 0x48}}));
    EXPECT_EQ(decode_all({KEY_F(11), KEY_F(12), KEY_SLEFT, KEY_HOME}),
              (std::vector<RawKey>{SWALLOWED, SWALLOWED, SWALLOWED, RawKey{0, 0x47}}));
}

}  // namespace
