#include "Apoio.hpp"

#include "app/Conversoes.hpp"
#include "app/VistaPagina.hpp"
#include "book/Opcoes.hpp"
#include "cli/Programa.hpp"
#include "core/Texto.hpp"
#include "layout/Paginas.hpp"
#include "storage/GravacaoLivro.hpp"
#include "storage/LivroJson.hpp"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

namespace zelta {
namespace {

using teste::TJanelaDeTeste;

// Corre dentro do processamento de eventos da corrida, como um utilizador que olha e clica.
class TObservador {
public:
    explicit TObservador(TJanelaDeTeste& t) : FT(t) {
        FTimer.setInterval(0);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            const QString e = FT.Estado();
            if (Estados.isEmpty() || Estados.back() != e) {
                Estados << e;
            }
            if (FT.Janela().Gerando() && Acao) {
                Acao(FT.Controlo<QProgressBar>("ProgressBarLote")->value());
            }
        });
        FTimer.start();
    }
    QStringList Estados;
    std::function<void(int valor)> Acao;

private:
    TJanelaDeTeste& FT;
    QTimer FTimer;
};

// Um livro pequeno de 10 × 10 a partir de Natureza, para a corrida ser curta.
void OpcoesPequenas(TJanelaDeTeste& t, int puzzles) {
    t.EscolherRadio("RadioGroupTamanho", 0);
    t.Escrever("EditNumPuzzles", QString::number(puzzles));
    ASSERT_TRUE(t.Botao("BitBtnGerar")->isEnabled()) << t.Estado().toStdString();
}

// O texto do PDF inteiro, como o pdftotext o lê.
std::string TextoDoPdf(const std::filesystem::path& pdf) {
    std::string texto;
    if (FILE* f = ::popen(("pdftotext '" + pdf.string() + "' -").c_str(), "r")) {
        char bloco[4096];
        for (std::size_t n; (n = std::fread(bloco, 1, sizeof bloco, f)) > 0;) {
            texto.append(bloco, n);
        }
        ::pclose(f);
    }
    return texto;
}

// O mesmo pedido ao zelta-livro, no mesmo processo, com os temas da janela; tem de acabar bem.
void CorrerZeltaLivro(const TJanelaDeTeste& t, std::vector<std::string> args) {
    args.insert(args.begin(), {"--temas", t.Pasta().string()});
    std::ostringstream saida, erros;
    ASSERT_EQ(cli::Executar(args, cli::TAmbiente{saida, erros, false, {}}), cli::SaidaOk) << erros.str();
}

// Um livro pequeno gravado com o JSON ao lado: pasta/original.pdf e pasta/original.json.
void GravarOriginalComJson(TJanelaDeTeste& t, int puzzles, const std::filesystem::path& pasta) {
    OpcoesPequenas(t, puzzles);
    t.Controlo<QCheckBox>("CheckBoxAbrirPDF")->setChecked(false);
    t.Clicar(t.Controlo<QCheckBox>("CheckBoxJson"));
    t.Dialogos.AoGuardar = [pasta](const TPedidoFicheiro&) { return pasta / "original.pdf"; };
    t.Clicar(t.Botao("BitBtnGerar"));
    ASSERT_TRUE(std::filesystem::exists(pasta / "original.json")) << t.Estado().toStdString();
}

void GuardarEm(TJanelaDeTeste& t, const std::filesystem::path& pasta) {
    t.Dialogos.AoGuardar = [pasta](const TPedidoFicheiro& p) { return pasta / ParaUtf8(p.NomeProposto); };
}

void EsperarOciosa(TJanelaDeTeste& t) {
    EXPECT_FALSE(t.Janela().Gerando());
    EXPECT_TRUE(t.Botao("BitBtnGerar")->isEnabled());
    EXPECT_TRUE(t.Botao("BitBtnImportar")->isEnabled());
    EXPECT_TRUE(t.Controlo<QWidget>("GroupBoxLivro")->isEnabled());
    EXPECT_FALSE(t.Botao("BitBtnCancelar")->isEnabled());
    EXPECT_EQ(t.Controlo<QProgressBar>("ProgressBarLote")->value(), 0);
}

