/*
 * Lands bytes on the grid and records in `changes_` what must be shown again. A byte either acts
 * as a control or is drawn, and both ways end in `settle()`, which wraps and scrolls, so the next
 * write finds the cursor on a real cell. `take_changes()` hands the record over and starts an
 * empty one.
 */
#include "console/model/screen.hpp"

#include <algorithm>

namespace console {

Screen::Screen(std::span<Cell> cells, int width, int height, Attribute attribute)
    : cells_(cells.first(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))),
      width_(width),
      height_(height),
      attribute_(attribute) {
    std::fill(cells_.begin(), cells_.end(), blank_in(attribute));
    touch_all();  // nothing of it has been shown yet
}

void Screen::set_foreground(int colour) {
    // Attribute 0x17 given colour 0x8E becomes 0x9E: background 1 stays, the rest is replaced.
    attribute_ = static_cast<Attribute>((attribute_ & 0x70) | (colour & 0x8F));
}

void Screen::clear() {
    std::fill(cells_.begin(), cells_.end(), blank_in(attribute_));
    cursor_ = {1, 1};
    changes_.cleared = true;
    changes_.cleared_in = attribute_;
    // Rows scrolled before the clear are blank now, so only later scrolls count; pending bells are
    // kept.
    changes_.scrolled = 0;
    touch_all();
}

void Screen::move_to(Position position) {
    if (position.column < 1 || position.column > width_ || position.row < 1 ||
        position.row > height_)
        return;
    cursor_ = position;
}

void Screen::write(std::string_view bytes) {
    for (char byte : bytes) write(static_cast<std::uint8_t>(byte));
}

void Screen::write(std::uint8_t byte) {
    switch (byte) {
        case 0x07:
            ++changes_.bells;
            break;
        case 0x08:
            if (cursor_.column > 1) --cursor_.column;
            break;
        case 0x0A:
            ++cursor_.row;
            break;
        case 0x0D:
            cursor_.column = 1;
            break;
        default:
            draw(byte);
            return;
    }
    settle();
}

void Screen::draw(std::uint8_t byte) {
    cells_[index(cursor_)] = Cell{byte, attribute_};
    changes_.touch(cursor_.row);
    ++cursor_.column;
    settle();
}

void Screen::erase_left() {
    if (cursor_.column > 1) {
        --cursor_.column;
    } else if (cursor_.row > 1) {
        // With 80 columns, (1, 5) steps back to (80, 4); at (1, 1) nothing changes.
        cursor_ = {width_, cursor_.row - 1};
    } else {
        return;
    }
    cells_[index(cursor_)] = blank_in(attribute_);
    changes_.touch(cursor_.row);
}

void Screen::settle() {
    // The wrap goes first because it can cause the scroll: on 80 x 25, a glyph drawn at (80, 25)
    // leads to (81, 25), (1, 26), then one scroll and (1, 25).
    if (cursor_.column > width_) {
        cursor_.column = 1;
        ++cursor_.row;
    }
    if (cursor_.row > height_) {
        scroll();
        cursor_.row = height_;
    }
}

void Screen::scroll() {
    const auto width = static_cast<std::ptrdiff_t>(width_);
    std::move(cells_.begin() + width, cells_.end(), cells_.begin());
    std::fill(cells_.end() - width, cells_.end(), blank_in(attribute_));
    ++changes_.scrolled;
    // Every row now holds what the row below it held, so all may differ.
    touch_all();
}

Changes Screen::take_changes() {
    Changes taken = changes_;
    changes_ = Changes{};
    return taken;
}

}  // namespace console
