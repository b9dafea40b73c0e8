// As imagens das formas de grelha para o LEIAME: uma PNG por forma, com as grelhas de lado 10, 12, 15 e 20 lado
// a lado, todas do mesmo tamanho, e o lado escrito por baixo de cada uma.
// «DesenharFormas PASTA» grava PASTA/<nome>.png.
#include "core/Texto.hpp"
#include "generation/Formas.hpp"

#include <cairo.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using namespace zelta;

constexpr std::array<std::int32_t, 4> Lados{10, 12, 15, 20};
constexpr double Grelha = 120; // o lado de cada grelha, em píxeis
constexpr double Margem = 10;
constexpr double Intervalo = 20;
constexpr double PixelDoAlgarismo = 2;

// Os algarismos em 3 × 5 pontos, uma linha de 3 bits por linha: sem fontes, a imagem sai igual em qualquer
// máquina.
constexpr std::array<std::array<std::uint8_t, 5>, 10> Algarismos{{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

void EscreverNumero(cairo_t* cr, std::int32_t numero, double xCentro, double y) {
    const std::string texto = std::to_string(numero);
    const double largura = static_cast<double>(texto.size()) * 4 * PixelDoAlgarismo - PixelDoAlgarismo;
    double x = xCentro - largura / 2;
    for (const char c : texto) {
        const auto& linhas = Algarismos[static_cast<std::size_t>(c - '0')];
        for (std::int32_t l = 0; l < 5; ++l) {
            for (std::int32_t b = 0; b < 3; ++b) {
                if ((linhas[static_cast<std::size_t>(l)] >> (2 - b) & 1) != 0) {
                    cairo_rectangle(cr, x + b * PixelDoAlgarismo, y + l * PixelDoAlgarismo, PixelDoAlgarismo,
                                    PixelDoAlgarismo);
                }
            }
        }
        x += 4 * PixelDoAlgarismo;
    }
    cairo_fill(cr);
}

void DesenharGrelha(cairo_t* cr, const TMascara& mascara, double x0, double y0) {
    const double casa = Grelha / mascara.Lado();
    // Primeiro os contornos claros das casas vazias, depois o escuro das casas da forma.
    cairo_set_source_rgb(cr, 0.8, 0.8, 0.8);
    cairo_set_line_width(cr, 1);
    for (std::int32_t r = 0; r < mascara.Lado(); ++r) {
        for (std::int32_t c = 0; c < mascara.Lado(); ++c) {
            if (!mascara.Contem(r, c)) {
                cairo_rectangle(cr, x0 + c * casa + 1.5, y0 + r * casa + 1.5, casa - 3, casa - 3);
            }
        }
    }
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
    for (std::int32_t r = 0; r < mascara.Lado(); ++r) {
        for (std::int32_t c = 0; c < mascara.Lado(); ++c) {
            if (mascara.Contem(r, c)) {
                cairo_rectangle(cr, x0 + c * casa + 1, y0 + r * casa + 1, casa - 2, casa - 2);
            }
        }
    }
    cairo_fill(cr);
}

bool DesenharForma(const TDadosForma& dados, const std::string& pasta) {
    const auto largura = static_cast<std::int32_t>(2 * Margem + Lados.size() * Grelha + (Lados.size() - 1) * Intervalo);
    const auto altura = static_cast<std::int32_t>(2 * Margem + Grelha + 8 + 5 * PixelDoAlgarismo);
    cairo_surface_t* superficie = cairo_image_surface_create(CAIRO_FORMAT_RGB24, largura, altura);
    cairo_t* cr = cairo_create(superficie);
    // Sem suavização: as casas caem em píxeis inteiros e a imagem fica nítida e pequena.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    double x = Margem;
    for (const std::int32_t lado : Lados) {
        DesenharGrelha(cr, MascaraDaForma(dados.Forma, lado), x, Margem);
        cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
        EscreverNumero(cr, lado, x + Grelha / 2, Margem + Grelha + 8);
        x += Grelha + Intervalo;
    }
    cairo_destroy(cr);
    const std::string ficheiro = pasta + "/" + ParaUtf8(dados.Nome) + ".png";
    const bool ok = cairo_surface_write_to_png(superficie, ficheiro.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(superficie);
    if (!ok) {
        std::fprintf(stderr, "DesenharFormas: não consigo gravar %s\n", ficheiro.c_str());
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: DesenharFormas PASTA\n");
        return 2;
    }
    bool ok = true;
    for (const TDadosForma& dados : FormasDeGrelha()) {
        ok = DesenharForma(dados, argv[1]) && ok;
    }
    return ok ? 0 : 1;
}
