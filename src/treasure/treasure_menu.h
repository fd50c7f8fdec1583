// The treasure generator's menu, and the detail and count prompts, total line
// and brief result that the gem and jewellery entries share.
#pragma once

namespace run {
struct Session;
}

namespace treasure {

struct TreasureRequest;

// Runs until Q; result_kind is 1 meanwhile.
void treasure_menu(run::Session& s, TreasureRequest& t);

// "D)ETAILED OR B)RIEF?": sets detailed and count_limit (100 detailed, 1000
// brief). 0, or -1 on Escape with nothing changed.
int ask_detail_mode(run::Session& s, TreasureRequest& t);

// "HOW MANY GEMS (1-100)?" and the like, asked until the answer is a plain
// decimal number from 1 to count_limit. Sets item_count and remaining, starts
// composing a result when detailed, clears total_value. 0, or -1 on Escape
// (nothing started).
int ask_valuable_count(run::Session& s, TreasureRequest& t);

// "12 GEMS - TOTAL VALUE 4560 GP" through out_text, no line end.
void print_value_total(run::Session& s, TreasureRequest& t);

// The total line in the status area, with the continue prompt.
void show_brief_total(run::Session& s, TreasureRequest& t);

// The G and J entries: detail, count, then the itemised result through the
// editor, keep, save and print flow, or the brief total. 0, or -1 when the
// user backed out.
int gem_generator(run::Session& s, TreasureRequest& t);
int jewellery_generator(run::Session& s, TreasureRequest& t);

}  // namespace treasure
