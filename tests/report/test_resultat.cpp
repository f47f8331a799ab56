// The learning report on screen: the pupil's cells, totals, keys and retry;
// the teacher's paging through the chosen registrations, its focus, the
// damaged file, the ways back to the registration screen; printing one or all
// chosen reports to a PDF read back with pdftotext; the spreadsheet export.
#include "clavier.h"
#include "ecranrapport.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "outils.h"
#include "platform/dialogues.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/imprimante.h"
#include "platform/messages.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "report/resultat.h"
#include "students/eleve.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

namespace {
// Drives the learning report screen with a test fixture. The fixture writes pupils' files into a
// temporary group folder, fills the shared state as identification or the registration screen
// would, opens the report and forces its timer tick so the report fills itself. On the pupil's
// path the report reads marks from the loaded state. On the teacher's path it reads each chosen
// registration's file and pages between them. Printing goes to a PDF, whose text, word boxes and
// rendered pixels are read back with the poppler command-line tools. The export is caught by
// replacing the file dialog, and the player screen is replaced by an empty screen that only counts
// openings and records the lesson asked for.
const std::string s(1, separateur);

// Note n becomes character 48 + n.
char marque(int note) {
    return static_cast<char>(48 + note);
}
// Three zero-padded lesson digits and one mark character, always four characters wide.
std::string entree(int lecon, int note) {
    std::string n = std::to_string(lecon);
    return std::string(3 - n.size(), '0') + n + marque(note);
}

// A pupil's file, as the program writes it.
struct Eleve {
    std::string prenom, nom;
    std::vector<std::pair<int, int>> lecons; // lesson, mark, in history order
    // Copied into reprisepermise. The default −1 shows the retry button, while 0 hides it.
    int16_t reprise = -1;
    // Names are converted with cp1252, which every label comparison here expects. Each lesson
    // updates both the state string and the history, so a repeated lesson keeps its last mark in
    // the state.
    Etat etat() const {
        Etat e;
        e.prenomeleve = cp1252(prenom);
        e.nomeleve = cp1252(nom);
        e.etatlecons = std::string(505, '#');
        e.note = 100;
        e.penalite = 0.25f;
        e.reprisepermise = reprise;
        for (auto [n, m] : lecons) {
            e.etatlecons[static_cast<size_t>(n - 1)] = marque(m);
            e.lignehistorique += entree(n, m);
        }
        return e;
    }
};

// ÉLODIE CÔTÉ: four lessons succeeded of eight with the criterion 70 %.
Eleve elodie() {
    // The same marks as the counting tests: lessons 1, 5, 120 and 401 succeed at 70 and above.
    return {"ÉLODIE",
            "CÔTÉ",
            {{161, 0}, {10, 69}, {1, 100}, {69, 50}, {5, 70}, {500, 60}, {120, 90}, {401, 85}}};
}

std::string sortie(const std::string& commande) {
    return sortiecommande(commande);
}
std::string textepdf(const std::string& chemin) {
    // The path is converted to UTF-8 and quoted for the shell. The -layout option keeps the words
    // of one printed line on one text line, and pdftotext ends each page with a form feed.
    return sortie("pdftotext -layout '" + utf8(chemin) + "' -");
}
// Today as a French reader writes it, whatever the system's language: 16/12/2026.
std::string datefrancaise() {
    const std::time_t t = std::time(nullptr);
    char d[16];
    // The format is spelled out rather than taken from the locale, so the order is day, month,
    // year on every system.
    std::strftime(d, sizeof d, "%d/%m/%Y", std::localtime(&t));
    return d;
}

// A word of a PDF's first page and its box, in points from the paper's
// top-left (pdftotext -bbox).
struct Mot {
    std::string texte;
    double gauche, haut, droite, bas;
};
double attribut(const std::string& balise, const std::string& nom) {
    const size_t p = balise.find(nom + "=\"");
    // Returns −1 when the attribute is absent. stod stops at the closing quote.
    return p == std::string::npos ? -1 : std::stod(balise.substr(p + nom.size() + 2));
}
std::vector<Mot> motspdf(const std::string& chemin, double& largeur, double& hauteur) {
    // Reads the first page only. Its width and height come from the first 80 characters starting
    // at its tag.
    const std::string t = sortie("pdftotext -f 1 -l 1 -bbox '" + utf8(chemin) + "' -");
    const size_t page = t.find("<page ");
    largeur = attribut(t.substr(page, 80), "width");
    hauteur = attribut(t.substr(page, 80), "height");
    std::vector<Mot> r;
    // Each word element gives its text between '>' and the closing tag, and its box from the xMin,
    // yMin, xMax and yMax attributes.
    for (size_t p = t.find("<word "); p != std::string::npos; p = t.find("<word ", p + 1)) {
        const size_t fin = t.find('>', p), fermeture = t.find("</word>", fin);
        const std::string balise = t.substr(p, fin - p);
        r.push_back({t.substr(fin + 1, fermeture - fin - 1), attribut(balise, "xMin"),
                     attribut(balise, "yMin"), attribut(balise, "xMax"), attribut(balise, "yMax")});
    }
    return r;
}
// The first page rendered at 144 dots per inch (2 pixels a point), in grey.
QImage pagepdf(const std::string& chemin, const std::string& dossier) {
    const std::string base = utf8(dossier) + "page";
    // pdftoppm names the single page base-1.png, which is the file loaded. At 144 dpi one pixel is
    // half a point.
    sortie("pdftoppm -f 1 -l 1 -r 144 -gray -png '" + utf8(chemin) + "' '" + base + "'");
    return QImage(QString::fromStdString(base + "-1.png"));
}
// The text with every run of blanks made one (pdftotext lays out the two
// blanks between the names as one).
std::string unblanc(const std::string& t) {
    std::string r;
    for (char c : t)
        if (c != ' ' || r.empty() || r.back() != ' ') r += c;
    return r;
}
size_t compter(const std::string& texte, const std::string& mot) {
    size_t n = 0;
    // Each search resumes one past the previous match, so overlapping occurrences are counted.
    for (size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + 1))
        ++n;
    return n;
}

