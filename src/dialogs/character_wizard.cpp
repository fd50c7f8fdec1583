// The character wizard's questions: the class, the race and subrace, the
// sex, the levels, the alignment, and the rolling and assigning of the
// ability scores. Each writes its menu, reads the answer, and leaves the
// choice in the character; -1 when Escape backed out.
#include "dialogs/character_wizard.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "character/abilities.h"
#include "character/class_race.h"
#include "character/level_alignment.h"
#include "character/table_rows.h"
#include "console/console.h"
#include "data/character_classes.h"
#include "data/character_names.h"
#include "run/session.h"

namespace dialogs {

using namespace character;

namespace {

constexpr int MENU_COLUMN = 21;
// Two characters hold the highest score, 18, and the one-letter answers A and M. The level prompt
// uses the same width, so a level limit above 99 could not be typed.
constexpr int ANSWER_LENGTH = 2;
constexpr int RACE_FIRST_LINE = 7;
constexpr int SUBRACE_FIRST_LINE = 8;
constexpr int SEX_FIRST_LINE = 10;
constexpr int ALIGNMENT_FIRST_LINE = 6;
constexpr int ROLLING_COLUMN = 34;
constexpr int ROLLING_LINE = 12;
constexpr int STATS_LINE = 1;
constexpr int NAMES_FIRST_LINE = 8;
// The assignment position after the last ability. It is one past the end of the six, so it must
// never be used as an index into abilities or ability_names.
constexpr int ASSIGNED_ALL = ABILITY_COUNT;
constexpr int MANUAL_LOW = 3;
constexpr int MANUAL_HIGH = 18;

// The screen of one assignment position: the scores still to give (unless
// typing them by hand or done) and the six abilities with those given.
void draw_assignment(console::Console& con, const Character& c, const Scores& pool, bool manual, int k) {
    con.clear_screen();
    // A score typed by hand does not come from the pool, and at the last position the pool has
    // nothing left to give, so the line is left out in both cases.
    if (!manual && k != ASSIGNED_ALL) {
        con.goto_xy(MENU_COLUMN, STATS_LINE);
        con.out_text("STATS:");
        for (std::int16_t v : pool) {
            // A score already given stands as NONE in the pool. The others keep their roll order:
            // 15 09 12 shows as 15 12 once the 09 is given.
            if (v == NONE) continue;
            console::format_into(con.input_text, "%02d  ", static_cast<int>(v));
            con.out_text(con.input_text);
        }
    }
    for (int q = 0; q < ABILITY_COUNT; ++q) {
        con.goto_xy(MENU_COLUMN, NAMES_FIRST_LINE + q);
        console::format_into(con.input_text, "%-12s:", data::ability_names[at(q)]);
        con.out_text(con.input_text);
        if (c.abilities[at(q)] != NONE) {
            console::format_into(con.input_text, "%02d", static_cast<int>(c.abilities[at(q)]));
            con.out_text(con.input_text);
        }
    }
}

// What one answer at the assignment screen does.
enum class Answer { REFUSED, ACCEPT_ALL, MANUAL, SCORE };

// Only the first character is raised to upper case and the whole answer is compared, so "a"
// accepts the roll but "AB" is read as a number. A and M count only at the first ability and
// before manual entry is chosen. `value` is set only when the answer gets as far as the number.
Answer read_answer(console::Console& con, int k, bool manual, int& value) {
    std::string answer = con.input_text;
    if (!answer.empty()) answer[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(answer[0])));
    if (k == 0 && !manual && answer == "A") return Answer::ACCEPT_ALL;
    if (k == 0 && !manual && answer == "M") return Answer::MANUAL;
    value = con.whole_number(answer);
    if (value == 0) return Answer::REFUSED;
    // The range is tested for typed scores only. With a rolled pool a 20 passes here as a SCORE,
    // and assign_scores turns it down because the pool does not hold it.
    if (manual && (value < MANUAL_LOW || value > MANUAL_HIGH)) return Answer::REFUSED;
    return Answer::SCORE;
}

// One pass of the assignment screen, from STRENGTH to the screen with all
// six: accept the roll in order, give each ability a score from the pool, or
// type them all. -1 on Escape.
int assign_scores(console::Console& con, Character& c, const Scores& rolled, bool& manual) {
    // Scores of an earlier pass are wiped, so the screen starts blank. The pool is a copy, which
    // leaves `rolled` whole for ACCEPT_ALL and for another pass.
    c.abilities.fill(NONE);
    Scores pool = rolled;
    int k = 0;
    for (;;) {
        draw_assignment(con, c, pool, manual, k);
        // Tested after drawing, so that the complete set is on the screen before the pass ends.
        if (k == ASSIGNED_ALL) return 0;
        // A refused answer repeats only the prompt. An accepted one sets `asked`, which goes back
        // to the outer loop to redraw the scores and the pool.
        for (bool asked = false; !asked;) {
            con.status_clear();
            console::format_into(con.input_text, "ENTER %s%s:", data::ability_names[at(k)],
                                 manual ? " (3-18)" : (k == 0 ? " (A=ACCEPT, M=MANUAL)" : ""));
            con.out_text(con.input_text);
            // Escape gives up the whole pass, not just the last ability; scores given so far stay
            // in the character.
            if (con.line_input(ANSWER_LENGTH) == -1) return -1;
            int value = 0;
            switch (read_answer(con, k, manual, value)) {
            case Answer::REFUSED:
                break;
            case Answer::ACCEPT_ALL:
                c.abilities = rolled;
                pool.fill(NONE);
                k = ASSIGNED_ALL;
                asked = true;
                break;
            case Answer::MANUAL:
                manual = true;  // STRENGTH again, without the STATS line
                asked = true;
                break;
            case Answer::SCORE:
                if (!manual) {
                    // The first unused score of that value, in roll order.
                    auto slot = std::find(pool.begin(), pool.end(), value);
                    // This break leaves the switch only. `asked` is still false, so the same
                    // ability is asked again with the pool and the character unchanged.
                    if (slot == pool.end()) break;
                    *slot = NONE;
                }
                // With a roll of 15 9 12 15 8 10, answering 15 for the first ability blanks the
                // first 15 only, and the second can still be given later.
                c.abilities[at(k)] = static_cast<std::int16_t>(value);
                ++k;
                asked = true;
                break;
            }
        }
    }
}

}  // namespace

