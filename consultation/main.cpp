// One consultation: the screen is laid out, one word is read, and the
// dictionary's text for it is written under the heading. Then the program ends.

#include <string_view>

#include "codepage/cp850_literal.hpp"
#include "console/model/conio.hpp"
#include "consultation/tela.hpp"
#include "dictionary/dicionario.hpp"

namespace cor {
constexpr int vermelho = 4;
constexpr int verde = 2;
constexpr int branco = 15;
}  // namespace cor

// The reader asks while the word still holds its capitals; the keys are
// lower case, so "ARMA BRANCA" goes on past its blank as "arma branca" does.
static bool continua_apos_espaco(std::string_view palavra) {
    char minusculas[tela::tamanho_do_sonho]{};
    palavra.copy(minusculas, sizeof minusculas - 1);
    strlwr(minusculas);
    return inicia_locucao(minusculas);
}

int main() {
    console::Session console;
    char sonho[tela::tamanho_do_sonho];

    textcolor(cor::vermelho);
    clrscr();
    cprintf(cp850::text_of<tela::titulo>);

    textcolor(cor::verde);
    gotoxy(1, 3);
    cprintf(cp850::text_of<tela::boas_vindas>);
    gotoxy(1, 4);
    cprintf(cp850::text_of<tela::ajuda>);

    textcolor(cor::branco);
    gotoxy(1, 6);
    cprintf(cp850::text_of<tela::pedido>);
    gotoxy(1, 7);
    cscanf(sonho, continua_apos_espaco);

    gotoxy(1, 9);
    cprintf(cp850::text_of<tela::cabecalho>);
    strlwr(sonho);
    gotoxy(1, 10);
    cprintf(interpretar(sonho));

    // 1 when the screen could not be written.
    return console.close();
}
