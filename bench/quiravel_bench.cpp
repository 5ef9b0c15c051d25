// Benchmark of the built quiravel on pseudo-terminals of 80 x 25: the bytes
// of a consultation, the cost of a key, the start to exit, each beside a
// reference measured or modelled in the same run. The transcript says what
// each figure is; none is judged here, as a verdict on a figure that moves
// with the machine's noise would flip from run to run.
//
// Usage: quiravel-bench [--runs N] [PATH-TO-QUIRAVEL]
// It exits 2 when it cannot measure (no program, no answer on the screen),
// never because of a figure.

#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "console/model/console.hpp"
#include "dictionary/dicionario.hpp"
#include "testing/consultation_texts.hpp"
#include "testing/pty_process.hpp"

#ifndef QUIRAVEL_PATH
#define QUIRAVEL_PATH "quiravel"
#endif

namespace {

using namespace std::chrono_literals;
using Clock = PtyProcess::clock;
using Args = std::vector<std::string>;

constexpr int columns = 80;
constexpr int rows = 25;
constexpr auto patience = 5s;  // for any one answer of a program

constexpr std::string_view word = "abacate";
// The CPU time per key is the difference between a long word and a word of
// one key. Neither is in the dictionary, so both consultations write the
// same answer; past its fourteenth character a word is still echoed key by key.
constexpr std::size_t long_word_keys = 200;
constexpr char cpu_key = 'x';

[[noreturn]] void cannot_measure(const std::string& why) {
    throw std::runtime_error(why);
}

// The dictionary's interpretation of a key, in UTF-8 as the screen shows it.
std::string answer_for(std::string_view key) {
    if (const std::optional<std::string> text = interpretation_of(key)) return *text;
    cannot_measure("the dictionary has no entry \"" + std::string(key) + "\"");
}

// Reads until `needle` shows in the output after `from`.
void read_until(PtyProcess& process, std::string& output, std::string_view needle, std::size_t from,
                const std::string& what) {
    const auto give_up = Clock::now() + patience;
    while (output.find(needle, from) == std::string::npos) {
        if (process.read(output, 100ms)) continue;
        if (!process.running(output)) {
            if (output.find(needle, from) != std::string::npos) return;
            cannot_measure("the program ended before the " + what);
        }
        if (Clock::now() > give_up) cannot_measure("no " + what + " within 5 s");
    }
}

// The end of a process, seen the moment it comes: a pidfd turns readable
// then, without reaping the process (PtyProcess does that, with the usage).
// By its system call: glibc 2.36 declares pidfd_open without C linkage.
class Ending {
  public:
    explicit Ending(pid_t pid) : fd_(static_cast<int>(syscall(SYS_pidfd_open, pid, 0))) {
        if (fd_ < 0) cannot_measure("pidfd_open");
    }
    ~Ending() { close(fd_); }
    Ending(const Ending&) = delete;
    Ending& operator=(const Ending&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

int patience_ms() {
    return static_cast<int>(std::chrono::milliseconds(patience).count());
}

// Reads what the program still writes until it has ended, and reaps it.
void read_to_end(PtyProcess& process, std::string& output) {
    if (!process.running(output)) return;
    const Ending ending(process.pid());
    for (;;) {
        pollfd ready[2] = {{ending.fd(), POLLIN, 0}, {process.master(), POLLIN, 0}};
        if (poll(ready, 2, patience_ms()) <= 0)
            cannot_measure("the program did not end within 5 s");
        if ((ready[0].revents & POLLIN) != 0) break;
        process.read(output, 0ms);
    }
    while (process.running(output)) {
    }
}

// Types one key; the microseconds until its echo has been read back.
double key_to_echo_us(PtyProcess& process, std::string& output, char key) {
    const std::string_view typed(&key, 1);
    const std::size_t from = output.size();
    const auto start = Clock::now();
    process.type(typed);
    read_until(process, output, typed, from, "echo of a key");
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// What a program wrote on its terminal and used, for the keys typed.
struct Session {
    std::string output;
    std::vector<double> echo_us;  // one per key timed
    rusage usage{};
};

// A consultation: once the prompt is on the screen, the keys one at a time,
// each once the echo of the one before is back, then Enter. The answer must
// be on the screen by the end. `argv` is the program's, or a tracer's with it.
Session consult(const Args& argv, std::string_view keys, std::string_view answer) {
    PtyProcess process(columns, rows);
    Launch launch;
    launch.argv = argv;
    process.start(launch);
    Session session;
    read_until(process, session.output, shown_prompt(), 0, "prompt");
    for (const char key : keys)
        session.echo_us.push_back(key_to_echo_us(process, session.output, key));
    process.type("\r");
    read_to_end(process, session.output);
    if (session.output.find(answer) == std::string::npos)
        cannot_measure("the answer is missing from the screen");
    session.usage = process.usage();
    return session;
}

// The same keys and Enter echoed by cat on a raw terminal, started by a shell
// through `tracer` when one is given, and ended with SIGTERM.
Session raw_cat(const Args& tracer, std::string_view keys) {
    PtyProcess process(columns, rows);
    Launch launch;
    launch.argv = {"/bin/sh", "-c", "/bin/stty raw -echo && exec \"$@\"", "sh"};
    launch.argv.insert(launch.argv.end(), tracer.begin(), tracer.end());
    launch.argv.emplace_back("/bin/cat");
    process.start(launch);
    const auto give_up = Clock::now() + patience;
    while ((process.modes_now().lflag & (ECHO | ICANON)) != 0) {
        if (Clock::now() > give_up) cannot_measure("stty left the terminal cooked");
        std::this_thread::sleep_for(1ms);
    }
    Session session;
    // Typed while the shell may still be starting cat: its echo says cat runs.
    key_to_echo_us(process, session.output, '.');
    for (const char key : keys)
        session.echo_us.push_back(key_to_echo_us(process, session.output, key));
    key_to_echo_us(process, session.output, '\r');
    // strace holds SIGTERM back while it traces: the signal goes to cat.
    const pid_t cat = tracer.empty() ? process.pid() : process.only_child();
    if (cat <= 0) cannot_measure("no cat process under the tracer");
    kill(cat, SIGTERM);
    read_to_end(process, session.output);
    session.usage = process.usage();
    return session;
}

double cpu_us(const rusage& usage) {
    const auto us = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e6 + t.tv_usec;
    };
    return us(usage.ru_utime) + us(usage.ru_stime);
}

// The value at rank ceil(p n) of the sorted values.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 != 0 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// ---- system calls ----------------------------------------------------------

struct CallCount {
    std::size_t total = 0;
    std::map<std::string, std::size_t> by_name;
};

// The system calls in a trace of `strace -f`: from the first call that
// starts with `from` (or the trace's first) up to, not counting, the first
// after it that starts with `to` (or the trace's end).
CallCount calls_in(const std::string& trace_path, std::string_view from = {},
                   std::string_view to = {}) {
    std::ifstream trace(trace_path);
    CallCount count;
    bool counting = from.empty();
    for (std::string line; std::getline(trace, line);) {
        // "PID  name(arguments) = result"
        const std::size_t call_at = line.find_first_not_of(' ', line.find(' '));
        if (call_at == std::string::npos) continue;
        const std::string_view call = std::string_view(line).substr(call_at);
        if (!counting && call.starts_with(from)) counting = true;
        if (!counting) continue;
        if (!to.empty() && call.starts_with(to)) return count;
        // A signal (---), an end (+++) and the rest of an interrupted call
        // (<... name resumed>) are no new calls.
        const std::size_t paren = call.find('(');
        if (paren == std::string_view::npos || call.starts_with("---") || call.starts_with("+++") ||
            call.starts_with("<..."))
            continue;
        ++count.total;
        ++count.by_name[std::string(call.substr(0, paren))];
    }
    if (!counting || !to.empty())
        cannot_measure(trace_path + " holds no " + std::string(from) + "...");
    return count;
}

// The calls from the read of the first key up to the read of the Enter after it.
CallCount calls_of_keys(const std::string& trace_path, char first_key) {
    return calls_in(trace_path, std::string("read(0, \"") + first_key + "\",", "read(0, \"\\r\",");
}

std::string per_key(const CallCount& count, std::size_t keys) {
    std::string names;
    char figure[64];
    for (const auto& [name, calls] : count.by_name) {
        std::snprintf(figure, sizeof figure, "%s%s %.2f", names.empty() ? "" : ", ", name.c_str(),
                      static_cast<double>(calls) / static_cast<double>(keys));
        names += figure;
    }
    return names;
}

// ---- processes and files ---------------------------------------------------

std::optional<std::string> on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr ? path : "/usr/bin:/bin";
    while (!dirs.empty()) {
        const std::size_t colon = std::min(dirs.find(':'), dirs.size());
        std::string candidate = std::string(dirs.substr(0, colon)) + "/" + name;
        if (colon > 0 && access(candidate.c_str(), X_OK) == 0) return candidate;
        dirs.remove_prefix(std::min(colon + 1, dirs.size()));
    }
    return std::nullopt;
}

// Runs a command found on PATH and waits for it: true when it exited 0.
bool run(const Args& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A directory of its own for the traces and the bare program, removed at the end.
class Scratch {
  public:
    Scratch() {
        const char* tmp = std::getenv("TMPDIR");
        std::string name =
            std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/quiravel-bench-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) cannot_measure("no scratch directory in " + name);
        dir_ = name;
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::string file(const char* name) const { return dir_ + "/" + name; }

  private:
    std::string dir_;
};

// ---- start-up --------------------------------------------------------------

struct Start {
    double us = 0;
    long peak_rss_kib = 0;
    std::string output;
};

// From the start of a program, with standard input from /dev/null (or the
// terminal, `typed` already queued on it) and its output to a new
// pseudo-terminal, to its end; what it wrote is read after.
Start start_to_exit(const Args& argv, const std::string& typed = {}) {
    PtyProcess process(columns, rows);
    Launch launch;
    launch.argv = argv;
    launch.input = typed.empty() ? StdinFrom::dev_null : StdinFrom::terminal;
    // Bytes as written: with the terminal's output processing on, each line
    // feed would come back as CR LF. The master's modes are the slave's.
    termios modes{};
    if (tcgetattr(process.master(), &modes) != 0) cannot_measure("tcgetattr");
    modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    // Keys queued before the start are not echoed by the terminal itself.
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    if (tcsetattr(process.master(), TCSANOW, &modes) != 0) cannot_measure("tcsetattr");
    if (!typed.empty()) {
        process.type(typed);
        // The terminal hands typed keys on in its own time: all of them are
        // queued before the start, or the program could read them in parts.
        const auto give_up = Clock::now() + std::chrono::seconds(5);
        while (process.unread_input() < static_cast<int>(typed.size()))
            if (Clock::now() > give_up) cannot_measure("the keys never reached the terminal");
    }
    const auto begin = Clock::now();
    process.start(launch);
    const Ending ending(process.pid());
    pollfd ended{ending.fd(), POLLIN, 0};
    const int ready = poll(&ended, 1, patience_ms());
    const auto finish = Clock::now();
    if (ready != 1) cannot_measure(argv.back() + " did not end within 5 s");
    Start start;
    start.us = std::chrono::duration<double, std::micro>(finish - begin).count();
    read_to_end(process, start.output);
    start.peak_rss_kib = process.usage().ru_maxrss;
    return start;
}

// A C program that writes `bytes` to standard output in one write.
std::string bare_c_source(std::string_view bytes) {
    std::string source = "#include <unistd.h>\nstatic const char bytes[] =";
    char octal[8];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0) source += i == 0 ? "\n    \"" : "\"\n    \"";
        std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(bytes[i]));
        source += octal;
    }
    source +=
        "\";\n"
        "int main(void) {\n"
        "    return write(1, bytes, sizeof bytes - 1) == (long)(sizeof bytes - 1) ? 0 : 1;\n"
        "}\n";
    return source;
}

