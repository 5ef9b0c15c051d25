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

// White space, which ends a word (but for the blanks a word holds).
constexpr bool is_blank(std::uint8_t byte) {
    return byte == ' ' || (byte >= 0x09 && byte <= 0x0D);
}

// As many of the bytes as can be a word's: no word ends but at a blank, so
// a reader that leaves the rest to the next one takes no more than up to the
// first blank, that blank included.
constexpr std::size_t up_to_a_blank(std::span<const std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (is_blank(bytes[i])) return i + 1;
    return bytes.size();
}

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
