// A room on one folder: a pupil's file changed by several copies of the
// program at once (the pupil playing, his teacher's card, another pupil of the
// same file name), each applying only what it changed to the file on disk.
#include "core/etat.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {
// A pupil as one copy of the program holds him after reading his file.
void eleve(const std::string& prenom, const std::string& nom) {
    initialiseretat();
    etat.prenomeleve = prenom;
    etat.nomeleve = nom;
    etat.numerosequence = 3;
    etat.filelecons = "401402403";
    etat.reprisepermise = -1;
    etat.sauverfichier = 1;
}

std::unique_ptr<Etat> lu(const std::string& contenu) {
    auto e = std::make_unique<Etat>();
    EXPECT_EQ(lirecontenueleve(contenu, 0, *e), 0);
    return e;
}

// The lesson the pupil finishes: its status, its history, his place in the queue.
void terminer(int lecon, char statut) {
    etat.etatlecons[static_cast<size_t>(lecon - 1)] = statut;
    etat.lignehistorique += std::to_string(lecon) + statut;
    ++etat.positionfile;
}

// What the other copy holds, kept while this one works.
struct Copie {
    Etat e;
    void garder() { e = etat; }
    void reprendre() { etat = e; }
};
} // namespace

TEST(Salle, TheTeachersCardAndThePupilsLessonBothReachTheFile) {
    DossierTemporaire d;
    MessagesEnregistres messages;
    const std::string f = d.chemin + "ELOAB.DUP";
    eleve("ELOISE", "DUPONT");
    sauvereleve(f); // registered
    ASSERT_EQ(etat.erreurfichier, 0);

    // The teacher opens her card on one computer...
    Copie professeur;
    lireeleve(f, 0);
    professeur.garder();
    // ...while she finishes lesson 401 on another.
    lireeleve(f, 0);
    terminer(401, '\x94');
    sauvereleve(f);
    Copie pupitre;
    pupitre.garder();

    // The teacher answers "Non" to the retry option.
    professeur.reprendre();
    etat.reprisepermise = 0;
    sauvereleve(f);
    ASSERT_EQ(etat.erreurfichier, 0);
    auto e = lu(d.lire("ELOAB.DUP"));
    EXPECT_EQ(e->reprisepermise, 0);
    EXPECT_EQ(e->etatlecons[400], '\x94');
    EXPECT_EQ(e->lignehistorique, "401\x94");
    EXPECT_EQ(e->positionfile, 1);

    // Her copy saves again (lesson 402): the teacher's "Non" stays, and her
    // copy now holds it.
    pupitre.reprendre();
    terminer(402, '\x80');
    sauvereleve(f);
    e = lu(d.lire("ELOAB.DUP"));
    EXPECT_EQ(e->reprisepermise, 0);
    EXPECT_EQ(etat.reprisepermise, 0);
    EXPECT_EQ(e->lignehistorique, "401\x94"
                                  "402\x80");
    EXPECT_TRUE(messages.vus.empty());
}

TEST(Salle, ASequenceGivenByTheTeacherWinsOverThePositionInTheOldOne) {
    DossierTemporaire d;
    MessagesEnregistres messages;
    const std::string f = d.chemin + "F";
    eleve("LEO", "ROY");
    sauvereleve(f);
    Copie pupitre;
    pupitre.garder();
    // The teacher gives sequence 5 (its queue from its start).
    etat.numerosequence = 5;
    etat.filelecons = "010011";
    etat.positionfile = 0;
    sauvereleve(f);
    // The pupil, still in the old queue, finishes a lesson.
    pupitre.reprendre();
    terminer(401, '\x94');
    sauvereleve(f);
    auto e = lu(d.lire("F"));
    EXPECT_EQ(e->numerosequence, 5);
    EXPECT_EQ(e->filelecons, "010011");
    EXPECT_EQ(e->positionfile, 0);
    EXPECT_EQ(e->etatlecons[400], '\x94'); // his lesson is kept
    EXPECT_EQ(etat.filelecons, "010011"); // and his copy goes on in the new queue
}

