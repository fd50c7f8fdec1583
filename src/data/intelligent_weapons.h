// Rule data of intelligent weapons: intelligence and communication,
// alignment, languages, primary abilities, extraordinary powers, special
// purposes with their powers, and the base ego of every sword and
// miscellaneous weapon row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "draws/percent.h"
#include "data/table_checks.h"

namespace data {

// A weapon's intelligence roll, 75-99 (below 75 it has none), read by the
// same percentile lookup as every table.
struct WeaponIq {
    std::int8_t bound;
    std::int8_t intelligence;
    std::int8_t primary_abilities;  // primary-ability picks
    std::int8_t communication;      // index into weapon_communication
};

inline constexpr auto weapon_iq_table = std::to_array<WeaponIq>({
    // bound, intelligence, primary picks, communication
    {83, 12, 1, 0},
    {89, 13, 2, 1},
    {94, 14, 2, 2},
    {97, 15, 3, 3},
    {99, 16, 3, 4},
    {100, 17, 3, 5},
});
static_assert(weapon_iq_table.size() == 6);
// Below this roll a weapon has no intelligence.
inline constexpr int WEAPON_IQ_FIRST_ROLL = 75;

// Communication 2 and above is speech: such a weapon knows languages.
inline constexpr auto weapon_communication = std::to_array<std::string_view>({
    "SEMI-EMPATHY", "EMPATHY", "SPEECH", "SPEECH", "SPEECH", "SPEECH & TELEPATHY",
});
static_assert(weapon_communication.size() == 6);
inline constexpr int COMMUNICATION_SPEECH = 2;
inline constexpr int COMMUNICATION_SPEECH_EGO_1 = 4;  // ego +1
inline constexpr int COMMUNICATION_TELEPATHY = 5;     // ego +5 and one extraordinary power

struct NamedBound {
    std::string_view name;
    std::int8_t bound;
};

// Not the order of the character alignments: the rules of the weapon rows
// and of the special purposes name these indices.
inline constexpr auto weapon_alignments = std::to_array<NamedBound>({
    // name, bound
    {"CHAOTIC GOOD", 5},
    {"CHAOTIC NEUTRAL", 15},
    {"CHAOTIC EVIL", 20},
    {"NEUTRAL EVIL", 25},
    {"LAWFUL EVIL", 30},
    {"LAWFUL GOOD", 55},
    {"LAWFUL NEUTRAL", 60},
    {"NEUTRAL", 80},
    {"NEUTRAL GOOD", 100},
});
static_assert(weapon_alignments.size() == 9);
inline constexpr int ALIGNMENT_CHAOTIC_GOOD = 0;
inline constexpr int ALIGNMENT_CHAOTIC_NEUTRAL = 1;
inline constexpr int ALIGNMENT_CHAOTIC_EVIL = 2;
inline constexpr int ALIGNMENT_NEUTRAL_EVIL = 3;
inline constexpr int ALIGNMENT_LAWFUL_EVIL = 4;
inline constexpr int ALIGNMENT_LAWFUL_GOOD = 5;
inline constexpr int ALIGNMENT_LAWFUL_NEUTRAL = 6;
inline constexpr int ALIGNMENT_NEUTRAL = 7;
inline constexpr int ALIGNMENT_NEUTRAL_GOOD = 8;

constexpr bool alignment_is_good(int a) {
    return a == ALIGNMENT_CHAOTIC_GOOD || a == ALIGNMENT_LAWFUL_GOOD || a == ALIGNMENT_NEUTRAL_GOOD;
}
constexpr bool alignment_is_evil(int a) {
    return a == ALIGNMENT_CHAOTIC_EVIL || a == ALIGNMENT_NEUTRAL_EVIL || a == ALIGNMENT_LAWFUL_EVIL;
}
constexpr bool alignment_is_chaotic(int a) { return a >= ALIGNMENT_CHAOTIC_GOOD && a <= ALIGNMENT_CHAOTIC_EVIL; }
constexpr bool alignment_is_lawful(int a) { return a >= ALIGNMENT_LAWFUL_EVIL && a <= ALIGNMENT_LAWFUL_NEUTRAL; }

// Languages a speaking weapon knows: entry i is i + 1 languages.
inline constexpr auto weapon_languages = std::to_array<std::int8_t>({40, 70, 85, 95, 99, 100});
static_assert(weapon_languages.size() == 6);

// Each text is completed by ", %s' RADIUS". Rolls from the last bound up
// (92-99) are the twice and extraordinary-power rolls.
inline constexpr auto primary_abilities = std::to_array<NamedBound>({
    // text, bound
    {"DETECT SHIFTING ROOMS/WALLS IN A 10", 11},
    {"DETECT SLOPING PASSAGE IN A 10", 22},
    {"DETECT TRAPS OF LARGE SIZE IN A 10", 33},
    {"DETECT EVIL/GOOD IN A 10", 44},
    {"DETECT PRECIOUS METALS, KIND & AMOUNT IN A 20", 55},
    {"DETECT GEMS, KIND & NUMBER IN A 5", 66},
    {"DETECT MAGIC IN A 10", 77},
    {"DETECT SECRET DOORS IN A 5", 82},
    {"DETECT INVISIBLE OBJECTS IN A 10", 87},
    {"LOCATE OBJECT IN A 120", 92},
});
static_assert(primary_abilities.size() == 10);
inline constexpr int PRIMARY_TWICE_FIRST = 92;  // 92-97: this pick gives two
inline constexpr int PRIMARY_EXTRAORDINARY_FIRST = 98;  // 98-99: an extraordinary power instead

// Rolls from the last bound up (94-99) are the twice, no-effect and
// special-purpose rolls.
inline constexpr auto extraordinary_powers = std::to_array<NamedBound>({
    // text, bound
    {"CHARM PERSON ON CONTACT (3 TIMES/DAY)", 7},
    {"CLAIRAUDIENCE (30' RANGE, 3 TIMES/DAY, 1 ROUND PER USE)", 15},
    {"CLAIRVOYANCE (30' RANGE, 3 TIMES/DAY, 1 ROUND PER USE)", 22},
    {"DETERMINE DIRECTIONS & DEPTH (2 TIMES/DAY)", 28},
    {"ESP (30' RANGE, 3 TIMES/DAY, 1 ROUND PER USE)", 34},
    {"FLYING (120' PER TURN, 1 HOUR/DAY)", 41},
    {"HEAL (1 TIME/DAY)", 47},
    {"ILLUSION (120' RANGE, 2 TIMES/DAY, AS THE WAND)", 54},
    {"LEVITATION (1 TURN DURATION, 3 TIMES/DAY, AT 6TH LEVEL OF ABILITY) ", 61},
    {"STRENGTH (1 TIME/DAY, WIELDER ONLY)", 67},
    {"TELEKINESIS (2,500GP MAX, 2 TIMES/DAY, 1 ROUND PER USE)", 75},
    {"TELEPATHY (60' RANGE, 2 TIMES/DAY)", 81},
    {"TELEPORTATION (1 TIME/DAY, 6000GP WT. MAX, 2 SEGMENTS TO ACTIVATE)", 88},
    {"X-RAY VISION (40' RANGE, 2 TIMES/DAY, 1 TURN PER USE)", 94},
});
static_assert(extraordinary_powers.size() == 14);
inline constexpr int EXTRAORDINARY_TWICE_FIRST = 94;  // 94-96: this pick gives two
inline constexpr int EXTRAORDINARY_NO_EFFECT_FIRST = 97;  // 97-98: roll again
inline constexpr int EXTRAORDINARY_PURPOSE = 99;          // a special purpose, and roll again

// The first nine purposes are rolled; the last four stand in for rows 6 and 7
// by the weapon's alignment.
inline constexpr auto special_purposes = std::to_array<std::string_view>({
    "DEFEAT DIAMETRICALLY OPPOSED ALIGNMENT",
    "SLAY CLERICS",
    "SLAY FIGHTERS",
    "SLAY MAGIC-USERS",
    "SLAY THIEVES",
    "SLAY BARD & MONKS",
    "KILL LAWFULS",
    "KILL CHAOTICS",
    "KILL NON-NEUTRALS",
    "SLAY GOOD",
    "SLAY EVIL",
    "SLAY GOOD AND EVIL",
    "SLAY NON-HUMAN MONSTERS",
});
static_assert(special_purposes.size() == 13);
inline constexpr auto special_purpose_bounds = std::to_array<std::int8_t>({10, 20, 30, 40, 50, 55, 65, 75, 100});
static_assert(special_purpose_bounds.size() == 9);
inline constexpr int PURPOSE_KILL_LAWFULS = 6;
inline constexpr int PURPOSE_KILL_CHAOTICS = 7;
inline constexpr int PURPOSE_KILL_NON_NEUTRALS = 8;
inline constexpr int PURPOSE_SLAY_GOOD = 9;
inline constexpr int PURPOSE_SLAY_EVIL = 10;
inline constexpr int PURPOSE_SLAY_GOOD_AND_EVIL = 11;
inline constexpr int PURPOSE_SLAY_NON_HUMAN = 12;

inline constexpr auto purpose_powers = std::to_array<NamedBound>({
    // word, bound
    {"BLINDNESS (2-12 ROUNDS)", 10},
    {"CONFUSION (2-12 ROUNDS)", 20},
    {"DISINTEGRATE", 25},
    {"FEAR", 55},
    {"INSANITY", 65},
    {"PARALYSIS", 80},
    {"+2 ON SAVING THROWS, -1/DIE OF DAMAGE SUSTAINED", 100},
});
static_assert(purpose_powers.size() == 7);

// Base ego of each sword_table row.
inline constexpr auto sword_ego = std::to_array<std::int8_t>({
    1, 3, 4, 4, 5, 5, 2, 2, 4, 4, 4, 3, 9, 4, 8, 5, 10, 10, 10, 2,   // rows 0-19
    4, 2, 6, 1, 2, 2, 1, 3, 4, 4, 5, 5, 2, 2, 4, 4, 4, 3, 9, 5,      // rows 20-39
    4, 8, 5, 2, 2, 4, 12, 12, 6, 10, 10, 12, 10, 12, 4, 4, 8, 8, 4,  // rows 40-58
});
static_assert(sword_ego.size() == 59);

// Base ego of each misc_weapon_table row; the missiles, which never get an
// intelligence, have 0.
inline constexpr auto misc_weapon_ego = std::to_array<std::int8_t>({
    0, 0, 0, 0, 1, 2, 4, 3, 1, 0, 1, 6, 2, 2, 3, 5, 2, 1, 1, 2,  // rows 0-19
    6, 10, 2, 1, 2, 2, 4, 1, 1, 2, 4, 1, 2, 3, 2, 6, 0, 0, 0, 0,  // rows 20-39
    0, 0, 0, 0, 0, 0, 0, 4, 6, 2, 3, 1, 2, 4, 3, 5, 2, 4, 3, 1,   // rows 40-59
    3, 1, 2, 2, 1, 3, 2, 1, 3, 1, 3, 5, 4, 4, 5,                  // rows 60-74
});
static_assert(misc_weapon_ego.size() == 75);

// Rows of the taken lists: enough for every weapon (at most three primary
// picks of two abilities; at most four extraordinary picks of two powers).
inline constexpr int TAKEN_ROWS = 8;

inline constexpr auto named_bound = [](const NamedBound& row) { return row.bound; };

// The row each draw 0-99 takes, laid out once: a lookup is one load.
inline constexpr auto iq_bound = [](const WeaponIq& row) { return row.bound; };
inline constexpr auto weapon_iq_entries = draws::percent_entries(weapon_iq_table, iq_bound);
inline constexpr auto weapon_alignment_entries = draws::percent_entries(weapon_alignments, named_bound);
inline constexpr auto weapon_language_entries = draws::percent_entries(weapon_languages);
inline constexpr auto primary_ability_entries = draws::percent_entries(primary_abilities, named_bound);
inline constexpr auto extraordinary_power_entries = draws::percent_entries(extraordinary_powers, named_bound);
inline constexpr auto special_purpose_entries = draws::percent_entries(special_purpose_bounds);
inline constexpr auto purpose_power_entries = draws::percent_entries(purpose_powers, named_bound);

// --- Compile-time checks ------------------------------------------------------

static_assert(draws::rows_rise_to_100(weapon_iq_table, iq_bound));
static_assert(weapon_iq_table[0].bound == 83 && weapon_iq_table[0].intelligence == 12 &&
              weapon_iq_table[0].primary_abilities == 1 && weapon_iq_table[0].communication == 0);
static_assert(weapon_iq_table[5].intelligence == 17 && weapon_iq_table[5].primary_abilities == 3 &&
              weapon_iq_table[5].communication == COMMUNICATION_TELEPATHY);
static_assert(std::string_view(weapon_communication[COMMUNICATION_TELEPATHY]) == "SPEECH & TELEPATHY");

static_assert(draws::rows_rise_to_100(weapon_alignments, named_bound));
static_assert(std::string_view(weapon_alignments[ALIGNMENT_LAWFUL_GOOD].name) == "LAWFUL GOOD");
static_assert(std::string_view(weapon_alignments[ALIGNMENT_NEUTRAL].name) == "NEUTRAL");
static_assert(std::string_view(weapon_alignments[ALIGNMENT_NEUTRAL_GOOD].name) == "NEUTRAL GOOD");
static_assert(std::string_view(weapon_alignments[ALIGNMENT_CHAOTIC_NEUTRAL].name) == "CHAOTIC NEUTRAL");

static_assert(draws::bounds_rise_to_100(weapon_languages));

// The tables whose highest rolls carry special meanings end below 100.
static_assert(draws::rows_rise_to(primary_abilities, named_bound, PRIMARY_TWICE_FIRST));
static_assert(std::string_view(primary_abilities[6].name) == "DETECT MAGIC IN A 10");
static_assert(std::string_view(primary_abilities[7].name) == "DETECT SECRET DOORS IN A 5");

static_assert(draws::rows_rise_to(extraordinary_powers, named_bound, EXTRAORDINARY_TWICE_FIRST));
static_assert(std::string_view(extraordinary_powers[8].name).back() == ' ');

static_assert(draws::bounds_rise_to_100(special_purpose_bounds));
static_assert(std::string_view(special_purposes[PURPOSE_KILL_LAWFULS]) == "KILL LAWFULS");
static_assert(std::string_view(special_purposes[PURPOSE_SLAY_GOOD_AND_EVIL]) == "SLAY GOOD AND EVIL");
static_assert(std::string_view(special_purposes[PURPOSE_SLAY_NON_HUMAN]) == "SLAY NON-HUMAN MONSTERS");

static_assert(draws::rows_rise_to_100(purpose_powers, named_bound));

static_assert(sword_ego[17] == 10 && sword_ego[46] == 12 && sword_ego[58] == 4);
static_assert(misc_weapon_ego[16] == 2 && misc_weapon_ego[25] == 2 && misc_weapon_ego[34] == 2 &&
              misc_weapon_ego[74] == 5);

// Every row of the intelligence table: bound, intelligence, primary picks,
// communication.
constexpr bool weapon_iq_as_ruled() {
    constexpr std::array<std::array<int, 4>, 6> ruled = {{
        {83, 12, 1, 0}, {89, 13, 2, 1}, {94, 14, 2, 2}, {97, 15, 3, 3}, {99, 16, 3, 4}, {100, 17, 3, 5},
    }};
    for (std::size_t i = 0; i < ruled.size(); ++i) {
        const WeaponIq& row = weapon_iq_table[i];
        if (row.bound != ruled[i][0] || row.intelligence != ruled[i][1] || row.primary_abilities != ruled[i][2] ||
            row.communication != ruled[i][3]) {
            return false;
        }
    }
    return true;
}
static_assert(weapon_iq_as_ruled());
static_assert(WEAPON_IQ_FIRST_ROLL == 75);
static_assert(COMMUNICATION_SPEECH == 2 && COMMUNICATION_SPEECH_EGO_1 == 4 && COMMUNICATION_TELEPATHY == 5);

// A table of texts with their bounds, every row as the rules name it.
template <std::size_t N>
constexpr bool named_bounds_are(const std::array<NamedBound, N>& rows, const NamedBound (&ruled)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (std::string_view(rows[i].name) != ruled[i].name || rows[i].bound != ruled[i].bound) return false;
    }
    return true;
}

