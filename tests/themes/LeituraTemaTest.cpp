/*
 * Checks the theme reader from raw bytes to a parsed theme. The steps covered are UTF-8 structure
 * checks, decoding under several encodings, splitting into lines, reading header and word lines
 * into a TTemaLido with its report, and reading files, including the error messages and
 * cancellation. Most tests are table-driven: each row holds an input and the expected fields, and
 * the loop compares them, streaming a label so a failing row can be found. The decoding test also
 * requires the streaming line decoder in detalhe to give exactly the lines that CortarLinhas gives
 * on the fully decoded text, so the two paths must stay in step.
 */
#include "themes/LeituraTema.hpp"
#include "core/Erro.hpp"

#include "core/Texto.hpp"
#include "tests/support/PastaTemporaria.hpp"
#include "themes/Interno.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <sys/stat.h>
#include <unistd.h>

namespace zelta {
namespace {

using namespace std::string_literals;

// Views the string's own bytes without copying, so the span is valid only while s lives. Every
// call here passes a table field or a local that outlives the call.
std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Copies each literal view into an owning std::u16string, so a line list for LerTema can be
// written inline.
std::vector<std::u16string> Linhas(std::initializer_list<std::u16string_view> l) { return {l.begin(), l.end()}; }

// The table accepts overlong forms and surrogate code points but refuses truncated sequences, lead
// bytes C0, C1 and F5 and above, lone continuation bytes and continuations outside 80–BF. inicio
// is the offset where checking starts, so in the last row the invalid first byte is never seen.
TEST(LeituraTema, Utf8ValidoSoOlhaParaAEstrutura) {
    struct Caso {
        std::string bytes;
        std::size_t inicio;
        bool valido;
    };
    const std::vector<Caso> casos{
        {"", 0, true},
        {"abc", 3, true},
        {"ma\xC3\xA7\xC3\xA3", 0, true},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", 0, true},
        {"\xE0\x80\x80\xED\xA0\x80\xF4\xBF\xBF\xBF", 0, true}, // formas longas e substitutos passam
        {"\xC3", 0, false},                                    // cortada pelo fim
        {"\xE2\x82", 0, false},
        {"\xC0\x80", 0, false},
        {"\xC1\xBF", 0, false},
        {"\xF5\x80\x80\x80", 0, false},
        {"\x80", 0, false},
        {"\xC3\x41", 0, false}, // continuação fora de 80–BF
        {"\xFF\x41", 1, true},  // o que fica antes do início não conta
    };
    // The rows have no names, so the printed bytes identify a failing row.
    for (const auto& c : casos) {
        EXPECT_EQ(Utf8Valido(Bytes(c.bytes), c.inicio), c.valido) << testing::PrintToString(c.bytes);
    }
}

// Covers byte-order marks (always stripped), UTF-16 recognised without a mark from its zero bytes,
// the Windows-1252 fallback when the bytes are not valid UTF-8, U+FFFD for odd or orphaned UTF-16
// units, and composition of decomposed text. A mark-less UTF-16 guess that hits a lone surrogate
// is decoded as Windows-1252 instead.
TEST(LeituraTema, BytesParaTextoEmCadaCodificacao) {
    struct Caso {
        const char* nome;
        std::string bytes;
        std::u16string texto;
    };
    const std::vector<Caso> casos{
        {"vazio", "", u""},
        {"utf-8", "ma\xC3\xA7\xC3\xA3", u"maçã"},
        {"utf-8 com marca", "\xEF\xBB\xBF\xC3\x81gua", u"Água"},
        {"só a marca utf-8", "\xEF\xBB\xBF", u""},
        {"utf-16 le", "\xFF\xFE\x41\x00\xE7\x00\x3D\xD8\x00\xDE"s, u"Aç\U0001F600"},
        {"utf-16 be", "\xFE\xFF\x00\x41\x00\xE7"s, u"Aç"},
        {"utf-16 ímpar", "\xFF\xFE\x41\x00\x42"s, u"A\uFFFD"},
        {"utf-16 substituto órfão", "\xFF\xFE\x00\xD8\x41\x00\x00\xDC"s, u"\uFFFDA\uFFFD"},
        {"só a marca utf-16", "\xFF\xFE", u""},
        {"windows-1252", "\xC1gua \x80 \x93x\x94", u"Água € “x”"},
        // A marca fica de fora, mesmo quando o resto falha o teste de UTF-8.
        {"marca e depois 1252", "\xEF\xBB\xBFMA\xC7\xC3", u"MAÇÃ"},
        {"marca utf-8 incompleta", "\xEF\xBB", u"ï»"},
        {"bytes nulos", "A\0\0B"s, u"A\0\0B"s},
        // Sem marca: zeros em quase todos os bytes de uma das posições, e descodificação sem falhas.
        {"utf-16 le sem marca", "C\0A\0M\0A\0R\0\xC3\0O\0\r\0\n\0"s, u"CAMARÃO\r\n"},
        {"utf-16 be sem marca", "\0p\0\xE9\0-\0d\0e"s, u"pé-de"},
        {"utf-16 sem marca com substituto órfão fica 1252", "C\0A\0S\0A\0\0\xD8"s, u"C\0A\0S\0A\0\0Ø"s},
        // Texto decomposto (um Mac) sai composto, em qualquer codificação.
        {"utf-8 nfd", "CAMARA\xCC\x83O", u"CAMARÃO"},
        {"utf-16 le nfd com marca",
         "\xFF\xFE"
         "A\0\x03\x03"s,
         u"Ã"},
        {"forma longa e substituto", "a\xE0\x80\x80z\xED\xA0\x80", u"a\uFFFD\uFFFD\uFFFDz\uFFFD\uFFFD\uFFFD"},
        {"linhas em utf-8 nfd", "GATO\r\nCA\xCC\x83O\n\n\xC3\x89GUA\r", u"GATO\r\nCÃO\n\nÉGUA\r"},
        {"linhas em 1252",
         "P\xC3O\rM\xC3"
         "E\r\n\x93x\x94",
         u"PÃO\rMÃE\r\n“x”"},
        {"linhas em utf-16 be", "\xFE\xFF\0A\0\r\0\n\0\xC7"s, u"A\r\nÇ"},
    };
    // Each row is checked twice: once through the whole-text decoder, and once line by line
    // through the streaming decoder.
    for (const auto& c : casos) {
        EXPECT_EQ(BytesParaTexto(Bytes(c.bytes)), c.texto) << c.nome;
        // A leitura dos temas descodifica linha a linha: as mesmas linhas, sem o texto todo.
        std::vector<std::u16string> linhas;
        // The callback receives a view that may not outlive the call, so each line is copied into
        // the vector at once.
        detalhe::ParaCadaLinhaDosBytes(Bytes(c.bytes), [&linhas](std::u16string_view l) { linhas.emplace_back(l); });
        // Equal vectors mean CR, LF and CR LF are found the same way in every encoding by both
        // paths, including a break at the very end.
        EXPECT_EQ(linhas, CortarLinhas(c.texto)) << c.nome;
    }
}

// A final break adds no empty line after it, so "\n" gives one empty line and "" gives none. In
// "a\n\nb\r\r" the second LF and the second CR each close an empty line, giving four lines.
TEST(LeituraTema, CortarLinhasAceitaQualquerQuebra) {
    struct Caso {
        std::u16string texto;
        std::vector<std::u16string> linhas;
    };
    const std::vector<Caso> casos{
        {u"", {}},
        {u"\n", {u""}},
        {u"a", {u"a"}},
        {u"a\r\n", {u"a"}},
        {u"a\r\nb\rc\nd", {u"a", u"b", u"c", u"d"}},
        {u"a\n\nb\r\r", {u"a", u"", u"b", u""}},
        {u"a\n\rb", {u"a", u"", u"b"}}, // LF CR são duas quebras
    };
    for (const auto& c : casos) {
        // ParaUtf8 makes the failing text readable in the test output.
        EXPECT_EQ(CortarLinhas(c.texto), c.linhas) << ParaUtf8(c.texto);
    }
}

// A header needs a '#', optional spaces, TEMA or GRUPO in any case, a colon right after the
// keyword, and a non-empty trimmed value. Otherwise the default name passed to LerTema and the
// group "Os meus temas" remain, and the flags stay false. A later valid header replaces an earlier
// one, but an empty one does not, so the A, B, empty row ends as B.
TEST(LeituraTema, CabecalhosEComentarios) {
    struct Caso {
        std::vector<std::u16string> linhas;
        std::u16string nome;
        std::u16string grupo;
        bool temNome;
        bool temGrupo;
    };
    // In the truncation row the name is 78 A, a space and BBBB, 83 characters in all. The cut to
    // 80 keeps 79 characters, drops the trailing space, and leaves 78 A plus «…». The group of
    // 20000 G becomes 79 G plus «…». A name of exactly 80 characters is left whole.
    const std::vector<Caso> casos{
        {{}, u"Defeito", u"Os meus temas", false, false},
        {{u"# só um comentário", u"#-- Aves"}, u"Defeito", u"Os meus temas", false, false},
        {{u"#Tema:Aves", u"#GRUPO:Natureza"}, u"Aves", u"Natureza", true, true},
        {{u"  #   TEMA:   Aves Marinhas  "}, u"Aves Marinhas", u"Os meus temas", true, false},
        {{u"# Tema : Aves", u"# Grupo :X"}, u"Defeito", u"Os meus temas", false, false},
        {{u"# Tema:", u"# Grupo:   "}, u"Defeito", u"Os meus temas", false, false},
        {{u"# Tema: A", u"PARDAL", u"# Tema: B", u"# Tema:"}, u"B", u"Os meus temas", true, false},
        // Controlos no nome ou no grupo (mudar o título do terminal, limpar o ecrã) ficam espaços.
        {{u"# Tema: \x1B]0;x\a Aves", u"# Grupo: \x1B[2J"}, u"]0;x  Aves", u"[2J", true, true},
        {{u"# Grupo: \u009B\u0007"}, u"Defeito", u"Os meus temas", false, false},
        // Um nome ou um grupo de mais de 80 caracteres fica nos 80, o último «…», sem brancos antes dele.
        {{u"# Tema: " + std::u16string(78, u'A') + u" BBBB", u"# Grupo: " + std::u16string(20000, u'G')},
         std::u16string(78, u'A') + u"\u2026",
         std::u16string(79, u'G') + u"\u2026",
         true,
         true},
        {{u"# Tema: " + std::u16string(80, u'A')}, std::u16string(80, u'A'), u"Os meus temas", true, false},
    };
    for (const auto& c : casos) {
        // Whatever the headers say, every theme from LerTema is marked as coming from a folder.
        const TTemaLido r = LerTema(c.linhas, u"Defeito");
        EXPECT_EQ(r.Tema.Nome, c.nome) << ParaUtf8(c.nome);
        EXPECT_EQ(r.Tema.Grupo, c.grupo) << ParaUtf8(c.nome);
        EXPECT_EQ(r.Relatorio.TemNome, c.temNome) << ParaUtf8(c.nome);
        EXPECT_EQ(r.Relatorio.TemGrupo, c.temGrupo) << ParaUtf8(c.nome);
        EXPECT_EQ(r.Tema.Origem, TOrigemTema::otPasta);
    }
}

// Blank lines and '#' lines are neither words nor counted in the report. Repeats are matched on
// letters only, ignoring case, spaces and hyphens but keeping accents, and the first spelling is
// the one kept.
TEST(LeituraTema, PalavrasRepetidasERejeitadas) {
    // Duas letras e um mar de hífenes: mais texto do que uma palavra pode guardar.
    std::u16string hifenes(TPalavrasTema::MaiorTexto + 2, u'-');
    hifenes.front() = u'A';
    hifenes.back() = u'B';
    const TTemaLido r = LerTema(Linhas({
                                    u"# Tema: Teste", // 1
                                    u"",              // 2
                                    u"  Fórmula 1 ",  // 3: rejeitada
                                    u"castelo branco",
                                    u"Castelo-Branco", // 5: repetida, fica a primeira forma
                                    u"AÇÚCAR",
                                    u"acucar", // outra palavra: os acentos contam
                                    u"#PARDAL",
                                    u"guarda—chuva", // 9: rejeitada
                                    u"\t",
                                    hifenes, // 11: rejeitada
                                }),
                                u"x");
    // Each entry pairs the uppercased text as written with its letters only. «castelo branco» and
    // «Castelo-Branco» share CASTELOBRANCO, so the second one is the repeat.
    const TPalavrasTema esperadas{
        {u"CASTELO BRANCO", u"CASTELOBRANCO"}, {u"AÇÚCAR", u"AÇÚCAR"}, {u"ACUCAR", u"ACUCAR"}};
    EXPECT_EQ(r.Tema.Palavras, esperadas);
    EXPECT_EQ(r.Relatorio.Aceites, 3);
    EXPECT_EQ(r.Relatorio.Repetidas, 1);
    EXPECT_EQ(r.Relatorio.Rejeitadas, 3);
    // O número conta todas as linhas; o texto vem aparado mas como foi escrito.
    EXPECT_EQ(r.Relatorio.Detalhe,
              (std::vector<std::u16string>{
                  u"linha 3: «Fórmula 1» - tem algarismos", u"linha 9: «guarda—chuva» - tem o símbolo «—»",
                  u"linha 11: «" + hifenes.substr(0, 59) + u"…» - é demasiado comprida para ser uma palavra"}));
}

TEST(LeituraTema, DetalheFicaPelasTrintaPrimeiras) {
    std::vector<std::u16string> linhas{u"# Tema: Muitas"};
    for (int i = 1; i <= 35; ++i) {
        // Decimal(i) supplies the digits that make each of these lines a rejection.
        linhas.push_back(std::u16string(u"x").append(Decimal(i)));
        linhas.push_back(u"PALAVRA");
    }
    // An empty default name is enough here, because the header sets the name.
    const TTemaLido r = LerTema(linhas, u"");
    EXPECT_EQ(r.Relatorio.Rejeitadas, 35);
    EXPECT_EQ(r.Relatorio.Repetidas, 34);
    ASSERT_EQ(r.Relatorio.Detalhe.size(), 30U);
    EXPECT_EQ(r.Relatorio.Detalhe.front(), u"linha 2: «x1» - tem algarismos");
    EXPECT_EQ(r.Relatorio.Detalhe.back(), u"linha 60: «x30» - tem algarismos");
}

TEST(LeituraTema, RepetidasDetetadasEmListasGrandes) {
    // Mais palavras do que a reserva inicial: a deteção de repetidas tem de sobreviver ao crescimento.
    const auto palavra = [](int i) {
        std::u16string p;
        for (; i > 0; i /= 26) p.push_back(static_cast<char16_t>(u'A' + i % 26));
        return p;
    };
    std::u16string texto;
    // The same 100000 words twice: all are accepted on the first pass and all are repeats on the
    // second. Words are stored in order of first appearance, so index 99999 holds word 100000.
    for (int volta = 0; volta < 2; ++volta) {
        for (int i = 1; i <= 100000; ++i) {
            texto += palavra(i) + u"\n";
        }
    }
    const std::vector<std::u16string> linhas = CortarLinhas(texto);
    const TTemaLido r = LerTema(linhas, u"x");
    EXPECT_EQ(r.Relatorio.Aceites, 100000);
    EXPECT_EQ(r.Relatorio.Repetidas, 100000);
    ASSERT_EQ(r.Tema.Palavras.size(), 100000U);
    EXPECT_EQ(r.Tema.Palavras[99999].Letras, palavra(100000));
}

// Without a name header, the name comes from the file name minus its final extension. "a.b.txt"
// gives "a.b", ".txt" gives an empty name, and "Aves" stays whole.
TEST(LeituraTema, FicheiroEmUtf16ComNomePorOmissao) {
    const teste::TPastaTemporaria pasta;
    // UTF-16 LE com marca, quebras CR LF, e um nome com dois pontos.
    const auto caminho = pasta.Escrever("a.b.txt", "\xFF\xFE"
                                                   "p\0a\0r\0d\0a\0l\0\r\0\n\0"
                                                   "\xE7\0\xE3\0o\0"s);
    const TTemaLido r = LerTemaDeFicheiro(caminho);
    EXPECT_EQ(r.Tema.Nome, u"a.b");
    // The mark and the CR LF are gone, and the lowercase words come back uppercased.
    EXPECT_EQ(r.Tema.Palavras, (TPalavrasTema{{u"PARDAL", u"PARDAL"}, {u"ÇÃO", u"ÇÃO"}}));

    EXPECT_EQ(LerTemaDeFicheiro(pasta.Escrever(".txt", "")).Tema.Nome, u"");
    EXPECT_EQ(LerTemaDeFicheiro(pasta.Escrever("Aves", "")).Tema.Nome, u"Aves");
}

// Each case must throw EZelta whose message quotes the path and ends with a specific reason.
TEST(LeituraTema, FalhasDeLeituraDizemOFicheiroEARazao) {
    const teste::TPastaTemporaria pasta;
    const auto fifo = pasta.Caminho() / "fifo.txt";
    // A named pipe exists on disk but is neither a regular file nor a directory.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Esparso: não ocupa disco, mas é grande demais para ser um tema.
    const auto enorme = pasta.Escrever("enorme.txt", "");
    // truncate grows the empty file to 300 × 1024 × 1024 bytes without writing any data.
    ASSERT_EQ(::truncate(enorme.c_str(), 300LL * 1024 * 1024), 0);
    // Writing a file inside it makes pasta.txt a directory, even though its name ends in .txt.
    pasta.Escrever("pasta.txt/dentro.txt", "X");
    // These are the same bytes as the "fica 1252" decoding row. BytesParaTexto falls back to
    // Windows-1252 for them, but reading them from a file is an error.
    const auto utf16 = pasta.Escrever("utf16.txt", "C\0A\0S\0A\0\0\xD8"s);

    struct Caso {
        std::filesystem::path caminho;
        std::u16string razao;
    };
    const std::vector<Caso> casos{
        {pasta.Caminho() / "falta.txt", u"o ficheiro ou a pasta não existe"},
        {pasta.Caminho() / "pasta.txt", u"é uma pasta"},
        {fifo, u"não é um ficheiro comum"},
        {enorme, u"é demasiado grande"},
        {utf16,
         u"parece texto em UTF-16 sem a marca de ordem dos bytes, mas não se descodifica assim; grave-o em UTF-8"},
    };
    for (const auto& c : casos) {
        try {
            LerTemaDeFicheiro(c.caminho);
            // Reached only if the read returned normally, which fails the case.
            ADD_FAILURE() << c.caminho;
        } catch (const EZelta& e) {
            // The path goes through DeUtf8 because the message is UTF-16.
            const std::u16string esperada =
                u"Não foi possível ler o ficheiro «" + DeUtf8(c.caminho.string()) + u"»: " + c.razao + u".";
            EXPECT_EQ(e.Mensagem(), esperada);
        }
    }
}

// Controls in rejected lines appear as \xHH escapes, both in the quoted line and in the symbol
// given as the reason.
TEST(LeituraTema, LinhasRejeitadasMostramOsControlosEscapados) {
    const TTemaLido r = LerTema(Linhas({u"ab\x1B[2Jc", u"\u009B31m"}), u"x");
    EXPECT_EQ(r.Relatorio.Detalhe, (std::vector<std::u16string>{u"linha 1: «ab\\x1B[2Jc» - tem o símbolo «\\x1B»",
                                                                u"linha 2: «\\x9B31m» - tem o símbolo «\\x9B»"}));
}

// The flag is set before either call, so the theme read and the raw LerFicheiro read both throw
// ELeituraCancelada. Clearing it lets the same 100000-line file be read to the end, leaving 99999
// repeats.
TEST(LeituraTema, LeituraCancelavel) {
    const teste::TPastaTemporaria pasta;
    std::string lista;
    for (int i = 0; i < 100000; ++i) {
        lista += "PALAVRA\n";
    }
    const auto caminho = pasta.Escrever("Grande.txt", lista);
    std::atomic<bool> cancelar = true;
    EXPECT_THROW(LerTemaDeFicheiro(caminho, &cancelar), ELeituraCancelada);
    EXPECT_THROW(LerFicheiro(caminho, {MaxBytesTema, u""}, &cancelar), ELeituraCancelada);
    cancelar = false;
    EXPECT_EQ(LerTemaDeFicheiro(caminho, &cancelar).Relatorio.Repetidas, 99999);
}

} // namespace
} // namespace zelta
