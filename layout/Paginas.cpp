// O plano das páginas, o compositor e as páginas que não são grelhas: capa, verso, separadores e símbolo.
#include "layout/Paginas.hpp"

#include "core/Erro.hpp"
#include "core/Texto.hpp"
#include "layout/Ficha.hpp"
#include "layout/Grelhas.hpp"
#include "layout/Identidade.hpp"
#include "layout/Indice.hpp"
#include "layout/Mensagem.hpp"
#include "print/Formato.hpp"

#include <algorithm>

namespace zelta {

namespace {

bool EJuntor(char16_t c) { return c == u' ' || c == u'\'' || c == u'-'; }

std::int32_t MaiorLado(const TDadosLivro& livro) {
    std::int32_t m = 0;
    for (const auto& pz : livro.Puzzles) {
        m = std::max(m, pz.Lado);
    }
    return m;
}

// A linha de cada Y do desenho A4, contada do topo da mancha.
double YDoA4(const TGeometriaPagina& g, double a4) { return g.Topo + g.Mm(a4 - 18); }

} // namespace

bool TemAcentos(const std::vector<TPuzzle>& puzzles) {
    for (const auto& pz : puzzles) {
        for (const auto& p : pz.Palavras) {
            if (SemAcentos(p.Texto) != p.Texto) {
                return true;
            }
        }
    }
    return false;
}

bool TemSeparadores(const std::vector<TPuzzle>& puzzles) {
    for (const auto& pz : puzzles) {
        for (const auto& p : pz.Palavras) {
            if (std::any_of(p.Texto.begin(), p.Texto.end(), EJuntor)) {
                return true;
            }
        }
    }
    return false;
}

TCompositorLivro::TCompositorLivro(const TDadosLivro& ALivro)
    : FLivro(ALivro), FMaiorLado(MaiorLado(ALivro)), FTextos(TextosDosPuzzles(ALivro.Puzzles, ALivro.Impressao)),
      FPaginas(PlanoDePaginas(static_cast<std::int32_t>(ALivro.Puzzles.size()), ALivro.Impressao, FMaiorLado, FTextos)),
      FMedianiz(MedianizDoLivro(ALivro.Impressao, static_cast<std::int32_t>(FPaginas.size()))),
      FTemAcentos(TemAcentos(ALivro.Puzzles)), FTemSeparadores(TemSeparadores(ALivro.Puzzles)),
      FMarca(MarcaDoRodape(ALivro)) {}

void TCompositorLivro::Compor(IDestinoPaginas& ADestino, std::size_t primeira, std::size_t fim) const {
    for (std::size_t j = primeira; j < std::min(fim, FPaginas.size()); ++j) {
        const auto& pagina = FPaginas[j];
        const TGeometriaPagina g = GeometriaDaPagina(FLivro.Impressao, FMedianiz, j);
        // Pedir a página seguinte encerra a anterior: o canvas anterior já não serve.
        const auto canvas = ADestino.NovaPagina();
        switch (pagina.Tipo) {
        case TTipoPagina::pgCapa:
            DesenharCapa(*canvas, g);
            break;
        case TTipoPagina::pgVerso:
            DesenharVerso(*canvas, g, pagina);
            break;
        case TTipoPagina::pgSeparador:
            DesenharSeparador(*canvas, g, pagina);
            break;
        case TTipoPagina::pgSimbolo:
            DesenharSimbolo(*canvas, g);
            break;
        case TTipoPagina::pgPuzzle:
            DesenharPuzzle(*canvas, g, pagina);
            break;
        case TTipoPagina::pgSolucoes:
            DesenharSolucoes(*canvas, g, pagina);
            break;
        case TTipoPagina::pgIndice:
            DesenharIndice(*canvas, g, FLivro, FPaginas, pagina);
            DesenharRodape(*canvas, g, pagina.Numero, FMarca);
            break;
        }
    }
}

void TCompositorLivro::DesenharCapa(ICanvasPagina& canvas, const TGeometriaPagina& g) const {
    DesenharPaginaDaCapa(canvas, g, FLivro);
}

namespace {

// A marca do programa e, por baixo, o título, como sempre.
double MarcaDaCapa(ICanvasPagina& canvas, const TGeometriaPagina& g, const TDadosLivro& livro, int tinta,
                   bool comPainel) {
    const double chao = MinimosNormais.Titulos;
    TituloAjustado(canvas, g, YDoA4(g, 42), u"ORVALEN", g.Pt(24, chao), g.Pt(24, chao), 1, true, tinta);
    TituloAjustado(canvas, g, YDoA4(g, 92), u"ZELTA", g.Pt(80, chao), g.Pt(24, chao), 4, true, tinta);
    const double fundoDaMarca = YDoA4(g, 92) + canvas.AlturaTexto(g.Pt(80, chao));
    const auto titulo = Aparar(livro.Config.Titulo);
    if (titulo.empty()) {
        return fundoDaMarca;
    }
    // Com o painel, o título sobe para logo abaixo da marca e deixa-lhe o meio da página.
    return DesenharTituloDaCapa(canvas, g, comPainel ? fundoDaMarca + g.Mm(4) : YDoA4(g, 150), titulo, tinta);
}

// O livro de um autor: o título em grande (ou "Sopa de Letras"), "Sopa de Letras" por baixo quando o título não o
// diz, e o autor; devolve o fundo da linha do autor.
double AutorDaCapa(ICanvasPagina& canvas, const TGeometriaPagina& g, const TDadosLivro& livro, int tinta) {
    const double chao = MinimosNormais.Titulos;
    const auto titulo = Aparar(livro.Config.Titulo);
    double y = DesenharTituloDaCapa(canvas, g, YDoA4(g, 48), NomeDoLivro(livro), tinta, 48);
    if (!titulo.empty() && !TituloDizSopaDeLetras(titulo)) {
        const double s = g.Pt(22, chao);
        y += g.Mm(4);
        TituloAjustado(canvas, g, y, u"Sopa de Letras", s, s, 1, false, tinta);
        y += canvas.AlturaTexto(s);
    }
    const double sa = g.Pt(18, chao);
    TituloAjustado(canvas, g, y + g.Mm(8), livro.Autoria.Autor, sa, g.Pt(12, chao), 1, true, tinta);
    if (!livro.Autoria.Editora.empty()) {
        const double se = g.Pt(12, chao);
        TituloAjustado(canvas, g, YDoA4(g, 262), livro.Autoria.Editora, se, se, 1, false, tinta);
    }
    return y + g.Mm(8) + canvas.AlturaTexto(sa);
}

// O painel da frente de uma capa de cor: o primeiro puzzle num quadro branco, com três palavras contornadas,
// para a capa mostrar o que o livro é. Começa abaixo do que está por cima (ocupado) e acaba antes das linhas do
// fundo; sem lugar para uma grelha que se leia, não se desenha.
void PainelDaCapa(ICanvasPagina& canvas, const TGeometriaPagina& g, const TPuzzle& puzzle, double ocupado) {
    const double topo = std::max(YDoA4(g, 112), ocupado + g.Mm(8));
    const double lado = std::min(g.LarguraMancha * 0.55, YDoA4(g, 192) - topo);
    if (puzzle.Lado <= 0 || lado < g.Mm(25)) {
        return;
    }
    const double folga = g.Mm(3);
    const double x0 = g.Centro() - lado / 2;
    canvas.Rectangulo(x0 - folga, topo - folga, lado + 2 * folga, lado + 2 * folga, 0, -1, 255);
    std::vector<TPalavraColocada> palavras = puzzle.Palavras;
    // As mais compridas veem-se melhor; a ordem das que empatam é a do puzzle.
    std::stable_sort(palavras.begin(), palavras.end(), [](const TPalavraColocada& a, const TPalavraColocada& b) {
        return a.Palavra.size() > b.Palavra.size();
    });
    palavras.resize(std::min<std::size_t>(palavras.size(), 3));
    DesenharGrelhaSolucao(canvas, puzzle.Lado, puzzle.Grelha, palavras, x0, topo, lado / puzzle.Lado);
}

// Linhas quebradas na largura da mancha, a partir de y, com o passo de 1,3 linhas; devolve o Y da última linha
// e o fundo dela.
std::pair<double, double> LinhasQuebradas(ICanvasPagina& canvas, const TGeometriaPagina& g, double y,
                                          std::u16string_view texto, double s) {
    double fim = y;
    for (const auto& l : QuebrarTexto(canvas, texto, g.LarguraMancha, s, false)) {
        canvas.Texto(g.Esquerda, y, l, s, false, 0, TAlinhamento::alEsquerda);
        fim = y + canvas.AlturaTexto(s);
        y += PtParaMm(s) * 1.3;
    }
    return {y, fim};
}

// O selo de uma licença, que guarda as proporções de 1280 × 450, logo abaixo do texto dela.
void Selo(ICanvasPagina& canvas, const TGeometriaPagina& g, double fimDoTexto, std::u16string_view selo) {
    const double ySelo = std::max(YDoA4(g, 235.5), fimDoTexto + g.Mm(2));
    canvas.Imagem(g.Esquerda, ySelo, g.Mm(30), g.Mm(30) * 450 / 1280, selo);
}

// O fundo do verso: a marca, o © e a licença do programa; num livro de autor, o nome do livro, o © do autor, a
// editora e o ISBN, e a licença que ele escolheu, com o selo quando é Creative Commons.
void DesenharDireitos(ICanvasPagina& canvas, const TGeometriaPagina& g, const TDadosLivro& livro) {
    const double chao = MinimosNormais.Texto;
    const double sl = g.Pt(12, chao);
    if (!livro.Autoria.DoAutor()) {
        canvas.Texto(g.Esquerda, YDoA4(g, 205), u"ZELTA", g.Pt(14, chao), true, 0, TAlinhamento::alEsquerda);
        canvas.Texto(g.Esquerda, YDoA4(g, 214), u"© Orvalen. Alguns direitos reservados.", g.Pt(11, chao), false, 0,
                     TAlinhamento::alEsquerda);
        // A licença parte-se em linhas quando a mancha é estreita; o selo desce com ela.
        const TTextoDaLicenca licenca = TextoDaLicenca(TLicenca::lcCcByNcNd);
        Selo(canvas, g, LinhasQuebradas(canvas, g, YDoA4(g, 228), licenca.Frase, sl).second, SeloDaLicenca);
        return;
    }
    const double sn = g.Pt(14, chao);
    canvas.Texto(g.Esquerda, YDoA4(g, 205), ComReticencias(canvas, NomeDoLivro(livro), g.LarguraMancha, sn, true), sn,
                 true, 0, TAlinhamento::alEsquerda);
    double y = YDoA4(g, 214);
    for (const auto& linha : LinhasDosDireitos(livro.Autoria)) {
        y = LinhasQuebradas(canvas, g, y, linha, g.Pt(11, chao)).first;
    }
    const TTextoDaLicenca licenca = TextoDaLicenca(livro.Autoria.Licenca);
    if (!licenca.Selo.empty()) {
        Selo(canvas, g, LinhasQuebradas(canvas, g, y + g.Mm(2), licenca.Frase, sl).second, licenca.Selo);
    }
}

} // namespace

void DesenharPaginaDaCapa(ICanvasPagina& canvas, const TGeometriaPagina& g, const TDadosLivro& livro,
                          const TEstiloCapa& estilo) {
    const auto& cfg = livro.Config;
    const auto n = static_cast<std::int32_t>(livro.Puzzles.size());
    const double chao = MinimosNormais.Titulos;
    const double ocupado = livro.Autoria.DoAutor()
                               ? AutorDaCapa(canvas, g, livro, estilo.Tinta)
                               : MarcaDaCapa(canvas, g, livro, estilo.Tinta, estilo.Painel != nullptr);
    if (estilo.Painel != nullptr) {
        PainelDaCapa(canvas, g, *estilo.Painel, ocupado);
    }
    const double s = g.Pt(16, chao);
    TituloAjustado(canvas, g, YDoA4(g, 202), n == 1 ? std::u16string(u"1 puzzle") : Decimal(n) + u" puzzles", s, s, 1,
                   false, estilo.Tinta);
    TituloAjustado(canvas, g, YDoA4(g, 212), RotuloTamanho(cfg.Lado), s, s, 1, false, estilo.Tinta);
    const auto grupo = GrupoDaCapa(cfg);
    if (!grupo.empty()) {
        TituloAjustado(canvas, g, YDoA4(g, 222), grupo, s, s, 1, false, estilo.Tinta);
    }
}

void TCompositorLivro::DesenharVerso(ICanvasPagina& canvas, const TGeometriaPagina& g,
                                     const TDescPagina& pagina) const {
    const auto& cfg = FLivro.Config;
    const auto linhas = LinhasRegras(cfg.Modo, cfg.Acentos, FTemAcentos, FTemSeparadores);
    std::span<const TLinhaRegras> todas(linhas);
    // Em letra grande as regras repartem-se por duas páginas e os direitos ficam no fim da segunda.
    bool continuacao = false;
    if (g.LetraGrande) {
        const std::size_t corte = CorteDasRegras(canvas, g, todas);
        if (pagina.Primeiro == 0) {
            DesenharRegras(canvas, g, todas.first(corte), g.Topo);
            DesenharRodape(canvas, g, pagina.Numero, FMarca);
            return;
        }
        todas = todas.subspan(corte);
        continuacao = corte > 0;
    }
    // O bloco dos direitos tem posições fixas: o Y devolvido pelas regras não conta.
    DesenharRegras(canvas, g, todas, g.Topo, continuacao);
    DesenharDireitos(canvas, g, FLivro);
    DesenharRodape(canvas, g, pagina.Numero, FMarca);
}

void TCompositorLivro::DesenharSeparador(ICanvasPagina& canvas, const TGeometriaPagina& g,
                                         const TDescPagina& pagina) const {
    const auto titulo = TituloSeccao(pagina.Primeiro != 0);
    const double s = g.Pt(36, g.Minimos().Titulos);
    const double h = canvas.AlturaTexto(s);
    canvas.Texto(g.Centro(), g.Altura / 2 - h / 2 - g.Mm(4), titulo, s, true, 0, TAlinhamento::alCentro);
    canvas.Rectangulo(g.Centro() - g.Mm(15), g.Altura / 2 + g.Mm(14), g.Mm(30), 0.28, 0, -1, 0);
}

void TCompositorLivro::DesenharSimbolo(ICanvasPagina& canvas, const TGeometriaPagina& g) const {
    const auto s = PuzzleSimbolo();
    const double celula = g.Mm(14);
    const double lado = s.Lado * celula;
    DesenharGrelhaSolucao(canvas, s.Lado, s.Grelha, s.Palavras, g.Centro() - lado / 2, (g.Altura - lado) / 2, celula);
}

void TCompositorLivro::DesenharPuzzle(ICanvasPagina& canvas, const TGeometriaPagina& folha,
                                      const TDescPagina& pagina) const {
    const auto p = static_cast<std::size_t>(pagina.Primeiro);
    if (pagina.Primeiro < 0 || p >= FLivro.Puzzles.size()) {
        return;
    }
    const auto& pz = FLivro.Puzzles[p];
    const auto& imp = FLivro.Impressao;
    // Na ficha, a página de sempre fica por baixo da linha do aluno e do título.
    if (imp.Ficha) {
        DesenharCabecalhoDaFicha(canvas, folha, imp.Fonte, TituloDaFicha(FLivro, pz));
    }
    const TGeometriaPagina g = PaginaDoPuzzle(folha, imp);
    const std::int32_t lado = pz.Lado;
    const double c = CelulaDoPuzzle(g, lado, FTextos, imp.Ficha);
    const double lg = c * lado;
    const double x0 = g.Centro() - lg / 2;
    const double y0 = YGrelha(g);
    const double chao = g.Minimos().Titulos;
    const double sn = g.Pt(14, chao);
    const double st = g.Pt(12, chao);
    const double hn = canvas.AlturaTexto(sn);
    const double ht = canvas.AlturaTexto(st);
    const auto numero = u"#" + Decimal(pagina.Primeiro + 1);
    // O número do puzzle vai com o da página para o lado de fora: numa página da esquerda de um livro encadernado,
    // troca de lado com o nível.
    const bool numeroAEsquerda = g.NumeroAEsquerda;
    canvas.Texto(numeroAEsquerda ? g.Esquerda : g.Direita(), g.Topo, numero, sn, true, 0,
                 numeroAEsquerda ? TAlinhamento::alEsquerda : TAlinhamento::alDireita);
    // O tema fica na mesma linha média que o número, centrado, sem chegar ao número.
    const double aoNumero = canvas.LarguraTexto(numero, sn, true) + g.Mm(2);
    // Na ficha, o tema só se escreve quando diz mais do que o título por cima.
    const std::u16string temaDaLinha = imp.Ficha ? TemaDaFicha(FLivro, pz) : pz.Tema;
    const bool comTema = !imp.Ficha || !temaDaLinha.empty();
    if (pz.Nivel == TNivel::nvNenhum) {
        const auto tema = AjustarLinha(canvas, temaDaLinha, g.LarguraMancha - 2 * aoNumero, st, chao, 0.5, chao, false);
        if (comTema) {
            canvas.Texto(g.Centro(), g.Topo + (hn - ht) / 2, tema.Texto, tema.TamanhoPt, false, 0,
                         TAlinhamento::alCentro);
        }
    } else {
        // O nível fica do outro lado do número, e o tema tem o espaço entre os dois: centrado na página enquanto
        // cabe, encostado ao lado mais curto quando não.
        const double sv = g.Pt(11, chao);
        const double larguraDoNivel = DesenharNivel(canvas, pz.Nivel, 0, 0, sv, false);
        const double aoNivel =
            DesenharNivel(canvas, pz.Nivel, numeroAEsquerda ? g.Direita() - larguraDoNivel : g.Esquerda,
                          g.Topo + hn / 2, sv) +
            g.Mm(2);
        const double livre = g.LarguraMancha - aoNivel - aoNumero;
        const auto tema = AjustarLinha(canvas, temaDaLinha, livre, st, chao, 0.5, chao, false);
        const double meia = canvas.LarguraTexto(tema.Texto, tema.TamanhoPt, false) / 2;
        const double aEsquerda = numeroAEsquerda ? aoNumero : aoNivel;
        const double aDireita = numeroAEsquerda ? aoNivel : aoNumero;
        const double x = std::clamp(g.Centro(), g.Esquerda + aEsquerda + meia, g.Direita() - aDireita - meia);
        if (comTema) {
            canvas.Texto(x, g.Topo + (hn - ht) / 2, tema.Texto, tema.TamanhoPt, false, 0, TAlinhamento::alCentro);
        }
    }
    DesenharLetras(canvas, lado, GrelhaImpressa(pz.Grelha, imp.Minusculas), {}, x0, y0, c);
    DesenharMolduraDaGrelha(canvas, lado, pz.Grelha, x0, y0, c, 0.5);
    const double y1 = y0 + lg + EspacoLista(g);
    const auto palavras = PalavrasImpressas(pz, false, imp.Minusculas);
    // A mensagem por encontrar fica no fundo da mancha; a lista tem o espaço que sobra por cima dela e da frase
    // das palavras secretas, que vem logo a seguir à lista.
    const double sm = LetraDaMensagemNaPagina(g);
    const double mensagem =
        pz.Mensagem.empty()
            ? 0
            : BlocoDaMensagemPorEncontrar(canvas, pz.Mensagem, g.Esquerda, 0, g.LarguraMancha, sm, false) + g.Mm(3);
    const auto secretas = static_cast<std::int32_t>(
        std::count_if(pz.Palavras.begin(), pz.Palavras.end(), [](const TPalavraColocada& w) { return w.Secreta; }));
    const double ss = LetraDasSecretas(g);
    const auto fraseDasSecretas = secretas > 0
                                      ? QuebrarTexto(canvas, FraseDasSecretas(secretas), g.LarguraMancha, ss, false)
                                      : std::vector<std::u16string>{};
    const double alturaDasSecretas = secretas > 0 ? EntreFrases(g) + AlturaDasLinhas(fraseDasSecretas, ss) : 0;
    double y = y1;
    switch (imp.Lista) {
    case TEstiloLista::elNormal: {
        auto plano = PlanearLista(canvas, palavras, g.LarguraMancha, g.FundoMancha - y1 - mensagem - alturaDasSecretas,
                                  TamanhosDaLista(g));
        const double x = g.DeSempre ? g.Esquerda : ListaPorBaixoDaGrelha(canvas, palavras, plano, x0, lg, g.Direita());
        DesenharLista(canvas, palavras, plano, x, y1);
        y += plano.Altura;
        break;
    }
    case TEstiloLista::elContagem: {
        const double sc = LetraDaContagem(g);
        const auto linhas = QuebrarTexto(canvas, FraseDaContagem(static_cast<std::int32_t>(palavras.size()), pz.Tema),
                                         g.LarguraMancha, sc, false);
        const double x = g.DeSempre ? g.Esquerda : LinhasPorBaixoDaGrelha(canvas, linhas, sc, x0, g.Direita());
        DesenharLinhas(canvas, linhas, x, y, sc, TAlinhamento::alEsquerda);
        y += AlturaDasLinhas(linhas, sc);
        break;
    }
    case TEstiloLista::elEscondida:
        break;
    }
    if (secretas > 0) {
        const double x =
            g.DeSempre ? g.Esquerda : LinhasPorBaixoDaGrelha(canvas, fraseDasSecretas, ss, x0, g.Direita());
        DesenharLinhas(canvas, fraseDasSecretas, x, y + EntreFrases(g), ss, TAlinhamento::alEsquerda);
    }
    if (!pz.Mensagem.empty()) {
        BlocoDaMensagemPorEncontrar(canvas, pz.Mensagem, g.Esquerda, g.FundoMancha - mensagem + g.Mm(3),
                                    g.LarguraMancha, sm, true);
    }
    if (imp.Indice && !imp.Ficha) {
        DesenharLinhaDaSolucao(canvas, g, imp.Fonte, PaginaDaSolucao(FPaginas, p));
    }
    DesenharRodape(canvas, folha, pagina.Numero, FMarca);
}

void TCompositorLivro::DesenharSolucoes(ICanvasPagina& canvas, const TGeometriaPagina& g,
                                        const TDescPagina& pagina) const {
    if (FLivro.Impressao.Ficha) {
        DesenharChaveDaFicha(canvas, g, FLivro, pagina.Primeiro);
        DesenharRodape(canvas, g, pagina.Numero, FMarca);
        return;
    }
    const TPlanoSolucoes plano = PlanoSolucoes(g, FMaiorLado, FTextos);
    for (std::int32_t k = 0; k < plano.PorPagina; ++k) {
        const std::int32_t i = pagina.Primeiro + k;
        if (i < 0 || static_cast<std::size_t>(i) >= FLivro.Puzzles.size()) {
            break;
        }
        DesenharBlocoDaSolucao(canvas, g, plano, k, static_cast<std::size_t>(i));
    }
    DesenharRodape(canvas, g, pagina.Numero, FMarca);
}

TRectMm TCompositorLivro::BlocoDaSolucao(const TGeometriaPagina& g, const TPlanoSolucoes& plano, std::int32_t k,
                                         std::size_t i) const {
    const double xs = g.Esquerda + (k % plano.Colunas) * plano.LarguraBloco;
    const double ys = g.Topo + (k / plano.Colunas) * plano.AlturaBloco;
    const double lg = CelulaSolucao(g, plano, FLivro.Puzzles[i].Lado) * FLivro.Puzzles[i].Lado;
    return {xs, ys, plano.LarguraBloco, plano.AlturaDoTitulo + lg + plano.AlturaPorBaixo};
}

void TCompositorLivro::DesenharBlocoDaSolucao(ICanvasPagina& canvas, const TGeometriaPagina& g,
                                              const TPlanoSolucoes& plano, std::int32_t k, std::size_t i) const {
    const auto& imp = FLivro.Impressao;
    const double chao = g.Minimos().Titulos;
    const double largura = LarguraDoTextoDaSolucao(g, plano);
    const double s = LetraDoTextoDasSolucoes(g);
    const auto& pz = FLivro.Puzzles[i];
    const TRectMm bloco = BlocoDaSolucao(g, plano, k, i);
    const double xs = bloco.X;
    const double ys = bloco.Y;
    const auto titulo =
        AjustarLinha(canvas, u"Puzzle " + Decimal(static_cast<std::int32_t>(i) + 1) + u" \u2014 " + pz.Tema,
                     plano.LarguraBloco - g.Mm(2), g.Pt(10, chao), chao, 0.5, chao, true);
    canvas.Texto(xs + plano.LarguraBloco / 2, ys, titulo.Texto, titulo.TamanhoPt, true, 0, TAlinhamento::alCentro);
    const std::int32_t lado = pz.Lado;
    const double c = CelulaSolucao(g, plano, lado);
    const double lg = c * lado;
    DesenharGrelhaSolucao(canvas, lado, GrelhaImpressa(pz.Grelha, imp.Minusculas), pz.Palavras,
                          xs + (plano.LarguraBloco - lg) / 2, ys + plano.AlturaDoTitulo, c, !pz.Mensagem.empty());
    // Por baixo da grelha, no espaço que o plano lhe guardou: a mensagem, a lista e as secretas.
    const double fundo = bloco.Fundo();
    double y = ys + plano.AlturaDoTitulo + lg;
    if (!pz.Mensagem.empty()) {
        y = DesenharMensagemResolvida(canvas, pz.Mensagem, xs + plano.LarguraBloco / 2,
                                      ys + g.Mm(9) + lg + (plano.AlturaDoTitulo - g.Mm(8)),
                                      plano.LarguraBloco - g.Mm(4), LetraDaMensagemResolvida(g));
    }
    // O plano guardou linhas inteiras da lista, no tamanho do texto das soluções.
    DesenharTextoDaSolucao(canvas, g, pz, imp, y, largura, fundo, xs + plano.LarguraBloco / 2,
                           std::span<const double>(&s, 1),
                           [&](const auto&, auto&) { return xs + (plano.LarguraBloco - largura) / 2; });
}

void DesenharTextoDaSolucao(
    ICanvasPagina& canvas, const TGeometriaPagina& g, const TPuzzle& pz, const TOpcoesImpressao& imp, double y,
    double largura, double fundo, double centro, std::span<const double> tamanhos,
    const std::function<double(const std::vector<std::u16string>& palavras, TPlanoLista& lista)>& xDaLista) {
    const double s = LetraDoTextoDasSolucoes(g);
    const auto secretas = PalavrasImpressas(pz, true, imp.Minusculas);
    const auto linhaDasSecretas = secretas.empty()
                                      ? std::vector<std::u16string>{}
                                      : QuebrarTexto(canvas, LinhaDasSecretas(secretas), largura, s, false);
    const double alturaDasSecretas = secretas.empty() ? 0 : EntreFrases(g) + AlturaDasLinhas(linhaDasSecretas, s);
    if (imp.Lista == TEstiloLista::elEscondida) {
        const auto palavras = PalavrasImpressas(pz, false, imp.Minusculas);
        y += EntreFrases(g);
        // A folga só desfaz os arredondamentos das somas em mm.
        auto lista = PlanearLista(canvas, palavras, largura, fundo - y - alturaDasSecretas + 1e-6, tamanhos);
        const double x = xDaLista(palavras, lista);
        DesenharLista(canvas, palavras, lista, x, y);
        y += lista.Altura;
    }
    if (!secretas.empty()) {
        DesenharLinhas(canvas, linhaDasSecretas, centro, y + EntreFrases(g), s, TAlinhamento::alCentro);
    }
}

// A página de soluções onde está o puzzle i, e o lugar dele nela.
std::pair<std::size_t, std::int32_t> TCompositorLivro::LugarDaSolucao(std::size_t i) const {
    for (std::size_t j = i < FLivro.Puzzles.size() ? FPaginas.size() : 0; j-- > 0;) {
        const TDescPagina& p = FPaginas[j];
        if (p.Tipo == TTipoPagina::pgSolucoes && p.Primeiro >= 0 && static_cast<std::size_t>(p.Primeiro) <= i) {
            return {j, static_cast<std::int32_t>(i) - p.Primeiro};
        }
    }
    throw EZelta(u"O puzzle não tem página de soluções.");
}

TRectMm TCompositorLivro::AreaDaSolucao(std::size_t puzzle) const {
    const auto [j, k] = LugarDaSolucao(puzzle);
    const TGeometriaPagina g = GeometriaDaPagina(FLivro.Impressao, FMedianiz, j);
    return BlocoDaSolucao(g, PlanoSolucoes(g, FMaiorLado, FTextos), k, puzzle);
}

void TCompositorLivro::DesenharSolucao(ICanvasPagina& canvas, std::size_t puzzle) const {
    const auto [j, k] = LugarDaSolucao(puzzle);
    const TGeometriaPagina g = GeometriaDaPagina(FLivro.Impressao, FMedianiz, j);
    DesenharBlocoDaSolucao(canvas, g, PlanoSolucoes(g, FMaiorLado, FTextos), k, puzzle);
}

TLinhaAjustada AjustarLinha(ICanvasPagina& canvas, std::u16string_view texto, double largura, double inicio,
                            double minimo, double passo, double chao, bool negrito) {
    // Nunca abaixo do mínimo nem do chão, mesmo quando os passos não caem certos neles.
    minimo = std::max(minimo, chao);
    double s = std::max(inicio, minimo);
    while (s > minimo && canvas.LarguraTexto(texto, s, negrito) > largura) {
        s = std::max(s - passo, minimo);
    }
    while (s > chao && canvas.LarguraTexto(texto, s, negrito) > largura) {
        s = std::max(s - passo, chao);
    }
    return {ComReticencias(canvas, texto, largura, s, negrito), s};
}

std::u16string ComReticencias(ICanvasPagina& canvas, std::u16string_view texto, double largura, double tamanhoPt,
                              bool negrito) {
    if (canvas.LarguraTexto(texto, tamanhoPt, negrito) <= largura) {
        return std::u16string(texto);
    }
    // O texto até antes da unidade k (sem partir um par de substitutos nem deixar brancos no fim), com «…».
    const auto corte = [texto](std::size_t k) {
        if (k > 0 && (texto[k] & 0xFC00) == 0xDC00 && (texto[k - 1] & 0xFC00) == 0xD800) {
            --k;
        }
        std::u16string_view v = texto.substr(0, k);
        while (!v.empty() && v.back() == u' ') {
            v.remove_suffix(1);
        }
        return std::u16string(v) + u"\u2026";
    };
    // A largura cresce com o corte: o maior que cabe acha-se por bissecção, com log n medidas em vez de n.
    std::size_t cabe = 0;
    std::size_t naoCabe = texto.size();
    while (naoCabe - cabe > 1) {
        const std::size_t meio = cabe + (naoCabe - cabe) / 2;
        (canvas.LarguraTexto(corte(meio), tamanhoPt, negrito) <= largura ? cabe : naoCabe) = meio;
    }
    return corte(cabe);
}

void TituloAjustado(ICanvasPagina& canvas, const TGeometriaPagina& g, double y, std::u16string_view texto,
                    double inicio, double minimo, double passo, bool negrito, int tinta) {
    const auto l = AjustarLinha(canvas, texto, g.LarguraMancha, inicio, minimo, passo, g.Minimos().Titulos, negrito);
    canvas.Texto(g.Centro(), y, l.Texto, l.TamanhoPt, negrito, tinta, TAlinhamento::alCentro);
}

double DesenharTituloDaCapa(ICanvasPagina& canvas, const TGeometriaPagina& g, double y, std::u16string_view titulo,
                            int tinta, double inicioPt) {
    const double chao = MinimosNormais.Titulos;
    const double minimo = g.Pt(16, chao);
    // Numa linha, do tamanho de partida até ao mínimo.
    double s = std::max(g.Pt(inicioPt, chao), minimo);
    while (s > minimo && canvas.LarguraTexto(titulo, s, true) > g.LarguraMancha) {
        s = std::max(s - 2, minimo);
    }
    if (canvas.LarguraTexto(titulo, s, true) <= g.LarguraMancha) {
        canvas.Texto(g.Centro(), y, titulo, s, true, tinta, TAlinhamento::alCentro);
        return y + canvas.AlturaTexto(s);
    }
    // Depois em duas linhas, a encolher até ao chão; a segunda acaba em «…» se nem assim cabe.
    std::vector<std::u16string> linhas;
    s = minimo;
    while (true) {
        linhas = QuebrarTexto(canvas, titulo, g.LarguraMancha, s, true);
        const bool cabe = linhas.size() <= 2 && std::all_of(linhas.begin(), linhas.end(), [&](const auto& l) {
                              return canvas.LarguraTexto(l, s, true) <= g.LarguraMancha;
                          });
        if (cabe || s <= chao) {
            break;
        }
        s = std::max(s - 2, chao);
    }
    if (linhas.size() > 2) {
        std::u16string resto = linhas[1];
        for (std::size_t i = 2; i < linhas.size(); ++i) {
            resto += u' ' + linhas[i];
        }
        linhas.resize(2);
        linhas[1] = resto;
    }
    const double a = canvas.AlturaTexto(s);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        canvas.Texto(g.Centro(), y + static_cast<double>(i) * a,
                     ComReticencias(canvas, linhas[i], g.LarguraMancha, s, true), s, true, tinta,
                     TAlinhamento::alCentro);
    }
    return y + static_cast<double>(linhas.size()) * a;
}

