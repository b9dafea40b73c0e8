// A mensagem escondida na página: no puzzle, a frase que a explica e um traço por letra, agrupados como as palavras
// da mensagem e com a pontuação dela; nas soluções, a mensagem por baixo da grelha.
#pragma once

#include "layout/Canvas.hpp"
#include "print/Formato.hpp"

#include <string>
#include <string_view>

namespace zelta {

// A altura (mm) do bloco da mensagem por encontrar numa largura, na letra de tamanho s; desenha-o a partir de
// (x, y) quando desenhar.
double BlocoDaMensagemPorEncontrar(ICanvasPagina& canvas, std::u16string_view mensagem, double x, double y,
                                   double largura, double s, bool desenhar);

// A mensagem resolvida, em linhas centradas em xCentro a partir de y; devolve o fundo.
double DesenharMensagemResolvida(ICanvasPagina& canvas, std::u16string_view mensagem, double xCentro, double y,
                                 double largura, double s);

} // namespace zelta
