// As folhas, as margens de cada formato e as contas do que cabe numa página.
#include "print/Formato.hpp"

#include "core/Texto.hpp"
#include "print/LargurasDasLetras.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace zelta {

namespace {

constexpr double Polegada = 25.4;

constexpr std::array<TFolha, 5> Folhas{{
    {210, 297, u"A4", u"a4", u"A4"},
    {148, 210, u"A5", u"a5", u"A5"},
    {8.5 * Polegada, 11 * Polegada, u"carta (8,5 × 11 pol.)", u"carta", u"Carta"},
    {8 * Polegada, 10 * Polegada, u"8 × 10 pol.", u"8x10", u"8 × 10 pol."},
    {6 * Polegada, 9 * Polegada, u"6 × 9 pol.", u"6x9", u"6 × 9 pol."},
}};

constexpr std::array<TDadosFonte, 3> Fontes{{
    {u"liberation", u"Liberation Sans", u"LiberationSans-Regular", u"LiberationSans-Bold"},
    {u"andika", u"Andika", u"Andika-Regular", u"Andika-Bold"},
    {u"opendyslexic", u"OpenDyslexic", u"OpenDyslexic-Regular", u"OpenDyslexic-Bold"},
}};

// O lugar de cada unidade de Latin-1 na tabela das larguras; −1 fora da lista.
constexpr std::array<std::int8_t, 256> LugaresNaLista = [] {
    std::array<std::int8_t, 256> r{};
    r.fill(-1);
    for (std::size_t i = 0; i < detalhe::UnidadesDaLista.size(); ++i) {
        r[detalhe::UnidadesDaLista[i]] = static_cast<std::int8_t>(i);
    }
    return r;
}();

constexpr std::array<double, 7> ListaNormal{11, 10.5, 10, 9.5, 9, 8.5, 8};
constexpr std::array<double, 5> ListaGrande{16, 15.5, 15, 14.5, 14};

// O teto da célula: o do desenho A4 à escala, ou o que a letra mínima pede, se for maior.
double TetoCelula(const TGeometriaPagina& g, double a4, double letraMinimaPt) {
    return std::max(g.Mm(a4), PtParaMilimetros(letraMinimaPt) / 0.6);
}

} // namespace

const TFolha& Folha(TFormatoPagina formato) {
    const auto i = static_cast<std::size_t>(formato);
    return Folhas[i < Folhas.size() ? i : 0];
}

std::optional<TFormatoPagina> FormatoDoNome(std::u16string_view nome) {
    for (const TFormatoPagina f : TodosOsFormatos) {
        if (IguaisSemCaixaAscii(nome, Folha(f).Opcao)) {
            return f;
        }
    }
    return std::nullopt;
}

const TDadosFonte& DadosFonte(TFonteLivro fonte) {
    const auto i = static_cast<std::size_t>(fonte);
    return Fontes[i < Fontes.size() ? i : 0];
}

std::optional<TFonteLivro> FonteDoNome(std::u16string_view nome) {
    for (const TFonteLivro f : TodasAsFontes) {
        if (IguaisSemCaixaAscii(nome, DadosFonte(f).Opcao)) {
            return f;
        }
    }
    return std::nullopt;
}

double Medianiz(std::int32_t paginas) {
    if (paginas <= 150) {
        return 0.375 * Polegada;
    }
    return paginas <= 300 ? 0.5 * Polegada : 0.625 * Polegada;
}

TGeometriaPagina Geometria(const TOpcoesImpressao& impressao, double medianiz, bool paginaDireita) {
    const TFolha& f = Folha(impressao.Formato);
    TGeometriaPagina g;
    // Uma só escala para tudo, a do lado que mais encolhe: o desenho A4 cabe inteiro e não se deforma.
    const double k = std::min(f.Largura / 210, f.Altura / 297);
    const double margem = std::max(18 * k, MargemDaManchaMm);
    g.Largura = f.Largura;
    g.Altura = f.Altura;
    g.Escala = k;
    g.Esquerda = margem + (paginaDireita ? medianiz : 0);
    g.Topo = margem;
    g.LarguraMancha = f.Largura - 2 * margem - medianiz;
    g.FundoMancha = f.Altura - std::max(20 * k, MargemDaManchaMm);
    g.YRodape = f.Altura - 14 * k;
    g.LetraGrande = impressao.LetraGrande;
    g.NumeroAEsquerda = impressao.Encadernar && !paginaDireita;
    return g;
}

double YGrelha(const TGeometriaPagina& g) { return g.Topo + g.Mm(16); }

double EspacoLista(const TGeometriaPagina& g) { return g.Mm(8); }

double CelulaPuzzle(const TGeometriaPagina& g, std::int32_t lado) {
    // A grelha deixa à lista pelo menos o que lhe fica no A4 com 20 × 20 (61 mm, à escala): numa folha mais
    // larga do que o A4 a grelha da largura toda comeria a lista.
    const double altura = g.FundoMancha - YGrelha(g) - EspacoLista(g) - g.Mm(61);
    return std::min({g.LarguraMancha / lado, TetoCelula(g, 12, g.Minimos().Grelha), altura / lado});
}

