#include "tests/e2e/pty_terminal.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "codepage/utf8.hpp"
#include "testing/consultation_texts.hpp"

// A 400 by 50 window gets a 300 by 50 emulator, while the process still sees all 400 columns. The
// emulator is handed `this` for its replies, so the object must stay at the same address.
PtyTerminal::PtyTerminal(int columns, int rows)
    : process_(columns, rows),
      emulator_(std::min(columns, emulated_columns), std::min(rows, emulated_rows), answer, this) {}

void PtyTerminal::answer(const char* bytes, std::size_t size, void* self) {
    // Replies to the program's queries go back as a terminal sends them: as input.
    static_cast<PtyTerminal*>(self)->process_.type({bytes, size});
}

void PtyTerminal::start(const Launch& launch) {
    process_.start(launch);
}

void PtyTerminal::start(const std::string& program, StdinFrom input, std::string piped_input) {
    Launch launch;
    launch.argv = {program};
    launch.input = input;
    launch.piped_input = std::move(piped_input);
    process_.start(launch);
}

// `from` is the buffer's size before the read. Feeding from any earlier point would make the
// emulator act on the same bytes twice.
void PtyTerminal::take(std::size_t from) {
    emulator_.feed(std::string_view(output_).substr(from));
}

// The condition is tested before the deadline, so one that already holds succeeds even with a zero
// timeout, and output from the last read still counts.
bool PtyTerminal::wait_for(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = clock::now() + timeout;
    while (!done()) {
        const auto now = clock::now();
        if (now >= deadline) return false;
        const std::size_t from = output_.size();
        // Each read waits 50 ms at most, so that a condition which changes without any output,
        // such as the terminal's modes, is noticed too.
        if (process_.read(output_,
                          std::chrono::duration_cast<std::chrono::milliseconds>(std::min(
                              deadline - now, clock::duration(std::chrono::milliseconds(50))))))
            take(from);
    }
    return true;
}

bool PtyTerminal::type_while_reading(std::string_view keys, std::chrono::milliseconds timeout) {
    const auto give_up = clock::now() + timeout;
    while (!keys.empty() && clock::now() < give_up) {
        // Only the part that was taken is dropped; the rest is offered again next round. The wait
        // after it can never succeed and so spends its whole millisecond reading the echo.
        keys.remove_prefix(process_.type_some(keys.substr(0, 1024), std::chrono::milliseconds(10)));
        wait_for([] { return false; }, std::chrono::milliseconds(1));
    }
    return keys.empty();
}

void PtyTerminal::wait_until_quiet(std::chrono::milliseconds quiet) {
    // Starting one above the real size forces a first round. From 500 bytes, a round that brings
    // 20 more ends with 500 against 520 and goes again; a round that adds nothing ends the loop.
    for (std::size_t seen = output_.size() + 1; seen != output_.size();) {
        seen = output_.size();
        wait_for([] { return false; }, quiet);
    }
}

bool PtyTerminal::running() {
    const std::size_t from = output_.size();
    // This call may itself append output, so the size is noted before it and the new bytes are fed
    // afterwards, whether or not the process has ended.
    const bool still = process_.running(output_);
    take(from);
    return still;
}

bool PtyTerminal::wait_exit(std::chrono::milliseconds timeout) {
    const auto deadline = clock::now() + timeout;
    while (running()) {
        if (clock::now() >= deadline) return false;
        const std::size_t from = output_.size();
        if (process_.read(output_, std::chrono::milliseconds(10))) take(from);
    }
    return true;
}

bool single_keys(const TerminalModes& modes) {
    return (modes.lflag & (ICANON | ECHO)) == 0;
}

bool raw(const TerminalModes& modes) {
    // ISIG too: a shell's line editor reads single keys unechoed as well, but
    // keeps its signal keys.
    return single_keys(modes) && (modes.lflag & ISIG) == 0;
}

