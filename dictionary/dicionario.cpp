// The dream dictionary of this edition: the letter a and 147 words that begin
// with it, in alphabetical order with accents ignored. Keys and texts are
// written as UTF-8 and stored as code page 850, transcoded by the compiler.

#include "dictionary/dicionario.hpp"

#include <cstring>

#include "codepage/cp850_literal.hpp"

using namespace cp850::literals;

namespace {

// Transcoded while compiling, like the table's entries, so a miss yields code page 850 bytes just
// as a hit does and main can print either result the same way. The characters live as long as the
// program, which lets interpretar hand out this same pointer for each miss; a caller must neither
// free it nor write through it.
constexpr const char* palavra_nao_encontrada = cp850::text_of<nao_encontrada>;

}  // namespace

// Texts that begin with "V." (once "V") only name other words to look under;
// they are printed as they stand and never followed.
constinit const std::array<verbete, total_de_verbetes> dicionario{{
    {u8"a"_cp850,
     u8"Ver ou escrever esta letra: novidade próxima. Ver outra pessoa escrevê-la: alguém "
     u8"procurará pregar-lhe mentiras."_cp850},
    {u8"abacate"_cp850, u8"Maduro: prosperidade. Verde: contrariedade."_cp850},
    {u8"abacaxi"_cp850, u8"Comer abacaxi: paixão ardente."_cp850},
    {u8"abade"_cp850, u8"V. sacerdote."_cp850},
    {u8"abadia"_cp850, u8"Visitar uma abadia: sossego. Abadia em ruínas: desengano."_cp850},
    {u8"abandonar"_cp850,
     u8"Abandonar alguém: remorso. Ser abandonado: reconciliação próxima."_cp850},
    {u8"abelha"_cp850, u8"Abelhas na colmeia: lucro. Levar uma ferroada: mágoa passageira."_cp850},
    {u8"abismo"_cp850, u8"Estar à beira de um abismo: perigo. Cair nele: falência."_cp850},
    {u8"abóbora"_cp850, u8"Abóbora madura: fecundidade. Abóbora podre: penúria."_cp850},
    {u8"abordagem"_cp850,
     u8"Piratas abordando um navio: cilada. Repelir a abordagem: triunfo."_cp850},
    {u8"aborto"_cp850, u8"Sofrer um aborto: desgosto profundo."_cp850},
    {u8"abotoar"_cp850, u8"V botão."_cp850},
    {u8"abraço"_cp850, u8"Abraçar um amigo: afeto sincero. Recusar um abraço: desavença."_cp850},
    {u8"abrigo"_cp850, u8"Procurar um abrigo contra a chuva: aborrecimentos."_cp850},
    {u8"abrir"_cp850,
     u8"Abrir uma porta: V. porta. Abrir uma janela: horizontes novos. Uma gaveta: "
     u8"segredo descoberto. Uma carta: boas notícias. Um baú velho: herança. Um livro "
     u8"antigo: conhecimento. Uma caixa vazia: desilusão. Uma garrafa: festa. Um "
     u8"portão: caminho livre. Um guarda-chuva dentro de casa: má sorte. Uma ferida: "
     u8"sofrimentos. Um cofre: avareza. Um caixão: convalescença. Não conseguir abrir: "
     u8"obstáculos. Ver outra pessoa abrir: inveja."_cp850},
    {u8"absinto"_cp850, u8"Tomar essa bebida: desgraça, doença."_cp850},
    {u8"acácia"_cp850, u8"Acácia em flor: afeição. Acácia seca: saudade."_cp850},
    {u8"academia"_cp850, u8"Entrar numa academia: honrarias."_cp850},
    {u8"açafrão"_cp850, u8"Colher açafrão: opulência. Temperar com açafrão: cura."_cp850},
    {u8"acamado"_cp850, u8"V. cama e doença."_cp850},
    {u8"acampamento"_cp850,
     u8"Acampar ao ar livre: tranquilidade. Acampamento de soldados: inquietação."_cp850},
    {u8"acender"_cp850, u8"V. fogo, fósforo, incêndio."_cp850},
    {u8"acidente"_cp850,
     u8"Presenciar um acidente: má notícia. Sofrer um acidente: longa vida. Acidente "
     u8"no mar: V. naufrágio."_cp850},
    {u8"ácido"_cp850, u8"Sabor ácido na boca: mau humor. Derramar ácido: rancor."_cp850},
    {u8"acocorado"_cp850, u8"Ficar acocorado: sujeição. Ver alguém acocorado: pobreza."_cp850},
    {u8"açougue"_cp850, u8"Comprar carne num açougue: bem-estar. Açougue vazio: carestia."_cp850},
    {u8"acrobacia"_cp850,
     u8"Fazer acrobacias: sucesso arriscado. Cair do trapézio: fracasso."_cp850},
    {u8"acuar"_cp850, u8"Acuar um animal: vitória. Ser acuado: perseguição."_cp850},
    {u8"açúcar"_cp850, u8"Comer açúcar: lisonjas."_cp850},
    {u8"açucena"_cp850, u8"Colher uma açucena: amor puro."_cp850},
    {u8"acusação"_cp850, u8"Ser acusado: estima geral. Acusar alguém: arrependimento."_cp850},
    {u8"adaga"_cp850, u8"V. arma branca"_cp850},
    {u8"adão"_cp850, u8"Ver Adão no paraíso: tentação. Adão expulso do paraíso: miséria."_cp850},
    {u8"adega"_cp850, u8"Adega cheia: abundância."_cp850},
    {u8"adernar"_cp850, u8"V. naufrágio."_cp850},
    {u8"adeus"_cp850, u8"V. despedida."_cp850},
    {u8"adobe"_cp850, u8"O mesmo significado de tijolo."_cp850},
    {u8"adulação"_cp850, u8"Mesmo significado que adular."_cp850},
    {u8"adultério"_cp850, u8"Cometer adultério: vergonha. Ser traído: fidelidade."_cp850},
    {u8"advogado"_cp850,
     u8"Consultar um advogado: despesas. Discutir com um advogado: demanda."_cp850},
    {u8"aerólito"_cp850, u8"Mesmo significado que meteorito."_cp850},
    {u8"aeroplano"_cp850, u8"V. avião."_cp850},
    {u8"afiar"_cp850, u8"V. amolar."_cp850},
    {u8"afilhado"_cp850, u8"Ganhar um afilhado: amparo. Afilhado doente: preocupação."_cp850},
    {u8"aflição"_cp850, u8"Sentir aflição: contentamento próximo."_cp850},
    {u8"afogar"_cp850, u8"Afogar-se: perda de bens. Tirar alguém da água: gratidão."_cp850},
    {u8"afônico"_cp850,
     u8"Ficar afônico: calúnia. Tentar gritar sem voz: impotência diante do perigo."_cp850},
    {u8"áfrica"_cp850, u8"Viajar pela África: ganhos difíceis."_cp850},
    {u8"afronta"_cp850,
     u8"Sofrer uma afronta: proteção poderosa. Afrontar alguém: arrependimento."_cp850},
    {u8"afrouxar"_cp850, u8"Afrouxar uma corda: alívio."_cp850},
    {u8"agarrar"_cp850, u8"Agarrar-se a um galho: salvação."_cp850},
    {u8"agilidade"_cp850, u8"V. acrobacia."_cp850},
    {u8"agonia"_cp850, u8"V. morte."_cp850},
    {u8"agradar"_cp850, u8"Agradar a alguém: ingratidão."_cp850},
    {u8"agradecer"_cp850, u8"Agradecer a alguém: boa sorte."_cp850},
    {u8"agressão"_cp850, u8"Sofrer uma agressão: compensação. Agredir alguém: castigo."_cp850},
    {u8"agrião"_cp850, u8"Colher agrião à beira do rio: amor sincero."_cp850},
    {u8"água"_cp850,
     u8"Beber água fresca: saúde. Beber água morna: doença passageira. Água limpa e "
     u8"corrente: felicidade. Água turva: desgostos. Cair na água: apuros. Andar sobre "
     u8"a água: triunfo. Carregar água na peneira: canseira. Derramar água no chão: "
     u8"perda de dinheiro. Tomar banho em água fria: susto. Água parada num poço: "
     u8"estagnação. Colher água da chuva numa tina: bonança."_cp850},
    {u8"aguardente"_cp850, u8"V. cachaça."_cp850},
    {u8"águia"_cp850, u8"Águia voando alto: glória. Águia presa: humilhação."_cp850},
    {u8"agulha"_cp850,
     u8"Enfiar a linha na agulha: êxito. Picar o dedo na agulha: contrariedade."_cp850},
    {u8"ajudar"_cp850, u8"Ajudar um velho: recompensa. Pedir ajuda em vão: abandono."_cp850},
    {u8"alambique"_cp850, u8"Alambique em funcionamento: lucro certo."_cp850},
    {u8"alçapão"_cp850, u8"Abrir um alçapão: segredo revelado. Cair num alçapão: cilada."_cp850},
    {u8"alcova"_cp850, u8"Alcova enfeitada: casamento feliz. Alcova escura: infidelidade."_cp850},
    {u8"alcunha"_cp850,
     u8"Ser chamado por um apelido: zombaria. Pôr um apelido em alguém: maledicência."_cp850},
    {u8"alecrim"_cp850, u8"Perfume de alecrim: lembranças doces. Plantar alecrim: harmonia."_cp850},
    {u8"aleijão"_cp850,
     u8"Ver um aleijão: atraso nos negócios. Ficar curado de um aleijão: melhoria de "
     u8"vida."_cp850},
    {u8"alfaiate"_cp850, u8"Tirar medidas no alfaiate: promoção. Brigar com ele: dívidas."_cp850},
    {u8"alfanje"_cp850, u8"V. arma branca."_cp850},
    {u8"alfinete"_cp850,
     u8"Espetar-se num alfinete: ofensa. Achar um alfinete: pequena sorte."_cp850},
    {u8"alforje"_cp850, u8"Alforje cheio: viagem proveitosa. Alforje vazio: privações."_cp850},
    {u8"alga"_cp850, u8"Enroscar-se em algas: embaraços."_cp850},
    {u8"algarismos"_cp850, u8"V. números."_cp850},
    {u8"algemas"_cp850, u8"Estar algemado: dificuldades. Livrar-se das algemas: liberdade."_cp850},
    {u8"algodão"_cp850, u8"Campo de algodão em flor: abastança."_cp850},
    {u8"alho"_cp850,
     u8"Comer alho: robustez. Plantar alho: economia. Colher alho: caminhos livres. "
     u8"Descascar alho: lágrimas. Sentir o cheiro de alho: intrigas. Pendurar uma "
     u8"réstia de alho atrás da porta: desconfiança. Alho cru: discussão. Alho cozido: "
     u8"reconciliação. Comprar alho: despesas pequenas. Vender alho: lucro. Alho "
     u8"brotando na cozinha: fecundidade. Perder uma réstia: descuido."_cp850},
    {u8"aliança"_cp850, u8"V. anel"_cp850},
    {u8"alimentos"_cp850,
     u8"Almoçar com apetite: saúde. Alimentos estragados: doença. Repartir alimentos: "
     u8"bênçãos."_cp850},
    {u8"alma"_cp850, u8"V. fantasma."_cp850},
    {u8"almanaque"_cp850,
     u8"Folhear um almanaque: planos vãos. Ver nele as fases da lua: inconstância."_cp850},
    {u8"almeirão"_cp850,
     u8"Comer almeirão: amargura passageira. Colhê-lo na horta: sustento."_cp850},
    {u8"almíscar"_cp850, u8"Perfume de almíscar: sedução. Derramar almíscar: vaidade."_cp850},
    {u8"almoço"_cp850, u8"V. alimento."_cp850},
    {u8"alpendre"_cp850, u8"V. varanda."_cp850},
    {u8"altar"_cp850,
     u8"Ajoelhar-se diante do altar: consolo. Altar com velas acesas: casamento "
     u8"próximo."_cp850},
    {u8"altercação"_cp850, u8"V. discussão."_cp850},
    {u8"alugar"_cp850,
     u8"Alugar uma casa: instabilidade. Pôr uma casa para alugar: renda certa."_cp850},
    {u8"alvorada"_cp850, u8"Alvorada clara: esperança. Alvorada nublada: tristeza."_cp850},
    {u8"amamentar"_cp850, u8"Amamentar uma criança: felicidade doméstica."_cp850},
    {u8"amanhecer"_cp850, u8"V. alvorada."_cp850},
    {u8"amante"_cp850, u8"Ter um amante: ciúmes. Ser o amante de alguém: escândalo."_cp850},
    {u8"amarelo"_cp850, u8"V. cor."_cp850},
    {u8"amarrotado"_cp850, u8"Roupa amarrotada: desordem."_cp850},
    {u8"ambulância"_cp850,
     u8"Ver uma ambulância passar: aflição. Ser levado numa ambulância: cura."_cp850},
    {u8"ameaçar"_cp850, u8"Ameaçar alguém: inimizade. Receber ameaças: paz duradoura."_cp850},
    {u8"ameixa"_cp850, u8"Ameixas maduras: prazer."_cp850},
    {u8"amêndoas"_cp850,
     u8"Quebrar amêndoas: esforço recompensado. Amêndoas amargas: mágoa."_cp850},
    {u8"amigo"_cp850,
     u8"Encontrar um amigo: contratempo. Brigar com um amigo: aliança firme. Amigo "
     u8"morto: notícias dele."_cp850},
    {u8"amolar"_cp850, u8"Amolar ou afiar uma faca: briga."_cp850},
    {u8"amoníaco"_cp850, u8"Cheiro de amoníaco: aviso de doença."_cp850},
    {u8"amora"_cp850, u8"Colher amoras: namoro feliz."_cp850},
    {u8"amurada"_cp850, u8"Debruçar-se na amurada: saudade. Cair da amurada: perigo no mar."_cp850},
    {u8"anágua"_cp850, u8"Anágua à mostra: vexame."_cp850},
    {u8"anão"_cp850, u8"Ver um anão: pequenos ganhos."_cp850},
    {u8"âncora"_cp850,
     u8"Lançar a âncora: segurança. Levantar a âncora: viagem feliz. Perder a âncora: "
     u8"desamparo."_cp850},
    {u8"andorinha"_cp850,
     u8"Andorinhas no céu: notícias alegres. Ninho de andorinha: lar feliz."_cp850},
    {u8"andrajos"_cp850, u8"O mesmo significado de farrapos."_cp850},
    {u8"anel"_cp850,
     u8"Ganhar um anel: noivado. Usar um anel de ouro: riqueza. Perder a aliança: "
     u8"separação."_cp850},
    {u8"animal"_cp850, u8"V. separadamente os diversos animais."_cp850},
    {u8"aniversário"_cp850, u8"Festejar o aniversário: alegria em casa."_cp850},
    {u8"anjo"_cp850, u8"Ver um anjo: proteção. Anjo de semblante triste: mau presságio."_cp850},
    {u8"anum"_cp850, u8"Ouvir o canto do anum: desavença conjugal."_cp850},
    {u8"anzol"_cp850, u8"Pescar com anzol: lucro modesto."_cp850},
    {u8"apagar"_cp850, u8"V. fogo, incêndio, etc."_cp850},
    {u8"apelido"_cp850, u8"V. alcunha."_cp850},
    {u8"apertar"_cp850,
     u8"Apertar a mão de alguém: amizade nova. Sapato apertado: incômodos."_cp850},
    {u8"aplaudir"_cp850, u8"Aplaudir alguém: inveja. Receber aplausos: desilusão."_cp850},
    {u8"apoplexia"_cp850, u8"V. congestão."_cp850},
    {u8"aposta"_cp850, u8"Fazer uma aposta: imprudência. Perdê-la: ganho."_cp850},
    {u8"apóstolo"_cp850, u8"Ver um apóstolo: paz interior."_cp850},
    {u8"aqueduto"_cp850, u8"Aqueduto com água correndo: bons negócios."_cp850},
    {u8"arado"_cp850, u8"Conduzir o arado: colheita farta. Arado quebrado: prejuízo."_cp850},
    {u8"aranha"_cp850,
     u8"Matar uma aranha: alívio. Aranha na parede: dinheiro a caminho. Teia de "
     u8"aranha: armadilha."_cp850},
    {u8"arara"_cp850, u8"V. aves."_cp850},
    {u8"archote"_cp850, u8"V. fogo."_cp850},
    {u8"arco"_cp850,
     u8"Acertar o alvo com arco e flecha: conquista. Arco quebrado: desânimo."_cp850},
    {u8"arco-íris"_cp850, u8"Arco-íris no céu: bonança."_cp850},
    {u8"areia"_cp850, u8"Areia nos olhos: engano. Andar na areia: trabalho inútil."_cp850},
    {u8"arma branca"_cp850,
     u8"Ver uma arma branca: discórdia. Ser ferido por uma adaga: traição. Alfanje "
     u8"pendurado na parede: ameaça."_cp850},
    {u8"arma de fogo"_cp850, u8"Disparar uma arma de fogo: ira. Ouvir um tiro: sobressalto."_cp850},
    {u8"armadura"_cp850, u8"Vestir uma armadura: firmeza. Armadura enferrujada: decadência."_cp850},
    {u8"armário"_cp850, u8"Armário cheio: fartura. Vazio: necessidade. Trancado: segredo."_cp850},
    {u8"arrumar"_cp850, u8"Arrumar a casa: harmonia."_cp850},
    {u8"árvore"_cp850,
     u8"Árvore florida: alegria passageira. Árvore carregada: fartura. Árvore seca: "
     u8"luto. Árvore sem folhas: pobreza. Subir numa árvore: ascensão. Cair dela: "
     u8"perda de posição. Cortar uma árvore: prejuízo. Plantar uma árvore: velhice "
     u8"serena. Árvore derrubada pelo vento: noivado desfeito. Descansar à sombra de "
     u8"uma árvore: proteção. Raízes à mostra: insegurança. Árvore com ninho: lar "
     u8"tranquilo. Frutos: V. cada um deles."_cp850},
    {u8"asno"_cp850, u8"V. burro."_cp850},
    {u8"assassinato"_cp850, u8"Cometer um assassinato: remorso. Ser a vítima: libertação."_cp850},
    {u8"assobio"_cp850, u8"Assobiar distraído: sossego. Ouvir um assobio no escuro: susto."_cp850},
    {u8"ataúde"_cp850, u8"V. esquife."_cp850},
    {u8"atolar"_cp850, u8"V. barro e lama."_cp850},
    {u8"ator"_cp850, u8"Ver um ator ou uma atriz em cena: ilusão. Ser ator: vaidade."_cp850},
    {u8"atriz"_cp850, u8"V. ator."_cp850},
    {u8"automóvel"_cp850, u8"V. carro."_cp850},
    {u8"aves"_cp850,
     u8"Bando de aves no céu: boas notícias. Passarinho na gaiola: liberdade perdida. "
     u8"Passarinho solto: independência. Aves mortas: perda. Aves de rapina: V. águia. "
     u8"Aves de bela plumagem: boa estrela. Araras ou papagaios falando: mexericos. "
     u8"Galinhas no terreiro: mesa farta. Pegar uma ave com a mão: conquista. Revoada "
     u8"de aves: coragem. Ninho com filhotes: aconchego. Ovos no ninho: economia."_cp850},
    {u8"avião"_cp850, u8"Viajar de avião: progresso. Ver um avião cair: ruína."_cp850},
    {u8"azeite"_cp850, u8"Beber azeite: viagem inesperada. Entornar azeite: acidente grave."_cp850},
    {u8"azeitona"_cp850, u8"Colher azeitonas: concórdia."_cp850},
    {u8"azul"_cp850, u8"V. cor."_cp850},
}};

