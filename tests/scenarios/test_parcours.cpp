// Whole runs of the program as a pupil lives them: the start-up screen, the
// identification card, the lesson sequence or the lesson chooser, the player
// to the end of a lesson, the end of the queue and the end-of-work summary.
// Every screen is the real one; the data folder is a temporary one holding our
// own small lesson file, menu and sequence file and a settings file; the
// generator is seeded and pauses are instant.
#include "clavier.h"
#include "core/MDI1.h"
#include "core/demarrage.h"
#include "core/depart.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "outils.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/feuille1.h"
#include "students/feuille3.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
const std::string crlf = "\r\n";

struct Parcours : ::testing::Test {
    DossierTemporaire dossier;
    MessagesEnregistres messages;
    std::string eleves; // the students folder named by the settings
    int fins = 0;       // ends of the program

    void SetUp() override {
        simulerecran({1024, 768, 15});
        pausesinstantanees(true);
        fixerhasard(11);
        crochetfinprogramme = [this] { ++fins; };
        etat = Etat{};
        viderregistre();
        enregistrerecrans();
        for (const char* f : {"F1-8.qdr", "menu.tou", "sequence.qdr"})
            dossier.ecrire(f, donneestest(std::string("scenarios") + separateur + f));
        eleves = dossier.chemin + "ELEVES" + separateur;
        creerdossier(eleves);
        // The students folder, then: lesson menu shown, registration open, a
        // self-chooser's lessons not kept, criterion 80 %, retries proposed.
        dossier.ecrire("defaut", eleves + "\r-1 \r 0 \r 0 \r 2 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    }
    void TearDown() override { nettoyerprogramme(); }

    // The start-up screen, its wait, and the identification screen it opens.
    Feuille1& demarrer() {
        auto* d = static_cast<depart*>(ouvrirecran("depart"));
        EXPECT_TRUE(d->demarrer());
        d->Minuterie1_tick();
        d->Minuterie1_tick();
        traiterevenements();
        EXPECT_FALSE(ecranouvert("depart"));
        MDI1& m = *fenetreprincipale();
        QApplication::setActiveWindow(m.fenetre.cadre());
        return feuille1();
    }
    static Feuille1& feuille1() {
        auto* f = static_cast<Feuille1*>(ecran("Feuille1"));
        EXPECT_NE(f, nullptr);
        return *f;
    }
    static Feuille4& joueur4() {
        auto* f = static_cast<Feuille4*>(ecran("Feuille4"));
        EXPECT_NE(f, nullptr);
        return *f;
    }

    static QWidget* focus() { return QApplication::focusWidget(); }

    // The card filled in as a pupil does: each field ended by Enter, which
    // after the last name goes to OK, then Enter on OK.
    static void identifier(Feuille1& f, const std::string& groupe, const std::string& prenom,
                           const std::string& nom) {
        EXPECT_EQ(focus(), f.eleve[0].widget());
        ecrire(f.eleve[0].widget(), groupe + "\r");
        EXPECT_EQ(focus(), f.eleve[1].widget());
        ecrire(f.eleve[1].widget(), prenom + "\r");
        EXPECT_EQ(focus(), f.eleve[2].widget());
        ecrire(f.eleve[2].widget(), nom + "\r");
        EXPECT_EQ(focus(), f.Commande1.widget());
        taper(f.Commande1.widget(), Qt::Key_Return);
    }
    // "Oui" to the new-registration question, then the sequence number.
    static void inscrire(Feuille1& f, const std::string& sequence) {
        EXPECT_TRUE(f.Cadre2.visible());
        taper(f.Commande5[0].widget(), Qt::Key_O, "o");
        EXPECT_FALSE(f.Cadre2.visible());
        EXPECT_TRUE(f.Minuterie1.actif());
        f.Minuterie1_tick();
        EXPECT_TRUE(f.Cadre1.visible());
        EXPECT_EQ(focus(), f.Texte1.widget());
        ecrire(f.Texte1.widget(), sequence + "\r");
    }

    // The player, as the pupil uses it: keys on its surface, clicks at design
    // positions.
    static void touches(Feuille4& f, const std::string& texte) {
        ecrire(f.fenetre.interieur(), texte);
    }
    static void cliquer(Feuille4& f, double x, double y) {
        const double e = etat.echelle / f.fenetre.twips();
        QPointF p(x * e, y * e);
        QMouseEvent m(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(f.fenetre.interieur(), &m);
        QMouseEvent r(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(f.fenetre.interieur(), &r);
    }
    // "Fin de tous les calculs": the answer line.
    static void lignereponse(Feuille4& f) {
        cliquer(f, 7190, 4420);
        EXPECT_EQ(joueur().phase, 9);
    }
    // Pixels of colour c in a box of the player (design units).
    static int compter(Feuille4& f, double x1, double y1, double x2, double y2, Couleur c) {
        const double e = etat.echelle / f.fenetre.twips();
        int n = 0;
        for (int y = static_cast<int>(y1 * e); y < static_cast<int>(y2 * e); ++y)
            for (int x = static_cast<int>(x1 * e); x < static_cast<int>(x2 * e); ++x)
                n += f.fenetre.pixel(x, y) == c;
        return n;
    }

    std::string fichier(const std::string& groupe, const std::string& prenom,
                        const std::string& nom) {
        return eleves + nomdossiergroupe(groupe) + separateur + calculernomfichier(prenom, nom).nom;
    }
    static Etat lire(const std::string& chemin) {
        Etat e;
        std::string contenu;
        EXPECT_TRUE(lirefichier(chemin, contenu));
        EXPECT_EQ(lirecontenueleve(contenu, 0, e), 0);
        return e;
    }
    std::vector<std::string> textes() {
        std::vector<std::string> t;
        for (const MessageVu& m : messages.vus)
            t.push_back(m.texte);
        messages.vus.clear();
        return t;
    }
    static void menu(ElementMenu* element) {
        auto* a = static_cast<QAction*>(element->action);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
    }
};
} // namespace

TEST_F(Parcours, UnElevePlaceDansUneSequenceFaitSaLeconPuisQuitte) {
    Feuille1& f = demarrer();
    EXPECT_TRUE(messages.vus.empty());
    EXPECT_EQ(etat.dossiereleves, eleves);
    for (ZoneTexte& z : f.eleve)
        EXPECT_EQ(z.texte(), "");

    // A pupil nobody knows in group 5: registered in sequence 1 ("1, 3").
    identifier(f, "5", "Anne", "Roy");
    EXPECT_EQ(f.Etiquette3[1].texte(), "Dans le groupe 5,  personne ne s'appelle ANNE ROY." + crlf +
                                           crlf + "Est-ce une NOUVELLE inscription?");
    inscrire(f, "1");
    traiterevenements();
    EXPECT_TRUE(messages.vus.empty());
    const std::string chemin = fichier("5", "ANNE", "ROY");
    ASSERT_TRUE(ouvrable(chemin)); // written at registration
    EXPECT_FALSE(ecranouvert("Feuille1"));
    ASSERT_TRUE(ecranouvert("Feuille4"));
    EXPECT_EQ(etat.leconcourante, 1);
    EXPECT_EQ(etat.filelecons, "001003");
    EXPECT_EQ(fenetreprincipale()->fenetre.cadre()->windowTitle().toStdString(),
              "ANNE -- Quadrivel -- Le\xC3\xA7on 1");
    Feuille4& p = joueur4();
    Joueur& j = joueur();

    // Item 1: 30 m is wrong; "Je vais t'aider." and the only step; the step
    // done on the pad shows the answer, and "Continuer" waits.
    ASSERT_EQ(etat.itemcourant, 1);
    EXPECT_EQ(j.reponseattendue, "24");
    lignereponse(p);
    touches(p, "30\r");
    EXPECT_EQ(j.etape, 99);
    EXPECT_EQ(j.pointsitem, 25);
    touches(p, "6*4\r");
    EXPECT_EQ(j.etape, -99);
    EXPECT_EQ(etat.progression, 25);
    ASSERT_TRUE(p.Commande1.visible());
    // While it waits, keys change nothing, and no cursor comes back.
    const std::string montree = etat.lignestexte[0];
    touches(p, "7+");
    taper(p.fenetre.interieur(), Qt::Key_Left);
    taper(p.fenetre.interieur(), Qt::Key_Backspace, "\b");
    EXPECT_EQ(etat.lignestexte[0], montree);
    EXPECT_FALSE(p.Shape2.visible());
    EXPECT_FALSE(p.Timer1.actif());
    // Enter presses "Continuer".
    touches(p, "\r");
    ASSERT_EQ(etat.itemcourant, 2);
    EXPECT_EQ(etat.note, 92);

    // Items 2 and 3: right at once; the thermometer reaches 100.
    lignereponse(p);
    touches(p, "22\r");
    EXPECT_EQ(etat.progression, 65);
    ASSERT_EQ(etat.itemcourant, 3);
    lignereponse(p);
    touches(p, "5\r");

    // The lesson is over: its mark kept, the appreciation shown.
    EXPECT_EQ(etat.leconsterminees, 1);
    EXPECT_EQ(etat.totalnotes, 92);
    EXPECT_EQ(static_cast<unsigned char>(etat.etatlecons[0]), 48 + 92);
    EXPECT_EQ(etat.lignehistorique, std::string("001") + static_cast<char>(48 + 92));
    EXPECT_GT(compter(p, 800, 5000, 8800, 5350, bleufonce), 100); // Tu as compris ...
    ASSERT_TRUE(p.Commande1.visible());
    // Keys typed over the appreciation are not written anywhere.
    const std::string rangee = etat.lignestexte[0];
    const int ecrit = compter(p, 0, 4640, 9570, 5900, noir);
    touches(p, "12");
    EXPECT_EQ(etat.lignestexte[0], rangee);
    EXPECT_EQ(compter(p, 0, 4640, 9570, 5900, noir), ecrit);
    EXPECT_FALSE(p.Shape2.visible());

    // "Continuer": the lesson file ends before lesson 3, which cannot be read
    // today: it is said, and the queue is over for this session.
    touches(p, "\r");
    traiterevenements();
    EXPECT_EQ(textes(),
              (std::vector<std::string>{
                  cp1252("La leçon 3 ne peut pas être lue : elle est passée pour aujourd'hui."),
                  cp1252("Tu as terminé les leçons choisies.")}));
    EXPECT_FALSE(ecranouvert("Feuille4"));
    ASSERT_TRUE(ecranouvert("Feuille1"));
    Feuille1& retour = feuille1();
    EXPECT_TRUE(retour.Forme1.visible());
    EXPECT_TRUE(retour.eleve[0].visible());
    // The student file in the group folder: the lesson's status and history,
    // and the queue kept at the lesson that could not be read, for next time.
    Etat lu = lire(chemin);
    EXPECT_EQ(lu.prenomeleve, "ANNE");
    EXPECT_EQ(lu.nomeleve, "ROY");
    EXPECT_EQ(lu.numerosequence, 1);
    EXPECT_EQ(static_cast<unsigned char>(lu.etatlecons[0]), 48 + 92);
    EXPECT_EQ(lu.etatlecons.substr(1), std::string(504, '#'));
    EXPECT_EQ(lu.lignehistorique, std::string("001") + static_cast<char>(48 + 92));
    EXPECT_EQ(lu.filelecons, "001003");
    EXPECT_EQ(lu.positionfile, 1);
    EXPECT_EQ(lu.progression, 0);

    // "Quitter le logiciel": the summary of the day, and the end.
    menu(fenetreprincipale()->quitter[1]);
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].titre, "BILAN");
    EXPECT_EQ(messages.vus[0].texte, cp1252("Aujourd'hui, tu as terminé 1 leçon.") + crlf + crlf +
                                         "Tu as obtenu 92 sur 100.");
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(lire(chemin).etatlecons, lu.etatlecons);
}

namespace {
void presser(QWidget* w) {
    static_cast<QAbstractButton*>(w)->click();
}
void souris(QWidget* w, QEvent::Type type) {
    QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent m(type, p, w->mapToGlobal(p), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &m);
}
} // namespace

TEST_F(Parcours, UnEleveQuiChoisitPrendDeuxLeconsEtJoueLaPremiere) {
    Feuille1& f = demarrer();
    identifier(f, "7", "Luc", "Blanc");
    inscrire(f, "0");
    traiterevenements();
    EXPECT_TRUE(messages.vus.empty());
    // The lesson menu alone, and the registration written with sequence 0.
    const std::string chemin = fichier("7", "LUC", "BLANC");
    EXPECT_EQ(lire(chemin).numerosequence, 0);
    ASSERT_TRUE(ecranouvert("Feuille1"));
    EXPECT_FALSE(f.Forme1.visible());
    EXPECT_EQ(f.etiquette2[0].texte(), "Choisir un des menus de gauche.");
    ASSERT_TRUE(f.Command1[0].visible());
    EXPECT_EQ(f.Command1[0].texte(), "Mesures");
    EXPECT_FALSE(f.Command1[1].visible());

    // The menu "Mesures", its theme "Périmètres" (1 à 3), tiles 2 then 1.
    presser(f.Command1[0].widget());
    traiterevenements();
    EXPECT_FALSE(ecranouvert("Feuille1"));
    ASSERT_TRUE(ecranouvert("Feuille3"));
    auto& c = *static_cast<Feuille3*>(ecran("Feuille3"));
    EXPECT_EQ(c.Command1[0].texte(), cp1252("Périmètres"));
    presser(c.Command1[0].widget());
    ASSERT_EQ(c.tuiles, 3);
    EXPECT_EQ(c.Etiquette2[0].texte(), "1");
    EXPECT_EQ(c.Etiquette2[2].texte(), "3");
    souris(c.Etiquette2[1].widget(), QEvent::MouseButtonPress);
    souris(c.Etiquette2[0].widget(), QEvent::MouseButtonPress);
    // "Continue": the lessons in tile order, the first one in the player.
    souris(c.Image5[0].widget(), QEvent::MouseButtonPress);
    souris(c.Image5[0].widget(), QEvent::MouseButtonRelease);
    traiterevenements();
    EXPECT_TRUE(messages.vus.empty());
    EXPECT_FALSE(ecranouvert("Feuille3"));
    ASSERT_TRUE(ecranouvert("Feuille4"));
    EXPECT_EQ(etat.filelecons, "001002");
    EXPECT_EQ(etat.leconcourante, 1);

    // Lesson 1 right at every item: the mark 100.
    Feuille4& p = joueur4();
    int items = 0;
    const char* reponses[] = {"24", "22", "5", "15"};
    while (etat.leconsterminees == 0 && items < 4) {
        ASSERT_EQ(etat.itemcourant, items + 1);
        lignereponse(p);
        touches(p, std::string(reponses[items++]) + "\r");
    }
    EXPECT_EQ(etat.leconsterminees, 1);
    EXPECT_EQ(items, 2); // 50 degrés each
    EXPECT_EQ(etat.totalnotes, 100);
    EXPECT_EQ(static_cast<unsigned char>(etat.etatlecons[0]), 148);

    // "Continuer": the second lesson chosen comes.
    touches(p, "\r");
    traiterevenements();
    EXPECT_TRUE(messages.vus.empty()) << (messages.vus.empty() ? "" : messages.vus[0].texte);
    ASSERT_TRUE(ecranouvert("Feuille4"));
    EXPECT_EQ(etat.leconcourante, 2);
    EXPECT_EQ(etat.itemcourant, 1);
    EXPECT_EQ(joueur().reponseattendue, "36");

    // Leaving from the menu in the middle of it: saved, and the summary.
    menu(fenetreprincipale()->quitter[1]);
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].titre, "BILAN");
    EXPECT_EQ(messages.vus[0].texte, cp1252("Aujourd'hui, tu as terminé 1 leçon.") + crlf + crlf +
                                         "Tu as obtenu 100 sur 100.");
    EXPECT_EQ(fins, 1);
    Etat lu = lire(chemin);
    EXPECT_EQ(lu.numerosequence, 0);
    // The settings do not keep a self-chooser's lessons: he chooses again.
    EXPECT_EQ(lu.filelecons, "");
    EXPECT_EQ(lu.positionfile, 1);
    EXPECT_EQ(static_cast<unsigned char>(lu.etatlecons[0]), 148);
    EXPECT_EQ(lu.lignehistorique, std::string("001") + static_cast<char>(148));
}

