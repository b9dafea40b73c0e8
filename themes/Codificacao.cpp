// Bytes → texto: UTF-8, UTF-16 com marca (ou sem ela, quando o parece e se descodifica) e, no resto,
// Windows-1252; sempre em NFC.
#include "themes/Codificacao.hpp"

#include "core/Erro.hpp"
#include "core/Texto.hpp"
#include "themes/Interno.hpp"

#include <algorithm>

namespace zelta {

namespace detalhe {

// Sem marca só se aceita UTF-16 que se descodifica sem falhas: tamanho par, substitutos aos pares, sem NUL.
bool Utf16SemFalhas(std::span<const std::uint8_t> bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) {
        return false;
    }
    bool esperaSegundo = false;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto c =
            static_cast<char16_t>(bigEndian ? (bytes[i] << 8 | bytes[i + 1]) : (bytes[i + 1] << 8 | bytes[i]));
        if (esperaSegundo != detalhe::SegundaDoPar(c) || c == 0) {
            return false;
        }
        esperaSegundo = detalhe::PrimeiraDoPar(c);
    }
    return !esperaSegundo;
}

// 0 = não parece UTF-16; 1 = little endian; 2 = big endian. O texto latino em UTF-16 tem o byte alto a zero
// em quase todos os caracteres; chega olhar para o primeiro mebibyte.
int Utf16SemMarca(std::span<const std::uint8_t> bytes) {
    const std::size_t pares = std::min<std::size_t>(bytes.size(), 1U << 20) / 2;
    if (pares < 2) {
        return 0;
    }
    std::size_t zerosPares = 0;
    std::size_t zerosImpares = 0;
    for (std::size_t i = 0; i < pares; ++i) {
        zerosPares += bytes[2 * i] == 0 ? 1U : 0U;
        zerosImpares += bytes[2 * i + 1] == 0 ? 1U : 0U;
    }
    if (zerosImpares * 10 >= pares * 6 && zerosPares * 4 <= zerosImpares) {
        return 1;
    }
    if (zerosPares * 10 >= pares * 6 && zerosImpares * 4 <= zerosPares) {
        return 2;
    }
    return 0;
}

} // namespace detalhe

namespace {

using detalhe::Utf16SemFalhas;
using detalhe::Utf16SemMarca;

void Utf16(std::span<const std::uint8_t> bytes, bool bigEndian, std::u16string& t) {
    const std::size_t pares = bytes.size() / 2;
    t.resize(pares);
    for (std::size_t i = 0; i < pares; ++i) {
        const std::uint8_t a = bytes[2 * i];
        const std::uint8_t b = bytes[2 * i + 1];
        t[i] = static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    }
    // Substitutos órfãos não são caracteres: ficam U+FFFD, como nas sequências UTF-8 malformadas.
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (detalhe::PrimeiraDoPar(t[i]) && i + 1 < t.size() && detalhe::SegundaDoPar(t[i + 1])) {
            ++i;
        } else if (detalhe::Substituto(t[i])) {
            t[i] = u'\uFFFD';
        }
    }
    // Um byte final sem par é um carácter cortado.
    if (bytes.size() % 2 != 0) {
        t.push_back(u'\uFFFD');
    }
}

std::string_view ComoTexto(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

bool Utf8Valido(std::span<const std::uint8_t> bytes, std::size_t inicio) {
    std::size_t i = inicio;
    while (i < bytes.size()) {
        const std::uint8_t b = bytes[i];
        std::size_t seguintes = 0;
        if (b <= 0x7F) {
            seguintes = 0;
        } else if (b >= 0xC2 && b <= 0xDF) {
            seguintes = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            seguintes = 2;
        } else if (b >= 0xF0 && b <= 0xF4) {
            seguintes = 3;
        } else {
            return false;
        }
        if (bytes.size() - i - 1 < seguintes) {
            return false;
        }
        for (std::size_t k = 1; k <= seguintes; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) {
                return false;
            }
        }
        i += seguintes + 1;
    }
    return true;
}

bool PareceBinario(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
        return false;
    }
    const auto inicio = bytes.first(std::min<std::size_t>(bytes.size(), 1U << 20));
    return std::find(inicio.begin(), inicio.end(), std::uint8_t{0}) != inicio.end();
}

bool PareceUtf16SemMarca(std::span<const std::uint8_t> bytes) { return Utf16SemMarca(bytes) != 0; }

TBytesDeTexto Codificacao(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        return {TCodificacao::cUtf16Le, bytes.subspan(2)};
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        return {TCodificacao::cUtf16Be, bytes.subspan(2)};
    }
    const std::size_t inicio = (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) ? 3 : 0;
    if (const int sem = inicio == 0 ? Utf16SemMarca(bytes) : 0; sem != 0 && Utf16SemFalhas(bytes, sem == 2)) {
        return {sem == 2 ? TCodificacao::cUtf16Be : TCodificacao::cUtf16Le, bytes};
    }
    return {Utf8Valido(bytes, inicio) ? TCodificacao::cUtf8 : TCodificacao::cWindows1252, bytes.subspan(inicio)};
}

TDescodificador::TDescodificador(TCodificacao codificacao) : FCodificacao(codificacao) {}

std::u16string_view TDescodificador::operator()(std::span<const std::uint8_t> bytes) {
    switch (FCodificacao) {
    case TCodificacao::cUtf8:
        // Formas longas e substitutos codificados passam o teste de Utf8Valido; a conversão troca-os por U+FFFD.
        DeUtf8Para(ComoTexto(bytes), FTexto);
        break;
    case TCodificacao::cUtf16Le:
    case TCodificacao::cUtf16Be:
        Utf16(bytes, FCodificacao == TCodificacao::cUtf16Be, FTexto);
        break;
    case TCodificacao::cWindows1252:
        DeWindows1252Para(ComoTexto(bytes), FTexto);
        break;
    }
    NormalizarNfcNoLugar(FTexto);
    return FTexto;
}

std::u16string BytesParaTexto(std::span<const std::uint8_t> bytes) {
    const TBytesDeTexto texto = Codificacao(bytes);
    return std::u16string(TDescodificador(texto.Codificacao)(texto.Corpo));
}

} // namespace zelta
