#pragma once
// The console's life, apart from the script it serves: what it does when it
// is stopped, continued in the foreground or the background, given a new
// window size, ended by a signal or closed. A pure table, so that every
// transition can be read and tested in one place; the platform only records
// what happened and carries out the actions that come back.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace console {

// Where the console stands.
enum class Phase : std::uint8_t {
    raw,         // the keyboard in raw mode, the screen ours
    left_alone,  // the terminal not the program's: not yet taken, stopped, or in the background
    closed,      // the terminal put back for good
};

// What happened from outside the script.
enum class Happening : std::uint8_t {
    stop,                  // asked to stop (a stop signal sent from outside)
    continued_foreground,  // running again, and the terminal's foreground is ours
    continued_background,  // running again, another process group has the terminal
    resized,               // the window has a new size
    key_wanted,            // the script waits for a key
    ending_signal,         // a signal whose default ends the process
    closing,               // the script is done
};

// What the console does about it. The platform carries out the first six,
// in this order, through the calls of the same names; the console itself
// the screen's two.
struct Actions {
    bool restore_modes = false;        // the hand-back bytes, then the modes found
    bool leave_alone = false;          // another has the terminal: nothing to put back or set
    bool enter_raw = false;            // raw mode again
    bool stop_self = false;            // stop by the signal that asked
    bool wait_for_foreground = false;  // stop as a background reader of the terminal is stopped
    bool close = false;                // the platform's last call
    bool end_by_signal = false;        // die of the signal, as its default would
    bool lay_out_again = false;        // the screen laid out again at the window's size
    bool repaint = false;              // what the terminal shows is unknown: send all of it
    friend bool operator==(const Actions&, const Actions&) = default;
};

struct Step {
    Phase next;
    Actions actions;
    friend bool operator==(const Step&, const Step&) = default;
};

// Async-signal-safe: a handler may ask it too.
constexpr Step step(Phase phase, Happening happening) {
    const bool raw = phase == Phase::raw;
    const bool closed = phase == Phase::closed;
    switch (happening) {
        case Happening::stop:
            // Closed, a stop does what the default would.
            return {raw ? Phase::left_alone : phase, {.restore_modes = raw, .stop_self = true}};
        case Happening::continued_foreground:
            // The window may have changed meanwhile, and whoever had the
            // terminal may have changed its modes (a stop that could not be
            // caught left them to the shell).
            if (closed) return {phase, {}};
            return {Phase::raw, {.enter_raw = true, .lay_out_again = true, .repaint = true}};
        case Happening::continued_background:
            // Neither the modes nor the screen are ours to touch: the shell
            // that continued it has the terminal, in its own modes.
            if (closed) return {phase, {}};
            return {Phase::left_alone, {.leave_alone = raw}};
        case Happening::resized:
            // Left alone, the continue lays it out again.
            return {phase, {.lay_out_again = raw, .repaint = raw}};
        case Happening::key_wanted:
            return {phase, {.wait_for_foreground = phase == Phase::left_alone}};
        case Happening::ending_signal:
            return {Phase::closed, {.restore_modes = raw, .end_by_signal = true}};
        case Happening::closing:
            if (closed) return {phase, {}};
            return {Phase::closed, {.restore_modes = raw, .close = true}};
    }
    return {phase, {}};
}

// What the program sets in the display when it has the terminal: marks
// around pasted text (bracketed paste), so that the rest of a paste after the
// word is told from typing and dropped; and a light grey cursor, the colour
// of the texts, which a light theme's dark cursor on the program's black
// background is not. The hand-back puts both back to the terminal's own.
inline constexpr std::string_view take_over = "\x1b[?2004h\x1b]12;#c0c0c0\x07";

// The bytes that hand the display back: a sequence that a cut write may
// have left cancelled (CAN), a line of its own for the shell's prompt, the
// default colours, the rows below erased in them, so that the shell does
// not write into rows painted in the program's background, pastes unmarked
// again and the cursor in its own colour. Async-signal-safe.
struct HandBack {
    char bytes[32];
    std::size_t size;
};
constexpr HandBack hand_back(bool cut_write, bool at_line_start) {
    HandBack out{};
    auto add = [&out](char byte) { out.bytes[out.size++] = byte; };
    if (cut_write) add('\x18');
    if (cut_write || !at_line_start) {
        add('\r');
        add('\n');
    }
    for (const char byte : std::string_view("\x1b[0m\x1b[J\x1b[?2004l\x1b]112;\x07")) add(byte);
    return out;
}

}  // namespace console
