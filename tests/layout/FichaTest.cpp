// A ficha para a aula vista pelo canvas gravador: a linha do aluno e o título por cima do puzzle, que desce sem se
// tocarem, e a chave de cada puzzle com a grelha no mesmo tamanho e no mesmo lugar, as palavras contornadas.
#include "layout/Ficha.hpp"
#include "core/Texto.hpp"
#include "layout/Paginas.hpp"
#include "tests/support/CanvasGravador.hpp"
#include "tests/support/PuzzlesFabricados.hpp"
#include "themes/ListaPropria.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelta {
namespace {

using teste::TCanvasGravador;
using teste::TChamada;
using teste::TOperacao;

struct TFichaComposta {
    teste::TDestinoGravador Destino;
    std::vector<TDescPagina> Plano;
    const TCanvasGravador& Pagina(std::size_t j) const { return *Destino.Paginas.at(j); }
};

// Uma ficha de puzzles de 12 × 12 com estes temas, composta com as métricas reais.
TFichaComposta Compor(std::u16string titulo, const std::vector<std::u16string>& temas, TOpcoesImpressao imp = {}) {
    imp.Ficha = true;
    TDadosLivro livro;
    livro.Config = teste::ConfigDeTeste(static_cast<std::int32_t>(temas.size()), 12, 12);
    livro.Config.Titulo = std::move(titulo);
    livro.Impressao = imp;
    for (std::size_t i = 0; i < temas.size(); ++i) {
        livro.Puzzles.push_back(teste::PuzzleFabricado(12, 12, static_cast<std::uint32_t>(i) + 7, temas[i]));
    }
    livro.Puzzles.front().Palavras[0].Secreta = true;
    livro.Puzzles.front().Palavras[1].Secreta = true;
    TFichaComposta r{teste::TDestinoGravador(teste::MedidorReal(imp.Fonte)), {}};
    const TCompositorLivro compositor(livro);
    compositor.Compor(r.Destino);
    r.Plano = compositor.Paginas();
    return r;
}

std::size_t Contar(const TCanvasGravador& pagina, std::u16string_view texto) {
    const auto textos = pagina.Textos();
    return static_cast<std::size_t>(
        std::count_if(textos.begin(), textos.end(), [&](const TChamada& c) { return c.Texto == texto; }));
}

// As letras da grelha: os textos de um carácter.
std::vector<TChamada> Letras(const TCanvasGravador& pagina) {
    std::vector<TChamada> r;
    for (const auto& c : pagina.Textos()) {
        if (c.Texto.size() == 1) {
            r.push_back(c);
        }
    }
    return r;
}

// A linha do aluno: cada rótulo no topo da mancha com um traço a seguir, sem chegar ao rótulo seguinte nem sair da
// mancha; por baixo, o título a negrito e centrado, que acaba antes da página do puzzle. O título é o do livro ou o
// tema, e o tema só se repete na linha do número quando diz mais do que ele; a lista própria não dá nome à ficha.
TEST(Ficha, ALinhaDoAlunoEOTituloPorCimaDoPuzzle) {
    const struct {
        std::u16string Titulo, Tema, Cabecalho;
        bool TemaNaLinha;
    } casos[] = {
        {u"Ficha do 3.º B", u"Animais", u"Ficha do 3.º B", true},
        {u"", u"Animais", u"Animais", false},
        {u"Ficha do 3.º B", std::u16string(NomeDaListaPropria), u"Ficha do 3.º B", false},
        {u"", std::u16string(NomeDaListaPropria), u"Sopa de Letras", false},
    };
    auto medidor = teste::MedidorReal();
    for (const auto& c : casos) {
        SCOPED_TRACE(ParaUtf8(c.Titulo + u" / " + c.Tema));
        const auto ficha = Compor(c.Titulo, {c.Tema});
        const auto& pagina = ficha.Pagina(0);
        const TGeometriaPagina g = GeometriaDaPagina({}, 0, 0);
        TOpcoesImpressao imp;
        imp.Ficha = true;
        const TGeometriaPagina p = PaginaDoPuzzle(g, imp);
        ASSERT_GT(p.Topo, g.Topo);
        const auto tracos = pagina.Do(TOperacao::opLinha);
        double antes = g.Esquerda;
        for (std::size_t i = 0; i < std::size(CamposDoAluno); ++i) {
            const TChamada* rotulo = pagina.ProcurarTexto(CamposDoAluno[i]);
            ASSERT_NE(rotulo, nullptr) << ParaUtf8(CamposDoAluno[i]);
            EXPECT_DOUBLE_EQ(rotulo->Y, g.Topo);
            EXPECT_GE(rotulo->X, antes - 1e-9);
            const double fim = rotulo->X + medidor->LarguraTexto(rotulo->Texto, rotulo->TamanhoPt, false);
            const auto traco = std::find_if(tracos.begin(), tracos.end(), [&](const TChamada& l) {
                return l.Y == l.Y2 && l.X > fim && l.X < fim + 5;
            });
            ASSERT_NE(traco, tracos.end()) << ParaUtf8(CamposDoAluno[i]);
            EXPECT_DOUBLE_EQ(traco->Y, g.Topo + medidor->AlturaTexto(rotulo->TamanhoPt));
            EXPECT_GT(traco->X2 - traco->X, 15);
            antes = traco->X2;
        }
        EXPECT_LE(antes, g.Direita() + 1e-9);
        const TChamada* titulo = pagina.ProcurarTexto(c.Cabecalho);
        ASSERT_NE(titulo, nullptr);
        EXPECT_TRUE(titulo->Negrito);
        EXPECT_EQ(titulo->Alinhamento, TAlinhamento::alCentro);
        EXPECT_DOUBLE_EQ(titulo->X, g.Centro());
        EXPECT_GT(titulo->Y, g.Topo + medidor->AlturaTexto(LetraDaLinhaDoAluno(g)));
        EXPECT_LE(titulo->Y + medidor->AlturaTexto(titulo->TamanhoPt), p.Topo);
        // A página de sempre por baixo: o número do puzzle no topo dela, a grelha em YGrelha.
        EXPECT_DOUBLE_EQ(pagina.ProcurarTexto(u"#1")->Y, p.Topo);
        EXPECT_NEAR(Letras(pagina).front().X, g.Centro() - 5.5 * CelulaPuzzle(p, 12), 1e-9);
        EXPECT_EQ(Contar(pagina, c.Tema), c.TemaNaLinha ? 1U : c.Tema == c.Cabecalho ? 1U : 0U);
        EXPECT_EQ(pagina.ProcurarTexto(u"1")->Y, g.YRodape);
    }
}

// Três puzzles: as chaves vêm depois, cada uma com o seu título, a grelha nas mesmas casas, do mesmo tamanho, que a do
// puzzle, e uma cápsula por palavra, a tracejado só nas secretas, que se escrevem por baixo; numa ficha de um puzzle,
// o título é só «Soluções». Em letra grande, o mesmo.
TEST(Ficha, AChaveTemAGrelhaDoPuzzleNoMesmoLugar) {
    for (const bool grande : {false, true}) {
        SCOPED_TRACE(grande ? "letra grande" : "normal");
        TOpcoesImpressao imp{TFormatoPagina::fpA5, true, grande};
        const auto ficha = Compor(u"Ficha", {u"Animais", u"Aves", u"Peixes"}, imp);
        ASSERT_EQ(ficha.Plano.size(), 6U);
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& puzzle = ficha.Pagina(i);
            const auto& chave = ficha.Pagina(i + 3);
            EXPECT_NE(chave.ProcurarTexto(u"Soluções \u2014 Puzzle " + Decimal(static_cast<long long>(i) + 1)),
                      nullptr);
            // As primeiras 144 letras de cada página são as da grelha (depois vem o número do rodapé).
            const auto letras = Letras(puzzle);
            const auto resolvidas = Letras(chave);
            ASSERT_GE(letras.size(), 144U);
            ASSERT_GE(resolvidas.size(), 144U);
            // As páginas de índice par e ímpar têm a medianiz de lados diferentes: a grelha segue a mancha.
            const double desvio = GeometriaDaPagina(imp, MedianizDoLivro(imp, 6), i + 3).Esquerda -
                                  GeometriaDaPagina(imp, MedianizDoLivro(imp, 6), i).Esquerda;
            for (std::size_t k = 0; k < 144; ++k) {
                EXPECT_NEAR(resolvidas[k].X, letras[k].X + desvio, 1e-9);
                EXPECT_DOUBLE_EQ(resolvidas[k].Y, letras[k].Y);
                EXPECT_DOUBLE_EQ(resolvidas[k].TamanhoPt, letras[k].TamanhoPt);
                EXPECT_EQ(resolvidas[k].Texto, letras[k].Texto);
            }
            const auto capsulas = chave.Do(TOperacao::opPoligono);
            EXPECT_EQ(capsulas.size(), 12U);
            const auto tracejadas =
                std::count_if(capsulas.begin(), capsulas.end(), [](const TChamada& c) { return c.Tracejado; });
            EXPECT_EQ(tracejadas, i == 0 ? 2 : 0);
            const auto textos = chave.Textos();
            const bool comSecretas = std::any_of(textos.begin(), textos.end(), [&](const TChamada& c) {
                return c.Texto.starts_with(u"Secretas: ") && c.Y > resolvidas[143].Y;
            });
            EXPECT_EQ(comSecretas, i == 0);
        }
    }
    const auto uma = Compor(u"", {u"Animais"});
    ASSERT_EQ(uma.Plano.size(), 2U);
    EXPECT_NE(uma.Pagina(1).ProcurarTexto(u"Soluções"), nullptr);
    EXPECT_EQ(uma.Pagina(1).ProcurarTexto(u"2")->Y, GeometriaDaPagina({}, 0, 1).YRodape);
}

} // namespace
} // namespace zelta
