#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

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

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

TEST(Fichiers, EachSaveHasItsOwnTemporaryAndAbandonedOnesAreCleared) {
    // Two saves of the same file never share a temporary (two machines saving
    // one pupil would truncate each other's); a save killed before its rename
    // leaves a temporary that the next save of that file clears when its
    // process is gone, while a fresh one of another machine is left alone.
    DossierTemporaire dossier;
    const std::string chemin = dossier.chemin + "ANNAB.MAR";
    std::vector<std::string> vus;
    crochetavantremplacement = [&](const std::string& t) {
        vus.push_back(t);
        return true;
    };
    ASSERT_TRUE(ecrirefichier(chemin, "un\r\n"));
    ASSERT_TRUE(ecrirefichier(chemin, "deux\r\n"));
    crochetavantremplacement = nullptr;
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_NE(vus[0], vus[1]);

    const pid_t fils = ::fork();
    if (fils == 0) ::_exit(0);
    ::waitpid(fils, nullptr, 0);
    char hote[256] = {};
    ::gethostname(hote, sizeof hote - 1);
    std::string h;
    for (const char* c = hote; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)) || *c == '-') h += *c;
    const std::string mort = ".ANNAB.MAR." + h + "." + std::to_string(fils) + ".0.tmp~";
    const std::string ailleurs = ".ANNAB.MAR.autreposte.123.0.tmp~";
    dossier.ecrire(mort, "moi");
    dossier.ecrire(ailleurs, "moi");
    ASSERT_TRUE(ecrirefichier(chemin, "trois\r\n"));
    const std::vector<std::string> noms = listerfichiers(dossier.chemin);
    EXPECT_EQ(std::count(noms.begin(), noms.end(), mort), 0);
    EXPECT_EQ(std::count(noms.begin(), noms.end(), ailleurs), 1);
    EXPECT_EQ(noms.size(), 2u);
    EXPECT_EQ(dossier.lire("ANNAB.MAR"), "trois\r\n");
}
#endif
