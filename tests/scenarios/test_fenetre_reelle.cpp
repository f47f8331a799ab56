// The program in a real window: an X server (Xvfb), with a window manager
// (openbox) or without one as in a kiosk session, and keys typed by xdotool as
// a keyboard types them. What only a real keyboard and real focus show: where
// Enter goes on the card, the question and the start-lesson box, and on a
// focused button. Judged by the files the program writes.
#include "core/etat.h"
#include "core/motpasse.h"
#include "fenetrex.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <gtest/gtest.h>

#ifdef __linux__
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

namespace {
namespace fs = std::filesystem;
using namespace fenetrex;
using namespace std::chrono_literals;

// A data folder of the shipped data with the settings of a school whose
// pupils' files are in eleves/ beside it.
struct FenetreReelle : ::testing::TestWithParam<bool> {
    DossierTemporaire dossier;
    std::string donnees, eleves;
    void SetUp() override {
        if (!commande("Xvfb") || !commande("xdotool") || (GetParam() && !commande("openbox")))
            GTEST_SKIP() << "Xvfb, xdotool or openbox is missing";
        copierdonnees(utf8(dossier.chemin), donnees, eleves);
    }
    void parametres() const { ecrireparametres(donnees, eleves); }
    Processus lancer(const Ecranx& x) const { return x.lancer(donnees); }
    // The pupil's file once written (the program may still be writing it).
    bool attendrefichier(const std::string& chemin) const {
        for (int i = 0; i < 40 && !fs::exists(chemin); ++i)
            std::this_thread::sleep_for(100ms);
        return fs::exists(chemin);
    }
};

TEST_P(FenetreReelle, EnterGoesToOkThenAsksThenOpensTheStartLessonBox) {
    parametres();
    Ecranx x(GetParam());
    ASSERT_FALSE(x.affichage.empty());
    Processus programme = lancer(x);
    // The card, each field ended by Enter; Enter after the last name only goes
    // to OK, and Enter on OK asks the question. A key typed over the question
    // (the 2) is not a sequence number.
    x.touches("5");
    x.entree();
    x.touches("Zoe");
    x.entree();
    x.touches("Roy");
    x.entree();
    x.entree();
    x.touches("2");
    // Enter on the focused "Oui": the start-lesson box takes the keyboard.
    x.entree();
    x.touches("1");
    x.entree();
    const std::string fichier = eleves + "qdr#05/" + utf8(calculernomfichier("ZOE", "ROY").nom);
    ASSERT_TRUE(attendrefichier(fichier)) << "no registration after the whole chain";
    std::this_thread::sleep_for(500ms);
    std::string contenu;
    ASSERT_TRUE(lirefichier(cp1252(fichier), contenu));
    Etat lu;
    ASSERT_EQ(lirecontenueleve(contenu, 0, lu), 0);
    EXPECT_EQ(lu.numerosequence, 1); // not the 2 typed over the question
    EXPECT_EQ(lu.prenomeleve, "ZOE");
    EXPECT_EQ(lu.itemcourant, 0);

    // The first lesson has started; a logout (SIGTERM) ends the program, which
    // saves the pupil at his item first.
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(programme.terminer());
    ASSERT_TRUE(lirefichier(cp1252(fichier), contenu));
    ASSERT_EQ(lirecontenueleve(contenu, 0, lu), 0);
    // The fourth line is the item under way (reading lowers an unfinished one).
    size_t debut = 0;
    for (int ligne = 0; ligne < 3; ++ligne)
        debut = contenu.find("\r\n", debut) + 2;
    EXPECT_EQ(contenu.substr(debut, contenu.find("\r\n", debut) - debut), " 1 ");
}

TEST_P(FenetreReelle, WhenTheDisplayEndsThePupilIsSavedAtHisItem) {
    parametres();
    Ecranx x(GetParam());
    ASSERT_FALSE(x.affichage.empty());
    Processus programme = lancer(x);
    x.inscrire("5", "Zoe", "Roy", "1");
    const std::string fichier = eleves + "qdr#05/" + utf8(calculernomfichier("ZOE", "ROY").nom);
    ASSERT_TRUE(attendrefichier(fichier));
    std::this_thread::sleep_for(1500ms);
    // The X server ends (a session closed without a signal to its programs):
    // the program saves the pupil at his item and ends by itself, no crash.
    ::kill(x.serveur.pid, SIGTERM);
    EXPECT_TRUE(programme.attendre());
    std::string contenu;
    ASSERT_TRUE(lirefichier(cp1252(fichier), contenu));
    Etat lu;
    ASSERT_EQ(lirecontenueleve(contenu, 0, lu), 0);
    size_t debut = 0;
    for (int ligne = 0; ligne < 3; ++ligne)
        debut = contenu.find("\r\n", debut) + 2;
    EXPECT_EQ(contenu.substr(debut, contenu.find("\r\n", debut) - debut), " 1 ");
}

TEST_P(FenetreReelle, EnterOnTheFirstUseButtonOpensTheParametersAndSavesThem) {
    // No settings: the first-use box and its focused "Continuer".
    Ecranx x(GetParam());
    ASSERT_FALSE(x.affichage.empty());
    Processus programme = lancer(x);
    x.entree();
    ASSERT_FALSE(fs::exists(donnees + "/defaut"));
    // Enter walks the five option groups to the folder, then to the manager's
    // password, typed twice, then to "Enregistrer", and presses it.
    for (int i = 0; i < 6; ++i)
        x.entree();
    x.touches("chef1");
    x.entree();
    x.touches("chef1");
    x.entree();
    ASSERT_FALSE(fs::exists(donnees + "/defaut"));
    x.entree();
    EXPECT_TRUE(attendrefichier(donnees + "/defaut"));
    EXPECT_TRUE(attendrefichier(donnees + "/motpasse"));
    std::string c;
    lirefichier(cp1252(donnees + "/motpasse"), c);
    EXPECT_EQ(c.substr(0, 15), "222222220000000");
}

TEST_P(FenetreReelle, TheRightsScreenAsksTheTeachersPasswordAndSavesWithTheKeyboard) {
    parametres();
    // Only a teacher password: the access rights ask for it.
    const std::string prof = *formestockee("PROF1");
    const std::string avant = "000000000abc000\r\n" + prof + "\r\n\r\n";
    {
        std::ofstream f(donnees + "/motpasse", std::ios::binary);
        f << avant;
    }
    auto lu = [&] {
        std::string c;
        lirefichier(cp1252(donnees + "/motpasse"), c);
        return c;
    };
    Ecranx x(GetParam());
    ASSERT_FALSE(x.affichage.empty());
    Processus programme = lancer(x);
    // A wrong password, then the prompt's "&Annuler" by its access key (not the
    // main window's "&Aide"): "Mot de passe inexact", closed by Enter, and
    // nothing opens.
    x.xdotool("key alt+g");
    x.xdotool("key o");
    x.touches("prof2");
    x.xdotool("key alt+a");
    x.entree();
    // The right one, typed in small letters: the rights screen, focus on the
    // first row's "Tous". The arrow selects "Enseignant"; Enter walks the rows,
    // the two boxes (the teacher's showing its mask), then presses "Enregistrer".
    x.xdotool("key alt+g");
    x.xdotool("key o");
    x.touches("prof1");
    x.entree();
    std::this_thread::sleep_for(500ms);
    x.xdotool("key Right");
    for (int i = 0; i < 11; ++i)
        x.entree();
    std::string apres;
    for (int i = 0; i < 40 && (apres = lu()) == avant; ++i)
        std::this_thread::sleep_for(100ms);
    // The first row now asks for the teacher; the rows beyond the menus and the
    // stored password are kept byte for byte.
    EXPECT_EQ(apres, "100000000abc000\r\n" + prof + "\r\n\r\n");
}

TEST_P(FenetreReelle, ATeacherRegistersCorrectsAndDeletesWithTheKeyboard) {
    parametres();
    Ecranx x(GetParam());
    ASSERT_FALSE(x.affichage.empty());
    Processus programme = lancer(x);
    const std::string groupe = eleves + "qdr#07/";
    auto fichier = [&](const char* prenom, const char* nom) {
        return groupe + utf8(calculernomfichier(cp1252(prenom), cp1252(nom)).nom);
    };
    auto lu = [&](const std::string& chemin) {
        std::string c;
        Etat e;
        if (lirefichier(cp1252(chemin), c)) lirecontenueleve(c, 0, e);
        return e;
    };
    // Three pupils in group 7, the first given sequence 1: each field ended by
    // Enter, which after the sequence goes to the option, then to "Inscription
    // suivante", which Enter presses.
    x.xdotool("key alt+g");
    x.xdotool("key i");
    x.touches("7");
    x.entree();
    for (const char* carte : {"anne martin 1", "zoe roy 0", "leo blanc 0"}) {
        std::string c = carte;
        for (size_t debut = 0; debut <= c.size();) {
            const size_t fin = std::min(c.find(' ', debut), c.size());
            x.touches(c.substr(debut, fin - debut));
            x.entree();
            debut = fin + 1;
        }
        x.entree();
        x.entree();
    }
    x.xdotool("key alt+q");
    ASSERT_TRUE(attendrefichier(fichier("LEO", "BLANC")));
    EXPECT_EQ(lu(fichier("ANNE", "MARTIN")).numerosequence, 1);
    EXPECT_EQ(lu(fichier("ZOE", "ROY")).numerosequence, 0);

    // Anne's last name corrected: her file moves, with her sequence.
    x.xdotool("key alt+g");
    x.xdotool("key m");
    x.touches("7");
    x.entree();
    x.touches("m"); // the list goes to MARTIN ANNE
    x.entree();     // "Choisir"
    x.entree();     // from the first name to the last name
    x.xdotool("key ctrl+a");
    x.touches("martin-durand");
    for (int i = 0; i < 4; ++i) // to the sequence, the option, "Choisir un autre nom", pressed
        x.entree();
    x.xdotool("key alt+a"); // "Annuler": back to the groups
    x.xdotool("key alt+q");
    ASSERT_TRUE(attendrefichier(fichier("ANNE", "MARTIN-DURAND")));
    EXPECT_FALSE(fs::exists(fichier("ANNE", "MARTIN")));
    EXPECT_EQ(lu(fichier("ANNE", "MARTIN-DURAND")).numerosequence, 1);

    // Zoé's registration deleted: her initial chooses her; Enter answers the
    // question with its default "Non", and she stays; then "Oui".
    x.xdotool("key alt+g");
    x.xdotool("key s");
    x.touches("7");
    x.entree();
    x.touches("r");
    x.xdotool("key alt+s");
    x.entree(); // "Non"
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(fs::exists(fichier("ZOE", "ROY")));
    x.xdotool("key alt+s");
    x.xdotool("key alt+o"); // "Oui"
    for (int i = 0; i < 20 && fs::exists(fichier("ZOE", "ROY")); ++i)
        std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(fs::exists(fichier("ZOE", "ROY")));
    // Into the trash, whence she can come back.
    int corbeille = 0;
    for (const auto& f : fs::recursive_directory_iterator(eleves + "corbeille"))
        corbeille += f.is_regular_file() && f.path().filename().string().rfind("qdr#07.", 0) == 0;
    EXPECT_EQ(corbeille, 1);
    EXPECT_TRUE(fs::exists(fichier("LEO", "BLANC")));
    EXPECT_TRUE(fs::exists(fichier("ANNE", "MARTIN-DURAND")));
}

INSTANTIATE_TEST_SUITE_P(Gestionnaire, FenetreReelle, ::testing::Values(true, false),
                         [](const auto& i) { return i.param ? "openbox" : "sansgestionnaire"; });
} // namespace
#endif
