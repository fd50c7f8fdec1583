// The program frame: start-up, the title and credits screens, the main menu
// and shutdown.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "run/session.h"

namespace app {

inline constexpr int EXIT_NO_BUFFER = 4;
// Added to the number of the stop signal that ended the run.
inline constexpr int EXIT_SIGNALLED = 128;

struct StartOptions {
    bool fail_buffer_allocation = false;  // the machine without memory, for tests
    std::string start_directory;          // empty: the process's current directory
};

using TerminalFactory = std::function<std::unique_ptr<platform::Terminal>()>;

// The whole run, from allocating the result buffer to the exit code. The
// terminal is made only once the buffer and the start directory are had, so
// the one fatal message goes to `out` with no screen drawn; a start
// directory that cannot be found throws std::runtime_error.
int run_program(const TerminalFactory& make_terminal, platform::Printer& printer, std::FILE* out,
                const StartOptions& options = {});

// A session with its buffer, from start-up to shutdown: the title, the
// credits and the main menu until (Q) or until the terminal goes. Returns
// the exit code: 0, or EXIT_SIGNALLED plus the stop signal.
int run_session(run::Session& s);

// Start-up steps after the buffer: attribute, directory, seed.
void program_init(run::Session& s);
void program_shutdown(run::Session& s);
void title_screen(run::Session& s);
void credits_screen(run::Session& s);
// Returns when (Q) is pressed.
void main_menu(run::Session& s);

// The full path of the process's current directory. Throws
// std::runtime_error when it cannot be found (it was removed under us).
std::string current_directory_path();

}  // namespace app
