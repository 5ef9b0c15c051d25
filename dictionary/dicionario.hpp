#pragma once
// The dream dictionary: a constant table of entries, each pairing a key word
// with the interpretation printed for it, and the lookup over it. Keys and
// texts are code page 850 bytes.

#include <array>
#include <cstddef>
#include <string_view>

struct verbete {
    const char* palavra;        // the key: lower case, 1 to 12 bytes
    const char* interpretacao;  // the text printed when the key is found
};

inline constexpr std::size_t total_de_verbetes = 148;

// The answer for a word that no key equals, in UTF-8.
inline constexpr char8_t nao_encontrada[] =
    u8"Favor utilize outro critério de busca: a palavra digitada não foi encontrada.";

// Constant-initialised: usable from any point of the program's life.
extern const std::array<verbete, total_de_verbetes> dicionario;

// The interpretation of the entry whose key equals the word exactly, in
// table order, or the not-found message. Never null, never allocates.
const char* interpretar(const char* sonho);

// Whether some key begins with this word followed by a blank, as
// "arma branca" does for "arma" and "arma de fogo" for "arma de": the reader
// then takes the blank into the word instead of ending it. The bytes are
// compared as interpretar compares them, so capitals must be lowered first.
bool inicia_locucao(std::string_view inicio);
