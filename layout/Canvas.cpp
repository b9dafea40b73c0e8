// Pontos, conversões entre pontos tipográficos e milímetros, e o contorno de cápsula e o texto vertical por
// omissão.
#include "layout/Canvas.hpp"

#include "layout/Grelhas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelta {

TPontoMm PontoMm(double x, double y) { return {x, y}; }

// Multiplica antes de dividir: os valores redondos (72 pt, 25,4 mm) saem exatos.
double PtParaMm(double pt) { return pt * 25.4 / 72; }

double MmParaPt(double mm) { return mm * 72 / 25.4; }

namespace {

std::int32_t Arredondar(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

} // namespace

std::int32_t MmParaPx(double mm, double dpi) { return Arredondar(mm / 25.4 * dpi); }

std::int32_t CanetaPx(double espessuraPt, double dpi) { return std::max(Arredondar(espessuraPt * dpi / 72), 1); }

std::int32_t EmPx(double tamanhoPt, double dpi) { return Arredondar(tamanhoPt * dpi / 72); }

std::int32_t InicioAlinhado(std::int32_t posicao, std::int32_t largura, TAlinhamento alinhamento) {
    switch (alinhamento) {
    case TAlinhamento::alCentro:
        return posicao - largura / 2;
    case TAlinhamento::alDireita:
        return posicao - largura;
    case TAlinhamento::alEsquerda:
        break;
    }
    return posicao;
}

TRectPx RectanguloPx(double x, double y, double largura, double altura, double dpi) {
    return {MmParaPx(x, dpi), MmParaPx(y, dpi), MmParaPx(x + largura, dpi), MmParaPx(y + altura, dpi)};
}

TTracejado TracejadoDaCapsula(double raio) {
    const double periodo = raio * std::numbers::pi / 3;
    return {periodo * 0.6, periodo * 0.4};
}

void ICanvasPagina::ContornoCapsula(double x1, double y1, double x2, double y2, double ARaio, double AEspessuraPt,
                                    int ACinza, bool ATracejado) {
    const auto pontos = Capsula(x1, y1, x2, y2, ARaio, 12);
    if (!ATracejado) {
        Poligono(pontos, AEspessuraPt, ACinza, -1);
        return;
    }
    // Percorre o polígono fechado e desenha só os troços que caem num traço.
    const TTracejado t = TracejadoDaCapsula(ARaio);
    const double periodo = t.Traco + t.Intervalo;
    double andado = 0;
    for (std::size_t i = 0; i < pontos.size(); ++i) {
        const TPontoMm a = pontos[i];
        const TPontoMm b = pontos[(i + 1) % pontos.size()];
        const double lado = std::hypot(b.X - a.X, b.Y - a.Y);
        double feito = 0;
        while (feito < lado) {
            const double fase = std::fmod(andado + feito, periodo);
            const bool traco = fase < t.Traco;
            const double passo = std::min(lado - feito, (traco ? t.Traco : periodo) - fase);
            if (traco && passo > 0) {
                const double u = feito / lado;
                const double v = (feito + passo) / lado;
                Linha(a.X + (b.X - a.X) * u, a.Y + (b.Y - a.Y) * u, a.X + (b.X - a.X) * v, a.Y + (b.Y - a.Y) * v,
                      AEspessuraPt, ACinza);
            }
            feito += std::max(passo, 1e-9);
        }
        andado += lado;
    }
}

void ICanvasPagina::TextoVertical(double, double, std::u16string_view, double, bool, int, TAlinhamento) {}

void ICanvasPagina::Fundo(double, double, double, double, const TCorRgb&) {}

} // namespace zelta
