// The finished sheet goes through the editor and the keep, save and print
// flow as a CHARACTER.
#include <gtest/gtest.h>

#include "dialogs/character_menu.h"
#include "render/sheet.h"
#include "sheet_support.h"
#include "support/files.h"
#include "support/test_session.h"

namespace {

using namespace character;
using namespace dialogs;
using namespace render;

const std::string QUIT = "\x11";  // leaves the editor

using test::file_bytes;

class SheetOffer : public testing::Test {
protected:
    SheetOffer() : t(dir.path()) {
        t.s().result_kind = text::ResultKind::treasure;  // whatever ran before, the sheet is a character
        t.con().name_text = "BORIC";
        fighter.weapon_in_hand = 10;
        fighter.proficiencies[0] = 10;
    }
    test::TempDir dir;
    test::TestSession t;
    Character fighter = test::single(FIGHTER, 3);
};

TEST_F(SheetOffer, ShowsTheSheetInTheEditorThenAsksToKeepACharacter) {
    t.term.type(QUIT);
    test::run_until_script_ends([&] { compose_and_offer(t.s(), fighter); });
    EXPECT_EQ(t.line(1), "NAME:BORIC");
    EXPECT_EQ(t.line(3), "CLASS:FIGHTER");
    EXPECT_EQ(t.line(22), "DO YOU WANT TO KEEP THIS CHARACTER(Y/N)?");
    EXPECT_EQ(t.s().result_kind, text::ResultKind::character);
}

TEST_F(SheetOffer, KeepingSavesTheSheetUnderTheCharacterName) {
    t.term.type(QUIT + "Y" + "\r" + "N");
    compose_and_offer(t.s(), fighter);
    EXPECT_EQ(t.term.keys_left(), 0u);

    test::TestSession reference;
    reference.con().name_text = "BORIC";
    test::compose_sheet(reference.s(), fighter);
    const std::string sheet = reference.s().buffer.text();

    const std::string saved = file_bytes(dir.file("BORIC.CHR"));
    ASSERT_EQ(saved.size(), 4096u);
    EXPECT_EQ(saved.substr(0, sheet.size()), sheet);
    EXPECT_EQ(saved.find_first_not_of('\0', sheet.size()), std::string::npos);
    EXPECT_EQ(t.printer.jobs, 0);
}

TEST_F(SheetOffer, PrintingSendsTheSheetsLines) {
    t.term.type(QUIT + "N" + "Y");
    compose_and_offer(t.s(), fighter);
    EXPECT_EQ(t.printer.jobs, 1);
    EXPECT_EQ(t.printer.bytes.substr(0, 16), "\r\nNAME:BORIC\r\n\r\n");
    EXPECT_NE(t.printer.bytes.find("\r\nCLASS:FIGHTER\r\nRACE:HUMAN\r\n"), std::string::npos);
}

}  // namespace

namespace {

// The sheet replaces an earlier, longer result whole: nothing of it is left
// behind the new text.
TEST(SheetCompose, AnEarlierLongerResultLeavesNoTrace) {
    test::TestSession t;
    t.s().buffer.set_text(std::string(4000, '~'));
    t.con().name_text = "BORIC";
    test::compose_sheet(t.s(), test::single(character::FIGHTER, 1));
    const std::string text = t.s().buffer.text();
    EXPECT_LT(text.size(), 2000u);
    EXPECT_EQ(text.find('~'), std::string::npos);
    for (std::size_t i = text.size(); i < text::ResultBuffer::TEXT_SIZE; ++i) ASSERT_EQ(t.s().buffer[i], 0);
}

}  // namespace

namespace {

// A magic-user whose book holds every spell writes more than the buffer
// holds: the sheet stops at the capture limit, and the buffer still ends in
// zeros.
TEST(SheetCompose, ASheetPastTheLimitIsCutThere) {
    test::TestSession t;
    t.con().name_text = "ARCHMAGE";
    character::Character mage = test::single(character::MAGIC_USER, 20);
    mage.spellbook_kind = 0;
    for (auto& level : mage.spellbook) level.fill(0);
    test::compose_sheet(t.s(), mage);
    const std::string text = t.s().buffer.text();
    EXPECT_EQ(text.size(), text::ResultBuffer::LIMIT);
    EXPECT_EQ(text.substr(0, 16), "NAME:ARCHMAGE\n\nC");
    EXPECT_EQ(text.find("MONEY:"), std::string::npos) << "the end of the sheet is dropped";
    EXPECT_EQ(t.s().buffer[text::ResultBuffer::LIMIT], 0);
    EXPECT_EQ(t.s().buffer[text::ResultBuffer::LIMIT + 1], 0);
}

}  // namespace
