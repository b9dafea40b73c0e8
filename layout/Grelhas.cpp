// Desenho das grelhas (por resolver e resolvidas), das listas de palavras e do rodapé.
#include "layout/Grelhas.hpp"

#include "layout/Paginas.hpp"

#include "book/Dificuldade.hpp"
#include "core/Texto.hpp"
#include "print/Formato.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace zelta {

namespace {

// Column counts tried from widest to narrowest. PlanearLista skips 4 unless there are at least 25
// words.
constexpr std::array<std::int32_t, 3> ColunasLista{4, 3, 2};

// Ceiling division for positive b, e.g. Teto(30, 4) = (30 + 3) / 4 = 8.
std::int32_t Teto(std::int32_t a, std::int32_t b) { return (a + b - 1) / b; }

} // namespace

// Draws nothing for a number of 0 or less. The number sits on the outer side and the mark on the
// inner side; NumeroAEsquerda mirrors both the positions and the alignments.
void DesenharRodape(ICanvasPagina& canvas, const TGeometriaPagina& g, std::int32_t numero, std::u16string_view marca) {
    if (numero <= 0) {
        return;
    }
    const double s = LetraDoRodape(g);
    const auto fora = g.NumeroAEsquerda ? TAlinhamento::alEsquerda : TAlinhamento::alDireita;
    const auto dentro = g.NumeroAEsquerda ? TAlinhamento::alDireita : TAlinhamento::alEsquerda;
    const double xFora = g.NumeroAEsquerda ? g.Esquerda : g.Direita();
    const double xDentro = g.NumeroAEsquerda ? g.Direita() : g.Esquerda;
    // Numa letra de linha mais alta do que a Liberation Sans, o rodapé sobe o que for preciso para a linha ficar
    // fora da margem de baixo.
    const double y = std::min(g.YRodape, g.Altura - g.MargemDoRodape - canvas.AlturaTexto(s));
    // The mark is cut with an ellipsis to 70% of the text block width, so it stays clear of the
    // number on the other side. Both are drawn in grey 128.
    canvas.Texto(xDentro, y, ComReticencias(canvas, marca, g.LarguraMancha * 0.7, s, false), s, false, 128, dentro);
    canvas.Texto(xFora, y, Decimal(numero), s, false, 128, fora);
}

// The letter size is 60% of the cell, converted to points. Each letter is centred on its cell's
// middle and lowered by half the height left over. The walk stops early if grelha is shorter than
// lado², and it skips cells outside the shape.
void DesenharLetras(ICanvasPagina& canvas, std::int32_t lado, std::u16string_view grelha,
                    const std::vector<bool>& marcas, double x, double y, double celula) {
    const double s = MmParaPt(celula * 0.6);
    const double h = canvas.AlturaTexto(s);
    for (std::int32_t r = 0; r < lado; ++r) {
        for (std::int32_t k = 0; k < lado; ++k) {
            const auto i = static_cast<std::size_t>(r * lado + k);
            if (i >= grelha.size()) {
                return;
            }
            if (grelha[i] == CasaForaDaForma) {
                continue;
            }
            bool negrito = false;
            int cinza = 0;
            // With no marks, every letter is normal black. With marks, covered cells are bold
            // black and the others are grey 165.
            if (!marcas.empty()) {
                negrito = i < marcas.size() && marcas[i];
                cinza = negrito ? 0 : 165;
            }
            canvas.Texto(x + (k + 0.5) * celula, y + r * celula + (celula - h) / 2, grelha.substr(i, 1), s, negrito,
                         cinza, TAlinhamento::alCentro);
        }
    }
}

void DesenharMoldura(ICanvasPagina& canvas, double x, double y, double largura, double altura, double espessuraPt) {
    // Cada lado passa meia espessura além dos cantos, para os fechar.
    const double d = PtParaMm(espessuraPt) / 2;
    canvas.Linha(x - d, y, x + largura + d, y, espessuraPt, 0);
    canvas.Linha(x - d, y + altura, x + largura + d, y + altura, espessuraPt, 0);
    canvas.Linha(x, y - d, x, y + altura + d, espessuraPt, 0);
    canvas.Linha(x + largura, y - d, x + largura, y + altura + d, espessuraPt, 0);
}

