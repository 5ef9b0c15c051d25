// The session on a POSIX terminal: the console over the standard input and
// output, in fixed memory, and the one line that says why when the screen
// could not be written.

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>

#include "console/model/failure.hpp"
#include "console/model/session_console.hpp"
#include "console/terminal/terminal.hpp"

namespace console {

namespace {

std::optional<terminal::Terminal> the_terminal;
std::optional<Console> the_console;

// Why the screen could not be written, as the user reads it.
std::string_view reason(int error) {
    switch (error) {
        case EBADF:
            return failure::closed;
        case ENOSPC:
            return failure::no_space;
        case EPIPE:
            return failure::reader_gone;
        case EIO:
            return failure::input_output;
        default:
            return failure::refused;
    }
}

}  // namespace

session::Seat session::seat() {
    // The handlers first, then the screen at the window's size, then raw mode.
    return {the_terminal.emplace(), fixed_storage(), the_console};
}

void terminal::Terminal::explain_failure() {
    char line[160];
    const std::size_t size = failure_line(line, reason(write_error()), "\n");
    // A closed standard error takes nothing; there is nowhere else to say it.
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, line, size);
}

}  // namespace console
