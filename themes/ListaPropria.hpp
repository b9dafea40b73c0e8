// A lista própria: as palavras que o utilizador escreve (ou dá num ficheiro) para um livro, lidas como um tema sem o
// importar. Vale para esta corrida do programa; o livro feito dela guarda-as.
#pragma once

#include "themes/LeituraTema.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zelta {

// O nome e o grupo do tema da lista própria, e a entrada do seletor do livro.
inline constexpr std::u16string_view NomeDaListaPropria = u"Lista própria";

// Uma palavra ou expressão da lista escrita, com o número da linha onde se escreveu.
struct TEntradaEscrita {
    std::u16string Texto;
    std::size_t Linha;
    friend bool operator==(const TEntradaEscrita&, const TEntradaEscrita&) = default;
};
// As entradas de uma lista escrita: uma palavra ou expressão por linha, ou separadas por vírgulas ou pontos e
// vírgulas.
std::vector<TEntradaEscrita> EntradasDaListaEscrita(std::u16string_view texto);
// A lista escrita como tema, com as frases de um ficheiro de tema para as entradas recusadas e o número da linha
// onde cada uma está.
TTemaLido LerListaPropria(std::u16string_view texto);
// Um tema lido de um ficheiro, feito lista própria: as mesmas palavras, com o nome e o grupo dela.
TTemaLido ComoListaPropria(TTemaLido lido);
// As palavras aceites, como se escreveram.
std::vector<std::u16string> TextosDoTema(const TTema& tema);

} // namespace zelta
