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

#include "codepage/cp850_literal.hpp"
#include "consultation/shown_texts.hpp"
#include "consultation/tela.hpp"
#include "testing/emulator.hpp"
#include "testing/played_platform.hpp"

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
using played::ScreenMemory;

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
    // Cleared from home, never as a whole (ED 2), which some terminals move
    // into their scrollback at every re-lay.
    EXPECT_EQ(resized.platform.sent.find("\x1b[2J"), std::string::npos);
    ASSERT_GT(resized.platform.sent.size(), at_resize) << "no repaint after the resize";
    // Nor from home to the end (ED 0 at home), which tmux and GNU screen take
    // for a clear and copy into their scrollback: each row is written over
    // in place.
    EXPECT_EQ(resized.platform.sent.find("\x1b[J", at_resize), std::string::npos);
    Emulator emulator(c.after.columns, c.after.rows);
    emulator.feed(Emulator::left_by_an_earlier_program);
    emulator.feed(std::string_view(resized.platform.sent).substr(at_resize));
    EXPECT_EQ(emulator.differences(resized.screen()), "") << emulator.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Console, Resized,
    ::testing::Values(ResizeCase{"shrunk_80x25_to_40x12", {80, 25}, {40, 12}, "abac", "ate\r"},
                      ResizeCase{"grown_40x12_to_100x30", {40, 12}, {100, 30}, "abac", "ate\r"},
                      // One dimension alone; the height below the answer's row.
                      ResizeCase{"narrowed_80x25_to_50x25", {80, 25}, {50, 25}, "abac", "ate\r"},
                      ResizeCase{"shortened_80x25_to_80x8", {80, 25}, {80, 8}, "abac", "ate\r"},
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
    // While the rest of a paste is dropped.
    Consultation consultation(
        {80, 25}, {keys("abacate\rls -l\r", 10), happening(Happening::resized, {40, 12}, 5)});
    consultation.run();
    EXPECT_EQ(consultation.screen().width(), 80);
    EXPECT_EQ(consultation.screen().height(), 25);
    ASSERT_EQ(consultation.platform.resized_at.size(), 1U);
    EXPECT_EQ(consultation.platform.sent.size() - consultation.platform.resized_at[0].first, 0U)
        << "sent after the resize: "
        << consultation.platform.sent.substr(consultation.platform.resized_at[0].first, 40);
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
    ScreenMemory storage;
    PlayedPlatform platform({200, 60});
    // The repaint after a continue is larger than the output's buffer and
    // goes in several hand-overs; the first of them fails.
    Arrival continued = happening(Happening::continued_foreground, {0, 0}, 10);
    continued.next_write_fails = true;
    platform.arrivals = {keys("aba", 10), continued, keys("cate\r", 10)};
    console::Console console(platform, storage.spans());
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
    Consultation consultation(
        {80, 25}, {keys("aba", 10), happening(Happening::stop, {0, 0}, 10),
                   happening(Happening::continued_foreground, {0, 0}, 10), keys("cate\r", 10)});
    consultation.run();
    const std::vector<Call> expected{
        Call::enter_raw,                       // opened in the foreground
        Call::restore_modes, Call::stop_self,  // stopped
        Call::enter_raw,                       // continued in the foreground
        Call::restore_modes, Call::close,      // closed
    };
    EXPECT_EQ(consultation.platform.calls, expected);
    // Each time the program has the terminal, pastes are marked and the
    // cursor made to show, before anything else is drawn.
    const std::string& shown = consultation.platform.sent;
    EXPECT_TRUE(shown.starts_with(console::take_over));
    std::size_t taken = 0;
    for (std::size_t at = shown.find(console::take_over); at != std::string::npos;
         at = shown.find(console::take_over, at + 1))
        ++taken;
    EXPECT_EQ(taken, 2U) << "once at the start, once at the continue";
    // From a display whose contents are unknown, the whole screen comes back.
    const std::string& sent = consultation.platform.sent;
    const std::string after = sent.substr(sent.find("aba") + 3);
    Emulator emulator(80, 25);
    emulator.feed("garbage the shell wrote\r\n$ fg\r\n");
    emulator.feed(after);
    EXPECT_EQ(emulator.differences(consultation.screen()), "") << emulator.dump();
}

