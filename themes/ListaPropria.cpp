// A leitura da lista própria.
#include "themes/ListaPropria.hpp"

namespace zelta {

std::vector<std::u16string> LinhasDaListaEscrita(std::u16string_view texto) {
    std::vector<std::u16string> linhas;
    for (std::u16string& linha : CortarLinhas(texto)) {
        std::size_t inicio = 0;
        for (std::size_t i = 0; i <= linha.size(); ++i) {
            if (i == linha.size() || linha[i] == u',' || linha[i] == u';') {
                linhas.push_back(linha.substr(inicio, i - inicio));
                inicio = i + 1;
            }
        }
    }
    return linhas;
}

TTemaLido LerListaPropria(std::u16string_view texto) {
    return ComoListaPropria(LerTema(LinhasDaListaEscrita(texto), NomeDaListaPropria));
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
