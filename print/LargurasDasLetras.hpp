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

// A minúscula de uma unidade da lista: as letras latinas do Latin-1 estão 32 unidades acima da maiúscula; os
// juntores não mudam.
constexpr char16_t MinusculaDaLista(char16_t c) {
    const bool letra = (c >= u'A' && c <= u'Z') || (c >= u'\u00C0' && c <= u'\u00DE' && c != u'\u00D7');
    return letra ? static_cast<char16_t>(c + 32) : c;
}

// Numa letra, uma minúscula pode ser mais larga do que a maiúscula (o «m» da OpenDyslexic): as duas caixas medem-se.
struct TLargurasDaLetra {
    std::int32_t UnidadesPorEm;
    std::int32_t MaisLarga; // a maior das 40 letras: conta por qualquer carácter de fora da lista
    std::int32_t Avancos[UnidadesDaLista.size()];
    std::int32_t MaisLargaMinuscula; // o mesmo, numa lista em minúsculas
    std::int32_t AvancosMinusculas[UnidadesDaLista.size()];
    std::int32_t MaisLargaNegrito; // a maior das 40 letras do negrito, nas duas caixas, nas unidades da normal
};

// Uma por letra do livro, pela ordem de TFonteLivro; a normal, que é a da lista.
extern const TLargurasDaLetra LargurasDasLetras[3];

} // namespace zelta::detalhe
