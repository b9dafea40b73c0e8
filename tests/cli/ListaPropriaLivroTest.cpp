// As palavras do livro dadas na linha de comando: escritas em --palavras ou num ficheiro em --palavras-de, lidas como
// um tema sem o importar. O livro ajusta-se à lista (e di-lo), o JSON guarda-a, e o que não serve recusa-se.
#include "LivroNumaPasta.hpp"
#include "tests/support/PastaTemporaria.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace zelta {
namespace {

using nlohmann::json;

// Thirteen entries, separated by commas and one semicolon: twelve words of three or four letters,
// plus «x1», which is dropped for its digit, leaving 12.
const std::string Frutos = "uva, gato, pera, maçã; lima, figo, kiwi, rato, pato, sapo, lobo, urso, x1";

class ListaPropriaLivro : public teste::TLivroNumaPasta {
protected:
    // No --livro and no --tamanho, so the list itself must choose the theme and fit the book.
    ListaPropriaLivro() : TLivroNumaPasta({"--semente", "3", "--puzzles", "1"}) {}
};

TEST_F(ListaPropriaLivro, AListaEscritaOuNumFicheiroEOLivro) {
    {
        // The block closes the stream, so the file is complete on disk before the program reads
        // it.
        std::ofstream f(Trabalho / "lista.txt");
        // The same thirteen entries as Frutos, one per line, after a comment line.
        f << "# Tema: Animais da quinta\nuva\ngato\npera\nmaçã\nlima\nfigo\nkiwi\nrato\npato\nsapo\nlobo\nurso\nx1\n";
    }
    // Both ways of giving the list must give the same warnings and the same kind of JSON.
    for (const std::vector<std::string>& lista :
         {std::vector<std::string>{"--palavras", Frutos}, std::vector<std::string>{"--palavras-de", "lista.txt"}}) {
        std::vector<std::string> args = lista;
        args.insert(args.end(), {"--saida", "livro.pdf", "--json", "livro.json"});
        const teste::TExecucao e = CorrerPequeno(args);
        ASSERT_EQ(e.Estado, 0) << e.Erros;
        EXPECT_NE(e.Erros.find("«x1» - tem algarismos"), std::string::npos) << e.Erros;
        // «uva» has 3 letters, so the minimum word length drops to 3 for this list.
        EXPECT_NE(e.Erros.find("A lista tem palavras de 3 letras: o mínimo de letras desce para 3."),
                  std::string::npos);
        // Twelve usable words set the most that one puzzle can take.
        EXPECT_NE(e.Erros.find("A lista tem 12 palavras: cada puzzle leva até 12."), std::string::npos);
        const json livro = Json("livro.json");
        // The JSON records the book as «Lista própria» and stores the twelve kept words, so a
        // reprint can rebuild it.
        EXPECT_EQ(livro["opcoes"]["livro"], "Lista própria");
        EXPECT_EQ(livro["opcoes"]["palavrasProprias"].size(), 12U);
        std::set<std::string> proprias;
        for (const json& p : livro["opcoes"]["palavrasProprias"]) {
            proprias.insert(p.get<std::string>());
        }
        // Every word placed in the only puzzle must come from the stored list.
        for (const json& w : livro["puzzles"][0]["palavras"]) {
            EXPECT_TRUE(proprias.contains(w["texto"].get<std::string>())) << w["texto"];
        }
    }
}

TEST_F(ListaPropriaLivro, OQueNaoServe) {
    struct Caso {
        std::vector<std::string> Opcoes;
        std::string Frase;
    };
    // Each refusal is checked only for a nonzero exit and its phrase in stderr, not for one exact
    // exit code.
    for (const Caso& c : std::vector<Caso>{
             {{"--palavras", Frutos, "--livro", "Natureza"}, "não se juntam a --livro"},
             {{"--palavras", Frutos, "--palavras-de", "lista.txt"}, "Escolha a lista de --palavras ou --palavras-de"},
             {{"--palavras", "x1, 2b"}, "A lista não tem nenhuma palavra que sirva."},
             {{"--palavras", "gato, cão, uva"},
              "A lista só tem 3 palavras com 3 a 4 letras; um puzzle precisa de pelo menos 10."},
             {{"--palavras-de", "nao-existe.txt"}, "Erro:"},
         }) {
        const teste::TExecucao e = CorrerPequeno(c.Opcoes);
        EXPECT_NE(e.Estado, 0) << c.Frase;
        EXPECT_NE(e.Erros.find(c.Frase), std::string::npos) << e.Erros;
    }
}

} // namespace
} // namespace zelta
