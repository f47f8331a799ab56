// The registration screen in its four modes, typed at with key events, and the
// registrations on disk it works on: what it writes, moves and deletes, and
// what it must leave alone.
#include "admin/inscription.h"
#include "admin/inscriptions.h"
#include "platform/temps.h"
#include "students/test_feuilles.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
using namespace std::chrono_literals;

// ---------------------------------------------------------------- on disk

TEST(InscriptionsChamps, EachFieldSaysWhatToWrite) {
    // Sequences 0, 1, 2 and 5 have titles.
    const std::string valides = std::string(1, '\0') + "\x01\x02\x05";
    // Each case pairs a field index and its typed text with the message expected back; an empty
    // message means the text is accepted.
    struct Cas {
        int champ;
        const char* texte;
        const char* message; // "" accepted
    };
    // Fields 0 to 2 refuse blank or one-letter text, with surrounding blanks not counted: " A "
    // fails like "A" while "AL" passes. Field 3 accepts only sequences in valides, so "3" and the
    // two-digit "33" are refused and named in the message.
    const Cas cas[] = {
        {0, "", "Écrire le numéro du groupe."},
        {0, "  ", "Écrire le numéro du groupe."},
        {0, "7", ""},
        {1, "A", "Écrire le prénom de l'élève."},
        {1, " A ", "Écrire le prénom de l'élève."},
        {1, "AL", ""},
        {2, "B", "Écrire le nom de l'élève."},
        {2, "BO", ""},
        {3, "", "Écrire  le numéro d'une séquence de leçons."},
        {3, "0", ""},
        {3, "5", ""},
        {3, "3", "Écrire un des numéros ci-dessus.\r\nLa séquence 3 n'existe pas."},
        {3, "33", "Écrire un des numéros ci-dessus.\r\nLa séquence 33 n'existe pas."},
    };
    for (const Cas& c : cas) {
        // The trace names the field and text, so a failing case says which row of the table it
        // came from.
        SCOPED_TRACE(std::to_string(c.champ) + " '" + c.texte + "'");
        // The expected text goes through cp1252, so messagechamp must return its accented messages
        // in that encoding.
        EXPECT_EQ(messagechamp(c.champ, c.texte, valides), cp1252(c.message));
    }
}

TEST(InscriptionsEcartes, TheTeacherIsToldWhatWasLeftOutAndWhy) {
    // An empty list gives an empty string, so the caller has nothing to show.
    EXPECT_EQ(messageecartes(3, {}), "");
    // Two entries give the plural wording: one indented line per file with its reason in brackets,
    // in the order given. The group number is written as the two-digit folder name qdr#03.
    EXPECT_EQ(messageecartes(3, {{"tuyau", Ecart::special}, {"gros.qdr", Ecart::tropgros}}),
              cp1252("Dans le groupe 3, 2 fichiers ne sont pas des fiches d'élèves. Ils ont été "
                     "laissés de côté :\r\n"
                     "\r\n      tuyau  (pas un fichier ordinaire)"
                     "\r\n      gros.qdr  (beaucoup trop gros)"
                     "\r\n\r\nLe programme n'y touche pas : ils restent dans le dossier qdr#03."));
    // A single entry switches every verb and pronoun to the singular; group 12 needs no padding
    // for qdr#12.
    EXPECT_EQ(messageecartes(12, {{"notes", Ecart::autre}}),
              cp1252("Dans le groupe 12, un fichier n'est pas une fiche d'élève. Il a été laissé "
                     "de côté :\r\n"
                     "\r\n      notes  (abîmé ou d'un autre programme)"
                     "\r\n\r\nLe programme n'y touche pas : il reste dans le dossier qdr#12."));
    // Anybody's names: no line of their own, no endless one, and a long list
    // stays a short message.
    std::vector<FichierEcarte> beaucoup = {{"a\r\nLe groupe est vide.", Ecart::lien},
                                           {std::string(300, 'x'), Ecart::dossier}};
    // Two hostile names plus ten ordinary ones make twelve entries, more than the message lists.
    for (int i = 0; i < 10; ++i)
        beaucoup.push_back({"f" + std::to_string(i), Ecart::autre});
    // Eight entries are shown (the two odd names, then f0 to f5) and the remaining four (f6 to f9)
    // are only counted.
    const std::string m = messageecartes(5, beaucoup);
    EXPECT_NE(m.find("a??Le groupe est vide.  (raccourci vers un autre emplacement)"),
              std::string::npos);
    // The 300-character name is cut to 37 characters followed by "..."; the check below makes sure
    // no run of 38 survives.
    EXPECT_NE(m.find(std::string(37, 'x') + "...  (dossier)"), std::string::npos);
    EXPECT_NE(m.find("      f5  ("), std::string::npos);
    EXPECT_EQ(m.find("f6"), std::string::npos);
    // 12 entries minus the 8 listed leaves 4, which is the count the closing line gives.
    EXPECT_NE(m.find("\r\n      et 4 autres.\r\n"), std::string::npos);
    EXPECT_EQ(m.find(std::string(38, 'x')), std::string::npos);
}

