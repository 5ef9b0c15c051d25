// The dream dictionary of this edition: the letter a and 147 words that begin
// with it, in alphabetical order with accents ignored. Keys and texts are
// written as UTF-8 and stored as code page 850, transcoded by the compiler.

#include "dictionary/dicionario.hpp"

#include <cstring>

#include "codepage/cp850_literal.hpp"

using namespace cp850::literals;

namespace {

// The answer for a word that no entry has, already in code page 850 like the entries' own texts,
// so that the caller prints either kind in the same way. As a constexpr pointer it can only point
// at static storage: interpretar may hand it out and it stays valid until the program ends, with
// nothing to free. It must remain a real text and not become null, because main passes what
// interpretar returns straight to cprintf without testing it.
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
    {u8"abadia"_cp850, u8"Abadia: herança de um parente distante."_cp850},
    {u8"abandonar"_cp850,
     u8"Abandonar alguém: noites de insônia. Ser abandonado: volta de um ausente."_cp850},
    {u8"abelha"_cp850,
     u8"Levar uma ferroada: mudança de casa. Enxame: amor à primeira vista."_cp850},
    {u8"abismo"_cp850,
     u8"Estar à beira de um abismo: proposta de um forasteiro. Cair nele: fim de uma "
     u8"amizade."_cp850},
    {u8"abóbora"_cp850,
     u8"Abóbora madura: nascimento na família. Doce de abóbora: roda de samba."_cp850},
    {u8"abordagem"_cp850, u8"Piratas abordando um navio: pretendente rico."_cp850},
    {u8"aborto"_cp850, u8"Aborto: desvelo de uma pessoa amiga."_cp850},
    {u8"abotoar"_cp850, u8"V botão."_cp850},
    {u8"abraço"_cp850, u8"Abraçar um parente: briga por uma cerca."_cp850},
    {u8"abrigo"_cp850, u8"Procurar um abrigo contra a chuva: aborrecimentos."_cp850},
    {u8"abrir"_cp850,
     u8"Abrir uma porta: V. porta. Abrir uma janela: convite para um baile. Uma gaveta: intriga de "
     u8"comadres. Uma carta: compra de um cavalo. Um baú velho: casamento por interesse. Um livro: "
     u8"conversa com o vigário. Uma caixa vazia: pequenas vaidades. Uma garrafa: romaria. Um "
     u8"portão: fiança a um amigo. Um guarda-chuva dentro de casa: desânimo de um irmão. Não "
     u8"conseguir abrir: primo falastrão. Ver outra pessoa abrir: fama de sovina."_cp850},
    {u8"absinto"_cp850, u8"Tomar essa bebida: desgraça, doença."_cp850},
    {u8"acácia"_cp850, u8"Acácia em flor: carta de amor. Acácia seca: cobra no caminho."_cp850},
    {u8"academia"_cp850, u8"Academia de letras: namoro às escondidas."_cp850},
    {u8"açafrão"_cp850,
     u8"Colher açafrão: ciúme de uma vizinha. Temperar com açafrão: visita de cerimônia."_cp850},
    {u8"acamado"_cp850, u8"V. cama e doença."_cp850},
    {u8"acampamento"_cp850, u8"Acampar: sossego no lar. Acampamento de soldados: boa safra."_cp850},
    {u8"acender"_cp850, u8"V. fogo, fósforo, incêndio."_cp850},
    {u8"acidente"_cp850,
     u8"Presenciar um acidente: carta anônima. Sofrer um acidente: longa vida. Acidente no mar: V. "
     u8"naufrágio."_cp850},
    {u8"ácido"_cp850, u8"Sabor ácido na boca: amizade nova. Derramar ácido: inimigo oculto."_cp850},
    {u8"acocorado"_cp850,
     u8"Ficar acocorado: mexericos de vizinhos. Ver alguém assim: presente de um padrinho."_cp850},
    {u8"açougue"_cp850, u8"Açougue: noivado de uma parenta."_cp850},
    {u8"acrobacia"_cp850,
     u8"Fazer acrobacias: aumento do rebanho. Cair do trapézio: poço de água boa."_cp850},
    {u8"acuar"_cp850, u8"Acuar um animal: fogão novo. Ser acuado: vitória numa demanda."_cp850},
    {u8"açúcar"_cp850, u8"Pôr açúcar no café: lágrimas. Derramar açúcar: fartura em casa."_cp850},
    {u8"açucena"_cp850, u8"Açucena: pedido de perdão."_cp850},
    {u8"acusação"_cp850,
     u8"Ser acusado: estima geral. Acusar alguém: desgosto com um filho."_cp850},
    {u8"adaga"_cp850, u8"V. arma branca"_cp850},
    {u8"adão"_cp850, u8"Adão no paraíso: confiança de um estranho."_cp850},
    {u8"adega"_cp850, u8"Adega vazia: boa memória."_cp850},
    {u8"adernar"_cp850, u8"V. naufrágio."_cp850},
    {u8"adeus"_cp850, u8"V. despedida."_cp850},
    {u8"adobe"_cp850, u8"O mesmo significado de tijolo."_cp850},
    {u8"adulação"_cp850, u8"Mesmo significado que adular."_cp850},
    {u8"adultério"_cp850,
     u8"Cometer adultério: fortuna passageira. Ser traído: fidelidade do cônjuge."_cp850},
    {u8"advogado"_cp850,
     u8"Consultar um advogado: amor tardio. Discutir com um advogado: chegada do circo."_cp850},
    {u8"aerólito"_cp850, u8"Mesmo significado que meteorito."_cp850},
    {u8"aeroplano"_cp850, u8"V. avião."_cp850},
    {u8"afiar"_cp850, u8"V. amolar."_cp850},
    {u8"afilhado"_cp850,
     u8"Ganhar um afilhado: lenha para o inverno. Afilhado doente: recado urgente."_cp850},
    {u8"aflição"_cp850, u8"Sentir aflição: contentamento próximo."_cp850},
    {u8"afogar"_cp850,
     u8"Afogar-se: elogios de desconhecidos. Tirar alguém da água: boas vendas na feira."_cp850},
    {u8"afônico"_cp850,
     u8"Ficar afônico: dor de dente. Tentar gritar sem voz: notícia do interior."_cp850},
    {u8"áfrica"_cp850, u8"Viajar pela África: remédio para uma dor antiga."_cp850},
    {u8"afronta"_cp850,
     u8"Sofrer uma afronta: proteção de um poderoso. Afrontar alguém: mesa vazia."_cp850},
    {u8"afrouxar"_cp850, u8"Afrouxar uma corda: hóspede de muitos dias."_cp850},
    {u8"agarrar"_cp850, u8"Agarrar-se a um galho: pedido de dinheiro."_cp850},
    {u8"agilidade"_cp850, u8"V. acrobacia."_cp850},
    {u8"agonia"_cp850, u8"V. morte."_cp850},
    {u8"agradar"_cp850, u8"Agradar a alguém: desprezo de quem se ama."_cp850},
    {u8"agradecer"_cp850, u8"Agradecer a alguém: mudança de sorte."_cp850},
    {u8"agressão"_cp850, u8"Sofrer uma agressão: lucro. Agredir alguém: prejuízo em casa."_cp850},
    {u8"agrião"_cp850, u8"Colher agrião à beira do rio: amor sincero."_cp850},
    {u8"água"_cp850,
     u8"Beber água fresca: felicidade no casamento. Beber água morna: mágoa de um velho amigo. "
     u8"Água limpa e corrente: irmãos unidos. Água turva: roubo de roupas no varal. Cair na água: "
     u8"palpite certo no jogo do bicho. Andar sobre a água: sucesso numa empreitada difícil. "
     u8"Carregar água na peneira: amigos na hora da precisão. Derramar água no chão: perda de "
     u8"dinheiro."_cp850},
    {u8"aguardente"_cp850, u8"V. cachaça."_cp850},
    {u8"águia"_cp850,
     u8"Águia voando alto: saudade da terra natal. Águia presa: sogra em casa."_cp850},
    {u8"agulha"_cp850,
     u8"Enfiar a linha na agulha: passeio no campo. Picar o dedo na agulha: namorado "
     u8"ciumento."_cp850},
    {u8"ajudar"_cp850,
     u8"Ajudar um velho: genro de bom coração. Pedir ajuda em vão: achado na rua."_cp850},
    {u8"alambique"_cp850, u8"Alambique: lavoura de milho."_cp850},
    {u8"alçapão"_cp850,
     u8"Abrir um alçapão: reconciliação de um casal. Cair num alçapão: cobrança de uma dívida "
     u8"antiga."_cp850},
    {u8"alcova"_cp850, u8"Alcova enfeitada com flores: tristeza sem motivo."_cp850},
    {u8"alcunha"_cp850, u8"Ser chamado por um apelido: caderneta de poupança."_cp850},
    {u8"alecrim"_cp850,
     u8"Perfume de alecrim: noite de serenata. Plantar alecrim: proteção contra o "
     u8"mau-olhado."_cp850},
    {u8"aleijão"_cp850,
     u8"Ver um aleijão: demora num pedido. Dar esmola na porta da igreja: bênção."_cp850},
    {u8"alfaiate"_cp850,
     u8"Tirar medidas no alfaiate: convite para padrinho. Brigar com ele: teimosia de um "
     u8"velho."_cp850},
    {u8"alfanje"_cp850, u8"V. arma branca."_cp850},
    {u8"alfinete"_cp850,
     u8"Espetar-se num alfinete: desconfiança de um parente. Achar um alfinete: pequena "
     u8"sorte."_cp850},
    {u8"alforje"_cp850, u8"Alforje cheio: chegada de um mascate."_cp850},
    {u8"alga"_cp850, u8"Enroscar-se em algas: cobiça alheia."_cp850},
    {u8"algarismos"_cp850, u8"V. números."_cp850},
    {u8"algemas"_cp850, u8"Estar algemado: honra. Livrar-se das algemas: tombo na rua."_cp850},
    {u8"algodão"_cp850, u8"Campo de algodão em flor: moça prendada na família."_cp850},
    {u8"alho"_cp850,
     u8"Comer alho: descoberta de um segredo. Plantar alho: casa cheia de crianças. Colher alho: "
     u8"caminhos livres. Descascar alho: promessa a Santo Antônio. Sentir o cheiro de alho: "
     u8"parente intrometido. Pendurar uma réstia de alho atrás da porta: mau vizinho de mudança. "
     u8"Alho cru: desforra de um rival. Alho cozido: reza de uma benzedeira. Comprar alho: susto "
     u8"de madrugada."_cp850},
    {u8"aliança"_cp850, u8"V. anel"_cp850},
    {u8"alimentos"_cp850,
     u8"Almoçar com apetite: convite para uma pescaria. Dar de comer a quem tem fome: graça "
     u8"alcançada."_cp850},
    {u8"alma"_cp850, u8"V. fantasma."_cp850},
    {u8"almanaque"_cp850,
     u8"Folhear um almanaque: desavença com um irmão. Ver nele as fases da lua: bodas de "
     u8"ouro."_cp850},
    {u8"almeirão"_cp850,
     u8"Comer almeirão: conversa franca. Colhê-lo na horta: pobreza honrada."_cp850},
    {u8"almíscar"_cp850, u8"Perfume de almíscar: sono pesado."_cp850},
    {u8"almoço"_cp850, u8"V. alimento."_cp850},
    {u8"alpendre"_cp850, u8"V. varanda."_cp850},
    {u8"altar"_cp850,
     u8"Ajoelhar-se diante do altar: rixa entre primos. Altar com velas acesas: mau humor de um "
     u8"parente."_cp850},
    {u8"altercação"_cp850, u8"V. discussão."_cp850},
    {u8"alugar"_cp850, u8"Alugar uma casa: cozinheira de mão cheia."_cp850},
    {u8"alvorada"_cp850, u8"Alvorada clara: arrependimento de um ingrato."_cp850},
    {u8"amamentar"_cp850, u8"Amamentar uma criança: confidência de uma amiga."_cp850},
    {u8"amanhecer"_cp850, u8"V. alvorada."_cp850},
    {u8"amante"_cp850, u8"Ter um amante: convite para uma novena."_cp850},
    {u8"amarelo"_cp850, u8"V. cor."_cp850},
    {u8"amarrotado"_cp850, u8"Roupa amarrotada: surpresa agradável."_cp850},
    {u8"ambulância"_cp850, u8"Ambulância passando: aniversário de um vizinho."_cp850},
    {u8"ameaçar"_cp850,
     u8"Ameaçar alguém: perda de um objeto de estimação. Receber ameaças: paz duradoura."_cp850},
    {u8"ameixa"_cp850, u8"Ameixas maduras: domingo alegre."_cp850},
    {u8"amêndoas"_cp850,
     u8"Quebrar amêndoas: sobrinho estudioso. Amêndoas amargas: formatura de um neto."_cp850},
    {u8"amigo"_cp850,
     u8"Encontrar um amigo: contratempo. Brigar com um amigo: aliança firme. Amigo morto: notícias "
     u8"dele."_cp850},
    {u8"amolar"_cp850,
     u8"Amolar ou afiar uma faca: febre. Ouvir a flauta do amolador na rua: chuva antes da "
     u8"noite."_cp850},
    {u8"amoníaco"_cp850, u8"Cheiro de amoníaco: encontro com um velho conhecido."_cp850},
    {u8"amora"_cp850, u8"Colher amoras: amor de infância."_cp850},
    {u8"amurada"_cp850, u8"Debruçar-se na amurada: carta do estrangeiro."_cp850},
    {u8"anágua"_cp850, u8"Anágua à mostra: riso de criança."_cp850},
    {u8"anão"_cp850, u8"Ver um anão: orgulho tolo."_cp850},
    {u8"âncora"_cp850,
     u8"Levantar a âncora: aperto passageiro. Perder a âncora: conselho de uma cigana."_cp850},
    {u8"andorinha"_cp850,
     u8"Andorinhas: festa de São João. Ninho de andorinha: visita de um afilhado."_cp850},
    {u8"andrajos"_cp850, u8"O mesmo significado de farrapos."_cp850},
    {u8"anel"_cp850, u8"Perder a aliança: amor redobrado."_cp850},
    {u8"animal"_cp850, u8"V. separadamente os diversos animais."_cp850},
    {u8"aniversário"_cp850, u8"Soprar as velas do bolo: canseira."_cp850},
    {u8"anjo"_cp850,
     u8"Anjo da guarda: pão na mesa. Anjo de semblante triste: banda de música na praça."_cp850},
    {u8"anum"_cp850, u8"Ouvir o canto do anum: briga de marido e mulher."_cp850},
    {u8"anzol"_cp850, u8"Pescar com anzol: parente generoso."_cp850},
    {u8"apagar"_cp850, u8"V. fogo, incêndio, etc."_cp850},
    {u8"apelido"_cp850, u8"V. alcunha."_cp850},
    {u8"apertar"_cp850,
     u8"Apertar a mão de alguém: viagem por mar. Sapato apertado: cafezinho com um "
     u8"compadre."_cp850},
    {u8"aplaudir"_cp850, u8"Aplaudir alguém: inveja. Receber aplausos: desilusão."_cp850},
    {u8"apoplexia"_cp850, u8"V. congestão."_cp850},
    {u8"aposta"_cp850, u8"Fazer uma aposta: cabeça quente. Perder: recompensa."_cp850},
    {u8"apóstolo"_cp850, u8"Apóstolo pregando: sorte para um viajante."_cp850},
    {u8"aqueduto"_cp850, u8"Aqueduto com água correndo: esquecimento de uma ofensa."_cp850},
    {u8"arado"_cp850, u8"Conduzir o arado: cura de um animal."_cp850},
    {u8"aranha"_cp850,
     u8"Matar uma aranha: azar de uma semana. Aranha na parede: dinheiro a caminho. Teia de "
     u8"aranha: leilão de prendas."_cp850},
    {u8"arara"_cp850, u8"V. aves."_cp850},
    {u8"archote"_cp850, u8"V. fogo."_cp850},
    {u8"arco"_cp850,
     u8"Atirar com arco e flecha: gente moça em casa. Arco quebrado: pressa de um noivo."_cp850},
    {u8"arco-íris"_cp850, u8"Arco-íris no céu: mesa cheia de amigos."_cp850},
    {u8"areia"_cp850, u8"Areia nos olhos: horta viçosa."_cp850},
    {u8"arma branca"_cp850,
     u8"Ver uma arma branca: discórdia. Ser ferido por uma adaga: fim de uma inimizade. Alfanje "
     u8"pendurado na parede: pai exigente."_cp850},
    {u8"arma de fogo"_cp850, u8"Disparar uma arma de fogo: gastos com roupa nova."_cp850},
    {u8"armadura"_cp850,
     u8"Vestir uma armadura: timidez. Armadura enferrujada: festa de quinze anos."_cp850},
    {u8"armário"_cp850,
     u8"Armário cheio: goteira no telhado. Vazio: bom humor. Trancado: criança travessa."_cp850},
    {u8"arrumar"_cp850, u8"Arrumar a casa: boa nova de um filho."_cp850},
    {u8"árvore"_cp850,
     u8"Árvore florida: alegria de pouca dura. Árvore carregada: pedido de casamento. Árvore seca: "
     u8"luto por um parente. Árvore sem folhas: paciência de santo. Subir numa árvore: cantigas de "
     u8"roda. Cair dela: sorte no amor. Cortar uma árvore: dinheiro curto. Plantar uma árvore: "
     u8"amparo de uma criança. Árvore derrubada pelo vento: noivado desfeito. Descansar à sombra "
     u8"de uma árvore: bolo de fubá. Frutos: V. cada um deles."_cp850},
    {u8"asno"_cp850, u8"V. burro."_cp850},
    {u8"assassinato"_cp850,
     u8"Cometer um assassinato: sorte num exame. Ser a vítima: fim de um tormento."_cp850},
    {u8"assobio"_cp850,
     u8"Assobiar distraído: cachorro fiel. Ouvir um assobio no escuro: namoro no portão."_cp850},
    {u8"ataúde"_cp850, u8"V. esquife."_cp850},
    {u8"atolar"_cp850, u8"V. barro e lama."_cp850},
    {u8"ator"_cp850,
     u8"Ator ou atriz em cena: gosto pela aventura. Ser ator num palco: boato."_cp850},
    {u8"atriz"_cp850, u8"V. ator."_cp850},
    {u8"automóvel"_cp850, u8"V. carro."_cp850},
    {u8"aves"_cp850,
     u8"Bando de aves no céu: notícias de um soldado. Passarinho na gaiola: filho obediente. Aves "
     u8"mortas: saúde para os idosos. Aves de rapina: V. águia. Aves de bela plumagem: boa "
     u8"estrela. Araras ou papagaios falando: tempo firme. Galinhas no terreiro: muitos afilhados "
     u8"e compadres. Pegar uma ave com a mão: troco errado numa venda. Revoada de aves: coragem. "
     u8"Ninho com filhotes: camas novas."_cp850},
    {u8"avião"_cp850,
     u8"Viajar de avião: mudança de planos. Avião cruzando o céu: telhado novo."_cp850},
    {u8"azeite"_cp850, u8"Beber azeite: viagem inesperada. Entornar azeite: acidente grave."_cp850},
    {u8"azeitona"_cp850, u8"Colher azeitonas: casa de portas abertas."_cp850},
    {u8"azul"_cp850, u8"V. cor."_cp850},
}};

