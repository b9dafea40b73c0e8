// O código de barras do ISBN: lido de volta pelo zbarimg a partir do PDF verdadeiro, e a geometria do símbolo
// dentro da caixa (zonas de silêncio, módulo inteiro, textos fora das barras).
#include "layout/CodigoBarras.hpp"

#include "core/Erro.hpp"
#include "layout/CanvasCairo.hpp"
#include "pdf/DocumentoPdf.hpp"
#include "tests/support/CanvasGravador.hpp"
#include "tests/support/Comando.hpp"
#include "tests/support/PastaTemporaria.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace zelta {
namespace {

using teste::TOperacao;

// Corre um comando e devolve o que escreveu na saída; o código de saída vai para rc.
std::string Correr(const std::string& comando, int& rc) { return teste::SaidaDoComando(comando, &rc); }

TEST(CodigoBarras, LeSeDeVoltaDoPdfSobreUmaCapaEscura) {
    const struct {
        const char16_t* Isbn;
        const char* Lido;
        double Largura, Altura;
    } casos[] = {
        {u"978-972-778-464-6", "EAN-13:9789727784646", LarguraDoCodigoDeBarras, AlturaDoCodigoDeBarras},
        {u"9798812345679", "EAN-13:9798812345679", LarguraDoCodigoDeBarras, AlturaDoCodigoDeBarras},
        // Caixa estreita: o módulo encolhe abaixo do nominal e deixa de cair em unidades inteiras.
        {u"9789723106237", "EAN-13:9789723106237", 32, 22},
    };
    const teste::TPastaTemporaria pasta;
    for (const auto& c : casos) {
        // Uma página pequena toda cinzenta-escura, como uma capa de cor; o código no meio dela.
        TDocumentoPdf documento(80 * 72 / 25.4, 50 * 72 / 25.4);
        {
            TFontesCairo fontes;
            TCanvasCairo canvas(documento.AddPage(), TDocumentoPdf::ScreenLogPixels, fontes);
            canvas.Rectangulo(0, 0, 80, 50, 0, -1, 60);
            DesenharCodigoDeBarras(canvas, 40 - c.Largura / 2, 25 - c.Altura / 2, c.Largura, c.Altura, c.Isbn);
        }
        const auto pdf = pasta.Caminho() / "codigo.pdf";
        documento.SaveToFile(pdf);
        const auto png = pasta.Caminho() / "codigo";
        int rc = 0;
        const std::string log =
            Correr("pdftoppm -r 300 -gray -png -singlefile '" + pdf.string() + "' '" + png.string() + "' 2>&1", rc);
        ASSERT_EQ(rc, 0) << log;
        // O zbarimg queixa-se na saída de erros de não ter D-Bus; só a de resultados conta.
        const std::string lido = Correr("zbarimg --quiet '" + png.string() + ".png' 2>/dev/null", rc);
        EXPECT_EQ(rc, 0) << c.Lido;
        EXPECT_EQ(lido, std::string(c.Lido) + "\n");
    }
}

TEST(CodigoBarras, SimboloDentroDaCaixaComZonasDeSilencio) {
    teste::TCanvasGravador g(teste::MedidorReal());
    const double x = 100, y = 200;
    DesenharCodigoDeBarras(g, x, y, LarguraDoCodigoDeBarras, AlturaDoCodigoDeBarras, u"9789727784646");

    // Primeiro a caixa branca inteira, por baixo de tudo.
    ASSERT_FALSE(g.Chamadas.empty());
    const auto& caixa = g.Chamadas.front();
    EXPECT_EQ(caixa.Op, TOperacao::opRectangulo);
    EXPECT_EQ(caixa.Preenchimento, 255);
    EXPECT_EQ(caixa.X2, LarguraDoCodigoDeBarras);
    EXPECT_EQ(caixa.Y2, AlturaDoCodigoDeBarras);

    // 30 barras pretas com larguras de 1 a 4 módulos de 4 unidades do PDF (0,339 mm).
    const double modulo = 4 * 25.4 / 300;
    const auto barras = g.Do(TOperacao::opPoligono);
    ASSERT_EQ(barras.size(), 30U);
    double esquerda = x + 1000, direita = 0, topo = y + 1000, fundoCurtas = 0;
    for (const auto& b : barras) {
        ASSERT_EQ(b.Pontos.size(), 4U);
        EXPECT_EQ(b.Preenchimento, 0);
        const double largura = (b.Pontos[1].X - b.Pontos[0].X) / modulo;
        EXPECT_NEAR(largura, std::round(largura), 1e-6);
        EXPECT_GE(std::round(largura), 1);
        EXPECT_LE(std::round(largura), 4);
        esquerda = std::min(esquerda, b.Pontos[0].X);
        direita = std::max(direita, b.Pontos[1].X);
        topo = std::min(topo, b.Pontos[0].Y);
        fundoCurtas = std::max(fundoCurtas, b.Pontos[2].Y);
    }
    EXPECT_NEAR((direita - esquerda) / modulo, 95, 1e-6);
    // As zonas de silêncio do EAN-13: 11 módulos à esquerda e 7 à direita, brancos dentro da caixa.
    EXPECT_GE(esquerda - x, 11 * modulo);
    EXPECT_GE(x + LarguraDoCodigoDeBarras - direita, 7 * modulo);
    EXPECT_LE(fundoCurtas, y + AlturaDoCodigoDeBarras);

    // A linha do ISBN por cima das barras e sem passar da largura delas; os algarismos por baixo.
    const auto* linha = g.ProcurarTexto(u"ISBN 9789727784646");
    ASSERT_NE(linha, nullptr);
    EXPECT_GE(linha->Y, y);
    EXPECT_LE(linha->Y + g.AlturaTexto(linha->TamanhoPt), topo);
    EXPECT_LE(g.LarguraTexto(linha->Texto, linha->TamanhoPt, false), direita - esquerda);
    for (const char16_t* grupo : {u"9", u"789727", u"784646"}) {
        const auto* t = g.ProcurarTexto(grupo);
        ASSERT_NE(t, nullptr) << static_cast<int>(grupo[0]);
        EXPECT_GT(t->Y, topo);
        EXPECT_LE(t->Y + g.AlturaTexto(t->TamanhoPt), y + AlturaDoCodigoDeBarras);
    }
    // O «9» fica na zona de silêncio da esquerda, antes da primeira barra.
    EXPECT_LE(g.ProcurarTexto(u"9")->X, esquerda);
}

TEST(CodigoBarras, RecusaSemDesenharNada) {
    const struct {
        const char16_t* Isbn;
        double Largura, Altura;
        const char16_t* Motivo;
    } casos[] = {
        {u"978-972-778-464-5", LarguraDoCodigoDeBarras, AlturaDoCodigoDeBarras,
         u"O último algarismo do ISBN não confere com os outros: tem de ser 6, não 5."},
        {u"", LarguraDoCodigoDeBarras, AlturaDoCodigoDeBarras, u"O código de barras precisa de um ISBN."},
        {u"9789727784646", 25, AlturaDoCodigoDeBarras, u"A caixa do código de barras é estreita demais para se ler."},
        {u"9789727784646", LarguraDoCodigoDeBarras, 15, u"A caixa do código de barras é baixa demais para se ler."},
    };
    for (const auto& c : casos) {
        teste::TCanvasGravador g(teste::MedidorReal());
        try {
            DesenharCodigoDeBarras(g, 0, 0, c.Largura, c.Altura, c.Isbn);
            ADD_FAILURE() << "aceitou " << c.Largura << " × " << c.Altura;
        } catch (const EZelta& e) {
            EXPECT_EQ(e.Mensagem(), c.Motivo);
        }
        EXPECT_TRUE(g.Chamadas.empty());
    }
}

} // namespace
} // namespace zelta
