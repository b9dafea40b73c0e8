// Os marcadores do PDF (o índice que o leitor mostra ao lado das páginas), postos na reescrita final: o documento
// pode vir de partes compostas à parte, e só depois de juntas as páginas têm o lugar definitivo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QPDF;

namespace zelta {

struct TMarcadorPdf {
    std::u16string Titulo;
    std::int32_t Pagina = 0; // a partir de 0, pela ordem do documento
    std::int32_t Nivel = 0;  // 0 no topo; um marcador de nível n + 1 pertence ao último de nível n antes dele
    friend bool operator==(const TMarcadorPdf&, const TMarcadorPdf&) = default;
};

// Põe os marcadores no catálogo de q, em vez dos que lá houver: cada um leva à página inteira, e os que têm filhos
// abrem-se fechados (um livro de centenas de puzzles não enche o painel). Os de uma página que o documento não tem
// ficam de fora com os filhos; com a lista vazia, o documento fica como estava.
void PorMarcadores(QPDF& q, const std::vector<TMarcadorPdf>& marcadores);

} // namespace zelta
