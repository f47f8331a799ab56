// The class table on screen: a group read from its folder and journal, those
// to help first and the colours of their cells, the keys that move and open a
// pupil's learning report and come back, a lesson's failures, the school's
// page, the landscape page printed, the export and the ways out.
#include "admin/archive.h"
#include "clavier.h"
#include "ecranrapport.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "outils.h"
#include "platform/dialogues.h"
#include "platform/ecran.h"
#include "platform/fichiers.h"
#include "platform/imprimante.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "report/resultat.h"
#include "report/tableau.h"
#include "students/eleve.h"
#include "students/sequences.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace {
// One-character string holding the path separator, used to build group folder paths such as
// "ELEVES" + s + "qdr#03" + s.
const std::string s(1, separateur);

// Returns the text a shell command prints; the tests read pdfinfo and pdftotext output through it.
std::string sortie(const std::string& commande) {
    return sortiecommande(commande);
}

// Builds a pupil's saved state. Each (lesson n, mark m) pair puts the character 48 + m at index n
// - 1 of etatlecons and appends the lesson number, padded to three digits, plus that character to
// lignehistorique. For example, {70, 20} stores character 68 at index 69 and appends "070"
// followed by it.
Etat fiche(const std::string& prenom, const std::string& nom,
           std::vector<std::pair<int, int>> notes) {
    Etat e;
    e.prenomeleve = cp1252(prenom);
    e.nomeleve = cp1252(nom);
    // Lesson n lives at index n - 1, so there is room for lessons 1 to 505; '#' fills every slot
    // that has no mark.
    e.etatlecons = std::string(505, '#');
    e.note = 100;
    e.penalite = 0.25f;
    e.reprisepermise = -1;
    for (auto [n, m] : notes) {
        const char c = static_cast<char>(48 + m);
        e.etatlecons[static_cast<size_t>(n - 1)] = c;
        std::string t = std::to_string(n);
        // 3 - t.size() requires n to have at most three digits.
        e.lignehistorique += std::string(3 - t.size(), '0') + t + c;
    }
    return e;
}

struct Tableau : EcranRapport {
    void SetUp() override {
        EcranRapport::SetUp();
        // The factory lets ouvrir open the table by its screen name.
        enregistrerecran("tableauclasse", [] { return std::make_unique<tableauclasse>(); });

        // ZOÉ MARTIN failed her last two lessons; LUC BLANC did well and ANNE
        // ARNAUD too, but she has not worked for weeks.
        ecrire(fiche("ANNE", "ARNAUD", {{1, 90}, {2, 95}}));
        ecrire(fiche("LUC", "BLANC", {{1, 80}, {2, 40}, {69, 85}}));
        ecrire(fiche("ZOÉ", "MARTIN", {{1, 85}, {2, 30}, {70, 20}}));
        // The journal lines for ZOÉ and LUC are dated today, while ANNE's only line is from 2020;
        // the first test expects ANNE inactive and ZOÉ's 300 seconds counted for the week.
        const std::string aujourdhui = datedujour();
        const long jour = numerodate(aujourdhui);
        // numerodate must understand the date that datedujour gives, or no line could count as
        // recent.
        ASSERT_GT(jour, 0);
        // One line object is reused, so heure, note and secondes set here carry into all three
        // lines, and each later line keeps the date set before it.
        LigneJournal l;
        l.heure = "09:00";
        l.note = 30;
        l.secondes = 300;
        std::vector<std::string> lignes;
        l.date = "01/09/2020";
        l.fichier = nomfichier("ANNE", "ARNAUD");
        lignes.push_back(lignejournal(l));
        l.date = aujourdhui;
        l.fichier = nomfichier("ZOÉ", "MARTIN");
        l.lecon = 70;
        // The 4 in the second place is what the first test reads back as item 2 of lesson 70.
        l.erreurs = {0, 4, 0, 0};
        lignes.push_back(lignejournal(l));
        // LUC inherits today's date and the same time and seconds, but has no errors.
        l.fichier = nomfichier("LUC", "BLANC");
        l.lecon = 69;
        l.erreurs = {0, 0, 0, 0};
        lignes.push_back(lignejournal(l));
        // groupe begins with dossier.chemin, and dossier.ecrire takes paths relative to its root,
        // so that prefix is cut off.
        dossier.ecrire(groupe.substr(dossier.chemin.size()) + "journal.txt",
                       ajouterjournal("", lignes));
    }
    // Converts UTF-8 names to cp1252 first, as fiche does, so the file name matches the one ecrire
    // gives the pupil's file.
    static std::string nomfichier(const std::string& prenom, const std::string& nom) {
        return calculernomfichier(cp1252(prenom), cp1252(nom)).nom;
    }
    void ecrire(const Etat& e) {
        const std::string chemin = groupe + calculernomfichier(e.prenomeleve, e.nomeleve).nom;
        // Same prefix cut as for the journal.
        dossier.ecrire(chemin.substr(dossier.chemin.size()), contenueleve(e));
    }
    tableauclasse& ouvrir() {
        ouvrirdansprincipale("tableauclasse");
        // Opening goes through the name registered in SetUp; the cast relies on that factory.
        return *static_cast<tableauclasse*>(ecran("tableauclasse"));
    }
    // Names in the order of classe.lignes, converted back to UTF-8, so the tests can check the
    // order in which pupils are listed.
    std::vector<std::string> noms(const tableauclasse& t) {
        std::vector<std::string> r;
        for (const LigneClasse& l : t.classe.lignes)
            r.push_back(utf8(l.eleve.prenom + " " + l.eleve.nom));
        return r;
    }
    // The colour of a cell's fill: row r shown, column k of the themes.
    static Couleur casetheme(const tableauclasse& t, int r, int k) {
        // Positions are computed in layout units and turned into pixels as units × scale / 15.
        const double e = t.fenetre.echelle();
        const double lc = largeurresultats / nombrethemes;
        // The point lies 40 units inside the cell, away from its borders.
        const double x = largeurnom + lc * k + 40, y = hauteurentete + hauteurligne * r + 40;
        return t.Tableau.pixel(static_cast<int>(x * e / 15), static_cast<int>(y * e / 15));
    }
};
} // namespace

