// Word-problem lessons played in the player from their first item to their
// mark: wrong answers and their help, steps on the pad, the shown answer, near
// misses, choices, the thermometer, the end of the lesson with its
// appreciation, and the student file written at the end of the queue.
// The generator is seeded and pauses are instant.
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/balisage.h"
#include "engine/correction.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/lecons.h"
#include "engine/verification.h"
#include "outils.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/messages.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/journal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
class Figurant : public Ecran {};

struct VerificationLecon : ::testing::Test {
    DossierTemporaire dossier;
    MessagesEnregistres messages;
    double e = 1;

    void SetUp() override {
        pausesinstantanees(true);
        simulerecran({640, 480, 15});
        etat = Etat{};
        creerfenetreprincipale();
        initialiseretat();
        viderregistre();
        enregistrerecran("Feuille4", [] { return std::make_unique<Feuille4>(); });
        enregistrerecran("Feuille1", [] { return std::make_unique<Figurant>(); });
        fixerhasard(5);
        etat.critere = 2; // the program's own default: 70 %
    }
    void TearDown() override { nettoyerprogramme(); }
    Feuille4& joueur4() { return *static_cast<Feuille4*>(ecran("Feuille4")); }
    // Lesson 12 of the fixture file, from the queue.
    Feuille4& lecon12() {
        dossier.ecrire("F9-16.qdr", donneestest("verification/F9-16.qdr"));
        etat.filelecons = "012";
        etat.positionfile = 0;
        etat.leconcourante = 12;
        EXPECT_TRUE(lirelecon(12));
        ouvrirdansprincipale("Feuille4");
        return joueur4();
    }
    // The same item four times, played as lesson 12.
    Feuille4& item(const std::string& reponse, const std::string& demarche,
                   const std::string& operation, const std::string& demarche2 = "",
                   const std::string& operation2 = "") {
        for (size_t i = 1; i <= 4; ++i) {
            etat.enonce[1][i] = cp1252("Un carré a des côtés de 3 cm.");
            etat.enonce[2][i] = cp1252("Calcule son périmètre.");
            etat.demarches[1][i] = demarche;
            etat.operations[1][i] = operation;
            etat.demarches[2][i] = demarche2;
            etat.operations[2][i] = operation2;
            etat.reponses[i] = reponse;
        }
        etat.leconcourante = 12;
        ouvrirdansprincipale("Feuille4");
        return joueur4();
    }
    QWidget* surface(Feuille4& f) { return f.fenetre.interieur(); }
    void taper(Feuille4& f, const std::string& texte) {
        for (char c : texte) {
            const int cle = c == '\r' ? Qt::Key_Return : c == '\b' ? Qt::Key_Backspace : Qt::Key_A;
            QString t = c == '\r'   ? QString("\r")
                        : c == '\b' ? QString("\b")
                                    : QString::fromUtf8(utf8(std::string(1, c)));
            QKeyEvent k(QEvent::KeyPress, cle, Qt::NoModifier, t);
            QApplication::sendEvent(surface(f), &k);
        }
    }
    void cliquer(Feuille4& f, double x, double y) {
        QPointF p(x * e / f.fenetre.twips(), y * e / f.fenetre.twips());
        QMouseEvent m(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(surface(f), &m);
    }
    // "Fin de tous les calculs": the answer line.
    void lignereponse(Feuille4& f) {
        cliquer(f, 7190, 4420);
        ASSERT_EQ(joueur().phase, 9);
    }
    void continuer(Feuille4& f) {
        ASSERT_TRUE(f.Commande1.visible());
        f.Commande1_clic();
    }
    int compter(Feuille4& f, double x1, double y1, double x2, double y2, Couleur c) {
        int n = 0;
        const double t = f.fenetre.twips();
        for (int y = static_cast<int>(y1 * e / t); y < static_cast<int>(y2 * e / t); ++y)
            for (int x = static_cast<int>(x1 * e / t); x < static_cast<int>(x2 * e / t); ++x)
                n += f.fenetre.pixel(x, y) == c;
        return n;
    }
    Dessin* fenetreaide() { return dynamic_cast<Dessin*>(joueur().aide); }
    bool aidevisible() { return fenetreaide() && fenetreaide()->visible(); }
};

TEST_F(VerificationLecon, UneLeconEntiereJusquASaNoteEtAuFichierDeLEleve) {
    etat.prenomeleve = "ANNE";
    etat.nomeleve = "MARTIN";
    etat.numerosequence = 1;
    etat.fichiereleve = dossier.chemin + "ANNEMART.ABC";
    etat.sauverfichier = 1;
    Feuille4& f = lecon12();
    Joueur& j = joueur();

    // Item 1, worth 50: a wrong answer brings "Je vais t'aider." and step 1,
    // whose text stands on two red lines.
    ASSERT_EQ(etat.itemcourant, 1);
    EXPECT_EQ(j.pointsitem, 50);
    EXPECT_EQ(j.prefixe, "P =");
    EXPECT_EQ(j.reponseattendue, "24");
    EXPECT_EQ(j.unite, "m");
    EXPECT_EQ(j.nombreetapes, 2);
    lignereponse(f);
    taper(f, "30\r");
    EXPECT_EQ(j.pointsitem, 25);
    EXPECT_EQ(j.etape, 2);
    EXPECT_EQ(j.phase, 0);
    EXPECT_GT(compter(f, 1160, 4810, 4500, 5060, rouge), 50); // Additionne la longueur
    EXPECT_GT(compter(f, 1160, 5080, 4500, 5330, rouge), 50); // et la largeur.
    EXPECT_EQ(compter(f, 1160, 5350, 4500, 5600, rouge), 0);
    // Step 1 on the pad, right: step 2 comes; then step 2, right: the answer
    // is shown and the thermometer rises by what is left.
    taper(f, "7+5\r");
    EXPECT_EQ(j.etape, 99);
    EXPECT_EQ(j.pointsitem, 25);
    taper(f, "12*2\r");
    EXPECT_EQ(j.etape, -99);
    EXPECT_EQ(etat.progression, 25);
    EXPECT_GT(compter(f, 2500, 4900, 5000, 5150, bleufonce), 50); // La réponse est donc :
    continuer(f);
    // 25 of 50 lost: penalty 0.30, mark round(92.5) = 92.
    EXPECT_EQ(etat.note, 92);
    EXPECT_FLOAT_EQ(etat.penalite, 0.30f);
    EXPECT_EQ(etat.resultatsitems[1], 1);

    // Item 2, worth 40 (item 1 not done well): right at once.
    ASSERT_EQ(etat.itemcourant, 2);
    EXPECT_EQ(j.pointsitem, 40);
    lignereponse(f);
    taper(f, "12\r");
    EXPECT_EQ(etat.progression, 65);
    EXPECT_EQ(etat.note, 92);
    EXPECT_EQ(etat.resultatsitems[2], 2);

    avancerhorloge(125);
    // Item 3, worth 50: 15,5 for 15 is wrong; its single step on the pad,
    // right, shows the answer.
    ASSERT_EQ(etat.itemcourant, 3);
    EXPECT_EQ(j.pointsitem, 50);
    lignereponse(f);
    taper(f, "15,5\r");
    EXPECT_EQ(j.pointsitem, 25);
    EXPECT_EQ(j.etape, 99);
    taper(f, "3*5\r");
    EXPECT_EQ(etat.progression, 90);
    continuer(f);
    EXPECT_EQ(etat.note, 83); // 92 - 50 x 0.35 x 0.5 = 83.25
    EXPECT_FLOAT_EQ(etat.penalite, 0.35f);

    // Item 4 ("-2["), worth 40: 24,05 is wrong; both steps, then the answer
    // brings the thermometer to 100 and the lesson ends.
    ASSERT_EQ(etat.itemcourant, 4);
    EXPECT_EQ(j.pointsitem, 40);
    lignereponse(f);
    taper(f, "24,05\r");
    EXPECT_EQ(j.pointsitem, 15);
    taper(f, "8+4\r");
    taper(f, "12*2\r");
    EXPECT_EQ(etat.progression, 100);
    continuer(f);
    // 25 of 40 lost: penalty 0.40, 83 - 10 = 73.
    EXPECT_EQ(etat.progression, 0);
    EXPECT_EQ(etat.positionfile, 1);
    EXPECT_EQ(etat.leconsterminees, 1);
    EXPECT_EQ(etat.totalnotes, 73);
    EXPECT_EQ(etat.note, 100);
    EXPECT_FLOAT_EQ(etat.penalite, 0.25f);
    EXPECT_EQ(etat.itemcourant, 0);
    EXPECT_EQ(static_cast<unsigned char>(etat.etatlecons[11]), 48 + 73);
    EXPECT_EQ(etat.lignehistorique, std::string("012") + static_cast<char>(48 + 73));
    EXPECT_EQ(etat.typeactivite, 0);
    {
        // Already in the pupil's file, before "Continuer": a session ended
        // now keeps the lesson.
        Etat lu;
        std::string contenu;
        ASSERT_TRUE(lirefichier(etat.fichiereleve, contenu));
        ASSERT_EQ(lirecontenueleve(contenu, 0, lu), 0);
        EXPECT_EQ(static_cast<unsigned char>(lu.etatlecons[11]), 48 + 73);
        EXPECT_EQ(lu.positionfile, 1);
    }
    {
        // And one line in the journal of his group: the mark, the time and
        // for each item its wrong answer and the help it brought.
        const auto l = lirejournal(dossier.lire(std::string(nomjournal)));
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].fichier, "ANNEMART.ABC");
        EXPECT_EQ(l[0].lecon, 12);
        EXPECT_EQ(l[0].note, 73);
        EXPECT_GE(l[0].secondes, 125);
        EXPECT_LT(l[0].secondes, 125 + 60);
        EXPECT_EQ(l[0].date, datedujour());
        EXPECT_EQ(l[0].erreurs, (std::array<int, 4>{1, 0, 1, 1}));
        EXPECT_EQ(l[0].aides, (std::array<int, 4>{1, 0, 1, 1}));
    }
    // "Tu as compris assez facilement le contenu de cette leçon.": the middle in red.
    EXPECT_GT(compter(f, 3000, 5000, 6600, 5350, rouge), 100);
    EXPECT_GT(compter(f, 800, 5000, 8800, 5350, bleufonce), 100);

    // "Continuer": the queue is over, the student file is written.
    continuer(f);
    traiterevenements();
    ASSERT_FALSE(messages.vus.empty());
    EXPECT_EQ(messages.vus.back().texte, cp1252("Tu as terminé les leçons choisies."));
    Etat lu;
    ASSERT_EQ(lirecontenueleve(dossier.lire("ANNEMART.ABC"), 0, lu), 0);
    EXPECT_EQ(static_cast<unsigned char>(lu.etatlecons[11]), 121);
    EXPECT_EQ(lu.lignehistorique, "012y");
    EXPECT_EQ(lu.positionfile, 1);
    EXPECT_EQ(lu.progression, 0);
    EXPECT_EQ(lu.note, 100);
    EXPECT_EQ(lu.itemcourant, 0);
}

