// The parsers and entry fields under any input, each against a plain model
// written from the entry's rules: the dice expression, the decimal number
// reading, line entry (with and without pre-fill, in file-name mode or not),
// name entry, the treasure count prompt and the treasure-type letters. The first byte picks the parser,
// the rest is its text or its keys.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dice/dice.h"
#include "fuzz/fuzz_support.h"
#include "run/session.h"
#include "dialogs/treasure_menu.h"
#include "treasure/treasure_request.h"
#include "treasure/treasure_types.h"

namespace fuzz {

namespace parsers_detail {

// Holds the program's parsers and entry prompts to expectations worked out separately here. Each
// input gets a fresh Run with a scripted terminal and a session; body prepares the console, then
// one byte picks the check that consumes the rest. The prompt checks queue their keys before
// calling the prompt, so a prompt that outlives its keys shows up as TerminalClosed. Disagreements
// are raised through require inside the fault_of call in parsers_target.
constexpr std::size_t MAX_TEXT = 64;
constexpr std::size_t MAX_KEYS = 400;

// "<#*>#D#<+#>", every number a run of digits worth 1 to 255, nothing else.
inline std::optional<dice::DiceExpression> model_dice(std::string_view text) {
    std::size_t pos = 0;
    auto number = [&](int& out) {
        std::size_t start = pos;
        long value = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // The cap keeps a long run of digits from overflowing, and 1000 is still above 255, so
            // the number is refused below. "2559" stops at 1000 and fails.
            value = std::min(value * 10 + (text[pos] - '0'), 1000L);
            ++pos;
        }
        // No digits at all fails as 0 does, while leading zeros pass: "007" is 7.
        if (pos == start || value < 1 || value > 255) return false;
        out = static_cast<int>(value);
        return true;
    };
    dice::DiceExpression e;
    // What the first number means is settled only by the character after it. "2*3D6+1" gives
    // repeat 2, count 3, sides 6, bonus 1; "3D6" gives count 3 and leaves repeat and bonus at
    // their defaults.
    int first = 0;
    if (!number(first)) return std::nullopt;
    if (pos < text.size() && text[pos] == '*') {
        ++pos;
        e.repeat = first;
        if (!number(e.count)) return std::nullopt;
    } else {
        e.count = first;
    }
    if (pos >= text.size() || (text[pos] != 'D' && text[pos] != 'd')) return std::nullopt;
    ++pos;
    if (!number(e.sides)) return std::nullopt;
    if (pos < text.size() && text[pos] == '+') {
        ++pos;
        if (!number(e.bonus)) return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    return e;
}

// Changes ASCII a to z only, whatever the locale; other bytes pass through as they are.
inline std::string upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// Members are built in the order declared, so term and printer must stand before s, which is built
// from them, and s before con, which refers into it.
struct Run {
    WatchingTerminal term;
    platform::MemoryPrinter printer;
    run::Session s{term, printer, "/tmp"};
    console::Console& con = s.con;

    // The keys as read_key codes, and what line entry makes of them: the
    // entry, and whether Escape ended it (nullopt: the keys ran out first).
    struct Entry {
        std::string text;
        int result;
    };
    std::optional<Entry> model_entry(const std::string& start, int max, bool file_name, const std::string& keys) {
        std::string entry = start;
        for (char ch : keys) {
            int key = static_cast<unsigned char>(ch);
            if (key == console::KEY_ENTER) return Entry{entry, 0};
            if (key == console::KEY_ESCAPE) return Entry{entry, -1};
            // The same answer as running out of keys: check_line_entry then expects
            // TerminalClosed, not a result.
            if (key == 0x03) return std::nullopt;  // Ctrl-C ends the run as an interrupt does
            if (key == console::KEY_BACKSPACE) {
                if (!entry.empty()) entry.pop_back();
                continue;
            }
            // A full entry drops further characters, but Enter, Escape and Backspace still work
            // because they are tested earlier. With max 0 nothing can be typed.
            if (key < 0x20 || key > 0x7E || static_cast<int>(entry.size()) >= max) continue;
            if (file_name && (key == '/' || key == '"' || key == ':')) continue;
            entry.push_back(static_cast<char>(key));
        }
        return std::nullopt;
    }

