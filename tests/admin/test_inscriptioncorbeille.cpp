// The trash of deleted registrations (its days, its names, a pupil's file put
// into it and back under the room's locks) and the order names are listed in.
#include "admin/inscriptions.h"
#include "admin/inscriptionscorbeille.h"
#include "core/etat.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// ---------------------------------------------------------------- days and names

TEST(CorbeilleJours, DaysCountAndReadAsTheCalendarSays) {
    const struct {
        Jour j;
        long n;
    } cas[] = {
        {{1970, 1, 1}, 0},      {{1969, 12, 31}, -1},    {{2000, 3, 1}, 11017},
        {{2024, 2, 29}, 19782}, {{2026, 12, 16}, 20803}, {{1900, 3, 1}, -25508},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(numerojour(c.j), c.n) << nomjour(c.j);
        EXPECT_EQ(lirenomjour(nomjour(c.j)), c.j);
        EXPECT_EQ(lirejourfrancais(jourfrancais(c.j)), c.j);
    }
    // Only a day that exists, written in full, names a day's folder.
    for (const char* nom : {"2026-02-29", "2026-13-01", "2026-12-32", "2026-12-1", "2026-12-016",
                            ".2026-12-16", "2026/12/16", "20261216", "1899-12-31", "qdr#07"})
        EXPECT_FALSE(lirenomjour(nom)) << nom;
    EXPECT_EQ(lirenomjour("2024-02-29"), (Jour{2024, 2, 29}));
    EXPECT_EQ(lirejourfrancais("16/12/2026"), (Jour{2026, 12, 16}));
    EXPECT_FALSE(lirejourfrancais("31/04/2026"));
    EXPECT_FALSE(lirejourfrancais("2026-12-16"));
}

TEST(CorbeilleJours, ThirtyDaysAreKeptAndNoMore) {
    const struct {
        Jour depot, aujourdhui;
        bool perime;
    } cas[] = {
        {{2026, 12, 16}, {2026, 12, 16}, false},
        {{2026, 11, 16}, {2026, 12, 16}, false}, // 30 days
        {{2026, 11, 15}, {2026, 12, 16}, true},  // 31
        {{2026, 12, 20}, {2027, 1, 19}, false},  // across the new year
        {{2026, 12, 19}, {2027, 1, 19}, true},
        {{2024, 2, 1}, {2024, 3, 2}, false}, // February of 29 days
        {{2024, 1, 31}, {2024, 3, 2}, true},
        {{2027, 6, 1}, {2026, 12, 16}, false}, // a clock set wrong: still kept
    };
    for (const auto& c : cas)
        EXPECT_EQ(perime(c.depot, c.aujourdhui), c.perime)
            << nomjour(c.depot) << " on " << nomjour(c.aujourdhui);
}

