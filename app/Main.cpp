// A janela principal: a construção dos controlos, a disposição no ecrã e a ligação dos eventos; o painel das
// opções e o da pré-visualização são classes à parte, e a análise, as dicas, a geração, o livro aberto e a
// importação têm cada um o seu ficheiro.
#include "app/Main.hpp"

#include "app/Controlos.hpp"
#include "app/Conversoes.hpp"
#include "app/Estilo.hpp"
#include "app/PainelOpcoes.hpp"
#include "app/PainelVista.hpp"
#include "core/Random.hpp"
#include "core/Texto.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

namespace zelta {
namespace {

QPushButton* Botao(QWidget* pai, const char* nome, const char* texto) {
    auto* b = ComTexto<QPushButton>(pai, nome, QString::fromUtf8(texto), 15);
    b->setMinimumHeight(40);
    return b;
}

// A largura a partir da qual a pré-visualização fica ao lado das opções: abaixo disto a página não se lia.
constexpr int LarguraMinimaDaVista = 380;

} // namespace

TPedidoFicheiro PedidoGuardarPdf(const std::u16string& nomeProposto) {
    TPedidoFicheiro p;
    p.Titulo = u"Guardar o livro";
    p.Filtros = {u"Ficheiros PDF (*.pdf)"};
    p.ExtensaoPorOmissao = u"pdf";
    p.NomeProposto = nomeProposto;
    p.PerguntarSubstituir = true;
    return p;
}

namespace {

// Um pedido de abrir com o título e o filtro dos ficheiros que servem, e «Todos os ficheiros» depois dele.
TPedidoFicheiro PedidoAbrir(std::u16string titulo, std::u16string filtro) {
    TPedidoFicheiro p;
    p.Titulo = std::move(titulo);
    p.Filtros = {std::move(filtro), u"Todos os ficheiros (*)"};
    return p;
}

} // namespace

TPedidoFicheiro PedidoAbrirLivro() { return PedidoAbrir(u"Abrir um livro gravado", u"Livros (*.json)"); }

TPedidoFicheiro PedidoAbrirTema() { return PedidoAbrir(u"Importar um tema", u"Temas (*.txt)"); }

TPedidoFicheiro PedidoAbrirForma() { return PedidoAbrir(u"Escolher a forma das grelhas", u"Formas (*.txt *.png)"); }

TPedidoFicheiro PedidoAbrirMensagens() { return PedidoAbrir(u"Escolher as mensagens escondidas", u"Textos (*.txt)"); }

TFormMain::TFormMain(IDialogos& dialogos, std::filesystem::path pastaDosTemas, QWidget* pai)
    : QWidget(pai), FDialogos(dialogos), FSemente(NovaSemente()) {
    FAtualizando = true;
    CriarControlos();
    FOpcoes->PorOmissao();
    LabelResumo->clear();
    LabelEstado->clear();
    ProgressBarLote->setValue(0);
    BitBtnCancelar->setEnabled(false);
    FAtualizando = false;

    FCatalogo.Pasta = std::move(pastaDosTemas);
    RecarregarTemas(u"");
    LigarEventos();
    OpcoesAlteradas();
    if (const QScreen* ecra = screen()) {
        AjustarAoEcra(ecra->availableGeometry());
    }
}

TFormMain::~TFormMain() = default;

void TFormMain::CriarControlos() {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("ZELTA | Orvalen"));
    setFont(FonteDaJanela(12));
    setMinimumSize(480, 360);

    // As opções dentro de uma área que desliza, para o ecrã pequeno ou a letra grande, numa coluna com a largura
    // que pedem; o estado e os botões por baixo dela, sempre à vista. A pré-visualização fica com o resto, ao lado
    // ou dentro da área, por baixo das opções (AjustarAoEcra).
    FRolagem = Criar<QScrollArea>(this, "RolagemJanela");
    FRolagem->setFrameShape(QFrame::NoFrame);
    FRolagem->setWidgetResizable(true);
    auto* conteudo = Criar<QWidget>(nullptr, "ConteudoJanela");
    FRolagem->setWidget(conteudo);

    FColunaOpcoes = Criar<QWidget>(conteudo, "ColunaOpcoes");
    FOpcoes = new TPainelOpcoes(FColunaOpcoes);
    auto* coluna = new QVBoxLayout(FColunaOpcoes);
    coluna->setContentsMargins(8, 8, 4, 0);
    coluna->addWidget(CriarMarca());
    coluna->addWidget(FOpcoes);
    coluna->addStretch(1);
    FConteudo = new QVBoxLayout(conteudo);
    FConteudo->setContentsMargins(0, 0, 0, 0);
    FConteudo->setSpacing(0);
    FConteudo->addWidget(FColunaOpcoes);

