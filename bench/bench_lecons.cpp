// Lesson data: what a pupil waits for between two lessons (opening a lesson from
// its file, the worst case being the last slot), when his sequence becomes his
// queue, and when the identification screen reads the lesson menu.
#include "core/etat.h"
#include "engine/lecons.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/menulecons.h"
#include "students/sequences.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {
// A data folder of its own under the system's temporary folder, removed
// afterwards.
struct Dossier {
    Dossier() {
        std::random_device r;
        p = fs::temp_directory_path() / ("quadrivel-bench-lecons-" + std::to_string(r()));
        fs::create_directories(p);
        initialiseretat();
        etat.dossierlogiciel = cp1252(p.string()) + separateur;
    }
    ~Dossier() {
        std::error_code e;
        fs::remove_all(p, e);
    }
    fs::path p;
};

// Every line of every item filled, longer than real lessons write them.
void fichierpleinlecons() {
    const std::string texte =
        cp1252("Un jardin rectangulaire mesure 12,5 m de long et 8 m de large : périmètre ?");
    for (int e = 1; e <= itemsparfichier; ++e) {
        ItemLecon it;
        for (int l = 1; l <= 7; ++l)
            it.enonce[l] = texte;
        for (int m = 1; m <= 10; ++m) {
            it.demarches[m] = texte;
            it.operations[m] = "(12,5+8)*2";
        }
        it.numerofigure = 120;
        it.etiquettesfigure = "A 100 200 B 300 400 C 500 600 D 700 800";
        it.reponse = "P = 41 m";
        itemversetat(it, e);
    }
    sauverfichierlecons(1);
}

void BM_ouvrirlecon(benchmark::State& s) {
    Dossier d;
    fichierpleinlecons();
    const int lecon = static_cast<int>(s.range(0));
    for (auto _ : s) {
        if (!lirelecon(lecon) || !leconcomplete()) s.SkipWithError("lesson not read");
    }
}
BENCHMARK(BM_ouvrirlecon)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_filesequence(benchmark::State& s) {
    Dossier d;
    std::string liste;
    for (int n = 1; n <= 60; ++n)
        liste += " " + std::to_string(n * 7) + ",";
    ecriresequence(32, std::string(longueurtitresequence, ' '), enregistrementsequence(liste), "",
                   "", true);
    etat.numerosequence = 32;
    for (auto _ : s) {
        filesequence();
        if (etat.filelecons.size() != 180) s.SkipWithError("queue not built");
    }
}
BENCHMARK(BM_filesequence)->Unit(benchmark::kMicrosecond);

void BM_liremenu(benchmark::State& s) {
    Dossier d;
    for (int m = 0; m < 9; ++m) {
        etat.titresmenu[10 * m] = cp1252("Cours moyen, deuxième année");
        for (int t = 1; t <= 9; ++t) {
            etat.titresmenu[10 * m + t] = cp1252("Périmètres des polygones");
            std::string liste;
            while (liste.size() < 150)
                liste += "12, 45 \xE0 48, ";
            liste.resize(longueurlistemenu, '\0');
            etat.listesmenu[10 * m + t] = liste;
        }
    }
    sauvermenu();
    for (auto _ : s) {
        liremenu();
        if (etat.erreurfichier != 0 || etat.titresmenu[89].empty())
            s.SkipWithError("menu not read");
    }
}
BENCHMARK(BM_liremenu)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
