// The shipped curriculum: data/ is exactly what content/ gives, and every
// lesson, picture, menu and sequence in it can be played.
#include "../../tools/contenu/contenu.h"

#include "core/etat.h"
#include "platform/controles.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <tuple>

namespace fs = std::filesystem;

namespace {
// The data folder the tests compare against and read menu and sequence files from.
const fs::path donnees = QUADRIVEL_DATA;
// The sources are read from the folder named content inside the parent of the data folder.
const fs::path sources = fs::path(QUADRIVEL_DATA).parent_path() / "content";

// Every test here starts from a fresh global state. analysermenu fills etat.titresmenu and
// etat.listesmenu, and textemenu reads them back, so nothing may carry over from an earlier test.
struct Contenu : ::testing::Test {
    void SetUp() override { initialiseretat(); }
};

// Ends each message with a newline, so an empty list gives "". The tests compare against "" to
// mean "no fault" and search the joined text for one message.
std::string joindre(const std::vector<std::string>& v) {
    std::string r;
    for (const std::string& s : v)
        r += s + "\n";
    return r;
}

// Width of a statement line as the player prints it: Arial bold 10 points,
// "*" and "/" shown as their signs, drawn characters in a placeholder's room.
contenu::Largeur largeurjoueur(Fenetre& f) {
    // The font is set on the window before measuring. The returned lambda keeps a reference to f,
    // so the window must outlive every call the check makes.
    f.police({"Arial", 10, true, false});
    // Works on a copy and replaces characters one for one, so the string keeps its length and only
    // the measured width changes. Brackets and braces become blanks.
    return [&f](const std::string& t) {
        std::string s = t;
        for (char& c : s) {
            if (c == '*')
                c = '\xD7';
            else if (c == '/')
                c = '\xF7';
            else if (std::string("_~\xE3\xB0\xB2\xB3\\\xFE").find(c) != std::string::npos)
                c = '\xAF';
            else if (c == '[' || c == ']' || c == '{' || c == '}')
                c = ' ';
        }
        return f.largeurtexte(s);
    };
}

// A small lesson that passes every check, to be spoiled one way at a time.
contenu::Contenu bonne() {
    // bonne() passes verifier as it stands (asserted at 901). Every fault case below starts from a
    // fresh copy and spoils it in exactly one way.
    contenu::Contenu c;
    contenu::Lecon l;
    // Lesson 161 falls in the perimeter theme: the corrigé heads it "Les périmètres (leçons 161 à
    // 209)".
    l.numero = 161;
    l.titre = "Essai";
    l.niveau = "CM1";
    l.objectif = "Calculer le périmètre du carré.";
    // Messages are prefixed with this name, as in "161.txt item 2: …".
    l.source = "161.txt";
    // Four squares of sides 7, 8, 9 and 6 cm: items that do not repeat one another.
    const int cotes[4] = {7, 8, 9, 6};
    // The four items use sides 7, 8, 9 and 6. Their numbers and answers differ, so the
    // duplicate-item rule never fires on the good lesson.
    for (size_t k = 0; k < 4; ++k) {
        ItemLecon& it = l.items[k];
        const std::string c = std::to_string(cotes[k]);
        it.enonce[1] = cp1252("Un carré a des côtés de " + c + " cm.");
        it.enonce[2] = cp1252("Quel est son périmètre ?");
        it.demarches[1] = cp1252("Multiplie le côté par 4.");
        // For side 7 the operation "7*4" gives 28, which matches the answer "P = 28 cm" built
        // below; the check compares the two.
        it.operations[1] = c + "*4";
        // Figure 3 must exist in c.figures (set at 651). Naming 40 instead gives "figure 40
        // absente".
        it.numerofigure = 3;
        // One label row per '#'. Row 0 puts "A" at column 12, row 1 is empty, and row 2 puts the
        // side at column 5. The label writes only a number the statement gives: writing 8 on the 9
        // cm item is refused.
        it.etiquettesfigure = "#12!A!##5!" + c + " cm!";
        it.reponse = "P = " + std::to_string(cotes[k] * 4) + " cm";
    }
    c.lecons[161] = l;
    c.figures[3].numero = 3;
    c.menus.push_back({"CM1", "CM1"});
    // Lesson 161 needs this sequence: a playable lesson in no sequence is refused as "dans aucune
    // séquence".
    c.sequences.push_back({"Un essai", "161"});
    return c;
}
} // namespace

TEST_F(Contenu, TheDataFolderIsWhatTheSourcesGive) {
    // Any fault in reading the sources stops the test before compiling, with every message listed.
    const contenu::Contenu c = contenu::lirecontenu(sources);
    ASSERT_TRUE(c.erreurs.empty()) << joindre(c.erreurs);
    // attendus maps each generated file's name, relative to data/, to the exact bytes the compiler
    // would write.
    const auto attendus = contenu::compiler(c);
    for (const auto& [nom, octets] : attendus) {
        std::string present;
        EXPECT_TRUE(contenu::lire(donnees / nom, present)) << nom << " manque dans data/";
        // Compared with == inside EXPECT_TRUE, so a failure prints the name and the hint to rerun
        // the compiler, not the bytes.
        EXPECT_TRUE(present == octets)
            << nom << " diffère de ce que donnent les sources: lancer compilercontenu";
    }
    // The reverse direction: a file fichiergenere claims as generated must come from some source.
    // Files it does not claim may sit in data/ freely.
    for (const auto& f : fs::recursive_directory_iterator(donnees)) {
        // generic_string gives forward slashes, so the name matches the keys of attendus on every
        // platform.
        const std::string relatif = fs::relative(f.path(), donnees).generic_string();
        if (f.is_regular_file() && contenu::fichiergenere(relatif)) {
            EXPECT_TRUE(attendus.count(relatif)) << relatif << " ne vient d'aucune source";
        }
    }
}

TEST_F(Contenu, EveryShippedLessonPicturesMenuAndSequencePasses) {
    const contenu::Contenu c = contenu::lirecontenu(sources);
    // A window to measure text in. Unlike the one-argument verifier calls below, this one measures
    // statement lines as the player prints them.
    Fenetre f(nullptr, 9600, 6645, 1);
    const auto erreurs = contenu::verifier(c, largeurjoueur(f));
    EXPECT_TRUE(erreurs.empty()) << joindre(erreurs);
}

