// The work journal of a group: its lines written and read back, damaged lines
// costing only themselves, a pupil's lines following him when he is renamed or
// moved, and thirty computers appending at once without losing a line.
#include "core/etat.h"
#include "outils.h"
#include "pilotes/lancement.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/journal.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <vector>

namespace {
LigneJournal exemple(const std::string& fichier = "MAREOONE.C7N", int lecon = 23) {
    return {"17/12/2026", "09:41", fichier, lecon, 85, 345, {0, 1, 0, 2}, {0, 1, 0, 1}};
}

std::string ligne(const LigneJournal& l) {
    return lignejournal(l) + "\r\n";
}
} // namespace

TEST(Journal, LineReadsAsAPersonWritesIt) {
    EXPECT_EQ(lignejournal(exemple()),
              utf8(cp1252("17/12/2026 09:41 ; MAREOONE.C7N ; leçon 23 ; "
                          "note 85 ; 345 s ; erreurs 0 1 0 2 ; aides 0 1 0 1")));
    LigneJournal a = exemple();
    a.note = noteabandon;
    EXPECT_EQ(lignejournal(a), utf8(cp1252("17/12/2026 09:41 ; MAREOONE.C7N ; leçon 23 ; "
                                           "abandon ; 345 s ; erreurs 0 1 0 2 ; aides 0 1 0 1")));
}

TEST(Journal, WrittenLinesReadBackTheSame) {
    LigneJournal abandon = exemple();
    abandon.note = noteabandon;
    LigneJournal bornes = exemple("A.B", 500);
    bornes.note = 0;
    bornes.secondes = 999999;
    bornes.erreurs = {999, 0, 0, 999};
    LigneJournal accent = exemple(cp1252("ÉLÈVE.ÇA"));
    for (const LigneJournal& l : {exemple(), abandon, bornes, accent}) {
        SCOPED_TRACE(lignejournal(l));
        const auto relu = lirelignejournal(lignejournal(l));
        ASSERT_TRUE(relu.has_value());
        EXPECT_EQ(*relu, l);
        const auto avecretour = lirelignejournal(lignejournal(l) + "\r");
        ASSERT_TRUE(avecretour.has_value());
        EXPECT_EQ(*avecretour, l);
    }
}

// Whatever a file name holds, the line stays one line of seven fields that
// reads back; what could break it is replaced.
TEST(Journal, HostileNamesCannotBreakALine) {
    struct Cas {
        std::string fichier, relu;
    } cas[] = {
        {"A;B.C", "A_B.C"},
        {"A\r\nB", "A__B"},
        {"A\nnote 3 ; x", "A_note 3 _ x"},
        {"  ", "_"},
        {"", "_"},
        {"A?B", "A_B"},
        {std::string("A\0B", 3), "A_B"},
        {"A\x8D\x81.B", "A__.B"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.relu);
        const std::string l = lignejournal(exemple(c.fichier));
        EXPECT_EQ(l.find('\n'), std::string::npos);
        EXPECT_EQ(l.find('\r'), std::string::npos);
        const auto relu = lirelignejournal(l);
        ASSERT_TRUE(relu.has_value());
        EXPECT_EQ(relu->fichier, c.relu);
        EXPECT_EQ(relu->lecon, 23);
    }
}

