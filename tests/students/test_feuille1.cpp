/*
 * Drives the pupil identification screen Feuille1 with simulated keys, clicks and timer ticks,
 * then checks what it shows, where the focus goes, the shared state etat, the lessons started and
 * the pupil files written under eleves. Most tests open the screen with ouvrir and fill the three
 * card fields with identifier. They then answer the new-pupil box Cadre2 and the start-lesson box
 * Cadre1, which appears only after Minuterie1_tick. Two tests take helpers on their own:
 * memeeleve, which matches stored names with typed ones, and lignessequences, which lays out the
 * sequence titles. Message boxes, lessons started and program ends are read back through the
 * fixture's messages, lecons and fins.
 */
#include "students/feuille1.h"
#include "students/fiche.h"

#include "platform/voix.h"
#include "students/sequences.h"
#include "test_feuilles.h"

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Line break used to build every expected hint and message. A hint is framed by one break before
// and one after, e.g. s + "Écris ton prénom." + s.
const std::string s = "\r\n";

// Fixture that adds Feuille1 to the screens the base fixture can open by name.
struct Feuille1Ecran : EcranFeuilles {
    void enregistrerchoix() override {
        // The base registration runs first, so the screens it knows stay available beside
        // "Feuille1".
        EcranFeuilles::enregistrerchoix();
        enregistrerecran("Feuille1", [] { return std::make_unique<Feuille1>(); });
    }
    // Opens the screen in the main window and returns it. The cast holds because the factory
    // registered under the same name builds a Feuille1.
    Feuille1& ouvrir() {
        ouvrirdansprincipale("Feuille1");
        return *static_cast<Feuille1*>(ecran("Feuille1"));
    }
    // Fills the card key by key and presses OK.
    void identifier(Feuille1& f, const QString& groupe, const QString& prenom, const QString& nom) {
        // Each field is emptied first, so every call starts from blank fields; tests that call
        // identifier again on the same screen depend on this.
        for (int i = 0; i < 3; ++i)
            f.eleve[i].texte("");
        ecrire(f.eleve[0].widget(), groupe);
        ecrire(f.eleve[1].widget(), prenom);
        ecrire(f.eleve[2].widget(), nom);
        // OK is pressed through its handler, so neither the focus path nor the Enter key is
        // involved here.
        f.Commande1_clic();
    }
    // Path the screen is expected to give a pupil's file: students folder, group folder,
    // separator, then the name computed from both names. Group "5" gives the folder qdr#05 used by
    // the other tests.
    std::string fichier(const std::string& groupe, const std::string& prenom,
                        const std::string& nom) {
        return eleves + nomdossiergroupe(groupe) + separateur + calculernomfichier(prenom, nom).nom;
    }
    // The card face: fields, labels, OK and Corriger.
    static bool carte(Feuille1& f) {
        // True only when the frame, both buttons and all three fields are visible. It tells the
        // card apart from the layout that shows the lesson menu alone.
        bool v = f.Forme1.visible() && f.Commande1.visible() && f.Commande2.visible();
        for (auto& z : f.eleve)
            v = v && z.visible();
        return v;
    }
};
} // namespace

TEST_F(Feuille1Ecran, NameFieldsKeepLettersDigitsAndTheirSigns) {
    struct Cas {
        int champ;
        QString tape;
        std::string montre;
    };
    // Field 0 is the group, 1 the first name, 2 the last name. The group keeps digits only, two at
    // most ("123" gives "12"). Names are upper-cased and keep letters, the listed accents and
    // ligatures, and, as the last-name case shows, apostrophe, hyphen, inner blank and digit. They
    // are cut at 24 characters; other signs and accents are dropped.
    const Cas cas[] = {
        {1, QString::fromUtf8("Lé"), cp1252("LÉ")},
        {1, QString::fromUtf8("âàéèêîôûùç"), cp1252("ÂÀÉÈÊÎÔÛÙÇ")},
        {2, " o'neil-roy 2", "O'NEIL-ROY 2"}, // no blank at the start
        {2, QString::fromUtf8("a;b:c/d.e,f?g_h"), "ABCDEFGH"},
        {1, QString::fromUtf8("ëïüÿæœ"), cp1252("ËÏÜŸÆŒ")},
        {1, QString::fromUtf8("Lætitia"), cp1252("LÆTITIA")},
        {2, QString::fromUtf8("Noël Anaïs Maël Zoë Œ"), cp1252("NOËL ANAÏS MAËL ZOË Œ")},
        {2, QString::fromUtf8("ñöõ!x"), "X"}, // other accented letters are refused
        {2, "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWX"}, // 24 at most
        {0, "4a-7", "47"},
        {0, "123", "12"},
    };
    Feuille1& f = ouvrir();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape.toStdString());
        // Cleared before each case so one case's text is not read back with the next one.
        f.eleve[c.champ].texte("");
        ecrire(f.eleve[c.champ].widget(), c.tape);
        EXPECT_EQ(f.eleve[c.champ].texte(), c.montre);
    }
    // Pasted text keeps to the same rule, so that nothing else reaches a name.
    f.eleve[1].texte(cp1252(" ../é\\x,y"));
    EXPECT_EQ(f.eleve[1].texte(), cp1252("ÉXY"));
    f.eleve[0].texte("/.");
    EXPECT_EQ(f.eleve[0].texte(), "");
}

