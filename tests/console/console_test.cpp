// The console of a session over a platform that the test plays: keys and
// happenings come from a script, the bytes sent go to a real terminal
// emulator, and every lifecycle step that reaches the platform is kept.

#include "console/model/console.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "codepage/cp850_literal.hpp"
#include "consultation/tela.hpp"
#include "tests/support/emulator.hpp"
#include "tests/support/played_platform.hpp"

namespace {

using console::Happening;
using console::Phase;
using console::Size;
using played::Arrival;
using played::Call;
using played::consult;
using played::happening;
using played::keys;
using played::lay_out;
using played::PlayedPlatform;
using played::screen_differences;
using played::Storage;

// --- A new window size while the word is read --------------------------------

struct ResizeCase {
    const char* name;
    Size before, after;
    std::string typed_before, typed_after;
};

void PrintTo(const ResizeCase& c, std::ostream* out) {
    *out << c.name;
}

class Resized : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(Resized, LaysTheScreenOutAsIfStartedAtTheNewSize) {
    const ResizeCase& c = GetParam();
    Storage storage;
    PlayedPlatform platform(c.before);
    platform.arrivals = {keys(c.typed_before), happening(Happening::resized, c.after),
                         keys(c.typed_after)};
    console::Console console(platform, storage.cells, storage.shown);
    char word[tela::tamanho_do_sonho];
    lay_out(console);
    const std::size_t sent_before = platform.sent.size();
    console.cscanf(word, nullptr);

    Storage fresh_storage;
    PlayedPlatform fresh_platform(c.after);
    fresh_platform.arrivals = {keys(c.typed_before + c.typed_after)};
    console::Console fresh(fresh_platform, fresh_storage.cells, fresh_storage.shown);
    char fresh_word[tela::tamanho_do_sonho];
    lay_out(fresh);
    fresh.cscanf(fresh_word, nullptr);

