// As frases das mensagens escondidas: a coleção de provérbios que o programa traz e as frases de um texto do
// utilizador (uma por linha).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

// As frases não vazias de um texto, aparadas e em NFC; as linhas começadas por «#» são comentários.
std::vector<std::u16string> FrasesDosBytes(std::span<const std::uint8_t> bytes);
// As frases de um ficheiro do utilizador; levanta EZelta quando não se lê ou passa de 1 MiB.
std::vector<std::u16string> FrasesDoFicheiro(const std::filesystem::path& caminho);

// A coleção embutida: as frases e, pela mesma ordem, as suas letras na grelha, com e sem acentos.
struct TColecaoDeMensagens {
    std::vector<std::u16string> Frases;
    std::vector<std::u16string> LetrasComAcentos;
    std::vector<std::u16string> LetrasSemAcentos;
};
// Lida uma só vez, na primeira chamada; vazia quando o recurso falta.
const TColecaoDeMensagens& ColecaoDeMensagens();

} // namespace zelta
