#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "data/character_classes.h"
#include "data/character_names.h"
#include "data/languages.h"
#include "data/outfit.h"
#include "data/secondary_skills.h"
#include "data/spell_names.h"
#include "data/spells.h"

namespace {

bool upper_case_text(std::string_view s) {
    for (char ch : s) {
        if (std::islower(static_cast<unsigned char>(ch))) return false;
    }
    return !s.empty();
}

void expect_distinct_upper_case(std::span<const char* const> names, std::size_t first, std::size_t count,
                                const char* what) {
    std::set<std::string> seen;
    ASSERT_LE(first + count, names.size()) << what;
    for (std::size_t i = first; i < first + count; ++i) {
        EXPECT_TRUE(upper_case_text(names[i])) << what << " " << i;
        EXPECT_TRUE(seen.insert(names[i]).second) << what << " " << i << " twice: " << names[i];
    }
}

TEST(CharacterNameData, NameListsAreDistinctUpperCase) {
    expect_distinct_upper_case(data::language_names, 0, data::language_names.size(), "language");
    expect_distinct_upper_case(data::secondary_skill_names, 0, data::secondary_skill_names.size(), "skill");
    expect_distinct_upper_case(data::weapon_names, 0, data::weapon_names.size(), "weapon");
    expect_distinct_upper_case(data::armour_names, 0, data::armour_names.size(), "armour");
    expect_distinct_upper_case(data::equipment_names, 0, data::equipment_names.size(), "equipment");
}

// A spell may stand in two lists (the magic-user's and the illusionist's),
// never twice in one level's block.
TEST(CharacterNameData, SpellNamesAreDistinctWithinEachLevel) {
    for (std::size_t b = 0; b < data::spellbook_level_start.size(); ++b) {
        expect_distinct_upper_case(data::spell_names, static_cast<std::size_t>(data::spellbook_level_start[b]),
                                   static_cast<std::size_t>(data::spellbook_level_size[b]), "spell");
    }
}

// Spells keep their plain descriptive names: no wizard's possessive. Two
// printed names hold a possessive that names no one.
TEST(CharacterNameData, SpellNamesCarryNoPossessive) {
    const std::set<std::string_view> no_one = {"FOOL'S GOLD", "DEATH'S DOOR"};
    for (const char* name : data::spell_names_by_class) {
        if (no_one.count(name) != 0) continue;
        EXPECT_EQ(std::string_view(name).find("'S "), std::string_view::npos) << name;
    }
}

TEST(CharacterNameData, RacialAndDruidicTonguesAreRealTongues) {
    for (const auto& row : data::racial_tongues) {
        for (auto t : row) EXPECT_TRUE(t == -1 || (t >= 0 && t < data::LANGUAGE_COUNT)) << t;
    }
    std::set<int> druidic(data::druidic_tongues.begin(), data::druidic_tongues.end());
    EXPECT_EQ(druidic.size(), data::druidic_tongues.size());
    EXPECT_STREQ(data::language_names[static_cast<std::size_t>(data::druidic_tongues[0])], "CENTAUR");
    EXPECT_STREQ(data::language_names[static_cast<std::size_t>(data::druidic_tongues[12])], "TREANTISH");
}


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