TEST(Gerar, LivroInteiroGravaOPdfComONomePropostoEAFraseFinal) {
    TJanelaDeTeste t;
    OpcoesPequenas(t, 7);
    const auto saida = t.Pasta().parent_path();
    GuardarEm(t, saida);
    TObservador obs(t);
    const QString resumo = t.Resumo();
    t.Clicar(t.Botao("BitBtnGerar"));

    ASSERT_EQ(t.Dialogos.PedidosGuardar.size(), 1U);
    const TPedidoFicheiro& p = t.Dialogos.PedidosGuardar[0];
    EXPECT_EQ(p.NomeProposto, u"Zelta_Natureza_10x10_7.pdf");
    EXPECT_EQ(p.Filtros, (std::vector<std::u16string>{u"Ficheiros PDF (*.pdf)"}));
    EXPECT_EQ(p.ExtensaoPorOmissao, u"pdf");
    EXPECT_TRUE(p.PerguntarSubstituir);
    EXPECT_TRUE(t.Dialogos.Perguntas.empty());

    const auto pdf = saida / "Zelta_Natureza_10x10_7.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(teste::LerBytes(pdf).substr(0, 5), "%PDF-");
    // A frase final diz onde ficou o livro, e a pasta abre-se com um clique.
    EXPECT_EQ(t.Estado(),
              QTexto(MensagemLivroGerado(7, NumPaginasLivro(7)) + u" Gravado em " + DeUtf8(pdf.string()) + u"."));
    ASSERT_TRUE(t.Botao("BitBtnAbrirPasta")->isVisible());
    EXPECT_TRUE(t.Dialogos.Mensagens.empty());
    EXPECT_EQ(t.Dialogos.Abertos, (std::vector<std::filesystem::path>{pdf}));
    t.Clicar(t.Botao("BitBtnAbrirPasta"));
    EXPECT_EQ(t.Dialogos.Abertos, (std::vector<std::filesystem::path>{pdf, saida}));
    EXPECT_EQ(t.Resumo(), resumo);
    EsperarOciosa(t);

    // O progresso conta 1..N e nunca passa do total, nem na chamada de fecho.
    EXPECT_TRUE(obs.Estados.contains(QStringLiteral("A verificar as palavras disponíveis…")));
    EXPECT_TRUE(obs.Estados.contains(QStringLiteral("A gerar o puzzle 1 de 7…")));
    EXPECT_TRUE(obs.Estados.contains(QStringLiteral("A gerar o puzzle 7 de 7…")));
    EXPECT_FALSE(obs.Estados.contains(QStringLiteral("A gerar o puzzle 8 de 7…")));
}

// As duas frentes fazem o livro pela mesma produção: as mesmas opções e a mesma semente dão o mesmo PDF.
TEST(Gerar, AJanelaEOZeltaLivroFazemOMesmoLivro) {
    TJanelaDeTeste t;
    OpcoesPequenas(t, 7);
    t.Escrever("EditTituloLivro", QStringLiteral("Sopa Grande"));
    t.Janela().DefinirFonteDeSementes([] { return 2026U; });
    const auto pasta = t.Pasta().parent_path();
    t.Dialogos.AoGuardar = [&pasta](const TPedidoFicheiro&) { return pasta / "janela.pdf"; };
    t.Clicar(t.Botao("BitBtnGerar"));
    ASSERT_TRUE(std::filesystem::exists(pasta / "janela.pdf")) << t.Estado().toStdString();

    CorrerZeltaLivro(t, {"--tamanho", "10", "--puzzles", "7", "--titulo", "Sopa Grande", "--semente", "2026", "--saida",
                         (pasta / "cli.pdf").string()});
    EXPECT_EQ(teste::LerBytes(pasta / "janela.pdf"), teste::LerBytes(pasta / "cli.pdf"));
}

