// Miscellaneous magic: 225 items in seven groups (five standard, two of the
// supplement), each group a complete percentile table; the supplement's
// table over the groups; and the variant tables of 21 items.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/percent.h"
#include "data/magic_tables.h"

namespace data {

inline constexpr int MISC_MAGIC_GROUPS = 7;
inline constexpr int MISC_MAGIC_STANDARD_GROUPS = 5;
inline constexpr auto misc_magic_group_starts = std::to_array<std::int16_t>({0, 33, 63, 96, 132, 167, 197});
// With the supplement the group is drawn by these bounds.
inline constexpr auto misc_magic_groups = std::to_array<std::int8_t>({14, 28, 42, 56, 70, 85, 100});

// The javelins of group 2, counted from the group's first row.
inline constexpr int MISC_JAVELINS_OF_LIGHTNING = 28;
inline constexpr int MISC_JAVELINS_OF_PIERCING = 29;

inline constexpr auto misc_magic_table = std::to_array<ItemBound>({
    // group 0
    {"ALCHEMY JUG", 2},  // 0
    {"AMULET OF INESCAPABLE LOCATION *", 4},
    {"AMULET OF LIFE PROTECTION", 6},
    {"AMULET OF THE PLANES", 8},
    {"AMULET OF PROOF AGAINST DETECTION AND LOCATION", 10},
    {"APPARATUS OF THE CRAB", 11},
    {"ARROW OF DIRECTION", 13},
    {"ARTIFACT OR RELIC", 14},
    {"BAG OF BEANS", 17},
    {"BAG OF DEVOURING *", 19},
    {"BAG OF HOLDING", 26},  // 10
    {"BAG OF TRANSMUTING *", 28},
    {"BAG OF TRICKS", 31},
    {"BEAKER OF PLENTIFUL POTIONS", 33},
    {"BOAT, FOLDING", 35},
    {"BOOK OF EXALTED DEEDS", 36},
    {"BOOK OF INFINITE SPELLS", 37},
    {"BOOK OF VILE DARKNESS", 38},
    {"BOOTS OF DANCING *", 40},
    {"BOOTS OF ELVENKIND", 45},
    {"BOOTS OF LEVITATION", 50},  // 20
    {"BOOTS OF SPEED", 54},
    {"BOOTS OF STRIDING AND SPRINGING", 59},
    {"BOWL COMMANDING WATER ELEMENTALS", 63},
    {"BOWL OF WATERY DEATH *", 65},
    {"BRACERS OF DEFENSE", 79},  // 25
    {"BRACERS OF DEFENSELESSNESS *", 82},
    {"BRAZIER COMMANDING FIRE ELEMENTALS", 85},
    {"BRAZIER OF SLEEP SMOKE *", 86},
    {"BROOCH OF SHIELDING", 90},
    {"BROOM OF ANIMATED ATTACK *", 91},  // 30
    {"BROOM OF FLYING", 96},
    {"EVERFULL PURSE", 100},  // 32
    // group 1
    {"CANDLE OF INVOCATION", 6},  // 33
    {"CARPET OF FLYING", 11},
    {"CENSER CONTROLLING AIR ELEMENTALS", 13},
    {"CENSER OF SUMMONING HOSTILE AIR ELEMENTALS *", 14},
    {"CHIME OF OPENING", 18},
    {"CHIME OF HUNGER *", 19},
    {"CLOAK OF DISPLACEMENT", 23},
    {"CLOAK OF ELVENKIND", 28},  // 40
    {"CLOAK OF THE MANTA RAY", 31},
    {"CLOAK OF POISONOUSNESS *", 32},
    {"CLOAK OF PROTECTION", 50},
    {"CRYSTAL BALL", 60},  // 44
    {"CRYSTAL HYPNOSIS BALL *", 61},
    {"CUBE OF FORCE", 63},
    {"CUBE OF FROST RESISTANCE", 65},
    {"CUBIC GATE", 66},
    {"INSTANT FORTRESS", 68},
    {"DECANTER OF ENDLESS WATER", 72},  // 50
    {"DECK OF MANY THINGS", 73},
    {"DRUMS OF DEAFENING *", 74},
    {"DRUMS OF PANIC", 76},
    {"DUST OF APPEARANCE", 79},
    {"DUST OF DISAPPEARANCE", 82},
    {"DUST OF SNEEZING AND CHOKING *", 83},
    {"EFREETI BOTTLE", 85},
    {"EVERSMOKING BOTTLE", 88},
    {"EYES OF CHARMING", 91},
    {"EYES OF THE EAGLE", 95},  // 60
    {"EYES OF MINUTE SEEING", 98},
    {"EYES OF PETRIFICATION *", 100},  // 62
    // group 2
    {"FIGURINE OF WONDROUS POWER", 15},  // 63
    {"FLASK OF CURSES *", 17},
    {"GAUNTLETS OF DEXTERITY", 20},
    {"GAUNTLETS OF FUMBLING *", 22},
    {"GAUNTLETS OF OGRE POWER", 26},
    {"GAUNTLETS OF SWIMMING AND CLIMBING", 28},
    {"GEM OF BRIGHTNESS", 30},
    {"GEM OF SEEING", 32},  // 70
    {"GIRDLE OF FEMININITY/MASCULINITY *", 33},
    {"GIRDLE OF GIANT STRENGTH", 36},  // 72
    {"HELM OF BRILLIANCE", 38},
    {"HELM OF COMPREHENDING LANGUAGES AND READING MAGIC", 41},
    {"HELM OF OPPOSITE ALIGNMENT *", 43},
    {"HELM OF TELEPATHY", 45},
    {"HELM OF TELEPORTATION", 47},
    {"HELM OF UNDERWATER ACTION", 50},
    {"HORN OF BLASTING", 52},
    {"HORN OF BUBBLES *", 53},  // 80
    {"HORN OF COLLAPSING", 55},
    {"HORN OF THE TRITONS", 57},
    {"HORN OF VALHALLA", 60},  // 83
    {"HORSESHOES OF SPEED", 62},
    {"HORSESHOES OF A ZEPHYR", 64},
    {"INCENSE OF MEDITATION", 66},
    {"INCENSE OF OBSESSION *", 67},
    {"IOUN STONE", 72},  // 88
    {"INSTRUMENT OF THE BARDS", 75},
    {"IRON FLASK", 80},  // 90
    {"JAVELINS OF LIGHTNING", 85},
    {"JAVELINS OF PIERCING", 90},
    {"JEWEL OF ATTACKS *", 92},
    {"JEWEL OF FLAWLESSNESS", 95},
    {"RESTORATIVE OINTMENT", 100},  // 95
    // group 3
    {"LIBRAM OF GAINFUL CONJURATION", 1},  // 96
    {"LIBRAM OF INEFFABLE DAMNATION", 2},
    {"LIBRAM OF SILVER MAGIC", 3},
    {"LYRE OF BUILDING", 5},
    {"MANUAL OF BODILY HEALTH", 7},  // 100
    {"MANUAL OF GAINFUL EXERCISE", 9},
    {"MANUAL OF GOLEMS", 11},  // 102
    {"MANUAL OF PUISSANT SKILL AT ARMS", 13},
    {"MANUAL OF QUICKNESS OF ACTION", 15},
    {"MANUAL OF STEALTHY PILFERING", 17},
    {"MATTOCK OF THE TITANS", 18},
    {"MAUL OF THE TITANS", 19},
    {"MEDALLION OF ESP", 24},  // 108
    {"MEDALLION OF THOUGHT PROJECTION *", 26},
    {"MIRROR OF LIFE TRAPPING", 28},  // 110
    {"MIRROR OF MENTAL PROWESS", 30},
    {"MIRROR OF OPPOSITION *", 31},
    {"NECKLACE OF ADAPTATION", 33},
    {"NECKLACE OF MISSILES", 36},
    {"NECKLACE OF PRAYER BEADS", 38},
    {"NECKLACE OF STRANGULATION *", 39},
    {"NET OF ENTRAPMENT", 41},
    {"NET OF SNARING", 43},
    {"MARVELOUS PIGMENTS", 44},
    {"PEARL OF POWER", 46},  // 120
    {"PEARL OF WISDOM", 50},
    {"PERIAPT OF FOUL ROTTING *", 52},
    {"PERIAPT OF HEALTH", 56},
    {"PERIAPT OF PROOF AGAINST POISON", 62},  // 124
    {"PERIAPT OF WOUND CLOSURE", 66},
    {"PHYLACTERY OF FAITHFULNESS", 70},
    {"PHYLACTERY OF LONG YEARS", 73},
    {"PHYLACTERY OF MONSTROUS ATTENTION *", 75},
    {"PIPES OF THE SEWERS", 79},
    {"PORTABLE HOLE", 86},  // 130
    {"FEATHER TOKEN", 100},  // 131
    // group 4
    {"ROBE OF THE ARCHMAGI", 1},  // 132
    {"ROBE OF BLENDING", 4},
    {"ROBE OF EYES", 6},
    {"ROBE OF POWERLESSNESS *", 8},
    {"ROBE OF SCINTILLATING COLORS", 10},
    {"ROBE OF USEFUL ITEMS", 16},
    {"ROPE OF CLIMBING", 22},
    {"ROPE OF CONSTRICTION *", 24},
    {"ROPE OF ENTANGLEMENT", 27},  // 140
    {"RUG OF SMOTHERING *", 32},   // 141
    {"RUG OF WELCOME", 34},
    {"SAW OF MIGHTY CUTTING", 35},
    {"SCARAB OF DEATH *", 37},
    {"SCARAB OF ENRAGING ENEMIES", 40},
    {"SCARAB OF INSANITY", 42},
    {"SCARAB OF PROTECTION", 50},
    {"SPADE OF COLOSSAL EXCAVATION", 53},
    {"SPHERE OF ANNIHILATION", 54},
    {"STONE OF CONTROLLING EARTH ELEMENTALS", 57},  // 150
    {"STONE OF GOOD LUCK", 61},
    {"STONE OF WEIGHT *", 65},
    {"TALISMAN OF PURE GOOD", 66},
    {"TALISMAN OF THE SPHERE", 67},
    {"TALISMAN OF ULTIMATE EVIL", 68},
    {"TALISMAN OF CHANCE", 69},
    {"TOME OF CLEAR THOUGHT", 72},
    {"TOME OF LEADERSHIP AND INFLUENCE", 75},
    {"TOME OF UNDERSTANDING", 78},
    {"TRIDENT OF FISH COMMAND", 81},  // 160
    {"TRIDENT OF SUBMISSION", 84},
    {"TRIDENT OF WARNING", 87},
    {"TRIDENT OF YEARNING *", 89},
    {"VACUOUS GRIMOIRE *", 92},
    {"WELL OF MANY WORLDS", 93},
    {"WINGS OF FLYING", 100},  // 166
    // group 5, the supplement's: its items from the amulet to the hat of
    // stupidity; the rows marked fill stand in for rows of the printed table
    // that could not be pinned, so the group keeps its thirty rows
    {"AMULET VS. UNDEAD", 4},  // 167
    {"BEADS OF FORCE", 8},
    {"BLESSED BOOK", 10},
    {"BOOTS OF THE NORTH", 14},
    {"BOOTS OF VARIED TRACKS", 18},
    {"BOOTS OF SURE FOOTING", 21},  // fill
    {"WINGED BOOTS", 28},  // 173
    {"BRACERS OF ARCHERY", 32},
    {"BRACERS OF BRACHIATION", 35},
    {"CANDLE OF LIGHT", 39},  // fill
    {"CAPE OF THE MOUNTEBANK", 42},
    {"CHIME OF INTERRUPTION", 45},
    {"CLOAK OF ARACHNIDA", 49},
    {"CLOAK OF THE BAT", 52},
    {"DECK OF ILLUSIONS", 56},
    {"DUST OF DRYNESS", 60},
    {"DUST OF ILLUSION", 64},
    {"DUST OF TRACELESSNESS", 67},
    {"FLASK OF ETERNAL OIL", 70},  // fill
    {"GEM OF INSIGHT", 72},
    {"GIRDLE OF DWARVENKIND", 75},
    {"GLOVES OF MISSILE SNARING", 79},
    {"GOGGLES OF NIGHT", 83},
    {"HARP OF CHARMING", 86},  // fill
    {"HARP OF DISCORD *", 90},
    {"HARP OF HEALING", 92},  // fill
    {"HAT OF DISGUISE", 93},
    {"HELM OF DARKNESS", 94},  // fill
    {"LANTERN OF REVEALING", 98},  // fill
    {"HAT OF STUPIDITY *", 100},  // 196
    // group 6, the supplement's: the haversack to the spell component case;
    // fill rows as in group 5
    {"HANDY HAVERSACK", 5},  // 197
    {"HORN OF FOG", 10},  // 198
    {"HORN OF GOODNESS/EVIL", 14},
    {"IRON BANDS", 18},
    {"LENSES OF DETECTION", 21},
    {"EVERFULL SPOON", 24},
    {"PEARL OF THE SIRINES", 27},
    {"PIPES OF HAUNTING", 29},
    {"PIPES OF PAIN *", 32},
    {"PIPES OF SOUNDING", 36},
    {"POUCH OF ACCESSIBILITY", 39},
    {"QUIVER OF PLENTY", 42},
    {"ROBE OF STARS", 44},
    {"ROBE OF VERMIN *", 46},
    {"SCABBARD OF KEEN EDGES", 48},
    {"SCARAB VS. GOLEMS", 50},  // 212
    {"SHEET OF SMALLNESS", 54},
    {"SHOES OF THE WANDERER", 58},
    {"SLIPPERS OF SPIDER CLIMBING", 62},
    {"SOVEREIGN GLUE", 66},
    {"STONE HORSE", 70},
    {"STONE OF ALARM", 73},  // fill
    {"UNIVERSAL SOLVENT", 76},
    {"WHETSTONE OF SHARPNESS", 80},  // fill
    {"WHISTLE OF CALLING", 84},  // fill
    {"WIND CHIMES OF WARNING", 88},  // fill
    {"WIND FAN", 92},
    {"SPELL COMPONENT CASE", 100},  // 224
});

// The items with a variant table, and where each table starts in the words.
inline constexpr auto misc_variant_rows = std::to_array<std::int16_t>({
    10, 25, 34, 43, 44, 63, 72, 83, 88, 89, 90, 102, 108, 120, 124, 131, 141, 167, 173, 212, 224,
});
inline constexpr auto misc_variant_starts = std::to_array<std::int16_t>({
    0, 4, 11, 15, 20, 24, 31, 37, 41, 56, 63, 82, 86, 90, 100, 104, 110, 114, 119, 123, 129,
});

inline constexpr auto misc_variant_words = std::to_array<WordBound>({
    // 10: bag of holding
    {"250LB", 30}, {"500LB", 70}, {"1000LB", 90}, {"1500LB", 100},
    // 25: bracers of defense
    {"AC 8", 5}, {"AC 7", 15}, {"AC 6", 35}, {"AC 5", 50}, {"AC 4", 70}, {"AC 3", 85}, {"AC 2", 100},
    // 34: carpet of flying
    {"3' X 5'", 20}, {"4' X 6'", 55}, {"5' X 7'", 80}, {"6' X 9'", 100},
    // 43: cloak of protection
    {"+1", 35}, {"+2", 65}, {"+3", 85}, {"+4", 95}, {"+5", 100},
    // 44: crystal ball
    {"NORMAL", 50}, {"WITH CLAIRAUDIENCE", 75}, {"WITH ESP", 90}, {"WITH TELEPATHY", 100},
    // 63: figurine of wondrous power
    {"EBONY FLY", 15}, {"GOLDEN LIONS", 30}, {"IVORY GOATS", 40}, {"MARBLE ELEPHANT", 55}, {"OBSIDIAN STEED", 65},
    {"ONYX DOG", 85}, {"SERPENTINE OWL", 100},
    // 72: girdle of giant strength
    {"HILL", 30}, {"STONE", 50}, {"FROST", 70}, {"FIRE", 85}, {"CLOUD", 95}, {"STORM", 100},
    // 83: horn of valhalla
    {"SILVER", 40}, {"BRASS", 75}, {"BRONZE", 90}, {"IRON", 100},
    // 88: ioun stone
    {"PALE BLUE", 5}, {"SCARLET & BLUE", 10}, {"INCANDESCENT BLUE", 15}, {"DEEP RED", 20}, {"PINK", 25},
    {"PINK & GREEN", 30}, {"PALE GREEN", 35}, {"PEARLY WHITE", 40}, {"PALE LAVENDER", 45},
    {"LAVENDER & GREEN", 50}, {"VIBRANT PURPLE", 55}, {"IRIDESCENT", 60}, {"CLEAR", 65}, {"DARK BLUE", 70},
    {"DULL GRAY", 100},
    // 89: instrument of the bards
    {"BANDORE", 20}, {"CITTERN", 40}, {"LUTE", 60}, {"MANDOLIN", 75}, {"LYRE", 85}, {"HARP", 95},
    {"GRAND HARP", 100},
    // 90: iron flask
    {"EMPTY", 50}, {"AIR ELEMENTAL", 54}, {"DEMON (TYPE I-III)", 57}, {"DEMON (TYPE IV-VI)", 60},
    {"DEVIL (LESSER)", 62}, {"DEVIL (GREATER)", 64}, {"DJINNI", 66}, {"EARTH ELEMENTAL", 69}, {"EFREETI", 71},
    {"FIRE ELEMENTAL", 74}, {"INVISIBLE STALKER", 77}, {"MEZZODAEMON", 80}, {"NIGHT HAG", 82}, {"NYCADAEMON", 84},
    {"RAKSHASA", 87}, {"SALAMANDER", 90}, {"WATER ELEMENTAL", 94}, {"WIND WALKER", 97}, {"XORN", 100},
    // 102: manual of golems
    {"CLAY", 25}, {"FLESH", 85}, {"IRON", 90}, {"STONE", 100},
    // 108: medallion of ESP
    {"30' RANGE", 80}, {"30' RANGE WITH EMPATHY", 95}, {"60' RANGE", 99}, {"90' RANGE", 100},
    // 120: pearl of power
    {"FIRST LEVEL", 25}, {"SECOND LEVEL", 45}, {"THIRD LEVEL", 60}, {"FOURTH LEVEL", 75}, {"FIFTH LEVEL", 85},
    {"SIXTH LEVEL", 92}, {"SEVENTH LEVEL", 96}, {"EIGHTH LEVEL", 98}, {"NINTH LEVEL", 99}, {"TWO SPELLS", 100},
    // 124: periapt of proof against poison
    {"+1", 40}, {"+2", 70}, {"+3", 90}, {"+4", 100},
    // 131: feather token
    {"ANCHOR", 15}, {"BIRD", 30}, {"FAN", 45}, {"SWAN BOAT", 60}, {"TREE", 85}, {"WHIP", 100},
    // 141: rug of smothering
    {"3' X 5'", 20}, {"4' X 6'", 55}, {"5' X 7'", 80}, {"6' X 9'", 100},
    // 167: amulet vs. undead
    {"5TH LEVEL", 30}, {"6TH LEVEL", 55}, {"7TH LEVEL", 75}, {"8TH LEVEL", 90}, {"9TH LEVEL", 100},
    // 173: winged boots
    {"SPEED 15", 25}, {"SPEED 18", 50}, {"SPEED 21", 75}, {"SPEED 24", 100},
    // 212: scarab vs. golems
    {"FLESH", 30}, {"CLAY", 55}, {"STONE", 75}, {"IRON", 85}, {"FLESH, CLAY & WOOD", 95}, {"ANY", 100},
    // 224: spell component case
    {"USEABLE 2 TIMES/DAY", 30}, {"USEABLE 3 TIMES/DAY", 55}, {"USEABLE 4 TIMES/DAY", 75},
    {"USEABLE 5 TIMES/DAY", 88}, {"USEABLE 6 TIMES/DAY", 96}, {"USEABLE 7 TIMES/DAY", 100},
});

// The variant table of `row`, or NO_VARIANT.
constexpr int misc_variant_of(int row) { return index_in(misc_variant_rows, row); }

// --- Compile-time checks ------------------------------------------------------

static_assert(misc_magic_table.size() == 225);
static_assert(misc_magic_group_starts.size() == MISC_MAGIC_GROUPS);
static_assert(misc_magic_groups.size() == MISC_MAGIC_GROUPS);
static_assert(console::bounds_rise_to_100(misc_magic_groups));

constexpr bool misc_groups_are_percentile_tables() {
    constexpr std::array<int, MISC_MAGIC_GROUPS> counts = {33, 30, 33, 36, 35, 30, 28};
    std::size_t first = 0;
    for (std::size_t g = 0; g < counts.size(); ++g) {
        if (static_cast<std::size_t>(misc_magic_group_starts[g]) != first) return false;
        const std::size_t last = first + static_cast<std::size_t>(counts[g]) - 1;
        if (!run_rises_to(misc_magic_table, first, last, 100)) return false;
        first = last + 1;
    }
    return first == misc_magic_table.size();
}
static_assert(misc_groups_are_percentile_tables());

static_assert(row_is(misc_magic_table, 0, "ALCHEMY JUG", 2));
static_assert(row_is(misc_magic_table, 10, "BAG OF HOLDING", 26));
static_assert(row_is(misc_magic_table, 25, "BRACERS OF DEFENSE", 79));
static_assert(row_is(misc_magic_table, 33, "CANDLE OF INVOCATION", 6));
static_assert(row_is(misc_magic_table, 44, "CRYSTAL BALL", 60));
static_assert(row_is(misc_magic_table, 62, "EYES OF PETRIFICATION *", 100));
static_assert(row_is(misc_magic_table, 63, "FIGURINE OF WONDROUS POWER", 15));
static_assert(row_is(misc_magic_table, 63 + MISC_JAVELINS_OF_LIGHTNING, "JAVELINS OF LIGHTNING", 85));
static_assert(row_is(misc_magic_table, 63 + MISC_JAVELINS_OF_PIERCING, "JAVELINS OF PIERCING", 90));
static_assert(row_is(misc_magic_table, 96, "LIBRAM OF GAINFUL CONJURATION", 1));
static_assert(row_is(misc_magic_table, 120, "PEARL OF POWER", 46));
static_assert(row_is(misc_magic_table, 132, "ROBE OF THE ARCHMAGI", 1));
static_assert(row_is(misc_magic_table, 141, "RUG OF SMOTHERING *", 32));
static_assert(row_is(misc_magic_table, 166, "WINGS OF FLYING", 100));
static_assert(row_is(misc_magic_table, 167, "AMULET VS. UNDEAD", 4));
static_assert(row_is(misc_magic_table, 196, "HAT OF STUPIDITY *", 100));
static_assert(row_is(misc_magic_table, 198, "HORN OF FOG", 10));
static_assert(row_is(misc_magic_table, 212, "SCARAB VS. GOLEMS", 50));

// The rows that carry variants, by name.
constexpr bool misc_variant_rows_as_named() {
    constexpr std::array<const char*, 21> names = {
        "BAG OF HOLDING",   "BRACERS OF DEFENSE", "CARPET OF FLYING",        "CLOAK OF PROTECTION",
        "CRYSTAL BALL",     "FIGURINE OF WONDROUS POWER", "GIRDLE OF GIANT STRENGTH", "HORN OF VALHALLA",
        "IOUN STONE",       "INSTRUMENT OF THE BARDS",    "IRON FLASK",              "MANUAL OF GOLEMS",
        "MEDALLION OF ESP", "PEARL OF POWER",             "PERIAPT OF PROOF AGAINST POISON", "FEATHER TOKEN",
        "RUG OF SMOTHERING *", "AMULET VS. UNDEAD",       "WINGED BOOTS",            "SCARAB VS. GOLEMS",
        "SPELL COMPONENT CASE",
    };
    for (std::size_t v = 0; v < names.size(); ++v) {
        if (std::string_view(misc_magic_table[static_cast<std::size_t>(misc_variant_rows[v])].name) != names[v]) {
            return false;
        }
    }
    return true;
}
static_assert(misc_variant_rows.size() == 21 && misc_variant_starts.size() == 21);
static_assert(misc_variant_rows_as_named());
static_assert(misc_variant_words.size() == 135);
static_assert(variant_runs_rise_to(misc_variant_words, misc_variant_starts, 100));

// The run of words of variant table `v` has `count` words.
constexpr bool misc_variant_count(std::size_t v, int count) {
    const int end = v + 1 < misc_variant_starts.size() ? misc_variant_starts[v + 1]
                                                        : static_cast<int>(misc_variant_words.size());
    return end - misc_variant_starts[v] == count;
}
static_assert(misc_variant_count(0, 4) && misc_variant_count(1, 7) && misc_variant_count(2, 4));
static_assert(misc_variant_count(3, 5) && misc_variant_count(4, 4) && misc_variant_count(5, 7));
static_assert(misc_variant_count(6, 6) && misc_variant_count(7, 4) && misc_variant_count(8, 15));
static_assert(misc_variant_count(9, 7) && misc_variant_count(10, 19) && misc_variant_count(11, 4));
static_assert(misc_variant_count(12, 4) && misc_variant_count(13, 10) && misc_variant_count(14, 4));
static_assert(misc_variant_count(15, 6) && misc_variant_count(16, 4) && misc_variant_count(17, 5));
static_assert(misc_variant_count(18, 4) && misc_variant_count(19, 6) && misc_variant_count(20, 6));
static_assert(word_is(misc_variant_words, 0, "250LB", 30) && word_is(misc_variant_words, 3, "1500LB", 100));
static_assert(word_is(misc_variant_words, 4, "AC 8", 5) && word_is(misc_variant_words, 10, "AC 2", 100));
static_assert(word_is(misc_variant_words, 11, "3' X 5'", 20) && word_is(misc_variant_words, 14, "6' X 9'", 100));
static_assert(word_is(misc_variant_words, 20, "NORMAL", 50) && word_is(misc_variant_words, 23, "WITH TELEPATHY", 100));
static_assert(word_is(misc_variant_words, 41, "PALE BLUE", 5) && word_is(misc_variant_words, 55, "DULL GRAY", 100));
static_assert(word_is(misc_variant_words, 63, "EMPTY", 50));
static_assert(word_is(misc_variant_words, 110, "3' X 5'", 20) && word_is(misc_variant_words, 113, "6' X 9'", 100));
static_assert(word_is(misc_variant_words, 104, "ANCHOR", 15) && word_is(misc_variant_words, 109, "WHIP", 100));

static_assert(MISC_MAGIC_GROUPS == 7 && MISC_MAGIC_STANDARD_GROUPS == 5);
static_assert(misc_magic_group_starts == std::to_array<std::int16_t>({0, 33, 63, 96, 132, 167, 197}));
static_assert(misc_magic_groups == std::to_array<std::int8_t>({14, 28, 42, 56, 70, 85, 100}));
static_assert(MISC_JAVELINS_OF_LIGHTNING == 28 && MISC_JAVELINS_OF_PIERCING == 29);
static_assert(misc_variant_rows == std::to_array<std::int16_t>({
    10, 25, 34, 43, 44, 63, 72, 83, 88, 89, 90, 102, 108, 120, 124, 131, 141, 167, 173, 212, 224,
}));
static_assert(misc_variant_of(10) == 0 && misc_variant_of(224) == 20 && misc_variant_of(11) == NO_VARIANT);

// The words of variant table `v`, in order, with their bounds where the rules
// give them (a bound of 0: the word alone).
template <std::size_t N>
constexpr bool misc_words_are(std::size_t v, const WordBound (&ruled)[N]) {
    if (!misc_variant_count(v, static_cast<int>(N))) return false;
    const std::size_t first = static_cast<std::size_t>(misc_variant_starts[v]);
    for (std::size_t i = 0; i < N; ++i) {
        const WordBound& w = misc_variant_words[first + i];
        if (std::string_view(w.word) != ruled[i].word) return false;
        if (ruled[i].bound != 0 && w.bound != ruled[i].bound) return false;
    }
    return true;
}
static_assert(misc_words_are(0, {{"250LB", 30}, {"500LB", 70}, {"1000LB", 90}, {"1500LB", 100}}));
static_assert(misc_words_are(2, {{"3' X 5'", 20}, {"4' X 6'", 55}, {"5' X 7'", 80}, {"6' X 9'", 100}}));
static_assert(misc_words_are(4, {{"NORMAL", 50}, {"WITH CLAIRAUDIENCE", 75}, {"WITH ESP", 90},
                                 {"WITH TELEPATHY", 100}}));
static_assert(misc_words_are(7, {{"SILVER", 0}, {"BRASS", 0}, {"BRONZE", 0}, {"IRON", 0}}));
static_assert(misc_words_are(11, {{"CLAY", 0}, {"FLESH", 0}, {"IRON", 0}, {"STONE", 0}}));
static_assert(misc_words_are(14, {{"+1", 0}, {"+2", 0}, {"+3", 0}, {"+4", 0}}));
static_assert(misc_words_are(15, {{"ANCHOR", 0}, {"BIRD", 0}, {"FAN", 0}, {"SWAN BOAT", 0}, {"TREE", 0}, {"WHIP", 0}}));
static_assert(misc_words_are(16, {{"3' X 5'", 20}, {"4' X 6'", 55}, {"5' X 7'", 80}, {"6' X 9'", 100}}));

// The first and last words of the tables the rules name by their ends.
constexpr bool misc_words_run(std::size_t v, std::string_view first_word, std::string_view last_word) {
    const std::size_t first = static_cast<std::size_t>(misc_variant_starts[v]);
    const std::size_t end = v + 1 < misc_variant_starts.size() ? static_cast<std::size_t>(misc_variant_starts[v + 1])
                                                               : misc_variant_words.size();
    return std::string_view(misc_variant_words[first].word) == first_word &&
           std::string_view(misc_variant_words[end - 1].word) == last_word;
}
static_assert(misc_words_run(1, "AC 8", "AC 2") && misc_words_run(3, "+1", "+5"));
static_assert(misc_words_run(5, "EBONY FLY", "SERPENTINE OWL") && misc_words_run(6, "HILL", "STORM"));
static_assert(misc_words_run(8, "PALE BLUE", "DULL GRAY") && std::string_view(misc_variant_words[63].word) == "EMPTY");
static_assert(std::string_view(misc_variant_words[static_cast<std::size_t>(misc_variant_starts[12])].word) ==
              "30' RANGE");
static_assert(misc_words_run(13, "FIRST LEVEL", "TWO SPELLS") && misc_words_run(17, "5TH LEVEL", "9TH LEVEL"));
static_assert(misc_words_run(19, "FLESH", "ANY"));
static_assert(misc_words_run(20, "USEABLE 2 TIMES/DAY", "USEABLE 7 TIMES/DAY"));

}  // namespace data