std::vector<std::vector<TPontoMm>> AneisDoContorno(const TMascara& forma) {
    // Cada lado de uma casa da forma que dá para fora é uma aresta, orientada com a forma à direita (no sentido
    // dos ponteiros do relógio, com Y para baixo); as arestas encadeiam-se de canto em canto.
    struct TAresta {
        std::int32_t De, Para, DX, DY;
    };
    // Corners are numbered row by row over an (n+1)×(n+1) lattice, e.g. n = 3 gives canto(1, 2) =
    // 2·4 + 1 = 9.
    const std::int32_t n = forma.Lado();
    const auto canto = [n](std::int32_t x, std::int32_t y) { return y * (n + 1) + x; };
    std::vector<TAresta> arestas;
    for (std::int32_t r = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            if (!forma.Contem(r, c)) {
                continue;
            }
            if (!forma.Contem(r - 1, c)) {
                arestas.push_back({canto(c, r), canto(c + 1, r), 1, 0});
            }
            if (!forma.Contem(r, c + 1)) {
                arestas.push_back({canto(c + 1, r), canto(c + 1, r + 1), 0, 1});
            }
            if (!forma.Contem(r + 1, c)) {
                arestas.push_back({canto(c + 1, r + 1), canto(c, r + 1), -1, 0});
            }
            if (!forma.Contem(r, c - 1)) {
                arestas.push_back({canto(c, r + 1), canto(c, r), 0, -1});
            }
        }
    }
    // Um canto tem uma aresta a sair, ou duas onde duas casas só se tocam pelo canto.
    std::vector<std::vector<std::size_t>> saidas(static_cast<std::size_t>((n + 1) * (n + 1)));
    // Indexes the edges by their start corner, so the walk can find where to go on from any end
    // corner.
    for (std::size_t i = 0; i < arestas.size(); ++i) {
        saidas[static_cast<std::size_t>(arestas[i].De)].push_back(i);
    }
    std::vector<bool> usada(arestas.size(), false);
    std::vector<std::vector<TPontoMm>> aneis;
    for (std::size_t primeira = 0; primeira < arestas.size(); ++primeira) {
        if (usada[primeira]) {
            continue;
        }
        std::vector<TPontoMm> anel;
        std::size_t atual = primeira;
        // Follows edges from the first unused one until it reaches an edge already taken, which
        // closes the ring.
        while (!usada[atual]) {
            usada[atual] = true;
            const TAresta& a = arestas[atual];
            // Num canto partilhado, vira-se para o lado da forma (à direita), para cada peça fechar o seu anel.
            const auto& opcoes = saidas[static_cast<std::size_t>(a.Para)];
            std::size_t seguinte = opcoes.front();
            for (const std::size_t o : opcoes) {
                // Prefers the unused edge whose direction is the current one turned a quarter,
                // (DX, DY) → (−DY, DX). For example, heading east (1, 0) turns to south (0, 1),
                // the side where the shape lies.
                if (!usada[o] && arestas[o].DX == -a.DY && arestas[o].DY == a.DX) {
                    seguinte = o;
                }
            }
            // When that turn is already taken at a shared corner, it takes whichever end of the
            // options list is still free.
            if (opcoes.size() > 1 && usada[seguinte]) {
                seguinte = usada[opcoes.front()] ? opcoes.back() : opcoes.front();
            }
            // A vertex is kept only where the direction changes, so a straight run of edges
            // becomes one segment. A full 2×2 block gives four corners, not eight.
            if (arestas[seguinte].DX != a.DX || arestas[seguinte].DY != a.DY) {
                // The ring is in cell units: x = corner mod (n+1) and y = corner div (n+1). The
                // caller scales these to millimetres.
                anel.push_back({static_cast<double>(a.Para % (n + 1)), static_cast<double>(a.Para / (n + 1))});
            }
            atual = seguinte;
        }
        aneis.push_back(std::move(anel));
    }
    return aneis;
}

void DesenharMolduraDaGrelha(ICanvasPagina& canvas, std::int32_t lado, std::u16string_view grelha, double x, double y,
                             double celula, double espessuraPt) {
    // With no cell outside the shape, one rectangular frame of lado × celula is enough.
    if (grelha.find(CasaForaDaForma) == std::u16string_view::npos) {
        DesenharMoldura(canvas, x, y, lado * celula, lado * celula, espessuraPt);
        return;
    }
    // Otherwise each ring is scaled by celula, moved to (x, y) and drawn as an unfilled polygon
    // (−1).
    for (std::vector<TPontoMm>& anel : AneisDoContorno(MascaraDaGrelha(grelha, lado))) {
        for (TPontoMm& p : anel) {
            p = {x + p.X * celula, y + p.Y * celula};
        }
        canvas.Poligono(anel, espessuraPt, 0, -1);
    }
}