// A pré-visualização é o livro: o seu primeiro puzzle e os da página de soluções são os do livro que "Gerar"
// grava, com a semente que a janela tirou; "Novo sorteio" tira outra, e o livro segue-a.
TEST(Gerar, APreVisualizacaoEOComecoDoLivroGravado) {
    TJanelaDeTeste t;
    auto* vista = t.Controlo<TVistaPagina>("VistaPagina");
    const auto pasta = t.Pasta().parent_path();
    for (const char* livro : {"a.pdf", "b.pdf"}) {
        t.Clicar(t.Botao("BitBtnNovoSorteio"));
        const std::uint32_t semente = t.Janela().Semente();
        ASSERT_TRUE(QTest::qWaitFor([&] { return vista->Livro() && vista->Livro()->Config.Semente == semente; }))
            << livro;
        t.Controlo<QCheckBox>("CheckBoxAbrirPDF")->setChecked(false);
        t.Controlo<QCheckBox>("CheckBoxJson")->setChecked(true);
        t.Dialogos.AoGuardar = [&](const TPedidoFicheiro&) { return pasta / livro; };
        t.Clicar(t.Botao("BitBtnGerar"));
        const TLivroLido gravado = LerLivroJsonDeFicheiro(JsonAoLado(pasta / livro), t.Janela().Catalogo().ListaNegra);
        EXPECT_EQ(gravado.Livro.Config.Semente, semente);
        const std::vector<TPuzzle>& vistos = vista->Livro()->Puzzles;
        ASSERT_EQ(vistos.size(), gravado.Livro.Puzzles.size());
        // A primeira página de soluções tem quatro puzzles; os lugares seguintes são só do número de páginas.
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(vistos[i], gravado.Livro.Puzzles[i]) << livro << " puzzle " << i + 1;
        }
    }
}

// A secção «Autor» faz o livro do autor: um ISBN errado diz porquê e desliga «Gerar»; certo, o livro grava-se com a
// autoria, e abri-lo outra vez põe-na nos campos.
TEST(Gerar, LivroDeAutorPelaSeccaoAutor) {
    TJanelaDeTeste t;
    OpcoesPequenas(t, 7);
    t.Escrever("EditAutor", QStringLiteral("Maria Sousa"));
    t.Escrever("EditIsbn", QStringLiteral("978-972-778-464-5"));
    EXPECT_EQ(t.Estado(), QStringLiteral("O último algarismo do ISBN não confere com os outros: tem de ser 6, não 5."));
    EXPECT_FALSE(t.Botao("BitBtnGerar")->isEnabled());
    t.Escrever("EditIsbn", QStringLiteral("978-972-778-464-6"));
    ASSERT_TRUE(t.Botao("BitBtnGerar")->isEnabled()) << t.Estado().toStdString();
    t.Controlo<QComboBox>("ComboBoxLicenca")->setCurrentIndex(static_cast<int>(TLicenca::lcCcBy));
    const auto pasta = t.Pasta().parent_path();
    t.Controlo<QCheckBox>("CheckBoxAbrirPDF")->setChecked(false);
    t.Controlo<QCheckBox>("CheckBoxJson")->setChecked(true);
    t.Dialogos.AoGuardar = [&pasta](const TPedidoFicheiro&) { return pasta / "autor.pdf"; };
    t.Clicar(t.Botao("BitBtnGerar"));
    const TLivroLido gravado = LerLivroJsonDeFicheiro(pasta / "autor.json", t.Janela().Catalogo().ListaNegra);
    EXPECT_EQ(gravado.Livro.Autoria.Autor, u"Maria Sousa");
    EXPECT_EQ(gravado.Livro.Autoria.Isbn, u"9789727784646");
    EXPECT_EQ(gravado.Livro.Autoria.Licenca, TLicenca::lcCcBy);
    EXPECT_EQ(gravado.Livro.Autoria.Ano, AnoCorrente());
    EXPECT_EQ(TextoDoPdf(pasta / "autor.pdf").find("ZELTA"), std::string::npos);

    t.Escrever("EditAutor", QString());
    t.Escrever("EditIsbn", QString());
    t.Dialogos.FicheiroAAbrir = pasta / "autor.json";
    t.Clicar(t.Botao("BitBtnAbrirLivro"));
    EXPECT_EQ(t.Controlo<QLineEdit>("EditAutor")->text(), QStringLiteral("Maria Sousa"));
    EXPECT_EQ(t.Controlo<QLineEdit>("EditIsbn")->text(), QStringLiteral("9789727784646"));
}

