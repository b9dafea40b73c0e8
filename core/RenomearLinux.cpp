// A renomeação sem substituir do Linux.
#include "core/Ficheiros.hpp"

#include <cstdio>
#include <fcntl.h>

namespace zelta::detalhe {

int RenomearSemSubstituir(const char* de, const char* para) {
    return ::renameat2(AT_FDCWD, de, AT_FDCWD, para, RENAME_NOREPLACE);
}

} // namespace zelta::detalhe
