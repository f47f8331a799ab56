// The lesson player driven by real key and mouse events: calculations on the
// pad, the answer line, letters, fractions, the keypad, the drawn buttons and
// the emblem, judged by the rows typed, the work line and pixels of the screen.
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/balisage.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/verification.h"
#include "outils.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/hasard.h"
#include "platform/messages.h"
#include "platform/temps.h"
#include "platform/texte.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
const std::string pq(30, '?');

struct Joueur4 : ::testing::TestWithParam<double> {
    DossierTemporaire dossier;
    MessagesEnregistres messages;
    double e = 1;

    void SetUp() override { e = 1; }
    void TearDown() override { nettoyerprogramme(); }
    // The player on an item of ours: its statement, operation and answer line.
    Feuille4& ouvrir(const std::string& reponse, const std::string& operation = "4*3",
                     double echelle = 1) {
        e = echelle;
        simulerecran({static_cast<int>(640 * e), static_cast<int>(480 * e), 15});
        etat = Etat{};
        creerfenetreprincipale();
        viderregistre();
        enregistrerecran("Feuille4", [] { return std::make_unique<Feuille4>(); });
        for (int i = 1; i <= 4; ++i) {
            etat.enonce[1][static_cast<size_t>(i)] = cp1252("Un jardin mesure 4 m sur 3 m.");
            etat.demarches[1][static_cast<size_t>(i)] = "Multiplie.";
            etat.operations[1][static_cast<size_t>(i)] = operation;
            etat.reponses[static_cast<size_t>(i)] = reponse;
        }
        fixerhasard(3);
        ouvrirdansprincipale("Feuille4");
        return *static_cast<Feuille4*>(ecran("Feuille4"));
    }
    QWidget* surface(Feuille4& f) { return f.fenetre.interieur(); }
    void taper(Feuille4& f, const std::string& texte) {
        for (char c : texte) {
            int cle = c == '\r' ? Qt::Key_Return : Qt::Key_A;
            QString t = c == '\r' ? QString("\r") : QString::fromUtf8(utf8(std::string(1, c)));
            QKeyEvent k(QEvent::KeyPress, cle, Qt::NoModifier, t);
            QApplication::sendEvent(surface(f), &k);
        }
    }
    void fleche(Feuille4& f, int cle) {
        QKeyEvent k(QEvent::KeyPress, cle, Qt::NoModifier);
        QApplication::sendEvent(surface(f), &k);
    }
    // A click at a design position.
    void cliquer(Feuille4& f, double x, double y) {
        QPointF p(x * e / f.fenetre.twips(), y * e / f.fenetre.twips());
        QMouseEvent m(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(surface(f), &m);
    }
    int compter(Feuille4& f, double x1, double y1, double x2, double y2, Couleur c) {
        int n = 0;
        const double t = f.fenetre.twips();
        for (int y = static_cast<int>(y1 * e / t); y < static_cast<int>(y2 * e / t); ++y)
            for (int x = static_cast<int>(x1 * e / t); x < static_cast<int>(x2 * e / t); ++x)
                n += f.fenetre.pixel(x, y) == c;
        return n;
    }
};

TEST_F(Joueur4, UnCalculSurLeCahierDonneSonResultatEtDescendDUneLigne) {
    Feuille4& f = ouvrir("A = 12 m");
    ASSERT_EQ(etat.ligney, 430);
    taper(f, "12x4");
    EXPECT_EQ(debutrangee(etat.lignestexte[0]), "12*4");
    EXPECT_EQ(compter(f, 5800, 430, 6600, 700, bleufonce), 0);
    taper(f, "\r");
    // " = 48" in dark blue after the four cells of the expression.
    EXPECT_GT(compter(f, 5800, 430, 6600, 700, bleufonce), 20);
    EXPECT_EQ(etat.ligney, 1260);
    EXPECT_EQ(etat.lignestexte[0], pq);
    // The pad fills, then scrolls and keeps its last line.
    taper(f, "1+1\r2+2\r3+3\r");
    EXPECT_EQ(etat.ligney, 2920);
    taper(f, "4+4\r");
    EXPECT_EQ(etat.ligney, 2920);
}

TEST_F(Joueur4, EAccentTapeUnSigneDiviseEtXUnSigneFois) {
    Feuille4& f = ouvrir("A = 12 m");
    taper(f, cp1252("8é2X3"));
    EXPECT_EQ(debutrangee(etat.lignestexte[0]), "8/2*3");
}

TEST_F(Joueur4, UnCalculAvecDesLettresEcritLeSigneEgalDansLesDeuxRangees) {
    Feuille4& f = ouvrir("A = 12 m");
    taper(f, "2 cm+3 cm=");
    EXPECT_EQ(debutrangee(etat.lignestexte[0]), "2 cm+3 cm=");
    EXPECT_NE(debutrangee(etat.lignestexte[1]).find('='), std::string::npos);
    EXPECT_EQ(etat.ligney, 430); // not computed
}

TEST_F(Joueur4, LaLigneDeReponseNumeriqueIgnoreLesLettres) {
    Feuille4& f = ouvrir("A = 12 m");
    cliquer(f, 7190, 4420); // "Fin de tous les calculs"
    ASSERT_EQ(joueur().phase, 9);
    EXPECT_EQ(etat.ligney, 4800);
    taper(f, "a1b2c");
    EXPECT_EQ(debutrangee(etat.lignestexte[0]), "12");
}

// A letter typed in lower case answers a choice; a wrong one empties the
// line for the letter shown in the help window, and other keys write nothing.
TEST_F(Joueur4, DansUnChoixUneLettreFausseVideLaLignePourLaBonne) {
    Feuille4& f = ouvrir("20 ]03", "B");
    Joueur& j = joueur();
    ASSERT_EQ(etat.etatactivite, 3);
    ASSERT_EQ(j.phase, 9);
    EXPECT_EQ(j.modesaisie, -4);
    EXPECT_GT(compter(f, 1500, 5400, 4000, 5600, rouge),
              20); // "Répondre par une lettre (A, B ou C)."
    const char bonne = j.reponseattendue[0];
    ASSERT_TRUE(bonne >= 'A' && bonne <= 'C');
    const char fausse = bonne == 'A' ? 'b' : 'a';
    taper(f, std::string(1, fausse));
    EXPECT_EQ(etat.chaines[1], std::string(1, bonne));
    EXPECT_TRUE(rangeevide(etat.lignestexte[0]));
    taper(f, "x");
    EXPECT_TRUE(rangeevide(etat.lignestexte[0]));
    const int item = etat.itemcourant;
    taper(f, std::string(1, static_cast<char>(bonne - 'A' + 'a')));
    EXPECT_TRUE(etat.itemcourant != item || f.Commande1.visible());
}

TEST_F(Joueur4, LaFlecheBasOuvreLaRangeeDuDenominateurEtLaFlecheHautLaReferme) {
    Feuille4& f = ouvrir("A = 12 m");
    taper(f, "3");
    fleche(f, Qt::Key_Down);
    EXPECT_EQ(joueur().lignecurseur, 1);
    EXPECT_GT(compter(f, 5200, 635, 5350, 660, bleufonce), 0);
    fleche(f, Qt::Key_Up);
    EXPECT_EQ(joueur().lignecurseur, 0);
    EXPECT_EQ(compter(f, 5200, 635, 5350, 660, bleufonce), 0);
    fleche(f, Qt::Key_Down);
    taper(f, "4\r");
    EXPECT_EQ(etat.ligney, 1260);
}

TEST_F(Joueur4, UneUniteDeTroisCaracteresLaisseVingtEtUnCaracteres) {
    Feuille4& f = ouvrir(cp1252("A = 12 cm²"));
    cliquer(f, 7190, 4420);
    EXPECT_EQ(joueur().unite, cp1252("cm²"));
    EXPECT_EQ(joueur().longueurmax, 21);
    taper(f, std::string(30, '7'));
    EXPECT_EQ(longueurrangee(etat.lignestexte[0]), 21);
}

// The door asks first; on yes the pupil's file is saved, the day's summary
// shown and the identification card opened for the next pupil: the program
// goes on.
TEST_F(Joueur4, LaPorteArreteLaLeconEtRevientALaFicheSansFinirLeProgramme) {
    Feuille4& f = ouvrir("A = 12 m");
    struct Figurant : Ecran {};
    enregistrerecran("Feuille1", [] { return std::make_unique<Figurant>(); });
    etat.prenomeleve = "ANNE";
    etat.nomeleve = "MARTIN";
    etat.numerosequence = 1;
    etat.filelecons = "012";
    etat.fichiereleve = dossier.chemin + "ANNEMART.ABC";
    etat.sauverfichier = 1;
    etat.leconsterminees = 1;
    etat.totalnotes = 80;
    bool fini = false;
    crochetfinprogramme = [&] { fini = true; };

    messages.reponses.push_back(reponsenon);
    cliquer(f, 500, 6000);
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].texte, cp1252("Veux-tu arrêter cette leçon ?"));
    EXPECT_EQ(messages.vus[0].style, boutonsouinon | iconequestion);
    EXPECT_TRUE(ecranouvert("Feuille4"));
    EXPECT_EQ(etat.prenomeleve, "ANNE");

    messages.reponses.push_back(reponseoui);
    cliquer(f, 500, 6000);
    traiterevenements();
    EXPECT_FALSE(fini);
    ASSERT_EQ(messages.vus.size(), 2u + 1u);
    EXPECT_EQ(messages.vus[2].titre, "BILAN");
    EXPECT_FALSE(dossier.lire("ANNEMART.ABC").empty());
    EXPECT_FALSE(ecranouvert("Feuille4"));
    EXPECT_TRUE(ecranouvert("Feuille1"));
    EXPECT_TRUE(etat.fichiereleve.empty()); // the card waits for the next pupil
}

