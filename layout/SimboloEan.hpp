// O símbolo EAN-13 de um ISBN em vetores, como uma biblioteca de códigos de barras o dá: no programa a libzint, no
// navegador uma biblioteca de JavaScript. As medidas vão em módulos, com as zonas de silêncio da libzint (11
// módulos à esquerda, 7 à direita); o desenho na caixa (layout/CodigoBarras.cpp) é o mesmo nas duas edições.
#pragma once

#include "layout/Canvas.hpp"

#include <string>
#include <vector>

namespace zelta {

struct TBarraEan {
    double X = 0;
    double Y = 0;
    double Largura = 0;
    double Altura = 0;
};

// Uma linha dos algarismos por baixo das barras: X é o sítio que o alinhamento toma.
struct TAlgarismosEan {
    double X = 0;
    std::u16string Texto;
    TAlinhamento Alinhamento = TAlinhamento::alCentro;
};

struct TSimboloEan {
    double Largura = 0; // com as zonas de silêncio
    double Letra = 0;   // o corpo dos algarismos
    std::vector<TBarraEan> Barras;
    std::vector<TAlgarismosEan> Algarismos;
};

// O símbolo dos 13 algarismos do ISBN, com barras de alturaBarras módulos (0: a altura da biblioteca); as de
// guarda descem abaixo das outras. Levanta EZelta quando a biblioteca o recusa.
TSimboloEan SimboloEan(const std::string& algarismos, float alturaBarras);

} // namespace zelta
