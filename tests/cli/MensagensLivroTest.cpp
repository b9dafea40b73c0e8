// A mensagem escondida no zelta-livro: os provérbios, a frase dada e as frases de um ficheiro ficam no JSON e nas
// letras que sobram de cada grelha; as que não servem recusam-se com a frase que diz porquê, e a reimpressão
// guarda-as.
#include "LivroNumaPasta.hpp"
#include "cli/Programa.hpp"
#include "core/Texto.hpp"
#include "tests/support/PastaTemporaria.hpp"
#include "themes/Mensagens.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zelta {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Todos os temas (o grupo por omissão pode não ter palavras que encham uma grelha), em 12 × 12: 144 casas, uma
// mensagem de 12 a 36 letras.
const std::vector<std::string> LivroPequeno{"--livro",   "Mix de Temas", "--puzzles", "3",
                                            "--tamanho", "12",           "--semente", "11"};

class MensagensLivro : public teste::TLivroNumaPasta {
protected:
    MensagensLivro() : TLivroNumaPasta(LivroPequeno) {}
};

// As letras de uma frase numa grelha sem acentos: maiúsculas, acentos tirados, o resto fora.
std::u16string LetrasSemAcentos(const std::string& frase) {
    const std::u16string acentuadas = u"áàâãäéèêëíìîïóòôõöúùûüçÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇ";
    const std::u16string simples = u"AAAAAEEEEIIIIOOOOOUUUUCAAAAAEEEEIIIIOOOOOUUUUC";
    std::u16string r;
    for (char16_t c : DeUtf8(frase)) {
        if (const auto i = acentuadas.find(c); i != std::u16string::npos) {
            r += simples[i];
        } else if (c >= u'a' && c <= u'z') {
            r += static_cast<char16_t>(c - u'a' + u'A');
        } else if (c >= u'A' && c <= u'Z') {
            r += c;
        }
    }
    return r;
}

// As letras das casas por onde nenhuma palavra passa, lidas da esquerda para a direita e de cima para baixo.
std::u16string LetrasQueSobramNoJson(const json& puzzle) {
    constexpr int passos[8][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}};
    std::vector<std::u16string> grelha;
    for (const json& linha : puzzle["grelha"]) {
        grelha.push_back(DeUtf8(linha.get<std::string>()));
    }
    std::vector<std::vector<bool>> coberta(grelha.size(), std::vector<bool>(grelha.size(), false));
    for (const json& p : puzzle["palavras"]) {
        const std::u16string letras = DeUtf8(p["letras"].get<std::string>());
        int l = p["linha"].get<int>();
        int c = p["coluna"].get<int>();
        const int d = p["direcao"].get<int>();
        for (char16_t letra : letras) {
            const auto ul = static_cast<std::size_t>(l);
            const auto uc = static_cast<std::size_t>(c);
            EXPECT_EQ(grelha.at(ul).at(uc), letra) << p["letras"];
            coberta[ul][uc] = true;
            l += passos[d][0];
            c += passos[d][1];
        }
    }
    std::u16string sobras;
    for (std::size_t l = 0; l < grelha.size(); ++l) {
        for (std::size_t c = 0; c < grelha[l].size(); ++c) {
            if (!coberta[l][c] && grelha[l][c] != u' ') {
                sobras += grelha[l][c];
            }
        }
    }
    return sobras;
}

// A mensagem de cada puzzle, conferida com as letras que sobram da grelha.
std::vector<std::string> MensagensConferidas(const json& livro) {
    std::vector<std::string> mensagens;
    for (const json& p : livro["puzzles"]) {
        const std::string m = p.value("mensagem", "");
        EXPECT_FALSE(m.empty()) << p["numero"];
        EXPECT_EQ(ParaUtf8(LetrasQueSobramNoJson(p)), ParaUtf8(LetrasSemAcentos(m))) << m;
        mensagens.push_back(m);
    }
    return mensagens;
}

// «auto» dá a cada puzzle um provérbio da coleção, sem repetir; reimpresso noutro formato, o livro guarda as
// mensagens e as grelhas.
TEST_F(MensagensLivro, ProverbioDiferenteEmCadaPuzzleEAReimpressaoGuardaOs) {
    const teste::TExecucao e = CorrerPequeno({"--mensagem", "auto", "--json", "livro.json", "--saida", "livro.pdf"});
    ASSERT_EQ(e.Estado, 0) << e.Erros;
    const json j = Json("livro.json");
    EXPECT_EQ(j["opcoes"]["mensagem"], "proverbios");
    EXPECT_FALSE(j["opcoes"].contains("frases"));
    ASSERT_EQ(j["puzzles"].size(), 3U);
    const std::vector<std::string> mensagens = MensagensConferidas(j);
    EXPECT_EQ(std::set<std::string>(mensagens.begin(), mensagens.end()).size(), 3U);
    const auto& colecao = ColecaoDeMensagens().Frases;
    for (const std::string& m : mensagens) {
        EXPECT_NE(std::find(colecao.begin(), colecao.end(), DeUtf8(m)), colecao.end()) << m;
    }

    const teste::TExecucao r =
        Correr({"--reimprimir", "livro.json", "--formato", "a5", "--saida", "a5.pdf", "--json", "a5.json"});
    ASSERT_EQ(r.Estado, 0) << r.Erros;
    const json a5 = Json("a5.json");
    EXPECT_EQ(a5["opcoes"]["formato"], "a5");
    EXPECT_EQ(a5["opcoes"]["mensagem"], "proverbios");
    ASSERT_EQ(a5["puzzles"].size(), j["puzzles"].size());
    for (std::size_t i = 0; i < j["puzzles"].size(); ++i) {
        for (const char* campo : {"mensagem", "grelha", "palavras"}) {
            EXPECT_EQ(a5["puzzles"][i][campo], j["puzzles"][i][campo]) << i << " " << campo;
        }
    }
}

