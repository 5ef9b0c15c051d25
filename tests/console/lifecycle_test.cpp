// Every transition of the console's life, in one table: what the console
// does when it is stopped, continued, resized, wants a key, is ended by a
// signal or closed, in each of its phases.

#include "console/model/lifecycle.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using console::Happening;
using console::Phase;
using console::Step;
using namespace console;  // the action bits

struct Transition {
    const char* name;
    Phase phase;
    Happening happening;
    Step expected;
};

void PrintTo(const Transition& t, std::ostream* out) {
    *out << t.name;
}

class Lifecycle : public ::testing::TestWithParam<Transition> {};

TEST_P(Lifecycle, TakesTheStepOfTheTable) {
    const Transition& t = GetParam();
    const Step got = step(t.phase, t.happening);
    EXPECT_EQ(static_cast<int>(got.next), static_cast<int>(t.expected.next));
    EXPECT_EQ(got.actions, t.expected.actions) << "actions as bits";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Console, Lifecycle, ::testing::Values(
    // A stop from outside: the terminal put back, then stopped by the same signal.
    Transition{"raw_stop",              Phase::raw,    Happening::stop, {Phase::away, restore_modes | stop_self}},
    Transition{"away_stop",             Phase::away,   Happening::stop, {Phase::away, stop_self}},
    Transition{"closed_stop",           Phase::closed, Happening::stop, {Phase::closed, stop_self}},
    // Back in the foreground: raw mode, the screen at the window's size, all of it.
    Transition{"raw_continued_fg",      Phase::raw,    Happening::continued_foreground, {Phase::raw, enter_raw | relay | repaint}},
    Transition{"away_continued_fg",     Phase::away,   Happening::continued_foreground, {Phase::raw, enter_raw | relay | repaint}},
    Transition{"closed_continued_fg",   Phase::closed, Happening::continued_foreground, {Phase::closed, no_action}},
    // In the background: neither the modes nor the screen are touched.
    Transition{"raw_continued_bg",      Phase::raw,    Happening::continued_background, {Phase::away, no_action}},
    Transition{"away_continued_bg",     Phase::away,   Happening::continued_background, {Phase::away, no_action}},
    Transition{"closed_continued_bg",   Phase::closed, Happening::continued_background, {Phase::closed, no_action}},
    // A new size: laid out again at once in raw mode, at the continue when away.
    Transition{"raw_resized",           Phase::raw,    Happening::resized, {Phase::raw, relay | repaint}},
    Transition{"away_resized",          Phase::away,   Happening::resized, {Phase::away, no_action}},
    Transition{"closed_resized",        Phase::closed, Happening::resized, {Phase::closed, no_action}},
    // A key wanted in the background stops the program until it is in the foreground.
    Transition{"raw_key_wanted",        Phase::raw,    Happening::key_wanted, {Phase::raw, no_action}},
    Transition{"away_key_wanted",       Phase::away,   Happening::key_wanted, {Phase::away, wait_for_foreground}},
    Transition{"closed_key_wanted",     Phase::closed, Happening::key_wanted, {Phase::closed, no_action}},
    // An ending signal: the terminal put back if it is not yet, then death by it.
    Transition{"raw_ending_signal",     Phase::raw,    Happening::ending_signal, {Phase::closed, restore_modes | end_by_signal}},
    Transition{"away_ending_signal",    Phase::away,   Happening::ending_signal, {Phase::closed, end_by_signal}},
    Transition{"closed_ending_signal",  Phase::closed, Happening::ending_signal, {Phase::closed, end_by_signal}},
    // The script's end.
    Transition{"raw_closing",           Phase::raw,    Happening::closing, {Phase::closed, restore_modes}},
    Transition{"away_closing",          Phase::away,   Happening::closing, {Phase::closed, no_action}},
    Transition{"closed_closing",        Phase::closed, Happening::closing, {Phase::closed, no_action}}),
    [](const ::testing::TestParamInfo<Transition>& info) { return std::string(info.param.name); });
// clang-format on

struct HandBackCase {
    const char* name;
    bool cut_write;
    bool at_line_start;
    std::string bytes;
};

void PrintTo(const HandBackCase& c, std::ostream* out) {
    *out << c.name;
}

class HandBack : public ::testing::TestWithParam<HandBackCase> {};

TEST_P(HandBack, CancelsACutSequenceAndGivesThePromptALineInItsOwnColours) {
    const HandBackCase& c = GetParam();
    const console::HandBack got = console::hand_back(c.cut_write, c.at_line_start);
    EXPECT_EQ(std::string(got.bytes, got.size), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Console, HandBack,
    ::testing::Values(HandBackCase{"at_line_start", false, true, "\x1b[0m\x1b[J"},
                      HandBackCase{"mid_line", false, false, "\r\n\x1b[0m\x1b[J"},
                      HandBackCase{"cut_write", true, true, "\x18\r\n\x1b[0m\x1b[J"}),
    [](const ::testing::TestParamInfo<HandBackCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
