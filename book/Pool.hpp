// O pool de um livro: as palavras dos temas que cabem nas opções, sem repetidas, cada uma com a sua posição.
#pragma once

#include "book/Config.hpp"
#include "core/ConjuntoDeFormas.hpp"
#include "core/PalavrasTema.hpp"
#include "themes/Tema.hpp"

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

// Um item do pool: vistas sobre o bloco dele, que valem enquanto o pool existir.
struct TItemPool {
    std::u16string_view Texto;
    std::u16string_view Palavra; // as letras que vão para a grelha
    friend bool operator==(const TItemPool&, const TItemPool&) = default;
};

// Um pool e a posição de cada palavra nele: o conjunto das formas que o montou, que já as tem todas, sem
// repetidas, pela ordem dos itens. O pool não copia as palavras: cada item aponta a sua no tema e só guarda à parte
// a forma da grelha que não é as letras dela (sem acentos, num livro sem eles). Um pool do tamanho de um tema
// enorme pesa assim oito bytes por item, mais o conjunto. Os temas têm de viver mais do que o pool.
class TPoolIndexado {
public:
    std::size_t Tamanho() const { return FItens.size(); }
    TItemPool Item(std::size_t i) const;
    // A posição do item cujas letras são palavra, ou −1.
    std::int32_t Posicao(std::u16string_view palavra) const;

private:
    friend TPoolIndexado PoolDosTemas(std::span<const TTema* const> temas, const TConfigLivro& config);

    struct TItem {
        std::uint32_t Palavra; // nas palavras de todos os temas, seguidas
        std::uint32_t Forma;   // o início da forma em FFormas, mais um; 0 = as letras da palavra
    };

    std::u16string_view Forma(std::size_t i) const { return Item(i).Palavra; }

    std::vector<const TPalavrasTema*> FTemas;
    std::vector<std::uint32_t> FInicios; // a primeira palavra de cada tema nas palavras seguidas
    std::vector<TItem> FItens;
    std::u16string FFormas;
    TConjuntoDeFormas FPalavras;
};

// Memória de trabalho da contagem dos pools. Quem conta muitas vezes (a análise das opções corre a cada
// mudança) guarda uma e passa sempre a mesma: pedir de novo a memória do dicionário inteiro custava quase
// tanto como a própria contagem.
struct TTrabalhoDoPool {
    std::u16string Dobradas; // as formas sem acentos; a reserva impede que as vistas se invalidem
    std::vector<std::u16string_view> Formas;
    TConjuntoDeFormas Vistas;
};

// As palavras dos temas que cabem nas opções, sem repetidas nem (com todas as direções) palíndromos, pela
// ordem dos temas, com a posição de cada palavra para a escolha consultar os usos sem procurar. O pool vê as
// palavras dos temas: vale enquanto eles existirem.
TPoolIndexado PoolDosTemas(std::span<const TTema* const> temas, const TConfigLivro& config);
// O comprimento de PoolDosTemas, sem construir os itens, contado só até ate: quem só quer saber se chegam
// tantas palavras para no primeiro bocado do dicionário em vez de o percorrer todo.
std::int32_t TamanhoDoPool(std::span<const TTema* const> temas, const TConfigLivro& config, TTrabalhoDoPool& trabalho,
                           std::int32_t ate = std::numeric_limits<std::int32_t>::max());
std::int32_t TamanhoDoPool(std::span<const TTema* const> temas, const TConfigLivro& config);
} // namespace zelta