// The thermometer from 60 to 100 with a right first answer ends the lesson;
// the mark gives the status character and the history record.
struct FinDeLecon {
    int16_t note;
    unsigned char code;
    const char* appreciation;
};
struct VerificationFin : VerificationLecon, ::testing::WithParamInterface<FinDeLecon> {};

TEST_P(VerificationFin, DeSoixanteACentUneBonneReponseTermineLaLecon) {
    etat.progression = 60;
    etat.note = GetParam().note;
    etat.lignehistorique = "0079013x";
    Feuille4& f = item("P = 12 cm", "Multiplie par 4.", "3*4");
    lignereponse(f);
    taper(f, "12\r");
    EXPECT_EQ(etat.progression, 0);
    EXPECT_EQ(etat.totalnotes, GetParam().note);
    EXPECT_EQ(static_cast<unsigned char>(etat.etatlecons[11]), GetParam().code);
    EXPECT_EQ(etat.lignehistorique,
              std::string("0079013x012") + static_cast<char>(GetParam().code));
    EXPECT_EQ(appreciation(GetParam().note), cp1252(GetParam().appreciation));
    // The lesson total of the menu bar already counts it.
    ASSERT_NE(fenetreprincipale(), nullptr);
    EXPECT_TRUE(fenetreprincipale()->total.visible());
    EXPECT_NE(fenetreprincipale()->total.titre().find(cp1252("Total : 1 leçon")),
              std::string::npos);
    // The column is full; "Continuer" waits; the badge is gone.
    EXPECT_GT(compter(f, 4780, 820, 4830, 1000, rouge), 20);
    EXPECT_TRUE(f.Commande1.visible());
    EXPECT_EQ(compter(f, 100, 4740, 910, 5440, rouge), 0);
    EXPECT_GT(compter(f, 3000, 5000, 6600, 5350, rouge), 100);
}
INSTANTIATE_TEST_SUITE_P(Notes, VerificationFin,
                         ::testing::Values(FinDeLecon{100, 148, "très facilement"},
                                           FinDeLecon{85, 133, "facilement"}));

