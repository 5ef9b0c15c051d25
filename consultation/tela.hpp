#pragma once
// The consultation's screen: its texts, in UTF-8 and defined here alone
// (the program writes them in code page 850; the tests and the benchmark
// compare what a terminal shows with them), and the room of the word.

#include <cstddef>

namespace tela {

inline constexpr char8_t titulo[] = u8"Quiravel - Interpretação de Sonhos";
inline constexpr char8_t boas_vindas[] = u8"Bem vindo ao Quiravel versão 1.0 para DOS";
inline constexpr char8_t ajuda[] = u8"Este Quiravel ajudará você a comprender melhor seus sonhos.";
// Its line feed leaves the cursor on the row of the word.
inline constexpr char8_t pedido[] = u8"Digite o objeto com o qual você sonhou\n";
inline constexpr char8_t cabecalho[] = u8"Interpretação do seu sonho:";

// 14 characters and the terminating zero.
inline constexpr std::size_t tamanho_do_sonho = 15;

}  // namespace tela
