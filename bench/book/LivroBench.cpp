// Análise das opções, corrida de 100 puzzles e ensaio só de palavras, sobre os dados embutidos.
#include "book/Dificuldade.hpp"
#include "book/FormaDoLivro.hpp"
#include "book/Livro.hpp"
#include "book/Opcoes.hpp"
#include "themes/Biblioteca.hpp"
#include "themes/Catalogo.hpp"
#include "themes/Dicionario.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

namespace zelta {
namespace {

// Os temas embutidos seguidos do dicionário, como os pools do livro os leem.
struct TCatalogoDoBench {
    std::vector<TTema> Temas = CarregarTemas(std::filesystem::path("/nao/existe"));
    TTema Dicionario = CarregarDicionario(std::filesystem::path("/nao/existe"));
    TRefsTemas Refs() const {
        TRefsTemas r = RefsDe(Temas);
        r.push_back(&Dicionario);
        return r;
    }
};

const TCatalogoDoBench& Catalogo() {
    static const TCatalogoDoBench c;
    return c;
}

TConfigLivro Config(std::int32_t lado, std::int32_t palavras, std::u16string grupo) {
    TConfigLivro c;
    c.NumPuzzles = 100;
    c.Lado = lado;
    c.Modo = TModoDirecoes::mdTodas;
    c.MinLetras = 4;
    c.MaxLetras = 12;
    c.NumPalavras = palavras;
    c.Mix = grupo.empty();
    c.Grupo = std::move(grupo);
    c.Semente = 20261210;
    return c;
}

void BM_AnalisarOpcoesDicionario(benchmark::State& estado) {
    const auto temas = Catalogo().Refs();
    const TConfigLivro c = Config(15, 20, u"Dicionário");
    // Como a janela: a memória da contagem fica de uma análise para a seguinte.
    TTrabalhoDoPool trabalho;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(AnalisarOpcoes(c, temas, trabalho));
    }
}
BENCHMARK(BM_AnalisarOpcoesDicionario)->Unit(benchmark::kMillisecond);

// O livro de c gerado a cada iteração, com os puzzles que faltam em média.
void GerarLivros(benchmark::State& estado, const TConfigLivro& c, const TRefsTemas& temas) {
    const auto listaNegra = ListaNegraDoRecurso();
    std::int64_t falhas = 0;
    for (auto _ : estado) {
        TRelatorioLivro r;
        benchmark::DoNotOptimize(GerarPuzzles(c, temas, listaNegra, {}, r));
        falhas += static_cast<std::int64_t>(r.Falhas.size());
    }
    estado.counters["falhas_por_livro"] = static_cast<double>(falhas) / static_cast<double>(estado.iterations());
}

void BM_GerarPuzzles(benchmark::State& estado, std::int32_t lado, std::int32_t palavras, std::u16string grupo) {
    const auto temas = Catalogo().Refs();
    const TConfigLivro c = Config(lado, palavras, grupo);
    GerarLivros(estado, c, temas);
}
BENCHMARK_CAPTURE(BM_GerarPuzzles, Mix_20x20_30, 20, 30, u"")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GerarPuzzles, Dicionario_20x20_30, 20, 30, u"Dicionário")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GerarPuzzles, Mix_15x15_20, 15, 20, u"")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GerarPuzzles, Dicionario_15x15_20, 15, 20, u"Dicionário")->Unit(benchmark::kMillisecond);

// Um livro do Mix com um provérbio escondido em cada puzzle, por lado e modo: o tempo do livro e os puzzles que
// faltam. 30 puzzles de 15 × 15 é o livro do objetivo (≤ 1 s).
void BM_LivroComMensagem(benchmark::State& estado) {
    const auto temas = Catalogo().Refs();
    const auto listaNegra = ListaNegraDoRecurso();
    TConfigLivro c = Config(static_cast<std::int32_t>(estado.range(0)), 10, u"");
    c.Modo = static_cast<TModoDirecoes>(estado.range(1));
    c.NumPuzzles = static_cast<std::int32_t>(estado.range(2));
    c.MaxLetras = std::min(c.MaxLetras, c.Lado);
    c.Mensagem = TModoMensagem::mmProverbios;
    std::int64_t falhas = 0;
    std::int64_t palavras = 0;
    std::int64_t puzzles = 0;
    for (auto _ : estado) {
        TRelatorioLivro r;
        const auto feitos = GerarPuzzles(c, temas, listaNegra, {}, r);
        falhas += static_cast<std::int64_t>(r.Falhas.size());
        for (const TPuzzle& p : feitos) {
            palavras += static_cast<std::int64_t>(p.Palavras.size());
        }
        puzzles += static_cast<std::int64_t>(feitos.size());
    }
    estado.counters["sucesso"] =
        1.0 - static_cast<double>(falhas) / static_cast<double>(estado.iterations() * c.NumPuzzles);
    estado.counters["palavras"] = puzzles > 0 ? static_cast<double>(palavras) / static_cast<double>(puzzles) : 0;
}
BENCHMARK(BM_LivroComMensagem)
    ->ArgsProduct({{10, 12, 15, 20}, {0, 1, 2}, {100}})
    ->Args({15, 2, 30})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Um livro de 100 puzzles do Mix em 20 × 20 numa forma (vazia: o quadrado): com as palavras do quadrado na
