// The management entries behind their passwords: which level each entry
// requires, the password prompt typed at with key events, the access-rights
// screen and what it writes into the password file.
#include "clavier.h"
#include "core/MDI1.h"
#include "core/droitsacces.h"
#include "core/etat.h"
#include "core/fusion.h"
#include "core/gestion.h"
#include "core/motpasrep.h"
#include "core/motpasse.h"
#include "core/registre.h"
#include "outils.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "students/feuille1.h"

#include <QApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>

TEST(GestionNiveaux, EachEntryRequiresItsRowOrTheHighestPassword) {
    struct Cas {
        const char* droits;
        bool enseignant, gestionnaire;
        int entree;
        int16_t requis;
        // Opens with no level, the teacher's, the manager's.
        bool sans, avecenseignant, avecgestionnaire;
    };
    const Cas cas[] = {
        // Only the second row is reserved: only "Supprimer" asks, and either
        // password opens it.
        {"010000000000000", true, true, 1, 1, false, true, true},
        {"010000000000000", true, true, 0, 0, true, true, true},
        {"010000000000000", true, true, 2, 0, true, true, true},
        {"010000000000000", true, true, 8, 0, true, true, true},
        // Entry x is row x + 1 up to 3, row x from 5 on.
        {"000100000000000", true, true, 3, 1, false, true, true},
        {"000020000000000", true, true, 5, 2, false, false, true},
        {"000000020000000", true, true, 8, 2, false, false, true},
        // The access rights: no password at all opens them; a teacher password
        // asks for it; a manager password asks for the manager's.
        {"000000000000000", false, false, 9, 0, true, true, true},
        {"000000000000000", true, false, 9, 1, false, true, true},
        {"000000000000000", true, true, 9, 2, false, false, true},
        {"000000000000000", false, true, 9, 2, false, false, true},
        // The guide: any password that was accepted opens it.
        {"222222222222222", true, false, entreeguide, 1, false, true, true},
        {"222222222222222", true, true, entreeguide, 2, false, true, true},
        {"000000000000000", false, false, entreeguide, 0, true, true, true},
        // A short or damaged string opens no door.
        {"01", true, true, 6, 2, false, false, true},
        {"00000x000000000", true, true, 6, 2, false, false, true},
        // The separator and unknown entries open nothing.
        {"000000000000000", false, false, 4, -1, false, false, false},
        {"000000000000000", false, false, 14, -1, false, false, false},
        {"002000000000000", true, true, entreechangement, 2, false, false, true},
        {"001000000000000", true, true, entreepassage, 1, false, true, true},
        {"100000000000000", true, true, entreeimport, 1, false, true, true},
        {"000100000000000", true, true, entreetableau, 1, false, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.droits) + " entry " + std::to_string(c.entree));
        const int16_t r = niveaurequis(c.entree, c.droits, c.enseignant, c.gestionnaire);
        EXPECT_EQ(r, c.requis);
        EXPECT_EQ(accespermis(c.entree, r, 0), c.sans);
        EXPECT_EQ(accespermis(c.entree, r, 1), c.avecenseignant);
        EXPECT_EQ(accespermis(c.entree, r, 2), c.avecgestionnaire);
    }
    EXPECT_EQ(ecrangestion(1).nom, "inscription");
    EXPECT_EQ(ecrangestion(1).mode, 2);
    EXPECT_EQ(ecrangestion(2).mode, 1);
    EXPECT_EQ(ecrangestion(9).nom, "motpasse");
    EXPECT_EQ(ecrangestion(entreeguide).nom, "document");
    EXPECT_EQ(ecrangestion(4).nom, "");
    // The class table is guarded by the results' row.
    EXPECT_EQ(ecrangestion(entreetableau).nom, "tableauclasse");
    EXPECT_EQ(ecrangestion(entreeimport).nom, "importeleves");
    EXPECT_EQ(ecrangestion(entreepassage).nom, "passagegroupes");
    EXPECT_EQ(ecrangestion(entreechangement).nom, "changementgroupe");
    for (const char* droits : {"00010000", "00020000", "22202222", "000"})
        EXPECT_EQ(niveaurequis(entreetableau, droits, true, true),
                  niveaurequis(3, droits, true, true))
            << droits;
}

