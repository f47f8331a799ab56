/*
 * Tests of how the program starts and ends: the display scale computed from the screen size and
 * twips per pixel, the caption texts, the start screen's checks of required files and writable
 * folders, the switch to 640x480 and its restoration, restart, the main window's menus, and the
 * saves and questions on each way out. The fixture runs the program on a simulated 1024x768 screen
 * in a temporary folder. It records each display mode requested and answers with a shared flag,
 * and it counts calls to the end hook instead of ending. Loops close the start screen or clean the
 * program between passes, so that each demarrer() starts fresh.
 */
#include "core/MDI1.h"
#include "core/depart.h"
#include "core/etat.h"
#include "core/principal.h"
#include "core/registre.h"
#include "outils.h"
#include "platform/application.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

TEST(Echelle, FollowsTheScreenAndItsTwipsPerPixel) {
    struct Cas {
        int largeur, hauteur, twips;
        float echelle, facteur;
    };
    // Each row is a screen size and twips per pixel with the expected scale and pixel factor: rows
    // at 12 twips expect a factor of 1.25 and those at 15 a factor of 1, while the scale follows
    // the size (800x600 gives 1.25, 1024x768 gives 1.6, 640x480 gives 1).
    const Cas cas[] = {
        {800, 600, 15, 1.25f, 1},      {2560, 1440, 15, 3, 1},   {3840, 2160, 15, 3.2f, 1},
        {1024, 768, 12, 1.28f, 1.25f}, {640, 480, 12, 1, 1.25f}, {640, 480, 15, 1, 1},
        {1024, 768, 15, 1.6f, 1},      {1366, 768, 15, 1.6f, 1}, {1920, 1080, 15, 2.25f, 1},
    };
    for (const Cas& c : cas) {
        // Labels a failure with its row, for example "1024x768@15".
        SCOPED_TRACE(std::to_string(c.largeur) + "x" + std::to_string(c.hauteur) + "@" +
                     std::to_string(c.twips));
        Echelle e = calculerechelle(c.largeur, c.hauteur, c.twips);
        // The values are floats, so they are compared within 1e-5.
        EXPECT_NEAR(e.echelle, c.echelle, 1e-5);
        EXPECT_NEAR(e.facteurpixel, c.facteur, 1e-5);
    }
}

TEST(Captions, TotalAndWindowTitles) {
    // 505 '#' characters is the lesson state with no lesson marked, as initialiseretat leaves it;
    // then the total text is empty.
    std::string etatlecons(505, '#');
    EXPECT_EQ(textetotal(etatlecons), "");
    // Any character other than '#' counts as one lesson: index 11 gives one lesson, and the last
    // index 504 makes two with the plural, each after 75 spaces.
    etatlecons[11] = 'x';
    EXPECT_EQ(textetotal(etatlecons), std::string(75, ' ') + "Total : 1 le\xE7on");
    etatlecons[504] = '0';
    EXPECT_EQ(textetotal(etatlecons), std::string(75, ' ') + "Total : 2 le\xE7ons");
    EXPECT_EQ(textetitrefenetre("ANNE"), "ANNE -- Quadrivel");
    // A name of one letter is not shown: the title is the program's name alone.
    EXPECT_EQ(textetitrefenetre("A"), "Quadrivel");
    EXPECT_EQ(textetitrelecon("ANNE", 12), "ANNE -- Quadrivel -- Le\xE7on 12");
    EXPECT_EQ(textetitrelecon("", 7), "Quadrivel -- Le\xE7on 7");
}

namespace {
// A program run in a temporary data folder, on a simulated screen, that never
// really ends: terminer() is recorded instead.
struct Programme : ::testing::Test {
    DossierTemporaire dossier;
    MessagesEnregistres messages;
    int fins = 0;
    // Every display mode requested, in order, as width and height.
    std::vector<std::pair<int, int>> modes;
    // The mode-change callback captures nothing, so it reaches the current fixture's list through
    // this static pointer, which SetUp sets.
    static inline std::vector<std::pair<int, int>>* modesvus = nullptr;
    // Whether a requested mode is accepted; it is static, so TearDown puts it back to true for the
    // next test.
    static inline bool accepter = true;

