// A leitura da lista própria.
#include "themes/ListaPropria.hpp"

#include "themes/Interno.hpp"

namespace zelta {

std::vector<TEntradaEscrita> EntradasDaListaEscrita(std::u16string_view texto) {
    std::vector<TEntradaEscrita> entradas;
    std::size_t numero = 0;
    for (std::u16string& linha : CortarLinhas(texto)) {
        ++numero;
        std::size_t inicio = 0;
        for (std::size_t i = 0; i <= linha.size(); ++i) {
            if (i == linha.size() || linha[i] == u',' || linha[i] == u';') {
                entradas.push_back({linha.substr(inicio, i - inicio), numero});
                inicio = i + 1;
            }
        }
    }
    return entradas;
}

TTemaLido LerListaPropria(std::u16string_view texto) {
    detalhe::TLeitorTema leitor(NomeDaListaPropria);
    for (const TEntradaEscrita& e : EntradasDaListaEscrita(texto)) {
        leitor.Linha(e.Texto, e.Linha);
    }
    return ComoListaPropria(leitor.Fim());
}

TTemaLido ComoListaPropria(TTemaLido lido) {
    lido.Tema.Nome = NomeDaListaPropria;
    lido.Tema.Grupo = NomeDaListaPropria;
    lido.Tema.Origem = TOrigemTema::otPropria;
    return lido;
}

std::vector<std::u16string> TextosDoTema(const TTema& tema) {
    std::vector<std::u16string> textos;
    for (const auto& p : tema.Palavras) {
        textos.emplace_back(p.Texto);
    }
    return textos;
}

} // namespace zelta
