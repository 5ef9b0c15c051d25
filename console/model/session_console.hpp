#pragma once
// What every backend's Session does alike: the console over its platform,
// in fixed memory, attached for the console operations while it is open.
// The largest screen and what the display shows of it are kept here, so
// that nothing is allocated and nothing can fail once the display is set up.

#include <optional>

#include "console/model/console.hpp"

namespace console::session {

// The last line of a console window of the program's own, which closes when
// the program ends: the answer stays until a key is pressed. In Windows' own
// words, within a window of 40 columns, and ASCII, so that every backend can
// widen it as it stands.
inline constexpr char press_a_key[] = "Pressione qualquer tecla para fechar.";
static_assert(sizeof press_a_key - 1 <= 40);

// Opens the console over `platform` and attaches it.
void open(Platform& platform);

// Closes the console that is open and detaches it: whether the screen was
// shown to the end; nothing when no console was open.
std::optional<bool> close();

}  // namespace console::session
