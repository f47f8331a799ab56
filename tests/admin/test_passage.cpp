// The end of the year: the plan of the groups' passage, and the screen that
// moves every pupil with his results while his copy may be saving him; the
// year put into an archive the same way.
#include "admin/archive.h"
#include "admin/changementgroupe.h"
#include "admin/importation.h"
#include "admin/passage.h"
#include "admin/passagegroupes.h"
#include "clavier.h"
#include "ecrangestion.h"
#include "platform/messages.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/journal.h"

#include <gtest/gtest.h>

TEST(Passage, LePlanDesGroupes) {
    struct Cas {
        std::map<int, int> groupes;
        int decalage;
        std::vector<std::string> etapes;
        const char* erreur;
    };
    const std::vector<Cas> cas = {
        // The highest first: 4 leaves before 3 lands there.
        {{{3, 6}, {4, 25}, {7, 1}}, 1,
         {"7->8 (1)", "4->5 (25)", "3->4 (6)"}, ""},
        // A group of no pupil stays and can be landed on.
        {{{2, 0}, {1, 12}}, 1, {"1->2 (12)"}, ""},
        {{{1, 3}, {3, 4}}, 2, {"3->5 (4)", "1->3 (3)"}, ""},
        {{{98, 2}, {5, 1}}, 2, {}, "Le groupe 98 ne peut pas passer dans le groupe 100 : les numéros vont de 0 à 99."},
        {{{5, 1}}, 0, {}, "Écrire de combien les groupes avancent (1 à 9)."},
    };
    for (const Cas& c : cas) {
        const PlanPassage p = planpassage(c.groupes, c.decalage);
        std::vector<std::string> e;
        for (const Passage& x : p.etapes)
            e.push_back(std::to_string(x.de) + "->" + std::to_string(x.vers) + " (" +
                        std::to_string(x.eleves) + ")");
        EXPECT_EQ(e, c.etapes);
        EXPECT_EQ(utf8(p.erreur), c.erreur);
    }
    EXPECT_EQ(utf8(textepassage({3, 4, 6})), "Les 6 élèves du groupe 3 passent dans le groupe 4.");
    EXPECT_EQ(utf8(textepassage({3, 4, 1})), "L'élève du groupe 3 passe dans le groupe 4.");
}

namespace {
struct EcranPassage : EcranGestion<passagegroupes> {
    EcranPassage() : EcranGestion("passagegroupes") {}
    std::string groupe(int g) { return eleves + nomdossiergroupe(std::to_string(g)) + separateur; }
    void eleve(int g, const std::string& prenom, const std::string& nom, int lecon) {
        creerdossier(eleves + nomdossiergroupe(std::to_string(g)));
        Etat e;
        e.prenomeleve = cp1252(prenom);
        e.nomeleve = cp1252(nom);
        e.etatlecons.assign(505, '#');
        e.etatlecons[static_cast<size_t>(lecon - 1)] = static_cast<char>(48 + 85);
        e.lignehistorique = "0" + std::to_string(lecon) + static_cast<char>(48 + 85);
        e.reprisepermise = -1;
        e.penalite = 0.25f;
        ecrirefichier(groupe(g) + calculernomfichier(e.prenomeleve, e.nomeleve).nom,
                      contenueleve(e));
        LigneJournal l;
        l.date = "16/12/2026";
        l.heure = "10:00";
        l.fichier = calculernomfichier(e.prenomeleve, e.nomeleve).nom;
        l.lecon = lecon;
        l.note = 85;
        ecrirejournal(groupe(g), l);
    }
    // The pupil at work on another computer: his copy read his file (path in
    // group g) into etat, which is returned as that copy holds it.
    Etat autravail(int g, const std::string& fichier) {
        lireeleve(groupe(g) + fichier, 0);
        etat.fichiereleve = groupe(g) + fichier;
        etat.dossiergroupe = groupe(g);
        return etat;
    }
    // That copy ends lesson 20 and saves the pupil as the program does.
    void finitlecon(const Etat& copie) {
        etat = copie;
        etat.etatlecons[19] = static_cast<char>(48 + 90);
        messages.vus.clear();
        sauvereleve(etat.fichiereleve);
    }
};
} // namespace