// Each test gets its own temporary folder holding an "eleves" folder, so nothing on disk is shared
// between tests.
struct Disque : ::testing::Test {
    DossierTemporaire dossier;
    std::string eleves;
    void SetUp() override {
        eleves = dossier.chemin + "eleves" + separateur;
        creerdossier(eleves);
    }
    // Creates the group's folder under the name nomdossiergroupe gives it and returns the path
    // ending with a separator, ready for a file name to be appended.
    std::string groupe(int g) {
        const std::string d = eleves + nomdossiergroupe(std::to_string(g)) + separateur;
        creerdossier(d);
        return d;
    }
    // Writes a pupil file whose name comes from calculernomfichier, so the file name agrees with
    // the names stored inside it.
    std::string eleve(const std::string& d, const std::string& prenom, const std::string& nom) {
        Etat e;
        e.prenomeleve = prenom;
        e.nomeleve = nom;
        e.etatlecons.assign(505, '#');
        const std::string chemin = d + calculernomfichier(prenom, nom).nom;
        ecrirefichier(chemin, contenueleve(e));
        return chemin;
    }
};

// Group 3 is empty, group 7 holds a pupil and group 12 holds only a text file. The sweep removes
// only the empty folder and returns the remaining groups in ascending order; any file at all keeps
// a folder.
TEST_F(Disque, EmptyGroupFoldersGoAtTheNextSweep) {
    groupe(3);
    eleve(groupe(7), "ANNE", "MARTIN");
    const std::string autre = groupe(12);
    dossier.ecrire("eleves/qdr#12/notes.txt", "à garder");
    EXPECT_EQ(balayergroupes(eleves), (std::vector<int>{7, 12}));
    EXPECT_FALSE(existedossier(eleves + "qdr#03"));
    EXPECT_TRUE(existedossier(autre));
}

// The hidden file and a file holding only blank lines are not pupils, so two entries are expected.
// The list's order is not part of the contract, which is why the names are sorted before
// comparing.
TEST_F(Disque, AGroupListsItsPupilsAndSkipsWhatIsNoPupil) {
    const std::string d = groupe(7);
    eleve(d, "ZOE", "ROY");
    eleve(d, "ANNE", "MARTIN");
    dossier.ecrire("eleves/qdr#07/.cache", "x");
    dossier.ecrire("eleves/qdr#07/VIDE.TXT", "\r\n\r\n");
    const std::vector<Inscription> l = lireinscriptions(d, 51).inscriptions;
    ASSERT_EQ(l.size(), 2u);
    std::vector<std::string> noms = {l[0].nom, l[1].nom};
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"MARTIN ANNE", "ROY ZOE"}));
    // The second argument caps how many registrations are read: with 1, only one of the two comes
    // back.
    EXPECT_EQ(lireinscriptions(d, 1).inscriptions.size(), 1u);
    // A group folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(lireinscriptions(eleves + "qdr#55" + separateur, 51).inscriptions.empty());
}

TEST_F(Disque, DeletingAGroupDeletesOnlyItsPupilsFiles) {
    const std::string d = groupe(7);
    const std::string anne = eleve(d, "ANNE", "MARTIN");
    // Not the program's: another name, or the name of other names.
    dossier.ecrire("eleves/qdr#07/notes.txt", "à garder");
    // This file has the name ZOE ROY would get but holds PAUL DURAND. A file is taken as a pupil's
    // only when its name matches the names it contains.
    const std::string intrus = d + calculernomfichier("ZOE", "ROY").nom;
    {
        Etat e;
        e.prenomeleve = "PAUL";
        e.nomeleve = "DURAND";
        ecrirefichier(intrus, contenueleve(e));
    }
    // A fixed day makes the trash folder's name predictable for the path checked below.
    const Jour jour{2026, 12, 16};
    // Success is reported even though the folder stays, because it still holds files that are not
    // pupils.
    EXPECT_TRUE(supprimergroupe(d, eleves, jour));
    EXPECT_FALSE(ouvrable(anne));
    // Into the trash, and only the pupil.
    const std::vector<EntreeCorbeille> c = lirecorbeille(eleves);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].affiche, "MARTIN ANNE");
    // The trash entry is grouped under a folder named after the day, and its file name carries the
    // group's folder name in front so that groups cannot collide.
    EXPECT_EQ(c[0].chemin, eleves + "corbeille" + separateur + "2026-12-16" + separateur +
                               "qdr#07." + calculernomfichier("ANNE", "MARTIN").nom);
    EXPECT_TRUE(ouvrable(d + "notes.txt"));
    EXPECT_TRUE(ouvrable(intrus));
    EXPECT_TRUE(existedossier(d));
    // A group of pupils only goes with its folder.
    const std::string g = groupe(8);
    // Group 8 holds only a pupil, so deleting that pupil leaves the folder empty and the folder
    // goes too.
    eleve(g, "LÉO", "BLANC");
    EXPECT_TRUE(supprimergroupe(g, eleves, jour));
    EXPECT_FALSE(existedossier(eleves + "qdr#08"));
}

// ---------------------------------------------------------------- the screen

struct Inscriptions : EcranFeuilles {
    // Counts how many times the Feuille1 screen is built through its registered factory.
    int identifications = 0;
    std::vector<int> demandes;

