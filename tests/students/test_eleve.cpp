/*
 * Tests the pupil file code. It covers how a pupil's two names become a file name and how a group
 * number becomes a folder name. It checks that the 28-line CR LF file is written byte for byte
 * from the global etat and read back into it, including cut, damaged and odd input. It checks
 * saving, with its retry and cancel answers given through recorded messages and a write hook that
 * can interrupt the replacement of the old file. It ends with folder making, deleting, group
 * counting, sorting and message texts. The helpers split, cut and edit fixture files, take a
 * snapshot of the fields a read fills, and set two known states.
 */
#include "core/etat.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

// Files in the test data folder "eleves", such as "bon", "tronque", "abime", "longues" and
// "octets".
std::string fixture(const std::string& nom) {
    return donneestest(std::string("eleves") + separateur + nom);
}

// The lines of a student file (CR LF ended), 1-based: lignes[0] is unused.
std::vector<std::string> lignes(const std::string& fichier) {
    // The empty first element makes each index equal its line number. Text after the last CR LF is
    // dropped, so a file with no final line end loses its last line here.
    std::vector<std::string> l{""};
    size_t d = 0;
    // Each search starts just past the two-byte CR LF of the line before.
    for (size_t f; (f = fichier.find("\r\n", d)) != std::string::npos; d = f + 2)
        l.push_back(fichier.substr(d, f - d));
    return l;
}

std::string assembler(const std::vector<std::string>& l, size_t jusqua) {
    std::string s;
    for (size_t i = 1; i <= jusqua && i < l.size(); ++i)
        s += l[i] + "\r\n";
    return s;
}

// l.at throws when the line does not exist. The whole file is then rebuilt with one line changed.
std::string remplacer(const std::string& fichier, size_t ligne, const std::string& par) {
    auto l = lignes(fichier);
    l.at(ligne) = par;
    return assembler(l, l.size() - 1);
}

// What the student file puts into the state, line by line (lines 13 and 14
// carry nothing).
using Champs = std::array<std::string, 19>;
// Slot 0 and slots 13 and 14 stay empty, and slots 15 to 18 hold resultatsitems[1..4]. Comparing
// whole arrays then shows exactly which lines a read changed.
Champs champs(const Etat& e) {
    Champs c;
    c[1] = e.prenomeleve;
    c[2] = e.nomeleve;
    c[3] = std::to_string(e.positionfile);
    c[4] = std::to_string(e.itemcourant);
    c[5] = e.filelecons;
    c[6] = std::to_string(e.numerosequence);
    c[7] = e.etatlecons;
    c[8] = std::to_string(e.progression);
    c[9] = std::to_string(e.note);
    // The penalty is compared in hundredths because a float read back may not equal the written
    // one bit for bit. For example, 0.5f gives "50".
    c[10] = std::to_string(std::lround(e.penalite * 100));
    c[11] = std::to_string(e.reprisepermise);
    c[12] = e.lignehistorique;
    for (int i = 1; i <= 4; ++i)
        c[14 + i] = std::to_string(e.resultatsitems[i]);
    return c;
}

// A state that no line of the good file matches, to see which fields a read
// replaced. No item is under way, so nothing is lowered after the read.
void etatconnu() {
    // Every value differs from the good file's line for the same field. After a read, each field
    // then shows whether it came from the file or was left alone.
    initialiseretat();
    etat.prenomeleve = "AVANT";
    etat.nomeleve = "AVANT";
    etat.positionfile = 9;
    etat.itemcourant = 0;
    etat.filelecons = "999";
    etat.numerosequence = 7;
    etat.etatlecons = std::string(505, 'Z');
    etat.progression = 11;
    etat.note = 22;
    etat.penalite = 0.33f;
    etat.reprisepermise = 0;
    etat.lignehistorique = "0011";
    etat.resultatsitems = {0, 1, 1, 1, 1};
}

// The status of the good file: lessons 23 (100), 45 (66) and 400 (5) finished.
std::string etatlecons(bool avec400 = true) {
    // Position i - 1 holds lesson i, and '#' stands for a lesson not finished. The value 148 is 48
    // + 100, following the 48 + mark pattern of the next lines.
    std::string s(505, '#');
    s[22] = static_cast<char>(148);
    s[44] = static_cast<char>(48 + 66);
    // Without lesson 400 this is what the cut fixture reads as, because its status line stops
    // before position 399.
    if (avec400) s[399] = static_cast<char>(48 + 5);
    return s;
}

