#pragma once
// UTF-8 literals turned into code page 850 text while the program is compiled.
//
//     using namespace cp850::literals;
//     const char* texto = u8"Maduro: prosperidade."_cp850;
//
// The result points to a zero-terminated array of code page 850 bytes with
// static storage, made by the compiler: no start-up work and no allocation.
// A literal that is not well-formed UTF-8, or that holds a character that code
// page 850 has no byte for, or a control character other than the line feed
// that ends a line of the screen, does not compile.

#include <cp850.hpp>

#include <array>
#include <cstddef>
#include <cstdint>

namespace cp850 {

// A UTF-8 string literal as a template argument, terminating zero included.
template <std::size_t N>
struct utf8_literal {
    char8_t units[N]{};

    consteval utf8_literal(const char8_t (&literal)[N]) {
        for (std::size_t i = 0; i < N; ++i) units[i] = literal[i];
    }
};

namespace detail {

// Reached only while compiling a literal that cannot be written in code page
// 850: being no constant expression, it stops the compilation at that literal.
inline void not_code_page_850_text() {}

struct decoded {
    char32_t code_point;
    std::size_t length;  // code units taken
};

// One character of well-formed UTF-8 (no overlong form, no surrogate, nothing
// above U+10FFFF) starting at units[at], before the terminating zero at end.
constexpr decoded decode(const char8_t* units, std::size_t at, std::size_t end) {
    const auto lead = static_cast<std::uint8_t>(units[at]);
    std::size_t length = 0;
    char32_t code_point = 0;
    char32_t lowest = 0;
    if (lead < 0x80) return {lead, 1};
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code_point = lead & 0x1Fu;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code_point = lead & 0x0Fu;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code_point = lead & 0x07u;
        lowest = 0x10000;
    } else {
        not_code_page_850_text();  // a stray continuation byte or a bad lead byte
    }
    if (at + length > end) not_code_page_850_text();  // cut short
    for (std::size_t i = 1; i < length; ++i) {
        const auto unit = static_cast<std::uint8_t>(units[at + i]);
        if ((unit & 0xC0u) != 0x80u) not_code_page_850_text();
        code_point = (code_point << 6) | (unit & 0x3Fu);
    }
    if (code_point < lowest || code_point > 0x10FFFF ||
        (code_point >= 0xD800 && code_point <= 0xDFFF))
        not_code_page_850_text();
    return {code_point, length};
}

// How many characters S holds before its terminating zero.
template <utf8_literal S>
constexpr std::size_t characters() {
    constexpr std::size_t end = sizeof S.units - 1;
    std::size_t count = 0;
    for (std::size_t at = 0; at < end; ++count) at += decode(S.units, at, end).length;
    return count;
}

// The byte of each character of S, then the zero. from_unicode has no byte for
// the control characters, so they fail here like any other missing character;
// the line feed alone passes, for texts that end a line of the screen.
template <utf8_literal S>
constexpr std::array<char, characters<S>() + 1> transcode() {
    constexpr std::size_t end = sizeof S.units - 1;
    std::array<char, characters<S>() + 1> bytes{};
    std::size_t count = 0;
    for (std::size_t at = 0; at < end;) {
        const decoded character = decode(S.units, at, end);
        const std::optional<std::uint8_t> byte = character.code_point == U'\n'
                                                     ? std::optional<std::uint8_t>('\n')
                                                     : from_unicode(character.code_point);
        if (!byte) not_code_page_850_text();
        bytes[count++] = static_cast<char>(*byte);
        at += character.length;
    }
    return bytes;
}

// The text of S in code page 850 and its terminating zero.
template <utf8_literal S>
inline constexpr std::array<char, characters<S>() + 1> text = transcode<S>();

}  // namespace detail

namespace literals {

template <utf8_literal S>
consteval const char* operator""_cp850() {
    return detail::text<S>.data();
}

}  // namespace literals

}  // namespace cp850
