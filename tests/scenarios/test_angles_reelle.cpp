// Angle lessons in a real window (Xvfb, openbox, keys typed by xdotool): a
// pupil whose sequence holds lesson 84 (measure the angle on the protractor)
// and lesson 85 (draw the angle with the arrow keys) plays both to their end.
// The angles are read off screenshots, as the pupil reads them off the screen;
// the marks the program writes into the pupil's file judge the run.
#include "core/etat.h"
#include "fenetrex.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#ifdef __linux__
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace {
namespace fs = std::filesystem;
using namespace fenetrex;
using namespace std::chrono_literals;

bool rouge(const QImage& i, int x, int y) {
    return i.valid(x, y) && (i.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
}

// The base ray of an angle on the screen: a thin horizontal red line (the
// thermometer, the badge and the red box of advice are thick).
struct Rayon {
    int x = 0, y = 0, longueur = 0; // its left end: the vertex
};
std::vector<Rayon> rayons(const QImage& i) {
    std::vector<Rayon> r;
    for (int y = 3; y < i.height() - 3; ++y)
        for (int x = 0; x < i.width();) {
            if (!rouge(i, x, y)) {
                ++x;
                continue;
            }
            int fin = x;
            while (rouge(i, fin, y))
                ++fin;
            int epais = 0;
            for (int k = x; k < fin; ++k)
                epais += rouge(i, k, y - 3) || rouge(i, k, y + 3);
            if (fin - x >= 60 && epais < (fin - x) / 5) {
                // One entry per line, on its upper row: the rows of a thick
                // line overlap (the second ray may widen one at the vertex).
                const bool meme = !r.empty() && r.back().y >= y - 3 &&
                                  x < r.back().x + r.back().longueur && r.back().x < fin;
                if (!meme) r.push_back({x, y, fin - x});
            }
            x = fin;
        }
    return r;
}

// The angle whose base ray is r, in degrees, read from its second ray.
double mesurer(const QImage& i, const Rayon& r) {
    double somme = 0;
    int n = 0, meilleur = 0;
    std::vector<std::pair<double, int>> touches;
    for (double t = 4; t <= 178; t += 0.25) {
        const double a = t * std::numbers::pi / 180;
        int k = 0;
        for (double f : {0.45, 0.6, 0.75})
            k += rouge(i, static_cast<int>(std::lround(r.x + f * r.longueur * std::cos(a))),
                       static_cast<int>(std::lround(r.y - f * r.longueur * std::sin(a))));
        touches.emplace_back(t, k);
        meilleur = std::max(meilleur, k);
    }
    if (meilleur < 2) return -1;
    for (auto [t, k] : touches)
        if (k == meilleur) somme += t, ++n;
    return somme / n;
}

struct AnglesReels : ::testing::Test {
    DossierTemporaire dossier;
    std::string donnees, eleves;
    int photos = 0;
    void SetUp() override {
        if (!commande("Xvfb") || !commande("xdotool") || !commande("openbox") ||
            !commande("import"))
            GTEST_SKIP() << "Xvfb, xdotool, openbox or import is missing";
        copierdonnees(utf8(dossier.chemin), donnees, eleves);
        ecrireparametres(donnees, eleves);
        // Sequence 1: the measuring lesson 84 (code 702), then the drawing
        // lesson 85 (code 703), both shipped.
        std::fstream s(donnees + "/sequence.qdr", std::ios::binary | std::ios::in | std::ios::out);
        std::string liste = "84, 85";
        liste.resize(375, ' ');
        s.seekp(1000);
        s.write(liste.data(), static_cast<std::streamsize>(liste.size()));
    }
    QImage photo(const Ecranx& x) {
        const std::string f = utf8(dossier.chemin) + "ecran" + std::to_string(++photos) + ".png";
        EXPECT_TRUE(x.photo(f));
        return QImage(QString::fromStdString(f));
    }
};

TEST_F(AnglesReels, UnAngleMesureEtUnAngleTraceAuClavier) {
    Ecranx x(true);
    ASSERT_FALSE(x.affichage.empty());
    Processus programme = x.lancer(donnees);
    // A new pupil of group 5 on sequence 1.
    x.inscrire("5", "Zoe", "Roy", "1");
    std::this_thread::sleep_for(1500ms);

    // Lesson 84: four angles measured on the protractor, each typed right.
    for (int item = 0; item < 4; ++item) {
        const QImage i = photo(x);
        const std::vector<Rayon> r = rayons(i);
        ASSERT_EQ(r.size(), 1u) << "item " << item << ": one angle on the screen";
        const double a = mesurer(i, r[0]);
        ASSERT_GT(a, 10) << "item " << item;
        const int reponse = static_cast<int>(std::lround(a / 20)) * 20;
        EXPECT_NEAR(a, reponse, 2.0) << "item " << item;
        x.touches(std::to_string(reponse));
        x.entree();
        std::this_thread::sleep_for(1500ms);
    }
    // The lesson's end: "Continuer" (the default button) starts lesson 85.
    x.entree();
    std::this_thread::sleep_for(1500ms);

    // Lesson 85: Enter checks the angle drawn (20 at first, or 60 when 20 is
    // asked); after a mistake the target shows on the protractor, and the
    // arrows open or close the pupil's angle to it.
    int progression = 0, erreurs = 0;
    for (int item = 0; item < 12 && progression < 100; ++item) {
        x.entree();
        std::this_thread::sleep_for(1500ms);
        const QImage i = photo(x);
        std::vector<Rayon> r = rayons(i);
        ASSERT_FALSE(r.empty()) << "item " << item;
        if (r.size() == 1) { // 20 was right: the next item is up
            progression += 25;
            continue;
        }
        ASSERT_EQ(r.size(), 2u) << "item " << item << ": the pupil's angle and the target";
        ++erreurs;
        auto bas = [](const Rayon& a, const Rayon& b) { return a.y < b.y; };
        const Rayon cible = *std::max_element(r.begin(), r.end(), bas);
        const Rayon sien = *std::min_element(r.begin(), r.end(), bas);
        const double a = mesurer(i, cible);
        const int t = static_cast<int>(std::lround(a / 20)) * 20;
        ASSERT_NEAR(a, t, 2.0) << "item " << item;
        const int d = static_cast<int>(std::lround(mesurer(i, sien) / 20)) * 20;
        ASSERT_NE(d, t) << "item " << item;
        std::string fleches;
        for (int k = d; k < t; k += 20)
            fleches += " Left";
        for (int k = d; k > t; k -= 20)
            fleches += " Right";
        x.xdotool("key --delay 80" + fleches);
        x.entree();
        std::this_thread::sleep_for(1500ms);
        progression += 10;
    }
    EXPECT_GE(progression, 100);
    std::this_thread::sleep_for(1s);

    // Both lessons are finished in the pupil's file: 84 with 100.
    ASSERT_TRUE(programme.terminer());
    const std::string fichier = eleves + "qdr#05/" + utf8(calculernomfichier("ZOE", "ROY").nom);
    Etat lu;
    ASSERT_TRUE(lireeleve(fichier, lu));
    ASSERT_GE(lu.etatlecons.size(), 85u);
    EXPECT_EQ(static_cast<unsigned char>(lu.etatlecons[83]), 48 + 100);
    EXPECT_NE(lu.etatlecons[84], '#') << erreurs << " mistakes";
    if (erreurs == 0) {
        EXPECT_EQ(static_cast<unsigned char>(lu.etatlecons[84]), 48 + 100);
    }
}
} // namespace
#endif
