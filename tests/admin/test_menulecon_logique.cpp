// The lesson menu editor's decisions: the slots of its fields, what they show
// and store, and the check of a theme's lesson list.
#include "admin/menuslogique.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

// Both editors judge a list by one rule; every refusal names what it refuses
// and says why. Here lessons 450 to 460 are not written.
TEST(ListeLecons, ListsAreAcceptedOrRefusedWithTheirPieceAndWhy) {
    const LeconJouable jouable = [](int n) { return n < 450 || n > 460; };
    struct Cas {
        const char* liste;
        int nombre;          // when accepted
        const char* message; // "" accepted
    };
    const std::string pas = "Les leçons suivantes ne sont pas acceptées : ";
    const Cas cas[] = {
        {"23, 45 à 48, 55", 6, ""},
        {"48 à 45", 0, "48 à 45.\r\nLe premier numéro doit être le plus petit (45 à 48)."},
        {"0, 12", 0, "0.\r\nLes leçons sont numérotées de 1 à 500."},
        {"12, 501", 0, "501.\r\nLes leçons sont numérotées de 1 à 500."},
        {"12, 600", 0, "600.\r\nLes leçons sont numérotées de 1 à 500."},
        {"12, 5 à 501", 0, "5 à 501.\r\nLes leçons sont numérotées de 1 à 500."},
        {"12, 5 à", 0, "5 à.\r\nÉcrire un numéro de leçon, ou deux numéros unis par « à » (exemple : 45 à 48)."},
        {"450", 0, "450.\r\nCette leçon n'existe pas : aucun item n'y est écrit."},
        {"440 à 470", 0,
         "450, 451, 452, 453, 454, 455, ....\r\nCes leçons n'existent pas : aucun item n'y est écrit."},
        {"7, , 9", 2, ""}, // an empty piece between two commas is skipped
        {"7,,9,", 2, ""},
        {"", 0, ""},
        {"1 à 100", 100, ""},
        {"1 à 101", 0, "*Un thème ne doit pas contenir plus de 100 leçons."},
        {"1 à 60, 50 à 90", 0, "*Un thème ne doit pas contenir plus de 100 leçons."},
        {"1 à 50, 1 à 50", 100, ""},
        {"500", 1, ""},
        {"1 à 5 à 9", 0, "1 à 5 à 9.\r\nÉcrire un numéro de leçon, ou deux numéros unis par « à » (exemple : 45 à 48)."},
        // The piece is quoted trimmed and cut to 30 characters.
        {"3,   1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7  ", 0,
         "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5.\r\nÉcrire un numéro de leçon, ou deux numéros unis par « à » (exemple : 45 à 48)."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.liste);
        const VerificationListe v = verifierlistemenu(cp1252(c.liste), jouable);
        EXPECT_EQ(v.acceptee, *c.message == 0);
        const std::string attendu =
            *c.message == '*' ? std::string(c.message + 1) : *c.message ? pas + c.message : "";
        EXPECT_EQ(v.message, cp1252(attendu));
        if (v.acceptee) {
            EXPECT_EQ(v.nombre, c.nombre);
        }
    }
    // The sequence editor's lists follow the same rule, without the theme's
    // limit.
    EXPECT_TRUE(verifierliste(cp1252("1 à 101"), jouable).acceptee);
    EXPECT_EQ(verifierliste(cp1252("12, 600"), jouable).message,
              verifierlistemenu(cp1252("12, 600"), jouable).message);
    // A stored slot: blanks, then character 0 and whatever follows it.
    std::string slot = cp1252("23, 45 à 48");
    slot.resize(40, ' ');
    slot += std::string(1, '\0') + "0, 999";
    EXPECT_TRUE(verifierlistemenu(slot, jouable).acceptee);
    EXPECT_EQ(verifierlistemenu(slot, jouable).nombre, 5);
}

TEST(MenuChamps, EachFieldHasItsSlot) {
    EXPECT_EQ(indexmenu(1, 0), 0);
    EXPECT_EQ(indexmenu(1, 1), 1);
    EXPECT_EQ(indexmenu(1, 2), 1);
    EXPECT_EQ(indexmenu(3, 0), 20);
    EXPECT_EQ(indexmenu(3, 5), 23);
    EXPECT_EQ(indexmenu(3, 6), 23);
    EXPECT_EQ(indexmenu(9, 18), 89);
    for (int c : {2, 4, 18})
        EXPECT_TRUE(champliste(c)) << c;
    for (int c : {0, 1, 3, 17})
        EXPECT_FALSE(champliste(c)) << c;
}

TEST(MenuChamps, WhatAFieldShowsAndStores) {
    EXPECT_EQ(titrestocke("  CM1 et CM2"), "CM1 et CM2          ");
    EXPECT_EQ(titrestocke("Un titre de plus de vingt"), "Un titre de plus de ");
    EXPECT_EQ(titrestocke(""), std::string(20, ' '));
    const std::string l = listestockee("  1 \xE0 4");
    ASSERT_EQ(l.size(), 160u);
    EXPECT_EQ(l.substr(0, 6), "1 \xE0 4 ");
    EXPECT_EQ(titreaffiche("  Les angles   "), "Les angles");
    EXPECT_EQ(titreaffiche(std::string("Aires\0xyz", 9)), "Aires");
    EXPECT_EQ(listeaffichee(std::string(" 1, 2   \0\0\0", 11)), " 1, 2");
    for (int c : {243, 242, 174, 175})
        EXPECT_EQ(caracteretitremenu(c), 0) << c;
    for (int c : {int{'a'}, 0xE9, int{' '}, int{','}, 8})
        EXPECT_EQ(caracteretitremenu(c), c) << c;
}
