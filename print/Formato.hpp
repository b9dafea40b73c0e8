// O formato da página impressa como valor: folha, margens, medianiz, tamanhos mínimos de letra, e as contas
// que a paginação e a análise das opções partilham (o que cabe numa página de puzzle e de soluções).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zelta {

// Os tamanhos de página de um livro impresso; A4 é o livro de sempre.
enum class TFormatoPagina : std::uint8_t { fpA4 = 0, fpA5 = 1, fpCarta = 2, fp8x10 = 3, fp6x9 = 4 };

// A letra do livro: a Liberation Sans de sempre, a Andika (para quem aprende a ler: «a» e «g» de uma só volta) ou a
// OpenDyslexic.
enum class TFonteLivro : std::uint8_t { flLiberation = 0, flAndika = 1, flOpenDyslexic = 2 };

// Uma letra do livro: o nome da opção --fonte e do JSON, a entrada do seletor da janela e os recursos embutidos
// da normal e do negrito (as três têm negrito próprio).
struct TDadosFonte {
    const char16_t* Opcao;
    const char16_t* Rotulo;
    const char16_t* RecursoNormal;
    const char16_t* RecursoNegrito;
};

const TDadosFonte& DadosFonte(TFonteLivro fonte);
// A letra com este nome de opção (liberation, andika, opendyslexic), sem distinguir maiúsculas.
std::optional<TFonteLivro> FonteDoNome(std::u16string_view nome);
inline constexpr TFonteLivro TodasAsFontes[] = {TFonteLivro::flLiberation, TFonteLivro::flAndika,
                                                TFonteLivro::flOpenDyslexic};

// A lista de palavras de cada puzzle: impressa, trocada por uma frase que só diz quantas são, ou guardada para as
// páginas das soluções.
enum class TEstiloLista : std::uint8_t { elNormal = 0, elContagem = 1, elEscondida = 2 };
// O estilo com este nome de opção (normal, contagem, escondida), sem distinguir maiúsculas.
std::optional<TEstiloLista> EstiloDaListaDoNome(std::u16string_view nome);

// Como o livro se imprime, à parte dos puzzles: o mesmo livro pode sair noutro formato.
// O que a gráfica pede: nada além do livro de sempre; margens seguras (nada a menos de 12,7 mm de uma aresta);
// ou essas margens e um PDF/X-1a.
enum class TGrafica { grNenhuma, grMargens, grPdfX };

struct TOpcoesImpressao {
    TFormatoPagina Formato = TFormatoPagina::fpA4;
    bool Encadernar = false;  // margens espelhadas com medianiz e números no lado de fora
    bool LetraGrande = false; // letras maiores em tudo, soluções duas por página
    TFonteLivro Fonte = TFonteLivro::flLiberation;
    TEstiloLista Lista = TEstiloLista::elNormal;
    bool Minusculas = false; // as letras da grelha, da lista e das soluções em minúsculas (o livro guarda maiúsculas)
    bool Ficha = false;      // a ficha para a aula: cada puzzle com a linha do aluno, e depois a chave de cada um
    TGrafica Grafica = TGrafica::grNenhuma;
    bool Indice = false; // o índice depois dos direitos e, em cada puzzle, a página da solução (não na ficha)
    friend bool operator==(const TOpcoesImpressao&, const TOpcoesImpressao&) = default;
};

// A gráfica com este nome de opção (margens, pdfx), sem distinguir maiúsculas; «nenhuma» não se pede.
std::optional<TGrafica> GraficaDoNome(std::u16string_view nome);
// Se nada do miolo chega a menos de MargemMinimaMm de uma aresta, rodapé incluído: em tudo menos o A4 de sempre
// (sem encadernar, sem letra grande e sem gráfica), que guarda o rodapé na margem de baixo.
bool MargensSeguras(const TOpcoesImpressao& impressao);

// Nenhum texto nem traço do miolo chega mais perto de uma aresta (ou da medianiz) do que isto.
inline constexpr double MargemMinimaMm = 12.7;
// A margem da mancha nunca desce daqui: o que chega à mancha (a moldura de uma grelha da largura toda,
// com meia caneta para fora) fica ainda a 12,7 mm.
inline constexpr double MargemDaManchaMm = 13;
// O rodapé fica na margem de baixo, mas nunca a menos disto de uma aresta.
inline constexpr double MargemRodapeMm = 6.4;