// O JSON gravado ao lado do PDF abre-se e imprime-se outra vez: com as mesmas opções, o mesmo PDF; noutro
// formato, outro PDF dos mesmos puzzles; fechado o livro, a janela volta às opções.
TEST(Gerar, LivroGravadoEmJsonAbreSeEImprimeSeOutraVez) {
    TJanelaDeTeste t;
    const auto pasta = t.Pasta().parent_path();
    GravarOriginalComJson(t, 7, pasta);

    t.Dialogos.FicheiroAAbrir = pasta / "original.json";
    t.Clicar(t.Botao("BitBtnAbrirLivro"));
    EXPECT_TRUE(t.Estado().startsWith(QStringLiteral("Livro aberto: 7 puzzles · 10 × 10 · Natureza")))
        << t.Estado().toStdString();
    EXPECT_EQ(t.Botao("BitBtnAbrirLivro")->text(), QStringLiteral("Fechar livro"));
    t.Controlo<QCheckBox>("CheckBoxJson")->setChecked(false);
    t.Dialogos.AoGuardar = [&pasta](const TPedidoFicheiro&) { return pasta / "outra.pdf"; };
    t.Clicar(t.Botao("BitBtnGerar"));
    EXPECT_EQ(teste::LerBytes(pasta / "outra.pdf"), teste::LerBytes(pasta / "original.pdf"));
    EXPECT_TRUE(t.Estado().startsWith(QStringLiteral("Livro gerado: 7 puzzles"))) << t.Estado().toStdString();

    t.Clicar(t.Botao("BitBtnAbrirLivro"));
    EXPECT_EQ(t.Botao("BitBtnAbrirLivro")->text(), QStringLiteral("Abrir livro…"));
    EXPECT_FALSE(t.Estado().startsWith(QStringLiteral("Livro aberto")));

    // Um JSON estragado não abre, e diz porquê.
    teste::EscreverBytes(pasta / "estragado.json", "{\"versao\": 7}");
    t.Dialogos.FicheiroAAbrir = pasta / "estragado.json";
    t.Clicar(t.Botao("BitBtnAbrirLivro"));
    EXPECT_EQ(t.Botao("BitBtnAbrirLivro")->text(), QStringLiteral("Abrir livro…"));
    ASSERT_FALSE(t.Dialogos.Mensagens.empty());
    EXPECT_EQ(t.Dialogos.Mensagens.back().Tipo, TTipoMensagem::tmErro);
}