TEST_F(Contenu, EveryThemeShipsAtLeastEightPlayableLessonsAndEachIsInTheMenu) {
    const contenu::Contenu c = contenu::lirecontenu(sources);
    // Seven counters, one per theme, indexed by what indicetheme returns for the lesson number.
    // Only playable lessons are counted.
    std::array<int, 7> parTheme{};
    int jouables = 0;
    for (const auto& [n, l] : c.lecons)
        if (contenu::jouable(l)) {
            ++parTheme[static_cast<size_t>(contenu::indicetheme(n))];
            ++jouables;
        }
    for (size_t t = 0; t < parTheme.size(); ++t)
        EXPECT_GE(parTheme[t], 8) << contenu::themes[t].titre;
    EXPECT_GE(jouables, 100);
    EXPECT_GE(c.sequences.size(), 6u);
    // The menu as shipped offers every playable lesson and no other.
    std::string menu;
    ASSERT_TRUE(contenu::lire(donnees / "menu.tou", menu));
    // Loads the shipped menu into etat.titresmenu and etat.listesmenu.
    analysermenu(menu);
    // Every title fits in the 20 characters the menu editor gives it.
    for (const std::string& t : etat.titresmenu)
        EXPECT_LE(t.substr(0, t.find('\0')).size(), 20u) << t;
    std::set<int> offertes;
    // fileliste turns a list such as "1, 2, 5, 7 à 9" into three-digit numbers run together,
    // "001002005007008009". The inner loop reads them back three characters at a time.
    for (int i = 0; i < 90; ++i) {
        const std::string& l = etat.listesmenu[static_cast<size_t>(i)];
        const std::string file = fileliste(l.substr(0, l.find('\0')));
        for (size_t p = 0; p + 3 <= file.size(); p += 3)
            offertes.insert(std::atoi(file.substr(p, 3).c_str()));
    }
    // The set gives each lesson a count of 0 or 1. It must be 1 exactly when the lesson plays.
    for (const auto& [n, l] : c.lecons)
        EXPECT_EQ(offertes.count(n), contenu::jouable(l) ? 1u : 0u) << "leçon " << n;
}

TEST_F(Contenu, TheShippedMenuAndSequencesNameOnlyLessonsThatPlay) {
    const contenu::Contenu c = contenu::lirecontenu(sources);
    std::string menu, sequences;
    ASSERT_TRUE(contenu::lire(donnees / "menu.tou", menu));
    ASSERT_TRUE(contenu::lire(donnees / "sequence.qdr", sequences));
    // verifierlistes checks the shipped menu and sequence files against the sources; the joined
    // result must be empty.
    EXPECT_EQ(joindre(contenu::verifierlistes(c, menu, sequences)), "");
}