    EXPECT_STREQ(word, fresh_word);
    EXPECT_EQ(screen_differences(console.screen(), fresh.screen()), "");
    console.close();  // the last frame: the echo of Enter
    // What the display was sent since the new size makes a terminal of
    // that size show the screen whole.
    const std::size_t repaint = platform.sent.find("\x1b[2J", sent_before);
    ASSERT_NE(repaint, std::string::npos) << "no repaint after the resize";
    Emulator emulator(c.after.columns, c.after.rows);
    emulator.feed(Emulator::left_by_an_earlier_program);
    emulator.feed(std::string_view(platform.sent).substr(repaint - 10));
    EXPECT_EQ(emulator.differences(console.screen()), "") << emulator.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Console, Resized,
    ::testing::Values(ResizeCase{"shrunk_80x25_to_40x12", {80, 25}, {40, 12}, "abac", "ate\r"},
                      ResizeCase{"grown_40x12_to_100x30", {40, 12}, {100, 30}, "abac", "ate\r"},
                      // Blanks, Enter and a correction before the resize, on a
                      // screen so small that the layout scrolls.
                      ResizeCase{"to_a_screen_that_scrolls",
                                 {80, 25},
                                 {20, 6},
                                 " \r xy\x7f\x7f"
                                 "abacat",
                                 "e\r"}),
    [](const ::testing::TestParamInfo<ResizeCase>& info) { return std::string(info.param.name); });

TEST(Console, AResizeAfterTheWordChangesNothing) {
    Storage storage;
    PlayedPlatform platform({80, 25});
    platform.arrivals = {keys("abacate\r"), happening(Happening::resized, {40, 12})};
    console::Console console(platform, storage.cells, storage.shown);
    consult(console);
    console.close();
    EXPECT_EQ(console.screen().width(), 80);
    EXPECT_EQ(console.screen().height(), 25);
}

// --- The display that fails ---------------------------------------------------

TEST(Console, ADisplayThatTakesNoFrameEndsTheReadingAtOnce) {
    Storage storage;
    PlayedPlatform platform({80, 25});
    platform.every_write_fails = true;
    platform.arrivals = {keys("abacate\r")};
    console::Console console(platform, storage.cells, storage.shown);
    EXPECT_EQ(consult(console), "");
    EXPECT_TRUE(platform.waits.empty()) << "waited for a key nobody can see echoed";
    EXPECT_FALSE(console.close());
}

TEST(Console, AFrameCutShortIsFollowedByAWholeRepaint) {
    Storage storage;
    PlayedPlatform platform({200, 60});
    // The repaint after a continue is larger than the output's buffer and
    // goes in several hand-overs; the first of them fails.
    Arrival continued = happening(Happening::continued_foreground);
    continued.next_write_fails = true;
    platform.arrivals = {keys("aba"), continued, keys("cate\r")};
    console::Console console(platform, storage.cells, storage.shown);
    lay_out(console);
    const std::string long_text(console::Output::capacity + 1000, 'x');
    console.gotoxy(1, 20);
    console.cprintf(long_text);
    console.gotoxy(1, 7);
    char word[tela::tamanho_do_sonho];
    console.cscanf(word, nullptr);
    EXPECT_STREQ(word, "abacate");
    EXPECT_FALSE(console.close()) << "a frame that did not reach the display is a failure";
    // What reached the display, the cut frame's later hand-overs included
    // if any were sent, makes the screen whole once the next frame is sent.
    Emulator emulator(200, 60);
    emulator.feed(platform.sent);
    EXPECT_EQ(emulator.differences(console.screen()), "") << emulator.dump();
}

TEST(Output, AFailedHandOverSticksUntilTheFrameEndsAndDropsTheRest) {
    struct Sink {
        int calls = 0;
        static bool take(void* self, std::string_view, bool) {
            return ++static_cast<Sink*>(self)->calls > 1;  // the first fails
        }
    } sink;
    console::Output output(Sink::take, &sink);
    const std::string unit(100, 'x');
    for (std::size_t sent = 0; sent < 3 * console::Output::capacity; sent += unit.size())
        output.put(unit, false);
    EXPECT_FALSE(output.flush()) << "the frame's first hand-over failed";
    EXPECT_EQ(sink.calls, 1) << "bytes sent after a failed hand-over in the same frame";
    output.put(unit, false);
    EXPECT_TRUE(output.flush()) << "the next frame starts afresh";
}

// --- Stops and continues -------------------------------------------------------

TEST(Console, StoppedItPutsTheTerminalBackAndContinuedRepaintsItAll) {
    Storage storage;
    PlayedPlatform platform({80, 25});
    platform.arrivals = {keys("aba"), happening(Happening::stop),
                         happening(Happening::continued_foreground), keys("cate\r")};
    console::Console console(platform, storage.cells, storage.shown);
    char word[tela::tamanho_do_sonho];
    lay_out(console);
    std::size_t sent_at_stop = 0;
    console.cscanf(word, nullptr);
    EXPECT_STREQ(word, "abacate");
    console.close();
    const std::vector<Call> expected{
        Call::enter_raw,                       // opened in the foreground
        Call::restore_modes, Call::stop_self,  // stopped
        Call::enter_raw,                       // continued in the foreground
        Call::restore_modes, Call::close,      // closed
    };
    EXPECT_EQ(platform.calls, expected);
    // One repaint after the continue: from a display whose contents are
    // unknown, the whole screen comes back.
    sent_at_stop = platform.sent.find("aba") + 3;
    const std::string after = platform.sent.substr(sent_at_stop);
    Emulator emulator(80, 25);
    emulator.feed("garbage the shell wrote\r\n$ fg\r\n");
    emulator.feed(after);
    EXPECT_EQ(emulator.differences(console.screen()), "") << emulator.dump();
}

TEST(Console, ContinuedInTheBackgroundItWritesNothingAndWaitsForTheForeground) {
    Storage storage;
    PlayedPlatform platform({80, 25});
    platform.arrivals = {keys("aba"), happening(Happening::stop),
                         happening(Happening::continued_background),
                         happening(Happening::continued_foreground), keys("cate\r")};
    console::Console console(platform, storage.cells, storage.shown);
    char word[tela::tamanho_do_sonho];
    lay_out(console);
    console.cscanf(word, nullptr);
    EXPECT_STREQ(word, "abacate");
    const std::vector<Call> expected{Call::enter_raw, Call::restore_modes, Call::stop_self,
                                     Call::wait_for_foreground, Call::enter_raw};
    EXPECT_EQ(platform.calls, expected);
}

TEST(Console, StartedInTheBackgroundItTouchesNothingUntilTheForeground) {
    Storage storage;
    PlayedPlatform platform({80, 25});
    platform.foreground_ = false;
    platform.arrivals = {happening(Happening::continued_foreground), keys("abacate\r")};
    console::Console console(platform, storage.cells, storage.shown);
    EXPECT_TRUE(platform.calls.empty()) << "raw mode entered from the background";
    char word[tela::tamanho_do_sonho];
    lay_out(console);
    console.cscanf(word, nullptr);
    const std::vector<Call> expected{Call::wait_for_foreground, Call::enter_raw};
    EXPECT_EQ(platform.calls, expected);
    EXPECT_STREQ(word, "abacate");
}

// --- What comes after the word -------------------------------------------------

TEST(Console, APasteAfterTheWordIsReadAndDroppedBeforeTheTerminalIsPutBack) {
    Storage storage;
    PlayedPlatform platform({80, 25});
    platform.milliseconds_per_arrival = 5;
    platform.arrivals = {keys("abacate\rls -l\r"), keys("echo pasted\r"), keys("rm x\r")};
    console::Console console(platform, storage.cells, storage.shown);
    EXPECT_EQ(consult(console), "abacate");
    EXPECT_TRUE(console.close());
    EXPECT_TRUE(platform.arrivals.empty()) << "pasted keys left for the shell";
    EXPECT_EQ(console.phase(), Phase::closed);
    ASSERT_GE(platform.calls.size(), 2U);
    EXPECT_EQ(platform.calls[platform.calls.size() - 2], Call::restore_modes);
    EXPECT_EQ(platform.waits.back(), console::Console::paste_quiet_milliseconds);
}

TEST(Console, AnOrdinaryConsultationEndsWithoutWaiting) {
    Storage storage;
    PlayedPlatform platform({80, 25});
    platform.arrivals = {keys("abacate\r")};
    console::Console console(platform, storage.cells, storage.shown);
    consult(console);
    const std::size_t waits = platform.waits.size();
    EXPECT_TRUE(console.close());
    ASSERT_EQ(platform.waits.size(), waits + 1);
    EXPECT_EQ(platform.waits.back(), 0) << "only a look whether keys are pending";
}

TEST(Console, AStopThatComesAsItClosesIsCarriedOut) {
    Storage storage;
    PlayedPlatform platform({80, 25});
    platform.arrivals = {keys("abacate\r"), happening(Happening::stop)};
    console::Console console(platform, storage.cells, storage.shown);
    consult(console);
    EXPECT_TRUE(console.close());
    // Put back at the stop already, closing leaves the terminal alone.
    const std::vector<Call> expected{Call::enter_raw, Call::restore_modes, Call::stop_self,
                                     Call::close};
    EXPECT_EQ(platform.calls, expected);
}

TEST(Console, AnEndlessPasteIsDroppedForHalfASecondAtMost) {
    Storage storage;
    PlayedPlatform platform({80, 25});
    platform.milliseconds_per_arrival = 10;
    platform.arrivals = {keys("abacate\r")};
    for (int i = 0; i < 1000; ++i) platform.arrivals.push_back(keys("y"));
    console::Console console(platform, storage.cells, storage.shown);
    consult(console);
    const std::int64_t closing = platform.clock;
    EXPECT_TRUE(console.close());
    EXPECT_LE(platform.clock - closing, console::Console::paste_at_most_milliseconds + 10);
    EXPECT_GT(platform.arrivals.size(), 900U);
    EXPECT_EQ(console.phase(), Phase::closed);
}

}  // namespace
