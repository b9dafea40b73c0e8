// A reimpressão de um livro gravado, uma só para a janela e para o zelta-livro.
#include "book/Reimpressao.hpp"

#include "book/Opcoes.hpp"
#include "book/Verificacao.hpp"
#include "core/Erro.hpp"

#include <utility>

namespace zelta {

// The book arrives by value, so only the fields the request carries overwrite it. The current year
// fills in only when a new authorship is given. A saved author book with year 0 and no new
// authorship keeps 0, and RecusaDaReimpressao then refuses it.
TDadosLivro LivroReimpresso(TDadosLivro livro, const TPedidoReimpressao& pedido) {
    if (pedido.Titulo) {
        livro.Config.Titulo = *pedido.Titulo;
    }
    if (pedido.Impressao) {
        livro.Impressao = *pedido.Impressao;
    }
    if (pedido.Autoria) {
        livro.Autoria = *pedido.Autoria;
        if (livro.Autoria.DoAutor() && livro.Autoria.Ano == 0) {
            livro.Autoria.Ano = AnoCorrente();
        }
    }
    return livro;
}

// The title is checked first, then the authorship, then the format; the first failing message
// wins. An empty string means the book prints.
std::u16string RecusaDaReimpressao(const TDadosLivro& livro) {
    if (auto falta = FaltaNoTitulo(livro.Config.Titulo)) {
        return std::move(*falta);
    }
    if (auto falta = FaltaNaAutoria(livro.Autoria)) {
        return std::move(*falta);
    }
    return RecusaDoFormatoParaLivro(livro);
}

TResultadoLivro ReimprimirLivro(TDadosLivro livro, std::vector<std::u16string> falhas, const TPedidoReimpressao& pedido,
                                const TPassosLivro& passos) {
    TResultadoLivro r;
    // The report is rebuilt from the saved book: Pedidos from its options, Gerados from its puzzle
    // count, and Falhas as given, so the JSON repeats them.
    r.Livro = LivroReimpresso(std::move(livro), pedido);
    r.Relatorio.Pedidos = r.Livro.Config.NumPuzzles;
    r.Relatorio.Gerados = static_cast<std::int32_t>(r.Livro.Puzzles.size());
    r.Relatorio.Falhas = std::move(falhas);
    r.Analise.NumTemas = TemasDoLivro(r.Livro);
    r.Analise.Motivo = RecusaDaReimpressao(r.Livro);
    // PodeGerar only mirrors whether a refusal message exists. On refusal Fim keeps its default
    // fmRecusado.
    r.Analise.PodeGerar = r.Analise.Motivo.empty();
    if (!r.Analise.PodeGerar) {
        r.Mensagem = r.Analise.Motivo;
        return r;
    }
    // Unlike ProduzirLivro, the destination is asked before Aceite, so a caller that gives no
    // destination never sees the analysis.
    const std::optional<std::filesystem::path> destino = passos.Destino(r.Livro.Config);
    if (!destino) {
        r.Fim = TFimLivro::fmSemDestino;
        return r;
    }
    r.Destino = *destino;
    if (passos.Aceite) {
        passos.Aceite(r.Analise);
    }
    if (passos.Fase) {
        passos.Fase(TFaseLivro::flGravar, FraseAGravar());
    }
    try {
        r.Paginas = passos.Gravar(r.Destino, r.Livro, r.Relatorio);
    } catch (const ECancelado&) {
        r.Fim = TFimLivro::fmCancelado;
        r.Mensagem = MensagemGravacaoCancelada();
        return r;
    }
    r.Fim = TFimLivro::fmGravado;
    // The message counts the puzzles the book holds, since nothing is generated here.
    r.Mensagem = MensagemLivroGerado(r.Relatorio.Gerados, r.Paginas);
    return r;
}

} // namespace zelta