// Numbers: right within 0.1, near misses from 20 on, "-2[" only exact.
struct CasNombre {
    const char* reponse;
    const char* tape;
    enum { juste, presque, faux } issue;
};
struct VerificationNombre : VerificationLecon, ::testing::WithParamInterface<CasNombre> {};

TEST_P(VerificationNombre, ToleranceEtPresqueJuste) {
    const CasNombre c = GetParam();
    Feuille4& f = item(c.reponse, "Multiplie par 4.", "6*4");
    Joueur& j = joueur();
    lignereponse(f);
    taper(f, std::string(c.tape) + "\r");
    switch (c.issue) {
    case CasNombre::juste:
        EXPECT_EQ(etat.progression, 50);
        EXPECT_EQ(etat.itemcourant, 2); // the next item is up
        break;
    case CasNombre::presque:
        EXPECT_EQ(j.pointsitem, 40);
        EXPECT_EQ(etat.progression, 40);
        EXPECT_EQ(j.etape, -99);
        EXPECT_EQ(etat.typeactivite, 2);
        EXPECT_EQ(etat.resultatsitems[1], 2);
        continuer(f);
        EXPECT_EQ(etat.itemcourant, 2);
        EXPECT_EQ(etat.note, 98); // a fifth lost: 100 - 50 x 0.25 x 0.2 = 97.5
        break;
    case CasNombre::faux:
        EXPECT_EQ(etat.progression, 0);
        EXPECT_EQ(j.pointsitem, 25);
        EXPECT_EQ(j.etape, 99); // the only step is shown
        break;
    }
}
INSTANTIATE_TEST_SUITE_P(Cas, VerificationNombre,
                         ::testing::Values(CasNombre{"P = 24 cm", "24,05", CasNombre::juste},
                                           CasNombre{"P = 24 cm", "24,5", CasNombre::presque},
                                           CasNombre{"15 kg", "15,5", CasNombre::faux},
                                           CasNombre{"50 ]-2[P = 24 cm", "24,05",
                                                     CasNombre::faux}));

