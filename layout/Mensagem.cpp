// Os traços das letras partem-se em linhas só entre palavras: uma palavra da mensagem nunca se corta.
#include "layout/Mensagem.hpp"

#include "core/Texto.hpp"
#include "layout/Paginas.hpp"

#include <vector>

namespace zelta {

namespace {

// Um pedaço de uma palavra da mensagem: um traço por letra, ou a pontuação tal qual.
struct TPedaco {
    // True when the character, after MaiusculaSimples, passes LetraValida; such a piece is drawn
    // as a dash, and any other piece is written as its text.
    bool Letra;
    std::u16string Texto;
};

// Splits the message on spaces into words made of one-character pieces, e.g. "AB  C" gives two
// words of two and one pieces, since runs of spaces never open an empty word.
std::vector<std::vector<TPedaco>> PalavrasDaMensagem(std::u16string_view mensagem) {
    // Starts with one empty word so the first character has a word to join.
    std::vector<std::vector<TPedaco>> palavras(1);
    for (const char16_t c : mensagem) {
        if (c == u' ') {
            if (!palavras.back().empty()) {
                palavras.emplace_back();
            }
            continue;
        }
        const bool letra = LetraValida(MaiusculaSimples(c));
        palavras.back().push_back({letra, std::u16string(1, c)});
    }
    // Drops the empty word left by trailing spaces, so an empty or all-space message yields no
    // words.
    if (palavras.back().empty()) {
        palavras.pop_back();
    }
    return palavras;
}

} // namespace

// Measuring, with desenhar false, takes exactly the same path as drawing, so the height reserved
// for the block matches what is later drawn.
double BlocoDaMensagemPorEncontrar(ICanvasPagina& canvas, std::u16string_view mensagem, double x, double y,
                                   double largura, double s, bool desenhar) {
    const double passo = PtParaMm(s) * 1.35;
    double yAtual = y;
    // The explanatory sentence wraps first, one passo per line; it is FraseDaMensagem, not the
    // message.
    for (const auto& linha : QuebrarTexto(canvas, FraseDaMensagem, largura, s, false)) {
        if (desenhar) {
            canvas.Texto(x, yAtual, linha, s, false, 0, TAlinhamento::alEsquerda);
        }
        yAtual += passo;
    }
    // Os traços: um por letra, um espaço maior entre palavras, a pontuação escrita no seu lugar.
    const double traco = PtParaMm(s) * 0.75;
    const double entreLetras = traco * 0.35;
    const double entrePalavras = traco * 1.2;
    const double alturaLinha = PtParaMm(s) * 2.0;
    // Half a step of extra space separates the sentence from the dashes.
    yAtual += passo * 0.5;
    double xAtual = x;
    const auto larguraDe = [&](const std::vector<TPedaco>& palavra) {
        double l = 0;
        for (const TPedaco& p : palavra) {
            l += (p.Letra ? traco : canvas.LarguraTexto(p.Texto, s, false)) + entreLetras;
        }
        return l;
    };
    for (const auto& palavra : PalavrasDaMensagem(mensagem)) {
        const double l = larguraDe(palavra);
        // A word wraps only when it is not first on its line, so a word wider than largura stays
        // whole on a line of its own.
        if (xAtual > x && xAtual + l > x + largura) {
            xAtual = x;
            yAtual += alturaLinha;
        }
        for (const TPedaco& p : palavra) {
            if (p.Letra) {
                if (desenhar) {
                    canvas.Linha(xAtual, yAtual + PtParaMm(s) * 1.2, xAtual + traco, yAtual + PtParaMm(s) * 1.2, 0.6,
                                 0);
                }
                xAtual += traco + entreLetras;
            } else {
                if (desenhar) {
                    canvas.Texto(xAtual, yAtual, p.Texto, s, false, 0, TAlinhamento::alEsquerda);
                }
                xAtual += canvas.LarguraTexto(p.Texto, s, false) + entreLetras;
            }
        }
        xAtual += entrePalavras;
    }
    // The last row of dashes counts as a full alturaLinha, and the height is measured from the
    // starting y.
    return yAtual + alturaLinha - y;
}

// The returned y is one step past the last line, not the bottom of its text.
double DesenharMensagemResolvida(ICanvasPagina& canvas, std::u16string_view mensagem, double xCentro, double y,
                                 double largura, double s) {
    const double passo = PtParaMm(s) * 1.3;
    for (const auto& linha : QuebrarTexto(canvas, mensagem, largura, s, true)) {
        canvas.Texto(xCentro, y, linha, s, true, 0, TAlinhamento::alCentro);
        y += passo;
    }
    return y;
}

} // namespace zelta
