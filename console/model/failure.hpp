#pragma once
// The one line on standard error when the screen could not be written, in
// UTF-8: this opening, then why, then a line feed. Each backend tells why
// from its system's error, in these words.

namespace console {

inline constexpr char write_failure[] = "quiravel: não foi possível escrever na tela: ";

namespace failure {
inline constexpr char closed[] = "a saída padrão está fechada";
inline constexpr char no_space[] = "não há espaço no dispositivo";
inline constexpr char reader_gone[] = "quem lia a saída padrão a fechou";
inline constexpr char input_output[] = "erro de entrada e saída no terminal";
inline constexpr char refused[] = "o sistema recusou a escrita";
}  // namespace failure

}  // namespace console
