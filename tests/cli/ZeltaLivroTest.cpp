// O zelta-livro: corrido dentro do teste, com as suas saídas em memória, e umas poucas vezes de ponta a
// ponta, o executável verdadeiro; os ficheiros numa pasta temporária, conferidos com o libqpdf (páginas, caixas,
// verificação) e o pdftotext.
#include "Versao.hpp"
#include "cli/Programa.hpp"
#include "core/Texto.hpp"
#include "layout/Paginas.hpp"
#include "tests/support/PastaTemporaria.hpp"
#include "tests/support/PdfLido.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zelta {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Wraps a string in single quotes for /bin/sh. Each embedded quote becomes '\'' (close, escaped
// quote, reopen), so it's becomes 'it'\''s'.
std::string Aspas(const std::string& s) {
    std::string r = "'";
    for (char c : s) {
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return r + "'";
}

// Exit status and the two captured streams of one run. -1 means the run did not end normally.
struct TExecucao {
    int Estado = -1;
    std::string Saida;
    std::string Erros;
};

// Splits on '\n'. A trailing newline does not add an empty last element, and a final line without
// a newline is still kept.
std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> r;
    std::istringstream s(texto);
    for (std::string l; std::getline(s, l);) {
        r.push_back(l);
    }
    return r;
}

class ZeltaLivro : public ::testing::Test {
protected:
    void SetUp() override {
        // The work folder is where the program runs and writes. The themes folder is only created
        // by the tests that add theme files.
        Trabalho = Raiz / "trabalho";
        Temas = Raiz / "temas";
        fs::create_directories(Trabalho);
    }

    // Corre o zelta-livro neste processo, na pasta de trabalho, sempre com a pasta dos temas do teste.
    TExecucao Correr(const std::vector<std::string>& args) const {
        // "--temas" goes first so the test's themes folder is always used, whatever the test's own
        // arguments are.
        std::vector<std::string> todos{"--temas", Temas.string()};
        todos.insert(todos.end(), args.begin(), args.end());
        std::ostringstream saida, erros;
        const fs::path antes = fs::current_path();
        // The current directory is process-wide. It is changed only for the call and restored
        // afterwards, so relative output names land in the work folder.
        fs::current_path(Trabalho);
        const int estado = cli::Executar(todos, cli::TAmbiente{saida, erros, false, {}});
        fs::current_path(antes);
        return {estado, saida.str(), erros.str()};
    }

    // O mesmo com o executável verdadeiro, para o que só um processo mostra: o main e os estados de saída.
    TExecucao CorrerPrograma(const std::vector<std::string>& args) const {
        // Runs through the shell, so every path and argument is quoted with Aspas.
        std::string comando =
            "cd " + Aspas(Trabalho.string()) + " && " + Aspas(ZELTA_LIVRO) + " --temas " + Aspas(Temas.string());
        for (const auto& a : args) {
            comando.append(" ").append(Aspas(a));
        }
        // The captured streams go to files in the temporary root, not the work folder, so
        // FicheirosDoTrabalho does not see them.
        comando += " >" + Aspas((Raiz / "saida").string()) + " 2>" + Aspas((Raiz / "erros").string());
        const int estado = std::system(comando.c_str());
        TExecucao e;
        // A process killed by a signal has no exit code, so it is reported as -1.
        e.Estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        e.Saida = teste::LerBytes(Raiz / "saida");
        e.Erros = teste::LerBytes(Raiz / "erros");
        return e;
    }

    // Runs a shell command and returns all of its stdout, or an empty string if popen fails. The
    // command's exit status is discarded.
    static std::string Comando(const std::string& comando) {
        FILE* p = ::popen(comando.c_str(), "r");
        std::string r;
        if (p == nullptr) {
            return r;
        }
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) {
            r.append(buf, n);
        }
        ::pclose(p);
        return r;
    }

    static int Paginas(const fs::path& pdf) { return static_cast<int>(teste::LerPdf(pdf).Paginas.size()); }

    // O PDF sem o que não é conteúdo das páginas (identificador e datas), com os fluxos descomprimidos.
    static std::string ConteudoDoPdf(const fs::path& pdf) {
        // The PDF as QDF text, with streams decompressed.
        std::istringstream qdf(teste::QdfDoPdf(pdf));
        std::string conteudo;
        for (std::string linha; std::getline(qdf, linha);) {
            // Lines holding /ID or a Date change from run to run. Dropping them lets two PDFs made
            // at different times compare as equal.
            if (linha.find("/ID") == std::string::npos && linha.find("Date") == std::string::npos) {
                conteudo += linha + '\n';
            }
        }
        // Guards against two failed conversions comparing equal because both came back empty.
        EXPECT_GT(conteudo.size(), 1000U) << pdf;
        return conteudo;
    }

    static std::string TextoDaPagina(const fs::path& pdf, int pagina) {
        const std::string n = std::to_string(pagina);
        // -layout keeps the column spacing that ListaDaPagina relies on. -f and -l take 1-based
        // page numbers.
        return Comando("pdftotext -layout -f " + n + " -l " + n + " " + Aspas(pdf.string()) + " -");
    }

    // Only file names, in the directory's own order. The tests use it to check for emptiness.
    std::vector<std::string> FicheirosDoTrabalho() const {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(Trabalho)) {
            r.push_back(e.path().filename().string());
        }
        return r;
    }

    // Declared before Raiz so it is built first: Raiz is a reference to its path.
    const teste::TPastaTemporaria Temporaria;
    const fs::path& Raiz = Temporaria.Caminho();
    fs::path Trabalho, Temas;
};

// Returns the rest of the first line that starts with the key, or an empty string when no line
// does.
std::string Valor(const std::string& saida, const std::string& chave) {
    for (const auto& l : Linhas(saida)) {
        if (l.starts_with(chave)) {
            return l.substr(chave.size());
        }
    }
    return {};
}