TEST(Journal, DamagedLinesAreSkippedAndNothingElse) {
    const std::string bonne = lignejournal(exemple());
    const std::string lignes[] = {
        "",
        "n'importe quoi",
        bonne.substr(0, bonne.size() - 2), // cut in its last count
        bonne.substr(0, 40),
        bonne + " ; encore",
        utf8(cp1252(
            "17/12/2026 09:41 ; X ; leçon 23 ; note 101 ; 3 s ; erreurs 0 0 0 0 ; aides 0 0 0 0")),
        utf8(cp1252(
            "17/12/2026 09:41 ; X ; leçon 23 ; note -1 ; 3 s ; erreurs 0 0 0 0 ; aides 0 0 0 0")),
        utf8(cp1252(
            "17/12/2026 9:41 ; X ; leçon 23 ; note 1 ; 3 s ; erreurs 0 0 0 0 ; aides 0 0 0 0")),
        utf8(cp1252(
            "17/12/2026 09:41 ; X ; leçon 23 ; note 1 ; 3 s ; erreurs 0 0 0 ; aides 0 0 0 0")),
        utf8(cp1252(
            "17/12/2026 09:41 ; X ; leçon 23 ; note 1 ; 3 s ; erreurs 0 0 0 0 0 ; aides 0 0 0 0")),
        utf8(cp1252("17/12/2026 09:41 ; X ; leçon 99999999999 ; note 1 ; 3 s ; erreurs 0 0 0 0 ; "
                    "aides 0 0 0 0")),
        utf8(cp1252(
            "17/12/2026 09:41 ; X ; leçon 2 ; note 1 ; 3 s ; erreurs 0 0  0 ; aides 0 0 0 0")),
        "17/12/2026 09:41 ; \xFF\xFE ; le\xC3\xA7on 2 ; note 1 ; 3 s ; erreurs 0 0 0 0 ; aides 0 0 "
        "0 0",
        "17/12/2026 09:41 ; A\x01B ; le\xC3\xA7on 2 ; note 1 ; 3 s ; erreurs 0 0 0 0 ; aides 0 0 0 "
        "0",
    };
    std::string journal;
    for (const std::string& l : lignes) {
        SCOPED_TRACE(l);
        EXPECT_FALSE(lirelignejournal(l).has_value());
        journal += ligne(exemple("AVANT.XYZ")) + l + "\r\n";
    }
    journal += bonne; // the last line without its line end
    const auto lu = lirejournal(journal);
    ASSERT_EQ(lu.size(), std::size(lignes) + 1);
    EXPECT_EQ(lu.back(), exemple());

    // An append keeps every line that reads and drops the damaged ones.
    const std::string apres = ajouterjournal(journal, {lignejournal(exemple("APRES.XYZ"))});
    const auto relu = lirejournal(apres);
    ASSERT_EQ(relu.size(), std::size(lignes) + 2);
    EXPECT_EQ(relu.back().fichier, "APRES.XYZ");
    EXPECT_EQ(apres.find("n'importe"), std::string::npos);
}

TEST(Journal, KeepsItsLatestLines) {
    std::string journal;
    std::vector<std::string> nouvelles;
    for (size_t i = 0; i < maxlignesjournal + 10; ++i)
        nouvelles.push_back(lignejournal(exemple("A.B", static_cast<int>(i % 500))));
    journal = ajouterjournal(journal, nouvelles);
    journal = ajouterjournal(journal, {lignejournal(exemple("DERNIER.B"))});
    const auto lu = lirejournal(journal);
    ASSERT_EQ(lu.size(), maxlignesjournal);
    EXPECT_EQ(lu.back().fichier, "DERNIER.B");
    EXPECT_EQ(lu.front().lecon, 11);
}

TEST(Journal, AMissingOrDamagedJournalIsStartedAgain) {
    DossierTemporaire d;
    EXPECT_TRUE(ecrirejournal(d.chemin, exemple()));
    EXPECT_EQ(d.lire(std::string(nomjournal)), ligne(exemple()));
    d.ecrire(std::string(nomjournal), "\x01\x02 abîmé\r\n" + lignejournal(exemple()).substr(0, 30));
    EXPECT_TRUE(ecrirejournal(d.chemin, exemple("B.C")));
    EXPECT_EQ(d.lire(std::string(nomjournal)), ligne(exemple("B.C")));
}

