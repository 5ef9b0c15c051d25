#pragma once
// The Win32 console the program runs in: the keyboard on standard input,
// the display on standard output, one of each per process, so one
// Win32Console, made once.
//
// On a console's buffer the screen is written as cells (the model's
// attribute byte as the cell's attribute, the code page 850 byte as its
// character) in the visible window, and the cursor placed; no escape
// sequence is ever written there. Keys come as the console's key events,
// with its processed, line and echo input off, so Ctrl-C is a character; a
// new window size is a happening. Standard input or output that is no
// console (a file, a pipe, an emulator that gives the program pipes) is read
// no further than the word can end and written with the renderer's bytes,
// as on a terminal.
//
// Ctrl-Break, Ctrl-C on a console that still takes it, closing the window,
// logging off and shutting down reach a handler that puts the console back
// before the system ends the program.

#include <windows.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "console/model/console.hpp"
#include "console/windows/key_events.hpp"

namespace console::windows {

class Win32Console final : public Platform {
  public:
    // Finds the console's modes, attribute and cursor, and installs the handler.
    Win32Console();
    ~Win32Console() = default;
    Win32Console(const Win32Console&) = delete;
    Win32Console& operator=(const Win32Console&) = delete;

    Size window_size() override;
    Written write(std::string_view bytes, bool ends_at_line_start) override;
    Input wait(int milliseconds, std::span<std::uint8_t> into) override;
    std::int64_t now_milliseconds() override;
    bool interactive() override;
    bool foreground() override { return true; }
    // Nothing shares the console's foreground: the console never leaves it,
    // and the program is never stopped.
    void restore_modes() override;
    void enter_raw() override;
    void close() override;
    Attribute starting_attribute() override;
    bool takes_cells() override;
    bool show(const Screen& screen, int first_row, int last_row) override;
    // The one line on standard error, and the key asked for in a console of
    // the program's own (session.cpp).
    void explain_failure() override;
    void before_window_closes() override;

    // Why the first failed write failed (GetLastError), 0 when none failed.
    DWORD write_error() const;
    // The program is the only one in its console, which closes when it ends,
    // as when it was started from the desktop; and the console is its
    // keyboard and its display.
    bool alone_in_console();
    // Writes `line` on the window's last row and waits for a key.
    void wait_for_key(std::wstring_view line);
};

}  // namespace console::windows
