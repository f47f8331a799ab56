// The evaluator as the pupil meets it: what "=" prints after a calculation on
// the pad, and when the program says it cannot compute.
#include "core/etat.h"
#include "engine/evaluateur.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Cas {
    const char* haut; // UTF-8, turned into the program's code page
    const char* bas;
    const char* affichage; // chaines(3), UTF-8
    int code;
};

struct Obtenu {
    std::string affichage, valeur;
    int code;
};

Obtenu calculer(const std::string& haut, const std::string& bas) {
    etat.termes[1] = haut;
    etat.termes[2] = bas;
    etat.chaines[3] = "ancien";
    etat.chaines[4] = "ancien";
    int16_t code = -7;
    evaluer(code);
    return {etat.chaines[3], etat.chaines[4], code};
}

std::string avecpoint(std::string s) {
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

void verifier(const std::vector<Cas>& table) {
    for (const Cas& c : table) {
        SCOPED_TRACE(std::string("haut \"") + c.haut + "\" bas \"" + c.bas + "\"");
        Obtenu o = calculer(cp1252(c.haut), cp1252(c.bas));
        EXPECT_EQ(o.code, c.code);
        EXPECT_EQ(o.affichage, cp1252(c.affichage));
        // What the program goes on computing with is the same number with a point.
        EXPECT_EQ(o.valeur, avecpoint(cp1252(c.affichage)));
    }
}

} // namespace

TEST(Evaluateur, workedExamples) {
    verifier({
        {"2+3*4", "", "14", 0},   {"8/4*2", "", "4", 0},  {"7/2", "", "3,5", 0},
        {"10/3", "", "3,333", 0}, {"2,5*4", "", "10", 0}, {"(2+3)(4-1)", "", "15", 0},
        {"2(3+4)", "", "14", 0},  {"ã*2", "", "6,28", 0}, {"2ã", "", "6,28", 0},
        {"5² + 3²", "", "34", 0}, {"2þ9", "", "6", 0},    {"12345*10", "", "123 450", 0},
        {"-3+5", "", "2", 0},     {"5*-3", "", "-15", 0}, {"3", "4", "0,75", 0},
        {"1/0", "", "", 1},       {"(2+3", "", "", 2},    {"((2))", "", "", 1},
        {"5+*3", "", "", 1},      {"1/3000", "", "", 1},  {"AB", "", "", 0},
    });
}

TEST(Evaluateur, displayGroupsDigitsRoundsAndRefusesWhatCannotBeShown) {
    verifier({
        // Groups of three from 10 000 on, never for a negative value.
        {"12345", "", "12 345", 0},
        {"1234567", "", "1 234 567", 0},
        {"12345678", "", "12 345 678", 0},
        {"1234", "", "1234", 0},
        {"9999,9996", "", "10 000", 0},
        {"0-12345", "", "-12345", 0},
        {"1234,5+8765,5", "", "10 000", 0},
        // Thousandths, halves upward, no trailing zeros; a negative keeps its sign.
        {"2/3", "", "0,667", 0},
        {"1-1,5", "", "-0,5", 0},
        {"0,5005", "", "0,501", 0},
        {"1,05²", "", "1,103", 0},
        {"1,250", "", "1,25", 0},
        {"0-1,0005", "", "-1", 0},
        // A small number alone is only rounded; an operation giving one is refused.
        {"0,0004", "", "0", 0},
        {"1/2500", "", "", 1},
        {"1/1000", "", "0,001", 0},
        {"-0,0004", "", "", 1},
        // Large values.
        {"10000000000", "", "10 000 000 000", 0},
        {"12345678901", "", "-999999", 1},
        {"99999*100001", "", "9 999 999 999", 0},
        {"99999*100002", "", "", 1},
        {"99999*99999", "0,5", "-999999", 1},
        {"-99999*99999", "0,5", "-999999", 1},
        {std::string(400, '9').c_str(), "", "-999999", 1},
        {"5", std::string(400, '9').c_str(), "", 1},
        // Fractions.
        {"5", "0", "", 1},
        {"5", "2-2", "", 1},
        {"1", "3000", "", 1},
        {"12*5", "2", "30", 0},
        {"3", "   ", "3", 0},
        // Nothing to compute.
        {"   ", "", "", 0},
        {"", "5", "", 0},
    });
}

