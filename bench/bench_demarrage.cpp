// Start-up: process start until the start-up screen has been painted once,
// beside a minimal Qt Widgets program (one window as large as the screen with
// one line of text, also ended at its first paint) measured in the same run, on
// a screen of 1024 x 768 and one of 2560 x 1440 (the offscreen platform given
// that screen). Budgets: ours at most 1.3 times the floor on both screens; peak
// resident memory at most 45 MB on the small screen and 60 MB on the large one;
// no processor used while idle.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {
struct Mesure {
    double secondes;
    double processeur; // user + system seconds
    long memoire;      // maximum resident size, kB
};

// Runs one program in the data folder and waits for it.
// The data folder the programs start in: the two files start-up requires.
const fs::path& dossierdonnees() {
    static const fs::path donnees = [] {
        fs::path p = fs::temp_directory_path() / "quadrivel-banc-demarrage";
        fs::create_directories(p);
        std::ofstream(p / "menu.tou");
        std::ofstream(p / "sequence.qdr");
        return p;
    }();
    return donnees;
}

// The offscreen platform with one screen of that size ("1024x768").
std::string plateforme(const std::string& taille) {
    const size_t x = taille.find('x');
    const fs::path f = dossierdonnees() / ("ecran-" + taille + ".json");
    std::ofstream(f) << R"({"screens":[{"name":"banc","x":0,"y":0,"width":)"
                     << taille.substr(0, x) << R"(,"height":)" << taille.substr(x + 1)
                     << R"(,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
    return "offscreen:configfile=" + f.string();
}

Mesure lancer(const std::string& programme, const std::string& taille,
              const std::string& argument = "") {
    const fs::path& donnees = dossierdonnees();
    const std::string qpa = plateforme(taille);
    auto debut = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(donnees.c_str()) != 0) _exit(2);
        setenv("QT_QPA_PLATFORM", qpa.c_str(), 1);
        if (argument.empty())
            execl(programme.c_str(), programme.c_str(), nullptr);
        else
            execl(programme.c_str(), programme.c_str(), argument.c_str(), nullptr);
        _exit(3);
    }
    int statut = 0;
    rusage r{};
    wait4(pid, &statut, 0, &r);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    double cpu =
        r.ru_utime.tv_sec + r.ru_utime.tv_usec / 1e6 + r.ru_stime.tv_sec + r.ru_stime.tv_usec / 1e6;
    return {s, cpu, r.ru_maxrss};
}

const std::string dossier = QUADRIVEL_BANC_PROGRAMMES;

void demarrage(benchmark::State& etat, const char* programme, const char* taille) {
    long memoire = 0;
    for (auto _ : etat) {
        Mesure m = lancer(dossier + "/" + programme, taille);
        etat.SetIterationTime(m.secondes);
        memoire = std::max(memoire, m.memoire);
    }
    etat.counters["memoire_Mo"] = memoire / 1024.0;
}

void inactif(benchmark::State& etat) {
    double processeur = 0;
    for (auto _ : etat) {
        // The program prints the processor time it used while idle.
        std::string commande =
            "cd '" + dossierdonnees().string() + "' && '" + dossier + "/banc_depart' 3000";
        auto debut = std::chrono::steady_clock::now();
        double ms = -1;
        if (FILE* f = popen(commande.c_str(), "r")) {
            if (std::fscanf(f, "%lf", &ms) != 1) ms = -1;
            pclose(f);
        }
        etat.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
        processeur = std::max(processeur, ms);
    }
    // Processor time spent during three idle seconds; budget: next to nothing.
    etat.counters["processeur_inactif_ms"] = processeur;
}
} // namespace

// Each run is one process; the median and the minimum of fifteen runs resist
// the noise of a shared machine better than a mean.
double minimum(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

// The floor and the program on each screen, side by side in one run.
const bool enregistres = [] {
    for (const char* taille : {"1024x768", "2560x1440"})
        for (const auto& [nom, programme] :
             {std::pair{"plancher_qt", "banc_plancher"}, std::pair{"quadrivel", "banc_depart"}})
            benchmark::RegisterBenchmark(
                (std::string("demarrage/") + nom + "_" + taille).c_str(),
                [programme, taille](benchmark::State& e) { demarrage(e, programme, taille); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(15)
                ->ComputeStatistics("min", minimum)
                ->ReportAggregatesOnly(true);
    return true;
}();
BENCHMARK(inactif)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
