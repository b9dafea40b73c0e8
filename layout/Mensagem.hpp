// A mensagem escondida na página: no puzzle, a frase que a explica e um traço por letra, agrupados como as palavras
// da mensagem e com a pontuação dela; nas soluções, a mensagem por baixo da grelha.
#pragma once

#include "layout/Canvas.hpp"

#include <string>
#include <string_view>

namespace zelta {

inline constexpr std::u16string_view FraseDaMensagem =
    u"Mensagem escondida: depois de encontrar todas as palavras, as letras que sobram, lidas da esquerda para a "
    u"direita e de cima para baixo, formam uma frase.";

// A altura (mm) do bloco da mensagem por encontrar numa largura, na letra de tamanho s; desenha-o a partir de
// (x, y) quando desenhar.
double BlocoDaMensagemPorEncontrar(ICanvasPagina& canvas, std::u16string_view mensagem, double x, double y,
                                   double largura, double s, bool desenhar);

// A mensagem resolvida, em linhas centradas em xCentro a partir de y; devolve o fundo.
double DesenharMensagemResolvida(ICanvasPagina& canvas, std::u16string_view mensagem, double xCentro, double y,
                                 double largura, double s);

} // namespace zelta