TEST_F(VerificationLecon, UnCalculFauxApresLAideMontreLOperationAEcrire) {
    Feuille4& f = item("P = 12 cm", "Multiplie par 4.", "3*4", "Ajoute 1.", "12+1");
    Joueur& j = joueur();
    lignereponse(f);
    taper(f, "10\r");
    ASSERT_EQ(j.etape, 2);
    EXPECT_FALSE(aidevisible());
    taper(f, "3*5\r");
    // The same step again, now with "Écris :  3 × 4 =" in the help window
    // in the message zone, right of the thermometer's bulb; the worth loses
    // half of 50.
    EXPECT_EQ(j.pointsitem, 0);
    EXPECT_EQ(etat.chaines[1], "3 * 4 =");
    ASSERT_TRUE(aidevisible());
    EXPECT_EQ(fenetreaide()->gauche(), 4960);
    EXPECT_EQ(fenetreaide()->haut(), 4640);
    EXPECT_EQ(fenetreaide()->hauteur(), 600);
    EXPECT_EQ(fenetreaide()->largeur(), 150 * 7 + 1200);
    // The pupil's typing still goes to the player.
    taper(f, "3*4\r");
    EXPECT_FALSE(aidevisible());
    EXPECT_EQ(j.etape, 99);
}

TEST_F(VerificationLecon, UneLettreFausseDansUnChoixPuisLaBonne) {
    etat.progression = 20;
    for (size_t i = 1; i <= 4; ++i)
        etat.enonce[3][i] = "Quelle figure est un carré ?";
    Feuille4& f = item("25 ]03", "/12/13/14", "B");
    Joueur& j = joueur();
    ASSERT_EQ(etat.etatactivite, 3);
    // The expected letter follows picture 13 through the shuffle.
    const int n = j.reponseattendue[0] - 'A' + 1;
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 3);
    EXPECT_EQ(etat.valeurs[static_cast<size_t>(n)], 13);
    EXPECT_EQ(j.pointsitem, 25);
    const char faux = n == 1 ? 'b' : 'a';
    taper(f, std::string(1, faux));
    // -25, held at -progression (the badge shows no negative number), and the help
    // window the letter to type.
    EXPECT_EQ(j.pointsitem, -20);
    ASSERT_TRUE(aidevisible());
    EXPECT_EQ(etat.chaines[1], j.reponseattendue);
    taper(f, std::string(1, static_cast<char>('a' + n - 1)));
    EXPECT_EQ(etat.progression, 0);
    EXPECT_TRUE(f.Timer2.actif()); // the column sinks
    EXPECT_EQ(etat.itemcourant, 2);
}