TEST(Console, AStopThatCutsAFrameShortIsNoFailureAndTheContinueShowsItAll) {
    // The echo of "aba" finds the display stuck; a stop ends the write.
    Arrival typed = keys("aba", 10);
    typed.next_write_stopped = true;
    Consultation consultation(
        {80, 25},
        {typed, happening(Happening::continued_foreground, {0, 0}, 10), keys("cate\r", 10)});
    EXPECT_EQ(consultation.run(), 0) << "a frame cut by a stop taken for a failed display";
    const std::vector<Call> expected{Call::enter_raw, Call::restore_modes, Call::stop_self,
                                     Call::enter_raw, Call::restore_modes, Call::close};
    EXPECT_EQ(consultation.platform.calls, expected);
    Emulator emulator(80, 25);
    emulator.feed(consultation.platform.sent);
    EXPECT_EQ(emulator.differences(consultation.screen()), "") << emulator.dump();
}

TEST(Console, AStopThatCutsTheLastFrameShowsItAllOnceContinued) {
    // The word read, the answer's frame finds the display stuck; a stop ends
    // the write, and the continue comes later.
    Arrival typed = keys("abacate\r", 10);
    typed.next_write_stopped = true;
    Consultation consultation({80, 25},
                              {typed, happening(Happening::continued_foreground, {0, 0}, 2000)});
    EXPECT_EQ(consultation.run(), 0);
    const std::vector<Call> expected{Call::enter_raw, Call::restore_modes, Call::stop_self,
                                     Call::enter_raw, Call::restore_modes, Call::close};
    EXPECT_EQ(consultation.platform.calls, expected);
    Emulator emulator(80, 25);
    emulator.feed(consultation.platform.sent);
    EXPECT_EQ(emulator.differences(consultation.screen()), "") << emulator.dump();
    EXPECT_NE(consultation.platform.sent.find(interpretation_of("abacate").value()),
              std::string::npos)
        << "the answer never sent";
}