TEST_F(Feuille1Ecran, EachFieldAsksForWhatIsMissing) {
    struct Cas {
        QString groupe, prenom, nom;
        int champ; // the field that keeps the focus
        std::string conseil;
    };
    // A one-letter first or last name counts as missing, just like an empty group: "L" and "R"
    // both get the hint for their own field.
    const Cas cas[] = {
        {"", "LUC", "ROY", 0, cp1252("Écris le numéro de ton groupe.")},
        {"5", "L", "ROY", 1, cp1252("Écris ton prénom.")},
        {"5", "LUC", "R", 2, cp1252("Écris ton nom.")},
    };
    Feuille1& f = ouvrir();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.conseil);
        identifier(f, c.groupe, c.prenom, c.nom);
        EXPECT_EQ(focus(), f.eleve[c.champ].widget());
        EXPECT_TRUE(f.Etiquette4.visible());
        EXPECT_EQ(f.Etiquette4.texte(), s + c.conseil + s);
        // Nothing is registered on a refused card: no message box, and the group folder is not
        // created.
        EXPECT_TRUE(messages.vus.empty());
        EXPECT_FALSE(existedossier(eleves + "qdr#05"));
    }
    // A key in a field takes the hint away.
    taper(f.eleve[2].widget(), Qt::Key_O, "o");
    EXPECT_FALSE(f.Etiquette4.visible());
}

TEST_F(Feuille1Ecran, EnterAndArrowsWalkThroughTheCard) {
    Feuille1& f = ouvrir();
    // The focus starts on the group field, and OK stays inactive while the card is empty.
    EXPECT_EQ(focus(), f.eleve[0].widget());
    EXPECT_FALSE(f.Commande1.actif());
    // Enter in an empty field keeps the focus there, with the hint.
    taper(f.eleve[0].widget(), Qt::Key_Return);
    EXPECT_EQ(focus(), f.eleve[0].widget());
    EXPECT_TRUE(f.Etiquette4.visible());
    ecrire(f.eleve[0].widget(), "5");
    taper(f.eleve[0].widget(), Qt::Key_Return);
    EXPECT_EQ(focus(), f.eleve[1].widget());
    ecrire(f.eleve[1].widget(), "Luc");
    taper(f.eleve[1].widget(), Qt::Key_Down);
    EXPECT_EQ(focus(), f.eleve[2].widget());
    // OK is already active with the group and first name filled, even though the last name is
    // still empty.
    EXPECT_TRUE(f.Commande1.actif());
    taper(f.eleve[2].widget(), Qt::Key_Up);
    EXPECT_EQ(focus(), f.eleve[1].widget());
    // Up from the first field keeps the focus where it is.
    taper(f.eleve[1].widget(), Qt::Key_Up);
    taper(f.eleve[0].widget(), Qt::Key_Up);
    EXPECT_EQ(focus(), f.eleve[0].widget());
    // "Corriger" goes back to the group.
    f.eleve[2].focus();
    f.Commande2_clic();
    EXPECT_EQ(focus(), f.eleve[0].widget());
    // OK goes inactive again, yet "Luc" stays in its field, as etat.prenomeleve shows further
    // down.
    EXPECT_FALSE(f.Commande1.actif());
    // Enter in the last-name field only goes to OK; Enter there presses it:
    // here a new pupil is asked about.
    f.eleve[2].focus();
    ecrire(f.eleve[2].widget(), "Roy");
    taper(f.eleve[2].widget(), Qt::Key_Return);
    EXPECT_EQ(focus(), f.Commande1.widget());
    EXPECT_FALSE(f.Cadre2.visible());
    // The state learns the first name only when OK is pressed, not when the focus reaches the
    // button.
    EXPECT_EQ(etat.prenomeleve, "");
    taper(f.Commande1.widget(), Qt::Key_Return);
    EXPECT_TRUE(f.Cadre2.visible());
    EXPECT_EQ(etat.prenomeleve, "LUC");
}

TEST_F(Feuille1Ecran, KnownPupilWithASequenceResumesWhereHeStopped) {
    // Builds the queue of lessons 1 to 10 as three-digit numbers, "001002…010", 30 characters.
    std::string queue;
    for (int n = 1; n <= 10; ++n)
        queue += (n < 10 ? "00" : "0") + std::to_string(n);
    const std::string chemin = ecrireeleve("5", "ANNE", "ROY", [&](Etat& e) {
        e.numerosequence = 3;
        e.filelecons = queue;
        // positionfile is a zero-based index into the queue: 2 points to "003", which is why
        // lesson 3 starts.
        e.positionfile = 2;
    });
    Feuille1& f = ouvrir();
    identifier(f, "5", "Anne", "Roy");
    EXPECT_EQ(lecons, std::vector<int>{3});
    EXPECT_TRUE(messages.vus.empty());
    EXPECT_EQ(etat.fichiereleve, chemin);
    // Once the known pupil's file is opened, sauverfichier is 1 and Feuille1 closes. The main
    // window's gestionnaire and infor[1] are checked to be inactive.
    EXPECT_EQ(etat.sauverfichier, 1);
    EXPECT_FALSE(ecranouvert("Feuille1"));
    MDI1& m = *fenetreprincipale();
    EXPECT_FALSE(m.gestionnaire.actif());
    EXPECT_FALSE(m.infor[1]->actif());
}

