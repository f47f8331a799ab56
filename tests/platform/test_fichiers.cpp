#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

TEST(Fichiers, AnInterruptedWriteLeavesTheOldFileWhole) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.chemin + "ANNAB.MAR";
    ASSERT_TRUE(ecrirefichier(chemin, "ancien\r\n"));
    crochetavantremplacement = [](const std::string&) { return false; };
    EXPECT_FALSE(ecrirefichier(chemin, "nouveau\r\n"));
    crochetavantremplacement = nullptr;
    EXPECT_EQ(dossier.lire("ANNAB.MAR"), "ancien\r\n");
    ASSERT_TRUE(ecrirefichier(chemin, "nouveau\r\n"));
    EXPECT_EQ(dossier.lire("ANNAB.MAR"), "nouveau\r\n");
}

TEST(Fichiers, WritingIntoAMissingFolderFailsAndCreatesNothing) {
    DossierTemporaire dossier;
    EXPECT_FALSE(ecrirefichier(dossier.chemin + "absent" + separateur + "f", "x"));
    EXPECT_FALSE(existedossier(dossier.chemin + "absent"));
    EXPECT_FALSE(ecrirefichier(dossier.chemin, "x")); // a folder is not replaced
}

TEST(Fichiers, NamesWithAccentsGoThroughTheCodePage) {
    DossierTemporaire dossier;
    const std::string nom = cp1252("élève é.txt");
    ASSERT_TRUE(ecrirefichier(dossier.chemin + nom, "\xE9"));
    auto noms = listerfichiers(dossier.chemin);
    ASSERT_EQ(noms.size(), 1u);
    EXPECT_EQ(noms[0], nom);
    std::string contenu;
    ASSERT_TRUE(lirefichier(dossier.chemin + nom, contenu));
    EXPECT_EQ(contenu, "\xE9");
    EXPECT_TRUE(ouvrable(dossier.chemin + nom));
    EXPECT_FALSE(ouvrable(dossier.chemin));
}

TEST(Texte, CodePageRoundTripAndNumbers) {
    EXPECT_EQ(cp1252("é€œ"), "\xE9\x80\x9C");
    EXPECT_EQ(utf8("\xE9\x80\x9C"), "é€œ");
    EXPECT_EQ(cp1252("日"), "?");
    EXPECT_EQ(str(7L), " 7");
    EXPECT_EQ(str(-3L), "-3");
    EXPECT_EQ(str(2.5), " 2.5");
    EXPECT_EQ(str(0.0), " 0");
    EXPECT_EQ(majuscules(cp1252("anne-éloïse ç")), cp1252("ANNE-ÉLOÏSE Ç"));
}
