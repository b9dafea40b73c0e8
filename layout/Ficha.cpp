// A ficha para a aula: o cabeçalho do aluno por cima de cada puzzle e a chave de cada um, para o professor.
#include "layout/Ficha.hpp"

#include "core/Texto.hpp"
#include "layout/Grelhas.hpp"
#include "layout/Identidade.hpp"
#include "layout/Mensagem.hpp"
#include "layout/Paginas.hpp"
#include "themes/ListaPropria.hpp"

#include <array>

namespace zelta {

namespace {

// A parte da largura livre que leva o traço de cada campo: o nome é o mais comprido.
constexpr std::array<double, 3> PartesDosTracos{0.5, 0.2, 0.3};

} // namespace

std::u16string TituloDaFicha(const TDadosLivro& livro, const TPuzzle& pz) {
    if (!Aparar(livro.Config.Titulo).empty() || pz.Tema == NomeDaListaPropria) {
        return NomeDoLivro(livro);
    }
    return pz.Tema;
}

std::u16string TemaDaFicha(const TDadosLivro& livro, const TPuzzle& pz) {
    if (pz.Tema == NomeDaListaPropria || pz.Tema == TituloDaFicha(livro, pz)) {
        return {};
    }
    return pz.Tema;
}

std::u16string TituloDaChave(std::int32_t indice, std::int32_t puzzles) {
    return puzzles == 1 ? std::u16string(u"Soluções") : u"Soluções \u2014 Puzzle " + Decimal(indice + 1);
}

void DesenharCabecalhoDaFicha(ICanvasPagina& canvas, const TGeometriaPagina& g, TFonteLivro fonte,
                              std::u16string_view titulo) {
    const double sa = LetraDaLinhaDoAluno(g);
    const double aoTraco = g.Mm(1.5);
    const double entreCampos = g.Mm(5);
    double rotulos = 0;
    for (const auto rotulo : CamposDoAluno) {
        rotulos += canvas.LarguraTexto(rotulo, sa, false);
    }
    // Os traços repartem o que os rótulos deixam da mancha e assentam no fundo da linha, por baixo da escrita.
    const double livre = g.LarguraMancha - rotulos - 3 * aoTraco - 2 * entreCampos;
    const double yTraco = g.Topo + canvas.AlturaTexto(sa);
    double x = g.Esquerda;
    for (std::size_t i = 0; i < PartesDosTracos.size(); ++i) {
        canvas.Texto(x, g.Topo, CamposDoAluno[i], sa, false, 0, TAlinhamento::alEsquerda);
        x += canvas.LarguraTexto(CamposDoAluno[i], sa, false) + aoTraco;
        const double traco = livre * PartesDosTracos[i];
        canvas.Linha(x, yTraco, x + traco, yTraco, 0.5, 0);
        x += traco + entreCampos;
    }
    const double chao = g.Minimos().Titulos;
    const double y = g.Topo + PtParaMilimetros(sa) * AlturaDaLinhaEm(fonte) + EntreLinhasDaFicha(g);
    TituloAjustado(canvas, g, y, titulo, LetraDoTituloDaFicha(g), chao, 0.5, true);
}

void DesenharChaveDaFicha(ICanvasPagina& canvas, const TGeometriaPagina& folha, const TDadosLivro& livro,
                          std::int32_t indice) {
    if (indice < 0 || static_cast<std::size_t>(indice) >= livro.Puzzles.size()) {
        return;
    }
    const auto& pz = livro.Puzzles[static_cast<std::size_t>(indice)];
    const auto& imp = livro.Impressao;
    const TGeometriaPagina g = PaginaDoPuzzle(folha, imp);
    const double chao = g.Minimos().Titulos;
    TituloAjustado(canvas, folha, folha.Topo, TituloDaChave(indice, static_cast<std::int32_t>(livro.Puzzles.size())),
                   LetraDoTituloDaFicha(folha), chao, 0.5, true);
    const auto tema = TemaDaFicha(livro, pz);
    if (!tema.empty()) {
        TituloAjustado(canvas, g, g.Topo, tema, g.Pt(12, chao), chao, 0.5, false);
    }
    // A grelha do puzzle, no mesmo tamanho e no mesmo lugar: a chave sobrepõe-se à ficha do aluno.
    const std::int32_t lado = pz.Lado;
    const double c = CelulaDoPuzzle(g, lado, TextosDosPuzzles(livro.Puzzles, imp), imp.Ficha);
    const double lg = c * lado;
    const double y0 = YGrelha(g);
    DesenharGrelhaSolucao(canvas, lado, GrelhaImpressa(pz.Grelha, imp.Minusculas), pz.Palavras, g.Centro() - lg / 2, y0,
                          c, !pz.Mensagem.empty());
    // Por baixo, o texto das soluções na largura da mancha; a análise das opções conta-o no que cabe.
    const double largura = g.LarguraMancha;
    double y = y0 + lg;
    if (!pz.Mensagem.empty()) {
        y = DesenharMensagemResolvida(canvas, pz.Mensagem, g.Centro(), y + g.Mm(1), largura,
                                      LetraDaMensagemResolvida(g));
    }
    DesenharTextoDaSolucao(canvas, g, pz, imp, y, largura, g.FundoMancha, g.Centro(), TamanhosDaLista(g),
                           [&](const std::vector<std::u16string>& palavras, TPlanoLista& lista) {
                               return g.DeSempre ? g.Esquerda
                                                 : ListaPorBaixoDaGrelha(canvas, palavras, lista, g.Centro() - lg / 2,
                                                                         lg, g.Direita());
                           });
}

} // namespace zelta
