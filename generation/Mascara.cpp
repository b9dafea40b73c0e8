// As contas sobre uma forma: as casas, as linhas seguidas e as peças.
#include "generation/Mascara.hpp"

#include "generation/Puzzle.hpp"

#include <algorithm>
#include <utility>

namespace zelta {

// The true cells are counted before the move, because casas is empty afterwards. The resize pads a
// short list with false cells, which lie outside the shape.
TMascara::TMascara(std::int32_t lado, std::vector<bool> casas)
    : FLado(lado), FNumCasas(static_cast<std::int32_t>(std::count(casas.begin(), casas.end(), true))),
      FCasas(std::move(casas)) {
    FCasas.resize(static_cast<std::size_t>(lado) * static_cast<std::size_t>(lado), false);
}

TMascara TMascara::Cheia(std::int32_t lado) {
    // Every cell is set to true, so the constructor counts lado × lado cells and EQuadrada holds.
    return {lado, std::vector<bool>(static_cast<std::size_t>(lado) * static_cast<std::size_t>(lado), true)};
}

std::int32_t TMascara::LinhaMaisComprida(std::int32_t numDirecoes) const {
    // As direções d e d + 4 percorrem as mesmas linhas: bastam as primeiras quatro.
    std::int32_t maior = 0;
    for (std::int32_t d = 0; d < std::min(numDirecoes, 4); ++d) {
        const TDirecao dir = Direcoes[static_cast<std::size_t>(d)];
        for (std::int32_t r = 0; r < FLado; ++r) {
            for (std::int32_t c = 0; c < FLado; ++c) {
                // Só se conta a partir do início de cada linha seguida.
                if (!Contem(r, c) || Contem(r - dir.DLinha, c - dir.DColuna)) {
                    continue;
                }
                std::int32_t n = 0;
                // Contem also rejects cells past the border, so the walk stops at the first cell
                // off the shape or off the grid. For example, a row "##.###" gives runs of 2 and
                // 3, and 3 wins.
                while (Contem(r + n * dir.DLinha, c + n * dir.DColuna)) {
                    ++n;
                }
                maior = std::max(maior, n);
            }
        }
    }
    // An empty shape or zero directions leaves 0.
    return maior;
}

bool TMascara::NumaSoPeca() const {
    // An empty shape counts as not being one piece.
    if (FNumCasas == 0) {
        return false;
    }
    // Runs a depth-first flood fill from the first shape cell in reading order. Each cell is
    // marked as seen when it is pushed, so it is counted only once.
    const auto primeira = static_cast<std::int32_t>(std::find(FCasas.begin(), FCasas.end(), true) - FCasas.begin());
    std::vector<bool> vista(FCasas.size(), false);
    std::vector<std::int32_t> porVer{primeira};
    vista[static_cast<std::size_t>(primeira)] = true;
    std::int32_t alcancadas = 0;
    while (!porVer.empty()) {
        const std::int32_t p = porVer.back();
        porVer.pop_back();
        ++alcancadas;
        const std::int32_t r = p / FLado;
        const std::int32_t c = p % FLado;
        for (const auto& [dr, dc] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            if (Contem(r + dr, c + dc) && !vista[static_cast<std::size_t>((r + dr) * FLado + c + dc)]) {
                vista[static_cast<std::size_t>((r + dr) * FLado + c + dc)] = true;
                porVer.push_back((r + dr) * FLado + c + dc);
            }
        }
    }
    // The shape is one piece only if the fill reached every shape cell.
    return alcancadas == FNumCasas;
}

std::vector<std::string> LinhasDaMascara(const TMascara& mascara) {
    std::vector<std::string> linhas;
    for (std::int32_t r = 0; r < mascara.Lado(); ++r) {
        std::string linha;
        for (std::int32_t c = 0; c < mascara.Lado(); ++c) {
            linha += mascara.Contem(r, c) ? '#' : '.';
        }
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

TMascara MascaraDasLinhas(const std::vector<std::string>& linhas) {
    const std::size_t lado = linhas.size();
    std::vector<bool> casas;
    for (const std::string& linha : linhas) {
        // A row of the wrong length or with any other character makes the whole result the empty
        // mask. An empty list also gives side 0.
        if (linha.size() != lado || linha.find_first_not_of("#.") != std::string::npos) {
            return {};
        }
        for (const char c : linha) {
            casas.push_back(c == '#');
        }
    }
    return {static_cast<std::int32_t>(lado), std::move(casas)};
}

TMascara AmostrarMascara(const TMascara& desenho, std::int32_t lado) {
    std::vector<bool> casas;
    const std::int32_t n = desenho.Lado();
    for (std::int32_t r = 0; r < lado; ++r) {
        for (std::int32_t c = 0; c < lado; ++c) {
            // O centro da casa, (c + ½) / lado da largura, cai no ponto (2c + 1) × n / (2 × lado) do desenho.
            casas.push_back(desenho.Contem((2 * r + 1) * n / (2 * lado), (2 * c + 1) * n / (2 * lado)));
        }
    }
    return {lado, std::move(casas)};
}

TMascara MascaraDaGrelha(std::u16string_view grelha, std::int32_t lado) {
    std::vector<bool> casas;
    for (const char16_t letra : grelha) {
        // Each character becomes one cell in reading order. The constructor then pads or trims the
        // cells to lado × lado.
        casas.push_back(letra != CasaForaDaForma);
    }
    return {lado, std::move(casas)};
}

} // namespace zelta
