// A tabela das maiúsculas da edição do navegador é a do ICU desta máquina: mudou o ICU, volta-se a gerá-la.
#include <unicode/uchar.h>

#include <gtest/gtest.h>

#include <map>

namespace {

struct TMaiuscula {
    char16_t De;
    char16_t Para;
};
constexpr TMaiuscula Tabela[] = {
#include "core/MaiusculasSimples.inc"
};

TEST(MaiusculasSimples, TabelaDoNavegadorIgualAoIcu) {
    std::map<char16_t, char16_t> tabela;
    for (const TMaiuscula& m : Tabela) {
        tabela[m.De] = m.Para;
    }
    for (UChar32 c = 0x80; c <= 0xFFFF; ++c) {
        const auto it = tabela.find(static_cast<char16_t>(c));
        const UChar32 m = u_toupper(c);
        const UChar32 esperada = m <= 0xFFFF ? m : c;
        ASSERT_EQ(it == tabela.end() ? c : it->second, esperada)
            << "U+" << std::hex << c << ": gerar outra vez com zelta_gerar_maiusculas";
    }
}

} // namespace
