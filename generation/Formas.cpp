// As formas de grelha: a tabela dos nomes e, para cada forma, o desenho no quadrado unitário (x para a direita,
// y para baixo) de onde sai a máscara de qualquer lado.
#include "generation/Formas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

namespace zelta {

namespace {

constexpr std::array<TDadosForma, 10> Formas{{
    {TForma::fmQuadrado, u"quadrado", u"Quadrado"},
    {TForma::fmCirculo, u"circulo", u"Círculo"},
    {TForma::fmCoracao, u"coracao", u"Coração"},
    {TForma::fmEstrela, u"estrela", u"Estrela"},
    {TForma::fmLosango, u"losango", u"Losango"},
    {TForma::fmHexagono, u"hexagono", u"Hexágono"},
    {TForma::fmCasa, u"casa", u"Casa"},
    {TForma::fmArvore, u"arvore", u"Árvore de Natal"},
    {TForma::fmFlor, u"flor", u"Flor"},
    {TForma::fmPortugal, u"portugal", u"Portugal"},
}};

// DadosDaForma vai à tabela pelo valor da forma.
static_assert([] {
    for (std::size_t i = 0; i < Formas.size(); ++i) {
        if (static_cast<std::size_t>(Formas[i].Forma) != i) {
            return false;
        }
    }
    return true;
}());

struct TPonto {
    double X = 0;
    double Y = 0;
};

using TPoligono = std::vector<TPonto>;

// Um centro de casa que cai sobre o contorno conta como dentro: sem esta folga, o arredondamento decidia casas
// simétricas de maneira diferente (o losango, por exemplo, passa exatamente por centros de casas).
constexpr double Folga = 1e-9;

bool SobreOSegmento(TPonto p, TPonto a, TPonto b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double comprimento2 = dx * dx + dy * dy;
    const double t =
        comprimento2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / comprimento2, 0.0, 1.0) : 0.0;
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy)) <= Folga;
}

// Par ou ímpar: quantas arestas corta a semirreta horizontal que parte do ponto para a direita.
bool DentroDoPoligono(const TPoligono& poligono, TPonto p) {
    bool dentro = false;
    for (std::size_t i = 0, j = poligono.size() - 1; i < poligono.size(); j = i++) {
        const TPonto a = poligono[i];
        const TPonto b = poligono[j];
        if (SobreOSegmento(p, a, b)) {
            return true;
        }
        if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < a.X + (p.Y - a.Y) * (b.X - a.X) / (b.Y - a.Y)) {
            dentro = !dentro;
        }
    }
    return dentro;
}

// Uma forma simétrica desenha-se pela metade direita, de cima para baixo, e a esquerda é o reflexo dela: assim
// a simetria não depende de contas feitas duas vezes.
TPoligono ComReflexo(const TPoligono& metadeDireita) {
    TPoligono poligono = metadeDireita;
    for (auto it = metadeDireita.rbegin(); it != metadeDireita.rend(); ++it) {
        if (it->X != 0.5) {
            poligono.push_back({1.0 - it->X, it->Y});
        }
    }
    return poligono;
}

// Leva o polígono para uma caixa de largura × altura centrada no quadrado unitário, esticando-o em cada eixo.
TPoligono NaCaixa(TPoligono poligono, double largura, double altura) {
    auto [xMin, xMax] = std::minmax_element(poligono.begin(), poligono.end(),
                                            [](const TPonto& a, const TPonto& b) { return a.X < b.X; });
    auto [yMin, yMax] = std::minmax_element(poligono.begin(), poligono.end(),
                                            [](const TPonto& a, const TPonto& b) { return a.Y < b.Y; });
    const double x0 = xMin->X;
    const double y0 = yMin->Y;
    const double escalaX = largura / (xMax->X - x0);
    const double escalaY = altura / (yMax->Y - y0);
    for (TPonto& p : poligono) {
        p = {(1 - largura) / 2 + (p.X - x0) * escalaX, (1 - altura) / 2 + (p.Y - y0) * escalaY};
    }
    return poligono;
}

// Uma elipse de eixos na horizontal e na vertical; um círculo quando os dois raios são iguais.
struct TElipse {
    TPonto Centro;
    double RaioX = 0;
    double RaioY = 0;

    bool Contem(TPonto p) const {
        const double dx = (p.X - Centro.X) / RaioX;
        const double dy = (p.Y - Centro.Y) / RaioY;
        return dx * dx + dy * dy <= 1 + Folga;
    }
};

// Um desenho é a reunião de polígonos e elipses: um ponto está nele quando está em algum deles.
struct TDesenho {
    std::vector<TPoligono> Poligonos;
    std::vector<TElipse> Elipses;

    bool Contem(TPonto p) const {
        return std::any_of(Poligonos.begin(), Poligonos.end(),
                           [p](const TPoligono& poligono) { return DentroDoPoligono(poligono, p); }) ||
               std::any_of(Elipses.begin(), Elipses.end(), [p](const TElipse& e) { return e.Contem(p); });
    }
};

