// Quem publica o livro e como se apresenta: sem autor, o livro é o do programa, como sempre; com ele, o livro é do
// autor, e nem o nome do programa nem o de quem o faz aparecem nele. A cor e a letra servem os dois.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelta {

enum class TLicenca : std::uint8_t { lcTodosOsDireitos = 0, lcCcBy = 1, lcCcBySa = 2, lcCcByNc = 3, lcCcByNcNd = 4 };

// As cores de fundo da capa para impressão; o branco é a capa de sempre.
enum class TCorCapa : std::uint8_t {
    ccBranco = 0,
    ccAzul = 1,
    ccVerde = 2,
    ccVermelho = 3,
    ccRoxo = 4,
    ccAmarelo = 5,
    ccLaranja = 6,
    ccCeleste = 7,
};

struct TAutoria {
    std::u16string Autor;   // vazio: o livro do programa
    std::u16string Editora; // a chancela, opcional
    std::u16string Isbn;    // os 13 algarismos, sem hífenes; vazio sem ISBN
    TLicenca Licenca = TLicenca::lcTodosOsDireitos;
    std::int32_t Ano = 0;   // o ano dos direitos: o da corrida, gravado para a reimpressão sair igual
    std::u16string Sinopse; // o texto do verso da capa para impressão
    TCorCapa Cor = TCorCapa::ccBranco;

    bool DoAutor() const { return !Autor.empty(); }
    friend bool operator==(const TAutoria&, const TAutoria&) = default;
};

inline constexpr std::size_t MaximoDoAutor = 60;
inline constexpr std::size_t MaximoDaEditora = 60;
inline constexpr std::size_t MaximoDaSinopse = 600;

// Um nome de opção (o da linha de comando e do JSON) para cada valor, pela ordem do enum.
struct TNomeDeOpcao {
    std::string_view Opcao; // cc-by-sa, azul…
    const char16_t* Rotulo; // como a janela o mostra
};
std::span<const TNomeDeOpcao> NomesDasLicencas();
std::span<const TNomeDeOpcao> NomesDasCores();

// O que o livro imprime de uma licença: o selo e a frase, com os nomes oficiais das licenças 4.0 em português.
struct TTextoDaLicenca {
    std::u16string_view Selo;  // o nome do recurso embutido (CC_BY…); vazio em todos os direitos reservados
    std::u16string_view Frase; // uma frase, com ponto final
};
TTextoDaLicenca TextoDaLicenca(TLicenca licenca);

// Uma cor em RGB de 0 a 1, e a do texto que se lê sobre ela (branco ou preto, com contraste de pelo menos 7:1).
struct TCorRgb {
    double R = 1, G = 1, B = 1;
    friend bool operator==(const TCorRgb&, const TCorRgb&) = default;
};
struct TCoresDaCapa {
    TCorRgb Fundo;
    TCorRgb Texto;
};
TCoresDaCapa CoresDaCapa(TCorCapa cor);
// O contraste WCAG entre duas cores, de 1 a 21.
double Contraste(const TCorRgb& a, const TCorRgb& b);

} // namespace zelta
