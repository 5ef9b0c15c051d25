#pragma once
// The DOS edition's bounds, for the tests that compare its screens with the
// model's: the word is read from this many bytes of input at most.

#include <cstddef>

namespace dos_bounds {
inline constexpr std::size_t word_input_at_most = 1024;
}  // namespace dos_bounds
