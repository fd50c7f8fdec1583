// The save folder: names created only when free, the folder read once, and
// temporary files of ended runs cleared away.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>

#include "files/host_paths.h"
#include "files/result_files.h"
#include "files/save_folder.h"
#include "output/offer.h"
#include "platform/headless.h"
#include "support/files.h"
#include "support/test_session.h"

namespace {

namespace fs = std::filesystem;

using test::file_bytes;
using test::write_bytes;

std::set<std::string> names_in(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// A PID that ran once and runs no more.
long ended_pid() {
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

std::string temporary(long pid, int n = 0) {
    return ".talewright-" + std::to_string(pid) + "-" + std::to_string(n) + ".tmp";
}

TEST(CreateFile, ANewNameGetsTheWholeContentAndNothingElseIsLeft) {
    test::TempDir dir;
    EXPECT_EQ(files::create_file(dir.file("A.TRS"), std::string(4096, 'a')), files::SaveOutcome::saved);
    EXPECT_EQ(file_bytes(dir.file("A.TRS")), std::string(4096, 'a'));
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"A.TRS"});
}

// Whatever holds the name, it is left as it was and no temporary remains.
TEST(CreateFile, ATakenNameIsRefusedAndLeftAsItWas) {
    test::TempDir dir;
    write_bytes(dir.file("FILE.TRS"), "old");
    fs::create_directory(dir.file("DIR.TRS"));
    fs::create_symlink(dir.file("nowhere"), dir.file("LINK.TRS"));
    for (const char* name : {"FILE.TRS", "DIR.TRS", "LINK.TRS"}) {
        EXPECT_EQ(files::create_file(dir.file(name), "new"), files::SaveOutcome::exists) << name;
    }
    EXPECT_EQ(file_bytes(dir.file("FILE.TRS")), "old");
    EXPECT_TRUE(fs::is_directory(dir.file("DIR.TRS")));
    EXPECT_FALSE(fs::exists(dir.file("nowhere")));
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"DIR.TRS", "FILE.TRS", "LINK.TRS"}));
}

TEST(CreateFile, AFolderThatIsNotThereFails) {
    test::TempDir dir;
    EXPECT_EQ(files::create_file(dir.file("none/A.TRS"), "x"), files::SaveOutcome::failed);
}

struct TemporaryNameCase {
    const char* name;
    long pid;  // 0: not one of ours
};

TEST(TemporaryNames, OnlyOurOwnFormIsOneOfOurs) {
    const TemporaryNameCase cases[] = {
        {".talewright-123-0.tmp", 123},  {".talewright-4194304-99.tmp", 4194304},
        {".talewright-123-.tmp", 0},     {".talewright--0.tmp", 0},
        {".talewright-12a-0.tmp", 0},    {".talewright-123-0.tmp.CHR", 0},
        {"talewright-123-0.tmp", 0},     {".talewright-123-0.TMP", 0},
        {".talewright-0-0.tmp", 0},      {".talewright-123-1000.tmp", 0},
        {".talewright-1234567890-0.tmp", 0}, {".talewright-123.tmp", 0},
    };
    for (const TemporaryNameCase& c : cases) {
        long pid = 0;
        EXPECT_EQ(files::is_temporary_name(c.name, &pid), c.pid != 0) << c.name;
        if (c.pid != 0) {
            EXPECT_EQ(pid, c.pid) << c.name;
        }
    }
}

TEST(StaleTemporaries, OnlyOursOfEndedRunsAreRemoved) {
    test::TempDir dir;
    const long gone = ended_pid();
    write_bytes(dir.file(temporary(gone)), "half");
    write_bytes(dir.file(temporary(gone, 7)), "half");
    write_bytes(dir.file(temporary(::getpid())), "ours, being written");
    write_bytes(dir.file(temporary(::getppid())), "a running process's");
    write_bytes(dir.file(".talewright-x-0.tmp"), "not of our form");
    write_bytes(dir.file("HERO.CHR"), "a result");
    fs::create_directory(dir.file(temporary(gone, 1)));  // not a file
    // A file of our form that another user owns is not ours to remove.
    const std::string foreign = dir.file(temporary(gone, 2));
    write_bytes(foreign, "someone else's");
    const bool chowned = ::geteuid() == 0 && ::chown(foreign.c_str(), 65534, 65534) == 0;

    EXPECT_EQ(files::remove_stale_temporaries(dir.path()), chowned ? 2 : 3);
    std::set<std::string> expected = {temporary(::getpid()), temporary(::getppid()), ".talewright-x-0.tmp",
                                      "HERO.CHR", temporary(gone, 1)};
    if (chowned) expected.insert(temporary(gone, 2));
    EXPECT_EQ(names_in(dir.path()), expected);
}

