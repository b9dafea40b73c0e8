// O desenho de uma forma num PNG, descodificado pelo cairo, sem o cairo à vista de quem o pede.
#pragma once

#include "generation/Mascara.hpp"

#include <cstdint>
#include <span>

namespace zelta {

// Um ponto escuro (menos de metade do branco, assente sobre branco) é da forma. Levanta std::runtime_error quando
// os bytes não são um PNG e std::length_error quando a imagem não é quadrada.
TMascara MascaraDaImagem(std::span<const std::uint8_t> png);

} // namespace zelta
