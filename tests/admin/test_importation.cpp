// The class list read from a spreadsheet file: its heading variants, encodings,
// separators, quoted fields and blank lines, names cleaned as the card cleans
// them, and what happens to each pupil before anything is written; then the
// writing, as the card creates pupils.
#include "admin/importation.h"
#include "admin/importeleves.h"
#include "clavier.h"
#include "core/etat.h"
#include "ecrangestion.h"
#include "platform/dialogues.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <gtest/gtest.h>

namespace {
// A line of the preview in the tests' own UTF-8.
std::string ligne(const LigneImport& l) {
    return utf8(texteimport(l));
}
// Builds one preview line per entry of l.eleves, in the list's order; blank rows of the file give
// no entry, so the expected vectors below only have the pupils' rows.
std::vector<std::string> apercu(const ListeImport& l) {
    std::vector<std::string> r;
    for (const LigneImport& li : l.eleves)
        r.push_back(ligne(li));
    return r;
}
} // namespace

// Each case pairs the raw bytes of a class list with the preview expected, read against an empty
// group so that every refusal comes from the file itself.
TEST(Importation, LesFichiersQueLesEcolesExportent) {
    struct Cas {
        const char* quoi;
        std::string octets;
        std::vector<std::string> attendu;
    };
    // The cases check that a usage name wins over the family name (Lefèvre;Martin gives MARTIN),
    // that a quoted field keeps its ";" inside one field, that a title line before the headings is
    // skipped and that names come out upper-cased with their accents.
    const std::vector<Cas> cas = {
        {"export de l'administration : BOM, point-virgules, nom d'usage qui l'emporte",
         "\xEF\xBB\xBFNom de famille;Nom d'usage;Prénom;Date de naissance\r\n"
         "Dupont;;Marie;12/03/2016\r\n"
         "Lefèvre;Martin;Élodie;01/01/2016\r\n",
         {"DUPONT MARIE : inscrit", "MARTIN ÉLODIE : inscrit"}},
        {"tableur en Windows-1252, virgules, prénom d'abord",
         std::string("Pr\xE9nom,Nom,Classe\r\nL\xE9o,Ch\xE2telet,CM1\r\nZo\xE9,Na\xEFm,CM1\r\n"),
         {"CHÂTELET LÉO : inscrit", "NAÏM ZOÉ : inscrit"}},
        {"UTF-8 sans BOM, champs entre guillemets, apostrophe, trait d'union, lignes vides",
         "\n\"Nom\";\"Prénom\"\n\n\"D'Almeida\";\"Jean-Marc\"\n\"Da Silva ; Costa\";\"Ana\"\n\n",
         {"D'ALMEIDA JEAN-MARC : inscrit",
          "DA SILVA COSTA ANA : inscrit (lettres que la fiche n'accepte pas changées ou retirées)"}},
        {"une ligne de titre avant les colonnes",
         "Liste des élèves de CM1;;\r\nNOM;PRENOM;\r\nroy;inès;\r\n",
         {"ROY INÈS : inscrit"}},
        {"lettres que la fiche n'accepte pas",
         "Nom;Prénom\nNúñez;Paco2\nO’Brien;Kate\nSmith;Joe#\n",
         {"NUNEZ PACO2 : inscrit (lettres que la fiche n'accepte pas changées ou retirées)",
          "O'BRIEN KATE : inscrit",
          "SMITH JOE : inscrit (lettres que la fiche n'accepte pas changées ou retirées)"}},
        {"deux fois les mêmes noms, un prénom vide, un nom trop long",
         "Nom;Prénom\nPetit;Hugo\nPETIT;hugo\nBlanc;\nAbcdefghijklmnopqrstuvwxyz;Léa\n",
         {"PETIT HUGO : inscrit", "PETIT HUGO : refusé (déjà plus haut dans la liste (ligne 2))",
          "BLANC : refusé (prénom manquant ou d'une seule lettre)",
          "ABCDEFGHIJKLMNOPQRSTUVWXYZ LÉA : refusé (nom de plus de 24 caractères)"}},
    };
    for (const Cas& c : cas) {
        // Labels any failure with the case's description, since the loop shares one set of
        // assertions.
        SCOPED_TRACE(c.quoi);
        const ListeImport l = lireimport(c.octets, {});
        // An empty erreur means the file was accepted; refusals of single pupils show only in the
        // preview lines.
        EXPECT_EQ(l.erreur, "");
        EXPECT_EQ(apercu(l), c.attendu);
    }
}

