// Secondary skills: the trades a character may have learnt before taking up
// adventuring, with cumulative bounds over a draw of 0-84 (the last, NONE,
// is no trade at all).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/table_checks.h"

namespace data {

inline constexpr int SECONDARY_SKILL_COUNT = 34;
inline constexpr std::int16_t SKILL_NONE = 33;
// A draw of this or more gives two skills; while two are wanted, a draw of
// SKILL_NONE's first value or more is drawn again.
inline constexpr int TWO_SKILLS_DRAW = 85;
inline constexpr int NO_SKILL_DRAW = 67;

inline constexpr std::array<const char*, SECONDARY_SKILL_COUNT> secondary_skill_names = {
    "ARMORER",
    "BOWYER",
    "FLETCHER",
    "FARMER",
    "GARDENER",
    "FISHER (NETTING)",
    "FORESTER",
    "GAMBLER",
    "HUNTER",
    "FISHER (HOOK AND LINE)",
    "HUSBANDMAN",
    "JEWELER",
    "LAPIDARY",
    "LEATHER WORKER",
    "TANNER",
    "LIMNER",
    "PAINTER",
    "MASON",
    "CARPENTER",
    "MINER",
    "NAVIGATOR",
    "SAILOR",
    "SHIPWRIGHT",
    "TAILOR",
    "WEAVER",
    "TEAMSTER",
    "FREIGHTER",
    "TRADER",
    "BARTERER",
    "TRAPPER",
    "FURRIER",
    "WOODWORKER",
    "CABINETMAKER",
    "NONE",
};

inline constexpr std::array<std::int8_t, SECONDARY_SKILL_COUNT> secondary_skill_bounds = {
    2, 3, 4, 8, 12, 14, 17, 19, 22, 24, 28, 29, 30, 32, 33, 34, 35, 37, 39, 41, 43, 45, 47, 49, 50, 52, 54, 56, 58, 61, 63, 66, 67, 85,
};

// --- Compile-time checks ------------------------------------------------------

static_assert(bounds_rise_to(secondary_skill_bounds, TWO_SKILLS_DRAW));
static_assert(std::string_view(secondary_skill_names[0]) == "ARMORER" && secondary_skill_bounds[0] == 2);
static_assert(std::string_view(secondary_skill_names[1]) == "BOWYER" && secondary_skill_bounds[1] == 3);
static_assert(std::string_view(secondary_skill_names[2]) == "FLETCHER" && secondary_skill_bounds[2] == 4);
static_assert(std::string_view(secondary_skill_names[3]) == "FARMER" && secondary_skill_bounds[3] == 8);
static_assert(std::string_view(secondary_skill_names[31]) == "WOODWORKER" && secondary_skill_bounds[31] == 66);
static_assert(std::string_view(secondary_skill_names[32]) == "CABINETMAKER" && secondary_skill_bounds[32] == 67);
static_assert(std::string_view(secondary_skill_names[SKILL_NONE]) == "NONE");
static_assert(secondary_skill_bounds[SKILL_NONE - 1] == NO_SKILL_DRAW);

}  // namespace data