TEST_F(EcranPassage, ChaqueGroupePasseAvecSesResultatsEtSonJournal) {
    eleve(3, "ANNE", "ROY", 12);
    eleve(3, "LÉO", "ROY", 13);
    eleve(4, "ZOÉ", "MARTIN", 14);
    // ANNE works on another computer meanwhile.
    const std::string anne = groupe(3) + calculernomfichier("ANNE", "ROY").nom;
    const Etat copie = autravail(3, calculernomfichier("ANNE", "ROY").nom);
    passagegroupes& s = ouvrir();
    ASSERT_EQ(s.Liste1.nombre(), 2);
    EXPECT_EQ(utf8(s.Liste1.element(0)), "L'élève du groupe 4 passe dans le groupe 5.");
    EXPECT_EQ(utf8(s.Liste1.element(1)), "Les 2 élèves du groupe 3 passent dans le groupe 4.");
    // The question defaults to « Non »: nothing moves.
    messages.reponses.push_back(reponsenon);
    s.Commande1_clic();
    EXPECT_EQ(elevesgroupe(groupe(3)).size(), 2u);
    messages.reponses.push_back(reponseoui);
    s.Commande1_clic();
    EXPECT_TRUE(elevesgroupe(groupe(3)).empty());
    const std::vector<EleveGroupe> quatre = elevesgroupe(groupe(4));
    ASSERT_EQ(quatre.size(), 2u);
    EXPECT_EQ(elevesgroupe(groupe(5)).size(), 1u);
    // Results and journal lines went with them.
    Etat e;
    std::string c;
    ASSERT_TRUE(lirefichier(groupe(4) + calculernomfichier("ANNE", "ROY").nom, c));
    lirecontenueleve(c, 0, e);
    EXPECT_EQ(e.etatlecons[11], static_cast<char>(48 + 85));
    std::string j;
    ASSERT_TRUE(lirefichier(groupe(4) + "journal.txt", j));
    EXPECT_EQ(lirejournal(j).size(), 2u);
    EXPECT_EQ(utf8(s.Etiquette2.texte()), "3 élèves ont changé de groupe.");
    EXPECT_FALSE(s.Commande1.actif());

    // ANNE's lesson ends on her computer: her work reaches her new group, and
    // she is told where it went.
    finitlecon(copie);
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(utf8(messages.vus[0].texte),
              "Ton enseignant t'a fait passer dans le groupe 4. Ton travail y est enregistré.\r\n"
              "La prochaine fois, écris 4 comme numéro de groupe.");
    ASSERT_TRUE(lirefichier(groupe(4) + calculernomfichier("ANNE", "ROY").nom, c));
    lirecontenueleve(c, 0, e);
    EXPECT_EQ(e.etatlecons[19], static_cast<char>(48 + 90));
    EXPECT_EQ(e.etatlecons[11], static_cast<char>(48 + 85));
    EXPECT_FALSE(ouvrable(anne));
}

TEST_F(EcranPassage, UnGroupeQuiDepasseQuatreVingtDixNeufNeBougeRien) {
    eleve(99, "ANNE", "ROY", 12);
    eleve(1, "ZOÉ", "MARTIN", 14);
    passagegroupes& s = ouvrir();
    EXPECT_EQ(s.Liste1.nombre(), 0);
    EXPECT_FALSE(s.Commande1.actif());
    EXPECT_NE(utf8(s.Etiquette2.texte()).find("Le groupe 99 ne peut pas passer"), std::string::npos);
    s.Decalage.texte("");
    EXPECT_FALSE(s.Commande1.actif());
}

