#include "console/model/session_console.hpp"

namespace console::session {

namespace {

// No initialiser: zeroed memory that costs nothing until a screen of that
// size is used, or keys are typed.
Cell screen_cells[max_cells];
Shown shown_cells[max_cells];
std::uint8_t journal_keys[Console::journal_keys];

}  // namespace

Storage fixed_storage() {
    return {screen_cells, shown_cells, journal_keys};
}

}  // namespace console::session
