#include "console/terminal/terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

#include "console/model/word_reader.hpp"

namespace console::terminal {

namespace {

constexpr int keyboard = STDIN_FILENO;
constexpr int display = STDOUT_FILENO;

// What the handlers read: set before they are installed, or flags of their own.
bool keyboard_is_terminal = false;
// Input that is no terminal: a file is read in blocks, and what was read
// past the word given back; a pipe or a socket a byte at a time, so that
// what follows the word stays for the next reader.
bool keyboard_is_file = false;
bool keyboard_is_stream = false;
int stream_bytes_ready = 0;  // bytes a pipe holds that the last look counted
// The display said it is no terminal: it is not asked a terminal's question again.
bool display_is_no_terminal = false;
// The modes were found at the start, and nobody else has had the terminal since.
bool found_just_now = false;
termios found{};
termios raw_modes{};
sigset_t mask_found{};
sigset_t waiting_mask{};  // in force while waiting: everything comes in
sigset_t handled{};       // every signal with a handler here
bool tty_input_ignored = false;
bool tty_output_ignored = false;
int first_write_error = 0;

// Where the console stands, as the lifecycle's actions carried out here left it.
volatile std::sig_atomic_t phase = static_cast<std::sig_atomic_t>(Phase::left_alone);
// A write is under way or failed: the display may hold a cut escape sequence
// or character, and where its cursor stands is not known.
volatile std::sig_atomic_t mid_write = 0;
// After the last whole write, the display's cursor stands in column 1.
volatile std::sig_atomic_t line_start = 1;
// A frame reached the display: keys typed since may have been typed for the
// program. Before, they were typed ahead of it and are the next reader's.
volatile std::sig_atomic_t frame_shown = 0;
// What the handlers recorded for the console to see when it waits.
volatile std::sig_atomic_t stop_asked = 0;  // the stop signal, or 0
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t resized = 0;

// Default for all of them: the process ends. SIGPIPE is not among them: it
// is ignored, so that a display that went away is a failed write.
constexpr int ending_signals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                  SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT,
                                  SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSYS};
constexpr int stop_signals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

Phase current_phase() {
    return static_cast<Phase>(phase);
}

// The stack of the handlers of the ending signals: a stack that overflowed
// (SIGSEGV) has no room left for the handler that puts the terminal back.
alignas(16) char ending_stack[64 * 1024];

// False when the caller left the signal ignored: it stays so.
bool set_handler(int signal_number, void (*handler)(int), int flags = 0) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigfillset(&action.sa_mask);  // one handler at a time, none inside another
    action.sa_flags = flags;      // no restart: a wait ends, and its caller looks
    struct sigaction before {};
    if (sigaction(signal_number, &action, &before) != 0) return false;
    if (before.sa_handler != SIG_IGN) {
        sigaddset(&handled, signal_number);
        return true;
    }
    sigaction(signal_number, &before, nullptr);
    return false;
}

void set_default(int signal_number) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
}

termios raw_of(const termios& modes) {
    termios raw = modes;
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON | IXOFF);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    return raw;
}

bool same_modes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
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

// Async-signal-safe. Keys typed and not read are dropped, not handed to the
// shell as a command line (unless `keep_keys`); no wait for the output to drain.
void put_modes_back(bool keep_keys = false) {
    if (!keyboard_is_terminal) return;
    if (!keep_keys && frame_shown != 0) tcflush(keyboard, TCIFLUSH);
    tcsetattr(keyboard, TCSANOW, &found);
}

// No shell of the session watches the process group (its parent is in
// another session, or in the group itself): the kernel discards the stop
// signals' stops, and the program reads on.
bool nobody_watches() {
    const pid_t parent = getppid();
    return getsid(parent) != getsid(0) || getpgid(parent) == getpgrp();
}

extern "C" void on_ending_signal(int signal_number) {
    const Step next = step(current_phase(), Happening::ending_signal);
    phase = static_cast<std::sig_atomic_t>(next.next);
    if (next.actions.restore_modes) {
        // The modes first: the program may be stuck writing to a display
        // that nobody reads.
        put_modes_back();
        const HandBack bytes = hand_back(mid_write != 0, line_start != 0);
        write_without_waiting(bytes.bytes, bytes.size);
    }
    set_default(signal_number);
    // Blocked until this handler returns, then the default action: the
    // shell sees the program die of the signal it was sent.
    raise(signal_number);
}

extern "C" void on_stop_signal(int signal_number) {
    if (current_phase() == Phase::closed) {
        // Closed, it stops as the default would.
        set_default(signal_number);
        raise(signal_number);
        return;
    }
    stop_asked = signal_number;
}

