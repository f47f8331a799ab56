/*
 * Exercises the parameters screen end to end through the global etat, the recorded message boxes
 * and the files it writes in a temporary data folder. The fixture resets etat to fixed settings
 * and registers the screen plus an empty identification screen whose factory counts its openings.
 * ouvrir opens the screen in the main window and runs its timer tick once, so each test calls it
 * before touching the screen. Tests then select options, click Commande1 (index 0 saves, index 1
 * cancels) and check etat, "defaut", "defaut1", the reading-voice file and which screens stay
 * open, with suivant closing the identification screen between loop rounds. Later tests drive the
 * start-up screen, hold file locks and write files as a second computer would, to check fallbacks,
 * merges and refusals.
 */
#include "clavier.h"
#include "core/MDI1.h"
#include "core/depart.h"
#include "core/etat.h"
#include "core/fusion.h"
#include "core/gestion.h"
#include "core/motpasse.h"
#include "core/parametre.h"
#include "core/parametres.h"
#include "core/registre.h"
#include "outils.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/texte.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// One-character string holding the path separator, used to build folder paths and the expected
// folder values, which always end with a separator.
const std::string s(1, separateur);

// The parameters screen in a temporary data folder, inside a main window, with
// a stand-in identification screen that counts its openings.
struct ParametreEcran : ::testing::Test {
    // Temporary data folder; the expected settings files are read from dossier.chemin, so the
    // screen's data folder lands here.
    DossierTemporaire dossier;
    // Records every message box shown (vus) and supplies queued answers (reponses) to the
    // questions, so tests can both inspect and answer them.
    MessagesEnregistres messages;
    // Incremented by the Feuille1 factory below; each successful save opens that screen once, so
    // this counts saves that went through.
    int identifications = 0;

    // Runs before each test: fixed settings, a pupils' folder that exists, and a clean screen
    // registry.
    void SetUp() override {
        simulerecran({1024, 768, 15});
        // etat is reset to a default value first so nothing from a previous test leaks in, then
        // initialiseretat fills it before the fixed values below override it.
        etat = Etat{};
        initialiseretat();
        etat.dossiereleves = dossier.chemin + "ELEVES" + s;
        creerdossier(etat.dossiereleves);
        // These five values are exactly the first case of OptionsFollowTheSettingsBothWays, {2,
        // -1, 0, 0, -1}, so a freshly opened screen shows options 1, 4, 6, 8 and 11.
        etat.menuaccessible = -1;
        etat.inscriptionfermee = 0;
        etat.conserverchoix = 0;
        etat.critere = 2;
        etat.reprisedefaut = -1;
        // The registry is emptied before registering, so factories from an earlier test, which may
        // capture a dead fixture through this, are not reused.
        viderregistre();
        enregistrerecran("parametre", [] { return std::make_unique<parametre>(); });
        // An empty screen type: opening Feuille1 only needs some screen object, and the factory's
        // side effect on identifications is what tests check.
        struct Bidon : Ecran {};
        enregistrerecran("Feuille1", [this] {
            ++identifications;
            return std::make_unique<Bidon>();
        });
    }
    // Closes whatever screens and windows remain so the next test's SetUp starts without a main
    // window.
    void TearDown() override { nettoyerprogramme(); }
    // Opens the screen by name in the main window and returns it; callers must not keep the
    // reference past a close, since fermerecran destroys the screen.
    parametre& ouvrir() {
        ouvrirdansprincipale("parametre");
        auto* p = static_cast<parametre*>(ecran("parametre"));
        // The timer tick is run directly instead of waiting for the event loop, so assertions see
        // the screen as it is after its first tick, for example the focus checked in
        // OptionsFollowTheSettingsBothWays.
        p->Minuterie1_tick();
        return *p;
    }
    // What a first use saved without a manager's password leaves on record:
    // one question, which says what stays open, answered yes.
    bool seulementsansmotpasse() const {
        // rfind with position 0 is a starts-with test: the recorded text must begin with the
        // warning, while exactly one message of the yes/no question style may have been shown.
        return messages.vus.size() == 1 &&
               messages.vus[0].texte.rfind(cp1252(avertissementsansmotpasse), 0) == 0 &&
               messages.vus[0].style == (boutonsouinon | iconequestion | boutondefaut2);
    }
    // After a save: the identification stand-in closed again, the closed
    // screens gone.
    void suivant() {
        // Closing Feuille1 and then processing events lets the screens closed by the save be
        // destroyed, so the next ouvrir creates a fresh parameters screen.
        fermerecran("Feuille1");
        traiterevenements();
    }
    // Every option of the screen that is selected, in index order (there is no
    // option 10).
    static std::vector<int> choisies(parametre& p) {
        std::vector<int> v;
        // The loop stops before 13, so the reading-voice options from index 13 up are never part
        // of this list; a missing slot such as 10 is skipped by the null check.
        for (int i = 0; i < 13; ++i)
            if (p.option1[i] && p.option1[i]->valeur()) v.push_back(i);
        return v;
    }
    // Sets each listed option on; within a group of exclusive choices the last one set wins, so
    // the order in the list can matter.
    static void choisir(parametre& p, std::initializer_list<int> options) {
        for (int i : options)
            p.option1[i]->valeur(true);
    }
};
} // namespace

