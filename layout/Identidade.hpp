// Quem assina o livro: o programa, num livro sem autor, ou o autor, num livro dele. As páginas, as duas capas e o
// PDF tiram daqui o que levam, para que num livro de autor o nome do programa não fique em sítio nenhum.
#pragma once

#include "book/Config.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zelta {

// O nome de um livro de autor: o título ou, sem ele, "Sopa de Letras".
std::u16string NomeDoLivro(const TDadosLivro& livro);
// Se o título já diz "Sopa de Letras", sem olhar a maiúsculas nem a acentos: a capa não o repete por baixo.
bool TituloDizSopaDeLetras(std::u16string_view titulo);
// O que cada página leva no rodapé, do lado de dentro.
std::u16string MarcaDoRodape(const TDadosLivro& livro);
// O título e o autor que o PDF declara.
std::u16string TituloDoPdf(const TDadosLivro& livro);
std::u16string AutorDoPdf(const TDadosLivro& livro);
// As linhas dos direitos no verso de um livro de autor, pela ordem: o ©, a editora e o ISBN quando os há.
std::vector<std::u16string> LinhasDosDireitos(const TAutoria& autoria);

} // namespace zelta
