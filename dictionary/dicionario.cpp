// The dream dictionary of this edition: the letter a and 147 words that begin
// with it, in alphabetical order with accents ignored. Keys and texts are
// written as UTF-8 and stored as code page 850, transcoded by the compiler.

#include "dicionario.hpp"

#include <cstring>

#include "cp850_literal.hpp"

using namespace cp850::literals;

namespace {

constexpr const char* palavra_nao_encontrada =
    u8"Favor utilize outro critério de busca: a palavra digitada não foi encontrada."_cp850;

}  // namespace

// Texts that begin with "V." (once "V") only name other words to look under;
// they are printed as they stand and never followed.
constinit const std::array<verbete, total_de_verbetes> dicionario{{
    {u8"a"_cp850,
     u8"Ver ou escrever esta letra: novidade próxima. Ver outra pessoa escrevê-la: alguém "
     u8"procurará pregar-lhe mentiras."_cp850},
    {u8"abacate"_cp850, u8"Maduro: prosperidade. Verde: contrariedade."_cp850},
    {u8"abacaxi"_cp850,
     u8"Comer abacaxi: prazer de pouca duração. Descascar um abacaxi: trabalho penoso que "
     u8"terá boa recompensa. Ganhar um de presente: convite inesperado."_cp850},
    {u8"abade"_cp850, u8"V. sacerdote."_cp850},
    {u8"abadia"_cp850,
     u8"Ver uma abadia ao longe: paz de espírito. Entrar nela: alívio de uma preocupação "
     u8"antiga. Abadia em ruínas: esperanças frustradas."_cp850},
    {u8"abandonar"_cp850,
     u8"Abandonar alguém: arrependimento tardio. Ser abandonado: reconciliação próxima com "
     u8"quem se afastou. Abandonar a própria casa: mudança de vida."_cp850},
    {u8"abelha"_cp850,
     u8"Ver abelhas trabalhando: lucro honesto. Ser picado por uma abelha: ofensa de um "
     u8"amigo. Matar uma abelha: prejuízo nos negócios. Enxame: abundância."_cp850},
    {u8"abismo"_cp850,
     u8"Ver um abismo: perigo a evitar. Cair nele: perda de dinheiro ou de posição. "
     u8"Atravessá-lo sem medo: triunfo sobre os inimigos."_cp850},
    {u8"abóbora"_cp850,
     u8"Colher abóboras: fartura em casa. Comer abóbora cozida: saúde. Abóbora podre: "
     u8"decepção com um parente."_cp850},
    {u8"abordagem"_cp850,
     u8"Assistir à abordagem de um navio: disputa em família. Tomar parte nela: ousadia "
     u8"que trará vantagens."_cp850},
    {u8"aborto"_cp850,
     u8"Sofrer um aborto: projeto que não vingará. Saber do aborto de outra pessoa: "
     u8"notícia triste."_cp850},
    {u8"abotoar"_cp850, u8"V botão."_cp850},
    {u8"abraço"_cp850,
     u8"Abraçar um amigo: desentendimento passageiro. Ser abraçado por um desconhecido: "
     u8"viagem. Abraçar a pessoa amada: felicidade no lar."_cp850},
    {u8"abrigo"_cp850, u8"Procurar um abrigo contra a chuva: aborrecimentos."_cp850},
    {u8"abrir"_cp850,
     u8"Abrir uma porta: V. porta. Abrir uma janela: boas notícias a caminho. Uma gaveta: "
     u8"segredo que vem à tona. Uma carta: surpresa agradável. Um cofre: ganho de dinheiro. "
     u8"Um baú velho: herança inesperada. Um livro: conselho útil de uma pessoa mais velha. "
     u8"Uma caixa vazia: promessa que não será cumprida. Um presente: gratidão de quem você "
     u8"ajudou. Não conseguir abrir: obstáculo que pede outra chave. Ver outra pessoa "
     u8"abrir: ciúme."_cp850},
    {u8"absinto"_cp850, u8"Tomar essa bebida: desgraça, doença."_cp850},
    {u8"acácia"_cp850,
     u8"Acácia florida: amor correspondido. Colher seus ramos: amizade sincera. Acácia "
     u8"seca: saudade de alguém distante."_cp850},
    {u8"academia"_cp850,
     u8"Treinar numa academia: disposição para enfrentar uma fase exigente. Desistir no "
     u8"meio do treino: plano deixado pela metade. Tomar posse numa academia de letras: "
     u8"reconhecimento que tarda, mas chega."_cp850},
    {u8"açafrão"_cp850,
     u8"Temperar a comida com açafrão: rotina que ganha cor. Colher açafrão: ganho modesto, "
     u8"mas certo. Manchar a roupa de açafrão: comentário maldoso que custa a sair."_cp850},
    {u8"acamado"_cp850, u8"V. cama e doença."_cp850},
    {u8"acampamento"_cp850,
     u8"Ver um acampamento: mudança de residência. Acampar com amigos: dias alegres. "
     u8"Acampamento de soldados: desavenças entre vizinhos."_cp850},
    {u8"acender"_cp850, u8"V. fogo, fósforo, incêndio."_cp850},
    {u8"acidente"_cp850,
     u8"Presenciar um acidente: aviso para redobrar a cautela. Sofrer um acidente: susto "
     u8"sem maiores consequências. Socorrer os feridos: gratidão de quem menos se espera. "
     u8"Acidente no mar: V. naufrágio."_cp850},
    {u8"ácido"_cp850,
     u8"Provar algo ácido: desgosto. Queimar-se com ácido: perigo causado por gente "
     u8"invejosa. Derramar ácido: palavras de que se arrependerá."_cp850},
    {u8"acocorado"_cp850,
     u8"Estar acocorado: humilhação passageira. Ver outra pessoa acocorada: alguém precisa "
     u8"de sua ajuda."_cp850},
    {u8"açougue"_cp850,
     u8"Entrar num açougue: doença na família. Comprar carne: saúde restabelecida. Ver o "
     u8"açougueiro trabalhando: discussão violenta."_cp850},
    {u8"acrobacia"_cp850,
     u8"Ver acrobacias: negócio arriscado. Fazer acrobacias: sucesso alcançado com "
     u8"esforço. Cair durante uma acrobacia: imprudência castigada."_cp850},
    {u8"acuar"_cp850,
     u8"Acuar um animal: vitória sobre um rival. Ser acuado: dívidas a pagar. Ver alguém "
     u8"acuado: pedido de socorro."_cp850},
    {u8"açúcar"_cp850,
     u8"Comer açúcar: vida agradável. Comprar açúcar: lisonjas falsas. Derramar açúcar: "
     u8"pequenas perdas em casa."_cp850},
    {u8"açucena"_cp850,
     u8"Ver açucenas: pureza de sentimentos. Colhê-las: casamento feliz. Açucena murcha: "
     u8"fim de um namoro."_cp850},
    {u8"acusação"_cp850,
     u8"Ser acusado: a verdade virá à tona em seu favor. Acusar alguém: remorso. Acusação "
     u8"injusta: proteção de pessoa influente."_cp850},
    {u8"adaga"_cp850, u8"V. arma branca"_cp850},
    {u8"adão"_cp850,
     u8"Ver Adão no paraíso: tentação a que deve resistir. Falar com ele: sabedoria "
     u8"herdada dos antepassados."_cp850},
    {u8"adega"_cp850,
     u8"Adega cheia: abundância. Adega vazia: economias que se vão. Descer a uma adega "
     u8"escura: segredo revelado."_cp850},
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
     u8"Ter um afilhado: responsabilidade que trará alegrias. Ver o afilhado doente: "
     u8"aborrecimento em família. Brincar com ele: paz no lar."_cp850},
    {u8"aflição"_cp850,
     u8"Sentir aflição: contentamento próximo. Ver alguém aflito: notícias de um parente. "
     u8"Consolar um aflito: amizade duradoura."_cp850},
    {u8"afogar"_cp850,
     u8"Afogar-se: perda nos negócios. Salvar-se de um afogamento: ganho inesperado. Ver "
     u8"alguém se afogar: triunfo sobre inimigos."_cp850},
    {u8"afônico"_cp850,
     u8"Ficar afônico: segredo que é melhor guardar. Tentar gritar sem voz: medo de não ser "
     u8"ouvido."_cp850},
    {u8"áfrica"_cp850,
     u8"Sonhar com a África: viagem longa. Viver lá: mudança de situação. Voltar de lá: "
     u8"saudade."_cp850},
    {u8"afronta"_cp850,
     u8"Sofrer uma afronta: estima de pessoas importantes. Afrontar alguém: inimizade que "
     u8"custará caro."_cp850},
    {u8"afrouxar"_cp850,
     u8"Afrouxar uma corda: descanso merecido. Afrouxar o cinto: fartura. Sentir que algo "
     u8"se afrouxa: perda de autoridade."_cp850},
    {u8"agarrar"_cp850,
     u8"Agarrar algo com força: avareza. Ser agarrado: dificuldades com a justiça. Agarrar "
     u8"um ladrão: recompensa."_cp850},
    {u8"agilidade"_cp850, u8"V. acrobacia."_cp850},
    {u8"agonia"_cp850, u8"V. morte."_cp850},
    {u8"agradar"_cp850,
     u8"Esforçar-se para agradar a alguém: desejo de ser aceito. Receber agrados: falsidade "
     u8"de quem se diz amigo."_cp850},
    {u8"agradecer"_cp850,
     u8"Agradecer um favor: boa ação que voltará para você. Ouvir um agradecimento: esforço "
     u8"reconhecido."_cp850},
    {u8"agressão"_cp850,
     u8"Ser vítima de agressão: desavença com vizinhos. Agredir alguém: perda de um amigo. "
     u8"Presenciar uma agressão: acontecimento inesperado."_cp850},
    {u8"agrião"_cp850,
     u8"Salada de agrião: saúde. Colher agrião à beira do rio: amor sincero. Agrião murcho: "
     u8"cansaço."_cp850},
    {u8"água"_cp850,
     u8"Beber água fresca: saúde e alegria. Beber água quente: doença passageira. Água "
     u8"limpa e corrente: prosperidade duradoura. Água turva: dificuldades e intrigas. "
     u8"Cair na água: perigo que passará sem dano. Andar sobre a água: sucesso numa "
     u8"empreitada difícil. Carregar água: trabalho sem proveito. Derramar água: perda de "
     u8"dinheiro. Lavar-se em água clara: perdão."_cp850},
    {u8"aguardente"_cp850, u8"V. cachaça."_cp850},
    {u8"águia"_cp850,
     u8"Águia voando alto: ambições realizadas. Águia presa: humilhação de um poderoso. "
     u8"Matar uma águia: vitória sobre um inimigo forte."_cp850},
    {u8"agulha"_cp850,
     u8"Enfiar a linha numa agulha: paciência recompensada. Picar-se com uma agulha: "
     u8"intriga. Perder uma agulha: pequena contrariedade. Quebrar uma agulha: trabalho "
     u8"perdido."_cp850},
    {u8"ajudar"_cp850,
     u8"Ajudar alguém: recompensa. Ser ajudado: gratidão que deve ser demonstrada. Pedir "
     u8"ajuda sem ser atendido: decepção."_cp850},
    {u8"alambique"_cp850,
     u8"Destilar cachaça no alambique: lucro que vem devagar, gota a gota."_cp850},
    {u8"alçapão"_cp850,
     u8"Abrir um alçapão: descoberta de um segredo. Cair num alçapão: armadilha preparada "
     u8"por falsos amigos. Fechar um alçapão: perigo evitado."_cp850},
    {u8"alcova"_cp850,
     u8"Entrar numa alcova: segredo de amor. Alcova escura: desconfiança. Alcova "
     u8"enfeitada: casamento próximo."_cp850},
    {u8"alcunha"_cp850,
     u8"Ter uma alcunha: fama. Dar alcunha a alguém: zombaria que voltará contra você."_cp850},
    {u8"alecrim"_cp850,
     u8"Sentir o cheiro do alecrim: boas lembranças. Plantar alecrim: felicidade no lar. "
     u8"Queimar alecrim: proteção contra invejosos."_cp850},
    {u8"aleijão"_cp850,
     u8"Sonhar com uma deficiência no próprio corpo: obstáculo que será vencido com "
     u8"paciência. Ajudar quem tem dificuldade para andar: amizade leal. Obra torta e "
     u8"malfeita: trabalho que precisará ser refeito."_cp850},
    {u8"alfaiate"_cp850,
     u8"Tirar as medidas no alfaiate: mudança de posição. Costurar como alfaiate: ofício "
     u8"honesto, mas mal pago. Discutir com ele: conta atrasada."_cp850},
    {u8"alfanje"_cp850, u8"V. arma branca."_cp850},
    {u8"alfinete"_cp850,
     u8"Espetar-se num alfinete: pequena intriga. Achar um alfinete: amizade nova. Dar "
     u8"alfinetes de presente: rompimento de amizade."_cp850},
    {u8"alforje"_cp850,
     u8"Alforje cheio: provisão para tempos difíceis. Alforje vazio: viagem sem proveito. "
     u8"Carregar um alforje: trabalho longo."_cp850},
    {u8"alga"_cp850,
     u8"Algas boiando: sentimentos confusos. Enroscar-se nelas: compromisso do qual será "
     u8"difícil se livrar. Colher algas: ganho inesperado."_cp850},
    {u8"algarismos"_cp850, u8"V. números."_cp850},
    {u8"algemas"_cp850,
     u8"Estar algemado: dificuldades que passarão. Algemar alguém: domínio sobre um rival. "
     u8"Livrar-se das algemas: fim de uma obrigação pesada."_cp850},
    {u8"algodão"_cp850,
     u8"Ver algodão no campo: prosperidade. Colher algodão: bom casamento. Fiar algodão: "
     u8"trabalho paciente que renderá bem."_cp850},
    {u8"alho"_cp850,
     u8"Comer alho: segredos revelados. Plantar alho: economias bem guardadas. Colher "
     u8"alho: dinheiro ganho com esforço. Descascar alho: desavenças com pessoas da "
     u8"família. Sentir o cheiro do alho: desprezo de pessoas invejosas. Pendurar réstias "
     u8"de alho: proteção contra o mal. Alho cru: trabalho penoso. Alho cozido: "
     u8"reconciliação. Comprar alho: conversa com falsos amigos."_cp850},
    {u8"aliança"_cp850, u8"V. anel"_cp850},
    {u8"alimentos"_cp850,
     u8"Ver muitos alimentos sobre a mesa: fartura. Comê-los com apetite: saúde. Alimentos "
     u8"estragados: doença. Dar alimentos aos pobres: bênção."_cp850},
    {u8"alma"_cp850, u8"V. fantasma."_cp850},
    {u8"almanaque"_cp850,
     u8"Ler um almanaque: curiosidade satisfeita. Consultar as datas de um almanaque: "
     u8"prazo que se aproxima. Almanaque velho: lembranças."_cp850},
    {u8"almeirão"_cp850,
     u8"Comer almeirão: saúde. Almeirão amargo: desgosto passageiro. Colher almeirão na "
     u8"horta: vida simples e tranquila."_cp850},
    {u8"almíscar"_cp850,
     u8"Sentir o perfume de almíscar: aventura amorosa. Usar almíscar: vaidade. Derramar "
     u8"almíscar: indiscrição."_cp850},
    {u8"almoço"_cp850, u8"V. alimento."_cp850},
    {u8"alpendre"_cp850, u8"V. varanda."_cp850},
    {u8"altar"_cp850,
     u8"Ajoelhar-se diante do altar: consolo. Ver um altar enfeitado: casamento. Altar "
     u8"abandonado: esquecimento de uma promessa."_cp850},
    {u8"altercação"_cp850, u8"V. discussão."_cp850},
    {u8"alugar"_cp850,
     u8"Alugar uma casa: mudança de vida. Alugar um quarto a outra pessoa: ganho pequeno. "
     u8"Não conseguir alugar: contrariedade."_cp850},
    {u8"alvorada"_cp850,
     u8"Ver a alvorada: esperança renovada. Alvorada chuvosa: atraso nos negócios. "
     u8"Alvorada clara: começo feliz."_cp850},
    {u8"amamentar"_cp850,
     u8"Amamentar um bebê: ternura que dará frutos. Ver uma mãe amamentando: notícia de um "
     u8"nascimento."_cp850},
    {u8"amanhecer"_cp850, u8"V. alvorada."_cp850},
    {u8"amante"_cp850,
     u8"Ter um amante: perigo de escândalo. Ver o amante com outra pessoa: ciúme "
     u8"injustificado. Despedir-se dele: fim de uma ilusão."_cp850},
    {u8"amarelo"_cp850, u8"V. cor."_cp850},
    {u8"amarrotado"_cp850,
     u8"Sair com a roupa amarrotada: desleixo que pode custar uma boa impressão. Passá-la a "
     u8"ferro: problema resolvido com cuidado."_cp850},
    {u8"ambulância"_cp850,
     u8"Ver uma ambulância passar: notícia de doença. Ser levado numa ambulância: "
     u8"recuperação. Chamar uma ambulância: ajuda que chegará a tempo."_cp850},
    {u8"ameaçar"_cp850,
     u8"Ameaçar alguém: fraqueza. Ser ameaçado: proteção de amigos fiéis. Ouvir ameaças: "
     u8"mexericos sem importância."_cp850},
    {u8"ameixa"_cp850,
     u8"Comer ameixas maduras: prazer. Ameixas verdes: doença passageira. Ameixas secas: "
     u8"velhice tranquila. Colher ameixas: amor correspondido."_cp850},
    {u8"amêndoas"_cp850,
     u8"Comer amêndoas: dificuldades vencidas com paciência. Amêndoas doces: alegria. "
     u8"Amêndoas amargas: desgosto. Quebrar amêndoas: trabalho recompensado."_cp850},
    {u8"amigo"_cp850,
     u8"Ver um amigo: boas notícias. Brigar com um amigo: reconciliação. Amigo doente: "
     u8"preocupação. Amigo morto: vida longa para ele."_cp850},
    {u8"amolar"_cp850,
     u8"Amolar uma faca: discussão. Ver alguém amolando: perigo de traição. Amolar uma "
     u8"tesoura: separação."_cp850},
    {u8"amoníaco"_cp850,
     u8"Sentir cheiro de amoníaco: aborrecimento. Usá-lo na limpeza: solução de um "
     u8"problema difícil."_cp850},
    {u8"amora"_cp850,
     u8"Colher amoras: pequeno prazer. Comê-las: amor correspondido. Manchar-se com "
     u8"amoras: falatório."_cp850},
    {u8"amurada"_cp850,
     u8"Debruçar-se sobre a amurada: risco desnecessário. Cair da amurada: imprudência. "
     u8"Ver o mar da amurada: viagem próxima."_cp850},
    {u8"anágua"_cp850,
     u8"Usar anágua: segredo bem guardado. Ver uma anágua aparecendo: indiscrição. Anágua "
     u8"rasgada: vergonha."_cp850},
    {u8"anão"_cp850,
     u8"Anão dos contos de fadas: ajuda que vem de onde menos se espera. Anão de jardim: "
     u8"sorte miúda, mas constante. Conversar com um anão: conselho sábio."_cp850},
    {u8"âncora"_cp850,
     u8"Ver uma âncora: esperança e segurança. Lançar a âncora: estabilidade no lar. "
     u8"Perder a âncora: projeto sem rumo."_cp850},
    {u8"andorinha"_cp850,
     u8"Ver andorinhas voando: boas notícias de longe. Andorinha fazendo ninho: felicidade "
     u8"no lar. Andorinha ferida: tristeza passageira."_cp850},
    {u8"andrajos"_cp850, u8"O mesmo significado de farrapos."_cp850},
    {u8"anel"_cp850,
     u8"Ganhar um anel: noivado. Trocar alianças: união duradoura. Perder a aliança: briga "
     u8"de casal que uma boa conversa resolve. Anel quebrado: rompimento."_cp850},
    {u8"animal"_cp850, u8"V. separadamente os diversos animais."_cp850},
    {u8"aniversário"_cp850,
     u8"Festejar o próprio aniversário: vida longa. Esquecer o aniversário de alguém: "
     u8"arrependimento. Ir a uma festa de aniversário: alegria passageira."_cp850},
    {u8"anjo"_cp850,
     u8"Ver um anjo: proteção. Falar com um anjo: consolo para as aflições. Anjo triste: "
     u8"aviso de um perigo. Ser chamado de anjo: lisonja."_cp850},
    {u8"anum"_cp850,
     u8"Ouvir o canto do anum: mau agouro, notícia triste a caminho. Bando de anuns no "
     u8"pasto: mexericos entre vizinhos. Espantar o anum: desgosto evitado a tempo."_cp850},
    {u8"anzol"_cp850,
     u8"Pescar com anzol: paciência recompensada. Ferir-se num anzol: armadilha. Anzol sem "
     u8"isca: esforço inútil."_cp850},
    {u8"apagar"_cp850, u8"V. fogo, incêndio, etc."_cp850},
    {u8"apelido"_cp850, u8"V. alcunha."_cp850},
    {u8"apertar"_cp850,
     u8"Apertar a mão de alguém: reconciliação. Sapato apertado: dificuldades de dinheiro. "
     u8"Ser apertado num abraço: afeição sincera."_cp850},
    {u8"aplaudir"_cp850,
     u8"Aplaudir alguém: inveja disfarçada. Ser aplaudido: vaidade que trará desilusões. "
     u8"Ouvir aplausos ao longe: fama."_cp850},
    {u8"apoplexia"_cp850, u8"V. congestão."_cp850},
    {u8"aposta"_cp850,
     u8"Fazer uma aposta: risco desnecessário. Ganhar uma aposta: sorte passageira. Perder "
     u8"uma aposta: lição proveitosa."_cp850},
    {u8"apóstolo"_cp850,
     u8"Ver um apóstolo: consolo e paz. Falar com ele: bons conselhos. Ver os doze "
     u8"apóstolos reunidos: união da família."_cp850},
    {u8"aqueduto"_cp850,
     u8"Ver um aqueduto: prosperidade que vem de longe. Aqueduto em ruínas: perda de uma "
     u8"proteção. Atravessar um aqueduto: viagem proveitosa."_cp850},
    {u8"arado"_cp850,
     u8"Ver um arado: trabalho que dará frutos. Conduzir o arado: prosperidade merecida. "
     u8"Arado quebrado: atraso nos negócios."_cp850},
    {u8"aranha"_cp850,
     u8"Ver uma aranha tecendo a teia: trabalho recompensado. Matar uma aranha: briga. Ser "
     u8"picado por uma aranha: traição. Aranha grande: dinheiro."_cp850},
    {u8"arara"_cp850, u8"V. aves."_cp850},
    {u8"archote"_cp850, u8"V. fogo."_cp850},
    {u8"arco"_cp850,
     u8"Atirar com arco e flecha: ambição realizada. Arco quebrado: plano frustrado. "
     u8"Passar sob um arco de pedra: começo de vida nova."_cp850},
    {u8"arco-íris"_cp850,
     u8"Ver o arco-íris: felicidade depois de um período de provações. Arco-íris duplo: "
     u8"sorte em dobro. Arco-íris que se desfaz: alegria passageira."_cp850},
    {u8"areia"_cp850,
     u8"Andar na areia: trabalho cansativo. Areia quente: paixão. Construir na areia: "
     u8"projetos sem futuro. Areia nos olhos: engano."_cp850},
    {u8"arma branca"_cp850,
     u8"Ver uma arma branca: discórdia. Ser ferido por ela: traição de alguém próximo. "
     u8"Empunhar uma arma branca: coragem nas dificuldades."_cp850},
    {u8"arma de fogo"_cp850,
     u8"Disparar uma arma de fogo: raiva que precisa ser contida. Ouvir tiros ao longe: "
     u8"boato alarmante. Limpar uma arma: precaução."_cp850},
    {u8"armadura"_cp850,
     u8"Vestir uma armadura: proteção contra inimigos. Armadura enferrujada: defesa "
     u8"inútil. Ver cavaleiros de armadura: honrarias."_cp850},
    {u8"armário"_cp850,
     u8"Armário cheio: fartura. Armário vazio: privações. Abrir um armário: descoberta de "
     u8"um segredo. Armário trancado: desconfiança."_cp850},
    {u8"arrumar"_cp850,
     u8"Arrumar a casa: visita importante. Arrumar as malas: viagem próxima. Não conseguir "
     u8"arrumar nada: confusão nos negócios."_cp850},
    {u8"árvore"_cp850,
     u8"Árvore florida: alegria e amor. Árvore carregada de frutos: prosperidade e família "
     u8"numerosa. Árvore seca: doença ou luto na família. Subir numa árvore: ascensão "
     u8"social. Cair de uma árvore: perda de emprego. Cortar uma árvore: prejuízo por sua "
     u8"própria culpa. Plantar uma árvore: longevidade. Árvore derrubada pelo vento: "
     u8"desgraças. Descansar à sombra de uma árvore: proteção de um amigo. Frutos: V. cada "
     u8"um deles."_cp850},
    {u8"asno"_cp850, u8"V. burro."_cp850},
    {u8"assassinato"_cp850,
     u8"Presenciar um assassinato: aflições causadas por outros. Cometer um assassinato: "
     u8"vergonha. Ser assassinado: vida longa e tranquila."_cp850},
    {u8"assobio"_cp850,
     u8"Ouvir um assobio: aviso. Assobiar: contentamento. Ouvir alguém assobiar para você: "
     u8"intriga amorosa."_cp850},
    {u8"ataúde"_cp850, u8"V. esquife."_cp850},
    {u8"atolar"_cp850, u8"V. barro e lama."_cp850},
    {u8"ator"_cp850,
     u8"Ator ou atriz em cena: ilusões que o tempo desfaz. Trabalhar como ator ou atriz: "
     u8"fingimento que será descoberto. Tirar uma foto com um astro da novela: amizade "
     u8"interesseira."_cp850},
    {u8"atriz"_cp850, u8"V. ator."_cp850},
    {u8"automóvel"_cp850, u8"V. carro."_cp850},
    {u8"aves"_cp850,
     u8"Aves voando: prosperidade. Aves cantando: alegria e amor. Aves presas numa gaiola: "
     u8"dificuldades. Soltar aves: liberdade. Matar aves: perdas. Aves mortas: tristeza. "
     u8"Aves de rapina: inimigos poderosos; V. águia. Aves de bela plumagem: casamento "
     u8"vantajoso. Aves domésticas: fartura em casa. Ouvir o piar das aves: notícias. "
     u8"Pegar aves com a mão: ganho. Ninho com filhotes: família feliz."_cp850},
    {u8"avião"_cp850,
     u8"Viajar de avião: ambição realizada. Ver um avião no céu: notícias de longe. Avião "
     u8"caindo: fracasso de um projeto ousado. Pilotar um avião: liderança."_cp850},
    {u8"azeite"_cp850, u8"Beber azeite: viagem inesperada. Entornar azeite: acidente grave."_cp850},
    {u8"azeitona"_cp850,
     u8"Colher azeitonas: trabalho recompensado. Comê-las: satisfação. Azeitonas verdes: "
     u8"desentendimentos. Azeitonas pretas: tristeza passageira."_cp850},
    {u8"azul"_cp850, u8"V. cor."_cp850},
}};

const char* interpretar(const char* sonho) {
    if (sonho == nullptr) return palavra_nao_encontrada;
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
