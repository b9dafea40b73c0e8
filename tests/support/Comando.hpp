// Um programa de fora (pdftotext, zbarimg, qpdf…) corrido pela shell, para os testes que o usam como juiz.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace zelta::teste {

// O que o comando escreveu na saída; o estado de saída vai para rc (−1 quando o comando não acabou por si).
inline std::string SaidaDoComando(const std::string& comando, int* rc = nullptr) {
    std::string saida;
    FILE* p = ::popen(comando.c_str(), "r");
    if (p == nullptr) {
        if (rc != nullptr) {
            *rc = -1;
        }
        return saida;
    }
    std::array<char, 4096> buf{};
    for (std::size_t n = 0; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) {
        saida.append(buf.data(), n);
    }
    const int estado = ::pclose(p);
    if (rc != nullptr) {
        *rc = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }
    return saida;
}

} // namespace zelta::teste
