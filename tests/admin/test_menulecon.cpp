// The lesson menu editor typed at with key events: the number list, the fields
// of a menu and where Enter and the arrows take the keyboard, the checks of a
// theme's lesson list that keep the focus until it is corrected, and the lesson
// menu file it writes (or fails to write, keeping every edit).
#include "admin/menulecon.h"
#include "admin/menuslogique.h"
#include "students/menulecons.h"
#include "ecrangestion.h"

#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <thread>

namespace {
using namespace std::chrono_literals;

// Fixture for the lesson menu editor screen; each test opens it with ouvrir() after SetUp has
// prepared the folder and the menu in memory.
struct Menus : EcranGestion<menulecon> {
    Menus() : EcranGestion("menulecon") {}
    std::string avant; // the menu file as the test starts

    void SetUp() override {
        EcranGestion::SetUp();
        toutesleconsecrites();
        // Read after the lessons are written, so later comparisons with avant show whether the
        // editor itself wrote the menu file.
        avant = dossier.lire("menu.tou");
        // The menu in memory, as the identification screen left it.
        liremenu();
    }
    // A menu typed in the number list and Enter: its title field.
    void choisir(menulecon& m, const std::string& n) {
        // The number list must hold the focus; otherwise the typed number would go into whatever
        // field has it.
        EXPECT_EQ(focus(), m.Liste1.Texte.widget());
        // "\r" is Enter, which confirms the number, and patienter lets the screen react before the
        // test checks it.
        ecrire(focus(), n + "\r");
        patienter();
    }
    // Field 0 is the menu title, odd fields are theme titles, and even fields from 2 are their
    // lesson lists, as the Enter walk shows: title, theme 1, its list, theme 2.
    static ZoneTexte& champ(menulecon& m, int i) { return *m.Texte1[static_cast<size_t>(i)]; }
    // The cast assumes each field's widget is a QLineEdit; the tests need it for cursorPosition,
    // clear and selectAll.
    static QLineEdit* ligne(menulecon& m, int i) {
        return static_cast<QLineEdit*>(champ(m, i).widget());
    }
    // The menu file as the identification screen reads it.
    void relire() {
        // Emptied first so that whatever liremenu leaves in memory came from the file and not from
        // the editor's own edits.
        etat.titresmenu = {};
        etat.listesmenu = {};
        liremenu();
    }
    // Trailing blanks and everything from a character 0 are dropped; leading blanks stay, as
    // listeaffichee(" 1, 2   \0\0\0") gives " 1, 2".
    static std::string liste(int i) {
        const std::string& l = etat.listesmenu[static_cast<size_t>(i)];
        return listeaffichee(l);
    }
};

TEST_F(Menus, OpeningShowsTheFirstMenu) {
    menulecon& m = ouvrir();
    // Nine menus are listed, and champcourant is -2 while the focus is in the number list; it is
    // -2 again on returning there.
    EXPECT_EQ(m.Liste1.nombre(), 9);
    EXPECT_EQ(m.menucourant, 1);
    EXPECT_EQ(m.champcourant, -2);
    EXPECT_EQ(focus(), m.Liste1.Texte.widget());
    EXPECT_EQ(m.Etiquette2.texte(), "Titre du menu 1");
    EXPECT_EQ(champ(m, 0).texte(), "CE2 - CM1");
    EXPECT_EQ(champ(m, 1).texte(), cp1252("Dans le désordre"));
    EXPECT_EQ(champ(m, 2).texte(), "12, 7");
    EXPECT_EQ(champ(m, 18).texte(), "");
    // Both save buttons stay hidden until a menu is chosen; only the third button, which leaves
    // without saving, shows.
    EXPECT_FALSE(m.Commande3[0].visible());
    EXPECT_FALSE(m.Commande3[1].visible());
    EXPECT_TRUE(m.Commande3[2].visible());
    // The arrows show the other menus at once.
    taper(focus(), Qt::Key_Down);
    taper(focus(), Qt::Key_Down);
    EXPECT_EQ(m.Etiquette2.texte(), "Titre du menu 3");
    EXPECT_EQ(champ(m, 0).texte(), cp1252("CM2 - Sixième année"));
    EXPECT_EQ(champ(m, 1).texte(), "Aires");
    EXPECT_EQ(champ(m, 2).texte(), cp1252("5 à 8"));
}

TEST_F(Menus, ATeacherAddsAThemeToMenu3WithTheKeyboard) {
    menulecon& m = ouvrir();
    choisir(m, "3");
    EXPECT_EQ(m.menucourant, 3);
    EXPECT_EQ(focus(), champ(m, 0).widget());
    // The cursor starts at 0, so typing goes in front of the existing title.
    EXPECT_EQ(ligne(m, 0)->cursorPosition(), 0);
    EXPECT_TRUE(m.Commande3[0].visible());
    EXPECT_TRUE(m.Commande3[1].visible());
    EXPECT_NE(m.Etiquette4.texte().find(cp1252("Indiquer l'ÂGE ou le NIVEAU SCOLAIRE")),
              std::string::npos);
    // Enter walks the fields: the title, theme 1, its list, theme 2.
    for (int i = 0; i < 3; ++i)
        ecrire(focus(), "\r");
    // Three Enters on fields 0, 1 and 2, each accepted unchanged, leave the focus on field 3, the
    // title of theme 2.
    EXPECT_EQ(focus(), champ(m, 3).widget());
    EXPECT_EQ(m.Etiquette4.texte(),
              "\r\n\r\n" + cp1252("Donner un titre à chaque ensemble de leçons."));
    ecrire(focus(), "Les angles\r");
    EXPECT_EQ(focus(), champ(m, 4).widget());
    EXPECT_EQ(m.Etiquette4.texte().rfind(cp1252("Chaque thème peut contenir au maximum 100"), 0),
              0u);
    ecrire(focus(), "83-95, 100\r");
    EXPECT_EQ(focus(), champ(m, 5).widget());
    // The dash is shown as "à" and the spaces around it are not added: "83-95" becomes "83à95".
    EXPECT_EQ(champ(m, 4).texte(), cp1252("83à95, 100"));
    EXPECT_TRUE(messages.vus.empty());
    EXPECT_EQ(dossier.lire("menu.tou"), avant); // only a save writes

    cliquer(m.Commande3[1].widget()); // "&Enregistrer et quitter"
    patienter();
    EXPECT_TRUE(messages.vus.empty());
    EXPECT_FALSE(ecranouvert("menulecon"));
    EXPECT_EQ(identifications, 1);
    relire();
    // Menu 3's slots start at 20 (menu 1 at 0, ten per menu); field 3 maps to slot 20 + (3+1)/2 =
    // 22, and its list, field 4, shares slot 22 since (4+1)/2 is also 2.
    EXPECT_EQ(etat.titresmenu[20], cp1252("CM2 - Sixième année"));
    EXPECT_EQ(etat.titresmenu[21], "Aires");
    EXPECT_EQ(etat.titresmenu[22], "Les angles");
    EXPECT_EQ(liste(22), cp1252("83à95, 100"));
    EXPECT_EQ(etat.titresmenu[0], "CE2 - CM1");
    EXPECT_EQ(liste(5), "1 \xE0 120"); // another menu's list, refused by the checks, is kept

    // Ten menu headers, 81 themes of two fields, in index order, on one line.
    const std::string f = dossier.lire("menu.tou");
    // 162 = 81 × 2, because each theme writes its title and its list, each between one \xAE and
    // one \xAF.
    EXPECT_EQ(std::count(f.begin(), f.end(), '\xF3'), 10);
    EXPECT_EQ(std::count(f.begin(), f.end(), '\xF2'), 10);
    EXPECT_EQ(std::count(f.begin(), f.end(), '\xAE'), 162);
    EXPECT_EQ(std::count(f.begin(), f.end(), '\xAF'), 162);
    // The only line break is the final one, so the whole file is one line.
    EXPECT_EQ(f.find("\r\n"), f.size() - 2);
    EXPECT_NE(f.find("\xF3"
                     "10\xF2"),
              std::string::npos);
    auto champmenu = [](const char* t) { return "\xAE" + cp1252(t) + "\xAF"; };
    // Menu 3 as written: marker, number, title, marker, then its theme fields in slot order, with
    // empty theme 3 written as empty pairs.
    const std::string menu3 = "\xF3"
                              "3" +
                              cp1252("CM2 - Sixième année") + "\xF2" + champmenu("Aires") +
                              champmenu("5 à 8") + champmenu("Les angles") +
                              champmenu("83à95, 100") + champmenu("") + champmenu("");
    EXPECT_NE(f.find(menu3), std::string::npos);
}

TEST_F(Menus, ARefusedListKeepsTheFocusUntilItIsCorrected) {
    struct Cas {
        const char* tape;
        const char* message; // "" accepted
    };
    const Cas cas[] = {
        {"48 a 45", "Les leçons suivantes ne sont pas acceptées : 48 à 45.\r\n"
                    "Le premier numéro doit être le plus petit (45 à 48)."},
        {"0, 12", "Les leçons suivantes ne sont pas acceptées : 0.\r\n"
                  "Les leçons sont numérotées de 1 à 500."},
        {"12, 453", "Les leçons suivantes ne sont pas acceptées : 453.\r\n"
                    "Cette leçon n'existe pas : aucun item n'y est écrit."},
        {"1 a 101", "Un thème ne doit pas contenir plus de 100 leçons."},
        {"1 a 60, 50 a 90", "Un thème ne doit pas contenir plus de 100 leçons."},
        {"1 a 100", ""},
        {"23, 45 a 48, 55", ""},
    };
    // Without this file, "12, 453" is refused because lesson 453 has no item.
    supprimerfichier(dossier.chemin + "F449-456.qdr"); // lessons 449 to 456 not written
    menulecon& m = ouvrir();
    choisir(m, "3");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        // Each case starts from an empty list in field 2, which is slot 21 of menu 3.
        champ(m, 2).focus();
        ligne(m, 2)->clear();
        ecrire(focus(), c.tape);
        ecrire(focus(), "\r");
        if (!*c.message) {
            EXPECT_TRUE(textes().empty());
            EXPECT_EQ(focus(), champ(m, 3).widget());
            continue;
        }
        EXPECT_EQ(textes(), std::vector<std::string>{cp1252(c.message)});
        // The refusal shows in textes() while messages.vus stays empty.
        EXPECT_EQ(messages.vus.size(), 0u);
        EXPECT_EQ(focus(), champ(m, 2).widget());
        // The text refused stays in memory, and every other way out checks it.
        EXPECT_EQ(liste(21), champ(m, 2).texte());
        // Focusing another field, choosing menu 5 in the list and clicking save each send the
        // focus back to the refused list.
        champ(m, 7).focus();
        EXPECT_EQ(focus(), champ(m, 2).widget());
        m.Liste1.Numeros.focus();
        m.Liste1.choisir(5);
        EXPECT_EQ(focus(), champ(m, 2).widget());
        EXPECT_EQ(m.menucourant, 3);
        cliquer(m.Commande3[0].widget());
        EXPECT_EQ(focus(), champ(m, 2).widget());
        EXPECT_EQ(textes().size(), 3u);
        // The save click while the list is refused wrote nothing.
        EXPECT_EQ(dossier.lire("menu.tou"), avant);
    }
}