// Os mínimos das letras, em pontos.
struct TMinimosLetra {
    double Grelha;   // letras da grelha por resolver
    double Lista;    // lista de palavras
    double Titulos;  // títulos de uma linha (tema, grupo, títulos das soluções)
    double Texto;    // texto das regras
    double Solucoes; // letras das grelhas resolvidas
};
inline constexpr TMinimosLetra MinimosNormais{9, 8, 8, 8, 6};
inline constexpr TMinimosLetra MinimosLetraGrande{18, 14, 16, 14, 9};
// O rodapé (a marca e o número da página) em letra grande.
inline constexpr double LetraDoRodapeGrande = 12;

// Uma página do livro, em mm. A4 sem opções é o livro de sempre: Escala 1 e as medidas de origem.
struct TGeometriaPagina {
    double Largura = 210;
    double Altura = 297;
    double Esquerda = 18;       // margem esquerda da mancha (com a medianiz, numa página da direita)
    double Topo = 18;           // primeira linha de cada página
    double LarguraMancha = 174; // de Esquerda a Direita()
    double FundoMancha = 277;   // nada do miolo desce daqui, a não ser o rodapé
    double YRodape = 283;
    double MargemDoRodape = MargemRodapeMm; // o rodapé nunca fica mais perto de uma aresta do que isto
    double Escala = 1;                      // as medidas do desenho A4 multiplicam-se por isto
    bool LetraGrande = false;
    bool NumeroAEsquerda = false; // página da esquerda de um livro encadernado
    bool DeSempre = true;         // a página A4 sem opções nem gráfica, que não muda

    constexpr double Direita() const { return Esquerda + LarguraMancha; }
    constexpr double Centro() const { return Esquerda + LarguraMancha / 2; }
    // Um comprimento do desenho A4 neste formato.
    constexpr double Mm(double a4) const { return a4 * Escala; }
    // Um tamanho de letra do desenho A4 neste formato, nunca abaixo do mínimo.
    constexpr double Pt(double a4, double minimo) const { return a4 * Escala < minimo ? minimo : a4 * Escala; }
    const TMinimosLetra& Minimos() const { return LetraGrande ? MinimosLetraGrande : MinimosNormais; }
};

// A letra do rodapé (pt): uma marca, não texto de leitura; mas em letra grande o número da página também tem de se
// ler sem óculos, e nunca fica abaixo de LetraDoRodapeGrande.
inline constexpr double LetraDoRodape(const TGeometriaPagina& g) {
    return g.Pt(9, g.LetraGrande ? LetraDoRodapeGrande : MinimosNormais.Titulos);
}

// O livro A4 sem opções de impressão.
inline constexpr TGeometriaPagina PaginaA4{};

struct TFolha {
    double Largura;         // mm
    double Altura;          // mm
    const char16_t* Nome;   // como aparece nas frases: «Em A5, …»
    const char16_t* Opcao;  // o nome da opção --formato
    const char16_t* Rotulo; // a entrada do seletor da janela
};

const TFolha& Folha(TFormatoPagina formato);
// O formato com este nome de opção (a4, a5, carta, 8x10, 6x9), sem distinguir maiúsculas.
std::optional<TFormatoPagina> FormatoDoNome(std::u16string_view nome);
inline constexpr TFormatoPagina TodosOsFormatos[] = {
    TFormatoPagina::fpA4, TFormatoPagina::fpA5, TFormatoPagina::fpCarta, TFormatoPagina::fp8x10, TFormatoPagina::fp6x9};

// A medianiz de um livro encadernado com estas páginas: de 3/8 de polegada (até 150) a 7/8 (mais de 700).
double Medianiz(std::int32_t paginas);

// A geometria de uma página: paginaDireita diz de que lado fica a medianiz (0 quando não se encaderna).
TGeometriaPagina Geometria(const TOpcoesImpressao& impressao, double medianiz, bool paginaDireita);
// A mesma página sem rodapé, como as partes da capa o pedem: a mancha não lhe guarda lugar, e as margens seguras
// não lhe tocam (a capa tem as suas).
TGeometriaPagina GeometriaSemRodape(const TOpcoesImpressao& impressao);

inline constexpr double PtParaMilimetros(double pt) { return pt * 25.4 / 72; }
inline constexpr double MilimetrosParaPt(double mm) { return mm * 72 / 25.4; }

// A página de puzzle: a grelha começa em YGrelha e ocupa a largura da mancha até ao teto da célula, deixando
// à lista a altura que ela tem no A4; a lista começa EspacoLista abaixo dela. As letras têm 0,6 da célula.
double YGrelha(const TGeometriaPagina& g);
double EspacoLista(const TGeometriaPagina& g);
double CelulaPuzzle(const TGeometriaPagina& g, std::int32_t lado);
inline constexpr double LetraDaCelula(double celulaMm) { return MilimetrosParaPt(celulaMm * 0.6); }

