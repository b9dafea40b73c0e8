// O índice e os marcadores no zelta-livro: o índice a seguir aos direitos e a página da solução em cada puzzle,
// guardados no JSON e postos ou tirados pela reimpressão; os marcadores em todos os livros.
#include "LivroNumaPasta.hpp"
#include "tests/support/Comando.hpp"
#include "tests/support/PdfLido.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zelta {
namespace {

class IndiceLivro : public teste::TLivroNumaPasta {
protected:
    IndiceLivro()
        : TLivroNumaPasta(
              {"--semente", "5", "--livro", "Dicionário", "--tamanho", "10", "--palavras", "10", "--puzzles", "12"}) {}

    std::string Pagina(const char* pdf, std::size_t j) const {
        const std::string n = std::to_string(j + 1);
        return teste::SaidaDoComando("pdftotext -f " + n + " -l " + n + " '" + (Trabalho / pdf).string() + "' -");
    }
};

TEST_F(IndiceLivro, IndiceGuardadoEReimpresso) {
    ASSERT_EQ(CorrerPequeno({"--indice", "--saida", "indice.pdf", "--json", "indice.json"}).Estado, 0);
    EXPECT_EQ(Json("indice.json")["opcoes"]["indice"], true);
    const teste::TPdfLido lido = teste::LerPdf(Trabalho / "indice.pdf");
    // Índice, Puzzles e os 12, Soluções e os 12.
    ASSERT_EQ(lido.Marcadores.size(), 27U);
    EXPECT_EQ(lido.Marcadores[0], (teste::TMarcadorLido{"Índice", 2, 0}));
    EXPECT_EQ(lido.Marcadores[1].Titulo, "Puzzles");
    EXPECT_EQ(lido.Marcadores[14].Titulo, "Soluções");
    const std::string indice = Pagina("indice.pdf", 2);
    EXPECT_NE(indice.find("Índice"), std::string::npos) << indice;
    EXPECT_NE(indice.find("Soluções"), std::string::npos) << indice;
    // Cada puzzle diz a página da solução, que é a do marcador da solução dele.
    for (std::size_t i = 0; i < 12; ++i) {
        const teste::TMarcadorLido& puzzle = lido.Marcadores[2 + i];
        const teste::TMarcadorLido& solucao = lido.Marcadores[15 + i];
        EXPECT_EQ(puzzle.Titulo, solucao.Titulo);
        EXPECT_TRUE(puzzle.Titulo.starts_with("Puzzle " + std::to_string(i + 1) + " — ")) << puzzle.Titulo;
        const std::string texto = Pagina("indice.pdf", static_cast<std::size_t>(puzzle.Pagina));
        EXPECT_NE(texto.find("Solução na página " + std::to_string(solucao.Pagina + 1)), std::string::npos) << texto;
        // O índice diz o tema e a página do puzzle.
        EXPECT_NE(indice.find(std::to_string(puzzle.Pagina + 1)), std::string::npos);
    }

    // Reimpresso sem opções, sai igual; noutra apresentação sem --indice, perde-o; com ele outra vez, volta igual.
    ASSERT_EQ(Correr({"--reimprimir", "indice.json", "--saida", "igual.pdf"}).Estado, 0);
    EXPECT_EQ(teste::LerBytes(Trabalho / "igual.pdf"), teste::LerBytes(Trabalho / "indice.pdf"));
    ASSERT_EQ(
        Correr({"--reimprimir", "indice.json", "--formato", "a4", "--saida", "sem.pdf", "--json", "sem.json"}).Estado,
        0);
    EXPECT_FALSE(Json("sem.json")["opcoes"].contains("indice"));
    const teste::TPdfLido sem = teste::LerPdf(Trabalho / "sem.pdf");
    EXPECT_EQ(sem.Paginas.size() + 2, lido.Paginas.size()); // o índice e o símbolo que o separador pede
    ASSERT_EQ(sem.Marcadores.size(), 26U);
    EXPECT_EQ(sem.Marcadores[0], (teste::TMarcadorLido{"Puzzles", 2, 0}));
    ASSERT_EQ(Correr({"--reimprimir", "sem.json", "--indice", "--saida", "outra.pdf"}).Estado, 0);
    EXPECT_EQ(teste::LerBytes(Trabalho / "outra.pdf"), teste::LerBytes(Trabalho / "indice.pdf"));
}

// Um livro de 500 puzzles faz-se, com os marcadores todos, grava-se em JSON e reimprime-se igual.
TEST_F(IndiceLivro, QuinhentosPuzzles) {
    ASSERT_EQ(Correr({"--semente", "1", "--livro", "Dicionário", "--tamanho", "10", "--palavras", "10", "--puzzles",
                      "500", "--saida", "grande.pdf", "--json", "grande.json"})
                  .Estado,
              0);
    EXPECT_EQ(Json("grande.json")["puzzles"].size(), 500U);
    const teste::TPdfLido lido = teste::LerPdf(Trabalho / "grande.pdf");
    EXPECT_EQ(lido.Marcadores.size(), 1002U);
    ASSERT_EQ(Correr({"--reimprimir", "grande.json", "--saida", "outra.pdf"}).Estado, 0);
    EXPECT_EQ(teste::LerBytes(Trabalho / "outra.pdf"), teste::LerBytes(Trabalho / "grande.pdf"));
}

} // namespace
} // namespace zelta