TEST_F(Tableau, LeGroupeSeLitCeuxAAiderDAbordEtLesCasesOntLeursCouleurs) {
    tableauclasse& t = ouvrir();
    ASSERT_EQ(t.groupe, 7);
    // ANNE (inactive) comes first, then ZOÉ (failures), and LUC, who needs no help, comes last.
    EXPECT_EQ(noms(t), (std::vector<std::string>{"ANNE ARNAUD", "ZOÉ MARTIN", "LUC BLANC"}));
    EXPECT_TRUE(t.classe.lignes[0].aide.inactif);
    EXPECT_TRUE(t.classe.lignes[1].aide.echecs);
    EXPECT_FALSE(t.classe.lignes[2].aide.aider());
    // The 300 seconds come from ZOÉ's journal line dated today.
    EXPECT_EQ(t.classe.lignes[1].secondessemaine, 300);
    // ANNE's polygons succeed (92 %), ZOÉ's (57 %) and angles (20 %) fail, and
    // ANNE has no angle: cyan, red, pale yellow as in the learning report.
    EXPECT_EQ(casetheme(t, 0, 0), cyan);
    EXPECT_EQ(casetheme(t, 1, 0), rouge);
    EXPECT_EQ(casetheme(t, 1, 1), rouge);
    EXPECT_EQ(casetheme(t, 0, 1), jaunepale);
    // The lesson ZOÉ stumbled on, from the journal.
    ASSERT_FALSE(t.classe.difficiles.empty());
    // Lesson 70 and item 2 come from ZOÉ's journal line, whose only errors are the 4 in the second
    // place.
    EXPECT_EQ(t.classe.difficiles[0].lecon, 70);
    EXPECT_EQ(t.classe.difficiles[0].item, 2);
}