TEST_F(Feuille1Ecran, NamesThatLeadToAnotherPupilsFileDoNotOpenIt) {
    // MARIE DUPTON's names give MARIE DUPONT's file name: she is told, as for
    // a duplicate, and neither file nor state takes anything of the other.
    ASSERT_EQ(calculernomfichier("MARIE", "DUPTON").nom, calculernomfichier("MARIE", "DUPONT").nom);
    const std::string chemin = ecrireeleve("5", "MARIE", "DUPONT", [](Etat& e) {
        e.numerosequence = 3;
        e.filelecons = "001002003";
        e.totalnotes = 250;
    });
    std::string avant;
    // The content is kept so that the test can show, byte for byte, that the file was not
    // rewritten.
    ASSERT_TRUE(lirefichier(chemin, avant));
    Feuille1& f = ouvrir();
    identifier(f, "5", "Marie", "Dupton");
    EXPECT_TRUE(lecons.empty());
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].texte.substr(0, 30), cp1252("Dans ce groupe, un autre élève"));
    EXPECT_TRUE(ecranouvert("Feuille1"));
    EXPECT_EQ(focus(), f.eleve[0].widget());
    EXPECT_EQ(etat.fichiereleve, "");
    EXPECT_EQ(etat.sauverfichier, 0);
    // numerosequence still at -1 shows that nothing from Marie Dupont's file reached the state.
    EXPECT_EQ(etat.numerosequence, -1);
    EXPECT_FALSE(f.Cadre2.visible());
    std::string apres;
    ASSERT_TRUE(lirefichier(chemin, apres));
    EXPECT_EQ(apres, avant);
    // Only one file in the group folder, so no second file was made for the other names.
    EXPECT_EQ(listerfichiers(eleves + "qdr#05").size(), 1u);
}

