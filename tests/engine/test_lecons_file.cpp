// The lesson queue: leconsuivante takes the retry list, then the queue, skips
// what cannot or need not be played, opens the player on the lesson, and at the
// end saves the pupil and goes back to the identification screen.
#include "core/etat.h"
#include "core/registre.h"
#include "engine/lecons.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
// Names of the screens built, in order of construction. SetUp clears it, and the registered
// factories append to it through Figurant.
std::vector<std::string> ouvertures;

// Stands for a real screen: records that it was opened and, like the real
// ones when they load, says which screen is up.
class Figurant : public Ecran {
  public:
    Figurant(const std::string& nom, int16_t numero) {
        ouvertures.push_back(nom);
        // The "resultat" screen is registered with number 0, so opening it leaves etat.ecranactif
        // unchanged.
        if (numero) etat.ecranactif = numero;
    }
};

// Statement line 1 of item k of lesson n is "Le\xE7on n item k".
std::string titreitem(int n, int k) {
    return "Le\xE7on " + std::to_string(n) + " item " + std::to_string(k);
}

class LeconSuivante : public ::testing::Test {
  protected:
    void SetUp() override {
        initialiseretat();
        viderregistre();
        ouvertures.clear();
        for (auto [nom, numero] : {std::pair<const char*, int16_t>{"Feuille1", 1},
                                   {"Feuille3", 3},
                                   {"Feuille4", 4},
                                   {"resultat", 0}}) {
            std::string n = nom;
            int16_t e = numero;
            // n and e are captured by value because they go out of scope when this loop pass ends,
            // while the factory is kept in the registry.
            enregistrerecran(n, [n, e] { return std::make_unique<Figurant>(n, e); });
        }
        fixerhasard(7);
        ecrirelecons(1);
        ecrirelecons(9);
    }
    // Clears the registry so that these factories, which write to ouvertures, are not used by
    // other tests.
    void TearDown() override { viderregistre(); }

    // A file of eight complete lessons; changer may spoil some items.
    void ecrirelecons(int premiere,
                      std::function<void(int lecon, int item, ItemLecon&)> changer = {}) {
        std::string texte;
        for (int n = premiere; n < premiere + 8; ++n)
            for (int k = 1; k <= 4; ++k) {
                ItemLecon it;
                it.enonce[1] = titreitem(n, k);
                it.demarches[1] = "Calcule.";
                it.operations[1] = "2+2";
                it.reponse = "4";
                if (changer) changer(n, k, it);
                texte += texteitem(it);
            }
        dossier.ecrire(nomfichierlecons(premiere), texte);
    }

    // What the player does when a lesson reaches 100 and "Continuer" is pressed.
    void finirlecon() {
        // Advances whichever list is being played. Resetting progression matters because a lesson
        // found at 100 is skipped as already finished.
        if (etat.enreprise)
            ++etat.positionreprise;
        else
            ++etat.positionfile;
        etat.progression = 0;
        leconsuivante();
    }

    bool fin() const {
        // The end is exactly one message with this text and title, shown with the player closed
        // and the identification screen open.
        return messages.vus.size() == 1 &&
               messages.vus[0].texte == cp1252("Tu as terminé les leçons choisies.") &&
               messages.vus[0].titre == "Message" && !ecranouvert("Feuille4") &&
               ecranouvert("Feuille1");
    }

    DossierTemporaire dossier;
    MessagesEnregistres messages;
};
} // namespace

TEST_F(LeconSuivante, OpensThePlayerOnTheLessonAtTheQueuePosition) {
    etat.ecranactif = 3;
    ouvrirecran("Feuille3");
    ouvrirecran("resultat");
    ouvertures.clear();
    // Entries are three digits each, so "003012" is lessons 3 and 12, and position 1 is the second
    // entry.
    etat.filelecons = "003012";
    etat.positionfile = 1;
    leconsuivante();
    EXPECT_EQ(ouvertures, std::vector<std::string>{"Feuille4"});
    EXPECT_FALSE(ecranouvert("Feuille3"));
    EXPECT_FALSE(ecranouvert("resultat"));
    EXPECT_EQ(etat.leconcourante, 12);
    // leconsuivante itself does not advance the position when the lesson there can be played.
    EXPECT_EQ(etat.positionfile, 1);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(etat.enonce[1][k], titreitem(12, k));
    EXPECT_TRUE(messages.vus.empty());
}

