/*
 * Tests books with a hidden message. In the three message modes, the letters left in each grid
 * must spell the message and pass FaltaNoPuzzle. FaltaNasFrases must refuse phrases that are
 * missing, too few, the wrong length or that would hide a blacklisted word. The built-in proverb
 * collection must fit every grid size.
 */
#include "book/MensagemDoLivro.hpp"

#include "TemasDeTeste.hpp"
#include "VerificacaoBruta.hpp"
#include "book/Livro.hpp"
#include "book/Verificacao.hpp"
#include "core/Texto.hpp"
#include "themes/Dicionario.hpp"
#include "themes/Mensagens.hpp"

#include <gtest/gtest.h>

#include <set>

namespace zelta {
namespace {

// Four 12 × 12 puzzles, all directions, from the dictionary group with seed 5; only the message
// mode and phrases vary.
TConfigLivro ComMensagem(TModoMensagem modo, std::vector<std::u16string> frases = {}) {
    TConfigLivro c;
    c.NumPuzzles = 4;
    c.Lado = 12;
    c.Modo = TModoDirecoes::mdTodas;
    c.MinLetras = 3;
    c.MaxLetras = 10;
    c.NumPalavras = 10;
    c.Grupo = u"Dicionário";
    c.Semente = 5;
    c.Mensagem = modo;
    c.Frases = std::move(frases);
    return c;
}

// Os três modos: um provérbio diferente em cada puzzle, a mesma frase em todos, uma frase por puzzle pela ordem.
TEST(MensagemDoLivro, LivrosComMensagemGuardamAsGarantias) {
    const auto temas = RefsDe(teste::CatalogoDeTeste());
    const std::vector<std::u16string> listaNegra{u"RATA", u"ROTA"};
    const std::vector<std::u16string> lista{u"Devagar se vai ao longe.", u"Quem espera sempre alcança.",
                                            u"Cão que ladra não morde.", u"A união faz a força."};
    for (const TConfigLivro& c :
         {ComMensagem(TModoMensagem::mmProverbios), ComMensagem(TModoMensagem::mmFrase, {u"Bom dia, turma!"}),
          ComMensagem(TModoMensagem::mmFrases, lista)}) {
        TRelatorioLivro r;
        const std::vector<TPuzzle> puzzles = GerarPuzzles(c, temas, listaNegra, {}, r);
        // On a shortfall, the first failure line is printed to explain it.
        ASSERT_EQ(r.Gerados, c.NumPuzzles) << (r.Falhas.empty() ? "" : ParaUtf8(r.Falhas.front()));
        std::set<std::u16string> mensagens;
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            const TPuzzle& p = puzzles[i];
            mensagens.insert(p.Mensagem);
            // The leftover grid letters must equal the message letters with accents removed.
            EXPECT_EQ(teste::SobrasDaGrelha(p), teste::LetrasSemAcentosDaFrase(p.Mensagem));
            EXPECT_EQ(FaltaNoPuzzle(p, c, listaNegra), std::nullopt);
            // Eight directions, matching mdTodas.
            EXPECT_EQ(teste::ViolacaoDaGrelha(p, 8, listaNegra, false), "");
            // Only the four-phrase list reaches this size, and then puzzle i carries phrase i.
            if (c.Frases.size() == lista.size()) {
                EXPECT_EQ(p.Mensagem, lista[i]);
            }
        }
        // A single phrase gives one distinct message; proverbs and the phrase list give a
        // different one per puzzle.
        EXPECT_EQ(mensagens.size(), c.Frases.size() == 1 ? 1U : puzzles.size());
        // Uma mensagem mudada à mão já não se lê nas sobras.
        TPuzzle mudada = puzzles.front();
        mudada.Mensagem = u"Outra frase qualquer aqui.";
        EXPECT_EQ(FaltaNoPuzzle(mudada, c, listaNegra),
                  u"as letras que sobram não formam a mensagem «Outra frase qualquer aqui.»");
        TPuzzle semMensagem = puzzles.front();
        semMensagem.Mensagem.clear();
        EXPECT_EQ(FaltaNoPuzzle(semMensagem, c, listaNegra), u"falta a mensagem escondida que o livro pede");
    }
}

TEST(MensagemDoLivro, FrasesQueNaoServem) {
    const std::vector<std::u16string> listaNegra{u"RATA"};
    // 144 cells is a 12 × 12 grid; the fitting range comes from the same function the check uses.
    const TLetrasQueCabem cabem = LetrasQueCabem(144);
    struct Caso {
        std::vector<std::u16string> Frases;
        std::u16string Frase;
        TModoMensagem Modo = TModoMensagem::mmFrase;
    };
    // Each case is checked against its exact refusal text.
    for (const Caso& c : std::vector<Caso>{
             {{}, u"Escreva a mensagem a esconder."},
             {{u"Devagar se vai ao longe.", u"Quem espera sempre alcança."},
              u"Há 2 mensagens para 4 puzzles: faltam 2.",
              TModoMensagem::mmFrases},
             // Uma por puzzle: uma só frase também não chega.
             {{u"Devagar se vai ao longe."}, u"Há 1 mensagem para 4 puzzles: faltam 3.", TModoMensagem::mmFrases},
             {{u"Olá a todos!"},
              u"A mensagem «Olá a todos!» tem 9 letras; nesta grelha cabem de " + Decimal(cabem.Minimo) + u" a " +
                  Decimal(cabem.Maximo) + u"."},
             {{u"A barata foi para a rua."},
              u"A mensagem «A barata foi para a rua.» esconderia uma palavra que o livro não pode ter; escreva "
              u"outra."},
             // Ao contrário também: «ATAR» lido da direita para a esquerda.
             {{u"Vamos atar o barco ao cais."},
              u"A mensagem «Vamos atar o barco ao cais.» esconderia uma palavra que o livro não pode ter; "
              u"escreva outra."},
         }) {
        EXPECT_EQ(FaltaNasFrases(ComMensagem(c.Modo, c.Frases), 144, listaNegra), c.Frase);
    }
    // One fitting phrase passes, and proverb mode needs no phrases.
    EXPECT_EQ(FaltaNasFrases(ComMensagem(TModoMensagem::mmFrase, {u"Devagar se vai ao longe."}), 144, listaNegra),
              std::nullopt);
    EXPECT_EQ(FaltaNasFrases(ComMensagem(TModoMensagem::mmProverbios), 144, listaNegra), std::nullopt);
}

// Cada provérbio da coleção cabe numa grelha (12 a 60 letras) e não lê nenhuma palavra da lista negra, nem de trás
// para a frente, nas letras seguidas como ficam na grelha (sem acentos).
TEST(MensagemDoLivro, ColecaoServeEmTodasAsGrelhas) {
    const TColecaoDeMensagens& colecao = ColecaoDeMensagens();
    // The collection holds at least 400 phrases; each is checked below for length, blacklist and
    // uniqueness of its letters.
    ASSERT_GE(colecao.Frases.size(), 400U);
    const std::vector<std::u16string> listaNegra = ListaNegraDoRecurso();
    ASSERT_FALSE(listaNegra.empty());
    std::set<std::u16string> vistas;
    for (std::size_t i = 0; i < colecao.Frases.size(); ++i) {
        const std::u16string& letras = colecao.LetrasSemAcentos[i];
        EXPECT_GE(letras.size(), 12U) << ParaUtf8(colecao.Frases[i]);
        EXPECT_LE(letras.size(), 60U) << ParaUtf8(colecao.Frases[i]);
        EXPECT_EQ(PalavraNegraNaMensagem(letras, listaNegra), u"") << ParaUtf8(colecao.Frases[i]);
        // Two proverbs with the same accent-free letters would count as the same message, so each
        // letter string must be new.
        EXPECT_TRUE(vistas.insert(letras).second) << ParaUtf8(colecao.Frases[i]);
    }
    // Cada lado tem muitas frases que lhe servem.
    for (const std::int32_t lado : {10, 12, 15, 20}) {
        // Each side gets its own letter range from its cell count, e.g. 144 for side 12.
        const TLetrasQueCabem cabem = LetrasQueCabem(lado * lado);
        const auto servem = std::count_if(colecao.LetrasSemAcentos.begin(), colecao.LetrasSemAcentos.end(),
                                          [&](const std::u16string& l) {
                                              const auto n = static_cast<std::int32_t>(l.size());
                                              return n >= cabem.Minimo && n <= cabem.Maximo;
                                          });
        EXPECT_GE(servem, 50) << lado;
    }
}

} // namespace
} // namespace zelta
