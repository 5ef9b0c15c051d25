// The keys as they come to the built `quiravel`: a paste that the terminal
// marks, a key's sequence cut by a pause, a new size once the word is read,
// input that never ends the word, and what is left for whoever reads next.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "consultation/tela.hpp"
#include "dictionary/dicionario.hpp"
#include "testing/consultation_texts.hpp"
#include "tests/e2e/pty_terminal.hpp"

namespace {

using namespace std::chrono_literals;

const std::string title = utf8_text(tela::titulo);
const std::string heading = utf8_text(tela::cabecalho);
const std::string not_found = utf8_text(nao_encontrada);
const std::string abacate = interpretation_of("abacate").value_or("(no entry abacate)");

bool ended_normally(const PtyTerminal& terminal) {
    return WIFEXITED(terminal.exit_status()) && WEXITSTATUS(terminal.exit_status()) == 0;
}

// --- A paste that the terminal marks ------------------------------------------

struct WayOutCase {
    const char* name;
    std::string keys;  // typed once the program waits for the word
    int signal = 0;    // then sent, when not 0
};

void PrintTo(const WayOutCase& c, std::ostream* out) {
    *out << c.name;
}

class WayOut : public ::testing::TestWithParam<WayOutCase> {};

TEST_P(WayOut, MarkedPastesWhileReadingAndNotAfter) {
    const WayOutCase& c = GetParam();
    PtyTerminal terminal(80, 25);
    terminal.start(QUIRAVEL_PROGRAM);
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    EXPECT_TRUE(terminal.brackets_pastes()) << "a paste into the word is not marked";
    terminal.type(c.keys);
    if (c.signal != 0) {
        ASSERT_TRUE(terminal.wait_for([&] { return terminal.row_text(7) == c.keys; }))
            << terminal.dump();
        kill(terminal.pid(), c.signal);
    }
    ASSERT_TRUE(terminal.wait_exit()) << terminal.dump();
    EXPECT_FALSE(terminal.brackets_pastes()) << "the shell's pastes are left marked";
    EXPECT_EQ(terminal.modes_now(), terminal.modes_before());
}

INSTANTIATE_TEST_SUITE_P(Consultation, WayOut,
                         ::testing::Values(WayOutCase{"the_word_answered", "abacate\r"},
                                           WayOutCase{"sigterm", "aba", SIGTERM},
                                           WayOutCase{"sighup", "aba", SIGHUP},
                                           WayOutCase{"sigsegv", "aba", SIGSEGV}),
                         CaseName());

TEST(Consultation, AMarkedPasteIsDroppedToItsEndWhateverItsPauses) {
    PtyTerminal terminal(80, 25);
    terminal.start(QUIRAVEL_PROGRAM);
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    terminal.start_paste();
    terminal.type("abacate\r");
    // Pieces of a paste over a slow link, each well after the last.
    for (const char* piece : {"rm -rf x\r", "echo INJ\r"}) {
        terminal.wait_for([] { return false; }, 200ms);
        terminal.type(piece);
    }
    terminal.end_paste();
    ASSERT_TRUE(terminal.wait_exit()) << terminal.dump();
    EXPECT_TRUE(ended_normally(terminal));
    EXPECT_EQ(terminal.row_text(10), abacate) << terminal.dump();
    EXPECT_EQ(terminal.process().input_left(), 0) << "bytes of the paste left for the shell";
}

// --- A key's sequence cut by a pause --------------------------------------------

struct CutSequenceCase {
    const char* name;
    std::string start;  // of a key's sequence; the rest never comes
};

void PrintTo(const CutSequenceCase& c, std::ostream* out) {
    *out << c.name;
}

class CutSequence : public ::testing::TestWithParam<CutSequenceCase> {};

TEST_P(CutSequence, IsDroppedAndTheWordTypedAfterThePauseIsWhole) {
    PtyTerminal terminal(80, 25);
    terminal.start(QUIRAVEL_PROGRAM);
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    terminal.type(GetParam().start);
    terminal.wait_for([] { return false; }, 300ms);
    terminal.type("abacate\r");
    ASSERT_TRUE(terminal.wait_exit()) << terminal.dump();
    EXPECT_TRUE(ended_normally(terminal));
    EXPECT_EQ(terminal.row_text(7), "abacate") << terminal.dump();
    EXPECT_EQ(terminal.row_text(10), abacate) << terminal.dump();
}

INSTANTIATE_TEST_SUITE_P(Consultation, CutSequence,
                         ::testing::Values(CutSequenceCase{"single_shift", "\x1bO"},
                                           CutSequenceCase{"control_sequence", "\x1b["},
                                           CutSequenceCase{"with_parameters", "\x1b[1;"},
                                           CutSequenceCase{"linux_console_function_key", "\x1b[["}),
                         CaseName());

// --- A new size once the word is read ---------------------------------------------

TEST(Consultation, AResizeAfterTheWordSendsNothingMore) {
    PtyTerminal terminal(80, 25);
    terminal.start(QUIRAVEL_PROGRAM);
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    // The word and more keys, as a paste goes on, so that the program is
    // still reading them when the window changes.
    terminal.type("abacate\rls -l\r");
    const auto give_up = PtyTerminal::clock::now() + 5s;
    while (terminal.row_text(10) != abacate) {
        ASSERT_LT(PtyTerminal::clock::now(), give_up) << terminal.dump();
        terminal.type("x");
        terminal.wait_for([] { return false; }, 5ms);
    }
    const std::size_t answered = terminal.output().size();
    terminal.resize(40, 12);
    for (int key = 0; key < 10; ++key) {
        terminal.type("y");
        terminal.wait_for([] { return false; }, 5ms);
    }
    ASSERT_TRUE(terminal.wait_exit()) << terminal.dump();
    EXPECT_TRUE(ended_normally(terminal));
    const std::string after = terminal.output().substr(answered);
    // The hand-back alone: the screen stays as it was.
    EXPECT_LT(after.size(), 64U) << ::testing::PrintToString(after.substr(0, 200));
    EXPECT_EQ(after.find(title), std::string::npos);
    EXPECT_EQ(terminal.row_text(1), title) << terminal.dump();
    EXPECT_EQ(terminal.row_text(10), abacate.substr(0, 40)) << terminal.dump();
}

// --- Input that never ends the word -------------------------------------------------

struct EndlessCase {
    const char* name;
    StdinFrom input;
    std::string piped;  // what the pipe holds
};

void PrintTo(const EndlessCase& c, std::ostream* out) {
    *out << c.name;
}

class EndlessInput : public ::testing::TestWithParam<EndlessCase> {};

TEST_P(EndlessInput, EndsTheWordAtItsBoundAndShowsOnlyWhatIsLeftOfIt) {
    const EndlessCase& c = GetParam();
    PtyTerminal terminal(80, 25);
    terminal.start(QUIRAVEL_PROGRAM, c.input, c.piped);
    // The bound is a million bytes, each read alone from what is no
    // terminal: seconds at most, under the sanitizers too, not for ever.
    ASSERT_TRUE(terminal.wait_exit(20s)) << "still reading after 20 s";
    EXPECT_TRUE(ended_normally(terminal)) << terminal.exit_status();
    // Keys that arrive together are shown together: not a frame for each.
    EXPECT_LT(terminal.bytes_written(), 64U * 1024) << "bytes written";
    EXPECT_EQ(terminal.row_text(1).substr(0, title.size()),
              c.piped.empty() ? title : std::string(title.size(), 'a'))
        << terminal.dump();
    EXPECT_TRUE(terminal.row_text(9).starts_with(heading)) << terminal.dump();
    EXPECT_TRUE(terminal.row_text(10).starts_with(not_found.substr(0, 40))) << terminal.dump();
    EXPECT_EQ(terminal.modes_now(), terminal.modes_before());
}

INSTANTIATE_TEST_SUITE_P(Consultation, EndlessInput,
                         ::testing::Values(EndlessCase{"dev_zero", StdinFrom::dev_zero, {}},
                                           // Past the bound, with no blank to end the word.
                                           EndlessCase{"a_pipe_of_1200000_letters", StdinFrom::pipe,
                                                       std::string(1'200'000, 'a')}),
                         CaseName());

// --- What is left for whoever reads next ---------------------------------------------

TEST(Consultation, FromAPipeTheInputPastTheWordIsLeftForTheNextReader) {
    PtyTerminal terminal(80, 25);
    Launch launch;
    launch.argv = {
        "/bin/sh", "-c",
        std::string("printf 'abacate\\nrest\\n' | { ") + QUIRAVEL_PROGRAM + " >/dev/null; cat; }"};
    terminal.start(launch);
    ASSERT_TRUE(terminal.wait_exit()) << terminal.dump();
    EXPECT_TRUE(ended_normally(terminal));
    EXPECT_EQ(terminal.output(), "rest\r\n");
}

TEST(Consultation, FromAFileTheInputPastTheWordIsLeftForTheNextReader) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quiravel-file-" + std::to_string(getpid()));
    std::ofstream(file) << "abacate\nrest\n";
    PtyTerminal terminal(80, 25);
    Launch launch;
    launch.argv = {"/bin/sh", "-c",
                   std::string("{ ") + QUIRAVEL_PROGRAM + " >/dev/null; cat; } <" + file.string()};
    terminal.start(launch);
    ASSERT_TRUE(terminal.wait_exit()) << terminal.dump();
    std::filesystem::remove(file);
    EXPECT_TRUE(ended_normally(terminal));
    EXPECT_EQ(terminal.output(), "rest\r\n");
}

