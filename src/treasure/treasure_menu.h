// The treasure generator's menu, and the detail and count prompts, total line
// and brief result that the gem and jewellery entries share.
#pragma once

namespace app {
struct Session;
}

namespace treasure {

// Runs until Q; result_kind is 1 meanwhile.
void treasure_menu(app::Session& s);

// "D)ETAILED OR B)RIEF?": sets detailed and count_limit (100 detailed, 1000
// brief). 0, or -1 on Escape with nothing changed.
int ask_detail_mode(app::Session& s);

// "HOW MANY GEMS (1-100)?" and the like, asked until the answer is a plain
// decimal number from 1 to count_limit. Sets item_count and remaining, starts
// composing a result when detailed, clears total_value. 0, or -1 on Escape
// (nothing started).
int ask_valuable_count(app::Session& s);

// "12 GEMS - TOTAL VALUE 4560 GP" through out_text, no line end.
void print_value_total(app::Session& s);

// The total line in the status area, with the continue prompt.
void show_brief_total(app::Session& s);

// The G and J entries: detail, count, then the itemised result through the
// editor, keep, save and print flow, or the brief total. 0, or -1 when the
// user backed out.
int gem_generator(app::Session& s);
int jewellery_generator(app::Session& s);

}  // namespace treasure