TEST_F(Tableau, EntreeOuvreLeBilanDeLElevePuisRevientAuTableau) {
    tableauclasse& t = ouvrir();
    int bas = touchebas, entree = toucheentree;
    // Down moves the selection from row 0 to row 1.
    t.touchebas(bas, 0); // ZOÉ
    ASSERT_EQ(t.selection, 1);
    t.touchebas(entree, 0);
    auto* r = static_cast<resultat*>(ecran("resultat"));
    ASSERT_NE(r, nullptr);
    // The tick lets the report load the pupil before montre is read.
    r->Minuterie1_tick();
    EXPECT_EQ(utf8(r->montre.prenom), "ZOÉ");
    // ZOÉ has marks for lessons 1, 2 and 70.
    EXPECT_EQ(r->montre.comptes.terminees, 3);
    EXPECT_FALSE(r->Commande1[2]->visible()); // no other group from here
    r->Commande1_clic(6);                     // « Retour au tableau »
    EXPECT_FALSE(ecranouvert("resultat"));
    ASSERT_TRUE(ecranouvert("tableauclasse"));
    // Coming back clears the flag and the pupil's file, and does not reopen Feuille1.
    EXPECT_EQ(etat.bilandepuistableau, 0);
    EXPECT_TRUE(etat.fichiereleve.empty());
    EXPECT_EQ(ouvertures["Feuille1"], 0);
    // A click on a row opens that pupil's.
    t.Tableau_souris(300, hauteurentete + hauteurligne * 2 + 50);
    r = static_cast<resultat*>(ecran("resultat"));
    ASSERT_NE(r, nullptr);
    r->Minuterie1_tick();
    EXPECT_EQ(utf8(r->montre.prenom), "LUC");
}

TEST_F(Tableau, UnClicSurUneLeconDitQuiLaRatee) {
    // Sequence 3: lessons 2 and 1.
    std::string f(longueurfichiersequences, ' ');
    f.replace(2 * longueurtitresequence, 6, "Essai3");
    f.replace(static_cast<size_t>(positionsequence(3) - 1), 4, "2, 1");
    dossier.ecrire("sequence.qdr", f);
    tableauclasse& t = ouvrir();
    // Index 2 picks sequence 3.
    t.Sequences.indexliste(2);
    t.Vue_clic(1);
    ASSERT_EQ(t.classe.colonnes.size(), 2u);
    // Columns keep the order of the list, so lesson 2 comes first.
    EXPECT_EQ(t.classe.colonnes[0].premiere, 2);
    EXPECT_EQ(t.classe.bilans[0].note, 3);
    // Three pupils have a mark for lesson 2; only ANNE's 95 succeeds, against LUC's 40 and ZOÉ's
    // 30.
    EXPECT_EQ(t.classe.bilans[0].reussi, 1);
    // x is the middle of the first lesson column, and y = 100 lies in the header.
    t.Tableau_souris(largeurnom + largeurlecon / 2, 100); // the header of lesson 2
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(utf8(messages.vus[0].texte),
              "Leçon 2 : 2 élèves ne l'ont pas réussie :\r\nZOÉ MARTIN\r\nLUC BLANC");
}

TEST_F(Tableau, LaPageDeLEcoleEtRetourAUnGroupe) {
    // Writing a file creates group 3's folder with no pupil file in it.
    dossier.ecrire("ELEVES" + s + "qdr#03" + s + "x", ""); // a group of no pupil
    creerdossier(etat.dossiereleves + "qdr#12");
    ecrireeleves(etat.dossiereleves + "qdr#12" + s, 4);
    tableauclasse& t = ouvrir();
    // The lowest group number is shown first.
    EXPECT_EQ(t.groupe, 3); // the first group
    // Groups are listed 3, 7, 12, so index 1 is group 7.
    t.Groupes.indexliste(1);
    t.Groupes_change();
    t.Commande1_clic(2);
    ASSERT_TRUE(t.ecole);
    ASSERT_EQ(t.lignesecole.size(), 3u);
    EXPECT_EQ(t.lignesecole[0].groupe, 3);
    EXPECT_EQ(t.lignesecole[0].eleves, 0);
    EXPECT_EQ(t.lignesecole[1].groupe, 7);
    EXPECT_EQ(t.lignesecole[1].eleves, 3);
    // ANNE and ZOÉ are to be helped.
    EXPECT_EQ(t.lignesecole[1].aaider, 2);
    EXPECT_EQ(t.lignesecole[1].derniereactivite, datedujour());
    EXPECT_EQ(t.selection, 1); // the group shown
    // The page for the head teacher, printed and exported.
    const std::string pdf = dossier.chemin + "ecole.pdf";
    // Printing goes to this PDF before button 0 prints.
    imprimerverspdf(pdf);
    t.Commande1_clic(0);
    const std::string texte = sortie("pdftotext -layout '" + utf8(pdf) + "' -");
    EXPECT_NE(texte.find("Les groupes de l'école"), std::string::npos) << texte;
    // 0 + 3 + 4 pupils across the three groups.
    EXPECT_NE(texte.find("3 groupes, 7 élèves, 2 à aider"), std::string::npos) << texte;
    // The save dialogue is replaced; the name it proposes must start with "ecole-".
    remplacerdialogues([&](const std::string&, const std::string& p, const std::string&) {
        EXPECT_NE(p.find("ecole-"), std::string::npos) << p;
        return dossier.chemin + "ecole.csv";
    });
    t.Commande1_clic(1);
    EXPECT_EQ(dossier.lire("ecole.csv"), csvecole(t.lignesecole));
    EXPECT_NE(dossier.lire("ecole.csv").find("7;3;2;" + datedujour()), std::string::npos);
    int bas = touchebas, entree = toucheentree;
    // Down moves from group 7's row to group 12's, and Enter opens that group.
    t.touchebas(bas, 0);
    t.touchebas(entree, 0);
    EXPECT_FALSE(t.ecole);
    EXPECT_EQ(t.groupe, 12);
    EXPECT_EQ(t.classe.lignes.size(), 4u);
}

