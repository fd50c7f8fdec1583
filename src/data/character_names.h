// Names of the character generator's vocabulary, indexed as the character
// record holds them: classes and multi-class combinations, races, subraces,
// alignments and abilities.
#pragma once

#include <array>
#include <string_view>

namespace data {

inline constexpr int CLASS_NAME_COUNT = 12;
inline constexpr int COMBINATION_COUNT = 13;
// A combination's name is class_names[COMBINATION_NAMES + combination].
inline constexpr int COMBINATION_NAMES = CLASS_NAME_COUNT;

// The twelve classes in class-index order, then the thirteen combinations.
inline constexpr std::array<const char*, CLASS_NAME_COUNT + COMBINATION_COUNT> class_names = {
    "CLERIC",
    "DRUID",
    "FIGHTER",
    "PALADIN",
    "RANGER",
    "MAGIC-USER",
    "ILLUSIONIST",
    "THIEF",
    "ASSASSIN",
    "MONK",
    "CAVALIER",
    "BARBARIAN",
    "CLERIC/FIGHTER",
    "CLERIC/FIGHTER/MAGIC-USER",
    "CLERIC/RANGER",
    "CLERIC/MAGIC-USER",
    "CLERIC/THIEF",
    "CLERIC/ASSASSIN",
    "FIGHTER/MAGIC-USER",
    "FIGHTER/ILLUSIONIST",
    "FIGHTER/THIEF",
    "FIGHTER/ASSASSIN",
    "FIGHTER/MAGIC-USER/THIEF",
    "MAGIC-USER/THIEF",
    "ILLUSIONIST/THIEF",
};

inline constexpr std::array<const char*, 7> race_names = {
    "DWARF", "ELF", "GNOME", "HALF-ELF", "HALFLING", "HALF-ORC", "HUMAN",
};

// Menu entries that carry their letters: three halfling subraces, then three
// elven ones (an elven cavalier's), each group indexed by `subrace` 0-2. The
// sheet shows a name from SUBRACE_NAME_OFFSET on.
inline constexpr std::array<const char*, 6> subrace_names = {
    "(A) HAIRFOOT", "(B) TALLFELLOW", "(C) STOUT", "(A) DARK", "(B) GRAY", "(C) HIGH",
};
inline constexpr int HALFLING_SUBRACES = 0;
inline constexpr int ELF_SUBRACES = 3;
inline constexpr std::size_t SUBRACE_NAME_OFFSET = 4;

inline constexpr std::array<const char*, 9> alignment_names = {
    "LAWFUL GOOD",  "NEUTRAL GOOD", "CHAOTIC GOOD", "LAWFUL NEUTRAL", "NEUTRAL",
    "CHAOTIC NEUTRAL", "LAWFUL EVIL", "NEUTRAL EVIL", "CHAOTIC EVIL",
};

// In ability order.
inline constexpr std::array<const char*, 6> ability_names = {
    "STRENGTH", "INTELLIGENCE", "WISDOM", "DEXTERITY", "CONSTITUTION", "CHARISMA",
};

// --- Compile-time checks ------------------------------------------------------

static_assert(std::string_view(class_names[3]) == "PALADIN");
static_assert(std::string_view(class_names[9]) == "MONK");
static_assert(std::string_view(class_names[11]) == "BARBARIAN");
static_assert(std::string_view(class_names[COMBINATION_NAMES + 0]) == "CLERIC/FIGHTER");
static_assert(std::string_view(class_names[COMBINATION_NAMES + 7]) == "FIGHTER/ILLUSIONIST");
static_assert(std::string_view(class_names[COMBINATION_NAMES + 12]) == "ILLUSIONIST/THIEF");
static_assert(std::string_view(race_names[4]) == "HALFLING");
static_assert(std::string_view(race_names[6]) == "HUMAN");
static_assert(std::string_view(subrace_names[2]).substr(SUBRACE_NAME_OFFSET) == "STOUT");
static_assert(std::string_view(subrace_names[ELF_SUBRACES + 1]).substr(SUBRACE_NAME_OFFSET) == "GRAY");
static_assert(std::string_view(alignment_names[4]) == "NEUTRAL");
static_assert(std::string_view(alignment_names[8]) == "CHAOTIC EVIL");
static_assert(std::string_view(ability_names[4]) == "CONSTITUTION");

}  // namespace data
