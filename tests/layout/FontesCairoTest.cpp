// As letras do livro embutidas: cada uma, normal e negrito, tem um glifo para tudo o que um livro escreve (uma letra
// sem ele sairia numa caixa vazia no PDF).
#include "layout/FontesCairo.hpp"

#include "core/Texto.hpp"
#include "layout/Capa.hpp"
#include "layout/Paginas.hpp"
#include "print/Formato.hpp"
#include "tests/support/CanvasGravador.hpp"
#include "tests/support/PuzzlesFabricados.hpp"
#include "themes/Biblioteca.hpp"

#include <gtest/gtest.h>

#include <set>

namespace zelta {
namespace {

// Tudo o que um livro pode escrever sem vir do utilizador: o alfabeto da grelha, os juntores e os algarismos, os
// textos que a composição escreve (regras, capa, títulos, rodapés, a capa para impressão) e os nomes e as
// palavras dos temas embutidos.
std::set<char16_t> CaracteresDoLivro() {
    std::set<char16_t> r;
    const auto juntar = [&r](std::u16string_view t) {
        for (const char16_t c : t) {
            r.insert(c);
        }
    };
    for (char16_t c = 0; c < 0x300; ++c) {
        if (LetraValida(c)) {
            r.insert(c);
        }
    }
    juntar(u" -'0123456789");
    for (const TTema& t : TemasDosRecursos()) {
        juntar(t.Nome);
        juntar(t.Grupo);
        for (const auto& p : t.Palavras) {
            juntar(p.Texto);
        }
    }
    for (const bool grande : {false, true}) {
        TDadosLivro livro;
        livro.Config = teste::ConfigDeTeste(3, 15, 20);
        livro.Config.Titulo = u"Férias de Verão";
        livro.Impressao.LetraGrande = grande;
        livro.Puzzles = teste::PuzzlesFabricados(3, 15, 20);
        teste::TDestinoGravador destino;
        TCompositorLivro(livro).Compor(destino);
        auto capa = std::make_shared<teste::TCanvasGravador>();
        DesenharCapaImpressao(*capa, GeometriaDaCapa(livro.Impressao.Formato, 130, TPapel::ppBranco), livro);
        destino.Paginas.push_back(capa);
        for (const auto& pagina : destino.Paginas) {
            for (const auto& t : pagina->Textos()) {
                juntar(t.Texto);
            }
        }
    }
    return r;
}

TEST(FontesCairo, CadaLetraDoLivroTemGlifoParaTudoOQueOLivroEscreve) {
    const std::set<char16_t> caracteres = CaracteresDoLivro();
    // O conjunto tem o que importa: as letras acentuadas, o travessão dos títulos das soluções, o ©.
    for (const char16_t c : {u'Ã', u'Ç', u'Ü', u'È', u'—', u'©', u'×', u'#'}) {
        EXPECT_TRUE(caracteres.contains(c)) << ParaUtf8(std::u16string(1, c));
    }
    for (const TFonteLivro fonte : TodasAsFontes) {
        TFontesCairo fontes(fonte);
        for (const bool negrito : {false, true}) {
            TFonteMedida& f = fontes.Fonte(negrito, 100);
            for (const char16_t c : caracteres) {
                EXPECT_NE(f.Glifo(c).Indice, 0U) << ParaUtf8(DadosFonte(fonte).Opcao) << (negrito ? " negrito" : "")
                                                 << ": falta «" << ParaUtf8(std::u16string(1, c)) << "»";
            }
            // A conta apanha uma falta: nenhuma das três tem ideogramas.
            EXPECT_EQ(f.Glifo(u'\u4E00').Indice, 0U) << ParaUtf8(DadosFonte(fonte).Opcao);
        }
    }
}

// As três letras são mesmo diferentes, e o negrito de cada uma é outro desenho, mais largo.
TEST(FontesCairo, CadaLetraTemNormalENegritoProprios) {
    std::set<double> larguras;
    for (const TFonteLivro fonte : TodasAsFontes) {
        TFontesCairo fontes(fonte);
        const double normal = fontes.Fonte(false, 1000).Glifo(u'A').Avanco;
        const double negrito = fontes.Fonte(true, 1000).Glifo(u'A').Avanco;
        EXPECT_GT(negrito, normal) << ParaUtf8(DadosFonte(fonte).Opcao);
        larguras.insert(normal);
    }
    EXPECT_EQ(larguras.size(), std::size(TodasAsFontes));
}

} // namespace
} // namespace zelta