std::span<const double> TamanhosDaLista(const TGeometriaPagina& g) {
    if (g.LetraGrande) {
        return ListaGrande;
    }
    return ListaNormal;
}

TPlanoSolucoes PlanoSolucoes(const TGeometriaPagina& g, std::int32_t maiorLado) {
    TPlanoSolucoes p;
    p.LarguraBloco = g.LarguraMancha / 2;
    p.AlturaBloco = (g.FundoMancha - g.Topo) / 2;
    if (!g.LetraGrande && LetraDaCelula(CelulaSolucao(g, p, std::max(maiorLado, 1))) >= MinimosNormais.Solucoes) {
        return p;
    }
    p.PorPagina = 2;
    p.Colunas = 1;
    p.LarguraBloco = g.LarguraMancha;
    return p;
}

double CelulaSolucao(const TGeometriaPagina& g, const TPlanoSolucoes& p, std::int32_t lado) {
    return std::min(
        {(p.LarguraBloco - g.Mm(6)) / lado, (p.AlturaBloco - g.Mm(12)) / lado, TetoCelula(g, 8, g.Minimos().Solucoes)});
}

double LarguraEmDaLista(std::u16string_view texto, TFonteLivro fonte, bool minusculas) {
    const auto i = static_cast<std::size_t>(fonte);
    const detalhe::TLargurasDaLetra& l = detalhe::LargurasDasLetras[i < Fontes.size() ? i : 0];
    const std::int32_t maisLarga = minusculas ? l.MaisLargaMinuscula : l.MaisLarga;
    const std::int32_t* avancos = minusculas ? l.AvancosMinusculas : l.Avancos;
    std::int32_t soma = 0;
    for (const char16_t c : texto) {
        const std::int8_t lugar = c < LugaresNaLista.size() ? LugaresNaLista[c] : std::int8_t{-1};
        soma += lugar < 0 ? maisLarga : avancos[static_cast<std::size_t>(lugar)];
    }
    return static_cast<double>(soma) / l.UnidadesPorEm;
}

double LarguraNaLista(double larguraEm, double tamanhoPt) {
    // O canvas do PDF pede a letra num em inteiro de unidades do dispositivo (1/300 pol.) e arredonda a largura
    // à unidade: o mesmo em aqui, e uma décima de mm para o arredondamento.
    const double emMm = std::nearbyint(tamanhoPt * 300 / 72) * 25.4 / 300;
    return larguraEm * emMm + 0.1;
}

bool GrelhaCabeNoFormato(const TOpcoesImpressao& impressao, double medianiz, std::int32_t lado) {
    if (lado <= 0) {
        return false;
    }
    const TGeometriaPagina g = Geometria(impressao, medianiz, true);
    const TMinimosLetra& m = g.Minimos();
    return LetraDaCelula(CelulaPuzzle(g, lado)) >= m.Grelha &&
           LetraDaCelula(CelulaSolucao(g, PlanoSolucoes(g, lado), lado)) >= m.Solucoes;
}

double LetraDaMensagemNaPagina(const TGeometriaPagina& g) { return g.Pt(9, g.Minimos().Lista); }

double AlturaDaMensagemNaPagina(const TGeometriaPagina& g, std::int32_t maisLetras) {
    const double em = PtParaMilimetros(LetraDaMensagemNaPagina(g));
    const double linhasDaFrase = std::ceil(static_cast<double>(FraseDaMensagem.size()) * 0.5 * em / g.LarguraMancha);
    // Os traços: 1,1 em por letra e 1,2 em entre palavras (uma a cada cinco letras), mais a pontuação.
    const double tracos = (maisLetras * 1.1 + maisLetras / 5.0 * 1.2 + 4) * em;
    const double linhasDosTracos = std::ceil(tracos / g.LarguraMancha);
    return (linhasDaFrase + 0.5) * 1.35 * em + linhasDosTracos * 2.0 * em + g.Mm(3);
}

bool CabeNoFormato(const TOpcoesImpressao& impressao, double medianiz, std::int32_t lado, std::int32_t numPalavras,
                   double larguraEm, std::int32_t maisLetrasDaMensagem) {
    if (!GrelhaCabeNoFormato(impressao, medianiz, lado)) {
        return false;
    }
    const TGeometriaPagina g = Geometria(impressao, medianiz, true);
    const double c = CelulaPuzzle(g, lado);
    // A mesma procura da lista da paginação, com a palavra mais larga que pode sair no lugar da medida.
    const double altura = g.FundoMancha - (YGrelha(g) + c * lado + EspacoLista(g)) -
                          (maisLetrasDaMensagem > 0 ? AlturaDaMensagemNaPagina(g, maisLetrasDaMensagem) : 0);
    for (const double t : TamanhosDaLista(g)) {
        const double w = LarguraNaLista(larguraEm, t);
        const double a = PtParaMilimetros(t) * PassoLinhaLista;
        for (const std::int32_t k : {4, 3, 2}) {
            if (k == 4 && numPalavras < 25) {
                continue;
            }
            const std::int32_t linhas = (numPalavras + k - 1) / k;
            if (g.LarguraMancha / k >= w + EntreColunasMm && altura >= linhas * a) {
                return true;
            }
        }
    }
    return false;
}

} // namespace zelta
