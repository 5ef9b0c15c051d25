// The renderer is checked against a real terminal emulator: whatever the
// screen holds, the emulator fed the renderer's bytes must show the same
// characters, colours and cursor.

#include "renderer.hpp"

#include <gtest/gtest.h>
#include <vterm.h>

#include <random>
#include <string>

#include "cp850.hpp"

namespace {

using console::Position;
using console::Renderer;
using console::Screen;

// ANSI colour index that each text-mode colour must show as.
constexpr int expected_index[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

class Emulator {
  public:
    Emulator(int width, int height) : vt_(vterm_new(height, width)) {
        vterm_set_utf8(vt_, 1);
        screen_ = vterm_obtain_screen(vt_);
        vterm_screen_reset(screen_, 1);
    }
    ~Emulator() { vterm_free(vt_); }
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    void feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

    VTermScreenCell cell(Position position) const {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{position.row - 1, position.column - 1}, &cell);
        return cell;
    }
    Position cursor() const {
        VTermPos pos{};
        vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
        return {pos.col + 1, pos.row + 1};
    }

  private:
    VTerm* vt_;
    VTermScreen* screen_;
};

int index_of(const VTermColor& colour) {
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
    return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : -2;
}

void expect_same(const Screen& screen, const Emulator& emulator) {
    for (int row = 1; row <= screen.height(); ++row) {
        for (int column = 1; column <= screen.width(); ++column) {
            const console::Cell want = screen.at({column, row});
            const VTermScreenCell got = emulator.cell({column, row});
            const char32_t glyph = cp850::glyph[want.character];
            const char32_t shown = got.chars[0] == 0 ? U' ' : got.chars[0];
            ASSERT_EQ(shown, glyph) << "character at " << column << "," << row;
            ASSERT_EQ(index_of(got.fg), expected_index[want.attribute & 0x0F])
                << "foreground at " << column << "," << row;
            ASSERT_EQ(index_of(got.bg), expected_index[(want.attribute >> 4) & 0x07])
                << "background at " << column << "," << row;
            ASSERT_EQ(got.attrs.blink != 0, (want.attribute & 0x80) != 0)
                << "blink at " << column << "," << row;
        }
    }
    EXPECT_EQ(emulator.cursor(), screen.cursor());
}

struct Pair {
    Screen screen;
    Renderer renderer;
    Emulator emulator;
    std::string sent;

    Pair(int width, int height)
        : screen(width, height, console::light_grey_on_black),
          renderer(width, height),
          emulator(width, height) {}

    std::string render() {
        std::string out;
        renderer.render(screen, out);
        emulator.feed(out);
        sent += out;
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
    pair.screen.write("Bem vindo ao Quiravel vers\xc6o");
    pair.screen.set_foreground(15);
    pair.screen.move_to({1, 6});
    pair.screen.write("Digite\n");
    pair.screen.move_to({1, 7});
    pair.render();
    expect_same(pair.screen, pair.emulator);
    EXPECT_EQ(pair.render(), "");

    // The echo of a key at the cursor is the key alone: no move, no colour.
    pair.screen.draw('a');
    EXPECT_EQ(pair.render(), "a");
    pair.screen.draw(0x82);
    EXPECT_EQ(pair.render(), "\xc3\xa9");
    pair.screen.write('\r');
    EXPECT_EQ(pair.render(), "\r");
    expect_same(pair.screen, pair.emulator);
}

TEST(Renderer, BottomRightCellScrollsLikeTheScreen) {
    Pair pair(6, 3);
    pair.screen.clear();
    pair.screen.move_to({4, 3});
    pair.screen.write("xyz");  // z lands in the bottom-right cell; the screen scrolls at once
    pair.render();
    expect_same(pair.screen, pair.emulator);
    pair.screen.set_foreground(14);
    pair.screen.write("a long line that scrolls past the top\nand on");
    pair.render();
    expect_same(pair.screen, pair.emulator);
}

TEST(Renderer, KeepsAnyRunOfOperationsInStepWithAnEmulator) {
    std::mt19937 random(850);
    for (int run = 0; run < 20; ++run) {
        const int width = 3 + static_cast<int>(random() % 8);
        const int height = 2 + static_cast<int>(random() % 5);
        Pair pair(width, height);
        for (int step = 0; step < 120; ++step) {
            switch (random() % 8) {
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
                default:
                    pair.screen.write(static_cast<std::uint8_t>(
                        random() % 3 == 0 ? "\a\b\n\r\t"[random() % 5] : 'a' + random() % 26));
                    break;
            }
            if (random() % 3 == 0) {
                pair.render();
                ASSERT_NO_FATAL_FAILURE(expect_same(pair.screen, pair.emulator))
                    << "run " << run << " step " << step;
            }
        }
    }
}

}  // namespace