// The pupil of the good file, as the program holds him.
void eleveconnu() {
    // sauvereleve turns this state into the exact bytes of fixture "bon".
    initialiseretat();
    etat.prenomeleve = cp1252("MARIE-ÈVE");
    etat.nomeleve = "O'NEIL";
    etat.positionfile = 2;
    etat.itemcourant = 3;
    // The queue is a run of three-digit lesson numbers: 023, 045, 046, 047.
    etat.filelecons = "023045046047";
    etat.numerosequence = 0;
    etat.conserverchoix = -1;
    etat.etatlecons = etatlecons();
    etat.progression = 40;
    etat.note = 85;
    etat.penalite = 0.5f;
    etat.reprisepermise = -1;
    // The literal is split so the hex escape \x94 ends there and does not take the digits 0, 4 and
    // 5 that follow.
    etat.lignehistorique = "023\x94"
                           "045r4005";
    // Index 0 is unused; items 1 to 4 follow.
    etat.resultatsitems = {0, 2, 2, 1, 0};
}

} // namespace

TEST(EleveNom, FileNameFromTheTwoNames) {
    struct Cas {
        const char* prenom;
        const char* nom;
        const char* fichier;
    };
    const Cas cas[] = {
        {"MARIE-ÈVE", "O'NEIL", "MAREOONE.C7N"},
        {"JEAN", "DUPONT", "JEAB8DUP.EGK"},
        {"ZOÉ", "LI", "ZOECELI.BFF"},
        {"ÉLODIE", "CÔTÉ", "ELODCCOT.CLK"},
        // Other accented letters are skipped, not folded.
        {"NOËL", "ÆLBERT", "NOLB9LBE.C9I"},
        // Digits count 1..10 and are kept in the part.
        {"LÉO2", "MARTIN", "LEOB3MAR.D1K"},
        // Names made only of skipped characters: empty part, code AA.
        {"---", "' '", "AA.AAA"},
        {"ANNE", "-", "ANNCC.AAE"},
        // Lower case is read as upper case.
        {"jean", "dupont", "JEAB8DUP.EGK"},
        // Only the first 24 characters count.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", "ABCPAZZZ.YAW"},
    };
    // Names go through cp1252 because the program holds them in that encoding. This also lets
    // accented letters reach calculernomfichier as single bytes.
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.prenom) + " " + c.nom);
        EXPECT_EQ(calculernomfichier(cp1252(c.prenom), cp1252(c.nom)).nom, c.fichier);
    }
}

// Besides the full path, nomfichier leaves the last-name part in tampon and the code in tampon2.
TEST(EleveNom, nomfichierSetsThePathAndLeavesTheLastNamePartAndCode) {
    initialiseretat();
    etat.dossiergroupe = std::string("ECOLE") + separateur + "qdr#07" + separateur;
    etat.prenomeleve = cp1252("MARIE-ÈVE");
    etat.nomeleve = "O'NEIL";
    nomfichier();
    EXPECT_EQ(etat.fichiereleve, etat.dossiergroupe + "MAREOONE.C7N");
    EXPECT_EQ(etat.tampon, "ONE");
    EXPECT_EQ(etat.tampon2, "C7");
}

// Numbers of one digit get a leading 0. An empty group still gives "qdr#" followed by one 0.
TEST(EleveNom, GroupFolderHasTwoDigits) {
    const std::pair<const char*, const char*> cas[] = {
        {"7", "qdr#07"}, {"45", "qdr#45"}, {"05", "qdr#05"}, {"0", "qdr#00"}, {"", "qdr#0"}};
    for (auto [groupe, dossier] : cas)
        EXPECT_EQ(nomdossiergroupe(groupe), dossier) << groupe;
}

