// A corrida do livro: as tentativas de cada puzzle sobre as fontes, pela ordem do plano de temas.
#include "book/Livro.hpp"

#include "book/Dificuldade.hpp"
#include "book/FormaDoLivro.hpp"
#include "book/MensagemDoLivro.hpp"
#include "core/ConjuntoDeFormas.hpp"
#include "core/Erro.hpp"
#include "core/Texto.hpp"
#include "generation/Gerador.hpp"
#include "generation/Mensagem.hpp"
#include "generation/Verificador.hpp"
#include "themes/Catalogo.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

namespace zelta {

namespace {

// Each source gets up to 50 draws of words for a puzzle; after that, CorrerLivro moves on to the
// next source in the order OrdemDeRecurso gives.
constexpr std::int32_t TentativasPorFonte = 50;
// Progress is reported on attempts 5, 10, …, 50. A long search that keeps failing can then still
// be cancelled between the per-puzzle calls.
constexpr std::int32_t IntervaloDoProgresso = 5;

// O que a corrida inteira partilha entre puzzles e tentativas.
struct TCorrida {
    // Config, ListaNegra, Progresso and Baralhados are references, so CorrerLivro must keep their
    // owners alive for the whole run. Params, Alvo, Minimo and Limite are rewritten for each
    // puzzle before TentarPuzzle reads them. Usos is indexed in the same order as the sources.
    const TConfigLivro& Config;
    const std::vector<std::u16string>& ListaNegra;
    const TProgressoLivro& Progresso;
    bool SoPalavras;
    TParamsGrelha Params;
    std::int32_t Alvo;
    std::int32_t Minimo;
    std::int32_t Limite;
    bool TodasAsDirecoes;
    TRegistoUsos Registo;
    std::vector<std::vector<std::int32_t>> Usos; // por fonte, os usos de cada item do seu pool
    TTrabalhoDaEscolha Trabalho;
    std::vector<TCandidata> Candidatas;
    std::vector<std::optional<TBaralhadoGuardado>>& Baralhados;
    TMensagensDoLivro Mensagens;
};

// FaltaramPalavras starts true and turns false only once a draw reaches Minimo candidates.
// CorrerLivro ANDs it across the sources it tries to choose the failure message.
struct TResultadoTentativa {
    bool Feito = false;
    bool FaltaramPalavras = true;
    bool Cancelar = false;
};

// Each attempt calls Escolher with the same generator, so attempts differ only by how far the
// generator has advanced. It returns at the first cancel or the first built puzzle; after 50
// failed attempts Feito stays false.
TResultadoTentativa TentarPuzzle(TCorrida& corrida, const TFonteDoLivro& fonte, std::size_t qual, std::int32_t indice,
                                 TGeradorAleatorio& gerador, TPuzzle& puzzle) {
    TResultadoTentativa r;
    const std::int32_t n = corrida.Config.NumPuzzles;
    for (std::int32_t tentativa = 1; tentativa <= TentativasPorFonte; ++tentativa) {
        // With no callback set, the run never checks for cancellation. The callback receives the
        // puzzle index, not the attempt number.
        if (tentativa % IntervaloDoProgresso == 0 && corrida.Progresso) {
            corrida.Progresso(indice, n, r.Cancelar);
            if (r.Cancelar) {
                return r;
            }
        }
        std::vector<TCandidata>& candidatas = corrida.Candidatas;
        // O ensaio guarda o primeiro baralhar de cada puzzle; a corrida começa por ele.
        auto& baralhado = corrida.Baralhados[static_cast<std::size_t>(indice)];
        // Only the trial stores, and only while the slot is still empty, so just the first attempt
        // on the first source tried for this puzzle writes it. Later attempts leave it unchanged.
        const bool guardar = corrida.SoPalavras && !baralhado;
        if (guardar) {
            baralhado.emplace();
        }
        // The stored shuffle is handed over for reading only in the real run, and for writing only
        // when guardar is set. The two pointers are therefore never both non-null.
        Escolher(fonte.Pool, qual, corrida.Usos[qual], corrida.Registo, n, corrida.Alvo, corrida.Limite,
                 corrida.TodasAsDirecoes, gerador, corrida.Trabalho, candidatas,
                 !corrida.SoPalavras && baralhado ? &*baralhado : nullptr, guardar ? &*baralhado : nullptr);
        // Too few candidates: this attempt counts as missing words, and the loop draws again.
        if (static_cast<std::int32_t>(candidatas.size()) < corrida.Minimo) {
            continue;
        }
        r.FaltaramPalavras = false;
        // The trial keeps at most Params.NumPalavras candidates, with zero positions and no grid.
        // For example, 25 candidates and NumPalavras 22 give 22 words.
        if (corrida.SoPalavras) {
            puzzle = TPuzzle{};
            const auto quantas =
                std::min<std::size_t>(candidatas.size(), static_cast<std::size_t>(corrida.Params.NumPalavras));
            for (std::size_t i = 0; i < quantas; ++i) {
                puzzle.Palavras.push_back({std::move(candidatas[i].Texto), std::move(candidatas[i].Palavra), 0, 0, 0});
            }
            r.Feito = true;
            return r;
        }
        // With a hidden message, the puzzle is built from the phrases DoPuzzle offers for this
        // index.
        const bool feito =
            corrida.Mensagens.ComMensagem()
                ? ConstruirPuzzleComMensagem(corrida.Params, candidatas, corrida.Mensagens.DoPuzzle(indice),
                                             corrida.Config.Acentos, corrida.ListaNegra, gerador, puzzle)
                : ConstruirPuzzle(corrida.Params, candidatas, corrida.ListaNegra, gerador, puzzle);
        if (feito) {
            r.Feito = true;
            return r;
        }
    }
    return r;
}

} // namespace

// The checks run in this order, and the first one that fails decides the message. For example,
// NumPuzzles 0 with a bad Lado reports the size.
void ValidarConfig(const TConfigLivro& config) {
    if (!TamanhoValido(config.Lado)) {
        throw EZelta(u"Tamanho da grelha inválido.");
    }
    if (config.NumPuzzles < 1 || config.NumPuzzles > MaximoDePuzzles) {
        throw EZelta(u"Número de puzzles inválido.");
    }
    // MinLetras must be at least 2; MaxLetras may equal it.
    if (config.MinLetras < 2 || config.MaxLetras < config.MinLetras) {
        throw EZelta(u"Intervalo de letras inválido.");
    }
    if (config.NumPalavras < 1) {
        throw EZelta(u"Número de palavras inválido.");
    }
    if (config.Secretas < 0 || config.Secretas > MaximoDeSecretas) {
        throw EZelta(u"Número de palavras secretas inválido.");
    }
    // Uma forma do ficheiro de outro lado daria grelhas de outro tamanho.
    if (auto falta = FaltaNaEscolhaDaForma(config)) {
        throw EZelta(std::move(*falta));
    }
}

// The configuration is validated before any pool is built, so an invalid one throws without
// touching the themes. In Mix there is one source called «Mix» over the themes TemasSemDicionario
// returns. Otherwise there is one source per theme of the group, and an empty group throws.
TPoolsDoLivro::TPoolsDoLivro(const TConfigLivro& config, std::span<const TTema* const> temas) : FConfig(config) {
    ValidarConfig(config);
    if (config.Mix) {
        const TRefsTemas todos = TemasSemDicionario(temas);
        FFontes.push_back({u"Mix", PoolDosTemas(todos, config), 0});
    } else {
        const TRefsTemas doGrupo = TemasDoGrupo(temas, config.Grupo);
        if (doGrupo.empty()) {
            throw EZelta(u"Não há temas no grupo «" + config.Grupo + u"».");
        }
        for (const TTema* tema : doGrupo) {
            const TTema* so[] = {tema};
            FFontes.push_back({tema->Nome, PoolDosTemas(so, config), 0});
        }
    }
    // A source's weight is the size of its pool. Both PlanoDeTemas and OrdemDeRecurso use these
    // weights.
    for (TFonteDoLivro& f : FFontes) {
        f.Peso = static_cast<std::int32_t>(f.Pool.Tamanho());
    }
}

namespace {

// O núcleo comum à corrida e ao ensaio; só o ensaio tem soPalavras.
std::vector<TPuzzle> CorrerLivro(TPoolsDoLivro& pools, const std::vector<std::u16string>& listaNegra,
                                 const TProgressoLivro& progresso, bool soPalavras, TRelatorioLivro& relatorio) {
    // The loop visits the puzzles in order. Each one gets its shape, level and word count, then
    // tries the sources until one builds it. Successes update Registo and Usos, so the later
    // puzzles avoid repeating words.
    const TConfigLivro& config = pools.Config();
    const std::vector<TFonteDoLivro>& fontes = pools.Fontes();
    const std::int32_t n = config.NumPuzzles;
    // The report is reset at once, so Pedidos is n even if the first progress call cancels.
    relatorio = TRelatorioLivro{n, 0, false, {}};

    std::vector<std::optional<TBaralhadoGuardado>>& baralhados = pools.Baralhados();
    // The trial clears the stored shuffles so it can store them afresh. The real run only resizes,
    // which keeps what a trial on the same pools left behind.
    if (soPalavras) {
        baralhados.assign(static_cast<std::size_t>(std::max(0, n)), std::nullopt);
    } else {
        baralhados.resize(static_cast<std::size_t>(std::max(0, n)));
    }
    // Params, Alvo, Minimo and Limite start from the book's word count, but every puzzle
    // recomputes them further down.
    TCorrida corrida{config,
                     listaNegra,
                     progresso,
                     soPalavras,
                     {config.Lado, config.Modo, config.NumPalavras},
                     AlvoCandidatas(config.NumPalavras),
                     MinimoPalavras(config.NumPalavras),
                     MaxPartilhadas(config.NumPalavras),
                     config.Modo == TModoDirecoes::mdTodas,
                     {},
                     {},
                     {},
                     {},
                     baralhados,
                     TMensagensDoLivro(config)};
    // Each source gets one zeroed use counter per pool item, in the same order as fontes.
    for (const TFonteDoLivro& f : fontes) {
        corrida.Usos.emplace_back(f.Pool.Tamanho(), 0);
    }
    const std::vector<TFormaDoPuzzle> formas = FormasDoLivro(config);
    // The plan uses seed index 0 and puzzle i uses i + 1, so the plan and the puzzles never share
    // a stream. The same seed and options therefore repeat the same run.
    TGeradorAleatorio geradorDoPlano(DerivarSemente(config.Semente, 0));
    std::vector<std::int32_t> pesos;
    for (const TFonteDoLivro& f : fontes) {
        pesos.push_back(f.Peso);
    }
    // In Mix every puzzle is planned on the only source, 0. Otherwise PlanoDeTemas spreads the n
    // puzzles by the weights.
    const std::vector<std::int32_t> plano =
        config.Mix ? std::vector<std::int32_t>(static_cast<std::size_t>(n), 0) : PlanoDeTemas(pesos, n, geradorDoPlano);

    std::vector<TPuzzle> feitos;
    for (std::int32_t i = 0; i < n; ++i) {
        bool cancelar = false;
        if (progresso) {
            progresso(i, n, cancelar);
            if (cancelar) {
                relatorio.Cancelado = true;
                break;
            }
        }
        const std::int32_t planeada = plano[static_cast<std::size_t>(i)];
        const TFormaDoPuzzle& forma = formas[static_cast<std::size_t>(i) % formas.size()];
        corrida.Params.Forma = forma.Mascara;
        // The level depends on the difficulty setting and on the puzzle's position. GrelhaDoNivel
        // turns it into this puzzle's direction mode, difficulty and word count.
        const TNivel nivel = NivelDoPuzzle(config.Dificuldade, i, n);
        const TGrelhaDoNivel grelha = GrelhaDoNivel(config, nivel);
        corrida.Params.Modo = grelha.Modo;
        corrida.Params.Dificuldade = grelha.Dificuldade;
        corrida.Params.Secretas = config.Secretas;
        // Um puzzle com mensagem leva as palavras que enchem a grelha, não as do livro; as secretas vêm além da lista.
        const std::int32_t palavras =
            (config.Mensagem == TModoMensagem::mmNenhuma ? grelha.NumPalavras
                                                         : PalavrasPorPuzzle(config, forma.Mascara.NumCasas())) +
            config.Secretas;
        corrida.Params.NumPalavras = palavras;
        corrida.Alvo = AlvoCandidatas(palavras);
        corrida.Minimo = MinimoPalavras(palavras);
        corrida.Limite = MaxPartilhadas(palavras);
        // One generator serves every source tried for this puzzle, so a fallback source continues
        // the same stream.
        TGeradorAleatorio gerador(DerivarSemente(config.Semente, static_cast<std::uint32_t>(i) + 1));
        bool faltaramPalavras = true;
        const TFonteDoLivro* origem = nullptr;
        TPuzzle puzzle;
        for (const std::int32_t s : OrdemDeRecurso(planeada, pesos)) {
            const auto qual = static_cast<std::size_t>(s);
            const TResultadoTentativa r = TentarPuzzle(corrida, fontes[qual], qual, i, gerador, puzzle);
            // The "not enough words" message is chosen only when no source tried ever reached the
            // minimum of candidates.
            faltaramPalavras = faltaramPalavras && r.FaltaramPalavras;
            if (r.Cancelar) {
                cancelar = true;
                break;
            }
            if (r.Feito) {
                origem = &fontes[qual];
                break;
            }
        }
        if (cancelar) {
            relatorio.Cancelado = true;
            break;
        }
        if (origem != nullptr) {
            puzzle.Tema = origem->Nome;
            puzzle.Forma = forma.Nome;
            puzzle.Nivel = nivel;
            // Only the real run marks the phrase as used. The trial builds no message, so it has
            // nothing to mark.
            if (!soPalavras && corrida.Mensagens.ComMensagem()) {
                corrida.Mensagens.Usada(puzzle.Mensagem);
            }
            RegistarPuzzle(corrida.Registo, i, puzzle.Palavras);
            // Os usos de cada pool acompanham o registo: a escolha seguinte não volta a procurá-los.
            for (const TPalavraColocada& w : puzzle.Palavras) {
                for (std::size_t f = 0; f < fontes.size(); ++f) {
                    if (const std::int32_t k = fontes[f].Pool.Posicao(w.Palavra); k >= 0) {
                        ++corrida.Usos[f][static_cast<std::size_t>(k)];
                    }
                }
            }
            feitos.push_back(std::move(puzzle));
            continue;
        }
        // A failure is reported under the planned source, even when other sources were tried too.
        // Puzzles are numbered from 1.
        const std::u16string motivo =
            faltaramPalavras ? u"não há palavras suficientes sem repetir demasiadas palavras de outros puzzles"
                             : u"não foi possível colocar as palavras";
        relatorio.Falhas.push_back(u"Puzzle " + Decimal(i + 1) + u" (" +
                                   fontes[static_cast<std::size_t>(planeada)].Nome + u"): " + motivo);
    }
    // The closing call reports n of n. A cancel requested there is ignored.
    if (!relatorio.Cancelado && progresso) {
        bool ignorado = false;
        progresso(n, n, ignorado);
    }
    // A failed puzzle does not stop the run, so unless cancelled, Gerados plus the number of
    // failures equals Pedidos.
    relatorio.Gerados = static_cast<std::int32_t>(feitos.size());
    return feitos;
}

} // namespace

std::vector<TPuzzle> GerarPuzzles(TPoolsDoLivro& pools, const std::vector<std::u16string>& listaNegra,
                                  const TProgressoLivro& progresso, TRelatorioLivro& relatorio) {
    return CorrerLivro(pools, listaNegra, progresso, false, relatorio);
}

// The trial runs with no blacklist and no progress callback.
std::vector<TPuzzle> EnsaiarPuzzles(TPoolsDoLivro& pools, TRelatorioLivro& relatorio) {
    return CorrerLivro(pools, {}, {}, true, relatorio);
}

// The trial also leaves the stored shuffles in pools, which a later GerarPuzzles on the same pools
// reads back.
std::int32_t EstimarPuzzles(TPoolsDoLivro& pools) {
    TRelatorioLivro relatorio;
    EnsaiarPuzzles(pools, relatorio);
    return relatorio.Gerados;
}

std::vector<TPuzzle> GerarPuzzles(const TConfigLivro& config, std::span<const TTema* const> temas,
                                  const std::vector<std::u16string>& listaNegra, const TProgressoLivro& progresso,
                                  TRelatorioLivro& relatorio) {
    // Um grupo sem temas só se descobre ao fazer os pools: o relatório já diz quantos se pediam.
    ValidarConfig(config);
    relatorio = TRelatorioLivro{config.NumPuzzles, 0, false, {}};
    // This may throw for an empty group; the report set above already holds the count asked for.
    TPoolsDoLivro pools(config, temas);
    return GerarPuzzles(pools, listaNegra, progresso, relatorio);
}

std::int32_t EstimarPuzzles(const TConfigLivro& config, std::span<const TTema* const> temas) {
    // These pools are temporary, so the shuffles the trial stores are lost when the call returns.
    TPoolsDoLivro pools(config, temas);
    return EstimarPuzzles(pools);
}

} // namespace zelta