TEST(SaveFolder, IsReadOnceAndKnowsTheNamesWhateverTheirCase) {
    test::TempDir dir;
    write_bytes(dir.file("hero.chr"), "old");
    write_bytes(dir.file(temporary(ended_pid())), "half");
    files::SaveFolder folder(dir.path());
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"hero.chr"}) << "stale temporary removed";
    EXPECT_TRUE(folder.taken("HERO.CHR"));
    EXPECT_EQ(folder.path_of("HERO.CHR"), dir.file("hero.chr"));
    EXPECT_FALSE(folder.taken("OTHER.CHR"));
    EXPECT_EQ(folder.path_of("OTHER.CHR"), dir.file("OTHER.CHR"));

    // A file that appears after the folder was read is not known, but a
    // save without replacing still refuses it, and knows it from then on.
    write_bytes(dir.file("LATE.CHR"), "another run's");
    EXPECT_FALSE(folder.taken("LATE.CHR"));
    EXPECT_EQ(folder.save("LATE.CHR", "ours", false), files::SaveOutcome::exists);
    EXPECT_EQ(file_bytes(dir.file("LATE.CHR")), "another run's");
    EXPECT_TRUE(folder.taken("late.chr"));

    EXPECT_EQ(folder.save("NEW.CHR", "ours", false), files::SaveOutcome::saved);
    EXPECT_TRUE(folder.taken("NEW.CHR"));
    EXPECT_EQ(folder.save("new.chr", "again", false), files::SaveOutcome::exists);
    EXPECT_EQ(folder.save("new.chr", "again", true), files::SaveOutcome::saved);
    EXPECT_EQ(file_bytes(dir.file("NEW.CHR")), "again");
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"hero.chr", "LATE.CHR", "NEW.CHR"}));
}

// The interactive save: a file that appears under the name while the user
// types it at SAVE AS is not replaced; one that was there when the question
// came is, once the user has said so.
class AppearingFile : public platform::HeadlessTerminal {
public:
    std::function<void()> on_wait;
    int at_wait = -1;
    std::optional<platform::RawKey> wait_key(int timeout_ms) override {
        if (++waits_seen_ == at_wait && on_wait) on_wait();
        return HeadlessTerminal::wait_key(timeout_ms);
    }

private:
    int waits_seen_ = 0;
};

// A session saving into `folder` on an AppearingFile terminal, with the
// treasure "OURS" to offer and `keys` waiting to be typed.
struct OfferingOurs {
    AppearingFile term;
    platform::MemoryPrinter printer;
    run::Session s;

    OfferingOurs(const std::string& folder, const char* keys) : s(term, printer, folder) {
        if (!s.buffer.alloc()) throw std::runtime_error("no buffer");
        s.result_kind = text::ResultKind::treasure;
        s.buffer.set_text("OURS\n");
        term.type(keys);
    }
    void offer() {
        test::run_until_script_ends([&] { output::offer_result(s); });
    }
};

TEST(InteractiveSave, AFileThatAppearedSinceTheQuestionIsNotReplaced) {
    test::TempDir dir;
    // Ctrl-Q leaves the editor; Y keeps; HOARD Enter names it.
    OfferingOurs saving(dir.path(), "\x11YHOARD\r");
    int waits_to_name = 0;
    {
        // Count the waits up to the name's last letter.
        OfferingOurs counting(dir.path(), "\x11YHOAR");
        counting.offer();
        waits_to_name = counting.term.waits();
    }
    saving.term.at_wait = waits_to_name;  // while D is being typed
    saving.term.on_wait = [&] { write_bytes(dir.file("HOARD.TRS"), "another program's"); };
    saving.offer();
    EXPECT_EQ(file_bytes(dir.file("HOARD.TRS")), "another program's");
    EXPECT_EQ(saving.s.screen.line_text(22).substr(0, 30), "DOS ERROR! TREASURE NOT SAVED.");
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"HOARD.TRS"});
}

TEST(InteractiveSave, AFileThatWasThereWhenAskedIsReplaced) {
    test::TempDir dir;
    write_bytes(dir.file("HOARD.TRS"), "the old hoard");
    test::TestSession t(dir.path());
    t.s().result_kind = text::ResultKind::treasure;
    t.s().buffer.set_text("OURS\n");
    t.term.type("\x11YHOARD\rYN");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(file_bytes(dir.file("HOARD.TRS")).substr(0, 5), "OURS\n");
    EXPECT_EQ(file_bytes(dir.file("HOARD.TRS")).size(), 4096u);
}

}  // namespace
