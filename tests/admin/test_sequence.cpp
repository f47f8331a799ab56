// The sequence editor typed at with key events: the choice page, the title and
// the lesson list with its filter and count, the buttons of the editing page,
// and the sequence file it writes (or fails to write, keeping what was typed).
#include "admin/sequence.h"
#include "students/sequences.h"
#include "ecrangestion.h"

#include <QLineEdit>
#include <chrono>
#include <thread>

namespace {
using namespace std::chrono_literals;

struct Sequences : EcranGestion<sequence> {
    Sequences() : EcranGestion("sequence") {}
    std::string avant; // the sequence file as the test starts

    void SetUp() override {
        EcranGestion::SetUp();
        toutesleconsecrites();
        avant = dossier.lire("sequence.qdr");
    }
    // A number typed in the number list and Enter: its editing page.
    void choisir(sequence& s, const std::string& n) {
        EXPECT_EQ(focus(), s.Liste1.Texte.widget());
        ecrire(focus(), n + "\r");
        patienter();
    }
    std::string fichier() const { return dossier.lire("sequence.qdr"); }
    static std::string enregistrement(const std::string& normale) {
        std::string r = cp1252(normale);
        r.resize(375, ' ');
        return r;
    }
    static QLineEdit* ligne(ZoneTexte& z) { return static_cast<QLineEdit*>(z.widget()); }
};

TEST_F(Sequences, ATeacherWritesSequence12WithTheKeyboard) {
    sequence& s = ouvrir();
    EXPECT_EQ(s.Liste1.nombre(), 32);
    EXPECT_EQ(s.Etiquette2.texte(), cp1252("Titre de la séquence 1"));
    EXPECT_EQ(s.Texte1[0].texte(), cp1252("Périmètres"));
    EXPECT_TRUE(s.Commande1.visible());
    EXPECT_FALSE(s.Commande3[1].visible());
    EXPECT_FALSE(s.Texte1[1].visible());

    // The number typed over the one shown, then Enter: the title field.
    choisir(s, "12");
    EXPECT_EQ(s.sequencecourante, 12);
    EXPECT_EQ(focus(), s.Texte1[0].widget());
    EXPECT_FALSE(s.Liste1.visible());
    EXPECT_TRUE(s.Etiquette3.visible()); // "Après avoir écrit le titre ..."
    EXPECT_FALSE(s.Image1.visible());
    EXPECT_FALSE(s.Texte1[1].visible());
    EXPECT_EQ(s.Etiquette2.texte(), cp1252("Titre de la séquence 12"));

    // The title, Enter: the lesson list with the help panel.
    ecrire(focus(), "Les polygones\r");
    EXPECT_EQ(focus(), s.Texte1[1].widget());
    EXPECT_TRUE(s.Image1.visible());
    EXPECT_FALSE(s.Etiquette3.visible());
    ecrire(focus(), "23, 45-48, 55\r");
    EXPECT_EQ(s.Texte1[1].texte(), cp1252("23, 45à48, 55"));
    EXPECT_EQ(s.Etiquette4.texte(), cp1252("Cette séquence compte 6 leçons."));
    EXPECT_EQ(focus(), s.Texte1[1].widget()); // Enter ends nothing
    EXPECT_EQ(fichier(), avant);

    cliquer(s.Commande3[5].widget()); // "&Enregistrer et quitter"
    patienter();
    EXPECT_FALSE(ecranouvert("sequence"));
    EXPECT_EQ(identifications, 1);
    EXPECT_TRUE(messages.vus.empty());
    const std::string f = fichier();
    ASSERT_EQ(f.size(), 13000u);
    EXPECT_EQ(f.substr(275, 25), "Les polygones            ");
    EXPECT_EQ(f.substr(1000 + 11 * 375, 375), enregistrement(" 23, 45 à 48, 55,"));
    // The rest of the old file is kept, and completed with blanks.
    std::string attendu = avant;
    attendu.resize(13000, ' ');
    attendu.replace(275, 25, f.substr(275, 25));
    attendu.replace(1000 + 11 * 375, 375, f.substr(1000 + 11 * 375, 375));
    EXPECT_EQ(f, attendu);

    // A pupil given sequence 12 gets its lessons.
    etat.numerosequence = 12;
    filesequence();
    EXPECT_EQ(etat.filelecons, "023045046047048055");
}

TEST_F(Sequences, TheListFilterJudgesWhatStandsBeforeTheCaret) {
    sequence& s = ouvrir();
    choisir(s, "10");
    ecrire(focus(), "\r");
    ASSERT_EQ(focus(), s.Texte1[1].widget());
    QLineEdit* l = ligne(s.Texte1[1]);
    // Blanks and commas doubled, letters, a blank at the start: refused.
    ecrire(focus(), " 1,, 3  x");
    EXPECT_EQ(s.Texte1[1].texte(), "1, 3 ");
    // In the middle: after "1, " the digits and ", " pass; a comma right
    // after the comma does not, and the caret stays where it was.
    l->setCursorPosition(3);
    ecrire(focus(), "2, ");
    EXPECT_EQ(s.Texte1[1].texte(), "1, 2, 3 ");
    EXPECT_EQ(l->cursorPosition(), 6);
    l->setCursorPosition(2);
    ecrire(focus(), ",");
    EXPECT_EQ(s.Texte1[1].texte(), "1, 2, 3 ");
    EXPECT_EQ(l->cursorPosition(), 2);
    // "a" and "-" are typed as "à", not right after another "à".
    l->end(false);
    ecrire(focus(), "a 9--");
    EXPECT_EQ(s.Texte1[1].texte(), cp1252("1, 2, 3 à 9à"));
    taper(focus(), Qt::Key_Backspace);
    EXPECT_EQ(s.Texte1[1].texte(), cp1252("1, 2, 3 à 9"));
    EXPECT_EQ(s.Etiquette4.texte(), cp1252("Cette séquence compte 9 leçons."));
    // A text pasted keeps what the filter takes.
    l->insert(QString::fromUtf8(", 20;  21"));
    EXPECT_EQ(s.Texte1[1].texte(), cp1252("1, 2, 3 à 9, 20 "));
    EXPECT_EQ(l->cursorPosition(), 16);
    // Backspace always works.
    taper(focus(), Qt::Key_Backspace);
    taper(focus(), Qt::Key_Backspace);
    EXPECT_EQ(s.Texte1[1].texte(), cp1252("1, 2, 3 à 9, 2"));
    EXPECT_EQ(s.Etiquette4.texte(), cp1252("Cette séquence compte 10 leçons."));
}

TEST_F(Sequences, EachListIsCountedAndStoredInItsNormalForm) {
    struct Cas {
        const char* tape;
        const char* compte;
        const char* normale; // nullptr: refused, with its reason, nothing written
    };
    const Cas cas[] = {
        {"23, 45 a 48, 55", "Cette séquence compte 6 leçons.", " 23, 45 à 48, 55,"},
        {"48 a 45", "Cette séquence compte 4 leçons.", nullptr},
        {"0, 600, 12", "", nullptr},
        {"12", "", " 12,"}, // one lesson: no count shown
        {"", "", ""},
    };
    sequence& s = ouvrir();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        messages.vus.clear();
        choisir(s, "10");
        ecrire(focus(), "\r");
        ligne(s.Texte1[1])->clear();
        ecrire(focus(), c.tape);
        EXPECT_EQ(s.Etiquette4.texte(), cp1252(c.compte));
        const std::string avantclic = fichier();
        cliquer(s.Commande3[3].widget()); // "&Choisir une autre séquence": saves
        patienter();
        if (!c.normale) {
            ASSERT_EQ(messages.vus.size(), 1u);
            EXPECT_EQ(messages.vus[0].texte.rfind(cp1252("Les leçons suivantes ne sont pas acceptées"), 0), 0u);
            EXPECT_EQ(fichier(), avantclic);
            EXPECT_EQ(focus(), s.Texte1[1].widget());
            // Back to the choice page without saving, for the next case.
            s.Texte1[1].texte("");
            cliquer(s.Commande3[3].widget());
            patienter();
            continue;
        }
        EXPECT_TRUE(messages.vus.empty());
        EXPECT_EQ(fichier().substr(1000 + 9 * 375, 375), enregistrement(c.normale));
        EXPECT_TRUE(s.Liste1.visible());
        EXPECT_EQ(s.Liste1.texte(), "10"); // the page comes back on the same number
    }
}

