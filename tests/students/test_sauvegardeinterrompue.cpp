// A save killed at any moment leaves the pupil's file whole: the old content or
// the new one, never a mix or a cut file, and no temporary piles up beside it.
// A driver program saves one pupil in a loop through sauvereleve, alternating
// two known states; it is killed with SIGKILL at random moments, alone and two
// at once on the same pupil (two machines saving one pupil).
#ifndef _WIN32
#include "core/etat.h"
#include "outils.h"
#include "pilotes/eleves_sauves.h"
#include "pilotes/lancement.h"
#include "platform/fichiers.h"
#include "students/eleve.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <poll.h>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>


namespace {

Pilote lancer(const std::string& chemin, long fois) {
    return lancerpilote(QUADRIVEL_PILOTE_SAUVEGARDE, {chemin, std::to_string(fois)});
}

// Waits (20 s at most) for the driver to say it starts saving.
bool pret(const Pilote& p) {
    pollfd f{p.sortie, POLLIN, 0};
    char c = 0;
    return ::poll(&f, 1, 20000) == 1 && ::read(p.sortie, &c, 1) == 1 && c == '+';
}

// How the driver ended: the wait status.
int attendre(Pilote& p) {
    int statut = 0;
    ::waitpid(p.pid, &statut, 0);
    ::close(p.sortie);
    return statut;
}

bool tue(int statut) {
    return WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL;
}

class SauvegardeInterrompue : public ::testing::Test {
  protected:
    void SetUp() override {
        groupe = dossier.chemin + "qdr#05" + separateur;
        ASSERT_TRUE(creerdossier(groupe));
        nom = calculernomfichier("Anne", "Martin").nom;
        chemin = groupe + nom;
        auto e = std::make_unique<Etat>();
        etateleve(*e, 1);
        contenus[0] = contenueleve(*e);
        etateleve(*e, 2);
        contenus[1] = contenueleve(*e);
        ASSERT_NE(contenus[0].size(), contenus[1].size());
        ASSERT_TRUE(ecrirefichier(chemin, contenus[0]));
        const unsigned graine = std::random_device{}();
        hasard.seed(graine);
        RecordProperty("graine", std::to_string(graine));

        // The moments of the kills spread over a few saves, as long as they take here.
        Pilote p = lancer(chemin, 50);
        ASSERT_TRUE(pret(p));
        const auto debut = std::chrono::steady_clock::now();
        const int statut = attendre(p);
        ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
        const auto duree = std::chrono::steady_clock::now() - debut;
        etendue = std::chrono::duration_cast<std::chrono::microseconds>(duree).count() / 50 * 3 +
                  500;
    }

    // A moment to kill at: from the driver's start of saving, in microseconds.
    void patienter() {
        std::uniform_int_distribution<long> d(0, etendue);
        ::usleep(static_cast<useconds_t>(d(hasard)));
    }

    // The pids of the temporaries beside the pupil's file; other files there count as -1.
    std::vector<long> temporaires() const {
        std::vector<long> r;
        const std::string prefixe = "." + nom + ".";
        for (const std::string& f : listerfichiers(groupe)) {
            // A driver killed while it held or awaited the file's lock leaves
            // its lock: the next one takes over a dead process's lock.
            if (f == nom || f.compare(0, prefixe.size() + 6, prefixe + "verrou") == 0) continue;
            const bool temporaire = f.size() > prefixe.size() + 5 &&
                                    f.compare(0, prefixe.size(), prefixe) == 0 &&
                                    f.compare(f.size() - 5, 5, ".tmp~") == 0;
            // HOST-START.PID.TOKEN after the prefix.
            const size_t point = temporaire ? f.find('.', prefixe.size()) : std::string::npos;
            r.push_back(point == std::string::npos ? -1 : std::atol(f.c_str() + point + 1));
        }
        return r;
    }