TEST_F(Contenu, TheCheckCatchesEachKindOfFault) {
    struct Cas {
        const char* quoi;
        std::function<void(contenu::Contenu&)> gater;
        const char* message;
    };
    // k is 0-based, while messages number items from 1: item(c, 1) appears as "161.txt item 2".
    auto item = [](contenu::Contenu& c, int k) -> ItemLecon& {
        return c.lecons[161].items[static_cast<size_t>(k)];
    };
    // Each case changes one thing in bonne() and names a piece of the message verifier must give.
    // Only a substring is checked, so other messages may appear too.
    const std::vector<Cas> cas = {
        {"réponse fausse", [&](auto& c) { item(c, 1).reponse = "P = 27 cm"; },
         "n'est pas ce que donne"},
        {"réponse décimale juste mais lue autrement",
         [&](auto& c) { item(c, 1).reponse = "P = 28,1 cm"; }, "n'est pas ce que donne"},
        {"longueur de galon notée comme un périmètre",
         [&](auto& c) { item(c, 1).enonce[2] = cp1252("Quelle longueur de galon faut-il ?"); },
         "« P = » à une question sur une longueur"},
        {"distance parcourue notée comme un périmètre",
         [&](auto& c) {
             // Asks for a distance on a perimeter item. An answer written "P = …" is then refused
             // for a length question.
             item(c, 2).enonce[2] =
                 cp1252("Une fourmi en fait le tour. Quelle distance parcourt-elle ?");
         },
         "« P = » à une question sur une longueur"},
        {"opération impossible", [&](auto& c) { item(c, 2).operations[1] = "7/0"; },
         "ne se calcule pas"},
        {"parenthèse manquante", [&](auto& c) { item(c, 0).operations[1] = "(7*4"; },
         "ne se calcule pas"},
        {"étape sans opération",
         [&](auto& c) { item(c, 3).demarches[2] = cp1252("Écris la réponse."); }, "sans opération"},
        {"pas de solution", [&](auto& c) { item(c, 3).demarches[1].clear(); }, "pas de solution"},
        {"figure absente", [&](auto& c) { item(c, 0).numerofigure = 40; }, "figure 40 absente"},
        {"énoncé vide",
         [&](auto& c) {
             // With all three statement lines empty, the item counts as incomplete.
             for (int s = 1; s <= 3; ++s)
                 item(c, 2).enonce[static_cast<size_t>(s)].clear();
         },
         "incomplète"},
        {"étiquettes trop larges", [&](auto& c) { item(c, 0).etiquettesfigure = "#70!AB!"; },
         "71 caract"},
        {"quatorze rangées",
         [&](auto& c) { item(c, 0).etiquettesfigure = std::string(13, '#') + "#2!A!"; }, "13 rang"},
        {"choix sans ses trois images",
         [&](auto& c) {
             // "50]03" makes a choice item. The step names its three pictures 3, 3 and 9; only
             // figure 3 exists, so picture 9 is reported missing.
             item(c, 1).reponse = "50]03";
             item(c, 1).demarches[1] = "/3/3/9";
             item(c, 1).operations[1] = "B";
         },
         "image de choix 9 absente"},
        {"choix d'une lettre hors de A, B, C",
         [&](auto& c) {
             // Same choice item with three existing pictures, but the right letter is D, outside A
             // to C.
             item(c, 1).reponse = "50]03";
             item(c, 1).demarches[1] = "/3/3/3";
             item(c, 1).operations[1] = "D";
         },
         "lettre A, B ou C"},
        {"réponse directe différente de la dernière opération",
         [&](auto& c) {
             // The answer "50]01" is checked against the last operation, 5 here, and the two must
             // agree.
             item(c, 1).reponse = "50]01";
             item(c, 1).operations[1] = "4";
             item(c, 1).demarches[2] = "x";
             item(c, 1).operations[2] = "5";
         },
         "réponse directe"},
        {"séquence d'une leçon absente", [&](auto& c) { c.sequences[0].liste = "161, 162"; },
         "leçon 162 absente"},
        {"leçon retirée mais encore dans une séquence", [&](auto& c) { c.lecons.erase(161); },
         "leçon 161 absente"},
        {"titre de séquence trop long",
         [&](auto& c) { c.sequences[0].titre = "Une séquence au titre bien trop long"; },
         "25 caract"},
        {"étiquette d'un nombre que l'énoncé ne donne pas",
         [&](auto& c) { item(c, 2).etiquettesfigure = "#12!A!##5!8 cm!"; }, "l'étiquette écrit 8"},
        {"litre écrit cL", [&](auto& c) { item(c, 0).enonce[3] = "Il verse 25 cL."; },
         "litre écrit"},
        {"litre écrit l dans une étape",
         [&](auto& c) { item(c, 0).demarches[1] = "Ajoute 2 l et 3 l."; }, "litre écrit"},
        {"grand nombre sans ses groupes",
         [&](auto& c) { item(c, 3).enonce[3] = "Le champ mesure 12000 m."; },
         "10 000 ou plus sans"},
        {"petit nombre en groupes",
         [&](auto& c) { item(c, 3).enonce[3] = "La route mesure 2 500 m."; },
         "moins de 10 000 écrit en groupes"},
        {"leçon jouable dans aucune séquence", [&](auto& c) { c.sequences[0].liste = "1"; },
         "161.txt: dans aucune séquence"},
        {"leçon sans objectif", [&](auto& c) { c.lecons[161].objectif.clear(); },
         "161.txt: sans objectif"},
        {"un point nommé que la figure ne montre pas",
         [&](auto& c) { item(c, 1).enonce[2] = cp1252("Quel est le périmètre de ABCD ?"); },
         "l'énoncé nomme BCD, absent de la figure 3"},
        {"un angle nommé sur une figure sans lettres",
         [&](auto& c) { item(c, 2).enonce[2] = cp1252("Combien mesure l'angle _DAB ?"); },
         "l'énoncé nomme DB, absent"},
        {"arrondi demandé, réponse à 1 près",
         [&](auto& c) {
             // Rounding is asked, but "50]09" accepts a margin instead of an exact value, so the
             // item has no exact check.
             item(c, 0).enonce[2] = cp1252("Quel est son périmètre, au cm près ?");
             item(c, 0).reponse = "50]09";
         },
         "sans contrôle exact"},
        {"arrondi demandé, réponse exacte sans l'étape qui arrondit",
         [&](auto& c) {
             item(c, 0).enonce[2] = cp1252("Quel est son périmètre, arrondi au cm ?");
             // An exact answer, but the only step is the multiplication; a rounding question needs
             // a rounding last step.
             item(c, 0).reponse = "50]-2[P = 28 cm";
         },
         "la dernière étape doit arrondir"},
        {"arrondi au voisin",
         [&](auto& c) {
             // 7/3 is 2.33…, and the last step writes 3, not the value it rounds to. The passing
             // case at 906 writes 2 and is accepted.
             ItemLecon& it = item(c, 3);
             it.enonce[2] = cp1252("Quel est le tiers du côté, au mm près ?");
             it.operations[1] = "7/3";
             it.demarches[2] = cp1252("Arrondis.");
             it.operations[2] = "3";
             it.reponse = "50]-2[3 cm";
         },
         "la dernière étape doit arrondir"},
        {"des degrés au CM1", [&](auto& c) { item(c, 0).enonce[3] = cp1252("Un angle de 30°."); },
         "des degrés avant la 6e"},
        {"décimal fois décimal au CM1",
         [&](auto& c) {
             item(c, 0).operations[1] = "2,5*1,5";
             item(c, 0).reponse = "P = 3,75 cm";
         },
         "un décimal multiplié par un décimal"},
        {"division par un décimal au CM1",
         [&](auto& c) {
             item(c, 0).operations[1] = "7/0,5";
             item(c, 0).reponse = "P = 14 cm";
         },
         "une division par un décimal"},
        {"racine carrée",
         [&](auto& c) {
             // The string is split in two so that the hex escape ends after FE: written as one
             // literal, "\xFE49" would take the digits 4 and 9 into the escape.
             item(c, 0).operations[1] = "\xFE"
                                        "49";
             item(c, 0).reponse = "P = 7 cm";
         },
         "racine carrée, Pythagore"},
        {"pour aller plus loin, qu'on ne peut pas sauter",
         [&](auto& c) { item(c, 1).enonce[3] = "Pour aller plus loin :"; },
         "racine carrée, Pythagore"},
        {"objectif trop long", [&](auto& c) { c.lecons[161].objectif = std::string(71, 'a'); },
         "plus de 70"},
        {"une étape qui écrit le résultat qu'elle demande",
         [&](auto& c) { item(c, 1).demarches[1] = cp1252("Le tour fait 4 côtés : 32 cm."); },
         "161.txt item 2: l'étape 1 écrit le résultat qu'elle demande"},
        {"une étape suivante qui écrit le sien",
         [&](auto& c) {
             item(c, 3).demarches[2] = cp1252("Ajoute 1 cm : 25 cm.");
             item(c, 3).operations[2] = "24+1";
             item(c, 3).reponse = "P = 25 cm";
         },
         "161.txt item 4: l'étape 2 écrit le résultat"},
        {"le même item deux fois", [&](auto& c) { item(c, 2) = item(c, 0); },
         "161.txt item 3: mêmes nombres et même réponse que 161.txt item 1"},
        {"le même carré redit autrement",
         [&](auto& c) {
             // Only the wording changes; same side and answer still count as a repeat.
             item(c, 3) = item(c, 1);
             item(c, 3).enonce[1] = cp1252("Une nappe carrée a des côtés de 8 cm.");
         },
         "161.txt item 4: mêmes nombres et même réponse que 161.txt item 2"},
        {"deux leçons d'un même titre à la même classe",
         [&](auto& c) {
             // A second lesson with the same title and class. Each of its items gets a new third
             // line, so only the title and class clash.
             contenu::Lecon l = c.lecons[161];
             l.numero = 162;
             l.source = "162.txt";
             for (ItemLecon& it : l.items)
                 it.enonce[3] = "Il est bleu.";
             c.lecons[162] = l;
         },
         "162.txt: même titre et même classe que la leçon 161 (« Essai »)"},
    };
    // What is written one way passes: a litre in the markup, 72 000 and 2500,
    // a word that begins with l after a number, a decimal.
    {
        // A mix of forms the rules must let through: a litre written with the markup, a large
        // number in groups, a small one without, a word starting with l after a number, and a
        // decimal.
        contenu::Contenu c = bonne();
        c.lecons[161].items[0].enonce[3] =
            cp1252("Il verse 25 c\\ dans 72 000 bols de 2500 g, 3 lots de 2,5 kg.");
        const auto e = contenu::verifier(c);
        EXPECT_TRUE(e.empty()) << joindre(e);
    }
    {
        // Asserted, so a fault in bonne() itself stops the test before the cases could pass for
        // the wrong reason.
        const auto e = contenu::verifier(bonne());
        ASSERT_TRUE(e.empty()) << joindre(e);
    }
    // Points the figure writes, and a rounding asked and checked exactly, pass.
    {
        // Points the figure writes (A to D) may be named in the statement. A rounding asked "au cm
        // près", with a last step of 2 for 7/3 and an exact answer, passes.
        contenu::Contenu c = bonne();
        c.figures[3].textes = {"A", "B", "C", "D"};
        ItemLecon& it = c.lecons[161].items[3];
        it.enonce[2] = cp1252("Quel est le tiers du côté de ABCD, au cm près ?");
        it.operations[1] = "7/3";
        it.demarches[2] = cp1252("Arrondis.");
        it.operations[2] = "2";
        it.reponse = "50]-2[2 cm";
        const auto e = contenu::verifier(c);
        EXPECT_TRUE(e.empty()) << joindre(e);
    }
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        // A fresh lesson per case, so one spoiling never hides or causes the next case's message.
        contenu::Contenu c = bonne();
        k.gater(c);
        const std::string e = joindre(contenu::verifier(c));
        EXPECT_NE(e.find(k.message), std::string::npos) << e;
    }
}

