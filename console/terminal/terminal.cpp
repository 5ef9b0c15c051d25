#include "console/terminal/terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

namespace console::terminal {

namespace {

constexpr int keyboard = STDIN_FILENO;
constexpr int display = STDOUT_FILENO;

// What the handlers read: set before they are installed, or flags of their own.
bool raw = false;  // the keyboard is a terminal in raw mode while open
termios found{};
termios raw_modes{};
sigset_t mask_found{};
sigset_t waiting_mask{};  // in force only while waiting: lets SIGCONT in
int first_write_error = 0;

volatile std::sig_atomic_t is_open = 0;
// A write is under way or failed: the display may hold a cut escape sequence
// or character, and where its cursor stands is not known.
volatile std::sig_atomic_t mid_write = 0;
// After the last whole write, the display's cursor stands in column 1.
volatile std::sig_atomic_t line_start = 1;
volatile std::sig_atomic_t continued = 0;

// Default for all of them: the process ends. SIGPIPE is not among them: it
// is ignored, so that a display that went away is a failed write.
constexpr int ending_signals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                  SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT,
                                  SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSYS};

void set_handler(int signal_number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigfillset(&action.sa_mask);  // one handler at a time, none inside another
    action.sa_flags = 0;          // no restart: a wait ends, and its caller looks
    sigaction(signal_number, &action, nullptr);
}

template <typename Each>
void for_each_ending_signal(Each each) {
    for (int signal_number : ending_signals) each(signal_number);
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number)
        each(signal_number);
}

// Tries the bytes once each way the display allows and never waits: the
// file's flags are shared with the shell, so they are put back at once.
void write_without_waiting(const char* bytes, std::size_t size) {
    const int flags = fcntl(display, F_GETFL);
    const bool switched =
        flags >= 0 && (flags & O_NONBLOCK) == 0 && fcntl(display, F_SETFL, flags | O_NONBLOCK) == 0;
    while (size > 0) {
        const ssize_t written = ::write(display, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    if (switched) fcntl(display, F_SETFL, flags);
}

// Async-signal-safe. The modes first, with no wait for the output to drain;
// then what the shell's prompt needs: a cut sequence cancelled (CAN), a line
// of its own, the default colours. Keys typed and not read are dropped, not
// handed to the shell as a command line.
void put_back_now() {
    if (raw) {
        tcflush(keyboard, TCIFLUSH);
        tcsetattr(keyboard, TCSANOW, &found);
    }
    char bytes[8];
    std::size_t size = 0;
    const bool cut = mid_write != 0;
    if (cut) bytes[size++] = '\x18';
    if (cut || line_start == 0) {
        bytes[size++] = '\r';
        bytes[size++] = '\n';
    }
    for (char byte : {'\x1b', '[', '0', 'm'}) bytes[size++] = byte;
    write_without_waiting(bytes, size);
    line_start = 1;
}

// Async-signal-safe: raw mode again, and the screen is to be repainted.
void resume() {
    if (raw) tcsetattr(keyboard, TCSANOW, &raw_modes);
    mid_write = 0;
    continued = 1;
}

extern "C" void on_ending_signal(int signal_number) {
    if (is_open != 0) {
        is_open = 0;
        put_back_now();
    }
    set_handler(signal_number, SIG_DFL);
    // Blocked until this handler returns, then the default action: the
    // shell sees the program die of the signal it was sent.
    raise(signal_number);
}

extern "C" void on_stop(int) {
    const int saved_errno = errno;
    if (is_open != 0) put_back_now();
    set_handler(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);
    sigset_t stop{};
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);  // stopped here until continued
    set_handler(SIGTSTP, on_stop);
    if (is_open != 0) resume();
    errno = saved_errno;
}

extern "C" void on_continue(int) {
    const int saved_errno = errno;
    if (is_open != 0) resume();
    errno = saved_errno;
}

// Waits for the descriptor with SIGCONT let in, so that a continue is seen
// at once. False when the wait ran out.
bool wait_for(int descriptor, short events, int wait_milliseconds) {
    for (;;) {
        pollfd ready{descriptor, events, 0};
        timespec wait{wait_milliseconds / 1000, (wait_milliseconds % 1000) * 1'000'000L};
        const int count = ppoll(&ready, 1, wait_milliseconds < 0 ? nullptr : &wait, &waiting_mask);
        if (count > 0) return true;
        if (count == 0) return false;
        if (errno != EINTR || continued != 0) return true;  // the caller's call tells what
    }
}

}  // namespace