// ---- the report ------------------------------------------------------------

constexpr int label_width = 46;

void line(const char* label, std::size_t value) {
    std::printf("  %-*s%12zu\n", label_width, label, value);
}

void line(const char* label, double value, const char* format = "%12.3f") {
    std::printf("  %-*s", label_width, label);
    std::printf(format, value);
    std::printf("\n");
}

void side_by_side(const char* label, double quiravel, double reference,
                  const char* format = "%12.1f") {
    std::printf("  %-*s", label_width, label);
    std::printf(format, quiravel);
    std::printf(format, reference);
    std::printf("\n");
}

void heads(const char* reference) {
    std::printf("  %-*s%12s%12s\n", label_width, "", "quiravel", reference);
}

void bytes_section(const std::string& path, const std::string& answer) {
    const std::size_t written = consult({path}, word, answer).output.size();
    const PlainLayout plain = plain_layout(std::string(word) + '\r', answer);

    std::printf("Bytes written for one consultation of \"%.*s\" + Enter\n",
                static_cast<int>(word.size()), word.data());
    line("quiravel", written);
    line("a plain layout", plain.total());
    line("  each text and echo, in UTF-8", plain.texts);
    line("  one clear, ESC [ H ESC [ J", plain.clear);
    char label[64];
    std::snprintf(label, sizeof label, "  one cursor move per positioned write (%zu)",
                  plain.positioned_writes);
    line(label, plain.moves);
    std::snprintf(label, sizeof label, "  one colour change per colour step (%zu)",
                  PlainLayout::colour_steps);
    line(label, plain.colours);
    line("  the terminal's modes set, then put back", plain.modes);
    line("quiravel / plain layout",
         static_cast<double>(written) / static_cast<double>(plain.total()));
    std::printf("  (the plain layout is a hand model to compare with, not a lower bound)\n\n");
}