    void SetUp() override {
        // At 1024x768 and 15 twips the scale is 1.6, which the start tests expect when the display
        // is not switched.
        simulerecran({1024, 768, 15});
        modesvus = &modes;
        simulermodeaffichage([](int l, int h) {
            modesvus->emplace_back(l, h);
            return accepter;
        });
        // The end of the program is counted here rather than carried out, so one test can reach it
        // several times.
        crochetfinprogramme = [this] { ++fins; };
        // State and registered screens are reset so that nothing from an earlier test carries
        // over.
        etat = Etat{};
        viderregistre();
        enregistrerecran("depart", [] { return std::make_unique<depart>(); });
        // Both required files exist but are empty; the missing-file test removes them to see each
        // one named.
        dossier.ecrire("menu.tou", "");
        dossier.ecrire("sequence.qdr", "");
    }
    void TearDown() override {
        nettoyerprogramme();
        accepter = true;
    }
    depart& demarrer() {
        // The cast holds because SetUp registers "depart" with a factory that makes a depart.
        auto* d = static_cast<depart*>(ouvrirecran("depart"));
        d->demarrer();
        return *d;
    }
};
} // namespace

TEST_F(Programme, AMissingRequiredFileIsNamedInFullAndEndsTheProgram) {
    struct Cas {
        bool menu, sequence;
        const char* absent;
    };
    // With both files missing only menu.tou is named, so a single message appears even when two
    // files are absent.
    for (Cas c : {Cas{false, false, "menu.tou"}, Cas{true, false, "sequence.qdr"},
                  Cas{false, true, "menu.tou"}}) {
        SCOPED_TRACE(c.absent);
        // Both files are removed and then only the present ones are rewritten, so each pass starts
        // from a known set.
        std::remove((dossier.chemin + "menu.tou").c_str());
        std::remove((dossier.chemin + "sequence.qdr").c_str());
        if (c.menu) dossier.ecrire("menu.tou", "");
        if (c.sequence) dossier.ecrire("sequence.qdr", "");
        messages.vus.clear();
        fins = 0;
        demarrer();
        ASSERT_EQ(messages.vus.size(), 1u);
        EXPECT_EQ(messages.vus[0].texte, cp1252("Le fichier «") + dossier.chemin + c.absent +
                                             cp1252("» est absent ou défectueux."));
        EXPECT_EQ(messages.vus[0].titre, "Message");
        EXPECT_EQ(messages.vus[0].style, 48);
        EXPECT_EQ(fins, 1);
        // The start screen is closed and the events processed so that the next pass opens a new
        // one.
        fermerecran("depart");
        traiterevenements();
    }
}

// SetUp writes no "defaut" file, unlike the folder test, and the start goes on to ask for the
// options.
TEST_F(Programme, FirstUseAsksForTheOptionsAfterTheWait) {
    depart& d = demarrer();
    EXPECT_EQ(fins, 0);
    EXPECT_TRUE(messages.vus.empty());
    EXPECT_EQ(etat.fichiermotpasse, dossier.chemin + "motpasse");
    EXPECT_FLOAT_EQ(etat.echelle, 1.6f);
    EXPECT_FALSE(d.Commande1.visible());
    // The first tick sets the timer to 4000 ms; the second applies the first-use settings and
    // shows the question.
    d.Minuterie1_tick();
    EXPECT_EQ(d.Minuterie1.intervalle(), 4000);
    d.Minuterie1_tick();
    EXPECT_EQ(etat.menugestion, -99);
    EXPECT_EQ(etat.dossiereleves, dossier.chemin);
    EXPECT_EQ(etat.critere, 2);
    EXPECT_EQ(etat.menuaccessible, -1);
    EXPECT_EQ(etat.reprisedefaut, -1);
    EXPECT_TRUE(d.Commande1.visible());
    EXPECT_TRUE(d.Forme1.visible());
    EXPECT_EQ(
        d.Etiquette1.texte(),
        cp1252("Comme vous utilisez ce logiciel pour la première fois, nous allons vous demander "
               "de définir "
               "certaines options du logiciel.\r\n\r\nVous pourrez toujours modifier ces choix."));
    EXPECT_FALSE(d.Minuterie1.actif());
}

