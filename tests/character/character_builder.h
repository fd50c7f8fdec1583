// A character as the wizard leaves it before the computation pass, built in
// a line: classes with their levels, race, sex and scores.
#pragma once

#include <initializer_list>
#include <utility>

#include "character/character.h"

namespace test {

struct Built {
    character::Character c;

    // Classes with their levels, in the order of the class list.
    Built& classes(std::initializer_list<std::pair<int, int>> list) {
        c.classes.fill(character::NONE);
        c.levels.fill(0);
        c.has_fighter_class = 0;
        std::size_t i = 0;
        for (auto [cls, level] : list) {
            c.classes[i] = static_cast<std::int16_t>(cls);
            c.levels[i] = static_cast<std::int16_t>(level);
            if (cls == character::FIGHTER || cls == character::PALADIN || cls == character::RANGER ||
                cls == character::CAVALIER || cls == character::BARBARIAN) {
                c.has_fighter_class = 1;
            }
            ++i;
        }
        c.multi_classed = i > 1 ? 1 : 0;
        return *this;
    }
    Built& race(int r) { c.race = static_cast<std::int16_t>(r); return *this; }
    Built& female() { c.sex = character::FEMALE; return *this; }
    Built& subrace(int s) { c.subrace = static_cast<std::int16_t>(s); return *this; }
    Built& alignment(int a) { c.alignment = static_cast<std::int16_t>(a); return *this; }
    Built& scores(int str, int intel, int wis, int dex, int con, int cha) {
        c.abilities = {static_cast<std::int16_t>(str), static_cast<std::int16_t>(intel),
                       static_cast<std::int16_t>(wis), static_cast<std::int16_t>(dex),
                       static_cast<std::int16_t>(con), static_cast<std::int16_t>(cha)};
        return *this;
    }
    Built& score(int ability, int value) {
        c.abilities[static_cast<std::size_t>(ability)] = static_cast<std::int16_t>(value);
        return *this;
    }
    // Exceptional strength with its bracket (0 none, 1 01-50 ... 5 100).
    Built& exceptional(int percent, int bracket) {
        c.exceptional_strength = static_cast<std::int16_t>(percent);
        c.strength_bracket = static_cast<std::int16_t>(bracket);
        return *this;
    }
};

// A human of middling scores in `cls` at `level`.
inline Built one(int cls, int level) {
    Built b;
    b.classes({{cls, level}}).race(character::HUMAN).alignment(character::NEUTRAL).scores(12, 12, 12, 12, 12, 12);
    return b;
}

}  // namespace test
