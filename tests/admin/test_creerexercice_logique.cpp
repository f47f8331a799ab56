// The item editor's logic: the counts of the teachers' lessons, the checks of
// each step with their messages, the forms the steps are stored in, and the
// editing of a zone's lines (wrapping, the caret, the overflow line) and of an
// operation's two rows.
#include "admin/exerciceslogique.h"
#include "core/etat.h"
#include "engine/balisage.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

namespace {

ItemLecon item(const std::string& enonce, const std::string& reponse = "12") {
    ItemLecon it;
    it.enonce[1] = enonce;
    it.demarches[1] = "Calculer le total";
    it.operations[1] = "3*4";
    it.reponse = reponse;
    return it;
}

// A lesson file whose lesson in slot s has the items given (the others full).
std::string fichier(int slot, const std::vector<ItemLecon>& items) {
    std::string r;
    for (int s = 1; s <= 8; ++s)
        for (int k = 0; k < 4; ++k)
            r += texteitem(s == slot && static_cast<size_t>(k) < items.size()
                               ? items[static_cast<size_t>(k)]
                           : s == slot ? ItemLecon{}
                                       : item("Lecon " + std::to_string(s)));
    return r;
}

TEST(EditeurLecons, ItemCountsStopAtTheFirstItemWithoutAStatement) {
    struct Cas {
        std::vector<ItemLecon> items;
        char compte;
    };
    const Cas cas[] = {
        {{item("Un"), item("Deux"), item("Trois"), item("Quatre")}, '4'},
        {{item("Un"), item("Deux"), item(""), item("Quatre")}, '2'},
        {{item("   "), item("Deux")}, '0'},
        {{}, '0'},
    };
    for (const Cas& c : cas) {
        const auto r = compterlecons(fichier(3, c.items));
        EXPECT_EQ(r[2], c.compte);
        EXPECT_EQ(r[0], '4');
    }
    // A file cut in the middle of lesson 2's third item.
    std::string f = fichier(0, {});
    size_t coupe = 0;
    for (int k = 0; k < 3; ++k)
        coupe = f.find("Lecon 2", coupe + 1);
    f.resize(coupe + 3);
    const auto r = compterlecons(f);
    EXPECT_EQ(r[0], '4');
    EXPECT_EQ(r[1], '2');
    EXPECT_EQ(r[2], '0');
}

TEST(EditeurLecons, TheListReadsTheThirteenFilesOfTheTeachersLessons) {
    DossierTemporaire d;
    Etat sauve = etat;
    etat.dossierlogiciel = d.chemin;
    d.ecrire("F401-408.qdr", fichier(3, {item("Un"), item("Deux"), item("")}));
    d.ecrire("F497-504.qdr", fichier(4, {item("Un")}));
    d.ecrire("F409-416.qdr", "pas un fichier de leçons");
    const std::string n = compteritems();
    ASSERT_EQ(n.size(), 104u);
    EXPECT_EQ(n.substr(0, 8), "44244444");
    EXPECT_EQ(n.substr(8, 8), "00000000");
    EXPECT_EQ(n.substr(96, 8), "44414444");
    const std::vector<int> l = leconslistees(n);
    // 501 to 504 are counted but never listed.
    EXPECT_EQ(l.front(), 401);
    EXPECT_EQ(l.back(), 500);
    EXPECT_EQ(l.size(), 12u);
    etat = sauve;
}

TEST(EditeurLecons, ALessonCountsOnlyItsCompleteItemsOnceWritten) {
    Etat sauve = etat;
    for (int e = 1; e <= 32; ++e)
        itemversetat(ItemLecon{}, e);
    // Lesson 410 is slots 5..8.
    ItemLecon enonceseul;
    enonceseul.enonce[1] = "Seulement un énoncé";
    for (int k = 5; k <= 8; ++k)
        itemversetat(enonceseul, k);
    EXPECT_EQ(itemscomplets(410), '0');
    itemversetat(item("Complet"), 6);
    ItemLecon sansoperation = item("Sans opération");
    sansoperation.operations[1] = "  ";
    itemversetat(sansoperation, 7);
    EXPECT_EQ(itemscomplets(410), '1');
    EXPECT_EQ(baselecon(410), 4);
    EXPECT_EQ(baselecon(401), 0);
    EXPECT_EQ(baselecon(500), 12);
    etat = sauve;
}

TEST(EditeurLecons, OnlyTheProgramsCodedLessonsStayClosed) {
    Etat sauve = etat;
    itemversetat(item("/"), 1);
    EXPECT_TRUE(leconcodee(1));
    EXPECT_TRUE(leconcodee(393));
    EXPECT_FALSE(leconcodee(401)); // a teacher's lesson is his own
    itemversetat(item("Un texte"), 1);
    EXPECT_FALSE(leconcodee(400));
    EXPECT_EQ(codeactivite("50]07 cm"), 7);
    EXPECT_EQ(codeactivite("10]-2[12 cm"), -2);
    EXPECT_EQ(codeactivite("12 cm"), 0);
    etat = sauve;
}

TEST(EditeurEtapes, EachCheckRefusesWithItsMessage) {
    auto enonce = [](std::vector<std::string> l) {
        std::array<std::string, 8> r;
        for (size_t i = 0; i < l.size(); ++i)
            r[i + 1] = l[i];
        return r;
    };
    const std::string court = cp1252("Cet item n'est pas accepté parce qu'il est trop court.");
    EXPECT_EQ(verifierenonce(enonce({"123456789"})), court);
    EXPECT_EQ(verifierenonce(enonce({"12345", "6789"})), court);
    EXPECT_EQ(verifierenonce(enonce({"1234567890"})), "");
    EXPECT_EQ(verifierenonce(enonce({"12345   ", "", "67890"})), "");
    EXPECT_EQ(verifierenonce(enonce({"/"})), "");
    EXPECT_EQ(verifierenonce(enonce({"/ "})), "");
    EXPECT_EQ(verifierenonce(enonce({"/x"})), court);

    struct Demarche {
        int m;
        const char *texte, *suivante;
        int resultat;
    };
    const Demarche d[] = {
        {1, "1234567890", "", 1}, {1, "12345678901", "", 0},  {2, "abcd", "", 0}, {2, "abc", "", 1},
        {2, "", "", 99},          {2, "", "Encore une", 1},   {1, "", "", 1},     {10, "", "", 99},
        {1, "/5", "", 0},         {3, "Ajouter", "Autre", 0},
    };
    for (const Demarche& c : d) {
        std::string message;
        EXPECT_EQ(verifierdemarche(c.m, c.texte, c.suivante, message), c.resultat)
            << c.m << " '" << c.texte << "'";
        EXPECT_EQ(message, c.resultat == 1 ? "La description est trop courte." : "");
    }

    EXPECT_EQ(verifierfigure(999, false), "");
    EXPECT_EQ(verifierfigure(0, false), "");
    EXPECT_EQ(verifierfigure(12, true), "");
    EXPECT_EQ(verifierfigure(120, false), cp1252("La figure numéro « 120 » n'existe pas."));

    EXPECT_EQ(verifierreponse("P = 24 cm"), "");
    EXPECT_EQ(verifierreponse(""), cp1252("Écrire une réponse."));
    EXPECT_EQ(verifierreponse("   "), cp1252("Écrire une réponse."));
    EXPECT_EQ(verifierreponse("P =  "), cp1252("Une réponse ne peut pas se terminer par « = »."));
    EXPECT_EQ(numerotape("999"), 999);
    EXPECT_EQ(numerotape(" 12"), 12);
    EXPECT_EQ(numerotape("   "), 0);
}

TEST(EditeurEtapes, OperationsAreWorkedOutOrAcceptedAsFormulas) {
    Etat sauve = etat;
    initialiseretat();
    const std::string q(30, '?');
    struct Cas {
        const char *haut, *bas;
        int refus;
        const char *message, *resultat;
    };
    const Cas cas[] = {
        {"3*4", "", 0, "", "12"},
        {"3*4=", "", 0, "", "12"},
        {"A=b*h", "", 0, "", ""},
        {"3", "4", 0, "", "0,75"},
        {"(3+4", "", 1, "Il manque une parenthèse.", ""},
        {"3/0", "", 1, "Je ne peux pas effectuer\r\ncette opération.", ""},
        {"  ", "", 1, "Écrire une opération ou une formule.", ""},
    };
    for (const Cas& c : cas) {
        std::string message, resultat;
        EXPECT_EQ(verifieroperation(c.haut + q, c.bas + q, message, resultat), c.refus) << c.haut;
        EXPECT_EQ(message, cp1252(c.message)) << c.haut;
        EXPECT_EQ(resultat, c.resultat) << c.haut;
    }
    etat = sauve;
}

TEST(EditeurEtapes, StepsAreStoredInTheLessonFilesForms) {
    // Step texts: three lines joined by "&", blank lines left out.
    EXPECT_EQ(formedemarche({"Calculer l'aire   ", cp1252("du carré  "), "   "}),
              cp1252("Calculer l'aire&du carré"));
    EXPECT_EQ(formedemarche({"Un", "", "Trois"}), "Un&Trois");
    const auto l = lignesdemarche("Un&Deux&Trois&Quatre", 110);
    EXPECT_EQ(droitesansblancs(l[0]), "Un");
    EXPECT_EQ(droitesansblancs(l[2]), "Trois&Quatre");
    EXPECT_EQ(l[1].size(), 110u);

    // Operations: the upper row, "&" and the lower row when there is one.
    const std::string q(30, '?');
    EXPECT_EQ(formeoperation("  3*4" + q, q), "3*4");
    EXPECT_EQ(formeoperation("3" + q, "4" + q), "3&4");
    std::string h, b;
    rangeesoperation("3&4", q, h, b);
    EXPECT_EQ(h, "3" + q);
    EXPECT_EQ(b, "4" + q);

    // Labels: "#" for each of the 13 lines, the leading blanks, the text between "!".
    std::vector<std::string> e(13);
    e[0] = std::string(12, ' ') + "A";
    e[2] = "     B   ";
    EXPECT_EQ(formeetiquettes(e), "#12!A!##5!B!##########");
    const auto lu = lignesetiquettes("#12!A!##5!B!");
    EXPECT_EQ(lu[0], std::string(12, ' ') + "A");
    EXPECT_EQ(lu[1], "");
    EXPECT_EQ(lu[2], "     B");
    // A label cannot hold the line's separators: they become blanks.
    e.assign(13, "");
    e[1] = "x!y#z";
    EXPECT_EQ(formeetiquettes(e), "##0!x y z!###########");
    EXPECT_EQ(lignesetiquettes(formeetiquettes(e))[1], "x y z");
}

TEST(EditeurEtapes, GuidanceNamesTheCalculation) {
    EXPECT_EQ(guidance(2, 3)[0],
              cp1252("Décrire la troisième opération à effectuer pour résoudre la situation"));
    EXPECT_EQ(guidance(6, 1)[1], cp1252("Exemple : 12 cm²"));
    EXPECT_EQ(ordinal(10), cp1252("dixième"));
}

// ---------------------------------------------------------------- editing

// A zone of 10 characters' width where each character is 100 wide.
Redaction zone(int lignes = 7, int caracteres = 78) {
    Redaction r;
    r.lignes = lignes;
    r.caracteres = caracteres;
    r.largeur = [](const std::string& s) { return 100.0 * static_cast<double>(s.size()); };
    r.largeurutile = 1000;
    r.charger({});
    return r;
}
void taper(Redaction& r, const std::string& t, int etape = 1) {
    for (char c : t)
        r.caractere(etape, c);
}
std::vector<std::string> lignes(const Redaction& r) {
    std::vector<std::string> v;
    for (int i = 0; i <= r.lignes; ++i)
        v.push_back(r.tronquee(i));
    return v;
}

TEST(EditeurSaisie, TypingPastTheZoneCarriesTheWordWithTheCaret) {
    Redaction r = zone();
    taper(r, "Un carre de");
    EXPECT_EQ(lignes(r)[0], "Un carre");
    EXPECT_EQ(lignes(r)[1], "de");
    EXPECT_EQ(r.ligne, 1);
    EXPECT_EQ(r.colonne, 2);
    taper(r, " cote 5 cm");
    EXPECT_EQ(lignes(r)[1], "de cote 5");
    EXPECT_EQ(lignes(r)[2], "cm");
    EXPECT_EQ(r.ligne, 2);
    EXPECT_EQ(r.colonne, 2);
    // Typing inside a word of the first line pushes the words after it down.
    r.ligne = 0;
    r.colonne = 2;
    taper(r, "xx");
    EXPECT_EQ(lignes(r)[0], "Unxx");
    EXPECT_EQ(lignes(r)[1], "carre de");
    EXPECT_EQ(lignes(r)[2], "cote 5 cm");
    EXPECT_EQ(r.ligne, 0);
    EXPECT_EQ(r.colonne, 4);
}

TEST(EditeurSaisie, ALineBegunWithTwoBlanksStartsAParagraph) {
    Redaction r = zone();
    r.charger({"Un carre", "  Suite", "de texte"});
    r.ligne = 0;
    r.colonne = 8;
    taper(r, " x");
    // "x" goes to a line of its own; the next paragraph moves down whole.
    EXPECT_EQ(lignes(r)[0], "Un carre");
    EXPECT_EQ(lignes(r)[1], "x");
    EXPECT_EQ(lignes(r)[2], "  Suite");
    EXPECT_EQ(lignes(r)[3], "de texte");
    EXPECT_EQ(r.ligne, 1);
    EXPECT_EQ(r.colonne, 1);
    // Erasing the end of "  Suite" pulls the next line's first word up.
    r.ligne = 2;
    r.colonne = 7;
    r.retourarriere(1);
    EXPECT_EQ(lignes(r)[2], "  Suit de");
    EXPECT_EQ(lignes(r)[3], "texte");
    EXPECT_EQ(lignes(r)[1], "x");
}

TEST(EditeurSaisie, TextPushedBelowTheZoneIsNotKept) {
    Redaction r = zone(3, 78);
    taper(r, "aaaa bbbb cccc dddd eeee");
    EXPECT_EQ(lignes(r)[0], "aaaa bbbb");
    EXPECT_EQ(lignes(r)[1], "cccc dddd");
    EXPECT_EQ(lignes(r)[2], "eeee");
    taper(r, " ffff g");
    // The caret would leave the zone with "g": it is not taken.
    EXPECT_EQ(lignes(r)[2], "eeee ffff");
    EXPECT_EQ(lignes(r)[3], "");
    EXPECT_EQ(r.ligne, 2);
    EXPECT_EQ(r.colonne, 10);
    EXPECT_EQ(formedemarche(r.texte), "aaaa bbbb&cccc dddd&eeee ffff");
    EXPECT_EQ(r.placerestante(), 0);
    // Enter on the zone's last line moves on; Enter above, which would push
    // the last line out of the zone, and a character typed in the middle,
    // which would push "ffff" out, are refused: nothing is lost.
    EXPECT_EQ(r.entree(1), Suite::avancer);
    r.ligne = 0;
    r.colonne = 5;
    EXPECT_EQ(r.entree(1), Suite::plein);
    EXPECT_EQ(r.caractere(1, 'x'), Suite::plein);
    EXPECT_EQ(lignes(r)[0], "aaaa bbbb");
    EXPECT_EQ(lignes(r)[2], "eeee ffff");
    EXPECT_EQ(lignes(r)[3], "");
    EXPECT_EQ(r.ligne, 0);
    EXPECT_EQ(r.colonne, 5);
    EXPECT_EQ(formedemarche(r.texte), "aaaa bbbb&cccc dddd&eeee ffff");
    // With room below, Enter splits the line and the text moves down whole.
    Redaction q = zone(4, 78);
    taper(q, "aaaa bbbb cccc dddd");
    EXPECT_EQ(q.placerestante(), 2);
    q.ligne = 0;
    q.colonne = 5;
    EXPECT_EQ(q.entree(1), Suite::redessiner);
    EXPECT_EQ(lignes(q)[0], "aaaa");
    EXPECT_EQ(lignes(q)[1], "bbbb cccc");
    EXPECT_EQ(lignes(q)[2], "dddd");
    EXPECT_EQ(q.placerestante(), 1);
}

TEST(EditeurSaisie, AWordWiderThanTheZoneKeepsItsCharacters) {
    Redaction r = zone();
    taper(r, "abcdefghijklmnopqrstu");
    std::string tout;
    for (const std::string& l : lignes(r))
        tout += l;
    EXPECT_EQ(tout, "abcdefghijklmnopqrstu");
    EXPECT_LE(lignes(r)[0].size(), 9u);
}

TEST(EditeurSaisie, OneLineZonesTakeNoMoreThanTheyShow) {
    Redaction n = zone(1, 3);
    taper(n, "9a9x9", 4);
    EXPECT_EQ(lignes(n)[0], "999");
    EXPECT_EQ(n.placerestante(), 0);
    EXPECT_EQ(n.caractere(4, '1'), Suite::plein);
    EXPECT_EQ(lignes(n)[0], "999");

    // The answer of a negative code keeps what stands up to its "[".
    Redaction a = zone(1, 28);
    a.charger({"10]-2[24 cm"});
    a.protege = 6;
    a.colonne = 6;
    EXPECT_EQ(a.retourarriere(6), Suite::rien);
    EXPECT_EQ(a.gauche(), Suite::rien);
    a.colonne = 8;
    a.retourarriere(6);
    EXPECT_EQ(lignes(a)[0], "10]-2[2 cm");
}

TEST(EditeurSaisie, LabelsKeepTheirBlanksAndRefuseTheSeparators) {
    Redaction r = zone(13, 71);
    r.largeurutile = 1e9;
    taper(r, "   A!B#", 5);
    EXPECT_EQ(lignes(r)[0], "   AB");
    EXPECT_EQ(r.entree(5), Suite::redessiner);
    taper(r, "     C", 5);
    EXPECT_EQ(lignes(r)[1], "     C");
    EXPECT_EQ(formeetiquettes(r.texte), "#3!AB!#5!C!###########");
}

TEST(EditeurSaisie, TheCaretMovesBetweenLinesAndLeavesTheZone) {
    Redaction r = zone(3, 110);
    r.charger({"un", "deux"});
    EXPECT_EQ(r.haut(), Suite::reculer);
    EXPECT_EQ(r.bas(), Suite::redessiner);
    EXPECT_EQ(r.ligne, 1);
    EXPECT_EQ(r.gauche(), Suite::redessiner);
    EXPECT_EQ(r.ligne, 0);
    EXPECT_EQ(r.colonne, 2);
    r.bas();
    r.bas();
    EXPECT_EQ(r.bas(), Suite::avancer);
}

// The lower row of a fraction only under an upper row: with nothing typed,
// Down leaves the step (whose check then says what is missing) instead of
// moving the caret where nothing typed would be kept.
TEST(EditeurOperation, DownGoesToTheLowerRowOnlyUnderSomething) {
    RedactionOperation o;
    o.charger("");
    EXPECT_EQ(o.bas(), Suite::avancer);
    EXPECT_EQ(o.ligne, 0);
    EXPECT_EQ(o.caractere('3'), Suite::redessiner);
    EXPECT_EQ(o.bas(), Suite::redessiner);
    EXPECT_EQ(o.ligne, 1);
    EXPECT_EQ(o.caractere('4'), Suite::redessiner);
    EXPECT_EQ(o.operation(), "3&4"); // a fraction, stored with its bar
}

TEST(EditeurOperation, TypedOperationsAreStoredInTheFilesSigns) {
    Etat sauve = etat;
    initialiseretat();
    struct Cas {
        const char* tape;
        const char* stockee;
        Suite derniere;
    };
    const Cas cas[] = {
        {"3x4=", "3*4", Suite::verifier}, // "=" ends a calculation
        {"A=b*h", "A=b*h", Suite::redessiner},
        {"2l", "2\\", Suite::redessiner},
        {"2.5p", "2,5P", Suite::redessiner},
        {"3Q", "3", Suite::rien}, // capitals other than A, B, C, D and P
        {"=", "", Suite::rien},
        {"12345678901234567", "1234567890123456", Suite::plein},
    };
    for (const Cas& c : cas) {
        RedactionOperation o;
        o.charger("");
        Suite s = Suite::rien;
        for (const char* p = c.tape; *p; ++p)
            s = o.caractere(*p);
        EXPECT_EQ(o.operation(), c.stockee) << c.tape;
        EXPECT_EQ(s, c.derniere) << c.tape;
    }
    // "=" after letters goes to the end of the upper row.
    RedactionOperation o;
    o.charger("Ab");
    o.colonne = 0;
    o.caractere('=');
    EXPECT_EQ(o.operation(), "Ab=");
    // Two rows: the lower row after Down; Backspace erases before the caret.
    RedactionOperation f;
    f.charger("");
    f.caractere('3');
    EXPECT_EQ(f.bas(), Suite::redessiner);
    f.caractere('4');
    EXPECT_EQ(f.operation(), "3&4");
    EXPECT_EQ(f.retourarriere(), Suite::redessiner);
    EXPECT_EQ(f.operation(), "3");
    EXPECT_EQ(f.bas(), Suite::avancer);
    EXPECT_EQ(f.haut(), Suite::redessiner);
    EXPECT_EQ(f.haut(), Suite::reculer);
    etat = sauve;
}

} // namespace