static_assert(texts_are(weapon_communication,
                               {"SEMI-EMPATHY", "EMPATHY", "SPEECH", "SPEECH", "SPEECH", "SPEECH & TELEPATHY"}));

static_assert(named_bounds_are(weapon_alignments, {
    {"CHAOTIC GOOD", 5}, {"CHAOTIC NEUTRAL", 15}, {"CHAOTIC EVIL", 20}, {"NEUTRAL EVIL", 25}, {"LAWFUL EVIL", 30},
    {"LAWFUL GOOD", 55}, {"LAWFUL NEUTRAL", 60}, {"NEUTRAL", 80}, {"NEUTRAL GOOD", 100},
}));
static_assert(ALIGNMENT_CHAOTIC_GOOD == 0 && ALIGNMENT_CHAOTIC_NEUTRAL == 1 && ALIGNMENT_CHAOTIC_EVIL == 2);
static_assert(ALIGNMENT_NEUTRAL_EVIL == 3 && ALIGNMENT_LAWFUL_EVIL == 4 && ALIGNMENT_LAWFUL_GOOD == 5);
static_assert(ALIGNMENT_LAWFUL_NEUTRAL == 6 && ALIGNMENT_NEUTRAL == 7 && ALIGNMENT_NEUTRAL_GOOD == 8);

