// The class list brought from the school's records: what a teacher waits for
// between choosing the file and seeing the preview of 40 pupils (budget 50 ms),
// and for « Importer » to write them (budget 2 s from a local disk). The
// end-of-year passage of a group is timed with the class's benchmarks, on a
// group with a year's journal.
#include "admin/importation.h"
#include "core/etat.h"
#include "dossier.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
// 40 pupils as the school's export gives them: heading, BOM, semicolons.
std::string liste() {
    const char* const prenoms[10] = {"Élodie", "Jean", "Marie-Ève", "Luc",   "Zoé",
                                     "Anne",   "Bruno", "Clara",    "David", "Emma"};
    const char* const noms[4] = {"Côté", "Dupont", "O'Neil", "Martin"};
    std::string f = "\xEF\xBB\xBFNom de famille;Nom d'usage;Prénom;Date de naissance\r\n";
    for (int k = 0; k < 40; ++k)
        f += std::string(noms[k / 10]) + ";;" + prenoms[k % 10] + ";01/01/2016\r\n";
    return f;
}

void BM_apercu(benchmark::State& s) {
    const std::string f = liste();
    DossierBanc d;
    initialiseretat();
    for (auto _ : s)
        benchmark::DoNotOptimize(lireimport(f, elevesgroupe(d.chemin)));
}
BENCHMARK(BM_apercu)->Unit(benchmark::kMillisecond);

void BM_importer(benchmark::State& s) {
    const std::string f = liste();
    initialiseretat();
    for (auto _ : s) {
        s.PauseTiming();
        DossierBanc d;
        etat.dossiereleves = d.chemin;
        ListeImport l = lireimport(f, {});
        s.ResumeTiming();
        importer(l, d.chemin + "qdr#03" + separateur, 0);
        if (l.inscrits != 40) s.SkipWithError("not 40");
    }
}
BENCHMARK(BM_importer)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
