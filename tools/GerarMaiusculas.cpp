// Escreve core/MaiusculasSimples.inc: a maiúscula simples do ICU de cada unidade fora do ASCII que muda, para a
// edição do navegador, que não tem o ICU. «zelta_gerar_maiusculas > core/MaiusculasSimples.inc» depois de mudar
// de versão do ICU; o teste MaiusculasSimples confirma que a tabela continua igual ao ICU.
#include <unicode/uchar.h>

#include <cstdio>

int main() {
    std::printf("// Gerado por tools/GerarMaiusculas.cpp a partir do ICU: não editar.\n");
    int n = 0;
    for (UChar32 c = 0x80; c <= 0xFFFF; ++c) {
        const UChar32 m = u_toupper(c);
        if ((c & 0xF800) != 0xD800 && m != c && m <= 0xFFFF) {
            std::printf("%s{0x%04X, 0x%04X},", n % 6 == 0 ? (n == 0 ? "" : "\n") : " ", static_cast<unsigned>(c),
                        static_cast<unsigned>(m));
            ++n;
        }
    }
    std::printf("\n");
    return 0;
}