    // After the kills: the file holds one of the two contents whole, and the
    // temporaries left are no more than the drivers of a round, each from a
    // killed driver. Counts the kills that caught a save under way.
    void verifier(const std::vector<pid_t>& tues) {
        std::string lu;
        ASSERT_TRUE(lirefichier(chemin, lu));
        ASSERT_TRUE(lu == contenus[0] || lu == contenus[1])
            << "fichier abîmé après " << (vus[0] + vus[1]) << " tours (" << lu.size()
            << " octets)";
        ++vus[lu == contenus[0] ? 0 : 1];
        const std::vector<long> t = temporaires();
        ASSERT_LE(t.size(), tues.size());
        for (long pid : t) {
            ASSERT_TRUE(tousmorts.count(pid) == 1) << "fichier inattendu, processus " << pid;
            for (pid_t p : tues)
                if (pid == p) ++enplein;
        }
    }

    DossierTemporaire dossier;
    std::string groupe, nom, chemin;
    std::string contenus[2];
    std::mt19937 hasard;
    long etendue = 0;
    std::set<long> tousmorts;
    int vus[2] = {0, 0};
    int enplein = 0;
};

TEST_F(SauvegardeInterrompue, OneDriverKilledAHundredTimesLeavesTheFileWhole) {
    for (int tour = 0; tour < 100; ++tour) {
        Pilote p = lancer(chemin, 0);
        ASSERT_GT(p.pid, 0);
        ASSERT_TRUE(pret(p));
        patienter();
        ::kill(p.pid, SIGKILL);
        ASSERT_TRUE(tue(attendre(p))) << "le pilote s'est arrêté de lui-même";
        tousmorts.insert(p.pid);
        ASSERT_NO_FATAL_FAILURE(verifier({p.pid}));
    }
    std::cout << "100 arrêts : " << enplein << " pendant une sauvegarde, fichier ancien "
              << vus[0] << " fois, nouveau " << vus[1] << " fois\n";
    EXPECT_GT(enplein, 0) << "aucun arrêt n'a surpris une sauvegarde";
    EXPECT_GT(vus[0], 0);
    EXPECT_GT(vus[1], 0);

    // The next save that runs to its end clears what the killed ones left.
    Pilote p = lancer(chemin, 1);
    ASSERT_TRUE(pret(p));
    const int statut = attendre(p);
    ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    EXPECT_TRUE(temporaires().empty());
    std::string lu;
    ASSERT_TRUE(lirefichier(chemin, lu));
    auto e = std::make_unique<Etat>();
    EXPECT_EQ(lirecontenueleve(lu, 0, *e), 0);
    EXPECT_EQ(e->nomeleve, "Martin");
}

TEST_F(SauvegardeInterrompue, TwoDriversSavingOnePupilKilledAtRandomLeaveTheFileWhole) {
    for (int tour = 0; tour < 50; ++tour) {
        Pilote a = lancer(chemin, 0), b = lancer(chemin, 0);
        ASSERT_GT(a.pid, 0);
        ASSERT_GT(b.pid, 0);
        ASSERT_TRUE(pret(a) && pret(b));
        // Each killed at its own moment: the other may be saving, or be done.
        const bool ordre = hasard() % 2 == 0;
        Pilote& premier = ordre ? a : b;
        Pilote& second = ordre ? b : a;
        patienter();
        ::kill(premier.pid, SIGKILL);
        patienter();
        ::kill(second.pid, SIGKILL);
        ASSERT_TRUE(tue(attendre(a)));
        ASSERT_TRUE(tue(attendre(b)));
        tousmorts.insert(a.pid);
        tousmorts.insert(b.pid);
        ASSERT_NO_FATAL_FAILURE(verifier({a.pid, b.pid}));
    }
    std::cout << "50 tours de deux pilotes : " << enplein
              << " arrêts pendant une sauvegarde, fichier ancien " << vus[0] << " fois, nouveau "
              << vus[1] << " fois\n";
    EXPECT_GT(enplein, 0) << "aucun arrêt n'a surpris une sauvegarde";

    Pilote p = lancer(chemin, 1);
    ASSERT_TRUE(pret(p));
    const int statut = attendre(p);
    ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    EXPECT_TRUE(temporaires().empty());
}

} // namespace
#endif
