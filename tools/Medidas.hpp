// O que se mede num puzzle feito para comparar os níveis de dificuldade: palavras ao contrário, casas partilhadas,
// inícios falsos e um indicador do esforço de quem resolve.
#pragma once

#include "generation/Puzzle.hpp"

#include <cstdint>

namespace zelta {

struct TMedidasDoPuzzle {
    std::int32_t Palavras = 0;     // as da lista
    std::int32_t AoContrario = 0;  // das da lista, as que se leem da direita para a esquerda ou de baixo para cima
    std::int32_t Cruzamentos = 0;  // casas em que se cruzam duas ou mais palavras escondidas
    std::int32_t InicioFalsos = 0; // as três primeiras letras de uma palavra da lista noutro sítio ou direção
    // A soma, por palavra da lista, do esforço de uma procura à mão: percorre a grelha pela ordem de leitura até ao
    // início da palavra e, em cada casa com a primeira letra dela, experimenta as direções que o puzzle permite
    // (primeiro as de ler para a frente), comparando letra a letra até falhar ou a encontrar. Conta uma unidade por
    // casa olhada e uma por letra comparada.
    std::int64_t Esforco = 0;
};

// As medidas de um puzzle de numDirecoes direções (2, 4 ou 8).
TMedidasDoPuzzle MedirPuzzle(const TPuzzle& puzzle, std::int32_t numDirecoes);

} // namespace zelta