TEST(EleveIdentite, TheStoredNamesMustBeTheTypedOnes) {
    struct Cas {
        const char *prenomlu, *nomlu, *prenom, *nom;
        bool meme;
    };
    // Arguments are the stored first and last names, then the typed ones. Names match when they
    // are equal, or when the typed ones lose Ë, Æ or Œ and then equal the stored ones: NOËL gives
    // NOL, LÆTITIA gives LTITIA, CŒUR gives CUR. Any other difference means another pupil: NOEL
    // against NOËL, NOL against NOEL, or a trailing hyphen.
    const Cas cas[] = {
        {"MARIE", "DUPONT", "MARIE", "DUPONT", true},
        {"MARIE", "DUPONT", "MARIE", "DUPTON", false},
        {"MARIE", "DUPONT", "MARIE-", "DUPONT", false},
        // Registered while the fields dropped the letters they now keep.
        {"NOL", "ROY", "NOËL", "ROY", true},
        {"LTITIA", "CUR", "LÆTITIA", "CŒUR", true},
        {"NOEL", "ROY", "NOËL", "ROY", false},
        {"NOL", "ROY", "NOEL", "ROY", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(memeeleve(cp1252(c.prenomlu), cp1252(c.nomlu), cp1252(c.prenom), cp1252(c.nom)),
                  c.meme)
            << c.prenom << " " << c.nom;
}

TEST_F(Feuille1Ecran, SelfChooserGetsHisLessonsBackOnlyWhenKeptAndLeft) {
    struct Cas {
        int16_t conserver, position;
        std::vector<int> joue; // empty: the lesson menu alone
    };
    // Each case is (conserverchoix, positionfile) on the queue "012015". The lesson at the
    // position restarts only with conserverchoix -1 and a position inside the queue. So position 1
    // gives 15 and position 0 gives 12. Position 2 is past both entries and gives the menu, and so
    // does 0 for conserverchoix.
    const Cas cas[] = {{-1, 2, {}}, {-1, 1, {15}}, {0, 1, {}}, {-1, 0, {12}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.conserver << " " << c.position);
        // The file is rewritten on each pass, so nothing saved during one case reaches the next.
        ecrireeleve("5", "ANNE", "ROY", [&](Etat& e) {
            e.numerosequence = 0;
            e.filelecons = "012015";
            e.positionfile = c.position;
        });
        etat.conserverchoix = c.conserver;
        lecons.clear();
        Feuille1& f = ouvrir();
        identifier(f, "5", "ANNE", "ROY");
        EXPECT_EQ(lecons, c.joue);
        EXPECT_TRUE(messages.vus.empty());
        if (c.joue.empty()) {
            // The lesson menu alone.
            EXPECT_FALSE(carte(f));
            EXPECT_TRUE(f.etiquette2[0].visible());
            EXPECT_EQ(f.etiquette2[0].texte(), "Choisir un des menus de gauche.");
            EXPECT_TRUE(f.Command1[0].visible());
            EXPECT_TRUE(f.Label1.visible());
            EXPECT_EQ(etat.sauverfichier, 1);
            fermerecran("Feuille1");
        }
        // Closes both screens and processes events so the closures take effect. The state is then
        // reset and pointed back at the test's students folder.
        fermerecran("Feuille4");
        traiterevenements();
        etat = Etat{};
        initialiseretat();
        etat.dossiereleves = eleves;
    }
}

TEST_F(Feuille1Ecran, DamagedStudentFileIsReportedAndNotReplaced) {
    const std::string chemin = fichier("5", "ANNE", "ROY");
    creerdossier(eleves + "qdr#05");
    // Only a first name, a last name and one number line, so the file cannot be read in full, as
    // the expected message says.
    const std::string abime = "ANNE\r\nROY\r\n 2 \r\n";
    ecrirefichier(chemin, abime);
    Feuille1& f = ouvrir();
    identifier(f, "5", "ANNE", "ROY");
    // The pupil is told whose file and which, and to ask his teacher.
    EXPECT_EQ(textes(), std::vector<std::string>{cp1252(
                            "Le fichier d'ANNE ROY est abîmé : il n'a pas pu être lu en entier.\r\n"
                            "Fichier : qdr#05") +
                        std::string(1, separateur) + nomcourt(chemin) +
                        cp1252("\r\n\r\nDemande à ton enseignant : il peut le remettre depuis une "
                               "copie de sauvegarde du dossier des élèves.")});
    // The pupil is sent back to the group field; no new-pupil box, no lesson and no error flag in
    // the state.
    EXPECT_EQ(focus(), f.eleve[0].widget());
    EXPECT_FALSE(f.Cadre2.visible());
    EXPECT_EQ(etat.erreurfichier, 0);
    EXPECT_TRUE(lecons.empty());
    // Nothing that would write over it.
    EXPECT_EQ(etat.sauverfichier, 0);
    std::string apres;
    lirefichier(chemin, apres);
    // Byte comparison shows that the damaged file was left exactly as it was.
    EXPECT_EQ(apres, abime);
}

TEST_F(Feuille1Ecran, NewPupilRegistersWithASequenceAndStarts) {
    Feuille1& f = ouvrir();
    // "Lé" is upper-cased to LÉ, the form used by the message, the state and the file name.
    identifier(f, "5", QString::fromUtf8("Lé"), "Roy");
    EXPECT_TRUE(existedossier(eleves + "qdr#05"));
    ASSERT_TRUE(f.Cadre2.visible());
    EXPECT_EQ(focus(), f.Commande5[0].widget());
    // The expected text keeps the double blank after the comma.
    EXPECT_EQ(f.Etiquette3[1].texte(), cp1252("Dans le groupe 5,  personne ne s'appelle LÉ ROY.") +
                                           s + s + "Est-ce une NOUVELLE inscription?");
    EXPECT_FALSE(f.Commande2.actif());
    EXPECT_FALSE(f.Commande4[0].actif());
    // "Oui" by its key, then the start-lesson box comes with the timer.
    taper(f.Commande5[1].widget(), Qt::Key_O, "o");
    // Both answer buttons go inactive and Cadre2 hides at once. Cadre1 appears only on the next
    // Minuterie1_tick, so the test ticks the timer by hand.
    EXPECT_FALSE(f.Cadre2.visible());
    EXPECT_FALSE(f.Commande5[0].actif());
    f.Minuterie1_tick();
    EXPECT_TRUE(f.Cadre1.visible());
    EXPECT_EQ(focus(), f.Texte1.widget());
    EXPECT_TRUE(f.Image1.visible()); // the sequence list, while the number is typed
    ecrire(f.Texte1.widget(), "x3");
    // Typing "x3" leaves "3", because the number field keeps digits only.
    EXPECT_EQ(f.Texte1.texte(), "3");
    taper(f.Texte1.widget(), Qt::Key_Return);
    // Sequence 3 starts with lesson 1, the head of the queue checked below.
    EXPECT_EQ(lecons, std::vector<int>{1});
    EXPECT_FALSE(ecranouvert("Feuille1"));
    // The file is there, in its group, with the sequence's queue.
    const std::string chemin = fichier("5", cp1252("LÉ"), "ROY");
    EXPECT_EQ(etat.fichiereleve, chemin);
    Etat lu;
    std::string contenu;
    ASSERT_TRUE(lirefichier(chemin, contenu));
    ASSERT_EQ(lirecontenueleve(contenu, 0, lu), 0);
    EXPECT_EQ(lu.prenomeleve, cp1252("LÉ"));
    EXPECT_EQ(lu.numerosequence, 3);
    // For sequence 3 the fixture's data gives lessons 1 to 10, written as three-digit numbers.
    EXPECT_EQ(lu.filelecons, "001002003004005006007008009010");
    EXPECT_EQ(lu.etatlecons, std::string(505, '#'));
    EXPECT_EQ(etat.sauverfichier, 1);
}

TEST_F(Feuille1Ecran, NamesWithDiaeresesAndLigaturesAreSavedAndReadBackWhole) {
    // A letter dropped from a name would register another pupil.
    Feuille1& f = ouvrir();
    identifier(f, "5", QString::fromUtf8("Lætitia"), QString::fromUtf8("Noël-Cœur"));
    ASSERT_TRUE(f.Cadre2.visible());
    // Here the O key goes to the first answer button, elsewhere to the second; in both places it
    // answers yes.
    taper(f.Commande5[0].widget(), Qt::Key_O, "o");
    f.Minuterie1_tick();
    ecrire(f.Texte1.widget(), "3");
    taper(f.Texte1.widget(), Qt::Key_Return);
    // The path holds Æ, Ë and Œ, so a dropped letter would show up as a different path.
    const std::string chemin = fichier("5", cp1252("LÆTITIA"), cp1252("NOËL-CŒUR"));
    EXPECT_EQ(etat.fichiereleve, chemin);
    Etat lu;
    std::string contenu;
    ASSERT_TRUE(lirefichier(chemin, contenu));
    ASSERT_EQ(lirecontenueleve(contenu, 0, lu), 0);
    EXPECT_EQ(lu.prenomeleve, cp1252("LÆTITIA"));
    EXPECT_EQ(lu.nomeleve, cp1252("NOËL-CŒUR"));
}

TEST_F(Feuille1Ecran, StartLessonNumberIsBoundedBySequencesThatExist) {
    struct Cas {
        QString tape;
        std::string message; // a message box, or
        std::string conseil; // a hint, or neither: the file is created
    };
    // With the fixture's files sequencemax is 7. "8" and an empty field are outside 0 to 7 and get
    // the hint. "7" is in range but has no sequence, so it gets a message box. "0" creates the
    // file.
    const Cas cas[] = {
        {"8", "", cp1252("Écris un numéro entre 0 et 7.")},
        {"", "", cp1252("Écris un numéro entre 0 et 7.")},
        {"7", cp1252("La séquence 7 n'existe pas."), ""},
        {"0", "", ""},
    };
    Feuille1& f = ouvrir();
    EXPECT_EQ(f.sequencemax, 7);
    const std::string chemin = fichier("5", "LUC", "ROY");
    // The same screen is reused, and each pass goes again through the card, yes, the timer tick,
    // the number and OK.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape.toStdString());
        identifier(f, "5", "Luc", "Roy");
        ASSERT_TRUE(f.Cadre2.visible());
        f.Commande5_clic(0);
        f.Minuterie1_tick();
        // Emptied so that each pass types into a blank number field.
        f.Texte1.texte("");
        ecrire(f.Texte1.widget(), c.tape);
        f.Commande4_clic(0);
        EXPECT_TRUE(lecons.empty());
        if (!c.message.empty() || !c.conseil.empty()) {
            EXPECT_EQ(textes(), c.message.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.message});
            EXPECT_EQ(f.Etiquette4.visible(), !c.conseil.empty());
            if (!c.conseil.empty()) {
                EXPECT_EQ(f.Etiquette4.texte(), s + c.conseil + s);
            }
            // A refused number creates no file, and the box stays open with the focus on the
            // number.
            EXPECT_FALSE(ouvrable(chemin));
            EXPECT_TRUE(f.Cadre1.visible());
            EXPECT_EQ(focus(), f.Texte1.widget());
            continue;
        }
        // Sequence 0: the file is made with no queue and the lesson menu shows.
        EXPECT_TRUE(textes().empty());
        Etat lu;
        std::string contenu;
        ASSERT_TRUE(lirefichier(chemin, contenu));
        ASSERT_EQ(lirecontenueleve(contenu, 0, lu), 0);
        EXPECT_EQ(lu.numerosequence, 0);
        EXPECT_EQ(lu.filelecons, "");
        EXPECT_FALSE(f.Cadre1.visible());
        EXPECT_FALSE(carte(f));
        EXPECT_TRUE(f.Command1[0].visible());
    }
}

