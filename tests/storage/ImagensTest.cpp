// As imagens do livro gravadas com ele: os nomes, o PNG (cinzento de 8 bits, 300 ppp, fundo branco, a própria página
// do PDF), o SVG lido por outro programa (rsvg-convert), e uma gravação que falha ou se cancela sem deixar nada.
#include "layout/Imagens.hpp"
#include "core/Erro.hpp"
#include "storage/GravacaoLivro.hpp"
#include "tests/support/PastaTemporaria.hpp"
#include "tests/support/PuzzlesFabricados.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

namespace zelta {
namespace {

namespace fs = std::filesystem;

TDadosLivro LivroDe(std::int32_t puzzles) {
    TDadosLivro livro;
    livro.Config = teste::ConfigDeTeste(puzzles, 12, 12);
    livro.Puzzles = teste::PuzzlesFabricados(puzzles, 12, 12);
    return livro;
}

std::uint32_t Grande32(const std::string& b, std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 3]));
}

// O que o cabeçalho de um PNG diz: largura, altura, bits por canal, tipo de cor (0 cinzento, 2 RGB) e os pontos por
// metro do pHYs (0 sem ele).
struct TCabecalhoPng {
    std::uint32_t Largura = 0, Altura = 0;
    int Bits = 0, Cor = -1;
    std::uint32_t PorMetroX = 0, PorMetroY = 0;
};

TCabecalhoPng CabecalhoPng(const std::string& png) {
    TCabecalhoPng c;
    if (png.size() < 33 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || png.compare(12, 4, "IHDR") != 0) {
        return c;
    }
    c.Largura = Grande32(png, 16);
    c.Altura = Grande32(png, 20);
    c.Bits = static_cast<unsigned char>(png[24]);
    c.Cor = static_cast<unsigned char>(png[25]);
    for (std::size_t i = 8; i + 8 <= png.size();) {
        const std::uint32_t n = Grande32(png, i);
        const std::string tipo = png.substr(i + 4, 4);
        if (tipo == "IDAT") {
            break; // o pHYs só vale antes dos dados
        }
        if (tipo == "pHYs" && n == 9 && png[i + 16] == 1) {
            c.PorMetroX = Grande32(png, i + 8);
            c.PorMetroY = Grande32(png, i + 12);
        }
        i += 12 + n;
    }
    return c;
}

// Um PNG descodificado pelo cairo, em RGB; o cinzento de cada ponto é o verde.
class TPngLido {
public:
    explicit TPngLido(const fs::path& png) : FSuperficie(cairo_image_surface_create_from_png(png.c_str())) {}
    ~TPngLido() { cairo_surface_destroy(FSuperficie); }
    TPngLido(const TPngLido&) = delete;
    TPngLido& operator=(const TPngLido&) = delete;

    bool Lido() const { return cairo_surface_status(FSuperficie) == CAIRO_STATUS_SUCCESS; }
    int Largura() const { return cairo_image_surface_get_width(FSuperficie); }
    int Altura() const { return cairo_image_surface_get_height(FSuperficie); }
    int Cinza(int x, int y) const {
        std::uint32_t p = 0;
        std::memcpy(
            &p, cairo_image_surface_get_data(FSuperficie) + y * cairo_image_surface_get_stride(FSuperficie) + x * 4, 4);
        return static_cast<int>((p >> 8) & 0xFF);
    }
    // Os pontos mais escuros do que meio cinzento.
    std::int64_t Escuros() const {
        std::int64_t n = 0;
        for (int y = 0; y < Altura(); ++y) {
            for (int x = 0; x < Largura(); ++x) {
                n += Cinza(x, y) < 128 ? 1 : 0;
            }
        }
        return n;
    }

private:
    cairo_surface_t* FSuperficie;
};

// Fundo branco nos quatro cantos e tinta no meio.
void EsperarFundoBrancoComTinta(const TPngLido& png, const std::string& nome) {
    ASSERT_TRUE(png.Lido()) << nome;
    const std::pair<int, int> cantos[] = {
        {0, 0}, {png.Largura() - 1, 0}, {0, png.Altura() - 1}, {png.Largura() - 1, png.Altura() - 1}};
    for (const auto& [x, y] : cantos) {
        EXPECT_EQ(png.Cinza(x, y), 255) << nome << " em " << x << ", " << y;
    }
    EXPECT_GT(png.Escuros(), png.Largura() * png.Altura() / 500) << nome;
}

int Correr(const std::string& comando) { return std::system((comando + " >/dev/null 2>&1").c_str()); }

std::string Aspas(const fs::path& p) { return "'" + p.string() + "'"; }