// Um livro aberto imprime-se com o título que estiver no campo, como --titulo no zelta-livro: o título novo vai para
// o JSON e para a capa, e a janela e o zelta-livro dão os mesmos ficheiros, byte a byte.
TEST(Gerar, LivroAbertoSaiComOTituloDoCampoComoNoZeltaLivro) {
    TJanelaDeTeste t;
    t.Escrever("EditTituloLivro", QStringLiteral("Antigo"));
    const auto pasta = t.Pasta().parent_path();
    GravarOriginalComJson(t, 7, pasta);

    t.Dialogos.FicheiroAAbrir = pasta / "original.json";
    t.Clicar(t.Botao("BitBtnAbrirLivro"));
    EXPECT_EQ(t.Controlo<QLineEdit>("EditTituloLivro")->text(), QStringLiteral("Antigo"));
    t.Controlo<QLineEdit>("EditTituloLivro")->setText(QStringLiteral("  Férias na Praia "));
    t.Dialogos.AoGuardar = [&pasta](const TPedidoFicheiro&) { return pasta / "janela.pdf"; };
    t.Clicar(t.Botao("BitBtnGerar"));
    ASSERT_TRUE(std::filesystem::exists(pasta / "janela.json")) << t.Estado().toStdString();
    EXPECT_NE(teste::LerBytes(pasta / "janela.json").find("\"titulo\": \"Férias na Praia\""), std::string::npos);
    EXPECT_NE(TextoDoPdf(pasta / "janela.pdf").find("Férias na Praia"), std::string::npos);

    CorrerZeltaLivro(t, {"--reimprimir", (pasta / "original.json").string(), "--titulo", "Férias na Praia", "--saida",
                         (pasta / "cli.pdf").string(), "--json", (pasta / "cli.json").string()});
    EXPECT_EQ(teste::LerBytes(pasta / "janela.pdf"), teste::LerBytes(pasta / "cli.pdf"));
    EXPECT_EQ(teste::LerBytes(pasta / "janela.json"), teste::LerBytes(pasta / "cli.json"));

    // Um título que não serve (colado, com uma tabulação) recusa a impressão antes do diálogo.
    t.Controlo<QLineEdit>("EditTituloLivro")->setText(QStringLiteral("Sopa\tGrande"));
    const auto pedidos = t.Dialogos.PedidosGuardar.size();
    t.Clicar(t.Botao("BitBtnGerar"));
    EXPECT_EQ(t.Estado(), QStringLiteral("O título tem um carácter de controlo (U+0009)."));
    EXPECT_EQ(t.Dialogos.PedidosGuardar.size(), pedidos);
}

// Com a caixa marcada, a capa fica ao lado do livro, a mesma que o zelta-livro faz com --capa; o livro de sete
// puzzles fica abaixo das 24 páginas e a linha de estado di-lo.
TEST(Gerar, CapaParaImpressaoAoLadoDoLivro) {
    TJanelaDeTeste t;
    OpcoesPequenas(t, 7);
    auto* capa = t.Controlo<QCheckBox>("CheckBoxCapa");
    for (const char* nome : {"CheckBoxAcentos", "CheckBoxCapa", "CheckBoxAbrirPDF"}) {
        const auto* c = t.Controlo<QCheckBox>(nome);
        EXPECT_LE(c->sizeHint().width(), c->width()) << nome;
    }
    EXPECT_FALSE(capa->isChecked());
    t.Clicar(capa);
    t.Janela().DefinirFonteDeSementes([] { return 77U; });
    const auto pasta = t.Pasta().parent_path();
    t.Dialogos.AoGuardar = [&pasta](const TPedidoFicheiro&) { return pasta / "janela.pdf"; };
    t.Clicar(t.Botao("BitBtnGerar"));
    ASSERT_TRUE(std::filesystem::exists(pasta / "janela_capa.pdf")) << t.Estado().toStdString();
    const QString estado = t.Estado();
    EXPECT_TRUE(
        estado.contains(QStringLiteral("Capa em ") + QString::fromStdString((pasta / "janela_capa.pdf").string())))
        << estado.toStdString();
    EXPECT_TRUE(estado.endsWith(QStringLiteral("as gráficas costumam pedir pelo menos 24 para imprimir com capa.")))
        << estado.toStdString();

    CorrerZeltaLivro(t, {"--tamanho", "10", "--puzzles", "7", "--semente", "77", "--saida",
                         (pasta / "cli.pdf").string(), "--capa", (pasta / "cli_capa.pdf").string()});
    EXPECT_EQ(teste::LerBytes(pasta / "janela_capa.pdf"), teste::LerBytes(pasta / "cli_capa.pdf"));
}

