// As cores de um documento já lido pelo qpdf nas tintas de uma gráfica: cinzentos em DeviceGray, as outras cores
// em cinzento ou em DeviceCMYK, sem grupos de transparência nem máscaras suaves; e as marcas de um PDF/X-1a:2001
// (intenção de saída, versão, datas).
#pragma once

#include <cstdint>

class QPDF;

namespace zelta {

enum class TModoCores : std::uint8_t {
    // Tudo em DeviceGray, as cores pela luminância; as imagens com máscara suave assentam no branco.
    mcTudoCinzento,
    // Os cinzentos em DeviceGray, as outras cores em DeviceCMYK; as imagens com máscara suave assentam no branco.
    mcCinzentoECmyk
};

// Reescreve os operadores de cor das páginas e dos formulários, as imagens e os grupos de transparência segundo o
// modo. Devolve se alguma cor ficou em DeviceCMYK (o documento precisa então de um perfil CMYK). O que não sabe
// converter (padrões, espaços de cor com nome, imagens que não são de 8 bits por componente) fica como está, e a
// verificação do PDF aponta-o.
bool ConverterCores(QPDF& q, TModoCores modo);

// O catálogo e a informação de um PDF/X-1a:2001: a intenção de saída com o perfil embutido (CMYK ou cinzento), a
// versão PDF/X, /Trapped /False e as datas de criação e de modificação, em segundos desde 1970 (UTC). Levanta
// std::runtime_error quando o perfil não está embutido no programa.
void MarcarComoPdfX(QPDF& q, bool cmyk, std::int64_t data);

// Segundos desde 1970 para as datas de um PDF/X: SOURCE_DATE_EPOCH quando definida (compilações e livros
// reprodutíveis), senão o relógio.
std::int64_t DataDoDocumento();

} // namespace zelta
