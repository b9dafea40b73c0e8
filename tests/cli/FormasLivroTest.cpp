// As formas das grelhas no zelta-livro: o JSON de um livro em forma, a forma do utilizador num ficheiro (texto ou
// PNG), as recusas com a frase que diz porquê e a reimpressão noutro formato.
#include "LivroNumaPasta.hpp"
#include "cli/Programa.hpp"
#include "core/Texto.hpp"
#include "generation/Formas.hpp"
#include "generation/Puzzle.hpp"
#include "tests/support/PastaTemporaria.hpp"

#include <cairo.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zelta {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Um livro pequeno de todos os temas, que não pede um mínimo de puzzles.
const std::vector<std::string> LivroPequeno{"--livro", "Mix de Temas", "--puzzles", "3", "--semente", "11"};

class FormasLivro : public teste::TLivroNumaPasta {
protected:
    FormasLivro() : TLivroNumaPasta(LivroPequeno) {}
};

std::vector<std::string> Linhas(const TMascara& m) { return LinhasDaMascara(m); }

// A máscara de um puzzle do JSON tem «#» exatamente nas casas da grelha que têm letra; devolve-a.
std::vector<std::string> MascaraConferida(const json& puzzle) {
    std::vector<std::string> mascara;
    const auto lado = puzzle["lado"].get<std::size_t>();
    EXPECT_EQ(puzzle["mascara"].size(), lado) << puzzle["numero"];
    EXPECT_EQ(puzzle["grelha"].size(), lado) << puzzle["numero"];
    for (std::size_t l = 0; l < lado && l < puzzle["mascara"].size() && l < puzzle["grelha"].size(); ++l) {
        const std::string linha = puzzle["mascara"][l].get<std::string>();
        const std::u16string letras = DeUtf8(puzzle["grelha"][l].get<std::string>());
        EXPECT_EQ(linha.size(), lado);
        EXPECT_EQ(letras.size(), lado);
        for (std::size_t c = 0; c < lado && c < linha.size() && c < letras.size(); ++c) {
            EXPECT_EQ(linha[c] == '#', letras[c] != CasaForaDaForma)
                << "puzzle " << puzzle["numero"] << ", casa " << l << ", " << c;
        }
        mascara.push_back(linha);
    }
    return mascara;
}

