// The identification screen: what a pupil waits for each time it comes back
// (the lesson menu file read and its buttons laid out, the sequence list drawn,
// the exit picture copied). At scale 1 and 3.2. Budget: under 30 ms; the
// "budget_ms" counter carries it beside the measured time.
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "students/feuille1.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
void BM_ouvertureidentification(benchmark::State& s) {
    const double echelle = static_cast<double>(s.range(0)) / 10;
    static const std::string dossier =
        (fs::path(__FILE__).parent_path().parent_path() / "tests" / "data" / "feuilles").string();
    changerdossier(dossier);
    simulerecran({static_cast<int>(640 * echelle), static_cast<int>(480 * echelle), 15});
    detruirefenetreprincipale();
    viderregistre();
    etat = Etat{};
    initialiseretat();
    etat.numerosequence = -1;
    etat.menuaccessible = -1;
    creerfenetreprincipale().fenetre.afficher();
    enregistrerecran("Feuille1", [] { return std::make_unique<Feuille1>(); });
    for (auto _ : s) {
        ouvrirecran("Feuille1");
        s.PauseTiming();
        fermerecran("Feuille1");
        traiterevenements();
        s.ResumeTiming();
    }
    s.counters["budget_ms"] = 30;
    detruirefenetreprincipale();
}
BENCHMARK(BM_ouvertureidentification)->Arg(10)->Arg(32)->Unit(benchmark::kMillisecond);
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