TEST(Salle, ARemovedOrRenamedPupilIsNeverWrittenIntoAnotherFile) {
    struct Cas {
        const char* quoi;
        int action; // 0 deleted, 1 another pupil of that file name, 2 renamed
    };
    for (const Cas c : {Cas{"supprimé", 0}, Cas{"un autre élève", 1}, Cas{"renommé", 2}}) {
        SCOPED_TRACE(c.quoi);
        DossierTemporaire d;
        MessagesEnregistres messages;
        const std::string groupe = d.chemin + "qdr#04";
        ASSERT_TRUE(creerdossier(groupe));
        const std::string f = groupe + separateur + "JEAAB.MAR";
        eleve("JEAN", "MARTIN");
        sauvereleve(f);
        Copie pupitre;
        pupitre.garder();
        std::string autre;
        if (c.action == 0) {
            effacerfichier(f);
        } else if (c.action == 1) {
            effacerfichier(f);
            eleve("JEANNE", "MARTIN");
            sauvereleve(f);
            autre = d.lire("qdr#04" + std::string(1, separateur) + "JEAAB.MAR");
        } else {
            // The teacher renames him and moves him to group 5.
            lireeleve(f, 0);
            etat.prenomeleve = "JEAN-LUC";
            const std::string nouveau = d.chemin + "qdr#05" + separateur + "JEALU.MAR";
            ASSERT_EQ(deplacereleve(f, nouveau), Sauvegarde::faite);
        }
        pupitre.reprendre();
        terminer(401, '\x94');
        sauvereleve(f);
        if (c.action == 2) {
            // His result went where he went, with his new name, and he is
            // told which group he is in now.
            ASSERT_EQ(messages.vus.size(), 1u);
            EXPECT_NE(utf8(messages.vus[0].texte).find("dans le groupe 5."), std::string::npos);
            EXPECT_FALSE(ouvrable(f));
            const std::string n = "qdr#05" + std::string(1, separateur) + "JEALU.MAR";
            auto e = lu(d.lire(n));
            EXPECT_EQ(e->prenomeleve, "JEAN-LUC");
            EXPECT_EQ(e->etatlecons[400], '\x94');
            EXPECT_EQ(etat.fichiereleve, d.chemin + n);
            continue;
        }
        ASSERT_EQ(messages.vus.size(), 1u);
        EXPECT_NE(messages.vus[0].texte.find(cp1252("a été supprimée")), std::string::npos);
        EXPECT_EQ(etat.sauverfichier, 0);
        if (c.action == 0) {
            EXPECT_FALSE(ouvrable(f)); // not made again
        } else {
            EXPECT_EQ(d.lire("qdr#04" + std::string(1, separateur) + "JEAAB.MAR"), autre);
        }
    }
}

TEST(Salle, ANewPupilIsMadeOnceAndWithinTheGroupsLimit) {
    DossierTemporaire d;
    MessagesEnregistres messages;
    const std::string groupe = d.chemin + "qdr#02" + separateur;
    ASSERT_TRUE(creerdossier(groupe));
    // Saved where the program puts him: the file his names give.
    auto sauver = [&] {
        return sauvegardereleve(groupe + calculernomfichier(etat.prenomeleve, etat.nomeleve).nom);
    };
    eleve("MARIE", "DUPONT");
    EXPECT_EQ(sauver(), Sauvegarde::faite);
    const std::string x = "qdr#02" + std::string(1, separateur) + calculernomfichier("MARIE", "DUPONT").nom;
    const std::string premier = d.lire(x);
    // Another pupil whose names give the same file name.
    eleve("MARIE", "DUPTON");
    EXPECT_EQ(sauver(), Sauvegarde::double_);
    EXPECT_EQ(d.lire(x), premier);
    for (int i = 0; compterfichiersgroupe(groupe) < maxelevesgroupe; ++i) {
        eleve(std::string("E") + static_cast<char>('A' + i % 26) + static_cast<char>('A' + i / 26), "N");
        const Sauvegarde s = sauver();
        ASSERT_TRUE(s == Sauvegarde::faite || s == Sauvegarde::double_);
    }
    eleve("QUARANTE", "UN");
    EXPECT_EQ(sauver(), Sauvegarde::pleine);
    EXPECT_EQ(compterfichiersgroupe(groupe), maxelevesgroupe);
}

