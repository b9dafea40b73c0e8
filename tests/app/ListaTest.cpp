#include "Apoio.hpp"

#include "app/Conversoes.hpp"
#include "app/DialogoLista.hpp"
#include "book/Opcoes.hpp"
#include "cli/Programa.hpp"
#include "core/Texto.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>

namespace zelta {
namespace {

using teste::TJanelaDeTeste;

// As palavras de uma semana: três com 3 letras, a maior com 8, e uma linha que não serve.
constexpr char16_t Semana[] = u"gato\ncão\nuva\npera\nmaçã\nlápis\nmesa\nlivro\nescola\ncaderno\nborracha\n"
                              u"régua\nmochila\ntesoura\nsol\nx1";
// Como o livro as guarda: em maiúsculas, pela ordem da lista.
const std::vector<std::u16string> PalavrasDaSemana = {u"GATO",     u"CÃO",   u"UVA",     u"PERA",    u"MAÇÃ",
                                                      u"LÁPIS",    u"MESA",  u"LIVRO",   u"ESCOLA",  u"CADERNO",
                                                      u"BORRACHA", u"RÉGUA", u"MOCHILA", u"TESOURA", u"SOL"};

template <class T> T* Filho(QWidget& w, const char* nome) {
    auto* c = w.findChild<T*>(QString::fromLatin1(nome));
    if (c == nullptr) {
        throw std::runtime_error(std::string("sem controlo ") + nome);
    }
    return c;
}

QString Contagem(QWidget& d) { return Filho<QLabel>(d, "LabelContagemLista")->text(); }
QString Recusas(QWidget& d) {
    auto* l = Filho<QLabel>(d, "LabelRecusasLista");
    return l->isVisibleTo(&d) ? l->text() : QString();
}

TEST(DialogoLista, ContaERecusaAMedidaQueSeEscreve) {
    teste::GarantirAplicacao();
    TDialogoLista d(u"", {});
    d.show();
    EXPECT_EQ(Contagem(d), QStringLiteral("0 palavras aceites."));
    EXPECT_FALSE(Filho<QPushButton>(d, "BitBtnUsar")->isEnabled());
    EXPECT_FALSE(Filho<QPushButton>(d, "BitBtnGuardarTema")->isEnabled());

    auto* edit = Filho<QPlainTextEdit>(d, "EditLista");
    edit->setFocus();
    // As teclas do teste são só ASCII: a palavra acentuada entra como se fosse colada.
    QTest::keyClicks(edit, QStringLiteral("gato; uva, "));
    edit->insertPlainText(QStringLiteral("cão"));
    EXPECT_EQ(Contagem(d), QStringLiteral("3 palavras aceites."));
    EXPECT_EQ(Recusas(d), QString());
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("x1"));
    EXPECT_EQ(Contagem(d), QStringLiteral("3 palavras aceites, 1 rejeitada."));
    EXPECT_EQ(Recusas(d), QStringLiteral("linha 2: «x1» - tem algarismos"));
    EXPECT_TRUE(Filho<QPushButton>(d, "BitBtnUsar")->isEnabled());

    // Repetidas à parte, e as recusadas a mais numa reticência.
    edit->setPlainText(QStringLiteral("gato\nGato\n1\n2\n3\n4\n5\n6\n7"));
    EXPECT_EQ(Contagem(d), QStringLiteral("1 palavra aceite, 1 repetida, 7 rejeitadas."));
    const QStringList recusas = Recusas(d).split(QLatin1Char('\n'));
    ASSERT_EQ(recusas.size(), 7);
    EXPECT_EQ(recusas.front(), QStringLiteral("linha 3: «1» - tem algarismos"));
    EXPECT_EQ(recusas.back(), QStringLiteral("…"));

