// The dream dictionary as data and the lookups over it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codepage/cp850_literal.hpp"
#include "consultation/tela.hpp"
#include "dictionary/dicionario.hpp"

using namespace cp850::literals;

namespace {

// The answer for a word no key equals: 77 bytes of code page 850.
constexpr std::string_view nao_encontrada = cp850::text_of<::nao_encontrada>;
static_assert(nao_encontrada.size() == 77);

// The edition's counts: of its 148 entries, 33 texts are cross-references
// (115 interpretations proper), and 4 interpretations only send the reader
// to a word of the same meaning.
constexpr struct {
    std::size_t remissivas = 33;
    std::size_t mesmo_significado = 4;
} edicao;
static_assert(total_de_verbetes == 148);

// The accented letters that keys and texts may hold, as code page 850 bytes.
constexpr std::string_view acentuadas =
    "\x81\x82\x83\x85\x87\x88\x90\x93\xA0\xA1\xA2\xA3\xB5\xC6\xE4";

bool admitida(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 0x20 && byte < 0x7F) || acentuadas.find(c) != std::string_view::npos;
}

// The transcoder runs while compiling: these are checked there.
static_assert(u8"\u00E1"_cp850[0] == '\xA0');
static_assert(std::string_view{u8"arco-íris"_cp850}.size() == 9);

TEST(Cp850Literal, TurnsUtf8IntoCodePage850Bytes) {
    struct Caso {
        const char* obtido;
        std::string_view esperado;
    };
    const Caso casos[] = {
        {u8""_cp850, ""},
        {u8" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
         u8"abcdefghijklmnopqrstuvwxyz{|}~"_cp850,
         " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
         "abcdefghijklmnopqrstuvwxyz{|}~"},
        {u8"água"_cp850, "\xA0gua"},
        {u8"üéâàçêÉôáíóúÁãõ"_cp850, acentuadas},
        {u8"Ç ñ ß ÿ"_cp850, "\x80 \xA4 \xE1 \x98"},
        {u8"░▒█"_cp850, "\xB0\xB1\xDB"},  // three bytes of UTF-8 each
        {u8"\u00A0"_cp850, "\xFF"},       // the no-break space is the last byte
    };
    for (const Caso& caso : casos) EXPECT_EQ(std::string_view{caso.obtido}, caso.esperado);
}

