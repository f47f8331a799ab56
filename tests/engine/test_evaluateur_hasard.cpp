// The evaluator fed with what no lesson holds: random bytes, huge rows,
// thousands of operators; and random well-formed calculations checked against
// a plain reading of arithmetic.
#include "core/etat.h"
#include "engine/evaluateur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace {

struct Obtenu {
    std::string affichage, valeur;
    int code;
};

// Fills the two rows the evaluator reads and runs it once. The code starts at -7, a value outside
// 0, 1 and 2, so a run that leaves it unset fails the first check in verifiersortie.
Obtenu calculer(const std::string& haut, const std::string& bas = "") {
    etat.termes[1] = haut;
    etat.termes[2] = bas;
    int16_t code = -7;
    evaluer(code);
    return {etat.chaines[3], etat.chaines[4], code};
}

// The display form: digits grouped by three only when not negative and from
// 10 000 on, at most three decimals after a comma, no trailing zero.
bool formebienformee(const std::string& s) {
    // The integer part runs from after an optional leading minus up to the comma, or to the end if
    // there is none.
    size_t i = 0;
    bool negatif = !s.empty() && s[0] == '-';
    if (negatif) ++i;
    size_t fin = s.find(',');
    std::string entier = s.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
    std::string chiffres;
    for (size_t k = 0; k < entier.size(); ++k) {
        if (entier[k] == ' ') {
            // A space is allowed only where a whole number of three-digit groups follows it. For
            // "1 234 567", the spaces sit at indexes 1 and 5 of a 9-character part, leaving 8 and
            // 4 characters, both multiples of 4.
            if (negatif || (entier.size() - k) % 4 != 0) return false;
        } else if (entier[k] >= '0' && entier[k] <= '9') {
            chiffres += entier[k];
        } else {
            return false;
        }
    }
    // Rejects an integer part with no digits and a leading zero such as "012".
    if (chiffres.empty() || (chiffres.size() > 1 && chiffres[0] == '0')) return false;
    bool groupe = entier.find(' ') != std::string::npos;
    // A non-negative value is grouped exactly when it has five or more digits, so "1234" passes
    // and "12 345" passes, but "12345" and "1 234" fail.
    if (!negatif && (chiffres.size() >= 5) != groupe) return false;
    if (fin != std::string::npos) {
        std::string d = s.substr(fin + 1);
        // One to three decimals, never ending in zero: "0,5" passes, "0,50" and "0,5005" fail.
        if (d.empty() || d.size() > 3 || d.back() == '0') return false;
        for (char c : d)
            if (c < '0' || c > '9') return false;
    }
    // A bare "-0" is refused, while "-0,5" is accepted.
    return !(negatif && chiffres == "0" && fin == std::string::npos);
}

// Drops the group spaces so that strtod reads "12 345.5" as one number rather than stopping at 12.
double lire(const std::string& valeur) {
    std::string sansblanc;
    for (char c : valeur)
        if (c != ' ') sansblanc += c;
    return std::strtod(sansblanc.c_str(), nullptr);
}

// Every outcome must satisfy these rules: code 2 shows nothing, and code 1 shows nothing or
// "-999999". A shown code-0 value must be well formed, equal the value with its comma turned to a
// point, and stay within 1e10 in size.
void verifiersortie(const Obtenu& o) {
    ASSERT_TRUE(o.code == 0 || o.code == 1 || o.code == 2) << o.code;
    if (o.code == 2) {
        EXPECT_EQ(o.affichage, "");
    } else if (o.code == 1) {
        EXPECT_TRUE(o.affichage.empty() || o.affichage == "-999999") << o.affichage;
    } else if (!o.affichage.empty()) {
        EXPECT_TRUE(formebienformee(o.affichage)) << o.affichage;
        std::string point = o.affichage;
        for (char& c : point)
            if (c == ',') c = '.';
        EXPECT_EQ(o.valeur, point);
        EXPECT_LE(std::fabs(lire(o.valeur)), 1e10);
    }
    // Holds for every code: no display means no value either.
    if (o.affichage.empty()) {
        EXPECT_EQ(o.valeur, "");
    }
}