// Under the pad a line says how to reach the answer line; Enter on an empty
// line of the pad goes there.
TEST_F(Joueur4, EntreeSurUneLigneVideDeLaCalculatriceOuvreLaLigneDeReponse) {
    Feuille4& f = ouvrir("A = 12 m");
    EXPECT_GT(compter(f, 960, 4620, 8700, 5250, bleufonce), 50);
    EXPECT_EQ(compter(f, 8730, 4700, 9900, 5250, bleufonce), 0); // clear of the keypad
    taper(f, "\r");
    EXPECT_EQ(joueur().phase, 9);
    EXPECT_EQ(etat.ligney, 4800);
    nettoyerprogramme();
    Feuille4& g = ouvrir("A = 12 m");
    taper(g, "7*4\r");
    EXPECT_NE(joueur().phase, 9);
    taper(g, "\r");
    EXPECT_EQ(joueur().phase, 9);
    // The answer line took the hint's place.
    EXPECT_EQ(compter(g, 960, 4620, 8700, 4770, bleufonce), 0);
}

// A number alone on the pad is no calculation: no "6 = 6", the hint in red,
// and the pad's line free again.
TEST_F(Joueur4, UnNombreSeulSurLaCalculatriceMontreLeCheminDeLaReponse) {
    Feuille4& f = ouvrir("A = 12 m");
    taper(f, "6\r");
    EXPECT_EQ(compter(f, 5300, 430, 6600, 700, bleufonce), 0);
    EXPECT_EQ(compter(f, 5150, 430, 6600, 700, noir), 0);
    EXPECT_GT(compter(f, 960, 4620, 8700, 5250, rouge), 50);
    EXPECT_TRUE(rangeevide(etat.lignestexte[0]));
    EXPECT_EQ(etat.ligney, 430);
    taper(f, "\r");
    EXPECT_EQ(joueur().phase, 9);
}

