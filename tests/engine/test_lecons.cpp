// Lesson files: where a lesson lives, its item records read byte for byte, the
// writers' form, the answer line, the lesson code and the complete-lesson rule.
#include "core/etat.h"
#include "engine/lecons.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

namespace {
// The fixture "marques.qdr" writes line l of record r as "r<r>.<l>", the figure
// number r and the answer "P = <r>0 cm"; record 5 holds the signs of the items.
std::string ligneattendue(int r, int l) {
    return "r" + std::to_string(r) + "." + std::to_string(l);
}

void verifierrecord(int emplacement, int r) {
    SCOPED_TRACE("slot " + std::to_string(emplacement) + ", record " + std::to_string(r));
    for (int l = 1; l <= 7; ++l)
        EXPECT_EQ(etat.enonce[l][emplacement], ligneattendue(r, l));
    for (int m = 1; m <= 10; ++m) {
        EXPECT_EQ(etat.demarches[m][emplacement], ligneattendue(r, 2 * m + 6));
        EXPECT_EQ(etat.operations[m][emplacement], ligneattendue(r, 2 * m + 7));
    }
    EXPECT_EQ(etat.numerofigure[emplacement], r);
    EXPECT_EQ(etat.etiquettesfigure[emplacement], ligneattendue(r, 29));
    EXPECT_EQ(etat.reponses[emplacement], "P = " + std::to_string(r) + "0 cm");
}

// Each test starts from a freshly initialised global state and writes its lesson files into the
// temporary folder before reading them.
class LeconFichier : public ::testing::Test {
  protected:
    void SetUp() override { initialiseretat(); }
    DossierTemporaire dossier;
};
} // namespace

// Lessons come eight to a file: lesson n is in "F<first>-<first+7>.qdr" at slot (n-1)%8+1. For
// example, 500 is 62*8+4, so its file is F497-504 and its slot is 4.
TEST(LeconNom, FileNameAndSlotOfALesson) {
    struct Cas {
        int lecon;
        const char* fichier;
        int emplacement;
    };
    for (Cas c : {Cas{1, "F1-8.qdr", 1}, Cas{8, "F1-8.qdr", 8}, Cas{9, "F9-16.qdr", 1},
                  Cas{16, "F9-16.qdr", 8}, Cas{17, "F17-24.qdr", 1}, Cas{400, "F393-400.qdr", 8},
                  Cas{500, "F497-504.qdr", 4}}) {
        SCOPED_TRACE(c.lecon);
        EXPECT_EQ(nomfichierlecons(c.lecon), c.fichier);
        EXPECT_EQ(emplacementlecon(c.lecon), c.emplacement);
    }
}

// A lesson is four records, starting at record 4*(slot-1)+1: lesson 16 (slot 8) starts at 29, and
// lessons 12 and 500 (slot 4) both start at 13. The same fixture is written under two names, so
// the file name picks the file and the slot picks the records.
TEST_F(LeconFichier, LessonsReadTheirOwnRecordsOfTheRightFile) {
    const std::string marques = donneestest("lecons/marques.qdr");
    ASSERT_FALSE(marques.empty());
    dossier.ecrire("F9-16.qdr", marques);
    dossier.ecrire("F497-504.qdr", marques);
    struct Cas {
        int lecon, premierrecord;
    };
    for (Cas c : {Cas{9, 1}, Cas{16, 29}, Cas{500, 13}, Cas{12, 13}}) {
        SCOPED_TRACE(c.lecon);
        ASSERT_TRUE(lirelecon(c.lecon));
        EXPECT_EQ(etat.erreurfichier, 0);
        for (int k = 1; k <= 4; ++k)
            verifierrecord(k, c.premierrecord + k - 1);
    }
}

TEST_F(LeconFichier, TheItemSignsComeBackByteForByte) {
    dossier.ecrire("F9-16.qdr", donneestest("lecons/marques.qdr"));
    // Lesson 10 is slot 2, so record 5 with its special bytes lands in item slot 1.
    ASSERT_TRUE(lirelecon(10)); // records 5 to 8
    // The literal is split after \xFE because a hex escape takes every hex digit that follows it,
    // so "\xFE9" would be a single character.
    EXPECT_EQ(etat.enonce[1][1], "Aire : 12 m\xB2, volume 8 cm\xB3, \xFE"
                                 "9 = 3, \xE3 ~ 3,14 ; 90\xB0 \\ _ {[x]}");
    EXPECT_EQ(etat.enonce[7][1], "");
    EXPECT_EQ(etat.reponses[1], "25]10 cm\xB3");
}

