// The angle items on the player, at scale 1 and 2.5: measuring on the
// protractor, the three measures to choose from, the introduction and the
// angle drawn with the arrow keys, played with key and mouse events and judged
// by the player's variables, the thermometer and pixels of the screen.
#include "activities/angles.h"
#include "activities/angleslogique.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/activites.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "outils.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/temps.h"
#include "platform/texte.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {
struct Angles : ::testing::TestWithParam<double> {
    DossierTemporaire dossier;
    MessagesEnregistres messages;
    double e = 1;

    void TearDown() override { nettoyerprogramme(); }

    // The player on a lesson whose four items are angle items of this code.
    Feuille4& ouvrir(int code, int16_t progression = 0, unsigned graine = 3) {
        e = GetParam();
        simulerecran({static_cast<int>(640 * e), static_cast<int>(480 * e), 15});
        pausesinstantanees(true);
        etat = Etat{};
        creerfenetreprincipale();
        initialiseretat();
        etat.dossierlogiciel = std::string(QUADRIVEL_DATA) + separateur;
        brancheractivites();
        viderregistre();
        enregistrerecran("Feuille4", [] { return std::make_unique<Feuille4>(); });
        for (size_t i = 1; i <= 4; ++i) {
            etat.enonce[1][i] = "/";
            etat.enonce[2][i] = "Des angles.";
            etat.reponses[i] = std::to_string(code);
        }
        etat.progression = progression;
        etat.note = 100;
        etat.penalite = 0.25f;
        fixerhasard(graine);
        ouvrirdansprincipale("Feuille4");
        return *static_cast<Feuille4*>(ecran("Feuille4"));
    }
    // A drawing item whose first target is not 20 (the drawing then starts
    // at 20): the first such seed.
    Feuille4& ouvrirsansvingt(int code) {
        for (unsigned graine = 1;; ++graine) {
            Feuille4& f = ouvrir(code, 0, graine);
            if (joueur().angle != 20) return f;
            nettoyerprogramme();
        }
    }
    static QWidget* surface(Feuille4& f) { return f.fenetre.interieur(); }
    static void touche(Feuille4& f, int cle, const QString& texte = {}) {
        QKeyEvent k(QEvent::KeyPress, cle, Qt::NoModifier, texte);
        QApplication::sendEvent(surface(f), &k);
    }
    static void taper(Feuille4& f, const std::string& texte) {
        for (char c : texte)
            touche(f, c == '\r' ? Qt::Key_Return : Qt::Key_A, QString(QChar(c)));
    }
    void cliquer(Feuille4& f, double x, double y) const {
        QPointF p(x * e / f.fenetre.twips(), y * e / f.fenetre.twips());
        QMouseEvent m(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(surface(f), &m);
    }
    int px(Feuille4& f, double design) const {
        return static_cast<int>(std::lround(design * e / f.fenetre.twips()));
    }
    int compter(Feuille4& f, double x1, double y1, double x2, double y2, Couleur c) const {
        int n = 0;
        for (int y = px(f, y1); y < px(f, y2); ++y)
            for (int x = px(f, x1); x < px(f, x2); ++x)
                n += f.fenetre.pixel(x, y) == c;
        return n;
    }
    // A pixel of colour c within one pixel of the design point (x, y).
    bool pres(Feuille4& f, double x, double y, Couleur c) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (f.fenetre.pixel(px(f, x) + dx, px(f, y) + dy) == c) return true;
        return false;
    }
    // Mean position of the pixels of colour c on a row (horizontal scan) or a
    // column, 8 pixels either side of the pixel of design position v.
    double milieuligne(Feuille4& f, double ydesign, double v, Couleur c) const {
        const int y = px(f, ydesign), x0 = px(f, v);
        double s = 0;
        int n = 0;
        for (int x = x0 - 8; x <= x0 + 8; ++x)
            if (f.fenetre.pixel(x, y) == c) s += x, ++n;
        return n ? s / n : -1000;
    }
    double milieucolonne(Feuille4& f, double xdesign, double v, Couleur c) const {
        const int x = px(f, xdesign), y0 = px(f, v);
        double s = 0;
        int n = 0;
        for (int y = y0 - 8; y <= y0 + 8; ++y)
            if (f.fenetre.pixel(x, y) == c) s += y, ++n;
        return n ? s / n : -1000;
    }
    // The protractor's centre mark and base line meet on the angle's vertex
    // (sx, sy): the mark's column and the base line's row are those of the
    // vertex; the base ray runs on that row and ends 1800 right of the vertex.
    void centresursommet(Feuille4& f, int sx, int sy) const {
        EXPECT_NEAR(milieuligne(f, sy - 175, sx, noir), px(f, sx), 1.0) << "centre mark";
        EXPECT_NEAR(milieucolonne(f, sx - 700, sy, noir), px(f, sy), 1.0) << "base line";
        EXPECT_NEAR(milieucolonne(f, sx + 900, sy, rouge), px(f, sy), 1.0) << "base ray";
        int bout = -1000;
        for (int y = px(f, sy) - 1; y <= px(f, sy) + 1; ++y)
            for (int x = px(f, sx + 1800) - 10; x <= px(f, sx + 1800) + 10; ++x)
                if (f.fenetre.pixel(x, y) == rouge) bout = std::max(bout, x);
        EXPECT_NEAR(bout, px(f, sx + 1800), 1.0) << "the base ray's end";
    }
};

