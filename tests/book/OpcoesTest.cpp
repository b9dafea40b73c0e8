/*
 * Tests option analysis before generation. Cases cover the order in which rejection reasons are
 * reported, whether grids fit each page format, font and letter case, warnings and theme counts,
 * the letter limit, and window and dialog texts. They also cover file names and fitting the config
 * to a user word list. Each case starts from a valid config and changes only the fields it is
 * about.
 */
#include "book/Opcoes.hpp"
#include "book/Livro.hpp"

#include "TemasDeTeste.hpp"
#include "core/Texto.hpp"
#include "themes/Catalogo.hpp"
#include "themes/Dicionario.hpp"
#include "themes/ListaPropria.hpp"

#include <gtest/gtest.h>

namespace zelta {
namespace {

// A valid baseline for the Natureza group that each case breaks in one way.
TConfigLivro Boa() {
    TConfigLivro c;
    c.NumPuzzles = 10;
    c.Lado = 15;
    c.Modo = TModoDirecoes::mdTodas;
    c.MinLetras = 4;
    c.MaxLetras = 12;
    c.NumPalavras = 15;
    c.Grupo = u"Natureza";
    return c;
}

// Several cases break two fields at once, so the expected reason shows which check runs first.
TEST(Opcoes, MotivosPelaOrdemDasVerificacoes) {
    // Natureza: Animais, Bichos e Pequeno (8 palavras); a maior palavra do catálogo tem 16 letras.
    const auto temas = RefsDe(teste::CatalogoDeTeste());
    struct Caso {
        void (*mudar)(TConfigLivro&);
        std::u16string motivo;
    };
    const std::vector<Caso> casos{
        {[](TConfigLivro& c) { c.Grupo = u"Aves"; }, u"Não há temas neste grupo."},
        {[](TConfigLivro& c) {
             // Side and minimum are both wrong; the grid size is reported.
             c.Lado = 13;
             c.MinLetras = 9;
         },
         u"Escolha o tamanho da grelha."},
        {[](TConfigLivro& c) {
             // Both ends of the range are wrong; the minimum is reported first.
             c.MinLetras = 7;
             c.MaxLetras = 2;
         },
         u"O mínimo de letras tem de estar entre 3 e 6."},
        {[](TConfigLivro& c) { c.MinLetras = 2; }, u"O mínimo de letras tem de estar entre 3 e 6."},
        {[](TConfigLivro& c) { c.MaxLetras = 3; }, u"O máximo de letras não pode ser menor que o mínimo."},
        {[](TConfigLivro& c) { c.MaxLetras = 16; },
         u"O máximo de letras não pode passar de 15 (o lado da grelha ou a palavra mais comprida)."},
        {[](TConfigLivro& c) {
             // A 10 × 10 grid allows 10 to 10 words, so 12 is refused.
             c.Lado = 10;
             c.MaxLetras = 10;
             c.NumPalavras = 12;
         },
         u"O número de palavras tem de estar entre 10 e 10 para esta grelha."},
        {[](TConfigLivro& c) { c.NumPalavras = 9; },
         u"O número de palavras tem de estar entre 10 e 20 para esta grelha."},
        {[](TConfigLivro& c) { c.NumPuzzles = 501; }, u"Indique um número de puzzles entre 1 e 500."},
        {[](TConfigLivro& c) { c.NumPuzzles = 2; }, u"O grupo Natureza tem 3 temas: peça pelo menos 3 puzzles."},
        {[](TConfigLivro& c) { c.NumPalavras = 10; },
         u"O tema Pequeno só tem 8 palavras com 4 a 12 letras; peça menos palavras ou alargue as letras."},
        {[](TConfigLivro& c) {
             // Only one three-letter word exists across the catalogue, far short of 10.
             c.Grupo.clear();
             c.Mix = true;
             c.MinLetras = 3;
             c.MaxLetras = 3;
             c.NumPalavras = 10;
         },
         u"Só há 1 palavras com 3 a 3 letras; peça menos palavras ou alargue as letras."},
    };
    for (const Caso& caso : casos) {
        TConfigLivro c = Boa();
        caso.mudar(c);
        const TAnalise a = AnalisarOpcoes(c, temas);
        EXPECT_FALSE(a.PodeGerar);
        EXPECT_EQ(a.Motivo, caso.motivo);
        // A refused config never carries a warning too.
        EXPECT_TRUE(a.Aviso.empty());
    }
}

// Um tema de 40 palavras de 12 letras e outro de palavras largas, com nove espaços.
std::vector<TTema> TemasLargos() {
    std::vector<std::u16string> normais;
    std::vector<std::u16string> largas;
    const std::u16string base = u"CAVALOMARINHOSDEPORTUGAL";
    for (std::size_t i = 0; i < 40; ++i) {
        const auto letra = std::u16string(1, static_cast<char16_t>(u'A' + i % 26));
        // Window start i mod 12 and final letter i mod 26 repeat together only every 156 steps, so
        // all 40 are distinct.
        normais.push_back(base.substr(i % 12, 11) + letra);
        if (i < 26) {
            largas.push_back(u"W W W W W W W W W " + letra);
        }
    }
    return {teste::TemaDe(u"Normais", u"Normais", normais), teste::TemaDe(u"Largas", u"Largas", largas)};
}

// O formato recusa o lado que não cabe com a maior grelha que cabe, ou diz que nenhuma cabe; o A4 sem opções
// aceita o que sempre aceitou. Uma letra mais larga pode recusar o que a de sempre aceita, e só então a frase a diz.
TEST(Opcoes, FormatoQueNaoCabe) {
    const auto catalogo = TemasLargos();
    const auto temas = RefsDe(catalogo);
    using enum TFormatoPagina;
    const struct {
        TOpcoesImpressao Impressao;
        const char16_t* Grupo;
        std::int32_t Lado, Palavras, MaxLetras;
        std::u16string Motivo;
    } casos[] = {
        {{fpA4, false, true}, u"Normais", 20, 30, 12, u"Em A4 em letra grande, a maior grelha que cabe é 15 × 15."},
        {{fp6x9, false, true},
         u"Normais",
         15,
         20,
         12,
         u"Em 6 × 9 pol. em letra grande, a maior grelha que cabe é 10 × 10."},
        {{fp6x9, true, true},
         u"Normais",
         12,
         15,
         12,
         u"Em 6 × 9 pol. em letra grande e para encadernar, a maior grelha que cabe é 10 × 10."},
        {{fpA5, true, true},
         u"Largas",
         10,
         10,
         10,
         u"Em A5 em letra grande e para encadernar, nenhuma grelha cabe com 10 palavras de até 10 letras: peça menos "
         u"palavras ou palavras mais curtas."},
        {{fp6x9, false, true}, u"Largas", 10, 10, 10, u""},
        {{fp6x9, false, true, TFonteLivro::flOpenDyslexic},
         u"Largas",
         10,
         10,
         10,
         u"Em 6 × 9 pol. em letra grande, com a letra OpenDyslexic, nenhuma grelha cabe com 10 palavras de até 10 "
         u"letras: peça menos palavras ou palavras mais curtas."},
        {{fp6x9, true, true, TFonteLivro::flAndika},
         u"Largas",
         10,
         10,
         10,
         u"Em 6 × 9 pol. em letra grande e para encadernar, nenhuma grelha cabe com 10 palavras de até 10 letras: "
         u"peça menos palavras ou palavras mais curtas."},
        {{fpA4, false, true, TFonteLivro::flAndika},
         u"Normais",
         20,
         30,
         12,
         u"Em A4 em letra grande, a maior grelha que cabe é 15 × 15."},
        {{fp6x9, false, false}, u"Normais", 20, 30, 12, u""},
        {{fp8x10, true, false}, u"Normais", 20, 30, 12, u""},
        {{}, u"Largas", 10, 10, 10, u""},
    };
    for (const auto& c : casos) {
        TConfigLivro cfg = Boa();
        cfg.Grupo = c.Grupo;
        // One puzzle, so the theme count never decides.
        cfg.NumPuzzles = 1;
        cfg.Lado = c.Lado;
        cfg.NumPalavras = c.Palavras;
        cfg.MaxLetras = c.MaxLetras;
        const TAnalise a = AnalisarOpcoes(cfg, temas, c.Impressao);
        // The expected text is printed on failure so a mismatch is readable.
        EXPECT_EQ(a.Motivo, c.Motivo) << ParaUtf8(c.Motivo);
        // The analysis may generate exactly when there is no reason to refuse.
        EXPECT_EQ(a.PodeGerar, c.Motivo.empty());
    }
}

// Um livro feito com palavras de «m» e «e», mais largas em minúsculas do que em maiúsculas na OpenDyslexic: em
// minúsculas deixa de caber, e a frase di-lo. Com o máximo de palavras secretas (e a frase delas) ainda cabe.
TEST(Opcoes, FormatoDoLivroEmMinusculas) {
    // A 15 × 15 grid of M with twenty 15-letter words must fit A4 large print in OpenDyslexic.
    TDadosLivro livro;
    livro.Config = Boa();
    livro.Config.NumPuzzles = 1;
    TPuzzle pz;
    pz.Lado = 15;
    pz.Tema = u"Emes";
    pz.Grelha.assign(225, u'M');
    const std::u16string palavra = u"MEMEMEMEMEMEMEM";
    pz.Palavras.assign(20, TPalavraColocada{palavra, palavra, 0, 0, 0});
    livro.Puzzles = {pz};
    livro.Impressao = {TFormatoPagina::fpA4, false, true, TFonteLivro::flOpenDyslexic};
    EXPECT_EQ(RecusaDoFormatoParaLivro(livro), u"");
    // The maximum number of secret words, flagged by the last field, still fits.
    livro.Puzzles[0].Palavras.resize(20 + MaximoDeSecretas, TPalavraColocada{palavra, palavra, 0, 0, 0, true});
    EXPECT_EQ(RecusaDoFormatoParaLivro(livro), u"");
    // Lower case is wider in this font, so the largest grid drops to 12 × 12.
    livro.Impressao.Minusculas = true;
    EXPECT_EQ(RecusaDoFormatoParaLivro(livro),
              u"Em A4 em letra grande, com a letra OpenDyslexic, em minúsculas, a maior grelha que cabe é 12 × 12.");
}

TEST(Opcoes, AvisoENumeroDeTemas) {
    const auto temas = RefsDe(teste::CatalogoDeTeste());
    TConfigLivro c = Boa();
    // The group has one theme, whose longest word has 11 letters.
    c.Grupo = u"Dia a Dia";
    c.MaxLetras = 11; // a palavra mais comprida da Escola
    c.NumPalavras = 10;
    c.NumPuzzles = 1;
    TAnalise a = AnalisarOpcoes(c, temas);
    EXPECT_TRUE(a.PodeGerar) << ParaUtf8(a.Motivo);
    EXPECT_EQ(a.NumTemas, 1);
    EXPECT_TRUE(a.Aviso.empty());
    // Twenty puzzles of 10 words ask for 200, more than the pool holds, so generation is allowed
    // with a warning.
    c.NumPuzzles = 20;
    a = AnalisarOpcoes(c, temas);
    EXPECT_TRUE(a.PodeGerar);
    // As palavras que há contam-se todas, embora a análise só conte até às pedidas quando chegam.
    EXPECT_EQ(a.Aviso, u"Aviso: o livro pede 200 palavras e só há " +
                           Decimal(TamanhoDoPool(TemasDoGrupo(temas, c.Grupo), c)) +
                           u" com estas letras; algumas repetem-se e pode faltar algum puzzle.");

    // Um Mix nunca falha por ter temas a mais; o dicionário é um grupo de um tema.
    c.Mix = true;
    c.Grupo.clear();
    c.NumPuzzles = 1;
    EXPECT_EQ(AnalisarOpcoes(c, temas).NumTemas, 1);
    c.Mix = false;
    c.Grupo = u"Dicionário";
    EXPECT_EQ(AnalisarOpcoes(c, temas).NumTemas, 1);
}

// The cap is the smaller of the side and the longest word: 3 for SOL and LUA, the side when there
// are no themes, and 16 under side 20.
TEST(Opcoes, LimiteDasLetras) {
    const TTema curto = teste::Tema(u"C", u"G", {u"SOL", u"LUA"});
    const TTema* so[] = {&curto};
    EXPECT_EQ(LimiteMaxLetras(12, so), 3);
    EXPECT_EQ(LimiteMaxLetras(12, {}), 12);
    const auto temas = RefsDe(teste::CatalogoDeTeste());
    EXPECT_EQ(LimiteMaxLetras(20, temas), 16);
    EXPECT_EQ(LimiteMaxLetras(12, temas), 12);
}

TEST(Opcoes, FrasesDaJanela) {
    TConfigLivro c = Boa();
    c.NumPuzzles = 20;
    c.NumPalavras = 20;
    // The second argument is the theme count shown in brackets, singular for 1.
    EXPECT_EQ(ResumoDasOpcoes(c, 3),
              u"20 puzzles · 15 × 15 · Natureza (3 temas) · Todas · até 20 palavras de 4 a 12 letras");
    EXPECT_EQ(ResumoDasOpcoes(c, 1),
              u"20 puzzles · 15 × 15 · Natureza (1 tema) · Todas · até 20 palavras de 4 a 12 letras");
    // Positional initialisation of the config, with no group and Mix on.
    c = TConfigLivro{1, 10, TModoDirecoes::mdSimples, 3, 10, 10, false, true, u"", u"", 0};
    EXPECT_EQ(ResumoDasOpcoes(c, 1), u"1 puzzle · 10 × 10 · Mix · Simples · até 10 palavras de 3 a 10 letras");
    // Secret words and difficulty add their own parts at the end.
    c.Secretas = 2;
    c.Dificuldade = TDificuldade::dfFacil;
    EXPECT_EQ(
        ResumoDasOpcoes(c, 1),
        u"1 puzzle · 10 × 10 · Mix · Simples · até 10 palavras de 3 a 10 letras · mais 2 palavras secretas · Fácil");
    EXPECT_EQ(NomeDoModo(TModoDirecoes::mdDiagonais), u"Com diagonais");

    // Zero takes the plural; only 1 takes the singular.
    EXPECT_EQ(Contagem(0, u"puzzle", u"puzzles"), u"0 puzzles");
    EXPECT_EQ(Contagem(1, u"tema", u"temas"), u"1 tema");
    EXPECT_EQ(MensagemLivroGerado(1, 6), u"Livro gerado: 1 puzzle, 6 páginas.");
    EXPECT_EQ(MensagemLivroGerado(100, 130), u"Livro gerado: 100 puzzles, 130 páginas.");
    EXPECT_EQ(MensagemCancelada(0, 10), u"Geração cancelada aos 0 de 10 puzzles. Nada foi gravado.");
    EXPECT_EQ(MensagemCancelada(1, 10), u"Geração cancelada aos 1 de 10 puzzles. Nada foi gravado.");
    EXPECT_EQ(PerguntaFecharAGerar(), u"Está a ser gerado um livro. Cancelar e sair?");
    EXPECT_EQ(
        PerguntaEstimativa(1, 10),
        u"Com estas opções, o livro só deve dar cerca de 1 puzzle dos 10 pedidos: faltam palavras novas nos temas."
        u"\r\n\r\nPode pedir menos puzzles ou menos palavras por puzzle. Gerar mesmo assim?");
    EXPECT_EQ(PerguntaEstimativa(0, 10),
              u"Com estas opções não há palavras novas que cheguem para nenhum dos 10 puzzles pedidos."
              u"\r\n\r\nPode pedir menos puzzles ou menos palavras por puzzle. Gerar mesmo assim?");
}

// Short names drop accents and spaces and capitalise words; a name with no usable letters falls
// back to Livro.
TEST(Opcoes, NomesDoFicheiro) {
    struct Caso {
        std::u16string grupo;
        bool mix;
        std::u16string nome;
    };
    for (const Caso& c :
         {Caso{u"", true, u"Mix"}, Caso{u"Natureza", false, u"Natureza"}, Caso{u"Ciência", false, u"Ciencia"},
          Caso{u"Dia a Dia", false, u"DiaADia"}, Caso{u"Dicionário", false, u"Dicionario"},
          Caso{u"CULTURA E LAZER", false, u"CulturaLazer"}, Caso{u"Os Meus Temas", false, u"MeusTemas"},
          Caso{u"Temas 2024", false, u"Temas2024"}, Caso{u"3D", false, u"3d"}, Caso{u"Ñandu", false, u"Andu"},
          Caso{u"!?", false, u"Livro"}, Caso{u"ciência viva", false, u"CienciaViva"}}) {
        EXPECT_EQ(NomeBreveDoLivro(c.grupo, c.mix), c.nome);
    }
    // File names follow Zelta_<short name>_<side>x<side>_<puzzles>.pdf.
    EXPECT_EQ(NomeFicheiroPdf(u"Dia a Dia", false, 15, 20), u"Zelta_DiaADia_15x15_20.pdf");
    EXPECT_EQ(NomeFicheiroPdf(u"#", false, 12, 30), u"Zelta_Livro_12x12_30.pdf");
}

} // namespace
} // namespace zelta

