// No navegador, o símbolo EAN-13 do ISBN vem do JsBarcode, que o módulo traz dentro (layout/CMakeLists.txt): ele dá
// os módulos, barra a barra, e os algarismos de cada metade. Os módulos põem-se na geometria da saída em vetores da
// libzint (zonas de silêncio de 11 e 7 módulos, barras de guarda a descer 5, algarismos ao centro de cada metade e o
// primeiro à esquerda do símbolo), para a capa sair como a do programa.
#include "layout/SimboloEan.hpp"

#include "core/Erro.hpp"
#include "core/Texto.hpp"

#include <emscripten.h>

#include <array>

// Os módulos do símbolo em texto, escritos em saida (com lugar para tamanho bytes): cada parte do JsBarcode com «G»
// (guarda) ou «A» (algarismos, com o texto depois de «:»), separadas por «|». Devolve 0 quando o JsBarcode recusa os
// algarismos.
EM_JS(int, zelta_js_ean13, (const char* algarismos, char* saida, int tamanho), {
    try {
        const simbolo = {};
        ZeltaCodigosDeBarras.JsBarcode(simbolo, UTF8ToString(algarismos), {format : "EAN13", flat : false});
        const partes = simbolo.encodings.filter(function(p) { return p.data.indexOf("1") >= 0; }).map(function(p) {
            return (p.text ? "A" : "G") + p.data + ":" + (p.text || "");
        });
        return stringToUTF8(partes.join("|"), saida, tamanho);
    } catch (e) {
        return 0;
    }
});

namespace zelta {

namespace {

constexpr double ZonaEsquerda = 11;
constexpr double ZonaDireita = 7;
constexpr int Modulos = 95;
constexpr float AlturaDaBiblioteca = 50;
constexpr float DescidaDaGuarda = 5;
constexpr double Letra = 10;
// O primeiro algarismo acaba 5 módulos antes da primeira barra.
constexpr double AntesDoPrimeiro = 5;

} // namespace

TSimboloEan SimboloEan(const std::string& algarismos, float alturaBarras) {
    std::array<char, 512> resposta{};
    if (algarismos.size() != 13 ||
        zelta_js_ean13(algarismos.c_str(), resposta.data(), static_cast<int>(resposta.size())) <= 0) {
        throw EZelta(u"O código de barras do ISBN não se fez: o JsBarcode recusou «" + DeUtf8(algarismos) + u"».");
    }
    const float altura = alturaBarras > 0 ? alturaBarras : AlturaDaBiblioteca;
    TSimboloEan simbolo;
    simbolo.Largura = ZonaEsquerda + Modulos + ZonaDireita;
    simbolo.Letra = Letra;
    simbolo.Algarismos.push_back(
        {ZonaEsquerda - AntesDoPrimeiro, DeUtf8(algarismos.substr(0, 1)), TAlinhamento::alDireita});
    const std::string texto = resposta.data();
    int modulo = 0;
    for (std::size_t inicio = 0; inicio <= texto.size();) {
        std::size_t fim = texto.find('|', inicio);
        if (fim == std::string::npos) {
            fim = texto.size();
        }
        const std::string parte = texto.substr(inicio, fim - inicio);
        inicio = fim + 1;
        const std::size_t doisPontos = parte.find(':');
        if (parte.empty() || doisPontos == std::string::npos) {
            continue;
        }
        const bool guarda = parte[0] == 'G';
        const std::string bits = parte.substr(1, doisPontos - 1);
        for (std::size_t i = 0; i < bits.size();) {
            std::size_t j = i;
            while (j < bits.size() && bits[j] == bits[i]) {
                ++j;
            }
            if (bits[i] == '1') {
                simbolo.Barras.push_back({ZonaEsquerda + modulo + static_cast<double>(i), 0, static_cast<double>(j - i),
                                          guarda ? altura + DescidaDaGuarda : altura});
            }
            i = j;
        }
        if (!guarda) {
            simbolo.Algarismos.push_back({ZonaEsquerda + modulo + static_cast<double>(bits.size()) / 2,
                                          DeUtf8(parte.substr(doisPontos + 1)), TAlinhamento::alCentro});
        }
        modulo += static_cast<int>(bits.size());
    }
    if (modulo != Modulos) {
        throw EZelta(u"O código de barras do ISBN não se fez: o JsBarcode deu " + Decimal(modulo) +
                     u" módulos em vez de 95.");
    }
    return simbolo;
}

} // namespace zelta