TEST(Archive, LesNomsDesArchives) {
    struct Cas {
        const char* nom;
        bool lu;
        Archive archive;
    };
    const std::vector<Cas> cas = {
        {"archive-2026-12-17", true, {{2026, 12, 17}, 1}},
        {"archive-2026-12-17-2", true, {{2026, 12, 17}, 2}},
        {"archive-2027-06-30-12", true, {{2027, 6, 30}, 12}},
        {"archive-2026-02-30", false, {}},   // no such day
        {"archive-2026-12-17-1", false, {}}, // the first has no number
        {"archive-2026-12-17-02", false, {}},
        {"archive-2026-12-17-", false, {}},
        {"archive-2026-12-17-100", false, {}},
        {"archive-2026-12-17x", false, {}},
        {"Archive-2026-12-17", false, {}},
        {"2026-12-17", false, {}},
        {"qdr#07", false, {}},
    };
    for (const Cas& c : cas) {
        const std::optional<Archive> a = lirenomarchive(c.nom);
        ASSERT_EQ(a.has_value(), c.lu) << c.nom;
        if (!c.lu) continue;
        EXPECT_EQ(*a, c.archive) << c.nom;
        EXPECT_EQ(nomarchive(*a), c.nom);
    }
    EXPECT_EQ(textearchive({{2026, 12, 17}, 1}), "du 17/12/2026");
    EXPECT_EQ(textearchive({{2026, 12, 17}, 3}), "du 17/12/2026 (3)");
}

TEST_F(EcranPassage, LAnneeVaDansUneArchiveEtLesGroupesRepartentVides) {
    eleve(3, "ANNE", "ROY", 12);
    eleve(3, "LÉO", "ROY", 13);
    eleve(4, "ZOÉ", "MARTIN", 14);
    // A file of group 4 that is not a pupil's is not the program's to move.
    ecrirefichier(groupe(4) + "notes.doc", "pas une fiche");
    // ANNE works on another computer meanwhile.
    const std::string anne = groupe(3) + calculernomfichier("ANNE", "ROY").nom;
    const Etat copie = autravail(3, calculernomfichier("ANNE", "ROY").nom);
    passagegroupes& s = ouvrir();
    const Jour j = *lirejourfrancais(datedujour());
    const std::string nom = nomarchive({j, 1});
    // The question defaults to « Non »: nothing moves.
    messages.reponses.push_back(reponsenon);
    s.Commande3_clic();
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(utf8(messages.vus[0].texte),
              "Ranger le travail de l'année dans une archive ?\r\n\r\n"
              "Les 2 groupes (3 élèves) et les journaux vont dans le dossier « " +
                  nom +
                  " » du dossier des élèves ; les groupes repartent vides.\r\n"
                  "Rien n'est effacé : le tableau de la classe relit l'archive et le bilan de "
                  "chaque élève.");
    EXPECT_EQ(elevesgroupe(groupe(3)).size(), 2u);
    EXPECT_FALSE(existechemin(eleves + nom));

    messages.reponses.push_back(reponseoui);
    s.Commande3_clic();
    const std::string archive = eleves + nom + separateur;
    EXPECT_TRUE(elevesgroupe(groupe(3)).empty());
    EXPECT_TRUE(elevesgroupe(groupe(4)).empty());
    EXPECT_TRUE(ouvrable(groupe(4) + "notes.doc"));
    EXPECT_FALSE(existechemin(groupe(3) + "journal.txt"));
    const std::string g3 = archive + "qdr#03" + separateur, g4 = archive + "qdr#04" + separateur;
    EXPECT_EQ(elevesgroupe(g3).size(), 2u);
    EXPECT_EQ(elevesgroupe(g4).size(), 1u);
    EXPECT_FALSE(existechemin(g4 + "notes.doc"));
    // Results and journal lines are in the archive.
    Etat e;
    std::string c;
    ASSERT_TRUE(lirefichier(g3 + calculernomfichier(cp1252("LÉO"), "ROY").nom, c));
    lirecontenueleve(c, 0, e);
    EXPECT_EQ(e.etatlecons[12], static_cast<char>(48 + 85));
    std::string jl;
    ASSERT_TRUE(lirefichier(g3 + "journal.txt", jl));
    EXPECT_EQ(lirejournal(jl).size(), 2u);
    ASSERT_EQ(s.Liste1.nombre(), 2);
    EXPECT_EQ(utf8(s.Liste1.element(0)), "Groupe 3 : 2 élèves archivés.");
    EXPECT_EQ(utf8(s.Liste1.element(1)), "Groupe 4 : 1 élève archivé.");
    EXPECT_EQ(utf8(s.Etiquette2.texte()), "3 élèves archivés dans le dossier « " + nom + " ».");
    EXPECT_EQ(archives(eleves), std::vector<std::string>{nom});

    // ANNE's lesson ends on her computer: her work reaches the archive, and
    // she is told where it went and that she is to be registered again.
    finitlecon(copie);
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(utf8(messages.vus[0].texte),
              "Ton enseignant a rangé le travail de l'année dans l'archive du " + datedujour() +
                  " : ton travail y est enregistré.\r\n"
                  "Avant ta prochaine séance, il doit t'inscrire de nouveau.");
    ASSERT_TRUE(lirefichier(g3 + calculernomfichier("ANNE", "ROY").nom, c));
    lirecontenueleve(c, 0, e);
    EXPECT_EQ(e.etatlecons[19], static_cast<char>(48 + 90));
    EXPECT_EQ(e.etatlecons[11], static_cast<char>(48 + 85));
    EXPECT_FALSE(ouvrable(anne));

    // A second archive the same day has a number of its own.
    eleve(3, "BOB", "ROY", 15);
    messages.reponses.push_back(reponseoui);
    s.Commande3_clic();
    EXPECT_EQ(archives(eleves), (std::vector<std::string>{nomarchive({j, 2}), nom}));
    EXPECT_EQ(elevesgroupe(archive.substr(0, archive.size() - 1) + "-2" + separateur + "qdr#03" +
                           separateur)
                  .size(),
              1u);
}