TEST_F(LeconSuivante, AResumedLessonKeepsItsScoresAndASkippedOneResetsThem) {
    ecrirelecons(1, [](int n, int k, ItemLecon& it) {
        if (n == 3 && k == 2) it.enonce[1] = ""; // no statement in lines 1 to 3
    });
    etat.filelecons = "004";
    etat.note = 60;
    etat.progression = 40;
    etat.itemcourant = 2;
    etat.penalite = 0.5f;
    // Lesson 4 at the current position is taken up again, so its score, progression and current
    // item stay.
    leconsuivante();
    EXPECT_EQ(etat.leconcourante, 4);
    EXPECT_EQ(etat.note, 60);
    EXPECT_EQ(etat.progression, 40);
    EXPECT_EQ(etat.itemcourant, 2);

    etat.filelecons = "003004";
    etat.positionfile = 0;
    etat.resultatsitems[2] = 2;
    // Lesson 3 has an item with no statement, so it is skipped. Moving on to lesson 4 starts it
    // afresh, resetting the score, progression, item results and penalty.
    leconsuivante();
    EXPECT_EQ(etat.leconcourante, 4);
    EXPECT_EQ(etat.positionfile, 1);
    EXPECT_EQ(etat.note, 100);
    EXPECT_EQ(etat.progression, 0);
    EXPECT_EQ(etat.itemcourant, 0);
    EXPECT_FLOAT_EQ(etat.penalite, 0.25f);
    EXPECT_EQ(etat.resultatsitems[2], 0);
    EXPECT_EQ(etat.enonce[1][1], titreitem(4, 1));
}

TEST_F(LeconSuivante, ALessonLastFinishedWithOneHundredIsSkipped) {
    // One character per lesson at index n-1, holding 48 plus the last score. Only 100 makes the
    // lesson count as done.
    etat.etatlecons[4] = static_cast<char>(48 + 99); // lesson 5: 99 is not enough
    etat.etatlecons[5] = static_cast<char>(48 + 100);
    etat.filelecons = "006005";
    leconsuivante();
    EXPECT_EQ(etat.leconcourante, 5);
    EXPECT_EQ(etat.positionfile, 1);
}

