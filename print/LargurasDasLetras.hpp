// As larguras de avanço do que a lista de palavras pode levar, em cada letra do livro: medidas na compilação a
// partir das próprias fontes embutidas (tools/MedirLetras.cpp), para que a análise das opções conte o que cabe
// sem abrir fonte nenhuma.
#pragma once

#include <cstdint>
#include <string_view>

namespace zelta::detalhe {

// As 40 letras do alfabeto e os três juntores, pela ordem das larguras de TLargurasDaLetra. A medida faz-se
// unidade a unidade: numa mesma letra, uma acentuada pode ser mais larga do que a sua base.
inline constexpr std::u16string_view UnidadesDaLista = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÇÈÉÊÍÓÔÕÚÜ -'";
inline constexpr std::size_t NumLetrasDaLista = 40;

struct TLargurasDaLetra {
    std::int32_t UnidadesPorEm;
    std::int32_t MaisLarga; // a maior das 40 letras: conta por qualquer carácter de fora da lista
    std::int32_t Avancos[UnidadesDaLista.size()];
};

// Uma por letra do livro, pela ordem de TFonteLivro; a normal, que é a da lista.
extern const TLargurasDaLetra LargurasDasLetras[3];

} // namespace zelta::detalhe
