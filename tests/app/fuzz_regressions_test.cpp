// The dialogs fuzz target's kept inputs, its findings and its seeds, replayed
// through the target's own body: each must leave everything sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_session.h"
#include "fuzz/batch_target.h"
#include "fuzz/dialogs_target.h"
#include "fuzz/replay.h"
#include "support/fuzz_replay.h"

namespace {

TEST(FuzzRegressions, DialogInputsReplayCleanly) {
    test::TempDir dir;
    test::expect_kept_inputs_sound("dialogs", [&](const fuzz::KeptInput& k) {
        return fuzz::dialogs_target(k.data(), k.bytes.size(), dir.path());
    });
}

// The fuzzer runs input after input in one process, building each run where
// the last one was and keeping the sandbox when no input changed it. Every
// kept input must meet there what it meets in a run of its own: the same
// screen, cursor and attributes at every key, whatever inputs came before
// (those that save and delete files among them), in either order.
TEST(FuzzRegressions, DialogInputsRunAfterOthersAsOnTheirOwn) {
    const auto inputs = fuzz::kept_inputs("dialogs");
    ASSERT_FALSE(inputs.empty());
    auto recorder = [](std::string& out) {
        return [&out](const platform::Screen& s) {
            for (int l = 1; l <= platform::Screen::LINES; ++l) {
                for (int c = 1; c <= platform::Screen::COLUMNS; ++c) {
                    out += static_cast<char>(s.cell(c, l).ch);
                    out += static_cast<char>(s.cell(c, l).attr);
                }
            }
            out += std::to_string(s.cursor_column()) + "," + std::to_string(s.cursor_line()) +
                   (s.cursor_visible() ? "+" : "-") + "\n";
        };
    };
    // One sandbox for both, as the dialogs show its path.
    test::TempDir dir;
    const std::filesystem::path sandbox = std::filesystem::path(dir.path()) / "sandbox";
    std::vector<std::string> alone;
    for (const auto& k : inputs) {
        std::string screens;
        EXPECT_FALSE(fuzz::dialogs_target(k.data(), k.bytes.size(), sandbox, recorder(screens)).has_value());
        alone.push_back(screens);
    }
    fuzz::DialogsFuzzer fuzzer(sandbox);
    std::vector<std::size_t> order(inputs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::vector<std::size_t> reversed(order.rbegin(), order.rend());
    order.insert(order.end(), reversed.begin(), reversed.end());
    for (std::size_t i : order) {
        SCOPED_TRACE(inputs[i].path.filename().string());
        std::string screens;
        EXPECT_FALSE(fuzzer.run(inputs[i].data(), inputs[i].bytes.size(), recorder(screens)).has_value());
        EXPECT_FALSE(alone[i].empty());
        EXPECT_TRUE(screens == alone[i]) << "the run differs from the input's run on its own";
    }
}

TEST(FuzzRegressions, BatchInputsReplayCleanly) {
    test::TempDir dir;
    test::expect_kept_inputs_sound("batch", [&](const fuzz::KeptInput& k) {
        return fuzz::batch_target(k.data(), k.bytes.size(), dir.path());
    });
}

// The dialogs fuzzer lays its sandbox out again only when an input changed
// it; any change an input can make must be seen, or the next input would
// start from what the last one left. It is seen through the kernel's file
// watches where they can be had, else by reading the sandbox entry by entry:
// both ways are held to the same changes.
TEST(FuzzSandbox, IsLaidOutAgainAfterEveryKindOfChange) {
    namespace fs = std::filesystem;
    struct Change {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Change changes[] = {
        {"nothing", [](const fs::path&) {}},
        {"a file only read", [](const fs::path& d) {
             std::ifstream in(d / "SAVED.TRS");
             std::string line;
             std::getline(in, line);
         }},
        {"a new file", [](const fs::path& d) { std::ofstream(d / "NEW.CHR") << "x"; }},
        {"a new file in the subdirectory", [](const fs::path& d) { std::ofstream(d / "DATA" / "NEW.TRS") << "x"; }},
        {"a file removed", [](const fs::path& d) { fs::remove(d / "SHORT.TRS"); }},
        {"a file renamed", [](const fs::path& d) { fs::rename(d / "SHORT.TRS", d / "OTHER.TRS"); }},
        {"a file written", [](const fs::path& d) { std::ofstream(d / "SAVED.TRS", std::ios::app) << "more"; }},
        {"a file in the subdirectory written",
         [](const fs::path& d) { std::ofstream(d / "DATA" / "FORMAT.EXE", std::ios::app) << "more"; }},
        {"a file made read-only", [](const fs::path& d) {
             fs::permissions(d / "SAVED.TRS", fs::perms::owner_write, fs::perm_options::remove);
         }},
        {"the sandbox made read-only", [](const fs::path& d) {
             fs::permissions(d, fs::perms::owner_write, fs::perm_options::remove);
         }},
        {"the subdirectory removed", [](const fs::path& d) { fs::remove_all(d / "DATA"); }},
        {"a new subdirectory", [](const fs::path& d) { fs::create_directory(d / "SUB"); }},
    };
    for (const bool watch : {true, false}) {
        for (const Change& c : changes) {
            SCOPED_TRACE(std::string(c.what) + (watch ? ", watched" : ", compared"));
            test::TempDir dir;
            const fs::path sandbox = fs::path(dir.path()) / "sandbox";
            fuzz::LaidOut laid(watch);
            EXPECT_TRUE(fuzz::prepare_sandbox(sandbox, &laid));
            EXPECT_EQ(laid.watching(), watch) << "the kernel's file watches could not be had";
            const std::string fresh = fuzz::sandbox_state(sandbox);
            EXPECT_NE(fresh.find("/DATA/FORMAT.EXE "), std::string::npos);
            EXPECT_FALSE(fuzz::prepare_sandbox(sandbox, &laid)) << "laid out again with nothing changed";
            c.make(sandbox);
            const bool changed = fuzz::sandbox_state(sandbox) != fresh;
            const bool only_looked = std::string_view(c.what) == "nothing" || std::string_view(c.what) == "a file only read";
            EXPECT_EQ(changed, !only_looked);
            EXPECT_EQ(fuzz::prepare_sandbox(sandbox, &laid), changed);
            EXPECT_TRUE(fs::exists(sandbox / "SHORT.TRS"));
            EXPECT_FALSE(fs::exists(sandbox / "NEW.CHR") || fs::exists(sandbox / "DATA" / "NEW.TRS") ||
                         fs::exists(sandbox / "OTHER.TRS") || fs::exists(sandbox / "SUB"));
            EXPECT_EQ(fs::file_size(sandbox / "SAVED.TRS"), 4096u);
            EXPECT_EQ(fs::file_size(sandbox / "DATA" / "FORMAT.EXE"), 8u);
            EXPECT_EQ(fs::status(sandbox / "SAVED.TRS").permissions() & fs::perms::owner_write, fs::perms::owner_write);
            EXPECT_EQ(fs::status(sandbox).permissions() & fs::perms::owner_write, fs::perms::owner_write);
            const std::string after = fuzz::sandbox_state(sandbox);
            EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), std::count(fresh.begin(), fresh.end(), '\n'));
            // Laid out again, it is watched again: the next change is seen too.
            std::ofstream(sandbox / "DATA" / "LATER.CHR") << "x";
            EXPECT_TRUE(fuzz::prepare_sandbox(sandbox, &laid));
            EXPECT_FALSE(fs::exists(sandbox / "DATA" / "LATER.CHR"));
            EXPECT_FALSE(fuzz::prepare_sandbox(sandbox, &laid));
        }
    }
}

// The fuzz targets' terminal looks at the whole screen model when the
// program waits: a cell in any attribute but the two the program writes
// with is found wherever it lies, and named; a model not shown is found.
TEST(FuzzWatch, AnOddCellIsFoundWhereverItLies) {
    struct Case {
        int column, line;
        std::uint8_t attr;
        const char* fault;  // nullptr: sound
    };
    const Case cases[] = {
        {1, 1, 0x70, nullptr},
        {80, 25, 0x07, nullptr},
        {1, 1, 0x1E, "cell 1,1 has attribute 30"},
        {80, 25, 0x00, "cell 80,25 has attribute 0"},
        {41, 13, 0x77, "cell 41,13 has attribute 119"},
        {2, 1, 0x71, "cell 2,1 has attribute 113"},
        {80, 1, 0x87, "cell 80,1 has attribute 135"},
        {1, 25, 0xF0, "cell 1,25 has attribute 240"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.line));
        fuzz::WatchingTerminal term;
        term.key('A').key('B');
        platform::Screen screen;
        screen.set_attribute(0x70);
        screen.put_glyphs(1, 12, "REVERSED", true);
        screen.set_attribute(c.attr);
        screen.put_glyph(c.column, c.line, 'X');
        term.present(screen);
        const auto fault = fuzz::fault_of([&] { term.wait_key(-1); });
        EXPECT_EQ(fault.value_or("sound"), c.fault ? c.fault : "sound");
    }
    fuzz::WatchingTerminal term;
    term.key('A');
    platform::Screen screen;
    term.present(screen);
    screen.put_glyph(1, 1, 'X');
    EXPECT_EQ(fuzz::fault_of([&] { term.wait_key(-1); }).value_or("sound"), "waiting for a key with the screen not shown");
}

}  // namespace

