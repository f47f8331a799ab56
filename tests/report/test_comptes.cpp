// The report's counts: the table by theme, the failed lessons, the pupil's
// cells and his retry list, and the spreadsheet file, against figures worked
// out by hand.
#include "platform/texte.h"
#include "report/comptes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Checks the report's counting functions against a fixed pupil whose figures are worked out by
// hand. A mark is stored as one character, 48 plus the note, so note 0 gives character 48 and note
// 100 gives 148. Small helpers build the two stored forms of a pupil's progress. The first is a
// 505-character state string with one character per lesson at index lesson − 1. The second is a
// history of four-character entries: three zero-padded digits for the lesson, then the mark
// character. The same pupil feeds the theme table, the failed list, the cells and the spreadsheet
// text, so changing one of its marks moves figures in several tests. Spreadsheet output is split
// back into lines and fields, as a spreadsheet reads it, before being compared.
char marque(int note) {
    return static_cast<char>(48 + note);
}
// Lesson 5 with mark 70 gives "005" followed by the mark character. The padding only covers
// lessons of up to three digits, which keeps every entry four characters wide.
std::string entree(int lecon, int note) {
    std::string n = std::to_string(lecon);
    return std::string(3 - n.size(), '0') + n + marque(note);
}
// The fixture pupil: marks by lesson, and his history.
struct Eleve {
    // A '#' means the lesson is not finished. Lesson n sits at index n − 1.
    std::string etatlecons = std::string(505, '#');
    std::string historique;
    // Updates both forms together. The state keeps only the latest mark, while the history keeps
    // the order of the calls.
    void finir(int lecon, int note) {
        etatlecons[static_cast<size_t>(lecon - 1)] = marque(note);
        historique += entree(lecon, note);
    }
};
// With criterion 2 (70 and above), lessons 1, 5, 120 and 401 succeed, and lesson 10 with 69 fails
// by one point. The order of the calls fixes the history order of the failed lessons: 161, 10, 69,
// 500.
Eleve fixture() {
    Eleve e;
    e.finir(161, 0);
    e.finir(10, 69);
    e.finir(1, 100);
    e.finir(69, 50);
    e.finir(5, 70);
    e.finir(500, 60);
    e.finir(120, 90);
    e.finir(401, 85);
    e.etatlecons[500] = marque(40); // character 501: no lesson, never counted
    return e;
}
// The fields of one CSV line, as a spreadsheet splits it: ";" between fields,
// a quoted field whole with its doubled quotes made one.
std::vector<std::string> champs(const std::string& ligne) {
    // Starts with one empty field, so an empty line yields one empty field, as a spreadsheet reads
    // it.
    std::vector<std::string> r(1);
    bool cite = false;
    for (size_t i = 0; i < ligne.size(); ++i) {
        const char c = ligne[i];
        // Inside quotes, a doubled quote stands for one literal quote, and i is moved past the
        // second one.
        if (cite && c == '"' && i + 1 < ligne.size() && ligne[i + 1] == '"') {
            r.back() += '"';
            ++i;
        } else if (c == '"') {
            // The quote marks themselves are dropped. Only their effect on whether a ';' splits
            // the field is kept.
            cite = !cite;
        } else if (c == ';' && !cite) {
            r.emplace_back();
        } else {
            r.back() += c;
        }
    }
    return r;
}
std::vector<std::string> lignes(const std::string& texte) {
    std::vector<std::string> r;
    size_t debut = 0, p;
    // Only CR LF ends a line, so a bare LF stays inside its line.
    while ((p = texte.find("\r\n", debut)) != std::string::npos) {
        r.push_back(texte.substr(debut, p - debut));
        debut = p + 2;
    }
    // A final piece without CR LF is never pushed into the result, so this check is what reports
    // it.
    EXPECT_EQ(debut, texte.size()) << "every line ends with CR LF";
    return r;
}
} // namespace

