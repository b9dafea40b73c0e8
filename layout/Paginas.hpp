// O livro em páginas: o plano das páginas, o compositor que as desenha uma a uma num destino,
// e as páginas de capa, verso, separadores e símbolo.
#pragma once

#include "book/Config.hpp"
#include "layout/Canvas.hpp"
#include "layout/Capa.hpp"
#include "layout/Grelhas.hpp"
#include "layout/Regras.hpp"
#include "print/Plano.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelta {

// O recurso do selo da licença, na página do verso.
inline constexpr std::u16string_view SeloDaLicenca = u"CC_BY_NC_ND";

// Onde as páginas vão parar: cada NovaPagina acrescenta uma página em branco ao fim do documento.
class IDestinoPaginas {
public:
    virtual ~IDestinoPaginas() = default;
    virtual std::shared_ptr<ICanvasPagina> NovaPagina() = 0;
};

bool TemAcentos(const std::vector<TPuzzle>& puzzles);
bool TemSeparadores(const std::vector<TPuzzle>& puzzles);

class TCompositorLivro {
public:
    explicit TCompositorLivro(const TDadosLivro& ALivro);

    std::int32_t NumPaginas() const { return static_cast<std::int32_t>(FPaginas.size()); }
    const std::vector<TDescPagina>& Paginas() const { return FPaginas; }
    // Desenha as páginas de índice [primeira, fim) do plano, por ordem; fim além do plano é o fim do plano.
    void Compor(IDestinoPaginas& ADestino, std::size_t primeira = 0, std::size_t fim = SIZE_MAX) const;
    // A solução do puzzle de índice puzzle sozinha, tal como está na sua página de soluções: o retângulo que ocupa
    // nessa página (mm, do título ao texto por baixo da grelha) e o desenho dela nesse mesmo sítio, sem as outras
    // nem o rodapé. Levanta EZelta com um puzzle que o livro não tem.
    TRectMm AreaDaSolucao(std::size_t puzzle) const;
    void DesenharSolucao(ICanvasPagina& canvas, std::size_t puzzle) const;

private:
    void DesenharCapa(ICanvasPagina& canvas, const TGeometriaPagina& g) const;
    void DesenharVerso(ICanvasPagina& canvas, const TGeometriaPagina& g, const TDescPagina& pagina) const;
    void DesenharSeparador(ICanvasPagina& canvas, const TGeometriaPagina& g, const TDescPagina& pagina) const;
    void DesenharSimbolo(ICanvasPagina& canvas, const TGeometriaPagina& g) const;
    void DesenharPuzzle(ICanvasPagina& canvas, const TGeometriaPagina& g, const TDescPagina& pagina) const;
    void DesenharSolucoes(ICanvasPagina& canvas, const TGeometriaPagina& g, const TDescPagina& pagina) const;
    // A solução do puzzle i no lugar k de uma página de soluções.
    TRectMm BlocoDaSolucao(const TGeometriaPagina& g, const TPlanoSolucoes& plano, std::int32_t k, std::size_t i) const;
    void DesenharBlocoDaSolucao(ICanvasPagina& canvas, const TGeometriaPagina& g, const TPlanoSolucoes& plano,
                                std::int32_t k, std::size_t i) const;
    std::pair<std::size_t, std::int32_t> LugarDaSolucao(std::size_t i) const;

    TDadosLivro FLivro;
    std::int32_t FMaiorLado = 0;
    TTextosDoPuzzle FTextos; // o que acompanha as grelhas, para o plano das soluções
    std::vector<TDescPagina> FPaginas;
    double FMedianiz = 0;
    bool FTemAcentos = false;
    bool FTemSeparadores = false;
    std::u16string FMarca; // o rodapé, à frente do número
};

// Uma linha de texto que tem de caber numa largura: o tamanho e o texto com que sai.
struct TLinhaAjustada {
    std::u16string Texto;
    double TamanhoPt = 0;
};

