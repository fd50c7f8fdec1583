#include "character/computation.h"

#include "character/combat.h"
#include "character/hit_points.h"
#include "character/modifiers.h"
#include "character/outfit.h"
#include "character/spells.h"

namespace character {

// Later steps read earlier ones: hit points read con_hp_adjust, THAC0 reads
// strength_to_hit, the armour class reads the armour and dex_defense, the
// movement reads the armour.
void compute_character(Character& c, bool use_vornhalt, draws::Draws& d) {
    apply_ability_tables(c);
    roll_height(c, d);
    roll_weight(c, d);
    roll_hit_points(c, d);
    choose_weapons(c, use_vornhalt, d);
    choose_armour(c, use_vornhalt, d);
    fit_out(c, use_vornhalt, d);
    compute_thac0(c);
    compute_saving_throws(c);
    choose_languages(c, d);
    choose_secondary_skills(c, d);
    compute_spell_slots(c);
    fill_spellbook(c, use_vornhalt, d);
    compute_thief_skills(c);
    compute_movement(c);
    roll_money(c, d);
}

}  // namespace character