Couleur couleur(const Controle& c) {
    // Samples one pixel inside the control, away from its edge. It packs red in the low byte and
    // blue in the high byte, as the Couleur values are compared here.
    const QImage i = c.widget()->grab().toImage();
    const QColor q = i.pixelColor(4, 4);
    return static_cast<Couleur>(q.red() | (q.green() << 8) | (q.blue() << 16));
}

// The report with a stand-in for the player too, which records the lesson it
// is asked to play.
struct Resultat : EcranRapport {
    int16_t leconjouee = 0;

    // The player screen "Feuille4" becomes an empty screen that counts its openings and keeps
    // etat.leconcourante as it stands when the player is opened.
    void SetUp() override {
        EcranRapport::SetUp();
        enregistrerecran("Feuille4", [this] {
            struct Bidon : Ecran {};
            ++ouvertures["Feuille4"];
            leconjouee = etat.leconcourante;
            return std::make_unique<Bidon>();
        });
    }

    std::string ecrireeleve(const Eleve& e) {
        Etat x = e.etat();
        // The file name comes from the program's own naming of the pupil, so the report finds it
        // as it would a real registration. The folder helper takes the path relative to its root.
        const std::string chemin = groupe + calculernomfichier(x.prenomeleve, x.nomeleve).nom;
        dossier.ecrire(chemin.substr(dossier.chemin.size()), contenueleve(x));
        return chemin;
    }
    resultat* rapport() { return static_cast<resultat*>(ecran("resultat")); }
    // The report fills itself on its timer tick, so one tick is forced and pending events are run
    // before any check.
    resultat& ouvrir() {
        ouvrirecran("resultat");
        resultat* r = rapport();
        r->Minuterie1_tick();
        traiterevenements();
        return *r;
    }
    // The pupil's own report, his state loaded as identification does.
    resultat& ouvrireleve(const Eleve& e) {
        const Etat x = e.etat();
        etat.prenomeleve = x.prenomeleve;
        etat.nomeleve = x.nomeleve;
        etat.etatlecons = x.etatlecons;
        etat.lignehistorique = x.lignehistorique;
        etat.reprisepermise = x.reprisepermise;
        // bilaneleve 1 selects the pupil's report; the teacher's path sets it to 0.
        etat.bilaneleve = 1;
        return ouvrir();
    }
    // The teacher's report: the registrations listed, those chosen, as the
    // registration screen hands them over.
    resultat& ouvrirgestion(const std::vector<std::string>& fichiers,
                            const std::vector<bool>& choix) {
        for (size_t i = 0; i < fichiers.size(); ++i) {
            etat.listefichiers[i] = fichiers[i];
            etat.listenoms[i] = "?";
            etat.choixinscriptions[i] = choix[i];
        }
        // dernierchoix is the index of the last listed registration, and nombrechoisi counts the
        // chosen ones. With one registration listed, dernierchoix is 0.
        etat.dernierchoix = static_cast<int16_t>(fichiers.size() - 1);
        etat.nombrechoisi = static_cast<int16_t>(std::count(choix.begin(), choix.end(), true));
        etat.suffixefichier = "07";
        etat.groupecourant = 7;
        etat.bilaneleve = 0;
        // The registration screen is opened first, so the report opens over it as it does when the
        // teacher comes from there.
        ouvrirecran("inscription");
        return ouvrir();
    }
    static void touche(resultat& r, int k) {
        QWidget* w = QApplication::focusWidget();
        // Keys go to the focused widget, or to the report's window when nothing has focus.
        taper(w ? w : r.fenetre.interieur(), k);
        traiterevenements();
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
};
} // namespace

// ---------------------------------------------------------------- the pupil

TEST_F(Resultat, ThePupilsCellsArePlacedInLessonOrderAndColouredByTheCriterion) {
    Eleve e = elodie();
    resultat& r = ouvrireleve(e);
    EXPECT_EQ(etat.bilanouvert, 1);
    const int lecons[] = {1, 5, 10, 69, 120, 161, 401, 500};
    const bool reussies[] = {true, true, false, false, true, false, true, false};
    // Cells follow lesson order, not history order, so the first cell is lesson 1 although 161 was
    // finished first.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const Etiquette& c = *r.Cellule[static_cast<size_t>(i)];
        EXPECT_TRUE(c.visible());
        EXPECT_EQ(c.texte(), std::to_string(lecons[i]));
        EXPECT_DOUBLE_EQ(c.gauche(), 240 + 440.0 * i);
        EXPECT_DOUBLE_EQ(c.haut(), 1080);
        // 70 with the criterion 70 % succeeds; 69 does not.
        EXPECT_EQ(couleur(c), reussies[i] ? cyan : rouge);
    }
    EXPECT_FALSE(r.Cellule[8]->visible());
    // The totals and criterion text match the counting tests: 4 succeeded of 8 under "70 et +".
    EXPECT_EQ(r.Etiquette2[1]->texte(), "4");
    EXPECT_EQ(r.Etiquette2[2]->texte(), "8");
    EXPECT_EQ(r.Etiquette2[3]->texte(), "70 et +");
    EXPECT_FALSE(r.Etiquette1[0]->visible());
    EXPECT_TRUE(r.Legende[1]->visible());
    EXPECT_TRUE(r.Legende[2]->visible());
    // The paging, group, print and leaving commands and the export belong to the teacher's view. A
    // pupil sees only the retry and the close button.
    for (int i : {0, 1, 3, 4, 5, 6})
        EXPECT_FALSE(r.Commande1[static_cast<size_t>(i)]->visible());
    EXPECT_FALSE(r.Commande3.visible());
    EXPECT_TRUE(r.Commande1[2]->visible());
    EXPECT_EQ(r.Commande1[2]->texte(), cp1252("&Reprendre les leçons qui ne sont pas réussies"));
    EXPECT_EQ(r.reprise, "010069161500");
}

