// Construção de uma grelha: colocação guiada das palavras, enchimento com as suas próprias letras e
// reparação até cada palavra se ler uma só vez e nenhuma da lista negra aparecer por acaso.
#pragma once

#include "core/Random.hpp"
#include "generation/Mascara.hpp"
#include "generation/Puzzle.hpp"
#include "generation/Verificador.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

struct TPosicao {
    std::int32_t Linha = 0;
    std::int32_t Coluna = 0;
    std::int32_t Dir = 0;
    double Pontos = 0.0;
};

// 0 horizontal, 1 vertical, 2 diagonal descendente, 3 diagonal ascendente.
std::int32_t EixoDaDirecao(std::int32_t dir);

// O que faz uma grelha mais ou menos difícil além das direções e das palavras. Os valores por omissão são os de uma
// grelha sem nível.
struct TDificuldadeGrelha {
    std::int32_t AoContrarioPorCento = 50; // com as oito direções, a parte das palavras lidas ao contrário (20 a 80)
    double PesoCruzamento = 3.0;           // pontos de cada cruzamento (até dois) numa posição; negativo evita-os
    std::int32_t Armadilhas = 0;           // inícios de palavras escondidas, noutra direção, a semear no enchimento
};

// Uma tentativa de uma grelha; o gerador é emprestado pelo chamador.
class TConstrutor {
public:
    // Uma grelha vazia de lado × lado, com as primeiras numDir direções.
    TConstrutor(std::int32_t lado, std::int32_t numDir, TGeradorAleatorio& rng);
    // Uma grelha vazia com a forma dada: as casas fora dela levam CasaForaDaForma, que nenhuma palavra atravessa
    // e que o enchimento não toca.
    TConstrutor(const TMascara& forma, std::int32_t numDir, TGeradorAleatorio& rng);

    // Volta à grelha vazia da forma, sem palavras, para outra tentativa.
    void Recomecar();
    // O que a escolha das direções e das posições e o enchimento seguem a partir daqui.
    void DefinirDificuldade(const TDificuldadeGrelha& dificuldade) { FDificuldade = dificuldade; }
    // Coloca as candidatas pela ordem dada, até maximo; a que não tem lugar fica de fora.
    void ColocarTodas(const std::vector<TCandidata>& ordenadas, std::int32_t maximo);
    // Coloca candidatas, pela ordem dada e a preferir cruzamentos, sem deixar menos de alvo casas livres; verdadeiro
    // quando ficam exatamente alvo.
    bool ColocarAte(const std::vector<TCandidata>& ordenadas, std::int32_t alvo);
    std::int32_t Livres() const { return FLivres; }
    // As casas livres (dentro da forma, sem letra), pela ordem de leitura.
    std::vector<std::size_t> CasasLivres() const;
    // Escreve as letras nas casas dadas, uma a uma.
    void Escrever(const std::vector<std::size_t>& casas, std::u16string_view letras);
    // Se cada palavra se lê uma só vez e nenhuma da lista negra aparece fora delas.
    bool SemProblemas(const std::vector<std::u16string>& listaNegra);
    // Enche as casas livres com letras das palavras colocadas, na proporção em que aparecem nelas.
    void Preencher();
    // Semeia no enchimento, até quantas vezes, as primeiras três letras de uma palavra escondida noutra
    // direção, sem a letra seguinte dela: inícios falsos que enganam o olhar. Só toca em letras de enchimento, por isso
    // a reparação continua a decidir o que fica.
    void SemearArmadilhas(std::int32_t quantas);
    // Troca letras de enchimento até cada palavra se ler uma só vez e nenhuma da lista negra aparecer fora
    // de uma palavra escondida; falso se não o conseguir num número fixo de passagens.
    bool Reparar(const std::vector<std::u16string>& listaNegra);

    const std::u16string& Grelha() const { return FGrelha; }
    const std::vector<TPalavraColocada>& Colocadas() const { return FColocadas; }

private:
    // Chama visitar(linha, coluna, cruzamentos) para cada início legal, por ordem, enquanto devolver true.
    template <class Visitante>
    void PercorrerInicios(std::u16string_view palavra, std::int32_t dir, Visitante&& visitar) const;
    bool TemPosicao(std::u16string_view palavra, std::int32_t dir) const;
    // Numa forma, quantas casas seguidas dela há de cada casa em diante em cada direção permitida.
    void MedirAlcances(const TMascara& forma);
    void JuntarPosicoes(std::u16string_view palavra, std::int32_t dir, std::vector<TPosicao>& lista) const;
    void Colocar(const TCandidata& candidata, const TPosicao& posicao);
    char16_t SortearLetra();
    std::int32_t Zona(std::int32_t x) const;
    void ProcurarProblemas(const std::vector<std::u16string>& listaNegra);

    std::int32_t FLado;
    std::int32_t FNumDir;
    TDificuldadeGrelha FDificuldade{};
    std::int32_t FMaiorPalavra; // a linha mais comprida da forma nas direções permitidas
    TGeradorAleatorio& FRng;
    std::u16string FGrelha;
    std::int32_t FLivres = 0;
    std::vector<std::uint8_t> FEixos;
    std::vector<bool> FFixa;
    std::u16string FGrelhaVazia;        // numa forma, a grelha sem letras com as casas de fora marcadas
    std::vector<std::uint8_t> FAlcance; // por direção e casa; vazio no quadrado, onde é sempre até à borda
    std::array<std::int32_t, 8> FUsoDir{};
    std::array<std::int32_t, 4> FUsoEixo{};
    std::array<std::array<std::int32_t, 3>, 3> FZona{};
    std::vector<TPalavraColocada> FColocadas;
    std::u16string FLetras;
    std::vector<std::int32_t> FPesos;
    std::int32_t FPesoTotal = 0;
    // Listas de trabalho reutilizadas entre candidatas e entre passagens.
    std::vector<TPosicao> FPosicoes;
    TIndiceDeLetras FIndice;
    std::vector<TOcorrencia> FProblemas;
    std::vector<TOcorrencia> FAchadas;
};

struct TParamsGrelha {
    std::int32_t Lado = 0;
    TModoDirecoes Modo = TModoDirecoes::mdSimples;
    std::int32_t NumPalavras = 0;
    TMascara Forma{}; // do mesmo lado; sem lado (por omissão), o quadrado inteiro
    TDificuldadeGrelha Dificuldade{};
    std::int32_t Secretas = 0; // das NumPalavras, quantas ficam fora da lista
};

// Se as palavras colocadas se repartem bem pelas direções (e pelos eixos, com diagonais); numa grelha em forma,
// com a folga que as linhas dela pedem.
bool EquilibrioAceitavel(const std::vector<TPalavraColocada>& colocadas, std::int32_t numDirecoes,
                         bool emForma = false);

// Marca quantas das palavras colocadas, sorteadas, como secretas; quem chama garante que há mais palavras do que isso.
void MarcarSecretas(std::vector<TPalavraColocada>& palavras, std::int32_t quantas, TGeradorAleatorio& gerador);

// Um puzzle das candidatas (as mais compridas primeiro), com as secretas e pelo menos MinimoPalavras na lista,
// equilibrado e verificado. Falso, com o puzzle vazio, quando não consegue; nunca levanta por si.
bool ConstruirPuzzle(const TParamsGrelha& params, const std::vector<TCandidata>& candidatas,
                     const std::vector<std::u16string>& listaNegra, TGeradorAleatorio& gerador, TPuzzle& puzzle);

} // namespace zelta
