// One run of the program: the platform services it was handed and all the
// state that lives for the run. Nothing is global, so two sessions can run
// side by side in one test.
#pragma once

#include <string>

#include "console/console.h"
#include "editor/editor.h"
#include "text/result_buffer.h"
#include "text/result_kind.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/terminal.h"

namespace run {

struct Session {
    // `start_directory` is the directory the run starts in (full path); the
    // result files are kept there until (D) changes it.
    Session(platform::Terminal& terminal, platform::Printer& printer, std::string start_directory);

    platform::Terminal& terminal;
    platform::Printer& printer;
    platform::Screen screen;
    text::ResultBuffer buffer;
    console::Console con;
    editor::Editor editor;

    bool use_vornhalt = false;     // admit the supplement's classes, races, spells and items
    bool extra_line_feed = false;  // printing doubles every line end
    text::ResultKind result_kind = text::ResultKind::character;
    int prn_status = 0;            // -1 after a printer failure
    std::string save_directory;    // as the (D) dialog shows it
    std::string current_directory; // where result files are read and written (full path)
};

}  // namespace run
