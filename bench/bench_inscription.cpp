// Registration management: what a teacher waits for when he types a group's
// number, reading every pupil's file of a full group of 40 for its names and
// listing them sorted.
#include "admin/inscriptions.h"
#include "core/etat.h"
#include "dossier.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <benchmark/benchmark.h>

#include <set>

namespace {
// Forty pupils well into their work, in one group folder.
void groupeplein(const std::string& dossier) {
    std::set<std::string> noms;
    for (int i = 0; noms.size() < 40; ++i) {
        Etat e;
        e.prenomeleve = std::string(1, static_cast<char>('A' + i % 26)) + "NNE";
        e.nomeleve = std::string(1, static_cast<char>('B' + i / 26)) + "ERNARD";
        e.numerosequence = 3;
        e.etatlecons.assign(505, '#');
        for (size_t k = 0; k < 500; k += 3)
            e.etatlecons[k] = static_cast<char>(48 + 70 + k % 30);
        for (int k = 0; k < 132; ++k)
            e.lignehistorique += std::to_string(100 + k) + "r";
        const std::string nom = calculernomfichier(e.prenomeleve, e.nomeleve).nom;
        if (noms.insert(nom).second) ecrirefichier(dossier + nom, contenueleve(e));
    }
}

void BM_lireungroupe(benchmark::State& s) {
    DossierBanc d;
    groupeplein(d.chemin);
    for (auto _ : s) {
        const std::vector<Inscription> l =
            lireinscriptions(d.chemin, etat.listefichiers.size()).inscriptions;
        for (size_t i = 0; i < l.size(); ++i) {
            etat.listefichiers[i] = l[i].chemin;
            etat.listenoms[i] = l[i].nom;
        }
        trierlistes(static_cast<int>(l.size()));
        if (l.size() != 40) s.SkipWithError("not 40 pupils");
    }
}
// Budget: 30 ms.
BENCHMARK(BM_lireungroupe)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
