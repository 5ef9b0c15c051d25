#include "pty_terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace {

void append_utf8(std::string& out, std::uint32_t code_point) {
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code_point >> 18));
        out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Colour& colour) {
    switch (colour.kind) {
        case Colour::Kind::by_default:
            return out << "default";
        case Colour::Kind::indexed:
            return out << "index " << colour.value;
        case Colour::Kind::rgb:
            break;
    }
    std::ostringstream hex;
    hex << "rgb #" << std::hex << std::setw(6) << std::setfill('0') << colour.value;
    return out << hex.str();
}

TerminalModes TerminalModes::of(const termios& t) {
    TerminalModes modes;
    modes.iflag = t.c_iflag;
    modes.oflag = t.c_oflag;
    modes.cflag = t.c_cflag;
    modes.lflag = t.c_lflag;
    std::copy(std::begin(t.c_cc), std::end(t.c_cc), modes.cc);
    return modes;
}

std::ostream& operator<<(std::ostream& out, const TerminalModes& modes) {
    std::ostringstream text;  // the layout of `stty -g`
    text << std::hex << modes.iflag << ':' << modes.oflag << ':' << modes.cflag << ':'
         << modes.lflag;
    for (cc_t c : modes.cc) text << ':' << static_cast<unsigned>(c);
    return out << text.str();
}

std::ostream& operator<<(std::ostream& out, const PtyTerminal::Position& position) {
    return out << '(' << position.column << ", " << position.row << ')';
}

PtyTerminal::PtyTerminal(int columns, int rows) : columns_(columns), rows_(rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) fail("openpty");
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    termios modes{};
    if (tcgetattr(slave_, &modes) != 0) fail("tcgetattr");
    before_ = TerminalModes::of(modes);
    after_ = before_;

    vterm_ = vterm_new(rows, columns);
    vterm_set_utf8(vterm_, 1);
    vterm_output_set_callback(vterm_, &PtyTerminal::reply_to_program, this);
    screen_ = vterm_obtain_screen(vterm_);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
}

PtyTerminal::~PtyTerminal() {
    if (child_ > 0 && !exited_) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
    vterm_free(vterm_);
}

void PtyTerminal::reply_to_program(const char* bytes, std::size_t length, void* self) {
    // Answers to the program's queries (cursor position and the like) go back
    // as a terminal would send them: as input.
    auto* terminal = static_cast<PtyTerminal*>(self);
    while (length > 0) {
        ssize_t n = write(terminal->master_, bytes, length);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return;
        }
        bytes += n;
        length -= static_cast<std::size_t>(n);
    }
}