TEST_F(LeconFichier, TheWholeFileIsWrittenBackInTheWritersFormByteForByte) {
    const std::string marques = donneestest("lecons/marques.qdr");
    dossier.ecrire("F9-16.qdr", marques);
    // Reading the whole file fills the 32 item slots with the 32 records, one for one.
    lirefichierlecons(13);
    EXPECT_EQ(etat.erreurfichier, 0);
    verifierrecord(32, 32);
    EXPECT_EQ(textefichierlecons(), marques);
    // Any lesson of the file names the file, so saving through lesson 11 rewrites F9-16.qdr with
    // the same bytes.
    ASSERT_EQ(sauverfichierlecons(11).issue, Changement::faite);
    EXPECT_EQ(dossier.lire("F9-16.qdr"), marques);
}

TEST_F(LeconFichier, ShippedLessonFilesAreInTheWritersForm) {
    int fichiers = 0;
    // The first lessons are 1, 9, … 497, one for each possible file. Files that are not shipped
    // are skipped, but at least one must exist.
    for (int premiere = 1; premiere <= 497; premiere += 8) {
        const std::string nom = nomfichierlecons(premiere);
        std::string contenu;
        if (!lirefichier(cp1252(QUADRIVEL_DATA) + separateur + nom, contenu)) continue;
        SCOPED_TRACE(nom);
        ++fichiers;
        dossier.ecrire(nom, contenu);
        lirefichierlecons(premiere);
        EXPECT_EQ(etat.erreurfichier, 0);
        EXPECT_EQ(textefichierlecons(), contenu);
    }
    EXPECT_GT(fichiers, 0);
}

TEST_F(LeconFichier, WritersTrimLinesAndKeepEveryRecordOnItsThirtyLines) {
    // Every slot is blanked first, so only the values set below appear in the text.
    for (int e = 1; e <= 32; ++e)
        itemversetat(ItemLecon{}, e);
    etat.enonce[1][1] = "Un carr\xE9   ";
    etat.enonce[2][1] = "deux\r\nlignes";
    etat.demarches[10][1] = "   ";
    etat.numerofigure[1] = 12;
    etat.numerofigure[2] = -3;
    etat.reponses[32] = "P = 24 cm ";
    const std::string texte = textefichierlecons();
    // Trailing spaces are dropped, and a CR LF inside a line becomes two spaces.
    std::string attendu1 = "Un carr\xE9\r\ndeux  lignes\r\n";
    for (int l = 3; l <= 27; ++l)
        attendu1 += "\r\n";
    attendu1 += " 12 \r\n\r\n\r\n";
    EXPECT_EQ(texte.substr(0, attendu1.size()), attendu1);
    EXPECT_NE(texte.find("\r\n-3 \r\n"), std::string::npos);
    // "P = 24 cm" plus CR LF is 11 bytes, and it ends the file without its trailing space.
    EXPECT_EQ(texte.substr(texte.size() - 11), "P = 24 cm\r\n");
    size_t lignes = 0;
    for (size_t p = 0; (p = texte.find("\r\n", p)) != std::string::npos; p += 2)
        ++lignes;
    // 32 records of 30 lines each give 960 line ends, even when every line is empty.
    EXPECT_EQ(lignes, 960u);
    // Read back, the file gives the same items.
    dossier.ecrire("F1-8.qdr", texte);
    lirefichierlecons(1);
    EXPECT_EQ(etat.enonce[2][1], "deux  lignes");
    EXPECT_EQ(etat.numerofigure[2], -3);
    EXPECT_EQ(etat.reponses[32], "P = 24 cm");
}

TEST_F(LeconFichier, AFailedWriteLeavesTheOldFileWhole) {
    const std::string marques = donneestest("lecons/marques.qdr");
    dossier.ecrire("F1-8.qdr", marques);
    lirefichierlecons(1);
    etat.enonce[1][1] = "chang\xE9";
    // The hook is global, so the test clears it again right after the failed save to keep it from
    // leaking into later tests.
    crochetavantremplacement = [](const std::string&) { return false; };
    EXPECT_NE(sauverfichierlecons(1).issue, Changement::faite);
    crochetavantremplacement = nullptr;
    EXPECT_EQ(etat.erreurfichier, 1);
    EXPECT_EQ(dossier.lire("F1-8.qdr"), marques);
}

