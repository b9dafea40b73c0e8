// As formas de grelha que o ZELTA traz: cada uma definida uma só vez em toda a resolução (um polígono ou uma
// curva no quadrado unitário) e rasterizada para o lado pedido — uma casa está na forma quando o seu centro está.
#pragma once

#include "generation/Mascara.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zelta {

enum class TForma : std::uint8_t {
    fmQuadrado = 0,
    fmCirculo,
    fmCoracao,
    fmEstrela,
    fmLosango,
    fmHexagono,
    fmCasa,
    fmArvore,
    fmFlor,
    fmPortugal,
};

struct TDadosForma {
    TForma Forma;
    std::u16string_view Nome;   // o da linha de comandos e do JSON: «coracao»
    std::u16string_view Rotulo; // o da janela e das frases: «Coração»
};

// Todas as formas, o quadrado primeiro, pela ordem da ajuda e da janela.
std::span<const TDadosForma> FormasDeGrelha();
const TDadosForma& DadosDaForma(TForma forma);
std::optional<TForma> FormaDoNome(std::u16string_view nome);
// A forma rasterizada para uma grelha de lado × lado; o quadrado tem todas as casas.
TMascara MascaraDaForma(TForma forma, std::int32_t lado);

} // namespace zelta
