/*
 * Checks how keys become one word in a caller's buffer while they are echoed on a screen. Each
 * table case feeds its keys singly to a fresh reader, compares the completion flag, echoed row and
 * cursor, and last the stored word. A word still open is closed with end_of_input just before that
 * last comparison. Two separate tests cover input that ends before the first key and backspace
 * across a wrapped row.
 */
#include "console/model/word_reader.hpp"

#include <gtest/gtest.h>

#include "consultation/tela.hpp"
#include "testing/model_storage.hpp"

#include <array>
#include <string>

namespace {

using console::Position;
using console::WordReader;

// Decides whether a blank after the word so far continues it. With "arma de fogo " the blanks
// after "arma" and "arma de" are kept, and the third ends the word because "arma de fogo" is not
// listed here.
bool begins_two_word_key(std::string_view word) {
    return word == "arma" || word == "arma de";
}

struct ReadingCase {
    // Becomes part of the test's name, so it must be unique and hold just letters, digits and
    // underscores.
    const char* name;
    // A std::string, not a C string, so that a case can carry a zero byte in the middle of its
    // keys.
    std::string keys;
    bool done;         // complete after the keys, before any end of input
    std::string word;  // once complete (the input ended, when `done` is false)
    std::string echo;  // row 2 of a 20-column screen, echo started at (1, 2)
    // Taken after the last key and before end_of_input; columns and rows count from 1.
    Position cursor;
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadingRules : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingRules, StoreAndEcho) {
    const ReadingCase& c = GetParam();
    TestScreen screen(20, 4, 0x07);
    screen.move_to({1, 2});
    std::array<char, tela::tamanho_do_sonho> word;
    // A terminator the reader failed to write would show up as trailing '#' in the stored word.
    word.fill('#');
    WordReader reader(screen, word, begins_two_word_key);
    bool done = false;
    for (char key : c.keys) {
        ASSERT_FALSE(done) << "a key was taken after the word ended";
        // The cast keeps bytes such as B5h from turning negative where char is signed.
        done = reader.key(static_cast<std::uint8_t>(key));
    }
    // Together with the assertion in the loop, this pins completion to exactly the last key of a
    // case.
    EXPECT_EQ(done, c.done);
    std::string echo;
    for (int column = 1; column <= 20; ++column)
        echo += static_cast<char>(screen.at({column, 2}).character);
    EXPECT_EQ(echo, c.echo);
    EXPECT_EQ(screen.cursor(), c.cursor);
    if (!done) reader.end_of_input();
    EXPECT_EQ(std::string(word.data()), c.word);  // zero-terminated inside the buffer
    EXPECT_EQ(reader.word(), c.word);
}

// Echo and storage can differ: of 17 letters 14 are stored, yet all 17 are drawn and the cursor
// stands at column 18. Four backspaces then remove three letters that were never stored and one
// that was, leaving 13 and column 14. Some key strings are split in two because a hex escape would
// swallow a following letter such as 'a' or 'c'.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReadingRules,
    testing::Values(
        ReadingCase{"enter_ends", "abacate\r", true, "abacate", "abacate             ", {1, 2}},
        ReadingCase{
            "blank_ends_at_once", "abacate ", true, "abacate", "abacate             ", {9, 2}},
        ReadingCase{"tab_ends_and_is_drawn", "ab\t", true, "ab", "ab\t                 ", {4, 2}},
        ReadingCase{"white_space_before_is_skipped",
                    " \t\x0b\x0c"
                    "ab\r",
                    true,
                    "ab",
                    " \t\x0b\x0c"
                    "ab              ",
                    {1, 2}},
        ReadingCase{"enter_alone_keeps_waiting", "\r", false, "", "                    ", {1, 2}},
        ReadingCase{
            "line_feed_ends_and_moves_down", "x\n", true, "x", "x                   ", {2, 3}},
        ReadingCase{"backspace_takes_back",
                    "abx\x7f"
                    "c\r",
                    true,
                    "abc",
                    "abc                 ",
                    {1, 2}},
        ReadingCase{
            "control_h_is_backspace_too", "ax\by", false, "ay", "ay                  ", {3, 2}},
        ReadingCase{"backspace_on_empty_word_does_nothing",
                    "\x7f\x7f"
                    "a",
                    false,
                    "a",
                    "a                   ",
                    {2, 2}},
        ReadingCase{"control_keys_are_stored_as_glyphs",
                    "a\x03\x1a\x1b\x07",
                    false,
                    "a\x03\x1a\x1b\x07",
                    "a\x03\x1a\x1b\x07               ",
                    {6, 2}},
        ReadingCase{"upper_half_bytes_are_letters",
                    "\xb5gua",
                    false,
                    "\xb5gua",
                    "\xb5gua                ",
                    {5, 2}},
        ReadingCase{
            "nul_is_ignored", std::string("a\0b", 3), false, "ab", "ab                  ", {3, 2}},
        ReadingCase{"only_fourteen_bytes_kept",
                    "abcdefghijklmnopq",
                    false,
                    "abcdefghijklmn",
                    "abcdefghijklmnopq   ",
                    {18, 2}},
        ReadingCase{"backspace_over_dropped_keys",
                    "abcdefghijklmnopq\x7f\x7f\x7f\x7f",
                    false,
                    "abcdefghijklm",
                    "abcdefghijklm       ",
                    {14, 2}},
        ReadingCase{"blank_kept_before_a_two_word_key",
                    "arma branca\r",
                    true,
                    "arma branca",
                    "arma branca         ",
                    {1, 2}},
        ReadingCase{"two_blanks_of_a_three_word_key",
                    "arma de fogo ",
                    true,
                    "arma de fogo",
                    "arma de fogo        ",
                    {14, 2}},
        ReadingCase{"kept_blank_dropped_when_word_ends",
                    "arma \r",
                    true,
                    "arma",
                    "arma                ",
                    {1, 2}},
        ReadingCase{"tab_ends_a_word_a_blank_would_continue",
                    "arma\t",
                    true,
                    "arma",
                    "arma\t               ",
                    {6, 2}},
        ReadingCase{"second_blank_ends_after_kept_one",
                    "arma  ",
                    true,
                    "arma",
                    "arma                ",
                    {7, 2}}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.name); });

TEST(WordReader, EndOfInputEndsTheWordOrLeavesItEmpty) {
    TestScreen screen(80, 25, 0x07);
    // Left unfilled, so the empty string expected below depends on the reader having written the
    // terminator.
    std::array<char, tela::tamanho_do_sonho> word;
    WordReader reader(screen, word, nullptr);
    reader.end_of_input();
    EXPECT_TRUE(reader.done());
    EXPECT_STREQ(word.data(), "");
}

// On four columns, starting at column 3, 'a' and 'b' fill row 1 and 'c' lands at column 1 of row
// 2. The first backspace blanks 'c'; the second must climb back to column 4 of row 1 to blank 'b'.
TEST(WordReader, BackspaceErasesAcrossTheWrapOfTheEcho) {
    TestScreen screen(4, 3, 0x07);
    screen.move_to({3, 1});
    std::array<char, tela::tamanho_do_sonho> word;
    WordReader reader(screen, word, nullptr);
    for (char key : std::string("abc\x7f\x7f")) reader.key(static_cast<std::uint8_t>(key));
    EXPECT_EQ(screen.cursor(), (Position{4, 1}));
    EXPECT_EQ(screen.at({4, 1}).character, ' ');
    EXPECT_EQ(screen.at({1, 2}).character, ' ');
    EXPECT_EQ(reader.word(), "a");
}

}  // namespace
