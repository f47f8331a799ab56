// The item editor in the real program under Xvfb with a window manager, typed
// at with real keys and clicked on its drawn buttons (xdotool): a teacher opens
// lesson 401 from the "Gestionnaire" menu, writes its four items (statement,
// one step text and its operation, the answer), saves and quits; the lesson
// file holds them, and a pupil whose queue holds lesson 401 plays it to the
// end with the answers he types. Judged by the lesson file's bytes and the
// lesson's mark in the pupil's file.
#include "core/etat.h"
#include "engine/lecons.h"
#include "fenetrex.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"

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

struct EditeurReel : ::testing::Test {
    DossierTemporaire dossier;
    std::string donnees, eleves;
    void SetUp() override {
        if (!commande("Xvfb") || !commande("xdotool") || !commande("openbox") ||
            !commande("import"))
            GTEST_SKIP() << "Xvfb, xdotool, openbox or import is missing";
        copierdonnees(utf8(dossier.chemin), donnees, eleves);
        // The school keeps a pupil's choice of lessons.
        std::ofstream(donnees + "/defaut", std::ios::binary)
            << eleves << "\r-1 \r 0 \r-1 \r 2 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n";
        // ZOE ROY of group 5 has lesson 401 in her queue.
        Etat e;
        e.prenomeleve = "ZOE";
        e.nomeleve = "ROY";
        e.etatlecons.assign(505, '#');
        e.numerosequence = 0;
        e.filelecons = "401";
        e.note = 100;
        e.penalite = 0.25f;
        fs::create_directories(eleves + "qdr#05");
        ecrirefichier(cp1252(fichiereleve()), contenueleve(e));
    }
    std::string fichiereleve() const {
        return eleves + "qdr#05/" + utf8(calculernomfichier("ZOE", "ROY").nom);
    }

    // Where a screen is: found from the top row of a long run of the drawn
    // buttons' grey, whose left edge stands at design x gauche and which is
    // largeur design units wide, its top at design y haut.
    struct Repere {
        bool trouve = false;
        double x0 = 0, y0 = 0, pas = 0; // screen pixels of design (0, 0); pixels per design unit
        int x(double design) const { return static_cast<int>(x0 + design * pas); }
        int y(double design) const { return static_cast<int>(y0 + design * pas); }
    };
    Repere reperer(const Ecranx& x, double gauche, double largeur, double haut) const {
        Repere r;
        const std::string photo = utf8(dossier.chemin) + "ecran.png";
        if (!x.photo(photo)) return r;
        QImage im(QString::fromStdString(photo));
        for (int py = 0; py < im.height(); ++py)
            for (int px = 0, debut = 0; px <= im.width(); ++px) {
                if (px < im.width() && im.pixel(px, py) == qRgb(128, 128, 128)) continue;
                if (px - debut >= 100) {
                    r.pas = (px - debut) / largeur;
                    r.x0 = debut - gauche * r.pas;
                    r.y0 = py - haut * r.pas;
                    r.trouve = true;
                    return r;
                }
                debut = px + 1;
            }
        return r;
    }
};

TEST_F(EditeurReel, UnEnseignantEcritUneLeconQuiSeJoueAussitot) {
    Ecranx x(true);
    ASSERT_FALSE(x.affichage.empty());
    Processus programme = x.lancer(donnees);

    // "Gestionnaire", "Créer ou modifier des items", lesson 401.
    x.xdotool("key alt+g");
    x.xdotool("key t");
    std::this_thread::sleep_for(1s);
    x.touches("401");
    x.entree();
    std::this_thread::sleep_for(1s);
    // The item page's first row of buttons holds only "Présenter l'item
    // suivant" (200 to 2300) on the first item.
    const Repere r = reperer(x, 200, 2100, 5580);
    ASSERT_TRUE(r.trouve) << "no item page on the screen";
    const std::string enonces[4] = {"Un rectangle mesure 3 cm sur 4 cm.", "Combien font 3 fois 4 ?",
                                    "Quatre paquets de 3 billes ?", "Trois rangs de 4 chaises ?"};
    for (int k = 0; k < 4; ++k) {
        x.touches(enonces[k]);
        x.xdotool("key Down Down Down Down Down Down Down");
        x.touches("Multiplier les deux nombres");
        x.xdotool("key Down Down Down");
        x.touches("3x4=");
        x.xdotool("key Down Down Down"); // no second calculation
        x.xdotool("key Down");           // no figure
        x.touches(k == 0 ? "A = 12 cm" : "12");
        x.xdotool("key Down");
        if (k < 3) x.clic(r.x(1250), r.y(5740)); // "Présenter l'item suivant"
    }
    x.clic(r.x(6000), r.y(6160)); // "Enregistrer et quitter"
    std::this_thread::sleep_for(1s);

    std::string f;
    ASSERT_TRUE(lirefichier(cp1252(donnees + "/F401-408.qdr"), f));
    std::string premier = enonces[0] + "\r\n";
    for (int i = 0; i < 6; ++i)
        premier += "\r\n";
    premier += "Multiplier les deux nombres\r\n3*4\r\n";
    for (int i = 0; i < 18; ++i)
        premier += "\r\n";
    premier += " 0 \r\n\r\nA = 12 cm\r\n";
    EXPECT_EQ(f.substr(0, premier.size()), premier);
    ItemLecon items[4];
    ASSERT_TRUE(liredesitems(f, 1, 4, items));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(items[k].enonce[1], enonces[k]);
        EXPECT_EQ(items[k].operations[1], "3*4");
    }

    // The pupil: her queue plays lesson 401 at once.
    x.touches("5");
    x.entree();
    x.touches("Zoe");
    x.entree();
    x.touches("Roy");
    x.entree();
    x.entree(); // on "OK"
    std::this_thread::sleep_for(2s);
    // Each item is worth 50 degrés: two right answers fill the thermometer.
    for (int k = 0; k < 2; ++k) {
        // The player's "Fin de cette opération" (5950 to 8430, top 3910) shows
        // where it is; "Fin de tous les calculs" opens the answer line.
        const Repere p = reperer(x, 5950, 2480, 3910);
        ASSERT_TRUE(p.trouve) << "no calculation pad at item " << k + 1;
        x.clic(p.x(7190), p.y(4420));
        x.touches("12");
        x.entree();
        std::this_thread::sleep_for(2s);
        x.entree(); // "Continuer"
        std::this_thread::sleep_for(1s);
    }
    x.entree(); // "Tu as terminé les leçons choisies."
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(programme.terminer());
    std::string contenu;
    ASSERT_TRUE(lirefichier(cp1252(fichiereleve()), contenu));
    Etat lu;
    ASSERT_EQ(lirecontenueleve(contenu, 0, lu), 0);
    ASSERT_GE(lu.etatlecons.size(), 401u);
    EXPECT_EQ(static_cast<unsigned char>(lu.etatlecons[400]), 48 + 100);
    EXPECT_NE(lu.lignehistorique.find("401"), std::string::npos);
}

} // namespace
#endif
