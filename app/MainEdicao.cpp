// "Abrir livro…": um livro gravado em JSON, lido e conferido, que "Gerar" imprime outra vez com as opções de
// impressão da janela, sem gerar nada.
#include "app/Main.hpp"

#include "app/Conversoes.hpp"
#include "app/PainelVista.hpp"
#include "book/Opcoes.hpp"
#include "book/Reimpressao.hpp"
#include "core/Erro.hpp"
#include "core/Texto.hpp"

#include <QPushButton>

#include <exception>

namespace zelta {

void TFormMain::BitBtnAbrirLivroClick() {
    if (FTrabalho != TTrabalho::tLivre) {
        return;
    }
    if (FLivroAberto) {
        FLivroAberto.reset();
        BitBtnAbrirLivro->setText(QStringLiteral("Abrir livro…"));
        OpcoesAlteradas();
        return;
    }
    const auto ficheiro = FDialogos.EscolherParaAbrir(PedidoAbrirLivro());
    if (!ficheiro) {
        return;
    }
    try {
        FLivroAberto = LerLivroJsonDeFicheiro(*ficheiro, FCatalogo.ListaNegra);
        FFicheiroDoLivroAberto = *ficheiro;
    } catch (const EZelta& e) {
        Estado(e.Mensagem());
        FDialogos.Mensagem(TTipoMensagem::tmErro, u"Não foi possível abrir o livro.\r\n" + e.Mensagem());
        return;
    }
    // O título e a autoria do livro vão para os campos: «Gerar» imprime o que lá estiver, como --titulo e --autor.
    FOpcoes->DefinirTitulo(FLivroAberto->Livro.Config.Titulo);
    FOpcoes->DefinirAutoria(FLivroAberto->Livro.Autoria);
    BitBtnAbrirLivro->setText(QStringLiteral("Fechar livro"));
    OpcoesAlteradas();
}

TPedidoReimpressao TFormMain::PedidoDeReimpressao() const {
    return {FOpcoes->Titulo(), FOpcoes->LerImpressao(), FOpcoes->LerAutoria()};
}

TDadosLivro TFormMain::LivroAbertoAImprimir() const {
    return LivroReimpresso(FLivroAberto->Livro, PedidoDeReimpressao());
}

std::u16string TFormMain::RecusaDoLivroAberto() const { return RecusaDaReimpressao(LivroAbertoAImprimir()); }

std::u16string TFormMain::FraseDoLivroAberto() const {
    const TDadosLivro& livro = FLivroAberto->Livro;
    return u"Livro aberto: " + ResumoDasOpcoes(livro.Config, TemasDoLivro(livro)) +
           u". «Gerar» imprime-o no formato escolhido; «Fechar livro» volta às opções.";
}

void TFormMain::MostrarLivroAberto() { FVista->MostrarLivro(LivroAbertoAImprimir()); }

void TFormMain::ImprimirLivroAberto() {
    const TLivroLido& lido = *FLivroAberto;
    try {
        MostrarResultado(ReimprimirLivro(lido.Livro, lido.Falhas, PedidoDeReimpressao(),
                                         PassosDoLivro(lido.Livro.Config.NumPuzzles)));
    } catch (const std::exception& e) {
        MostrarErroDoLivro(e);
    }
}

} // namespace zelta
