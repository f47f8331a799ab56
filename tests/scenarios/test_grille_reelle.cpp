// A lesson of grids played in the real program under Xvfb with a window
// manager, with real keys and clicks (xdotool): a pupil registers into the
// sequence "Quadrillages et tableaux"; its first lesson holds a yes/no table
// filled with two mistakes, checked, corrected with a click in a cell; a
// table of numbers; a square whose point is moved after a failed check and
// "Continuer"; a rectangle whose point is moved with the arrow key and the
// keypad's arrows. Judged by the lesson's mark in the pupil's file.
#include "core/etat.h"
#include "fenetrex.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/sequences.h"

#include <QImage>
#include <gtest/gtest.h>

#ifdef __linux__
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {
namespace fs = std::filesystem;
using namespace fenetrex;
using namespace std::chrono_literals;

struct GrilleReelle : DonneesReelles {
    void SetUp() override {
        DonneesReelles::SetUp();
        if (IsSkipped()) return;
        // Sequence 9 of this school starts with lesson 23, whatever order the
        // shipped sequence gives its lessons.
        std::fstream f(donnees + "/sequence.qdr", std::ios::binary | std::ios::in | std::ios::out);
        std::string liste = cp1252(" 23 à 30,");
        liste.resize(375, ' ');
        f.seekp(positionsequence(9) - 1);
        f.write(liste.data(), static_cast<std::streamsize>(liste.size()));
    }

    // Where the player is on the screen: found from its grey "Vérifier ma
    // réponse" button (design box (5100, 5930)-(7300, 6250)), which gives the
    // pixels of a design unit and the button's centre (6200, 6090).
    struct Repere {
        bool trouve = false;
        double x0 = 0, y0 = 0, pas = 0; // screen pixels of design (0, 0); pixels per design unit
        int x(double design) const { return static_cast<int>(x0 + design * pas); }
        int y(double design) const { return static_cast<int>(y0 + design * pas); }
    };
    Repere reperer(const Ecranx& x) const {
        Repere r;
        const std::string photo = utf8(dossier.chemin) + "ecran.png";
        if (!x.photo(photo)) return r;
        QImage im(QString::fromStdString(photo));
        // The button's grey rows: long runs of that grey (other greys of the
        // screen, in the emblem or the menus, come in short runs).
        int gauche = 0, droite = -1, haut = -1;
        for (int py = im.height() / 2; py < im.height() && haut < 0; ++py)
            for (int px = 0, debut = 0; px <= im.width(); ++px) {
                if (px < im.width() && im.pixel(px, py) == qRgb(128, 128, 128)) continue;
                if (px - debut >= 100) {
                    gauche = debut;
                    droite = px - 1;
                    haut = py;
                    break;
                }
                debut = px + 1;
            }
        if (haut < 0) return r;
        r.pas = (droite - gauche + 1) / 2200.0;
        r.x0 = gauche - 5100 * r.pas;
        r.y0 = haut - 5930 * r.pas;
        r.trouve = true;
        return r;
    }
};

TEST_F(GrilleReelle, UneLeconDeTableauxEtDeFiguresJoueeAuClavierEtALaSouris) {
    Ecranx x(true);
    ASSERT_FALSE(x.affichage.empty());
    Processus programme = x.lancer(donnees);
    // A new pupil in group 5 who follows sequence 9, "Quadrillages et tableaux".
    x.inscrire("5", "Zoe", "Roy", "9");
    std::this_thread::sleep_for(2s);

    // Lesson 23, item 1: Oui/Non for a square, a rectangle and a rhombus, with
    // two mistakes (cells 2 and 12).
    x.touches("ooooonoonoon");
    const Repere r = reperer(x);
    ASSERT_TRUE(r.trouve) << "no \"Vérifier ma réponse\" on the screen";
    const int vx = r.x(6200), vy = r.y(6090);
    x.clic(vx, vy);
    // The caret waits in cell 2; cell 12 is corrected after a click in it.
    x.touches("n");
    x.clic(r.x(3100 + 1000 + 100), r.y(2350 + 3 * 540 + 100));
    x.touches("o");
    x.clic(vx, vy);
    std::this_thread::sleep_for(2s);

    // Item 2: sides, vertices and diagonals, each number ended by a blank.
    x.touches("3 4 5 3 4 5 0 2 5 ");
    x.clic(vx, vy);
    std::this_thread::sleep_for(2s);

    // Item 3: D must go under A. A check too soon fails: "Continuer" (Enter),
    // D again, four steps left, and the check.
    x.touches("d");
    x.xdotool("key Left");
    x.entree();
    x.entree();
    x.touches("d");
    x.xdotool("key Left Left Left Left");
    x.entree();
    std::this_thread::sleep_for(2s);

    // Item 4: C one step down with the arrow key, three right with the keypad.
    x.touches("c");
    x.xdotool("key Down");
    for (int k = 0; k < 3; ++k)
        x.clic(r.x(9130 + 160), r.y(4750 + 380 + 160));
    x.entree();
    std::this_thread::sleep_for(3s);

    // The lesson is over and kept: item 1 ended with 10 degrés of 50 (the mark
    // loses 50 x 0.30 x 0.8 = 12), item 3 with 30 (50 x 0.30 x 0.4 = 6); the
    // last item's loss is never taken.
    const std::string fichier = eleves + "qdr#05/" + utf8(calculernomfichier("ZOE", "ROY").nom);
    ASSERT_TRUE(programme.terminer());
    Etat lu;
    ASSERT_TRUE(lireeleve(fichier, lu));
    EXPECT_EQ(lu.numerosequence, 9);
    ASSERT_GE(lu.etatlecons.size(), 23u);
    EXPECT_EQ(static_cast<unsigned char>(lu.etatlecons[22]), 48 + 82);
    EXPECT_NE(lu.lignehistorique.find("023"), std::string::npos);
}

} // namespace
#endif
