// The class at a glance: what a teacher waits for when he opens a group of 40
// pupils who worked a whole year (their files read, the journal of 6 000 lines
// read, the table computed and drawn at scale 3.2; budget 50 ms), and the
// school's page over 99 such groups, 3 960 files and their journals (budget
// 2 s from a local disk); the computation alone; and « Archiver l'année » over
// such a school, every file and journal moved under the room's locks (budget
// 20 s from a local disk, with a progress shown), and the year's passage of one
// such group to its next number (budget 2 s).
//
// With "--preparer DOSSIER GROUPES" it writes that many fixture groups into the
// students folder DOSSIER (ending with the separator) and stops, so that the
// screen can be used on them in a real window.
#include "admin/archive.h"
#include "admin/passage.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "dossier.h"
#include "platform/ecran.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "report/classe.h"
#include "report/tableau.h"
#include "students/eleve.h"
#include "students/journal.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

namespace {
const char* const prenoms[10] = {"ÉLODIE", "JEAN",  "MARIE-ÈVE", "LUC",   "ZOÉ",
                                 "ANNE",   "BRUNO", "CLARA",     "DAVID", "EMMA"};
const char* const noms[4] = {"CÔTÉ", "DUPONT", "O'NEIL", "MARTIN"};
constexpr int parannee = 150; // lessons a pupil works in a year

// The day d days before 16 December 2026, "jj/mm/aaaa".
std::string jour(int d) {
    using namespace std::chrono;
    const year_month_day j{sys_days{2026y / December / 16} - days{d}};
    char t[32];
    std::snprintf(t, sizeof t, "%02u/%02u/%04d", static_cast<unsigned>(j.day()),
                  static_cast<unsigned>(j.month()), static_cast<int>(j.year()));
    return t;
}

// Pupil k of group g: a year of lessons, a fourth failed, and his journal's lines.
Etat eleve(int g, int k, std::vector<LigneJournal>& journal) {
    Etat e;
    e.prenomeleve = cp1252(prenoms[k % 10]);
    e.nomeleve = cp1252(noms[k / 10]);
    e.etatlecons = std::string(505, '#');
    e.note = 100;
    e.penalite = 0.25f;
    e.reprisepermise = -1;
    const std::string fichier = calculernomfichier(e.prenomeleve, e.nomeleve).nom;
    std::mt19937 h(static_cast<unsigned>(g * 100 + k));
    for (int i = 0; i < parannee; ++i) {
        const int n = 1 + static_cast<int>(h() % 400);
        // Most pupils fail one lesson in ten, one in five of them one in three.
        const bool echec = h() % (k % 5 == 0 ? 3 : 10) == 0;
        const int note = echec ? 20 + static_cast<int>(h() % 40) : 75 + static_cast<int>(h() % 26);
        const char c = static_cast<char>(48 + note);
        e.etatlecons[static_cast<size_t>(n - 1)] = c;
        if (i >= parannee - 132) {
            const std::string num = std::to_string(n);
            e.lignehistorique += std::string(3 - num.size(), '0') + num + c;
        }
        LigneJournal l;
        // A year, the last lesson of the group's last pupils ten school days ago.
        l.date = jour((parannee - 1 - i) * 2 + (k >= 37 ? 14 : k % 2));
        l.heure = "10:15";
        l.fichier = fichier;
        l.lecon = n;
        l.note = note;
        l.secondes = 200 + static_cast<long>(h() % 600);
        l.erreurs = {static_cast<int>(h() % 3), static_cast<int>(h() % 2), 0, 1};
        l.aides = {static_cast<int>(h() % 2), 0, 1, 0};
        journal.push_back(l);
    }
    return e;
}

void ecriregroupe(const std::string& dossiereleves, int g) {
    const std::string dossier =
        dossiereleves + nomdossiergroupe(std::to_string(g)) + separateur;
    creerdossier(dossier.substr(0, dossier.size() - 1));
    std::vector<LigneJournal> journal;
    for (int k = 0; k < 40; ++k) {
        const Etat e = eleve(g, k, journal);
        ecrirefichier(dossier + calculernomfichier(e.prenomeleve, e.nomeleve).nom, contenueleve(e));
    }
    std::sort(journal.begin(), journal.end(), [](const LigneJournal& a, const LigneJournal& b) {
        return numerodate(a.date) < numerodate(b.date);
    });
    std::vector<std::string> lignes;
    for (const LigneJournal& l : journal)
        lignes.push_back(lignejournal(l));
    ecrirefichier(dossier + std::string(nomjournal), ajouterjournal("", lignes));
}

struct Ecole {
    DossierBanc d;
    explicit Ecole(int groupes) {
        for (int g = 0; g < groupes; ++g)
            ecriregroupe(d.chemin, g);
    }
};

void BM_tableauclasse(benchmark::State& s) {
    static Ecole ecole(1);
    simulerecran({2048, 1536, 15});
    detruirefenetreprincipale();
    creerfenetreprincipale();
    viderregistre();
    initialiseretat();
    etat.dossiereleves = ecole.d.chemin;
    etat.critere = 2;
    enregistrerecran("tableauclasse", [] { return std::make_unique<tableauclasse>(); });
    ouvrirdansprincipale("tableauclasse");
    auto* t = static_cast<tableauclasse*>(ecran("tableauclasse"));
    for (auto _ : s)
        t->Groupes_change(); // read, computed, drawn
    s.counters["pupils"] = static_cast<double>(t->classe.lignes.size());
    fermertouslesecrans();
}
BENCHMARK(BM_tableauclasse)->Unit(benchmark::kMillisecond);

void BM_calculerclasse(benchmark::State& s) {
    std::vector<LigneJournal> journal;
    std::vector<EleveClasse> eleves;
    for (int k = 0; k < 40; ++k) {
        const Etat e = eleve(0, k, journal);
        eleves.push_back({calculernomfichier(e.prenomeleve, e.nomeleve).nom, e.nomeleve,
                          e.prenomeleve, e.etatlecons, e.lignehistorique, false});
    }
    for (auto _ : s)
        benchmark::DoNotOptimize(
            calculerclasse(eleves, journal, colonnesthemes(), 2, "17/12/2026"));
}
BENCHMARK(BM_calculerclasse)->Unit(benchmark::kMillisecond);

void BM_ecole(benchmark::State& s) {
    static Ecole ecole(99);
    for (auto _ : s)
        benchmark::DoNotOptimize(lireecole(ecole.d.chemin, 2, "17/12/2026"));
    s.SetItemsProcessed(99 * 40 * s.iterations());
}
BENCHMARK(BM_ecole)->Unit(benchmark::kMillisecond)->Iterations(3);

// Times change on a school of that many groups made afresh for each run
// (neither its making nor its removal timed); change says whether it did all.
template <class Change>
void surecoleneuve(benchmark::State& s, int groupes, Change change, const char* echec) {
    initialiseretat();
    for (auto _ : s) {
        s.PauseTiming();
        auto ecole = std::make_unique<Ecole>(groupes);
        etat.dossiereleves = ecole->d.chemin;
        s.ResumeTiming();
        const bool fait = change(ecole->d.chemin);
        s.PauseTiming();
        if (!fait) s.SkipWithError(echec);
        ecole.reset();
        s.ResumeTiming();
    }
}

void BM_archivage(benchmark::State& s) {
    surecoleneuve(
        s, 99,
        [](const std::string& eleves) {
            int n = 0;
            for (const GroupeArchive& g : archiverannee(eleves, {2026, 12, 17}).groupes)
                n += g.eleves;
            return n == 99 * 40;
        },
        "not every pupil archived");
    s.SetItemsProcessed(99 * 40 * s.iterations());
}
BENCHMARK(BM_archivage)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_passagegroupe(benchmark::State& s) {
    surecoleneuve(
        s, 1,
        [](const std::string& eleves) {
            std::string erreur;
            return passer(eleves, {0, 1, 40}, erreur) == 40;
        },
        "not every pupil moved");
}
BENCHMARK(BM_passagegroupe)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--preparer") == 0) {
        const int n = std::atoi(argv[3]);
        for (int g = 0; g < n; ++g)
            ecriregroupe(argv[2], g + 1);
        return 0;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    detruirefenetreprincipale();
    return 0;
}