// The good, evil, chaotic and lawful alignments, over all nine.
constexpr bool alignment_groups_as_ruled() {
    for (int a = 0; a < static_cast<int>(weapon_alignments.size()); ++a) {
        if (alignment_is_good(a) != (a == 0 || a == 5 || a == 8)) return false;
        if (alignment_is_evil(a) != (a == 2 || a == 3 || a == 4)) return false;
        if (alignment_is_chaotic(a) != (a <= 2)) return false;
        if (alignment_is_lawful(a) != (a >= 4 && a <= 6)) return false;
    }
    return true;
}
static_assert(alignment_groups_as_ruled());

static_assert(weapon_languages == std::to_array<std::int8_t>({40, 70, 85, 95, 99, 100}));

static_assert(named_bounds_are(primary_abilities, {
    {"DETECT SHIFTING ROOMS/WALLS IN A 10", 11},
    {"DETECT SLOPING PASSAGE IN A 10", 22},
    {"DETECT TRAPS OF LARGE SIZE IN A 10", 33},
    {"DETECT EVIL/GOOD IN A 10", 44},
    {"DETECT PRECIOUS METALS, KIND & AMOUNT IN A 20", 55},
    {"DETECT GEMS, KIND & NUMBER IN A 5", 66},
    {"DETECT MAGIC IN A 10", 77},
    {"DETECT SECRET DOORS IN A 5", 82},
    {"DETECT INVISIBLE OBJECTS IN A 10", 87},
    {"LOCATE OBJECT IN A 120", 92},
}));
static_assert(PRIMARY_TWICE_FIRST == 92 && PRIMARY_EXTRAORDINARY_FIRST == 98);