TEST_F(ZeltaLivro, SemOpcoesFazOLivroPorOmissaoEASementeRefazOMesmoLivro) {
    // Runs the real executable with no options, to check the default book, its file name and its
    // first summary line.
    const TExecucao e = CorrerPrograma({});
    ASSERT_EQ(e.Estado, 0) << e.Erros;
    const fs::path pdf = Trabalho / "Zelta_Natureza_15x15_30.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(Linhas(e.Saida).front(), "30 puzzles · 15 × 15 · Natureza (7 temas) · Todas · até 20 palavras de 4 a 12 "
                                       "letras");
    EXPECT_EQ(Valor(e.Saida, "PDF: "), pdf.string());
    EXPECT_NE(e.Saida.find("Livro gerado: 30 puzzles, " + std::to_string(NumPaginasLivro(30)) + " páginas."),
              std::string::npos)
        << e.Saida;
    // The page count in the summary and in the PDF must both match the library's own count for 30
    // puzzles.
    EXPECT_EQ(Paginas(pdf), NumPaginasLivro(30));
    std::string verificacao;
    EXPECT_EQ(teste::VerificarPdf(pdf, verificacao), 0) << verificacao;
    // Sem terminal não há barra de progresso a sujar os erros.
    EXPECT_EQ(e.Erros.find('\r'), std::string::npos);

    // Two in-process runs with the printed seed must give byte-equal JSON. Their PDF content must
    // also equal the default PDF once IDs and dates are removed.
    const std::string semente = Valor(e.Saida, "Semente: ");
    ASSERT_FALSE(semente.empty()) << e.Saida;
    const TExecucao a = Correr({"--semente", semente, "--saida", "a.pdf", "--json", "a.json"});
    const TExecucao b = Correr({"--semente", semente, "--saida", "b.pdf", "--json", "b.json"});
    ASSERT_EQ(a.Estado, 0) << a.Erros;
    ASSERT_EQ(b.Estado, 0) << b.Erros;
    EXPECT_EQ(teste::LerBytes(Trabalho / "a.json"), teste::LerBytes(Trabalho / "b.json"));
    const std::string conteudo = ConteudoDoPdf(pdf);
    EXPECT_EQ(ConteudoDoPdf(Trabalho / "a.pdf"), conteudo);
    EXPECT_EQ(ConteudoDoPdf(Trabalho / "b.pdf"), conteudo);
    // The seed is stored in the JSON as an unsigned 64-bit number equal to the printed one.
    EXPECT_EQ(json::parse(teste::LerBytes(Trabalho / "a.json"))["semente"].get<std::uint64_t>(), std::stoull(semente));
}

// A lista de palavras de uma página de puzzle, tal como o pdftotext a lê: os blocos separados por dois
// ou mais espaços feitos só de letras do alfabeto, tirando as letras soltas da grelha.
std::multiset<std::string> ListaDaPagina(const std::string& texto) {
    std::multiset<std::string> r;
    // Matches runs of non-space text joined by single spaces, so two or more spaces end a block.
    const std::regex bloco(R"(\S+(?: \S+)*)");
    for (const auto& linha : Linhas(texto)) {
        for (auto it = std::sregex_iterator(linha.begin(), linha.end(), bloco); it != std::sregex_iterator(); ++it) {
            const std::u16string b = DeUtf8(it->str());
            // Hyphens, apostrophes and single spaces are allowed so that multi-word entries stay
            // as one block.
            const bool soLetras = std::all_of(
                b.begin(), b.end(), [](char16_t c) { return LetraValida(c) || c == u' ' || c == u'-' || c == u'\''; });
            // True when every odd position is a space. For "E C R E" (size 7), k = 0, 2 and 4 each
            // see a space at k+1, and k = 6 is the last character. "GATO" fails at k = 0, and a
            // single letter also counts as spelled out.
            bool soletrada = true; // "E C R E": uma linha da grelha
            for (std::size_t k = 0; k < b.size(); k += 2) {
                soletrada = soletrada && (k + 1 == b.size() || b[k + 1] == u' ');
            }
            if (soLetras && !soletrada) {
                r.insert(it->str());
            }
        }
    }
    return r;
}

TEST_F(ZeltaLivro, OJsonDescreveAsGrelhasEAsListasDoPdf) {
    // Asks for a 12 × 12 Mix book of 4 puzzles with accents, a title and seed 42, then checks the
    // JSON against both the options and the PDF.
    const TExecucao e = Correr({"--livro", "Mix de Temas", "--tamanho", "12", "--puzzles", "4", "--palavras", "12",
                                "--acentos", "--titulo", "Férias", "--semente", "42", "--json", "livro.json"});
    ASSERT_EQ(e.Estado, 0) << e.Erros;
    const fs::path pdf = Trabalho / "Zelta_Mix_12x12_4.pdf";
    const json j = json::parse(teste::LerBytes(Trabalho / "livro.json"));
    // The options object must match exactly, with the defaults the command line left out filled
    // in.
    EXPECT_EQ(j["opcoes"],
              json::parse(R"({"livro":"Mix de Temas","tamanho":12,"direcoes":"todas","minLetras":4,"maxLetras":12,
                              "palavras":12,"puzzles":4,"titulo":"Férias","acentos":true,"formato":"a4",
                              "encadernar":false,"letraGrande":false})"));
    EXPECT_EQ(j["versao"], 1);
    EXPECT_EQ(j["semente"], 42);
    ASSERT_EQ(j["puzzles"].size(), 4U);

    // The page plan maps puzzle index i to the page whose Primeiro is i. The page number is its
    // position in the plan plus one.
    const std::vector<TDescPagina> plano = PlanoDePaginas(4);
    for (std::size_t i = 0; i < 4; ++i) {
        const json& p = j["puzzles"][i];
        EXPECT_EQ(p["numero"], i + 1);
        EXPECT_EQ(p["lado"], 12);
        ASSERT_EQ(p["grelha"].size(), 12U);
        // Cada palavra lê-se na grelha a partir da linha, coluna e direção que o JSON dá.
        std::vector<std::u16string> grelha;
        for (const auto& linha : p["grelha"]) {
            std::u16string l = DeUtf8(linha.get<std::string>());
            ASSERT_EQ(l.size(), 12U);
            grelha.push_back(l);
        }
        std::multiset<std::string> esperadas;
        for (const auto& w : p["palavras"]) {
            const std::u16string letras = DeUtf8(w["letras"].get<std::string>());
            const TDirecao d = Direcoes.at(w["direcao"].get<std::size_t>());
            std::u16string lida;
            // Steps k cells from (linha, coluna) along the direction's row and column deltas. The
            // bounds are asserted before indexing, so a bad position fails instead of reading
            // outside the grid.
            for (std::size_t k = 0; k < letras.size(); ++k) {
                const int l = w["linha"].get<int>() + static_cast<int>(k) * d.DLinha;
                const int c = w["coluna"].get<int>() + static_cast<int>(k) * d.DColuna;
                ASSERT_TRUE(l >= 0 && l < 12 && c >= 0 && c < 12) << w;
                lida += grelha[static_cast<std::size_t>(l)][static_cast<std::size_t>(c)];
            }
            EXPECT_EQ(lida, letras) << w;
            esperadas.insert(w["texto"].get<std::string>());
        }
        // E a página desse puzzle no PDF tem o tema e exatamente essa lista de palavras.
        const auto pagina = std::find_if(plano.begin(), plano.end(), [i](const TDescPagina& d) {
            return d.Tipo == TTipoPagina::pgPuzzle && d.Primeiro == static_cast<std::int32_t>(i);
        });
        ASSERT_NE(pagina, plano.end());
        const std::string texto = TextoDaPagina(pdf, static_cast<int>(pagina - plano.begin()) + 1);
        EXPECT_NE(texto.find(p["tema"].get<std::string>()), std::string::npos) << texto;
        // A multiset is used because the same text could appear twice in one list.
        EXPECT_EQ(ListaDaPagina(texto), esperadas) << texto;
    }
}

