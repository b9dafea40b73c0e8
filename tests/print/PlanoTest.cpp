#include "print/Plano.hpp"

#include "core/Texto.hpp"
#include "print/Indice.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelta {
namespace {

using enum TTipoPagina;
using enum TFormatoPagina;

TEST(Plano, PaginasENumeracao) {
    // Livro de dois puzzles: página de símbolo para o separador das soluções cair numa página ímpar.
    const std::vector<TDescPagina> dois{{pgCapa, 0, 0},   {pgVerso, 0, 2},   {pgSeparador, 0, 0}, {pgPuzzle, 0, 4},
                                        {pgPuzzle, 1, 5}, {pgSimbolo, 0, 0}, {pgSeparador, 1, 0}, {pgSolucoes, 0, 8}};
    EXPECT_EQ(PlanoDePaginas(2), dois);
    const std::vector<TDescPagina> um{{pgCapa, 0, 0},   {pgVerso, 0, 2},     {pgSeparador, 0, 0},
                                      {pgPuzzle, 0, 4}, {pgSeparador, 1, 0}, {pgSolucoes, 0, 6}};
    EXPECT_EQ(PlanoDePaginas(1), um);
    const auto cinco = PlanoDePaginas(5);
    ASSERT_EQ(cinco.size(), 11U);
    EXPECT_EQ(cinco[9], (TDescPagina{pgSolucoes, 0, 10}));
    EXPECT_EQ(cinco[10], (TDescPagina{pgSolucoes, 4, 11}));
    EXPECT_EQ(PlanoDePaginas(3)[6], (TDescPagina{pgSeparador, 1, 0}));

    const std::pair<int, int> contagens[] = {{0, 5},  {1, 6},   {2, 8},   {3, 8},    {4, 10},
                                             {5, 11}, {10, 18}, {50, 68}, {100, 130}};
    for (const auto& [n, paginas] : contagens) {
        EXPECT_EQ(NumPaginasLivro(n), paginas) << n;
        // Os separadores caem sempre em páginas ímpares.
        const auto plano = PlanoDePaginas(n);
        for (std::size_t j = 0; j < plano.size(); ++j) {
            if (plano[j].Tipo == pgSeparador) {
                EXPECT_EQ(j % 2, 0U) << n;
            }
        }
    }
}

// O índice vem logo a seguir aos direitos, com as páginas que as entradas pedem (cada puzzle e as soluções), numeradas;
// o resto do livro é o mesmo, empurrado por elas (e pelo símbolo que o separador precisar), com os separadores à
// direita. A última linha de cada página do índice cabe na mancha.
TEST(Plano, IndiceDepoisDosDireitos) {
    const auto sem = [](std::vector<TDescPagina> p) {
        std::erase_if(p, [](const TDescPagina& d) { return d.Tipo == pgIndice || d.Tipo == pgSimbolo; });
        for (auto& d : p) {
            d.Numero = 0;
        }
        return p;
    };
    for (const TFormatoPagina f : TodosOsFormatos) {
        for (const TFonteLivro fonte : TodasAsFontes) {
            for (const auto& [encadernar, grande] : {std::pair{false, false}, {true, false}, {false, true}}) {
                TOpcoesImpressao imp{f, encadernar, grande, fonte};
                const auto base = PlanoDePaginas(500, imp, 20);
                imp.Indice = true;
                const TGeometriaPagina g = Geometria(imp, 0, true);
                const TMedidasDoIndice m = MedidasDoIndice(g, fonte);
                const double linha = PtParaMilimetros(m.LetraDasEntradas) * AlturaDaLinhaEm(fonte);
                EXPECT_LE(g.Topo + m.DepoisDoTitulo + (m.LinhasNaPrimeira - 1) * m.Passo + linha, g.FundoMancha);
                EXPECT_LE(g.Topo + (m.Linhas - 1) * m.Passo + linha, g.FundoMancha);
                EXPECT_GE(m.LinhasNaPrimeira, 10);
                for (const std::int32_t n : {1, 100, 500}) {
                    const auto plano = PlanoDePaginas(n, imp, 20);
                    const auto primeiras = PaginasDoIndice(n + 1, m);
                    const std::string onde = ParaUtf8(Folha(f).Opcao) + " " + std::to_string(n);
                    const auto inicio = static_cast<std::size_t>(grande ? 3 : 2);
                    ASSERT_GT(plano.size(), inicio + primeiras.size()) << onde;
                    EXPECT_EQ(plano[inicio - 1].Tipo, pgVerso) << onde;
                    for (std::size_t k = 0; k < primeiras.size(); ++k) {
                        const std::size_t j = inicio + k;
                        EXPECT_EQ(plano[j], (TDescPagina{pgIndice, primeiras[k], static_cast<std::int32_t>(j) + 1}))
                            << onde;
                    }
                    EXPECT_NE(plano[inicio + primeiras.size()].Tipo, pgIndice) << onde;
                    // Encadernado, as páginas a mais podem alargar a medianiz e mudar as soluções por página.
                    if (!encadernar) {
                        EXPECT_EQ(sem(plano), sem(PlanoDePaginas(n, TOpcoesImpressao{f, false, grande, fonte}, 20)))
                            << onde;
                    }
                    for (std::size_t j = 0; j < plano.size(); ++j) {
                        if (plano[j].Tipo == pgSeparador) {
                            EXPECT_EQ(j % 2, 0U) << onde;
                        }
                    }
                }
                EXPECT_GT(NumPaginasLivro(500, imp, 20), static_cast<std::int32_t>(base.size()))
                    << ParaUtf8(Folha(f).Opcao);
            }
        }
    }
    // As entradas enchem a primeira página (com o título) e depois as outras, duas colunas cada.
    const TMedidasDoIndice m{.LinhasNaPrimeira = 3, .Linhas = 4};
    EXPECT_EQ(PaginasDoIndice(6, m), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(PaginasDoIndice(7, m), (std::vector<std::int32_t>{0, 6}));
    EXPECT_EQ(PaginasDoIndice(15, m), (std::vector<std::int32_t>{0, 6, 14}));
}

// A ficha para a aula: os puzzles e depois as chaves, uma por página, todas numeradas, sem capa, regras, separadores
// nem símbolo, em qualquer formato (as soluções por página e a medianiz não mudam nada).
TEST(Plano, FichaParaAAula) {
    TOpcoesImpressao ficha;
    ficha.Ficha = true;
    EXPECT_EQ(PlanoDePaginas(1, ficha), (std::vector<TDescPagina>{{pgPuzzle, 0, 1}, {pgSolucoes, 0, 2}}));
    const std::vector<TDescPagina> tres{{pgPuzzle, 0, 1},   {pgPuzzle, 1, 2},   {pgPuzzle, 2, 3},
                                        {pgSolucoes, 0, 4}, {pgSolucoes, 1, 5}, {pgSolucoes, 2, 6}};
    for (const TFormatoPagina f : TodosOsFormatos) {
        for (const bool grande : {false, true}) {
            TOpcoesImpressao imp{f, true, grande};
            imp.Ficha = true;
            imp.Lista = TEstiloLista::elEscondida;
            EXPECT_EQ(PlanoDePaginas(3, imp, 20), tres) << ParaUtf8(Folha(f).Opcao) << grande;
            EXPECT_EQ(NumPaginasLivro(40, imp, 20), 80);
        }
    }
}

// O plano e a geometria de cada formato, num livro de 100 puzzles de 20 × 20 com 30 palavras (ou no maior
// lado que cabe): a mancha, a célula, as soluções por página e as páginas.
TEST(Plano, GeometriaPorFormato) {
    const struct {
        TFormatoPagina Formato;
        bool Encadernar, Grande;
        std::int32_t Lado;
        double Margem, Mancha;
        std::int32_t PorPagina, Paginas;
    } casos[] = {
        // clang-format off
        {fpA4,    false, false, 20, 18,     174,     4, 130},
        {fpA4,    false, true,  15, 18,     174,     2, 157},
        {fpA5,    false, false, 20, 13,     122,     2, 155},
        {fpA5,    true,  false, 20, 13,     109.3,   2, 155},
        {fpCarta, false, false, 20, 16.933, 182.033, 4, 130},
        {fpCarta, true,  true,  15, 16.933, 169.333, 2, 157},
        {fp8x10,  false, false, 20, 15.394, 172.412, 4, 130},
        {fp6x9,   false, false, 20, 13.063, 126.274, 2, 155},
        {fp6x9,   true,  true,  10, 13.063, 113.574, 2, 157},
        // clang-format on
    };
    for (const auto& c : casos) {
        const TOpcoesImpressao imp{c.Formato, c.Encadernar, c.Grande};
        const auto plano = PlanoDePaginas(100, imp, c.Lado);
        const double medianiz = MedianizDoLivro(imp, static_cast<std::int32_t>(plano.size()));
        const TGeometriaPagina g = GeometriaDaPagina(imp, medianiz, 1);
        const auto onde = ::testing::Message() << ParaUtf8(Folha(c.Formato).Opcao) << c.Encadernar << c.Grande;
        EXPECT_EQ(static_cast<std::int32_t>(plano.size()), c.Paginas) << onde;
        EXPECT_EQ(NumPaginasLivro(100, imp, c.Lado), c.Paginas) << onde;
        EXPECT_NEAR(g.Esquerda, c.Margem, 1e-3) << onde;
        EXPECT_NEAR(g.LarguraMancha, c.Mancha, 1e-3) << onde;
        EXPECT_EQ(PlanoSolucoes(g, c.Lado).PorPagina, c.PorPagina) << onde;
        const auto solucoes =
            std::count_if(plano.begin(), plano.end(), [](const auto& p) { return p.Tipo == pgSolucoes; });
        EXPECT_EQ(solucoes, (100 + c.PorPagina - 1) / c.PorPagina) << onde;
        // O máximo de palavras do lado, de 12 letras de largura média, com um hífen.
        const std::int32_t palavras = c.Lado == 20 ? 30 : c.Lado == 15 ? 20 : 10;
        EXPECT_TRUE(CabeNoFormato(imp, medianiz, c.Lado, palavras,
                                  LarguraEmDaLista(u"CAVALO-MARINHO", TFonteLivro::flLiberation)))
            << onde;
        // Os separadores e a capa ficam em páginas da direita; as regras ocupam duas páginas em letra grande.
        for (std::size_t j = 0; j < plano.size(); ++j) {
            if (plano[j].Tipo == pgSeparador || plano[j].Tipo == pgCapa) {
                EXPECT_EQ(j % 2, 0U) << onde;
            }
        }
        EXPECT_EQ(std::count_if(plano.begin(), plano.end(), [](const auto& p) { return p.Tipo == pgVerso; }),
                  c.Grande ? 2 : 1)
            << onde;
    }
}

// Com texto por baixo de cada solução, a grelha encolhe para lhe dar lugar e, quando as letras deixariam de chegar
// ao mínimo, vão menos por página; sem esse texto, o plano de sempre. 100 puzzles, palavras de CAVALO-MARINHO.
TEST(Plano, SolucoesComTextoPorBaixoVaoMenosPorPagina) {
    using enum TEstiloLista;
    const struct {
        TFormatoPagina Formato;
        bool Grande;
        std::int32_t Lado;
        TEstiloLista Lista;
        std::int32_t Palavras, Secretas;
        std::int32_t PorPagina, Paginas;
    } casos[] = {
        // clang-format off
        {fpA4, false, 15, elNormal,    20, 0, 4, 130}, // nada por baixo: o de sempre
        {fpA4, false, 15, elContagem,  20, 0, 4, 130}, // a contagem fica na página do puzzle
        {fpA4, false, 15, elNormal,    20, 2, 4, 130}, // só a linha das secretas
        {fpA4, false, 15, elEscondida, 20, 0, 4, 130}, // a lista em duas colunas cabe com letras de 8,9 pt
        {fpA4, false, 20, elEscondida, 30, 0, 2, 155}, // 15 linhas não deixam as letras nos 6 pt
        {fpA4, true,  10, elEscondida, 10, 0, 2, 157},
        {fpA4, true,  15, elEscondida, 20, 0, 1, 207}, // em letra grande nem duas
        {fpA5, false, 15, elEscondida, 20, 5, 1, 205},
        // clang-format on
    };
    for (const auto& c : casos) {
        TOpcoesImpressao imp{c.Formato, false, c.Grande};
        imp.Lista = c.Lista;
        TTextosDoPuzzle textos;
        textos.Lista = c.Lista;
        textos.Palavras = c.Palavras;
        textos.Secretas = c.Secretas;
        textos.LarguraEm = LarguraEmDaLista(u"CAVALO-MARINHO", TFonteLivro::flLiberation);
        const auto onde = ::testing::Message() << ParaUtf8(Folha(c.Formato).Opcao) << c.Grande << " " << c.Lado << " "
                                               << static_cast<int>(c.Lista) << " " << c.Secretas;
        const TGeometriaPagina g = Geometria(imp, 0, true);
        const TPlanoSolucoes plano = PlanoSolucoes(g, c.Lado, textos);
        EXPECT_EQ(plano.PorPagina, c.PorPagina) << onde;
        EXPECT_EQ(NumPaginasLivro(100, imp, c.Lado, textos), c.Paginas) << onde;
        const bool porBaixo = c.Lista == elEscondida || c.Secretas > 0;
        EXPECT_EQ(plano.AlturaPorBaixo > 0, porBaixo) << onde;
        // A grelha e o texto cabem no lugar, com as letras no mínimo.
        const double celula = CelulaSolucao(g, plano, c.Lado);
        EXPECT_GE(LetraDaCelula(celula), g.Minimos().Solucoes) << onde;
        EXPECT_LE(g.Mm(12) + celula * c.Lado + plano.AlturaPorBaixo, plano.AlturaBloco + 1e-9) << onde;
        EXPECT_TRUE(CabeNoFormato(imp, 0, c.Lado, textos)) << onde;
        if (!porBaixo) {
            EXPECT_EQ(plano.PorPagina, PlanoSolucoes(g, c.Lado).PorPagina) << onde;
            EXPECT_EQ(celula, CelulaSolucao(g, PlanoSolucoes(g, c.Lado), c.Lado)) << onde;
        }
    }
}

// As linhas que a conta dá a um texto: a quebra gulosa sobre as larguras das palavras; uma palavra mais larga do que
// a linha não deixa caber nada.
TEST(Plano, LinhasNoMaximoDaQuebra) {
    // Em 10 pt, um em tem 42 unidades de 1/300 pol.: 3,556 mm, mais a décima do arredondamento.
    const double em = 42 * 25.4 / 300;
    const std::vector<double> tres{2, 2, 2};
    EXPECT_EQ(LinhasNoMaximo(tres, 0.5, 7 * em + 0.1, 10), 1);
    EXPECT_EQ(LinhasNoMaximo(tres, 0.5, 7 * em, 10), 2);
    EXPECT_EQ(LinhasNoMaximo(tres, 0.5, 4.5 * em + 0.1, 10), 2);
    EXPECT_EQ(LinhasNoMaximo(tres, 0.5, 2 * em + 0.1, 10), 3);
    EXPECT_GT(LinhasNoMaximo(tres, 0.5, 2 * em, 10), 1000);
    EXPECT_EQ(LinhasNoMaximo({}, 0.5, 10, 10), 0);
}

// A medianiz muda exatamente nos limites das gráficas: 3/8 pol. até 150 páginas, 1/2 até 300, 5/8 até 500, 3/4 até
// 700, 7/8 depois.
TEST(Plano, MedianizNosLimites) {
    for (const auto& [paginas, polegadas] : {std::pair{1, 0.375},
                                             {150, 0.375},
                                             {151, 0.5},
                                             {300, 0.5},
                                             {301, 0.625},
                                             {500, 0.625},
                                             {501, 0.75},
                                             {700, 0.75},
                                             {701, 0.875},
                                             {900, 0.875}}) {
        EXPECT_DOUBLE_EQ(Medianiz(paginas), polegadas * 25.4) << paginas;
    }
    EXPECT_EQ(MedianizDoLivro({fpA4, false, false}, 400), 0);
    EXPECT_DOUBLE_EQ(MedianizDoLivro({fpA4, true, false}, 151), 0.5 * 25.4);
}

} // namespace
} // namespace zelta
