// O plano das páginas: capa, verso (e a segunda página das regras em letra grande), os puzzles e as soluções,
// com uma página de símbolo onde for preciso para cada separador cair numa página da direita; na ficha para a aula,
// só os puzzles e a chave de cada um.
#include "print/Plano.hpp"

#include "print/Indice.hpp"

namespace zelta {

namespace {

// Uma página de símbolo quando o número de páginas é ímpar: os separadores ficam sempre à direita.
void Acertar(std::vector<TDescPagina>& p) {
    if (p.size() % 2 == 1) {
        p.push_back({TTipoPagina::pgSimbolo, 0, 0});
    }
}

std::vector<TDescPagina> Plano(std::int32_t numPuzzles, bool letraGrande, std::int32_t porPagina,
                               const std::vector<std::int32_t>& indice) {
    std::vector<TDescPagina> p;
    p.push_back({TTipoPagina::pgCapa, 0, 0});
    p.push_back({TTipoPagina::pgVerso, 0, 0});
    if (letraGrande) {
        p.push_back({TTipoPagina::pgVerso, 1, 0});
    }
    for (const std::int32_t primeira : indice) {
        p.push_back({TTipoPagina::pgIndice, primeira, 0});
    }
    Acertar(p);
    p.push_back({TTipoPagina::pgSeparador, 0, 0});
    for (std::int32_t i = 0; i < numPuzzles; ++i) {
        p.push_back({TTipoPagina::pgPuzzle, i, 0});
    }
    Acertar(p);
    p.push_back({TTipoPagina::pgSeparador, 1, 0});
    for (std::int32_t f = 0; f < numPuzzles; f += porPagina) {
        p.push_back({TTipoPagina::pgSolucoes, f, 0});
    }
    for (std::size_t j = 0; j < p.size(); ++j) {
        const auto t = p[j].Tipo;
        if (t == TTipoPagina::pgVerso || t == TTipoPagina::pgIndice || t == TTipoPagina::pgPuzzle ||
            t == TTipoPagina::pgSolucoes) {
            p[j].Numero = static_cast<std::int32_t>(j + 1);
        }
    }
    return p;
}

// A ficha: os puzzles, um por página, e depois as chaves, uma por página, todas numeradas.
std::vector<TDescPagina> PlanoDaFicha(std::int32_t numPuzzles) {
    std::vector<TDescPagina> p;
    for (const TTipoPagina tipo : {TTipoPagina::pgPuzzle, TTipoPagina::pgSolucoes}) {
        for (std::int32_t i = 0; i < numPuzzles; ++i) {
            p.push_back({tipo, i, static_cast<std::int32_t>(p.size()) + 1});
        }
    }
    return p;
}

} // namespace

std::vector<TDescPagina> PlanoDePaginas(std::int32_t numPuzzles, const TOpcoesImpressao& impressao,
                                        std::int32_t maiorLado, const TTextosDoPuzzle& textos) {
    if (impressao.Ficha) {
        return PlanoDaFicha(numPuzzles);
    }
    // A medianiz depende das páginas e as soluções por página da medianiz: cresce até parar (uma volta por degrau
    // da medianiz no máximo, porque mais medianiz nunca dá menos páginas). As linhas do índice só dependem da altura
    // da página, que a medianiz não muda.
    double medianiz = MedianizDoLivro(impressao, 0);
    const std::vector<std::int32_t> indice =
        impressao.Indice
            ? PaginasDoIndice(numPuzzles + 1, MedidasDoIndice(Geometria(impressao, medianiz, true), impressao.Fonte))
            : std::vector<std::int32_t>{};
    while (true) {
        const std::int32_t porPagina = PlanoSolucoes(Geometria(impressao, medianiz, true), maiorLado, textos).PorPagina;
        auto p = Plano(numPuzzles, impressao.LetraGrande, porPagina, indice);
        const double m = MedianizDoLivro(impressao, static_cast<std::int32_t>(p.size()));
        if (m <= medianiz) {
            return p;
        }
        medianiz = m;
    }
}

std::int32_t NumPaginasLivro(std::int32_t numPuzzles, const TOpcoesImpressao& impressao, std::int32_t maiorLado,
                             const TTextosDoPuzzle& textos) {
    return static_cast<std::int32_t>(PlanoDePaginas(numPuzzles, impressao, maiorLado, textos).size());
}

double MedianizDoLivro(const TOpcoesImpressao& impressao, std::int32_t paginas) {
    return impressao.Encadernar ? Medianiz(paginas) : 0;
}

TGeometriaPagina GeometriaDaPagina(const TOpcoesImpressao& impressao, double medianiz, std::size_t indice) {
    return Geometria(impressao, medianiz, indice % 2 == 0);
}

} // namespace zelta
