// A group folder of the shared students folder where a pupil's account
// planted a FIFO and a file of two gigabytes beside the real pupils: the
// program in a real window answers every key, tells the teacher what it left
// out, and registers a new pupil there.
#include "fenetrex.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"

#ifdef __linux__
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using namespace fenetrex;
using namespace std::chrono_literals;

struct GroupeReel : DonneesReelles {};

bool attendre(const std::function<bool()>& fait) {
    for (int i = 0; i < 50; ++i) {
        if (fait()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return fait();
}

// Whether a window of that title is shown on the display.
bool fenetre(const Ecranx& x, const std::string& titre) {
    const std::string c = "DISPLAY=" + x.affichage + " xdotool search --onlyvisible --name '^" +
                          titre + "$' >/dev/null 2>&1";
    return std::system(c.c_str()) == 0;
}

// A screenshot kept in QUADRIVEL_PHOTOS when it is set, to look at.
void photo(const Ecranx& x, const std::string& nom) {
    const char* garder = std::getenv("QUADRIVEL_PHOTOS");
    if (garder) x.photo(std::string(garder) + "/" + nom);
}
} // namespace

TEST_F(GroupeReel, AFifoAndAHugeFileHoldNobodyAndTheTeacherIsTold) {
    const std::string groupe = eleves + "qdr#03/";
    std::filesystem::create_directories(groupe);
    {
        Etat e;
        e.prenomeleve = "LUCAS";
        e.nomeleve = "MARTIN";
        e.etatlecons.assign(505, '#');
        e.note = 100;
        std::ofstream(groupe + utf8(calculernomfichier("LUCAS", "MARTIN").nom), std::ios::binary)
            << contenueleve(e);
    }
    ASSERT_EQ(::mkfifo((groupe + "tuyau").c_str(), 0600), 0);
    std::ofstream{groupe + "gros.qdr"};
    ASSERT_EQ(::truncate((groupe + "gros.qdr").c_str(), 2LL << 30), 0);

    Ecranx x(true);
    ASSERT_FALSE(x.affichage.empty());
    Processus programme = x.lancer(donnees);

    // The teacher reads group 3 to show its results: she is told, once.
    x.xdotool("key alt+g");
    x.xdotool("key a");
    x.touches("3");
    x.entree();
    EXPECT_TRUE(attendre([&] { return fenetre(x, "Message"); }));
    photo(x, "groupe-message.png");
    x.entree();
    EXPECT_TRUE(attendre([&] { return !fenetre(x, "Message"); }));
    photo(x, "groupe-liste.png");
    x.xdotool("key alt+a"); // "Choisir un autre groupe"
    x.touches("3");
    x.entree();
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(fenetre(x, "Message"));
    x.xdotool("key alt+q");

    // A pupil registers herself in that group.
    std::this_thread::sleep_for(1s);
    x.inscrire("3", "Eloise", "Durand", "0");
    const std::string fichier = groupe + utf8(calculernomfichier("ELOISE", "DURAND").nom);
    EXPECT_TRUE(attendre([&] { return std::filesystem::exists(fichier); }));
    photo(x, "groupe-eleve.png");
    // Nothing of the group was changed but her file.
    EXPECT_TRUE(std::filesystem::is_fifo(groupe + "tuyau"));
    EXPECT_EQ(std::filesystem::file_size(groupe + "gros.qdr"), 2ull << 30);
    ASSERT_TRUE(programme.terminer());
}
#endif
