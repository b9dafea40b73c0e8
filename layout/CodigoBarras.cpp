// O código de barras do ISBN numa caixa da página: o símbolo EAN-13 vem de uma biblioteca de códigos de barras
// (layout/SimboloEan.hpp) em vetores, que aqui só se escalam e se põem na caixa; as barras nunca se calculam à mão.
#include "layout/CodigoBarras.hpp"

#include "core/Erro.hpp"
#include "core/Texto.hpp"
#include "layout/SimboloEan.hpp"
#include "print/Isbn.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace zelta {

namespace {

// A unidade do PDF (1/300 de polegada): com o módulo em unidades inteiras, todas as barras e espaços da mesma
// largura saem iguais, sem o arredondamento a engordar umas e a emagrecer outras.
constexpr double UnidadePdf = 25.4 / 300;
// O módulo nominal do EAN-13 é 0,33 mm; 4 unidades dão 0,339 mm (103 %). Abaixo de 80 % já não se garante a
// leitura.
constexpr double ModuloNominal = 4 * UnidadePdf;
constexpr double ModuloMinimo = 0.8 * 0.33;
// A altura nominal das barras, 22,85 mm a 100 %, em módulos; truncar a menos de metade estraga a leitura.
constexpr double BarrasNominais = 22.85 / 0.33;
constexpr double BarrasMinimas = BarrasNominais / 2;
// A largura do símbolo com as zonas de silêncio: 11 módulos, 95 de barras e 7.
constexpr double ModulosDasBarras = 95;
constexpr double ModulosDeLargura = 11 + ModulosDasBarras + 7;
// Folga, em módulos, entre a caixa e o que vai nela, e entre a linha do ISBN e as barras.
constexpr double Margem = 2;
constexpr double Folga = 1;

} // namespace

void DesenharCodigoDeBarras(ICanvasPagina& canvas, double x, double y, double largura, double altura,
                            std::u16string_view isbn) {
    const TIsbnLido lido = LerIsbn(isbn);
    if (lido.Isbn.empty()) {
        throw EZelta(lido.Motivo.empty() ? u"O código de barras precisa de um ISBN." : lido.Motivo);
    }
    const std::string algarismos = ParaUtf8(lido.Isbn);
    const double m = std::min(ModuloNominal, largura / (ModulosDeLargura + 2 * Margem));
    if (m < ModuloMinimo) {
        throw EZelta(u"A caixa do código de barras é estreita demais para se ler.");
    }

    // Uma primeira passagem só para saber a letra dos algarismos, que a altura que sobra às barras desconta.
    const TSimboloEan previo = SimboloEan(algarismos, 0);
    const double letraMm = (previo.Algarismos.empty() ? 10 : previo.Letra) * m;
    const double tamanho = MmParaPt(letraMm);
    const std::u16string linha = LinhaDoIsbn(lido.Isbn);
    // A linha do ISBN não passa da largura das barras. A letra pede-se em unidades inteiras do dispositivo, por
    // isso a proporção pode ficar um nada acima; desce-se aos poucos até caber.
    double tamanhoLinha = tamanho;
    for (double l = canvas.LarguraTexto(linha, tamanhoLinha, false); l > ModulosDasBarras * m && tamanhoLinha > 1;
         l = canvas.LarguraTexto(linha, tamanhoLinha, false)) {
        tamanhoLinha = std::min(tamanhoLinha * ModulosDasBarras * m / l, tamanhoLinha * 0.99);
    }
    const double alturaLinha = canvas.AlturaTexto(tamanhoLinha);
    const double alturaAlgarismos = canvas.AlturaTexto(tamanho);
    const double livre = altura - 2 * Margem * m - alturaLinha - Folga * m - alturaAlgarismos;
    const double barras = std::min(BarrasNominais, livre / m);
    if (barras < BarrasMinimas) {
        throw EZelta(u"A caixa do código de barras é baixa demais para se ler.");
    }
    const TSimboloEan v = SimboloEan(algarismos, static_cast<float>(barras));

    canvas.Rectangulo(x, y, largura, altura, 0, -1, 255);
    // O símbolo ao centro da caixa, com o canto esquerdo numa unidade inteira do PDF.
    const double x0 = std::round((x + (largura - v.Largura * m) / 2) / UnidadePdf) * UnidadePdf;
    const double topo = y + (altura - (alturaLinha + Folga * m + barras * m + alturaAlgarismos)) / 2;
    const double yBarras = topo + alturaLinha + Folga * m;

    // As barras como polígonos: o retângulo sem contorno pinta mais uma coluna, o que engordaria cada barra.
    double primeiraBarra = v.Largura;
    double fimDasBarras = 0;
    for (const TBarraEan& r : v.Barras) {
        const double bx = x0 + r.X * m;
        const double by = yBarras + r.Y * m;
        const double bl = r.Largura * m;
        const double ba = r.Altura * m;
        const std::array<TPontoMm, 4> cantos{{{bx, by}, {bx + bl, by}, {bx + bl, by + ba}, {bx, by + ba}}};
        canvas.Poligono(cantos, 0, -1, 0);
        primeiraBarra = std::min(primeiraBarra, r.X);
        fimDasBarras = std::max(fimDasBarras, r.X + r.Largura);
    }
    canvas.Texto(x0 + (primeiraBarra + fimDasBarras) / 2 * m, topo, linha, tamanhoLinha, false, 0,
                 TAlinhamento::alCentro);
    // Os algarismos nos sítios que a biblioteca lhes dá, logo abaixo das barras curtas; as de guarda descem entre eles.
    for (const TAlgarismosEan& t : v.Algarismos) {
        canvas.Texto(x0 + t.X * m, yBarras + barras * m, t.Texto, tamanho, false, 0, t.Alinhamento);
    }
}

} // namespace zelta
