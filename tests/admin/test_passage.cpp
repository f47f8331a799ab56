// The end of the year: the plan of the groups' passage, and the screen that
// moves every pupil with his results while his copy may be saving him.
#include "admin/changementgroupe.h"
#include "admin/importation.h"
#include "admin/passage.h"
#include "admin/passagegroupes.h"
#include "clavier.h"
#include "ecrangestion.h"
#include "platform/messages.h"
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
};
} // namespace

TEST_F(EcranPassage, ChaqueGroupePasseAvecSesResultatsEtSonJournal) {
    eleve(3, "ANNE", "ROY", 12);
    eleve(3, "LÉO", "ROY", 13);
    eleve(4, "ZOÉ", "MARTIN", 14);
    // ANNE works on another computer meanwhile: her copy read her file.
    const std::string anne = groupe(3) + calculernomfichier("ANNE", "ROY").nom;
    lireeleve(anne, 0);
    etat.fichiereleve = anne;
    etat.dossiergroupe = groupe(3);
    const Etat copie = etat;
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
    etat = copie;
    etat.etatlecons[19] = static_cast<char>(48 + 90);
    messages.vus.clear();
    sauvereleve(anne);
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
