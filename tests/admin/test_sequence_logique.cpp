// The sequence editor's decisions: the lesson-list key filter, the count label,
// the block of titles and the record a list is saved as.
#include "admin/sequenceslogique.h"
#include "platform/texte.h"
#include "students/sequences.h"

#include <gtest/gtest.h>

namespace {
// Each character of tape typed at the end of avant, as a teacher types it.
std::string taper(std::string avant, const std::string& tape) {
    for (char c : cp1252(tape)) {
        const int r = caractereliste(avant, static_cast<unsigned char>(c));
        if (r == 8 && !avant.empty())
            avant.pop_back();
        else if (r != 0 && r != 8)
            avant += static_cast<char>(r);
    }
    return avant;
}
} // namespace

TEST(SequenceFiltre, WhatATeacherTypesIsWhatTheListHolds) {
    struct Cas {
        const char* tape;
        const char* liste;
    };
    const Cas cas[] = {
        {"23, 45 à 48, 55", "23, 45 à 48, 55"},
        {"45-48", "45à48"},
        {"45a48, 50A52, 7À9", "45à48, 50à52, 7à9"},
        {"1  2", "1 "},     // a second blank, then a digit after "1 "
        {"1,,2", "1,2"},    // a comma right after a comma
        {"1, ,2", "1, ,2"}, // a comma may follow a blank
        {" 12", "12"},      // no blank at the start
        {"12x, b3;4", "12, 34"},
        {"1 àà 4", "1 à 4"}, // "à" after "à"
        {"1,à4", "1,4"},     // "à" after ","
        {"5 à 6,7", "5 à 6,7"},
        {"9\b8", "8"}, // Backspace always passes
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        EXPECT_EQ(taper("", c.tape), cp1252(c.liste));
    }
}

TEST(SequenceFiltre, EachRuleLooksAtWhatStandsBeforeTheCaret) {
    struct Cas {
        const char* avant;
        char tape;
        bool passe;
    };
    const Cas cas[] = {
        // With fewer than two characters before the caret, any of them passes.
        {"", '5', true},
        {"", ',', true},
        {"", ' ', false},
        {"1", ' ', true},
        {",", ',', true},
        {"à", '\xE0', true},
        // A digit: after ",", "à", a digit, ", " or "à ".
        {"12", '3', true},
        {"1,", '3', true},
        {"1à", '3', true},
        {"1, ", '3', true},
        {"1 à ", '3', true},
        {"12 ", '3', false},
        // "à": not after "à" or ","; "," after a digit or a blank; a blank not
        // after a blank.
        {"12", 'a', true},
        {"1 ", '-', true},
        {"1à", 'a', false},
        {"1,", 'a', false},
        {"12 ", ',', true},
        {"1à", ',', false},
        {"12", ' ', true},
        {"1 ", ' ', false},
        {"12", 'z', false},
        {"12", '.', false},
    };
    for (const Cas& c : cas) {
        const std::string avant = cp1252(c.avant);
        const int tape =
            c.tape == 'a' || c.tape == '-' ? c.tape : static_cast<unsigned char>(c.tape);
        SCOPED_TRACE(std::string(c.avant) + " + " + c.tape);
        const int r = caractereliste(avant, tape);
        EXPECT_EQ(r != 0, c.passe);
    }
    EXPECT_EQ(caractereliste("12", '-'), 0xE0);
    EXPECT_EQ(caractereliste("1\xE0", 8), 8);
}

TEST(SequenceFiltre, APastedTextKeepsWhatTheFilterTakes) {
    EXPECT_EQ(texteliste("", cp1252("  23,, 45-48;  55")), cp1252("23, 45à48 "));
    EXPECT_EQ(texteliste("1, ", "2"), "2");
    EXPECT_EQ(texteliste("1 ", cp1252(" à 2")), cp1252("à 2"));
}

TEST(SequenceFiltre, AnEditIsFoundBetweenTheOldTextAndTheNew) {
    struct Cas {
        const char* ancien;
        const char* nouveau;
        size_t debut;
        const char* retire;
        const char* insere;
    };
    const Cas cas[] = {
        {"12", "123", 2, "", "3"},
        {"13", "123", 1, "", "2"},
        {"1, 3", "1, 2, 3", 3, "", "2, "},
        {"45 48",
         "45\xE0"
         "48",
         2, " ", "\xE0"},
        {"123", "13", 1, "2", ""},
        {"", "7", 0, "", "7"},
        {"7", "7", 1, "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.ancien) + " -> " + c.nouveau);
        const Modification m = modification(c.ancien, c.nouveau);
        EXPECT_EQ(m.debut, c.debut);
        EXPECT_EQ(m.retire, c.retire);
        EXPECT_EQ(m.insere, c.insere);
    }
}

TEST(SequenceCompte, TheLabelCountsFromTwoLessonsOn) {
    struct Cas {
        const char* liste;
        const char* etiquette;
    };
    const Cas cas[] = {
        {"23, 45 à 48, 55", "Cette séquence compte 6 leçons."},
        {"48 à 45", "Cette séquence compte 4 leçons."},
        {"0, 600, 12", ""}, // one lesson
        {"", ""},
        {"1 à 60, 50 à 90", "Cette séquence compte 101 leçons."}, // overlaps count twice
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.liste);
        EXPECT_EQ(textecompte(nombrelecon(cp1252(c.liste)).nombre), cp1252(c.etiquette));
    }
}

TEST(SequenceEnregistrement, TheListIsSavedInItsNormalForm) {
    struct Cas {
        const char* champ;
        const char* normale;
    };
    const Cas cas[] = {
        {"23, 45 à 48, 55", " 23, 45 à 48, 55,"},
        {"48 à 45", " 45 à 48,"},
        {"0, 600, 12", " 12,"},
        {"", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champ);
        std::string attendu = cp1252(c.normale);
        attendu.resize(375, ' ');
        EXPECT_EQ(enregistrementliste(cp1252(c.champ)), attendu);
    }
    // A field filled to its 375 characters keeps every lesson: without its
    // blanks the normal form fits, its last comma aside.
    std::string plein;
    for (int n = 100; plein.size() + 4 <= 375; ++n)
        plein += (plein.empty() ? "" : ",") + std::to_string(n);
    plein.resize(375, ' ');
    ASSERT_EQ(plein.size(), 375u);
    const std::string r = enregistrementliste(plein);
    ASSERT_EQ(r.size(), 375u);
    EXPECT_EQ(fileliste(r), fileliste(plein));
}

TEST(SequenceTitres, ATitleHasItsSlotOf25Characters) {
    std::string titres;
    placertitre(titres, 12, "  Les polygones  ");
    ASSERT_EQ(titres.size(), 800u);
    EXPECT_EQ(titres.substr(275, 25), "Les polygones            ");
    EXPECT_EQ(titresequence(titres, 12), "Les polygones");
    placertitre(titres, 32, "Un titre bien plus long que vingt-cinq");
    EXPECT_EQ(titres.substr(775, 25), "Un titre bien plus long q");
    placertitre(titres, 1, "");
    EXPECT_EQ(titres.substr(0, 25), std::string(25, ' '));
    EXPECT_EQ(titres.substr(275, 25), "Les polygones            ");
    EXPECT_EQ(titresequence(titres, 0), "");
    EXPECT_EQ(titresequence(titres, 33), "");
    EXPECT_EQ(titresequence("court", 2), "");
}
