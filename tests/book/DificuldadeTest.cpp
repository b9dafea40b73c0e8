#include "book/Dificuldade.hpp"

#include "TemasDeTeste.hpp"
#include "VerificacaoBruta.hpp"
#include "book/Livro.hpp"
#include "book/Verificacao.hpp"
#include "core/Texto.hpp"
#include "generation/Formas.hpp"
#include "tests/support/PastaTemporaria.hpp"
#include "themes/Catalogo.hpp"
#include "themes/Dicionario.hpp"
#include "tools/Medidas.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelta {
namespace {

TConfigLivro NoNivel(TDificuldade dificuldade, std::int32_t lado, std::int32_t puzzles) {
    TConfigLivro c;
    c.NumPuzzles = puzzles;
    c.Lado = lado;
    c.Grupo = u"Dicionário";
    c.Semente = 11;
    c.Dificuldade = dificuldade;
    return OpcoesDaDificuldade(c);
}

TEST(Dificuldade, OpcoesDeCadaNivelEOQueSeDaAParte) {
    struct Caso {
        TDificuldade Dificuldade;
        std::int32_t Lado;
        TModoDirecoes Modo;
        std::int32_t MinLetras, MaxLetras, Palavras;
    };
    for (const Caso& c : {
             Caso{TDificuldade::dfFacil, 10, TModoDirecoes::mdSimples, 4, 7, 10}, // nunca abaixo de 10 palavras
             Caso{TDificuldade::dfMedia, 15, TModoDirecoes::mdDiagonais, 4, 9, 15},
             Caso{TDificuldade::dfDificil, 12, TModoDirecoes::mdTodas, 5, 12, 15},
             Caso{TDificuldade::dfMuitoDificil, 20, TModoDirecoes::mdTodas, 6, 20, 30},
             Caso{TDificuldade::dfProgressiva, 15, TModoDirecoes::mdTodas, 4, 15, 20}, // o teto de todos os níveis
         }) {
        const TConfigLivro config = NoNivel(c.Dificuldade, c.Lado, 8);
        EXPECT_EQ(config.Modo, c.Modo);
        EXPECT_EQ(config.MinLetras, c.MinLetras);
        EXPECT_EQ(config.MaxLetras, c.MaxLetras);
        EXPECT_EQ(config.NumPalavras, c.Palavras);
        EXPECT_TRUE(
            OpcoesForaDaDificuldade(config, TIntervalos{.MaxMinLetras = 6, .MaxMaxLetras = c.Lado, .MaxPalavras = 30})
                .empty());
    }
    TConfigLivro dada = NoNivel(TDificuldade::dfDificil, 15, 8);
    dada.Modo = TModoDirecoes::mdSimples;
    dada.NumPalavras = 12;
    EXPECT_EQ(OpcoesForaDaDificuldade(dada, TIntervalos{.MaxMinLetras = 6, .MaxMaxLetras = 15, .MaxPalavras = 20}),
              (std::vector<std::u16string>{u"Direções: «Difícil» pede «Todas»; vale a opção dada, «Simples».",
                                           u"Palavras por puzzle: «Difícil» pede 20; vale a opção dada, 12."}));
    // Os temas podem não ter palavras tão compridas: o nível conta dentro dos limites deles.
    TConfigLivro curta = NoNivel(TDificuldade::dfMuitoDificil, 15, 8);
    curta.MaxLetras = 11;
    EXPECT_TRUE(
        OpcoesForaDaDificuldade(curta, TIntervalos{.MaxMinLetras = 6, .MaxMaxLetras = 11, .MaxPalavras = 20}).empty());
}

TEST(Dificuldade, OProgressivoSobeEmQuatroPartes) {
    std::vector<TNivel> niveis;
    for (std::int32_t i = 0; i < 8; ++i) {
        niveis.push_back(NivelDoPuzzle(TDificuldade::dfProgressiva, i, 8));
    }
    EXPECT_EQ(niveis, (std::vector<TNivel>{TNivel::nvFacil, TNivel::nvFacil, TNivel::nvMedia, TNivel::nvMedia,
                                           TNivel::nvDificil, TNivel::nvDificil, TNivel::nvMuitoDificil,
                                           TNivel::nvMuitoDificil}));
    EXPECT_EQ(NivelDoPuzzle(TDificuldade::dfProgressiva, 2, 3), TNivel::nvDificil);
    EXPECT_EQ(NivelDoPuzzle(TDificuldade::dfMedia, 7, 8), TNivel::nvMedia);
    EXPECT_EQ(NivelDoPuzzle(TDificuldade::dfNenhuma, 0, 8), TNivel::nvNenhum);
    // Cada parte fica nas direções e nas palavras do seu nível, sob as do livro.
    TConfigLivro livro = NoNivel(TDificuldade::dfProgressiva, 15, 8);
    livro.NumPalavras = 12;
    const TGrelhaDoNivel facil = GrelhaDoNivel(livro, TNivel::nvFacil);
    EXPECT_EQ(facil.Modo, TModoDirecoes::mdSimples);
    EXPECT_EQ(facil.NumPalavras, 10);
    EXPECT_EQ(GrelhaDoNivel(livro, TNivel::nvMuitoDificil).NumPalavras, 12);
}

// Cada nível, o progressivo, as secretas, uma forma e uma mensagem: cada palavra (secretas incluídas) lê-se uma só
// vez, nenhuma da lista negra aparece, as armadilhas nunca completam uma palavra e cada puzzle fica nas direções do
// seu nível.
TEST(Dificuldade, LivrosComNivelGuardamAsGarantias) {
    const auto temas = RefsDe(teste::CatalogoDeTeste());
    const std::vector<std::u16string> listaNegra{u"RATA", u"ROTA", u"SACO"};
    std::vector<TConfigLivro> livros;
    for (const TDificuldade d : {TDificuldade::dfFacil, TDificuldade::dfMedia, TDificuldade::dfDificil,
                                 TDificuldade::dfMuitoDificil, TDificuldade::dfProgressiva}) {
        livros.push_back(NoNivel(d, 12, 8));
    }
    livros[2].Secretas = 3;
    livros[4].Secretas = 1;
    TConfigLivro emForma = NoNivel(TDificuldade::dfMuitoDificil, 15, 4);
    emForma.Forma = u"circulo";
    emForma.MaxLetras = 10;
    emForma.NumPalavras = 15;
    emForma.Secretas = 2;
    livros.push_back(emForma);
    TConfigLivro comMensagem = NoNivel(TDificuldade::dfDificil, 12, 4);
    comMensagem.Mensagem = TModoMensagem::mmProverbios;
    comMensagem.Secretas = 2;
    livros.push_back(comMensagem);
    for (const TConfigLivro& c : livros) {
        SCOPED_TRACE(ParaUtf8(RotuloDaDificuldade(c.Dificuldade)) + " " + ParaUtf8(c.Forma) + " secretas " +
                     std::to_string(c.Secretas));
        TRelatorioLivro r;
        const std::vector<TPuzzle> puzzles = GerarPuzzles(c, temas, listaNegra, {}, r);
        ASSERT_EQ(r.Gerados, c.NumPuzzles) << (r.Falhas.empty() ? "" : ParaUtf8(r.Falhas.front()));
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            const TPuzzle& p = puzzles[i];
            const TNivel nivel = NivelDoPuzzle(c.Dificuldade, static_cast<std::int32_t>(i), c.NumPuzzles);
            EXPECT_EQ(p.Nivel, nivel);
            const std::int32_t direcoes = NumDirecoes(GrelhaDoNivel(c, nivel).Modo);
            const std::vector<std::string> forma = c.Forma.empty()
                                                       ? std::vector<std::string>{}
                                                       : LinhasDaMascara(MascaraDaForma(*FormaDoNome(c.Forma), c.Lado));
            EXPECT_EQ(teste::ViolacaoDaGrelhaEmForma(p, forma, 8, listaNegra, c.Mensagem == TModoMensagem::mmNenhuma),
                      "");
            EXPECT_TRUE(std::all_of(p.Palavras.begin(), p.Palavras.end(),
                                    [&](const TPalavraColocada& w) { return w.Direcao < direcoes; }));
            EXPECT_EQ(std::count_if(p.Palavras.begin(), p.Palavras.end(),
                                    [](const TPalavraColocada& w) { return w.Secreta; }),
                      c.Secretas);
            EXPECT_EQ(FaltaNoPuzzle(p, c, listaNegra), std::nullopt);
        }
    }
}

