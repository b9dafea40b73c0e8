#include "generation/Mensagem.hpp"

#include "PalavrasDeTeste.hpp"
#include "VerificacaoBruta.hpp"
#include "core/Texto.hpp"
#include "generation/Formas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace zelta {
namespace {

const std::vector<std::u16string>& Frases() {
    static const std::vector<std::u16string> f{
        u"Quem não arrisca não petisca.",
        u"Devagar se vai ao longe.",
        u"Mais vale tarde do que nunca.",
        u"Água mole em pedra dura, tanto bate até que fura.",
        u"De grão a grão enche a galinha o papo.",
        u"Quem tem boca vai a Roma.",
        u"Em abril, águas mil.",
        u"Filho de peixe sabe nadar.",
        u"Quem semeia ventos colhe tempestades.",
        u"Cada macaco no seu galho.",
        u"A pressa é inimiga da perfeição.",
        u"Mais vale um pássaro na mão do que dois a voar.",
        u"Quem espera sempre alcança.",
        u"Não há bela sem senão.",
        u"Ri melhor quem ri por último.",
        u"O saber não ocupa lugar.",
        u"Casa roubada, trancas à porta.",
        u"Olhos que não veem, coração que não sente.",
        u"Quem conta um conto acrescenta um ponto.",
        u"Gato escaldado de água fria tem medo.",
        u"Em casa de ferreiro, espeto de pau.",
        u"Quem corre por gosto não cansa.",
        u"A união faz a força.",
        u"Tantas vezes vai o cântaro à fonte que lá deixa a asa.",
        u"Deus ajuda quem cedo madruga.",
        u"Não deixes para amanhã o que podes fazer hoje.",
        u"Diz-me com quem andas, dir-te-ei quem és.",
        u"Quem vê caras não vê corações.",
        u"Depois da tempestade vem a bonança.",
        u"Cão que ladra não morde.",
    };
    return f;
}

TEST(Mensagem, LetrasDaFrase) {
    EXPECT_EQ(LetrasDaMensagem(u"Diz-me com quem andas, dir-te-ei quem és.", false), u"DIZMECOMQUEMANDASDIRTEEIQUEMES");
    EXPECT_EQ(LetrasDaMensagem(u"Em abril, águas mil.", true), u"EMABRILÁGUASMIL");
}

// Mil grelhas e mais, em cada lado e modo, com e sem forma, com 30 provérbios ou uma frase dada: cada palavra uma só
// vez, nada da lista negra (também nas letras da mensagem), e as casas que sobram, contadas à parte, são as letras
// da frase.
TEST(Mensagem, GrelhasComMensagemGuardamAsGarantias) {
    std::vector<std::u16string> letras;
    for (const auto& f : Frases()) {
        letras.push_back(LetrasDaMensagem(f, false));
    }
    const TMensagensPossiveis colecao{{}, Frases(), letras};
    int chamadas = 0;
    int feitas = 0;
    for (const std::int32_t lado : {10, 12, 15, 20}) {
        for (const auto modo : {TModoDirecoes::mdSimples, TModoDirecoes::mdDiagonais, TModoDirecoes::mdTodas}) {
            for (const TForma forma : {TForma::fmQuadrado, TForma::fmCoracao}) {
                for (std::uint32_t semente = 1; semente <= 50; ++semente) {
                    TGeradorAleatorio g(semente * 31U + static_cast<std::uint32_t>(lado));
                    std::vector<std::u16string> palavras = teste::PalavrasPortuguesas();
                    g.Baralhar(palavras);
                    std::vector<TCandidata> candidatas;
                    for (const auto& p : palavras) {
                        const TLinhaValidada v = ValidarLinha(p);
                        const std::u16string l = SemAcentos(v.Letras);
                        const bool compativel =
                            std::all_of(candidatas.begin(), candidatas.end(),
                                        [&](const TCandidata& o) { return PalavrasCompativeis(l, o.Palavra, true); });
                        if (l.size() >= 3 && static_cast<int>(l.size()) <= lado && !EPalindromo(l) && compativel) {
                            candidatas.push_back({v.Texto, l});
                        }
                    }
                    const TMascara mascara = MascaraDaForma(forma, lado);
                    TPuzzle p;
                    ++chamadas;
                    const bool dada = semente % 3 == 0;
                    const TMensagensPossiveis pedido =
                        dada ? TMensagensPossiveis{u"Devagar se vai ao longe.", {}, {}} : colecao;
                    if (!ConstruirPuzzleComMensagem({lado, modo, 0, mascara}, candidatas, pedido, false,
                                                    teste::ListaNegraDeTeste(), g, p)) {
                        continue;
                    }
                    ++feitas;
                    EXPECT_EQ(teste::SobrasDaGrelha(p), teste::LetrasSemAcentosDaFrase(p.Mensagem));
                    EXPECT_TRUE(!dada || p.Mensagem == u"Devagar se vai ao longe.");
                    EXPECT_EQ(teste::ViolacaoDaGrelhaEmForma(p, LinhasDaMascara(mascara), NumDirecoes(modo),
                                                             teste::ListaNegraDeTeste(), false),
                              "")
                        << lado;
                }
            }
        }
    }
    std::cout << "Com mensagem: " << feitas << " em " << chamadas << "\n";
    EXPECT_GE(feitas, 1000);
}

} // namespace
} // namespace zelta
