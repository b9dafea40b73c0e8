// O vocabulário da grelha: as oito direções de leitura e os modos que as permitem, as células, as palavras
// candidatas e colocadas, e o puzzle feito.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zelta {

enum class TModoDirecoes : std::uint8_t { mdSimples = 0, mdDiagonais = 1, mdTodas = 2 };

// Passo de uma letra para a seguinte numa direção de leitura.
struct TDirecao {
    std::int32_t DLinha = 0;
    std::int32_t DColuna = 0;
};

// O código d + 4 lê ao contrário do código d; um modo permite um prefixo desta tabela.
inline constexpr std::array<TDirecao, 8> Direcoes{{
    {0, +1},
    {+1, 0},
    {+1, +1},
    {-1, +1},
    {0, -1},
    {-1, 0},
    {-1, -1},
    {+1, -1},
}};

// Quantos códigos de Direcoes o modo permite: 2, 4 ou 8.
std::int32_t NumDirecoes(TModoDirecoes modo);
// O modo do botão de índice dado (0 a 2); fora disso levanta EZelta.
TModoDirecoes ModoDoIndice(std::int32_t indice);

// Uma casa da grelha: a linha e a coluna, contadas de 0 a partir do canto de cima à esquerda.
struct TCelula {
    std::int32_t Linha = 0;
    std::int32_t Coluna = 0;
    friend bool operator==(const TCelula&, const TCelula&) = default;
};

struct TCandidata {
    std::u16string Texto;
    std::u16string Palavra; // a forma escrita na grelha
    friend bool operator==(const TCandidata&, const TCandidata&) = default;
};

struct TPalavraColocada {
    std::u16string Texto;
    std::u16string Palavra;
    std::int32_t Linha = 0;
    std::int32_t Coluna = 0;
    std::int32_t Direcao = 0;
    bool Secreta = false; // escondida na grelha mas fora da lista: só as soluções a mostram
    friend bool operator==(const TPalavraColocada&, const TPalavraColocada&) = default;
};

// O nível de dificuldade de um puzzle; nvNenhum num livro sem dificuldade.
enum class TNivel : std::uint8_t { nvNenhum = 0, nvFacil = 1, nvMedia = 2, nvDificil = 3, nvMuitoDificil = 4 };

struct TPuzzle {
    std::int32_t Lado = 0;
    std::u16string Tema;
    std::u16string Grelha; // Lado × Lado letras, linha a linha; CasaForaDaForma nas casas fora da forma
    std::vector<TPalavraColocada> Palavras;
    std::u16string Forma;    // o nome da forma da grelha; vazio no quadrado
    std::u16string Mensagem; // a frase escondida nas casas que sobram; vazia sem mensagem
    TNivel Nivel = TNivel::nvNenhum;
    friend bool operator==(const TPuzzle&, const TPuzzle&) = default;
};

// O lado da maior grelha: nenhuma palavra com mais letras cabe num puzzle.
inline constexpr std::size_t MaiorLadoDeGrelha = 20;

// As palavras que uma grelha de n pedidas tem de levar (e que a escolha tem de juntar): três quartos, por cima.
std::int32_t MinimoPalavras(std::int32_t n);

} // namespace zelta
