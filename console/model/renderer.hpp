#pragma once
// Brings a terminal from what it shows to what the screen holds, in as few
// bytes as it can: it remembers every cell it has sent and sends only the
// cells that differ, a clear as one erase, a scroll as line feeds at the
// bottom row. It places every write itself and never lets the terminal's own
// wrapping decide where a character lands: terminals hold the cursor at the
// last column until the next character, the screen does not.

#include <cstddef>
#include <optional>
#include <span>

#include "console/model/output.hpp"
#include "console/model/screen.hpp"

namespace console {

// A cell as the terminal shows it, when the renderer knows.
struct Shown {
    Cell cell;
    bool known;
};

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

  private:
    Shown& shown(Position position) {
        return shown_[static_cast<std::size_t>(position.row - 1) *
                          static_cast<std::size_t>(width_) +
                      static_cast<std::size_t>(position.column - 1)];
    }
    bool at_line_start() const { return cursor_ && cursor_->column == 1; }
    void move_to(Position position, Output& out);
    bool write_over_gap(const Screen& screen, Position position, Output& out);
    void set_attribute(Attribute attribute, Output& out);
    void scroll(int rows, Output& out);

    std::span<Shown> shown_;  // exactly width x height
    int width_;
    int height_;
    bool line_feeds_scroll_;
    bool repaint_all_ = false;
    std::optional<Position> cursor_;  // empty while the terminal holds a pending wrap, or unknown
    std::optional<Attribute> attribute_;
};

}  // namespace console
