// As folhas, as margens de cada formato e as contas do que cabe numa página.
#include "print/Formato.hpp"

#include "core/Texto.hpp"
#include "generation/Puzzle.hpp"
#include "print/Indice.hpp"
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

// Numa frase, uma letra minúscula conta pela minúscula da sua maiúscula na tabela.
constexpr std::array<std::int8_t, 256> LugaresDasMinusculas = [] {
    std::array<std::int8_t, 256> r{};
    r.fill(-1);
    for (std::size_t i = 0; i < detalhe::NumLetrasDaLista; ++i) {
        r[detalhe::MinusculaDaLista(detalhe::UnidadesDaLista[i])] = static_cast<std::int8_t>(i);
    }
    return r;
}();

// Um número de linhas que não cabe em página nenhuma.
constexpr std::int32_t LinhasSemFim = 1 << 20;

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

std::optional<TEstiloLista> EstiloDaListaDoNome(std::u16string_view nome) {
    constexpr std::pair<TEstiloLista, std::u16string_view> Nomes[] = {{TEstiloLista::elNormal, u"normal"},
                                                                      {TEstiloLista::elContagem, u"contagem"},
                                                                      {TEstiloLista::elEscondida, u"escondida"}};
    for (const auto& [estilo, n] : Nomes) {
        if (IguaisSemCaixaAscii(nome, n)) {
            return estilo;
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
    if (paginas <= 300) {
        return 0.5 * Polegada;
    }
    // Os livros de centenas de puzzles passam das 500 páginas, onde as gráficas pedem mais.
    if (paginas <= 500) {
        return 0.625 * Polegada;
    }
    return paginas <= 700 ? 0.75 * Polegada : 0.875 * Polegada;
}

namespace {

TGeometriaPagina GeometriaDaFolha(const TOpcoesImpressao& impressao, double medianiz, bool paginaDireita) {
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
    g.DeSempre = impressao.Formato == TFormatoPagina::fpA4 && !impressao.LetraGrande && !impressao.Encadernar &&
                 impressao.Grafica == TGrafica::grNenhuma;
    return g;
}

} // namespace

std::optional<TGrafica> GraficaDoNome(std::u16string_view nome) {
    if (IguaisSemCaixaAscii(nome, u"margens")) {
        return TGrafica::grMargens;
    }
    if (IguaisSemCaixaAscii(nome, u"pdfx")) {
        return TGrafica::grPdfX;
    }
    return std::nullopt;
}

bool MargensSeguras(const TOpcoesImpressao& impressao) {
    return impressao.Formato != TFormatoPagina::fpA4 || impressao.Encadernar || impressao.LetraGrande ||
           impressao.Grafica != TGrafica::grNenhuma;
}

TGeometriaPagina Geometria(const TOpcoesImpressao& impressao, double medianiz, bool paginaDireita) {
    TGeometriaPagina g = GeometriaDaFolha(impressao, medianiz, paginaDireita);
    if (MargensSeguras(impressao)) {
        // As margens dos lados e de cima já passam do mínimo; o rodapé sobe até a linha dele (na altura que a letra
        // do livro pede) acabar a MargemDaManchaMm do fundo, como a mancha dos lados (com a folga, a tinta medida
        // numa imagem, píxel a píxel, fica ainda a 12,7 mm), e a mancha sobe com ele, com o espaço que o desenho A4
        // deixa entre os dois.
        g.MargemDoRodape = MargemMinimaMm;
        const double linha = PtParaMilimetros(LetraDoRodape(g)) * AlturaDaLinhaEm(impressao.Fonte);
        g.YRodape = std::min(g.YRodape, g.Altura - MargemDaManchaMm - linha);
        g.FundoMancha = std::min(g.FundoMancha, g.YRodape - g.Mm(6));
    }
    return g;
}

TGeometriaPagina GeometriaSemRodape(const TOpcoesImpressao& impressao) { return GeometriaDaFolha(impressao, 0, true); }

double YGrelha(const TGeometriaPagina& g) { return g.Topo + g.Mm(16); }

double LetraDaLinhaDoAluno(const TGeometriaPagina& g) { return g.Pt(11, g.Minimos().Texto); }

double LetraDoTituloDaFicha(const TGeometriaPagina& g) { return g.Pt(16, g.Minimos().Titulos); }

double EntreLinhasDaFicha(const TGeometriaPagina& g) { return g.Mm(3); }

double DepoisDoTituloDaFicha(const TGeometriaPagina& g) { return g.Mm(2); }

double AlturaDaLinhaEm(TFonteLivro fonte) {
    switch (fonte) {
    case TFonteLivro::flAndika:
        return 1.65;
    case TFonteLivro::flOpenDyslexic:
        return 1.8;
    case TFonteLivro::flLiberation:
        break;
    }
    return 1.15;
}

double AlturaDoCabecalhoDaFicha(const TGeometriaPagina& g, TFonteLivro fonte) {
    const double em = AlturaDaLinhaEm(fonte);
    return PtParaMilimetros(LetraDaLinhaDoAluno(g)) * em + EntreLinhasDaFicha(g) +
           PtParaMilimetros(LetraDoTituloDaFicha(g)) * em + DepoisDoTituloDaFicha(g);
}

TGeometriaPagina PaginaDoPuzzle(const TGeometriaPagina& g, const TOpcoesImpressao& impressao) {
    TGeometriaPagina p = g;
    if (impressao.Ficha) {
        p.Topo += AlturaDoCabecalhoDaFicha(g, impressao.Fonte);
    }
    if (impressao.Indice && !impressao.Ficha) {
        p.FundoMancha -= AlturaDaLinhaDaSolucao(g, impressao.Fonte);
    }
    return p;
}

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

namespace {

const detalhe::TLargurasDaLetra& Larguras(TFonteLivro fonte) {
    const auto i = static_cast<std::size_t>(fonte);
    return detalhe::LargurasDasLetras[i < Fontes.size() ? i : 0];
}

// As palavras de um texto, como a quebra de texto as separa (só nos espaços).
std::vector<std::u16string_view> PalavrasDoTexto(std::u16string_view texto) {
    std::vector<std::u16string_view> palavras;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        const auto fim = std::min(texto.find(u' ', inicio), texto.size());
        palavras.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    return palavras;
}

// As linhas da mensagem resolvida, a negrito: cada carácter (e cada espaço) conta como a maior letra do negrito.
std::int32_t LinhasDaMensagemResolvida(std::u16string_view mensagem, TFonteLivro fonte, double largura, double s) {
    const detalhe::TLargurasDaLetra& l = Larguras(fonte);
    const double porCaracter = static_cast<double>(l.MaisLargaNegrito) / l.UnidadesPorEm;
    std::vector<double> palavras;
    for (const auto p : PalavrasDoTexto(mensagem)) {
        palavras.push_back(static_cast<double>(p.size()) * porCaracter);
    }
    return LinhasNoMaximo(palavras, porCaracter, largura, s);
}

// As linhas da lista guardada para as soluções: as colunas da paginação (quatro só com 25 palavras ou mais, três,
// duas) que a palavra mais larga deixa.
std::int32_t LinhasDaListaNasSolucoes(std::int32_t palavras, double larguraEm, double largura, double s) {
    const double w = LarguraNaLista(larguraEm, s);
    for (const std::int32_t k : {4, 3, 2}) {
        if (k == 4 && palavras < 25) {
            continue;
        }
        if (largura / k >= w + EntreColunasMm) {
            return (palavras + k - 1) / k;
        }
    }
    return LinhasSemFim;
}

// As linhas das palavras secretas nas soluções: o rótulo e cada palavra, tão larga como a mais larga, com a vírgula.
std::int32_t LinhasDasSecretasNasSolucoes(const TTextosDoPuzzle& t, double largura, double s) {
    std::vector<double> itens{LarguraEmDaLista(u"Secretas:", t.Fonte)};
    itens.insert(itens.end(), static_cast<std::size_t>(t.Secretas), t.LarguraEm + LarguraEmDaLista(u",", t.Fonte));
    return LinhasNoMaximo(itens, LarguraEmDaLista(u" ", t.Fonte), largura, s);
}

// O texto por baixo de uma grelha resolvida, numa largura: a mensagem resolvida, a lista guardada para as soluções
// e as secretas, pela ordem em que se desenham.
double AlturaDoTextoPorBaixo(const TGeometriaPagina& g, double largura, const TTextosDoPuzzle& t) {
    const bool lista = t.Lista == TEstiloLista::elEscondida && t.Palavras > 0;
    const double s = LetraDoTextoDasSolucoes(g);
    const double passo = PtParaMilimetros(s) * PassoLinhaLista;
    const double sm = LetraDaMensagemResolvida(g);
    std::int32_t linhasDaMensagem = 0;
    for (const auto& m : t.Mensagens) {
        linhasDaMensagem = std::max(linhasDaMensagem, LinhasDaMensagemResolvida(m, t.Fonte, largura, sm));
    }
    double h = linhasDaMensagem > 0 ? g.Mm(1) + linhasDaMensagem * PtParaMilimetros(sm) * 1.3 : 0;
    if (lista) {
        h += EntreFrases(g) + LinhasDaListaNasSolucoes(t.Palavras, t.LarguraEm, largura, s) * passo;
    }
    if (t.Secretas > 0) {
        h += EntreFrases(g) + LinhasDasSecretasNasSolucoes(t, largura, s) * passo;
    }
    return h;
}

// O mesmo, guardado por baixo de cada grelha das soluções. Sem lista nem secretas nada se guarda, como sempre: a
// mensagem sozinha fica no espaço que a grelha deixa.
double AlturaPorBaixo(const TGeometriaPagina& g, double largura, const TTextosDoPuzzle& t) {
    const bool lista = t.Lista == TEstiloLista::elEscondida && t.Palavras > 0;
    if (!lista && t.Secretas == 0) {
        return 0;
    }
    return AlturaDoTextoPorBaixo(g, largura, t);
}

// A frase das secretas na página do puzzle, com o espaço por cima; 0 sem secretas.
double AlturaDasSecretasNaPagina(const TGeometriaPagina& g, const TTextosDoPuzzle& t) {
    if (t.Secretas <= 0) {
        return 0;
    }
    const double s = LetraDasSecretas(g);
    return EntreFrases(g) + LinhasDoTexto(FraseDasSecretas(t.Secretas), t.Fonte, g.LarguraMancha, s) *
                                PtParaMilimetros(s) * PassoLinhaLista;
}

} // namespace

TTextosDoPuzzle TextosDosPuzzles(const std::vector<TPuzzle>& puzzles, const TOpcoesImpressao& impressao) {
    TTextosDoPuzzle t;
    t.Lista = impressao.Lista;
    t.Fonte = impressao.Fonte;
    for (const TPuzzle& pz : puzzles) {
        std::int32_t secretas = 0;
        for (const TPalavraColocada& p : pz.Palavras) {
            secretas += p.Secreta ? 1 : 0;
            t.LarguraEm = std::max(t.LarguraEm, LarguraEmDaLista(p.Texto, impressao.Fonte, impressao.Minusculas));
        }
        t.Secretas = std::max(t.Secretas, secretas);
        t.Palavras = std::max(t.Palavras, static_cast<std::int32_t>(pz.Palavras.size()) - secretas);
        if (std::find(t.Temas.begin(), t.Temas.end(), pz.Tema) == t.Temas.end()) {
            t.Temas.push_back(pz.Tema);
        }
        if (!pz.Mensagem.empty() &&
            std::find(t.Mensagens.begin(), t.Mensagens.end(), pz.Mensagem) == t.Mensagens.end()) {
            t.Mensagens.push_back(pz.Mensagem);
        }
    }
    return t;
}

std::u16string MensagemMaisLarga(std::int32_t maisLetras) {
    std::u16string m;
    for (std::int32_t i = 0; i < maisLetras; ++i) {
        m += i == 0 ? u"A" : u" A";
    }
    return m + u".";
}

std::u16string FraseDaContagem(std::int32_t palavras, std::u16string_view tema) {
    return u"Encontre " + Decimal(palavras) + (palavras == 1 ? u" palavra" : u" palavras") + u" do tema «" +
           std::u16string(tema) + u"».";
}

std::u16string FraseDasSecretas(std::int32_t secretas) {
    return u"E ainda " + Decimal(secretas) + (secretas == 1 ? u" palavra secreta" : u" palavras secretas") +
           u" do mesmo tema.";
}

std::u16string LinhaDasSecretas(const std::vector<std::u16string>& palavras) {
    std::u16string linha = u"Secretas:";
    for (std::size_t i = 0; i < palavras.size(); ++i) {
        linha += (i == 0 ? u" " : u", ") + palavras[i];
    }
    return linha;
}

double LetraDaContagem(const TGeometriaPagina& g) { return TamanhosDaLista(g).front(); }

double LetraDasSecretas(const TGeometriaPagina& g) { return LetraDaMensagemNaPagina(g); }

double LetraDoTextoDasSolucoes(const TGeometriaPagina& g) { return g.Minimos().Lista; }

double LetraDaMensagemResolvida(const TGeometriaPagina& g) { return g.Pt(8, g.Minimos().Solucoes); }

double EntreFrases(const TGeometriaPagina& g) { return g.Mm(2); }

std::int32_t LinhasNoMaximo(std::span<const double> palavrasEm, double espacoEm, double largura, double tamanhoPt) {
    // A quebra gulosa sobre as larguras: com palavras mais estreitas, cada linha acaba no mesmo sítio ou adiante.
    std::int32_t linhas = 0;
    double linha = 0;
    for (const double p : palavrasEm) {
        if (LarguraNaLista(p, tamanhoPt) > largura) {
            return LinhasSemFim;
        }
        if (linhas > 0 && LarguraNaLista(linha + espacoEm + p, tamanhoPt) <= largura) {
            linha += espacoEm + p;
        } else {
            ++linhas;
            linha = p;
        }
    }
    return linhas;
}

std::int32_t LinhasDoTexto(std::u16string_view texto, TFonteLivro fonte, double largura, double tamanhoPt) {
    std::vector<double> palavras;
    for (const auto p : PalavrasDoTexto(texto)) {
        palavras.push_back(LarguraEmDaLista(p, fonte));
    }
    return LinhasNoMaximo(palavras, LarguraEmDaLista(u" ", fonte), largura, tamanhoPt);
}

TPlanoSolucoes PlanoSolucoes(const TGeometriaPagina& g, std::int32_t maiorLado, const TTextosDoPuzzle& textos) {
    const std::int32_t lado = std::max(maiorLado, 1);
    TPlanoSolucoes p;
    p.AlturaDoTitulo = g.Mm(8);
    if (g.LetraGrande) {
        // O título não desce dos 16 pt: a grelha começa por baixo da linha dele, com espaço, e não à distância do
        // desenho A4, que o título em letra grande ocupa inteira.
        p.AlturaDoTitulo =
            std::max(p.AlturaDoTitulo, PtParaMilimetros(g.Minimos().Titulos) * AlturaDaLinhaEm(textos.Fonte) + g.Mm(2));
    }
    p.LarguraBloco = g.LarguraMancha / 2;
    p.AlturaBloco = (g.FundoMancha - g.Topo) / 2;
    p.AlturaPorBaixo = AlturaPorBaixo(g, LarguraDoTextoDaSolucao(g, p), textos);
    if (!g.LetraGrande && LetraDaCelula(CelulaSolucao(g, p, lado)) >= MinimosNormais.Solucoes) {
        return p;
    }
    p.PorPagina = 2;
    p.Colunas = 1;
    p.LarguraBloco = g.LarguraMancha;
    p.AlturaPorBaixo = AlturaPorBaixo(g, LarguraDoTextoDaSolucao(g, p), textos);
    if (p.AlturaPorBaixo == 0 || LetraDaCelula(CelulaSolucao(g, p, lado)) >= g.Minimos().Solucoes) {
        return p;
    }
    // O texto tira tanto à grelha que nem duas cabem: uma por página, com a mancha toda.
    p.PorPagina = 1;
    p.AlturaBloco = g.FundoMancha - g.Topo;
    return p;
}

double CelulaSolucao(const TGeometriaPagina& g, const TPlanoSolucoes& p, std::int32_t lado) {
    // Em letra grande, a grelha resolvida cresce até onde o lugar deixa, sem passar da grelha do puzzle.
    const double teto = g.LetraGrande ? TetoCelula(g, 12, g.Minimos().Grelha) : TetoCelula(g, 8, g.Minimos().Solucoes);
    const double titulo = p.AlturaDoTitulo - g.Mm(8);
    return std::min(
        {(p.LarguraBloco - g.Mm(6)) / lado, (p.AlturaBloco - g.Mm(12) - titulo - p.AlturaPorBaixo) / lado, teto});
}

double LarguraDoTextoDaSolucao(const TGeometriaPagina& g, const TPlanoSolucoes& p) { return p.LarguraBloco - g.Mm(4); }

double LarguraEmDaLista(std::u16string_view texto, TFonteLivro fonte, bool minusculas) {
    const detalhe::TLargurasDaLetra& l = Larguras(fonte);
    // Fora da tabela, a mais larga das letras que se podem imprimir.
    const std::int32_t maisLarga = minusculas ? std::max(l.MaisLarga, l.MaisLargaMinuscula) : l.MaisLarga;
    const std::int32_t* avancos = minusculas ? l.AvancosMinusculas : l.Avancos;
    std::int32_t soma = 0;
    for (const char16_t c : texto) {
        const std::int8_t lugar = c < LugaresNaLista.size() ? LugaresNaLista[c] : std::int8_t{-1};
        const std::int8_t minuscula = c < LugaresDasMinusculas.size() ? LugaresDasMinusculas[c] : std::int8_t{-1};
        if (lugar >= 0) {
            soma += avancos[static_cast<std::size_t>(lugar)];
        } else if (minuscula >= 0) {
            soma += l.AvancosMinusculas[static_cast<std::size_t>(minuscula)];
        } else {
            soma += maisLarga;
        }
    }
    return static_cast<double>(soma) / l.UnidadesPorEm;
}

double LarguraNaLista(double larguraEm, double tamanhoPt) {
    // O canvas do PDF pede a letra num em inteiro de unidades do dispositivo (1/300 pol.) e arredonda a largura
    // à unidade: o mesmo em aqui, e uma décima de mm para o arredondamento.
    const double emMm = std::nearbyint(tamanhoPt * 300 / 72) * 25.4 / 300;
    return larguraEm * emMm + 0.1;
}

namespace {

// Se a grelha de um lado pode crescer além de CelulaPuzzle (fora do A4 de sempre, nas grelhas pequenas), e até onde:
// a largura da mancha, ou a altura dela menos o espaço da lista.
bool GrelhaCresce(const TGeometriaPagina& g, std::int32_t lado) {
    return !g.DeSempre && lado > 0 && lado <= MaiorLadoQueCresce;
}
double MaiorCelulaQueCresce(const TGeometriaPagina& g, std::int32_t lado) {
    return std::min(g.LarguraMancha, g.FundoMancha - YGrelha(g) - EspacoLista(g)) / lado;
}

} // namespace

bool GrelhaCabeNoFormato(const TOpcoesImpressao& impressao, double medianiz, std::int32_t lado) {
    if (lado <= 0) {
        return false;
    }
    const TGeometriaPagina g = Geometria(impressao, medianiz, true);
    const TMinimosLetra& m = g.Minimos();
    const TGeometriaPagina p = PaginaDoPuzzle(g, impressao);
    if (impressao.Ficha) {
        // Na ficha não há páginas de soluções (a chave tem a grelha do puzzle), e a grelha que cresce vai até onde a
        // lista a deixa: conta a maior que pode ter, e as palavras decidem depois (CabeNoFormato).
        const double c = GrelhaCresce(p, lado) ? std::max(CelulaPuzzle(p, lado), MaiorCelulaQueCresce(p, lado))
                                               : CelulaPuzzle(p, lado);
        return LetraDaCelula(c) >= m.Grelha;
    }
    return LetraDaCelula(CelulaPuzzle(p, lado)) >= m.Grelha &&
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

namespace {

// Se o que vai por baixo de uma grelha de lado células de c mm cabe na página do puzzle g: a lista (experimentada nos
// tamanhos dados), a frase das secretas, a mensagem por encontrar de até maisLetras letras e, na ficha, o texto da
// chave por baixo da mesma grelha.
bool CabePorBaixoDaGrelha(const TGeometriaPagina& g, double c, std::int32_t lado, const TTextosDoPuzzle& t,
                          std::int32_t maisLetras, bool ficha, std::span<const double> tamanhos) {
    // A chave da ficha leva o mesmo texto das soluções, na largura da mancha, por baixo da grelha do puzzle.
    if (ficha && YGrelha(g) + c * lado + AlturaDoTextoPorBaixo(g, g.LarguraMancha, t) > g.FundoMancha) {
        return false;
    }
    // O que a lista tem por baixo da grelha, depois da mensagem por encontrar e da frase das secretas.
    const double altura = g.FundoMancha - (YGrelha(g) + c * lado + EspacoLista(g)) -
                          (maisLetras > 0 ? AlturaDaMensagemNaPagina(g, maisLetras) : 0) -
                          AlturaDasSecretasNaPagina(g, t);
    switch (t.Lista) {
    case TEstiloLista::elEscondida:
        return altura >= 0;
    case TEstiloLista::elContagem: {
        const double s = LetraDaContagem(g);
        std::int32_t linhas =
            t.Temas.empty() ? LinhasDoTexto(FraseDaContagem(t.Palavras, u""), t.Fonte, g.LarguraMancha, s) : 0;
        for (const auto& tema : t.Temas) {
            linhas = std::max(linhas, LinhasDoTexto(FraseDaContagem(t.Palavras, tema), t.Fonte, g.LarguraMancha, s));
        }
        return altura >= linhas * PtParaMilimetros(s) * PassoLinhaLista;
    }
    case TEstiloLista::elNormal:
        break;
    }
    // A mesma procura da lista da paginação, com a palavra mais larga que pode sair no lugar da medida.
    for (const double s : tamanhos) {
        const double w = LarguraNaLista(t.LarguraEm, s);
        const double a = PtParaMilimetros(s) * PassoLinhaLista;
        for (const std::int32_t k : {4, 3, 2}) {
            if (k == 4 && t.Palavras < 25) {
                continue;
            }
            const std::int32_t linhas = (t.Palavras + k - 1) / k;
            if (g.LarguraMancha / k >= w + EntreColunasMm && altura >= linhas * a) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

double CelulaDoPuzzle(const TGeometriaPagina& g, std::int32_t lado, const TTextosDoPuzzle& textos, bool ficha) {
    const double base = CelulaPuzzle(g, lado);
    // A mensagem por encontrar mede-se no desenho, puzzle a puzzle: com ela, a grelha fica como a análise a conta.
    if (!GrelhaCresce(g, lado) || !textos.Mensagens.empty()) {
        return base;
    }
    const double maior = MaiorCelulaQueCresce(g, lado);
    const auto primeiro = TamanhosDaLista(g).first(1);
    const auto cabe = [&](double c) { return CabePorBaixoDaGrelha(g, c, lado, textos, 0, ficha, primeiro); };
    if (maior <= base || !cabe(base)) {
        return base;
    }
    if (cabe(maior)) {
        return maior;
    }
    // Quanto maior a célula, menos lugar fica por baixo: a maior que cabe acha-se por bissecção.
    double cabeEm = base;
    double naoCabeEm = maior;
    for (std::int32_t i = 0; i < 40; ++i) {
        const double meio = (cabeEm + naoCabeEm) / 2;
        (cabe(meio) ? cabeEm : naoCabeEm) = meio;
    }
    return cabeEm;
}

bool CabeNoFormato(const TOpcoesImpressao& impressao, double medianiz, std::int32_t lado, std::int32_t numPalavras,
                   double larguraEm, std::int32_t maisLetrasDaMensagem) {
    TTextosDoPuzzle textos;
    textos.Fonte = impressao.Fonte;
    textos.Palavras = numPalavras;
    textos.LarguraEm = larguraEm;
    return CabeNoFormato(impressao, medianiz, lado, textos, maisLetrasDaMensagem);
}

bool CabeNoFormato(const TOpcoesImpressao& impressao, double medianiz, std::int32_t lado, const TTextosDoPuzzle& textos,
                   std::int32_t maisLetrasDaMensagem) {
    if (!GrelhaCabeNoFormato(impressao, medianiz, lado)) {
        return false;
    }
    const TGeometriaPagina folha = Geometria(impressao, medianiz, true);
    const TGeometriaPagina g = PaginaDoPuzzle(folha, impressao);
    // As soluções com o texto por baixo de cada grelha: as letras delas também não descem do mínimo.
    TTextosDoPuzzle t = textos;
    if (t.Mensagens.empty() && maisLetrasDaMensagem > 0) {
        t.Mensagens.push_back(MensagemMaisLarga(maisLetrasDaMensagem));
    }
    if (!impressao.Ficha &&
        LetraDaCelula(CelulaSolucao(folha, PlanoSolucoes(folha, lado, t), lado)) < folha.Minimos().Solucoes) {
        return false;
    }
    // A grelha da ficha é a do desenho, que cresce com a lista que lhe cabe por baixo: é ela que tem as letras mínimas.
    const double c = impressao.Ficha ? CelulaDoPuzzle(g, lado, t, true) : CelulaPuzzle(g, lado);
    if (LetraDaCelula(c) < g.Minimos().Grelha) {
        return false;
    }
    return CabePorBaixoDaGrelha(g, c, lado, t, maisLetrasDaMensagem, impressao.Ficha, TamanhosDaLista(g));
}

} // namespace zelta
