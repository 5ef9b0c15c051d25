#pragma once
// Reads one word key by key, echoing each key on the screen the moment it
// arrives: white space before the word is echoed and skipped, the first white
// space after it ends the word, Backspace takes back the last character, and
// every other key is part of the word. The word is kept zero-terminated in the
// caller's buffer at every step; keys past its room are echoed and dropped.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "console/model/screen.hpp"

namespace console {

// Asked when a blank follows the word so far: true keeps the blank in the
// word and goes on reading, for words that hold a blank.
using ContinuesPastBlank = bool (*)(std::string_view word_so_far);

class WordReader {
  public:
    WordReader(Screen& screen, std::span<char> word, ContinuesPastBlank continues_past_blank);

    // Takes one key; true once the word is complete.
    bool key(std::uint8_t byte);
    // The input ended: whatever was typed is the word.
    void end_of_input();

    bool done() const { return done_; }
    std::string_view word() const { return {word_.data(), stored_}; }

  private:
    void take(std::uint8_t byte);
    void take_back();
    void finish();

    Screen& screen_;
    std::span<char> word_;
    ContinuesPastBlank continues_past_blank_;
    std::size_t stored_ = 0;  // bytes of the word kept in the buffer
    std::size_t echoed_ = 0;  // characters of the word on the screen, dropped ones included
    bool done_ = false;
};

}  // namespace console
