// A capa para impressão: as medidas de cada formato, papel e número de páginas, o texto da lombada só nos
// livros grossos, nenhum texto perto do corte nem das dobras, o que vai em cada parte, e o PDF.
#include "layout/Capa.hpp"
#include "core/Erro.hpp"
#include "core/Texto.hpp"
#include "layout/Pdf.hpp"
#include "print/Formato.hpp"
#include "tests/support/CanvasGravador.hpp"
#include "tests/support/PuzzlesFabricados.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelta {
namespace {

using enum TFormatoPagina;
using enum TPapel;
using teste::TChamada;

// Medidas à mão: 2 × a largura + páginas × espessura (pol.) + 2 × 3,175; altura + 2 × 3,175.
struct TCasoMedidas {
    TFormatoPagina Formato;
    std::int32_t Paginas;
    TPapel Papel;
    // Expected sizes in millimetres, checked to within 0.05. For A4 with 24 pages on white paper:
    // 2 × 210 + 1.4 + 2 × 3.175 = 427.75 for the width, and 297 + 6.35 = 303.35 for the height.
    // These round to the 427.7 and 303.4 in the table.
    double Largura, Altura, Lombada;
};

// Three formats × three page counts × two papers gives eighteen rows. Height depends only on the
// format. For the same page count, cream paper gives a wider spine than white (1.5 against 1.4,
// 8.3 against 7.4, 21.0 against 18.9), so the total width grows by the same difference.
constexpr TCasoMedidas CasosMedidas[] = {
    {fpA4, 24, ppBranco, 427.7, 303.4, 1.4},     {fpA4, 24, ppCreme, 427.9, 303.4, 1.5},
    {fpA4, 130, ppBranco, 433.8, 303.4, 7.4},    {fpA4, 130, ppCreme, 434.6, 303.4, 8.3},
    {fpA4, 330, ppBranco, 445.2, 303.4, 18.9},   {fpA4, 330, ppCreme, 447.3, 303.4, 21.0},
    {fp6x9, 24, ppBranco, 312.5, 234.9, 1.4},    {fp6x9, 24, ppCreme, 312.7, 234.9, 1.5},
    {fp6x9, 130, ppBranco, 318.6, 234.9, 7.4},   {fp6x9, 130, ppCreme, 319.4, 234.9, 8.3},
    {fp6x9, 330, ppBranco, 330.0, 234.9, 18.9},  {fp6x9, 330, ppCreme, 332.1, 234.9, 21.0},
    {fp8x10, 24, ppBranco, 414.1, 260.4, 1.4},   {fp8x10, 24, ppCreme, 414.3, 260.4, 1.5},
    {fp8x10, 130, ppBranco, 420.2, 260.4, 7.4},  {fp8x10, 130, ppCreme, 421.0, 260.4, 8.3},
    {fp8x10, 330, ppBranco, 431.6, 260.4, 18.9}, {fp8x10, 330, ppCreme, 433.7, 260.4, 21.0},
};

TEST(Capa, MedidasDeCadaFormatoPapelEPaginasAteAoDecimoDeMilimetro) {
    for (const auto& k : CasosMedidas) {
        // The trace names format, page count and paper, so a failing row can be found among the
        // eighteen.
        SCOPED_TRACE(ParaUtf8(Folha(k.Formato).Opcao) + " " + std::to_string(k.Paginas) + " páginas, papel " +
                     (k.Papel == ppBranco ? "branco" : "creme"));
        const TGeometriaCapa c = GeometriaDaCapa(k.Formato, k.Paginas, k.Papel);
        EXPECT_NEAR(c.Largura, k.Largura, 0.05);
        EXPECT_NEAR(c.Altura, k.Altura, 0.05);
        EXPECT_NEAR(c.LarguraLombada, k.Lombada, 0.05);
        // O verso à esquerda, a frente à direita, cada um com a largura da página, e a sangria à volta.
        const TFolha& f = Folha(k.Formato);
        // The 3.175 bleed sits on the left of the back cover, and the back cover's fold comes one
        // page width after it. Together with the checks on the front cover and the cut, this fixes
        // the back | spine | front order inside the bleed.
        EXPECT_DOUBLE_EQ(c.Verso.X, 3.175);
        EXPECT_DOUBLE_EQ(c.DobraDoVerso(), 3.175 + f.Largura);
        EXPECT_DOUBLE_EQ(c.Frente.Direita(), c.Largura - 3.175);
        EXPECT_DOUBLE_EQ(c.Frente.Largura, f.Largura);
        EXPECT_DOUBLE_EQ(c.Corte.Fundo(), c.Altura - 3.175);
        // The spine carries text from 80 pages up, with 80 included; 79 pages gives a spine
        // without text.
        EXPECT_EQ(c.TextoNaLombada, k.Paginas >= 80);
    }
}

// Builds a three-puzzle book with diagonal directions and the theme "Aves". The puzzles get
// palavras, palavras − 1 and palavras − 2 words. With the default 20 that is 20, 19 and 18; with
// 15 it is 15, 14 and 13, which the back-cover sentence "de 13 a 15 palavras" relies on.
TDadosLivro LivroDeTeste(TFormatoPagina formato, std::u16string titulo, std::int32_t lado = 15,
                         std::int32_t palavras = 20) {
    TDadosLivro l;
    l.Config = teste::ConfigDeTeste(3, lado, palavras);
    l.Config.Titulo = std::move(titulo);
    l.Config.Modo = TModoDirecoes::mdDiagonais;
    l.Impressao.Formato = formato;
    for (std::uint32_t i = 0; i < 3; ++i) {
        l.Puzzles.push_back(teste::PuzzleFabricado(lado, palavras - static_cast<std::int32_t>(i), i + 1, u"Aves"));
    }
    return l;
}

// Keeps only the vertical texts, in the order they were drawn. In these tests that is the spine
// text.
std::vector<TChamada> TextosVerticais(const teste::TCanvasGravador& canvas) {
    std::vector<TChamada> r;
    for (const auto& c : canvas.Textos()) {
        if (c.Vertical) {
            r.push_back(c);
        }
    }
    return r;
}

TEST(Capa, ALombadaSoLevaTextoDesdeOitentaPaginas) {
    auto medidor = teste::MedidorReal();
    const auto livro = LivroDeTeste(fp6x9, u"Animais do Mundo");
    // 79 and 80 sit either side of the spine-text threshold; 24 and 330 are the extremes of the
    // sizes table. Both papers are tested, because the paper changes the spine width.
    for (const std::int32_t paginas : {24, 79, 80, 330}) {
        for (const TPapel papel : {ppBranco, ppCreme}) {
            teste::TCanvasGravador canvas(medidor);
            DesenharCapaImpressao(canvas, GeometriaDaCapa(fp6x9, paginas, papel), livro);
            const auto lombada = TextosVerticais(canvas);
            if (paginas < 80) {
                EXPECT_TRUE(lombada.empty()) << paginas;
                continue;
            }
            // Exactly two texts on the spine. The brand is recorded first and right-aligned, so it
            // ends at the bottom; the title is recorded second and left-aligned, so it starts at
            // the top.
            ASSERT_EQ(lombada.size(), 2U) << paginas;
            // De cima para baixo: o título começa em cima e a marca acaba em baixo.
            EXPECT_EQ(lombada[1].Texto, u"Animais do Mundo");
            EXPECT_EQ(lombada[1].Alinhamento, TAlinhamento::alEsquerda);
            EXPECT_EQ(lombada[0].Texto, u"ZELTA");
            EXPECT_EQ(lombada[0].Alinhamento, TAlinhamento::alDireita);
        }
    }
}

// A caixa de um texto gravado: a largura medida ao longo da linha e a altura da linha de través.
struct TCaixa {
    // Corners in millimetres: X1/Y1 is the smaller corner, X2/Y2 the larger.
    double X1, Y1, X2, Y2;
};

// Rebuilds the box from the text's anchor, using the same measurer the canvas used. The offset
// depends on the alignment: 0 on the left, w / 2 when centred, w on the right. For example, a
// centred text with w = 40 starts 20 before X.
TCaixa CaixaDoTexto(const TChamada& c, ICanvasPagina& medidor) {
    const double w = medidor.LarguraTexto(c.Texto, c.TamanhoPt, c.Negrito);
    const double h = medidor.AlturaTexto(c.TamanhoPt);
    const double recuo = c.Alinhamento == TAlinhamento::alEsquerda ? 0
                         : c.Alinhamento == TAlinhamento::alCentro ? w / 2
                                                                   : w;
    // On the spine the text runs along Y. The box spans the line height centred on X, and runs
    // from Y − offset for the measured width. Horizontal texts take Y as the top of the box.
    if (c.Vertical) {
        return {c.X - h / 2, c.Y - recuo, c.X + h / 2, c.Y - recuo + w};
    }
    return {c.X - recuo, c.Y, c.X - recuo + w, c.Y + h};
}

// Em cada letra do livro.
TEST(Capa, NenhumTextoChegaPertoDoCorteNemDasDobras) {
    // Covers every font, format, normal or large print, five page counts and both papers, so long
    // titles and groups shrink or wrap differently in each case.
    for (const TFonteLivro fonte : TodasAsFontes) {
        auto medidor = teste::MedidorReal(fonte);
        // O título mais largo que cabe nos 40 caracteres e um grupo comprido: as linhas encolhem e cortam-se.
        for (const TFormatoPagina f : TodosOsFormatos) {
            for (const bool grande : {false, true}) {
                // Forty "W" characters make the widest title the test uses, and the 20-letter grid
                // with 30 words gives longer sentences on the back cover.
                auto livro = LivroDeTeste(f, std::u16string(40, u'W'), 20, 30);
                livro.Config.Grupo = u"Os Meus Temas de Palavras Muito Compridas Para Ver Onde o Nome Acaba";
                livro.Impressao.LetraGrande = grande;
                livro.Impressao.Fonte = fonte;
                // 12 pages gives a spine with no text; 80 and 81 are the first thicknesses that
                // carry text.
                for (const std::int32_t paginas : {12, 80, 81, 130, 330}) {
                    for (const TPapel papel : {ppBranco, ppCreme}) {
                        SCOPED_TRACE(ParaUtf8(DadosFonte(fonte).Opcao) + " " + ParaUtf8(Folha(f).Opcao) +
                                     (grande ? " letra grande " : " ") + std::to_string(paginas));
                        const TGeometriaCapa c = GeometriaDaCapa(f, paginas, papel);
                        teste::TCanvasGravador canvas(medidor);
                        DesenharCapaImpressao(canvas, c, livro);
                        // Each box keeps 6.35 mm from the cut at the top and bottom. Horizontal
                        // texts also keep it from the outer edge and from the fold on their side.
                        // Spine texts keep only 1.6 mm from each fold.
                        const double m = 6.35;
                        std::size_t naLombada = 0;
                        for (const auto& t : canvas.Textos()) {
                            const TCaixa k = CaixaDoTexto(t, *medidor);
                            EXPECT_GE(k.Y1, c.Corte.Y + m) << ParaUtf8(t.Texto);
                            EXPECT_LE(k.Y2, c.Corte.Fundo() - m) << ParaUtf8(t.Texto);
                            if (t.Vertical) {
                                ++naLombada;
                                EXPECT_GE(k.X1, c.DobraDoVerso() + 1.6) << ParaUtf8(t.Texto);
                                EXPECT_LE(k.X2, c.DobraDaFrente() - 1.6) << ParaUtf8(t.Texto);
                                continue;
                            }
                            // A text counts as back cover only if its whole box ends before the
                            // back fold. Anything else is checked against the front cover, so a
                            // text straddling the spine fails there.
                            const bool noVerso = k.X2 <= c.DobraDoVerso();
                            EXPECT_TRUE(noVerso ? k.X1 >= c.Corte.X + m && k.X2 <= c.DobraDoVerso() - m
                                                : k.X1 >= c.DobraDaFrente() + m && k.X2 <= c.Corte.Direita() - m)
                                << ParaUtf8(t.Texto) << " de " << k.X1 << " a " << k.X2;
                        }
                        // Some vertical text appears exactly when there are 80 or more pages,
                        // whatever the font, format or title.
                        EXPECT_EQ(naLombada > 0, paginas >= 80);
                    }
                }
            }
        }
    }
}

// Numa capa de cor, o painel com o primeiro puzzle fica abaixo da marca, do título e do autor: nenhum texto da
// frente o corta, só as letras da grelha estão dentro dele.
TEST(Capa, OPainelDeCorNaoTapaNenhumTexto) {
    auto medidor = teste::MedidorReal();
    for (const TFormatoPagina f : TodosOsFormatos) {
        for (const std::u16string& titulo :
             {std::u16string(), std::u16string(u"Animais do Mundo"), std::u16string(40, u'W')}) {
            for (const bool doAutor : {false, true}) {
                SCOPED_TRACE(ParaUtf8(Folha(f).Opcao) + " «" + ParaUtf8(titulo) + (doAutor ? "» de autor" : "»"));
                auto livro = LivroDeTeste(f, titulo, 12, 15);
                livro.Autoria.Cor = TCorCapa::ccAzul;
                livro.Autoria.Autor = doAutor ? u"Ana Lopes" : u"";
                const TGeometriaCapa c = GeometriaDaCapa(f, 130, ppBranco);
                teste::TCanvasGravador canvas(medidor);
                DesenharCapaImpressao(canvas, c, livro);
                const auto quadros = canvas.Do(teste::TOperacao::opRectangulo);
                // The panel is the first rectangle filled with 255 whose X lies on the front
                // cover.
                const auto painel = std::find_if(quadros.begin(), quadros.end(), [&](const TChamada& r) {
                    return r.Preenchimento == 255 && r.X >= c.Frente.X;
                });
                ASSERT_NE(painel, quadros.end());
                // Rectangle calls keep width and height in X2/Y2, so they are added to X/Y to get
                // the opposite corner.
                const TCaixa p{painel->X, painel->Y, painel->X + painel->X2, painel->Y + painel->Y2};
                for (const auto& t : canvas.Textos()) {
                    const TCaixa k = CaixaDoTexto(t, *medidor);
                    // The overlap is strict, so boxes that only touch the edge pass. A text passes
                    // if it does not overlap the panel or lies entirely inside it, as the grid
                    // letters do.
                    const bool toca = k.X1 < p.X2 && k.X2 > p.X1 && k.Y1 < p.Y2 && k.Y2 > p.Y1;
                    const bool dentro = k.X1 >= p.X1 && k.X2 <= p.X2 && k.Y1 >= p.Y1 && k.Y2 <= p.Y2;
                    EXPECT_TRUE(!toca || dentro) << ParaUtf8(t.Texto);
                }
            }
        }
    }
}

// O texto de uma parte da capa, linhas juntas por espaços.
std::u16string TextoEntre(const teste::TCanvasGravador& canvas, double x1, double x2) {
    std::u16string r;
    for (const auto& t : canvas.Textos()) {
        if (!t.Vertical && t.X >= x1 && t.X <= x2) {
            // Judged by the anchor X, not the box. A space follows each line, so searches ending
            // in a space stop at the end of a line or of a word.
            r += t.Texto + u' ';
        }
    }
    return r;
}

TEST(Capa, AFrenteEACapaDoLivroEOVersoResumeOLivroComUmaGrelha) {
    auto medidor = teste::MedidorReal();
    const auto livro = LivroDeTeste(fp6x9, u"Animais do Mundo", 12, 15);
    const TGeometriaCapa c = GeometriaDaCapa(fp6x9, 130, ppBranco);
    teste::TCanvasGravador canvas(medidor);
    DesenharCapaImpressao(canvas, c, livro);
    const auto frente = TextoEntre(canvas, c.Frente.X, c.Frente.Direita());
    // "12 × 12 " comes from the grid size of 12, and "3 puzzles " from the three puzzles in the
    // book.
    for (const auto* t : {u"ORVALEN ", u"ZELTA ", u"Animais do Mundo ", u"3 puzzles ", u"12 × 12 "}) {
        EXPECT_NE(frente.find(t), std::u16string::npos) << ParaUtf8(t);
    }
    // O verso diz o livro em frases e mostra as letras da primeira grelha, uma a uma.
    const auto verso = TextoEntre(canvas, c.Verso.X, c.Verso.Direita());
    for (const auto* t : {u"3 puzzles em grelhas de 12 × 12 letras, com soluções.",
                          u"Em cada puzzle, de 13 a 15 palavras para encontrar.", u"As palavras leem-se da esquerda"}) {
        EXPECT_NE(verso.find(t), std::u16string::npos) << ParaUtf8(t) << "\n" << ParaUtf8(verso);
    }
    std::u16string letras;
    for (const auto& t : canvas.Textos()) {
        // One-character texts to the left of the back cover's edge are taken as the grid letters.
        // Joined in drawing order, they must give exactly the first puzzle's grid string.
        if (t.Texto.size() == 1 && t.X < c.Verso.Direita()) {
            letras += t.Texto;
        }
    }
    EXPECT_EQ(letras, livro.Puzzles.front().Grelha);
}

TEST(Capa, OPdfTemUmaPaginaDoTamanhoDaCapaESaiSempreIgual) {
    const auto livro = LivroDeTeste(fp6x9, u"Animais do Mundo");
    const TPdfDoLivro a = CapaEmPdf(livro, 130, ppCreme);
    EXPECT_EQ(a.Paginas, 1);
    // The same book and paper must give the same bytes; changing the paper changes the spine width
    // and therefore the file.
    EXPECT_EQ(a.Bytes, CapaEmPdf(livro, 130, ppCreme).Bytes);
    EXPECT_NE(a.Bytes, CapaEmPdf(livro, 130, ppBranco).Bytes);
    // A book with no data is refused with EZelta.
    EXPECT_THROW(CapaEmPdf(TDadosLivro{}, 130, ppBranco), EZelta);
}

} // namespace
} // namespace zelta
