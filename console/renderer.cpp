#include "renderer.hpp"

#include <algorithm>

#include "cp850.hpp"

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

bool blinks(Attribute attribute) {
    return (attribute & 0x80) != 0;
}

void append_number(int number, std::string& out) {
    out += std::to_string(number);
}

}  // namespace

Renderer::Renderer(int width, int height)
    : width_(width), height_(height), shown_(static_cast<std::size_t>(width * height)) {}

std::optional<Cell>& Renderer::shown(Position position) {
    return shown_[static_cast<std::size_t>((position.row - 1) * width_ + position.column - 1)];
}

void Renderer::render(Screen& screen, std::string& out) {
    const Changes changes = screen.take_changes();
    if (changes.cleared) {
        set_attribute(changes.cleared_in, out);
        out += "\x1b[2J";
        std::fill(shown_.begin(), shown_.end(), Cell{' ', changes.cleared_in});
    }
    scroll(changes.scrolled, out);
    for (int bell = 0; bell < changes.bells; ++bell) out += '\a';

    // Rows the screen did not touch still show what they showed.
    for (int row = changes.first_row; row <= changes.last_row; ++row) {
        for (int column = 1; column <= width_; ++column) {
            const Position position{column, row};
            const Cell& cell = screen.at(position);
            if (shown(position) == cell) continue;
            if (!write_over_gap(screen, position, out)) move_to(position, out);
            set_attribute(cell.attribute, out);
            cp850::append_glyph_utf8(cell.character, out);
            shown(position) = cell;
            if (column < width_)
                cursor_ = Position{column + 1, row};
            else
                cursor_.reset();
        }
    }
    move_to(screen.cursor(), out);
}

bool Renderer::write_over_gap(const Screen& screen, Position position, std::string& out) {
    if (!cursor_ || cursor_->row != position.row || cursor_->column >= position.column)
        return false;
    const Position from = *cursor_;
    std::string movement;
    move_to(position, movement);
    cursor_ = from;  // the trial move was only measured
    const int gap = position.column - from.column;
    if (gap > static_cast<int>(movement.size())) return false;
    // Sending the few unchanged cells again is shorter than jumping over
    // them, when they need no colour change and one byte each.
    std::string cells;
    for (int column = from.column; column < position.column; ++column) {
        const Cell& cell = screen.at({column, position.row});
        if (cell.attribute != attribute_ || cell.character < 0x20 || cell.character >= 0x7F)
            return false;
        cells += static_cast<char>(cell.character);
    }
    out += cells;
    cursor_ = position;
    return true;
}

void Renderer::move_to(Position position, std::string& out) {
    if (cursor_ == position) return;
    if (cursor_ && cursor_->row == position.row && position.column == 1) {
        out += '\r';
    } else if (cursor_ && cursor_->row + 1 == position.row && position.column == 1) {
        out += "\r\n";  // not on the last row, so the line feed moves and never scrolls
    } else {
        out += "\x1b[";
        if (position != Position{1, 1}) {
            append_number(position.row, out);
            if (position.column != 1) {
                out += ';';
                append_number(position.column, out);
            }
        }
        out += 'H';
    }
    cursor_ = position;
}

void Renderer::set_attribute(Attribute attribute, std::string& out) {
    if (attribute_ == attribute) return;
    out += "\x1b[";
    bool first = true;
    auto parameter = [&](int code) {
        if (!first) out += ';';
        append_number(code, out);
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
    out += 'm';
    attribute_ = attribute;
}

void Renderer::scroll(int rows, std::string& out) {
    if (rows <= 0) return;
    rows = std::min(rows, height_);
    move_to(Position{1, height_}, out);
    out.append(static_cast<std::size_t>(rows), '\n');
    const std::ptrdiff_t moved = static_cast<std::ptrdiff_t>(rows) * width_;
    std::move(shown_.begin() + moved, shown_.end(), shown_.begin());
    // What the terminal fills the new rows with is its own affair: repaint them.
    std::fill(shown_.end() - moved, shown_.end(), std::nullopt);
    cursor_ = Position{1, height_};
}

}  // namespace console