// A first hint makes the pupil think: it says what is asked and which
// quantities, and leaves the operation, which comes after a wrong answer. One
// computed item in twenty may give it at once; more are refused.
TEST_F(Contenu, AFirstHintThatGivesTheOperationIsRefusedBeyondOneItemInTwenty) {
    struct Cas {
        const char* aide;
        bool donne;
    };
    // The third square of bonne(): 9 cm, perimeter 9*4 = 36 cm.
    const std::vector<Cas> cas = {
        {"Multiplie 9 par 4.", true},
        {"4 côtés de 9 cm : 4 fois 9 cm.", true},
        {"Les côtés mesurent 9 cm :&ajoute les 4 côtés.", true},
        {"Le tour : 9 cm × 4.", true},
        {"Le tour fait 36 cm.", true},
        {"Le tour, c'est quatre fois 9 cm.", true},
        {"Les 4 côtés mesurent chacun 9 cm :&que mesure le tour ?", false},
        {"Le carré a 4 côtés de 9 cm.", false},
        {"Le tour longe les 4 côtés égaux :&combien mesure-t-il ?", false},
        {"Multiplie le côté par 4.", false},
    };
    // Each hint replaces the first help of item index 2, the 9 cm square. With four computed
    // items, one such hint already exceeds one in twenty, so it is refused as "1 item sur 4".
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.aide);
        contenu::Contenu c = bonne();
        c.lecons[161].items[2].demarches[1] = cp1252(k.aide);
        const std::string e = joindre(contenu::verifier(c));
        EXPECT_EQ(e.find("1 item sur 4 donne l'opération dès la première aide") !=
                      std::string::npos,
                  k.donne)
            << e;
        // The refusal lists the offending item under the message, indented by two blanks.
        if (k.donne) {
            EXPECT_NE(e.find("  161.txt item 3"), std::string::npos) << e;
        }
    }
    // Twenty computed items, one giving its operation: allowed; two: refused.
    contenu::Contenu c = bonne();
    // Four copies of lesson 161, numbered 162 to 165, with their own titles and statement lines.
    // They do not repeat one another, so five lessons of four items give twenty computed items.
    for (int n = 162; n <= 165; ++n) {
        contenu::Lecon l = c.lecons[161];
        l.numero = n;
        l.titre = "Essai " + std::to_string(n);
        l.source = std::to_string(n) + ".txt";
        for (ItemLecon& it : l.items)
            it.enonce[3] = cp1252("Leçon " + std::to_string(n) + ".");
        c.lecons[n] = l;
    }
    // Every copy must be in a sequence, or it is refused as "dans aucune séquence".
    c.sequences[0].liste = "161 à 165";
    // Asserted clean before any hint gives its operation, so the two checks below measure only the
    // hints.
    ASSERT_EQ(joindre(contenu::verifier(c)), "");
    // One item in twenty, side 7: allowed.
    c.lecons[163].items[0].demarches[1] = cp1252("Multiplie 7 par 4.");
    EXPECT_EQ(joindre(contenu::verifier(c)), "");
    // A second item gives its operation: 2 in 20 is refused, and both items are listed in lesson
    // order.
    c.lecons[165].items[1].demarches[1] = cp1252("Ajoute 4 fois 8 cm.");
    const std::string e = joindre(contenu::verifier(c));
    EXPECT_NE(e.find("2 items sur 20 donnent l'opération dès la première aide (1 sur 20 au "
                     "plus) :\n  163.txt item 1\n  165.txt item 2"),
              std::string::npos)
        << e;
}

// ligneetiquettes writes one '#' per row, then for each label its column, '!', its text and '!'.
// Labels on one row share a field, padded with blanks: A at column 3 and B at column 10 leave six
// blanks between them.
TEST_F(Contenu, LabelsAreWrittenRowByRowAsThePlayerReadsThem) {
    struct Cas {
        std::map<int, std::map<int, std::string>> rangees;
        const char* ligne;
    };
    const std::vector<Cas> cas = {
        {{}, ""},
        {{{0, {{12, "A"}}}, {2, {{5, "B"}}}}, "#12!A!##5!B!"},
        {{{1, {{3, "A"}, {10, "B"}}}}, "##3!A      B!"},
        {{{0, {{0, "7 cm"}}}}, "#0!7 cm!"},
    };
    for (const Cas& k : cas) {
        EXPECT_EQ(contenu::ligneetiquettes(k.rangees), k.ligne);
        int rangees;
        size_t longueur;
        // Only the row count is checked: the last row index plus one, or 0 for no rows. longueur
        // is not compared.
        contenu::mesureretiquettes(k.ligne, rangees, longueur);
        EXPECT_EQ(rangees, k.rangees.empty() ? 0 : k.rangees.rbegin()->first + 1);
    }
}

TEST_F(Contenu, ALabelWithASignReachesTheLessonFileInWindows1252) {
    // Writes a one-lesson source tree in the text form the sources use, reads it back, and removes
    // the tree before the checks so a failing assertion leaves nothing behind.
    const fs::path racine = fs::temp_directory_path() / "quadrivel-contenu-etiquette";
    fs::create_directories(racine / "lecons");
    std::ofstream(racine / "lecons" / "072.txt")
        << "titre: Un angle\nthème: angles\nniveau: 6e\nitem\n| L'angle mesure 39° et 2 m².\n"
           "> Retire 39 de 90.\n= 90-39\nétiquette 9 38 39°\nétiquette 10 2 2 m²\n"
           "réponse 51 °\n";
    const contenu::Contenu c = contenu::lirecontenu(racine);
    fs::remove_all(racine);
    ASSERT_TRUE(c.lecons.count(72));
    // "étiquette 9 38 39°" becomes ten '#' (rows 0 to 9) with the label at column 38. "étiquette
    // 10 2 2 m²" adds row 10 at column 2. The ° and ² become single Windows-1252 bytes.
    EXPECT_EQ(c.lecons.at(72).items[0].etiquettesfigure, "##########38!39\xB0!#2!2 m\xB2!");
}

TEST_F(Contenu, MenuListsJoinRunsOfLessonsIntoRanges) {
    // Runs of three or more lessons become "a à b". The pair 1, 2 stays listed apart, as does a
    // lone 5.
    EXPECT_EQ(contenu::listelecons({1, 2, 3, 4}), cp1252("1 à 4"));
    EXPECT_EQ(contenu::listelecons({1, 2, 5, 7, 8, 9}), cp1252("1, 2, 5, 7 à 9"));
    EXPECT_EQ(contenu::listelecons({}), "");
    // The program reads them back as the same lessons.
    EXPECT_EQ(fileliste(contenu::listelecons({1, 2, 5, 7, 8, 9})), "001002005007008009");
}