TEST_P(Angles, MesurerPuisLeRapporteurEstPoseSurLAngle) {
    Feuille4& f = ouvrir(702);
    Joueur& j = joueur();
    ASSERT_EQ(etat.etatactivite, 4);
    EXPECT_EQ(j.phase, 9);
    EXPECT_EQ(j.etape, 1);
    EXPECT_EQ(j.pointsitem, 25);
    EXPECT_EQ(j.pointsmax, 25);
    EXPECT_EQ(j.unite, cp1252(" degrés"));
    EXPECT_EQ(j.angle % 20, 0);
    EXPECT_GE(j.angle, 20);
    EXPECT_LE(j.angle, 160);
    EXPECT_EQ(j.reponseattendue, std::to_string(j.angle));
    // A target near the vertical would hide the centre mark under its ray.
    ASSERT_TRUE(std::abs(j.angle - 90) > 20) << j.angle;
    // The statement, the red angle and the protractor below it.
    EXPECT_GT(compter(f, 5100, 1600, 8000, 1850, noir), 50);
    EXPECT_TRUE(pres(f, 2355 + 1500, 2070, rouge));
    EXPECT_NEAR(milieuligne(f, 4395 - 175, 2355, noir), px(f, 2355), 1.0);
    const int premier = j.angle;

    // A wrong measure: "Je vais t'aider.", then the protractor is brought up
    // onto the angle and the answer line opens again.
    taper(f, std::to_string(premier + 20) + "\r");
    EXPECT_EQ(j.etape, 99);
    EXPECT_EQ(j.pointsitem, 0);
    EXPECT_EQ(j.phase, 9);
    EXPECT_EQ(etat.etatactivite, 4);
    centresursommet(f, 2355, 2070);
    // It is laid for good: the arrows no longer move it, nor says a line they do.
    EXPECT_FALSE(j.rapporteurmobile);
    EXPECT_EQ(compter(f, 5100, 3300, 9000, 3800, bleufonce), 0);

    // The right measure ends the item; the next has another target.
    taper(f, std::to_string(premier) + "\r");
    EXPECT_EQ(j.etape, 1);
    EXPECT_EQ(j.pointsitem, 25);
    EXPECT_NE(j.angle, premier);
    EXPECT_EQ(j.angleprecedent, premier);
}

// Right answers one after the other: each target differs from the two before
// it, and the thermometer rises by 25 each time.
TEST_P(Angles, UneCibleNeRepeteAucuneDesDeuxPrecedentes) {
    Feuille4& f = ouvrir(702, 0, 11);
    Joueur& j = joueur();
    std::vector<int> cibles{j.angle};
    for (int i = 1; i <= 3; ++i) {
        taper(f, j.reponseattendue + "\r");
        EXPECT_EQ(etat.progression, 25 * i);
        cibles.push_back(j.angle);
    }
    ASSERT_EQ(cibles.size(), 4u);
    for (size_t i = 1; i < cibles.size(); ++i) {
        EXPECT_NE(cibles[i], cibles[i - 1]);
        if (i >= 2) {
            EXPECT_NE(cibles[i], cibles[i - 2]);
        }
    }
}