// The keys of the edition, in its order.
constexpr std::array<const char*, 148> chaves{
    u8"a"_cp850,           u8"abacate"_cp850,     u8"abacaxi"_cp850,      u8"abade"_cp850,
    u8"abadia"_cp850,      u8"abandonar"_cp850,   u8"abelha"_cp850,       u8"abismo"_cp850,
    u8"abóbora"_cp850,     u8"abordagem"_cp850,   u8"aborto"_cp850,       u8"abotoar"_cp850,
    u8"abraço"_cp850,      u8"abrigo"_cp850,      u8"abrir"_cp850,        u8"absinto"_cp850,
    u8"acácia"_cp850,      u8"academia"_cp850,    u8"açafrão"_cp850,      u8"acamado"_cp850,
    u8"acampamento"_cp850, u8"acender"_cp850,     u8"acidente"_cp850,     u8"ácido"_cp850,
    u8"acocorado"_cp850,   u8"açougue"_cp850,     u8"acrobacia"_cp850,    u8"acuar"_cp850,
    u8"açúcar"_cp850,      u8"açucena"_cp850,     u8"acusação"_cp850,     u8"adaga"_cp850,
    u8"adão"_cp850,        u8"adega"_cp850,       u8"adernar"_cp850,      u8"adeus"_cp850,
    u8"adobe"_cp850,       u8"adulação"_cp850,    u8"adultério"_cp850,    u8"advogado"_cp850,
    u8"aerólito"_cp850,    u8"aeroplano"_cp850,   u8"afiar"_cp850,        u8"afilhado"_cp850,
    u8"aflição"_cp850,     u8"afogar"_cp850,      u8"afônico"_cp850,      u8"áfrica"_cp850,
    u8"afronta"_cp850,     u8"afrouxar"_cp850,    u8"agarrar"_cp850,      u8"agilidade"_cp850,
    u8"agonia"_cp850,      u8"agradar"_cp850,     u8"agradecer"_cp850,    u8"agressão"_cp850,
    u8"agrião"_cp850,      u8"água"_cp850,        u8"aguardente"_cp850,   u8"águia"_cp850,
    u8"agulha"_cp850,      u8"ajudar"_cp850,      u8"alambique"_cp850,    u8"alçapão"_cp850,
    u8"alcova"_cp850,      u8"alcunha"_cp850,     u8"alecrim"_cp850,      u8"aleijão"_cp850,
    u8"alfaiate"_cp850,    u8"alfanje"_cp850,     u8"alfinete"_cp850,     u8"alforje"_cp850,
    u8"alga"_cp850,        u8"algarismos"_cp850,  u8"algemas"_cp850,      u8"algodão"_cp850,
    u8"alho"_cp850,        u8"aliança"_cp850,     u8"alimentos"_cp850,    u8"alma"_cp850,
    u8"almanaque"_cp850,   u8"almeirão"_cp850,    u8"almíscar"_cp850,     u8"almoço"_cp850,
    u8"alpendre"_cp850,    u8"altar"_cp850,       u8"altercação"_cp850,   u8"alugar"_cp850,
    u8"alvorada"_cp850,    u8"amamentar"_cp850,   u8"amanhecer"_cp850,    u8"amante"_cp850,
    u8"amarelo"_cp850,     u8"amarrotado"_cp850,  u8"ambulância"_cp850,   u8"ameaçar"_cp850,
    u8"ameixa"_cp850,      u8"amêndoas"_cp850,    u8"amigo"_cp850,        u8"amolar"_cp850,
    u8"amoníaco"_cp850,    u8"amora"_cp850,       u8"amurada"_cp850,      u8"anágua"_cp850,
    u8"anão"_cp850,        u8"âncora"_cp850,      u8"andorinha"_cp850,    u8"andrajos"_cp850,
    u8"anel"_cp850,        u8"animal"_cp850,      u8"aniversário"_cp850,  u8"anjo"_cp850,
    u8"anum"_cp850,        u8"anzol"_cp850,       u8"apagar"_cp850,       u8"apelido"_cp850,
    u8"apertar"_cp850,     u8"aplaudir"_cp850,    u8"apoplexia"_cp850,    u8"aposta"_cp850,
    u8"apóstolo"_cp850,    u8"aqueduto"_cp850,    u8"arado"_cp850,        u8"aranha"_cp850,
    u8"arara"_cp850,       u8"archote"_cp850,     u8"arco"_cp850,         u8"arco-íris"_cp850,
    u8"areia"_cp850,       u8"arma branca"_cp850, u8"arma de fogo"_cp850, u8"armadura"_cp850,
    u8"armário"_cp850,     u8"arrumar"_cp850,     u8"árvore"_cp850,       u8"asno"_cp850,
    u8"assassinato"_cp850, u8"assobio"_cp850,     u8"ataúde"_cp850,       u8"atolar"_cp850,
    u8"ator"_cp850,        u8"atriz"_cp850,       u8"automóvel"_cp850,    u8"aves"_cp850,
    u8"avião"_cp850,       u8"azeite"_cp850,      u8"azeitona"_cp850,     u8"azul"_cp850,
};

// Entries are counted from 1, as the edition counts them.
const verbete& entrada(std::size_t numero) {
    return dicionario.at(numero - 1);
}

TEST(Dicionario, KeysAreTheEditionsInItsOrder) {
    for (std::size_t i = 0; i < chaves.size(); ++i)
        EXPECT_STREQ(dicionario[i].palavra, chaves[i]) << "entry " << i + 1;
}

TEST(Dicionario, KeysAreDistinctShortAndLowerCase) {
    std::set<std::string_view> vistas;
    for (const verbete& v : dicionario) {
        const std::string_view palavra{v.palavra};
        EXPECT_TRUE(vistas.insert(palavra).second) << "repeated key " << palavra;
        EXPECT_GE(palavra.size(), 1u);
        EXPECT_LE(palavra.size(), 12u) << palavra;
        for (const char c : palavra) {
            EXPECT_TRUE(admitida(c)) << palavra;
            EXPECT_FALSE(c >= 'A' && c <= 'Z') << palavra;
            EXPECT_FALSE(c == '\x90' || c == '\xB5') << "accented capital in " << palavra;
        }
    }
}

TEST(Dicionario, TextsKeepToTheirLengthsAndBytes) {
    const std::map<std::string_view, std::size_t> exatos{
        {u8"abrir"_cp850, 425}, {u8"árvore"_cp850, 412}, {u8"aves"_cp850, 384},
        {u8"alho"_cp850, 364},  {u8"água"_cp850, 357},   {u8"aliança"_cp850, 7},
        {u8"amarelo"_cp850, 7}, {u8"azul"_cp850, 7},
    };
    for (const verbete& v : dicionario) {
        const std::string_view palavra{v.palavra};
        const std::string_view texto{v.interpretacao};
        if (const auto exato = exatos.find(palavra); exato != exatos.end()) {
            EXPECT_EQ(texto.size(), exato->second) << palavra;
        } else {
            EXPECT_GE(texto.size(), 8u) << palavra;
            EXPECT_LE(texto.size(), 356u) << palavra;
        }
        for (const char c : texto) EXPECT_TRUE(admitida(c)) << palavra << ": " << texto;
        // Every text closes with a full stop but two cross-references as given.
        const bool sem_ponto = palavra == u8"adaga"_cp850 || palavra == u8"aliança"_cp850;
        EXPECT_NE(texto.ends_with('.'), sem_ponto) << palavra;
    }
}

