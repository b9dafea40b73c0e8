// Peças partilhadas pelas unidades dos temas e que não fazem parte da interface: conversão de caminhos,
// corte em linhas sem cópias e o leitor de temas linha a linha.
#pragma once

#include "core/ConjuntoDeFormas.hpp"
#include "core/Texto.hpp"
#include "themes/Codificacao.hpp"
#include "themes/LeituraTema.hpp"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelta::detalhe {

inline std::u16string TextoDoCaminho(const std::filesystem::path& caminho) {
    const std::u8string s = caminho.u8string();
    return DeUtf8(std::string_view(reinterpret_cast<const char*>(s.data()), s.size()));
}

// O nome sem a última extensão: a.b.txt → a.b, .txt → vazio, Aves → Aves. Ao contrário de path::stem,
// um nome que começa por ponto também perde a extensão.
inline std::u16string_view SemUltimaExtensao(std::u16string_view nome) {
    const auto ponto = nome.rfind(u'.');
    return ponto == std::u16string_view::npos ? nome : nome.substr(0, ponto);
}

// Uma linha acaba no primeiro CR ou LF; depois salta-se um CR e a seguir um LF. Sem linha vazia no fim. Serve o
// texto descodificado e os bytes de um texto de 8 bits, onde CR e LF são sempre esses bytes.
template <typename C, typename F> void ParaCadaLinha(std::basic_string_view<C> texto, F&& fazer) {
    std::size_t i = 0;
    while (i < texto.size()) {
        std::size_t fim = i;
        while (fim < texto.size() && texto[fim] != C('\r') && texto[fim] != C('\n')) ++fim;
        fazer(texto.substr(i, fim - i));
        i = fim;
        if (i < texto.size() && texto[i] == C('\r')) {
            ++i;
        }
        if (i < texto.size() && texto[i] == C('\n')) {
            ++i;
        }
    }
}
template <typename F> void ParaCadaLinha(std::u16string_view texto, F&& fazer) {
    ParaCadaLinha<char16_t>(texto, std::forward<F>(fazer));
}

// As linhas dos bytes de um texto, cada uma descodificada e em NFC, como as de BytesParaTexto. O texto todo
// descodificado de uma vez pesava o dobro dos bytes e era o pico da leitura de um tema enorme. O UTF-16, que
// nos bytes já pesa o mesmo que descodificado, descodifica-se de uma vez.
template <typename F> void ParaCadaLinhaDosBytes(std::span<const std::uint8_t> bytes, F&& fazer) {
    const TBytesDeTexto texto = Codificacao(bytes);
    TDescodificador descodificar(texto.Codificacao);
    if (texto.Codificacao == TCodificacao::cUtf16Le || texto.Codificacao == TCodificacao::cUtf16Be) {
        ParaCadaLinha(descodificar(texto.Corpo), fazer);
        return;
    }
    const std::string_view corpo(reinterpret_cast<const char*>(texto.Corpo.data()), texto.Corpo.size());
    ParaCadaLinha<char>(corpo, [&](std::string_view linha) {
        fazer(descodificar({reinterpret_cast<const std::uint8_t*>(linha.data()), linha.size()}));
    });
}

// Lê um tema linha a linha, sem guardar as linhas; LerTema e a leitura de ficheiros usam-no. Só a contar, não
// constrói as palavras: guarda as letras das aceites seguidas num só texto, o bastante para ver repetidas, e o
// resumo de um tema enorme cabe em poucas dezenas de bytes por palavra.
class TLeitorTema {
public:
    explicit TLeitorTema(std::u16string_view nomePorOmissao, bool soContar = false);
    TLeitorTema(const TLeitorTema&) = delete;
    TLeitorTema& operator=(const TLeitorTema&) = delete;

