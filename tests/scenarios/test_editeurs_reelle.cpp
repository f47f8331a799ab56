// The sequence and lesson menu editors in a real window (Xvfb, openbox, keys
// and clicks from xdotool): a teacher writes sequence 12 and a new theme in
// menu 3 with the keyboard and saves, through the messages that refuse a
// number and a list; then the lesson chooser shows the theme's
// lessons, and a new pupil given sequence 12 gets its lessons. Judged by the
// files the program writes and by the screen.
#include "core/etat.h"
#include "fenetrex.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/menulecons.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace {
namespace fs = std::filesystem;
using namespace fenetrex;
using namespace std::chrono_literals;

std::string lu(const std::string& chemin) {
    std::string c;
    lirefichier(cp1252(chemin), c);
    return c;
}

bool attendre(const std::function<bool()>& fait) {
    for (int i = 0; i < 50 && !fait(); ++i)
        std::this_thread::sleep_for(100ms);
    return fait();
}

// Screen pixels of a design point of a screen at 1024 x 768 (scale 1.6), under
// the title bar and the menu bar of the maximised main window.
int px(double design) {
    return static_cast<int>(design * 1.6 / 15);
}
int py(double design) {
    return 46 + px(design);
}

// The colour of a pixel of a screenshot, as ImageMagick writes it.
std::string couleur(const std::string& image, int x, int y) {
    return sortiecommande("convert '" + image + "' -format '%[pixel:p{" + std::to_string(x) +
                          "," + std::to_string(y) + "}]' info:");
}

struct EditeursReels : ::testing::Test {
    DossierTemporaire dossier;
    std::string donnees, eleves;
    void SetUp() override {
        if (!commande("Xvfb") || !commande("xdotool") || !commande("openbox") ||
            !commande("convert"))
            GTEST_SKIP() << "Xvfb, xdotool, openbox or ImageMagick is missing";
        copierdonnees(utf8(dossier.chemin), donnees, eleves);
        ecrireparametres(donnees, eleves);
        // A lesson menu of five menus whose third has two themes.
        std::ofstream(donnees + "/menu.tou", std::ios::binary)
            << donneestest(std::string("editeurs") + separateur + "menu.tou");
    }
};
} // namespace

TEST_F(EditeursReels, ATeachersSequenceAndThemeReachThePupils) {
    Ecranx x(true);
    ASSERT_FALSE(x.affichage.empty());
    Processus programme = x.lancer(donnees);

    // Sequence 12: its number, Enter, the title, Enter, the list with "-" for
    // "à", then "Enregistrer et quitter" by its access key.
    x.xdotool("key alt+g");
    x.xdotool("key q");
    std::this_thread::sleep_for(500ms);
    // A number that is no sequence: the message, closed with Enter, gives the
    // keyboard back to the number, which the next one replaces.
    x.touches("40");
    x.entree();
    x.entree();
    x.touches("12");
    x.entree();
    x.xdotool("key ctrl+a");
    x.touches("Les polygones");
    x.entree();
    x.xdotool("key ctrl+a");
    x.touches("23, 24-27, 28");
    x.xdotool("key alt+e");
    const std::string sequences = donnees + "/sequence.qdr";
    ASSERT_TRUE(attendre([&] { return lu(sequences).substr(275, 13) == "Les polygones"; }));
    std::string attendu = cp1252(" 23, 24 à 27, 28,");
    attendu.resize(375, ' ');
    EXPECT_EQ(lu(sequences).substr(1000 + 11 * 375, 375), attendu);

    // Menu 3: its number, Enter, then Enter past its title, its first theme
    // and list, its second theme and list, to the third theme.
    std::this_thread::sleep_for(500ms);
    x.xdotool("key alt+g");
    x.xdotool("key n");
    std::this_thread::sleep_for(500ms);
    x.touches("3");
    x.entree();
    for (int i = 0; i < 5; ++i)
        x.entree();
    x.touches("Quadrillages");
    x.entree();
    // Too many lessons: the message, closed with Enter, leaves the keyboard
    // in the list until it is corrected.
    x.touches("1-101");
    x.entree();
    x.entree();
    x.xdotool("key ctrl+a");
    x.touches("23, 24-27, 28");
    x.entree();
    x.xdotool("key alt+e");
    const std::string menu = donnees + "/menu.tou";
    ASSERT_TRUE(attendre([&] { return lu(menu).find("Quadrillages") != std::string::npos; }));
    etat.titresmenu = {};
    etat.listesmenu = {};
    analysermenu(lu(menu));
    EXPECT_EQ(etat.titresmenu[23], "Quadrillages");
    EXPECT_EQ(etat.listesmenu[23].substr(0, 13), cp1252("23, 24à27, 28"));
    EXPECT_EQ(etat.titresmenu[22], "Les angles");

    // The lesson chooser of menu 3 (its button, the third on the left) shows
    // the theme, and the theme its six lessons in one row of tiles.
    std::this_thread::sleep_for(1s);
    x.clic(157, 361);
    std::this_thread::sleep_for(1s);
    // Three themes: the first at 3540 - 3 x 260, one every 520.
    x.clic(288, py(3540 - 3 * 260 + 2 * 520 + 220));
    std::this_thread::sleep_for(1s);
    const std::string photo = utf8(dossier.chemin) + "choix.png";
    ASSERT_TRUE(x.photo(photo));
    // The first tile (teal) where the row of six lands, none where a seventh
    // would be.
    EXPECT_EQ(couleur(photo, px(4480 + 60), py(700 + 2200 + 40)), "srgb(0,128,128)");
    EXPECT_NE(couleur(photo, px(4480 + 6 * 630 + 60), py(700 + 2200 + 40)), "srgb(0,128,128)");
    EXPECT_NE(couleur(photo, px(4480 + 60), py(700 + 2200 + 400 + 40)), "srgb(0,128,128)");
    // "Annule": back to the identification screen.
    x.clic(px(120 + 427), py(2520 + 487));
    std::this_thread::sleep_for(1s);

    // A new pupil chooses sequence 12 in the start-lesson box: his queue is
    // the new sequence's lessons.
    x.inscrire("5", "Zoe", "Roy", "12");
    const std::string fichier = eleves + "qdr#05/" + utf8(calculernomfichier("ZOE", "ROY").nom);
    ASSERT_TRUE(attendre([&] { return fs::exists(fichier); }));
    std::this_thread::sleep_for(500ms);
    Etat e;
    ASSERT_EQ(lirecontenueleve(lu(fichier), 0, e), 0);
    EXPECT_EQ(e.numerosequence, 12);
    EXPECT_EQ(e.filelecons, "023024025026027028");
    if (HasFailure()) x.photo(utf8(dossier.chemin) + "fin.png");
}
#endif