Size window_size() {
    winsize size{};
    if ((ioctl(display, TIOCGWINSZ, &size) == 0 || ioctl(keyboard, TIOCGWINSZ, &size) == 0) &&
        size.ws_col > 0 && size.ws_row > 0)
        return {size.ws_col, size.ws_row};
    return {80, 25};
}

void open() {
    raw = isatty(keyboard) != 0 && tcgetattr(keyboard, &found) == 0;
    raw_modes = found;
    raw_modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                                ICRNL | IXON | IXOFF);
    raw_modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw_modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw_modes.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw_modes.c_cflag |= CS8;
    raw_modes.c_cc[VMIN] = 1;
    raw_modes.c_cc[VTIME] = 0;

    // SIGCONT waits until a wait for a key or for the display: a repaint
    // never starts in the middle of a frame.
    sigset_t cont{};
    sigemptyset(&cont);
    sigaddset(&cont, SIGCONT);
    sigprocmask(SIG_BLOCK, &cont, &mask_found);
    waiting_mask = mask_found;
    sigdelset(&waiting_mask, SIGCONT);

    first_write_error = 0;
    mid_write = 0;
    line_start = 1;
    continued = 0;
    is_open = 1;
    for_each_ending_signal([](int signal_number) { set_handler(signal_number, on_ending_signal); });
    set_handler(SIGTSTP, on_stop);
    set_handler(SIGCONT, on_continue);
    std::signal(SIGPIPE, SIG_IGN);

    // Keys typed ahead stay, to be read as the word.
    if (raw) tcsetattr(keyboard, TCSANOW, &raw_modes);
}

bool close() {
    if (is_open == 0) return first_write_error == 0;
    write("\x1b[0m", line_start != 0);
    is_open = 0;
    if (raw) {
        tcflush(keyboard, TCIFLUSH);
        tcsetattr(keyboard, TCSANOW, &found);
    }
    // The handlers stay: closed, they do what the default actions would.
    sigprocmask(SIG_SETMASK, &mask_found, nullptr);
    return first_write_error == 0;
}

bool write(std::string_view bytes, bool ends_at_line_start) {
    mid_write = 1;
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(display, next, left);
        if (written > 0) {
            next += written;
            left -= static_cast<std::size_t>(written);
        } else if (written < 0 && errno == EINTR) {
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            wait_for(display, POLLOUT, -1);  // left non-blocking by whoever started us
        } else {
            if (first_write_error == 0) first_write_error = written < 0 ? errno : EIO;
            return false;  // mid_write stays: nobody knows what the display holds
        }
    }
    line_start = ends_at_line_start ? 1 : 0;
    mid_write = 0;
    return true;
}

int write_error() {
    return first_write_error;
}

Input read(int wait_milliseconds) {
    for (;;) {
        if (continued != 0) {
            continued = 0;
            return {Event::continued, 0};
        }
        if (!wait_for(keyboard, POLLIN, wait_milliseconds)) return {Event::silence, 0};
        if (continued != 0) continue;
        std::uint8_t byte = 0;
        const ssize_t got = ::read(keyboard, &byte, 1);
        if (got == 1) return {Event::key_byte, byte};
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        return {Event::end, 0};  // end of file, a hung-up line or an unreadable input
    }
}

}  // namespace console::terminal
