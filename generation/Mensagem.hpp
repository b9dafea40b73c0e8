// A mensagem escondida: as casas que nenhuma palavra usa, lidas da esquerda para a direita e de cima para baixo,
// formam uma frase. A grelha enche-se de palavras (a preferir cruzamentos) até sobrarem exatamente as casas das
// letras da mensagem, e não há outro enchimento.
#pragma once

#include "core/Random.hpp"
#include "generation/Gerador.hpp"
#include "generation/Puzzle.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

// As letras de uma frase como vão para a grelha: só as letras, em maiúsculas, sem acentos quando a grelha não os
// tem; espaços, hífenes e pontuação caem.
std::u16string LetrasDaMensagem(std::u16string_view frase, bool acentos);

// Quantas letras uma mensagem pode ter numa grelha destas casas: entre um duodécimo e um quarto delas, de 12 a 60.
struct TLetrasQueCabem {
    std::int32_t Minimo = 0;
    std::int32_t Maximo = 0;
};
TLetrasQueCabem LetrasQueCabem(std::int32_t casas);
// Quantas palavras um puzzle com mensagem destas casas leva, por cima: as casas que sobram da mensagem mais curta,
// a sete letras novas por palavra.
std::int32_t PalavrasDeUmPuzzleComMensagem(std::int32_t casas);
// A primeira palavra da lista negra que as letras da mensagem leem seguidas, nos dois sentidos (sem acentos);
// vazia quando não há nenhuma.
std::u16string PalavraNegraNaMensagem(std::u16string_view letras, const std::vector<std::u16string>& listaNegra);

// De onde vem a mensagem de um puzzle: uma frase dada (as mesmas letras sempre), ou a escolha, numa coleção, de
// uma frase com tantas letras como as casas que sobram.
struct TMensagensPossiveis {
    // Uma frase dada; vazia para escolher da coleção.
    std::u16string Frase;
    // A coleção (frases e as suas letras, pela mesma ordem), quando não há frase dada.
    std::span<const std::u16string> Colecao;
    std::span<const std::u16string> LetrasDaColecao;
};

// Um puzzle de mensagem: as palavras das candidatas (as mais compridas primeiro) até sobrarem as casas da
// mensagem, a mensagem nelas, cada palavra lida uma só vez e nada da lista negra (com as letras da mensagem).
// Falso, com o puzzle vazio, quando não consegue; nunca levanta por si.
bool ConstruirPuzzleComMensagem(const TParamsGrelha& params, const std::vector<TCandidata>& candidatas,
                                const TMensagensPossiveis& mensagens, bool acentos,
                                const std::vector<std::u16string>& listaNegra, TGeradorAleatorio& gerador,
                                TPuzzle& puzzle);

// As letras que sobram numa grelha de palavras colocadas, pela ordem de leitura (as casas fora da forma não
// contam).
std::u16string LetrasQueSobram(const TPuzzle& puzzle);

} // namespace zelta
