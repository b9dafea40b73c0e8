/*
 * Tests the book generator end to end. It checks the theme plan that splits puzzles among themes
 * by weight, the word pool built from themes, and candidate choice against a register of earlier
 * uses. It also checks configuration errors and full GerarPuzzles runs with progress,
 * cancellation, failures and same-seed reproducibility. The helpers Config and Quotas build inputs
 * and tally plans. EscolhaDeReferencia is a plain shuffle-then-sort selection that the fast one
 * must match pick for pick and draw for draw. Most runs use the shared test catalogue.
 */
#include "book/Livro.hpp"

#include "TemasDeTeste.hpp"
#include "VerificacaoBruta.hpp"
#include "core/Erro.hpp"
#include "core/Texto.hpp"
#include "generation/Verificador.hpp"
#include "themes/Dicionario.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace zelta {
namespace {

// Builds a config with letters fixed at 3 to 12 and the largest word count the side allows; an
// empty group turns on Mix.
TConfigLivro Config(std::int32_t puzzles, std::int32_t lado, TModoDirecoes modo, std::u16string grupo,
                    std::uint32_t semente = 1) {
    TConfigLivro c;
    c.NumPuzzles = puzzles;
    c.Lado = lado;
    c.Modo = modo;
    c.MinLetras = 3;
    c.MaxLetras = 12;
    c.NumPalavras = MaxPalavrasDoLado(lado);
    // Must read grupo before the move on the next line, which may leave it empty and would then
    // always set Mix.
    c.Mix = grupo.empty();
    c.Grupo = std::move(grupo);
    c.Semente = semente;
    return c;
}

// Tallies how often each theme index appears in a plan, so tests compare quotas without caring
// about order.
std::map<std::int32_t, int> Quotas(const std::vector<std::int32_t>& plano) {
    std::map<std::int32_t, int> q;
    for (const auto s : plano) {
        ++q[s];
    }
    return q;
}

// The expected quotas agree with giving each theme one puzzle first and splitting the rest by
// largest remainders. For example, weights 12,40,40,7 with 9 puzzles leave 5 after one each,
// shared as 0.61, 2.02, 2.02 and 0.35. That gives floors 0,2,2,0, and the spare goes to the 0.61,
// yielding 2,3,3,1.
TEST(PlanoDeTemas, QuotasPelosMaioresRestos) {
    struct Caso {
        std::vector<std::int32_t> pesos;
        std::int32_t n;
        std::map<std::int32_t, int> quotas;
    };
    for (const Caso& c :
         {Caso{{50, 30, 20}, 10, {{0, 5}, {1, 3}, {2, 2}}}, Caso{{12, 40, 40, 7}, 9, {{0, 2}, {1, 3}, {2, 3}, {3, 1}}},
          Caso{{0, 0, 0}, 5, {{0, 2}, {1, 2}, {2, 1}}}, Caso{{7}, 4, {{0, 4}}}}) {
        // Twenty seeds, because quotas must not depend on the generator, only the order may.
        for (std::uint32_t s = 0; s < 20; ++s) {
            TGeradorAleatorio g(s);
            const auto plano = PlanoDeTemas(c.pesos, c.n, g);
            EXPECT_EQ(Quotas(plano), c.quotas);
            // Nunca o mesmo tema duas vezes seguidas enquanto outro tem puzzles por dar.
            for (std::size_t j = 1; j < plano.size() && c.pesos.size() > 1 && c.pesos[0] == 50; ++j) {
                EXPECT_NE(plano[j], plano[j - 1]);
            }
        }
    }
    // With weights 100 and 1, the lone puzzle of theme 1 lands second for seed 3; after it, theme
    // 0 repeats because no other theme has puzzles left.
    TGeradorAleatorio g(3);
    EXPECT_EQ(PlanoDeTemas({100, 1}, 10, g), (std::vector<std::int32_t>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Both input errors raise EZelta with an exact message; ADD_FAILURE records a case that returned
// instead of throwing.
TEST(PlanoDeTemas, Erros) {
    TGeradorAleatorio g(1);
    for (const auto& [pesos, n, mensagem] :
         {std::tuple{std::vector<std::int32_t>{}, 3, u"PlanoDeTemas: sem temas"},
          std::tuple{std::vector<std::int32_t>{1, 2, 3}, 2, u"PlanoDeTemas: menos puzzles do que temas"}}) {
        try {
            PlanoDeTemas(pesos, n, g);
            ADD_FAILURE();
        } catch (const EZelta& e) {
            EXPECT_EQ(e.Mensagem(), mensagem);
        }
    }
}

// The given theme comes first, then the rest by decreasing weight, with equal weights by index.
// For 3 with {5,9,9,1} this gives 3, then 1 and 2 (weight 9), then 0 (weight 5).
TEST(PlanoDeTemas, OrdemDeRecursoPorPesoDecrescente) {
    EXPECT_EQ(OrdemDeRecurso(3, {5, 9, 9, 1}), (std::vector<std::int32_t>{3, 1, 2, 0}));
    EXPECT_EQ(OrdemDeRecurso(1, {5, 9, 9, 1}), (std::vector<std::int32_t>{1, 2, 0, 3}));
    EXPECT_EQ(OrdemDeRecurso(0, {4}), (std::vector<std::int32_t>{0}));
}

TEST(Pool, LetrasAcentosEPalindromos) {
    const TTema t = teste::Tema(u"T", u"G", {u"PÊRA", u"PERA", u"RADAR", u"ELEFANTE", u"HIPOPÓTAMO", u"ANTA"});
    const TTema* temas[] = {&t};
    // Simple directions, accents on and a 12-letter maximum keep all six words: RADAR, PÊRA apart
    // from PERA, and HIPOPÓTAMO.
    TConfigLivro c = Config(1, 10, TModoDirecoes::mdSimples, u"G");
    c.MinLetras = 4;
    c.MaxLetras = 12;
    c.Acentos = true;
    const auto comAcentos = PoolDosTemas(temas, c);
    EXPECT_EQ(comAcentos.Tamanho(), 6U);
    c.Acentos = false;
    c.Modo = TModoDirecoes::mdTodas;
    c.Lado = 10;
    c.MaxLetras = 8;
    const auto semAcentos = PoolDosTemas(temas, c);
    // PÊRA e PERA fundem-se (fica o primeiro texto), RADAR sai por ser palíndromo, HIPOPÓTAMO por ter 10 letras.
    ASSERT_EQ(semAcentos.Tamanho(), 3U);
    // A pool item keeps the display text and the grid letters; the accent-free merge keeps the
    // first text, PÊRA, with the letters PERA.
    EXPECT_EQ(semAcentos.Item(0), (TItemPool{u"PÊRA", u"PERA"}));
    EXPECT_EQ(semAcentos.Item(1).Palavra, u"ELEFANTE");
    EXPECT_EQ(semAcentos.Item(2).Palavra, u"ANTA");
    // TamanhoDoPool counts without building items; with a work buffer and a cap it stops at the
    // cap, 2, or returns the real size, 3, when the cap is above it.
    EXPECT_EQ(TamanhoDoPool(temas, c), 3);
    TTrabalhoDoPool trabalho;
    EXPECT_EQ(TamanhoDoPool(temas, c, trabalho, 2), 2);
    EXPECT_EQ(TamanhoDoPool(temas, c, trabalho, 4), 3);
    // The shared-word limit grows with the word count and still allows 1 for a 3-word puzzle.
    EXPECT_EQ(MaxPartilhadas(10), 2);
    EXPECT_EQ(MaxPartilhadas(30), 7);
    EXPECT_EQ(MaxPartilhadas(3), 1);
}

// The pool has 12 words, and GATO, PATO and RATO are registered as used in puzzle 0. Arguments are
// 3 puzzles, a target of 8 candidates and at most 2 shared with any earlier puzzle.
TEST(EscolhaDeCandidatas, MenosUsadasPrimeiroEPalavrasIncompativeis) {
    const TTema t = teste::Tema(
        u"T", u"G",
        {u"MAR", u"MARTELO", u"AMOR", u"ROMA", u"SOL", u"LUA", u"CASA", u"GATO", u"PATO", u"RATO", u"BOLA", u"FACA"});
    const TTema* temas[] = {&t};
    const auto pool = PoolDosTemas(temas, Config(1, 10, TModoDirecoes::mdSimples, u"G"));
    TRegistoUsos registo;
    RegistarPuzzle(registo, 0, {{u"GATO", u"GATO"}, {u"PATO", u"PATO"}, {u"RATO", u"RATO"}});
    for (std::uint32_t s = 0; s < 50; ++s) {
        TGeradorAleatorio g(s);
        // With one word of each incompatible pair dropped, at most seven unused words remain, so
        // reaching eight needs at least one used word.
        const auto c = EscolherCandidatas(pool, registo, 3, 8, 2, true, g);
        ASSERT_EQ(c.size(), 8U);
        std::set<std::u16string> escolhidas;
        for (const auto& x : c) {
            escolhidas.insert(x.Palavra);
        }
        EXPECT_FALSE(escolhidas.count(u"MAR") && escolhidas.count(u"MARTELO"));
        EXPECT_FALSE(escolhidas.count(u"AMOR") && escolhidas.count(u"ROMA"));
        // As nunca usadas vêm antes das já usadas; e no máximo 2 do puzzle 0.
        const auto usadas = std::count_if(c.begin(), c.end(), [](const TCandidata& x) {
            return x.Palavra == u"GATO" || x.Palavra == u"PATO" || x.Palavra == u"RATO";
        });
        EXPECT_LE(usadas, 2);
        // Unused words are taken first, so a used word may never be followed by an unused one.
        for (std::size_t i = 0; i + 1 < c.size(); ++i) {
            const bool usada = c[i].Palavra == u"GATO" || c[i].Palavra == u"PATO" || c[i].Palavra == u"RATO";
            const bool seguinteNova =
                c[i + 1].Palavra != u"GATO" && c[i + 1].Palavra != u"PATO" && c[i + 1].Palavra != u"RATO";
            EXPECT_FALSE(usada && seguinteNova);
        }
    }
    // Mesma entrada e mesmo estado do gerador, mesmas candidatas.
    TGeradorAleatorio a(9);
    TGeradorAleatorio b(9);
    EXPECT_EQ(EscolherCandidatas(pool, registo, 3, 8, 2, true, a), EscolherCandidatas(pool, registo, 3, 8, 2, true, b));
}

// Each invalid field alone must stop GerarPuzzles with its exact message, before the report is
// written.
TEST(Corrida, ValidarConfig) {
    struct Caso {
        TConfigLivro config;
        std::u16string mensagem;
    };
    const TConfigLivro boa = Config(10, 15, TModoDirecoes::mdTodas, u"Natureza");
    auto com = [&boa](auto mudar) {
        TConfigLivro c = boa;
        mudar(c);
        return c;
    };
    // Side 13 is not an allowed size; 0 and 501 fall outside the puzzle range.
    for (const Caso& c : {Caso{com([](auto& c) { c.Lado = 13; }), u"Tamanho da grelha inválido."},
                          Caso{com([](auto& c) { c.NumPuzzles = 501; }), u"Número de puzzles inválido."},
                          Caso{com([](auto& c) { c.NumPuzzles = 0; }), u"Número de puzzles inválido."},
                          Caso{com([](auto& c) { c.MinLetras = 1; }), u"Intervalo de letras inválido."},
                          Caso{com([](auto& c) { c.MaxLetras = 2; }), u"Intervalo de letras inválido."},
                          Caso{com([](auto& c) { c.NumPalavras = 0; }), u"Número de palavras inválido."},
                          Caso{com([](auto& c) { c.Forma = u"triangulo"; }),
                               u"A forma «triangulo» não é nenhuma das que o programa conhece."},
                          Caso{com([](auto& c) {
                                   c.Forma = u"propria";
                                   // A full 10 × 10 custom mask does not match a 15 × 15 grid, and
                                   // the message gives both sizes.
                                   c.FormaPropria = TMascara::Cheia(10);
                               }),
                               u"A forma tem 10 × 10 casas, e a grelha é de 15 × 15."}}) {
        // Pre-filled with 7s so that any write by a rejected run would show in Pedidos.
        TRelatorioLivro r{7, 7, true, {u"x"}};
        try {
            GerarPuzzles(c.config, RefsDe(teste::CatalogoDeTeste()), {}, {}, r);
            ADD_FAILURE();
        } catch (const EZelta& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
        }
        EXPECT_EQ(r.Pedidos, 7); // o relatório não é tocado
    }
    // ValidarConfig itself accepts a 2-to-2 letter range; the stricter minimum of 3 is enforced
    // only by the option analysis.
    EXPECT_NO_THROW(ValidarConfig(com([](auto& c) {
        c.MinLetras = 2;
        c.MaxLetras = 2;
    })));
}

// Unlike a validation error, a group with no themes is found after Pedidos has been set to the 3
// requested.
TEST(Corrida, GrupoSemTemas) {
    TRelatorioLivro r;
    try {
        GerarPuzzles(Config(3, 10, TModoDirecoes::mdSimples, u"Aves"), RefsDe(teste::CatalogoDeTeste()), {}, {}, r);
        ADD_FAILURE();
    } catch (const EZelta& e) {
        EXPECT_EQ(e.Mensagem(), u"Não há temas no grupo «Aves».");
    }
    EXPECT_EQ(r.Pedidos, 3);
}

// One progress call as (index, total); defaulted equality lets whole call lists be compared.
struct Chamada {
    std::int32_t indice, total;
    friend bool operator==(const Chamada&, const Chamada&) = default;
};

// A one-puzzle book reports (0,1) at the start and again before retries, then (1,1) once the
// puzzle is done.
TEST(Corrida, ProgressoECancelamento) {
    const auto temas = RefsDe(teste::CatalogoDeTeste());
    std::vector<Chamada> chamadas;
    TRelatorioLivro r;
    const auto puzzles = GerarPuzzles(
        Config(1, 12, TModoDirecoes::mdDiagonais, u"Dia a Dia"), temas, {},
        [&](std::int32_t i, std::int32_t n, bool&) {
            chamadas.push_back({i, n});
        },
        r);
    ASSERT_EQ(puzzles.size(), 1U);
    ASSERT_GE(chamadas.size(), 2U);
    EXPECT_EQ(chamadas.front(), (Chamada{0, 1}));
    EXPECT_EQ(chamadas.back(), (Chamada{1, 1}));
    for (std::size_t i = 1; i + 1 < chamadas.size(); ++i) {
        EXPECT_EQ(chamadas[i], (Chamada{0, 1})); // antes das tentativas 5, 10, …
    }

    // Cancelado logo na primeira chamada: nada feito, sem chamada final.
    chamadas.clear();
    // The callback sets cancelar on its first call, so generation stops before any puzzle and
    // makes no closing call.
    const auto nenhum = GerarPuzzles(
        Config(5, 12, TModoDirecoes::mdSimples, u""), temas, {},
        [&](std::int32_t i, std::int32_t n, bool& cancelar) {
            chamadas.push_back({i, n});
            cancelar = true;
        },
        r);
    EXPECT_TRUE(nenhum.empty());
    EXPECT_TRUE(r.Cancelado);
    EXPECT_EQ(r.Gerados, 0);
    EXPECT_EQ(chamadas, std::vector<Chamada>{(Chamada{0, 5})});

    // O tema Pequeno não chega para 20 palavras: à chamada antes da tentativa 5 cancela-se, e esse
    // puzzle cai sem linha de falha.
    const std::vector<TTema> so{teste::CatalogoDeTeste()[2]};
    int vistas = 0;
    GerarPuzzles(
        Config(2, 15, TModoDirecoes::mdSimples, u"Natureza"), RefsDe(so), {},
        [&](std::int32_t, std::int32_t, bool& cancelar) { cancelar = ++vistas == 2; }, r);
    EXPECT_TRUE(r.Cancelado);
    EXPECT_TRUE(r.Falhas.empty());
    EXPECT_EQ(r.Gerados, 0);
}

// A single three-letter word cannot fill a 10 × 10 puzzle, so both Mix puzzles fail with one line
// each, numbered from 1.
TEST(Corrida, FalhasERecurso) {
    // Um Mix sem palavras: cada puzzle falha por falta de palavras, com o nome Mix.
    const std::vector<TTema> vazio{teste::Tema(u"Vazio", u"Natureza", {u"SOL"})};
    TRelatorioLivro r;
    const auto nada = GerarPuzzles(Config(2, 10, TModoDirecoes::mdSimples, u""), RefsDe(vazio), {}, {}, r);
    EXPECT_TRUE(nada.empty());
    EXPECT_EQ(r.Falhas,
              (std::vector<std::u16string>{
                  u"Puzzle 1 (Mix): não há palavras suficientes sem repetir demasiadas palavras de outros puzzles",
                  u"Puzzle 2 (Mix): não há palavras suficientes sem repetir demasiadas palavras de outros puzzles"}));
    // Every requested puzzle ends up either generated or listed as a failure.
    EXPECT_EQ(r.Gerados + static_cast<std::int32_t>(r.Falhas.size()), r.Pedidos);

    // O tema Pequeno (8 palavras) não dá um puzzle de 10: o puzzle vem de outro tema do grupo.
    const auto temas = RefsDe(teste::CatalogoDeTeste());
    // The lower-case group name still finds the Natureza themes; otherwise it would throw for an
    // empty group. The report r is reused from the run above.
    const auto puzzles = GerarPuzzles(Config(3, 10, TModoDirecoes::mdSimples, u"natureza"), temas, {}, {}, r);
    EXPECT_EQ(puzzles.size(), 3U);
    for (const auto& p : puzzles) {
        EXPECT_NE(p.Tema, u"Pequeno");
    }
}

// Two runs with one config, seed and blacklist must give equal puzzles and equal failures, and the
// estimate must predict all 6.
TEST(Corrida, MesmaSementeMesmoLivroEEstimativaConcorda) {
    const auto temas = RefsDe(teste::CatalogoDeTeste());
    const TConfigLivro c = Config(6, 12, TModoDirecoes::mdTodas, u"Natureza", 12345);
    TRelatorioLivro r1;
    TRelatorioLivro r2;
    const auto a = GerarPuzzles(c, temas, {u"RATA", u"MALA"}, {}, r1);
    const auto b = GerarPuzzles(c, temas, {u"RATA", u"MALA"}, {}, r2);
    EXPECT_EQ(a, b);
    EXPECT_EQ(r1.Falhas, r2.Falhas);
    EXPECT_EQ(EstimarPuzzles(c, temas), 6);

    // O primeiro puzzle: o ensaio só de palavras e a corrida real partem das mesmas candidatas.
    TRelatorioLivro r3;
    // The trial pass picks words only: no side and no grid, just the candidate list, 15 words for
    // this config.
    TPoolsDoLivro pools(c, temas);
    const auto ensaio = EnsaiarPuzzles(pools, r3);
    ASSERT_FALSE(ensaio.empty());
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(ensaio[0].Lado, 0);
    EXPECT_TRUE(ensaio[0].Grelha.empty());
    EXPECT_EQ(ensaio[0].Palavras.size(), 15U);
    EXPECT_EQ(ensaio[0].Tema, a[0].Tema);
    const auto& catalogo = teste::CatalogoDeTeste();
    const auto tema =
        std::find_if(catalogo.begin(), catalogo.end(), [&](const TTema& t) { return t.Nome == a[0].Tema; });
    ASSERT_NE(tema, catalogo.end());
    const TTema* so[] = {&*tema};
    // The first puzzle's generator is seeded from the book seed with index 1, and starts from an
    // empty register.
    TGeradorAleatorio g(DerivarSemente(c.Semente, 1));
    const auto candidatas = EscolherCandidatas(PoolDosTemas(so, c), {}, c.NumPuzzles, AlvoCandidatas(c.NumPalavras),
                                               MaxPartilhadas(c.NumPalavras), true, g);
    // The trial words are the candidates in order, and every word the real first puzzle placed is
    // among them.
    for (std::size_t i = 0; i < ensaio[0].Palavras.size(); ++i) {
        EXPECT_EQ(ensaio[0].Palavras[i].Palavra, candidatas[i].Palavra);
    }
    for (const auto& w : a[0].Palavras) {
        EXPECT_TRUE(std::any_of(candidatas.begin(), candidatas.end(),
                                [&w](const TCandidata& x) { return x.Palavra == w.Palavra; }));
    }
}

// A escolha como era escrita antes: baralhar com Limite, ordenar de forma estável por usos e percorrer.
std::vector<TCandidata> EscolhaDeReferencia(const TPoolIndexado& pool, const TRegistoUsos& registo,
                                            std::int32_t numPuzzles, std::int32_t alvo, std::int32_t limite,
                                            TGeradorAleatorio& g) {
    // Position 0 already holds 0 from value-initialisation; this fills the rest from the top down.
    std::vector<std::int32_t> ordem(pool.Tamanho());
    for (std::size_t i = ordem.size(); i-- > 1;) {
        ordem[i] = static_cast<std::int32_t>(i);
    }
    // A Fisher–Yates shuffle from the end, one Limite(i+1) draw per index from the last down to 1.
    // The fast selection must consume the same draws, which the test checks through the
    // generator's next value.
    for (std::size_t i = ordem.size(); i-- > 1;) {
        std::swap(ordem[i], ordem[static_cast<std::size_t>(g.Limite(static_cast<std::int32_t>(i + 1)))]);
    }
    // Words absent from the register count as zero uses.
    const auto usos = [&](std::int32_t i) {
        const auto u = registo.UsosPorPalavra.find(pool.Item(static_cast<std::size_t>(i)).Palavra);
        return u == registo.UsosPorPalavra.end() ? 0 : u->second;
    };
    // A stable sort keeps the shuffled order among words with equal uses, so the seed still
    // decides ties.
    std::stable_sort(ordem.begin(), ordem.end(), [&](std::int32_t a, std::int32_t b) { return usos(a) < usos(b); });
    // Shared picks per earlier puzzle; registered puzzle indices must be below numPuzzles or this
    // indexing goes out of range.
    std::vector<std::int32_t> partilhadas(static_cast<std::size_t>(numPuzzles), 0);
    std::vector<TCandidata> r;
    for (const std::int32_t i : ordem) {
        const TItemPool item = pool.Item(static_cast<std::size_t>(i));
        // A word incompatible with any word already taken is skipped, and later words are still
        // tried.
        if (!std::all_of(r.begin(), r.end(),
                         [&](const TCandidata& c) { return PalavrasCompativeis(item.Palavra, c.Palavra, true); })) {
            continue;
        }
        const auto onde = registo.PuzzlesPorPalavra.find(item.Palavra);
        const std::vector<std::int32_t> nenhum;
        const auto& puzzles = onde == registo.PuzzlesPorPalavra.end() ? nenhum : onde->second;
        // Skipped once any puzzle it appeared in has reached the limit of shared words.
        if (std::any_of(puzzles.begin(), puzzles.end(),
                        [&](std::int32_t k) { return partilhadas[static_cast<std::size_t>(k)] >= limite; })) {
            continue;
        }
        r.push_back({std::u16string(item.Texto), std::u16string(item.Palavra)});
        // Each earlier puzzle containing the chosen word counts one more shared word.
        for (const std::int32_t k : puzzles) {
            ++partilhadas[static_cast<std::size_t>(k)];
        }
        // Stops at the target; with fewer eligible words, the list is shorter.
        if (static_cast<std::int32_t>(r.size()) >= alvo) {
            break;
        }
    }
    return r;
}

// The 18-word pool is tried under four registers and limits, including a target of 30, above the
// pool size, so the whole pool is walked.
TEST(EscolhaDeCandidatas, IgualAOrdenarOPoolInteiroPorUsos) {
    const TTema t = teste::Tema(u"T", u"G",
                                {u"MAR", u"MARTELO", u"AMOR", u"ROMA", u"SOL", u"LUA", u"CASA", u"GATO", u"PATO",
                                 u"RATO", u"BOLA", u"FACA", u"MESA", u"VELA", u"TREM", u"NUVEM", u"PEIXE", u"LIVRO"});
    const TTema* temas[] = {&t};
    const auto pool = PoolDosTemas(temas, Config(1, 10, TModoDirecoes::mdTodas, u"G"));
    // Sem usos, com usadas que bastam, e com tantas usadas e tão partilhadas que as mais usadas ficam de fora.
    TRegistoUsos poucos;
    RegistarPuzzle(poucos, 0, {{u"GATO", u"GATO"}, {u"SOL", u"SOL"}});
    TRegistoUsos muitos;
    for (std::int32_t k = 0; k < 4; ++k) {
        RegistarPuzzle(muitos, k, {{u"GATO", u"GATO"}, {u"PATO", u"PATO"}, {u"MESA", u"MESA"}, {u"VELA", u"VELA"}});
        // CASA and LIVRO are registered in a second call for the same puzzle k, so one puzzle can
        // gain words over several calls.
        RegistarPuzzle(muitos, k, {{u"CASA", u"CASA"}, {u"LIVRO", u"LIVRO"}});
    }
    RegistarPuzzle(muitos, 4, {{u"LUA", u"LUA"}, {u"GATO", u"GATO"}});
    const struct {
        const TRegistoUsos* Registo;
        std::int32_t Alvo;
        std::int32_t Limite;
    } casos[] = {{nullptr, 6, 2}, {&poucos, 14, 2}, {&muitos, 12, 1}, {&muitos, 30, 3}};
    for (const auto& c : casos) {
        // A null register stands for an empty one.
        const TRegistoUsos registo = c.Registo != nullptr ? *c.Registo : TRegistoUsos{};
        for (std::uint32_t semente = 0; semente < 40; ++semente) {
            TGeradorAleatorio a(semente);
            TGeradorAleatorio b(semente);
            EXPECT_EQ(EscolherCandidatas(pool, registo, 5, c.Alvo, c.Limite, true, a),
                      EscolhaDeReferencia(pool, registo, 5, c.Alvo, c.Limite, b))
                << c.Alvo << " " << semente;
            // Equal next values show both selections drew exactly the same numbers from their
            // generators.
            EXPECT_EQ(a.ProximoU32(), b.ProximoU32());
        }
    }
}

// A estimativa guarda o início do primeiro baralhar de cada puzzle nos pools, e a corrida começa por ele:
// estimar antes de gerar não pode mudar um único puzzle, num pool pequeno (guardado por inteiro) ou no
// dicionário (guardado só no início).
TEST(Corrida, EstimarAntesDeGerarNaoMudaOLivro) {
    auto temas = RefsDe(teste::CatalogoDeTeste());
    // The dictionary is loaded from a path that does not exist and added as one more theme for the
    // Dicionário group.
    const TTema dicionario = CarregarDicionario(std::filesystem::path("/nao/existe"));
    temas.push_back(&dicionario);
    TConfigLivro doDicionario = Config(4, 15, TModoDirecoes::mdTodas, u"Dicionário", 77);
    doDicionario.NumPalavras = 20;
    for (const TConfigLivro& c : {Config(6, 12, TModoDirecoes::mdTodas, u"Natureza", 12345),
                                  Config(5, 10, TModoDirecoes::mdSimples, u"", 9), doDicionario}) {
        TRelatorioLivro sozinha;
        const auto esperado = GerarPuzzles(c, temas, {u"RATA"}, {}, sozinha);
        TPoolsDoLivro pools(c, temas);
        // Estimating first must give the requested count and leave the pools so that the later run
        // yields the book a lone run gave.
        EXPECT_EQ(EstimarPuzzles(pools), c.NumPuzzles) << ParaUtf8(c.Grupo);
        TRelatorioLivro depois;
        EXPECT_EQ(GerarPuzzles(pools, {u"RATA"}, {}, depois), esperado) << ParaUtf8(c.Grupo);
        EXPECT_EQ(depois.Falhas, sozinha.Falhas);
        // Uma segunda corrida sobre os mesmos pools também não muda nada.
        EXPECT_EQ(GerarPuzzles(pools, {u"RATA"}, {}, depois), esperado) << ParaUtf8(c.Grupo);
    }
}

// Propriedade de livros inteiros: a invariante de cada grelha, palavras das fontes do livro e o
// limite de palavras partilhadas com cada puzzle anterior.
TEST(Corrida, PropriedadeDeLivrosInteiros) {
    // Runs every side, direction mode, group and accent setting with two seeds each against the
    // blacklist.
    const auto& catalogo = teste::CatalogoDeTeste();
    const auto temas = RefsDe(catalogo);
    const std::vector<std::u16string> listaNegra{u"RATA", u"ROTA", u"MALA", u"SACA"};
    struct Opcoes {
        std::int32_t lado;
        TModoDirecoes modo;
        std::u16string grupo;
        bool acentos;
        std::int32_t puzzles;
    };
    for (const Opcoes& o : {Opcoes{10, TModoDirecoes::mdSimples, u"Natureza", false, 8},
                            Opcoes{12, TModoDirecoes::mdDiagonais, u"", true, 6},
                            Opcoes{15, TModoDirecoes::mdTodas, u"Dicionário", false, 5},
                            Opcoes{20, TModoDirecoes::mdTodas, u"Dia a Dia", true, 3}}) {
        for (const std::uint32_t semente : {1U, 99U}) {
            TConfigLivro c = Config(o.puzzles, o.lado, o.modo, o.grupo, semente);
            c.Acentos = o.acentos;
            TRelatorioLivro r;
            const auto puzzles = GerarPuzzles(c, temas, listaNegra, {}, r);
            // Gerados matches the puzzles returned, and generated plus failed equals the request.
            EXPECT_EQ(r.Gerados, static_cast<std::int32_t>(puzzles.size()));
            EXPECT_EQ(r.Gerados + static_cast<std::int32_t>(r.Falhas.size()), o.puzzles);
            for (std::size_t i = 0; i < puzzles.size(); ++i) {
                const TPuzzle& p = puzzles[i];
                EXPECT_EQ(teste::ViolacaoDaGrelha(p, NumDirecoes(o.modo), listaNegra), "");
                // As palavras vêm do tema que o puzzle diz (ou de todos, no Mix).
                const TTema* fonte = nullptr;
                // Keeps the last catalogue theme whose name equals the puzzle's theme; it stays
                // null for Mix.
                for (const auto& t : catalogo) {
                    fonte = t.Nome == p.Tema ? &t : fonte;
                }
                ASSERT_TRUE(o.grupo.empty() ? p.Tema == u"Mix" : fonte != nullptr);
                for (const auto& w : p.Palavras) {
                    const auto daFonte = [&](const TTema& t) {
                        return std::any_of(t.Palavras.begin(), t.Palavras.end(), [&](const TPalavraTema& x) {
                            // A word belongs to its source when both its text and its grid
                            // letters, under this accent setting, match a theme entry.
                            return x.Texto == w.Texto && LetrasParaGrelha(x.Letras, o.acentos) == w.Palavra;
                        });
                    };
                    EXPECT_TRUE(fonte ? daFonte(*fonte) : std::any_of(catalogo.begin(), catalogo.end(), daFonte));
                }
                // Compares each puzzle with each earlier one; comuns counts, per word of this
                // puzzle, its occurrences in the earlier puzzle.
                for (std::size_t k = 0; k < i; ++k) {
                    int comuns = 0;
                    for (const auto& w : p.Palavras) {
                        comuns += std::count_if(puzzles[k].Palavras.begin(), puzzles[k].Palavras.end(),
                                                [&w](const TPalavraColocada& x) { return x.Palavra == w.Palavra; });
                    }
                    EXPECT_LE(comuns, MaxPartilhadas(c.NumPalavras));
                }
            }
        }
    }
}

} // namespace
} // namespace zelta