void system_calls_lines(const std::string& path, const std::string& answer,
                        const Scratch& scratch) {
    const std::optional<std::string> strace = on_path("strace");
    if (!strace) {
        std::printf("  system calls per key: not counted, strace is not on PATH\n");
        return;
    }
    try {
        const std::string quiravel_trace = scratch.file("quiravel.trace");
        const std::string cat_trace = scratch.file("cat.trace");
        consult({*strace, "-f", "-qq", "-o", quiravel_trace, path}, word, answer);
        raw_cat({*strace, "-f", "-qq", "-o", cat_trace}, word);
        const CallCount quiravel = calls_of_keys(quiravel_trace, word.front());
        const CallCount cat = calls_of_keys(cat_trace, word.front());
        const auto keys = static_cast<double>(word.size());
        char label[64];
        std::snprintf(label, sizeof label, "system calls per key, by strace, %zu keys",
                      word.size());
        side_by_side(label, static_cast<double>(quiravel.total) / keys,
                     static_cast<double>(cat.total) / keys, "%12.2f");
        std::printf("    quiravel: %s\n", per_key(quiravel, word.size()).c_str());
        std::printf("    cat:      %s\n", per_key(cat, word.size()).c_str());
    } catch (const std::exception& failure) {
        std::printf("  system calls per key: not counted, strace failed: %s\n", failure.what());
    }
}

