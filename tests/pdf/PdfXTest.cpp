// O livro e a capa para uma gráfica (PDF/X-1a), julgados pelo scripts/verificar-pdf, pelo Ghostscript e pelo
// poppler.
#include "layout/Pdf.hpp"

#include "pdf/DocumentoPdf.hpp"
#include "tests/support/Comando.hpp"
#include "tests/support/PastaTemporaria.hpp"
#include "tests/support/PuzzlesFabricados.hpp"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace zelta {
namespace {

namespace fs = std::filesystem;

std::string Correr(const std::string& comando, int* rc = nullptr) {
    return teste::SaidaDoComando(comando + " 2>&1", rc);
}

void Gravar(const fs::path& nome, const std::vector<unsigned char>& bytes) {
    std::ofstream(nome, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Um livro com o selo da licença (uma imagem RGB com máscara suave) e uma capa azul.
TDadosLivro Livro(std::int32_t n, TGrafica grafica) {
    TDadosLivro l;
    l.Config = teste::ConfigDeTeste(n, 10, 10);
    l.Puzzles = teste::PuzzlesFabricados(n, 10, 10);
    l.Autoria.Autor = u"Ana Lopes";
    l.Autoria.Licenca = TLicenca::lcCcBy;
    l.Autoria.Cor = TCorCapa::ccAzul;
    l.Impressao.Grafica = grafica;
    return l;
}

// Os requisitos que o scripts/verificar-pdf dá por não cumpridos.
std::set<std::string> NaoCumpridos(const std::string& relatorio) {
    std::set<std::string> r;
    const std::regex linha("não cumprido: ([^(]+) \\(");
    for (std::sregex_iterator i(relatorio.begin(), relatorio.end(), linha), fim; i != fim; ++i) {
        r.insert((*i)[1]);
    }
    return r;
}

// Uma imagem PGM (P5, 8 bits) como a escrevem o pdftoppm e o Ghostscript.
struct TPgm {
    int Largura = 0;
    int Altura = 0;
    std::string Pixeis;
    int At(int x, int y) const { return static_cast<unsigned char>(Pixeis[static_cast<std::size_t>(y * Largura + x)]); }
};

TPgm LerPgm(const fs::path& nome) {
    std::ifstream f(nome, std::ios::binary);
    std::string magia;
    f >> magia;
    int campos[3] = {};
    for (int& c : campos) {
        while (f >> std::ws && f.peek() == '#') {
            std::string comentario;
            std::getline(f, comentario);
        }
        f >> c;
    }
    f.get();
    TPgm p{campos[0], campos[1], {}};
    p.Pixeis.assign(std::istreambuf_iterator<char>(f), {});
    EXPECT_EQ(magia, "P5") << nome;
    EXPECT_EQ(p.Pixeis.size(), static_cast<std::size_t>(p.Largura * p.Altura)) << nome;
    return p;
}

// Os pixeis de a cujo valor fica fora do que b tem à volta, até Vizinhanca pixeis (0,34 mm) para cada lado, com a
// folga de Tolerancia níveis: cada motor arredonda as arestas, as linhas finas e as letras à grelha de pixeis à sua
// maneira, mas uma aresta fica entre o claro e o escuro que o outro tem ali perto; uma letra, um traço ou um
// cinzento que falte não fica.
constexpr int Vizinhanca = 2;
constexpr int Tolerancia = 24;
// Pixeis soltos que um dos motores acende ou apaga onde duas arestas quase se tocam.
constexpr int PixeisSoltos = 8;
int PixeisSemPar(const TPgm& a, const TPgm& b) {
    const int largura = std::min(a.Largura, b.Largura);
    const int altura = std::min(a.Altura, b.Altura);
    int sem = 0;
    for (int y = 0; y < altura; ++y) {
        for (int x = 0; x < largura; ++x) {
            const int v = a.At(x, y);
            // Quase todos os pixeis são iguais nos dois: só os outros procuram à volta.
            if (v == b.At(x, y)) {
                continue;
            }
            int minimo = 255;
            int maximo = 0;
            for (int by = std::max(0, y - Vizinhanca); by <= std::min(altura - 1, y + Vizinhanca); ++by) {
                for (int bx = std::max(0, x - Vizinhanca); bx <= std::min(largura - 1, x + Vizinhanca); ++bx) {
                    minimo = std::min(minimo, b.At(bx, by));
                    maximo = std::max(maximo, b.At(bx, by));
                }
            }
            sem += v < minimo - Tolerancia || v > maximo + Tolerancia ? 1 : 0;
        }
    }
    return sem;
}

class PdfX : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1); }
    void TearDown() override { ::unsetenv("SOURCE_DATE_EPOCH"); }
    const teste::TPastaTemporaria Temporaria;
    const fs::path& Pasta = Temporaria.Caminho();
};

