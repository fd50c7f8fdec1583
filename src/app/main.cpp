// TALEWRIGHT #2: a referee's aid for a first-edition fantasy role-playing game.
#include <cstdio>
#include <exception>

#include "app/app.h"
#include "platform/curses_terminal.h"
#include "platform/signals.h"

int main() {
    // Before anything can write a file or take the terminal.
    platform::install_signal_dispositions();
    try {
        std::unique_ptr<platform::Printer> printer = platform::make_printer();
        return app::run_program([] { return platform::make_terminal(); }, *printer, stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talewright: %s\n", e.what());
        return 1;
    }
}