// Standard arithmetic on the well-formed rows generated below: sums of
// products of factors, a factor being a number or a parenthesis with an
// optional square or cube.
struct Reference {
    // Refers to the caller's row, so the string must outlive the parser. The cursor i ends at
    // t.size() when the whole row was read.
    const std::string& t;
    size_t i = 0;
    bool divisionparzero = false;

    double somme() {
        double v = produit();
        // Addition and subtraction are applied left to right at one level, after each product is
        // complete.
        while (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            char o = t[i++];
            double w = produit();
            v = o == '+' ? v + w : v - w;
        }
        return v;
    }
    double produit() {
        double v = facteur();
        while (i < t.size() && (t[i] == '*' || t[i] == '/')) {
            char o = t[i++];
            double w = facteur();
            // Records the case but still divides; the caller only uses the flag to expect code 1.
            if (o == '/' && w == 0) divisionparzero = true;
            v = o == '*' ? v * w : v / w;
        }
        return v;
    }
    double facteur() {
        double v;
        if (t[i] == '(') {
            ++i;
            v = somme();
            // Steps over the ")" that calculhasard always writes after a group.
            ++i; // ")"
        } else {
            size_t debut = i;
            while (i < t.size() && ((t[i] >= '0' && t[i] <= '9') || t[i] == ','))
                ++i;
            std::string n = t.substr(debut, i - debut);
            for (char& c : n)
                if (c == ',') c = '.';
            v = std::strtod(n.c_str(), nullptr);
        }
        // The square is applied before the cube, so "2" followed by both signs gives 4 cubed, 64.
        if (i < t.size() && t[i] == '\xB2') ++i, v = v * v;
        if (i < t.size() && t[i] == '\xB3') ++i, v = v * v * v;
        return v;
    }
};

// Builds one to four terms joined by random operators. Each term is, with 25% chance below depth
// 3, a nested group, otherwise an integer from 1 to 20, in 30% of cases with one decimal. A term
// may then take a square (10%) or a cube (4%), giving rows such as "3+(5,2*7)" followed by a
// square.
std::string calculhasard(std::mt19937& g, int profondeur) {
    std::uniform_int_distribution<int> de(0, 99);
    std::string s;
    int termes = 1 + de(g) % 4;
    for (int k = 0; k < termes; ++k) {
        if (k > 0) s += "+-*/"[de(g) % 4];
        if (profondeur < 3 && de(g) < 25) {
            s += '(' + calculhasard(g, profondeur + 1) + ')';
        } else {
            s += std::to_string(1 + de(g) % 20);
            if (de(g) < 30) s += ',' + std::to_string(de(g) % 10);
        }
        int e = de(g);
        if (e < 10)
            s += '\xB2';
        else if (e < 14)
            s += '\xB3';
    }
    return s;
}

} // namespace

TEST(EvaluateurHasard, randomBytesNeverCrashOrGiveAMalformedValue) {
    std::mt19937 g(20240611);
    // Mostly what the evaluator reads, so that deep paths are reached.
    const std::string lu = "0123456789,.+-*/()() \xB2\xB3\xFE\xE3=?\xD7\xF7";
    std::uniform_int_distribution<int> longueur(0, 300), octet(0, 255), choix(0, 9);
    for (int n = 0; n < 4000; ++n) {
        std::string haut, bas;
        // The lower row is empty seven times in ten, otherwise up to 30 bytes long.
        int lh = longueur(g), lb = choix(g) < 7 ? 0 : longueur(g) / 10;
        for (int k = 0; k < lh; ++k)
            haut += choix(g) < 8 ? lu[static_cast<size_t>(octet(g)) % lu.size()]
                                 : static_cast<char>(octet(g));
        for (int k = 0; k < lb; ++k)
            bas += lu[static_cast<size_t>(octet(g)) % lu.size()];
        SCOPED_TRACE(n);
        Obtenu o = calculer(haut, bas);
        verifiersortie(o);
        // The evaluator must leave both input rows exactly as they were given.
        EXPECT_EQ(etat.termes[1], haut);
        EXPECT_EQ(etat.termes[2], bas);
    }
}

