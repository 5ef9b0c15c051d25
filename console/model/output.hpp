#pragma once
// Bytes on their way to the terminal, gathered in fixed memory and handed to
// a sink when full and at the end of a frame, as few writes as a frame
// allows. Bytes come in units (an escape sequence, a character's UTF-8) that
// a hand-over never splits, and each unit says whether the terminal's cursor
// stands in column 1 after it, so that whoever ends the program knows, at
// every hand-over, whether the shell's prompt needs a line of its own.

#include <array>
#include <cstddef>
#include <string_view>

namespace console {

class Output {
  public:
    // Takes bytes that end with the cursor in column 1 or not; false when
    // they did not all reach the terminal.
    using Sink = bool (*)(void* context, std::string_view bytes, bool ends_at_line_start);

    static constexpr std::size_t capacity = 4096;

    Output(Sink sink, void* context) : sink_(sink), context_(context) {}

    void put(std::string_view unit, bool line_start_after) {
        if (used_ + unit.size() > capacity) send();
        for (char byte : unit) buffer_[used_++] = byte;
        line_start_ = line_start_after;
    }

    // Takes bytes that leave the cursor where it stands.
    void put_in_place(std::string_view unit) { put(unit, line_start_); }

    // Hands over what is gathered, at the end of a frame. False when some
    // of the frame did not reach the terminal: once a hand-over failed, the
    // rest of the frame is dropped, since what the terminal shows is no
    // longer known.
    bool flush() {
        send();
        const bool whole = whole_;
        whole_ = true;
        return whole;
    }

  private:
    void send() {
        if (used_ > 0 && whole_ && !sink_(context_, {buffer_.data(), used_}, line_start_))
            whole_ = false;
        used_ = 0;
    }

    Sink sink_;
    void* context_;
    std::array<char, capacity> buffer_;
    std::size_t used_ = 0;
    bool line_start_ = true;
    bool whole_ = true;
};

}  // namespace console