// Com «Gravar imagens», as imagens ficam numa pasta ao lado do livro, com o nome dele acabado em _imagens.
TEST(Gerar, ImagensNumaPastaAoLadoDoLivro) {
    TJanelaDeTeste t;
    OpcoesPequenas(t, 7);
    auto* imagens = t.Controlo<QCheckBox>("CheckBoxImagens");
    EXPECT_LE(imagens->sizeHint().width(), imagens->width());
    EXPECT_FALSE(imagens->isChecked());
    t.Clicar(imagens);
    t.Controlo<QCheckBox>("CheckBoxAbrirPDF")->setChecked(false);
    const auto pasta = t.Pasta().parent_path();
    t.Dialogos.AoGuardar = [&pasta](const TPedidoFicheiro&) { return pasta / "janela.pdf"; };
    t.Clicar(t.Botao("BitBtnGerar"));
    for (const char* nome : {"puzzle-07.svg", "solucao-07.png", "capa.png"}) {
        EXPECT_TRUE(std::filesystem::exists(pasta / "janela_imagens" / nome))
            << nome << ' ' << t.Estado().toStdString();
    }
    EXPECT_TRUE(t.Estado().contains(QStringLiteral("Imagens em ") +
                                    QString::fromStdString((pasta / "janela_imagens").string())))
        << t.Estado().toStdString();
}

TEST(Gerar, SemAbrirPdfNadaSeAbre) {
    TJanelaDeTeste t;
    OpcoesPequenas(t, 7);
    GuardarEm(t, t.Pasta().parent_path());
    t.Clicar(t.Controlo<QCheckBox>("CheckBoxAbrirPDF"));
    t.Clicar(t.Botao("BitBtnGerar"));
    EXPECT_TRUE(t.Estado().startsWith(QStringLiteral("Livro gerado: ")));
    EXPECT_TRUE(t.Dialogos.Abertos.empty());
}

// Sem programa para o PDF nem para a pasta, o livro fica gravado e a linha de estado diz porque não se abriu.
TEST(Gerar, SemVisualizadorALinhaDeEstadoDizPorqueNaoAbre) {
    TJanelaDeTeste t;
    OpcoesPequenas(t, 7);
    const auto pasta = t.Pasta().parent_path();
    GuardarEm(t, pasta);
    t.Dialogos.HaVisualizador = false;
    t.Clicar(t.Botao("BitBtnGerar"));
    const auto pdf = pasta / "Zelta_Natureza_10x10_7.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(t.Dialogos.Abertos, (std::vector<std::filesystem::path>{pdf}));
    EXPECT_EQ(t.Estado(), QTexto(MensagemLivroGerado(7, NumPaginasLivro(7)) + u" Gravado em " + DeUtf8(pdf.string()) +
                                 u".\nNão foi possível abrir o PDF: não há nenhum programa para PDF instalado."));
    t.Clicar(t.Botao("BitBtnAbrirPasta"));
    EXPECT_EQ(t.Estado(), QTexto(u"Não foi possível abrir a pasta " + DeUtf8(pasta.string()) +
                                 u": não há nenhum gestor de ficheiros instalado."));
}

TEST(Gerar, DesistirDoDialogoDeGuardarNaoComecaNadaEDevolveOEstado) {
    TJanelaDeTeste t;
    OpcoesPequenas(t, 7);
    t.Escrever("EditNumPuzzles", QStringLiteral("100"));
    const QString resumo = t.Resumo();
    const QString aviso = t.Estado();
    ASSERT_TRUE(aviso.startsWith(QStringLiteral("Aviso: "))) << aviso.toStdString();
    t.Dialogos.Respostas = {true};
    t.Clicar(t.Botao("BitBtnGerar"));
    EXPECT_EQ(t.Dialogos.PedidosGuardar.size(), 1U);
    EXPECT_EQ(t.Estado(), aviso);
    EXPECT_EQ(t.Resumo(), resumo);
    EXPECT_FALSE(t.Botao("BitBtnAbrirPasta")->isVisible());
    EsperarOciosa(t);
}

