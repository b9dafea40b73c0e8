// O texto lê-se linha a linha; a imagem descodifica-se pelo cairo, como as imagens do livro.
#include "storage/FormaFicheiro.hpp"

#include "core/Erro.hpp"
#include "core/Ficheiros.hpp"
#include "core/Texto.hpp"
#include "generation/Puzzle.hpp"
#include "layout/ImagemDeForma.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

namespace {

// Nenhum desenho de forma precisa de mais: um PNG de 4000 × 4000 a preto e branco tem bem menos.
constexpr std::uint64_t MaxBytesDaForma = 16U * 1024U * 1024U;
// Caps the side of a decoded PNG mask; it is checked only after MascaraDaImagem has decoded the
// whole image.
constexpr int MaxPontosDaImagem = 4000;

// Compares the first eight bytes with the PNG signature; shorter input fails the size test and is
// read as text.
bool EPng(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t Assinatura[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= sizeof Assinatura && std::equal(std::begin(Assinatura), std::end(Assinatura), bytes.begin());
}

// Splits the bytes on '\n' and strips trailing '\r', spaces and tabs, so files with CRLF endings
// or trailing blanks give the same lines.
TMascara LerTexto(std::span<const std::uint8_t> bytes) {
    const std::string_view texto(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        // When no newline remains, find returns npos and the min clamps it to the end, so the last
        // line needs no final newline.
        const std::size_t fim = std::min(texto.find('\n', inicio), texto.size());
        std::string linha(texto.substr(inicio, fim - inicio));
        while (!linha.empty() && (linha.back() == '\r' || linha.back() == ' ' || linha.back() == '\t')) {
            linha.pop_back();
        }
        linhas.push_back(std::move(linha));
        // For "#.\n.#\n" (6 bytes) this gives lines "#." and ".#", and then inicio reaches 6, so
        // no empty third line is made.
        inicio = fim + 1;
    }
    // As linhas vazias do fim não são da forma.
    while (!linhas.empty() && linhas.back().empty()) {
        linhas.pop_back();
    }
    if (linhas.empty()) {
        throw EZelta(u"O ficheiro da forma está vazio: escreva uma linha de «#» (casa) e «.» (sem casa) por linha "
                     u"da grelha.");
    }
    for (std::size_t l = 0; l < linhas.size(); ++l) {
        const std::string& linha = linhas[l];
        // Reports the first offending character with a 1-based line number; it takes one byte, so
        // a multibyte UTF-8 character shows only its first byte.
        if (const auto c = linha.find_first_not_of("#."); c != std::string::npos) {
            throw EZelta(u"A linha " + Decimal(static_cast<long long>(l + 1)) + u" da forma tem «" +
                         DeUtf8(linha.substr(c, 1)) + u"»; uma forma só leva «#» (casa) e «.» (sem casa).");
        }
        // Every line must be as long as the number of lines: with 3 lines, a line of 4 cells fails
        // here.
        if (linha.size() != linhas.size()) {
            throw EZelta(u"A forma tem de ser um quadrado: tem " + Decimal(static_cast<long long>(linhas.size())) +
                         u" linhas, e a linha " + Decimal(static_cast<long long>(l + 1)) + u" tem " +
                         Decimal(static_cast<long long>(linha.size())) + u" casas.");
        }
    }
    // Runs after the shape check, so an oversized but square shape gets this message.
    if (linhas.size() > MaiorLadoDeGrelha) {
        throw EZelta(u"A forma tem " + Decimal(static_cast<long long>(linhas.size())) +
                     u" linhas; nenhuma grelha tem mais de " + Decimal(static_cast<long long>(MaiorLadoDeGrelha)) +
                     u".");
    }
    return MascaraDasLinhas(linhas);
}

// Turns the decoder's two exception kinds into user messages: length_error means not square, and
// runtime_error means unreadable.
TMascara LerImagem(std::span<const std::uint8_t> bytes) {
    TMascara desenho;
    try {
        desenho = MascaraDaImagem(bytes);
    } catch (const std::length_error&) {
        throw EZelta(u"A imagem da forma tem de ser quadrada.");
    } catch (const std::runtime_error&) {
        throw EZelta(u"A imagem da forma não é um PNG que se consiga ler.");
    }
    if (desenho.Lado() > MaxPontosDaImagem) {
        throw EZelta(u"A imagem da forma tem mais de " + Decimal(MaxPontosDaImagem) + u" pontos de lado.");
    }
    return desenho;
}

} // namespace

// The Imagem flag is true only for PNG input, and FormaParaOLado resamples only in that case.
TDesenhoDeForma LerDesenhoDeForma(std::span<const std::uint8_t> bytes) {
    if (EPng(bytes)) {
        return {LerImagem(bytes), true};
    }
    return {LerTexto(bytes), false};
}

std::vector<std::uint8_t> LerFicheiroDeForma(const std::filesystem::path& caminho) {
    return LerFicheiro(caminho, {MaxBytesDaForma, u"é demasiado grande para ser uma forma"});
}

TDesenhoDeForma LerDesenhoDeForma(const std::filesystem::path& caminho) {
    return LerDesenhoDeForma(LerFicheiroDeForma(caminho));
}

TMascara FormaParaOLado(const TDesenhoDeForma& desenho, std::int32_t lado) {
    // Text masks are returned at their own size whatever lado is; only images are sampled to lado
    // × lado.
    return desenho.Imagem ? AmostrarMascara(desenho.Desenho, lado) : desenho.Desenho;
}

} // namespace zelta
