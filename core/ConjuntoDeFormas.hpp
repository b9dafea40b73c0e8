// Conjunto de formas (palavras) por endereçamento aberto, sem uma alocação por forma: serve para ver
// repetidas ao ler o dicionário e ao montar os pools, e para achar a posição de uma palavra no pool. As formas
// vivem no chamador. Cada casa tem quatro bytes: o índice da forma nos bits baixos e, nos altos que o índice não
// usa, os mesmos bits do hash, para quase só ir ler a forma (noutro sítio da memória) quando ela é a procurada.
// Com duas casas por forma, num tema de milhões de palavras o conjunto pesa menos do que as próprias letras.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zelta {

class TConjuntoDeFormas {
public:
    // Esvazia o conjunto e dimensiona-o para o número de formas esperado; a memória já pedida reaproveita-se.
    void Reiniciar(std::size_t formas) {
        FCasas.assign(CapacidadePara(formas), 0);
        FOcupadas = 0;
    }

    // Verdadeiro quando a forma é nova, e fica registada com o índice dado, que é o número de formas já
    // registadas; formaDe(i) devolve a forma registada com o índice i (a do chamador, que pode ter mudado de sítio
    // desde então).
    template <class FormaDe> bool Inserir(std::u16string_view forma, std::uint32_t indice, FormaDe&& formaDe) {
        if (2 * (FOcupadas + 1) > FCasas.size()) {
            Crescer(formaDe);
        }
        const std::uint32_t hash = Hash(forma);
        const std::uint32_t mascara = Mascara();
        for (std::uint32_t i = hash & mascara;; i = (i + 1) & mascara) {
            const std::uint32_t casa = FCasas[i];
            if (casa == 0) {
                // Com metade das casas livres, o índice + 1 cabe nos bits da máscara.
                FCasas[i] = (hash & ~mascara) | (indice + 1);
                ++FOcupadas;
                return true;
            }
            if ((casa & ~mascara) == (hash & ~mascara) && formaDe((casa & mascara) - 1) == forma) {
                return false;
            }
        }
    }

    // O índice com que a forma foi registada, ou −1; formaDe como em Inserir.
    template <class FormaDe> std::int32_t Procurar(std::u16string_view forma, FormaDe&& formaDe) const {
        if (FCasas.empty()) {
            return -1;
        }
        const std::uint32_t hash = Hash(forma);
        const std::uint32_t mascara = Mascara();
        for (std::uint32_t i = hash & mascara;; i = (i + 1) & mascara) {
            const std::uint32_t casa = FCasas[i];
            if (casa == 0) {
                return -1;
            }
            const std::uint32_t indice = (casa & mascara) - 1;
            if ((casa & ~mascara) == (hash & ~mascara) && formaDe(indice) == forma) {
                return static_cast<std::int32_t>(indice);
            }
        }
    }

private:
    // FNV-1a sobre as unidades de código, com a mistura final do MurmurHash3: os bits baixos do FNV sozinho
    // repetem-se em palavras parecidas (as mesmas sílabas noutra ordem).
    static std::uint32_t Hash(std::u16string_view forma) {
        std::uint64_t h = 1469598103934665603ULL;
        for (const char16_t c : forma) {
            h = (h ^ c) * 1099511628211ULL;
        }
        h ^= h >> 33U;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 33U;
        return static_cast<std::uint32_t>(h);
    }
    std::uint32_t Mascara() const { return static_cast<std::uint32_t>(FCasas.size() - 1); }

    static std::size_t CapacidadePara(std::size_t formas) {
        std::size_t casas = 16;
        while (casas < 2 * formas) {
            casas *= 2;
        }
        return casas;
    }

    // A casa só tem os bits do hash acima da máscara, que muda: crescer volta a ler as formas.
    template <class FormaDe> void Crescer(FormaDe&& formaDe) {
        const std::uint32_t mascaraAntiga = Mascara();
        const std::vector<std::uint32_t> antigas = std::move(FCasas);
        FCasas.assign(std::max<std::size_t>(16, antigas.size() * 2), 0);
        const std::uint32_t mascara = Mascara();
        for (const std::uint32_t casa : antigas) {
            if (casa == 0) {
                continue;
            }
            const std::uint32_t indice = casa & mascaraAntiga;
            const std::uint32_t hash = Hash(formaDe(indice - 1));
            std::uint32_t i = hash & mascara;
            while (FCasas[i] != 0) {
                i = (i + 1) & mascara;
            }
            FCasas[i] = (hash & ~mascara) | indice;
        }
    }

    std::vector<std::uint32_t> FCasas; // 0 = livre; senão os bits altos do hash e, por baixo, o índice + 1
    std::size_t FOcupadas = 0;
};

} // namespace zelta