namespace {
// The main window with the prompt and the rights screen of the program, and
// stand-ins for the identification screen and the screens the entries open,
// which count their openings.
struct Gestion : ::testing::Test {
    DossierTemporaire dossier;
    MessagesEnregistres messages;
    std::map<std::string, int> ouvertures;
    std::string enseignant, gestionnaire; // stored forms of PROF1 and CHEF2

    void SetUp() override {
        simulerecran({1024, 768, 15});
        etat = Etat{};
        initialiseretat();
        etat.fichiermotpasse = dossier.chemin + "motpasse";
        viderregistre();
        enregistrerecran("motpasrep", [] { return std::make_unique<motpasrep>(); });
        enregistrerecran("motpasse", [] { return std::make_unique<motpasse>(); });
        for (const char* nom : {"Feuille1", "inscription", "parametre"}) {
            enregistrerecran(nom, [this, nom] {
                struct Bidon : Ecran {};
                ++ouvertures[nom];
                return std::make_unique<Bidon>();
            });
        }
        ouvrirdansprincipale("Feuille1");
        static const std::string e = *formestockee("PROF1"), g = *formestockee("CHEF2");
        enseignant = e;
        gestionnaire = g;
    }
    void TearDown() override { nettoyerprogramme(); }

    static QWidget* focus() { return QApplication::focusWidget(); }
    motpasrep* prompt() { return static_cast<motpasrep*>(ecran("motpasrep")); }
    // The prompt answered with the keyboard: the password, then Enter.
    void repondre(const std::string& tape) {
        motpasrep* p = prompt();
        ASSERT_NE(p, nullptr);
        traiterevenements(); // the prompt's window activated, as the event loop does
        EXPECT_EQ(focus(), p->Texte1.widget());
        ecrire(p->Texte1.widget(), tape);
        taper(p->Texte1.widget(), Qt::Key_Return);
        traiterevenements();
    }
};
} // namespace