TEST(Importation, CeQueLeGroupeTientDeja) {
    const std::vector<EleveGroupe> groupe = {
        {"MARIE", "DUPONT", calculernomfichier("MARIE", "DUPONT").nom},
        // Another pupil whose names gave the file name ANNE MARTIN would get.
        {"ANNA", "MARTINE", calculernomfichier("ANNE", "MARTIN").nom},
    };
    // The last row differs from the first pupil only by an accent and is still matched to that
    // pupil; "Martin;Anne" is refused rather than given a file that already belongs to someone
    // else.
    const ListeImport l =
        lireimport("Nom;Prénom\nDupont;Marie\nMartin;Anne\nRoy;Zoé\nDupont;Marié\n", groupe);
    EXPECT_EQ(apercu(l),
              (std::vector<std::string>{
                  "DUPONT MARIE : déjà inscrit, laissé tel quel",
                  "MARTIN ANNE : refusé (son fichier serait celui de ANNA MARTINE : ajoutez une "
                  "lettre à son prénom)",
                  "ROY ZOÉ : inscrit",
                  // Written with an accent the school's records have and the card had not.
                  "DUPONT MARIÉ : déjà inscrit, laissé tel quel (sa fiche porte le nom DUPONT MARIE)"}));
    // With false the summary counts what would be written: ROY ZOÉ to register, both DUPONT rows
    // already there, MARTIN ANNE refused.
    EXPECT_EQ(utf8(resumeimport(l, false)), "1 élève à inscrire, 2 déjà inscrits, 1 refusé.");
}

TEST(Importation, QuaranteCinqElevesPourUnGroupeDeQuarante) {
    std::string f = "Nom;Prénom\r\n";
    const char* const prenoms[9] = {"ANNE", "BRUNO", "CLARA", "DAVID", "EMMA",
                                    "FLORE", "GABIN", "HUGO", "INES"};
    // Row k is NOM plus the letter 'A' + k/9 and first name k%9, so all 45 pairs differ and no row
    // is refused as a repeat.
    for (int k = 0; k < 45; ++k)
        f += std::string("NOM") + static_cast<char>('A' + k / 9) + ";" + prenoms[k % 9] + "\r\n";
    std::vector<EleveGroupe> groupe = {{"LEO", "ROY", calculernomfichier("LEO", "ROY").nom}};
    const ListeImport l = lireimport(f, groupe);
    // The group already holds LEO ROY, so only 39 rows fit under the limit of 40; row 39 gives 'A'
    // + 4 = 'E' and first name 39 % 9 = 3, DAVID, the first refused.
    EXPECT_EQ(l.inscrits, 39);
    EXPECT_EQ(l.refuses, 6);
    EXPECT_EQ(ligne(l.eleves[39]), "NOME DAVID : refusé (le groupe compte déjà 40 élèves)");
    EXPECT_EQ(utf8(resumeimport(l, true)), "39 élèves inscrits, 0 déjà inscrit, 6 refusés.");
}

TEST(Importation, UnFichierIlliblesNeDonneRien) {
    struct Cas {
        std::string octets;
        const char* debut;
    };
    // Each unreadable input is paired with the start of its message: nothing at all, a heading
    // without name columns, two-byte Unicode, non-text bytes, and a heading followed only by empty
    // rows.
    for (const Cas& c : std::vector<Cas>{
             {"", "La première ligne"},
             {"Élève;Classe\nDupont;CM1\n", "La première ligne"},
             {std::string("\xFF\xFEN\0o\0m\0", 8), "Ce fichier est en Unicode"},
             {std::string("PK\x03\x04\0\0", 6), "Ce fichier n'est pas"},
             {"Nom;Prénom\n\n;\n", "Le fichier ne donne aucun"},
         }) {
        const ListeImport l = lireimport(c.octets, {});
        // rfind(prefix, 0) == 0 checks that the message begins with the expected words.
        EXPECT_EQ(utf8(l.erreur).rfind(c.debut, 0), 0u) << utf8(l.erreur);
    }
}

TEST(Importation, LesElevesSontEcritsCommeLaFicheLesCree) {
    DossierTemporaire dossier;
    // The global state is reset and initialised so that nothing from an earlier test leaves a
    // pupil at work.
    etat = Etat{};
    initialiseretat();
    etat.dossiereleves = dossier.chemin + "ELEVES" + separateur;
    creerdossier(dossier.chemin + "ELEVES");
    const std::string groupe = etat.dossiereleves + "qdr#05" + separateur;
    // The list is read before the conflicting file exists, so all three rows are counted as to
    // register.
    ListeImport l = lireimport("Nom;Prénom\nDupont;Marie\nRoy;Zoé\nRoy;Léo\n", {});
    ASSERT_EQ(l.inscrits, 3);
    // Meanwhile another computer registered LÉO ROY.
    creerdossier(dossier.chemin + "ELEVES" + separateur + "qdr#05");
    {
        Etat e;
        e.prenomeleve = cp1252("LÉO");
        e.nomeleve = "ROY";
        e.etatlecons.assign(505, '#');
        // Writes LÉO ROY's file as the card would, with the same 505 '#' lesson state that a new
        // pupil gets.
        ecrirefichier(groupe + calculernomfichier(e.prenomeleve, e.nomeleve).nom, contenueleve(e));
    }
    // The import checks the group again as it writes: the third row now finds its file taken and
    // is refused, and the counts in l are corrected to 2 and 1.
    importer(l, groupe, 0);
    EXPECT_EQ(l.inscrits, 2);
    EXPECT_EQ(l.refuses, 1);
    EXPECT_EQ(l.eleves[2].sort, SortImport::refuse);
    // Three files: the two imported pupils and the one written by hand.
    const std::vector<EleveGroupe> lus = elevesgroupe(groupe);
    ASSERT_EQ(lus.size(), 3u);
    std::string contenu;
    ASSERT_TRUE(lirefichier(groupe + calculernomfichier("MARIE", "DUPONT").nom, contenu));
    Etat e;
    ASSERT_EQ(lirecontenueleve(contenu, 0, e), 0);
    EXPECT_EQ(e.prenomeleve, "MARIE");
    // Sequence 0 matches the 0 given to importer.
    EXPECT_EQ(e.numerosequence, 0);
    EXPECT_EQ(e.etatlecons, std::string(505, '#'));
    // Nobody is left as the pupil at work.
    EXPECT_TRUE(etat.fichiereleve.empty());
    EXPECT_EQ(etat.sauverfichier, 0);
}

