// O diálogo das palavras próprias e o pequeno formulário do nome e do grupo com que a lista se guarda como tema.
// A lista relê-se inteira a cada tecla: tem dezenas de palavras, e a leitura é a dos ficheiros de temas.
#include "app/DialogoLista.hpp"

#include "app/Controlos.hpp"
#include "app/Conversoes.hpp"
#include "app/Estilo.hpp"
#include "book/Opcoes.hpp"
#include "core/Texto.hpp"
#include "themes/ListaPropria.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace zelta {
namespace {

// O grupo que a leitura dá a um tema sem «# Grupo:».
constexpr std::u16string_view GrupoPorOmissao = u"Os meus temas";
// As linhas recusadas que o diálogo mostra; as outras ficam numa reticência, e a lista corrige-se aos poucos.
constexpr std::size_t MaxRecusasAVista = 6;

// The button gets an object name so tests can find it, and it is returned so the caller can enable
// or disable it.
QPushButton* BotaoDaCaixa(QDialogButtonBox& caixa, const char* nome, const char* texto,
                          QDialogButtonBox::ButtonRole papel) {
    QPushButton* b = caixa.addButton(QString::fromUtf8(texto), papel);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// O nome e o grupo do tema novo; "Guardar" só com um nome escrito.
class TDialogoNomeDoTema final : public QDialog {
public:
    TDialogoNomeDoTema(const std::vector<std::u16string>& grupos, QWidget* pai) : QDialog(pai) {
        setObjectName(QStringLiteral("DialogoNomeDoTema"));
        setWindowTitle(QStringLiteral("Guardar como tema"));
        setFont(FonteDaJanela(15));
        EditNome = Criar<QLineEdit>(this, "EditNomeTema");
        // The name and the group share the same length limit, MaximoDoNome.
        EditNome->setMaxLength(static_cast<int>(MaximoDoNome));
        EditNome->setMinimumWidth(280);
        EditNome->setToolTip(QStringLiteral("O nome do tema, como aparece nas páginas do livro."));
        ComboBoxGrupo = Criar<QComboBox>(this, "ComboBoxGrupoTema");
        ComboBoxGrupo->setEditable(true);
        ComboBoxGrupo->lineEdit()->setMaxLength(static_cast<int>(MaximoDoNome));
        ComboBoxGrupo->setToolTip(QStringLiteral("O grupo do tema na lista «Livro»: um dos que há, ou um novo."));
        // The caller's list is copied so the default group can be appended at the end, only when
        // it is missing, without changing FGrupos.
        std::vector<std::u16string> oferecidos = grupos;
        if (std::find(oferecidos.begin(), oferecidos.end(), GrupoPorOmissao) == oferecidos.end()) {
            oferecidos.emplace_back(GrupoPorOmissao);
        }
        for (const std::u16string& g : oferecidos) {
            ComboBoxGrupo->addItem(QTexto(g));
        }
        // The default group starts selected, but the combo is editable, so the user can type a new
        // group.
        ComboBoxGrupo->setCurrentText(QTexto(std::u16string(GrupoPorOmissao)));
        auto* caixa = Criar<QDialogButtonBox>(this, "CaixaNomeDoTema");
        BitBtnGuardar = BotaoDaCaixa(*caixa, "BitBtnGuardarNomeTema", "Guardar", QDialogButtonBox::AcceptRole);
        BotaoDaCaixa(*caixa, "BitBtnCancelarNomeTema", "Cancelar", QDialogButtonBox::RejectRole);
        // Guardar starts disabled because the name starts empty. The textChanged connection below
        // re-enables it.
        BitBtnGuardar->setEnabled(false);
        auto* formulario = new QFormLayout(this);
        formulario->addRow(QStringLiteral("Nome do tema"), EditNome);
        formulario->addRow(QStringLiteral("Grupo"), ComboBoxGrupo);
        formulario->addRow(caixa);
        connect(EditNome, &QLineEdit::textChanged, this,
                [this] { BitBtnGuardar->setEnabled(!Aparar(U16(EditNome->text())).empty()); });
        connect(caixa, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(caixa, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }

    // The name is normalised to NFC before trimming, so the tema is saved in the same form that
    // Reler uses to read the list.
    std::u16string Nome() const { return std::u16string(Aparar(NormalizarNfc(U16(EditNome->text())))); }
    std::u16string Grupo() const {
        const std::u16string grupo(Aparar(NormalizarNfc(U16(ComboBoxGrupo->currentText()))));
        // An empty group falls back to the default group, the same one that reading gives a tema
        // without a group line.
        return grupo.empty() ? std::u16string(GrupoPorOmissao) : grupo;
    }

private:
    QLineEdit* EditNome = nullptr;
    QComboBox* ComboBoxGrupo = nullptr;
    QPushButton* BitBtnGuardar = nullptr;
};

} // namespace

std::u16string ContagemDaLista(const TRelatorioTema& relatorio) {
    // The accepted count always appears, even when it is zero. The repeated and rejected counts
    // are added only when they are above zero, each with the singular or plural wording passed in.
    std::u16string linha = Contagem(relatorio.Aceites, u"palavra aceite", u"palavras aceites");
    if (relatorio.Repetidas > 0) {
        linha += u", " + Contagem(relatorio.Repetidas, u"repetida", u"repetidas");
    }
    if (relatorio.Rejeitadas > 0) {
        linha += u", " + Contagem(relatorio.Rejeitadas, u"rejeitada", u"rejeitadas");
    }
    return linha + u".";
}

TDialogoLista::TDialogoLista(const std::u16string& texto, std::vector<std::u16string> grupos, QWidget* pai)
    : QDialog(pai), FGrupos(std::move(grupos)) {
    setObjectName(QStringLiteral("DialogoLista"));
    setWindowTitle(QStringLiteral("Palavras próprias"));
    setFont(FonteDaJanela(15));
    auto* explicacao =
        ComTexto<QLabel>(this, "LabelExplicacaoLista",
                         QStringLiteral("As palavras do livro: uma palavra ou expressão por linha, ou separadas por "
                                        "vírgulas ou pontos e vírgulas."),
                         15);
    explicacao->setWordWrap(true);
    EditLista = Criar<QPlainTextEdit>(this, "EditLista");
    EditLista->setFont(FonteDaJanela(17));
    EditLista->setMinimumSize(460, 240);
    EditLista->setTabChangesFocus(true);
    EditLista->setToolTip(QStringLiteral("Com acentos, espaços, hífenes e apóstrofos; maiúsculas ou minúsculas."));
    LabelContagem = Criar<QLabel>(this, "LabelContagemLista");
    LabelRecusas = Criar<QLabel>(this, "LabelRecusasLista");
    for (QLabel* l : {LabelContagem, LabelRecusas}) {
        l->setFont(FonteDaJanela(15));
        l->setWordWrap(true);
        // As linhas recusadas vêm do utilizador: nunca são lidas como HTML.
        l->setTextFormat(Qt::PlainText);
    }
    // Uma linha recusada lê-se de relance, sem confundir com a contagem.
    QPalette cor = LabelRecusas->palette();
    cor.setColor(QPalette::WindowText, QColor(0xA0, 0x1C, 0x1C));
    LabelRecusas->setPalette(cor);
    // "Guardar como tema…" à parte, à esquerda; "Usar" e "Cancelar" no sítio de sempre, à direita.
    const auto botao = [this](const char* nome, const char* texto) {
        auto* b = ComTexto<QPushButton>(this, nome, QString::fromUtf8(texto), 15);
        // Each button is 16 pixels wider than its own size hint and at least 34 high, so the
        // longer "Guardar como tema…" gets room as well.
        b->setMinimumSize(b->sizeHint().width() + 16, 34);
        return b;
    };
    BitBtnGuardarTema = botao("BitBtnGuardarTema", "Guardar como tema…");
    BitBtnUsar = botao("BitBtnUsar", "Usar");
    BitBtnCancelarLista = botao("BitBtnCancelarLista", "Cancelar");
    // As the default button, Usar is the one that Enter triggers.
    BitBtnUsar->setDefault(true);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BitBtnGuardarTema);
    botoes->addStretch(1);
    botoes->addWidget(BitBtnUsar);
    botoes->addWidget(BitBtnCancelarLista);
    BitBtnUsar->setToolTip(QStringLiteral("Faz o livro destas palavras, enquanto o programa estiver aberto."));
    BitBtnGuardarTema->setToolTip(
        QStringLiteral("Guarda as palavras aceites como um tema na pasta dos temas, como «Importar»."));
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(explicacao);
    coluna->addWidget(EditLista, 1);
    coluna->addWidget(LabelContagem);
    coluna->addWidget(LabelRecusas);
    coluna->addSpacing(4);
    coluna->addLayout(botoes);

    // The initial text is set before textChanged is connected, so Reler is called once explicitly
    // to fill the labels and button states for it.
    EditLista->setPlainText(QTexto(texto));
    Reler();
    connect(EditLista, &QPlainTextEdit::textChanged, this, [this] { Reler(); });
    connect(BitBtnUsar, &QPushButton::clicked, this, [this] { Usar(); });
    connect(BitBtnGuardarTema, &QPushButton::clicked, this, [this] { GuardarComoTema(); });
    connect(BitBtnCancelarLista, &QPushButton::clicked, this, &QDialog::reject);
}

std::u16string TDialogoLista::Texto() const { return U16(EditLista->toPlainText()); }

void TDialogoLista::Reler() {
    // Only the copy that is read is normalised to NFC; the editor and Texto keep what the user
    // typed exactly.
    const TTemaLido lido = LerListaPropria(NormalizarNfc(Texto()));
    const TRelatorioTema& r = lido.Relatorio;
    LabelContagem->setText(QTexto(ContagemDaLista(r)));
    std::u16string recusas;
    // The first MaxRecusasAVista detail lines are joined with line breaks, with no separator
    // before the first.
    for (std::size_t i = 0; i < r.Detalhe.size() && i < MaxRecusasAVista; ++i) {
        recusas += (i == 0 ? u"" : u"\n") + r.Detalhe[i];
    }
    // The ellipsis appears whenever more lines were rejected than are shown. For example, 9
    // rejections with 9 details show 6 lines plus "…". With 5 rejections but only 3 details, the 3
    // lines still end in "…".
    if (static_cast<std::size_t>(r.Rejeitadas) > std::min(r.Detalhe.size(), MaxRecusasAVista)) {
        recusas += u"\n…";
    }
    LabelRecusas->setText(QTexto(recusas));
    // With no rejected lines, the label is hidden so it takes up no space.
    LabelRecusas->setVisible(!recusas.empty());
    const bool algumaAceite = r.Aceites > 0;
    // Both ways out, Usar and Guardar como tema, need at least one accepted word.
    BitBtnUsar->setEnabled(algumaAceite);
    BitBtnGuardarTema->setEnabled(algumaAceite);
}

void TDialogoLista::Usar() {
    // Usar leaves the name and group empty and returns the raw editor text.
    FResultado = {TAcaoLista::alUsar, Texto(), {}, {}};
    accept();
}

void TDialogoLista::GuardarComoTema() {
    TDialogoNomeDoTema nome(FGrupos, this);
    // Cancelling the name dialog leaves this dialog open and FResultado untouched.
    if (nome.exec() != QDialog::Accepted) {
        return;
    }
    FResultado = {TAcaoLista::alGuardar, Texto(), nome.Nome(), nome.Grupo()};
    accept();
}

} // namespace zelta
