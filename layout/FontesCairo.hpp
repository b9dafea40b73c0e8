// As letras de um documento: a normal e o negrito embutidos da letra do livro, abertos pelo FreeType, as fontes
// escaladas e os glifos já procurados, para que medir e desenhar usem exatamente a mesma letra; e as imagens já
// reduzidas.
#pragma once

#include "layout/ImagemCairo.hpp"
#include "print/Formato.hpp"

#include <cairo.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace zelta {

// Um glifo já procurado: o índice na fonte e o avanço sem arredondar, em unidades do dispositivo.
struct TGlifo {
    unsigned long Indice = 0;
    double Avanco = 0;
    bool Conhecido = false;
};

// Uma letra num tamanho: a fonte já escalada, a caixa da linha em unidades inteiras e os glifos já pedidos,
// para que uma grelha de letras soltas não pergunte ao cairo pela mesma letra centenas de vezes.
struct TFonteMedida {
    cairo_scaled_font_t* Fonte = nullptr;
    std::int32_t Ascendente = 0;
    std::int32_t Descendente = 0;

    // O glifo da unidade c, que não pode ser metade de um par substituto; o mesmo que o cairo daria.
    const TGlifo& Glifo(char16_t c);

private:
    std::array<TGlifo, 256> FLatinos{};
    std::unordered_map<char16_t, TGlifo> FOutros;
};

// O que um documento lê uma vez: a normal e o negrito embutidos de uma letra do livro, com as fontes escaladas
// guardadas para que medir e desenhar usem exatamente a mesma, e as imagens já reduzidas à resolução do
// dispositivo.
class TFontesCairo {
public:
    explicit TFontesCairo(TFonteLivro fonte = TFonteLivro::flLiberation);
    ~TFontesCairo();
    TFontesCairo(const TFontesCairo&) = delete;
    TFontesCairo& operator=(const TFontesCairo&) = delete;

    TFonteMedida& Fonte(bool negrito, std::int32_t emPx);
    // A imagem embutida nome, assente sobre branco e reduzida a largura × altura unidades; nullptr quando
    // a medida não é positiva. Levanta std::runtime_error quando o recurso falta ou não é um PNG.
    cairo_surface_t* Imagem(std::u16string_view nome, std::int32_t largura, std::int32_t altura);

private:
    cairo_font_face_t* FFaces[2] = {nullptr, nullptr};
    cairo_font_options_t* FOpcoes = nullptr;
    std::map<std::pair<bool, std::int32_t>, TFonteMedida> FEscaladas;
    std::map<std::tuple<std::u16string, std::int32_t, std::int32_t>, TSuperficie> FImagens;
};

} // namespace zelta
