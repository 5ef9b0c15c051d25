// The Windows program under wine, on a pseudo-terminal read back through a
// real terminal emulator. Wine's console on a terminal shows its buffer as
// escape sequences of its own: what is checked is what a user at that
// terminal sees (the texts, the colours of the characters drawn, the
// cursor, the exit status, the terminal's modes afterwards), not the bytes.
// Wine's translation paints no background, so backgrounds are not checked.
//
// Under wine the program is alone in its console (no Windows shell shares
// it), as when started from the desktop: it asks for a key after the answer.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "codepage/utf8.hpp"
#include "console/model/failure.hpp"
#include "console/model/session_console.hpp"
#include "consultation/tela.hpp"
#include "dictionary/dicionario.hpp"
#include "testing/consultation_texts.hpp"
#include "tests/e2e/pty_terminal.hpp"

namespace {

using namespace std::chrono_literals;
using console::Position;

const std::string title = utf8_text(tela::titulo);
const std::string welcome = utf8_text(tela::boas_vindas);
const std::string help = utf8_text(tela::ajuda);
const std::string prompt = shown_prompt();
const std::string heading = utf8_text(tela::cabecalho);
const std::string not_found = utf8_text(nao_encontrada);
const std::string press_a_key = console::session::press_a_key;

const Colour red = shown_colour(4);
const Colour green = shown_colour(2);
const Colour white = shown_colour(15);

// Wine's own start: its first start in a prefix takes seconds.
constexpr std::chrono::milliseconds wine_timeout = 30s;

struct Line {
    std::string text;
    Colour colour = white;
};

// The screen after a consultation that echoed `echo` and answered `answer`,
// in a window `width` columns wide and tall enough not to scroll.
std::vector<Line> consultation_screen(int width, const std::string& echo,
                                      const std::string& answer) {
    std::vector<Line> screen(9);
    screen[0] = {title, red};
    // The help's row is written after the welcome's, over whatever of the
    // welcome wrapped onto it.
    const auto welcome_rows = rows_of(welcome, width);
    const auto help_rows = rows_of(help, width);
    screen[2] = {welcome_rows[0], green};
    for (std::size_t i = 0; i < help_rows.size(); ++i) screen[3 + i] = {help_rows[i], green};
    screen[5] = {prompt, white};
    screen[6] = {echo, white};
    screen[8] = {heading, white};
    for (const std::string& row : rows_of(answer, width)) screen.push_back({row, white});
    return screen;
}

void expect_screen(const PtyTerminal& terminal, const std::vector<Line>& expected) {
    std::ostringstream faults;
    for (int row = 1; row <= static_cast<int>(expected.size()); ++row) {
        const Line& line = expected[row - 1];
        if (terminal.row_text(row) != line.text)
            faults << "row " << row << ": \"" << terminal.row_text(row) << "\", expected \""
                   << line.text << "\"\n";
        for (int column = 1; column <= terminal.columns(); ++column)
            if (terminal.cell_text(column, row) != " " &&
                terminal.foreground(column, row) != line.colour)
                faults << "cell (" << column << ", " << row << "): foreground "
                       << terminal.foreground(column, row) << ", expected "
                       << ::testing::PrintToString(line.colour) << "\n";
    }
    EXPECT_TRUE(faults.str().empty()) << faults.str() << "screen:\n" << terminal.dump();
}

// Wine's console gives the terminal its modes back from a process of its
// own, a moment after the program has ended; were wine the session's
// leader, its end would hang the terminal up first, under load before
// that process has given anything back. As from a shell, the session stays
// up until the modes are back (5 s at most), and ends with wine's status;
// Ctrl-C reaches wine, the shell only waits.
const char* const in_a_session =
    "trap : INT; before=$(stty -g </dev/tty); /usr/bin/wine \"$0\"; status=$?; n=0; "
    "while [ \"$(stty -g </dev/tty)\" != \"$before\" ] && [ $n -lt 50 ]; do "
    "sleep 0.1; n=$((n + 1)); done; exit $status";

Launch under_wine(StdinFrom input, std::string piped, StdoutTo output = StdoutTo::terminal) {
    Launch launch;
    launch.argv = {"/bin/sh", "-c", in_a_session, QUIRAVEL_WINDOWS_PROGRAM};
    launch.input = input;
    launch.piped_input = std::move(piped);
    launch.output = output;
    // Wine's console speaks the terminal's character set by the locale.
    launch.environment = {"TERM=xterm-256color", "LANG=C.UTF-8", "PATH=/usr/bin:/bin",
                          std::string("WINEPREFIX=") + QUIRAVEL_WINE_PREFIX, "WINEDEBUG=-all"};
    return launch;
}

// The prompt on its row, the cursor after it and the terminal reading single
// keys: the program waits for the word. Wine's console sets the terminal's
// modes itself once it shows something, its signal keys left on.
bool waiting_under_wine(PtyTerminal& terminal) {
    return terminal.wait_for(
        [&] {
            return terminal.row_text(6) == prompt && terminal.cursor() == Position{1, 7} &&
                   single_keys(terminal.modes_now());
        },
        wine_timeout);
}

// Wine's console gives the terminal its modes back from a process of its
// own, which may end after the program: waited for, not raced.
::testing::AssertionResult gives_the_terminal_back(PtyTerminal& terminal) {
    if (terminal.wait_for([&] { return terminal.modes_now() == terminal.modes_before(); }, 10s))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the terminal's modes differ";
}

// A thread of the process sleeps writing to `path`.
bool writing_to(pid_t pid, const std::filesystem::path& path) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream call(task.path() / "syscall");
        long number = -1;
        std::string descriptor;
        if (!(call >> number >> descriptor) || number != 1) continue;  // write(2)
        const std::string target =
            std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/fd/" +
                                              std::to_string(std::stol(descriptor, nullptr, 16)),
                                          error);
        if (target == path) return true;
    }
    return false;
}

