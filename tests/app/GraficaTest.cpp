// A gráfica na janela: a lista da secção da impressão chega às opções lidas e ao livro da pré-visualização.
#include "Apoio.hpp"

#include "app/VistaPagina.hpp"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace zelta {
namespace {

using teste::TJanelaDeTeste;

TEST(GraficaNaJanela, AListaChegaAsOpcoesEAPaginaMostrada) {
    TJanelaDeTeste t;
    auto* grafica = t.Controlo<QComboBox>("ComboBoxGrafica");
    auto* vista = t.Controlo<TVistaPagina>("VistaPagina");
    ASSERT_EQ(grafica->count(), 3);
    EXPECT_EQ(grafica->currentIndex(), 0);
    EXPECT_EQ(grafica->itemText(1), QStringLiteral("Margens seguras"));
    EXPECT_TRUE(grafica->toolTip().contains(QStringLiteral("12,7 mm"))) << grafica->toolTip().toStdString();
    EXPECT_TRUE(grafica->toolTip().contains(QStringLiteral("IngramSpark")));
    for (const TGrafica g : {TGrafica::grPdfX, TGrafica::grMargens, TGrafica::grNenhuma}) {
        grafica->setCurrentIndex(static_cast<int>(g));
        const TLeituraOpcoes l = t.Janela().LerOpcoes();
        ASSERT_TRUE(l.Ok);
        EXPECT_EQ(l.Impressao.Grafica, g);
        EXPECT_TRUE(QTest::qWaitFor([&] { return vista->Livro() && vista->Livro()->Impressao == l.Impressao; }, 2000))
            << static_cast<int>(g);
    }
}

} // namespace
} // namespace zelta