TEST(Salle, MergingThreeVersionsOfAPupilsFile) {
    // base: as read; mien: this copy's; disque: another copy's since.
    auto contenu = [](auto changer) {
        auto e = std::make_unique<Etat>();
        e->prenomeleve = "ANNE";
        e->nomeleve = "MARTIN";
        e->numerosequence = 3;
        e->filelecons = "001002003";
        e->etatlecons = std::string(505, '#');
        e->penalite = 0.25f;
        changer(*e);
        return contenueleve(*e);
    };
    const std::string base = contenu([](Etat&) {});
    struct Cas {
        const char* quoi;
        std::string mien, disque;
        std::function<void(const Etat&)> verifier;
    };
    const Cas cas[] = {
        {"both finish a lesson",
         contenu([](Etat& e) {
             e.etatlecons[0] = '\x94';
             e.lignehistorique = "001\x94";
         }),
         contenu([](Etat& e) {
             e.etatlecons[1] = '\x80';
             e.lignehistorique = "002\x80";
         }),
         [](const Etat& e) {
             EXPECT_EQ(e.etatlecons.substr(0, 2), "\x94\x80");
             EXPECT_EQ(e.lignehistorique, "002\x80"
                                          "001\x94");
         }},
        {"the same lesson done again here",
         contenu([](Etat& e) { e.lignehistorique = "001\x94"; }),
         contenu([](Etat& e) { e.lignehistorique = "001r002\x80"; }),
         [](const Etat& e) {
             EXPECT_EQ(e.lignehistorique, "002\x80"
                                          "001\x94");
         }},
        {"the item under way moves whole",
         contenu([](Etat& e) {
             e.itemcourant = 2;
             e.progression = 50;
             e.resultatsitems = {0, 2, 1, 0, 0};
         }),
         contenu([](Etat& e) {
             e.reprisepermise = -1;
             e.nomeleve = "MARTIN-ROY";
         }),
         [](const Etat& e) {
             EXPECT_EQ(e.progression, 50);
             EXPECT_EQ(e.resultatsitems[2], 1);
             EXPECT_EQ(e.reprisepermise, -1);
             EXPECT_EQ(e.nomeleve, "MARTIN-ROY");
         }},
        {"a history cleared here while the disk did not change it",
         contenu([](Etat& e) { e.lignehistorique = ""; }), base,
         [](const Etat& e) { EXPECT_EQ(e.lignehistorique, ""); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const FusionEleve f = fusionnereleve(base, c.mien, c.disque);
        c.verifier(*lu(f.contenu));
    }
    // Nothing changed here: the disk as it is, byte for byte.
    EXPECT_EQ(fusionnereleve(base, base, cas[0].disque).contenu, cas[0].disque);
}

TEST(Salle, ASaveThatFailsAtLogoutKeepsTheLessonInTheUsersFolder) {
    // Nobody is there to answer at logout: when the shared file cannot be
    // written, the pupil's file as his copy holds it goes to the user's own
    // folder, and the failure is not taken for a success.
    DossierTemporaire d;
    MessagesEnregistres messages;
    const std::string maison = d.chemin + "maison";
    ASSERT_TRUE(creerdossier(maison));
    const char* ancienhome = std::getenv("HOME");
    const std::string garde = ancienhome ? ancienhome : "";
    ::setenv("HOME", utf8(maison).c_str(), 1);
    const std::string f = d.chemin + "LEOAB.ROY";
    eleve("LEO", "ROY");
    sauvereleve(f);
    terminer(401, '\x94');
    {
        CrochetEcriture crochet([&](const std::string& t) { return t.find("maison") != std::string::npos; });
        EXPECT_FALSE(enregistrereleve(f));
    }
    ::setenv("HOME", garde.c_str(), 1);
    EXPECT_EQ(etat.erreurfichier, 1);
    EXPECT_TRUE(messages.vus.empty());
    auto e = lu(d.lire("maison" + std::string(1, separateur) + ".quadrivel-secours-LEOAB.ROY"));
    EXPECT_EQ(e->etatlecons[400], '\x94');
    EXPECT_EQ(lu(d.lire("LEOAB.ROY"))->etatlecons[400], '#');
}
