#pragma once
// The terminal the program runs on: the keyboard on standard input, the
// display on standard output. There is one of each per process, and the
// signal handlers that put them back are process-wide too, so this is a set
// of functions over one state, not a class to make copies of.
//
// Opening installs the handlers, then puts the keyboard in raw mode when it
// is a terminal, so every key arrives at once, unechoed and with no key of
// its own meaning (Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q included). The modes
// found and the default colours come back on every way out: closing, a
// signal that ends the program (which then dies of that signal), and a stop
// from outside (raw mode returns when the program is continued).

#include <cstdint>
#include <string_view>

namespace console::terminal {

struct Size {
    int columns;
    int rows;
};

// The window's size, or 80 x 25 when the terminal tells none.
Size window_size();

void open();
// Puts back what open changed. False when some byte meant for the display
// could not be written, now or earlier.
bool close();

// Writes every byte, waiting as long as the display needs, even when the
// caller left the terminal non-blocking. `ends_at_line_start` says whether
// the cursor stands in column 1 once they are shown. False when the display
// took them not all.
bool write(std::string_view bytes, bool ends_at_line_start);
// Why the last failed write failed (an errno value), 0 when none failed.
int write_error();

enum class Event {
    key_byte,
    silence,    // the wait asked for ran out
    continued,  // the program was stopped and is running again: repaint
    end,        // no more input
};
struct Input {
    Event event;
    std::uint8_t byte;
};
// Waits for the next byte; a negative wait waits for as long as it takes.
Input read(int wait_milliseconds);

}  // namespace console::terminal
