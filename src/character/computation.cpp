#include "character/computation.h"

namespace character {

// Later steps read earlier ones: hit points read con_hp_adjust, THAC0 reads
// strength_to_hit, the armour class reads the armour and dex_defense, the
// movement reads the armour.
void compute_character(Character& c, bool use_vornhalt, console::Draws& d) {
    // 1. ability table lookups
    // 2. height
    // 3. weight
    // 4. hit points
    // 5. weapon proficiencies and weapons carried
    // 6. armour worn
    // 7. shield, equipment and armour class
    // 8. THAC0
    // 9. saving throws
    // 10. languages and the intelligence spell values
    // 11. secondary skills
    // 12. spells per day
    // 13. spellbook
    // 14. thief skills
    // 15. movement
    // 16. money
    (void)c;
    (void)use_vornhalt;
    (void)d;
}

}  // namespace character
