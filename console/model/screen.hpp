#pragma once
// The text screen as the program sees it: a grid of cells, each a code page
// 850 byte in an attribute, a cursor, the current attribute, and the rules by
// which written bytes land on it. Nothing here touches a terminal; the
// renderer turns what changed into terminal bytes. The cells live in storage
// the owner hands over, so that the program keeps them in fixed memory.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "console/model/bounds.hpp"

namespace console {

// Bits 0-3 foreground colour, bits 4-6 background colour, bit 7 blinking.
using Attribute = std::uint8_t;

inline constexpr Attribute light_grey_on_black = 0x07;

// The largest screen, the edition's (bounds.hpp).
inline constexpr int max_columns = bounds::max_columns;
inline constexpr int max_rows = bounds::max_rows;
inline constexpr std::size_t max_cells = std::size_t{max_columns} * std::size_t{max_rows};

// No member initialisers: a static array of cells stays in zeroed memory
// and costs nothing until a screen of that size is used.
struct Cell {
    std::uint8_t character;
    Attribute attribute;
    friend bool operator==(const Cell&, const Cell&) = default;
};

inline constexpr Cell blank_in(Attribute attribute) {
    return Cell{' ', attribute};
}

// Column and row, counted from (1, 1) at the top left.
struct Position {
    int column = 1;
    int row = 1;
    friend bool operator==(const Position&, const Position&) = default;
};

// What happened since the renderer last asked: a clear or a scroll can be
// sent as one short sequence instead of repainting every cell.
struct Changes {
    bool cleared = false;
    Attribute cleared_in = light_grey_on_black;
    int scrolled = 0;  // rows scrolled up after the clear, if any
    int bells = 0;
    // The rows whose cells may differ from what was last taken; none when
    // the first is past the last.
    int first_row = 1;
    int last_row = 0;

    void touch(int row) {
        if (first_row > last_row) {
            first_row = last_row = row;
        } else {
            first_row = row < first_row ? row : first_row;
            last_row = row > last_row ? row : last_row;
        }
    }
};

class Screen {
  public:
    // `cells` holds at least width x height cells; 1 <= width <= max_columns
    // and 1 <= height <= max_rows.
    Screen(std::span<Cell> cells, int width, int height, Attribute attribute);

    int width() const { return width_; }
    int height() const { return height_; }
    Attribute attribute() const { return attribute_; }
    Position cursor() const { return cursor_; }
    const Cell& at(Position position) const { return cells_[index(position)]; }
    // The cells of a row, left to right.
    std::span<const Cell> row(int row) const {
        return std::span<const Cell>(cells_).subspan(index({1, row}),
                                                     static_cast<std::size_t>(width_));
    }

    // The foreground becomes the colour, blinking follows its bit 7, the
    // background bits stay.
    void set_foreground(int colour);
    // Every cell blank in the current attribute, cursor home.
    void clear();
    // A position off the screen is ignored.
    void move_to(Position position);

    // Writes bytes with their control meanings: bell, backspace, line feed
    // and carriage return act; every other byte is drawn. The program's own
    // texts hold only the line feed, but a console writes any text.
    void write(std::string_view bytes);
    void write(std::uint8_t byte);
    // Draws the byte's glyph whatever its value, as the echo of a key that
    // belongs to a word does.
    void draw(std::uint8_t byte);
    // Steps back over the character before the cursor and blanks its cell,
    // back across a line break the echo wrapped over.
    void erase_left();

    Changes take_changes();
    // Every row counts as changed, as when the terminal lost what it showed.
    void touch_all() {
        changes_.first_row = 1;
        changes_.last_row = height_;
    }

  private:
    std::size_t index(Position position) const {
        return static_cast<std::size_t>(position.row - 1) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(position.column - 1);
    }
    void settle();  // wrap past the last column, scroll past the last row
    void scroll();

    std::span<Cell> cells_;  // exactly width x height
    int width_;
    int height_;
    Position cursor_;
    Attribute attribute_;
    Changes changes_;
};

}  // namespace console
