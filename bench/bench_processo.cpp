// The command-line tool as a script sees it: a whole process per symbol
// (start-up, language and data loading included), and batch mode reading
// 10,000 symbols in one process. Times are wall-clock; the tool runs as a
// child, so the CPU column of this program means nothing here.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string kCli = std::string(BRELVIO_APP_DIR) + "/brelvio-cli";

// Runs the tool with its output thrown away and `entrada` (a file) on standard input.
bool rodar(const std::vector<std::string>& argumentos, const char* entrada = "/dev/null") {
    std::vector<char*> argv;
    std::string programa = kCli;
    argv.push_back(programa.data());
    std::vector<std::string> copia = argumentos;
    for (auto& a : copia) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 0, entrada, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int erro = posix_spawn(&pid, kCli.c_str(), &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    if (erro != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ProcessoInterpret(benchmark::State& state) {
    for (auto _ : state) {
        if (!rodar({"--json", "interpret", "C"})) {
            state.SkipWithError("brelvio-cli interpret C failed");
            break;
        }
    }
}
BENCHMARK(BM_ProcessoInterpret)->Unit(benchmark::kMillisecond)->UseRealTime();

// Symbols in both notations' spellings, plain to altered, slash chords included.
void BM_ProcessoLote10000(benchmark::State& state) {
    const std::vector<std::string> raizes = {"C", "C#", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    const std::vector<std::string> tipos = {"", "m", "7", "m7", "7M", "maj7", "7(9)", "m7(b5)", "º", "6", "m6",
                                            "7(b13)", "sus4", "7/9", "add9", "9"};
    char nome[] = "/tmp/brelvio-bench-loteXXXXXX";
    const int fd = mkstemp(nome);
    if (fd < 0) {
        state.SkipWithError("no temporary file");
        return;
    }
    close(fd);
    constexpr int kSimbolos = 10000;
    {
        std::ofstream arquivo(nome);
        for (int i = 0; i < kSimbolos; ++i) {
            arquivo << raizes[static_cast<size_t>(i) % raizes.size()]
                    << tipos[static_cast<size_t>(i / 13) % tipos.size()] << '\n';
        }
    }
    for (auto _ : state) {
        if (!rodar({"--json", "interpret", "-"}, nome)) {
            state.SkipWithError("brelvio-cli interpret - failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kSimbolos);
    std::remove(nome);
}
BENCHMARK(BM_ProcessoLote10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
