#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "data/languages.h"
#include "data/outfit.h"
#include "data/secondary_skills.h"
#include "data/spells.h"

namespace {

bool upper_case_text(std::string_view s) {
    for (char ch : s) {
        if (std::islower(static_cast<unsigned char>(ch))) return false;
    }
    return !s.empty();
}

template <typename Names>
void expect_distinct_upper_case(const Names& names, std::size_t first, std::size_t count, const char* what) {
    std::set<std::string> seen;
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

// Spells keep their plain descriptive names: no wizard's possessive.
TEST(CharacterNameData, SpellNamesCarryNoPossessive) {
    for (const char* name : data::spell_names) {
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

}  // namespace