// Um disco de raio 132 pontos ao centro de uma imagem de 300 × 300 (ou outro tamanho), preto sobre branco, em PNG.
// Nenhum centro de casa de uma grelha 15 × 15 fica a menos de 1,4 pontos da borda: a amostra não depende do
// arredondamento.
std::string DiscoEmPng(int largura, int altura) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, largura, altura);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_arc(cr, largura / 2.0, altura / 2.0, 132, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_destroy(cr);
    std::string bytes;
    cairo_surface_write_to_png_stream(
        s,
        [](void* destino, const unsigned char* dados, unsigned int n) {
            static_cast<std::string*>(destino)->append(reinterpret_cast<const char*>(dados), n);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(s);
    return bytes;
}

// Uma forma de texto de lado × lado com «#» onde casa(linha, coluna) o diz, com as linhas acabadas em fim.
template <class F> std::string FormaEmTexto(int lado, F casa, const char* fim = "\n") {
    std::string texto;
    for (int l = 0; l < lado; ++l) {
        for (int c = 0; c < lado; ++c) {
            texto += casa(l, c) ? '#' : '.';
        }
        texto += fim;
    }
    return texto;
}

bool NoDisco(int l, int c) { return (l - 7) * (l - 7) + (c - 7) * (c - 7) <= 45; }

// Cada puzzle guarda a forma e a máscara dela; no quadrado o JSON é o de sempre, sem nenhuma das duas. O nome,
// como os das outras listas, lê-se sem olhar a maiúsculas.
TEST_F(FormasLivro, FormaDoProgramaNoJsonComAsLetrasSoDentroDela) {
    const teste::TExecucao e =
        CorrerPequeno({"--forma", " Estrela ", "--json", "estrela.json", "--saida", "estrela.pdf"});
    ASSERT_EQ(e.Estado, 0) << e.Erros;
    const json j = Json("estrela.json");
    EXPECT_EQ(j["opcoes"]["forma"], "estrela");
    EXPECT_FALSE(j["opcoes"].contains("mascara"));
    ASSERT_EQ(j["puzzles"].size(), 3U);
    for (const json& p : j["puzzles"]) {
        EXPECT_EQ(p["forma"], "estrela");
        EXPECT_EQ(MascaraConferida(p), Linhas(MascaraDaForma(TForma::fmEstrela, 15)));
    }

    ASSERT_EQ(CorrerPequeno({"--forma", "QUADRADO", "--json", "q.json", "--saida", "q.pdf"}).Estado, 0);
    ASSERT_EQ(CorrerPequeno({"--json", "sem.json", "--saida", "sem.pdf"}).Estado, 0);
    EXPECT_EQ(teste::LerBytes(Trabalho / "q.json"), teste::LerBytes(Trabalho / "sem.json"));
    const json sem = Json("sem.json");
    EXPECT_FALSE(sem["opcoes"].contains("forma"));
    for (const json& p : sem["puzzles"]) {
        EXPECT_FALSE(p.contains("forma") || p.contains("mascara")) << p["numero"];
    }
}

// A variada passa por todas as formas do programa menos o quadrado, cada uma com a sua máscara; reimpressa noutro
// formato, cada puzzle fica com a forma e a grelha que tinha.
TEST_F(FormasLivro, VariadaUsaNoveFormasEAReimpressaoGuardaAs) {
    const teste::TExecucao e = Correr({"--livro", "Mix de Temas", "--puzzles", "9", "--semente", "4", "--tamanho", "12",
                                       "--forma", "variada", "--json", "variada.json", "--saida", "variada.pdf"});
    ASSERT_EQ(e.Estado, 0) << e.Erros;
    const json j = Json("variada.json");
    EXPECT_EQ(j["opcoes"]["forma"], "variada");
    std::set<std::string> formas;
    for (const json& p : j["puzzles"]) {
        const std::string nome = p["forma"].get<std::string>();
        formas.insert(nome);
        const auto forma = FormaDoNome(DeUtf8(nome));
        ASSERT_TRUE(forma.has_value()) << nome;
        EXPECT_NE(*forma, TForma::fmQuadrado);
        EXPECT_EQ(MascaraConferida(p), Linhas(MascaraDaForma(*forma, 12))) << nome;
    }
    EXPECT_EQ(formas.size(), 9U);

    const teste::TExecucao r =
        Correr({"--reimprimir", "variada.json", "--formato", "a5", "--saida", "a5.pdf", "--json", "a5.json"});
    ASSERT_EQ(r.Estado, 0) << r.Erros;
    const json a5 = Json("a5.json");
    EXPECT_EQ(a5["opcoes"]["formato"], "a5");
    EXPECT_EQ(a5["opcoes"]["forma"], "variada");
    ASSERT_EQ(a5["puzzles"].size(), j["puzzles"].size());
    for (std::size_t i = 0; i < j["puzzles"].size(); ++i) {
        for (const char* campo : {"forma", "mascara", "grelha", "palavras"}) {
            EXPECT_EQ(a5["puzzles"][i][campo], j["puzzles"][i][campo]) << i << " " << campo;
        }
    }
}

// Uma forma de texto (escrita no Windows, com CR LF) e um disco em PNG: o livro sai com a forma do ficheiro nas
// opções e em cada puzzle, e reimprime-se com ela.
TEST_F(FormasLivro, FormaDoFicheiroEmTextoEEmPng) {
    teste::EscreverBytes(Trabalho / "disco.txt", FormaEmTexto(15, NoDisco, "\r\n"));
    ASSERT_EQ(CorrerPequeno({"--forma-ficheiro", "disco.txt", "--json", "texto.json", "--saida", "texto.pdf"}).Estado,
              0);
    const std::vector<std::string> disco = [] {
        std::istringstream s(FormaEmTexto(15, NoDisco));
        std::vector<std::string> r;
        for (std::string l; std::getline(s, l);) {
            r.push_back(l);
        }
        return r;
    }();
    const json texto = Json("texto.json");
    EXPECT_EQ(texto["opcoes"]["forma"], "propria");
    EXPECT_EQ(texto["opcoes"]["mascara"], json(disco));
    for (const json& p : texto["puzzles"]) {
        EXPECT_EQ(p["forma"], "propria");
        EXPECT_EQ(MascaraConferida(p), disco);
    }
    const teste::TExecucao r =
        Correr({"--reimprimir", "texto.json", "--formato", "a5", "--saida", "a5.pdf", "--json", "a5.json"});
    ASSERT_EQ(r.Estado, 0) << r.Erros;
    const json a5 = Json("a5.json");
    EXPECT_EQ(a5["opcoes"]["mascara"], json(disco));
    for (std::size_t i = 0; i < texto["puzzles"].size(); ++i) {
        EXPECT_EQ(a5["puzzles"][i]["mascara"], texto["puzzles"][i]["mascara"]) << i;
        EXPECT_EQ(a5["puzzles"][i]["grelha"], texto["puzzles"][i]["grelha"]) << i;
    }

    // O PNG amostra-se no centro de cada casa: o disco dá as casas cujo centro fica dentro dele, simétricas.
    teste::EscreverBytes(Trabalho / "disco.png", DiscoEmPng(300, 300));
    ASSERT_EQ(
        CorrerPequeno({"--forma-ficheiro", "disco.png", "--tamanho", "15", "--json", "png.json", "--saida", "png.pdf"})
            .Estado,
        0);
    const json png = Json("png.json");
    EXPECT_EQ(png["opcoes"]["forma"], "propria");
    std::vector<std::string> esperada(15, std::string(15, '.'));
    for (int l = 0; l < 15; ++l) {
        for (int c = 0; c < 15; ++c) {
            if (std::hypot((c + 0.5) * 20 - 150, (l + 0.5) * 20 - 150) < 132) {
                esperada[static_cast<std::size_t>(l)][static_cast<std::size_t>(c)] = '#';
            }
        }
    }
    const auto mascara = png["opcoes"]["mascara"].get<std::vector<std::string>>();
    EXPECT_EQ(mascara, esperada);
    for (std::size_t l = 0; l < mascara.size(); ++l) {
        EXPECT_EQ(mascara[l], std::string(mascara[l].rbegin(), mascara[l].rend())) << l;
        EXPECT_EQ(mascara[l], mascara[mascara.size() - 1 - l]) << l;
    }
    for (const json& p : png["puzzles"]) {
        EXPECT_EQ(MascaraConferida(p), mascara);
    }
}

// As formas que não se pedem assim, ou que não servem às outras opções, recusam-se antes de fazer o livro: a linha
// de comando com 1, as opções com 2, com a frase que diz porquê.
TEST_F(FormasLivro, FormasQueNaoServemRecusamSeComAFrase) {
    const std::string nomes =
        "A forma é quadrado, circulo, coracao, estrela, losango, hexagono, casa, arvore, flor, portugal ou variada, ";
    const TMascara estrela = MascaraDaForma(TForma::fmEstrela, 15);
    const std::string linha = std::to_string(estrela.LinhaMaisComprida(NumDirecoes(TModoDirecoes::mdTodas)));
    const std::string casas = std::to_string(estrela.NumCasas());
    const struct {
        std::vector<std::string> Args;
        int Estado;
        std::string Frase;
    } casos[] = {
        {{"--forma", "triangulo"}, 1, nomes + "não «triangulo»."},
        {{"--forma", "propria"}, 1, nomes + "não «propria»."},
        {{"--forma", "estrela", "--forma-ficheiro", "f.txt"}, 1, "Escolha --forma ou --forma-ficheiro, não as duas."},
        {{"--reimprimir", "livro.json", "--forma", "estrela"},
         1,
         "--reimprimir imprime um livro já feito: só se junta"},
        {{"--reimprimir", "livro.json", "--forma-ficheiro", "f.txt"}, 1, "--reimprimir imprime um livro já feito"},
        {{"--listar", "--forma", "estrela"}, 1, "--listar e --importar não fazem livro"},
        {{"--forma", "estrela", "--tamanho", "15", "--max-letras", "15"},
         2,
         "Na forma «Estrela» de 15 × 15, a linha mais comprida tem " + linha +
             " casas nas direções escolhidas: peça palavras de até " + linha + " letras."},
        {{"--forma", "estrela", "--tamanho", "15", "--palavras", "20"},
         2,
         "Na forma «Estrela» de 15 × 15, há " + casas + " casas: peça no máximo " +
             std::to_string(20 * estrela.NumCasas() / 225) + " palavras por puzzle."},
    };
    for (const auto& c : casos) {
        std::vector<std::string> args = c.Args;
        args.insert(args.end(), {"--saida", "nada.pdf"});
        const teste::TExecucao e = Correr(args);
        EXPECT_EQ(e.Estado, c.Estado) << c.Frase;
        EXPECT_NE(e.Erros.find(c.Frase), std::string::npos) << e.Erros;
        EXPECT_FALSE(fs::exists(Trabalho / "nada.pdf")) << c.Frase;
    }
}

// Cada ficheiro de forma que não serve diz o que lhe falta, e nada se grava.
TEST_F(FormasLivro, FicheirosDeFormaQueNaoServemDizemPorque) {
    const auto todas = [](int, int) { return true; };
    std::string torta = FormaEmTexto(15, todas);
    torta.erase(3 * 16, 1); // a linha 4 fica com 14 casas
    std::string estranha = FormaEmTexto(15, todas);
    estranha[2 * 16 + 5] = 'x';
    const struct {
        const char* Ficheiro;
        std::string Conteudo;
        int Estado;
        std::string Frase;
    } casos[] = {
        {"doze.txt", FormaEmTexto(12, todas), 2, "A forma tem 12 × 12 casas, e a grelha é de 15 × 15."},
        {"pequena.txt", FormaEmTexto(15, [](int l, int c) { return l < 9 && c < 9; }), 2,
         "A forma só tem 81 das 225 casas da grelha; precisa de pelo menos 40 %."},
        {"partida.txt", FormaEmTexto(15, [](int l, int) { return l != 7; }), 2,
         "As casas da forma estão em várias peças; têm de formar uma só, ligada pelos lados."},
        {"estranha.txt", estranha, 2, "A linha 3 da forma tem «x»; uma forma só leva «#» (casa) e «.» (sem casa)."},
        {"torta.txt", torta, 2, "A forma tem de ser um quadrado: tem 15 linhas, e a linha 4 tem 14 casas."},
        {"larga.png", DiscoEmPng(300, 280), 2, "A imagem da forma tem de ser quadrada."},
        // Um ficheiro que não se lê é um erro, como um livro a reimprimir que não se lê.
        {"falta.txt", {}, 1, "Erro: Não foi possível ler o ficheiro «falta.txt»"},
    };
    for (const auto& c : casos) {
        if (!c.Conteudo.empty()) {
            teste::EscreverBytes(Trabalho / c.Ficheiro, c.Conteudo);
        }
        const teste::TExecucao e =
            CorrerPequeno({"--tamanho", "15", "--forma-ficheiro", c.Ficheiro, "--saida", "nada.pdf"});
        EXPECT_EQ(e.Estado, c.Estado) << c.Ficheiro;
        EXPECT_NE(e.Erros.find(c.Frase), std::string::npos) << e.Erros;
        EXPECT_FALSE(fs::exists(Trabalho / "nada.pdf")) << c.Ficheiro;
    }
}

} // namespace
} // namespace zelta
