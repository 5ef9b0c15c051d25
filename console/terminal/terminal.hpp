#pragma once
// The terminal the program runs on: the keyboard on standard input, the
// display on standard output. There is one of each per process, and the
// signal handlers that put them back are process-wide too, so there is one
// Terminal, made once.
//
// Opening installs the handlers (a signal the caller left ignored stays
// ignored); the console then puts the keyboard in raw mode when it is a
// terminal whose foreground is the program's, so every key arrives at once,
// unechoed and with no key of its own meaning (Ctrl-C, Ctrl-Z, Ctrl-S and
// Ctrl-Q included). A stop, a continue and a new window size are recorded by
// their handlers and reach the console when it waits; it decides, and the
// Terminal carries out. A signal that ends the program puts the modes and
// the colours back in its handler, whatever the program is doing, and the
// program then dies of it.

#include <cstdint>
#include <span>
#include <string_view>

#include "console/model/console.hpp"

namespace console::terminal {

class Terminal final : public Platform {
  public:
    // Installs the handlers. One Terminal per process.
    Terminal();
    ~Terminal() = default;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    Size window_size() override;
    Written write(std::string_view bytes, bool ends_at_line_start) override;
    Input wait(int milliseconds, std::span<std::uint8_t> into) override;
    std::int64_t now_milliseconds() override;
    bool interactive() override;
    bool foreground() override;
    void restore_modes() override;
    void leave_alone() override;
    void enter_raw() override;
    void stop_self() override;
    void wait_for_foreground() override;
    void close() override;
    // The one line on standard error (session.cpp).
    void explain_failure() override;

    // Why the first failed write failed (an errno value), 0 when none failed.
    int write_error() const;
};

}  // namespace console::terminal