// ---------------------------------------------------------------- the screen

namespace {
struct EcranImport : EcranGestion<importeleves> {
    EcranImport() : EcranGestion("importeleves") {}
    void TearDown() override {
        // Puts back an empty dialog function before the base teardown, so later tests do not get
        // this file picker.
        remplacerdialogues({});
        EcranGestion::TearDown();
    }
};
} // namespace

TEST_F(EcranImport, UneListeEstLueMontreePuisImporteeAuClavier) {
    dossier.ecrire("classe.csv", "\xEF\xBB\xBFNom;Prénom;Né le\r\nDupont;Marie;2016\r\n"
                                 "Roy;Zoé;2016\r\nX;Y;2016\r\n");
    std::string propose;
    remplacerdialogues([&](const std::string&, const std::string& d, const std::string&) {
        propose = d;
        return dossier.chemin + "classe.csv";
    });
    importeleves& s = ouvrir();
    ASSERT_EQ(focus(), s.Groupe.widget());
    // Enter in the group field moves the focus to the sequence field; Enter there with nothing
    // typed takes sequence 0 and opens the file dialog.
    ecrire(focus(), "5\r");
    ASSERT_EQ(focus(), s.Sequence.widget());
    ecrire(focus(), "\r"); // sequence 0, then the file
    patienter();
    ASSERT_EQ(s.Liste1.nombre(), 3);
    EXPECT_EQ(utf8(s.Liste1.element(0)), "DUPONT MARIE : inscrit");
    // X Y is refused because its first name has a single letter.
    EXPECT_EQ(utf8(s.Liste1.element(2)), "X Y : refusé (prénom manquant ou d'une seule lettre)");
    EXPECT_EQ(utf8(s.Etiquette6.texte()), "2 élèves à inscrire, 0 déjà inscrit, 1 refusé.");
    // Nothing is written before « Importer », which Enter presses.
    EXPECT_FALSE(existedossier(eleves + "qdr#05"));
    // After reading, the focus waits on Commande2, the « Importer » button.
    ASSERT_EQ(focus(), s.Commande2.widget());
    ecrire(focus(), "\r");
    patienter();
    EXPECT_EQ(elevesgroupe(eleves + "qdr#05" + separateur).size(), 2u);
    ASSERT_FALSE(messages.vus.empty());
    EXPECT_EQ(utf8(messages.vus.back().texte),
              "Importation terminée dans le groupe 5 : 2 élèves inscrits, 0 déjà inscrit, 1 refusé.");
    // Importer is disabled once the list is written, so the same list cannot be imported twice.
    EXPECT_FALSE(s.Commande2.actif());
    // The same list again: both are there already.
    s.Commande1_clic();
    EXPECT_EQ(utf8(s.Liste1.element(1)), "ROY ZOÉ : déjà inscrit, laissé tel quel");
    EXPECT_FALSE(s.Commande2.actif());
    // Escape leaves for the identification screen.
    int echap = toucheechap;
    // touchebas takes the key by reference, hence the local copy of Escape.
    s.touchebas(echap, 0);
    EXPECT_EQ(identifications, 1);
}

TEST_F(EcranImport, UnFichierIlliblesLeDitEtNEcritRien) {
    // The bytes are not a text list, although the name ends in .csv.
    dossier.ecrire("photo.csv", std::string("\x89PNG\r\n\x1A\n\0\0", 10));
    remplacerdialogues([&](const std::string&, const std::string&, const std::string&) {
        return dossier.chemin + "photo.csv";
    });
    importeleves& s = ouvrir();
    s.Groupe.texte("7");
    s.Commande1_clic();
    // Exactly one message: the refusal of the file, with no summary after it.
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_NE(utf8(messages.vus[0].texte).find("n'est pas une liste"), std::string::npos);
    EXPECT_FALSE(s.Commande2.actif());
    // No group folder is created for a list that was refused.
    EXPECT_FALSE(existedossier(eleves + "qdr#07"));
    // A group not typed is asked for before any file.
    s.Groupe.texte("");
    // An empty group field stops Commande1_clic with its own message before the file dialog is
    // reached.
    s.Commande1_clic();
    EXPECT_EQ(utf8(messages.vus.back().texte), "Écrire le numéro du groupe.");
}