std::set<std::string> Nomes(const fs::path& pasta) {
    std::set<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta)) {
        r.insert(e.path().filename().string());
    }
    return r;
}

TEST(ImagensDoLivro, UmLivroDeDoisPuzzlesGravaAsNoveImagensNumaPastaNova) {
    const teste::TPastaTemporaria pasta;
    const fs::path imagens = pasta.Caminho() / "imagens";
    TFicheirosDoLivro f;
    f.Pdf = pasta.Caminho() / "livro.pdf";
    f.Imagens = imagens;
    ASSERT_EQ(GravarFicheirosDoLivro(f, LivroDe(2), {}), 8);
    EXPECT_EQ(Nomes(pasta.Caminho()), (std::set<std::string>{"imagens", "livro.pdf"}));
    ASSERT_EQ(Nomes(imagens),
              (std::set<std::string>{"capa.png", "puzzle-01.png", "puzzle-01.svg", "puzzle-02.png", "puzzle-02.svg",
                                     "solucao-01.png", "solucao-01.svg", "solucao-02.png", "solucao-02.svg"}));

    // Os PNG: cinzento de 8 bits a 300 ppp (11 811 pontos por metro), um A4 com 2480 × 3508 pontos.
    for (const char* nome : {"puzzle-02.png", "solucao-01.png", "capa.png"}) {
        const TCabecalhoPng c = CabecalhoPng(teste::LerBytes(imagens / nome));
        EXPECT_EQ(c.Bits, 8) << nome;
        EXPECT_EQ(c.Cor, 0) << nome;
        EXPECT_EQ(c.PorMetroX, 11811U) << nome;
        EXPECT_EQ(c.PorMetroY, 11811U) << nome;
        if (std::string(nome) != "solucao-01.png") {
            EXPECT_EQ(c.Largura, 2480U) << nome;
            EXPECT_EQ(c.Altura, 3508U) << nome;
        }
        EsperarFundoBrancoComTinta(TPngLido(imagens / nome), nome);
    }
    // Uma solução é a sua parte da página das soluções: um bloco de menos de meia página.
    const TCabecalhoPng solucao = CabecalhoPng(teste::LerBytes(imagens / "solucao-02.png"));
    EXPECT_GT(solucao.Largura, 800U);
    EXPECT_LT(solucao.Largura, 1240U);

    // O PNG do puzzle é a página do PDF: o pdftocairo desenha a página 4 do PDF a cinzento a 300 ppp, e só umas
    // arestas das letras (que ele desenha com outras opções da letra) ficam do outro lado do meio cinzento; um ponto
    // de desvio em qualquer sentido já passaria dos 15 %.
    ASSERT_EQ(Correr("pdftocairo -f 4 -l 4 -r 300 -gray -png -singlefile " + Aspas(f.Pdf) + " " +
                     Aspas(pasta.Caminho() / "pagina")),
              0);
    const TPngLido pdf(pasta.Caminho() / "pagina.png");
    const TPngLido png(imagens / "puzzle-01.png");
    ASSERT_TRUE(pdf.Lido() && png.Lido());
    // O pdftocairo arredonda o tamanho para cima (2481 pontos de largura): compara-se o que os dois têm.
    ASSERT_LE(std::abs(pdf.Largura() - png.Largura()), 1);
    ASSERT_LE(std::abs(pdf.Altura() - png.Altura()), 1);
    std::int64_t diferentes = 0;
    for (int y = 0; y < std::min(png.Altura(), pdf.Altura()); ++y) {
        for (int x = 0; x < std::min(png.Largura(), pdf.Largura()); ++x) {
            diferentes += (pdf.Cinza(x, y) < 128) != (png.Cinza(x, y) < 128) ? 1 : 0;
        }
    }
    EXPECT_LT(diferentes * 20, png.Escuros()) << "de " << png.Escuros() << " pontos escuros";

    // O SVG mede o mesmo que o PNG, em pontos (2480 / 300 pol.), e o rsvg-convert lê-o e desenha-o: a 96 ppp, um A4
    // tem 794 × 1123 pontos.
    const std::string svg = teste::LerBytes(imagens / "puzzle-01.svg");
    EXPECT_NE(svg.find("width=\"595.2pt\" height=\"841.92pt\""), std::string::npos) << svg.substr(0, 300);
    for (const char* nome : {"puzzle-01", "solucao-02"}) {
        const fs::path desenho = pasta.Caminho() / (std::string(nome) + "-rsvg.png");
        ASSERT_EQ(
            Correr("rsvg-convert -b white -o " + Aspas(desenho) + " " + Aspas(imagens / (std::string(nome) + ".svg"))),
            0)
            << nome;
        const TPngLido lido(desenho);
        EsperarFundoBrancoComTinta(lido, nome);
        if (std::string(nome) == "puzzle-01") {
            EXPECT_EQ(lido.Largura(), 794);
            EXPECT_EQ(lido.Altura(), 1123);
        }
    }
}