    // Scripts `keys` (ASCII codes only, so model and console see the same).
    std::string script_ascii(ByteReader& in) {
        std::string keys;
        while (!in.empty() && keys.size() < MAX_KEYS) {
            std::uint8_t b = in.take();
            if (b == 0 || b >= 0x80) {
                // These keys reach the terminal but not the returned string, so the model passes
                // over them just as the entry must.
                term.raw(key_from_byte(b));  // swallowed or an extended key: ignored by entry
            } else {
                keys.push_back(static_cast<char>(b));
                term.key(b);
            }
        }
        return keys;
    }

    void check_line_entry(ByteReader& in, bool names) {
        const std::uint8_t mode = in.take();
        const bool prefill = mode & 0x80;
        // One byte carries both settings: 0x85 means pre-fill with a limit of 5. Name entry
        // ignores the low bits and is held to 12.
        const int max = names ? 12 : (mode & 0x7F);
        // A name as name entry leaves it: printable, upper case, no / " or :.
        con.name_text.clear();
        // Up to 15 characters, so a name can be longer than the 12 allowed and the cutting of the
        // pre-fill gets tried too.
        for (int n = in.take() % 16; n > 0; --n) {
            char c = static_cast<char>(0x20 + in.take() % 0x5F);
            con.name_text.push_back(c == '/' || c == '"' || c == ':' ? '_' : c);
        }
        con.name_text = upper(con.name_text);
        // The pre-fill is cut to the limit before any key counts: with max 5, a 15-character name
        // starts the entry with its first 5.
        const std::string prefilled = con.name_text.substr(0, static_cast<std::size_t>(names ? 12 : max));
        con.status_clear();
        const std::string keys = script_ascii(in);
        auto expected = model_entry(prefill ? prefilled : "", max, names, keys);
        try {
            int result = names ? con.name_input(prefill) : con.line_input(max | (prefill ? 0x80 : 0));
            require(expected.has_value(), "entry ended before Enter or Escape");
            require(result == expected->result, "entry ended with the wrong result");
        } catch (const platform::TerminalClosed&) {
            // When the keys run out the model must have found no end either; there is then no
            // finished entry to compare.
            require(!expected.has_value(), "entry did not end at Enter or Escape");
            return;
        }
        require(con.input_text == expected->text, "entry holds other text than was typed");
        require(con.screen().attribute() == con.saved_attribute, "entry left the reverse attribute on");
        require(!con.screen().cursor_visible(), "entry left the cursor shown");
        if (names) {
            // input_text keeps the case as typed and name_text is its upper-case form, after
            // Escape as well as after Enter.
            require(con.name_text == upper(expected->text), "name_text is not the entry upper-cased");
            require(con.name_text.find_first_of("/\":") == std::string::npos, "name holds / \" or :");
            require(con.name_text.size() <= 12, "name longer than 12");
        }
        // A short entry stands on line 22 in reverse video.
        if (expected->text.size() < 80 && keys.find('\b') == std::string::npos) {
            for (std::size_t i = 0; i < expected->text.size(); ++i) {
                // Columns count from 1, so character 0 is looked for in column 1.
                const platform::Cell& cell = con.screen().cell(static_cast<int>(i) + 1, 22);
                require(cell.ch == static_cast<std::uint8_t>(expected->text[i]) && cell.attr == 0x70,
                        "the entry is not echoed in reverse video");
            }
        }
    }

    void check_dice(ByteReader& in) {
        const std::string text = in.take_bytes(MAX_TEXT);
        auto parsed = dice::parse_dice_expression(text);
        auto expected = model_dice(text);
        require(parsed == expected, "dice expression parsed otherwise than its grammar says");
    }

