// Writes the consultation's texts as JSON, in UTF-8 as the page shows them,
// from their one definition: the screen's texts, the not-found message and
// every key of the dictionary with its text, and the page's own words. The
// page takes its title and its words from it, and the page's tests their
// expected screens.

#include <cstdio>
#include <string>

#include "consultation/shown_texts.hpp"
#include "consultation/tela.hpp"
#include "dictionary/dicionario.hpp"

namespace {

std::string json(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string json(const char8_t* text) {
    return json(std::string(reinterpret_cast<const char*>(text)));
}

// The page's own words, around the screen: what sharing says when it copied
// the answer or could not, the start of the version line, and what a screen
// reader says of more text than it reads out at once.
constexpr char copiado[] = "Texto copiado.";
constexpr char nao_copiado[] = "Não foi possível copiar o texto.";
constexpr char versao[] = "Quiravel versão";
constexpr char texto_longo[] = "Texto longo demais para ler de uma vez: percorra as linhas.";

}  // namespace

int main() {
    std::string out = "{\n";
    out += "  \"titulo\": " + json(tela::titulo) + ",\n";
    out += "  \"boas_vindas\": " + json(tela::boas_vindas) + ",\n";
    out += "  \"ajuda\": " + json(tela::ajuda) + ",\n";
    out += "  \"pedido\": " + json(tela::pedido) + ",\n";
    out += "  \"cabecalho\": " + json(tela::cabecalho) + ",\n";
    out += "  \"nao_encontrada\": " + json(nao_encontrada) + ",\n";
    out += "  \"tamanho_do_sonho\": " + std::to_string(tela::tamanho_do_sonho) + ",\n";
    out += "  \"pagina\": {\"copiado\": " + json(copiado) +
           ", \"nao_copiado\": " + json(nao_copiado) + ", \"versao\": " + json(versao) +
           ", \"texto_longo\": " + json(texto_longo) + "},\n";
    out += "  \"dicionario\": {";
    const char* separator = "\n";
    for (const verbete& entry : dicionario) {
        out += separator;
        out += "    " + json(utf8_of_cp850(entry.palavra)) + ": " +
               json(utf8_of_cp850(entry.interpretacao));
        separator = ",\n";
    }
    out += "\n  }\n}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