// Finds a text by exact, byte for byte comparison with the keys. The argument must be a
// zero-terminated string, not null, already in lower case and in code page 850: main calls strlwr
// on the word first, because "ABACATE" and "abacate" differ in their bytes and the first would
// miss. The result is never null. It points either into the table or at the not-found text, both
// of which last for the whole run, so the caller owns nothing and may keep the pointer.
const char* interpretar(const char* sonho) {
    // A plain walk from the first entry, because the table's order does not suit a binary search
    // with strcmp. The entries are sorted with accents ignored, so "abóbora" stands before
    // "abordagem"; by bytes it would come after, since ó is 0xA2 in code page 850 and o is 0x6F.
    // Halving the table by strcmp could therefore step past a key that is there. The walk needs no
    // order, so an entry may be added anywhere as far as this lookup goes; were a key entered
    // twice, the earlier text would answer.
    for (const verbete& entrada : dicionario)
        if (std::strcmp(sonho, entrada.palavra) == 0) return entrada.interpretacao;
    // Reached when no key equals the whole word. There is no near match: "abacates" misses
    // "abacate", "ave" misses "aves", and "abobora" without its accent misses "abóbora". The empty
    // word also ends here, as the shortest key is "a", and so does "arma" alone, which begins two
    // keys but is none itself. Returning a text instead of null lets main pass the result straight
    // to cprintf with no test in between.
    return palavra_nao_encontrada;
}