TEST(CorbeilleNoms, OnlyTheTrashsOwnNamesRead) {
    const struct {
        NomCorbeille n;
        const char* nom;
    } cas[] = {
        {{7, "MAREOONE.C7N", 1}, "qdr#07.MAREOONE.C7N"},
        {{7, "MAREOONE.C7N", 2}, "qdr#07.MAREOONE.C7N.2"},
        {{0, "ZOEAAROY.BCD", 12}, "qdr#00.ZOEAAROY.BCD.12"},
        {{99, "A1.B2C", 1}, "qdr#99.A1.B2C"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(nomcorbeille(c.n), c.nom);
        const auto lu = lirenomcorbeille(c.nom);
        ASSERT_TRUE(lu) << c.nom;
        EXPECT_EQ(lu->groupe, c.n.groupe);
        EXPECT_EQ(lu->fichier, c.n.fichier);
        EXPECT_EQ(lu->copie, c.n.copie);
    }
    // Locks, temporaries and anything else a folder may hold are no entry.
    for (const char* nom :
         {".qdr#07.MAREOONE.C7N.verrou", ".qdr#07.MAREOONE.C7N.poste.12.ab.tmp~",
          "qdr#07.MAREOONE.C7N.tmp~", "qdr#07.MAREOONE.C7N.1", "qdr#07.MAREOONE.C7N.02",
          "qdr#07.MAREOONE.C7N.100", "qdr#7.MAREOONE.C7N", "qdr#07.MAREOONE", "qdr#07..C7N",
          "qdr#07.MARE/ONE.C7N", "qdr#07.MAREOONE.C7N.", "qdr#xx.MAREOONE.C7N", "notes.txt"})
        EXPECT_FALSE(lirenomcorbeille(nom)) << nom;
}

// ---------------------------------------------------------------- the French order

TEST(OrdreFrancais, NamesSortAsFrenchReadersSortThem) {
    // Each before the next.
    const char* const ordre[] = {"CADET ANNE", "CÆSAR LUC",    "CAFE ZOE",    "CELIK ANNE",
                                 "ÇELIK ANNE", "ÇELIK ZOE",    "ELODIE",      "ÉLOÏSE",
                                 "EMILE",      "LE GALL YVES", "LEBRUN PAUL", "OEUF",
                                 "ŒUF",        "OGIER",        "PETIT JEAN",  "ZOLA"};
    std::vector<std::string> noms;
    for (const char* n : ordre)
        noms.push_back(cp1252(n));
    for (size_t i = 0; i + 1 < noms.size(); ++i) {
        EXPECT_TRUE(avantfrancais(noms[i], noms[i + 1])) << ordre[i] << " < " << ordre[i + 1];
        EXPECT_FALSE(avantfrancais(noms[i + 1], noms[i])) << ordre[i + 1] << " < " << ordre[i];
    }
    EXPECT_FALSE(avantfrancais(noms[0], noms[0]));
    EXPECT_EQ(clefrancaise(cp1252("çÉæœÿß")), "CEAEOEYSS");
}

TEST(OrdreFrancais, TheListsOfAGroupSortSoAndKeepTheirFiles) {
    DossierTemporaire d;
    const char* const noms[] = {"PETIT JEAN", "ÇELIK ZOE", "ABEL LUC", "CELIK ANNE"};
    for (size_t i = 0; i < 4; ++i) {
        etat.listenoms[i] = cp1252(noms[i]);
        etat.listefichiers[i] = "f" + std::to_string(i);
    }
    trierlistes(4);
    EXPECT_EQ(etat.listenoms[0], "ABEL LUC");
    EXPECT_EQ(etat.listenoms[1], "CELIK ANNE");
    EXPECT_EQ(etat.listenoms[2], cp1252("ÇELIK ZOE"));
    EXPECT_EQ(etat.listenoms[3], "PETIT JEAN");
    EXPECT_EQ(etat.listefichiers[2], "f1");
    EXPECT_EQ(etat.listefichiers[3], "f0");
}

// ---------------------------------------------------------------- on disk

struct CorbeilleDisque : ::testing::Test {
    DossierTemporaire dossier;
    std::string eleves;
    const Jour jour{2026, 12, 16};
    void SetUp() override {
        eleves = dossier.chemin + "eleves" + separateur;
        creerdossier(eleves);
    }
    std::string groupe(int g) {
        const std::string d = eleves + nomdossiergroupe(std::to_string(g)) + separateur;
        creerdossier(d);
        return d;
    }
    std::string eleve(const std::string& d, const std::string& prenom, const std::string& nom) {
        auto e = std::make_unique<Etat>();
        e->prenomeleve = prenom;
        e->nomeleve = nom;
        e->etatlecons.assign(505, '#');
        e->lignehistorique = "L12 " + nom;
        const std::string chemin = d + calculernomfichier(prenom, nom).nom;
        ecrirefichier(chemin, contenueleve(*e));
        return chemin;
    }
    std::string lu(const std::string& chemin) {
        std::string c;
        lirefichier(chemin, c);
        return c;
    }
};

TEST_F(CorbeilleDisque, ADeletedPupilIsKeptWholeAndComesBack) {
    const std::string anne = eleve(groupe(7), "ANNE", "MARTIN");
    const std::string avant = lu(anne);
    EXPECT_EQ(mettreacorbeille(eleves, anne, jour), Corbeille::faite);
    EXPECT_FALSE(existechemin(anne));
    // The same pupil registered again and deleted again the same day: both kept.
    eleve(groupe(7), "ANNE", "MARTIN");
    EXPECT_EQ(mettreacorbeille(eleves, anne, jour), Corbeille::faite);
    eleve(groupe(3), cp1252("ÇA"), cp1252("ÉLAN"));
    EXPECT_EQ(mettreacorbeille(eleves,
                               groupe(3) + calculernomfichier(cp1252("ÇA"), cp1252("ÉLAN")).nom,
                               Jour{2026, 12, 1}),
              Corbeille::faite);
    // A file that is gone is said so; nothing else happens.
    EXPECT_EQ(mettreacorbeille(eleves, anne, jour), Corbeille::absente);
    // What the room leaves in the trash is no entry.
    const std::string dj = eleves + "corbeille" + separateur + "2026-12-16" + separateur;
    dossier.ecrire("eleves/corbeille/2026-12-16/.qdr#07.X.verrou", "x");
    dossier.ecrire("eleves/corbeille/2026-12-16/.qdr#07.MAREOONE.C7N.p.1.t.tmp~", avant);
    dossier.ecrire("eleves/corbeille/2026-12-16/notes.txt", avant);
    dossier.ecrire("eleves/corbeille/.2026-12-17/qdr#07.MAREOONE.C7N", avant);

    const std::vector<EntreeCorbeille> c = lirecorbeille(eleves);
    ASSERT_EQ(c.size(), 3u);
    // The latest day first, then by group and name.
    EXPECT_EQ(c[0].affiche, "MARTIN ANNE");
    EXPECT_EQ(c[0].nom.copie, 1);
    EXPECT_EQ(c[1].nom.copie, 2);
    EXPECT_EQ(c[2].affiche, cp1252("ÉLAN ÇA"));
    EXPECT_EQ(c[2].jour, (Jour{2026, 12, 1}));
    EXPECT_EQ(lu(c[0].chemin), avant);

    // Back into its group, whole, and out of the trash.
    EXPECT_EQ(restaurer(eleves, c[0]), Corbeille::faite);
    EXPECT_EQ(lu(anne), avant);
    EXPECT_FALSE(existechemin(c[0].chemin));
    // The other copy finds him there again: refused, and kept.
    EXPECT_EQ(restaurer(eleves, c[1]), Corbeille::double_);
    EXPECT_TRUE(existechemin(c[1].chemin));
    EXPECT_EQ(restaurer(eleves, c[0]), Corbeille::absente);
    // A group folder that went with its last pupil is made again.
    ASSERT_TRUE(supprimerdossier(eleves + "qdr#03"));
    EXPECT_EQ(restaurer(eleves, c[2]), Corbeille::faite);
    EXPECT_EQ(lireinscriptions(groupe(3), 51).inscriptions.size(), 1u);
    EXPECT_TRUE(ouvrable(dj + "notes.txt"));
}

// A deleted pupil's lines stay in his group's journal, marked, so that a new
// pupil of his file name never takes them; they are his again when he comes
// back. The journal is neither a pupil nor a file the teacher is warned of.
TEST_F(CorbeilleDisque, ADeletedPupilsJournalLinesAreMarkedAndComeBackWithHim) {
    const std::string g = groupe(7);
    const std::string anne = eleve(g, "ANNE", "MARTIN");
    const std::string f = nomcourt(anne);
    eleve(g, "LEO", "ROY");
    auto ligne = [](const std::string& fichier, int lecon) {
        return LigneJournal{"16/12/2026", "10:00", fichier, lecon, 70, 60, {}, {}};
    };
    ASSERT_TRUE(ecrirejournal(g, ligne(f, 1)));
    ASSERT_TRUE(ecrirejournal(g, ligne("LEOROY.XYZ", 2)));
    ASSERT_TRUE(ecrirejournal(g, ligne(f, 3)));
    const Groupe lu = lireinscriptions(g, 51);
    EXPECT_EQ(lu.inscriptions.size(), 2u);
    EXPECT_TRUE(lu.ecartes.empty());

    ASSERT_EQ(mettreacorbeille(eleves, anne, jour), Corbeille::faite);
    auto lignes = [&] { return lirejournal(this->lu(g + std::string(nomjournal))); };
    const std::string marque = f + cp1252(marquesupprime);
    std::vector<LigneJournal> j = lignes();
    ASSERT_EQ(j.size(), 3u);
    EXPECT_EQ(j[0], ligne(marque, 1));
    EXPECT_EQ(j[1], ligne("LEOROY.XYZ", 2));
    EXPECT_EQ(j[2], ligne(marque, 3));

    ASSERT_EQ(restaurer(eleves, lirecorbeille(eleves).at(0)), Corbeille::faite);
    j = lignes();
    ASSERT_EQ(j.size(), 3u);
    EXPECT_EQ(j[0], ligne(f, 1));
    EXPECT_EQ(j[2], ligne(f, 3));

    // The whole group goes: its journal with it, and so the folder.
    ASSERT_TRUE(supprimergroupe(g, eleves, jour));
    EXPECT_FALSE(existechemin(g + std::string(nomjournal)));
    EXPECT_FALSE(existedossier(eleves + "qdr#07"));
}

TEST_F(CorbeilleDisque, AFullGroupTakesNobodyBack) {
    const std::string d = groupe(5);
    const std::string leo = eleve(d, "LEO", "BLANC");
    ASSERT_EQ(mettreacorbeille(eleves, leo, jour), Corbeille::faite);
    ecrireeleves(d, maxelevesgroupe);
    const std::vector<EntreeCorbeille> c = lirecorbeille(eleves);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(restaurer(eleves, c[0]), Corbeille::pleine);
    EXPECT_FALSE(existechemin(leo));
    EXPECT_TRUE(existechemin(c[0].chemin));
}

TEST_F(CorbeilleDisque, AFileAnotherComputerHoldsStaysWhereItIs) {
    const std::string anne = eleve(groupe(7), "ANNE", "MARTIN");
    const int delai = delaiverrou;
    delaiverrou = 50;
    {
        const Verrou autre(anne);
        ASSERT_TRUE(autre.tenu());
        EXPECT_EQ(mettreacorbeille(eleves, anne, jour), Corbeille::occupee);
        EXPECT_TRUE(ouvrable(anne));
    }
    ASSERT_EQ(mettreacorbeille(eleves, anne, jour), Corbeille::faite);
    {
        const Verrou autre(eleves + "qdr#07");
        EXPECT_EQ(restaurer(eleves, lirecorbeille(eleves).at(0)), Corbeille::occupee);
    }
    delaiverrou = delai;
    EXPECT_FALSE(existechemin(anne));
    EXPECT_EQ(lirecorbeille(eleves).size(), 1u);
}

TEST_F(CorbeilleDisque, ATrashThatCannotBeWrittenLosesNothing) {
    const std::string anne = eleve(groupe(7), "ANNE", "MARTIN");
    const std::string avant = lu(anne);
    // A file where the trash's folder should be.
    dossier.ecrire("eleves/corbeille", "x");
    EXPECT_EQ(mettreacorbeille(eleves, anne, jour), Corbeille::impossible);
    EXPECT_EQ(lu(anne), avant);
    EXPECT_FALSE(supprimergroupe(groupe(7), eleves, jour));
    EXPECT_EQ(lu(anne), avant);
}

TEST_F(CorbeilleDisque, WhatIsOlderThanThirtyDaysGoes) {
    const struct {
        Jour depot;
        bool reste;
    } cas[] = {{{2026, 12, 16}, true},
               {{2026, 11, 16}, true},
               {{2026, 11, 15}, false},
               {{2025, 1, 1}, false}};
    const std::string d = groupe(7);
    std::vector<std::string> chemins;
    for (const auto& c : cas) {
        const std::string f = eleve(d, "ANNE", "MARTIN");
        ASSERT_EQ(mettreacorbeille(eleves, f, c.depot), Corbeille::faite);
    }
    // A school's own file in an old day's folder stays, and so does the folder.
    dossier.ecrire("eleves/corbeille/2025-01-01/lisez-moi.txt", "x");
    purgercorbeille(eleves, jour);
    const std::vector<EntreeCorbeille> l = lirecorbeille(eleves);
    std::vector<Jour> jours;
    for (const EntreeCorbeille& e : l)
        jours.push_back(e.jour);
    EXPECT_EQ(jours, (std::vector<Jour>{{2026, 12, 16}, {2026, 11, 16}}));
    const std::string c = eleves + "corbeille" + separateur;
    EXPECT_FALSE(existedossier(c + "2026-11-15"));
    EXPECT_TRUE(ouvrable(c + "2025-01-01" + separateur + "lisez-moi.txt"));
}

} // namespace
