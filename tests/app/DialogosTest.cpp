/*
 * Drives the Qt dialogs of TDialogosQt through real modal boxes. Each test first queues an action
 * with NaProximaModal, then makes the blocking call. The action reads what the box shows and
 * presses a button or rejects it, and the test then checks the value returned. The checks cover
 * yes/no and message boxes, saving with the extension added and the overwrite question, the
 * word-list dialog, the file list's columns, and the installed translations.
 */
#include "Apoio.hpp"

#include "app/Conversoes.hpp"
#include "app/Traducao.hpp"

#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace zelta {
namespace {

using teste::NaProximaModal;

// Only visible buttons with text are counted. The list is sorted, so comparisons do not depend on
// the order the buttons are laid out in.
QStringList TextosDosBotoes(QWidget* w) {
    QStringList r;
    for (auto* b : w->findChildren<QAbstractButton*>()) {
        if (b->isVisible() && !b->text().isEmpty()) {
            r << b->text();
        }
    }
    r.sort();
    return r;
}

// Clicks the first visible button whose text matches exactly. If none matches, the test fails.
void Premir(QWidget* w, const QString& texto) {
    for (auto* b : w->findChildren<QAbstractButton*>()) {
        if (b->isVisible() && b->text() == texto) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "sem botão " << texto.toStdString();
}

TEST(DialogosQt, CaixasEmPortuguesComTextoSimples) {
    teste::GarantirAplicacao();
    TDialogosQt d;
    QStringList vistos;
    QString texto;
    NaProximaModal([&](QWidget* m) {
        vistos = TextosDosBotoes(m);
        texto = static_cast<QMessageBox*>(m)->text();
        Premir(m, QStringLiteral("Não"));
    });
    // The expected text shows that \r\n comes back as \n and that the <b> tags stay as literal
    // characters, not bold.
    EXPECT_FALSE(d.Confirmar(u"Quer <b>mesmo</b>?\r\nSim ou não."));
    EXPECT_EQ(vistos, (QStringList{"Não", "Sim"}));
    EXPECT_EQ(texto, QStringLiteral("Quer <b>mesmo</b>?\nSim ou não."));

    NaProximaModal([&](QWidget* m) { Premir(m, QStringLiteral("Sim")); });
    EXPECT_TRUE(d.Confirmar(u"Continuar?"));

    NaProximaModal([&](QWidget* m) {
        vistos = TextosDosBotoes(m);
        Premir(m, QStringLiteral("OK"));
    });
    d.Mensagem(TTipoMensagem::tmErro, u"Correu mal.");
    EXPECT_EQ(vistos, QStringList{"OK"});
}

TEST(DialogosQt, GuardarAcrescentaAExtensaoEPerguntaAntesDeSubstituir) {
    teste::GarantirAplicacao();
    // The translations give the Portuguese title and the "Guardar"/"Cancelar" buttons checked
    // below.
    InstalarTraducoes();
    QTemporaryDir pasta;
    const auto existente = Caminho(pasta.path()) / "existe.pdf";
    teste::EscreverBytes(existente, "%PDF-");
    TDialogosQt d;
    TPedidoFicheiro pedido = PedidoGuardarPdf(u"Zelta_Natureza_15x15_30.pdf");

    // Um nome sem extensão: sai com .pdf.
    QString titulo, proposto;
    QStringList botoes;
    NaProximaModal([&](QWidget* m) {
        auto* f = static_cast<QFileDialog*>(m);
        titulo = f->windowTitle();
        botoes = TextosDosBotoes(f->findChild<QDialogButtonBox*>());
        auto* nome = f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        proposto = nome->text();
        // Pointing the dialog at the temporary folder makes the typed name resolve there. Return
        // then accepts the dialog.
        f->setDirectory(pasta.path());
        nome->setText(QStringLiteral("novo"));
        QTest::keyClick(nome, Qt::Key_Return);
    });
    const auto novo = d.EscolherParaGuardar(pedido);
    EXPECT_EQ(titulo, QStringLiteral("Guardar o livro"));
    EXPECT_EQ(proposto, QStringLiteral("Zelta_Natureza_15x15_30.pdf"));
    EXPECT_EQ(botoes, (QStringList{"Cancelar", "Guardar"}));
    EXPECT_EQ(novo, Caminho(pasta.path()) / "novo.pdf");

    // Um ficheiro que existe: a nossa pergunta; "Não" volta ao diálogo, onde se desiste.
    QString pergunta;
    // The handlers nest because each next modal opens inside the previous action. Return opens the
    // overwrite question. "Não" then shows the file dialog again, and the innermost handler
    // rejects it.
    NaProximaModal([&](QWidget* m) {
        auto* f = static_cast<QFileDialog*>(m);
        f->setDirectory(pasta.path());
        auto* nome = f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        nome->setText(QStringLiteral("existe.pdf"));
        NaProximaModal([&](QWidget* caixa) {
            pergunta = static_cast<QMessageBox*>(caixa)->text();
            Premir(caixa, QStringLiteral("Não"));
            NaProximaModal([](QWidget* de_novo) { static_cast<QFileDialog*>(de_novo)->reject(); });
        });
        QTest::keyClick(nome, Qt::Key_Return);
    });
    // The call gives nullopt because the reopened dialog was rejected, not because "Não" was
    // pressed.
    EXPECT_EQ(d.EscolherParaGuardar(pedido), std::nullopt);
    EXPECT_EQ(pergunta, QStringLiteral("O ficheiro existe.pdf já existe.\nQuer substituí-lo?"));
}

// A lista abre modal com o texto dado e os grupos para o tema, e devolve o que se escreveu e o botão premido.
TEST(DialogosQt, ListaEscritaDevolveOTextoEOBotao) {
    teste::GarantirAplicacao();
    TDialogosQt d;
    QString aberta;
    NaProximaModal([&](QWidget* m) {
        auto* edit = m->findChild<QPlainTextEdit*>(QStringLiteral("EditLista"));
        aberta = edit->toPlainText();
        edit->appendPlainText(QStringLiteral("uva"));
        Premir(m, QStringLiteral("Usar"));
    });
    // appendPlainText adds "uva" on a new line, so the returned text is "gato\nuva".
    const TListaEscrita escrita = d.EscreverLista(u"gato", {u"Natureza"});
    EXPECT_EQ(aberta, QStringLiteral("gato"));
    EXPECT_EQ(escrita.Acao, TAcaoLista::alUsar);
    EXPECT_EQ(escrita.Texto, u"gato\nuva");
}

// A lista de ficheiros do diálogo em português, mesmo num sistema em inglês: o tipo de uma pasta, o tamanho e a
// data.
TEST(DialogosQt, ListaDeFicheirosEmPortugues) {
    teste::GarantirAplicacao();
    InstalarTraducoes();
    QTemporaryDir pasta;
    QDir(pasta.path()).mkdir(QStringLiteral("Temas"));
    teste::EscreverBytes(Caminho(pasta.path()) / "a.txt", "A");
    TDialogosQt d;
    QStringList pastaLida, ficheiroLido;
    NaProximaModal([&](QWidget* m) {
        auto* f = static_cast<QFileDialog*>(m);
        // Detail view exposes the columns. Columns 1 to 3, after the name, hold the size, the type
        // and the date.
        f->setViewMode(QFileDialog::Detail);
        f->setDirectory(pasta.path());
        auto* vista = f->findChild<QTreeView*>();
        const auto linha = [vista](int r) {
            QStringList colunas;
            for (int c = 1; c < 4; ++c) {
                colunas << vista->model()->index(r, c, vista->rootIndex()).data().toString();
            }
            return colunas;
        };
        // The file system model fills its rows asynchronously. Waiting for two rows, the Temas
        // folder and a.txt, makes sure both are loaded before reading. The folder is expected in
        // row 0.
        EXPECT_TRUE(QTest::qWaitFor([vista] { return vista->model()->rowCount(vista->rootIndex()) == 2; }));
        pastaLida = linha(0);
        ficheiroLido = linha(1);
        f->reject();
    });
    EXPECT_EQ(d.EscolherParaAbrir(PedidoAbrirTema()), std::nullopt);
    // The folder was created during the test, so its date starts with today's date in the locale's
    // short format.
    const QString hoje = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    ASSERT_EQ(pastaLida.size(), 3);
    EXPECT_EQ(pastaLida[1], QStringLiteral("Pasta"));
    EXPECT_TRUE(pastaLida[2].startsWith(hoje)) << pastaLida[2].toStdString();
    ASSERT_EQ(ficheiroLido.size(), 3);
    EXPECT_EQ(ficheiroLido[0], QStringLiteral("1 byte"));
}

TEST(DialogosQt, TextosDoQtSemBrasileirismos) {
    teste::GarantirAplicacao();
    InstalarTraducoes();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Guardar"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sim"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("&Nome do ficheiro:"));
    for (const char* origem : {"Show &hidden files", "Save As", "Could not delete directory.", "File"}) {
        const QString t = QCoreApplication::translate("QFileDialog", origem);
        // Each of these file-dialog strings must contain none of the three fragments.
        EXPECT_FALSE(t.contains(QStringLiteral("rquivo")) || t.contains(QStringLiteral("alvar")) ||
                     t.contains(QStringLiteral("xclu")))
            << t.toStdString();
    }
}

} // namespace
} // namespace zelta