// Each case must exit with 2, end stderr with the given reason, and leave the work folder empty.
TEST_F(ZeltaLivro, OpcoesQueNaoDaoUmLivroDizemPorqueESaemComDoisSemGravarNada) {
    const struct {
        std::vector<std::string> Args;
        std::string Mensagem;
    } casos[] = {
        {{"--min-letras", "2"}, "O mínimo de letras tem de estar entre 3 e 6."},
        {{"--tamanho", "10", "--palavras", "12"}, "O número de palavras tem de estar entre 10 e 10 para esta grelha."},
        {{"--livro", "dia a dia", "--puzzles", "4"}, "O grupo Dia a Dia tem 9 temas: peça pelo menos 9 puzzles."},
        {{"--tamanho", "20", "--max-letras", "20", "--livro", "Natureza"},
         "O máximo de letras não pode passar de 19 (o lado da grelha ou a palavra mais comprida)."},
        {{"--puzzles", "501"}, "Indique um número de puzzles entre 1 e 500."},
        {{"--tamanho", "13"}, "O tamanho da grelha tem de ser 10, 12, 15 ou 20."},
        {{"--titulo", "Sopa\nGrande"}, "O título tem um carácter de controlo (U+000A)."},
        {{"--titulo", "Sopa \x1b]0;x\a"}, "O título tem um carácter de controlo (U+001B)."},
        {{"--titulo", "  " + std::string(41, 'a') + "  "}, "O título tem 41 caracteres; o máximo são 40."},
        {{"--tamanho", "20", "--palavras", "30", "--letra-grande"},
         "Em A4 em letra grande, a maior grelha que cabe é 15 × 15."},
        {{"--formato", "6X9", "--tamanho", "15", "--letra-grande", "--encadernar"},
         "Em 6 × 9 pol. em letra grande e para encadernar, a maior grelha que cabe é 10 × 10."},
        {{"--livro", "Aves"},
         "Não há nenhum livro «Aves»; escolha um destes: Natureza, Ciência, Portugal, Mundo, Dia a Dia, "
         "Cultura e Lazer, Infância, Festas e Estações, Memórias, Verbos, Mix de Temas, Dicionário."},
    };
    // The message is checked against the last line only, since earlier lines may come before it.
    for (const auto& c : casos) {
        const TExecucao e = Correr(c.Args);
        EXPECT_EQ(e.Estado, 2) << c.Mensagem;
        const auto erros = Linhas(e.Erros);
        ASSERT_FALSE(erros.empty()) << c.Mensagem;
        EXPECT_TRUE(erros.back().starts_with(c.Mensagem)) << e.Erros;
        // Checked after every case, so a file left by one case would also fail the ones after it.
        EXPECT_TRUE(FicheirosDoTrabalho().empty()) << c.Mensagem;
    }
}

TEST_F(ZeltaLivro, SaidaQueNaoSeEscreveNaoPassaPorSucesso) {
    // A stream with no buffer has badbit set, so every write to it fails.
    std::ostream fechada(nullptr); // cada escrita falha, como num disco cheio
    std::ostringstream erros;
    EXPECT_EQ(cli::Executar({"--temas", Temas.string(), "--listar"}, cli::TAmbiente{fechada, erros, false, {}}),
              cli::SaidaErro);
    EXPECT_EQ(erros.str(), "Erro: não foi possível escrever na saída padrão.\n");
}

// As opções de impressão chegam ao livro: o tamanho das páginas e o plano seguem-nas.
TEST_F(ZeltaLivro, FormatoEncadernarELetraGrande) {
    const TExecucao e = Correr({"--formato", "6x9", "--encadernar", "--letra-grande", "--tamanho", "10", "--puzzles",
                                "7", "--saida", "livro.pdf"});
    ASSERT_EQ(e.Estado, 0) << e.Erros;
    const fs::path pdf = Trabalho / "livro.pdf";
    // 6×9, bind and large print, matching the command-line options.
    const TOpcoesImpressao imp{TFormatoPagina::fp6x9, true, true};
    EXPECT_EQ(Paginas(pdf), NumPaginasLivro(7, imp, 10));
    // Shows that these options really change the plan, so the equality above is not passing by
    // chance.
    EXPECT_NE(NumPaginasLivro(7, imp, 10), NumPaginasLivro(7));
    // 432 × 648 pt is 6 × 9 inches at 72 pt per inch.
    EXPECT_EQ(teste::LerPdf(pdf).Paginas.front().MediaBox, (teste::TCaixa{0, 0, 432, 648}));
}

// Each malformed command line exits with 1. Stderr must be exactly the message and one newline,
// and stdout must stay empty.
TEST_F(ZeltaLivro, LinhaDeComandoMalFormadaSaiComUmNumaSoLinha) {
    const struct {
        std::vector<std::string> Args;
        std::string Mensagem;
    } casos[] = {
        {{"--fundo", "azul"}, "Argumento desconhecido: «--fundo»; veja zelta-livro --ajuda."},
        {{"--puzzles"}, "Falta o valor da opção --puzzles."},
        {{"--listar", "--puzzles", "3"}, "--listar e --importar não fazem livro: não se juntam às opções do livro."},
        {{"--substituir"}, "A opção --substituir só serve com --importar."},
        {{"--puzzles", "trinta"}, "Indique o número de puzzles: «trinta» não é um número inteiro."},
        {{"--tamanho", "2147483648"},
         "Indique o tamanho da grelha: «2147483648» está fora do intervalo dos números "
         "aceites."},
        {{"--direcoes", "cruzadas"}, "As direções são simples, diagonais ou todas, não «cruzadas»."},
        {{"--formato", "a3"}, "O formato é a4, a5, carta, 8x10 ou 6x9, não «a3»."},
        {{"--semente", "-1"}, "A semente tem de ser um número inteiro de 0 a 4294967295."},
        {{"--papel", "azul"}, "O papel é branco ou creme, não «azul»."},
        {{"--fonte", "arial"}, "A letra é liberation, andika ou opendyslexic, não «arial»."},
    };
    for (const auto& c : casos) {
        const TExecucao e = Correr(c.Args);
        EXPECT_EQ(e.Estado, 1) << c.Mensagem;
        EXPECT_EQ(e.Erros, c.Mensagem + "\n");
        EXPECT_TRUE(e.Saida.empty()) << e.Saida;
    }
    // Only the first case goes through the real executable, to check that main gives the same
    // status and text.
    const TExecucao programa = CorrerPrograma(casos[0].Args);
    EXPECT_EQ(programa.Estado, 1);
    EXPECT_EQ(programa.Erros, casos[0].Mensagem + "\n");
    // Help and version are not errors and exit with 0.
    const TExecucao ajuda = Correr({"--ajuda"});
    EXPECT_EQ(ajuda.Estado, 0);
    EXPECT_NE(ajuda.Saida.find("--semente N"), std::string::npos) << ajuda.Saida;
    const TExecucao versao = Correr({"--version"});
    EXPECT_EQ(versao.Estado, 0) << versao.Erros;
    EXPECT_EQ(versao.Saida, std::string("zelta-livro ") + Versao + "\n");
}