// A ficha para a aula: por cima de cada puzzle, a linha do aluno (nome, turma e data) e o título. A página do puzzle
// desce o que o cabeçalho ocupa (a grelha encolhe quando é a altura que a limita), e a chave de cada puzzle tem a
// grelha no mesmo tamanho e no mesmo lugar.
double LetraDaLinhaDoAluno(const TGeometriaPagina& g);
double LetraDoTituloDaFicha(const TGeometriaPagina& g);
// O espaço (mm) entre a linha do aluno e o título, e entre o título e a página do puzzle.
double EntreLinhasDaFicha(const TGeometriaPagina& g);
double DepoisDoTituloDaFicha(const TGeometriaPagina& g);
// A altura de uma linha de texto, em em, que cobre a medida de cada letra do livro (a OpenDyslexic é mais alta).
double AlturaDaLinhaEm(TFonteLivro fonte);
double AlturaDoCabecalhoDaFicha(const TGeometriaPagina& g, TFonteLivro fonte);
// A página do puzzle numa folha g: numa ficha, a mancha começa por baixo do cabeçalho; com o índice, acaba por cima
// da linha da página da solução; senão, g tal qual.
TGeometriaPagina PaginaDoPuzzle(const TGeometriaPagina& g, const TOpcoesImpressao& impressao);

struct TTextosDoPuzzle;
// A célula da grelha de um puzzle com estes textos por baixo (os do livro, sem mensagens escondidas), na página do
// puzzle g. Na página de sempre, a de CelulaPuzzle; nas outras, uma grelha pequena (10 ou 12) cresce para a largura
// da mancha enquanto a lista ainda cabe no seu maior tamanho, e a frase das secretas e, na ficha, o texto da chave
// por baixo dela. Nunca fica menor do que a de CelulaPuzzle, que é a que a análise das opções conta: o que esta aceita
// continua a caber.
inline constexpr std::int32_t MaiorLadoQueCresce = 12;
double CelulaDoPuzzle(const TGeometriaPagina& g, std::int32_t lado, const TTextosDoPuzzle& textos, bool ficha);

// Tamanhos da lista a experimentar, do maior para o menor; o último é o mínimo.
std::span<const double> TamanhosDaLista(const TGeometriaPagina& g);
inline constexpr double EntreColunasMm = 3;
inline constexpr double PassoLinhaLista = 1.3; // em

struct TPuzzle;

// O que acompanha a grelha dos puzzles de um livro, no puzzle que mais pede: a lista (ou a frase que só conta as
// palavras), a frase das palavras secretas e, nas soluções, o que se escreve por baixo da grelha. Por omissão, um
// livro de lista normal sem palavras secretas: a página de sempre.
struct TTextosDoPuzzle {
    TEstiloLista Lista = TEstiloLista::elNormal;
    TFonteLivro Fonte = TFonteLivro::flLiberation;
    std::int32_t Palavras = 0;               // as da lista
    double LarguraEm = 0;                    // a palavra mais larga, da lista ou secreta, como se imprime
    std::int32_t Secretas = 0;               // as escondidas que a lista não diz
    std::vector<std::u16string> Temas{};     // os nomes dos temas, que a frase da contagem escreve
    std::vector<std::u16string> Mensagens{}; // as mensagens escondidas, que as soluções escrevem por baixo da grelha
};
// Os textos de uns puzzles já feitos, impressos assim.
TTextosDoPuzzle TextosDosPuzzles(const std::vector<TPuzzle>& puzzles, const TOpcoesImpressao& impressao);
// Uma mensagem de maisLetras letras no pior caso para as linhas que ocupa (uma palavra por letra): a das contas
// feitas antes de as mensagens existirem.
std::u16string MensagemMaisLarga(std::int32_t maisLetras);

// As frases da página do puzzle: a que toma o lugar da lista (elContagem) e a que diz quantas palavras secretas
// há, por baixo da lista ou da contagem.
std::u16string FraseDaContagem(std::int32_t palavras, std::u16string_view tema);
std::u16string FraseDasSecretas(std::int32_t secretas);
// A linha das soluções com as palavras secretas de um puzzle, escritas como se imprimem. (Sem espaços que não
// partem: na OpenDyslexic são duas vezes mais largos do que o espaço que a conta das larguras mede.)
std::u16string LinhaDasSecretas(const std::vector<std::u16string>& palavras);
// As letras (pt) da frase da contagem, da frase das secretas, da lista e das secretas nas soluções, e da mensagem
// resolvida (a negrito) por baixo de uma grelha resolvida.
double LetraDaContagem(const TGeometriaPagina& g);
double LetraDasSecretas(const TGeometriaPagina& g);
double LetraDoTextoDasSolucoes(const TGeometriaPagina& g);
double LetraDaMensagemResolvida(const TGeometriaPagina& g);
// O espaço (mm) entre a lista e a frase por baixo dela, e entre as peças por baixo de uma grelha resolvida.
double EntreFrases(const TGeometriaPagina& g);