// Every setting value maps to one option and back; for the criterion, value c selects option c +
// 2, e.g. criterion 3 gives option 5.
TEST_F(ParametreEcran, OptionsFollowTheSettingsBothWays) {
    struct Cas {
        int16_t critere, reprise, inscription, conserver, menu;
        std::vector<int> options; // selected, in index order
    };
    // Each case flips every two-way setting against the previous one, so a screen that kept an
    // option from the previous round would fail.
    const Cas cas[] = {
        {2, -1, 0, 0, -1, {1, 4, 6, 8, 11}},
        {0, 0, -1, -1, 0, {0, 2, 7, 9, 12}},
        {1, -1, -1, 0, 0, {1, 3, 7, 9, 11}},
        {3, 0, 0, -1, -1, {0, 5, 6, 8, 12}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.critere);
        // Settings to options.
        etat.critere = c.critere;
        etat.reprisedefaut = c.reprise;
        etat.inscriptionfermee = c.inscription;
        etat.conserverchoix = c.conserver;
        etat.menuaccessible = c.menu;
        ecrireparametres(etat.dossierlogiciel + "defaut"); // the file agrees with memory
        parametre& p = ouvrir();
        EXPECT_EQ(choisies(p), c.options);
        // The criterion option gets the focus on opening: criterion 0 focuses option 2, criterion
        // 3 focuses option 5.
        EXPECT_EQ(p.fenetre.interieur()->window()->focusWidget(),
                  p.option1[c.critere + 2]->widget());
        EXPECT_EQ(p.Texte1->texte(), etat.dossiereleves);
        // Options to settings: reset them, save what the screen shows.
        etat.critere = 9;
        etat.reprisedefaut = etat.inscriptionfermee = etat.conserverchoix = etat.menuaccessible = 5;
        p.Commande1_clic(0);
        EXPECT_EQ(etat.critere, c.critere);
        EXPECT_EQ(etat.reprisedefaut, c.reprise);
        EXPECT_EQ(etat.inscriptionfermee, c.inscription);
        EXPECT_EQ(etat.conserverchoix, c.conserver);
        EXPECT_EQ(etat.menuaccessible, c.menu);
        // A save closes the parameters screen; suivant then clears the opened identification
        // screen before the next round reopens the parameters.
        EXPECT_FALSE(ecranouvert("parametre"));
        suivant();
    }
    // One identification per round, four cases; no question is asked because the folder box is
    // never changed and the fixture is not a first use.
    EXPECT_EQ(identifications, 4);
    EXPECT_TRUE(messages.vus.empty());
}

// Options 5, 12, 9, 0 and 7 are chosen; the file holds the folder, then five numbers with
// criterion 3 fourth, then the fixed remainder, identically in both copies.
TEST_F(ParametreEcran, SavingWritesBothFilesAndOpensTheIdentification) {
    parametre& p = ouvrir();
    choisir(p, {5, 12, 9, 0, 7});
    p.Commande1_clic(0);
    const std::string attendu =
        etat.dossiereleves + "\r 0 \r-1 \r-1 \r 3 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n";
    EXPECT_EQ(dossier.lire("defaut"), attendu);
    EXPECT_EQ(dossier.lire("defaut1"), attendu);
    // After the save etat.tampon holds the path of "defaut" in the data folder.
    EXPECT_EQ(etat.tampon, dossier.chemin + "defaut");
    EXPECT_EQ(identifications, 1);
    EXPECT_TRUE(ecranouvert("Feuille1"));
    EXPECT_FALSE(ecranouvert("parametre"));
    // The first quit command is enabled once settings exist.
    EXPECT_TRUE(fenetreprincipale()->quitter[0]->actif());
    // Processing events destroys the closed screen before it is opened again.
    traiterevenements();
    // Reopened, the screen shows "60 %" again.
    parametre& q = ouvrir();
    EXPECT_TRUE(q.option1[5]->valeur());
}

// Cancel puts back both the options and the folder box as they were on opening, keeps the screen
// open, opens no identification and writes no file.
TEST_F(ParametreEcran, CancelRestoresEveryOptionAndTheFolderWithoutClosing) {
    parametre& p = ouvrir();
    const std::vector<int> avant = choisies(p);
    choisir(p, {2, 12, 9, 0, 7});
    // Set directly, bypassing the key filter of the folder box tested further down.
    p.Texte1->texte("C:\\AILLEURS\\");
    p.Commande1_clic(1);
    EXPECT_EQ(choisies(p), avant);
    EXPECT_EQ(p.Texte1->texte(), etat.dossiereleves);
    EXPECT_TRUE(ecranouvert("parametre"));
    EXPECT_EQ(identifications, 0);
    EXPECT_FALSE(ouvrable(dossier.chemin + "defaut"));
}

