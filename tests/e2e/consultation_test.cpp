// One consultation of the built `quiravel`, run in a pseudo-terminal and read
// back through a real terminal emulator: what the user sees, the keys as a
// terminal sends them, and the terminal as the program leaves it.

#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "codepage/utf8.hpp"
#include "console/model/console.hpp"
#include "console/model/failure.hpp"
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

const Colour red = shown_colour(4);
const Colour green = shown_colour(2);
const Colour white = shown_colour(15);
const Colour black = shown_colour(0);

// The text of the dictionary's entry for a key given in UTF-8; a key that
// is missing fails the test that asks.
std::string entry(const std::string& key) {
    if (const std::optional<std::string> text = interpretation_of(key)) return *text;
    ADD_FAILURE() << "the dictionary has no entry \"" << key << "\"";
    return "(no entry " + key + ")";
}

const std::string abacate = entry("abacate");

std::unique_ptr<PtyTerminal> start(int columns = 80, int rows = 25,
                                   StdinFrom input = StdinFrom::terminal, std::string piped = {}) {
    auto terminal = std::make_unique<PtyTerminal>(columns, rows);
    terminal->start(QUIRAVEL_PROGRAM, input, std::move(piped));
    return terminal;
}

// A whole consultation: `keys` typed once the program waits for the word,
// then the program's end on its own.
void consult(std::unique_ptr<PtyTerminal>& terminal, const std::string& keys, int columns = 80,
             int rows = 25) {
    terminal = start(columns, rows);
    ASSERT_TRUE(waiting_for_word(*terminal)) << terminal->dump();
    terminal->type(keys);
    ASSERT_TRUE(terminal->wait_exit()) << terminal->dump();
}

struct Line {
    std::string text;
    Colour colour = white;  // of the characters drawn
};

// The screen of a consultation at 80 x 25 that echoed `echo` on row 7 and
// answered `answer` from row 10 on.
std::vector<Line> consultation_screen(const std::string& echo, const std::string& answer) {
    std::vector<Line> screen(25);
    screen[0] = {title, red};
    screen[2] = {welcome, green};
    screen[3] = {help, green};
    screen[5] = {prompt, white};
    screen[6] = {echo, white};
    screen[8] = {heading, white};
    const auto rows = rows_of(answer, 80);
    for (std::size_t i = 0; i < rows.size(); ++i) screen[9 + i] = {rows[i], white};
    return screen;
}

// Compares rows 1 to `expected.size()` of the screen a program left: the
// text of each row, the colour of every character drawn and a black
// background in every cell, blanks included, above the row where the
// shell's prompt goes; from that row down, the terminal's own background.
void expect_screen(const PtyTerminal& terminal, const std::vector<Line>& expected) {
    std::ostringstream faults;
    int colour_faults = 0;
    const int handed_back_from = terminal.cursor().row;
    for (int row = 1; row <= static_cast<int>(expected.size()); ++row) {
        const Line& line = expected[row - 1];
        const Colour background = row < handed_back_from ? black : Colour::terminal_default();
        if (terminal.row_text(row) != line.text)
            faults << "row " << row << ": \"" << terminal.row_text(row) << "\", expected \""
                   << line.text << "\"\n";
        for (int column = 1; column <= terminal.columns(); ++column) {
            const Colour fg = terminal.foreground(column, row);
            const Colour bg = terminal.background(column, row);
            const bool drawn = terminal.cell_text(column, row) != " ";
            if ((drawn && fg != line.colour) || bg != background) {
                if (++colour_faults <= 10)
                    faults << "cell (" << column << ", " << row << ") \""
                           << terminal.cell_text(column, row) << "\": foreground " << fg
                           << (drawn ? " (expected " : " (blank, ")
                           << (drawn ? ::testing::PrintToString(line.colour) : "any")
                           << "), background " << bg << " (expected "
                           << ::testing::PrintToString(background) << ")\n";
            }
        }
    }
    if (colour_faults > 10) faults << "... " << colour_faults << " cells with wrong colours\n";
    EXPECT_TRUE(faults.str().empty()) << faults.str() << "screen:\n" << terminal.dump();
}

void expect_modes_restored(const PtyTerminal& terminal) {
    EXPECT_EQ(terminal.modes_now(), terminal.modes_before())
        << "the terminal's modes differ after the program (stty -g layout)";
}