namespace {

// Desenha (ou só mede, sem canvas de desenho) as linhas a partir de y; devolve o Y por baixo.
// No topo de uma página de continuação, o título de uma secção fica no topo da mancha, sem o espaço que o separa do
// texto de cima.
double Regras(ICanvasPagina& canvas, const TGeometriaPagina& g, std::span<const TLinhaRegras> linhas, double y,
              bool desenhar, bool& primeiroTitulo, bool noTopo = false) {
    const TMinimosLetra& m = g.Minimos();
    const double st = g.Pt(11, m.Texto);
    const double sc = g.Pt(20, m.Titulos);
    const double ss = g.Pt(13, m.Titulos);
    const double a = PtParaMm(st) * 1.45; // passo das linhas de parágrafo
    auto texto = [&](double x, double yy, std::u16string_view t, double s, bool n, TAlinhamento al) {
        if (desenhar) {
            canvas.Texto(x, yy, t, s, n, 0, al);
        }
    };
    for (const auto& l : linhas) {
        switch (l.Tipo) {
        case TTipoLinhaRegras::lrTitulo:
            if (primeiroTitulo) {
                texto(g.Centro(), y, l.Texto, sc, true, TAlinhamento::alCentro);
                y += 12 * sc / 20;
                primeiroTitulo = false;
            } else {
                y += noTopo ? 0 : 4 * ss / 13;
                texto(g.Esquerda, y, l.Texto, ss, true, TAlinhamento::alEsquerda);
                y += 7 * ss / 13;
            }
            break;
        case TTipoLinhaRegras::lrTexto:
            for (const auto& linha : QuebrarTexto(canvas, l.Texto, g.LarguraMancha, st, false)) {
                texto(g.Esquerda, y, linha, st, false, TAlinhamento::alEsquerda);
                y += a;
            }
            break;
        case TTipoLinhaRegras::lrItem: {
            // As linhas de continuação alinham com a primeira palavra, não com o travessão.
            const auto espaco = l.Texto.find(u' ');
            const auto corte = espaco == std::u16string::npos ? l.Texto.size() : espaco + 1;
            const std::u16string_view cabeca = std::u16string_view(l.Texto).substr(0, corte);
            const std::u16string_view resto = std::u16string_view(l.Texto).substr(corte);
            const double w = canvas.LarguraTexto(cabeca, st, false);
            texto(g.Esquerda, y, cabeca, st, false, TAlinhamento::alEsquerda);
            for (const auto& linha : QuebrarTexto(canvas, resto, g.LarguraMancha - w, st, false)) {
                texto(g.Esquerda + w, y, linha, st, false, TAlinhamento::alEsquerda);
                y += a;
            }
            break;
        }
        case TTipoLinhaRegras::lrBranco:
            y += a / 2;
            break;
        }
        noTopo = false;
    }
    return y;
}

} // namespace