TEST_F(ParametreEcran, OpeningSetsCaptionHintAndMenus) {
    // Menu state 0 is an ordinary visit; -99 is a first use (start-up sets it when no settings
    // file exists, see FirstUseFromTheStartUpScreen), which changes the hint and disables the
    // menus that need settings.
    for (int16_t menugestion : {0, -99}) {
        SCOPED_TRACE(menugestion);
        etat.menugestion = menugestion;
        parametre& p = ouvrir();
        MDI1& m = *fenetreprincipale();
        EXPECT_EQ(m.fenetre.titre(), cp1252("Quadrivel -- Modifier les paramètres de gestion"));
        EXPECT_TRUE(m.quitte.actif());
        const bool premiere = menugestion == -99;
        EXPECT_EQ(p.Etiquette2.texte(), cp1252(premiere ? "Les options ci-dessous conviennent à la "
                                                          "plupart des utilisateurs du logiciel."
                                                        : "Dans le guide, la section «modifier les "
                                                          "paramètres» précise chacun des choix."));
        // On first use the first quit entry, the manager, information, report and help menus are
        // off, while the second quit entry stays on in both cases.
        EXPECT_EQ(m.quitter[0]->actif(), !premiere);
        EXPECT_EQ(m.gestionnaire.actif(), !premiere);
        EXPECT_EQ(m.infor[1]->actif(), !premiere);
        EXPECT_EQ(m.bilan.actif(), !premiere);
        EXPECT_EQ(m.aide.actif(), !premiere);
        EXPECT_TRUE(m.quitter[1]->actif());
        fermerecran("parametre");
        traiterevenements();
        // The main window is destroyed so the next round builds a new one and its menus are set
        // again from the new menu state.
        detruirefenetreprincipale();
    }
}

