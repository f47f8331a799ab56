#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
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

TEST(Fichiers, EachSaveHasItsOwnTemporaryAndOnlyOldOnesAreCleared) {
    // Two saves of the same file never share a temporary (two machines saving
    // one pupil would truncate each other's). A temporary left behind by a
    // process of this computer that is gone is removed at once; another
    // computer's only once it is older than any save takes (two computers of
    // one name are told apart by their start, not their process numbers).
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

    const std::string vieux = ".ANNAB.MAR.poste-0.123.0.tmp~";
    const std::string frais = ".ANNAB.MAR.poste-0.124.0.tmp~";
    dossier.ecrire(vieux, "moi");
    dossier.ecrire(frais, "moi");
    // One of ours, of a process that ended.
    const std::string nom = std::filesystem::path(vus[0]).filename().string();
    const std::string poste = nom.substr(11, nom.find('.', 11) - 11);
    const pid_t fils = ::fork();
    if (fils == 0) ::_exit(0);
    ::waitpid(fils, nullptr, 0);
    const std::string mort = ".ANNAB.MAR." + poste + "." + std::to_string(fils) + ".ab.tmp~";
    dossier.ecrire(mort, "moi");
    std::filesystem::last_write_time(utf8(dossier.chemin + vieux),
                                     std::filesystem::file_time_type::clock::now() -
                                         std::chrono::minutes(5));
    ASSERT_TRUE(ecrirefichier(chemin, "trois\r\n"));
    const std::vector<std::string> noms = listerfichiers(dossier.chemin);
    EXPECT_EQ(std::count(noms.begin(), noms.end(), vieux), 0);
    EXPECT_EQ(std::count(noms.begin(), noms.end(), mort), 0);
    EXPECT_EQ(std::count(noms.begin(), noms.end(), frais), 1);
    EXPECT_EQ(noms.size(), 2u);
    EXPECT_EQ(dossier.lire("ANNAB.MAR"), "trois\r\n");
}

namespace {
// Shortens the waits of the room's lock for one test.
struct DelaisCourts {
    int delai = delaiverrou, age = ageverrou;
    DelaisCourts(int d, int a) {
        delaiverrou = d;
        ageverrou = a;
    }
    ~DelaisCourts() {
        delaiverrou = delai;
        ageverrou = age;
    }
};

// Runs f in a child process and returns its exit status.
template <class F> int dansunfils(F f) {
    const pid_t fils = ::fork();
    if (fils == 0) ::_exit(f());
    int statut = 0;
    ::waitpid(fils, &statut, 0);
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}
} // namespace

TEST(Verrou, HeldByOneCopyAtATimeAndGivenUpAfterTheWait) {
    DossierTemporaire dossier;
    const DelaisCourts d(300, 30);
    const std::string chemin = dossier.chemin + "menu.tou";
    {
        const Verrou v(chemin);
        ASSERT_TRUE(v.tenu());
        // Another process waits its 300 ms, then says another copy holds it.
        const auto debut = std::chrono::steady_clock::now();
        EXPECT_EQ(dansunfils([&] {
                      const Verrou autre(chemin);
                      return autre.tenu() ? 1 : autre.occupe() ? 0 : 2;
                  }),
                  0);
        EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(290));
        EXPECT_EQ(dansunfils([&] {
                      return modifierfichier(chemin, [](bool, std::string& c) {
                                 c = "x";
                                 return true;
                             }) == Changement::occupee
                                 ? 0
                                 : 1;
                  }),
                  0);
        EXPECT_TRUE(v.toujourstenu());
    }
    // Given back: the next copy has it at once, and no lock is left behind.
    EXPECT_EQ(dansunfils([&] { return Verrou(chemin).tenu() ? 0 : 1; }), 0);
    EXPECT_TRUE(listerfichiers(dossier.chemin).empty());
}

TEST(Verrou, TheLockOfACopyThatDiedIsTakenOver) {
    DossierTemporaire dossier;
    const DelaisCourts d(2000, 30);
    const std::string chemin = dossier.chemin + "ANNAB.MAR";
    // A process of this computer that died holding it (no destructor runs).
    ASSERT_EQ(dansunfils([&] {
                  new Verrou(chemin);
                  return 0;
              }),
              0);
    ASSERT_EQ(listerfichiers(dossier.chemin).size(), 1u);
    auto debut = std::chrono::steady_clock::now();
    {
        const Verrou v(chemin);
        EXPECT_TRUE(v.tenu());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(500));

    // Another computer's lock is waited for while it is young, and taken over
    // once it is older than any save takes, by the server's clock.
    dossier.ecrire(".ANNAB.MAR.verrou", "autreposte 0 77 abcdef\n");
    {
        const DelaisCourts court(200, 30);
        EXPECT_FALSE(Verrou(chemin).tenu());
    }
    std::filesystem::last_write_time(utf8(dossier.chemin + ".ANNAB.MAR.verrou"),
                                      std::filesystem::file_time_type::clock::now() -
                                          std::chrono::seconds(31));
    debut = std::chrono::steady_clock::now();
    EXPECT_TRUE(Verrou(chemin).tenu());
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(500));
    EXPECT_TRUE(listerfichiers(dossier.chemin).empty());
}

TEST(Verrou, ChangesAreAppliedToTheFileAsItIsOnDisk) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.chemin + "f";
    // Thirty processes each add their letter ten times: none is lost. (On a
    // loaded machine a copy may be told that another holds the file: it tries
    // again, as a pupil answers Réessayer.)
    std::vector<pid_t> fils;
    for (int p = 0; p < 30; ++p) {
        const pid_t f = ::fork();
        if (f == 0) {
            for (int n = 0; n < 10; ++n) {
                Changement r = Changement::occupee;
                for (int essai = 0; essai < 20 && r == Changement::occupee; ++essai)
                    r = modifierfichier(chemin, [p](bool, std::string& c) {
                        c += static_cast<char>('0' + p);
                        return true;
                    });
                if (r != Changement::faite) ::_exit(1);
            }
            ::_exit(0);
        }
        fils.push_back(f);
    }
    for (pid_t f : fils) {
        int statut = 0;
        ::waitpid(f, &statut, 0);
        EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    }
    const std::string c = dossier.lire("f");
    ASSERT_EQ(c.size(), 300u);
    for (int p = 0; p < 30; ++p)
        EXPECT_EQ(std::count(c.begin(), c.end(), static_cast<char>('0' + p)), 10);

    // A file that is there but cannot be read is never replaced; a change
    // that asks for nothing writes nothing.
    creerdossier(dossier.chemin + "dossier");
    EXPECT_EQ(modifierfichier(dossier.chemin + "dossier", [](bool, std::string&) { return true; }),
              Changement::echec);
    EXPECT_EQ(modifierfichier(dossier.chemin + "absent", [](bool existe, std::string&) {
                  return existe;
              }),
              Changement::inchangee);
    EXPECT_FALSE(ouvrable(dossier.chemin + "absent"));
}

TEST(Verrou, AFileIsCreatedOnceWhole) {
    DossierTemporaire dossier;
    EXPECT_TRUE(creerfichier(dossier.chemin + "NOUVEAU", "un\r\n"));
    EXPECT_FALSE(creerfichier(dossier.chemin + "NOUVEAU", "deux\r\n"));
    EXPECT_EQ(dossier.lire("NOUVEAU"), "un\r\n");
    EXPECT_EQ(listerfichiers(dossier.chemin).size(), 1u);
}
#endif