TEST_F(Gestion, AReservedEntryAsksAndOpensWithEitherPassword) {
    etat.droitsacces = "010000000000000";
    etat.motpasseenseignant = enseignant;
    etat.motpassegestionnaire = gestionnaire;
    struct Cas {
        const char* tape;
        int16_t accorde;
        bool ouvre;
    };
    const Cas cas[] = {{"prof1", 1, true}, {"CHEF2", 2, true}, {"PROF2", 0, false}, {"", 0, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        if (!ecranouvert("Feuille1")) ouvrirdansprincipale("Feuille1");
        etat.accesaccorde = 0;
        messages.vus.clear();
        const int avant = ouvertures["inscription"];
        entreegestion(1);
        ASSERT_TRUE(ecranouvert("motpasrep"));
        repondre(c.tape);
        EXPECT_FALSE(ecranouvert("motpasrep"));
        EXPECT_EQ(etat.accesaccorde, c.accorde);
        EXPECT_EQ(ouvertures["inscription"] - avant, c.ouvre ? 1 : 0);
        if (c.ouvre) {
            EXPECT_EQ(etat.menugestion, 2); // the delete mode
            EXPECT_FALSE(ecranouvert("Feuille1"));
            EXPECT_TRUE(messages.vus.empty());
            fermerecran("inscription");
        } else {
            ASSERT_EQ(messages.vus.size(), 1u);
            EXPECT_EQ(messages.vus[0].texte, "Mot de passe inexact");
            EXPECT_EQ(messages.vus[0].style, iconeattention);
            EXPECT_TRUE(ecranouvert("Feuille1"));
        }
    }
    // Entries open to everybody ask nothing.
    ouvrirdansprincipale("Feuille1");
    etat.accesaccorde = 0;
    entreegestion(5);
    EXPECT_FALSE(ecranouvert("motpasrep"));
    EXPECT_EQ(ouvertures["parametre"], 1);
}

TEST_F(Gestion, TheManagersPasswordOpensEveryEntryOfTheVisit) {
    etat.droitsacces = "222222222000000";
    etat.motpasseenseignant = enseignant;
    etat.motpassegestionnaire = gestionnaire;
    entreegestion(0);
    repondre("chef2");
    EXPECT_EQ(ouvertures["inscription"], 1);
    for (int entree : {1, 2, 3, 5}) {
        fermerecran("inscription");
        fermerecran("parametre");
        entreegestion(entree);
        EXPECT_FALSE(ecranouvert("motpasrep")) << entree;
    }
    EXPECT_EQ(ouvertures["inscription"], 4);
    EXPECT_EQ(ouvertures["parametre"], 1);
    // The teacher's grants only his level: a manager's entry asks again.
    etat.accesaccorde = 1;
    fermerecran("parametre");
    ouvrirdansprincipale("Feuille1");
    entreegestion(5);
    EXPECT_TRUE(ecranouvert("motpasrep"));
}

TEST_F(Gestion, AGrantEndsAfterTenMinutesWithoutAKey) {
    etat.droitsacces = "010000000000000";
    etat.motpasseenseignant = enseignant;
    entreegestion(1);
    repondre("PROF1");
    ASSERT_EQ(ouvertures["inscription"], 1);
    QWidget ailleurs;
    struct Pas {
        double attente; // seconds before the key, then before the entry
        bool touche;
        double ensuite;
        bool demande;
    };
    const Pas pas[] = {
        {590, false, 0, false},
        // A key in the tenth minute keeps the grant ten minutes more.
        {590, true, 590, false},
        {0, false, 11, true},
    };
    for (const Pas& p : pas) {
        SCOPED_TRACE(p.attente + p.ensuite);
        fermerecran("inscription");
        avancerhorloge(p.attente);
        if (p.touche) taper(&ailleurs, Qt::Key_A, "a");
        avancerhorloge(p.ensuite);
        const int avant = ouvertures["inscription"];
        entreegestion(1);
        EXPECT_EQ(ecranouvert("motpasrep"), p.demande);
        EXPECT_EQ(ouvertures["inscription"] - avant, p.demande ? 0 : 1);
    }
    EXPECT_EQ(etat.accesaccorde, 0);
}

TEST_F(Gestion, TheIdentificationCardBackOrARefusalEndsTheGrant) {
    enregistrerecran("Feuille1", [] { return std::make_unique<Feuille1>(); });
    fermerecran("Feuille1");
    ouvrirdansprincipale("Feuille1");
    etat.droitsacces = "010020000000000";
    etat.motpasseenseignant = enseignant;
    etat.motpassegestionnaire = gestionnaire;
    entreegestion(1);
    repondre("PROF1");
    ASSERT_EQ(ouvertures["inscription"], 1);
    // Within the visit the entry opens again without a word.
    fermerecran("inscription");
    entreegestion(1);
    EXPECT_FALSE(ecranouvert("motpasrep"));
    EXPECT_EQ(ouvertures["inscription"], 2);
    // Back at the card, whoever comes next is asked.
    fermerecran("inscription");
    ouvrirdansprincipale("Feuille1");
    EXPECT_EQ(etat.accesaccorde, 0);
    entreegestion(1);
    EXPECT_TRUE(ecranouvert("motpasrep"));
    EXPECT_EQ(ouvertures["inscription"], 2);
    fermerecran("motpasrep");
    // The teacher's password typed for a manager's entry opens neither it nor
    // his own entries afterwards.
    entreegestion(5);
    repondre("PROF1");
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].texte, "Mot de passe inexact");
    EXPECT_EQ(etat.accesaccorde, 0);
    entreegestion(1);
    EXPECT_TRUE(ecranouvert("motpasrep"));
    EXPECT_EQ(ouvertures["inscription"], 2);
}

TEST_F(Gestion, TheLevelIsCheckedAgainstTheEntryNotAFieldLeftBehind) {
    // Under the prompt the card is still there: whatever it sets meanwhile
    // (a file read sets erreurfichier), "Annuler" opens nothing.
    etat.droitsacces = "200000000000000";
    etat.motpassegestionnaire = gestionnaire;
    entreegestion(0);
    ASSERT_TRUE(ecranouvert("motpasrep"));
    etat.erreurfichier = 0;
    prompt()->Commande1_clic(1);
    traiterevenements();
    EXPECT_EQ(ouvertures["inscription"], 0);
    EXPECT_EQ(etat.accesaccorde, 0);
    // « Annuler » leaves without a word, and the card is there again.
    EXPECT_TRUE(messages.vus.empty());
    EXPECT_FALSE(ecranouvert("motpasrep"));
    EXPECT_TRUE(ecranouvert("Feuille1"));
}

