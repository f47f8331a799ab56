#include "students/feuille3.h"

#include "test_feuilles.h"

#include "students/menulecons.h"

#include <QImage>
#include <QLabel>

namespace {
// Carriage return plus line feed; the expected help text separates its paragraphs with two of
// them.
const std::string s = "\r\n";

struct Feuille3Ecran : EcranFeuilles {
    int identifications = 0;
    void enregistrerchoix() override {
        enregistrerecran("Feuille3", [] { return std::make_unique<Feuille3>(); });
        enregistrerecran("Feuille1", [this] {
            ++identifications;
            return std::make_unique<Bidon>();
        });
    }
    void SetUp() override {
        EcranFeuilles::SetUp();
        // The heading of the chosen menu; it becomes Label1's text and the end of the window
        // caption.
        etat.tampon = "CE2 - CM1";
        etat.typeaide = 0;
        // The chooser only shows itself from this screen state; the last test shows that with 4 it
        // stays hidden and the state is untouched.
        etat.ecranactif = 1;
        // The identification screen reads the menu file before the chooser opens.
        liremenu();
    }
    Feuille3& ouvrir() {
        ouvrirdansprincipale("Feuille3");
        // Valid only because enregistrerchoix registered a real Feuille3 under this name.
        return *static_cast<Feuille3*>(ecran("Feuille3"));
    }
    // Captions of the visible tiles in array order; hidden tiles are skipped, so a theme with no
    // lessons gives an empty vector.
    static std::vector<std::string> legendes(Feuille3& f) {
        std::vector<std::string> v;
        for (const Etiquette& e : f.Etiquette2)
            if (e.visible()) v.push_back(e.texte());
        return v;
    }
    // What a tile shows: its ground, and whether its ink is there.
    static QImage image(Etiquette& e) { return e.widget()->grab().toImage(); }
    // Samples inside the tile's border and packs red into the low byte, then green, then blue; a
    // pure red pixel gives 0x0000FF.
    static Couleur fond(Etiquette& e) {
        QRgb p = image(e).pixel(3, 3);
        return static_cast<Couleur>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
    }
    // Looks for an exact match anywhere but the 3-pixel margin, using the inverse of fond's
    // packing; blended edge pixels never match, so one pure pixel of the ink is needed.
    static bool encre(Etiquette& e, Couleur c) {
        QImage i = image(e);
        const QRgb v = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        for (int y = 3; y < i.height() - 3; ++y)
            for (int x = 3; x < i.width() - 3; ++x)
                if (i.pixel(x, y) == v) return true;
        return false;
    }
    // Only a press is sent; tiles react to the press alone.
    static void presser(Etiquette& e) { souris(e.widget(), QEvent::MouseButtonPress); }
};
} // namespace