// Marks each cell a placed word covers, stepping from (Linha, Coluna) by the offsets in Direcoes.
// Directions outside 0–7 are skipped, and steps that fall off the lado × lado grid are ignored.
std::vector<bool> MarcarCelulas(std::int32_t lado, const std::vector<TPalavraColocada>& palavras) {
    std::vector<bool> marcas(static_cast<std::size_t>(lado) * static_cast<std::size_t>(lado), false);
    for (const auto& p : palavras) {
        if (p.Direcao < 0 || p.Direcao > 7) {
            continue;
        }
        const auto& d = Direcoes[static_cast<std::size_t>(p.Direcao)];
        for (std::int32_t k = 0; k < static_cast<std::int32_t>(p.Palavra.size()); ++k) {
            const std::int32_t l = p.Linha + k * d.DLinha;
            const std::int32_t c = p.Coluna + k * d.DColuna;
            if (l >= 0 && l < lado && c >= 0 && c < lado) {
                marcas[static_cast<std::size_t>(l * lado + c)] = true;
            }
        }
    }
    return marcas;
}

// Builds the capsule as two half circles of m+1 points each: around (x2, y2) from a−π/2 to a+π/2,
// then around (x1, y1) for the other half. m is raised to at least 2, so m = 2 gives 6 points.
std::vector<TPontoMm> Capsula(double x1, double y1, double x2, double y2, double r, std::int32_t m) {
    m = std::max(m, 2);
    const double a = std::atan2(y2 - y1, x2 - x1);
    const double pi = std::numbers::pi;
    std::vector<TPontoMm> pontos;
    pontos.reserve(static_cast<std::size_t>(2 * (m + 1)));
    for (std::int32_t j = 0; j <= m; ++j) {
        const double t = a - pi / 2 + j * pi / m;
        pontos.push_back({x2 + r * std::cos(t), y2 + r * std::sin(t)});
    }
    for (std::int32_t j = 0; j <= m; ++j) {
        const double t = a + pi / 2 + j * pi / m;
        pontos.push_back({x1 + r * std::cos(t), y1 + r * std::sin(t)});
    }
    return pontos;
}

// The drawing order matters: shaded cells first, then the letters over them, then the outlines,
// and the frame last so it covers the cell edges.
void DesenharGrelhaSolucao(ICanvasPagina& canvas, std::int32_t lado, std::u16string_view grelha,
                           const std::vector<TPalavraColocada>& palavras, double x, double y, double celula,
                           bool sobras) {
    const std::vector<bool> marcas = MarcarCelulas(lado, palavras);
    // Only when sobras is set, cells inside the shape that no word covers get fill 225, so the
    // leftover letters stand out.
    for (std::size_t i = 0; sobras && i < marcas.size() && i < grelha.size(); ++i) {
        if (!marcas[i] && grelha[i] != CasaForaDaForma) {
            const auto r = static_cast<std::int32_t>(i) / lado;
            const auto c = static_cast<std::int32_t>(i) % lado;
            canvas.Rectangulo(x + c * celula, y + r * celula, celula, celula, 0, -1, 225);
        }
    }
    DesenharLetras(canvas, lado, grelha, marcas, x, y, celula);
    for (const auto& p : palavras) {
        if (p.Direcao < 0 || p.Direcao > 7 || p.Palavra.empty()) {
            continue;
        }
        const auto& d = Direcoes[static_cast<std::size_t>(p.Direcao)];
        const auto n = static_cast<double>(p.Palavra.size());
        const double x1 = x + (p.Coluna + 0.5) * celula;
        const double y1 = y + (p.Linha + 0.5) * celula;
        // The capsule runs from the centre of the first letter to the centre of the last, n−1
        // cells along the direction.
        const double x2 = x1 + (n - 1) * d.DColuna * celula;
        const double y2 = y1 + (n - 1) * d.DLinha * celula;
        // Só o contorno: as letras por baixo continuam à vista. O das palavras secretas é tracejado.
        canvas.ContornoCapsula(x1, y1, x2, y2, 0.42 * celula, MmParaPt(0.25), 0, p.Secreta);
    }
    DesenharMolduraDaGrelha(canvas, lado, grelha, x, y, celula, 0.4);
}