    auto* rodape = Criar<QWidget>(this, "RodapeOpcoes");
    auto* fundo = new QVBoxLayout(rodape);
    fundo->setContentsMargins(8, 0, 4, 8);
    fundo->setSpacing(2);
    fundo->addWidget(CriarEstado());
    fundo->addWidget(CriarBotoes());
    FVista = new TPainelVista(this);

    FDisposicao = new QGridLayout(this);
    FDisposicao->setContentsMargins(0, 0, 0, 0);
    FDisposicao->setSpacing(0);
    FDisposicao->addWidget(FRolagem, 0, 0);
    FDisposicao->addWidget(rodape, 1, 0);
    FDisposicao->addWidget(FVista, 0, 1, 2, 1);
    FDisposicao->setRowStretch(0, 1);
    FDisposicao->setColumnStretch(1, 1);
    DefinirDicas();
}

// O nome do programa, por cima das opções.
QWidget* TFormMain::CriarMarca() {
    auto* moldura = Criar<QFrame>(this, "BevelApp");
    moldura->setFrameShape(QFrame::Panel);
    moldura->setFrameShadow(QFrame::Raised);
    auto* nome = Criar<QLabel>(moldura, "LabelNome");
    nome->setText(QStringLiteral("ZELTA"));
    nome->setFont(FonteDoNome(40));
    auto* autor = ComTexto<QLabel>(moldura, "LabelAutor", QStringLiteral("by Orvalen"), 17);
    auto* linha = new QHBoxLayout(moldura);
    linha->setContentsMargins(16, 6, 16, 6);
    linha->addWidget(nome);
    linha->addSpacing(12);
    linha->addWidget(autor, 0, Qt::AlignBottom);
    linha->addStretch(1);
    return moldura;
}