TEST_F(Menus, EnterAndTheArrowsWalkTheFields) {
    menulecon& m = ouvrir();
    choisir(m, "5"); // an empty menu: every field passes its check
    // Up on the title stays on the title: there is no field above it.
    taper(focus(), Qt::Key_Up);
    EXPECT_EQ(focus(), champ(m, 0).widget());
    taper(focus(), Qt::Key_Down);
    EXPECT_EQ(focus(), champ(m, 1).widget());
    taper(focus(), Qt::Key_Up);
    EXPECT_EQ(focus(), champ(m, 0).widget());
    // Nine Downs and nine Enters move one field each, from field 0 to field 18.
    for (int i = 0; i < 18; ++i)
        taper(focus(), i % 2 ? Qt::Key_Return : Qt::Key_Down);
    EXPECT_EQ(focus(), champ(m, 18).widget());
    EXPECT_EQ(m.champcourant, 18);
    // Enter on the last field wraps round to the menu title.
    taper(focus(), Qt::Key_Return);
    EXPECT_EQ(focus(), champ(m, 0).widget());
    EXPECT_EQ(champ(m, 0).texte(), ""); // Enter is never typed
    EXPECT_TRUE(messages.vus.empty());
}

TEST_F(Menus, TitlesHold20CharactersAndNoneOfTheFilesMarkers) {
    menulecon& m = ouvrir();
    choisir(m, "4");
    // 29 characters are typed and only the first 20 are kept.
    ecrire(focus(), "Cours moyen, niveau 2 et plus");
    EXPECT_EQ(champ(m, 0).texte(), "Cours moyen, niveau ");
    ecrire(focus(), "\r");
    // Menu 4's title slot is 30; it is stored at 20 characters, trailing blank included.
    EXPECT_EQ(etat.titresmenu[30], "Cours moyen, niveau ");
    // The four characters the file uses as markers are dropped as they are typed.
    ecrire(focus(), QString::fromUtf8("A\u00AEB\u00AFC\u00F3D\u00F2E"));
    EXPECT_EQ(champ(m, 1).texte(), "ABCDE");
    ecrire(focus(), "\r");
    cliquer(m.Commande3[0].widget()); // "Enregistrer &sans quitter"
    patienter();
    EXPECT_TRUE(ecranouvert("menulecon"));
    const std::string f = dossier.lire("menu.tou");
    // The file is written with the title's trailing blank trimmed: "niveau" is followed directly
    // by the marker.
    EXPECT_NE(f.find("\xF3"
                     "4Cours moyen, niveau\xF2\xAE"
                     "ABCDE\xAF"),
              std::string::npos);
    relire();
    EXPECT_EQ(etat.titresmenu[30], "Cours moyen, niveau");
}

