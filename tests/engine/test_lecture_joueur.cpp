// « Écouter » on the player: what the pupil hears of the statement, the hint
// and the messages, when it stops, and a player without a voice. The voice is
// the test hook: it records what would be said ("" when it is stopped).
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/balisage.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/lecture.h"
#include "outils.h"
#include "platform/ecran.h"
#include "platform/hasard.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "platform/voix.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Each voice call appends one entry to dits, so a test checks both what is heard and how many
// times the voice was called, in order.
struct Ecoute : ::testing::Test {
    DossierTemporaire dossier;
    MessagesEnregistres messages;
    std::vector<std::string> dits; // UTF-8

    void SetUp() override {
        // Stored as UTF-8 so expectations can be written as plain literals; the texts the player
        // hands to the voice are Windows-1252, which is why a said text is passed back through
        // cp1252 before nonlus.
        remplacervoix([this](const std::string& t) { dits.push_back(utf8(t)); });
        pausesinstantanees(true);
    }
    void TearDown() override {
        nettoyerprogramme();
        // The recorder captures this; it is swapped for a no-op only after nettoyerprogramme, so a
        // stop said while the program closes still lands in a live fixture, and no later voice
        // call reaches a destroyed one.
        remplacervoix([](const std::string&) {});
    }
    // vitesse goes to etat.lecturevoix, where 0 hides the button. All four items get the same
    // statement, hint, operation and answer, so what is heard does not depend on which item the
    // player presents with hasard fixed at 3.
    Feuille4& ouvrir(int16_t vitesse = 2) {
        simulerecran({640, 480, 15});
        etat = Etat{};
        etat.lecturevoix = vitesse;
        creerfenetreprincipale();
        viderregistre();
        enregistrerecran("Feuille4", [] { return std::make_unique<Feuille4>(); });
        for (int i = 1; i <= 4; ++i) {
            etat.enonce[1][static_cast<size_t>(i)] = cp1252("Un jardin mesure 4,5 m");
            etat.enonce[2][static_cast<size_t>(i)] = cp1252("sur 3 m. Quelle est son aire ?");
            // The & joins the two lines of the step; the hint test expects it heard as a single
            // blank.
            etat.demarches[1][static_cast<size_t>(i)] =
                cp1252("Multiplie la longueur&par la largeur.");
            etat.operations[1][static_cast<size_t>(i)] = "4,5*3";
            // The expected answer is 13,5 (4,5 × 3), so any other typed value counts as wrong.
            etat.reponses[static_cast<size_t>(i)] = cp1252("A = 13,5 m²");
        }
        fixerhasard(3);
        ouvrirdansprincipale("Feuille4");
        return *static_cast<Feuille4*>(ecran("Feuille4"));
    }
    // sendEvent delivers synchronously, so dits already holds any voice call when touche returns.
    void touche(Feuille4& f, int cle, const QString& t = {}) {
        QKeyEvent k(QEvent::KeyPress, cle, Qt::NoModifier, t);
        QApplication::sendEvent(f.fenetre.interieur(), &k);
    }
    // Every character but the carriage return is sent as Key_A with the character as its text, so
    // the player takes the digit from the event text, as the typed 4 landing in lignestexte shows.
    void taper(Feuille4& f, const std::string& texte) {
        for (char c : texte)
            touche(f, c == '\r' ? Qt::Key_Return : Qt::Key_A,
                   c == '\r' ? QString("\r") : QString(QChar(c)));
    }
    // Takes design coordinates and divides by the window's twips() to get the widget position the
    // player receives.
    void cliquer(Feuille4& f, double x, double y) {
        QPointF p(x / f.fenetre.twips(), y / f.fenetre.twips());
        QMouseEvent m(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(f.fenetre.interieur(), &m);
    }
};

TEST_F(Ecoute, F2LitLEnonceEnFrancaisSansPauseEntreSesLignes) {
    Feuille4& f = ouvrir();
    EXPECT_TRUE(f.Commande2.visible());
    EXPECT_TRUE(f.Commande2.actif());
    touche(f, Qt::Key_F2);
    ASSERT_EQ(dits.size(), 1u);
    const std::string& d = dits[0];
    // Searched for rather than compared, since the said text may hold other screen texts around
    // the statement.
    EXPECT_NE(d.find("Un jardin mesure quatre virgule cinq mètres sur trois mètres. Quelle est "
                     "son aire?"),
              std::string::npos)
        << d;
    EXPECT_EQ(nonlus(cp1252(d)), "") << d;
    // The points badge is no message.
    EXPECT_EQ(d.find("vingt-cinq"), std::string::npos) << d;
    EXPECT_TRUE(parle());
}

TEST_F(Ecoute, F2PendantLaLectureLArreteEtUneToucheTapeeAussi) {
    Feuille4& f = ouvrir();
    touche(f, Qt::Key_F2);
    // The second F2 is the stop, recorded as an empty entry.
    touche(f, Qt::Key_F2);
    ASSERT_EQ(dits.size(), 2u);
    EXPECT_EQ(dits[1], "");
    EXPECT_FALSE(parle());
    // Heard again, then the pupil starts his calculation: the voice stops and
    // the key is typed.
    touche(f, Qt::Key_F2);
    taper(f, "4");
    // Four entries: the statement, its stop, the statement again, and the stop caused by the typed
    // key; the key still reaches the calculation row.
    ASSERT_EQ(dits.size(), 4u);
    EXPECT_EQ(dits[3], "");
    EXPECT_EQ(debutrangee(etat.lignestexte[0]), "4");
}

TEST_F(Ecoute, LeBoutonLitCommeF2EtLaisseLeClavierAuCalcul) {
    Feuille4& f = ouvrir();
    auto* b = static_cast<QPushButton*>(f.Commande2.widget());
    // With no focus, a click leaves keyboard focus on the calculation.
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(b->icon().isNull()); // the loudspeaker
    b->click();
    ASSERT_EQ(dits.size(), 1u);
    EXPECT_NE(dits[0].find("jardin"), std::string::npos);
}

TEST_F(Ecoute, ApresUneMauvaiseReponseF2LitLAideSansRelireLEnonce) {
    Feuille4& f = ouvrir();
    touche(f, Qt::Key_F2);  // the statement heard
    cliquer(f, 7190, 4420); // "Fin de tous les calculs"
    // The click must leave the player in phase 9 before the answer is typed; 7 differs from 13,5,
    // so Return gives a wrong answer.
    ASSERT_EQ(joueur().phase, 9);
    taper(f, "7\r");
    // Cleared so only what the F2 after the error says is counted.
    dits.clear();
    touche(f, Qt::Key_F2);
    ASSERT_EQ(dits.size(), 1u);
    // The step's two lines heard as one sentence.
    EXPECT_EQ(dits[0], "Multiplie la longueur par la largeur.");
}

TEST_F(Ecoute, UnNouvelItemArreteLaVoixEtF2LitSonEnonce) {
    Feuille4& f = ouvrir();
    touche(f, Qt::Key_F2);
    for (size_t i = 1; i <= 4; ++i) {
        // Changing etat here gives the next item a new statement; clearing the second line keeps
        // the old statement's end out of it.
        etat.enonce[1][i] = cp1252("Un carré a 4 côtés de 2 cm.");
        etat.enonce[2][i].clear();
    }
    f.presenteritem(0); // the next item
    // Presenting the item stops the voice once and says nothing by itself.
    ASSERT_EQ(dits.size(), 2u);
    EXPECT_EQ(dits[1], "");
    touche(f, Qt::Key_F2);
    ASSERT_EQ(dits.size(), 3u);
    EXPECT_NE(dits[2].find("Un carré a quatre côtés de deux centimètres."), std::string::npos)
        << dits[2];
    EXPECT_EQ(dits[2].find("jardin"), std::string::npos) << dits[2];
}

TEST_F(Ecoute, QuitterLeJoueurArreteLaVoix) {
    Feuille4& f = ouvrir();
    touche(f, Qt::Key_F2);
    (void)f;
    fermerecran("Feuille4");
    ASSERT_EQ(dits.size(), 2u);
    EXPECT_EQ(dits[1], "");
}

TEST_F(Ecoute, SansVoixLeBoutonEstGriseEtDitPourquoi) {
    // The second argument false makes the voice unavailable; dits must then stay empty whatever is
    // pressed.
    remplacervoix([this](const std::string& t) { dits.push_back(t); }, false);
    Feuille4& f = ouvrir();
    EXPECT_TRUE(f.Commande2.visible());
    EXPECT_FALSE(f.Commande2.actif());
    EXPECT_NE(f.Commande2.widget()->toolTip().toStdString().find("pas possible"),
              std::string::npos);
    touche(f, Qt::Key_F2);
    EXPECT_TRUE(dits.empty());
    // The player works as before.
    taper(f, "4");
    EXPECT_EQ(debutrangee(etat.lignestexte[0]), "4");
}

TEST_F(Ecoute, LectureDesactiveeDansLesParametresCacheLeBouton) {
    // Level 0: the button is hidden, not just greyed, and F2 is ignored.
    Feuille4& f = ouvrir(0);
    EXPECT_FALSE(f.Commande2.visible());
    touche(f, Qt::Key_F2);
    EXPECT_TRUE(dits.empty());
}

// Texts written over others replace them; a filled box wipes what it covers.
TEST(Ecrits, CeQuiEstEcritParDessusRemplaceEtUnFondEfface) {
    // Texts are said in writing order; one without closing punctuation gets a full stop when
    // another follows, and numbers and units are spelt out as lisible does.
    Ecrits e(4600);
    e.ecrit(cp1252("Résous le problème."), 120, 50, 2000, 240);
    e.ecrit("Un champ de 3 m", 120, 320, 2000, 240);
    e.ecrit(cp1252("Écrire la réponse :"), 1500, 4800, 1800, 240);
    EXPECT_EQ(utf8(e.alire()), "Résous le problème. Un champ de trois mètres. Écrire la réponse:");
    // Only the messages changed: only they are heard.
    e.ecrit("Ce n'est pas juste.", 1500, 4800, 1800, 240);
    EXPECT_EQ(utf8(e.alire()), "Ce n'est pas juste.");
    // Nothing changed: everything again.
    EXPECT_EQ(utf8(e.alire()), "Résous le problème. Un champ de trois mètres. Ce n'est pas juste.");
    // The wiped rectangle holds the message box (x 1500 within 960–9900, y 4800 within 4640–7000);
    // the statement lines at y 50 and 320 survive, and the second is then rewritten.
    e.efface(960, 4640, 9900, 7000);
    e.ecrit("Un champ de 4 m", 120, 320, 2000, 240);
    EXPECT_EQ(utf8(e.alire()), "Résous le problème. Un champ de quatre mètres");
    // This rectangle covers every written box, so nothing is left to read.
    e.efface(0, 0, 9900, 6000);
    EXPECT_EQ(e.alire(), "");
}

} // namespace
