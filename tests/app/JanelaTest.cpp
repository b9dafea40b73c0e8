/*
 * Exercises the main window through TJanelaDeTeste, one fresh window per test, so no test depends
 * on another's state. Controls are driven with the helper's Escrever, Clicar, EscolherRadio and
 * EscolherLivro, and results are read back from the status line (Estado), the summary (Resumo),
 * LerOpcoes or the widgets themselves. The preview's book is polled with QTest::qWaitFor for up to
 * 2000 ms rather than read at once, so the test allows it to arrive after the change that caused
 * it. Ranges of numeric fields are compared as TIntervalo triples, so one assertion covers
 * minimum, maximum and value together.
 */
#include "Apoio.hpp"

#include "app/Conversoes.hpp"
#include "app/VistaPagina.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QWheelEvent>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace zelta {
namespace {

using teste::TJanelaDeTeste;

// Triple of minimum, maximum and current value of a numeric field; the defaulted == lets EXPECT_EQ
// compare whole triples, and << makes gtest print a failure as "[min, max] = value".
struct TIntervalo {
    std::int32_t Min, Max, Valor;
    friend bool operator==(const TIntervalo&, const TIntervalo&) = default;
    friend std::ostream& operator<<(std::ostream& o, const TIntervalo& i) {
        return o << "[" << i.Min << ", " << i.Max << "] = " << i.Valor;
    }
};

TIntervalo IntervaloDe(TJanelaDeTeste& t, const char* campo) {
    TCampoNumero* c = t.CampoNum(campo);
    // A field with no value reads as -999, so an empty field fails the comparison instead of
    // throwing on the optional.
    return {c->Minimo(), c->Maximo(), c->Valor().value_or(-999)};
}

TEST(Janela, ArrancaComNaturezaOsIntervalosEOResumo) {
    TJanelaDeTeste t;
    EXPECT_EQ(t.Janela().windowTitle(), QStringLiteral("ZELTA | Orvalen"));
    EXPECT_EQ(t.Entradas(),
              (QStringList{"Natureza", "Ciência", "Portugal", "Mundo", "Dia a Dia", "Cultura e Lazer", "Infância",
                           "Festas e Estações", "Memórias", "Verbos", "Mix de Temas", "Dicionário"}));
    EXPECT_EQ(t.Livros()->currentText(), QStringLiteral("Natureza"));
    EXPECT_EQ(t.Controlo<TGrupoRadio>("RadioGroupTamanho")->ItemIndex(), 2);
    EXPECT_EQ(t.Controlo<TGrupoRadio>("RadioGroupDirecoes")->ItemIndex(), 2);
    // Natureza tem palavras de mais de 15 letras: o lado 15 é que limita o máximo.
    EXPECT_EQ(IntervaloDe(t, "EditMinLetras"), (TIntervalo{3, 6, 4}));
    EXPECT_EQ(IntervaloDe(t, "EditMaxLetras"), (TIntervalo{3, 15, 12}));
    EXPECT_EQ(IntervaloDe(t, "EditNumPalavras"), (TIntervalo{10, 20, 20}));
    EXPECT_EQ(IntervaloDe(t, "EditNumPuzzles"), (TIntervalo{7, 500, 30}));
    // The summary restates the defaults checked above: 30 puzzles, side 15, up to 20 words,
    // letters from the minimum value 4 to the maximum value 12.
    EXPECT_EQ(t.Resumo(),
              QStringLiteral("30 puzzles · 15 × 15 · Natureza (7 temas) · Todas · até 20 palavras de 4 a 12 letras"));
    EXPECT_TRUE(t.Botao("BitBtnGerar")->isEnabled());
    EXPECT_TRUE(t.Botao("BitBtnImportar")->isEnabled());
    EXPECT_FALSE(t.Botao("BitBtnCancelar")->isEnabled());
    EXPECT_FALSE(t.Controlo<QCheckBox>("CheckBoxAcentos")->isChecked());
    EXPECT_TRUE(t.Controlo<QCheckBox>("CheckBoxAbrirPDF")->isChecked());
    EXPECT_EQ(t.Controlo<QLineEdit>("EditTituloLivro")->maxLength(), 40);
    EXPECT_EQ(t.Controlo<QProgressBar>("ProgressBarLote")->value(), 0);
    EXPECT_TRUE(t.Botao("BitBtnImportar")
                    ->toolTip()
                    .startsWith(QStringLiteral(
                        "Importar um tema: ficheiro de texto (.txt, em UTF-8, UTF-16 ou Windows-1252)")));
    // Both the dictionary and the blacklist must be loaded into the catalog by the time the window
    // exists.
    EXPECT_FALSE(t.Janela().Catalogo().Dicionario.Palavras.empty());
    EXPECT_FALSE(t.Janela().Catalogo().ListaNegra.empty());
}

// Em píxeis lógicos, com uma barra de 40 píxeis: 1366 × 768 a 100 % e a 200 %, 1024 × 600 a 100 %.
TEST(Janela, CabeNoEcraSemDeslizarParaOLado) {
    TJanelaDeTeste t;
    // The logical sizes from the comment above: 1366 × 768 minus the 40-pixel bar gives 728; the
    // 200 % case halves it to 683 × 364; 1024 × 600 gives 560.
    const QRect ecras[] = {QRect(0, 0, 1366, 728), QRect(0, 0, 683, 364), QRect(0, 0, 1024, 560)};
    auto* rolagem = t.Controlo<QScrollArea>("RolagemJanela");
    // A button passes only if its whole rectangle, mapped into window coordinates, lies inside the
    // window and its visible region is its full rect, so a button clipped by the scroll area or
    // covered by another widget fails.
    const auto botoesAVista = [&t] {
        for (const char* nome : {"BitBtnAbrirLivro", "BitBtnGerar", "BitBtnSair"}) {
            QPushButton* b = t.Botao(nome);
            if (!t.Janela().rect().contains(QRect(b->mapTo(&t.Janela(), QPoint(0, 0)), b->size())) ||
                b->visibleRegion().boundingRect() != b->rect()) {
                return false;
            }
        }
        return true;
    };
    for (const QRect& disponivel : ecras) {
        t.Janela().AjustarAoEcra(disponivel);
        t.Janela().show();
        QApplication::processEvents();
        // Streaming the width names which of the three screens failed.
        EXPECT_TRUE(disponivel.contains(t.Janela().geometry())) << disponivel.width();
        // O que não cabe desliza só para baixo: a largura mínima do conteúdo cabe ao lado da barra vertical.
        const int largura = rolagem->width() - rolagem->verticalScrollBar()->sizeHint().width();
        EXPECT_LE(rolagem->widget()->minimumSizeHint().width(), largura) << disponivel.width();
        // Os botões nunca deslizam para fora.
        EXPECT_TRUE(botoesAVista()) << disponivel.width();
    }
    // Nem com três frases na linha de estado.
    t.Janela().AjustarAoEcra(ecras[0]);
    // Each of these four changes is checked only through the count below: the status line must
    // then hold exactly three sentences containing «vale a opção dada», making it three lines tall
    // while the buttons still have to stay in view.
    t.Controlo<QComboBox>("ComboBoxDificuldade")->setCurrentIndex(1);
    t.EscolherRadio("RadioGroupDirecoes", 2);
    t.Escrever("EditMaxLetras", QStringLiteral("9"));
    t.Escrever("EditNumPalavras", QStringLiteral("12"));
    QApplication::processEvents();
    EXPECT_EQ(t.Estado().count(QStringLiteral("vale a opção dada")), 3) << t.Estado().toStdString();
    EXPECT_TRUE(botoesAVista());
    // A 1366 × 768 a página fica ao lado das opções, com pelo menos metade da janela.
    t.Janela().AjustarAoEcra(QRect(0, 0, 1366, 728));
    QApplication::processEvents();
    auto* coluna = t.Controlo<QWidget>("ColunaVista");
    // The preview column must start no further left than the options group is wide, and be at
    // least half the window wide.
    EXPECT_GE(coluna->mapTo(&t.Janela(), QPoint(0, 0)).x(), t.Controlo<QWidget>("GroupBoxLivro")->width());
    EXPECT_GE(coluna->width() * 2, t.Janela().width());
}

TEST(Janela, EtiquetasDosCamposComUmSoTamanhoDeLetraEInteiras) {
    TJanelaDeTeste t;
    t.Janela().show();
    QApplication::processEvents();
    // The first label's pixel size is the reference that every label in the list must share.
    const int px = t.Controlo<QLabel>("LabelMinLetras")->font().pixelSize();
    for (const char* nome : {"LabelMinLetras", "LabelMaxLetras", "LabelNumPalavras", "LabelNumPuzzles",
                             "LabelTituloLivro", "LabelLivro", "LabelForma", "LabelFormato", "LabelMensagem"}) {
        auto* etiqueta = t.Controlo<QLabel>(nome);
        // Uma secção escondida não se dispõe: mostra-se a da etiqueta, quando está numa.
        auto* seccoes = t.Controlo<QTabWidget>("SeccoesOpcoes");
        // indexOf gives -1 when the label's parent is not a tab page, and then no section is
        // switched.
        if (const int i = seccoes->indexOf(etiqueta->parentWidget()); i >= 0) {
            seccoes->setCurrentIndex(i);
            QApplication::processEvents();
        }
        EXPECT_EQ(etiqueta->font().pixelSize(), px) << nome;
        // A label narrower than its size hint would be truncated.
        EXPECT_GE(etiqueta->width(), etiqueta->sizeHint().width()) << nome;
    }
}

TEST(Janela, CadaControloTemUmaDica) {
    TJanelaDeTeste t;
    for (QWidget* w : t.Janela().findChildren<QWidget*>()) {
        // Only buttons, line edits, combo boxes and radio groups count as controls needing their
        // own tooltip.
        const bool controlo = qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr ||
                              qobject_cast<QComboBox*>(w) != nullptr || dynamic_cast<TGrupoRadio*>(w) != nullptr;
        // Os botões de opção e as setas herdam a dica do grupo ou do campo a que pertencem.
        const bool parte = qobject_cast<QRadioButton*>(w) != nullptr || w->objectName().startsWith("UpDown") ||
                           w->parentWidget()->objectName().startsWith("UpDown") ||
                           qobject_cast<QLineEdit*>(w->parentWidget()) != nullptr ||
                           qobject_cast<QComboBox*>(w->parentWidget()) != nullptr;
        // Controls hidden within the window are skipped, so only what the user can reach is
        // required to have a tip.
        if (controlo && !parte && w->isVisibleTo(&t.Janela())) {
            EXPECT_FALSE(w->toolTip().isEmpty()) << w->objectName().toStdString();
        }
    }
    // The tooltip carries the current range, 10 to 20 words at the default 15 × 15.
    EXPECT_TRUE(t.CampoNum("EditNumPalavras")->toolTip().contains(QStringLiteral("de 10 a 20")))
        << t.CampoNum("EditNumPalavras")->toolTip().toStdString();
}

TEST(Janela, APaginaSegueAsOpcoesEMostraARecusa) {
    TJanelaDeTeste t;
    auto* vista = t.Controlo<TVistaPagina>("VistaPagina");
    const auto esperar = [&vista](auto condicao) { return QTest::qWaitFor([&] { return condicao(*vista); }, 2000); };
    // The first wait makes sure the initial book has reached the preview before the size change,
    // so the next wait sees the change and not the initial state.
    ASSERT_TRUE(esperar([](const TVistaPagina& v) { return v.Livro() && v.Livro()->Puzzles[0].Lado == 15; }));
    t.EscolherRadio("RadioGroupTamanho", 3);
    EXPECT_TRUE(esperar([](const TVistaPagina& v) { return v.Livro() && v.Livro()->Puzzles[0].Lado == 20; }));
    // Folheia-se da capa às regras, ao primeiro puzzle e às soluções, e não além delas.
    EXPECT_EQ(vista->NomeDaPagina(), u"Capa");
    // Soluções is listed twice: the fourth click is on the last page and leaves the preview there,
    // which the disabled button and "4 de 4" then confirm.
    for (const char16_t* nome : {u"Regras", u"Puzzle 1", u"Soluções", u"Soluções"}) {
        t.Clicar(t.Botao("BitBtnPaginaSeguinte"));
        EXPECT_EQ(vista->NomeDaPagina(), nome);
    }
    EXPECT_FALSE(t.Botao("BitBtnPaginaSeguinte")->isEnabled());
    EXPECT_EQ(t.Texto("LabelPagina"), QStringLiteral("Soluções · 4 de 4"));
    // An empty word count makes the options invalid; the preview must drop its book and hold a
    // refusal whose text equals the status line.
    t.Escrever("EditNumPalavras", QString());
    EXPECT_TRUE(esperar([](const TVistaPagina& v) { return !v.Livro() && !v.Recusa().empty(); }));
    EXPECT_EQ(QTexto(vista->Recusa()), t.Estado());
}

TEST(Janela, LadoELivroAjustamIntervalosEValores) {
    TJanelaDeTeste t;
    t.EscolherRadio("RadioGroupTamanho", 0);
    // At index 0 the word count is pinned to 10 and the maximum letters cap at 10, while the
    // minimum-letter range stays as at 15 × 15.
    EXPECT_EQ(IntervaloDe(t, "EditNumPalavras"), (TIntervalo{10, 10, 10}));
    EXPECT_EQ(IntervaloDe(t, "EditMaxLetras"), (TIntervalo{3, 10, 10}));
    EXPECT_EQ(IntervaloDe(t, "EditMinLetras"), (TIntervalo{3, 6, 4}));
    // O que a grelha pequena baixou volta quando o intervalo o deixa: 20 palavras e 12 letras em 15 × 15.
    t.EscolherRadio("RadioGroupTamanho", 2);
    EXPECT_EQ(IntervaloDe(t, "EditNumPalavras"), (TIntervalo{10, 20, 20}));
    EXPECT_EQ(IntervaloDe(t, "EditMaxLetras"), (TIntervalo{3, 15, 12}));
    // Uma escolha feita na grelha pequena passa a ser a do utilizador; um valor escrito acima do máximo conta
    // como o máximo de então.
    t.EscolherRadio("RadioGroupTamanho", 1);
    t.Escrever("EditNumPalavras", QStringLiteral("12"));
    t.Escrever("EditMaxLetras", QStringLiteral("40"));
    EXPECT_EQ(IntervaloDe(t, "EditMaxLetras"), (TIntervalo{3, 12, 12}));
    t.EscolherRadio("RadioGroupTamanho", 3);
    // On the 20 × 20 grid the ranges widen to 30 words and 19 letters, but the values written by
    // hand stay at 12.
    EXPECT_EQ(IntervaloDe(t, "EditNumPalavras"), (TIntervalo{10, 30, 12}));
    EXPECT_EQ(IntervaloDe(t, "EditMaxLetras"), (TIntervalo{3, 19, 12}));

    // Mix: o mínimo de puzzles desce para 1 sem mexer no valor.
    t.EscolherLivro(QStringLiteral("Mix de Temas"));
    // Mix lowers the puzzle minimum to 1 and keeps the value 30.
    EXPECT_EQ(IntervaloDe(t, "EditNumPuzzles"), (TIntervalo{1, 500, 30}));
    t.Escrever("EditNumPuzzles", QStringLiteral("2"));
    EXPECT_TRUE(t.Botao("BitBtnGerar")->isEnabled());
    // Dia a Dia tem 9 temas: o novo mínimo sobe o valor.
    t.EscolherLivro(QStringLiteral("Dia a Dia"));
    EXPECT_EQ(IntervaloDe(t, "EditNumPuzzles"), (TIntervalo{9, 500, 9}));
    // Escrito depois abaixo do mínimo, fica; a análise é que recusa.
    t.Escrever("EditNumPuzzles", QStringLiteral("8"));
    // The field keeps 8 below its minimum of 9; the refusal comes from the analysis and disables
    // Gerar.
    EXPECT_EQ(IntervaloDe(t, "EditNumPuzzles"), (TIntervalo{9, 500, 8}));
    EXPECT_EQ(t.Estado(), QStringLiteral("O grupo Dia a Dia tem 9 temas: peça pelo menos 9 puzzles."));
    EXPECT_FALSE(t.Botao("BitBtnGerar")->isEnabled());
}

TEST(Janela, TextoEscritoFicaEGerarDesligaComAFraseCerta) {
    const struct {
        const char* Campo;
        const char* Texto;
        const char* Estado;
    } casos[] = {
        {"EditMinLetras", "2", "O mínimo de letras tem de estar entre 3 e 6."},
        {"EditNumPuzzles", "", "Indique o número de puzzles."},
        {"EditMaxLetras", "doze", "Indique o máximo de letras."},
        {"EditNumPalavras", " ", "Indique o número de palavras."},
        {"EditSecretas", "6", "As palavras secretas vão de 0 a 5 por puzzle."},
        {"EditSecretas", "-1", "As palavras secretas vão de 0 a 5 por puzzle."},
        {"EditSecretas", "", "Indique o número de palavras secretas."},
    };
    // A new window for each case, so one refused value does not carry into the next case.
    for (const auto& c : casos) {
        TJanelaDeTeste t;
        t.Escrever(c.Campo, QString::fromUtf8(c.Texto));
        // The text stays exactly as typed, even when invalid, such as "doze" or a single space.
        EXPECT_EQ(t.Controlo<QLineEdit>(c.Campo)->text(), QString::fromUtf8(c.Texto)) << c.Campo;
        EXPECT_EQ(t.Estado(), QString::fromUtf8(c.Estado)) << c.Campo;
        EXPECT_FALSE(t.Botao("BitBtnGerar")->isEnabled()) << c.Campo;
    }
}

// A roda do rato sobre uma lista ou um campo sem o foco não muda nada e volta ignorada, para o Qt a passar à área
// que desliza a janela.
TEST(Janela, RodaSemFocoNaoMudaListasNemCampos) {
    TJanelaDeTeste t;
    for (const char* nome :
         {"ComboBoxLivro", "ComboBoxForma", "ComboBoxFormato", "ComboBoxFonte", "ComboBoxMensagem", "EditNumPuzzles"}) {
        auto* controlo = t.Controlo<QWidget>(nome);
        const QString antes = t.Resumo();
        const QPointF centro = QRectF(controlo->rect()).center();
        // angleDelta (0, -120) is one notch downwards; the final false means the direction is not
        // inverted.
        QWheelEvent roda(centro, controlo->mapToGlobal(centro), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(controlo, &roda);
        EXPECT_EQ(t.Resumo(), antes) << nome;
        // The event must come back unaccepted, so Qt passes it on to the window's scroll area.
        EXPECT_FALSE(roda.isAccepted()) << nome;
    }
}

TEST(Janela, TituloEAbrirPdfNaoRefrescam) {
    TJanelaDeTeste t;
    auto* estado = t.Controlo<QLabel>("LabelEstado");
    // The marker planted in the status label survives only changes that do not refresh it.
    estado->setText(QStringLiteral("marca"));
    t.Escrever("EditTituloLivro", QStringLiteral("O meu livro"));
    t.Clicar(t.Controlo<QCheckBox>("CheckBoxAbrirPDF"));
    EXPECT_EQ(estado->text(), QStringLiteral("marca"));
    EXPECT_FALSE(t.Controlo<QCheckBox>("CheckBoxAbrirPDF")->isChecked());
    // As opções do livro refrescam: a marca desaparece.
    t.Clicar(t.Controlo<QCheckBox>("CheckBoxAcentos"));
    EXPECT_NE(estado->text(), QStringLiteral("marca"));
}

// O formato e as duas caixas da impressão entram nas opções e na análise: o que não cabe é recusado na linha
// de estado, como as outras opções.
TEST(Janela, FormatoEImpressaoNaAnaliseENasOpcoes) {
    TJanelaDeTeste t;
    // On 20 × 20 with A4, Gerar starts enabled; only letra grande then limits the grid to 15 × 15.
    t.EscolherRadio("RadioGroupTamanho", 3);
    EXPECT_TRUE(t.Botao("BitBtnGerar")->isEnabled());
    t.Clicar(t.Controlo<QCheckBox>("CheckBoxLetraGrande"));
    EXPECT_EQ(t.Estado(), QStringLiteral("Em A4 em letra grande, a maior grelha que cabe é 15 × 15."));
    EXPECT_FALSE(t.Botao("BitBtnGerar")->isEnabled());
    // Index 4 is the 6 × 9 pol. format, as the next message confirms.
    t.Controlo<QComboBox>("ComboBoxFormato")->setCurrentIndex(4);
    t.Clicar(t.Controlo<QCheckBox>("CheckBoxEncadernar"));
    EXPECT_EQ(t.Estado(), QStringLiteral("Em 6 × 9 pol. em letra grande e para encadernar, a maior grelha que cabe é "
                                         "10 × 10."));
    // Em 6 × 9 e letra grande só o 10 × 10 se oferece.
    for (int i = 0; i < 4; ++i) {
        // With both boxes checked only item 0 (10 × 10) stays enabled.
        EXPECT_EQ(t.Controlo<TGrupoRadio>("RadioGroupTamanho")->Item(i)->isEnabled(), i == 0) << i;
    }
    t.EscolherRadio("RadioGroupTamanho", 0);
    EXPECT_TRUE(t.Botao("BitBtnGerar")->isEnabled());
    const TLeituraOpcoes l = t.Janela().LerOpcoes();
    // The whole print options value is compared at once: format 6 × 9 with both boxes checked.
    EXPECT_EQ(l.Impressao, (TOpcoesImpressao{TFormatoPagina::fp6x9, true, true}));
}

// A letra escolhida entra nas opções e a pré-visualização desenha-se nela.
TEST(Janela, LetraNasOpcoesENaPagina) {
    TJanelaDeTeste t;
    auto* combo = t.Controlo<QComboBox>("ComboBoxFonte");
    EXPECT_EQ(t.Texto("LabelFonte"), QStringLiteral("Letra"));
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("OpenDyslexic"));
    EXPECT_EQ(t.Janela().LerOpcoes().Impressao.Fonte, TFonteLivro::flLiberation);
    auto* vista = t.Controlo<TVistaPagina>("VistaPagina");
    const auto naLetra = [&](TFonteLivro f) {
        return QTest::qWaitFor([&] { return vista->Livro() && vista->Livro()->Impressao.Fonte == f; }, 2000);
    };
    // Waiting for the first font before switching keeps the later waits from passing on a stale
    // book.
    ASSERT_TRUE(naLetra(TFonteLivro::flLiberation));
    combo->setCurrentIndex(2);
    EXPECT_EQ(t.Janela().LerOpcoes().Impressao.Fonte, TFonteLivro::flOpenDyslexic);
    EXPECT_TRUE(naLetra(TFonteLivro::flOpenDyslexic));
    combo->setCurrentIndex(1);
    EXPECT_TRUE(naLetra(TFonteLivro::flAndika));
}

TEST(Janela, LerOpcoesLeOQueEstaNosControlos) {
    TJanelaDeTeste t;
    t.EscolherRadio("RadioGroupTamanho", 3);
    t.EscolherRadio("RadioGroupDirecoes", 1);
    // The title is read back trimmed, "O Mar" with no surrounding spaces.
    t.Escrever("EditTituloLivro", QStringLiteral("  O Mar  "));
    t.Clicar(t.Controlo<QCheckBox>("CheckBoxAcentos"));
    t.EscolherLivro(QStringLiteral("Dicionário"));
    TLeituraOpcoes l = t.Janela().LerOpcoes();
    ASSERT_TRUE(l.Ok);
    EXPECT_EQ(l.Config.Lado, 20);
    // Directions index 1 reads as mdDiagonais.
    EXPECT_EQ(l.Config.Modo, TModoDirecoes::mdDiagonais);
    EXPECT_TRUE(l.Config.Acentos);
    EXPECT_FALSE(l.Config.Mix);
    EXPECT_EQ(l.Config.Grupo, u"Dicionário");
    EXPECT_EQ(l.Config.Titulo, u"O Mar");
    // With no seed source set, the seed reads as 0 from the controls.
    EXPECT_EQ(l.Config.Semente, 0U);

    t.EscolherLivro(QStringLiteral("Mix de Temas"));
    l = t.Janela().LerOpcoes();
    EXPECT_TRUE(l.Config.Mix);
    // Under Mix the group is empty and the summary's third field shows just "Mix".
    EXPECT_EQ(l.Config.Grupo, u"");
    EXPECT_EQ(t.Resumo().section(QStringLiteral(" · "), 2, 2), QStringLiteral("Mix"));
}

} // namespace
} // namespace zelta
