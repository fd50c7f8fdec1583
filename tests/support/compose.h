// The treasure rules' draws composed as the program composes them: drawn
// into records, then written by the renderer at the result buffer's append
// point of a test session (between buffer_begin and buffer_finish).
#pragma once


#include "draws/draws.h"
#include "render/treasure_text.h"
#include "run/session.h"
#include "text/writer.h"
#include "treasure/gems.h"
#include "treasure/intelligence.h"
#include "treasure/records.h"
#include "treasure/treasure_request.h"
#include "treasure/treasure_types.h"

namespace test {

using RuleGenerator = void (*)(treasure::TreasureRequest&, draws::Draws&);

// What `Generate` draws for the request, in the text the program makes of
// it: magic items line by line; an itemised list of gems or jewellery with
// its total, and nothing for a brief one.
template <RuleGenerator Generate>
void composed(run::Session& s, treasure::TreasureRequest& t, draws::Draws& d) {
    t.records.clear();
    t.use_vornhalt = s.use_vornhalt;
    Generate(t, d);
    text::Writer out(s.buffer);
    render::magic_items_text(out, t.records);
    const bool valuables = Generate == &treasure::list_gems || Generate == &treasure::list_jewellery ||
                               Generate == &treasure::list_valuables;
    if (valuables && t.detailed == 1) {
        render::valuables_text(out, t.valuable_kind == treasure::VALUABLE_JEWELLERY, t.records);
    }
}

// The mind of the weapon just drawn, as it follows the weapon's name, and
// the empty line that ends the weapon.
inline void add_intelligence(run::Session& s, treasure::TreasureRequest& t, draws::Draws& d,
                             treasure::MagicItem* item = nullptr) {
    treasure::MagicItem own;
    treasure::MagicItem& mind_of = item != nullptr ? *item : own;
    treasure::add_intelligence(t, d, mind_of);
    text::Writer out(s.buffer);
    if (mind_of.mind) render::weapon_mind_text(out, *mind_of.mind);
    out.out_char(text::PARAGRAPH_END);
}

// The request's maps as a hoard shows them, "%d MAP(S)", no line end.
inline void generate_maps(run::Session& s, treasure::TreasureRequest& t) {
    text::Writer out(s.buffer);
    render::maps_text(out, t.item_count);
}

}  // namespace test
