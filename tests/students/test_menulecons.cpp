// The lesson menu file: its reader into titresmenu and listesmenu, and the
// writers' form.
#include "core/etat.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/menulecons.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {
// A list slot as the reader leaves it: the list, then character 0 to 160.
std::string emplacement(const std::string& liste) {
    // Copied then resized, so a longer list is cut to longueurlistemenu characters and a shorter
    // one is padded with zero bytes; comparing whole strings then checks the padding too.
    std::string s = liste;
    s.resize(longueurlistemenu, '\0');
    return s;
}

class MenuFichier : public ::testing::Test {
  protected:
    void SetUp() override { initialiseretat(); }
    DossierTemporaire dossier;
};
} // namespace

// Slots go ten per menu: menu m's title sits at 10*(m-1) and its themes 1 to 9 follow it. So slot
// 31 is menu 4's first theme and slot 39 its ninth, and menu 4's title at 30 is empty while its
// themes still land.
TEST_F(MenuFichier, AMenuWithoutTitleStillHasItsThemesInItsSlots) {
    dossier.ecrire("menu.tou", donneestest("lecons/menu4vide.tou"));
    liremenu();
    EXPECT_EQ(etat.erreurfichier, 0);
    EXPECT_EQ(etat.titresmenu[0], "CE2");
    EXPECT_EQ(etat.titresmenu[1], "Longueurs");
    EXPECT_EQ(etat.listesmenu[1], emplacement("1 \xE0 4"));
    EXPECT_EQ(etat.titresmenu[2], "");
    EXPECT_EQ(etat.listesmenu[2], emplacement(""));
    EXPECT_EQ(etat.titresmenu[3], "Aires");
    EXPECT_EQ(etat.listesmenu[3], emplacement("5, 6"));
    EXPECT_EQ(etat.titresmenu[10], "");
    EXPECT_EQ(etat.titresmenu[30], "");
    EXPECT_EQ(etat.titresmenu[31], "Angles");
    EXPECT_EQ(etat.listesmenu[31], emplacement("9 \xE0 12"));
    EXPECT_EQ(etat.titresmenu[32], "Cubes");
    EXPECT_EQ(etat.listesmenu[32], emplacement("13"));
    EXPECT_EQ(etat.titresmenu[39], "Neuvi\xE8me");
    EXPECT_EQ(etat.listesmenu[39], emplacement("16"));
    EXPECT_EQ(etat.titresmenu[90], "");
}

TEST_F(MenuFichier, TheWritersFormByteForByte) {
    for (auto& t : etat.titresmenu)
        t.clear();
    for (auto& l : etat.listesmenu)
        l = emplacement("");
    etat.titresmenu[0] = "CM1   ";
    etat.titresmenu[1] = " Aires ";
    etat.listesmenu[1] = emplacement("5 \xE0 8  ");
    etat.titresmenu[89] = "Th\xE8me \xAE"
                          "9\xAF\r\n";
    etat.listesmenu[89] = emplacement("1, 2");
    etat.titresmenu[90] = "fin";
    // Nine empty themes, each an empty title pair and an empty list pair of 0xAE and 0xAF bytes.
    const std::string vides18 = [] {
        std::string s;
        for (int i = 0; i < 18; ++i)
            s += "\xAE\xAF";
        return s;
    }();
    // Menu 1 has one theme written, so substr(4) drops that theme's two empty pairs. The literals
    // are split so that a following digit does not join the hex escape.
    std::string attendu = "\xF3"
                          "1CM1\xF2\xAE Aires\xAF\xAE"
                          "5 \xE0 8\xAF" +
                          vides18.substr(4);
    for (int m = 2; m <= 8; ++m)
        attendu += "\xF3" + std::to_string(m) + "\xF2" + vides18;
    // Menu 9's theme 9 comes after eight empty themes; its title loses the 0xAE, 0xAF and line-end
    // bytes, and its list loses its padding.
    attendu += "\xF3"
               "9\xF2" +
               vides18.substr(4) + "\xAETh\xE8me 9\xAF\xAE" + "1, 2\xAF";
    // Menu 10 carries only its title, then the file's single line end.
    attendu += "\xF3"
               "10fin\xF2\r\n";
    EXPECT_EQ(textemenu(), attendu);
    etat.menulu.clear(); // nothing read: every menu is this copy's
    ASSERT_EQ(sauvermenu().issue, Changement::faite);
    EXPECT_EQ(dossier.lire("menu.tou"), attendu);
    // Read back: the same menu, titles trimmed.
    liremenu();
    EXPECT_EQ(etat.titresmenu[0], "CM1");
    EXPECT_EQ(etat.titresmenu[1], "Aires");
    EXPECT_EQ(etat.listesmenu[1], emplacement("5 \xE0 8"));
    EXPECT_EQ(etat.titresmenu[89], "Th\xE8me 9");
    // Slot 90's title is written as "fin" but is not read back.
    EXPECT_EQ(etat.titresmenu[90], "");
}

