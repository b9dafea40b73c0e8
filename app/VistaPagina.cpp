// A pré-visualização: o compositor do livro desenha só a página escolhida, sobre o QPainter do ecrã.
#include "app/VistaPagina.hpp"

#include "app/CanvasQt.hpp"
#include "app/Conversoes.hpp"
#include "core/Texto.hpp"
#include "layout/Medida.hpp"
#include "layout/Paginas.hpp"
#include "print/Formato.hpp"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace zelta {

namespace {

// Entrega o pintor à única página pedida.
class TDestinoVista final : public IDestinoPaginas {
public:
    // This holds a reference to the painter and must be destroyed before it. In Desenhar it is a
    // local declared after the painter, so it is destroyed first.
    TDestinoVista(QPainter& pintor, double pxPorMm, std::shared_ptr<ICanvasPagina> medidor, TFonteLivro fonte)
        : FPintor(pintor), FPxPorMm(pxPorMm), FMedidor(std::move(medidor)), FFonte(fonte) {}

    // Each page the compositor asks for gets a new canvas drawing on the same painter. The shared
    // measuring canvas and the font come with it.
    std::shared_ptr<ICanvasPagina> NovaPagina() override {
        return std::make_shared<TCanvasQt>(FPintor, FPxPorMm, FMedidor, FFonte);
    }

private:
    QPainter& FPintor;
    double FPxPorMm;
    std::shared_ptr<ICanvasPagina> FMedidor;
    TFonteLivro FFonte;
};

// A capa, as páginas das regras, a do primeiro puzzle e a primeira das soluções: o que se folheia antes de gerar.
std::vector<std::size_t> PaginasMostradas(const std::vector<TDescPagina>& plano) {
    std::vector<std::size_t> paginas;
    bool puzzle = false;
    bool solucoes = false;
    for (std::size_t j = 0; j < plano.size(); ++j) {
        const TTipoPagina t = plano[j].Tipo;
        // std::exchange returns the old flag and sets it to true, so only the first puzzle page
        // and the first solutions page pass; every cover and rules page passes. For the plan
        // [Capa, Verso, Verso, Puzzle, Puzzle, Soluções] this gives {0, 1, 2, 3, 5}.
        const bool mostrar = t == TTipoPagina::pgCapa || t == TTipoPagina::pgVerso ||
                             (t == TTipoPagina::pgPuzzle && !std::exchange(puzzle, true)) ||
                             (t == TTipoPagina::pgSolucoes && !std::exchange(solucoes, true));
        if (mostrar) {
            paginas.push_back(j);
        }
    }
    return paginas;
}

} // namespace

