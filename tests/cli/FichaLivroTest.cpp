// A ficha para a aula no zelta-livro: das palavras dadas, um puzzle e a sua chave por omissão; o JSON guarda-a e a
// reimpressão tira-a ou põe-na, como as outras opções de apresentação.
#include "LivroNumaPasta.hpp"
#include "print/Plano.hpp"
#include "tests/support/PdfLido.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zelta {
namespace {

class FichaLivro : public teste::TLivroNumaPasta {
protected:
    FichaLivro()
        : TLivroNumaPasta({"--semente", "3", "--palavras",
                           "gato, cão, vaca, porco, galinha, ovelha, cabra, burro, cavalo, pato, coelho, peru"}) {}

    std::size_t Paginas(const char* pdf) const { return teste::LerPdf(Trabalho / pdf).Paginas.size(); }
};

TEST_F(FichaLivro, DasPalavrasDadasUmPuzzleESuaChave) {
    const teste::TExecucao e = CorrerPequeno({"--ficha", "--saida", "ficha.pdf", "--json", "ficha.json"});
    ASSERT_EQ(e.Estado, 0) << e.Erros;
    EXPECT_EQ(Paginas("ficha.pdf"), 2U);
    const nlohmann::json ficha = Json("ficha.json");
    EXPECT_EQ(ficha["opcoes"]["ficha"], true);
    EXPECT_EQ(ficha["opcoes"]["puzzles"], 1);

    // Reimpressa noutra apresentação sem --ficha, é o livro de sempre; com ela outra vez, a mesma ficha.
    ASSERT_EQ(Correr({"--reimprimir", "ficha.json", "--formato", "a4", "--saida", "livro.pdf", "--json", "livro.json"})
                  .Estado,
              0);
    EXPECT_EQ(Paginas("livro.pdf"), static_cast<std::size_t>(NumPaginasLivro(1)));
    EXPECT_FALSE(Json("livro.json")["opcoes"].contains("ficha"));
    ASSERT_EQ(Correr({"--reimprimir", "livro.json", "--ficha", "--saida", "outra.pdf"}).Estado, 0);
    EXPECT_EQ(teste::LerBytes(Trabalho / "outra.pdf"), teste::LerBytes(Trabalho / "ficha.pdf"));

    // Os puzzles pedidos valem: as páginas deles e depois as chaves.
    const std::string mais = "gato, cão, vaca, porco, galinha, ovelha, cabra, burro, cavalo, pato, coelho, peru, lobo, "
                             "urso, raposa, tigre, leão, zebra, girafa, camelo, foca, baleia, golfinho, tubarão, "
                             "sardinha, polvo, lula, rato, toupeira, esquilo, veado, javali, texugo, lontra, castor";
    ASSERT_EQ(Correr({"--semente", "3", "--tamanho", "10", "--palavras", mais, "--ficha", "--puzzles", "3", "--saida",
                      "tres.pdf"})
                  .Estado,
              0);
    EXPECT_EQ(Paginas("tres.pdf"), 6U);
}

// A ficha das palavras da aula sai em letra grande em todos os formatos, também nos pequenos e com a margem segura do
// rodapé: a grelha de 10 × 10 cresce até onde a lista a deixa, como no desenho.
TEST_F(FichaLivro, EmLetraGrandeEmCadaFormato) {
    for (const char* formato : {"a4", "a5", "6x9", "8x10", "carta"}) {
        const teste::TExecucao e = CorrerPequeno({"--ficha", "--letra-grande", "--tamanho", "10", "--formato", formato,
                                                  "--grafica", "margens", "--saida", "grande.pdf"});
        ASSERT_EQ(e.Estado, 0) << formato << ": " << e.Erros;
        EXPECT_EQ(Paginas("grande.pdf"), 2U) << formato;
    }
}

} // namespace
} // namespace zelta
