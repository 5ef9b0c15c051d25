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
inline constexpr char reader_gone[] = "quem lia a saída padrão a fechou";
inline constexpr char input_output[] = "erro de entrada e saída no terminal";
inline constexpr char refused[] = "o sistema recusou a escrita";
// DOS: a graphics mode, or a text mode larger than the screen the program keeps.
inline constexpr char not_text_mode[] =
    "o modo de vídeo não é um modo de texto que o programa saiba desenhar";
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
