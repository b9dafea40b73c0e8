// A ficha para a aula na janela: a caixa chega às opções lidas e a pré-visualização passa a folhear o primeiro puzzle
// e a sua chave, sem capa nem regras.
#include "Apoio.hpp"

#include "app/VistaPagina.hpp"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

namespace zelta {
namespace {

using teste::TJanelaDeTeste;

TEST(FichaNaJanela, ACaixaChegaAsOpcoesEAPaginaMostrada) {
    TJanelaDeTeste t;
    auto* ficha = t.Controlo<QCheckBox>("CheckBoxFicha");
    auto* vista = t.Controlo<TVistaPagina>("VistaPagina");
    EXPECT_FALSE(ficha->isChecked());
    EXPECT_FALSE(ficha->toolTip().isEmpty());
    for (const bool marcada : {true, false}) {
        t.Clicar(ficha);
        const TLeituraOpcoes l = t.Janela().LerOpcoes();
        ASSERT_TRUE(l.Ok);
        EXPECT_EQ(l.Impressao.Ficha, marcada);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return vista->Livro() && vista->Livro()->Impressao.Ficha == marcada; }, 2000));
        vista->MostrarPagina(0);
        EXPECT_EQ(vista->NomeDaPagina(), marcada ? u"Puzzle 1" : u"Capa");
        if (marcada) {
            ASSERT_EQ(vista->NumPaginas(), 2U);
            vista->MostrarPagina(1);
            EXPECT_EQ(vista->NomeDaPagina(), u"Soluções");
        }
    }
}

} // namespace
} // namespace zelta
