// O código de barras EAN-13 do ISBN, desenhado numa página: as barras e os algarismos vêm da libzint, e só
// passam para o canvas em retângulos e linhas de texto.
#pragma once

#include "layout/Canvas.hpp"

#include <string_view>

namespace zelta {

// O espaço que a capa para impressão guarda ao código de barras: 2 × 1,2 polegadas.
inline constexpr double LarguraDoCodigoDeBarras = 2 * 25.4;
inline constexpr double AlturaDoCodigoDeBarras = 1.2 * 25.4;

// Desenha o código de barras do ISBN (como LerIsbn o aceita) numa caixa branca com o canto em (x, y) e
// largura × altura milímetros: a caixa inteira é do símbolo, e deixa as zonas de silêncio brancas mesmo sobre
// uma capa de cor. Dentro dela, centrados, vão a linha «ISBN …», as barras pretas e os algarismos por baixo.
// O módulo é o nominal (0,33 mm, acertado a unidades inteiras do PDF) ou menos, quando a caixa é estreita;
// as barras têm a altura nominal ou a que a caixa deixa. Levanta EZelta quando o ISBN não serve (com a frase de
// LerIsbn) ou quando a caixa não chega para um código que se leia.
void DesenharCodigoDeBarras(ICanvasPagina& canvas, double x, double y, double largura, double altura,
                            std::u16string_view isbn);

} // namespace zelta
