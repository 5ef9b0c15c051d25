// The renderer is checked against a real terminal emulator: whatever the
// screen holds, the emulator fed the renderer's bytes must show the same
// characters, colours and cursor.

#include "console/model/renderer.hpp"

#include <gtest/gtest.h>

#include "console/model/lifecycle.hpp"

#include <random>
#include <string>
#include <vector>

#include "testing/emulator.hpp"
#include "testing/model_storage.hpp"

namespace {

using console::Position;

struct Pair {
    TestScreen screen;
    TestRenderer renderer;
    Emulator emulator;

    Pair(int width, int height, int terminal_rows = 0)
        : screen(width, height, console::light_grey_on_black),
          renderer(width, height, terminal_rows == 0 || terminal_rows == height),
          emulator(width, terminal_rows == 0 ? height : terminal_rows) {
        emulator.feed(Emulator::left_by_an_earlier_program);
    }

    std::string render() {
        std::string out = renderer.render(screen);
        emulator.feed(out);
        return out;
    }
};

TEST(Renderer, ShowsAColouredLayoutAndSendsNothingTwice) {
    Pair pair(80, 25);
    pair.screen.set_foreground(4);
    pair.screen.clear();
    pair.screen.write("Quiravel");
    pair.screen.set_foreground(2);
    pair.screen.move_to({1, 3});
    pair.screen.write("Segunda linha, em vers\xc6o verde");
    pair.screen.set_foreground(15);
    pair.screen.move_to({1, 6});
    pair.screen.write("Digite\n");
    pair.screen.move_to({1, 7});
    // The first colour clears whatever an earlier program left.
    EXPECT_EQ(pair.render().substr(0, 16), "\x1b[0;31;40m\x1b[H\x1b[J");
    EXPECT_EQ(pair.emulator.differences(pair.screen), "");
    EXPECT_EQ(pair.render(), "");

    // The echo of a key at the cursor is the key alone: no move, no colour.
    pair.screen.draw('a');
    EXPECT_EQ(pair.render(), "a");
    pair.screen.draw(0x82);
    EXPECT_EQ(pair.render(), "\xc3\xa9");
    pair.screen.write('\r');
    EXPECT_EQ(pair.render(), "\r");
    EXPECT_EQ(pair.emulator.differences(pair.screen), "");
}

TEST(Renderer, BottomRightCellScrollsLikeTheScreen) {
    Pair pair(6, 3);
    pair.screen.clear();
    pair.screen.move_to({4, 3});
    pair.screen.write("xyz");  // z lands in the bottom-right cell; the screen scrolls at once
    pair.render();
    EXPECT_EQ(pair.emulator.differences(pair.screen), "");
    pair.screen.set_foreground(14);
    pair.screen.write("a long line that scrolls past the top\nand on");
    pair.render();
    EXPECT_EQ(pair.emulator.differences(pair.screen), "");
}

TEST(Renderer, ScreenShorterThanTheTerminalScrollsByRepainting) {
    // The terminal has rows below the screen: a line feed at the screen's
    // last row would only move the terminal's cursor.
    Pair pair(6, 3, 5);
    pair.screen.clear();
    pair.screen.write("abcdefghijklmnopqrstu");
    const std::string sent = pair.render();
    EXPECT_EQ(sent.find('\n'), std::string::npos);
    EXPECT_EQ(pair.emulator.differences(pair.screen), "");
    EXPECT_EQ(pair.emulator.row_text(4), "") << pair.emulator.dump();
}

TEST(Renderer, ForgettingRepaintsEveryCellFromScratch) {
    Pair pair(10, 3);
    pair.screen.set_foreground(2);
    pair.screen.clear();
    pair.screen.write("abc");
    pair.render();
    // What a shell writes over the screen while the program is stopped.
    pair.emulator.feed("\x1b[0m\r\n[1]+ Stopped\r\n$ fg");
    pair.renderer.forget();
    const std::string sent = pair.render();
    EXPECT_NE(sent.find("\x1b[0;32;40m"), std::string::npos);  // colours unknown: set from scratch
    EXPECT_EQ(pair.emulator.differences(pair.screen), "");
    // Repainted, the terminal is known again: the next key's echo is the key alone.
    pair.screen.draw('d');
    EXPECT_EQ(pair.render(), "d");
    EXPECT_EQ(pair.emulator.differences(pair.screen), "");
}

TEST(Renderer, AFrameThatDidNotArriveWholeIsSentAgain) {
    TestScreen screen(10, 2, console::light_grey_on_black);
    TestRenderer renderer(10, 2);
    screen.clear();
    screen.write("lost");
    struct Failing {
        static bool sink(void*, std::string_view, bool) { return false; }
    };
    console::Output failing(Failing::sink, nullptr);
    EXPECT_FALSE(renderer.render(screen, failing));

    Emulator emulator(10, 2);
    emulator.feed(renderer.render(screen));
    EXPECT_EQ(emulator.differences(screen), "");
}

TEST(Renderer, EachHandOverSaysWhetherTheCursorEndsInColumnOne) {
    TestScreen screen(80, 25, console::light_grey_on_black);
    TestRenderer renderer(80, 25);
    struct Recorder {
        std::vector<bool> line_starts;
        static bool sink(void* self, std::string_view, bool at_line_start) {
            static_cast<Recorder*>(self)->line_starts.push_back(at_line_start);
            return true;
        }
    } recorder;
    console::Output output(Recorder::sink, &recorder);
    screen.clear();
    renderer.render(screen, output);
    screen.write("abc");
    renderer.render(screen, output);
    screen.write("\r\n");
    renderer.render(screen, output);
    screen.move_to({80, 25});
    screen.write('x');  // scrolls; the cursor goes to column 1 of the bottom row
    renderer.render(screen, output);
    EXPECT_EQ(recorder.line_starts, (std::vector<bool>{true, false, true, true}));
}

TEST(Renderer, CursorMovesTakeTheShortestForm) {
    struct Case {
        std::optional<Position> from;
        Position to;
        std::string bytes;
    };
    const Case cases[] = {
        {Position{5, 3}, {5, 3}, ""},      {Position{5, 3}, {1, 3}, "\r"},
        {Position{5, 3}, {1, 4}, "\r\n"},  {Position{5, 3}, {1, 1}, "\x1b[H"},
        {std::nullopt, {1, 3}, "\x1b[3H"}, {std::nullopt, {12, 1024}, "\x1b[1024;12H"},
    };
    for (const Case& c : cases) {
        const console::CursorMove move = console::cursor_move(c.from, c.to);
        EXPECT_EQ(std::string(move.bytes, move.size), c.bytes) << "to " << c.to;
    }
}

// Between two changes on a row, the unchanged cells are sent again only
// while they cost less than the cursor move over them, ESC [ 5 ; c H: 7 bytes.
TEST(Renderer, UnchangedCellsAreSentOverOnlyWhenShorterThanAMove) {
    struct Case {
        int gap;  // unchanged cells between the two changes
        std::string bytes;
    };
    const Case cases[] = {
        {1, "\x1b[5;10HX0Y"},
        {6, "\x1b[5;10HX012345Y"},
        {8, "\x1b[5;10HX\x1b[5;19HY"},
        {30, "\x1b[5;10HX\x1b[5;41HY"},
    };
    for (const Case& c : cases) {
        Pair pair(80, 25);
        pair.screen.clear();
        pair.screen.move_to({1, 5});
        pair.screen.write(
            "0123456789012345678901234567890123456789");  // column c shows (c - 1) % 10
        pair.render();
        pair.screen.move_to({10, 5});
        pair.screen.draw('X');
        pair.screen.move_to({11 + c.gap, 5});
        pair.screen.draw('Y');
        EXPECT_EQ(pair.render(), c.bytes) << "gap of " << c.gap;
        EXPECT_EQ(pair.emulator.differences(pair.screen), "") << "gap of " << c.gap;
    }
}

// Random runs of every operation, each seed on its own: a fault that one
// sequence misses another finds.
class RandomRuns : public testing::TestWithParam<unsigned> {};

TEST_P(RandomRuns, KeepTheEmulatorInStepWithTheScreen) {
    std::mt19937 random(GetParam());
    for (int run = 0; run < 20; ++run) {
        const int width = 3 + static_cast<int>(random() % 8);
        const int height = 2 + static_cast<int>(random() % 5);
        Pair pair(width, height);
        for (int step = 0; step < 150; ++step) {
            switch (random() % 9) {
                case 0:
                    pair.screen.set_foreground(static_cast<int>(random() % 256));
                    break;
                case 1:
                    if (random() % 6 == 0) pair.screen.clear();
                    break;
                case 2:
                    pair.screen.move_to({static_cast<int>(random() % (width + 2)),
                                         static_cast<int>(random() % (height + 2))});
                    break;
                case 3:
                    pair.screen.erase_left();
                    break;
                case 4:
                    pair.screen.draw(static_cast<std::uint8_t>(random() % 256));
                    break;
                case 5:
                    if (random() % 10 == 0) pair.renderer.forget();
                    break;
                default:
                    pair.screen.write(static_cast<std::uint8_t>(
                        random() % 3 == 0 ? "\a\b\n\r\t"[random() % 5] : 'a' + random() % 26));
                    break;
            }
            if (random() % 3 == 0) {
                pair.render();
                const std::string differences = pair.emulator.differences(pair.screen);
                ASSERT_EQ(differences, "") << "run " << run << " step " << step << "\n"
                                           << pair.emulator.dump();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRuns, testing::Values(850u, 1u, 2u, 3u, 4u, 5u, 6u, 7u),
                         [](const testing::TestParamInfo<unsigned>& info) {
                             return "seed_" + std::to_string(info.param);
                         });

// --- The hand-back: the terminal as the shell finds it -------------------------

struct HandBackCase {
    const char* name;
    std::string left;    // what the program's last writes left on the display
    bool cut_write;      // the last write was cut short
    bool at_line_start;  // where the last whole write left the cursor
    int prompt_row;      // the first row the program's writes did not reach
};

void PrintTo(const HandBackCase& c, std::ostream* out) {
    *out << c.name;
}

class HandBack : public ::testing::TestWithParam<HandBackCase> {};

TEST_P(HandBack, LeavesTheShellALineOfItsOwnInTheTerminalsOwnModes) {
    const HandBackCase& c = GetParam();
    constexpr int columns = 20;
    constexpr int rows = 6;
    Emulator emulator(columns, rows);
    // The program took the terminal over and painted all of it white on blue.
    emulator.feed(console::take_over);
    emulator.feed("\x1b[0;97;44;5m\x1b[H\x1b[J");
    emulator.feed(c.left);
    const console::HandBack back = console::hand_back(c.cut_write, c.at_line_start);
    emulator.feed({back.bytes, back.size});
    emulator.feed("$ ");

    EXPECT_EQ(emulator.row_text(1), "answer") << "what the program showed stays\n"
                                              << emulator.dump();
    EXPECT_EQ(emulator.row_text(c.prompt_row), "$") << emulator.dump();
    EXPECT_EQ(emulator.cursor(), (Position{3, c.prompt_row}));
    // The prompt and every row below it in the terminal's own colours.
    for (int row = c.prompt_row; row <= rows; ++row)
        for (const int column : {1, 2, columns}) {
            EXPECT_EQ(emulator.foreground(column, row), Colour::terminal_default())
                << column << ", " << row;
            EXPECT_EQ(emulator.background(column, row), Colour::terminal_default())
                << column << ", " << row;
            EXPECT_FALSE(emulator.blinks(column, row)) << column << ", " << row;
        }
    for (int row = c.prompt_row + 1; row <= rows; ++row) EXPECT_EQ(emulator.row_text(row), "");
    EXPECT_FALSE(emulator.brackets_pastes()) << "a paste into the shell would come marked";
    // xterm's reset of the cursor's colour, which the emulator does not keep.
    EXPECT_NE(std::string_view(back.bytes, back.size).find("\x1b]112"), std::string_view::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Console, HandBack,
    ::testing::Values(HandBackCase{"at_line_start", "answer\r\n", false, true, 2},
                      HandBackCase{"mid_line", "answer", false, false, 2},
                      // Cut inside a sequence: none of it shows, and none of
                      // the hand-back is taken into it.
                      HandBackCase{"cut_inside_a_colour", "answer\r\n\x1b[0;3", true, true, 3},
                      HandBackCase{"cut_inside_the_cursor_colour", "answer\r\n\x1b]12;#c0", true,
                                   true, 3}),
    [](const ::testing::TestParamInfo<HandBackCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
