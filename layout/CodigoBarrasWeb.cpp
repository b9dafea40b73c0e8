// No navegador não há libzint: o código de barras não se desenha, e a capa para impressão que o leva não se
// oferece lá.
#include "layout/CodigoBarras.hpp"

#include "core/Erro.hpp"

namespace zelta {

void DesenharCodigoDeBarras(ICanvasPagina&, double, double, double, double, std::u16string_view) {
    throw EZelta(u"O código de barras do ISBN não se faz nesta edição: use o programa instalado para a capa.");
}

} // namespace zelta
