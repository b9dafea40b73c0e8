// As medidas do índice: tudo sai da geometria da página e da altura da linha da letra do livro, para o plano e a
// paginação contarem as mesmas linhas.
#include "print/Indice.hpp"

#include <algorithm>

namespace zelta {

TMedidasDoIndice MedidasDoIndice(const TGeometriaPagina& g, TFonteLivro fonte) {
    const TMinimosLetra& m = g.Minimos();
    TMedidasDoIndice r;
    // O título com a letra do título das regras, as entradas com a do texto delas.
    r.LetraDoTitulo = g.Pt(20, m.Titulos);
    r.LetraDasEntradas = g.Pt(10, m.Texto);
    const double em = AlturaDaLinhaEm(fonte);
    r.Passo = PtParaMilimetros(r.LetraDasEntradas) * em * 1.2;
    r.DepoisDoTitulo = PtParaMilimetros(r.LetraDoTitulo) * em + g.Mm(6);
    // A última linha acaba no fundo da mancha: conta a altura dela, não o passo.
    const double linha = PtParaMilimetros(r.LetraDasEntradas) * em;
    const double altura = g.FundoMancha - g.Topo;
    const auto linhas = [&](double topo) {
        return std::max(1, static_cast<std::int32_t>((altura - topo - linha) / r.Passo) + 1);
    };
    r.LinhasNaPrimeira = linhas(r.DepoisDoTitulo);
    r.Linhas = linhas(0);
    r.EntreColunas = g.Mm(10);
    return r;
}

std::vector<std::int32_t> PaginasDoIndice(std::int32_t entradas, const TMedidasDoIndice& medidas) {
    std::vector<std::int32_t> r;
    for (std::int32_t e = 0; e < entradas;) {
        const std::int32_t linhas = r.empty() ? medidas.LinhasNaPrimeira : medidas.Linhas;
        r.push_back(e);
        e += 2 * linhas;
    }
    return r;
}

double LetraDaLinhaDaSolucao(const TGeometriaPagina& g) { return g.Pt(9, g.Minimos().Lista); }

double AlturaDaLinhaDaSolucao(const TGeometriaPagina& g, TFonteLivro fonte) {
    // 4 mm de folga: numa letra de linha alta, a última linha da lista passa um pouco do fundo da mancha.
    return g.Mm(4) + PtParaMilimetros(LetraDaLinhaDaSolucao(g)) * AlturaDaLinhaEm(fonte);
}

} // namespace zelta