void expect_normal_end(const PtyTerminal& terminal) {
    EXPECT_TRUE(WIFEXITED(terminal.exit_status()) && WEXITSTATUS(terminal.exit_status()) == 0)
        << "status " << terminal.exit_status() << ", screen:\n"
        << terminal.dump();
}

}  // namespace

TEST(Consultation, AbacateShowsTheWholeScreenAndLeavesTheTerminalAsFound) {
    std::unique_ptr<PtyTerminal> terminal;
    ASSERT_NO_FATAL_FAILURE(consult(terminal, "abacate\r"));

    expect_normal_end(*terminal);
    expect_screen(*terminal, consultation_screen("abacate", abacate));
    // The program's last act is CR LF after the answer, the default colours
    // and the rows below erased in them: the shell's prompt starts on row 11,
    // and whatever the shell writes is in its own colours, on a light theme too.
    EXPECT_EQ(terminal->cursor(), (Position{1, 11}));
    EXPECT_TRUE(terminal->output().ends_with("\r\n\x1b[0m\x1b[J\x1b[?2004l\x1b]112;\x07"))
        << ::testing::PrintToString(terminal->output().substr(terminal->output().size() - 12));
    expect_modes_restored(*terminal);
}

TEST(Consultation, SendsAtMostATenthMoreBytesThanAPlainLayout) {
    auto terminal = start();
    ASSERT_TRUE(waiting_for_word(*terminal)) << terminal->dump();
    for (const char key : std::string("abacate\r")) {
        const std::size_t before = terminal->bytes_written();
        terminal->type(std::string(1, key));
        if (key != '\r') {
            ASSERT_TRUE(terminal->wait_for([&] { return terminal->bytes_written() > before; }));
        }
    }
    ASSERT_TRUE(terminal->wait_exit()) << terminal->dump();
    expect_normal_end(*terminal);
    const std::size_t plain = plain_layout("abacate\r", abacate).total();
    EXPECT_LE(static_cast<double>(terminal->bytes_written()), 1.10 * static_cast<double>(plain))
        << terminal->bytes_written() << " bytes against " << plain << " for a plain layout";
    RecordProperty("bytes_written", std::to_string(terminal->bytes_written()));
    RecordProperty("plain_layout_bytes", std::to_string(plain));
}

TEST(Consultation, SmallWindowWrapsAtItsWidthAndScrolls) {
    // 40 x 10: the first welcome line is 41 characters, so its last letter
    // goes to row 4, where the second one (59 characters) covers it and runs
    // on to row 5. The answer's 40th character lands in the bottom-right cell
    // and scrolls the screen at once; "de." starts the new bottom row. The
    // final CR LF on the bottom row scrolls once more, and the title is gone.
    std::unique_ptr<PtyTerminal> terminal;
    ASSERT_NO_FATAL_FAILURE(consult(terminal, "abacate\r", 40, 10));

    expect_normal_end(*terminal);
    const auto welcome_rows = rows_of(welcome, 40);
    const auto help_rows = rows_of(help, 40);
    std::vector<Line> wrapped{
        {welcome_rows[0], green}, {help_rows[0], green}, {help_rows[1], green}, {prompt, white},
        {"abacate", white},       {"", white},           {heading, white},
    };
    for (const std::string& row : rows_of(abacate, 40)) wrapped.push_back({row, white});
    wrapped.push_back({"", white});
    expect_screen(*terminal, wrapped);
    EXPECT_EQ(terminal->cursor(), (Position{1, 10}));
    expect_modes_restored(*terminal);
}

TEST(Consultation, LongestAnswerFillsRowsTenToFifteenWithoutScrolling) {
    const std::string abrir = entry("abrir");
    ASSERT_EQ(characters(abrir).size(), 425u) << "one screen cell per byte";
    ASSERT_EQ(rows_of(abrir, 80).size(), 6u);

    std::unique_ptr<PtyTerminal> terminal;
    ASSERT_NO_FATAL_FAILURE(consult(terminal, "abrir\r"));

    expect_normal_end(*terminal);
    expect_screen(*terminal, consultation_screen("abrir", abrir));
    EXPECT_EQ(terminal->cursor(), (Position{1, 16}));
}

// --- The word as the terminal delivers it -----------------------------------