TEST_F(Resultat, TwentyCellsMakeASecondRowAndALessonFinishedTwiceHasOneCell) {
    Eleve e{"ANNE", "LI", {}};
    for (int n = 1; n <= 20; ++n)
        e.lecons.push_back({n, 80});
    resultat& r = ouvrireleve(e);
    // The file of an older program may hold lesson 3 twice: one cell, of its
    // latest result.
    etat.lignehistorique = entree(3, 10) + etat.lignehistorique;
    r.Minuterie1_tick();
    // The twentieth cell wraps back to the left at 240 and sits one row down at 1380, 300 below
    // the first row.
    EXPECT_DOUBLE_EQ(r.Cellule[19]->gauche(), 240);
    EXPECT_DOUBLE_EQ(r.Cellule[19]->haut(), 1380);
    EXPECT_EQ(r.Cellule[19]->texte(), "20");
    EXPECT_EQ(r.Cellule[2]->texte(), "3");
    // Lesson 3 has a single cell, coloured by its latest mark, 80.
    EXPECT_EQ(couleur(*r.Cellule[2]), cyan);
    EXPECT_FALSE(r.Cellule[20]->visible());
    // All twenty latest marks are 80, so nothing is left to retry.
    EXPECT_EQ(r.reprise, "");
}

TEST_F(Resultat, SpaceAndContinueCloseThePupilsReportOtherKeysAreSwallowed) {
    struct Cas {
        const char* quoi;
        int touche;
        bool ferme;
    };
    const Cas cas[] = {
        {"a letter", Qt::Key_A, false},
        {"a digit", Qt::Key_7, false},
        {"Space", Qt::Key_Space, true},
        {"Enter: the default button", Qt::Key_Return, true},
    };
    // Each key is tried on a freshly opened report, which is closed afterwards if it stayed open.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        resultat& r = ouvrireleve(elodie());
        // Focus starts on the continue button, so Return presses it.
        EXPECT_TRUE(r.Commande2.afocus());
        const QString texte = c.touche == Qt::Key_A       ? "a"
                              : c.touche == Qt::Key_7     ? "7"
                              : c.touche == Qt::Key_Space ? " "
                                                          : "\r";
        // The key's text is sent with the key, so letters and digits arrive as typed characters.
        taper(focus() ? focus() : r.fenetre.interieur(), c.touche, texte);
        traiterevenements();
        EXPECT_EQ(ecranouvert("resultat"), !c.ferme);
        EXPECT_EQ(etat.bilanouvert, c.ferme ? 0 : 1);
        fermerecran("resultat");
        traiterevenements();
    }
    resultat& r = ouvrireleve(elodie());
    r.Commande2_clic();
    traiterevenements();
    EXPECT_FALSE(ecranouvert("resultat"));
    EXPECT_EQ(etat.bilanouvert, 0);
}

TEST_F(Resultat, TheRetryPlaysTheFailedLessonsOrIsHiddenOrOnlyCloses) {
    etat.dossierlogiciel = cp1252(QUADRIVEL_DATA) + s;
    // Not allowed: no retry button.
    Eleve interdit = elodie();
    interdit.reprise = 0;
    // A reprise of 0 in the state forbids the retry, so the button is hidden.
    EXPECT_FALSE(ouvrireleve(interdit).Commande1[2]->visible());
    fermerecran("resultat");
    traiterevenements();

    // Nothing failed: the button cannot be pressed (and would only close the
    // report).
    Eleve reussi{"ANNE", "LI", {{4, 95}, {8, 80}}};
    resultat& r1 = ouvrireleve(reussi);
    ASSERT_TRUE(r1.Commande1[2]->visible());
    // With nothing failed the button shows but is disabled. A direct click still closes the
    // report, without opening the player or setting a retry list.
    EXPECT_FALSE(r1.Commande1[2]->actif());
    r1.Commande1_clic(2);
    traiterevenements();
    EXPECT_FALSE(ecranouvert("resultat"));
    EXPECT_EQ(etat.bilanouvert, 0);
    EXPECT_EQ(ouvertures["Feuille4"], 0);
    EXPECT_TRUE(etat.listereprise.empty());

    // Failed lessons: the lesson under way is forgotten and the first failed
    // one is played.
    etat.note = 40;
    etat.progression = 60;
    etat.itemcourant = 3;
    etat.resultatsitems[1] = 2;
    resultat& r2 = ouvrireleve(elodie());
    EXPECT_TRUE(r2.Commande1[2]->actif());
    r2.Commande1_clic(2);
    traiterevenements();
    EXPECT_FALSE(ecranouvert("resultat"));
    EXPECT_EQ(etat.bilanouvert, 0);
    // The retry list is copied into the state and its first lesson, 010, is played. That is lesson
    // order, not 161, which failed first in the history.
    EXPECT_EQ(etat.listereprise, "010069161500");
    EXPECT_EQ(ouvertures["Feuille4"], 1);
    EXPECT_EQ(leconjouee, 10);
    // The previous lesson's mark, progress, current item and item results are all reset before
    // playing.
    EXPECT_EQ(etat.note, 100);
    EXPECT_EQ(etat.progression, 0);
    EXPECT_EQ(etat.itemcourant, 0);
    EXPECT_EQ(etat.resultatsitems[1], 0);
}

