#pragma once
// Brings a terminal from what it shows to what the screen holds, in as few
// bytes as it can: it remembers every cell it has sent and sends only the
// cells that differ, a clear as one erase, a scroll as line feeds at the
// bottom row. It places every write itself and never lets the terminal's own
// wrapping decide where a character lands: terminals hold the cursor at the
// last column until the next character, the screen does not.

#include <optional>
#include <string>
#include <vector>

#include "screen.hpp"

namespace console {

class Renderer {
  public:
    Renderer(int width, int height);

    // Appends to `out` the bytes that make the terminal show `screen`, with
    // the cursor where the screen has it, and takes the screen's changes.
    void render(Screen& screen, std::string& out);

    // The bytes that reset the terminal's colours at the end.
    static constexpr std::string_view reset_attributes = "\x1b[0m";

  private:
    void move_to(Position position, std::string& out);
    bool write_over_gap(const Screen& screen, Position position, std::string& out);
    void set_attribute(Attribute attribute, std::string& out);
    void scroll(int rows, std::string& out);
    std::optional<Cell>& shown(Position position);

    int width_;
    int height_;
    std::vector<std::optional<Cell>> shown_;  // empty where the terminal's cell is not known
    std::optional<Position> cursor_;          // empty while the terminal holds a pending wrap
    std::optional<Attribute> attribute_;
};

}  // namespace console