// Escape is « Annuler » in the prompt, and leaves the access-rights and
// parameters screens without saving anything.
TEST_F(Gestion, EscapeLeavesWithoutSavingOrAWord) {
    etat.droitsacces = "200000000000000";
    etat.motpassegestionnaire = gestionnaire;
    entreegestion(0);
    ASSERT_TRUE(ecranouvert("motpasrep"));
    traiterevenements();
    ecrire(prompt()->Texte1.widget(), "CHE");
    taper(focus(), Qt::Key_Escape);
    traiterevenements();
    EXPECT_FALSE(ecranouvert("motpasrep"));
    EXPECT_EQ(ouvertures["inscription"], 0);
    EXPECT_TRUE(messages.vus.empty());

    etat.accesaccorde = 2;
    etat.instantacces = 1e12;
    entreegestion(9);
    auto* m = static_cast<motpasse*>(ecran("motpasse"));
    ASSERT_NE(m, nullptr);
    traiterevenements();
    m->Minuterie1_tick();
    m->Option1[0]->valeur(true); // row 1 opened to everybody, not saved
    EXPECT_TRUE(m->modifie());
    taper(focus(), Qt::Key_Escape);
    traiterevenements();
    EXPECT_FALSE(ecranouvert("motpasse"));
    EXPECT_TRUE(ecranouvert("Feuille1"));
    EXPECT_EQ(etat.droitsacces, "200000000000000");
    EXPECT_EQ(dossier.lire("motpasse"), "");
    EXPECT_TRUE(messages.vus.empty());
}

TEST_F(Gestion, AnEntryWhoseScreenIsNotThereYetOpensNothing) {
    etat.accesaccorde = 2;
    for (int entree : {6, 7, 8, entreeguide}) {
        entreegestion(entree);
        EXPECT_TRUE(ecranouvert("Feuille1")) << entree;
        EXPECT_FALSE(ecranouvert("motpasrep"));
    }
    EXPECT_TRUE(messages.vus.empty());
    EXPECT_EQ(ouvertures["Feuille1"], 1);
}

TEST_F(Gestion, ThePromptTakesOnlyCapitalsAndDigitsAndShowsStars) {
    etat.droitsacces = "100000000000000";
    etat.motpasseenseignant = enseignant;
    entreegestion(0);
    motpasrep* p = prompt();
    ASSERT_NE(p, nullptr);
    ecrire(p->Texte1.widget(), "ab-c.d 9z");
    EXPECT_EQ(p->Texte1.texte(), "ABCD9Z");
    ecrire(p->Texte1.widget(), "1234567890");
    EXPECT_EQ(p->Texte1.texte().size(), longueurmaxmotpasse);
    EXPECT_EQ(p->Texte1.widget()->property("echoMode").toInt(), 2); // QLineEdit::Password
    // "Annuler" by its access key's button: nothing granted, the text wiped.
    p->Commande1_clic(1);
    EXPECT_EQ(etat.accesaccorde, 0);
}

// ---------------------------------------------------------------- rights screen

namespace {
// A school without any password is told, on each management screen it
// opens, that pupils can open them: in the menu bar, where it stops nobody;
// the card back on screen takes it away. One with a password is not told.
TEST_F(Gestion, WithoutAnyPasswordEachManagementScreenSaysPupilsCanOpenIt) {
    struct Cas {
        bool enseignant, gestionnaire;
        int entree;
        bool rappel;
    } cas[] = {
        {false, false, 5, true},  {false, false, 0, true}, {false, false, 9, true},
        {true, false, 5, false},  {false, true, 5, false},
    };
    MDI1& m = *fenetreprincipale();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entree);
        etat.droitsacces = std::string(15, '0');
        etat.motpasseenseignant = c.enseignant ? enseignant : "";
        etat.motpassegestionnaire = c.gestionnaire ? gestionnaire : "";
        etat.accesaccorde = 2; // whatever the rights, the screen opens at once
        etat.instantacces = 1e12;
        messages.vus.clear();
        entreegestion(c.entree);
        EXPECT_TRUE(messages.vus.empty());
        EXPECT_EQ(m.fenetre.avertissement(),
                  c.rappel ? cp1252(avertissementmenus) : std::string());
        for (const char* nom : {"inscription", "parametre", "motpasse"})
            fermerecran(nom);
        traiterevenements();
        if (!ecranouvert("Feuille1")) ouvrirdansprincipale("Feuille1");
    }
}

