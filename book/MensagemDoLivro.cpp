// As frases de cada puzzle e a análise das frases dadas.
#include "book/MensagemDoLivro.hpp"

#include "book/Opcoes.hpp"
#include "core/Texto.hpp"
#include "themes/Mensagens.hpp"

#include <algorithm>

namespace zelta {

TMensagensDoLivro::TMensagensDoLivro(const TConfigLivro& config)
    : FModo(config.Mensagem), FAcentos(config.Acentos), FFrases(config.Frases) {}

// mmFrase gives Frases[0] to every puzzle, and mmFrases gives Frases[indice]; a missing line
// becomes an empty phrase. In the other modes, the candidates are the collection's phrases not yet
// in FUsadas, each with its letters at the same position, with or without accents. The result
// lives in FPossiveis, so the next call overwrites it.
const TMensagensPossiveis& TMensagensDoLivro::DoPuzzle(std::int32_t indice) {
    if (FModo == TModoMensagem::mmFrase || FModo == TModoMensagem::mmFrases) {
        const std::size_t i = FModo == TModoMensagem::mmFrase ? 0 : static_cast<std::size_t>(indice);
        FPossiveis = {i < FFrases.size() ? FFrases[i] : std::u16string(), {}, {}};
        return FPossiveis;
    }
    const TColecaoDeMensagens& colecao = ColecaoDeMensagens();
    const auto& letras = FAcentos ? colecao.LetrasComAcentos : colecao.LetrasSemAcentos;
    FLivresFrases.clear();
    FLivresLetras.clear();
    for (std::size_t i = 0; i < colecao.Frases.size(); ++i) {
        if (std::find(FUsadas.begin(), FUsadas.end(), colecao.Frases[i]) == FUsadas.end()) {
            FLivresFrases.push_back(colecao.Frases[i]);
            FLivresLetras.push_back(letras[i]);
        }
    }
    FPossiveis = {{}, FLivresFrases, FLivresLetras};
    return FPossiveis;
}

// The phrase is appended even if it is already there. Any phrase in the list is left out of later
// DoPuzzle calls.
void TMensagensDoLivro::Usada(const std::u16string& frase) { FUsadas.push_back(frase); }

// Without a message this is the book's word count. With one, it is what
// PalavrasDeUmPuzzleComMensagem gives for these cells.
std::int32_t PalavrasPorPuzzle(const TConfigLivro& config, std::int32_t casas) {
    return config.Mensagem == TModoMensagem::mmNenhuma ? config.NumPalavras : PalavrasDeUmPuzzleComMensagem(casas);
}

// The checks run in order: no phrase, too few lines, then each phrase in turn for length and then
// for the blacklist. The first failure found is returned.
std::optional<std::u16string> FaltaNasFrases(const TConfigLivro& config, std::int32_t casas,
                                             const std::vector<std::u16string>& listaNegra) {
    if (config.Mensagem != TModoMensagem::mmFrase && config.Mensagem != TModoMensagem::mmFrases) {
        return std::nullopt;
    }
    if (config.Frases.empty()) {
        return std::u16string(u"Escreva a mensagem a esconder.");
    }
    const auto linhas = static_cast<std::int32_t>(config.Frases.size());
    // mmFrase needs just one line, while mmFrases needs one per puzzle. For example, 3 lines for 5
    // puzzles reports «faltam 2».
    if (config.Mensagem == TModoMensagem::mmFrases && linhas < config.NumPuzzles) {
        return u"Há " + Contagem(linhas, u"mensagem", u"mensagens") + u" para " + Decimal(config.NumPuzzles) +
               u" puzzles: faltam " + Decimal(config.NumPuzzles - linhas) + u".";
    }
    // One letter range serves every phrase, computed once from the cells.
    const TLetrasQueCabem cabem = LetrasQueCabem(casas);
    for (const std::u16string& frase : config.Frases) {
        const std::u16string letras = LetrasDaMensagem(frase, config.Acentos);
        const auto n = static_cast<std::int32_t>(letras.size());
        // Por partes: a soma de três textos numa expressão faz o GCC 12 -O3 avisar de uma sobreposição que não há.
        std::u16string citada = u"«";
        citada += Cortado(frase, 40);
        citada += u"»";
        if (n < cabem.Minimo || n > cabem.Maximo) {
            return u"A mensagem " + citada + u" tem " + Decimal(n) + u" letras; nesta grelha cabem de " +
                   Decimal(cabem.Minimo) + u" a " + Decimal(cabem.Maximo) + u".";
        }
        if (const std::u16string negra = PalavraNegraNaMensagem(letras, listaNegra); !negra.empty()) {
            return u"A mensagem " + citada + u" esconderia uma palavra que o livro não pode ter; escreva outra.";
        }
    }
    return std::nullopt;
}

} // namespace zelta
