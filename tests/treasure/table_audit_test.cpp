// One audit of the percentile tables the generators read. Each case drives
// the generator that reads its table many times from a seeded session, with
// the supplement switch off and on, counts the rows it lands on, and judges
// the counts against the rows' shares written here from the rules (never
// read from the tables) by a chi-square test. Rows that only the supplement
// admits must not appear with the switch off.
//
// Tolerance: a case fails when its chi-square statistic passes the critical
// value at a significance of 1 in 10^7 for its degrees of freedom. Every case
// also proves, from its own shares and sample size, that moving one table
// bound by one point next to a row of 5 % or more raises the expected
// statistic at least four standard deviations past that critical value, and
// the observed counts judged against such a shifted table do fail. Where a
// table is read in parts of their own weight (an item table with the
// supplement, the groups of miscellaneous magic), the rows and the point are
// those of the part; where a threshold splits a roll (height and weight), it
// is the threshold that moves. Draws that no bound reads (a wand's charges
// from dice, a spell from a list drawn alike, a sun blade's three
// alignments), and tables with no row of 5 % (gem names), are judged by the
// statistic alone.
//
// Where a table is read only after rare draws (a weapon's special purpose,
// a staff of the spear's bonus), a case fixes the first draws of each item
// (PrefixDraws) so that every item reaches the table; every draw after them
// is the seeded generator's. Tables that only the supplement reaches show,
// with the switch off, that nothing of them comes up. The supplement's split
// of an item table between two parts is also judged on its own: the counts
// must fail the split moved by one point either way.
//
// Rows of more tables are added as data: one AuditCase each. The gem and
// jewellery shares are the rules' own; the magic item tables' shares within a
// part, and their variant words' shares, come from the printed tables typed
// into tests/data/printed_tables.txt (see printed_rows below), never from the
// program's tables, so a bound mistyped in src/data fails here as well as in
// the row-by-row test of tests/data/printed_tables_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "character/character.h"
#include "character/modifiers.h"
#include "character/spells.h"
#include "data/gems.h"
#include "data/intelligent_weapons.h"
#include "data/jewellery.h"
#include "data/languages.h"
#include "data/magic_armour.h"
#include "data/magic_misc.h"
#include "data/magic_potions.h"
#include "data/magic_rings.h"
#include "data/magic_scrolls.h"
#include "data/magic_swords.h"
#include "data/magic_wands.h"
#include "data/magic_weapons.h"
#include "data/secondary_skills.h"
#include "data/spells.h"
#include "support/compose.h"
#include "support/printed_tables.h"
#include "support/test_session.h"
#include "treasure/gems.h"
#include "treasure/intelligence.h"
#include "treasure/magic_items.h"
#include "treasure/treasure_request.h"
#include "treasure/treasure_types.h"

namespace {

constexpr long DRAWS = 200000;
constexpr double Z_CRITICAL = 5.199;  // one-sided normal quantile of 1 - 10^-7
constexpr double SHIFT = 0.01;        // one percentage point
constexpr double SHIFTED_ROW = 0.05;  // rows this large must show such a shift

// The chi-square quantile for `df` degrees of freedom at the audit's
// significance (Wilson and Hilferty's cube-root normal approximation, good to
// well under a percent for the degrees of freedom met here).
double chi_square_critical(int df) {
    const double k = df;
    const double c = 1.0 - 2.0 / (9.0 * k) + Z_CRITICAL * std::sqrt(2.0 / (9.0 * k));
    return k * c * c * c;
}

double chi_square(const std::vector<long>& counts, const std::vector<double>& shares, long draws) {
    double sum = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (shares[i] <= 0) continue;
        const double e = shares[i] * static_cast<double>(draws);
        const double d = static_cast<double>(counts[i]) - e;
        sum += d * d / e;
    }
    return sum;
}

// The generator, driven `draws` times, adds one to the row each result lands on.
using Sampler = std::function<void(test::TestSession& ts, std::vector<long>& counts, long draws)>;

struct AuditCase {
    std::string table;
    std::vector<std::string> rows;  // names for the messages
    std::vector<double> percent;    // each row's share by the rules, supplement off
    std::vector<double> percent_supplement;  // with the supplement on; empty: the same
    std::vector<bool> supplement_only;       // rows the supplement alone admits; empty: none
    Sampler sample;
    std::uint16_t seed;
    long draws = DRAWS;  // more for a table of few, large rows
    // For a table that only the supplement's rows reach: with the switch off
    // this is run instead, and shows that nothing of the table comes up.
    std::function<void(test::TestSession&)> absent_without_supplement = {};
    // With the supplement on: the shares of tables whose split between two
    // parts is moved by one point either way, which the counts must fail.
    std::vector<std::vector<double>> percent_split_moved = {};
    // For a table read by bounds in parts of their own weight: the shares
    // with each bound beside a row of 5 % or more of its own table moved one
    // point either way, supplement off and on. Empty: the neighbouring rows
    // of `percent` are moved a point apart instead.
    std::array<std::vector<std::vector<double>>, 2> percent_bound_moved = {};
    // Draws with the supplement on, when its parts need more than `draws`
    // to show a bound moved a point (0: `draws`).
    long draws_supplement = 0;
};

std::ostream& operator<<(std::ostream& os, const AuditCase& c) { return os << c.table; }

// --- Driving the generators --------------------------------------------------

// Composes detailed lists of `per_list` items through `list` until `draws`
// lines have been made, and hands each item line to `line`.
void compose_lists(test::TestSession& ts, long draws, int per_list,
                   void (*list)(run::Session&, treasure::TreasureRequest&, draws::Draws&),
                   const std::function<void(const std::string&)>& line) {
    treasure::TreasureRequest t;
    draws::GeneratorDraws on_the_run(ts.con().random);
    for (long done = 0; done < draws; done += per_list) {
        t.detailed = 1;
        t.remaining = static_cast<std::int16_t>(std::min<long>(per_list, draws - done));
        t.item_count = t.remaining;
        t.total_value = 0;
        ts.con().buffer_begin();
        list(ts.s(), t, on_the_run);
        ts.con().buffer_finish();
        ASSERT_FALSE(ts.s().buffer.capture_full()) << "a list outgrew the buffer";
        std::istringstream text(ts.s().buffer.text());
        std::string l;
        long items = 0;
        while (std::getline(text, l) && !l.empty()) {
            line(l);
            ++items;
        }
        ASSERT_EQ(items, std::min<long>(per_list, draws - done));
    }
}

// The row of `names` that `text` starts with, followed by a blank; the
// longest such name (SILVER & GOLD before SILVER), or -1.
int leading_row(const std::string& text, const std::vector<std::string>& names) {
    int found = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        if (text.size() > n.size() && text.compare(0, n.size(), n) == 0 && text[n.size()] == ' ' &&
            (found < 0 || n.size() > names[static_cast<std::size_t>(found)].size())) {
            found = static_cast<int>(i);
        }
    }
    return found;
}

std::string before_value(const std::string& text) { return text.substr(0, text.rfind(" - ")); }

// --- The rules' shares -------------------------------------------------------

const std::vector<double> GEM_BAND_PERCENT = {25, 25, 20, 20, 9, 1};
const std::vector<std::string> GEM_SIZES = {"VERY SMALL", "SMALL", "MEDIUM", "LARGE", "VERY LARGE", "HUGE"};
struct NameBand {
    int first, rows;
};
const NameBand GEM_NAME_BANDS[6] = {{0, 10}, {10, 13}, {23, 12}, {35, 6}, {41, 9}, {50, 5}};

// The distinct gem names, and each one's share: a gem of value band b and
// size s is named from band b + 2 - s (kept in 0-5), every name of that band
// alike; a name standing in two bands gathers both shares.
std::vector<std::string> gem_name_rows() {
    std::vector<std::string> names;
    for (std::string_view n : data::gem_names) {
        if (std::find(names.begin(), names.end(), n) == names.end()) names.emplace_back(n);
    }
    return names;
}

std::vector<double> gem_name_percent() {
    const std::vector<std::string> names = gem_name_rows();
    std::vector<double> share(names.size(), 0.0);
    for (int band = 0; band < 6; ++band) {
        for (int size = 0; size < 6; ++size) {
            const NameBand& nb = GEM_NAME_BANDS[std::clamp(band + 2 - size, 0, 5)];
            for (int r = nb.first; r < nb.first + nb.rows; ++r) {
                auto at = std::find(names.begin(), names.end(), data::gem_names[static_cast<std::size_t>(r)]);
                share[static_cast<std::size_t>(at - names.begin())] +=
                    GEM_BAND_PERCENT[static_cast<std::size_t>(band)] / 6.0 / nb.rows;
            }
        }
    }
    return share;
}

std::vector<std::string> jewellery_material_rows() {
    std::vector<std::string> rows;
    for (const auto& m : data::jewellery_materials) rows.emplace_back(m.name);
    return rows;
}

std::vector<std::string> jewellery_kind_rows() {
    std::vector<std::string> rows;
    for (const auto& k : data::jewellery_kinds) rows.emplace_back(k.name);
    return rows;
}

// --- The printed tables -------------------------------------------------------
//
// The shares of the magic item tables are taken from the printed tables,
// which the program's tables must match row for row (the rows' texts, which
// the generators print, still come from the program). A printed table that
// does not have the program's rows ends the run: the shares could not be
// laid on the rows.

[[noreturn]] void printed_tables_unusable(const std::string& table, const char* why) {
    std::fprintf(stderr, "printed table %s in %s: %s\n", table.c_str(), test::printed::path(), why);
    std::abort();
}

// The printed rows of `table`, one for each row of the program's `rows`.
template <typename Rows>
std::vector<test::printed::Bound> printed_rows(const std::string& table, const Rows& rows) {
    std::vector<test::printed::Bound> printed = test::printed::bounds_of(table);
    if (printed.size() != rows.size()) printed_tables_unusable(table, "not the program's number of rows");
    for (const auto& r : printed) {
        if (r.bound < 0) printed_tables_unusable(table, "a row of an item table without its range");
    }
    return printed;
}

// A variant word as printed. A word whose name the rules leave to the
// referee, or whose range the file leaves unchecked, takes the program's.
struct PrintedWord {
    std::string word;
    int bound;
};

template <typename Words>
std::vector<PrintedWord> printed_words(const std::string& table, const Words& words) {
    const std::vector<test::printed::Bound> printed = test::printed::bounds_of(table);
    if (printed.size() != words.size()) printed_tables_unusable(table, "not the program's number of words");
    std::vector<PrintedWord> out;
    for (std::size_t w = 0; w < printed.size(); ++w) {
        const bool named = printed[w].name != test::printed::UNCHECKED;
        out.push_back({named ? printed[w].name : std::string(words[w].word),
                       printed[w].bound >= 0 ? printed[w].bound : static_cast<int>(words[w].bound)});
    }
    return out;
}

// Where each printed variant table starts among its words.
std::vector<int> printed_starts(const std::string& table) {
    std::vector<int> starts;
    int at = 0;
    for (const test::printed::Part* p : test::printed::parts_of(table)) {
        starts.push_back(at);
        at += static_cast<int>(p->rows.size());
    }
    return starts;
}

// --- Magic item tables --------------------------------------------------------
//
// An item table's rows are told apart by the text a generator prints for
// them: prefix and name, before any variant in parentheses or the spear's
// bonus. Rows that print alike (the same name in two parts) are one row of
// the audit with both shares. Which part a draw reads, and how often, is the
// rules' (the weights below); a row's share within its part comes from its
// printed bounds, so these cases judge the tables and how the generators
// read them: the bounds, the parts, their weights, the start rows and the
// lookup.

struct ItemPart {
    int first, last;  // rows of the part, inclusive
    double weight;    // share of the draws that read this part
};

struct ItemAudit {
    std::vector<std::string> keys;     // the distinct printed texts
    std::vector<double> percent_off;   // their shares, supplement off
    std::vector<double> percent_on;    // and on
    std::vector<bool> supplement_only; // printed only by a supplement part
    // The shares with one bound moved a point, supplement off and on.
    std::array<std::vector<std::vector<double>>, 2> percent_bound_moved;
};

// Each key's share when the parts read the table with these bounds.
template <typename Text>
std::vector<double> key_percent(const std::vector<int>& bounds, Text text, const std::vector<ItemPart>& parts,
                                const std::vector<std::string>& keys) {
    std::vector<double> percent(keys.size(), 0.0);
    for (const ItemPart& part : parts) {
        int previous = 0;
        for (int row = part.first; row <= part.last; ++row) {
            const std::size_t k = static_cast<std::size_t>(std::find(keys.begin(), keys.end(), text(row)) - keys.begin());
            percent.at(k) += part.weight * (bounds[static_cast<std::size_t>(row)] - previous);
            previous = bounds[static_cast<std::size_t>(row)];
        }
    }
    return percent;
}

// Every table the parts could read with one bound moved a point either
// way, where the bound stands beside a row of 5 points or more of its own
// part and the move leaves both rows standing.
template <typename Text>
std::vector<std::vector<double>> bound_moved_percent(const std::vector<int>& bounds, Text text,
                                                     const std::vector<ItemPart>& parts,
                                                     const std::vector<std::string>& keys) {
    std::vector<std::vector<double>> moved;
    for (const ItemPart& part : parts) {
        for (int row = part.first; row < part.last; ++row) {
            const std::size_t r = static_cast<std::size_t>(row);
            const int previous = row == part.first ? 0 : bounds[r - 1];
            if (std::max(bounds[r] - previous, bounds[r + 1] - bounds[r]) < 5) continue;
            for (int d : {1, -1}) {
                if (bounds[r] + d <= previous || bounds[r] + d >= bounds[r + 1]) continue;
                std::vector<int> b = bounds;
                b[r] += d;
                moved.push_back(key_percent(b, text, parts, keys));
            }
        }
    }
    return moved;
}