// Finds the text by comparing the whole word, byte for byte, with one key after another. The word
// must therefore be zero-terminated, in code page 850 and already in lower case; main runs strlwr
// on it just before the call, and nothing is folded here. Accents count: "água" is found, "agua"
// is not, since the two first letters are different bytes. The longest key, "arma de fogo", has 12
// characters and fits the 14 that main's buffer can hold; a key longer than 14 could never be
// typed in full. The text returned belongs to the table and is not to be changed or freed.
const char* interpretar(const char* sonho) {
    // The scan goes from the first entry to the last because the table's order is not the order
    // strcmp knows. It is alphabetical with accents ignored, so "ácido" stands between "acidente"
    // and "acocorado", while by its bytes, with á above every unaccented letter, it would come
    // after "azul". A binary search using strcmp would miss such keys unless the table were sorted
    // again by byte value. The first equal key ends the search, so of two entries with the same
    // word the second would never be shown.
    for (const verbete& entrada : dicionario)
        if (std::strcmp(sonho, entrada.palavra) == 0) return entrada.interpretacao;
    // Reached when no key is equal to the whole word. That takes in an empty word, since no key is
    // empty; the beginning of a key, as "abac" for "abacate", since strcmp also compares the
    // terminating zero; and a key with a blank left after it. Each gets the same fixed text, so
    // the function has a printable result for every terminated word and its callers need no case
    // for failure.
    return palavra_nao_encontrada;
}