// Failing calls leave etat.erreurfichier at 1 for a missing file or a lesson that is not whole. A
// whole-file read of a cut or binary file leaves it at 2.
TEST_F(LeconFichier, MissingTruncatedAndBinaryFilesAreNotLessons) {
    etat.enonce[1][1] = "avant";
    EXPECT_FALSE(lirelecon(3));
    EXPECT_EQ(etat.erreurfichier, 1);
    EXPECT_FALSE(lirelecon(0));
    EXPECT_FALSE(lirelecon(501));

    // Cut inside record 30: slots 1 to 7 are whole, slot 8 is not.
    dossier.ecrire("F1-8.qdr", donneestest("lecons/tronque.qdr"));
    // Lesson 7 needs records 25 to 28, which lie before the cut, so slot 4 holds record 28.
    EXPECT_TRUE(lirelecon(7));
    verifierrecord(4, 28);
    etat.enonce[1][1] = "avant";
    EXPECT_FALSE(lirelecon(8));
    EXPECT_EQ(etat.erreurfichier, 1);
    EXPECT_EQ(etat.enonce[1][1], "avant"); // a lesson only partly read leaves the slots
    // A whole-file read of the cut file still keeps records up to 29 and leaves slot 30 onward
    // empty.
    lirefichierlecons(1);
    EXPECT_EQ(etat.erreurfichier, 2);
    verifierrecord(29, 29);
    EXPECT_EQ(etat.enonce[1][30], "");
    EXPECT_EQ(etat.reponses[32], "");

    dossier.ecrire("F9-16.qdr", donneestest("lecons/binaire.qdr"));
    for (int n = 9; n <= 16; ++n)
        EXPECT_FALSE(lirelecon(n)) << n;
    lirefichierlecons(9);
    EXPECT_EQ(etat.erreurfichier, 2);

    // No F17-24.qdr was written, so this read gives 1 and leaves slot 29 empty.
    lirefichierlecons(17);
    EXPECT_EQ(etat.erreurfichier, 1);
    EXPECT_EQ(etat.reponses[29], "");
}

TEST_F(LeconFichier, DamagedButWholeFilesReadAsFarAsTheyMakeSense) {
    // Line ends LF or CR alone, a last line without its end, figure lines that
    // are not numbers or do not fit, a NUL byte in a statement.
    dossier.ecrire("F1-8.qdr", donneestest("lecons/abime.qdr"));
    ASSERT_TRUE(lirelecon(1));
    // Figure lines that do not parse or do not fit come out as 0.
    EXPECT_EQ(etat.numerofigure[1], 0);
    EXPECT_EQ(etat.numerofigure[2], 0);
    EXPECT_EQ(etat.numerofigure[3], 12);
    // The length 8 is needed because building a string from the char pointer alone would stop at
    // the NUL.
    EXPECT_EQ(etat.enonce[1][4], std::string("avec\0nul", 8));
    EXPECT_EQ(etat.reponses[2], "P = 20 cm");
    EXPECT_EQ(etat.reponses[3], "P = 30 cm");
    ASSERT_TRUE(lirelecon(8));
    verifierrecord(4, 32);
}