// The texts that the edition fixes: its 5 telling interpretations, its 2 entries
// that send the reader on in so many words, and all 33 of its cross-references.
TEST(Dicionario, GivenTextsStandAsTheEditionHasThem) {
    const std::map<std::size_t, const char*> dados{
        {1,
         u8"Ver ou escrever esta letra: novidade próxima. Ver outra pessoa escrevê-la: "
         u8"alguém procurará pregar-lhe mentiras."_cp850},
        {2, u8"Maduro: prosperidade. Verde: contrariedade."_cp850},
        {14, u8"Procurar um abrigo contra a chuva: aborrecimentos."_cp850},
        {16, u8"Tomar essa bebida: desgraça, doença."_cp850},
        {146, u8"Beber azeite: viagem inesperada. Entornar azeite: acidente grave."_cp850},
        {37, u8"O mesmo significado de tijolo."_cp850},
        {38, u8"Mesmo significado que adular."_cp850},
        {4, u8"V. sacerdote."_cp850},
        {12, u8"V botão."_cp850},
        {20, u8"V. cama e doença."_cp850},
        {22, u8"V. fogo, fósforo, incêndio."_cp850},
        {32, u8"V. arma branca"_cp850},
        {35, u8"V. naufrágio."_cp850},
        {36, u8"V. despedida."_cp850},
        {42, u8"V. avião."_cp850},
        {43, u8"V. amolar."_cp850},
        {52, u8"V. acrobacia."_cp850},
        {53, u8"V. morte."_cp850},
        {59, u8"V. cachaça."_cp850},
        {70, u8"V. arma branca."_cp850},
        {74, u8"V. números."_cp850},
        {78, u8"V. anel"_cp850},
        {80, u8"V. fantasma."_cp850},
        {84, u8"V. alimento."_cp850},
        {85, u8"V. varanda."_cp850},
        {87, u8"V. discussão."_cp850},
        {91, u8"V. alvorada."_cp850},
        {93, u8"V. cor."_cp850},
        {110, u8"V. separadamente os diversos animais."_cp850},
        {115, u8"V. fogo, incêndio, etc."_cp850},
        {116, u8"V. alcunha."_cp850},
        {119, u8"V. congestão."_cp850},
        {125, u8"V. aves."_cp850},
        {126, u8"V. fogo."_cp850},
        {136, u8"V. burro."_cp850},
        {139, u8"V. esquife."_cp850},
        {140, u8"V. barro e lama."_cp850},
        {142, u8"V. ator."_cp850},
        {143, u8"V. carro."_cp850},
        {148, u8"V. cor."_cp850},
    };
    for (const auto& [numero, texto] : dados)
        EXPECT_STREQ(entrada(numero).interpretacao, texto) << "entry " << numero;

    // Only those cross-references open with "V." or "V "; the rest of the
    // texts are interpretations proper.
    std::size_t remissivas = 0;
    for (std::size_t numero = 1; numero <= dicionario.size(); ++numero) {
        const std::string_view texto{entrada(numero).interpretacao};
        const bool remete = texto.starts_with("V.") || texto.starts_with("V ");
        remissivas += remete;
        EXPECT_TRUE(!remete || dados.contains(numero)) << "entry " << numero << ": " << texto;
    }
    EXPECT_EQ(remissivas, edicao.remissivas);

    // Four interpretations proper, and no more, only send the reader on.
    std::size_t mesmo_significado = 0;
    for (const verbete& v : dicionario) {
        const std::string_view texto{v.interpretacao};
        mesmo_significado += texto.starts_with("O mesmo significado de ") ||
                             texto.starts_with("Mesmo significado que ");
    }
    EXPECT_EQ(mesmo_significado, edicao.mesmo_significado);
}