struct Droits : Gestion {
    motpasse& ouvrir() {
        entreegestion(9);
        auto* m = static_cast<motpasse*>(ecran("motpasse"));
        EXPECT_NE(m, nullptr);
        traiterevenements(); // the window activated, as the event loop does
        m->Minuterie1_tick();
        return *m;
    }
    void fichier(const std::string& droits, const std::string& e, const std::string& g) {
        dossier.ecrire("motpasse", droits + "\r\n" + e + "\r\n" + g + "\r\n");
        liremotspasse();
    }
};
} // namespace

TEST_F(Droits, SavingAtOnceKeepsBothStoredPasswordsByteForByte) {
    fichier("100000000abc000", enseignant, gestionnaire);
    etat.accesaccorde = 2;
    const std::string avant = dossier.lire("motpasse");
    motpasse& m = ouvrir();
    // The boxes stand for the passwords without holding them.
    EXPECT_EQ(m.Texte1[0]->texte(), masquemotpasse);
    EXPECT_EQ(m.Texte1[1]->texte(), masquemotpasse);
    EXPECT_TRUE(m.Option1[1]->valeur()); // row 0: Enseignant
    EXPECT_TRUE(m.Option1[3]->valeur()); // row 1: Tous
    m.Commande1_clic(0);
    EXPECT_TRUE(messages.vus.empty());
    EXPECT_EQ(dossier.lire("motpasse"), avant);
    EXPECT_FALSE(ecranouvert("motpasse"));
    EXPECT_TRUE(ecranouvert("Feuille1"));
}

TEST_F(Droits, TypedEmptiedAndKeptPasswords) {
    fichier("000000000000000", enseignant, gestionnaire);
    etat.accesaccorde = 2;
    motpasse& m = ouvrir();
    // The teacher's box emptied (no row needs him): his password goes. The
    // manager's typed over its mask: a new one, in capitals.
    m.Texte1[0]->focus();
    taper(m.Texte1[0]->widget(), Qt::Key_Backspace, "\b");
    EXPECT_EQ(m.Texte1[0]->texte(), "");
    ecrire(m.Texte1[1]->widget(), "neuf3");
    EXPECT_EQ(m.Texte1[1]->texte(), "NEUF3");
    m.Option1[3 * 7 + 2]->valeur(true); // the lesson menu: manager only
    m.Commande1_clic(0);
    EXPECT_TRUE(messages.vus.empty());
    const std::string f = dossier.lire("motpasse");
    EXPECT_EQ(f.substr(0, 17), "000000020000000\r\n");
    EXPECT_EQ(f.substr(17, 2), "\r\n"); // no teacher password any more
    EXPECT_EQ(etat.droitsacces, "000000020000000");
    EXPECT_TRUE(etat.motpasseenseignant.empty());
    EXPECT_TRUE(correspond("NEUF3", etat.motpassegestionnaire));
    EXPECT_FALSE(correspond("CHEF2", etat.motpassegestionnaire));
    EXPECT_EQ(f.find("NEUF3"), std::string::npos);
    // A mask partly deleted is no password: the box empties.
    ouvrirdansprincipale("Feuille1");
    motpasse& n = ouvrir();
    n.Texte1[1]->texte(masquemotpasse.substr(1));
    EXPECT_EQ(n.Texte1[1]->texte(), "");
}