// proporção das casas (a mesma densidade, 25 em 400 casas), ou com o máximo que a forma aceita.
void BM_GerarPuzzlesEmForma(benchmark::State& estado, std::u16string forma, bool noMaximo) {
    const auto temas = Catalogo().Refs();
    TConfigLivro c = Config(20, 25, u"");
    c.Forma = std::move(forma);
    const std::int32_t casas = LimitesDaForma(c).Casas;
    c.NumPalavras = noMaximo ? std::min(c.NumPalavras, MaxPalavrasDasCasas(c.Lado, casas))
                             : static_cast<std::int32_t>(std::lround(25.0 * casas / 400));
    GerarLivros(estado, c, temas);
    estado.counters["palavras"] = c.NumPalavras;
}
BENCHMARK_CAPTURE(BM_GerarPuzzlesEmForma, quadrado, u"", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GerarPuzzlesEmForma, circulo, u"circulo", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GerarPuzzlesEmForma, coracao, u"coracao", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GerarPuzzlesEmForma, estrela, u"estrela", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GerarPuzzlesEmForma, portugal, u"portugal", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GerarPuzzlesEmForma, variada, u"variada", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GerarPuzzlesEmForma, circulo_no_maximo, u"circulo", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GerarPuzzlesEmForma, coracao_no_maximo, u"coracao", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GerarPuzzlesEmForma, estrela_no_maximo, u"estrela", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GerarPuzzlesEmForma, portugal_no_maximo, u"portugal", true)->Unit(benchmark::kMillisecond);

// Um livro de 100 puzzles do Mix num nível de dificuldade (0: nenhum, 5: progressivo), com as opções que o nível
// escolhe, por lado: nenhum nível pode custar mais do dobro do livro sem nível do mesmo lado.
void BM_LivroNoNivel(benchmark::State& estado) {
    const auto temas = Catalogo().Refs();
    TConfigLivro c = Config(static_cast<std::int32_t>(estado.range(0)), MaxPalavrasDoLado(estado.range(0)), u"");
    c.MaxLetras = std::min(c.MaxLetras, c.Lado);
    c.Dificuldade = static_cast<TDificuldade>(estado.range(1));
    c = AjustarAosIntervalos(OpcoesDaDificuldade(c), IntervalosDoLivro(c, temas));
    GerarLivros(estado, c, temas);
}
BENCHMARK(BM_LivroNoNivel)->ArgsProduct({{15, 20}, {0, 1, 2, 3, 4, 5}})->Unit(benchmark::kMillisecond);

// O catálogo como o zelta-livro o carrega (uma pasta de temas vazia): a lista negra, os temas embutidos e o
// dicionário, este no outro núcleo.
void BM_CarregarCatalogo(benchmark::State& estado) {
    const std::filesystem::path vazia("/nao/existe");
    for (auto _ : estado) {
        const zelta::TCatalogo c = CarregarCatalogo(vazia, TCargaCatalogo::ccResumos);
        benchmark::DoNotOptimize(c.Temas.size() + c.Dicionario.Palavras.size());
    }
}
BENCHMARK(BM_CarregarCatalogo)->Unit(benchmark::kMillisecond);

// O que a janela e o zelta-livro fazem entre a análise e o PDF: os pools uma vez, a estimativa e a corrida.
void BM_PoolsEstimativaECorrida(benchmark::State& estado, std::int32_t lado, std::int32_t palavras,
                                std::u16string grupo) {
    const auto temas = Catalogo().Refs();
    const auto listaNegra = ListaNegraDoRecurso();
    const TConfigLivro c = Config(lado, palavras, std::move(grupo));
    for (auto _ : estado) {
        TPoolsDoLivro pools(c, temas);
        benchmark::DoNotOptimize(EstimarPuzzles(pools));
        TRelatorioLivro r;
        benchmark::DoNotOptimize(GerarPuzzles(pools, listaNegra, {}, r));
    }
}
BENCHMARK_CAPTURE(BM_PoolsEstimativaECorrida, Dicionario_20x20_30, 20, 30, u"Dicionário")
    ->Unit(benchmark::kMillisecond);

void BM_EstimarPuzzlesDicionario(benchmark::State& estado) {
    const auto temas = Catalogo().Refs();
    const TConfigLivro c = Config(20, 30, u"Dicionário");
    for (auto _ : estado) {
        benchmark::DoNotOptimize(EstimarPuzzles(c, temas));
    }
}
BENCHMARK(BM_EstimarPuzzlesDicionario)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelta
