// Sequences: the fixed records of the sequence file, the lesson-list syntax,
// the queue of a pupil's sequence and the normal form the editor stores.
#include "core/etat.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/sequences.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {
// Each test starts from the state initialiseretat sets; the tests put sequence.qdr into dossier
// and then expect the sequence functions to find it there, while a test that writes none meets the
// missing-file case.
class SequenceFichier : public ::testing::Test {
  protected:
    void SetUp() override { initialiseretat(); }
    DossierTemporaire dossier;
};

// A whole file whose list bytes tell where they come from: list s is " s," then
// the byte 'A' + s - 1 up to its end.
std::string fichiermarque() {
    // Titles fill bytes 0 to 799 (32 × 25), bytes 800 to 999 keep the '.' filler, and list s
    // starts at 1000 + (s − 1) × 375, so list 32 occupies bytes 12625 to 12999. The fill letters
    // are no digits, so list s reads as lesson s alone.
    std::string f(longueurfichiersequences, '.');
    for (int s = 1; s <= 32; ++s) {
        std::string liste = " " + std::to_string(s) + ",";
        liste.resize(longueurlistesequence, static_cast<char>('A' + s - 1));
        f.replace(1000 + (s - 1) * 375, 375, liste);
        std::string titre = "Titre " + std::to_string(s);
        titre.resize(25, ' ');
        f.replace((s - 1) * 25, 25, titre);
    }
    return f;
}
} // namespace

TEST(SequenceListe, LessonListsBecomeQueues) {
    struct Cas {
        const char* liste;
        const char* file;
    };
    // Each lesson becomes three digits of the queue: "45 à 48" gives 045046047048. An item or
    // range reaching 0 or past 500 vanishes whole, blanks inside a number join its digits, a
    // backward range is turned around, duplicates stay, empty items and letters drop, "-3"
    // vanishes while "+4" still gives lesson 4.
    const Cas cas[] = {
        {" 23, 45 \xE0 48, 55,                ", "023045046047048055"},
        {"48 \xE0 45", "045046047048"},
        {"45 \xE0 600", ""},
        {"0 \xE0 5", ""},
        {"600, 7", "007"},
        {"1 2, 3", "012003"},
        {"3, 1 \xE0 4", "003001002003004"},
        {"500\xE0"
         "499",
         "499500"},
        {",,7,,", "007"},
        {"-3, +4, x, \xE0 9", "004"},
        // A range with a missing or zero end gives nothing rather than lesson 0.
        {"5 \xE0 0", ""},
        {"9 \xE0", ""},
        {"", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.liste);
        EXPECT_EQ(fileliste(c.liste), c.file);
    }
    // 500 lessons of three digits each make 1500 bytes.
    EXPECT_EQ(fileliste("1 \xE0 500").size(), 1500u);
}

TEST(SequenceListe, ItemsAsWrittenForTheChooser) {
    // The chooser applies its own rules to the same items: keep them in order,
    // duplicates and backward ranges included.
    struct Cas {
        const char* liste;
        std::vector<std::vector<long>> pieces; // a, b, range
    };
    // Unlike fileliste, these pieces keep 0 as an item and leave a backward range as written; the
    // empty string and the empty item after a final comma each give a piece of zeros, and in " 1 2
    // à 1 5 à 9 ," the digits join into 12 à 15 and the 9 gives nothing.
    const Cas cas[] = {
        {"3, 1 \xE0 4", {{3, 0, 0}, {1, 4, 1}}},
        {"10 \xE0 8", {{10, 8, 1}}},
        {"0, 5", {{0, 0, 0}, {5, 0, 0}}},
        {" 1 2 \xE0 1 5 \xE0 9 ,", {{12, 15, 1}, {0, 0, 0}}},
        {"", {{0, 0, 0}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.liste);
        std::vector<std::vector<long>> lues;
        for (const PieceListe& p : piecesliste(c.liste))
            lues.push_back({p.a, p.b, p.intervalle});
        EXPECT_EQ(lues, c.pieces);
    }
}

TEST(SequenceListe, TheNormalFormAndTheCount) {
    struct Cas {
        const char* liste;
        int nombre;
        const char* normale;
    };
    // The normal form opens with a blank, separates items with ", ", ends with a comma and turns
    // backward ranges around, so "48à45,3" becomes " 45 à 48, 3,"; the count includes duplicates,
    // so "1 à 4, 3" gives 5, and a list with no valid item gives 0 and an empty form.
    const Cas cas[] = {
        {"23, 45 \xE0 48, 55", 6, " 23, 45 \xE0 48, 55,"},
        {"48\xE0"
         "45,3",
         5, " 45 \xE0 48, 3,"},
        {" 23, 45 \xE0 48, 55,    ", 6, " 23, 45 \xE0 48, 55,"},
        {"1 \xE0 4, 3", 5, " 1 \xE0 4, 3,"},
        {"0, 600, x, 5 \xE0 0", 0, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.liste);
        CompteListe r = nombrelecon(c.liste);
        EXPECT_EQ(r.nombre, c.nombre);
        EXPECT_EQ(r.normale, c.normale);
        // The stored normal form must give back the same queue as the list the teacher typed.
        EXPECT_EQ(fileliste(r.normale), fileliste(c.liste));
    }
}

TEST(SequenceListe, ARecordIsExactly375Bytes) {
    // " 23, 45 à 48, 55," is 17 bytes, the à being one byte, so 358 blanks pad it to 375.
    EXPECT_EQ(enregistrementsequence(" 23, 45 \xE0 48, 55,"),
              " 23, 45 \xE0 48, 55," + std::string(375 - 17, ' '));
    // 80 items of 5 characters do not fit: the blanks go, then it fits.
    std::string longue;
    for (int i = 0; i < 80; ++i)
        longue += " 123,";
    std::string sansblanc;
    for (int i = 0; i < 80; ++i)
        sansblanc += "123,";
    // 80 × " 123," is 400 bytes, too long; 80 × "123," is 320, padded with 55 blanks.
    EXPECT_EQ(enregistrementsequence(longue), sansblanc + std::string(375 - 320, ' '));
    std::string tropl;
    for (int i = 0; i < 100; ++i)
        tropl += " 123,";
    // Even without blanks, 100 items take 400 bytes; only the length of the result is pinned.
    EXPECT_EQ(enregistrementsequence(tropl).size(), 375u);
}

TEST_F(SequenceFichier, RecordsAreReadAtTheirFixedOffsets) {
    const std::string f = fichiermarque();
    dossier.ecrire("sequence.qdr", f);
    // positionsequence gives 1-based positions: reading at positionsequence(1) returns the bytes
    // from offset 1000, and one record of 375 further for each later sequence; liresequence(1,
    // 800) reads the title block.
    liresequence(positionsequence(1), 375);
    EXPECT_EQ(etat.listesequence, f.substr(1000, 375));
    liresequence(positionsequence(32), 375);
    EXPECT_EQ(etat.listesequence, f.substr(12625, 375));
    EXPECT_EQ(etat.listesequence.substr(0, 4), " 32,");
    liresequence(1, 800);
    EXPECT_EQ(etat.listesequence, f.substr(0, 800));
    EXPECT_EQ(etat.erreurfichier, 0);

    for (int s : {1, 17, 32}) {
        etat.numerosequence = static_cast<int16_t>(s);
        etat.positionfile = 4;
        etat.note = 50;
        // filesequence reads the record of etat.numerosequence, replaces the queue and restarts it
        // at position 0 with mark 100, whatever they held before.
        filesequence();
        std::string attendu = "00" + std::to_string(s);
        EXPECT_EQ(etat.filelecons, attendu.substr(attendu.size() - 3)) << s;
        EXPECT_EQ(etat.positionfile, 0);
        EXPECT_EQ(etat.note, 100);
    }
}

TEST_F(SequenceFichier, AShortFileReadsAsBlanksWhereItEnds) {
    // Sequence 1 whole, sequence 2 cut after " 7, 9 à", nothing after.
    dossier.ecrire("sequence.qdr", donneestest("lecons/sequence_courte.qdr"));
    struct Cas {
        int sequence;
        const char* file;
    };
    // A record cut by the end of the file is read padded with blanks to 375, and a dangling à adds
    // nothing, so sequence 2 gives lesson 7 alone; sequences lying wholly past the end give an
    // empty queue.
    for (Cas c : {Cas{1, "023045046047048055"}, Cas{2, "007"}, Cas{3, ""}, Cas{32, ""}}) {
        SCOPED_TRACE(c.sequence);
        etat.numerosequence = static_cast<int16_t>(c.sequence);
        filesequence();
        EXPECT_EQ(etat.filelecons, c.file);
        EXPECT_EQ(etat.listesequence.size(), 375u);
    }
    liresequence(positionsequence(2), 375);
    EXPECT_EQ(etat.listesequence, " 7, 9 \xE0" + std::string(375 - 7, ' '));
    liresequence(positionsequence(3), 375);
    EXPECT_EQ(etat.listesequence, std::string(375, ' '));
    liresequence(1, 800);
    // The first title, padded to 25 bytes, runs straight into the second.
    EXPECT_EQ(etat.listesequence.substr(0, 30), "Premiers pas             Suite");
}

TEST_F(SequenceFichier, WithoutAFileEverythingIsBlank) {
    // No sequence.qdr was written here: filesequence empties the queue, blanks the record and sets
    // erreurfichier to 1.
    etat.numerosequence = 4;
    etat.filelecons = "001";
    filesequence();
    EXPECT_EQ(etat.filelecons, "");
    EXPECT_EQ(etat.listesequence, std::string(375, ' '));
    EXPECT_EQ(etat.erreurfichier, 1);
    liresequence(1, 800);
    EXPECT_EQ(etat.listesequence, std::string(800, ' '));
}

TEST_F(SequenceFichier, WhoHasNoSequenceKeepsOrLosesHisQueue) {
    dossier.ecrire("sequence.qdr", fichiermarque());
    struct Cas {
        int16_t sequence;
        const char* file;
    };
    // 0: the pupil chooses, his queue stays; a number that is no sequence (a
    // damaged student file) gives no lessons rather than reading the titles.
    for (Cas c : {Cas{0, "001002"}, Cas{-1, ""}, Cas{33, ""}}) {
        SCOPED_TRACE(c.sequence);
        etat.filelecons = "001002";
        etat.positionfile = 2;
        etat.note = 40;
        etat.numerosequence = c.sequence;
        filesequence();
        EXPECT_EQ(etat.filelecons, c.file);
        // Every case resets position and mark, even when the queue is kept.
        EXPECT_EQ(etat.positionfile, 0);
        EXPECT_EQ(etat.note, 100);
    }
}

TEST_F(SequenceFichier, NoiseInTheFileGivesOnlyPlayableLessonNumbers) {
    // A fixed seed gives the same noise on every run, so a failure can be replayed.
    std::mt19937 hasard(11);
    std::string bruit(longueurfichiersequences, ' ');
    // Mostly digits, commas and "à", so that lists do come out of it.
    const std::string alphabet("0123456789, \xE0\xE0\x00\xFF-", 17);
    for (char& c : bruit)
        c = alphabet[hasard() % alphabet.size()];
    dossier.ecrire("sequence.qdr", bruit);
    size_t total = 0;
    for (int16_t s = 1; s <= 32; ++s) {
        etat.numerosequence = s;
        filesequence();
        // Whatever the bytes, the queue must split into three-digit lessons from 1 to 500.
        ASSERT_EQ(etat.filelecons.size() % 3, 0u);
        for (size_t i = 0; i < etat.filelecons.size(); i += 3) {
            int n = std::stoi(etat.filelecons.substr(i, 3));
            ASSERT_TRUE(n >= 1 && n <= 500) << etat.filelecons.substr(i, 3);
        }
        total += etat.filelecons.size();
    }
    EXPECT_GT(total, 0u);
}

TEST_F(SequenceFichier, TheEditorsRecordsAreWrittenInPlace) {
    const std::string blanc25(25, ' '), blanc375(375, ' ');
    // No file exists yet, so the editor's earlier view of sequence 2 is blank; the write creates
    // the whole 13000-byte file, blank everywhere but title 2 and record 2.
    ASSERT_EQ(ecriresequence(2, "Suite", enregistrementsequence(" 9 \xE0 11,"), blanc25, blanc375,
                             false)
                  .issue,
              Changement::faite);
    std::string f = dossier.lire("sequence.qdr");
    ASSERT_EQ(f.size(), 13000u);
    std::string titres(800, ' ');
    titres.replace(25, 5, "Suite");
    EXPECT_EQ(f.substr(0, 800), titres);
    EXPECT_EQ(f.substr(1375, 375), enregistrementsequence(" 9 \xE0 11,"));
    // Blanks from 800 up to record 2 at 1375 (575 bytes) and from 1750 to the end: 13000 − 800 −
    // 375 = 11825 bytes in all.
    EXPECT_EQ(f.substr(800, 575) + f.substr(1750), std::string(13000 - 1175, ' '));
    etat.numerosequence = 2;
    filesequence();
    EXPECT_EQ(etat.filelecons, "009010011");

    // Another record of an existing file: the rest is kept, byte for byte.
    std::string marque = fichiermarque();
    dossier.ecrire("sequence.qdr", marque);
    const std::string titre32 = marque.substr(31 * 25, 25), liste32 = marque.substr(12625, 375);
    ASSERT_EQ(ecriresequence(32, titre32, enregistrementsequence(" 4,"), titre32, liste32, false)
                  .issue,
              Changement::faite);
    marque.replace(12625, 375, enregistrementsequence(" 4,"));
    EXPECT_EQ(dossier.lire("sequence.qdr"), marque);

    // A write stopped before the file is replaced leaves the old one whole.
    crochetavantremplacement = [](const std::string&) { return false; };
    EXPECT_NE(ecriresequence(1, "Autre", enregistrementsequence(" 1,"), marque.substr(0, 25),
                             marque.substr(1000, 375), false)
                  .issue,
              Changement::faite);
    crochetavantremplacement = nullptr;
    EXPECT_EQ(etat.erreurfichier, 1);
    EXPECT_EQ(dossier.lire("sequence.qdr"), marque);
    // Sequence 33 lies beyond the 32 records and is refused.
    EXPECT_NE(ecriresequence(33, "", "", "", "", false).issue, Changement::faite);
}

TEST_F(SequenceFichier, TwoEditorsOnOneFileKeepEachOthersSequences) {
    // Two teachers opened the file; one saves sequence 30 with a title, the
    // other then sequence 31: both titles and both lists stay.
    std::string marque = fichiermarque();
    dossier.ecrire("sequence.qdr", marque);
    // Both read marque, the content the two teachers first loaded, not the file as it changes.
    auto titre = [&](int s) { return marque.substr(static_cast<size_t>(s - 1) * 25, 25); };
    auto liste = [&](int s) { return marque.substr(static_cast<size_t>(positionsequence(s) - 1), 375); };
    ASSERT_EQ(ecriresequence(30, "Trente", enregistrementsequence(" 7,"), titre(30), liste(30), false)
                  .issue,
              Changement::faite);
    // The second teacher's view of sequence 31 still matches the disk, so the other's change to 30
    // raises no conflict.
    ASSERT_EQ(ecriresequence(31, "Trente et un", liste(31), titre(31), liste(31), false).issue,
              Changement::faite);
    const std::string f = dossier.lire("sequence.qdr");
    EXPECT_EQ(f.substr(29 * 25, 6), "Trente");
    EXPECT_EQ(f.substr(30 * 25, 12), "Trente et un");
    EXPECT_EQ(f.substr(static_cast<size_t>(positionsequence(30) - 1), 375),
              enregistrementsequence(" 7,"));

    // The same sequence changed on both: nothing is written until the
    // teacher says which stays, and the other's version is there to show.
    EcritureSequence r =
        ecriresequence(30, "Mienne", enregistrementsequence(" 8,"), titre(30), liste(30), false);
    EXPECT_TRUE(r.conflit);
    EXPECT_EQ(r.titredisque.substr(0, 6), "Trente");
    EXPECT_EQ(dossier.lire("sequence.qdr"), f);
    // Passing the disk's versions as the view, with true as the last argument, lets this teacher's
    // version of 30 replace the other's, while 31 stays as it was.
    r = ecriresequence(30, "Mienne", enregistrementsequence(" 8,"), r.titredisque,
                       r.enregistrementdisque, true);
    EXPECT_EQ(r.issue, Changement::faite);
    EXPECT_EQ(dossier.lire("sequence.qdr").substr(29 * 25, 6), "Mienne");
    EXPECT_EQ(dossier.lire("sequence.qdr").substr(30 * 25, 12), "Trente et un");
}

TEST_F(SequenceFichier, TheShippedSequencesGiveQueuesOfLessonNumbers) {
    std::string f;
    // The shipped file must keep the full fixed layout of 13000 bytes.
    ASSERT_TRUE(lirefichier(cp1252(QUADRIVEL_DATA) + separateur + "sequence.qdr", f));
    ASSERT_EQ(f.size(), 13000u);
    dossier.ecrire("sequence.qdr", f);
    int remplies = 0;
    for (int s = 1; s <= 32; ++s) {
        etat.numerosequence = static_cast<int16_t>(s);
        filesequence();
        if (etat.filelecons.empty()) continue;
        ++remplies;
        ASSERT_EQ(etat.filelecons.size() % 3, 0u) << s;
        for (size_t i = 0; i < etat.filelecons.size(); i += 3) {
            int n = std::stoi(etat.filelecons.substr(i, 3));
            EXPECT_TRUE(n >= 1 && n <= 500) << s;
        }
    }
    // At least six of the shipped sequences must name lessons.
    EXPECT_GE(remplies, 6);
}