TEST_F(Sequences, TheButtonsOfTheEditingPageDependOnTheNumber) {
    struct Cas {
        const char* numero;
        bool suivante, precedente, supprimer;
    };
    const Cas cas[] = {
        {"1", true, false, false},
        {"6", true, true, false},
        {"7", true, true, true},
        {"32", false, true, true},
    };
    sequence& s = ouvrir();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.numero);
        choisir(s, c.numero);
        EXPECT_EQ(s.Commande3[1].actif(), c.suivante);
        EXPECT_EQ(s.Commande3[2].actif(), c.precedente);
        EXPECT_EQ(s.Commande3[4].actif(), c.supprimer);
        EXPECT_TRUE(s.Commande3[3].actif());
        EXPECT_TRUE(s.Commande3[5].actif());
        cliquer(s.Commande3[3].widget());
        patienter();
    }
}

TEST_F(Sequences, NextAndPreviousSaveThenShowTheirSequence) {
    sequence& s = ouvrir();
    choisir(s, "1");
    EXPECT_EQ(s.Texte1[1].texte(), cp1252("1 à 8,")); // as saved: its normal form
    ligne(s.Texte1[0])->selectAll();
    ecrire(focus(), "Mesurer\r");
    cliquer(s.Commande3[1].widget()); // next
    patienter();
    EXPECT_EQ(s.sequencecourante, 2);
    EXPECT_EQ(s.Etiquette2.texte(), cp1252("Titre de la séquence 2"));
    EXPECT_EQ(focus(), s.Texte1[0].widget());
    EXPECT_EQ(fichier().substr(0, 25), "Mesurer                  ");
    EXPECT_EQ(fichier().substr(1000, 375), enregistrement(" 1 à 8,"));
    ecrire(focus(), "Deux\r");
    ecrire(focus(), "7");
    cliquer(s.Commande3[2].widget()); // previous
    patienter();
    EXPECT_EQ(s.sequencecourante, 1);
    EXPECT_EQ(s.Texte1[0].texte(), "Mesurer");
    EXPECT_EQ(fichier().substr(25, 25), "Deux                     ");
    EXPECT_EQ(fichier().substr(1375, 375), enregistrement(" 7,"));
}

