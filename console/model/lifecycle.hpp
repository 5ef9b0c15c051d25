#pragma once
// The console's life, apart from the script it serves: what it does when it
// is stopped, continued in the foreground or the background, given a new
// window size, ended by a signal or closed. A pure table, so that every
// transition can be read and tested in one place; the platform only records
// what happened and carries out the actions that come back.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace console {

// Where the console stands.
enum class Phase : std::uint8_t {
    raw,     // the keyboard in raw mode, the screen ours
    away,    // the terminal put back: stopped, or running in the background
    closed,  // the terminal put back for good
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

// What the console does about it, in the order of the bits.
enum Action : unsigned {
    no_action = 0,
    restore_modes = 1U << 0,        // the modes found, the default colours, a line of its own
    stop_self = 1U << 1,            // stop by the signal that asked
    wait_for_foreground = 1U << 2,  // stop as a background reader of the terminal is stopped
    enter_raw = 1U << 3,            // raw mode again
    relay = 1U << 4,                // lay the screen out again at the window's size
    repaint = 1U << 5,              // what the terminal shows is unknown: send all of it
    end_by_signal = 1U << 6,        // die of the signal, as its default would
};

struct Step {
    Phase next;
    unsigned actions;
    friend bool operator==(const Step&, const Step&) = default;
};

// Async-signal-safe: a handler may ask it too.
constexpr Step step(Phase phase, Happening happening) {
    switch (happening) {
        case Happening::stop:
            // Closed, a stop does what the default would.
            return phase == Phase::raw ? Step{Phase::away, restore_modes | stop_self}
                                       : Step{phase, stop_self};
        case Happening::continued_foreground:
            // The window may have changed meanwhile, and whoever had the
            // terminal may have changed its modes (a stop that could not be
            // caught left them to the shell).
            return phase == Phase::closed ? Step{phase, no_action}
                                          : Step{Phase::raw, enter_raw | relay | repaint};
        case Happening::continued_background:
            // Neither the modes nor the screen are ours to touch.
            return phase == Phase::closed ? Step{phase, no_action} : Step{Phase::away, no_action};
        case Happening::resized:
            // Away, the continue lays it out again.
            return phase == Phase::raw ? Step{phase, relay | repaint} : Step{phase, no_action};
        case Happening::key_wanted:
            return phase == Phase::away ? Step{phase, wait_for_foreground} : Step{phase, no_action};
        case Happening::ending_signal:
            return phase == Phase::raw ? Step{Phase::closed, restore_modes | end_by_signal}
                                       : Step{Phase::closed, end_by_signal};
        case Happening::closing:
            return phase == Phase::raw ? Step{Phase::closed, restore_modes}
                                       : Step{Phase::closed, no_action};
    }
    return Step{phase, no_action};
}

// The bytes that hand the display back: a sequence that a cut write may
// have left cancelled (CAN), a line of its own for the shell's prompt, the
// default colours, and the rows below erased in them, so that the shell does
// not write into rows painted in the program's background. Async-signal-safe.
struct HandBack {
    char bytes[12];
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
    for (const char byte : {'\x1b', '[', '0', 'm', '\x1b', '[', 'J'}) add(byte);
    return out;
}

}  // namespace console
