// O que acompanha a grelha na página do puzzle e nas soluções: o nível no cabeçalho, os estilos da lista, as
// palavras secretas (fora da lista, contadas por baixo dela, tracejadas e escritas nas soluções) e as minúsculas.
#include "book/Dificuldade.hpp"
#include "core/Texto.hpp"
#include "layout/Grelhas.hpp"
#include "layout/Paginas.hpp"
#include "tests/support/CanvasGravador.hpp"
#include "tests/support/PuzzlesFabricados.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zelta {
namespace {

using enum TEstiloLista;
using teste::TCanvasGravador;
using teste::TChamada;
using teste::TOperacao;

// Um livro de um puzzle composto: a página do puzzle e a primeira das soluções.
struct TComposto {
    teste::TDestinoGravador Destino;
    std::vector<TDescPagina> Plano;

    explicit TComposto(std::shared_ptr<ICanvasPagina> medidor) : Destino(std::move(medidor)) {}
    const TCanvasGravador& Pagina(TTipoPagina tipo) const {
        const auto i = std::find_if(Plano.begin(), Plano.end(), [&](const TDescPagina& d) { return d.Tipo == tipo; });
        return *Destino.Paginas.at(static_cast<std::size_t>(i - Plano.begin()));
    }
};

TComposto Compor(const TPuzzle& pz, const TOpcoesImpressao& imp = {},
                 std::shared_ptr<ICanvasPagina> medidor = teste::MedidorReal()) {
    TDadosLivro livro;
    livro.Config = teste::ConfigDeTeste(1, pz.Lado, static_cast<std::int32_t>(pz.Palavras.size()));
    livro.Puzzles = {pz};
    livro.Impressao = imp;
    TComposto c(std::move(medidor));
    const TCompositorLivro compositor(livro);
    compositor.Compor(c.Destino);
    c.Plano = compositor.Paginas();
    return c;
}

// Um puzzle de 15 × 15 de «Animais» com estas palavras secretas (índices em Palavras).
TPuzzle ComSecretas(std::initializer_list<std::size_t> secretas, std::int32_t palavras = 12) {
    TPuzzle pz = teste::PuzzleFabricado(15, palavras, 5, u"Animais");
    for (const std::size_t i : secretas) {
        pz.Palavras.at(i).Secreta = true;
    }
    return pz;
}

std::vector<std::u16string> Textos(const std::vector<TPalavraColocada>& palavras, bool secretas) {
    std::vector<std::u16string> r;
    for (const auto& p : palavras) {
        if (p.Secreta == secretas) {
            r.push_back(p.Texto);
        }
    }
    return r;
}

TEST(TextosDoPuzzle, NivelAoLadoDoCabecalhoComOsDegrausCheios) {
    const struct {
        TNivel Nivel;
        std::u16string_view Rotulo;
        int Cheias;
    } casos[] = {{TNivel::nvNenhum, u"", 0},
                 {TNivel::nvFacil, u"Fácil", 1},
                 {TNivel::nvMedia, u"Média", 2},
                 {TNivel::nvDificil, u"Difícil", 3},
                 {TNivel::nvMuitoDificil, u"Muito difícil", 4}};
    auto medidor = teste::MedidorReal();
    for (const auto& c : casos) {
        SCOPED_TRACE(ParaUtf8(c.Rotulo));
        TPuzzle pz = teste::PuzzleFabricado(15, 20, 3, u"Aves");
        pz.Nivel = c.Nivel;
        const auto composto = Compor(pz, {}, medidor);
        const auto& pagina = composto.Pagina(TTipoPagina::pgPuzzle);
        const auto barras = pagina.Do(TOperacao::opRectangulo);
        const auto* numero = pagina.ProcurarTexto(u"#1");
        const auto* tema = pagina.ProcurarTexto(u"Aves");
        ASSERT_TRUE(numero && tema);
        if (c.Nivel == TNivel::nvNenhum) {
            EXPECT_TRUE(barras.empty());
            EXPECT_EQ(tema->X, PaginaA4.Centro());
            continue;
        }
        const auto* rotulo = pagina.ProcurarTexto(c.Rotulo);
        ASSERT_NE(rotulo, nullptr);
        ASSERT_EQ(barras.size(), 4U);
        const double meio = numero->Y + medidor->AlturaTexto(numero->TamanhoPt) / 2;
        for (std::size_t i = 0; i < barras.size(); ++i) {
            const auto& b = barras[i];
            EXPECT_EQ(b.Contorno, 0);
            EXPECT_EQ(b.Preenchimento, static_cast<int>(i) < c.Cheias ? 0 : -1) << i;
            // Da esquerda da mancha para a direita, cada uma mais alta, todas assentes na mesma linha, por baixo do
            // meio do cabeçalho, e antes do rótulo; só a mais baixa não chega ao meio.
            EXPECT_GE(b.X, PaginaA4.Esquerda);
            EXPECT_LT(b.X + b.X2, rotulo->X);
            EXPECT_GT(b.Y + b.Y2, meio);
            EXPECT_EQ(b.Y<meio, i> 0);
            if (i > 0) {
                EXPECT_GT(b.X, barras[i - 1].X + barras[i - 1].X2);
                EXPECT_GT(b.Y2, barras[i - 1].Y2);
                EXPECT_NEAR(b.Y + b.Y2, barras[i - 1].Y + barras[i - 1].Y2, 1e-9);
            }
        }
        EXPECT_NEAR(rotulo->Y + medidor->AlturaTexto(rotulo->TamanhoPt) / 2, meio, 1e-9);
        EXPECT_FALSE(rotulo->Negrito);
        EXPECT_EQ(rotulo->Alinhamento, TAlinhamento::alEsquerda);
        // O tema, curto, continua ao centro da mancha.
        EXPECT_EQ(tema->X, PaginaA4.Centro());
    }
}

// Em A5 de letra grande, o rótulo mais comprido e um tema que não cabe: o tema encolhe e corta-se entre o nível e o
// número, sem tocar em nenhum.
TEST(TextosDoPuzzle, TemaCompridoFicaEntreONivelEONumero) {
    auto medidor = teste::MedidorReal();
    TPuzzle pz = teste::PuzzleFabricado(10, 10, 3, u"Os Meus Temas de Palavras Muito Compridas Para Ver Onde Acaba");
    pz.Nivel = TNivel::nvMuitoDificil;
    TOpcoesImpressao imp;
    imp.Formato = TFormatoPagina::fpA5;
    imp.LetraGrande = true;
    const auto composto = Compor(pz, imp, medidor);
    const auto& pagina = composto.Pagina(TTipoPagina::pgPuzzle);
    const auto textos = pagina.Textos();
    const auto* rotulo = pagina.ProcurarTexto(u"Muito difícil");
    const auto* numero = pagina.ProcurarTexto(u"#1");
    const auto tema =
        std::find_if(textos.begin(), textos.end(), [](const TChamada& t) { return t.Texto.ends_with(u"…"); });
    ASSERT_TRUE(rotulo && numero && tema != textos.end());
    const double w = medidor->LarguraTexto(tema->Texto, tema->TamanhoPt, false);
    EXPECT_GE(tema->TamanhoPt, MinimosLetraGrande.Titulos);
    EXPECT_GE(rotulo->TamanhoPt, MinimosLetraGrande.Titulos);
    EXPECT_GT(tema->X - w / 2, rotulo->X + medidor->LarguraTexto(rotulo->Texto, rotulo->TamanhoPt, false));
    EXPECT_LT(tema->X + w / 2, numero->X - medidor->LarguraTexto(u"#1", numero->TamanhoPt, true));
}

// Cada estilo com uma palavra secreta: a lista (ou a frase que a conta) sem ela, a frase das secretas por baixo, e
// nas soluções todas as palavras contornadas, a secreta a tracejado e escrita por baixo da grelha.
TEST(TextosDoPuzzle, EstilosDaListaComUmaPalavraSecreta) {
    const TPuzzle pz = ComSecretas({2});
    const auto listadas = Textos(pz.Palavras, false);
    const std::u16string secreta = pz.Palavras[2].Texto;
    ASSERT_EQ(listadas.size(), 11U);
    auto medidor = teste::MedidorReal();
    for (const TEstiloLista estilo : {elNormal, elContagem, elEscondida}) {
        SCOPED_TRACE(static_cast<int>(estilo));
        TOpcoesImpressao imp;
        imp.Lista = estilo;
        const auto composto = Compor(pz, imp, medidor);
        const auto& puzzle = composto.Pagina(TTipoPagina::pgPuzzle);
        const auto& solucoes = composto.Pagina(TTipoPagina::pgSolucoes);
        const double fundoDaGrelha = YGrelha(PaginaA4) + 15 * CelulaPuzzle(PaginaA4, 15);

        // A página do puzzle.
        double fimDaLista = fundoDaGrelha;
        for (const auto& p : listadas) {
            const auto* t = puzzle.ProcurarTexto(p);
            EXPECT_EQ(t != nullptr, estilo == elNormal) << ParaUtf8(p);
            if (t != nullptr) {
                fimDaLista = std::max(fimDaLista, t->Y);
            }
        }
        EXPECT_EQ(puzzle.ProcurarTexto(secreta), nullptr);
        const auto* contagem = puzzle.ProcurarTexto(u"Encontre 11 palavras do tema «Animais».");
        EXPECT_EQ(contagem != nullptr, estilo == elContagem);
        if (contagem != nullptr) {
            EXPECT_EQ(contagem->X, PaginaA4.Esquerda);
            EXPECT_GT(contagem->Y, fundoDaGrelha);
            fimDaLista = contagem->Y;
        }
        const auto* frase = puzzle.ProcurarTexto(u"E ainda 1 palavra secreta do mesmo tema.");
        ASSERT_NE(frase, nullptr);
        EXPECT_GT(frase->Y, fimDaLista);
        EXPECT_LT(frase->Y, PaginaA4.FundoMancha);

        // As soluções: as doze contornadas, só a secreta a tracejado.
        const auto contornos = solucoes.Do(TOperacao::opPoligono);
        double fundoDaSolucao = 0;
        for (const auto& l : solucoes.Do(TOperacao::opLinha)) {
            fundoDaSolucao = std::max(fundoDaSolucao, l.Y);
        }
        ASSERT_EQ(contornos.size(), 12U);
        for (std::size_t i = 0; i < contornos.size(); ++i) {
            EXPECT_EQ(contornos[i].Tracejado, i == 2) << i;
        }
        const auto* linha = solucoes.ProcurarTexto(u"Secretas: " + secreta);
        ASSERT_NE(linha, nullptr);
        double fimDaListaNasSolucoes = 0;
        for (const auto& p : listadas) {
            const auto* t = solucoes.ProcurarTexto(p);
            EXPECT_EQ(t != nullptr, estilo == elEscondida) << ParaUtf8(p);
            if (t != nullptr) {
                // Por baixo da grelha, no lugar da primeira solução.
                EXPECT_GT(t->Y, fundoDaSolucao);
                EXPECT_LT(t->X, PaginaA4.Centro());
                EXPECT_EQ(t->TamanhoPt, MinimosNormais.Lista);
                fimDaListaNasSolucoes = std::max(fimDaListaNasSolucoes, t->Y);
            }
        }
        EXPECT_GT(linha->Y, fimDaListaNasSolucoes);
        EXPECT_LT(linha->Y + medidor->AlturaTexto(linha->TamanhoPt), PaginaA4.Topo + 129.5);
    }
}

TEST(TextosDoPuzzle, FrasesDasSecretasEDaContagem) {
    EXPECT_EQ(FraseDasSecretas(1), u"E ainda 1 palavra secreta do mesmo tema.");
    EXPECT_EQ(FraseDasSecretas(3), u"E ainda 3 palavras secretas do mesmo tema.");
    EXPECT_EQ(FraseDaContagem(1, u"Aves"), u"Encontre 1 palavra do tema «Aves».");
    EXPECT_EQ(FraseDaContagem(20, u"Aves"), u"Encontre 20 palavras do tema «Aves».");
    EXPECT_EQ(LinhaDasSecretas({u"CÃO", u"PICA PAU"}), u"Secretas: CÃO, PICA PAU");
    // Duas secretas, pela ordem da lista (ÉGUA entre as palavras em E).
    const auto composto = Compor(ComSecretas({0, 5}));
    const auto& puzzle = composto.Pagina(TTipoPagina::pgPuzzle);
    EXPECT_NE(puzzle.ProcurarTexto(u"E ainda 2 palavras secretas do mesmo tema."), nullptr);
    const auto& solucoes = composto.Pagina(TTipoPagina::pgSolucoes);
    EXPECT_EQ(Textos(ComSecretas({0, 5}).Palavras, true), (std::vector<std::u16string>{u"ÉGUA", u"LOBO"}));
    EXPECT_NE(solucoes.ProcurarTexto(u"Secretas: ÉGUA, LOBO"), nullptr);
    EXPECT_EQ(std::count_if(solucoes.Chamadas.begin(), solucoes.Chamadas.end(),
                            [](const TChamada& c) { return c.Tracejado; }),
              2);
}

// A conta das linhas das frases (a análise não abre fonte nenhuma) nunca dá menos linhas do que a quebra do canvas,
// em cada letra do livro, tamanho e largura.
TEST(TextosDoPuzzle, AContaDasLinhasDasFrasesCobreAQuebra) {
    const std::u16string frases[] = {
        FraseDaContagem(20, u"Animais"), FraseDaContagem(1, u"Profissões e Ofícios"),
        FraseDaContagem(35, u"Os Meus Temas de Palavras Muito Compridas Para Ver Onde o Nome Acaba Aqui"),
        FraseDasSecretas(1), FraseDasSecretas(5)};
    for (const TFonteLivro fonte : TodasAsFontes) {
        auto medidor = teste::MedidorReal(fonte);
        for (const auto& frase : frases) {
            for (const double s : {8.0, 9.0, 11.0, 14.0, 16.0}) {
                for (double largura = 30; largura <= 190; largura += 4) {
                    const auto linhas = QuebrarTexto(*medidor, frase, largura, s, false);
                    EXPECT_GE(LinhasDoTexto(frase, fonte, largura, s), static_cast<std::int32_t>(linhas.size()))
                        << ParaUtf8(DadosFonte(fonte).Opcao) << " «" << ParaUtf8(frase) << "» " << s << " pt, "
                        << largura << " mm";
                }
            }
        }
    }
}

// Em minúsculas, as letras da grelha (com os acentos), da lista e das soluções; o resto como sempre.
TEST(TextosDoPuzzle, MinusculasNaGrelhaNaListaENasSolucoes) {
    TPuzzle pz = ComSecretas({2});
    pz.Grelha[0] = u'Ç';
    pz.Grelha[1] = u'Ã';
    for (const TEstiloLista estilo : {elNormal, elContagem}) {
        TOpcoesImpressao imp;
        imp.Minusculas = true;
        imp.Lista = estilo;
        const auto composto = Compor(pz, imp);
        const auto& puzzle = composto.Pagina(TTipoPagina::pgPuzzle);
        const auto& solucoes = composto.Pagina(TTipoPagina::pgSolucoes);
        // As letras da grelha, pela ordem das casas, nas duas páginas.
        for (const auto* pagina : {&puzzle, &solucoes}) {
            std::u16string letras;
            for (const auto& t : pagina->Textos()) {
                if (t.Texto.size() == 1 && t.Y < 250) {
                    letras += t.Texto;
                }
            }
            EXPECT_EQ(letras, MinusculasCompletas(pz.Grelha));
            EXPECT_EQ(letras.substr(0, 2), u"çã");
        }
        EXPECT_NE(puzzle.ProcurarTexto(u"Animais"), nullptr);
        if (estilo == elNormal) {
            for (const auto& p : Textos(pz.Palavras, false)) {
                EXPECT_NE(puzzle.ProcurarTexto(MinusculasCompletas(p)), nullptr) << ParaUtf8(p);
                EXPECT_EQ(puzzle.ProcurarTexto(p), nullptr) << ParaUtf8(p);
            }
        } else {
            EXPECT_NE(puzzle.ProcurarTexto(u"Encontre 11 palavras do tema «Animais»."), nullptr);
        }
        EXPECT_NE(puzzle.ProcurarTexto(u"E ainda 1 palavra secreta do mesmo tema."), nullptr);
        EXPECT_NE(solucoes.ProcurarTexto(u"Secretas: " + MinusculasCompletas(pz.Palavras[2].Texto)), nullptr);
    }
}

} // namespace
} // namespace zelta
