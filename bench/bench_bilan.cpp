// The learning report: what a teacher waits for when he pages to the next
// pupil (his file read, the table drawn at scale 3.2; budget 10 ms) and when he
// prints the reports of a full group of 40 pupils (to a PDF file; budget 2 s);
// the pupil's own report with a full history; the counts alone.
//
// With "--montrer eleve|gestion [echelle]" it opens the report on the fixture
// group and stays up for a few seconds, so that the screen can be looked at
// (Xvfb).
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/imprimante.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "report/comptes.h"
#include "report/resultat.h"
#include "students/eleve.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {
const char* const prenoms[10] = {"ÉLODIE", "JEAN",  "MARIE-ÈVE", "LUC",   "ZOÉ",
                                 "ANNE",   "BRUNO", "CLARA",     "DAVID", "EMMA"};
const char* const noms[4] = {"CÔTÉ", "DUPONT", "O'NEIL", "MARTIN"};

// A pupil who has worked long: 132 lessons in his history, a third failed.
Etat eleve(int k) {
    Etat e;
    e.prenomeleve = cp1252(prenoms[k % 10]);
    e.nomeleve = cp1252(noms[k / 10]);
    e.etatlecons = std::string(505, '#');
    e.note = 100;
    e.penalite = 0.25f;
    e.reprisepermise = -1;
    std::mt19937 g(static_cast<unsigned>(k));
    for (int i = 0; i < 132; ++i) {
        const int n = 1 + static_cast<int>(g() % 500);
        const int note = 5 + static_cast<int>(g() % 96);
        const char c = static_cast<char>(48 + note);
        e.etatlecons[static_cast<size_t>(n - 1)] = c;
        std::string num = std::to_string(n);
        e.lignehistorique += std::string(3 - num.size(), '0') + num + c;
    }
    return e;
}

// The group of 40 in a folder of its own, listed and chosen as the
// registration screen hands it over.
void preparergroupe() {
    static const std::string dossier = [] {
        fs::path d = fs::temp_directory_path() / "quadrivel-bench-bilan";
        fs::remove_all(d);
        fs::create_directories(d / "qdr#07");
        return cp1252(d.string()) + separateur;
    }();
    for (int k = 0; k < 40; ++k) {
        const Etat e = eleve(k);
        const std::string f =
            dossier + "qdr#07" + separateur + calculernomfichier(e.prenomeleve, e.nomeleve).nom;
        if (!ouvrable(f)) ecrirefichier(f, contenueleve(e));
        etat.listefichiers[static_cast<size_t>(k)] = f;
        etat.listenoms[static_cast<size_t>(k)] = e.nomeleve + " " + e.prenomeleve;
        etat.choixinscriptions[static_cast<size_t>(k)] = true;
    }
    etat.dernierchoix = 39;
    etat.nombrechoisi = 40;
    etat.suffixefichier = "07";
    etat.groupecourant = 7;
    etat.critere = 2;
}

resultat& ouvrir(double echelle, bool pupille) {
    const int l = static_cast<int>(640 * echelle), h = static_cast<int>(480 * echelle);
    simulerecran({l, h, 15});
    detruirefenetreprincipale();
    creerfenetreprincipale();
    viderregistre();
    enregistrerecran("resultat", [] { return std::make_unique<resultat>(); });
    initialiseretat();
    preparergroupe();
    if (pupille) {
        const Etat e = eleve(3);
        etat.prenomeleve = e.prenomeleve;
        etat.nomeleve = e.nomeleve;
        etat.etatlecons = e.etatlecons;
        etat.lignehistorique = e.lignehistorique;
        etat.reprisepermise = -1;
    }
    etat.bilaneleve = pupille ? 1 : 0;
    ouvrirdansprincipale("resultat");
    auto* r = static_cast<resultat*>(ecran("resultat"));
    r->Minuterie1_tick();
    return *r;
}

void BM_rapportgestion(benchmark::State& s) {
    resultat& r = ouvrir(3.2, false);
    for (auto _ : s) {
        // The next pupil, from the first again at the end of the group.
        if (!r.suivante) r.indice = -1;
        r.sens = 1;
        r.Minuterie1_tick();
    }
}
BENCHMARK(BM_rapportgestion)->Unit(benchmark::kMillisecond);

void BM_rapporteleve(benchmark::State& s) {
    resultat& r = ouvrir(3.2, true);
    for (auto _ : s)
        r.Minuterie1_tick();
}
BENCHMARK(BM_rapporteleve)->Unit(benchmark::kMillisecond);

void BM_imprimergroupe(benchmark::State& s) {
    resultat& r = ouvrir(1, false);
    const std::string pdf =
        cp1252((fs::temp_directory_path() / "quadrivel-bench-bilan.pdf").string());
    imprimerverspdf(pdf);
    for (auto _ : s)
        r.Commande1_clic(5);
    imprimerverspdf("");
    s.SetItemsProcessed(40 * s.iterations());
}
BENCHMARK(BM_imprimergroupe)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_comptes(benchmark::State& s) {
    const Etat e = eleve(1);
    for (auto _ : s)
        benchmark::DoNotOptimize(compterbilan(e.etatlecons, e.lignehistorique, 2));
}
BENCHMARK(BM_comptes)->Unit(benchmark::kMicrosecond);

int montrer(const char* mode, double echelle) {
    resultat& r = ouvrir(echelle, std::strcmp(mode, "eleve") == 0);
    (void)r;
    pause(4);
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    const bool voir = argc >= 3 && std::strcmp(argv[1], "--montrer") == 0;
    if (!voir) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    if (voir) return montrer(argv[2], argc >= 4 ? std::atof(argv[3]) : 1.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    detruirefenetreprincipale();
    return 0;
}
