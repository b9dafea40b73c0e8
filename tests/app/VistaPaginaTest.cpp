// A pré-visualização desenha o que o PDF desenha: a mesma página pelo QPainter e pelo cairo, comparada em
// blocos de 2 mm, para que só as bordas das letras possam diferir; e segue as opções da janela.
#include "Apoio.hpp"

#include "app/CanvasQt.hpp"
#include "app/VistaPagina.hpp"
#include "core/Texto.hpp"
#include "layout/CanvasCairo.hpp"
#include "layout/Medida.hpp"
#include "layout/Paginas.hpp"
#include "print/Formato.hpp"
#include "tests/support/PuzzlesFabricados.hpp"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace zelta {
namespace {

constexpr double PxPorMm = 100 / 25.4; // 100 por polegada
// As bordas das letras desenhadas por dois rasterizadores mudam a tinta de um bloco até cerca de 30.
constexpr int Tolerancia = 40;

// A página pelo caminho do PDF: o TCanvasCairo a 300 por polegada, sobre uma imagem a 100.
QImage PaginaPeloCairo(const TDadosLivro& livro, TTipoPagina tipo, const QSize& tamanho) {
    cairo_surface_t* superficie = cairo_image_surface_create(CAIRO_FORMAT_RGB24, tamanho.width(), tamanho.height());
    cairo_t* cr = cairo_create(superficie);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, 100.0 / 300, 100.0 / 300);
    {
        TFontesCairo fontes(livro.Impressao.Fonte);
        struct TDestino final : IDestinoPaginas {
            cairo_t* Cr;
            TFontesCairo& Fontes;
            TFonteLivro Fonte;
            std::int32_t Pagina;
            std::int32_t Indice = 0;
            TDestino(cairo_t* cr, TFontesCairo& f, TFonteLivro l, std::int32_t p)
                : Cr(cr), Fontes(f), Fonte(l), Pagina(p) {}
            std::shared_ptr<ICanvasPagina> NovaPagina() override {
                return Indice++ == Pagina
                           ? std::shared_ptr<ICanvasPagina>(std::make_shared<TCanvasCairo>(Cr, 300, Fontes))
                           : CanvasDeMedida(Fonte);
            }
        };
        const TCompositorLivro compositor(livro);
        const auto& plano = compositor.Paginas();
        const auto i =
            std::find_if(plano.begin(), plano.end(), [tipo](const TDescPagina& d) { return d.Tipo == tipo; });
        TDestino destino(cr, fontes, livro.Impressao.Fonte, static_cast<std::int32_t>(i - plano.begin()));
        compositor.Compor(destino);
    }
    cairo_surface_flush(superficie);
    QImage imagem(cairo_image_surface_get_data(superficie), tamanho.width(), tamanho.height(),
                  cairo_image_surface_get_stride(superficie), QImage::Format_RGB32);
    QImage copia = imagem.copy();
    cairo_destroy(cr);
    cairo_surface_destroy(superficie);
    return copia;
}

// A maior diferença de tinta média entre blocos de 8 × 8 píxeis (2 mm), de 0 a 255: uma letra, uma linha ou
// um contorno que falte ou mude de sítio muda a tinta de um bloco muito mais do que o desenho das bordas.
int MaiorDiferencaPorBloco(const QImage& a, const QImage& b) {
    constexpr int Bloco = 8;
    int maior = 0;
    for (int by = 0; by + Bloco <= a.height(); by += Bloco) {
        for (int bx = 0; bx + Bloco <= a.width(); bx += Bloco) {
            int soma = 0;
            for (int y = by; y < by + Bloco; ++y) {
                for (int x = bx; x < bx + Bloco; ++x) {
                    soma += qGray(a.pixel(x, y)) - qGray(b.pixel(x, y));
                }
            }
            maior = std::max(maior, std::abs(soma) / (Bloco * Bloco));
        }
    }
    return maior;
}

TDadosLivro LivroDeUm(std::int32_t lado, std::int32_t palavras) {
    TDadosLivro livro;
    livro.Config = teste::ConfigDeTeste(1, lado, palavras);
    livro.Puzzles = {teste::PuzzleFabricado(lado, palavras, 7)};
    return livro;
}

