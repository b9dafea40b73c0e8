// --imagens no zelta-livro: a pasta nasce com o livro (também numa reimpressão), e um destino que não serve
// recusa-se antes de fazer o livro, sem deixar nada.
#include "LivroNumaPasta.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace zelta {
namespace {

namespace fs = std::filesystem;

// Two puzzles of size 10 with a fixed seed, so every run of this book gives the same set of images
// and the same bytes.
const std::vector<std::string> LivroPequeno{"--livro",   "Mix de Temas", "--puzzles", "2",
                                            "--tamanho", "10",           "--semente", "5"};

class ImagensLivro : public teste::TLivroNumaPasta {
protected:
    ImagensLivro() : TLivroNumaPasta(LivroPequeno) {}

    // Lists only the entries directly inside Trabalho / pasta, with no recursion;
    // directory_iterator throws if the folder is missing, so a folder that was never made fails
    // the test.
    std::set<std::string> Nomes(const fs::path& pasta) const {
        std::set<std::string> r;
        for (const auto& e : fs::directory_iterator(Trabalho / pasta)) {
            r.insert(e.path().filename().string());
        }
        return r;
    }
};

// One cover PNG, plus a PNG and an SVG for each puzzle and each solution: 1 + 2 × 2 × 2 = 9 names.
const std::set<std::string> ImagensDeDoisPuzzles{"capa.png",       "puzzle-01.png",  "puzzle-01.svg",
                                                 "puzzle-02.png",  "puzzle-02.svg",  "solucao-01.png",
                                                 "solucao-01.svg", "solucao-02.png", "solucao-02.svg"};

TEST_F(ImagensLivro, APastaNasceComOLivroETambemNaReimpressao) {
    const teste::TExecucao e = CorrerPequeno({"--saida", "livro.pdf", "--json", "livro.json", "--imagens", "imagens/"});
    ASSERT_EQ(e.Estado, 0) << e.Erros;
    EXPECT_EQ(Nomes("imagens"), ImagensDeDoisPuzzles);
    const teste::TExecucao outra =
        Correr({"--reimprimir", "livro.json", "--formato", "a5", "--saida", "a5.pdf", "--imagens", "a5"});
    ASSERT_EQ(outra.Estado, 0) << outra.Erros;
    EXPECT_EQ(Nomes("a5"), ImagensDeDoisPuzzles);
    // Same names, but the A5 PNG differs from the first one, so the reprint draws the images again
    // in its own format.
    EXPECT_NE(teste::LerBytes(Trabalho / "a5" / "puzzle-01.png"),
              teste::LerBytes(Trabalho / "imagens" / "puzzle-01.png"));
}

// Each refusal must leave Trabalho empty, so the destination is checked before anything is
// written.
TEST_F(ImagensLivro, DestinoQueNaoServeRecusaSeSemFazerNada) {
    const struct {
        std::vector<std::string> Args;
        int Estado;
        std::string Erro;
    } casos[] = {
        {{"--saida", "livro.pdf", "--imagens", "falta/imagens"},
         1,
         "falta/imagens»: o ficheiro ou a pasta não existe."},
        {{"--saida", "livro.pdf", "--imagens", "livro.pdf"}, 1, "As imagens não podem ficar no lugar do PDF"},
        {{"--saida", "imagens/capa.png", "--imagens", "imagens"}, 1, "As imagens não podem ficar no lugar do PDF"},
        {{"--listar", "--imagens", "imagens"}, 1, "não se juntam às opções do livro"},
    };
    for (const auto& c : casos) {
        // --listar runs without the small book's options.
        const teste::TExecucao e = c.Args.front() == "--listar" ? Correr(c.Args) : CorrerPequeno(c.Args);
        EXPECT_EQ(e.Estado, c.Estado) << c.Args.back();
        EXPECT_NE(e.Erros.find(c.Erro), std::string::npos) << e.Erros;
        // An earlier case's leftovers would also fail this check, since the cases share one
        // folder.
        EXPECT_TRUE(fs::is_empty(Trabalho)) << c.Args.back();
    }
}

} // namespace
} // namespace zelta