struct WordCase {
    const char* name;
    std::string keys;    // as the terminal sends them, in one go
    std::string echoed;  // row 7 afterwards
    std::string answer;  // from row 10 on: the entry of this key, or the not-found message
};

void PrintTo(const WordCase& c, std::ostream* out) {
    *out << c.name;
}

std::string answer_for(const WordCase& c) {
    return c.answer.empty() ? not_found : entry(c.answer);
}

class TypedWord : public ::testing::TestWithParam<WordCase> {};

TEST_P(TypedWord, IsEchoedOnRowSevenAndAnswered) {
    const WordCase& c = GetParam();
    // No Enter is needed after a word ended by a blank: the program ends on its own.
    std::unique_ptr<PtyTerminal> terminal;
    ASSERT_NO_FATAL_FAILURE(consult(terminal, c.keys));

    expect_normal_end(*terminal);
    expect_screen(*terminal, consultation_screen(c.echoed, answer_for(c)));
    expect_modes_restored(*terminal);
}

INSTANTIATE_TEST_SUITE_P(
    Consultation, TypedWord,
    ::testing::Values(
        WordCase{"capitals_are_lowered", "ABACATE\r", "ABACATE", "abacate"},
        WordCase{"capital_z_is_lowered_too", "AZUL\r", "AZUL", "azul"},
        WordCase{"blanks_and_enter_before_the_word_are_skipped", "  \r\r abacate\r", " abacate",
                 "abacate"},
        WordCase{"a_tab_before_the_word_shows_its_glyph", "\t abacate\r", "○ abacate", "abacate"},
        WordCase{"a_blank_ends_the_word_without_enter", "abacate xyz", "abacate", "abacate"},
        WordCase{"accented_word_typed_in_utf8_is_found", "água\r", "água", "água"},
        WordCase{"cross_reference_answered_as_is", "aeroplano\r", "aeroplano", "aeroplano"},
        WordCase{"accented_capital_is_not_lowered", "Água\r", "Água", ""},
        WordCase{"prefix_of_a_key_is_not_found", "ab\r", "ab", ""},
        WordCase{"letter_a_answer_wraps_at_column_80", "a\r", "a", "a"},
        WordCase{"delete_key_corrects_a_typo",
                 "abz\x7f"
                 "acate\r",
                 "abacate", "abacate"},
        WordCase{"delete_key_erases_the_typo_on_screen", "abacatexy\x7f\x7f\r", "abacate",
                 "abacate"},
        WordCase{"backspace_key_erases_the_typo_on_screen", "abacatez\b\r", "abacate", "abacate"},
        WordCase{"backspace_on_an_empty_word_does_nothing", "  \x7f\babacate\r", "  abacate",
                 "abacate"},
        WordCase{"key_with_a_blank_read_whole", "arma branca\r", "arma branca", "arma branca"},
        WordCase{"key_with_two_blanks_read_whole", "arma de fogo\r", "arma de fogo",
                 "arma de fogo"},
        WordCase{"key_with_a_blank_typed_in_capitals", "ARMA BRANCA\r", "ARMA BRANCA",
                 "arma branca"},
        WordCase{"ctrl_c_is_a_character_of_the_word",
                 "aba\x03"
                 "cate\r",
                 "aba♥cate", ""},
        WordCase{"ctrl_z_is_a_character_of_the_word",
                 "aba\x1a"
                 "cate\r",
                 "aba→cate", ""},
        // With flow control left on, Ctrl-S would stop the output and the test time out.
        WordCase{"ctrl_s_is_a_character_of_the_word",
                 "aba\x13"
                 "cate\r",
                 "aba‼cate", ""},
        WordCase{"ctrl_q_is_a_character_of_the_word",
                 "aba\x11"
                 "cate\r",
                 "aba◄cate", ""},
        WordCase{"arrow_key_adds_nothing", "aba\x1b[Acate\r", "abacate", "abacate"},
        WordCase{"application_mode_arrow_adds_nothing", "aba\x1bOBcate\r", "abacate", "abacate"},
        WordCase{"linux_console_arrow_adds_nothing", "aba\x1b[[Ccate\r", "abacate", "abacate"},
        WordCase{"function_and_editing_keys_add_nothing",
                 "ab\x1b[15~"
                 "a\x1b[3~"
                 "cate\x1bOP\r",
                 "abacate", "abacate"},
        WordCase{"word_longer_than_fourteen_is_echoed_whole", "abacateabacateabacate\r",
                 "abacateabacateabacate", ""}),
    CaseName());

