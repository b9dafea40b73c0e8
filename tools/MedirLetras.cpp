// Corre na compilação: confere que cada letra do livro (normal e negrito) tem todas as unidades da lista e grava
// a tabela das larguras da normal, em maiúsculas e em minúsculas, lidas pelo FreeType dos mesmos ficheiros que ficam
// embutidos no programa. «MedirLetras SAIDA.cpp NORMAL NEGRITO [NORMAL NEGRITO]...», pela ordem de TFonteLivro.
#include "print/LargurasDasLetras.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using zelta::detalhe::NumLetrasDaLista;
using zelta::detalhe::UnidadesDaLista;

std::string Utf8(char16_t c) {
    std::string r;
    if (c < 0x80) {
        r += static_cast<char>(c);
    } else if (c < 0x800) {
        r += static_cast<char>(0xC0 | (c >> 6));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        r += static_cast<char>(0xE0 | (c >> 12));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    }
    return r;
}

struct TMedida {
    long UnidadesPorEm = 0;
    std::vector<long> Avancos;
    std::vector<long> AvancosMinusculas;
};

// As larguras de cada unidade da lista numa fonte, em unidades da fonte; falha quando falta uma delas, que no
// PDF sairia numa caixa vazia.
bool Medir(FT_Library lib, const char* ficheiro, TMedida& m) {
    FT_Face face = nullptr;
    if (FT_New_Face(lib, ficheiro, 0, &face) != 0) {
        std::fprintf(stderr, "MedirLetras: não consigo ler a fonte %s\n", ficheiro);
        return false;
    }
    bool ok = true;
    m.UnidadesPorEm = face->units_per_EM;
    const auto avanco = [&](char16_t c) {
        const FT_UInt glifo = FT_Get_Char_Index(face, c);
        FT_Fixed a = 0;
        if (glifo == 0 || FT_Get_Advance(face, glifo, FT_LOAD_NO_SCALE, &a) != 0) {
            std::fprintf(stderr, "MedirLetras: a fonte %s não tem «%s»\n", ficheiro, Utf8(c).c_str());
            ok = false;
        }
        return static_cast<long>(a);
    };
    for (const char16_t c : UnidadesDaLista) {
        m.Avancos.push_back(avanco(c));
        m.AvancosMinusculas.push_back(avanco(zelta::detalhe::MinusculaDaLista(c)));
    }
    FT_Done_Face(face);
    return ok && m.UnidadesPorEm > 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || (argc - 2) % 2 != 0) {
        std::fprintf(stderr, "uso: MedirLetras SAIDA.cpp NORMAL NEGRITO [NORMAL NEGRITO]...\n");
        return 2;
    }
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        std::fprintf(stderr, "MedirLetras: não foi possível iniciar o FreeType\n");
        return 1;
    }
    std::string tabela;
    bool ok = true;
    for (int i = 2; i < argc; i += 2) {
        TMedida normal;
        TMedida negrito;
        ok = Medir(lib, argv[i], normal) && ok;
        ok = Medir(lib, argv[i + 1], negrito) && ok;
        if (!ok) {
            continue;
        }
        const auto linha = [](const std::vector<long>& avancos) {
            const long maisLarga = *std::max_element(avancos.begin(), avancos.begin() + NumLetrasDaLista);
            std::string r = std::to_string(maisLarga) + ", {";
            for (std::size_t k = 0; k < avancos.size(); ++k) {
                r += (k == 0 ? "" : ", ") + std::to_string(avancos[k]);
            }
            return r + "}";
        };
        const std::string nome = argv[i];
        // A maior letra do negrito, em unidades da normal e arredondada para cima: é um teto.
        const long negritoMaisLarga = std::max(
            *std::max_element(negrito.Avancos.begin(), negrito.Avancos.begin() + NumLetrasDaLista),
            *std::max_element(negrito.AvancosMinusculas.begin(), negrito.AvancosMinusculas.begin() + NumLetrasDaLista));
        const long maisLargaNegrito =
            (negritoMaisLarga * normal.UnidadesPorEm + negrito.UnidadesPorEm - 1) / negrito.UnidadesPorEm;
        tabela += "    // " + nome.substr(nome.find_last_of('/') + 1) + "\n    {" +
                  std::to_string(normal.UnidadesPorEm) + ", " + linha(normal.Avancos) + ", " +
                  linha(normal.AvancosMinusculas) + ", " + std::to_string(maisLargaNegrito) + "},\n";
    }
    FT_Done_FreeType(lib);
    if (!ok) {
        return 1;
    }
    std::ofstream saida(argv[1], std::ios::binary | std::ios::trunc);
    saida << "// Gerado na compilação por tools/MedirLetras.cpp a partir das fontes embutidas: não editar.\n"
             "#include \"print/LargurasDasLetras.hpp\"\n\n"
             "namespace zelta::detalhe {\n\n"
             "const TLargurasDaLetra LargurasDasLetras[] = {\n"
          << tabela << "};\n\n} // namespace zelta::detalhe\n";
    saida.close();
    if (!saida) {
        std::fprintf(stderr, "MedirLetras: não consigo gravar %s\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
