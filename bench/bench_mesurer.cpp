// The guided measurement items at scale 3.2, the largest: one frame of the
// ball rolling round the pool (the background restored under the last place,
// the ball drawn at the next), a whole label slide across a garden (each step
// restores, masks and draws the label), and a pause of the animations, whose
// processor time shows that the pause sleeps; one picture of the wheel's turn.
#include "activities/mesurerlogique.h"
#include "activities/mesurertrace.h"
#include "activities/roue.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/activites.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "platform/ecran.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/temps.h"

#include "joueur.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The player on a lesson of guided items of this code, at scale 3.2, pauses instant.
Feuille4& ouvrirjoueur(int code) {
    pausesinstantanees(true);
    return ouvrirleconcodee(code);
}

void BM_pasballon(benchmark::State& s) {
    Feuille4& f = ouvrirjoueur(303);
    Piscine p = tirerpiscine(false, 0, [] { return 0.5; });
    const auto chemin = cheminballon(p);
    Sprite fond(f.fenetre, 0, 600, 4800, 4200);
    size_t i = 1;
    for (auto _ : s) {
        fond.restaurer(chemin[i - 1][0], chemin[i - 1][1], 330, 330);
        imageballon(f.fenetre, chemin[i][0], chemin[i][1], i % 2 ? 1006 : 1005);
        i = i + 1 < chemin.size() ? i + 1 : 1;
    }
}
BENCHMARK(BM_pasballon)->Unit(benchmark::kMicrosecond);

void BM_glissementetiquette(benchmark::State& s) {
    ouvrirjoueur(304);
    // 3000 across in steps of 120: 26 steps.
    for (auto _ : s)
        glisseretiquette("9 m", 300, 2400, 3300, 2400, 120, 0.08);
    s.counters["pas"] =
        benchmark::Counter(26 * static_cast<double>(s.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_glissementetiquette)->Unit(benchmark::kMillisecond);

// One picture of the wheel's turn: the strip cleared, the wheel copied, the mark.
void BM_pasroue(benchmark::State& s) {
    Feuille4& f = ouvrirjoueur(309);
    int i = 0;
    for (auto _ : s) {
        pasroue(f.fenetre, i + 1);
        i = (i + 1) % 12;
    }
}
BENCHMARK(BM_pasroue)->Unit(benchmark::kMicrosecond);

// Real time 40 ms; the processor time stays near nothing.
void BM_pauseanimation(benchmark::State& s) {
    ouvrirjoueur(302);
    pausesinstantanees(false);
    for (auto _ : s)
        pause(0.04);
    pausesinstantanees(true);
}
BENCHMARK(BM_pauseanimation)->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    detruirefenetreprincipale();
    return 0;
}
