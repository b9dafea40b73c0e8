// As medidas da capa para impressão e o seu desenho: o verso com o resumo do livro (e a sinopse de um livro de
// autor) e uma grelha de amostra, a lombada com o título e a assinatura, a frente com a capa do livro; numa capa
// de cor, o fundo e o painel da frente.
#include "layout/Capa.hpp"

#include "core/Texto.hpp"
#include "layout/CodigoBarras.hpp"
#include "layout/Grelhas.hpp"
#include "layout/Identidade.hpp"
#include "layout/Paginas.hpp"
#include "layout/Regras.hpp"
#include "print/Formato.hpp"

#include <algorithm>

namespace zelta {

namespace {

constexpr double Polegada = 25.4;

} // namespace

TRectMm AreaDoCodigoDeBarras(const TGeometriaCapa& c) {
    // O sítio que as gráficas de impressão a pedido reservam: 2 × 1,2 pol. no canto de baixo do verso, do lado da
    // lombada, a 0,25 pol. do corte e da dobra.
    constexpr double Largura = 2 * Polegada;
    constexpr double Altura = 1.2 * Polegada;
    constexpr double Afastamento = 0.25 * Polegada;
    return {c.DobraDoVerso() - Afastamento - Largura, c.Corte.Fundo() - Afastamento - Altura, Largura, Altura};
}

namespace {

// A página do livro posta sobre uma parte da capa, sem medianiz (ela fica do lado de dentro da dobra): as
// margens da página ficam muito além do mínimo da capa.
TGeometriaPagina PaginaNaParte(const TDadosLivro& livro, const TRectMm& parte) {
    TOpcoesImpressao impressao = livro.Impressao;
    impressao.Encadernar = false;
    TGeometriaPagina g = GeometriaSemRodape(impressao);
    g.Esquerda += parte.X;
    g.Topo += parte.Y;
    g.FundoMancha += parte.Y;
    g.YRodape += parte.Y;
    return g;
}

std::u16string Contagem(std::size_t n, std::u16string_view um, std::u16string_view varios) {
    return Decimal(static_cast<long long>(n)) + u' ' + std::u16string(n == 1 ? um : varios);
}

std::u16string FrasePalavras(const std::vector<TPuzzle>& puzzles) {
    std::size_t menos = 0;
    std::size_t mais = 0;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const std::size_t n = puzzles[i].Palavras.size();
        menos = i == 0 ? n : std::min(menos, n);
        mais = std::max(mais, n);
    }
    if (menos == mais) {
        return u"Em cada puzzle, " + Contagem(mais, u"palavra", u"palavras") + u" para encontrar.";
    }
    return u"Em cada puzzle, de " + Decimal(static_cast<long long>(menos)) + u" a " +
           Decimal(static_cast<long long>(mais)) + u" palavras para encontrar.";
}

// A grelha de amostra num quadrado de lado dado, num quadro branco quando o fundo é de cor.
void GrelhaDeAmostra(ICanvasPagina& canvas, const TPuzzle& pz, double x0, double y0, double lado, bool quadro) {
    if (quadro) {
        const double folga = 2;
        canvas.Rectangulo(x0 - folga, y0 - folga, lado + 2 * folga, lado + 2 * folga, 0, -1, 255);
    }
    DesenharLetras(canvas, pz.Lado, pz.Grelha, {}, x0, y0, lado / pz.Lado);
    DesenharMolduraDaGrelha(canvas, pz.Lado, pz.Grelha, x0, y0, lado / pz.Lado, 0.5);
}

// Linhas de texto corrido a partir de y, quebradas na largura da mancha; devolve o Y por baixo.
double Paragrafo(ICanvasPagina& canvas, const TGeometriaPagina& g, double y, std::u16string_view texto, double s,
                 int tinta) {
    const double passo = PtParaMm(s) * 1.45;
    for (const auto& linha : QuebrarTexto(canvas, texto, g.LarguraMancha, s, false)) {
        canvas.Texto(g.Esquerda, y, linha, s, false, tinta, TAlinhamento::alEsquerda);
        y += passo;
    }
    return y + passo / 2;
}

// O verso: o nome do livro, a sinopse de um livro de autor, o resumo em frases e, no espaço que sobra até à marca
// (ou, num livro de autor, até ao sítio do código de barras), a primeira grelha por resolver.
void DesenharVerso(ICanvasPagina& canvas, const TGeometriaPagina& g, const TGeometriaCapa& c, const TDadosLivro& livro,
                   int tinta) {
    const auto& cfg = livro.Config;
    const bool doAutor = livro.Autoria.DoAutor();
    const double chao = MinimosNormais.Texto;
    const double st = g.Pt(24, MinimosNormais.Titulos);
    double y = g.Topo + g.Mm(10);
    TituloAjustado(canvas, g, y, doAutor ? NomeDoLivro(livro) : std::u16string(u"Sopa de Letras"), st, st, 1, true,
                   tinta);
    y += canvas.AlturaTexto(st) + g.Mm(8);
    const double s = g.Pt(13, chao);
    if (doAutor && !livro.Autoria.Sinopse.empty()) {
        y = Paragrafo(canvas, g, y, livro.Autoria.Sinopse, s, tinta) + g.Mm(2);
    }
    const std::u16string frases[] = {
        Contagem(livro.Puzzles.size(), u"puzzle", u"puzzles") + u" em grelhas de " + RotuloTamanho(cfg.Lado) +
            u" letras, com soluções.",
        FrasePalavras(livro.Puzzles),
        u"As palavras leem-se " + FraseDirecoes(cfg.Modo) + u".",
    };
    for (const auto& frase : frases) {
        y = Paragrafo(canvas, g, y, frase, s, tinta);
    }
    double fundo = 0;
    if (doAutor) {
        fundo = AreaDoCodigoDeBarras(c).Y - g.Mm(4);
    } else {
        const double sm = g.Pt(12, chao);
        fundo = g.FundoMancha - canvas.AlturaTexto(sm);
        canvas.Texto(g.Centro(), fundo, u"ZELTA | Orvalen", sm, true, tinta, TAlinhamento::alCentro);
        fundo -= g.Mm(10);
    }
    if (livro.Puzzles.empty() || livro.Puzzles.front().Lado <= 0) {
        return;
    }
    const double topo = y + g.Mm(6);
    const double espaco = fundo - topo;
    const double lado = std::min(g.LarguraMancha * 0.6, espaco);
    if (lado <= 0) {
        return;
    }
    GrelhaDeAmostra(canvas, livro.Puzzles.front(), g.Centro() - lado / 2, topo + (espaco - lado) / 2, lado,
                    livro.Autoria.Cor != TCorCapa::ccBranco);
}

// O título a partir do topo e a assinatura (a marca, ou o autor) a acabar no fundo, na maior letra (até 14 pt)
// cuja linha deixa a folga dos dois lados; 0,1 mm para os arredondamentos do canvas.
void DesenharLombada(ICanvasPagina& canvas, const TGeometriaCapa& c, const TDadosLivro& livro, int tinta) {
    const double livre = c.LarguraLombada - 2 * FolgaLombadaMm - 0.1;
    double s = 14;
    while (s > 1 && canvas.AlturaTexto(s) > livre) {
        s -= 0.5;
    }
    if (canvas.AlturaTexto(s) > livre) {
        return;
    }
    const double x = c.Lombada.X + c.LarguraLombada / 2;
    const double topo = c.Corte.Y + MargemCapaMm;
    const double fundo = c.Corte.Fundo() - MargemCapaMm;
    const bool doAutor = livro.Autoria.DoAutor();
    // A assinatura nunca come mais de metade da lombada: um nome comprido corta-se.
    const std::u16string assinatura =
        doAutor ? ComReticencias(canvas, livro.Autoria.Autor, (fundo - topo) / 2, s, true) : std::u16string(u"ZELTA");
    canvas.TextoVertical(x, fundo, assinatura, s, true, tinta, TAlinhamento::alDireita);
    const std::u16string titulo = doAutor ? NomeDoLivro(livro) : std::u16string(Aparar(livro.Config.Titulo));
    if (titulo.empty()) {
        return;
    }
    const double espaco = fundo - canvas.LarguraTexto(assinatura, s, true) - 2 * PtParaMm(s) - topo;
    canvas.TextoVertical(x, topo, ComReticencias(canvas, titulo, espaco, s, true), s, true, tinta,
                         TAlinhamento::alEsquerda);
}

} // namespace