TDesenho Quadrado() { return {{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, {}}; }

TDesenho Circulo() { return {{}, {{{0.5, 0.5}, 0.5, 0.5}}}; }

TDesenho Coracao() {
    // O coração dos ícones: um quadrado de lado 1 de pé sobre um vértice, com um semicírculo em cada lado de
    // cima, 1 + √2/2 de largura por 1/2 + 3√2/4 de altura, esticado para encher o quadrado. A ponta de 90° deixa
    // casas até ao fundo, onde uma curva mais fina não deixava nenhuma.
    const double r2 = std::sqrt(2.0);
    const double kx = 1 / (1 + r2 / 2);
    const double ky = 1 / (0.5 + 3 * r2 / 4);
    const TPoligono quadrado = ComReflexo({{0.5, 1 - ky * r2}, {0.5 + kx * r2 / 2, 1 - ky * r2 / 2}, {0.5, 1}});
    const double yLobos = 1 - ky * 3 * r2 / 4;
    return {{quadrado}, {{{0.5 - kx * r2 / 4, yLobos}, kx / 2, ky / 2}, {{0.5 + kx * r2 / 4, yLobos}, kx / 2, ky / 2}}};
}

TDesenho Estrela() {
    // Cinco pontas com o raio interior a pouco mais de metade do exterior: uma estrela magra deixava os braços sem
    // casas para palavras. Estica-se um pouco na vertical para encher o quadrado.
    constexpr double Interior = 0.54;
    TPoligono estrela;
    for (std::int32_t i = 0; i < 10; ++i) {
        const double angulo = std::numbers::pi * i / 5;
        const double r = i % 2 == 0 ? 1.0 : Interior;
        estrela.push_back({r * std::sin(angulo), -r * std::cos(angulo)});
    }
    return {{NaCaixa(std::move(estrela), 1.0, 1.0)}, {}};
}

TDesenho Losango() { return {{{{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}}, {}}; }

TDesenho Hexagono() {
    // Regular, com os lados de cima e de baixo na horizontal, como as linhas da grelha.
    const double h = std::sqrt(3.0) / 4;
    return {{ComReflexo({{0.5, 0.5 - h}, {0.75, 0.5 - h}, {1, 0.5}, {0.75, 0.5 + h}, {0.5, 0.5 + h}})}, {}};
}

TDesenho Casa() {
    // O telhado sai das paredes, para a casa não se confundir com um pentágono, e a porta abre-se no meio.
    return {{ComReflexo({{0.5, 0}, {1, 0.48}, {0.84, 0.48}, {0.84, 1}, {0.58, 1}, {0.58, 0.78}, {0.5, 0.78}})}, {}};
}

TDesenho Arvore() {
    // Três andares de ramos, cada um mais largo do que o de cima e a entrar por baixo dele, e o tronco; os
    // andares são largos para a árvore ter casas bastantes para as palavras.
    return {{ComReflexo({{0.5, 0.0},
                         {0.82, 0.3},
                         {0.7, 0.3},
                         {0.92, 0.58},
                         {0.8, 0.58},
                         {1.0, 0.87},
                         {0.6, 0.87},
                         {0.6, 1.0},
                         {0.5, 1.0}})},
            {}};
}

TDesenho Flor() {
    // Cinco pétalas redondas à volta do miolo, com o centro de cada uma à distância 1 do meio da flor e raio um
    // pouco menor do que metade da distância entre elas, para o corte entre duas pétalas chegar ao miolo.
    constexpr double Petala = 0.5;
    constexpr double Miolo = 0.8;
    const double c36 = std::cos(std::numbers::pi / 5);
    // A flor vai de 1 + Petala acima do meio a cos 36° + Petala abaixo dele; a largura é menor.
    const double k = 1 / (1 + c36 + 2 * Petala);
    const TPonto meio{0.5, k * (1 + Petala)};
    TDesenho flor{{}, {{meio, k * Miolo, k * Miolo}}};
    for (std::int32_t i = 0; i < 5; ++i) {
        const double angulo = 2 * std::numbers::pi * i / 5;
        flor.Elipses.push_back(
            {{meio.X + k * std::sin(angulo), meio.Y - k * std::cos(angulo)}, k * Petala, k * Petala});
    }
    return flor;
}

TDesenho Portugal() {
    // O continente em graus (longitude, latitude), no sentido dos ponteiros do relógio a partir da foz do Minho:
    // a fronteira do Minho e a raia até ao Guadiana, a costa do Algarve até Sagres e a costa oeste, com Sines, a
    // península de Setúbal, Lisboa e o Cabo da Roca.
    constexpr std::array<std::pair<double, double>, 82> Contorno{
        {{-8.87, 41.87}, {-8.64, 42.03}, {-8.48, 42.08}, {-8.20, 42.15}, {-8.08, 42.02}, {-8.20, 41.87}, {-8.13, 41.81},
         {-7.90, 41.88}, {-7.70, 41.90}, {-7.43, 41.87}, {-7.20, 41.90}, {-6.95, 41.97}, {-6.62, 41.95}, {-6.55, 41.82},
         {-6.30, 41.65}, {-6.19, 41.57}, {-6.27, 41.49}, {-6.48, 41.30}, {-6.80, 41.09}, {-6.93, 41.03}, {-6.82, 40.80},
         {-6.83, 40.60}, {-6.86, 40.35}, {-6.93, 40.17}, {-6.95, 40.00}, {-7.01, 39.66}, {-7.54, 39.65}, {-7.33, 39.40},
         {-7.25, 39.20}, {-7.05, 39.00}, {-7.03, 38.88}, {-7.10, 38.80}, {-7.25, 38.60}, {-7.32, 38.45}, {-7.35, 38.30},
         {-7.10, 38.30}, {-6.93, 38.20}, {-7.15, 37.98}, {-7.25, 37.85}, {-7.50, 37.55}, {-7.47, 37.47}, {-7.43, 37.30},
         {-7.41, 37.17}, {-7.65, 37.11}, {-7.89, 36.96}, {-8.10, 37.07}, {-8.25, 37.08}, {-8.54, 37.12}, {-8.67, 37.09},
         {-8.78, 37.08}, {-8.94, 37.00}, {-8.99, 37.02}, {-8.91, 37.19}, {-8.87, 37.29}, {-8.80, 37.44}, {-8.79, 37.52},
         {-8.79, 37.72}, {-8.80, 37.85}, {-8.88, 37.95}, {-8.79, 38.13}, {-8.80, 38.38}, {-8.90, 38.49}, {-9.00, 38.47},
         {-9.10, 38.44}, {-9.22, 38.41}, {-9.20, 38.57}, {-9.24, 38.64}, {-9.23, 38.67}, {-9.42, 38.69}, {-9.50, 38.78},
         {-9.42, 38.96}, {-9.38, 39.13}, {-9.40, 39.36}, {-9.08, 39.60}, {-9.03, 39.76}, {-8.87, 40.15}, {-8.80, 40.45},
         {-8.75, 40.64}, {-8.65, 41.01}, {-8.68, 41.15}, {-8.77, 41.38}, {-8.85, 41.69}}};
    TPoligono poligono;
    for (const auto& [longitude, latitude] : Contorno) {
        poligono.push_back({longitude, -latitude});
    }
    // Com os graus de longitude encolhidos a cos 39,5°, o país tem o dobro da altura na largura, e assim deixava
    // só um terço das casas a 0,6 da altura. Estica-se na horizontal até 0,8 da altura, centrado: ainda se
    // reconhece e deixa mais de 40 % das casas em todos os lados.
    return {{NaCaixa(std::move(poligono), 0.8, 1.0)}, {}};
}

TDesenho DesenhoDaForma(TForma forma) {
    switch (forma) {
    case TForma::fmQuadrado:
        return Quadrado();
    case TForma::fmCirculo:
        return Circulo();
    case TForma::fmCoracao:
        return Coracao();
    case TForma::fmEstrela:
        return Estrela();
    case TForma::fmLosango:
        return Losango();
    case TForma::fmHexagono:
        return Hexagono();
    case TForma::fmCasa:
        return Casa();
    case TForma::fmArvore:
        return Arvore();
    case TForma::fmFlor:
        return Flor();
    case TForma::fmPortugal:
        return Portugal();
    }
    return {};
}

bool DentroDaForma(TForma forma, TPonto p) {
    // Os desenhos fazem-se uma só vez e servem todos os lados (e todos os fios).
    static const std::array<TDesenho, Formas.size()> Desenhos = [] {
        std::array<TDesenho, Formas.size()> desenhos;
        for (const TDadosForma& d : Formas) {
            desenhos[static_cast<std::size_t>(d.Forma)] = DesenhoDaForma(d.Forma);
        }
        return desenhos;
    }();
    return Desenhos[static_cast<std::size_t>(forma)].Contem(p);
}

} // namespace

std::span<const TDadosForma> FormasDeGrelha() { return Formas; }

const TDadosForma& DadosDaForma(TForma forma) { return Formas.at(static_cast<std::size_t>(forma)); }

std::optional<TForma> FormaDoNome(std::u16string_view nome) {
    const auto it = std::find_if(Formas.begin(), Formas.end(), [nome](const TDadosForma& d) { return d.Nome == nome; });
    return it == Formas.end() ? std::nullopt : std::optional{it->Forma};
}

TMascara MascaraDaForma(TForma forma, std::int32_t lado) {
    if (lado <= 0) {
        return {};
    }
    std::vector<bool> casas;
    casas.reserve(static_cast<std::size_t>(lado) * static_cast<std::size_t>(lado));
    // Uma casa está na forma quando o seu centro está.
    for (std::int32_t r = 0; r < lado; ++r) {
        for (std::int32_t c = 0; c < lado; ++c) {
            casas.push_back(DentroDaForma(forma, {(c + 0.5) / lado, (r + 0.5) / lado}));
        }
    }
    return {lado, std::move(casas)};
}

} // namespace zelta
