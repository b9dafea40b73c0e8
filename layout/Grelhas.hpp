// As peças das páginas de puzzle e de soluções: letras da grelha, moldura, contornos das palavras
// encontradas, lista de palavras ordenada e paginada em colunas, as frases partidas em linhas, o nível do puzzle e o
// rodapé das páginas do miolo.
#pragma once

#include "generation/Mascara.hpp"
#include "generation/Puzzle.hpp"
#include "layout/Canvas.hpp"
#include "print/Formato.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zelta {

// Disposição de uma lista de palavras; Colunas 0 quer dizer que nada se desenha.
struct TPlanoLista {
    std::int32_t Colunas = 0;
    std::int32_t Linhas = 0;
    double TamanhoPt = 0;
    double AlturaLinha = 0;   // mm, do topo de uma linha ao da seguinte
    double LarguraColuna = 0; // mm, da esquerda de uma coluna à da seguinte
    double Altura = 0;        // mm
    friend bool operator==(const TPlanoLista&, const TPlanoLista&) = default;
};

// O rodapé: a marca do lado de dentro e o número do de fora (numa página da esquerda de um livro encadernado o
// número passa para a esquerda). A marca corta-se com «…» antes de chegar a meio da mancha.
void DesenharRodape(ICanvasPagina& canvas, const TGeometriaPagina& g, std::int32_t numero, std::u16string_view marca);

// Sem marcas, todas as letras a preto normal; com marcas, as marcadas a negrito e as outras a cinzento claro.
void DesenharLetras(ICanvasPagina& canvas, std::int32_t lado, std::u16string_view grelha,
                    const std::vector<bool>& marcas, double x, double y, double celula);

void DesenharMoldura(ICanvasPagina& canvas, double x, double y, double largura, double altura, double espessuraPt);

// O contorno da união das casas de uma forma: um anel fechado por cada borda (a de fora e a de cada buraco), nos
// cantos das casas em unidades de casa (X a coluna, Y a linha), só com os cantos onde o contorno vira.
std::vector<std::vector<TPontoMm>> AneisDoContorno(const TMascara& forma);

// A moldura de uma grelha: o quadrado, ou o contorno da forma quando a grelha tem casas fora dela.
void DesenharMolduraDaGrelha(ICanvasPagina& canvas, std::int32_t lado, std::u16string_view grelha, double x, double y,
                             double celula, double espessuraPt);

std::vector<bool> MarcarCelulas(std::int32_t lado, const std::vector<TPalavraColocada>& palavras);

// Duas meias circunferências de raio r à volta das pontas, unidas por lados retos: 2 × (m + 1) pontos.
std::vector<TPontoMm> Capsula(double x1, double y1, double x2, double y2, double r, std::int32_t m);

// Com sobras, as casas que nenhuma palavra usa (as da mensagem escondida) levam um fundo cinzento claro.
void DesenharGrelhaSolucao(ICanvasPagina& canvas, std::int32_t lado, std::u16string_view grelha,
                           const std::vector<TPalavraColocada>& palavras, double x, double y, double celula,
                           bool sobras = false);

std::vector<std::u16string> OrdenarPalavras(const std::vector<TPalavraColocada>& palavras);
// As palavras que a lista de um puzzle mostra (ou, com secretas, as que esconde), pela ordem da lista e como se
// imprimem.
std::vector<std::u16string> PalavrasImpressas(const TPuzzle& pz, bool secretas, bool minusculas);

// A grelha como se imprime: em minúsculas casa a casa, com minusculas (uma letra cuja minúscula não é uma só
// unidade fica como está, para as casas não mudarem de lugar); senão tal qual.
std::u16string GrelhaImpressa(std::u16string_view grelha, bool minusculas);

// O nível de um puzzle: quatro barras a subir, as do degrau cheias e as outras só com o contorno, e o rótulo à
// direita delas, a começar em x e centrados na linha média yMeio, na letra de tamanhoPt. Devolve a largura (mm);
// só mede quando desenhar é falso. Sem nível, 0.
double DesenharNivel(ICanvasPagina& canvas, TNivel nivel, double x, double yMeio, double tamanhoPt,
                     bool desenhar = true);

// Experimenta os tamanhos pela ordem dada, cada um com 4, 3 e 2 colunas.
TPlanoLista PlanearLista(ICanvasPagina& canvas, const std::vector<std::u16string>& palavras, double largura,
                         double altura, std::span<const double> tamanhos);

void DesenharLista(ICanvasPagina& canvas, const std::vector<std::u16string>& palavras, const TPlanoLista& plano,
                   double x, double y);

// Uma lista planeada na largura da mancha (que acaba em direita), posta por baixo de uma grelha mais estreita que
// começa em xGrelha: as colunas repartem a largura da grelha quando as palavras lá cabem, senão juntam-se; o bloco
// começa na esquerda da grelha, ou tanto mais à esquerda quanto precisa para não passar da mancha. Acerta a largura
// das colunas do plano e devolve o X da lista.
double ListaPorBaixoDaGrelha(ICanvasPagina& canvas, const std::vector<std::u16string>& palavras, TPlanoLista& plano,
                             double xGrelha, double larguraGrelha, double direita);
// O mesmo para linhas de uma frase partida na letra de s pt: o X onde começam.
double LinhasPorBaixoDaGrelha(ICanvasPagina& canvas, const std::vector<std::u16string>& linhas, double s,
                              double xGrelha, double direita);

// Linhas de uma frase partida, a partir de y, uma por baixo da outra ao passo da lista, alinhadas a partir de x; e a
// altura (mm) que ocupam.
void DesenharLinhas(ICanvasPagina& canvas, const std::vector<std::u16string>& linhas, double x, double y, double s,
                    TAlinhamento alinhamento);
double AlturaDasLinhas(const std::vector<std::u16string>& linhas, double s);

} // namespace zelta
