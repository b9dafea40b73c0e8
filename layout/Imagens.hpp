// As páginas do livro em imagens, para mostrar fora dele (a página de uma loja, uma aula, um sítio): cada puzzle e
// cada solução em PNG e em SVG, e a frente da capa em PNG. Desenhadas pela mesma paginação e pelo mesmo canvas do
// PDF, sobre as superfícies de imagem e de SVG do cairo.
#pragma once

#include "book/Config.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

// A resolução dos PNG, a mesma das unidades do PDF: um A4 dá 2480 × 3508 pontos.
inline constexpr std::int32_t PontosPorPolegadaDasImagens = 300;

struct TImagemDoLivro {
    std::string Nome; // puzzle-01.png, solucao-01.svg, capa.png
    std::vector<std::uint8_t> Bytes;
};

// As imagens de um livro, pela ordem em que se gravam: puzzle-NN.png e .svg de cada puzzle, solucao-NN.png e .svg
// de cada solução, e capa.png. NN é o número do puzzle com dois algarismos (três num livro de 100 ou mais puzzles, para
// a ordem dos nomes ser a dos puzzles).
// - Um puzzle é a página dele, inteira, como no PDF.
// - Uma solução é a sua parte da página das soluções, sozinha e do tamanho que lá tem (título, grelha contornada e o
//   texto por baixo), com uma margem branca: é o desenho que o livro imprime e cujas letras já se conferiram contra
//   os mínimos do formato, e não um segundo desenho maior que também teria de se conferir.
// - A capa é a frente da capa para impressão, cortada (sem a sangria), do tamanho de uma página: a imagem que o
//   comprador vê; a cores quando a capa tem cor.
// Os PNG são a cinzento de 8 bits (a capa de cor, RGB de 8 bits), com fundo branco e 300 pontos por polegada
// (também no bloco pHYs); os SVG medem o mesmo em pontos e têm fundo branco.
class TImagensDoLivro {
public:
    // Levanta EZelta "Não há puzzles para gravar." num livro vazio.
    explicit TImagensDoLivro(const TDadosLivro& livro);
    ~TImagensDoLivro();
    TImagensDoLivro(const TImagensDoLivro&) = delete;
    TImagensDoLivro& operator=(const TImagensDoLivro&) = delete;

    std::size_t Quantas() const;
    std::string Nome(std::size_t i) const;
    // Compõe a imagem i (de 0 a Quantas() − 1); levanta EZelta quando o cairo não a consegue compor.
    TImagemDoLivro Imagem(std::size_t i);

private:
    struct TDados;
    std::unique_ptr<TDados> FDados;
};

// Se nome é o de uma imagem que um livro pode ter (puzzle-07.svg, solucao-100.png, capa.png…).
bool NomeDeImagemDoLivro(std::string_view nome);

} // namespace zelta
