/*
 * Runs a program on a new pseudo-terminal and leaves the caller the master side to type into,
 * resize and read. The constructor opens both ends and notes the modes, start forks and executes
 * the program, and a thread feeds its standard input when that is a pipe. Once running finds the
 * child ended, it keeps the status, the modes and the count of unread input, closes the slave and
 * drains the last output. Until then the slave stays open here, because modes_now and unread_input
 * ask it.
 */
#include "testing/pty_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Reads errno, so it must come straight after the call that failed.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

TerminalModes TerminalModes::of(const termios& t) {
    TerminalModes modes;
    modes.iflag = t.c_iflag;
    modes.oflag = t.c_oflag;
    modes.cflag = t.c_cflag;
    modes.lflag = t.c_lflag;
    std::copy(std::begin(t.c_cc), std::end(t.c_cc), modes.cc);
    return modes;
}

// Formatted in a stream of its own, so that std::hex does not stick to the caller's. The cast
// makes a control character print as a number: 127 gives ":7f".
std::ostream& operator<<(std::ostream& out, const TerminalModes& modes) {
    std::ostringstream text;  // the layout of `stty -g`
    text << std::hex << modes.iflag << ':' << modes.oflag << ':' << modes.cflag << ':'
         << modes.lflag;
    for (cc_t c : modes.cc) text << ':' << static_cast<unsigned>(c);
    return out << text.str();
}

PtyProcess::PtyProcess(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) fail("openpty");
    // Close-on-exec keeps these two descriptors out of the program, which gets only the copies
    // that login_tty puts on 0, 1 and 2.
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    termios modes{};
    if (tcgetattr(slave_, &modes) != 0) fail("tcgetattr");
    before_ = TerminalModes::of(modes);
    after_ = before_;
}

PtyProcess::~PtyProcess() {
    // A child already reaped by running is left alone, as its pid may belong to another process by
    // now. The kill comes before the join: it ends a write the feeder may be blocked in.
    if (child_ > 0 && !exited_) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    if (feeder_.joinable()) feeder_.join();  // the program's end closed the pipe
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
}

void PtyProcess::start(const Launch& launch) {
    int pipe_ends[2] = {-1, -1};
    if (launch.input == StdinFrom::pipe && pipe2(pipe_ends, O_CLOEXEC) != 0) fail("pipe");
    // A pipe whose reader has gone before the program writes: its write end alone.
    int broken_pipe = -1;
    if (launch.output == StdoutTo::closed_pipe) {
        int ends[2] = {-1, -1};
        if (pipe2(ends, O_CLOEXEC) != 0) fail("pipe");
        close(ends[0]);
        broken_pipe = ends[1];
    }
    std::vector<char*> argv;
    for (const std::string& arg : launch.argv) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> environment;
    for (const std::string& var : launch.environment)
        environment.push_back(const_cast<char*>(var.c_str()));
    environment.push_back(nullptr);

    child_ = fork();
    if (child_ < 0) fail("fork");
    if (child_ == 0) {
        // login_tty: new session, the slave as controlling terminal and as 0, 1, 2.
        if (login_tty(slave_) != 0) _exit(126);
        // A descriptor made by dup2 does not inherit close-on-exec, so the copy on 0 survives
        // execve while the pipe's own ends close.
        if (launch.input == StdinFrom::pipe) {
            dup2(pipe_ends[0], STDIN_FILENO);
        } else if (launch.input == StdinFrom::dev_null || launch.input == StdinFrom::dev_zero) {
            const int null =
                open(launch.input == StdinFrom::dev_null ? "/dev/null" : "/dev/zero", O_RDONLY);
            if (null < 0) _exit(126);
            dup2(null, STDIN_FILENO);
            close(null);
        }
        if (launch.output == StdoutTo::dev_full) {
            const int full = open("/dev/full", O_WRONLY);
            if (full < 0) _exit(126);
            dup2(full, STDOUT_FILENO);
            close(full);
        } else if (launch.output == StdoutTo::closed) {
            close(STDOUT_FILENO);
        } else if (launch.output == StdoutTo::closed_pipe) {
            dup2(broken_pipe, STDOUT_FILENO);
        }
        // Set through stderr, which is the terminal whatever input and output say. The flag
        // belongs to the open file, so every descriptor duplicated from the slave shares it.
        if (launch.non_blocking)
            fcntl(STDERR_FILENO, F_SETFL, fcntl(STDERR_FILENO, F_GETFL) | O_NONBLOCK);
        rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        sigset_t none;
        sigemptyset(&none);
        // The signal mask and ignored signals outlive execve, so both are reset lest the program
        // inherit the test runner's.
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int s = 1; s < NSIG; ++s) signal(s, SIG_DFL);
        execve(argv[0], argv.data(), environment.data());
        // _exit skips the exit handlers and buffers copied from the parent. Status 127 means
        // execve failed, 126 that the setup before it did.
        _exit(127);
    }
    if (broken_pipe >= 0) close(broken_pipe);
    if (launch.input == StdinFrom::pipe) {
        // With a read end still open here, the feeder would never get EPIPE after the program
        // ends, and the destructor's join could hang.
        close(pipe_ends[0]);
        // Written beside the test, so that a pipe fuller than its buffer
        // waits for the program without holding up the reading of its screen.
        feeder_ = std::thread([end = pipe_ends[1], bytes = launch.piped_input] {
            // A program that ends before it read all is EPIPE here, not SIGPIPE.
            sigset_t pipe_signal;
            sigemptyset(&pipe_signal);
            sigaddset(&pipe_signal, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
            std::string_view left = bytes;
            while (!left.empty()) {
                const ssize_t n = write(end, left.data(), left.size());
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;  // the program closed it, or ended
                left.remove_prefix(static_cast<std::size_t>(n));
            }
            close(end);
        });
    }
}

