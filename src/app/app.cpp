/*
 * Takes the interactive program from its result buffer to its exit code. run_program gets the
 * buffer and the start directory before it makes the terminal, moves the buffer into a session and
 * hands that to run_session, which prepares the console, shows the title and the credits and then
 * stays in the main menu. The session carries what the screens share: the console, the buffer, the
 * result kind and the two switches the menu toggles. A terminal that closes unwinds as
 * TerminalClosed out of whichever screen was waiting; run_session catches it, so that way out
 * passes through program_shutdown too.
 */
#include "app/app.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "character/character.h"
#include "dialogs/character_menu.h"
#include "dialogs/dice_dialog.h"
#include "dice/dice.h"
#include "files/disk_utilities.h"
#include "files/host_paths.h"
#include "dialogs/treasure_menu.h"
#include "treasure/treasure_request.h"

namespace app {

namespace {

// Code page 437 bytes of a double-ruled frame. They lie above 0x7F, so they are kept unsigned here
// and cast to char where box_line takes them.
constexpr std::uint8_t BOX_TOP_LEFT = 0xC9, BOX_TOP_RIGHT = 0xBB, BOX_BOTTOM_LEFT = 0xC8,
                       BOX_BOTTOM_RIGHT = 0xBC, BOX_HORIZONTAL = 0xCD, BOX_VERTICAL = 0xBA;
// In seconds; title_screen multiplies by 1000 for a wait of 40000 milliseconds, which a key cuts
// short.
constexpr int TITLE_SECONDS = 40;

struct Placed {
    int column;
    int line;
    const char* text;
};

void write_at(console::Console& con, int column, int line, std::string_view text) {
    con.goto_xy(column, line);
    con.out_text(text);
}

}  // namespace

std::string current_directory_path() {
    std::optional<std::string> path = files::working_directory();
    if (!path) {
        // Saving anywhere else instead would put the user's results where
        // they would never look for them.
        throw std::runtime_error(std::string("the current directory cannot be found (") + std::strerror(errno) +
                                 "); start talewright in a directory that exists");
    }
    return *path;
}

// Has to come before title_screen clears the screen: the attribute kept is the one in force at
// this moment.
void program_init(run::Session& s) {
    s.con.saved_attribute = s.screen.attribute();
    s.con.random_seed();
}

// Ends the session's use of the buffer and shows the cursor again, which title_screen hid; the
// last present brings that change out.
void program_shutdown(run::Session& s) {
    s.buffer.free();
    s.con.cursor_show();
    s.con.present();
}

void title_screen(run::Session& s) {
    console::Console& con = s.con;
    con.cursor_hide();
    con.clear_screen();

    static constexpr Placed lines[] = {
        {38, 2, "*TW*"},
        {31, 4, "A REFEREE'S AID FOR"},
        {25, 6, "FIRST EDITION FANTASY ADVENTURE"},
        {33, 7, "TABLETOP GAMING"},
        {22, 22, "A TOOL MADE BY REFEREES FOR REFEREES."},
        {22, 23, "ROLL FAIR, RULE WISELY, PLAY OFTEN."},
        {32, 24, "MADE IN THE OPEN."},
    };
    for (const auto& l : lines) write_at(con, l.column, l.line, l.text);

    constexpr int box_column = 27, box_width = 27, inner = box_width - 2;
    // One line of the box at a time: its ends and what lies between.
    std::array<char, box_width> row{};
    // Builds the whole line in `row`, which is reused for the next one, and writes it at once. The
    // fill is laid first and `middle` copied over it, so an empty `middle` leaves a plain line.
    auto box_line = [&](int line, char left, char fill, char right, std::string_view middle) {
        row.front() = left;
        row.back() = right;
        std::fill(row.begin() + 1, row.end() - 1, fill);
        // "CHARACTERS" has 10 letters: (25 - 10) / 2 = 7 spaces before it and 8 after. The
        // subtraction is unsigned, so a text must not be longer than the 25 columns inside the
        // box.
        const std::size_t before = (inner - middle.size()) / 2;  // centred, the odd space after
        std::copy(middle.begin(), middle.end(), row.begin() + 1 + static_cast<std::ptrdiff_t>(before));
        write_at(con, box_column, line, std::string_view(row.data(), row.size()));
    };
    box_line(9, static_cast<char>(BOX_TOP_LEFT), static_cast<char>(BOX_HORIZONTAL), static_cast<char>(BOX_TOP_RIGHT), {});
    // Here the line and the text count; the column stays 0 because box_line does the centring.
    static constexpr Placed title[] = {
        {0, 11, "TALEWRIGHT #2"}, {0, 13, "CHARACTERS"}, {0, 15, "TREASURE"}, {0, 17, "AND DICE"}};
    for (int line = 10; line <= 18; ++line) {
        // Stays empty on a line without a title, such as 10 or 12, and the box then gets its two
        // sides alone.
        std::string_view middle;
        for (const auto& t : title) {
            if (t.line == line) middle = t.text;
        }
        box_line(line, static_cast<char>(BOX_VERTICAL), ' ', static_cast<char>(BOX_VERTICAL), middle);
    }
    box_line(19, static_cast<char>(BOX_BOTTOM_LEFT), static_cast<char>(BOX_HORIZONTAL), static_cast<char>(BOX_BOTTOM_RIGHT),
             {});

    // One wait for a key or the time limit, without stirring the generator.
    con.key_pressed_within(TITLE_SECONDS * 1000);
}

void credits_screen(run::Session& s) {
    console::Console& con = s.con;
    con.clear_screen();
    static constexpr Placed lines[] = {
        {37, 1, "CREDITS"},
        {37, 4, "DESIGN"},
        {28, 5, "THE TALEWRIGHT RULES TABLE"},
        {30, 8, "ORIGINAL PROGRAMMING"},
        {30, 9, "THE FIRST CODING CREW"},
        {33, 12, "PC PROGRAMMING"},
        {32, 13, "THE PORTING CREW"},
        {35, 16, "DEVELOPMENT"},
        {30, 17, "THE WEEKLY PLAYTESTERS"},
        {35, 20, "Version 1.2"},
        {28, 25, "PRESS ANY KEY TO CONTINUE"},
    };
    for (const auto& l : lines) write_at(con, l.column, l.line, l.text);
    con.read_key();
}

void main_menu(run::Session& s) {
    console::Console& con = s.con;
    // Each generator's own state, alive for the whole run.
    character::Character character;
    treasure::TreasureRequest treasure;
    con.clear_screen();
    bool running = true;
    // Each pass writes the whole menu over itself, which is how a toggled Y or N comes to show.
    // The cases that gave the screen to a dialog clear it first; the two toggles need not.
    while (running) {
        write_at(con, 21, 8, "(C)HARACTER GENERATION");
        write_at(con, 21, 9, "(T)REASURE GENERATION");
        write_at(con, 21, 10, "(R)OLL DICE");
        // input_text is scratch space for both switch lines, so this one must be written out
        // before the next format_into overwrites it.
        console::format_into(con.input_text, "(U)SE VORNHALT:%c", s.use_vornhalt ? 'Y' : 'N');
        write_at(con, 21, 11, con.input_text);
        write_at(con, 21, 12, "(F)ORMAT DATA DISK");
        console::format_into(con.input_text, "(X) EXTRA LINE FEED:%c", s.extra_line_feed ? 'Y' : 'N');
        write_at(con, 21, 13, con.input_text);
        write_at(con, 21, 14, "(D) CHANGE SAVE DIRECTORY");
        write_at(con, 21, 15, "(Q)UIT TALEWRIGHT #2");

        switch (con.read_key_upper()) {
        case 'C':
            // Set before the menu is entered, so that what runs under it finds the right kind in
            // the session. Rolling dice leaves the kind as it was.
            s.result_kind = text::ResultKind::character;
            dialogs::character_menu(s, character);
            con.clear_screen();
            break;
        case 'T':
            s.result_kind = text::ResultKind::treasure;
            dialogs::treasure_menu(s, treasure);
            con.clear_screen();
            break;
        case 'R':
            dialogs::roll_dice_dialog(s);
            con.clear_screen();
            break;
        case 'U':
            s.use_vornhalt = !s.use_vornhalt;
            break;
        case 'F':
            files::format_data_disk(s);
            con.clear_screen();
            break;
        case 'X':
            s.extra_line_feed = !s.extra_line_feed;
            break;
        case 'D':
            files::change_save_directory(s);
            con.clear_screen();
            break;
        case 'Q':
            running = false;
            break;
        default:
            break;
        }
    }
}

int run_program(const TerminalFactory& make_terminal, platform::Printer& printer, std::FILE* out,
                const StartOptions& options) {
    text::ResultBuffer buffer;
    if (!buffer.alloc(options.fail_buffer_allocation)) {
        // The message carries one line end and the output routine adds another.
        std::fputs("CAN'T ALLOCATE EDIT BUFFER\n", out);
        std::fputs("\n", out);
        std::fflush(out);
        return EXIT_NO_BUFFER;
    }

    std::string start_directory =
        options.start_directory.empty() ? current_directory_path() : options.start_directory;
    std::unique_ptr<platform::Terminal> terminal = make_terminal();
    // Declared after the terminal and so destroyed before it, which keeps the terminal alive for
    // as long as the session is.
    run::Session s(*terminal, printer, start_directory);
    // From here the session owns the buffer, and program_shutdown frees it through the session.
    s.buffer = std::move(buffer);
    return run_session(s);
}

int run_session(run::Session& s) {
    program_init(s);
    // Stays 0 after (Q) and after a terminal that closed without a signal. A SIGTERM, number 15,
    // makes it 128 + 15 = 143.
    int status = 0;
    try {
        title_screen(s);
        credits_screen(s);
        main_menu(s);
    } catch (const platform::TerminalClosed& closed) {
        // The terminal went away or we were asked to stop: end as after (Q),
        // but a stop signal is told to whoever started us the way a shell
        // tells it, 128 and the signal's number.
        if (closed.signal() != 0) status = EXIT_SIGNALLED + closed.signal();
    }
    program_shutdown(s);
    return status;
}

}  // namespace app
