// The magic item tables as text: every name and word in the upper case the
// screens use, cursed names marked only by a final " *", and no two rows of
// one part alike (the referee could not tell them apart).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/magic_armour.h"
#include "data/magic_misc.h"
#include "data/magic_potions.h"
#include "data/magic_rings.h"
#include "data/magic_scrolls.h"
#include "data/magic_swords.h"
#include "data/magic_wands.h"
#include "data/magic_weapons.h"

namespace {

// A run of rows whose names must all differ. The table field also carries the row range and serves
// only the failure messages.
struct Part {
    std::string table;
    std::vector<std::string> names;
};

// Both ends count, so rows 0 to 34 give 35 names. Nothing checks the range against the table, so
// last must be a row that exists.
template <typename Rows>
Part part_of(const std::string& table, const Rows& rows, std::size_t first, std::size_t last) {
    Part p{table + " rows " + std::to_string(first) + "-" + std::to_string(last), {}};
    for (std::size_t i = first; i <= last; ++i) p.names.emplace_back(rows[i].name);
    return p;
}

// Names are compared only within one part, so the same name may stand in two of them. The row
// numbers are written out by hand: a row added to a table is checked only once a range here takes
// it in, and a moved boundary has to be moved here too.
std::vector<Part> item_parts() {
    std::vector<Part> parts = {
        part_of("potion_table", data::potion_table, 0, 34),
        part_of("potion_table", data::potion_table, 35, 53),
        part_of("ring_table", data::ring_table, 0, 23),
        part_of("ring_table", data::ring_table, 24, 36),
        part_of("armour_table", data::armour_table, 0, 25),
        part_of("armour_table", data::armour_table, 26, 51),
        part_of("sword_table", data::sword_table, 0, 25),
        part_of("sword_table", data::sword_table, 26, 45),
        part_of("sword_table", data::sword_table, 46, 58),
        part_of("misc_weapon_table", data::misc_weapon_table, 0, 35),
        part_of("misc_weapon_table", data::misc_weapon_table, 36, 74),
        // All seven groups are drawn together with the supplement.
        part_of("misc_magic_table", data::misc_magic_table, 0, 224),
    };
    // Rods, staves and wands differ by their prefixes.
    for (auto [first, last] : {std::pair{0, 29}, std::pair{30, 54}, std::pair{55, 82}}) {
        Part p{"wand_table rows " + std::to_string(first) + "-" + std::to_string(last), {}};
        for (int row = first; row <= last; ++row) {
            // The prefix is chosen from the row number and put before the name, so two rows whose
            // bare names are alike still count as different when their prefixes differ.
            p.names.push_back(std::string(data::wand_prefixes[static_cast<std::size_t>(data::wand_prefix_of(row))])
                                  .append(data::wand_table[static_cast<std::size_t>(row)].name));
        }
        parts.push_back(p);
    }
    return parts;
}

// Only the letters a to z fail, so digits, blanks, commas and stars pass. An empty text fails as
// well, which catches a row left without a name.
bool upper_case(std::string_view text) {
    for (char c : text) {
        if (c >= 'a' && c <= 'z') return false;
    }
    return !text.empty();
}

TEST(MagicData, ItemNamesAreUpperCaseUniqueInTheirPartAndCursedOnlyAtTheEnd) {
    for (const Part& part : item_parts()) {
        // A fresh set for each part; insert reports false for a name the part already holds.
        std::set<std::string> seen;
        for (const std::string& name : part.names) {
            EXPECT_TRUE(upper_case(name)) << part.table << ": " << name;
            EXPECT_TRUE(seen.insert(name).second) << part.table << " has " << name << " twice";
            // find gives the first star, so asking for it at the last place also rules out a
            // second one. In "RING *" the star is at 5 and the size is 6, and the last two
            // characters are the blank and the star.
            const std::size_t star = name.find('*');
            if (star != std::string::npos) {
                EXPECT_EQ(star, name.size() - 1) << name;
                EXPECT_EQ(name.substr(name.size() - 2), " *") << name;
            }
        }
    }
}

TEST(MagicData, VariantWordsAndSpellNamesAreUpperCaseAndUncursed) {
    // The words of all these tables go through the same three checks. Repeats are allowed here,
    // since different items may offer the same word.
    std::vector<std::string_view> words;
    for (const auto& w : data::potion_variant_words) words.emplace_back(w.word);
    for (const auto& w : data::ring_variant_words) words.emplace_back(w.word);
    for (const auto& w : data::misc_variant_words) words.emplace_back(w.word);
    for (const auto& w : data::misc_weapon_suffixes) words.emplace_back(w.word);
    for (const auto& w : data::armour_sizes) words.emplace_back(w.word);
    for (const char* w : data::scroll_protections) words.emplace_back(w);
    for (const char* w : data::scroll_spell_names) words.emplace_back(w);
    for (std::string_view w : data::sword_kinds) words.emplace_back(w);
    for (std::string_view w : words) {
        EXPECT_TRUE(upper_case(w)) << w;
        EXPECT_EQ(w.find('*'), std::string_view::npos) << w;
        // These words are put together with other text, so a doubled blank inside one would show
        // in the finished line.
        EXPECT_EQ(w.find("  "), std::string_view::npos) << w;
    }
    // A scroll's spells are joined by ", ", so a spell name holds none.
    for (const char* spell : data::scroll_spell_names) {
        EXPECT_EQ(std::string_view(spell).find(", "), std::string_view::npos) << spell;
    }
}

// Within one class and level no spell stands twice, so every row is a
// different spell the scroll may hold.
TEST(MagicData, NoSpellTwiceInOneClassAndLevel) {
    for (int c = 0; c < 4; ++c) {
        // Levels count from 0 and the top level is included, hence the <= here and the level + 1
        // in the message.
        for (int level = 0; level <= data::scroll_top_level(c); ++level) {
            const int base = data::scroll_spell_bases[static_cast<std::size_t>(c)][static_cast<std::size_t>(level)];
            // The block's start is looked up by class alone, but its length comes from the row
            // SCROLL_SUPPLEMENT_SETS further on, so the check covers the length used with the
            // supplement.
            const int count = data::scroll_spell_counts[static_cast<std::size_t>(c + data::SCROLL_SUPPLEMENT_SETS)]
                                                       [static_cast<std::size_t>(level)];
            // The set is new for each class and level, so a spell shared by two classes or
            // standing at two levels is no failure.
            std::set<std::string> seen;
            for (int i = base; i < base + count; ++i) {
                EXPECT_TRUE(seen.insert(data::scroll_spell_names[static_cast<std::size_t>(i)]).second)
                    << data::scroll_classes[static_cast<std::size_t>(c)] << " level " << level + 1 << ": "
                    << data::scroll_spell_names[static_cast<std::size_t>(i)];
            }
        }
    }
}

}  // namespace
