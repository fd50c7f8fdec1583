#include "character/abilities.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "character/class_race.h"
#include "data/character_classes.h"
#include "data/character_names.h"
#include "run/session.h"

namespace character {

namespace {

constexpr int MENU_COLUMN = 21;
constexpr int STATS_LINE = 1;
constexpr int NAMES_FIRST_LINE = 8;
constexpr int ASSIGNED_ALL = ABILITY_COUNT;
constexpr int MANUAL_LOW = 3;
constexpr int MANUAL_HIGH = 18;
constexpr int ANSWER_LENGTH = 2;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The screen of one assignment position: the scores still to give (unless
// typing them by hand or done) and the six abilities with those given.
void draw_assignment(console::Console& con, const Character& c, const Scores& pool, bool manual, int k) {
    con.clear_screen();
    if (!manual && k != ASSIGNED_ALL) {
        con.goto_xy(MENU_COLUMN, STATS_LINE);
        con.out_text("STATS:");
        for (std::int16_t v : pool) {
            if (v == NONE) continue;
            con.input_text = console::format("%02d  ", static_cast<int>(v));
            con.out_text(con.input_text);
        }
    }
    for (int q = 0; q < ABILITY_COUNT; ++q) {
        con.goto_xy(MENU_COLUMN, NAMES_FIRST_LINE + q);
        con.input_text = console::format("%-12s:", data::ability_names[at(q)]);
        con.out_text(con.input_text);
        if (c.abilities[at(q)] != NONE) {
            con.input_text = console::format("%02d", static_cast<int>(c.abilities[at(q)]));
            con.out_text(con.input_text);
        }
    }
}

// The whole answer as a number other than 0, or 0 when it is not one.
int whole_number(console::Console& con, const std::string& answer) {
    std::size_t end = con.parse_number(answer, 0);
    if (end == 0 || end != answer.size()) return 0;
    return con.parsed_number;
}

}  // namespace

int roll_ability(console::Draws& d) {
    int sum = 0, lowest = 6;
    for (int i = 0; i < 4; ++i) {
        int die = d.roll_die(6);
        sum += die;
        lowest = std::min(lowest, die);
    }
    return sum - lowest;
}

int check_abilities(Character& c) {
    for (int a = 0; a < ABILITY_COUNT; ++a) {
        if (c.abilities[at(a)] > data::LOW_SCORE) continue;
        if (c.multi_classed || c.classes[0] != data::low_score_classes[at(a)]) return 0;
    }

    const auto& adjust = data::racial_adjustments[at(c.race)];
    for (int a = 0; a < ABILITY_COUNT; ++a) c.abilities[at(a)] = static_cast<std::int16_t>(c.abilities[at(a)] + adjust[at(a)]);
    if (c.race == ELF && c.classes[0] == CAVALIER && c.subrace == GRAY_ELF) ++c.abilities[INTELLIGENCE];

    const auto& low = data::racial_minimums[at(c.race)];
    const auto& high = data::racial_maximums[at(c.race)];
    for (int a = 0; a < ABILITY_COUNT; ++a) {
        int top = (a == STRENGTH && c.sex == FEMALE) ? high[data::FEMALE_STRENGTH_COLUMN] : high[at(a)];
        c.abilities[at(a)] = static_cast<std::int16_t>(std::clamp<int>(c.abilities[at(a)], low[at(a)], top));
    }

    for (int i = 0; i < class_count(c); ++i) {
        const auto& need = data::class_requirements[at(c.classes[at(i)])];
        for (int a = 0; a < ABILITY_COUNT; ++a) {
            if (c.abilities[at(a)] < need.minimum[at(a)] || c.abilities[at(a)] > need.maximum[at(a)]) return 0;
        }
    }
    return 1;
}

void set_strength_bracket(Character& c) {
    std::size_t b = 0;
    while (b + 1 < data::strength_bracket_bounds.size() && data::strength_bracket_bounds[b] < c.exceptional_strength) ++b;
    c.strength_bracket = static_cast<std::int16_t>(b);
}

void cap_exceptional_strength(Character& c) {
    std::int16_t cap = data::exceptional_strength_caps[at(c.sex == FEMALE ? 1 : 0)][at(c.race)];
    c.exceptional_strength = std::min(c.exceptional_strength, cap);
    set_strength_bracket(c);
}

Scores roll_passing_scores(Character& c, console::Draws& d) {
    Scores rolled{};
    do {
        for (int a = 0; a < ABILITY_COUNT; ++a) {
            rolled[at(a)] = static_cast<std::int16_t>(roll_ability(d));
            c.abilities[at(a)] = rolled[at(a)];
        }
    } while (check_abilities(c) == 0);
    return rolled;
}

void roll_exceptional_strength(Character& c, console::Draws& d) {
    if (c.abilities[STRENGTH] != 18 || !c.has_fighter_class) return;
    c.exceptional_strength = static_cast<std::int16_t>(d.roll_die(100));
    cap_exceptional_strength(c);
}

int roll_abilities(run::Session& s, Character& c, console::Draws& d) {
    console::Console& con = s.con;
    bool manual = false;
    con.clear_screen();
    con.goto_xy(34, 12);
    con.out_text("ROLLING...");
    const Scores rolled = roll_passing_scores(c, d);

    for (;;) {
        c.abilities.fill(NONE);
        Scores pool = rolled;
        for (int k = 0; k <= ASSIGNED_ALL;) {
            draw_assignment(con, c, pool, manual, k);
            if (k == ASSIGNED_ALL) break;
            for (;;) {
                con.status_clear();
                con.input_text = console::format("ENTER %s%s:", data::ability_names[at(k)],
                                                 manual ? " (3-18)" : (k == 0 ? " (A=ACCEPT, M=MANUAL)" : ""));
                con.out_text(con.input_text);
                if (con.line_input(ANSWER_LENGTH) == -1) return -1;
                std::string answer = con.input_text;
                if (!answer.empty()) answer[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(answer[0])));

                if (k == 0 && !manual && answer == "A") {
                    c.abilities = rolled;
                    pool.fill(NONE);
                    k = ASSIGNED_ALL;
                    break;
                }
                if (k == 0 && !manual && answer == "M") {
                    manual = true;
                    break;  // STRENGTH again, without the STATS line
                }
                int value = whole_number(con, answer);
                if (value == 0) continue;
                if (manual) {
                    if (value < MANUAL_LOW || value > MANUAL_HIGH) continue;
                    c.abilities[at(k)] = static_cast<std::int16_t>(value);
                    ++k;
                    break;
                }
                auto slot = std::find(pool.begin(), pool.end(), value);
                if (slot == pool.end()) continue;
                *slot = NONE;
                c.abilities[at(k)] = static_cast<std::int16_t>(value);
                ++k;
                break;
            }
        }

        if (check_abilities(c)) break;
        con.status_clear();
        con.input_text = console::format("DOES NOT MEET THE STAT REQUIREMENTS FOR A %s", class_or_combination_name(c));
        con.out_text(con.input_text);
        con.wait_continue();
    }

    roll_exceptional_strength(c, d);
    return 0;
}

}  // namespace character
