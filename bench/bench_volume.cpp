// The stacks of cubes: what a pupil waits for when a stack item starts, the
// full 125-cube stack drawn through its mask at scale 3.2 (the largest).
//
// With "--montrer 1..6 [echelle]" it opens the player on a stack of 1 to 5
// layers (1..5), or on the 14-cube stack after two wrong answers, its help
// shown (6), and stays up a few seconds, for a screenshot (Xvfb).
#include "activities/volume.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/activites.h"
#include "engine/feuille4.h"
#include "platform/ecran.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/temps.h"
#include "platform/texte.h"

#include "joueur.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

struct Pile {
    const char* enonce;
    std::string description;
    const char* reponse;
};

std::string couches(int n, const char* couche) {
    std::string s;
    for (int k = 0; k < n; ++k)
        s += couche;
    return s;
}

const Pile piles[] = {
    {"Une boîte contient une couche de cubes.", "11100&11100&11100&11100", "50]10"},
    {"Un mur est fait de deux couches de cubes.", couches(2, "11111&11111&00000&00000&00000"),
     "50]10 cm³"},
    {"Une tour de trois étages.", couches(3, "00000&01100&01100&00000&00000"), "50]10"},
    {"Une boîte pleine de cubes de 1 cm³.", couches(4, "11110&11110&11110&11110&00000"),
     "50]10 cm³"},
    {"Un gros cube de cubes.", std::string(125, '1'), "50]10"},
    {"Combien de cubes a-t-on empilés ?",
     "11100&11100&11100&0000000000"
     "11000&11000&000000000000000"
     "1",
     "50]10 cm³"},
};

Feuille4& ouvrir(const Pile& p, double echelle) {
    preparerjoueur(echelle);
    etat.dossierlogiciel = donneesinstallation(); // the pictures of the cube
    for (size_t i = 1; i <= 4; ++i) {
        etat.enonce[1][i] = cp1252(p.enonce);
        etat.demarches[1][i] = p.description;
        etat.operations[1][i] = "0";
        etat.reponses[i] = cp1252(p.reponse);
    }
    etat.leconcourante = 1;
    return afficherjoueur();
}

void BM_pile125(benchmark::State& s) {
    ouvrir(piles[4], 3.2);
    for (auto _ : s)
        activitevolume();
    s.SetItemsProcessed(125 * s.iterations());
}
BENCHMARK(BM_pile125)->Unit(benchmark::kMillisecond);

int montrer(int scene, double echelle) {
    pausesinstantanees(true);
    Feuille4& f = ouvrir(piles[std::clamp(scene, 1, 6) - 1], echelle);
    if (scene >= 6)
        for (const char* r : {"3", "3"}) {
            f.Form_touche(r[0]);
            f.Form_touche(13);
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
