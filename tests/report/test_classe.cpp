// The class at a glance as pure logic: the help rule, the cells, the counts
// under the table, the school days and the spreadsheet file.
#include "platform/texte.h"
#include "report/classe.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
constexpr int critere = 2; // 70 %
const char* const aujourdhui = "17/12/2026"; // a Thursday

// A pupil who finished these lessons with these marks, in this order.
EleveClasse eleve(const std::string& fichier, std::vector<std::pair<int, int>> notes) {
    EleveClasse e;
    e.fichier = fichier;
    e.nom = "NOM" + fichier;
    e.prenom = "P";
    // One character per lesson, at index lecon - 1. Lessons that are not in notes keep '#'.
    e.etatlecons = std::string(505, '#');
    for (auto [lecon, note] : notes) {
        // The mark is stored as the character 48 + note, so a mark of 40 becomes 'X'.
        const char c = static_cast<char>(48 + note);
        e.etatlecons[static_cast<size_t>(lecon - 1)] = c;
        std::string n = std::to_string(lecon);
        // Each entry is the lesson on three digits followed by its mark character: lesson 7 at 40
        // gives "007X". Entries are appended in the order given, which the help rule reads as the
        // order of work.
        e.historique += std::string(3 - n.size(), '0') + n + c;
    }
    return e;
}

// Every line has the same hour and a mark of 80. Only the date, the pupil, the lesson and the
// seconds vary.
LigneJournal ligne(const std::string& fichier, const std::string& date, int lecon = 1,
                   long secondes = 60) {
    LigneJournal l;
    l.date = date;
    l.heure = "10:00";
    l.fichier = fichier;
    l.lecon = lecon;
    l.note = 80;
    l.secondes = secondes;
    return l;
}
} // namespace