std::vector<std::u16string> OrdenarPalavras(const std::vector<TPalavraColocada>& palavras) {
    // Chave sem acentos: ÉGUA fica entre as palavras em E; espaço, apóstrofo e hífen vêm antes das letras.
    std::vector<std::pair<std::u16string, std::u16string>> pares;
    pares.reserve(palavras.size());
    for (const auto& p : palavras) {
        pares.emplace_back(SemAcentos(p.Texto), p.Texto);
    }
    // Pairs sort by the accent-free key first and by the original text second, so words with equal
    // keys still get a fixed order.
    std::sort(pares.begin(), pares.end());
    std::vector<std::u16string> textos;
    textos.reserve(pares.size());
    for (auto& par : pares) {
        textos.push_back(std::move(par.second));
    }
    return textos;
}

// Keeps only the secret words or only the others, sorts them as OrdenarPalavras does, then
// lowercases them if asked.
std::vector<std::u16string> PalavrasImpressas(const TPuzzle& pz, bool secretas, bool minusculas) {
    std::vector<TPalavraColocada> escolhidas;
    for (const auto& p : pz.Palavras) {
        if (p.Secreta == secretas) {
            escolhidas.push_back(p);
        }
    }
    auto textos = OrdenarPalavras(escolhidas);
    if (minusculas) {
        for (auto& t : textos) {
            t = MinusculasCompletas(t);
        }
    }
    return textos;
}

std::u16string GrelhaImpressa(std::u16string_view grelha, bool minusculas) {
    std::u16string r(grelha);
    if (!minusculas) {
        return r;
    }
    // Lowercases one unit at a time. Where the lowercase form is not exactly one unit, the
    // character is kept, so each cell still holds one unit.
    for (char16_t& c : r) {
        const std::u16string m = MinusculasCompletas(std::u16string_view(&c, 1));
        if (m.size() == 1) {
            c = m.front();
        }
    }
    return r;
}

// Returns the width from x to the end of the label. It also measures when desenhar is false, so a
// caller can lay out before drawing. nvNenhum returns 0 and draws nothing.
double DesenharNivel(ICanvasPagina& canvas, TNivel nivel, double x, double yMeio, double tamanhoPt, bool desenhar) {
    if (nivel == TNivel::nvNenhum) {
        return 0;
    }
    // As barras medem-se pelo em do rótulo e assentam perto da linha de base dele; a mais alta passa um pouco da
    // altura de uma maiúscula.
    const double em = PtParaMm(tamanhoPt);
    const double largura = 0.4 * em;
    const double entre = 0.18 * em;
    const double base = yMeio + 0.375 * em;
    const std::int32_t degrau = DegrauDoNivel(nivel);
    const std::u16string_view rotulo = LinhaDoNivel(nivel).Rotulo;
    // The label starts after four bars, three gaps and a further 0.4 em.
    const double xRotulo = x + 4 * largura + 3 * entre + 0.4 * em;
    if (desenhar) {
        for (std::int32_t i = 0; i < 4; ++i) {
            // Bar heights are 0.3, 0.5, 0.7 and 0.9 em. The first degrau bars are filled black;
            // the rest are only outlined (−1).
            const double h = (0.3 + 0.2 * i) * em;
            canvas.Rectangulo(x + i * (largura + entre), base - h, largura, h, 0.5, 0, i < degrau ? 0 : -1);
        }
        canvas.Texto(xRotulo, yMeio - canvas.AlturaTexto(tamanhoPt) / 2, rotulo, tamanhoPt, false, 0,
                     TAlinhamento::alEsquerda);
    }
    return xRotulo - x + canvas.LarguraTexto(rotulo, tamanhoPt, false);
}

