// The console of a session over a platform that the test plays: keys and
// happenings come from a script, the bytes sent go to a real terminal
// emulator, and every lifecycle step that reaches the platform is kept.

#include "console/model/console.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "consultation/shown_texts.hpp"
#include "consultation/tela.hpp"
#include "tests/support/emulator.hpp"
#include "tests/support/played_platform.hpp"

namespace {

using console::Happening;
using console::Size;
using played::Arrival;
using played::Call;
using played::Consultation;
using played::happening;
using played::keys;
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
    Consultation resized(c.before, {keys(c.typed_before), happening(Happening::resized, c.after),
                                    keys(c.typed_after)});
    resized.run();
    Consultation fresh(c.after, {keys(c.typed_before + c.typed_after)});
    fresh.run();

    EXPECT_EQ(screen_differences(resized.screen(), fresh.screen()), "");
    // What the display was sent since the new size makes a terminal of
    // that size show the screen whole.
    const std::size_t at_resize = resized.platform.resized_at.at(0).first;
    const std::size_t repaint = resized.platform.sent.find("\x1b[2J", at_resize);
    ASSERT_NE(repaint, std::string::npos) << "no repaint after the resize";
    Emulator emulator(c.after.columns, c.after.rows);
    emulator.feed(Emulator::left_by_an_earlier_program);
    emulator.feed(std::string_view(resized.platform.sent).substr(at_resize));
    EXPECT_EQ(emulator.differences(resized.screen()), "") << emulator.dump();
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
    Consultation consultation({80, 25},
                              {keys("abacate\r"), happening(Happening::resized, {40, 12})});
    consultation.run();
    EXPECT_EQ(consultation.screen().width(), 80);
    EXPECT_EQ(consultation.screen().height(), 25);
}

// --- The display that fails ---------------------------------------------------

TEST(Console, ADisplayThatTakesNoFrameEndsTheReadingAtOnce) {
    Consultation consultation({80, 25}, {keys("abacate\r")});
    consultation.platform.every_write_fails = true;
    EXPECT_EQ(consultation.run(), 1);
    const std::vector<int>& waits = consultation.platform.waits;
    EXPECT_TRUE(std::none_of(waits.begin(), waits.end(), [](int wait) { return wait < 0; }))
        << "waited for a key nobody can see echoed";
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
    console.textcolor(15);
    console.clrscr();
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
    Consultation consultation({80, 25},
                              {keys("aba"), happening(Happening::stop),
                               happening(Happening::continued_foreground), keys("cate\r")});
    consultation.run();
    const std::vector<Call> expected{
        Call::enter_raw,                       // opened in the foreground
        Call::restore_modes, Call::stop_self,  // stopped
        Call::enter_raw,                       // continued in the foreground
        Call::restore_modes, Call::close,      // closed
    };
    EXPECT_EQ(consultation.platform.calls, expected);
    // From a display whose contents are unknown, the whole screen comes back.
    const std::string& sent = consultation.platform.sent;
    const std::string after = sent.substr(sent.find("aba") + 3);
    Emulator emulator(80, 25);
    emulator.feed("garbage the shell wrote\r\n$ fg\r\n");
    emulator.feed(after);
    EXPECT_EQ(emulator.differences(consultation.screen()), "") << emulator.dump();
}

TEST(Console, ContinuedInTheBackgroundItWritesNothingAndWaitsForTheForeground) {
    Consultation consultation(
        {80, 25},
        {keys("aba"), happening(Happening::stop), happening(Happening::continued_background),
         happening(Happening::continued_foreground), keys("cate\r")});
    consultation.run();
    const std::vector<Call> expected{
        Call::enter_raw, Call::restore_modes, Call::stop_self, Call::wait_for_foreground,
        Call::enter_raw, Call::restore_modes, Call::close};
    EXPECT_EQ(consultation.platform.calls, expected);
}

TEST(Console, StartedInTheBackgroundItTouchesNothingUntilTheForeground) {
    Consultation consultation({80, 25},
                              {happening(Happening::continued_foreground), keys("abacate\r")});
    consultation.platform.foreground_ = false;
    consultation.run();
    const std::vector<Call> expected{Call::wait_for_foreground, Call::enter_raw,
                                     Call::restore_modes, Call::close};
    EXPECT_EQ(consultation.platform.calls, expected);
    EXPECT_NE(consultation.platform.sent.find(interpretation_of("abacate").value()),
              std::string::npos);
}

// --- What comes after the word -------------------------------------------------

TEST(Console, APasteAfterTheWordIsReadAndDroppedBeforeTheTerminalIsPutBack) {
    Consultation consultation(
        {80, 25}, {keys("abacate\rls -l\r"), keys("echo pasted\r", 5), keys("rm x\r", 5)});
    EXPECT_EQ(consultation.run(), 0);
    EXPECT_TRUE(consultation.platform.arrivals.empty()) << "pasted keys left for the shell";
    const std::vector<Call> expected{Call::enter_raw, Call::restore_modes, Call::close};
    EXPECT_EQ(consultation.platform.calls, expected);
}

TEST(Console, AnOrdinaryConsultationEndsWithoutWaiting) {
    Consultation consultation({80, 25}, {keys("abacate\r")});
    EXPECT_EQ(consultation.run(), 0);
    EXPECT_EQ(consultation.platform.waits.back(), 0) << "only a look whether keys are pending";
}

TEST(Console, AStopThatComesAsItClosesIsCarriedOut) {
    Consultation consultation({80, 25}, {keys("abacate\r"), happening(Happening::stop)});
    EXPECT_EQ(consultation.run(), 0);
    // Put back at the stop already, closing leaves the terminal alone.
    const std::vector<Call> expected{Call::enter_raw, Call::restore_modes, Call::stop_self,
                                     Call::close};
    EXPECT_EQ(consultation.platform.calls, expected);
}

TEST(Console, AnEndlessPasteIsDroppedForHalfASecondAtMost) {
    std::deque<Arrival> arrivals{keys("abacate\r")};
    for (int i = 0; i < 1000; ++i) arrivals.push_back(keys("y", 10));
    Consultation consultation({80, 25}, arrivals);
    EXPECT_EQ(consultation.run(), 0);
    EXPECT_GT(consultation.platform.arrivals.size(), 900U);
    EXPECT_LE(consultation.platform.clock, console::Console::paste_at_most_milliseconds + 20);
    EXPECT_EQ(consultation.platform.calls.back(), Call::close);
}

}  // namespace
