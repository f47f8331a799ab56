// The grid activities: what a pupil waits for after each arrow key that moves
// a point of a figure (the background restored, the figure redrawn, the
// blinking restarted), after a key typed in a table cell, and when a figure of
// squares item starts. At scale 3.2, the largest.
//
// With "--montrer 1..6 [echelle]" it opens the player on one of the items
// (1 table, 2 table checked, 3 figure mid-move, 4 figure checked, 5 squares,
// 6 solution shown) and stays up a few seconds, for a screenshot (Xvfb).
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/activites.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "platform/ecran.h"
#include "platform/hasard.h"
#include "platform/temps.h"
#include "platform/texte.h"

#include "joueur.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Item {
    std::vector<const char*> enonce, demarches, operations;
    const char* reponse;
};

const Item tableau{{"Pour chaque figure, écris le nombre", "demandé."},
                   {"", "Nombre de&côtés", "Nombre de&sommets", "Nombre d'angles&droits"},
                   {"0", "3-4-5", "3-4-5", "1-4-0"},
                   "50 ]05"};
const Item figure{{"Déplace un point pour que la", "figure ABCD devienne un rectangle.",
                   "Écris la lettre du point, puis", "déplace-le avec les flèches."},
                  {"/32/39/66/72", "1 carreau", "Un rectangle a un angle droit&en B.",
                   "Un rectangle a un angle droit&en C."},
                  {"0", "32-39-79-72", "ABC=90", "BCD=90"},
                  "50 ]06"};
const Item carres{{"Deux demi-carrés font un carré", "entier. Chaque petit carré", "mesure 1 cm².",
                   "Quelle est l'aire de la figure ?"},
                  {"/24/26/233/37/43/147", "= 1 cm²"},
                  {"1", "13,5"},
                  "50 ]08"};

Feuille4& ouvrir(const Item& it, double echelle) {
    preparerjoueur(echelle);
    for (size_t i = 1; i <= 4; ++i) {
        for (size_t k = 0; k < it.enonce.size(); ++k)
            etat.enonce[k + 1][i] = cp1252(it.enonce[k]);
        for (size_t k = 0; k < it.demarches.size(); ++k)
            etat.demarches[k + 1][i] = cp1252(it.demarches[k]);
        for (size_t k = 0; k < it.operations.size(); ++k)
            etat.operations[k + 1][i] = cp1252(it.operations[k]);
        etat.reponses[i] = it.reponse;
    }
    etat.leconcourante = 1;
    return afficherjoueur();
}

void BM_deplacerpoint(benchmark::State& s) {
    Feuille4& f = ouvrir(figure, 3.2);
    taper(f, "C");
    for (auto _ : s) {
        f.Form_touchebas(39);
        f.Form_touchebas(37);
    }
    s.SetItemsProcessed(2 * s.iterations());
}
BENCHMARK(BM_deplacerpoint)->Unit(benchmark::kMicrosecond);

void BM_toucheTableau(benchmark::State& s) {
    Feuille4& f = ouvrir(tableau, 3.2);
    for (auto _ : s) {
        f.Form_touche('7');
        f.Form_touchebas(37);
    }
    s.SetItemsProcessed(2 * s.iterations());
}
BENCHMARK(BM_toucheTableau)->Unit(benchmark::kMicrosecond);

void BM_figurecarres(benchmark::State& s) {
    Feuille4& f = ouvrir(carres, 3.2);
    for (auto _ : s) {
        etat.itemcourant = 0;
        f.presenteritem(0);
    }
}
BENCHMARK(BM_figurecarres)->Unit(benchmark::kMillisecond);

int montrer(int scene, double echelle) {
    pausesinstantanees(true);
    switch (scene) {
    case 1:
        taper(ouvrir(tableau, echelle), "3>4>5>3>4>1");
        break;
    case 2: {
        Feuille4& f = ouvrir(tableau, echelle);
        taper(f, "3>4>6>3>4>5>1>4>1");
        f.Form_sourisbas(6200 * echelle, 6090 * echelle);
        break;
    }
    case 3:
        taper(ouvrir(figure, echelle), "Cv>");
        break;
    case 4:
        taper(ouvrir(figure, echelle), "C>\n");
        break;
    case 5:
        taper(ouvrir(carres, echelle), "13,5");
        break;
    default:
        taper(ouvrir(figure, echelle), "C\n\nC\n\nC\n\nC\n");
        break;
    }
    pausesinstantanees(false);
    pause(4);
    detruirefenetreprincipale();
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