// For each size in the given order, it finds the widest word and tries 4, 3, then 2 columns. It
// takes the first that gives each column the widest word plus EntreColunasMm and fits all rows in
// the height. For example, 30 words give 8 rows in 4 columns or 10 in 3. An empty list returns a
// plan with no columns.
TPlanoLista PlanearLista(ICanvasPagina& canvas, const std::vector<std::u16string>& palavras, double largura,
                         double altura, std::span<const double> tamanhos) {
    const auto n = static_cast<std::int32_t>(palavras.size());
    if (n == 0) {
        return {};
    }
    // O tamanho da letra manda mais do que o número de colunas.
    for (const double s : tamanhos) {
        double maior = 0;
        for (const auto& p : palavras) {
            maior = std::max(maior, canvas.LarguraTexto(p, s, false));
        }
        const double a = PtParaMm(s) * PassoLinhaLista;
        for (const std::int32_t k : ColunasLista) {
            if (k == 4 && n < 25) {
                continue;
            }
            const std::int32_t q = Teto(n, k);
            if (largura / k >= maior + EntreColunasMm && altura >= q * a) {
                return {k, q, s, a, largura / k, q * a};
            }
        }
    }
    // Nada cabe (a análise das opções não o deixa acontecer): fica a disposição mais compacta.
    const double s = tamanhos.empty() ? 8 : tamanhos.back();
    const std::int32_t q = Teto(n, 4);
    const double a = PtParaMm(s) * PassoLinhaLista;
    return {4, q, s, a, largura / 4, q * a};
}

void DesenharLista(ICanvasPagina& canvas, const std::vector<std::u16string>& palavras, const TPlanoLista& plano,
                   double x, double y) {
    // A plan with no columns or no rows, such as the one for an empty list, draws nothing.
    if (plano.Colunas <= 0 || plano.Linhas <= 0) {
        return;
    }
    // A lista desce pela primeira coluna e depois pela seguinte.
    for (std::size_t i = 0; i < palavras.size(); ++i) {
        // Column-major placement: with 8 rows, word index 10 goes to column 1, row 2.
        const auto coluna = static_cast<std::int32_t>(i) / plano.Linhas;
        const auto linha = static_cast<std::int32_t>(i) % plano.Linhas;
        canvas.Texto(x + coluna * plano.LarguraColuna, y + linha * plano.AlturaLinha, palavras[i], plano.TamanhoPt,
                     false, 0, TAlinhamento::alEsquerda);
    }
}

// Changes plano: columns shrink to max(grid width ÷ columns, widest word + gap) but never grow
// past the planned width. It returns the block's left edge, which is the grid's left unless the
// block would then pass direita. A plan with no columns returns xGrelha.
double ListaPorBaixoDaGrelha(ICanvasPagina& canvas, const std::vector<std::u16string>& palavras, TPlanoLista& plano,
                             double xGrelha, double larguraGrelha, double direita) {
    if (plano.Colunas <= 0) {
        return xGrelha;
    }
    double maior = 0;
    for (const auto& p : palavras) {
        maior = std::max(maior, canvas.LarguraTexto(p, plano.TamanhoPt, false));
    }
    // O plano cabe na mancha: com colunas mais juntas do que as dele, o bloco também cabe.
    plano.LarguraColuna =
        std::min(plano.LarguraColuna, std::max(larguraGrelha / plano.Colunas, maior + EntreColunasMm));
    // The block's width is the full columns before the last plus only the widest word, since the
    // last column needs no gap after it.
    const double largura = (plano.Colunas - 1) * plano.LarguraColuna + maior;
    return std::min(xGrelha, direita - largura);
}

// Same rule for plain lines: start at the grid's left, moved left only as far as the widest line
// needs to stay before direita.
double LinhasPorBaixoDaGrelha(ICanvasPagina& canvas, const std::vector<std::u16string>& linhas, double s,
                              double xGrelha, double direita) {
    double maior = 0;
    for (const auto& l : linhas) {
        maior = std::max(maior, canvas.LarguraTexto(l, s, false));
    }
    return std::min(xGrelha, direita - maior);
}

void DesenharLinhas(ICanvasPagina& canvas, const std::vector<std::u16string>& linhas, double x, double y, double s,
                    TAlinhamento alinhamento) {
    // Uses the same line step as the word lists, so lines and lists share a rhythm.
    const double passo = PtParaMm(s) * PassoLinhaLista;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        canvas.Texto(x, y + static_cast<double>(i) * passo, linhas[i], s, false, 0, alinhamento);
    }
}

// Agrees with DesenharLinhas: number of lines × the step at size s.
double AlturaDasLinhas(const std::vector<std::u16string>& linhas, double s) {
    return static_cast<double>(linhas.size()) * PtParaMm(s) * PassoLinhaLista;
}

} // namespace zelta
