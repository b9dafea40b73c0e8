// O índice e os marcadores saem do plano das páginas: as páginas que apontam são as que a paginação desenha.
#include "layout/Indice.hpp"

#include "core/Texto.hpp"
#include "layout/Paginas.hpp"
#include "layout/Regras.hpp"
#include "print/Indice.hpp"

#include <algorithm>

namespace zelta {

namespace {

// O índice no plano da primeira página deste tipo (e, com primeiro >= 0, desta secção ou deste puzzle); SIZE_MAX se
// não há.
std::size_t PrimeiraPagina(const std::vector<TDescPagina>& paginas, TTipoPagina tipo, std::int32_t primeiro = -1) {
    for (std::size_t j = 0; j < paginas.size(); ++j) {
        if (paginas[j].Tipo == tipo && (primeiro < 0 || paginas[j].Primeiro == primeiro)) {
            return j;
        }
    }
    return SIZE_MAX;
}

// A página onde está a solução do puzzle: a última de soluções que começa nele ou antes dele.
std::size_t PaginaDaSolucaoNoPlano(const std::vector<TDescPagina>& paginas, std::size_t puzzle) {
    for (std::size_t j = paginas.size(); j-- > 0;) {
        const TDescPagina& p = paginas[j];
        if (p.Tipo == TTipoPagina::pgSolucoes && p.Primeiro >= 0 && static_cast<std::size_t>(p.Primeiro) <= puzzle) {
            return j;
        }
    }
    return SIZE_MAX;
}

// O número com que se chega à página j: o do rodapé, que nos separadores (sem rodapé) é o da contagem.
std::int32_t NumeroDaPagina(std::size_t j) { return static_cast<std::int32_t>(j + 1); }

std::u16string TituloDoPuzzle(const TDadosLivro& livro, std::size_t i) {
    const std::u16string numero = u"Puzzle " + Decimal(static_cast<std::int32_t>(i) + 1);
    const std::u16string& tema = livro.Puzzles[i].Tema;
    return tema.empty() ? numero : numero + u" \u2014 " + tema;
}

// Uma linha do índice numa coluna de largura w a partir de x: o número encostado à direita da sua casa, o texto, os
// pontos até à página e a página encostada à direita da coluna. Os pontos alinham-se pela direita, todos à mesma
// distância da casa das páginas.
void Entrada(ICanvasPagina& canvas, double x, double y, double w, double casaDoNumero, double casaDaPagina,
             std::u16string_view numero, std::u16string_view texto, bool negrito, std::int32_t pagina, double s) {
    const double folga = PtParaMm(s) * 0.4;
    if (!numero.empty()) {
        canvas.Texto(x + casaDoNumero - folga, y, numero, s, false, 0, TAlinhamento::alDireita);
    }
    const double xTexto = x + (numero.empty() ? 0 : casaDoNumero + folga);
    const double fimDosPontos = x + w - casaDaPagina - 2 * folga;
    const std::u16string escrito = ComReticencias(canvas, texto, fimDosPontos - xTexto - 2 * folga, s, negrito);
    canvas.Texto(xTexto, y, escrito, s, negrito, 0, TAlinhamento::alEsquerda);
    const double inicioDosPontos = xTexto + canvas.LarguraTexto(escrito, s, negrito) + folga;
    const double ponto = canvas.LarguraTexto(u". ", s, false);
    if (ponto > 0 && fimDosPontos > inicioDosPontos) {
        const auto n = static_cast<std::size_t>((fimDosPontos - inicioDosPontos) / ponto);
        std::u16string pontos;
        for (std::size_t k = 0; k < n; ++k) {
            pontos += u" .";
        }
        canvas.Texto(fimDosPontos, y, pontos, s, false, 0, TAlinhamento::alDireita);
    }
    canvas.Texto(x + w, y, Decimal(pagina), s, false, 0, TAlinhamento::alDireita);
}

} // namespace

std::int32_t PaginaDaSolucao(const std::vector<TDescPagina>& paginas, std::size_t puzzle) {
    const std::size_t j = PaginaDaSolucaoNoPlano(paginas, puzzle);
    return j == SIZE_MAX ? 0 : NumeroDaPagina(j);
}

void DesenharIndice(ICanvasPagina& canvas, const TGeometriaPagina& g, const TDadosLivro& livro,
                    const std::vector<TDescPagina>& paginas, const TDescPagina& pagina) {
    const TMedidasDoIndice m = MedidasDoIndice(g, livro.Impressao.Fonte);
    const double s = m.LetraDasEntradas;
    double y0 = g.Topo;
    std::int32_t linhas = m.Linhas;
    if (pagina.Primeiro == 0) {
        canvas.Texto(g.Centro(), g.Topo, u"Índice", m.LetraDoTitulo, true, 0, TAlinhamento::alCentro);
        y0 += m.DepoisDoTitulo;
        linhas = m.LinhasNaPrimeira;
    }
    const auto n = static_cast<std::int32_t>(livro.Puzzles.size());
    const double w = (g.LarguraMancha - m.EntreColunas) / 2;
    // As casas do número e da página têm a largura dos maiores, para as colunas alinharem.
    const double folga = PtParaMm(s) * 0.4;
    const double casaDoNumero = canvas.LarguraTexto(Decimal(n), s, false) + folga;
    const double casaDaPagina = canvas.LarguraTexto(Decimal(static_cast<std::int32_t>(paginas.size())), s, false);
    const std::size_t separador = PrimeiraPagina(paginas, TTipoPagina::pgSeparador, 1);
    for (std::int32_t k = 0; k < 2 * linhas; ++k) {
        const std::int32_t e = pagina.Primeiro + k;
        if (e > n) {
            break;
        }
        const double x = g.Esquerda + (k / linhas) * (w + m.EntreColunas);
        const double y = y0 + (k % linhas) * m.Passo;
        if (e == n) {
            const std::size_t j = separador != SIZE_MAX ? separador : PrimeiraPagina(paginas, TTipoPagina::pgSolucoes);
            Entrada(canvas, x, y, w, casaDoNumero, casaDaPagina, {}, TituloSeccao(true), true, NumeroDaPagina(j), s);
            break;
        }
        const std::size_t j = PrimeiraPagina(paginas, TTipoPagina::pgPuzzle, e);
        Entrada(canvas, x, y, w, casaDoNumero, casaDaPagina, Decimal(e + 1),
                livro.Puzzles[static_cast<std::size_t>(e)].Tema, false, NumeroDaPagina(j), s);
    }
}

void DesenharLinhaDaSolucao(ICanvasPagina& canvas, const TGeometriaPagina& puzzle, TFonteLivro fonte,
                            std::int32_t numero) {
    if (numero <= 0) {
        return;
    }
    const double s = LetraDaLinhaDaSolucao(puzzle);
    // A mancha do puzzle acaba onde a linha começa, com o espaço que AlturaDaLinhaDaSolucao lhe deu.
    const double y =
        puzzle.FundoMancha + AlturaDaLinhaDaSolucao(puzzle, fonte) - PtParaMilimetros(s) * AlturaDaLinhaEm(fonte);
    const std::u16string texto = u"Solução na página " + Decimal(numero);
    if (puzzle.NumeroAEsquerda) {
        canvas.Texto(puzzle.Esquerda, y, texto, s, false, 0, TAlinhamento::alEsquerda);
    } else {
        canvas.Texto(puzzle.Direita(), y, texto, s, false, 0, TAlinhamento::alDireita);
    }
}

std::vector<TMarcadorDoLivro> MarcadoresDoLivro(const TDadosLivro& livro, const std::vector<TDescPagina>& paginas) {
    std::vector<TMarcadorDoLivro> r;
    if (const std::size_t j = PrimeiraPagina(paginas, TTipoPagina::pgIndice); j != SIZE_MAX) {
        r.push_back({u"Índice", j, 0});
    }
    // Cada secção começa no separador dela; sem separadores (a ficha), na primeira página que tem.
    const auto seccao = [&](bool solucoes, TTipoPagina tipo) {
        const std::size_t j = PrimeiraPagina(paginas, TTipoPagina::pgSeparador, solucoes ? 1 : 0);
        return j != SIZE_MAX ? j : PrimeiraPagina(paginas, tipo);
    };
    const std::size_t n = livro.Puzzles.size();
    if (const std::size_t j = seccao(false, TTipoPagina::pgPuzzle); j != SIZE_MAX) {
        r.push_back({TituloSeccao(false), j, 0});
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t p = PrimeiraPagina(paginas, TTipoPagina::pgPuzzle, static_cast<std::int32_t>(i));
            if (p != SIZE_MAX) {
                r.push_back({TituloDoPuzzle(livro, i), p, 1});
            }
        }
    }
    if (const std::size_t j = seccao(true, TTipoPagina::pgSolucoes); j != SIZE_MAX) {
        r.push_back({TituloSeccao(true), j, 0});
        for (std::size_t i = 0; i < n; ++i) {
            if (const std::size_t p = PaginaDaSolucaoNoPlano(paginas, i); p != SIZE_MAX) {
                r.push_back({TituloDoPuzzle(livro, i), p, 1});
            }
        }
    }
    return r;
}

} // namespace zelta
