// A coluna da pré-visualização: a vista dentro de uma área que desliza quando a página está ao tamanho real, com
// os botões de folhear por cima e os do tamanho e do sorteio por baixo.
#include "app/PainelVista.hpp"

#include "app/Controlos.hpp"
#include "app/Conversoes.hpp"
#include "app/Estilo.hpp"
#include "app/VistaPagina.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace zelta {
namespace {

// Every button in the column is built here. They all get a minimum size of 40 × 30 and a tooltip
// decoded from UTF-8; the wider buttons only raise their minimum width afterwards.
QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto, const char* dica) {
    auto* b = ComTexto<QPushButton>(pai, nome, texto, 13);
    b->setMinimumSize(40, 30);
    b->setToolTip(QString::fromUtf8(dica));
    return b;
}

} // namespace

// The view is created without a parent. The setWidget call below hands it to the scroll area,
// which then owns it.
TPainelVista::TPainelVista(QWidget* pai)
    : QWidget(pai), FVista(new TVistaPagina), FRolagem(Criar<QScrollArea>(this, "RolagemVista")),
      FAnterior(Botao(this, "BitBtnPaginaAnterior", QStringLiteral("◀"), "A página anterior do livro.")),
      FSeguinte(Botao(this, "BitBtnPaginaSeguinte", QStringLiteral("▶"), "A página seguinte do livro.")),
      FPagina(Criar<QLabel>(this, "LabelPagina")),
      FTamanhoReal(Botao(this, "BitBtnTamanhoReal", QStringLiteral("Tamanho real"),
                         "Mostra a página ao tamanho do papel; outra vez, inteira na janela.\n"
                         "Um clique na página faz o mesmo.")),
      FSorteio(Botao(this, "BitBtnNovoSorteio", QStringLiteral("Novo sorteio"),
                     "Sorteia outros puzzles com as mesmas opções: «Gerar» faz o livro que aqui se vê.")) {
    setObjectName(QStringLiteral("ColunaVista"));
    FVista->setObjectName(QStringLiteral("VistaPagina"));
    FVista->setToolTip(QStringLiteral("O livro com estas opções, como «Gerar» o faz: a capa, as regras,\n"
                                      "o primeiro puzzle e as suas soluções."));
    FRolagem->setFrameShape(QFrame::NoFrame);
    FRolagem->setAlignment(Qt::AlignCenter);
    FRolagem->setWidget(FVista);
    FPagina->setFont(FonteDaJanela(13));
    FPagina->setAlignment(Qt::AlignCenter);
    FPagina->setMinimumWidth(120);
    // Making the button checkable lets its checked state hold the size mode. The toggled signal
    // then carries that state to DefinirTamanhoReal.
    FTamanhoReal->setCheckable(true);
    for (QPushButton* b : {FTamanhoReal, FSorteio}) {
        b->setMinimumWidth(130);
    }

    // The stretches on both sides keep the page arrows and the label centred over the page,
    // whatever the column width.
    auto* folhear = new QHBoxLayout;
    folhear->addStretch(1);
    folhear->addWidget(FAnterior);
    folhear->addWidget(FPagina);
    folhear->addWidget(FSeguinte);
    folhear->addStretch(1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(FTamanhoReal);
    botoes->addWidget(FSorteio);
    botoes->addStretch(1);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(8, 8, 8, 8);
    coluna->addLayout(folhear);
    // Stretch factor 1 gives the scroll area all the spare height, so the two button rows keep
    // only their own height.
    coluna->addWidget(FRolagem, 1);
    coluna->addLayout(botoes);

    connect(FAnterior, &QPushButton::clicked, this, [this] { Folhear(-1); });
    connect(FSeguinte, &QPushButton::clicked, this, [this] { Folhear(1); });
    // This listens to toggled, not clicked, so the toggle started by a click on the page takes the
    // same path as the button. The button state and the view size therefore cannot disagree.
    connect(FTamanhoReal, &QPushButton::toggled, this, [this](bool real) { DefinirTamanhoReal(real); });
    // AoSortear may be left empty, and calling an empty std::function throws, hence the check.
    connect(FSorteio, &QPushButton::clicked, this, [this] {
        if (AoSortear) {
            AoSortear();
        }
    });
    FVista->AoClicar = [this] { FTamanhoReal->toggle(); };
    // The button starts unchecked, so no toggled signal will ever apply the fitted mode. It is
    // applied here by hand.
    DefinirTamanhoReal(false);
    MostrarNavegacao();
}

void TPainelVista::MostrarLivro(TDadosLivro livro) {
    FVista->MostrarLivro(std::move(livro));
    if (FTamanhoReal->isChecked()) {
        // Outro formato, outra folha.
        FVista->setFixedSize(FVista->TamanhoReal());
    }
    // The arrows and label are refreshed because the new book may show a different number of
    // pages, and the view may have moved the current page back.
    MostrarNavegacao();
}

void TPainelVista::MostrarRecusa(const std::u16string& frase) {
    FVista->MostrarRecusa(frase);
    // After a refusal the view has no pages, so both arrows are disabled and the label is emptied.
    MostrarNavegacao();
}

void TPainelVista::PermitirSorteio(bool permitir) { FSorteio->setEnabled(permitir); }

// The step is clamped at 0 from below; MostrarPagina ignores an index past the last page. On the
// first page with step -1: max(0, -1) = 0, which is the current page, so nothing is redrawn.
void TPainelVista::Folhear(int passo) {
    const auto atual = static_cast<int>(FVista->PaginaAtual());
    FVista->MostrarPagina(static_cast<std::size_t>(std::max(0, atual + passo)));
    MostrarNavegacao();
}

void TPainelVista::DefinirTamanhoReal(bool real) {
    // Ao tamanho real a página é do tamanho do papel e a área desliza; senão cabe inteira no espaço que houver.
    FRolagem->setWidgetResizable(!real);
    if (real) {
        // Combined with a scroll area that is not resizable, the fixed size makes the page keep
        // its real size and scroll.
        FVista->setFixedSize(FVista->TamanhoReal());
    } else {
        // setFixedSize set both the minimum and the maximum, so both are reset here to let the
        // page follow the available space again.
        FVista->setMinimumSize(200, 283);
        FVista->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TPainelVista::MostrarNavegacao() {
    const std::size_t n = FVista->NumPaginas();
    const std::size_t i = FVista->PaginaAtual();
    // Example with 4 pages and i = 3: the back arrow is on, the next arrow is off (3 + 1 < 4 is
    // false), and the label reads "Puzzle 1 · 4 de 4" when that page is a puzzle.
    FAnterior->setEnabled(n > 0 && i > 0);
    FSeguinte->setEnabled(i + 1 < n);
    FPagina->setText(n == 0 ? QString()
                            : QStringLiteral("%1 · %2 de %3").arg(QTexto(FVista->NomeDaPagina())).arg(i + 1).arg(n));
}

} // namespace zelta