// Home and End move the cursor to either end of what is typed.
TEST_F(Joueur4, DebutEtFinPlacentLeCurseurAuxBoutsDeLaReponse) {
    Feuille4& f = ouvrir("A = 12 m");
    cliquer(f, 7190, 4420);
    taper(f, "123");
    fleche(f, Qt::Key_Home);
    EXPECT_EQ(joueur().colonnecurseur, 0);
    fleche(f, Qt::Key_End);
    EXPECT_EQ(joueur().colonnecurseur, 3);
    taper(f, "4");
    EXPECT_EQ(debutrangee(etat.lignestexte[0]), "1234");
}

TEST_F(Joueur4, LeClavierDesSignesDessineLesSignesEnBlancSurRouge) {
    Feuille4& f = ouvrir("A = 12 m", cp1252("5²"));
    ASSERT_EQ(joueur().touchesactives, "11111111");
    EXPECT_GT(compter(f, 2000, 5620, 6000, 5800, noir), 20); // the fraction hint
    // π (key 7) and √ (key 6): white strokes inside the red keys, no grey left.
    for (int i : {6, 7}) {
        const double kx = 8730 + 400 * (i % 2), ky = 4750 + 380 * (i / 2);
        EXPECT_GT(compter(f, kx + 100, ky + 40, kx + 260, ky + 280, blanc), 3) << i;
        EXPECT_EQ(compter(f, kx + 20, ky + 20, kx + 300, ky + 300, grisclair), 0) << i;
    }
    cliquer(f, 8730 + 160, 4750 + 2 * 380 + 160);       // ²
    cliquer(f, 8730 + 400 + 160, 4750 + 3 * 380 + 160); // π
    EXPECT_EQ(debutrangee(etat.lignestexte[0]), std::string("\xB2\xE3"));
}