// A capa sai com o livro, do tamanho que as páginas do PDF e o papel dão; abaixo das 24 páginas sai na mesma,
// com um aviso. As caixas lidas pelo libqpdf: MediaBox com a sangria de 9 pt, TrimBox sem ela.
TEST_F(ZeltaLivro, CapaParaImpressaoComOLivro) {
    const struct {
        std::vector<std::string> Args;
        double PolPorPagina;
        bool Aviso;
    } casos[] = {
        {{"--puzzles", "7"}, 0.002252, true},
        {{"--puzzles", "16", "--papel", "creme"}, 0.0025, false},
    };
    // Both cases share the 6×9, side-10 and title setup. They differ only in puzzle count and
    // paper.
    for (const auto& c : casos) {
        std::vector<std::string> args{"--formato", "6x9",       "--tamanho", "10",         "--titulo", "Bichos",
                                      "--saida",   "livro.pdf", "--json",    "livro.json", "--capa",   "capa.pdf"};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        const TExecucao e = Correr(args);
        ASSERT_EQ(e.Estado, 0) << e.Erros;
        const int paginas = Paginas(Trabalho / "livro.pdf");
        // Fewer than 24 pages must bring the print-shop warning, and 24 or more must not.
        EXPECT_EQ(paginas < 24, c.Aviso) << paginas;
        EXPECT_EQ(e.Erros.find("as gráficas costumam pedir pelo menos 24") != std::string::npos, c.Aviso) << e.Erros;
        EXPECT_NE(e.Saida.find("Capa: " + (Trabalho / "capa.pdf").string()), std::string::npos) << e.Saida;
        const fs::path capa = Trabalho / "capa.pdf";
        EXPECT_EQ(Paginas(capa), 1);
        // Two 432 pt covers, plus pages × inches per page × 72 pt for the spine, plus 18 pt for 9
        // pt of bleed on each side. For example, 40 pages at 0.0025 gives 864 + 7.2 + 18 = 889.2.
        const double largura = 2 * 432 + paginas * c.PolPorPagina * 72 + 18;
        const teste::TPaginaLida folha = teste::LerPdf(capa).Paginas.front();
        ASSERT_EQ(folha.MediaBox.size(), 4U);
        EXPECT_NEAR(folha.MediaBox[2], largura, 0.01);
        // 648 pt of page height plus 9 pt of bleed above and below.
        EXPECT_NEAR(folha.MediaBox[3], 666, 0.01);
        ASSERT_EQ(folha.TrimBox.size(), 4U);
        // The trim box sits 9 pt inside the media box on every side.
        EXPECT_NEAR(folha.TrimBox[0], 9, 0.01);
        EXPECT_NEAR(folha.TrimBox[1], 9, 0.01);
        EXPECT_NEAR(folha.TrimBox[2], largura - 9, 0.01);
        EXPECT_NEAR(folha.TrimBox[3], 657, 0.01);
        const std::string texto = TextoDaPagina(capa, 1);
        EXPECT_NE(texto.find("com soluções"), std::string::npos) << texto;
        EXPECT_NE(texto.find("Bichos"), std::string::npos) << texto;
    }
    // Um destino da capa que não se escreve diz-se antes de gerar, e nada fica.
    fs::remove_all(Trabalho);
    fs::create_directories(Trabalho);
    // The cover goes to a folder that does not exist, so the run must fail with 1 before writing
    // the PDF.
    const TExecucao falha = Correr({"--puzzles", "7", "--saida", "l.pdf", "--capa", "nao-existe/capa.pdf"});
    EXPECT_EQ(falha.Estado, 1);
    EXPECT_TRUE(FicheirosDoTrabalho().empty());
    // "./l.pdf" names the same file as "--saida l.pdf" and must be refused.
    EXPECT_EQ(Correr({"--puzzles", "7", "--saida", "l.pdf", "--capa", "./l.pdf"}).Erros,
              "A capa não pode ser o mesmo ficheiro que o PDF ou o JSON.\n");
}

// Como na janela, os valores por omissão encolhem ao que o lado permite; o nome do livro dispensa
// maiúsculas e acentos.
TEST_F(ZeltaLivro, ValoresPorOmissaoCabemNumaGrelhaPequenaEOLivroAceitaMaiusculasESemAcentos) {
    // "CIENCIA" has no accent and is in capitals, yet must select the "Ciência" group. The file
    // name uses the unaccented form.
    const TExecucao e = Correr({"--tamanho", "10", "--livro", "CIENCIA", "--puzzles", "4", "--semente", "9"});
    ASSERT_EQ(e.Estado, 0) << e.Erros;
    EXPECT_EQ(Linhas(e.Saida).front(),
              "4 puzzles · 10 × 10 · Ciência (4 temas) · Todas · até 10 palavras de 4 a 10 letras");
    EXPECT_TRUE(fs::exists(Trabalho / "Zelta_Ciencia_10x10_4.pdf"));
}

TEST_F(ZeltaLivro, EstimativaCurtaParaComEstritoESemEleOsPuzzlesEmFaltaSaoListados) {
    // One theme of 12 words, not enough new words to fill three 10 × 10 puzzles.
    fs::create_directories(Temas);
    std::ofstream(Temas / "Poucas.txt") << "ABELHA\nBALEIA\nCAMELO\nDORMIR\nESQUILO\nFORMIGA\nGIRAFA\nHIENA\n"
                                           "IGUANA\nJAVALI\nLEOPARDO\nMORCEGO\n";
    const std::vector<std::string> args{"--livro", "Os meus temas", "--tamanho", "10",      "--puzzles",
                                        "3",       "--semente",     "1",         "--saida", "poucas.pdf"};
    std::vector<std::string> estrito = args;
    estrito.push_back("--estrito");
    const TExecucao recusa = Correr(estrito);
    // With --estrito, a short estimate is a refusal: exit 2 and nothing written.
    EXPECT_EQ(recusa.Estado, 2);
    EXPECT_EQ(
        Linhas(recusa.Erros).back(),
        "Com estas opções, o livro só deve dar cerca de 1 puzzle dos 3 pedidos: faltam palavras novas nos temas.");
    EXPECT_TRUE(FicheirosDoTrabalho().empty());

    const TExecucao e = Correr(args);
    // Without --estrito, the book is made with what there is, and exit 3 marks that puzzles are
    // missing.
    ASSERT_EQ(e.Estado, 3) << e.Erros;
    // A estimativa avisa, mas sem --estrito o livro faz-se com o que houver.
    EXPECT_NE(e.Erros.find("Com estas opções, o livro só deve dar cerca de 1 puzzle dos 3 pedidos"), std::string::npos)
        << e.Erros;
    const auto saida = Linhas(e.Saida);
    ASSERT_GE(saida.size(), 6U) << e.Saida;
    // One puzzle makes a 6-page book. Each missing puzzle gets its own indented line naming the
    // theme.
    EXPECT_EQ(saida[1], "Livro gerado: 1 puzzle, 6 páginas. Faltam 2 puzzles que não foi possível gerar.");
    EXPECT_TRUE(saida[2].starts_with("  Puzzle 2 (Poucas): ")) << e.Saida;
    EXPECT_TRUE(saida[3].starts_with("  Puzzle 3 (Poucas): ")) << e.Saida;
    EXPECT_EQ(saida.back(), "Semente: 1");
    EXPECT_EQ(Paginas(Trabalho / "poucas.pdf"), 6);

    // Impresso outra vez, o livro com faltas diz o mesmo: o assunto do PDF conta os puzzles pedidos e o JSON
    // repete as falhas.
    std::vector<std::string> comJson = args;
    comJson.insert(comJson.end(), {"--json", "poucas.json"});
    // Rebuilt with the JSON saved, so the book that has gaps can be reprinted.
    ASSERT_EQ(Correr(comJson).Estado, 3);
    const TExecucao outra = Correr({"--reimprimir", "poucas.json", "--saida", "outra.pdf", "--json", "outra.json"});
    ASSERT_EQ(outra.Estado, 0) << outra.Erros;
    // The reprint exits with 0, yet its PDF and JSON are byte-equal to the book that had exited
    // with 3.
    EXPECT_EQ(teste::LerBytes(Trabalho / "outra.pdf"), teste::LerBytes(Trabalho / "poucas.pdf"));
    EXPECT_EQ(teste::LerBytes(Trabalho / "outra.json"), teste::LerBytes(Trabalho / "poucas.json"));
}

