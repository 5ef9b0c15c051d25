#pragma once
// The one Session of every backend (conio.hpp): the console over the
// backend's platform, attached for the console operations while it is open.
// A backend gives it its platform and the console's storage (`seat`); what it
// adds at the end are the platform's hooks (explain_failure,
// before_window_closes).

#include <optional>

#include "console/model/console.hpp"

namespace console::session {

// The last line of a console window of the program's own, which closes when
// the program ends: the answer stays until a key is pressed. In Windows' own
// words, within a window of 40 columns, and ASCII, so that every backend can
// widen it as it stands.
inline constexpr char press_a_key[] = "Pressione qualquer tecla para fechar.";
static_assert(sizeof press_a_key - 1 <= 40);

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