struct WineCase {
    const char* name;
    std::string keys;
    std::string echoed;  // row 7 afterwards
    std::string answer;  // the entry of this key; empty: not found
    int columns = 80;
    int rows = 25;
    StdinFrom input = StdinFrom::terminal;  // otherwise the keys come from a pipe
};

void PrintTo(const WineCase& c, std::ostream* out) {
    *out << c.name;
}

class Wine : public ::testing::TestWithParam<WineCase> {};

TEST_P(Wine, ConsultationIsShownAnsweredAndEnds) {
    const WineCase& c = GetParam();
    std::string answer = not_found;
    if (!c.answer.empty()) {
        const std::optional<std::string> entry = interpretation_of(c.answer);
        ASSERT_TRUE(entry) << "no entry " << c.answer;
        answer = *entry;
    }
    const std::vector<Line> expected = consultation_screen(c.columns, c.echoed, answer);
    ASSERT_LT(static_cast<int>(expected.size()), c.rows) << "the case's window would scroll";
    const Position below_the_answer{1, static_cast<int>(expected.size()) + 1};

    PtyTerminal terminal(c.columns, c.rows);
    const bool keyboard = c.input == StdinFrom::terminal;
    terminal.start(under_wine(c.input, keyboard ? std::string() : c.keys));
    if (keyboard) {
        ASSERT_TRUE(waiting_under_wine(terminal)) << terminal.dump();
        terminal.type(c.keys);
        // Alone in its console, it asks for a key on the last row.
        ASSERT_TRUE(terminal.wait_for([&] { return terminal.row_text(c.rows) == press_a_key; }))
            << terminal.dump();
        EXPECT_TRUE(terminal.running()) << "it did not wait for the key";
        terminal.type("x");
    }
    ASSERT_TRUE(terminal.wait_exit(wine_timeout)) << terminal.dump();
    EXPECT_TRUE(WIFEXITED(terminal.exit_status()) && WEXITSTATUS(terminal.exit_status()) == 0)
        << "status " << terminal.exit_status() << ", screen:\n"
        << terminal.dump();
    expect_screen(terminal, expected);
    // The last row's request is gone, and the cursor is on a line of its own.
    EXPECT_EQ(terminal.row_text(c.rows), "");
    EXPECT_EQ(terminal.cursor(), below_the_answer) << terminal.dump();
    EXPECT_TRUE(gives_the_terminal_back(terminal));
}

INSTANTIATE_TEST_SUITE_P(
    Consultation, Wine,
    ::testing::Values(
        WineCase{"abacate", "abacate\r", "abacate", "abacate"},
        WineCase{"agua_typed_with_a_backspace",
                 "\xC3\xA1guz\x7f"
                 "a\r",
                 "\xC3\xA1gua", "\xC3\xA1gua"},
        WineCase{"accented_capital_is_not_lowered", "\xC3\x81gua\r", "\xC3\x81gua", ""},
        WineCase{"word_not_found", "xyzzy\r", "xyzzy", ""},
        WineCase{"abrir_wraps_at_column_80", "abrir\r", "abrir", "abrir"},
        WineCase{"window_of_40_by_12", "abacate\r", "abacate", "abacate", 40, 12},
        WineCase{"keys_from_a_file", "abacate\n", "abacate", "abacate", 80, 25, StdinFrom::pipe}));

