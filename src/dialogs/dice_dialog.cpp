// The dice roller's dialog: an expression typed, its rolls shown a page at
// a time with the total, each roll drawn as it is shown.
#include "dialogs/dice_dialog.h"

#include <cstdint>
#include <optional>
#include <string>

#include "console/console.h"
#include "dice/dice.h"
#include "render/dice_text.h"
#include "run/session.h"

namespace dialogs {

namespace {

constexpr int MAX_ENTRY = 15;  // 255*255D255+255
constexpr int ROLLS_PER_PAGE = 24;

std::string roll_line(std::int32_t roll) { return std::to_string(roll); }

}  // namespace

void roll_dice_dialog(run::Session& s) {
    console::Console& con = s.con;
    std::optional<dice::DiceExpression> e;
    while (!e) {
        con.status_clear();
        con.out_text("ROLL WHAT DICE ( <#*>#D#<+#> )?");
        if (con.line_input(MAX_ENTRY) == -1) return;
        e = dice::parse_dice_expression(con.input_text);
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
        con.input_text.clear();
        render::append_total_line(con.input_text, total);
        con.out_text(con.input_text);
        con.wait_continue();
        return;
    }
}

}  // namespace dialogs