// A "]" makes the line coded. The points come before it and are clamped to 32767. A positive code
// is copied into etatactivite. A negative code leaves it at 0 and reads the text after "[" as a
// plain answer.
TEST(LeconReponse, TheTwoFormsOfTheAnswerLine) {
    struct Cas {
        const char* ligne;
        bool codee;
        int points, code, activite;
        bool serree;
        const char *prefixe, *nombre, *unite;
    };
    const Cas cas[] = {
        {"P = 24 cm", false, 0, 0, 0, false, "P =", "24", "cm"},
        {"12 500 m", false, 0, 0, 0, false, "", "12 500", "m"},
        {"24,5", false, 0, 0, 0, false, "", "24,5", ""},
        {"  x = -3/4 l ", false, 0, 0, 0, false, "x =", "-3/4", "l"},
        {"24 cm2", false, 0, 0, 0, false, "", "24", "cm2"},
        {"oui", false, 0, 0, 0, false, "oui", "", ""},
        {"", false, 0, 0, 0, false, "", "", ""},
        {"50]03 B", true, 50, 3, 3, false, "", "", ""},
        {"40]-2[24 cm", true, 40, -2, 0, true, "", "24", "cm"},
        {"30]-1[A = 1 200 m\xB2", true, 30, -1, 0, false, "A =", "1 200", "m\xB2"},
        {"40]-2", true, 40, -2, 0, false, "", "", ""},
        {"25]10 cm\xB3", true, 25, 10, 10, false, "", "", "cm\xB3"},
        {"20]7 petits cubes", true, 20, 7, 7, false, "", "", "petits cubes"},
        {"20]7", true, 20, 7, 7, false, "", "", ""},
        {"]", true, 0, 0, 0, false, "", "", ""},
        {"99999999]5", true, 32767, 5, 5, false, "", "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        LigneReponse r = lirereponse(c.ligne);
        EXPECT_EQ(r.codee, c.codee);
        EXPECT_EQ(r.points, c.points);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.etatactivite, c.activite);
        EXPECT_EQ(r.serree, c.serree);
        EXPECT_EQ(r.prefixe, c.prefixe);
        EXPECT_EQ(r.nombre, c.nombre);
        EXPECT_EQ(r.unite, c.unite);
    }
}

// Leading blanks and a sign are accepted. Spaces between digits are skipped, and reading stops at
// the first other character, so " 1 2, 3" gives 12. No digits gives 0, and overflow stops at
// 1000000000.
TEST(LeconNombre, TheNumberAtTheStartOfAText) {
    struct Cas {
        const char* texte;
        long valeur;
    };
    for (Cas c : {Cas{"705", 705}, Cas{" 1 2, 3", 12}, Cas{"  -5x", -5}, Cas{"+7", 7},
                  Cas{"4.5", 4}, Cas{"", 0}, Cas{"abc", 0}, Cas{"-", 0},
                  Cas{"99999999999999999999", 1000000000}, Cas{"\t45 \xE0 48", 45}}) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(valeurentete(c.texte), c.valeur);
    }
}

TEST(LeconCode, CodedLessonsTakeTheirCodeFromTheFirstAnswerLine) {
    struct Cas {
        const char *ligne1, *reponse;
        int code;
    };
    // Only a first statement line that is exactly "/" makes the answer the code, clamped to 32767,
    // with an empty answer giving 0. Every other first line gives 1.
    for (Cas c :
         {Cas{"/", "705", 705}, Cas{"/", "312]00", 312}, Cas{"Un jardin", "705", 1},
          Cas{"/ ", "705", 1}, Cas{"//", "705", 1}, Cas{"/", "", 0}, Cas{"/", "9999999", 32767}}) {
        SCOPED_TRACE(std::string(c.ligne1) + "|" + c.reponse);
        etat.enonce[1][1] = c.ligne1;
        etat.reponses[1] = c.reponse;
        EXPECT_EQ(codelecon(), c.code);
    }
}

TEST(LeconComplete, EachItemNeedsAStatementInItsFirstThreeLinesAndAnAnswer) {
    // Refilled before each case because every changer edits the shared global state.
    auto remplir = [] {
        for (int k = 1; k <= 4; ++k) {
            ItemLecon it;
            it.enonce[1] = "Un carr\xE9";
            it.reponse = "P = 4 cm";
            itemversetat(it, k);
        }
    };
    struct Cas {
        const char* nom;
        // A plain function pointer, so the changers in the table must be lambdas without captures.
        void (*changer)();
        bool complete;
    };
    const Cas cas[] = {
        {"whole", [] {}, true},
        {"statement on line 3 only",
         [] {
             etat.enonce[1][2] = "";
             etat.enonce[3][2] = "x";
         },
         true},
        {"statement on line 4 only",
         [] {
             etat.enonce[1][3] = "";
             etat.enonce[4][3] = "x";
         },
         false},
        {"no answer in item 4", [] { etat.reponses[4] = ""; }, false},
        {"blank answer", [] { etat.reponses[1] = "   "; }, false},
        {"blank statement", [] { etat.enonce[1][2] = "  "; }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        remplir();
        c.changer();
        EXPECT_EQ(leconcomplete(), c.complete);
    }
}
