// Importação de um tema do utilizador para a pasta dos temas, já limpo e em UTF-8.
#pragma once

#include "core/Erro.hpp"
#include "themes/LeituraTema.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace zelta {

class ETemaJaExiste : public EZelta {
public:
    using EZelta::EZelta;
};

std::filesystem::path DestinoDaImportacao(const std::filesystem::path& origem, const std::filesystem::path& pasta);
// O relatório de uma importação, linha a linha: o tema, as contagens e as primeiras linhas rejeitadas.
std::vector<std::u16string> LinhasDoRelatorioImportacao(const TTemaLido& lido);
// As contagens de uma leitura e as primeiras linhas rejeitadas, com o motivo de cada uma.
std::vector<std::u16string> LinhasDoRelatorio(const TRelatorioTema& relatorio);

// Lê a origem como tema e grava-a na pasta, em UTF-8 com CR LF; nem a origem nem o tema gravado passam de limite
// bytes (o teto da leitura dos temas, para o que se importa se poder ler depois).
TTemaLido ImportarTema(const std::filesystem::path& origem, const std::filesystem::path& pasta, bool substituir,
                       std::uint64_t limite = MaxBytesTema);

} // namespace zelta