// The sentences of a text, each without its full stop. A "V." inside a
// sentence ("Abrir uma porta: V. porta.") does not end it.
std::vector<std::string_view> frases(std::string_view texto) {
    std::vector<std::string_view> partes;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '.' || (i + 1 < texto.size() && texto[i + 1] != ' ')) continue;
        const bool remissao = i >= 1 && texto[i - 1] == 'V' && (i == 1 || texto[i - 2] == ' ');
        if (remissao && i + 1 < texto.size()) continue;
        partes.push_back(texto.substr(inicio, i - inicio));
        inicio = i + 2;
    }
    if (inicio < texto.size()) partes.push_back(texto.substr(inicio));
    return partes;
}

// The words of a text, lower-cased where they are ASCII; code page 850's
// accented letters are letters too.
std::vector<std::string> palavras(std::string_view texto) {
    std::vector<std::string> lista;
    std::string atual;
    for (const char c : texto) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalpha(byte) != 0 || byte >= 0x80) {
            atual += static_cast<char>(std::tolower(byte));
        } else if (!atual.empty()) {
            lista.push_back(atual);
            atual.clear();
        }
    }
    if (!atual.empty()) lista.push_back(atual);
    return lista;
}

TEST(Dicionario, InterpretationsSpeakAsTheEditionDoes) {
    // Sentences as in "Maduro: prosperidade. Verde: contrariedade.", the
    // reader never addressed as "você" or with "seu" and "sua".
    const std::set<std::string> tratamento{u8"você"_cp850, "seu", "seus", "sua", "suas"};
    std::size_t lidas = 0;
    for (const verbete& v : dicionario) {
        const std::string_view texto{v.interpretacao};
        if (texto.starts_with("V.") || texto.starts_with("V ") ||
            texto.starts_with("O mesmo significado de ") ||
            texto.starts_with("Mesmo significado que "))
            continue;
        ++lidas;
        EXPECT_EQ(texto.find(';'), std::string_view::npos) << v.palavra;
        for (const std::string& palavra : palavras(texto))
            EXPECT_FALSE(tratamento.contains(palavra)) << v.palavra << ": " << texto;
        for (const std::string_view frase : frases(texto)) {
            const std::size_t dois_pontos = frase.find(": ");
            EXPECT_NE(dois_pontos, std::string_view::npos) << v.palavra << ": " << frase;
            EXPECT_GT(dois_pontos, 0u) << v.palavra << ": " << frase;
            EXPECT_FALSE(frase.starts_with("Sonhar")) << v.palavra << ": " << frase;
        }
    }
    EXPECT_EQ(lidas, total_de_verbetes - edicao.remissivas - edicao.mesmo_significado);
}

// The words that a text sends the reader to: after "V." ("V. cama e
// doença.", "Aves de rapina: V. águia.") and after the same-meaning openings.
std::vector<std::string> remissoes(std::string_view texto) {
    constexpr std::string_view aberturas[] = {"V. ", "V ", "O mesmo significado de ",
                                              "Mesmo significado que "};
    std::vector<std::string> nomes;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        for (const std::string_view abertura : aberturas) {
            if (texto.substr(i).starts_with(abertura) && (i == 0 || texto[i - 1] == ' ')) {
                std::string_view resto = texto.substr(i + abertura.size());
                resto = resto.substr(0, resto.find(". "));
                if (resto.ends_with('.')) resto.remove_suffix(1);
                // "fogo, fósforo, incêndio", "barro e lama": one name each.
                while (!resto.empty()) {
                    std::size_t fim = std::min(resto.find(", "), resto.find(" e "));
                    nomes.emplace_back(resto.substr(0, fim));
                    if (fim == std::string_view::npos) break;
                    resto.remove_prefix(fim + (resto[fim] == ',' ? 2 : 3));
                }
                break;
            }
        }
    }
    return nomes;
}