TEST_F(Tableau, ImprimeSurUnePageEnPaysageEtExporte) {
    const std::string pdf = dossier.chemin + "classe.pdf";
    imprimerverspdf(pdf);
    tableauclasse& t = ouvrir();
    t.Commande1_clic(0);
    const std::string info = sortie("pdfinfo '" + utf8(pdf) + "'");
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    // 842 × 595 points is A4 with the long side across.
    EXPECT_NE(info.find("842 x 595"), std::string::npos) << info; // A4 sideways
    const std::string texte = sortie("pdftotext -layout '" + utf8(pdf) + "' -");
    for (const char* m : {"Tableau de la classe - Groupe 07", "À aider - ZOÉ MARTIN", "LUC BLANC",
                          "Réussite du groupe", "leçon 70 item 2"})
        EXPECT_NE(texte.find(m), std::string::npos) << m << "\n" << texte;

    std::string propose;
    remplacerdialogues([&](const std::string&, const std::string& p, const std::string&) {
        propose = p;
        return dossier.chemin + "classe.csv";
    });
    t.Commande1_clic(1);
    // The proposed name carries the group number in two digits.
    EXPECT_NE(propose.find("classe-groupe-07-"), std::string::npos) << propose;
    EXPECT_EQ(dossier.lire("classe.csv"), csvclasse(t.classe, "07"));
}

TEST_F(Tableau, UneArchiveSeRelitSansQuOnYEcrive) {
    const std::string jour = datedujour();
    // Archives the year as of today, so the archive is named after today's date.
    const Archivage a = archiverannee(etat.dossiereleves, *lirejourfrancais(jour));
    ASSERT_FALSE(a.dossier.empty());
    const std::string archive = etat.dossiereleves + a.dossier + s + "qdr#07" + s;
    // Snapshot of every file in the archived group, compared after the visit to show nothing
    // changed.
    const auto fichiers = [&] {
        std::map<std::string, std::string> f;
        for (const std::string& n : listerfichiers(archive))
            f[n] = dossier.lire(archive.substr(dossier.chemin.size()) + n);
        return f;
    };
    const auto avant = fichiers();
    ASSERT_EQ(avant.size(), 4u); // three pupils and the journal
    // A marker value for checking that Echap restores the group folder.
    etat.dossiergroupe = "avant";
    tableauclasse& t = ouvrir();
    // After archiving, this year's group 7 has no pupils.
    EXPECT_TRUE(t.classe.lignes.empty()); // this year's group 7 starts empty
    // Two entries: this year and the archive.
    ASSERT_EQ(t.Annees.nombre(), 2);
    EXPECT_TRUE(t.Annees.actif());
    EXPECT_EQ(utf8(t.Annees.element(1)), "Archive du " + jour);
    t.Annees.indexliste(1);
    ASSERT_EQ(t.groupe, 7);
    // As it was the day it was archived: the same pupils to help.
    EXPECT_EQ(noms(t), (std::vector<std::string>{"ANNE ARNAUD", "ZOÉ MARTIN", "LUC BLANC"}));
    EXPECT_TRUE(t.classe.lignes[1].aide.echecs);
    const std::string pdf = dossier.chemin + "archive.pdf";
    imprimerverspdf(pdf);
    t.Commande1_clic(0);
    const std::string texte = sortie("pdftotext -layout '" + utf8(pdf) + "' -");
    EXPECT_NE(texte.find("Tableau de la classe - Groupe 07 (archive du " + jour + ")"),
              std::string::npos)
        << texte;
    // A pupil's learning report, and back: nothing written in the archive.
    int entree = toucheentree;
    // With no move, Enter opens row 0, ANNE.
    t.touchebas(entree, 0);
    auto* r = static_cast<resultat*>(ecran("resultat"));
    ASSERT_NE(r, nullptr);
    r->Minuterie1_tick();
    EXPECT_EQ(utf8(r->montre.prenom), "ANNE");
    r->Commande1_clic(6);
    t.Commande1_clic(2); // the archive's school
    ASSERT_EQ(t.lignesecole.size(), 1u);
    EXPECT_EQ(t.lignesecole[0].eleves, 3);
    // Byte-for-byte identical, so viewing, printing and the report wrote nothing.
    EXPECT_EQ(fichiers(), avant);
    int echap = toucheechap;
    t.touchebas(echap, 0);
    EXPECT_EQ(etat.dossiergroupe, "avant");
}

