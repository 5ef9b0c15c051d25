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
     u8"Comer abacaxi: prazer que cobra o seu preço. Descascar um abacaxi: problema alheio "
     u8"que acabará em suas mãos. Ganhar um de presente: convite inesperado."_cp850},
    {u8"abade"_cp850, u8"V. sacerdote."_cp850},
    {u8"abadia"_cp850,
     u8"Abadia vista de longe: paz de espírito. Entrar nela: alívio de uma preocupação "
     u8"antiga. Abadia em ruínas: esperança que não se cumpriu."_cp850},
    {u8"abandonar"_cp850,
     u8"Deixar alguém para trás: arrependimento tardio. Sentir-se abandonado: volta de quem "
     u8"se afastou. Abandonar a casa onde mora: mudança completa de vida."_cp850},
    {u8"abelha"_cp850,
     u8"Abelhas trabalhando: lucro honesto. Levar uma ferroada: ofensa de um amigo, logo "
     u8"perdoada. Matar uma abelha: prejuízo causado pela impaciência. Enxame: abundância."_cp850},
    {u8"abismo"_cp850,
     u8"Estar à beira de um abismo: decisão que não pode esperar. Cair nele: perda de "
     u8"dinheiro ou de posição. Atravessá-lo sem medo: triunfo sobre os inimigos."_cp850},
    {u8"abóbora"_cp850,
     u8"Abóbora madura na horta: ganho que cresce devagar. Comer doce de abóbora: carinho "
     u8"de gente simples. Abóbora podre: decepção com alguém em quem você confiava."_cp850},
    {u8"abordagem"_cp850,
     u8"Abordar alguém para puxar conversa: coragem que trará uma amizade nova. Ser "
     u8"abordado por um estranho na rua: proposta que pede cautela. Piratas na abordagem de "
     u8"um navio: disputa por dinheiro."_cp850},
    {u8"aborto"_cp850,
     u8"Sonhar com um aborto: plano interrompido antes da hora. Saber que alguém perdeu o "
     u8"bebê: notícia triste de uma pessoa querida."_cp850},
    {u8"abotoar"_cp850, u8"V botão."_cp850},
    {u8"abraço"_cp850,
     u8"Abraçar um amigo: pequena desavença que logo se desfaz. Abraço de um desconhecido: "
     u8"viagem. Abraço demorado da pessoa amada: fidelidade."_cp850},
    {u8"abrigo"_cp850, u8"Procurar um abrigo contra a chuva: aborrecimentos."_cp850},
    {u8"abrir"_cp850,
     u8"Abrir uma porta: V. porta. Abrir uma janela: boas notícias a caminho. Uma gaveta: "
     u8"segredo que vem à tona. Uma carta: surpresa agradável. Um cofre: ganho de dinheiro. "
     u8"Um baú velho: herança inesperada. Um livro: conselho útil de uma pessoa mais velha. "
     u8"Uma caixa vazia: promessa que não será cumprida. Um presente: gratidão de quem você "
     u8"ajudou. Não conseguir abrir: obstáculo que pede outra chave. Ver outra pessoa "
     u8"abrir: ciúme."_cp850},
    {u8"absinto"_cp850, u8"Tomar essa bebida: desgraça, doença."_cp850},
    {u8"acácia"_cp850, u8"Acácia em flor: amor que será correspondido."_cp850},
    {u8"academia"_cp850,
     u8"Treinar numa academia: disposição para enfrentar uma fase exigente. Desistir no "
     u8"meio do treino: plano deixado pela metade. Tomar posse numa academia de letras: "
     u8"reconhecimento que tarda, mas chega."_cp850},
    {u8"açafrão"_cp850,
     u8"Temperar a comida com açafrão: rotina que ganha cor. Colher açafrão: ganho modesto, "
     u8"mas certo. Manchar a roupa de açafrão: comentário maldoso que custa a sair."_cp850},
    {u8"acamado"_cp850, u8"V. cama e doença."_cp850},
    {u8"acampamento"_cp850,
     u8"Armar a barraca num acampamento: mudança de residência. Acampar com amigos: dias "
     u8"alegres. Acampamento de soldados: desavenças entre vizinhos."_cp850},
    {u8"acender"_cp850, u8"V. fogo, fósforo, incêndio."_cp850},
    {u8"acidente"_cp850,
     u8"Presenciar um acidente: aviso para redobrar a cautela. Sofrer um acidente: susto "
     u8"sem maiores consequências. Socorrer os feridos: gratidão de quem menos se espera. "
     u8"Acidente no mar: V. naufrágio."_cp850},
    {u8"ácido"_cp850,
     u8"Sabor ácido na boca: desgosto. Queimar-se com ácido: perigo causado por gente "
     u8"invejosa. Derramar ácido: palavras ásperas de que se arrependerá."_cp850},
    {u8"acocorado"_cp850,
     u8"Ficar acocorado: vontade de se esconder de um problema. Ver alguém acocorado junto "
     u8"ao fogo: conversa longa e amiga."_cp850},
    {u8"açougue"_cp850,
     u8"Entrar num açougue: aviso para cuidar da saúde. Comprar carne para o churrasco: "
     u8"festa com amigos. Açougueiro cortando carne: discussão violenta."_cp850},
    {u8"acrobacia"_cp850,
     u8"Assistir a acrobacias: negócio arriscado. Fazer acrobacias: sucesso que exige "
     u8"esforço. Cair no meio do número: imprudência castigada."_cp850},
    {u8"acuar"_cp850,
     u8"Acuar um animal: vitória sobre um rival. Sentir-se acuado: dívidas que apertam."_cp850},
    {u8"açúcar"_cp850,
     u8"Pôr açúcar no cafezinho: vida mais doce. Comprar açúcar: elogio interessado. "
     u8"Derramar açúcar: pequeno prejuízo por distração."_cp850},
    {u8"açucena"_cp850,
     u8"Açucenas brancas: pureza de sentimentos. Colhê-las: casamento feliz. Açucena "
     u8"murcha: fim de um namoro."_cp850},
    {u8"acusação"_cp850,
     u8"Ser acusado injustamente: inocência que ficará provada. Acusar alguém: remorso."_cp850},
    {u8"adaga"_cp850, u8"V. arma branca"_cp850},
    {u8"adão"_cp850, u8"Adão no paraíso: tentação a que convém resistir."_cp850},
    {u8"adega"_cp850,
     u8"Adega bem abastecida: anos de abundância. Adega vazia: economias que escorrem pelos "
     u8"dedos. Descer a uma adega escura: segredo que será revelado."_cp850},
    {u8"adernar"_cp850, u8"V. naufrágio."_cp850},
    {u8"adeus"_cp850, u8"V. despedida."_cp850},
    {u8"adobe"_cp850, u8"O mesmo significado de tijolo."_cp850},
    {u8"adulação"_cp850, u8"Mesmo significado que adular."_cp850},
    {u8"adultério"_cp850,
     u8"Cometer adultério: escândalo que ainda se pode evitar. Descobrir uma traição do "
     u8"cônjuge: desconfiança sem motivo. Saber do adultério alheio: mexericos na "
     u8"vizinhança."_cp850},
    {u8"advogado"_cp850,
     u8"Consultar um advogado: conselho que evitará um mau negócio. Defender uma causa como "
     u8"advogado: novas responsabilidades. Ouvir um advogado no tribunal: notícia de uma "
     u8"disputa."_cp850},
    {u8"aerólito"_cp850, u8"Mesmo significado que meteoro."_cp850},
    {u8"aeroplano"_cp850, u8"V. avião."_cp850},
    {u8"afiar"_cp850, u8"V. amolar."_cp850},
    {u8"afilhado"_cp850,
     u8"Ganhar um afilhado: responsabilidade que trará alegrias. Afilhado doente: "
     u8"preocupação que logo passa. Brincar com ele: dias serenos."_cp850},
    {u8"aflição"_cp850, u8"Sentir aflição: contentamento próximo."_cp850},
    {u8"afogar"_cp850,
     u8"Afogar-se: negócio que vai a pique. Salvar-se a tempo: saída inesperada para uma "
     u8"dívida. Tirar alguém da água: gratidão duradoura."_cp850},
    {u8"afônico"_cp850,
     u8"Ficar afônico: segredo que é melhor guardar. Tentar gritar sem voz: medo de não ser "
     u8"ouvido."_cp850},
    {u8"áfrica"_cp850,
     u8"Viajar pela África: longa jornada e encontro com as próprias raízes. Voltar de lá: "
     u8"saudade."_cp850},
    {u8"afronta"_cp850,
     u8"Engolir uma afronta em silêncio: estima de pessoas importantes. Afrontar alguém: "
     u8"inimizade que custará caro."_cp850},
    {u8"afrouxar"_cp850,
     u8"Afrouxar uma corda: descanso merecido. Afrouxar o cinto: mesa farta. Parafuso que "
     u8"se afrouxa: autoridade que se perde."_cp850},
    {u8"agarrar"_cp850,
     u8"Agarrar algo com força: avareza. Agarrar um ladrão: recompensa. Ser agarrado à "
     u8"força: complicação com a justiça."_cp850},
    {u8"agilidade"_cp850, u8"V. acrobacia."_cp850},
    {u8"agonia"_cp850, u8"V. morte."_cp850},
    {u8"agradar"_cp850,
     u8"Esforçar-se para agradar a alguém: desejo de ser aceito. Receber agrados: falsidade "
     u8"de quem se diz amigo."_cp850},
    {u8"agradecer"_cp850,
     u8"Agradecer um favor: boa ação que voltará para você. Ouvir um agradecimento: esforço "
     u8"reconhecido."_cp850},
    {u8"agressão"_cp850,
     u8"Sofrer uma agressão: desavença com vizinhos. Agredir alguém: perda de um amigo. "
     u8"Presenciar uma briga: acontecimento inesperado."_cp850},
    {u8"agrião"_cp850,
     u8"Salada de agrião: saúde. Colher agrião à beira do rio: amor sincero. Agrião murcho: "
     u8"cansaço."_cp850},
    {u8"água"_cp850,
     u8"Beber água fresca: saúde e ânimo. Beber água morna: indisposição leve. Água limpa e "
     u8"corrente: prosperidade duradoura. Água turva: más intenções. Cair na água: perigo "
     u8"que passará sem danos. Andar sobre a água: sucesso numa empreitada difícil. "
     u8"Carregar água na peneira: canseira sem proveito. Derramar água: perda de dinheiro. "
     u8"Banhar-se em água clara: perdão."_cp850},
    {u8"aguardente"_cp850, u8"V. cachaça."_cp850},
    {u8"águia"_cp850,
     u8"Águia voando alto: ambições realizadas. Águia presa: humilhação de um poderoso. "
     u8"Matar uma águia: vitória sobre um inimigo forte."_cp850},
    {u8"agulha"_cp850,
     u8"Enfiar a linha na agulha: paciência que dará resultado. Picar o dedo: intriga "
     u8"miúda. Procurar uma agulha no palheiro: busca que não vale o esforço."_cp850},
    {u8"ajudar"_cp850,
     u8"Dar uma mão a quem precisa: favor que lhe será devolvido. Receber ajuda: dívida de "
     u8"gratidão. Pedir ajuda e não ser atendido: decepção."_cp850},
    {u8"alambique"_cp850,
     u8"Destilar cachaça no alambique: lucro que vem devagar, gota a gota."_cp850},
    {u8"alçapão"_cp850,
     u8"Abrir um alçapão: lembrança esquecida que reaparece. Cair num alçapão: armadilha de "
     u8"falsos amigos. Fechá-lo com força: perigo evitado."_cp850},
    {u8"alcova"_cp850,
     u8"Entrar numa alcova: segredo de amor. Alcova enfeitada com flores: casamento à "
     u8"vista."_cp850},
    {u8"alcunha"_cp850, u8"Ganhar uma alcunha: nome que vai correr de boca em boca."_cp850},
    {u8"alecrim"_cp850,
     u8"Sentir o perfume do alecrim: boas lembranças. Plantar alecrim: proteção contra o "
     u8"mau-olhado."_cp850},
    {u8"aleijão"_cp850,
     u8"Sonhar com uma deficiência no próprio corpo: obstáculo que será vencido com "
     u8"paciência. Ajudar quem tem dificuldade para andar: amizade leal. Obra torta e "
     u8"malfeita: trabalho que precisará ser refeito."_cp850},
    {u8"alfaiate"_cp850,
     u8"Tirar as medidas no alfaiate: mudança de posição. Costurar como alfaiate: ofício "
     u8"honesto, mas mal pago. Discutir com ele: conta atrasada."_cp850},
    {u8"alfanje"_cp850, u8"V. arma branca."_cp850},
    {u8"alfinete"_cp850,
     u8"Espetar-se num alfinete: alfinetada de um colega. Achar um alfinete no chão: "
     u8"pequena sorte. Dar alfinetes de presente: amizade que se rompe."_cp850},
    {u8"alforje"_cp850,
     u8"Alforje cheio: provisão para tempos difíceis. Alforje vazio: viagem sem proveito."_cp850},
    {u8"alga"_cp850,
     u8"Algas boiando: sentimentos confusos. Enroscar-se nelas: compromisso do qual será "
     u8"difícil se livrar. Colher algas: ganho inesperado."_cp850},
    {u8"algarismos"_cp850, u8"V. números."_cp850},
    {u8"algemas"_cp850,
     u8"Estar algemado: dificuldades que passarão. Algemar alguém: domínio sobre um rival. "
     u8"Livrar-se das algemas: fim de uma obrigação pesada."_cp850},
    {u8"algodão"_cp850,
     u8"Campo de algodão em flor: prosperidade. Colher algodão: bom casamento. Comer "
     u8"algodão-doce: alegria breve, mas sincera."_cp850},
    {u8"alho"_cp850,
     u8"Comer alho: segredo revelado. Plantar alho: economias bem guardadas. Colher alho: "
     u8"dinheiro ganho com esforço. Descascar alho: briga por ninharias. Sentir cheiro de "
     u8"alho: desprezo de pessoas invejosas. Pendurar uma réstia de alho atrás da porta: "
     u8"proteção contra o mal. Alho cru: trabalho penoso. Alho cozido: reconciliação. "
     u8"Comprar alho: conversa com falsos amigos."_cp850},
    {u8"aliança"_cp850, u8"V. anel"_cp850},
    {u8"alimentos"_cp850,
     u8"Mesa cheia de alimentos: fartura. Comer com apetite: boa disposição. Alimentos "
     u8"estragados: doença. Dar alimentos a quem tem fome: bênção."_cp850},
    {u8"alma"_cp850, u8"V. fantasma."_cp850},
    {u8"almanaque"_cp850,
     u8"Folhear um almanaque: curiosidade satisfeita. Consultar as suas datas: prazo que se "
     u8"aproxima. Almanaque antigo de farmácia: lembranças da infância."_cp850},
    {u8"almeirão"_cp850,
     u8"Almeirão amargo no prato: desgosto que logo passa. Colhê-lo na horta: vida simples "
     u8"e tranquila."_cp850},
    {u8"almíscar"_cp850, u8"Perfume de almíscar: aventura amorosa, vaidade."_cp850},
    {u8"almoço"_cp850, u8"V. alimento."_cp850},
    {u8"alpendre"_cp850, u8"V. varanda."_cp850},
    {u8"altar"_cp850,
     u8"Ajoelhar-se diante do altar: consolo. Altar enfeitado: casamento. Altar abandonado: "
     u8"promessa esquecida."_cp850},
    {u8"altercação"_cp850, u8"V. discussão."_cp850},
    {u8"alugar"_cp850,
     u8"Alugar uma casa: mudança de endereço e de planos. Pôr um imóvel para alugar: renda "
     u8"pequena e segura. Alguém alugando os seus ouvidos: paciência posta à prova."_cp850},
    {u8"alvorada"_cp850,
     u8"Assistir à alvorada: esperança renovada. Alvorada chuvosa: atraso nos negócios. "
     u8"Alvorada clara: começo feliz."_cp850},
    {u8"amamentar"_cp850,
     u8"Amamentar um bebê: ternura que dará frutos. Ver uma mãe amamentando: notícia de um "
     u8"nascimento."_cp850},
    {u8"amanhecer"_cp850, u8"V. alvorada."_cp850},
    {u8"amante"_cp850,
     u8"Ter um amante: perigo de escândalo. Ver o amante com outra pessoa: ciúme sem "
     u8"fundamento. Despedir-se dele: fim de uma ilusão."_cp850},
    {u8"amarelo"_cp850, u8"V. cor."_cp850},
    {u8"amarrotado"_cp850,
     u8"Sair com a roupa amarrotada: desleixo que pode custar uma boa impressão. Passá-la a "
     u8"ferro: problema resolvido com cuidado."_cp850},
    {u8"ambulância"_cp850,
     u8"Ambulância passando com a sirene ligada: notícia de doença. Ser levado numa "
     u8"ambulância: recuperação. Chamar uma ambulância: ajuda que chegará a tempo."_cp850},
    {u8"ameaçar"_cp850,
     u8"Ameaçar alguém: fraqueza disfarçada de força. Receber ameaças: apoio de amigos "
     u8"fiéis."_cp850},
    {u8"ameixa"_cp850,
     u8"Ameixas maduras: prazer. Verdes: mal-estar leve. Secas: velhice tranquila. Colher "
     u8"ameixas: amor correspondido."_cp850},
    {u8"amêndoas"_cp850,
     u8"Quebrar amêndoas: dificuldade vencida com paciência. Amêndoas doces: alegria. "
     u8"Amargas: mágoa guardada."_cp850},
    {u8"amigo"_cp850,
     u8"Encontrar um amigo: boas notícias. Brigar com um amigo: reconciliação. Amigo "
     u8"doente: preocupação. Amigo morto: vida longa para ele."_cp850},
    {u8"amolar"_cp850,
     u8"Amolar uma faca: discussão. Amolar uma tesoura: separação. Ouvir a flauta do "
     u8"amolador na rua: visita sem aviso."_cp850},
    {u8"amoníaco"_cp850, u8"Cheiro de amoníaco: verdade desagradável, mas necessária."_cp850},
    {u8"amora"_cp850,
     u8"Colher amoras no pé: pequenos prazeres da infância. Mãos manchadas de amora: "
     u8"travessura descoberta."_cp850},
    {u8"amurada"_cp850,
     u8"Debruçar-se na amurada do navio: curiosidade que convém conter. Contemplar o mar "
     u8"dali: viagem próxima. Amurada alta em volta de uma casa: desconfiança dos vizinhos."_cp850},
    {u8"anágua"_cp850,
     u8"Anágua aparecendo por baixo da saia: descuido que todos vão notar. Anágua rendada: "
     u8"vaidade discreta."_cp850},
    {u8"anão"_cp850,
     u8"Anão dos contos de fadas: ajuda que vem de onde menos se espera. Anão de jardim: "
     u8"sorte miúda, mas constante. Conversar com um anão: conselho sábio."_cp850},
    {u8"âncora"_cp850,
     u8"Lançar a âncora: vida que enfim se assenta. Perder a âncora: projeto sem rumo. "
     u8"Apresentar um telejornal como âncora: opinião que será ouvida."_cp850},
    {u8"andorinha"_cp850,
     u8"Andorinhas voando: boas notícias de longe. Andorinha fazendo ninho: felicidade no "
     u8"lar. Uma andorinha sozinha: esforço que precisa de companhia."_cp850},
    {u8"andrajos"_cp850, u8"O mesmo significado de farrapos."_cp850},
    {u8"anel"_cp850,
     u8"Ganhar um anel: noivado. Trocar alianças: união duradoura. Perder a aliança: briga "
     u8"de casal que uma boa conversa resolve. Anel quebrado: rompimento."_cp850},
    {u8"animal"_cp850, u8"V. separadamente os diversos animais."_cp850},
    {u8"aniversário"_cp850,
     u8"Soprar as velas do próprio bolo: vida longa. Esquecer o aniversário de um amigo: "
     u8"arrependimento. Festa de aniversário cheia de gente: convites e encontros alegres."_cp850},
    {u8"anjo"_cp850,
     u8"Anjo da guarda ao seu lado: proteção. Falar com um anjo: consolo nas aflições. Anjo "
     u8"de semblante triste: aviso de perigo."_cp850},
    {u8"anum"_cp850,
     u8"Ouvir o canto do anum: mau agouro, notícia triste a caminho. Bando de anuns no "
     u8"pasto: mexericos entre vizinhos. Espantar o anum: desgosto evitado a tempo."_cp850},
    {u8"anzol"_cp850,
     u8"Pescar com anzol: paciência recompensada. Peixe que morde o anzol: lábia em que não "
     u8"se deve acreditar. Anzol sem isca: esforço inútil."_cp850},
    {u8"apagar"_cp850, u8"V. fogo, incêndio, etc."_cp850},
    {u8"apelido"_cp850, u8"V. alcunha."_cp850},
    {u8"apertar"_cp850,
     u8"Apertar a mão de alguém: acordo sincero. Sapato apertado: dinheiro curto. Abraço "
     u8"apertado: saudade que enfim se mata."_cp850},
    {u8"aplaudir"_cp850,
     u8"Aplaudir alguém: inveja disfarçada. Receber aplausos: vaidade que trará desilusões. "
     u8"Aplausos ao longe: fama."_cp850},
    {u8"apoplexia"_cp850, u8"V. congestão."_cp850},
    {u8"aposta"_cp850,
     u8"Fazer uma aposta: risco sem necessidade. Ganhar: sorte que não se repete. Perder: "
     u8"lição proveitosa."_cp850},
    {u8"apóstolo"_cp850,
     u8"Apóstolo pregando: consolo e paz. Falar com ele: bons conselhos. Os doze apóstolos "
     u8"reunidos: união da família."_cp850},
    {u8"aqueduto"_cp850, u8"Aqueduto com água correndo: prosperidade que vem de longe."_cp850},
    {u8"arado"_cp850, u8"Conduzir o arado: trabalho duro que dará frutos."_cp850},
    {u8"aranha"_cp850,
     u8"Aranha tecendo a teia: plano bem tramado. Matar uma aranha: briga. Picada de "
     u8"aranha: traição. Aranha grande na parede: dinheiro a caminho."_cp850},
    {u8"arara"_cp850, u8"V. aves."_cp850},
    {u8"archote"_cp850, u8"V. fogo."_cp850},
    {u8"arco"_cp850,
     u8"Atirar com arco e flecha: ambição realizada. Arco quebrado: plano frustrado. Passar "
     u8"sob um arco de pedra: começo de vida nova."_cp850},
    {u8"arco-íris"_cp850,
     u8"Arco-íris no céu: felicidade depois das provações. Arco-íris duplo: sorte em dobro. "
     u8"Arco-íris que se desfaz: promessa bonita que não se cumpre."_cp850},
    {u8"areia"_cp850,
     u8"Andar na areia: trabalho cansativo. Areia quente da praia: paixão. Construir "
     u8"castelos de areia: projetos sem futuro. Areia nos olhos: engano."_cp850},
    {u8"arma branca"_cp850,
     u8"Ver uma arma branca, como um punhal, uma adaga ou um alfanje: discórdia. Ser ferido "
     u8"por ela: traição de alguém próximo. Empunhá-la: coragem diante das dificuldades."_cp850},
    {u8"arma de fogo"_cp850,
     u8"Disparar uma arma de fogo: raiva que precisa ser contida. Ouvir tiros ao longe: "
     u8"boato alarmante. Limpar uma arma: precaução."_cp850},
    {u8"armadura"_cp850,
     u8"Vestir uma armadura: proteção contra inimigos. Armadura enferrujada: defesa inútil. "
     u8"Cavaleiros de armadura em desfile: honrarias."_cp850},
    {u8"armário"_cp850,
     u8"Armário cheio: fartura. Vazio: tempo de apertar o cinto. Trancado: desconfiança."_cp850},
    {u8"arrumar"_cp850,
     u8"Arrumar a casa: visita importante. Arrumar as malas: viagem próxima. Arrumar um "
     u8"emprego: dinheiro novo e novas obrigações. Não conseguir pôr nada em ordem: "
     u8"confusão nos negócios."_cp850},
    {u8"árvore"_cp850,
     u8"Árvore florida: alegria e amor. Carregada de frutos: prosperidade e família "
     u8"numerosa. Árvore seca: luto ou doença de alguém próximo. Subir numa árvore: "
     u8"ascensão social. Cair dela: perda de emprego. Cortar uma árvore: prejuízo por sua "
     u8"própria culpa. Plantar uma árvore: longevidade. Árvore derrubada pelo vento: "
     u8"desgraças. Descansar à sombra de uma árvore: proteção de um amigo poderoso. Frutos: "
     u8"V. cada um deles."_cp850},
    {u8"asno"_cp850, u8"V. burro."_cp850},
    {u8"assassinato"_cp850,
     u8"Presenciar um assassinato: aflições causadas por outros. Cometer um: remorso por "
     u8"uma falta antiga. Ser a vítima: vida longa e tranquila."_cp850},
    {u8"assobio"_cp850,
     u8"Assobiar distraído: contentamento. Ouvir um assobio no escuro: aviso. Alguém "
     u8"assobiando para chamar você: lembrança de um velho amigo."_cp850},
    {u8"ataúde"_cp850, u8"V. esquife."_cp850},
    {u8"atolar"_cp850, u8"V. barro e lama."_cp850},
    {u8"ator"_cp850,
     u8"Ator ou atriz em cena: ilusões que o tempo desfaz. Trabalhar como ator ou atriz: "
     u8"fingimento que será descoberto. Tirar uma foto com um astro da novela: amizade "
     u8"interesseira."_cp850},
    {u8"atriz"_cp850, u8"V. ator."_cp850},
    {u8"automóvel"_cp850, u8"V. carro."_cp850},
    {u8"aves"_cp850,
     u8"Aves voando: planos que ganham altura. Aves cantando: amor feliz. Aves presas numa "
     u8"gaiola: dificuldades. Soltá-las: liberdade. Matar aves: perdas. Aves mortas: "
     u8"tristeza. Aves de rapina: inimigos poderosos; V. águia. Aves de bela plumagem: "
     u8"casamento vantajoso. Galinhas no terreiro: mesa farta. Pio de aves: notícias. Pegar "
     u8"aves com as mãos: ganho fácil. Ninho com filhotes: esperança."_cp850},
    {u8"avião"_cp850,
     u8"Viajar de avião: subida rápida na vida. Avião cruzando o céu: saudade de quem "
     u8"partiu. Avião caindo: fracasso de um projeto ousado. Pilotar um avião: liderança."_cp850},
    {u8"azeite"_cp850, u8"Beber azeite: viagem inesperada. Entornar azeite: acidente grave."_cp850},
    {u8"azeitona"_cp850,
     u8"Colher azeitonas: esforço bem pago. Azeitonas no petisco: conversa agradável entre "
     u8"amigos. Engolir um caroço sem querer: susto à toa."_cp850},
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
