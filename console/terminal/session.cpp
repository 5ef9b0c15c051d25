// The console operations' session on a POSIX terminal: the console over the
// standard input and output, in fixed memory, and the one line that says
// why when the screen could not be written.

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>

#include "console/model/conio.hpp"
#include "console/model/failure.hpp"
#include "console/model/session_console.hpp"
#include "console/terminal/terminal.hpp"

namespace console {

namespace {

std::optional<terminal::Terminal> the_terminal;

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

void report_failure(int error) {
    char line[160];
    const std::size_t size = failure_line(line, reason(error), "\n");
    // A closed standard error takes nothing; there is nowhere else to say it.
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, line, size);
}

}  // namespace

Session::Session() {
    // The handlers first, then the screen at the window's size, then raw mode.
    the_terminal.emplace();
    session::open(*the_terminal);
}

Session::~Session() {
    close();
}

int Session::close() {
    const std::optional<bool> shown = session::close();
    if (!shown || *shown) return 0;
    report_failure(the_terminal->write_error());
    return 1;
}

}  // namespace console
