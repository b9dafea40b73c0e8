#include "Apoio.hpp"

#include "app/DialogoLista.hpp"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace zelta {
namespace {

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
    EXPECT_EQ(Recusas(d), QStringLiteral("linha 4: «x1» - tem algarismos"));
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

} // namespace
} // namespace zelta