double DesenharRegras(ICanvasPagina& canvas, const TGeometriaPagina& g, std::span<const TLinhaRegras> linhas, double y,
                      bool continuacao) {
    bool primeiro = !continuacao;
    return Regras(canvas, g, linhas, y, true, primeiro, continuacao);
}

std::size_t RegrasDaPrimeiraPagina(ICanvasPagina& canvas, const TGeometriaPagina& g,
                                   std::span<const TLinhaRegras> linhas) {
    bool primeiro = true;
    double y = g.Topo;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        // A altura de uma linha de texto conta até ao fundo da última linha, não até ao passo seguinte.
        bool p = primeiro;
        const double fim = Regras(canvas, g, linhas.subspan(i, 1), y, false, p);
        if (fim > g.FundoMancha) {
            return i;
        }
        y = fim;
        primeiro = p;
    }
    return linhas.size();
}

std::size_t CorteDasRegras(ICanvasPagina& canvas, const TGeometriaPagina& g, std::span<const TLinhaRegras> linhas) {
    // O bloco dos direitos começa nesta linha do desenho A4 (o nome do programa ou do livro).
    const double direitos = YDoA4(g, 205);
    for (std::size_t i = linhas.size(); i-- > 1;) {
        if (linhas[i].Tipo != TTipoLinhaRegras::lrTitulo) {
            continue;
        }
        bool primeiro = true;
        const bool cabeNaPrimeira = Regras(canvas, g, linhas.first(i), g.Topo, false, primeiro) <= g.FundoMancha;
        primeiro = false;
        if (cabeNaPrimeira && Regras(canvas, g, linhas.subspan(i), g.Topo, false, primeiro, true) <= direitos) {
            return i;
        }
    }
    return RegrasDaPrimeiraPagina(canvas, g, linhas);
}

