/*
 * Gives a sword or miscellaneous weapon a mind when a percentile roll reaches the intelligence
 * range, and leaves the item alone otherwise. That one roll also picks the row that sets
 * intelligence, communication and the number of primary picks. Mind holds the working state the
 * helpers share (running ego, alignment, picks still owed, rows already given), while WeaponMind
 * receives what is kept with the item. The stages run in a fixed order: alignment is settled
 * before a purpose is chosen from it, primary picks can add extraordinary picks, and those can add
 * a purpose. The ego is complete only at the end.
 */
#include "treasure/intelligence.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/intelligent_weapons.h"
#include "data/magic_swords.h"
#include "data/magic_weapons.h"
#include "treasure/magic_category.h"
#include "treasure/records.h"
#include "treasure/treasure_request.h"

namespace treasure {

namespace {

using namespace data;  // the sword and weapon rows named in magic_swords.h and magic_weapons.h

constexpr int ALIGNMENTS = static_cast<int>(data::weapon_alignments.size());
constexpr int ALIGNMENT_GROUP = 3;  // the three chaotic or the three lawful alignments
constexpr int DAGGER_ALIGNMENT_DIE = 7;
constexpr int SPECIAL_PURPOSE_EGO = 5;
constexpr int TELEPATHY_EGO = 5;

// Rows of a table already given to this weapon.
class Taken {
public:
    // Searches just the first count_ entries: the rest of the array is filled with zeros and would
    // make row 0 look taken.
    bool contains(int row) const { return std::find(rows_.begin(), rows_.begin() + count_, row) != rows_.begin() + count_; }
    void add(int row) {
        // The tables' limits keep a weapon within TAKEN_ROWS rows; a row past
        // them could only repeat a power, so it is not kept.
        if (count_ < static_cast<int>(rows_.size())) rows_[static_cast<std::size_t>(count_++)] = row;
    }

private:
    std::array<int, data::TAKEN_ROWS> rows_{};
    int count_ = 0;
};

// One intelligent weapon while it is rolled.
struct Mind {
    int ego = 0;
    int alignment = 0;
    int extraordinary_picks = 0;
    int purpose_picks = 0;
    Taken abilities;
    Taken powers;
};

int ego_of(std::span<const std::int8_t> egos, int row) {
    // A row outside the table has no base ego rather than reading past it.
    return row >= 0 && row < static_cast<int>(egos.size()) ? egos[static_cast<std::size_t>(row)] : 0;
}

int alignment_roll(draws::Draws& d) {
    return data::weapon_alignment_entries[static_cast<std::size_t>(d.random_below(100))];
}

// The weapon's table row decides how its alignment is found: fixed, drawn from a limited set, or
// taken from the general percentile table. Fixed rows return without drawing.
int sword_alignment(int row, draws::Draws& d) {
    if ((row >= SWORD_CURSED_FIRST && row <= SWORD_CURSED_LAST) ||
        (row >= SWORD_SUPPLEMENT_CURSED_FIRST && row <= SWORD_SUPPLEMENT_CURSED_LAST)) {
        return data::ALIGNMENT_NEUTRAL;
    }
    if (row == SWORD_HOLY_AVENGER || row == SWORD_HOLY_AVENGER_5 || row == SWORD_HOLY_AVENGER_6) {
        return data::ALIGNMENT_LAWFUL_GOOD;
    }
    if (row == SWORD_SHARPNESS || row == SWORD_SUPPLEMENT_SHARPNESS) {
        // Adds 0-2 to the first of the group, so the three chaotic alignments must stay
        // consecutive, starting at chaotic good.
        return data::ALIGNMENT_CHAOTIC_GOOD + d.random_below(ALIGNMENT_GROUP);
    }
    if (row == SWORD_VORPAL || row == SWORD_SUPPLEMENT_VORPAL) {
        return data::ALIGNMENT_LAWFUL_EVIL + d.random_below(ALIGNMENT_GROUP);
    }
    if (row == SWORD_SUN_BLADE) {
        int a = 0;
        // Rerolls until the alignment is good, which makes each good alignment equally likely
        // instead of following the percentile table.
        do a = d.random_below(ALIGNMENTS);
        while (!data::alignment_is_good(a));
        return a;
    }
    if (row == SWORD_LIFE_STEALING) {
        int a = 0;
        // The test is for not good, not for evil, so an alignment that is neither is accepted too.
        do a = d.random_below(ALIGNMENTS);
        while (data::alignment_is_good(a));
        return a;
    }
    return alignment_roll(d);
}

int misc_weapon_alignment(int row, draws::Draws& d) {
    if (row == WEAPON_MACE_OF_DISRUPTION) return data::ALIGNMENT_NEUTRAL_GOOD;
    if (row == WEAPON_CURSED_BACKBITER) return data::ALIGNMENT_NEUTRAL;
    if (row == WEAPON_DAGGER_OF_VENOM) {
        // 1-4, 6 or 7: never a good alignment.
        int a = 0;
        do a = d.roll_die(DAGGER_ALIGNMENT_DIE);
        while (a == data::ALIGNMENT_LAWFUL_GOOD);
        return a;
    }
    return alignment_roll(d);
}

// One primary-ability pick: one ability, two (after a twice roll), or none
// and an extraordinary power in its place.
void pick_primary_ability(Mind& m, draws::Draws& d, WeaponMind& kept) {
    bool twice = false;
    bool second = false;
    for (;;) {
        int r = d.random_below(100);
        // Once a twice roll has been made, anything from PRIMARY_TWICE_FIRST up is rolled again. A
        // pick therefore cannot double a second time, nor swap its second ability for an
        // extraordinary power.
        if (r >= data::PRIMARY_TWICE_FIRST && twice) continue;
        // Must come before the twice test below, which has no upper bound and would take these
        // rolls as well.
        if (r >= data::PRIMARY_EXTRAORDINARY_FIRST) {
            ++m.extraordinary_picks;
            return;
        }
        if (r >= data::PRIMARY_TWICE_FIRST) {
            twice = true;
            continue;
        }
        int row = data::primary_ability_entries[static_cast<std::size_t>(r)];
        if (m.abilities.contains(row)) continue;
        m.abilities.add(row);
        const std::string_view ability = data::primary_abilities[static_cast<std::size_t>(row)].name;
        kept.powers.push_back(ability);
        // Primary abilities are all added before any extraordinary power, so this count marks
        // where they end in kept.powers.
        ++kept.radius_powers;
        m.ego += 1;
        // After a twice roll the first ability goes round once more and the second returns. For
        // example twice, A, A, B gives A and B for 2 ego: the repeated A is rerolled and costs
        // nothing.
        if (twice && !second) {
            second = true;
            continue;
        }
        return;
    }
}

// One extraordinary-power pick: one power or two; its rolls of 99 add
// special purposes on the way.
void pick_extraordinary_power(Mind& m, draws::Draws& d, WeaponMind& kept) {
    bool twice = false;
    bool second = false;
    for (;;) {
        int r = d.random_below(100);
        // After a twice roll this also rerolls 99, so a purpose can be added only before the
        // doubling.
        if (r >= data::EXTRAORDINARY_TWICE_FIRST && twice) continue;
        // Tested ahead of the open-ended ranges below, which would swallow it. The roll does not
        // use up the pick: the loop goes on until a power is given.
        if (r == data::EXTRAORDINARY_PURPOSE) {
            ++m.purpose_picks;
            continue;
        }
        if (r >= data::EXTRAORDINARY_NO_EFFECT_FIRST) continue;
        if (r >= data::EXTRAORDINARY_TWICE_FIRST) {
            twice = true;
            continue;
        }
        int row = data::extraordinary_power_entries[static_cast<std::size_t>(r)];
        if (m.powers.contains(row)) continue;
        m.powers.add(row);
        kept.powers.emplace_back(data::extraordinary_powers[static_cast<std::size_t>(row)].name);
        m.ego += 2;
        if (twice && !second) {
            second = true;
            continue;
        }
        return;
    }
}

// Rows 6-8 of the roll name a purpose that depends on the weapon's alignment.
int special_purpose(int rolled, int alignment) {
    // The case labels are rows of the roll, not outcomes. A good weapon rolling
    // PURPOSE_KILL_CHAOTICS gets PURPOSE_SLAY_EVIL; the purpose of killing chaotics is reached
    // only by a lawful weapon, through the first case.
    switch (rolled) {
    case data::PURPOSE_KILL_LAWFULS:
        if (data::alignment_is_chaotic(alignment)) return data::PURPOSE_KILL_LAWFULS;
        if (data::alignment_is_lawful(alignment)) return data::PURPOSE_KILL_CHAOTICS;
        return data::PURPOSE_KILL_NON_NEUTRALS;
    case data::PURPOSE_KILL_CHAOTICS:
        if (data::alignment_is_good(alignment)) return data::PURPOSE_SLAY_EVIL;
        if (data::alignment_is_evil(alignment)) return data::PURPOSE_SLAY_GOOD;
        return data::PURPOSE_SLAY_GOOD_AND_EVIL;
    case data::PURPOSE_KILL_NON_NEUTRALS:
        return data::PURPOSE_SLAY_NON_HUMAN;
    default:
        return rolled;
    }
}

}  // namespace

void add_intelligence(TreasureRequest& t, draws::Draws& d, MagicItem& item) {
    int r = d.random_below(100);
    if (r < data::WEAPON_IQ_FIRST_ROLL) return;
    // The same roll that passed the test above indexes the table, so no second draw is made.
    const data::WeaponIq& iq = data::weapon_iq_table[data::weapon_iq_entries[static_cast<std::size_t>(r)]];
    Mind m;
    if (iq.communication == data::COMMUNICATION_TELEPATHY) m.extraordinary_picks = 1;

    if (t.category == CATEGORY_SWORDS) {
        m.ego = ego_of(data::sword_ego, t.weapon_index);
        m.alignment = sword_alignment(t.weapon_index, d);
    } else {
        m.ego = ego_of(data::misc_weapon_ego, t.weapon_index);
        m.alignment = misc_weapon_alignment(t.weapon_index, d);
    }
    WeaponMind& kept = item.mind.emplace();
    kept.alignment = data::weapon_alignments[static_cast<std::size_t>(m.alignment)].name;
    kept.communication = data::weapon_communication[static_cast<std::size_t>(iq.communication)];

    // Relies on the order of the communication codes: speech and every code above it brings
    // languages.
    if (iq.communication >= data::COMMUNICATION_SPEECH) {
        // The table holds one less than the number of languages, so the weapon knows at least one
        // if the entry is 0.
        int languages = data::weapon_language_entries[static_cast<std::size_t>(d.random_below(100))] + 1;
        kept.languages = languages;
        // One ego for every two languages, rounded up: 1 or 2 languages add 1, 3 or 4 add 2.
        m.ego += (languages + 1) / 2;
    }

    for (int i = 0; i < iq.primary_abilities; ++i) pick_primary_ability(m, d, kept);
    // Primary picks may add extraordinary picks, and those may add special
    // purposes; a weapon has one purpose however many it rolls.
    for (int i = 0; i < m.extraordinary_picks; ++i) pick_extraordinary_power(m, d, kept);

    if (m.purpose_picks > 0) {
        int purpose = special_purpose(data::special_purpose_entries[static_cast<std::size_t>(d.random_below(100))], m.alignment);
        int power = data::purpose_power_entries[static_cast<std::size_t>(d.random_below(100))];
        kept.purpose = data::special_purposes[static_cast<std::size_t>(purpose)];
        kept.purpose_power = data::purpose_powers[static_cast<std::size_t>(power)].name;
        m.ego += SPECIAL_PURPOSE_EGO;
    }

    if (iq.communication == data::COMMUNICATION_SPEECH_EGO_1) m.ego += 1;
    if (iq.communication == data::COMMUNICATION_TELEPATHY) m.ego += TELEPATHY_EGO;

    kept.intelligence = iq.intelligence;
    // Copied last, when every part is in. Three languages (2), two primary abilities (2), one
    // extraordinary power (2) and a purpose (5) add 11 to the base ego.
    kept.ego = m.ego;
}

}  // namespace treasure
