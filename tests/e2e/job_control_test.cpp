// The built `quiravel` under what a shell and a window do to it: stopped,
// sent to the background and brought back, resized while the word is read,
// signalled at any instant, started with signals ignored or with a screen
// nobody can write, and pasted into.

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "console/model/console.hpp"
#include "consultation/tela.hpp"
#include "testing/consultation_texts.hpp"
#include "tests/e2e/pty_terminal.hpp"

namespace {

using namespace std::chrono_literals;
using console::Position;

const std::string title = utf8_text(tela::titulo);
const std::string prompt = shown_prompt();
const std::string abacate = interpretation_of("abacate").value_or("(no entry abacate)");

// A signal sent to the process that it has not taken yet, as a stopped
// process keeps all but SIGKILL and SIGCONT (/proc/PID/status, ShdPnd: the
// process's own; SigPnd: its thread's).
bool signal_pending(pid_t pid, int signal_number) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("ShdPnd:") || line.starts_with("SigPnd:"))
            if ((std::stoull(line.substr(7), nullptr, 16) >> (signal_number - 1) & 1U) != 0)
                return true;
    return false;
}

bool becomes_stopped(PtyTerminal& terminal, pid_t pid) {
    return terminal.wait_for([&] { return process_state(pid) == 'T'; });
}

// --- Under an interactive shell -----------------------------------------------

struct ShellCase {
    const char* name;
    std::vector<std::string> argv;
    int stop_signal = SIGTSTP;  // what stops the program from outside
};

const std::vector<std::string> dash{"/bin/dash", "-i"};
const std::vector<std::string> bash{"/bin/bash", "--norc", "--noprofile", "-i"};

void PrintTo(const ShellCase& c, std::ostream* out) {
    *out << c.name;
}

// A case of a test under a shell: `argv` starts the shell.
template <typename Case>
class ShellFixture : public ::testing::TestWithParam<Case> {
  protected:
    // The shell started and showing its prompt, its modes kept.
    void start_shell() {
        Launch shell;
        shell.argv = this->GetParam().argv;
        shell.environment = {"TERM=xterm-256color", "PS1=$ ", "HISTFILE=/dev/null",
                             "ENV=", "PATH=/usr/bin:/bin"};
        terminal.start(shell);
        ASSERT_TRUE(terminal.wait_for([&] { return terminal.row_text(1).starts_with("$"); }, 10s))
            << terminal.dump();
        shell_modes = terminal.modes_now();
    }

    // The shell started, the program started from it and waiting for its word.
    void start_program() {
        ASSERT_NO_FATAL_FAILURE(start_shell());
        terminal.type(std::string(QUIRAVEL_PROGRAM) + "\r");
        ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
        program = terminal.process().only_child();
        ASSERT_GT(program, 0);
    }

    // The shell started, and `command` started from it in the background.
    void start_in_background(const std::string& command) {
        ASSERT_NO_FATAL_FAILURE(start_shell());
        terminal.type(command + " &\r");
        ASSERT_TRUE(terminal.wait_for([&] { return program_child() > 0; })) << terminal.dump();
        program = program_child();
    }

    // The shell has taken in that its job in the background stopped, as it
    // has once it says so before a prompt (an empty line asks for one): an
    // fg before that finds the job running, and bash sends it no continue.
    // `from`: the output before the stop.
    bool shell_saw_stop(std::size_t from) {
        const auto said = [&] {
            return terminal.output().find("Stopped", from) != std::string::npos;
        };
        const auto give_up = PtyTerminal::clock::now() + PtyTerminal::default_timeout;
        while (!terminal.wait_for(said, 200ms)) {
            if (PtyTerminal::clock::now() >= give_up) return false;
            terminal.type("\r");
        }
        return true;
    }

    // The shell's prompt is the last line written.
    bool prompt_below(int from_row) {
        return terminal.wait_for([&] {
            for (int row = 25; row >= from_row; --row) {
                const std::string text = terminal.row_text(row);
                if (text.empty()) continue;
                return text == "$";
            }
            return false;
        });
    }

    // The shell's own modes are in force, or come back within a moment: a
    // shell that edits its line sets its modes again whenever it reads one,
    // and may be between two lines when asked. (One that does not, as dash,
    // is where a program that leaves its modes behind shows.)
    ::testing::AssertionResult shell_modes_back() {
        if (terminal.wait_for([&] { return terminal.modes_now() == shell_modes; }, 2s))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "modes " << terminal.modes_now() << ", the shell's " << shell_modes;
    }

    // How often the title was sent since `from`, once the program has had
    // time to send more.
    std::size_t paintings_since(std::size_t from) {
        terminal.wait_for([] { return false; }, 100ms);
        const std::string sent = terminal.output().substr(from);
        std::size_t paintings = 0;
        for (std::size_t at = sent.find(title); at != std::string::npos;
             at = sent.find(title, at + 1))
            ++paintings;
        return paintings;
    }

    // The shell wrote `line` on a row of its own, from `from_row` on.
    bool shell_printed(const std::string& line, int from_row = 8) {
        return terminal.wait_for([&] {
            for (int row = from_row; row <= terminal.rows(); ++row)
                if (terminal.row_text(row) == line) return true;
            return false;
        });
    }