TEST_F(Programme, AFolderThisComputerCannotWriteIsSaidBeforeAnyPupilPlays) {
    // A students folder under a file (no folder can be made there), and a data
    // folder whose writes fail: each is named, once, at start.
    dossier.ecrire("fichier", "x");
    struct Cas {
        const char* quoi;
        std::string eleves;
        bool donneesbloquees;
        std::vector<std::string> nommes;
    };
    // The bad students folder lies under a regular file, "fichier", so no folder can be made
    // there.
    const std::string bon = dossier.chemin + "eleves" + separateur;
    const std::string mauvais = dossier.chemin + "fichier" + separateur + "eleves" + separateur;
    creerdossier(dossier.chemin + "eleves");
    const Cas cas[] = {
        {"everything writable", bon, false, {}},
        {"students folder", mauvais, false, {mauvais}},
        {"data folder", bon, true, {dossier.chemin}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The first line of "defaut" is the students folder under test; the other fields are the
        // same in every case.
        dossier.ecrire("defaut", c.eleves + "\r-1 \r 0 \r 0 \r 2 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
        messages.vus.clear();
        // Returning false refuses a write; when the data folder is blocked, each write to a name
        // in it beginning with "." fails and the rest go through.
        CrochetEcriture crochet([&](const std::string& t) {
            return !(c.donneesbloquees && t.rfind(dossier.chemin + ".", 0) == 0);
        });
        depart& d = demarrer();
        d.Minuterie1_tick();
        d.Minuterie1_tick();
        if (c.nommes.empty()) {
            EXPECT_TRUE(messages.vus.empty());
        } else {
            ASSERT_EQ(messages.vus.size(), 1u);
            // The message must begin with this sentence, hence the position 0.
            EXPECT_EQ(messages.vus[0].texte.find(cp1252("Ce poste ne peut pas écrire dans le dossier")), 0u);
            for (const std::string& n : c.nommes)
                EXPECT_NE(messages.vus[0].texte.find(cp1252("« ") + n + cp1252(" »")), std::string::npos);
        }
        // Nothing is left behind by the test of the folders.
        for (const std::string& f : listerfichiers(dossier.chemin))
            EXPECT_NE(f.rfind(".essai", 0), 0u) << f;
        // The registry is emptied with the program, so "depart" is registered again for the next
        // pass.
        nettoyerprogramme();
        viderregistre();
        enregistrerecran("depart", [] { return std::make_unique<depart>(); });
    }
}

TEST_F(Programme, TheDisplayIsSwitchedOnlyWithTheMarkerAndRestoredAtTheEnd) {
    struct Cas {
        bool marqueur;
        int twips;
        bool change;
    };
    // Without the marker file nothing switches; with it at 15 twips the display goes to 640x480;
    // at 12 twips it stays.
    for (Cas c : {Cas{false, 15, false}, Cas{true, 15, true}, Cas{true, 12, false}}) {
        SCOPED_TRACE(std::to_string(c.marqueur) + " " + std::to_string(c.twips));
        // The marker, the screen, the recorded modes, the state and the main window are all reset,
        // so no pass inherits the previous switch.
        std::remove((dossier.chemin + "Tail640.oui").c_str());
        if (c.marqueur) dossier.ecrire("Tail640.oui", "");
        simulerecran({1024, 768, c.twips});
        modes.clear();
        etat = Etat{};
        detruirefenetreprincipale();
        demarrer();
        EXPECT_EQ(etat.affichagechange != 0, c.change);
        // The screen width kept is the simulated 1024 in every case, switched or not.
        EXPECT_EQ(etat.largeurecran, 1024);
        if (c.change) {
            // The scale after the switch is 1, as in the 640x480 row of the scale table.
            EXPECT_FLOAT_EQ(etat.echelle, 1);
            ASSERT_EQ(modes.size(), 1u);
            EXPECT_EQ(modes[0], std::make_pair(640, 480));
            // Ending the program asks for the first mode again as a second request.
            terminer();
            ASSERT_EQ(modes.size(), 2u);
            EXPECT_EQ(modes[1], std::make_pair(1024, 768));
        } else {
            EXPECT_TRUE(modes.empty());
        }
        fermerecran("depart");
        traiterevenements();
    }
}

TEST_F(Programme, ARefusedDisplayModeChangesNothing) {
    dossier.ecrire("Tail640.oui", "");
    // The simulated display refuses the mode, so the state keeps the 1024x768 scale of 1.6 and
    // records no switch.
    accepter = false;
    demarrer();
    EXPECT_EQ(etat.affichagechange, 0);
    EXPECT_FLOAT_EQ(etat.echelle, 1.6f);
}

TEST_F(Programme, RestartForgetsThePupilAndTheAccessLevelAndRebuildsTheMainWindow) {
    int ouvertures = 0;
    struct Bidon : Ecran {};
    // Counts the openings of the identification screen to check that the restart opens it exactly
    // once.
    enregistrerecran("Feuille1", [&] {
        ++ouvertures;
        return std::make_unique<Bidon>();
    });
    creerfenetreprincipale();
    MDI1* avant = fenetreprincipale();
    etat.accesaccorde = 2;
    etat.critere = 1;
    etat.prenomeleve = "ANNE";
    etat.numerosequence = 3;
    etat.etatlecons[4] = 'd';
    // A lesson is marked, so the total is shown; the restart must hide it again.
    affichertotal();
    EXPECT_TRUE(avant->total.visible());
    redemarrer();
    // Processes the events before the checks, so that anything the restart left queued has run.
    traiterevenements();
    EXPECT_EQ(etat.accesaccorde, 0);
    // The criterion is a setting and survives the restart, while the access level, the pupil and
    // the lesson marks are forgotten.
    EXPECT_EQ(etat.critere, 1);
    EXPECT_TRUE(etat.prenomeleve.empty());
    EXPECT_EQ(etat.etatlecons, std::string(505, '#'));
    ASSERT_NE(fenetreprincipale(), nullptr);
    EXPECT_FALSE(fenetreprincipale()->total.visible());
    EXPECT_EQ(ouvertures, 1);
    EXPECT_TRUE(ecranouvert("Feuille1"));
}

TEST_F(Programme, MenusOfTheMainWindowInOrder) {
    MDI1& m = creerfenetreprincipale();
    EXPECT_EQ(m.fenetre.titre(), "Quadrivel");
    EXPECT_EQ(m.quitte.titre(), "&Quitter");
    EXPECT_EQ(m.quitter[0]->titre(), cp1252("&Redémarrer le logiciel"));
    EXPECT_EQ(m.quitter[1]->titre(), "&Quitter le logiciel");
    EXPECT_EQ(m.bilan.titre(), "&Bilan");
    EXPECT_EQ(m.gestionnaire.titre(), "&Gestionnaire");
    EXPECT_EQ(m.gestion[3]->titre(), cp1252("&Afficher les résultats "));
    EXPECT_EQ(m.gestion[9]->titre(), "Modifier le m&ot de passe");
    EXPECT_EQ(m.infor[0]->titre(), cp1252("É&diteur"));
    EXPECT_EQ(m.infor[1]->titre(), "&Guide et annexes");
    EXPECT_EQ(m.aide.titre(), "&Aide");
    EXPECT_FALSE(m.total.visible());
    etat.etatlecons[0] = 'x';
    // A marked lesson makes the summary possible (-1) and enables the Bilan menu.
    activerbilan();
    EXPECT_EQ(etat.bilanpossible, -1);
    EXPECT_TRUE(m.bilan.actif());
    etat.prenomeleve = "ANNE";
    etat.leconcourante = 12;
    titrelecon();
    EXPECT_EQ(m.fenetre.titre(), cp1252("ANNE -- Quadrivel -- Leçon 12"));
    m.infor[0]->onclic();
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].titre, cp1252("Éditeur"));
    EXPECT_EQ(messages.vus[0].style, 0);
}

