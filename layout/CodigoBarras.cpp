// O EAN-13 do ISBN pela libzint: o símbolo sai em vetores (retângulos e textos em módulos), que aqui só se
// escalam e se põem na caixa; as barras nunca se calculam à mão.
#include "layout/CodigoBarras.hpp"

#include "core/Erro.hpp"
#include "core/Texto.hpp"
#include "print/Isbn.hpp"

#include <zint.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <new>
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
// A largura do símbolo com as zonas de silêncio que a libzint já inclui: 11 módulos, 95 de barras e 7.
constexpr double ModulosDasBarras = 95;
constexpr double ModulosDeLargura = 11 + ModulosDasBarras + 7;
// Folga, em módulos, entre a caixa e o que vai nela, e entre a linha do ISBN e as barras.
constexpr double Margem = 2;
constexpr double Folga = 1;

struct TLibertarSimbolo {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using TSimbolo = std::unique_ptr<zint_symbol, TLibertarSimbolo>;

// O símbolo do ISBN em vetores, um módulo por unidade; barras de alturaBarras módulos (0: a da libzint).
TSimbolo Simbolo(const std::string& isbn, float alturaBarras) {
    TSimbolo s(ZBarcode_Create());
    if (!s) {
        throw std::bad_alloc();
    }
    s->symbology = BARCODE_ISBNX;
    s->scale = 0.5F; // na saída em vetores a escala 1 dá dois pontos por módulo
    s->height = alturaBarras;
    const int r = ZBarcode_Encode_and_Buffer_Vector(s.get(), reinterpret_cast<const unsigned char*>(isbn.data()),
                                                    static_cast<int>(isbn.size()), 0);
    if (r >= ZINT_ERROR || s->vector == nullptr) {
        throw EZelta(u"O código de barras do ISBN não se fez: " + DeUtf8(s->errtxt));
    }
    return s;
}

TAlinhamento Alinhamento(int halign) {
    constexpr std::array alinhamentos{TAlinhamento::alCentro, TAlinhamento::alEsquerda, TAlinhamento::alDireita};
    return halign >= 0 && halign < 3 ? alinhamentos[static_cast<std::size_t>(halign)] : TAlinhamento::alCentro;
}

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
    const TSimbolo previo = Simbolo(algarismos, 0);
    const zint_vector_string* primeiro = previo->vector->strings;
    const double letraMm = (primeiro != nullptr ? primeiro->fsize : 10) * m;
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
    const TSimbolo simbolo = Simbolo(algarismos, static_cast<float>(barras));
    const zint_vector& v = *simbolo->vector;

    canvas.Rectangulo(x, y, largura, altura, 0, -1, 255);
    // O símbolo ao centro da caixa, com o canto esquerdo numa unidade inteira do PDF.
    const double x0 = std::round((x + (largura - v.width * m) / 2) / UnidadePdf) * UnidadePdf;
    const double topo = y + (altura - (alturaLinha + Folga * m + barras * m + alturaAlgarismos)) / 2;
    const double yBarras = topo + alturaLinha + Folga * m;

    // As barras como polígonos: o retângulo sem contorno pinta mais uma coluna, o que engordaria cada barra.
    double primeiraBarra = v.width;
    double fimDasBarras = 0;
    for (const zint_vector_rect* r = v.rectangles; r != nullptr; r = r->next) {
        const double bx = x0 + r->x * m;
        const double by = yBarras + r->y * m;
        const double bl = r->width * m;
        const double ba = r->height * m;
        const std::array<TPontoMm, 4> cantos{{{bx, by}, {bx + bl, by}, {bx + bl, by + ba}, {bx, by + ba}}};
        canvas.Poligono(cantos, 0, -1, 0);
        primeiraBarra = std::min<double>(primeiraBarra, r->x);
        fimDasBarras = std::max<double>(fimDasBarras, r->x + r->width);
    }
    canvas.Texto(x0 + (primeiraBarra + fimDasBarras) / 2 * m, topo, linha, tamanhoLinha, false, 0,
                 TAlinhamento::alCentro);
    // Os algarismos nos sítios que a libzint lhes dá, logo abaixo das barras curtas; as de guarda descem entre eles.
    for (const zint_vector_string* t = v.strings; t != nullptr; t = t->next) {
        const std::u16string texto = DeUtf8(
            std::string(reinterpret_cast<const char*>(t->text), static_cast<std::size_t>(std::max(t->length, 0))));
        canvas.Texto(x0 + t->x * m, yBarras + barras * m, texto, tamanho, false, 0, Alinhamento(t->halign));
    }
}

} // namespace zelta