std::vector<std::u16string> QuebrarTexto(ICanvasPagina& canvas, std::u16string_view texto, double largura,
                                         double tamanhoPt, bool negrito) {
    std::vector<std::u16string> linhas;
    std::u16string linha;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        const auto fim = std::min(texto.find(u' ', inicio), texto.size());
        const auto palavra = texto.substr(inicio, fim - inicio);
        std::u16string candidata = linha.empty() ? std::u16string(palavra) : linha + u' ' + std::u16string(palavra);
        if (!linha.empty() && canvas.LarguraTexto(candidata, tamanhoPt, negrito) > largura) {
            linhas.push_back(std::move(linha));
            linha = palavra;
        } else {
            linha = std::move(candidata);
        }
        inicio = fim + 1;
    }
    if (!linha.empty()) {
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

std::u16string GrupoDaCapa(const TConfigLivro& config) { return config.Mix ? u"Mix" : config.Grupo; }

TPuzzle PuzzleSimbolo() {
    TPuzzle p;
    p.Lado = 6;
    p.Grelha = u"MIVUGBDCNXLZJUMHEKBGDITVNFCMRUHSOPAQ";
    p.Palavras = {{u"SOPA", u"SOPA", 5, 1, 0}, {u"LETRA", u"LETRA", 1, 4, 1}};
    return p;
}

} // namespace zelta