TEST_F(Programme, RestartWithAPupilWhoFinishedTwoLessonsSavesAndSumsUp) {
    struct Bidon : Ecran {};
    enregistrerecran("Feuille1", [] { return std::make_unique<Bidon>(); });
    creerfenetreprincipale();
    etat.dossiereleves = dossier.chemin;
    etat.prenomeleve = "ANNE";
    etat.nomeleve = "MARTIN";
    etat.numerosequence = 2;
    etat.fichiereleve = dossier.chemin + "ANNAB.MAR";
    etat.sauverfichier = 1;
    // Marks are stored as 48 plus the mark: 80 and 90, summing to the 170 of totalnotes over two
    // lessons.
    etat.etatlecons[2] = static_cast<char>(48 + 80);
    etat.etatlecons[6] = static_cast<char>(48 + 90);
    etat.leconsterminees = 2;
    etat.totalnotes = 170;
    etat.accesaccorde = 1;
    redemarrer();
    traiterevenements();
    const std::string fichier = dossier.lire("ANNAB.MAR");
    // The pupil file begins with the first name and the last name, each on its own line ending in
    // CRLF.
    EXPECT_EQ(fichier.substr(0, 14), "ANNE\r\nMARTIN\r\n");
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].titre, "BILAN");
    EXPECT_NE(messages.vus[0].texte.find(cp1252("terminé 2 leçons")), std::string::npos);
    EXPECT_EQ(etat.accesaccorde, 0);
    EXPECT_TRUE(etat.fichiereleve.empty());
    EXPECT_TRUE(etat.prenomeleve.empty());
    // A restart saves and shows the summary but never ends the program.
    EXPECT_EQ(fins, 0);
}