TEST(Consultation, LoneEscapeIsACharacterOfTheWord) {
    auto terminal = start();
    ASSERT_TRUE(waiting_for_word(*terminal)) << terminal->dump();
    terminal->type("aba");
    ASSERT_TRUE(terminal->wait_for([&] { return terminal->row_text(7) == "aba"; }))
        << terminal->dump();
    terminal->type("\x1b");
    ASSERT_TRUE(terminal->wait_for([&] { return terminal->row_text(7) == "aba←"; }))
        << terminal->dump();
    terminal->type("cate\r");
    ASSERT_TRUE(terminal->wait_exit()) << terminal->dump();

    expect_normal_end(*terminal);
    EXPECT_EQ(terminal->row_text(7), "aba←cate");
    EXPECT_EQ(terminal->row_text(10), not_found) << terminal->dump();
}

TEST(Consultation, AUtf8CharacterWhoseBytesArriveSlowlyIsOneLetter) {
    auto terminal = start();
    ASSERT_TRUE(waiting_for_word(*terminal)) << terminal->dump();
    terminal->type("\xc3");  // the first byte of "á"
    std::this_thread::sleep_for(150ms);
    terminal->type("\xa1gua\r");
    ASSERT_TRUE(terminal->wait_exit()) << terminal->dump();

    expect_normal_end(*terminal);
    expect_screen(*terminal, consultation_screen("água", entry("água")));
}

// An arrow key whose bytes the terminal sends in two parts: the Escape
// waits a little for the rest of a sequence, and no longer.
TEST(Consultation, AnArrowKeySplitWellInsideTheEscapesWaitIsOneKey) {
    // A fifth of the wait apart, as measured here: a run where this side
    // was held up for half the wait or more proves nothing and is run again,
    // so that a loaded machine keeps the margin.
    const auto wait = std::chrono::milliseconds(console::Console::escape_wait_milliseconds);
    std::unique_ptr<PtyTerminal> terminal;
    for (int attempt = 1;; ++attempt) {
        terminal = start();
        ASSERT_TRUE(waiting_for_word(*terminal)) << terminal->dump();
        terminal->type("aba");
        ASSERT_TRUE(terminal->wait_for([&] { return terminal->row_text(7) == "aba"; }))
            << terminal->dump();
        const auto before = PtyTerminal::clock::now();
        terminal->type("\x1b");
        std::this_thread::sleep_for(wait / 5);
        terminal->type("[A");
        if (PtyTerminal::clock::now() - before < wait / 2) break;
        ASSERT_LT(attempt, 20) << "never typed the halves within half the wait";
    }
    terminal->type("cate\r");
    ASSERT_TRUE(terminal->wait_exit()) << terminal->dump();
    expect_normal_end(*terminal);
    expect_screen(*terminal, consultation_screen("abacate", entry("abacate")));
}

TEST(Consultation, AnArrowKeySplitPastTheEscapesWaitIsEscapeThenTwoLetters) {
    auto terminal = start();
    ASSERT_TRUE(waiting_for_word(*terminal)) << terminal->dump();
    terminal->type("aba\x1b");
    // The rest of the sequence once the Escape has been taken as a key.
    ASSERT_TRUE(terminal->wait_for([&] { return terminal->row_text(7) == "aba←"; }))
        << terminal->dump();
    terminal->type("[Acate\r");
    ASSERT_TRUE(terminal->wait_exit()) << terminal->dump();
    expect_normal_end(*terminal);
    expect_screen(*terminal, consultation_screen("aba←[Acate", not_found));
}

TEST(Consultation, EnterAloneKeepsWaitingWithTheCursorAtRowSevenColumnOne) {
    auto terminal = start();
    ASSERT_TRUE(waiting_for_word(*terminal)) << terminal->dump();
    terminal->type("\r\r  ");
    // Still reading: the blanks typed after the Enters are echoed.
    ASSERT_TRUE(terminal->wait_for([&] {
        return terminal->cursor() == Position{3, 7};
    })) << terminal->dump();
    terminal->type("\r");
    ASSERT_TRUE(terminal->wait_for([&] {
        return terminal->cursor() == Position{1, 7};
    })) << terminal->dump();
    EXPECT_TRUE(terminal->running());
    EXPECT_EQ(terminal->row_text(7), "");
    EXPECT_EQ(terminal->row_text(9), "") << "no heading before a word was typed";

    terminal->type("abacate\r");
    ASSERT_TRUE(terminal->wait_exit()) << terminal->dump();
    EXPECT_EQ(terminal->row_text(7), "abacate");
    EXPECT_EQ(terminal->row_text(10), abacate) << terminal->dump();
}