    void SetUp() override {
        EcranFeuilles::SetUp();
        // Registering both factories lets the screen open its real registration screen and a
        // placeholder in place of Feuille1.
        enregistrerecran("inscription", [] { return std::make_unique<inscription>(); });
        enregistrerecran("Feuille1", [this] {
            ++identifications;
            return std::make_unique<Bidon>();
        });
    }
    // Four rounds of a short sleep followed by event processing give queued and timed events time
    // to run before a test checks the result.
    static void patienter() {
        for (int i = 0; i < 4; ++i) {
            std::this_thread::sleep_for(3ms);
            traiterevenements();
        }
    }
    // The mode travels through etat.menugestion, which must be set before the screen opens; the
    // cast is valid only because the factory above builds an inscription.
    inscription& ouvrir(int mode) {
        etat.menugestion = static_cast<int16_t>(mode);
        ouvrirecran("inscription");
        patienter();
        return *static_cast<inscription*>(ecran("inscription"));
    }
    // A group typed and read with Enter (the default "&OK").
    void groupe(inscription& s, const std::string& g) {
        // Typing a group is valid only while focus is in the group field, eleve[0].
        EXPECT_EQ(focus(), s.eleve[0].widget());
        ecrire(focus(), g + "\r");
        patienter();
    }
    // A card typed as a teacher does: each field ended by Enter, which after
    // the sequence goes to the option, then to "Inscription suivante", which
    // Enter presses.
    void carte(inscription& s, const std::string& prenom, const std::string& nom,
               const std::string& sequence) {
        (void)s;
        // Enter ends each field. The fourth Enter leaves the option and the fifth presses
        // "Inscription suivante", which saves the card.
        ecrire(focus(), prenom + "\r");
        ecrire(focus(), nom + "\r");
        ecrire(focus(), sequence + "\r");
        ecrire(focus(), "\r");
        ecrire(focus(), "\r");
        patienter();
    }
    // Builds the same path as the Disque fixture's groupe, but without creating the folder.
    std::string dossiergroupe(int g) {
        return eleves + nomdossiergroupe(std::to_string(g)) + separateur;
    }
    // The expectation prints the path, so a missing file says which one.
    Etat lu(const std::string& chemin) {
        std::string c;
        Etat e;
        EXPECT_TRUE(lirefichier(chemin, c)) << chemin;
        lirecontenueleve(c, 0, e);
        return e;
    }
};

TEST_F(Inscriptions, ATeacherRegistersPupilsWithTheKeyboard) {
    // Mode 0 registers pupils.
    inscription& s = ouvrir(0);
    EXPECT_TRUE(s.Commande1.actif()); // a new group can be typed even with none
    groupe(s, "7");
    EXPECT_EQ(focus(), s.eleve[1].widget());
    EXPECT_EQ(s.Etiquette5.texte(), cp1252("Fiche d'inscription #1"));

    // Small letters and accents become capitals; sequence 1 gives its queue.
    carte(s, "élodie", "martin", "1");
    // The file name is computed from the capitalised names, because the screen stores the names in
    // capitals.
    const std::string elodie =
        dossiergroupe(7) + calculernomfichier(cp1252("ÉLODIE"), "MARTIN").nom;
    Etat e = lu(elodie);
    EXPECT_EQ(e.prenomeleve, cp1252("ÉLODIE"));
    EXPECT_EQ(e.numerosequence, 1);
    EXPECT_FALSE(e.filelecons.empty());
    EXPECT_EQ(e.etatlecons, std::string(505, '#'));
    // The card counter moves to 2 and focus returns to the first-name field, ready for the next
    // pupil.
    EXPECT_EQ(s.Etiquette5.texte(), cp1252("Fiche d'inscription #2"));
    EXPECT_EQ(focus(), s.eleve[1].widget());

    // A one-letter name is refused at its field; sequence 33 too; then 0.
    ecrire(focus(), "z\r");
    EXPECT_EQ(textes(), std::vector<std::string>{cp1252("Écrire le prénom de l'élève.")});
    EXPECT_EQ(focus(), s.eleve[1].widget());
    // "oe" is appended to the kept "z", giving ZOE. The 33 is refused with a single message, and
    // focus stays on the sequence field.
    for (const char* t : {"oe\r", "roy\r", "33\r"})
        ecrire(focus(), t);
    ASSERT_EQ(textes().size(), 1u);
    EXPECT_EQ(focus(), s.eleve[3].widget());
    // Two backspaces clear "33" so that 0 can be typed in its place.
    taper(focus(), Qt::Key_Backspace, "\b");
    taper(focus(), Qt::Key_Backspace, "\b");
    for (const char* t : {"0\r", "\r", "\r"})
        ecrire(focus(), t);
    patienter();
    EXPECT_TRUE(textes().empty());
    EXPECT_EQ(lu(dossiergroupe(7) + calculernomfichier("ZOE", "ROY").nom).numerosequence, 0);

    // The same names again: the duplicate message, nothing written; with a
    // digit added, registered.
    carte(s, "zoe", "roy", "0");
    EXPECT_EQ(textes().size(), 1u);
    EXPECT_EQ(listerfichiers(dossiergroupe(7)).size(), 2u);
    EXPECT_EQ(focus(), s.eleve[1].widget());
    // Setting the text directly and pressing button 0 ("Inscription suivante") registers ZOE2 as a
    // third pupil, and the list shows all three.
    s.eleve[1].texte("ZOE2");
    s.Commande3_clic(0);
    patienter();
    EXPECT_EQ(listerfichiers(dossiergroupe(7)).size(), 3u);
    EXPECT_EQ(s.Liste1.nombre(), 3);

    // "Changer de groupe" with an empty card saves nothing and says nothing.
    s.Commande3_clic(2);
    patienter();
    EXPECT_TRUE(textes().empty());
    EXPECT_EQ(focus(), s.eleve[0].widget());
    EXPECT_EQ(listerfichiers(dossiergroupe(7)).size(), 3u);
}