TEST_F(ParametreEcran, ChangingTheFolderAsksFirstAndNoKeepsIt) {
    const std::string ancien = etat.dossiereleves;
    // Two levels that do not exist yet, typed without a final separator; the expected folder gets
    // one appended.
    const std::string nouveau = dossier.chemin + "NOUVEAU" + s + "GROUPES";
    struct Cas {
        int reponse;
        std::string attendu;
    };
    // Answering no keeps the old folder; answering yes adopts the new one, with its final
    // separator, and creates it.
    for (const Cas& c : {Cas{reponsenon, ancien}, Cas{reponseoui, nouveau + s}}) {
        SCOPED_TRACE(c.reponse);
        etat.dossiereleves = ancien;
        messages.vus.clear();
        messages.reponses = {c.reponse};
        parametre& p = ouvrir();
        p.option1[5]->valeur(true);
        // Spaces around the path are typed on purpose: the expected folder has none, so the screen
        // trims them before comparing and saving.
        p.Texte1->texte("  " + nouveau + "  ");
        p.Commande1_clic(0);
        ASSERT_EQ(messages.vus.size(), 1u);
        // The warning is sent in CP1252 with CR LF line breaks between its paragraphs.
        EXPECT_EQ(messages.vus[0].texte,
                  cp1252("Le nom du dossier où les fichiers des élèves\r\nseront enregistrés a été "
                         "modifié.\r\n\r\n"
                         "Toutes les inscriptions faites antérieurement\r\nne pourront plus être "
                         "utilisées.\r\n\r\n"
                         "Voulez-vous toujours modifier le dossier\r\ndes fichiers des élèves?"));
        EXPECT_EQ(messages.vus[0].titre, "Message");
        EXPECT_EQ(messages.vus[0].style, boutonsouinon | iconequestion | boutondefaut2);
        EXPECT_EQ(etat.dossiereleves, c.attendu);
        EXPECT_EQ(existedossier(nouveau), c.reponse == reponseoui);
        // The options are saved either way.
        EXPECT_EQ(etat.critere, 3);
        // The file starts with whichever folder was kept, so a no still saves criterion 3 in the
        // fourth number.
        EXPECT_EQ(dossier.lire("defaut"),
                  c.attendu + "\r-1 \r 0 \r 0 \r 3 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
        suivant();
    }
    // The folder as it was: no question.
    messages.vus.clear();
    parametre& p = ouvrir();
    p.Commande1_clic(0);
    EXPECT_TRUE(messages.vus.empty());
}

TEST_F(ParametreEcran, AFolderThatCannotBeMadeSavesNothing) {
    // A plain file named "fichier" makes a folder inside it impossible to create.
    dossier.ecrire("fichier", "x");
    const std::string ancien = etat.dossiereleves;
    // Four folders that cannot be made: a doubled separator, a path under a file, a comma (refused
    // by the key filter when typed, set directly here) and an empty box.
    for (const std::string& t :
         {dossier.chemin + "ECOLE" + s + s + "ELEVES", dossier.chemin + "fichier" + s + "X",
          dossier.chemin + "A,B", std::string()}) {
        SCOPED_TRACE(t);
        messages.vus.clear();
        messages.reponses = {reponseoui};
        parametre& p = ouvrir();
        p.option1[2]->valeur(true);
        p.Texte1->texte(t);
        p.Commande1_clic(0);
        // The first message is the folder-change question, answered yes; the second is the
        // failure, after which nothing is saved, the criterion stays 2 and the screen stays open.
        ASSERT_EQ(messages.vus.size(), 2u);
        EXPECT_EQ(messages.vus[1].texte, cp1252("Impossible de créer le dossier indiqué."));
        EXPECT_EQ(messages.vus[1].titre, "Message");
        EXPECT_EQ(messages.vus[1].style, iconeattention);
        EXPECT_EQ(etat.dossiereleves, ancien);
        EXPECT_EQ(etat.critere, 2);
        EXPECT_FALSE(ouvrable(dossier.chemin + "defaut"));
        EXPECT_FALSE(ouvrable(dossier.chemin + "defaut1"));
        EXPECT_TRUE(ecranouvert("parametre"));
        EXPECT_EQ(identifications, 0);
    }
}

// On first use the folder is taken without the change question and missing levels are created one
// by one.
TEST_F(ParametreEcran, FirstUseSetsTheFolderWithoutAskingAndCreatesItLevelByLevel) {
    struct Cas {
        std::string tape, attendu;
    };
    // A lone drive letter is upper-cased and gets a colon and separator: "a:" and "AB" both give
    // "A:" plus separator, "b:" plus separator gives "B:" plus separator.
    const Cas cas[] = {
        {dossier.chemin + "UN" + s + "DEUX" + s + "TROIS",
         dossier.chemin + "UN" + s + "DEUX" + s + "TROIS" + s},
        {"a:", "A:" + s},
        {"AB", "A:" + s},
        {"b:" + s, "B:" + s},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        etat.menugestion = -99;
        // The starting folder differs from every typed one, so any question would be caught by
        // seulementsansmotpasse below.
        etat.dossiereleves = dossier.chemin;
        // A first use: no settings written yet.
        supprimerfichier(dossier.chemin + "defaut");
        supprimerfichier(dossier.chemin + "defaut1");
        messages.vus.clear();
        parametre& p = ouvrir();
        p.Texte1->texte(c.tape);
        p.Commande1_clic(0);
        // No manager's password typed: accepted once the user says so.
        EXPECT_TRUE(seulementsansmotpasse());
        EXPECT_EQ(etat.dossiereleves, c.attendu);
        EXPECT_EQ(dossier.lire("defaut"), dossier.lire("defaut1"));
        // The first record of the file, up to its first carriage return, is the folder as adopted.
        EXPECT_EQ(dossier.lire("defaut").substr(0, c.attendu.size() + 1), c.attendu + "\r");
        EXPECT_TRUE(fenetreprincipale()->quitter[0]->actif());
        suivant();
    }
    EXPECT_TRUE(existedossier(dossier.chemin + "UN" + s + "DEUX" + s + "TROIS"));
    // The drive-letter cases must not create a folder named "A:" inside the temporary folder.
    EXPECT_FALSE(existedossier(dossier.chemin + "A:"));
    EXPECT_EQ(identifications, 4);
}

// A folder where the file should go makes writing fail for either copy.
TEST_F(ParametreEcran, ASettingsFileThatCannotBeWrittenIsSaid) {
    // A folder named like the settings file stands in the way, as a read-only
    // data folder would; the settings still hold for the session.
    for (const char* bloque : {"defaut", "defaut1"}) {
        SCOPED_TRACE(bloque);
        std::remove((dossier.chemin + "defaut").c_str());
        std::remove((dossier.chemin + "defaut1").c_str());
        creerdossier(dossier.chemin + bloque);
        etat.menugestion = -99;
        messages.vus.clear();
        parametre& p = ouvrir();
        choisir(p, {5});
        // The first message is the no-password question of first use; the second reports the file
        // that could not be written.
        p.Commande1_clic(0);
        ASSERT_EQ(messages.vus.size(), 2u);
        EXPECT_EQ(messages.vus[1].texte,
                  "Impossible d'enregistrer" + etat.sautdeligne + dossier.chemin + bloque);
        EXPECT_EQ(messages.vus[1].style, iconeattention);
        // Criterion 3 from option 5 is in force although a file failed, and the identification
        // still opens, hence two openings over the two rounds.
        EXPECT_EQ(etat.critere, 3);
        suivant();
        // The blocking folder is removed so the next round can block the other name.
        supprimerdossier(dossier.chemin + bloque);
    }
    EXPECT_EQ(identifications, 2);
}

// Enter moves from an option to the selected option of the next group, then to the folder box,
// then to the save button, and marks the key handled by setting it to 0.
TEST_F(ParametreEcran, EnterWalksThroughTheGroupsThenTheFolderThenSave) {
    parametre& p = ouvrir();
    // The control that has the focus in the main window, active or not.
    QWidget* f = p.fenetre.interieur()->window();
    choisir(p, {3, 12, 8, 1, 6});
    // From the criterion to the selected option of each next group.
    struct Pas {
        int depuis, vers; // vers -1: the folder box
    };
    // The groups are visited as criterion, options 11/12, options 8/9, options 0/1, options 6/7,
    // then the folder; the last step starts from option 5, not selected, and still reaches option
    // 12.
    for (Pas pas : {Pas{3, 12}, Pas{12, 8}, Pas{8, 1}, Pas{1, 6}, Pas{6, -1}, Pas{5, 12}}) {
        SCOPED_TRACE(pas.depuis);
        int code = toucheentree;
        p.option1_touchebas(pas.depuis, code);
        EXPECT_EQ(code, 0);
        if (pas.vers < 0)
            EXPECT_EQ(f->focusWidget(), p.Texte1->widget());
        else
            EXPECT_EQ(f->focusWidget(), p.option1[pas.vers]->widget());
    }
    int code = toucheentree;
    p.Texte1_touchebas(code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(f->focusWidget(), p.Commande1[0]->widget());
    // Other keys are left alone.
    code = touchebas;
    p.option1_touchebas(3, code);
    EXPECT_EQ(code, touchebas);
    // No button is the default: Enter saves nothing by itself.
    EXPECT_FALSE(p.fenetre.presserdefaut());
}

// Letters are upper-cased where file names ignore case, and kept as typed where
// the case names another folder.
TEST_F(ParametreEcran, TheFolderBoxRefusesControlsAndCommas) {
    parametre& p = ouvrir();
    // casedistincte tells whether file names are case-sensitive; where they are, letters must stay
    // as typed.
    auto lettre = [](int minuscule, int majuscule) {
        return casedistincte ? minuscule : majuscule;
    };
    struct Cas {
        int tape, donne;
    };
    // Kept: letters, digits, colon, space, backslash and backspace (8); refused by becoming 0:
    // comma, Escape (27), Tab (9) and other control codes such as 1. é (0xE9) becomes É (0xC9)
    // where case is ignored.
    for (Cas c : {Cas{'a', lettre('a', 'A')}, Cas{'Z', 'Z'}, Cas{'1', '1'},
                  Cas{0xE9, lettre(0xE9, 0xC9)}, Cas{':', ':'}, Cas{' ', ' '}, Cas{'\\', '\\'},
                  Cas{8, 8}, Cas{',', 0}, Cas{27, 0}, Cas{9, 0}, Cas{1, 0}}) {
        SCOPED_TRACE(c.tape);
        int car = c.tape;
        p.Texte1_touche(car);
        EXPECT_EQ(car, c.donne);
    }
    // Typed for real.
    p.Texte1->texte("");
    p.Texte1->focus();
    QWidget* w = p.Texte1->widget();
    // Real key events go through the same filter: the comma is dropped, the é is erased by
    // backspace, leaving "c:x", upper-cased where case is ignored.
    taper(w, Qt::Key_C, "c");
    taper(w, Qt::Key_Colon, ":");
    taper(w, Qt::Key_Comma, ",");
    taper(w, Qt::Key_E, QString::fromUtf8("\u00e9"));
    taper(w, Qt::Key_Backspace);
    taper(w, Qt::Key_X, "x");
    EXPECT_EQ(p.Texte1->texte(), casedistincte ? "c:x" : "C:X");
    // Enter goes to "Enregistrer", and Enter there saves.
    taper(w, Qt::Key_Return, "\r");
    EXPECT_EQ(p.fenetre.interieur()->window()->focusWidget(), p.Commande1[0]->widget());
    // A valid folder is put back before saving so the save does not fail on "c:x" or ask about a
    // new folder.
    p.Texte1->texte(etat.dossiereleves);
    taper(p.Commande1[0]->widget(), Qt::Key_Return, "\r");
    EXPECT_TRUE(ouvrable(dossier.chemin + "defaut"));
    EXPECT_EQ(identifications, 1);
}

TEST_F(ParametreEcran, AFolderLongerThanEightyCharactersIsShownWhole) {
    etat.dossiereleves = dossier.chemin + std::string(90, 'L') + s;
    parametre& p = ouvrir();
    EXPECT_EQ(p.Texte1->texte(), etat.dossiereleves);
}

// On first use the manager's password is typed twice; the management menu
// is then his (every row reserved to him) until he opens it to others. Left
// empty, the screen says what that leaves open and asks before saving.
TEST_F(ParametreEcran, FirstUseAsksForTheManagersPasswordTwice) {
    // The password file is placed in the temporary folder so each round can delete it and check
    // whether it was written.
    etat.fichiermotpasse = dossier.chemin + "motpasse";
    struct Cas {
        const char *premier, *second;
        int reponse;             // to "Continuer sans mot de passe ?"
        bool enregistre, motpasse; // settings saved; password file written
    } cas[] = {
        {"", "", reponsenon, false, false},
        {"", "", reponseoui, true, false},
        {"ecole7", "ecole8", reponseoui, false, false},
        {"ecole7", "", reponseoui, false, false},
        {"ecole7", "ECOLE7", reponseoui, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.premier) + "/" + c.second);
        supprimerfichier(dossier.chemin + "defaut");
        supprimerfichier(dossier.chemin + "defaut1");
        supprimerfichier(etat.fichiermotpasse);
        etat.menugestion = -99;
        etat.droitsacces = std::string(15, '0');
        etat.motpassegestionnaire.clear();
        messages.vus.clear();
        messages.reponses = {c.reponse};
        parametre& p = ouvrir();
        // The two password boxes exist only on first use, which menu state -99 makes this.
        ASSERT_TRUE(p.Texte2[0] && p.Texte2[1]);
        EXPECT_TRUE(p.Etiquette4->visible());
        // Enter walks from the folder to both boxes, then to the save button.
        traiterevenements();
        p.Texte1->focus();
        // Here Enter in the folder box goes to the first password box, not to the save button as
        // in EnterWalksThroughTheGroupsThenTheFolderThenSave, because the boxes are present.
        taper(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), p.Texte2[0]->widget());
        ecrire(p.Texte2[0]->widget(), std::string(c.premier));
        // The hint label is shown only while the first box is empty.
        EXPECT_EQ(p.Etiquette4->visible(), *c.premier == 0);
        taper(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), p.Texte2[1]->widget());
        ecrire(p.Texte2[1]->widget(), std::string(c.second));
        taper(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), p.Commande1[0]->widget());
        p.Commande1_clic(0);
        EXPECT_EQ(ouvrable(dossier.chemin + "defaut"), c.enregistre);
        EXPECT_EQ(ouvrable(etat.fichiermotpasse), c.motpasse);
        EXPECT_EQ(ecranouvert("parametre"), !c.enregistre);
        if (!c.enregistre) {
            ASSERT_EQ(messages.vus.size(), 1u);
            // Two different passwords are typed again, both boxes emptied.
            if (std::string(c.premier) != c.second) {
                EXPECT_NE(messages.vus[0].texte.find(cp1252("ne sont pas les mêmes")),
                          std::string::npos);
                EXPECT_EQ(p.Texte2[0]->texte(), "");
                EXPECT_EQ(p.Texte2[1]->texte(), "");
            }
            fermerecran("parametre");
        } else if (c.motpasse) {
            EXPECT_TRUE(messages.vus.empty());
            // Only the first 15 characters of the password file are checked, the access rights
            // written for the manager.
            EXPECT_EQ(dossier.lire("motpasse").substr(0, 15), "222222220000000");
            // The stored manager password matches the upper-case text although "ecole7" was typed
            // first, and no teacher password is set.
            EXPECT_TRUE(correspond("ECOLE7", etat.motpassegestionnaire));
            EXPECT_EQ(etat.motpasseenseignant, "");
            // « Supprimer des inscriptions » now asks for it.
            EXPECT_EQ(niveaurequis(1, etat.droitsacces, false, true), 2);
        } else {
            EXPECT_TRUE(seulementsansmotpasse());
        }
        suivant();
        traiterevenements();
    }
}