namespace {
// The lesson of bonne() with a table, a point figure, a squares figure and a
// cube stack in place of its four items.
contenu::Contenu activites() {
    // Every item is reset before its activity is written in, so nothing of bonne()'s perimeter
    // items remains.
    contenu::Contenu c = bonne();
    auto& it = c.lecons[161].items;
    for (ItemLecon& i : it) {
        i = ItemLecon{};
        i.enonce[1] = "Regarde la figure.";
    }
    // A table item. The three column pictures are all figure 3, operations[1] chooses the kind of
    // table, and each further step is a row title with its three numbers.
    it[0].reponse = "50]05";
    it[0].demarches = {"", "/3/3/3", "Nombre de&côtés", "Angles&droits"};
    it[0].operations = {"", "0", "4-4-4", "4-4-4"};
    // A point figure: the start points, then the solution, which moves the fourth point from 58 to
    // 53. From index 3 on come the conditions, each with its explanation. justes[1] says the right
    // figure is a square.
    it[1].reponse = "50]06";
    it[1].demarches = {"",        "/23/26/56/58", "1 carreau", "Angle droit en A.",
                       "AB = BC", "BC = CD",      "CD = DA",   "Diagonales égales."};
    it[1].operations = {
        "",           "0", "23-26-56-53", "DAB=90", "100AB=100BC", "100BC=100CD", "100CD=100DA",
        "100AC=100BD"};
    c.lecons[161].justes[1] = "carré";
    // An area of squares: operations[1] is the unit code, and 8,5 the area the step must give.
    it[2].reponse = "50]08";
    it[2].demarches = {"", "/23/26/233/36", "= 1 cm\xB2"};
    it[2].operations = {"", "1", "8,5"};
    // A cube stack: two rows of "11000" and the count "2+2", which the check reads as 4 cubes.
    it[3].reponse = "50]10 cubes";
    it[3].demarches = {"", "11000&11000"};
    it[3].operations = {"", "2+2"};
    c.figures[3].numero = 3;
    // Replaces bonne()'s sequence list so the lesson stays in a sequence.
    c.sequences = {{"Les activités", "161"}}; // every lesson that plays is in a sequence
    return c;
}
} // namespace

TEST_F(Contenu, TheActivityItemsAreCheckedInTheFormsTheActivitiesRead) {
    struct Cas {
        const char* quoi;
        std::function<void(std::array<ItemLecon, 4>&)> gater;
        const char* message;
    };
    const std::vector<Cas> cas = {
        {"rangée de tableau à deux nombres", [](auto& it) { it[0].operations[3] = "4-4"; },
         "rangée 2: trois nombres"},
        {"oui ou non autre que 0 ou 1",
         [](auto& it) {
             // With a kind of 2, the table's cells must be 0 or 1, so a 2 in the first row is
             // refused.
             it[0].operations[1] = "2";
             it[0].operations[2] = "1-0-2";
             it[0].operations[3] = "1-1-1";
         },
         "trois 0 ou 1"},
        {"nombre de trois chiffres", [](auto& it) { it[0].operations[2] = "4-100-4"; }, "rangée 1"},
        {"image de tableau absente", [](auto& it) { it[0].demarches[1] = "/3/3/9"; },
         "image 9 absente"},
        {"tableau sans rangée", [](auto& it) { it[0].demarches[2] = it[0].demarches[3] = ""; },
         "sans rangée"},
        {"solution qui ne fait pas un carré", [](auto& it) { it[1].operations[2] = "23-26-56-54"; },
         "ne remplit pas DAB=90"},
        {"figure de départ déjà juste", [](auto& it) { it[1].demarches[1] = "/23/26/56/53"; },
         "remplit déjà"},
        {"condition sur un point qui n'existe pas",
         [](auto& it) { it[1].operations[4] = "EAB=90"; }, "illisible"},
        {"point hors de la grille", [](auto& it) { it[1].demarches[1] = "/23/26/56/158"; },
         "hors de la grille"},
        {"condition sans explication", [](auto& it) { it[1].demarches[4] = ""; },
         "sans explication"},
        {"aire de figure fermée fausse",
         [](auto& it) {
             // The closed figure from 23 to 57 spans four columns and three rows, 12 squares, so
             // an area of 13 is refused.
             it[1].operations = {"", "7", "13"};
             it[1].demarches[1] = "/23/27/57/53";
         },
         "n'est pas l'aire"},
        {"aire des carrés fausse", [](auto& it) { it[2].operations[2] = "8"; }, "n'est pas l'aire"},
        {"rangée de carrés à cheval sur deux lignes",
         [](auto& it) { it[2].demarches[1] = "/23/26/238/41"; }, "impossible"},
        {"unité inconnue", [](auto& it) { it[2].operations[1] = "5"; }, "code d'unité"},
        {"carreaux comptés en carrés-unités",
         [](auto& it) {
             it[2].enonce[1] = "Combien de carreaux faut-il ?";
             it[2].operations[1] = "2";
         },
         "compte des carreaux"},
        {"carreaux d'une figure à points comptés en carrés-unités",
         [](auto& it) {
             // Every step of the point item is cleared before it is rebuilt as a square-counting
             // item on a closed figure.
             for (auto& d : it[1].demarches)
                 d.clear();
             it[1].enonce[1] = "Combien de carreaux y a-t-il dans cette figure ?";
             it[1].reponse = "50]06";
             it[1].demarches[1] = "/23/27/57/53";
             it[1].operations = {"", "5", "12"};
         },
         "compte des carreaux"},
        {"cube qui flotte",
         [](auto& it) { it[3].demarches[1] = "11000" + std::string(20, '0') + "&00100"; },
         "flotte"},
        {"compte de cubes faux", [](auto& it) { it[3].operations[1] = "2+3"; }, "4 cubes"},
        {"pile de caractères étrangers", [](auto& it) { it[3].demarches[1] = "11x00"; }, "0 ou 1"},
    };
    {
        // Asserted, so each case below starts from a set of activities that passes.
        const auto e = contenu::verifier(activites());
        ASSERT_TRUE(e.empty()) << joindre(e);
    }
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        contenu::Contenu c = activites();
        // The case changes only the four items; the rest of the lesson and the sequences stay as
        // activites() made them.
        k.gater(c.lecons[161].items);
        const std::string e = joindre(contenu::verifier(c));
        EXPECT_NE(e.find(k.message), std::string::npos) << e;
    }
}

TEST_F(Contenu, FigureConditionsReadLengthsAnglesAndRows) {
    // A at row 2 column 2, B at row 2 column 5, C at row 5 column 5, D at row 5 column 2.
    const std::vector<int> carre = {23, 26, 56, 53};
    struct Cas {
        const char* condition;
        int tenue;
    };
    const std::vector<Cas> cas = {
        {"AB=3", 1},      {"AB=5", 0},   {"AC=4,24", 1}, {"DAB=90", 1}, {"DAC=45", 1},
        {"DAC=49", 0},    {"ABD=45", 1}, {"ABA=180", 1}, {"A-C=3", 1},  {"A-B=1", 1},
        {"ABdCD", 0},     {"ABdAC", 1},  {"ABPAC", 1},   {"ACrAB", 1},  {"AB=1&AC=1", 1},
        {"AB=3&BC=1", 0}, {"ZZ=1", -1},  {"A=1", -1},
    };
    // conditiontenue gives 1 when the condition holds, 0 when it does not, and -1 when it cannot
    // be read. AC is 3√2 = 4.2426…, so "AC=4,24" holds. Both halves of an '&' must hold:
    // "AB=3&BC=1" fails on BC, which is 3.
    for (const Cas& k : cas)
        EXPECT_EQ(contenu::conditiontenue(k.condition, carre), k.tenue) << k.condition;
}