    // The shell's child that runs the program, once there is one; -1 until
    // then. (A pipeline has other children too.)
    pid_t program_child(const std::filesystem::path& running = QUIRAVEL_PROGRAM) {
        std::ifstream children("/proc/" + std::to_string(terminal.pid()) + "/task/" +
                               std::to_string(terminal.pid()) + "/children");
        for (pid_t child = 0; children >> child;) {
            std::error_code error;
            const auto exe =
                std::filesystem::read_symlink("/proc/" + std::to_string(child) + "/exe", error);
            if (!error && std::filesystem::equivalent(exe, running, error)) return child;
        }
        return -1;
    }

    PtyTerminal terminal{80, 25};
    TerminalModes shell_modes;
    pid_t program = -1;
};

class UnderAShell : public ShellFixture<ShellCase> {};

TEST_P(UnderAShell, StoppedBackgroundedAndBroughtBackItKeepsOutOfTheShellsWay) {
    ASSERT_NO_FATAL_FAILURE(start_program());
    terminal.type("aba");
    ASSERT_TRUE(terminal.wait_for([&] { return terminal.row_text(7) == "aba"; }))
        << terminal.dump();

    kill(program, SIGTSTP);
    ASSERT_TRUE(becomes_stopped(terminal, program)) << terminal.dump();
    ASSERT_TRUE(prompt_below(8)) << terminal.dump();
    // Stopped, the program has put the shell's modes back itself: this shell
    // does not put them back for it, or the check would prove nothing.
    EXPECT_TRUE(shell_modes_back()) << "the modes while the program is stopped";
    // The shell's lines below the word, in the terminal's own colours.
    EXPECT_EQ(terminal.foreground(1, 8), Colour::terminal_default());
    EXPECT_EQ(terminal.background(1, 25), Colour::terminal_default());

    // In the background the program runs until it needs a key, then the
    // kernel's rule for a background reader stops it: the shell keeps its
    // modes and its screen.
    const std::size_t before_bg = terminal.output().size();
    terminal.type("bg\r");
    std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(becomes_stopped(terminal, program)) << terminal.dump();
    terminal.type("echo still_$((6*7))\r");
    ASSERT_TRUE(terminal.wait_for([&] {
        for (int row = 8; row <= 25; ++row)
            if (terminal.row_text(row) == "still_42") return true;
        return false;
    })) << "the shell does not answer after bg:\n"
        << terminal.dump();
    EXPECT_TRUE(shell_modes_back()) << "the modes after bg";
    const std::string in_background = terminal.output().substr(before_bg);
    EXPECT_EQ(in_background.find("\x1b[H\x1b[J"), std::string::npos)
        << "the program painted over the shell from the background";
    EXPECT_EQ(in_background.find(prompt), std::string::npos);

    // Brought back: raw mode, one repaint of the whole screen, the word kept.
    const std::size_t before_fg = terminal.output().size();
    terminal.type("fg\r");
    ASSERT_TRUE(terminal.wait_for([&] {
        for (int row = 8; row <= 25; ++row)
            if (!terminal.row_text(row).empty()) return false;
        return terminal.row_text(7) == "aba" && terminal.cursor() == Position{4, 7} &&
               raw(terminal.modes_now());
    })) << terminal.dump();
    EXPECT_EQ(terminal.row_text(1), title);
    EXPECT_EQ(terminal.row_text(6), prompt);
    EXPECT_EQ(paintings_since(before_fg), 1U) << "the screen painted more than once after fg";

    terminal.type("cate\r");
    ASSERT_TRUE(prompt_below(11)) << terminal.dump();
    EXPECT_EQ(terminal.row_text(7), "abacate");
    EXPECT_EQ(terminal.row_text(10), abacate) << terminal.dump();
    EXPECT_TRUE(shell_modes_back());
}

// Any of the stop signals, sent from outside, as the shell's kill sends them.
class StoppedBy : public UnderAShell {};

TEST_P(StoppedBy, EachTimeItPutsTheTerminalBackAndOnFgPaintsTheScreenOnce) {
    ASSERT_NO_FATAL_FAILURE(start_program());
    terminal.type("aba");
    ASSERT_TRUE(terminal.wait_for([&] { return terminal.row_text(7) == "aba"; }))
        << terminal.dump();
    // Twice: a stop after fg is handled as the first one was.
    for (int stop = 1; stop <= 2; ++stop) {
        SCOPED_TRACE("stop " + std::to_string(stop));
        kill(program, GetParam().stop_signal);
        ASSERT_TRUE(becomes_stopped(terminal, program)) << terminal.dump();
        ASSERT_TRUE(prompt_below(8)) << terminal.dump();
        EXPECT_TRUE(shell_modes_back()) << "the modes while the program is stopped";
        // The shell's lines below the word, in the terminal's own colours.
        EXPECT_EQ(terminal.foreground(1, 8), Colour::terminal_default()) << terminal.dump();
        EXPECT_EQ(terminal.background(1, 8), Colour::terminal_default()) << terminal.dump();
        const std::size_t before_fg = terminal.output().size();
        terminal.type("fg\r");
        // The whole screen comes back from the program's memory: the shell's
        // lines are painted over, the word so far is still there.
        ASSERT_TRUE(terminal.wait_for([&] {
            for (int row = 8; row <= 25; ++row)
                if (!terminal.row_text(row).empty()) return false;
            return terminal.row_text(1) == title && terminal.row_text(6) == prompt &&
                   terminal.row_text(7) == "aba" && terminal.cursor() == Position{4, 7} &&
                   raw(terminal.modes_now());
        })) << terminal.dump();
        EXPECT_EQ(paintings_since(before_fg), 1U) << "the screen painted more than once after fg";
    }
    terminal.type("cate\r");
    ASSERT_TRUE(prompt_below(11)) << terminal.dump();
    EXPECT_EQ(terminal.row_text(7), "abacate") << "echoed once, in raw mode";
    EXPECT_EQ(terminal.row_text(10), abacate) << terminal.dump();
    EXPECT_TRUE(shell_modes_back());
}