TEST(Gerar, CancelarAMeioNaoGravaNada) {
    TJanelaDeTeste t;
    OpcoesPequenas(t, 20);
    const auto saida = t.Pasta().parent_path() / "saida";
    std::filesystem::create_directories(saida);
    GuardarEm(t, saida);
    TObservador obs(t);
    QString depoisDoClique;
    obs.Acao = [&](int valor) {
        if (valor == 7 && t.Botao("BitBtnCancelar")->isEnabled()) {
            t.Clicar(t.Botao("BitBtnCancelar"));
            depoisDoClique = t.Estado();
            EXPECT_FALSE(t.Botao("BitBtnCancelar")->isEnabled());
        }
    };
    t.Clicar(t.Botao("BitBtnGerar"));
    EXPECT_EQ(depoisDoClique, QStringLiteral("A cancelar…"));
    EXPECT_EQ(t.Estado(), QStringLiteral("Geração cancelada aos 7 de 20 puzzles. Nada foi gravado."));
    EXPECT_TRUE(std::filesystem::is_empty(saida));
    EXPECT_TRUE(t.Dialogos.Mensagens.empty());
    EsperarOciosa(t);
}

TEST(Gerar, FecharDuranteACorrida) {
    for (const bool sim : {true, false}) {
        TJanelaDeTeste t;
        OpcoesPequenas(t, 7);
        const auto saida = t.Pasta().parent_path() / "saida";
        std::filesystem::create_directories(saida);
        GuardarEm(t, saida);
        t.Dialogos.Respostas = {sim};
        TObservador obs(t);
        bool aberta = false;
        obs.Acao = [&](int valor) {
            if (valor == 2 && t.Dialogos.Perguntas.empty()) {
                t.Janela().close();
                // O fecho é recusado enquanto a corrida não volta.
                aberta = t.Janela().isVisible();
            }
        };
        t.Clicar(t.Botao("BitBtnGerar"));
        EXPECT_EQ(t.Dialogos.Perguntas, (std::vector<std::u16string>{u"Está a ser gerado um livro. Cancelar e sair?"}));
        EXPECT_TRUE(aberta);
        EXPECT_EQ(t.Janela().isVisible(), !sim) << sim;
        EXPECT_EQ(std::filesystem::is_empty(saida), sim) << sim;
        if (sim) {
            EXPECT_EQ(t.Estado(), QStringLiteral("Geração cancelada aos 2 de 7 puzzles. Nada foi gravado."));
        }
    }
}

// Um grupo de um só tema com poucas palavras: depois do primeiro puzzle faltam palavras novas.
void TemaCurto(const std::filesystem::path& pasta) {
    std::string s = "# Tema: Curto\r\n# Grupo: Curtos\r\n";
    for (const char* p :
         {"GATO", "CAO", "RATO", "PATO", "LOBO", "URSO", "LEAO", "TIGRE", "ZEBRA", "CABRA", "VACA", "MULA"}) {
        s += std::string(p) + "\r\n";
    }
    teste::EscreverBytes(pasta / "Curto.txt", s);
}

TEST(Gerar, EstimativaCurtaRespondidaNaoMostraOResumo) {
    TJanelaDeTeste t(TemaCurto);
    t.EscolherRadio("RadioGroupTamanho", 0);
    t.EscolherLivro(QStringLiteral("Curtos"));
    t.Escrever("EditNumPuzzles", QStringLiteral("10"));
    ASSERT_TRUE(t.Botao("BitBtnGerar")->isEnabled()) << t.Estado().toStdString();
    t.Dialogos.Respostas = {false};
    t.Clicar(t.Botao("BitBtnGerar"));
    ASSERT_EQ(t.Dialogos.Perguntas.size(), 1U);
    EXPECT_TRUE(QTexto(t.Dialogos.Perguntas[0]).endsWith(QStringLiteral("Gerar mesmo assim?")));
    EXPECT_EQ(t.Estado(), t.Resumo());
    EXPECT_TRUE(t.Dialogos.PedidosGuardar.empty());
    EsperarOciosa(t);
}