template <typename Rows, typename Text>
ItemAudit item_audit(const Rows& rows, Text text, const std::vector<ItemPart>& off, const std::vector<ItemPart>& on) {
    ItemAudit a;
    std::vector<int> bounds;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        bounds.push_back(rows[static_cast<std::size_t>(row)].bound);
        const std::string k = text(row);
        if (std::find(a.keys.begin(), a.keys.end(), k) == a.keys.end()) a.keys.push_back(k);
    }
    a.percent_off = key_percent(bounds, text, off, a.keys);
    a.percent_on = key_percent(bounds, text, on, a.keys);
    a.supplement_only.assign(a.keys.size(), true);
    for (const ItemPart& part : off) {
        for (int row = part.first; row <= part.last; ++row) {
            a.supplement_only[static_cast<std::size_t>(std::find(a.keys.begin(), a.keys.end(), text(row)) - a.keys.begin())] = false;
        }
    }
    a.percent_bound_moved[0] = bound_moved_percent(bounds, text, off, a.keys);
    a.percent_bound_moved[1] = bound_moved_percent(bounds, text, on, a.keys);
    return a;
}

// The key a printed item line stands for: the longest key the line starts
// with, followed by nothing, a variant or an intelligence in parentheses, or
// a "+" bonus; a name that a suffix completes ("AXE OF HURLING +") takes
// whatever follows.
int item_key(const std::string& line, const std::vector<std::string>& keys) {
    int found = -1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string& k = keys[i];
        if (line.compare(0, k.size(), k) != 0) continue;
        const std::string rest = line.substr(k.size());
        const bool completed = !k.empty() && (k.back() == '+' || k.back() == ' ');
        if (!(completed || rest.empty() || rest.starts_with(" (") || rest.starts_with("+"))) continue;
        if (found < 0 || k.size() > keys[static_cast<std::size_t>(found)].size()) found = static_cast<int>(i);
    }
    return found;
}

using ItemGenerator = void (*)(run::Session&, treasure::TreasureRequest&, draws::Draws&);

// What a line prints before or around its row's text that is not the row's:
// a count of javelins, the size of a sized armour.
using LineNormaliser = std::string (*)(const std::string&);
std::string as_printed(const std::string& line) { return line; }
std::string without_count(const std::string& line) {
    const std::size_t digits = line.find_first_not_of("0123456789");
    return digits > 0 && digits != std::string::npos && line[digits] == ' ' ? line.substr(digits + 1) : line;
}
std::string without_sword_kind(const std::string& line) {
    for (std::string_view kind : data::sword_kinds) {
        const std::string k = std::string(kind) + " ";
        if (line.starts_with(k)) return line.substr(k.size());
    }
    return line;
}
std::string without_quantity(const std::string& line) {
    if (line.starts_with("HEAVY ") || line.starts_with("LIGHT ")) return line.substr(6);
    return without_count(line);
}
std::string without_size(const std::string& line) {
    const std::size_t sized = line.find("-SIZED ");
    return sized == std::string::npos ? line : line.substr(sized + 7);
}

// Composes `per_list` items at a time through `generate` and counts each
// printed line's key.
Sampler item_sampler(ItemGenerator generate, std::vector<std::string> keys, int per_list, LineNormaliser normalise,
                     int category) {
    return [generate, keys, per_list, normalise, category](test::TestSession& ts, std::vector<long>& counts, long draws) {
        draws::GeneratorDraws d(ts.con().random);
        treasure::TreasureRequest t;
        t.category = static_cast<std::int16_t>(category);
        for (long done = 0; done < draws; done += per_list) {
            t.item_count = static_cast<std::int16_t>(std::min<long>(per_list, draws - done));
            const long wanted = t.item_count;
            ts.con().buffer_begin();
            generate(ts.s(), t, d);
            ts.con().buffer_finish();
            ASSERT_FALSE(ts.s().buffer.capture_full()) << "a list outgrew the buffer";
            std::istringstream text(ts.s().buffer.text());
            std::string l;
            long items = 0;
            while (std::getline(text, l)) {
                if (l.empty()) continue;
                const int k = item_key(normalise(l), keys);
                ASSERT_GE(k, 0) << "no table row prints " << l;
                ++counts[static_cast<std::size_t>(k)];
                ++items;
            }
            ASSERT_EQ(items, wanted);
        }
    };
}

// `category` is the magic_category the generator serves (0 potions to 7
// miscellaneous weapons), which the intelligence of a weapon reads.
void add_item_case(std::vector<AuditCase>& cases, const std::string& table, const ItemAudit& a, int category,
                   ItemGenerator generate, int per_list, std::uint16_t seed, LineNormaliser normalise = as_printed) {
    AuditCase c{table, a.keys, a.percent_off, a.percent_on, a.supplement_only,
                item_sampler(generate, a.keys, per_list, normalise, category), seed};
    c.percent_bound_moved = a.percent_bound_moved;
    cases.push_back(c);
}

// --- Scrolls --------------------------------------------------------------------
//
// A scroll prints its kind: "<CLASS> SCROLL OF (<spells>)", "SCROLL OF
// PROTECTION FROM <word>" or "CURSED SCROLL *", each followed by an empty
// line. The scroll rows of one spell count print alike, so the kinds are the
// spell counts 1-7, the protections and the cursed scroll.

const std::vector<int> SCROLL_BOUNDS = {10, 16, 19, 24, 27, 32, 35, 39, 42, 46, 49, 52, 54,
                                        57, 59, 60, 62, 64, 70, 76, 82, 87, 92, 97, 100};
const std::vector<int> SCROLL_SPELLS = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7};
const std::vector<int> SUPPLEMENT_PROTECTION_BOUNDS = {2,  7,  12, 17, 22, 27, 32, 37, 42, 48,
                                                       54, 59, 64, 70, 76, 82, 88, 94, 100};
const std::vector<std::string> SCROLL_CLASSES = {"CLERIC", "DRUID", "MAGIC-USER", "ILLUSIONIST"};

std::vector<std::string> scroll_kind_rows() {
    std::vector<std::string> rows;
    for (int n = 1; n <= 7; ++n) rows.push_back(std::to_string(n) + " SPELL" + (n == 1 ? "" : "S"));
    for (const char* word : data::scroll_protections) rows.push_back(std::string("PROTECTION FROM ") + word);
    rows.emplace_back("CURSED");
    return rows;
}

// `standard` of the draws read the standard table, the rest the supplement's
// protections.
std::vector<double> scroll_kind_percent(double standard) {
    std::vector<double> p(7 + 27 + 1, 0.0);
    int previous = 0;
    for (std::size_t row = 0; row < SCROLL_BOUNDS.size(); ++row) {
        const double share = standard * (SCROLL_BOUNDS[row] - previous);
        previous = SCROLL_BOUNDS[row];
        if (row < 16) p[static_cast<std::size_t>(SCROLL_SPELLS[row] - 1)] += share;
        else if (row < 24) p[7 + (row - 16)] += share;
        else p[7 + 27] += share;
    }
    previous = 0;
    for (std::size_t i = 0; i < SUPPLEMENT_PROTECTION_BOUNDS.size(); ++i) {
        p[7 + 8 + i] += (1 - standard) * (SUPPLEMENT_PROTECTION_BOUNDS[i] - previous);
        previous = SUPPLEMENT_PROTECTION_BOUNDS[i];
    }
    return p;
}

// The rules' first rows and counts of each level of the one list of spell
// names, by scroll class: the standard counts and those with the supplement.
struct SpellLevels {
    std::vector<int> first, standard, with_supplement;
};
const SpellLevels SCROLL_SPELL_LEVELS[4] = {
    {{0, 20, 40, 60, 76, 92, 104}, {12, 12, 12, 10, 10, 10, 10}, {20, 20, 20, 16, 16, 12, 12}},
    {{116, 132, 148, 164, 176, 188, 200}, {12, 12, 12, 10, 10, 10, 10}, {16, 16, 16, 12, 12, 12, 12}},
    {{212, 252, 288, 320, 352, 382, 412, 436, 456},
     {30, 24, 24, 24, 24, 24, 16, 16, 12},
     {40, 36, 32, 32, 30, 30, 24, 20, 16}},
    {{472, 488, 504, 520, 532, 544, 556}, {12, 12, 12, 8, 8, 8, 6}, {16, 16, 16, 12, 12, 12, 8}},
};

// The spells each scroll class may draw: the standard counts of each level,
// or with the supplement its counts.
std::array<std::set<std::string>, 4> scroll_spells_allowed(bool supplement) {
    std::array<std::set<std::string>, 4> allowed;
    for (std::size_t c = 0; c < 4; ++c) {
        const SpellLevels& l = SCROLL_SPELL_LEVELS[c];
        for (std::size_t level = 0; level < l.first.size(); ++level) {
            const int n = supplement ? l.with_supplement[level] : l.standard[level];
            for (int i = 0; i < n; ++i) allowed[c].insert(data::scroll_spell_names[static_cast<std::size_t>(l.first[level] + i)]);
        }
    }
    return allowed;
}

// Composes scrolls a few at a time and hands each one's text to `scroll`
// until it has counted `draws`.
void compose_scrolls(test::TestSession& ts, long draws, const std::function<bool(const std::string&)>& scroll) {
    draws::GeneratorDraws d(ts.con().random);
    treasure::TreasureRequest t;
    long counted = 0;
    while (counted < draws) {
        t.item_count = 12;
        ts.con().buffer_begin();
        test::composed<treasure::generate_scrolls>(ts.s(), t, d);
        ts.con().buffer_finish();
        ASSERT_FALSE(ts.s().buffer.capture_full()) << "scrolls outgrew the buffer";
        std::istringstream text(ts.s().buffer.text());
        std::string l;
        while (std::getline(text, l) && counted < draws) {
            if (!l.empty() && scroll(l)) ++counted;
        }
    }
}

// The spells of a spell scroll's text, or an empty list for another kind.
std::vector<std::string> scroll_spells(const std::string& l) {
    const std::size_t open = l.find(" SCROLL OF (");
    if (open == std::string::npos || l.back() != ')') return {};
    std::vector<std::string> spells;
    std::string inside = l.substr(open + 12, l.size() - open - 13);
    for (std::size_t at = 0;;) {
        std::size_t comma = inside.find(", ", at);
        spells.push_back(inside.substr(at, comma - at));
        if (comma == std::string::npos) break;
        at = comma + 2;
    }
    return spells;
}

// --- Variant words ------------------------------------------------------------
//
// The words a variant table adds to an item ("POTION OF GIANT STRENGTH
// (FROST)"): each key is a variant table and one of its words, plus one key
// for the items without a variant. A key's share is the share of the rows
// carrying that table (from the item table's bounds and the parts' weights)
// times the word's share of its run (from the run's bounds over its die).

template <typename Rows, typename VariantOf, typename Words, typename Starts>
ItemAudit variant_audit(const Rows& rows, VariantOf variant_of, const Words& words, const Starts& starts,
                        int die, const std::vector<ItemPart>& off, const std::vector<ItemPart>& on) {
    ItemAudit a;
    a.keys.emplace_back("NO VARIANT");
    auto key_index = [&](const std::string& k) {
        auto at = std::find(a.keys.begin(), a.keys.end(), k);
        if (at != a.keys.end()) return static_cast<std::size_t>(at - a.keys.begin());
        a.keys.push_back(k);
        return a.keys.size() - 1;
    };
    a.percent_off.assign(1, 0.0);
    a.percent_on.assign(1, 0.0);
    auto add = [&](const std::vector<ItemPart>& parts, std::vector<double>& percent) {
        for (const ItemPart& part : parts) {
            int previous = 0;
            for (int row = part.first; row <= part.last; ++row) {
                const int bound = rows[static_cast<std::size_t>(row)].bound;
                const double share = part.weight * (bound - previous);
                previous = bound;
                const int v = variant_of(row);
                if (v < 0) {
                    percent[0] += share;
                    continue;
                }
                int word_previous = 0;
                for (std::size_t w = static_cast<std::size_t>(starts[static_cast<std::size_t>(v)]);; ++w) {
                    const std::size_t k = key_index("VARIANT " + std::to_string(v) + ": " + std::string(words[w].word));
                    if (percent.size() <= k) percent.resize(k + 1, 0.0);
                    percent[k] += share * (words[w].bound - word_previous) / die;
                    word_previous = words[w].bound;
                    if (words[w].bound == die) break;
                }
            }
        }
    };
    add(off, a.percent_off);
    add(on, a.percent_on);
    a.percent_off.resize(a.keys.size(), 0.0);
    a.percent_on.resize(a.keys.size(), 0.0);
    for (std::size_t k = 0; k < a.keys.size(); ++k) a.supplement_only.push_back(a.percent_off[k] == 0.0);
    return a;
}

// Counts the variant word of every item `generate` prints; `row_texts` are
// the printed texts of the table's rows, `variant_of` the table each carries.
template <typename VariantOf>
Sampler variant_sampler(ItemGenerator generate, std::vector<std::string> row_texts, VariantOf variant_of,
                        std::vector<std::string> keys, LineNormaliser normalise) {
    return [=](test::TestSession& ts, std::vector<long>& counts, long draws) {
        draws::GeneratorDraws d(ts.con().random);
        treasure::TreasureRequest t;
        for (long done = 0; done < draws; done += 60) {
            t.item_count = static_cast<std::int16_t>(std::min<long>(60, draws - done));
            ts.con().buffer_begin();
            generate(ts.s(), t, d);
            ts.con().buffer_finish();
            std::istringstream text(ts.s().buffer.text());
            std::string l;
            while (std::getline(text, l)) {
                if (l.empty()) continue;
                const std::string item = normalise(l);
                // The row: the longest row text the item starts with.
                int row = -1;
                for (std::size_t r = 0; r < row_texts.size(); ++r) {
                    const std::string& rt = row_texts[r];
                    if (item.compare(0, rt.size(), rt) != 0) continue;
                    const std::string rest = item.substr(rt.size());
                    if (!(rest.empty() || rest.starts_with(" ("))) continue;
                    if (row < 0 || rt.size() > row_texts[static_cast<std::size_t>(row)].size()) row = static_cast<int>(r);
                }
                ASSERT_GE(row, 0) << "no table row prints " << l;
                const int v = variant_of(row, ts.s().use_vornhalt);
                std::string key = "NO VARIANT";
                if (v >= 0) {
                    const std::string rest = item.substr(row_texts[static_cast<std::size_t>(row)].size());
                    ASSERT_TRUE(rest.starts_with(" (") && rest.back() == ')') << l;
                    key = "VARIANT " + std::to_string(v) + ": " + rest.substr(2, rest.size() - 3);
                }
                auto at = std::find(keys.begin(), keys.end(), key);
                ASSERT_NE(at, keys.end()) << "no variant word " << key << " in " << l;
                ++counts[static_cast<std::size_t>(at - keys.begin())];
            }
        }
    };
}

