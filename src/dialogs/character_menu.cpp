/*
 * Runs the main menu and the step-by-step making of a character. The menu loop sets the single- or
 * multi-classed flag and hands the caller's Character to generate_character, a state machine in
 * which each prompt fills in that same object and returns -1 to go back. Scores are kept aside
 * once rolled, so that levels can be entered again without growing them twice. After the last
 * prompt, the name, the sheet is composed into the session's buffer and offered as a result.
 */
#include "dialogs/character_menu.h"

#include <array>

#include "character/abilities.h"
#include "character/computation.h"
#include "character/level_alignment.h"
#include "dialogs/character_wizard.h"
#include "dialogs/result_menu.h"
#include "output/offer.h"
#include "render/sheet.h"
#include "run/session.h"
#include "text/writer.h"

namespace dialogs {

using namespace character;

namespace {

constexpr int MENU_COLUMN = 21;
constexpr int MENU_FIRST_LINE = 9;
constexpr std::array<const char*, 5> MENU_ENTRIES = {
    "(S)INGLE-CLASSED CHARACTER", "(M)ULTI-CLASSED CHARACTER", "(D)ELETE A CHARACTER", "(E)DIT A CHARACTER", "(Q)UIT",
};

// Steps in the order they are asked. Going back is not always one step: SEX returns to RACE,
// passing over SUBRACE.
enum class Step { CLASS, RACE, SUBRACE, SEX, ABILITIES, LEVELS, ALIGNMENT, NAME };

// What roll_abilities settled, so that a cavalier completing the level
// prompt again grows from its rolled scores and not from grown ones.
struct SettledScores {
    Scores abilities{};
    std::int16_t exceptional_strength = 0;
    std::int16_t strength_bracket = 0;

    void keep(const Character& c) {
        abilities = c.abilities;
        exceptional_strength = c.exceptional_strength;
        strength_bracket = c.strength_bracket;
    }
    void restore(Character& c) const {
        c.abilities = abilities;
        c.exceptional_strength = exceptional_strength;
        c.strength_bracket = strength_bracket;
    }
};

}  // namespace

void character_menu(run::Session& s, Character& c) {
    console::Console& con = s.con;
    bool redraw = true;
    for (;;) {
        if (redraw) con.clear_screen();
        show_entries(con, MENU_COLUMN, MENU_FIRST_LINE, MENU_ENTRIES);
        redraw = true;
        const int key = con.read_key_upper();
        switch (key) {
        case 'S':
            // Both entries run the same wizard and differ only in this flag, so it must be set
            // before the call.
            c.multi_classed = 0;
            generate_character(s, c);
            break;
        case 'M':
            c.multi_classed = 1;
            generate_character(s, c);
            break;
        case 'Q':
            return;
        default:
            // D and E end up here with every unlisted key. The answer decides whether the next
            // turn clears the screen before the entries are written again.
            redraw = saved_result_key(s, key);
            break;
        }
    }
}

void generate_character(run::Session& s, Character& c) {
    // One draw source serves the whole run: rolling the abilities, growing a cavalier's scores and
    // the final computation.
    draws::GeneratorDraws draws(s.con.random);
    // The race step is entered returning whenever the wizard comes back to it
    // from a later step; the alignment step only when coming back from the
    // name. A forced choice is then passed over backwards.
    bool race_returning = false;
    bool alignment_returning = false;
    SettledScores settled;

    Step step = Step::CLASS;
    for (;;) {
        switch (step) {
        case Step::CLASS:
            // Escape at the class is the only way out without a finished character.
            if (choose_class(s, c) == -1) return;
            // Entered forwards again. Left true, a forced race would be passed over backwards and
            // send the user straight back to the class.
            race_returning = false;
            step = Step::RACE;
            break;
        case Step::RACE:
            step = choose_race(s, c, race_returning) == -1 ? Step::CLASS : Step::SUBRACE;
            break;
        case Step::SUBRACE:
            if (choose_subrace(s, c) == -1) {
                race_returning = true;
                step = Step::RACE;
            } else {
                step = Step::SEX;
            }
            break;
        case Step::SEX:
            // Back to the race, not the subrace: its menu follows the race again.
            if (choose_sex(s, c) == -1) {
                race_returning = true;
                step = Step::RACE;
            } else {
                step = Step::ABILITIES;
            }
            break;
        case Step::ABILITIES:
            if (roll_abilities(s, c, draws) == -1) {
                step = Step::SEX;
            } else {
                settled.keep(c);
                step = Step::LEVELS;
            }
            break;
        case Step::LEVELS:
            // Escape here throws the scores away: the step before rolls anew.
            if (enter_levels(s, c) == -1) {
                step = Step::ABILITIES;
            } else {
                // Changes nothing the first time through. After an Escape from the alignment it
                // undoes the earlier growth, so it must come before grow_cavalier_scores.
                settled.restore(c);
                grow_cavalier_scores(c, s.use_vornhalt, draws);
                alignment_returning = false;
                step = Step::ALIGNMENT;
            }
            break;
        case Step::ALIGNMENT:
            if (choose_alignment(s, c, alignment_returning) == -1) {
                step = Step::LEVELS;
            } else {
                // Runs on every completed alignment, so also again after an Escape from the name.
                compute_character(c, s.use_vornhalt, draws);
                step = Step::NAME;
            }
            break;
        case Step::NAME:
            if (enter_name(s) == -1) {
                alignment_returning = true;
                step = Step::ALIGNMENT;
            } else {
                compose_and_offer(s, c);
                return;
            }
            break;
        }
    }
}

int enter_name(run::Session& s) {
    console::Console& con = s.con;
    for (;;) {
        con.status_clear();
        con.out_text("ENTER CHARACTER NAME:");
        if (con.name_input(false) == -1) return -1;
        // An empty name asks again; only -1 leaves without one.
        if (!con.name_text.empty()) return 0;
    }
}

void compose_and_offer(run::Session& s, const Character& c) {
    s.con.buffer_begin();
    text::Writer out(s.buffer);
    render::compose_sheet(out, c, s.con.name_text, s.use_vornhalt);
    s.con.buffer_finish();
    // Set before the offer, so that offer_result finds the kind of the sheet just composed.
    s.result_kind = text::ResultKind::character;
    output::offer_result(s);
}

}  // namespace dialogs