static_assert(named_bounds_are(extraordinary_powers, {
    {"CHARM PERSON ON CONTACT (3 TIMES/DAY)", 7},
    {"CLAIRAUDIENCE (30' RANGE, 3 TIMES/DAY, 1 ROUND PER USE)", 15},
    {"CLAIRVOYANCE (30' RANGE, 3 TIMES/DAY, 1 ROUND PER USE)", 22},
    {"DETERMINE DIRECTIONS & DEPTH (2 TIMES/DAY)", 28},
    {"ESP (30' RANGE, 3 TIMES/DAY, 1 ROUND PER USE)", 34},
    {"FLYING (120' PER TURN, 1 HOUR/DAY)", 41},
    {"HEAL (1 TIME/DAY)", 47},
    {"ILLUSION (120' RANGE, 2 TIMES/DAY, AS THE WAND)", 54},
    {"LEVITATION (1 TURN DURATION, 3 TIMES/DAY, AT 6TH LEVEL OF ABILITY) ", 61},
    {"STRENGTH (1 TIME/DAY, WIELDER ONLY)", 67},
    {"TELEKINESIS (2,500GP MAX, 2 TIMES/DAY, 1 ROUND PER USE)", 75},
    {"TELEPATHY (60' RANGE, 2 TIMES/DAY)", 81},
    {"TELEPORTATION (1 TIME/DAY, 6000GP WT. MAX, 2 SEGMENTS TO ACTIVATE)", 88},
    {"X-RAY VISION (40' RANGE, 2 TIMES/DAY, 1 TURN PER USE)", 94},
}));
static_assert(EXTRAORDINARY_TWICE_FIRST == 94 && EXTRAORDINARY_NO_EFFECT_FIRST == 97 && EXTRAORDINARY_PURPOSE == 99);

