// As máscaras dos puzzles de um livro e os limites que elas põem às opções.
#include "book/FormaDoLivro.hpp"

#include "book/Opcoes.hpp"
#include "core/Random.hpp"
#include "core/Texto.hpp"

#include <algorithm>

namespace zelta {

namespace {

// O índice do sorteio da ordem da forma variada: longe dos do plano (0) e dos puzzles (1 em diante).
constexpr std::uint32_t IndiceDaOrdemDasFormas = 0x464F524DU;

std::u16string RotuloDoNome(std::u16string_view nome) {
    if (const auto forma = FormaDoNome(nome)) {
        return std::u16string(DadosDaForma(*forma).Rotulo);
    }
    return nome == FormaPropria ? u"do ficheiro" : std::u16string(nome);
}

} // namespace

std::u16string NomeDaFormaDoLivro(const TConfigLivro& config) {
    if (config.Forma == FormaVariada) {
        return u"formas variadas";
    }
    if (config.Forma == FormaPropria) {
        return u"forma do ficheiro";
    }
    return u"forma «" + RotuloDoNome(config.Forma) + u"»";
}

bool NomeDeFormaValido(std::u16string_view nome) {
    return nome == FormaVariada || nome == FormaPropria ||
           (FormaDoNome(nome).has_value() && nome != DadosDaForma(TForma::fmQuadrado).Nome);
}

std::vector<TFormaDoPuzzle> FormasDoLivro(const TConfigLivro& config) {
    if (config.Forma.empty()) {
        return {{{}, TMascara::Cheia(config.Lado)}};
    }
    if (config.Forma == FormaPropria) {
        return {{config.Forma, config.FormaPropria}};
    }
    if (config.Forma == FormaVariada) {
        std::vector<TFormaDoPuzzle> formas;
        for (const TDadosForma& f : FormasDeGrelha()) {
            if (f.Forma != TForma::fmQuadrado) {
                formas.push_back({std::u16string(f.Nome), MascaraDaForma(f.Forma, config.Lado)});
            }
        }
        TGeradorAleatorio gerador(DerivarSemente(config.Semente, IndiceDaOrdemDasFormas));
        gerador.Baralhar(formas);
        return formas;
    }
    const auto forma = FormaDoNome(config.Forma);
    return {{config.Forma, forma ? MascaraDaForma(*forma, config.Lado) : TMascara::Cheia(config.Lado)}};
}

TLimitesDaForma LimitesDaForma(const TConfigLivro& config) {
    const std::int32_t numDirecoes = NumDirecoes(config.Modo);
    TLimitesDaForma r{config.Lado * config.Lado, {}, config.Lado, {}};
    for (const TFormaDoPuzzle& f : FormasDoLivro(config)) {
        if (f.Mascara.NumCasas() < r.Casas || r.FormaDasCasas.empty()) {
            r.Casas = f.Mascara.NumCasas();
            r.FormaDasCasas = f.Nome.empty() ? std::u16string() : RotuloDoNome(f.Nome);
        }
        if (const std::int32_t linha = f.Mascara.LinhaMaisComprida(numDirecoes);
            linha < r.LinhaMaisComprida || r.FormaDaLinha.empty()) {
            r.LinhaMaisComprida = linha;
            r.FormaDaLinha = f.Nome.empty() ? std::u16string() : RotuloDoNome(f.Nome);
        }
    }
    return r;
}

std::int32_t MaxPalavrasDasCasas(std::int32_t lado, std::int32_t casas) {
    const std::int32_t todas = lado * lado;
    return todas == 0 ? 0 : MaxPalavrasDoLado(lado) * casas / todas;
}

std::int32_t MinPalavrasDaForma(const TConfigLivro& config) {
    if (config.Forma.empty() || FaltaNaEscolhaDaForma(config)) {
        return MinimoDePalavras;
    }
    return std::clamp(MaxPalavrasDasCasas(config.Lado, LimitesDaForma(config).Casas), 1, MinimoDePalavras);
}

std::optional<std::u16string> FaltaNaEscolhaDaForma(const TConfigLivro& config) {
    if (config.Forma.empty()) {
        return std::nullopt;
    }
    if (!NomeDeFormaValido(config.Forma)) {
        return u"A forma «" + config.Forma.substr(0, 40) + u"» não é nenhuma das que o programa conhece.";
    }
    if (config.Forma == FormaPropria) {
        return FaltaNaFormaPropria(config.FormaPropria, config.Lado);
    }
    return std::nullopt;
}

std::optional<std::u16string> FaltaNaForma(const TConfigLivro& config) {
    if (config.Forma.empty()) {
        return std::nullopt;
    }
    if (auto falta = FaltaNaEscolhaDaForma(config)) {
        return falta;
    }
    const TLimitesDaForma limites = LimitesDaForma(config);
    // Na variada, a frase diz qual das formas aperta.
    const bool variada = config.Forma == FormaVariada;
    const std::u16string tamanho = RotuloTamanho(config.Lado);
    const auto rotulo = [](const std::u16string& r) { return u"«" + r + u"»"; };
    std::u16string inicio = u"Na forma " + rotulo(limites.FormaDaLinha) + u" de " + tamanho + u", ";
    if (variada) {
        inicio = u"Na forma variada de " + tamanho + u", ";
    } else if (config.Forma == FormaPropria) {
        inicio = u"Na forma do ficheiro, de " + tamanho + u", ";
    }
    if (const std::int32_t linha = limites.LinhaMaisComprida; config.MaxLetras > linha) {
        return inicio + u"a linha mais comprida" + (variada ? u" da forma " + rotulo(limites.FormaDaLinha) : u"") +
               u" tem " + Decimal(linha) + u" casas nas direções escolhidas: peça palavras de até " + Decimal(linha) +
               u" letras.";
    }
    if (const std::int32_t maximo = MaxPalavrasDasCasas(config.Lado, limites.Casas); config.NumPalavras > maximo) {
        return inicio + (variada ? u"a forma " + rotulo(limites.FormaDasCasas) + u" só tem " : u"há ") +
               Decimal(limites.Casas) + u" casas: peça no máximo " + Decimal(maximo) + u" palavras por puzzle.";
    }
    return std::nullopt;
}

std::optional<std::u16string> FaltaNaFormaPropria(const TMascara& forma, std::int32_t lado) {
    if (forma.Lado() != lado) {
        return u"A forma tem " + RotuloTamanho(forma.Lado()) + u" casas, e a grelha é de " + RotuloTamanho(lado) + u".";
    }
    if (forma.NumCasas() * 100 < PercentagemMinimaDaForma * lado * lado) {
        return u"A forma só tem " + Decimal(forma.NumCasas()) + u" das " + Decimal(lado * lado) +
               u" casas da grelha; precisa de pelo menos " + Decimal(PercentagemMinimaDaForma) + u" %.";
    }
    if (!forma.NumaSoPeca()) {
        return std::u16string(u"As casas da forma estão em várias peças; têm de formar uma só, ligada pelos lados.");
    }
    return std::nullopt;
}

} // namespace zelta
