/*
 * Checks the screen model alone, with no renderer or terminal: where written bytes land, how the
 * cursor moves, wraps and scrolls, and how colour attributes change. A table of byte strings
 * covers the writing rules on a 5 x 3 screen, and separate tests cover cursor moves, colours,
 * clearing and erasing. Positions are column first, then row, both counted from 1.
 */
#include "console/model/screen.hpp"

#include <gtest/gtest.h>

#include "testing/model_storage.hpp"

#include <string>
#include <vector>

namespace {

using console::Attribute;
using console::Position;
using console::Screen;

// Reads the cells back one string per row, padding blanks included, so an expected row must be as
// wide as the screen. Colours are not compared.
std::vector<std::string> rows_of(const Screen& screen) {
    std::vector<std::string> rows;
    for (int row = 1; row <= screen.height(); ++row) {
        std::string text;
        for (int column = 1; column <= screen.width(); ++column)
            text += static_cast<char>(screen.at({column, row}).character);
        rows.push_back(text);
    }
    return rows;
}

struct WritingCase {
    const char* name;
    Position start;
    std::string bytes;
    std::vector<std::string> rows;  // a 5 x 3 screen
    Position cursor;
    int bells;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name instead
// of its raw bytes.
void PrintTo(const WritingCase& c, std::ostream* out) {
    *out << c.name;
}

class WritingRules : public testing::TestWithParam<WritingCase> {};

TEST_P(WritingRules, PlaceBytesAndCursor) {
    const WritingCase& c = GetParam();
    TestScreen screen(5, 3, 0x07);
    screen.clear();
    // Takes what clear() recorded, so that the bells counted at the end belong to the write alone.
    screen.take_changes();
    screen.move_to(c.start);
    screen.write(c.bytes);
    EXPECT_EQ(rows_of(screen), c.rows);
    EXPECT_EQ(screen.cursor(), c.cursor);
    EXPECT_EQ(screen.take_changes().bells, c.bells);
}

// In the last case, 15 of the 17 letters fill the screen. The o in the bottom-right cell scrolls
// it at once, abcde is lost, and p and q start the blank bottom row, leaving the cursor at column
// 3.
INSTANTIATE_TEST_SUITE_P(
    Bytes, WritingRules,
    testing::Values(
        WritingCase{"printable", {2, 2}, "ab", {"     ", " ab  ", "     "}, {4, 2}, 0},
        WritingCase{"bell_moves_nothing", {2, 1}, "a\ab", {" ab  ", "     ", "     "}, {4, 1}, 1},
        WritingCase{
            "backspace_erases_nothing", {1, 1}, "abc\bd", {"abd  ", "     ", "     "}, {4, 1}, 0},
        WritingCase{"backspace_stops_at_column_one",
                    {1, 2},
                    "\b\bx",
                    {"     ", "x    ", "     "},
                    {2, 2},
                    0},
        WritingCase{
            "line_feed_keeps_column", {3, 1}, "a\nb", {"  a  ", "   b ", "     "}, {5, 2}, 0},
        WritingCase{"carriage_return", {3, 1}, "ab\rc", {"c ab ", "     ", "     "}, {2, 1}, 0},
        WritingCase{"other_controls_are_glyphs",
                    {1, 1},
                    "\t\x1b\x01",
                    {"\t\x1b\x01  ", "     ", "     "},
                    {4, 1},
                    0},
        WritingCase{"wraps_mid_word_after_last_column",
                    {4, 1},
                    "abcd",
                    {"   ab", "cd   ", "     "},
                    {3, 2},
                    0},
        WritingCase{
            "last_column_moves_to_next_row", {5, 1}, "a", {"    a", "     ", "     "}, {1, 2}, 0},
        WritingCase{"bottom_right_cell_scrolls_at_once",
                    {5, 3},
                    "z",
                    {"     ", "    z", "     "},
                    {1, 3},
                    0},
        WritingCase{"line_feed_on_last_row_scrolls",
                    {2, 3},
                    "a\nb",
                    {"     ", " a   ", "  b  "},
                    {4, 3},
                    0},
        WritingCase{"long_text_scrolls_row_by_row",
                    {1, 1},
                    "abcdefghijklmnopq",
                    {"fghij", "klmno", "pq   "},
                    {3, 3},
                    0}),
    [](const testing::TestParamInfo<WritingCase>& info) { return std::string(info.param.name); });

TEST(Screen, GotoxyOffTheScreenIsIgnored) {
    TestScreen screen(80, 25, 0x07);
    screen.move_to({10, 5});
    // Each position is one step past a single edge: left, right, top, bottom.
    for (Position outside : {Position{0, 5}, Position{81, 5}, Position{10, 0}, Position{10, 26}}) {
        screen.move_to(outside);
        EXPECT_EQ(screen.cursor(), (Position{10, 5}));
    }
    // The limits are inclusive: the last column and row can be reached.
    screen.move_to({80, 25});
    EXPECT_EQ(screen.cursor(), (Position{80, 25}));
}

TEST(Screen, TextcolorKeepsBackgroundAndTakesBlinkFromBitSeven) {
    struct Case {
        Attribute before;
        int colour;
        Attribute after;
    };
    // The result is the old bits 4 to 6, plus bits 0 to 3 and bit 7 of the colour. So 0x9E with 2
    // loses its blink and gives 0x12, 0x30 with 0x84 gains it and gives 0xB4, and bits 4 to 6 of
    // 0x7F are ignored.
    for (const Case c : {Case{0x07, 4, 0x04}, Case{0x17, 15, 0x1F}, Case{0x9E, 2, 0x12},
                         Case{0x30, 0x84, 0xB4}, Case{0x07, 0x7F, 0x0F}}) {
        TestScreen screen(80, 25, c.before);
        screen.set_foreground(c.colour);
        EXPECT_EQ(screen.attribute(), c.after) << int(c.before) << " " << c.colour;
    }
}

TEST(Screen, ClearBlanksInCurrentAttributeAndScrollFillsWithIt) {
    TestScreen screen(4, 2, 0x07);
    screen.write("abcdefg");
    screen.set_foreground(4);
    screen.clear();
    EXPECT_EQ(screen.cursor(), (Position{1, 1}));
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(screen.at({column, row}), (console::Cell{' ', 0x04}));
    screen.set_foreground(2);
    screen.write("abcdefgh");  // the last character lands in the bottom-right cell
    // The h fell in row 2 and the scroll carried it up to row 1; the new bottom row is blank in
    // 0x02, the colour at the time of the scroll.
    EXPECT_EQ(screen.at({4, 1}), (console::Cell{'h', 0x02}));
    EXPECT_EQ(screen.at({1, 2}), (console::Cell{' ', 0x02}));
    const console::Changes changes = screen.take_changes();
    EXPECT_TRUE(changes.cleared);
    // The clear is reported in the colour it was made with, though the foreground has changed
    // since.
    EXPECT_EQ(changes.cleared_in, 0x04);
    EXPECT_EQ(changes.scrolled, 1);
}

TEST(Screen, EraseLeftBlanksTheCellBeforeAndCrossesAWrap) {
    TestScreen screen(3, 2, 0x07);
    // The d wraps to row 2. The first erase blanks it, and the second goes back over the wrap to
    // blank the c in column 3.
    screen.write("abcd");
    screen.erase_left();
    screen.erase_left();
    EXPECT_EQ(rows_of(screen), (std::vector<std::string>{"ab ", "   "}));
    EXPECT_EQ(screen.cursor(), (Position{3, 1}));
    screen.move_to({1, 1});
    // At the top-left corner there is no cell before the cursor, so nothing changes.
    screen.erase_left();
    EXPECT_EQ(screen.cursor(), (Position{1, 1}));
    EXPECT_EQ(rows_of(screen), (std::vector<std::string>{"ab ", "   "}));
}

}  // namespace