TEST_P(Angles, TroisMesuresAuChoixEtLaLettreDeLaBonne) {
    Feuille4& f = ouvrir(704);
    Joueur& j = joueur();
    ASSERT_EQ(etat.etatactivite, 4);
    EXPECT_EQ(j.modesaisie, -4);
    EXPECT_TRUE(j.unite.empty());
    ASSERT_EQ(j.reponseattendue.size(), 1u);
    const int bonne = j.reponseattendue[0] - 'A';
    ASSERT_TRUE(bonne >= 0 && bonne <= 2);
    EXPECT_EQ(etat.valeurs[static_cast<size_t>(bonne)], j.angle);
    // The statement under the angle, the three lines of choices below it.
    EXPECT_GT(compter(f, 120, 2550, 3000, 2800, noir), 50);
    EXPECT_GT(compter(f, 120, 3100, 3000, 3350, noir), 50);
    EXPECT_GT(compter(f, 120, 3550, 1500, 4350, noir), 150);
    // A wrong letter: the protractor is drawn centred on the angle's vertex.
    const char fausse = static_cast<char>('a' + (bonne + 1) % 3);
    taper(f, std::string(1, fausse));
    EXPECT_EQ(j.etape, 99);
    EXPECT_EQ(j.pointsitem, 0);
    EXPECT_EQ(j.modesaisie, -4);
    centresursommet(f, 2355, 2070);
    // The right letter then ends the item at no gain.
    taper(f, std::string(1, static_cast<char>('a' + bonne)));
    EXPECT_EQ(etat.progression, 0);
    EXPECT_EQ(j.etape, 1);
}

TEST_P(Angles, LIntroductionMontreLeRapporteurPuisLePoseSurLAngle) {
    Feuille4& f = ouvrir(701);
    Joueur& j = joueur();
    EXPECT_EQ(etat.etatactivite, 0);
    EXPECT_EQ(j.etape, 99);
    EXPECT_EQ(j.pointsitem, 35);
    EXPECT_EQ(etat.typeactivite, 3);
    ASSERT_TRUE(f.Commande1.visible());
    EXPECT_EQ(j.angle % 10, 0);
    EXPECT_GE(j.angle, 20);
    EXPECT_LE(j.angle, 130);
    EXPECT_GT(compter(f, 120, 800, 4000, 1050, noir), 50);   // "Pour mesurer les angles, ..."
    EXPECT_GT(compter(f, 5500, 1300, 9000, 1550, noir), 50); // "On va placer le rapporteur sur"
    EXPECT_NEAR(milieuligne(f, 4395 - 175, 2355, noir), px(f, 2355), 1.0); // at the left
    f.Commande1_clic();
    EXPECT_EQ(etat.etatactivite, 4);
    EXPECT_EQ(j.phase, 9);
    centresursommet(f, 7230, 4395);
    taper(f, j.reponseattendue + "\r");
    EXPECT_EQ(etat.progression, 35);
}

TEST_P(Angles, LIntroductionApresUnPremierItemNeRedonnePasLaPresentation) {
    Feuille4& f = ouvrir(701, 10);
    EXPECT_EQ(joueur().pointsitem, 25);
    EXPECT_EQ(compter(f, 120, 800, 4000, 1050, noir), 0);
}

TEST_P(Angles, LesFlechesOuvrentEtFermentLAngleDessine) {
    Feuille4& f = ouvrirsansvingt(705);
    Joueur& j = joueur();
    ASSERT_EQ(etat.etatactivite, 14);
    EXPECT_EQ(j.angletrace, 20);
    EXPECT_EQ(j.pasangle, 20);
    EXPECT_EQ(j.touchesactives, "11110000");
    EXPECT_EQ(j.boutonsactifs.substr(0, 1), "1");
    EXPECT_GT(compter(f, 1100, 4900, 8000, 5150, bleufonce), 100);
    // 705 shows no protractor before a mistake.
    EXPECT_EQ(compter(f, 5175, 2340, 9285, 4545, noir), 0);
    // The drawn angle of 20 degrees: its ray, and none at 60.
    const double c20 = std::cos(std::numbers::pi / 9), s20 = std::sin(std::numbers::pi / 9);
    EXPECT_TRUE(pres(f, 7245 + 1200 * c20, 1860 - 1200 * s20, rouge));
    EXPECT_FALSE(pres(f, 7245 + 600, 1860 - 1039, rouge));
    // Closing at 20 does nothing; opening twice and closing once gives 40.
    touche(f, Qt::Key_Right);
    touche(f, Qt::Key_Down);
    EXPECT_EQ(j.angletrace, 20);
    touche(f, Qt::Key_Left);
    touche(f, Qt::Key_Up);
    EXPECT_EQ(j.angletrace, 60);
    // The old ray is gone, the new one drawn.
    EXPECT_FALSE(pres(f, 7245 + 1200 * c20, 1860 - 1200 * s20, rouge));
    EXPECT_TRUE(pres(f, 7245 + 600, 1860 - 1039, rouge));
    touche(f, Qt::Key_Right);
    EXPECT_EQ(j.angletrace, 40);
    // The keypad's arrows: left (key 0) opens, right (key 3) closes.
    cliquer(f, 8730 + 160, 4750 + 160);
    EXPECT_EQ(j.angletrace, 60);
    cliquer(f, 8730 + 400 + 160, 4750 + 380 + 160);
    EXPECT_EQ(j.angletrace, 40);
    // Letters and digits do nothing here.
    taper(f, "7a");
    EXPECT_EQ(j.angletrace, 40);
    EXPECT_EQ(etat.etatactivite, 14);
}

