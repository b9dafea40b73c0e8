// Um livro gravado, impresso outra vez: os mesmos puzzles, sem gerar nada, nas opções de impressão e com o
// título e a autoria pedidos. A janela e o zelta-livro respondem aos mesmos passos da produção de um livro novo.
#pragma once

#include "book/Producao.hpp"

#include <optional>
#include <string>

namespace zelta {

// O que muda numa reimpressão; o que não vem fica como o livro o gravou.
struct TPedidoReimpressao {
    std::optional<std::u16string> Titulo; // na forma de TituloDoLivro
    std::optional<TOpcoesImpressao> Impressao;
    // Outra autoria é outra edição dos mesmos puzzles; um livro de autor sem ano leva o corrente.
    std::optional<TAutoria> Autoria;
};

// O livro lido com o pedido aplicado: o que se vai imprimir.
TDadosLivro LivroReimpresso(TDadosLivro livro, const TPedidoReimpressao& pedido);
// Porque o livro não se imprime assim (o título, a autoria, ou um formato onde as letras ficariam abaixo dos
// mínimos);
// vazio quando se imprime.
std::u16string RecusaDaReimpressao(const TDadosLivro& livro);

// Aplica o pedido ao livro lido e imprime-o: recusa-o com RecusaDaReimpressao (fmRecusado), pede o destino
// (fmSemDestino), diz a análise a Aceite (com o número de temas do livro, para o resumo) e grava (fmCancelado
// quando a gravação parou a pedido) com as falhas que o livro gravou, para o JSON as repetir. Dos passos só se
// usam Aceite, Fase, Destino e Gravar.
TResultadoLivro ReimprimirLivro(TDadosLivro livro, std::vector<std::u16string> falhas, const TPedidoReimpressao& pedido,
                                const TPassosLivro& passos);

} // namespace zelta