TEST_F(VerificationLecon, LAideDUnComptageSAfficheDansUneFenetreAUneOuTroisLignes) {
    Feuille4& f = item("30]07 cubes", cp1252("Compte les cubes&de chaque rangée.&Ajoute."), "8");
    Joueur& j = joueur();
    ASSERT_EQ(etat.etatactivite, 7);
    EXPECT_EQ(j.unite, "cubes");
    ASSERT_EQ(j.phase, 9);
    taper(f, "5\r");
    EXPECT_EQ(j.pointsitem, 6); // 30 - 30 x 0.8
    ASSERT_TRUE(aidevisible());
    EXPECT_EQ(fenetreaide()->gauche(), 5070);
    EXPECT_EQ(fenetreaide()->haut(), 3120);
    EXPECT_EQ(fenetreaide()->hauteur(), 1010);
    // White writing on red inside.
    const Dessin& d = *fenetreaide();
    int blancs = 0;
    for (int y = 0; y < d.hauteurpixels(); ++y)
        for (int x = 0; x < d.largeurpixels(); ++x)
            blancs += d.pixel(x, y) == blanc;
    EXPECT_GT(blancs, 100);
    EXPECT_EQ(d.pixel(0, 0), bleu);
    EXPECT_EQ(d.pixel(3, 10), rouge);
}

