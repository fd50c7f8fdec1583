// The program's percentile tables held, row by row, to the printed tables
// typed into tests/data/printed_tables.txt: every magic item table and its
// variant tables, gems, jewellery, the categories of a hoard's random items
// and the treasure types. A row passes when its name and its range are the
// printed ones; a failure names the table, the part, the row and the line
// of the file. The file is checked first on its own: every part a complete
// table on its die, each range starting where the one before it ended.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/gems.h"
#include "data/jewellery.h"
#include "data/magic_armour.h"
#include "data/magic_misc.h"
#include "data/magic_potions.h"
#include "data/magic_rings.h"
#include "data/magic_scrolls.h"
#include "data/magic_swords.h"
#include "data/magic_wands.h"
#include "data/magic_weapons.h"
#include "data/treasure_types.h"
#include "support/printed_tables.h"
#include "treasure/magic_category.h"

namespace {

namespace printed = test::printed;

// One row of a program table, as the file writes it.
struct ProgramRow {
    std::string name;
    // The highest roll that gives this row. The lowest is not stored: it is one more than the
    // bound of the row before, or 1 for the first row.
    int bound;
};

struct ProgramPart {
    std::string name;  // the file's part name
    // Kept in the table's own order, because the rows are compared with the file's by position.
    std::vector<ProgramRow> rows;
};

// The name without the blank a suffix is printed after ("HORNBLADE, ").
std::string trimmed(std::string_view name) {
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return std::string(name);
}

// Copies rows first to last, both included, into one part. The name callback gets the index in the
// whole table, not the place within the part, so it can look up prefixes and other parallel tables
// by row.
template <typename Rows, typename Name>
ProgramPart program_part(std::string part, const Rows& rows, std::size_t first, std::size_t last, Name name) {
    ProgramPart p{std::move(part), {}};
    for (std::size_t i = first; i <= last; ++i) p.rows.push_back({name(i), static_cast<int>(rows[i].bound)});
    return p;
}

// For tables whose rows carry their full name. Only blanks at the end are taken off; the name is
// otherwise compared as the program stores it.
template <typename Rows>
ProgramPart named_part(std::string part, const Rows& rows, std::size_t first, std::size_t last) {
    return program_part(std::move(part), rows, first, last, [&](std::size_t i) { return trimmed(rows[i].name); });
}

// The runs of a table of words, each named by the file's name for it.
template <typename Words, typename Starts>
std::vector<ProgramPart> word_runs(const Words& words, const Starts& starts, const std::vector<std::string>& names) {
    std::vector<ProgramPart> parts;
    for (std::size_t v = 0; v < starts.size(); ++v) {
        const std::size_t first = static_cast<std::size_t>(starts[v]);
        // A run ends where the next one starts, and the last takes the rest of the words. With
        // starts 0 and 4 and ten words, the runs are 0 to 3 and 4 to 9.
        const std::size_t end = v + 1 < starts.size() ? static_cast<std::size_t>(starts[v + 1]) : words.size();
        // Should there be fewer names than runs, the run is named by its number instead of reading
        // past the names, and the comparison with the file then shows the odd name.
        ProgramPart p{v < names.size() ? names[v] : "variant " + std::to_string(v), {}};
        for (std::size_t w = first; w < end; ++w) p.rows.push_back({std::string(words[w].word), words[w].bound});
        parts.push_back(p);
    }
    return parts;
}

// --- The program's tables, in the file's shape --------------------------------

std::vector<ProgramPart> potions() {
    // The table holds the name without its prefix, which is looked up by row number, so the joined
    // text tests the prefix rule along with the name.
    const auto name = [](std::size_t i) {
        return std::string(data::potion_prefixes[static_cast<std::size_t>(data::potion_prefix_of(static_cast<int>(i)))])
            .append(data::potion_table[i].name);
    };
    return {program_part("standard", data::potion_table, 0, data::POTION_SUPPLEMENT_START - 1, name),
            program_part("supplement", data::potion_table, data::POTION_SUPPLEMENT_START, data::potion_table.size() - 1,
                         name)};
}

// Each variant table is named by the item that carries it: the file's part
// names are the items, so a variant tied to the wrong row fails as well.
std::vector<ProgramPart> potion_variants() {
    // One place for each variant table, filled from the rows that point to it. A place no row
    // points to stays empty, and its empty name then fails against the file's part name.
    std::vector<std::string> carriers(data::potion_variant_starts.size());
    for (std::size_t row = 0; row < static_cast<std::size_t>(data::POTION_SUPPLEMENT_START); ++row) {
        // A negative variant means the row has no variant table. An index past the last variant
        // table makes at() throw rather than write outside the vector.
        if (data::potion_table[row].variant >= 0) {
            carriers.at(static_cast<std::size_t>(data::potion_table[row].variant)) = data::potion_table[row].name;
        }
    }
    // The loop above reads only the standard rows, so the one variant table tied to a supplement
    // row is named here by its own constants.
    carriers.at(data::POTION_SHARPNESS_VARIANT) = data::potion_table[data::POTION_SHARPNESS_ROW].name;
    return word_runs(data::potion_variant_words, data::potion_variant_starts, carriers);
}

// Turns a first level counted from 0 and a number of levels into printed levels: first 0 and span
// 4 give "1-4", first 1 and span 6 give "2-7".
std::string levels(int first, int span) {
    return std::to_string(first + 1) + "-" + std::to_string(first + span);
}

std::vector<ProgramPart> scrolls() {
    const auto name = [](std::size_t i) {
        const data::ScrollRow& r = data::scroll_table[i];
        // The cursed row is picked out before the protection test, so its index is never used to
        // look up a protection name.
        if (static_cast<int>(i) == data::SCROLL_CURSED_ROW) return std::string("CURSED SCROLL *");
        if (static_cast<int>(i) >= data::SCROLL_FIRST_PROTECTION_ROW) {
            return std::string("PROTECTION FROM ") + data::scroll_protections[i - data::SCROLL_FIRST_PROTECTION_ROW];
        }
        // A spell row has no name of its own, so its numbers are written out as the file words
        // them: one spell with first 0 and span 4 on both sides gives "1 SPELL, LEVELS 1-4, OTHERS
        // 1-4".
        return std::to_string(r.spells) + (r.spells == 1 ? " SPELL" : " SPELLS") + ", LEVELS " +
               levels(r.mu_first, r.mu_span) + ", OTHERS " + levels(r.other_first, r.other_span);
    };
    // The supplement has no rows in scroll_table. Its names are the protections from
    // SCROLL_SUPPLEMENT_PROTECTIONS on, paired by position with a separate list of bounds.
    ProgramPart supplement{"supplement", {}};
    for (std::size_t i = 0; i < data::scroll_protection_bounds.size(); ++i) {
        supplement.rows.push_back(
            {std::string("PROTECTION FROM ") + data::scroll_protections[data::SCROLL_SUPPLEMENT_PROTECTIONS + i],
             data::scroll_protection_bounds[i]});
    }
    return {program_part("standard", data::scroll_table, 0, data::scroll_table.size() - 1, name), supplement};
}

std::vector<ProgramPart> rings() {
    return {named_part("standard", data::ring_table, 0, data::RING_SUPPLEMENT_START - 1),
            named_part("supplement", data::ring_table, data::RING_SUPPLEMENT_START, data::ring_table.size() - 1)};
}

// Works as potion_variants does: standard rows name the variant tables they point to, and the
// supplement's single one is named by its constants.
std::vector<ProgramPart> ring_variants() {
    std::vector<std::string> carriers(data::ring_variant_starts.size());
    for (std::size_t row = 0; row < static_cast<std::size_t>(data::RING_SUPPLEMENT_START); ++row) {
        if (data::ring_table[row].variant >= 0) {
            carriers.at(static_cast<std::size_t>(data::ring_table[row].variant)) = data::ring_table[row].name;
        }
    }
    carriers.at(data::RING_CLUMSINESS_VARIANT) = data::ring_table[data::RING_CLUMSINESS_ROW].name;
    return word_runs(data::ring_variant_words, data::ring_variant_starts, carriers);
}

std::vector<ProgramPart> wands() {
    const auto name = [](std::size_t i) {
        return std::string(data::wand_prefixes[static_cast<std::size_t>(data::wand_prefix_of(static_cast<int>(i)))])
            .append(data::wand_table[i].name);
    };
    // The supplement is cut in two because rods and staves have their own complete table of
    // ranges, apart from the wands; each part must start again at 1.
    return {program_part("standard", data::wand_table, 0, data::WAND_SUPPLEMENT_RODS_START - 1, name),
            program_part("supplement rods and staves", data::wand_table, data::WAND_SUPPLEMENT_RODS_START,
                         data::WAND_SUPPLEMENT_WANDS_START - 1, name),
            program_part("supplement wands", data::wand_table, data::WAND_SUPPLEMENT_WANDS_START,
                         data::wand_table.size() - 1, name)};
}

std::vector<ProgramPart> spear_bonuses() {
    // The single start 0 makes the whole table one run.
    return word_runs(data::spear_bonuses, std::array{0}, {"staff of the spear"});
}

// This is the table that picks a group; the groups' own rows come from misc(). Groups are numbered
// from 1 in the names and from 0 in the array.
std::vector<ProgramPart> misc_groups() {
    ProgramPart p{"supplement", {}};
    for (std::size_t g = 0; g < data::misc_magic_groups.size(); ++g) {
        p.rows.push_back({"GROUP " + std::to_string(g + 1), data::misc_magic_groups[g]});
    }
    return {p};
}

std::vector<ProgramPart> misc() {
    std::vector<ProgramPart> parts;
    for (std::size_t g = 0; g < data::misc_magic_group_starts.size(); ++g) {
        const std::size_t first = static_cast<std::size_t>(data::misc_magic_group_starts[g]);
        // The last row of a group is the one before the next group's start; the last group runs to
        // the end of the table. The ranges start afresh in each group, so a wrong start shows in
        // both neighbours.
        const std::size_t last = g + 1 < data::misc_magic_group_starts.size()
                                     ? static_cast<std::size_t>(data::misc_magic_group_starts[g + 1]) - 1
                                     : data::misc_magic_table.size() - 1;
        parts.push_back(named_part("group " + std::to_string(g + 1), data::misc_magic_table, first, last));
    }
    return parts;
}

std::vector<ProgramPart> misc_variants() {
    // Here a separate list gives the carrying row of each variant table, so its order must match
    // that of misc_variant_starts.
    std::vector<std::string> carriers;
    for (auto row : data::misc_variant_rows) carriers.emplace_back(data::misc_magic_table[static_cast<std::size_t>(row)].name);
    return word_runs(data::misc_variant_words, data::misc_variant_starts, carriers);
}

std::vector<ProgramPart> armour() {
    return {named_part("standard", data::armour_table, 0, data::ARMOUR_SUPPLEMENT_START - 1),
            named_part("supplement", data::armour_table, data::ARMOUR_SUPPLEMENT_START, data::armour_table.size() - 1)};
}

std::vector<ProgramPart> armour_sizes() {
    return word_runs(data::armour_sizes, data::armour_size_starts, {"ordinary", "elfin chain mail"});
}

std::vector<ProgramPart> swords() {
    return {named_part("standard", data::sword_table, 0, data::SWORD_SUPPLEMENT_COMMON_START - 1),
            named_part("supplement common", data::sword_table, data::SWORD_SUPPLEMENT_COMMON_START,
                       data::SWORD_SUPPLEMENT_RARE_START - 1),
            named_part("supplement rare", data::sword_table, data::SWORD_SUPPLEMENT_RARE_START,
                       data::sword_table.size() - 1)};
}

std::vector<ProgramPart> sword_kinds() {
    ProgramPart standard{"standard", {}}, supplement{"supplement", {}};
    for (std::size_t i = 0; i < data::sword_kind_bounds.size(); ++i) {
        const bool supp = static_cast<int>(i) >= data::SWORD_KIND_SUPPLEMENT_START;
        // The bounds of both parts lie in one list, while the kinds' names are stored once and
        // shared. If the supplement began at 5, bound 7 would belong to name 2.
        const std::size_t kind = supp ? i - static_cast<std::size_t>(data::SWORD_KIND_SUPPLEMENT_START) : i;
        (supp ? supplement : standard).rows.push_back({std::string(data::sword_kinds[kind]), data::sword_kind_bounds[i]});
    }
    return {standard, supplement};
}

std::vector<ProgramPart> weapons() {
    return {named_part("standard", data::misc_weapon_table, 0, data::WEAPON_SUPPLEMENT_START - 1),
            named_part("supplement", data::misc_weapon_table, data::WEAPON_SUPPLEMENT_START,
                       data::misc_weapon_table.size() - 1)};
}

std::vector<ProgramPart> weapon_suffixes() {
    std::vector<std::string> carriers;
    for (auto row : data::misc_weapon_suffix_rows) {
        // A weapon that takes a suffix may end in a blank, which has to go before its name can
        // equal the file's part name.
        carriers.push_back(trimmed(data::misc_weapon_table[static_cast<std::size_t>(row)].name));
    }
    return word_runs(data::misc_weapon_suffixes, data::misc_weapon_suffix_starts, carriers);
}

std::vector<ProgramPart> gem_bands() {
    ProgramPart p{"standard", {}};
    for (std::size_t b = 0; b < data::gem_bands.size(); ++b) {
        // The list of base values does not begin with the first band's value, so band b finds its
        // own GEM_BAND_BASE_OFFSET places further on.
        p.rows.push_back({std::to_string(data::gem_base_values[b + data::GEM_BAND_BASE_OFFSET]) + " GP", data::gem_bands[b]});
    }
    return {p};
}

std::vector<ProgramPart> jewellery_materials() {
    ProgramPart p{"standard", {}};
    for (const auto& m : data::jewellery_materials) {
        // The stored multiplier is in units of JEWELLERY_MULTIPLIER_SCALE, so it is scaled back
        // before printing. Three dice of size 6 and a product of 100 give the name followed by
        // "3D6 X 100". Dice, size and multiplier are thus checked as part of the row's name.
        p.rows.push_back({std::string(m.name) + " " + std::to_string(m.dice_count) + "D" + std::to_string(m.die_size) +
                              " X " + std::to_string(m.multiplier * data::JEWELLERY_MULTIPLIER_SCALE),
                          m.bound});
    }
    return {p};
}

std::vector<ProgramPart> jewellery_kinds() {
    ProgramPart p{"standard", {}};
    for (const auto& k : data::jewellery_kinds) p.rows.push_back({std::string(k.name), k.bound});
    return {p};
}

std::vector<ProgramPart> magic_categories() {
    ProgramPart p{"standard", {}};
    for (std::size_t c = 0; c < data::random_magic_categories.size(); ++c) {
        // The words and the bounds are two lists matched by position, so a change of order in
        // either one fails here.
        p.rows.push_back({treasure::magic_category_words[c], data::random_magic_categories[c]});
    }
    return {p};
}

// --- The file on its own -------------------------------------------------------

// The die each table is rolled on.
int die_of(const std::string& table) { return table == "potion-variants" || table == "spear-bonuses" ? 20 : 100; }

// Ties a table's name in the file to the function that builds the same table from the program's
// data. The function runs only when the table's test does.
struct Table {
    std::string name;
    std::vector<ProgramPart> (*program)();
};

// GoogleTest finds this by the type of its argument and shows the name in its output. It has to
// stay in the namespace of Table to be found.
void PrintTo(const Table& t, std::ostream* os) { *os << t.name; }

// A table added here gets its own PrintedTable test and becomes a known name for the check of the
// file. The list is built on the first call, so it is ready whenever the suite's registration asks
// for it.
const std::vector<Table>& tables() {
    static const std::vector<Table> all = {
        {"potions", potions},
        {"potion-variants", potion_variants},
        {"scrolls", scrolls},
        {"rings", rings},
        {"ring-variants", ring_variants},
        {"wands", wands},
        {"spear-bonuses", spear_bonuses},
        {"misc-groups", misc_groups},
        {"misc", misc},
        {"misc-variants", misc_variants},
        {"armour", armour},
        {"armour-sizes", armour_sizes},
        {"swords", swords},
        {"sword-kinds", sword_kinds},
        {"weapons", weapons},
        {"weapon-suffixes", weapon_suffixes},
        {"gem-bands", gem_bands},
        {"jewellery-materials", jewellery_materials},
        {"jewellery-kinds", jewellery_kinds},
        {"magic-categories", magic_categories},
    };
    return all;
}

TEST(PrintedTables, TheFileIsReadAndEveryPartIsACompleteTableOnItsDie) {
    // With nothing read, the loop below would have no part to fail on and the test would pass.
    ASSERT_FALSE(printed::parts().empty()) << "no printed tables read from " << printed::path();
    // The two treasure tables hold amounts and magic entries instead of die ranges, so they are
    // not in tables(); they are accepted here, passed over by the range check and compared by a
    // test of their own.
    std::set<std::string> known = {"treasure", "treasure-magic"};
    for (const Table& t : tables()) known.insert(t.name);
    for (const printed::Part& p : printed::parts()) {
        ASSERT_TRUE(known.count(p.table)) << "unknown table " << p.table << " (" << p.part << ")";
        if (p.table == "treasure" || p.table == "treasure-magic") continue;
        const int die = die_of(p.table);
        // Ranges rise without gap or overlap from 1 to the die; an unchecked
        // range takes the rows up to the next range that is given.
        int next = 1;
        // Set while the end of the last row is unknown. For rows 1-20, unchecked, 41-100, next is
        // 21 after the first row, the 41 is then accepted without a comparison, and next ends at
        // 101, one past the die.
        bool after_unchecked = false;
        for (const printed::Row& r : p.rows) {
            if (!r.ranged) {
                EXPECT_EQ(r.key, printed::UNCHECKED) << "line " << r.line << ": no range in " << r.key;
                after_unchecked = true;
                continue;
            }
            EXPECT_LE(r.low, r.high) << "line " << r.line;
            if (!after_unchecked) {
                EXPECT_EQ(r.low, next) << "line " << r.line << ": " << p.table << ", " << p.part;
            }
            EXPECT_LE(r.high, die) << "line " << r.line;
            next = r.high + 1;
            after_unchecked = false;
        }
        // The last range must end on the die's highest face, unless the last row is unchecked and
        // takes whatever is left.
        EXPECT_TRUE(after_unchecked || next == die + 1) << p.table << ", " << p.part << " ends at " << next - 1;
    }
}

// --- Each program table against the file ----------------------------------------

class PrintedTable : public testing::TestWithParam<Table> {};

TEST_P(PrintedTable, EveryRowHasThePrintedNameAndRange) {
    const Table& t = GetParam();
    const std::vector<const printed::Part*> file = printed::parts_of(t.name);
    const std::vector<ProgramPart> program = t.program();
    // This has to stop the test, since the loop below indexes the file's parts by the program's
    // count.
    ASSERT_EQ(file.size(), program.size()) << t.name << ": parts in the file and in the program";
    for (std::size_t p = 0; p < program.size(); ++p) {
        const printed::Part& fp = *file[p];
        const ProgramPart& pp = program[p];
        const std::string where = t.name + ", " + fp.part;
        EXPECT_EQ(fp.part, pp.name) << t.name << ": part " << p << " of the program is " << pp.name;
        EXPECT_EQ(fp.rows.size(), pp.rows.size()) << where << ": rows in the file and in the program";
        // Starting from 0 makes the first range begin at 1.
        int previous = 0;
        // A difference in length has already been reported, so the rows both sides have are still
        // compared, which helps to find the row that was lost or added.
        for (std::size_t r = 0; r < std::min(fp.rows.size(), pp.rows.size()); ++r) {
            const printed::Row& f = fp.rows[r];
            const ProgramRow& g = pp.rows[r];
            const std::string row = where + ", row " + std::to_string(r) + " (line " + std::to_string(f.line) + ")";
            // A row the file gives no name is held to its range alone.
            if (f.named()) {
                EXPECT_EQ(g.name, f.name) << row << ": printed " << f.name << ", the program has " << g.name;
            }
            if (f.ranged) {
                EXPECT_EQ(previous + 1, f.low) << row << " " << f.name << ": printed from " << f.low
                                               << ", the program's range starts at " << previous + 1;
                EXPECT_EQ(g.bound, f.high) << row << " " << f.name << ": printed " << f.key
                                           << ", the program's bound is " << g.bound;
            }
            // Carried on even past a row without a printed range, so the next row's start is still
            // checked. With program bounds 20, 40 and 100 and the middle row unchecked, the last
            // must be printed as 41-100.
            previous = g.bound;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, PrintedTable, testing::ValuesIn(tables()), [](const auto& table) {
    // GoogleTest takes only letters, digits and underscores in a test name, so "potion-variants"
    // becomes "potion_variants". Table names must still differ after this change.
    std::string name = table.param.name;
    for (char& c : name) {
        if (c == '-') c = '_';
    }
    return name;
});

// --- Treasure types ---------------------------------------------------------------

const char* const COLUMNS[data::TREASURE_COLUMNS] = {"CP", "SP", "EP", "GP", "PP", "GEMS", "JEWELLERY"};

std::string amount_text(int column, const data::TreasureAmount& a) {
    // The chance and the MULTIPLIED flag share one field, so the flag is masked off to print the
    // percentage. A chance of 25 with the flag, one die of size 6 and a bonus of 2 gives "25%
    // 1d6+2x1000", or "x100" at the end in the platinum column.
    const int chance = a.chance & ~data::MULTIPLIED;
    std::string text = std::to_string(chance) + "% " + std::to_string(a.dice) + "d" + std::to_string(a.die_size);
    if (a.bonus != 0) text += "+" + std::to_string(a.bonus);
    if (a.chance & data::MULTIPLIED) text += column == data::COLUMN_PP ? "x100" : "x1000";
    return text;
}

// A named magic item of the treasure types, one or several.
std::string item_words(int category, int count) {
    // Indexed by category without a check, so category must be 0 to 8; 8, the map, lies outside
    // the eight categories that category_run handles.
    static const char* const one[] = {"potion", "scroll", "ring", "rod", "miscellaneous magic item",
                                      "armour", "sword", "miscellaneous weapon", "map"};
    std::string words = one[category];
    if (count != 1) words += "s";
    return words;
}

// The categories 0-7 of `set` (bit n for category n) as the table names a
// run of them, "a-b".
std::string category_run(unsigned set) {
    int first = -1, last = -1;
    for (int c = 0; c < 8; ++c) {
        if ((set & (1u << c)) == 0) continue;
        if (first < 0) first = c;
        // A gap gives this sentence instead of a run, so the comparison fails with a readable
        // reason. Bits 4, 5 and 6 give "4-6", a single bit 3 gives "3-3", and bits 0 and 2 end
        // here.
        if (last >= 0 && last != c - 1) return "categories not in one run";
        last = c;
    }
    return std::to_string(first) + "-" + std::to_string(last);
}

// A letter's stored magic entry in the words of the treasure-type table.
std::string magic_text(const data::TreasureMagic& m) {
    if (m.kind == data::MAGIC_NONE) return "none";
    std::string text = std::to_string(m.chance) + "% ";
    switch (m.kind) {
    case data::MAGIC_RANDOM: {
        // Up to two items can be named outright beside the random ones. With a count of 0 they are
        // the whole entry, as in "30% 1 sword and 1 armour"; otherwise they follow as ", plus
        // ...".
        std::string named;
        if (m.first != data::NO_CATEGORY) named = "1 " + item_words(m.first, 1);
        if (m.second != data::NO_CATEGORY) named += " and 1 " + item_words(m.second, 1);
        if (m.count == 0) return text + named;
        // A set of 255 has all eight category bits and is worded "any" instead of "0-7". A chance
        // of 30, a count of 2, this set, a nonzero extra and no named item give "30% 2 random,
        // any, maps".
        text += std::to_string(m.count) + " random" + (m.set == 255 ? std::string(", any") : " of " + category_run(m.set));
        text += m.extra != 0 ? ", maps" : ", no maps";
        return named.empty() ? text : text + ", plus " + named;
    }
    case data::MAGIC_DICE:
        // Here extra is the size of the die, and the fixed count of 2 only asks for the plural:
        // "40% 2d4 potions".
        return text + std::to_string(m.count) + "d" + std::to_string(m.extra) + " " + item_words(m.first, 2);
    case data::MAGIC_SET: {
        // Nine categories do not fit in one byte, so extra supplies the bits above set, and bit 8
        // stands for maps. With extra 1, set 15, count 1 and a chance of 40 the text is "40% 1
        // each of 0-3 and 1 map".
        const unsigned set = m.extra * 256u + m.set;
        text += std::to_string(m.count) + " each of " + category_run(set & 0xFFu);
        if ((set & 0x100u) != 0) text += " and " + std::to_string(m.count) + " " + item_words(8, m.count);
        return text;
    }
    default:
        // Returned as text so that the comparison for that letter fails and shows the number of
        // the kind.
        return "an unknown kind " + std::to_string(m.kind);
    }
}

TEST(PrintedTables, EveryTreasureTypeHasThePrintedColumnsAndMagic) {
    // letter -> column -> amount, as printed; a column not written is absent.
    std::map<std::string, std::map<std::string, const printed::Row*>> amounts;
    for (const printed::Part* p : printed::parts_of("treasure")) {
        for (const printed::Row& r : p->rows) {
            // emplace keeps the first row for a column and reports false for a second, which would
            // otherwise go unseen.
            EXPECT_TRUE(amounts[p->part].emplace(r.key, &r).second) << "line " << r.line << ": a column written twice";
        }
    }
    std::map<std::string, const printed::Row*> magic;
    for (const printed::Part* p : printed::parts_of("treasure-magic")) {
        // Only the first row of each part is kept below, so a part with none or several must stop
        // the test.
        ASSERT_EQ(p->rows.size(), 1U) << "treasure-magic " << p->part;
        magic[p->part] = &p->rows[0];
    }
    ASSERT_EQ(magic.size(), static_cast<std::size_t>(data::TREASURE_LETTERS));
    // Counts the printed amounts that some letter and column of the program looked up; it is
    // compared at the end with the number typed.
    std::size_t written = 0;
    for (int letter = 0; letter < data::TREASURE_LETTERS; ++letter) {
        const std::string l(1, static_cast<char>('A' + letter));
        for (int column = 0; column < data::TREASURE_COLUMNS; ++column) {
            const data::TreasureAmount& a = data::treasure_amount(column, letter);
            // Indexing by a letter without any amounts adds an empty entry, which adds nothing to
            // the count of typed columns at the end.
            const auto at = amounts[l].find(COLUMNS[column]);
            if (at == amounts[l].end()) {
                EXPECT_EQ(a.chance, 0) << "treasure type " << l << ", " << COLUMNS[column]
                                       << ": not printed, the program has " << amount_text(column, a);
                continue;
            }
            ++written;
            EXPECT_NE(a.chance, 0) << "treasure type " << l << ", " << COLUMNS[column] << " (line " << at->second->line
                                   << "): printed " << at->second->name << ", absent in the program";
            // An absent amount has just been reported, so its text is not compared as well.
            if (a.chance != 0) {
                EXPECT_EQ(amount_text(column, a), at->second->name)
                    << "treasure type " << l << ", " << COLUMNS[column] << " (line " << at->second->line << ")";
            }
        }
        ASSERT_TRUE(magic.count(l)) << "treasure type " << l << ": no magic entry typed";
        EXPECT_EQ(magic_text(data::treasure_magic(letter)), magic[l]->name)
            << "treasure type " << l << ", magic (line " << magic[l]->line << ")";
    }
    // The loops above ask only for known letters and columns, so a misspelt one is never looked
    // up. It still counts here, and typed comes out one higher than written.
    std::size_t typed = 0;
    for (const auto& [letter, columns] : amounts) typed += columns.size();
    EXPECT_EQ(written, typed) << "a typed column names no letter A-Z or no column";
}

}  // namespace
