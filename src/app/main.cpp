// TALEWRIGHT #2: a referee's aid for a first-edition fantasy role-playing game.
#include <cstdio>
#include <exception>

#include "app/app.h"
#include "platform/curses_terminal.h"

int main() {
    try {
        std::unique_ptr<platform::Printer> printer = platform::make_printer();
        return app::run_program([] { return platform::make_terminal(); }, *printer, stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talewright: %s\n", e.what());
        return 1;
    }
}
