// O canvas gravado da edição do navegador mede as letras com o stb_truetype: cada largura e cada altura de linha tem
// de ser a do cairo sobre o FreeType, senão a composição quebra as linhas e escolhe os tamanhos de outra maneira.
#include "web/motor/CanvasGravado.hpp"

#include "core/Recursos.hpp"
#include "core/Texto.hpp"
#include "layout/Medida.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace zelta {
namespace {

// Frases do livro, todas as letras do alfabeto e o que aparece nas regras, nos rodapés e nas capas; e as palavras do
// dicionário embutido, que são as das grelhas e das listas.
std::vector<std::u16string> Textos() {
    std::vector<std::u16string> r{
        u"Como jogar Sopa de Letras",
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZ ÀÁÂÃÇÈÉÊÍÓÔÕÚÜ",
        u"abcdefghijklmnopqrstuvwxyz àáâãçèéêíóôõúü",
        u"0123456789 «Puzzle 12» – página 3 de 130… (soluções); ISBN 978-972-0-00000-0 © 2026",
        u"W",
        u"i",
        u" ",
        u"\u00A0",
        u"\uFFFD",
        u"\U0001F600",
        std::u16string{u'a', 0xD800, u'b'},
    };
    const auto bytes = LerRecurso(u"DICIONARIO");
    std::istringstream linhas(std::string(bytes->begin(), bytes->end()));
    std::string linha;
    for (int i = 0; i < 3000 && std::getline(linhas, linha); ++i) {
        if (!linha.empty() && linha.back() == '\r') {
            linha.pop_back();
        }
        if (!linha.empty() && linha[0] != '#') {
            r.push_back(DeUtf8(linha));
        }
    }
    return r;
}

TEST(CanvasGravado, MedeComoOCairoEmTodasAsLetras) {
    const std::vector<std::u16string> textos = Textos();
    const double tamanhos[] = {6, 7.5, 8, 9, 10, 10.5, 11, 12, 13.3, 14, 16, 18.5, 20, 24, 28, 36, 48, 72};
    std::size_t medidas = 0;
    for (const TFonteLivro fonte : {TFonteLivro::flLiberation, TFonteLivro::flAndika, TFonteLivro::flOpenDyslexic}) {
        const auto cairo = CanvasDeMedida(fonte);
        TLetrasGravadas letras(fonte);
        TCanvasGravado gravado(letras, 210, 297);
        for (const double tamanho : tamanhos) {
            ASSERT_EQ(gravado.AlturaTexto(tamanho), cairo->AlturaTexto(tamanho))
                << ParaUtf8(DadosFonte(fonte).Opcao) << " " << tamanho;
            for (const bool negrito : {false, true}) {
                for (const std::u16string& texto : textos) {
                    ASSERT_EQ(gravado.LarguraTexto(texto, tamanho, negrito),
                              cairo->LarguraTexto(texto, tamanho, negrito))
                        << ParaUtf8(DadosFonte(fonte).Opcao) << " " << tamanho << (negrito ? " negrito «" : " «")
                        << ParaUtf8(texto) << "»";
                    ++medidas;
                }
            }
        }
    }
    std::cout << medidas << " larguras iguais às do cairo\n";
}

// O que a página do navegador repete: o texto já alinhado na linha de base, em pontos.
TEST(CanvasGravado, GravaOTextoAlinhadoNaLinhaDeBase) {
    TLetrasGravadas letras(TFonteLivro::flAndika);
    TCanvasGravado c(letras, 210, 297);
    const double largura = c.LarguraTexto(u"Olá", 12, true);
    c.Texto(105, 20, u"Olá", 12, true, 0, TAlinhamento::alCentro);
    c.Linha(10, 10, 20, 10, 0.5, 128);
    c.Rectangulo(10, 10, 5, 5, 1, -1, 200);
    const std::string json = c.Json();
    // 105 mm = 1240 unidades a 300 por polegada; o início centrado recua metade da largura inteira.
    const int larguraPx = static_cast<int>(std::lround(largura / 25.4 * 300));
    const int x0 = 1240 - larguraPx / 2;
    std::ostringstream x;
    x << "[\"T\"," << x0 * 0.24;
    EXPECT_NE(json.find(x.str()), std::string::npos) << json;
    EXPECT_NE(json.find(",\"Olá\",12,3,0]"), std::string::npos) << json;
    EXPECT_NE(json.find("[\"L\",28.32,28.32,56.64,28.32,0.48,128]"), std::string::npos) << json;
    // Sem contorno, o preenchimento cobre também a última coluna e a última linha.
    EXPECT_NE(json.find("[\"R\",28.32,28.32,14.4,14.4,0.96,-1,200]"), std::string::npos) << json;
    EXPECT_EQ(json.rfind("{\"largura\":595.2756,\"altura\":841.8898,\"ops\":[", 0), 0U) << json;
}

} // namespace
} // namespace zelta