// Asked for 20 degrees, the drawing starts two steps above it (with seed 3
// the first target of 705 is 20).
TEST_P(Angles, UnAngleDeVingtDegresNeCommencePasDejaDessine) {
    Feuille4& f = ouvrir(705, 0, 3);
    Joueur& j = joueur();
    ASSERT_EQ(j.angle, 20);
    EXPECT_EQ(j.angletrace, 60);
    taper(f, "\r");
    EXPECT_EQ(j.pointsitem, 10);
}

// Measuring: the protractor waits below the angle and the pupil brings it up,
// with the arrows or by dragging it; near the vertex it snaps onto it, and the
// answer line still takes the digits.
TEST_P(Angles, LEleveAmeneLeRapporteurSurLAngle) {
    for (bool souris : {false, true}) {
        Feuille4& f = ouvrir(702);
        Joueur& j = joueur();
        ASSERT_TRUE(j.rapporteurmobile);
        EXPECT_GT(compter(f, 5100, 3300, 9000, 3800, bleufonce), 100); // how to move it
        if (!souris) {
            for (int i = 0; i < 15; ++i)
                touche(f, Qt::Key_Up);
        } else {
            // Held by its band and let go near the vertex, within the snap.
            auto evenement = [&](QEvent::Type t, double x, double y) {
                QPointF p(x * e / f.fenetre.twips(), y * e / f.fenetre.twips());
                QMouseEvent m(t, p, p, Qt::LeftButton,
                              t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
                QApplication::sendEvent(surface(f), &m);
            };
            evenement(QEvent::MouseButtonPress, 1000, 4480);
            evenement(QEvent::MouseMove, 1000, 3000);
            EXPECT_EQ(j.yrapporteur, 2340 - 1480);
            evenement(QEvent::MouseMove, 1080, 2240);
            evenement(QEvent::MouseButtonRelease, 1080, 2240);
            EXPECT_FALSE(j.rapporteurtenu);
            // Once let go, the mouse moves nothing.
            evenement(QEvent::MouseMove, 1000, 3000);
        }
        EXPECT_EQ(j.xrapporteur, 300) << souris;
        EXPECT_EQ(j.yrapporteur, 15) << souris;
        centresursommet(f, 2355, 2070);
        // Nothing of the protractor is left where it waited, and the
        // thermometer's bulb beside it is whole.
        EXPECT_EQ(compter(f, 300, 2700, 4400, 4500, noir), 0) << souris;
        EXPECT_GT(compter(f, 4675, 4420, 4698, 4500, rouge), 0) << souris;
        taper(f, j.reponseattendue + "\r");
        EXPECT_EQ(etat.progression, 25) << souris;
        nettoyerprogramme();
    }
}

// Drawing with the protractor shown: the pupil's angle is on it too, in dark
// blue, and follows the arrows.
TEST_P(Angles, LAngleDeLEleveSeLitSurLeRapporteur) {
    Feuille4& f = ouvrirsansvingt(703);
    Joueur& j = joueur();
    ASSERT_TRUE(j.rapporteurmontre);
    const double cx = 7230, cy = 4395;
    auto rayon = [&](int a) {
        const double r = a * std::numbers::pi / 180;
        return pres(f, cx + 1200 * std::cos(r), cy - 1200 * std::sin(r), bleufonce);
    };
    EXPECT_TRUE(rayon(j.angletrace));
    EXPECT_FALSE(rayon(60));
    touche(f, Qt::Key_Up);
    touche(f, Qt::Key_Up);
    EXPECT_EQ(j.angletrace, 60);
    EXPECT_TRUE(rayon(60));
    EXPECT_FALSE(rayon(20));
}

TEST_P(Angles, AvecLePasDeCinqLAngleDescendJusquACinq) {
    Feuille4& f = ouvrir(713);
    Joueur& j = joueur();
    ASSERT_EQ(j.pasangle, 5);
    for (int i = 0; i < 5; ++i)
        touche(f, Qt::Key_Down);
    EXPECT_EQ(j.angletrace, 5);
}

// The drawn angle checked: 25 at the first try, 10 at the second, -5 at the
// third, and a third mistake ends the item with -20.
TEST_P(Angles, LesPointsDuDessinSelonLesErreurs) {
    struct Cas {
        int16_t progression;
        int erreurs;
        bool finjuste; // the right angle is drawn after the mistakes
        int16_t apres;
    } cas[] = {
        {50, 0, true, 75},
        {50, 1, true, 60},
        {50, 2, true, 45},
        {50, 3, false, 30},
        // From an empty thermometer the second mistake ends the item with 0.
        {0, 2, false, 0},
    };
    for (const Cas& c : cas) {
        Feuille4& f = ouvrir(709, c.progression);
        Joueur& j = joueur();
        const int cible = j.angle;
        ASSERT_NE(j.angletrace, cible); // 709 never asks for 20
        for (int i = 0; i < c.erreurs; ++i) {
            taper(f, "\r");
            if (i + 1 < c.erreurs || c.finjuste) {
                ASSERT_EQ(j.etape, 1) << i;
            }
        }
        if (c.erreurs > 0 && c.finjuste) {
            EXPECT_EQ(j.pointsitem, 25 - 15 * c.erreurs);
            // The red box with its advice, and the protractor now shown.
            EXPECT_GT(compter(f, 130, 3010, 3490, 3890, rouge), 1000);
            EXPECT_GT(compter(f, 220, 3100, 3400, 3850, blanc), 100);
            EXPECT_GT(compter(f, 5175, 2340, 9285, 4545, noir), 500);
        }
        if (c.finjuste) {
            while (j.angletrace < cible)
                touche(f, Qt::Key_Left);
            taper(f, "\r");
        }
        EXPECT_EQ(etat.progression, c.apres) << c.erreurs;
        // Each wrong angle is a wrong answer in the journal; the protractor's
        // items are made up as it goes, and all count as the first.
        EXPECT_EQ(etat.erreursitems[1], c.erreurs);
        // The next item has started.
        EXPECT_EQ(etat.etatactivite, 14);
        EXPECT_EQ(j.etape, 1);
        EXPECT_EQ(j.angletrace, angledepart(j.angle, 10));
        EXPECT_NE(j.angle, cible);
        nettoyerprogramme();
    }
}

// After a mistake the target is drawn on the protractor: its ray at 60
// degrees runs from the protractor's centre along its 60 graduation.
TEST_P(Angles, LeRayonASoixanteDegresPasseParLaGraduationSoixante) {
    Feuille4& f = ouvrirsansvingt(705);
    Joueur& j = joueur();
    j.angle = 60;
    cliquer(f, 6200, 6090); // "Vérifier ma réponse" with 20 drawn
    ASSERT_EQ(j.pointsitem, 10);
    // Row by row the ray's pixels are centred on the line at 60 degrees
    // through the protractor's centre pixel, and the graduation's pixels on
    // the ray's line drawn on.
    const double cx = 7230, cy = 4395, c = std::cos(std::numbers::pi / 3),
                 s = std::sin(std::numbers::pi / 3);
    std::vector<std::pair<double, double>> rayon; // (row, middle column)
    for (double r : {300.0, 700.0, 1100.0, 1500.0, 1760.0}) {
        const double y = cy - r * s, m = milieuligne(f, y, cx + r * c, rouge);
        EXPECT_NEAR(m, px(f, cx) + (px(f, cy) - px(f, y)) * c / s, 1.0) << r;
        rayon.emplace_back(px(f, y), m);
    }
    // The ray's line, fitted by least squares: column = a + b row.
    double sy = 0, sx = 0, syy = 0, sxy = 0;
    for (auto [y, x] : rayon)
        sy += y, sx += x, syy += y * y, sxy += x * y;
    const double n = static_cast<double>(rayon.size());
    const double b = (n * sxy - sy * sx) / (n * syy - sy * sy), a = (sx - b * sy) / n;
    for (double r : {1830.0, 1890.0, 1950.0}) {
        const double y = cy - r * s;
        EXPECT_NEAR(milieuligne(f, y, cx + r * c, noir), a + b * px(f, y), 1.0) << r;
    }
    // Beside the graduation, at 62.5 degrees, the band is not black.
    const double c2 = std::cos(62.5 * std::numbers::pi / 180),
                 s2 = std::sin(62.5 * std::numbers::pi / 180);
    EXPECT_NE(f.fenetre.pixel(px(f, cx + 1960 * c2), px(f, cy - 1960 * s2)), noir);
    centresursommet(f, 7230, 4395);
}

INSTANTIATE_TEST_SUITE_P(Echelles, Angles, ::testing::Values(1.0, 2.5));

// The protractor alone at several scales: every tick continuous and radial,
// long every 10 degrees, short in between, in pure black; the numbers where
// they belong.
struct Rapporteur : Angles {};

TEST_P(Rapporteur, LesGraduationsSontNettesEtVontVersLeCentre) {
    Feuille4& f = ouvrir(702);
    f.fenetre.boitepleine(0, 0, 9570 * e, 4590 * e, grisclair);
    const int x = 5175, y = 2340;
    rapporteur(x, y);
    const double cx = x + 2055, cy = y + 2055;
    for (int t = 0; t <= 180; t += 5) {
        const double a = t * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
        const double debut = t % 10 == 0 ? 1740 : 1875;
        for (double r = debut + 20; r <= 2035; r += 15 / e)
            ASSERT_TRUE(pres(f, cx - r * c, cy - r * s, noir)) << t << " " << r;
        // A short tick stops where it should: the protractor is white inside it.
        if (t % 10 != 0) {
            EXPECT_FALSE(pres(f, cx - (debut - 60) * c, cy - (debut - 60) * s, noir)) << t;
        }
    }
    // The base line and the centre mark.
    for (double d = -1280; d <= 1280; d += 40)
        ASSERT_TRUE(pres(f, cx + d, cy, noir)) << d;
    for (double d = 0; d <= 190; d += 10)
        ASSERT_TRUE(pres(f, cx, cy - d, noir)) << d;
    // Lines are drawn without blur: across the vertical tick at 90 degrees
    // each row holds exactly the line's width of pure black, and nothing
    // darker than the band's blue beside it.
    for (int py = px(f, cy - 2030); py <= px(f, cy - 1760); ++py) {
        int noirs = 0;
        for (int dx = -3; dx <= 3; ++dx) {
            const Couleur p = f.fenetre.pixel(px(f, cx) + dx, py);
            noirs += p == noir;
            if (p != noir) {
                EXPECT_GT((p & 0xFF) + ((p >> 8) & 0xFF), 0x50) << std::hex << p;
            }
        }
        ASSERT_EQ(noirs, epaisseurjoueur()) << py;
    }
    // The numbers, each in its place inside the ticks ("0" at the right end,
    // "180" at the left), as wide as they print at size 8.
    f.fenetre.police(Police{"Arial", 8 * e, true, false});
    for (int v = 0; v <= 180; v += 20) {
        const std::string t = std::to_string(v);
        const double l = f.fenetre.largeurtexte(t) / e, h = f.fenetre.hauteurtexte(t) / e;
        const Coinetiquette c = etiquetterapporteur(v, l, h);
        int sombres = 0; // the text is smoothed: its dark pixels
        for (int py = px(f, cy + c.dy); py < px(f, cy + c.dy + h); ++py)
            for (int qx = px(f, cx + c.dx); qx < px(f, cx + c.dx + l); ++qx) {
                const Couleur p = f.fenetre.pixel(qx, py);
                sombres += (p & 0xFF) < 0x60 && ((p >> 8) & 0xFF) < 0x60 && ((p >> 16) & 0xFF) < 0x60;
            }
        EXPECT_GT(sombres, 8) << v;
    }
    // The band under the half circle, closed by its sides.
    EXPECT_GT(compter(f, x + 100, y + 2100, x + 4000, y + 2180, blanc), 800);
    EXPECT_TRUE(pres(f, x + 2000, y + 2205, noir));
    EXPECT_TRUE(pres(f, x + 4110, y + 2130, noir));
}

INSTANTIATE_TEST_SUITE_P(Echelles, Rapporteur, ::testing::Values(1.0, 1.5, 2.5, 3.2));
} // namespace