TEST_F(Programme, QuittingSavesThePupilOnceAndEndsTheProgram) {
    MDI1& m = creerfenetreprincipale();
    etat.prenomeleve = "ANNE";
    etat.nomeleve = "MARTIN";
    etat.numerosequence = 0;
    etat.fichiereleve = dossier.chemin + "ANNAB.MAR";
    etat.sauverfichier = 1;
    struct Cas {
        const char* chemin;
        std::function<void()> sortir;
    };
    // Three ways out: the menu item, the close box and terminer(); each must save once and end
    // once.
    for (const Cas& c : {Cas{"menu", [&] { m.quitter[1]->onclic(); }},
                         Cas{"fermeture", [&] { m.fenetre.onfermeture(); }},
                         Cas{"terminer", [] { terminer(); }}}) {
        SCOPED_TRACE(c.chemin);
        std::remove((dossier.chemin + "ANNAB.MAR").c_str());
        // The file is removed and the pupil marked as not read, so each way out has to create the
        // file anew.
        etat.elevelu.clear(); // a pupil whose file is not made yet
        fins = 0;
        c.sortir();
        EXPECT_EQ(fins, 1);
        EXPECT_EQ(dossier.lire("ANNAB.MAR").substr(0, 6), "ANNE\r\n");
    }
    // Nobody identified: nothing is written.
    etat.fichiereleve.clear();
    std::remove((dossier.chemin + "ANNAB.MAR").c_str());
    terminer();
    EXPECT_EQ(dossier.lire("ANNAB.MAR"), "");
}