TEST_F(Sequences, ASequenceDeletedKeepsItsTitleWithAnEmptyList) {
    dossier.ecrire("sequence.qdr", [&] {
        std::string f = avant;
        f.resize(13000, ' ');
        f.replace(6 * 25, 11, "Septieme   ");
        f.replace(1000 + 6 * 375, 6, " 1, 2,");
        return f;
    }());
    const std::string plein = dossier.lire("sequence.qdr");
    sequence& s = ouvrir();
    choisir(s, "7");
    EXPECT_EQ(s.Texte1[0].texte(), "Septieme");
    messages.reponses = {reponsenon};
    cliquer(s.Commande3[4].widget());
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].texte,
              cp1252("Désirez-vous effacer la séquence de leçons 7 (« Septieme »)?"));
    EXPECT_EQ(messages.vus[0].style, iconequestion | boutonsouinon | boutondefaut2);
    EXPECT_EQ(fichier(), plein);
    EXPECT_EQ(s.Texte1[1].texte(), "1, 2,");
    EXPECT_EQ(focus(), s.Texte1[0].widget());

    messages.reponses = {reponseoui};
    cliquer(s.Commande3[4].widget());
    EXPECT_EQ(s.Texte1[1].texte(), "");
    EXPECT_EQ(fichier().substr(6 * 25, 25), "Septieme                 ");
    EXPECT_EQ(fichier().substr(1000 + 6 * 375, 375), std::string(375, ' '));
    EXPECT_EQ(focus(), s.Texte1[0].widget());
    EXPECT_TRUE(ecranouvert("sequence"));
}

