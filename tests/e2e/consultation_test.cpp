// One consultation of the built `quiravel`, run in a pseudo-terminal and read
// back through a real terminal emulator: what the user sees, the keys as a
// terminal sends them, and the terminal as the program leaves it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cp850.hpp"
#include "dicionario.hpp"
#include "pty_terminal.hpp"

namespace {

const std::string title = "Quiravel - Interpretação de Sonhos";
const std::string welcome = "Bem vindo ao Quiravel versão 1.0 para DOS";
const std::string help = "Este Quiravel ajudará você a comprender melhor seus sonhos.";
const std::string prompt = "Digite o objeto com o qual você sonhou";
const std::string heading = "Interpretação do seu sonho:";
const std::string abacate = "Maduro: prosperidade. Verde: contrariedade.";
const std::string not_found =
    "Favor utilize outro critério de busca: a palavra digitada não foi encontrada.";

const Colour red = Colour::index(1);     // colour 4, SGR 31
const Colour green = Colour::index(2);   // colour 2, SGR 32
const Colour white = Colour::index(15);  // colour 15, SGR 97
const Colour black = Colour::index(0);   // background 0, SGR 40

std::unique_ptr<PtyTerminal> start(int columns = 80, int rows = 25, Input input = Input::terminal,
                                   std::string_view piped = {}) {
    auto terminal = std::make_unique<PtyTerminal>(columns, rows);
    terminal->start(QUIRAVEL_PROGRAM, input, piped);
    return terminal;
}

// The prompt is on the screen and the terminal is in the mode for reading
// single keys: the program is waiting for the word.
bool waiting_for_word(PtyTerminal& terminal, int prompt_row = 6) {
    return terminal.wait_for([&] {
        return terminal.row_text(prompt_row) == prompt &&
               (terminal.modes_now().lflag & (ICANON | ECHO)) == 0;
    });
}

// The characters of a UTF-8 text, one string each.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        while (i + length < text.size() && (text[i + length] & 0xC0) == 0x80) ++length;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

// A text as the screen shows it from column 1 on: broken every `width`
// characters wherever that falls, trailing blanks of each row dropped.
std::vector<std::string> rows_of(const std::string& text, int width) {
    std::vector<std::string> rows;
    auto chars = characters(text);
    for (std::size_t i = 0; i < chars.size(); i += static_cast<std::size_t>(width)) {
        std::string row;
        for (std::size_t j = i; j < std::min(chars.size(), i + width); ++j) row += chars[j];
        row.erase(row.find_last_not_of(' ') + 1);
        rows.push_back(row);
    }
    return rows;
}

std::string to_utf8(const char* cp850_text) {
    std::string out;
    for (const char* p = cp850_text; *p; ++p)
        cp850::append_glyph_utf8(static_cast<unsigned char>(*p), out);
    return out;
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
    auto rows = rows_of(answer, 80);
    for (std::size_t i = 0; i < rows.size(); ++i) screen[9 + i] = {rows[i], white};
    return screen;
}

// Compares rows 1 to `expected.size()`: the text of each row, the colour of
// every character drawn and, on rows up to `black_rows`, a black background
// in every cell, blanks included.
void expect_screen(const PtyTerminal& terminal, const std::vector<Line>& expected, int black_rows) {
    std::ostringstream faults;
    int colour_faults = 0;
    for (int row = 1; row <= static_cast<int>(expected.size()); ++row) {
        const Line& line = expected[row - 1];
        if (terminal.row_text(row) != line.text)
            faults << "row " << row << ": \"" << terminal.row_text(row) << "\", expected \""
                   << line.text << "\"\n";
        for (int column = 1; column <= terminal.columns(); ++column) {
            Colour fg = terminal.foreground(column, row);
            Colour bg = terminal.background(column, row);
            bool drawn = terminal.cell_text(column, row) != " ";
            if ((drawn && fg != line.colour) || (row <= black_rows && bg != black)) {
                if (++colour_faults <= 10)
                    faults << "cell (" << column << ", " << row << ") \""
                           << terminal.cell_text(column, row) << "\": foreground " << fg
                           << (drawn ? " (expected " : " (blank, ")
                           << (drawn ? ::testing::PrintToString(line.colour) : "any")
                           << "), background " << bg << " (expected index 0)\n";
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
    EXPECT_TRUE(WIFEXITED(terminal.exit_status()))
        << "status " << terminal.exit_status() << ", screen:\n"
        << terminal.dump();
}

}  // namespace

TEST(Consultation, AbacateShowsTheWholeScreenAndLeavesTheTerminalAsFound) {
    auto terminal = start();
    ASSERT_TRUE(waiting_for_word(*terminal)) << terminal->dump();
    terminal->type("abacate\r");
    ASSERT_TRUE(terminal->wait_exit()) << terminal->dump();

    expect_normal_end(*terminal);
    expect_screen(*terminal, consultation_screen("abacate", abacate), 25);
    // The program's last act is CR LF after the answer: the shell's prompt
    // starts on row 11.
    EXPECT_EQ(terminal->cursor(), (PtyTerminal::Position{1, 11}));
    expect_modes_restored(*terminal);
    RecordProperty("bytes_written", std::to_string(terminal->bytes_written()));
}

TEST(Consultation, SmallWindowWrapsAtItsWidthAndScrolls) {
    // 40 x 10: the first welcome line is 41 characters, so its last letter
    // goes to row 4, where the second one (59 characters) covers it and runs
    // on to row 5. The answer's 40th character lands in the bottom-right cell
    // and scrolls the screen at once; "de." starts the new bottom row. The
    // final CR LF on the bottom row scrolls once more, and the title is gone.
    auto terminal = start(40, 10);
    ASSERT_TRUE(waiting_for_word(*terminal)) << terminal->dump();
    terminal->type("abacate\r");
    ASSERT_TRUE(terminal->wait_exit()) << terminal->dump();

    expect_normal_end(*terminal);
    std::vector<Line> expected{
        {"Bem vindo ao Quiravel versão 1.0 para DO", green},
        {"Este Quiravel ajudará você a comprender", green},
        {"melhor seus sonhos.", green},
        {prompt, white},
        {"abacate", white},
        {"", white},
        {heading, white},
        {"Maduro: prosperidade. Verde: contrarieda", white},
        {"de.", white},
        {"", white},
    };
    // The bottom row came in after the program reset its colours.
    expect_screen(*terminal, expected, 9);
    EXPECT_EQ(terminal->cursor(), (PtyTerminal::Position{1, 10}));
    expect_modes_restored(*terminal);
}

TEST(Consultation, LongestAnswerFillsRowsTenToFifteenWithoutScrolling) {
    const verbete* abrir = nullptr;
    for (const verbete& v : dicionario)
        if (v.palavra != nullptr && std::strcmp(v.palavra, "abrir") == 0) abrir = &v;
    if (abrir == nullptr || abrir->interpretacao == nullptr)
        GTEST_SKIP() << "the dictionary does not hold \"abrir\" yet";
    ASSERT_EQ(std::strlen(abrir->interpretacao), 425u);
    std::string text = to_utf8(abrir->interpretacao);

    auto terminal = start();
    ASSERT_TRUE(waiting_for_word(*terminal)) << terminal->dump();
    terminal->type("abrir\r");
    ASSERT_TRUE(terminal->wait_exit()) << terminal->dump();

    expect_normal_end(*terminal);
    auto expected = consultation_screen("abrir", text);
    // Rows 10 to 14 full to column 80, the last 25 characters on row 15.
    ASSERT_EQ(rows_of(text, 80).size(), 6u);
    EXPECT_EQ(characters(text).size(), 425u) << "one screen cell per byte";
    expect_screen(*terminal, expected, 25);
    EXPECT_EQ(terminal->cursor(), (PtyTerminal::Position{1, 16}));
}

// --- The word as the terminal delivers it -----------------------------------

struct WordCase {
    const char* name;
    std::string keys;    // as the terminal sends them, in one go
    std::string echoed;  // row 7 afterwards
    std::string answer;  // from row 10 on; empty: some entry's text, not the not-found message
};

void PrintTo(const WordCase& c, std::ostream* out) {
    *out << c.name;
}

class TypedWord : public ::testing::TestWithParam<WordCase> {};

TEST_P(TypedWord, IsEchoedOnRowSevenAndAnswered) {
    const WordCase& c = GetParam();
    auto terminal = start();
    ASSERT_TRUE(waiting_for_word(*terminal)) << terminal->dump();
    terminal->type(c.keys);
    // No Enter is needed after a word ended by a blank: the program ends on its own.
    ASSERT_TRUE(terminal->wait_exit()) << terminal->dump();

    expect_normal_end(*terminal);
    EXPECT_EQ(terminal->row_text(6), prompt) << terminal->dump();
    EXPECT_EQ(terminal->row_text(7), c.echoed) << terminal->dump();
    EXPECT_EQ(terminal->row_text(8), "") << terminal->dump();
    EXPECT_EQ(terminal->row_text(9), heading) << terminal->dump();
    if (c.answer.empty()) {
        EXPECT_NE(terminal->row_text(10), "") << terminal->dump();
        EXPECT_NE(terminal->row_text(10), not_found) << terminal->dump();
    } else {
        auto rows = rows_of(c.answer, 80);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(terminal->row_text(10 + static_cast<int>(i)), rows[i]) << terminal->dump();
        EXPECT_EQ(terminal->row_text(10 + static_cast<int>(rows.size())), "") << terminal->dump();
    }
    expect_modes_restored(*terminal);
}

INSTANTIATE_TEST_SUITE_P(
    Consultation, TypedWord,
    ::testing::Values(
        WordCase{"capitals_are_lowered", "ABACATE\r", "ABACATE", abacate},
        WordCase{"blanks_and_enter_before_the_word_are_skipped", "  \r\r abacate\r", " abacate",
                 abacate},
        WordCase{"a_tab_before_the_word_shows_its_glyph", "\t abacate\r", "○ abacate", abacate},
        WordCase{"a_blank_ends_the_word_without_enter", "abacate xyz", "abacate", abacate},
        WordCase{"accented_word_typed_in_utf8_is_found", "água\r", "água", ""},
        WordCase{"cross_reference_answered_as_is", "aeroplano\r", "aeroplano", "V. avião."},
        WordCase{"accented_capital_is_not_lowered", "Água\r", "Água", not_found},
        WordCase{"prefix_of_a_key_is_not_found", "ab\r", "ab", not_found},
        WordCase{"letter_a_answer_wraps_at_column_80", "a\r", "a",
                 "Ver ou escrever esta letra: novidade próxima. Ver outra pessoa escrevê-la: "
                 "alguém procurará pregar-lhe mentiras."},
        WordCase{"delete_key_corrects_a_typo",
                 "abz\x7f"
                 "acate\r",
                 "abacate", abacate},
        WordCase{"delete_key_erases_the_typo_on_screen", "abacatexy\x7f\x7f\r", "abacate", abacate},
        WordCase{"backspace_key_erases_the_typo_on_screen", "abacatez\b\r", "abacate", abacate},
        WordCase{"backspace_on_an_empty_word_does_nothing", "  \x7f\babacate\r", "  abacate",
                 abacate},
        WordCase{"key_with_a_blank_read_whole", "arma branca\r", "arma branca", ""},
        WordCase{"key_with_two_blanks_read_whole", "arma de fogo\r", "arma de fogo", ""},
        WordCase{"key_with_a_blank_typed_in_capitals", "ARMA BRANCA\r", "ARMA BRANCA", ""},
        WordCase{"ctrl_c_is_a_character_of_the_word",
                 "aba\x03"
                 "cate\r",
                 "aba♥cate", not_found},
        WordCase{"ctrl_z_is_a_character_of_the_word",
                 "aba\x1a"
                 "cate\r",
                 "aba→cate", not_found},
        WordCase{"arrow_key_adds_nothing", "aba\x1b[Acate\r", "abacate", abacate},
        WordCase{"application_mode_arrow_adds_nothing", "aba\x1bOBcate\r", "abacate", abacate},
        WordCase{"linux_console_arrow_adds_nothing", "aba\x1b[[Ccate\r", "abacate", abacate},
        WordCase{"function_and_editing_keys_add_nothing",
                 "ab\x1b[15~"
                 "a\x1b[3~"
                 "cate\x1bOP\r",
                 "abacate", abacate},
        WordCase{"word_longer_than_fourteen_is_echoed_whole", "abacateabacateabacate\r",
                 "abacateabacateabacate", not_found}),
    [](const ::testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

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

TEST(Consultation, EnterAloneKeepsWaitingWithTheCursorAtRowSevenColumnOne) {
    auto terminal = start();
    ASSERT_TRUE(waiting_for_word(*terminal)) << terminal->dump();
    terminal->type("\r\r  ");
    // Still reading: the blanks typed after the Enters are echoed.
    ASSERT_TRUE(terminal->wait_for([&] {
        return terminal->cursor() == PtyTerminal::Position{3, 7};
    })) << terminal->dump();
    terminal->type("\r");
    ASSERT_TRUE(terminal->wait_for([&] {
        return terminal->cursor() == PtyTerminal::Position{1, 7};
    })) << terminal->dump();
    EXPECT_TRUE(terminal->running());
    EXPECT_EQ(terminal->row_text(7), "");
    EXPECT_EQ(terminal->row_text(9), "") << "no heading before a word was typed";

    terminal->type("abacate\r");
    ASSERT_TRUE(terminal->wait_exit()) << terminal->dump();
    EXPECT_EQ(terminal->row_text(7), "abacate");
    EXPECT_EQ(terminal->row_text(10), abacate) << terminal->dump();
}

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
}

INSTANTIATE_TEST_SUITE_P(Consultation, SignalWhileReading,
                         ::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// --- Keys that do not come from the terminal ----------------------------------

struct InputCase {
    const char* name;
    Input input;
    std::string bytes;  // what the pipe holds
    std::string echoed;
    std::string answer;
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
    expect_screen(*terminal, consultation_screen(c.echoed, c.answer), 25);
    EXPECT_EQ(terminal->cursor(), (PtyTerminal::Position{1, 11}));
    expect_modes_restored(*terminal);
}

INSTANTIATE_TEST_SUITE_P(
    Consultation, KeysNotFromTheTerminal,
    ::testing::Values(InputCase{"pipe_with_a_line", Input::pipe, "abacate\n", "abacate", abacate},
                      InputCase{"pipe_ending_inside_the_word", Input::pipe, "abacate", "abacate",
                                abacate},
                      InputCase{"dev_null", Input::dev_null, "", "", not_found}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });
