// As medidas de um puzzle feito.
#include "tools/Medidas.hpp"

#include <string_view>
#include <vector>

namespace zelta {

namespace {

bool Dentro(const TPuzzle& p, std::int32_t l, std::int32_t c) { return l >= 0 && l < p.Lado && c >= 0 && c < p.Lado; }

char16_t Letra(const TPuzzle& p, std::int32_t l, std::int32_t c) {
    return p.Grelha[static_cast<std::size_t>(l * p.Lado + c)];
}

// Quantas letras seguidas da palavra se leem a partir da casa, na direção.
std::int32_t LetrasIguais(const TPuzzle& p, std::u16string_view palavra, std::int32_t l, std::int32_t c,
                          std::int32_t dir) {
    const TDirecao d = Direcoes[static_cast<std::size_t>(dir)];
    std::int32_t k = 0;
    while (k < static_cast<std::int32_t>(palavra.size()) && Dentro(p, l + k * d.DLinha, c + k * d.DColuna) &&
           Letra(p, l + k * d.DLinha, c + k * d.DColuna) == palavra[static_cast<std::size_t>(k)]) {
        ++k;
    }
    return k;
}

} // namespace

TMedidasDoPuzzle MedirPuzzle(const TPuzzle& p, std::int32_t numDirecoes) {
    TMedidasDoPuzzle m;
    std::vector<std::int32_t> usos(p.Grelha.size(), 0);
    for (const TPalavraColocada& w : p.Palavras) {
        const TDirecao d = Direcoes[static_cast<std::size_t>(w.Direcao)];
        for (std::size_t k = 0; k < w.Palavra.size(); ++k) {
            const auto passo = static_cast<std::int32_t>(k);
            ++usos[static_cast<std::size_t>((w.Linha + passo * d.DLinha) * p.Lado + w.Coluna + passo * d.DColuna)];
        }
    }
    for (const std::int32_t u : usos) {
        m.Cruzamentos += u >= 2 ? 1 : 0;
    }
    for (const TPalavraColocada& w : p.Palavras) {
        if (w.Secreta) {
            continue;
        }
        ++m.Palavras;
        m.AoContrario += w.Direcao >= 4 ? 1 : 0;
        const std::u16string_view inicio = std::u16string_view(w.Palavra).substr(0, 3);
        bool achada = false;
        for (std::int32_t l = 0; l < p.Lado; ++l) {
            for (std::int32_t c = 0; c < p.Lado; ++c) {
                const bool primeira = Letra(p, l, c) == w.Palavra[0];
                for (std::int32_t dir = 0; primeira && dir < 8; ++dir) {
                    const bool aPropria = l == w.Linha && c == w.Coluna && dir == w.Direcao;
                    if (!aPropria && LetrasIguais(p, inicio, l, c, dir) == static_cast<std::int32_t>(inicio.size())) {
                        ++m.InicioFalsos;
                    }
                }
                if (achada) {
                    continue;
                }
                ++m.Esforco;
                for (std::int32_t dir = 0; primeira && dir < numDirecoes && !achada; ++dir) {
                    const std::int32_t iguais = LetrasIguais(p, w.Palavra, l, c, dir);
                    const auto n = static_cast<std::int32_t>(w.Palavra.size());
                    // A comparação que falha também conta.
                    m.Esforco += iguais < n ? iguais + 1 : n;
                    achada = iguais == n;
                }
            }
        }
    }
    return m;
}

} // namespace zelta
