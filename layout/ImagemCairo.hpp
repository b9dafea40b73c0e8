// As imagens embutidas para o cairo: um PNG descodificado e assente sobre branco, guardado para todo o
// processo, e reduzido por médias de área à resolução do dispositivo.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace zelta {

struct TLibertarSuperficie {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using TSuperficie = std::unique_ptr<cairo_surface_t, TLibertarSuperficie>;

// Descodifica um PNG e assenta-o sobre branco: o transparente fica branco, nunca o que está por baixo.
// Levanta std::runtime_error quando os bytes não são um PNG.
TSuperficie ImagemSobreBranco(std::span<const std::uint8_t> png);

// A imagem embutida nome, já descodificada e assente sobre branco, guardada para todo o processo: descodificar
// o selo custa mais do que compor a página em que está. Segura entre fios; a superfície devolvida vive até ao
// fim do processo e só se lê (nunca se desenha a partir dela: o cairo mexe nas superfícies de onde desenha). Levanta
// std::runtime_error quando o recurso falta ou não é um PNG.
cairo_surface_t* ImagemDoRecurso(std::u16string_view nome);

// A imagem reduzida a largura × altura pontos por médias de área (a origem já assente sobre branco, RGB24).
TSuperficie ReduzirImagem(cairo_surface_t* origem, int largura, int altura);

// O cinzento de uma cor de 8 bits por canal: a luminância, com pesos que somam 256, e por isso um cinzento
// (R = G = B) fica exatamente o mesmo.
constexpr std::uint8_t Luminancia(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return static_cast<std::uint8_t>((77 * r + 150 * g + 29 * b + 128) >> 8);
}

// Uma imagem RGB24 em A8, com o cinzento de cada ponto no alfa (255 é branco).
TSuperficie CinzentoNoAlfa(cairo_surface_t* rgb);

} // namespace zelta