// Today is Thursday 17/12/2026. A last day of 03/12 leaves ten school days (4, 7 to 11, 14 to 17),
// which makes the pupil inactive, while 04/12 leaves nine. A pupil who never came is measured from
// the journal's first line: 01/12 gives twelve days and 10/12 gives five.
TEST(Classe, LaRegleDAideDitQuiAiderEtPourquoi) {
    struct Cas {
        const char* quoi;
        std::vector<std::pair<int, int>> notes;
        std::vector<std::string> jours; // his journal lines
        std::string premierjour;        // another pupil's line: the journal's start
        bool echecs;
        int moyenne;
        bool inactif;
    };
    const std::vector<Cas> cas = {
        {"deux échecs pour finir", {{10, 90}, {70, 50}, {130, 40}}, {"16/12/2026"}, "", true, -1,
         false},
        {"un succès après deux échecs", {{70, 50}, {130, 40}, {170, 80}}, {"16/12/2026"}, "",
         false, -1, false},
        {"un seul échec", {{12, 40}}, {"16/12/2026"}, "", false, -1, false},
        {"moyenne de thème sous le critère", {{1, 40}, {2, 60}, {3, 95}}, {"16/12/2026"}, "",
         false, 0, false},
        {"moyenne juste au critère", {{1, 70}, {2, 70}, {3, 70}}, {"16/12/2026"}, "", false, -1,
         false},
        {"deux leçons seulement dans le thème", {{1, 40}, {2, 40}, {69, 90}}, {"16/12/2026"}, "",
         false, -1, false},
        {"dix jours d'école sans rien", {{69, 90}}, {"03/12/2026"}, "", false, -1, true},
        {"neuf jours d'école", {{69, 90}}, {"04/12/2026"}, "", false, -1, false},
        {"le dernier jour compte, pas le premier", {{69, 90}}, {"16/12/2026", "01/11/2026"}, "",
         false, -1, false},
        {"jamais venu, journal ancien", {}, {}, "01/12/2026", false, -1, true},
        {"jamais venu, journal récent", {}, {}, "10/12/2026", false, -1, false},
        {"jamais venu, pas de journal", {}, {}, "", false, -1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::vector<LigneJournal> journal;
        for (const std::string& j : c.jours)
            journal.push_back(ligne("A", j));
        if (!c.premierjour.empty()) journal.push_back(ligne("AUTRE", c.premierjour));
        const Classe k =
            calculerclasse({eleve("A", c.notes)}, journal, colonnesthemes(), critere, aujourdhui);
        ASSERT_EQ(k.lignes.size(), 1u);
        const Aide& a = k.lignes[0].aide;
        EXPECT_EQ(a.echecs, c.echecs);
        EXPECT_EQ(a.moyenne, c.moyenne);
        EXPECT_EQ(a.inactif, c.inactif);
        // aaider counts the pupils whose aide says to help them. With one pupil it is 0 or 1.
        EXPECT_EQ(k.aaider, a.aider() ? 1 : 0);
    }
}

// A default Aide has no reason. The reasons are joined with " ; ", and a moyenne of 4 reads as
// that theme's title.
TEST(Classe, LesRaisonsSeLisent) {
    Aide a;
    EXPECT_EQ(raisonsaide(a), "");
    a.echecs = true;
    a.moyenne = 4;
    a.inactif = true;
    // raisonsaide returns code-page text, so it is turned into UTF-8 before it is compared.
    EXPECT_EQ(utf8(raisonsaide(a)),
              "2 échecs de suite ; Les aires sous le critère ; rien depuis 10 jours d'école");
}

// joursdecole counts the weekdays after depuis up to and including jusque. A reversed range gives
// 0.
TEST(Classe, JoursDEcoleDuLundiAuVendredi) {
    // 11/12/2026 is a Friday.
    const long vendredi = numerodate("11/12/2026");
    ASSERT_GT(vendredi, 0);
    struct Cas {
        long depuis, jusque, jours;
    };
    for (const Cas c : std::vector<Cas>{{vendredi, vendredi, 0},
                                        {vendredi, vendredi + 2, 0}, // the weekend
                                        {vendredi, vendredi + 3, 1}, // Monday
                                        {vendredi, vendredi + 7, 5},
                                        {vendredi, vendredi + 14, 10},
                                        {vendredi + 1, vendredi + 8, 5},
                                        {vendredi + 5, vendredi, 0}})
        EXPECT_EQ(joursdecole(c.depuis, c.jusque), c.jours) << c.depuis << " " << c.jusque;
    // An impossible date and a string that is not a date both give -1.
    EXPECT_EQ(numerodate("31/02/2026"), -1);
    EXPECT_EQ(numerodate("n'importe"), -1);
}

TEST(Classe, LesLignesLesCasesEtCeQuiSeLitSousLeTableau) {
    // B fails lessons 2 and 3 at the end; C, D and E share lesson 2's fate.
    std::vector<EleveClasse> eleves = {
        eleve("A", {{1, 90}, {69, 80}}),
        eleve("B", {{1, 100}, {2, 30}, {3, 20}}),
        eleve("C", {{2, 40}, {69, 90}}),
        eleve("D", {{2, 95}}),
        eleve("E", {{2, 50}, {4, 90}}),
    };
    eleves.push_back(EleveClasse{"F", "ABÎMÉ", "", "", "", true});
    std::vector<LigneJournal> journal = {
        ligne("A", "16/12/2026", 1, 300), ligne("A", "13/12/2026", 1, 600), // Sunday before
        ligne("A", "14/12/2026", 69, 120), ligne("B", "15/12/2026", 2, 100),
        ligne("C", "17/12/2026", 2, 50),
    };
    journal[3].erreurs = {0, 3, 0, 0};
    journal[3].aides = {0, 2, 0, 0};
    journal[4].erreurs = {0, 1, 0, 1};
    journal[4].aides = {1, 0, 0, 0};
    const Classe c = calculerclasse(eleves, journal, colonnesthemes(), critere, aujourdhui);

    ASSERT_EQ(c.lignes.size(), 6u);
    // Those to help first, the others in the order given.
    std::vector<std::string> ordre;
    for (const LigneClasse& l : c.lignes)
        ordre.push_back(l.eleve.fichier);
    // B ends on two failures (30 then 20), so B is put first.
    EXPECT_EQ(ordre, (std::vector<std::string>{"B", "A", "C", "D", "E", "F"}));
    EXPECT_EQ(c.aaider, 1);
    const LigneClasse& a = c.lignes[1];
    EXPECT_EQ(a.dernierjour, "16/12/2026");
    // The lines of 16/12 (300 s) and 14/12 (120 s) fall in the week that began on Monday 14.
    // Sunday 13/12 (600 s) does not.
    EXPECT_EQ(a.secondessemaine, 420); // Monday 14 to today
    // The text gives the average of the column's finished lessons and their count in brackets.
    EXPECT_EQ(textecase(a.cases[0], false), "90 % (1)");
    EXPECT_EQ(textecase(a.cases[2], false), "");
    EXPECT_EQ(c.lignes[4].dernierjour, ""); // D never wrote a line
    // This is the latest date in the whole journal, which is C's line.
    EXPECT_EQ(c.derniereactivite, "17/12/2026");

    // Polygons: A 90, B 50, C 40, D 95, E 70 (with 4): three of five succeed.
    EXPECT_EQ(c.bilans[0].note, 5);
    EXPECT_EQ(c.bilans[0].reussi, 3);
    // The second column holds lesson 69, with A at 80 and C at 90.
    EXPECT_EQ(c.bilans[1].note, 2);
    EXPECT_EQ(c.bilans[1].reussi, 2);

    // Lesson 2: four finished it, three failed.
    ASSERT_EQ(c.echouees.size(), 1u);
    EXPECT_EQ(c.echouees[0].lecon, 2);
    // B (30), C (40) and E (50) are under 70. D's 95 counts only as finished.
    EXPECT_EQ(c.echouees[0].echecs, 3);
    EXPECT_EQ(c.echouees[0].terminees, 4);
    // Names read as first name, a space, then surname, in the pupils' order.
    EXPECT_EQ(echecslecon(c, 2, critere),
              (std::vector<std::string>{"P NOMB", "P NOMC", "P NOME"}));

    // Items: lesson 2 item 2 (3 + 2 + 1), then item 1 and item 4 (1 each).
    ASSERT_EQ(c.difficiles.size(), 3u);
    EXPECT_EQ(c.difficiles[0].lecon, 2);
    EXPECT_EQ(c.difficiles[0].item, 2);
    // Item numbers start at 1, so item 2 is index 1 of each array: errors 3 + 1 and help 2 + 0.
    EXPECT_EQ(c.difficiles[0].erreurs, 4);
    EXPECT_EQ(c.difficiles[0].aides, 2);
}

TEST(Classe, LaVueParSequenceUneColonneParLecon) {
    // The string is read in groups of three digits: 023, 045, 023, 000, 501, xx7 and 046. Only 23,
    // 45 and 46 become columns, each once and in the string's order.
    const std::vector<Colonne> cols = colonneslecons("023045023000501xx7046");
    std::vector<std::string> titres;
    for (const Colonne& c : cols)
        titres.push_back(c.titre);
    EXPECT_EQ(titres, (std::vector<std::string>{"23", "45", "46"}));
    const Classe c = calculerclasse({eleve("A", {{45, 60}, {23, 90}})}, {}, cols, critere,
                                    aujourdhui);
    // With true, the case shows the bare mark. The column follows the column order, not the order
    // the pupil worked in.
    EXPECT_EQ(textecase(c.lignes[0].cases[0], true), "90");
    EXPECT_FALSE(casereussie(c.lignes[0].cases[1], critere));
    EXPECT_EQ(textecase(c.lignes[0].cases[2], true), "");
}

TEST(Classe, DureesEtFichierPourTableur) {
    // Durations round up to the minute: 90 s gives 2 min, and 3599 s gives 60 min, written "1 h
    // 00".
    for (const auto& [s, t] : std::vector<std::pair<long, std::string>>{
             {0, ""}, {20, "1 min"}, {90, "2 min"}, {3599, "1 h 00"}, {7500, "2 h 05"}})
        EXPECT_EQ(texteduree(s), t) << s;

    EleveClasse e = eleve("A", {{1, 80}});
    e.nom = "=HYPERLIEN";
    e.prenom = cp1252("ÉLODIE");
    const Classe c = calculerclasse({e}, {ligne("A", "16/12/2026", 1, 600)},
                                    colonneslecons("001002"), critere, aujourdhui);
    // The file starts with a UTF-8 byte order mark and uses semicolons and CRLF. A name starting
    // with "=" gets a leading apostrophe, so that a spreadsheet takes it as text. The 600 s of
    // this week make 10 minutes, and each lesson gives an average column and a finished-count
    // column.
    EXPECT_EQ(csvclasse(c, "07"),
              "\xEF\xBB\xBFGroupe;Nom;Prénom;À aider;Pourquoi;Dernier jour de travail;"
              "Temps cette semaine (min);1 : moyenne;1 : terminées;2 : moyenne;2 : terminées\r\n"
              "07;'=HYPERLIEN;ÉLODIE;;;16/12/2026;10;80;1;;\r\n");
}
