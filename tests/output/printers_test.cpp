// The real printers: a device or file that takes the raw bytes, and a print
// spooler (here a stand-in script) fed UTF-8.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "output/offer.h"
#include "platform/printers.h"
#include "platform/signals.h"
#include "support/files.h"
#include "support/test_session.h"

namespace {

using test::file_bytes;

// Drives the device printer and the spooler printer against real files, pipes and child processes.
// A job is start_job, then writes, then end_job, and a step that fails makes the later steps of
// that job fail too. The shell scripts written here play the spooler and record their input,
// arguments or process id in a temporary directory, where the test reads them back. The later
// tests use short stall times and a clock to show that a printer gives up on a reader that has
// stopped.
std::string script(const test::TempDir& dir, const std::string& name, const std::string& body) {
    std::string path = dir.file(name);
    // The unnamed stream is closed at the end of this statement. A script still open for writing
    // could not be run (ETXTBSY).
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
    // The second job must open the file for appending; truncating it would lose the first job's
    // bytes.
    ASSERT_TRUE(printer->start_job());
    EXPECT_TRUE(printer->write("TWO\r\n"));
    EXPECT_TRUE(printer->end_job());
    EXPECT_EQ(file_bytes(dir.file("prn")), "\xC9\xCD\xBB\r\nTWO\r\n");
}

TEST(DevicePrinter, DeviceThatCannotBeOpenedFailsTheJob) {
    test::TempDir dir;
    std::ofstream(dir.file("plain")) << "x";
    // A path below a regular file cannot be opened by any user, root included, so the test does
    // not depend on permissions.
    auto printer = platform::make_device_printer(dir.file("plain") + "/prn");
    EXPECT_FALSE(printer->start_job());
    EXPECT_FALSE(printer->write("A"));
    EXPECT_FALSE(printer->end_job());
}

TEST(DevicePrinter, FailedWriteFailsTheRestOfTheJob) {
    // On Linux /dev/full opens normally and refuses each write with ENOSPC, so the job starts and
    // then fails.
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
    // The file can be read here only because end_job waits for the script to finish. Each of the
    // three box characters has become a three-byte UTF-8 sequence.
    EXPECT_EQ(file_bytes(dir.file("job")), "\u2554\u2550\u2557 AB\r\n");
}

TEST(SpoolerPrinter, ArgumentsGoAsGivenWithoutAShell) {
    test::TempDir dir;
    std::string lp = script(dir, "lp", "printf '%s|' \"$@\" > '" + dir.file("args") + "'; cat > /dev/null");
    auto printer = platform::make_spooler_printer({lp, "-d", "a b;c", "$HOME"});
    ASSERT_TRUE(printer->start_job());
    EXPECT_TRUE(printer->end_job());
    // The script ends each argument with a bar, so three bars mean three arguments. A shell in
    // between would have split "a b;c" and expanded $HOME.
    EXPECT_EQ(file_bytes(dir.file("args")), "-d|a b;c|$HOME|");
}

TEST(SpoolerPrinter, SpoolerThatExitsWithAnErrorFailsTheJob) {
    test::TempDir dir;
    // The script reads all its input first, so the write succeeds and only the exit status, seen
    // in end_job, fails the job.
    std::string lp = script(dir, "lp", "cat > /dev/null; exit 1");
    auto printer = platform::make_spooler_printer({lp});
    ASSERT_TRUE(printer->start_job());
    EXPECT_TRUE(printer->write("A\r\n"));
    EXPECT_FALSE(printer->end_job());
}

TEST(SpoolerPrinter, MissingSpoolerCannotStart) {
    test::TempDir dir;
    auto printer = platform::make_spooler_printer({dir.file("no-such-lp")});
    // A program that cannot be run is reported by start_job itself, not left for the first write
    // to discover.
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
    // Writes can succeed into the pipe's buffer until the script has exited, so they are repeated
    // for up to five seconds.
    while (!failed && std::chrono::steady_clock::now() < deadline) {
        failed = !printer->write(block);
        if (!failed) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(failed);
    EXPECT_FALSE(printer->write("A"));
    // The script exits with 0, so it is the lost writes that fail the job here.
    EXPECT_FALSE(printer->end_job());
}

// --- Nothing hangs -------------------------------------------------------------

using Clock = std::chrono::steady_clock;

long ms_since(Clock::time_point start) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// Signal 0 only tests whether the process exists. A zombie still exists, so ESRCH also shows that
// the child was waited for.
bool process_gone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

pid_t pid_in(const std::string& path) {
    for (int i = 0; i < 200; ++i) {
        std::string text = file_bytes(path);
        // The closing newline shows that the whole number has been written. After 200 tries 10 ms
        // apart, about two seconds, the result is -1, which callers must check.
        if (!text.empty() && text.back() == '\n') return static_cast<pid_t>(std::stol(text));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

TEST(DevicePrinter, APipeNobodyReadsFailsAtOnce) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    auto printer = platform::make_device_printer(dir.file("fifo"));
    auto start = Clock::now();
    // A plain blocking open of a FIFO for writing would wait here until a reader came.
    EXPECT_FALSE(printer->start_job());
    EXPECT_FALSE(printer->end_job());
    EXPECT_LT(ms_since(start), 1000);
}

TEST(DevicePrinter, AReaderThatStallsFailsTheJobAfterTheStallTime) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    int reader = ::open(dir.file("fifo").c_str(), O_RDONLY | O_NONBLOCK);  // opened, never read
    ASSERT_GE(reader, 0);
    auto printer = platform::make_device_printer(dir.file("fifo"), 300);
    ASSERT_TRUE(printer->start_job());
    auto start = Clock::now();
    bool failed = false;
    // The 100 blocks make 409600 bytes, far more than the 65536 a Linux pipe holds by default, so
    // a write must stall before the loop ends.
    for (int i = 0; i < 100 && !failed; ++i) failed = !printer->write(std::string(4096, 'A'));
    EXPECT_TRUE(failed);
    // The lower bound, a little under the 300 ms stall time, shows that the printer did wait
    // before giving up.
    EXPECT_GE(ms_since(start), 250);
    EXPECT_LT(ms_since(start), 3000);
    EXPECT_FALSE(printer->end_job());
    ::close(reader);
}

TEST(SpoolerPrinter, ASpoolerThatNeverEndsIsEndedAndFailsTheJob) {
    test::TempDir dir;
    // exec keeps the shell's process id, so the recorded pid is also that of the sleep that has to
    // be ended.
    std::string lp = script(dir, "lp", "echo $$ > '" + dir.file("pid") + "'; cat > /dev/null; exec sleep 600");
    auto printer = platform::make_spooler_printer({lp}, 300);
    ASSERT_TRUE(printer->start_job());
    pid_t pid = pid_in(dir.file("pid"));
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(printer->write("A\r\n"));
    auto start = Clock::now();
    EXPECT_FALSE(printer->end_job());
    EXPECT_LT(ms_since(start), 3000);
    EXPECT_TRUE(process_gone(pid)) << "the spooler still runs";
}

TEST(SpoolerPrinter, ASpoolerThatNeverReadsFailsTheWritesAndIsEnded) {
    test::TempDir dir;
    // The sleep keeps the pipe's reading end open, so writes meet a full pipe, not EPIPE.
    std::string lp = script(dir, "lp", "echo $$ > '" + dir.file("pid") + "'; exec sleep 600");
    auto printer = platform::make_spooler_printer({lp}, 300);
    ASSERT_TRUE(printer->start_job());
    pid_t pid = pid_in(dir.file("pid"));
    ASSERT_GT(pid, 0);
    auto start = Clock::now();
    bool failed = false;
    for (int i = 0; i < 100 && !failed; ++i) failed = !printer->write(std::string(4096, 'A'));
    EXPECT_TRUE(failed);
    EXPECT_FALSE(printer->end_job());
    EXPECT_LT(ms_since(start), 4000);
    EXPECT_TRUE(process_gone(pid)) << "the spooler still runs";
}

// A stop signal ends a printer's wait at once, however long its stall time:
// a child with the program's own signal dispositions prints to a pipe that
// is never read and is sent SIGTERM.
TEST(DevicePrinter, AStopSignalEndsTheWaitAtOnce) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    int reader = ::open(dir.file("fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Installed in the child only, which leaves the test program's own signal handling as it
        // was.
        platform::install_signal_dispositions();
        auto printer = platform::make_device_printer(dir.file("fifo"), 600000);
        if (!printer->start_job()) _exit(2);
        for (int i = 0; i < 100; ++i) {
            // The exit status tells the parent what happened: 0 for a write ended by SIGTERM, 2
            // for a failed start, 3 for another write failure, 4 if no write failed.
            if (!printer->write(std::string(4096, 'A'))) _exit(platform::stop_signal() == SIGTERM ? 0 : 3);
        }
        _exit(4);
    }
    // Gives the child time to install its handlers and fill the pipe; a SIGTERM before that would
    // simply kill it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    auto start = Clock::now();
    int status = 0;
    pid_t w = 0;
    // Polling with WNOHANG keeps a stuck child from hanging the test; it is killed and reaped
    // below.
    while ((w = ::waitpid(pid, &status, WNOHANG)) == 0 && ms_since(start) < 3000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (w == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        FAIL() << "the printer went on waiting after SIGTERM";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ::close(reader);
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
    // print_result adds the line ends and the spooler printer converts the code page 437 byte DB
    // to U+2588.
    EXPECT_EQ(file_bytes(dir.file("job")), "\r\n\u2588 HERO\r\n\r\n\r\n\r\n");
}

}  // namespace