TEST(Consultation, KeysTypedAfterTheWordAreNotLeftForTheShell) {
    std::unique_ptr<PtyTerminal> terminal;
    ASSERT_NO_FATAL_FAILURE(consult(terminal, "abacate rm -rf x\r"));
    expect_normal_end(*terminal);
    EXPECT_EQ(terminal->process().input_left(), 0) << "bytes still waiting on the terminal";
    expect_modes_restored(*terminal);
}

// --- Windows of any size ------------------------------------------------------

struct WindowCase {
    const char* name;
    int columns, rows;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.columns << " x " << c.rows;
}

class Window : public ::testing::TestWithParam<WindowCase> {};

// The first of the bytes sent that a screen's painting has no use for:
// anything but printable UTF-8, CR, LF and control sequences (ESC [ ...).
// Empty when there is none.
std::string first_stray_byte(const std::string& output) {
    utf8::Decoder decoder;
    for (std::size_t at = 0; at < output.size(); ++at) {
        const auto byte = static_cast<std::uint8_t>(output[at]);
        if (decoder.pending() || byte >= 0x80) {
            const auto step = decoder.feed(byte);
            if (step == utf8::Decoder::Step::more) continue;
            if (step == utf8::Decoder::Step::character && decoder.code_point() >= 0xA0) continue;
        } else if ((byte >= 0x20 && byte < 0x7F) || byte == '\r' || byte == '\n') {
            continue;
        } else if (byte == 0x1B && at + 1 < output.size() && output[at + 1] == ']') {
            // An operating system command, up to its BEL: the cursor's colour.
            const std::size_t end = output.find('\a', at);
            if (end != std::string::npos) {
                at = end;
                continue;
            }
        } else if (byte == 0x1B && at + 1 < output.size() && output[at + 1] == '[') {
            std::size_t end = at + 2;
            while (end < output.size() && output[end] >= 0x20 && output[end] <= 0x3F) ++end;
            if (end < output.size() && output[end] >= 0x40 && output[end] <= 0x7E) {
                at = end;
                continue;
            }
        }
        return "byte " + std::to_string(at) + " of " + std::to_string(output.size()) + ": " +
               ::testing::PrintToString(output.substr(at, 16));
    }
    return decoder.pending() ? "a character cut at the end" : "";
}

