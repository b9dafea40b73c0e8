// O grupo de opções com índice e o campo numérico com setas.
#include "app/Controlos.hpp"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace zelta {

namespace {

// Recusa a roda quando o controlo não tem o foco: o evento, ignorado, segue para o pai.
class TFiltroDaRoda final : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true keeps the control from handling the wheel itself, and because the event is
    // marked as ignored, Qt offers it to the parent next. The cast to QWidget relies on the filter
    // being installed only on widgets, as SemRodaSemFoco does.
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() == QEvent::Wheel && !static_cast<QWidget*>(alvo)->hasFocus()) {
            evento->ignore();
            return true;
        }
        // Every other event, and the wheel on a focused control, goes through untouched.
        return QObject::eventFilter(alvo, evento);
    }
};

} // namespace

void SemRodaSemFoco(QWidget& controlo) {
    // Sem o foco pela roda: só um clique ou o teclado o dão.
    controlo.setFocusPolicy(Qt::StrongFocus);
    // The filter is a child of the control, so it is destroyed along with it and needs no separate
    // cleanup.
    controlo.installEventFilter(new TFiltroDaRoda(&controlo));
}

// Each button's id in the QButtonGroup equals its position in itens and in FItens, so ItemIndex,
// DefinirItemIndex and Item all count the same way from 0.
TGrupoRadio::TGrupoRadio(const QString& titulo, const QStringList& itens, QWidget* pai)
    : QGroupBox(titulo, pai), FGrupo(new QButtonGroup(this)) {
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(8, 14, 8, 8);
    coluna->setSpacing(6);
    for (qsizetype i = 0; i < itens.size(); ++i) {
        auto* botao = new QRadioButton(itens[i], this);
        botao->setObjectName(QStringLiteral("Item%1").arg(i));
        coluna->addWidget(botao);
        FGrupo->addButton(botao, static_cast<int>(i));
        FItens.push_back(botao);
    }
    coluna->addStretch(1);
    // Um só aviso por mudança: o do botão que ficou escolhido.
    connect(FGrupo, &QButtonGroup::idToggled, this, [this](int, bool escolhido) {
        if (escolhido && AoMudar) {
            AoMudar();
        }
    });
}

// Ids start at 0, so checkedId's −1 only ever means nothing is chosen.
std::int32_t TGrupoRadio::ItemIndex() const { return FGrupo->checkedId(); }

void TGrupoRadio::DefinirItemIndex(std::int32_t indice) {
    // An out-of-range index is ignored. A valid one unchecks the others in the exclusive group and
    // triggers AoMudar only if the choice actually changes.
    if (indice >= 0 && static_cast<std::size_t>(indice) < FItens.size()) {
        FItens[static_cast<std::size_t>(indice)]->setChecked(true);
    }
}

QRadioButton* TGrupoRadio::Item(std::int32_t indice) const {
    return indice >= 0 && static_cast<std::size_t>(indice) < FItens.size() ? FItens[static_cast<std::size_t>(indice)]
                                                                           : nullptr;
}

std::optional<std::int32_t> LerInteiroDeTexto(const QString& texto) {
    const QString t = texto.trimmed();
    bool ok = false;
    // Reading into 64 bits lets out-of-range values fail instead of wrapping. For example, "  42 "
    // gives 42, while "3000000000", "" and "4x" all give nullopt.
    const qlonglong v = t.toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(v);
}

// The arrows are created on pai, not on the field, so they are a sibling that the parent's layout
// places next to the field.
TCampoNumero::TCampoNumero(QWidget* pai) : QLineEdit(pai), FSetas(new TSetasNumero(this, pai)) {
    // textChanged also fires for setText, so DefinirValor and Passo notify AoMudar just as typing
    // does.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (AoMudar) {
            AoMudar();
        }
    });
}

std::optional<std::int32_t> TCampoNumero::Valor() const { return LerInteiroDeTexto(text()); }

void TCampoNumero::DefinirValor(std::int32_t valor) { setText(QString::number(valor)); }

void TCampoNumero::Passo(std::int32_t sentido) {
    const auto atual = Valor();
    // Adding in 64 bits avoids overflow at the int32 limit. The upper bound max(FMinimo, FMaximo)
    // keeps std::clamp's precondition lo ≤ hi even if the maximum was set below the minimum. For
    // example, with a range of 0 to 100, text "100" plus 1 gives 101, which is clamped to 100.
    // Text "-5" plus 1 gives −4, which is clamped to 0.
    std::int64_t novo = atual ? static_cast<std::int64_t>(*atual) + sentido : FMinimo;
    novo = std::clamp<std::int64_t>(novo, FMinimo, std::max(FMinimo, FMaximo));
    // The text is rewritten only when the number changes or when it was not a number, so stepping
    // at a limit raises no AoMudar.
    if (!atual || novo != *atual) {
        DefinirValor(static_cast<std::int32_t>(novo));
    }
}

void TCampoNumero::keyPressEvent(QKeyEvent* evento) {
    // As setas do teclado fazem o mesmo que as do controlo.
    if (evento->key() == Qt::Key_Up || evento->key() == Qt::Key_Down) {
        Passo(evento->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

TSetasNumero::TSetasNumero(TCampoNumero* campo, QWidget* pai)
    : QWidget(pai), FCima(new QToolButton(this)), FBaixo(new QToolButton(this)) {
    FCima->setArrowType(Qt::UpArrow);
    FBaixo->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {FCima, FBaixo}) {
        // Auto-repeat repeats clicked while a button is held down. NoFocus keeps the typing focus
        // in the field.
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    // The field is the connection's context, so the connections end when the field is destroyed.
    connect(FCima, &QToolButton::clicked, campo, [campo] { campo->Passo(1); });
    connect(FBaixo, &QToolButton::clicked, campo, [campo] { campo->Passo(-1); });
}

void TSetasNumero::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    // With an odd height, the lower arrow gets the extra pixel: 25 splits into 12 and 13.
    const int metade = height() / 2;
    FCima->setGeometry(0, 0, width(), metade);
    FBaixo->setGeometry(0, metade, width(), height() - metade);
}

} // namespace zelta