TEST(Comptes, TheCriterionDecidesWhichMarkSucceeds) {
    struct Cas {
        int critere;
        const char* texte;
        int note;
        bool reussie;
    };
    // Each criterion is tried at its threshold and one below it, plus the extremes 100 and 0 under
    // criterion 2.
    const Cas cas[] = {
        {0, "90 et +", 90, true},  {0, "90 et +", 89, false}, {1, "80 et +", 80, true},
        {1, "80 et +", 79, false}, {2, "70 et +", 70, true},  {2, "70 et +", 69, false},
        {3, "60 et +", 60, true},  {3, "60 et +", 59, false}, {2, "70 et +", 100, true},
        {2, "70 et +", 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.critere) + " " + std::to_string(c.note));
        EXPECT_EQ(textecritere(c.critere), c.texte);
        EXPECT_EQ(estreussie(marque(c.note), c.critere), c.reussie);
    }
    // Never finished, and characters that are no mark.
    for (char c : {'#', '/', static_cast<char>(149), static_cast<char>(255)}) {
        // '/' is one below the character for mark 0, and 149 is one above the character for mark
        // 100 (148), so both ends of the range are tested.
        EXPECT_FALSE(estnote(c));
        EXPECT_FALSE(estreussie(c, 3));
    }
}

TEST(Comptes, TheThemeTableOfAPupilIsTheOneWorkedOutByHand) {
    const Eleve e = fixture();
    // Criterion 2 is "70 and above".
    const ComptesBilan c = compterbilan(e.etatlecons, e.historique, 2);
    struct Ligne {
        int reussies, terminees;
        bool amoyenne;
        int moyenne;
    };
    // An average is the whole part of the mean over finished lessons. A theme with nothing
    // finished has no average, whereas the fourth theme's one lesson, marked 0, averages 0.
    const Ligne attendu[nombrethemes] = {
        {2, 3, true, 79}, // 100, 70, 69: 239 / 3
        {1, 2, true, 70}, // 50, 90
        {0, 0, false, 0}, // none
        {0, 1, true, 0},  // 0
        {0, 0, false, 0}, {0, 0, false, 0},
        {0, 0, false, 0}, {1, 2, true, 72}, // 85, 60: 72.5, its whole part
    };
    for (int j = 0; j < nombrethemes; ++j) {
        SCOPED_TRACE(themes[static_cast<size_t>(j)].nom);
        const LigneTheme& l = c.themes[static_cast<size_t>(j)];
        EXPECT_EQ(l.reussies, attendu[j].reussies);
        EXPECT_EQ(l.terminees, attendu[j].terminees);
        EXPECT_EQ(l.amoyenne(), attendu[j].amoyenne);
        if (attendu[j].amoyenne) {
            EXPECT_EQ(l.moyenne(), attendu[j].moyenne);
        }
    }
    // Four lessons succeeded of eight finished. Character 501 of the state lies past the lessons,
    // so its mark adds nothing.
    EXPECT_EQ(c.reussies, 4);
    EXPECT_EQ(c.terminees, 8);
    // Failed lessons follow history order, not lesson order.
    EXPECT_EQ(c.nonreussies, (std::vector<int>{161, 10, 69, 500}));
    // With the lowest criterion 69 and 60 succeed too.
    const ComptesBilan c3 = compterbilan(e.etatlecons, e.historique, 3);
    // Lessons 10 (mark 69) and 500 (mark 60) now succeed as well, giving 6 of 8. Only 161 (mark 0)
    // and 69 (mark 50) stay failed.
    EXPECT_EQ(c3.reussies, 6);
    EXPECT_EQ(c3.nonreussies, (std::vector<int>{161, 69}));
    // The theme rows as the report writes them.
    EXPECT_EQ(libelletheme(0), "Les polygones (1 " + cp1252("à") + " 68)");
    EXPECT_EQ(libelletheme(3), cp1252("Les périmètres (161 à 209)"));
    EXPECT_EQ(libelletheme(7), cp1252("Les autres leçons (401 à 500)"));
}