extern "C" void on_continue(int) {
    continued = 1;
}

extern "C" void on_resize(int) {
    resized = 1;
}

// Waits for the descriptor with every signal let in: ppoll's count, 0 when
// the wait ran out, -1 when a signal came (or the wait failed).
int wait_for(int descriptor, short events, int milliseconds) {
    pollfd ready{descriptor, events, 0};
    timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
    return ppoll(&ready, 1, milliseconds < 0 ? nullptr : &wait, &waiting_mask);
}

// The handled signals blocked while the modes change, so that a handler
// never finds them half changed.
class AllBlocked {
  public:
    AllBlocked() { sigprocmask(SIG_BLOCK, &handled, &before_); }
    ~AllBlocked() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    AllBlocked(const AllBlocked&) = delete;
    AllBlocked& operator=(const AllBlocked&) = delete;

  private:
    sigset_t before_{};
};

// Lets in the signal if it waits: its handler records it now.
void let_in(int signal_number) {
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, signal_number);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    sigprocmask(SIG_BLOCK, &only, nullptr);
}

// Stops by the signal, with its default action, until continued; the
// continue that resumed it is recorded before this returns, so that the
// next wait sees it before any key already there.
void stop_by(int signal_number) {
    set_default(signal_number);
    raise(signal_number);  // blocked: it waits for the unblock
    let_in(signal_number);
    set_handler(signal_number, on_stop_signal);
    let_in(SIGCONT);
}

// Writes with the signals let in, so that a stop that comes while a display
// that became full holds the write ends it (no restart); a write cut short
// says how much it took.
ssize_t write_letting_signals_in(const char* bytes, std::size_t size) {
    sigset_t before{};
    sigprocmask(SIG_SETMASK, &waiting_mask, &before);
    const ssize_t written = ::write(display, bytes, size);
    const int error = errno;
    sigprocmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return written;
}

// A continue waits, blocked: let in, its handler records it. True when one did.
bool continue_let_in() {
    sigset_t pending{};
    sigpending(&pending);
    if (sigismember(&pending, SIGCONT) != 1 || !sigismember(&handled, SIGCONT)) return false;
    let_in(SIGCONT);
    return true;
}

// Takes a signal that waits blocked, without its handler: ppoll lets in one
// signal per wait, so one that came with another is seen only by the next.
void take_pending(int signal_number) {
    sigset_t pending{};
    sigpending(&pending);
    if (sigismember(&pending, signal_number) != 1) return;
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, signal_number);
    const timespec none{};
    sigtimedwait(&only, nullptr, &none);
}

// A continue is recorded, or waits to be let in.
bool continue_waiting() {
    if (continued != 0) return true;
    sigset_t pending{};
    sigpending(&pending);
    return sigismember(&pending, SIGCONT) == 1;
}

}  // namespace

Terminal::Terminal() {
    // The modes asked for are the test: a keyboard that is no terminal has none.
    keyboard_is_terminal = tcgetattr(keyboard, &found) == 0;
    found_just_now = true;
    raw_modes = raw_of(found);
    struct stat input {};
    const bool known = !keyboard_is_terminal && fstat(keyboard, &input) == 0;
    keyboard_is_file = known && (S_ISREG(input.st_mode) || S_ISBLK(input.st_mode));
    keyboard_is_stream = known && (S_ISFIFO(input.st_mode) || S_ISSOCK(input.st_mode));
    stream_bytes_ready = 0;

    // Stops, continues and new sizes wait until the console waits for a key
    // or for the display: a repaint never starts in the middle of a frame.
    sigemptyset(&handled);
    sigset_t lifecycle{};
    sigemptyset(&lifecycle);
    for (const int signal_number : stop_signals) sigaddset(&lifecycle, signal_number);
    sigaddset(&lifecycle, SIGCONT);
    sigaddset(&lifecycle, SIGWINCH);
    sigprocmask(SIG_BLOCK, &lifecycle, &mask_found);
    waiting_mask = mask_found;
    for (const int signal_number : stop_signals) sigdelset(&waiting_mask, signal_number);
    sigdelset(&waiting_mask, SIGCONT);
    sigdelset(&waiting_mask, SIGWINCH);

    first_write_error = 0;
    display_is_no_terminal = false;
    mid_write = 0;
    line_start = 1;
    frame_shown = 0;
    stop_asked = 0;
    continued = 0;
    resized = 0;
    phase = static_cast<std::sig_atomic_t>(Phase::left_alone);
    stack_t ending{};
    ending.ss_sp = ending_stack;
    ending.ss_size = sizeof ending_stack;
    sigaltstack(&ending, nullptr);
    for (const int signal_number : ending_signals)
        set_handler(signal_number, on_ending_signal, SA_ONSTACK);
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number)
        set_handler(signal_number, on_ending_signal, SA_ONSTACK);
    for (const int signal_number : stop_signals) set_handler(signal_number, on_stop_signal);
    tty_input_ignored = !sigismember(&handled, SIGTTIN);
    tty_output_ignored = !sigismember(&handled, SIGTTOU);
    set_handler(SIGCONT, on_continue);
    set_handler(SIGWINCH, on_resize);
    std::signal(SIGPIPE, SIG_IGN);
}