// Tells whether the text typed so far, with a blank after it, is the beginning of a longer key;
// main gives cscanf a function that asks this, so that a key of several words can be read. With
// the present table it is true for two texts only: "arma", from "arma branca" and "arma de fogo",
// and "arma de", from the latter. The text must come in lower case and in code page 850, as the
// keys are; continua_apos_espaco folds a copy for this call, which leaves the reader's capitals as
// typed.
bool inicia_locucao(std::string_view inicio) {
    // Every key starts with the empty text, so without this line the answer for a blank typed
    // before any letter would hang on whether some key has a blank as its first character. None
    // has one today and the loop would also end in false; the test keeps that answer fixed
    // whatever keys are added, and spares a pass over the whole table.
    if (inicio.empty()) return false;
    // A key that fails the test does not settle the answer, so the loop goes on to the next. For
    // "arma de", the entry "arma branca" does not start with it, but "arma de fogo", the entry
    // after, does and gives true. Only a yes or no comes out, so neither the order of the entries
    // nor several matches for one beginning change the result, and a new key of several words
    // needs no change here.
    for (const verbete& entrada : dicionario) {
        // A view over the key's own bytes: its length is counted up to the terminating zero and
        // nothing is copied or allocated. In code page 850 each character is one byte, so the
        // sizes and the index below count characters, "água" being 4 where UTF-8 would make it 5.
        // Both texts must be in that encoding for their positions to agree.
        const std::string_view palavra{entrada.palavra};
        // The size comes first because it guards the index in the last test: the key must be
        // strictly longer, or position inicio.size() would lie outside the view. For "arma", the
        // key "arma branca" has 11 characters against 4, starts with it and holds a blank at index
        // 4: true. "armadura" is also longer and starts with it, but holds "a" at index 4, so it
        // is another word and not a continuation. Without the blank test, any beginning of a word,
        // such as "abac", would count as a phrase still open.
        if (palavra.size() > inicio.size() && palavra.starts_with(inicio) &&
            palavra[inicio.size()] == ' ')
            return true;
    }
    // Also the answer for a key typed in full. "arma branca" is no longer than itself, and "arma
    // de fogo" does not start with it, so a blank after it opens nothing more. The same holds for
    // "abacate", which no longer key continues, and for a word the table lacks. False therefore
    // does not mean that the word is unknown; only interpretar decides that.
    return false;
}