// A management screen with edits not saved: the close box and « Quitter le
// logiciel » ask first (Annuler, the default, keeps the program as it is; a
// save that fails too); the desktop session's end saves without asking.
TEST_F(Programme, EditsNotSavedAreAskedAboutBeforeTheProgramEnds) {
    // A screen whose unsaved state is m; a save counts itself and clears m only when it succeeds,
    // returning that result.
    struct Modifie : Ecran {
        bool m = true, reussit = true;
        int sauvegardes = 0;
        bool modifie() const override { return m; }
        bool enregistrermodifications() override {
            ++sauvegardes;
            if (reussit) m = false;
            return reussit;
        }
    };
    // The factory captures nothing, so the last screen opened is reached through this static
    // pointer.
    static Modifie* ouvert = nullptr;
    enregistrerecran("editeur", [] {
        auto e = std::make_unique<Modifie>();
        ouvert = e.get();
        return e;
    });
    MDI1& m = creerfenetreprincipale();
    struct Cas {
        int reponse;
        bool reussit;
        int fins, sauvegardes;
    } cas[] = {
        {reponseannuler, true, 0, 0},
        {reponsenon, true, 1, 0},
        {reponseoui, true, 1, 1},
        {reponseoui, false, 0, 1},
    };
    // Every case is run through both the close box and the quit item.
    for (const auto& sortir : {std::function<void()>([&] { m.fenetre.onfermeture(); }),
                               std::function<void()>([&] { m.quitter[1]->onclic(); })})
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.reponse);
            // The editor is reopened for each case, so it starts modified with no saves counted.
            fermerecran("editeur");
            traiterevenements();
            ouvrirecran("editeur");
            ouvert->reussit = c.reussit;
            fins = 0;
            messages.vus.clear();
            // The recorded message box gives this answer to the question.
            messages.reponses = {c.reponse};
            sortir();
            ASSERT_EQ(messages.vus.size(), 1u);
            EXPECT_EQ(messages.vus[0].texte, "Enregistrer les modifications ?");
            EXPECT_EQ(messages.vus[0].style,
                      boutonsouinonannuler | iconequestion | boutondefaut3);
            EXPECT_EQ(fins, c.fins);
            EXPECT_EQ(ouvert->sauvegardes, c.sauvegardes);
        }
    // Nothing to save: no question.
    ouvert->m = false;
    messages.vus.clear();
    fins = 0;
    m.fenetre.onfermeture();
    EXPECT_TRUE(messages.vus.empty());
    EXPECT_EQ(fins, 1);
    // The session's end: saved, nothing asked (each box would take its default).
    ouvert->m = true;
    ouvert->reussit = true;
    ouvert->sauvegardes = 0;
    remplacermessages({});
    arretsysteme();
    EXPECT_EQ(ouvert->sauvegardes, 1);
    // The default answer follows the default-button flag: the third button gives Annuler, the
    // second Non, and none given gives Oui.
    EXPECT_EQ(reponsepardefaut(boutonsouinonannuler | iconequestion | boutondefaut3),
              reponseannuler);
    EXPECT_EQ(reponsepardefaut(boutonsouinon | boutondefaut2), reponsenon);
    EXPECT_EQ(reponsepardefaut(boutonsouinon | iconequestion), reponseoui);
}

TEST_F(Programme, TheSystemEndingTheProgramSavesThePupilWithoutAskingAnything) {
    // A logout sends SIGTERM, a closed terminal SIGHUP: the pupil's work in the
    // middle of a lesson is saved as the close box saves it, and no box waits
    // for an answer nobody will give.
    creerfenetreprincipale();
    // The session-end save is installed as the handler, then the signals are listened for.
    surarretsysteme(arretsysteme);
    ecouterarretsysteme();
    etat.prenomeleve = "ANNE";
    etat.nomeleve = "MARTIN";
    etat.numerosequence = 2;
    etat.fichiereleve = dossier.chemin + "ANNAB.MAR";
    etat.sauverfichier = 1;
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::remove((dossier.chemin + "ANNAB.MAR").c_str());
        etat.elevelu.clear(); // a pupil whose file is not made yet
        fins = 0;
        etat.leconsterminees = 1;
        etat.totalnotes = 80;
        etat.progression = 40;
        std::raise(signal);
        // Polls the events up to 200 times, 5 ms apart, about a second in all, stopping as soon as
        // the end hook has run.
        for (int n = 0; n < 200 && fins == 0; ++n) {
            traiterevenements();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(fins, 1);
        Etat lu;
        // The saved file is read back; 0 means it was parsed, and the progression of 40 has been
        // kept.
        ASSERT_EQ(lirecontenueleve(dossier.lire("ANNAB.MAR"), 0, lu), 0);
        EXPECT_EQ(lu.progression, 40);
        EXPECT_TRUE(messages.vus.empty()); // not even the summary
    }
    // Nobody identified: nothing is written, the program still ends.
    etat.fichiereleve.clear();
    std::remove((dossier.chemin + "ANNAB.MAR").c_str());
    fins = 0;
    std::raise(SIGTERM);
    for (int n = 0; n < 200 && fins == 0; ++n) {
        traiterevenements();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(dossier.lire("ANNAB.MAR"), "");
    // The handler is removed so that later tests are not ended by a signal.
    surarretsysteme(nullptr);
}