void PtyTerminal::start(const std::string& program, Input input, std::string_view piped_input) {
    int pipe_ends[2] = {-1, -1};
    if (input == Input::pipe && pipe2(pipe_ends, O_CLOEXEC) != 0) fail("pipe");

    child_ = fork();
    if (child_ < 0) fail("fork");
    if (child_ == 0) {
        // login_tty: new session, the slave as controlling terminal and as 0, 1, 2.
        if (login_tty(slave_) != 0) _exit(126);
        if (input == Input::pipe) {
            dup2(pipe_ends[0], STDIN_FILENO);
        } else if (input == Input::dev_null) {
            int null = open("/dev/null", O_RDONLY);
            if (null < 0) _exit(126);
            dup2(null, STDIN_FILENO);
            close(null);
        }
        setenv("TERM", "xterm-256color", 1);
        rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        sigset_t all;
        sigemptyset(&all);
        sigprocmask(SIG_SETMASK, &all, nullptr);
        for (int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGCHLD}) signal(s, SIG_DFL);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (input == Input::pipe) {
        close(pipe_ends[0]);
        std::size_t done = 0;
        while (done < piped_input.size()) {
            ssize_t n = write(pipe_ends[1], piped_input.data() + done, piped_input.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        close(pipe_ends[1]);
    }
}

void PtyTerminal::type(std::string_view keys) {
    while (!keys.empty()) {
        ssize_t n = write(master_, keys.data(), keys.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("write to the terminal");
        keys.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool PtyTerminal::pump(clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now());
    pollfd fd{master_, POLLIN, 0};
    int ready = poll(&fd, 1, static_cast<int>(std::max<long long>(0, left.count())));
    if (ready <= 0) return false;
    char buffer[4096];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    bytes_ += static_cast<std::size_t>(n);
    vterm_input_write(vterm_, buffer, static_cast<std::size_t>(n));
    return true;
}

bool PtyTerminal::wait_for(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    auto deadline = clock::now() + timeout;
    while (!done()) {
        if (clock::now() >= deadline) return false;
        pump(deadline);
    }
    return true;
}

bool PtyTerminal::running() {
    if (child_ <= 0 || exited_) return false;
    if (waitpid(child_, &status_, WNOHANG) == child_) {
        exited_ = true;
        drain_after_exit();
        return false;
    }
    return true;
}

bool PtyTerminal::wait_exit(std::chrono::milliseconds timeout) {
    auto deadline = clock::now() + timeout;
    while (running()) {
        if (clock::now() >= deadline) return false;
        pump(std::min(deadline, clock::now() + std::chrono::milliseconds(10)));
    }
    return exited_;
}

void PtyTerminal::drain_after_exit() {
    // The modes as the program left them; then, with the slave's last
    // descriptor closed, the master reads what is still buffered and then
    // reports the end (EIO), so nothing the program wrote is missed.
    termios modes{};
    if (tcgetattr(slave_, &modes) == 0) after_ = TerminalModes::of(modes);
    close(slave_);
    slave_ = -1;
    auto deadline = clock::now() + default_timeout;
    while (clock::now() < deadline) {
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, 1000) <= 0) break;
        char buffer[4096];
        ssize_t n = read(master_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes_ += static_cast<std::size_t>(n);
        vterm_input_write(vterm_, buffer, static_cast<std::size_t>(n));
    }
}

TerminalModes PtyTerminal::modes_now() const {
    if (slave_ < 0) return after_;
    termios modes{};
    if (tcgetattr(slave_, &modes) != 0) fail("tcgetattr");
    return TerminalModes::of(modes);
}

VTermScreenCell PtyTerminal::cell(int column, int row) const {
    VTermScreenCell cell{};
    VTermPos position{row - 1, column - 1};
    vterm_screen_get_cell(screen_, position, &cell);
    return cell;
}

std::string PtyTerminal::cell_text(int column, int row) const {
    VTermScreenCell c = cell(column, row);
    if (c.chars[0] == 0) return " ";
    std::string text;
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i] != 0; ++i)
        append_utf8(text, c.chars[i]);
    return text;
}

std::string PtyTerminal::row_text(int row) const {
    std::string text;
    for (int column = 1; column <= columns_; ++column) {
        text += cell_text(column, row);
        column += std::max(0, cell(column, row).width - 1);
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

namespace {
Colour colour_of(const VTermColor& c, bool is_default) {
    if (is_default) return Colour::terminal_default();
    if (VTERM_COLOR_IS_INDEXED(&c)) return Colour::index(c.indexed.idx);
    return {Colour::Kind::rgb, (c.rgb.red << 16) | (c.rgb.green << 8) | c.rgb.blue};
}
}  // namespace

Colour PtyTerminal::foreground(int column, int row) const {
    VTermScreenCell c = cell(column, row);
    return colour_of(c.fg, VTERM_COLOR_IS_DEFAULT_FG(&c.fg));
}

Colour PtyTerminal::background(int column, int row) const {
    VTermScreenCell c = cell(column, row);
    return colour_of(c.bg, VTERM_COLOR_IS_DEFAULT_BG(&c.bg));
}

PtyTerminal::Position PtyTerminal::cursor() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return {position.col + 1, position.row + 1};
}

std::string PtyTerminal::dump() const {
    std::ostringstream out;
    for (int row = 1; row <= rows_; ++row)
        out << std::setw(2) << row << " |" << row_text(row) << "|\n";
    out << "cursor " << cursor() << '\n';
    return out.str();
}
