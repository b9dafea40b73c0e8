// A ficha para a aula: a linha do aluno e o título por cima de cada puzzle, e a chave de cada puzzle, a grelha
// resolvida no tamanho e no lugar da do puzzle.
#pragma once

#include "book/Config.hpp"
#include "layout/Canvas.hpp"
#include "print/Formato.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace zelta {

// Os rótulos da linha do aluno; cada um leva um traço a seguir, onde escrever.
inline constexpr std::u16string_view CamposDoAluno[] = {u"Nome:", u"Turma:", u"Data:"};

// O título por cima do puzzle: o do livro ou, sem ele, o tema do puzzle («Sopa de Letras» no da lista própria, cujo
// nome não diz nada ao aluno).
std::u16string TituloDaFicha(const TDadosLivro& livro, const TPuzzle& pz);
// O tema na linha do número do puzzle e da chave: vazio quando o título já o diz ou é o da lista própria.
std::u16string TemaDaFicha(const TDadosLivro& livro, const TPuzzle& pz);
// «Soluções — Puzzle N», ou só «Soluções» numa ficha de um puzzle.
std::u16string TituloDaChave(std::int32_t indice, std::int32_t puzzles);

// O cabeçalho no topo da mancha da folha g (antes de PaginaDoPuzzle): a linha do aluno e, por baixo, o título.
void DesenharCabecalhoDaFicha(ICanvasPagina& canvas, const TGeometriaPagina& g, TFonteLivro fonte,
                              std::u16string_view titulo);

// A chave do puzzle indice na folha g: o título e o tema por cima e a grelha resolvida onde estava a do puzzle, com as
// palavras contornadas (as secretas a tracejado); por baixo, como nas soluções, a mensagem, a lista quando só vem
// nelas e as secretas.
void DesenharChaveDaFicha(ICanvasPagina& canvas, const TGeometriaPagina& g, const TDadosLivro& livro,
                          std::int32_t indice);

} // namespace zelta