// --- The cases ---------------------------------------------------------------

// --- Intelligent weapons ---------------------------------------------------------

// Draws whose first random_below calls for each item follow a script
// (FORWARD takes the seeded draw in that place); roll_die and every later
// call are the seeded generator's.
constexpr int FORWARD = -1;
constexpr int WEAPON_IQ_12 = 75;           // the first intelligent roll
constexpr int WEAPON_IQ_17 = 99;           // speech and telepathy, one extraordinary pick
constexpr int EXTRAORDINARY_PURPOSE = 99;  // an extraordinary roll that adds a purpose

class PrefixDraws final : public draws::Draws {
public:
    PrefixDraws(draws::Draws& inner, std::vector<int> prefix) : inner_(inner), prefix_(std::move(prefix)) {}
    void next_item() { at_ = 0; }
    int random_below(int n) override {
        if (at_ < prefix_.size()) {
            const int v = prefix_[at_++];
            if (v != FORWARD) return v;
        }
        return inner_.random_below(n);
    }
    int roll_die(int n) override { return inner_.roll_die(n); }

private:
    draws::Draws& inner_;
    std::vector<int> prefix_;
    std::size_t at_ = 0;
};

// The index of the name of `names` found first in `line`, or -1.
int first_of(const std::string& line, const std::vector<std::string>& names) {
    int found = -1;
    std::size_t where = std::string::npos;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::size_t at = line.find(names[i]);
        if (at < where) {
            where = at;
            found = static_cast<int>(i);
        }
    }
    return found;
}

// Gives weapon `row` of `category` its intelligence until `draws` weapons
// have been counted, each weapon's draws starting with `prefix`, and counts
// the row `read` finds in each weapon's line; a line `read` gives SKIP (a
// weapon the table was not read for) is not counted.
constexpr int SKIP = -2;
Sampler intelligence_sampler(int category, int row, std::vector<int> prefix, std::function<int(const std::string&)> read) {
    return [category, row, prefix, read](test::TestSession& ts, std::vector<long>& counts, long draws) {
        draws::GeneratorDraws seeded(ts.con().random);
        PrefixDraws d(seeded, prefix);
        treasure::TreasureRequest t;
        t.category = static_cast<std::int16_t>(category);
        t.weapon_index = static_cast<std::int16_t>(row);
        constexpr int PER_LIST = 5;  // a weapon of IQ 17 takes a few lines of the buffer
        long counted = 0;
        while (counted < draws) {
            ts.con().buffer_begin();
            for (int i = 0; i < PER_LIST; ++i) {
                d.next_item();
                test::add_intelligence(ts.s(), t, d);
            }
            ts.con().buffer_finish();
            ASSERT_FALSE(ts.s().buffer.capture_full()) << "weapons outgrew the buffer";
            std::istringstream text(ts.s().buffer.text());
            std::string l;
            int weapons = 0;
            while (std::getline(text, l)) {
                if (l.empty()) continue;
                ++weapons;
                const int k = read(l);
                if (k == SKIP || counted == draws) continue;
                ASSERT_GE(k, 0) << "no row of the table prints in" << l;
                ++counts[static_cast<std::size_t>(k)];
                ++counted;
            }
            ASSERT_EQ(weapons, PER_LIST) << "a weapon did not become intelligent";
        }
    };
}

// --- Items read through a fixed row ----------------------------------------------

// Makes one item at a time through `generate` until `draws` items have been
// counted, each item's first random_below draws following the script that
// `prefix` gives for the session's switch; `read` gives the row a line
// shows, or SKIP for an item the table was not read for.
using PrefixFor = std::function<std::vector<int>(bool supplement)>;
Sampler forced_item_sampler(ItemGenerator generate, int category, PrefixFor prefix,
                            std::function<int(const std::string&)> read) {
    return [generate, category, prefix, read](test::TestSession& ts, std::vector<long>& counts, long draws) {
        draws::GeneratorDraws seeded(ts.con().random);
        PrefixDraws d(seeded, prefix(ts.s().use_vornhalt));
        treasure::TreasureRequest t;
        t.category = static_cast<std::int16_t>(category);
        constexpr int PER_LIST = 20;
        long counted = 0;
        while (counted < draws) {
            ts.con().buffer_begin();
            for (int i = 0; i < PER_LIST; ++i) {
                d.next_item();
                t.item_count = 1;
                generate(ts.s(), t, d);
            }
            ts.con().buffer_finish();
            ASSERT_FALSE(ts.s().buffer.capture_full()) << "items outgrew the buffer";
            std::istringstream text(ts.s().buffer.text());
            std::string l;
            while (std::getline(text, l)) {
                if (l.empty()) continue;
                const int k = read(l);
                if (k == SKIP || counted == draws) continue;
                ASSERT_GE(k, 0) << "no row of the table prints in " << l;
                ++counts[static_cast<std::size_t>(k)];
                ++counted;
            }
        }
    };
}

// Over many seeded items of `generate` with the switch off, no line
// contains `text`.
std::function<void(test::TestSession&)> never_printed(ItemGenerator generate, int category, std::string text) {
    return [generate, category, text](test::TestSession& ts) {
        draws::GeneratorDraws d(ts.con().random);
        treasure::TreasureRequest t;
        t.category = static_cast<std::int16_t>(category);
        for (int list = 0; list < 500; ++list) {
            t.item_count = 40;
            ts.con().buffer_begin();
            generate(ts.s(), t, d);
            ts.con().buffer_finish();
            const std::string& all = ts.s().buffer.text();
            ASSERT_EQ(all.find(text), std::string::npos) << text << " came up with the supplement off";
        }
    };
}

// The number printed at `at` in `line` (digits only), or -1.
int number_at(const std::string& line, std::size_t at) {
    if (at >= line.size() || !std::isdigit(static_cast<unsigned char>(line[at]))) return -1;
    return std::atoi(line.c_str() + at);
}

// The shares of the sums of `count` dice of `sides`, from `count` up.
std::vector<double> dice_percent(int count, int sides) {
    std::vector<double> ways = {1.0};
    for (int die = 0; die < count; ++die) {
        std::vector<double> next(ways.size() + static_cast<std::size_t>(sides) - 1, 0.0);
        for (std::size_t i = 0; i < ways.size(); ++i) {
            for (std::size_t f = 0; f < static_cast<std::size_t>(sides); ++f) next[i + f] += ways[i] / sides;
        }
        ways = next;
    }
    for (double& w : ways) w *= 100;
    return ways;
}

std::vector<std::string> numbers_from(int first, std::size_t rows) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < rows; ++i) names.push_back(std::to_string(first + static_cast<int>(i)));
    return names;
}

// --- The supplement's split -------------------------------------------------------
//
// How often a generator reads each part of its table, judged on its own:
// every printed text is put in the class of the parts that print it (a text
// of the standard part alone, of the supplement's part alone, or of both),
// so that the split's weight stands as a row of its own and a split moved
// by one point fails.

struct SplitAudit {
    std::vector<std::string> classes;
    std::vector<double> percent_off, percent_on;
    std::vector<bool> supplement_only;
    std::vector<int> class_of_key;
    std::vector<std::vector<double>> percent_moved;  // the split moved a point each way
};

template <typename Rows, typename Text>
SplitAudit split_audit(const Rows& rows, Text text, const std::vector<ItemPart>& off, const std::vector<ItemPart>& on,
                       const std::vector<std::string>& part_names) {
    const ItemAudit a = item_audit(rows, text, off, on);
    // The parts, in the order of `part_names`: those read with the switch off
    // that are not read with it on, then those read with it on.
    std::vector<ItemPart> parts;
    for (const ItemPart& p : off) {
        if (std::none_of(on.begin(), on.end(), [&](const ItemPart& q) { return q.first == p.first; })) parts.push_back(p);
    }
    parts.insert(parts.end(), on.begin(), on.end());
    SplitAudit sa;
    std::map<std::string, int> class_index;
    for (const std::string& key : a.keys) {
        std::string name;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            for (int row = parts[p].first; row <= parts[p].last; ++row) {
                if (text(row) == key) {
                    name += (name.empty() ? "" : " and ") + part_names[p];
                    break;
                }
            }
        }
        if (!class_index.count(name)) {
            class_index[name] = static_cast<int>(sa.classes.size());
            sa.classes.push_back(name);
            sa.percent_off.push_back(0);
            sa.percent_on.push_back(0);
            sa.supplement_only.push_back(true);
        }
        sa.class_of_key.push_back(class_index[name]);
    }
    for (std::size_t k = 0; k < a.keys.size(); ++k) {
        const std::size_t c = static_cast<std::size_t>(sa.class_of_key[k]);
        sa.percent_off[c] += a.percent_off[k];
        sa.percent_on[c] += a.percent_on[k];
        if (!a.supplement_only[k]) sa.supplement_only[c] = false;
    }
    // Every bound between two parts read with the switch on, moved a point
    // either way.
    for (std::size_t p = 0; p + 1 < on.size(); ++p) {
        for (double d : {SHIFT, -SHIFT}) {
            std::vector<ItemPart> moved = on;
            moved[p].weight -= d;
            moved[p + 1].weight += d;
            const ItemAudit m = item_audit(rows, text, off, moved);
            std::vector<double> percent(sa.classes.size(), 0.0);
            for (std::size_t k = 0; k < m.keys.size(); ++k) {
                percent[static_cast<std::size_t>(sa.class_of_key[k])] += m.percent_on[k];
            }
            sa.percent_moved.push_back(percent);
        }
    }
    return sa;
}

void add_split_case(std::vector<AuditCase>& cases, const std::string& table, const SplitAudit& sa,
                    const std::vector<std::string>& keys, int category, ItemGenerator generate, int per_list,
                    std::uint16_t seed, long draws, LineNormaliser normalise = as_printed) {
    const Sampler by_key = item_sampler(generate, keys, per_list, normalise, category);
    const std::vector<int> class_of_key = sa.class_of_key;
    cases.push_back({table, sa.classes, sa.percent_off, sa.percent_on, sa.supplement_only,
                     [by_key, class_of_key](test::TestSession& ts, std::vector<long>& counts, long n) {
                         std::vector<long> key_counts(class_of_key.size(), 0);
                         by_key(ts, key_counts, n);
                         for (std::size_t k = 0; k < key_counts.size(); ++k) {
                             counts[static_cast<std::size_t>(class_of_key[k])] += key_counts[k];
                         }
                     },
                     seed, draws, {}, sa.percent_moved});
}

