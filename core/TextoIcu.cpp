// As conversões de texto e a caixa fora do ASCII sobre o ICU, no programa nativo.
#include "core/Erro.hpp"
#include "core/Texto.hpp"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <memory>

namespace zelta {

namespace detalhe {

char16_t MaiusculaForaDoAscii(char16_t c) {
    const UChar32 m = u_toupper(c);
    return m <= 0xFFFF ? static_cast<char16_t>(m) : c;
}

} // namespace detalhe

namespace {

// A mudança de caixa completa do ICU (u_strToUpper ou u_strToLower), que pode mudar o comprimento; o texto tal qual
// se o ICU falha.
using TMudancaDeCaixa = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

std::u16string MudarCaixa(std::u16string_view s, TMudancaDeCaixa mudar) {
    if (s.empty()) {
        return {};
    }
    std::u16string r(s.size() * 2 + 4, u'\0');
    UErrorCode erro = U_ZERO_ERROR;
    int32_t n = mudar(r.data(), static_cast<int32_t>(r.size()), s.data(), static_cast<int32_t>(s.size()), "", &erro);
    if (erro == U_BUFFER_OVERFLOW_ERROR) {
        r.assign(static_cast<std::size_t>(n), u'\0');
        erro = U_ZERO_ERROR;
        n = mudar(r.data(), n, s.data(), static_cast<int32_t>(s.size()), "", &erro);
    }
    if (U_FAILURE(erro)) {
        return std::u16string(s);
    }
    r.resize(static_cast<std::size_t>(n));
    return r;
}

UConverter* ConversorWindows1252() {
    UErrorCode erro = U_ZERO_ERROR;
    UConverter* conv = ucnv_open("windows-1252", &erro);
    if (U_FAILURE(erro)) {
        throw EZelta(u"BytesParaTexto: conversor windows-1252 indisponível");
    }
    return conv;
}

} // namespace

std::u16string MaiusculasCompletas(std::u16string_view s) { return MudarCaixa(s, u_strToUpper); }

std::u16string MinusculasCompletas(std::u16string_view s) { return MudarCaixa(s, u_strToLower); }

std::string ParaUtf8(std::u16string_view s) {
    if (s.empty()) {
        return {};
    }
    std::string r(s.size() * 3, '\0');
    int32_t n = 0;
    UErrorCode erro = U_ZERO_ERROR;
    u_strToUTF8WithSub(r.data(), static_cast<int32_t>(r.size()), &n, s.data(), static_cast<int32_t>(s.size()), 0xFFFD,
                       nullptr, &erro);
    r.resize(U_SUCCESS(erro) ? static_cast<std::size_t>(n) : 0);
    return r;
}

void DeUtf8Para(std::string_view s, std::u16string& destino) {
    // Nunca mais unidades do que bytes.
    destino.resize(s.size());
    if (s.empty()) {
        return;
    }
    int32_t n = 0;
    UErrorCode erro = U_ZERO_ERROR;
    u_strFromUTF8WithSub(destino.data(), static_cast<int32_t>(destino.size()), &n, s.data(),
                         static_cast<int32_t>(s.size()), 0xFFFD, nullptr, &erro);
    destino.resize(U_SUCCESS(erro) ? static_cast<std::size_t>(n) : 0);
}

void DeWindows1252Para(std::string_view s, std::u16string& destino) {
    // Um conversor por fio, aberto uma vez: abri-lo custa mais do que converter uma linha.
    thread_local const std::unique_ptr<UConverter, void (*)(UConverter*)> conversor(ConversorWindows1252(),
                                                                                    &ucnv_close);
    destino.resize(s.size());
    UErrorCode erro = U_ZERO_ERROR;
    const auto n = ucnv_toUChars(conversor.get(), destino.data(), static_cast<int32_t>(destino.size()), s.data(),
                                 static_cast<int32_t>(s.size()), &erro);
    if (U_FAILURE(erro)) {
        throw EZelta(u"BytesParaTexto: falha na conversão de windows-1252");
    }
    destino.resize(static_cast<std::size_t>(n));
}

void NormalizarNfcNoLugar(std::u16string& s) {
    UErrorCode erro = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&erro);
    if (U_FAILURE(erro) || s.empty()) {
        return;
    }
    const auto n = static_cast<int32_t>(s.size());
    // O prefixo que já está normalizado acaba numa fronteira: o resto normaliza-se à parte e junta-se.
    const int32_t pronto = unorm2_spanQuickCheckYes(nfc, s.data(), n, &erro);
    if (U_FAILURE(erro) || pronto == n) {
        return;
    }
    const int32_t resto = n - pronto;
    // A NFC nunca passa de três vezes o comprimento; começa-se pelo mesmo e pede-se mais se for preciso.
    std::u16string r(static_cast<std::size_t>(resto), u'\0');
    int32_t feitos = unorm2_normalize(nfc, s.data() + pronto, resto, r.data(), resto, &erro);
    if (erro == U_BUFFER_OVERFLOW_ERROR) {
        erro = U_ZERO_ERROR;
        r.assign(static_cast<std::size_t>(feitos), u'\0');
        feitos = unorm2_normalize(nfc, s.data() + pronto, resto, r.data(), feitos, &erro);
    }
    if (U_FAILURE(erro)) {
        return;
    }
    s.resize(static_cast<std::size_t>(pronto));
    s.append(r.data(), static_cast<std::size_t>(feitos));
}

} // namespace zelta