bool waiting_for_word(PtyTerminal& terminal, int prompt_row) {
    // Both are required: keys sent while the prompt shows but the terminal is not yet raw would
    // still be subject to its line editing, echo and signal keys.
    static const std::string prompt = shown_prompt();
    return terminal.wait_for(
        [&] { return terminal.row_text(prompt_row) == prompt && raw(terminal.modes_now()); });
}

bool stick_on_display(PtyTerminal& terminal) {
    using namespace std::chrono_literals;
    const std::string keys(4096, 'a');
    const auto give_up = PtyTerminal::clock::now() + 20s;
    // The width alternates between 240 and 241 because setting an unchanged size would not notify
    // the program. Nothing here reads the output, which is what lets it pile up.
    for (int frame = 0; terminal.process().accepts_input_within(keys, 500ms); ++frame) {
        if (PtyTerminal::clock::now() >= give_up) return false;
        terminal.resize(240 + frame % 2, 80);
    }
    return true;
}

namespace {

// The system call a process sleeps in and its first two arguments, as
// /proc/PID/syscall says; the call is -1 while it runs or once it is gone.
struct SystemCall {
    long number = -1;
    unsigned long long arguments[2] = {};
    std::string line;  // as read, for a failure's message
};

SystemCall system_call(pid_t pid) {
    SystemCall call;
    std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
    std::getline(file, call.line);
    std::istringstream fields(call.line);
    std::string number;
    std::string first;
    std::string second;
    // A line such as "running" has too few fields, and a process blocked outside a system call
    // shows -1, which fails the digit test. Either way the number stays -1 and the line is kept
    // for the message.
    if (!(fields >> number >> first >> second) ||
        number.find_first_not_of("0123456789") != std::string::npos)
        return call;
    call.number = std::stol(number);
    call.arguments[0] = std::stoull(first, nullptr, 16);
    call.arguments[1] = std::stoull(second, nullptr, 16);
    return call;
}

// The descriptor the call waits to write to, or -1: write's own, or the one
// descriptor a poll waits on to become writable (read from the process's
// memory, where its pollfd is).
int written_descriptor(pid_t pid, const SystemCall& call) {
    if (call.number == SYS_write) return static_cast<int>(call.arguments[0]);
    // The arguments of ppoll are the address of its pollfd array and the number of entries. With
    // more than one entry, no single descriptor could be named.
    if (call.number != SYS_ppoll || call.arguments[1] != 1) return -1;
    const int memory =
        open(("/proc/" + std::to_string(pid) + "/mem").c_str(), O_RDONLY | O_CLOEXEC);
    if (memory < 0) return -1;
    pollfd waited{-1, 0, 0};
    // Offsets in /proc/PID/mem are addresses in that process, so the pollfd is read straight from
    // where the call's first argument points.
    const bool read_it =
        pread(memory, &waited, sizeof waited, static_cast<off_t>(call.arguments[0])) ==
        static_cast<ssize_t>(sizeof waited);
    close(memory);
    return read_it && (waited.events & POLLOUT) != 0 ? waited.fd : -1;
}

// Whether the process's descriptor is the terminal's slave.
bool is_terminal(pid_t pid, int descriptor, int master) {
    // Device numbers are compared rather than paths, so any descriptor open on the slave matches,
    // whatever its number.
    char slave[128] = {};
    struct stat of_slave {};
    struct stat of_descriptor {};
    return ptsname_r(master, slave, sizeof slave) == 0 && stat(slave, &of_slave) == 0 &&
           stat(("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(descriptor)).c_str(),
                &of_descriptor) == 0 &&
           S_ISCHR(of_descriptor.st_mode) && of_descriptor.st_rdev == of_slave.st_rdev;
}

}  // namespace

bool fill_display(PtyTerminal& terminal) {
    char slave[128] = {};
    if (ptsname_r(terminal.process().master(), slave, sizeof slave) != 0) return false;
    // A file of its own: the program's shares no flag with it.
    const int descriptor = open(slave, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const std::string nothing(4096, '\0');
    std::size_t filled = 0;
    // The terminal takes a write into buffers of the write's size, and moves
    // what it took on to its reading side a moment later: full once writes
    // of any size, down to one byte, find no room for a while.
    for (std::size_t size = nothing.size(); size > 0; size /= 4) {
        for (int refused = 0; refused < 5;) {
            const ssize_t written = write(descriptor, nothing.data(), size);
            if (written > 0) {
                filled += static_cast<std::size_t>(written);
                refused = 0;
            } else if (written < 0 && errno != EINTR && errno != EAGAIN) {
                break;
            } else {
                ++refused;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }
    close(descriptor);
    return filled > 0;
}

::testing::AssertionResult waits_to_write(PtyTerminal& terminal, pid_t pid,
                                          std::chrono::milliseconds timeout) {
    const int master = terminal.process().master();
    const auto give_up = PtyTerminal::clock::now() + timeout;
    for (;;) {
        // The call read on both sides of the state, so that the sleep seen
        // is the call's own.
        const SystemCall call = system_call(pid);
        const int descriptor = written_descriptor(pid, call);
        int unread_output = 0;
        ioctl(master, FIONREAD, &unread_output);
        const char state = process_state(pid);
        // The whole line is compared, arguments included, so a different call begun in between
        // does not pass for the first one.
        if (state == 'S' && descriptor >= 0 && is_terminal(pid, descriptor, master) &&
            unread_output > 0 && system_call(pid).line == call.line)
            return ::testing::AssertionSuccess();
        // Checked after the probe, so even a zero timeout gets one look.
        if (PtyTerminal::clock::now() >= give_up)
            return ::testing::AssertionFailure()
                   << "not seen waiting to write to the terminal: state " << state
                   << ", system call \"" << call.line << "\" (write is " << SYS_write << ", ppoll "
                   << SYS_ppoll << "), descriptor written " << descriptor << ", " << unread_output
                   << " bytes of output unread";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

namespace {

// The fields of /proc/PID/stat after the command's name, the state first;
// empty once the process is gone.
std::istringstream stat_fields(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name may itself hold spaces and parentheses, so the last one is sought: "42 (a) b) S 1"
    // leaves "S 1". A line that could not be read gives an empty stream.
    const std::size_t end = line.rfind(')');
    return std::istringstream(end == std::string::npos ? std::string() : line.substr(end + 2));
}

}  // namespace

char process_state(pid_t pid) {
    // Extraction from an empty stream leaves this value untouched.
    char state = '?';
    stat_fields(pid) >> state;
    return state;
}

double cpu_seconds(pid_t pid) {
    std::istringstream fields = stat_fields(pid);
    std::string field;
    long ticks = 0;
    // Fields 3 to 15 of the file: the state first, utime and stime last.
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stol(field);
    // The file counts in clock ticks: 150 user and 50 system ticks at 100 a second make 2.0
    // seconds. A process that is gone gives 0.
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    utf8::Decoder decoder;
    std::string character;
    for (const char byte : text) {
        character += byte;
        const auto step = decoder.feed(static_cast<std::uint8_t>(byte));
        // A failure is recorded but the loop goes on, so the bad bytes still end up in an entry of
        // their own.
        EXPECT_TRUE(step == utf8::Decoder::Step::more || step == utf8::Decoder::Step::character)
            << "not UTF-8: " << text;
        if (step == utf8::Decoder::Step::more) continue;
        out.push_back(character);
        character.clear();
    }
    return out;
}

// Rows are cut by characters, not bytes, and leading blanks stay: "abcd  e" at width 4 gives
// "abcd" and "  e". The width must be positive, or the loop would not advance. Empty text gives no
// rows.
std::vector<std::string> rows_of(const std::string& utf8, int width) {
    std::vector<std::string> rows;
    const auto chars = characters(utf8);
    for (std::size_t i = 0; i < chars.size(); i += static_cast<std::size_t>(width)) {
        std::string row;
        for (std::size_t j = i; j < std::min(chars.size(), i + width); ++j) row += chars[j];
        // For a row of blanks alone the search gives npos, and adding 1 wraps to 0, so the row is
        // emptied but still kept in its place.
        row.erase(row.find_last_not_of(' ') + 1);
        rows.push_back(row);
    }
    return rows;
}
