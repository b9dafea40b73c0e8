// A forma do utilizador lida dos bytes de um ficheiro: um texto de «#» e «.», ou um PNG a preto e branco.
#include "storage/FormaFicheiro.hpp"

#include "core/Erro.hpp"
#include "core/Texto.hpp"
#include "tests/support/PastaTemporaria.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace zelta {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view texto) { return {texto.begin(), texto.end()}; }

std::u16string FraseDe(std::span<const std::uint8_t> bytes) {
    try {
        LerDesenhoDeForma(bytes);
    } catch (const EZelta& e) {
        return e.Mensagem();
    }
    return u"(aceite)";
}

// Um disco preto num quadrado branco de lado pontos, em PNG; com alfa, o fundo é transparente.
std::vector<std::uint8_t> DiscoEmPng(int lado, bool alfa, int altura = 0) {
    cairo_surface_t* s =
        cairo_image_surface_create(alfa ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, lado, altura > 0 ? altura : lado);
    cairo_t* cr = cairo_create(s);
    if (!alfa) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_arc(cr, lado / 2.0, lado / 2.0, lado * 0.45, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_destroy(cr);
    std::vector<std::uint8_t> png;
    cairo_surface_write_to_png_stream(
        s,
        [](void* destino, const unsigned char* dados, unsigned int n) {
            auto* v = static_cast<std::vector<std::uint8_t>*>(destino);
            v->insert(v->end(), dados, dados + n);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    cairo_surface_destroy(s);
    return png;
}

TEST(FormaFicheiro, TextoDeCardinaisEPontos) {
    // As linhas podem acabar em CRLF e ter espaços no fim; as linhas vazias do fim não contam.
    const TDesenhoDeForma lido = LerDesenhoDeForma(Bytes(".##.\r\n####  \n####\n.##.\n\n"));
    EXPECT_FALSE(lido.Imagem);
    EXPECT_EQ(LinhasDaMascara(lido.Desenho), (std::vector<std::string>{".##.", "####", "####", ".##."}));
    // O texto fica tal qual em qualquer lado: é a análise que recusa outro tamanho.
    EXPECT_EQ(FormaParaOLado(lido, 15), lido.Desenho);
    std::string grande;
    for (int i = 0; i < 21; ++i) {
        grande += std::string(21, '#') + "\n";
    }
    struct Caso {
        std::string Texto;
        std::u16string Frase;
    };
    for (const Caso& c : {
             Caso{"", u"O ficheiro da forma está vazio: escreva uma linha de «#» (casa) e «.» (sem casa) por linha da "
                      u"grelha."},
             Caso{"\n\n", u"O ficheiro da forma está vazio: escreva uma linha de «#» (casa) e «.» (sem casa) por "
                          u"linha da grelha."},
             Caso{"##\n#x\n", u"A linha 2 da forma tem «x»; uma forma só leva «#» (casa) e «.» (sem casa)."},
             Caso{"###\n##\n###\n", u"A forma tem de ser um quadrado: tem 3 linhas, e a linha 2 tem 2 casas."},
             Caso{"##\n##\n##\n", u"A forma tem de ser um quadrado: tem 3 linhas, e a linha 1 tem 2 casas."},
             Caso{grande, u"A forma tem 21 linhas; nenhuma grelha tem mais de 20."},
         }) {
        EXPECT_EQ(FraseDe(Bytes(c.Texto)), c.Frase) << c.Texto;
    }
}

TEST(FormaFicheiro, ImagemAmostradaNoCentroDeCadaCasa) {
    for (const bool alfa : {false, true}) {
        const TDesenhoDeForma lido = LerDesenhoDeForma(DiscoEmPng(300, alfa));
        EXPECT_TRUE(lido.Imagem);
        EXPECT_EQ(lido.Desenho.Lado(), 300);
        const TMascara m = FormaParaOLado(lido, 15);
        ASSERT_EQ(m.Lado(), 15);
        // O disco de raio 0,45: o meio e as pontas da cruz do meio estão dentro, os cantos fora.
        EXPECT_TRUE(m.Contem(7, 7) && m.Contem(7, 1) && m.Contem(1, 7) && m.Contem(13, 7));
        EXPECT_FALSE(m.Contem(0, 0) || m.Contem(14, 14) || m.Contem(7, 0));
        EXPECT_TRUE(m.NumaSoPeca());
        EXPECT_NEAR(m.NumCasas(), 225 * M_PI * 0.45 * 0.45, 12);
    }
    EXPECT_EQ(FraseDe(DiscoEmPng(30, false, 20)), u"A imagem da forma tem de ser quadrada.");
    std::vector<std::uint8_t> estragado = DiscoEmPng(30, false);
    estragado.resize(estragado.size() / 2);
    EXPECT_EQ(FraseDe(estragado), u"A imagem da forma não é um PNG que se consiga ler.");
}

TEST(FormaFicheiro, FicheiroQueNaoSeLe) {
    const teste::TPastaTemporaria pasta;
    try {
        LerDesenhoDeForma(pasta.Caminho() / "nao-existe.txt");
        FAIL();
    } catch (const EZelta& e) {
        EXPECT_NE(e.Mensagem().find(u"nao-existe.txt"), std::u16string::npos) << ParaUtf8(e.Mensagem());
    }
    std::ofstream(pasta.Caminho() / "forma.txt") << "#.\n##\n";
    EXPECT_EQ(LerDesenhoDeForma(pasta.Caminho() / "forma.txt").Desenho.NumCasas(), 3);
}

} // namespace
} // namespace zelta