std::vector<AuditCase> audit_cases() {
    std::vector<AuditCase> cases;

    cases.push_back({"gem value bands", {"10 GP", "50 GP", "100 GP", "500 GP", "1000 GP", "5000 GP"},
                     GEM_BAND_PERCENT, {}, {},
                     [](test::TestSession& ts, std::vector<long>& counts, long draws) {
                         draws::GeneratorDraws d(ts.con().random);
                         for (long i = 0; i < draws; ++i) ++counts.at(static_cast<std::size_t>(treasure::roll_gem(d).band));
                     },
                     4321});

    cases.push_back({"gem sizes", GEM_SIZES, std::vector<double>(6, 100.0 / 6), {}, {},
                     [](test::TestSession& ts, std::vector<long>& counts, long draws) {
                         compose_lists(ts, draws, 100, test::composed<treasure::list_gems>, [&](const std::string& l) {
                             int row = leading_row(l, GEM_SIZES);
                             ASSERT_GE(row, 0) << l;
                             ++counts[static_cast<std::size_t>(row)];
                         });
                     },
                     5});

    cases.push_back({"gem names", gem_name_rows(), gem_name_percent(), {}, {},
                     [](test::TestSession& ts, std::vector<long>& counts, long draws) {
                         const std::vector<std::string> names = gem_name_rows();
                         compose_lists(ts, draws, 100, test::composed<treasure::list_gems>, [&](const std::string& l) {
                             int size = leading_row(l, GEM_SIZES);
                             ASSERT_GE(size, 0) << l;
                             std::string name = before_value(l).substr(GEM_SIZES[static_cast<std::size_t>(size)].size() + 1);
                             auto at = std::find(names.begin(), names.end(), name);
                             ASSERT_NE(at, names.end()) << l;
                             ++counts[static_cast<std::size_t>(at - names.begin())];
                         });
                     },
                     6});

    cases.push_back({"jewellery materials", jewellery_material_rows(), {10, 10, 20, 10, 20, 20, 10}, {}, {},
                     [](test::TestSession& ts, std::vector<long>& counts, long draws) {
                         const std::vector<std::string> rows = jewellery_material_rows();
                         compose_lists(ts, draws, 80, test::composed<treasure::list_jewellery>, [&](const std::string& l) {
                             int row = leading_row(l, rows);
                             ASSERT_GE(row, 0) << l;
                             ++counts[static_cast<std::size_t>(row)];
                         });
                     },
                     777});

    // ANKLET 2, ARM BAND 4, BELT 3, BOX 3, BRACELET 4, ... TIARA 1.
    cases.push_back({"jewellery kinds", jewellery_kind_rows(),
                     {2, 4, 3, 3, 4, 3, 2, 4, 1, 1, 3, 2, 1, 2, 1, 1, 2, 1,
                      5, 2, 5, 2, 3, 2, 3, 6, 7, 3, 5, 1, 9, 1, 2, 3, 1},
                     {}, {},
                     [](test::TestSession& ts, std::vector<long>& counts, long draws) {
                         const std::vector<std::string> materials = jewellery_material_rows();
                         const std::vector<std::string> kinds = jewellery_kind_rows();
                         compose_lists(ts, draws, 80, test::composed<treasure::list_jewellery>, [&](const std::string& l) {
                             int material = leading_row(l, materials);
                             ASSERT_GE(material, 0) << l;
                             std::string kind = before_value(l).substr(materials[static_cast<std::size_t>(material)].size() + 1);
                             auto at = std::find(kinds.begin(), kinds.end(), kind);
                             ASSERT_NE(at, kinds.end()) << l;
                             ++counts[static_cast<std::size_t>(at - kinds.begin())];
                         });
                     },
                     99});

    // Potions: with the supplement, 35 % from its part (first roll 65-99).
    add_item_case(cases, "potions",
                  item_audit(printed_rows("potions", data::potion_table),
                             [](int row) {
                                 return std::string(data::potion_prefixes[static_cast<std::size_t>(data::potion_prefix_of(row))])
                                     .append(data::potion_table[static_cast<std::size_t>(row)].name);
                             },
                             {{0, 34, 1.0}}, {{0, 34, 0.65}, {35, 53, 0.35}}),
                  0, test::composed<treasure::generate_potions>, 60, 11);
    cases.back().draws_supplement = 400000;  // the supplement's part is read 35 % of the time

    // Rings: with the supplement, 33 % from its part (first roll 67-99).
    add_item_case(cases, "rings",
                  item_audit(printed_rows("rings", data::ring_table),
                             [](int row) { return std::string("RING OF ").append(data::ring_table[static_cast<std::size_t>(row)].name); },
                             {{0, 23, 1.0}}, {{0, 23, 0.67}, {24, 36, 0.33}}),
                  2, test::composed<treasure::generate_rings>, 60, 12);
    cases.back().draws_supplement = 400000;  // 33 %

    // Rods, staves and wands: the standard part alone, or the supplement's
    // parts alone, rods and staves 40 %, wands 60 %.
    add_item_case(cases, "rods, staves and wands",
                  item_audit(printed_rows("wands", data::wand_table),
                             [](int row) {
                                 return std::string(data::wand_prefixes[static_cast<std::size_t>(data::wand_prefix_of(row))])
                                     .append(data::wand_table[static_cast<std::size_t>(row)].name);
                             },
                             {{0, 29, 1.0}}, {{30, 54, 0.40}, {55, 82, 0.60}}),
                  3, test::composed<treasure::generate_rods_staves_wands>, 60, 13);

    // Swords: the standard part alone, or the supplement's parts alone,
    // common 95 %, rare 5 %.
    add_item_case(cases, "swords",
                  item_audit(printed_rows("swords", data::sword_table),
                             [](int row) { return std::string(data::sword_table[static_cast<std::size_t>(row)].name); },
                             {{0, 25, 1.0}}, {{26, 45, 0.95}, {46, 58, 0.05}}),
                  6, test::composed<treasure::generate_swords>, 20, 21, without_sword_kind);
    cases.back().draws_supplement = 3000000;  // the rare part is read 5 % of the time

    // The kind of a sword whose row does not fix it (the final word, the
    // sword of quickness and the sun blade do): LONGSWORD 70, BROADSWORD 20,
    // SHORTSWORD 5, BASTARD SWORD 4, TWO-HANDED SWORD 1; with the supplement
    // 65, 20, 5, 4, 1 and FALCHION 5.
    cases.push_back({"sword kinds", {"LONGSWORD", "BROADSWORD", "SHORTSWORD", "BASTARD SWORD", "TWO-HANDED SWORD", "FALCHION"},
                     {70, 20, 5, 4, 1, 0}, {65, 20, 5, 4, 1, 5}, {false, false, false, false, false, true},
                     [](test::TestSession& ts, std::vector<long>& counts, long draws) {
                         std::vector<std::string> kinds;
                         for (std::string_view k : data::sword_kinds) kinds.emplace_back(k);
                         draws::GeneratorDraws d(ts.con().random);
                         treasure::TreasureRequest t;
                         t.category = 6;
                         long counted = 0;
                         while (counted < draws) {
                             t.item_count = 40;
                             ts.con().buffer_begin();
                             test::composed<treasure::generate_swords>(ts.s(), t, d);
                             ts.con().buffer_finish();
                             std::istringstream text(ts.s().buffer.text());
                             std::string l;
                             while (std::getline(text, l) && counted < draws) {
                                 if (l.empty()) continue;
                                 const int kind = leading_row(l, kinds);
                                 ASSERT_GE(kind, 0) << l;
                                 const std::string name = l.substr(kinds[static_cast<std::size_t>(kind)].size() + 1);
                                 if (name.starts_with("+3, FINAL WORD") || name.starts_with("+2, OF QUICKNESS") ||
                                     name.starts_with("+2, SUN BLADE")) {
                                     continue;
                                 }
                                 ++counts[static_cast<std::size_t>(kind)];
                                 ++counted;
                             }
                         }
                     },
                     23});

    // Intelligent swords: one in four; of all swords 8, 6, 5, 3, 2 and 1 %
    // have IQ 12 to 17 (the IQ table's bounds 83-100 over the same draw).
    // Those that speak know 1 to 6 languages at 40, 30, 15, 10, 4 and 1 %.
    const auto swords_read = [](test::TestSession& ts, long draws, const std::function<bool(const std::string&)>& sword) {
        draws::GeneratorDraws d(ts.con().random);
        treasure::TreasureRequest t;
        t.category = 6;
        long counted = 0;
        while (counted < draws) {
            t.item_count = 20;
            ts.con().buffer_begin();
            test::composed<treasure::generate_swords>(ts.s(), t, d);
            ts.con().buffer_finish();
            ASSERT_FALSE(ts.s().buffer.capture_full()) << "swords outgrew the buffer";
            std::istringstream text(ts.s().buffer.text());
            std::string l;
            while (std::getline(text, l) && counted < draws) {
                if (!l.empty() && sword(l)) ++counted;
            }
        }
    };
    // The number after `label` in `line`, or -1.
    const auto number_after = [](const std::string& line, const std::string& label) {
        const std::size_t at = line.find(label);
        return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + label.size());
    };
    cases.push_back({"weapon intelligence", {"NOT INTELLIGENT", "IQ 12", "IQ 13", "IQ 14", "IQ 15", "IQ 16", "IQ 17"},
                     {75, 8, 6, 5, 3, 2, 1}, {}, {},
                     [swords_read, number_after](test::TestSession& ts, std::vector<long>& counts, long draws) {
                         swords_read(ts, draws, [&](const std::string& l) {
                             const int iq = number_after(l, ", IQ:");
                             EXPECT_TRUE(iq == -1 || (iq >= 12 && iq <= 17)) << l;
                             ++counts[iq == -1 ? 0 : static_cast<std::size_t>(std::clamp(iq, 12, 17) - 11)];
                             return true;
                         });
                     },
                     24});
    cases.push_back({"weapon languages", {"1", "2", "3", "4", "5", "6"}, {40, 30, 15, 10, 4, 1}, {}, {},
                     [swords_read, number_after](test::TestSession& ts, std::vector<long>& counts, long draws) {
                         swords_read(ts, draws, [&](const std::string& l) {
                             const int n = number_after(l, ", LANGUAGES:");
                             if (n == -1) return false;
                             EXPECT_TRUE(n >= 1 && n <= 6) << l;
                             ++counts[static_cast<std::size_t>(std::clamp(n, 1, 6) - 1)];
                             return true;
                         });
                     },
                     25, 300000});

    // Miscellaneous weapons: with the supplement, half from its part.
    add_item_case(cases, "miscellaneous weapons",
                  item_audit(printed_rows("weapons", data::misc_weapon_table),
                             [](int row) { return std::string(data::misc_weapon_table[static_cast<std::size_t>(row)].name); },
                             {{0, 35, 1.0}}, {{0, 35, 0.5}, {36, 74, 0.5}}),
                  7, test::composed<treasure::generate_misc_weapons>, 40, 22, without_quantity);

    // Miscellaneous magic: one of the five standard groups alike, or with the
    // supplement one of seven groups at 14, 14, 14, 14, 14, 15 and 15 %.
    {
        const std::vector<int> starts = {0, 33, 63, 96, 132, 167, 197, 225};
        std::vector<ItemPart> off, on;
        const double on_weights[7] = {0.14, 0.14, 0.14, 0.14, 0.14, 0.15, 0.15};
        for (std::size_t g = 0; g < 7; ++g) {
            if (g < 5) off.push_back({starts[g], starts[g + 1] - 1, 0.2});
            on.push_back({starts[g], starts[g + 1] - 1, on_weights[g]});
        }
        const auto misc_text = [](int row) { return std::string(data::misc_magic_table[static_cast<std::size_t>(row)].name); };
        const ItemAudit a = item_audit(printed_rows("misc", data::misc_magic_table), misc_text, off, on);
        add_item_case(cases, "miscellaneous magic", a, 4, test::composed<treasure::generate_misc_magic>, 60, 16, without_count);
        cases.back().draws = 1000000;  // each group is read a fifth of the time
        cases.back().draws_supplement = 1500000;  // or a seventh
        // The seven groups judged on their own, each of the six bounds between
        // them moved a point either way (70 % for the five standard groups,
        // 30 % for the supplement's two).
        add_split_case(cases, "miscellaneous magic group split",
                       split_audit(printed_rows("misc", data::misc_magic_table), misc_text, off, on,
                                   {"GROUP 1", "GROUP 2", "GROUP 3", "GROUP 4", "GROUP 5", "GROUP 6", "GROUP 7"}),
                       a.keys, 4, test::composed<treasure::generate_misc_magic>, 60, 77, 700000, without_count);
    }

    // Armour and shields: with the supplement, half from its part.
    add_item_case(cases, "armour and shields",
                  item_audit(printed_rows("armour", data::armour_table),
                             [](int row) { return std::string(data::armour_table[static_cast<std::size_t>(row)].name); },
                             {{0, 25, 1.0}}, {{0, 25, 0.5}, {26, 51, 0.5}}),
                  5, test::composed<treasure::generate_armour>, 60, 17, without_size);

    // The size of a sized armour other than elfin chain mail: HUMAN 65 %,
    // ELF 20 %, DWARF 10 %, GNOME/HALFLING 5 %.
    cases.push_back({"armour sizes", {"HUMAN", "ELF", "DWARF", "GNOME/HALFLING"}, {65, 20, 10, 5}, {}, {},
                     [](test::TestSession& ts, std::vector<long>& counts, long draws) {
                         const std::vector<std::string> sizes = {"HUMAN", "ELF", "DWARF", "GNOME/HALFLING"};
                         draws::GeneratorDraws d(ts.con().random);
                         treasure::TreasureRequest t;
                         long counted = 0;
                         while (counted < draws) {
                             t.item_count = 60;
                             ts.con().buffer_begin();
                             test::composed<treasure::generate_armour>(ts.s(), t, d);
                             ts.con().buffer_finish();
                             std::istringstream text(ts.s().buffer.text());
                             std::string l;
                             while (std::getline(text, l) && counted < draws) {
                                 const std::size_t sized = l.find("-SIZED ");
                                 if (sized == std::string::npos || l.substr(sized + 7).starts_with("ELFIN")) continue;
                                 auto at = std::find(sizes.begin(), sizes.end(), l.substr(0, sized));
                                 ASSERT_NE(at, sizes.end()) << l;
                                 ++counts[static_cast<std::size_t>(at - sizes.begin())];
                                 ++counted;
                             }
                         }
                     },
                     18});

    // A character's first secondary skill. Draws of 85-99 (15 %) give two
    // skills, and then the first is drawn among the trades alone (0-66);
    // otherwise among all 34 rows over 0-84. Shares within the draws come
    // from the table's bounds.
    {
        std::vector<std::string> rows;
        std::vector<double> percent;
        int previous = 0;
        for (std::size_t i = 0; i < data::secondary_skill_names.size(); ++i) {
            rows.emplace_back(data::secondary_skill_names[i]);
            const int bound = data::secondary_skill_bounds[i];
            const double alone = bound - previous;  // 85 of 100 draws spread over 0-84
            const double of_two = i < static_cast<std::size_t>(data::SKILL_NONE) ? 15.0 * (bound - previous) / 67.0 : 0.0;
            percent.push_back(alone + of_two);
            previous = bound;
        }
        cases.push_back({"secondary skills", rows, percent, {}, {},
                         [](test::TestSession& ts, std::vector<long>& counts, long draws) {
                             draws::GeneratorDraws d(ts.con().random);
                             for (long i = 0; i < draws; ++i) {
                                 character::Character c;
                                 character::choose_secondary_skills(c, d);
                                 ASSERT_GE(c.secondary_skills[0], 0);
                                 ++counts.at(static_cast<std::size_t>(c.secondary_skills[0]));
                                 if (c.secondary_skills[1] >= 0) {
                                     ASSERT_NE(c.secondary_skills[1], c.secondary_skills[0]);
                                     ASSERT_NE(c.secondary_skills[1], data::SKILL_NONE);
                                     ASSERT_NE(c.secondary_skills[0], data::SKILL_NONE);
                                 }
                             }
                         },
                         19});
    }

    // The first tongue a human fighter of intelligence 18 learns at random:
    // COMMON and the alignment tongue come first, neither of them one of the
    // 52 random tongues, so the first random one is a plain lookup over 0-84.
    // Shares come from the table's bounds.
    {
        std::vector<std::string> rows;
        std::vector<double> percent;
        int previous = 0;
        for (std::size_t i = 0; i < data::language_bounds.size(); ++i) {
            rows.emplace_back(data::language_names[i]);
            percent.push_back(100.0 * (data::language_bounds[i] - previous) / data::RANDOM_LANGUAGE_DRAW);
            previous = data::language_bounds[i];
        }
        cases.push_back({"random languages", rows, percent, {}, {},
                         [](test::TestSession& ts, std::vector<long>& counts, long draws) {
                             draws::GeneratorDraws d(ts.con().random);
                             for (long i = 0; i < draws; ++i) {
                                 character::Character c;
                                 c.classes = {character::FIGHTER, character::NONE, character::NONE, character::NONE};
                                 c.levels = {1, 0, 0, 0};
                                 c.has_fighter_class = 1;
                                 c.race = character::HUMAN;
                                 c.abilities = {12, 18, 12, 12, 12, 12};
                                 c.alignment = 0;
                                 character::choose_languages(c, d);
                                 const int first_random = c.languages[2];
                                 ASSERT_TRUE(first_random >= 0 && first_random < data::RANDOM_LANGUAGES) << first_random;
                                 ++counts[static_cast<std::size_t>(first_random)];
                             }
                         },
                         20});
    }

    // Scrolls: with the supplement, 15 % are its protections (first roll 85-99).
    cases.push_back({"scroll kinds", scroll_kind_rows(), scroll_kind_percent(1.0), scroll_kind_percent(0.85),
                     [] {
                         std::vector<bool> only(7 + 27 + 1, false);
                         for (int i = 0; i < 19; ++i) only[static_cast<std::size_t>(7 + 8 + i)] = true;
                         return only;
                     }(),
                     [](test::TestSession& ts, std::vector<long>& counts, long draws) {
                         const std::vector<std::string> kinds = scroll_kind_rows();
                         const std::set<std::string> names(data::scroll_spell_names.begin(), data::scroll_spell_names.end());
                         compose_scrolls(ts, draws, [&](const std::string& l) {
                             std::size_t k = kinds.size();
                             if (l == "CURSED SCROLL *") {
                                 k = kinds.size() - 1;
                             } else if (l.starts_with("SCROLL OF PROTECTION FROM ")) {
                                 k = static_cast<std::size_t>(
                                     std::find(kinds.begin(), kinds.end(), l.substr(10)) - kinds.begin());
                             } else {
                                 const std::vector<std::string> spells = scroll_spells(l);
                                 for (const std::string& spell : spells) {
                                     EXPECT_EQ(names.count(spell), 1u) << "no spell " << spell << " in " << l;
                                 }
                                 if (!spells.empty() && spells.size() <= 7) k = spells.size() - 1;
                             }
                             EXPECT_LT(k, kinds.size()) << "no scroll kind prints " << l;
                             if (k < kinds.size()) ++counts[k];
                             return true;
                         });
                     },
                     14});

    // The class of a spell scroll: magic-user 63 %, cleric 22.5 %,
    // illusionist 7 %, druid 7.5 %. Every spell on it is one its class may
    // draw: with the switch off only the standard spells of each level, with
    // it on the supplement's as well.
    cases.push_back({"scroll classes", SCROLL_CLASSES, {22.5, 7.5, 63, 7}, {}, {},
                     [](test::TestSession& ts, std::vector<long>& counts, long draws) {
                         const std::array<std::set<std::string>, 4> allowed = scroll_spells_allowed(ts.s().use_vornhalt);
                         compose_scrolls(ts, draws, [&](const std::string& l) {
                             const std::vector<std::string> spells = scroll_spells(l);
                             if (spells.empty()) return false;
                             const int c = leading_row(l, SCROLL_CLASSES);
                             EXPECT_GE(c, 0) << l;
                             if (c < 0) return false;
                             for (const std::string& spell : spells) {
                                 EXPECT_EQ(allowed[static_cast<std::size_t>(c)].count(spell), 1u) << spell << " may not be drawn: " << l;
                             }
                             ++counts[static_cast<std::size_t>(c)];
                             return true;
                         });
                     },
                     15});

    // The spells of one class and level on a scroll: every spell of the
    // level's list is as likely as any other, the supplement's only with the
    // switch. Each scroll's first draws fix a row of seven spells (row 13
    // for the first level, row 14, levels 2 up, for the others), its class
    // and its seven levels; the spells are the seeded generator's.
    {
        const std::array<std::vector<int>, 4> class_draws = {{{25, 70}, {24, 70}, {50, 50}, {9, 69}}};
        std::uint16_t seed = 140;
        for (std::size_t c = 0; c < 4; ++c) {
            const SpellLevels& levels = SCROLL_SPELL_LEVELS[c];
            for (std::size_t level = 0; level < levels.first.size(); ++level) {
                std::vector<std::string> rows;
                for (int i = 0; i < levels.with_supplement[level]; ++i) {
                    rows.emplace_back(data::scroll_spell_names[static_cast<std::size_t>(levels.first[level] + i)]);
                }
                const int standard = levels.standard[level], all = levels.with_supplement[level];
                std::vector<double> off(rows.size(), 0.0), on(rows.size(), 100.0 / all);
                std::vector<bool> only(rows.size(), false);
                for (std::size_t r = 0; r < rows.size(); ++r) {
                    if (static_cast<int>(r) < standard) off[r] = 100.0 / standard;
                    else only[r] = true;
                }
                std::vector<int> prefix = {0, level == 0 ? 54 : 57, class_draws[c][0], class_draws[c][1]};
                prefix.insert(prefix.end(), 7, level == 0 ? 0 : static_cast<int>(level) - 1);
                const std::string table = SCROLL_CLASSES[c] + " scroll spells level " + std::to_string(level + 1);
                cases.push_back({table, rows, off, on, only,
                                 [rows, prefix, table](test::TestSession& ts, std::vector<long>& counts, long draws) {
                                     draws::GeneratorDraws seeded(ts.con().random);
                                     PrefixDraws d(seeded, prefix);
                                     treasure::TreasureRequest t;
                                     long counted = 0;
                                     while (counted < draws) {
                                         ts.con().buffer_begin();
                                         for (int i = 0; i < 10; ++i) {
                                             d.next_item();
                                             t.item_count = 1;
                                             test::composed<treasure::generate_scrolls>(ts.s(), t, d);
                                         }
                                         ts.con().buffer_finish();
                                         ASSERT_FALSE(ts.s().buffer.capture_full()) << "scrolls outgrew the buffer";
                                         std::istringstream text(ts.s().buffer.text());
                                         std::string l;
                                         while (std::getline(text, l)) {
                                             if (l.empty()) continue;
                                             const std::vector<std::string> spells = scroll_spells(l);
                                             ASSERT_EQ(spells.size(), 7u) << table << ": " << l;
                                             for (const std::string& spell : spells) {
                                                 const auto at = std::find(rows.begin(), rows.end(), spell);
                                                 ASSERT_NE(at, rows.end()) << table << " has no " << spell << ": " << l;
                                                 if (counted == draws) break;
                                                 ++counts[static_cast<std::size_t>(at - rows.begin())];
                                                 ++counted;
                                             }
                                         }
                                     }
                                 },
                                 seed++});
            }
        }
    }

    // Variant words of potions (d20), rings and miscellaneous magic (d100).
    // A row's texts can stand in two parts, so the variant goes by the row
    // found and the switch: the supplement's potion and ring parts carry a
    // variant on one row only.
    {
        std::vector<std::string> texts;
        for (int row = 0; row < static_cast<int>(data::potion_table.size()); ++row) {
            texts.push_back(std::string(data::potion_prefixes[static_cast<std::size_t>(data::potion_prefix_of(row))])
                                .append(data::potion_table[static_cast<std::size_t>(row)].name));
        }
        const auto variant = [](int row) {
            if (row < data::POTION_SUPPLEMENT_START) return static_cast<int>(data::potion_table[static_cast<std::size_t>(row)].variant);
            return row == data::POTION_SHARPNESS_ROW ? data::POTION_SHARPNESS_VARIANT : -1;
        };
        const ItemAudit a = variant_audit(printed_rows("potions", data::potion_table), variant,
                                          printed_words("potion-variants", data::potion_variant_words),
                                          printed_starts("potion-variants"),
                                          data::POTION_VARIANT_DIE, {{0, 34, 1.0}}, {{0, 34, 0.65}, {35, 53, 0.35}});
        cases.push_back({"potion variants", a.keys, a.percent_off, a.percent_on, a.supplement_only,
                         variant_sampler(test::composed<treasure::generate_potions>, texts, [variant](int row, bool) { return variant(row); },
                                         a.keys, as_printed),
                         26});
    }
    {
        std::vector<std::string> texts;
        for (const auto& r : data::ring_table) texts.push_back(std::string("RING OF ").append(r.name));
        const auto variant = [](int row) {
            if (row < data::RING_SUPPLEMENT_START) return static_cast<int>(data::ring_table[static_cast<std::size_t>(row)].variant);
            return row == data::RING_CLUMSINESS_ROW ? data::RING_CLUMSINESS_VARIANT : -1;
        };
        const ItemAudit a = variant_audit(printed_rows("rings", data::ring_table), variant,
                                          printed_words("ring-variants", data::ring_variant_words),
                                          printed_starts("ring-variants"), 100,
                                          {{0, 23, 1.0}}, {{0, 23, 0.67}, {24, 36, 0.33}});
        cases.push_back({"ring variants", a.keys, a.percent_off, a.percent_on, a.supplement_only,
                         variant_sampler(test::composed<treasure::generate_rings>, texts, [variant](int row, bool) { return variant(row); },
                                         a.keys, as_printed),
                         27});
    }
    {
        std::vector<std::string> texts;
        for (const auto& r : data::misc_magic_table) texts.emplace_back(r.name);
        const std::vector<int> starts = {0, 33, 63, 96, 132, 167, 197, 225};
        std::vector<ItemPart> off, on;
        const double on_weights[7] = {0.14, 0.14, 0.14, 0.14, 0.14, 0.15, 0.15};
        for (std::size_t g = 0; g < 7; ++g) {
            if (g < 5) off.push_back({starts[g], starts[g + 1] - 1, 0.2});
            on.push_back({starts[g], starts[g + 1] - 1, on_weights[g]});
        }
        const ItemAudit a = variant_audit(printed_rows("misc", data::misc_magic_table), [](int row) { return data::misc_variant_of(row); },
                                          printed_words("misc-variants", data::misc_variant_words),
                                          printed_starts("misc-variants"), 100, off, on);
        cases.push_back({"miscellaneous magic variants", a.keys, a.percent_off, a.percent_on, a.supplement_only,
                         variant_sampler(test::composed<treasure::generate_misc_magic>, texts,
                                         [](int row, bool) { return data::misc_variant_of(row); }, a.keys, without_count),
                         28});
    }


    // --- Intelligent weapons ---------------------------------------------------
    //
    // These cases drive add_intelligence itself for one weapon row at a time.
    // The first draws of each weapon can be fixed (an IQ roll, the primary
    // picks) so that every weapon reaches the table under audit; every draw
    // past them comes from the session's seeded generator.

    // Alignments of a weapon whose row does not fix one: the alignment table.
    const std::vector<std::string> alignments = {"CHAOTIC GOOD", "CHAOTIC NEUTRAL", "CHAOTIC EVIL",
                                                 "NEUTRAL EVIL", "LAWFUL EVIL",     "LAWFUL GOOD",
                                                 "LAWFUL NEUTRAL", "NEUTRAL",       "NEUTRAL GOOD"};
    const auto alignment_of = [alignments](const std::string& l) {
        const std::size_t close = l.find("), ");
        if (!l.starts_with(" (") || close == std::string::npos) return -1;
        const auto at = std::find(alignments.begin(), alignments.end(), l.substr(2, close - 2));
        return at == alignments.end() ? -1 : static_cast<int>(at - alignments.begin());
    };
    struct AlignmentRule {
        const char* table;
        int category, row;
        std::vector<double> percent;
        std::uint16_t seed;
    };
    const double third = 100.0 / 3, sixth = 100.0 / 6;
    // Two rows of a third side by side need more draws to show a shift.
    const auto draws_for = [third](const std::vector<double>& percent) {
        return std::count(percent.begin(), percent.end(), third) == 3 ? 300000L : DRAWS;
    };
    const AlignmentRule alignment_rules[] = {
        {"sword alignments", 6, 0, {5, 10, 5, 5, 5, 25, 5, 20, 20}, 30},
        {"miscellaneous weapon alignments", 7, 4, {5, 10, 5, 5, 5, 25, 5, 20, 20}, 31},
        {"sharpness alignments", 6, 21, {third, third, third, 0, 0, 0, 0, 0, 0}, 32},
        {"supplement sharpness alignments", 6, 56, {third, third, third, 0, 0, 0, 0, 0, 0}, 33},
        {"vorpal alignments", 6, 22, {0, 0, 0, 0, third, third, third, 0, 0}, 34},
        {"supplement vorpal alignments", 6, 57, {0, 0, 0, 0, third, third, third, 0, 0}, 35},
        {"sun blade alignments", 6, 46, {third, 0, 0, 0, 0, third, 0, 0, third}, 36},
        {"life stealing alignments", 6, 54, {0, sixth, sixth, sixth, sixth, 0, sixth, sixth, 0}, 37},
        {"dagger of venom alignments", 7, 16, {0, sixth, sixth, sixth, sixth, 0, sixth, sixth, 0}, 38},
    };
    for (const AlignmentRule& rule : alignment_rules) {
        cases.push_back({rule.table, alignments, rule.percent, {}, {},
                         intelligence_sampler(rule.category, rule.row, {WEAPON_IQ_12},
                                              [alignment_of](const std::string& l) { return alignment_of(l); }),
                         rule.seed, draws_for(rule.percent)});
    }

    // The first primary ability a weapon prints: the roll below 92 that
    // names it, 11 points for each of the first seven, 5 for the last three.
    {
        std::vector<std::string> names;
        std::vector<double> percent;
        const int widths[10] = {11, 11, 11, 11, 11, 11, 11, 5, 5, 5};
        for (std::size_t i = 0; i < 10; ++i) {
            names.push_back(std::string(data::primary_abilities[i].name) + "' RADIUS");
            percent.push_back(100.0 * widths[i] / 92);
        }
        cases.push_back({"primary abilities", names, percent, {}, {},
                         intelligence_sampler(6, 0, {WEAPON_IQ_12},
                                              [names](const std::string& l) {
                                                  // A pick of 98 or 99 gives an extraordinary power instead.
                                                  const int k = first_of(l, names);
                                                  return k < 0 && l.find(", IQ:12") != std::string::npos ? SKIP : k;
                                              }),
                         39});
    }

    // The first extraordinary power of a weapon of IQ 17, whose three
    // primary picks each give an ability: the roll below 94 that names it.
    {
        std::vector<std::string> names;
        std::vector<double> percent;
        const int widths[14] = {7, 8, 7, 6, 6, 7, 6, 7, 7, 6, 8, 6, 7, 6};
        for (std::size_t i = 0; i < 14; ++i) {
            names.push_back(std::string(", ").append(data::extraordinary_powers[i].name));
            percent.push_back(100.0 * widths[i] / 94);
        }
        cases.push_back({"extraordinary powers", names, percent, {}, {},
                         intelligence_sampler(6, 0, {WEAPON_IQ_17, FORWARD, 0, 11, 22},
                                              [names](const std::string& l) { return first_of(l, names); }),
                         40});
    }

    // Special purposes and their powers, on a weapon of IQ 17 whose one
    // extraordinary pick rolls 99 (a purpose) and then a power: a holy
    // avenger (lawful good) and a cursed sword (neutral) turn the roll's
    // rows 6 and 7 by their alignment.
    {
        const std::vector<std::string> purposes = {
            "DEFEAT DIAMETRICALLY OPPOSED ALIGNMENT", "SLAY CLERICS", "SLAY FIGHTERS", "SLAY MAGIC-USERS", "SLAY THIEVES",
            "SLAY BARD & MONKS", "KILL LAWFULS", "KILL CHAOTICS", "KILL NON-NEUTRALS", "SLAY GOOD", "SLAY EVIL",
            "SLAY GOOD AND EVIL", "SLAY NON-HUMAN MONSTERS"};
        const auto purpose_of = [purposes](const std::string& l) {
            const std::string label = ", SPECIAL PURPOSE: ";
            const std::size_t at = l.find(label), end = l.find(", PURPOSE POWER: ");
            if (at == std::string::npos || end == std::string::npos) return -1;
            const auto p = std::find(purposes.begin(), purposes.end(), l.substr(at + label.size(), end - at - label.size()));
            return p == purposes.end() ? -1 : static_cast<int>(p - purposes.begin());
        };
        const std::vector<int> script = {WEAPON_IQ_17, FORWARD, 0, 11, 22, EXTRAORDINARY_PURPOSE, 0};
        //                                  rows 0-5,             6   7   8   9   10  11  12
        cases.push_back({"special purposes of a lawful good weapon", purposes,
                         {10, 10, 10, 10, 10, 5, 0, 10, 0, 0, 10, 0, 25}, {}, {},
                         intelligence_sampler(6, 17, script, purpose_of), 41});
        cases.push_back({"special purposes of a neutral weapon", purposes,
                         {10, 10, 10, 10, 10, 5, 0, 0, 10, 0, 0, 10, 25}, {}, {},
                         intelligence_sampler(6, 23, script, purpose_of), 42});

        const std::vector<std::string> powers = {"BLINDNESS (2-12 ROUNDS)", "CONFUSION (2-12 ROUNDS)", "DISINTEGRATE",
                                                 "FEAR", "INSANITY", "PARALYSIS",
                                                 "+2 ON SAVING THROWS, -1/DIE OF DAMAGE SUSTAINED"};
        cases.push_back({"purpose powers", powers, {10, 10, 5, 30, 10, 15, 20}, {}, {},
                         intelligence_sampler(6, 17, script,
                                              [powers](const std::string& l) {
                                                  const std::string label = ", PURPOSE POWER: ";
                                                  const std::size_t at = l.find(label), end = l.find(", IQ:");
                                                  if (at == std::string::npos || end == std::string::npos) return -1;
                                                  const auto p = std::find(powers.begin(), powers.end(),
                                                                           l.substr(at + label.size(), end - at - label.size()));
                                                  return p == powers.end() ? -1 : static_cast<int>(p - powers.begin());
                                              }),
                         43});
    }


    // --- Random magic items of a hoard ---------------------------------------
    //
    // A hoard's random item is a map one time in ten where its letter allows
    // maps, and otherwise of the category the random category table gives
    // (potions 20, scrolls 15, rings 5, rods, staves and wands 5,
    // miscellaneous magic 15, armour and shields 15, swords 11, miscellaneous
    // weapons 14), rolled again until the letter admits it.
    {
        const std::vector<std::string> categories = {"POTIONS", "SCROLLS", "RINGS", "RODS, STAVES AND WANDS",
                                                     "MISCELLANEOUS MAGIC", "ARMOUR AND SHIELDS", "SWORDS",
                                                     "MISCELLANEOUS WEAPONS", "MAPS"};
        const double table[8] = {20, 15, 5, 5, 15, 15, 11, 14};
        struct RandomItems {
            const char* name;
            char letter;
            std::vector<int> fixed;      // and the items it always adds, by category
            int first, last;             // categories admitted
            bool maps;
            std::uint16_t seed;
        };
        const RandomItems letters[] = {
            {"random magic categories of type A", 'A', {}, 0, 7, true, 45},
            {"random magic categories of type B", 'B', {}, 5, 7, false, 46},
            {"random magic categories of type F", 'F', {1, 1}, 0, 5, true, 47},
        };
        for (const RandomItems& r : letters) {
            double admitted = 0;
            for (int c = r.first; c <= r.last; ++c) admitted += table[c];
            const double map = r.maps ? 10 : 0;
            std::vector<double> percent(9, 0.0);
            for (int c = r.first; c <= r.last; ++c) percent[static_cast<std::size_t>(c)] = (100 - map) * table[c] / admitted;
            percent[8] = map;
            cases.push_back({r.name, categories, percent, {}, {},
                             [r](test::TestSession& ts, std::vector<long>& counts, long draws) {
                                 draws::GeneratorDraws d(ts.con().random);
                                 long counted = 0;
                                 while (counted < draws) {
                                     treasure::Hoard h;
                                     treasure::roll_treasure_type(r.letter - 'A', h, d);
                                     long items = 0;
                                     for (std::size_t c = 0; c < 9; ++c) items += h.magic_counts[c];
                                     if (items == 0) continue;
                                     for (std::size_t c = 0; c < 9; ++c) {
                                         long n = h.magic_counts[c];
                                         if (c < r.fixed.size()) n -= r.fixed[c];
                                         ASSERT_GE(n, 0) << "type " << r.letter << " lost its fixed item of category " << c;
                                         counts[c] += n;
                                         counted += n;
                                     }
                                     ASSERT_LE(counted, draws);
                                 }
                             },
                             r.seed, 210000L});  // whole hoards of one or three items
        }
    }


    // --- Sizes, charges, bonuses, suffixes and quantities ----------------------

    // Elfin chain mail is sized from its own words: gnome/halfling 10,
    // dwarf/halfling 5, elf/half-elf 65, normal man 15, large man 5. Only the
    // supplement has it; each item here is made of its first row.
    {
        const std::vector<std::string> sizes = {"GNOME/HALFLING", "DWARF/HALFLING", "ELF/HALF-ELF", "NORMAL MAN", "LARGE MAN"};
        static constexpr int elfin = data::armour_table[33].bound - 1;
        cases.push_back({"elfin chain mail sizes", sizes, {10, 5, 65, 15, 5}, {}, {},
                         forced_item_sampler(test::composed<treasure::generate_armour>, 5,
                                             [](bool) { return std::vector<int>{50, elfin}; },
                                             [sizes](const std::string& l) {
                                                 const std::size_t sized = l.find("-SIZED ELFIN CHAIN MAIL +1");
                                                 if (sized == std::string::npos) return -1;
                                                 const auto at = std::find(sizes.begin(), sizes.end(), l.substr(0, sized));
                                                 return at == sizes.end() ? -1 : static_cast<int>(at - sizes.begin());
                                             }),
                         48, DRAWS, never_printed(test::composed<treasure::generate_armour>, 5, "ELFIN")});
    }

    // Charges: a rod d50, a staff d25, a wand d100, every number alike.
    {
        struct Charges {
            const char* table;
            std::string prefix;
            int die;
            std::uint16_t seed;
        };
        const Charges charges[] = {{"rod charges", "ROD OF ", 50, 49},
                                   {"staff charges", "STAFF OF ", 25, 50},
                                   {"wand charges", "WAND OF ", 100, 51}};
        for (const Charges& c : charges) {
            cases.push_back({c.table, numbers_from(1, static_cast<std::size_t>(c.die)),
                             std::vector<double>(static_cast<std::size_t>(c.die), 100.0 / c.die), {}, {},
                             forced_item_sampler(test::composed<treasure::generate_rods_staves_wands>, 3, [](bool) { return std::vector<int>{}; },
                                                 [c](const std::string& l) {
                                                     const std::size_t at = l.find(" (");
                                                     if (!l.starts_with(c.prefix) || at == std::string::npos ||
                                                         l.find(" CHARGE", at) == std::string::npos) {
                                                         return SKIP;
                                                     }
                                                     const int n = number_at(l, at + 2);
                                                     const std::string word = n == 1 ? " CHARGE)" : " CHARGES)";
                                                     if (n < 1 || n > c.die || l.substr(l.size() - word.size()) != word) return -1;
                                                     return n - 1;
                                                 }),
                             c.seed});
        }
    }

    // The staff of the spear's bonus (d20): 1 on 1-6, 2 on 7-10, 3 on 11-13
    // and on 20, 4 on 14-16, 5 on 17-19. Only the supplement has the staff.
    {
        static constexpr int spear = data::wand_table[49].bound - 1;
        cases.push_back({"staff of the spear bonus", numbers_from(1, 5), {30, 20, 20, 15, 15}, {}, {},
                         forced_item_sampler(test::composed<treasure::generate_rods_staves_wands>, 3,
                                             [](bool) { return std::vector<int>{0, spear}; },
                                             [](const std::string& l) {
                                                 const std::string name = "STAFF OF THE SPEAR+";
                                                 if (!l.starts_with(name) || l.size() != name.size() + 1) return -1;
                                                 const int n = number_at(l, name.size());
                                                 return n >= 1 && n <= 5 ? n - 1 : -1;
                                             }),
                         52, 300000, never_printed(test::composed<treasure::generate_rods_staves_wands>, 3, "THE SPEAR")});
    }

    // The suffixes that complete five of the supplement's weapon names.
    {
        struct Suffix {
            const char* table;
            int row;
            std::string name;
            std::vector<std::string> words;
            std::vector<double> percent;
            std::uint16_t seed;
            long draws = DRAWS;  // more where two large rows stand side by side
        };
        const Suffix suffixes[] = {
            {"axe of hurling bonus", 48, "AXE OF HURLING +", numbers_from(1, 5), {25, 25, 25, 20, 5}, 53},
            {"dagger of throwing bonus", 55, "DAGGER OF THROWING +", numbers_from(1, 4), {35, 30, 25, 10}, 54, 300000},
            {"hornblade sizes", 58, "HORNBLADE, ",
             {"KNIFE-SIZED, +1", "KNIFE-SIZED, +2", "DAGGER-SIZED, +1", "DAGGER-SIZED, +2", "SCIMITAR-SIZED, +2",
              "SCIMITAR-SIZED, +3"},
             {20, 15, 15, 20, 20, 10}, 55},
            {"buckle knife bonus", 63, "KNIFE, BUCKLE +", numbers_from(1, 4), {40, 30, 20, 10}, 56, 300000},
            {"magic quarterstaff bonus", 68, "MAGIC QUARTERSTAFF +", numbers_from(1, 5), {25, 20, 20, 20, 15}, 57},
        };
        for (const Suffix& x : suffixes) {
            const int r = data::misc_weapon_table[static_cast<std::size_t>(x.row)].bound - 1;
            cases.push_back({x.table, x.words, x.percent, {}, {},
                             forced_item_sampler(test::composed<treasure::generate_misc_weapons>, 7,
                                                 [r](bool) { return std::vector<int>{50, r}; },
                                                 [x](const std::string& l) {
                                                     if (!l.starts_with(x.name)) return -1;
                                                     // The word runs to the intelligence's " (" or the line's end.
                                                     const std::string rest = l.substr(x.name.size());
                                                     const std::string word = rest.substr(0, rest.find(" ("));
                                                     const auto at = std::find(x.words.begin(), x.words.end(), word);
                                                     return at == x.words.end() ? -1 : static_cast<int>(at - x.words.begin());
                                                 }),
                             x.seed, x.draws, never_printed(test::composed<treasure::generate_misc_weapons>, 7, x.name)});
        }
    }

    // Quantities of ammunition, the dice of each row: arrows +1 2d12, +2
    // 2d8, +3 2d6, bolts +2 2d10 in the standard part; arrows +4 2d4, bolts
    // +1 6d6, +3 3d4, sling bullets +1 5d4, +2 3d4, +3 2d4, of impact 1d4,
    // darts +1 3d4, +2 2d4, +3 1d4 and the dart of homing 1d2 in the
    // supplement's.
    {
        struct Quantity {
            int row, count, sides;
        };
        const Quantity quantities[] = {{0, 2, 12}, {1, 2, 8},  {2, 2, 6},  {9, 2, 10}, {36, 2, 4},
                                       {37, 6, 6}, {38, 3, 4}, {39, 5, 4}, {40, 3, 4}, {41, 2, 4},
                                       {42, 1, 4}, {43, 3, 4}, {44, 2, 4}, {45, 1, 4}, {46, 1, 2}};
        std::uint16_t seed = 58;
        for (const Quantity& q : quantities) {
            const std::string name(data::misc_weapon_table[static_cast<std::size_t>(q.row)].name);
            const int r = data::misc_weapon_table[static_cast<std::size_t>(q.row)].bound - 1;
            const bool supplement_row = q.row >= 36;
            const std::vector<double> percent = dice_percent(q.count, q.sides);
            cases.push_back({"quantity of " + name, numbers_from(q.count, percent.size()), percent, {}, {},
                             forced_item_sampler(test::composed<treasure::generate_misc_weapons>, 7,
                                                 [r, supplement_row](bool on) {
                                                     // The start roll comes first with the switch on.
                                                     return on ? std::vector<int>{supplement_row ? 50 : 0, r} : std::vector<int>{r};
                                                 },
                                                 [q, name](const std::string& l) {
                                                     const std::size_t space = l.find(' ');
                                                     const int n = number_at(l, 0);
                                                     if (n < 0 || space == std::string::npos || l.substr(space + 1, name.size()) != name) {
                                                         return -1;
                                                     }
                                                     return n >= q.count && n <= q.count * q.sides ? n - q.count : -1;
                                                 }),
                             seed++, q.sides == 2 ? 400000L : DRAWS,  // two halves need more to show a shift
                             supplement_row ? never_printed(test::composed<treasure::generate_misc_weapons>, 7, name)
                                            : std::function<void(test::TestSession&)>{}});
        }
    }


    // --- The supplement's split ------------------------------------------------
    {
        const auto potion_text = [](int row) {
            return std::string(data::potion_prefixes[static_cast<std::size_t>(data::potion_prefix_of(row))])
                .append(data::potion_table[static_cast<std::size_t>(row)].name);
        };
        const ItemAudit keys = item_audit(printed_rows("potions", data::potion_table), potion_text, {{0, 34, 1.0}}, {{0, 34, 0.65}, {35, 53, 0.35}});
        // Potions: 65 % standard, 35 % supplement.
        add_split_case(cases, "potion split",
                       split_audit(printed_rows("potions", data::potion_table), potion_text, {{0, 34, 1.0}}, {{0, 34, 0.65}, {35, 53, 0.35}},
                                   {"STANDARD", "SUPPLEMENT"}),
                       keys.keys, 0, test::composed<treasure::generate_potions>, 60, 70, 700000);
    }
    {
        const auto ring_text = [](int row) { return std::string("RING OF ").append(data::ring_table[static_cast<std::size_t>(row)].name); };
        const ItemAudit keys = item_audit(printed_rows("rings", data::ring_table), ring_text, {{0, 23, 1.0}}, {{0, 23, 0.67}, {24, 36, 0.33}});
        // Rings: 67 % standard, 33 % supplement.
        add_split_case(cases, "ring split",
                       split_audit(printed_rows("rings", data::ring_table), ring_text, {{0, 23, 1.0}}, {{0, 23, 0.67}, {24, 36, 0.33}},
                                   {"STANDARD", "SUPPLEMENT"}),
                       keys.keys, 2, test::composed<treasure::generate_rings>, 60, 71, 700000);
    }
    {
        const auto wand_text = [](int row) {
            return std::string(data::wand_prefixes[static_cast<std::size_t>(data::wand_prefix_of(row))])
                .append(data::wand_table[static_cast<std::size_t>(row)].name);
        };
        const ItemAudit keys = item_audit(printed_rows("wands", data::wand_table), wand_text, {{0, 29, 1.0}}, {{30, 54, 0.40}, {55, 82, 0.60}});
        // Rods, staves and wands: the supplement's rods and staves 40 %, its wands 60 %.
        add_split_case(cases, "rods, staves and wands split",
                       split_audit(printed_rows("wands", data::wand_table), wand_text, {{0, 29, 1.0}}, {{30, 54, 0.40}, {55, 82, 0.60}},
                                   {"STANDARD", "SUPPLEMENT RODS AND STAVES", "SUPPLEMENT WANDS"}),
                       keys.keys, 3, test::composed<treasure::generate_rods_staves_wands>, 60, 72, 700000);
    }
    {
        const auto armour_text = [](int row) { return std::string(data::armour_table[static_cast<std::size_t>(row)].name); };
        const ItemAudit keys = item_audit(printed_rows("armour", data::armour_table), armour_text, {{0, 25, 1.0}}, {{0, 25, 0.5}, {26, 51, 0.5}});
        // Armour and shields: half from each part.
        add_split_case(cases, "armour split",
                       split_audit(printed_rows("armour", data::armour_table), armour_text, {{0, 25, 1.0}}, {{0, 25, 0.5}, {26, 51, 0.5}},
                                   {"STANDARD", "SUPPLEMENT"}),
                       keys.keys, 5, test::composed<treasure::generate_armour>, 60, 73, 700000, without_size);
    }
    {
        const auto sword_text = [](int row) { return std::string(data::sword_table[static_cast<std::size_t>(row)].name); };
        const ItemAudit keys = item_audit(printed_rows("swords", data::sword_table), sword_text, {{0, 25, 1.0}}, {{26, 45, 0.95}, {46, 58, 0.05}});
        // Swords: the supplement's common part 95 %, its rare part 5 %; twenty a list, as intelligent swords
        // write long lines.
        add_split_case(cases, "sword split",
                       split_audit(printed_rows("swords", data::sword_table), sword_text, {{0, 25, 1.0}}, {{26, 45, 0.95}, {46, 58, 0.05}},
                                   {"STANDARD", "SUPPLEMENT COMMON", "SUPPLEMENT RARE"}),
                       keys.keys, 6, test::composed<treasure::generate_swords>, 20, 74, DRAWS, without_sword_kind);
    }
    {
        const auto weapon_text = [](int row) { return std::string(data::misc_weapon_table[static_cast<std::size_t>(row)].name); };
        const ItemAudit keys = item_audit(printed_rows("weapons", data::misc_weapon_table), weapon_text, {{0, 35, 1.0}}, {{0, 35, 0.5}, {36, 74, 0.5}});
        // Miscellaneous weapons: half from each part.
        add_split_case(cases, "miscellaneous weapon split",
                       split_audit(printed_rows("weapons", data::misc_weapon_table), weapon_text, {{0, 35, 1.0}}, {{0, 35, 0.5}, {36, 74, 0.5}},
                                   {"STANDARD", "SUPPLEMENT"}),
                       keys.keys, 7, test::composed<treasure::generate_misc_weapons>, 40, 75, 700000, without_quantity);
    }
    // Scrolls: 15 % are the supplement's protections.
    cases.push_back({"scroll split", {"STANDARD", "SUPPLEMENT PROTECTIONS"}, {100, 0}, {85, 15}, {false, true},
                     [](test::TestSession& ts, std::vector<long>& counts, long draws) {
                         std::set<std::string> supplement;
                         for (std::size_t i = 8; i < data::scroll_protections.size(); ++i) {
                             supplement.insert(std::string("SCROLL OF PROTECTION FROM ") + data::scroll_protections[i]);
                         }
                         compose_scrolls(ts, draws, [&](const std::string& l) {
                             ++counts[supplement.count(l) ? 1 : 0];
                             return true;
                         });
                     },
                     76, 700000, {}, {{86, 14}, {84, 16}}});


    // --- Height and weight ----------------------------------------------------
    //
    // A draw below the race's low threshold takes the low dice off the base,
    // one at or past the high threshold adds the high dice, any other keeps
    // the base: every height and weight, by race and sex, gets the share of
    // its threshold band times the share of its dice sum.
    {
        struct Physique {
            int low, high;
            int base[2];
            int minus[2][2], plus[2][2];  // by sex: number of dice, die size
        };
        const char* const races[7] = {"DWARF", "ELF", "GNOME", "HALF-ELF", "HALFLING", "HALF-ORC", "HUMAN"};
        const Physique heights[7] = {
            {15, 81, {48, 46}, {{1, 4}, {1, 4}}, {{1, 6}, {1, 4}}},    {10, 81, {60, 54}, {{1, 4}, {1, 4}}, {{1, 6}, {1, 6}}},
            {20, 86, {42, 39}, {{1, 3}, {1, 3}}, {{1, 3}, {1, 3}}},    {35, 91, {66, 62}, {{1, 6}, {1, 6}}, {{1, 6}, {1, 6}}},
            {10, 91, {36, 33}, {{1, 3}, {1, 3}}, {{1, 6}, {1, 3}}},    {45, 76, {66, 62}, {{1, 4}, {1, 3}}, {{1, 4}, {1, 3}}},
            {20, 81, {72, 66}, {{1, 12}, {1, 6}}, {{1, 12}, {1, 8}}},
        };
        const Physique weights[7] = {
            {20, 66, {150, 120}, {{2, 8}, {2, 8}}, {{2, 12}, {2, 10}}}, {15, 91, {100, 80}, {{1, 10}, {1, 10}}, {{1, 20}, {2, 6}}},
            {20, 76, {80, 75}, {{2, 4}, {1, 8}}, {{2, 6}, {1, 8}}},     {20, 86, {130, 100}, {{1, 20}, {1, 12}}, {{1, 20}, {2, 8}}},
            {10, 51, {60, 50}, {{2, 4}, {2, 4}}, {{2, 6}, {2, 4}}},     {30, 56, {150, 120}, {{2, 8}, {3, 6}}, {{4, 10}, {4, 8}}},
            {25, 76, {175, 130}, {{3, 12}, {3, 10}}, {{5, 12}, {4, 12}}},
        };
        std::uint16_t seed = 80;
        for (int what = 0; what < 2; ++what) {
            for (int race = 0; race < 7; ++race) {
                for (int sex = 0; sex < 2; ++sex) {
                    const Physique& ph = (what == 0 ? heights : weights)[race];
                    const int base = ph.base[sex];
                    const std::vector<double> down = dice_percent(ph.minus[sex][0], ph.minus[sex][1]);
                    const std::vector<double> up = dice_percent(ph.plus[sex][0], ph.plus[sex][1]);
                    const int lowest = base - ph.minus[sex][0] * ph.minus[sex][1];
                    const int highest = base + ph.plus[sex][0] * ph.plus[sex][1];
                    const auto percent_for = [&](int low, int high) {
                        std::vector<double> percent(static_cast<std::size_t>(highest - lowest + 1), 0.0);
                        for (std::size_t i = 0; i < down.size(); ++i) {
                            percent[static_cast<std::size_t>(base - ph.minus[sex][0] - static_cast<int>(i) - lowest)] +=
                                low * down[i] / 100;
                        }
                        percent[static_cast<std::size_t>(base - lowest)] += high - low;
                        for (std::size_t i = 0; i < up.size(); ++i) {
                            percent[static_cast<std::size_t>(base + ph.plus[sex][0] + static_cast<int>(i) - lowest)] +=
                                (100 - high) * up[i] / 100;
                        }
                        return percent;
                    };
                    const std::vector<double> percent = percent_for(ph.low, ph.high);
                    // Either threshold moved a point: the base gives a point
                    // to the dice below or above it, or takes one from them.
                    const std::vector<std::vector<double>> moved = {
                        percent_for(ph.low + 1, ph.high), percent_for(ph.low - 1, ph.high),
                        percent_for(ph.low, ph.high + 1), percent_for(ph.low, ph.high - 1)};
                    const std::string table = std::string(what == 0 ? "height" : "weight") + " of a " + (sex ? "female " : "male ") + races[race];
                    cases.push_back({table, numbers_from(lowest, percent.size()), percent, {}, {},
                                     [what, race, sex, lowest, highest](test::TestSession& ts, std::vector<long>& counts, long draws) {
                                         draws::GeneratorDraws d(ts.con().random);
                                         character::Character c;
                                         c.race = static_cast<std::int16_t>(race);
                                         c.sex = static_cast<std::int16_t>(sex);
                                         for (long i = 0; i < draws; ++i) {
                                             if (what == 0) {
                                                 character::roll_height(c, d);
                                             } else {
                                                 character::roll_weight(c, d);
                                             }
                                             const int v = what == 0 ? c.height : c.weight;
                                             ASSERT_TRUE(v >= lowest && v <= highest) << v << " outside " << lowest << "-" << highest;
                                             ++counts[static_cast<std::size_t>(v - lowest)];
                                         }
                                     },
                                     seed++});
                    cases.back().percent_bound_moved = {moved, moved};
                    cases.back().draws = 1000000;  // a point spread over the dice needs more to show
                }
            }
        }
    }


    // --- Spellbooks -------------------------------------------------------------
    //
    // The spells a book holds of one level: of that level's list every spell
    // is as likely as any other, READ MAGIC apart, which every first-level
    // book of magic-user names holds. Each book is of a class level that
    // casts the spell level, so that it never holds the whole list. The
    // lists' lengths are the rules' counts of each level, standard and with
    // the supplement: magic-users 30 24 24 24 24 24 16 16 12 (40 36 32 32 30
    // 30 24 20 16), illusionists 12 12 12 8 8 8 6 (16 16 16 12 12 12 8), and
    // a ranger's book the magic-user's first two levels. Each mark counts as
    // a draw; a book's marks of a level are distinct, which only narrows the
    // spread the test allows for.
    {
        struct BookLevel {
            const char* owner;
            std::int16_t cls;
            int class_level, level, standard, supplement, skipped;
        };
        constexpr int READ_MAGIC = 21, NO_SKIP = -1;
        const BookLevel levels[] = {
            {"magic-user", character::MAGIC_USER, 3, 1, 30, 40, READ_MAGIC},
            {"magic-user", character::MAGIC_USER, 3, 2, 24, 36, NO_SKIP},
            {"magic-user", character::MAGIC_USER, 5, 3, 24, 32, NO_SKIP},
            {"magic-user", character::MAGIC_USER, 7, 4, 24, 32, NO_SKIP},
            {"magic-user", character::MAGIC_USER, 9, 5, 24, 30, NO_SKIP},
            {"magic-user", character::MAGIC_USER, 12, 6, 24, 30, NO_SKIP},
            {"magic-user", character::MAGIC_USER, 14, 7, 16, 24, NO_SKIP},
            {"magic-user", character::MAGIC_USER, 16, 8, 16, 20, NO_SKIP},
            {"magic-user", character::MAGIC_USER, 18, 9, 12, 16, NO_SKIP},
            {"illusionist", character::ILLUSIONIST, 1, 1, 12, 16, NO_SKIP},
            {"illusionist", character::ILLUSIONIST, 3, 2, 12, 16, NO_SKIP},
            {"illusionist", character::ILLUSIONIST, 5, 3, 12, 16, NO_SKIP},
            {"illusionist", character::ILLUSIONIST, 8, 4, 8, 12, NO_SKIP},
            {"illusionist", character::ILLUSIONIST, 10, 5, 8, 12, NO_SKIP},
            {"illusionist", character::ILLUSIONIST, 12, 6, 8, 12, NO_SKIP},
            {"illusionist", character::ILLUSIONIST, 14, 7, 6, 8, NO_SKIP},
            {"ranger", character::RANGER, 9, 1, 30, 40, READ_MAGIC},
            {"ranger", character::RANGER, 13, 2, 24, 36, NO_SKIP},
        };
        std::uint16_t seed = 110;
        for (const BookLevel& b : levels) {
            // Each slot by the name it stands for in the one list of spell names.
            const int block = (b.cls == character::ILLUSIONIST ? data::ILLUSIONIST_BLOCKS : 0) + b.level - 1;
            const int start = data::spellbook_level_start[static_cast<std::size_t>(block)];
            std::vector<std::string> rows;
            std::vector<int> slot_row(static_cast<std::size_t>(b.supplement), -1);
            for (int slot = 0; slot < b.supplement; ++slot) {
                if (slot == b.skipped) continue;
                slot_row[static_cast<std::size_t>(slot)] = static_cast<int>(rows.size());
                rows.emplace_back(data::spell_names[static_cast<std::size_t>(start + slot)]);
            }
            const int off_rows = b.standard - (b.skipped >= 0 ? 1 : 0);
            const int on_rows = b.supplement - (b.skipped >= 0 ? 1 : 0);
            std::vector<double> off(rows.size(), 0.0), on(rows.size(), 100.0 / on_rows);
            std::vector<bool> only(rows.size(), false);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                if (static_cast<int>(r) < off_rows) {
                    off[r] = 100.0 / off_rows;
                } else {
                    only[r] = true;
                }
            }
            const std::string table = std::string(b.owner) + " spellbook level " + std::to_string(b.level);
            cases.push_back({table, rows, off, on, only,
                             [b, slot_row](test::TestSession& ts, std::vector<long>& counts, long draws) {
                                 draws::GeneratorDraws d(ts.con().random);
                                 long counted = 0;
                                 while (counted < draws) {
                                     character::Character c;
                                     c.classes = {b.cls, character::NONE, character::NONE, character::NONE};
                                     c.levels = {static_cast<std::int16_t>(b.class_level), 0, 0, 0};
                                     c.int_spells_max = 7;
                                     character::fill_spellbook(c, ts.s().use_vornhalt, d);
                                     const auto& book = c.spellbook[static_cast<std::size_t>(b.level - 1)];
                                     if (b.skipped >= 0) {
                                         ASSERT_EQ(book[static_cast<std::size_t>(b.skipped)], 0) << "READ MAGIC is missing";
                                     }
                                     int marked = 0;
                                     for (int slot = 0; slot < character::SPELLBOOK_SLOTS && counted < draws; ++slot) {
                                         if (book[static_cast<std::size_t>(slot)] != 0 || slot == b.skipped) continue;
                                         ASSERT_LT(slot, b.supplement) << "a slot past the list is marked";
                                         ++counts[static_cast<std::size_t>(slot_row[static_cast<std::size_t>(slot)])];
                                         ++counted;
                                         ++marked;
                                     }
                                     ASSERT_GT(marked, 0) << "a book of a castable level holds none of it";
                                 }
                             },
                             seed++});
        }
    }

    return cases;
}

