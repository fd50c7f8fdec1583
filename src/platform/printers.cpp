// Placeholder until printing lands: a printer that refuses every job.
#include "platform/curses_terminal.h"

namespace platform {

namespace {
class NoPrinter : public Printer {
public:
    bool start_job() override { return false; }
    bool write(std::string_view) override { return false; }
    bool end_job() override { return false; }
};
}  // namespace

std::unique_ptr<Printer> make_printer() { return std::make_unique<NoPrinter>(); }

}  // namespace platform
