// Mede os níveis de dificuldade em 500 puzzles cada (cinco livros de 100, 15 × 15, Mix de Temas) e escreve a tabela
// do LEIAME: palavras ao contrário, casas cruzadas, inícios falsos por grelha e o esforço por palavra.
// Corre com: zelta_medir_dificuldade [lado]
#include "book/Dificuldade.hpp"
#include "book/Livro.hpp"
#include "book/Opcoes.hpp"
#include "core/Texto.hpp"
#include "themes/Biblioteca.hpp"
#include "themes/Catalogo.hpp"
#include "themes/Dicionario.hpp"
#include "tools/Medidas.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

using namespace zelta;

namespace {

constexpr std::int32_t Livros = 5;

struct TSoma {
    std::int64_t Puzzles = 0;
    std::int64_t Palavras = 0;
    std::int64_t AoContrario = 0;
    std::int64_t Cruzamentos = 0;
    std::int64_t InicioFalsos = 0;
    std::int64_t Esforco = 0;
};

TSoma MedirNivel(TDificuldade dificuldade, std::int32_t lado, const TRefsTemas& temas,
                 const std::vector<std::u16string>& listaNegra) {
    TConfigLivro c = ConfigPorOmissao();
    DefinirEntrada(c, EntradaMix);
    c.Lado = lado;
    c.NumPuzzles = 100;
    c.Dificuldade = dificuldade;
    c = AjustarAosIntervalos(OpcoesDaDificuldade(c), IntervalosDoLivro(c, temas));
    TSoma soma;
    for (std::int32_t livro = 1; livro <= Livros; ++livro) {
        c.Semente = static_cast<std::uint32_t>(livro);
        TRelatorioLivro relatorio;
        for (const TPuzzle& p : GerarPuzzles(c, temas, listaNegra, {}, relatorio)) {
            const TMedidasDoPuzzle m = MedirPuzzle(p, NumDirecoes(GrelhaDoNivel(c, p.Nivel).Modo));
            ++soma.Puzzles;
            soma.Palavras += m.Palavras;
            soma.AoContrario += m.AoContrario;
            soma.Cruzamentos += m.Cruzamentos;
            soma.InicioFalsos += m.InicioFalsos;
            soma.Esforco += m.Esforco;
        }
    }
    return soma;
}

} // namespace

int main(int argc, char** argv) {
    const std::int32_t lado = argc > 1 ? std::stoi(argv[1]) : 15;
    std::vector<TTema> proprios = CarregarTemas(std::filesystem::path("/nao/existe"));
    const TRefsTemas temas = RefsDe(proprios);
    const std::vector<std::u16string> listaNegra = ListaNegraDoRecurso();
    std::printf(
        "| nível | puzzles | palavras | ao contrário | casas cruzadas | inícios falsos | esforço por palavra |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    const TDificuldade niveis[] = {TDificuldade::dfNenhuma, TDificuldade::dfFacil, TDificuldade::dfMedia,
                                   TDificuldade::dfDificil, TDificuldade::dfMuitoDificil};
    for (const TDificuldade d : niveis) {
        const TSoma s = MedirNivel(d, lado, temas, listaNegra);
        const double puzzles = static_cast<double>(s.Puzzles);
        std::printf("| %s | %lld | %.1f | %.0f %% | %.1f | %.1f | %.0f |\n", ParaUtf8(RotuloDaDificuldade(d)).c_str(),
                    static_cast<long long>(s.Puzzles), static_cast<double>(s.Palavras) / puzzles,
                    100.0 * static_cast<double>(s.AoContrario) / static_cast<double>(s.Palavras),
                    static_cast<double>(s.Cruzamentos) / puzzles, static_cast<double>(s.InicioFalsos) / puzzles,
                    static_cast<double>(s.Esforco) / static_cast<double>(s.Palavras));
    }
    return 0;
}