TEST_F(ZeltaLivro, FalhaAGravarNaoDeixaNemOPdfNemOJson) {
    fs::create_directories(Trabalho / "antigo");
    std::ofstream(Trabalho / "antigo" / "livro.json") << "o livro anterior";
    // The PDF goes to a missing folder while the JSON would replace an existing file. Neither may
    // change.
    const TExecucao e =
        CorrerPrograma({"--puzzles", "7", "--saida", "nao-existe/livro.pdf", "--json", "antigo/livro.json"});
    EXPECT_EQ(e.Estado, 1);
    const auto erros = Linhas(e.Erros);
    ASSERT_EQ(erros.size(), 1U) << e.Erros;
    EXPECT_TRUE(erros[0].starts_with("Erro: Não foi possível gravar o ficheiro")) << e.Erros;
    // The old JSON keeps its content.
    EXPECT_EQ(teste::LerBytes(Trabalho / "antigo" / "livro.json"), "o livro anterior");
    std::vector<std::string> antigo;
    for (const auto& f : fs::directory_iterator(Trabalho / "antigo")) {
        antigo.push_back(f.path().filename().string());
    }
    // No temporary or partial file is left next to the old JSON.
    EXPECT_EQ(antigo, std::vector<std::string>{"livro.json"});
    EXPECT_FALSE(fs::exists(Trabalho / "nao-existe"));

    // "./x.pdf" and "x.pdf" are the same file.
    const TExecucao mesmo = Correr({"--puzzles", "7", "--saida", "x.pdf", "--json", "./x.pdf"});
    EXPECT_EQ(mesmo.Estado, 1);
    EXPECT_EQ(mesmo.Erros, "O PDF e o JSON não podem ser o mesmo ficheiro.\n");
}

