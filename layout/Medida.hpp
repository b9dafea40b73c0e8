// Medir texto como o PDF o mede, para quem desenha noutro sítio (a pré-visualização da janela): a mesma
// letra e os mesmos arredondamentos dão à composição as mesmas decisões de tamanho e de quebra.
#pragma once

#include "layout/Canvas.hpp"
#include "print/Formato.hpp"

#include <memory>

namespace zelta {

// Um canvas a 300 por polegada, nesta letra, que só serve para medir: o que nele se desenha não vai a lado
// nenhum.
std::shared_ptr<ICanvasPagina> CanvasDeMedida(TFonteLivro fonte = TFonteLivro::flLiberation);

} // namespace zelta
