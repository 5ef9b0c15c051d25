#pragma once
// The terminal the program runs on: the keyboard on one file descriptor, the
// display on another. Opening it reads the window size and, when the keyboard
// is a terminal, puts it in raw mode so every key arrives at once, unechoed
// and with no key of its own meaning (Ctrl-C included). The modes found are
// put back on every way out: closing, or a signal that ends the program.

#include <cstdint>
#include <string_view>

namespace console {

class Terminal {
  public:
    Terminal(int input, int output);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // Writes every byte, in one call where the system takes them so.
    void write(std::string_view bytes) const;

    enum class Event { key_byte, silence, end };
    struct Input {
        Event event;
        std::uint8_t byte;
    };
    // Waits for the next byte; a negative wait waits for as long as it takes.
    Input read(int wait_milliseconds) const;

    // Whether the cursor stands in column 1, so that a signal ending the
    // program knows if the shell's prompt needs a line of its own.
    void note_line_start(bool at_line_start) const;

    // Puts back the modes found and the default colours; safe to call twice.
    void restore() const;

  private:
    int input_;
    int output_;
    int width_ = 80;
    int height_ = 25;
};

}  // namespace console
