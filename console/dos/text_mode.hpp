#pragma once
// The PC's text mode under DOS, the program's display and keyboard: the
// screen's changed rows written straight into the active page's video
// memory and the cursor placed by the BIOS, the mode and its size as the
// BIOS tells them and never changed; keys from the BIOS keyboard, or, when
// standard input is not the console (a file, NUL), from DOS a byte at a
// time. Nothing goes to standard output.
//
// While the console is open, Ctrl-Break (int 1Bh) and DOS's Ctrl-C check
// (int 23h) do nothing, so that no key ends the program; both vectors are
// put back when it closes.

#include <cstdint>
#include <span>
#include <string_view>

#include "console/model/console.hpp"

namespace console::dos {

class TextMode final : public Platform {
  public:
    // Reads the mode, the page and what standard input is.
    TextMode();
    ~TextMode() = default;
    TextMode(const TextMode&) = delete;
    TextMode& operator=(const TextMode&) = delete;

    Size window_size() override;
    // Never called: the display takes cells.
    Written write(std::string_view, bool) override { return Written::refused; }
    Input wait(int milliseconds, std::span<std::uint8_t> into) override;
    std::int64_t now_milliseconds() override;
    bool interactive() override { return keyboard_; }
    // One program has the screen at a time, and nothing stops it.
    bool foreground() override { return true; }
    // Ctrl-Break's and Ctrl-C's vectors put back, the keys left unread dropped.
    void restore_modes() override;
    // Ctrl-Break and Ctrl-C taken over.
    void enter_raw() override;
    // The line on standard error, as the console closes.
    void explain_failure() override;
    Attribute starting_attribute() override;
    bool takes_cells() override { return true; }
    bool show(const Screen& screen, int first_row, int last_row) override;

    // The mode is a text mode within the screen's bound: the screen can be drawn.
    bool drawable() const { return drawable_; }

  private:
    std::uint8_t mode_;
    std::uint8_t page_;
    int columns_;
    int rows_;
    bool drawable_;
    bool keyboard_;  // standard input is the console's: keys from the BIOS
    bool breaks_taken_ = false;
    bool escape_alone_ = false;  // the last key handed over was the Escape key
    std::uint32_t last_ticks_ = 0;
    std::uint32_t past_midnights_ = 0;  // ticks of the days gone by since the start
};

}  // namespace console::dos
