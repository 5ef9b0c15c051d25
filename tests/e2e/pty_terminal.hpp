#pragma once
// A pseudo-terminal with a real terminal emulator (libvterm) on its master
// side: the program under test runs on the slave side as it would in a
// terminal window, and the tests read back the screen that a user would see.

#include <sys/types.h>
#include <termios.h>
#include <vterm.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

// A cell colour as the emulator holds it: the terminal's default colour, an
// entry of the indexed palette (SGR 30-37/90-97, 38;5;n), or a direct colour.
struct Colour {
    enum class Kind { by_default, indexed, rgb };
    Kind kind = Kind::by_default;
    int value = 0;  // the palette index, or 0xRRGGBB

    static Colour index(int n) { return {Kind::indexed, n}; }
    static Colour terminal_default() { return {}; }
    friend bool operator==(const Colour&, const Colour&) = default;
};
std::ostream& operator<<(std::ostream& out, const Colour& colour);

// The four termios flag words and the control characters: what `stty -g` shows.
struct TerminalModes {
    tcflag_t iflag = 0, oflag = 0, cflag = 0, lflag = 0;
    cc_t cc[NCCS] = {};

    static TerminalModes of(const termios& t);
    friend bool operator==(const TerminalModes&, const TerminalModes&) = default;
};
std::ostream& operator<<(std::ostream& out, const TerminalModes& modes);

// Where the program's standard input comes from.
enum class Input { terminal, pipe, dev_null };

class PtyTerminal {
  public:
    using clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds default_timeout{5000};

    PtyTerminal(int columns, int rows);
    ~PtyTerminal();
    PtyTerminal(const PtyTerminal&) = delete;
    PtyTerminal& operator=(const PtyTerminal&) = delete;

    // Starts `program` with the slave as its controlling terminal and as
    // stdout and stderr; stdin is the slave too, or a pipe holding
    // `piped_input` (then closed), or /dev/null.
    void start(const std::string& program, Input input = Input::terminal,
               std::string_view piped_input = {});

    // Writes keys to the terminal, as a user typing them.
    void type(std::string_view keys);

    // Feeds the program's output to the emulator until `done` holds or the
    // timeout passes; returns whether it held.
    bool wait_for(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = default_timeout);

    // Waits for the program to end and takes in all it wrote; false on timeout.
    bool wait_exit(std::chrono::milliseconds timeout = default_timeout);

    bool running();
    int exit_status() const { return status_; }  // as waitpid reports it
    pid_t pid() const { return child_; }
    std::size_t bytes_written() const { return bytes_; }

    // The modes of the terminal before the program started, and now (or,
    // once the program has ended, as it left them).
    const TerminalModes& modes_before() const { return before_; }
    TerminalModes modes_now() const;

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // Screen contents, 1-based (column, row) as the program counts them.
    std::string row_text(int row) const;               // UTF-8, trailing blanks removed
    std::string cell_text(int column, int row) const;  // UTF-8, " " for an empty cell
    Colour foreground(int column, int row) const;
    Colour background(int column, int row) const;
    struct Position {
        int column, row;
        friend bool operator==(const Position&, const Position&) = default;
    };
    Position cursor() const;
    std::string dump() const;  // the whole screen, for failure messages

  private:
    bool pump(clock::time_point deadline);
    void drain_after_exit();
    VTermScreenCell cell(int column, int row) const;
    static void reply_to_program(const char* bytes, std::size_t length, void* self);

    int columns_, rows_;
    VTerm* vterm_ = nullptr;
    VTermScreen* screen_ = nullptr;
    int master_ = -1;
    int slave_ = -1;  // kept open to read the modes, and so output is never lost
    pid_t child_ = -1;
    int status_ = 0;
    bool exited_ = false;
    std::size_t bytes_ = 0;
    TerminalModes before_;
    TerminalModes after_;  // as the program left them, once it has ended
};

std::ostream& operator<<(std::ostream& out, const PtyTerminal::Position& position);
