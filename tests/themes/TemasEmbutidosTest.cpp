// Os temas que viajam no programa: nome, grupo, número de palavras e comprimentos, como publicados.
#include "themes/Biblioteca.hpp"
#include "themes/Dicionario.hpp"
#include "themes/LeituraTema.hpp"

#include "core/Recursos.hpp"
#include "core/Texto.hpp"
#include "generation/Verificador.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <utility>

namespace zelta {
namespace {

// One built-in theme as expected: its resource item, the name and group from its headers, its word
// count, and the shortest and longest Letras lengths.
struct TemaPublicado {
    std::u16string item, nome, grupo;
    std::size_t palavras;
    std::size_t menor, maior;
};

// A function-local static built once. Its order must match the library, because row i is compared
// with TemasDosRecursos()[i].
const std::vector<TemaPublicado>& Publicados() {
    static const std::vector<TemaPublicado> t{
        {u"TEMA_ANIMAIS", u"Animais", u"Natureza", 305, 2, 16},
        {u"TEMA_AVES", u"Aves", u"Natureza", 139, 3, 17},
        {u"TEMA_FRUTOSLEGUMESERVAS", u"Frutos, Legumes e Ervas", u"Natureza", 115, 3, 11},
        {u"TEMA_INSETOS", u"Insetos", u"Natureza", 125, 3, 17},
        {u"TEMA_PEIXESMAR", u"Peixes e Mar", u"Natureza", 163, 3, 18},
        {u"TEMA_PLANTASFLORES", u"Plantas e Flores", u"Natureza", 115, 4, 12},
        {u"TEMA_ARVORES", u"Árvores", u"Natureza", 144, 3, 19},
        {u"TEMA_CORPOHUMANO", u"Corpo Humano", u"Ciência", 125, 2, 14},
        {u"TEMA_ELEMENTOS", u"Elementos Químicos", u"Ciência", 118, 4, 12},
        {u"TEMA_PEDRASMINERAISROCHAS", u"Pedras, Minerais e Rochas", u"Ciência", 154, 3, 12},
        {u"TEMA_UNIVERSO", u"Universo", u"Ciência", 271, 2, 19},
        {u"TEMA_CASTELOSMONUMENTOS", u"Castelos e Monumentos", u"Portugal", 159, 2, 18},
        {u"TEMA_CONCELHOS", u"Concelhos de Portugal", u"Portugal", 306, 4, 24},
        {u"TEMA_DESCOBRIMENTOS", u"Descobrimentos", u"Portugal", 158, 3, 19},
        {u"TEMA_GASTRONOMIAPORTUGUESA", u"Gastronomia Portuguesa", u"Portugal", 137, 3, 17},
        {u"TEMA_GEOGRAFIAPORTUGAL", u"Geografia de Portugal", u"Portugal", 121, 3, 14},
        {u"TEMA_NOMESFEMININOS", u"Nomes Femininos", u"Portugal", 191, 3, 11},
        {u"TEMA_NOMESMASCULINOS", u"Nomes Masculinos", u"Portugal", 281, 3, 12},
        {u"TEMA_CAPITAIS", u"Capitais", u"Mundo", 195, 3, 23},
        {u"TEMA_CIDADESMUNDO", u"Cidades do Mundo", u"Mundo", 349, 3, 20},
        {u"TEMA_GEOGRAFIAMUNDO", u"Geografia do Mundo", u"Mundo", 222, 3, 20},
        {u"TEMA_PAISES", u"Países", u"Mundo", 195, 3, 23},
        {u"TEMA_CASACOZINHA", u"Casa e Cozinha", u"Dia a Dia", 153, 3, 15},
        {u"TEMA_FERRAMENTASMATERIAIS", u"Ferramentas e Materiais", u"Dia a Dia", 93, 2, 16},
        {u"TEMA_INFORMATICA", u"Informática", u"Dia a Dia", 162, 4, 18},
        {u"TEMA_PROFISSOES", u"Profissões", u"Dia a Dia", 363, 4, 14},
        {u"TEMA_SAUDE", u"Saúde", u"Dia a Dia", 161, 4, 17},
        {u"TEMA_SUPERMERCADO", u"Supermercado", u"Dia a Dia", 156, 3, 17},
        {u"TEMA_TEMPOCLIMA", u"Tempo e Clima", u"Dia a Dia", 160, 3, 14},
        {u"TEMA_TRANSPORTES", u"Transportes", u"Dia a Dia", 182, 3, 13},
        {u"TEMA_VESTUARIOTECIDOSCORES", u"Vestuário, Tecidos e Cores", u"Dia a Dia", 144, 2, 16},
        {u"TEMA_CINEMA", u"Cinema", u"Cultura e Lazer", 203, 3, 20},
        {u"TEMA_DESPORTOLAZER", u"Desporto e Lazer", u"Cultura e Lazer", 195, 4, 14},
        {u"TEMA_ESCRITORESPORTUGUESES", u"Escritores Portugueses", u"Cultura e Lazer", 190, 4, 20},
        {u"TEMA_MITOLOGIA", u"Mitologia", u"Cultura e Lazer", 95, 2, 10},
        {u"TEMA_MUSICAARTES", u"Música e Artes", u"Cultura e Lazer", 126, 4, 14},
        {u"TEMA_ANIMAISQUINTA", u"Animais da Quinta", u"Infância", 167, 3, 11},
        {u"TEMA_BRINQUEDOSJOGOS", u"Brinquedos e Jogos", u"Infância", 140, 4, 17},
        {u"TEMA_CORESFORMAS", u"Cores e Formas", u"Infância", 163, 3, 14},
        {u"TEMA_EMOCOES", u"Emoções", u"Infância", 149, 3, 13},
        {u"TEMA_ESCOLA", u"Escola", u"Infância", 172, 3, 15},
        {u"TEMA_FAMILIA", u"Família", u"Infância", 161, 3, 14},
        {u"TEMA_CARNAVAL", u"Carnaval", u"Festas e Estações", 135, 3, 15},
        {u"TEMA_NATAL", u"Natal", u"Festas e Estações", 139, 3, 15},
        {u"TEMA_OUTONOINVERNO", u"Outono e Inverno", u"Festas e Estações", 146, 3, 15},
        {u"TEMA_PRAIAVERAO", u"Praia e Verão", u"Festas e Estações", 149, 3, 15},
        {u"TEMA_PASCOA", u"Páscoa", u"Festas e Estações", 133, 4, 15},
        {u"TEMA_SANTOSPOPULARES", u"Santos Populares", u"Festas e Estações", 140, 4, 16},
        {u"TEMA_ALDEIACAMPO", u"Aldeia e Campo", u"Memórias", 187, 4, 14},
        {u"TEMA_FADOMUSICAPORTUGUESA", u"Fado e Música Portuguesa", u"Memórias", 171, 4, 18},
        {u"TEMA_JOGOSTRADICIONAIS", u"Jogos Tradicionais", u"Memórias", 156, 4, 20},
        {u"TEMA_OFICIOSANTIGOS", u"Ofícios Antigos", u"Memórias", 181, 4, 16},
        {u"TEMA_VERBOS", u"Verbos", u"Verbos", 1160, 4, 12},
    };
    return t;
}

// Comparing by position means a reordering of the library fails just as a changed count does.
TEST(TemasEmbutidos, CadaTemaComoPublicadoEPelaOrdemDaBiblioteca) {
    const std::vector<TTema> temas = TemasDosRecursos();
    ASSERT_EQ(temas.size(), Publicados().size());
    std::size_t total = 0;
    for (std::size_t i = 0; i < temas.size(); ++i) {
        const TTema& t = temas[i];
        const TemaPublicado& p = Publicados()[i];
        SCOPED_TRACE(ParaUtf8(p.item));
        EXPECT_EQ(t.Nome, p.nome);
        EXPECT_EQ(t.Grupo, p.grupo);
        EXPECT_EQ(t.Origem, TOrigemTema::otRecurso);
        EXPECT_EQ(t.Palavras.size(), p.palavras);
        // Contadas à mão: o iterador das palavras dá cada uma por valor, e a libc++ só aceita referências no
        // std::minmax_element.
        std::size_t menor = SIZE_MAX;
        std::size_t maior = 0;
        for (const TPalavraTema palavra : t.Palavras) {
            menor = std::min(menor, palavra.Letras.size());
            maior = std::max(maior, palavra.Letras.size());
        }
        EXPECT_EQ(menor, p.menor);
        EXPECT_EQ(maior, p.maior);
        // Summed over all themes so the grand total can be checked after the loop.
        total += t.Palavras.size();

        // Cada texto lê-se sem linhas repetidas nem rejeitadas: todas as palavras são válidas.
        const auto bytes = LerRecurso(p.item);
        ASSERT_TRUE(bytes.has_value());
        const TTemaLido lido = LerTema(CortarLinhas(BytesParaTexto(*bytes)), NomeDoRecurso(p.item));
        EXPECT_EQ(lido.Relatorio.Repetidas, 0);
        EXPECT_EQ(lido.Relatorio.Rejeitadas, 0);
        EXPECT_TRUE(lido.Relatorio.TemNome && lido.Relatorio.TemGrupo);
        // Nem repetidas numa grelha sem acentos (GALA e GALÃ seriam a mesma palavra escondida).
        std::set<std::u16string> formas;
        for (const TPalavraTema& palavra : t.Palavras) {
            // insert(...).second is false when the accentless form is already present, and the
            // message names the colliding word.
            EXPECT_TRUE(formas.insert(SemAcentos(palavra.Letras)).second) << ParaUtf8(palavra.Texto);
        }
    }
    // 10120 is the sum of the word counts in the table.
    EXPECT_EQ(total, 10120U);
}

// Each group's longest word is the largest maximum among its themes in the table. For example,
// Portugal's 24 comes from Concelhos de Portugal, and that is also the overall 24.
TEST(TemasEmbutidos, GruposEPalavraMaisComprida) {
    const std::vector<TTema> temas = TemasDosRecursos();
    const std::vector<std::pair<std::u16string, std::int32_t>> grupos{
        {u"Natureza", 19},        {u"Ciência", 19},  {u"Portugal", 24},          {u"Mundo", 23},    {u"Dia a Dia", 18},
        {u"Cultura e Lazer", 20}, {u"Infância", 17}, {u"Festas e Estações", 16}, {u"Memórias", 20}, {u"Verbos", 12},
    };
    std::vector<std::u16string> nomes;
    const TRefsTemas refs = RefsDe(temas);
    for (const auto& [grupo, maior] : grupos) {
        nomes.push_back(grupo);
        EXPECT_EQ(MaiorPalavra(TemasDoGrupo(refs, grupo)), maior) << ParaUtf8(grupo);
    }
    // The groups must come back in the order they first appear in the library, which is the order
    // written in grupos.
    EXPECT_EQ(GruposDosTemas(temas), nomes);
    EXPECT_EQ(MaiorPalavra(refs), 24);
}

TEST(TemasEmbutidos, DicionarioEListaNegra) {
    // The folder does not exist, yet the dictionary still loads tens of thousands of words, so
    // loading does not depend on it.
    const TTema dicionario = CarregarDicionario("/pasta/que/nao/existe");
    EXPECT_EQ(dicionario.Nome, u"Dicionário");
    // Gerado do hunspell-pt-pt filtrado pela lista do Tesseract: cerca de 33 600 palavras de 2 a 15 letras (o
    // issue 14 pede pelo menos 20 000).
    EXPECT_GT(dicionario.Palavras.size(), 32000U);
    EXPECT_LT(dicionario.Palavras.size(), 35000U);
    const std::vector<std::u16string> listaNegra = ListaNegraDoRecurso();
    EXPECT_EQ(listaNegra.size(), 85U);
    // Nenhuma palavra do dicionário contém uma da lista negra (sem acentos).
    for (const TPalavraTema& p : dicionario.Palavras) {
        EXPECT_GE(p.Letras.size(), 2U);
        EXPECT_LE(p.Letras.size(), 15U);
        const std::u16string forma = SemAcentos(p.Letras);
        for (const std::u16string& negra : listaNegra) {
            // ASSERT returns from the whole test at the first hit, so one bad word is reported
            // instead of thousands.
            ASSERT_EQ(forma.find(negra), std::u16string::npos) << ParaUtf8(p.Letras);
        }
    }
}

// As palavras dos temas que levam uma da lista negra (sem acentos), lida para a frente ou de trás para a frente: a
// grelha tem as oito direções, e uma palavra escondida ao contrário mostra a da lista pela ordem normal. São só
// estas (data/LEIAME.md tem a lista), e em cada uma das oito direções a palavra da lista fica inteira dentro da
// palavra escondida: o verificador tolera-a, e só por isso, porque sem a palavra colocada denuncia-a.
TEST(TemasEmbutidos, PalavrasComUmaDaListaNegra) {
    const std::vector<std::u16string> listaNegra = ListaNegraDoRecurso();
    std::vector<std::u16string> achadas;
    for (const TTema& tema : TemasDosRecursos()) {
        for (const TPalavraTema& p : tema.Palavras) {
            const std::u16string forma = SemAcentos(p.Letras);
            // A word hidden right to left shows its reversed letters, so both readings are
            // searched.
            const std::u16string inversa(forma.rbegin(), forma.rend());
            bool leva = false;
            for (const std::u16string& negra : listaNegra) {
                // The common part of the report line; each branch closes it according to the
                // direction of the match.
                const std::u16string achada = tema.Nome + u": " + std::u16string(p.Texto) + u" (" + negra;
                if (forma.find(negra) != std::u16string::npos) {
                    achadas.push_back(achada + u")");
                    leva = true;
                }
                if (inversa.find(negra) != std::u16string::npos) {
                    achadas.push_back(achada + u", de trás para a frente)");
                    leva = true;
                }
            }
            if (!leva) {
                continue;
            }
            // Escondida sozinha numa grelha do tamanho dela, enchida com uma letra que não forma nenhuma.
            const auto lado = static_cast<std::int32_t>(forma.size());
            for (std::int32_t d = 0; d < 8; ++d) {
                const TDirecao dir = Direcoes[static_cast<std::size_t>(d)];
                // A negative row or column step starts at lado - 1, otherwise at 0, so every step
                // stays inside. With lado 7 and a row step of -1, the rows run from 6 down to 0.
                const TPalavraColocada colocada{std::u16string(p.Texto), forma, dir.DLinha < 0 ? lado - 1 : 0,
                                                dir.DColuna < 0 ? lado - 1 : 0, d};
                // Cells are indexed row × lado + column.
                std::u16string grelha(static_cast<std::size_t>(lado * lado), u'X');
                for (std::int32_t k = 0; k < lado; ++k) {
                    grelha[static_cast<std::size_t>((colocada.Linha + k * dir.DLinha) * lado + colocada.Coluna +
                                                    k * dir.DColuna)] = forma[static_cast<std::size_t>(k)];
                }
                std::vector<TOcorrencia> denunciadas;
                // With no placed words, the listed word inside the hidden one must be reported.
                ProcurarListaNegra(grelha, lado, listaNegra, {}, denunciadas);
                EXPECT_FALSE(denunciadas.empty()) << ParaUtf8(p.Texto) << " na direção " << d;
                denunciadas.clear();
                // Passing the word as placed must make the same occurrence tolerated, so nothing
                // is reported.
                ProcurarListaNegra(grelha, lado, listaNegra, std::span(&colocada, 1), denunciadas);
                EXPECT_TRUE(denunciadas.empty()) << ParaUtf8(p.Texto) << " na direção " << d;
            }
        }
    }
    // Sorting keeps the comparison independent of library order and list order.
    std::sort(achadas.begin(), achadas.end());
    EXPECT_EQ(achadas, (std::vector<std::u16string>{
                           u"Capitais: CONACRI (CONA)",
                           u"Cidades do Mundo: CONACRI (CONA)",
                           u"Nomes Masculinos: GODOFREDO (FODO, de trás para a frente)",
                           u"Profissões: DEPUTADO (PUTA)",
                           u"Verbos: DISPUTAR (PUTA)",
                       }));
}

} // namespace
} // namespace zelta
