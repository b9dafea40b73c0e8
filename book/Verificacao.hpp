// A verificação de um livro que vem de fora (um livro gravado e talvez editado à mão): as garantias do gerador
// conferidas puzzle a puzzle, com uma frase para a primeira falta. Sem toolkit: a janela e o zelta-livro usam-na.
#pragma once

#include "book/Config.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

// A primeira falta de um puzzle num livro de opções dadas, sem ponto final nem o número do puzzle
// («a palavra «GATO» lê-se 2 vezes na grelha»); nada quando o puzzle podia ter saído do gerador.
// Confere o lado, a grelha (tamanho e letras), o nome do tema, o número de palavras e cada palavra: a forma
// escrita, a direção, repetições e palavras dentro de outras, a leitura na posição dada e só aí, e a lista negra
// (sem acentos, em todas as direções) fora das palavras escondidas.
// As palavras conferem-se contra as opções do livro: as direções do modo, os acentos, o número de palavras e o
// de letras de cada uma.
std::optional<std::u16string> FaltaNoPuzzle(const TPuzzle& puzzle, const TConfigLivro& config,
                                            const std::vector<std::u16string>& listaNegra);
// As opções de um livro fora dos limites que a análise põe antes de gerar, numa frase que diz o campo; nada
// quando estão dentro.
std::optional<std::u16string> FaltaNasOpcoes(const TConfigLivro& config);

// O que impede um título de ir para a capa (um carácter de controlo, mais de MaximoDoTitulo caracteres depois
// de aparado), numa frase; nada quando serve. A análise das opções, a leitura e a reimpressão usam esta.
std::optional<std::u16string> FaltaNoTitulo(std::u16string_view titulo);
// O que impede uma autoria de ir para o livro: um texto com um carácter de controlo ou comprido demais, um ano
// fora de 1 a 9999, ou a editora, o ISBN, a licença, a sinopse ou o ano sem autor (são de um livro de autor).
std::optional<std::u16string> FaltaNaAutoria(const TAutoria& autoria);
// A primeira falta de um livro inteiro numa frase («No puzzle 3, …»): o título, o nome do livro, o lado, o
// número de puzzles e depois cada puzzle pela ordem; nada quando o livro se pode imprimir.
std::optional<std::u16string> FaltaNoLivro(const TDadosLivro& livro, const std::vector<std::u16string>& listaNegra);

} // namespace zelta
