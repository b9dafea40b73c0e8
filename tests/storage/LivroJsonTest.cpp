// O livro em JSON lido de volta: livros verdadeiros voltam iguais, as edições à mão permitidas são honradas, e
// cada falta de um JSON estragado (sempre a partir de um livro verdadeiro) dá a sua frase.
#include "storage/LivroJson.hpp"
#include "core/Erro.hpp"

#include "book/FormaDoLivro.hpp"
#include "book/Livro.hpp"
#include "book/Opcoes.hpp"
#include "core/Texto.hpp"
#include "tests/support/PastaTemporaria.hpp"
#include "themes/Catalogo.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zelta {
namespace {

using TJson = nlohmann::ordered_json;

// Built once, on the first call, through a function-local static set up by a lambda, so every test
// and every base book shares one catalogue. The temporary folder is empty and exists only while
// the lambda runs; CarregarCatalogo is handed its path.
const TCatalogo& Catalogo() {
    static const TCatalogo catalogo = [] {
        const teste::TPastaTemporaria vazia;
        return CarregarCatalogo(vazia.Caminho());
    }();
    return catalogo;
}

// The black list from the shared catalogue. It is passed to every LerLivroJson call, because the
// reader rejects a grid where one of these words can be read outside the hidden words.
const std::vector<std::u16string>& ListaNegra() { return Catalogo().ListaNegra; }

// Starts from the defaults and sets only what the cases vary. The word count and the maximum word
// length are clamped to what the side allows, so a small grid never keeps a default above its
// limit. For example, with lado 10, MaxLetras becomes at most 10.
TConfigLivro Config(std::int32_t lado, TModoDirecoes modo, bool acentos, std::u16string_view entrada,
                    std::int32_t puzzles, std::uint32_t semente) {
    TConfigLivro c = ConfigPorOmissao();
    c.Lado = lado;
    c.Modo = modo;
    c.Acentos = acentos;
    DefinirEntrada(c, entrada);
    c.NumPuzzles = puzzles;
    c.NumPalavras = std::min(c.NumPalavras, MaxPalavrasDoLado(lado));
    c.MaxLetras = std::min(c.MaxLetras, lado);
    c.Titulo = u"Férias de Verão";
    c.Semente = semente;
    return c;
}

// Generates real puzzles from the catalogue's dictionary themes and the black list, leaving the
// fourth member of TDadosLivro empty. The expectation on the report means every base book used
// below was generated without a single failure.
TDadosLivro Livro(const TConfigLivro& config, TOpcoesImpressao impressao = {}) {
    TRelatorioLivro relatorio;
    const auto temas = TemasComDicionario(Catalogo());
    TDadosLivro livro{config, GerarPuzzles(config, temas, ListaNegra(), {}, relatorio), impressao, {}};
    EXPECT_TRUE(relatorio.Falhas.empty());
    return livro;
}

// The input name a book records: EntradaMix for a mixed book, otherwise the group it was generated
// from.
std::u16string Entrada(const TConfigLivro& c) { return c.Mix ? std::u16string(EntradaMix) : c.Grupo; }

// Every expected byte string in this file comes from this helper. Comparisons such as "written
// again gives the same bytes" therefore assume LivroEmJson is deterministic for a given book.
std::string Json(const TDadosLivro& livro) { return LivroEmJson(livro, Entrada(livro.Config), {}); }

// Returns the EZelta message, or "(aceite)" when reading succeeds. Any other exception type is not
// caught, so it fails the test.
std::u16string FraseDe(std::string_view bytes) {
    try {
        LerLivroJson(bytes, ListaNegra());
    } catch (const EZelta& e) {
        return e.Mensagem();
    }
    return u"(aceite)";
}

TEST(LivroJson, LivrosVerdadeirosVoltamIguais) {
    // The cases cover all four sides, the three direction modes, accents on and off, a named
    // theme, the mix and the dictionary inputs, every page format, all three fonts, and seeds 0
    // and 4294967295, the ends of the uint32 range.
    const std::vector<std::pair<TConfigLivro, TOpcoesImpressao>> casos{
        {Config(10, TModoDirecoes::mdTodas, false, u"Natureza", 7, 1), {}},
        {Config(12, TModoDirecoes::mdDiagonais, true, EntradaMix, 3, 2), {TFormatoPagina::fpA5, true, false}},
        {Config(15, TModoDirecoes::mdSimples, true, NomeDoDicionario, 2, 3), {TFormatoPagina::fp6x9, false, true}},
        {Config(20, TModoDirecoes::mdTodas, true, u"Verbos", 2, 4294967295U), {TFormatoPagina::fp8x10, true, true}},
        {Config(15, TModoDirecoes::mdTodas, false, u"Mundo", 4, 0), {TFormatoPagina::fpCarta, false, false}},
        {Config(10, TModoDirecoes::mdTodas, false, u"Natureza", 7, 5),
         {TFormatoPagina::fpA5, true, false, TFonteLivro::flAndika}},
        {Config(12, TModoDirecoes::mdSimples, true, EntradaMix, 3, 6),
         {TFormatoPagina::fpA4, false, true, TFonteLivro::flOpenDyslexic}},
    };
    for (const auto& [config, impressao] : casos) {
        const TDadosLivro livro = Livro(config, impressao);
        // Reads back the exact bytes the writer produced, with the same black list used when the
        // book is rejected.
        const TLivroLido lido = LerLivroJson(Json(livro), ListaNegra());
        // The whole TLivroLido must match: the book, the recorded input and an empty third member.
        EXPECT_EQ(lido, (TLivroLido{livro, Entrada(config), {}})) << ParaUtf8(Entrada(config));
        // E escrito de novo dá os mesmos bytes.
        EXPECT_EQ(LivroEmJson(lido.Livro, lido.Entrada, {}), Json(livro));
    }
}

TEST(LivroJson, AVersaoVemPrimeiroEAsOpcoesDeImpressaoDepoisDosAcentos) {
    const TDadosLivro livro =
        Livro(Config(10, TModoDirecoes::mdSimples, false, u"Verbos", 1, 5), {TFormatoPagina::fp6x9, true, false});
    // TJson is nlohmann::ordered_json, which keeps keys in file order. That is why begin() and the
    // items() loop below see the order in which the writer emitted them.
    const TJson j = TJson::parse(Json(livro));
    EXPECT_EQ(j.begin().key(), "versao");
    EXPECT_EQ(j["versao"], 1);
    std::vector<std::string> chaves;
    for (const auto& [chave, valor] : j["opcoes"].items()) {
        chaves.push_back(chave);
    }
    // The list ends at letraGrande because this book uses only default values for the optional
    // keys (fonte, grafica, forma, mensagem, dificuldade and others). The tests below show those
    // keys are written only when they differ from the default.
    EXPECT_EQ(chaves,
              (std::vector<std::string>{"livro", "tamanho", "direcoes", "minLetras", "maxLetras", "palavras", "puzzles",
                                        "titulo", "acentos", "formato", "encadernar", "letraGrande"}));
    EXPECT_EQ(j["opcoes"]["formato"], "6x9");
    EXPECT_EQ(j["opcoes"]["encadernar"], true);
    EXPECT_EQ(j["opcoes"]["letraGrande"], false);
}

// A letra só se grava quando não é a de sempre, no fim das opções: um livro na Liberation Sans sai com os bytes de
// antes. Lida, a letra volta; sem ela, ou com o nome da de sempre, é a Liberation Sans.
TEST(LivroJson, ALetraSoSeGravaQuandoNaoEADeSempre) {
    const TConfigLivro config = Config(10, TModoDirecoes::mdSimples, false, u"Verbos", 1, 5);
    for (const auto& [fonte, nome] :
         {std::pair{TFonteLivro::flAndika, "andika"}, std::pair{TFonteLivro::flOpenDyslexic, "opendyslexic"}}) {
        TOpcoesImpressao impressao;
        impressao.Fonte = fonte;
        const TJson j = TJson::parse(Json(Livro(config, impressao)));
        // In an ordered object, back() is the last value written. This checks both that the font
        // goes last and that it is spelled in lower case.
        EXPECT_EQ(j["opcoes"].back(), nome);
        EXPECT_EQ(std::prev(j["opcoes"].end()).key(), "fonte");
        TJson semLetra = j;
        semLetra["opcoes"].erase("fonte");
        // Removing fonte and dumping with two-space indentation plus a final newline must
        // reproduce the default-font book byte for byte. So the font key is only appended and
        // changes nothing else in the output.
        EXPECT_EQ(semLetra.dump(2) + "\n", Json(Livro(config, {})));
    }
    TJson deSempre = TJson::parse(Json(Livro(config, {})));
    // Naming the default font explicitly is accepted. It reads as flLiberation, and writing the
    // book again drops the key.
    deSempre["opcoes"]["fonte"] = "liberation";
    const TLivroLido lido = LerLivroJson(deSempre.dump(), ListaNegra());
    EXPECT_EQ(lido.Livro.Impressao.Fonte, TFonteLivro::flLiberation);
    EXPECT_EQ(LivroEmJson(lido.Livro, lido.Entrada, {}), Json(Livro(config, {})));
}

// Dois livros de base: A em todas as direções sem acentos, B em direções simples com acentos.
struct TBase {
    // The generated book, which is what a successful read must return.
    TDadosLivro Livro;
    // The parsed JSON of Livro. Each corruption case edits its own copy, never this one.
    TJson Json;
};

// Generated lazily, once per test run, through a static. BaseA is a 10 × 10 book of 7 puzzles, in
// all directions and without accents.
const TBase& BaseA() {
    static const TBase b = [] {
        TDadosLivro l = Livro(Config(10, TModoDirecoes::mdTodas, false, u"Natureza", 7, 7));
        return TBase{l, TJson::parse(Json(l))};
    }();
    return b;
}

// BaseB is a 10 × 10 book of 2 puzzles, built from the mix, in simple directions and with accents.
// Its limited directions make the "direction out of range" and "read backwards" cases possible.
const TBase& BaseB() {
    static const TBase b = [] {
        TDadosLivro l = Livro(Config(10, TModoDirecoes::mdSimples, true, EntradaMix, 2, 8));
        return TBase{l, TJson::parse(Json(l))};
    }();
    return b;
}

TEST(LivroJson, EdicoesAMaoPermitidasSaoHonradas) {
    TJson j = BaseA().Json;
    auto& ps = j["puzzles"];
    // Tirado o segundo puzzle, o primeiro e o terceiro trocados; título e tema mudados; números que não batem certo.
    ps.erase(1);
    std::swap(ps[0], ps[1]);
    // A numero that is text, and one that is missing, are both accepted, since the expected book
    // takes its order from the list alone.
    ps[0]["numero"] = "sete";
    ps[1].erase("numero");
    // Editados num Mac: as letras acentuadas decompostas voltam a ser uma só.
    ps[1]["tema"] = "Bichos & Companhia (Vera\u0303o)";
    // Spaces around the title are trimmed. The stated puzzle count of 99 is ignored in favour of
    // the 6 puzzles actually in the list.
    j["opcoes"]["titulo"] = "  Sopa de Vera\u0303o ";
    j["opcoes"]["puzzles"] = 99;
    j.erase("falhas");
    // Nem os parênteses dentro de um texto (mesmo depois de aspas escapadas) contam como listas encaixadas.
    j["nota"] = "campos a mais não contam, nem \"" + std::string(40, '[') + "\" dentro de um texto";

    // The expected read: BaseA's book with the puzzles reordered, the edited theme and title, the
    // count taken from the list, and "Natureza" as the input.
    TLivroLido esperado{BaseA().Livro, u"Natureza", {}};
    auto& p = esperado.Livro.Puzzles;
    p = {p[2], p[0], p[3], p[4], p[5], p[6]};
    p[1].Tema = u"Bichos & Companhia (Verão)";
    esperado.Livro.Config.Titulo = u"Sopa de Verão";
    esperado.Livro.Config.NumPuzzles = 6;
    EXPECT_EQ(LerLivroJson(j.dump(), ListaNegra()), esperado);
}

// O JSON de uma grelha, linha a linha, editável por célula.
std::u16string Celula(const TJson& puzzle, std::int32_t l, std::int32_t c) {
    // Converts the row to UTF-16 before indexing, so column c counts characters rather than UTF-8
    // bytes. An accented letter therefore occupies one column.
    return DeUtf8(puzzle["grelha"][static_cast<std::size_t>(l)].get<std::string>())
        .substr(static_cast<std::size_t>(c), 1);
}

// Replaces exactly one UTF-16 unit at column c with letra and stores the row back as UTF-8. The
// cases pass single letters, so the row keeps its length.
void PorCelula(TJson& puzzle, std::int32_t l, std::int32_t c, std::u16string_view letra) {
    auto& linha = puzzle["grelha"][static_cast<std::size_t>(l)];
    std::u16string t = DeUtf8(linha.get<std::string>());
    t.replace(static_cast<std::size_t>(c), 1, letra);
    linha = ParaUtf8(t);
}

// A puzzle index in the JSON's list, a zero-based start row and column, and an index into
// Direcoes.
struct TLugar {
    std::size_t Puzzle;
    std::int32_t Linha, Coluna, Direcao;
};

// O primeiro lugar onde as letras se podem escrever sem mudar nenhuma palavra escondida: cada célula está fora
// delas ou já tem a mesma letra, e pelo menos uma está fora (senão as letras já lá estavam).
std::optional<TLugar> Livre(const TJson& livro, std::u16string_view letras) {
    const auto n = static_cast<std::int32_t>(letras.size());
    for (std::size_t i = 0; i < livro["puzzles"].size(); ++i) {
        const TJson& p = livro["puzzles"][i];
        const std::int32_t lado = p["lado"];
        // The cells covered by hidden words, computed from each word's start, its direction step
        // and its length in UTF-16 units.
        std::set<std::pair<std::int32_t, std::int32_t>> ocupadas;
        for (const auto& w : p["palavras"]) {
            const TDirecao d = Direcoes[w["direcao"].get<std::size_t>()];
            const auto comprimento = static_cast<std::int32_t>(DeUtf8(w["letras"].get<std::string>()).size());
            for (std::int32_t k = 0; k < comprimento; ++k) {
                ocupadas.insert(
                    {w["linha"].get<std::int32_t>() + k * d.DLinha, w["coluna"].get<std::int32_t>() + k * d.DColuna});
            }
        }
        // Searches direction by direction, then row by row, then column by column. The first fit
        // in this order is the one returned.
        for (std::int32_t dir = 0; dir < 8; ++dir) {
            const TDirecao d = Direcoes[static_cast<std::size_t>(dir)];
            for (std::int32_t l = 0; l < lado; ++l) {
                for (std::int32_t c = 0; c < lado; ++c) {
                    bool serve = true;
                    bool algumaLivre = false;
                    // Stops at the first cell that leaves the grid or that holds a different
                    // letter from a hidden word.
                    for (std::int32_t k = 0; k < n && serve; ++k) {
                        const std::int32_t ll = l + k * d.DLinha;
                        const std::int32_t cc = c + k * d.DColuna;
                        if (ll < 0 || ll >= lado || cc < 0 || cc >= lado) {
                            serve = false;
                        } else if (!ocupadas.count({ll, cc})) {
                            algumaLivre = true;
                        } else {
                            // An occupied cell is usable only if it already shows the letter about
                            // to be written there, so no hidden word is altered.
                            serve = Celula(p, ll, cc) == letras.substr(static_cast<std::size_t>(k), 1);
                        }
                    }
                    // At least one free cell is required. Otherwise the letters were already in
                    // the grid and writing them would change nothing.
                    if (serve && algumaLivre) {
                        return TLugar{i, l, c, dir};
                    }
                }
            }
        }
    }
    // No puzzle has a fitting run. The callers turn this into a message that makes the case fail
    // visibly.
    return std::nullopt;
}

// Writes without checking bounds or conflicts. It relies on a TLugar that Livre found for the same
// letters.
void Escrever(TJson& livro, const TLugar& lugar, std::u16string_view letras) {
    const TDirecao d = Direcoes[static_cast<std::size_t>(lugar.Direcao)];
    for (std::size_t k = 0; k < letras.size(); ++k) {
        const auto passo = static_cast<std::int32_t>(k);
        PorCelula(livro["puzzles"][lugar.Puzzle], lugar.Linha + passo * d.DLinha, lugar.Coluna + passo * d.DColuna,
                  letras.substr(k, 1));
    }
}

std::u16string Texto(const TJson& j) { return DeUtf8(j.get<std::string>()); }

// Cada caso estraga uma cópia do livro de base e devolve a frase que a leitura tem de dar.
struct TEstrago {
    // Printed when a case fails, so the failing corruption can be identified.
    const char* Nome;
    // Chooses which cached base book the case starts from.
    const TBase& (*Base)();
    // Edits the copy in place and returns the exact message the reader must give for it.
    std::function<std::u16string(TJson&)> Estragar;
};

// Each case starts from a fresh copy of its base JSON, so cases never see each other's edits. Both
// messages are compared as UTF-8 so that a failure prints readably.
void ConferirEstragos(const std::vector<TEstrago>& casos) {
    for (const TEstrago& caso : casos) {
        TJson j = caso.Base().Json;
        const std::u16string esperada = caso.Estragar(j);
        EXPECT_EQ(ParaUtf8(FraseDe(j.dump(2))), ParaUtf8(esperada)) << caso.Nome;
    }
}

// Uma autoria que serve, com um campo trocado.
TJson AutoriaCom(const char* campo, const TJson& valor) {
    // A complete authorship the reader accepts. Only the named field is swapped, so each case
    // isolates one fault. The ISBN here passes the check-digit test; the case that alters only its
    // last digit expects this same digit back.
    TJson a = {{"autor", "Ana"},     {"editora", "Tejo"}, {"isbn", "9789727784646"},
               {"licenca", "cc-by"}, {"ano", 2026},       {"sinopse", "Sopas"},
               {"cor", "azul"}};
    a[campo] = valor;
    return a;
}

TEST(LivroJson, CadaFaltaTemASuaFrase) {
    const std::vector<TEstrago> casos{
        // A versão e a forma do livro.
        {"versão desconhecida", BaseA,
         [](TJson& j) {
             // A version the program does not know is reported with its number, not as a generic
             // type or range error.
             j["versao"] = 2;
             return u"O livro é da versão 2 do formato, que este programa não conhece; só lê a versão 1.";
         }},
        {"sem versão", BaseA,
         [](TJson& j) {
             j.erase("versao");
             return u"Falta o campo «versao».";
         }},
        {"versão em texto", BaseA,
         [](TJson& j) {
             // The right value as text is still rejected: the version must be a JSON integer.
             j["versao"] = "1";
             return u"O campo «versao» devia ser um número inteiro.";
         }},
        {"não é um objeto", BaseA,
         [](TJson& j) {
             // The whole valid book wrapped in an array. The top-level type is checked before any
             // field.
             j = TJson::array({j});
             return u"O livro devia ser um objeto JSON.";
         }},
        {"opções numa lista", BaseA,
         [](TJson& j) {
             j["opcoes"] = TJson::array();
             return u"O campo «opcoes» devia ser um objeto.";
         }},
        // A autoria: conferida como a de um livro novo.
        {"autoria numa lista", BaseA,
         [](TJson& j) {
             j["autoria"] = TJson::array();
             return u"O campo «autoria» devia ser um objeto.";
         }},
        {"licença desconhecida", BaseA,
         [](TJson& j) {
             // A licence outside the five listed names is rejected, and the message lists them
             // all.
             j["autoria"] = AutoriaCom("licenca", "cc0");
             return u"O campo «autoria.licenca» devia ser «todos-os-direitos», «cc-by», «cc-by-sa», «cc-by-nc» ou "
                    u"«cc-by-nc-nd».";
         }},
        {"ISBN com o algarismo de controlo errado", BaseA,
         [](TJson& j) {
             // Only the last digit is changed. The message names the digit the other twelve
             // require.
             j["autoria"] = AutoriaCom("isbn", "9789727784645");
             return u"O último algarismo do ISBN não confere com os outros: tem de ser 6, não 5.";
         }},
        {"editora sem autor", BaseA,
         [](TJson& j) {
             // An empty author with the other authorship fields present is refused.
             j["autoria"] = AutoriaCom("autor", "");
             return u"A editora, o ISBN, a licença, a sinopse e o ano são de um livro de autor: indique também o "
                    u"autor.";
         }},
        {"sem formato", BaseA,
         [](TJson& j) {
             j["opcoes"].erase("formato");
             return u"Falta o campo «opcoes.formato».";
         }},
        {"formato desconhecido", BaseA,
         [](TJson& j) {
             j["opcoes"]["formato"] = "a3";
             return u"O campo «opcoes.formato» devia ser «a4», «a5», «carta», «8x10» ou «6x9».";
         }},
        {"letra desconhecida", BaseA,
         [](TJson& j) {
             j["opcoes"]["fonte"] = "arial";
             return u"O campo «opcoes.fonte» devia ser «liberation», «andika» ou «opendyslexic».";
         }},
        {"letra em maiúsculas", BaseA,
         [](TJson& j) {
             // Font names are matched case-sensitively, so "Andika" fails where "andika" is
             // accepted.
             j["opcoes"]["fonte"] = "Andika";
             return u"O campo «opcoes.fonte» devia ser «liberation», «andika» ou «opendyslexic».";
         }},
        {"direções em número", BaseA,
         [](TJson& j) {
             // Directions are stored by name; a number, even a plausible one, is refused.
             j["opcoes"]["direcoes"] = 2;
             return u"O campo «opcoes.direcoes» devia ser «simples», «diagonais» ou «todas».";
         }},
        {"encadernar em texto", BaseA,
         [](TJson& j) {
             j["opcoes"]["encadernar"] = "sim";
             return u"O campo «opcoes.encadernar» devia ser true ou false.";
         }},
        {"índice em texto", BaseA,
         [](TJson& j) {
             // indice is optional, but when present it must be a boolean.
             j["opcoes"]["indice"] = "sim";
             return u"O campo «opcoes.indice» devia ser true ou false.";
         }},
        {"semente negativa", BaseA,
         [](TJson& j) {
             // The seed must fit in an unsigned 32-bit integer, from 0 to 4294967295.
             j["semente"] = -1;
             return u"O campo «semente» devia ser um número inteiro de 0 a 4294967295.";
         }},
        {"puzzles num objeto", BaseA,
         [](TJson& j) {
             j["puzzles"] = TJson::object();
             return u"O campo «puzzles» devia ser uma lista.";
         }},
        {"puzzle que não é objeto", BaseA,
         [](TJson& j) {
             // Messages number puzzles from 1: index 1 is reported as puzzle 2. The same holds for
             // words and grid rows below.
             j["puzzles"][1] = 7;
             return u"O puzzle 2 devia ser um objeto.";
         }},
        {"palavra sem direção", BaseA,
         [](TJson& j) {
             j["puzzles"][1]["palavras"][2].erase("direcao");
             return u"No puzzle 2, falta o campo «direcao» da palavra 3.";
         }},
        {"lado com vírgula", BaseA,
         [](TJson& j) {
             // 10.0 is stored as a floating-point number, so it fails the integer check even
             // though it equals a valid side.
             j["puzzles"][0]["lado"] = 10.0;
             return u"No puzzle 1, o campo «lado» devia ser um número inteiro.";
         }},
        {"linha enorme", BaseA,
         [](TJson& j) {
             // 3000000000 is an integer, but it does not fit in int32. The message gives the exact
             // int32 range.
             j["puzzles"][0]["palavras"][0]["linha"] = 3000000000U;
             return u"No puzzle 1, o campo «linha» da palavra 1 devia ser um número inteiro de -2147483648 a "
                    u"2147483647.";
         }},
        {"palavra que não é objeto", BaseA,
         [](TJson& j) {
             j["puzzles"][0]["palavras"][0] = "GATO";
             return u"No puzzle 1, a palavra 1 devia ser um objeto.";
         }},
        {"linha da grelha em número", BaseA,
         [](TJson& j) {
             // Row index 3 is reported as row 4.
             j["puzzles"][1]["grelha"][3] = 5;
             return u"No puzzle 2, a linha 4 da grelha devia ser texto.";
         }},
        // O livro inteiro.
        {"nenhum puzzle", BaseA,
         [](TJson& j) {
             j["puzzles"] = TJson::array();
             return u"O livro não tem nenhum puzzle.";
         }},
        {"501 puzzles", BaseA,
         [](TJson& j) {
             // Duplicates of the first puzzle fill the list to 501. The expected message shows
             // that the count limit is what gets reported.
             auto& ps = j["puzzles"];
             const TJson primeiro = ps[0];
             while (ps.size() < 501) {
                 ps.push_back(primeiro);
             }
             return u"O livro tem 501 puzzles; o máximo são 500.";
         }},
        {"título comprido", BaseA,
         [](TJson& j) {
             // Forty "a", plus "ç", between spaces. Trimmed, this is 41 characters, with "ç"
             // counted once although it takes two bytes in UTF-8.
             j["opcoes"]["titulo"] = " " + std::string(40, 'a') + "ç ";
             return u"O título tem 41 caracteres; o máximo são 40.";
         }},
        {"título com controlo", BaseA,
         [](TJson& j) {
             // The control character is reported by code point, so nothing unprintable reaches the
             // message.
             j["opcoes"]["titulo"] = "Férias\a";
             return u"O título tem um carácter de controlo (U+0007).";
         }},
        {"nome do livro com controlo", BaseA,
         [](TJson& j) {
             j["opcoes"]["livro"] = "Natu\nreza";
             return u"O nome do livro tem um carácter de controlo (U+000A).";
         }},
        {"tema com controlo", BaseA,
         [](TJson& j) {
             // Only the escape character is reported, not the sequence that follows it.
             j["puzzles"][1]["tema"] = "Aves\x1b[2J";
             return u"No puzzle 2, o nome do tema tem um carácter de controlo (U+001B).";
         }},
        {"livro de 13", BaseA,
         [](TJson& j) {
             // The side declared for the whole book is checked against the four allowed sizes.
             j["opcoes"]["tamanho"] = 13;
             return u"O livro é de 13 × 13, que não é um dos tamanhos possíveis (10, 12, 15 ou 20).";
         }},
        // A grelha.
        {"puzzle de 13", BaseA,
         [](TJson& j) {
             j["puzzles"][0]["lado"] = 13;
             return u"No puzzle 1, a grelha é de 13 × 13, que não é um dos tamanhos possíveis (10, 12, 15 ou 20).";
         }},
        {"puzzle de um livro de outro lado", BaseA,
         [](TJson& j) {
             // Grafts the first puzzle of a genuine 12 × 12 book into position 1, so only the side
             // mismatch is wrong.
             const TDadosLivro outro = Livro(Config(12, TModoDirecoes::mdTodas, false, u"Natureza", 7, 9));
             j["puzzles"][1] = TJson::parse(Json(outro))["puzzles"][0];
             return u"No puzzle 2, a grelha é de 12 × 12 e o livro é de 10 × 10.";
         }},
        {"linha a menos", BaseA,
         [](TJson& j) {
             j["puzzles"][1]["grelha"].erase(9);
             return u"No puzzle 2, a grelha tem 9 linhas em vez de 10.";
         }},
        {"letra a menos", BaseA,
         [](TJson& j) {
             // substr(1) drops one byte. This removes one letter here only because BaseA's grid
             // has no accents.
             auto& linha = j["puzzles"][1]["grelha"][3];
             linha = linha.get<std::string>().substr(1);
             return u"No puzzle 2, a linha 4 da grelha tem 9 letras em vez de 10.";
         }},
        {"acento num livro sem acentos", BaseA,
         [](TJson& j) {
             // The message names the character and a one-based position. It shows the alphabet
             // check fires before any check on the words crossing that cell.
             PorCelula(j["puzzles"][0], 0, 0, u"Ã");
             return u"No puzzle 1, a grelha tem «Ã» na linha 1, coluna 1, que não é uma letra das grelhas sem acentos.";
         }},
        {"letra de fora do alfabeto", BaseB,
         [](TJson& j) {
             // A letter outside the grid alphabet of an accented book gets a different message
             // from an accent in an unaccented book.
             PorCelula(j["puzzles"][0], 2, 5, u"ñ");
             return u"No puzzle 1, a grelha tem «ñ» na linha 3, coluna 6, que não é uma letra das grelhas.";
         }},
        {"controlo na grelha", BaseB,
         [](TJson& j) {
             // A control character in a grid is shown as U+0001 rather than inside «».
             PorCelula(j["puzzles"][1], 9, 9, u"\x01");
             return u"No puzzle 2, a grelha tem U+0001 na linha 10, coluna 10, que não é uma letra das grelhas.";
         }},
        // As palavras.
        {"sem palavras", BaseA,
         [](TJson& j) {
             j["puzzles"][0]["palavras"] = TJson::array();
             return u"No puzzle 1, não há palavras para encontrar.";
         }},
        {"palavras a mais", BaseA,
         [](TJson& j) {
             // Padding with copies of the first word to 11 words. The count limit, 10 on a 10 × 10
             // grid, is reported before the repetition.
             auto& ws = j["puzzles"][0]["palavras"];
             const TJson primeira = ws[0];
             while (ws.size() < 11) {
                 ws.push_back(primeira);
             }
             return u"No puzzle 1, há 11 palavras e uma grelha de 10 × 10 leva no máximo 10.";
         }},
        {"palavra repetida", BaseA,
         [](TJson& j) {
             auto& ws = j["puzzles"][0]["palavras"];
             ws[1] = ws[0];
             return u"No puzzle 1, a palavra «" + Texto(ws[0]["texto"]) + u"» está repetida na lista.";
         }},
        {"palavra com algarismos", BaseA,
         [](TJson& j) {
             j["puzzles"][0]["palavras"][0]["texto"] = "G4TO";
             return u"No puzzle 1, a palavra «G4TO» não é válida (tem algarismos).";
         }},
        {"palavra em minúsculas", BaseA,
         [](TJson& j) {
             auto& texto = j["puzzles"][0]["palavras"][0]["texto"];
             const std::u16string antes = Texto(texto);
             std::string minusculas = texto;
             for (char& c : minusculas) {
                 // Lowers only the ASCII letters A to Z. Bytes of multi-byte UTF-8 characters are
                 // left untouched, so the text stays valid UTF-8.
                 c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
             }
             texto = minusculas;
             // The message quotes both the lower-case spelling found and the spelling expected.
             return u"No puzzle 1, a palavra «" + DeUtf8(minusculas) + u"» devia estar escrita «" + antes + u"».";
         }},
        {"letras de outra palavra", BaseA,
         [](TJson& j) {
             auto& w = j["puzzles"][0]["palavras"][0];
             w["letras"] = "ZZZZ";
             // Letters that do not belong to the word's text are reported with both.
             return u"No puzzle 1, as letras «ZZZZ» não são as da palavra «" + Texto(w["texto"]) + u"».";
         }},
        {"letras com acentos num livro sem acentos", BaseA,
         [](TJson& j) {
             auto& w = j["puzzles"][0]["palavras"][0];
             // Prefixing "Ç" to both the text and the letters keeps them consistent with each
             // other. The only fault left is the accent in a book without accents.
             const std::u16string com = u"Ç" + Texto(w["texto"]);
             w["texto"] = w["letras"] = ParaUtf8(com);
             return u"No puzzle 1, a palavra «" + com + u"» tem as letras «" + com +
                    u"», com acentos, num livro sem acentos.";
         }},
        {"palavra dentro de outra", BaseA,
         [](TJson& j) {
             // O princípio de uma palavra comprida, escrito como mais uma palavra no lugar da última.
             auto& ws = j["puzzles"][1]["palavras"];
             // Finds the longest word among all but the last. Strict ">" keeps the earliest of
             // equal length.
             TJson comprida = ws[0];
             for (std::size_t k = 0; k + 1 < ws.size(); ++k) {
                 if (Texto(ws[k]["letras"]).size() > Texto(comprida["letras"]).size()) {
                     comprida = ws[k];
                 }
             }
             TJson curta = comprida;
             // The first four letters of that word become a new word in the last word's place.
             // They sit on the same cells, so they are read inside the long word.
             curta["letras"] = curta["texto"] = ParaUtf8(Texto(comprida["letras"]).substr(0, 4));
             ws.back() = curta;
             return u"No puzzle 2, a palavra «" + Texto(curta["texto"]) + u"» lê-se dentro da palavra «" +
                    Texto(comprida["texto"]) + u"».";
         }},
        {"direção que não existe", BaseA,
         [](TJson& j) {
             auto& w = j["puzzles"][0]["palavras"][0];
             w["direcao"] = 9;
             return u"No puzzle 1, a palavra «" + Texto(w["texto"]) +
                    u"» tem a direção 9, mas as direções deste livro vão de 0 a 7.";
         }},
        {"diagonal num livro de direções simples", BaseB,
         [](TJson& j) {
             auto& w = j["puzzles"][1]["palavras"][0];
             w["direcao"] = 2;
             return u"No puzzle 2, a palavra «" + Texto(w["texto"]) +
                    u"» tem a direção 2, mas as direções deste livro vão de 0 a 1.";
         }},
        {"letra trocada numa palavra", BaseA,
         [](TJson& j) {
             // Changes the cell where the first word of puzzle 3 starts, to K, or to W when it
             // already holds K. Either way the cell differs from the original.
             auto& p = j["puzzles"][2];
             const auto& w = p["palavras"][0];
             const std::int32_t l = w["linha"];
             const std::int32_t c = w["coluna"];
             // PorCelula takes the letter as a string view; both branches of the conditional are
             // string literals.
             PorCelula(p, l, c, Celula(p, l, c) == u"K" ? u"W" : u"K");
             return u"No puzzle 3, a palavra «" + Texto(w["texto"]) +
                    u"» não se lê na grelha na posição e na direção que o livro diz.";
         }},
        {"palavra fora da grelha", BaseA,
         [](TJson& j) {
             auto& w = j["puzzles"][0]["palavras"][0];
             // The largest int32 row, so the word's cells lie far outside the grid. The expected
             // message is the ordinary "not read there" one.
             w["linha"] = 2147483647;
             return u"No puzzle 1, a palavra «" + Texto(w["texto"]) +
                    u"» não se lê na grelha na posição e na direção que o livro diz.";
         }},
        {"palavra que se lê duas vezes", BaseA,
         [](TJson& j) {
             // A primeira palavra que cabe em células livres do seu puzzle é lá escrita outra vez.
             for (std::size_t i = 0; i < j["puzzles"].size(); ++i) {
                 // A copy holding only puzzle i, so Livre can pick only cells of that puzzle. Its
                 // TLugar then refers to index 0 of the copy.
                 TJson so = j;
                 so["puzzles"] = TJson::array({j["puzzles"][i]});
                 for (const auto& w : j["puzzles"][i]["palavras"]) {
                     const std::u16string letras = Texto(w["letras"]);
                     const std::u16string texto = Texto(w["texto"]);
                     // Tries each word of the puzzle until one fits somewhere that changes the
                     // grid without altering a hidden word.
                     if (const auto lugar = Livre(so, letras)) {
                         Escrever(so, *lugar, letras);
                         // Puts the edited puzzle back at its own index, so the other puzzles stay
                         // as generated.
                         j["puzzles"][i] = so["puzzles"][0];
                         // The one-based puzzle number, and a count of exactly 2, since the word
                         // was written once more.
                         return u"No puzzle " + Decimal(static_cast<long long>(i + 1)) + u", a palavra «" + texto +
                                u"» lê-se 2 vezes na grelha.";
                     }
                 }
             }
             // Returned instead of a real message when nothing fits, so the comparison fails and
             // names the problem.
             return std::u16string(u"(nenhuma palavra cabe em células livres)");
         }},
        {"lista negra às avessas e com acento", BaseB,
         [](TJson& j) {
             // Writes these letters forward in one of BaseB's two directions. Read backwards,
             // against any direction the book allows, they give the black-list word the expected
             // message names.
             const auto lugar = Livre(j, u"ANÓC");
             if (!lugar) {
                 return std::u16string(u"(sem quatro células livres seguidas)");
             }
             // Lida no sentido contrário ao da escrita: fora das duas direções deste livro.
             Escrever(j, *lugar, u"ANÓC");
             const TDirecao d = Direcoes[static_cast<std::size_t>(lugar->Direcao)];
             // The reported start is the last written cell, lugar plus 3 steps, made one-based.
             // For example, written from row 2, column 3, stepping one column right, it is
             // reported as row 3, column 7.
             return u"No puzzle " + Decimal(static_cast<long long>(lugar->Puzzle + 1)) +
                    u", a palavra «CONA» da lista negra lê-se na grelha a partir da linha " +
                    Decimal(lugar->Linha + 3 * d.DLinha + 1) + u", coluna " +
                    Decimal(lugar->Coluna + 3 * d.DColuna + 1) + u", fora das palavras escondidas.";
         }},
    };
    // Both base books must be accepted untouched, so each rejection below comes from its
    // corruption alone.
    ASSERT_EQ(FraseDe(BaseA().Json.dump()), u"(aceite)");
    ASSERT_EQ(FraseDe(BaseB().Json.dump()), u"(aceite)");
    ConferirEstragos(casos);
}

// Um livro de formas variadas de 12 × 12 e um da forma do utilizador.
const TBase& BaseFormas() {
    static const TBase b = [] {
        TConfigLivro c = Config(12, TModoDirecoes::mdTodas, false, EntradaMix, 3, 9);
        // Puzzles get varied shapes; the 6 words and 8 letters below keep every shape generable.
        c.Forma = FormaVariada;
        c.NumPalavras = 6; // o que a estrela, a forma de menos casas a 12 × 12, leva
        c.MaxLetras = 8;
        TDadosLivro l = Livro(c);
        return TBase{l, TJson::parse(Json(l))};
    }();
    return b;
}

const TBase& BasePropria() {
    static const TBase b = [] {
        TConfigLivro c = Config(10, TModoDirecoes::mdDiagonais, true, EntradaMix, 3, 10);
        c.Forma = FormaPropria;
        // A 10 × 10 mask with two cells cut from each corner. It has 6 + 8 + 60 + 8 + 6 = 88
        // cells.
        c.FormaPropria = MascaraDasLinhas({"..######..", ".########.", "##########", "##########", "##########",
                                           "##########", "##########", "##########", ".########.", "..######.."});
        c.MaxLetras = 8;
        // The word count is derived from the 88 cells of the shape, not from the full 100-cell
        // grid.
        c.NumPalavras = MaxPalavrasDasCasas(10, c.FormaPropria.NumCasas());
        TDadosLivro l = Livro(c);
        return TBase{l, TJson::parse(Json(l))};
    }();
    return b;
}

// Um livro com um provérbio em cada puzzle e um com as frases dadas.
const TBase& BaseMensagens() {
    static const TBase b = [] {
        // Proverbs are hidden in the leftover letters of each puzzle.
        TConfigLivro c = Config(12, TModoDirecoes::mdTodas, false, EntradaMix, 3, 11);
        c.Mensagem = TModoMensagem::mmProverbios;
        TDadosLivro l = Livro(c);
        return TBase{l, TJson::parse(Json(l))};
    }();
    return b;
}

const TBase& BaseFrases() {
    static const TBase b = [] {
        // Accents are on, so the second phrase, starting with "Á", exercises accented leftover
        // letters.
        TConfigLivro c = Config(12, TModoDirecoes::mdTodas, true, EntradaMix, 2, 12);
        c.Mensagem = TModoMensagem::mmFrases;
        c.Frases = {u"Devagar se vai ao longe.", u"Água mole em pedra dura."};
        TDadosLivro l = Livro(c);
        return TBase{l, TJson::parse(Json(l))};
    }();
    return b;
}

// As mensagens voltam iguais, e a leitura confere que as letras que sobram as formam.
TEST(LivroJson, MensagensGuardadasEConferidas) {
    for (const TBase* base : {&BaseMensagens(), &BaseFrases()}) {
        // Both books read back equal, and their first puzzle stores its message.
        EXPECT_EQ(LerLivroJson(base->Json.dump(), ListaNegra()).Livro, base->Livro);
        EXPECT_TRUE(base->Json["puzzles"][0].contains("mensagem"));
    }
    EXPECT_EQ(BaseMensagens().Json["opcoes"]["mensagem"], "proverbios");
    EXPECT_EQ(BaseFrases().Json["opcoes"]["frases"][1], "Água mole em pedra dura.");
    // A book without messages writes neither the option nor a per-puzzle message.
    EXPECT_FALSE(BaseA().Json["opcoes"].contains("mensagem"));
    EXPECT_FALSE(BaseA().Json["puzzles"][0].contains("mensagem"));
    ConferirEstragos({
        {"mensagem mudada", BaseMensagens,
         [](TJson& j) {
             // Replacing the stored message with text the leftover letters do not spell is caught
             // by the check against the grid.
             j["puzzles"][1]["mensagem"] = "Outra frase qualquer aqui.";
             return u"No puzzle 2, as letras que sobram não formam a mensagem «Outra frase qualquer aqui.».";
         }},
        {"sem mensagem", BaseMensagens,
         [](TJson& j) {
             // When the book asks for messages, each puzzle must carry one.
             j["puzzles"][0].erase("mensagem");
             return u"No puzzle 1, falta a mensagem escondida que o livro pede.";
         }},
        {"modo desconhecido", BaseMensagens,
         [](TJson& j) {
             // The mode is checked against its four names.
             j["opcoes"]["mensagem"] = "poemas";
             return u"O campo «opcoes.mensagem» devia ser «nenhuma», «proverbios», «frase» ou «frases».";
         }},
        {"frases sem lista", BaseFrases,
         [](TJson& j) {
             // The frases mode needs the list of phrases.
             j["opcoes"].erase("frases");
             return u"Falta o campo «opcoes.frases».";
         }},
    });
}

// Um livro progressivo com duas palavras secretas por puzzle, a lista só nas soluções e em minúsculas, com índice.
const TBase& BaseNiveis() {
    static const TBase b = [] {
        // A 15 × 15 book of 4 puzzles, so a progressive book reaches four levels, from facil to
        // muito-dificil.
        TConfigLivro c = Config(15, TModoDirecoes::mdTodas, false, EntradaMix, 4, 8);
        c.Dificuldade = TDificuldade::dfProgressiva;
        c.Secretas = 2;
        // Designated initializers set only these three print options; the rest keep their
        // defaults.
        TDadosLivro l = Livro(c, {.Lista = TEstiloLista::elEscondida, .Minusculas = true, .Indice = true});
        return TBase{l, TJson::parse(Json(l))};
    }();
    return b;
}

// O nível, as secretas, o estilo da lista, as minúsculas e o índice voltam iguais; as secretas conferem-se como as da
// lista.
TEST(LivroJson, NiveisESecretasGuardadosEConferidos) {
    EXPECT_EQ(LerLivroJson(BaseNiveis().Json.dump(), ListaNegra()).Livro, BaseNiveis().Livro);
    const TJson& opcoes = BaseNiveis().Json["opcoes"];
    EXPECT_EQ(opcoes["dificuldade"], "progressiva");
    EXPECT_EQ(opcoes["secretas"], 2);
    EXPECT_EQ(opcoes["lista"], "escondida");
    EXPECT_EQ(opcoes["minusculas"], true);
    EXPECT_EQ(opcoes["indice"], true);
    EXPECT_EQ(BaseNiveis().Json["puzzles"][0]["nivel"], "facil");
    EXPECT_EQ(BaseNiveis().Json["puzzles"][3]["nivel"], "muito-dificil");
    // None of these options appear in a default book, so older books keep their bytes.
    for (const char* chave : {"dificuldade", "secretas", "lista", "minusculas", "indice"}) {
        EXPECT_FALSE(BaseA().Json["opcoes"].contains(chave)) << chave;
    }
    EXPECT_FALSE(BaseA().Json["puzzles"][0].contains("nivel"));
    EXPECT_FALSE(BaseA().Json["puzzles"][0]["palavras"][0].contains("secreta"));
    // A primeira secreta do puzzle 1, para a estragar.
    const auto secreta = [](const TJson& j) {
        // Returns the index of the first word marked secret in puzzle 1, or the list's size when
        // none is marked.
        const TJson& palavras = j["puzzles"][0]["palavras"];
        for (std::size_t k = 0; k < palavras.size(); ++k) {
            if (palavras[k].contains("secreta")) {
                return k;
            }
        }
        return palavras.size();
    };
    ConferirEstragos({
        {"secreta a menos", BaseNiveis,
         [&](TJson& j) {
             // Unmarking one secret leaves 1 where the book asks for 2. The count is checked like
             // the listed words.
             j["puzzles"][0]["palavras"][secreta(j)].erase("secreta");
             return u"No puzzle 1, há 1 palavra secreta e o livro pede 2.";
         }},
        {"secreta noutro sítio", BaseNiveis,
         [&](TJson& j) {
             TJson& w = j["puzzles"][0]["palavras"][secreta(j)];
             // Moves the secret word to row 0 or row 1, whichever differs from where it was, so
             // its letters are no longer read there.
             w["linha"] = w["linha"].get<int>() == 0 ? 1 : 0;
             std::u16string frase = u"No puzzle 1, a palavra «";
             frase += DeUtf8(w["texto"].get<std::string>());
             frase += u"» não se lê na grelha na posição e na direção que o livro diz.";
             return frase;
         }},
        {"nível de outro livro", BaseNiveis,
         [](TJson& j) {
             // The first puzzle of a progressive book is facil. Declaring the whole book dificil
             // makes that level disagree.
             j["opcoes"]["dificuldade"] = "dificil";
             return u"No puzzle 1, o nível é «facil» e o livro é «dificil».";
         }},
        {"nível desconhecido", BaseNiveis,
         [](TJson& j) {
             // Per-puzzle levels are checked against the four names.
             j["puzzles"][1]["nivel"] = "impossivel";
             return u"No puzzle 2, o campo «nivel» devia ser «facil», «media», «dificil» ou «muito-dificil».";
         }},
        {"sem nível", BaseNiveis,
         [](TJson& j) {
             // A progressive book needs a level on every puzzle.
             j["puzzles"][2].erase("nivel");
             return u"No puzzle 3, falta o nível que o livro pede.";
         }},
        {"lista desconhecida", BaseNiveis,
         [](TJson& j) {
             // The list style is checked against its three names.
             j["opcoes"]["lista"] = "oculta";
             return u"O campo «opcoes.lista» devia ser «normal», «contagem» ou «escondida».";
         }},
    });
}

// A gráfica volta igual e só se grava quando foi pedida; um nome que não é de uma gráfica recusa-se.
TEST(LivroJson, GraficaGuardadaEConferida) {
    // Each non-default value is written under its own name and reads back equal.
    for (const auto& [grafica, nome] : {std::pair{TGrafica::grMargens, "margens"}, {TGrafica::grPdfX, "pdfx"}}) {
        TDadosLivro l = BaseA().Livro;
        l.Impressao.Grafica = grafica;
        const std::string json = Json(l);
        EXPECT_EQ(TJson::parse(json)["opcoes"]["grafica"], nome);
        EXPECT_EQ(LerLivroJson(json, ListaNegra()).Livro, l) << nome;
    }
    // The default is never written.
    EXPECT_FALSE(BaseA().Json["opcoes"].contains("grafica"));
    ConferirEstragos({
        {"gráfica desconhecida", BaseA,
         [](TJson& j) {
             // "nenhuma" is not accepted as a name, even though no such option is the default.
             j["opcoes"]["grafica"] = "nenhuma";
             return u"O campo «opcoes.grafica» devia ser «margens» ou «pdfx».";
         }},
    });
}

// As formas voltam iguais; a máscara de cada puzzle confere com as letras da grelha, e cada falta tem a sua frase.
TEST(LivroJson, FormasGuardadasEConferidas) {
    for (const TBase* base : {&BaseFormas(), &BasePropria()}) {
        EXPECT_EQ(LerLivroJson(base->Json.dump(), ListaNegra()).Livro, base->Livro);
        const TJson& p = base->Json["puzzles"][0];
        ASSERT_TRUE(p.contains("forma") && p.contains("mascara"));
        for (std::size_t l = 0; l < p["grelha"].size(); ++l) {
            const std::u16string linha = DeUtf8(p["grelha"][l].get<std::string>());
            const std::string mascara = p["mascara"][l].get<std::string>();
            for (std::size_t c = 0; c < linha.size(); ++c) {
                // In every row, a blank cell must coincide with a "." in the mask, and a letter
                // with a "#".
                EXPECT_EQ(linha[c] == u' ', mascara[c] == '.');
            }
        }
    }
    EXPECT_EQ(BasePropria().Json["opcoes"]["forma"], "propria");
    EXPECT_EQ(BasePropria().Json["opcoes"]["mascara"][0], "..######..");
    EXPECT_FALSE(BaseA().Json["opcoes"].contains("forma"));
    EXPECT_FALSE(BaseA().Json["puzzles"][0].contains("mascara"));

    // A primeira casa fora da forma e a primeira da forma, no primeiro puzzle.
    const auto primeira = [](const TJson& j, char qual) {
        // Scans the mask rows top to bottom and returns the zero-based row and column of the first
        // occurrence of qual.
        for (std::size_t l = 0;; ++l) {
            if (const auto c = j["puzzles"][0]["mascara"][l].get<std::string>().find(qual); c != std::string::npos) {
                return std::pair{l, c};
            }
        }
    };
    // Replaces one UTF-16 unit of a grid row.
    const auto trocar = [](TJson& j, std::size_t l, std::size_t c, char16_t letra) {
        std::u16string linha = DeUtf8(j["puzzles"][0]["grelha"][l].get<std::string>());
        linha[c] = letra;
        j["puzzles"][0]["grelha"][l] = ParaUtf8(linha);
    };
    // Converts a zero-based position into the one-based wording of the messages.
    const auto casa = [](std::pair<std::size_t, std::size_t> lc) {
        return u"a casa da linha " + Decimal(static_cast<long long>(lc.first + 1)) + u", coluna " +
               Decimal(static_cast<long long>(lc.second + 1));
    };
    ConferirEstragos({
        {"letra fora da forma", BaseFormas,
         [&](TJson& j) {
             // Putting a letter in a cell outside the shape is reported with that cell.
             const auto fora = primeira(j, '.');
             trocar(j, fora.first, fora.second, u'A');
             return u"No puzzle 1, " + casa(fora) + u" fica fora da forma e tem uma letra.";
         }},
        {"casa da forma sem letra", BaseFormas,
         [&](TJson& j) {
             // Blanking a cell inside the shape is reported with that cell.
             const auto dentro = primeira(j, '#');
             trocar(j, dentro.first, dentro.second, u' ');
             return u"No puzzle 1, " + casa(dentro) + u" é da forma e não tem letra.";
         }},
        {"sem máscara", BaseFormas,
         [](TJson& j) {
             j["puzzles"][0].erase("mascara");
             // Every puzzle of a shaped book must store its mask.
             return u"No puzzle 1, falta o campo «mascara».";
         }},
        {"linha da máscara curta", BaseFormas,
         [](TJson& j) {
             // A mask row of the wrong length gets a message that also states the allowed
             // characters.
             j["puzzles"][0]["mascara"][1] = "###";
             return u"No puzzle 1, a linha 2 da máscara devia ter 12 casas, cada uma «#» (casa da forma) ou «.» "
                    u"(fora da forma).";
         }},
        {"forma vazia", BaseFormas,
         [](TJson& j) {
             // A puzzle must not carry an empty shape name.
             j["puzzles"][0]["forma"] = "";
             return u"No puzzle 1, o campo «forma» está vazio; um puzzle quadrado não o tem.";
         }},
        {"forma desconhecida", BaseFormas,
         [](TJson& j) {
             // An unknown book-level shape is reported by name.
             j["opcoes"]["forma"] = "triangulo";
             return u"A forma «triangulo» não é nenhuma das que o programa conhece.";
         }},
        {"forma do puzzle que não é a do livro", BaseFormas,
         [](TJson& j) {
             const std::u16string forma = Texto(j["puzzles"][0]["forma"]);
             j["opcoes"]["forma"] = "estrela";
             // If the first puzzle happens to be a star, changing the book's shape to estrela
             // keeps the book valid, so the case expects acceptance.
             return forma == u"estrela"
                        ? std::u16string(u"(aceite)")
                        : u"No puzzle 1, a grelha tem a forma «" + forma + u"» e o livro tem a forma «estrela».";
         }},
        {"forma do ficheiro sem máscara", BasePropria,
         [](TJson& j) {
             // A book with the user's own shape must store that mask in the options.
             j["opcoes"].erase("mascara");
             return u"Falta o campo «opcoes.mascara».";
         }},
        {"puzzle com outra forma que a do ficheiro", BasePropria,
         [](TJson& j) {
             // Changing the stored shape makes it disagree with the cells of the generated grids.
             j["opcoes"]["mascara"][0] = "...#####..";
             return u"No puzzle 1, as casas da grelha não são as da forma do ficheiro que o livro guarda.";
         }},
    });
}

TEST(LivroJson, OQueNaoEJsonDizALinhaEAColuna) {
    // Lines and columns count characters, not bytes. In the second case, "Ç" and "ã" each take two
    // bytes, yet the stray x is reported at column 31.
    const std::vector<std::pair<std::string, std::u16string>> casos{
        {"", u"O livro não é JSON válido (linha 1, coluna 1)."},
        {"{\n  \"versao\": 1,\n  \"opcoes\": {\"titulo\": \"Ção\", x}\n}",
         u"O livro não é JSON válido (linha 3, coluna 31)."},
        {"{\"versao\": 1,\r\n\"opcoes\":", u"O livro não é JSON válido (linha 2, coluna 10)."},
        {"{\"titulo\": \"\xff\"}", u"O livro não é JSON válido (linha 1, coluna 13)."},
        {"{\"versao\": 1e999}", u"O livro tem um número grande de mais (linha 1, coluna 16)."},
        {std::string(40, '[') + std::string(40, ']'),
         u"O livro não é JSON de um livro: tem mais de 32 listas e objetos uns dentro dos outros."},
    };
    // Both sides are compared as UTF-8 so that a failure prints readably.
    for (const auto& [texto, frase] : casos) {
        EXPECT_EQ(ParaUtf8(FraseDe(texto)), ParaUtf8(frase)) << texto;
    }
}

TEST(LivroJson, MaisDe16MiBRecusaSeAntesDeLer) {
    // 16 MiB, the largest input the reader accepts.
    const std::size_t teto = 16U * 1024 * 1024;
    // No limite ainda se lê (e não é JSON); um byte a mais já não.
    EXPECT_EQ(FraseDe(std::string(teto, '\0')), u"O livro não é JSON válido (linha 1, coluna 1).");
    // One byte past the limit is refused before any parsing, whatever the content.
    EXPECT_EQ(FraseDe(std::string(teto + 1, ' ')), u"O livro tem mais de 16 MiB; nenhum livro é tão grande.");

    const teste::TPastaTemporaria pasta;
    // The reader going through a file must return the same book as reading the bytes.
    const auto livro = pasta.Escrever("livro.json", BaseB().Json.dump(2));
    EXPECT_EQ(LerLivroJsonDeFicheiro(livro, ListaNegra()).Livro, BaseB().Livro);
    // Um ficheiro esparso de 4 GiB: recusado pelo tamanho, sem ser lido.
    const auto enorme = pasta.Escrever("enorme.json", "");
    // 4ULL << 30 is 4 GiB. The message must come from the size alone, without the file being read.
    std::filesystem::resize_file(enorme, 4ULL << 30);
    // Returns the error message as UTF-8, or "(lido)" when the file is read.
    const auto frase = [](const std::filesystem::path& p) {
        try {
            LerFicheiroLivroJson(p);
        } catch (const EZelta& e) {
            return ParaUtf8(e.Mensagem());
        }
        return std::string("(lido)");
    };
    EXPECT_EQ(frase(enorme), "Não foi possível ler o ficheiro «" + enorme.string() +
                                 "»: tem mais de 16 MiB, mais do que qualquer livro.");
    // One byte over the limit is refused in the same way as 4 GiB.
    std::filesystem::resize_file(enorme, teto + 1);
    EXPECT_EQ(frase(enorme), "Não foi possível ler o ficheiro «" + enorme.string() +
                                 "»: tem mais de 16 MiB, mais do que qualquer livro.");
    std::filesystem::resize_file(enorme, teto);
    // A file of exactly 16 MiB is read in full: all teto bytes come back.
    EXPECT_EQ(LerFicheiroLivroJson(enorme).size(), teto);
    const auto falta = pasta.Caminho() / "nao-existe.json";
    // A missing file is reported with its path and the reason.
    EXPECT_EQ(frase(falta),
              "Não foi possível ler o ficheiro «" + falta.string() + "»: o ficheiro ou a pasta não existe.");
}

// As opções de um livro lido estão nos limites com que se gera, cada palavra nas letras das opções dele, e
// nenhuma posição sai da grelha, nem pela borda onde a grelha, guardada linha a linha, continuaria na seguinte.
TEST(LivroJson, OpcoesEPosicoesForaDosLimites) {
    // Sets one field of the first word of puzzle 1 and returns the start of that word's message.
    const auto palavra = [](TJson& j, const char* campo, const TJson& valor) {
        j["puzzles"][0]["palavras"][0][campo] = valor;
        return u"No puzzle 1, a palavra «" + Texto(j["puzzles"][0]["palavras"][0]["texto"]) + u"»";
    };
    // The shared ending of every message about a word not read where the book places it.
    const std::u16string naoSeLe = u" não se lê na grelha na posição e na direção que o livro diz.";
    // A primeira palavra na horizontal, para os cortes na borda direita.
    const auto horizontal = [](TJson& j) {
        // The lambda's return type is deduced as TJson, so the caller receives a copy. The edits
        // themselves stay in j.
        TJson& w = j["puzzles"][0]["palavras"][0];
        w["direcao"] = 0;
        w["linha"] = 0;
        return w;
    };
    const std::vector<TEstrago> casos{
        {"palavras negativas", BaseA,
         [](TJson& j) {
             // The allowed range is derived from this book's own settings: "10 a 10" here.
             j["opcoes"]["palavras"] = -5;
             return u"O campo «opcoes.palavras» é -5; num livro destes vai de 10 a 10.";
         }},
        {"mínimo de letras enorme", BaseA,
         [](TJson& j) {
             j["opcoes"]["minLetras"] = 50;
             // The minimum length is bounded by this book's limits: 3 to 6.
             return u"O campo «opcoes.minLetras» é 50; num livro destes vai de 3 a 6.";
         }},
        {"mínimo acima do máximo", BaseA,
         [](TJson& j) {
             // With minLetras 6, maxLetras must run from 6 to the side, 10. So 5 is reported
             // against the maximum, not the minimum.
             j["opcoes"]["minLetras"] = 6;
             j["opcoes"]["maxLetras"] = 5;
             return u"O campo «opcoes.maxLetras» é 5; num livro destes vai de 6 a 10.";
         }},
        {"máximo acima do lado", BaseA,
         [](TJson& j) {
             j["opcoes"]["maxLetras"] = 11;
             // The maximum runs from the book's minimum, 4, to the side, 10. 11 fails because a
             // word cannot be longer than the grid.
             return u"O campo «opcoes.maxLetras» é 11; num livro destes vai de 4 a 10.";
         }},
        {"palavra de duas letras", BaseA,
         [](TJson& j) {
             TJson& w = j["puzzles"][0]["palavras"][0];
             w["texto"] = "KW";
             w["letras"] = "KW";
             // A word shorter than the book's minimum is rejected, even with matching text and
             // letters.
             return std::u16string(
                 u"No puzzle 1, a palavra «KW» tem 2 letras, e as palavras deste livro têm de 4 a 10.");
         }},
        {"diagonal num livro só de horizontais e verticais", BaseB,
         [=](TJson& j) {
             return palavra(j, "direcao", 2) + u" tem a direção 2, mas as direções deste livro vão de 0 a 1.";
         }},
        {"coluna igual ao lado", BaseA, [=](TJson& j) { return palavra(j, "coluna", 10) + naoSeLe; }},
        {"linha igual ao lado", BaseA, [=](TJson& j) { return palavra(j, "linha", 10) + naoSeLe; }},
        {"coluna -1", BaseA, [=](TJson& j) { return palavra(j, "coluna", -1) + naoSeLe; }},
        {"a última letra passaria para a linha seguinte", BaseA,
         [=](TJson& j) {
             // The word is made horizontal on row 0. Starting it at 10 - n + 1 puts its last
             // letter at column 10. For example, 5 letters fill columns 6 to 10, which in a
             // row-by-row string would wrap onto the next row.
             const TJson& w = horizontal(j);
             const auto letras = static_cast<std::int32_t>(Texto(w["letras"]).size());
             return palavra(j, "coluna", 10 - letras + 1) + naoSeLe;
         }},
        {"tema de 81 caracteres", BaseA,
         [](TJson& j) {
             j["puzzles"][0]["tema"] = std::string(81, 'a');
             // An 81-character theme name is over the 80 maximum.
             return u"No puzzle 1, o nome do tema tem 81 caracteres; o máximo são 80.";
         }},
        {"livro de 81 caracteres", BaseA,
         [](TJson& j) {
             j["opcoes"]["livro"] = std::string(81, 'a');
             // The book name has the same 80-character limit.
             return u"O nome do livro tem 81 caracteres; o máximo são 80.";
         }},
    };
    ConferirEstragos(casos);
}

// O que a árvore do JSON calaria ou pagaria caro recusa-se antes de ela existir: uma chave repetida (a árvore
// ficaria com a última), valores sem conta (16 MiB de {} gastavam 600 MB) e um texto sem fim.
TEST(LivroJson, ChavesRepetidasValoresSemContaETextosSemFim) {
    std::string repetida = BaseA().Json.dump();
    // Inserted right after the opening brace, so the object holds semente twice. A parsed tree
    // would keep only one of them.
    repetida.insert(1, "\"semente\": 1, ");
    EXPECT_EQ(ParaUtf8(FraseDe(repetida)), "O livro tem o campo «semente» repetido no mesmo objeto.");

    // Each "{}," adds 3 to a length that starts at 1. The loop stops at 16 MiB minus 3, and the
    // final "{}]" brings the text to exactly 16 MiB, just inside the size limit. That is 5592405
    // empty objects.
    std::string vazios = "[";
    while (vazios.size() < (16U << 20) - 4) {
        vazios += "{},";
    }
    vazios += "{}]";
    EXPECT_EQ(ParaUtf8(FraseDe(vazios)), "O livro tem mais de 250000 valores; nenhum livro tem tantos.");

    TJson comprido = BaseA().Json;
    // 2000 bytes in one string, over the 1024-byte limit for any single text.
    comprido["puzzles"][0]["tema"] = std::string(2000, 'a');
    EXPECT_EQ(ParaUtf8(FraseDe(comprido.dump())),
              "O livro tem um texto com mais de 1024 bytes; nenhum campo de um livro é tão comprido.");
}

} // namespace
} // namespace zelta
