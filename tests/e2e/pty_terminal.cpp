#include "tests/e2e/pty_terminal.hpp"

#include <algorithm>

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

void PtyTerminal::start(const std::string& program, Input input, std::string piped_input) {
    Launch launch;
    launch.argv = {program};
    launch.input = input;
    launch.piped_input = std::move(piped_input);
    process_.start(launch);
}

void PtyTerminal::take(std::size_t from) {
    emulator_.feed(std::string_view(output_).substr(from));
}

bool PtyTerminal::wait_for(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = clock::now() + timeout;
    while (!done()) {
        const auto now = clock::now();
        if (now >= deadline) return false;
        const std::size_t from = output_.size();
        if (process_.read(output_,
                          std::chrono::duration_cast<std::chrono::milliseconds>(std::min(
                              deadline - now, clock::duration(std::chrono::milliseconds(50))))))
            take(from);
    }
    return true;
}

bool PtyTerminal::running() {
    const std::size_t from = output_.size();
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
