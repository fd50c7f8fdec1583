// A character generated without a screen: every choice the wizard asks is
// either given or drawn at random among what the rules permit, through the
// same rules the wizard's steps use. A given choice the rules refuse is
// reported in one line that names what is allowed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "character/character.h"
#include "draws/draws.h"

namespace character {

struct Choices {
    bool multi_classed = false;
    std::int16_t class_choice = NONE;  // class, or combination when multi-classed; NONE: at random
    std::int16_t race = NONE;
    std::int16_t subrace = NONE;       // index into data::subrace_names (both lists)
    std::int16_t sex = NONE;
    std::optional<std::array<std::int16_t, ABILITY_COUNT>> scores;  // typed, 3-18, before racial adjustment
    std::vector<int> levels;           // one per class in list order; empty: at random
    std::int16_t alignment = NONE;
};

// Settles every choice of `c` in the wizard's order (class, race, subrace,
// sex, scores, levels, a cavalier's growth, alignment) and runs the
// computation pass. Returns the refusal of a given choice, with nothing
// more drawn, or nullopt when the character is complete.
std::optional<std::string> generate_unattended(Character& c, const Choices& choices, bool use_vornhalt,
                                               draws::Draws& d);

// Names as the options take them, whatever their letter case; NONE when not
// found. A class's name, a combination's ("FIGHTER/THIEF", in any order of
// its classes), a race's, a subrace's word (HAIRFOOT ... HIGH, as an index
// into data::subrace_names), an
// alignment's (with - or _ for the space, or its initials LG ... CE), a sex
// (MALE, FEMALE, M, F).
int class_by_name(const std::string& name);
int combination_by_name(const std::string& name);
int race_by_name(const std::string& name);
int subrace_by_name(const std::string& name);
int alignment_by_name(const std::string& name);
int sex_by_name(const std::string& name);

}  // namespace character
