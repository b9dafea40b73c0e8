// As conversões de texto e a caixa fora do ASCII no navegador, sem o ICU: o que o JavaScript já sabe fazer
// (String.prototype.normalize, toUpperCase, toLowerCase, TextDecoder) dá os mesmos resultados; o caminho comum
// (ASCII, UTF-8 bem formado, texto já em NFC) fica em C++, sem atravessar para o JavaScript.
#include "core/Texto.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

// O resultado de uma função do JavaScript fica guardado do lado dele até ser copiado para a memória do módulo.
// modo: 0 minúsculas, 1 maiúsculas, 2 NFC.
EM_JS(int, zelta_js_texto, (const char16_t* p, int n, int modo), {
    var s = "";
    for (var i = 0; i < n; i += 8192) {
        s += String.fromCharCode.apply(null, HEAPU16.subarray((p >> 1) + i, (p >> 1) + Math.min(n, i + 8192)));
    }
    Module.zeltaTexto = modo == 2 ? s.normalize("NFC") : modo == 1 ? s.toUpperCase() : s.toLowerCase();
    return Module.zeltaTexto.length;
});

// O ignoreBOM guarda a marca U+FEFF no texto, como o ICU.
EM_JS(int, zelta_js_utf8, (const char* p, int n), {
    Module.zeltaTexto = new TextDecoder("utf-8", {ignoreBOM : true}).decode(HEAPU8.subarray(p, p + n));
    return Module.zeltaTexto.length;
});

EM_JS(void, zelta_js_copiar, (char16_t* p), {
    var s = Module.zeltaTexto;
    for (var i = 0; i < s.length; i++) {
        HEAPU16[(p >> 1) + i] = s.charCodeAt(i);
    }
    Module.zeltaTexto = null;
});

namespace zelta {

namespace detalhe {

namespace {

// Cada unidade fora do ASCII cuja maiúscula simples do ICU é outra unidade, por ordem.
struct TMaiuscula {
    char16_t De;
    char16_t Para;
};
constexpr TMaiuscula Maiusculas[] = {
#include "core/MaiusculasSimples.inc"
};

} // namespace

char16_t MaiusculaForaDoAscii(char16_t c) {
    const auto it = std::lower_bound(std::begin(Maiusculas), std::end(Maiusculas), c,
                                     [](const TMaiuscula& m, char16_t x) { return m.De < x; });
    return it != std::end(Maiusculas) && it->De == c ? it->Para : c;
}

} // namespace detalhe

namespace {

std::u16string DoJavaScript(int n) {
    std::u16string r(static_cast<std::size_t>(n), u'\0');
    zelta_js_copiar(r.data());
    return r;
}

bool SoAscii(std::u16string_view s) {
    return std::all_of(s.begin(), s.end(), [](char16_t c) { return c < 0x80; });
}

// UTF-8 estrito: sem formas longas, sem substitutos codificados, até U+10FFFF; o resto fica para o TextDecoder,
// que substitui como o ICU (cada parte máxima de uma sequência inválida por um U+FFFD).
bool Utf8Estrito(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    std::size_t i = 0;
    while (i < s.size()) {
        const std::uint8_t c = b(i);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t n = 0;
        std::uint8_t minimo = 0x80;
        std::uint8_t maximo = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            minimo = c == 0xE0 ? 0xA0 : 0x80;
            maximo = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            minimo = c == 0xF0 ? 0x90 : 0x80;
            maximo = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (s.size() - i - 1 < n || b(i + 1) < minimo || b(i + 1) > maximo) {
            return false;
        }
        for (std::size_t k = 2; k <= n; ++k) {
            if ((b(i + k) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += n + 1;
    }
    return true;
}

} // namespace

std::u16string MaiusculasCompletas(std::u16string_view s) {
    if (SoAscii(s)) {
        std::u16string r(s);
        for (char16_t& c : r) {
            c = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
        }
        return r;
    }
    return DoJavaScript(zelta_js_texto(s.data(), static_cast<int>(s.size()), 1));
}

std::u16string MinusculasCompletas(std::u16string_view s) {
    if (SoAscii(s)) {
        std::u16string r(s);
        for (char16_t& c : r) {
            c = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
        }
        return r;
    }
    return DoJavaScript(zelta_js_texto(s.data(), static_cast<int>(s.size()), 0));
}

std::string ParaUtf8(std::u16string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (detalhe::PrimeiraDoPar(s[i]) && i + 1 < s.size() && detalhe::SegundaDoPar(s[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
        } else if (detalhe::Substituto(s[i])) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            r.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            r.push_back(static_cast<char>(0xC0 | (c >> 6)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            r.push_back(static_cast<char>(0xE0 | (c >> 12)));
            r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            r.push_back(static_cast<char>(0xF0 | (c >> 18)));
            r.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return r;
}

void DeUtf8Para(std::string_view s, std::u16string& destino) {
    if (!Utf8Estrito(s)) {
        destino.resize(static_cast<std::size_t>(zelta_js_utf8(s.data(), static_cast<int>(s.size()))));
        zelta_js_copiar(destino.data());
        return;
    }
    destino.clear();
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<std::uint8_t>(s[i])); };
    for (std::size_t i = 0; i < s.size();) {
        char32_t c = b(i);
        if (c < 0x80) {
            ++i;
        } else if (c < 0xE0) {
            c = ((c & 0x1F) << 6) | (b(i + 1) & 0x3F);
            i += 2;
        } else if (c < 0xF0) {
            c = ((c & 0x0F) << 12) | ((b(i + 1) & 0x3F) << 6) | (b(i + 2) & 0x3F);
            i += 3;
        } else {
            c = ((c & 0x07) << 18) | ((b(i + 1) & 0x3F) << 12) | ((b(i + 2) & 0x3F) << 6) | (b(i + 3) & 0x3F);
            i += 4;
        }
        if (c >= 0x10000) {
            destino.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            destino.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            destino.push_back(static_cast<char16_t>(c));
        }
    }
}

void DeWindows1252Para(std::string_view s, std::u16string& destino) {
    // O TextDecoder do node lê 0x80–0x9F como Latin-1; estas são as do Windows-1252, e os cinco bytes sem carácter
    // ficam no controlo C1 do mesmo número, como no ICU.
    static constexpr char16_t De80a9F[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                             0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    destino.resize(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(s[i]);
        destino[i] = c >= 0x80 && c <= 0x9F ? De80a9F[c - 0x80] : char16_t{c};
    }
}

void NormalizarNfcNoLugar(std::u16string& s) {
    // Abaixo de U+0300 nada se decompõe nem se junta ao anterior: o texto já está em NFC.
    if (std::all_of(s.begin(), s.end(), [](char16_t c) { return c < 0x300; })) {
        return;
    }
    s = DoJavaScript(zelta_js_texto(s.data(), static_cast<int>(s.size()), 2));
}

} // namespace zelta