TEST_F(Feuille1Ecran, RegistrationClosedOnlySendsBackToTheCard) {
    // With -1 the box no longer offers a new registration: Commande5[1] is hidden and the
    // remaining button reads Continuer.
    etat.inscriptionfermee = -1;
    Feuille1& f = ouvrir();
    identifier(f, "5", "Luc", "Roy");
    EXPECT_FALSE(existedossier(eleves + "qdr#05"));
    ASSERT_TRUE(f.Cadre2.visible());
    EXPECT_FALSE(f.Commande5[1].visible());
    EXPECT_EQ(f.Commande5[0].texte(), "&Continuer");
    const std::string texte = f.Etiquette3[1].texte();
    const std::string fin = cp1252("Vérifie la fiche d'identification.");
    EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);
    // "Continuer", or the key O: the correction hint, the focus on the group.
    for (bool touche : {false, true}) {
        f.Etiquette4.visible(false);
        f.Cadre2.visible(true);
        f.Commande5[0].actif(true);
        if (touche)
            taper(f.Commande5[0].widget(), Qt::Key_O, "o");
        else
            cliquer(f.Commande5[0].widget());
        EXPECT_FALSE(f.Cadre2.visible());
        // Minuterie1 stays off, so the start-lesson box never follows.
        EXPECT_FALSE(f.Minuterie1.actif());
        EXPECT_TRUE(f.Etiquette4.visible());
        EXPECT_EQ(f.Etiquette4.texte(), s + cp1252("Corrige le numéro du groupe") + s +
                                            "ou l'orthographe de ton nom." + s);
        EXPECT_EQ(focus(), f.eleve[0].widget());
    }
    EXPECT_FALSE(f.Cadre1.visible());
}

