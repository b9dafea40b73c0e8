#include "generation/Formas.hpp"

#include "core/Texto.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace zelta {
namespace {

constexpr std::array<std::int32_t, 4> Lados{10, 12, 15, 20};

std::string Desenho(const TMascara& m) {
    std::string s;
    for (const std::string& linha : LinhasDaMascara(m)) {
        s += linha + '\n';
    }
    return s;
}

bool SimetricaDaEsquerdaParaADireita(const TMascara& m) {
    for (std::int32_t r = 0; r < m.Lado(); ++r) {
        for (std::int32_t c = 0; c < m.Lado(); ++c) {
            if (m.Contem(r, c) != m.Contem(r, m.Lado() - 1 - c)) {
                return false;
            }
        }
    }
    return true;
}

TEST(Formas, NomesEDados) {
    const auto formas = FormasDeGrelha();
    ASSERT_EQ(formas.size(), 10U);
    EXPECT_EQ(formas.front().Forma, TForma::fmQuadrado);
    std::set<std::u16string_view> nomes;
    for (const TDadosForma& d : formas) {
        EXPECT_EQ(FormaDoNome(d.Nome), d.Forma) << ParaUtf8(d.Nome);
        EXPECT_EQ(&DadosDaForma(d.Forma), &d);
        EXPECT_FALSE(d.Rotulo.empty());
        nomes.insert(d.Nome);
    }
    EXPECT_EQ(nomes.size(), formas.size());
    EXPECT_EQ(DadosDaForma(TForma::fmArvore).Rotulo, u"Árvore de Natal");
    for (const std::u16string_view nome : {u"triangulo", u"", u"Coração", u"circulo "}) {
        EXPECT_EQ(FormaDoNome(nome), std::nullopt) << ParaUtf8(nome);
    }
}

// Cada forma, em cada lado, tem de deixar palavras caber: casas bastantes, todas ligadas, e uma linha comprida.
TEST(Formas, MascarasParaCadaLado) {
    std::set<std::vector<std::string>> diferentes;
    for (const TDadosForma& d : FormasDeGrelha()) {
        for (const std::int32_t lado : Lados) {
            const TMascara m = MascaraDaForma(d.Forma, lado);
            SCOPED_TRACE(ParaUtf8(d.Nome) + " " + std::to_string(lado) + "\n" + Desenho(m));
            ASSERT_EQ(m.Lado(), lado);
            if (lado == 15) {
                diferentes.insert(LinhasDaMascara(m));
            }
            if (d.Forma == TForma::fmQuadrado) {
                EXPECT_EQ(m, TMascara::Cheia(lado));
                continue;
            }
            EXPECT_TRUE(m.NumaSoPeca());
            EXPECT_GE(m.NumCasas() * 100, 40 * lado * lado);
            EXPECT_LT(m.NumCasas(), lado * lado);
            EXPECT_GE(m.LinhaMaisComprida(2) * 10, 6 * lado);
            EXPECT_EQ(SimetricaDaEsquerdaParaADireita(m), d.Forma != TForma::fmPortugal);
        }
    }
    EXPECT_EQ(diferentes.size(), FormasDeGrelha().size());
}

// O mapa não sai virado: o nordeste (Trás-os-Montes) é o ponto mais a leste e fica em cima; o Cabo da Roca é o
// mais a oeste e fica abaixo do meio.
TEST(Formas, PortugalComONorteEmCimaEOMarAOeste) {
    const TMascara m = MascaraDaForma(TForma::fmPortugal, 20);
    SCOPED_TRACE(Desenho(m));
    std::int32_t oeste = m.Lado();
    std::int32_t leste = -1;
    for (std::int32_t c = 0; c < m.Lado(); ++c) {
        for (std::int32_t r = 0; r < m.Lado(); ++r) {
            if (m.Contem(r, c)) {
                oeste = std::min(oeste, c);
                leste = std::max(leste, c);
            }
        }
    }
    for (std::int32_t r = 0; r < m.Lado(); ++r) {
        if (m.Contem(r, oeste)) {
            EXPECT_GT(r, m.Lado() / 2);
        }
        if (m.Contem(r, leste)) {
            EXPECT_LT(r, m.Lado() / 4);
        }
    }
}

} // namespace
} // namespace zelta
