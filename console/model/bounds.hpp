#pragma once
// The bounds of the edition being built, fixed at compile time: each edition
// sets them (console/CMakeLists.txt, `quiravel_bounds`), so that its fixed
// storage is what its displays need and no more. The largest screen: a larger
// window shows a screen of this size at its top left. The most input a word
// is read from: input that never ends the word ends it there.

#include <cstddef>

#if !defined(QUIRAVEL_MAX_COLUMNS) || !defined(QUIRAVEL_MAX_ROWS) || \
    !defined(QUIRAVEL_WORD_INPUT_AT_MOST)
#error "the edition sets QUIRAVEL_MAX_COLUMNS, QUIRAVEL_MAX_ROWS and QUIRAVEL_WORD_INPUT_AT_MOST"
#endif

namespace console::bounds {

inline constexpr int max_columns = QUIRAVEL_MAX_COLUMNS;
inline constexpr int max_rows = QUIRAVEL_MAX_ROWS;
inline constexpr std::size_t word_input_at_most = QUIRAVEL_WORD_INPUT_AT_MOST;

static_assert(max_columns >= 1 && max_rows >= 1 && word_input_at_most >= 1);

}  // namespace console::bounds