TEST(Evaluateur, lettersStopTheComputationQuietly) {
    verifier({
        {"2 cm + 3 cm", "", "", 0},
        {"z", "", "", 0},
        {"2[3", "", "", 0},
        {"2_3", "", "", 0},
        {"2`3", "", "", 0},
        {"2\\3", "", "", 0},
        {"2^3", "", "", 0},
        {"12", "4 m", "", 0},
        // Just outside the letter range: ignored like any other sign.
        {"2@3", "", "23", 0},
        {"2{3", "", "23", 0},
        {"45°+30°", "", "75", 0},
    });
}

TEST(Evaluateur, signsFollowingAnOperator) {
    verifier({
        {"2--3", "", "5", 0},
        {"2-+3", "", "-1", 0},
        {"2+-3", "", "-1", 0},
        {"2++3", "", "5", 0},
        {"2*-3", "", "-6", 0},
        {"2*+3", "", "6", 0},
        {"6/-4", "", "-1,5", 0},
        {"--3", "", "3", 0},
        {"+3", "", "3", 0},
        {"-2²", "", "-4", 0},
        {"5*-3²", "", "-45", 0},
        {"5*-(2+1)", "", "-15", 0},
        {"5*-(-3)", "", "15", 0},
        {"2-(-3)", "", "5", 0},
        {"5*/3", "", "", 1},
        {"2---3", "", "", 1},
        {"2*-+3", "", "", 1},
        {"12,+3", "", "", 1},
    });
}

TEST(Evaluateur, divisionsFirstThenMultiplicationsSubtractionsAdditions) {
    verifier({
        {"10-2+3", "", "11", 0},
        {"10+2-3", "", "9", 0},
        {"10-2-3", "", "5", 0},
        {"12/2/3", "", "2", 0},
        {"2*12/8", "", "3", 0},
        {"1+2*3-4/2", "", "5", 0},
        // Only the last operation of a group or row has to be showable.
        {"1/3000+1", "", "1", 0},
        {"1+1/3000", "", "1", 0},
        {"1/3000*3000", "", "1", 0},
        {"(1/3000)+1", "", "", 1},
        {"0,01²", "", "", 1},
        {"0,01²*100", "", "0,01", 0},
        {"þ0,0000001", "", "", 1},
    });
}

TEST(Evaluateur, choicesWhereAPupilExpectsAProduct) {
    verifier({
        // A number or pi right after ")" multiplies.
        {"(2+3)2", "", "10", 0},
        {"(1+1)ã", "", "6,28", 0},
        {"(2)(3)4", "", "24", 0},
        {"(3)þ16", "", "12", 0},
        {"ã2", "", "6,28", 0},
        {"ãã", "", "9,86", 0},
        {"ã(1+1)", "", "6,28", 0},
        {"3²(2)", "", "18", 0},
        // Every square and cube is worked out.
        {"2²+3²+4²", "", "29", 0},
        {"2³+1³+2³", "", "17", 0},
        {"1²+2²+3²+4²", "", "30", 0},
        {"2²³", "", "64", 0},
        {"2³²", "", "64", 0},
        {"(-3)²", "", "9", 0},
        {"(1+1)³", "", "8", 0},
        // Every root runs to the end of its group or to "=".
        {"þ9+16", "", "5", 0},
        {"þ9+þ16", "", "3,606", 0},
        {"þ(9)+16", "", "5", 0},
        {"(þ9+16)*2", "", "10", 0},
        {"2þ9+16", "", "10", 0},
        {"1+þ3²+4²", "", "6", 0},
        {"þ9²", "", "9", 0},
        {"(þ9)²", "", "9", 0},
        {"þþ16", "", "2", 0},
        {"þ9+16=5", "", "5", 0},
        // Nesting is worked out properly; only "((" and "))" are refused.
        {"2*(3+(4-1)*2)", "", "18", 0},
        {"(2+(3*(1+1)+1)*2)", "", "16", 0},
        {"((2+3)*2)", "", "", 1},
        {"(2*(3+4))", "", "", 1},
        {"( (2+3)*2)", "", "", 1},
    });
}

