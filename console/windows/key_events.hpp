#pragma once
// A Windows console's key events as the bytes a terminal sends for the same
// keys, for the model's key decoder: a character as its UTF-8 (a character
// beyond the 16-bit range from its two halves), the arrow, editing and
// function keys as their escape sequences, which the decoder drops. Control
// keys arrive as their characters (Ctrl-C is 0x03), since the console's
// processed input is off. No system call: a table of cases tests it.

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace console::windows {

// The bytes of one press of a key.
struct KeyBytes {
    std::uint8_t bytes[8];
    std::size_t size;
    // The Escape key itself: nothing of a sequence follows it, so the
    // decoder need not wait to tell it from one.
    bool escape_key;
};

class KeyTranslator {
  public:
    // The bytes of one press of the event's key; the event's repeat count
    // is the caller's. Nothing for a release (but the release of Alt that
    // ends a character typed by its code on the numeric pad), a modifier
    // alone, or a key that neither a character nor a sequence stands for.
    KeyBytes translate(const KEY_EVENT_RECORD& event);

  private:
    wchar_t high_surrogate_ = 0;  // the first half of a character, waiting for its second
};

}  // namespace console::windows