TEST_F(Inscriptions, AFullGroupTakesNoOneMore) {
    // 39 pupils whose names give 39 file names.
    std::set<std::string> noms;
    // The first letter of the first name cycles through the alphabet and the first letter of the
    // last name advances every 26 names. The set drops any name pair that maps to a file name
    // already taken, so the loop stops at exactly 39 distinct files.
    for (int i = 0; noms.size() < 39; ++i) {
        const std::string prenom = std::string(1, static_cast<char>('A' + i % 26)) + "LIX",
                          nom = std::string(1, static_cast<char>('B' + i / 26)) + "ERT";
        if (noms.insert(calculernomfichier(prenom, nom).nom).second)
            ecrireeleve("7", prenom, nom, [](Etat&) {});
    }
    inscription& s = ouvrir(0);
    groupe(s, "7");
    // The 40th pupil is still written (the folder ends with 40 files). Then the group is full, so
    // the screen sends the teacher back to choosing a group.
    carte(s, "anne", "martin", "0"); // the 40th
    EXPECT_EQ(textes(), std::vector<std::string>{"Le groupe 7 contient 40 utilisateurs.\r\n"
                                                 "Choisir un autre groupe."});
    EXPECT_EQ(focus(), s.eleve[0].widget()); // back to the groups
    EXPECT_TRUE(s.Commande1.actif());
    // Choosing the full group again repeats the same message, and focus stays on the group field.
    groupe(s, "7");
    EXPECT_EQ(textes().size(), 1u);
    EXPECT_EQ(focus(), s.eleve[0].widget());
    EXPECT_EQ(listerfichiers(dossiergroupe(7)).size(), 40u);
}

TEST_F(Inscriptions, WithNoGroupNothingCanBeReadButANewGroupCanBeMade) {
    // In modes 1 to 3 with no group folder, button 1 cannot be used and button 2 closes the
    // screen.
    for (int mode : {1, 2, 3}) {
        inscription& s = ouvrir(mode);
        EXPECT_FALSE(s.Commande1.actif()) << mode;
        EXPECT_TRUE(s.Commande2.actif());
        s.Commande2_clic();
        patienter();
        EXPECT_FALSE(ecranouvert("inscription"));
    }
    // An empty group folder left by register mode goes at the next drawing.
    inscription& s = ouvrir(0);
    // Register mode creates the group's folder as soon as the group is entered.
    groupe(s, "4");
    EXPECT_TRUE(existedossier(eleves + "qdr#04"));
    // Leaving the group with no pupil written removes the folder it had just created.
    s.Commande3_clic(2);
    patienter();
    EXPECT_FALSE(existedossier(eleves + "qdr#04"));
}

TEST_F(Inscriptions, CorrectingARegistrationKeepsItsResults) {
    // These fields are set to values other than the defaults so that the checks below can show
    // that corrections keep the pupil's progress.
    const std::string ancien = ecrireeleve("7", "ANNE", "MARTIN", [](Etat& e) {
        e.etatlecons[1] = static_cast<char>(148);
        e.lignehistorique = "001d";
        e.numerosequence = 1;
        e.reprisepermise = -1;
    });
    ecrireeleve("7", "ZOE", "ROY", [](Etat&) {});
    inscription& s = ouvrir(1);
    groupe(s, "7");
    // In mode 1 the group opens on its list of registrations rather than on a card.
    EXPECT_EQ(focus(), s.Liste2.widget());
    ASSERT_EQ(s.Liste2.nombre(), 2);
    EXPECT_EQ(s.Liste2.element(0), "MARTIN ANNE");

    struct Cas {
        const char *prenom, *nom;
        bool reprise;
        bool deplace; // the file name changes
    };
    // The third case's name differs from the second only by a blank in place of the hyphen. Both
    // give the same file name, so the file does not move again.
    const Cas cas[] = {
        {"ANNE", "MARTIN", false, false},       // only the retry option: same file
        {"ANNE", "MARTIN-DURAND", false, true}, // a new name: the file moves
        {"ANNE", "MARTIN DURAND", true, false}, // a blank for the hyphen: same file
    };
    std::string chemin = ancien;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        s.Liste2.indexliste(0);
        // Button 0 of Commande4 loads the selected registration into the card and focuses the
        // first-name field.
        s.Commande4_clic(0);
        EXPECT_EQ(focus(), s.eleve[1].widget());
        s.eleve[2].texte(c.nom);
        // Option1[0] allows the retry and Option1[1] refuses it; setting one is enough to choose.
        s.Option1[c.reprise ? 0 : 1].valeur(true);
        s.Commande3_clic(0);
        patienter();
        EXPECT_TRUE(textes().empty());
        const std::string nouveau =
            dossiergroupe(7) + calculernomfichier(c.prenom, cp1252(c.nom)).nom;
        EXPECT_EQ(nouveau != chemin, c.deplace);
        EXPECT_EQ(ouvrable(chemin), !c.deplace);
        const Etat e = lu(nouveau);
        EXPECT_EQ(e.nomeleve, c.nom);
        // A nonzero reprisepermise means the retry is allowed.
        EXPECT_EQ(e.reprisepermise != 0, c.reprise);
        EXPECT_EQ(static_cast<unsigned char>(e.etatlecons[1]), 148);
        EXPECT_EQ(e.lignehistorique, "001d");
        chemin = nouveau;
        EXPECT_EQ(focus(), s.Liste2.widget());
    }
    // Each move leaves no copy behind: the folder still holds just the two pupils.
    EXPECT_EQ(listerfichiers(dossiergroupe(7)).size(), 2u);

    // Renamed as the other pupil: the duplicate message, nothing changes.
    s.Liste2.indexliste(0);
    s.Commande4_clic(0);
    s.eleve[1].texte("ZOE");
    s.eleve[2].texte("ROY");
    s.Commande3_clic(0);
    EXPECT_EQ(textes().size(), 1u);
    EXPECT_TRUE(ouvrable(chemin));
    EXPECT_EQ(lu(dossiergroupe(7) + calculernomfichier("ZOE", "ROY").nom).prenomeleve, "ZOE");
}