static_assert(texts_are(special_purposes, {
    "DEFEAT DIAMETRICALLY OPPOSED ALIGNMENT", "SLAY CLERICS", "SLAY FIGHTERS", "SLAY MAGIC-USERS", "SLAY THIEVES",
    "SLAY BARD & MONKS", "KILL LAWFULS", "KILL CHAOTICS", "KILL NON-NEUTRALS", "SLAY GOOD", "SLAY EVIL",
    "SLAY GOOD AND EVIL", "SLAY NON-HUMAN MONSTERS",
}));
static_assert(special_purpose_bounds == std::to_array<std::int8_t>({10, 20, 30, 40, 50, 55, 65, 75, 100}));
static_assert(PURPOSE_KILL_LAWFULS == 6 && PURPOSE_KILL_CHAOTICS == 7 && PURPOSE_KILL_NON_NEUTRALS == 8);
static_assert(PURPOSE_SLAY_GOOD == 9 && PURPOSE_SLAY_EVIL == 10 && PURPOSE_SLAY_GOOD_AND_EVIL == 11);
static_assert(PURPOSE_SLAY_NON_HUMAN == 12);

static_assert(named_bounds_are(purpose_powers, {
    {"BLINDNESS (2-12 ROUNDS)", 10}, {"CONFUSION (2-12 ROUNDS)", 20}, {"DISINTEGRATE", 25}, {"FEAR", 55},
    {"INSANITY", 65}, {"PARALYSIS", 80}, {"+2 ON SAVING THROWS, -1/DIE OF DAMAGE SUSTAINED", 100},
}));