namespace zelta {
namespace {

// Uma lista própria com uma palavra de 3 letras e 12 palavras baixa o mínimo e as palavras por puzzle, a não ser
// nas opções dadas; uma lista curta demais diz o maior livro que dá.
TEST(Opcoes, OLivroAMedidaDaListaPropria) {
    // A list of twelve words, the shortest, «uva», with 3 letters.
    const TTema lista = LerListaPropria(u"uva, gato, pera, maçã, lima, figo, kiwi, rato, pato, sapo, lobo, urso").Tema;
    struct Caso {
        bool MinimoDado, PalavrasDadas;
        std::int32_t MinLetras, NumPalavras;
        std::size_t Frases;
    };
    // Without given values, the minimum drops to 3 and the words to 12, with two notes. A given
    // minimum of 4 leaves 11 words of 4 or more letters, with one note. Given words keep 20 and
    // only the minimum drops, with one note.
    for (const Caso& c : {Caso{false, false, 3, 12, 2}, Caso{true, false, 4, 11, 1}, Caso{false, true, 3, 20, 1}}) {
        TConfigLivro config = ConfigPorOmissao();
        EXPECT_EQ(AjustarALista(config, lista, c.MinimoDado, c.PalavrasDadas).size(), c.Frases);
        EXPECT_EQ(config.MinLetras, c.MinLetras);
        EXPECT_EQ(config.NumPalavras, c.NumPalavras);
    }
    TCatalogo catalogo;
    catalogo.ListaPropria = lista;
    TConfigLivro config = ConfigPorOmissao();
    // Selects the user list as the source; every word in it has 3 or 4 letters.
    DefinirEntrada(config, NomeDaListaPropria);
    config.NumPuzzles = 1;
    config.MinLetras = 3;
    config.MaxLetras = 4;
    EXPECT_EQ(AnalisarOpcoes(config, TemasComDicionario(catalogo)).Motivo,
              u"A lista só tem 12 palavras com 3 a 4 letras: o maior livro que dá tem puzzles de 12 palavras; peça no "
              u"máximo essas por puzzle.");
    // Asking for the 12 words the list has makes the config generable.
    config.NumPalavras = 12;
    EXPECT_TRUE(AnalisarOpcoes(config, TemasComDicionario(catalogo)).PodeGerar);
}

} // namespace
} // namespace zelta
