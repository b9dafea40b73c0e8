// Os níveis, as palavras secretas, o estilo da lista e as minúsculas no zelta-livro: o nível dá as opções por
// omissão e as dadas à parte valem (o ecrã di-lo), o JSON guarda tudo, e a reimpressão muda só a apresentação.
#include "LivroNumaPasta.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace zelta {
namespace {

using nlohmann::json;

// Base options for the fixture: a four-puzzle "Mix de Temas" book with a fixed seed, so the
// puzzles are the same on every run.
const std::vector<std::string> LivroPequeno{"--livro", "Mix de Temas", "--puzzles", "4", "--semente", "5"};

class NiveisLivro : public teste::TLivroNumaPasta {
protected:
    NiveisLivro() : TLivroNumaPasta(LivroPequeno) {}
};

TEST_F(NiveisLivro, ONivelDaAsOpcoesEAsDadasValem) {
    const teste::TExecucao e = CorrerPequeno({"--dificuldade", "dificil", "--direcoes", "simples", "--secretas", "2",
                                              "--saida", "livro.pdf", "--json", "livro.json"});
    // Difficulty "dificil" is asked for together with an explicit "simples"; the explicit
    // direction must win, and stderr must say which value the level wanted.
    ASSERT_EQ(e.Estado, 0) << e.Erros;
    EXPECT_NE(e.Erros.find("Direções: «Difícil» pede «Todas»; vale a opção dada, «Simples»."), std::string::npos)
        << e.Erros;
    const json livro = Json("livro.json");
    EXPECT_EQ(livro["opcoes"]["dificuldade"], "dificil");
    EXPECT_EQ(livro["opcoes"]["direcoes"], "simples");
    // The minimum letter count is not on the command line, so this 5 has to come from the
    // "dificil" level.
    EXPECT_EQ(livro["opcoes"]["minLetras"], 5);
    EXPECT_EQ(livro["opcoes"]["secretas"], 2);
    for (const json& p : livro["puzzles"]) {
        EXPECT_EQ(p["nivel"], "dificil");
        int secretas = 0;
        for (const json& w : p["palavras"]) {
            // A word with no "secreta" key counts as not secret.
            secretas += w.value("secreta", false) ? 1 : 0;
            // With "simples" chosen, every placed word must use a direction index below 2.
            EXPECT_LT(w["direcao"].get<int>(), 2);
        }
        // Each puzzle must hold exactly the 2 secret words that were asked for.
        EXPECT_EQ(secretas, 2);
    }
}

TEST_F(NiveisLivro, AReimpressaoMudaSoAApresentacao) {
    ASSERT_EQ(CorrerPequeno({"--dificuldade", "progressiva", "--saida", "livro.pdf", "--json", "livro.json"}).Estado,
              0);
    // The reprint changes only how the book is shown: list style and lowercase.
    const teste::TExecucao outra = Correr({"--reimprimir", "livro.json", "--lista", "contagem", "--minusculas",
                                           "--saida", "outra.pdf", "--json", "outra.json"});
    ASSERT_EQ(outra.Estado, 0) << outra.Erros;
    const json livro = Json("livro.json");
    const json reimpresso = Json("outra.json");
    // The puzzles array must match the original exactly, while the new presentation options are
    // recorded.
    EXPECT_EQ(reimpresso["puzzles"], livro["puzzles"]);
    EXPECT_EQ(reimpresso["opcoes"]["lista"], "contagem");
    EXPECT_EQ(reimpresso["opcoes"]["minusculas"], true);
    EXPECT_EQ(reimpresso["opcoes"]["dificuldade"], "progressiva");
    // With four puzzles, "progressiva" runs from "facil" on the first puzzle to "muito-dificil" on
    // the fourth.
    EXPECT_EQ(livro["puzzles"][0]["nivel"], "facil");
    EXPECT_EQ(livro["puzzles"][3]["nivel"], "muito-dificil");
    // Options that would change the puzzles themselves are refused on a reprint with status 1.
    for (const auto& [opcao, valor] : {std::pair{"--dificuldade", "facil"}, {"--secretas", "1"}}) {
        const teste::TExecucao recusada = Correr({"--reimprimir", "livro.json", opcao, valor});
        EXPECT_EQ(recusada.Estado, 1) << opcao;
        EXPECT_NE(recusada.Erros.find("--reimprimir imprime um livro já feito"), std::string::npos) << opcao;
    }
}

TEST_F(NiveisLivro, ValoresQueNaoServem) {
    struct Caso {
        std::vector<std::string> Opcoes;
        int Estado;
        std::string Frase;
    };
    // An unknown word or a value that is not a number exits with 1; a well-formed number outside 0
    // to 5 exits with 2.
    for (const Caso& c : std::vector<Caso>{
             {{"--dificuldade", "dura"},
              1,
              "A dificuldade é facil, media, dificil, muito-dificil ou progressiva, não «dura»."},
             {{"--lista", "oculta"}, 1, "A lista é normal, contagem ou escondida, não «oculta»."},
             {{"--secretas", "seis"}, 1, "Indique o número de palavras secretas"},
             {{"--secretas", "6"}, 2, "As palavras secretas vão de 0 a 5 por puzzle."},
         }) {
        const teste::TExecucao e = CorrerPequeno(c.Opcoes);
        EXPECT_EQ(e.Estado, c.Estado) << c.Opcoes[0];
        EXPECT_NE(e.Erros.find(c.Frase), std::string::npos) << e.Erros;
    }
}

} // namespace
} // namespace zelta
