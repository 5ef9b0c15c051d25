// The session on Windows: the console over the standard input and output,
// in fixed memory; the one line that says why when the screen could not be
// written; and, in a console of its own that closes when the program ends,
// a last line asking for a key, so that the reader sees the answer before
// the window goes.

#include <windows.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "codepage/utf8.hpp"
#include "console/model/failure.hpp"
#include "console/model/session_console.hpp"
#include "console/windows/console.hpp"

namespace console {

namespace {

// The ASCII line, widened while compiling.
constexpr auto press_a_key = [] {
    std::array<wchar_t, sizeof session::press_a_key - 1> wide{};
    for (std::size_t i = 0; i < wide.size(); ++i)
        wide[i] = static_cast<wchar_t>(session::press_a_key[i]);
    return wide;
}();
static_assert(std::string_view{session::press_a_key}.find_first_not_of(
                  " .ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
              std::string_view::npos);

std::optional<windows::Win32Console> the_platform;
std::optional<Console> the_console;

std::string_view reason(DWORD error) {
    switch (error) {
        case ERROR_INVALID_HANDLE:
            return failure::closed;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return failure::no_space;
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
        case ERROR_PIPE_NOT_CONNECTED:  // wine's word for it
            return failure::reader_gone;
        default:
            return failure::refused;
    }
}

}  // namespace

session::Seat session::seat() {
    return {the_platform.emplace(), fixed_storage(), the_console};
}

// In UTF-8 to a file or a pipe; on a console as its characters, whatever
// the console's code page.
void windows::Win32Console::explain_failure() {
    char line[160];
    const std::size_t size = failure_line(line, reason(write_error()), "\r\n");
    const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(errors, &mode) != 0) {
        wchar_t wide[160];
        std::size_t count = 0;
        utf8::Decoder decoder;
        for (std::size_t i = 0; i < size; ++i)
            if (decoder.feed(static_cast<std::uint8_t>(line[i])) ==
                    utf8::Decoder::Step::character &&
                count < std::size(wide))
                wide[count++] = static_cast<wchar_t>(decoder.code_point());
        WriteConsoleW(errors, wide, static_cast<DWORD>(count), &written, nullptr);
        return;
    }
    // A closed standard error takes nothing; there is nowhere else to say it.
    WriteFile(errors, line, static_cast<DWORD>(size), &written, nullptr);
}

void windows::Win32Console::before_window_closes() {
    if (alone_in_console()) wait_for_key({press_a_key.data(), press_a_key.size()});
}

}  // namespace console