// Escape leaves without saving, except on first use, where there is nothing
// to go back to; what was changed is what the close request asks about.
TEST_F(ParametreEcran, EscapeLeavesWithoutSavingExceptOnFirstUse) {
    // A regular visit (menu state 5) closes on Escape and opens the identification; a first use
    // stays open; neither writes "defaut" nor changes the criterion.
    for (bool premiere : {false, true}) {
        SCOPED_TRACE(premiere);
        supprimerfichier(dossier.chemin + "defaut");
        etat.menugestion = premiere ? -99 : 5;
        parametre& p = ouvrir();
        // On first use the screen counts as modified from the start, so a close request always has
        // something to ask about.
        EXPECT_EQ(p.modifie(), premiere);
        choisir(p, {5});
        EXPECT_TRUE(p.modifie());
        traiterevenements();
        p.option1[5]->focus();
        taper(QApplication::focusWidget(), Qt::Key_Escape);
        traiterevenements();
        EXPECT_EQ(ecranouvert("parametre"), premiere);
        EXPECT_EQ(identifications, premiere ? 0 : 1);
        EXPECT_FALSE(ouvrable(dossier.chemin + "defaut"));
        EXPECT_EQ(etat.critere, 2);
        fermerecran("parametre");
        suivant();
        // Reset so the second round's count is checked on its own.
        identifications = 0;
    }
}

