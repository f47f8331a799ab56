// The grid activities on the player, driven by real key and mouse events at
// scale 1 and 2.5: a table filled, checked with mistakes and corrected; a
// figure's point moved until the conditions hold, failed checks, the guidance
// and the solution; figures of squares answered on the answer line. Judged by
// the player's state, the thermometer and pixels of the screen.
#include "activities/grillelogique.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/activites.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "joueur4.h"
#include "outils.h"
#include "platform/ecran.h"
#include "platform/hasard.h"
#include "platform/temps.h"
#include "platform/texte.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

// One item of a lesson: statement lines, démarches and opérations 1..10, the
// answer line.
struct Item {
    std::vector<std::string> enonce, demarches, operations;
    std::string reponse;
};

struct Grille4 : Joueur4 {

    // The player on a lesson whose four items are this one.
    Feuille4& ouvrir(const Item& it) {
        for (size_t i = 1; i <= 4; ++i) {
            for (size_t k = 0; k < it.enonce.size(); ++k)
                etat.enonce[k + 1][i] = cp1252(it.enonce[k]);
            for (size_t k = 0; k < it.demarches.size(); ++k)
                etat.demarches[k + 1][i] = cp1252(it.demarches[k]);
            for (size_t k = 0; k < it.operations.size(); ++k)
                etat.operations[k + 1][i] = cp1252(it.operations[k]);
            etat.reponses[i] = it.reponse;
        }
        etat.leconcourante = 1;
        etat.filelecons = "001";
        ouvrirdansprincipale("Feuille4");
        return *static_cast<Feuille4*>(ecran("Feuille4"));
    }
    static QWidget* surface(Feuille4& f) { return f.fenetre.interieur(); }
    static void touche(Feuille4& f, int cle, const QString& texte = {}) {
        QKeyEvent k(QEvent::KeyPress, cle, Qt::NoModifier, texte);
        QApplication::sendEvent(surface(f), &k);
    }
    // Letters, digits, blanks and "," with their keys; "\r" Enter, "\b" Backspace.
    static void taper(Feuille4& f, const std::string& texte) {
        for (char c : texte) {
            int cle = Qt::Key_unknown;
            if (c == '\r')
                cle = Qt::Key_Return;
            else if (c == '\b')
                cle = Qt::Key_Backspace;
            else if (c >= 'a' && c <= 'z')
                cle = Qt::Key_A + (c - 'a');
            else if (c >= '0' && c <= '9')
                cle = Qt::Key_0 + (c - '0');
            else if (c == ' ')
                cle = Qt::Key_Space;
            else if (c == ',')
                cle = Qt::Key_Comma;
            touche(f, cle, QString(QChar(c)));
        }
    }
    void cliquer(Feuille4& f, double x, double y) {
        QPointF p(x * e / f.fenetre.twips(), y * e / f.fenetre.twips());
        QMouseEvent m(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(surface(f), &m);
        QMouseEvent r(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(surface(f), &r);
    }
    Couleur pixel(Feuille4& f, double x, double y) {
        const double t = f.fenetre.twips();
        return f.fenetre.pixel(static_cast<int>(x * e / t), static_cast<int>(y * e / t));
    }
    int compter(Feuille4& f, double x1, double y1, double x2, double y2, Couleur c) {
        int n = 0;
        const double t = f.fenetre.twips();
        for (int y = static_cast<int>(y1 * e / t); y < static_cast<int>(y2 * e / t); ++y)
            for (int x = static_cast<int>(x1 * e / t); x < static_cast<int>(x2 * e / t); ++x)
                n += f.fenetre.pixel(x, y) == c;
        return n;
    }
    // Rightmost pixel of colour c in a band of the screen, in design units (-1: none).
    double droite(Feuille4& f, double y1, double y2, Couleur c) {
        const double t = f.fenetre.twips();
        for (int x = f.fenetre.largeurpixels() - 1; x >= 0; --x)
            for (int y = static_cast<int>(y1 * e / t); y < static_cast<int>(y2 * e / t); ++y)
                if (f.fenetre.pixel(x, y) == c) return x * t / e;
        return -1;
    }
};

// ------------------------------------------------------------ tables

const Item tableaunombres{{"Pour chaque figure, écris le nombre", "demandé."},
                          {"", "Nombre de&côtés", "Nombre de&sommets"},
                          {"0", "3-4-5", "3-4-12"},
                          "50 ]05"};

// Cell c of a number table: text at (3170 + 500 (c - 1) mod 3, 2350 + 540 (c - 1) div 3).
double xcase(int c, bool ouinon = false) {
    return (ouinon ? 3100 : 3170) + 500 * ((c - 1) % 3);
}
double ycase(int c) {
    return 2350 + 540 * ((c - 1) / 3);
}

TEST_P(Grille4, UnTableauRempliControleAvecDeuxFautesPuisCorrige) {
    Feuille4& f = ouvrir(tableaunombres);
    Joueur& j = joueur();
    ASSERT_EQ(etat.etatactivite, 5);
    EXPECT_EQ(j.modesaisie, 1);
    EXPECT_EQ(j.lignecurseur, 1);
    // The frame of the table and the caret in cell 1.
    EXPECT_GT(compter(f, 3040, 1670, 4560, 1710, bleufonce), 10);
    EXPECT_TRUE(f.Shape2.visible());
    EXPECT_NEAR(f.Shape2.gauche(), xcase(1) - 10, 1);
    EXPECT_NEAR(f.Shape2.haut(), ycase(1), 1);

    // Each number, then Right to the next cell; two digits move on by themselves.
    taper(f, "3");
    EXPECT_EQ(j.colonnecurseur, 2);
    EXPECT_GT(f.Shape2.gauche(), xcase(1)); // after the 3
    const int droitef = Qt::Key_Right;
    touche(f, droitef);
    taper(f, "4");
    touche(f, droitef);
    taper(f, "6");
    touche(f, droitef);
    taper(f, "3");
    touche(f, droitef);
    taper(f, "4");
    touche(f, droitef);
    taper(f, "15");
    EXPECT_EQ(j.lignecurseur, 1); // past the last cell: back to the first
    EXPECT_EQ(sansblancs(etat.termes[3]), "6");
    EXPECT_EQ(sansblancs(etat.termes[6]), "15");
    EXPECT_GT(compter(f, xcase(6), ycase(6), xcase(6) + 300, ycase(6) + 250, noir), 10);

    cliquer(f, 6200, 6090); // "Vérifier ma réponse"
    EXPECT_EQ(j.pointsitem, 40);
    EXPECT_EQ(j.lignecurseur, 3); // the first wrong cell
    EXPECT_EQ(j.colonnecurseur, 1);
    EXPECT_EQ(etat.progression, 0);
    // Red bars under cells 3 and 6 only; the red message in the message zone.
    EXPECT_GT(compter(f, xcase(3), ycase(3) + 215, xcase(3) + 100, ycase(3) + 240, rouge), 0);
    EXPECT_GT(compter(f, xcase(6), ycase(6) + 215, xcase(6) + 100, ycase(6) + 240, rouge), 0);
    EXPECT_EQ(compter(f, xcase(1), ycase(1) + 215, xcase(1) + 240, ycase(1) + 240, rouge), 0);
    EXPECT_GT(compter(f, 1200, 4800, 3000, 5050, rouge), 20);

    // Delete, then the right number; Down to cell 6, two Deletes and 12.
    touche(f, Qt::Key_Delete);
    taper(f, "5");
    EXPECT_EQ(sansblancs(etat.termes[3]), "5");
    // The retyped cell lost its red bar.
    EXPECT_EQ(compter(f, xcase(3), ycase(3) + 215, xcase(3) + 100, ycase(3) + 240, rouge), 0);
    touche(f, Qt::Key_Down);
    EXPECT_EQ(j.lignecurseur, 6);
    touche(f, Qt::Key_Delete);
    touche(f, Qt::Key_Delete);
    taper(f, "12");
    EXPECT_EQ(sansblancs(etat.termes[6]), "12");
    cliquer(f, 6200, 6090);
    // Right: the thermometer rises by what is left, the next item starts.
    EXPECT_EQ(etat.progression, 40);
    EXPECT_EQ(etat.itemcourant, 2);
    EXPECT_EQ(j.pointsitem, 50);
}

// After a check the first wrong cell is selected: the number typed replaces
// it (not 01 for 0 then 1), shown white on dark blue until then; Enter goes
// along the row and, on the last cell, checks the table.
TEST_P(Grille4, LaCaseACorrigerSeRemplaceEtEntreeSurLaDerniereControle) {
    Feuille4& f = ouvrir(tableaunombres);
    Joueur& j = joueur();
    taper(f, "3");
    touche(f, Qt::Key_Return);
    EXPECT_EQ(j.lignecurseur, 2); // along the row
    taper(f, "4");
    touche(f, Qt::Key_Return);
    taper(f, "0"); // 5 expected
    touche(f, Qt::Key_Return);
    for (const char* n : {"3", "4"}) {
        taper(f, n);
        touche(f, Qt::Key_Return);
    }
    taper(f, "12");
    ASSERT_EQ(j.lignecurseur, 1); // two digits moved on past the last cell
    touche(f, Qt::Key_Left);      // back to the last cell
    ASSERT_EQ(j.lignecurseur, 6);
    touche(f, Qt::Key_Return); // Enter on the last cell: the check
    EXPECT_EQ(j.pointsitem, 40);
    ASSERT_EQ(j.lignecurseur, 3);
    // The wrong 0 is selected: white on dark blue, the caret after it.
    EXPECT_GT(compter(f, xcase(3) - 10, ycase(3), xcase(3) + 150, ycase(3) + 200, bleufonce), 20);
    EXPECT_GT(compter(f, xcase(3), ycase(3), xcase(3) + 150, ycase(3) + 200, blanc), 5);
    EXPECT_GT(f.Shape2.gauche(), xcase(3) + 30);
    taper(f, "5");
    EXPECT_EQ(sansblancs(etat.termes[3]), "5");
    EXPECT_EQ(compter(f, xcase(3) - 10, ycase(3), xcase(3) + 150, ycase(3) + 200, bleufonce), 0);
    // Down into a filled cell selects it too: 12 becomes 13 by typing 13.
    touche(f, Qt::Key_Down);
    ASSERT_EQ(j.lignecurseur, 6);
    taper(f, "1");
    EXPECT_EQ(sansblancs(etat.termes[6]), "1");
    taper(f, "2");
    EXPECT_EQ(sansblancs(etat.termes[6]), "12");
    touche(f, Qt::Key_Left);
    touche(f, Qt::Key_Return);
    EXPECT_EQ(etat.progression, 40);
    EXPECT_EQ(etat.itemcourant, 2);
}

TEST_P(Grille4, UnTableauOuiNonSeRemplitAuClavierEtALaSouris) {
    Feuille4& f = ouvrir({{"Pour chaque figure, écris Oui ou Non", "(tape o ou n)."},
                          {"", "Quatre angles&droits ?"},
                          {"2", "1-0-1"},
                          "50 ]05"});
    Joueur& j = joueur();
    ASSERT_EQ(j.modesaisie, 2);
    EXPECT_EQ(j.longueurmax, 1);
    // A one-row table: Up from cell 2 goes to cell 1.
    touche(f, Qt::Key_Right);
    EXPECT_EQ(j.lignecurseur, 2);
    touche(f, Qt::Key_Up);
    EXPECT_EQ(j.lignecurseur, 1);
    taper(f, "o"); // Oui, and on to cell 2
    EXPECT_EQ(j.lignecurseur, 2);
    EXPECT_EQ(sansblancs(etat.termes[1]), "1");
    touche(f, Qt::Key_Right); // cell 2 left empty
    taper(f, "nx");           // x is no answer
    EXPECT_EQ(sansblancs(etat.termes[3]), "0");
    EXPECT_EQ(j.lignecurseur, 1);
    cliquer(f, 6200, 6090);
    // Two wrong yes/no cells cost 0.8 of the worth; each gets a 400 bar.
    EXPECT_EQ(j.pointsitem, 10);
    EXPECT_EQ(j.lignecurseur, 2);
    EXPECT_GT(compter(f, xcase(2, true) + 300, ycase(2) + 215, xcase(2, true) + 390, ycase(2) + 240,
                      rouge),
              0);
    // A click in cell 3, then in cell 2, and the answers.
    cliquer(f, xcase(3, true) + 100, ycase(3) + 100);
    EXPECT_EQ(j.lignecurseur, 3);
    taper(f, "o");
    EXPECT_EQ(textecellule(etat.termes[3], true), "Oui");
    cliquer(f, xcase(2, true) + 100, ycase(2) + 100);
    EXPECT_EQ(j.lignecurseur, 2);
    // A click outside every cell changes nothing.
    cliquer(f, 1000, 1000);
    EXPECT_EQ(j.lignecurseur, 2);
    taper(f, "n");
    cliquer(f, 6200, 6090);
    EXPECT_EQ(etat.progression, 10);
    EXPECT_EQ(etat.itemcourant, 2);
}

TEST_P(Grille4, QuandLesPointsSontEpuisesLeMessageDonneLeNombre) {
    Feuille4& f = ouvrir({{"Compte les carreaux."}, {"", "Carreaux"}, {"1", "7-8-9"}, "10 ]05"});
    Joueur& j = joueur();
    taper(f, "7");
    touche(f, Qt::Key_Right);
    taper(f, "8");
    touche(f, Qt::Key_Right);
    taper(f, "1"); // 9 expected
    f.fenetre.police(Police{"Arial", 10 * e, true, false});
    const double corrige = f.fenetre.largeurtexte(cp1252("Corrige le nombre souligné.")) / e;
    const double ecris =
        f.fenetre.largeurtexte(cp1252("Écris « 9 » à la place du nombre souligné.")) / e;
    for (int fois = 1; fois <= 5; ++fois) {
        cliquer(f, 6200, 6090);
        EXPECT_EQ(j.pointsitem, 10 - 2 * fois);
        const double fin = droite(f, 4800, 5050, rouge);
        if (fois < 5)
            EXPECT_NEAR(fin, 1200 + corrige, 60) << fois;
        else
            EXPECT_NEAR(fin, 1200 + ecris, 60);
    }
    // It stays at 0 and the message is given again.
    cliquer(f, 6200, 6090);
    EXPECT_EQ(j.pointsitem, 0);
    EXPECT_NEAR(droite(f, 4800, 5050, rouge), 1200 + ecris, 60);
}

// ------------------------------------------------------------ point figures

const Item rectangle{{"Déplace un point pour que la", "figure ABCD devienne un rectangle."},
                     {"/32/39/66/72", "1 carreau", "Un rectangle a un angle droit&en B.",
                      "Un rectangle a un angle droit&en C."},
                     {"0", "32-39-79-72", "ABC=90", "BCD=90"},
                     "50 ]06"};

double xn(int p) {
    return 5600 + 340 * ((p - 1) % 10);
}
double yn(int p) {
    return 1000 + 330 * ((p - 1) / 10);
}

TEST_P(Grille4, LePointDUnRectangleDeplaceJusquAuxConditions) {
    Feuille4& f = ouvrir(rectangle);
    Joueur& j = joueur();
    ASSERT_EQ(etat.etatactivite, 6);
    EXPECT_EQ(j.modesaisie, -4);
    EXPECT_EQ(j.elementclignotant, 0);
    // The dotted grid, the red figure, the four markers.
    EXPECT_GT(compter(f, 5550, 980, 8700, 1020, bleufonce), 20);
    EXPECT_EQ(pixel(f, (xn(39) + xn(66)) / 2, (yn(39) + yn(66)) / 2), rouge);
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(f.Shape3[static_cast<size_t>(i)]->visible()) << i;
    // A letter past the last point is refused; c chooses C.
    taper(f, "e");
    EXPECT_EQ(j.elementclignotant, 0);
    taper(f, "c");
    EXPECT_EQ(j.elementclignotant, 3);
    EXPECT_TRUE(f.Timer1.actif());
    EXPECT_EQ(f.jeuclavier, 3);
    // Down once with the arrow key, right three times with the keypad's arrow.
    touche(f, Qt::Key_Down);
    EXPECT_EQ(j.positions[3], 76);
    for (int k = 0; k < 3; ++k)
        cliquer(f, 9130 + 160, 4750 + 380 + 160);
    EXPECT_EQ(j.positions[3], 79);
    EXPECT_NEAR(f.Shape3[3]->gauche(), xn(79) - 75, 1);
    EXPECT_NEAR(f.Shape3[3]->haut(), yn(79) - 70, 1);
    // The old sides are gone, the new ones drawn.
    EXPECT_NE(pixel(f, (xn(39) + xn(66)) / 2, (yn(39) + yn(66)) / 2), rouge);
    EXPECT_EQ(pixel(f, xn(79), (yn(39) + yn(79)) / 2), rouge);
    taper(f, "\r");
    EXPECT_EQ(etat.progression, 50);
    EXPECT_EQ(etat.itemcourant, 2);
}

// The point the arrows move stands on a yellow disc, its letter on yellow; a
// point moved onto another leaves both letters seen, side by side.
TEST_P(Grille4, LePointChoisiSurFondJauneEtDeuxPointsConfondusGardentLeursLettres) {
    Feuille4& f = ouvrir(rectangle);
    Joueur& j = joueur();
    auto jaunes = [&](int p) {
        return compter(f, xn(p) - 160, yn(p) - 160, xn(p) + 160, yn(p) + 160, jaune);
    };
    for (int p : {32, 39, 66, 72})
        EXPECT_EQ(jaunes(p), 0) << p;
    taper(f, "c");
    ASSERT_EQ(j.elementclignotant, 3);
    EXPECT_GT(jaunes(66), 20);
    for (int p : {32, 39, 72})
        EXPECT_EQ(jaunes(p), 0) << p;
    // C down once and left four times: onto D.
    touche(f, Qt::Key_Down);
    for (int k = 0; k < 4; ++k)
        touche(f, Qt::Key_Left);
    ASSERT_EQ(j.positions[3], 72);
    EXPECT_EQ(jaunes(66), 0) << "the disc follows the point";
    EXPECT_GT(jaunes(72), 20);
    // Both letters under the node, C's first on its yellow ground, D's after it.
    f.fenetre.police(Police{"Arial", 10 * e, true, false});
    const double l = f.fenetre.largeurtexte("W") / e, h = f.fenetre.hauteurtexte("A") / e;
    const double x = xn(72) - 70, y = yn(72) + 50;
    EXPECT_GT(compter(f, x, y, x + l, y + h, rouge), 3);
    EXPECT_GT(compter(f, x + l + 20, y, x + 2 * l + 20, y + h, rouge), 3) << "D beside C";
}

TEST_P(Grille4, UnControleManqueGuideEtContinuerFaitChoisirUnAutrePoint) {
    Feuille4& f = ouvrir(rectangle);
    Joueur& j = joueur();
    taper(f, "c");
    touche(f, Qt::Key_Right);
    taper(f, "\r");
    // ABC=90 fails: its guidance, a loss of 0.4, "Continuer".
    EXPECT_EQ(j.etape, 3);
    EXPECT_EQ(j.pointsitem, 30);
    EXPECT_EQ(etat.typeactivite, 1);
    EXPECT_TRUE(f.Commande1.visible());
    EXPECT_EQ(etat.operationcourante, 1);
    EXPECT_EQ(etat.erreursitems[1], 1); // a wrong figure, for the journal
    EXPECT_GT(compter(f, 1160, 4810, 3000, 5300, rouge), 20);     // the guidance
    EXPECT_GT(compter(f, 2900, 5620, 5000, 5850, bleufonce), 20); // "Relis le problème ..."
    // Arrows do nothing while "Continuer" waits; Enter presses it.
    touche(f, Qt::Key_Left);
    EXPECT_EQ(j.positions[3], 67);
    taper(f, "\r");
    EXPECT_FALSE(f.Commande1.visible());
    EXPECT_EQ(j.elementclignotant, 0);
    EXPECT_EQ(j.modesaisie, -4);
    taper(f, "b");
    EXPECT_EQ(j.elementclignotant, 2);
    touche(f, Qt::Key_Up);
    EXPECT_EQ(j.positions[2], 29);
}

TEST_P(Grille4, LeQuatriemeControleManqueMontreLaSolution) {
    Feuille4& f = ouvrir(rectangle);
    Joueur& j = joueur();
    const int16_t attendus[] = {30, 10, -10};
    for (int fois = 0; fois < 3; ++fois) {
        taper(f, "c\r");
        ASSERT_EQ(etat.typeactivite, 1) << fois;
        EXPECT_EQ(j.pointsitem, attendus[fois]);
        taper(f, "\r");
    }
    taper(f, "c\r");
    EXPECT_EQ(etat.operationcourante, 4);
    EXPECT_EQ(etat.typeactivite, 2);
    EXPECT_EQ(j.pointsitem, 0);
    EXPECT_TRUE(f.Commande1.visible());
    EXPECT_EQ(j.positions[3], 79);
    EXPECT_EQ(pixel(f, xn(79), (yn(39) + yn(79)) / 2), rouge);
    EXPECT_GT(compter(f, 2700, 4800, 5000, 5050, rouge), 20);
    taper(f, "\r");
    EXPECT_EQ(etat.itemcourant, 2);
    EXPECT_EQ(etat.progression, 0);
}

TEST_P(Grille4, EnMode1LePointCEstChoisiEtLesLettresSontRefusees) {
    Feuille4& f = ouvrir({{"Place C pour que CD mesure 4 carreaux."},
                          {"/12/15/53/55", "1 carreau", "CD doit mesurer 4 carreaux."},
                          {"1", "12-15-51-55", "CD=4"},
                          "50 ]06"});
    Joueur& j = joueur();
    EXPECT_EQ(j.elementclignotant, 3);
    taper(f, "a");
    EXPECT_EQ(j.elementclignotant, 3);
    EXPECT_TRUE(f.Timer1.actif());
    // Segment AB and the path from C: no line from B to C.
    EXPECT_NE(pixel(f, xn(15) + (xn(53) - xn(15)) / 3, yn(15) + (yn(53) - yn(15)) / 3), rouge);
    EXPECT_EQ(pixel(f, xn(53) + (xn(55) - xn(53)) / 3, yn(53)), rouge);
    for (int k = 0; k < 3; ++k)
        touche(f, Qt::Key_Left); // the last one stops at the grid's edge
    EXPECT_EQ(j.positions[3], 51);
    cliquer(f, 6200, 6090); // "Vérifier ma réponse" checks like Enter
    EXPECT_EQ(etat.progression, 50);
}

// ------------------------------------------------------------ squares

TEST_P(Grille4, UneFigureFermeeSansLettresDemandeSonAire) {
    Feuille4& f =
        ouvrir({{"Chaque carreau mesure 1 cm de côté.", "Quelle est l'aire du rectangle ?"},
                {"/23/28/68/63", "1 carreau"},
                {"7", "20"},
                "50 ]06"});
    Joueur& j = joueur();
    EXPECT_EQ(etat.etatactivite, 8);
    EXPECT_EQ(j.unite, cp1252("cm carrés"));
    EXPECT_EQ(j.phase, 9);
    EXPECT_EQ(j.reponseattendue, "20");
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(f.Shape3[static_cast<size_t>(i)]->visible());
    EXPECT_EQ(pixel(f, (xn(23) + xn(28)) / 2, yn(23)), rouge);
    taper(f, "20\r");
    EXPECT_EQ(etat.progression, 50);
}

TEST_P(Grille4, UneFigureDeCarresEtDeDemiCarres) {
    Feuille4& f =
        ouvrir({{"Deux demi-carrés font un carré entier.", "Quelle est l'aire de la figure ?"},
                {"/24/26/233/37/43/47", "= 1 cm²"},
                {"1", "13,5"},
                "50 ]08"});
    Joueur& j = joueur();
    EXPECT_EQ(etat.etatactivite, 8);
    EXPECT_EQ(j.unite, std::string("cm") + '\xB2');
    EXPECT_EQ(j.phase, 9);
    // A red square with its dark-blue border.
    EXPECT_EQ(pixel(f, xn(24) + 170, yn(24) + 165), rouge);
    EXPECT_GT(compter(f, xn(24) + 20, yn(24) - 10, xn(24) + 300, yn(24) + 20, bleufonce), 5);
    // The half square left of cell 33: its corner at the top left, so the
    // cell's top right is red and its bottom left is not.
    EXPECT_EQ(pixel(f, xn(32) + 300, yn(32) + 40), rouge);
    EXPECT_NE(pixel(f, xn(32) + 40, yn(32) + 290), rouge);
    // Nothing outside the figure.
    EXPECT_NE(pixel(f, xn(29) + 170, yn(29) + 165), rouge);
    taper(f, "12\r");
    EXPECT_EQ(etat.progression, 0);
    EXPECT_LT(j.pointsitem, 50);
    // After the hint the figure stays; the right answer ends the item.
    EXPECT_EQ(pixel(f, xn(24) + 170, yn(24) + 165), rouge);
    taper(f, "13,5\r");
    EXPECT_GT(etat.progression, 0);
    EXPECT_EQ(etat.itemcourant, 2);
}

INSTANTIATE_TEST_SUITE_P(Echelles, Grille4, ::testing::Values(1.0, 2.5));

} // namespace