// Slots 1 to 3 and the fighter mark are reset before the menu, so nothing of a former
// multi-classed choice survives into set_classes, which works from class_choice. They stay cleared
// if Escape is pressed.
int choose_class(run::Session& s, Character& c) {
    console::Console& con = s.con;
    c.classes[1] = c.classes[2] = c.classes[3] = NONE;
    c.has_fighter_class = 0;

    con.clear_screen();
    con.letter_menu_clear();
    ClassMenu menu = class_menu(c.multi_classed != 0, s.use_vornhalt);
    // The combinations follow the single classes in class_names. The offset applies to the names
    // only: class_choice keeps the menu position, so its meaning depends on multi_classed.
    int first_name = c.multi_classed ? data::COMBINATION_NAMES : 0;
    for (int i = 0; i < menu.entries; ++i) {
        con.goto_xy(MENU_COLUMN, menu.first_line + i);
        con.letter_menu_entry(i, data::class_names[static_cast<std::size_t>(first_name + i)]);
        con.letter_enabled[static_cast<std::size_t>(i)] = true;
    }
    c.class_choice = static_cast<std::int16_t>(con.letter_menu_select());
    if (c.class_choice == NONE) return -1;
    set_classes(c);
    return 0;
}

// npc_only is cleared first because it is set again only when the chosen race carries the NPC
// flag; a forced race leaves it 0.
int choose_race(run::Session& s, Character& c, bool returning) {
    console::Console& con = s.con;
    c.npc_only = 0;
    int forced = forced_race(c, s.use_vornhalt);
    if (forced != NONE) {
        // Without this, stepping back from a later question would set the forced race and go
        // forward again, and the user could never get behind it.
        if (returning) return -1;
        c.race = static_cast<std::int16_t>(forced);
        return 0;
    }

    con.clear_screen();
    con.letter_menu_clear();
    int line = RACE_FIRST_LINE;
    int races = permitted_races(c, s.use_vornhalt);
    for (int race = 0; race < data::RACES; ++race) {
        if (!(races & (1 << race))) continue;
        con.goto_xy(MENU_COLUMN, line++);
        // Letters stay tied to the race, whatever is left out above it.
        con.letter_menu_entry(race, data::race_names[static_cast<std::size_t>(race)]);
        if (race_permission(c, s.use_vornhalt, race) & data::NPC) con.out_text(" (NPC)");
        con.letter_enabled[static_cast<std::size_t>(race)] = true;
    }
    c.race = static_cast<std::int16_t>(con.letter_menu_select());
    if (c.race == NONE) return -1;
    if (race_permission(c, s.use_vornhalt, c.race) & data::NPC) c.npc_only = 1;
    return 0;
}

