#include "layout/Canvas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace zelta {
namespace {

TEST(Canvas, ConversoesEntrePontosEMilimetros) {
    // Os valores redondos têm de sair exatos: multiplica-se antes de dividir.
    EXPECT_EQ(PtParaMm(72), 25.4);
    EXPECT_EQ(MmParaPt(25.4), 72);
    EXPECT_NEAR(MmParaPt(0.25), 0.7087, 1e-4);
    EXPECT_NEAR(PtParaMm(11), 3.8806, 1e-4);
    EXPECT_EQ(PontoMm(1.5, -2), (TPontoMm{1.5, -2}));
}

// Um canvas que só guarda as linhas, para ver o contorno de cápsula por omissão.
class TSoLinhas final : public ICanvasPagina {
public:
    void Linha(double x1, double y1, double x2, double y2, double, int) override { Linhas.push_back({x1, y1, x2, y2}); }
    void Rectangulo(double, double, double, double, double, int, int) override {}
    void Poligono(std::span<const TPontoMm>, double, int, int) override { ++Poligonos; }
    void Texto(double, double, std::u16string_view, double, bool, int, TAlinhamento) override {}
    double LarguraTexto(std::u16string_view, double, bool) override { return 0; }
    double AlturaTexto(double) override { return 0; }
    void Imagem(double, double, double, double, std::u16string_view) override {}
    std::vector<std::array<double, 4>> Linhas;
    int Poligonos = 0;
};

TEST(Canvas, CapsulaTracejadaPorOmissaoEmTracosAoLongoDoContorno) {
    TSoLinhas c;
    c.ContornoCapsula(10, 10, 40, 10, 3, 0.7, 0, false);
    EXPECT_EQ(c.Poligonos, 1);
    EXPECT_TRUE(c.Linhas.empty());

    c.ContornoCapsula(10, 10, 40, 10, 3, 0.7, 0, true);
    EXPECT_EQ(c.Poligonos, 1);
    const TTracejado t = TracejadoDaCapsula(3);
    EXPECT_NEAR(t.Traco + t.Intervalo, std::numbers::pi, 1e-12); // três por meia volta de raio 3
    double tinta = 0;
    for (const auto& l : c.Linhas) {
        const double d = std::hypot(l[2] - l[0], l[3] - l[1]);
        EXPECT_LE(d, t.Traco + 1e-9);
        tinta += d;
        // Cada troço fica no contorno: a uma distância r do eixo entre as pontas.
        for (const double k : {0.0, 1.0}) {
            const double x = l[0] + k * (l[2] - l[0]);
            const double y = l[1] + k * (l[3] - l[1]);
            const double eixo = std::hypot(x - std::clamp(x, 10.0, 40.0), y - 10);
            EXPECT_NEAR(eixo, 3, 0.05);
        }
    }
    // O polígono de 12 passos por meia volta mede quase 2 × 30 + 2π × 3; três quintos dele são traço.
    const double perimetro = 60 + 2 * std::numbers::pi * 3;
    EXPECT_NEAR(tinta / perimetro, 0.6, 0.03);
}

} // namespace
} // namespace zelta
