// A colocação até sobrarem as casas da mensagem, a escolha da frase e a verificação com as letras dela.
#include "generation/Mensagem.hpp"

#include "core/Texto.hpp"

#include <algorithm>

namespace zelta {

namespace {

constexpr std::int32_t MaxTentativasMensagem = 20;
// Quantas frases do mesmo comprimento se experimentam numa grelha já cheia antes de a recomeçar.
constexpr std::int32_t FrasesPorGrelha = 8;
// As frases da coleção têm de 12 a 60 letras.
constexpr std::int32_t MenorMensagem = 12;
constexpr std::int32_t MaiorMensagem = 60;
// Letras novas que cada palavra põe na grelha, em média, com os cruzamentos (medido: 15 × 15 leva cerca de 25
// palavras, 20 × 20 cerca de 50); por baixo, para a conta não faltar.
constexpr std::int32_t LetrasNovasPorPalavra = 7;

bool ComprimentoQueServe(std::size_t letras, std::int32_t casas) {
    const TLetrasQueCabem cabem = LetrasQueCabem(casas);
    const auto n = static_cast<std::int32_t>(letras);
    return n >= cabem.Minimo && n <= cabem.Maximo;
}

} // namespace

TLetrasQueCabem LetrasQueCabem(std::int32_t casas) {
    return {std::max(MenorMensagem, casas / 12), std::min(MaiorMensagem, casas / 4)};
}

std::int32_t PalavrasDeUmPuzzleComMensagem(std::int32_t casas) {
    return std::max(1, (casas - LetrasQueCabem(casas).Minimo) / LetrasNovasPorPalavra);
}

std::u16string PalavraNegraNaMensagem(std::u16string_view letras, const std::vector<std::u16string>& listaNegra) {
    const std::u16string ida = SemAcentos(letras);
    const std::u16string volta(ida.rbegin(), ida.rend());
    for (const std::u16string& negra : listaNegra) {
        const std::u16string dobrada = SemAcentos(negra);
        if (!dobrada.empty() &&
            (ida.find(dobrada) != std::u16string::npos || volta.find(dobrada) != std::u16string::npos)) {
            return negra;
        }
    }
    return {};
}

std::u16string LetrasDaMensagem(std::u16string_view frase, bool acentos) {
    std::u16string letras;
    for (const char16_t c : MaiusculasCompletas(frase)) {
        if (LetraValida(c)) {
            letras.push_back(c);
        }
    }
    return LetrasParaGrelha(letras, acentos);
}

std::u16string LetrasQueSobram(const TPuzzle& puzzle) {
    std::vector<bool> usadas(puzzle.Grelha.size(), false);
    for (const TPalavraColocada& w : puzzle.Palavras) {
        const TDirecao d = Direcoes[static_cast<std::size_t>(w.Direcao)];
        for (std::size_t k = 0; k < w.Palavra.size(); ++k) {
            const auto passo = static_cast<std::int32_t>(k);
            const std::int32_t l = w.Linha + passo * d.DLinha;
            const std::int32_t c = w.Coluna + passo * d.DColuna;
            if (l >= 0 && l < puzzle.Lado && c >= 0 && c < puzzle.Lado) {
                usadas[static_cast<std::size_t>(l * puzzle.Lado + c)] = true;
            }
        }
    }
    std::u16string sobram;
    for (std::size_t p = 0; p < puzzle.Grelha.size(); ++p) {
        if (!usadas[p] && puzzle.Grelha[p] != CasaForaDaForma) {
            sobram.push_back(puzzle.Grelha[p]);
        }
    }
    return sobram;
}

bool ConstruirPuzzleComMensagem(const TParamsGrelha& params, const std::vector<TCandidata>& candidatas,
                                const TMensagensPossiveis& mensagens, bool acentos,
                                const std::vector<std::u16string>& listaNegra, TGeradorAleatorio& gerador,
                                TPuzzle& puzzle) {
    puzzle = TPuzzle{};
    std::vector<TCandidata> ordenadas = candidatas;
    std::stable_sort(ordenadas.begin(), ordenadas.end(),
                     [](const TCandidata& a, const TCandidata& b) { return a.Palavra.size() > b.Palavra.size(); });
    const TMascara forma = params.Forma.Lado() == 0 ? TMascara::Cheia(params.Lado) : params.Forma;
    const std::int32_t numDir = NumDirecoes(params.Modo);
    const bool dada = !mensagens.Frase.empty();
    const std::u16string letrasDadas = dada ? LetrasDaMensagem(mensagens.Frase, acentos) : std::u16string();
    // As frases da coleção que esta grelha leva, pela ordem da coleção.
    std::vector<std::size_t> servem;
    for (std::size_t i = 0; !dada && i < mensagens.LetrasDaColecao.size(); ++i) {
        if (ComprimentoQueServe(mensagens.LetrasDaColecao[i].size(), forma.NumCasas())) {
            servem.push_back(i);
        }
    }
    if (dada ? letrasDadas.empty() : servem.empty()) {
        return false;
    }
    TConstrutor construtor(forma, numDir, gerador);
    construtor.DefinirDificuldade(params.Dificuldade);
    for (std::int32_t tentativa = 0; tentativa < MaxTentativasMensagem; ++tentativa) {
        if (tentativa > 0) {
            construtor.Recomecar();
        }
        // Com a coleção, a frase sorteada dá o alvo; as seguintes do mesmo comprimento servem à mesma grelha.
        const auto escolha =
            dada ? std::size_t{0} : static_cast<std::size_t>(gerador.Limite(static_cast<std::int32_t>(servem.size())));
        const std::u16string& alvo = dada ? letrasDadas : mensagens.LetrasDaColecao[servem[escolha]];
        // As secretas não podem levar a lista inteira.
        if (!construtor.ColocarAte(ordenadas, static_cast<std::int32_t>(alvo.size())) ||
            !EquilibrioAceitavel(construtor.Colocadas(), numDir, !forma.EQuadrada()) ||
            static_cast<std::int32_t>(construtor.Colocadas().size()) <= params.Secretas) {
            continue;
        }
        const std::vector<std::size_t> livres = construtor.CasasLivres();
        std::vector<std::size_t> frases{dada ? 0 : servem[escolha]};
        for (std::size_t k = 1; !dada && k < servem.size() && frases.size() < FrasesPorGrelha; ++k) {
            const std::size_t i = servem[(escolha + k) % servem.size()];
            if (mensagens.LetrasDaColecao[i].size() == alvo.size()) {
                frases.push_back(i);
            }
        }
        for (const std::size_t f : frases) {
            const std::u16string& letras = dada ? letrasDadas : mensagens.LetrasDaColecao[f];
            construtor.Escrever(livres, letras);
            if (construtor.SemProblemas(listaNegra)) {
                puzzle.Lado = forma.Lado();
                puzzle.Grelha = construtor.Grelha();
                puzzle.Palavras = construtor.Colocadas();
                puzzle.Mensagem = dada ? mensagens.Frase : mensagens.Colecao[f];
                MarcarSecretas(puzzle.Palavras, params.Secretas, gerador);
                return true;
            }
            if (dada) {
                break;
            }
        }
    }
    return false;
}

} // namespace zelta
