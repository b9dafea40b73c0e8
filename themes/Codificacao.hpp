// De bytes a texto: a codificação de um ficheiro de texto adivinhada como um editor a adivinharia.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zelta {

// Como estão escritos os bytes de um texto.
enum class TCodificacao : std::uint8_t { cUtf8, cUtf16Le, cUtf16Be, cWindows1252 };
struct TBytesDeTexto {
    TCodificacao Codificacao;
    std::span<const std::uint8_t> Corpo; // sem a marca de ordem dos bytes
};
// A codificação adivinhada como um editor a adivinharia: UTF-8, UTF-16 com ou sem marca, senão Windows-1252.
TBytesDeTexto Codificacao(std::span<const std::uint8_t> bytes);

// Descodifica bocados de um texto, um de cada vez e na mesma memória, e normaliza-os em NFC: as linhas de um
// ficheiro enorme sem o ter todo descodificado. Os bocados de UTF-8 acabam entre caracteres; os de UTF-16 têm o
// texto todo (um byte solto no fim é um carácter cortado).
class TDescodificador {
public:
    explicit TDescodificador(TCodificacao codificacao);
    // O texto dos bytes; vale até à chamada seguinte.
    std::u16string_view operator()(std::span<const std::uint8_t> bytes);

private:
    TCodificacao FCodificacao;
    std::u16string FTexto;
};

// Se os bytes, a partir de inicio, são UTF-8 bem formado (sem bytes soltos nem sequências cortadas).
bool Utf8Valido(std::span<const std::uint8_t> bytes, std::size_t inicio);
// O texto todo de uma vez, na Codificacao dos bytes, sem a marca de ordem dos bytes e em NFC.
std::u16string BytesParaTexto(std::span<const std::uint8_t> bytes);
// Um programa, uma imagem ou um arquivo, não texto: sem marca de UTF-16 e com algum byte zero no primeiro
// mebibyte (o UTF-16 sem marca reconhece-se antes; um texto em UTF-8 ou Windows-1252 nunca tem zeros).
bool PareceBinario(std::span<const std::uint8_t> bytes);
// Zeros em quase todos os bytes pares ou em quase todos os ímpares, sem marca: o texto parece UTF-16 (com
// ou sem descodificação válida).
bool PareceUtf16SemMarca(std::span<const std::uint8_t> bytes);

} // namespace zelta
