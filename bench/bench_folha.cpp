// A whole chord sheet of 200 lines (chord lines over lyrics, labels, bracket
// chords) transposed a semitone, by direction and in the song's key, and the
// same song turned into ChordPro.
#include <benchmark/benchmark.h>

#include <string>

#include "IdiomaBench.h"
#include "import/FolhaCifra.h"

namespace {

std::string folha200Linhas() {
    const char* const kEstrofe[] = {
        "Intro: Am  F  C  G  (x2)",
        "[Chorus]",
        "Am          F              C        G",
        "Down by the river where the willows grow",
        "Em7(9)      A7/C#     Dm7       G7(13)",
        "I met a girl with a ribbon in her hair",
        "| Am | F | C | G :|",
        "She [C]said the water's [G/B]cold and [Am]slow",
        "N.C.",
        "But the summer's always there",
    };
    std::string folha;
    for (int i = 0; i < 200; ++i) folha += std::string(kEstrofe[i % 10]) + "\n";
    return folha;
}

// The IdiomaBench is static, so the English environment is built once, at the first run of either
// capture, and kept for both. Each iteration counts the sheet's 200 lines as items.
void BM_TransporFolha200Linhas(benchmark::State& state, GrafiaTransposicao grafia) {
    static IdiomaBench idioma("English");
    const std::string folha = folha200Linhas();
    for (auto _ : state) {
        benchmark::DoNotOptimize(folhaCifra::transpor(folha, 1, kTransporAcima, FormatoFolha::Texto, grafia));
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
// The two captures differ only in the GrafiaTransposicao passed, Direcao or Tom, so their times
// compare the two ways the transposed chords are written.
BENCHMARK_CAPTURE(BM_TransporFolha200Linhas, direction, GrafiaTransposicao::Direcao)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TransporFolha200Linhas, key, GrafiaTransposicao::Tom)->Unit(benchmark::kMillisecond);

// No item count is set here, so only the time of one whole conversion is reported.
void BM_FolhaParaChordPro(benchmark::State& state) {
    static IdiomaBench idioma("English");
    const std::string folha = folha200Linhas();
    for (auto _ : state) {
        benchmark::DoNotOptimize(folhaCifra::converter(folha, FormatoFolha::Texto, FormatoFolha::ChordPro));
    }
}
BENCHMARK(BM_FolhaParaChordPro)->Unit(benchmark::kMillisecond);

}  // namespace