TEST_F(Inscriptions, DeletingChosenRegistrationsAndEveryGroup) {
    const std::string a = ecrireeleve("7", "ANNE", "MARTIN", [](Etat&) {});
    const std::string b = ecrireeleve("7", "ZOE", "ROY", [](Etat&) {});
    const std::string c = ecrireeleve("9", "LEO", "BLANC", [](Etat&) {});
    dossier.ecrire("ELEVES/qdr#09/notes.txt", "à garder");

    // The teacher's password: every group may not be deleted.
    etat.accesaccorde = 1;
    inscription& s = ouvrir(2);
    EXPECT_FALSE(s.Commande4[0].actif());
    groupe(s, "7");
    EXPECT_EQ(focus(), s.Liste3.widget());
    // Nothing chosen: the help; then ROY chosen, and Yes.
    s.Commande3_clic(0);
    EXPECT_EQ(textes().size(), 1u);
    // The list is sorted, so index 1 is ROY ZOE. The queued Yes answers the confirmation, and only
    // ROY's file goes.
    s.Liste3.choisir(1, true);
    messages.reponses.push_back(reponseoui);
    s.Commande3_clic(0);
    EXPECT_FALSE(ouvrable(b));
    EXPECT_TRUE(ouvrable(a));
    EXPECT_EQ(s.Liste3.nombre(), 1);
    EXPECT_EQ(s.Liste3.element(0), "MARTIN ANNE");
    // Button 3 closes the screen.
    s.Commande3_clic(3);
    patienter();
    EXPECT_FALSE(ecranouvert("inscription"));

    // The manager's: every group goes, asked twice, but not what a school left there.
    etat.accesaccorde = 2;
    inscription& t = ouvrir(2);
    ASSERT_TRUE(t.Commande4[0].actif());
    // Drains messages left from earlier steps, so the count below covers only this step.
    textes();
    // Yes, then No (or Enter) the second time: nothing goes.
    messages.reponses = {reponseoui, reponsenon};
    t.Commande4_clic(0);
    patienter();
    EXPECT_TRUE(ouvrable(a));
    EXPECT_EQ(textes().size(), 2u);
    messages.reponses = {reponseoui, reponseoui};
    t.Commande4_clic(0);
    patienter();
    EXPECT_FALSE(ouvrable(a));
    // Both groups' pupils are gone and group 7's folder with them. Group 9's folder stays for its
    // text file.
    EXPECT_FALSE(ouvrable(c));
    EXPECT_FALSE(existedossier(eleves + "qdr#07"));
    EXPECT_TRUE(ouvrable(dossiergroupe(9) + "notes.txt"));
}