// Encolhe de passo em passo de inicio até minimo; se ainda não cabe, continua até ao chão e, no chão,
// corta o fim e acaba em «…».
TLinhaAjustada AjustarLinha(ICanvasPagina& canvas, std::u16string_view texto, double largura, double inicio,
                            double minimo, double passo, double chao, bool negrito);
// O texto cortado até caber com «…» no fim (só «…» se nem uma letra cabe); inteiro se já cabe.
std::u16string ComReticencias(ICanvasPagina& canvas, std::u16string_view texto, double largura, double tamanhoPt,
                              bool negrito);

// Linha centrada na mancha de g que encolhe até caber ou chegar ao mínimo, depois até 8 pt e «…»; tinta é o
// cinzento do texto (255, branco, sobre uma capa escura).
void TituloAjustado(ICanvasPagina& canvas, const TGeometriaPagina& g, double y, std::u16string_view texto,
                    double inicio, double minimo, double passo, bool negrito, int tinta = 0);

// Como se desenha a capa: o cinzento do texto e, só na frente de uma capa de cor, o puzzle do painel.
struct TEstiloCapa {
    int Tinta = 0;
    const TPuzzle* Painel = nullptr;
};

// A capa do livro (e a frente da capa para impressão), centrada na mancha de g, com as linhas nos Y do A4 à
// escala a partir de g.Topo: a marca e o título, ou num livro de autor o título, "Sopa de Letras" e o autor; e
// depois os puzzles, o lado e o grupo.
void DesenharPaginaDaCapa(ICanvasPagina& canvas, const TGeometriaPagina& g, const TDadosLivro& livro,
                          const TEstiloCapa& estilo = {});

// O título da capa: numa linha de inicioPt (no desenho A4) até 16 pt, depois em duas linhas até 8 pt, depois com «…».
// Devolve o Y por baixo da última linha.
double DesenharTituloDaCapa(ICanvasPagina& canvas, const TGeometriaPagina& g, double y, std::u16string_view titulo,
                            int tinta = 0, double inicioPt = 34);

// As regras a partir de y; devolve o Y por baixo da última linha. Numa continuação (a segunda página das regras),
// nenhum título é o primeiro: o de uma secção fica como tal, no topo.
double DesenharRegras(ICanvasPagina& canvas, const TGeometriaPagina& g, std::span<const TLinhaRegras> linhas, double y,
                      bool continuacao = false);
// Quantas linhas das regras cabem na primeira página (as restantes vão para a segunda, em letra grande).
std::size_t RegrasDaPrimeiraPagina(ICanvasPagina& canvas, const TGeometriaPagina& g,
                                   std::span<const TLinhaRegras> linhas);
// Onde as regras se cortam em letra grande: antes do título de uma secção (o último que deixa a primeira parte caber
// na primeira página e a segunda acima dos direitos), para a segunda página não ficar só com os direitos; sem ele,
// depois do que cabe na primeira.
std::size_t CorteDasRegras(ICanvasPagina& canvas, const TGeometriaPagina& g, std::span<const TLinhaRegras> linhas);

// Quebra gulosa nos espaços; uma palavra mais larga do que a linha fica sozinha e transborda.
std::vector<std::u16string> QuebrarTexto(ICanvasPagina& canvas, std::u16string_view texto, double largura,
                                         double tamanhoPt, bool negrito);

// O que as soluções escrevem por baixo de uma grelha resolvida, de y até fundo, nesta largura: a lista, quando só
// lá vai (no primeiro dos tamanhos que caiba, a começar onde xDaLista diz), e a linha das secretas, centrada em
// centro. Serve a página das soluções e a chave da ficha.
void DesenharTextoDaSolucao(
    ICanvasPagina& canvas, const TGeometriaPagina& g, const TPuzzle& pz, const TOpcoesImpressao& imp, double y,
    double largura, double fundo, double centro, std::span<const double> tamanhos,
    const std::function<double(const std::vector<std::u16string>& palavras, TPlanoLista& lista)>& xDaLista);

std::u16string GrupoDaCapa(const TConfigLivro& config);

// A grelha 6 × 6 com SOPA e LETRA da página de símbolo.
TPuzzle PuzzleSimbolo();

} // namespace zelta
