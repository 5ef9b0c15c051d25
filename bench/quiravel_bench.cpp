// Benchmark of one consultation on a pseudo-terminal of 80 x 25.
//
// (a) Bytes: runs quiravel, types "abacate" and Enter (each key once the
//     echo of the previous one has come back) and counts every byte the
//     program wrote to the terminal, beside the least a terminal needs for
//     that screen: the UTF-8 of every text and echo, one clear, one cursor
//     move per positioned write and one colour change per colour step.
// (b) Echo latency: the median time from a key written to the master side
//     to its echo read back, over the letters of the word in many runs,
//     beside the same figure for cat in raw mode on the same kind of
//     pseudo-terminal, measured in the same run, interleaved.
//
// Usage: quiravel-bench [--runs N] [PATH-TO-QUIRAVEL]

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#ifndef QUIRAVEL_PATH
#define QUIRAVEL_PATH "quiravel"
#endif

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned short columns = 80;
constexpr unsigned short rows = 25;
constexpr int timeout_ms = 5000;

constexpr std::string_view word = "abacate";
constexpr std::string_view prompt = "Digite o objeto com o qual você sonhou";
constexpr std::string_view answer = "Maduro: prosperidade. Verde: contrariedade.";

// The texts of the screen, as UTF-8, each with the row it is written on.
struct PlacedText {
    int row;
    std::string_view text;
};
constexpr PlacedText screen_texts[] = {
    {1, "Quiravel - Interpretação de Sonhos"},
    {3, "Bem vindo ao Quiravel versão 1.0 para DOS"},
    {4, "Este Quiravel ajudará você a comprender melhor seus sonhos."},
    {6, "Digite o objeto com o qual você sonhou\n"},
    {7, "abacate\r"},  // the echo of the word and of its Enter
    {9, "Interpretação do seu sonho:"},
    {10, answer},
};
constexpr int colour_steps = 3;  // red, green, white

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "quiravel-bench: %s: %s\n", what, errno != 0 ? std::strerror(errno) : "");
    std::exit(2);
}

struct Child {
    pid_t pid = -1;
    int master = -1;
};

// Starts a program on a new pseudo-terminal of 80 x 25.
Child spawn(const char* path, const char* const* argv) {
    winsize size{};
    size.ws_col = columns;
    size.ws_row = rows;
    Child child;
    child.pid = forkpty(&child.master, nullptr, nullptr, &size);
    if (child.pid < 0) fail("forkpty");
    if (child.pid == 0) {
        execv(path, const_cast<char* const*>(argv));
        _exit(127);
    }
    return child;
}

// Reads what is there within the timeout; false at the end of the output.
bool read_some(int master, std::string& into, int wait_ms = timeout_ms) {
    pollfd fd{master, POLLIN, 0};
    const int ready = poll(&fd, 1, wait_ms);
    if (ready < 0) fail("poll");
    if (ready == 0) {
        errno = 0;
        fail("no output from the program within 5 s");
    }
    char buffer[4096];
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got < 0 && errno == EIO) return false;  // the other side is closed
    if (got < 0) fail("read");
    if (got == 0) return false;
    into.append(buffer, static_cast<std::size_t>(got));
    return true;
}

// Reads until `needle` shows up after position `from` of the output.
void read_until(int master, std::string& output, std::string_view needle, std::size_t from) {
    while (output.find(needle, from) == std::string::npos)
        if (!read_some(master, output)) {
            errno = 0;
            fail("the program ended before the expected output");
        }
}