TEST_F(Contenu, GuidedLessonsCarryAKnownCodeInTheThemeItTeaches) {
    struct Cas {
        int lecon, code;
        const char* message; // empty: no fault
    };
    const std::vector<Cas> cas = {
        {161, 305, ""},        {161, 309, ""},          {121, 313, ""},
        {80, 707, ""},         {161, 313, "pas de ce"}, {80, 305, "pas de ce"},
        {161, 399, "inconnu"}, {80, 714, "inconnu"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::to_string(k.lecon) + " " + std::to_string(k.code));
        // Lesson 161 is replaced by a guided lesson at k.lecon. A "/" as first statement line
        // marks it guided, and each item's answer is the code.
        contenu::Contenu c = bonne();
        contenu::Lecon l = c.lecons[161];
        l.numero = k.lecon;
        for (ItemLecon& it : l.items) {
            it = ItemLecon{};
            it.enonce[1] = "/";
            it.enonce[2] = "Une leçon guidée.";
            it.reponse = std::to_string(k.code);
        }
        c.lecons.erase(161);
        c.lecons[k.lecon] = l;
        c.sequences = {{"Une leçon guidée", std::to_string(k.lecon)}};
        const std::string e = joindre(contenu::verifier(c));
        // 313 is accepted in lesson 121 but refused in 161 as "pas de ce" theme; 399 and 714 are
        // unknown codes.
        if (*k.message == '\0')
            EXPECT_EQ(e, "");
        else
            EXPECT_NE(e.find(k.message), std::string::npos) << e;
        // An item that lost its code is caught too.
        c.lecons[k.lecon].items[2].reponse = "50]01";
        // One item answered "50]01" instead of a code is refused in the guided lesson.
        EXPECT_NE(joindre(contenu::verifier(c)).find("attendus"), std::string::npos);
    }
}

namespace {
// bonne() with a second lesson, 162, whose first item is handed to another
// activity (answer line, or the lesson's own code when guided).
contenu::Contenu avecautre(const std::string& reponse, bool guidee) {
    contenu::Contenu c = bonne();
    contenu::Lecon l = c.lecons[161];
    l.numero = 162;
    l.source = "162.txt";
    // Guided: every item is reset and carries the code as its answer. Otherwise only the first
    // item's answer changes, handing it to another activity.
    if (guidee)
        for (ItemLecon& it : l.items) {
            it = ItemLecon{};
            it.enonce[1] = "/";
            it.reponse = reponse;
        }
    else
        l.items[0].reponse = reponse;
    c.lecons[162] = l;
    return c;
}
} // namespace

TEST_F(Contenu, ALessonPlaysOnlyWhenThePlayerRunsEveryActivityItNeeds) {
    struct Cas {
        const char* reponse;
        bool guidee;
        std::set<contenu::Activite> requises;
    };
    using A = contenu::Activite;
    const std::vector<Cas> cas = {
        {"P = 28 cm", false, {A::probleme}},
        {"50]01", false, {A::probleme}},
        {"50]03", false, {A::probleme}},
        {"50]09", false, {A::probleme}},
        {"50]-2[V = 12,56 cm\xB3", false, {A::probleme}},
        {"50]05", false, {A::probleme, A::grille}},
        {"50]06", false, {A::probleme, A::grille}},
        {"50]08", false, {A::probleme, A::grille}},
        {"50]10 cubes", false, {A::probleme, A::volume1}},
        {"301", true, {A::mesurer}},
        {"314", true, {A::mesurer}},
        {"701", true, {A::angles}},
        {"713", true, {A::angles}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.reponse);
        const contenu::Contenu c = avecautre(k.reponse, k.guidee);
        const contenu::Lecon& l = c.lecons.at(162);
        // The answer form alone decides what is required. "50]05", "50]06" and "50]08" add the
        // grid, "50]10 cubes" adds volume1, and codes of a guided lesson need mesurer or angles
        // instead of probleme.
        EXPECT_EQ(contenu::activitesrequises(l), k.requises);
        bool toutes = true;
        for (A a : k.requises)
            toutes = toutes && contenu::activitesjouees.count(a);
        // Playable exactly when every required activity is in activitesjouees, whatever that set
        // holds.
        EXPECT_EQ(contenu::jouable(l), toutes);
    }
}

TEST_F(Contenu, ALessonThatDoesNotPlayYetIsKeptOutOfTheMenuAndSequences) {
    for (const char* reponse : {"50]10 cubes", "50]06"}) {
        SCOPED_TRACE(reponse);
        contenu::Contenu c = avecautre(reponse, false);
        // Once the activity plays, the lesson is playable and this case has nothing left to show.
        if (contenu::jouable(c.lecons.at(162))) continue; // its activity plays now
        c.sequences[0].liste = "161, 162";
        c.sequences.push_back({"Rien qui joue", "162"});
        // The compiler leaves it out of both files...
        const std::string menu = contenu::fichiermenu(c);
        analysermenu(menu);
        // The list at index 1, which the error messages call "thème 1", keeps only 161.
        EXPECT_EQ(fileliste(etat.listesmenu[1].substr(0, etat.listesmenu[1].find('\0'))), "161");
        const std::string sequences = contenu::fichiersequences(c);
        // The first sequence's list, read where the sequence file stores it, keeps only "161,".
        EXPECT_EQ(contenu::rogner(sequences.substr(1000, longueurlistesequence)), "161,");
        // ...so a sequence of coming lessons only is caught as empty.
        EXPECT_NE(joindre(contenu::verifier(c)).find("séquence 2: liste vide"), std::string::npos);
        // The annex lists it, marked as coming.
        EXPECT_NE(utf8(contenu::annexe2(c))
                      .find("162\tCM1\tEssai (à venir)\r\n\t\tCalculer le périmètre du carré."),
                  std::string::npos)
            << utf8(contenu::annexe2(c));
        // And files that name it anyway are refused.
        etat.listesmenu[1] = "161, 162";
        // Menu lists are fixed length and padded with NULs; textemenu then writes etat back as a
        // menu file that names 162.
        etat.listesmenu[1].resize(longueurlistemenu, '\0');
        const std::string mauvaismenu = textemenu();
        std::string mauvaisesequences = sequences;
        // Overwrites the same place read at 1251 with a list that names 162.
        mauvaisesequences.replace(1000, 8, "161, 162");
        // Each pair joins one bad file with one good file, so each message comes from the bad one
        // alone.
        for (const auto& [m, s, ou] : {std::tuple{mauvaismenu, sequences, "menu, thème 1"},
                                       std::tuple{menu, mauvaisesequences, "séquence 1"}}) {
            const std::string e = joindre(contenu::verifierlistes(c, m, s));
            EXPECT_NE(e.find(std::string(ou) + ": leçon 162 pas encore jouable"), std::string::npos)
                << e;
        }
    }
}