// Em 60 puzzles de 15 × 15 do Mix por nível, medidos à parte do gerador: o esforço por palavra e os inícios falsos
// sobem de nível para nível, só os dois difíceis leem ao contrário (o muito difícil mais), e o fácil evita cruzar.
TEST(Dificuldade, OsNiveisOrdenamSeNoEsforco) {
    const teste::TPastaTemporaria vazia;
    const TCatalogo catalogo = CarregarCatalogo(vazia.Caminho());
    const auto temas = TemasComDicionario(catalogo);
    struct TMedia {
        double Esforco = 0, InicioFalsos = 0, AoContrario = 0, Cruzamentos = 0;
    };
    std::vector<TMedia> medias;
    for (const TLinhaDeNivel& linha : Niveis) {
        TConfigLivro c = ConfigPorOmissao();
        DefinirEntrada(c, EntradaMix);
        c.NumPuzzles = 60;
        c.Semente = 2026;
        c.Dificuldade = static_cast<TDificuldade>(linha.Nivel);
        c = OpcoesDaDificuldade(c);
        TRelatorioLivro r;
        const std::vector<TPuzzle> puzzles = GerarPuzzles(c, temas, catalogo.ListaNegra, {}, r);
        ASSERT_EQ(r.Gerados, c.NumPuzzles);
        TMedia m;
        double palavras = 0;
        for (const TPuzzle& p : puzzles) {
            const TMedidasDoPuzzle medidas = MedirPuzzle(p, NumDirecoes(c.Modo));
            palavras += medidas.Palavras;
            m.Esforco += static_cast<double>(medidas.Esforco);
            m.AoContrario += medidas.AoContrario;
            m.InicioFalsos += medidas.InicioFalsos;
            m.Cruzamentos += medidas.Cruzamentos;
        }
        m.Esforco /= palavras;
        m.AoContrario /= palavras;
        m.InicioFalsos /= static_cast<double>(puzzles.size());
        m.Cruzamentos /= static_cast<double>(puzzles.size());
        medias.push_back(m);
    }
    for (std::size_t i = 1; i < medias.size(); ++i) {
        EXPECT_LT(medias[i - 1].Esforco, medias[i].Esforco) << "nível " << i;
        EXPECT_LT(medias[i - 1].InicioFalsos, medias[i].InicioFalsos) << "nível " << i;
    }
    EXPECT_EQ(medias[0].AoContrario, 0);
    EXPECT_EQ(medias[1].AoContrario, 0);
    EXPECT_GT(medias[2].AoContrario, 0.4);
    EXPECT_GT(medias[3].AoContrario, medias[2].AoContrario + 0.1);
    EXPECT_LT(medias[0].Cruzamentos, 1.0);
    EXPECT_LT(medias[0].Cruzamentos, medias[1].Cruzamentos);
}

} // namespace
} // namespace zelta