INSTANTIATE_TEST_SUITE_P(Consultation, StoppedBy,
                         ::testing::Values(ShellCase{"tstp_under_dash", dash, SIGTSTP},
                                           ShellCase{"tstp_under_bash", bash, SIGTSTP},
                                           ShellCase{"ttin_under_dash", dash, SIGTTIN},
                                           ShellCase{"ttou_under_dash", dash, SIGTTOU}),
                         CaseName());

TEST_P(UnderAShell, StartedInTheBackgroundItWaitsForTheForeground) {
    ASSERT_NO_FATAL_FAILURE(start_shell());
    terminal.type(std::string(QUIRAVEL_PROGRAM) + " &\r");
    ASSERT_TRUE(terminal.wait_for([&] { return terminal.process().only_child() > 0; }));
    program = terminal.process().only_child();
    const std::size_t started = terminal.output().size();
    ASSERT_TRUE(becomes_stopped(terminal, program)) << terminal.dump();
    ASSERT_TRUE(shell_saw_stop(started)) << terminal.dump();
    EXPECT_TRUE(shell_modes_back()) << "the modes while in the background";
    EXPECT_EQ(terminal.output().find(prompt), std::string::npos)
        << "the program wrote its screen from the background";

    // A resize while it waits, then the foreground: one screen, at the new
    // size. The kernel tells only the foreground of a new size, here the
    // shell; the program is told as well, as a resize between its start
    // and its stop would have, and the signal waits for its continue.
    terminal.resize(60, 20);
    kill(program, SIGWINCH);
    ASSERT_TRUE(terminal.wait_for([&] { return signal_pending(program, SIGWINCH); }))
        << "the resize does not wait for the stopped program";
    const std::size_t before_fg = terminal.output().size();
    terminal.type("fg\r");
    ASSERT_TRUE(terminal.wait_for([&] {
        return terminal.row_text(1) == title && raw(terminal.modes_now()) &&
               terminal.cursor() == Position{1, 7};
    })) << terminal.dump();
    EXPECT_EQ(paintings_since(before_fg), 1U) << "the screen painted more than once after fg";
    terminal.type("abacate\r");
    ASSERT_TRUE(prompt_below(11)) << terminal.dump();
    EXPECT_EQ(terminal.row_text(9), utf8_text(tela::cabecalho)) << terminal.dump();
    EXPECT_TRUE(shell_modes_back());
}

TEST_P(UnderAShell, APasteAfterTheWordNeverReachesTheShell) {
    ASSERT_NO_FATAL_FAILURE(start_program());
    // The word, then 40 KB more, as a paste brings them, then a command.
    std::string paste = "abacate\r";
    while (paste.size() < std::size_t{40} * 1024) paste += "lorem ipsum dolor sit amet\r";
    paste += "echo INJ_$((6*7))\r";
    // Marked, as a terminal sends a paste: a loaded machine may hold the
    // typing up for longer than any quiet wait. Typed while the screen is
    // read, so that a shell that echoes the paste never blocks the typing.
    terminal.start_paste();
    ASSERT_TRUE(terminal.type_while_reading(paste)) << "the paste was not taken within 20 s";
    terminal.end_paste();
    ASSERT_TRUE(terminal.wait_for([&] { return terminal.process().only_child() < 0; }, 10s))
        << terminal.dump();
    ASSERT_TRUE(prompt_below(11)) << terminal.dump();
    // The shell is alive and answers what is typed to it now.
    terminal.type("echo OK_$((6*7))\r");
    ASSERT_TRUE(terminal.wait_for([&] {
        for (int row = 11; row <= 25; ++row)
            if (terminal.row_text(row) == "OK_42") return true;
        return false;
    })) << terminal.dump();
    EXPECT_EQ(terminal.output().find("INJ_42"), std::string::npos) << terminal.dump();
    EXPECT_EQ(terminal.output().find("lorem"), std::string::npos) << terminal.dump();
    EXPECT_EQ(terminal.row_text(10), abacate);
}

TEST_P(UnderAShell, AStopWhileTheDisplayIsStuckActsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(start_program());
    // Keys whose echo nobody reads, until the program is stuck writing it:
    // it takes no more keys.
    ASSERT_TRUE(stick_on_display(terminal)) << "the program never stopped taking keys";
    ASSERT_TRUE(waits_to_write(terminal, program));
    kill(program, SIGTSTP);
    // Stopped with the display still unread, the terminal's modes back: the
    // ones the program found (a line-editing shell sets its own once it can
    // write again).
    const auto sent = PtyTerminal::clock::now();
    while (process_state(program) != 'T' && PtyTerminal::clock::now() < sent + 5s)
        std::this_thread::sleep_for(5ms);
    ASSERT_EQ(process_state(program), 'T') << "not stopped 5 s after SIGTSTP";
    EXPECT_FALSE(raw(terminal.modes_now())) << "raw while the program is stopped";
    EXPECT_TRUE(shell_modes_back()) << "the modes while the program is stopped";
    // Ended from there, it leaves the terminal as the shell had it.
    kill(program, SIGTERM);
    kill(program, SIGCONT);
    ASSERT_TRUE(terminal.wait_for([&] { return program_child() < 0; }, 20s)) << terminal.dump();
    EXPECT_TRUE(shell_modes_back());
}

