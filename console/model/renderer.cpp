#include "console/model/renderer.hpp"

#include <algorithm>
#include <string_view>

#include "codepage/cp850.hpp"

namespace console {

namespace {

// Text-mode colour numbers in their order (black, blue, green, cyan, red,
// magenta, brown, light grey) against the ANSI order (black, red, green,
// yellow, blue, magenta, cyan, white).
constexpr int ansi_colour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int foreground_code(Attribute attribute) {
    const int colour = attribute & 0x0F;
    return (colour < 8 ? 30 : 90) + ansi_colour[colour & 0x07];
}

int background_code(Attribute attribute) {
    return 40 + ansi_colour[(attribute >> 4) & 0x07];
}

// The program sets no blinking colour, but textcolor takes bit 7 like any.
bool blinks(Attribute attribute) {
    return (attribute & 0x80) != 0;
}

// A short escape sequence put together in place.
struct Sequence {
    char bytes[16];
    std::size_t size = 0;

    void add(char byte) { bytes[size++] = byte; }
    void add(std::string_view text) {
        for (char byte : text) add(byte);
    }
    void add_number(int number) {  // 0 to 9999: rows, columns and SGR codes
        char digits[4];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number > 0 && count < 4);
        while (count > 0) add(digits[--count]);
    }
    std::string_view view() const { return {bytes, size}; }
};

// Rows and columns of the largest screen take four digits at most, and the
// longest sequence (a move to the far corner, a colour change of every
// parameter) fits its buffer, and each fits the output's.
static_assert(max_columns <= 9999 && max_rows <= 9999);
constexpr std::size_t longest_move = sizeof "\x1b[9999;9999H" - 1;
static_assert(sizeof(CursorMove{}.bytes) >= longest_move);
static_assert(sizeof(Sequence{}.bytes) >= sizeof "\x1b[0;97;47;5m" - 1);
static_assert(Output::capacity >= sizeof(Sequence{}.bytes) && Output::capacity >= longest_move);

}  // namespace

CursorMove cursor_move(std::optional<Position> from, Position to) {
    Sequence sequence;
    if (from == to) {
    } else if (from && from->row == to.row && to.column == 1) {
        sequence.add('\r');
    } else if (from && from->row + 1 == to.row && to.column == 1) {
        sequence.add("\r\n");  // never on the last row, so the line feed moves and never scrolls
    } else {
        sequence.add("\x1b[");
        if (to != Position{1, 1}) {
            sequence.add_number(to.row);
            if (to.column != 1) {
                sequence.add(';');
                sequence.add_number(to.column);
            }
        }
        sequence.add('H');
    }
    CursorMove move{};
    std::copy_n(sequence.bytes, sequence.size, move.bytes);
    move.size = sequence.size;
    return move;
}

Renderer::Renderer(std::span<Shown> shown, int width, int height, bool line_feeds_scroll)
    : shown_(shown.first(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))),
      width_(width),
      height_(height),
      line_feeds_scroll_(line_feeds_scroll) {}

void Renderer::forget() {
    forget_rows(1, height_);
    cursor_.reset();
    attribute_.reset();
    // Before the first frame nothing is known anyway, and the screen's clear
    // is sent as one.
    repaint_all_ = rendered_;
}