// ---------------------------------------------------------------- the teacher

TEST_F(Resultat, TheTeacherPagesThroughTheChosenRegistrationsWithButtonsAndPageKeys) {
    const std::string a = ecrireeleve(elodie());
    const std::string b = ecrireeleve({"JEAN", "DUPONT", {{210, 100}, {211, 55}}});
    const std::string c = ecrireeleve({"LUC", "MARTIN", {}});
    const std::string d = ecrireeleve({"ZOÉ", "LI", {{306, 75}}});
    // Chosen: 0, 2 and 3 of four listed.
    resultat& r = ouvrirgestion({a, b, c, d}, {true, false, true, true});
    EXPECT_EQ(etat.bilanouvert, 1);
    EXPECT_EQ(r.indice, 0);
    EXPECT_EQ(r.Etiquette2[0]->texte(), cp1252("ÉLODIE  CÔTÉ"));
    EXPECT_EQ(r.Etiquette2[1]->texte(), "4");
    EXPECT_EQ(r.Etiquette2[2]->texte(), "8");
    EXPECT_EQ(r.Etiquette2[3]->texte(), "70 et +");
    // At the first chosen registration, next is enabled and previous is disabled.
    EXPECT_TRUE(r.Commande1[0]->actif());
    EXPECT_FALSE(r.Commande1[1]->actif());
    EXPECT_TRUE(r.Commande1[3]->actif());
    EXPECT_TRUE(r.Commande1[0]->afocus());
    // The teacher's view shows no lesson cells, only the theme table.
    for (auto& cellule : r.Cellule)
        EXPECT_FALSE(cellule->visible());

    touche(r, Qt::Key_PageDown); // to 2: the one not chosen is passed over
    EXPECT_EQ(r.indice, 2);
    EXPECT_EQ(r.Etiquette2[0]->texte(), "LUC  MARTIN");
    EXPECT_EQ(r.Etiquette2[2]->texte(), "0");
    EXPECT_TRUE(r.Commande1[0]->afocus());
    // At the last chosen registration next is disabled, so focus moves to previous instead of
    // staying on a disabled button.
    r.Commande1_clic(0); // to 3, the last: the focus on "previous"
    EXPECT_EQ(r.indice, 3);
    EXPECT_FALSE(r.Commande1[0]->actif());
    EXPECT_TRUE(r.Commande1[1]->actif());
    EXPECT_TRUE(r.Commande1[1]->afocus());
    touche(r, Qt::Key_PageDown); // none after: nothing moves
    EXPECT_EQ(r.indice, 3);
    touche(r, Qt::Key_PageUp);
    EXPECT_EQ(r.indice, 2);
    // Going back from 2 to 0 skips the unchosen 1 again. At 0 there is nothing before, and a
    // further PageUp leaves it there.
    touche(r, Qt::Key_PageUp);
    EXPECT_EQ(r.indice, 0);
    touche(r, Qt::Key_PageUp);
    EXPECT_EQ(r.indice, 0);
    EXPECT_TRUE(r.Commande1[0]->afocus());
    // A typed letter does nothing.
    touche(r, Qt::Key_S);
    EXPECT_EQ(r.indice, 0);
    EXPECT_TRUE(messages.vus.empty());
}

TEST_F(Resultat, OneChosenRegistrationFocusesAnotherGroupAndAloneDisablesOtherChoices) {
    const std::string a = ecrireeleve(elodie());
    resultat& r = ouvrirgestion({a}, {true});
    // With one registration chosen, both paging buttons are disabled. Other registrations is
    // disabled too, because only one is listed. Focus therefore goes to the other-group button.
    EXPECT_FALSE(r.Commande1[0]->actif());
    EXPECT_FALSE(r.Commande1[1]->actif());
    EXPECT_FALSE(r.Commande1[3]->actif()); // dernierchoix 0
    EXPECT_TRUE(r.Commande1[2]->afocus());
}

