#pragma once
// The PC's keys as the bytes a terminal sends for the same keys, for the
// model's key decoder: a character of code page 850 as its UTF-8 (control
// characters, Ctrl-C among them, as themselves), an extended key (the BIOS
// gives character 0 and the key's scan code) as the escape sequence an
// xterm sends for it, which the decoder drops. No system call: a table of
// cases tests it natively.

#include <cstddef>
#include <cstdint>

namespace console::dos {

// The bytes of one key.
struct KeyBytes {
    std::uint8_t bytes[8];
    std::size_t size;
    // The Escape key itself: nothing of a sequence follows it, so the
    // decoder need not wait to tell it from one.
    bool escape_key;
};

// A byte of code page 850 text, as typed or read from a file.
KeyBytes from_character(std::uint8_t character);

// A key as int 16h gives it: the scan code in the high byte, the character
// in the low one. An extended key no sequence stands for (Alt and a letter,
// the word that Ctrl-Break leaves) gives nothing.
KeyBytes from_keyboard(std::uint16_t key);

}  // namespace console::dos