// The weakest one-point shift of a bound beside a row of 5 % or more: the
// pair of neighbouring rows whose shares, moved a point apart, give the
// smallest rise of the statistic. Returns the shifted shares (fractions).
std::vector<double> weakest_shift(const std::vector<double>& shares, long draws, double& rise) {
    rise = INFINITY;
    std::vector<double> best;
    for (std::size_t i = 0; i + 1 < shares.size(); ++i) {
        const double a = shares[i], b = shares[i + 1];
        if (std::max(a, b) < SHIFTED_ROW || std::min(a, b) <= 0) continue;
        // The bound between rows i and i + 1 moves one point, down or up.
        for (double d : {SHIFT, -SHIFT}) {
            // A shift that empties a row is seen by that row's counts alone
            // (the statistic leaves rows of no share out), so it is not the
            // weakest.
            if (a - d <= 0 || b + d <= 0) continue;
            const double r = static_cast<double>(draws) * SHIFT * SHIFT * (1 / a + 1 / b);
            if (r < rise) {
                rise = r;
                best = shares;
                best[i] = a - d;
                best[i + 1] = b + d;
            }
        }
    }
    return best;
}

// The weakest of the given tables (in percent) with one bound moved: the
// one whose shares raise the statistic least. A table that gives a share
// to a row of none is seen by that row's counts alone and is passed over.
std::vector<double> weakest_of(const std::vector<std::vector<double>>& moved, const std::vector<double>& shares, long draws,
                               double& rise) {
    rise = INFINITY;
    std::vector<double> best;
    for (const std::vector<double>& percent : moved) {
        double r = 0;
        bool seen_alone = false;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            const double m = percent[i] / 100.0;
            if (shares[i] > 0) {
                r += static_cast<double>(draws) * (m - shares[i]) * (m - shares[i]) / shares[i];
            } else if (m > 0) {
                seen_alone = true;
            }
        }
        if (seen_alone || r >= rise) continue;
        rise = r;
        best.clear();
        for (double p : percent) best.push_back(p / 100.0);
    }
    return best;
}

