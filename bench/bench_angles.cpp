// The angle items at scale 3.2, the largest: an arrow key in the drawing
// exercise (the pupil's angle cleared and drawn again), the protractor drawn
// whole (picture, band, half circle, 37 ticks, numbers), and an angle item
// started (the screen, the statement, the angle, the protractor, the keypad).
#include "activities/angles.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/activites.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "platform/ecran.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"

#include "joueur.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

void BM_flechetrace(benchmark::State& s) {
    Feuille4& f = ouvrirleconcodee(711);
    const Joueur& j = joueur();
    bool ouvrir = true;
    for (auto _ : s) {
        // Up to 170 degrees and back, one key at a time.
        if (j.angletrace >= 170)
            ouvrir = false;
        else if (j.angletrace <= 20)
            ouvrir = true;
        f.Form_touchebas(ouvrir ? 38 : 40);
    }
}
BENCHMARK(BM_flechetrace)->Unit(benchmark::kMicrosecond);

void BM_rapporteur(benchmark::State& s) {
    ouvrirleconcodee(711);
    for (auto _ : s)
        rapporteur(5175, 2340);
}
BENCHMARK(BM_rapporteur)->Unit(benchmark::kMicrosecond);

void BM_itemangle(benchmark::State& s) {
    Feuille4& f = ouvrirleconcodee(702);
    for (auto _ : s)
        f.presenteritem(0);
}
BENCHMARK(BM_itemangle)->Unit(benchmark::kMillisecond);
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