TEST_F(Inscriptions, EveryDeletionDefaultsToNoAndNamesWhatItDeletes) {
    ecrireeleve("7", "ANNE", "MARTIN", [](Etat&) {});
    ecrireeleve("7", "ZOE", "ROY", [](Etat&) {});
    ecrireeleve("9", "LEO", "BLANC", [](Etat&) {});
    etat.accesaccorde = 2;
    inscription& s = ouvrir(2);
    groupe(s, "7");
    textes();
    // Each question answered as Enter answers it: with its default button.
    remplacermessages([this](const std::string& texte, const std::string& titre, int style) {
        messages.vus.push_back({texte, titre, style});
        return reponsepardefaut(style);
    });
    // The first delete has one pupil chosen and the second has two, so both the singular and the
    // list form of the question are shown.
    s.Liste3.choisir(1, true);
    s.Commande3_clic(0);
    s.Liste3.choisir(0, true);
    s.Commande3_clic(0);
    s.Commande3_clic(1);
    patienter();
    // Button 2 only leaves the group, which asks nothing, so four questions are expected from five
    // presses.
    s.Commande3_clic(2);
    patienter();
    s.Commande4_clic(0);
    patienter();
    ASSERT_EQ(messages.vus.size(), 4u);
    for (const MessageVu& m : messages.vus) {
        EXPECT_EQ(reponsepardefaut(m.style), reponsenon) << m.texte;
        // Every word in the program's own letters.
        EXPECT_EQ(m.texte.find('\xC3'), std::string::npos) << m.texte;
    }
    EXPECT_EQ(messages.vus[0].texte,
              cp1252("Désirez-vous supprimer l'inscription de ROY ZOE (groupe 7)?\r\n\r\n"
                     "Elle restera 30 jours dans la corbeille, d'où « Corbeille » peut la "
                     "remettre."));
    EXPECT_NE(messages.vus[1].texte.find(cp1252("les 2 inscriptions sélectionnées du groupe "
                                                "7?\r\n\r\n      MARTIN ANNE\r\n      ROY ZOE")),
              std::string::npos);
    EXPECT_NE(messages.vus[2].texte.find("du groupe 7 (2 "), std::string::npos);
    EXPECT_NE(messages.vus[3].texte.find(cp1252("détruire tous les groupes : les 2 groupes 7 et "
                                                "9, 3 élèves en tout.")),
              std::string::npos);
    // Nothing went.
    EXPECT_EQ(lireinscriptions(dossiergroupe(7), 51).inscriptions.size(), 2u);
    EXPECT_EQ(lireinscriptions(dossiergroupe(9), 51).inscriptions.size(), 1u);
    // The second question of every group says it once more.
    EXPECT_NE(questiontouslesgroupes({7, 9}, 3, true)
                  .find(cp1252("seconde fois : toutes les inscriptions des 2 groupes 7 et 9 (3 "
                               "élèves)")),
              std::string::npos);
    // With a single group and pupil the wording is singular.
    EXPECT_NE(questiontouslesgroupes({7}, 1, true)
                  .find(cp1252("toutes les inscriptions du groupe 7 (1 élève) vont")),
              std::string::npos);
}

TEST_F(Inscriptions, DeletedRegistrationsComeBackFromTheTrash) {
    const std::string anne = ecrireeleve("7", "ANNE", "MARTIN", [](Etat& e) {
        e.lignehistorique = "001d";
    });
    const std::string zoe = ecrireeleve("7", "ZOE", "ROY", [](Etat&) {});
    std::string avant;
    ASSERT_TRUE(lirefichier(anne, avant));
    inscription& s = ouvrir(2);
    // In mode 2 the trash button is visible before any group is chosen.
    EXPECT_TRUE(s.Commande5[0].visible());
    // An empty trash says so.
    s.Commande5_clic(0);
    EXPECT_NE(textes().at(0).find("La corbeille est vide."), std::string::npos);
    EXPECT_EQ(focus(), s.eleve[0].widget());

    // Left from long ago: goes at the next deletion.
    dossier.ecrire("ELEVES/corbeille/2020-01-01/qdr#07.ABCDEFGH.IJK", avant);
    groupe(s, "7");
    // The trash button is disabled while a group is open.
    EXPECT_FALSE(s.Commande5[0].actif());
    s.Liste3.choisir(0, true);
    messages.reponses.push_back(reponseoui);
    s.Commande3_clic(0);
    EXPECT_FALSE(ouvrable(anne));
    // The purge removes the old day's folder along with its entry.
    EXPECT_FALSE(existedossier(eleves + "corbeille" + separateur + "2020-01-01"));
    messages.reponses.push_back(reponseoui);
    // Deleting the whole group takes its last pupil, and the folder goes with it.
    s.Commande3_clic(1);
    patienter();
    EXPECT_FALSE(ouvrable(zoe));
    EXPECT_FALSE(existedossier(eleves + "qdr#07"));
    textes();

    // The trash lists both, with their group and day; Enter restores the first.
    ASSERT_TRUE(s.Commande5[0].actif());
    s.Commande5_clic(0);
    EXPECT_TRUE(s.Liste4.visible());
    EXPECT_FALSE(s.Liste3.visible());
    ASSERT_EQ(s.Liste4.nombre(), 2);
    // Today's day, converted to its French form and back, is the date each entry is shown with.
    const std::string jour = jourfrancais(lirejourfrancais(datedujour()).value());
    EXPECT_EQ(s.Liste4.element(0), jour + "    groupe  7    MARTIN ANNE");
    EXPECT_EQ(s.Liste4.element(1), jour + "    groupe  7    ROY ZOE");
    EXPECT_EQ(focus(), s.Liste4.widget());
    // Button 1 restores the selected entry, byte for byte, and removes it from the list.
    s.Commande5_clic(1);
    EXPECT_EQ(textes(), std::vector<std::string>{cp1252(
                            "L'inscription de MARTIN ANNE est remise dans le groupe 7.")});
    std::string apres;
    ASSERT_TRUE(lirefichier(anne, apres));
    EXPECT_EQ(apres, avant);
    ASSERT_EQ(s.Liste4.nombre(), 1);

    // ROY ZOE registered again meanwhile: his old registration stays in the trash.
    ecrireeleve("7", "ZOE", "ROY", [](Etat&) {});
    s.Liste4.indexliste(0);
    s.Commande5_clic(1);
    const std::vector<std::string> t = textes();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(t[0].find(cp1252("Le groupe 7 a de nouveau un élève de ce nom")), std::string::npos);
    EXPECT_NE(t[0].find(cp1252("L'inscription de ROY ZOE reste dans la corbeille.")),
              std::string::npos);
    EXPECT_EQ(s.Liste4.nombre(), 1);

    // Closed: the group stage again, the group's list and commands back.
    s.Commande5_clic(2);
    patienter();
    EXPECT_FALSE(s.Liste4.visible());
    EXPECT_TRUE(s.Liste3.visible());
    EXPECT_TRUE(s.Commande3[0].visible());
    EXPECT_EQ(focus(), s.eleve[0].widget());
    groupe(s, "7");
    // Reopening the group shows the list's labels again, not the trash's.
    EXPECT_EQ(s.Etiquette3.texte(), "Choisir une ou plusieurs inscriptions.");
    EXPECT_EQ(s.Etiquette2.texte(), "Liste des inscriptions");
}

