// A secção «Mensagem» da janela: cada escolha da lista dá as opções do livro e liga só os campos que contam; uma
// frase que não serve diz porquê na linha de estado; «Uma por puzzle, de um ficheiro…» pede o ficheiro pelos
// diálogos, e um pedido cancelado ou um ficheiro sem frases deixa a escolha que estava.
#include "Apoio.hpp"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelta {
namespace {

using teste::TJanelaDeTeste;

QComboBox* ListaDeMensagens(TJanelaDeTeste& t) { return t.Controlo<QComboBox>("ComboBoxMensagem"); }

// Como quem escolhe com o rato: o índice muda e a lista diz que foi ativada.
void EscolherMensagem(TJanelaDeTeste& t, int indice) {
    ListaDeMensagens(t)->setCurrentIndex(indice);
    emit ListaDeMensagens(t)->activated(indice);
}

void PedirDoFicheiro(TJanelaDeTeste& t, std::optional<std::filesystem::path> ficheiro) {
    t.Dialogos.FicheiroAAbrir = std::move(ficheiro);
    EscolherMensagem(t, ListaDeMensagens(t)->count() - 1);
}

// O texto todo de uma vez: as teclas simuladas do Qt só escrevem ASCII.
void EscreverFrase(TJanelaDeTeste& t, const QString& frase) { t.Controlo<QLineEdit>("EditMensagem")->setText(frase); }

bool CampoLigado(TJanelaDeTeste& t, const char* nome) { return t.Controlo<QWidget>(nome)->isEnabled(); }

TEST(MensagemNaJanela, CadaEscolhaDaAsOpcoesELigaSoOsCamposQueContam) {
    TJanelaDeTeste t;
    EXPECT_EQ(t.Texto("LabelMensagem"), QStringLiteral("Mensagem escondida"));
    ASSERT_EQ(ListaDeMensagens(t)->count(), 4);
    EXPECT_EQ(ListaDeMensagens(t)->currentText(), QStringLiteral("Nenhuma"));
    t.EscolherLivro(QStringLiteral("Mix de Temas"));
    const std::u16string devagar = u"Devagar se vai ao longe.";
    const struct {
        int Indice;
        TModoMensagem Modo;
        std::vector<std::u16string> Frases;
        bool Frase, NumPalavras;
    } casos[] = {
        {1, TModoMensagem::mmProverbios, {}, false, false},
        {2, TModoMensagem::mmFrase, {devagar}, true, false},
        {0, TModoMensagem::mmNenhuma, {}, false, true},
    };
    for (const auto& c : casos) {
        EscolherMensagem(t, c.Indice);
        if (c.Frase) {
            // Os espaços à volta não contam.
            t.Escrever("EditMensagem", QStringLiteral("  Devagar se vai ao longe. "));
        }
        const TLeituraOpcoes l = t.Janela().LerOpcoes();
        ASSERT_TRUE(l.Ok) << c.Indice;
        EXPECT_EQ(l.Config.Mensagem, c.Modo) << c.Indice;
        EXPECT_EQ(l.Config.Frases, c.Frases) << c.Indice;
        EXPECT_EQ(CampoLigado(t, "EditMensagem"), c.Frase) << c.Indice;
        EXPECT_EQ(CampoLigado(t, "EditNumPalavras"), c.NumPalavras) << c.Indice;
        EXPECT_EQ(t.Resumo().contains(QStringLiteral("até encher a grelha · mensagem escondida")), !c.NumPalavras)
            << t.Resumo().toStdString();
        EXPECT_TRUE(t.Botao("BitBtnGerar")->isEnabled()) << c.Indice << ": " << t.Estado().toStdString();
    }
    EXPECT_TRUE(t.Dialogos.PedidosAbrir.empty());
}

// A frase escrita confere-se como na produção: sem letras que cheguem, ou vazia, não se gera.
TEST(MensagemNaJanela, FraseQueNaoServeDizPorqueNaLinhaDeEstado) {
    TJanelaDeTeste t;
    t.EscolherLivro(QStringLiteral("Mix de Temas"));
    EscolherMensagem(t, 2);
    EXPECT_EQ(t.Estado(), QStringLiteral("Escreva a mensagem a esconder."));
    EXPECT_FALSE(t.Botao("BitBtnGerar")->isEnabled());
    EscreverFrase(t, QStringLiteral("Olá!"));
    EXPECT_TRUE(t.Estado().startsWith(QStringLiteral("A mensagem «Olá!» tem 3 letras; nesta grelha cabem de ")))
        << t.Estado().toStdString();
    EXPECT_FALSE(t.Botao("BitBtnGerar")->isEnabled());
    EscreverFrase(t, QStringLiteral("Quem não arrisca não petisca."));
    EXPECT_TRUE(t.Botao("BitBtnGerar")->isEnabled()) << t.Estado().toStdString();
}

TEST(MensagemNaJanela, FrasesDoFicheiroOuAEscolhaQueEstava) {
    TJanelaDeTeste t;
    t.EscolherLivro(QStringLiteral("Mix de Temas"));
    const auto pasta = t.Pasta().parent_path();
    const std::vector<std::u16string> frases{u"Quem não arrisca não petisca.", u"Mais vale tarde do que nunca.",
                                             u"Em casa de ferreiro, espeto de pau."};
    teste::EscreverBytes(pasta / "frases.txt", "# Provérbios\nQuem não arrisca não petisca.\n\n"
                                               "Mais vale tarde do que nunca.\nEm casa de ferreiro, espeto de pau.\n");
    teste::EscreverBytes(pasta / "vazio.txt", "# Só um comentário\n\n");

    PedirDoFicheiro(t, pasta / "frases.txt");
    ASSERT_EQ(t.Dialogos.PedidosAbrir.size(), 1U);
    EXPECT_EQ(t.Dialogos.PedidosAbrir[0].Titulo, u"Escolher as mensagens escondidas");
    TLeituraOpcoes l = t.Janela().LerOpcoes();
    EXPECT_EQ(l.Config.Mensagem, TModoMensagem::mmFrases);
    EXPECT_EQ(l.Config.Frases, frases);
    EXPECT_EQ(ListaDeMensagens(t)->currentText(), QStringLiteral("Uma por puzzle, de frases.txt"));
    EXPECT_FALSE(CampoLigado(t, "EditMensagem"));
    EXPECT_FALSE(CampoLigado(t, "EditNumPalavras"));
    EXPECT_TRUE(t.Dialogos.Mensagens.empty());
    // Três frases não chegam aos puzzles do livro, a não ser que o livro tenha só três.
    t.Escrever("EditNumPuzzles", QStringLiteral("5"));
    EXPECT_EQ(t.Estado(), QStringLiteral("Há 3 mensagens para 5 puzzles: faltam 2."));
    EXPECT_FALSE(t.Botao("BitBtnGerar")->isEnabled());
    t.Escrever("EditNumPuzzles", QStringLiteral("3"));
    EXPECT_TRUE(t.Botao("BitBtnGerar")->isEnabled()) << t.Estado().toStdString();

    // Cancelado, ou com um ficheiro sem frases, fica a escolha de antes do pedido, com os campos dela.
    const struct {
        int Antes;
        std::optional<std::filesystem::path> Ficheiro;
        TModoMensagem Modo;
        bool Frase, NumPalavras;
    } casos[] = {
        {0, std::nullopt, TModoMensagem::mmNenhuma, false, true},
        {2, std::nullopt, TModoMensagem::mmFrase, true, false},
        {1, pasta / "vazio.txt", TModoMensagem::mmProverbios, false, false},
        {0, pasta / "vazio.txt", TModoMensagem::mmNenhuma, false, true},
    };
    for (const auto& c : casos) {
        EscolherMensagem(t, c.Antes);
        PedirDoFicheiro(t, c.Ficheiro);
        EXPECT_EQ(ListaDeMensagens(t)->currentIndex(), c.Antes);
        l = t.Janela().LerOpcoes();
        EXPECT_EQ(l.Config.Mensagem, c.Modo) << c.Antes;
        EXPECT_EQ(CampoLigado(t, "EditMensagem"), c.Frase) << c.Antes;
        EXPECT_EQ(CampoLigado(t, "EditNumPalavras"), c.NumPalavras) << c.Antes;
    }
    EXPECT_EQ(t.Dialogos.PedidosAbrir.size(), 5U);
    ASSERT_EQ(t.Dialogos.Mensagens.size(), 2U);
    EXPECT_EQ(t.Dialogos.Mensagens[0].Tipo, TTipoMensagem::tmErro);
    EXPECT_EQ(t.Dialogos.Mensagens[0].Texto,
              u"Não foi possível usar as mensagens.\r\nO ficheiro não tem nenhuma frase.");

    // Escolher outra vez o ficheiro pede outro, e as frases do anterior ficam para trás.
    teste::EscreverBytes(pasta / "uma.txt", "Devagar se vai ao longe.\n");
    PedirDoFicheiro(t, pasta / "uma.txt");
    EXPECT_EQ(ListaDeMensagens(t)->currentText(), QStringLiteral("Uma por puzzle, de uma.txt"));
    EXPECT_EQ(t.Janela().LerOpcoes().Config.Frases, std::vector<std::u16string>{u"Devagar se vai ao longe."});
}

} // namespace
} // namespace zelta