class TableAudit : public ::testing::TestWithParam<std::tuple<AuditCase, bool>> {};

TEST_P(TableAudit, RowsGetTheirSharesAndSupplementRowsOnlyWithTheSwitch) {
    const auto& [c, supplement] = GetParam();
    const long draws = supplement && c.draws_supplement > 0 ? c.draws_supplement : c.draws;
    const std::vector<double>& percent = supplement && !c.percent_supplement.empty() ? c.percent_supplement : c.percent;
    ASSERT_EQ(percent.size(), c.rows.size());
    double total = 0;
    for (double p : percent) total += p;
    ASSERT_NEAR(total, 100.0, 1e-9) << "the rules' shares of " << c.table << " do not sum to 100";

    std::vector<double> shares;
    for (std::size_t i = 0; i < percent.size(); ++i) {
        const bool admitted = supplement || c.supplement_only.empty() || !c.supplement_only[i];
        shares.push_back(admitted ? percent[i] / 100.0 : 0.0);
    }
    int df = -1;
    for (double s : shares) df += s > 0 ? 1 : 0;
    const double critical = chi_square_critical(df);

    // The sample is large enough to see a bound moved by one point.
    double rise = 0;
    const auto& bound_moved = c.percent_bound_moved[supplement ? 1 : 0];
    const std::vector<double> shifted =
        bound_moved.empty() ? weakest_shift(shares, draws, rise) : weakest_of(bound_moved, shares, draws, rise);
    if (!shifted.empty()) {
        const double mean = df + rise, sd = std::sqrt(2.0 * (df + 2.0 * rise));
        ASSERT_GT(mean - 4.0 * sd, critical) << c.table << ": too few draws to see a one-point shift";
    }

    test::TestSession ts("/tmp", c.seed);
    ts.s().use_vornhalt = supplement;
    if (!supplement && c.absent_without_supplement) {
        c.absent_without_supplement(ts);
        return;
    }
    std::vector<long> counts(c.rows.size(), 0);
    c.sample(ts, counts, draws);
    if (::testing::Test::HasFatalFailure()) return;
    long drawn = 0;
    for (long n : counts) drawn += n;
    ASSERT_EQ(drawn, draws);

    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (shares[i] == 0) {
            EXPECT_EQ(counts[i], 0) << c.table << ": " << c.rows[i] << " has no share but came up";
        }
    }
    // A split of two parts moved by one point must show.
    for (const std::vector<double>& moved : supplement ? c.percent_split_moved : std::vector<std::vector<double>>{}) {
        std::vector<double> moved_shares;
        double split_rise = 0;
        for (std::size_t i = 0; i < moved.size(); ++i) {
            moved_shares.push_back(moved[i] / 100.0);
            if (shares[i] > 0) split_rise += static_cast<double>(draws) * std::pow(moved_shares[i] - shares[i], 2) / shares[i];
        }
        const double split_mean = df + split_rise, split_sd = std::sqrt(2.0 * (df + 2.0 * split_rise));
        EXPECT_GT(split_mean - 4.0 * split_sd, critical) << c.table << ": too few draws to see the split moved by one point";
        EXPECT_GT(chi_square(counts, moved_shares, draws), critical)
            << c.table << ": the counts would also pass the split moved by one point";
    }
    // A table of one admitted row has nothing to judge past the rows above.
    if (df < 1) return;
    const double statistic = chi_square(counts, shares, draws);
    std::ostringstream detail;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        detail << "\n  " << c.rows[i] << ": " << 100.0 * static_cast<double>(counts[i]) / static_cast<double>(draws) << "% for "
               << 100.0 * shares[i] << "%";
    }
    EXPECT_LT(statistic, critical) << c.table << " (" << df << " degrees of freedom)" << detail.str();
    if (!shifted.empty()) {
        EXPECT_GT(chi_square(counts, shifted, draws), critical)
            << c.table << ": the counts would also pass a table with a bound moved by one point";
    }
}