TVistaPagina::TVistaPagina(QWidget* pai) : QWidget(pai), FMedidor(CanvasDeMedida()) {
    setMinimumSize(160, 226);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TVistaPagina::MostrarLivro(TDadosLivro livro) {
    // The measuring canvas is rebuilt only when the book's font changes.
    if (livro.Impressao.Fonte != FFonteDoMedidor) {
        FFonteDoMedidor = livro.Impressao.Fonte;
        FMedidor = CanvasDeMedida(FFonteDoMedidor);
    }
    FLivro = std::move(livro);
    FRecusa.clear();
    FPlano = TCompositorLivro(*FLivro).Paginas();
    FPaginas = PaginasMostradas(FPlano);
    // The current page is kept if the new book still has it. Example: at index 4 with 3 pages
    // shown, it moves to 2; with no pages, to 0.
    FAtual = std::min(FAtual, FPaginas.empty() ? 0 : FPaginas.size() - 1);
    Refazer();
}

// FAtual is left as it was. Every use of it is guarded by FPaginas, which is now empty.
void TVistaPagina::MostrarRecusa(const std::u16string& frase) {
    FLivro.reset();
    FRecusa = frase;
    FPlano.clear();
    FPaginas.clear();
    Refazer();
}

void TVistaPagina::MostrarPagina(std::size_t indice) {
    // An index out of range, or the page already shown, is ignored without a redraw.
    if (indice < FPaginas.size() && indice != FAtual) {
        FAtual = indice;
        Refazer();
    }
}

std::u16string TVistaPagina::NomeDaPagina() const {
    if (FPaginas.empty()) {
        return {};
    }
    const TDescPagina& d = FPlano[FPaginas[FAtual]];
    switch (d.Tipo) {
    case TTipoPagina::pgCapa:
        return u"Capa";
    case TTipoPagina::pgVerso:
        return u"Regras";
    case TTipoPagina::pgPuzzle:
        // d.Primeiro counts from 0, so the first puzzle is named "Puzzle 1".
        return u"Puzzle " + Decimal(d.Primeiro + 1);
    case TTipoPagina::pgSolucoes:
        return u"Soluções";
    default:
        return {};
    }
}

TGeometriaPagina TVistaPagina::Folha() const { return FLivro ? Geometria(FLivro->Impressao, 0, true) : PaginaA4; }

QSize TVistaPagina::TamanhoReal() const {
    const TGeometriaPagina g = Folha();
    // There are 25.4 mm per inch. At 96 dpi, an A4 width of 210 mm gives 210 × 3.78 + 0.5 → 794,
    // plus 8 → 802. The 8 matches the 4-pixel margin AreaDaPagina trims on each side.
    const double pxPorMm = logicalDpiX() / 25.4;
    return {static_cast<int>(g.Largura * pxPorMm + 0.5) + 8, static_cast<int>(g.Altura * pxPorMm + 0.5) + 8};
}

QImage TVistaPagina::Desenhar(double pxPorMm) const {
    const TGeometriaPagina g = Folha();
    // Adding 0.5 before truncating rounds these positive sizes to the nearest pixel.
    QImage imagem(static_cast<int>(g.Largura * pxPorMm + 0.5), static_cast<int>(g.Altura * pxPorMm + 0.5),
                  QImage::Format_RGB32);
    imagem.fill(Qt::white);
    if (!FLivro || FPaginas.empty()) {
        return imagem;
    }
    // Só a página mostrada se compõe: as outras nem se medem.
    const TCompositorLivro compositor(*FLivro);
    QPainter pintor(&imagem);
    TDestinoVista destino(pintor, pxPorMm, FMedidor, FFonteDoMedidor);
    // The range is half-open, so only the plan page FPaginas[FAtual] is composed.
    compositor.Compor(destino, FPaginas[FAtual], FPaginas[FAtual] + 1);
    return imagem;
}

QRectF TVistaPagina::AreaDaPagina() const {
    // A página inteira à vista, com as proporções dela, centrada no espaço que houver.
    const TGeometriaPagina g = Folha();
    const QRectF espaco = QRectF(rect()).adjusted(4, 4, -4, -4);
    // Taking the smaller scale fits the whole page. For a 400 × 500 space and 210 × 297 mm: 1.905
    // versus 1.684, so 1.684 px/mm, giving about 354 × 500.
    const double escala = std::min(espaco.width() / g.Largura, espaco.height() / g.Altura);
    const QSizeF tamanho(g.Largura * escala, g.Altura * escala);
    return QRectF(espaco.center() - QPointF(tamanho.width() / 2, tamanho.height() / 2), tamanho);
}

void TVistaPagina::Refazer() {
    const QRectF area = AreaDaPagina();
    // Desenhada aos píxeis reais do ecrã: nítida a 200 %.
    const double razao = devicePixelRatioF();
    // Area width × device ratio ÷ page width in mm gives device pixels per millimetre. A widget
    // with no width gets a null image.
    FImagem = area.width() > 0 ? Desenhar(area.width() * razao / Folha().Largura) : QImage();
    // Storing the ratio makes drawImage paint the image at the area's logical size.
    FImagem.setDevicePixelRatio(razao);
    update();
}

void TVistaPagina::resizeEvent(QResizeEvent*) { Refazer(); }

void TVistaPagina::mousePressEvent(QMouseEvent*) {
    if (AoClicar) {
        AoClicar();
    }
}

void TVistaPagina::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    const QRectF area = AreaDaPagina();
    // A translucent shadow, offset by 2 pixels, is painted before the page so the page covers all
    // but its lower-right edge.
    pintor.fillRect(area.translated(2, 2), QColor(0, 0, 0, 40));
    pintor.drawImage(area.topLeft(), FImagem);
    pintor.setPen(QColor(160, 160, 160));
    pintor.drawRect(area);
    // The refusal sentence is drawn only when there is no book, inside the blank page with a
    // 16-pixel inset.
    if (!FLivro && !FRecusa.empty()) {
        pintor.setPen(Qt::black);
        pintor.drawText(area.adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, QTexto(FRecusa));
    }
}

} // namespace zelta
