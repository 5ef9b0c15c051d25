// The dream dictionary of this edition: the letter a and 147 words that begin
// with it, in alphabetical order with accents ignored. Keys and texts are
// written as UTF-8 and stored as code page 850, transcoded by the compiler.

#include "dictionary/dicionario.hpp"

#include <cstring>

#include "codepage/cp850_literal.hpp"

using namespace cp850::literals;

namespace {

constexpr const char* palavra_nao_encontrada = cp850::text_of<nao_encontrada>;

}  // namespace

// Texts that begin with "V." (once "V") only name other words to look under;
// they are printed as they stand and never followed.
constinit const std::array<verbete, total_de_verbetes> dicionario{{
    {u8"a"_cp850,
     u8"Ver ou escrever esta letra: novidade próxima. Ver outra pessoa escrevê-la: alguém "
     u8"procurará pregar-lhe mentiras."_cp850},
    {u8"abacate"_cp850, u8"Maduro: prosperidade. Verde: contrariedade."_cp850},
    {u8"abacaxi"_cp850,
     u8"Comer abacaxi: prazer caro. Descascar um abacaxi: encrenca alheia."_cp850},
    {u8"abade"_cp850, u8"V. sacerdote."_cp850},
    {u8"abadia"_cp850,
     u8"Abadia vista de longe: paz de espírito. Abadia em ruínas: glória perdida."_cp850},
    {u8"abandonar"_cp850,
     u8"Abandonar alguém: arrependimento tardio. Ser abandonado: volta de um ausente."_cp850},
    {u8"abelha"_cp850,
     u8"Abelhas trabalhando: lucro honesto. Levar uma ferroada: ofensa de um amigo. Enxame: "
     u8"abundância."_cp850},
    {u8"abismo"_cp850, u8"Estar à beira de um abismo: decisão urgente. Cair nele: desonra."_cp850},
    {u8"abóbora"_cp850, u8"Abóbora madura: despensa cheia. Abóbora podre: amigo ingrato."_cp850},
    {u8"abordagem"_cp850,
     u8"Ser abordado por um estranho: proposta suspeita. Piratas abordando um navio: sócio "
     u8"desonesto."_cp850},
    {u8"aborto"_cp850,
     u8"Sofrer um aborto: plano malogrado. Saber do aborto de outra mulher: má notícia."_cp850},
    {u8"abotoar"_cp850, u8"V botão."_cp850},
    {u8"abraço"_cp850,
     u8"Abraçar um amigo: reconciliação. Abraço de um desconhecido: viagem."_cp850},
    {u8"abrigo"_cp850, u8"Procurar um abrigo contra a chuva: aborrecimentos."_cp850},
    {u8"abrir"_cp850,
     u8"Abrir uma porta: V. porta. Abrir uma janela: boa notícia. Uma gaveta: achado feliz. Uma "
     u8"carta: surpresa agradável. Um cofre: fortuna. Um baú velho: herança. Um livro: conselho de "
     u8"um ancião. Uma caixa vazia: decepção. Um presente: gratidão de um protegido. Uma garrafa: "
     u8"comemoração. Um portão: convite para uma festa. Um guarda-chuva dentro de casa: azar. Não "
     u8"conseguir abrir: obstáculo difícil. Ver outra pessoa abrir: ciúme."_cp850},
    {u8"absinto"_cp850, u8"Tomar essa bebida: desgraça, doença."_cp850},
    {u8"acácia"_cp850, u8"Acácia em flor: amor correspondido."_cp850},
    {u8"academia"_cp850,
     u8"Academia de letras: honrarias. Academia de esgrima: rivalidade leal."_cp850},
    {u8"açafrão"_cp850,
     u8"Colher açafrão: ganho modesto e certo. Temperar com açafrão: visita de cerimônia."_cp850},
    {u8"acamado"_cp850, u8"V. cama e doença."_cp850},
    {u8"acampamento"_cp850,
     u8"Acampar: mudança de residência. Acampamento de soldados: desavença entre vizinhos."_cp850},
    {u8"acender"_cp850, u8"V. fogo, fósforo, incêndio."_cp850},
    {u8"acidente"_cp850,
     u8"Presenciar um acidente: perigo evitado. Sofrer um acidente: mal menor. Acidente no mar: V. "
     u8"naufrágio."_cp850},
    {u8"ácido"_cp850, u8"Sabor ácido na boca: desgosto. Derramar ácido: palavra imprudente."_cp850},
    {u8"acocorado"_cp850,
     u8"Ficar acocorado: humilhação. Ver alguém assim: hóspede inesperado."_cp850},
    {u8"açougue"_cp850,
     u8"Entrar num açougue: gastos imprevistos. Açougueiro cortando carne: separação."_cp850},
    {u8"acrobacia"_cp850,
     u8"Fazer acrobacias: êxito arriscado. Cair do trapézio: imprudência castigada."_cp850},
    {u8"acuar"_cp850, u8"Acuar um animal: triunfo. Ser acuado: cobrança de dívidas."_cp850},
    {u8"açúcar"_cp850,
     u8"Pôr açúcar no café: doçura na vida. Derramar açúcar: pequeno prejuízo."_cp850},
    {u8"açucena"_cp850,
     u8"Açucenas brancas: pureza de sentimentos. Açucena murcha: fim de um namoro."_cp850},
    {u8"acusação"_cp850,
     u8"Ser acusado injustamente: inocência provada. Acusar alguém: vergonha."_cp850},
    {u8"adaga"_cp850, u8"V. arma branca"_cp850},
    {u8"adão"_cp850, u8"Adão no paraíso: tentação a evitar."_cp850},
    {u8"adega"_cp850,
     u8"Adega bem abastecida: anos de fartura. Adega vazia: economias perdidas."_cp850},
    {u8"adernar"_cp850, u8"V. naufrágio."_cp850},
    {u8"adeus"_cp850, u8"V. despedida."_cp850},
    {u8"adobe"_cp850, u8"O mesmo significado de tijolo."_cp850},
    {u8"adulação"_cp850, u8"Mesmo significado que adular."_cp850},
    {u8"adultério"_cp850,
     u8"Cometer adultério: perigo de escândalo. Ser traído pelo cônjuge: fidelidade "
     u8"comprovada."_cp850},
    {u8"advogado"_cp850,
     u8"Consultar um advogado: mau negócio evitado. Ouvir um advogado discursar: palavreado "
     u8"vão."_cp850},
    {u8"aerólito"_cp850, u8"Mesmo significado que meteoro."_cp850},
    {u8"aeroplano"_cp850, u8"V. avião."_cp850},
    {u8"afiar"_cp850, u8"V. amolar."_cp850},
    {u8"afilhado"_cp850,
     u8"Ganhar um afilhado: alegria em família. Afilhado doente: preocupação breve."_cp850},
    {u8"aflição"_cp850, u8"Sentir aflição: contentamento próximo."_cp850},
    {u8"afogar"_cp850, u8"Afogar-se: falência. Tirar alguém da água: boa ação premiada."_cp850},
    {u8"afônico"_cp850,
     u8"Ficar afônico: calúnia sem resposta. Tentar gritar sem voz: socorro tardio."_cp850},
    {u8"áfrica"_cp850, u8"Viajar pela África: aventura lucrativa."_cp850},
    {u8"afronta"_cp850,
     u8"Engolir uma afronta: estima de gente importante. Afrontar alguém: inimizade "
     u8"perigosa."_cp850},
    {u8"afrouxar"_cp850,
     u8"Afrouxar uma corda: descanso merecido. Afrouxar as rédeas: desobediência."_cp850},
    {u8"agarrar"_cp850,
     u8"Agarrar um ladrão: recompensa. Agarrar-se a um galho: salvação na última hora."_cp850},
    {u8"agilidade"_cp850, u8"V. acrobacia."_cp850},
    {u8"agonia"_cp850, u8"V. morte."_cp850},
    {u8"agradar"_cp850,
     u8"Agradar a um superior: promoção. Receber agrados: pedido de empréstimo."_cp850},
    {u8"agradecer"_cp850,
     u8"Agradecer um favor: boa reputação. Ouvir agradecimentos: esforço reconhecido."_cp850},
    {u8"agressão"_cp850,
     u8"Sofrer uma agressão: injustiça. Agredir alguém: perda de um amigo."_cp850},
    {u8"agrião"_cp850,
     u8"Salada de agrião: cura de um mal antigo. Colher agrião à beira do rio: amor "
     u8"sincero."_cp850},
    {u8"água"_cp850,
     u8"Beber água fresca: saúde e ânimo. Beber água morna: indisposição leve. Água limpa e "
     u8"corrente: bem-estar duradouro. Água turva: más intenções. Cair na água: susto sem maiores "
     u8"danos. Andar sobre a água: sucesso numa empreitada difícil. Carregar água na peneira: "
     u8"canseira sem proveito. Derramar água no chão: perda de dinheiro. Banhar-se em água clara: "
     u8"perdão."_cp850},
    {u8"aguardente"_cp850, u8"V. cachaça."_cp850},
    {u8"águia"_cp850,
     u8"Águia voando alto: ambição realizada. Águia presa: queda de um poderoso."_cp850},
    {u8"agulha"_cp850,
     u8"Enfiar a linha na agulha: negócio acertado. Picar o dedo na agulha: intriga miúda."_cp850},
    {u8"ajudar"_cp850,
     u8"Ajudar quem precisa: favor devolvido. Pedir ajuda em vão: abandono dos amigos."_cp850},
    {u8"alambique"_cp850, u8"Alambique destilando: lucro lento, gota a gota."_cp850},
    {u8"alçapão"_cp850,
     u8"Abrir um alçapão: descoberta de um segredo. Cair num alçapão: cilada de falsos "
     u8"amigos."_cp850},
    {u8"alcova"_cp850, u8"Alcova enfeitada com flores: casamento à vista."_cp850},
    {u8"alcunha"_cp850,
     u8"Ser chamado por um apelido: popularidade. Pôr alcunha em alguém: desafeto."_cp850},
    {u8"alecrim"_cp850,
     u8"Perfume de alecrim: reencontro feliz. Plantar alecrim: proteção contra o "
     u8"mau-olhado."_cp850},
    {u8"aleijão"_cp850,
     u8"Ver um aleijão: contratempo nos negócios. Dar esmola a um aleijado: bênção."_cp850},
    {u8"alfaiate"_cp850,
     u8"Tirar medidas no alfaiate: cargo novo. Brigar com ele: conta atrasada."_cp850},
    {u8"alfanje"_cp850, u8"V. arma branca."_cp850},
    {u8"alfinete"_cp850,
     u8"Espetar-se num alfinete: crítica de um colega. Achar um alfinete: pequena sorte."_cp850},
    {u8"alforje"_cp850, u8"Alforje cheio: viagem proveitosa."_cp850},
    {u8"alga"_cp850, u8"Enroscar-se em algas: compromisso difícil de desfazer."_cp850},
    {u8"algarismos"_cp850, u8"V. números."_cp850},
    {u8"algemas"_cp850,
     u8"Estar algemado: apuros passageiros. Livrar-se das algemas: fim de uma obrigação "
     u8"pesada."_cp850},
    {u8"algodão"_cp850,
     u8"Campo de algodão em flor: anos bons. Colher algodão: salário justo. Comer algodão-doce: "
     u8"alegria breve, mas sincera."_cp850},
    {u8"alho"_cp850,
     u8"Comer alho: língua solta. Plantar alho: reserva para o futuro. Colher alho: dinheiro ganho "
     u8"com muito esforço. Descascar alho: briga por ninharias. Sentir o cheiro de alho: desprezo "
     u8"de gente invejosa. Pendurar uma réstia de alho atrás da porta: inveja afastada. Alho cru: "
     u8"trabalho penoso. Alho cozido: brandura de um inimigo. Comprar alho: conversa com gente "
     u8"falsa."_cp850},
    {u8"aliança"_cp850, u8"V. anel"_cp850},
    {u8"alimentos"_cp850,
     u8"Mesa cheia: abastança. Almoçar com apetite: convite de amigos. Comida estragada: má "
     u8"companhia. Dar de comer a quem tem fome: graça alcançada."_cp850},
    {u8"alma"_cp850, u8"V. fantasma."_cp850},
    {u8"almanaque"_cp850,
     u8"Folhear um almanaque: notícias curiosas. Ver nele as fases da lua: colheita farta."_cp850},
    {u8"almeirão"_cp850,
     u8"Almeirão amargo: dissabor breve. Colhê-lo na horta: pobreza honrada."_cp850},
    {u8"almíscar"_cp850, u8"Perfume de almíscar: aventura amorosa, vaidade."_cp850},
    {u8"almoço"_cp850, u8"V. alimento."_cp850},
    {u8"alpendre"_cp850, u8"V. varanda."_cp850},
    {u8"altar"_cp850,
     u8"Ajoelhar-se diante do altar: pedido atendido. Altar abandonado: promessa esquecida."_cp850},
    {u8"altercação"_cp850, u8"V. discussão."_cp850},
    {u8"alugar"_cp850,
     u8"Alugar uma casa: vida nova. Pôr um imóvel para alugar: renda segura."_cp850},
    {u8"alvorada"_cp850,
     u8"Alvorada clara: esperança renovada. Alvorada chuvosa: atraso nos negócios."_cp850},
    {u8"amamentar"_cp850,
     u8"Amamentar uma criança: lar abençoado. Ver uma mãe amamentando: dias de sossego."_cp850},
    {u8"amanhecer"_cp850, u8"V. alvorada."_cp850},
    {u8"amante"_cp850,
     u8"Ter um amante: má fama. Ver o amante com outra pessoa: rival desmascarado."_cp850},
    {u8"amarelo"_cp850, u8"V. cor."_cp850},
    {u8"amarrotado"_cp850, u8"Roupa amarrotada: descrédito."_cp850},
    {u8"ambulância"_cp850,
     u8"Ambulância passando: notícia de doença. Ser levado numa ambulância: recuperação."_cp850},
    {u8"ameaçar"_cp850,
     u8"Ameaçar alguém: questão na justiça. Receber ameaças: vitória sobre os invejosos."_cp850},
    {u8"ameixa"_cp850,
     u8"Ameixas maduras: namoro feliz. Verdes: impaciência. Secas: velhice tranquila."_cp850},
    {u8"amêndoas"_cp850,
     u8"Quebrar amêndoas: dificuldade vencida. Amêndoas doces: carinho. Amargas: mágoa."_cp850},
    {u8"amigo"_cp850,
     u8"Encontrar um amigo: apoio certo. Brigar com um amigo: laços reforçados. Amigo morto: "
     u8"notícias dele."_cp850},
    {u8"amolar"_cp850,
     u8"Amolar ou afiar uma faca: discussão. Ouvir a flauta do amolador na rua: visita sem "
     u8"aviso."_cp850},
    {u8"amoníaco"_cp850, u8"Cheiro de amoníaco: verdade desagradável, mas necessária."_cp850},
    {u8"amora"_cp850,
     u8"Colher amoras: pequenos prazeres. Mãos manchadas de amora: culpa à vista."_cp850},
    {u8"amurada"_cp850, u8"Debruçar-se na amurada: curiosidade perigosa."_cp850},
    {u8"anágua"_cp850, u8"Anágua à mostra: vexame. Anágua rendada: vaidade discreta."_cp850},
    {u8"anão"_cp850, u8"Anão dos contos de fadas: ajuda inesperada."_cp850},
    {u8"âncora"_cp850,
     u8"Lançar a âncora: vida assentada. Levantar a âncora: novos rumos. Perder a âncora: arrimo "
     u8"perdido."_cp850},
    {u8"andorinha"_cp850,
     u8"Andorinhas: boas notícias de longe. Ninho de andorinha: felicidade no lar."_cp850},
    {u8"andrajos"_cp850, u8"O mesmo significado de farrapos."_cp850},
    {u8"anel"_cp850,
     u8"Ganhar um anel: noivado. Perder a aliança: briga de casal. Anel quebrado: "
     u8"rompimento."_cp850},
    {u8"animal"_cp850, u8"V. separadamente os diversos animais."_cp850},
    {u8"aniversário"_cp850,
     u8"Soprar as velas do bolo: vida longa. Esquecer um aniversário: amizade esfriada."_cp850},
    {u8"anjo"_cp850,
     u8"Anjo da guarda: proteção divina. Anjo de semblante triste: aviso do céu."_cp850},
    {u8"anum"_cp850, u8"Ouvir o canto do anum: mau agouro."_cp850},
    {u8"anzol"_cp850,
     u8"Pescar com anzol: paciência recompensada. Anzol sem isca: esforço inútil."_cp850},
    {u8"apagar"_cp850, u8"V. fogo, incêndio, etc."_cp850},
    {u8"apelido"_cp850, u8"V. alcunha."_cp850},
    {u8"apertar"_cp850,
     u8"Apertar a mão de alguém: acordo sincero. Sapato apertado: dinheiro curto."_cp850},
    {u8"aplaudir"_cp850,
     u8"Aplaudir alguém: inveja. Receber aplausos: desilusão. Aplausos ao longe: fama."_cp850},
    {u8"apoplexia"_cp850, u8"V. congestão."_cp850},
    {u8"aposta"_cp850,
     u8"Fazer uma aposta: risco desnecessário. Ganhar: lucro enganoso. Perder: lição "
     u8"proveitosa."_cp850},
    {u8"apóstolo"_cp850,
     u8"Apóstolo pregando: consolo. Os doze apóstolos reunidos: união da família."_cp850},
    {u8"aqueduto"_cp850, u8"Aqueduto com água correndo: riqueza."_cp850},
    {u8"arado"_cp850, u8"Conduzir o arado: pão garantido."_cp850},
    {u8"aranha"_cp850,
     u8"Matar uma aranha: inimigo vencido. Picada de aranha: rival perigoso. Aranha na parede: "
     u8"dinheiro a caminho."_cp850},
    {u8"arara"_cp850, u8"V. aves."_cp850},
    {u8"archote"_cp850, u8"V. fogo."_cp850},
    {u8"arco"_cp850,
     u8"Atirar com arco e flecha: desejo realizado. Arco quebrado: aliado perdido."_cp850},
    {u8"arco-íris"_cp850,
     u8"Arco-íris no céu: felicidade depois das provações. Arco-íris duplo: sorte em dobro."_cp850},
    {u8"areia"_cp850, u8"Castelos de areia: ilusões. Areia nos olhos: engano."_cp850},
    {u8"arma branca"_cp850,
     u8"Ver uma arma branca, como um punhal, uma adaga ou um alfanje: discórdia. Ser ferido por "
     u8"ela: traição de alguém próximo. Empunhá-la: desafio aceito."_cp850},
    {u8"arma de fogo"_cp850,
     u8"Disparar uma arma de fogo: cólera perigosa. Ouvir tiros ao longe: boato alarmante. Limpar "
     u8"uma arma: ameaça afastada."_cp850},
    {u8"armadura"_cp850,
     u8"Vestir uma armadura: segurança. Armadura enferrujada: defesa inútil."_cp850},
    {u8"armário"_cp850,
     u8"Armário cheio: bens guardados. Vazio: visita de um credor. Trancado: desconfiança."_cp850},
    {u8"arrumar"_cp850,
     u8"Arrumar a casa: visita importante. Arrumar as malas: fim de uma espera."_cp850},
    {u8"árvore"_cp850,
     u8"Árvore florida: amor e alegrias. Árvore carregada de frutos: prole numerosa. Árvore seca: "
     u8"luto de alguém próximo. Árvore sem folhas: privações. Subir numa árvore: ascensão social. "
     u8"Cair dela: perda de emprego. Cortar uma árvore: prejuízo por descuido. Plantar uma árvore: "
     u8"fruto do esforço. Árvore derrubada pelo vento: infortúnio. Descansar à sombra de uma "
     u8"árvore: amparo de um poderoso. Frutos: V. cada um deles."_cp850},
    {u8"asno"_cp850, u8"V. burro."_cp850},
    {u8"assassinato"_cp850,
     u8"Presenciar um assassinato: sofrimento alheio. Cometer um: remorso. Ser a vítima: fim de um "
     u8"tormento."_cp850},
    {u8"assobio"_cp850,
     u8"Assobiar distraído: folga no trabalho. Ouvir um assobio no escuro: inimigo à "
     u8"espreita."_cp850},
    {u8"ataúde"_cp850, u8"V. esquife."_cp850},
    {u8"atolar"_cp850, u8"V. barro e lama."_cp850},
    {u8"ator"_cp850,
     u8"Ator ou atriz em cena: falsas aparências. Representar num palco: fingimento descoberto. "
     u8"Aplaudir um ator famoso: amizade interesseira."_cp850},
    {u8"atriz"_cp850, u8"V. ator."_cp850},
    {u8"automóvel"_cp850, u8"V. carro."_cp850},
    {u8"aves"_cp850,
     u8"Aves voando: bons ventos. Aves cantando: harmonia no amor. Aves engaioladas: planos "
     u8"tolhidos. Soltá-las: alívio. Aves mortas: desalento. Aves de rapina: V. águia. Aves de "
     u8"bela plumagem: casamento vantajoso. Araras ou papagaios falando: mexericos. Galinhas no "
     u8"terreiro: mesa farta. Pegar aves com a mão: lucro fácil. Revoada de aves: mudança de "
     u8"terra. Ninhos com filhotes: bons frutos."_cp850},
    {u8"avião"_cp850,
     u8"Viajar de avião: subida rápida. Avião cruzando o céu: carta do estrangeiro."_cp850},
    {u8"azeite"_cp850, u8"Beber azeite: viagem inesperada. Entornar azeite: acidente grave."_cp850},
    {u8"azeitona"_cp850,
     u8"Colher azeitonas: paz depois de uma luta. Engolir um caroço: embaraço."_cp850},
    {u8"azul"_cp850, u8"V. cor."_cp850},
}};

const char* interpretar(const char* sonho) {
    for (const verbete& entrada : dicionario)
        if (std::strcmp(sonho, entrada.palavra) == 0) return entrada.interpretacao;
    return palavra_nao_encontrada;
}

bool inicia_locucao(std::string_view inicio) {
    if (inicio.empty()) return false;
    for (const verbete& entrada : dicionario) {
        const std::string_view palavra{entrada.palavra};
        if (palavra.size() > inicio.size() && palavra.starts_with(inicio) &&
            palavra[inicio.size()] == ' ')
            return true;
    }
    return false;
}
