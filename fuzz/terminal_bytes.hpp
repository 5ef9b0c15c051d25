#pragma once
// What must hold of every byte the renderer sends: well-formed UTF-8, and no
// control byte but the few the renderer itself means (carriage return, the
// line feeds of a scroll, a bell that a text asked for) and the escape that
// opens one of its own sequences: cursor position, erase, colours, and the
// modes it sets in a terminal it takes (renderer.hpp lists them all).

#include <cstdlib>
#include <string_view>

#include "console/model/lifecycle.hpp"

namespace fuzz {

// Bracketed paste on, the cursor's colour: sent once, when the terminal is taken.
using console::take_over;

inline void check_terminal_bytes(std::string_view bytes, bool bells_allowed) {
    std::size_t at = 0;
    auto fail = [] { std::abort(); };
    while (at < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte == 0x1B && bytes.substr(at).starts_with(take_over)) {
            at += take_over.size();
        } else if (byte == 0x1B) {
            if (at + 1 >= bytes.size() || bytes[at + 1] != '[') fail();
            at += 2;
            while (at < bytes.size() &&
                   ((bytes[at] >= '0' && bytes[at] <= '9') || bytes[at] == ';'))
                ++at;
            if (at >= bytes.size()) fail();
            const char final_byte = bytes[at++];
            if (final_byte != 'H' && final_byte != 'J' && final_byte != 'm') fail();
        } else if (byte < 0x80) {
            // Printable ASCII, or one of the controls the renderer means.
            const bool meant = byte == '\r' || byte == '\n' || (byte == '\a' && bells_allowed);
            if ((byte < 0x20 || byte == 0x7F) && !meant) fail();
            ++at;
        } else {
            const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
            if (length == 0 || byte > 0xF4 || at + static_cast<std::size_t>(length) > bytes.size())
                fail();
            for (int i = 1; i < length; ++i)
                if ((static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]) & 0xC0) !=
                    0x80)
                    fail();
            at += static_cast<std::size_t>(length);
        }
    }
}

}  // namespace fuzz