TEST_F(EcranPassage, UneNoteDeGroupeNeMeneQuAuDossierDesEleves) {
    // A pupil's file gone, and a note anyone may have written beside his
    // group: only a group folder of an archive of this students folder is
    // followed.
    eleve(3, "ANNE", "ROY", 12);
    const std::string anne = groupe(3) + calculernomfichier("ANNE", "ROY").nom;
    const Etat copie = autravail(3, calculernomfichier("ANNE", "ROY").nom);
    creerdossier(dossier.chemin + "ailleurs");
    creerdossier(dossier.chemin + "ailleurs" + separateur + "qdr#03");
    std::string c;
    ASSERT_TRUE(lirefichier(anne, c));
    ecrirefichier(dossier.chemin + "ailleurs" + separateur + "qdr#03" + separateur +
                      calculernomfichier("ANNE", "ROY").nom,
                  c);
    supprimerfichier(anne);
    for (const char* note :
         {"../ailleurs/qdr#03", "..", "archive-2026-13-01/qdr#03", "archive-2026-12-17/../qdr#03",
          "archive-2026-12-17/qdr#3", "/tmp/qdr#03"}) {
        ecrirefichier(eleves + ".renvoi.qdr#03", std::string(note) + "\r\n");
        etat = copie;
        EXPECT_EQ(sauvegardereleve(anne), Sauvegarde::supprime) << note;
    }
    // The same file in an archive is followed.
    const std::string archive = eleves + "archive-2026-12-17" + separateur;
    creerdossier(archive);
    creerdossier(archive + "qdr#03");
    ecrirefichier(archive + "qdr#03" + separateur + calculernomfichier("ANNE", "ROY").nom, c);
    ecrirefichier(eleves + ".renvoi.qdr#03", "archive-2026-12-17/qdr#03\r\n");
    etat = copie;
    EXPECT_EQ(sauvegardereleve(anne), Sauvegarde::faite);
    EXPECT_EQ(etat.fichiereleve,
              archive + "qdr#03" + separateur + calculernomfichier("ANNE", "ROY").nom);
}

