// Two copies of the program on one data folder, each in a real window of its
// own display, typed at by a real X client: a teacher's card and a pupil's
// lesson at once, and two teachers in the sequence editor. Both works end in
// the files.
#include "fenetrex.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#ifdef __linux__
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {
using namespace fenetrex;
using namespace std::chrono_literals;

struct SalleReelle : DonneesReelles {};

bool attendre(const std::function<bool()>& fait) {
    for (int i = 0; i < 100; ++i) {
        if (fait()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return fait();
}

// A screenshot taken by a test, kept in QUADRIVEL_PHOTOS when it is set, to look at.
void photo(const Ecranx& x, const std::string& nom) {
    const char* garder = std::getenv("QUADRIVEL_PHOTOS");
    if (garder) x.photo(std::string(garder) + "/" + nom);
}

std::string lu(const std::string& chemin) {
    std::string c;
    lirefichier(cp1252(chemin), c);
    return c;
}
} // namespace

TEST_F(SalleReelle, TheTeachersCardAndThePupilsLessonBothReachHerFile) {
    Ecranx professeur(true), pupitre(true);
    ASSERT_FALSE(professeur.affichage.empty());
    ASSERT_FALSE(pupitre.affichage.empty());
    Processus eleve = pupitre.lancer(donnees);
    Processus gestion = professeur.lancer(donnees);
    // Éloïse registers herself in group 6 with sequence 11 and meets lesson 355.
    pupitre.inscrire("6", "Eloise", "Durand", "11");
    const std::string fichier =
        eleves + "qdr#06/" + utf8(calculernomfichier("ELOISE", "DURAND").nom);
    ASSERT_TRUE(attendre([&] { return std::filesystem::exists(fichier); }));

    // Her teacher opens her card on his computer.
    professeur.xdotool("key alt+g");
    professeur.xdotool("key m");
    professeur.touches("6");
    professeur.entree();
    professeur.touches("d");
    professeur.entree(); // "Choisir": her card
    std::this_thread::sleep_for(1s);

    // Meanwhile she finishes lesson 355.
    pupitre.jouerlecon355();
    ASSERT_TRUE(attendre([&] {
        Etat e;
        return lireeleve(fichier, e) && e.etatlecons.size() > 354 &&
               static_cast<unsigned char>(e.etatlecons[354]) == 48 + 88;
    }));
    photo(professeur, "salle-carte.png");
    photo(pupitre, "salle-lecon.png");

    // The teacher answers "Non" to the retry option with the mouse and saves
    // the card with "Choisir un autre nom" (positions at 1024 x 768).
    professeur.clic(736, 575);
    professeur.clic(536, 645);
    photo(professeur, "salle-carte-apres.png");
    ASSERT_TRUE(attendre([&] {
        Etat e;
        return lireeleve(fichier, e) && e.reprisepermise == 0;
    }));
    photo(professeur, "salle-carte-enregistree.png");
    Etat e;
    ASSERT_TRUE(lireeleve(fichier, e));
    EXPECT_EQ(static_cast<unsigned char>(e.etatlecons[354]), 48 + 88) << "her lesson kept";
    EXPECT_NE(e.lignehistorique.find("355"), std::string::npos);

    // Her copy saves again as her session ends: the teacher's "Non" stays.
    ASSERT_TRUE(eleve.terminer());
    ASSERT_TRUE(lireeleve(fichier, e));
    EXPECT_EQ(e.reprisepermise, 0);
    EXPECT_EQ(static_cast<unsigned char>(e.etatlecons[354]), 48 + 88);
    EXPECT_EQ(e.numerosequence, 11);
}

TEST_F(SalleReelle, TwoTeachersSaveTwoSequencesAndBothStay) {
    Ecranx un(true), deux(true);
    ASSERT_FALSE(un.affichage.empty());
    ASSERT_FALSE(deux.affichage.empty());
    Processus a = un.lancer(donnees);
    Processus b = deux.lancer(donnees);
    // Both open the sequence editor.
    for (const Ecranx* x : {&un, &deux}) {
        x->xdotool("key alt+g");
        x->xdotool("key q");
    }
    std::this_thread::sleep_for(500ms);
    // The first writes sequence 30 and saves it; the second, who opened the
    // editor before, writes sequence 31 and saves it.
    auto ecrire = [](const Ecranx& x, const char* numero, const char* titre, const char* liste) {
        x.touches(numero);
        x.entree();
        x.xdotool("key ctrl+a");
        x.touches(titre);
        x.entree();
        x.xdotool("key ctrl+a");
        x.touches(liste);
        x.xdotool("key alt+e");
    };
    const std::string sequences = donnees + "/sequence.qdr";
    ecrire(un, "30", "Aires du CM2", "210-214");
    ASSERT_TRUE(attendre([&] { return lu(sequences).substr(29 * 25, 12) == "Aires du CM2"; }));
    ecrire(deux, "31", "Volumes du CM2", "306, 307");
    ASSERT_TRUE(attendre([&] { return lu(sequences).substr(30 * 25, 14) == "Volumes du CM2"; }));
    photo(un, "salle-sequence-un.png");
    photo(deux, "salle-sequence-deux.png");
    const std::string f = lu(sequences);
    EXPECT_EQ(f.substr(29 * 25, 12), "Aires du CM2"); // the first teacher's title stays
    std::string l30 = cp1252(" 210 à 214,"), l31 = " 306, 307,";
    l30.resize(375, ' ');
    l31.resize(375, ' ');
    EXPECT_EQ(f.substr(1000 + 29 * 375, 375), l30);
    EXPECT_EQ(f.substr(1000 + 30 * 375, 375), l31);
}
#endif