TEST_F(Contenu, TheCatalogueNamesTheLessonsThatShowEachPicture) {
    contenu::Contenu c = bonne();
    c.figures[12].numero = 12;
    c.figures[12].titre = "Choix";
    c.figures[13].numero = 13;
    c.figures[13].titre = "Autre";
    // Lesson 161 shows figure 3 and, in a choice item, pictures 12 and 13;
    // lesson 162 is a point figure on a grid: its "/12/13" are grid positions.
    c.lecons[161].items[1].demarches[1] = "/12/13/3";
    c.lecons[161].items[1].operations[1] = "A";
    c.lecons[161].items[1].reponse = "50]03";
    // Lesson 162 has no figure, and its "/12/13" are positions of a point figure. The catalogue
    // must not count it as showing pictures 12 and 13.
    contenu::Lecon grille = c.lecons[161];
    grille.numero = 162;
    for (ItemLecon& it : grille.items) {
        it.numerofigure = 0;
        it.demarches[1] = "/12/13";
        it.reponse = "50]06";
    }
    c.lecons[162] = grille;
    const std::string a = utf8(contenu::annexe3(c));
    for (const char* image : {"3\t", "12\tChoix", "13\tAutre"}) {
        const size_t p = a.find(image);
        ASSERT_NE(p, std::string::npos) << image;
        // The entry is cut at the second line end, so the check sees the picture's line and the
        // one after it.
        const std::string suite = a.substr(p, a.find('\n', a.find('\n', p) + 1) - p);
        EXPECT_NE(suite.find("4335 x 2055, leçons 161"), std::string::npos) << suite;
    }
    EXPECT_EQ(a.find("161, 162"), std::string::npos) << a;
    EXPECT_EQ(a.find("leçons 162"), std::string::npos) << a;
}

