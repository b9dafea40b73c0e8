// A gráfica no zelta-livro: o JSON guarda-a só quando foi pedida, a reimpressão põe-na ou tira-a como as outras
// opções de apresentação, e um nome que não serve recusa-se com a frase.
#include "LivroNumaPasta.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <vector>

namespace zelta {
namespace {

const std::vector<std::string> LivroPequeno{"--livro",   "Mix de Temas", "--puzzles", "3",
                                            "--tamanho", "10",           "--semente", "9"};

// As datas de um PDF/X são as da gravação: a mesma data fixa para todos os livros do teste, senão dois feitos em
// segundos diferentes já não seriam os mesmos bytes.
class GraficaLivro : public teste::TLivroNumaPasta {
protected:
    GraficaLivro() : TLivroNumaPasta(LivroPequeno) {}
    void SetUp() override {
        TLivroNumaPasta::SetUp();
        ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    }
    void TearDown() override { ::unsetenv("SOURCE_DATE_EPOCH"); }
};

// Um livro reimpresso para a gráfica é, byte a byte, o que sai feito logo para ela; e volta a ser o de sempre
// reimpresso sem ela.
TEST_F(GraficaLivro, OJsonGuardaAGraficaEAReimpressaoPoeNaETiraA) {
    ASSERT_EQ(CorrerPequeno({"--saida", "sem.pdf", "--json", "sem.json"}).Estado, 0);
    EXPECT_FALSE(Json("sem.json")["opcoes"].contains("grafica"));
    for (const std::string nome : {"margens", "pdfx"}) {
        const teste::TExecucao feito =
            CorrerPequeno({"--grafica", nome, "--saida", nome + ".pdf", "--json", nome + ".json"});
        ASSERT_EQ(feito.Estado, 0) << feito.Erros;
        EXPECT_EQ(Json((nome + ".json").c_str())["opcoes"]["grafica"], nome);
        const teste::TExecucao reimpresso =
            Correr({"--reimprimir", "sem.json", "--grafica", nome, "--saida", "r.pdf", "--json", "r.json"});
        ASSERT_EQ(reimpresso.Estado, 0) << reimpresso.Erros;
        EXPECT_EQ(teste::LerBytes(Trabalho / "r.json"), teste::LerBytes(Trabalho / (nome + ".json"))) << nome;
        EXPECT_EQ(teste::LerBytes(Trabalho / "r.pdf"), teste::LerBytes(Trabalho / (nome + ".pdf"))) << nome;
    }
    // As margens mudam as páginas do A4.
    EXPECT_NE(teste::LerBytes(Trabalho / "margens.pdf"), teste::LerBytes(Trabalho / "sem.pdf"));
    // Outra opção de apresentação sem --grafica tira-a.
    ASSERT_EQ(
        Correr({"--reimprimir", "margens.json", "--formato", "a4", "--saida", "s.pdf", "--json", "s.json"}).Estado, 0);
    EXPECT_EQ(teste::LerBytes(Trabalho / "s.json"), teste::LerBytes(Trabalho / "sem.json"));
    EXPECT_EQ(teste::LerBytes(Trabalho / "s.pdf"), teste::LerBytes(Trabalho / "sem.pdf"));
}

TEST_F(GraficaLivro, NomesQueNaoServem) {
    for (const char* nome : {"cmyk", "nenhuma", ""}) {
        const teste::TExecucao e = CorrerPequeno({"--grafica", nome, "--saida", "x.pdf"});
        EXPECT_EQ(e.Estado, 1) << nome;
        EXPECT_EQ(e.Erros, std::string("A gráfica é margens ou pdfx, não «") + nome + "».\n");
    }
    EXPECT_FALSE(std::filesystem::exists(Trabalho / "x.pdf"));
}

} // namespace
} // namespace zelta