TEST_F(Menus, EditsOfSeveralMenusAreSavedTogether) {
    menulecon& m = ouvrir();
    choisir(m, "6");
    ecrire(focus(), "Six\r");
    ecrire(focus(), "Volumes\r");
    // The list is typed without Enter; leaving for the number list is what checks it and stores it
    // in slot 51.
    ecrire(focus(), "7 a 9");
    // Back to the number list: the list is checked and stored, then menu 7.
    m.Liste1.focus();
    // Leaving the fields sets champcourant back to -2 and empties the help label.
    EXPECT_EQ(m.champcourant, -2);
    EXPECT_EQ(m.Etiquette4.texte(), "");
    choisir(m, "7");
    ecrire(focus(), "Sept\r");
    cliquer(m.Commande3[1].widget());
    patienter();
    relire();
    EXPECT_EQ(etat.titresmenu[50], "Six");
    EXPECT_EQ(etat.titresmenu[51], "Volumes");
    EXPECT_EQ(liste(51), cp1252("7 à 9"));
    EXPECT_EQ(etat.titresmenu[60], "Sept");
}

TEST_F(Menus, ANumberOutsideTheMenusIsRefused) {
    menulecon& m = ouvrir();
    // 12 and 0 both lie outside menus 1 to 9.
    for (const char* n : {"12", "0"}) {
        SCOPED_TRACE(n);
        ecrire(focus(), std::string(n) + "\r");
        EXPECT_EQ(textes(), std::vector<std::string>{cp1252("Choisir un numéro\r\nentre 1 et 9.")});
        EXPECT_EQ(focus(), m.Liste1.Texte.widget());
        EXPECT_EQ(m.menucourant, 1);
        EXPECT_FALSE(m.Commande3[0].visible());
        ligne(m, 0); // nothing typed into a field
        // Selecting the text makes the next number replace this one instead of being appended to
        // it.
        static_cast<QLineEdit*>(m.Liste1.Texte.widget())->selectAll();
    }
}

