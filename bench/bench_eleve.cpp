// Student files: what a pupil waits for when he identifies (reading his file),
// when he leaves (writing it), and what a registration waits for (counting a
// full group folder).
#include "core/etat.h"
#include "dossier.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <benchmark/benchmark.h>

namespace {
// A pupil well into his work: a long queue, many lessons finished, a full
// history.
void eleveavance() {
    initialiseretat();
    etat.prenomeleve = cp1252("MARIE-ÈVE");
    etat.nomeleve = "O'NEIL";
    etat.numerosequence = 4;
    etat.positionfile = 30;
    etat.itemcourant = 2;
    etat.resultatsitems = {0, 2, 1, 0, 0};
    for (int i = 1; i <= 60; ++i)
        etat.filelecons += std::to_string(100 + i);
    for (size_t i = 0; i < 500; i += 3)
        etat.etatlecons[i] = static_cast<char>(48 + 70 + i % 30);
    for (int i = 0; i < 132; ++i)
        etat.lignehistorique += std::to_string(100 + i) + "r";
}

void BM_sauvereleve(benchmark::State& s) {
    DossierBanc d;
    eleveavance();
    const std::string chemin = d.chemin + "MAREOONE.C7N";
    for (auto _ : s) {
        sauvereleve(chemin);
        if (etat.erreurfichier != 0) s.SkipWithError("write failed");
    }
}
BENCHMARK(BM_sauvereleve)->Unit(benchmark::kMicrosecond);

void BM_lireeleve(benchmark::State& s) {
    DossierBanc d;
    eleveavance();
    const std::string chemin = d.chemin + "MAREOONE.C7N";
    sauvereleve(chemin);
    for (auto _ : s) {
        lireeleve(chemin, 0);
        if (etat.erreurfichier != 0) s.SkipWithError("read failed");
    }
}
BENCHMARK(BM_lireeleve)->Unit(benchmark::kMicrosecond);

void BM_compterfichiersgroupe(benchmark::State& s) {
    DossierBanc d;
    eleveavance();
    const std::string groupe = d.chemin + "qdr#05" + separateur;
    creerdossier(groupe);
    for (int i = 0; i < maxelevesgroupe; ++i) {
        etat.elevelu.clear(); // a new pupil each time
        sauvereleve(groupe + "E" + std::to_string(i));
    }
    for (auto _ : s)
        benchmark::DoNotOptimize(compterfichiersgroupe(groupe));
}
BENCHMARK(BM_compterfichiersgroupe)->Unit(benchmark::kMicrosecond);

void BM_nomfichier(benchmark::State& s) {
    initialiseretat();
    etat.prenomeleve = cp1252("MARIE-ÈVE");
    etat.nomeleve = "O'NEIL";
    for (auto _ : s) {
        nomfichier();
        benchmark::DoNotOptimize(etat.fichiereleve);
    }
}
BENCHMARK(BM_nomfichier);
} // namespace

BENCHMARK_MAIN();
