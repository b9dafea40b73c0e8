// Os pools de palavras: o mesmo filtro conta o pool (a análise) ou monta-o (a corrida).
#include "book/Pool.hpp"

#include "core/Texto.hpp"
#include "generation/Verificador.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

namespace zelta {

namespace {

// O que entra no pool e como: a forma da grelha (sem acentos, num livro sem eles, escrita em dobrada), ou nada
// quando a palavra não tem as letras pedidas ou, com todas as direções, é um palíndromo (ler-se-ia duas vezes).
class TFiltroDoPool {
public:
    explicit TFiltroDoPool(const TConfigLivro& config)
        : FAcentos(config.Acentos),
          FMaisComprida(static_cast<std::size_t>(std::max(0, std::min(config.MaxLetras, config.Lado)))),
          FMaisCurta(static_cast<std::size_t>(std::max(0, config.MinLetras))),
          FSemPalindromos(config.Modo == TModoDirecoes::mdTodas) {}

    // A forma da grelha, que vive em p ou no fim de dobradas; nada quando a palavra não entra.
    std::optional<std::u16string_view> Forma(const TPalavraTema& p, std::u16string& dobradas) const {
        if (p.Letras.size() < FMaisCurta || p.Letras.size() > FMaisComprida) {
            return std::nullopt;
        }
        std::u16string_view forma = p.Letras;
        // Só uma palavra com acentos precisa de ser copiada sem eles.
        if (!FAcentos &&
            std::any_of(p.Letras.begin(), p.Letras.end(), [](char16_t c) { return LetraSemAcento(c) != c; })) {
            const std::size_t inicio = dobradas.size();
            for (const char16_t c : p.Letras) {
                dobradas.push_back(LetraSemAcento(c));
            }
            forma = std::u16string_view(dobradas).substr(inicio);
        }
        if (FSemPalindromos && EPalindromo(forma)) {
            return std::nullopt;
        }
        return forma;
    }

private:
    bool FAcentos;
    std::size_t FMaisComprida;
    std::size_t FMaisCurta;
    bool FSemPalindromos;
};

} // namespace

TPoolIndexado PoolDosTemas(std::span<const TTema* const> temas, const TConfigLivro& config) {
    TPoolIndexado pool;
    std::size_t palavras = 0;
    std::size_t unidades = 0;
    for (const TTema* tema : temas) {
        pool.FTemas.push_back(&tema->Palavras);
        pool.FInicios.push_back(static_cast<std::uint32_t>(palavras));
        palavras += tema->Palavras.size();
        unidades += tema->Palavras.unidades();
    }
    if (palavras > std::numeric_limits<std::uint32_t>::max() - 1) {
        throw std::length_error("PoolDosTemas: mais de 2^32 palavras");
    }
    pool.FItens.reserve(palavras);
    // Só as formas dobradas se guardam, e nunca mais do que as letras todas: a reserva não se toca toda.
    pool.FFormas.reserve(config.Acentos ? 0 : unidades);
    pool.FPalavras.Reiniciar(palavras);
    const TFiltroDoPool filtro(config);
    // Cada candidata entra nos itens e o conjunto das formas procura-a lá; repetida, sai outra vez. Assim as
    // formas só existem nos temas e nas dobradas, sem uma lista à parte do tamanho do pool.
    const auto formaDoItem = [&pool](std::uint32_t i) { return pool.Forma(i); };
    std::uint32_t palavra = 0;
    for (const TTema* tema : temas) {
        for (const TPalavraTema& p : tema->Palavras) {
            const std::size_t antes = pool.FFormas.size();
            const auto forma = filtro.Forma(p, pool.FFormas);
            if (forma) {
                const bool dobrada = pool.FFormas.size() != antes;
                pool.FItens.push_back({palavra, dobrada ? static_cast<std::uint32_t>(antes + 1) : 0U});
                const auto indice = static_cast<std::uint32_t>(pool.FItens.size() - 1);
                if (!pool.FPalavras.Inserir(pool.Forma(indice), indice, formaDoItem)) {
                    pool.FItens.pop_back();
                    pool.FFormas.resize(antes);
                }
            } else {
                pool.FFormas.resize(antes);
            }
            ++palavra;
        }
    }
    return pool;
}

std::int32_t TamanhoDoPool(std::span<const TTema* const> temas, const TConfigLivro& config, TTrabalhoDoPool& trabalho,
                           std::int32_t ate) {
    const auto limite = static_cast<std::size_t>(std::max(0, ate));
    std::size_t total = 0;
    std::size_t letras = 0;
    for (const TTema* tema : temas) {
        total += tema->Palavras.size();
        letras += tema->Palavras.unidades();
    }
    std::u16string& dobradas = trabalho.Dobradas;
    std::vector<std::u16string_view>& formas = trabalho.Formas;
    dobradas.clear();
    // A reserva impede que as vistas das formas dobradas se invalidem.
    dobradas.reserve(config.Acentos ? 0 : letras);
    formas.clear();
    formas.reserve(std::min(total, limite));
    trabalho.Vistas.Reiniciar(std::min(total, limite));
    const TFiltroDoPool filtro(config);
    for (const TTema* tema : temas) {
        for (const TPalavraTema& p : tema->Palavras) {
            if (formas.size() >= limite) {
                return static_cast<std::int32_t>(formas.size());
            }
            const auto forma = filtro.Forma(p, dobradas);
            if (!forma) {
                continue;
            }
            const auto indice = static_cast<std::uint32_t>(formas.size());
            if (trabalho.Vistas.Inserir(*forma, indice, [&formas](std::uint32_t i) { return formas[i]; })) {
                formas.push_back(*forma);
            }
        }
    }
    return static_cast<std::int32_t>(formas.size());
}

std::int32_t TamanhoDoPool(std::span<const TTema* const> temas, const TConfigLivro& config) {
    TTrabalhoDoPool trabalho;
    return TamanhoDoPool(temas, config, trabalho);
}

TItemPool TPoolIndexado::Item(std::size_t i) const {
    const TItem item = FItens[i];
    const auto tema = static_cast<std::size_t>(std::upper_bound(FInicios.begin(), FInicios.end(), item.Palavra) -
                                               FInicios.begin() - 1);
    const TPalavraTema p = (*FTemas[tema])[item.Palavra - FInicios[tema]];
    if (item.Forma == 0) {
        return {p.Texto, p.Letras};
    }
    return {p.Texto, std::u16string_view(FFormas).substr(item.Forma - 1, p.Letras.size())};
}

std::int32_t TPoolIndexado::Posicao(std::u16string_view palavra) const {
    return FPalavras.Procurar(palavra, [this](std::uint32_t i) { return Forma(i); });
}

} // namespace zelta