std::string case_name(const ::testing::TestParamInfo<TableAudit::ParamType>& info) {
    std::string name;
    for (char ch : std::get<0>(info.param).table) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name + (std::get<1>(info.param) ? "_supplement_on" : "_supplement_off");
}

INSTANTIATE_TEST_SUITE_P(Tables, TableAudit, ::testing::Combine(::testing::ValuesIn(audit_cases()), ::testing::Bool()),
                         case_name);


// Weapons whose row fixes their alignment: the holy avengers lawful good,
// the cursed swords and the cursed backbiter neutral, the mace of
// disruption neutral good.
TEST(IntelligentWeaponAudit, RowsWithAFixedAlignmentAlwaysHaveIt) {
    struct Fixed {
        int category, row;
        std::string alignment;
    };
    const Fixed fixed[] = {{6, 17, "LAWFUL GOOD"}, {6, 52, "LAWFUL GOOD"}, {6, 53, "LAWFUL GOOD"},
                           {6, 23, "NEUTRAL"},     {6, 24, "NEUTRAL"},     {6, 25, "NEUTRAL"},
                           {6, 43, "NEUTRAL"},     {6, 44, "NEUTRAL"},     {6, 45, "NEUTRAL"},
                           {7, 34, "NEUTRAL"},     {7, 25, "NEUTRAL GOOD"}};
    for (const Fixed& f : fixed) {
        SCOPED_TRACE(std::to_string(f.category) + " row " + std::to_string(f.row));
        test::TestSession ts("/tmp", 44);
        std::vector<long> counts(2, 0);
        const std::string printed = " (" + f.alignment + "), ";
        intelligence_sampler(f.category, f.row, {WEAPON_IQ_12},
                             [printed](const std::string& l) { return l.starts_with(printed) ? 0 : 1; })(ts, counts, 2000);
        EXPECT_EQ(counts[0], 2000);
    }
}

