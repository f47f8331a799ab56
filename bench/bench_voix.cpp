// Reading aloud: what the pupil waits for between F2 and the voice. The
// statement made into French to be heard (pure), and from F2 to the moment
// the desktop's speech service reports that it began saying it (the service
// is opened first, as the start-up screen does). The second is skipped where
// no speech service with a French voice answers.
#include "engine/lecture.h"
#include "platform/texte.h"
#include "platform/voix.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {
// A seven-line statement with numbers, units and signs, as the lessons write it.
const std::string enonce =
    cp1252("Un bocal contient 1,2 \\. Une boîte de 20 cm sur 10 cm sur 8 cm est remplie d'eau. "
           "On verse l'eau de la boîte dans un aquarium de 10 000 cm³. Prends ã = 3,14. "
           "Les angles _ABC et _ACB mesurent 45° chacun. Combien de m\\ faut-il encore "
           "pour remplir l'aquarium ? Écris le calcul : 20 * 10 * 8 = 1 600 cm³.");

void BM_lisible(benchmark::State& s) {
    for (auto _ : s)
        benchmark::DoNotOptimize(lisible(enonce));
}
BENCHMARK(BM_lisible)->Unit(benchmark::kMicrosecond);

void BM_touchejusquavoix(benchmark::State& s) {
    preparervoix();
    // The service may have to start: the start-up screen gives it that time.
    for (int i = 0; i < 300 && disponible() && !voixouverte(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!voixouverte()) {
        s.SkipWithError("aucune voix française du service de synthèse vocale");
        return;
    }
    for (auto _ : s) {
        parler(lisible(enonce));
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!voixcommencee() && std::chrono::steady_clock::now() < limite) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        s.PauseTiming();
        if (!voixcommencee()) s.SkipWithError("le service n'a jamais commencé à parler");
        taire();
        while (!voixfinie() && std::chrono::steady_clock::now() < limite + std::chrono::seconds(2))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        s.ResumeTiming();
    }
}
BENCHMARK(BM_touchejusquavoix)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    fermervoix();
    benchmark::Shutdown();
    return 0;
}