TEST(Comptes, FailedLessonsAreListedInHistoryOrderUpToThirtyTwo) {
    struct Cas {
        const char* quoi;
        std::string historique;
        std::vector<int> attendu;
    };
    // Forty failed entries for lessons 201 to 240. Only the first 32 in history order are
    // expected.
    std::string quarante;
    std::vector<int> trentedeux;
    for (int n = 1; n <= 40; ++n) {
        quarante += entree(200 + n, 10);
        if (n <= 32) trentedeux.push_back(200 + n);
    }
    // Entries are read four characters at a time. "abc1" is no number, lessons 0 and 501 lie
    // outside 1 to 500, "012#" carries no mark, and the trailing "01" is too short. That leaves
    // only lesson 12 with mark 30.
    const Cas cas[] = {
        {"none", entree(5, 90) + entree(6, 100), {}},
        {"forty failed: the first 32", quarante, trentedeux},
        {"a succeeded one between", entree(7, 10) + entree(8, 95) + entree(9, 0), {7, 9}},
        // Damage: entries that are no lesson or carry no mark, a cut last entry.
        {"damaged entries left out",
         "abc1" + entree(0, 10) + entree(501, 10) + "012#" + entree(12, 30) + "01",
         {12}},
        {"empty", "", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The state string is all '#', so the failed list here comes from the history alone.
        EXPECT_EQ(compterbilan(std::string(505, '#'), c.historique, 2).nonreussies, c.attendu);
    }
}

TEST(Comptes, ThePupilsCellsOneALessonInLessonOrder) {
    const Eleve e = fixture();
    // Cells come sorted by lesson, whatever the history order.
    const std::vector<CaseBilan> cases = casesbilan(e.historique, 2);
    std::vector<int> lecons;
    std::vector<bool> reussies;
    for (const CaseBilan& c : cases) {
        lecons.push_back(c.lecon);
        reussies.push_back(c.reussie);
    }
    EXPECT_EQ(lecons, (std::vector<int>{1, 5, 10, 69, 120, 161, 401, 500}));
    EXPECT_EQ(reussies, (std::vector<bool>{true, true, false, false, true, false, true, false}));
    // The retry text joins the failed cells' lessons, three digits each and in lesson order: 010,
    // 069, 161, 500.
    EXPECT_EQ(textereprise(cases), "010069161500");

    // A lesson that stands twice in a history (an older file) is one cell, of
    // its latest result.
    const std::vector<CaseBilan> deux =
        casesbilan(entree(33, 20) + entree(34, 95) + entree(33, 95), 2);
    // Lesson 33 first fails with 20, then succeeds with 95. The later entry wins, so nothing is
    // left to retry.
    ASSERT_EQ(deux.size(), 2u);
    EXPECT_EQ(deux[0].lecon, 33);
    EXPECT_TRUE(deux[0].reussie);
    EXPECT_EQ(textereprise(deux), "");

    // Never more cells than the screen has.
    std::string tout;
    for (int n = 1; n <= 200; ++n)
        tout += entree(n, 10);
    // Under criterion 0 a mark of 10 always fails, and 200 distinct lessons are more than the cell
    // limit.
    const std::vector<CaseBilan> beaucoup = casesbilan(tout, 0);
    EXPECT_EQ(beaucoup.size(), static_cast<size_t>(maxcases));
    // Because the history is in ascending order, the cells kept are lessons 1 to maxcases.
    EXPECT_EQ(beaucoup.back().lecon, maxcases);
}

TEST(Comptes, TheSpreadsheetFileHasTheHeadingsColumnsOnEveryLine) {
    const Eleve a = fixture();
    Eleve b;
    b.finir(210, 100);
    b.finir(211, 55);
    b.finir(212, 56);
    // A record whose file could not be read: abime is set and the counts are left empty.
    FicheBilan perdu{"07", cp1252("DUVAL LÉA"), "", {}};
    perdu.abime = true;
    std::vector<FicheBilan> fiches = {
        {"07", cp1252("CÔTÉ"), cp1252("ÉLODIE"), compterbilan(a.etatlecons, a.historique, 2)},
        {"07", cp1252("O'NEIL"), cp1252("MARIE-ÈVE"), compterbilan(b.etatlecons, b.historique, 2)},
        {"07", "DUPONT", "JEAN", compterbilan(std::string(505, '#'), "", 2)},
        perdu,
    };
    // The text starts with the UTF-8 byte order mark, then holds one CR LF-ended line for the
    // heading and one for each record.
    const std::string t = textecsv(fiches);
    ASSERT_EQ(t.substr(0, 3), "\xEF\xBB\xBF");
    const std::vector<std::string> l = lignes(t.substr(3));
    ASSERT_EQ(l.size(), 5u);

    const std::vector<std::string> tete = champs(l[0]);
    // The columns are group, surname and first name, then succeeded, finished and average for each
    // theme, then the failed list and the remark.
    const size_t colonnes = 3u + 3 * nombrethemes + 2;
    ASSERT_EQ(tete.size(), colonnes);
    // The fields come out in UTF-8 even though the names went in as CP1252.
    EXPECT_EQ(tete[2], "Prénom");
    EXPECT_EQ(tete[3], "Les polygones : réussies");
    // Index 4 + 3·3 is the "finished" column of the fourth theme, numbered 3 from zero.
    EXPECT_EQ(tete[4 + 3 * 3], "Les périmètres : terminées");
    EXPECT_EQ(tete[colonnes - 2], "Leçons non réussies");
    EXPECT_EQ(tete[colonnes - 1], "Remarque");
    for (size_t i = 1; i < l.size(); ++i)
        EXPECT_EQ(champs(l[i]).size(), colonnes) << l[i];

    // The averages are the screen's: 239 / 3 shows 79 there, not 79,7.
    const std::vector<std::string> e1 = champs(l[1]);
    // An average is empty only where the theme has no finished lesson. The fourth theme shows 0
    // because its one lesson is marked 0.
    const std::vector<std::string> attendu1 = {
        "07", "CÔTÉ", "ÉLODIE", "2", "3", "79", "1",
        "2",  "70",   "0",      "0", "",  "0",  "1",
        "0",  "0",    "0",      "",  "0", "0",  "",
        "0",  "0",    "",       "1", "2", "72", "161, 10, 69, 500",
        ""};
    EXPECT_EQ(e1, attendu1);
    const std::vector<std::string> e2 = champs(l[2]);
    EXPECT_EQ(e2[1], "O'NEIL");
    EXPECT_EQ(e2[2], "MARIE-ÈVE");
    // Lessons 210 to 212 fall in the fifth theme. Their marks 100, 55 and 56 sum to 211.
    EXPECT_EQ(e2[3 + 3 * 4], "1");      // the areas: 100 succeeds
    EXPECT_EQ(e2[3 + 3 * 4 + 1], "3");  // three finished
    EXPECT_EQ(e2[3 + 3 * 4 + 2], "70"); // 211 / 3, as on the screen
    EXPECT_EQ(e2[3 + 3 * 4 + 2], std::to_string(fiches[1].comptes.themes[4].moyenne()));
    EXPECT_EQ(e2[colonnes - 2], "211, 212");
    const std::vector<std::string> e3 = champs(l[3]);
    // A pupil with nothing done has an empty average, an empty failed list and no remark.
    EXPECT_EQ(e3[5], "");
    EXPECT_EQ(e3[colonnes - 2], "");
    EXPECT_EQ(e3[colonnes - 1], "");

    // The pupil whose file is lost has his row, by the list's name, and no
    // figure that could pass for nothing done.
    const std::vector<std::string> e4 = champs(l[4]);
    EXPECT_EQ(e4[0], "07");
    EXPECT_EQ(e4[1], "DUVAL LÉA");
    // Every field from the first name to the failed list is empty, so no count of 0 appears for
    // this pupil.
    for (size_t i = 2; i + 1 < colonnes; ++i)
        EXPECT_EQ(e4[i], "") << i;
    EXPECT_EQ(e4[colonnes - 1], "Le fichier de cet utilisateur est abîmé.");
}

TEST(Comptes, ASpreadsheetTakesNoNameForAFormula) {
    const struct {
        const char *nom, *champ;
    } cas[] = {
        {"ÉLODIE", "ÉLODIE"},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+33", "'+33"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"MARIE-ÈVE", "MARIE-ÈVE"},
        {"A;B", "\"A;B\""},
        {"DIT \"LE\"", "\"DIT \"\"LE\"\"\""},
        {"", ""},
    };
    // A field starting with =, +, - or @ gets a leading apostrophe. A field holding ';' or '"' is
    // quoted, with inner quotes doubled, and the hyperlink case gets both. A '-' inside a name is
    // left alone.
    for (const auto& c : cas)
        EXPECT_EQ(champcsv(c.nom), c.champ) << c.nom;
    const std::string t = textecsv({{"07", "=1+1", "@A", {}}});
    // In a whole line the formula-like surname and first name are escaped too, and the empty
    // counts print as 0.
    EXPECT_NE(t.find("\r\n07;'=1+1;'@A;0;"), std::string::npos) << t;
}

TEST(Comptes, TheProposedFileNameCarriesTheGroupAndTheDate) {
    // The date dd/mm/yyyy becomes yyyy-mm-dd in the name. An unreadable date such as "?" drops the
    // date part altogether.
    EXPECT_EQ(nomfichiercsv("07", "15/12/2026"), "bilan-groupe-07-2026-12-15.csv");
    EXPECT_EQ(nomfichiercsv("45", "01/02/2027"), "bilan-groupe-45-2027-02-01.csv");
    EXPECT_EQ(nomfichiercsv("07", "?"), "bilan-groupe-07.csv");
    // A non-empty suffix is used as it stands. Otherwise the group number is written with two
    // digits.
    EXPECT_EQ(textegroupe("07", 3), "07");
    EXPECT_EQ(textegroupe("", 7), "07");
    EXPECT_EQ(textegroupe("", 45), "45");
}