TEST(Gerar, FalhasVaoParaOEstadoEAteCincoParaACaixa) {
    TJanelaDeTeste t(TemaCurto);
    t.EscolherRadio("RadioGroupTamanho", 0);
    t.EscolherLivro(QStringLiteral("Curtos"));
    t.Escrever("EditNumPuzzles", QStringLiteral("10"));
    t.Controlo<QCheckBox>("CheckBoxAbrirPDF")->setChecked(false);
    t.Dialogos.Respostas = {true};
    GuardarEm(t, t.Pasta().parent_path());
    t.Clicar(t.Botao("BitBtnGerar"));

    ASSERT_EQ(t.Dialogos.Mensagens.size(), 1U) << t.Estado().toStdString();
    EXPECT_EQ(t.Dialogos.Mensagens[0].Tipo, TTipoMensagem::tmAviso);
    const QStringList linhas = QTexto(t.Dialogos.Mensagens[0].Texto).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(t.Estado().startsWith(linhas[0] + QStringLiteral(" Gravado em "))) << t.Estado().toStdString();
    const QRegularExpression fim(
        QStringLiteral("^Livro gerado: .* Faltam (\\d+) puzzles que não foi possível gerar\\.$"));
    const auto m = fim.match(linhas[0]);
    ASSERT_TRUE(m.hasMatch()) << linhas[0].toStdString();
    const int faltam = m.captured(1).toInt();
    ASSERT_GT(faltam, 0);
    EXPECT_EQ(linhas[1], QString());
    EXPECT_EQ(linhas.size(), 2 + std::min(faltam, 5));
    for (qsizetype i = 2; i < linhas.size(); ++i) {
        EXPECT_TRUE(linhas[i].startsWith(QStringLiteral("Puzzle "))) << linhas[i].toStdString();
    }
    EXPECT_TRUE(std::filesystem::exists(t.Pasta().parent_path() / "Zelta_Curtos_10x10_10.pdf"));
    EsperarOciosa(t);
}

TEST(Gerar, ErroAGravarMostraACaixaEAJanelaContinua) {
    TJanelaDeTeste t;
    OpcoesPequenas(t, 7);
    t.Dialogos.AoGuardar = [&t](const TPedidoFicheiro&) { return t.Pasta() / "nao" / "existe" / "livro.pdf"; };
    t.Clicar(t.Botao("BitBtnGerar"));
    ASSERT_EQ(t.Dialogos.Mensagens.size(), 1U);
    EXPECT_EQ(t.Dialogos.Mensagens[0].Tipo, TTipoMensagem::tmErro);
    const QString caixa = QTexto(t.Dialogos.Mensagens[0].Texto);
    EXPECT_TRUE(caixa.startsWith(QStringLiteral("Não foi possível gerar o livro.\r\n"))) << caixa.toStdString();
    EXPECT_EQ(t.Estado(), QStringLiteral("Erro: ") + caixa.section(QStringLiteral("\r\n"), 1));
    EXPECT_TRUE(t.Dialogos.Abertos.empty());
    EsperarOciosa(t);

    // E um segundo livro sai normalmente.
    GuardarEm(t, t.Pasta().parent_path());
    t.Clicar(t.Botao("BitBtnGerar"));
    EXPECT_TRUE(t.Estado().startsWith(QStringLiteral("Livro gerado: "))) << t.Estado().toStdString();
}

} // namespace
} // namespace zelta
