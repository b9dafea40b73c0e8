// O painel das opções: a construção dos controlos em disposições do Qt, a leitura deles e os limites que cada
// mudança lhes põe; as dicas estão em PainelDicas.
#include "app/PainelOpcoes.hpp"

#include "app/Controlos.hpp"
#include "app/Conversoes.hpp"
#include "app/Estilo.hpp"
#include "book/Dificuldade.hpp"
#include "book/FormaDoLivro.hpp"
#include "book/Opcoes.hpp"
#include "book/Producao.hpp"
#include "core/Texto.hpp"
#include "generation/Formas.hpp"
#include "print/Isbn.hpp"
#include "themes/ListaPropria.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

namespace zelta {
namespace {

// The texts are C literals with accented letters, hence fromUtf8. Caixa and Lista build checkboxes
// and combos the same way.
QLabel* Etiqueta(QWidget* pai, const char* nome, const char* texto) {
    return ComTexto<QLabel>(pai, nome, QString::fromUtf8(texto), 15);
}

QCheckBox* Caixa(QWidget* pai, const char* nome, const char* texto, bool marcada) {
    auto* c = ComTexto<QCheckBox>(pai, nome, QString::fromUtf8(texto), 17);
    c->setChecked(marcada);
    return c;
}

// Not editable, so the choice is always one of the items added. The readers of these lists map
// that choice back by position or by the item's text.
QComboBox* Lista(QWidget* pai, const char* nome) {
    auto* c = Criar<QComboBox>(pai, nome);
    c->setEditable(false);
    c->setFont(FonteDaJanela(17));
    c->setMinimumHeight(31);
    SemRodaSemFoco(*c);
    return c;
}

// A etiqueta e a lista lado a lado; com encostada, a linha acaba na lista, senão a lista estica até ao fim.
QHBoxLayout* LinhaComLista(QWidget* pai, const char* nomeEtiqueta, const char* texto, QComboBox* lista,
                           bool encostada) {
    // Returned without a parent; the caller's addLayout takes ownership.
    auto* linha = new QHBoxLayout;
    linha->setSpacing(8);
    linha->addWidget(Etiqueta(pai, nomeEtiqueta, texto));
    // With encostada, stretch 0 keeps the list at its own width and the trailing stretch takes the
    // rest. Otherwise stretch 1 lets the list fill the row.
    linha->addWidget(lista, encostada ? 0 : 1);
    if (encostada) {
        linha->addStretch(1);
    }
    return linha;
}

// Um campo numérico com as suas setas, lado a lado, por baixo da etiqueta.
TCampoNumero* Campo(QGridLayout& grelha, int linha, int coluna, QLabel* etiqueta, const char* nome,
                    const char* nomeSetas) {
    // Each field takes two grid rows: the label goes at linha, and the field with its arrows at
    // linha + 1. So Campo(grelha, 0, 2, …) fills rows 0 and 1 of column 2. The arrows are a
    // separate widget placed right after the field with no spacing.
    auto* pai = grelha.parentWidget();
    auto* c = new TCampoNumero(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setFont(FonteDaJanela(17));
    c->setFixedSize(57, 31);
    c->Setas()->setObjectName(QString::fromLatin1(nomeSetas));
    c->Setas()->setFixedSize(25, 31);
    auto* linhaCampo = new QHBoxLayout;
    linhaCampo->setSpacing(0);
    linhaCampo->addWidget(c);
    linhaCampo->addWidget(c->Setas());
    linhaCampo->addStretch(1);
    grelha.addWidget(etiqueta, linha, coluna);
    grelha.addLayout(linhaCampo, linha + 1, coluna);
    return c;
}

TGrupoRadio* Radio(QWidget* pai, const char* nome, const QString& titulo, const QStringList& itens) {
    auto* r = new TGrupoRadio(titulo, itens, pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setFont(FonteDaJanela(15));
    // The loop relies on Item returning nullptr past the last item; OferecerLados walks the items
    // the same way.
    for (int i = 0; r->Item(i) != nullptr; ++i) {
        r->Item(i)->setFont(FonteDaJanela(15));
    }
    return r;
}

} // namespace

// The order matters. CriarImpressao creates the Seccoes tab widget that CriarAutoria and
// CriarMensagem add their tabs to. LigarEventos connects every control, so it can only run once
// all of them exist.
TPainelOpcoes::TPainelOpcoes(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("PainelOpcoes"));
    CriarGrupoLivro();
    CriarImpressao();
    CriarAutoria();
    CriarMensagem();
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(GroupBoxLivro);
    coluna->addWidget(Seccoes);
    DefinirDicas();
    LigarEventos();
}

// O grupo "Livro": os tamanhos e as direções, os quatro números com o nível que os escolhe e as palavras secretas,
// o título e o livro, os acentos e a forma das grelhas.
void TPainelOpcoes::CriarGrupoLivro() {
    GroupBoxLivro = Criar<QGroupBox>(this, "GroupBoxLivro");
    GroupBoxLivro->setTitle(QStringLiteral("Livro"));
    GroupBoxLivro->setFont(FonteDaJanela(17));
    // Grid plan: the size and direction radios span rows 0 to 5 in columns 0 and 1. The four
    // numbers, the level and the secret words take rows 0 to 5 of columns 2 and 3, two rows each.
    // The title and the book take rows 6 and 7, and accents and form take row 8.
    auto* grelha = new QGridLayout(GroupBoxLivro);
    grelha->setContentsMargins(10, 10, 10, 6);
    grelha->setHorizontalSpacing(8);
    grelha->setVerticalSpacing(4);

    RadioGroupTamanho = Radio(
        GroupBoxLivro, "RadioGroupTamanho", QStringLiteral("Tamanho"),
        {QStringLiteral("10 × 10"), QStringLiteral("12 × 12"), QStringLiteral("15 × 15"), QStringLiteral("20 × 20")});
    RadioGroupDirecoes = Radio(GroupBoxLivro, "RadioGroupDirecoes", QStringLiteral("Direções"),
                               {QStringLiteral("Simples"), QStringLiteral("Com diagonais"), QStringLiteral("Todas")});
    grelha->addWidget(RadioGroupTamanho, 0, 0, 6, 1);
    grelha->addWidget(RadioGroupDirecoes, 0, 1, 6, 1);
    EditMinLetras = Campo(*grelha, 0, 2, Etiqueta(GroupBoxLivro, "LabelMinLetras", "Mínimo de letras"), "EditMinLetras",
                          "UpDownMinLetras");
    EditMaxLetras = Campo(*grelha, 0, 3, Etiqueta(GroupBoxLivro, "LabelMaxLetras", "Máximo de letras"), "EditMaxLetras",
                          "UpDownMaxLetras");
    EditNumPalavras = Campo(*grelha, 2, 2, Etiqueta(GroupBoxLivro, "LabelNumPalavras", "Máximo de palavras"),
                            "EditNumPalavras", "UpDownNumPalavras");
    EditNumPuzzles = Campo(*grelha, 2, 3, Etiqueta(GroupBoxLivro, "LabelNumPuzzles", "Número de puzzles"),
                           "EditNumPuzzles", "UpDownNumPuzzles");
    ComboBoxDificuldade = Lista(GroupBoxLivro, "ComboBoxDificuldade");
    // Items are added in enum order from value 0 up to dfProgressiva, so a combo index equals the
    // TDificuldade value. DificuldadeEscolhida and PorOmissao convert in both directions on that
    // basis.
    for (int i = 0; i <= static_cast<int>(TDificuldade::dfProgressiva); ++i) {
        ComboBoxDificuldade->addItem(QTexto(RotuloDaDificuldade(static_cast<TDificuldade>(i))));
    }
    grelha->addWidget(Etiqueta(GroupBoxLivro, "LabelDificuldade", "Dificuldade"), 4, 2);
    grelha->addWidget(ComboBoxDificuldade, 5, 2);
    EditSecretas = Campo(*grelha, 4, 3, Etiqueta(GroupBoxLivro, "LabelSecretas", "Palavras secretas"), "EditSecretas",
                         "UpDownSecretas");

    grelha->addWidget(Etiqueta(GroupBoxLivro, "LabelTituloLivro", "Título do livro"), 6, 0, 1, 2);
    EditTituloLivro = Criar<QLineEdit>(GroupBoxLivro, "EditTituloLivro");
    EditTituloLivro->setFont(FonteDaJanela(17));
    EditTituloLivro->setMinimumHeight(31);
    // QLineEdit cuts any text, typed or set through DefinirTitulo, at MaximoDoTitulo characters.
    EditTituloLivro->setMaxLength(MaximoDoTitulo);
    grelha->addWidget(EditTituloLivro, 7, 0, 1, 2);
    // As palavras próprias por cima do seletor, na linha da etiqueta: a coluna não alarga e a lista dos livros
    // fica com a largura toda.
    auto* etiquetaLivro = Etiqueta(GroupBoxLivro, "LabelLivro", "Livro");
    BitBtnPalavrasProprias =
        ComTexto<QPushButton>(GroupBoxLivro, "BitBtnPalavrasProprias", QStringLiteral("Palavras próprias…"), 13);
    // Sized to its own hint plus 12 px and to about the label's height. It then fits in the label
    // row above the book list instead of widening the column.
    BitBtnPalavrasProprias->setFixedSize(BitBtnPalavrasProprias->sizeHint().width() + 12,
                                         etiquetaLivro->sizeHint().height() + 4);
    auto* linhaLivro = new QHBoxLayout;
    linhaLivro->addWidget(etiquetaLivro);
    linhaLivro->addStretch(1);
    linhaLivro->addWidget(BitBtnPalavrasProprias);
    grelha->addLayout(linhaLivro, 6, 2, 1, 2);
    ComboBoxLivro = Lista(GroupBoxLivro, "ComboBoxLivro");
    grelha->addWidget(ComboBoxLivro, 7, 2, 1, 2);

    CheckBoxAcentos = Caixa(GroupBoxLivro, "CheckBoxAcentos", "Incluir acentos", false);
    grelha->addWidget(CheckBoxAcentos, 8, 0, 1, 2, Qt::AlignLeft);
    ComboBoxForma = Lista(GroupBoxLivro, "ComboBoxForma");
    // LerForma depends on this layout: with n shapes, they sit at 0 to n-1, «Variada» at n and «Do
    // ficheiro…» at n+1. That last index is the item whose text DefinirFormaPropria rewrites.
    for (const TDadosForma& f : FormasDeGrelha()) {
        ComboBoxForma->addItem(QTexto(std::u16string(f.Rotulo)));
    }
    ComboBoxForma->addItem(QStringLiteral("Variada (uma em cada puzzle)"));
    ComboBoxForma->addItem(QStringLiteral("Do ficheiro…"));
    // A lista não alarga o painel até ao rótulo mais comprido: o nome de um ficheiro pode sê-lo.
    ComboBoxForma->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBoxForma->setMinimumContentsLength(12);
    grelha->addLayout(LinhaComLista(GroupBoxLivro, "LabelForma", "Forma", ComboBoxForma, false), 8, 2, 1, 2);
    // Column 3 takes the spare width, so the right-hand fields and lists widen with the window.
    grelha->setColumnStretch(3, 1);
}

// As secções das outras opções, uma por tipo; a da impressão tem o formato, as opções do livro impresso, o que
// se grava ao lado do PDF e se ele se abre depois.
void TPainelOpcoes::CriarImpressao() {
    Seccoes = Criar<QTabWidget>(this, "SeccoesOpcoes");
    Seccoes->setFont(FonteDaJanela(15));
    // Created without a parent; addTab reparents the page to the tab widget.
    auto* impressao = Criar<QWidget>(nullptr, "SeccaoImpressao");
    auto* grelha = new QGridLayout(impressao);
    grelha->setContentsMargins(12, 10, 12, 10);
    grelha->setHorizontalSpacing(16);
    ComboBoxFormato = Lista(impressao, "ComboBoxFormato");
    for (const TFormatoPagina f : TodosOsFormatos) {
        ComboBoxFormato->addItem(QTexto(Folha(f).Rotulo));
    }
    grelha->addLayout(LinhaComLista(impressao, "LabelFormato", "Formato", ComboBoxFormato, true), 0, 0);
    ComboBoxFonte = Lista(impressao, "ComboBoxFonte");
    for (const TFonteLivro f : TodasAsFontes) {
        ComboBoxFonte->addItem(QTexto(DadosFonte(f).Rotulo));
    }
    grelha->addLayout(LinhaComLista(impressao, "LabelFonte", "Letra", ComboBoxFonte, true), 1, 0);
    ComboBoxLista = Lista(impressao, "ComboBoxLista");
    // The three items follow the values 0 to 2 of TEstiloLista, which LerImpressao casts the
    // clamped index to.
    for (const char* item : {"Normal", "Só quantas são", "Nas soluções"}) {
        ComboBoxLista->addItem(QString::fromUtf8(item));
    }
    grelha->addLayout(LinhaComLista(impressao, "LabelLista", "Lista", ComboBoxLista, true), 2, 0);
    // Pela ordem de TGrafica; a linha passa por baixo das outras colunas, que «Margens seguras» alargaria a
    // primeira para lá de um ecrã estreito.
    ComboBoxGrafica = Lista(impressao, "ComboBoxGrafica");
    for (const char* item : {"Nenhuma", "Margens seguras", "PDF/X"}) {
        ComboBoxGrafica->addItem(QString::fromUtf8(item));
    }
    // Spans three columns, so its width does not widen column 0.
    grelha->addLayout(LinhaComLista(impressao, "LabelGrafica", "Gráfica", ComboBoxGrafica, true), 3, 0, 1, 3);
    CheckBoxEncadernar = Caixa(impressao, "CheckBoxEncadernar", "Para encadernar", false);
    CheckBoxLetraGrande = Caixa(impressao, "CheckBoxLetraGrande", "Letra grande", false);
    CheckBoxMinusculas = Caixa(impressao, "CheckBoxMinusculas", "Letras minúsculas", false);
    grelha->addWidget(CheckBoxEncadernar, 0, 1, Qt::AlignLeft);
    grelha->addWidget(CheckBoxLetraGrande, 1, 1, Qt::AlignLeft);
    grelha->addWidget(CheckBoxMinusculas, 2, 1, Qt::AlignLeft);
    CheckBoxFicha = Caixa(impressao, "CheckBoxFicha", "Ficha para a aula", false);
    grelha->addWidget(CheckBoxFicha, 0, 2, Qt::AlignLeft);
    CheckBoxIndice = Caixa(impressao, "CheckBoxIndice", "Índice", false);
    grelha->addWidget(CheckBoxIndice, 1, 2, Qt::AlignLeft);
    // O que se grava ao lado do PDF, e se ele se abre, numa linha à parte das opções do livro impresso.
    CheckBoxCapa = Caixa(impressao, "CheckBoxCapa", "Capa para impressão", false);
    CheckBoxJson = Caixa(impressao, "CheckBoxJson", "Gravar também o JSON", false);
    CheckBoxImagens = Caixa(impressao, "CheckBoxImagens", "Gravar imagens", false);
    CheckBoxAbrirPDF = Caixa(impressao, "CheckBoxAbrirPDF", "Abrir PDF", true);
    auto* gravacao = new QHBoxLayout;
    gravacao->setSpacing(16);
    // Imagens is left out of this row and gets row 5 to itself.
    for (QCheckBox* c : {CheckBoxCapa, CheckBoxJson, CheckBoxAbrirPDF}) {
        gravacao->addWidget(c);
    }
    gravacao->addStretch(1);
    grelha->addLayout(gravacao, 4, 0, 1, 3);
    // Numa linha só dela: ao lado das outras, a secção não caberia num ecrã estreito.
    grelha->addWidget(CheckBoxImagens, 5, 0, 1, 3, Qt::AlignLeft);
    grelha->setColumnStretch(2, 1);
    Seccoes->addTab(impressao, QStringLiteral("Impressão"));
}

// O livro de um autor: quem o assina, a editora, o ISBN, a licença e o ano, a sinopse do verso da capa para
// impressão e a cor dela (que serve também ao livro do programa).
void TPainelOpcoes::CriarAutoria() {
    // The tab lists the authorship fields in two columns of label and control pairs, with the
    // synopsis below them.
    auto* autoria = Criar<QWidget>(nullptr, "SeccaoAutor");
    auto* grelha = new QGridLayout(autoria);
    grelha->setContentsMargins(12, 10, 12, 10);
    grelha->setHorizontalSpacing(8);
    // setMaxLength caps each field at the length the authorship allows; the size_t limit is
    // narrowed to int for Qt.
    const auto campo = [autoria](const char* nome, std::size_t maximo) {
        auto* e = Criar<QLineEdit>(autoria, nome);
        e->setFont(FonteDaJanela(15));
        e->setMaxLength(static_cast<int>(maximo));
        return e;
    };
    // The items follow the span order. The index LerAutoria casts to TLicenca or TCorCapa is
    // therefore the position in NomesDasLicencas or NomesDasCores.
    const auto lista = [autoria](const char* nome, std::span<const TNomeDeOpcao> nomes) {
        auto* c = Lista(autoria, nome);
        c->setFont(FonteDaJanela(15));
        for (const TNomeDeOpcao& n : nomes) {
            c->addItem(QTexto(n.Rotulo));
        }
        return c;
    };
    EditAutor = campo("EditAutor", MaximoDoAutor);
    EditEditora = campo("EditEditora", MaximoDaEditora);
    // O ISBN escreve-se com hífenes ou espaços: 13 algarismos podem levar até mais 4.
    EditIsbn = campo("EditIsbn", 17);
    ComboBoxLicenca = lista("ComboBoxLicenca", NomesDasLicencas());
    ComboBoxCor = lista("ComboBoxCor", NomesDasCores());
    // The year is typed, not stepped: arrows hidden, range 1 to 9999, starting at the current
    // year.
    EditAno = new TCampoNumero(autoria);
    EditAno->setObjectName(QStringLiteral("EditAno"));
    EditAno->setFont(FonteDaJanela(15));
    EditAno->setFixedWidth(70);
    EditAno->Setas()->hide();
    DefinirIntervalo(*EditAno, 1, 9999);
    EditAno->DefinirValor(AnoCorrente());
    EditSinopse = Criar<QPlainTextEdit>(autoria, "EditSinopse");
    EditSinopse->setFont(FonteDaJanela(13));
    EditSinopse->setFixedHeight(58);
    const struct {
        const char* Nome;
        const char* Rotulo;
        QWidget* Controlo;
    } campos[] = {{"LabelNomeDoAutor", "Autor", EditAutor},     {"LabelAno", "Ano", EditAno},
                  {"LabelEditora", "Editora", EditEditora},     {"LabelIsbn", "ISBN", EditIsbn},
                  {"LabelLicenca", "Licença", ComboBoxLicenca}, {"LabelCor", "Cor da capa", ComboBoxCor}};
    // Dois campos por linha, cada um com a etiqueta à esquerda.
    for (int i = 0; i < static_cast<int>(std::size(campos)); ++i) {
        // Entry i goes to row i / 2, with its label in column 2 × (i % 2) and its control one
        // column to the right. ISBN, at i = 3, lands in row 1 with its label in column 2 and its
        // field in column 3. The six entries fill rows 0 to 2, leaving row 3 for the synopsis.
        grelha->addWidget(Etiqueta(autoria, campos[i].Nome, campos[i].Rotulo), i / 2, 2 * (i % 2));
        grelha->addWidget(campos[i].Controlo, i / 2, 2 * (i % 2) + 1);
    }
    grelha->addWidget(Etiqueta(autoria, "LabelSinopse", "Sinopse"), 3, 0, Qt::AlignTop);
    // The synopsis spans columns 1 to 3, under both pairs of fields.
    grelha->addWidget(EditSinopse, 3, 1, 1, 3);
    grelha->setColumnStretch(1, 1);
    Seccoes->addTab(autoria, QStringLiteral("Autor"));
}

// A mensagem escondida: nenhuma, um provérbio em cada puzzle, uma frase para todos, ou uma por puzzle de um ficheiro.
void TPainelOpcoes::CriarMensagem() {
    auto* seccao = Criar<QWidget>(nullptr, "SeccaoMensagem");
    auto* grelha = new QGridLayout(seccao);
    grelha->setContentsMargins(12, 10, 12, 10);
    grelha->setHorizontalSpacing(8);
    // The four positions are fixed. LerMensagem and LigarCamposDaMensagem read 0 as none, 1 as
    // proverbs, 2 as the user's own phrase and 3 as the file. DefinirMensagens rewrites the last
    // item's text.
    ComboBoxMensagem = Lista(seccao, "ComboBoxMensagem");
    for (const char* item : {"Nenhuma", "Um provérbio em cada puzzle", "A minha frase, em todos os puzzles",
                             "Uma por puzzle, de um ficheiro…"}) {
        ComboBoxMensagem->addItem(QString::fromUtf8(item));
    }
    grelha->addLayout(LinhaComLista(seccao, "LabelMensagem", "Mensagem escondida", ComboBoxMensagem, false), 0, 0);
    EditMensagem = Criar<QLineEdit>(seccao, "EditMensagem");
    EditMensagem->setFont(FonteDaJanela(17));
    EditMensagem->setMinimumHeight(31);
    EditMensagem->setPlaceholderText(QStringLiteral("A frase que as letras que sobram formam"));
    // Starts disabled to match item 0, the one current when the list is built.
    EditMensagem->setEnabled(false);
    grelha->addWidget(EditMensagem, 1, 0);
    grelha->setRowStretch(2, 1);
    Seccoes->addTab(seccao, QStringLiteral("Mensagem"));
}

void TPainelOpcoes::LerMensagem(TConfigLivro& config) const {
    // Cleared first, so a reading never keeps phrases from another mode; only modes 2 and 3 fill
    // the list.
    config.Frases.clear();
    switch (ComboBoxMensagem->currentIndex()) {
    case 1:
        config.Mensagem = TModoMensagem::mmProverbios;
        break;
    case 2: {
        config.Mensagem = TModoMensagem::mmFrase;
        // Um campo vazio não é uma frase de zero letras: a linha de estado pede a frase.
        std::u16string frase(Aparar(NormalizarNfc(U16(EditMensagem->text()))));
        if (!frase.empty()) {
            config.Frases = {std::move(frase)};
        }
        break;
    }
    case 3:
        config.Mensagem = TModoMensagem::mmFrases;
        // The phrases given by the last call to DefinirMensagens.
        config.Frases = FMensagensDoFicheiro;
        break;
    // Index 0, and -1 when nothing is chosen, both mean no message.
    default:
        config.Mensagem = TModoMensagem::mmNenhuma;
    }
}

// Called once the file's phrases are read. The last item is renamed after the file, and
// FMensagemAnterior points at it so a later cancelled pick returns here. AoMudar is called
// directly because the index-change handler skips the last item.
void TPainelOpcoes::DefinirMensagens(std::vector<std::u16string> frases, const std::u16string& nomeDoFicheiro) {
    FMensagensDoFicheiro = std::move(frases);
    const int ultima = ComboBoxMensagem->count() - 1;
    ComboBoxMensagem->setItemText(ultima, QTexto(u"Uma por puzzle, de " + nomeDoFicheiro));
    FMensagemAnterior = ultima;
    if (AoMudar) {
        AoMudar();
    }
}

void TPainelOpcoes::DesfazerPedidoDeMensagens() {
    {
        // The blocker lives in the inner scope, so it is released before the fields are set. No
        // AoMudar is sent, because picking the file item sent none either.
        const QSignalBlocker bloqueio(ComboBoxMensagem);
        ComboBoxMensagem->setCurrentIndex(FMensagemAnterior);
    }
    // Sem o sinal, os campos ficariam como os deixou a escolha do ficheiro.
    LigarCamposDaMensagem(FMensagemAnterior);
}

// The phrase field is open only for «A minha frase». The word-count field is open only with no
// message, so every hidden-message mode closes it.
void TPainelOpcoes::LigarCamposDaMensagem(int indice) {
    EditMensagem->setEnabled(indice == 2);
    EditNumPalavras->setEnabled(indice == 0);
}

void TPainelOpcoes::LigarEventos() {
    // AoMudar is looked up on each call, so the owner may set it after construction.
    const auto mudou = [this] {
        if (AoMudar) {
            AoMudar();
        }
    };
    RadioGroupTamanho->AoMudar = mudou;
    RadioGroupDirecoes->AoMudar = mudou;
    for (TCampoNumero* c : {EditMinLetras, EditMaxLetras, EditNumPalavras, EditNumPuzzles, EditSecretas}) {
        c->AoMudar = mudou;
    }
    // The capa, JSON, imagens and abrir-PDF boxes are not connected and send no change.
    // LerGravacao reads them when the files are written.
    for (QCheckBox* c : {CheckBoxAcentos, CheckBoxEncadernar, CheckBoxLetraGrande, CheckBoxMinusculas, CheckBoxFicha,
                         CheckBoxIndice}) {
        connect(c, &QCheckBox::toggled, this, mudou);
    }
    for (QComboBox* c : {ComboBoxFormato, ComboBoxFonte, ComboBoxLista, ComboBoxGrafica}) {
        connect(c, &QComboBox::currentIndexChanged, this, mudou);
    }
    // Um nível escolhido põe as suas opções em todos os campos que decide, também nos que o utilizador mudou;
    // «Nenhuma» deixa-os como estão.
    connect(ComboBoxDificuldade, &QComboBox::currentIndexChanged, this, [this, mudou](int indice) {
        // Any level other than index 0 tells the next AjustarCampos to put the level's values in
        // all four fields it drives.
        FNivelNovo = indice > 0;
        mudou();
    });
    // Escolhido outra vez, o mesmo nível volta a pôr as suas opções onde o utilizador as mudou.
    connect(ComboBoxDificuldade, &QComboBox::activated, this, [this, mudou](int indice) {
        // activated fires even when the same item is picked again, which currentIndexChanged does
        // not. The handler acts only when some driven field has left the level's value.
        if (indice > 0 && !CamposQueSeguemONivel().Todos()) {
            FNivelNovo = true;
            mudou();
        }
    });
    connect(ComboBoxLivro, &QComboBox::currentIndexChanged, this, mudou);
    // A ficha das palavras da aula é, por omissão, uma folha só: quando o utilizador a junta à lista própria, por
    // qualquer ordem, o número de puzzles passa a 1 (o campo avisa a análise), e muda-o depois como quiser.
    connect(CheckBoxFicha, &QCheckBox::clicked, this, &TPainelOpcoes::UmaFolhaNaFicha);
    // Both the box click and a book pick go through UmaFolhaNaFicha. It acts only when the ficha
    // and the own list are both chosen, so either order ends with 1 puzzle.
    connect(ComboBoxLivro, &QComboBox::activated, this, &TPainelOpcoes::UmaFolhaNaFicha);
    connect(BitBtnPalavrasProprias, &QPushButton::clicked, this, [this] {
        if (AoPedirLista) {
            AoPedirLista();
        }
    });
    // «Do ficheiro…» pede um ficheiro sempre que o utilizador o escolhe, também quando já é o escolhido (para
    // trocar de ficheiro); as outras formas mudam as opções logo que mudam.
    connect(ComboBoxForma, &QComboBox::currentIndexChanged, this, [this, mudou](int indice) {
        // The file item is neither recorded as the previous form nor sent as a change. It only
        // counts once DefinirFormaPropria has a drawing.
        if (indice != ComboBoxForma->count() - 1) {
            FFormaAnterior = indice;
            mudou();
        }
    });
    // Through activated, picking «Do ficheiro…» again while it is already chosen still asks for a
    // file.
    connect(ComboBoxForma, &QComboBox::activated, this, [this](int indice) {
        if (indice == ComboBoxForma->count() - 1 && AoPedirFormaDoFicheiro) {
            AoPedirFormaDoFicheiro();
        }
    });
    // Como a forma: o ficheiro das mensagens pede-se sempre que o utilizador o escolhe.
    connect(ComboBoxMensagem, &QComboBox::currentIndexChanged, this, [this, mudou](int indice) {
        // The field states follow every index, the file item included, while the change and the
        // previous index wait for DefinirMensagens.
        LigarCamposDaMensagem(indice);
        if (indice != ComboBoxMensagem->count() - 1) {
            FMensagemAnterior = indice;
            mudou();
        }
    });
    connect(ComboBoxMensagem, &QComboBox::activated, this, [this](int indice) {
        if (indice == ComboBoxMensagem->count() - 1 && AoPedirMensagens) {
            AoPedirMensagens();
        }
    });
    connect(EditMensagem, &QLineEdit::textChanged, this, mudou);
    // A autoria muda a capa, o rodapé e os direitos, e pode ser recusada: a análise volta a correr.
    for (QLineEdit* e : {EditAutor, EditEditora, EditIsbn}) {
        connect(e, &QLineEdit::textChanged, this, mudou);
    }
    EditAno->AoMudar = mudou;
    connect(EditSinopse, &QPlainTextEdit::textChanged, this, mudou);
    connect(ComboBoxLicenca, &QComboBox::currentIndexChanged, this, mudou);
    connect(ComboBoxCor, &QComboBox::currentIndexChanged, this, mudou);
    // The title has its own callback, AoMudarTitulo, and does not go through AoMudar.
    connect(EditTituloLivro, &QLineEdit::textChanged, this, [this] {
        if (AoMudarTitulo) {
            AoMudarTitulo();
        }
    });
}

// Ranges are set before values, so each value lands inside its intended range. The word maximum
// comes from the largest grid side. Setting the level index fires currentIndexChanged when the
// index changes, just as a user pick does.
void TPainelOpcoes::PorOmissao() {
    const TConfigLivro omissao = ConfigPorOmissao();
    RadioGroupTamanho->DefinirItemIndex(IndiceDoTamanho(omissao.Lado));
    RadioGroupDirecoes->DefinirItemIndex(static_cast<std::int32_t>(omissao.Modo));
    DefinirIntervalo(*EditMinLetras, MinimoDeLetras, MaximoDoMinimoDeLetras);
    DefinirIntervalo(*EditMaxLetras, MinimoDeLetras, omissao.MaxLetras);
    DefinirIntervalo(*EditNumPalavras, MinimoDePalavras, MaxPalavrasDoLado(Tamanhos.back()));
    DefinirIntervalo(*EditNumPuzzles, 1, MaximoDePuzzles);
    EditMinLetras->DefinirValor(omissao.MinLetras);
    EditMaxLetras->DefinirValor(omissao.MaxLetras);
    EditNumPalavras->DefinirValor(omissao.NumPalavras);
    EditNumPuzzles->DefinirValor(omissao.NumPuzzles);
    DefinirIntervalo(*EditSecretas, 0, MaximoDeSecretas);
    EditSecretas->DefinirValor(omissao.Secretas);
    ComboBoxDificuldade->setCurrentIndex(static_cast<int>(omissao.Dificuldade));
}

// Picks the first entry equal to desejada, ignoring ASCII case: {"Animais", "Frutas"} with
// "frutas" selects index 1. No match selects entry 0. An empty list leaves index -1, which
// LerOpcoes reports as having no themes. clear() and the first addItem both change the index and
// emit currentIndexChanged.
void TPainelOpcoes::PreencherLivros(const std::vector<std::u16string>& entradas, const std::u16string& desejada) {
    ComboBoxLivro->clear();
    int escolhida = 0;
    for (const auto& e : entradas) {
        if (escolhida == 0 && IguaisSemCaixaAscii(e, desejada)) {
            escolhida = ComboBoxLivro->count();
        }
        ComboBoxLivro->addItem(QTexto(e));
    }
    ComboBoxLivro->setCurrentIndex(ComboBoxLivro->count() > 0 ? escolhida : -1);
}

std::u16string TPainelOpcoes::LivroEscolhido() const {
    // No selection reads as an empty name.
    return ComboBoxLivro->currentIndex() >= 0 ? U16(ComboBoxLivro->currentText()) : std::u16string();
}

// Example: the range is 3..8. For a new range 10..15, the maximum 15 is not below 3, so the
// maximum is set first (3..15) and then the minimum (10..15). For a new range 1..2, the maximum 2
// is below 3, so the minimum is set first (1..8) and then the maximum (1..2).
void TPainelOpcoes::DefinirIntervalo(TCampoNumero& campo, std::int32_t minimo, std::int32_t maximo) {
    // A mesma ordem de um controlo que recusa mínimo acima do máximo: o intervalo nunca fica invertido.
    if (maximo < campo.Minimo()) {
        campo.DefinirMinimo(minimo);
        campo.DefinirMaximo(maximo);
    } else {
        campo.DefinirMaximo(maximo);
        campo.DefinirMinimo(minimo);
    }
}

// Reads every control into one config and stops at the first missing choice or empty field, in the
// order below. falha returns a copy carrying only the message, before Ok is ever set.
TLeituraOpcoes TPainelOpcoes::LerOpcoes() const {
    TLeituraOpcoes r;
    const auto falha = [&r](std::u16string mensagem) {
        r.Mensagem = std::move(mensagem);
        return r;
    };
    if (ComboBoxLivro->currentIndex() < 0) {
        return falha(u"Não há temas para escolher o livro.");
    }
    if (RadioGroupTamanho->ItemIndex() < 0) {
        return falha(u"Escolha o tamanho da grelha.");
    }
    r.Config.Lado = TamanhoDoIndice(RadioGroupTamanho->ItemIndex());
    if (RadioGroupDirecoes->ItemIndex() < 0) {
        return falha(u"Escolha as direções.");
    }
    r.Config.Modo = ModoDoIndice(RadioGroupDirecoes->ItemIndex());
    const std::pair<TCampoNumero*, const char16_t*> campos[] = {
        {EditMinLetras, u"Indique o mínimo de letras."},
        {EditMaxLetras, u"Indique o máximo de letras."},
        {EditNumPalavras, u"Indique o número de palavras."},
        {EditNumPuzzles, u"Indique o número de puzzles."},
    };
    // campos and destinos run in parallel: entry i's value goes to destinos[i], so the two arrays
    // must keep the same order.
    std::int32_t* destinos[] = {&r.Config.MinLetras, &r.Config.MaxLetras, &r.Config.NumPalavras, &r.Config.NumPuzzles};
    for (std::size_t i = 0; i < std::size(campos); ++i) {
        const auto v = campos[i].first->Valor();
        if (!v) {
            return falha(campos[i].second);
        }
        *destinos[i] = *v;
    }
    const auto secretas = EditSecretas->Valor();
    if (!secretas) {
        return falha(u"Indique o número de palavras secretas.");
    }
    r.Config.Secretas = *secretas;
    r.Config.Dificuldade = DificuldadeEscolhida();
    r.Config.Acentos = CheckBoxAcentos->isChecked();
    // LerForma needs Lado, set above, to fit a drawn form to the grid.
    LerForma(r.Config);
    LerMensagem(r.Config);
    r.Impressao = LerImpressao();
    r.Autoria = LerAutoria();
    // Grupo comes from the chosen entry through DefinirEntrada. The own list's words are copied
    // only when that entry is the own list.
    DefinirEntrada(r.Config, LivroEscolhido());
    if (r.Config.Grupo == NomeDaListaPropria) {
        r.Config.PalavrasProprias = FPalavrasProprias;
    }
    r.Config.Titulo = Titulo();
    // No seed here. MostrarAnalise compares configs with Semente at 0, and the callers that build
    // books put FSemente in themselves.
    r.Config.Semente = 0;
    r.Ok = true;
    return r;
}

TOpcoesImpressao TPainelOpcoes::LerImpressao() const {
    TOpcoesImpressao impressao;
    const int f = ComboBoxFormato->currentIndex();
    // An index outside the array, such as -1 with nothing chosen, falls back to the first format;
    // the letter list does the same.
    impressao.Formato = TodosOsFormatos[f >= 0 && f < static_cast<int>(std::size(TodosOsFormatos)) ? f : 0];
    impressao.Encadernar = CheckBoxEncadernar->isChecked();
    impressao.LetraGrande = CheckBoxLetraGrande->isChecked();
    const int l = ComboBoxFonte->currentIndex();
    impressao.Fonte = TodasAsFontes[l >= 0 && l < static_cast<int>(std::size(TodasAsFontes)) ? l : 0];
    // Pela ordem da lista: normal, só a contagem, nas soluções.
    impressao.Lista = static_cast<TEstiloLista>(std::clamp(ComboBoxLista->currentIndex(), 0, 2));
    impressao.Minusculas = CheckBoxMinusculas->isChecked();
    impressao.Ficha = CheckBoxFicha->isChecked();
    impressao.Grafica = static_cast<TGrafica>(std::clamp(ComboBoxGrafica->currentIndex(), 0, 2));
    impressao.Indice = CheckBoxIndice->isChecked();
    return impressao;
}

TAutoria TPainelOpcoes::LerAutoria() const {
    // Every text goes through TituloDoLivro, the same treatment the title gets.
    const auto texto = [](const QString& t) { return TituloDoLivro(U16(t)); };
    TAutoria a;
    a.Autor = texto(EditAutor->text());
    a.Editora = texto(EditEditora->text());
    // Escrito com hífenes, guarda-se com os 13 algarismos; errado, fica como está para a frase dizer porquê.
    const TIsbnLido isbn = LerIsbn(U16(EditIsbn->text()));
    a.Isbn = isbn.Motivo.empty() ? isbn.Isbn : texto(EditIsbn->text());
    // An index of -1 with nothing chosen becomes the first licence; the cover colour does the
    // same.
    a.Licenca = static_cast<TLicenca>(std::max(0, ComboBoxLicenca->currentIndex()));
    a.Sinopse = texto(EditSinopse->toPlainText());
    a.Cor = static_cast<TCorCapa>(std::max(0, ComboBoxCor->currentIndex()));
    // The year counts only for an author's book (DoAutor). Otherwise, or when the field is empty,
    // it is 0.
    a.Ano = a.DoAutor() ? EditAno->Valor().value_or(0) : 0;
    return a;
}

// The inverse of LerAutoria, used for an opened book. A year of 0 shows the current year instead
// of an empty field. Each setter can emit its control's change signal and so reach AoMudar.
void TPainelOpcoes::DefinirAutoria(const TAutoria& autoria) {
    EditAutor->setText(QTexto(autoria.Autor));
    EditEditora->setText(QTexto(autoria.Editora));
    EditIsbn->setText(QTexto(autoria.Isbn));
    ComboBoxLicenca->setCurrentIndex(static_cast<int>(autoria.Licenca));
    EditSinopse->setPlainText(QTexto(autoria.Sinopse));
    ComboBoxCor->setCurrentIndex(static_cast<int>(autoria.Cor));
    EditAno->DefinirValor(autoria.Ano != 0 ? autoria.Ano : AnoCorrente());
}

// Positional aggregate initialisation: the order must match the field order of TGravacaoPedida,
// which callers read as Json, Capa, AbrirPdf and Imagens.
TGravacaoPedida TPainelOpcoes::LerGravacao() const {
    return {CheckBoxJson->isChecked(), CheckBoxCapa->isChecked(), CheckBoxAbrirPDF->isChecked(),
            CheckBoxImagens->isChecked()};
}

// Builds a minimal config for working out ranges: the defaults, plus the size, the directions if
// chosen, the entry and the form. Without a book or a size there is nothing to range, and
// OpcoesAlteradas and SeguirONivel both test for that.
std::optional<TConfigLivro> TPainelOpcoes::LadoEEntrada() const {
    if (ComboBoxLivro->currentIndex() < 0 || RadioGroupTamanho->ItemIndex() < 0) {
        return std::nullopt;
    }
    TConfigLivro livro = ConfigPorOmissao();
    livro.Lado = TamanhoDoIndice(RadioGroupTamanho->ItemIndex());
    if (RadioGroupDirecoes->ItemIndex() >= 0) {
        livro.Modo = ModoDoIndice(RadioGroupDirecoes->ItemIndex());
    }
    // Lado is already set here, and LerForma needs it to fit a drawn form.
    DefinirEntrada(livro, LivroEscolhido());
    LerForma(livro);
    return livro;
}

void TPainelOpcoes::LerForma(TConfigLivro& config) const {
    const int i = ComboBoxForma->currentIndex();
    const auto formas = FormasDeGrelha();
    // Both fields are cleared first, so every path ends with a matching pair.
    config.Forma.clear();
    config.FormaPropria = {};
    // Index 0, and «Do ficheiro…» with no drawing yet, both leave Forma empty.
    if (i > 0 && i < static_cast<int>(formas.size())) {
        config.Forma = formas[static_cast<std::size_t>(i)].Nome;
    } else if (i == static_cast<int>(formas.size())) {
        config.Forma = FormaVariada;
    } else if (i == static_cast<int>(formas.size()) + 1 && FDesenhoProprio) {
        config.Forma = FormaPropria;
        config.FormaPropria = FormaParaOLado(*FDesenhoProprio, config.Lado);
    }
}

void TPainelOpcoes::DefinirFormaPropria(const TDesenhoDeForma& desenho, const std::u16string& nomeDoFicheiro) {
    // Works like DefinirMensagens: the drawing is kept for LerForma, the last item is renamed, and
    // AoMudar is sent directly.
    FDesenhoProprio = desenho;
    const int ultima = ComboBoxForma->count() - 1;
    ComboBoxForma->setItemText(ultima, QTexto(u"Do ficheiro: " + nomeDoFicheiro));
    FFormaAnterior = ultima;
    if (AoMudar) {
        AoMudar();
    }
}

void TPainelOpcoes::DesfazerPedidoDeForma() {
    // Signals stay blocked for the whole call. The list returns to the form in use, so there is
    // nothing to re-analyse.
    const QSignalBlocker bloqueio(ComboBoxForma);
    ComboBoxForma->setCurrentIndex(FFormaAnterior);
}

std::u16string TPainelOpcoes::Titulo() const { return TituloDoLivro(U16(EditTituloLivro->text())); }

void TPainelOpcoes::DefinirTitulo(const std::u16string& titulo) { EditTituloLivro->setText(QTexto(titulo)); }

// Runs the own-list rules on a copy of the current reading and writes back only MinLetras and
// NumPalavras, and only where AjustarALista changed them. A failed reading changes nothing and
// returns no phrases. The returned phrases are shown by the caller on the status line.
std::vector<std::u16string> TPainelOpcoes::AjustarCamposALista(const TTema& lista) {
    const TLeituraOpcoes leitura = LerOpcoes();
    if (!leitura.Ok) {
        return {};
    }
    TConfigLivro config = leitura.Config;
    std::vector<std::u16string> frases = AjustarALista(config, lista, false, false);
    if (config.MinLetras != leitura.Config.MinLetras) {
        EditMinLetras->DefinirValor(config.MinLetras);
    }
    if (config.NumPalavras != leitura.Config.NumPalavras) {
        EditNumPalavras->DefinirValor(config.NumPalavras);
    }
    UmaFolhaNaFicha();
    return frases;
}

void TPainelOpcoes::UmaFolhaNaFicha() {
    // Acts only when the ficha box is checked and the own list is the chosen book; otherwise the
    // puzzle count is left alone.
    if (CheckBoxFicha->isChecked() && LivroEscolhido() == NomeDaListaPropria) {
        EditNumPuzzles->DefinirValor(1);
    }
}

// TEscolha keeps two values: Posto, what the window last put in the field, and DoUtilizador, the
// user's own value. A reading that differs from Posto is taken as the user's, capped at the
// current maximum. An empty field forgets Posto and writes nothing.
void TPainelOpcoes::AjustarValor(TCampoNumero& campo, TEscolha& escolha) {
    const std::optional<std::int32_t> valor = campo.Valor();
    // Diferente do que a janela lá pôs: escolheu-o o utilizador, dentro do intervalo que então havia.
    if (valor != escolha.Posto) {
        escolha.DoUtilizador = valor ? std::optional(std::min(*valor, campo.Maximo())) : std::nullopt;
    }
    if (!valor) {
        escolha.Posto = std::nullopt;
        return;
    }
    // Climbs back toward the user's value when the range allows it. With DoUtilizador at 20 and a
    // field the window had lowered to 15, a new maximum of 25 gives min(max(15, 20), 25) = 20. A
    // maximum of 18 gives 18.
    const std::int32_t alvo = std::min(std::max(*valor, escolha.DoUtilizador.value_or(*valor)), campo.Maximo());
    escolha.Posto = alvo;
    if (alvo != *valor) {
        campo.DefinirValor(alvo);
    }
}

void TPainelOpcoes::AjustarCampos(const TIntervalos& limites) {
    DefinirIntervalo(*EditMinLetras, limites.MinMinLetras, limites.MaxMinLetras);
    DefinirIntervalo(*EditMaxLetras, limites.MinMaxLetras, limites.MaxMaxLetras);
    DefinirIntervalo(*EditNumPalavras, limites.MinPalavras, limites.MaxPalavras);
    DefinirIntervalo(*EditNumPuzzles, limites.MinPuzzles, limites.MaxPuzzles);
    // The ranges go first, so the value rules below work within the new limits.
    DicasDosCampos(limites);

    // O número de puzzles só sobe quando o mínimo muda: um valor escrito depois fica até a análise o recusar.
    if (limites.MinPuzzles != FMinPuzzlesAnterior) {
        FMinPuzzlesAnterior = limites.MinPuzzles;
        if (const auto v = EditNumPuzzles->Valor(); v && *v < limites.MinPuzzles) {
            EditNumPuzzles->DefinirValor(limites.MinPuzzles);
        }
    }
    // Visto antes dos ajustes: um valor que a janela baixa agora não deixa por isso de seguir o nível.
    const TSegueNivel segue = CamposQueSeguemONivel();
    AjustarValor(*EditMaxLetras, FEscolhaMaxLetras);
    AjustarValor(*EditMinLetras, FEscolhaMinLetras);
    AjustarValor(*EditNumPalavras, FEscolhaPalavras);
    // Runs last, so the level's values land after the user-choice adjustments.
    SeguirONivel(limites, segue);
}

TDificuldade TPainelOpcoes::DificuldadeEscolhida() const {
    const int i = ComboBoxDificuldade->currentIndex();
    // Any index outside 1 to dfProgressiva, -1 included, reads as no level.
    return i > 0 && i <= static_cast<int>(TDificuldade::dfProgressiva) ? static_cast<TDificuldade>(i)
                                                                       : TDificuldade::dfNenhuma;
}

// Tells which driven fields still hold what the level last put. A fresh level pick makes all four
// follow, and with no level request on record none do. An empty numeric field never equals the
// request, so it stops following. The direction is compared through the radio index, which stands
// for the enum value.
TPainelOpcoes::TSegueNivel TPainelOpcoes::CamposQueSeguemONivel() const {
    if (FNivelNovo) {
        return {true, true, true, true};
    }
    if (!FPedidoDoNivel) {
        return {};
    }
    const TConfigLivro& pedido = *FPedidoDoNivel;
    return {RadioGroupDirecoes->ItemIndex() == static_cast<std::int32_t>(pedido.Modo),
            EditMinLetras->Valor() == pedido.MinLetras, EditMaxLetras->Valor() == pedido.MaxLetras,
            EditNumPalavras->Valor() == pedido.NumPalavras};
}

void TPainelOpcoes::SeguirONivel(const TIntervalos& limites, const TSegueNivel& segue) {
    // Cleared on every pass, so a fresh pick forces the level's values only once.
    FNivelNovo = false;
    std::optional<TConfigLivro> livro = LadoEEntrada();
    // With no book, size or level, the request is forgotten, and fields follow again only after a
    // new level pick.
    if (!livro || DificuldadeEscolhida() == TDificuldade::dfNenhuma) {
        FPedidoDoNivel.reset();
        return;
    }
    livro->Dificuldade = DificuldadeEscolhida();
    // The level's values are clipped to the current ranges before any field is written.
    const TConfigLivro pedido = AjustarAosIntervalos(OpcoesDaDificuldade(*livro), limites);
    if (segue.Modo) {
        RadioGroupDirecoes->DefinirItemIndex(static_cast<std::int32_t>(pedido.Modo));
    }
    const std::tuple<bool, TCampoNumero*, std::int32_t> campos[] = {
        {segue.MinLetras, EditMinLetras, pedido.MinLetras},
        {segue.MaxLetras, EditMaxLetras, pedido.MaxLetras},
        {segue.Palavras, EditNumPalavras, pedido.NumPalavras},
    };
    for (const auto& [segueCampo, campo, valor] : campos) {
        // Only differing values are written; fields that already match are left untouched.
        if (segueCampo && campo->Valor() != valor) {
            campo->DefinirValor(valor);
        }
    }
    // Kept for the next comparison in CamposQueSeguemONivel.
    FPedidoDoNivel = pedido;
}

void TPainelOpcoes::OferecerLados(const std::function<bool(std::int32_t lado)>& cabe) {
    // Each size radio is enabled only when cabe accepts its grid side, and cabe runs during this
    // call.
    for (int i = 0; RadioGroupTamanho->Item(i) != nullptr; ++i) {
        RadioGroupTamanho->Item(i)->setEnabled(cabe(TamanhoDoIndice(i)));
    }
}

// Used while generating: the book group and every tab are enabled or disabled together.
void TPainelOpcoes::DefinirEditavel(bool editavel) {
    GroupBoxLivro->setEnabled(editavel);
    Seccoes->setEnabled(editavel);
}

} // namespace zelta
