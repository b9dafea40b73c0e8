// Um livro: as opções com que se faz (TConfigLivro), os lados de grelha possíveis com as palavras que cada um
// leva, e o livro feito com os puzzles e a forma de o imprimir (TDadosLivro).
#pragma once

#include "generation/Mascara.hpp"
#include "generation/Puzzle.hpp"
#include "print/Autoria.hpp"
#include "print/Formato.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zelta {

// A mensagem escondida de um livro: nenhuma, um provérbio diferente em cada puzzle, uma frase dada para todos os
// puzzles, ou uma frase dada por puzzle.
enum class TModoMensagem : std::uint8_t { mmNenhuma = 0, mmProverbios = 1, mmFrase = 2, mmFrases = 3 };

// A dificuldade de um livro: nenhuma (só as opções contam), um nível para todos os puzzles, ou os quatro níveis
// pela ordem, em quatro partes iguais (book/Dificuldade).
enum class TDificuldade : std::uint8_t {
    dfNenhuma = 0,
    dfFacil = 1,
    dfMedia = 2,
    dfDificil = 3,
    dfMuitoDificil = 4,
    dfProgressiva = 5
};

struct TConfigLivro {
    std::int32_t NumPuzzles = 0;
    std::int32_t Lado = 0;
    TModoDirecoes Modo = TModoDirecoes::mdSimples;
    std::int32_t MinLetras = 0;
    std::int32_t MaxLetras = 0;
    std::int32_t NumPalavras = 0;
    bool Acentos = false;
    bool Mix = false;
    std::u16string Grupo;
    std::u16string Titulo;
    std::uint32_t Semente = 0;
    std::u16string Forma{}; // vazia: o quadrado; senão o nome de uma forma, «variada» ou «propria» (book/FormaDoLivro)
    TMascara FormaPropria{}; // com «propria», a forma do utilizador, do lado do livro
    TModoMensagem Mensagem = TModoMensagem::mmNenhuma;
    std::vector<std::u16string> Frases{}; // a de mmFrase, ou as de mmFrases, pela ordem dos puzzles
    TDificuldade Dificuldade = TDificuldade::dfNenhuma;
    std::int32_t Secretas = 0;                      // palavras do tema escondidas em cada grelha além das da lista
    std::vector<std::u16string> PalavrasProprias{}; // as da lista própria, quando o livro sai dela
    friend bool operator==(const TConfigLivro&, const TConfigLivro&) = default;
};

// Um livro feito: as opções com que foi feito, os puzzles, como se imprime e de quem é.
struct TDadosLivro {
    TConfigLivro Config;
    std::vector<TPuzzle> Puzzles; // o puzzle i sai com o número i + 1
    TOpcoesImpressao Impressao;
    TAutoria Autoria;
    friend bool operator==(const TDadosLivro&, const TDadosLivro&) = default;
};

// Os puzzles de um livro, na janela, no zelta-livro, na leitura do JSON e na corrida.
inline constexpr std::int32_t MaximoDePuzzles = 500;

// Os lados de grelha, pela ordem dos botões, e o máximo de palavras de cada um.
inline constexpr std::array<std::int32_t, 4> Tamanhos{10, 12, 15, 20};
inline constexpr std::array<std::int32_t, 4> MaxPalavras{10, 15, 20, 30};
static_assert(static_cast<std::size_t>(Tamanhos.back()) == MaiorLadoDeGrelha);

// A posição do lado em Tamanhos, ou −1.
std::int32_t IndiceDoTamanho(std::int32_t lado);
bool TamanhoValido(std::int32_t lado);
// O lado do botão de índice dado (0 a 3); fora disso levanta EZelta.
std::int32_t TamanhoDoIndice(std::int32_t indice);
// «15 × 15».
std::u16string RotuloTamanho(std::int32_t lado);
// O máximo de palavras do lado; 0 para um lado que não é de Tamanhos.
std::int32_t MaxPalavrasDoLado(std::int32_t lado);

} // namespace zelta
