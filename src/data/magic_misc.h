// Miscellaneous magic: 225 items in seven groups (five standard, two of the
// supplement), each group a complete percentile table; the supplement's
// table over the groups; and the variant tables of 21 items.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "draws/percent.h"
#include "data/magic_tables.h"

namespace data {

// Holds the miscellaneous magic items in one long table, cut into seven groups by their starting
// rows, and the kinds that some items come in, cut the same way into 21 runs of words. A pick goes
// from a group to a row of that group, then through misc_variant_of from the row to a variant
// number, and from there to a word of that variant's run. Rows are counted from the start of the
// whole table, so an item inserted early shifts the group starts and the variant rows after it.
// The compile-time checks in the second half hold these numbers against the names.
inline constexpr int MISC_MAGIC_GROUPS = 7;
// Groups 0-4, which cover rows 0-166; groups 5 and 6, from row 167 on, are the supplement's.
inline constexpr int MISC_MAGIC_STANDARD_GROUPS = 5;
// Group g ends just before the start of group g + 1, and the last group ends with the table: group
// 1 is rows 33-62. A start that is off by one would hand an item to the neighbouring group.
inline constexpr auto misc_magic_group_starts = std::to_array<std::int16_t>({0, 33, 63, 96, 132, 167, 197});
// With the supplement the group is drawn by these bounds.
inline constexpr auto misc_magic_groups = std::to_array<std::int8_t>({14, 28, 42, 56, 70, 85, 100});

// The javelins of group 2, counted from the group's first row.
inline constexpr int MISC_JAVELINS_OF_LIGHTNING = 28;
// Relative to the group, so the row in the whole table is 63 + 29 = 92. Adding an item to group 2
// ahead of the javelins moves both offsets; adding one to group 0 or 1 moves only the group's
// start.
inline constexpr int MISC_JAVELINS_OF_PIERCING = 29;

// The bounds start afresh with each group, so they have a meaning only inside their group. BAG OF
// HOLDING has 26 - 21 = 5 in 100 of group 0. The array takes its size from the list, so an extra
// row compiles here and is caught by the size check further down.
inline constexpr auto misc_magic_table = std::to_array<ItemBound>({
    // the referee's guide's first table of miscellaneous magic; EVERFULL PURSE (row 32) without its owner's name
    {"ALCHEMY JUG", 2},  // 0
    {"AMULET OF INESCAPABLE LOCATION *", 4},
    {"AMULET OF LIFE PROTECTION", 5},
    {"AMULET OF THE PLANES", 7},
    {"AMULET OF PROOF AGAINST DETECTION AND LOCATION", 11},
    {"APPARATUS OF THE CRAB", 13},
    {"ARROW OF DIRECTION", 16},
    {"ARTIFACT OR RELIC", 17},
    {"BAG OF BEANS", 20},
    {"BAG OF DEVOURING *", 21},
    {"BAG OF HOLDING", 26},  // 10
    {"BAG OF TRANSMUTING *", 27},
    {"BAG OF TRICKS", 29},
    {"BEAKER OF PLENTIFUL POTIONS", 31},
    {"BOAT, FOLDING", 32},
    {"BOOK OF EXALTED DEEDS", 33},
    {"BOOK OF INFINITE SPELLS", 34},
    {"BOOK OF VILE DARKNESS", 35},
    {"BOOTS OF DANCING *", 36},
    {"BOOTS OF ELVENKIND", 42},
    {"BOOTS OF LEVITATION", 47},  // 20
    {"BOOTS OF SPEED", 51},
    {"BOOTS OF STRIDING AND SPRINGING", 55},
    {"BOWL COMMANDING WATER ELEMENTALS", 58},
    {"BOWL OF WATERY DEATH *", 59},
    {"BRACERS OF DEFENSE", 79},  // 25
    {"BRACERS OF DEFENSELESSNESS *", 81},
    {"BRAZIER COMMANDING FIRE ELEMENTALS", 84},
    {"BRAZIER OF SLEEP SMOKE *", 85},
    {"BROOCH OF SHIELDING", 92},
    {"BROOM OF ANIMATED ATTACK *", 93},  // 30
    {"BROOM OF FLYING", 98},
    {"EVERFULL PURSE", 100},  // 32
    // its second table; INSTANT FORTRESS (row 49) without its owner's name
    {"CANDLE OF INVOCATION", 6},  // 33
    {"CARPET OF FLYING", 8},
    {"CENSER CONTROLLING AIR ELEMENTALS", 10},
    {"CENSER OF SUMMONING HOSTILE AIR ELEMENTALS *", 11},
    {"CHIME OF OPENING", 13},
    {"CHIME OF HUNGER *", 14},
    {"CLOAK OF DISPLACEMENT", 18},
    {"CLOAK OF ELVENKIND", 27},  // 40
    {"CLOAK OF THE MANTA RAY", 30},
    {"CLOAK OF POISONOUSNESS *", 32},
    {"CLOAK OF PROTECTION", 55},
    {"CRYSTAL BALL", 60},  // 44
    {"CRYSTAL HYPNOSIS BALL *", 61},
    {"CUBE OF FORCE", 63},
    {"CUBE OF FROST RESISTANCE", 65},
    {"CUBIC GATE", 67},
    {"INSTANT FORTRESS", 69},
    {"DECANTER OF ENDLESS WATER", 72},  // 50
    {"DECK OF MANY THINGS", 76},
    {"DRUMS OF DEAFENING *", 77},
    {"DRUMS OF PANIC", 79},
    {"DUST OF APPEARANCE", 85},
    {"DUST OF DISAPPEARANCE", 91},
    {"DUST OF SNEEZING AND CHOKING *", 92},
    {"EFREETI BOTTLE", 93},
    {"EVERSMOKING BOTTLE", 94},
    {"EYES OF CHARMING", 95},
    {"EYES OF THE EAGLE", 97},  // 60
    {"EYES OF MINUTE SEEING", 99},
    {"EYES OF PETRIFICATION *", 100},  // 62
    // its third table; RESTORATIVE OINTMENT (row 95) without its maker's name
    {"FIGURINE OF WONDROUS POWER", 15},  // 63
    {"FLASK OF CURSES *", 16},
    {"GAUNTLETS OF DEXTERITY", 18},
    {"GAUNTLETS OF FUMBLING *", 20},
    {"GAUNTLETS OF OGRE POWER", 22},
    {"GAUNTLETS OF SWIMMING AND CLIMBING", 25},
    {"GEM OF BRIGHTNESS", 26},
    {"GEM OF SEEING", 27},  // 70
    {"GIRDLE OF FEMININITY/MASCULINITY *", 28},
    {"GIRDLE OF GIANT STRENGTH", 29},  // 72
    {"HELM OF BRILLIANCE", 30},
    {"HELM OF COMPREHENDING LANGUAGES AND READING MAGIC", 35},
    {"HELM OF OPPOSITE ALIGNMENT *", 37},
    {"HELM OF TELEPATHY", 39},
    {"HELM OF TELEPORTATION", 40},
    {"HELM OF UNDERWATER ACTION", 45},
    {"HORN OF BLASTING", 46},
    {"HORN OF BUBBLES *", 48},  // 80
    {"HORN OF COLLAPSING", 49},
    {"HORN OF THE TRITONS", 53},
    {"HORN OF VALHALLA", 60},  // 83
    {"HORSESHOES OF SPEED", 63},
    {"HORSESHOES OF A ZEPHYR", 65},
    {"INCENSE OF MEDITATION", 70},
    {"INCENSE OF OBSESSION *", 71},
    {"IOUN STONE", 72},  // 88
    {"INSTRUMENT OF THE BARDS", 78},
    {"IRON FLASK", 80},  // 90
    {"JAVELINS OF LIGHTNING", 85},
    {"JAVELINS OF PIERCING", 90},
    {"JEWEL OF ATTACKS *", 91},
    {"JEWEL OF FLAWLESSNESS", 92},
    {"RESTORATIVE OINTMENT", 100},  // 95
    // its fourth table; MARVELOUS PIGMENTS (row 119) and FEATHER TOKEN (row 131) without their makers' names
    {"LIBRAM OF GAINFUL CONJURATION", 1},  // 96
    {"LIBRAM OF INEFFABLE DAMNATION", 2},
    {"LIBRAM OF SILVER MAGIC", 3},
    {"LYRE OF BUILDING", 4},
    {"MANUAL OF BODILY HEALTH", 5},  // 100
    {"MANUAL OF GAINFUL EXERCISE", 6},
    {"MANUAL OF GOLEMS", 7},  // 102
    {"MANUAL OF PUISSANT SKILL AT ARMS", 8},
    {"MANUAL OF QUICKNESS OF ACTION", 9},
    {"MANUAL OF STEALTHY PILFERING", 10},
    {"MATTOCK OF THE TITANS", 11},
    {"MAUL OF THE TITANS", 12},
    {"MEDALLION OF ESP", 15},  // 108
    {"MEDALLION OF THOUGHT PROJECTION *", 17},
    {"MIRROR OF LIFE TRAPPING", 18},  // 110
    {"MIRROR OF MENTAL PROWESS", 19},
    {"MIRROR OF OPPOSITION *", 20},
    {"NECKLACE OF ADAPTATION", 23},
    {"NECKLACE OF MISSILES", 27},
    {"NECKLACE OF PRAYER BEADS", 33},
    {"NECKLACE OF STRANGULATION *", 35},
    {"NET OF ENTRAPMENT", 38},
    {"NET OF SNARING", 42},
    {"MARVELOUS PIGMENTS", 44},
    {"PEARL OF POWER", 46},  // 120
    {"PEARL OF WISDOM", 48},
    {"PERIAPT OF FOUL ROTTING *", 50},
    {"PERIAPT OF HEALTH", 53},
    {"PERIAPT OF PROOF AGAINST POISON", 60},  // 124
    {"PERIAPT OF WOUND CLOSURE", 64},
    {"PHYLACTERY OF FAITHFULNESS", 70},
    {"PHYLACTERY OF LONG YEARS", 74},
    {"PHYLACTERY OF MONSTROUS ATTENTION *", 76},
    {"PIPES OF THE SEWERS", 84},
    {"PORTABLE HOLE", 85},  // 130
    {"FEATHER TOKEN", 100},  // 131
    // its fifth table; TALISMAN OF CHANCE (row 156) without its maker's name
    {"ROBE OF THE ARCHMAGI", 1},  // 132
    {"ROBE OF BLENDING", 8},
    {"ROBE OF EYES", 9},
    {"ROBE OF POWERLESSNESS *", 10},
    {"ROBE OF SCINTILLATING COLORS", 11},
    {"ROBE OF USEFUL ITEMS", 19},
    {"ROPE OF CLIMBING", 25},
    {"ROPE OF CONSTRICTION *", 27},
    {"ROPE OF ENTANGLEMENT", 31},  // 140
    {"RUG OF SMOTHERING *", 32},   // 141
    {"RUG OF WELCOME", 33},
    {"SAW OF MIGHTY CUTTING", 34},
    {"SCARAB OF DEATH *", 35},
    {"SCARAB OF ENRAGING ENEMIES", 38},
    {"SCARAB OF INSANITY", 40},
    {"SCARAB OF PROTECTION", 46},
    {"SPADE OF COLOSSAL EXCAVATION", 47},
    {"SPHERE OF ANNIHILATION", 48},
    {"STONE OF CONTROLLING EARTH ELEMENTALS", 50},  // 150
    {"STONE OF GOOD LUCK", 52},
    {"STONE OF WEIGHT *", 54},
    {"TALISMAN OF PURE GOOD", 57},
    {"TALISMAN OF THE SPHERE", 58},
    {"TALISMAN OF ULTIMATE EVIL", 60},
    {"TALISMAN OF CHANCE", 66},
    {"TOME OF CLEAR THOUGHT", 67},
    {"TOME OF LEADERSHIP AND INFLUENCE", 68},
    {"TOME OF UNDERSTANDING", 69},
    {"TRIDENT OF FISH COMMAND", 76},  // 160
    {"TRIDENT OF SUBMISSION", 78},
    {"TRIDENT OF WARNING", 83},
    {"TRIDENT OF YEARNING *", 85},
    {"VACUOUS GRIMOIRE *", 87},
    {"WELL OF MANY WORLDS", 90},
    {"WINGS OF FLYING", 100},  // 166
    // the supplement's first table of miscellaneous magic; BLESSED BOOK (row 170) without its owner's name
    {"AMULET VS. UNDEAD", 4},  // 167
    {"ANYTHING ITEM", 5},
    {"BEADS OF FORCE", 7},
    {"BLESSED BOOK", 14},
    {"BOOTS OF THE NORTH", 16},
    {"BOOTS OF VARIED TRACKS", 19},
    {"WINGED BOOTS", 20},  // 173
    {"BRACERS OF ARCHERY", 24},
    {"BRACERS OF BRACHIATION", 26},
    {"CHIME OF INTERRUPTION", 28},
    {"CLOAK OF ARACHNIDIA", 30},
    {"CLOAK OF THE BAT", 34},
    {"CYCLOCONE", 36},
    {"DART OF THE HORNETS' NEST", 40},  // 180
    {"DECK OF ILLUSIONS", 42},
    {"DICERION OF LIGHT & DARKNESS", 44},
    {"DUST OF DRYNESS", 47},
    {"DUST OF ILLUSION", 50},
    {"DUST OF TRACELESSNESS", 54},
    {"EGG OF DESIRE", 56},
    {"EGG OF REASON", 60},
    {"EGG OF SHATTERING", 62},
    {"GEM OF INSIGHT", 65},
    {"GIRDLE OF DWARVENKIND", 68},  // 190
    {"GIRDLE OF MANY POUCHES", 76},
    {"GLOVES OF MISSILE SNARING", 79},
    {"GLOVES OF THIEVERY", 83},
    {"HAT OF DIFFERENCE", 88},
    {"HAT OF DISGUISE", 95},
    {"HAT OF STUPIDITY *", 100},  // 196
    // its second table; rows 197, 200, 203, 204, 208, 209, 215, 223 and 224 without the names of persons
    {"HANDY HAVERSACK", 5},  // 197
    {"HORN OF FOG", 10},  // 198
    {"HORN OF GOODNESS/EVIL", 12},
    {"IRON BANDS", 14},  // 200
    {"LENS OF DETECTION", 18},
    {"LENS OF ULTRAVISION", 21},
    {"MANTLE OF THE STAR WANDERER", 23},
    {"EVERFULL SPOON", 27},
    {"PEARL OF THE SIRINES", 29},
    {"PHILOSOPHER'S STONE", 31},
    {"POUCH OF ACCESSIBILITY", 37},
    {"PRISON OF THE MAD ARCHMAGE", 38},
    {"QUIVER OF PLENTY", 40},
    {"ROBE OF STARS", 42},  // 210
    {"ROBE OF VERMIN *", 48},
    {"SCARAB VS. GOLEMS", 50},  // 212
    {"SHADOW LANTHORN", 54},
    {"SHEET OF SMALLNESS", 57},
    {"SHOES OF THE WANDERER", 59},
    {"SLIPPERS OF KICKING", 64},
    {"SLIPPERS OF SPIDER CLIMBING", 70},
    {"SOVEREIGN GLUE", 72},
    {"SPOON OF STIRRING", 77},
    {"STONE HORSE", 81},  // 220
    {"ULTIMATE SOLUTION", 84},
    {"WIND FAN", 88},
    {"FLOWING FLAGON", 92},
    {"SPELL COMPONENT CASE", 100},  // 224
});

// The items with a variant table, and where each table starts in the words.
inline constexpr auto misc_variant_rows = std::to_array<std::int16_t>({
    10, 25, 34, 43, 44, 63, 72, 83, 88, 89, 90, 102, 108, 120, 124, 131, 141, 167, 173, 212, 224,
});
// Runs parallel to misc_variant_rows: entry v of both belongs to the same item. PEARL OF POWER is
// row 120, entry 13, so its words start at 90 and stop before entry 14's start, 100. A word added
// to one run raises the starts of the runs after it.
inline constexpr auto misc_variant_starts = std::to_array<std::int16_t>({
    0, 4, 11, 15, 20, 24, 31, 37, 41, 56, 63, 82, 86, 90, 100, 104, 110, 114, 119, 123, 129,
});

// The sizes of a carpet of flying, which a rug of smothering comes in too.
inline constexpr auto carpet_sizes = std::to_array<WordBound>({
    {"3' X 5'", 20}, {"4' X 6'", 55}, {"5' X 7'", 80}, {"6' X 9'", 100},
});

// The referee's guide's and the supplement's tables of the items' kinds; the fourteenth ioun stone is DUSTY ROSE.
inline constexpr auto misc_variant_words = std::to_array<WordBound>({
    // 10: bag of holding
    {"250LB", 30}, {"500LB", 70}, {"1000LB", 90}, {"1500LB", 100},
    // 25: bracers of defense
    {"AC 8", 5}, {"AC 7", 15}, {"AC 6", 35}, {"AC 5", 50}, {"AC 4", 70}, {"AC 3", 85}, {"AC 2", 100},
    // 34: carpet of flying
    carpet_sizes[0], carpet_sizes[1], carpet_sizes[2], carpet_sizes[3],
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
    {"LAVENDER & GREEN", 50}, {"VIBRANT PURPLE", 55}, {"IRIDESCENT", 60}, {"CLEAR", 65}, {"DUSTY ROSE", 70},
    {"DULL GRAY", 100},
    // 89: instrument of the bards
    {"BANDORE", 25}, {"CITTERN", 45}, {"LUTE", 60}, {"MANDOLIN", 75}, {"LYRE", 85}, {"HARP", 95},
    {"GRAND HARP", 100},
    // 90: iron flask
    {"EMPTY", 50}, {"AIR ELEMENTAL", 54}, {"DEMON (TYPE I-III)", 56}, {"DEMON (TYPE IV-VI)", 57},
    {"DEVIL (LESSER)", 59}, {"DEVIL (GREATER)", 60}, {"DJINNI", 65}, {"EARTH ELEMENTAL", 69}, {"EFREETI", 72},
    {"FIRE ELEMENTAL", 76}, {"INVISIBLE STALKER", 81}, {"MEZZODAEMON", 83}, {"NIGHT HAG", 85}, {"NYCADAEMON", 86},
    {"RAKSHASA", 89}, {"SALAMANDER", 93}, {"WATER ELEMENTAL", 97}, {"WIND WALKER", 99}, {"XORN", 100},
    // 102: manual of golems
    {"CLAY", 25}, {"FLESH", 85}, {"IRON", 90}, {"STONE", 100},
    // 108: medallion of ESP
    {"30' RANGE", 75}, {"30' RANGE WITH EMPATHY", 90}, {"60' RANGE", 95}, {"90' RANGE", 100},
    // 120: pearl of power
    {"FIRST LEVEL", 25}, {"SECOND LEVEL", 45}, {"THIRD LEVEL", 60}, {"FOURTH LEVEL", 75}, {"FIFTH LEVEL", 85},
    {"SIXTH LEVEL", 92}, {"SEVENTH LEVEL", 96}, {"EIGHTH LEVEL", 98}, {"NINTH LEVEL", 99}, {"TWO SPELLS", 100},
    // 124: periapt of proof against poison
    {"+1", 40}, {"+2", 70}, {"+3", 90}, {"+4", 100},
    // 131: feather token
    {"ANCHOR", 20}, {"BIRD", 35}, {"FAN", 50}, {"SWAN BOAT", 65}, {"TREE", 90}, {"WHIP", 100},
    // 141: rug of smothering
    carpet_sizes[0], carpet_sizes[1], carpet_sizes[2], carpet_sizes[3],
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

// Miscellaneous magic by group; variant words by variant.
inline constexpr auto misc_magic_lookup = part_lookup(misc_magic_table, misc_magic_group_starts);
// Goes by variant number, not by item row, so a row must first pass through misc_variant_of, and a
// result of NO_VARIANT must not be used here.
inline constexpr auto misc_variant_lookup = part_lookup(misc_variant_words, misc_variant_starts);

// --- Compile-time checks ------------------------------------------------------

static_assert(misc_magic_table.size() == 225);
// Ties the number of starts to the group count, as the next line does for the bounds the groups
// are drawn by; both arrays take their sizes from their lists and would otherwise accept a missing
// entry.
static_assert(misc_magic_group_starts.size() == MISC_MAGIC_GROUPS);
static_assert(misc_magic_groups.size() == MISC_MAGIC_GROUPS);
// The steps between these bounds are 14 for each of the five standard groups and 15 for the two of
// the supplement: 5 x 14 + 2 x 15 = 100.
static_assert(draws::bounds_rise_to_100(misc_magic_groups));

// Rebuilds the group starts from the row counts alone and compares them with the stored ones, so
// that a wrong start and a wrong table cannot agree by chance.
constexpr bool misc_groups_are_percentile_tables() {
    // The counts are written out, not worked out from the starts, since a check derived from the
    // starts would prove nothing about them.
    constexpr std::array<int, MISC_MAGIC_GROUPS> counts = {33, 30, 33, 36, 35, 30, 28};
    std::size_t first = 0;
    for (std::size_t g = 0; g < counts.size(); ++g) {
        // The running row must meet the stored start: 0, then 0 + 33 = 33, then 33 + 30 = 63, and
        // so on up to 197.
        if (static_cast<std::size_t>(misc_magic_group_starts[g]) != first) return false;
        // The last row is inclusive, hence the - 1: group 1 runs from 33 to 33 + 30 - 1 = 62.
        const std::size_t last = first + static_cast<std::size_t>(counts[g]) - 1;
        if (!run_rises_to(misc_magic_table, first, last, 100)) return false;
        first = last + 1;
    }
    // After the last group the running row is 197 + 28 = 225. Comparing it with the table's size
    // shows that no row is left outside the groups.
    return first == misc_magic_table.size();
}
static_assert(misc_groups_are_percentile_tables());

// Rising bounds say nothing about names, so these checks fix chosen rows by name and bound
// together: ends of groups, and items that other numbers in the file point to.
static_assert(row_is(misc_magic_table, 0, "ALCHEMY JUG", 2));
static_assert(row_is(misc_magic_table, 10, "BAG OF HOLDING", 26));
static_assert(row_is(misc_magic_table, 25, "BRACERS OF DEFENSE", 79));
static_assert(row_is(misc_magic_table, 33, "CANDLE OF INVOCATION", 6));
static_assert(row_is(misc_magic_table, 44, "CRYSTAL BALL", 60));
static_assert(row_is(misc_magic_table, 62, "EYES OF PETRIFICATION *", 100));
static_assert(row_is(misc_magic_table, 63, "FIGURINE OF WONDROUS POWER", 15));
// Adds the start of group 2 to the offset, 63 + 28 = 91, and so checks that the javelin constants
// are counted from the group and not from the table.
static_assert(row_is(misc_magic_table, 63 + MISC_JAVELINS_OF_LIGHTNING, "JAVELINS OF LIGHTNING", 85));
static_assert(row_is(misc_magic_table, 63 + MISC_JAVELINS_OF_PIERCING, "JAVELINS OF PIERCING", 90));
static_assert(row_is(misc_magic_table, 96, "LIBRAM OF GAINFUL CONJURATION", 1));
static_assert(row_is(misc_magic_table, 120, "PEARL OF POWER", 46));
static_assert(row_is(misc_magic_table, 132, "ROBE OF THE ARCHMAGI", 1));
static_assert(row_is(misc_magic_table, 141, "RUG OF SMOTHERING *", 32));
// The last standard row. The next one, row 167, opens the supplement's part with a low bound
// again.
static_assert(row_is(misc_magic_table, 166, "WINGS OF FLYING", 100));
static_assert(row_is(misc_magic_table, 167, "AMULET VS. UNDEAD", 4));
static_assert(row_is(misc_magic_table, 196, "HAT OF STUPIDITY *", 100));
static_assert(row_is(misc_magic_table, 198, "HORN OF FOG", 10));
// Row 212 is also listed in misc_variant_rows, so a shift in the last group would attach the golem
// words to another item.
static_assert(row_is(misc_magic_table, 212, "SCARAB VS. GOLEMS", 50));

// The rows that carry variants, by name.
constexpr bool misc_variant_rows_as_named() {
    // Listed by variant number, in the order of misc_variant_rows; entry 0 is the item at row 10,
    // entry 20 the one at row 224.
    constexpr std::array<const char*, 21> names = {
        "BAG OF HOLDING",   "BRACERS OF DEFENSE", "CARPET OF FLYING",        "CLOAK OF PROTECTION",
        "CRYSTAL BALL",     "FIGURINE OF WONDROUS POWER", "GIRDLE OF GIANT STRENGTH", "HORN OF VALHALLA",
        "IOUN STONE",       "INSTRUMENT OF THE BARDS",    "IRON FLASK",              "MANUAL OF GOLEMS",
        "MEDALLION OF ESP", "PEARL OF POWER",             "PERIAPT OF PROOF AGAINST POISON", "FEATHER TOKEN",
        "RUG OF SMOTHERING *", "AMULET VS. UNDEAD",       "WINGED BOOTS",            "SCARAB VS. GOLEMS",
        "SPELL COMPONENT CASE",
    };
    for (std::size_t v = 0; v < names.size(); ++v) {
        // Follows the stored row into the item table and compares the text found there, which
        // catches a row number left behind when items move.
        if (std::string_view(misc_magic_table[static_cast<std::size_t>(misc_variant_rows[v])].name) != names[v]) {
            return false;
        }
    }
    return true;
}
// The two arrays are read with the same index, so both must have the 21 entries that the list of
// names has.
static_assert(misc_variant_rows.size() == 21 && misc_variant_starts.size() == 21);
static_assert(misc_variant_rows_as_named());
static_assert(misc_variant_words.size() == 135);
// The words cannot be treated as one rising list: 1500LB ends the first run at 100 and AC 8 opens
// the next at 5. The starts are passed along to mark where a new run begins.
static_assert(variant_runs_rise_to(misc_variant_words, misc_variant_starts, 100));

// The run of words of variant table `v` has `count` words.
constexpr bool misc_variant_count(std::size_t v, int count) {
    // The last variant has no following start, so its run ends with the word table: for variant 20
    // that is 135 - 129 = 6 words. The size is cast to int to match the starts, which widen to int
    // in the subtraction.
    const int end = v + 1 < misc_variant_starts.size() ? misc_variant_starts[v + 1]
                                                        : static_cast<int>(misc_variant_words.size());
    return end - misc_variant_starts[v] == count;
}
// One count for each variant, 0 to 20. The counts show which neighbour is wrong when a start is
// off: moving one start by 1 lengthens one run and shortens the next.
static_assert(misc_variant_count(0, 4) && misc_variant_count(1, 7) && misc_variant_count(2, 4));
static_assert(misc_variant_count(3, 5) && misc_variant_count(4, 4) && misc_variant_count(5, 7));
// Variant 8, the ioun stone, has 15 words, 56 - 41. DULL GRAY, the last, takes the 30 in 100 left
// after DUSTY ROSE at 70.
static_assert(misc_variant_count(6, 6) && misc_variant_count(7, 4) && misc_variant_count(8, 15));
// Variant 10, the iron flask, has the longest run: 82 - 63 = 19 words.
static_assert(misc_variant_count(9, 7) && misc_variant_count(10, 19) && misc_variant_count(11, 4));
static_assert(misc_variant_count(12, 4) && misc_variant_count(13, 10) && misc_variant_count(14, 4));
static_assert(misc_variant_count(15, 6) && misc_variant_count(16, 4) && misc_variant_count(17, 5));
static_assert(misc_variant_count(18, 4) && misc_variant_count(19, 6) && misc_variant_count(20, 6));
// The first and last word of a run, by their place in the whole list. Word 3 closes the bag of
// holding, and word 4 on the next line opens the bracers.
static_assert(word_is(misc_variant_words, 0, "250LB", 30) && word_is(misc_variant_words, 3, "1500LB", 100));
static_assert(word_is(misc_variant_words, 4, "AC 8", 5) && word_is(misc_variant_words, 10, "AC 2", 100));
static_assert(word_is(misc_variant_words, 11, "3' X 5'", 20) && word_is(misc_variant_words, 14, "6' X 9'", 100));
static_assert(word_is(misc_variant_words, 20, "NORMAL", 50) && word_is(misc_variant_words, 23, "WITH TELEPATHY", 100));
static_assert(word_is(misc_variant_words, 41, "PALE BLUE", 5) && word_is(misc_variant_words, 55, "DULL GRAY", 100));
static_assert(word_is(misc_variant_words, 63, "EMPTY", 50));
// The carpet sizes stand in the list twice, at 11-14 for the carpet and at 110-113 for the rug.
// Both copies come from carpet_sizes, so a change there reaches both items.
static_assert(word_is(misc_variant_words, 110, "3' X 5'", 20) && word_is(misc_variant_words, 113, "6' X 9'", 100));
static_assert(word_is(misc_variant_words, 104, "ANCHOR", 20) && word_is(misc_variant_words, 109, "WHIP", 100));

static_assert(MISC_MAGIC_GROUPS == 7 && MISC_MAGIC_STANDARD_GROUPS == 5);
// Repeats the starts literally, so moving a group means changing the number in two places on
// purpose. The lines after it do the same for the bounds, offsets and variant rows.
static_assert(misc_magic_group_starts == std::to_array<std::int16_t>({0, 33, 63, 96, 132, 167, 197}));
static_assert(misc_magic_groups == std::to_array<std::int8_t>({14, 28, 42, 56, 70, 85, 100}));
static_assert(MISC_JAVELINS_OF_LIGHTNING == 28 && MISC_JAVELINS_OF_PIERCING == 29);
static_assert(misc_variant_rows == std::to_array<std::int16_t>({
    10, 25, 34, 43, 44, 63, 72, 83, 88, 89, 90, 102, 108, 120, 124, 131, 141, 167, 173, 212, 224,
}));
// Checks both ends of the row list, and row 11, which sits right after a row with variants but has
// none of its own.
static_assert(misc_variant_of(10) == 0 && misc_variant_of(224) == 20 && misc_variant_of(11) == NO_VARIANT);

// The words of variant table `v`, in order, with their bounds where the rules
// give them (a bound of 0: the word alone).
template <std::size_t N>
constexpr bool misc_words_are(std::size_t v, const WordBound (&ruled)[N]) {
    // The count comes first: N is taken from the braced list, and once it equals the run's length
    // the loop below cannot read on into the next variant's words.
    if (!misc_variant_count(v, static_cast<int>(N))) return false;
    const std::size_t first = static_cast<std::size_t>(misc_variant_starts[v]);
    for (std::size_t i = 0; i < N; ++i) {
        const WordBound& w = misc_variant_words[first + i];
        if (std::string_view(w.word) != ruled[i].word) return false;
        // A bound of 0 can serve as the mark for "word alone" because the lowest bound among the
        // variant words is 5.
        if (ruled[i].bound != 0 && w.bound != ruled[i].bound) return false;
    }
    return true;
}
// Variant numbers, not item rows: 0 is the bag of holding at row 10.
static_assert(misc_words_are(0, {{"250LB", 30}, {"500LB", 70}, {"1000LB", 90}, {"1500LB", 100}}));
static_assert(misc_words_are(2, {{"3' X 5'", 20}, {"4' X 6'", 55}, {"5' X 7'", 80}, {"6' X 9'", 100}}));
static_assert(misc_words_are(4, {{"NORMAL", 50}, {"WITH CLAIRAUDIENCE", 75}, {"WITH ESP", 90},
                                 {"WITH TELEPATHY", 100}}));
// Horn of Valhalla: only the words and their order are fixed here, so its bounds could be changed
// without touching this line.
static_assert(misc_words_are(7, {{"SILVER", 0}, {"BRASS", 0}, {"BRONZE", 0}, {"IRON", 0}}));
// The manual of golems starts with CLAY, while the scarab vs. golems, variant 19, starts with
// FLESH; the two runs are separate and not in the same order.
static_assert(misc_words_are(11, {{"CLAY", 0}, {"FLESH", 0}, {"IRON", 0}, {"STONE", 0}}));
static_assert(misc_words_are(14, {{"+1", 0}, {"+2", 0}, {"+3", 0}, {"+4", 0}}));
static_assert(misc_words_are(15, {{"ANCHOR", 0}, {"BIRD", 0}, {"FAN", 0}, {"SWAN BOAT", 0}, {"TREE", 0}, {"WHIP", 0}}));
// The rug of smothering, checked in full against the same four sizes as variant 2.
static_assert(misc_words_are(16, {{"3' X 5'", 20}, {"4' X 6'", 55}, {"5' X 7'", 80}, {"6' X 9'", 100}}));

// The first and last words of the tables the rules name by their ends.
constexpr bool misc_words_run(std::size_t v, std::string_view first_word, std::string_view last_word) {
    const std::size_t first = static_cast<std::size_t>(misc_variant_starts[v]);
    // One past the run's last word, which is why the comparison below reads end - 1. For variant 1
    // the run is words 4 to 10 and end is 11.
    const std::size_t end = v + 1 < misc_variant_starts.size() ? static_cast<std::size_t>(misc_variant_starts[v + 1])
                                                               : misc_variant_words.size();
    return std::string_view(misc_variant_words[first].word) == first_word &&
           std::string_view(misc_variant_words[end - 1].word) == last_word;
}
// The bracers go down from AC 8 to AC 2 while their bounds go up, so the first word is the highest
// number.
static_assert(misc_words_run(1, "AC 8", "AC 2") && misc_words_run(3, "+1", "+5"));
static_assert(misc_words_run(5, "EBONY FLY", "SERPENTINE OWL") && misc_words_run(6, "HILL", "STORM"));
// The iron flask is checked by its first word, at its literal place 63, which is also the start of
// variant 10.
static_assert(misc_words_run(8, "PALE BLUE", "DULL GRAY") && std::string_view(misc_variant_words[63].word) == "EMPTY");
// The medallion of ESP, found through its stored start, 86, so this follows the start if words are
// added before it.
static_assert(std::string_view(misc_variant_words[static_cast<std::size_t>(misc_variant_starts[12])].word) ==
              "30' RANGE");
// The pearl of power ends with TWO SPELLS after its nine levels, so its last word is not a level.
static_assert(misc_words_run(13, "FIRST LEVEL", "TWO SPELLS") && misc_words_run(17, "5TH LEVEL", "9TH LEVEL"));
static_assert(misc_words_run(19, "FLESH", "ANY"));
// Variant 20 is the case where misc_words_run takes the end from the size of the word list.
static_assert(misc_words_run(20, "USEABLE 2 TIMES/DAY", "USEABLE 7 TIMES/DAY"));

}  // namespace data