TEST_F(Feuille1Ecran, FullGroupRefusesANewPupil) {
    // With 39 pupils there is room for one more; at 40 the group is full and the box never opens.
    for (int n : {39, 40}) {
        SCOPED_TRACE(n);
        const std::string d = eleves + "qdr#05" + separateur;
        creerdossier(d);
        ecrireeleves(d, n);
        Feuille1& f = ouvrir();
        identifier(f, "5", "Luc", "Roy");
        if (n == 40) {
            EXPECT_EQ(textes(), std::vector<std::string>{"Le groupe 5 contient 40 utilisateurs." +
                                                         s + "Choisir un autre groupe."});
            EXPECT_FALSE(f.Cadre2.visible());
            EXPECT_EQ(focus(), f.eleve[0].widget());
        } else {
            EXPECT_TRUE(textes().empty());
            EXPECT_TRUE(f.Cadre2.visible());
        }
        // Closes the screen and processes events so that the next pass opens a fresh one.
        fermerecran("Feuille1");
        traiterevenements();
    }
}

TEST_F(Feuille1Ecran, WhatAGroupHoldsBesidesItsPupilsNeitherFillsItNorIsSaidToAPupil) {
    // 39 pupils, and what a pupil's account may drop there: the 40th place is
    // still free, and the child registering is told nothing of it (the
    // teacher's screens are).
    const std::string d = eleves + "qdr#05" + separateur;
    creerdossier(d);
    ecrireeleves(d, 39);
    // A named pipe, a 2147483648-byte file (2LL << 30), a link to /dev/zero and five small text
    // files are added. None of them is a pupil file.
    ASSERT_EQ(::mkfifo((d + "tuyau").c_str(), 0600), 0);
    std::ofstream{d + "gros.qdr"};
    ASSERT_EQ(::truncate((d + "gros.qdr").c_str(), 2LL << 30), 0);
    ASSERT_EQ(::symlink("/dev/zero", (d + "zero").c_str()), 0);
    for (int i = 0; i < 5; ++i)
        ecrirefichier(d + "NOTE" + std::to_string(i) + ".TXT", "A\r\nB\r\n");
    Feuille1& f = ouvrir();
    identifier(f, "5", "Luc", "Roy");
    ASSERT_TRUE(f.Cadre2.visible());
    taper(f.Commande5[1].widget(), Qt::Key_O, "o");
    f.Minuterie1_tick();
    ecrire(f.Texte1.widget(), "3");
    taper(f.Texte1.widget(), Qt::Key_Return);
    EXPECT_TRUE(textes().empty());
    EXPECT_TRUE(ouvrable(fichier("5", "LUC", "ROY")));
    // After the new pupil the count is exactly maxelevesgroupe: 39 + 1 pupils, with the other
    // entries not counted.
    EXPECT_EQ(compterfichiersgroupe(d), maxelevesgroupe);
}

TEST_F(Feuille1Ecran, GroupFolderThatCannotBeMadeAsksToRetry) {
    // The students folder is not there: the group folder cannot be made until
    // it is. The second Retry finds it there; Cancel gives up at once.
    etat.dossiereleves = dossier.chemin + "ABSENT" + separateur;
    std::vector<std::string> vus;
    bool annuler = false;
    // Replaces the message display. Every message must offer Retry and Cancel with the warning
    // icon. The second one creates the missing folder before answering Retry, so the third attempt
    // succeeds after two messages.
    remplacermessages([&](const std::string& texte, const std::string&, int style) {
        vus.push_back(texte);
        EXPECT_EQ(style, boutonsreessayerannuler | iconeattention);
        if (annuler) return static_cast<int>(reponseannuler);
        if (vus.size() == 2) creerdossier(etat.dossiereleves);
        return static_cast<int>(reponsereessayer);
    });
    Feuille1& f = ouvrir();
    identifier(f, "5", "Luc", "Roy");
    EXPECT_EQ(vus, std::vector<std::string>(2, cp1252("Impossible d'écrire sur le disque.")));
    EXPECT_TRUE(f.Cadre2.visible());

    // Both folders are removed so that the next attempt fails again.
    supprimerdossier(etat.dossiereleves + "qdr#05");
    supprimerdossier(etat.dossiereleves);
    vus.clear();
    annuler = true;
    f.Cadre2.visible(false);
    identifier(f, "5", "Luc", "Roy");
    // Cancel stops after one message and goes back to the group field without the box.
    EXPECT_EQ(vus.size(), 1u);
    EXPECT_FALSE(f.Cadre2.visible());
    EXPECT_EQ(focus(), f.eleve[0].widget());
}

TEST_F(Feuille1Ecran, NoAnswerSendsBackToTheCard) {
    Feuille1& f = ouvrir();
    identifier(f, "5", "Luc", "Roy");
    // N answers no: the card comes back with the hint and the focus on the group.
    taper(f.Commande5[0].widget(), Qt::Key_N, "n");
    EXPECT_FALSE(f.Cadre2.visible());
    EXPECT_TRUE(f.Etiquette4.visible());
    EXPECT_EQ(focus(), f.eleve[0].widget());
    EXPECT_FALSE(f.Commande5[0].actif());
    EXPECT_FALSE(f.Commande5[1].actif());
    // "Annuler" in the start-lesson box does the same without the hint.
    identifier(f, "5", "Luc", "Roy");
    cliquer(f.Commande5[0].widget());
    f.Minuterie1_tick();
    // Commande4_clic(1) is Annuler in the start-lesson box; index 0 is OK, as in the number test.
    f.Commande4_clic(1);
    EXPECT_FALSE(f.Cadre1.visible());
    EXPECT_EQ(focus(), f.eleve[0].widget());
    EXPECT_FALSE(f.Image1.visible());
}

