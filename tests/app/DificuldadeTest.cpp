// O nível na janela: o que ele põe nos campos, a linha de estado quando um campo o contraria, e as palavras
// secretas, a lista e as minúsculas até às opções lidas e à página.
#include "Apoio.hpp"

#include "app/VistaPagina.hpp"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace zelta {
namespace {

using teste::TJanelaDeTeste;

// As direções (índice do grupo) e os três números que os campos mostram.
struct TCamposDoNivel {
    std::int32_t Direcoes, MinLetras, MaxLetras, Palavras;
    friend bool operator==(const TCamposDoNivel&, const TCamposDoNivel&) = default;
    friend std::ostream& operator<<(std::ostream& o, const TCamposDoNivel& c) {
        return o << "{" << c.Direcoes << ", " << c.MinLetras << "–" << c.MaxLetras << ", " << c.Palavras << "}";
    }
};

TCamposDoNivel Campos(TJanelaDeTeste& t) {
    const auto valor = [&t](const char* nome) { return t.CampoNum(nome)->Valor().value_or(-1); };
    return {t.Controlo<TGrupoRadio>("RadioGroupDirecoes")->ItemIndex(), valor("EditMinLetras"), valor("EditMaxLetras"),
            valor("EditNumPalavras")};
}

QComboBox* Niveis(TJanelaDeTeste& t) { return t.Controlo<QComboBox>("ComboBoxDificuldade"); }

// Como quem escolhe na lista aberta: o índice muda (quando muda) e a escolha é avisada.
void EscolherNivel(TJanelaDeTeste& t, int indice) {
    Niveis(t)->setCurrentIndex(indice);
    emit Niveis(t)->activated(indice);
}

// Natureza em 15 × 15: 4 a 15 letras e 10 a 20 palavras. O muito difícil pede até ao lado, o progressivo começa
// nas letras do fácil e acaba nas do muito difícil.
TEST(DificuldadeNaJanela, CadaNivelPoeAsSuasOpcoesNosCampos) {
    const struct {
        int Indice;
        const char* Rotulo;
        TDificuldade Dificuldade;
        TCamposDoNivel Campos;
    } casos[] = {
        {1, "Fácil", TDificuldade::dfFacil, {0, 4, 7, 10}},
        {2, "Média", TDificuldade::dfMedia, {1, 4, 9, 15}},
        {3, "Difícil", TDificuldade::dfDificil, {2, 5, 12, 20}},
        {4, "Muito difícil", TDificuldade::dfMuitoDificil, {2, 6, 15, 20}},
        {5, "Progressiva", TDificuldade::dfProgressiva, {2, 4, 15, 20}},
    };
    TJanelaDeTeste t;
    ASSERT_EQ(Niveis(t)->count(), 6);
    EXPECT_EQ(Niveis(t)->currentText(), QStringLiteral("Nenhuma"));
    EXPECT_EQ(t.Janela().LerOpcoes().Config.Dificuldade, TDificuldade::dfNenhuma);
    for (const auto& c : casos) {
        // De um estado que nenhum nível pede: o nível muda também os campos que o utilizador escreveu.
        t.Escrever("EditMinLetras", QStringLiteral("3"));
        t.Escrever("EditNumPalavras", QStringLiteral("11"));
        EscolherNivel(t, c.Indice);
        EXPECT_EQ(Niveis(t)->currentText(), QString::fromUtf8(c.Rotulo));
        EXPECT_EQ(Campos(t), c.Campos) << c.Rotulo;
        const TLeituraOpcoes l = t.Janela().LerOpcoes();
        ASSERT_TRUE(l.Ok) << c.Rotulo;
        EXPECT_EQ(l.Config.Dificuldade, c.Dificuldade) << c.Rotulo;
        // Tudo como o nível pede: nenhuma frase sobre ele.
        EXPECT_FALSE(t.Estado().contains(QStringLiteral("pede"))) << t.Estado().toStdString();
    }
    // «Nenhuma» deixa os campos como estão.
    EscolherNivel(t, 0);
    EXPECT_EQ(Campos(t), casos[4].Campos);
    EXPECT_EQ(t.Janela().LerOpcoes().Config.Dificuldade, TDificuldade::dfNenhuma);
}

TEST(DificuldadeNaJanela, CampoMudadoDepoisDoNivelValeEALinhaDeEstadoDiz) {
    TJanelaDeTeste t;
    EscolherNivel(t, 1);
    t.Escrever("EditMaxLetras", QStringLiteral("9"));
    t.EscolherRadio("RadioGroupDirecoes", 2);
    EXPECT_EQ(t.Estado(), QStringLiteral("Direções: «Fácil» pede «Simples»; vale a opção dada, «Todas».\n"
                                         "Letras: «Fácil» pede 4 a 7; vale a opção dada, 4 a 9."));
    EXPECT_TRUE(t.Botao("BitBtnGerar")->isEnabled());
    const TLeituraOpcoes l = t.Janela().LerOpcoes();
    EXPECT_EQ(l.Config.Modo, TModoDirecoes::mdTodas);
    EXPECT_EQ(l.Config.MaxLetras, 9);

    // Noutro lado, o que ainda segue o nível passa ao que ele pede lá (15 palavras em 20 × 20); o que o
    // utilizador mudou fica.
    t.EscolherRadio("RadioGroupTamanho", 3);
    EXPECT_EQ(Campos(t), (TCamposDoNivel{2, 4, 9, 15}));
    // Depois de a grelha pequena o baixar, o máximo de letras do utilizador volta; a escolha dele continua a valer.
    t.EscolherRadio("RadioGroupTamanho", 0);
    t.EscolherRadio("RadioGroupTamanho", 3);
    EXPECT_EQ(Campos(t), (TCamposDoNivel{2, 4, 9, 15}));
    EXPECT_TRUE(t.Estado().contains(QStringLiteral("vale a opção dada, 4 a 9."))) << t.Estado().toStdString();

    // Escolhido outra vez, o nível volta a pôr tudo como pede.
    EscolherNivel(t, 1);
    EXPECT_EQ(Campos(t), (TCamposDoNivel{0, 4, 7, 15}));
    EXPECT_FALSE(t.Estado().contains(QStringLiteral("pede"))) << t.Estado().toStdString();
}

// As palavras secretas, o nível, a lista e as minúsculas chegam às opções lidas e ao livro da pré-visualização.
TEST(DificuldadeNaJanela, SecretasListaEMinusculasNasOpcoesENaPagina) {
    const struct {
        int Nivel;
        const char* Secretas;
        int Lista;
        bool Minusculas;
        TDificuldade Dificuldade;
        std::int32_t NumSecretas;
        TEstiloLista Estilo;
    } casos[] = {
        {5, "3", 1, true, TDificuldade::dfProgressiva, 3, TEstiloLista::elContagem},
        {2, "5", 2, false, TDificuldade::dfMedia, 5, TEstiloLista::elEscondida},
        {0, "0", 0, false, TDificuldade::dfNenhuma, 0, TEstiloLista::elNormal},
    };
    TJanelaDeTeste t;
    EXPECT_EQ(t.CampoNum("EditSecretas")->Valor(), 0);
    auto* lista = t.Controlo<QComboBox>("ComboBoxLista");
    ASSERT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->itemText(1), QStringLiteral("Só quantas são"));
    auto* minusculas = t.Controlo<QCheckBox>("CheckBoxMinusculas");
    auto* vista = t.Controlo<TVistaPagina>("VistaPagina");
    for (const auto& c : casos) {
        EscolherNivel(t, c.Nivel);
        t.Escrever("EditSecretas", QString::fromUtf8(c.Secretas));
        lista->setCurrentIndex(c.Lista);
        if (minusculas->isChecked() != c.Minusculas) {
            t.Clicar(minusculas);
        }
        const TLeituraOpcoes l = t.Janela().LerOpcoes();
        ASSERT_TRUE(l.Ok) << c.Secretas;
        EXPECT_EQ(l.Config.Dificuldade, c.Dificuldade) << c.Secretas;
        EXPECT_EQ(l.Config.Secretas, c.NumSecretas);
        EXPECT_EQ(l.Impressao.Lista, c.Estilo) << c.Secretas;
        EXPECT_EQ(l.Impressao.Minusculas, c.Minusculas) << c.Secretas;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return vista->Livro() && vista->Livro()->Impressao == l.Impressao &&
                       vista->Livro()->Config.Secretas == c.NumSecretas &&
                       vista->Livro()->Config.Dificuldade == c.Dificuldade;
            },
            2000))
            << c.Secretas;
    }
}

} // namespace
} // namespace zelta
