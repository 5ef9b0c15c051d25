#include "terminal.hpp"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "renderer.hpp"

namespace console {

namespace {

// The state that a signal handler needs, kept where it may read it: plain
// data written before the handlers are installed.
struct Saved {
    int input = -1;
    int output = -1;
    bool raw = false;
    termios modes{};
};
Saved saved;
volatile std::sig_atomic_t at_line_start = 1;
volatile std::sig_atomic_t restored = 0;

constexpr int ending_signals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

void write_all(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return;  // a display that is gone takes nothing more
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Async-signal-safe: only write and tcsetattr.
void put_terminal_back() {
    if (restored) return;
    restored = 1;
    if (!at_line_start) write_all(saved.output, "\r\n", 2);
    write_all(saved.output, Renderer::reset_attributes.data(), Renderer::reset_attributes.size());
    // Keys typed after the word are dropped with the raw mode, not handed to
    // the shell as a command line.
    if (saved.raw) tcsetattr(saved.input, TCSAFLUSH, &saved.modes);
}

extern "C" void end_on_signal(int signal_number) {
    put_terminal_back();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

}  // namespace

Terminal::Terminal(int input, int output) : input_(input), output_(output) {
    winsize size{};
    if ((ioctl(output, TIOCGWINSZ, &size) == 0 || ioctl(input, TIOCGWINSZ, &size) == 0) &&
        size.ws_col > 0 && size.ws_row > 0) {
        width_ = size.ws_col;
        height_ = size.ws_row;
    }

    saved.input = input;
    saved.output = output;
    saved.raw = isatty(input) && tcgetattr(input, &saved.modes) == 0;
    restored = 0;
    at_line_start = 1;

    struct sigaction action {};
    action.sa_handler = end_on_signal;
    sigemptyset(&action.sa_mask);
    for (int signal_number : ending_signals) sigaddset(&action.sa_mask, signal_number);
    for (int signal_number : ending_signals) sigaction(signal_number, &action, nullptr);
    // A display closed under us ends the writing, not the program.
    std::signal(SIGPIPE, SIG_IGN);

    if (saved.raw) {
        termios raw = saved.modes;
        raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                              ICRNL | IXON | IXOFF);
        raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
        raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
        raw.c_cflag |= CS8;
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(input, TCSAFLUSH, &raw);
    }
}

Terminal::~Terminal() {
    restore();
}

void Terminal::restore() const {
    sigset_t ending{};
    sigset_t before{};
    sigemptyset(&ending);
    for (int signal_number : ending_signals) sigaddset(&ending, signal_number);
    // A signal arriving halfway through would put back a half-put-back terminal.
    sigprocmask(SIG_BLOCK, &ending, &before);
    put_terminal_back();
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

void Terminal::write(std::string_view bytes) const {
    write_all(output_, bytes.data(), bytes.size());
}

void Terminal::note_line_start(bool line_start) const {
    at_line_start = line_start ? 1 : 0;
}

Terminal::Input Terminal::read(int wait_milliseconds) const {
    for (;;) {
        // Most keys are read with no wait set: one read call, as fast as a key can echo.
        if (wait_milliseconds >= 0) {
            pollfd ready{input_, POLLIN, 0};
            const int count = poll(&ready, 1, wait_milliseconds);
            if (count < 0 && errno == EINTR) continue;
            if (count == 0) return {Event::silence, 0};
        }
        std::uint8_t byte = 0;
        const ssize_t got = ::read(input_, &byte, 1);
        if (got == 1) return {Event::key_byte, byte};
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        return {Event::end, 0};  // end of file, a hung-up line or an unreadable input
    }
}

}  // namespace console
