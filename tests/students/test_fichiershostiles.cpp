// Files that anyone of a room may plant in the shared folders (a FIFO, a link
// to a device or outside, a huge, empty or cut file, a folder in place of a
// file, names in another encoding): every reader gives up at once, says the
// file is damaged where it says so, and no listing takes them for pupils.
#include "admin/inscriptions.h"
#include "core/etat.h"
#include "engine/lecons.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/menulecons.h"
#include "students/sequences.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
const std::string sep(1, separateur);

// A pupil's file as the program writes it, for these names.
std::string eleve(const std::string& prenom, const std::string& nom) {
    Etat e;
    e.prenomeleve = prenom;
    e.nomeleve = nom;
    e.etatlecons = std::string(505, '#');
    e.note = 100;
    e.penalite = 0.25f;
    return contenueleve(e);
}

// One hostile thing planted at a path.
struct Hostile {
    const char* nom;
    std::function<void(const std::string& chemin, const std::string& bon)> planter;
};

void ecrireoctets(const std::string& chemin, const std::string& octets) {
    FILE* f = std::fopen(chemin.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(octets.data(), 1, octets.size(), f);
    std::fclose(f);
}

// The shapes every reader meets; bon is the good file's bytes.
const std::vector<Hostile>& hostiles() {
    static const std::vector<Hostile> h = {
        {"FIFO", [](const std::string& c, const std::string&) { ASSERT_EQ(::mkfifo(c.c_str(), 0600), 0); }},
        {"link to a device",
         [](const std::string& c, const std::string&) { ASSERT_EQ(::symlink("/dev/zero", c.c_str()), 0); }},
        {"link outside",
         [](const std::string& c, const std::string&) { ASSERT_EQ(::symlink("/etc/passwd", c.c_str()), 0); }},
        {"huge",
         [](const std::string& c, const std::string& bon) {
             ecrireoctets(c, bon + std::string(3u << 20, 'x'));
         }},
        {"empty", [](const std::string& c, const std::string&) { ecrireoctets(c, ""); }},
        {"truncated",
         [](const std::string& c, const std::string& bon) { ecrireoctets(c, bon.substr(0, bon.size() / 3)); }},
        {"folder in place of a file", [](const std::string& c, const std::string&) { creerdossier(c); }},
    };
    return h;
}

// Runs f and fails when it takes longer than a frozen program would.
template <class F> void prompt(F f) {
    const auto debut = std::chrono::steady_clock::now();
    f();
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
}
} // namespace

TEST(FichiersHostiles, APupilsFileThatIsNoFileIsADamagedOne) {
    DossierTemporaire d;
    const std::string bon = eleve("JEAN", "DUPONT");
    for (const Hostile& h : hostiles()) {
        SCOPED_TRACE(h.nom);
        const std::string c = d.chemin + "JEAB8DUP.EGK";
        fs::remove_all(c);
        h.planter(c, bon);
        etat = Etat{};
        prompt([&] { lireeleve(c, 0); });
        // Said as damaged, never offered as a new pupil to register over it.
        EXPECT_EQ(etat.erreurfichier, 2);
        // The names alone read from what holds two lines.
        const std::string n = h.nom;
        prompt([&] { lireeleve(c, 1); });
        if (n != "link outside" && n != "truncated") {
            EXPECT_EQ(etat.erreurfichier, 2);
        }
    }
    fs::remove_all(d.chemin + "JEAB8DUP.EGK");
    lireeleve(d.chemin + "JEAB8DUP.EGK", 0);
    EXPECT_EQ(etat.erreurfichier, 1); // nothing there: a new pupil
}