TEST_F(LeconSuivante, TheEndOfTheQueueIsToldUnlessASelfChooserJustIdentified) {
    struct Cas {
        const char* nom;
        int16_t ecran, sequence;
        const char* file;
        bool message;
    };
    const Cas cas[] = {
        {"from the player", 4, 0, "006", true},
        {"from the chooser", 3, 0, "006", true},
        {"identification, self-chooser", 1, 0, "006", false},
        {"identification, self-chooser, empty queue", 1, 0, "", false},
        {"identification, sequence pupil", 1, 5, "006", true},
        // A lesson that is looked at and found incomplete does not change who
        // called.
        {"identification, self-chooser, incomplete lesson", 1, 0, "020", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // State and open screens are global, so each case starts again from scratch.
        initialiseretat();
        ouvertures.clear();
        messages.vus.clear();
        fermertouslesecrans();
        // Every lesson of F17-24 lacks an answer in item 4, so lesson 20 is incomplete and is
        // skipped.
        ecrirelecons(17, [](int, int k, ItemLecon& it) {
            if (k == 4) it.reponse = "";
        });
        // 48+100 marks lesson 6 as finished with 100, so each queue here ends without a lesson
        // being played.
        etat.etatlecons[5] = static_cast<char>(148);
        etat.ecranactif = c.ecran;
        etat.numerosequence = c.sequence;
        etat.filelecons = c.file;
        leconsuivante();
        EXPECT_EQ(ouvertures, std::vector<std::string>{"Feuille1"});
        EXPECT_EQ(messages.vus.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_TRUE(fin());
        }
    }
}

// The end of the lessons is said over the identification card, not over an
// empty window.
TEST_F(LeconSuivante, TheEndIsSaidOverTheCard) {
    ecrirelecons(17);
    etat.numerosequence = 3;
    etat.filelecons = "005";
    etat.positionfile = 1;
    bool carte = false;
    // The replacement checks the screens at the moment the message is shown, then answers OK.
    remplacermessages([&carte](const std::string&, const std::string&, int) {
        carte = ecranouvert("Feuille1") && !ecranouvert("Feuille4");
        return static_cast<int>(reponseok);
    });
    leconsuivante();
    EXPECT_TRUE(carte);
}

TEST_F(LeconSuivante, TheRetryListComesBeforeTheQueue) {
    ecrirelecons(17);
    etat.listereprise = "012020";
    etat.filelecons = "005";
    std::vector<int> jouees;
    leconsuivante();
    // Bounded at five rounds so that a queue that never ends fails the test instead of hanging it.
    // Retry lessons are recorded as negative.
    for (int i = 0; i < 5 && ecranouvert("Feuille4"); ++i) {
        jouees.push_back(etat.leconcourante * (etat.enreprise ? -1 : 1));
        finirlecon();
    }
    EXPECT_EQ(jouees, (std::vector<int>{-12, -20, 5}));
    EXPECT_EQ(ouvertures,
              (std::vector<std::string>{"Feuille4", "Feuille4", "Feuille4", "Feuille1"}));
    EXPECT_TRUE(fin());
}

TEST_F(LeconSuivante, AnEntryOutsideTheLessonsStopsTheRetryList) {
    // The "600" entry stops the list, so 20 is never played and the retry position stays on the
    // bad entry.
    etat.listereprise = "012600020";
    etat.filelecons = "005";
    std::vector<int> jouees;
    leconsuivante();
    for (int i = 0; i < 5 && ecranouvert("Feuille4"); ++i) {
        jouees.push_back(etat.leconcourante);
        finirlecon();
    }
    EXPECT_EQ(jouees, (std::vector<int>{12, 5}));
    EXPECT_EQ(etat.positionreprise, 1);
}

TEST_F(LeconSuivante, ALessonLeftAtOneHundredIsNotPlayedAgain) {
    // Saved after the lesson reached 100 but before "Continuer".
    etat.filelecons = "003004";
    // Progression 100 at position 0 counts lesson 3 as done, so the queue moves on and the scores
    // are reset.
    etat.progression = 100;
    etat.note = 85;
    leconsuivante();
    EXPECT_EQ(etat.leconcourante, 4);
    EXPECT_EQ(etat.note, 100);
    EXPECT_EQ(etat.progression, 0);
}

TEST_F(LeconSuivante, UnplayableEntriesAreSkippedSilently) {
    // Outside 1..500, a file never written, a lesson left empty.
    ecrirelecons(1, [](int n, int, ItemLecon& it) {
        if (n == 5) it = ItemLecon{};
    });
    // Entries 000 and 501 are out of range, 017 has no file, 005 is empty, and "abc" is not a
    // number. Lesson 7 is at position 5.
    etat.filelecons = "000501017005abc007";
    leconsuivante();
    EXPECT_EQ(etat.leconcourante, 7);
    EXPECT_EQ(etat.positionfile, 5);
    EXPECT_EQ(etat.enonce[1][1], titreitem(7, 1));
    EXPECT_TRUE(messages.vus.empty());
    EXPECT_EQ(etat.erreurfichier, 0);
    EXPECT_EQ(etat.positionillisible, -1);
}

namespace {
std::string illisible(int n) {
    return cp1252("La leçon ") + std::to_string(n) +
           cp1252(" ne peut pas être lue : elle est passée pour aujourd'hui.");
}

// The queue position the pupil's file on disk holds.
int16_t positionenregistree(const std::string& chemin) {
    std::string contenu;
    if (!lirefichier(chemin, contenu)) return -100;
    // Reads into a separate state, with the current sequence number copied in before the read.
    // -100 and -200 mark a missing and an unparsable file.
    auto e = std::make_unique<Etat>();
    e->numerosequence = etat.numerosequence;
    if (lirecontenueleve(contenu, 0, *e) != 0) return -200;
    return e->positionfile;
}
} // namespace

TEST_F(LeconSuivante, AnUnreadableLessonIsPassedTodayAndOfferedAgainNextTime) {
    struct Cas {
        const char* quoi;
        int lecon;
        std::function<void(DossierTemporaire&)> abimer;
    };
    const std::vector<Cas> cas{
        {"cut short", 8,
         [](DossierTemporaire& d) { d.ecrire("F1-8.qdr", donneestest("lecons/tronque.qdr")); }},
        {"noise", 3,
         [](DossierTemporaire& d) { d.ecrire("F1-8.qdr", donneestest("lecons/binaire.qdr")); }},
        {"a folder", 4,
         [](DossierTemporaire& d) {
             supprimerfichier(d.chemin + "F1-8.qdr");
             creerdossier(d.chemin + "F1-8.qdr");
         }},
        {"empty", 2, [](DossierTemporaire& d) { d.ecrire("F1-8.qdr", ""); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        initialiseretat();
        messages.vus.clear();
        // Removes the folder left by the "a folder" case so that the lesson file can be written
        // again.
        supprimerdossier(dossier.chemin + "F1-8.qdr");
        ecrirelecons(1);
        c.abimer(dossier);
        etat.prenomeleve = "ANNE";
        etat.nomeleve = "MARTIN";
        etat.fichiereleve = dossier.chemin + "ANNAB.MAR";
        supprimerfichier(etat.fichiereleve);
        etat.sauverfichier = 1;
        etat.numerosequence = 5;
        // The lessons here are single digits, so "00" gives the three-digit entry, for example
        // "008".
        const std::string n = "00" + std::to_string(c.lecon);
        etat.filelecons = "001" + n + "012";
        etat.positionfile = 1;
        etat.ecranactif = 4;

        // The lesson is said and passed; the next one plays.
        leconsuivante();
        ASSERT_EQ(messages.vus.size(), 1u);
        EXPECT_EQ(messages.vus[0].texte, illisible(c.lecon));
        EXPECT_EQ(etat.leconcourante, 12);
        EXPECT_EQ(etat.positionfile, 2);

        // Meeting it again today says nothing more; the end of the queue
        // keeps the pupil before it.
        etat.positionfile = 1;
        leconsuivante();
        EXPECT_EQ(messages.vus.size(), 1u);
        EXPECT_EQ(etat.leconcourante, 12);
        finirlecon();
        ASSERT_EQ(messages.vus.size(), 2u);
        EXPECT_EQ(messages.vus[1].texte, cp1252("Tu as terminé les leçons choisies."));
        // The saved position still points at the unreadable lesson, so the next session starts
        // from it.
        EXPECT_EQ(positionenregistree(dossier.chemin + "ANNAB.MAR"), 1);

        // Next time, with the file mended, the lesson is offered.
        nouvellesession();
        // A new session forgets the lessons passed as unreadable.
        EXPECT_TRUE(etat.leconsillisibles.empty());
        supprimerdossier(dossier.chemin + "F1-8.qdr");
        ecrirelecons(1);
        etat.filelecons = "001" + n + "012";
        etat.positionfile = 1;
        leconsuivante();
        EXPECT_EQ(etat.leconcourante, c.lecon);
        EXPECT_EQ(etat.enonce[1][1], titreitem(c.lecon, 1));
        EXPECT_EQ(messages.vus.size(), 2u);
    }
}

TEST_F(LeconSuivante, ADataFolderOutOfReachPassesEveryLessonAndKeepsThePlace) {
    // No lesson file can be found under this folder. Unlike the silently skipped missing file
    // above, each lesson here is reported as unreadable before the end message.
    etat.dossierlogiciel = dossier.chemin + "partage" + separateur;
    etat.prenomeleve = "ANNE";
    etat.nomeleve = "MARTIN";
    etat.fichiereleve = dossier.chemin + "ANNAB.MAR";
    etat.sauverfichier = 1;
    etat.numerosequence = 5;
    etat.filelecons = "001003012";
    etat.positionfile = 1;
    etat.ecranactif = 4;
    leconsuivante();
    ASSERT_EQ(messages.vus.size(), 3u);
    EXPECT_EQ(messages.vus[0].texte, illisible(3));
    EXPECT_EQ(messages.vus[1].texte, illisible(12));
    EXPECT_EQ(messages.vus[2].texte, cp1252("Tu as terminé les leçons choisies."));
    EXPECT_TRUE(ecranouvert("Feuille1"));
    EXPECT_EQ(positionenregistree(etat.fichiereleve), 1);
}

TEST_F(LeconSuivante, ACodedFirstItemMakesACodedLesson) {
    // A first statement line of exactly "/" makes the answer "705" the lesson code.
    ecrirelecons(9, [](int n, int k, ItemLecon& it) {
        if (n == 11 && k == 1) {
            it.enonce[1] = "/";
            it.enonce[2] = "Mesure l'angle.";
            it.reponse = "705";
        }
    });
    etat.filelecons = "011";
    leconsuivante();
    ASSERT_TRUE(ecranouvert("Feuille4"));
    EXPECT_EQ(codelecon(), 705);
}

TEST_F(LeconSuivante, TheStudentFileIsWrittenAtTheEndOfTheQueue) {
    struct Cas {
        int16_t sauver, sequence;
        bool ecrit;
        int16_t sauverapres;
    };
    // The queue is empty, so each call goes straight to the end. The file is written only when
    // sauverfichier is 1, and the flag drops to 0 only for a sequence pupil.
    for (Cas c : {Cas{1, 5, true, 0}, Cas{1, 0, true, 1}, Cas{0, 5, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.sauver) + " " + std::to_string(c.sequence));
        initialiseretat();
        etat.prenomeleve = "ANNE";
        etat.nomeleve = "MARTIN";
        etat.fichiereleve = dossier.chemin + "ANNAB.MAR";
        supprimerfichier(etat.fichiereleve);
        etat.sauverfichier = c.sauver;
        etat.numerosequence = c.sequence;
        etat.ecranactif = 4;
        leconsuivante();
        EXPECT_EQ(ouvrable(etat.fichiereleve), c.ecrit);
        EXPECT_EQ(etat.sauverfichier, c.sauverapres);
    }
}

TEST_F(LeconSuivante, ABrokenQueueEndsInsteadOfLooping) {
    struct Cas {
        const char* file;
        int16_t position;
    };
    // Negative or too large positions, an entry shorter than three digits, and non-digit bytes
    // each lead to exactly one screen opening. The NUL ends the C string, so the queue is just
    // "\xFF".
    for (Cas c : {Cas{"003", -5}, Cas{"003", 32767}, Cas{"03", 0}, Cas{"\xFF\x00\x01", 0}}) {
        SCOPED_TRACE(c.position);
        ouvertures.clear();
        messages.vus.clear();
        etat.ecranactif = 4;
        etat.filelecons = c.file;
        etat.positionfile = c.position;
        leconsuivante();
        EXPECT_EQ(ouvertures.size(), 1u);
    }
    // A status string cut short (a damaged student file) means "never finished".
    etat.etatlecons = "##";
    etat.filelecons = "003";
    etat.positionfile = 0;
    leconsuivante();
    EXPECT_EQ(etat.leconcourante, 3);
    EXPECT_TRUE(ecranouvert("Feuille4"));
}
