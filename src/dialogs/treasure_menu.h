// The treasure generator's menu and its dialogs: the treasure-type letters,
// the magic item categories and counts, the detail and count prompts of gems
// and jewellery; and the composing of each kind of treasure into the result
// buffer of a session, drawn by the rules and written by their renderer.
#pragma once

#include "draws/draws.h"
#include "treasure/treasure_types.h"

namespace run {
struct Session;
}

namespace treasure {
struct TreasureRequest;
}

namespace dialogs {

using treasure::TreasureRequest;

// Runs until Q; the session's result kind is treasure meanwhile.
void treasure_menu(run::Session& s, TreasureRequest& t);

// "D)ETAILED OR B)RIEF?": sets detailed and count_limit (100 detailed, 1000
// brief). 0, or -1 on Escape with nothing changed.
int ask_detail_mode(run::Session& s, TreasureRequest& t);

// "HOW MANY GEMS (1-100)?" and the like, asked until the answer is a plain
// decimal number from 1 to count_limit. Sets item_count and remaining, starts
// composing a result when detailed, clears total_value. 0, or -1 on Escape
// (nothing started).
int ask_valuable_count(run::Session& s, TreasureRequest& t);

// "12 GEMS - TOTAL VALUE 4560 GP" of the request, in the status area, with
// the continue prompt.
void show_brief_total(run::Session& s, TreasureRequest& t);

// The G and J entries: detail, count, then the itemised result through the
// editor, keep, save and print flow, or the brief total. 0, or -1 when the
// user backed out.
int gem_generator(run::Session& s, TreasureRequest& t);
int jewellery_generator(run::Session& s, TreasureRequest& t);

// The M entry: category, count, then the items through the editor, keep,
// save and print flow. Returns when the request is done or backed out of.
void magic_item_menu(run::Session& s, TreasureRequest& t);

// The T entry of the treasure menu: the letters, then the hoard through the
// editor, keep, save and print flow, or "NO TREASURE GENERATED". Returns to
// the menu, also on Escape at the letter prompt.
void treasure_by_letters(run::Session& s, TreasureRequest& t);
void treasure_by_letters(run::Session& s, TreasureRequest& t, draws::Draws& d);

// --- Composing into the result under way ----------------------------------
// Each draws through the rules into t.records (or records of its own when
// the request has none), and writes the text at the result buffer's append
// point, as the console's capture mode does.

// t.item_count items of `category`.
void generate_magic_category(run::Session& s, TreasureRequest& t, draws::Draws& d, int category);
// The request's gems or jewellery: an itemised list with its total when
// detailed, nothing (the total alone is shown) when not.
void list_valuables(run::Session& s, TreasureRequest& t, draws::Draws& d);
// "12 GEMS - TOTAL VALUE 4560 GP" of the request through the console.
void print_value_total(run::Session& s, TreasureRequest& t);
// A rolled hoard, drawn by `generate`; true when anything was written.
bool compose_hoard(run::Session& s, TreasureRequest& t, treasure::Hoard& h, draws::Draws& d,
                   treasure::CategoryGenerator generate = treasure::generate_hoard_category);
// The whole hoard of `letters` as a result, from buffer_begin to
// buffer_finish; true when anything was written.
bool compose_letters(run::Session& s, TreasureRequest& t, const treasure::TreasureLetters& letters, draws::Draws& d);

}  // namespace dialogs