TEST_F(EcranPassage, UnEleveRevenuDansSonGroupeSuitSonGroupeALArchive) {
    // ANNE went to group 4 and came back to 3: her first note is no longer
    // true, and must not hide her group's when the year is archived.
    eleve(3, "ANNE", "ROY", 12);
    const EleveGroupe anne{"ANNE", "ROY", calculernomfichier("ANNE", "ROY").nom};
    std::string erreur;
    ASSERT_EQ(deplacereleves(eleves, 3, 4, {anne}, erreur), 1);
    ASSERT_EQ(deplacereleves(eleves, 4, 3, {anne}, erreur), 1);
    const Etat copie = autravail(3, anne.fichier);
    const Archivage a = archiverannee(eleves, {2026, 12, 17});
    ASSERT_EQ(a.groupes.size(), 2u);
    etat = copie;
    etat.etatlecons[19] = static_cast<char>(48 + 90);
    EXPECT_EQ(sauvegardereleve(groupe(3) + anne.fichier), Sauvegarde::faite);
    EXPECT_EQ(etat.fichiereleve,
              eleves + a.dossier + separateur + "qdr#03" + separateur + anne.fichier);
}

namespace {
struct EcranChangement : EcranGestion<changementgroupe> {
    EcranChangement() : EcranGestion("changementgroupe") {}
    std::string groupe(int g) { return eleves + nomdossiergroupe(std::to_string(g)) + separateur; }
};
} // namespace

TEST_F(EcranChangement, LesElevesChoisisChangentDeGroupeAuClavier) {
    creerdossier(eleves + "qdr#03");
    for (const char* prenom : {"LÉA", "HUGO", "INÈS"}) {
        Etat e;
        e.prenomeleve = cp1252(prenom);
        e.nomeleve = "FAURE";
        e.etatlecons.assign(505, '#');
        ecrirefichier(groupe(3) + calculernomfichier(e.prenomeleve, e.nomeleve).nom,
                      contenueleve(e));
    }
    creerdossier(eleves + "qdr#08");
    ecrireeleves(groupe(8), 38);
    changementgroupe& s = ouvrir();
    ASSERT_EQ(focus(), s.De.widget());
    ecrire(focus(), "3\r");
    ASSERT_EQ(s.Liste1.nombre(), 3);
    EXPECT_TRUE(s.Liste1.choisi(0) && s.Liste1.choisi(1) && s.Liste1.choisi(2));
    ASSERT_EQ(focus(), s.Vers.widget());
    // Group 8 holds 38: three more would pass 40.
    ecrire(focus(), "8\r");
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(utf8(messages.vus[0].texte),
              "Le groupe 8 a 38 élèves : il ne peut en recevoir que 2.");
    EXPECT_EQ(elevesgroupe(groupe(3)).size(), 3u);
    // One left out: the two others move, after « Oui ».
    s.Liste1.choisir(1, false);
    const std::string reste = s.eleves[1].fichier;
    messages.reponses.push_back(reponseoui);
    s.Commande1_clic();
    EXPECT_EQ(utf8(messages.vus.back().texte), "Déplacer 2 élèves du groupe 3 dans le groupe 8 ?");
    const std::vector<EleveGroupe> trois = elevesgroupe(groupe(3));
    ASSERT_EQ(trois.size(), 1u);
    EXPECT_EQ(trois[0].fichier, reste);
    EXPECT_EQ(elevesgroupe(groupe(8)).size(), 40u);
    EXPECT_EQ(s.Liste1.nombre(), 1);
    EXPECT_EQ(utf8(s.Etiquette4.texte()), "2 élèves sont passés dans le groupe 8.");
    // The same group is refused.
    s.Vers.texte("3");
    s.Commande1_clic();
    EXPECT_EQ(utf8(messages.vus.back().texte), "Ils sont déjà dans le groupe 3.");
}