// Tries every byte alone, between digits, before a digit and after one.
TEST(EvaluateurHasard, everyByteAloneAndBetweenDigits) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        char c = static_cast<char>(b);
        for (const std::string& haut : {std::string(1, c), "12" + std::string(1, c) + "3",
                                        std::string(1, c) + "4", "2" + std::string(1, c)}) {
            Obtenu o = calculer(haut);
            verifiersortie(o);
            // A letter anywhere means nothing is computed, and no error either.
            if (b >= 'A' && b <= 'z') {
                EXPECT_EQ(o.code, 0);
                EXPECT_EQ(o.affichage, "");
            }
        }
    }
}

TEST(EvaluateurHasard, hugeRowsAreWorkedOutOrRefused) {
    struct Cas {
        std::string haut;
        const char* affichage;
        int code;
    };
    auto repete = [](const std::string& motif, int n) {
        std::string s;
        for (int k = 0; k < n; ++k)
            s += motif;
        return s;
    };
    // Each "(1+" opened and closed by ")+1" adds 2, so 30000 pairs plus the middle 1 give 60 001.
    // One closing short gives code 2, and bare ")" runs produce "))", which gives code 1.
    const std::vector<Cas> table = {
        {repete("1+", 50000) + "1", "50 001", 0},
        {repete("2*", 5000) + "2", "", 1},
        {repete("1-", 20000) + "1", "-19999", 0},
        {repete("(1+", 30000) + "1" + repete(")+1", 30000), "60 001", 0},
        {repete("(1+", 30000) + "1" + repete(")+1", 29999), "", 2},
        {repete("(1+", 30000) + "1" + repete(")", 30000), "", 1},
        {repete("\xFE", 20000) + "16", "1", 0},
        {"2" + repete("\xB2", 5000), "", 1},
        {repete("9", 100000), "-999999", 1},
        {"0," + repete("0", 100000) + "1", "0", 0},
        {"5*0," + repete("0", 400) + "1", "", 1},
        {"5/" + repete("9", 400), "", 1},
        {repete("9", 400) + "-" + repete("9", 400), "", 1},
        {repete("(", 100000), "", 1},
        {repete(")", 100000), "", 1},
        {repete("+", 100000), "", 1},
        {repete("\xE3", 50000), "", 1},
        {repete("1+1*(2-1)/1+", 2000) + "0", "4000", 0},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.haut.substr(0, 12));
        Obtenu o = calculer(c.haut);
        EXPECT_EQ(o.code, c.code);
        EXPECT_EQ(o.affichage, c.affichage);
    }
}

TEST(EvaluateurHasard, wellFormedCalculationsAgreeWithArithmetic) {
    std::mt19937 g(7);
    int calcules = 0, essais = 0;
    for (int n = 0; n < 6000; ++n) {
        std::string haut = calculhasard(g, 0);
        // Rows containing "((" or "))" are skipped, since the evaluator refuses them whatever they
        // hold.
        if (haut.find("((") != std::string::npos || haut.find("))") != std::string::npos) continue;
        ++essais;
        Reference ref{haut};
        double attendu = ref.somme();
        // The reference must consume the whole row; otherwise the generator and the parser
        // disagree.
        ASSERT_EQ(ref.i, haut.size()) << haut;
        SCOPED_TRACE(haut);
        Obtenu o = calculer(haut);
        verifiersortie(o);
        if (ref.divisionparzero) {
            EXPECT_EQ(o.code, 1);
            continue;
        }
        // Any refusal other than a division by zero must be code 1, a value that cannot be shown.
        if (o.code != 0) {
            // Refused only when the value could not be shown.
            EXPECT_EQ(o.code, 1);
            continue;
        }
        ++calcules;
        // The allowance covers rounding to three decimals (0.0005) plus a small relative margin
        // for large values.
        EXPECT_NEAR(lire(o.valeur), attendu, 0.0005 + 1e-9 + 1e-9 * std::fabs(attendu));
    }
    // Most random calculations are computable: the agreement above is not vacuous.
    EXPECT_GT(calcules, essais * 85 / 100) << calcules << " of " << essais;
}
