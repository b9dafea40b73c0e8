// O índice do livro, medido sem canvas: as páginas que ocupa (o plano tem de as contar antes de numerar o que vem
// a seguir) e a linha «Solução na página N» que cada página de puzzle leva por baixo da mancha.
#pragma once

#include "print/Formato.hpp"

#include <cstdint>
#include <vector>

namespace zelta {

// A página do índice: o título «Índice» em cima, na primeira, e as entradas em duas colunas, cada uma numa linha
// com o número do puzzle, o tema, os pontos e a página.
struct TMedidasDoIndice {
    double LetraDoTitulo = 0;          // pt
    double LetraDasEntradas = 0;       // pt
    double Passo = 0;                  // mm de uma linha à seguinte
    double DepoisDoTitulo = 0;         // mm do topo da mancha à primeira linha, na primeira página
    std::int32_t LinhasNaPrimeira = 0; // por coluna
    std::int32_t Linhas = 0;           // por coluna, nas páginas seguintes
    double EntreColunas = 0;           // mm
};
TMedidasDoIndice MedidasDoIndice(const TGeometriaPagina& g, TFonteLivro fonte);

// A primeira entrada de cada página do índice, para este número de entradas (uma por puzzle e a das soluções).
std::vector<std::int32_t> PaginasDoIndice(std::int32_t entradas, const TMedidasDoIndice& medidas);

// A linha «Solução na página N» no fundo da página de um puzzle: a letra (pt) e a altura (mm) que tira à mancha,
// com o espaço que a separa do que está por cima.
double LetraDaLinhaDaSolucao(const TGeometriaPagina& g);
double AlturaDaLinhaDaSolucao(const TGeometriaPagina& g, TFonteLivro fonte);

} // namespace zelta