TEST_P(UnderAShell, StartedInTheBackgroundWithItsWordInAPipeItAnswersOnFg) {
    ASSERT_NO_FATAL_FAILURE(
        start_in_background("printf 'abacate\\n' | " + std::string(QUIRAVEL_PROGRAM)));
    const std::size_t started = terminal.output().size();
    ASSERT_TRUE(becomes_stopped(terminal, program)) << terminal.dump();
    EXPECT_EQ(terminal.output().find(prompt), std::string::npos)
        << "the program wrote its screen from the background";
    ASSERT_TRUE(shell_saw_stop(started)) << terminal.dump();
    terminal.type("fg\r");
    ASSERT_TRUE(terminal.wait_for([&] { return program_child() < 0; })) << terminal.dump();
    // The program may have ended before the last of its screen is read here.
    EXPECT_TRUE(terminal.wait_for([&] { return terminal.row_text(10) == abacate; }))
        << "no answer after fg:\n"
        << terminal.dump();
    EXPECT_EQ(terminal.row_text(1), title);
    EXPECT_EQ(terminal.row_text(6), prompt);
    EXPECT_EQ(terminal.row_text(7), "abacate");
    EXPECT_TRUE(shell_modes_back());
}

// The bit of a signal in a mask of /proc/PID/status (SigIgn, SigCgt).
bool in_status_mask(pid_t pid, const std::string& mask, int signal_number) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(mask + ":"))
            return (std::stoull(line.substr(mask.size() + 1), nullptr, 16) >> (signal_number - 1) &
                    1U) != 0;
    return false;
}

TEST_P(UnderAShell, StartedInTheBackgroundWithTtinIgnoredItWaitsForFgAndKeepsItIgnored) {
    ASSERT_NO_FATAL_FAILURE(start_shell());
    // While `sleep` has the foreground, nobody reads what is typed: the keys
    // wait on the terminal, and the program in the background sees them.
    terminal.type("trap '' TTIN; " + std::string(QUIRAVEL_PROGRAM) + " & sleep 1\r");
    ASSERT_TRUE(terminal.wait_for([&] {
        return program_child() > 0 && program_child("/usr/bin/sleep") > 0;
    })) << terminal.dump();
    program = program_child();
    terminal.type("fg\r");
    // Nothing stops a reader that ignores SIGTTIN: the program waits for the
    // foreground on its own, without spinning, and writes nothing.
    const double cpu_before = cpu_seconds(program);
    terminal.wait_for([] { return false; }, 300ms);
    ASSERT_EQ(program_child(), program) << "it ended in the background:\n" << terminal.dump();
    EXPECT_LT(cpu_seconds(program) - cpu_before, 0.05) << "CPU used while in the background";
    EXPECT_EQ(terminal.output().find(prompt), std::string::npos)
        << "the program wrote its screen from the background";
    EXPECT_TRUE(in_status_mask(program, "SigIgn", SIGTTIN)) << "SIGTTIN no longer ignored";
    EXPECT_FALSE(in_status_mask(program, "SigCgt", SIGTTIN)) << "SIGTTIN caught";

    // Once `sleep` ends, the shell reads the fg.
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    EXPECT_TRUE(in_status_mask(program, "SigIgn", SIGTTIN)) << "SIGTTIN no longer ignored";
    terminal.type("abacate\r");
    ASSERT_TRUE(prompt_below(11)) << terminal.dump();
    EXPECT_EQ(terminal.row_text(10), abacate) << terminal.dump();
    EXPECT_TRUE(shell_modes_back());
}

TEST_P(UnderAShell, AStopWhileTheLastFrameIsStuckShowsItWholeOnFg) {
    ASSERT_NO_FATAL_FAILURE(start_program());
    terminal.wait_until_quiet();
    // The display full before the word: the answer's frame waits to be written.
    ASSERT_TRUE(fill_display(terminal));
    terminal.type("abacate\r");
    ASSERT_TRUE(waits_to_write(terminal, program))
        << (terminal.wait_until_quiet(), terminal.dump());
    kill(program, SIGTSTP);
    ASSERT_TRUE(becomes_stopped(terminal, program)) << terminal.dump();
    ASSERT_TRUE(prompt_below(8)) << terminal.dump();
    terminal.type("fg\r");
    ASSERT_TRUE(terminal.wait_for([&] { return program_child() < 0; }, 10s)) << terminal.dump();
    ASSERT_TRUE(prompt_below(11)) << terminal.dump();
    EXPECT_EQ(terminal.row_text(7), "abacate") << terminal.dump();
    EXPECT_EQ(terminal.row_text(10), abacate) << terminal.dump();
    terminal.type("echo status_$?\r");
    EXPECT_TRUE(shell_printed("status_0", 11)) << terminal.dump();
    EXPECT_TRUE(shell_modes_back());
}

