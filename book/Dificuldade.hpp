// Os níveis de dificuldade: uma tabela com as opções que cada nível escolhe por omissão (direções, letras,
// palavras) e o que só ele decide (palavras ao contrário, cruzamentos, armadilhas), o nível de cada puzzle de um livro
// progressivo e o que a grelha de cada puzzle recebe.
#pragma once

#include "book/Config.hpp"
#include "book/Opcoes.hpp"
#include "generation/Gerador.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

// Uma linha da tabela dos níveis.
struct TLinhaDeNivel {
    TNivel Nivel;
    const char16_t* Opcao;  // o nome de --dificuldade e do JSON
    const char16_t* Rotulo; // como a página e a janela o escrevem
    TModoDirecoes Modo;
    std::int32_t AoContrarioPorCento; // das palavras, com as oito direções
    std::int32_t MinLetras;
    std::int32_t MaxLetras;          // 0: o lado da grelha
    std::int32_t PalavrasPorCento;   // do máximo de palavras do lado, nunca abaixo do mínimo de palavras
    double PesoCruzamento;           // na escolha das posições: negativo afasta as palavras, maior junta-as
    std::int32_t ArmadilhasPorCento; // das palavras da lista
};

inline constexpr std::array<TLinhaDeNivel, 4> Niveis{{
    {TNivel::nvFacil, u"facil", u"Fácil", TModoDirecoes::mdSimples, 0, 4, 7, 50, -3.0, 0},
    {TNivel::nvMedia, u"media", u"Média", TModoDirecoes::mdDiagonais, 0, 4, 9, 75, 3.0, 0},
    {TNivel::nvDificil, u"dificil", u"Difícil", TModoDirecoes::mdTodas, 50, 5, 12, 100, 3.0, 30},
    {TNivel::nvMuitoDificil, u"muito-dificil", u"Muito difícil", TModoDirecoes::mdTodas, 80, 6, 0, 100, 6.0, 60},
}};

// A linha de um nível (não nvNenhum).
const TLinhaDeNivel& LinhaDoNivel(TNivel nivel);
// O degrau do nível, de 1 (fácil) a 4 (muito difícil); 0 sem nível.
std::int32_t DegrauDoNivel(TNivel nivel);

// O nome da opção de uma dificuldade (facil … muito-dificil, progressiva); vazio para dfNenhuma.
std::u16string_view NomeDaDificuldade(TDificuldade dificuldade);
// A dificuldade com este nome de opção, sem distinguir maiúsculas; nenhuma para um nome desconhecido.
std::optional<TDificuldade> DificuldadeDoNome(std::u16string_view nome);
// Como a janela e o resumo a escrevem: «Difícil», «Progressiva»; «Nenhuma» para dfNenhuma.
std::u16string RotuloDaDificuldade(TDificuldade dificuldade);

// O nível do puzzle de índice dado num livro de total puzzles: o do livro, ou, no progressivo, o da quarta parte em
// que o puzzle cai.
TNivel NivelDoPuzzle(TDificuldade dificuldade, std::int32_t indice, std::int32_t total);

// As opções que a dificuldade escolhe por omissão (direções, letras, palavras), postas sobre config; um livro
// progressivo leva as do nível mais difícil, que cada parte limita às suas. Sem dificuldade, config fica igual.
// As letras e as palavras ficam dentro dos limites do lado; os dos temas são de quem chama (AjustarAosIntervalos).
TConfigLivro OpcoesDaDificuldade(TConfigLivro config);
// Uma frase por opção em que config não segue a dificuldade (dada à parte, vale a dada), para o ecrã; vazia sem
// dificuldade ou quando todas a seguem. A dificuldade conta já dentro dos limites dos temas do livro.
std::vector<std::u16string> OpcoesForaDaDificuldade(const TConfigLivro& config, const TIntervalos& limites);

// Como se faz a grelha de um puzzle de nível dado num livro de config: as direções e as palavras (as do livro; no
// progressivo, as do nível quando são menos) e o que só o nível decide. Sem nível, as do livro, como sempre.
struct TGrelhaDoNivel {
    TModoDirecoes Modo;
    std::int32_t NumPalavras;
    TDificuldadeGrelha Dificuldade;
};
TGrelhaDoNivel GrelhaDoNivel(const TConfigLivro& config, TNivel nivel);

} // namespace zelta