TEST_F(Sequences, ATitleHoldsAtMost25Characters) {
    sequence& s = ouvrir();
    choisir(s, "20");
    ecrire(focus(), "Un titre bien trop long pour la place");
    EXPECT_EQ(s.Texte1[0].texte(), "Un titre bien trop long p");
    cliquer(s.Commande3[5].widget());
    patienter();
    EXPECT_EQ(fichier().substr(19 * 25, 25), "Un titre bien trop long p");
    EXPECT_EQ(fichier().substr(18 * 25, 25), std::string(25, ' '));
}

TEST_F(Sequences, ANumberOutsideTheSequencesIsRefused) {
    sequence& s = ouvrir();
    for (const char* n : {"40", "0", "x"}) {
        SCOPED_TRACE(n);
        ecrire(focus(), std::string(n) + "\r");
        ASSERT_EQ(textes(),
                  std::vector<std::string>{cp1252("Choisir un numéro\r\nentre 1 et 32.")});
        EXPECT_EQ(messages.vus.size(), 0u);
        EXPECT_TRUE(s.Liste1.visible());
        EXPECT_EQ(focus(), s.Liste1.Texte.widget());
        ligne(s.Liste1.Texte)->selectAll();
    }
}

TEST_F(Sequences, TheArrowsStepThroughTheNumbers) {
    sequence& s = ouvrir();
    taper(focus(), Qt::Key_Down);
    taper(focus(), Qt::Key_Down);
    EXPECT_EQ(s.Liste1.texte(), "3");
    EXPECT_EQ(s.Texte1[0].texte(), "Aires");
    for (int i = 0; i < 5; ++i)
        taper(focus(), Qt::Key_Up);
    EXPECT_EQ(s.Liste1.texte(), "1");
    EXPECT_EQ(s.Etiquette2.texte(), cp1252("Titre de la séquence 1"));
    // A click on the title of the choice page chooses the number.
    s.Liste1.choisir(3);
    s.Texte1[0].focus();
    patienter();
    EXPECT_EQ(s.sequencecourante, 3);
    EXPECT_FALSE(s.Liste1.visible());
    EXPECT_EQ(s.Texte1[1].texte(), cp1252("1 à 10,"));
}

TEST_F(Sequences, WithoutAFileTheFirstSaveCreatesIt) {
    supprimerfichier(dossier.chemin + "sequence.qdr");
    sequence& s = ouvrir();
    EXPECT_EQ(s.Texte1[0].texte(), "");
    choisir(s, "3");
    EXPECT_EQ(s.Texte1[1].texte(), "");
    ecrire(focus(), "Nouvelle\r");
    ecrire(focus(), "5, 6");
    cliquer(s.Commande3[5].widget());
    patienter();
    const std::string f = fichier();
    ASSERT_EQ(f.size(), 13000u);
    EXPECT_EQ(f.substr(50, 25), "Nouvelle                 ");
    EXPECT_EQ(f.substr(1750, 375), enregistrement(" 5, 6,"));
    EXPECT_EQ(f.substr(0, 50) + f.substr(75, 1675) + f.substr(2125), std::string(13000 - 400, ' '));
}

TEST_F(Sequences, AFailedSaveSaysSoAndKeepsWhatWasTyped) {
    sequence& s = ouvrir();
    choisir(s, "12");
    ecrire(focus(), "Les polygones\r");
    ecrire(focus(), "23, 45-48");
    crochetavantremplacement = [](const std::string&) { return false; };
    for (int bouton : {5, 1, 3}) {
        SCOPED_TRACE(bouton);
        cliquer(s.Commande3[static_cast<size_t>(bouton)].widget());
        patienter();
        ASSERT_EQ(messages.vus.size(), 1u);
        EXPECT_EQ(messages.vus[0].texte,
                  "Impossible d'enregistrer\r\n" + dossier.chemin + "sequence.qdr");
        EXPECT_EQ(messages.vus[0].style, iconeattention);
        messages.vus.clear();
        EXPECT_TRUE(ecranouvert("sequence"));
        EXPECT_EQ(s.sequencecourante, 12);
        EXPECT_EQ(s.Texte1[0].texte(), "Les polygones");
        EXPECT_EQ(s.Texte1[1].texte(), cp1252("23, 45à48"));
        EXPECT_TRUE(s.Texte1[1].visible());
        EXPECT_EQ(identifications, 0);
        EXPECT_EQ(fichier(), avant);
    }
    // Once the folder takes it again, the same edits are saved.
    crochetavantremplacement = nullptr;
    cliquer(s.Commande3[5].widget());
    patienter();
    EXPECT_EQ(identifications, 1);
    EXPECT_EQ(fichier().substr(275, 25), "Les polygones            ");
    EXPECT_EQ(fichier().substr(1000 + 11 * 375, 375), enregistrement(" 23, 45 à 48,"));
}