// The character seeds walk the wizard to its end, so that the fuzzer starts
// its mutations from every step of it and from the sheet in the editor:
// each must show, at some key, every text named for it. A change to the
// wizard's keys that leaves a seed stranded part way fails here.
TEST(FuzzRegressions, CharacterSeedsReachTheSheet) {
    struct Seed {
        const char* name;
        std::vector<std::string> shown;
    };
    const Seed seeds[] = {
        // Multi-classed, scores from the pool, three levels; the sheet edited,
        // kept, printed, opened again, changed and deleted.
        {"character_pool_saved_edited",
         {"ENTER STRENGTH (A=ACCEPT, M=MANUAL):14", "ENTER LEVEL FOR MAGIC-USER (1-6)?", "CLASS:CLERIC/FIGHTER/MAGIC-USER",
          " NOTEANGUAGES:", "PRINT THIS CHARACTER(Y/N)?", "XTHACO:16", "CHARACTER DELETED!"}},
        // With the supplement: a magic-user's scores typed, the spellbook
        // paged to, then a cavalier whose strength grows past 17.
        {"character_supplement_spellbook",
         {"ENTER STRENGTH (3-18):", "CLASS:MAGIC-USER", "SPELLBOOK:", " LEVEL 5:", "CLASS:CAVALIER", "STR [17/"}},
        // Escape back from every step and on again: a ranger of level 9
        // with a spellbook of its first level.
        {"character_back_and_forth", {"ENTER LEVEL FOR RANGER (1-20)?", "ENTER CHARACTER NAME:", "CLASS:RANGER", "LEVEL:9",
                                      " LEVEL 1:"}},
    };
    test::TempDir dir;
    const auto inputs = fuzz::kept_inputs("dialogs");
    for (const Seed& seed : seeds) {
        const auto input = std::find_if(inputs.begin(), inputs.end(),
                                        [&](const fuzz::KeptInput& k) { return k.path.filename() == seed.name; });
        ASSERT_NE(input, inputs.end()) << seed.name << " is not in the dialogs corpus";
        std::vector<bool> seen(seed.shown.size(), false);
        // What the walk met, for walking it again: the question at each key
        // (line 22) and the rolled scores (line 1) when they change, by the
        // offset in the input of the key that answers.
        std::string walk;
        std::string last;
        std::size_t key = 0;
        const auto fault = fuzz::dialogs_target(input->data(), input->bytes.size(), dir.path(), [&](const platform::Screen& s) {
            for (int l = 1; l <= platform::Screen::LINES; ++l) {
                const std::string text = s.line_text(l);
                for (std::size_t i = 0; i < seed.shown.size(); ++i) {
                    if (text.find(seed.shown[i]) != std::string::npos) seen[i] = true;
                }
            }
            auto trimmed = [&](int l) {
                std::string text = s.line_text(l);
                text.erase(text.find_last_not_of(' ') + 1);
                text.erase(0, text.find_first_not_of(' '));
                return text;
            };
            const std::string step = trimmed(1).starts_with("STATS:") ? trimmed(1) + " | " + trimmed(22) : trimmed(22);
            // The key about to be read is the input's byte at offset key + 1.
            if (step != last) walk += "  offset " + std::to_string(key + 1) + ": " + step + "\n";
            last = step;
            ++key;
        });
        EXPECT_FALSE(fault.has_value()) << seed.name << ": " << fault.value_or("");
        bool all = true;
        for (std::size_t i = 0; i < seed.shown.size(); ++i) {
            EXPECT_TRUE(seen[i]) << seed.name << " never shows \"" << seed.shown[i] << "\"";
            all = all && seen[i];
        }
        if (!all) ADD_FAILURE() << seed.name << " walked:\n" << walk;
    }
}