    QTest::mouseClick(Filho<QPushButton>(d, "BitBtnUsar"), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Resultado().Acao, TAcaoLista::alUsar);
    EXPECT_EQ(d.Resultado().Texto, u"gato\nGato\n1\n2\n3\n4\n5\n6\n7");
}

// "Guardar como tema…" pede o nome (sem ele não guarda) e o grupo, com «Os meus temas» proposto; desistir do nome
// volta à lista, e "Cancelar" fecha sem nada.
TEST(DialogoLista, GuardarPedeONomeEOGrupoECancelarNaoDevolveNada) {
    teste::GarantirAplicacao();
    TDialogoLista d(u"gato\ncão", {u"Natureza", u"Escola"});
    d.show();
    bool guardarSemNome = true;
    QString grupoProposto;
    teste::NaProximaModal([&](QWidget* m) {
        guardarSemNome = Filho<QPushButton>(*m, "BitBtnGuardarNomeTema")->isEnabled();
        grupoProposto = Filho<QComboBox>(*m, "ComboBoxGrupoTema")->currentText();
        QTest::mouseClick(Filho<QPushButton>(*m, "BitBtnCancelarNomeTema"), Qt::LeftButton);
    });
    QTest::mouseClick(Filho<QPushButton>(d, "BitBtnGuardarTema"), Qt::LeftButton);
    EXPECT_FALSE(guardarSemNome);
    EXPECT_EQ(grupoProposto, QStringLiteral("Os meus temas"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Resultado().Acao, TAcaoLista::alCancelar);

    teste::NaProximaModal([&](QWidget* m) {
        QTest::keyClicks(Filho<QLineEdit>(*m, "EditNomeTema"), QStringLiteral(" Animais da semana "));
        Filho<QComboBox>(*m, "ComboBoxGrupoTema")->setCurrentText(QStringLiteral("Escola"));
        QTest::mouseClick(Filho<QPushButton>(*m, "BitBtnGuardarNomeTema"), Qt::LeftButton);
    });
    QTest::mouseClick(Filho<QPushButton>(d, "BitBtnGuardarTema"), Qt::LeftButton);
    EXPECT_EQ(d.Resultado().Acao, TAcaoLista::alGuardar);
    EXPECT_EQ(d.Resultado().Nome, u"Animais da semana");
    EXPECT_EQ(d.Resultado().Grupo, u"Escola");
    EXPECT_EQ(d.Resultado().Texto, u"gato\ncão");

    TDialogoLista outro(u"gato", {});
    outro.show();
    QTest::mouseClick(Filho<QPushButton>(outro, "BitBtnCancelarLista"), Qt::LeftButton);
    EXPECT_EQ(outro.result(), QDialog::Rejected);
    EXPECT_EQ(outro.Resultado().Acao, TAcaoLista::alCancelar);
}

void UsarASemana(TJanelaDeTeste& t) {
    t.Dialogos.ListaEscrita = {TAcaoLista::alUsar, Semana, {}, {}};
    t.Clicar(t.Botao("BitBtnPalavrasProprias"));
}

// "Usar" faz da lista o livro, com o mínimo de letras e as palavras à medida dela, como o zelta-livro com
// --palavras: as mesmas opções e a mesma semente dão o mesmo PDF.
TEST(ListaPropria, UsarFazOLivroDaListaComoOZeltaLivro) {
    TJanelaDeTeste t;
    ASSERT_FALSE(t.Entradas().contains(QStringLiteral("Lista própria")));
    UsarASemana(t);
    EXPECT_EQ(t.Dialogos.ListasMostradas, std::vector<std::u16string>{u""});
    EXPECT_EQ(t.Livros()->currentText(), QStringLiteral("Lista própria"));
    EXPECT_EQ(t.Entradas().back(), QStringLiteral("Lista própria"));
    const TLeituraOpcoes leitura = t.Janela().LerOpcoes();
    ASSERT_TRUE(leitura.Ok);
    EXPECT_EQ(leitura.Config.Grupo, u"Lista própria");
    EXPECT_EQ(leitura.Config.PalavrasProprias, PalavrasDaSemana);
    EXPECT_EQ(leitura.Config.MinLetras, 3);
    EXPECT_EQ(leitura.Config.MaxLetras, 8);
    EXPECT_EQ(leitura.Config.NumPalavras, 15);
    EXPECT_TRUE(t.Estado().endsWith(QStringLiteral("A lista tem palavras de 3 letras: o mínimo de letras desce para 3."
                                                   "\nA lista tem 15 palavras: cada puzzle leva até 15.")))
        << t.Estado().toStdString();
    // Os campos continuam do utilizador.
    t.Escrever("EditMinLetras", QStringLiteral("4"));
    EXPECT_EQ(t.Janela().LerOpcoes().Config.MinLetras, 4);
    t.Escrever("EditMinLetras", QStringLiteral("3"));

    t.Escrever("EditNumPuzzles", QStringLiteral("1"));
    ASSERT_TRUE(t.Botao("BitBtnGerar")->isEnabled()) << t.Estado().toStdString();
    t.Janela().DefinirFonteDeSementes([] { return 2026U; });
    const auto pasta = t.Pasta().parent_path();
    t.Dialogos.AoGuardar = [&pasta](const TPedidoFicheiro&) { return pasta / "janela.pdf"; };
    t.Clicar(t.Botao("BitBtnGerar"));
    ASSERT_TRUE(std::filesystem::exists(pasta / "janela.pdf")) << t.Estado().toStdString();

    std::ostringstream saida, erros;
    ASSERT_EQ(cli::Executar({"--temas", t.Pasta().string(), "--palavras", ParaUtf8(Semana), "--puzzles", "1",
                             "--semente", "2026", "--saida", (pasta / "cli.pdf").string()},
                            cli::TAmbiente{saida, erros, false, {}}),
              cli::SaidaOk)
        << erros.str();
    EXPECT_EQ(teste::LerBytes(pasta / "janela.pdf"), teste::LerBytes(pasta / "cli.pdf"));

    // Reaberto, o diálogo mostra a lista em uso; "Cancelar" deixa tudo como estava.
    const TConfigLivro antes = t.Janela().LerOpcoes().Config;
    const QString estado = t.Estado();
    t.Dialogos.ListaEscrita = {};
    t.Clicar(t.Botao("BitBtnPalavrasProprias"));
    EXPECT_EQ(t.Dialogos.ListasMostradas.back(), Semana);
    EXPECT_EQ(t.Janela().LerOpcoes().Config, antes);
    EXPECT_EQ(t.Estado(), estado);
    EXPECT_EQ(t.Janela().Catalogo().ListaPropria.Palavras.size(), 15U);
}

// A ficha da lista própria é uma folha: juntá-las, por qualquer ordem, põe um puzzle, que o utilizador muda depois.
TEST(ListaPropria, AFichaDaListaTemUmPuzzle) {
    const auto puzzles = [](TJanelaDeTeste& t) { return t.Janela().LerOpcoes().Config.NumPuzzles; };
    TJanelaDeTeste listaPrimeiro;
    UsarASemana(listaPrimeiro);
    const std::int32_t semFicha = puzzles(listaPrimeiro);
    ASSERT_GT(semFicha, 1);
    listaPrimeiro.Clicar(listaPrimeiro.Controlo<QCheckBox>("CheckBoxFicha"));
    EXPECT_EQ(puzzles(listaPrimeiro), 1);
    listaPrimeiro.Escrever("EditNumPuzzles", QStringLiteral("3"));
    EXPECT_EQ(puzzles(listaPrimeiro), 3);
    // Outro livro escolhido não põe a folha; a lista outra vez escolhida põe-na.
    listaPrimeiro.EscolherLivro(QStringLiteral("Mundo"));
    EXPECT_GT(puzzles(listaPrimeiro), 1);
    listaPrimeiro.EscolherLivro(QStringLiteral("Lista própria"));
    EXPECT_EQ(puzzles(listaPrimeiro), 1);

    TJanelaDeTeste fichaPrimeiro;
    fichaPrimeiro.Clicar(fichaPrimeiro.Controlo<QCheckBox>("CheckBoxFicha"));
    EXPECT_EQ(puzzles(fichaPrimeiro), semFicha);
    UsarASemana(fichaPrimeiro);
    EXPECT_EQ(puzzles(fichaPrimeiro), 1);
}

TEST(ListaPropria, CancelarNaoMudaNada) {
    TJanelaDeTeste t;
    t.EscolherLivro(QStringLiteral("Mundo"));
    const QStringList entradas = t.Entradas();
    const TConfigLivro antes = t.Janela().LerOpcoes().Config;
    t.Clicar(t.Botao("BitBtnPalavrasProprias"));
    EXPECT_EQ(t.Dialogos.ListasMostradas.size(), 1U);
    EXPECT_EQ(t.Entradas(), entradas);
    EXPECT_EQ(t.Janela().LerOpcoes().Config, antes);
    EXPECT_TRUE(t.Janela().Catalogo().ListaPropria.Palavras.empty());
}

// "Guardar como tema…" importa as palavras aceites com o nome e o grupo dados, como "Importar": o grupo fica
// escolhido e a lista própria em uso continua. Um nome recusado diz porquê, e o texto volta ao diálogo.
TEST(ListaPropria, GuardarComoTemaImportaComONomeEOGrupo) {
    TJanelaDeTeste t;
    UsarASemana(t);
    t.Dialogos.ListaEscrita = {TAcaoLista::alGuardar, u"gato, cão\nx1", u"Animais da semana", u"Escola"};
    t.Clicar(t.Botao("BitBtnPalavrasProprias"));
    EXPECT_EQ(teste::LerBytes(t.Pasta() / "AnimaisDaSemana.txt"),
              "# Tema: Animais da semana\r\n# Grupo: Escola\r\nGATO\r\nCÃO\r\n");
    ASSERT_EQ(t.Dialogos.Mensagens.size(), 1U);
    EXPECT_EQ(t.Dialogos.Mensagens[0].Texto,
              u"Tema Animais da semana importado (grupo Escola).\r\n2 palavras aceites.");
    EXPECT_EQ(t.Livros()->currentText(), QStringLiteral("Escola"));
    EXPECT_TRUE(t.Entradas().contains(QStringLiteral("Lista própria")));
    EXPECT_EQ(t.Janela().Catalogo().ListaPropria.Palavras.size(), 15U);

    t.Dialogos.ListaEscrita = {TAcaoLista::alGuardar, u"pardal", u"Mix de Temas", u"Aves"};
    t.Clicar(t.Botao("BitBtnPalavrasProprias"));
    ASSERT_EQ(t.Dialogos.Mensagens.size(), 2U);
    EXPECT_EQ(t.Dialogos.Mensagens[1].Tipo, TTipoMensagem::tmErro);
    EXPECT_EQ(t.Dialogos.Mensagens[1].Texto, u"Não foi possível importar o tema.\r\nO tema «Mix de Temas» tem o nome "
                                             u"de uma entrada fixa da lista de livros; escolha outro.");
    t.Dialogos.ListaEscrita = {};
    t.Clicar(t.Botao("BitBtnPalavrasProprias"));
    EXPECT_EQ(t.Dialogos.ListasMostradas.back(), u"pardal");
}

} // namespace
} // namespace zelta
