// No navegador não se gravam ficheiros: o livro vai para a página, que o descarrega.
#include "core/Ficheiros.hpp"

#include <cerrno>

namespace zelta::detalhe {

int RenomearSemSubstituir(const char*, const char*) {
    errno = ENOTSUP;
    return -1;
}

} // namespace zelta::detalhe