TEST_F(Parcours, RedemarrerPendantUneLeconGardeLEleveEtRendUneFicheVide) {
    Feuille1& f = demarrer();
    identifier(f, "5", "Anne", "Roy");
    inscrire(f, "1");
    traiterevenements();
    Feuille4& p = joueur4();
    // Item 1 right: the thermometer at 50, item 2 up.
    lignereponse(p);
    touches(p, "24\r");
    ASSERT_EQ(etat.itemcourant, 2);
    ASSERT_EQ(etat.progression, 50);

    menu(fenetreprincipale()->quitter[0]); // "Redémarrer le logiciel"
    traiterevenements();
    // No lesson was finished: no summary; the program goes on.
    EXPECT_TRUE(messages.vus.empty());
    EXPECT_EQ(fins, 0);
    const std::string chemin = fichier("5", "ANNE", "ROY");
    Etat lu = lire(chemin);
    EXPECT_EQ(lu.progression, 50);
    // Item 2 was started, not finished: read back, it is to be presented again.
    EXPECT_EQ(lu.itemcourant, 1);
    EXPECT_EQ(lu.resultatsitems[1], 2);
    EXPECT_EQ(lu.positionfile, 0);
    EXPECT_EQ(lu.etatlecons, std::string(505, '#'));

    // A new main window and an empty card, ready for the next pupil.
    EXPECT_FALSE(ecranouvert("Feuille4"));
    ASSERT_TRUE(ecranouvert("Feuille1"));
    Feuille1& g = feuille1();
    for (ZoneTexte& z : g.eleve) {
        EXPECT_TRUE(z.visible());
        EXPECT_EQ(z.texte(), "");
    }
    EXPECT_TRUE(g.Forme1.visible());
    EXPECT_FALSE(g.Cadre1.visible());
    EXPECT_FALSE(g.Cadre2.visible());
    EXPECT_TRUE(etat.prenomeleve.empty());
    EXPECT_TRUE(etat.fichiereleve.empty());
    MDI1& m = *fenetreprincipale();
    EXPECT_EQ(m.fenetre.cadre()->windowTitle().toStdString(), "Quadrivel");
    EXPECT_TRUE(m.gestionnaire.actif());

    // The same pupil again: back in his lesson, at the item he stopped on.
    QApplication::setActiveWindow(m.fenetre.cadre());
    g.eleve[0].focus();
    identifier(g, "5", "Anne", "Roy");
    traiterevenements();
    EXPECT_TRUE(messages.vus.empty());
    ASSERT_TRUE(ecranouvert("Feuille4"));
    EXPECT_EQ(etat.leconcourante, 1);
    EXPECT_EQ(etat.progression, 50);
    EXPECT_EQ(etat.itemcourant, 2);
    EXPECT_EQ(joueur().reponseattendue, "22");
}
