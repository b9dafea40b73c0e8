// O índice do livro: as páginas dele (cada puzzle com o tema e a página, e depois as soluções), a linha «Solução na
// página N» de cada puzzle, e os marcadores que o leitor de PDF mostra ao lado das páginas.
#pragma once

#include "book/Config.hpp"
#include "layout/Canvas.hpp"
#include "print/Plano.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zelta {

// O número impresso da página com a solução do puzzle de índice puzzle, pelo plano; 0 quando não a tem.
std::int32_t PaginaDaSolucao(const std::vector<TDescPagina>& paginas, std::size_t puzzle);

// A página pagina (pgIndice) do índice do livro de plano paginas, na geometria g, sem o rodapé.
void DesenharIndice(ICanvasPagina& canvas, const TGeometriaPagina& g, const TDadosLivro& livro,
                    const std::vector<TDescPagina>& paginas, const TDescPagina& pagina);

// «Solução na página N» por baixo da mancha puzzle (a de PaginaDoPuzzle), do lado de fora, como o número da
// página.
void DesenharLinhaDaSolucao(ICanvasPagina& canvas, const TGeometriaPagina& puzzle, TFonteLivro fonte,
                            std::int32_t numero);

// Uma entrada dos marcadores: o título, a página (índice no plano, a partir de 0) e o nível (0 no topo; uma
// entrada de nível 1 pertence à última de nível 0 antes dela).
struct TMarcadorDoLivro {
    std::u16string Titulo;
    std::size_t Pagina = 0;
    std::int32_t Nivel = 0;
    friend bool operator==(const TMarcadorDoLivro&, const TMarcadorDoLivro&) = default;
};
// Os marcadores de todos os livros: «Índice», quando o tem; «Puzzles», com «Puzzle N — Tema» de cada um na página
// dele; «Soluções», com os mesmos títulos nas páginas das soluções.
std::vector<TMarcadorDoLivro> MarcadoresDoLivro(const TDadosLivro& livro, const std::vector<TDescPagina>& paginas);

} // namespace zelta