TEST_F(Feuille1Ecran, MenuButtonsFollowTheMenuFile) {
    Feuille1& f = ouvrir();
    // Menus 1 and 3 have a title; menu 2 has none and stays hidden.
    EXPECT_EQ(f.Command1[0].texte(), "CE2 - CM1");
    EXPECT_EQ(f.Command1[2].texte(), cp1252("CM2 - Sixième année"));
    EXPECT_TRUE(f.Command1[0].visible());
    EXPECT_FALSE(f.Command1[1].visible());
    EXPECT_TRUE(f.Command1[2].visible());
    EXPECT_FALSE(f.Command1[3].visible());
    // Three slots: the first one at 2720 - 2 x 260, one every 520, centred on 1470.
    EXPECT_DOUBLE_EQ(f.Command1[0].haut(), 2200);
    EXPECT_DOUBLE_EQ(f.Command1[2].haut(), 3240);
    EXPECT_DOUBLE_EQ(f.Label1.haut(), 1800);
    EXPECT_DOUBLE_EQ(f.Command1[0].gauche() + f.Command1[0].largeur() / 2, 1470);
    // "CM2 - Sixième année" is too wide for a button of its own width.
    EXPECT_DOUBLE_EQ(f.Command1[0].largeur(), 2535);
    // Its font goes down from 18 points until every title fits with a margin.
    EXPECT_LT(f.Command1[0].widget()->font().pixelSize(), 18 * 20 / 15);

    // A menu button opens the chooser on that menu and closes the screen.
    f.Command1_clic(2);
    EXPECT_EQ(choix, 1);
    EXPECT_EQ(etat.typeaide, 2);
    EXPECT_EQ(etat.tampon, cp1252("CM2 - Sixième année"));
    EXPECT_FALSE(ecranouvert("Feuille1"));
}

TEST_F(Feuille1Ecran, MenuIsOfferedOnlyWhenTheSettingsSaySo) {
    // 0 means the menu is not offered, so the card alone is shown.
    etat.menuaccessible = 0;
    {
        Feuille1& f = ouvrir();
        EXPECT_TRUE(carte(f));
        EXPECT_FALSE(f.Label1.visible());
        EXPECT_FALSE(f.Command1[0].visible());
        // The first screen is closed and events processed before the screen is opened again.
        fermerecran("Feuille1");
        traiterevenements();
    }
    // A pupil who chooses his lessons always has it, and no card.
    etat.numerosequence = 0;
    Feuille1& f = ouvrir();
    EXPECT_FALSE(carte(f));
    EXPECT_TRUE(f.Command1[0].visible());
}

TEST_F(Feuille1Ecran, UnreadableMenuFileLeavesTheCardWorking) {
    // With both files removed there are no titles and sequencemax is 0, yet identification still
    // reaches the new-pupil box.
    supprimerfichier(dossier.chemin + "menu.tou");
    supprimerfichier(dossier.chemin + "sequence.qdr");
    Feuille1& f = ouvrir();
    for (Bouton& b : f.Command1)
        EXPECT_FALSE(b.visible());
    EXPECT_EQ(f.sequencemax, 0);
    identifier(f, "5", "Luc", "Roy");
    EXPECT_TRUE(f.Cadre2.visible());
}

TEST(Feuille1Sequences, ListedSequencesGoDownThreeColumns) {
    // 800 blanks make 32 slots of 25 characters; titre writes a title into slot s starting at (s -
    // 1) * 25.
    std::string titres(800, ' ');
    auto titre = [&](int s, const std::string& t) { titres.replace((s - 1) * 25, t.size(), t); };
    titre(2, "  Deux  ");
    titre(5, "Cinq");
    for (int s = 10; s <= 20; ++s)
        titre(s, "S" + std::to_string(s));
    titre(32, "Fin");
    int max = -1;
    // One line for each slot that is not blank, with max set to the highest such number: 14 lines
    // here (2, 5, 10 to 20 and 32), so max is 32.
    std::vector<LigneSequence> l = lignessequences(titres, max);
    EXPECT_EQ(max, 32);
    ASSERT_EQ(l.size(), 14u);
    struct Attendu {
        size_t i;
        double x, y;
        std::string texte;
    };
    // Lines go down a column 250 apart: at x 100 from y 630 to 2880 for the tenth. The eleventh
    // starts the next column at x 3250, y 380. The blanks around "  Deux  " do not reach the text.
    for (const Attendu& a :
         {Attendu{0, 100, 630, "  2 : Deux"}, Attendu{1, 100, 880, "  5 : Cinq"},
          Attendu{8, 100, 2630, "  16 : S16"}, Attendu{9, 100, 2880, "17 : S17"},
          Attendu{10, 3250, 380, "18 : S18"}, Attendu{13, 3250, 1130, "32 : Fin"}}) {
        EXPECT_EQ(l[a.i].x, a.x);
        EXPECT_EQ(l[a.i].y, a.y);
        EXPECT_EQ(l[a.i].texte, a.texte);
    }
    // An all-blank string gives no line and max 0; an empty string also gives no line.
    EXPECT_TRUE(lignessequences(std::string(800, ' '), max).empty());
    EXPECT_EQ(max, 0);
    EXPECT_TRUE(lignessequences("", max).empty());
}