Size Terminal::window_size() {
    winsize size{};
    bool told = false;
    if (!display_is_no_terminal) {
        told = ioctl(display, TIOCGWINSZ, &size) == 0;
        if (!told && errno == ENOTTY) display_is_no_terminal = true;
    }
    if (!told && keyboard_is_terminal) told = ioctl(keyboard, TIOCGWINSZ, &size) == 0;
    if (told && size.ws_col > 0 && size.ws_row > 0) return {size.ws_col, size.ws_row};
    return {80, 25};
}

bool Terminal::interactive() {
    return keyboard_is_terminal;
}

bool Terminal::foreground() {
    pid_t group = keyboard_is_terminal ? tcgetpgrp(keyboard) : -1;
    if (group < 0 && !display_is_no_terminal) group = tcgetpgrp(display);
    // No terminal to share: the program has it all.
    return group < 0 || group == getpgrp();
}

std::int64_t Terminal::now_milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

void Terminal::restore_modes() {
    // The bytes while an ending signal can still cut a stuck write short; for
    // a stop, once, as far as the display takes them: the stop acts even
    // when nobody reads the display.
    for (;;) {
        const HandBack bytes = hand_back(mid_write != 0, line_start != 0);
        if (stop_asked != 0) {
            write_without_waiting(bytes.bytes, bytes.size);
            break;
        }
        if (write({bytes.bytes, bytes.size}, true) != Written::interrupted) break;
        // A stop while the display held the hand-back: stopped with the
        // modes put back, and the hand-back sent again, whole, once continued.
        {
            const AllBlocked blocked;
            put_modes_back(nobody_watches());
        }
        stop_self();
    }
    // Stopped, the keys typed and not read would reach the shell; when no
    // shell watches, the program is not stopped at all and reads them on.
    const bool stop_that_cannot_be = stop_asked != 0 && nobody_watches();
    const AllBlocked blocked;
    put_modes_back(stop_that_cannot_be);
    phase = static_cast<std::sig_atomic_t>(Phase::left_alone);
}

void Terminal::leave_alone() {
    phase = static_cast<std::sig_atomic_t>(Phase::left_alone);
}

void Terminal::enter_raw() {
    const AllBlocked blocked;
    phase = static_cast<std::sig_atomic_t>(Phase::raw);
    if (!keyboard_is_terminal) return;
    // Whoever had the terminal meanwhile may have set its modes (an stty
    // while the program was stopped): those are the modes to put back. A
    // stop that could not be caught may have left ours, which are not.
    termios now{};
    const bool look_again = !found_just_now;
    found_just_now = false;
    if (look_again && tcgetattr(keyboard, &now) == 0 && !same_modes(now, raw_modes)) {
        found = now;
        raw_modes = raw_of(found);
    }
    tcsetattr(keyboard, TCSANOW, &raw_modes);
}

void Terminal::stop_self() {
    found_just_now = false;
    const int signal_number = static_cast<int>(stop_asked);
    stop_asked = 0;
    if (signal_number == 0) return;  // no stop was asked of a handler here
    stop_by(signal_number);
    // A process group that no shell watches is not stopped at all: it
    // runs on as if continued.
    if (!continue_waiting()) continued = 1;
}

void Terminal::wait_for_foreground() {
    found_just_now = false;
    // A continue that the console has not seen yet may have brought it to
    // the foreground already.
    if (continue_waiting()) return;
    // With only its output on the terminal, it waits as a writer does.
    if (!(keyboard_is_terminal ? tty_input_ignored : tty_output_ignored)) {
        stop_by(keyboard_is_terminal ? SIGTTIN : SIGTTOU);
        return;
    }
    // The caller wants no stop for reading in the background: wait, with
    // the handlers let in, for the continue that a shell sends with fg, and
    // look now and then for a foreground given without one.
    while (!foreground() && stop_asked == 0) {
        timespec second{1, 0};
        ppoll(nullptr, 0, &second, &waiting_mask);
        if (continued != 0) break;
    }
    // A shell's fg sends no continue to a job that was never stopped (bash):
    // the foreground given is one all the same.
    if (stop_asked == 0 && continued == 0) continued = 1;
}