// Renamed in his group, his lines are renamed where they stand; moved to
// another group, they go to its journal and leave the first one; the lines of
// the others stay.
TEST(Journal, APupilsLinesFollowHisFile) {
    DossierTemporaire d;
    const std::string g1 = d.chemin + "g1" + separateur, g2 = d.chemin + "g2" + separateur;
    ASSERT_TRUE(creerdossier(d.chemin + "g1"));
    ASSERT_TRUE(creerdossier(d.chemin + "g2"));
    for (const char* f : {"LUI.AAA", "AUTRE.BBB", "LUI.AAA"})
        ASSERT_TRUE(ecrirejournal(g1, exemple(f)));
    ASSERT_TRUE(ecrirejournal(g2, exemple("ICI.CCC")));

    ASSERT_TRUE(deplacerjournal(g1, "LUI.AAA", g1, "NOUVEAU.AAB"));
    EXPECT_EQ(d.lire("g1/journal.txt"), ligne(exemple("NOUVEAU.AAB")) +
                                            ligne(exemple("AUTRE.BBB")) +
                                            ligne(exemple("NOUVEAU.AAB")));

    ASSERT_TRUE(deplacerjournal(g1, "NOUVEAU.AAB", g2, "NOUVEAU.AAC"));
    EXPECT_EQ(d.lire("g1/journal.txt"), ligne(exemple("AUTRE.BBB")));
    EXPECT_EQ(d.lire("g2/journal.txt"), ligne(exemple("ICI.CCC")) + ligne(exemple("NOUVEAU.AAC")) +
                                            ligne(exemple("NOUVEAU.AAC")));

    // The last lines leave: the journal goes with them, and the emptied
    // group folder can go.
    ASSERT_TRUE(deplacerjournal(g1, "AUTRE.BBB", g2, "AUTRE.BBC"));
    EXPECT_FALSE(existechemin(g1 + std::string(nomjournal)));
    EXPECT_EQ(lirejournal(d.lire("g2/journal.txt")).size(), 4u);

    // A group with no journal: nothing to move, nothing made.
    ASSERT_TRUE(creerdossier(d.chemin + "g3"));
    const std::string g3 = d.chemin + "g3" + separateur;
    EXPECT_TRUE(deplacerjournal(g3, "X.Y", g2, "X.Z"));
    EXPECT_FALSE(existechemin(g3 + std::string(nomjournal)));
}

// Thirty computers of a room each write their lines into one journal at the
// same moment: every line is there once.
TEST(Journal, ThirtyComputersLoseNoLine) {
    DossierTemporaire d;
    const std::string depart = d.chemin + "depart";
    constexpr int postes = 30, fois = 4;
    std::vector<Pilote> pilotes;
    for (int i = 0; i < postes; ++i)
        pilotes.push_back(lancerpilote(
            QUADRIVEL_PILOTE_CLASSE,
            {"journal", d.chemin, "P" + std::to_string(i) + ".XYZ", std::to_string(fois), depart}));
    ASSERT_TRUE(ecrirefichier(depart, "go"));
    for (Pilote& p : pilotes) {
        int statut = -1;
        ::close(p.sortie);
        ::waitpid(p.pid, &statut, 0);
        EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    }
    const std::string contenu = d.lire(std::string(nomjournal));
    const auto lu = lirejournal(contenu);
    EXPECT_EQ(lu.size(), static_cast<size_t>(postes * fois));
    for (int i = 0; i < postes; ++i)
        for (int k = 1; k <= fois; ++k) {
            int n = 0;
            for (const LigneJournal& l : lu)
                n += l.fichier == "P" + std::to_string(i) + ".XYZ" && l.lecon == k;
            EXPECT_EQ(n, 1) << i << " " << k;
        }
}

// The teacher renames a pupil and moves him to another group: his lines go
// with his file, under his new file name.
TEST(Journal, ARenamedAndMovedPupilTakesHisLines) {
    DossierTemporaire d;
    initialiseretat();
    etat.dossiereleves = d.chemin;
    etat.dossiergroupe = d.chemin + "qdr#04" + separateur;
    ASSERT_TRUE(creerdossier(d.chemin + "qdr#04"));
    etat.prenomeleve = "JEAN";
    etat.nomeleve = "MARTIN";
    etat.numerosequence = 0;
    nomfichier();
    const std::string f = etat.fichiereleve;
    ASSERT_EQ(sauvegardereleve(f), Sauvegarde::faite);
    ASSERT_TRUE(ecrirejournal(etat.dossiergroupe, exemple(nomcourt(f), 1)));
    ASSERT_TRUE(ecrirejournal(etat.dossiergroupe, exemple("AUTRE.XYZ", 2)));

    lireeleve(f, 0);
    etat.prenomeleve = "JEAN-LUC";
    const std::string nouveau = d.chemin + "qdr#05" + separateur + "JEALU.MAR";
    ASSERT_EQ(deplacereleve(f, nouveau), Sauvegarde::faite);
    EXPECT_EQ(d.lire("qdr#04/journal.txt"), ligne(exemple("AUTRE.XYZ", 2)));
    EXPECT_EQ(d.lire("qdr#05/journal.txt"), ligne(exemple("JEALU.MAR", 1)));
    initialiseretat();
}