// A reference that names a key of this edition leads the reader to a text
// written for the word that sent them there: "afiar" finds "Amolar ou afiar",
// "adaga" and "alfanje" find pictures of their own under "arma branca".
TEST(Dicionario, ReferencesToKeysLeadToTextsThatServeTheReferringWord) {
    struct Remissao {
        const char* de;        // the key whose text holds the reference
        const char* para;      // the key it names
        const char* menciona;  // what the named key's text says of the first
    };
    const Remissao servidas[] = {
        {u8"adaga"_cp850, u8"arma branca"_cp850, u8"adaga"_cp850},
        {u8"aeroplano"_cp850, u8"avião"_cp850, u8"avião"_cp850},
        {u8"afiar"_cp850, u8"amolar"_cp850, u8"afiar"_cp850},
        {u8"agilidade"_cp850, u8"acrobacia"_cp850, u8"acrobacia"_cp850},
        {u8"alfanje"_cp850, u8"arma branca"_cp850, u8"Alfanje"_cp850},
        {u8"aliança"_cp850, u8"anel"_cp850, u8"aliança"_cp850},
        {u8"amanhecer"_cp850, u8"alvorada"_cp850, u8"Alvorada"_cp850},
        {u8"apelido"_cp850, u8"alcunha"_cp850, u8"apelido"_cp850},
        {u8"arara"_cp850, u8"aves"_cp850, u8"Araras"_cp850},
        {u8"atriz"_cp850, u8"ator"_cp850, u8"atriz"_cp850},
        {u8"aves"_cp850, u8"águia"_cp850, u8"Águia"_cp850},
    };
    std::set<std::pair<std::string, std::string>> esperadas;
    for (const Remissao& r : servidas) {
        esperadas.emplace(r.de, r.para);
        EXPECT_NE(std::string_view{interpretar(r.para)}, nao_encontrada) << r.para;
        EXPECT_NE(std::string_view{interpretar(r.para)}.find(r.menciona), std::string_view::npos)
            << r.de << " -> " << r.para << ": " << interpretar(r.para);
    }
    // Every reference of the table to one of its own keys is one of those.
    std::set<std::pair<std::string, std::string>> achadas;
    for (const verbete& v : dicionario)
        for (const std::string& nome : remissoes(v.interpretacao))
            if (std::string_view{interpretar(nome.c_str())} != nao_encontrada)
                achadas.emplace(v.palavra, nome);
    EXPECT_EQ(achadas, esperadas);

    // "almoço" names "alimento", which no key equals; the key is the plural,
    // and its text speaks of the lunch.
    EXPECT_EQ(remissoes(interpretar(u8"almoço"_cp850)), std::vector<std::string>{"alimento"});
    EXPECT_EQ(std::string_view{interpretar("alimento")}, nao_encontrada);
    EXPECT_NE(std::string_view{interpretar("alimentos")}.find(u8"Almoçar"_cp850),
              std::string_view::npos);
}

TEST(Interpretar, EveryKeyFindsItsOwnEntry) {
    for (const verbete& v : dicionario) {
        char sonho[tela::tamanho_do_sonho]{};
        std::strncpy(sonho, v.palavra, sizeof sonho - 1);
        EXPECT_EQ(interpretar(sonho), v.interpretacao) << v.palavra;
    }
}

TEST(Interpretar, MatchesWholeWordsByteForByte) {
    struct Consulta {
        const char* sonho;
        std::string_view esperado;
    };
    const Consulta consultas[] = {
        {"a", entrada(1).interpretacao},
        {"ab", nao_encontrada},  // a proper prefix of "abacate"
        {"abacat", nao_encontrada},
        {"abacates", nao_encontrada},
        {"arco", entrada(127).interpretacao},
        {"arco-\xA1ris", entrada(128).interpretacao},
        {"arco-", nao_encontrada},
        {"\xA0gua", entrada(58).interpretacao},
        {"agua", nao_encontrada},     // the accent is not folded
        {"\xB5gua", nao_encontrada},  // nor is an accented capital lowered
        {"adult\x90rio", nao_encontrada},
        {"A", nao_encontrada},
        {"aeroplano", "V. avi\xC6o."},  // printed as it is, not followed
        {"azul", "V. cor."},            // the last entry
        {"arma", nao_encontrada},
        {"arma branca", entrada(130).interpretacao},
        {"arma de fogo", entrada(131).interpretacao},
        {"arma de fogos", nao_encontrada},   // 13 bytes
        {"arma de fogoss", nao_encontrada},  // 14 bytes
        {"", nao_encontrada},
        {" a", nao_encontrada},  // blanks are not trimmed
        {"a ", nao_encontrada},
    };
    for (const Consulta& consulta : consultas)
        EXPECT_EQ(std::string_view{interpretar(consulta.sonho)}, consulta.esperado)
            << '"' << consulta.sonho << '"';
}

TEST(IniciaLocucao, TellsWhenABlankContinuesAKey) {
    struct Caso {
        std::string_view inicio;
        bool esperado;
    };
    const Caso casos[] = {
        {"arma", true},
        {"arma de", true},
        {std::string_view{"armadura", 4}, true},  // the view's length counts, not a zero
        {"", false},
        {"abacate", false},
        {"arm", false},
        {"arma ", false},
        {"arma d", false},
        {"arma branca", false},
        {"arma de fogo", false},
        {"ARMA", false},
        {"a", false},
        {"arco", false},  // "arco-íris" goes on with a hyphen, not a blank
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(inicia_locucao(caso.inicio), caso.esperado) << '"' << caso.inicio << '"';
}

}  // namespace
