// A mensagem na página: os traços por letra agrupados pelas palavras, a pontuação escrita, e as sobras sombreadas.
#include "layout/Mensagem.hpp"

#include "layout/Grelhas.hpp"
#include "tests/support/CanvasGravador.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelta {
namespace {

using teste::TCanvasGravador;
using teste::TOperacao;

TEST(MensagemNaPagina, UmTracoPorLetraEAPontuacaoNoSeuLugar) {
    TCanvasGravador medir;
    const double altura =
        BlocoDaMensagemPorEncontrar(medir, u"Diz-me com quem andas, dir-te-ei quem és.", 10, 20, 120, 9, false);
    EXPECT_TRUE(medir.Chamadas.empty());
    TCanvasGravador c;
    EXPECT_DOUBLE_EQ(BlocoDaMensagemPorEncontrar(c, u"Diz-me com quem andas, dir-te-ei quem és.", 10, 20, 120, 9, true),
                     altura);
    // 30 letras, 30 traços; hífenes, a vírgula e o ponto escritos.
    EXPECT_EQ(c.Do(TOperacao::opLinha).size(), 30U);
    std::u16string pontuacao;
    for (const auto& t : c.Textos()) {
        if (t.Texto.size() == 1) {
            pontuacao += t.Texto;
        }
    }
    EXPECT_EQ(pontuacao, u"-,--.");
    // Tudo dentro da largura e abaixo de y.
    for (const auto& l : c.Do(TOperacao::opLinha)) {
        EXPECT_GE(l.X, 10);
        EXPECT_LE(l.X2, 130);
        EXPECT_GT(l.Y, 20);
        EXPECT_LT(l.Y, 20 + altura);
    }
    // Numa largura estreita, os traços partem-se entre palavras: cada palavra numa só linha.
    TCanvasGravador estreito;
    BlocoDaMensagemPorEncontrar(estreito, u"Quem espera sempre alcança.", 0, 0, 20, 9, true);
    const auto tracos = estreito.Do(TOperacao::opLinha);
    ASSERT_EQ(tracos.size(), 23U);
    for (const auto& [de, ate] : {std::pair{0, 4}, {4, 10}, {10, 16}, {16, 23}}) {
        for (int i = de + 1; i < ate; ++i) {
            EXPECT_EQ(tracos[static_cast<std::size_t>(i)].Y, tracos[static_cast<std::size_t>(de)].Y);
        }
    }
}

TEST(MensagemNaPagina, SobrasSombreadasNasSolucoes) {
    TCanvasGravador c;
    DesenharGrelhaSolucao(c, 3, u"SOLAUVUVA", {{u"SOL", u"SOL", 0, 0, 0}, {u"UVA", u"UVA", 2, 0, 0}}, 0, 0, 10, true);
    const auto quadros = c.Do(TOperacao::opRectangulo);
    ASSERT_EQ(quadros.size(), 3U); // a linha do meio, que nenhuma palavra usa
    for (const auto& q : quadros) {
        EXPECT_EQ(q.Y, 10);
        EXPECT_EQ(q.Preenchimento, 225);
    }
    TCanvasGravador sem;
    DesenharGrelhaSolucao(sem, 3, u"SOLAUVUVA", {{u"SOL", u"SOL", 0, 0, 0}, {u"UVA", u"UVA", 2, 0, 0}}, 0, 0, 10);
    EXPECT_TRUE(sem.Do(TOperacao::opRectangulo).empty());
}

} // namespace
} // namespace zelta
