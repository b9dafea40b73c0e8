// O nome, o rodapé, os metadados e os direitos de um livro, do programa ou do autor.
#include "layout/Identidade.hpp"

#include "core/Texto.hpp"

namespace zelta {

namespace {

constexpr std::u16string_view SopaDeLetras = u"Sopa de Letras";

} // namespace

std::u16string NomeDoLivro(const TDadosLivro& livro) {
    const auto titulo = Aparar(livro.Config.Titulo);
    return titulo.empty() ? std::u16string(SopaDeLetras) : std::u16string(titulo);
}

bool TituloDizSopaDeLetras(std::u16string_view titulo) {
    const std::u16string dobrado = SemAcentos(MaiusculasCompletas(titulo));
    return dobrado.find(SemAcentos(MaiusculasCompletas(SopaDeLetras))) != std::u16string::npos;
}

std::u16string MarcaDoRodape(const TDadosLivro& livro) {
    if (!livro.Autoria.DoAutor()) {
        return u"ZELTA | Orvalen";
    }
    return NomeDoLivro(livro) + u" | " + livro.Autoria.Autor;
}

std::u16string TituloDoPdf(const TDadosLivro& livro) {
    if (livro.Autoria.DoAutor()) {
        return NomeDoLivro(livro);
    }
    const auto titulo = Aparar(livro.Config.Titulo);
    return titulo.empty() ? std::u16string(u"ZELTA") : std::u16string(titulo);
}

std::u16string AutorDoPdf(const TDadosLivro& livro) {
    return livro.Autoria.DoAutor() ? livro.Autoria.Autor : std::u16string(u"Orvalen");
}

std::vector<std::u16string> LinhasDosDireitos(const TAutoria& autoria) {
    // Uma licença Creative Commons deixa fazer o que ela diz: os direitos não ficam todos reservados.
    const bool todos = autoria.Licenca == TLicenca::lcTodosOsDireitos;
    std::vector<std::u16string> linhas{u"© " + Decimal(autoria.Ano) + u' ' + autoria.Autor + u". " +
                                       (todos ? u"Todos os direitos reservados." : u"Alguns direitos reservados.")};
    if (!autoria.Editora.empty()) {
        linhas.push_back(u"Edição: " + autoria.Editora);
    }
    if (!autoria.Isbn.empty()) {
        linhas.push_back(u"ISBN " + autoria.Isbn);
    }
    return linhas;
}

} // namespace zelta
