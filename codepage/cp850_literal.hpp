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

#include <array>
#include <cstddef>
#include <cstdint>

#include "codepage/cp850.hpp"
#include "codepage/utf8.hpp"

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

// One character of well-formed UTF-8 starting at units[at], before the
// terminating zero at end.
constexpr decoded decode(const char8_t* units, std::size_t at, std::size_t end) {
    utf8::Decoder decoder;
    for (std::size_t i = at; i < end; ++i) {
        switch (decoder.feed(static_cast<std::uint8_t>(units[i]))) {
            case utf8::Decoder::Step::character:
                return {decoder.code_point(), i + 1 - at};
            case utf8::Decoder::Step::more:
                continue;
            case utf8::Decoder::Step::bad_lead:
            case utf8::Decoder::Step::broken:
                break;
        }
        break;
    }
    not_code_page_850_text();  // broken, or cut short by the end of the literal
    return {0, 1};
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

// The same for a named UTF-8 constant, for a text defined once and used by
// the program and by its tests alike:  cp850::text_of<textos::titulo>
template <utf8_literal S>
inline constexpr const char* text_of = detail::text<S>.data();

namespace literals {

template <utf8_literal S>
consteval const char* operator""_cp850() {
    return detail::text<S>.data();
}

}  // namespace literals

}  // namespace cp850
