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

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The player on a lesson of angle items of this code, at scale 3.2.
Feuille4& ouvrirjoueur(int code) {
    const double echelle = 3.2;
    simulerecran({static_cast<int>(640 * echelle), static_cast<int>(480 * echelle), 15});
    detruirefenetreprincipale();
    creerfenetreprincipale();
    etat.dossierlogiciel =
        (fs::path(__FILE__).parent_path().parent_path() / "data").string() + separateur;
    brancheractivites();
    viderregistre();
    enregistrerecran("Feuille4", [] { return std::make_unique<Feuille4>(); });
    for (size_t i = 1; i <= 4; ++i) {
        etat.enonce[1][i] = "/";
        etat.reponses[i] = std::to_string(code);
    }
    etat.progression = 40;
    fixerhasard(7);
    ouvrirdansprincipale("Feuille4");
    return *static_cast<Feuille4*>(ecran("Feuille4"));
}

void BM_flechetrace(benchmark::State& s) {
    Feuille4& f = ouvrirjoueur(711);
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
    ouvrirjoueur(711);
    for (auto _ : s)
        rapporteur(5175, 2340);
}
BENCHMARK(BM_rapporteur)->Unit(benchmark::kMicrosecond);

void BM_itemangle(benchmark::State& s) {
    Feuille4& f = ouvrirjoueur(702);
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