// Os destinos que não se substituem e os que se seguem: um livro é os dois ficheiros ou nenhum.
TEST_F(ZeltaLivro, DestinosDoLivroNuncaEstragamOQueLaEsta) {
    // An existing plain file, a folder named like a JSON, and a FIFO serve as destinations.
    std::ofstream(Trabalho / "guardar.pdf") << "livro antigo";
    fs::create_directory(Trabalho / "pasta.json");
    ASSERT_EQ(::mkfifo((Trabalho / "tubo").c_str(), 0600), 0);
    const struct {
        std::vector<std::string> Args;
        std::string Erro;
    } recusas[] = {
        {{"--saida", "guardar.pdf", "--json", "pasta.json"}, "pasta.json»: é uma pasta."},
        {{"--saida", "guardar.pdf", "--json", "tubo"}, "tubo»: não é um ficheiro comum."},
        {{"--saida", "tubo"}, "tubo»: não é um ficheiro comum."},
    };
    // In each refused case, the valid existing PDF target must stay as it was: a book is both
    // files or neither.
    for (const auto& c : recusas) {
        std::vector<std::string> args{"--puzzles", "7", "--semente", "5"};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        const TExecucao e = Correr(args);
        EXPECT_EQ(e.Estado, 1) << c.Erro;
        EXPECT_TRUE(e.Erros.find(c.Erro) != std::string::npos) << e.Erros;
        EXPECT_EQ(teste::LerBytes(Trabalho / "guardar.pdf"), "livro antigo");
        EXPECT_TRUE(fs::is_fifo(Trabalho / "tubo"));
    }

    // Uma ligação simbólica segue-se: o ficheiro verdadeiro muda, a ligação fica, e o modo privado mantém-se.
    std::ofstream(Trabalho / "verdadeiro.pdf") << "antigo";
    fs::permissions(Trabalho / "verdadeiro.pdf", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("verdadeiro.pdf", Trabalho / "ligacao.pdf");
    ASSERT_EQ(Correr({"--puzzles", "7", "--saida", "ligacao.pdf"}).Estado, 0);
    EXPECT_TRUE(fs::is_symlink(Trabalho / "ligacao.pdf"));
    EXPECT_EQ(teste::LerBytes(Trabalho / "verdadeiro.pdf").substr(0, 5), "%PDF-");
    // Masking with perms::all compares only the permission bits.
    EXPECT_EQ(fs::status(Trabalho / "verdadeiro.pdf").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// O que vem de fora chega ao terminal sem controlos e em forma composta.
TEST_F(ZeltaLivro, TextoDeForaNaoMexeNoTerminalEAcentosDecompostosServem) {
    fs::create_directories(Temas);
    // The theme header carries terminal escape and bell bytes. The listing must show the names
    // without them.
    std::ofstream(Temas / "Estranho.txt") << "# Tema: Aves \x1b]0;titulo\x07\n# Grupo: Grupo \x1b[2J\n"
                                          << "ABELHA\nBALEIA\nCAMELO\nDORMIR\nESQUILO\nFORMIGA\nGIRAFA\n"
                                          << "HIENA\nIGUANA\nJAVALI\nLEOPARDO\nMORCEGO\n";
    const TExecucao l = Correr({"--listar"});
    ASSERT_EQ(l.Estado, 0) << l.Erros;
    EXPECT_EQ(l.Saida.find('\x1b'), std::string::npos);
    EXPECT_EQ(l.Saida.find('\x07'), std::string::npos);

    // «Ciência» escrito num Mac: o «e» e o acento circunflexo à parte.
    const TExecucao e = Correr({"--livro", "Cie\xcc\x82ncia", "--puzzles", "4", "--semente", "3"});
    ASSERT_EQ(e.Estado, 0) << e.Erros;
    EXPECT_TRUE(fs::exists(Trabalho / "Zelta_Ciencia_15x15_4.pdf"));
}

// Um livro gravado imprime-se outra vez sem gerar nada: com as mesmas opções, o mesmo PDF; noutro formato,
// os mesmos puzzles; com uma falta no JSON, nada.
TEST_F(ZeltaLivro, ReimprimirUmLivroGravado) {
    // A 7-puzzle, 12 × 12 book with a fixed seed, saved with its JSON for the reprints that
    // follow.
    ASSERT_EQ(Correr({"--puzzles", "7", "--semente", "8", "--tamanho", "12", "--palavras", "12", "--saida", "a4.pdf",
                      "--json", "livro.json"})
                  .Estado,
              0);
    const TExecucao igual = Correr({"--reimprimir", "livro.json", "--saida", "outra.pdf"});
    ASSERT_EQ(igual.Estado, 0) << igual.Erros;
    // A reprint with no new options gives a byte-equal PDF.
    EXPECT_EQ(teste::LerBytes(Trabalho / "outra.pdf"), teste::LerBytes(Trabalho / "a4.pdf"));

    const TExecucao seis = Correr({"--reimprimir", "livro.json", "--formato", "6x9", "--saida", "6x9.pdf"});
    ASSERT_EQ(seis.Estado, 0) << seis.Erros;
    const json j = json::parse(teste::LerBytes(Trabalho / "livro.json"));
    TOpcoesImpressao impressao;
    impressao.Formato = TFormatoPagina::fp6x9;
    // The 6×9 page plan for the same seven puzzles locates each puzzle page in the reprint.
    const std::vector<TDescPagina> plano = PlanoDePaginas(7, impressao, 12);
    for (std::size_t i = 0; i < 7; ++i) {
        const auto pagina = std::find_if(plano.begin(), plano.end(), [i](const TDescPagina& d) {
            return d.Tipo == TTipoPagina::pgPuzzle && d.Primeiro == static_cast<std::int32_t>(i);
        });
        ASSERT_NE(pagina, plano.end());
        std::multiset<std::string> esperadas;
        for (const auto& w : j["puzzles"][i]["palavras"]) {
            esperadas.insert(w["texto"].get<std::string>());
        }
        const std::string texto = TextoDaPagina(Trabalho / "6x9.pdf", static_cast<int>(pagina - plano.begin()) + 1);
        EXPECT_EQ(ListaDaPagina(texto), esperadas) << texto;
    }

    std::string estragado = teste::LerBytes(Trabalho / "livro.json");
    // Replaces exactly the 10 characters "lado": 12. This relies on the JSON being written with a
    // space after the colon; without it, find fails and replace throws.
    estragado.replace(estragado.find("\"lado\": 12"), 10, "\"lado\": 13");
    teste::EscreverBytes(Trabalho / "estragado.json", estragado);
    const TExecucao recusa = Correr({"--reimprimir", "estragado.json", "--saida", "nada.pdf"});
    // A grid side that the saved grid contradicts is a refusal (2) that names 13 × 13, and no PDF
    // is made.
    EXPECT_EQ(recusa.Estado, 2);
    EXPECT_TRUE(recusa.Erros.find("13 × 13") != std::string::npos) << recusa.Erros;
    EXPECT_FALSE(fs::exists(Trabalho / "nada.pdf"));
}

// O livro de um autor é só dele: nem o livro nem a capa para impressão dizem o nome do programa ou de quem o faz,
// o PDF declara o autor, o código de barras do verso lê-se como o ISBN, e o JSON guarda tudo para a reimpressão
// sair igual ou, com outro autor, noutra edição dos mesmos puzzles.
TEST_F(ZeltaLivro, LivroDeAutorSemONomeDoProgramaEComOCodigoDeBarras) {
    // Full authorship: author, publisher, ISBN, licence, blurb, cover colour and year.
    const std::vector<std::string> autoria{"--autor",   "Maria Albertina Sousa",
                                           "--editora", "Edições do Tejo",
                                           "--isbn",    "978-972-778-464-6",
                                           "--licenca", "cc-by",
                                           "--sinopse", "Trinta sopas de letras da natureza portuguesa.",
                                           "--cor",     "verde",
                                           "--ano",     "2025"};
    std::vector<std::string> args{"--puzzles", "7",         "--semente", "3",          "--formato", "6x9",
                                  "--saida",   "livro.pdf", "--json",    "livro.json", "--capa",    "capa.pdf"};
    args.insert(args.end(), autoria.begin(), autoria.end());
    const TExecucao e = Correr(args);
    ASSERT_EQ(e.Estado, 0) << e.Erros;
    // Neither the book nor the cover may show the program's names. Both must carry the author in
    // their text and in the PDF Author field.
    for (const char* pdf : {"livro.pdf", "capa.pdf"}) {
        const std::string texto = Comando("pdftotext " + Aspas((Trabalho / pdf).string()) + " -");
        EXPECT_EQ(texto.find("ZELTA"), std::string::npos) << pdf;
        EXPECT_EQ(texto.find("Orvalen"), std::string::npos) << pdf;
        EXPECT_NE(texto.find("Maria Albertina Sousa"), std::string::npos) << pdf;
        EXPECT_NE(Comando("pdfinfo " + Aspas((Trabalho / pdf).string())).find("Author:          Maria Albertina Sousa"),
                  std::string::npos)
            << pdf;
    }
    const std::string direitos = TextoDaPagina(Trabalho / "livro.pdf", 2);
    for (const char* linha : {"© 2025 Maria Albertina Sousa. Alguns direitos reservados.", "Edição: Edições do Tejo",
                              "ISBN 9789727784646", "Licença Creative Commons Atribuição 4.0 Internacional."}) {
        EXPECT_NE(direitos.find(linha), std::string::npos) << linha << "\n" << direitos;
    }
    // Renders the cover at 300 dpi in grey. pdftoppm names page 1 "capa-1.png", which zbarimg then
    // reads as an EAN-13.
    Comando("pdftoppm -r 300 -gray -png " + Aspas((Trabalho / "capa.pdf").string()) + " " +
            Aspas((Raiz / "capa").string()));
    EXPECT_EQ(Comando("zbarimg --quiet " + Aspas((Raiz / "capa-1.png").string()) + " 2>/dev/null"),
              "EAN-13:9789727784646\n");
    const json gravada = json::parse(teste::LerBytes(Trabalho / "livro.json"))["autoria"];
    EXPECT_EQ(gravada["isbn"], "9789727784646");
    EXPECT_EQ(gravada["cor"], "verde");

    const TExecucao igual = Correr({"--reimprimir", "livro.json", "--saida", "igual.pdf"});
    ASSERT_EQ(igual.Estado, 0) << igual.Erros;
    // Reprinting with the saved authorship gives a byte-equal PDF.
    EXPECT_EQ(teste::LerBytes(Trabalho / "igual.pdf"), teste::LerBytes(Trabalho / "livro.pdf"));
    const TExecucao outra = Correr({"--reimprimir", "livro.json", "--autor", "Rui Tavares", "--saida", "outra.pdf"});
    ASSERT_EQ(outra.Estado, 0) << outra.Erros;
    const std::string textoOutra = Comando("pdftotext " + Aspas((Trabalho / "outra.pdf").string()) + " -");
    EXPECT_NE(textoOutra.find("© 2025 Rui Tavares"), std::string::npos);
    EXPECT_NE(textoOutra.find("ISBN 9789727784646"), std::string::npos);
}

// Uma autoria que não serve recusa-se antes de fazer o livro, com a frase que diz porquê; e um livro sem autor é
// o de sempre, mesmo com a cor da capa.
TEST_F(ZeltaLivro, AutoriaQueNaoServeRecusaSeComAFrase) {
    // Unknown licence or colour words exit with 1. A wrong ISBN check digit, a publisher without
    // an author, or an author over 60 characters exit with 2.
    const struct {
        std::vector<std::string> Args;
        int Estado;
        const char* Frase;
    } casos[] = {
        {{"--autor", "Ana", "--isbn", "978-972-778-464-5"}, 2, "tem de ser 6, não 5"},
        {{"--editora", "Edições do Tejo"}, 2, "indique também o autor"},
        {{"--autor", "Ana", "--licenca", "cc0"}, 1, "A licença é todos-os-direitos, cc-by"},
        {{"--cor", "magenta"}, 1, "A cor é branco, azul"},
        {{"--autor", std::string(61, 'A')}, 2, "O autor tem 61 caracteres; o máximo são 60."},
    };
    for (const auto& c : casos) {
        std::vector<std::string> args{"--puzzles", "7", "--saida", "nada.pdf"};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        const TExecucao e = Correr(args);
        EXPECT_EQ(e.Estado, c.Estado) << c.Frase;
        EXPECT_NE(e.Erros.find(c.Frase), std::string::npos) << e.Erros;
        EXPECT_FALSE(fs::exists(Trabalho / "nada.pdf")) << c.Frase;
    }
    ASSERT_EQ(Correr({"--puzzles", "7", "--semente", "2", "--cor", "roxo", "--saida", "roxo.pdf"}).Estado, 0);
    ASSERT_EQ(Correr({"--puzzles", "7", "--semente", "2", "--saida", "branco.pdf"}).Estado, 0);
    // Without an author the cover colour has no effect: the content matches the same book made
    // without it.
    EXPECT_EQ(ConteudoDoPdf(Trabalho / "roxo.pdf"), ConteudoDoPdf(Trabalho / "branco.pdf"));
}

// A letra escolhida vai para o PDF e para o JSON; o livro gravado reimprime-se nela, ou noutra com --fonte; de
// volta à de sempre, o JSON é o de um livro feito sem a opção.
TEST_F(ZeltaLivro, LetraDoLivroNoPdfNoJsonENaReimpressao) {
    const std::vector<std::string> opcoes{"--puzzles", "7", "--semente", "8", "--tamanho", "10"};
    const auto comOpcoes = [&](std::vector<std::string> mais) {
        mais.insert(mais.begin(), opcoes.begin(), opcoes.end());
        return mais;
    };
    // " Andika " is accepted with spaces and a capital, and is saved as "andika".
    const TExecucao andika = Correr(comOpcoes({"--fonte", " Andika ", "--saida", "a.pdf", "--json", "a.json"}));
    ASSERT_EQ(andika.Estado, 0) << andika.Erros;
    const auto letras = [](const fs::path& pdf) {
        const std::string conteudo = teste::QdfDoPdf(pdf);
        std::set<std::string> r;
        // Embedded fonts appear as subsets whose name is preceded by '+'. nome + 1 drops that '+'
        // from the name stored.
        for (const char* nome : {"+LiberationSans", "+Andika", "+OpenDyslexic"}) {
            if (conteudo.find(nome) != std::string::npos) {
                r.insert(nome + 1);
            }
        }
        return r;
    };
    EXPECT_EQ(letras(Trabalho / "a.pdf"), std::set<std::string>{"Andika"});
    EXPECT_EQ(json::parse(teste::LerBytes(Trabalho / "a.json"))["opcoes"]["fonte"], "andika");

    // Reprinting in the saved font gives a byte-equal PDF.
    ASSERT_EQ(Correr({"--reimprimir", "a.json", "--saida", "b.pdf"}).Estado, 0);
    EXPECT_EQ(teste::LerBytes(Trabalho / "b.pdf"), teste::LerBytes(Trabalho / "a.pdf"));

    const TExecucao outra =
        Correr({"--reimprimir", "a.json", "--fonte", "opendyslexic", "--saida", "c.pdf", "--json", "c.json"});
    ASSERT_EQ(outra.Estado, 0) << outra.Erros;
    EXPECT_EQ(letras(Trabalho / "c.pdf"), std::set<std::string>{"OpenDyslexic"});
    EXPECT_EQ(json::parse(teste::LerBytes(Trabalho / "c.json"))["opcoes"]["fonte"], "opendyslexic");

    ASSERT_EQ(
        Correr({"--reimprimir", "c.json", "--fonte", "liberation", "--saida", "d.pdf", "--json", "d.json"}).Estado, 0);
    ASSERT_EQ(Correr(comOpcoes({"--saida", "e.pdf", "--json", "e.json"})).Estado, 0);
    // Going back to the default font yields byte-equal JSON and PDF to a book made without --fonte
    // at all.
    EXPECT_EQ(teste::LerBytes(Trabalho / "d.json"), teste::LerBytes(Trabalho / "e.json"));
    EXPECT_EQ(teste::LerBytes(Trabalho / "d.pdf"), teste::LerBytes(Trabalho / "e.pdf"));
    EXPECT_EQ(letras(Trabalho / "e.pdf"), std::set<std::string>{"LiberationSans"});
}

// As medidas da capa ficam no JSON do livro, e um livro assim gravado imprime-se outra vez na mesma.
TEST_F(ZeltaLivro, MedidasDaCapaNoJson) {
    const TExecucao e = Correr({"--puzzles", "30", "--semente", "4", "--formato", "6x9", "--papel", "creme", "--saida",
                                "livro.pdf", "--json", "livro.json", "--capa", "capa.pdf"});
    ASSERT_EQ(e.Estado, 0) << e.Erros;
    const json capa = json::parse(teste::LerBytes(Trabalho / "livro.json"))["capa"];
    const int paginas = capa["paginas"].get<int>();
    EXPECT_EQ(paginas, Paginas(Trabalho / "livro.pdf"));
    EXPECT_EQ(capa["papel"], "creme");
    // Creme paper counts 0.0025 in per page, and 25.4 converts inches to mm.
    EXPECT_NEAR(capa["lombadaMm"].get<double>(), paginas * 0.0025 * 25.4, 0.006);
    // Two 6 in (152.4 mm) covers, the spine, and 0.125 in (3.175 mm) of bleed on each side.
    EXPECT_NEAR(capa["larguraMm"].get<double>(), 2 * 152.4 + paginas * 0.0025 * 25.4 + 2 * 3.175, 0.006);
    // 9 in (228.6 mm) of height plus bleed above and below.
    EXPECT_NEAR(capa["alturaMm"].get<double>(), 228.6 + 2 * 3.175, 0.006);
    EXPECT_EQ(Correr({"--reimprimir", "livro.json", "--saida", "outra.pdf"}).Estado, 0);
}

TEST_F(ZeltaLivro, ImportarMostraORelatorioEListarMostraONovoTema) {
    // Five lines: three new words, "GAIVOTA" repeating "gaivota" in other case, and "P4TO"
    // rejected for its digit. The extra spaces in "corvo   marinho" still give one accepted word.
    std::ofstream(Trabalho / "Aves.txt") << "# Tema: Aves Marinhas\ngaivota\nALBATROZ\n  corvo   marinho\n"
                                            "GAIVOTA\nP4TO\n";
    const TExecucao i = Correr({"--importar", "Aves.txt"});
    ASSERT_EQ(i.Estado, 0) << i.Erros;
    const auto relatorio = Linhas(i.Saida);
    ASSERT_GE(relatorio.size(), 5U) << i.Saida;
    EXPECT_EQ(relatorio[0], "Tema Aves Marinhas importado (grupo Os meus temas).");
    EXPECT_EQ(relatorio[1], "3 palavras aceites, 1 repetidas, 1 rejeitadas.");
    EXPECT_EQ(relatorio[2], "");
    EXPECT_EQ(relatorio[3], "Linhas rejeitadas:");
    EXPECT_NE(relatorio[4].find("P4TO"), std::string::npos) << i.Saida;
    // The import copies the file into the themes folder.
    EXPECT_TRUE(fs::exists(Temas / "Aves.txt"));

    const TExecucao l = Correr({"--listar"});
    ASSERT_EQ(l.Estado, 0) << l.Erros;
    const auto listagem = Linhas(l.Saida);
    const auto grupo = std::find(listagem.begin(), listagem.end(), "Os meus temas");
    ASSERT_NE(grupo, listagem.end()) << l.Saida;
    // The new theme must be the line right after its group heading.
    ASSERT_NE(grupo + 1, listagem.end());
    EXPECT_EQ(*(grupo + 1), "  Aves Marinhas: 3 palavras (pasta dos temas)");
    EXPECT_NE(std::find(listagem.begin(), listagem.end(), "  Animais: 305 palavras"), listagem.end()) << l.Saida;
    // rfind with position 0 is a prefix test: the listing must end with the dictionary line.
    EXPECT_EQ(listagem.back().rfind("  Dicionário: ", 0), 0U) << l.Saida;

    // O mesmo ficheiro outra vez: recusado sem --substituir, aceite com ele.
    const TExecucao outra = Correr({"--importar", "Aves.txt"});
    EXPECT_EQ(outra.Estado, 1);
    EXPECT_EQ(outra.Erros, "Já existe um tema com o ficheiro Aves.txt. Use --substituir para o substituir.\n");
    EXPECT_EQ(Correr({"--importar", "Aves.txt", "--substituir"}).Estado, 0);

    // A file that does not exist fails with 1 and leaves nothing in the themes folder.
    const TExecucao falta = Correr({"--importar", "Peixes.txt"});
    EXPECT_EQ(falta.Estado, 1);
    EXPECT_TRUE(falta.Erros.starts_with("Não foi possível importar o tema: ")) << falta.Erros;
    EXPECT_FALSE(fs::exists(Temas / "Peixes.txt"));
}

// Nenhum destino pode ser o livro que se imprime outra vez, nem outro destino: também por uma ligação que ainda
// não aponta para nada (a gravação segui-la-ia) ou por uma ligação fixa. Recusa-se antes de fazer nada, com
// estado 1, e o que lá estava fica intacto. Um livro que não se lê é um erro (1), não uma recusa (2).
TEST_F(ZeltaLivro, DestinosQueSePisamRecusamSeAntesDeFazerNada) {
    ASSERT_EQ(Correr({"--livro", "Verbos", "--puzzles", "3", "--semente", "4", "--saida", "livro.pdf", "--json",
                      "livro.json"})
                  .Estado,
              0);
    const std::string json = teste::LerBytes(Trabalho / "livro.json");
    const std::string pdf = teste::LerBytes(Trabalho / "livro.pdf");
    // Two links point to "a.pdf", which does not exist yet, and a hard link makes "fixa.pdf" the
    // same file as "livro.json".
    fs::create_symlink("a.pdf", Trabalho / "ligacao.json");
    fs::create_symlink("a.pdf", Trabalho / "capa.pdf");
    fs::create_hard_link(Trabalho / "livro.json", Trabalho / "fixa.pdf");
    const std::string proprio = "O PDF, o JSON e a capa não podem ser o próprio livro que se imprime outra vez.";
    const struct {
        std::vector<std::string> Args;
        std::string Erro;
    } casos[] = {
        {{"--reimprimir", "livro.json", "--saida", "livro.json"}, proprio},
        {{"--reimprimir", "livro.json", "--saida", "x.pdf", "--capa", "livro.json"}, proprio},
        {{"--reimprimir", "livro.json", "--saida", "x.pdf", "--json", "./sub/../livro.json"}, proprio},
        {{"--reimprimir", "livro.json", "--saida", "fixa.pdf"}, proprio},
        {{"--livro", "Verbos", "--puzzles", "3", "--saida", "a.pdf", "--json", "ligacao.json"},
         "O PDF e o JSON não podem ser o mesmo ficheiro."},
        {{"--livro", "Verbos", "--puzzles", "3", "--saida", "a.pdf", "--capa", "capa.pdf"},
         "A capa não pode ser o mesmo ficheiro que o PDF ou o JSON."},
        {{"--reimprimir", "nao-existe.json"}, "Erro: Não foi possível ler o ficheiro «nao-existe.json»"},
    };
    // "sub" is created so "./sub/../livro.json" also resolves on disk to the book being reprinted.
    fs::create_directory(Trabalho / "sub");
    for (const auto& c : casos) {
        const TExecucao e = Correr(c.Args);
        EXPECT_EQ(e.Estado, 1) << c.Erro;
        EXPECT_NE(e.Erros.find(c.Erro), std::string::npos) << e.Erros;
        EXPECT_EQ(teste::LerBytes(Trabalho / "livro.json"), json);
        EXPECT_EQ(teste::LerBytes(Trabalho / "livro.pdf"), pdf);
        // "a.pdf" must not appear either, so dangling links were not written through.
        EXPECT_FALSE(fs::exists(Trabalho / "a.pdf"));
        EXPECT_FALSE(fs::exists(Trabalho / "x.pdf"));
    }
    // O que não vai com --reimprimir diz-se com a regra inteira.
    const TExecucao junta = Correr({"--reimprimir", "livro.json", "--puzzles", "3"});
    // A book-shaping option with --reimprimir exits with 1, and the message lists every option
    // that a reprint accepts.
    EXPECT_EQ(junta.Estado, 1);
    EXPECT_NE(junta.Erros.find(
                  "só se junta a --formato, --encadernar, --letra-grande, --fonte, --lista, --minusculas, --ficha, "
                  "--grafica, --indice, --titulo, --autor, --editora, --isbn, --licenca, --ano, --sinopse, --cor, "
                  "--saida, --json, --capa, --imagens, --papel e --temas."),
              std::string::npos)
        << junta.Erros;
}

} // namespace
} // namespace zelta