// The first-use road: start-up finds no settings, "Continuer" opens this screen.
TEST_F(ParametreEcran, FirstUseFromTheStartUpScreen) {
    // Start-up runs from a default etat, with empty "menu.tou" and "sequence.qdr" present and no
    // settings file.
    etat = Etat{};
    enregistrerecran("depart", [] { return std::make_unique<depart>(); });
    dossier.ecrire("menu.tou", "");
    dossier.ecrire("sequence.qdr", "");
    auto* d = static_cast<depart*>(ouvrirecran("depart"));
    ASSERT_TRUE(d->demarrer());
    // Two ticks carry start-up far enough to find that no settings exist and set menu state -99.
    d->Minuterie1_tick();
    d->Minuterie1_tick();
    ASSERT_EQ(etat.menugestion, -99);
    // Continuing from the start-up screen opens the parameters screen through the event loop,
    // hence traiterevenements before looking it up.
    d->Commande1_clic();
    traiterevenements();
    auto* p = static_cast<parametre*>(ecran("parametre"));
    ASSERT_NE(p, nullptr);
    p->Minuterie1_tick();
    EXPECT_FALSE(fenetreprincipale()->gestionnaire.actif());
    // On first use the folder box proposes the data folder itself.
    EXPECT_EQ(p->Texte1->texte(), dossier.chemin);
    EXPECT_TRUE(p->option1[4]->valeur()); // 70 %
    p->Commande1_clic(0);
    EXPECT_TRUE(seulementsansmotpasse());
    // Saved with the screen's defaults: criterion 2 fourth, then -1.
    EXPECT_EQ(dossier.lire("defaut"),
              dossier.chemin + "\r-1 \r 0 \r 0 \r 2 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    EXPECT_EQ(identifications, 1);
}

// Start-up reads "defaut", else "defaut1" and rebuilds "defaut" from it.
TEST_F(ParametreEcran, StartUpFallsBackOnTheCopy) {
    // A valid file whose fourth and fifth numbers, 1 and 0, are checked below as criterion and
    // menu access.
    const std::string bon = "C:\\ECOLE\\\r 0 \r-1 \r-1 \r 1 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n";
    struct Cas {
        const char* nom;
        std::optional<std::string> defaut, defaut1;
        bool premiereutilisation;
        std::string defautapres;
    };
    // A damaged "defaut" has "OUI" where a number belongs; start-up then reads "defaut1" and
    // rewrites "defaut" from it. With neither file start-up treats it as a first use and writes
    // nothing.
    const Cas cas[] = {
        {"defaut missing", std::nullopt, bon, false, bon},
        {"defaut damaged", std::string("C:\\ECOLE\\\r 0 \rOUI\r\n"), bon, false, bon},
        {"both missing", std::nullopt, std::nullopt, true, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Registry and main window are cleared each round so start-up builds everything anew.
        viderregistre();
        detruirefenetreprincipale();
        traiterevenements();
        std::remove((dossier.chemin + "defaut").c_str());
        std::remove((dossier.chemin + "defaut1").c_str());
        if (c.defaut) dossier.ecrire("defaut", *c.defaut);
        if (c.defaut1) dossier.ecrire("defaut1", *c.defaut1);
        dossier.ecrire("menu.tou", "");
        dossier.ecrire("sequence.qdr", "");
        etat = Etat{};
        enregistrerecran("depart", [] { return std::make_unique<depart>(); });
        auto* d = static_cast<depart*>(ouvrirecran("depart"));
        ASSERT_TRUE(d->demarrer());
        d->Minuterie1_tick();
        d->Minuterie1_tick();
        EXPECT_EQ(etat.menugestion == -99, c.premiereutilisation);
        EXPECT_EQ(dossier.lire("defaut"), c.defautapres);
        if (!c.premiereutilisation) {
            EXPECT_EQ(etat.critere, 1);
            EXPECT_EQ(etat.menuaccessible, 0);
            EXPECT_EQ(etat.inscriptionfermee, -1);
        } else {
            EXPECT_EQ(etat.critere, 2);
            EXPECT_EQ(etat.menuaccessible, -1);
        }
        fermerecran("depart");
        traiterevenements();
    }
}

// Two computers on one data folder: the other one saved its settings while
// this screen was open; each save brings only what its screen changed.
TEST_F(ParametreEcran, ASaveKeepsWhatAnotherComputerSavedMeanwhile) {
    ecrireparametres(etat.dossierlogiciel + "defaut");
    ecrireparametres(etat.dossierlogiciel + "defaut1");
    parametre& p = ouvrir();
    // The other computer: criterion 90 %, pupils may not register themselves.
    const std::string autre =
        etat.dossiereleves + "\r-1 \r-1 \r 0 \r 0 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n";
    dossier.ecrire("defaut", autre);
    dossier.ecrire("defaut1", autre);
    // Here: the choice is kept, retrying is refused.
    choisir(p, {0, 12});
    p.Commande1_clic(0);
    EXPECT_TRUE(messages.vus.empty());
    const std::string attendu =
        etat.dossiereleves + "\r-1 \r-1 \r-1 \r 0 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n";
    // Both copies hold the merged record: the other's folder and criterion, with this screen's two
    // changed choices on top.
    EXPECT_EQ(dossier.lire("defaut"), attendu);
    EXPECT_EQ(dossier.lire("defaut1"), attendu);
    // In force here: both computers' settings.
    EXPECT_EQ(etat.critere, 0);
    EXPECT_EQ(etat.inscriptionfermee, -1);
    EXPECT_EQ(etat.conserverchoix, -1);
    EXPECT_EQ(etat.reprisedefaut, 0);
}

TEST_F(ParametreEcran, AFileHeldByAnotherComputerKeepsTheScreensChoices) {
    ecrireparametres(etat.dossierlogiciel + "defaut");
    const std::string avant = dossier.lire("defaut");
    parametre& p = ouvrir();
    // The lock wait is shortened so the save gives up quickly while the file is held, and restored
    // afterwards for later tests.
    const int delai = delaiverrou;
    delaiverrou = 50;
    {
        // The lock lives only inside this block; the second save below runs after it is released.
        const Verrou autre(etat.dossierlogiciel + "defaut");
        ASSERT_TRUE(autre.tenu());
        choisir(p, {5});
        p.Commande1_clic(0);
    }
    delaiverrou = delai;
    ASSERT_EQ(messages.vus.size(), 1u);
    // A held file is reported with fichieroccupe's text, the file keeps its earlier contents and
    // the criterion stays 2.
    EXPECT_EQ(messages.vus[0].texte, fichieroccupe(etat.dossierlogiciel + "defaut"));
    EXPECT_EQ(dossier.lire("defaut"), avant);
    EXPECT_EQ(etat.critere, 2); // nothing saved, nothing in force
    ASSERT_TRUE(ecranouvert("parametre"));
    // The screen stays open with its choice, so saving again once the lock is gone applies
    // criterion 3 and closes.
    EXPECT_TRUE(p.option1[5]->valeur());
    p.Commande1_clic(0);
    EXPECT_EQ(etat.critere, 3);
    EXPECT_FALSE(ecranouvert("parametre"));
}

namespace {
// Reading aloud: its own file beside "defaut", which keeps its two records.
TEST_F(ParametreEcran, LaLectureAVoixHauteSEnregistreDansSonPropreFichier) {
    parametre& p = ouvrir();
    // Cadre8 holds the reading-voice options 13 to 15, outside the range choisies inspects.
    ASSERT_TRUE(p.Cadre8);
    EXPECT_TRUE(p.option1[15]->valeur()); // "Normale" when nothing was saved
    choisir(p, {14});                     // "Lente"
    EXPECT_TRUE(p.modifie());
    p.Commande1_clic(0);
    EXPECT_TRUE(messages.vus.empty());
    // Choosing option 14 writes 1 to the reading file and leaves "defaut" with the defaults, since
    // no other option changed.
    EXPECT_EQ(dossier.lire(fichierlecture), " 1 \r\n");
    EXPECT_EQ(dossier.lire("defaut"),
              etat.dossiereleves + "\r-1 \r 0 \r 0 \r 2 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    EXPECT_EQ(etat.lecturevoix, 1);
    suivant();
    parametre& q = ouvrir();
    EXPECT_TRUE(q.option1[14]->valeur());
    EXPECT_FALSE(q.option1[15]->valeur());
}

// Another computer turned reading off meanwhile; this one changed something
// else: the file keeps the other's choice, which comes into force here.
TEST_F(ParametreEcran, LaLectureChoisieAilleursResteQuandOnNEnChangePas) {
    parametre& p = ouvrir();
    // Written after opening, as another computer would; this screen leaves the reading options
    // alone, so the file keeps 0 and etat takes it.
    dossier.ecrire(fichierlecture, " 0 \r\n");
    choisir(p, {5});
    p.Commande1_clic(0);
    EXPECT_EQ(dossier.lire(fichierlecture), " 0 \r\n");
    EXPECT_EQ(etat.lecturevoix, 0);
}

TEST_F(ParametreEcran, UnFichierDeLectureTenuAilleursEstDit) {
    parametre& p = ouvrir();
    const int delai = delaiverrou;
    delaiverrou = 50;
    {
        const Verrou autre(etat.dossierlogiciel + fichierlecture);
        ASSERT_TRUE(autre.tenu());
        // Option 13 changes the reading choice, so the save tries the held reading file, reports
        // it and leaves lecturevoix at 2.
        choisir(p, {13});
        p.Commande1_clic(0);
    }
    delaiverrou = delai;
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].texte, fichieroccupe(etat.dossierlogiciel + fichierlecture));
    EXPECT_EQ(etat.lecturevoix, 2);
}

TEST(ParametresLecture, FichierLuEtRefusDeCeQuiNEstPasUneVitesse) {
    DossierTemporaire d;
    // Only 0, 1 and 2 are accepted, with or without the spaces and CR LF; 3, -1, a letter or an
    // empty file set erreurfichier to 1 and leave lecturevoix as it was.
    const std::pair<const char*, int> cas[] = {{" 0 \r\n", 0}, {" 1 \r\n", 1},  {" 2 \r\n", 2},
                                               {"1", 1},       {" 3 \r\n", -1}, {"-1 \r\n", -1},
                                               {"x\r\n", -1},  {"", -1}};
    for (const auto& [contenu, attendu] : cas) {
        d.ecrire("lecture", contenu);
        // Set to 2 before each read so a refused file shows that it changed nothing.
        etat.lecturevoix = 2;
        lirelecture(d.chemin + "lecture");
        EXPECT_EQ(etat.erreurfichier, attendu < 0 ? 1 : 0) << contenu;
        EXPECT_EQ(etat.lecturevoix, attendu < 0 ? 2 : attendu) << contenu;
    }
    // textelecture writes the value in the padded form that lirelecture reads back.
    EXPECT_EQ(textelecture(1), " 1 \r\n");
}
} // namespace
