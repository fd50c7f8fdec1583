// The keep, save and print flow, headless. The editor is left with Ctrl-Q.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "output/offer.h"
#include "support/files.h"
#include "support/test_session.h"

namespace {

const std::string QUIT = "\x11";
const std::string ESC = "\x1b";

using test::file_bytes;

std::size_t entries(const std::string& dir) {
    auto it = std::filesystem::directory_iterator(dir);
    return static_cast<std::size_t>(std::distance(it, std::filesystem::directory_iterator{}));
}

class OfferTest : public ::testing::Test {
protected:
    OfferTest() : t(dir.path()) {
        t.s().result_kind = text::ResultKind::treasure;
        t.s().buffer.set_text("GEMS\n3 BLOODSTONES\n");
    }
    test::TempDir dir;
    test::TestSession t;
};

// Escape at any question returns to the editor, on the text as last
// edited: the A typed before the question is still there when the editor
// comes back, and the B typed then lands in front of it (each run of the
// editor starts at the top).
struct EscapeCase {
    const char* name;
    std::string to_question;
    const char* question;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class EscapeBack : public OfferTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeBack, ReturnsToTheEditorWithTheTextKept) {
    const EscapeCase& c = GetParam();
    t.term.type(c.to_question);
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(22), c.question);

    t.s().buffer.set_text("GEMS\n3 BLOODSTONES\n");
    t.term.type("A" + c.to_question + ESC);
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(1), "AGEMS") << "the editor is back on the edited text";
    EXPECT_EQ(t.line(22).substr(0, 6), "   (\x18)") << "with its help lines";

    t.s().buffer.set_text("GEMS\n3 BLOODSTONES\n");
    t.term.type("A" + c.to_question + ESC + "B" + QUIT + "NN");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(t.s().buffer.text(), "BAGEMS\n3 BLOODSTONES\n");
    EXPECT_EQ(t.printer.jobs, 0);
}