void PtyProcess::type(std::string_view keys) {
    while (!keys.empty()) {
        const ssize_t n = write(master_, keys.data(), keys.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("write to the terminal");
        keys.remove_prefix(static_cast<std::size_t>(n));
    }
}

void PtyProcess::resize(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    if (ioctl(master_, TIOCSWINSZ, &size) != 0) fail("TIOCSWINSZ");
}

bool PtyProcess::accepts_input_within(std::string_view keys, std::chrono::milliseconds wait) {
    return type_some(keys, wait) > 0;
}

std::size_t PtyProcess::type_some(std::string_view keys, std::chrono::milliseconds wait) {
    pollfd fd{master_, POLLOUT, 0};
    if (poll(&fd, 1, static_cast<int>(wait.count())) <= 0) return 0;
    const int flags = fcntl(master_, F_GETFL);
    // poll promises room for some bytes, not for all the keys, so a blocking write could outlast
    // the wait. The old flags return afterwards because type counts on a write that blocks.
    fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    const ssize_t n = write(master_, keys.data(), keys.size());
    fcntl(master_, F_SETFL, flags);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

pid_t PtyProcess::only_child() const {
    std::ifstream children("/proc/" + std::to_string(child_) + "/task/" + std::to_string(child_) +
                           "/children");
    pid_t child = -1;
    return children >> child ? child : -1;
}

bool PtyProcess::read(std::string& into, std::chrono::milliseconds wait) {
    pollfd fd{master_, POLLIN, 0};
    // A negative timeout would make poll wait for ever, hence the floor of 0.
    if (poll(&fd, 1, static_cast<int>(std::max<long long>(0, wait.count()))) <= 0) return false;
    char buffer[65536];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
}

bool PtyProcess::running(std::string& into) {
    if (child_ <= 0 || exited_) return false;
    // WNOHANG makes wait4 return 0 while the program runs.
    if (wait4(child_, &status_, WNOHANG, &usage_) != child_) return true;
    exited_ = true;
    // The modes as the program left them; then, with the slave's last
    // descriptor closed, the master reads what is still buffered and then
    // reports the end (EIO), so nothing the program wrote is missed.
    termios modes{};
    if (tcgetattr(slave_, &modes) == 0) after_ = TerminalModes::of(modes);
    ioctl(slave_, FIONREAD, &input_left_);
    close(slave_);
    slave_ = -1;
    // Ends at EIO, or after a second of silence if a process the program left behind still holds
    // the slave.
    while (read(into, std::chrono::milliseconds(1000))) {
    }
    return false;
}

int PtyProcess::unread_input() const {
    int count = 0;
    if (slave_ >= 0) ioctl(slave_, FIONREAD, &count);
    return count;
}

TerminalModes PtyProcess::modes_now() const {
    if (slave_ < 0) return after_;
    termios modes{};
    if (tcgetattr(slave_, &modes) != 0) fail("tcgetattr");
    return TerminalModes::of(modes);
}
