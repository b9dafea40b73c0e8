#include "layout/Indice.hpp"

#include "core/Texto.hpp"
#include "layout/Paginas.hpp"
#include "print/Indice.hpp"
#include "tests/support/CanvasGravador.hpp"
#include "tests/support/PuzzlesFabricados.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zelta {
namespace {

using enum TTipoPagina;
using teste::TChamada;

TDadosLivro Livro(std::int32_t n, const TOpcoesImpressao& impressao) {
    TDadosLivro l;
    l.Config = teste::ConfigDeTeste(n, 10, 8);
    l.Puzzles = teste::PuzzlesFabricados(n, 10, 8);
    // Temas diferentes, um deles comprido de mais para a coluna.
    for (std::size_t i = 0; i < l.Puzzles.size(); ++i) {
        l.Puzzles[i].Tema = i % 7 == 3 ? u"Um Tema de Nome Tão Comprido Que Não Cabe Numa Coluna do Índice"
                                       : u"Tema " + Decimal(static_cast<std::int32_t>(i) * 13 % 17);
    }
    l.Impressao = impressao;
    return l;
}

std::string Descricao(const TOpcoesImpressao& imp) {
    return ParaUtf8(Folha(imp.Formato).Opcao) + (imp.Encadernar ? " encadernado" : "") +
           (imp.LetraGrande ? " letra grande" : "");
}

// O índice lista cada puzzle uma vez, pela ordem, com o tema (cortado quando não cabe) e o número da página em que
// o puzzle está, e acaba nas soluções, na página do separador delas; cada linha fica na sua coluna, sem o texto
// chegar aos pontos nem os pontos ao número. Cada puzzle diz a página da sua solução, e lá está o título dele.
TEST(Indice, ApontaAsPaginasCertas) {
    const auto medidor = teste::MedidorReal();
    for (const TOpcoesImpressao imp :
         {TOpcoesImpressao{.Indice = true},
          TOpcoesImpressao{.Formato = TFormatoPagina::fpA5, .LetraGrande = true, .Indice = true},
          TOpcoesImpressao{.Formato = TFormatoPagina::fp6x9, .Encadernar = true, .Indice = true}}) {
        const TDadosLivro livro = Livro(230, imp);
        teste::TDestinoGravador destino(medidor);
        const TCompositorLivro compositor(livro);
        compositor.Compor(destino);
        const auto& plano = compositor.Paginas();
        std::size_t separador = 0;
        std::map<std::u16string, std::size_t> paginaDoPuzzle;
        for (std::size_t j = 0; j < plano.size(); ++j) {
            if (plano[j].Tipo == pgPuzzle) {
                paginaDoPuzzle[Decimal(plano[j].Primeiro + 1)] = j;
            } else if (plano[j].Tipo == pgSeparador && plano[j].Primeiro == 1) {
                separador = j;
            }
        }
        std::int32_t seguinte = 1;
        bool solucoes = false;
        const double medianiz = MedianizDoLivro(imp, compositor.NumPaginas());
        for (std::size_t j = 0; j < plano.size(); ++j) {
            if (plano[j].Tipo != pgIndice) {
                continue;
            }
            EXPECT_EQ(plano[j - 1].Tipo == pgIndice || plano[j - 1].Tipo == pgVerso, true) << Descricao(imp);
            const TGeometriaPagina g = GeometriaDaPagina(imp, medianiz, j);
            // As linhas por Y e por coluna: número, texto, pontos e página, pela ordem em que se desenham.
            std::map<std::pair<double, bool>, std::vector<TChamada>> linhas;
            for (const TChamada& c : destino.Paginas[j]->Textos()) {
                if (c.Y < g.FundoMancha && c.Texto != u"Índice") {
                    linhas[{c.Y, c.X > g.Centro()}].push_back(c);
                }
            }
            // Pela ordem de leitura: a coluna da esquerda, depois a da direita.
            std::vector<std::vector<TChamada>> ordem;
            for (const bool direita : {false, true}) {
                for (const auto& [chave, l] : linhas) {
                    if (chave.second == direita) {
                        ordem.push_back(l);
                    }
                }
            }
            for (const auto& l : ordem) {
                ASSERT_FALSE(solucoes) << "nada depois das soluções";
                const std::size_t k = l.size() == 4 ? 1 : 0; // sem número, a linha das soluções
                ASSERT_EQ(l.size(), 3 + k) << Descricao(imp) << " página " << j + 1;
                const std::u16string& pagina = l.back().Texto;
                if (k == 0) {
                    EXPECT_EQ(l[0].Texto, u"Soluções");
                    EXPECT_EQ(pagina, Decimal(static_cast<std::int32_t>(separador) + 1));
                    solucoes = true;
                } else {
                    EXPECT_EQ(l[0].Texto, Decimal(seguinte));
                    const TPuzzle& pz = livro.Puzzles[static_cast<std::size_t>(seguinte) - 1];
                    EXPECT_TRUE(l[1].Texto == pz.Tema || l[1].Texto.ends_with(u"\u2026")) << ParaUtf8(l[1].Texto);
                    EXPECT_EQ(pagina, Decimal(static_cast<std::int32_t>(paginaDoPuzzle[l[0].Texto]) + 1));
                    ++seguinte;
                }
                // O texto acaba antes dos pontos, os pontos antes do número, e o número dentro da coluna.
                const double fimDoTexto = l[k].X + medidor->LarguraTexto(l[k].Texto, l[k].TamanhoPt, l[k].Negrito);
                const TChamada& pontos = l[k + 1];
                const double inicioDosPontos = pontos.X - medidor->LarguraTexto(pontos.Texto, pontos.TamanhoPt, false);
                EXPECT_LT(fimDoTexto, inicioDosPontos) << Descricao(imp);
                EXPECT_LT(pontos.X, l.back().X - medidor->LarguraTexto(pagina, l.back().TamanhoPt, false));
                EXPECT_LE(l.back().X, g.Direita() + 1e-9);
                EXPECT_LE(l.back().Y + medidor->AlturaTexto(l.back().TamanhoPt), g.FundoMancha + 1e-9);
            }
        }
        EXPECT_EQ(seguinte, 231) << Descricao(imp);
        EXPECT_TRUE(solucoes) << Descricao(imp);

        for (std::size_t j = 0; j < plano.size(); ++j) {
            if (plano[j].Tipo != pgPuzzle) {
                continue;
            }
            const auto i = static_cast<std::size_t>(plano[j].Primeiro);
            const std::int32_t n = PaginaDaSolucao(plano, i);
            ASSERT_NE(destino.Paginas[j]->ProcurarTexto(u"Solução na página " + Decimal(n)), nullptr);
            const auto& solucao = *destino.Paginas[static_cast<std::size_t>(n) - 1];
            EXPECT_EQ(plano[static_cast<std::size_t>(n) - 1].Tipo, pgSolucoes);
            const std::u16string titulo = u"Puzzle " + Decimal(static_cast<std::int32_t>(i) + 1) + u" \u2014";
            bool achado = false;
            for (const TChamada& c : solucao.Textos()) {
                achado = achado || c.Texto.starts_with(titulo);
            }
            EXPECT_TRUE(achado) << Descricao(imp) << " puzzle " << i + 1;
        }
    }
}

// Sem a opção, nem índice nem a linha da solução; na ficha também não, mesmo pedido.
TEST(Indice, SoQuandoSePedeENuncaNaFicha) {
    for (const TOpcoesImpressao imp : {TOpcoesImpressao{}, TOpcoesImpressao{.Ficha = true, .Indice = true}}) {
        const TDadosLivro livro = Livro(5, imp);
        teste::TDestinoGravador destino;
        const TCompositorLivro compositor(livro);
        compositor.Compor(destino);
        TOpcoesImpressao semIndice = imp;
        semIndice.Indice = false;
        EXPECT_EQ(compositor.Paginas(), PlanoDePaginas(5, semIndice, 10));
        for (const auto& p : destino.Paginas) {
            for (const TChamada& c : p->Textos()) {
                EXPECT_FALSE(c.Texto.starts_with(u"Solução na página")) << ParaUtf8(c.Texto);
            }
        }
    }
}

// Os marcadores de um livro de três puzzles, com e sem índice, e os da ficha, que não tem separadores.
TEST(Indice, MarcadoresDoLivro) {
    TDadosLivro livro = Livro(3, {});
    livro.Puzzles[1].Tema.clear();
    const auto plano = PlanoDePaginas(3);
    // capa, verso, separador, 3 puzzles, separador, soluções
    const std::vector<TMarcadorDoLivro> esperados{
        {u"Puzzles", 2, 0},  {u"Puzzle 1 \u2014 " + livro.Puzzles[0].Tema, 3, 1},
        {u"Puzzle 2", 4, 1}, {u"Puzzle 3 \u2014 " + livro.Puzzles[2].Tema, 5, 1},
        {u"Soluções", 6, 0}, {u"Puzzle 1 \u2014 " + livro.Puzzles[0].Tema, 7, 1},
        {u"Puzzle 2", 7, 1}, {u"Puzzle 3 \u2014 " + livro.Puzzles[2].Tema, 7, 1}};
    EXPECT_EQ(MarcadoresDoLivro(livro, plano), esperados);

    TOpcoesImpressao comIndice;
    comIndice.Indice = true;
    const auto m = MarcadoresDoLivro(livro, PlanoDePaginas(3, comIndice));
    ASSERT_EQ(m.size(), esperados.size() + 1);
    EXPECT_EQ(m[0], (TMarcadorDoLivro{u"Índice", 2, 0}));
    EXPECT_EQ(m[1].Pagina, 4U); // o índice numa página, e o símbolo antes do separador

    TOpcoesImpressao ficha;
    ficha.Ficha = true;
    const auto f = MarcadoresDoLivro(livro, PlanoDePaginas(3, ficha));
    ASSERT_EQ(f.size(), esperados.size());
    EXPECT_EQ(f[0], (TMarcadorDoLivro{u"Puzzles", 0, 0}));
    EXPECT_EQ(f[4], (TMarcadorDoLivro{u"Soluções", 3, 0}));
    EXPECT_EQ(f[7].Pagina, 5U);
}

} // namespace
} // namespace zelta