TEST_F(Menus, AFailedSaveSaysSoAndKeepsEveryEdit) {
    menulecon& m = ouvrir();
    choisir(m, "3");
    ecrire(focus(), "\r");
    ecrire(focus(), "\r");
    ecrire(focus(), "\r");
    ecrire(focus(), "Les angles\r");
    ecrire(focus(), "83 a 95");
    // The hook returns false, so replacing the menu file fails.
    crochetavantremplacement = [](const std::string&) { return false; };
    // Save-and-quit is tried first, then save-without-quitting.
    for (int bouton : {1, 0}) {
        SCOPED_TRACE(bouton);
        cliquer(m.Commande3[static_cast<size_t>(bouton)].widget());
        patienter();
        ASSERT_EQ(messages.vus.size(), 1u);
        EXPECT_EQ(messages.vus[0].texte,
                  "Impossible d'enregistrer\r\n" + dossier.chemin + "menu.tou");
        EXPECT_EQ(messages.vus[0].style, iconeattention);
        // Cleared so that the next round counts only its own message.
        messages.vus.clear();
        EXPECT_TRUE(ecranouvert("menulecon"));
        // The screen stays open, and identifications stays at 0 until a save succeeds.
        EXPECT_EQ(identifications, 0);
        EXPECT_EQ(champ(m, 3).texte(), "Les angles");
        EXPECT_EQ(champ(m, 4).texte(), cp1252("83 à 95"));
        EXPECT_EQ(dossier.lire("menu.tou"), avant);
    }
    // With the hook removed, the kept edits save and the screen closes.
    crochetavantremplacement = nullptr;
    cliquer(m.Commande3[1].widget());
    patienter();
    EXPECT_EQ(identifications, 1);
    relire();
    EXPECT_EQ(etat.titresmenu[22], "Les angles");
    EXPECT_EQ(liste(22), cp1252("83 à 95"));
}