INSTANTIATE_TEST_SUITE_P(
    AtEachQuestion, EscapeBack,
    ::testing::Values(EscapeCase{"Keep", QUIT, "DO YOU WANT TO KEEP THIS TREASURE(Y/N)?"},
                      EscapeCase{"SaveAs", QUIT + "Y", "SAVE TREASURE AS:"},
                      EscapeCase{"PrintAfterNo", QUIT + "N", "PRINT THIS TREASURE(Y/N)?"},
                      EscapeCase{"PrintAfterSave", QUIT + "YHOARD\r", "PRINT THIS TREASURE(Y/N)?"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(OfferTest, NoToKeepGoesStraightToPrintAndSavesNothing) {
    t.term.type(QUIT + "N" + "Y");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(entries(dir.path()), 0u);
    EXPECT_EQ(t.printer.jobs, 1);
    EXPECT_EQ(t.printer.bytes, "\r\nGEMS\r\n3 BLOODSTONES\r\n\r\n\r\n\r\n");
}

TEST_F(OfferTest, NoToPrintEndsWithoutPrinting) {
    t.term.type(QUIT + "N" + "N");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(t.printer.jobs, 0);
}

TEST_F(OfferTest, OtherKeysAtTheQuestionsAreIgnored) {
    t.term.type(QUIT + "XQ\r" + "N" + "7 " + "N");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
}

TEST_F(OfferTest, EmptyNameAsksAgain) {
    t.term.type(QUIT + "Y\r");
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(22), "SAVE TREASURE AS:");
    EXPECT_EQ(entries(dir.path()), 0u);
}

TEST_F(OfferTest, SavingAgainOffersTheNameAndOverwrites) {
    // Save, Escape at PRINT, back through the editor to KEEP: the name is
    // offered again, and Enter saves over the file without a question, as
    // it is this result's own.
    t.term.type(QUIT + "Yhoard\r" + ESC + QUIT + "Y");
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(23), "HOARD");
    EXPECT_NE(t.attr(1, 23), 0x07) << "the offered name is shown in reverse video";

    std::string expected(reinterpret_cast<const char*>(t.s().buffer.data()), 4096);
    EXPECT_EQ(file_bytes(dir.file("HOARD.TRS")), expected);

    // A new flow: HOARD.TRS is another result's file now, and is asked
    // about; once saved over, it is this result's own.
    t.s().buffer.set_text("GEMS\n3 BLOODSTONES\n");
    t.term.type(QUIT + "Y\r" + "Y" + ESC + "A" + QUIT + "Y\r" + "N");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    std::string changed(reinterpret_cast<const char*>(t.s().buffer.data()), 4096);
    EXPECT_EQ(changed.substr(0, 5), "AGEMS");
    EXPECT_EQ(file_bytes(dir.file("HOARD.TRS")), changed);
    EXPECT_EQ(entries(dir.path()), 1u);
}

// Another result's file under the name typed at SAVE AS is replaced only
// once the user says so; N or Escape asks for the name again.
struct ReplaceCase {
    const char* name;
    std::string answer;   // the keys at REPLACE IT, and what follows them
    bool replaced;        // HOARD.TRS holds this result afterwards
    const char* saved_as; // the file this result went to, if any
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class AnotherResultsFile : public OfferTest, public ::testing::WithParamInterface<ReplaceCase> {
protected:
    const std::string old = "ANOTHER HOARD\n" + std::string(4096 - 14, '\0');
    void SetUp() override { std::ofstream(dir.file("HOARD.TRS"), std::ios::binary) << old; }
};

TEST_P(AnotherResultsFile, IsReplacedOnlyOnYes) {
    const ReplaceCase& c = GetParam();
    t.term.type(QUIT + "Yhoard\r");
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(22), "HOARD.TRS EXISTS. REPLACE IT(Y/N)?");
    EXPECT_EQ(file_bytes(dir.file("HOARD.TRS")), old) << "nothing is written while the question waits";

    // The name typed before is offered: Enter takes it.
    t.term.type(QUIT + "Y\r" + c.answer + "N");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    std::string ours(reinterpret_cast<const char*>(t.s().buffer.data()), 4096);
    EXPECT_EQ(file_bytes(dir.file("HOARD.TRS")), c.replaced ? ours : old);
    if (c.saved_as != nullptr) {
        EXPECT_EQ(file_bytes(dir.file(c.saved_as)), ours);
    }
    EXPECT_EQ(entries(dir.path()), c.replaced || c.saved_as == nullptr ? 1u : 2u) << "no temporary is left";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnotherResultsFile,
    ::testing::Values(ReplaceCase{"Yes", "Y", true, "HOARD.TRS"},
                      ReplaceCase{"LowerCaseYes", "y", true, "HOARD.TRS"},
                      // The name is asked for again, offered as typed:
                      // another name saves there, the old file kept.
                      ReplaceCase{"NoThenAnotherName", "N" + std::string(5, '\b') + "CAVE\r", false, "CAVE.TRS"},
                      ReplaceCase{"EscapeThenAnotherName", ESC + std::string(5, '\b') + "CAVE\r", false,
                                  "CAVE.TRS"},
                      // Escape at SAVE AS then goes back to the editor as
                      // ever; N to KEEP saves nothing.
                      ReplaceCase{"NoThenEscape", "N" + ESC + QUIT + "N", false, nullptr},
                      // The same name again asks again.
                      ReplaceCase{"NoThenTheSameNameAndYes", "N\rY", true, "HOARD.TRS"},
                      // Other keys wait for an answer.
                      ReplaceCase{"OtherKeysWait", "XQ\r Y", true, "HOARD.TRS"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(OfferTest, AskingAgainOffersTheNameTyped) {
    std::ofstream(dir.file("HOARD.TRS"), std::ios::binary) << std::string(4096, '\0');
    t.term.type(QUIT + "Yhoard\rN");
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(22), "SAVE TREASURE AS:");
    EXPECT_EQ(t.line(23), "HOARD");
}

TEST_F(OfferTest, AnotherResultsFileIsAskedAboutWhateverItsLetterCase) {
    std::ofstream(dir.file("Hoard.trs"), std::ios::binary) << std::string(4096, '\0');
    t.term.type(QUIT + "YHOARD.TRS\r");
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(22), "HOARD.TRS EXISTS. REPLACE IT(Y/N)?");
}

TEST_F(OfferTest, CharactersAreAskedAboutTheirChrFile) {
    // A dwarf saved as BORIN; a human named Borin offered next.
    t.s().result_kind = text::ResultKind::character;
    t.s().buffer.set_text("NAME: BORIN\nRACE: DWARF\n");
    t.con().name_text = "BORIN";
    t.term.type(QUIT + "Y\rN");
    output::offer_result(t.s());
    std::string dwarf = file_bytes(dir.file("BORIN.CHR"));
    ASSERT_EQ(dwarf.substr(0, 11), "NAME: BORIN");

    t.s().buffer.set_text("NAME: BORIN\nRACE: HUMAN\n");
    t.term.type(QUIT + "Y\r");
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(22), "BORIN.CHR EXISTS. REPLACE IT(Y/N)?");
    EXPECT_EQ(file_bytes(dir.file("BORIN.CHR")), dwarf);
}

TEST_F(OfferTest, AnEditedResultSavesOverTheFileItWasLoadedFrom) {
    std::string old = "OLD HOARD\n" + std::string(4096 - 10, '\0');
    std::ofstream(dir.file("hoard.trs"), std::ios::binary) << old;
    std::ofstream(dir.file("CAVE.TRS"), std::ios::binary) << old;
    // EDIT hoard, change it, keep it under the name offered: no question.
    t.term.type("HOARD\r" + std::string("NEW ") + QUIT + "Y\r" + "N");
    output::edit_saved_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(file_bytes(dir.file("hoard.trs")).substr(0, 13), "NEW OLD HOARD");

    // Loaded from HOARD, saved as CAVE: CAVE is another result's file.
    t.term.type("HOARD\r" + QUIT + "Y" + std::string(5, '\b') + "CAVE\r");
    test::run_until_script_ends([&] { output::edit_saved_result(t.s()); });
    EXPECT_EQ(t.line(22), "CAVE.TRS EXISTS. REPLACE IT(Y/N)?");
    EXPECT_EQ(file_bytes(dir.file("CAVE.TRS")), old);
}

TEST_F(OfferTest, ANameSavedEarlierInTheFlowIsOurOwnAfterAnotherOne) {
    // Saved as ONE, then, back through the editor, as TWO, then as ONE
    // again: every one of them is this result's own.
    t.term.type(QUIT + "YONE\r" + ESC + QUIT + "Y" + std::string(3, '\b') + "TWO\r" + ESC + QUIT + "Y" +
                std::string(3, '\b') + "ONE\r" + "N");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(entries(dir.path()), 2u);
    EXPECT_EQ(file_bytes(dir.file("ONE.TRS")), file_bytes(dir.file("TWO.TRS")));
}

TEST_F(OfferTest, FailedSaveIsReportedAndGoesBackToTheEditor) {
    std::ofstream(dir.file("plain")) << "a file, not a directory";
    t.s().current_directory = dir.file("plain");
    t.term.type(QUIT + "YHOARD\r");
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(22), "DOS ERROR! TREASURE NOT SAVED.");
    EXPECT_EQ(t.at(76, 25, 4), "<CR>");

    t.term.type(QUIT + "YHOARD\r" + "\r" + "NN" + QUIT + "NN");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
}

TEST_F(OfferTest, CharactersAreAskedAboutAsCharacters) {
    t.s().result_kind = text::ResultKind::character;
    t.term.type(QUIT + "N");
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(22), "PRINT THIS CHARACTER(Y/N)?");
}

}  // namespace
