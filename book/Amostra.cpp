// O livro de amostra: a corrida do livro inteiro, parada depois dos puzzles que a pré-visualização mostra.
#include "book/Amostra.hpp"

#include "book/Livro.hpp"
#include "book/Opcoes.hpp"
#include "book/Producao.hpp"
#include "print/Plano.hpp"

#include <algorithm>

namespace zelta {

namespace {

// Quantos puzzles tem a primeira página de soluções do livro.
std::int32_t PuzzlesDaPrimeiraSolucao(const TConfigLivro& config, const TOpcoesImpressao& impressao) {
    const std::vector<TDescPagina> plano = PlanoDePaginas(config.NumPuzzles, impressao, config.Lado);
    const auto primeira = std::find_if(plano.begin(), plano.end(),
                                       [](const TDescPagina& d) { return d.Tipo == TTipoPagina::pgSolucoes; });
    if (primeira == plano.end()) {
        return 1;
    }
    const auto segunda = std::next(primeira);
    return segunda != plano.end() ? segunda->Primeiro : config.NumPuzzles;
}

} // namespace

std::optional<TDadosLivro> LivroDeAmostra(const TConfigLivro& config, const TOpcoesImpressao& impressao,
                                          const TAutoria& autoria, const TCatalogo& catalogo) {
    const TRefsTemas temas = TemasComDicionario(catalogo);
    if (!AnalisarOpcoes(config, temas, impressao).PodeGerar) {
        return std::nullopt;
    }
    // A corrida inteira, com o mesmo plano de temas e as mesmas sementes, parada antes do puzzle que já não se vê:
    // os puzzles que saem são os do livro.
    const std::int32_t mostrados = PuzzlesDaPrimeiraSolucao(config, impressao);
    TRelatorioLivro relatorio;
    std::vector<TPuzzle> puzzles = GerarPuzzles(
        config, temas, catalogo.ListaNegra,
        [mostrados](std::int32_t indice, std::int32_t, bool& cancelar) { cancelar = indice >= mostrados; }, relatorio);
    if (puzzles.empty()) {
        return std::nullopt;
    }
    puzzles.resize(static_cast<std::size_t>(std::max<std::int32_t>(config.NumPuzzles, 1)), puzzles.front());
    TAutoria comAno = autoria;
    if (comAno.DoAutor() && comAno.Ano == 0) {
        comAno.Ano = AnoCorrente();
    }
    return TDadosLivro{config, std::move(puzzles), impressao, std::move(comAno)};
}

} // namespace zelta