// A teacher's point figure: a square whose only condition is its right angle
// at A accepts a rectangle too, which is said with its points; with equal
// sides and equal diagonals as well, nothing is said; other items are not
// judged.
TEST(EditeurFigure, ConditionsThatAcceptAWrongFigureAreSaid) {
    ItemLecon carre;
    carre.enonce[1] = cp1252("Déplace un point pour que la");
    carre.reponse = "50]06";               // the points activity
    carre.demarches[1] = "/23/26/56/58";    // A B C D at the start
    carre.operations[1] = "0";             // every point moves
    carre.operations[2] = "23-26-56-53";    // the solution: a square
    carre.operations[3] = "DAB=90";
    const std::string dit = figuremalgardee(carre, 2);
    EXPECT_EQ(dit.rfind(cp1252("Item 2 : ses conditions acceptent aussi"), 0), 0u) << dit;
    EXPECT_NE(dit.find("A (ligne "), std::string::npos);
    // Only C moves (mode 1): equal sides and equal diagonals pin it on the
    // square's corner.
    ItemLecon garde = carre;
    garde.demarches[1] = "/23/26/58/53";
    garde.operations[1] = "1";
    const char* lignes[] = {"100AB=100BC", "100BC=100CD", "100AC=100BD"};
    for (size_t k = 0; k < 3; ++k)
        garde.operations[3 + k] = lignes[k];
    EXPECT_EQ(figuremalgardee(garde, 2), "");
    // A square of another size is no square of the solution's: with every
    // point free and shape conditions only, it is said.
    const char* forme[] = {"DAB=90", "100AB=100BC", "100BC=100CD", "100CD=100DA", "100AC=100BD"};
    ItemLecon libre = carre;
    for (size_t k = 0; k < 5; ++k)
        libre.operations[3 + k] = forme[k];
    EXPECT_NE(figuremalgardee(libre, 3), "");
    ItemLecon texte;
    texte.enonce[1] = cp1252("Un problème.");
    texte.reponse = "12 cm";
    EXPECT_EQ(figuremalgardee(texte, 1), "");
}
