// Levels within the race's limits, a cavalier's growth with experience, and
// the alignment.
#pragma once

#include <cstdint>

#include "character/character.h"
#include "draws/draws.h"

namespace character {

// The highest level the character may take in classes[slot]: the class's own
// row of the permission table for its race, lowered for some races by a low
// strength, intelligence or dexterity.
int level_limit(const Character& c, int slot, bool use_vornhalt);

// True for a CAVALIER, and for a PALADIN under the supplement: they grow
// their scores and show percentiles beside them.
bool grows_like_cavalier(const Character& c, bool use_vornhalt);
// A paladin under the supplement, who is also a cavalier.
bool supplement_paladin(const Character& c, bool use_vornhalt);

// Raises `score` through `percentile` once per level above the first (of
// classes[0]), up to `limit`; the percentile is rolled afresh first.
void grow_score(std::int16_t& score, std::int16_t& percentile, int limit, int level, draws::Draws& d);
// For a cavalier: fresh percentiles and the growth of STR, DEX, CON (and a
// supplement PALADIN's CHA). For anyone else it only clears
// cavalier_percentiles.
void grow_cavalier_scores(Character& c, bool use_vornhalt, draws::Draws& d);

// The alignments the classes leave: `forced` is the one a class forces (then
// no menu is shown), else NONE and `allowed` has bit n for alignment n.
struct AlignmentChoice {
    int forced;
    int allowed;
};
AlignmentChoice permitted_alignments(const Character& c);

}  // namespace character