// Expected results show the parsing rules. Trailing NULs are ignored, as are descending ranges,
// zero, negatives, incomplete ranges and words. Digits split by a space join into one number, so
// "1 2" gives 12. Values past 500 are dropped.
TEST(Feuille3Liste, ListsGiveTheTilesInTheirOrder) {
    struct Cas {
        std::string liste;
        std::vector<int> lecons;
    };
    std::string remplie = cp1252("3, 1 à 4");
    remplie.resize(160, '\0');
    const Cas cas[] = {
        {remplie, {3, 1, 2, 3, 4}},
        {cp1252("10 à 8"), {}},
        {"0, 5", {5}},
        {"-4, 6  ", {6}},
        {cp1252("1 2, 4 à 4"), {12, 4}},
        {cp1252("498 à 505, 7"), {498, 499, 500, 7}},
        {cp1252("9 à, trois, 8"), {8}},
        {"   ", {}},
        {std::string(160, '\0'), {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.liste);
        EXPECT_EQ(leconstheme(c.liste), c.lecons);
    }
    // The result is cut at 102 entries, so the range 1 to 120 yields 1 to 102.
    std::vector<int> cent = leconstheme(cp1252("1 à 120"));
    ASSERT_EQ(cent.size(), 102u);
    EXPECT_EQ(cent.back(), 102);
}

// A status is the character 48 plus the score, and '#' means never done. With criterion 0 the pass
// mark lies between 89 and 90. A score of 75 passes with criterion 3 but fails with criterion 1.
TEST(Feuille3Liste, StatusAgainstTheCriterion) {
    struct Cas {
        char statut;
        int critere;
        Resultat r;
    };
    const Cas cas[] = {
        {'#', 0, Resultat::jamais},
        {static_cast<char>(48 + 75), 1, Resultat::pasreussie},
        {static_cast<char>(48 + 75), 3, Resultat::reussie},
        {static_cast<char>(48 + 90), 0, Resultat::reussie},
        {static_cast<char>(48 + 89), 0, Resultat::pasreussie},
        {static_cast<char>(48 + 100), 0, Resultat::reussie},
        {static_cast<char>(48 + 5), 3, Resultat::pasreussie},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(resultatlecon(c.statut, c.critere), c.r) << c.critere << " " << int(c.statut);
}

// The values fit 200 per row short of thirteen rows of eight, capped at 2200. For example, 17
// tiles make 3 rows, giving 200 × 10 = 2000, and 97 tiles fill 13 rows, giving 0.
TEST(Feuille3Liste, ShortListsSitLower) {
    for (auto [n, bas] :
         {std::pair{1, 2200.0}, {8, 2200}, {9, 2200}, {17, 2000}, {96, 200}, {97, 0}, {102, 0}})
        EXPECT_EQ(decalagetuiles(n), bas) << n;
}

TEST_F(Feuille3Ecran, ThemesOfTheChosenMenuAreLaidOut) {
    Feuille3& f = ouvrir();
    // Opening the chooser moves the screen state from 1 to 3.
    EXPECT_EQ(etat.ecranactif, 3);
    EXPECT_EQ(fenetreprincipale()->fenetre.titre(), "Quadrivel -- CE2 - CM1");
    EXPECT_EQ(f.Label1.texte(), "CE2 - CM1");
    const char* const themes[6] = {"Dans le désordre", "Une leçon deux fois", "À rebours", "Zéro",
                                   "Cent vingt",       "Une rangée"};
    // Six themes: the first at 3540 - 6 x 260, one every 520, centred on 2700.
    for (int x = 0; x < 9; ++x) {
        SCOPED_TRACE(x);
        // There are nine theme buttons; those without a theme stay hidden.
        EXPECT_EQ(f.Command1[x].visible(), x < 6);
        if (x >= 6) continue;
        EXPECT_EQ(f.Command1[x].texte(), cp1252(themes[x]));
        EXPECT_DOUBLE_EQ(f.Command1[x].haut(), 1980 + 520.0 * x);
        EXPECT_DOUBLE_EQ(f.Command1[x].gauche() + f.Command1[x].largeur() / 2, 2700);
    }
    // The heading sits 500 above the first theme button.
    EXPECT_DOUBLE_EQ(f.Label1.haut(), 1480);
    EXPECT_FALSE(fenetreprincipale()->gestionnaire.actif());
    for (const Etiquette& t : f.Etiquette2)
        EXPECT_FALSE(t.visible());
    EXPECT_TRUE(f.Etiquette4[0].visible());
    EXPECT_TRUE(f.Etiquette4[1].visible());
    // A pupil's first name heads the caption.
    fermerecran("Feuille3");
    // Lets the close finish before the screen is opened again.
    traiterevenements();
    // A first name takes the place of the program name in the caption.
    etat.prenomeleve = "ANNE";
    ouvrir();
    EXPECT_EQ(fenetreprincipale()->fenetre.titre(), "ANNE -- CE2 - CM1");
}

TEST_F(Feuille3Ecran, ALongHeadingGetsASmallerFontAtEveryScale) {
    for (int largeur : {1024, 2560}) {
        // Two screen widths check that both the full size and its floor follow etat.echelle.
        simulerecran({largeur, largeur * 3 / 4, 15});
        // The main window is rebuilt so that the new simulated screen sets the scale.
        detruirefenetreprincipale();
        activer();
        const double e = etat.echelle;
        SCOPED_TRACE(e);
        etat.ecranactif = 1;
        etat.tampon = "CE2";
        Feuille3& court = ouvrir();
        const int grand = court.Label1.widget()->font().pixelSize();
        EXPECT_NEAR(grand, 14 * 20 * e / 15, 1);
        fermerecran("Feuille3");
        traiterevenements();
        etat.ecranactif = 1;
        etat.tampon = cp1252("Cours élémentaire deuxième année et cours moyen");
        Feuille3& f = ouvrir();
        const int petit = f.Label1.widget()->font().pixelSize();
        EXPECT_LT(petit, grand);
        // The long heading shrinks but not below 8 on the same scale on which the short one gets
        // 14.
        EXPECT_GE(petit, static_cast<int>(8 * 20 * e / 15));
        fermerecran("Feuille3");
        traiterevenements();
    }
}

TEST_F(Feuille3Ecran, ThemeShowsItsLessonsAsTiles) {
    Feuille3& f = ouvrir();
    f.Command1_clic(1); // 3, 1 à 4
    EXPECT_EQ(legendes(f), (std::vector<std::string>{"3", "1", "2", "3", "4"}));
    // One row, moved down by the cap.
    for (int n = 0; n < 5; ++n) {
        // Tiles stand 630 apart from 4480. Five lessons fill one row, so the 2200 offset applies.
        EXPECT_DOUBLE_EQ(f.Etiquette2[n].gauche(), 4480 + 630.0 * n);
        EXPECT_DOUBLE_EQ(f.Etiquette2[n].haut(), 700 + 2200);
    }
    f.Command1_clic(2); // 10 à 8
    EXPECT_TRUE(legendes(f).empty());
    f.Command1_clic(3); // 0, 5
    EXPECT_EQ(legendes(f), std::vector<std::string>{"5"});
    f.Command1_clic(4); // 1 à 120
    std::vector<std::string> v = legendes(f);
    ASSERT_EQ(v.size(), 102u);
    EXPECT_EQ(v.back(), "102");
    // Thirteen rows, the last one with six tiles, not moved.
    EXPECT_DOUBLE_EQ(f.Etiquette2[101].haut(), 12 * 400 + 700);
    EXPECT_DOUBLE_EQ(f.Etiquette2[101].gauche(), 4480 + 5 * 630);
    // Tiles past the list stay hidden.
    EXPECT_FALSE(f.Etiquette2[102].visible());
}

TEST_F(Feuille3Ecran, TilesAreColouredByResultsAndTheCriterion) {
    // All 505 lessons start as never done; index lesson − 1 then gives lesson 5 a score of 75 and
    // lesson 7 a score of 100.
    etat.etatlecons.assign(505, '#');
    etat.etatlecons[5 - 1] = static_cast<char>(48 + 75);
    etat.etatlecons[7 - 1] = static_cast<char>(48 + 100);
    struct Cas {
        int16_t critere;
        Couleur lecon5;
        bool souligne5;
    };
    // Score 75 fails criterion 1, so the tile gets red underlined ink; it passes criterion 3, so
    // the ink is plain black, matching resultatlecon.
    for (const Cas& c : {Cas{1, rouge, true}, Cas{3, noir, false}}) {
        SCOPED_TRACE(c.critere);
        etat.critere = c.critere;
        etat.ecranactif = 1;
        Feuille3& f = ouvrir();
        f.Command1_clic(5); // 1 à 8
        Etiquette& cinq = f.Etiquette2[4];
        EXPECT_EQ(cinq.texte(), "5");
        // The ground stays the tile colour whatever the result, because the result only changes
        // the ink.
        EXPECT_EQ(fond(cinq), couleurtuile);
        EXPECT_TRUE(encre(cinq, c.lecon5));
        EXPECT_EQ(cinq.widget()->font().underline(), c.souligne5);
        // Never finished: yellow; finished with 100: black.
        EXPECT_TRUE(encre(f.Etiquette2[0], jaune));
        EXPECT_FALSE(f.Etiquette2[0].widget()->font().underline());
        EXPECT_TRUE(encre(f.Etiquette2[6], noir));
        fermerecran("Feuille3");
        traiterevenements();
    }
}

TEST_F(Feuille3Ecran, ClickingATileTogglesItsSelection) {
    Feuille3& f = ouvrir();
    f.Command1_clic(5);
    Etiquette& t = f.Etiquette2[2];
    presser(t);
    EXPECT_EQ(fond(t), couleurchoisie);
    presser(t);
    EXPECT_EQ(fond(t), couleurtuile);
    // Another theme shows its own tiles, unselected; back to the first
    // theme, its selection is there again.
    presser(t);
    f.Command1_clic(1);
    // The same tile widget now shows another theme's lesson, so its ground is reset.
    EXPECT_EQ(fond(t), couleurtuile);
    f.Command1_clic(5);
    EXPECT_EQ(fond(t), couleurchoisie);
}

TEST_F(Feuille3Ecran, ContinuePlaysTheSelectedTilesInTileOrder) {
    struct Cas {
        int theme;
        std::vector<int> cliques;
        std::string file;
    };
    // The queue is three digits per lesson and follows tile order, not click order: clicking tiles
    // 4, 2 and 1 gives 1, 2, 4. A lesson listed twice is queued twice.
    const Cas cas[] = {
        {0, {1, 0}, "012007"}, // 12, 7: tile 7 first, then 12
        {1, {3, 0}, "003003"}, // the lesson that is there twice
        {1, {4, 2, 1}, "001002004"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.file);
        etat.ecranactif = 1;
        lecons.clear();
        Feuille3& f = ouvrir();
        f.Command1_clic(c.theme);
        for (int n : c.cliques)
            presser(f.Etiquette2[n]);
        // "Continue" is the first picture button.
        souris(f.Image5[0].widget(), QEvent::MouseButtonPress);
        souris(f.Image5[0].widget(), QEvent::MouseButtonRelease);
        EXPECT_EQ(etat.filelecons, c.file);
        EXPECT_EQ(etat.positionfile, 0);
        // The player opens once, on the first lesson of the queue.
        EXPECT_EQ(lecons, std::vector<int>{std::stoi(c.file.substr(0, 3))});
        EXPECT_FALSE(ecranouvert("Feuille3"));
        EXPECT_TRUE(messages.vus.empty());
        fermerecran("Feuille4");
        traiterevenements();
    }
}

// Tiles selected under one theme stay selected when another theme is opened
// and again when the pupil comes back; "Continue" plays them all, theme by
// theme in the order he selected in them.
TEST_F(Feuille3Ecran, SelectionsAreKeptAcrossThemesUntilContinue) {
    etat.ecranactif = 1;
    lecons.clear();
    Feuille3& f = ouvrir();
    f.Command1_clic(1);
    // This tile shows lesson 1 under theme index 1.
    presser(f.Etiquette2[1]); // lesson 1 of theme 2's 3, 1, 2, 3, 4
    f.Command1_clic(0);
    EXPECT_EQ(fond(f.Etiquette2[1]), couleurtuile);
    presser(f.Etiquette2[0]); // lesson 12
    f.Command1_clic(1);
    EXPECT_EQ(fond(f.Etiquette2[1]), couleurchoisie);
    // Tile 0, chosen under theme 0, is not drawn as chosen under this theme.
    EXPECT_EQ(fond(f.Etiquette2[0]), couleurtuile);
    souris(f.Image5[0].widget(), QEvent::MouseButtonPress);
    souris(f.Image5[0].widget(), QEvent::MouseButtonRelease);
    EXPECT_EQ(etat.filelecons, "001012");
    fermerecran("Feuille4");
    traiterevenements();
}

TEST_F(Feuille3Ecran, ContinueWithNothingChosenExplainsHowToChoose) {
    Feuille3& f = ouvrir();
    // Called once before any theme is chosen and once after a theme with no tile pressed; both
    // calls give the same help.
    f.validerchoix();
    f.Command1_clic(0);
    f.validerchoix();
    const std::string aide =
        cp1252("Pour choisir une leçon, il faut cliquer sur son numéro avec la souris.") + s + s +
        cp1252(
            "Pour annuler une leçon déjà choisie, il suffit de la sélectionner une seconde fois.") +
        s + s + "On peut effectuer plusieurs choix." + s + s +
        "Pour faire les exercices choisis, cliquer sur le bouton CONTINUE avec la souris.";
    EXPECT_EQ(textes(), std::vector<std::string>(2, aide));
    // Neither call opens the player, and the chooser stays open.
    EXPECT_EQ(etat.erreurfichier, 2);
    EXPECT_TRUE(ecranouvert("Feuille3"));
    EXPECT_TRUE(lecons.empty());
    // The same text from the Aide menu.
    fenetreprincipale()->aide.onclic();
    EXPECT_EQ(textes(), std::vector<std::string>{aide});
}

TEST_F(Feuille3Ecran, PictureButtonsLookPressedThenAct) {
    Feuille3& f = ouvrir();
    // The timer writes the captions under the pictures.
    f.Minuterie1_tick();
    // The timer wrote the captions under the pictures: black text low in them.
    for (int i : {0, 1}) {
        Dessin& d = f.Image5[i];
        int noirs = 0;
        // Only the band from 46/65 of the height down is scanned, where the caption lies.
        for (int y = d.hauteurpixels() * 46 / 65; y < d.hauteurpixels(); ++y)
            for (int x = 0; x < d.largeurpixels(); ++x)
                noirs += d.pixel(x, y) == noir;
        EXPECT_GT(noirs, 10) << i;
    }
    Dessin& annule = f.Image5[1];
    const Couleur avant = annule.pixel(5, 5);
    souris(annule.widget(), QEvent::MouseButtonPress);
    // A press inverts the colour bits of the picture; the release restores them.
    EXPECT_EQ(annule.pixel(5, 5), avant ^ 0xFFFFFFu);
    EXPECT_EQ(identifications, 0);
    souris(annule.widget(), QEvent::MouseButtonRelease);
    EXPECT_EQ(annule.pixel(5, 5), avant);
    // Cancel builds the identification screen on release, not on press.
    EXPECT_EQ(identifications, 1);
    EXPECT_FALSE(ecranouvert("Feuille3"));

    etat.ecranactif = 1;
    Feuille3& g = ouvrir();
    EXPECT_NE(g.Image5[2].pixel(3, 3), 0u); // the exit picture
    souris(g.Image5[2].widget(), QEvent::MouseButtonPress);
    souris(g.Image5[2].widget(), QEvent::MouseButtonRelease);
    // The exit picture runs the end-of-program hook once and closes the chooser.
    EXPECT_EQ(fins, 1);
    EXPECT_FALSE(ecranouvert("Feuille3"));
}

TEST_F(Feuille3Ecran, MovingOverTheChooserClosesTheLearningReport) {
    Feuille3& f = ouvrir();
    f.Minuterie1_tick();
    ouvrirecran("resultat");
    // Marks the report as open, so the move has something to close.
    etat.bilanouvert = 1;
    QWidget* w = f.fenetre.interieur();
    QPointF p(10, 10);
    QMouseEvent m(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &m);
    EXPECT_FALSE(ecranouvert("resultat"));
    EXPECT_EQ(etat.bilanouvert, 0);
    // Closing the report restarts the timer that writes the captions.
    EXPECT_TRUE(f.Minuterie1.actif()); // the captions are written again
}

TEST_F(Feuille3Ecran, NotOpenedOverThePlayer) {
    // State 4 is the lesson player; opening the chooser over it leaves the state alone and keeps
    // the window hidden.
    etat.ecranactif = 4;
    Feuille3& f = ouvrir();
    EXPECT_EQ(etat.ecranactif, 4);
    EXPECT_FALSE(f.fenetre.visible());
}