void per_key_section(const std::string& path, const std::string& answer, int runs,
                     const Scratch& scratch) {
    const std::string not_found = utf8_text(nao_encontrada);
    const std::string long_word(long_word_keys, cpu_key);
    const std::string one_key(1, cpu_key);
    std::vector<double> quiravel_echo;
    std::vector<double> cat_echo;
    std::vector<double> quiravel_long_cpu;
    std::vector<double> quiravel_short_cpu;
    std::vector<double> cat_long_cpu;
    std::vector<double> cat_short_cpu;
    for (int run = 0; run < runs; ++run) {
        const Session quiravel = consult({path}, word, answer);
        quiravel_echo.insert(quiravel_echo.end(), quiravel.echo_us.begin(), quiravel.echo_us.end());
        const Session cat = raw_cat({}, word);
        cat_echo.insert(cat_echo.end(), cat.echo_us.begin(), cat.echo_us.end());
        quiravel_long_cpu.push_back(cpu_us(consult({path}, long_word, not_found).usage));
        quiravel_short_cpu.push_back(cpu_us(consult({path}, one_key, not_found).usage));
        cat_long_cpu.push_back(cpu_us(raw_cat({}, long_word).usage));
        cat_short_cpu.push_back(cpu_us(raw_cat({}, one_key).usage));
    }
    const auto extra_keys = static_cast<double>(long_word_keys - 1);

    std::printf("Per key, each typed once the echo of the one before is back\n");
    heads("raw cat");
    std::printf("  key to echo, us, %d runs of the %zu keys of \"%.*s\", taking turns\n", runs,
                word.size(), static_cast<int>(word.size()), word.data());
    side_by_side("  min", percentile(quiravel_echo, 0), percentile(cat_echo, 0));
    side_by_side("  median", median(quiravel_echo), median(cat_echo));
    side_by_side("  90th percentile", percentile(quiravel_echo, 0.9), percentile(cat_echo, 0.9));
    line("  quiravel / cat, medians", median(quiravel_echo) / median(cat_echo));
    system_calls_lines(path, answer, scratch);
    side_by_side("CPU time per key, us",
                 (median(quiravel_long_cpu) - median(quiravel_short_cpu)) / extra_keys,
                 (median(cat_long_cpu) - median(cat_short_cpu)) / extra_keys, "%12.2f");
    std::printf("    user + system time from wait4: (median for %zu keys - for 1) / %zu\n\n",
                long_word_keys, long_word_keys - 1);
}

// What ru_maxrss cannot show less than: it counts the memory a child holds
// before its exec, a copy of the bench's own.
long rss_floor_kib() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return -1;
    return usage.ru_maxrss;
}

struct StartUpCase {
    const char* heading;
    std::string typed;
    double target;
    int waits_ms = 0;  // the quiet the program waits for, in its figure
};

