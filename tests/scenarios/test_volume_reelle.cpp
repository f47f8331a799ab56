// A lesson of cubes played in the real program under Xvfb with a window
// manager, with real keys (xdotool): a pupil registers into the sequence
// "Compter des cubes"; in its first lesson the second stack is answered
// wrongly once, the help gives its first layer, then the right count; the
// third stack brings the thermometer to 100.
// Judged by the lesson's mark in the pupil's file and by the cubes' colours on
// the screen.
#include "core/etat.h"
#include "fenetrex.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <QImage>
#include <gtest/gtest.h>

#ifdef __linux__
#include <chrono>
#include <string>
#include <thread>

namespace {
using namespace fenetrex;
using namespace std::chrono_literals;

struct VolumeReelle : DonneesReelles {
    // Pixels of the screen in the cube's orange front face (picture 1007).
    int orange(const Ecranx& x) const {
        const std::string photo = utf8(dossier.chemin) + "ecran.png";
        if (!x.photo(photo)) return -1;
        QImage im(QString::fromStdString(photo));
        int n = 0;
        for (int py = 0; py < im.height(); ++py)
            for (int px = 0; px < im.width(); ++px)
                n += im.pixel(px, py) == qRgb(0xF0, 0xA8, 0x30);
        return n;
    }
};

TEST_F(VolumeReelle, UneLeconDeCubesJoueeAuClavier) {
    Ecranx x(true);
    ASSERT_FALSE(x.affichage.empty());
    Processus programme = x.lancer(donnees);
    // A new pupil in group 6 who follows sequence 11, "Compter des cubes".
    x.inscrire("6", "Lou", "Gay", "11");
    std::this_thread::sleep_for(2s);

    // Lesson 355: 6 boxes on the table, drawn on the screen.
    EXPECT_GT(orange(x), 500);
    x.jouerlecon355();
    std::this_thread::sleep_for(2s);

    const std::string fichier = eleves + "qdr#06/" + utf8(calculernomfichier("LOU", "GAY").nom);
    ASSERT_TRUE(programme.terminer());
    Etat lu;
    ASSERT_TRUE(lireeleve(fichier, lu));
    EXPECT_EQ(lu.numerosequence, 11);
    ASSERT_GE(lu.etatlecons.size(), 355u);
    EXPECT_EQ(static_cast<unsigned char>(lu.etatlecons[354]), 48 + 88);
    EXPECT_NE(lu.lignehistorique.find("355"), std::string::npos);
}

} // namespace
#endif