TEST_P(UnderAShell, AStopWhileTheHandBackIsStuckSendsItWholeOnFg) {
    ASSERT_NO_FATAL_FAILURE(start_program());
    // A paste that goes on after the word: the program drops its rest,
    // waiting for its end mark, while the display is filled.
    terminal.start_paste();
    terminal.type("abacate\r");
    ASSERT_TRUE(terminal.wait_for([&] { return terminal.row_text(10) == abacate; }))
        << terminal.dump();
    terminal.type("x");
    ASSERT_TRUE(fill_display(terminal));
    terminal.end_paste();
    ASSERT_TRUE(waits_to_write(terminal, program));
    // What the display took before: the hand-back is still to come.
    const std::size_t stopped = terminal.output().size();
    kill(program, SIGTSTP);
    ASSERT_TRUE(becomes_stopped(terminal, program)) << terminal.dump();
    terminal.type("fg\r");
    ASSERT_TRUE(terminal.wait_for([&] { return program_child() < 0; }, 10s)) << terminal.dump();
    // Pastes unmarked again and the cursor's colour given back, whole, by
    // the stop or after the fg. The end is no sign that all it wrote has
    // been read here: what filled the display is read first, and the
    // shell's prompt from the stop is below the answer already.
    EXPECT_TRUE(terminal.wait_for([&] {
        return terminal.output().find("\x1b[?2004l\x1b]112;\x07", stopped) != std::string::npos;
    })) << ::testing::PrintToString(terminal.output().substr(stopped));
    ASSERT_TRUE(prompt_below(11)) << terminal.dump();
    EXPECT_TRUE(shell_modes_back());
}

// The system call that the process sleeps in, as /proc/PID/syscall tells.
long sleeping_in(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
    long number = -1;
    file >> number;
    return number;
}

TEST_P(UnderAShell, AStopThatCutsAStuckWriteCancelsTheSequenceItCut) {
    ASSERT_NO_FATAL_FAILURE(start_shell());
    // The display stuck inside the take-over's operating system command
    // (stuck_display.cpp): what the display takes after it, unless
    // cancelled, is the command's text and never shown.
    terminal.type("ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" STUCK_DISPLAY_LIBRARY " " +
                  std::string(QUIRAVEL_PROGRAM) + "\r");
    const std::string cut = "\x1b]12;";
    ASSERT_TRUE(terminal.wait_for([&] {
        program = program_child();
        return program > 0 && terminal.output().find(cut) != std::string::npos &&
               sleeping_in(program) == SYS_rt_sigsuspend;
    })) << terminal.dump();
    const std::size_t stopped = terminal.output().size();
    kill(program, GetParam().stop_signal);
    ASSERT_TRUE(becomes_stopped(terminal, program)) << terminal.dump();
    ASSERT_TRUE(shell_saw_stop(stopped)) << terminal.dump();
    const std::string after = terminal.output().substr(terminal.output().find(cut) + cut.size());
    EXPECT_TRUE(after.starts_with("\x18\r\n\x1b[0m")) << ::testing::PrintToString(after);
    EXPECT_TRUE(shell_modes_back());
    // Continued, it shows its screen whole and reads on.
    terminal.type("fg\r");
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    terminal.type("abacate\r");
    ASSERT_TRUE(prompt_below(11)) << terminal.dump();
    EXPECT_EQ(terminal.row_text(10), abacate) << terminal.dump();
    EXPECT_TRUE(shell_modes_back());
}

TEST_P(UnderAShell, WithOnlyItsOutputOnTheTerminalItWaitsInTheBackgroundAsAWriter) {
    ASSERT_NO_FATAL_FAILURE(start_in_background(std::string(QUIRAVEL_PROGRAM) + " </dev/null"));
    ASSERT_TRUE(becomes_stopped(terminal, program)) << terminal.dump();
    // bash names the signal with -l, dash says "tty output".
    terminal.type("jobs -l\r");
    ASSERT_TRUE(terminal.wait_for([&] {
        return terminal.output().find("tty output") != std::string::npos ||
               terminal.output().find("TTOU") != std::string::npos;
    })) << "not stopped as a writer:\n"
        << terminal.dump();
    EXPECT_EQ(terminal.output().find("tty input"), std::string::npos);
    EXPECT_EQ(terminal.output().find("TTIN"), std::string::npos);
    EXPECT_EQ(terminal.output().find(prompt), std::string::npos)
        << "the program wrote its screen from the background";
    terminal.type("fg\r");
    ASSERT_TRUE(terminal.wait_for([&] { return program_child() < 0; })) << terminal.dump();
    EXPECT_TRUE(terminal.wait_for([&] { return terminal.row_text(6) == prompt; }))
        << terminal.dump();
    EXPECT_TRUE(shell_modes_back());
}

TEST_P(UnderAShell, StartedInTheBackgroundWithTtinIgnoredAStopStopsItWhileItWaits) {
    ASSERT_NO_FATAL_FAILURE(start_in_background("trap '' TTIN; " + std::string(QUIRAVEL_PROGRAM)));
    // Waiting on its own for the foreground, asleep.
    ASSERT_TRUE(terminal.wait_for([&] { return process_state(program) == 'S'; }));
    const std::size_t before_stop = terminal.output().size();
    kill(program, SIGTSTP);
    EXPECT_TRUE(becomes_stopped(terminal, program)) << "a stop not acted on while it waits";
    ASSERT_TRUE(shell_saw_stop(before_stop)) << terminal.dump();
    terminal.type("fg\r");
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    terminal.type("abacate\r");
    ASSERT_TRUE(prompt_below(11)) << terminal.dump();
    EXPECT_EQ(terminal.row_text(10), abacate) << terminal.dump();
}

