// A lista «Forma» da janela: uma forma do programa muda as opções, os limites e o resumo; «Do ficheiro…» pede o
// ficheiro pelos diálogos, e um pedido cancelado ou um ficheiro que não se lê deixa a forma que estava.
#include "Apoio.hpp"

#include "app/Conversoes.hpp"
#include "book/FormaDoLivro.hpp"
#include "core/Texto.hpp"
#include "generation/Formas.hpp"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelta {
namespace {

using teste::TJanelaDeTeste;

QComboBox* ListaDeFormas(TJanelaDeTeste& t) { return t.Controlo<QComboBox>("ComboBoxForma"); }

void EscolherForma(TJanelaDeTeste& t, const QString& rotulo) {
    const int i = ListaDeFormas(t)->findText(rotulo);
    ASSERT_GE(i, 0) << rotulo.toStdString();
    ListaDeFormas(t)->setCurrentIndex(i);
    emit ListaDeFormas(t)->activated(i);
}

void PedirDoFicheiro(TJanelaDeTeste& t, std::optional<std::filesystem::path> ficheiro) {
    t.Dialogos.FicheiroAAbrir = std::move(ficheiro);
    const int ultima = ListaDeFormas(t)->count() - 1;
    ListaDeFormas(t)->setCurrentIndex(ultima);
    emit ListaDeFormas(t)->activated(ultima);
}

// Um losango de texto de 15 × 15: as casas a distância de Manhattan de até 7 do centro.
std::vector<std::string> Losango() {
    std::vector<std::string> linhas;
    for (int l = 0; l < 15; ++l) {
        std::string linha;
        for (int c = 0; c < 15; ++c) {
            linha += std::abs(l - 7) + std::abs(c - 7) <= 7 ? '#' : '.';
        }
        linhas.push_back(linha);
    }
    return linhas;
}

std::string EmTexto(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const auto& l : linhas) {
        texto += l + '\n';
    }
    return texto;
}

TEST(FormaNaJanela, FormaDoProgramaMudaAsOpcoesOsLimitesEOResumo) {
    TJanelaDeTeste t;
    EXPECT_EQ(t.Texto("LabelForma"), QStringLiteral("Forma"));
    QComboBox* lista = ListaDeFormas(t);
    ASSERT_EQ(lista->count(), static_cast<int>(FormasDeGrelha().size()) + 2);
    EXPECT_EQ(lista->currentText(), QStringLiteral("Quadrado"));
    EXPECT_EQ(lista->itemText(lista->count() - 2), QStringLiteral("Variada (uma em cada puzzle)"));
    EXPECT_EQ(lista->itemText(lista->count() - 1), QStringLiteral("Do ficheiro…"));
    EXPECT_TRUE(t.Janela().LerOpcoes().Config.Forma.empty());

    EscolherForma(t, QStringLiteral("Estrela"));
    const TLeituraOpcoes l = t.Janela().LerOpcoes();
    ASSERT_TRUE(l.Ok);
    EXPECT_EQ(l.Config.Forma, u"estrela");
    // Os campos seguem os limites da estrela e a análise volta a correr: o resumo di-lo, e o livro gera-se.
    const TMascara estrela = MascaraDaForma(TForma::fmEstrela, 15);
    const std::int32_t linha = estrela.LinhaMaisComprida(NumDirecoes(TModoDirecoes::mdTodas));
    EXPECT_EQ(t.CampoNum("EditMaxLetras")->Maximo(), std::min(linha, 15));
    EXPECT_EQ(t.CampoNum("EditNumPalavras")->Maximo(), MaxPalavrasDasCasas(15, estrela.NumCasas()));
    EXPECT_TRUE(t.Resumo().endsWith(QStringLiteral(" · forma «Estrela»"))) << t.Resumo().toStdString();
    EXPECT_TRUE(t.Botao("BitBtnGerar")->isEnabled()) << t.Estado().toStdString();
    EXPECT_TRUE(t.Dialogos.PedidosAbrir.empty());

    EscolherForma(t, QStringLiteral("Variada (uma em cada puzzle)"));
    EXPECT_EQ(t.Janela().LerOpcoes().Config.Forma, FormaVariada);
    EscolherForma(t, QStringLiteral("Quadrado"));
    EXPECT_TRUE(t.Janela().LerOpcoes().Config.Forma.empty());
    EXPECT_EQ(t.CampoNum("EditNumPalavras")->Maximo(), 20);
}