    void check_number(ByteReader& in) {
        const std::size_t pos = in.take() % 8;
        const std::string text = in.take_bytes(MAX_TEXT);
        // A marker value: text without a digit at pos must set the number to 0, not leave the old
        // one standing.
        con.parsed_number = 12345;
        const std::size_t end = con.parse_number(text, pos);
        std::size_t p = pos;
        std::uint16_t value = 0;
        while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
            // Wraps at 16 bits on each digit, so "70000" comes out as 4464.
            value = static_cast<std::uint16_t>(value * 10 + (text[p] - '0'));
            ++p;
        }
        require(end == p, "parse_number stopped elsewhere than the first non-digit");
        require(con.parsed_number == value, "parse_number's value is not the 16-bit wrapped value");
    }

    void check_count(ByteReader& in) {
        treasure::TreasureRequest t;
        const std::uint8_t mode = in.take();
        t.detailed = mode & 1;
        t.count_limit = t.detailed ? 100 : 1000;
        t.valuable_kind = (mode >> 1) & 1;
        // The keys are not modelled here; only a count that the prompt accepts is checked against
        // its entry.
        script_ascii(in);
        int result = 0;
        try {
            result = dialogs::ask_valuable_count(s, t);
        } catch (const platform::TerminalClosed&) {
            return;
        }
        if (result == -1) return;
        require(t.item_count >= 1 && t.item_count <= t.count_limit, "count outside 1 to its limit");
        const std::string& entry = con.input_text;
        // The order matters: std::stoi runs only once the entry is known to be one to four digits,
        // so it cannot throw.
        require(!entry.empty() && entry.size() <= 4 && entry.find_first_not_of("0123456789") == std::string::npos &&
                    std::stoi(entry) == t.item_count,
                "count taken from an entry that is not that plain number");
        if (t.detailed == 1) con.buffer_finish();
    }

    // Single letters A-Z, either case, between single commas; 1 to 20 of them.
    void check_treasure_letters(ByteReader& in) {
        const std::string text = in.take_bytes(MAX_TEXT);
        std::vector<int> expected;
        bool well_formed = !text.empty();
        // Letters sit at even offsets and commas at odd ones, hence the step of two. "a,C" gives
        // rows 0 and 2; "A," fails for its trailing comma.
        for (std::size_t pos = 0; well_formed && pos < text.size(); pos += 2) {
            const char c = static_cast<char>(upper(std::string(1, text[pos]))[0]);
            if (c < 'A' || c > 'Z') well_formed = false;
            else expected.push_back(c - 'A');
            if (pos + 1 < text.size() && (text[pos + 1] != ',' || pos + 2 == text.size())) well_formed = false;
        }
        if (expected.size() > static_cast<std::size_t>(treasure::TreasureLetters::MAX)) well_formed = false;
        treasure::TreasureLetters letters;
        const bool parsed = treasure::parse_treasure_letters(text, letters);
        require(parsed == well_formed, "treasure letters judged otherwise than their form says");
        if (!parsed) return;
        require(letters.count == static_cast<int>(expected.size()), "treasure letters miscounted");
        for (std::size_t i = 0; i < expected.size(); ++i) {
            require(letters.rows[i] == expected[i], "a treasure letter read as another row");
        }
    }

    void body(ByteReader& in) {
        if (!s.buffer.alloc()) throw Violation("no buffer");
        // check_line_entry compares the screen's attribute with this value once the entry ends.
        con.saved_attribute = 0x07;
        con.random_seed(1);
        // Without this the checks could not count on TerminalClosed when the scripted keys are
        // used up.
        term.close_when_done(true);
        switch (in.take() % 6) {
        case 0: check_dice(in); break;
        case 1: check_number(in); break;
        case 2: check_line_entry(in, false); break;
        case 3: check_line_entry(in, true); break;
        case 4: check_count(in); break;
        default: check_treasure_letters(in); break;
        }
    }
};

}  // namespace parsers_detail

inline std::optional<std::string> parsers_target(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    return fault_of([&] {
        // A new Run for each input keeps console and session state from carrying over to the next.
        auto run = std::make_unique<parsers_detail::Run>();
        run->body(in);
    });
}

}  // namespace fuzz
