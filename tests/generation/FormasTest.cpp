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

namespace zelta {
namespace {

// As contas da máscara em formas pequenas escritas à mão.
TEST(Mascara, LinhasPecasEAmostragem) {
    struct Caso {
        std::vector<std::string> Linhas;
        std::int32_t Casas, Simples, Diagonais;
        bool UmaPeca;
    };
    for (const Caso& c : {Caso{{"##.", "##.", "..."}, 4, 2, 2, true}, Caso{{"#..", ".#.", "..#"}, 3, 1, 3, false},
                          Caso{{"###", "#.#", "###"}, 8, 3, 3, true}, Caso{{"#.#", "...", "#.#"}, 4, 1, 1, false}}) {
        const TMascara m = MascaraDasLinhas(c.Linhas);
        ASSERT_EQ(m.Lado(), 3);
        EXPECT_EQ(LinhasDaMascara(m), c.Linhas);
        EXPECT_EQ(m.NumCasas(), c.Casas);
        EXPECT_EQ(m.LinhaMaisComprida(2), c.Simples);
        EXPECT_EQ(m.LinhaMaisComprida(8), c.Diagonais);
        EXPECT_EQ(m.NumaSoPeca(), c.UmaPeca);
    }
    // Linhas que não fazem um quadrado de «#» e «.» não dão máscara.
    for (const std::vector<std::string>& mas : {std::vector<std::string>{"##", "#"}, {"#x", "##"}, {"###", "###"}}) {
        EXPECT_EQ(MascaraDasLinhas(mas).Lado(), 0);
    }
    EXPECT_EQ(MascaraDasLinhas({}).Lado(), 0);
    // Um desenho de 4 × 4 amostrado em 2 × 2: o centro de cada casa cai no segundo ponto de cada metade.
    const TMascara desenho = MascaraDasLinhas({"....", ".#..", "....", "...#"});
    EXPECT_EQ(LinhasDaMascara(AmostrarMascara(desenho, 2)), (std::vector<std::string>{"#.", ".#"}));
    EXPECT_EQ(LinhasDaMascara(MascaraDaGrelha(u"AB C", 2)), (std::vector<std::string>{"##", ".#"}));
}

} // namespace
} // namespace zelta
