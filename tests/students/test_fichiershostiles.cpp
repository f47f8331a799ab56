// Files that anyone of a room may plant in the shared folders (a FIFO, a link
// to a device or outside, a huge, empty or cut file, a folder in place of a
// file, names in another encoding): every reader gives up at once, says the
// file is damaged where it says so, and no listing takes them for pupils: a
// group's listing says each one it left out, and why.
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
    // What the listing says it left out, by name (nullptr: whatever name the
    // folder gives back for it).
    struct Ecarte {
        const char* nom;
        Ecart raison;
    };
    struct Cas {
        const char* nom;
        std::function<void()> planter;
        std::vector<Ecarte> ecartes;
    };
    auto fichier = [&](const std::string& nom, const std::string& octets) {
        return [&, nom, octets] { ecrireoctets(groupe + nom, octets); };
    };
    // The reason each shape of hostiles() is left out for.
    const std::vector<Ecart> raisons = {Ecart::special,  Ecart::lien,  Ecart::lien,
                                        Ecart::tropgros, Ecart::autre, Ecart::autre,
                                        Ecart::dossier};
    ASSERT_EQ(raisons.size(), hostiles().size());
    std::vector<Cas> cas;
    for (size_t i = 0; i < hostiles().size(); ++i) {
        const Hostile& h = hostiles()[i];
        cas.push_back({h.nom,
                       [&, h] { h.planter(groupe + "LUCA0MAR.CBK", eleve("LUC", "MARTIN")); },
                       {{"LUCA0MAR.CBK", raisons[i]}}});
    }
    cas.push_back(
        {"link to a pupil outside, under his name",
         [&] { ASSERT_EQ(::symlink(ailleurs.c_str(), (groupe + "MAREOONE.C7N").c_str()), 0); },
         {{"MAREOONE.C7N", Ecart::lien}}});
    cas.push_back({"two lines of anything",
                   fichier("DAEMON", "daemon:x:1:1\r\nroot:x:0:0\r\n"),
                   {{"DAEMON", Ecart::autre}}});
    cas.push_back({"a pupil under another pupil's name",
                   fichier("ZOECELI.BFF", eleve("LUC", "MARTIN")),
                   {{"ZOECELI.BFF", Ecart::autre}}});
    cas.push_back({"names in another encoding",
                   fichier("ELODCCOT.CLK", eleve("\xC3\x89LODIE", "C\xC3\x94T\xC3\x89")),
                   {{"ELODCCOT.CLK", Ecart::autre}}});
    cas.push_back({"a file name in another encoding",
                   fichier("\xC9LODIE\xFF.TXT", bon),
                   {{nullptr, Ecart::autre}}});
    cas.push_back(
        {"a name with ..", fichier("JEAB8DUP..EGK", bon), {{"JEAB8DUP..EGK", Ecart::autre}}});
    cas.push_back({"hidden", fichier(".JEAB8DUP.EGK", bon), {}});
    cas.push_back(
        {"a hidden FIFO", [&] { ASSERT_EQ(::mkfifo((groupe + ".tuyau").c_str(), 0600), 0); }, {}});
    cas.push_back({"two gigabytes, sparse",
                   [&] {
                       ecrireoctets(groupe + "GROS.QDR", "");
                       ASSERT_EQ(::truncate((groupe + "GROS.QDR").c_str(), 2LL << 30), 0);
                   },
                   {{"GROS.QDR", Ecart::tropgros}}});
    cas.push_back({"a FIFO and a link, in the order of their names",
                   [&] {
                       ASSERT_EQ(::mkfifo((groupe + "tuyau").c_str(), 0600), 0);
                       ASSERT_EQ(::symlink("/dev/zero", (groupe + "ZERO").c_str()), 0);
                   },
                   {{"ZERO", Ecart::lien}, {"tuyau", Ecart::special}}});
    std::vector<Ecarte> cinquante;
    for (int i = 0; i < 50; ++i)
        cinquante.push_back({nullptr, Ecart::autre});
    cas.push_back({"fifty junk files",
                   [&] {
                       for (int i = 0; i < 50; ++i)
                           ecrireoctets(groupe + "X" + std::to_string(i), "A\r\nB\r\n");
                   },
                   cinquante});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (const std::string& n : listerfichiers(groupe))
            if (n != "JEAB8DUP.EGK") fs::remove_all(groupe + n);
        for (const auto& e : fs::directory_iterator(groupe))
            if (e.path().filename() != "JEAB8DUP.EGK") fs::remove_all(e.path());
        c.planter();
        Groupe g;
        prompt([&] { g = lireinscriptions(groupe, 51); });
        ASSERT_EQ(g.inscriptions.size(), 1u);
        EXPECT_EQ(g.inscriptions[0].nom, "DUPONT JEAN");
        ASSERT_EQ(g.ecartes.size(), c.ecartes.size());
        for (size_t i = 0; i < c.ecartes.size(); ++i) {
            if (c.ecartes[i].nom) {
                EXPECT_EQ(g.ecartes[i].nom, c.ecartes[i].nom);
            }
            EXPECT_FALSE(g.ecartes[i].nom.empty());
            EXPECT_EQ(g.ecartes[i].raison, c.ecartes[i].raison) << g.ecartes[i].nom;
        }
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