// A display that cannot be written: status 1 and one line that says why,
// a full device, or a pipe whose reader is gone (wine says
// ERROR_PIPE_NOT_CONNECTED for it).
TEST(Wine, AScreenThatCannotBeWrittenIsStatusOneAndOneLine) {
    for (const auto& [output, why] :
         {std::pair{StdoutTo::dev_full, console::failure::no_space},
          std::pair{StdoutTo::closed_pipe, console::failure::reader_gone}}) {
        PtyTerminal terminal(80, 25);
        terminal.start(under_wine(StdinFrom::dev_null, {}, output));
        ASSERT_TRUE(terminal.wait_exit(wine_timeout)) << terminal.dump();
        ASSERT_TRUE(WIFEXITED(terminal.exit_status())) << terminal.exit_status();
        EXPECT_EQ(WEXITSTATUS(terminal.exit_status()), 1) << why;
        EXPECT_EQ(terminal.row_text(1), std::string(console::write_failure) + why)
            << terminal.dump();
    }
}

// Ctrl-C, which reaches a wine program as the terminal's signal, ends the
// program and gives the terminal back, even while it is stuck writing to a
// pipe that nobody reads (filled before, and held by the program alone).
TEST(Wine, CtrlCEndsItThoughNobodyReadsItsOutput) {
    const std::string fifo = std::string(QUIRAVEL_WINE_PREFIX) + ".fifo";
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    PtyTerminal terminal(80, 25);
    Launch launch = under_wine(StdinFrom::terminal, {});
    launch.argv = {"/bin/sh", "-c",
                   "exec 3<>\"$1\" && head -c 65536 /dev/zero >&3 && exec /usr/bin/wine \"$0\" >&3",
                   QUIRAVEL_WINDOWS_PROGRAM, fifo};
    terminal.start(launch);
    const bool stuck =
        terminal.wait_for([&] { return writing_to(terminal.pid(), fifo); }, wine_timeout);
    std::filesystem::remove(fifo);
    ASSERT_TRUE(stuck) << "not seen writing to the pipe";
    terminal.type("\x03");
    ASSERT_TRUE(terminal.wait_exit(10s)) << "Ctrl-C did not end it";
    EXPECT_TRUE(gives_the_terminal_back(terminal));
}

// Ctrl-C at the prompt: the program ends, the terminal as it was found.
TEST(Wine, CtrlCAtThePromptEndsIt) {
    PtyTerminal terminal(80, 25);
    terminal.start(under_wine(StdinFrom::terminal, {}));
    ASSERT_TRUE(waiting_under_wine(terminal)) << terminal.dump();
    terminal.type("\x03");
    ASSERT_TRUE(terminal.wait_exit(10s)) << "Ctrl-C did not end it\n" << terminal.dump();
    EXPECT_TRUE(gives_the_terminal_back(terminal));
}

// Keys from a pipe or a file: what follows the word is left to the next
// reader.
TEST(Wine, WhatFollowsTheWordIsTheNextReaders) {
    const std::string file = std::string(QUIRAVEL_WINE_PREFIX) + ".input";
    std::ofstream(file) << "abacate\nresto\n";
    for (const std::string& command :
         {std::string("printf 'abacate\\nresto\\n' | { /usr/bin/wine \"$0\" >/dev/null; cat; }"),
          std::string("{ /usr/bin/wine \"$0\" >/dev/null; cat; } <\"$1\"")}) {
        PtyTerminal terminal(80, 25);
        Launch launch = under_wine(StdinFrom::terminal, {});
        launch.argv = {"/bin/sh", "-c", command, QUIRAVEL_WINDOWS_PROGRAM, file};
        terminal.start(launch);
        ASSERT_TRUE(terminal.wait_exit(wine_timeout)) << terminal.dump();
        EXPECT_EQ(terminal.row_text(1), "resto") << command << "\n" << terminal.dump();
    }
}

