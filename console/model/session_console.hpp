#pragma once
// The one Session of every backend (conio.hpp): the console over the
// backend's platform, attached for the console operations while it is open.
// A backend gives it its platform and the console's storage (`seat`); what it
// adds at the end are the platform's hooks (explain_failure,
// before_window_closes).

#include <optional>

#include "console/model/console.hpp"

namespace console::session {

// Where the session's console is made, and stays once closed.
struct Seat {
    Platform& platform;  // its display and keyboard set up
    Storage storage;
    std::optional<Console>& console;
};

// Defined once by each backend: sets up its platform, as the session opens.
Seat seat();

// The storage of the edition's largest screen and of a word's journal, in
// fixed memory, so that nothing is allocated and nothing can fail once the
// display is set up. One per program: for the session's one console.
Storage fixed_storage();

}  // namespace console::session