// Quantas linhas a quebra de texto (só nos espaços) dá, no máximo, a palavras destas larguras em em, separadas por
// um espaço de espacoEm, numa largura em mm na letra de tamanhoPt; com uma palavra mais larga do que a linha, um
// número de linhas que nada deixa caber. Com larguras que não ficam abaixo das medidas, nunca dá menos linhas do
// que a quebra do canvas.
std::int32_t LinhasNoMaximo(std::span<const double> palavrasEm, double espacoEm, double largura, double tamanhoPt);
// As linhas de um texto da letra normal do livro, medido com LarguraEmDaLista.
std::int32_t LinhasDoTexto(std::u16string_view texto, TFonteLivro fonte, double largura, double tamanhoPt);

// As soluções: quatro por página (2 × 2) enquanto as letras chegam ao mínimo, senão duas (uma por baixo da outra).
// Com texto por baixo de cada grelha (a lista guardada para as soluções, as palavras secretas), a grelha encolhe
// para lhe dar lugar e, quando assim as letras não chegam ao mínimo, vão menos por página: duas, ou uma.
struct TPlanoSolucoes {
    std::int32_t PorPagina = 4;
    std::int32_t Colunas = 2;
    double LarguraBloco = 87; // mm
    double AlturaBloco = 129.5;
    double AlturaPorBaixo = 0; // mm guardados por baixo da grelha para o texto; 0 sem ele
    double AlturaDoTitulo = 8; // mm do topo do lugar ao da grelha: o título e o espaço por baixo dele
};
TPlanoSolucoes PlanoSolucoes(const TGeometriaPagina& g, std::int32_t maiorLado, const TTextosDoPuzzle& textos = {});
double CelulaSolucao(const TGeometriaPagina& g, const TPlanoSolucoes& p, std::int32_t lado);
// A largura (mm) do texto por baixo de uma grelha resolvida, centrado no lugar dela.
double LarguraDoTextoDaSolucao(const TGeometriaPagina& g, const TPlanoSolucoes& p);

// A largura de uma entrada da lista em em da letra normal do livro, somada das larguras medidas de cada letra e
// de cada juntor; uma minúscula do alfabeto (numa frase) conta pela sua medida, e um carácter fora dele como a letra
// mais larga. Com minusculas, a da entrada (escrita em maiúsculas, como o livro a guarda) impressa em minúsculas.
double LarguraEmDaLista(std::u16string_view texto, TFonteLivro fonte, bool minusculas = false);
// A mesma largura em mm num tamanho, como o canvas do PDF a mede (em e largura em unidades inteiras de 1/300 pol.).
double LarguraNaLista(double larguraEm, double tamanhoPt);

// Se as letras da grelha e das soluções deste lado chegam aos mínimos do formato, sem contar com a lista.
bool GrelhaCabeNoFormato(const TOpcoesImpressao& impressao, double medianiz, std::int32_t lado);
// Se uma página de puzzle e as soluções deste lado cabem no formato, sem nada abaixo dos mínimos, com
// numPalavras palavras das quais a mais larga mede larguraEm; medianiz é a do pior caso do livro.
// A frase que explica a mensagem escondida, por baixo da lista de um puzzle que a tem.
inline constexpr std::u16string_view FraseDaMensagem =
    u"Mensagem escondida: depois de encontrar todas as palavras, as letras que sobram, lidas da esquerda para a "
    u"direita e de cima para baixo, formam uma frase.";
// A letra do bloco da mensagem por encontrar (pt) e a altura (mm) que ele pode ocupar no fundo da página: a frase e
// os traços de uma mensagem de até maisLetras letras.
double LetraDaMensagemNaPagina(const TGeometriaPagina& g);
double AlturaDaMensagemNaPagina(const TGeometriaPagina& g, std::int32_t maisLetras);
bool CabeNoFormato(const TOpcoesImpressao& impressao, double medianiz, std::int32_t lado, std::int32_t numPalavras,
                   double larguraEm, std::int32_t maisLetrasDaMensagem = 0);
// O mesmo com tudo o que acompanha a grelha: a lista no seu estilo, as secretas, e uma mensagem de até
// maisLetrasDaMensagem letras (nas soluções, as de textos ou, sem elas, uma dessas letras todas).
bool CabeNoFormato(const TOpcoesImpressao& impressao, double medianiz, std::int32_t lado, const TTextosDoPuzzle& textos,
                   std::int32_t maisLetrasDaMensagem = 0);

} // namespace zelta