// The system calls of the program on input that is no terminal, counted by
// strace: a file is read in blocks, a pipe a byte at a time with one call a byte.
struct CostCase {
    const char* name;
    std::string input;  // a shell redirection or pipeline giving 100,000 letters
    long most_calls;
};

void PrintTo(const CostCase& c, std::ostream* out) {
    *out << c.name;
}

class InputCost : public ::testing::TestWithParam<CostCase> {};

TEST_P(InputCost, IsAtMostItsCallsForTheBytes) {
    if (std::system("command -v strace >/dev/null") != 0) GTEST_SKIP() << "no strace";
    const CostCase& c = GetParam();
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("quiravel-cost-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    const std::string letters = (directory / "letters").string();
    const std::string log = (directory / "log").string();
    std::ofstream(letters) << std::string(100'000, 'a');
    PtyTerminal terminal(80, 25);
    Launch launch;
    std::string command =
        c.input + " strace -qq -o " + log + " " + QUIRAVEL_PROGRAM + " >/dev/null";
    const std::size_t at = command.find("LETTERS");
    command.replace(at, 7, letters);
    launch.argv = {"/bin/sh", "-c", command};
    terminal.start(launch);
    ASSERT_TRUE(terminal.wait_exit(60s)) << terminal.dump();
    std::ifstream calls(log);
    long count = 0;
    for (std::string line; std::getline(calls, line);) ++count;
    std::filesystem::remove_all(directory);
    EXPECT_GT(count, 0) << terminal.dump();
    EXPECT_LE(count, c.most_calls);
}

INSTANTIATE_TEST_SUITE_P(Consultation, InputCost,
                         ::testing::Values(CostCase{"a_file_in_blocks", "<LETTERS", 2'000},
                                           CostCase{"a_pipe_a_call_a_byte", "cat LETTERS |",
                                                    102'000}),
                         CaseName());

TEST(Consultation, KeysTypedWhileHeldBySigstopAreReadAndNoneIsLeft) {
    PtyTerminal terminal(80, 25);
    terminal.start(QUIRAVEL_PROGRAM);
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    terminal.type("aba");
    ASSERT_TRUE(terminal.wait_for([&] { return terminal.row_text(7) == "aba"; }))
        << terminal.dump();
    kill(terminal.pid(), SIGSTOP);
    ASSERT_TRUE(terminal.wait_for([&] { return process_state(terminal.pid()) == 'T'; }));
    // More than one read takes, and a command after them.
    terminal.type("cate\r" + std::string(2000, 'z') + "\recho INJ\r");
    kill(terminal.pid(), SIGCONT);
    ASSERT_TRUE(terminal.wait_exit()) << terminal.dump();
    EXPECT_TRUE(ended_normally(terminal));
    EXPECT_EQ(terminal.row_text(7), "abacate");
    EXPECT_EQ(terminal.row_text(10), abacate) << terminal.dump();
    EXPECT_EQ(terminal.process().input_left(), 0) << "bytes still waiting on the terminal";
    EXPECT_EQ(terminal.modes_now(), terminal.modes_before());
}

TEST(Consultation, StoppedWhereNoShellWatchesItReadsOnAndAnswers) {
    // Started as a session of its own, the program's process group has no
    // parent in the session: the kernel discards a stop by the terminal's
    // signals, and the program must not wait for a continue that never comes.
    PtyTerminal terminal(80, 25);
    terminal.start(QUIRAVEL_PROGRAM);
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    terminal.type("aba");
    ASSERT_TRUE(terminal.wait_for([&] { return terminal.row_text(7) == "aba"; }))
        << terminal.dump();
    const std::size_t before_stop = terminal.output().size();
    kill(terminal.pid(), SIGTSTP);
    // It hands the terminal back as for any stop (the default colours, the
    // rows below erased), then takes it again.
    ASSERT_TRUE(terminal.wait_for([&] {
        return terminal.output().find("\x1b[0m\x1b[J", before_stop) != std::string::npos;
    })) << terminal.dump();
    ASSERT_TRUE(terminal.wait_for([&] { return raw(terminal.modes_now()); }))
        << "waits for a continue that never comes";
    ASSERT_TRUE(terminal.wait_for([&] {
        return terminal.cursor() == console::Position{4, 7};
    })) << terminal.dump();
    terminal.type("cate\r");
    ASSERT_TRUE(terminal.wait_exit()) << terminal.dump();
    EXPECT_TRUE(ended_normally(terminal));
    EXPECT_EQ(terminal.row_text(7), "abacate");
    EXPECT_EQ(terminal.row_text(10), abacate) << terminal.dump();
    EXPECT_EQ(terminal.modes_now(), terminal.modes_before());
}

}  // namespace
