#pragma once
// Brings a terminal from what it shows to what the screen holds, in as few
// bytes as it can: it remembers every cell it has sent and sends only the
// cells that differ, a clear as one erase, a scroll as line feeds at the
// bottom row. It places every write itself and never lets the terminal's own
// wrapping decide where a character lands: terminals hold the cursor at the
// last column until the next character, the screen does not.
//
// Every byte the program sends a terminal, here and in the lifecycle
// (lifecycle.hpp: take_over, hand_back), is one of these:
//   text            printable UTF-8, the glyphs of code page 850 (cp850.hpp)
//   CR, CR LF, LF   moves to column 1 and down a row; LF on the bottom row scrolls
//   BEL             a bell that a text rang
//   ESC [ r ; c H   CUP, the cursor to row r, column c (either left out when 1)
//   ESC [ H ESC [ J CUP home, then ED: the clear, in the current colours; never
//                   for a repaint or a re-lay, which write every cell over in
//                   place (tmux and GNU screen keep a copy of a clear)
//   ESC [ J         ED: in the hand-back, the rows below erased in the default colours
//   ESC [ ... m     SGR: 0 (defaults), 30-37 and 90-97 (foreground), 40-47
//                   (background), 5 and 25 (blink on, off)
//   CAN             in the hand-back after a cut write: ends a sequence it cut
//   ESC [ ? 2004 h  bracketed paste on, when the program takes the terminal
//   ESC [ ? 2004 l  and off, in the hand-back
//   ESC ] 12 ; #c0c0c0 BEL   the cursor light grey, when it takes the terminal
//   ESC ] 112 ; BEL the cursor in the terminal's own colour, in the hand-back;
//                   with its separator, which some emulators (mlterm) wait for

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "console/model/output.hpp"
#include "console/model/screen.hpp"

namespace console {

// A cell as the terminal shows it: what the renderer last sent there. Whether
// the terminal's cells are known at all is kept by the row, since a clear, a
// scroll and a forgetting make whole rows known or unknown, and each row a
// frame goes over is known once the frame is sent.
using Shown = Cell;

// The bytes of the shortest cursor move from `from` (unknown when empty) to
// `to`, and so its cost.
struct CursorMove {
    char bytes[12];
    std::size_t size;
};
CursorMove cursor_move(std::optional<Position> from, Position to);

class Renderer {
  public:
    // `shown` holds at least width x height entries. A screen shorter than
    // the terminal cannot scroll it with line feeds at its bottom row, and
    // is repainted instead.
    Renderer(std::span<Shown> shown, int width, int height, bool line_feeds_scroll = true);

    // Sends the bytes that make the terminal show `screen`, with the cursor
    // where the screen has it, and takes the screen's changes. False when
    // the frame did not reach the terminal whole; the renderer then forgets
    // what the terminal shows, so the next frame repaints it all.
    bool render(Screen& screen, Output& out);

    // The terminal's contents, cursor and colours are unknown, as after the
    // program was stopped and the shell wrote over its screen.
    void forget();
    // Forgets it as after a frame: the next frame writes every cell over
    // in place, with no clear.
    void write_over() {
        rendered_ = true;
        forget();
    }
    // A frame was begun.
    bool rendered() const { return rendered_; }

  private:
    std::span<Shown> shown_row(int row) {
        return shown_.subspan(static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(width_),
                              static_cast<std::size_t>(width_));
    }
    void forget_rows(int first, int last) {
        std::fill(row_known_.begin() + (first - 1), row_known_.begin() + last, false);
    }
    bool at_line_start() const { return cursor_ && cursor_->column == 1; }
    void move_to(Position position, Output& out);
    bool write_over_gap(const Screen& screen, Position position, Output& out);
    void set_attribute(Attribute attribute, Output& out);
    void scroll(int rows, Output& out);

    std::span<Shown> shown_;  // exactly width x height
    std::array<bool, max_rows> row_known_{};
    int width_;
    int height_;
    bool line_feeds_scroll_;
    bool repaint_all_ = false;
    bool rendered_ = false;
    std::optional<Position> cursor_;  // empty while the terminal holds a pending wrap, or unknown
    std::optional<Attribute> attribute_;
};

}  // namespace console
