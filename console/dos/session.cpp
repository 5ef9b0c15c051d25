// The session under DOS: the console over the PC's text mode, in fixed
// memory, and the one line on standard error, in code page 850, when the
// mode is one the program cannot draw.

#include <cstdint>
#include <optional>
#include <string_view>

#include "codepage/cp850.hpp"
#include "codepage/utf8.hpp"
#include "console/dos/pc.hpp"
#include "console/dos/text_mode.hpp"
#include "console/model/failure.hpp"
#include "console/model/session_console.hpp"

namespace console {

namespace {

std::optional<dos::TextMode> the_display;
std::optional<Console> the_console;

}  // namespace

session::Seat session::seat() {
    return {the_display.emplace(), fixed_storage(), the_console};
}

void dos::TextMode::explain_failure() {
    char line[160];
    const std::size_t size = failure_line(line, failure::not_text_mode, "\r\n");
    // The line is UTF-8; DOS shows code page 850.
    char shown[160];
    std::uint16_t count = 0;
    utf8::Decoder decoder;
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<std::uint8_t>(line[i]);
        if (byte < 0x80)
            shown[count++] = line[i];
        else if (decoder.feed(byte) == utf8::Decoder::Step::character)
            shown[count++] =
                static_cast<char>(cp850::from_unicode(decoder.code_point()).value_or('?'));
    }
    dos::pc::write(dos::pc::standard_error, shown, count);
}

}  // namespace console