TEST(FormaNaJanela, FormaDoFicheiroOuAFormaQueEstava) {
    TJanelaDeTeste t;
    const auto pasta = t.Pasta().parent_path();
    teste::EscreverBytes(pasta / "losango.txt", EmTexto(Losango()));
    EscolherForma(t, QStringLiteral("Coração"));

    PedirDoFicheiro(t, pasta / "losango.txt");
    ASSERT_EQ(t.Dialogos.PedidosAbrir.size(), 1U);
    EXPECT_EQ(t.Dialogos.PedidosAbrir[0].Titulo, u"Escolher a forma das grelhas");
    const TLeituraOpcoes l = t.Janela().LerOpcoes();
    EXPECT_EQ(l.Config.Forma, FormaPropria);
    EXPECT_EQ(l.Config.FormaPropria, MascaraDasLinhas(Losango()));
    EXPECT_EQ(ListaDeFormas(t)->currentText(), QStringLiteral("Do ficheiro: losango.txt"));
    EXPECT_TRUE(t.Resumo().endsWith(QStringLiteral(" · forma do ficheiro"))) << t.Resumo().toStdString();
    EXPECT_TRUE(t.Botao("BitBtnGerar")->isEnabled()) << t.Estado().toStdString();
    EXPECT_TRUE(t.Dialogos.Mensagens.empty());

    // Cancelado, ou com um ficheiro que não é uma forma, fica a que estava antes do pedido.
    teste::EscreverBytes(pasta / "estranha.txt", "##\n#x\n");
    for (const auto& ficheiro : {std::optional<std::filesystem::path>(), std::optional(pasta / "estranha.txt")}) {
        EscolherForma(t, QStringLiteral("Coração"));
        PedirDoFicheiro(t, ficheiro);
        EXPECT_EQ(ListaDeFormas(t)->currentText(), QStringLiteral("Coração"));
        EXPECT_EQ(t.Janela().LerOpcoes().Config.Forma, u"coracao");
        EXPECT_TRUE(t.Resumo().endsWith(QStringLiteral(" · forma «Coração»"))) << t.Resumo().toStdString();
    }
    EXPECT_EQ(t.Dialogos.PedidosAbrir.size(), 3U);
    ASSERT_EQ(t.Dialogos.Mensagens.size(), 1U);
    EXPECT_EQ(t.Dialogos.Mensagens[0].Tipo, TTipoMensagem::tmErro);
    EXPECT_EQ(t.Dialogos.Mensagens[0].Texto, u"Não foi possível usar a forma.\r\nA linha 2 da forma tem «x»; uma forma "
                                             u"só leva «#» (casa) e «.» (sem casa).");

    // Um ficheiro que se lê mas não serve à grelha fica escolhido, e a análise diz porquê.
    teste::EscreverBytes(pasta / "pequena.txt", EmTexto(std::vector<std::string>(10, std::string(10, '#'))));
    PedirDoFicheiro(t, pasta / "pequena.txt");
    EXPECT_EQ(ListaDeFormas(t)->currentText(), QStringLiteral("Do ficheiro: pequena.txt"));
    EXPECT_EQ(t.Estado(), QStringLiteral("A forma tem 10 × 10 casas, e a grelha é de 15 × 15."));
    EXPECT_FALSE(t.Botao("BitBtnGerar")->isEnabled());
    t.EscolherRadio("RadioGroupTamanho", 0);
    EXPECT_TRUE(t.Botao("BitBtnGerar")->isEnabled()) << t.Estado().toStdString();

    // Escolher outra vez a forma do ficheiro pede outro ficheiro.
    t.EscolherRadio("RadioGroupTamanho", 2);
    PedirDoFicheiro(t, pasta / "losango.txt");
    EXPECT_EQ(t.Dialogos.PedidosAbrir.size(), 5U);
    EXPECT_EQ(ListaDeFormas(t)->currentText(), QStringLiteral("Do ficheiro: losango.txt"));
    EXPECT_EQ(t.Janela().LerOpcoes().Config.FormaPropria, MascaraDasLinhas(Losango()));
}

// Uma imagem amostra-se no lado escolhido: a mesma imagem serve a todos os lados.
TEST(FormaNaJanela, ImagemAmostradaNoLadoDaGrelha) {
    TJanelaDeTeste t;
    const auto png = t.Pasta().parent_path() / "disco.png";
    QImage imagem(300, 300, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    {
        QPainter p(&imagem);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(150, 150), 132, 132);
    }
    ASSERT_TRUE(imagem.save(QTexto(DeUtf8(png.string())), "PNG"));
    PedirDoFicheiro(t, png);
    for (const int indice : {0, 3}) {
        t.EscolherRadio("RadioGroupTamanho", indice);
        const TLeituraOpcoes l = t.Janela().LerOpcoes();
        const std::int32_t lado = indice == 0 ? 10 : 20;
        EXPECT_EQ(l.Config.Forma, FormaPropria);
        EXPECT_EQ(l.Config.FormaPropria.Lado(), lado);
        EXPECT_TRUE(l.Config.FormaPropria.Contem(lado / 2, lado / 2));
        EXPECT_FALSE(l.Config.FormaPropria.Contem(0, 0));
        EXPECT_TRUE(t.Botao("BitBtnGerar")->isEnabled()) << lado << ": " << t.Estado().toStdString();
    }
}

} // namespace
} // namespace zelta
