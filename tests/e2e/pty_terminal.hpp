#pragma once
// The program under test in a pseudo-terminal with a real terminal emulator
// on the master side: the tests type as a user and read back the screen that
// the user would see, and every byte the program wrote.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "testing/emulator.hpp"
#include "testing/pty_process.hpp"

class PtyTerminal {
  public:
    using clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds default_timeout{5000};
    // The emulator shows at most this much of a larger window: the program's
    // screen starts at the top left, and no test looks further.
    static constexpr int emulated_columns = 300;
    static constexpr int emulated_rows = 100;

    PtyTerminal(int columns, int rows);

    void start(const Launch& launch);
    void start(const std::string& program, StdinFrom input = StdinFrom::terminal,
               std::string piped_input = {});
    void type(std::string_view keys) { process_.type(keys); }
    // A paste as the emulator sends it: marked at both ends when the program
    // asked for bracketed paste, the text alone otherwise.
    void start_paste() { emulator_.start_paste(); }
    void end_paste() { emulator_.end_paste(); }
    bool brackets_pastes() { return emulator_.brackets_pastes(); }
    // The window and the emulator both take the new size.
    void resize(int columns, int rows) {
        emulator_.resize(columns, rows);
        process_.resize(columns, rows);
    }

    // Types the keys a piece at a time while reading what the program
    // writes, so that an echo nobody reads never blocks the typing; false
    // when they were not all taken within the timeout.
    bool type_while_reading(std::string_view keys,
                            std::chrono::milliseconds timeout = std::chrono::milliseconds(20000));
    // Reads until the program has written nothing for `quiet`.
    void wait_until_quiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(100));
    // Feeds the program's output to the emulator until `done` holds or the
    // timeout passes; returns whether it held.
    bool wait_for(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = default_timeout);
    // Waits for the program to end and takes in all it wrote; false on timeout.
    bool wait_exit(std::chrono::milliseconds timeout = default_timeout);
    bool running();

    int exit_status() const { return process_.exit_status(); }
    const rusage& usage() const { return process_.usage(); }
    pid_t pid() const { return process_.pid(); }
    const std::string& output() const { return output_; }  // every byte so far
    std::size_t bytes_written() const { return output_.size(); }
    const TerminalModes& modes_before() const { return process_.modes_before(); }
    TerminalModes modes_now() const { return process_.modes_now(); }
    PtyProcess& process() { return process_; }

    const Emulator& emulator() const { return emulator_; }
    int columns() const { return emulator_.columns(); }
    int rows() const { return emulator_.rows(); }
    std::string row_text(int row) const { return emulator_.row_text(row); }
    std::string cell_text(int column, int row) const { return emulator_.cell_text(column, row); }
    Colour foreground(int column, int row) const { return emulator_.foreground(column, row); }
    Colour background(int column, int row) const { return emulator_.background(column, row); }
    console::Position cursor() const { return emulator_.cursor(); }
    std::string dump() const { return emulator_.dump(); }

  private:
    static void answer(const char* bytes, std::size_t size, void* self);
    void take(std::size_t from);

    PtyProcess process_;
    Emulator emulator_;
    std::string output_;
};

// A table's case named by its own `name`, for its test's name.
struct CaseName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

// The terminal reads single keys, unechoed.
bool single_keys(const TerminalModes& modes);
// That, with no signal keys: the program's own modes.
bool raw(const TerminalModes& modes);
// The prompt on its row and the terminal raw: the program waits for the word.
bool waiting_for_word(PtyTerminal& terminal, int prompt_row = 6);

// Types keys whose echo nobody reads until the program takes no more, stuck
// writing to the display. Keys that arrive together are echoed in one frame,
// so the frames are made large too: each new size sends the whole screen
// again. False when it still takes keys after 20 seconds.
bool stick_on_display(PtyTerminal& terminal);

// Fills the terminal's output, which nobody reads until the test does, with
// NUL bytes (which a terminal shows as nothing) written from a descriptor of
// its own on the slave side, until it takes no more: the program's next
// write waits. False when it took nothing.
bool fill_display(PtyTerminal& terminal);

// Whether the process waits, asleep, to write to the terminal's display
// while output the test has not read fills the terminal: blocked in a
// write to the terminal, or polling it to become writable (a display left
// non-blocking). Seen in /proc without reading the terminal; success once
// it holds, failure, with what was last seen, when it still does not
// after the timeout.
::testing::AssertionResult waits_to_write(
    PtyTerminal& terminal, pid_t pid,
    std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

// What /proc/PID/stat says of a process: its state letter (R, S, T when
// stopped, ...; '?' once it is gone), and the seconds of CPU it has used.
char process_state(pid_t pid);
double cpu_seconds(pid_t pid);

// The characters of a UTF-8 text, one string each; a text that is not UTF-8
// fails the test that asks.
std::vector<std::string> characters(const std::string& text);
// A text as the screen shows it from column 1 on: broken every `width`
// characters wherever that falls, trailing blanks of each row dropped.
std::vector<std::string> rows_of(const std::string& utf8, int width);