    // Só antes da primeira linha: o número de palavras que se espera e as letras que podem ter no máximo.
    void Reservar(std::size_t palavras, std::size_t letras = 0);
    // Verificado de 16 384 em 16 384 linhas: ELeituraCancelada.
    void Cancelar(const std::atomic<bool>* cancelar) { FCancelar = cancelar; }
    // As palavras aceites, escritas uma por linha em UTF-8 com CR LF, não podem passar de bytes: EZelta.
    void LimitarEscrita(std::uint64_t bytes) { FLimiteEscrita = bytes; }
    // Uma linha com mais letras do que isto não cabe em nenhuma grelha: rejeitada, com o porquê.
    void LimitarLetras(std::size_t letras) { FMaxLetras = letras; }
    void Linha(std::u16string_view linha);
    // Uma entrada com o número da linha que o relatório dá (as várias entradas de uma linha têm o mesmo).
    void Linha(std::u16string_view linha, std::size_t numero);
    TTemaLido Fim();
    // Só a contar: a maior palavra aceite, em letras.
    std::int32_t MaiorPalavra() const { return FMaior; }

private:
    void Cabecalho(std::u16string_view resto);
    void Aceitar(std::u16string_view linha);
    void Rejeitar(std::u16string_view linha, std::u16string_view motivo);
    void Contar(std::u16string_view linha);
    // Insere a última forma no conjunto das vistas; falso quando as mesmas letras já lá estavam.
    bool Nova();
    void Escrita(std::size_t bytes);
    // Uma linha aparada já na forma final (maiúsculas do alfabeto, juntores só por dentro, sem espaços
    // duplos): o número de letras, ou 0 quando é preciso validar.
    static std::size_t JaLimpa(std::u16string_view linha);

    TTemaLido FLido;
    std::size_t FNumero = 0;
    TConjuntoDeFormas FVistas;
    const std::atomic<bool>* FCancelar = nullptr;
    std::uint64_t FLimiteEscrita = 0; // 0 = sem limite
    std::size_t FMaxLetras = 0;       // 0 = sem limite
    std::uint64_t FEscritos = 0;
    bool FSoContar = false;
    std::u16string FLetrasDaLinha;      // a ler: as letras da linha, antes de irem para o tema
    std::u16string FLetras;             // só a contar: as letras das aceites, seguidas
    std::vector<std::uint32_t> FInicio; // só a contar: onde começa cada uma, e no fim o fim da última
    std::int32_t FMaior = 0;
};

// O nome por omissão do tema de um ficheiro: sem a última extensão, sem controlos, em NFC, aparado.
std::u16string NomeDoFicheiro(const std::filesystem::path& caminho);
// Sem marca só se aceita UTF-16 que se descodifica sem falhas; 0 = não parece UTF-16, 1 = little endian,
// 2 = big endian (o que Utf16SemMarca adivinha).
bool Utf16SemFalhas(std::span<const std::uint8_t> bytes, bool bigEndian);
int Utf16SemMarca(std::span<const std::uint8_t> bytes);

// Os bytes de um ficheiro de tema; recusa com uma frase o que parece UTF-16 sem marca e não se descodifica assim,
// e o que não parece texto.
std::vector<std::uint8_t> BytesDeTema(const std::filesystem::path& caminho, const std::atomic<bool>* cancelar,
                                      std::uint64_t limite);
// Como ler um ficheiro de tema: a biblioteca só conta, a importação põe tetos ao que vai escrever.
struct TOpcoesLeitura {
    bool SoContar = false;
    std::uint64_t LimiteEscrita = 0; // o teto do que se escreveria; 0 = sem teto
    std::size_t MaxLetras = 0;       // linhas com mais letras rejeitadas; 0 = sem limite
    std::int32_t* Maior = nullptr;   // recebe a maior palavra aceite, em letras
};
// O tema dos bytes de um texto, descodificados linha a linha.
TTemaLido LerTemaDosBytes(std::span<const std::uint8_t> bytes, std::u16string_view nomePorOmissao,
                          const std::atomic<bool>* cancelar = nullptr, const TOpcoesLeitura& opcoes = {});
TTemaLido LerTemaDeFicheiro(const std::filesystem::path& caminho, const std::atomic<bool>* cancelar,
                            const TOpcoesLeitura& opcoes);

} // namespace zelta::detalhe