// This is a round trip. The written file must equal the fixture, with 29 entries meaning 28 lines.
// It is then read with mode 0 over etatconnu's values, and every field must come back.
TEST(EleveFichier, WrittenByteForByteAndReadBack) {
    DossierTemporaire d;
    MessagesEnregistres messages;
    eleveconnu();
    std::string chemin = d.chemin + "MAREOONE.C7N";
    sauvereleve(chemin);
    EXPECT_EQ(etat.erreurfichier, 0);
    EXPECT_TRUE(messages.vus.empty());
    std::string ecrit = d.lire("MAREOONE.C7N");
    EXPECT_EQ(ecrit, fixture("bon"));
    EXPECT_EQ(lignes(ecrit).size(), 29u);

    Champs attendu = champs(etat);
    etatconnu();
    lireeleve(chemin, 0);
    EXPECT_EQ(etat.erreurfichier, 0);
    EXPECT_EQ(champs(etat), attendu);
    // The float is checked apart from champs, which only compares it rounded to hundredths.
    EXPECT_FLOAT_EQ(etat.penalite, 0.5f);
}

// Numbers are written with a leading space when not negative and a trailing space in every case,
// so -1 gives "-1 ". The penalty 0.35f is written as 35 hundredths.
TEST(EleveFichier, NegativeNumbersAndThePenaltyInHundredths) {
    eleveconnu();
    etat.numerosequence = -1;
    etat.penalite = 0.35f;
    auto l = lignes(contenueleve(etat));
    EXPECT_EQ(l[6], "-1 ");
    EXPECT_EQ(l[10], " 35 ");
    EXPECT_EQ(l[11], "-1 ");
}

TEST(EleveFichier, CutAfterEachLineKeepsWhatWasRead) {
    const std::string bon = fixture("bon");
    const auto l = lignes(bon);
    ASSERT_EQ(l.size(), 29u);
    etatconnu();
    const Champs avant = champs(etat);
    ASSERT_EQ(lirecontenueleve(bon, 0, etat), 0);
    const Champs complet = champs(etat);
    for (size_t k = 0; k <= 28; ++k) {
        SCOPED_TRACE("cut after line " + std::to_string(k));
        etatconnu();
        EXPECT_EQ(lirecontenueleve(assembler(l, k), 0, etat), k == 28 ? 0 : 2);
        Champs lu = champs(etat);
        for (size_t ligne = 1; ligne < lu.size(); ++ligne)
            EXPECT_EQ(lu[ligne], ligne <= k ? complet[ligne] : avant[ligne]) << "line " << ligne;
    }
}

TEST(EleveFichier, CutInsideTheStatusLine) {
    etatconnu();
    EXPECT_EQ(lirecontenueleve(fixture("tronque"), 0, etat), 2);
    EXPECT_EQ(etat.filelecons, "023045046047");
    // What is there is kept; the lessons after the cut read as never finished.
    EXPECT_EQ(etat.etatlecons, etatlecons(false));
    EXPECT_EQ(etat.progression, 11);
}

