// Os formatos de página vistos pelo canvas gravador: o plano e a geometria de cada formato, as margens
// espelhadas do livro encadernado, e a verificação de que nada desenhado chega perto das arestas.
#include "book/Opcoes.hpp"
#include "core/Texto.hpp"
#include "layout/Paginas.hpp"
#include "print/Formato.hpp"
#include "tests/support/CanvasGravador.hpp"
#include "tests/support/PuzzlesFabricados.hpp"
#include "themes/Biblioteca.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace zelta {
namespace {

using enum TFormatoPagina;
using enum TTipoPagina;
using teste::TChamada;
using teste::TOperacao;

// Os formatos, e o A4 para uma gráfica (no fim, para os casos repartidos pelos outros ficarem onde estavam).
struct TFolhaDeTeste {
    TFormatoPagina Formato;
    TGrafica Grafica = TGrafica::grNenhuma;
};
constexpr TFolhaDeTeste FolhasDeTeste[] = {{fpA4}, {fpA5}, {fpCarta}, {fp8x10}, {fp6x9}, {fpA4, TGrafica::grMargens}};

// O que a gráfica pede: nada a menos de 12,7 mm de uma aresta, rodapé incluído, em tudo menos o A4 de sempre, que
// guarda o rodapé na margem de baixo.
double MargemDoRodapeExigida(const TOpcoesImpressao& imp) {
    const bool deSempre =
        imp.Formato == fpA4 && !imp.Encadernar && !imp.LetraGrande && imp.Grafica == TGrafica::grNenhuma;
    return deSempre ? MargemRodapeMm : MargemMinimaMm;
}

struct TCaixa {
    double X1 = std::numeric_limits<double>::max(), Y1 = X1;
    double X2 = std::numeric_limits<double>::lowest(), Y2 = X2;
    void Juntar(double x, double y, double folga = 0) {
        X1 = std::min(X1, x - folga), Y1 = std::min(Y1, y - folga);
        X2 = std::max(X2, x + folga), Y2 = std::max(Y2, y + folga);
    }
};

// O que a chamada pinta, com metade da caneta à volta dos traços e a largura medida dos textos.
TCaixa CaixaDe(const TChamada& c, ICanvasPagina& medidor) {
    TCaixa k;
    const double meia = PtParaMm(c.EspessuraPt) / 2;
    switch (c.Op) {
    case TOperacao::opLinha:
        k.Juntar(c.X, c.Y, meia);
        k.Juntar(c.X2, c.Y2, meia);
        break;
    case TOperacao::opRectangulo:
    case TOperacao::opImagem:
        k.Juntar(c.X, c.Y, meia);
        k.Juntar(c.X + c.X2, c.Y + c.Y2, meia);
        break;
    case TOperacao::opPoligono:
        for (const auto& p : c.Pontos) {
            k.Juntar(p.X, p.Y, meia);
        }
        break;
    case TOperacao::opTexto: {
        const double w = medidor.LarguraTexto(c.Texto, c.TamanhoPt, c.Negrito);
        const double x = c.Alinhamento == TAlinhamento::alEsquerda ? c.X
                         : c.Alinhamento == TAlinhamento::alCentro ? c.X - w / 2
                                                                   : c.X - w;
        k.Juntar(x, c.Y);
        k.Juntar(x + w, c.Y + medidor.AlturaTexto(c.TamanhoPt));
        break;
    }
    }
    return k;
}

// Os temas embutidos de nome mais largo, e um nome de utilizador de 72 caracteres.
std::vector<std::u16string> NomesCompridos(ICanvasPagina& medidor) {
    std::vector<std::u16string> nomes;
    for (const auto& t : TemasDosRecursos()) {
        nomes.push_back(t.Nome);
    }
    std::sort(nomes.begin(), nomes.end(), [&](const auto& a, const auto& b) {
        return medidor.LarguraTexto(a, 12, false) > medidor.LarguraTexto(b, 12, false);
    });
    nomes.resize(3);
    nomes.push_back(u"Os Meus Temas de Palavras Muito Compridas Para Ver Onde o Nome Acaba Aqui");
    return nomes;
}

double MaiorLargura(const std::vector<TPuzzle>& puzzles, TFonteLivro fonte) {
    double m = 0;
    for (const auto& pz : puzzles) {
        for (const auto& p : pz.Palavras) {
            m = std::max(m, LarguraEmDaLista(p.Texto, fonte));
        }
    }
    return m;
}

// Um livro de seis puzzles no maior lado que o formato aceita, com o título de 40 letras largas, o grupo
// mais comprido e os temas de nome mais largo.
TDadosLivro LivroNoLimite(const TOpcoesImpressao& impressao, ICanvasPagina& medidor, std::int32_t* lado = nullptr,
                          bool exigir = true) {
    const auto nomes = NomesCompridos(medidor);
    for (auto it = Tamanhos.rbegin(); it != Tamanhos.rend(); ++it) {
        const std::int32_t n = MaxPalavrasDoLado(*it);
        TDadosLivro l;
        l.Config = teste::ConfigDeTeste(6, *it, n);
        l.Config.Titulo = std::u16string(40, u'W');
        l.Config.Grupo = nomes.back();
        l.Impressao = impressao;
        for (std::int32_t i = 0; i < 6; ++i) {
            l.Puzzles.push_back(teste::PuzzleFabricado(*it, n, static_cast<std::uint32_t>(i) + 3,
                                                       nomes[static_cast<std::size_t>(i) % nomes.size()]));
        }
        const double medianiz = MedianizDoLivro(impressao, 500);
        if (CabeNoFormato(impressao, medianiz, *it, n, MaiorLargura(l.Puzzles, impressao.Fonte))) {
            if (lado != nullptr) {
                *lado = *it;
            }
            return l;
        }
    }
    if (!exigir) {
        return {};
    }
    ADD_FAILURE() << "nenhum lado cabe: formato " << static_cast<int>(impressao.Formato) << ", fonte "
                  << static_cast<int>(impressao.Fonte) << (impressao.Encadernar ? ", encadernar" : "")
                  << (impressao.LetraGrande ? ", letra grande" : "") << (impressao.Indice ? ", índice" : "");
    return {};
}

// Um livro composto com as métricas reais, com o plano e a medianiz.
struct TLivroComposto {
    teste::TDestinoGravador Destino;
    std::vector<TDescPagina> Plano;
    double Medianiz = 0;
};

std::string Descricao(const TOpcoesImpressao& imp) {
    return ParaUtf8(DadosFonte(imp.Fonte).Opcao) + " " + ParaUtf8(Folha(imp.Formato).Opcao) +
           (imp.Encadernar ? " encadernado" : "") + (imp.LetraGrande ? " letra grande" : "") +
           (imp.Grafica != TGrafica::grNenhuma ? " para a gráfica" : "");
}

// Compõe o livro de puzzles do lado dado e confere cada página: nada perto das arestas nem da medianiz, e cada
// letra no mínimo do que é (letra da grelha do puzzle ou das soluções, texto da página do puzzle, títulos).
TLivroComposto ComporEConferirMargensEMinimos(const TDadosLivro& livro, std::shared_ptr<ICanvasPagina> medidor,
                                              std::int32_t lado) {
    const TOpcoesImpressao& imp = livro.Impressao;
    TLivroComposto r{teste::TDestinoGravador(medidor), {}, 0};
    const TCompositorLivro compositor(livro);
    compositor.Compor(r.Destino);
    r.Plano = compositor.Paginas();
    r.Medianiz = MedianizDoLivro(imp, static_cast<std::int32_t>(r.Plano.size()));
    const TMinimosLetra& minimos = imp.LetraGrande ? MinimosLetraGrande : MinimosNormais;
    const TTextosDoPuzzle textos = TextosDosPuzzles(livro.Puzzles, imp);
    for (std::size_t j = 0; j < r.Destino.Paginas.size(); ++j) {
        const TGeometriaPagina g = GeometriaDaPagina(imp, r.Medianiz, j);
        const auto tipo = r.Plano[j].Tipo;
        // A medianiz fica à esquerda das páginas da direita (índice par) e à direita das outras.
        const double esquerda = (j % 2 == 0 ? r.Medianiz : 0);
        const double direita = g.Largura - (j % 2 == 0 ? 0 : r.Medianiz);
        const TGeometriaPagina p = PaginaDoPuzzle(g, imp);
        const double fundoDaGrelha = YGrelha(p) + CelulaDoPuzzle(p, lado, textos, imp.Ficha) * lado;
        // As regras acabam antes do bloco dos direitos, que vem depois delas.
        double fimDasRegras = 0;
        for (const auto& c : r.Destino.Paginas[j]->Chamadas) {
            if (tipo == pgVerso && c.Op == TOperacao::opTexto && c.Texto == u"ZELTA") {
                EXPECT_LT(fimDasRegras, c.Y) << Descricao(imp) << " página " << j + 1;
            }
            const TCaixa k = CaixaDe(c, *medidor);
            // O rodapé é o único texto abaixo da mancha; numa letra de linha alta sobe um pouco.
            const bool rodape = c.Op == TOperacao::opTexto && c.Y >= g.FundoMancha;
            if (c.Op == TOperacao::opTexto && !rodape) {
                fimDasRegras = std::max(fimDasRegras, k.Y2);
            }
            const double m = rodape ? MargemDoRodapeExigida(imp) : MargemMinimaMm;
            const auto onde = ::testing::Message()
                              << Descricao(imp) << ", página " << j + 1 << ": «" << ParaUtf8(c.Texto) << "» " << k.X1
                              << ".." << k.X2 << " × " << k.Y1 << ".." << k.Y2;
            EXPECT_GE(k.X1, esquerda + m - 1e-9) << onde;
            EXPECT_LE(k.X2, direita - m + 1e-9) << onde;
            EXPECT_GE(k.Y1, m - 1e-9) << onde;
            EXPECT_LE(k.Y2, g.Altura - m + 1e-9) << onde;
            if (c.Op != TOperacao::opTexto) {
                continue;
            }
            // Na página do puzzle, um carácter sozinho por baixo da grelha é pontuação da mensagem, não uma letra; nas
            // soluções, a mensagem resolvida (a negrito, sem ser um título) segue o mínimo das letras delas.
            const bool letra =
                c.Texto.size() == 1 && tipo != pgVerso && !rodape && (tipo != pgPuzzle || c.Y < fundoDaGrelha);
            const bool mensagemResolvida = tipo == pgSolucoes && c.Negrito && !c.Texto.starts_with(u"Puzzle ");
            if (!letra && !mensagemResolvida) {
                EXPECT_GE(c.TamanhoPt, MinimosNormais.Titulos - 1e-9) << onde;
            }
            if (tipo == pgPuzzle && letra) {
                EXPECT_GE(c.TamanhoPt, minimos.Grelha - 1e-9) << onde;
            } else if (tipo == pgPuzzle && !rodape) {
                EXPECT_GE(c.TamanhoPt, minimos.Lista - 1e-9) << onde;
            } else if (tipo == pgSolucoes && (letra || mensagemResolvida)) {
                EXPECT_GE(c.TamanhoPt, minimos.Solucoes - 1e-9) << onde;
            }
        }
    }
    return r;
}

// Em cada letra do livro.
TEST(Formatos, NadaDesenhadoChegaPertoDasArestasNemDaMedianiz) {
    for (const TFonteLivro fonte : TodasAsFontes) {
        auto medidor = teste::MedidorReal(fonte);
        for (const auto& [f, grafica] : FolhasDeTeste) {
            for (const bool encadernar : {false, true}) {
                for (const bool grande : {false, true}) {
                    TOpcoesImpressao imp{f, encadernar, grande, fonte};
                    imp.Grafica = grafica;
                    std::int32_t lado = 0;
                    const auto livro = LivroNoLimite(imp, *medidor, &lado);
                    ComporEConferirMargensEMinimos(livro, medidor, lado);
                }
            }
        }
    }
}

// Com o índice: as páginas dele e a linha da página da solução ficam também longe das arestas, nos mínimos, e a
// linha não chega à lista.
TEST(Formatos, IndiceLongeDasArestas) {
    for (const TFonteLivro fonte : TodasAsFontes) {
        auto medidor = teste::MedidorReal(fonte);
        for (const TFormatoPagina f : TodosOsFormatos) {
            for (const auto& [encadernar, grande] : {std::pair{false, false}, {true, false}, {false, true}}) {
                TOpcoesImpressao imp{f, encadernar, grande, fonte};
                imp.Indice = true;
                std::int32_t lado = 0;
                // Em A5 de letra grande, numa letra de linha alta, a linha da solução tira à página o que a
                // grelha mais pequena precisava: a análise recusa o livro, e não há páginas a conferir.
                const bool recusado = f == TFormatoPagina::fpA5 && grande && fonte != TFonteLivro::flLiberation;
                const auto livro = LivroNoLimite(imp, *medidor, &lado, !recusado);
                EXPECT_EQ(lado == 0, recusado) << Descricao(imp);
                if (lado == 0) {
                    continue;
                }
                const TLivroComposto r = ComporEConferirMargensEMinimos(livro, medidor, lado);
                for (std::size_t j = 0; j < r.Plano.size(); ++j) {
                    if (r.Plano[j].Tipo != pgPuzzle) {
                        continue;
                    }
                    const TGeometriaPagina p = PaginaDoPuzzle(GeometriaDaPagina(imp, r.Medianiz, j), imp);
                    const auto& pagina = *r.Destino.Paginas[j];
                    const auto eALinha = [](const teste::TChamada& c) {
                        return c.Texto.starts_with(u"Solução na página ");
                    };
                    const auto linha = std::find_if(pagina.Chamadas.begin(), pagina.Chamadas.end(), eALinha);
                    ASSERT_NE(linha, pagina.Chamadas.end()) << Descricao(imp);
                    const double topo = CaixaDe(*linha, *medidor).Y1;
                    EXPECT_GE(topo, p.FundoMancha) << Descricao(imp);
                    // A caixa da última linha da lista pode passar do fundo da mancha numa letra de linha alta, mas
                    // não chega à linha da solução.
                    for (const auto& c : pagina.Chamadas) {
                        const TCaixa k = CaixaDe(c, *medidor);
                        if (!eALinha(c) && k.Y1 < p.FundoMancha) {
                            EXPECT_LT(k.Y2, topo) << Descricao(imp) << " " << ParaUtf8(c.Texto);
                        }
                    }
                }
            }
        }
    }
}

// Um livro de seis puzzles no maior lado em que a análise aceita estes textos: o nível mais comprido, as últimas
// secretas palavras de cada puzzle fora da lista e, com mensagem, uma frase escondida. Lado 0 quando nenhum cabe.
TDadosLivro LivroNoLimiteComTextos(const TOpcoesImpressao& impressao, ICanvasPagina& medidor, std::int32_t secretas,
                                   bool comMensagem, std::int32_t& lado) {
    const auto nomes = NomesCompridos(medidor);
    const std::u16string mensagem = comMensagem ? u"Quem não arrisca, não petisca: diz o povo!" : u"";
    const auto letras = static_cast<std::int32_t>(
        std::count_if(mensagem.begin(), mensagem.end(), [](char16_t c) { return LetraValida(MaiusculaSimples(c)); }));
    for (auto it = Tamanhos.rbegin(); it != Tamanhos.rend(); ++it) {
        const std::int32_t n = MaxPalavrasDoLado(*it);
        TDadosLivro l;
        l.Config = teste::ConfigDeTeste(6, *it, n);
        l.Config.Titulo = std::u16string(40, u'W');
        l.Config.Grupo = nomes.back();
        l.Impressao = impressao;
        for (std::int32_t i = 0; i < 6; ++i) {
            TPuzzle pz = teste::PuzzleFabricado(*it, n, static_cast<std::uint32_t>(i) + 3,
                                                nomes[static_cast<std::size_t>(i) % nomes.size()]);
            for (std::int32_t k = 0; k < secretas; ++k) {
                pz.Palavras[pz.Palavras.size() - 1 - static_cast<std::size_t>(k)].Secreta = true;
            }
            pz.Nivel = TNivel::nvMuitoDificil;
            pz.Mensagem = mensagem;
            l.Puzzles.push_back(std::move(pz));
        }
        const double medianiz = MedianizDoLivro(impressao, 500);
        if (CabeNoFormato(impressao, medianiz, *it, TextosDosPuzzles(l.Puzzles, impressao), letras)) {
            lado = *it;
            return l;
        }
    }
    lado = 0;
    return {};
}

// Os textos de cima para baixo: dois que se sobrepõem na largura não se tocam (o de baixo começa depois da caixa
// de uma linha do de cima).
void ConferirSemToques(std::vector<TChamada> textos, ICanvasPagina& medidor, const std::string& onde) {
    std::sort(textos.begin(), textos.end(), [](const TChamada& a, const TChamada& b) { return a.Y < b.Y; });
    for (std::size_t i = 0; i < textos.size(); ++i) {
        const TCaixa a = CaixaDe(textos[i], medidor);
        for (std::size_t j = i + 1; j < textos.size(); ++j) {
            const TCaixa b = CaixaDe(textos[j], medidor);
            if (b.X1 < a.X2 && a.X1 < b.X2) {
                EXPECT_GE(textos[j].Y, textos[i].Y + PtParaMm(textos[i].TamanhoPt) * 1.15 - 1e-9)
                    << onde << ": «" << ParaUtf8(textos[i].Texto) << "» e «" << ParaUtf8(textos[j].Texto) << "»";
            }
        }
    }
}

// Cada estilo da lista, em minúsculas ou não, com uma e com o máximo de palavras secretas, com e sem mensagem,
// repartidos pelas letras e pelos formatos: nada sai da mancha nem fica abaixo dos mínimos, os textos por baixo da
// grelha não se tocam nem passam do fundo da mancha, e nas soluções cada texto fica no lugar da sua grelha, por
// baixo dela.
TEST(Formatos, OsTextosDoPuzzleCabemEmCadaFormatoSemSeTocarem) {
    std::int32_t caso = 0;
    std::int32_t compostos = 0;
    for (const TFonteLivro fonte : TodasAsFontes) {
        auto medidor = teste::MedidorReal(fonte);
        for (const auto& [f, grafica] : FolhasDeTeste) {
            for (const bool encadernar : {false, true}) {
                for (const bool grande : {false, true}) {
                    TOpcoesImpressao imp{f, encadernar, grande, fonte};
                    imp.Grafica = grafica;
                    imp.Lista = static_cast<TEstiloLista>(caso % 3);
                    imp.Minusculas = (caso / 3) % 2 == 1;
                    const std::int32_t secretas = caso % 2 == 0 ? 1 : MaximoDeSecretas;
                    const bool comMensagem = (caso / 2) % 2 == 1;
                    ++caso;
                    const std::string descricao =
                        Descricao(imp) + ", lista " + std::to_string(static_cast<int>(imp.Lista)) +
                        (imp.Minusculas ? ", minúsculas, " : ", ") + std::to_string(secretas) + " secretas" +
                        (comMensagem ? ", mensagem" : "");
                    SCOPED_TRACE(descricao);
                    std::int32_t lado = 0;
                    const auto livro = LivroNoLimiteComTextos(imp, *medidor, secretas, comMensagem, lado);
                    if (lado == 0) {
                        continue; // a análise recusa o formato: nada a compor
                    }
                    ++compostos;
                    const auto r = ComporEConferirMargensEMinimos(livro, medidor, lado);
                    const TMinimosLetra& minimos = grande ? MinimosLetraGrande : MinimosNormais;
                    for (std::size_t j = 0; j < r.Plano.size(); ++j) {
                        const TGeometriaPagina g = GeometriaDaPagina(imp, r.Medianiz, j);
                        const auto& pagina = *r.Destino.Paginas[j];
                        const std::string onde = descricao + ", página " + std::to_string(j + 1);
                        if (r.Plano[j].Tipo == pgPuzzle) {
                            const double fundoDaGrelha =
                                YGrelha(g) +
                                CelulaDoPuzzle(g, lado, TextosDosPuzzles(livro.Puzzles, imp), false) * lado;
                            std::vector<TChamada> porBaixo;
                            for (const auto& t : pagina.Textos()) {
                                if (t.Y > fundoDaGrelha && t.Y < g.FundoMancha) {
                                    porBaixo.push_back(t);
                                    EXPECT_LE(t.Y + PtParaMm(t.TamanhoPt) * 1.15, g.FundoMancha + 1e-9)
                                        << onde << ": «" << ParaUtf8(t.Texto) << "»";
                                }
                            }
                            ConferirSemToques(porBaixo, *medidor, onde);
                            // O cabeçalho: o nível, o tema e o número, lado a lado.
                            std::vector<TChamada> cabecalho;
                            for (const auto& t : pagina.Textos()) {
                                if (t.Y < YGrelha(g) && t.Texto.size() > 1) {
                                    cabecalho.push_back(t);
                                }
                            }
                            ASSERT_EQ(cabecalho.size(), 3U) << onde;
                            std::sort(cabecalho.begin(), cabecalho.end(), [&](const TChamada& a, const TChamada& b) {
                                return CaixaDe(a, *medidor).X1 < CaixaDe(b, *medidor).X1;
                            });
                            for (std::size_t k = 0; k + 1 < cabecalho.size(); ++k) {
                                EXPECT_LT(CaixaDe(cabecalho[k], *medidor).X2, CaixaDe(cabecalho[k + 1], *medidor).X1)
                                    << onde;
                            }
                            // O número do puzzle fica do lado de fora, com o da página, e o nível do outro lado.
                            EXPECT_EQ(cabecalho[g.NumeroAEsquerda ? 2 : 0].Texto, u"Muito difícil") << onde;
                        }
                        if (r.Plano[j].Tipo != pgSolucoes) {
                            continue;
                        }
                        // Os lugares das soluções, pelos títulos: cada um vai do seu título ao seguinte da mesma
                        // coluna, ou ao fundo da mancha.
                        std::vector<TChamada> titulos;
                        for (const auto& t : pagina.Textos()) {
                            if (t.Texto.starts_with(u"Puzzle ")) {
                                titulos.push_back(t);
                            }
                        }
                        ASSERT_FALSE(titulos.empty()) << onde;
                        const bool duasColunas = std::any_of(titulos.begin(), titulos.end(),
                                                             [&](const TChamada& t) { return t.X != titulos[0].X; });
                        const double larguraDoLugar = g.LarguraMancha / (duasColunas ? 2 : 1);
                        for (const auto& titulo : titulos) {
                            double fim = g.FundoMancha;
                            for (const auto& t : titulos) {
                                if (t.X == titulo.X && t.Y > titulo.Y) {
                                    fim = std::min(fim, t.Y);
                                }
                            }
                            const auto noLugar = [&](double x, double y) {
                                return std::abs(x - titulo.X) < larguraDoLugar / 2 && y >= titulo.Y && y < fim;
                            };
                            double fundoDaGrelha = 0;
                            for (const auto& l : pagina.Do(TOperacao::opLinha)) {
                                if (noLugar(l.X, l.Y)) {
                                    fundoDaGrelha = std::max(fundoDaGrelha, l.Y);
                                }
                            }
                            std::vector<TChamada> textos;
                            for (const auto& t : pagina.Textos()) {
                                const TCaixa k = CaixaDe(t, *medidor);
                                if (!noLugar((k.X1 + k.X2) / 2, t.Y) || t.Texto.size() == 1) {
                                    continue;
                                }
                                textos.push_back(t);
                                EXPECT_LE(k.Y2, fim + 1e-9) << onde << ": «" << ParaUtf8(t.Texto) << "»";
                                if (t.Y > titulo.Y) {
                                    EXPECT_GT(t.Y, fundoDaGrelha) << onde << ": «" << ParaUtf8(t.Texto) << "»";
                                }
                                // A lista e as secretas no mínimo da lista; a mensagem resolvida segue as letras.
                                if (t.Y > titulo.Y && !t.Negrito) {
                                    EXPECT_GE(t.TamanhoPt, minimos.Lista - 1e-9) << onde;
                                }
                            }
                            ConferirSemToques(textos, *medidor, onde);
                        }
                    }
                }
            }
        }
    }
    // Só as mais apertadas (mensagem e cinco secretas em letra grande e encadernado nas folhas pequenas) ficam de fora.
    EXPECT_GE(compostos, 55);
}

// A ficha para a aula, com os textos mais pesados repartidos como acima: no maior lado que a análise aceita, nada sai
// da mancha nem fica abaixo dos mínimos; o cabeçalho acaba antes da página do puzzle; por baixo da grelha, no puzzle
// e na chave, os textos não se tocam nem passam do fundo da mancha; as letras da chave são as do puzzle.
TEST(Formatos, AFichaCabeEmCadaFormato) {
    std::int32_t caso = 0;
    std::int32_t compostas = 0;
    for (const TFonteLivro fonte : TodasAsFontes) {
        auto medidor = teste::MedidorReal(fonte);
        for (const auto& [f, grafica] : FolhasDeTeste) {
            for (const bool encadernar : {false, true}) {
                for (const bool grande : {false, true}) {
                    TOpcoesImpressao imp{f, encadernar, grande, fonte};
                    imp.Grafica = grafica;
                    imp.Ficha = true;
                    imp.Lista = static_cast<TEstiloLista>(caso % 3);
                    const std::int32_t secretas = caso % 2 == 0 ? 1 : MaximoDeSecretas;
                    const bool comMensagem = (caso / 2) % 2 == 1;
                    ++caso;
                    const std::string descricao =
                        Descricao(imp) + ", lista " + std::to_string(static_cast<int>(imp.Lista)) + ", " +
                        std::to_string(secretas) + " secretas" + (comMensagem ? ", mensagem" : "");
                    SCOPED_TRACE(descricao);
                    std::int32_t lado = 0;
                    const auto livro = LivroNoLimiteComTextos(imp, *medidor, secretas, comMensagem, lado);
                    if (lado == 0) {
                        continue;
                    }
                    ++compostas;
                    const auto r = ComporEConferirMargensEMinimos(livro, medidor, lado);
                    ASSERT_EQ(r.Plano.size(), 12U);
                    const TTextosDoPuzzle textos = TextosDosPuzzles(livro.Puzzles, imp);
                    const double letra = LetraDaCelula(
                        CelulaDoPuzzle(PaginaDoPuzzle(GeometriaDaPagina(imp, r.Medianiz, 0), imp), lado, textos, true));
                    for (std::size_t j = 0; j < r.Plano.size(); ++j) {
                        const TGeometriaPagina g = GeometriaDaPagina(imp, r.Medianiz, j);
                        const TGeometriaPagina p = PaginaDoPuzzle(g, imp);
                        const double fundoDaGrelha = YGrelha(p) + CelulaDoPuzzle(p, lado, textos, true) * lado;
                        const std::string onde = descricao + ", página " + std::to_string(j + 1);
                        std::vector<TChamada> cabecalho, porBaixo;
                        for (const auto& t : r.Destino.Paginas[j]->Textos()) {
                            if (t.Y < p.Topo - 1e-9) {
                                cabecalho.push_back(t);
                                EXPECT_LE(t.Y + medidor->AlturaTexto(t.TamanhoPt), p.Topo + 1e-9)
                                    << onde << ": «" << ParaUtf8(t.Texto) << "»";
                            } else if (t.Y > fundoDaGrelha && t.Y < g.FundoMancha) {
                                porBaixo.push_back(t);
                                EXPECT_LE(t.Y + PtParaMm(t.TamanhoPt) * 1.15, g.FundoMancha + 1e-9)
                                    << onde << ": «" << ParaUtf8(t.Texto) << "»";
                            } else if (t.Texto.size() == 1 && t.Y < fundoDaGrelha) {
                                EXPECT_NEAR(t.TamanhoPt, letra, 1e-9) << onde;
                            }
                        }
                        // A linha do aluno e o título, ou só o título da chave.
                        EXPECT_EQ(cabecalho.size(), r.Plano[j].Tipo == pgPuzzle ? 4U : 1U) << onde;
                        ConferirSemToques(cabecalho, *medidor, onde);
                        ConferirSemToques(porBaixo, *medidor, onde);
                    }
                }
            }
        }
    }
    // Só as mais apertadas (cinco secretas em letra grande nas folhas pequenas) ficam de fora.
    EXPECT_GE(compostas, 50);
}

TEST(Formatos, MargensEspelhadasENumerosDoLadoDeFora) {
    auto medidor = teste::MedidorReal();
    for (const bool encadernar : {false, true}) {
        const TOpcoesImpressao imp{fpA5, encadernar, false};
        TDadosLivro livro;
        livro.Config = teste::ConfigDeTeste(4, 10, 10);
        livro.Puzzles = teste::PuzzlesFabricados(4, 10, 10);
        livro.Impressao = imp;
        teste::TDestinoGravador destino(medidor);
        const TCompositorLivro compositor(livro);
        compositor.Compor(destino);
        const double medianiz = encadernar ? 0.375 * 25.4 : 0;
        EXPECT_EQ(MedianizDoLivro(imp, compositor.NumPaginas()), medianiz);
        for (std::size_t j = 0; j < destino.Paginas.size(); ++j) {
            const auto& d = compositor.Paginas()[j];
            if (d.Numero == 0) {
                continue;
            }
            const bool direita = d.Numero % 2 == 1;
            ASSERT_EQ(direita, j % 2 == 0);
            const auto* numero = destino.Paginas[j]->ProcurarTexto(Decimal(d.Numero));
            ASSERT_NE(numero, nullptr);
            // O número vai para o lado de fora: à direita nas páginas ímpares, à esquerda nas pares.
            const bool aEsquerda = encadernar && !direita;
            EXPECT_EQ(numero->Alinhamento, aEsquerda ? TAlinhamento::alEsquerda : TAlinhamento::alDireita) << j;
            const double margem = MargemDaManchaMm; // 18 mm à escala do A5 ficaria abaixo
            EXPECT_NEAR(numero->X, aEsquerda ? margem : 148 - margem - (direita ? 0 : medianiz), 1e-9) << j;
            if (d.Tipo != pgPuzzle) {
                continue;
            }
            // O número do puzzle vai com o da página para o lado de fora.
            const auto* doPuzzle = destino.Paginas[j]->ProcurarTexto(u"#" + Decimal(d.Primeiro + 1));
            ASSERT_NE(doPuzzle, nullptr);
            EXPECT_EQ(doPuzzle->Alinhamento, numero->Alinhamento) << j;
            EXPECT_NEAR(doPuzzle->X, numero->X, 1e-9) << j;
            // A grelha centra-se na mancha, que a medianiz empurra para o lado de fora.
            const auto linhas = destino.Paginas[j]->Do(TOperacao::opLinha);
            ASSERT_FALSE(linhas.empty());
            const double centro = (linhas[2].X + linhas[3].X) / 2;
            EXPECT_NEAR(centro, 74 + (direita ? medianiz / 2 : -medianiz / 2), 1e-9) << j;
        }
    }
}

// Em letra grande, em cada formato e em cada letra: o título de cada solução acaba antes da grelha dela, que enche o
// seu lugar (duas por página); o rodapé tem pelo menos 12 pt; e as duas páginas das regras têm regras, com os
// direitos por baixo das da segunda.
TEST(Formatos, LetraGrandeSemTitulosNaGrelhaNemPaginasQuaseVazias) {
    for (const TFonteLivro fonte : TodasAsFontes) {
        auto medidor = teste::MedidorReal(fonte);
        for (const TFormatoPagina f : TodosOsFormatos) {
            const TOpcoesImpressao imp{f, false, true, fonte};
            TDadosLivro livro;
            livro.Config = teste::ConfigDeTeste(3, 10, 10);
            livro.Puzzles = teste::PuzzlesFabricados(3, 10, 10);
            livro.Puzzles[1].Tema = u"Frutos, Legumes e Ervas Aromáticas";
            livro.Impressao = imp;
            teste::TDestinoGravador destino(medidor);
            const TCompositorLivro compositor(livro);
            compositor.Compor(destino);
            for (std::size_t j = 0; j < destino.Paginas.size(); ++j) {
                const auto& d = compositor.Paginas()[j];
                const auto& pagina = *destino.Paginas[j];
                const TGeometriaPagina g = GeometriaDaPagina(imp, 0, j);
                const auto onde = ::testing::Message() << Descricao(imp) << ", página " << j + 1;
                if (d.Numero > 0) {
                    const auto* numero = pagina.ProcurarTexto(Decimal(d.Numero));
                    ASSERT_NE(numero, nullptr) << onde;
                    EXPECT_GE(numero->TamanhoPt, 12) << onde;
                }
                if (d.Tipo == pgVerso) {
                    const auto* direitos = pagina.ProcurarTexto(u"ZELTA");
                    const double fim = direitos != nullptr ? direitos->Y : g.FundoMancha;
                    const auto textos = pagina.Textos();
                    EXPECT_GE(std::count_if(textos.begin(), textos.end(), [&](const TChamada& t) { return t.Y < fim; }),
                              4)
                        << onde;
                    EXPECT_EQ(direitos != nullptr, d.Primeiro == 1) << onde;
                }
                if (d.Tipo != pgSolucoes) {
                    continue;
                }
                std::vector<TChamada> titulos;
                for (const auto& t : pagina.Textos()) {
                    if (t.Texto.starts_with(u"Puzzle ")) {
                        titulos.push_back(t);
                    }
                }
                ASSERT_FALSE(titulos.empty()) << onde;
                EXPECT_LE(titulos.size(), 2U) << onde;
                for (std::size_t k = 0; k < titulos.size(); ++k) {
                    const double fim = k + 1 < titulos.size() ? titulos[k + 1].Y : g.FundoMancha;
                    double topo = g.Altura;
                    double fundo = 0;
                    for (const auto& l : pagina.Do(TOperacao::opLinha)) {
                        if (l.Y > titulos[k].Y && l.Y < fim) {
                            topo = std::min(topo, l.Y);
                            fundo = std::max(fundo, l.Y);
                        }
                    }
                    // Pelo menos 1 mm entre o fundo da linha do título e a moldura da grelha.
                    EXPECT_LE(titulos[k].Y + medidor->AlturaTexto(titulos[k].TamanhoPt) + 1, topo)
                        << onde << ": «" << ParaUtf8(titulos[k].Texto) << "»";
                    // A grelha enche a largura ou a metade da altura da mancha, tirado o título.
                    const double lugar =
                        std::min(g.LarguraMancha, (g.FundoMancha - g.Topo) / 2 - (topo - titulos[k].Y));
                    EXPECT_GE(fundo - topo, 0.85 * lugar) << onde;
                }
            }
        }
    }
}

// Fora da página A4 de sempre, as grelhas de 10 e 12 crescem para a largura da mancha e a lista começa na esquerda
// da grelha, também quando esta é mais estreita do que a mancha; na página de sempre, tudo como era.
TEST(Formatos, AsGrelhasPequenasCrescemEALinhamAListaComElas) {
    auto medidor = teste::MedidorReal();
    std::int32_t estreitas = 0;
    for (const TFormatoPagina f : TodosOsFormatos) {
        for (const auto& [encadernar, grande] : {std::pair{false, false}, {true, false}, {false, true}}) {
            const TOpcoesImpressao imp{f, encadernar, grande};
            const bool deSempre = f == fpA4 && !encadernar && !grande;
            for (const std::int32_t lado : {10, 12, 15}) {
                const std::int32_t n = MaxPalavrasDoLado(lado);
                TDadosLivro livro;
                livro.Config = teste::ConfigDeTeste(2, lado, n);
                livro.Puzzles = teste::PuzzlesFabricados(2, lado, n);
                livro.Impressao = imp;
                const TTextosDoPuzzle textos = TextosDosPuzzles(livro.Puzzles, imp);
                if (!CabeNoFormato(imp, MedianizDoLivro(imp, 500), lado, textos)) {
                    continue;
                }
                teste::TDestinoGravador destino(medidor);
                const TCompositorLivro compositor(livro);
                compositor.Compor(destino);
                const auto& plano = compositor.Paginas();
                const auto j = static_cast<std::size_t>(
                    std::find_if(plano.begin(), plano.end(), [](const TDescPagina& d) { return d.Tipo == pgPuzzle; }) -
                    plano.begin());
                const auto onde = ::testing::Message() << Descricao(imp) << ", " << lado << " × " << lado;
                const TGeometriaPagina g = GeometriaDaPagina(imp, MedianizDoLivro(imp, compositor.NumPaginas()), j);
                double esquerda = g.Largura;
                double direita = 0;
                // Os lados da moldura (as linhas de cima e de baixo passam meia caneta dos cantos).
                for (const auto& l : destino.Paginas[j]->Do(TOperacao::opLinha)) {
                    if (l.X == l.X2) {
                        esquerda = std::min(esquerda, l.X);
                        direita = std::max(direita, l.X);
                    }
                }
                const auto palavras = PalavrasImpressas(livro.Puzzles[0], false, false);
                double lista = g.Largura;
                for (const auto& t : destino.Paginas[j]->Textos()) {
                    if (std::find(palavras.begin(), palavras.end(), t.Texto) != palavras.end()) {
                        lista = std::min(lista, t.X);
                    }
                }
                const double base = CelulaPuzzle(g, lado) * lado;
                if (deSempre || lado > MaiorLadoQueCresce) {
                    EXPECT_NEAR(direita - esquerda, base, 1e-9) << onde;
                } else {
                    // Cresce até à largura da mancha, ou até onde a lista no seu maior tamanho deixa.
                    EXPECT_GE(direita - esquerda, std::min(g.LarguraMancha, 1.2 * base) - 1e-9) << onde;
                    EXPECT_LE(direita - esquerda, g.LarguraMancha + 1e-9) << onde;
                }
                EXPECT_NEAR(lista, deSempre ? g.Esquerda : esquerda, 1e-9) << onde;
                estreitas += !deSempre && direita - esquerda < g.LarguraMancha - 1 ? 1 : 0;
            }
        }
    }
    // Há grelhas que não chegam à largura da mancha, onde o alinhamento se vê.
    EXPECT_GT(estreitas, 0);
}

// No limite do que a análise aceita, em cada letra: num lado que cabe, com o máximo de palavras do lado, todas da
// letra mais larga e tão compridas quanto a análise deixa (uma letra a mais e recusava), a lista da página de puzzle
// sai no mínimo de tamanho ou acima, com as colunas separadas e dentro da mancha.
TEST(Formatos, AListaQueAAnaliseAceitaCabeNaPaginaEmCadaLetra) {
    for (const TFonteLivro fonte : TodasAsFontes) {
        auto medidor = teste::MedidorReal(fonte);
        for (const auto& [f, grafica] : FolhasDeTeste) {
            for (const bool encadernar : {false, true}) {
                for (const bool grande : {false, true}) {
                    // E com o máximo de palavras secretas, cuja frase fica por baixo da lista, numa lista em
                    // minúsculas de «m», mais largo do que «M» na OpenDyslexic.
                    for (const std::int32_t secretas : {0, MaximoDeSecretas}) {
                        TOpcoesImpressao imp{f, encadernar, grande, fonte};
                        imp.Grafica = grafica;
                        imp.Minusculas = secretas > 0;
                        const TMinimosLetra& minimos = grande ? MinimosLetraGrande : MinimosNormais;
                        for (const std::int32_t lado : Tamanhos) {
                            const std::int32_t n = MaxPalavrasDoLado(lado);
                            TTextosDoPuzzle textos;
                            textos.Fonte = fonte;
                            textos.Palavras = n;
                            textos.Secretas = secretas;
                            const double medianiz = MedianizDoLivro(imp, NumPaginasLivro(1, imp, lado, textos));
                            std::u16string palavra(static_cast<std::size_t>(lado), imp.Minusculas ? u'M' : u'W');
                            while (!palavra.empty()) {
                                textos.LarguraEm = LarguraEmDaLista(palavra, fonte, imp.Minusculas);
                                if (CabeNoFormato(imp, medianiz, lado, textos)) {
                                    break;
                                }
                                palavra.pop_back();
                            }
                            if (palavra.empty()) {
                                continue;
                            }
                            const auto onde = ::testing::Message()
                                              << Descricao(imp) << ", " << secretas << " secretas, " << lado << " × "
                                              << lado << ", " << n << " × " << ParaUtf8(palavra);
                            TDadosLivro livro;
                            livro.Config = teste::ConfigDeTeste(1, lado, n);
                            livro.Impressao = imp;
                            TPuzzle pz;
                            pz.Lado = lado;
                            pz.Tema = u"Animais";
                            pz.Grelha.assign(static_cast<std::size_t>(lado * lado), u'A');
                            pz.Palavras.assign(static_cast<std::size_t>(n + secretas),
                                               TPalavraColocada{palavra, palavra, 0, 0, 0});
                            for (std::int32_t k = 0; k < secretas; ++k) {
                                pz.Palavras[static_cast<std::size_t>(n + k)].Secreta = true;
                            }
                            livro.Puzzles = {pz};
                            teste::TDestinoGravador destino(medidor);
                            const TCompositorLivro compositor(livro);
                            compositor.Compor(destino);
                            ASSERT_EQ(MedianizDoLivro(imp, compositor.NumPaginas()), medianiz) << onde;
                            const auto pagina = static_cast<std::size_t>(
                                std::find_if(compositor.Paginas().begin(), compositor.Paginas().end(),
                                             [](const TDescPagina& d) { return d.Tipo == pgPuzzle; }) -
                                compositor.Paginas().begin());
                            const TGeometriaPagina g = GeometriaDaPagina(imp, medianiz, pagina);
                            const std::u16string impressa = imp.Minusculas ? MinusculasCompletas(palavra) : palavra;
                            std::vector<double> colunas;
                            double tamanho = 0;
                            double fundo = 0;
                            for (const auto& c : destino.Paginas[pagina]->Textos()) {
                                if (c.Texto == impressa) {
                                    colunas.push_back(c.X);
                                    tamanho = c.TamanhoPt;
                                    fundo = std::max(fundo, c.Y + PtParaMm(c.TamanhoPt) * PassoLinhaLista);
                                }
                            }
                            ASSERT_EQ(colunas.size(), static_cast<std::size_t>(n)) << onde;
                            std::sort(colunas.begin(), colunas.end());
                            colunas.erase(std::unique(colunas.begin(), colunas.end()), colunas.end());
                            const double largura = medidor->LarguraTexto(impressa, tamanho, false);
                            EXPECT_GE(tamanho, minimos.Lista - 1e-9) << onde;
                            for (std::size_t k = 0; k + 1 < colunas.size(); ++k) {
                                EXPECT_LE(colunas[k] + largura + EntreColunasMm, colunas[k + 1] + 1e-9) << onde;
                            }
                            EXPECT_LE(colunas.back() + largura, g.Direita() + 1e-9) << onde;
                            if (secretas > 0) {
                                // A frase das secretas (numa linha ou mais) vem depois da lista.
                                const auto textosDaPagina = destino.Paginas[pagina]->Textos();
                                const auto frase =
                                    std::find_if(textosDaPagina.begin(), textosDaPagina.end(),
                                                 [](const TChamada& c) { return c.Texto.starts_with(u"E ainda"); });
                                ASSERT_NE(frase, textosDaPagina.end()) << onde;
                                EXPECT_GE(frase->Y, fundo) << onde;
                                for (auto c = frase; c != textosDaPagina.end() && c->Y < g.FundoMancha; ++c) {
                                    fundo = std::max(fundo, c->Y + PtParaMm(c->TamanhoPt) * PassoLinhaLista);
                                }
                            }
                            EXPECT_LE(fundo, g.FundoMancha + 1e-9) << onde;
                        }
                    }
                }
            }
        }
    }
}

// A altura de linha que as contas da ficha dão a cada letra cobre a medida, com pouca folga.
TEST(Formatos, AAlturaDaLinhaCobreAMedida) {
    for (const TFonteLivro fonte : TodasAsFontes) {
        auto medidor = teste::MedidorReal(fonte);
        for (const double s : {8.0, 11.0, 14.0, 16.0, 36.0}) {
            const double conta = PtParaMm(s) * AlturaDaLinhaEm(fonte);
            EXPECT_LE(medidor->AlturaTexto(s), conta) << ParaUtf8(DadosFonte(fonte).Opcao) << " " << s;
            EXPECT_GT(medidor->AlturaTexto(s), conta - PtParaMm(s) * 0.1)
                << ParaUtf8(DadosFonte(fonte).Opcao) << " " << s;
        }
    }
}

// A largura que a análise conta para uma palavra, em cada letra do livro e nas duas caixas, nunca é menor do que a
// medida, e quase não passa dela; cada letra do alfabeto e cada juntor conta por si (numa letra, Í pode ser mais
// largo do que I, e uma minúscula mais larga do que a maiúscula).
TEST(Formatos, LarguraDaListaCobreAMedida) {
    std::vector<std::u16string> textos{u"CAVALO-MARINHO", u"PICA PAU", u"D'ÁGUA",  u"WWWWWWWWWWWW",
                                       u"IIIIIIII",       u"ÍÍÍÍÍÍÍÍ", u"MEMÉPEMÍ"};
    for (char16_t c = 0; c < 0x300; ++c) {
        if (LetraValida(c) || c == u' ' || c == u'-' || c == u'\'') {
            textos.emplace_back(1, c);
        }
    }
    ASSERT_EQ(textos.size(), 7U + 40U + 3U);
    for (const TFonteLivro fonte : TodasAsFontes) {
        auto medidor = teste::MedidorReal(fonte);
        for (const auto& t : textos) {
            for (const bool minusculas : {false, true}) {
                const std::u16string impresso = minusculas ? MinusculasCompletas(t) : t;
                for (const double s : {8.0, 11.0, 14.0, 100.0}) {
                    const double medida = medidor->LarguraTexto(impresso, s, false);
                    const double conta = LarguraNaLista(LarguraEmDaLista(t, fonte, minusculas), s);
                    const auto onde = ::testing::Message()
                                      << ParaUtf8(DadosFonte(fonte).Opcao) << " «" << ParaUtf8(impresso) << "» " << s;
                    EXPECT_LE(medida, conta) << onde;
                    EXPECT_GT(medida, conta - 0.2) << onde;
                }
            }
        }
    }
    // Na OpenDyslexic, «m», «e», «p» e «í» são mais largas do que as maiúsculas: a conta das maiúsculas não chegava.
    auto medidor = teste::MedidorReal(TFonteLivro::flOpenDyslexic);
    EXPECT_GT(medidor->LarguraTexto(u"memépemí", 100, false),
              LarguraNaLista(LarguraEmDaLista(u"MEMÉPEMÍ", TFonteLivro::flOpenDyslexic), 100));
}

} // namespace
} // namespace zelta
