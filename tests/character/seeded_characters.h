// What the sweeps over many seeded characters share: a seeded source of
// draws, every class list the wizard can make, and each class's top level.
#pragma once

#include <random>
#include <vector>

#include "character/character.h"
#include "draws/draws.h"
#include "data/character_classes.h"

namespace test {

class SeededDraws final : public draws::Draws {
public:
    explicit SeededDraws(unsigned seed) : rng_(seed) {}
    int random_below(int n) override { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    int roll_die(int n) override { return random_below(n) + 1; }

private:
    std::mt19937 rng_;
};

// The highest level each class's tables run to.
inline int top_level(int cls) {
    switch (cls) {
        case character::DRUID: return 14;
        case character::MONK: return 17;
        case character::ASSASSIN: return 15;
        default: return 20;
    }
}

struct ClassList {
    int choice;  // class index, or combination index when multi-classed
    bool multi;
    std::vector<int> classes;
};

// Every single class, then the classes of every combination.
inline std::vector<ClassList> every_class_list() {
    std::vector<ClassList> out;
    for (int cls = 0; cls < character::CLASS_COUNT; ++cls) out.push_back({cls, false, {cls}});
    for (int k = 0; k < data::COMBINATION_COUNT; ++k) {
        ClassList l{k, true, {}};
        for (std::int8_t cls : data::combination_classes[static_cast<std::size_t>(k)]) {
            if (cls >= 0) l.classes.push_back(cls);
        }
        out.push_back(l);
    }
    return out;
}

inline bool fighter_type(int cls) {
    using namespace character;
    return cls == FIGHTER || cls == PALADIN || cls == RANGER || cls == CAVALIER || cls == BARBARIAN;
}

}  // namespace test