// Every damaged input must leave a 505-character status. The item under way is lowered to 0 when
// it is out of range or when the item before it is not done. A started item 3 with result 0 falls
// back to 2.
TEST(EleveFichier, DamagedFilesNeverCrashTheReader) {
    const std::string bon = fixture("bon");
    struct Cas {
        const char* quoi;
        std::string contenu;
        int erreur;
        int itemcourant; // -1: not checked
    };
    const Cas cas[] = {
        {"no line end after the last line", fixture("sansfin"), 0, 3},
        {"a number that is not one", fixture("abime"), 2, 3},
        {"empty file", "", 2, -1},
        {"item 9 under way", remplacer(bon, 4, " 9 "), 0, 0},
        {"item -1 under way", remplacer(bon, 4, "-1 "), 0, 0},
        {"item 5 with item 4 not done", remplacer(bon, 4, " 5 "), 0, 0},
        {"item past 16 bits", remplacer(bon, 4, " 40000 "), 2, 0},
        {"item 3 started, not done", remplacer(bon, 17, " 0 "), 0, 2},
        {"item 1 started, not done", remplacer(remplacer(bon, 4, " 1 "), 15, " 0 "), 0, 0},
        {"a CR alone inside the first name", remplacer(bon, 1, "JEAN\rPIERRE"), 2, 0},
        {"line ends LF alone",
         [&] {
             // Erasing the CR of each CR LF leaves lines ended by LF alone. Each search starts
             // again from the start of the string.
             std::string s = bon;
             for (size_t p; (p = s.find("\r\n")) != std::string::npos;)
                 s.erase(p, 1);
             return s;
         }(),
         0, 3},
        {"extra lines after the 28th", bon + "X\r\n 5 \r\n", 0, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        etatconnu();
        EXPECT_EQ(lirecontenueleve(c.contenu, 0, etat), c.erreur);
        // A value of -1 means the case does not check the item.
        if (c.itemcourant >= 0) {
            EXPECT_EQ(etat.itemcourant, c.itemcourant);
        }
        EXPECT_EQ(etat.etatlecons.size(), 505u);
    }
}

// A 3000-character first name and an 8000-character history are kept whole, while the status is
// cut to 505 characters.
TEST(EleveFichier, LongLinesAndOddBytesAreReadAsTheyAre) {
    etatconnu();
    EXPECT_EQ(lirecontenueleve(fixture("longues"), 0, etat), 0);
    EXPECT_EQ(etat.prenomeleve, std::string(3000, 'A'));
    EXPECT_EQ(etat.etatlecons, etatlecons()); // cut to its 505 characters
    EXPECT_EQ(etat.lignehistorique.size(), 8000u);

    etatconnu();
    EXPECT_EQ(lirecontenueleve(fixture("octets"), 0, etat), 0);
    // The literal is split so \xFF does not take the hex digit E. The length 6 is given because
    // the name holds a NUL byte.
    EXPECT_EQ(etat.prenomeleve, std::string("AN\0N\xFF"
                                            "E",
                                            6));
    EXPECT_EQ(etat.itemcourant, 0); // line 4 holds 9
    EXPECT_EQ(etat.filelecons, std::string("\x81\x8D\0", 3));
    EXPECT_EQ(etat.etatlecons.substr(0, 4), std::string("\0\xFF\x01#", 4));
    EXPECT_EQ(etat.lignehistorique, std::string("\0\0\x7F", 3));
}

// A missing file sets error 1 and a path naming a folder sets error 2. Neither changes any field.
TEST(EleveFichier, OpenFailuresGiveOne) {
    DossierTemporaire d;
    etatconnu();
    const Champs avant = champs(etat);
    lireeleve(d.chemin + "ABSENT.XYZ", 0);
    EXPECT_EQ(etat.erreurfichier, 1);
    // A folder where a pupil's file is named is a damaged file, not a pupil
    // to register.
    lireeleve(d.chemin, 0);
    EXPECT_EQ(etat.erreurfichier, 2);
    EXPECT_EQ(champs(etat), avant);
}

TEST(EleveFichier, NamesOnlyLeavesEverythingElse) {
    DossierTemporaire d;
    d.ecrire("MAREOONE.C7N", fixture("bon"));
    etatconnu();
    // An item under way whose result is 0 must not be lowered by reading
    // another pupil's names.
    etat.itemcourant = 3;
    etat.resultatsitems[3] = 0;
    Champs attendu = champs(etat);
    attendu[1] = cp1252("MARIE-ÈVE");
    attendu[2] = "O'NEIL";
    lireeleve(d.chemin + "MAREOONE.C7N", 1);
    EXPECT_EQ(etat.erreurfichier, 0);
    EXPECT_EQ(champs(etat), attendu);

    etatconnu();
    // A file holding only the first name still sets it, returns 2 and keeps the last name.
    EXPECT_EQ(lirecontenueleve("JEAN\r\n", 1, etat), 2);
    EXPECT_EQ(etat.prenomeleve, "JEAN");
    EXPECT_EQ(etat.nomeleve, "AVANT");
}

TEST(EleveSauvegarde, SelfChoosersQueueKeptOnlyWhenTheSettingSaysSo) {
    struct Cas {
        int sequence, conserver;
        const char* ligne5;
    };
    const Cas cas[] = {{0, 0, ""}, {0, -1, "023045046047"}, {3, 0, "023045046047"}};
    DossierTemporaire d;
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.sequence) + " " + std::to_string(c.conserver));
        eleveconnu();
        // Each case starts with the previous case's file removed.
        supprimerfichier(d.chemin + "F");
        etat.numerosequence = static_cast<int16_t>(c.sequence);
        etat.conserverchoix = static_cast<int16_t>(c.conserver);
        sauvereleve(d.chemin + "F");
        auto l = lignes(d.lire("F"));
        EXPECT_EQ(l.at(5), c.ligne5);
        EXPECT_EQ(l.at(3), " 2 ");
    }
}

// When the lesson under way is on the retry list, the save writes item 0, progression 0, note 100,
// penalty 25 and result 0 for item 1. Otherwise it writes eleveconnu's values.
TEST(EleveSauvegarde, LessonFromTheRetryListIsNotKeptHalfDone) {
    DossierTemporaire d;
    for (bool reprise : {false, true}) {
        SCOPED_TRACE(reprise);
        eleveconnu();
        supprimerfichier(d.chemin + "F");
        etat.listereprise = reprise ? "045" : "";
        etat.leconcourante = 45;
        sauvereleve(d.chemin + "F");
        auto l = lignes(d.lire("F"));
        EXPECT_EQ(l.at(4), reprise ? " 0 " : " 3 ");
        EXPECT_EQ(l.at(8), reprise ? " 0 " : " 40 ");
        EXPECT_EQ(l.at(9), reprise ? " 100 " : " 85 ");
        EXPECT_EQ(l.at(10), reprise ? " 25 " : " 50 ");
        EXPECT_EQ(l.at(15), reprise ? " 0 " : " 2 ");
        EXPECT_EQ(l.at(7), etatlecons()); // finished lessons stay
    }
}

TEST(EleveSauvegarde, NothingWrittenWithoutAPathOrAName) {
    DossierTemporaire d;
    MessagesEnregistres messages;
    // The three cases are an empty path, an empty first name and an empty last name. None of them
    // may write a file or show a message.
    for (int cas = 0; cas < 3; ++cas) {
        eleveconnu();
        if (cas == 1) etat.prenomeleve.clear();
        if (cas == 2) etat.nomeleve.clear();
        sauvereleve(cas == 0 ? "" : d.chemin + "F");
        EXPECT_FALSE(ouvrable(d.chemin + "F")) << cas;
    }
    EXPECT_TRUE(messages.vus.empty());
}

// The recorded answers are Retry and then Cancel. A missing group folder gives one message and is
// not made again. A path naming a folder, or an interrupted replacement, gives the disk message
// twice. In every case the old file stays.
TEST(EleveSauvegarde, WriteFailureAsksRetryThenCancelAndKeepsTheOldFile) {
    // A pupil who read his file saves it again: when it cannot be written he
    // is asked to retry; when his group folder is gone (his teacher deleted
    // the group) he is told, and nothing is made again.
    DossierTemporaire d;
    const std::string ancien = fixture("bon");
    struct Cas {
        const char* quoi;
        std::string chemin;
        bool interrompu, supprime;
    };
    const Cas cas[] = {
        {"group folder gone", d.chemin + "qdr#08" + separateur + "F", false, true},
        {"path names a folder", d.chemin + "DOSSIER", false, false},
        {"replacement interrupted", d.chemin + "F", true, false},
    };
    creerdossier(d.chemin + "DOSSIER");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        d.ecrire("F", ancien);
        MessagesEnregistres messages;
        messages.reponses = {reponsereessayer, reponseannuler};
        int tentatives = 0;
        // Returning false stops the save just before the new file takes the old one's place.
        CrochetEcriture crochet([&](const std::string&) {
            ++tentatives;
            return !c.interrompu;
        });
        eleveconnu();
        // Setting elevelu and sauverfichier to 1 makes the save run as it does for a pupil who has
        // read his file.
        etat.elevelu = ancien;
        etat.prenomeleve = "JEAN";
        etat.sauverfichier = 1;
        sauvereleve(c.chemin);
        EXPECT_EQ(etat.erreurfichier, 1);
        if (c.supprime) {
            ASSERT_EQ(messages.vus.size(), 1u);
            EXPECT_NE(messages.vus[0].texte.find(cp1252("a été supprimée")), std::string::npos);
            EXPECT_EQ(etat.sauverfichier, 0); // not written again this session
            EXPECT_FALSE(existedossier(d.chemin + "qdr#08"));
            continue;
        }
        ASSERT_EQ(messages.vus.size(), 2u);
        for (const MessageVu& m : messages.vus) {
            EXPECT_EQ(m.texte, cp1252("Impossible d'écrire sur le disque."));
            EXPECT_EQ(m.titre, "Message");
            EXPECT_EQ(m.style, iconeattention | boutonsreessayerannuler);
        }
        if (c.interrompu) {
            // Two attempts mean the first try plus the one that followed Retry.
            EXPECT_EQ(tentatives, 2); // Retry wrote again
        }
        EXPECT_EQ(d.lire("F"), ancien);
        EXPECT_TRUE(existedossier(d.chemin + "DOSSIER"));
    }
}

TEST(EleveSauvegarde, RetryThatSucceedsWritesTheFile) {
    DossierTemporaire d;
    MessagesEnregistres messages;
    messages.reponses = {reponsereessayer};
    int tentatives = 0;
    // The first attempt fails and the second goes through, so a single message, answered Retry,
    // leads to a complete file.
    CrochetEcriture crochet([&](const std::string&) { return ++tentatives > 1; });
    eleveconnu();
    sauvereleve(d.chemin + "F");
    EXPECT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(etat.erreurfichier, 0);
    EXPECT_EQ(d.lire("F"), fixture("bon"));
}

TEST(EleveSauvegarde, ReplacementInterruptedAtAnyMomentLeavesOneWholeFile) {
    // Just before the new file takes the old one's place, the old file is
    // still whole and the new one is already complete beside it: a crash at
    // that moment loses nothing, and the old pupil reads back.
    DossierTemporaire d;
    MessagesEnregistres messages;
    const std::string ancien = fixture("bon");
    d.ecrire("MAREOONE.C7N", ancien);
    eleveconnu();
    etat.elevelu = ancien; // as read
    etat.note = 60;
    const std::string nouveau = contenueleve(etat);
    bool vu = false;
    // The hook checks the state at that moment: the old file is still whole, and the temporary
    // file already holds the full new content.
    CrochetEcriture crochet([&](const std::string& temporaire) {
        vu = true;
        EXPECT_EQ(d.lire("MAREOONE.C7N"), ancien);
        std::string t;
        EXPECT_TRUE(lirefichier(temporaire, t));
        EXPECT_EQ(t, nouveau);
        return false;
    });
    sauvereleve(d.chemin + "MAREOONE.C7N");
    EXPECT_TRUE(vu);
    etatconnu();
    lireeleve(d.chemin + "MAREOONE.C7N", 0);
    EXPECT_EQ(etat.erreurfichier, 0);
    // The note 85 is the old file's, not the 60 of the save that was interrupted.
    EXPECT_EQ(etat.note, 85);
}

TEST(EleveSauvegarde, DisketteGetsItsGroupFolderFirst) {
    // On a diskette the group folder may not exist yet: it is made, and when
    // the drive itself is missing the pupil is asked to retry. (Here the drive
    // is a folder "A:" of the working folder.)
    DossierTemporaire d;
    const std::string chemin = std::string("a:") + separateur + "qdr#05" + separateur + "F";
    std::vector<std::string> vus;
    // Answering the message by making "a:" and choosing Retry lets the second attempt find the
    // drive. That attempt also makes the group folder qdr#05.
    remplacermessages([&](const std::string& texte, const std::string&, int) {
        vus.push_back(texte);
        creerdossier("a:");
        return static_cast<int>(reponsereessayer);
    });
    eleveconnu();
    sauvereleve(chemin);
    remplacermessages({});
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0], cp1252("Impossible d'écrire sur la disquette."));
    EXPECT_EQ(etat.erreurfichier, 0);
    EXPECT_EQ(d.lire(chemin), fixture("bon"));
}

TEST(EleveDossiers, creerdossiersMakesEveryLevel) {
    DossierTemporaire d;
    initialiseretat();
    etat.dossiereleves = d.chemin + "ECOLE" + separateur + "ELEVES" + separateur;
    // All levels of ECOLE/ELEVES are made in one call.
    creerdossiers();
    EXPECT_TRUE(existedossier(etat.dossiereleves));
    creerdossiers(); // already there: nothing to do, nothing breaks
    EXPECT_TRUE(existedossier(etat.dossiereleves));
}

TEST(EleveDossiers, effacerfichierSaysWhetherItDeleted) {
    DossierTemporaire d;
    d.ecrire("F", "x");
    // After a deletion erreurfichier is 0. Deleting the same file again sets it to 1.
    effacerfichier(d.chemin + "F");
    EXPECT_EQ(etat.erreurfichier, 0);
    EXPECT_FALSE(ouvrable(d.chemin + "F"));
    effacerfichier(d.chemin + "F");
    EXPECT_EQ(etat.erreurfichier, 1);
}