void start_up_section(const std::string& path, int runs, const Scratch& scratch,
                      const StartUpCase& c) {
    const std::string bytes = start_to_exit({path}, c.typed).output;
    if (bytes.empty()) cannot_measure(path + " wrote nothing: " + c.heading);
    const std::string source = scratch.file("bare.c");
    const std::string bare = scratch.file("bare");
    std::ofstream(source) << bare_c_source(bytes);
    std::printf("Start to exit, %s\n", c.heading);
    if (!run({"cc", "-O2", "-o", bare, source})) {
        std::printf("  not measured: cc -O2 could not build the bare C program\n");
        return;
    }
    const int turns = 4 * runs;
    std::vector<double> quiravel_us;
    std::vector<double> bare_us;
    std::vector<double> quiravel_rss;
    std::vector<double> bare_rss;
    for (int turn = 0; turn < turns; ++turn) {
        const Start quiravel = start_to_exit({path}, c.typed);
        const Start plain = start_to_exit({bare}, c.typed);
        if (plain.output != bytes) cannot_measure("the bare C program wrote other bytes");
        if (quiravel.output != bytes) cannot_measure(path + " wrote other bytes from run to run");
        quiravel_us.push_back(quiravel.us);
        bare_us.push_back(plain.us);
        quiravel_rss.push_back(static_cast<double>(quiravel.peak_rss_kib));
        bare_rss.push_back(static_cast<double>(plain.peak_rss_kib));
    }
    heads("bare C");
    char label[64];
    std::snprintf(label, sizeof label, "median, us, %d runs each, taking turns", turns);
    side_by_side(label, median(quiravel_us), median(bare_us));
    if (c.waits_ms == 0) {
        std::printf("  %-*s%12.3f  (target <= %.2f)\n", label_width, "quiravel / bare C, medians",
                    median(quiravel_us) / median(bare_us), c.target);
    } else {
        line("quiravel / bare C, medians", median(quiravel_us) / median(bare_us));
        std::snprintf(label, sizeof label, "  the same, less its %d ms quiet wait", c.waits_ms);
        std::printf("  %-*s%12.3f  (target <= %.2f)\n", label_width, label,
                    (median(quiravel_us) - 1000.0 * c.waits_ms) / median(bare_us), c.target);
    }
    side_by_side("peak RSS, KiB, median of ru_maxrss", median(quiravel_rss), median(bare_rss),
                 "%12.0f");
    if (const std::optional<std::string> strace = on_path("strace")) {
        const std::string trace = scratch.file("start.trace");
        start_to_exit({*strace, "-f", "-qq", "-o", trace, path}, c.typed);
        const auto quiravel_calls = static_cast<double>(calls_in(trace).total);
        start_to_exit({*strace, "-f", "-qq", "-o", trace, bare}, c.typed);
        side_by_side("system calls of a start, by strace", quiravel_calls,
                     static_cast<double>(calls_in(trace).total), "%12.0f");
    }
    std::printf("    bare C: cc -O2, one write(1, ...) of the same %zu bytes\n", bytes.size());
}

int bench(const std::string& path, int runs) {
    if (access(path.c_str(), X_OK) != 0) cannot_measure(path + " is not a program to run");
    const std::string answer = answer_for(word);
    const Scratch scratch;
    std::printf("%s on 80 x 25 pseudo-terminals, --runs %d\n\n", path.c_str(), runs);
    bytes_section(path, answer);
    std::fflush(stdout);
    per_key_section(path, answer, runs, scratch);
    std::fflush(stdout);
    start_up_section(path, runs, scratch, {"standard input from /dev/null", {}, 1.25});
    std::fflush(stdout);
    std::printf("\n");
    start_up_section(path, runs, scratch,
                     {"the keys \"abacate\" and Enter queued on the terminal before the start",
                      std::string(word) + "\r", 1.15, console::Console::paste_quiet_milliseconds});
    std::printf(
        "  Both start-ups with output to an 80 x 25 pseudo-terminal, its output\n"
        "  processing off so that it passes the bytes as written; timed from before\n"
        "  the fork to the end, seen through a pidfd. No peak RSS can read less than\n"
        "  a child of the bench that exits at once, which ru_maxrss gives as %ld KiB.\n",
        rss_floor_kib());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 50;
    std::string path = QUIRAVEL_PATH;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (!arg.empty() && arg[0] != '-') {
            path = arg;
        } else {
            std::fprintf(stderr, "usage: quiravel-bench [--runs N] [PATH-TO-QUIRAVEL]\n");
            return 2;
        }
    }
    try {
        return bench(path, runs);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quiravel-bench: cannot measure: %s\n", failure.what());
        return 2;
    }
}