// O livro (composto em duas partes juntadas) e a capa a cores cumprem tudo, com o perfil cinzento no livro e o
// CMYK na capa; a data vem de SOURCE_DATE_EPOCH e os mesmos dados dão os mesmos bytes. Um livro simples falha o
// que é de PDF/X.
TEST_F(PdfX, LivroECapaCumpremTudoEOLivroSimplesNao) {
    const auto livro = Livro(20, TGrafica::grPdfX);
    const TPdfDoLivro pdf = LivroEmPdf(livro);
    EXPECT_EQ(pdf.Bytes, LivroEmPdf(livro).Bytes);
    Gravar(Pasta / "livro.pdf", pdf.Bytes);
    Gravar(Pasta / "capa.pdf", CapaEmPdf(livro, pdf.Paginas, TPapel::ppBranco).Bytes);
    Gravar(Pasta / "simples.pdf", LivroEmPdf(Livro(2, TGrafica::grNenhuma)).Bytes);

    int rc = 0;
    const std::string verificar = std::string(ZELTA_VERIFICAR_PDF) + " '" + (Pasta / "livro.pdf").string() + "' '";
    const auto relatorio = Correr(verificar + (Pasta / "capa.pdf").string() + "'", &rc);
    EXPECT_EQ(rc, 0) << relatorio;
    EXPECT_EQ(NaoCumpridos(relatorio), std::set<std::string>{}) << relatorio;
    const auto capa = relatorio.find("capa.pdf:");
    EXPECT_LT(relatorio.find("perfil ICC GRAY "), capa) << relatorio;
    // A capa a cores nomeia a condição SWOP registada, sem perfil.
    EXPECT_GT(relatorio.find("CGATS TR 001, sem /DestOutputProfile, /RegistryName http://www.color.org"), capa)
        << relatorio;
    const auto info = Correr("pdfinfo -isodates '" + (Pasta / "livro.pdf").string() + "'");
    EXPECT_TRUE(std::regex_search(info, std::regex("CreationDate: +2023-11-14T22:13:20"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("PDF version: +1.3"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +" + std::to_string(pdf.Paginas)))) << info;

    const auto simples = Correr(std::string(ZELTA_VERIFICAR_PDF) + " '" + (Pasta / "simples.pdf").string() + "'", &rc);
    EXPECT_EQ(rc, 1) << simples;
    const std::set<std::string> esperados{"PDF 1.3",
                                          "sem fluxos de objetos",
                                          "versão PDF/X",
                                          "/Trapped /False",
                                          "datas de criação e de modificação",
                                          "intenção de saída com perfil ICC ou condição registada",
                                          "só DeviceGray e DeviceCMYK",
                                          "sem grupos de transparência",
                                          "TrimBox e BleedBox em todas as páginas"};
    EXPECT_EQ(NaoCumpridos(simples), esperados) << simples;
}

// As cores que não são cinzentos: pela luminância no miolo, em CMYK numa capa; os cinzentos ficam o mesmo valor.
TEST_F(PdfX, CoresEmCinzentoOuCmyk) {
    const struct {
        bool ACores;
        double R, G, B;
        const char* Esperado;
    } casos[] = {{false, 1, 0, 0, "0.3 g"},
                 {false, 0.502, 0.502, 0.502, "0.502 g"},
                 {true, 1, 0, 0, "0 1 1 0 k"},
                 {true, 0.2, 0.4, 0.8, "0.75 0.5 0 0.2 k"},
                 {true, 0.647, 0.647, 0.647, "0.647 g"}};
    for (const auto& c : casos) {
        TDocumentoPdf doc(200, 200);
        doc.DefinirPdfX(true);
        doc.DefinirACores(c.ACores);
        cairo_t* cr = doc.AddPage();
        cairo_set_source_rgb(cr, c.R, c.G, c.B);
        cairo_rectangle(cr, 10, 10, 100, 100);
        cairo_fill(cr);
        const auto nome = Pasta / "cor.pdf";
        Gravar(nome, doc.Terminar());
        const auto conteudo = Correr("qpdf --qdf --object-streams=disable '" + nome.string() + "' -");
        EXPECT_NE(conteudo.find(std::string("\n") + c.Esperado + " "), std::string::npos) << c.Esperado << "\n"
                                                                                          << conteudo.substr(0, 3000);
        EXPECT_EQ(conteudo.find(" rg\n"), std::string::npos) << c.Esperado;
    }
}

// Uma imagem com transparência (o cairo escreve-a RGB com máscara suave) assenta no branco: o vermelho a meio fica
// (1; 0,5; 0,5), em cinzento pela luminância no miolo e em CMYK numa capa, e o desenho dá essa cor.
TEST_F(PdfX, ImagemComMascaraAssentaNoBranco) {
    for (const bool aCores : {false, true}) {
        TDocumentoPdf doc(100, 100);
        doc.DefinirPdfX(true);
        doc.DefinirACores(aCores);
        cairo_t* cr = doc.AddPage();
        cairo_surface_t* imagem = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
        cairo_t* pincel = cairo_create(imagem);
        cairo_set_source_rgba(pincel, 1, 0, 0, 0.5);
        cairo_paint(pincel);
        cairo_destroy(pincel);
        cairo_scale(cr, 100, 100);
        cairo_set_source_surface(cr, imagem, 0, 0);
        cairo_paint(cr);
        cairo_surface_destroy(imagem);
        const auto nome = Pasta / "imagem.pdf";
        Gravar(nome, doc.Terminar());

        int rc = 0;
        const auto relatorio = Correr(std::string(ZELTA_VERIFICAR_PDF) + " '" + nome.string() + "'", &rc);
        EXPECT_EQ(NaoCumpridos(relatorio), std::set<std::string>{}) << relatorio;
        Correr("pdftoppm -r 72 -gray -f 1 -l 1 '" + nome.string() + "' '" + (Pasta / "imagem").string() + "'");
        const TPgm p = LerPgm(Pasta / "imagem-1.pgm");
        // 0,3 + 0,59 × 0,5 + 0,11 × 0,5 = 0,65 (166); o CMYK (0; 0,5; 0,5; 0) desenha-se pela conversão do poppler.
        EXPECT_NEAR(p.At(10, 10), aCores ? 191 : 166, aCores ? 40 : 2) << aCores;
    }
}

// Cada página, desenhada pelo Ghostscript e pelo poppler a 150 ppp em cinzento, dá a mesma imagem: nenhum pixel
// fica fora do que o outro desenho tem à volta. Sem suavização nos dois: a das linhas finas não se compara (um
// pixel preto num, dois cinzentos no outro).
TEST_F(PdfX, GhostscriptEPopplerDesenhamAsMesmasPaginas) {
    for (const TGrafica grafica : {TGrafica::grNenhuma, TGrafica::grPdfX}) {
        const auto pasta = Pasta / (grafica == TGrafica::grPdfX ? "pdfx" : "simples");
        fs::create_directories(pasta);
        const auto livro = Livro(1, grafica);
        const TPdfDoLivro pdf = LivroEmPdf(livro);
        const auto nome = pasta / "livro.pdf";
        Gravar(nome, pdf.Bytes);
        int rc = 0;
        const auto saida = Correr("pdftoppm -r 150 -gray -aa no -aaVector no '" + nome.string() + "' '" +
                                      (pasta / "poppler").string() + "'",
                                  &rc);
        ASSERT_EQ(rc, 0) << saida;
        const auto saidaGs = Correr("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -r150 -sOutputFile='" +
                                        (pasta / "gs-%02d.pgm").string() + "' '" + nome.string() + "'",
                                    &rc);
        ASSERT_EQ(rc, 0) << saidaGs;
        // Os nomes que cada um dá às páginas, por ordem.
        std::vector<fs::path> poppler;
        std::vector<fs::path> gs;
        for (const auto& e : fs::directory_iterator(pasta)) {
            if (e.path().extension() == ".pgm") {
                (e.path().filename().string().starts_with("gs-") ? gs : poppler).push_back(e.path());
            }
        }
        std::sort(poppler.begin(), poppler.end());
        std::sort(gs.begin(), gs.end());
        ASSERT_EQ(poppler.size(), static_cast<std::size_t>(pdf.Paginas));
        ASSERT_EQ(gs.size(), poppler.size());
        for (std::size_t p = 0; p < gs.size(); ++p) {
            const TPgm a = LerPgm(poppler[p]);
            const TPgm b = LerPgm(gs[p]);
            const auto sufixo = gs[p].filename().string();
            EXPECT_LE(std::abs(a.Largura - b.Largura), 1) << sufixo;
            EXPECT_LE(std::abs(a.Altura - b.Altura), 1) << sufixo;
            EXPECT_LE(PixeisSemPar(a, b), PixeisSoltos) << sufixo;
            EXPECT_LE(PixeisSemPar(b, a), PixeisSoltos) << sufixo;
        }
    }
}

} // namespace
} // namespace zelta