// Tells whether a key goes on after `inicio` with a blank, which is how a word being read can pass
// its blank and become a phrase. It works on beginnings, where interpretar wants the whole key:
// "arma" gives true here yet has no text of its own. Main reaches it through continua_apos_espaco,
// which lowers the case of a copy first, since the comparison is by bytes and "ARMA" would match
// nothing. The text must come without its trailing blank: for "arma " the next character of "arma
// branca" is b, so the answer is false.
bool inicia_locucao(std::string_view inicio) {
    // Every string starts with the empty one, so without this line the test below would come down
    // to whether a key begins with a blank. No key in the table does, and the walk would also end
    // in false, but only after passing all the entries. Returning here settles that a blank typed
    // before any letter begins no phrase, and keeps it so whatever keys are added later.
    if (inicio.empty()) return false;
    // One fitting key is enough, so the walk stops at the first. Only "arma branca" and "arma de
    // fogo" hold a blank today, yet the loop reads the keys themselves instead of a separate list
    // of phrases: a new key of several words is recognised here as soon as it is in the table.
    // Such a key must also fit the 14 characters main leaves for the word; "arma de fogo" takes
    // 12.
    for (const verbete& entrada : dicionario) {
        // The view measures the key up to its terminating zero and copies nothing; the characters
        // stay in the table. Key and `inicio` must share one encoding, because the length of one
        // is used below as a position in the other. In code page 850 each letter is one byte,
        // accented or not, so that position is also a count of letters.
        const std::string_view palavra{entrada.palavra};
        // The order of the tests matters: the length comes first because reading a view at its own
        // size is undefined, and && stops before the index when the key is no longer than
        // `inicio`. With "arma", "arma branca" has 11 characters against 4, begins the same and
        // has a blank at index 4, so the answer is true. With "arma de", "arma branca" differs at
        // its sixth character, but "arma de fogo" has its second blank at index 7, so a phrase can
        // go on past more than one blank.
        if (palavra.size() > inicio.size() && palavra.starts_with(inicio) &&
            palavra[inicio.size()] == ' ')
            return true;
    }
    // No key continues with a blank at this point. That covers a phrase already complete: "arma
    // branca" equals its key in length, so a further blank does not extend it. It also covers a
    // beginning that breaks off inside a word, such as "ar", where "arma branca" has m at index 2,
    // and "arco", where "arco-íris" goes on with a hyphen, which is not a blank. A single word
    // such as "abacate" ends here too, whether or not interpretar knows it.
    return false;
}
