// A forma de uma grelha: as casas de um quadrado de lado × lado que levam letra. A grelha quadrada tem-nas
// todas; uma forma deixa as outras vazias, e nenhuma palavra passa por elas.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

// A letra que uma grelha guarda numa casa fora da forma: nenhuma palavra a tem, e por isso nenhuma procura a
// atravessa.
inline constexpr char16_t CasaForaDaForma = u' ';

class TMascara {
public:
    TMascara() = default;
    // Um quadrado de lado × lado com as casas dadas, linha a linha (lado × lado valores).
    TMascara(std::int32_t lado, std::vector<bool> casas);
    // Todas as casas de um quadrado de lado × lado.
    static TMascara Cheia(std::int32_t lado);

    std::int32_t Lado() const { return FLado; }
    bool Contem(std::int32_t linha, std::int32_t coluna) const {
        return linha >= 0 && linha < FLado && coluna >= 0 && coluna < FLado &&
               FCasas[static_cast<std::size_t>(linha * FLado + coluna)];
    }
    std::int32_t NumCasas() const { return FNumCasas; }
    bool EQuadrada() const { return FNumCasas == FLado * FLado; }
    // O maior número de casas seguidas da forma ao longo de uma das primeiras numDirecoes direções.
    std::int32_t LinhaMaisComprida(std::int32_t numDirecoes) const;
    // Se as casas formam uma só peça, passando de uma a outra pelos lados (não pelos cantos).
    bool NumaSoPeca() const;

    friend bool operator==(const TMascara&, const TMascara&) = default;

private:
    std::int32_t FLado = 0;
    std::int32_t FNumCasas = 0;
    std::vector<bool> FCasas;
};

// As linhas da máscara em «#» (casa) e «.» (sem casa).
std::vector<std::string> LinhasDaMascara(const TMascara& mascara);
// A máscara de linhas de «#» e «.» todas do mesmo comprimento, tantas como ele; vazia (lado 0) quando as linhas
// não formam um quadrado ou têm outro carácter.
TMascara MascaraDasLinhas(const std::vector<std::string>& linhas);
// A máscara de lado × lado amostrada de um desenho quadrado de outra resolução: uma casa está na forma quando o
// ponto do desenho sob o seu centro está.
TMascara AmostrarMascara(const TMascara& desenho, std::int32_t lado);
// A forma que uma grelha tem: as casas que não são CasaForaDaForma.
TMascara MascaraDaGrelha(std::u16string_view grelha, std::int32_t lado);

} // namespace zelta
