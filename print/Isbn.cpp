// A leitura do ISBN-13: separadores tolerados, algarismos contados, prefixo e algarismo de controlo conferidos.
#include "print/Isbn.hpp"

#include "core/Texto.hpp"

#include <utility>

namespace zelta {

namespace {

// Quem cola um ISBN de uma página traz muitas vezes espaços inquebráveis e hífenes tipográficos.
bool Espaco(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u202F'; }

bool Hifen(char16_t c) {
    // Hífen, hífen inquebrável, traço de algarismo, meia-risca e sinal de menos, além do hífen do teclado.
    return c == u'-' || c == u'\u2010' || c == u'\u2011' || c == u'\u2012' || c == u'\u2013' || c == u'\u2212';
}

// Pesos alternados 1 e 3 sobre os 12 primeiros algarismos, como no EAN-13.
char16_t AlgarismoDeControlo(std::u16string_view doze) {
    int soma = 0;
    for (std::size_t i = 0; i < 12; ++i) {
        soma += (doze[i] - u'0') * (i % 2 == 0 ? 1 : 3);
    }
    return static_cast<char16_t>(u'0' + (10 - soma % 10) % 10);
}

TIsbnLido Recusa(std::u16string motivo) { return {{}, std::move(motivo)}; }

} // namespace

TIsbnLido LerIsbn(std::u16string_view escrito) {
    std::u16string algarismos;
    bool hifenes = false; // só hífenes ainda é um ISBN, errado; só espaços é nenhum
    for (std::size_t i = 0; i < escrito.size(); ++i) {
        const char16_t c = escrito[i];
        if (c >= u'0' && c <= u'9') {
            algarismos += c;
        } else if (Hifen(c)) {
            hifenes = true;
        } else if (!Espaco(c)) {
            // Um carácter fora do plano básico mostra-se inteiro, com as duas metades.
            const bool par = c >= 0xD800 && c < 0xDC00 && i + 1 < escrito.size();
            return Recusa(u"O ISBN só leva algarismos, hífenes e espaços: «" +
                          std::u16string(escrito.substr(i, par ? 2 : 1)) + u"» não é nenhum deles.");
        }
    }
    if (algarismos.empty() && !hifenes) {
        return {};
    }
    if (algarismos.size() == 10) {
        return Recusa(u"Este ISBN tem 10 algarismos, como os antigos; o código de barras pede o de 13, que "
                      u"começa por 978.");
    }
    if (algarismos.size() != 13) {
        return Recusa(u"O ISBN tem 13 algarismos; este tem " + Decimal(static_cast<long long>(algarismos.size())) +
                      u".");
    }
    const std::u16string_view prefixo = std::u16string_view(algarismos).substr(0, 3);
    if (prefixo != u"978" && prefixo != u"979") {
        return Recusa(u"O ISBN começa por 978 ou 979; este começa por " + std::u16string(prefixo) + u".");
    }
    const char16_t controlo = AlgarismoDeControlo(algarismos);
    if (algarismos.back() != controlo) {
        return Recusa(u"O último algarismo do ISBN não confere com os outros: tem de ser " +
                      std::u16string(1, controlo) + u", não " + std::u16string(1, algarismos.back()) + u".");
    }
    return {std::move(algarismos), {}};
}

std::u16string LinhaDoIsbn(std::u16string_view isbn) { return u"ISBN " + std::u16string(isbn); }

} // namespace zelta
