#pragma once
// The one line on standard error when the screen could not be written, in
// UTF-8: this opening, then why, then a line feed. Each backend tells why
// from its system's error, in these words.

#include <cstddef>
#include <string_view>

namespace console {

inline constexpr char write_failure[] = "quiravel: não foi possível escrever na tela: ";

namespace failure {
inline constexpr char closed[] = "a saída padrão está fechada";
inline constexpr char no_space[] = "não há espaço no dispositivo";
inline constexpr char reader_gone[] = "ninguém mais lê a saída padrão";
inline constexpr char input_output[] = "erro de entrada e saída no terminal";
inline constexpr char refused[] = "o sistema recusou a escrita";
// DOS: a graphics mode, or a text mode larger than the screen the program keeps.
inline constexpr char not_text_mode[] = "modo de vídeo não suportado";

// Each line fits one row of an 80-column terminal, so that it reads as one
// line: counted in characters, UTF-8's continuation bytes left out.
constexpr std::size_t columns_of(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}
static_assert(columns_of(write_failure) + columns_of(closed) <= 80);
static_assert(columns_of(write_failure) + columns_of(no_space) <= 80);
static_assert(columns_of(write_failure) + columns_of(reader_gone) <= 80);
static_assert(columns_of(write_failure) + columns_of(input_output) <= 80);
static_assert(columns_of(write_failure) + columns_of(refused) <= 80);
static_assert(columns_of(write_failure) + columns_of(not_text_mode) <= 80);
}  // namespace failure

// The line in `line`, cut to its size: the opening, `why`, then `end` (the
// system's line feed); returns how many bytes it holds. Built in place, as
// nothing may be allocated once the screen has failed.
template <std::size_t size>
constexpr std::size_t failure_line(char (&line)[size], std::string_view why, std::string_view end) {
    std::size_t length = 0;
    for (const std::string_view part : {std::string_view(write_failure), why, end})
        for (const char byte : part)
            if (length < size) line[length++] = byte;
    return length;
}

}  // namespace console
