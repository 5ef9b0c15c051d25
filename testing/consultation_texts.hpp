#pragma once
// The consultation's texts as a terminal shows them (consultation/), and the
// plain layout of its screen that the byte count is compared with. Shared by
// the end-to-end tests and the benchmark.

#include <cstddef>
#include <string_view>

#include "consultation/shown_texts.hpp"

// A hand model of the screen's bytes, to compare with, not a lower bound:
// each text and echo in UTF-8, one clear, one cursor move per positioned
// write (ESC [ row H) and one colour change (ESC [ 3x m) per colour step;
// and the terminal's modes set when it is taken and put back at the end,
// as the program sets them (console/model/lifecycle.hpp).
struct PlainLayout {
    std::size_t texts = 0;
    std::size_t clear = 0;
    std::size_t moves = 0;
    std::size_t colours = 0;
    std::size_t modes = 0;
    std::size_t positioned_writes = 0;
    static constexpr std::size_t colour_steps = 3;  // red, green, white

    std::size_t total() const { return texts + clear + moves + colours + modes; }
};
// The consultation that echoes `echo` on row 7 and answers `answer` on row 10.
PlainLayout plain_layout(std::string_view echo, std::string_view answer);