// A capa de cor sai a cores; o SVG não depende do que se compôs antes; os nomes levam três algarismos num livro de
// 100 puzzles, para se ordenarem bem.
TEST(ImagensDoLivro, CapaDeCorENomesDeUmLivroDeCemPuzzles) {
    TDadosLivro livro = LivroDe(2);
    livro.Autoria.Cor = TCorCapa::ccVerde;
    TImagensDoLivro imagens(livro);
    ASSERT_EQ(imagens.Quantas(), 9U);
    const TImagemDoLivro capa = imagens.Imagem(8);
    EXPECT_EQ(capa.Nome, "capa.png");
    const TCabecalhoPng c = CabecalhoPng(std::string(capa.Bytes.begin(), capa.Bytes.end()));
    EXPECT_EQ(c.Cor, 2);
    EXPECT_EQ(c.Largura, 2480U);

    // O mesmo SVG outra vez, depois de o cairo ter feito mais superfícies, sai igual, byte a byte.
    const TImagemDoLivro svg = imagens.Imagem(1);
    EXPECT_EQ(TImagensDoLivro(livro).Imagem(1).Bytes, svg.Bytes);

    const TImagensDoLivro cem(LivroDe(100));
    ASSERT_EQ(cem.Quantas(), 401U);
    EXPECT_EQ(cem.Nome(0), "puzzle-001.png");
    EXPECT_EQ(cem.Nome(199), "puzzle-100.svg");
    EXPECT_EQ(cem.Nome(200), "solucao-001.png");
    EXPECT_EQ(cem.Nome(400), "capa.png");
    for (std::size_t i = 0; i < cem.Quantas(); i += 37) {
        EXPECT_TRUE(NomeDeImagemDoLivro(cem.Nome(i))) << cem.Nome(i);
    }
    for (const char* nome : {"puzzle-1.png", "puzzle-01.jpg", "capa.svg", "solucao-0001.png", "livro.pdf"}) {
        EXPECT_FALSE(NomeDeImagemDoLivro(nome)) << nome;
    }
}

// Uma imagem que não se grava deixa tudo como estava: o PDF não fica, as imagens antigas ficam as mesmas e nenhum
// temporário sobra. Cancelada a meio das imagens, a pasta criada para elas também desaparece. E as imagens não podem
// ficar no lugar de outro destino.
TEST(ImagensDoLivro, FalhaOuCancelamentoNaoDeixaNada) {
    const teste::TPastaTemporaria pasta;
    const fs::path imagens = pasta.Caminho() / "imagens";
    teste::EscreverBytes(imagens / "puzzle-01.png", "antigo");
    fs::create_directories(imagens / "solucao-02.svg"); // uma pasta no lugar de uma imagem
    const auto antes = teste::Retrato(pasta.Caminho());
    TFicheirosDoLivro f;
    f.Pdf = pasta.Caminho() / "livro.pdf";
    f.Imagens = imagens;
    try {
        GravarFicheirosDoLivro(f, LivroDe(2), {});
        ADD_FAILURE() << "gravou";
    } catch (const ECancelado&) {
        ADD_FAILURE() << "cancelou";
    } catch (const EZelta& e) {
        EXPECT_NE(e.Mensagem().find(u"solucao-02.svg»: é uma pasta."), std::u16string::npos);
    }
    EXPECT_EQ(teste::Retrato(pasta.Caminho()), antes);

    fs::remove_all(imagens);
    // Pede-se o cancelamento mal a pasta das imagens existe: antes da primeira imagem.
    EXPECT_THROW(GravarFicheirosDoLivro(f, LivroDe(2), {}, [&imagens] { return fs::exists(imagens); }), ECancelado);
    EXPECT_EQ(Nomes(pasta.Caminho()), std::set<std::string>{});

    for (const fs::path& pdf : {imagens, imagens / "capa.png", imagens / "." / "solucao-07.svg"}) {
        f.Pdf = pdf;
        EXPECT_EQ(ConflitoDeDestinos(f),
                  u"As imagens não podem ficar no lugar do PDF, do JSON, da capa ou do livro que se imprime outra vez.")
            << pdf;
    }
    f.Pdf = imagens / "livro.pdf";
    EXPECT_EQ(ConflitoDeDestinos(f), std::nullopt);
}

} // namespace
} // namespace zelta
