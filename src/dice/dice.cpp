#include "dice/dice.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "run/session.h"

namespace dice {

namespace {

constexpr int MAX_ENTRY = 15;  // 255*255D255+255
constexpr int ROLLS_PER_PAGE = 24;

// A run of digits worth 1 to 255, however many digits it has. The console's
// number reading wraps at 16 bits, so the digits are judged here as well:
// 65541 must not pass as 5.
bool read_number(console::Console& con, std::string_view text, std::size_t& pos, int& value) {
    std::size_t end = con.parse_number(text, pos);
    if (end == pos) return false;
    long exact = 0;
    for (std::size_t i = pos; i < end; ++i) {
        exact = exact * 10 + (text[i] - '0');
        if (exact > 255) return false;
    }
    if (exact < 1) return false;
    value = static_cast<int>(exact);
    pos = end;
    return true;
}

std::string roll_line(std::int32_t roll) { return std::to_string(roll); }
std::string total_line(std::int32_t total) { return "TOTAL - " + std::to_string(total); }

}  // namespace

std::optional<DiceExpression> parse_dice_expression(console::Console& con, std::string_view text) {
    DiceExpression e;
    std::size_t pos = 0;
    int number = 0;
    if (!read_number(con, text, pos, number)) return std::nullopt;
    if (pos < text.size() && text[pos] == '*') {
        e.repeat = number;
        ++pos;
        if (!read_number(con, text, pos, number)) return std::nullopt;
    }
    e.count = number;
    if (pos >= text.size() || (text[pos] != 'D' && text[pos] != 'd')) return std::nullopt;
    ++pos;
    if (!read_number(con, text, pos, e.sides)) return std::nullopt;
    if (pos < text.size() && text[pos] == '+') {
        ++pos;
        if (!read_number(con, text, pos, e.bonus)) return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    return e;
}

void roll_dice_dialog(run::Session& s) {
    console::Console& con = s.con;
    std::optional<DiceExpression> e;
    while (!e) {
        con.status_clear();
        con.out_text("ROLL WHAT DICE ( <#*>#D#<+#> )?");
        if (con.line_input(MAX_ENTRY) == -1) return;
        e = parse_dice_expression(con, con.input_text);
    }

    if (e->repeat == 0) {
        std::int32_t roll = con.roll_dice(e->count, e->sides, e->bonus);
        con.status_clear();
        con.input_text = roll_line(roll);
        con.out_text(con.input_text);
        con.wait_continue();
        return;
    }

    int repeat = e->repeat;
    std::int32_t total = 0;
    for (;;) {
        con.clear_screen();
        int index = 0;
        bool done = false;
        while (index < ROLLS_PER_PAGE) {
            std::int32_t roll = con.roll_dice(e->count, e->sides, e->bonus);
            total += roll;
            con.input_text = roll_line(roll);
            con.out_text(con.input_text);
            if (index != ROLLS_PER_PAGE - 1) con.out_char('\n');
            if (--repeat == 0) {
                done = true;
                break;
            }
            ++index;
        }
        if (!done) {
            if (con.wait_continue() == -1) return;
            continue;
        }
        // The total needs two more lines; on line 23 or 24 it would scroll.
        if (index >= ROLLS_PER_PAGE - 2) {
            if (con.wait_continue() == -1) return;
            con.clear_screen();
        }
        con.out_char('\n');
        con.input_text = total_line(total);
        con.out_text(con.input_text);
        con.wait_continue();
        return;
    }
}

void roll_into(console::Console& con, const DiceExpression& e, Rolls& r) {
    r.rolls.clear();
    r.total = 0;
    for (int i = 0; i < std::max(e.repeat, 1); ++i) {
        r.rolls.push_back(con.roll_dice(e.count, e.sides, e.bonus));
        r.total += r.rolls.back();
    }
}

Rolls roll(console::Console& con, const DiceExpression& e) {
    Rolls r;
    roll_into(con, e, r);
    return r;
}

void rolls_text_into(std::string& text, const DiceExpression& e, const Rolls& r) {
    text.clear();
    const auto line = [&text](std::int32_t n) {
        char digits[16];
        char* end = std::to_chars(digits, digits + sizeof digits - 1, n).ptr;
        *end++ = '\n';
        text.append(digits, end);
    };
    if (e.repeat == 0) {
        line(r.total);
        return;
    }
    for (std::int32_t one : r.rolls) line(one);
    text += "\nTOTAL - ";
    line(r.total);
}

std::string rolls_text(const DiceExpression& e, const Rolls& r) {
    std::string text;
    rolls_text_into(text, e, r);
    return text;
}

std::string roll_text(console::Console& con, const DiceExpression& e) { return rolls_text(e, roll(con, e)); }

}  // namespace dice
