// What must hold of every transition of the console's life, whatever the
// table's cells say: the terminal is put back exactly when a step leaves
// raw mode while the terminal is the program's, raw mode is entered exactly
// when a step comes to it, closed is never left, and an ending signal always
// closes. What the cells that matter do is tested through the console
// (console_test.cpp), by what the display is sent, and the hand-back by what
// a terminal emulator shows after it (renderer_test.cpp); here, the form of
// the commands it sends.

#include "console/model/lifecycle.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using console::Happening;
using console::Phase;
using console::step;

constexpr Phase phases[] = {Phase::raw, Phase::left_alone, Phase::closed};
constexpr Happening happenings[] = {
    Happening::stop,    Happening::continued_foreground, Happening::continued_background,
    Happening::resized, Happening::key_wanted,           Happening::ending_signal,
    Happening::closing};

std::string name(Phase phase, Happening happening) {
    return "phase " + std::to_string(static_cast<int>(phase)) + ", happening " +
           std::to_string(static_cast<int>(happening));
}

TEST(Lifecycle, ModesArePutBackExactlyWhenAStepLeavesRawWhileTheTerminalIsOurs) {
    for (const Phase phase : phases)
        for (const Happening happening : happenings) {
            const console::Step next = step(phase, happening);
            const bool leaves_raw = phase == Phase::raw && next.next != Phase::raw;
            // Continued in the background, the shell has the terminal in its
            // own modes: writing the hand-back or the found modes over them
            // would break its line editing. Nothing is put back, and the
            // platform is told so.
            const bool shell_has_it = happening == Happening::continued_background;
            EXPECT_EQ(next.actions.restore_modes, leaves_raw && !shell_has_it)
                << name(phase, happening);
            EXPECT_EQ(next.actions.leave_alone, leaves_raw && shell_has_it)
                << name(phase, happening);
            // Raw mode is set whenever the terminal is given back to the
            // program, even from raw: a stop that could not be caught left
            // the modes to the shell.
            EXPECT_EQ(next.actions.enter_raw,
                      happening == Happening::continued_foreground && phase != Phase::closed)
                << name(phase, happening);
            if (next.actions.enter_raw) {
                EXPECT_EQ(next.next, Phase::raw) << name(phase, happening);
            }
            if (next.next == Phase::raw && phase != Phase::raw) {
                EXPECT_TRUE(next.actions.enter_raw) << name(phase, happening);
            }
        }
}

TEST(Lifecycle, ClosedIsNeverLeftAndAnEndingSignalAlwaysCloses) {
    for (const Phase phase : phases)
        for (const Happening happening : happenings) {
            const console::Step next = step(phase, happening);
            if (phase == Phase::closed) {
                EXPECT_EQ(next.next, Phase::closed) << name(phase, happening);
                EXPECT_FALSE(next.actions.enter_raw || next.actions.restore_modes ||
                             next.actions.lay_out_again || next.actions.repaint)
                    << name(phase, happening);
            }
            if (happening == Happening::ending_signal) {
                EXPECT_EQ(next.next, Phase::closed) << name(phase, happening);
                EXPECT_TRUE(next.actions.end_by_signal) << name(phase, happening);
            } else {
                EXPECT_FALSE(next.actions.end_by_signal) << name(phase, happening);
            }
            // The platform is closed once, by the script's end.
            EXPECT_EQ(next.actions.close, happening == Happening::closing && phase != Phase::closed)
                << name(phase, happening);
        }
}

// An operating system command with no parameter (ESC ] 112 BEL) is taken by
// some emulators (mlterm) for one that goes on until a ';' and swallows what
// follows it; with its separator every emulator ends it at its BEL.
TEST(Console, EveryOperatingSystemCommandSentCarriesItsSeparator) {
    const console::HandBack back = console::hand_back(true, false);
    for (const std::string_view sent :
         {console::take_over, std::string_view(back.bytes, back.size)}) {
        std::size_t commands = 0;
        for (std::size_t at = sent.find("\x1b]"); at != std::string_view::npos;
             at = sent.find("\x1b]", at + 1)) {
            ++commands;
            const std::size_t after_number = sent.find_first_not_of("0123456789", at + 2);
            ASSERT_NE(after_number, std::string_view::npos) << ::testing::PrintToString(sent);
            EXPECT_EQ(sent[after_number], ';') << ::testing::PrintToString(sent.substr(at));
        }
        EXPECT_GT(commands, 0U) << ::testing::PrintToString(sent);
    }
}

}  // namespace
