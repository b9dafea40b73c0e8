// No navegador não há cairo para ler um PNG: a forma própria vem do texto de «#» e «.».
#include "layout/ImagemDeForma.hpp"

#include "core/Erro.hpp"

namespace zelta {

TMascara MascaraDaImagem(std::span<const std::uint8_t>) {
    throw EZelta(u"Uma forma em PNG não se lê nesta edição: use um texto de «#» (casa) e «.» (sem casa).");
}

} // namespace zelta
