#pragma once
// The console's platform in a web page: the display and the keyboard are a
// terminal emulator in the page (xterm.js), reached through the page's
// half of this platform (console.js). Frames go to it as UTF-8, its keys
// come back as UTF-8 into the console's key decoder, and a new size of the
// page is a new window size. Waiting for a key suspends the program
// (Asyncify) until the page has one; nothing else in the page waits for it.

#include <cstdint>
#include <span>
#include <string_view>

#include "console/model/console.hpp"

namespace console::web {

class Browser final : public Platform {
  public:
    Browser() = default;
    ~Browser() = default;
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    Size window_size() override;
    Written write(std::string_view bytes, bool ends_at_line_start) override;
    Input wait(int milliseconds, std::span<std::uint8_t> into) override;
    std::int64_t now_milliseconds() override;
    // A person types; the page is the program's alone, from start to end.
    bool interactive() override { return true; }
    bool foreground() override { return true; }
    // A page has no modes to set or put back, and nobody stops it; its
    // terminal is told when the program is done with it.
    void close() override;
};

}  // namespace console::web