// Cada página que se folheia, pela ordem do livro, desenhada como o PDF a desenha, em cada letra do livro.
TEST(VistaPagina, DesenhaComoOPdfAMenosDasBordasDasLetras) {
    teste::GarantirAplicacao();
    const struct {
        TTipoPagina Tipo;
        const char16_t* Nome;
    } paginas[] = {{TTipoPagina::pgCapa, u"Capa"},
                   {TTipoPagina::pgVerso, u"Regras"},
                   {TTipoPagina::pgPuzzle, u"Puzzle 1"},
                   {TTipoPagina::pgSolucoes, u"Soluções"}};
    for (const auto& [lado, fonte] :
         {std::pair{10, TFonteLivro::flLiberation}, std::pair{20, TFonteLivro::flLiberation},
          std::pair{20, TFonteLivro::flAndika}, std::pair{20, TFonteLivro::flOpenDyslexic}}) {
        TDadosLivro livro = LivroDeUm(lado, lado == 10 ? 10 : 30);
        livro.Impressao.Fonte = fonte;
        TVistaPagina vista;
        vista.MostrarLivro(livro);
        ASSERT_EQ(vista.NumPaginas(), std::size(paginas));
        for (std::size_t i = 0; i < std::size(paginas); ++i) {
            vista.MostrarPagina(i);
            EXPECT_EQ(vista.NomeDaPagina(), paginas[i].Nome);
            const QImage qt = vista.Desenhar(PxPorMm).convertToFormat(QImage::Format_RGB32);
            const QImage cairo = PaginaPeloCairo(livro, paginas[i].Tipo, qt.size());
            EXPECT_LE(MaiorDiferencaPorBloco(qt, cairo), Tolerancia)
                << lado << " " << ParaUtf8(DadosFonte(fonte).Opcao) << " " << i;

            // A medida apanha o que interessa: a primeira letra da grelha tapada passa do limite.
            if (paginas[i].Tipo == TTipoPagina::pgPuzzle) {
                const double celula = CelulaPuzzle(PaginaA4, lado);
                const double x0 = (PaginaA4.Largura - celula * lado) / 2;
                QImage semLetra = qt;
                QPainter(&semLetra).fillRect(QRectF(x0 * PxPorMm, 34 * PxPorMm, celula * PxPorMm, celula * PxPorMm),
                                             Qt::white);
                EXPECT_GT(MaiorDiferencaPorBloco(semLetra, cairo), Tolerancia) << lado;
            }
        }
    }
}

// O nível, a contagem, as palavras secretas e as minúsculas, na página do puzzle e nas soluções (com a lista
// guardada para elas), desenhados como o PDF os desenha.
TEST(VistaPagina, OsTextosDoPuzzleComoOPdf) {
    teste::GarantirAplicacao();
    for (const TEstiloLista lista : {TEstiloLista::elContagem, TEstiloLista::elEscondida}) {
        TDadosLivro livro = LivroDeUm(15, 20);
        livro.Puzzles[0].Nivel = TNivel::nvDificil;
        livro.Puzzles[0].Palavras[3].Secreta = true;
        livro.Puzzles[0].Palavras[7].Secreta = true;
        livro.Impressao.Lista = lista;
        livro.Impressao.Minusculas = true;
        TVistaPagina vista;
        vista.MostrarLivro(livro);
        for (const auto& [i, tipo] : {std::pair{2, TTipoPagina::pgPuzzle}, std::pair{3, TTipoPagina::pgSolucoes}}) {
            vista.MostrarPagina(static_cast<std::size_t>(i));
            const QImage qt = vista.Desenhar(PxPorMm).convertToFormat(QImage::Format_RGB32);
            EXPECT_LE(MaiorDiferencaPorBloco(qt, PaginaPeloCairo(livro, tipo, qt.size())), Tolerancia)
                << static_cast<int>(lista) << " " << i;
        }
    }
}

// O tracejado da pré-visualização tem os traços do PDF: ao longo do lado de cima de uma cápsula comprida, três
// quintos das colunas têm tinta; uma cápsula cheia desenhada a seguir sai inteira.
TEST(VistaPagina, CapsulaTracejadaComOsTracosDoPdf) {
    teste::GarantirAplicacao();
    QImage imagem(600, 300, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    {
        QPainter pintor(&imagem);
        TCanvasQt canvas(pintor, 300 / 25.4, CanvasDeMedida());
        canvas.ContornoCapsula(10, 10, 40, 10, 3, MmParaPt(0.25), 0, true);
        canvas.ContornoCapsula(10, 20, 40, 20, 3, MmParaPt(0.25), 0, false);
    }
    const auto comTinta = [&](double yMm) {
        const int y = MmParaPx(yMm, 300);
        int n = 0;
        int total = 0;
        for (int x = MmParaPx(12, 300); x < MmParaPx(38, 300); ++x, ++total) {
            bool tinta = false;
            for (int k = -1; k <= 1; ++k) {
                tinta = tinta || qGray(imagem.pixel(x, y + k)) < 200;
            }
            n += tinta ? 1 : 0;
        }
        return static_cast<double>(n) / total;
    };
    EXPECT_NEAR(comTinta(7), 0.6, 0.05);
    EXPECT_EQ(comTinta(17), 1.0);
}

TEST(VistaPagina, SemLivroMostraAPaginaEmBranco) {
    teste::GarantirAplicacao();
    TVistaPagina vista;
    vista.MostrarRecusa(u"O mínimo de letras tem de estar entre 3 e 6.");
    EXPECT_FALSE(vista.TemLivro());
    const QImage branca = vista.Desenhar(1);
    EXPECT_EQ(branca.pixel(branca.width() / 2, branca.height() / 2), qRgb(255, 255, 255));
}

} // namespace
} // namespace zelta
