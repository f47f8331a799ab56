// The evaluator as the pupil waits for it: "=" after a calculation on the pad.
// Budgets: a typical row such as 3,14*2,5²+12/4 under 5 microseconds; a
// 200-character row under 100 microseconds. The "budget_us" counter carries
// the budget beside the measured time.
#include "core/etat.h"
#include "engine/evaluateur.h"
#include "platform/texte.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void calculer(benchmark::State& state, const std::string& haut, const std::string& bas,
              double budget) {
    int16_t code = 0;
    for (auto _ : state) {
        etat.termes[1] = haut;
        etat.termes[2] = bas;
        evaluer(code);
        benchmark::DoNotOptimize(etat.chaines[3].data());
    }
    if (code != 0 || etat.chaines[3].empty()) state.SkipWithError("not computed");
    state.counters["budget_us"] = budget;
    state.counters["longueur"] = static_cast<double>(haut.size() + bas.size());
}

void ligneTypique(benchmark::State& state) {
    calculer(state, cp1252("3,14*2,5²+12/4"), "", 5);
}

void fractionTypique(benchmark::State& state) {
    calculer(state, cp1252("(6+4)*3"), "2*5", 5);
}

// A long pad row: every construct, about 200 characters.
std::string lignelongue() {
    std::string s;
    const std::string motif = cp1252("(12,5+7,5)*2+ã*3²-(þ9+16)/5+4³/(2+6)-1,25*(8-3)+");
    while (s.size() + motif.size() < 199)
        s += motif;
    s += "1";
    while (s.size() < 200)
        s = "0" + s;
    return s;
}

void ligne200(benchmark::State& state) {
    calculer(state, lignelongue(), "", 100);
}

} // namespace

BENCHMARK(ligneTypique)->Unit(benchmark::kMicrosecond);
BENCHMARK(fractionTypique)->Unit(benchmark::kMicrosecond);
BENCHMARK(ligne200)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
