// O símbolo EAN-13 do ISBN pela libzint, na saída em vetores: retângulos e textos em módulos.
#include "layout/SimboloEan.hpp"

#include "core/Erro.hpp"
#include "core/Texto.hpp"

#include <zint.h>

#include <algorithm>
#include <array>
#include <memory>
#include <new>

namespace zelta {

namespace {

// Deleter for the unique_ptr, so the zint symbol is freed on every exit from SimboloEan, including
// the two throws.
struct TLibertarSimbolo {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using TSimbolo = std::unique_ptr<zint_symbol, TLibertarSimbolo>;

// Maps zint's halign to an alignment: 0 is centre, 1 is left and 2 is right. Any value outside 0–2
// falls back to centre.
TAlinhamento Alinhamento(int halign) {
    constexpr std::array alinhamentos{TAlinhamento::alCentro, TAlinhamento::alEsquerda, TAlinhamento::alDireita};
    return halign >= 0 && halign < 3 ? alinhamentos[static_cast<std::size_t>(halign)] : TAlinhamento::alCentro;
}

} // namespace

TSimboloEan SimboloEan(const std::string& algarismos, float alturaBarras) {
    TSimbolo s(ZBarcode_Create());
    if (!s) {
        throw std::bad_alloc();
    }
    s->symbology = BARCODE_ISBNX;
    s->scale = 0.5F; // na saída em vetores a escala 1 dá dois pontos por módulo
    s->height = alturaBarras;
    const int r = ZBarcode_Encode_and_Buffer_Vector(s.get(), reinterpret_cast<const unsigned char*>(algarismos.data()),
                                                    static_cast<int>(algarismos.size()), 0);
    // Results below ZINT_ERROR, such as warnings, are accepted. errtxt is read while s still owns
    // the symbol, before it is deleted.
    if (r >= ZINT_ERROR || s->vector == nullptr) {
        throw EZelta(u"O código de barras do ISBN não se fez: " + DeUtf8(s->errtxt));
    }
    const zint_vector& v = *s->vector;
    TSimboloEan simbolo;
    simbolo.Largura = v.width;
    // The letter size comes from the first string in the list only. It is 0 when zint produced no
    // text.
    simbolo.Letra = v.strings != nullptr ? v.strings->fsize : 0;
    // Bars and digits are copied in the order of zint's linked lists. The text length is clamped
    // at 0, so a negative length gives an empty string.
    for (const zint_vector_rect* b = v.rectangles; b != nullptr; b = b->next) {
        simbolo.Barras.push_back({b->x, b->y, b->width, b->height});
    }
    for (const zint_vector_string* t = v.strings; t != nullptr; t = t->next) {
        simbolo.Algarismos.push_back({t->x,
                                      DeUtf8(std::string(reinterpret_cast<const char*>(t->text),
                                                         static_cast<std::size_t>(std::max(t->length, 0)))),
                                      Alinhamento(t->halign)});
    }
    return simbolo;
}

} // namespace zelta
