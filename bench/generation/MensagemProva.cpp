// Prova de viabilidade: encher a grelha até sobrarem tantas casas como letras de uma mensagem.
#include "generation/Gerador.hpp"
#include "generation/Formas.hpp"

#include "PalavrasDeTeste.hpp"
#include "core/Recursos.hpp"
#include "core/Texto.hpp"

#include <chrono>
#include <cstdio>
#include <algorithm>

using namespace zelta;

static std::vector<std::u16string> ListaNegra() {
    std::vector<std::u16string> lista;
    const auto bytes = VerRecurso(u"LISTA_NEGRA");
    const std::u16string texto = DeUtf8({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fim = std::min(texto.find(u'\n', inicio), texto.size());
        const std::u16string linha(Aparar(std::u16string_view(texto).substr(inicio, fim - inicio)));
        if (!linha.empty() && linha[0] != u'#') lista.push_back(linha);
        inicio = fim + 1;
    }
    return lista;
}

int main(int argc, char** argv) {
    const auto negra = ListaNegra();
    // As palavras do dicionário embutido: muitas candidatas.
    std::vector<TCandidata> todas;
    {
        const auto bytes = VerRecurso(u"DICIONARIO");
        const std::u16string texto = DeUtf8({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
        std::size_t inicio = 0;
        while (inicio < texto.size() && todas.size() < 40000) {
            const std::size_t fim = std::min(texto.find(u'\n', inicio), texto.size());
            const std::u16string linha(Aparar(std::u16string_view(texto).substr(inicio, fim - inicio)));
            inicio = fim + 1;
            if (linha.empty() || linha[0] == u'#') continue;
            const TLinhaValidada v = ValidarLinha(linha);
            if (v.Aceite && v.Letras.size() >= 4 && v.Letras.size() <= 12 && !EPalindromo(v.Letras))
                todas.push_back({v.Texto, SemAcentos(v.Letras)});
        }
    }
    std::fprintf(stderr, "%zu palavras\n", todas.size());
    const std::u16string letrasMensagem = u"QUEMNAOARRISCANAOPETISCADEVAGARSEVAIAOLONGEAGUAMOLEEMPEDRADURATANTOBATEATEQUEFURA";
    for (int lado : {10, 12, 15, 20}) {
        for (int modo : {0, 1, 2}) {
            int feitos = 0, n = argc > 1 ? std::atoi(argv[1]) : 200;
            double total = 0;
            for (int s = 0; s < n; ++s) {
                TGeradorAleatorio g(static_cast<std::uint32_t>(s * 7919 + lado));
                const auto t0 = std::chrono::steady_clock::now();
                bool ok = false;
                const int alvoMin = lado * lado / 8, alvoMax = std::min(60, lado * lado / 5);
                for (int tentativa = 0; tentativa < 30 && !ok; ++tentativa) {
                    // Candidatas: uma amostra compatível de 120 palavras, as mais compridas primeiro.
                    std::vector<TCandidata> c;
                    for (int k = 0; k < 4000 && c.size() < 120; ++k) {
                        const TCandidata& x = todas[static_cast<std::size_t>(g.Limite(static_cast<std::int32_t>(todas.size())))];
                        if (static_cast<int>(x.Palavra.size()) > lado) continue;
                        bool compat = std::all_of(c.begin(), c.end(), [&](const TCandidata& o) { return PalavrasCompativeis(x.Palavra, o.Palavra, modo == 2); });
                        if (compat) c.push_back(x);
                    }
                    std::stable_sort(c.begin(), c.end(), [](auto& a, auto& b) { return a.Palavra.size() > b.Palavra.size(); });
                    const int alvo = g.Entre(alvoMin, alvoMax);
                    TConstrutor k(TMascara::Cheia(lado), NumDirecoes(static_cast<TModoDirecoes>(modo)), g);
                    if (!k.ColocarAte(c, alvo)) continue;
                    for (int m = 0; m < 5 && !ok; ++m) {
                        const int inicio = g.Limite(static_cast<std::int32_t>(letrasMensagem.size()) - alvo);
                        k.EscreverNasLivres(std::u16string_view(letrasMensagem).substr(static_cast<std::size_t>(inicio), static_cast<std::size_t>(alvo)));
                        ok = k.SemProblemas(negra);
                        if (!ok) {
                            // volta a pôr as livres a zero para outra mensagem: não há API; recomeça
                            break;
                        }
                    }
                }
                total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                feitos += ok ? 1 : 0;
            }
            std::printf("lado %2d modo %d: %5.1f %% feitos, %.2f ms por puzzle\n", lado, modo, 100.0 * feitos / n, total / n);
        }
    }
}
