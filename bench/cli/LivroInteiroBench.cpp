// O livro inteiro como o utilizador o pede: do arranque do zelta-livro ao PDF e ao JSON fechados, com o
// tamanho do PDF e o pico de memória do processo.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

void LivroInteiro(benchmark::State& estado, std::vector<std::string> opcoes) {
    const fs::path pasta = fs::temp_directory_path() / ("zelta-bench-livro-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    const std::string pdf = (pasta / "livro.pdf").string();
    const std::string json = (pasta / "livro.json").string();
    std::vector<std::string> args{ZELTA_LIVRO};
    args.insert(args.end(), opcoes.begin(), opcoes.end());
    args.insert(args.end(), {"--saida", pdf, "--json", json});
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t accoes;
    posix_spawn_file_actions_init(&accoes);
    posix_spawn_file_actions_addopen(&accoes, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&accoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    long picoKb = 0;
    for (auto _ : estado) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &accoes, nullptr, argv.data(), environ) != 0) {
            estado.SkipWithError("não foi possível arrancar o zelta-livro");
            break;
        }
        int saida = 0;
        rusage uso{};
        ::wait4(pid, &saida, 0, &uso);
        if (!WIFEXITED(saida) || (WEXITSTATUS(saida) != 0 && WEXITSTATUS(saida) != 3)) {
            estado.SkipWithError("o zelta-livro falhou");
            break;
        }
        picoKb = std::max(picoKb, uso.ru_maxrss);
    }
    posix_spawn_file_actions_destroy(&accoes);
    if (fs::exists(pdf)) {
        estado.counters["KB"] = static_cast<double>(fs::file_size(pdf)) / 1000;
    }
    estado.counters["MB_pico"] = static_cast<double>(picoKb) / 1024;
    fs::remove_all(pasta);
}

// Livros com as palavras de cada lado; o grupo por omissão quando não se diz o livro.
const std::vector<std::string> Dicionario{"--livro", "Dicionário"};

std::vector<std::string> Livro(std::string lado, std::string palavras, std::string puzzles,
                               const std::vector<std::string>& grupo) {
    std::vector<std::string> r{"--semente",  "20261210", "--tamanho", lado,
                               "--palavras", palavras,   "--puzzles", puzzles};
    r.insert(r.end(), grupo.begin(), grupo.end());
    return r;
}

BENCHMARK_CAPTURE(LivroInteiro, Dicionario_20x20_100, Livro("20", "30", "100", Dicionario))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// O mesmo livro noutra letra: a Andika e a OpenDyslexic embutidas, ao lado da Liberation Sans de cima.
BENCHMARK_CAPTURE(LivroInteiro, Dicionario_20x20_100_Andika,
                  Livro("20", "30", "100", {"--livro", "Dicionário", "--fonte", "andika"}))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(LivroInteiro, Dicionario_20x20_100_OpenDyslexic,
                  Livro("20", "30", "100", {"--livro", "Dicionário", "--fonte", "opendyslexic"}))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(LivroInteiro, Omissao_20x20_100, Livro("20", "30", "100", {}))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// O maior livro que se pode pedir, ao lado do de 100.
BENCHMARK_CAPTURE(LivroInteiro, Dicionario_20x20_500, Livro("20", "30", "500", Dicionario))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(LivroInteiro, Dicionario_20x20_1, Livro("20", "30", "1", Dicionario))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(LivroInteiro, Dicionario_15x15_100, Livro("15", "20", "100", Dicionario))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(LivroInteiro, Omissao_15x15_100, Livro("15", "20", "100", {}))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(LivroInteiro, Dicionario_10x10_100, Livro("10", "10", "100", Dicionario))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(LivroInteiro, Omissao_10x10_100, Livro("10", "10", "100", {}))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

namespace {

// Uma pasta de temas com um tema de um milhão de palavras distintas, uma em cada quatro com acento, feita uma vez
// por processo: o livro que o usa mostra a memória que um tema enorme custa.
class TPastaComTemaEnorme {
public:
    TPastaComTemaEnorme() : FPasta(fs::temp_directory_path() / ("zelta-bench-temas-" + std::to_string(::getpid()))) {
        static const char* const letras[] = {"A", "B", "C", "D", "E", "F", "G", "I", "L", "M", "N", "O",
                                             "P", "R", "S", "T", "U", "V", "Ã", "É", "Ç", "Ó", "Ú", "Ê"};
        fs::create_directories(FPasta);
        std::ofstream f(FPasta / "Enorme.txt", std::ios::binary);
        f << "# Tema: Enorme\r\n# Grupo: Grandes\r\n";
        for (std::uint32_t n = 0; n < 1000000; ++n) {
            std::string palavra = "CA";
            for (std::uint32_t x = n + 1; x > 0; x /= 24) {
                palavra += letras[x % 24];
            }
            f << palavra << "\r\n";
        }
    }
    ~TPastaComTemaEnorme() {
        std::error_code ec;
        fs::remove_all(FPasta, ec);
    }
    std::string Caminho() const { return FPasta.string(); }

private:
    fs::path FPasta;
};

void LivroComTemaEnorme(benchmark::State& estado, const std::string& livro) {
    static const TPastaComTemaEnorme pasta;
    LivroInteiro(estado, {"--temas", pasta.Caminho(), "--livro", livro, "--puzzles", "10", "--semente", "1"});
}

BENCHMARK_CAPTURE(LivroComTemaEnorme, Mix_10, "Mix de Temas")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(LivroComTemaEnorme, Grupo_10, "Grandes")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