TEST_F(VerificationLecon, UneLigneDeReponseOuUneOperationIllisibleNArreteRien) {
    // An answer line without a number, an operation that cannot be worked
    // out, a worth of 0.
    Feuille4& f = item("0 ]01", "Regarde.", "((3");
    Joueur& j = joueur();
    ASSERT_EQ(etat.etatactivite, 1);
    EXPECT_EQ(j.pointsitem, 0);
    taper(f, "3\r");
    EXPECT_TRUE(aidevisible());
    taper(f, "((3\r");
    traiterevenements();
    EXPECT_GE(etat.note, 5);
    EXPECT_LE(etat.note, 100);
}
// The answer shown in the help window is typed on an emptied line: the wrong
// answer goes, the cursor waits at the start of the empty line, and typing
// the shown number gives that number alone.
TEST_F(VerificationLecon, LaReponseMontreeSeTapeSurUneLigneVidee) {
    const struct {
        const char* reponse;
        const char* operation;
        const char* faux;
        const char* montre;
    } cas[] = {
        {"50]01", "18", "81", "18"},       // direct answer: shown at once
        {"30]07 cubes", "18", "81", "18"}, // counting: after its hints
        {"50]09", "6,9", "69", "6,9"},     // within one
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.reponse);
        Feuille4& f = item(c.reponse, "Compte.", c.operation);
        Joueur& j = joueur();
        ASSERT_EQ(j.phase, 9);
        for (int essai = 0; essai < 5 && etat.typeaide != 2; ++essai)
            taper(f, std::string(c.faux) + "\r");
        ASSERT_TRUE(aidevisible());
        EXPECT_EQ(etat.chaines[1], c.montre);
        EXPECT_TRUE(rangeevide(etat.lignestexte[0]));
        EXPECT_EQ(j.colonnecurseur, 0);
        EXPECT_TRUE(f.Shape2.visible());
        // Nothing of the wrong answer is left on the answer line.
        EXPECT_EQ(compter(f, etat.lignex, 4800, etat.lignex + 140, 5050, noir), 0);
        taper(f, c.montre);
        EXPECT_EQ(debutrangee(etat.lignestexte[0]), c.montre);
        taper(f, "\r");
        EXPECT_FALSE(j.attendumontre); // the next item is up
        EXPECT_FALSE(aidevisible());
        nettoyerprogramme();
        SetUp();
    }
}

// The "Écris" box beside an answer line stays clear of the thermometer and
// above the line of the message zone, whatever the kind of item.
TEST_F(VerificationLecon, LaBoiteEcrisNeCouvreNiLeThermometreNiLaLigne) {
    for (const char* reponse : {"50]01", "30]07 cubes", "50]09", "50]04"}) {
        SCOPED_TRACE(reponse);
        Feuille4& f = item(reponse, "Compte.", "18");
        for (int essai = 0; essai < 6 && etat.typeaide != 2; ++essai)
            taper(f, "81\r");
        ASSERT_TRUE(aidevisible());
        const Dessin& d = *fenetreaide();
        EXPECT_TRUE(d.gauche() >= 4960 || d.gauche() + d.largeur() <= 4640) << d.gauche();
        EXPECT_LE(d.haut() + d.hauteur(), 4600);
        nettoyerprogramme();
        SetUp();
    }
}

// Typed wrong again, the shown answer comes with a word on what to do.
TEST_F(VerificationLecon, LaReponseMontreeRecopieeDeTraversLeDit) {
    Feuille4& f = item("50]01", "Compte.", "18");
    taper(f, "81\r");
    ASSERT_TRUE(aidevisible());
    EXPECT_EQ(compter(f, 1500, 5400, 8000, 5650, rouge), 0);
    taper(f, "1881\r");
    EXPECT_GT(compter(f, 1500, 5400, 8000, 5650, rouge), 50); // Recopie ...
    EXPECT_TRUE(rangeevide(etat.lignestexte[0]));
}

// A number with a unit where the unit is written already: the line is
// emptied for the number alone.
TEST_F(VerificationLecon, LeNombreAvecSonUniteSeRetapeSurUneLigneVidee) {
    Feuille4& f = item("50]01 cm", "Mesure.", "9");
    Joueur& j = joueur();
    taper(f, "9 cm\r");
    EXPECT_EQ(j.pointsitem, 50);
    EXPECT_TRUE(rangeevide(etat.lignestexte[0]));
    EXPECT_EQ(j.colonnecurseur, 0);
    EXPECT_GT(compter(f, 1500, 5400, 8000, 5650, rouge), 50);
    taper(f, "9\r");
    EXPECT_EQ(etat.progression, 50);
}

