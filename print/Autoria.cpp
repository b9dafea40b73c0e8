// Os nomes das licenças e das cores, e a paleta da capa: fundos que imprimem bem, com o texto que se lê neles.
#include "print/Autoria.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zelta {

namespace {

constexpr TNomeDeOpcao Licencas[] = {
    {"todos-os-direitos", u"Todos os direitos reservados"},
    {"cc-by", u"Creative Commons BY"},
    {"cc-by-sa", u"Creative Commons BY-SA"},
    {"cc-by-nc", u"Creative Commons BY-NC"},
    {"cc-by-nc-nd", u"Creative Commons BY-NC-ND"},
};

// Os nomes da tradução oficial das licenças 4.0 para português, a de Portugal, que também diz CompartilhaIgual.
// A frase da CC BY-NC-ND é a que os livros sempre trouxeram no verso; as outras seguem-na.
constexpr TTextoDaLicenca TextosDasLicencas[] = {
    {u"", u"Todos os direitos reservados."},
    {u"CC_BY", u"Licença Creative Commons Atribuição 4.0 Internacional."},
    {u"CC_BY_SA", u"Licença Creative Commons Atribuição-CompartilhaIgual 4.0 Internacional."},
    {u"CC_BY_NC", u"Licença Creative Commons Atribuição-NãoComercial 4.0 Internacional."},
    {u"CC_BY_NC_ND", u"Licença Creative Commons Atribuição-NãoComercial-SemDerivações 4.0 Internacional."},
};
static_assert(std::size(TextosDasLicencas) == std::size(Licencas));

constexpr TNomeDeOpcao Cores[] = {
    {"branco", u"Branco"}, {"azul", u"Azul"},       {"verde", u"Verde"},     {"vermelho", u"Vermelho"},
    {"roxo", u"Roxo"},     {"amarelo", u"Amarelo"}, {"laranja", u"Laranja"}, {"celeste", u"Celeste"},
};

constexpr TCorRgb Rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
constexpr TCorRgb Branco{1, 1, 1};
constexpr TCorRgb Preto{0, 0, 0};

// Tons fechados para o texto branco e claros para o preto: longe dos extremos de tinta que a gráfica recusa.
constexpr TCoresDaCapa Paleta[] = {
    {Branco, Preto},
    {Rgb(0x1B, 0x3A, 0x5C), Branco}, // azul-marinho
    {Rgb(0x1E, 0x4D, 0x34), Branco}, // verde-garrafa
    {Rgb(0x7A, 0x1E, 0x2C), Branco}, // bordô
    {Rgb(0x45, 0x2A, 0x66), Branco}, // roxo
    {Rgb(0xF4, 0xD3, 0x5E), Preto},  // amarelo-torrado
    {Rgb(0xF3, 0xA6, 0x5B), Preto},  // laranja
    {Rgb(0xA7, 0xD3, 0xF0), Preto},  // azul-celeste
};
static_assert(std::size(Paleta) == std::size(Cores));

double Luminancia(const TCorRgb& c) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.R) + 0.7152 * linear(c.G) + 0.0722 * linear(c.B);
}

} // namespace

std::span<const TNomeDeOpcao> NomesDasLicencas() { return Licencas; }
std::span<const TNomeDeOpcao> NomesDasCores() { return Cores; }

TTextoDaLicenca TextoDaLicenca(TLicenca licenca) {
    const auto i = static_cast<std::size_t>(licenca);
    return i < std::size(TextosDasLicencas) ? TextosDasLicencas[i] : TextosDasLicencas[0];
}

TCoresDaCapa CoresDaCapa(TCorCapa cor) {
    const auto i = static_cast<std::size_t>(cor);
    return i < std::size(Paleta) ? Paleta[i] : Paleta[0];
}

double Contraste(const TCorRgb& a, const TCorRgb& b) {
    const double la = Luminancia(a);
    const double lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace zelta
