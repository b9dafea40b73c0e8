// A mensagem escondida de um livro: as frases de cada puzzle (um provérbio da coleção ainda não usado no livro,
// ou as frases dadas) e o que impede as frases dadas de servir.
#pragma once

#include "book/Config.hpp"
#include "generation/Mensagem.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelta {

// As frases por onde a corrida escolhe a de cada puzzle; guarda as que o livro já usou.
class TMensagensDoLivro {
public:
    explicit TMensagensDoLivro(const TConfigLivro& config);

    bool ComMensagem() const { return FModo != TModoMensagem::mmNenhuma; }
    // As frases possíveis para o puzzle indice; valem até à chamada seguinte.
    const TMensagensPossiveis& DoPuzzle(std::int32_t indice);
    // A frase que o puzzle levou deixa de estar disponível para os seguintes.
    void Usada(const std::u16string& frase);

private:
    TModoMensagem FModo;
    bool FAcentos;
    std::vector<std::u16string> FFrases;
    std::vector<std::u16string> FUsadas;
    std::vector<std::u16string> FLivresFrases;
    std::vector<std::u16string> FLivresLetras;
    TMensagensPossiveis FPossiveis;
};

// As palavras que a escolha tem de juntar para um puzzle deste livro: as do livro, ou as que uma mensagem pede.
std::int32_t PalavrasPorPuzzle(const TConfigLivro& config, std::int32_t casas);

// O que impede as frases dadas de servir, numa frase: nenhuma frase, menos frases do que puzzles (uma por puzzle),
// letras a mais ou a menos para a grelha, uma palavra da lista negra. Nada quando servem (ou o livro não tem frases
// dadas).
std::optional<std::u16string> FaltaNasFrases(const TConfigLivro& config, std::int32_t casas,
                                             const std::vector<std::u16string>& listaNegra);

} // namespace zelta
