// One consultation: the screen is laid out, one word is read, and the
// dictionary's text for it is written under the heading. Then the program ends.

#include <string_view>

#include "conio.hpp"
#include "cp850_literal.hpp"
#include "dicionario.hpp"

using namespace cp850::literals;

namespace cor {
constexpr int vermelho = 4;
constexpr int verde = 2;
constexpr int branco = 15;
}  // namespace cor

// The reader asks while the word still holds its capitals; the keys are
// lower case, so "ARMA BRANCA" goes on past its blank as "arma branca" does.
static bool continua_apos_espaco(std::string_view palavra) {
    char minusculas[15]{};
    palavra.copy(minusculas, sizeof minusculas - 1);
    strlwr(minusculas);
    return inicia_locucao(minusculas);
}

int main() {
    const console::Session console;
    char sonho[15];

    textcolor(cor::vermelho);
    clrscr();
    cprintf(u8"Quiravel - Interpretação de Sonhos"_cp850);

    textcolor(cor::verde);
    gotoxy(1, 3);
    cprintf(u8"Bem vindo ao Quiravel versão 1.0 para DOS"_cp850);
    gotoxy(1, 4);
    cprintf(u8"Este Quiravel ajudará você a comprender melhor seus sonhos."_cp850);

    textcolor(cor::branco);
    gotoxy(1, 6);
    cprintf(u8"Digite o objeto com o qual você sonhou\n"_cp850);
    gotoxy(1, 7);
    cscanf(sonho, continua_apos_espaco);

    gotoxy(1, 9);
    cprintf(u8"Interpretação do seu sonho:"_cp850);
    strlwr(sonho);
    gotoxy(1, 10);
    cprintf(interpretar(sonho));
}
