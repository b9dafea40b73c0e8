// O zelta-livro corrido numa pasta de trabalho temporária, com a sua pasta de temas: o estado e o que escreveu em
// stderr, e o JSON que gravou.
#pragma once

#include "cli/Programa.hpp"
#include "tests/support/PastaTemporaria.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zelta::teste {

struct TExecucao {
    int Estado = -1;
    std::string Erros;
};

class TLivroNumaPasta : public ::testing::Test {
protected:
    // As opções de um livro pequeno, que CorrerPequeno junta à cabeça.
    explicit TLivroNumaPasta(std::vector<std::string> livroPequeno) : FLivroPequeno(std::move(livroPequeno)) {}

    void SetUp() override { std::filesystem::create_directories(Trabalho); }

    TExecucao Correr(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--temas", (Raiz / "temas").string()});
        std::ostringstream saida, erros;
        const std::filesystem::path antes = std::filesystem::current_path();
        std::filesystem::current_path(Trabalho);
        const int estado = cli::Executar(args, cli::TAmbiente{saida, erros, false, {}});
        std::filesystem::current_path(antes);
        return {estado, erros.str()};
    }

    TExecucao CorrerPequeno(std::vector<std::string> mais) const {
        mais.insert(mais.begin(), FLivroPequeno.begin(), FLivroPequeno.end());
        return Correr(mais);
    }

    nlohmann::json Json(const char* nome) const { return nlohmann::json::parse(LerBytes(Trabalho / nome)); }

    const TPastaTemporaria Temporaria;
    const std::filesystem::path& Raiz = Temporaria.Caminho();
    const std::filesystem::path Trabalho = Raiz / "trabalho";

private:
    std::vector<std::string> FLivroPequeno;
};

} // namespace zelta::teste