double EspessuraDaPagina(TPapel papel) { return (papel == TPapel::ppCreme ? 0.0025 : 0.002252) * Polegada; }

TGeometriaCapa GeometriaDaCapa(TFormatoPagina formato, std::int32_t paginas, TPapel papel) {
    const TFolha& f = Folha(formato);
    TGeometriaCapa c;
    c.LarguraLombada = std::max(paginas, 0) * EspessuraDaPagina(papel);
    c.Largura = 2 * f.Largura + c.LarguraLombada + 2 * SangriaMm;
    c.Altura = f.Altura + 2 * SangriaMm;
    c.Corte = {SangriaMm, SangriaMm, c.Largura - 2 * SangriaMm, f.Altura};
    c.Verso = {SangriaMm, SangriaMm, f.Largura, f.Altura};
    c.Lombada = {c.Verso.Direita(), SangriaMm, c.LarguraLombada, f.Altura};
    c.Frente = {c.Lombada.Direita(), SangriaMm, f.Largura, f.Altura};
    c.TextoNaLombada = paginas >= PaginasComTextoNaLombada;
    return c;
}

void DesenharCapaImpressao(ICanvasPagina& canvas, const TGeometriaCapa& c, const TDadosLivro& livro) {
    const TCoresDaCapa cores = CoresDaCapa(livro.Autoria.Cor);
    const bool deCor = livro.Autoria.Cor != TCorCapa::ccBranco;
    // O fundo cobre também a sangria: o corte nunca deixa um fio branco.
    if (deCor) {
        canvas.Fundo(0, 0, c.Largura, c.Altura, cores.Fundo);
    }
    const int tinta = cores.Texto == TCorRgb{1, 1, 1} ? 255 : 0;
    DesenharVerso(canvas, PaginaNaParte(livro, c.Verso), c, livro, tinta);
    if (c.TextoNaLombada) {
        DesenharLombada(canvas, c, livro, tinta);
    }
    if (livro.Autoria.DoAutor() && !livro.Autoria.Isbn.empty()) {
        const TRectMm area = AreaDoCodigoDeBarras(c);
        DesenharCodigoDeBarras(canvas, area.X, area.Y, area.Largura, area.Altura, livro.Autoria.Isbn);
    }
    const TEstiloCapa estilo{tinta, deCor && !livro.Puzzles.empty() ? &livro.Puzzles.front() : nullptr};
    DesenharPaginaDaCapa(canvas, PaginaNaParte(livro, c.Frente), livro, estilo);
}

} // namespace zelta
