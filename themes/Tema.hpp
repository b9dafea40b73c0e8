// Um tema: o nome, o grupo, de onde veio e as palavras aceites. O dicionário também é um tema.
#pragma once

#include "core/PalavrasTema.hpp"

#include <cstdint>
#include <string>

namespace zelta {

// otPropria: a lista própria, escrita para um livro, que não fica em pasta nenhuma.
enum class TOrigemTema : std::uint8_t { otRecurso = 0, otPasta = 1, otPropria = 2 };

struct TTema {
    std::u16string Nome;
    std::u16string Grupo;
    TOrigemTema Origem = TOrigemTema::otRecurso;
    TPalavrasTema Palavras;
    friend bool operator==(const TTema&, const TTema&) = default;
};

} // namespace zelta