TEST(Evaluateur, unsoundInputIsRefusedNotMisread) {
    verifier({
        // Intermediate values are not rounded, and decimals that cancel give 0.
        {"(10/3)*3", "", "10", 0},
        {"(1/3)*3", "", "1", 0},
        {"0,3-0,1-0,2", "", "0", 0},
        {"þ(0,3-0,1-0,2)", "", "0", 0},
        // No limit on the number of terms.
        {"1+1+1+1+1+1+1+1+1+1+1+1", "", "12", 0},
        // What follows "=" is not part of the calculation.
        {"3+4=7", "", "7", 0},
        {"12*4=", "", "48", 0},
        {"=5", "", "", 0},
        // The signs as displayed are read as the pad's.
        {"12×4", "", "48", 0},
        {"12÷4", "", "3", 0},
        // Refused: a root of a negative number, a sign with nothing to work on,
        // a number with two separators.
        {"þ-9", "", "", 1},
        {"þ(2-11)", "", "", 1},
        {"5+", "", "", 1},
        {"5*", "", "", 1},
        {"*3", "", "", 1},
        {"/3", "", "", 1},
        {"()", "", "", 1},
        {"2+()", "", "", 1},
        {"(2+)", "", "", 1},
        {"²", "", "", 1},
        {"2+²", "", "", 1},
        {"þ", "", "", 1},
        {"2þ", "", "", 1},
        {"1.2.3", "", "", 1},
        {"1,2,3", "", "", 1},
        {".", "", "", 1},
        {"2,(3)", "", "", 1},
        {"2,ã", "", "", 1},
        {"12,", "", "12", 0},
        {",5", "", "0,5", 0},
        {"2,²", "", "4", 0},
        // Parentheses out of place.
        {"2+3)", "", "", 2},
        {"(2+3)+(4", "", "", 2},
        {"2)(3", "", "", 2},
        {"(1/0", "", "", 2},
        {"((2)", "", "", 1},
        {"5", "(2", "", 2},
    });
}

TEST(Evaluateur, pupilCalculations) {
    verifier({
        {"12,5*8", "", "100", 0},
        {"2*(12+7,5)", "", "39", 0},
        {"2*12 + 2*7,5", "", "39", 0},
        {"12.5+7.5", "", "20", 0},
        {"4*3,25", "", "13", 0},
        {"3,14*2,5²+12/4", "", "22,625", 0},
        {"3,14*5²", "", "78,5", 0},
        {"ã*2,5²", "", "19,625", 0},
        {"2*ã*4", "", "25,12", 0},
        {"2ã4", "", "25,12", 0},
        {"ã*10", "", "31,4", 0},
        {"4³", "", "64", 0},
        {"2,5*3*4", "", "30", 0},
        {"ã*3²*10", "", "282,6", 0},
        {"4/3*ã*3³", "", "113,04", 0},
        {"12*5/2", "", "30", 0},
        {"(8+5)*4/2", "", "26", 0},
        {"þ3²+4²", "", "5", 0},
        {"þ(6²+8²)", "", "10", 0},
        {"1 000 * 3", "", "3000", 0},
        {"125 000 + 7 500", "", "132 500", 0},
        {"360/8", "", "45", 0},
        {"180-90-35", "", "55", 0},
        {"12 345,5", "", "12 345,5", 0},
        {"0,25*0,4", "", "0,1", 0},
        {"12*5", "2", "30", 0},
        {"3,14*10²", "4", "78,5", 0},
        {"22", "7", "3,143", 0},
        {"1", "3", "0,333", 0},
        {"2+3", "4+1", "1", 0},
        {"7", "-2", "-3,5", 0},
        {"(6+4)*3", "2*5", "3", 0},
        {"31,4/10", "", "3,14", 0},
    });
}