TEST(FichiersHostiles, OnlyPupilsAreListedAndCounted) {
    DossierTemporaire d;
    const std::string groupe = d.chemin + "qdr#03" + sep;
    ASSERT_TRUE(creerdossier(d.chemin + "qdr#03"));
    const std::string bon = eleve("JEAN", "DUPONT");
    d.ecrire("qdr#03" + sep + "JEAB8DUP.EGK", bon);
    // A real pupil of another folder, to link to.
    const std::string ailleurs = d.chemin + "MAREOONE.C7N";
    ecrireoctets(ailleurs, eleve("MARIE-\xC8VE", "O'NEIL"));
    struct Cas {
        const char* nom;
        std::function<void()> planter;
    };
    auto fichier = [&](const std::string& nom, const std::string& octets) {
        return [&, nom, octets] { ecrireoctets(groupe + nom, octets); };
    };
    std::vector<Cas> cas;
    for (const Hostile& h : hostiles())
        cas.push_back({h.nom, [&, h] { h.planter(groupe + "LUCA0MAR.CBK", eleve("LUC", "MARTIN")); }});
    cas.push_back({"link to a pupil outside, under his name",
                   [&] { ASSERT_EQ(::symlink(ailleurs.c_str(), (groupe + "MAREOONE.C7N").c_str()), 0); }});
    cas.push_back({"two lines of anything", fichier("DAEMON", "daemon:x:1:1\r\nroot:x:0:0\r\n")});
    cas.push_back({"a pupil under another pupil's name", fichier("ZOECELI.BFF", eleve("LUC", "MARTIN"))});
    cas.push_back({"names in another encoding",
                   fichier("ELODCCOT.CLK", eleve("\xC3\x89LODIE", "C\xC3\x94T\xC3\x89"))});
    cas.push_back({"a name with ..", fichier("JEAB8DUP..EGK", bon)});
    cas.push_back({"hidden", fichier(".JEAB8DUP.EGK", bon)});
    cas.push_back({"fifty junk files", [&] {
                       for (int i = 0; i < 50; ++i)
                           ecrireoctets(groupe + "X" + std::to_string(i), "A\r\nB\r\n");
                   }});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (const std::string& n : listerfichiers(groupe))
            if (n != "JEAB8DUP.EGK") fs::remove_all(groupe + n);
        for (const auto& e : fs::directory_iterator(groupe))
            if (e.path().filename() != "JEAB8DUP.EGK") fs::remove_all(e.path());
        c.planter();
        std::vector<Inscription> l;
        prompt([&] { l = lireinscriptions(groupe, 51); });
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].nom, "DUPONT JEAN");
        int n = 0;
        prompt([&] { n = compterfichiersgroupe(groupe); });
        EXPECT_EQ(n, 1);
    }
}

TEST(FichiersHostiles, DataFilesThatAreNoFilesAreNotRead) {
    DossierTemporaire d;
    etat = Etat{};
    initialiseretat();
    const std::string lecons = cheminlecons(9), menu = d.chemin + "menu.tou",
                      sequences = d.chemin + "sequence.qdr";
    std::string bonlecons, bonmenu, bonsequences;
    const std::string installees = std::string(QUADRIVEL_DATA) + sep;
    ASSERT_TRUE(lirefichier(installees + "F9-16.qdr", bonlecons));
    ASSERT_TRUE(lirefichier(installees + "menu.tou", bonmenu));
    ASSERT_TRUE(lirefichier(installees + "sequence.qdr", bonsequences));
    for (const Hostile& h : hostiles()) {
        SCOPED_TRACE(h.nom);
        for (const std::string& c : {lecons, menu, sequences})
            fs::remove_all(c);
        h.planter(lecons, bonlecons);
        h.planter(menu, bonmenu);
        h.planter(sequences, bonsequences);
        // What is no regular file, or is larger than its format, is not read
        // at all; the others are the formats' own readers' business.
        const std::string n = h.nom;
        const bool refuse = n != "link outside" && n != "truncated" && n != "empty";
        prompt([] { EXPECT_FALSE(lirelecon(16)); }); // the file's last lesson
        prompt([] { liremenu(); });
        if (refuse) {
            EXPECT_EQ(etat.erreurfichier, 1);
        }
        prompt([] { liresequence(1, longueurtitresequence); });
        if (refuse) {
            EXPECT_EQ(etat.erreurfichier, 1);
        }
    }
}