// subrace_group gives the index of the first of three neighbouring names, or NONE when there is
// nothing to ask; subrace is then left as it was. The stored choice is 0 to 2 within the group:
// with group 3, choice 1 is the name at index 4.
int choose_subrace(run::Session& s, Character& c) {
    console::Console& con = s.con;
    con.clear_screen();
    con.letter_menu_clear();
    int group = subrace_group(c);
    if (group == NONE) return 0;
    for (int i = 0; i < 3; ++i) {
        con.goto_xy(MENU_COLUMN, SUBRACE_FIRST_LINE + i);
        con.out_text(data::subrace_names[static_cast<std::size_t>(group + i)]);
        con.letter_enabled[static_cast<std::size_t>(i)] = true;
    }
    c.subrace = static_cast<std::int16_t>(con.letter_menu_select());
    return c.subrace == NONE ? -1 : 0;
}

int choose_sex(run::Session& s, Character& c) {
    console::Console& con = s.con;
    con.clear_screen();
    con.letter_menu_clear();
    con.goto_xy(MENU_COLUMN, SEX_FIRST_LINE);
    con.out_text("(A) MALE");
    con.goto_xy(MENU_COLUMN, SEX_FIRST_LINE + 1);
    con.out_text("(B) FEMALE");
    con.letter_enabled[0] = con.letter_enabled[1] = true;
    c.sex = static_cast<std::int16_t>(con.letter_menu_select());
    return c.sex == NONE ? -1 : 0;
}

// Each level is stored before the next limit is worked out from the character. Escape at any class
// ends the whole step, and levels already entered remain.
int enter_levels(run::Session& s, Character& c) {
    console::Console& con = s.con;
    for (int i = 0; i < class_count(c); ++i) {
        int limit = level_limit(c, i, s.use_vornhalt);
        for (;;) {
            con.status_clear();
            console::format_into(con.input_text, "ENTER LEVEL FOR %s (1-%d)?", data::class_names[at(c.classes[at(i)])], limit);
            con.out_text(con.input_text);
            if (con.line_input(ANSWER_LENGTH) == -1) return -1;
            const int value = con.whole_number(con.input_text);
            // Anything outside the range asks for the same class again: with a limit of 12, both 0
            // and 13 are refused.
            if (value >= 1 && value <= limit) {
                c.levels[at(i)] = static_cast<std::int16_t>(value);
                break;
            }
        }
    }
    return 0;
}

int choose_alignment(run::Session& s, Character& c, bool returning) {
    console::Console& con = s.con;
    AlignmentChoice choice = permitted_alignments(c);
    if (choice.forced != NONE) {
        if (returning) return -1;
        c.alignment = static_cast<std::int16_t>(choice.forced);
        return 0;
    }
    con.clear_screen();
    con.letter_menu_clear();
    int line = ALIGNMENT_FIRST_LINE;
    for (int i = 0; i < data::ALIGNMENTS; ++i) {
        if (!(choice.allowed & (1 << i))) continue;
        con.goto_xy(MENU_COLUMN, line++);
        con.letter_menu_entry(i, data::alignment_names[at(i)]);
        con.letter_enabled[at(i)] = true;
    }
    c.alignment = static_cast<std::int16_t>(con.letter_menu_select());
    return c.alignment == NONE ? -1 : 0;
}

// The scores are rolled once per call, so Escape discards the roll and a later call makes a new
// one.
int roll_abilities(run::Session& s, Character& c, draws::Draws& d) {
    console::Console& con = s.con;
    con.clear_screen();
    con.goto_xy(ROLLING_COLUMN, ROLLING_LINE);
    con.out_text("ROLLING...");
    const Scores rolled = roll_passing_scores(c, d);

    // A set that fails the check is reported and given again from the same
    // roll; typing by hand, once chosen, stays chosen.
    bool manual = false;
    for (;;) {
        if (assign_scores(con, c, rolled, manual) == -1) return -1;
        if (check_abilities(c)) break;
        con.status_clear();
        console::format_into(con.input_text, "DOES NOT MEET THE STAT REQUIREMENTS FOR A %s", class_or_combination_name(c));
        con.out_text(con.input_text);
        // The answer to this prompt is not looked at; another pass follows whatever ends the wait.
        con.wait_continue();
    }
    // Done only after the check has passed, because until then each pass may put a different score
    // in strength.
    roll_exceptional_strength(c, d);
    return 0;
}

}  // namespace dialogs
