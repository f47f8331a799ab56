// The lesson player: what a pupil waits for when an item starts (the whole
// screen drawn: decorations, statement with markup, labelled figure, pad,
// keypad), after each key on the calculation pad (the expression redrawn), and
// for a seven-line statement with a labelled figure. At scale 3.2, the largest.
//
// With "--montrer 1|2 [echelle]" it opens the player on the fixture lesson and
// stays up for a few seconds, so that the screen can be looked at (Xvfb).
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/lecons.h"
#include "engine/rendu.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/temps.h"
#include "platform/texte.h"

#include "joueur.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The player on lesson 1 of the fixture, at the given scale.
Feuille4& ouvrirjoueur(double echelle) {
    static std::string dossier = [] {
        fs::path d = fs::path(__FILE__).parent_path().parent_path() / "tests" / "data" / "joueur";
        return d.string();
    }();
    changerdossier(dossier);
    preparerjoueur(echelle);
    etat.itemcourant = 0;
    etat.progression = 40;
    lirelecon(1);
    return afficherjoueur();
}

void BM_itemcomplet(benchmark::State& s) {
    Feuille4& f = ouvrirjoueur(3.2);
    for (auto _ : s) {
        etat.itemcourant = 0;
        f.presenteritem(0);
    }
}
BENCHMARK(BM_itemcomplet)->Unit(benchmark::kMillisecond);

void BM_touchecalcul(benchmark::State& s) {
    Feuille4& f = ouvrirjoueur(3.2);
    taper(f, "125*48+3");
    for (auto _ : s) {
        f.Form_touche('7');
        f.Form_touche(8);
    }
    s.SetItemsProcessed(2 * s.iterations());
}
BENCHMARK(BM_touchecalcul)->Unit(benchmark::kMicrosecond);

void BM_enoncefigure(benchmark::State& s) {
    Feuille4& f = ouvrirjoueur(3.2);
    (void)f;
    for (auto _ : s) {
        for (int k = 1; k <= 7; ++k) {
            etat.lignestexte[1] = etat.enonce[static_cast<size_t>(k < 7 ? k : 2)][1];
            etat.lignex = 120;
            etat.ligneydebut = static_cast<int16_t>(590 + (k - 1) * 270);
            etat.cibletexte = 99;
            imptexte(1);
        }
        etat.itemcourant = 1;
        etat.ligney = 2520;
        dessinerfigure();
    }
}
BENCHMARK(BM_enoncefigure)->Unit(benchmark::kMillisecond);

int montrer(int scene, double echelle) {
    Feuille4& f = ouvrirjoueur(echelle);
    if (scene == 1) {
        taper(f, "12x4\n25+17\n3v4\n");
    } else {
        taper(f, "12x4\n");
        f.Form_sourisbas(7190 * echelle, 4420 * echelle); // "Fin de tous les calculs"
        taper(f, "12");
    }
    pause(4);
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    const bool voir = argc >= 3 && std::strcmp(argv[1], "--montrer") == 0;
    if (!voir) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    if (voir) return montrer(std::atoi(argv[2]), argc >= 4 ? std::atof(argv[3]) : 1.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    detruirefenetreprincipale();
    return 0;
}