TEST_F(Inscriptions, RegisteringKeepsTheTeachersScreen) {
    inscription& s = ouvrir(0);
    // The main window's title is recorded to check later that registering leaves it unchanged.
    const std::string titreecran = creerfenetreprincipale().fenetre.titre();
    EXPECT_EQ(titreecran, "Quadrivel   Inscrire des utilisateurs");
    // The red "Aucun groupe n'a été créé." of an empty students folder.
    auto rouges = [&s] {
        int n = 0;
        for (int y = 0; y < s.Image2.hauteurpixels(); ++y)
            for (int x = 0; x < s.Image2.largeurpixels(); ++x) {
                const Couleur p = s.Image2.pixel(x, y);
                n += (p & 0xFF) > 0xA0 && ((p >> 8) & 0xFF) < 0x60 && ((p >> 16) & 0xFF) < 0x60;
            }
        return n;
    };
    // A students folder with no group shows the red text, so many red pixels are expected.
    EXPECT_GT(rouges(), 100);
    groupe(s, "7");
    carte(s, "zoe", "petit", "0");
    // Once a pupil is registered, the red warning is gone.
    EXPECT_EQ(rouges(), 0);
    carte(s, "éloïse", "çelik", "0");
    carte(s, "anne", "celik", "0");
    // The pupil's name and lesson are no title for the teacher's screen.
    EXPECT_EQ(creerfenetreprincipale().fenetre.titre(), titreecran);
    // In the order French readers give names.
    ASSERT_EQ(s.Liste1.nombre(), 3);
    EXPECT_EQ(s.Liste1.element(0), "CELIK ANNE");
    EXPECT_EQ(s.Liste1.element(1), cp1252("ÇELIK ÉLOÏSE"));
    EXPECT_EQ(s.Liste1.element(2), "PETIT ZOE");
}

TEST_F(Inscriptions, ADamagedFileNamesItsPupilAndWhatToDo) {
    const std::string anne = ecrireeleve("7", "ANNE", "MARTIN", [](Etat&) {});
    inscription& s = ouvrir(1);
    groupe(s, "7");
    // Cut short on another computer after the group was read.
    std::string c;
    ASSERT_TRUE(lirefichier(anne, c));
    // Halving the file after the group was read leaves the list unchanged while the file on disk
    // is damaged.
    ASSERT_TRUE(ecrirefichier(anne, c.substr(0, c.size() / 2)));
    s.Liste2.indexliste(0);
    s.Commande4_clic(0);
    const std::vector<std::string> t = textes();
    ASSERT_EQ(t.size(), 1u);
    // The message names the file by its group folder and short name.
    const std::string court = std::string("qdr#07") + separateur + nomcourt(anne);
    EXPECT_EQ(t[0].find(cp1252("Le fichier de l'élève MARTIN ANNE est abîmé")), 0u) << t[0];
    EXPECT_NE(t[0].find("Fichier : " + court), std::string::npos);
    EXPECT_NE(t[0].find(cp1252("inscrire l'élève de nouveau")), std::string::npos);
    // The card stays locked and focus goes back to the list, so nothing can be saved over the
    // damaged file.
    EXPECT_FALSE(s.eleve[1].actif());
    EXPECT_EQ(focus(), s.Liste2.widget());
    // One gone altogether: said so, with what to do.
    ASSERT_TRUE(supprimerfichier(anne));
    s.Commande4_clic(0);
    EXPECT_NE(textes().at(0).find(cp1252("ne peut pas être ouvert")), std::string::npos);
}