TEST(TableauImpression, QuaranteElevesTiennentSurUnePageQuaranteCinqSurDeux) {
    DossierTemporaire dossier;
    // Pupil counts with the pages expected for each.
    for (const auto& [n, pages] : std::vector<std::pair<int, int>>{{40, 1}, {45, 2}, {100, 3}}) {
        std::vector<EleveClasse> eleves;
        for (int k = 0; k < n; ++k)
            eleves.push_back({"F" + std::to_string(k), "NOM" + std::to_string(k), "P",
                              std::string(505, '#'), "", false});
        const Classe c = calculerclasse(eleves, {}, colonnesthemes(), 2, "17/12/2026");
        const std::string pdf = dossier.chemin + "p.pdf";
        imprimerverspdf(pdf);
        {
            Imprimante p(true);
            imprimerclasse(p, c, "07", 2);
            p.findocument();
        }
        // An empty path stops the redirection to a PDF.
        imprimerverspdf("");
        const std::string texte = sortie("pdftotext -layout '" + utf8(pdf) + "' -");
        // pdftotext ends each page with a form feed, so counting them counts pages.
        EXPECT_EQ(static_cast<int>(std::count(texte.begin(), texte.end(), '\f')), pages) << n;
        // Every pupil once, and the group's line once, on the last page.
        EXPECT_NE(texte.find("P NOM" + std::to_string(n - 1)), std::string::npos) << n;
        EXPECT_EQ(texte.find("Réussite du groupe"), texte.rfind("Réussite du groupe"));
        // The text ends with a form feed, so the search starts before it to find the break that
        // opens the last page; with one page there is none.
        const size_t saut = texte.rfind('\f', texte.size() - 2);
        // With a single page the break is npos, and any position after 0 passes.
        EXPECT_GT(texte.find("Réussite du groupe"), saut == std::string::npos ? 0 : saut) << n;
    }
}

TEST_F(Tableau, EchapRevientLaOuLOnEtait) {
    {
        tableauclasse& t = ouvrir();
        int echap = toucheechap;
        t.touchebas(echap, 0);
        // Opened from the main screen, Echap reopens Feuille1.
        EXPECT_EQ(ouvertures["Feuille1"], 1);
    }
    // From the registration screen: back to it, its list to choose from.
    etat.dossiereleves = dossier.chemin + "ELEVES" + s;
    ouvrirecran("inscription");
    etat.groupecourant = 7;
    tableauclasse& t = ouvrir();
    EXPECT_EQ(t.groupe, 7);
    int echap = toucheechap;
    t.touchebas(echap, 0);
    EXPECT_EQ(ouvertures["Feuille1"], 1);
    // Coming back from registration asks for its list of other registrations.
    EXPECT_EQ(demandes, (std::vector<int>{demandeautresinscriptions}));
}
