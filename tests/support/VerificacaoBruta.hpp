// Verificação por força bruta da invariante de uma grelha, escrita à parte do verificador do programa.
#pragma once

#include "generation/Puzzle.hpp"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zelta::teste {

// Devolve a primeira violação encontrada, ou texto vazio quando a grelha é boa. Sem enchimentoDasPalavras, as
// letras de enchimento podem ser quaisquer (um livro editado à mão pode tê-las mudado).
std::string ViolacaoDaGrelha(const TPuzzle& puzzle, int numDirecoes, const std::vector<std::u16string>& listaNegra,
                             bool enchimentoDasPalavras = true);
// As casas que nenhuma palavra cobre, pela ordem de leitura (as de fora da forma não contam).
std::u16string SobrasDaGrelha(const TPuzzle& puzzle);
// As letras de uma frase como uma grelha sem acentos as leva: maiúsculas A–Z, acentos tirados, o resto fora.
std::u16string LetrasSemAcentosDaFrase(std::u16string_view frase);

// O mesmo numa grelha em forma, dada em linhas de «#» (casa) e «.» (sem casa): nenhuma letra fora da forma, todas
// as casas dela cheias, e só se lê ao longo de casas da forma. Sem linhas, a grelha quadrada.
std::string ViolacaoDaGrelhaEmForma(const TPuzzle& puzzle, const std::vector<std::string>& forma, int numDirecoes,
                                    const std::vector<std::u16string>& listaNegra, bool enchimentoDasPalavras = true);

} // namespace zelta::teste