TEST_F(Droits, AReservedRowWithoutItsPasswordWritesNothing) {
    fichier("000000000000000", "", "");
    motpasse& m = ouvrir();
    const std::string avant = dossier.lire("motpasse");
    struct Cas {
        int option;
        int boite;
        const char* texte;
    };
    const Cas cas[] = {
        {3 * 4 + 2, 1,
         "Comme certains menus sont réservés au gestionnaire, il faut écrire un mot de passe pour "
         "le gestionnaire."},
        {3 * 0 + 1, 0,
         "Comme certains menus sont réservés à l'enseignant, il faut écrire un mot de passe pour "
         "l'enseignant."},
    };
    for (const Cas& c : cas) {
        m.Minuterie1_tick();
        messages.vus.clear();
        m.Option1[static_cast<size_t>(c.option)]->valeur(true);
        m.Commande1_clic(0);
        ASSERT_EQ(messages.vus.size(), 1u);
        EXPECT_EQ(messages.vus[0].texte, cp1252(c.texte));
        EXPECT_EQ(messages.vus[0].style, iconeattention);
        EXPECT_EQ(focus(), m.Texte1[static_cast<size_t>(c.boite)]->widget());
        EXPECT_TRUE(ecranouvert("motpasse"));
        EXPECT_EQ(dossier.lire("motpasse"), avant);
        EXPECT_EQ(etat.droitsacces, "000000000000000");
    }
}

TEST_F(Droits, AFileThatCannotBeWrittenLeavesTheOldRightsInForce) {
    fichier("100000000000000", enseignant, "");
    etat.accesaccorde = 1;
    motpasse& m = ouvrir();
    // A folder stands where the file must go.
    etat.fichiermotpasse = dossier.chemin + "dossier";
    creerdossier(etat.fichiermotpasse);
    m.Option1[0]->valeur(true);
    m.Commande1_clic(0);
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].texte, "Impossible d'enregistrer\r\n" + etat.fichiermotpasse);
    EXPECT_EQ(etat.droitsacces, "100000000000000");
    EXPECT_EQ(etat.motpasseenseignant, enseignant);
    EXPECT_FALSE(ecranouvert("motpasse"));
    EXPECT_TRUE(ecranouvert("Feuille1"));
}

TEST_F(Droits, EnterWalksTheRowsThenThePasswordsThenSave) {
    fichier("000000000000000", "", "");
    motpasse& m = ouvrir();
    EXPECT_EQ(focus(), m.Option1[0]->widget());
    EXPECT_NE(m.Etiquette4.texte().find(cp1252("Choisir «Tous»")), std::string::npos);
    m.Option1[3 * 3 + 1]->valeur(true); // row 3: Enseignant
    for (int r = 1; r < 8; ++r) {
        taper(focus(), Qt::Key_Return);
        const int attendu = r == 3 ? 3 * 3 + 1 : 3 * r;
        EXPECT_EQ(focus(), m.Option1[static_cast<size_t>(attendu)]->widget()) << r;
    }
    taper(focus(), Qt::Key_Return);
    EXPECT_EQ(focus(), m.Texte1[0]->widget());
    EXPECT_NE(m.Etiquette4.texte().find(cp1252("douze caractères")), std::string::npos);
    ecrire(focus(), "prof1");
    taper(focus(), Qt::Key_Return);
    EXPECT_EQ(focus(), m.Texte1[1]->widget());
    taper(focus(), Qt::Key_Return);
    EXPECT_EQ(focus(), m.Commande1[0]->widget());
    taper(focus(), Qt::Key_Return);
    EXPECT_TRUE(messages.vus.empty());
    EXPECT_EQ(dossier.lire("motpasse").substr(0, 15), "000100000000000");
    EXPECT_TRUE(correspond("PROF1", etat.motpasseenseignant));
}

// Two computers on one data folder: this one shows the rights screen while
// the other saves; each save brings only what its screen changed.
TEST_F(Droits, ARightSavedHereKeepsThePasswordTheOtherComputerChanged) {
    fichier("100000000000000", enseignant, gestionnaire);
    etat.accesaccorde = 2;
    motpasse& m = ouvrir();
    // Meanwhile the other computer gives the teacher a new password.
    const std::string nouveau = *formestockee("PROF9");
    dossier.ecrire("motpasse", "100000000000000\r\n" + nouveau + "\r\n" + gestionnaire + "\r\n");
    m.Option1[3 * 5 + 1]->valeur(true); // here: the item editor for the teacher
    m.Commande1_clic(0);
    EXPECT_TRUE(messages.vus.empty());
    EXPECT_EQ(dossier.lire("motpasse"),
              "100001000000000\r\n" + nouveau + "\r\n" + gestionnaire + "\r\n");
    // And what is in force here is the file's.
    EXPECT_TRUE(correspond("PROF9", etat.motpasseenseignant));
    EXPECT_EQ(etat.droitsacces, "100001000000000");
}