// An answer that cannot be read costs nothing: the pupil is told why, and
// keeps his answer with the cursor after it to mend it.
TEST_F(VerificationLecon, UneReponseIllisibleDitPourquoiSansRienCouter) {
    const std::pair<const char*, const char*> cas[] = {{"P = 24 cm", "6*4"}, {"50]09", "24"}};
    for (const auto& [reponse, operation] : cas) {
        SCOPED_TRACE(reponse);
        Feuille4& f = item(reponse, "Multiplie par 4.", operation);
        Joueur& j = joueur();
        if (j.phase != 9) lignereponse(f);
        taper(f, "2,,4\r");
        EXPECT_EQ(j.pointsitem, 50);
        EXPECT_EQ(j.phase, 9);
        EXPECT_FALSE(aidevisible());
        EXPECT_GT(compter(f, 1500, 5400, 8000, 5650, rouge), 50);
        EXPECT_EQ(debutrangee(etat.lignestexte[0]), "2,,4");
        EXPECT_EQ(j.colonnecurseur, 4);
        EXPECT_TRUE(f.Shape2.visible());
        // Backspace mends it where it stands.
        taper(f, "\b\b\b4\r");
        EXPECT_EQ(etat.progression, 50);
        nettoyerprogramme();
        SetUp();
    }
}

// A lesson not passed ends on what to do next, not on how badly it went; its
// mark is kept.
// A lesson left through « Veux-tu arrêter cette leçon ? » is written in the
// group's journal as given up, once, with what went wrong before.
TEST_F(VerificationLecon, UneLeconArreteeSEcritAbandonneeDansLeJournal) {
    etat.prenomeleve = "ANNE";
    etat.nomeleve = "MARTIN";
    etat.numerosequence = 1;
    etat.fichiereleve = dossier.chemin + "ANNEMART.ABC";
    etat.sauverfichier = 1;
    Feuille4& f = lecon12();
    lignereponse(f);
    taper(f, "30\r");
    messages.reponses.push_back(reponsenon);
    arreterlecon();
    EXPECT_FALSE(existechemin(dossier.chemin + std::string(nomjournal)));
    messages.reponses.push_back(reponseoui);
    arreterlecon();
    auto l = lirejournal(dossier.lire(std::string(nomjournal)));
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].note, noteabandon);
    EXPECT_EQ(l[0].lecon, 12);
    EXPECT_EQ(l[0].erreurs, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(l[0].aides, (std::array<int, 4>{1, 0, 0, 0}));
    // Leaving the program afterwards writes nothing more.
    journallecon(noteabandon);
    EXPECT_EQ(lirejournal(dossier.lire(std::string(nomjournal))).size(), 1u);
}

TEST_F(VerificationLecon, UneLeconRateeFinitParUnEncouragement) {
    etat.progression = 60;
    etat.note = 30;
    etat.critere = 2; // 70 %
    Feuille4& f = item("P = 12 cm", "Multiplie par 4.", "3*4");
    lignereponse(f);
    taper(f, "12\r");
    EXPECT_EQ(static_cast<unsigned char>(etat.etatlecons[11]), 48 + 30);
    EXPECT_EQ(etat.totalnotes, 30);
    // "Cette leçon n'est pas encore réussie." in dark blue, then in red "Tu
    // pourras la reprendre ; demande de l'aide à ton enseignant."
    EXPECT_GT(compter(f, 800, 4850, 8800, 5100, bleufonce), 100);
    EXPECT_EQ(compter(f, 800, 4850, 8800, 5100, rouge), 0);
    EXPECT_GT(compter(f, 800, 5250, 8800, 5500, rouge), 100);
    EXPECT_TRUE(f.Commande1.visible());
}
} // namespace
