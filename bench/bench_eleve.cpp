// Student files: what a pupil waits for when he identifies (reading his file),
// when he leaves (writing it), and what a registration waits for (counting a
// full group folder).
#include "core/etat.h"
#include "dossier.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

// The save as it was before a room shared the folder: the whole file written
// from memory, replaced atomically, without the lock or reading it again. The
// locked save above is compared with it.
void BM_ecritureentiere(benchmark::State& s) {
    DossierBanc d;
    eleveavance();
    const std::string chemin = d.chemin + "MAREOONE.C7N";
    for (auto _ : s)
        if (!ecrirefichier(chemin, contenueleve(etat))) s.SkipWithError("write failed");
}
BENCHMARK(BM_ecritureentiere)->Unit(benchmark::kMicrosecond);

// Thirty computers saving their own pupils of one group at once, each after
// every lesson: the saves of the whole room per second.
void BM_trentepostes(benchmark::State& s) {
    DossierBanc d;
    const std::string groupe = d.chemin + "qdr#05" + separateur;
    creerdossier(groupe);
    constexpr int postes = 30, fois = 20;
    long total = 0;
    for (auto _ : s) {
        std::vector<pid_t> fils;
        for (int p = 0; p < postes; ++p) {
            const pid_t f = ::fork();
            if (f == 0) {
                eleveavance();
                etat.prenomeleve = "POSTE" + std::to_string(p);
                const std::string chemin = groupe + "P" + std::to_string(p);
                etat.elevelu.clear();
                for (int n = 0; n < fois; ++n) {
                    etat.etatlecons[static_cast<size_t>(n)] = '\x94';
                    if (sauvegardereleve(chemin) != Sauvegarde::faite) ::_exit(1);
                }
                ::_exit(0);
            }
            fils.push_back(f);
        }
        for (pid_t f : fils) {
            int statut = 0;
            ::waitpid(f, &statut, 0);
            if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) s.SkipWithError("a save failed");
        }
        total += postes * fois;
        // The next round registers its thirty pupils again.
        for (const std::string& nom : listerfichiers(groupe))
            supprimerfichier(groupe + nom);
    }
    s.counters["sauvegardes/s"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_trentepostes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
