// O ISBN como o utilizador o escreve e como o livro o imprime: só o ISBN-13 (978 ou 979), com o algarismo de
// controlo conferido.
#pragma once

#include <string>
#include <string_view>

namespace zelta {

struct TIsbnLido {
    std::u16string Isbn;   // os 13 algarismos, sem hífenes; vazio quando não serve ou não se escreveu nada
    std::u16string Motivo; // a frase que diz o que está errado; vazia quando serve
};

// Lê um ISBN-13 escrito com ou sem hífenes e espaços (978-972-778-464-6). Um texto só com espaços não é erro:
// é um livro sem ISBN (Isbn e Motivo vazios).
TIsbnLido LerIsbn(std::u16string_view escrito);

// A linha que se imprime por cima do código de barras: «ISBN 9789727784646». Sem hífenes: onde eles caem depende
// da tabela dos grupos de registo, que vai mudando, e um hífen mal posto é pior do que nenhum.
std::u16string LinhaDoIsbn(std::u16string_view isbn);

} // namespace zelta