TEST_F(Droits, APasswordSavedHereKeepsTheRightTheOtherComputerChanged) {
    fichier("100000000000000", enseignant, gestionnaire);
    etat.accesaccorde = 2;
    motpasse& m = ouvrir();
    dossier.ecrire("motpasse", "102000000000000\r\n" + enseignant + "\r\n" + gestionnaire + "\r\n");
    ecrire(m.Texte1[0]->widget(), "prof7");
    m.Commande1_clic(0);
    EXPECT_TRUE(messages.vus.empty());
    liremotspasse();
    EXPECT_EQ(etat.droitsacces, "102000000000000");
    EXPECT_TRUE(correspond("PROF7", etat.motpasseenseignant));
    EXPECT_TRUE(correspond("CHEF2", etat.motpassegestionnaire));
}

TEST_F(Droits, AFileHeldByAnotherComputerKeepsTheScreensEdits) {
    fichier("000000000000000", "", "");
    motpasse& m = ouvrir();
    const std::string avant = dossier.lire("motpasse");
    const int delai = delaiverrou;
    delaiverrou = 50;
    {
        const Verrou autre(etat.fichiermotpasse);
        ASSERT_TRUE(autre.tenu());
        m.Option1[3 * 2 + 1]->valeur(true);
        ecrire(m.Texte1[0]->widget(), "prof3");
        m.Commande1_clic(0);
    }
    delaiverrou = delai;
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].texte, fichieroccupe(etat.fichiermotpasse));
    EXPECT_EQ(dossier.lire("motpasse"), avant);
    ASSERT_TRUE(ecranouvert("motpasse"));
    EXPECT_TRUE(m.Option1[3 * 2 + 1]->valeur());
    EXPECT_EQ(m.Texte1[0]->texte(), "PROF3");
    // Saved again once the other computer let go.
    m.Commande1_clic(0);
    EXPECT_EQ(dossier.lire("motpasse").substr(0, 17), "001000000000000\r\n");
}

// A damaged password file: no prompt can open a reserved entry, nor the
// rights screen, and the message says what the manager can do.
TEST_F(Gestion, ADamagedPasswordFileOpensNoReservedEntry) {
    dossier.ecrire("motpasse", "000000000000000\r\n");
    liremotspasse();
    for (int entree : {0, 1, 5, 9}) {
        SCOPED_TRACE(entree);
        messages.vus.clear();
        entreegestion(entree);
        EXPECT_EQ(prompt(), nullptr);
        ASSERT_EQ(messages.vus.size(), 1u);
        EXPECT_EQ(messages.vus[0].texte, messagemotspasseabimes());
        EXPECT_NE(messages.vus[0].texte.find(etat.fichiermotpasse), std::string::npos);
        EXPECT_EQ(ouvertures["inscription"] + ouvertures["parametre"], 0);
        EXPECT_FALSE(ecranouvert("motpasse"));
    }
}

// The access-rights screen laid out cleanly: the header ends above the first
// row, no row's frame runs into the next, and each row's label stands on the
// line of its option buttons.
TEST_F(Droits, RowsStandApartUnderTheHeader) {
    motpasse& m = ouvrir();
    const QRect entete = m.Forme1.widget()->geometry();
    int bas = entete.bottom();
    for (size_t r = 0; r < 8; ++r) {
        const QRect l = m.Ligne[r]->widget()->geometry();
        EXPECT_GT(l.top(), bas) << r;
        bas = l.bottom();
        const QRect e = m.Etiquette2[r]->widget()->geometry();
        const QRect o = m.Option1[3 * r]->widget()->geometry();
        EXPECT_EQ(e.center().y(), o.center().y()) << r;
        EXPECT_TRUE(static_cast<QLabel*>(m.Etiquette2[r]->widget())->alignment() & Qt::AlignVCenter);
    }
    EXPECT_EQ(m.Etiquette2[3]->texte(), cp1252(" Afficher les résultats"));
}