TEST(Evaluateur, leavesTheRowsAndWorkArraysAsTheCallerSetThem) {
    etat.termes[0] = "zero";
    etat.termes[3] = "cellule";
    etat.valeurs[5] = 42;
    Obtenu o = calculer(cp1252("(2+3)²"), "5");
    EXPECT_EQ(o.affichage, "5");
    EXPECT_EQ(etat.termes[1], cp1252("(2+3)²"));
    EXPECT_EQ(etat.termes[2], "5");
    EXPECT_EQ(etat.termes[0], "zero");
    EXPECT_EQ(etat.termes[3], "cellule");
    EXPECT_EQ(etat.valeurs[5], 42);
}

TEST(Evaluateur, contientlettreCopiesBothRowsUpToTheirQuestionMark) {
    struct CasLettre {
        const char* ligne0;
        const char* ligne1;
        const char* terme1;
        const char* terme2;
        const char* ligne1apres;
        int drapeau;
    };
    const std::string q(30, '?');
    const std::vector<CasLettre> table = {
        {"12*4??", "??", "12*4", "", "??", 0},
        {"12??", "4?", "12", "4", "4?", 0},
        {"2 cm + 3 cm?", "?", "2 cm + 3 cm", "", "?", 1},
        {"12?", "4 m?", "12", "4 m", "4 m?", 1},
        {"12?ab", "?cd", "12", "", "?cd", 0},
        {"12?", "", "12", "", "", 0}, // gets pointsinterrogation, below
        {"12?", "7", "12", "7", "7", 0},
        {"_?", "?", "_", "", "?", 1},
    };
    for (const CasLettre& c : table) {
        SCOPED_TRACE(c.ligne0);
        etat.pointsinterrogation = q;
        etat.lignestexte[0] = c.ligne0;
        etat.lignestexte[1] = c.ligne1;
        etat.termes[1] = etat.termes[2] = "ancien";
        int16_t drapeau = -7;
        contientlettre(drapeau);
        EXPECT_EQ(drapeau, c.drapeau);
        EXPECT_EQ(etat.termes[1], c.terme1);
        EXPECT_EQ(etat.termes[2], c.terme2);
        std::string attendu = c.ligne1apres;
        if (std::string(c.ligne1).find('?') == std::string::npos) attendu += q;
        EXPECT_EQ(etat.lignestexte[1], attendu);
    }

    // An upper row without its "?" is not a row: only termes(1) is emptied.
    etat.lignestexte[0] = "AB";
    etat.lignestexte[1] = "cm";
    etat.termes[1] = etat.termes[2] = "ancien";
    int16_t drapeau = -7;
    contientlettre(drapeau);
    EXPECT_EQ(drapeau, 0);
    EXPECT_EQ(etat.termes[1], "");
    EXPECT_EQ(etat.termes[2], "ancien");
    EXPECT_EQ(etat.lignestexte[1], "cm");
}

TEST(Evaluateur, contientlettreThenEvaluerAsThePadDoes) {
    etat.pointsinterrogation = std::string(30, '?');
    etat.lignestexte[0] = cp1252("3,14×2,5²+12÷4") + etat.pointsinterrogation;
    etat.lignestexte[1] = etat.pointsinterrogation;
    int16_t drapeau = -7, code = -7;
    contientlettre(drapeau);
    ASSERT_EQ(drapeau, 0);
    evaluer(code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(etat.chaines[3], "22,625");
}
