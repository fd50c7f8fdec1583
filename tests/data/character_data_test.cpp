#include <gtest/gtest.h>

#include <string>

#include "data/character_classes.h"
#include "data/character_names.h"

namespace {

// A combination's name is its classes' names joined by slashes, so the class
// lists and the names cannot drift apart.
TEST(CharacterData, CombinationNamesSpellTheirClasses) {
    for (int i = 0; i < data::COMBINATION_COUNT; ++i) {
        std::string joined;
        for (std::int8_t cls : data::combination_classes[static_cast<std::size_t>(i)]) {
            if (cls < 0) break;
            if (!joined.empty()) joined += "/";
            joined += data::class_names[static_cast<std::size_t>(cls)];
        }
        EXPECT_EQ(joined, data::class_names[static_cast<std::size_t>(data::COMBINATION_NAMES + i)]) << i;
    }
}

// Each forced race fits the classes of its combination; the other rows of
// the supplement and the single classes are left to the user.
TEST(CharacterData, ForcedRacesByName) {
    struct Forced {
        int row;
        const char* race;
    };
    const Forced forced[] = {
        {3, "HUMAN"},     {9, "HUMAN"},     {11, "HUMAN"},    {14, "HALF-ELF"}, {15, "HALF-ELF"},
        {16, "HALF-ELF"}, {17, "HALF-ORC"}, {18, "HALF-ORC"}, {22, "HALF-ORC"}, {20, "GNOME"},
        {25, "GNOME"},
    };
    int count = 0;
    for (int row = 0; row < data::PERMISSION_ROWS; ++row) {
        if (data::forced_races[static_cast<std::size_t>(row)] >= 0) ++count;
    }
    EXPECT_EQ(count, 11);
    for (const auto& f : forced) {
        EXPECT_EQ(data::race_names[static_cast<std::size_t>(data::forced_races[static_cast<std::size_t>(f.row)])],
                  std::string(f.race))
            << f.row;
    }
}

}  // namespace
