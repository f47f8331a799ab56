#pragma once
// The program in a real window for the scenario tests: an X server (Xvfb) on a
// display of its own, a window manager (openbox) or none as in a kiosk
// session, child processes ended with the test, and keys typed by xdotool as a
// keyboard types them.
#include "core/etat.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"

#ifdef __linux__
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fenetrex {
using namespace std::chrono_literals;

inline bool commande(const std::string& nom) {
    return std::system(("command -v " + nom + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process, ended (and waited for) with the test.
struct Processus {
    pid_t pid = -1;
    Processus() = default;
    Processus(const std::vector<std::string>& arguments, const std::string& dossier,
              const std::vector<std::pair<std::string, std::string>>& environnement,
              int sortie = -1) {
        pid = ::fork();
        if (pid == 0) {
            ::setpgid(0, 0);
            if (!dossier.empty() && ::chdir(dossier.c_str()) != 0) ::_exit(127);
            for (const auto& [nom, valeur] : environnement)
                ::setenv(nom.c_str(), valeur.c_str(), 1);
            if (sortie < 0) {
                const int nul = ::open("/dev/null", O_WRONLY);
                ::dup2(nul, 1);
                ::dup2(nul, 2);
            }
            std::vector<char*> v;
            for (const std::string& a : arguments)
                v.push_back(const_cast<char*>(a.c_str()));
            v.push_back(nullptr);
            ::execvp(v[0], v.data());
            ::_exit(127);
        }
    }
    Processus(Processus&& o) noexcept : pid(o.pid) { o.pid = -1; }
    Processus& operator=(Processus&& o) noexcept {
        std::swap(pid, o.pid);
        return *this;
    }
    // Sends SIGTERM, as a logout does; true when the process then ended by
    // itself within five seconds.
    bool terminer() {
        if (pid <= 0) return false;
        ::kill(pid, SIGTERM);
        return attendre();
    }
    // True when the process ends by itself (not killed by a signal) within
    // five seconds.
    bool attendre() {
        if (pid <= 0) return false;
        for (int i = 0; i < 100; ++i) {
            int statut = 0;
            if (::waitpid(pid, &statut, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(statut);
            }
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    ~Processus() {
        if (pid <= 0) return;
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

// Xvfb on a display of its own choosing, told back through a pipe.
struct Ecranx {
    Processus serveur, gestionnaire;
    std::string affichage;
    explicit Ecranx(bool avecgestionnaire, const std::string& taille = "1024x768x24") {
        int tube[2];
        if (::pipe(tube) != 0) return;
        const pid_t p = ::fork();
        if (p == 0) {
            ::setpgid(0, 0);
            ::close(tube[0]);
            const int nul = ::open("/dev/null", O_WRONLY);
            ::dup2(nul, 1);
            ::dup2(nul, 2);
            const std::string fd = std::to_string(tube[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", taille.c_str(),
                     "-nolisten", "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        serveur.pid = p;
        ::close(tube[1]);
        std::string n;
        char c;
        while (::read(tube[0], &c, 1) == 1 && c != '\n')
            n += c;
        ::close(tube[0]);
        if (n.empty()) return;
        affichage = ":" + n;
        if (avecgestionnaire) {
            gestionnaire = Processus({"openbox"}, "", {{"DISPLAY", affichage}});
            std::this_thread::sleep_for(700ms);
        }
    }
    // xdotool with this display; its keys reach the window that has the focus.
    void xdotool(const std::string& arguments) const {
        const std::string c = "DISPLAY=" + affichage + " xdotool " + arguments + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(c.c_str()), 0) << c;
        std::this_thread::sleep_for(250ms);
    }
    void touches(const std::string& t) const { xdotool("type --delay 60 '" + t + "'"); }
    void entree() const { xdotool("key Return"); }
#ifdef QUADRIVEL_PROGRAMME
    // The program started in its data folder on this display; returns once
    // the start-up screen (about four seconds) has made way.
    Processus lancer(const std::string& donnees) const {
        Processus p({QUADRIVEL_PROGRAMME}, donnees,
                    {{"DISPLAY", affichage}, {"QT_QPA_PLATFORM", "xcb"}});
        std::this_thread::sleep_for(std::chrono::seconds(6));
        return p;
    }
#endif
    // A new pupil on the identification card, each field ended by Enter, then
    // "OK", "Oui" (a new registration) and the sequence he is given.
    void inscrire(const std::string& groupe, const std::string& prenom, const std::string& nom,
                  const std::string& sequence) const {
        for (const std::string& champ : {groupe, prenom, nom}) {
            touches(champ);
            entree();
        }
        entree(); // "OK"
        entree(); // "Oui"
        touches(sequence);
        entree();
    }
    // Lesson 355 ("Compter des cubes", the first of sequence 11) played to its
    // end as a pupil does: 6 boxes; 12 for 18 crates, then 18 after the help;
    // 20 for the staircase, which ends the lesson with 88; "Continuer".
    void jouerlecon355() const {
        touches("6");
        entree();
        std::this_thread::sleep_for(2s);
        touches("12");
        entree();
        std::this_thread::sleep_for(5s);
        touches("18");
        entree();
        std::this_thread::sleep_for(2s);
        touches("20");
        entree();
        std::this_thread::sleep_for(3s);
        entree();
    }
    // A click of the left button at a point of the screen, in pixels.
    void clic(int x, int y) const {
        xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    }
    // The whole screen into a picture file (ImageMagick's import), to look at.
    bool photo(const std::string& fichier) const {
        const std::string c = "DISPLAY=" + affichage + " import -window root '" + fichier + "'";
        return std::system(c.c_str()) == 0;
    }
};
// The pupil's file the program wrote (a UTF-8 path), read as the program
// reads it; false when it is missing or damaged.
inline bool lireeleve(const std::string& fichier, Etat& lu) {
    std::string contenu;
    return lirefichier(cp1252(fichier), contenu) && lirecontenueleve(contenu, 0, lu) == 0;
}

// A copy of the shipped data folder in a test's folder (UTF-8, ending with the
// separator), the program's working folder, and an empty students folder
// beside it.
inline void copierdonnees(const std::string& dossier, std::string& donnees, std::string& eleves) {
    donnees = dossier + "donnees";
    eleves = dossier + "eleves/";
    std::filesystem::copy(QUADRIVEL_DATA, donnees, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(eleves);
}
// The settings of a school whose pupils' files are in that students folder.
inline void ecrireparametres(const std::string& donnees, const std::string& eleves) {
    std::ofstream(donnees + "/defaut", std::ios::binary)
        << eleves << "\r-1 \r 0 \r 0 \r 2 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n";
}
// A test in a real window on a copy of the shipped data, with its settings;
// skipped where the X tools are missing.
struct DonneesReelles : ::testing::Test {
    DossierTemporaire dossier;
    std::string donnees, eleves;
    void SetUp() override {
        if (!commande("Xvfb") || !commande("xdotool") || !commande("openbox") ||
            !commande("import"))
            GTEST_SKIP() << "Xvfb, xdotool, openbox or import is missing";
        copierdonnees(utf8(dossier.chemin), donnees, eleves);
        ecrireparametres(donnees, eleves);
    }
};
} // namespace fenetrex
#endif
