// The tongues a character can speak: their names, the cumulative bounds of
// the random tongues, the racial tongues and the druids' tongues.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/table_checks.h"

namespace data {

// Numbers the tongues and holds, under that one numbering, their names, their chances of being
// drawn at random and the lists learnt by race or by druids. The constants are indices into
// language_names, and the first 52 indices also select a bound in language_bounds. The racial and
// druidic lists store such indices in learning order. Moving a tongue therefore means changing its
// name, its constant and, below index 52, its bound together; the compile-time checks at the end
// compare these with each other.
inline constexpr int LANGUAGE_COUNT = 61;
// Indices 0 to RANDOM_LANGUAGES - 1 can be learnt at random.
inline constexpr int RANDOM_LANGUAGES = 52;
// A random tongue is the first whose bound is above a draw of 0-84.
inline constexpr int RANDOM_LANGUAGE_DRAW = 85;

// Tongues the rules name.
inline constexpr std::int16_t LANG_CENTAUR = 3;
// The named tongues below index 52 keep their place in the random range too, so a character could
// meet them by a draw as well as by a racial or druidic list.
inline constexpr std::int16_t LANG_DRYAD = 13;
inline constexpr std::int16_t LANG_DWARVISH = 14;
inline constexpr std::int16_t LANG_ELVISH = 15;
inline constexpr std::int16_t LANG_GNOLL = 22;
inline constexpr std::int16_t LANG_GNOME = 23;
inline constexpr std::int16_t LANG_GOBLIN = 24;
inline constexpr std::int16_t LANG_GREEN_DRAGON = 26;
inline constexpr std::int16_t LANG_HALFLING = 27;
inline constexpr std::int16_t LANG_HILL_GIANT = 29;
inline constexpr std::int16_t LANG_HOBGOBLIN = 30;
inline constexpr std::int16_t LANG_KOBOLD = 31;
inline constexpr std::int16_t LANG_LIZARD_MAN = 33;
inline constexpr std::int16_t LANG_MANTICORE = 34;
inline constexpr std::int16_t LANG_NIXIE = 39;
inline constexpr std::int16_t LANG_ORCISH = 42;
inline constexpr std::int16_t LANG_PIXIE = 43;
inline constexpr std::int16_t LANG_SPRITE = 46;
// The first index past the random range: it equals RANDOM_LANGUAGES, and language_bounds has no
// entry from here on.
inline constexpr std::int16_t LANG_BURROWING_MAMMALS = 52;
inline constexpr std::int16_t LANG_DRUIDS_CANT = 53;
inline constexpr std::int16_t LANG_THIEVES_CANT = 54;
inline constexpr std::int16_t LANG_FAUN = 55;
inline constexpr std::int16_t LANG_TREANTISH = 56;
inline constexpr std::int16_t LANG_UNDERCOMMON = 57;
inline constexpr std::int16_t LANG_SILENT_TONGUE = 58;
inline constexpr std::int16_t LANG_COMMON = 59;
// The last index, LANGUAGE_COUNT - 1. A tongue added after it needs a higher count as well.
inline constexpr std::int16_t LANG_TRIBAL = 60;

// The array's size is fixed, so one name too many does not compile, but one too few would only
// leave a null pointer at the end. The check of TRIBAL at index 60 is what stops that.
inline constexpr std::array<const char*, LANGUAGE_COUNT> language_names = {
    // 0-51: learnt at random
    "BROWNIE", "BUGBEAR", "BULLYWUG", "CENTAUR", "CHIMERA", "CLOUD GIANT", "COPPER DRAGON",
    "COUATL", "DEMON", "DEVIL", "DJINNI", "DOPPLEGANGER", "DRAGON TURTLE", "DRYAD",
    "DWARVISH", "ELVISH", "ETTIN", "FIRE GIANT", "FROST GIANT", "GARGOYLE", "GIANT EAGLE",
    "GIANT OWL", "GNOLL", "GNOME", "GOBLIN", "GOLD DRAGON", "GREEN DRAGON", "HALFLING",
    "HARPY", "HILL GIANT", "HOBGOBLIN", "KOBOLD", "LAMMASU", "LIZARD MAN", "MANTICORE",
    "MEDUSA", "MERMAN", "MINOTAUR", "NAGA", "NIXIE", "OGRE", "OGRE MAGE", "ORCISH", "PIXIE",
    "RED DRAGON", "SILVER DRAGON", "SPRITE", "STONE GIANT", "STORM GIANT", "TROGLODYTE",
    "WHITE DRAGON", "XORN",
    // 52-60: given by rule
    "BURROWING MAMMALS", "DRUIDS CANT", "THIEVES CANT", "FAUN", "TREANTISH", "UNDERCOMMON",
    "SILENT TONGUE", "COMMON", "TRIBAL",
};

// Cumulative upper bounds of the random tongues over a draw of 0-84: the
// tongues of the races and of the common humanoids are the likelier ones.
inline constexpr std::array<std::int8_t, RANDOM_LANGUAGES> language_bounds = {
    1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,  // BROWNIE-DRYAD
    20, 25,                                                  // DWARVISH, ELVISH
    26, 27, 28, 29, 30, 31, 34, 37, 39,                      // ETTIN-GOBLIN
    40, 41, 46, 47, 49, 53, 56, 57, 59, 60, 61, 63, 64, 65, 66, 70, 71,  // GOLD DRAGON-OGRE MAGE
    76,                                                      // ORCISH
    77, 78, 79, 80, 81, 82, 83, 84, 85,                      // PIXIE-XORN
};

// Racial tongues by race index, in the order they are learnt; NONE ends a
// shorter row. Half-orcs and humans are handled by rule, not by these rows.
inline constexpr int RACIAL_TONGUES = 7;
// The entries are std::int16_t because -1 marks the end of a row and must stay apart from index 0,
// a real tongue. The dwarf's row holds five tongues and then two -1s; the elf's fills its seven
// places and has no end mark, so a reader must also stop at RACIAL_TONGUES.
inline constexpr std::array<std::array<std::int16_t, RACIAL_TONGUES>, 7> racial_tongues = {{
    {LANG_DWARVISH, LANG_GNOME, LANG_GOBLIN, LANG_KOBOLD, LANG_ORCISH, -1, -1},
    {LANG_ELVISH, LANG_GNOME, LANG_HALFLING, LANG_GOBLIN, LANG_HOBGOBLIN, LANG_ORCISH, LANG_GNOLL},
    {LANG_DWARVISH, LANG_GNOME, LANG_HALFLING, LANG_GOBLIN, LANG_KOBOLD, LANG_BURROWING_MAMMALS, -1},
    {LANG_ELVISH, LANG_GNOME, LANG_HALFLING, LANG_GOBLIN, LANG_HOBGOBLIN, LANG_ORCISH, LANG_GNOLL},
    {LANG_DWARVISH, LANG_ELVISH, LANG_GNOME, LANG_GOBLIN, LANG_HALFLING, LANG_ORCISH, -1},
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
}};

// The druids' tongues, learnt in this order.
inline constexpr std::array<std::int16_t, 13> druidic_tongues = {
    LANG_CENTAUR, LANG_DRYAD,  LANG_ELVISH, LANG_FAUN,  LANG_GNOME,  LANG_GREEN_DRAGON, LANG_HILL_GIANT,
    LANG_LIZARD_MAN, LANG_MANTICORE, LANG_NIXIE, LANG_PIXIE, LANG_SPRITE, LANG_TREANTISH,
};

// --- Compile-time checks ------------------------------------------------------

static_assert(bounds_rise_to(language_bounds, RANDOM_LANGUAGE_DRAW));
// Fixed points in the bounds: two entries swapped for other rising values would still rise.
// DWARVISH at index 14 ends at 20 after DRYAD's 15, so draws of 15-19 give it, 5 in 85; a draw of
// 20 already belongs to ELVISH.
static_assert(language_bounds[0] == 1 && language_bounds[14] == 20 && language_bounds[15] == 25);
// GOBLIN, ORCISH and XORN. The last bound must equal the number of draws, 85: the highest draw,
// 84, is below it and so still finds a tongue.
static_assert(language_bounds[24] == 39 && language_bounds[42] == 76 && language_bounds[51] == 85);
// Wrapping the name in a string_view compares the characters; comparing two const char* would
// compare addresses.
static_assert(std::string_view(language_names[0]) == "BROWNIE");
// Index 51 is the last tongue that can be drawn, so this fixes the border between the two blocks
// of names.
static_assert(std::string_view(language_names[51]) == "XORN");
// From here each named constant is looked up in the names, so a name inserted or dropped ahead of
// it breaks the build instead of quietly giving characters the wrong tongue.
static_assert(std::string_view(language_names[LANG_CENTAUR]) == "CENTAUR");
static_assert(std::string_view(language_names[LANG_DRYAD]) == "DRYAD");
static_assert(std::string_view(language_names[LANG_DWARVISH]) == "DWARVISH");
static_assert(std::string_view(language_names[LANG_ELVISH]) == "ELVISH");
static_assert(std::string_view(language_names[LANG_GNOLL]) == "GNOLL");
static_assert(std::string_view(language_names[LANG_GNOME]) == "GNOME");
static_assert(std::string_view(language_names[LANG_GOBLIN]) == "GOBLIN");
static_assert(std::string_view(language_names[LANG_GREEN_DRAGON]) == "GREEN DRAGON");
static_assert(std::string_view(language_names[LANG_HALFLING]) == "HALFLING");
static_assert(std::string_view(language_names[LANG_HILL_GIANT]) == "HILL GIANT");
static_assert(std::string_view(language_names[LANG_HOBGOBLIN]) == "HOBGOBLIN");
static_assert(std::string_view(language_names[LANG_KOBOLD]) == "KOBOLD");
static_assert(std::string_view(language_names[LANG_LIZARD_MAN]) == "LIZARD MAN");
static_assert(std::string_view(language_names[LANG_MANTICORE]) == "MANTICORE");
static_assert(std::string_view(language_names[LANG_NIXIE]) == "NIXIE");
static_assert(std::string_view(language_names[LANG_ORCISH]) == "ORCISH");
static_assert(std::string_view(language_names[LANG_PIXIE]) == "PIXIE");
static_assert(std::string_view(language_names[LANG_SPRITE]) == "SPRITE");
// The tongues given by rule start here, directly after XORN.
static_assert(std::string_view(language_names[LANG_BURROWING_MAMMALS]) == "BURROWING MAMMALS");
static_assert(std::string_view(language_names[LANG_DRUIDS_CANT]) == "DRUIDS CANT");
static_assert(std::string_view(language_names[LANG_THIEVES_CANT]) == "THIEVES CANT");
static_assert(std::string_view(language_names[LANG_FAUN]) == "FAUN");
static_assert(std::string_view(language_names[LANG_TREANTISH]) == "TREANTISH");
static_assert(std::string_view(language_names[LANG_UNDERCOMMON]) == "UNDERCOMMON");
static_assert(std::string_view(language_names[LANG_SILENT_TONGUE]) == "SILENT TONGUE");
static_assert(std::string_view(language_names[LANG_COMMON]) == "COMMON");
static_assert(std::string_view(language_names[LANG_TRIBAL]) == "TRIBAL");

// The array's size comes from the two counts, 61 - 52 = 9, which is the number of constants
// listed. A tenth constant without a higher LANGUAGE_COUNT would be one initialiser too many.
static_assert(consecutive(std::array<std::int16_t, LANGUAGE_COUNT - RANDOM_LANGUAGES>{
                              LANG_BURROWING_MAMMALS, LANG_DRUIDS_CANT, LANG_THIEVES_CANT, LANG_FAUN, LANG_TREANTISH,
                              LANG_UNDERCOMMON, LANG_SILENT_TONGUE, LANG_COMMON, LANG_TRIBAL},
                          RANDOM_LANGUAGES));

using TongueRow = std::array<std::int16_t, RACIAL_TONGUES>;
// The whole row is compared, -1s included, so this fixes the order of learning as well as the
// point where the row ends.
static_assert(racial_tongues[0] ==
              TongueRow{LANG_DWARVISH, LANG_GNOME, LANG_GOBLIN, LANG_KOBOLD, LANG_ORCISH, -1, -1});  // DWARF
static_assert(racial_tongues[1] == TongueRow{LANG_ELVISH, LANG_GNOME, LANG_HALFLING, LANG_GOBLIN, LANG_HOBGOBLIN,
                                             LANG_ORCISH, LANG_GNOLL});  // ELF
// BURROWING MAMMALS, index 52, is the one tongue in the racial rows that a random draw cannot
// give.
static_assert(racial_tongues[2] == TongueRow{LANG_DWARVISH, LANG_GNOME, LANG_HALFLING, LANG_GOBLIN, LANG_KOBOLD,
                                             LANG_BURROWING_MAMMALS, -1});  // GNOME
// Compared with the elf's row rather than spelt out again, so a change to one of the two rows must
// be made to the other.
static_assert(racial_tongues[3] == racial_tongues[1]);                      // HALF-ELF as ELF
static_assert(racial_tongues[4] == TongueRow{LANG_DWARVISH, LANG_ELVISH, LANG_GNOME, LANG_GOBLIN, LANG_HALFLING,
                                             LANG_ORCISH, -1});  // HALFLING
// This list has no end mark: its length is the array's size, 13. FAUN and TREANTISH lie above the
// random range, so they cannot come from a draw.
static_assert(druidic_tongues == std::array<std::int16_t, 13>{LANG_CENTAUR, LANG_DRYAD, LANG_ELVISH, LANG_FAUN,
                                                              LANG_GNOME, LANG_GREEN_DRAGON, LANG_HILL_GIANT,
                                                              LANG_LIZARD_MAN, LANG_MANTICORE, LANG_NIXIE,
                                                              LANG_PIXIE, LANG_SPRITE, LANG_TREANTISH});

}  // namespace data