TEST(Console, AContinueAtANewSizeWhileThePasteIsDroppedKeepsTheFinishedScreen) {
    Consultation consultation(
        {80, 25}, {keys("abacate\rls", 10),
                   // After a stop that could not be caught (SIGSTOP).
                   happening(Happening::continued_foreground, {40, 12}, 5), keys("x", 5)});
    EXPECT_EQ(consultation.run(), 0);
    EXPECT_EQ(consultation.screen().width(), 80);
    EXPECT_EQ(consultation.screen().height(), 25);
    // The repaint after the continue holds the answer still.
    const std::size_t continued = consultation.platform.resized_at.at(0).first;
    EXPECT_NE(consultation.platform.sent.find(interpretation_of("abacate").value(), continued),
              std::string::npos);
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

TEST(Console, AStopThatComesAsItClosesIsCarriedOut) {
    Consultation consultation({80, 25}, {keys("abacate\r"), happening(Happening::stop)});
    EXPECT_EQ(consultation.run(), 0);
    // Put back at the stop already, closing leaves the terminal alone.
    const std::vector<Call> expected{Call::enter_raw, Call::restore_modes, Call::stop_self,
                                     Call::close};
    EXPECT_EQ(consultation.platform.calls, expected);
}

TEST(Console, AnEndlessPasteIsDroppedForHalfASecondAtMost) {
    std::deque<Arrival> arrivals{keys("abacate\r", 10)};
    for (int i = 0; i < 1000; ++i) arrivals.push_back(keys("y", 10));
    Consultation consultation({80, 25}, arrivals);
    EXPECT_EQ(consultation.run(), 0);
    EXPECT_GT(consultation.platform.arrivals.size(), 900U);
    EXPECT_LT(consultation.platform.arrivals.size(), 1000U) << "no paste dropped at all";
    EXPECT_LE(consultation.platform.clock, console::Console::paste_at_most_milliseconds + 20);
    EXPECT_EQ(consultation.platform.calls.back(), Call::close);
}

// --- The rest of a paste, after the word --------------------------------------

// Keys typed after the prompt showed: the first arrival comes once the
// console waits.
constexpr int typed_later = 10;

struct PasteCase {
    const char* name;
    std::deque<Arrival> arrivals;
    bool rest_dropped;  // every arrival after the word was read and dropped
};

void PrintTo(const PasteCase& c, std::ostream* out) {
    *out << c.name;
}

class RestOfAPaste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(RestOfAPaste, IsDroppedBeforeTheShellCanReadIt) {
    Consultation consultation({80, 25}, GetParam().arrivals);
    EXPECT_EQ(consultation.run(), 0);
    EXPECT_EQ(consultation.platform.arrivals.empty(), GetParam().rest_dropped)
        << consultation.platform.arrivals.size() << " arrivals left for the shell";
    const std::vector<Call> expected{Call::enter_raw, Call::restore_modes, Call::close};
    EXPECT_EQ(consultation.platform.calls, expected);
    // The answer stands: the keys dropped were never typing for the word.
    EXPECT_NE(consultation.platform.sent.find(interpretation_of("abacate").value()),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Console, RestOfAPaste,
    ::testing::Values(
        // Nothing past the word in its batch, the rest 5 ms later: a quiet
        // is waited for, for real.
        PasteCase{"unmarked_rest_a_little_later",
                  {keys("abacate\r", typed_later), keys("echo INJ_$((6*7))\r", 5)},
                  true},
        PasteCase{"unmarked_rest_in_the_batch_and_later",
                  {keys("abacate\rls", typed_later), keys(" -l\r", 5), keys("rm x\r", 5)},
                  true},
        // Typing after a pause is no paste.
        PasteCase{"typing_after_a_pause_is_kept",
                  {keys("abacate\r", typed_later), keys("ls\r", 200)},
                  false},
        // A marked paste over a slow link: pieces 300 ms apart, all dropped
        // up to the end mark.
        PasteCase{"marked_paste_in_slow_pieces",
                  {keys("\x1b[200~abacate\rls", typed_later), keys(" -l\r", 300),
                   keys("echo INJ\r", 300), keys("\x1b[201~", 300)},
                  true},
        PasteCase{"marked_paste_cut_inside_its_end_mark",
                  {keys("\x1b[200~abacate\rls\x1b[2", typed_later), keys("01~", 300)},
                  true},
        // Its end mark with the word, the paste is over: what comes later is typing.
        PasteCase{"marked_paste_ended_with_the_word",
                  {keys("\x1b[200~abacate\r\x1b[201~", typed_later), keys("x", 5)},
                  false},
        // A paste's end mark followed by keys in the same batch: those came
        // with the paste, which goes on to a later end mark.
        PasteCase{"end_mark_inside_the_word",
                  {keys("\x1b[200~aba\x1b[201~cate\r", typed_later), keys("echo INJ\r", 100),
                   keys("\x1b[201~", 100)},
                  true},
        PasteCase{"end_mark_right_after_the_word_and_more",
                  {keys("\x1b[200~abacate\r\x1b[201~echo INJ\r", typed_later), keys("rm x\r", 100),
                   keys("\x1b[201~", 100)},
                  true},
        // An end mark with no paste open ends nothing: the unmarked rest is dropped.
        PasteCase{"end_mark_with_no_paste_open",
                  {keys("abacate\r\x1b[201~", typed_later), keys("echo INJ\r", 5)},
                  true},
        // A mark inside a paste opens one more: the paste ends with the last end mark.
        PasteCase{"nested_marks",
                  {keys("\x1b[200~abacate\r\x1b[200~x", typed_later), keys("\x1b[201~", 100),
                   keys("echo INJ\r", 100), keys("\x1b[201~", 100)},
                  true},
        // A start mark cut by more than a key's wait is a paste's start all the same.
        PasteCase{"start_mark_split",
                  {keys("\x1b[20", typed_later), keys("0~abacate\r", 100), keys("echo INJ\r", 100),
                   keys("\x1b[201~", 100)},
                  true},
        // The end mark seen while the rest is dropped: what is typed after it is kept.
        PasteCase{"typing_5_ms_after_the_end_mark_is_kept",
                  {keys("\x1b[200~abacate\rls", typed_later), keys("\x1b[201~", 100), keys("x", 5)},
                  false},
        // A paste over inside the word, the rest of the word typed: an
        // unmarked rest right after that word is still dropped.
        PasteCase{"paste_over_inside_the_word_then_an_unmarked_rest",
                  {keys("\x1b[200~aba\x1b[201~", typed_later), keys("cate\r", 200),
                   keys("echo INJ\r", 5)},
                  true},
        // Typed ahead of the screen, ending with the word: the quiet is
        // waited for all the same.
        PasteCase{"typed_ahead_then_the_rest_5_ms_later", {keys("abacate\r"), keys("x", 5)}, true},
        PasteCase{"typed_ahead_then_typing_after_a_pause_is_kept",
                  {keys("abacate\r"), keys("ls\r", 200)},
                  false}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

TEST(Console, AMarkedPasteWithNoEndIsDroppedForABoundedTime) {
    std::deque<Arrival> arrivals{keys("\x1b[200~abacate\r", typed_later)};
    for (int i = 0; i < 1000; ++i) arrivals.push_back(keys("y", 100));
    Consultation consultation({80, 25}, arrivals);
    EXPECT_EQ(consultation.run(), 0);
    EXPECT_FALSE(consultation.platform.arrivals.empty()) << "waited for an end mark forever";
    EXPECT_GT(consultation.platform.clock, 5000) << "gave up on a paste still arriving";
    EXPECT_LT(consultation.platform.clock, 60000);
    EXPECT_EQ(consultation.platform.calls.back(), Call::close);
}

TEST(Console, AStopWhileThePasteIsDroppedLeavesTheKeysAfterItUnread) {
    Consultation consultation(
        {80, 25}, {keys("abacate\rls", typed_later), happening(Happening::stop, {0, 0}, 5),
                   keys("echo later\r", 5)});
    EXPECT_EQ(consultation.run(), 0);
    ASSERT_EQ(consultation.platform.arrivals.size(), 1U) << "keys read after the stop";
    const std::vector<Call> expected{Call::enter_raw, Call::restore_modes, Call::stop_self,
                                     Call::close};
    EXPECT_EQ(consultation.platform.calls, expected);
}

TEST(Console, FromAPipeNothingPastTheWordIsWaitedForOrRead) {
    Consultation consultation({80, 25}, {keys("abacate\r", typed_later), keys("rest\n", 5)});
    consultation.platform.interactive_ = false;
    EXPECT_EQ(consultation.run(), 0);
    EXPECT_EQ(consultation.platform.arrivals.size(), 1U);
}

// --- A key's sequence cut short ----------------------------------------------

// The characters of a row of the screen, code page 850, blanks at the end dropped.
std::string row_text(const console::Screen& screen, int row) {
    std::string text;
    for (int column = 1; column <= screen.width(); ++column)
        text += static_cast<char>(screen.at({column, row}).character);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

struct CutCase {
    const char* name;
    std::string before;  // then 300 ms of nothing
    std::string after;
    std::string echo;  // row 7, code page 850
};

void PrintTo(const CutCase& c, std::ostream* out) {
    *out << c.name;
}

class CutSequence : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutSequence, LeavesTheTypingAfterASilenceWhole) {
    const CutCase& c = GetParam();
    Consultation consultation({80, 25}, {keys(c.before, typed_later), keys(c.after, 300)});
    consultation.run();
    EXPECT_EQ(row_text(consultation.screen(), 7), c.echo);
}

INSTANTIATE_TEST_SUITE_P(
    Console, CutSequence,
    ::testing::Values(CutCase{"single_shift", "\x1bO", "abacate\r", "abacate"},
                      CutCase{"csi", "\x1b[", "abacate\r", "abacate"},
                      CutCase{"csi_with_parameters", "\x1b[1;", "abacate\r", "abacate"},
                      CutCase{"linux_console_key", "\x1b[[", "abacate\r", "abacate"},
                      // A lone Escape is a key of its own, drawn as its glyph.
                      CutCase{"lone_escape", "\x1b", "abacate\r",
                              "\x1b"
                              "abacate"},
                      // A character cut by a slow line stays one character.
                      CutCase{"slow_character", "\xc3", "\xa1gua\r", "\xa0gua"}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// --- Long input --------------------------------------------------------------

TEST(Console, KeysThatArrivedTogetherAreShownInOneFrame) {
    for (const bool from_a_terminal : {true, false}) {
        Consultation consultation({80, 25}, {keys(std::string(100000, 'a') + "\r")});
        consultation.platform.interactive_ = from_a_terminal;
        EXPECT_EQ(consultation.run(), 0);
        // The prompt's frame, shown before any key is read; then every
        // hand-over but the last one full: one frame, not one per read.
        const std::size_t capacity = console::Output::capacity;
        EXPECT_LE(static_cast<std::size_t>(consultation.platform.hand_overs),
                  consultation.platform.sent.size() / capacity + 2)
            << consultation.platform.sent.size() << " bytes, from a terminal: " << from_a_terminal;
    }
}

TEST(Console, AWordThatNeverEndsEndsAtTheBoundAndLeavesTheRestUnread) {
    const std::size_t bound = console::Console::word_input_at_most;
    // Read to the bound and no further, whatever comes after, even nothing
    // for as long as it takes.
    for (const std::size_t more : {std::size_t{0}, std::size_t{10000}}) {
        Consultation consultation({80, 25}, {keys(std::string(bound + more, '\0'))});
        consultation.platform.interactive_ = false;
        EXPECT_EQ(consultation.run(), 0);
        EXPECT_EQ(consultation.platform.arrivals.empty(), more == 0) << more << " bytes more";
        EXPECT_TRUE(std::none_of(consultation.platform.waits.begin(),
                                 consultation.platform.waits.end(),
                                 [](int wait) { return wait < 0; }))
            << "waited past the bound for the word's end";
        EXPECT_EQ(row_text(consultation.screen(), 9), cp850::text_of<tela::cabecalho>);
    }
}

TEST(Console, AVeryLongWordIsStillLaidOutAgainAtANewSize) {
    // As long as a word can be: its Enter is the last byte the bound allows.
    const std::string long_word(console::Console::word_input_at_most - 1, 'a');
    Consultation resized({80, 25}, {keys(long_word, typed_later),
                                    happening(Happening::resized, {40, 12}, 10), keys("\r", 10)});
    resized.run();
    Consultation fresh({40, 12}, {keys(long_word + "\r")});
    fresh.run();
    EXPECT_EQ(screen_differences(resized.screen(), fresh.screen()), "");
}

// --- The cells of the lifecycle that matter, by what the display shows ---------

// Away from the terminal, stopped or in the background, the program writes
// nothing, and a stop is carried out wherever it comes; whenever it has the
// terminal back, raw mode is set again (whoever had the terminal set modes of
// their own) and the display, whatever the shell left on it, is brought to
// the whole screen at the window's size of then.
struct AwayCase {
    const char* name;
    bool starts_in_foreground;
    std::deque<Arrival> arrivals;
    std::vector<Call> calls;
    Size size_at_the_end;
};

void PrintTo(const AwayCase& c, std::ostream* out) {
    *out << c.name;
}

class Away : public ::testing::TestWithParam<AwayCase> {};

TEST_P(Away, WritesNothingAndTheTerminalBackShowsTheWholeScreen) {
    const AwayCase& c = GetParam();
    Consultation consultation({80, 25}, c.arrivals);
    consultation.platform.foreground_ = c.starts_in_foreground;
    EXPECT_EQ(consultation.run(), 0);
    const PlayedPlatform& platform = consultation.platform;
    ASSERT_EQ(platform.calls, c.calls);
    std::size_t back_at = 0;  // where in `sent` the program last had the terminal back
    for (std::size_t i = 0; i < platform.calls.size(); ++i) {
        if (platform.calls[i] != Call::enter_raw) continue;
        back_at = platform.sent_at_call[i];
        // Raw already, the program may write before it sets raw mode again.
        if (i > 0 && platform.calls[i - 1] == Call::enter_raw) continue;
        const std::size_t left_at = i == 0 ? 0 : platform.sent_at_call[i - 1];
        EXPECT_EQ(back_at, left_at) << "written while away, before call " << i;
    }
    EXPECT_EQ(consultation.screen().width(), c.size_at_the_end.columns);
    EXPECT_EQ(consultation.screen().height(), c.size_at_the_end.rows);
    Emulator emulator(c.size_at_the_end.columns, c.size_at_the_end.rows);
    emulator.feed("garbage the shell wrote\r\n$ fg\r\n");
    emulator.feed(std::string_view(platform.sent).substr(back_at));
    EXPECT_EQ(emulator.differences(consultation.screen()), "") << emulator.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Console, Away,
    ::testing::Values(
        // Started in the background, it waits for the foreground; a stop
        // that comes meanwhile is carried out, with nothing to put back.
        AwayCase{"stopped_before_it_had_the_terminal",
                 false,
                 {happening(Happening::stop), happening(Happening::continued_foreground),
                  keys("abacate\r")},
                 {Call::wait_for_foreground, Call::stop_self, Call::enter_raw, Call::restore_modes,
                  Call::close},
                 {80, 25}},
        // A new size while stopped: the screen is laid out at it once the
        // program is back, not before.
        AwayCase{"resized_while_stopped",
                 true,
                 {keys("aba", typed_later), happening(Happening::stop, {0, 0}, 10),
                  happening(Happening::resized, {40, 12}, 10),
                  happening(Happening::continued_foreground, {0, 0}, 10), keys("cate\r", 10)},
                 {Call::enter_raw, Call::restore_modes, Call::stop_self, Call::enter_raw,
                  Call::restore_modes, Call::close},
                 {40, 12}},
        // Stopped by a signal that cannot be caught and continued in the
        // foreground: the shell had the terminal in its own modes meanwhile.
        AwayCase{"continued_without_a_stop_it_saw",
                 true,
                 {keys("aba", typed_later), happening(Happening::continued_foreground, {0, 0}, 10),
                  keys("cate\r", 10)},
                 {Call::enter_raw, Call::enter_raw, Call::restore_modes, Call::close},
                 {80, 25}}),
    [](const ::testing::TestParamInfo<AwayCase>& info) { return std::string(info.param.name); });

TEST(Console, ContinuedInTheForegroundAtANewSizeShowsTheFreshLayoutOfThatSize) {
    Consultation continued(
        {80, 25}, {keys("aba", typed_later), happening(Happening::stop, {0, 0}, 10),
                   happening(Happening::continued_foreground, {40, 12}, 10), keys("cate\r", 10)});
    continued.run();
    Consultation fresh({40, 12}, {keys("abacate\r")});
    fresh.run();
    EXPECT_EQ(screen_differences(continued.screen(), fresh.screen()), "");
    // From whatever the shell left, the display shows it whole.
    Emulator emulator(40, 12);
    emulator.feed("garbage the shell wrote\r\n$ fg\r\n");
    emulator.feed(std::string_view(continued.platform.sent)
                      .substr(continued.platform.resized_at.at(0).first));
    EXPECT_EQ(emulator.differences(continued.screen()), "") << emulator.dump();
}

TEST(Console, ContinuedInTheBackgroundWhileRawItWaitsForTheForegroundWritingNothing) {
    // Stopped by a signal that cannot be caught, then sent on in the background.
    Consultation consultation(
        {80, 25}, {keys("aba", typed_later), happening(Happening::continued_background, {0, 0}, 10),
                   happening(Happening::continued_foreground, {0, 0}, 10), keys("cate\r", 10)});
    std::size_t sent_when_left = 0;
    consultation.run();
    const std::vector<Call> expected{Call::enter_raw,           Call::leave_alone,
                                     Call::wait_for_foreground, Call::enter_raw,
                                     Call::restore_modes,       Call::close};
    EXPECT_EQ(consultation.platform.calls, expected);
    sent_when_left = consultation.platform.sent.find("aba") + 3;
    // Back in the foreground, everything is sent again from an unknown display.
    Emulator emulator(80, 25);
    emulator.feed("garbage\r\n");
    emulator.feed(std::string_view(consultation.platform.sent).substr(sent_when_left));
    EXPECT_EQ(emulator.differences(consultation.screen()), "") << emulator.dump();
}

TEST(Console, AResizeToTheSameSizeSendsTheScreenAgain) {
    // Some terminals clear or reflow on any resize, even back to the size they had.
    Consultation consultation(
        {80, 25}, {keys("aba", typed_later), happening(Happening::resized, {80, 25}, 10),
                   keys("cate\r", 10)});
    consultation.run();
    Emulator emulator(80, 25);
    emulator.feed("garbage\r\n");
    emulator.feed(std::string_view(consultation.platform.sent)
                      .substr(consultation.platform.resized_at.at(0).first));
    EXPECT_EQ(emulator.differences(consultation.screen()), "") << emulator.dump();
}

}  // namespace