// Writes one key and returns the time until its echo has been read.
double key_to_echo_us(int master, std::string& output, char key) {
    const std::size_t from = output.size();
    const auto start = Clock::now();
    if (write(master, &key, 1) != 1) fail("write");
    read_until(master, output, std::string_view(&key, 1), from);
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void finish(Child& child, std::string& output) {
    while (read_some(child.master, output)) {
    }
    close(child.master);
    int status = 0;
    if (waitpid(child.pid, &status, 0) < 0) fail("waitpid");
}

// One consultation of the word and Enter; returns every byte written.
std::string consultation(const char* path, std::vector<double>& latencies) {
    const char* const argv[] = {path, nullptr};
    Child child = spawn(path, argv);
    std::string output;
    read_until(child.master, output, prompt, 0);
    for (const char key : word) latencies.push_back(key_to_echo_us(child.master, output, key));
    if (write(child.master, "\r", 1) != 1) fail("write");
    finish(child, output);
    if (output.find(answer) == std::string::npos) {
        errno = 0;
        fail("the answer for \"abacate\" is missing from the screen");
    }
    return output;
}

// The same keys echoed by cat on a raw terminal.
void raw_cat(std::vector<double>& latencies) {
    const char* const argv[] = {"sh", "-c", "stty raw -echo; exec cat", nullptr};
    Child child = spawn("/bin/sh", argv);
    // Wait for stty to take effect, then for cat itself to answer once.
    for (;;) {
        termios modes{};
        if (tcgetattr(child.master, &modes) != 0) fail("tcgetattr");
        if ((modes.c_lflag & (ECHO | ICANON)) == 0) break;
        usleep(1000);
    }
    std::string output;
    key_to_echo_us(child.master, output, '.');
    for (const char key : word) latencies.push_back(key_to_echo_us(child.master, output, key));
    kill(child.pid, SIGTERM);
    finish(child, output);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 != 0 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The shortest cursor move to column 1 of a row: ESC [ row H, the row left
// out for row 1.
std::size_t cursor_move_bytes(int row) {
    return row == 1 ? 3 : 3 + std::to_string(row).size();
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 50;
    const char* path = QUIRAVEL_PATH;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (!arg.empty() && arg[0] != '-') {
            path = argv[i];
        } else {
            std::fprintf(stderr, "usage: quiravel-bench [--runs N] [PATH-TO-QUIRAVEL]\n");
            return 2;
        }
    }
    if (access(path, X_OK) != 0) fail(path);

    // (a) Bytes of one consultation.
    std::vector<double> first_run;
    const std::size_t written = consultation(path, first_run).size();

    std::size_t text_bytes = 0;
    std::size_t move_bytes = 0;
    for (const PlacedText& placed : screen_texts) {
        text_bytes += placed.text.size();
        move_bytes += cursor_move_bytes(placed.row);
    }
    const std::size_t clear_bytes = std::strlen("\x1b[2J");
    const std::size_t colour_bytes = colour_steps * std::strlen("\x1b[31m");
    const std::size_t least = text_bytes + clear_bytes + move_bytes + colour_bytes;
    const double bytes_ratio = static_cast<double>(written) / static_cast<double>(least);

    // (b) Echo latency, quiravel and cat taking turns.
    std::vector<double> quiravel_latencies;
    std::vector<double> cat_latencies;
    for (int run = 0; run < runs; ++run) {
        consultation(path, quiravel_latencies);
        raw_cat(cat_latencies);
    }
    const double quiravel_median = median(quiravel_latencies);
    const double cat_median = median(cat_latencies);
    const double latency_ratio = quiravel_median / cat_median;

    std::printf("consultation of \"abacate\" + Enter on an 80 x 25 pseudo-terminal\n\n");
    std::printf("bytes written by quiravel      %6zu\n", written);
    std::printf("least for that screen          %6zu\n", least);
    std::printf("  texts and echo (UTF-8)       %6zu\n", text_bytes);
    std::printf("  clear (ESC [ 2 J)            %6zu\n", clear_bytes);
    std::printf("  cursor moves (7, ESC [ r H)  %6zu\n", move_bytes);
    std::printf("  colour changes (3 SGR)       %6zu\n", colour_bytes);
    std::printf("ratio                          %6.3f  (target <= 1.10: %s)\n\n", bytes_ratio,
                bytes_ratio <= 1.10 ? "met" : "MISSED");
    std::printf("median key-to-echo latency, %d runs of %zu keys each\n", runs, word.size());
    std::printf("  quiravel                     %8.1f us\n", quiravel_median);
    std::printf("  cat in raw mode              %8.1f us\n", cat_median);
    std::printf("ratio                          %6.3f  (target <= 1.25: %s)\n", latency_ratio,
                latency_ratio <= 1.25 ? "met" : "MISSED");
    return 0;
}
