/*
 * Turns one console key event into the bytes a terminal would send for it, in a fixed array and
 * with no system call. An event without a character is looked up as an escape sequence; one with a
 * character is encoded as UTF-8. The only state kept between calls is the first half of a
 * surrogate pair, so one translator must see the events in the order they came.
 */
#include "console/windows/key_events.hpp"

#include <string_view>

#include "codepage/utf8.hpp"

namespace console::windows {

namespace {

// The sequences an xterm sends for keys that type no character.
std::string_view sequence_of(WORD virtual_key) {
    switch (virtual_key) {
        case VK_UP:
            return "\x1b[A";
        case VK_DOWN:
            return "\x1b[B";
        case VK_RIGHT:
            return "\x1b[C";
        case VK_LEFT:
            return "\x1b[D";
        case VK_HOME:
            return "\x1b[H";
        case VK_END:
            return "\x1b[F";
        case VK_INSERT:
            return "\x1b[2~";
        case VK_DELETE:
            return "\x1b[3~";
        case VK_PRIOR:
            return "\x1b[5~";
        case VK_NEXT:
            return "\x1b[6~";
        case VK_F1:
            return "\x1bOP";
        case VK_F2:
            return "\x1bOQ";
        case VK_F3:
            return "\x1bOR";
        case VK_F4:
            return "\x1bOS";
        case VK_F5:
            return "\x1b[15~";
        case VK_F6:
            return "\x1b[17~";
        case VK_F7:
            return "\x1b[18~";
        case VK_F8:
            return "\x1b[19~";
        case VK_F9:
            return "\x1b[20~";
        case VK_F10:
            return "\x1b[21~";
        case VK_F11:
            return "\x1b[23~";
        case VK_F12:
            return "\x1b[24~";
        default:
            return {};
    }
}

// No bound is checked: the longest sequence above has 5 bytes and an encoded character at most 4,
// within the 8 of KeyBytes.
KeyBytes of_bytes(std::string_view bytes) {
    KeyBytes out{};
    for (const char byte : bytes) out.bytes[out.size++] = static_cast<std::uint8_t>(byte);
    return out;
}

KeyBytes of_code_point(char32_t code_point) {
    const utf8::Encoded encoded = utf8::encode(code_point);
    KeyBytes out = of_bytes({encoded.bytes, encoded.size});
    // The arrow and function sequences also begin with 0x1B, but they come through of_bytes alone,
    // which leaves this false.
    out.escape_key = code_point == 0x1B;
    return out;
}

bool is_high_surrogate(wchar_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool is_low_surrogate(wchar_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

KeyBytes KeyTranslator::translate(const KEY_EVENT_RECORD& event) {
    const wchar_t unit = event.uChar.UnicodeChar;
    // A character typed by its code with Alt held comes with Alt's release.
    if (!event.bKeyDown && !(event.wVirtualKeyCode == VK_MENU && unit != 0)) return {};
    // Returns before the waiting half is touched, so a modifier pressed between two halves does
    // not break the pair.
    if (unit == 0) return of_bytes(sequence_of(event.wVirtualKeyCode));

    if (is_high_surrogate(unit)) {
        high_surrogate_ = unit;
        return {};
    }
    const wchar_t high = high_surrogate_;
    high_surrogate_ = 0;
    if (is_low_surrogate(unit)) {
        // A second half alone stands for no character: the decoder makes it "?".
        if (high == 0) return of_code_point(0xFFFD);
        // Each half carries 10 bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200, U+1F600.
        return of_code_point(0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) +
                             (static_cast<char32_t>(unit) - 0xDC00));
    }
    KeyBytes out = of_code_point(static_cast<char32_t>(unit));
    if (high == 0) return out;
    // A first half that no second followed: "?" for it, then the key.
    KeyBytes both = of_code_point(0xFFFD);
    // At most 3 bytes for the "?" and 3 for a 16-bit character, 6 of the 8.
    for (std::size_t i = 0; i < out.size; ++i) both.bytes[both.size++] = out.bytes[i];
    both.escape_key = out.escape_key;
    return both;
}

}  // namespace console::windows
