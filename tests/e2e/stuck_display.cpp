// Loaded into the program (LD_PRELOAD) to make its display stuck at a chosen
// byte, which a real terminal's buffers cannot be made to do: the first
// write that carries an operating system command takes the bytes up to just
// inside it; every blocking write after that waits, as one to a full display
// does, until a signal's handler has run (EINTR). A write that must not wait
// (O_NONBLOCK, as the hand-back's) goes through, and the display is free again.

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <csignal>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

bool cut_done = false;
bool stuck = false;

ssize_t write_through(int descriptor, const void* bytes, size_t size) {
    return syscall(SYS_write, descriptor, bytes, size);
}

}  // namespace

// libc names the parameters with names reserved to it.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" ssize_t write(int descriptor, const void* bytes, size_t size) {
    const std::string_view sent(static_cast<const char*>(bytes), size);
    if (!cut_done && descriptor == STDOUT_FILENO) {
        const std::size_t command = sent.find("\x1b]");
        if (command != std::string_view::npos && command + 5 < size) {
            cut_done = true;
            stuck = true;
            return write_through(descriptor, bytes, command + 5);
        }
    }
    if (stuck && descriptor == STDOUT_FILENO) {
        const int flags = fcntl(descriptor, F_GETFL);
        if (flags >= 0 && (flags & O_NONBLOCK) == 0) {
            sigset_t now{};
            sigprocmask(SIG_SETMASK, nullptr, &now);
            sigsuspend(&now);  // until a handler has run
            errno = EINTR;
            return -1;
        }
        stuck = false;
    }
    return write_through(descriptor, bytes, size);
}