TEST_F(Menus, LeavingWithoutSavingWritesNothing) {
    menulecon& m = ouvrir();
    choisir(m, "3");
    ecrire(focus(), "Perdu\r");
    // The third button closes the screen and leaves avant unchanged.
    cliquer(m.Commande3[2].widget());
    patienter();
    EXPECT_FALSE(ecranouvert("menulecon"));
    EXPECT_EQ(identifications, 1);
    EXPECT_EQ(dossier.lire("menu.tou"), avant);
}
} // namespace

// What a close request asks about: a field typed in (even not left yet) or a
// field left; saved as "Enregistrer" saves it.
TEST_F(Menus, ATypedFieldIsWhatTheCloseRequestSaves) {
    menulecon& m = ouvrir();
    // Nothing has been typed just after opening, so there is nothing to ask about.
    EXPECT_FALSE(m.modifie());
    champ(m, 1).focus();
    traiterevenements();
    ecrire(focus(), "x");
    // The field has not been left yet, but the typed character already counts as a modification.
    EXPECT_TRUE(m.modifie());
    EXPECT_TRUE(m.enregistrermodifications());
    EXPECT_FALSE(m.modifie());
    relire();
    // 17 = 1 + 16: "x" went in front of "Dans le désordre", and only that prefix is compared
    // because the slot is padded to 20.
    EXPECT_EQ(etat.titresmenu[1].substr(0, 17), cp1252("xDans le désordre"));
}

TEST_F(Menus, AFullTitleSaysWhyItRefusesACharacter) {
    menulecon& m = ouvrir();
    champ(m, 1).focus();
    traiterevenements();
    // Emptied so the field holds exactly the 20 characters typed next.
    ligne(m, 1)->clear();
    ecrire(focus(), std::string(20, 'a'));
    EXPECT_TRUE(messages.vus.empty());
    // The 21st character is refused with a message that gives the limit, and the text stays
    // unchanged.
    ecrire(focus(), "b");
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].texte, cp1252("Le titre d'un thème tient en 20 caractères."));
    EXPECT_EQ(champ(m, 1).texte(), std::string(20, 'a'));
}
