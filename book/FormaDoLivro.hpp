// A forma das grelhas de um livro: o quadrado, uma das formas que o ZELTA traz, uma diferente em cada puzzle
// (variada) ou a do utilizador; a máscara de cada puzzle e os limites que a forma põe às palavras.
#pragma once

#include "book/Config.hpp"
#include "generation/Formas.hpp"
#include "generation/Mascara.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

// Os nomes de TConfigLivro::Forma além dos das formas que o ZELTA traz.
inline constexpr std::u16string_view FormaVariada = u"variada";
inline constexpr std::u16string_view FormaPropria = u"propria";
// A parte mínima das casas que a forma do utilizador tem de ter.
inline constexpr std::int32_t PercentagemMinimaDaForma = 40;

// Se o nome serve para TConfigLivro::Forma: uma forma que o ZELTA traz (o quadrado fica vazio), «variada» ou
// «propria».
bool NomeDeFormaValido(std::u16string_view nome);

// «forma «Estrela»», «formas variadas» ou «forma do ficheiro», para o resumo das opções.
std::u16string NomeDaFormaDoLivro(const TConfigLivro& config);

// A forma de um puzzle: o nome que o livro guarda (vazio no quadrado) e a máscara.
struct TFormaDoPuzzle {
    std::u16string Nome;
    TMascara Mascara;
};

// As formas por que passam os puzzles de um livro, pela ordem: o puzzle i tem a i % tamanho. Na variada, as
// formas que o ZELTA traz (menos o quadrado) numa ordem sorteada pela semente.
std::vector<TFormaDoPuzzle> FormasDoLivro(const TConfigLivro& config);

// Os limites que a forma põe: as casas e a linha mais comprida nas direções do modo, da forma mais apertada
// (na variada, a de menos casas e a da linha mais curta).
struct TLimitesDaForma {
    std::int32_t Casas = 0;
    std::u16string FormaDasCasas; // o rótulo dela, vazio no quadrado
    std::int32_t LinhaMaisComprida = 0;
    std::u16string FormaDaLinha;
};
TLimitesDaForma LimitesDaForma(const TConfigLivro& config);
// O máximo de palavras de um puzzle com estas casas: o do lado na proporção das casas. Pode ficar abaixo do
// mínimo de palavras de uma grelha quadrada, que desce então até ele (MinPalavrasDaForma).
std::int32_t MaxPalavrasDasCasas(std::int32_t lado, std::int32_t casas);
// O mínimo de palavras de um livro com esta forma: o de sempre, ou o máximo das casas quando é menor.
std::int32_t MinPalavrasDaForma(const TConfigLivro& config);

// O que impede a forma do utilizador de servir numa grelha de lado × lado, numa frase; nada quando serve.
std::optional<std::u16string> FaltaNaFormaPropria(const TMascara& forma, std::int32_t lado);
// O que impede a forma escolhida de servir, antes de a medir: um nome que não é de nenhuma forma, ou a forma do
// utilizador que não serve para o lado; nada quando serve.
std::optional<std::u16string> FaltaNaEscolhaDaForma(const TConfigLivro& config);
// O que impede a forma de um livro de servir às outras opções dele, numa frase: um nome que não é de nenhuma
// forma, a forma do utilizador que não serve, palavras mais compridas do que a linha mais comprida da forma ou
// mais palavras do que as casas levam. Nada quando serve.
std::optional<std::u16string> FaltaNaForma(const TConfigLivro& config);

} // namespace zelta