TEST(EleveDossiers, GroupCountLeavesOutHiddenFilesAndFoldersAndStopsAfter41) {
    DossierTemporaire d;
    const std::string g = d.chemin + "qdr#03" + separateur;
    // A group folder that does not exist counts 0.
    EXPECT_EQ(compterfichiersgroupe(g), 0);
    creerdossier(g);
    ecrireeleves(g, 39);
    d.ecrire("qdr#03" + std::string(1, separateur) + ".cache", "");
    creerdossier(g + "SOUS");
    // The hidden ".cache" file and the subfolder SOUS are not counted.
    EXPECT_EQ(compterfichiersgroupe(g), 39);
    ecrireeleves(g, 40);
    EXPECT_EQ(compterfichiersgroupe(g), maxelevesgroupe);
    ecrireeleves(g, 50);
    // The count stops at 41, which is enough to tell a full group from one past it without reading
    // every file.
    EXPECT_EQ(compterfichiersgroupe(g), 41);
}

TEST(EleveListes, trierlistesKeepsNamesAndFilesPaired) {
    initialiseretat();
    const std::vector<std::pair<std::string, std::string>> entree = {
        {"MARTIN LUC", "LUCAHMAR.EXP"},   {"DUPONT ANNE", "ANNCHDUP.EGO"},
        {"DUPONT ALAIN", "ALAB7DUP.EGP"}, {cp1252("ÉMILE ZOLA"), "EMIC2ZOL.C3P"},
        {"ZOLA EMILE", "EMIC2ZOL.C3Q"},   {"dupont", "DUPEGDUP.EGA"}};
    // The name and file lists are filled side by side. trierlistes must move each file together
    // with its name.
    for (size_t i = 0; i < entree.size(); ++i) {
        etat.listenoms[i] = entree[i].first;
        etat.listefichiers[i] = entree[i].second;
    }
    etat.listenoms[6] = "AAA"; // past n: untouched
    trierlistes(static_cast<int>(entree.size()));
    // The value 5 is what trierlistes leaves in erreurfichier for these six entries.
    EXPECT_EQ(etat.erreurfichier, 5);
    // As French readers order names: whatever the case and the accents.
    const char* ordre[] = {"dupont",        "DUPONT ALAIN", "DUPONT ANNE",
                           "\xC9MILE ZOLA", "MARTIN LUC",   "ZOLA EMILE"};
    for (size_t i = 0; i < entree.size(); ++i) {
        EXPECT_EQ(etat.listenoms[i], ordre[i]);
        // For each sorted name, its original file must still be beside it.
        for (const auto& [nom, fichier] : entree)
            if (nom == etat.listenoms[i]) {
                EXPECT_EQ(etat.listefichiers[i], fichier) << nom;
            }
    }
    EXPECT_EQ(etat.listenoms[6], "AAA");
}

// groupeplein puts the current group, 7, into its text. aidechoix appends its first argument after
// "un", uses the second as the pronoun, adds the third to "choisi", and adds the fourth as a final
// paragraph. An empty fourth argument gives no final paragraph.
TEST(EleveMessages, ExactTexts) {
    initialiseretat();
    MessagesEnregistres messages;
    etat.groupecourant = 7;
    groupeplein();
    elevedouble();
    aidechoix(" nom", "le", "", "");
    aidechoix(cp1252("e leçon"), "la", "e", "Ajout.");
    const char* textes[] = {
        "Le groupe 7 contient 40 utilisateurs.\r\nChoisir un autre groupe.",
        "Dans ce groupe, un autre élève\r\na le même prénom et le même nom.\r\n\r\n"
        "Ajouter un nombre au prénom ou au nom\r\npour distinguer ces deux élèves.",
        "Pour choisir un nom, le pointer avec la souris ou le placer dans la fenêtre et appuyer "
        "sur la barre d'espacement.\r\n\r\nPour annuler un nom déjà choisi, le sélectionner une "
        "seconde fois.",
        "Pour choisir une leçon, la pointer avec la souris ou la placer dans la fenêtre et "
        "appuyer sur la barre d'espacement.\r\n\r\nPour annuler une leçon déjà choisie, la "
        "sélectionner une seconde fois.\r\n\r\nAjout.",
    };
    ASSERT_EQ(messages.vus.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(messages.vus[i].texte, cp1252(textes[i]));
        EXPECT_EQ(messages.vus[i].titre, "Message");
        EXPECT_EQ(messages.vus[i].style, iconeinformation);
    }
}