static_assert(sword_ego == std::to_array<std::int8_t>({
    1, 3, 4, 4, 5, 5, 2, 2, 4, 4, 4, 3, 9, 4, 8, 5, 10, 10, 10, 2, 4, 2, 6, 1, 2, 2, 1, 3, 4, 4,
    5, 5, 2, 2, 4, 4, 4, 3, 9, 5, 4, 8, 5, 2, 2, 4, 12, 12, 6, 10, 10, 12, 10, 12, 4, 4, 8, 8, 4,
}));
static_assert(misc_weapon_ego == std::to_array<std::int8_t>({
    0, 0, 0, 0, 1, 2, 4, 3, 1, 0, 1, 6, 2, 2, 3, 5, 2, 1, 1, 2, 6, 10, 2, 1, 2, 2, 4, 1, 1, 2, 4, 1, 2, 3, 2, 6, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 6, 2, 3, 1, 2, 4, 3, 5, 2, 4, 3, 1, 3, 1, 2, 2, 1, 3, 2, 1, 3, 1, 3, 5, 4, 4, 5,
}));

// Every roll-again loop ends: fewer rows are ever taken than a table has.
static_assert(TAKEN_ROWS == 8);
static_assert(TAKEN_ROWS < static_cast<int>(primary_abilities.size()));
static_assert(TAKEN_ROWS < static_cast<int>(extraordinary_powers.size()));

}  // namespace data