// O resumo, o estado com o botão da pasta do último livro, e o progresso.
QWidget* TFormMain::CriarEstado() {
    auto* caixa = Criar<QWidget>(this, "PainelEstado");
    LabelResumo = Criar<QLabel>(caixa, "LabelResumo");
    LabelEstado = Criar<QLabel>(caixa, "LabelEstado");
    for (QLabel* l : {LabelResumo, LabelEstado}) {
        l->setWordWrap(true);
        // Nomes de temas e de ficheiros vêm do utilizador: nunca são lidos como HTML.
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // O estado guarda lugar para duas linhas (uma frase e um aviso), o resumo para uma: a página não salta
    // quando aparecem, e as opções por cima cabem num ecrã de 768 linhas sem deslizar.
    LabelResumo->setMinimumHeight(LabelResumo->fontMetrics().lineSpacing());
    LabelEstado->setMinimumHeight(32);
    BitBtnAbrirPasta = ComTexto<QPushButton>(caixa, "BitBtnAbrirPasta", QStringLiteral("Abrir a pasta"), 12);
    BitBtnAbrirPasta->setMinimumHeight(28);
    BitBtnAbrirPasta->hide();
    ProgressBarLote = Criar<QProgressBar>(caixa, "ProgressBarLote");
    ProgressBarLote->setRange(0, 100);
    ProgressBarLote->setValue(0);
    ProgressBarLote->setTextVisible(false);
    ProgressBarLote->setFixedHeight(21);
    auto* grelha = new QGridLayout(caixa);
    grelha->setContentsMargins(4, 4, 4, 4);
    grelha->addWidget(LabelResumo, 0, 0, 1, 2);
    grelha->addWidget(LabelEstado, 1, 0);
    grelha->addWidget(BitBtnAbrirPasta, 1, 1, Qt::AlignTop);
    grelha->addWidget(ProgressBarLote, 2, 0, 1, 2);
    grelha->setColumnStretch(0, 1);
    return caixa;
}

// Os botões numa linha: abrir um livro, importar um tema, gerar, cancelar e sair.
QWidget* TFormMain::CriarBotoes() {
    auto* caixa = Criar<QWidget>(this, "PainelBotoes");
    BitBtnAbrirLivro = Botao(caixa, "BitBtnAbrirLivro", "Abrir livro…");
    BitBtnImportar = Botao(caixa, "BitBtnImportar", "Importar");
    BitBtnGerar = Botao(caixa, "BitBtnGerar", "Gerar");
    BitBtnCancelar = Botao(caixa, "BitBtnCancelar", "Cancelar");
    BitBtnCancelar->setEnabled(false);
    BitBtnSair = Botao(caixa, "BitBtnSair", "Sair");
    auto* linha = new QHBoxLayout(caixa);
    linha->setContentsMargins(0, 4, 0, 0);
    for (QPushButton* b : {BitBtnAbrirLivro, BitBtnImportar, BitBtnGerar, BitBtnCancelar, BitBtnSair}) {
        linha->addWidget(b, 1);
    }
    return caixa;
}

void TFormMain::AjustarAoEcra(const QRect& disponivel) {
    const QSize margem(16, 40);
    const QSize espaco = disponivel.size() - margem;
    // Ao lado quando a página cabe com uma largura que se leia, e a área das opções fica com a largura delas e a da
    // barra; senão por baixo das opções, dentro da área que desliza.
    const int opcoes = FColunaOpcoes->sizeHint().expandedTo(FColunaOpcoes->minimumSizeHint()).width() +
                       FRolagem->verticalScrollBar()->sizeHint().width();
    const bool aoLado = espaco.width() >= opcoes + LarguraMinimaDaVista;
    FConteudo->removeWidget(FVista);
    FDisposicao->removeWidget(FVista);
    if (aoLado) {
        FDisposicao->addWidget(FVista, 0, 1, 2, 1);
        FRolagem->setFixedWidth(opcoes);
    } else {
        FConteudo->addWidget(FVista, 1);
        FRolagem->setMinimumWidth(0);
        FRolagem->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    FDisposicao->setColumnStretch(1, aoLado ? 1 : 0);
    FVista->setMinimumHeight(aoLado ? 0 : espaco.height() * 3 / 4);
    resize(espaco.expandedTo(minimumSize()).boundedTo(disponivel.size()));
    move(disponivel.center() - QPoint(width() / 2, height() / 2));
}

void TFormMain::LigarEventos() {
    FOpcoes->AoMudar = [this] { OpcoesAlteradas(); };
    // O título só está na capa: a página refaz-se sem outra análise.
    FOpcoes->AoMudarTitulo = [this] { FTemporizadorVista.start(); };
    FOpcoes->AoPedirFormaDoFicheiro = [this] { EscolherFormaDoFicheiro(); };
    FOpcoes->AoPedirMensagens = [this] { EscolherMensagensDoFicheiro(); };
    FOpcoes->AoPedirLista = [this] { PalavrasPropriasClick(); };
    FVista->AoSortear = [this] { NovoSorteio(); };
    connect(BitBtnImportar, &QPushButton::clicked, this, [this] { BitBtnImportarClick(); });
    connect(BitBtnAbrirLivro, &QPushButton::clicked, this, [this] { BitBtnAbrirLivroClick(); });
    connect(BitBtnGerar, &QPushButton::clicked, this, [this] { GerarLivroPdf(); });
    connect(BitBtnCancelar, &QPushButton::clicked, this, [this] { BitBtnCancelarClick(); });
    connect(BitBtnSair, &QPushButton::clicked, this, [this] { close(); });
    connect(BitBtnAbrirPasta, &QPushButton::clicked, this, [this] {
        if (!FDialogos.AbrirComAplicacaoPredefinida(FUltimoLivro.parent_path())) {
            // A frase substitui a do livro gravado: diz onde ele está, para o procurar à mão.
            Estado(u"Não foi possível abrir a pasta " + DeUtf8(FUltimoLivro.parent_path().string()) +
                   u": não há nenhum gestor de ficheiros instalado.");
        }
    });
    // Só a última mudança conta: escrever depressa não enfileira páginas que já não interessam.
    FTemporizadorVista.setSingleShot(true);
    FTemporizadorVista.setInterval(30);
    connect(&FTemporizadorVista, &QTimer::timeout, this, [this] { AtualizarVista(); });
}

void TFormMain::DefinirFonteDeSementes(std::function<std::uint32_t()> fonte) {
    FNovaSemente = std::move(fonte);
    NovoSorteio();
}

void TFormMain::NovoSorteio() {
    FSemente = FNovaSemente ? FNovaSemente() : NovaSemente();
    FTemporizadorVista.start();
}

void TFormMain::Estado(const std::u16string& texto) { LabelEstado->setText(QTexto(texto)); }

} // namespace zelta
