// The console's journal of the script's operations, past its room: a new
// window size can no longer lay the screen out again as the script made it,
// so the screen stays as it stands, and the word is read on.

#include <gtest/gtest.h>

#include <string>

#include "console/model/console.hpp"
#include "consultation/tela.hpp"
#include "testing/emulator.hpp"
#include "testing/played_platform.hpp"

namespace {

using console::Happening;
using played::happening;
using played::keys;
using played::PlayedPlatform;
using played::screen_differences;
using played::ScreenMemory;

// 70 operations before the word, more than the journal holds: a text on
// each of rows 1 to 35, each one somewhere else on its row.
void lay_out_long_script(console::Console& console) {
    static const char* const texts[] = {"um", "dois", "tres", "quatro", "cinco"};
    for (int row = 1; row <= 35; ++row) {
        console.gotoxy(1 + (row * 7) % 40, row);
        console.cprintf(texts[row % 5]);
    }
}

TEST(Console, AJournalOfOperationsPastItsRoomKeepsTheScreenAtANewSize) {
    ScreenMemory storage;
    PlayedPlatform platform({80, 40});
    platform.arrivals = {keys("aba", 5), happening(Happening::resized, {60, 30}, 5),
                         keys("cate\r", 5)};
    console::Console resized(platform, storage.spans());
    lay_out_long_script(resized);
    char word[tela::tamanho_do_sonho];
    resized.cscanf(word, nullptr);
    EXPECT_STREQ(word, "abacate");
    EXPECT_TRUE(resized.close());

    ScreenMemory unresized_storage;
    PlayedPlatform unresized_platform({80, 40});
    unresized_platform.arrivals = {keys("abacate\r", 5)};
    console::Console unresized(unresized_platform, unresized_storage.spans());
    lay_out_long_script(unresized);
    unresized.cscanf(word, nullptr);
    unresized.close();

    // The screen as the script made it, at the size it had, not a layout of
    // the first operations alone at the new size.
    EXPECT_EQ(screen_differences(resized.screen(), unresized.screen()), "");
    // What the display was sent since the new size shows it whole.
    ASSERT_EQ(platform.resized_at.size(), 1U);
    Emulator emulator(80, 40);
    emulator.feed(Emulator::left_by_an_earlier_program);
    emulator.feed(std::string_view(platform.sent).substr(platform.resized_at[0].first));
    EXPECT_EQ(emulator.differences(resized.screen()), "") << emulator.dump();
}

}  // namespace