TEST_F(Contenu, ARightFigureIsReadExactlyOnTheGrid) {
    // Rows and columns from 0: 23 is row 2, column 2.
    const std::vector<int> carre = {23, 26, 56, 53};     // 3 by 3
    const std::vector<int> rectangle = {22, 25, 65, 62}; // 3 by 4
    const std::vector<int> penche = {5, 27, 45, 23};     // a square on its corner
    const std::vector<int> losange = {5, 37, 65, 33};    // sides of √13, not a square
    const std::vector<int> parallelogramme = {22, 26, 58, 54};
    const std::vector<int> croise = {23, 26, 53, 56};  // A B C D crossing itself
    const std::vector<int> presque = {23, 39, 88, 72}; // sides √37 and √26, angles of 88.5°
    struct Cas {
        const std::vector<int>* figure;
        const char* juste;
        int attendu;
    };
    // figurejuste gives 1, 0 or -1 like conditiontenue. Shape names and conditions are joined by
    // "; " and all must hold. A shape name holds for a figure of that kind: the square is also a
    // rectangle, rhombus, parallelogram and trapezoid. "carré ABC", with three letters, cannot be
    // read.
    const std::vector<Cas> cas = {
        {&carre, "carré", 1},
        {&carre, "rectangle; losange; parallélogramme; trapèze", 1},
        {&rectangle, "carré", 0},
        {&rectangle, "rectangle", 1},
        {&penche, "carré", 1},
        {&losange, "losange", 1},
        {&losange, "carré", 0},
        {&losange, "rectangle", 0},
        {&parallelogramme, "parallélogramme", 1},
        {&parallelogramme, "losange", 0},
        {&croise, "quadrilatère", 0},
        {&croise, "parallélogramme", 0},
        {&presque, "parallélogramme", 1},
        {&presque, "rectangle", 0},
        {&carre, "carré ABCD; AB=3", 1},
        {&carre, "AB=3,1", 0},
        {&carre, "DAB=90; DAC=45", 1},
        {&presque, "DAB=90", 0},
        {&rectangle, "aire=12; périmètre=14", 1},
        {&penche, "aire=8", 1},
        {&rectangle, "AB≠BC; AB<BC; AC>BC", 1},
        {&carre, "AB≠BC", 0},
        {&carre, "100AB=100CD", 1},
        {&carre, "(AB+BC)*2=périmètre", 1},
        {&carre, "cercle", -1},
        {&carre, "AE=3", -1},
        {&carre, "AB=", -1},
        {&carre, "carré ABC", -1},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(contenu::figurejuste(k.juste, *k.figure), k.attendu) << k.juste;
}

namespace {
// One point figure: a square to make by moving D (start 23 26 56 58, the
// solution puts D at 53), its conditions and what a right figure is.
contenu::Contenu figureapoints(const std::vector<std::string>& conditions,
                               const std::string& juste) {
    contenu::Contenu c = activites();
    ItemLecon& it = c.lecons[161].items[1];
    // Conditions go in steps 3 to 10, each with the explanation "Relis.", so at most eight fit.
    // Steps past the list are cleared so activites()'s own conditions do not remain.
    for (size_t m = 3; m <= 10; ++m) {
        it.operations[m] = m - 3 < conditions.size() ? conditions[m - 3] : "";
        it.demarches[m] = m - 3 < conditions.size() ? "Relis." : "";
    }
    c.lecons[161].justes[1] = juste;
    return c;
}
} // namespace

TEST_F(Contenu, TheGuardTriesEveryFigureAPupilCanReachAndRefusesLooseConditions) {
    // The five conditions activites() uses, which accept only a square.
    const std::vector<std::string> exactes = {"DAB=90", "100AB=100BC", "100BC=100CD", "100CD=100DA",
                                              "100AC=100BD"};
    struct Cas {
        const char* quoi;
        std::vector<std::string> conditions;
        const char* juste;
        const char* message; // empty: the guard lets it pass
    };
    // The guard tries every figure a pupil can reach. Conditions that accept a wrong figure are
    // refused, as are conditions that refuse a right one, a missing or unreadable "juste", a
    // solution that is not right, and a start that already is.
    const std::vector<Cas> cas = {
        {"carré pris au seul angle droit : D descendu d'une rangée donne un rectangle",
         {"DAB=90", "CDA=90"},
         "carré",
         "acceptent une figure fausse"},
        {"côtés égaux à 2 carreaux près",
         {"DAB=90", "AB=BC", "BC=CD", "CD=DA", "AC=BD"},
         "carré",
         "acceptent une figure fausse"},
        {"quatre côtés égaux et un angle droit : C replié sur A",
         {"DAB=90", "100AB=100BC", "100BC=100CD", "100CD=100DA"},
         "carré",
         "acceptent une figure fausse"},
        {"sans le non-aplati : A et C confondus, B et D confondus",
         {"100AB=100BC", "100BC=100CD", "100CD=100DA", "100AC=100BD"},
         "carré",
         "acceptent une figure fausse"},
        {"conditions exactes", exactes, "carré", ""},
        {"une condition de trop : B à droite de A, pas sous A",
         {"DAB=90", "100AB=100BC", "100BC=100CD", "100CD=100DA", "100AC=100BD", "A-B=0"},
         "carré",
         "refusent une figure juste"},
        {"sans dire ce qu'est une figure juste", exactes, "", "sans « juste : »"},
        {"figure juste illisible", exactes, "cercle", "illisible"},
        {"la solution n'est pas juste", exactes, "carré; AB=4", "la solution n'est pas"},
        {"le départ est déjà juste", exactes, "AB=3", "départ est déjà juste"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        const std::string e = joindre(contenu::verifier(figureapoints(k.conditions, k.juste)));
        if (*k.message == '\0')
            EXPECT_EQ(e, "");
        else
            EXPECT_NE(e.find(k.message), std::string::npos) << e;
    }
    // A right figure said of an item whose points do not move is a slip.
    contenu::Contenu c = bonne();
    c.lecons[161].justes[0] = "carré";
    EXPECT_NE(joindre(contenu::verifier(c)).find("sans figure à points"), std::string::npos);
}

TEST_F(Contenu, ASequenceTeachesEachLessonAfterWhatItUsesAndNeverGoesBackAClass) {
    struct Cas {
        const char* quoi;
        const char* liste;
        std::vector<int> prerequis161;
        const char* niveau162;
        const char* message; // empty: in order
    };
    const std::vector<Cas> cas = {
        {"dans l'ordre", "162, 161", {162}, "CM1", ""},
        {"la leçon avant ce dont elle a besoin",
         "161, 162",
         {162},
         "CM1",
         "la leçon 161 vient avant 162"},
        {"un prérequis d'une classe plus avancée",
         "161, 162",
         {162},
         "CM2",
         "prérequis 162 d'une classe plus avancée"},
        {"un prérequis absent", "161, 162", {163}, "CM1", "prérequis 163 absent"},
        {"retour à une classe plus jeune",
         "162, 161",
         {},
         "CM2",
         "la leçon 161 (CM1) vient après une leçon d'une classe plus avancée"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        contenu::Contenu c = bonne();
        contenu::Lecon l = c.lecons[161];
        l.numero = 162;
        l.titre = "Suite";
        l.source = "162.txt";
        // Lesson 162's class changes per case. Its items get a new third line so they do not
        // repeat 161's.
        l.niveau = k.niveau162;
        for (ItemLecon& it : l.items)
            it.enonce[3] = cp1252("La suite en 162.");
        c.lecons[162] = l;
        // 161's prerequisites must come earlier in the sequence, be present, and not come from a
        // more advanced class. A sequence may also never return to a younger class.
        c.lecons[161].prerequis = k.prerequis161;
        c.sequences = {{"Ordre", k.liste}};
        const std::string e = joindre(contenu::verifier(c));
        if (*k.message == '\0')
            EXPECT_EQ(e, "");
        else
            EXPECT_NE(e.find(k.message), std::string::npos) << e;
    }
}

// The corrigé says, for every item, what the player expects and how near: it
// is written from the items themselves, so it cannot drift from them.
TEST_F(Contenu, TheCorrigeGivesEachItemsAnswerToleranceStepsAndFigure) {
    contenu::Contenu c = bonne();
    // Item index 2 accepts a margin and item index 3 an exact value. The corrigé shows the first
    // as "36, acceptée à 1 près" and the second as "exacte".
    c.lecons[161].items[2].reponse = "50]09";
    c.lecons[161].items[3].reponse = "50]-2[P = 24 cm";
    // Read with its non-breaking blanks as blanks, once they are seen where
    // a line must not break.
    const auto blancs = [](std::string t) {
        // In UTF-8 a non-breaking space is two bytes; each is replaced by one blank. The search
        // resumes at p, since the blank cannot match.
        for (size_t p = t.find("\u00a0"); p != std::string::npos; p = t.find("\u00a0", p))
            t.replace(p, 2, " ");
        return t;
    };
    const std::string brut = utf8(contenu::corrige(c));
    // Checked before blancs turns them into blanks: no line may break before the colon or around
    // the signs of the operation.
    EXPECT_NE(brut.find("Réponse\u00a0: P = 28 cm"), std::string::npos);
    EXPECT_NE(brut.find("7\u00a0×\u00a04\u00a0=\u00a028"), std::string::npos);
    const std::string t = blancs(brut);
    for (const char* attendu : {
             "_\r\nLes périmètres (leçons 161 à 209)\r\n",
             "Leçon 161 (CM1) : Essai\r\nCalculer le périmètre du carré.\r\n",
             "Item 1. Un carré a des côtés de 7 cm. Quel est son périmètre ?\r\n"
             "Réponse : P = 28 cm, acceptée à 0,1 près ; à moins de 1 près, presque juste "
             "(10 degrés de moins).\r\n\t1. Multiplie le côté par 4. — 7 × 4 = 28\r\n",
             "Item 3. Un carré a des côtés de 9 cm. Quel est son périmètre ?\r\n"
             "Réponse : 36, acceptée à 1 près.\r\n",
             "Item 4. Un carré a des côtés de 6 cm. Quel est son périmètre ?\r\n"
             "Réponse : P = 24 cm, exacte.\r\n\t1. Multiplie le côté par 4. — 6 × 4 = 24\r\n",
         }) {
        EXPECT_NE(t.find(attendu), std::string::npos) << attendu << "\n---\n" << t;
    }
    // Every theme opens a page, empty or not.
    size_t sauts = 0;
    // Each "_" line is a page break. There is one per theme, even for themes with no lesson.
    for (size_t p = t.find("\r\n_\r\n"); p != std::string::npos; p = t.find("\r\n_\r\n", p + 1))
        ++sauts;
    EXPECT_EQ(sauts, contenu::themes.size());

    // The activity items are described from the forms they are read in: table images and rows,
    // start points counted from 1, the solution point, the area, and the cube count.
    const std::string a = blancs(utf8(contenu::corrige(activites())));
    for (const char* attendu : {
             "Un tableau de trois colonnes (images 3, 3, 3) ; chaque case est exacte.\r\n",
             " — 4, 4, 4\r\n\tAngles droits — 4, 4, 4\r\n",
             "Points au départ, en (colonne ; rangée) comptées depuis le coin en haut à gauche : "
             "A (3 ; 3), B (6 ; 3), C (6 ; 6), D (8 ; 6).\r\n"
             "Réponse : la figure juste (carré) ; une solution : D va en (3 ; 6).\r\n"
             "\tAngle droit en A.\r\n",
             "Réponse : 8,5 ",
             "Réponse : 4 cubes, exacte.\r\n",
         }) {
        EXPECT_NE(a.find(attendu), std::string::npos) << attendu << "\n---\n" << a;
    }
}

// The counts the compiler prints: a lesson in its theme and class, and each
// sequence with the prerequisites it gives before a lesson.
TEST_F(Contenu, TheCountsPlaceEachLessonAndShowWhatASequenceGivesBeforeIt) {
    contenu::Contenu c = bonne();
    contenu::Lecon l = c.lecons[161];
    l.numero = 162;
    l.titre = "Suite";
    l.source = "162.txt";
    for (ItemLecon& it : l.items)
        it.enonce[3] = cp1252("La suite en 162.");
    // 162 needs 161, which the sequence gives just before it, so the count line shows it in
    // brackets.
    l.prerequis = {161};
    c.lecons[162] = l;
    c.sequences = {{"Ordre", "161, 162"}};
    const std::string t = contenu::comptes(c);
    // Both lessons fall in the perimeter theme and in one class: two in that class's column and
    // two in the last.
    EXPECT_NE(t.find("Les périmètres        0        2        0        0        0        2\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("1. Ordre : 161, 162 [161]\n"), std::string::npos) << t;
    // Two lessons of four computed items make 8, none giving its operation in the first hint.
    EXPECT_NE(t.find("Premières aides : 0 sur 8 items calculés"), std::string::npos) << t;
    // The same sequence as a teacher reads it, a lesson that is missing said so.
    c.sequences = {{"Ordre", "162, 161, 163"}};
    EXPECT_EQ(contenu::sequencestitres(c), "1. Ordre (3 leçons)\n"
                                           "  1.   162  Suite (" + c.lecons[162].niveau + ")\n"
                                           "  2.   161  " + c.lecons[161].titre + " (" +
                                               c.lecons[161].niveau + ")\n"
                                           "  3.   163  (leçon absente)\n");
}