TEST_P(UnderAShell, ItsOutputThroughAPipeIsLaidOutAtTheTerminalsWidth) {
    terminal.resize(100, 30);
    ASSERT_NO_FATAL_FAILURE(start_shell());
    terminal.type(std::string(QUIRAVEL_PROGRAM) + " | cat\r");
    ASSERT_TRUE(terminal.wait_for([&] { return terminal.row_text(6) == prompt; }))
        << terminal.dump();
    // The longest answer, broken at 100 columns rather than 80.
    terminal.type("abrir\r");
    const std::vector<std::string> rows = rows_of(interpretation_of("abrir").value_or("?"), 100);
    ASSERT_TRUE(prompt_below(10 + static_cast<int>(rows.size()))) << terminal.dump();
    for (std::size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(terminal.row_text(10 + static_cast<int>(row)), rows[row]) << terminal.dump();
    EXPECT_TRUE(shell_modes_back());
}

INSTANTIATE_TEST_SUITE_P(Consultation, UnderAShell,
                         ::testing::Values(ShellCase{"dash", dash}, ShellCase{"bash", bash}),
                         CaseName());

// --- The rest of a paste --------------------------------------------------------

struct PasteCase {
    const char* name;
    std::vector<std::string> argv;  // the shell
    bool marked;                    // sent as a terminal sends a paste
    std::chrono::milliseconds gap;  // between the word's line and the next
    bool typed_ahead = false;       // the program's command line and the word typed at once
};

void PrintTo(const PasteCase& c, std::ostream* out) {
    *out << c.name;
}

class PasteUnderAShell : public ShellFixture<PasteCase> {};

TEST_P(PasteUnderAShell, TheLinesAfterTheWordNeverRunInTheShell) {
    const PasteCase& c = GetParam();
    if (c.typed_ahead) {
        ASSERT_NO_FATAL_FAILURE(start_shell());
        terminal.type(std::string(QUIRAVEL_PROGRAM) + "\r");
    } else {
        ASSERT_NO_FATAL_FAILURE(start_program());
    }
    if (c.marked) terminal.start_paste();
    const auto typed = PtyTerminal::clock::now();
    terminal.type("abacate\r");
    terminal.wait_for([] { return false; }, c.gap);
    terminal.type("echo INJ_$((6*7))\r");
    // Unmarked, the rest is known by the quiet after it: a run where this
    // side was held up for half of it proves nothing.
    const auto gap = PtyTerminal::clock::now() - typed;
    if (c.marked) terminal.end_paste();
    if (!c.marked &&
        gap >= std::chrono::milliseconds(console::Console::paste_quiet_milliseconds) / 2)
        GTEST_SKIP() << "the lines were typed "
                     << std::chrono::duration_cast<std::chrono::milliseconds>(gap).count()
                     << " ms apart on a loaded machine";
    ASSERT_TRUE(terminal.wait_for([&] { return terminal.process().only_child() < 0; }, 10s))
        << terminal.dump();
    ASSERT_TRUE(prompt_below(11)) << terminal.dump();
    EXPECT_EQ(terminal.row_text(10), abacate);
    // The shell is alive and answers what is typed to it now.
    terminal.type("echo OK_$((6*7))\r");
    EXPECT_TRUE(shell_printed("OK_42", 11)) << terminal.dump();
    EXPECT_EQ(terminal.output().find("INJ_42"), std::string::npos) << terminal.dump();
    EXPECT_TRUE(shell_modes_back());
}

INSTANTIATE_TEST_SUITE_P(
    Consultation, PasteUnderAShell,
    ::testing::Values(PasteCase{"typed_1_ms_later_under_dash", dash, false, 1ms},
                      PasteCase{"typed_5_ms_later_under_bash", bash, false, 5ms},
                      PasteCase{"typed_10_ms_later_under_dash", dash, false, 10ms},
                      // A paste over a slow link comes in pieces far apart.
                      PasteCase{"pasted_in_pieces_100_ms_apart_under_dash", dash, true, 100ms},
                      PasteCase{"pasted_in_pieces_300_ms_apart_under_bash", bash, true, 300ms},
                      // Typed with the command, before the program's first screen.
                      PasteCase{"typed_ahead_10_ms_later_under_dash", dash, false, 10ms, true},
                      PasteCase{"typed_ahead_5_ms_later_under_bash", bash, false, 5ms, true}),
    CaseName());

// --- A new window size --------------------------------------------------------

struct ResizeCase {
    const char* name;
    int columns, rows;            // at the start
    int new_columns, new_rows;    // while the word is read
    std::string before = "abac";  // typed before the resize
    std::string after = "ate\r";  // and after it
};

// The alphabet over and over, `count` letters: rows that differ at every width.
std::string alphabets(std::size_t count) {
    std::string letters(count, 'a');
    for (std::size_t i = 0; i < count; ++i) letters[i] = static_cast<char>('a' + i % 26);
    return letters;
}

void PrintTo(const ResizeCase& c, std::ostream* out) {
    *out << c.name;
}

class ResizedWhileReading : public ::testing::TestWithParam<ResizeCase> {};

// Every cell's text and colours where the two screens differ.
std::string differences(const PtyTerminal& got, const PtyTerminal& expected) {
    std::ostringstream out;
    int count = 0;
    for (int row = 1; row <= expected.rows(); ++row)
        for (int column = 1; column <= expected.columns(); ++column)
            if (got.cell_text(column, row) != expected.cell_text(column, row) ||
                got.foreground(column, row) != expected.foreground(column, row) ||
                got.background(column, row) != expected.background(column, row))
                if (++count <= 10)
                    out << "(" << column << ", " << row << ") \"" << got.cell_text(column, row)
                        << "\" " << got.foreground(column, row) << " on "
                        << got.background(column, row) << ", expected \""
                        << expected.cell_text(column, row) << "\" "
                        << expected.foreground(column, row) << " on "
                        << expected.background(column, row) << "\n";
    if (got.cursor() != expected.cursor())
        out << "cursor " << got.cursor() << ", expected " << expected.cursor() << "\n";
    return out.str();
}

TEST_P(ResizedWhileReading, ShowsTheScreenOfAConsultationStartedAtTheNewSize) {
    const ResizeCase& c = GetParam();
    PtyTerminal resized(c.columns, c.rows);
    resized.start(QUIRAVEL_PROGRAM);
    ASSERT_TRUE(waiting_for_word(resized)) << resized.dump();
    ASSERT_TRUE(resized.type_while_reading(c.before)) << resized.dump();
    // Every key read and echoed, then the new size and the screen sent for it.
    ASSERT_TRUE(resized.wait_for([&] { return resized.process().unread_input() == 0; }));
    resized.wait_until_quiet();
    const std::size_t before_resize = resized.output().size();
    resized.resize(c.new_columns, c.new_rows);
    ASSERT_TRUE(resized.wait_for([&] { return resized.output().size() > before_resize; }))
        << "nothing sent for the new size";
    ASSERT_TRUE(resized.type_while_reading(c.after)) << resized.dump();
    ASSERT_TRUE(resized.wait_exit()) << resized.dump();

    PtyTerminal fresh(c.new_columns, c.new_rows);
    fresh.start(QUIRAVEL_PROGRAM);
    ASSERT_TRUE(fresh.wait_for([&] { return raw(fresh.modes_now()); })) << fresh.dump();
    ASSERT_TRUE(fresh.type_while_reading(c.before + c.after)) << fresh.dump();
    ASSERT_TRUE(fresh.wait_exit()) << fresh.dump();

    EXPECT_EQ(differences(resized, fresh), "") << "resized:\n"
                                               << resized.dump() << "started at that size:\n"
                                               << fresh.dump();
    EXPECT_EQ(resized.modes_now(), resized.modes_before());
}

INSTANTIATE_TEST_SUITE_P(Consultation, ResizedWhileReading,
                         ::testing::Values(ResizeCase{"shrunk_80x25_to_40x12", 80, 25, 40, 12},
                                           ResizeCase{"grown_40x12_to_100x30", 40, 12, 100, 30},
                                           ResizeCase{"narrowed_80x25_to_50x25", 80, 25, 50, 25},
                                           ResizeCase{"widened_40x25_to_80x25", 40, 25, 80, 25},
                                           // Lower than the answer's row: the screen scrolls.
                                           ResizeCase{"shortened_80x25_to_80x8", 80, 25, 80, 8},
                                           ResizeCase{"heightened_80x8_to_80x25", 80, 8, 80, 25},
                                           // More keys than 64 Ki, each in the word's echo.
                                           ResizeCase{"after_65601_keys_80x25_to_60x20", 80, 25, 60,
                                                      20, alphabets(65601), "\r"}),
                         CaseName());

// --- Signals at any instant -----------------------------------------------------

class SignalAtTheEnd : public ::testing::TestWithParam<int> {};

TEST_P(SignalAtTheEnd, NeverLeavesTheTerminalRaw) {
    const int signal = GetParam();
    std::mt19937 random(static_cast<unsigned>(signal));
    std::uniform_int_distribution<int> delay_us(0, 400);
    int raw_left = 0;
    for (int run = 0; run < 150; ++run) {
        PtyTerminal terminal(80, 25);
        terminal.start(QUIRAVEL_PROGRAM);
        ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
        terminal.type("abacate\r");
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        kill(terminal.pid(), signal);
        ASSERT_TRUE(terminal.wait_exit()) << "run " << run << ":\n" << terminal.dump();
        if (terminal.modes_now() != terminal.modes_before()) ++raw_left;
    }
    EXPECT_EQ(raw_left, 0) << "runs that left the terminal's modes changed, of 150";
}

INSTANTIATE_TEST_SUITE_P(Consultation, SignalAtTheEnd, ::testing::Values(SIGTERM, SIGHUP, SIGTSTP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// Keys that the terminal holds unread when the program stops or ends go with
// it: none reaches whoever reads the terminal next.
class UnreadKeysAt : public ::testing::TestWithParam<int> {};

TEST_P(UnreadKeysAt, AreDroppedNotLeftForTheShell) {
    const int signal = GetParam();
    PtyTerminal terminal(80, 25);
    terminal.start(QUIRAVEL_PROGRAM);
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    kill(terminal.pid(), SIGSTOP);
    ASSERT_TRUE(becomes_stopped(terminal, terminal.pid()));
    // A line, ended as the shell's modes end one (raw, Enter stays CR): what
    // the shell would take as a command.
    const std::string line = std::string(4000, 'x') + "\n";
    terminal.type(line);
    // All of it on the terminal's side, which takes typing a moment later.
    ASSERT_TRUE(terminal.wait_for(
        [&] { return terminal.process().unread_input() == static_cast<int>(line.size()); }));
    kill(terminal.pid(), signal);
    kill(terminal.pid(), SIGCONT);
    ASSERT_TRUE(terminal.wait_exit()) << terminal.dump();
    EXPECT_EQ(terminal.process().input_left(), 0) << "keys left for the shell";
}

INSTANTIATE_TEST_SUITE_P(Consultation, UnreadKeysAt, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

TEST(Consultation, ContinuedAfterSigstopItRepaintsAtOnceWithNoKeyTyped) {
    PtyTerminal terminal(80, 25);
    terminal.start(QUIRAVEL_PROGRAM);
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    terminal.wait_until_quiet();
    kill(terminal.pid(), SIGSTOP);
    ASSERT_TRUE(becomes_stopped(terminal, terminal.pid()));
    const std::size_t before = terminal.output().size();
    kill(terminal.pid(), SIGCONT);
    EXPECT_TRUE(terminal.wait_for([&] {
        return terminal.output().find(title, before) != std::string::npos;
    })) << "no repaint after the continue";
    terminal.type("abacate\r");
    ASSERT_TRUE(terminal.wait_exit()) << terminal.dump();
}

// What /proc/PID/io counts of a process: its reads and writes, as calls.
struct CallCounts {
    long reads = -1, writes = -1;
};
CallCounts io_calls(pid_t pid) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    CallCounts counts;
    for (std::string line; std::getline(io, line);) {
        if (line.starts_with("syscr: ")) counts.reads = std::stol(line.substr(7));
        if (line.starts_with("syscw: ")) counts.writes = std::stol(line.substr(7));
    }
    return counts;
}

TEST(Consultation, APasteIntoTheWordIsReadAndEchoedInAFewCalls) {
    PtyTerminal terminal(80, 25);
    terminal.start(QUIRAVEL_PROGRAM);
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    terminal.wait_until_quiet();
    const CallCounts before = io_calls(terminal.pid());
    ASSERT_GE(before.reads, 0) << "no /proc/PID/io";
    // 200 keys that the terminal holds at once: a Backspace after each
    // letter, so that the word stays within its room and each is echoed.
    std::string keys;
    for (int key = 0; key < 100; ++key) keys += "b\x7f";
    terminal.type(keys + "z");
    ASSERT_TRUE(terminal.wait_for([&] { return terminal.row_text(7) == "z"; })) << terminal.dump();
    terminal.wait_until_quiet();
    const CallCounts after = io_calls(terminal.pid());
    EXPECT_LE(after.reads - before.reads, 3);
    EXPECT_LE(after.writes - before.writes, 3);
    terminal.type("\r");
    ASSERT_TRUE(terminal.wait_exit()) << terminal.dump();
}

TEST(Consultation, ASignalTheCallerIgnoredStaysIgnored) {
    PtyTerminal terminal(80, 25);
    Launch launch;
    launch.argv = {"/bin/sh", "-c", std::string("trap '' HUP; exec ") + QUIRAVEL_PROGRAM};
    terminal.start(launch);
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    kill(terminal.pid(), SIGHUP);
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(terminal.running()) << "ended by the SIGHUP its caller ignores";
    terminal.type("abacate\r");
    ASSERT_TRUE(terminal.wait_exit()) << terminal.dump();
    EXPECT_TRUE(WIFEXITED(terminal.exit_status()));
    EXPECT_EQ(terminal.row_text(10), abacate);
}

}  // namespace

namespace {

TEST(Consultation, ASignalThatCutsAWriteCancelsTheSequenceItMayHaveCut) {
    PtyTerminal terminal(80, 25);
    terminal.start(QUIRAVEL_PROGRAM);
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    // Keys whose echo nobody reads, until the program is stuck in a write.
    PtyProcess& process = terminal.process();
    ASSERT_TRUE(stick_on_display(terminal)) << "the program never stopped taking keys";
    ASSERT_TRUE(waits_to_write(terminal, terminal.pid()));
    // Held still, the display emptied, then ended while its write is cut.
    kill(terminal.pid(), SIGSTOP);
    ASSERT_TRUE(terminal.wait_for([&] { return process_state(terminal.pid()) == 'T'; }));
    std::string drained;
    while (process.read(drained, 100ms)) {
    }
    const std::size_t cut_at = terminal.output().size() + drained.size();
    kill(terminal.pid(), SIGTERM);
    kill(terminal.pid(), SIGCONT);
    std::string rest;
    while (process.running(rest)) process.read(rest, 10ms);
    ASSERT_TRUE(WIFSIGNALED(process.exit_status()));
    EXPECT_EQ(WTERMSIG(process.exit_status()), SIGTERM);
    EXPECT_EQ(process.modes_now(), process.modes_before());
    // CAN ends whatever sequence or character the cut left half sent; then
    // a line of its own, the default colours, the rows below erased. The
    // modes are back first, so the line feed may come as CR LF.
    EXPECT_TRUE(rest.ends_with("\x18\r\n\x1b[0m\x1b[J\x1b[?2004l\x1b]112;\x07") ||
                rest.ends_with("\x18\r\r\n\x1b[0m\x1b[J\x1b[?2004l\x1b]112;\x07"))
        << ::testing::PrintToString(rest.substr(rest.size() > 16 ? rest.size() - 16 : 0)) << " of "
        << rest.size() << " bytes after " << cut_at;
}

}  // namespace