TEST_F(Sequences, LeavingWithoutSavingWritesNothing) {
    sequence& s = ouvrir();
    choisir(s, "4");
    ecrire(focus(), "Perdu\r");
    ecrire(focus(), "1, 2");
    cliquer(s.Commande3[6].widget());
    patienter();
    EXPECT_FALSE(ecranouvert("sequence"));
    EXPECT_EQ(identifications, 1);
    EXPECT_EQ(fichier(), avant);
}
} // namespace

// What a close request asks about: a title or a list typed and not saved;
// saved as the save button saves it.
TEST_F(Sequences, ATypedTitleOrListIsWhatTheCloseRequestSaves) {
    sequence& s = ouvrir();
    EXPECT_FALSE(s.modifie()); // the choice page
    choisir(s, "12");
    EXPECT_FALSE(s.modifie());
    ecrire(focus(), "Les polygones");
    EXPECT_TRUE(s.modifie());
    EXPECT_TRUE(s.enregistrermodifications());
    EXPECT_FALSE(s.modifie());
    EXPECT_EQ(fichier().substr(275, 25), "Les polygones            ");
    ecrire(focus(), "\r23");
    EXPECT_TRUE(s.modifie());
}

// The sequence editor judges its lists by the menu editor's rule: a lesson
// beyond 500 or one not written is refused on saving, with its reason, and
// nothing is written until the list is corrected.
TEST_F(Sequences, AListNamingALessonThatDoesNotExistIsRefusedWithWhy) {
    supprimerfichier(dossier.chemin + "F449-456.qdr"); // lessons 449 to 456 not written
    struct Cas {
        const char* liste;
        const char* message; // "" saved
    } cas[] = {
        {"23, 600", "Les leçons suivantes ne sont pas acceptées : 600.\r\n"
                    "Les leçons sont numérotées de 1 à 500."},
        {"23, 450", "Les leçons suivantes ne sont pas acceptées : 450.\r\n"
                    "Cette leçon n'existe pas : aucun item n'y est écrit."},
        {"23, 448", ""},
    };
    sequence& s = ouvrir();
    choisir(s, "12");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.liste);
        messages.vus.clear();
        s.Texte1[1].visible(true);
        ligne(s.Texte1[1])->clear();
        s.Texte1[1].focus();
        ecrire(focus(), c.liste);
        const bool enregistre = s.enregistrersequence();
        EXPECT_EQ(enregistre, *c.message == 0);
        if (*c.message) {
            ASSERT_EQ(messages.vus.size(), 1u);
            EXPECT_EQ(messages.vus[0].texte, cp1252(c.message));
            EXPECT_EQ(fichier(), avant);
            EXPECT_EQ(focus(), s.Texte1[1].widget());
        } else {
            EXPECT_TRUE(messages.vus.empty());
            EXPECT_EQ(fichier().substr(1000 + 11 * 375, 375), enregistrement(" 23, 448,"));
        }
    }
}

// A title or a list that is full refuses the next character with why, and
// keeps what it holds.
TEST_F(Sequences, AFullFieldSaysWhyItRefusesACharacter) {
    sequence& s = ouvrir();
    choisir(s, "12");
    ligne(s.Texte1[0])->clear();
    ecrire(focus(), std::string(25, 'a'));
    EXPECT_TRUE(messages.vus.empty());
    ecrire(focus(), "b");
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].texte, cp1252("Le titre d'une séquence tient en 25 caractères."));
    EXPECT_EQ(s.Texte1[0].texte(), std::string(25, 'a'));
}