TEST_F(Resultat, ADamagedFileIsAnEmptyReportWithAWarning) {
    const std::string a = ecrireeleve(elodie());
    const std::string abime = groupe + "ABIME.AAA";
    // The file holds both names but stops after a partial third line, so it cannot be read whole.
    dossier.ecrire(abime.substr(dossier.chemin.size()), "PAUL\r\nDURAND\r\n 0 \r\n");
    resultat& r = ouvrirgestion({a, abime}, {true, true});
    // No message appears while the first, readable pupil is shown. It comes only on paging to the
    // damaged file.
    EXPECT_TRUE(messages.vus.empty());
    r.Commande1_clic(0);
    // The file is named together with its group folder. Searching back from 11 before the end
    // skips the separator just before the nine-character "ABIME.AAA" and finds the one before the
    // group folder.
    ASSERT_EQ(messages.vus.size(), 1u);
    // Who, which file, and what the teacher can do.
    EXPECT_EQ(messages.vus[0].texte,
              cp1252("Le fichier de PAUL DURAND est abîmé : il n'a pas pu être lu en entier.\r\n"
                     "Fichier : ") +
                  abime.substr(abime.rfind(separateur, abime.size() - 11) + 1) +
                  cp1252("\r\n\r\nOn peut remettre ce fichier depuis une copie de sauvegarde du "
                         "dossier des élèves, ou le retirer de son dossier puis inscrire l'élève "
                         "de nouveau."));
    EXPECT_EQ(messages.vus[0].titre, "Message");
    EXPECT_EQ(messages.vus[0].style, iconeattention);
    EXPECT_EQ(r.Etiquette2[0]->texte(), "PAUL  DURAND");
    EXPECT_EQ(r.Etiquette2[1]->texte(), "0");
    EXPECT_EQ(r.Etiquette2[2]->texte(), "0");
    // The damaged file is the last one chosen, so focus is on previous.
    EXPECT_TRUE(r.Commande1[1]->afocus());
}

TEST_F(Resultat, TheTableIsDrawnInWhiteLinesOnTheDarkBlueScreen) {
    const std::string a = ecrireeleve(elodie());
    resultat& r = ouvrirgestion({a}, {true});
    const double e = etat.echelle;
    // Report units become pixels through the scale divided by 15. The vertical rule is expected
    // within one pixel of px, with dark blue five pixels to its right.
    const int px = static_cast<int>((400 + 3300) * e / 15.0), py = static_cast<int>(2150 * e / 15);
    EXPECT_TRUE(r.fenetre.pixel(px - 1, py) == blanc || r.fenetre.pixel(px, py) == blanc ||
                r.fenetre.pixel(px + 1, py) == blanc);
    EXPECT_EQ(r.fenetre.pixel(px + 5, py), bleufonce);
    // Something written in each theme's row, left of the first column.
    for (int j = 0; j < nombrethemes; ++j) {
        // Theme rows start at 1450 and step by 300. Each is searched over 200 units of height for
        // any pixel that is not the background.
        const int y0 = static_cast<int>((1000 + 450 + 300 * j) * e / 15),
                  y1 = static_cast<int>((1000 + 450 + 300 * j + 200) * e / 15);
        bool ecrit = false;
        for (int y = y0; y < y1 && !ecrit; ++y)
            for (int x = static_cast<int>(400 * e / 15); x < px - 4 && !ecrit; ++x)
                ecrit = r.fenetre.pixel(x, y) != bleufonce;
        EXPECT_TRUE(ecrit) << j;
    }
}

// The teacher's report hides the registration screen it came from whole, at
// the smallest and the largest screens: none of it shows around the report.
TEST_F(Resultat, TheTeachersReportCoversTheRegistrationScreenAtBothSizes) {
    // Packed with red low and blue high, this value is red 0, green 0x80, blue 0x80: the QColor
    // counted below.
    const Couleur sarcelle = 0x808000;
    struct Inscription : Ecran {
        // An empty registration screen at full size, filled with that colour and centred, so any
        // part the report leaves uncovered shows in the grab.
        Fenetre fenetre{&creerfenetreprincipale().fenetre, 9600, 6645, etat.echelle};
        Inscription() {
            fenetre.couleurfond(sarcelle);
            fenetre.centrerhorizontalement();
            fenetre.afficher();
        }
        void cacher() override { fenetre.cacher(); }
    };
    for (const MesuresEcran m : {MesuresEcran{1024, 768, 15}, MesuresEcran{2560, 1440, 15}}) {
        // The program is reset and the screen size simulated before the state and the screens are
        // built again for each size.
        nettoyerprogramme();
        simulerecran(m);
        pausesinstantanees(true);
        etat = Etat{};
        initialiseretat();
        etat.critere = 2;
        etat.dossiereleves = dossier.chemin + "ELEVES" + s;
        enregistrerecran("resultat", [] { return std::make_unique<resultat>(); });
        enregistrerecran("inscription", [] { return std::make_unique<Inscription>(); });
        QWidget* zone = creerfenetreprincipale().fenetre.zone();
        zone->window()->resize(m.largeur, m.hauteur);
        creerfenetreprincipale().fenetre.afficher();
        traiterevenements();
        const std::string a = ecrireeleve(elodie());
        resultat& r = ouvrirgestion({a}, {true});
        traiterevenements();
        const QImage i = zone->grab().toImage();
        int vus = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                vus += i.pixelColor(x, y) == QColor(0x00, 0x80, 0x80);
        EXPECT_EQ(vus, 0) << m.largeur << " : " << r.fenetre.gauchepixels();
    }
}

TEST_F(Resultat, TheLeavingButtonsGoBackToTheRegistrationScreenOrTheIdentification) {
    const std::string a = ecrireeleve(elodie());
    const std::string b = ecrireeleve({"JEAN", "DUPONT", {}});
    {
        resultat& r = ouvrirgestion({a, b}, {true, true});
        // Other group closes the report, asks for that request and keeps the choices.
        r.Commande1_clic(2);
        traiterevenements();
        EXPECT_FALSE(ecranouvert("resultat"));
        EXPECT_EQ(etat.bilanouvert, 0);
        EXPECT_EQ(demandes, std::vector<int>{demandeautregroupe});
        EXPECT_TRUE(etat.choixinscriptions[0]);
    }
    demandes.clear();
    {
        resultat& r = ouvrirgestion({a, b}, {true, true});
        // Other registrations closes the report and clears the choices.
        r.Commande1_clic(3);
        traiterevenements();
        EXPECT_FALSE(ecranouvert("resultat"));
        EXPECT_EQ(demandes, std::vector<int>{demandeautresinscriptions});
        EXPECT_FALSE(etat.choixinscriptions[0]);
        EXPECT_FALSE(etat.choixinscriptions[1]);
    }
    {
        resultat& r = ouvrirgestion({a, b}, {true, true});
        EXPECT_FALSE(etat.fichiereleve.empty());
        // Leaving for identification closes both screens, clears the loaded pupil's file and
        // lessons, and switches back to the pupil's report mode.
        r.Commande1_clic(6);
        traiterevenements();
        EXPECT_FALSE(ecranouvert("resultat"));
        EXPECT_FALSE(ecranouvert("inscription"));
        EXPECT_TRUE(ecranouvert("Feuille1"));
        EXPECT_EQ(etat.bilanouvert, 0);
        EXPECT_TRUE(etat.fichiereleve.empty());
        EXPECT_EQ(etat.etatlecons, std::string(505, '#'));
        EXPECT_EQ(etat.bilaneleve, 1);
    }
}

// ---------------------------------------------------------------- printing

TEST_F(Resultat, OneReportPrintsItsGroupNameFiguresAndAtMostThirtyTwoFailedLessons) {
    Eleve e = elodie();
    // Thirty-four more failed lessons, 201 to 234, give 42 finished and 38 failed.
    for (int n = 1; n <= 34; ++n)
        e.lecons.push_back({200 + n, 20}); // lessons 201..234 failed: 4 + 34 failed in all
    const std::string a = ecrireeleve(e);
    resultat& r = ouvrirgestion({a}, {true});
    const std::string pdf = dossier.chemin + "un.pdf";
    imprimerverspdf(pdf);
    // Prints only the report on screen.
    r.Commande1_clic(4);
    // Runs of blanks are squeezed because the names are joined by two spaces.
    const std::string t = unblanc(textepdf(pdf));
    EXPECT_EQ(compter(t, "\f"), 1u) << t; // one page
    EXPECT_NE(t.find("Quadrivel (" + datefrancaise() + ")"), std::string::npos) << t;
    EXPECT_NE(t.find("Groupe 07"), std::string::npos);
    EXPECT_NE(t.find("Nom : ÉLODIE CÔTÉ"), std::string::npos) << t;
    EXPECT_NE(t.find("Leçons réussies : 4"), std::string::npos) << t;
    EXPECT_NE(t.find("Leçons terminées : 42"), std::string::npos) << t;
    EXPECT_NE(t.find("Critère de réussite : 70 et +"), std::string::npos) << t;
    EXPECT_NE(t.find("Les polygones (1 à 68)"), std::string::npos) << t;
    EXPECT_NE(t.find("79 %"), std::string::npos) << t;
    EXPECT_NE(t.find("Leçons non réussies"), std::string::npos);
    // The first 32 failed lessons of the history: 161, 10, 69, 500, 201..228.
    EXPECT_NE(t.find("228"), std::string::npos);
    // Lesson 229 is the 33rd failed lesson, so the list stops just before it.
    EXPECT_EQ(t.find("229"), std::string::npos);
    EXPECT_EQ(t.find("234"), std::string::npos);
    EXPECT_TRUE(messages.vus.empty());
}

// Printers clip a few millimetres from the paper's edges: both reports of a
// page keep 15 mm from every edge, text and rules alike, and the lines above
// the table begin at its left and end at its right.
TEST_F(Resultat, TwoPrintedReportsStayWithinTheMarginsAlignedWithTheirTables) {
    Eleve e = elodie();
    for (int n = 1; n <= 34; ++n)
        e.lecons.push_back({200 + n, 20}); // two full lines of failed lessons
    // Long names check that the heading stays within the margins.
    e.prenom = "MARIE-ÉLISABETH";
    e.nom = "DE LA VILLEMARQUÉ-KERGUÉLEN";
    const std::string a = ecrireeleve(e);
    const std::string b = ecrireeleve({"JEAN", "DUPONT", {{210, 100}}});
    resultat& r = ouvrirgestion({a, b}, {true, true});
    const std::string pdf = dossier.chemin + "marges.pdf";
    imprimerverspdf(pdf);
    // Prints all the chosen reports, here two on one page.
    r.Commande1_clic(5);

    double largeur = 0, hauteur = 0;
    const std::vector<Mot> mots = motspdf(pdf, largeur, hauteur);
    ASSERT_GT(mots.size(), 100u);
    // 15 mm is about 42.5 points.
    const double marge = 15 / 25.4 * 72; // points
    for (const Mot& m : mots) {
        EXPECT_GE(m.gauche, marge - 0.5) << m.texte;
        EXPECT_LE(m.droite, largeur - marge + 0.5) << m.texte;
        EXPECT_GE(m.haut, marge - 3) << m.texte; // the box holds the line's leading
        EXPECT_LE(m.bas, hauteur - marge) << m.texte;
    }
    // The rules too: every dark pixel of the page.
    const QImage page = pagepdf(pdf, dossier.chemin);
    ASSERT_FALSE(page.isNull());
    int gauche = page.width(), droite = -1, haut = page.height(), bas = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
    EXPECT_GE(gauche / 2.0, marge - 0.5);
    EXPECT_LE(droite / 2.0, largeur - marge + 0.5);
    EXPECT_GE(haut / 2.0, marge - 0.5);
    EXPECT_LE(bas / 2.0, hauteur - marge + 0.5);

    // Each report's lines: the table's left is its theme names', its right the
    // right of its horizontal rules (the page's rightmost ink).
    auto premier = [&mots](const std::string& texte, size_t depuis = 0) {
        for (size_t i = depuis; i < mots.size(); ++i)
            if (mots[i].texte == texte) return i;
        ADD_FAILURE() << texte;
        return mots.size() - 1;
    };
    // The rightmost ink belongs to the tables' horizontal rules, and +1 takes the right edge of
    // that pixel.
    const double droitetableau = (droite + 1) / 2.0;
    size_t debut = 0;
    for (int rapport = 0; rapport < 2; ++rapport) {
        const size_t quadrivel = premier("Quadrivel", debut);
        // The word before "polygones" is the first word of the first theme's name.
        const size_t theme = premier("polygones", quadrivel) - 1;
        EXPECT_NEAR(mots[quadrivel].gauche, mots[theme].gauche, 1) << rapport;
        EXPECT_NEAR(mots[premier("Nom", quadrivel)].gauche, mots[theme].gauche, 1) << rapport;
        const size_t reussies = premier("Leçons", quadrivel);
        EXPECT_NEAR(mots[reussies].gauche, mots[theme].gauche, 1) << rapport;
        // The group number and the "+" of the criterion both end at the table's right edge.
        EXPECT_NEAR(mots[premier("07", quadrivel)].droite, droitetableau, 1.5) << rapport;
        EXPECT_NEAR(mots[premier("+", quadrivel)].droite, droitetableau, 1.5) << rapport;
        // The date, French whatever the system's language.
        EXPECT_EQ(mots[quadrivel + 1].texte, "(" + datefrancaise() + ")") << rapport;
        // The second report is searched for after this one's first theme.
        debut = theme + 1;
    }
}

TEST_F(Resultat, AllChosenReportsPrintTwoToAPageAndSkipADamagedFile) {
    std::vector<std::string> fichiers;
    const char* const noms[5] = {"ANNE", "BRUNO", "CLARA", "DAVID", "EMMA"};
    for (int i = 0; i < 5; ++i)
        fichiers.push_back(ecrireeleve({noms[i], "MARTIN", {{i + 1, 50 + 10 * i}}}));
    const std::string abime = groupe + "ABIME.AAA";
    dossier.ecrire(abime.substr(dossier.chemin.size()), "PAUL\r\nDURAND\r\n");
    // The damaged file, holding only the names, is listed third.
    fichiers.insert(fichiers.begin() + 2, abime);
    // Chosen: all but EMMA, damaged one included: four reports are printed.
    resultat& r = ouvrirgestion(fichiers, {true, true, true, true, true, false});
    messages.vus.clear();
    const std::string pdf = dossier.chemin + "tous.pdf";
    imprimerverspdf(pdf);
    r.Commande1_clic(5);
    // The progress label counts the chosen registrations, the damaged one included. It is hidden
    // once printing ends, and the buttons come back enabled.
    EXPECT_EQ(r.Etiquette3.texte(), "\r\nImpression du bilan\r\ndes 5 inscriptions choisies");
    EXPECT_FALSE(r.Etiquette3.visible());
    EXPECT_TRUE(r.Commande1[5]->visible());
    EXPECT_TRUE(r.Commande1[0]->actif());
    EXPECT_TRUE(messages.vus.empty()); // the damaged file is skipped silently
    const std::string t = textepdf(pdf);
    // Four reports on two pages, no blank page after them.
    EXPECT_EQ(compter(t, "\f"), 2u) << t;
    EXPECT_EQ(compter(t, "Groupe 07"), 4u);
    // The first two reports are on page one, before the first form feed.
    const size_t saut = t.find('\f');
    for (const char* n : {"ANNE", "BRUNO"})
        EXPECT_LT(t.find(std::string("Nom : ") + n), saut) << n;
    for (const char* n : {"CLARA", "DAVID"}) {
        EXPECT_NE(t.find(std::string("Nom : ") + n), std::string::npos) << n;
        EXPECT_GT(t.find(std::string("Nom : ") + n), saut) << n;
    }
    EXPECT_EQ(t.find("EMMA"), std::string::npos);
    EXPECT_EQ(t.find("DURAND"), std::string::npos);
    // The screen still shows its own pupil, and prints him.
    EXPECT_EQ(r.Etiquette2[0]->texte(), "ANNE  MARTIN");
    imprimerverspdf(dossier.chemin + "ensuite.pdf");
    r.Commande1_clic(4);
    const std::string u = unblanc(textepdf(dossier.chemin + "ensuite.pdf"));
    EXPECT_NE(u.find("Nom : ANNE MARTIN"), std::string::npos) << u;
    EXPECT_EQ(u.find("DAVID"), std::string::npos);
}

TEST_F(Resultat, TwoChosenReportsShareOnePageWithoutTheProgressLabel) {
    const std::string a = ecrireeleve(elodie());
    const std::string b = ecrireeleve({"JEAN", "DUPONT", {{210, 100}}});
    resultat& r = ouvrirgestion({a, b}, {true, true});
    const std::string pdf = dossier.chemin + "deux.pdf";
    imprimerverspdf(pdf);
    r.Commande1_clic(5);
    // Two reports print without any progress label.
    EXPECT_EQ(r.Etiquette3.texte(), "");
    const std::string t = textepdf(pdf);
    EXPECT_EQ(compter(t, "\f"), 1u) << t;
    EXPECT_LT(t.find("ÉLODIE"), t.find("JEAN"));
}

// ---------------------------------------------------------------- export

TEST_F(Resultat, TheExportReachesEveryRegistrationOfAnOverfullGroup) {
    // A group written before its limit held (or by hand) has more than 51
    // pupils: every one the teacher chose is exported.
    std::vector<std::string> fichiers;
    std::string dernier;
    // Names are built from two letters so that sixty of them differ. A name whose file name
    // matches an earlier one is skipped, so exactly sixty files are listed.
    for (int i = 0; fichiers.size() < 60; ++i) {
        const std::string prenom = std::string("ELEVE") + static_cast<char>('A' + i % 26) +
                                   static_cast<char>('A' + i / 26);
        const std::string f = ecrireeleve({prenom, "ROY", {}});
        if (std::find(fichiers.begin(), fichiers.end(), f) != fichiers.end()) continue;
        fichiers.push_back(f);
        dernier = prenom;
    }
    resultat& r = ouvrirgestion(fichiers, std::vector<bool>(fichiers.size(), true));
    const std::string cible = dossier.chemin + "export.csv";
    // The save dialog is replaced so that it returns the target at once.
    remplacerdialogues(
        [&](const std::string&, const std::string&, const std::string&) { return cible; });
    r.Commande3_clic();
    const std::string t = dossier.lire("export.csv");
    EXPECT_EQ(compter(t, "\r\n"), 61u); // the heading and sixty pupils
    EXPECT_NE(t.find(";ROY;" + dernier + ";"), std::string::npos) << "the 60th pupil";
}

TEST_F(Resultat, TheExportWritesTheChosenRegistrationsWhereTheTeacherSays) {
    const std::string a = ecrireeleve(elodie());
    const std::string b = ecrireeleve({"MARIE-ÈVE", "O'NEIL", {{210, 100}, {211, 55}}});
    const std::string c = ecrireeleve({"LUC", "MARTIN", {}});
    const std::string abime = groupe + "ABIME.AAA";
    dossier.ecrire(abime.substr(dossier.chemin.size()), "PAUL\r\n");
    resultat& r = ouvrirgestion({a, abime, b, c}, {true, true, true, false});
    // The damaged file's row takes this name from the list.
    etat.listenoms[1] = "DURAND PAUL"; // as the registrations list showed it
    messages.vus.clear();
    std::vector<std::string> proposes;
    const std::string cible = dossier.chemin + "export.csv";
    // Records the path the dialog proposes, then answers with the target.
    remplacerdialogues([&](const std::string&, const std::string& propose, const std::string&) {
        proposes.push_back(propose);
        return cible;
    });
    r.Commande3_clic();
    ASSERT_EQ(proposes.size(), 1u);
    // The proposed path is the documents folder plus a name carrying the group and today's date.
    EXPECT_EQ(proposes[0], dossierdocuments() + nomfichiercsv("07", datedujour()));
    EXPECT_NE(proposes[0].find("bilan-groupe-07-"), std::string::npos);
    const std::string t = dossier.lire("export.csv");
    ASSERT_EQ(t.substr(0, 3), "\xEF\xBB\xBF");
    // Heading, ÉLODIE, the damaged file by the list's name, MARIE-ÈVE; the
    // pupil not chosen is left out. The averages are the screen's.
    EXPECT_EQ(compter(t, "\r\n"), 4u) << t;
    EXPECT_NE(t.find("\r\n07;CÔTÉ;ÉLODIE;2;3;79;1;2;70;"), std::string::npos) << t;
    // After the name come 3·nombrethemes + 2 empty fields before the remark: the first name, each
    // theme's three fields and the failed list.
    EXPECT_NE(t.find("\r\n07;DURAND PAUL;" + std::string(3 * nombrethemes + 2, ';') +
                     "Le fichier de cet utilisateur est abîmé.\r\n07;O'NEIL"),
              std::string::npos)
        << t;
    // Lessons 210 (mark 100) and 211 (mark 55) fall in the fifth theme: one succeeded of two. The
    // average 155 / 2 = 77.5 is written as 77, and 211 is listed as failed.
    EXPECT_NE(t.find("\r\n07;O'NEIL;MARIE-ÈVE;0;0;;0;0;;0;0;;0;0;;1;2;77;0;0;;0;0;;0;0;;211;"
                     "\r\n"),
              std::string::npos)
        << t;
    // The pupil who was not chosen does not appear.
    EXPECT_EQ(t.find("MARTIN"), std::string::npos);
    EXPECT_TRUE(messages.vus.empty());

    // Cancelled: nothing written.
    supprimerfichier(cible);
    // An empty path from the dialog counts as cancelled, so nothing is written.
    remplacerdialogues(
        [](const std::string&, const std::string&, const std::string&) { return std::string(); });
    r.Commande3_clic();
    EXPECT_FALSE(ouvrable(cible));
    EXPECT_TRUE(messages.vus.empty());

    // A folder that does not exist: said, with the path.
    const std::string impossible = dossier.chemin + "absent" + s + "bilan.csv";
    remplacerdialogues(
        [&](const std::string&, const std::string&, const std::string&) { return impossible; });
    // A path in a missing folder cannot be written, and the message gives that path in full.
    r.Commande3_clic();
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].texte, "Impossible d'enregistrer\r\n" + impossible);
    EXPECT_EQ(messages.vus[0].style, iconeattention);
}
