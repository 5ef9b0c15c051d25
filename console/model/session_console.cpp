/*
 * Holds at most one console in static storage, attached by address from open until close.
 */
#include "console/model/session_console.hpp"

#include "console/model/conio.hpp"

namespace console::session {

namespace {

Cell screen_cells[max_cells];
Shown shown_cells[max_cells];

std::optional<Console> open_console;

}  // namespace

void open(Platform& platform) {
    open_console.emplace(platform, screen_cells, shown_cells);
    attach(&*open_console);
}

std::optional<bool> close() {
    // A second close, as from Session's destructor, ends here.
    if (!open_console) return std::nullopt;
    const bool shown = open_console->close();
    // Detached first, because the reset destroys the console the pointer names.
    attach(nullptr);
    open_console.reset();
    return shown;
}

}  // namespace console::session
