/*
 * Turns classes, race and scores into level ceilings, grows a cavalier's scores with its level,
 * and narrows the alignments its classes leave open. level_limit starts from a table entry and
 * takes off a loss worked out from the race and scores. Growth reads levels[0], so the level must
 * be settled first. It also changes the scores in place, so running it twice on one character
 * would raise them twice.
 */
#include "character/level_alignment.h"

#include <algorithm>

#include "character/abilities.h"
#include "character/class_race.h"
#include "character/table_rows.h"
#include "data/character_classes.h"

namespace character {

namespace {

// Below 17 costs two levels, 17 one, 18 and more none.
int score_rule(int score) {
    if (score < 17) return 2;
    if (score == 17) return 1;
    return 0;
}

// How many levels the class loses for the race through its scores.
int limit_loss(const Character& c, int cls) {
    const auto& a = c.abilities;
    switch (cls) {
    case FIGHTER:
        switch (c.race) {
        case DWARF:
        case ELF:
        case HALF_ELF:
            return score_rule(a[STRENGTH]);
        case GNOME:
            return a[STRENGTH] < 18 ? 1 : 0;
        case HALFLING:
            if (c.subrace == HAIRFOOT) return 2;
            if (c.subrace == TALLFELLOW) return score_rule(a[STRENGTH]);
            return a[STRENGTH] < 18 ? 2 : 1;  // STOUT
        default:
            return 0;
        }
    case RANGER:
        return c.race == HALF_ELF ? score_rule(a[STRENGTH]) : 0;
    case MAGIC_USER:
        return (c.race == ELF || c.race == HALF_ELF) ? score_rule(a[INTELLIGENCE]) : 0;
    case ILLUSIONIST:
        if (c.race != GNOME) return 0;
        // Dexterity decides first: at 17 or less it alone sets the loss, and intelligence counts
        // only once dexterity is 18 or more.
        if (a[DEXTERITY] >= 18) return score_rule(a[INTELLIGENCE]);
        return a[DEXTERITY] == 17 ? 1 : 2;
    case THIEF:
        return c.race == HALF_ORC ? score_rule(a[DEXTERITY]) : 0;
    default:
        return 0;
    }
}

}  // namespace

// The table entry carries other bits beside the level, so it is masked first. With an entry of 7,
// an elven fighter of strength 16 loses two levels and stops at 5.
int level_limit(const Character& c, int slot, bool use_vornhalt) {
    int cls = c.classes[at(slot)];
    // Each class of a combination has its levels from its own row.
    int limit = data::race_permissions[at(class_row(cls, use_vornhalt))][at(c.race)] & data::LEVEL_BITS;
    // Never below 1, so the prompt always has an answer.
    return std::max(1, limit - limit_loss(c, cls));
}

bool supplement_paladin(const Character& c, bool use_vornhalt) { return use_vornhalt && c.classes[0] == PALADIN; }

bool grows_like_cavalier(const Character& c, bool use_vornhalt) {
    return c.classes[0] == CAVALIER || supplement_paladin(c, use_vornhalt);
}

void grow_score(std::int16_t& score, std::int16_t& percentile, int limit, int level, draws::Draws& d) {
    percentile = static_cast<std::int16_t>(d.roll_die(100));
    for (int i = 1; i < level; ++i) {
        // Two ten-sided dice add at most 20 to a percentile of at most 100, so a level raises the
        // score by one point at the most. From 95, a roll of 12 gives 107, which becomes 7 and one
        // more point; exactly 100 does not carry.
        percentile = static_cast<std::int16_t>(percentile + d.roll_dice(2, 10, 0));
        if (percentile <= 100) continue;
        percentile = static_cast<std::int16_t>(percentile - 100);
        ++score;
        // A carry past the limit leaves the score at the limit with a full 100, and the remaining
        // levels draw no dice.
        if (score > limit) {
            score = static_cast<std::int16_t>(limit);
            percentile = 100;
            return;
        }
    }
}

void grow_cavalier_scores(Character& c, bool use_vornhalt, draws::Draws& d) {
    if (!grows_like_cavalier(c, use_vornhalt)) {
        c.cavalier_percentiles = 0;
        return;
    }
    c.cavalier_percentiles = 1;
    int level = c.levels[0];
    grow_score(c.abilities[STRENGTH], c.exceptional_strength, data::CAVALIER_SCORE_LIMIT, level, d);
    grow_score(c.abilities[DEXTERITY], c.dex_percentile,
               c.race == ELF ? data::CAVALIER_ELF_DEX_LIMIT : data::CAVALIER_SCORE_LIMIT, level, d);
    grow_score(c.abilities[CONSTITUTION], c.con_percentile, data::CAVALIER_SCORE_LIMIT, level, d);
    if (c.classes[0] == PALADIN) grow_score(c.abilities[CHARISMA], c.cha_percentile, data::CAVALIER_SCORE_LIMIT, level, d);
    // Comes after the growth because exceptional_strength was rewritten by it.
    set_strength_bracket(c);
}

AlignmentChoice permitted_alignments(const Character& c) {
    int allowed = (1 << data::ALIGNMENTS) - 1;
    for (int i = 0; i < class_count(c); ++i) {
        std::int16_t p = data::alignment_permissions[at(c.classes[at(i)])];
        // A negative entry forces the alignment held in its low byte and ends the search, dropping
        // whatever earlier classes had allowed.
        if (p < 0) return {p & 0xFF, 1 << (p & 0xFF)};
        allowed &= p;
    }
    return {NONE, allowed};
}

}  // namespace character