// A frase dada vai para todos os puzzles; as de um ficheiro (com comentários e linhas em branco) vão uma para cada
// puzzle, pela ordem.
TEST_F(MensagensLivro, FraseDadaEmTodosEFrasesDoFicheiroPelaOrdem) {
    teste::EscreverBytes(Trabalho / "frases.txt",
                         "# Três provérbios\nQuem não arrisca não petisca.\n\n"
                         "Mais vale tarde do que nunca.\r\nEm casa de ferreiro, espeto de pau.\n");
    const std::vector<std::string> ficheiro{"Quem não arrisca não petisca.", "Mais vale tarde do que nunca.",
                                            "Em casa de ferreiro, espeto de pau."};
    const std::string devagar = "Devagar se vai ao longe.";
    const struct {
        std::vector<std::string> Args;
        std::string Modo;                // opcoes.mensagem
        std::vector<std::string> Frases; // as de opcoes.frases
        std::vector<std::string> DosPuzzles;
    } casos[] = {
        {{"--mensagem", devagar}, "frase", {devagar}, {devagar, devagar, devagar}},
        {{"--mensagens", "frases.txt"}, "frases", ficheiro, ficheiro},
    };
    for (const auto& c : casos) {
        std::vector<std::string> args = c.Args;
        const std::string nome = c.Args[0].substr(2);
        args.insert(args.end(), {"--json", nome + ".json", "--saida", nome + ".pdf"});
        const teste::TExecucao e = CorrerPequeno(args);
        ASSERT_EQ(e.Estado, 0) << c.Args[1] << ": " << e.Erros;
        const json j = Json((nome + ".json").c_str());
        EXPECT_EQ(j["opcoes"]["mensagem"], c.Modo);
        EXPECT_EQ(j["opcoes"]["frases"], json(c.Frases));
        EXPECT_EQ(MensagensConferidas(j), c.DosPuzzles);
    }
}

// Sem --livro, os provérbios servem ao grupo por omissão (que pede um puzzle por tema).
TEST_F(MensagensLivro, ProverbiosNoGrupoPorOmissao) {
    const teste::TExecucao e = Correr({"--mensagem", "auto", "--puzzles", "7", "--tamanho", "12", "--semente", "5",
                                       "--json", "livro.json", "--saida", "livro.pdf"});
    ASSERT_EQ(e.Estado, 0) << e.Erros;
    const json j = Json("livro.json");
    EXPECT_EQ(j["opcoes"]["mensagem"], "proverbios");
    EXPECT_EQ(MensagensConferidas(j).size(), 7U);
}

// As mensagens que não se pedem assim, ou que não servem, recusam-se antes de fazer o livro: a linha de comando
// com 1, as frases com 2 (a frase que diz porquê), um ficheiro que não se lê é um erro.
TEST_F(MensagensLivro, MensagensQueNaoServemRecusamSeComAFrase) {
    teste::EscreverBytes(Trabalho / "duas.txt", "Quem não arrisca não petisca.\nMais vale tarde do que nunca.\n");
    const struct {
        std::vector<std::string> Args;
        int Estado;
        std::string Frase;
    } casos[] = {
        {{"--mensagem", "auto", "--mensagens", "duas.txt"}, 1, "Escolha --mensagem ou --mensagens, não as duas."},
        {{"--reimprimir", "livro.json", "--mensagem", "auto"}, 1, "--reimprimir imprime um livro já feito"},
        {{"--reimprimir", "livro.json", "--mensagens", "duas.txt"}, 1, "--reimprimir imprime um livro já feito"},
        {{"--listar", "--mensagem", "auto"}, 1, "--listar e --importar não fazem livro"},
        {{"--mensagens", "duas.txt"}, 2, "Há 2 mensagens para 3 puzzles: faltam 1."},
        {{"--mensagem", " "}, 2, "Escreva a mensagem a esconder."},
        {{"--mensagem", "Olá!"}, 2, "A mensagem «Olá!» tem 3 letras; nesta grelha cabem de 12 a 36."},
        {{"--mensagem", "Aquela puta de vida é dura"},
         2,
         "A mensagem «Aquela puta de vida é dura» esconderia uma palavra que o livro não pode ter; escreva outra."},
        {{"--mensagens", "falta.txt"}, 1, "Erro: Não foi possível ler o ficheiro «falta.txt»"},
    };
    for (const auto& c : casos) {
        std::vector<std::string> args = c.Args;
        if (c.Args[0] != "--reimprimir" && c.Args[0] != "--listar") {
            args.insert(args.begin(), LivroPequeno.begin(), LivroPequeno.end());
        }
        args.insert(args.end(), {"--saida", "nada.pdf"});
        const teste::TExecucao e = Correr(args);
        EXPECT_EQ(e.Estado, c.Estado) << c.Frase;
        EXPECT_NE(e.Erros.find(c.Frase), std::string::npos) << e.Erros;
        EXPECT_FALSE(fs::exists(Trabalho / "nada.pdf")) << c.Frase;
    }
}

} // namespace
} // namespace zelta