TEST_P(Window, OfAnySizeIsAnsweredAndLeftAsFound) {
    const WindowCase& c = GetParam();
    auto terminal = start(c.columns, c.rows);
    ASSERT_TRUE(terminal->wait_for([&] {
        return raw(terminal->modes_now()) && !terminal->output().empty();
    })) << terminal->dump();
    terminal->type("abacate\r");
    // It answers and ends by itself: a frame shows only the screen's last
    // state, so on a tiny window most of the texts scroll by unsent.
    ASSERT_TRUE(terminal->wait_exit(20s)) << terminal->dump();

    expect_normal_end(*terminal);
    expect_modes_restored(*terminal);
    // Nothing but the screen reached the terminal: no message of a failure.
    EXPECT_EQ(terminal->output().find("quiravel:"), std::string::npos) << terminal->output();
    EXPECT_EQ(first_stray_byte(terminal->output()), "");
    EXPECT_TRUE(terminal->output().ends_with("\x1b[0m\x1b[J\x1b[?2004l\x1b]112;\x07"));
    if (c.columns >= 80 && c.rows >= 25) {
        // A window larger than the largest screen shows it at its top left.
        EXPECT_EQ(terminal->row_text(1), title);
        EXPECT_EQ(terminal->row_text(10), abacate) << terminal->dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Consultation, Window,
                         ::testing::Values(WindowCase{"one_by_one", 1, 1},
                                           WindowCase{"two_by_one", 2, 1},
                                           WindowCase{"one_column", 1, 25},
                                           WindowCase{"one_row", 80, 1},
                                           WindowCase{"largest_a_terminal_reports", 65535, 32769}),
                         CaseName());

// --- Ways out -------------------------------------------------------------

class SignalWhileReading : public ::testing::TestWithParam<int> {};

TEST_P(SignalWhileReading, RestoresTheTerminalAndEndsByTheSignal) {
    const int signal = GetParam();
    auto terminal = start();
    ASSERT_TRUE(waiting_for_word(*terminal)) << terminal->dump();
    terminal->type("aba");
    ASSERT_TRUE(terminal->wait_for([&] { return terminal->row_text(7) == "aba"; }))
        << terminal->dump();

    kill(terminal->pid(), signal);
    ASSERT_TRUE(terminal->wait_exit()) << terminal->dump();
    ASSERT_TRUE(WIFSIGNALED(terminal->exit_status())) << "status " << terminal->exit_status();
    EXPECT_EQ(WTERMSIG(terminal->exit_status()), signal);
    expect_modes_restored(*terminal);
    // The cursor stood after "aba": the shell's prompt gets a line of its own
    // (the terminal's own modes are back, so the line feed may come as CR LF),
    // in the terminal's own colours. A signal that lands while the last echo
    // is still being written first cancels a sequence it may have cut (CAN).
    const std::string& output = terminal->output();
    std::string end = output.substr(output.rfind("aba") + 3);
    if (end.starts_with('\x18')) end.erase(0, 1);
    EXPECT_TRUE(end == "\r\n\x1b[0m\x1b[J\x1b[?2004l\x1b]112;\x07" ||
                end == "\r\r\n\x1b[0m\x1b[J\x1b[?2004l\x1b]112;\x07")
        << ::testing::PrintToString(end);
    EXPECT_EQ(terminal->cursor(), (Position{1, 8}));
}

INSTANTIATE_TEST_SUITE_P(Consultation, SignalWhileReading,
                         ::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2,
                                           SIGALRM, SIGABRT, SIGSEGV),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

TEST(Consultation, SignalWithTheCursorInColumnOneSendsNoBlankLine) {
    auto terminal = start();
    ASSERT_TRUE(waiting_for_word(*terminal)) << terminal->dump();
    // Enter alone: the cursor is back in column 1 of row 7, where it already was.
    const std::size_t before = terminal->output().size();
    terminal->type("\r");
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(terminal->running());
    kill(terminal->pid(), SIGTERM);
    ASSERT_TRUE(terminal->wait_exit()) << terminal->dump();
    EXPECT_EQ(terminal->output().substr(before), "\x1b[0m\x1b[J\x1b[?2004l\x1b]112;\x07");
    expect_modes_restored(*terminal);
}

TEST(Consultation, AnEndingSignalEndsItEvenWhenNothingReadsTheDisplay) {
    auto terminal = start();
    ASSERT_TRUE(waiting_for_word(*terminal)) << terminal->dump();
    // Keys whose echo nobody reads, until the echo fills the terminal's
    // buffer and the program is stuck writing.
    PtyProcess& process = terminal->process();
    ASSERT_TRUE(stick_on_display(*terminal)) << "the program never stopped taking keys";
    ASSERT_TRUE(waits_to_write(*terminal, terminal->pid()));
    const auto sent = PtyTerminal::clock::now();
    kill(terminal->pid(), SIGTERM);
    std::string ignored;
    while (process.running(ignored) && PtyTerminal::clock::now() < sent + 2s)
        std::this_thread::sleep_for(5ms);
    ASSERT_FALSE(terminal->running()) << "still running 2 s after SIGTERM";
    ASSERT_TRUE(WIFSIGNALED(terminal->exit_status()));
    EXPECT_EQ(WTERMSIG(terminal->exit_status()), SIGTERM);
    expect_modes_restored(*terminal);
}

// --- Callers that leave the terminal unusual ----------------------------------

TEST(Consultation, ANonBlockingTerminalIsWaitedOnNotSpunOn) {
    PtyTerminal terminal(80, 25);
    Launch launch;
    launch.argv = {QUIRAVEL_PROGRAM};
    launch.non_blocking = true;
    terminal.start(launch);
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    terminal.type("aba");
    ASSERT_TRUE(terminal.wait_for([&] { return terminal.row_text(7) == "aba"; }))
        << terminal.dump();
    const double before = cpu_seconds(terminal.pid());
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(cpu_seconds(terminal.pid()) - before, 0.05) << "CPU used while waiting for a key";

    terminal.type("cate\r");
    ASSERT_TRUE(terminal.wait_exit()) << terminal.dump();
    expect_normal_end(terminal);
    expect_screen(terminal, consultation_screen("abacate", abacate));
}

TEST(Consultation, ANonBlockingTerminalLeftUnreadIsWaitedOnUntilRead) {
    PtyTerminal terminal(80, 25);
    Launch launch;
    launch.argv = {QUIRAVEL_PROGRAM};
    launch.non_blocking = true;
    terminal.start(launch);
    ASSERT_TRUE(waiting_for_word(terminal)) << terminal.dump();
    // Letters past the word's room, each echoed and dropped, until nobody
    // reading their echo fills the terminal's buffer and a write finds it
    // full (EAGAIN). Keys that arrive together are echoed in one frame, so
    // only keys that each change a cell are sure to fill it.
    PtyProcess& process = terminal.process();
    ASSERT_TRUE(stick_on_display(terminal)) << "the program never stopped taking keys";
    ASSERT_TRUE(waits_to_write(terminal, terminal.pid()));
    const double before = cpu_seconds(terminal.pid());
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(cpu_seconds(terminal.pid()) - before, 0.05) << "CPU used while the display was full";
    ASSERT_TRUE(terminal.running()) << "it gave up on a full display:\n" << terminal.output();

    // Read at last, the display takes the rest; then Enter ends the word,
    // far too long to be found.
    ASSERT_TRUE(terminal.wait_for([&] { return process.unread_input() == 0; }, 20s))
        << process.unread_input() << " bytes of keys still unread";
    // Typed while reading: keys the terminal still holds beyond what it
    // counts as unread are echoed yet, and an echo nobody reads would hold
    // the Enter back for good.
    ASSERT_TRUE(terminal.type_while_reading("\r")) << "Enter not taken";
    ASSERT_TRUE(terminal.wait_exit()) << terminal.dump();
    expect_normal_end(terminal);
    // Written over the rows of letters that scrolled up.
    EXPECT_TRUE(terminal.row_text(9).starts_with(heading)) << terminal.dump();
    EXPECT_TRUE(terminal.row_text(10).starts_with(not_found)) << terminal.dump();
}

struct BrokenOutputCase {
    const char* name;
    StdoutTo output;
    std::string reason;
    StdinFrom input = StdinFrom::dev_null;
    std::string typed_ahead = {};  // with a keyboard: typed before the program starts
};

void PrintTo(const BrokenOutputCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenOutput : public ::testing::TestWithParam<BrokenOutputCase> {};

TEST_P(BrokenOutput, IsAFailureSaidOnStandardError) {
    PtyTerminal terminal(80, 25);
    Launch launch;
    launch.argv = {QUIRAVEL_PROGRAM};
    launch.input = GetParam().input;
    launch.output = GetParam().output;
    // Keys waiting before the program starts; the terminal echoes them as it
    // takes them, in its own modes.
    const std::string& typed = GetParam().typed_ahead;
    terminal.type(typed);
    // The line discipline echoes them when it takes them, which a loaded
    // machine may put off until the program has started: the echo first.
    std::string echo;
    for (const char key : typed) echo += key == '\r' ? std::string("\r\n") : std::string(1, key);
    ASSERT_TRUE(terminal.wait_for([&] { return terminal.output() == echo; }, 2s))
        << terminal.output();
    terminal.start(launch);
    // At once: nobody would see the word typed.
    ASSERT_TRUE(terminal.wait_exit(2s)) << terminal.dump();
    ASSERT_TRUE(WIFEXITED(terminal.exit_status())) << terminal.exit_status();
    EXPECT_EQ(WEXITSTATUS(terminal.exit_status()), 1);
    expect_modes_restored(terminal);
    // Standard error is still the terminal.
    const std::string line = std::string(console::write_failure) + GetParam().reason + "\r\n";
    if (typed.empty())
        EXPECT_EQ(terminal.output(), line);
    else
        EXPECT_TRUE(terminal.output().ends_with(line)) << terminal.output();
    // No word read: every key is the next reader's.
    EXPECT_EQ(terminal.process().input_left(), static_cast<int>(typed.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Consultation, BrokenOutput,
    ::testing::Values(
        BrokenOutputCase{"dev_full", StdoutTo::dev_full, console::failure::no_space},
        BrokenOutputCase{"closed", StdoutTo::closed, console::failure::closed},
        // Not killed by SIGPIPE: the shell would say nothing.
        BrokenOutputCase{"pipe_nobody_reads", StdoutTo::closed_pipe, console::failure::reader_gone},
        BrokenOutputCase{"pipe_nobody_reads_with_a_keyboard", StdoutTo::closed_pipe,
                         console::failure::reader_gone, StdinFrom::terminal},
        BrokenOutputCase{"dev_full_with_a_keyboard", StdoutTo::dev_full, console::failure::no_space,
                         StdinFrom::terminal, "abacate\rsecond\r"},
        BrokenOutputCase{"closed_with_a_keyboard", StdoutTo::closed, console::failure::closed,
                         StdinFrom::terminal, "abacate\rsecond\r"}),
    CaseName());

// --- Keys that do not come from the terminal ----------------------------------

struct InputCase {
    const char* name;
    StdinFrom input;
    std::string bytes;  // what the pipe holds
    std::string echoed;
    std::string answer;  // the entry of this key, or the not-found message
};

void PrintTo(const InputCase& c, std::ostream* out) {
    *out << c.name;
}

class KeysNotFromTheTerminal : public ::testing::TestWithParam<InputCase> {};

TEST_P(KeysNotFromTheTerminal, ScreenIsStillRightAndTheProgramEnds) {
    const InputCase& c = GetParam();
    auto terminal = start(80, 25, c.input, c.bytes);
    // The end of the input ends the word: the program never waits for more.
    ASSERT_TRUE(terminal->wait_exit()) << terminal->dump();

    expect_normal_end(*terminal);
    expect_screen(*terminal,
                  consultation_screen(c.echoed, c.answer.empty() ? not_found : entry(c.answer)));
    EXPECT_EQ(terminal->cursor(), (Position{1, 11}));
    expect_modes_restored(*terminal);
}

INSTANTIATE_TEST_SUITE_P(Consultation, KeysNotFromTheTerminal,
                         ::testing::Values(InputCase{"pipe_with_a_line", StdinFrom::pipe,
                                                     "abacate\n", "abacate", "abacate"},
                                           InputCase{"pipe_ending_inside_the_word", StdinFrom::pipe,
                                                     "abacate", "abacate", "abacate"},
                                           InputCase{"dev_null", StdinFrom::dev_null, "", "", ""}),
                         CaseName());

// --- What the documents show --------------------------------------------------

// The rows of the screen after "abacate" and Enter, trailing blank rows dropped.
std::vector<std::string> abacate_screen_rows() {
    std::unique_ptr<PtyTerminal> terminal;
    consult(terminal, "abacate\r");  // a failure in it fails the test that asks
    std::vector<std::string> rows;
    for (int row = 1; row <= 25; ++row) rows.push_back(terminal->row_text(row));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

// The lines of the first block that starts with a line equal to `first`,
// up to the line `end`.
std::vector<std::string> block(const std::string& path, const std::string& first,
                               const std::string& end, bool roff) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(file, line);) {
        if (roff) {  // the one escape the example holds: \- for a hyphen
            std::string plain;
            for (std::size_t i = 0; i < line.size(); ++i)
                if (!(line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '-'))
                    plain += line[i];
            line = plain;
        }
        if (!inside && line == first) inside = true;
        if (inside && line == end) break;
        if (inside) lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

TEST(Documents, QuoteTheScreenThatTheProgramShows) {
    const std::vector<std::string> screen = abacate_screen_rows();
    ASSERT_EQ(screen.size(), 10u);
    EXPECT_EQ(block(QUIRAVEL_SOURCE_DIR "/README.md", title, "```", false), screen)
        << "README.md's consultation";
    // Every translation of the man page quotes the same screen.
    for (const char* page : {"/man/quiravel.6", "/man/en/quiravel.6"})
        EXPECT_EQ(block(std::string(QUIRAVEL_SOURCE_DIR) + page, title, ".EE", true), screen)
            << "the example of " << page;
}
