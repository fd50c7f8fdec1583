// The real printers: a device or file that takes the raw bytes, and a print
// spooler (here a stand-in script) fed UTF-8.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "output/offer.h"
#include "platform/printers.h"
#include "support/test_session.h"

namespace {

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string script(const test::TempDir& dir, const std::string& name, const std::string& body) {
    std::string path = dir.file(name);
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    chmod(path.c_str(), 0755);
    return path;
}

TEST(DevicePrinter, TakesTheRawBytesAndAppendsEachJob) {
    test::TempDir dir;
    auto printer = platform::make_printer_for(dir.file("prn").c_str());
    ASSERT_TRUE(printer->start_job());
    EXPECT_TRUE(printer->write("\xC9\xCD\xBB\r\n"));
    // Unbuffered: the bytes are there before the job ends.
    EXPECT_EQ(file_bytes(dir.file("prn")), "\xC9\xCD\xBB\r\n");
    EXPECT_TRUE(printer->end_job());
    ASSERT_TRUE(printer->start_job());
    EXPECT_TRUE(printer->write("TWO\r\n"));
    EXPECT_TRUE(printer->end_job());
    EXPECT_EQ(file_bytes(dir.file("prn")), "\xC9\xCD\xBB\r\nTWO\r\n");
}

TEST(DevicePrinter, DeviceThatCannotBeOpenedFailsTheJob) {
    test::TempDir dir;
    std::ofstream(dir.file("plain")) << "x";
    auto printer = platform::make_device_printer(dir.file("plain") + "/prn");
    EXPECT_FALSE(printer->start_job());
    EXPECT_FALSE(printer->write("A"));
    EXPECT_FALSE(printer->end_job());
}

TEST(DevicePrinter, FailedWriteFailsTheRestOfTheJob) {
    auto printer = platform::make_device_printer("/dev/full");
    ASSERT_TRUE(printer->start_job());
    EXPECT_FALSE(printer->write("A"));
    EXPECT_FALSE(printer->write("B"));
    EXPECT_FALSE(printer->end_job());
}

TEST(SpoolerPrinter, IsFedUtf8OnItsInput) {
    test::TempDir dir;
    std::string lp = script(dir, "lp", "cat > '" + dir.file("job") + "'; echo 'request id is prn-1'");
    auto printer = platform::make_spooler_printer({lp});
    ASSERT_TRUE(printer->start_job());
    EXPECT_TRUE(printer->write("\xC9\xCD\xBB AB\r\n"));
    EXPECT_TRUE(printer->end_job());
    EXPECT_EQ(file_bytes(dir.file("job")), "\u2554\u2550\u2557 AB\r\n");
}

TEST(SpoolerPrinter, ArgumentsGoAsGivenWithoutAShell) {
    test::TempDir dir;
    std::string lp = script(dir, "lp", "printf '%s|' \"$@\" > '" + dir.file("args") + "'; cat > /dev/null");
    auto printer = platform::make_spooler_printer({lp, "-d", "a b;c", "$HOME"});
    ASSERT_TRUE(printer->start_job());
    EXPECT_TRUE(printer->end_job());
    EXPECT_EQ(file_bytes(dir.file("args")), "-d|a b;c|$HOME|");
}

TEST(SpoolerPrinter, SpoolerThatExitsWithAnErrorFailsTheJob) {
    test::TempDir dir;
    std::string lp = script(dir, "lp", "cat > /dev/null; exit 1");
    auto printer = platform::make_spooler_printer({lp});
    ASSERT_TRUE(printer->start_job());
    EXPECT_TRUE(printer->write("A\r\n"));
    EXPECT_FALSE(printer->end_job());
}

TEST(SpoolerPrinter, MissingSpoolerCannotStart) {
    test::TempDir dir;
    auto printer = platform::make_spooler_printer({dir.file("no-such-lp")});
    EXPECT_FALSE(printer->start_job());
    EXPECT_FALSE(printer->write("A"));
    EXPECT_FALSE(printer->end_job());
}

// A spooler that stops reading gives EPIPE, not a SIGPIPE that ends the
// program (this test runs with SIGPIPE at its default action).
TEST(SpoolerPrinter, SpoolerThatGoesAwayFailsTheWrites) {
    test::TempDir dir;
    std::string lp = script(dir, "lp", "exit 0");
    auto printer = platform::make_spooler_printer({lp});
    ASSERT_TRUE(printer->start_job());
    bool failed = false;
    std::string block(4096, 'A');
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!failed && std::chrono::steady_clock::now() < deadline) {
        failed = !printer->write(block);
        if (!failed) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(failed);
    EXPECT_FALSE(printer->write("A"));
    EXPECT_FALSE(printer->end_job());
}

TEST(SpoolerPrinter, PrintsTheResultThroughTheSession) {
    test::TempDir dir;
    std::string lp = script(dir, "lp", "cat > '" + dir.file("job") + "'");
    auto printer = platform::make_spooler_printer({lp});
    platform::HeadlessTerminal term;
    run::Session s(term, *printer, dir.path());
    ASSERT_TRUE(s.buffer.alloc());
    s.buffer.set_text("\xDB HERO\n");
    EXPECT_EQ(output::print_result(s), 0);
    EXPECT_EQ(file_bytes(dir.file("job")), "\r\n\u2588 HERO\r\n\r\n\r\n\r\n");
}

}  // namespace
