// A janela e as opções: os temas no seletor, a análise a cada mudança e a pré-visualização do livro.
#include "app/Main.hpp"

#include "app/Conversoes.hpp"
#include "app/PainelVista.hpp"
#include "book/Amostra.hpp"
#include "book/Dificuldade.hpp"
#include "book/FormaDoLivro.hpp"
#include "book/MensagemDoLivro.hpp"
#include "book/Opcoes.hpp"
#include "book/Verificacao.hpp"
#include "core/Erro.hpp"
#include "core/Ficheiros.hpp"
#include "core/Texto.hpp"
#include "print/Formato.hpp"
#include "storage/FormaFicheiro.hpp"
#include "themes/Biblioteca.hpp"
#include "themes/Mensagens.hpp"

#include <QLabel>
#include <QPushButton>

#include <utility>

namespace zelta {

// Called after an import with the new group's name, and from anywhere else with an empty name,
// which keeps the book already chosen. Only the first catalog warning reaches the status line, and
// an empty catalog's message takes its place.
void TFormMain::RecarregarTemas(const std::u16string& selecionar) {
    // A lista própria não está na pasta: vale até o programa fechar, também depois de uma importação.
    TTema listaPropria = std::move(FCatalogo.ListaPropria);
    // The assignment replaces every field of the catalog, ListaPropria included, so the saved list
    // can only go back in after it.
    FCatalogo = CarregarCatalogo(FCatalogo.Pasta);
    FCatalogo.ListaPropria = std::move(listaPropria);
    PreencherLivros(selecionar);
    if (FCatalogo.Temas.empty()) {
        Estado(u"Não foi possível carregar nenhum tema.");
    } else if (!FCatalogo.Avisos.empty()) {
        Estado(FCatalogo.Avisos.front());
    }
}

// While FAtualizando is set, OpcoesAlteradas returns at its first test, so the index changes
// caused by clearing and refilling the combo run no analysis on a half-filled list. Callers that
// need the analysis run it afterwards, as UsarLista and ImportarDe do.
void TFormMain::PreencherLivros(const std::u16string& selecionar) {
    const std::u16string desejada = selecionar.empty() ? FOpcoes->LivroEscolhido() : selecionar;
    FAtualizando = true;
    FOpcoes->PreencherLivros(EntradasDoLivro(FCatalogo), desejada);
    FAtualizando = false;
}

TLeituraOpcoes TFormMain::LerOpcoes() const { return FOpcoes->LerOpcoes(); }

// The flag is raised before any work because AjustarCampos and the level rules write into the
// fields. Any nested call made while it is set returns at once instead of starting the analysis
// again inside itself.
void TFormMain::OpcoesAlteradas() {
    if (FAtualizando) {
        return;
    }
    FAtualizando = true;
    // During a run the options are frozen, so nothing is recomputed. The flag is lowered on the
    // way out so that later changes still count.
    if (FTrabalho == TTrabalho::tAGerar) {
        FAtualizando = false;
        return;
    }
    if (const auto livro = FOpcoes->LadoEEntrada()) {
        FOpcoes->AjustarCampos(IntervalosDoLivro(*livro, TemasComDicionario(FCatalogo)));
    }
    // Cleared first, because MostrarAnalise writes a new summary only when the options read
    // correctly.
    LabelResumo->clear();
    MostrarAnalise(FOpcoes->LerOpcoes());
    BitBtnImportar->setEnabled(true);
    BitBtnCancelar->setEnabled(false);
    if (FLivroAberto) {
        // Com um livro aberto só as opções de impressão contam: é ele que "Gerar" imprime.
        const std::u16string recusa = RecusaDoLivroAberto();
        Estado(recusa.empty() ? FraseDoLivroAberto() : recusa);
        BitBtnGerar->setEnabled(recusa.empty());
    }
    // Calling start on a running QTimer restarts it, so a burst of changes ends in a single
    // timeout.
    FTemporizadorVista.start();
    FAtualizando = false;
}

// Both cancelling and an unreadable file put the form list back on the entry chosen before «Do
// ficheiro…». Only EZelta errors are caught here.
void TFormMain::EscolherFormaDoFicheiro() {
    const auto caminho = FDialogos.EscolherParaAbrir(PedidoAbrirForma());
    if (!caminho) {
        FOpcoes->DesfazerPedidoDeForma();
        return;
    }
    try {
        FOpcoes->DefinirFormaPropria(LerDesenhoDeForma(*caminho), DeUtf8(caminho->filename().string()));
    } catch (const EZelta& e) {
        FOpcoes->DesfazerPedidoDeForma();
        FDialogos.Mensagem(TTipoMensagem::tmErro, u"Não foi possível usar a forma.\r\n" + e.Mensagem());
    }
}

// Follows the same steps as the form. An empty file is thrown as EZelta, so it takes the same
// undo-and-report path as an unreadable one.
void TFormMain::EscolherMensagensDoFicheiro() {
    const auto caminho = FDialogos.EscolherParaAbrir(PedidoAbrirMensagens());
    if (!caminho) {
        FOpcoes->DesfazerPedidoDeMensagens();
        return;
    }
    try {
        std::vector<std::u16string> frases = FrasesDoFicheiro(*caminho);
        if (frases.empty()) {
            throw EZelta(u"O ficheiro não tem nenhuma frase.");
        }
        FOpcoes->DefinirMensagens(std::move(frases), DeUtf8(caminho->filename().string()));
    } catch (const EZelta& e) {
        FOpcoes->DesfazerPedidoDeMensagens();
        FDialogos.Mensagem(TTipoMensagem::tmErro, u"Não foi possível usar as mensagens.\r\n" + e.Mensagem());
    }
}

void TFormMain::MostrarAnalise(const TLeituraOpcoes& leitura) {
    // When the options do not read, every size stays offered, since there is no format to test
    // against.
    FOpcoes->OferecerLados([&leitura](std::int32_t lado) {
        return !leitura.Ok || LadoCabeNoFormato(leitura.Config, leitura.Impressao, lado);
    });
    if (!leitura.Ok) {
        Estado(leitura.Mensagem);
        BitBtnGerar->setEnabled(false);
        return;
    }
    const TAnalise analise =
        AnalisarOpcoes(leitura.Config, TemasComDicionario(FCatalogo), FTrabalhoDoPool, leitura.Impressao);
    LabelResumo->setText(QTexto(ResumoDasOpcoes(leitura.Config, analise.NumTemas)));
    std::optional<std::u16string> faltaNaAutoria = FaltaNaAutoria(leitura.Autoria);
    // As frases dadas conferem-se com a lista negra, como na produção.
    if (!faltaNaAutoria && analise.PodeGerar) {
        faltaNaAutoria = FaltaNasFrases(leitura.Config, LimitesDaForma(leitura.Config).Casas, FCatalogo.ListaNegra);
    }
    const bool podeGerar = analise.PodeGerar && !faltaNaAutoria;
    // Problems are reported one at a time, in order: the analysis reason first, then authorship or
    // phrases (phrases are only checked when both earlier checks pass), and last the analysis
    // warning.
    std::u16string estado = !analise.PodeGerar ? analise.Motivo : faltaNaAutoria ? *faltaNaAutoria : analise.Aviso;
    // Um campo mudado depois do nível vale mais do que ele: a linha de estado diz onde, uma frase por opção.
    if (podeGerar && leitura.Config.Dificuldade != TDificuldade::dfNenhuma) {
        const auto temas = TemasComDicionario(FCatalogo);
        for (const std::u16string& frase :
             OpcoesForaDaDificuldade(leitura.Config, IntervalosDoLivro(leitura.Config, temas))) {
            estado += estado.empty() ? u"" : u"\n";
            estado += frase;
        }
    }
    Estado(estado);
    BitBtnGerar->setEnabled(podeGerar);
    // Outros puzzles pedem outra semente; o título e a impressão só mudam as páginas.
    TConfigLivro puzzles = leitura.Config;
    // LerOpcoes always returns Semente as 0, and the title is cleared here. A seed change
    // therefore comes only from the book's own settings, and typing a title keeps the same
    // puzzles.
    puzzles.Titulo.clear();
    if (FConfigDaSemente != puzzles) {
        FConfigDaSemente = puzzles;
        FSemente = FNovaSemente ? FNovaSemente() : NovaSemente();
    }
}

// With a book open, the preview shows it reprinted and drawing is turned off. Otherwise the sample
// uses FSemente, the seed that Gerar also gives the produced book.
void TFormMain::AtualizarVista() {
    FVista->PermitirSorteio(!FLivroAberto);
    if (FLivroAberto) {
        MostrarLivroAberto();
        return;
    }
    const TLeituraOpcoes leitura = FOpcoes->LerOpcoes();
    if (!leitura.Ok) {
        FVista->MostrarRecusa(leitura.Mensagem);
        return;
    }
    TConfigLivro config = leitura.Config;
    config.Semente = FSemente;
    TAutoria autoria = leitura.Autoria;
    if (FaltaNaAutoria(autoria)) {
        // A linha de estado já diz porquê; a página mostra o livro do programa.
        autoria = {};
    }
    std::optional<TDadosLivro> livro = LivroDeAmostra(config, leitura.Impressao, autoria, FCatalogo);
    // No sample was made. A fresh analysis tells a refused configuration, shown with its reason,
    // apart from one that passes but produced no puzzles.
    if (!livro) {
        const TAnalise analise = AnalisarOpcoes(config, TemasComDicionario(FCatalogo), leitura.Impressao);
        FVista->MostrarRecusa(analise.PodeGerar ? MensagemSemPuzzles() : analise.Motivo);
        return;
    }
    FVista->MostrarLivro(std::move(*livro));
}

} // namespace zelta