TEST_F(Inscriptions, WhatAGroupHoldsBesidesItsPupilsIsSaidOnce) {
    ecrireeleve("7", "ANNE", "MARTIN", [](Etat&) {});
    const std::string d = dossiergroupe(7);
    // A named pipe is a special file, reported as not ordinary.
    ASSERT_EQ(::mkfifo((d + "tuyau").c_str(), 0600), 0);
    std::ofstream{d + "gros.qdr"};
    // truncate makes the file 2 GiB long, enough for it to be reported as too big.
    ASSERT_EQ(::truncate((d + "gros.qdr").c_str(), 2LL << 30), 0);
    const std::string dit =
        cp1252("Dans le groupe 7, 2 fichiers ne sont pas des fiches d'élèves. Ils ont été "
               "laissés de côté :\r\n"
               "\r\n      gros.qdr  (beaucoup trop gros)"
               "\r\n      tuyau  (pas un fichier ordinaire)"
               "\r\n\r\nLe programme n'y touche pas : ils restent dans le dossier qdr#07.");
    // Every mode reads the group the same way, the report's choice included.
    for (int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        inscription& s = ouvrir(mode);
        groupe(s, "7");
        EXPECT_EQ(textes(), std::vector<std::string>{dit});
        EXPECT_EQ(etat.listenoms[0], "MARTIN ANNE");
        EXPECT_EQ(etat.listefichiers[1], "");
        // Read again from the same screen: nothing new, nothing said.
        s.Commande3_clic(2);
        patienter();
        groupe(s, "7");
        EXPECT_TRUE(textes().empty());
        s.Commande3_clic(2);
        patienter();
        s.Commande2_clic();
        patienter();
    }
    // Something else planted meanwhile: said again, whole.
    inscription& s = ouvrir(3);
    groupe(s, "7");
    textes();
    s.Commande3_clic(2);
    patienter();
    // A new folder changes what the group holds, so the next reading reports all three items
    // again, not just the new one.
    std::filesystem::create_directory(d + "photos");
    groupe(s, "7");
    const std::vector<std::string> t = textes();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(t[0].find("3 fichiers"), std::string::npos);
    EXPECT_NE(t[0].find("photos  (dossier)"), std::string::npos);
}

// In mode 3, chosen registrations are sent to the report.
TEST_F(Inscriptions, ChosenRegistrationsGoToTheReport) {
    ecrireeleve("7", "ANNE", "MARTIN", [](Etat&) {});
    ecrireeleve("7", "ZOE", "ROY", [](Etat&) {});
    ecrireeleve("7", "LEO", "BLANC", [](Etat&) {});
    inscription& s = ouvrir(3);
    groupe(s, "7");
    ASSERT_EQ(s.Liste3.nombre(), 3);
    EXPECT_EQ(s.Liste3.element(0), "BLANC LEO");
    s.Liste3.choisir(0, true);
    s.Liste3.choisir(2, true);
    // Button 0 opens the report once, with the two chosen entries recorded in etat. Index 2 is ROY
    // ZOE because the lists are sorted.
    s.Commande3_clic(0);
    EXPECT_EQ(bilans, 1);
    EXPECT_EQ(etat.bilaneleve, 0);
    EXPECT_EQ(etat.nombrechoisi, 2);
    EXPECT_EQ(etat.dernierchoix, 2);
    EXPECT_TRUE(etat.choixinscriptions[0]);
    EXPECT_FALSE(etat.choixinscriptions[1]);
    EXPECT_TRUE(etat.choixinscriptions[2]);
    EXPECT_EQ(etat.listefichiers[2], dossiergroupe(7) + calculernomfichier("ZOE", "ROY").nom);
    // The report asks for other registrations: none is chosen any more.
    s.demande(demandeautresinscriptions);
    EXPECT_FALSE(s.Liste3.choisi(0));
    EXPECT_EQ(focus(), s.Liste3.widget());
    // The whole group.
    fermerecran("resultat");
    // Button 1 chooses the whole group: three pupils.
    s.Commande3_clic(1);
    EXPECT_EQ(etat.nombrechoisi, 3);
    // The group's class table, over the list.
    int16_t tableau = -1;
    // The factory records the group that is current when the class table opens.
    enregistrerecran("tableauclasse", [&tableau] {
        tableau = etat.groupecourant;
        return std::make_unique<Bidon>();
    });
    ASSERT_TRUE(s.Commande3[4].visible());
    EXPECT_EQ(s.Commande3[4].texte(), "Tableau de la c&lasse");
    ASSERT_TRUE(s.Commande3[4].actif());
    // The class table opens for group 7, and the registration screen stays open beneath it.
    s.Commande3_clic(4);
    EXPECT_EQ(tableau, 7);
    EXPECT_TRUE(ecranouvert("inscription"));
    // And back to the groups.
    s.demande(demandeautregroupe);
    patienter();
    EXPECT_EQ(focus(), s.eleve[0].widget());
    EXPECT_EQ(s.Liste3.nombre(), 0);
}
} // namespace

// A card half-typed is what a close request asks about; saving it registers
// the pupil as the card's button does.
TEST_F(Inscriptions, AHalfTypedCardIsWhatTheCloseRequestSaves) {
    // Entering a group alone is not a change; the first typed field is.
    inscription& s = ouvrir(0);
    groupe(s, "4");
    EXPECT_FALSE(s.modifie());
    ecrire(focus(), "Zoé\r");
    EXPECT_TRUE(s.modifie());
    ecrire(focus(), "Martin\r");
    // The sequence is typed without Enter, so the card is only half finished.
    ecrire(focus(), "0");
    // Saving on a close request registers the pupil just as the card's button does, with the name
    // in capitals, and clears the modified state.
    EXPECT_TRUE(s.enregistrermodifications());
    EXPECT_TRUE(ouvrable(dossiergroupe(4) + calculernomfichier(cp1252("ZOÉ"), "MARTIN").nom));
    EXPECT_FALSE(s.modifie());
}