bool Renderer::render(Screen& screen, Output& out) {
    rendered_ = true;
    Changes changes = screen.take_changes();
    if (repaint_all_) {
        // Every cell written over in place, row by row: no clear and no
        // scroll, which tmux and GNU screen would copy into their scrollback
        // (an erase from the home position is a clear to them).
        changes.first_row = 1;
        changes.last_row = height_;
        changes.cleared = false;
        changes.scrolled = 0;
        repaint_all_ = false;
    }
    if (changes.cleared) {
        set_attribute(changes.cleared_in, out);
        // From the home position to the end, rather than the whole display
        // at once (ED 2), which some terminals keep a copy of in their
        // scrollback at every clear.
        out.put("\x1b[H\x1b[J", true);
        cursor_ = Position{1, 1};
        std::fill(shown_.begin(), shown_.end(), blank_in(changes.cleared_in));
        std::fill(row_known_.begin(), row_known_.begin() + height_, true);
    }
    scroll(changes.scrolled, out);
    // The program's own texts ring no bell, but a console sounds one for any text.
    for (int bell = 0; bell < changes.bells; ++bell) out.put("\a", at_line_start());

    // Rows the screen did not touch still show what they showed.
    for (int row = changes.first_row; row <= changes.last_row; ++row) {
        const std::span<const Cell> cells = screen.row(row);
        const std::span<Shown> shown = shown_row(row);
        const bool known = row_known_[static_cast<std::size_t>(row - 1)];
        if (known && std::equal(cells.begin(), cells.end(), shown.begin())) continue;
        for (int column = 1; column <= width_; ++column) {
            const Position position{column, row};
            const Cell& cell = cells[static_cast<std::size_t>(column - 1)];
            Shown& terminal = shown[static_cast<std::size_t>(column - 1)];
            if (known && terminal == cell) continue;
            if (!write_over_gap(screen, position, out)) move_to(position, out);
            set_attribute(cell.attribute, out);
            if (column < width_)
                cursor_ = Position{column + 1, row};
            else
                cursor_.reset();
            const utf8::Encoded glyph = cp850::glyph_utf8(cell.character);
            out.put({glyph.bytes, glyph.size}, at_line_start());
            terminal = cell;
        }
        row_known_[static_cast<std::size_t>(row - 1)] = true;
    }
    move_to(screen.cursor(), out);
    if (out.flush()) return true;
    forget();
    return false;
}

bool Renderer::write_over_gap(const Screen& screen, Position position, Output& out) {
    if (!cursor_ || cursor_->row != position.row || cursor_->column >= position.column)
        return false;
    const int gap = position.column - cursor_->column;
    if (static_cast<std::size_t>(gap) > cursor_move(cursor_, position).size) return false;
    // Sending the few unchanged cells again is shorter than jumping over
    // them, when they need no colour change and one byte each.
    for (int column = cursor_->column; column < position.column; ++column) {
        const Cell& cell = screen.at({column, position.row});
        if (cell.attribute != attribute_ || cell.character < 0x20 || cell.character >= 0x7F)
            return false;
    }
    for (int column = cursor_->column; column < position.column; ++column) {
        const char character = static_cast<char>(screen.at({column, position.row}).character);
        out.put({&character, 1}, false);
    }
    cursor_ = position;
    return true;
}

void Renderer::move_to(Position position, Output& out) {
    const CursorMove move = cursor_move(cursor_, position);
    cursor_ = position;
    if (move.size > 0) out.put({move.bytes, move.size}, at_line_start());
}

void Renderer::set_attribute(Attribute attribute, Output& out) {
    if (attribute_ == attribute) return;
    Sequence sgr;
    sgr.add("\x1b[");
    bool first = true;
    auto parameter = [&](int code) {
        if (!first) sgr.add(';');
        sgr.add_number(code);
        first = false;
    };
    if (!attribute_) {
        // Whatever the terminal was left with by an earlier program goes.
        parameter(0);
        parameter(foreground_code(attribute));
        parameter(background_code(attribute));
        if (blinks(attribute)) parameter(5);
    } else {
        if (foreground_code(*attribute_) != foreground_code(attribute))
            parameter(foreground_code(attribute));
        if (background_code(*attribute_) != background_code(attribute))
            parameter(background_code(attribute));
        if (blinks(*attribute_) != blinks(attribute)) parameter(blinks(attribute) ? 5 : 25);
    }
    sgr.add('m');
    out.put(sgr.view(), at_line_start());
    attribute_ = attribute;
}

void Renderer::scroll(int rows, Output& out) {
    if (rows <= 0) return;
    if (!line_feeds_scroll_) {
        forget_rows(1, height_);
        return;
    }
    rows = std::min(rows, height_);
    move_to(Position{1, height_}, out);
    for (int row = 0; row < rows; ++row) out.put("\n", true);
    const auto moved = static_cast<std::ptrdiff_t>(rows) * width_;
    std::move(shown_.begin() + moved, shown_.end(), shown_.begin());
    std::move(row_known_.begin() + rows, row_known_.begin() + height_, row_known_.begin());
    // What the terminal fills the new rows with is its own affair: repaint them.
    forget_rows(height_ - rows + 1, height_);
    cursor_ = Position{1, height_};
}

}  // namespace console