TEST_P(Joueur4, LesTouchesDuClavierEtLesBoutonsDessinesRepondentAuxClics) {
    Feuille4& f = ouvrir("A = 12 m", "4*3", GetParam());
    ASSERT_EQ(joueur().touchesactives, "11110000");
    taper(f, "6");
    cliquer(f, 8730 + 160, 4750 + 160); // ×
    taper(f, "7");
    cliquer(f, 8730 + 400 + 160, 4750 + 380 + 160); // −
    taper(f, "2");
    EXPECT_EQ(debutrangee(etat.lignestexte[0]), "6*7-2");
    cliquer(f, 7190, 4060); // "Fin de cette opération"
    EXPECT_EQ(etat.ligney, 1260);
    cliquer(f, 7190, 4420); // "Fin de tous les calculs"
    EXPECT_EQ(joueur().phase, 9);
    EXPECT_EQ(joueur().boutonsactifs.substr(0, 2), "11");
    cliquer(f, 3460, 6090); // "Retourner à la calculatrice"
    EXPECT_EQ(joueur().phase, 1);
    EXPECT_EQ(etat.lignex, joueur().xcalculs);
}
INSTANTIATE_TEST_SUITE_P(Echelles, Joueur4, ::testing::Values(1.0, 2.0));

// The thermometer as the pupil sees it (the surface and the red shape over
// it): across the tube at one height, the runs of colour from the left border
// to the right one.
struct Thermometre : Joueur4 {
    struct Coupe {
        int bordgauche = 0, videgauche = 0, rouge = 0, videdroit = 0, borddroit = 0;
    };
    std::string coupe; // the last row read, for the failure messages
    Coupe couper(Feuille4& f, double y) {
        const QImage image = surface(f)->grab().toImage();
        const double t = f.fenetre.twips();
        const int py = static_cast<int>(y * e / t);
        auto genre = [&](int px) {
            const QRgb c = image.pixel(px, py) & 0xFFFFFF;
            if (c == 0xFF0000) return 'r';
            if (c == 0xC0C0C0) return ' ';
            return 'b'; // black or dark blue
        };
        std::string ligne;
        for (int px = static_cast<int>(4700 * e / t); px <= static_cast<int>(4880 * e / t); ++px)
            ligne += genre(px);
        // The scale marks on the right stand apart from the border: stop at the
        // border's end.
        Coupe c;
        size_t i = ligne.find('b');
        auto compter = [&](char g) {
            int n = 0;
            while (i < ligne.size() && ligne[i] == g) {
                ++n;
                ++i;
            }
            return n;
        };
        if (i == std::string::npos) return c;
        c.bordgauche = compter('b');
        c.videgauche = compter(' ');
        c.rouge = compter('r');
        c.videdroit = compter(' ');
        c.borddroit = compter('b');
        coupe = ligne;
        return c;
    }
    void verifiertube(const Coupe& c, bool colonne) {
        SCOPED_TRACE("[" + coupe + "]");
        EXPECT_GE(c.bordgauche, 1);
        EXPECT_GE(c.borddroit, 1); // the right border whole, not covered by the column
        if (colonne) {
            EXPECT_GT(c.rouge, 0);
            // At scale 1 the tube is five pixels wide inside: the column fills it.
            if (e >= 2) {
                EXPECT_GE(c.videgauche, 1);
                EXPECT_GE(c.videdroit, 1);
            }
            EXPECT_LE(std::abs(c.videgauche - c.videdroit), 1); // in the middle of the tube
        } else {
            EXPECT_EQ(c.rouge, 0);
        }
    }
};

TEST_P(Thermometre, LaColonneResteAuMilieuDuTubeEnMontantEtEnDescendant) {
    Feuille4& f = ouvrir("A = 12 m", "4*3", GetParam());
    pausesinstantanees(true);
    joueur().pointsitem = 50;
    points(); // from 0 to 50: the column's top at 2500
    {
        SCOPED_TRACE("after a rise");
        verifiertube(couper(f, 3500), true);
        verifiertube(couper(f, 2000), false);
    }
    joueur().pointsitem = -25;
    points(); // down to 25: the column's top at 3350, sinking step by step
    for (int n = 0; f.Timer2.actif() && n < 100; ++n)
        f.Timer2_tick();
    {
        SCOPED_TRACE("after a fall");
        verifiertube(couper(f, 3800), true);
        verifiertube(couper(f, 3000), false);
        verifiertube(couper(f, 2600), false);
    }
}
INSTANTIATE_TEST_SUITE_P(Echelles, Thermometre, ::testing::Values(1.0, 1.28, 2.0, 2.5, 3.0, 3.2));
} // namespace