void Terminal::close() {
    phase = static_cast<std::sig_atomic_t>(Phase::closed);
    // Closed, the handlers do what the defaults would; what waited comes in.
    sigprocmask(SIG_SETMASK, &mask_found, nullptr);
    // A stop asked while the last frame or the hand-back was written is
    // carried out as its default would.
    if (const int signal_number = static_cast<int>(stop_asked); signal_number != 0) {
        stop_asked = 0;
        set_default(signal_number);
        raise(signal_number);
    }
}

Written Terminal::write(std::string_view bytes, bool ends_at_line_start) {
    mid_write = 1;
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // A display that nobody reads holds the write, or takes nothing when
        // left non-blocking by whoever started us: both let the signals in,
        // so that a stop acts while the display is stuck.
        if (stop_asked != 0) return Written::interrupted;  // mid_write stays
        const ssize_t written = write_letting_signals_in(next, left);
        if (written > 0) {
            next += written;
            left -= static_cast<std::size_t>(written);
        } else if (written < 0 && errno == EINTR) {
            // What the handler recorded is looked at above.
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            wait_for(display, POLLOUT, -1);
        } else {
            if (first_write_error == 0) first_write_error = written < 0 ? errno : EIO;
            return Written::refused;  // mid_write stays: nobody knows what the display holds
        }
    }
    line_start = ends_at_line_start ? 1 : 0;
    mid_write = 0;
    if (!bytes.empty()) frame_shown = 1;
    return Written::whole;
}

int Terminal::write_error() const {
    return first_write_error;
}

Input Terminal::wait(int milliseconds, std::span<std::uint8_t> into) {
    // What a pipe was seen to hold is there: read without a wait, one call
    // a byte. (A handler can have recorded nothing since: the signals are
    // let in only while waiting.)
    if (keyboard_is_stream && stream_bytes_ready > 0 && !into.empty()) {
        const ssize_t got = ::read(keyboard, into.data(), 1);
        if (got > 0) {
            --stream_bytes_ready;
            return Input::keys(1);
        }
        stream_bytes_ready = 0;
    }
    for (;;) {
        if (stop_asked != 0) return Input::of(Happening::stop);
        if (continued != 0) {
            // Continued, the console lays the screen out at the window's
            // size anyway: a new size while stopped needs nothing more.
            continued = 0;
            resized = 0;
            take_pending(SIGWINCH);
            return Input::of(foreground() ? Happening::continued_foreground
                                          : Happening::continued_background);
        }
        if (resized != 0) {
            resized = 0;
            return Input::of(Happening::resized);
        }
        const int count = wait_for(keyboard, POLLIN, milliseconds);
        if (count == 0) return Input::silence();
        if (count < 0) {
            if (errno == EINTR) continue;  // what the handler recorded is looked at above
            return Input::end();
        }
        // Keys ready at once end the wait before a signal that waited is let
        // in: a continue (after a stop that could not be caught) is seen
        // before the keys typed since, which are then read in the modes it
        // sets. A stop or a new size waits for the next wait, as it would
        // have come a moment later.
        if (continue_let_in()) continue;
        // Keys already typed come together, to be echoed in one frame; from a
        // pipe, one byte at a time, so that nothing past the word is taken
        // from whoever reads the input next, the bytes it holds counted once
        // so that each costs one call; from a file a block.
        if (keyboard_is_stream && ioctl(keyboard, FIONREAD, &stream_bytes_ready) != 0)
            stream_bytes_ready = 0;
        const std::size_t size = keyboard_is_stream ? 1 : into.size();
        const ssize_t got = ::read(keyboard, into.data(), size);
        if (got > 0 && stream_bytes_ready > 0) --stream_bytes_ready;
        if (got > 0 && keyboard_is_file) {
            // No word ends but at a blank: the file's position goes back to
            // just after the first one, for whoever reads it next.
            const auto read = static_cast<std::size_t>(got);
            const std::size_t word = up_to_a_blank(into.first(read));
            if (word < read && lseek(keyboard, -static_cast<off_t>(read - word), SEEK_CUR) >= 0)
                return Input::keys(word);
        }
        if (got > 0) return Input::keys(static_cast<std::size_t>(got));
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        // In the background with SIGTTIN ignored, a read fails with EIO: not
        // the end of input, but a terminal that is another's for now.
        if (got < 0 && errno == EIO && keyboard_is_terminal && !foreground())
            return Input::of(Happening::continued_background);
        return Input::end();  // end of file, a hung-up line or an unreadable input
    }
}

}  // namespace console::terminal