// Standard output a file, as under an emulator that gives the program pipes:
// the frames are a terminal's bytes, which a terminal of the default 80 x 25
// shows as the consultation's screen.
TEST(Wine, OutputThatIsNoConsoleGetsATerminalsBytes) {
    const std::string file = std::string(QUIRAVEL_WINE_PREFIX) + ".output";
    PtyTerminal terminal(80, 25);
    Launch launch = under_wine(StdinFrom::pipe, "abacate\n");
    launch.argv = {"/bin/sh", "-c", "exec /usr/bin/wine \"$0\" >\"$1\"", QUIRAVEL_WINDOWS_PROGRAM,
                   file};
    terminal.start(launch);
    ASSERT_TRUE(terminal.wait_exit(wine_timeout)) << terminal.dump();
    EXPECT_TRUE(WIFEXITED(terminal.exit_status()) && WEXITSTATUS(terminal.exit_status()) == 0)
        << terminal.exit_status();
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(bytes.find("\x1b[H\x1b[J"), std::string::npos) << "no clear in the frames";
    Emulator shown(80, 25);
    shown.feed(bytes);
    const std::optional<std::string> abacate = interpretation_of("abacate");
    ASSERT_TRUE(abacate);
    const std::vector<Line> expected = consultation_screen(80, "abacate", *abacate);
    std::ostringstream faults;
    for (int row = 1; row <= static_cast<int>(expected.size()); ++row) {
        if (shown.row_text(row) != expected[row - 1].text)
            faults << "row " << row << ": \"" << shown.row_text(row) << "\"\n";
        if (shown.cell_text(1, row) != " " && shown.foreground(1, row) != expected[row - 1].colour)
            faults << "row " << row << ": foreground " << shown.foreground(1, row) << "\n";
    }
    EXPECT_EQ(faults.str(), "") << shown.dump();
    // The close's line of its own, and no other.
    EXPECT_EQ(shown.cursor(), (Position{1, static_cast<int>(expected.size()) + 1})) << shown.dump();
    // Put back as the terminal's own backend does: a line of its own, the
    // default colours, pastes unmarked, the cursor in its own colour.
    EXPECT_TRUE(bytes.ends_with("\r\n\x1b[0m\x1b[J\x1b[?2004l\x1b]112;\x07"))
        << ::testing::PrintToString(
               bytes.substr(bytes.size() - std::min<std::size_t>(12, bytes.size())));
}

// Keys from a pipe whose writer is slow: the screen is shown before the
// first of them, not once they come.
TEST(Wine, ScreenIsShownBeforeASlowPipeSendsAKey) {
    PtyTerminal terminal(80, 25);
    Launch launch = under_wine(StdinFrom::terminal, {});
    launch.argv = {"/bin/sh", "-c", "{ sleep 4; echo abacate; } | exec /usr/bin/wine \"$0\"",
                   QUIRAVEL_WINDOWS_PROGRAM};
    const auto started = PtyTerminal::clock::now();
    terminal.start(launch);
    ASSERT_TRUE(terminal.wait_for([&] { return terminal.row_text(6) == prompt; }, 3500ms))
        << terminal.dump();
    EXPECT_LT(PtyTerminal::clock::now() - started, 3500ms);
    ASSERT_TRUE(terminal.wait_exit(wine_timeout)) << terminal.dump();
    EXPECT_EQ(terminal.row_text(7), "abacate") << terminal.dump();
}

// Started from a command prompt, which shares the console, it ends at once
// after the answer, as on Linux: no request for a key.
TEST(Wine, FromACommandPromptItEndsAtOnce) {
    std::string windows_path = std::string("Z:") + QUIRAVEL_WINDOWS_PROGRAM;
    std::replace(windows_path.begin(), windows_path.end(), '/', '\\');
    PtyTerminal terminal(80, 25);
    Launch launch = under_wine(StdinFrom::terminal, {});
    launch.argv = {"/usr/bin/wine", "cmd.exe", "/c", windows_path};
    terminal.start(launch);
    ASSERT_TRUE(waiting_under_wine(terminal)) << terminal.dump();
    terminal.type("abacate\r");
    ASSERT_TRUE(terminal.wait_exit(wine_timeout)) << terminal.dump();
    EXPECT_TRUE(WIFEXITED(terminal.exit_status()) && WEXITSTATUS(terminal.exit_status()) == 0)
        << terminal.exit_status();
    const std::optional<std::string> abacate = interpretation_of("abacate");
    ASSERT_TRUE(abacate);
    expect_screen(terminal, consultation_screen(80, "abacate", *abacate));
    EXPECT_EQ(terminal.row_text(25), "") << terminal.dump();
    EXPECT_EQ(terminal.cursor(), (Position{1, 11})) << terminal.dump();
}

}  // namespace