TEST_F(Feuille1Ecran, SequenceListIsDrawnWhileTheNumberIsTyped) {
    Feuille1& f = ouvrir();
    // White text on the list's ground, in its first lines.
    int blancs = 0;
    // Counts white pixels in the top third of the picture. More than 50 shows the list was drawn
    // before the box ever opens.
    for (int y = 0; y < f.Image1.hauteurpixels() / 3; ++y)
        for (int x = 0; x < f.Image1.largeurpixels(); ++x)
            blancs += f.Image1.pixel(x, y) == blanc;
    EXPECT_GT(blancs, 50);
    // Three sequences: two columns are enough.
    EXPECT_DOUBLE_EQ(f.Image1.largeur(), 6900);
    EXPECT_FALSE(f.Image1.visible());
    identifier(f, "5", "Luc", "Roy");
    f.Commande5_clic(0);
    f.Minuterie1_tick();
    EXPECT_TRUE(f.Image1.visible());
    // Moving the focus from the number field to Annuler hides the list.
    f.Commande4[1].focus();
    EXPECT_FALSE(f.Image1.visible());
}

TEST_F(Feuille1Ecran, ExitButtonLooksPressedThenEndsTheProgram) {
    Feuille1& f = ouvrir();
    const int x = f.Image5.largeurpixels() / 2, y = f.Image5.hauteurpixels() / 2;
    const Couleur avant = f.Image5.pixel(x, y);
    EXPECT_NE(f.Image5.pixel(2, 2), 0u); // the exit picture was copied in
    souris(f.Image5.widget(), QEvent::MouseButtonPress);
    // A press inverts the colour bits (avant ^ 0xFFFFFF). The release restores them, and only then
    // does fins reach 1.
    EXPECT_EQ(f.Image5.pixel(x, y), avant ^ 0xFFFFFFu);
    EXPECT_EQ(fins, 0);
    souris(f.Image5.widget(), QEvent::MouseButtonRelease);
    EXPECT_EQ(f.Image5.pixel(x, y), avant);
    EXPECT_EQ(fins, 1);
}

TEST_F(Feuille1Ecran, ClickOnTheScreenClosesTheLearningReport) {
    Feuille1& f = ouvrir();
    // With no report open, a press does nothing and bilans stays 0.
    souris(f.fenetre.interieur(), QEvent::MouseButtonPress);
    EXPECT_EQ(bilans, 0);
    ouvrirecran("resultat");
    // Marks the report as open in the state; a press then closes "resultat" and clears the flag.
    etat.bilanouvert = 1;
    souris(f.fenetre.interieur(), QEvent::MouseButtonPress);
    EXPECT_FALSE(ecranouvert("resultat"));
    EXPECT_EQ(etat.bilanouvert, 0);
}

TEST_F(Feuille1Ecran, HelpMenuExplainsTheCard) {
    ouvrir();
    // Fires the main window's help entry directly, while the card is the open screen.
    fenetreprincipale()->aide.onclic();
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].texte, "Remplir la fiche en indiquant d'abord" + s +
                                         cp1252("le numéro d'un groupe entre 0 et 99.") + s + s +
                                         cp1252("Écrire ensuite ton prénom et ton nom.") + s + s +
                                         cp1252("Après chaque information, appuyer sur") + s +
                                         "la touche TAB ou ENTER." + s);
    EXPECT_EQ(messages.vus[0].titre, "Message");
    EXPECT_EQ(messages.vus[0].style, iconeattention);
}

// « Écouter » on the card: a young pupil hears what to write in his field,
// then the hint; typing silences the voice.
TEST_F(Feuille1Ecran, EcouterDitCeQuIlFautEcrire) {
    // Collects each spoken text converted to UTF-8, so it can be compared with the literal strings
    // below.
    std::vector<std::string> dits; // UTF-8
    remplacervoix([&dits](const std::string& t) { dits.push_back(utf8(t)); });
    Feuille1& f = ouvrir();
    EXPECT_TRUE(f.Commande3.visible());
    EXPECT_TRUE(f.Commande3.actif());
    f.eleve[0].focus();
    // F2 in the group field speaks that field's prompt.
    taper(f.eleve[0].widget(), Qt::Key_F2, "");
    ASSERT_EQ(dits.size(), 1u);
    EXPECT_EQ(dits[0],
              "Écris le numéro de ton groupe: un nombre entre zéro et quatre-vingt-dix-neuf");
    taper(f.eleve[0].widget(), Qt::Key_5, "5");
    ASSERT_EQ(dits.size(), 2u);
    EXPECT_EQ(dits[1], ""); // stopped by the key
    EXPECT_EQ(f.eleve[0].texte(), "5");
    // The first name is missing: the hint is what he hears.
    identifier(f, "5", "L", "ROY");
    taper(f.eleve[1].widget(), Qt::Key_F2, "");
    ASSERT_EQ(dits.size(), 3u);
    EXPECT_EQ(dits[2], "Écris ton prénom.");
    // Pressed again while it speaks: silence.
    f.Commande3_clic();
    ASSERT_EQ(dits.size(), 4u);
    EXPECT_EQ(dits[3], "");
    // Resets the voice to do nothing, so the lambda holding a reference to the local dits is not
    // called after the test ends.
    remplacervoix([](const std::string&) {});
}
