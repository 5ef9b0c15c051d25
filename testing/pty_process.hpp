#pragma once
// A program on the slave side of a new pseudo-terminal, as it would run in a
// terminal window, and the master side to type into and read from. Shared by
// the end-to-end tests and the benchmark.

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The four termios flag words and the control characters: what `stty -g` shows.
struct TerminalModes {
    tcflag_t iflag = 0, oflag = 0, cflag = 0, lflag = 0;
    cc_t cc[NCCS] = {};

    static TerminalModes of(const termios& t);
    friend bool operator==(const TerminalModes&, const TerminalModes&) = default;
};
std::ostream& operator<<(std::ostream& out, const TerminalModes& modes);

// Where the program's standard input comes from. (Named apart from the
// console's own Input and Output.)
enum class StdinFrom { terminal, pipe, dev_null, dev_zero };
// Where its standard output goes; `closed_pipe`: a pipe nobody reads any more.
enum class StdoutTo { terminal, dev_full, closed, closed_pipe };

struct Launch {
    std::vector<std::string> argv;  // argv[0] is the program's path
    StdinFrom input = StdinFrom::terminal;
    std::string piped_input;  // what the pipe holds, then closed
    StdoutTo output = StdoutTo::terminal;
    bool non_blocking = false;  // the terminal's open file left O_NONBLOCK, as some callers do
    std::vector<std::string> environment{"TERM=xterm-256color"};
};

class PtyProcess {
  public:
    using clock = std::chrono::steady_clock;

    PtyProcess(int columns, int rows);
    ~PtyProcess();
    PtyProcess(const PtyProcess&) = delete;
    PtyProcess& operator=(const PtyProcess&) = delete;

    // Starts the program with the slave as its controlling terminal and as
    // stdin, stdout and stderr, but for what `launch` says otherwise.
    void start(const Launch& launch);

    // Writes keys to the terminal, as a user typing them.
    void type(std::string_view keys);
    // Gives the window a new size; the kernel tells the foreground (SIGWINCH).
    void resize(int columns, int rows);

    // Writes as many of the keys as the terminal takes within `wait`; false
    // when it took none, as when the program reads no more.
    bool accepts_input_within(std::string_view keys, std::chrono::milliseconds wait);
    // The same, saying how many it took.
    std::size_t type_some(std::string_view keys, std::chrono::milliseconds wait);

    // Appends what the program wrote, waiting at most `wait` for the first
    // byte; false when nothing came.
    bool read(std::string& into, std::chrono::milliseconds wait);

    // Whether the program still runs; once it has ended, its last output is
    // read into `into` too.
    bool running(std::string& into);
    int exit_status() const { return status_; }     // as waitpid reports it
    const rusage& usage() const { return usage_; }  // of the ended program
    pid_t pid() const { return child_; }
    // The one process the program started, as a shell starts a command; -1
    // while there is none.
    pid_t only_child() const;
    // Bytes typed that nobody read, as the program left them when it ended.
    int input_left() const { return input_left_; }
    // Bytes typed that the program has not read yet.
    int unread_input() const;

    // The modes before the program started, and now (or, once the program has
    // ended, as it left them).
    const TerminalModes& modes_before() const { return before_; }
    TerminalModes modes_now() const;
    int master() const { return master_; }

  private:
    int master_ = -1;
    int slave_ = -1;  // kept open to read the modes, and so output is never lost
    pid_t child_ = -1;
    int status_ = 0;
    rusage usage_{};
    bool exited_ = false;
    int input_left_ = -1;
    TerminalModes before_;
    TerminalModes after_;
    std::thread feeder_;  // writes the piped input
};
