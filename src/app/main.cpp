// TALEWRIGHT #2: a referee's aid for a first-edition fantasy role-playing game.
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <langinfo.h>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "batch/batch.h"
#include "files/host_paths.h"
#include "platform/curses_terminal.h"
#include "platform/signals.h"
#include "platform/standard_descriptors.h"
#include "platform/terminal_modes.h"

namespace {

// Without a screen. The signal dispositions are the program's own: a closed
// pipe is a failed write that ends the run quietly with the status SIGPIPE
// would have given, and a stop signal ends it between two results.
int batch_main(int argc, char** argv) {
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    batch::BatchEnvironment env;  // the working directory is read only where a relative path needs it
    env.utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    env.clock_seed = static_cast<std::uint32_t>(now.tv_sec) * 2654435761u ^ static_cast<std::uint32_t>(now.tv_nsec) ^
                     static_cast<std::uint32_t>(getpid());
    std::vector<std::string> args(argv + 1, argv + argc);
    return batch::run_batch(args, stdout, stderr, env);
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything opens a file: a standard descriptor the program was
    // started without is filled, so that no file can take its number.
    if (!platform::fill_closed_standard_descriptors()) {
        std::fprintf(stderr, "talewright: cannot fill a closed standard descriptor: %s\n",
                     std::strerror(errno));
        return 1;
    }
    // Before anything can write a file or take the terminal.
    platform::install_signal_dispositions();
    try {
        if (argc > 1) return batch_main(argc, argv);
        // The keyboard is the program's from here on, before any slower
        // start-up work: a control key typed now waits to be read.
        platform::TerminalModes modes(STDIN_FILENO);
        platform::install_job_control();
        std::unique_ptr<platform::Printer> printer = platform::make_printer();
        return app::run_program([&modes] { return platform::make_terminal(modes); }, *printer, stdout);
    } catch (const std::exception& e) {
        // The message may carry outside text, such as the terminal's name.
        const std::string_view message = e.what();
        std::fprintf(stderr, "talewright: %s\n", files::shown_text(message, message.size()).c_str());
        return 1;
    }
}
