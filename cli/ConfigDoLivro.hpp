// Dos argumentos do zelta-livro às opções de um livro: o mesmo caminho para a linha de comando e para a edição do
// navegador, que lhe passa o pedido da página como argumentos.
#pragma once

#include "book/Config.hpp"
#include "book/Reimpressao.hpp"
#include "cli/Argumentos.hpp"
#include "cli/Programa.hpp"
#include "themes/Catalogo.hpp"

#include <ostream>
#include <string>
#include <string_view>

namespace zelta::cli {

// Uma falha que acaba o programa com um estado e uma linha em stderr.
struct TFim {
    int Estado;
    std::u16string Mensagem;
};

// Tudo o que vai para o terminal passa por aqui: nomes de temas, de ficheiros e linhas lidas podem trazer
// caracteres de controlo, que nunca chegam crus (mudariam o título do terminal, limpariam o ecrã).
void Escrever(std::ostream& o, std::u16string_view linha);

// As opções do livro como a janela as teria: o que não foi dado parte dos valores iniciais e encolhe
// ao que o lado e os temas permitem, como a janela faz ao escolher o livro; o que foi dado segue tal
// qual para a análise, que diz o que não serve.
// Só os temas de onde sai o livro se leem por inteiro: um tema enorme noutro grupo não atrasa nada.
// Os avisos vão para amb.Erros; uma recusa ou um erro levantam TFim. entrada recebe o nome do livro escolhido.
TConfigLivro ConfigDoLivro(const TArgumentos& a, TCatalogo& catalogo, const TAmbiente& amb, std::u16string& entrada);

// O que os argumentos mudam na reimpressão de um livro gravado com esta autoria: só o que foi dado.
TPedidoReimpressao PedidoDeReimpressao(const TArgumentos& a, const TAutoria& autoriaDoLivro);

} // namespace zelta::cli
