// O começo do livro que as opções pedem, para a pré-visualização da janela.
#pragma once

#include "book/Config.hpp"
#include "print/Formato.hpp"
#include "themes/Catalogo.hpp"

#include <optional>

namespace zelta {

// O livro de config (com a sua semente) como "Gerar" o faria, até onde a pré-visualização o mostra: os puzzles da
// primeira página de soluções, feitos pela corrida do livro inteiro, que para aí. Os outros lugares levam cópias
// do primeiro, que só contam para o número de puzzles da capa e para as páginas. Nada quando as opções não dão um
// livro ou o primeiro puzzle não sai.
std::optional<TDadosLivro> LivroDeAmostra(const TConfigLivro& config, const TOpcoesImpressao& impressao,
                                          const TAutoria& autoria, const TCatalogo& catalogo);

} // namespace zelta