TEST_F(MenuFichier, TheShippedMenuReadsAndIsWrittenBackUnchanged) {
    std::string f;
    ASSERT_TRUE(lirefichier(cp1252(QUADRIVEL_DATA) + separateur + "menu.tou", f));
    dossier.ecrire("menu.tou", f);
    liremenu();
    EXPECT_FALSE(etat.titresmenu[0].empty());
    EXPECT_FALSE(etat.titresmenu[10].empty());
    EXPECT_NE(etat.listesmenu[1][0], '\0');
    // The shipped file is already byte for byte in the writers' form, so any change to textemenu
    // shows here.
    EXPECT_EQ(textemenu(), f);
}

TEST_F(MenuFichier, DamagedMenusStayInTheirOwnSlots) {
    // Menu 2 has two themes only and menu 3 follows at once; the file has no
    // line end; menu 3's list is longer than a slot.
    dossier.ecrire("menu.tou", donneestest("lecons/menuabime.tou"));
    liremenu();
    EXPECT_EQ(etat.titresmenu[9], "A");
    EXPECT_EQ(etat.titresmenu[10], "Deux");
    EXPECT_EQ(etat.titresmenu[11], "B1");
    EXPECT_EQ(etat.listesmenu[11], emplacement("2"));
    EXPECT_EQ(etat.titresmenu[12], "B2");
    EXPECT_EQ(etat.listesmenu[12], emplacement("3"));
    // Menu 2 stops after two themes, so slot 13 stays empty and menu 3 still starts at slot 20.
    EXPECT_EQ(etat.titresmenu[13], "");
    EXPECT_EQ(etat.titresmenu[20], "Trois");
    EXPECT_EQ(etat.titresmenu[21], "C1");
    std::string longue;
    // Seventy "7, " make 210 characters; the slot keeps the first 160, with no padding left.
    for (int i = 0; i < 70; ++i)
        longue += "7, ";
    EXPECT_EQ(etat.listesmenu[21], longue.substr(0, 160));
}

TEST_F(MenuFichier, OnlyTheFirstLineIsTheMenuAndACutFileKeepsWhatItHas) {
    std::string f = donneestest("lecons/menu4vide.tou");
    const size_t menu4 = f.find("\xF3"
                                "4");
    ASSERT_NE(menu4, std::string::npos);
    // Cut inside menu 4's second theme: its first theme is whole.
    const size_t coupe = f.find("Cubes");
    // The read keeps every theme before the cut: slot 31 is whole and slot 32 stays empty.
    dossier.ecrire("menu.tou", f.substr(0, coupe));
    liremenu();
    EXPECT_EQ(etat.titresmenu[0], "CE2");
    EXPECT_EQ(etat.titresmenu[31], "Angles");
    EXPECT_EQ(etat.titresmenu[32], "");

    // With a line end before menu 4, only the first line is read: menus 1 to 3 fill and menu 4's
    // slots stay empty.
    dossier.ecrire("menu.tou", f.substr(0, menu4) + "\r\n" + f.substr(menu4));
    liremenu();
    EXPECT_EQ(etat.titresmenu[3], "Aires");
    EXPECT_EQ(etat.titresmenu[31], "");
}

TEST_F(MenuFichier, EveryReadStartsFromAnEmptyMenu) {
    // Stale values set before a read that finds no menu.tou must be cleared, and erreurfichier
    // becomes 1.
    etat.titresmenu[5] = "ancien";
    etat.listesmenu[5] = emplacement("1");
    liremenu(); // no file
    EXPECT_EQ(etat.erreurfichier, 1);
    for (int i = 0; i <= 90; ++i) {
        EXPECT_EQ(etat.titresmenu[i], "") << i;
        EXPECT_EQ(etat.listesmenu[i], emplacement("")) << i;
    }
}

TEST_F(MenuFichier, NoiseReadsIntoTheSlotsAndWritesBackStably) {
    // A fixed seed keeps the fifty noise strings the same on every run.
    std::mt19937 hasard(3);
    // Plenty of markers and digits, so that the reader has work to do.
    const std::string alphabet("\xF3\xF2\xAE\xAF\xAE\xAF"
                               "123456789 ,\xE0xy\x00",
                               21);
    // The length 21 is given so that the final zero byte belongs to the alphabet; the markers
    // appear twice to weigh them.
    for (int essai = 0; essai < 50; ++essai) {
        std::string bruit(2000, ' ');
        for (char& c : bruit)
            c = alphabet[hasard() % alphabet.size()];
        analysermenu(bruit);
        for (int i = 0; i <= 90; ++i)
            ASSERT_EQ(etat.listesmenu[i].size(), 160u);
        // Whatever was read, the writers' form of it reads back as itself.
        analysermenu(textemenu());
        const std::string ecrit = textemenu();
        ASSERT_EQ(std::count(ecrit.begin(), ecrit.end(), '\xF3'), 10);
        ASSERT_EQ(std::count(ecrit.begin(), ecrit.end(), '\xAE'), 162);
        analysermenu(ecrit);
        ASSERT_EQ(textemenu(), ecrit);
    }
}
