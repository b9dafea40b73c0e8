#include "book/FormaDoLivro.hpp"

#include "TemasDeTeste.hpp"
#include "VerificacaoBruta.hpp"
#include "book/Livro.hpp"
#include "book/Opcoes.hpp"
#include "book/Verificacao.hpp"
#include "core/Texto.hpp"
#include "themes/Dicionario.hpp"

#include <gtest/gtest.h>

#include <set>

namespace zelta {
namespace {

TConfigLivro EmForma(std::u16string forma, std::int32_t lado = 15) {
    TConfigLivro c;
    c.NumPuzzles = 9;
    c.Lado = lado;
    c.Modo = TModoDirecoes::mdTodas;
    c.MinLetras = 4;
    c.MaxLetras = 8;
    c.NumPalavras = 10;
    c.Grupo = u"Dicionário";
    c.Semente = 7;
    c.Forma = std::move(forma);
    return c;
}

TEST(FormaDoLivro, FormasDosPuzzles) {
    const auto quadrado = FormasDoLivro(EmForma(u""));
    ASSERT_EQ(quadrado.size(), 1U);
    EXPECT_TRUE(quadrado[0].Nome.empty());
    EXPECT_EQ(quadrado[0].Mascara, TMascara::Cheia(15));
    const auto estrela = FormasDoLivro(EmForma(u"estrela"));
    ASSERT_EQ(estrela.size(), 1U);
    EXPECT_EQ(estrela[0].Mascara, MascaraDaForma(TForma::fmEstrela, 15));
    // A variada passa por todas as formas menos o quadrado, numa ordem que só depende da semente.
    std::set<std::vector<std::u16string>> ordens;
    for (std::uint32_t semente = 1; semente <= 10; ++semente) {
        TConfigLivro c = EmForma(u"variada");
        c.Semente = semente;
        std::vector<std::u16string> nomes;
        for (const TFormaDoPuzzle& f : FormasDoLivro(c)) {
            const auto forma = FormaDoNome(f.Nome);
            ASSERT_TRUE(forma && *forma != TForma::fmQuadrado) << ParaUtf8(f.Nome);
            EXPECT_EQ(f.Mascara, MascaraDaForma(*forma, 15));
            nomes.push_back(f.Nome);
        }
        EXPECT_EQ(std::set<std::u16string>(nomes.begin(), nomes.end()).size(), FormasDeGrelha().size() - 1);
        ordens.insert(nomes);
        EXPECT_EQ(FormasDoLivro(c).front().Nome, nomes.front());
    }
    EXPECT_GT(ordens.size(), 5U);
}

// As recusas de uma forma, a mesma frase antes de gerar e ao ler um livro gravado.
TEST(FormaDoLivro, RecusasComFrase) {
    const auto temas = RefsDe(teste::CatalogoDeTeste());
    const std::int32_t linhaDaEstrela = MascaraDaForma(TForma::fmEstrela, 15).LinhaMaisComprida(8);
    const std::int32_t casasDaEstrela = MascaraDaForma(TForma::fmEstrela, 15).NumCasas();
    TConfigLivro variada = EmForma(u"variada");
    const TLimitesDaForma daVariada = LimitesDaForma(variada);
    const auto propria = [](std::vector<std::string> linhas) {
        TConfigLivro c = EmForma(u"propria", static_cast<std::int32_t>(linhas.size()));
        c.FormaPropria = MascaraDasLinhas(linhas);
        return c;
    };
    std::vector<std::string> duasPecas(10, "#####.####");
    struct Caso {
        TConfigLivro Config;
        std::u16string Frase;
    };
    TConfigLivro comprida = EmForma(u"estrela");
    comprida.MaxLetras = linhaDaEstrela + 1;
    TConfigLivro muitas = EmForma(u"estrela");
    muitas.NumPalavras = MaxPalavrasDasCasas(15, casasDaEstrela) + 1;
    variada.MaxLetras = daVariada.LinhaMaisComprida + 1;
    TConfigLivro outroLado = propria(std::vector<std::string>(12, "############"));
    outroLado.Lado = 15;
    std::vector<std::string> dez(10, "##########");
    for (const Caso& c : std::vector<Caso>{
             {EmForma(u"triangulo"), u"A forma «triangulo» não é nenhuma das que o programa conhece."},
             {comprida, u"Na forma «Estrela» de 15 × 15, a linha mais comprida tem " + Decimal(linhaDaEstrela) +
                            u" casas nas direções escolhidas: peça palavras de até " + Decimal(linhaDaEstrela) +
                            u" letras."},
             {muitas, u"Na forma «Estrela» de 15 × 15, há " + Decimal(casasDaEstrela) + u" casas: peça no máximo " +
                          Decimal(MaxPalavrasDasCasas(15, casasDaEstrela)) + u" palavras por puzzle."},
             {variada, u"Na forma variada de 15 × 15, a linha mais comprida da forma «" + daVariada.FormaDaLinha +
                           u"» tem " + Decimal(daVariada.LinhaMaisComprida) +
                           u" casas nas direções escolhidas: peça palavras de até " +
                           Decimal(daVariada.LinhaMaisComprida) + u" letras."},
             {outroLado, u"A forma tem 12 × 12 casas, e a grelha é de 15 × 15."},
             {propria([&] {
                  auto l = dez;
                  for (std::size_t i = 0; i < 7; ++i) {
                      l[i] = "...#......";
                  }
                  return l;
              }()),
              u"A forma só tem 37 das 100 casas da grelha; precisa de pelo menos 40 %."},
             {propria(duasPecas),
              u"As casas da forma estão em várias peças; têm de formar uma só, ligada pelos lados."},
         }) {
        EXPECT_EQ(FaltaNaForma(c.Config), c.Frase);
        const TAnalise a = AnalisarOpcoes(c.Config, temas);
        EXPECT_FALSE(a.PodeGerar);
        EXPECT_EQ(a.Motivo, c.Frase);
        EXPECT_EQ(FaltaNasOpcoes(c.Config), c.Frase);
    }
    TConfigLivro cabe = EmForma(u"estrela");
    cabe.NumPalavras = MaxPalavrasDasCasas(15, casasDaEstrela);
    cabe.MaxLetras = linhaDaEstrela;
    EXPECT_EQ(FaltaNaForma(cabe), std::nullopt);
    EXPECT_TRUE(AnalisarOpcoes(propria(dez), temas).PodeGerar);
}

TEST(FormaDoLivro, IntervalosSeguemAForma) {
    const auto temas = RefsDe(teste::CatalogoDeTeste());
    const TMascara estrela = MascaraDaForma(TForma::fmEstrela, 15);
    TConfigLivro c = EmForma(u"estrela");
    c.Modo = TModoDirecoes::mdSimples;
    const TIntervalos r = IntervalosDoLivro(c, temas);
    EXPECT_EQ(r.MaxMaxLetras, estrela.LinhaMaisComprida(2));
    EXPECT_EQ(r.MaxPalavras, MaxPalavrasDasCasas(15, estrela.NumCasas()));
    // Uma forma pequena desce o mínimo de palavras até ao que as casas levam.
    const TMascara portugal = MascaraDaForma(TForma::fmPortugal, 10);
    const TIntervalos pequena = IntervalosDoLivro(EmForma(u"portugal", 10), temas);
    EXPECT_EQ(pequena.MinPalavras, MaxPalavrasDasCasas(10, portugal.NumCasas()));
    EXPECT_EQ(pequena.MaxPalavras, pequena.MinPalavras);
    EXPECT_LT(pequena.MinPalavras, MinimoDePalavras);
    EXPECT_EQ(IntervalosDoLivro(EmForma(u""), temas).MinPalavras, MinimoDePalavras);
}

// Um livro variado: cada puzzle na sua forma, verificado pela verificação do livro e pela de força bruta; e as
// faltas de forma que um livro editado à mão pode ter.
TEST(FormaDoLivro, LivroVariadoEFaltasDeForma) {
    const auto temas = RefsDe(teste::CatalogoDeTeste());
    const std::vector<std::u16string> listaNegra{u"RATA", u"ROTA"};
    const TConfigLivro c = EmForma(u"variada");
    TRelatorioLivro r;
    const std::vector<TPuzzle> puzzles = GerarPuzzles(c, temas, listaNegra, {}, r);
    ASSERT_EQ(r.Gerados, c.NumPuzzles);
    const auto formas = FormasDoLivro(c);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const TPuzzle& p = puzzles[i];
        EXPECT_EQ(p.Forma, formas[i].Nome);
        EXPECT_EQ(MascaraDaGrelha(p.Grelha, p.Lado), formas[i].Mascara);
        EXPECT_EQ(FaltaNoPuzzle(p, c, listaNegra), std::nullopt);
        EXPECT_EQ(teste::ViolacaoDaGrelhaEmForma(p, LinhasDaMascara(formas[i].Mascara), 8, listaNegra), "");
    }
    // Uma palavra levada para uma linha que passa por uma casa de fora.
    TPuzzle p = puzzles.front();
    const std::size_t fora = p.Grelha.find(CasaForaDaForma);
    ASSERT_NE(fora, std::u16string::npos);
    TPalavraColocada& w = p.Palavras.front();
    w.Linha = static_cast<std::int32_t>(fora) / p.Lado;
    w.Coluna = static_cast<std::int32_t>(fora) % p.Lado;
    w.Direcao = 0;
    const auto falta = FaltaNoPuzzle(p, c, listaNegra);
    ASSERT_TRUE(falta.has_value());
    EXPECT_NE(falta->find(u"passa pela casa da linha " + Decimal(w.Linha + 1) + u", coluna " + Decimal(w.Coluna + 1) +
                          u", que fica fora da forma"),
              std::u16string::npos)
        << ParaUtf8(*falta);
    // A forma do puzzle tem de ser a do livro.
    TPuzzle outra = puzzles.front();
    TConfigLivro soEstrela = c;
    soEstrela.Forma = outra.Forma == u"estrela" ? u"coracao" : u"estrela";
    EXPECT_EQ(FaltaNoPuzzle(outra, soEstrela, listaNegra),
              u"a grelha tem a forma «" + outra.Forma + u"» e o livro tem a forma «" + soEstrela.Forma + u"»");
    EXPECT_EQ(FaltaNoPuzzle(outra, EmForma(u""), listaNegra),
              u"a grelha tem a forma «" + outra.Forma + u"» e o livro tem a forma quadrada");
    // Casas em duas peças: uma linha inteira tirada à forma, longe das palavras ou não.
    TPuzzle partida = puzzles.front();
    for (std::int32_t c2 = 0; c2 < partida.Lado; ++c2) {
        partida.Grelha[static_cast<std::size_t>(7 * partida.Lado + c2)] = CasaForaDaForma;
    }
    EXPECT_EQ(FaltaNoPuzzle(partida, c, listaNegra), u"as casas da forma estão em várias peças");
}

} // namespace
} // namespace zelta
