// O índice na janela: a caixa da secção "Impressão" chega às opções lidas e ao livro da pré-visualização; e a
// janela aceita os livros de 500 puzzles.
#include "Apoio.hpp"

#include "app/VistaPagina.hpp"

#include <QCheckBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zelta {
namespace {

using teste::TJanelaDeTeste;

TEST(IndiceNaJanela, ACaixaChegaAsOpcoesEQuinhentosPuzzlesServem) {
    TJanelaDeTeste t;
    auto* indice = t.Controlo<QCheckBox>("CheckBoxIndice");
    auto* vista = t.Controlo<TVistaPagina>("VistaPagina");
    EXPECT_EQ(indice->text(), QStringLiteral("Índice"));
    EXPECT_FALSE(indice->isChecked());
    EXPECT_FALSE(indice->toolTip().isEmpty());
    EXPECT_NE(t.Controlo<QWidget>("SeccaoImpressao")->findChild<QCheckBox*>("CheckBoxIndice"), nullptr);
    for (const bool marcada : {true, false}) {
        t.Clicar(indice);
        const TLeituraOpcoes l = t.Janela().LerOpcoes();
        ASSERT_TRUE(l.Ok);
        EXPECT_EQ(l.Impressao.Indice, marcada);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return vista->Livro() && vista->Livro()->Impressao.Indice == marcada; }, 2000));
    }
    t.Escrever("EditNumPuzzles", QStringLiteral("500"));
    const TLeituraOpcoes l = t.Janela().LerOpcoes();
    ASSERT_TRUE(l.Ok);
    EXPECT_EQ(l.Config.NumPuzzles, 500);
}

} // namespace
} // namespace zelta
