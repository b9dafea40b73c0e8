// A corrida de um livro: as fontes de palavras (os pools), a validação das opções, a corrida que faz os puzzles e
// o ensaio da estimativa. Os pools, a escolha e o plano de temas têm as suas unidades.
#pragma once

#include "book/Config.hpp"
#include "book/Escolha.hpp"
#include "book/PlanoDeTemas.hpp"
#include "book/Pool.hpp"
#include "core/Random.hpp"
#include "themes/Tema.hpp"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelta {

struct TRelatorioLivro {
    std::int32_t Pedidos = 0;
    std::int32_t Gerados = 0;
    bool Cancelado = false;
    std::vector<std::u16string> Falhas;
};

// (índice do puzzle, total, pedido de cancelamento)
using TProgressoLivro = std::function<void(std::int32_t indice, std::int32_t total, bool& cancelar)>;

// Levanta EZelta quando a configuração não dá uma corrida (lado, puzzles, letras ou palavras fora do sítio, ou uma
// forma que não serve).
void ValidarConfig(const TConfigLivro& config);

struct TFonteDoLivro {
    std::u16string Nome;
    TPoolIndexado Pool;
    std::int32_t Peso = 0;
};

// As fontes de palavras de um livro (o pool único do Mix, ou um por tema do grupo), feitas uma só vez:
// a estimativa e a corrida do mesmo livro usam as mesmas. Guarda uma cópia da configuração; os pools veem as
// palavras dos temas, que têm de viver mais do que eles. O ensaio e a corrida mudam-no (o baralhar guardado), por isso
// recebem-no sem const; não é para usar de duas threads ao mesmo tempo.
class TPoolsDoLivro {
public:
    // Levanta EZelta quando a configuração é inválida ou o grupo não tem temas.
    TPoolsDoLivro(const TConfigLivro& config, std::span<const TTema* const> temas);

    const TConfigLivro& Config() const { return FConfig; }
    const std::vector<TFonteDoLivro>& Fontes() const { return FFontes; }

    // O ensaio deixa aqui o início do primeiro baralhar de cada puzzle; a corrida, que parte do mesmo
    // estado do gerador, lê-o em vez de baralhar outra vez o pool inteiro, e só baralha se precisar de
    // ir além dele. Não muda nenhum resultado: só poupa tiragens já feitas.
    std::vector<std::optional<TBaralhadoGuardado>>& Baralhados() { return FBaralhados; }

private:
    TConfigLivro FConfig;
    std::vector<TFonteDoLivro> FFontes;
    std::vector<std::optional<TBaralhadoGuardado>> FBaralhados;
};

// A corrida do livro: os puzzles feitos, pela ordem, e no relatório os pedidos, os feitos, as falhas
// e se o progresso pediu para parar. A mesma semente dá sempre os mesmos puzzles.
std::vector<TPuzzle> GerarPuzzles(TPoolsDoLivro& pools, const std::vector<std::u16string>& listaNegra,
                                  const TProgressoLivro& progresso, TRelatorioLivro& relatorio);
// O ensaio da estimativa: a mesma escolha de palavras, sem construir grelhas (Lado 0, palavras sem
// posição, no máximo NumPalavras por puzzle).
std::vector<TPuzzle> EnsaiarPuzzles(TPoolsDoLivro& pools, TRelatorioLivro& relatorio);
// Quantos puzzles o ensaio consegue fazer: o que a janela e o zelta-livro perguntam antes de gerar.
std::int32_t EstimarPuzzles(TPoolsDoLivro& pools);

// O mesmo, construindo os pools só para esta chamada.
std::vector<TPuzzle> GerarPuzzles(const TConfigLivro& config, std::span<const TTema* const> temas,
                                  const std::vector<std::u16string>& listaNegra, const TProgressoLivro& progresso,
                                  TRelatorioLivro& relatorio);
std::int32_t EstimarPuzzles(const TConfigLivro& config, std::span<const TTema* const> temas);

} // namespace zelta
