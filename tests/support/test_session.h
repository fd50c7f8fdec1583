// A whole headless session for dialog tests: scripted keys in, the 80x25
// screen model out, a seeded generator and a printer that keeps its bytes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "run/session.h"
#include "platform/headless.h"

namespace test {

class TestSession {
public:
    explicit TestSession(std::string directory = "/tmp", std::uint16_t seed = 1234);

    platform::HeadlessTerminal term;
    platform::MemoryPrinter printer;
    std::unique_ptr<run::Session> session;

    run::Session& s() { return *session; }
    console::Console& con() { return session->con; }
    platform::Screen& screen() { return session->screen; }

    // The screen line (1-25) with trailing blanks removed.
    std::string line(int n) const;
    // `length` characters from column `column` of line `line`.
    std::string at(int column, int line, int length) const;
    std::uint8_t attr(int column, int line) const;
};

// Runs `body` and expects it to end because the key script ran out (the
// usual way a dialog test that does not finish the dialog ends).
template <typename F>
void run_until_script_ends(F&& body) {
    EXPECT_THROW(body(), platform::ScriptExhausted);
}

// A fresh empty directory under the system's temporary directory, removed
// with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace test
