// A sequência de "Gerar", uma só para a janela e para o zelta-livro.
#include "book/Producao.hpp"

#include "book/FormaDoLivro.hpp"
#include "book/MensagemDoLivro.hpp"
#include "book/Verificacao.hpp"
#include "core/Erro.hpp"

#include <ctime>
#include <utility>

namespace zelta {

namespace {

// Fase is optional in the steps, so the phase notice is skipped when the caller gave none.
void AvisarFase(const TPassosLivro& passos, TFaseLivro fase, const std::u16string& frase) {
    if (passos.Fase) {
        passos.Fase(fase, frase);
    }
}

// Every early return in ProduzirLivro goes through here, so Fim and Mensagem are always set
// together.
void Acabar(TResultadoLivro& r, TFimLivro fim, std::u16string mensagem) {
    r.Fim = fim;
    r.Mensagem = std::move(mensagem);
}

} // namespace

// localtime_r fills the broken-down time in the machine's zone, and tm_year counts years since
// 1900, hence the addition.
std::int32_t AnoCorrente() {
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    return local.tm_year + 1900;
}

TResultadoLivro ProduzirLivro(const TConfigLivro& config, const TCatalogo& catalogo, const TPassosLivro& passos,
                              const TOpcoesImpressao& impressao, const TAutoria& autoria) {
    // The steps run in a fixed order: authorship, option analysis, the given phrases against the
    // blacklist, Aceite, estimate, a cancel check, the shortfall question, destination, generation
    // and writing. The first refusal returns with the result filled only up to that point.
    TResultadoLivro r;
    r.Livro.Config = config;
    r.Livro.Impressao = impressao;
    r.Livro.Autoria = autoria;
    // Only an author's book without a year gets the current one. This happens before
    // FaltaNaAutoria, so its 1 to 9999 year check passes.
    if (autoria.DoAutor() && autoria.Ano == 0) {
        r.Livro.Autoria.Ano = AnoCorrente();
    }
    if (auto falta = FaltaNaAutoria(r.Livro.Autoria)) {
        Acabar(r, TFimLivro::fmRecusado, *falta);
        return r;
    }
    const TRefsTemas temas = TemasComDicionario(catalogo);

    r.Analise = AnalisarOpcoes(config, temas, impressao);
    if (!r.Analise.PodeGerar) {
        Acabar(r, TFimLivro::fmRecusado, r.Analise.Motivo);
        return r;
    }
    // As frases dadas conferem-se com a lista negra, que a análise não tem.
    if (auto falta = FaltaNasFrases(config, LimitesDaForma(config).Casas, catalogo.ListaNegra)) {
        Acabar(r, TFimLivro::fmRecusado, *falta);
        return r;
    }
    if (passos.Aceite) {
        passos.Aceite(r.Analise);
    }

    AvisarFase(passos, TFaseLivro::flVerificar, FraseAVerificar());
    // Os mesmos pools para a estimativa e para a corrida.
    TPoolsDoLivro pools(config, temas);
    const std::int32_t estimados = EstimarPuzzles(pools);
    // Cancelado is asked only here, after the estimate and before the destination. During
    // generation the request arrives through Progresso instead.
    if (passos.Cancelado && passos.Cancelado()) {
        Acabar(r, TFimLivro::fmCancelado, MensagemCancelada(0, config.NumPuzzles));
        return r;
    }
    // The question is asked only when the estimate falls short and AceitarFalta exists. For
    // example, 40 estimated of 50 asked and a false answer ends in fmDesistiu.
    if (estimados < config.NumPuzzles && passos.AceitarFalta && !passos.AceitarFalta(estimados, config.NumPuzzles)) {
        Acabar(r, TFimLivro::fmDesistiu, FraseEstimativa(estimados, config.NumPuzzles));
        return r;
    }

    // Destino is called without a null check: it is one of the two mandatory steps.
    const std::optional<std::filesystem::path> destino = passos.Destino(config);
    if (!destino) {
        Acabar(r, TFimLivro::fmSemDestino, {});
        return r;
    }
    r.Destino = *destino;

    AvisarFase(passos, TFaseLivro::flGerar, {});
    r.Livro.Puzzles = GerarPuzzles(pools, catalogo.ListaNegra, passos.Progresso, r.Relatorio);
    // A cancelled generation writes nothing, even if some puzzles came out; the message reports
    // how many of the requested were made.
    if (r.Relatorio.Cancelado) {
        Acabar(r, TFimLivro::fmCancelado, MensagemCancelada(r.Relatorio.Gerados, config.NumPuzzles));
        return r;
    }
    if (r.Livro.Puzzles.empty()) {
        Acabar(r, TFimLivro::fmSemPuzzles, MensagemSemPuzzles());
        return r;
    }

    AvisarFase(passos, TFaseLivro::flGravar, FraseAGravar());
    // Only ECancelado becomes a result; any other exception from Gravar leaves ProduzirLivro.
    try {
        r.Paginas = passos.Gravar(r.Destino, r.Livro, r.Relatorio);
    } catch (const ECancelado&) {
        Acabar(r, TFimLivro::fmCancelado, MensagemGravacaoCancelada());
        return r;
    }
    // The final message gives the puzzles made, the pages written and the failures the report
    // recorded.
    const auto feitos = static_cast<std::int32_t>(r.Livro.Puzzles.size());
    const auto faltam = static_cast<std::int32_t>(r.Relatorio.Falhas.size());
    Acabar(r, TFimLivro::fmGravado, MensagemDoLivro(feitos, r.Paginas, faltam));
    return r;
}

} // namespace zelta
