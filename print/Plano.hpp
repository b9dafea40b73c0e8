// O plano das páginas de um livro: que página vem em que lugar, com que número no rodapé, e a medianiz que
// as páginas pedem. A paginação desenha este plano e a análise das opções conta as páginas por ele.
#pragma once

#include "print/Formato.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zelta {

enum class TTipoPagina : std::uint8_t {
    pgCapa = 0,
    pgVerso = 1,
    pgSeparador = 2,
    pgSimbolo = 3,
    pgPuzzle = 4,
    pgSolucoes = 5,
    pgIndice = 6,
};

struct TDescPagina {
    TTipoPagina Tipo = TTipoPagina::pgCapa;
    // Puzzle mostrado (pgPuzzle), primeiro dos até quatro (pgSolucoes; na ficha, o da chave), secção 0/1
    // (pgSeparador), primeira entrada (pgIndice); 0 nas outras.
    std::int32_t Primeiro = 0;
    std::int32_t Numero = 0; // número impresso no rodapé; 0 = sem número
    friend bool operator==(const TDescPagina&, const TDescPagina&) = default;
};

// O plano segue as opções de impressão: a ficha para a aula não tem capa, regras nem separadores, só os puzzles e
// depois a chave de cada um, uma por página; em letra grande as regras ocupam duas páginas e as soluções vão
// duas por página, tal como quando as letras das soluções de maiorLado ficariam abaixo do mínimo; com texto por
// baixo das soluções (textos), podem ir menos (PlanoSolucoes).
// Com o índice, as páginas dele vêm logo a seguir às dos direitos, numeradas como elas.
std::vector<TDescPagina> PlanoDePaginas(std::int32_t numPuzzles, const TOpcoesImpressao& impressao = {},
                                        std::int32_t maiorLado = 0, const TTextosDoPuzzle& textos = {});
std::int32_t NumPaginasLivro(std::int32_t numPuzzles, const TOpcoesImpressao& impressao = {},
                             std::int32_t maiorLado = 0, const TTextosDoPuzzle& textos = {});
// A medianiz de um livro com estas páginas: 0 quando não se encaderna.
double MedianizDoLivro(const TOpcoesImpressao& impressao, std::int32_t paginas);
// A geometria da página de índice indice (0 é a capa, uma página da direita).
TGeometriaPagina GeometriaDaPagina(const TOpcoesImpressao& impressao, double medianiz, std::size_t indice);
} // namespace zelta
