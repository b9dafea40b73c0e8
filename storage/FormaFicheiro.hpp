// A forma do utilizador, lida de um ficheiro: um texto de «#» (casa) e «.» (sem casa), uma linha por linha da
// grelha, ou um PNG a preto e branco, amostrado no centro de cada casa.
#pragma once

#include "generation/Mascara.hpp"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace zelta {

struct TDesenhoDeForma {
    TMascara Desenho;
    bool Imagem = false; // um PNG, de qualquer resolução; um texto tem as casas da grelha
};

// Levanta EZelta com uma frase que diz o que falta: o ficheiro que não se lê, um carácter que não é «#» nem «.»,
// linhas de comprimentos diferentes do número delas, uma imagem que não é quadrada.
TDesenhoDeForma LerDesenhoDeForma(std::span<const std::uint8_t> bytes);
// Os bytes do ficheiro, sem passar do tamanho de um desenho de forma; levanta EZelta quando não se lê.
std::vector<std::uint8_t> LerFicheiroDeForma(const std::filesystem::path& caminho);
// As duas coisas seguidas, para quem não precisa de distinguir um ficheiro que não se lê de uma forma que não serve.
TDesenhoDeForma LerDesenhoDeForma(const std::filesystem::path& caminho);
// A forma numa grelha de lado × lado: o texto tal qual (a análise recusa outro tamanho), a imagem amostrada.
TMascara FormaParaOLado(const TDesenhoDeForma& desenho, std::int32_t lado);

} // namespace zelta