// --- Treasure types --------------------------------------------------------------
//
// Each letter's columns come up independently, each with its chance, so they
// are judged column by column: over DRAWS_PER_LETTER rolls of a letter, a
// column's count of hoards with something in it must lie within the
// critical value of a one-degree chi-square (the square of the normal
// quantile 5.33, two-sided 10^-7) of its chance. The chances are the rules'
// treasure-type table; the switch does not change them. With these draws a
// chance moved by one point moves the statistic by
// DRAWS_PER_LETTER / (100^2 p (1 - p)), at least 160 (at p = 50 %), which
// puts it more than four standard deviations past the critical value.

constexpr long DRAWS_PER_LETTER = 400000;
constexpr double ONE_DF_CRITICAL = 5.33 * 5.33;

// CP, SP, EP, GP, PP, gems, jewellery, magic, in percent, for A to Z.
constexpr int TREASURE_CHANCES[26][8] = {
    {25, 30, 35, 40, 25, 60, 50, 30}, {50, 25, 25, 25, 0, 30, 20, 10}, {20, 30, 10, 0, 0, 25, 20, 10},
    {10, 15, 15, 50, 0, 30, 25, 15},  {5, 25, 25, 25, 0, 15, 10, 25},  {0, 10, 15, 40, 35, 20, 10, 30},
    {0, 0, 0, 50, 50, 30, 25, 35},    {25, 40, 40, 55, 25, 50, 50, 15}, {0, 0, 0, 0, 30, 55, 50, 15},
    {100, 0, 0, 0, 0, 0, 0, 0},       {0, 100, 0, 0, 0, 0, 0, 0},       {0, 0, 100, 0, 0, 0, 0, 0},
    {0, 0, 0, 100, 0, 0, 0, 0},       {0, 0, 0, 0, 100, 0, 0, 0},       {25, 20, 0, 0, 0, 0, 0, 0},
    {0, 30, 25, 0, 0, 0, 0, 0},       {0, 0, 0, 0, 0, 50, 0, 0},        {0, 0, 0, 40, 50, 55, 45, 0},
    {0, 0, 0, 0, 0, 0, 0, 40},        {0, 0, 0, 0, 0, 0, 0, 50},        {0, 0, 0, 0, 0, 90, 80, 70},
    {0, 0, 0, 0, 0, 0, 0, 85},        {0, 0, 0, 60, 15, 60, 50, 55},    {0, 0, 0, 0, 0, 0, 0, 60},
    {0, 0, 0, 70, 0, 0, 0, 0},        {20, 25, 25, 30, 30, 55, 50, 50},
};
const char* const TREASURE_COLUMN_NAMES[8] = {"CP", "SP", "EP", "GP", "PP", "gems", "jewellery", "magic"};

class TreasureTypeAudit : public ::testing::TestWithParam<bool> {};

TEST_P(TreasureTypeAudit, EveryColumnOfEveryLetterComesUpAtItsChance) {
    // The weakest case is a chance of 50 %.
    const double rise = static_cast<double>(DRAWS_PER_LETTER) * SHIFT * SHIFT / 0.25;
    ASSERT_GT(1 + rise - 4.0 * std::sqrt(2.0 * (1 + 2 * rise)), ONE_DF_CRITICAL)
        << "too few draws to see a chance moved by one point";
    test::TestSession ts("/tmp", 29);
    ts.s().use_vornhalt = GetParam();
    draws::GeneratorDraws d(ts.con().random);
    for (int letter = 0; letter < 26; ++letter) {
        std::array<long, 8> yields{};
        for (long i = 0; i < DRAWS_PER_LETTER; ++i) {
            treasure::Hoard h;
            treasure::roll_treasure_type(letter, h, d);
            for (std::size_t c = 0; c < 7; ++c) {
                ASSERT_GE(h.coin_totals[c], 0);
                if (h.coin_totals[c] > 0) ++yields[c];
            }
            bool magic = false;
            for (std::int16_t n : h.magic_counts) magic = magic || n > 0;
            if (magic) ++yields[7];
        }
        for (std::size_t c = 0; c < 8; ++c) {
            const double p = TREASURE_CHANCES[letter][c] / 100.0;
            const std::string where = std::string(1, static_cast<char>('A' + letter)) + " " + TREASURE_COLUMN_NAMES[c];
            if (p == 0.0 || p == 1.0) {
                EXPECT_EQ(yields[c], p == 0.0 ? 0 : DRAWS_PER_LETTER) << where;
                continue;
            }
            const double e = p * static_cast<double>(DRAWS_PER_LETTER);
            const double dev = static_cast<double>(yields[c]) - e;
            EXPECT_LT(dev * dev / (e * (1 - p)), ONE_DF_CRITICAL)
                << where << ": " << 100.0 * static_cast<double>(yields[c]) / static_cast<double>(DRAWS_PER_LETTER)
                << "% for " << TREASURE_CHANCES[letter][c] << "%";
        }
    }
}

std::string switch_name(const ::testing::TestParamInfo<bool>& param) {
    return param.param ? "supplement_on" : "supplement_off";
}

INSTANTIATE_TEST_SUITE_P(Tables, TreasureTypeAudit, ::testing::Bool(), switch_name);

}  // namespace
