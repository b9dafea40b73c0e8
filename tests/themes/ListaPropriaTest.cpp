#include "themes/ListaPropria.hpp"

#include "themes/Catalogo.hpp"

#include <gtest/gtest.h>

namespace zelta {
namespace {

// Vírgulas, pontos e vírgulas e linhas separam por igual; cada bocado passa pela validação de uma linha de tema.
TEST(ListaPropria, LinhasSeparadasEValidadasComoUmTema) {
    EXPECT_EQ(EntradasDaListaEscrita(u"gato, cão;uva\r\npêra-abacate\n\nbicho da seda"),
              (std::vector<TEntradaEscrita>{
                  {u"gato", 1}, {u" cão", 1}, {u"uva", 1}, {u"pêra-abacate", 2}, {u"", 3}, {u"bicho da seda", 4}}));
    // O relatório dá a linha onde a entrada recusada se escreveu.
    const TTemaLido lido = LerListaPropria(u"gato, cão; uva, GATO, x1");
    EXPECT_EQ(TextosDoTema(lido.Tema), (std::vector<std::u16string>{u"GATO", u"CÃO", u"UVA"}));
    EXPECT_EQ(lido.Tema.Nome, NomeDaListaPropria);
    EXPECT_EQ(lido.Tema.Grupo, NomeDaListaPropria);
    EXPECT_EQ(lido.Relatorio.Repetidas, 1);
    EXPECT_EQ(lido.Relatorio.Detalhe, (std::vector<std::u16string>{u"linha 1: «x1» - tem algarismos"}));
}

// A lista própria é um tema à parte: entra nos temas do livro mas nunca no Mix.
TEST(ListaPropria, ForaDoMix) {
    TCatalogo catalogo;
    catalogo.Temas.push_back(TTema{u"Aves", u"Natureza", TOrigemTema::otRecurso, {}});
    catalogo.ListaPropria = LerListaPropria(u"gato, cão").Tema;
    const TRefsTemas todos = TemasComDicionario(catalogo);
    ASSERT_EQ(todos.size(), 2U);
    EXPECT_EQ(todos.back(), &catalogo.ListaPropria);
    EXPECT_EQ(TemasSemDicionario(todos), (TRefsTemas{&catalogo.Temas.front()}));
}

} // namespace
} // namespace zelta
