// Item text markup: what a line shows, where its bars fall, the alignment of
// the two rows of an expression, and the drawing on a surface probed pixel by
// pixel at scale 1 and 2.5.
#include "core/etat.h"
#include "engine/balisage.h"
#include "engine/joueur.h"
#include "engine/rendu.h"
#include "outils.h"
#include "platform/controles.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// Thirty '?' stand for the empty cells that pad each expression row; the functions below count and
// trim them, as rangeevide and longueurrangee show.
const std::string pq(30, '?');

TEST(Balisage, SignesEtCrochetsDansLeTexteMontre) {
    struct Cas {
        const char* ligne;
        const char* montre; // UTF-8
        int barres;
    };
    // Markup characters are replaced in the shown text, and each closed pair or root sign counts
    // as one bar; an unclosed { gives no bar and does not stay open, unlike [.
    const Cas cas[] = {
        {"3*4", "3×4", 0},
        {"8/2", "8÷2", 0},
        {"[Résous] le problème.", "Résous  le problème.", 1},
        {"Le {AB} vaut", "Le  AB  vaut", 1},
        {"Aire = 12 cm²", "Aire = 12 cm²", 0},
        {"V = 2*ã cm³", "V = 2×¯ cm³", 0},
        {"þ16 = 4", "¯16 = 4", 1},
        {"un { sans fin", "un   sans fin", 0},
    };
    for (const Cas& c : cas) {
        bool ouvert = false;
        // ouvert carries an underline still open from the previous line into this one and reports
        // whether it is open after it.
        LigneAnalysee a = analyserligne(cp1252(c.ligne), ouvert);
        EXPECT_EQ(a.montre, cp1252(c.montre)) << c.ligne;
        EXPECT_EQ(static_cast<int>(a.barres.size()), c.barres) << c.ligne;
        EXPECT_FALSE(ouvert) << c.ligne;
    }
}

TEST(Balisage, SoulignementQuiTraverseDeuxLignes) {
    bool ouvert = false;
    // The prefixes are shown text, markup blanks included, so the renderer can measure where the
    // bar starts and ends.
    LigneAnalysee a = analyserligne("Le segment [AB", ouvert);
    ASSERT_EQ(a.barres.size(), 1u);
    EXPECT_EQ(a.barres[0].prefixedebut, "Le segment  ");
    EXPECT_EQ(a.barres[0].prefixefin, "Le segment  AB");
    EXPECT_TRUE(ouvert);
    // Called with ouvert still true, so the bar starts at the line start and ends at the ].
    LigneAnalysee b = analyserligne("mesure 5 cm] et plus", ouvert);
    ASSERT_EQ(b.barres.size(), 1u);
    EXPECT_TRUE(b.barres[0].debutligne);
    EXPECT_EQ(b.barres[0].prefixefin, "mesure 5 cm");
    EXPECT_FALSE(ouvert);
}

TEST(Balisage, BarreDeRacineJusquAuSigneEgal) {
    bool ouvert = false;
    struct Cas {
        std::string ligne, fin;
    };
    for (const Cas& c : {Cas{"\xFE"
                             "16 = 4",
                             "\xFE"
                             "16 "},
                         Cas{"\xFE"
                             "25  plus",
                             "\xFE"
                             "25"},
                         Cas{"2\xFE"
                             "9",
                             "2\xFE"
                             "9"}}) {
        // In the first case the end prefix keeps the blank before =; in the second it stops before
        // the two blanks; in the third it runs to the line end.
        LigneAnalysee a = analyserligne(c.ligne, ouvert);
        ASSERT_EQ(a.barres.size(), 1u) << c.ligne;
        EXPECT_EQ(a.barres[0].genre, Barre::racine);
        EXPECT_EQ(a.barres[0].prefixefin, c.fin) << c.ligne;
    }
}

TEST(Balisage, AlignementDesSignesEgal) {
    struct Cas {
        std::string haut, bas, hautattendu, basattendu;
    };
    // Blanks go before the shorter side's = ("1=2" over "345=6" gives "1  =2"); a row with no =
    // gets a blank and an = in place of one '?' ("4" becomes "4 ="); a lone lower = is blanked; a
    // run of blanks before = shrinks so both = stand in the same column.
    const Cas cas[] = {
        {"3=6" + pq, "4=8" + pq, "3=6" + pq, "4=8" + pq},
        {"12=3" + pq, "4" + pq, "12=3" + pq, "4 =" + pq.substr(1)},
        {"5+3=" + pq, pq, "5+3=" + pq, pq},
        {"3" + pq, "4=" + pq, "3" + pq, "4 " + pq},
        {"1=2" + pq, "345=6" + pq, "1  =2" + pq, "345=6" + pq},
        {"7   =1" + pq, "2=5" + pq, "7 =1" + pq, "2 =5" + pq},
    };
    for (const Cas& c : cas) {
        std::string h = c.haut, b = c.bas;
        alignerrangees(h, b);
        EXPECT_EQ(h, c.hautattendu) << c.haut << " / " << c.bas;
        EXPECT_EQ(b, c.basattendu) << c.haut << " / " << c.bas;
    }
}

TEST(Balisage, FractionsEtLeursBarres) {
    // Cells are 150 units wide: the bars cover the cells on each side of the =, cells 0 and 2, so
    // 0–150 and 300–450, and none spans the = itself.
    FractionPreparee f = preparerfraction("3=6" + pq, "4=8" + pq, pq);
    EXPECT_EQ(f.textehaut, "3=6");
    EXPECT_EQ(f.textebas, "4 8"); // the lower "=" is not shown
    ASSERT_EQ(f.barres.size(), 2u);
    EXPECT_EQ(f.barres[0].debut, 0);
    EXPECT_EQ(f.barres[0].fin, 150);
    EXPECT_EQ(f.barres[1].debut, 300);
    EXPECT_EQ(f.barres[1].fin, 450);
    // With an empty lower row there is no fraction, so no bar.
    FractionPreparee g = preparerfraction("5+3=" + pq, pq, pq);
    EXPECT_FALSE(g.rangeebasse);
    EXPECT_TRUE(g.barres.empty());
    // "3" over "45": the upper row is padded to two cells and the single bar spans both, 0–300.
    FractionPreparee h = preparerfraction("3" + pq, "45" + pq, pq);
    EXPECT_EQ(h.textehaut, "3 "); // the upper row is as long as the lower one
    ASSERT_EQ(h.barres.size(), 1u);
    EXPECT_EQ(h.barres[0].fin, 300);
}

TEST(Balisage, EditionDUneRangee) {
    // Inserting at index 1 shifts the rest right and keeps the trailing '?'.
    EXPECT_EQ(inserer("12?", 1, '5'), "152?");
    EXPECT_EQ(supprimer("152" + pq, 2, 26), "12" + pq.substr(0, 26));
    EXPECT_EQ(longueurrangee("12*4???"), 4);
    EXPECT_TRUE(rangeevide("   ??"));
    std::string longue(100, 'x');
    // 3 characters before the cursor, the inserted one and 50 after make 54.
    EXPECT_EQ(inserer(longue, 3, '1').size(), 54u); // 50 kept after the cursor
}

// A surface standing for the player, with its strips, at a given scale.
struct Rendu : ::testing::TestWithParam<double> {
    // The player state is pointed at this window, its 13 strip pairs and figure box, all owned
    // here; TearDown resets the player first so it holds no pointer to the drawings it then frees.
    std::unique_ptr<Fenetre> f;
    std::array<std::unique_ptr<Dessin>, 13> noires, blanches;
    std::unique_ptr<Dessin> figure;
    double e = 1;

    void SetUp() override {
        etat = Etat{};
        initialiseretat();
        e = GetParam();
        etat.echelle = static_cast<float>(e);
        f = std::make_unique<Fenetre>(nullptr, 9570, 6900, e);
        f->couleurfond(grisclair);
        // Arial at 10 × e; the widths measured below with largeurtexte use this font.
        f->police(Police{"Arial", 10 * e, true, false});
        f->textetransparent(true);
        Joueur& j = joueur();
        j = Joueur{};
        j.feuille = f.get();
        for (size_t i = 0; i < 13; ++i) {
            noires[i] = std::make_unique<Dessin>(*f);
            blanches[i] = std::make_unique<Dessin>(*f);
            noires[i]->placer(-5100, 0, 4500, 300);
            blanches[i]->placer(-5100, 0, 4500, 300);
            preparerbandes(*noires[i], *blanches[i]);
            j.bandesnoires[i] = noires[i].get();
            j.bandesblanches[i] = blanches[i].get();
        }
        figure = std::make_unique<Dessin>(*f);
        figure->placer(-5100, 4000, 4335, 2055);
        j.boitefigure = figure.get();
        etat.cibletexte = 99;
    }
    void TearDown() override {
        joueur() = Joueur{};
        figure.reset();
        for (auto& d : noires)
            d.reset();
        for (auto& d : blanches)
            d.reset();
        f.reset();
    }
    // Design units to pixels: scaled by e, then divided by the window's twips().
    int px(double design) const { return static_cast<int>(design * e / f->twips()); }
    // Pixels of a colour in a design rectangle.
    int compter(double x1, double y1, double x2, double y2, Couleur c) const {
        // Counts over the half-open rectangle, right and bottom edges excluded.
        int n = 0;
        for (int y = px(y1); y < px(y2); ++y)
            for (int x = px(x1); x < px(x2); ++x)
                n += f->pixel(x, y) == c;
        return n;
    }
    void ecrire(const std::string& t, int x = 120, int y = 500) {
        etat.lignestexte[1] = t;
        etat.lignex = static_cast<int16_t>(x);
        etat.ligneydebut = static_cast<int16_t>(y);
        imptexte(1);
    }
};

// The exponents of cm² and cm³ are the font's own, in the line's ink, as a
// pupil reads them in a book: the line prints exactly as the font prints it.
TEST_P(Rendu, ExposantsDansLEncreEtLaPoliceDeLaLigne) {
    for (const char* texte : {"Aire = 12 cm²", "V = 8 cm³"}) {
        SCOPED_TRACE(texte);
        f->effacer();
        ecrire(cp1252(texte));
        // fin is where the text ends and debut where its last character, the exponent, begins,
        // both in design units.
        const double fin = 120 + f->largeurtexte(cp1252(texte)) / e;
        const double debut =
            120 + f->largeurtexte(cp1252(texte).substr(0, cp1252(texte).size() - 1)) / e;
        // No red pixel anywhere along the line.
        EXPECT_EQ(compter(120, 450, fin + 200, 800, rouge), 0);
        // The exponent stands in the upper part of its place.
        auto encre = [&](double y1, double y2) {
            // Ink is every pixel of the exponent's column that is not background.
            return (px(fin + 15) - px(debut)) * (px(y2) - px(y1)) -
                   compter(debut, y1, fin + 15, y2, grisclair);
        };
        // The exponent's ink lies between y 500 and 620 and leaves 650–720 blank.
        EXPECT_GT(encre(500, 620), 3);
        EXPECT_EQ(encre(650, 720), 0);
        const int imptexte = compter(120, 450, fin + 200, 800, noir);
        f->effacer();
        f->encre(noir);
        f->x = 120 * e;
        f->y = 500 * e;
        f->imprimer(cp1252(texte));
        // Printing the same string directly with the font in black must give exactly the black
        // pixel count imptexte drew.
        EXPECT_EQ(compter(120, 450, fin + 200, 800, noir), imptexte);
    }
}

// A number typed or shown in the cells of an expression reads as one number,
// centred on its cells: « 18 » and « 1,5 », not « 1 8 » and « 1 , 5 ».
TEST_P(Rendu, NombreEnCasesDUnSeulTenant) {
    // First and last pixel columns holding black between y 500 and 770.
    auto encre = [&](double x1, double x2) {
        int premiere = -1, derniere = -1;
        for (int x = px(x1); x < px(x2); ++x)
            for (int y = px(500); y < px(770); ++y)
                if (f->pixel(x, y) == noir) {
                    if (premiere < 0) premiere = x;
                    derniere = x;
                    break;
                }
        return std::pair{premiere, derniere};
    };
    for (const char* nombre : {"18", "1,5", "2.75", "120"}) {
        SCOPED_TRACE(nombre);
        const double n = std::string(nombre).size();
        f->effacer();
        f->encre(noir);
        f->x = 120 * e;
        f->y = 500 * e;
        f->imprimer(nombre);
        // The span of the number as the font writes it, the reference for the cell drawing.
        const auto [a, b] = encre(0, 1500);
        f->effacer();
        joueur().modecases = true;
        ecrire(std::string(nombre) + " =", 3000);
        joueur().modecases = false;
        // With n cells of 150 units from x 3000, "18" fills 3000–3300 and should centre on 3150 =
        // 3000 + n × 75.
        const auto [c, d] = encre(3000, 3000 + n * 150);
        EXPECT_NEAR(d - c, b - a, 1) << "as wide as the font writes it";
        EXPECT_NEAR((c + d) / 2.0, px(3000 + n * 75), 2) << "centred on its cells";
        // The "=" keeps its own cell.
        EXPECT_GT(compter(3000 + n * 150 + 150, 500, 3000 + n * 150 + 300, 770, noir), 0);
    }
}

TEST_P(Rendu, SoulignementRougeDUneLigneALaSuivante) {
    // The open [ is carried from this line to the next through joueur().soulignementouvert.
    ecrire("Le segment [AB", 120, 500);
    ecrire("mesure 5 cm] fin", 120, 770);
    const double ab = 120 + f->largeurtexte("Le segment  ") / e;
    const double finab = 120 + f->largeurtexte("Le segment  AB") / e;
    // The red bar lies at y 730–735 under the first line, between the ends of "Le segment  " and
    // "AB", with nothing red before the segment's letters.
    EXPECT_GT(compter(ab + 10, 730, finab - 10, 735, rouge), 0);
    EXPECT_EQ(compter(120, 725, ab - 30, 740, rouge), 0);
    const double fin2 = 120 + f->largeurtexte("mesure 5 cm") / e;
    // On the second line the bar runs from the line start to the end of "mesure 5 cm" and stops
    // there.
    EXPECT_GT(compter(125, 1000, fin2 - 10, 1005, rouge), 0);
    EXPECT_EQ(compter(fin2 + 30, 995, fin2 + 600, 1010, rouge), 0);
    EXPECT_FALSE(joueur().soulignementouvert);
}

TEST_P(Rendu, RacineAvecSaBarreJusquAuSigneEgal) {
    ecrire("\xFE"
           "16 = 4");
    const double egal = 120 + f->largeurtexte("\xFE"
                                              "16 ") /
                                  e;
    // The dark-blue root bar lies above the text, y 470–495, from x 300 up to the =, and not past
    // it.
    EXPECT_GT(compter(300, 470, egal - 20, 495, bleufonce), 5);
    EXPECT_EQ(compter(egal + 20, 470, egal + 400, 495, bleufonce), 0);
}

TEST_P(Rendu, MultiplicationMontreeCommeUnSigneFois) {
    etat.lignestexte[1] = "3*4";
    etat.lignex = 120;
    etat.ligneydebut = 500;
    imptexte(1);
    // * is drawn as ×: the same black pixel count as a × written directly.
    const int avec = compter(120, 500, 600, 770, noir);
    f->effacer();
    etat.lignestexte[1] = cp1252("3×4");
    imptexte(1);
    EXPECT_EQ(compter(120, 500, 600, 770, noir), avec);
}

TEST_P(Rendu, FractionDeuxRangeesAvecSesBarres) {
    etat.lignestexte[0] = "3=6" + pq;
    etat.lignestexte[1] = "4=8" + pq;
    etat.lignex = 5200;
    // The fraction starts at x 5200 with cells 150 wide; its bars lie at y 630–665 between the
    // rows.
    etat.ligney = 430;
    impfrac();
    auto barre = [&](int cellule) {
        return compter(5200 + cellule * 150 + 20, 630, 5200 + cellule * 150 + 130, 665, bleufonce);
    };
    EXPECT_GT(barre(0), 0);
    // Cell 1 holds the =, which gets no bar.
    EXPECT_EQ(barre(1), 0);
    EXPECT_GT(barre(2), 0);
    // The lower "=" is hidden, the upper one shown.
    EXPECT_EQ(compter(5350, 700, 5500, 960, noir), 0);
    EXPECT_GT(compter(5350, 430, 5500, 640, noir), 0);
}

TEST_P(Rendu, SautDeLigneEtDefilementDuCahier) {
    etat.lignex = 5200;
    etat.ligney = 2590;
    sautligne();
    // A line jump moves ligney from 2590 to 3420.
    EXPECT_EQ(etat.ligney, 3420);
    // A mark on the second band goes up to the first one when the pad scrolls.
    f->boitepleine(5400 * e, 1300 * e, 5600 * e, 1400 * e, rouge);
    sautligne();
    // From 3420 another jump keeps ligney and scrolls the pad instead.
    EXPECT_EQ(etat.ligney, 3420);
    EXPECT_GT(compter(5400, 480, 5600, 560, rouge), 0);
    EXPECT_EQ(compter(5400, 1300, 5600, 1400, rouge), 0);
}

TEST_P(Rendu, EtiquetteRougeSurLaFigureSansRienChangerDAutre) {
    DossierTemporaire dossier;
    initialiseretat();
    etat.itemcourant = 1;
    etat.numerofigure[1] = 7; // no such picture: an empty light-grey box
    etat.etiquettesfigure[1] = "#3!A!";
    etat.ligney = 2520;
    dessinerfigure();
    // x is the width of three blanks scaled by taillebande()/(10 × e), the ratio of the band size
    // to the surface font; the red letter must lie right of it.
    const double x = 120 + f->largeurtexte("   ") / e * (taillebande() / (10 * e));
    EXPECT_GT(compter(120, 2520, 120 + 900, 2520 + 300, rouge), 5);
    EXPECT_EQ(compter(120, 2520, x - 40, 2520 + 300, rouge), 0);
    // Outside the letter the box is untouched grey.
    EXPECT_EQ(compter(1200, 2520, 4400, 4500, grisclair),
              (px(4400) - px(1200)) * (px(4500) - px(2520)));
}

TEST_P(Rendu, TextesAbimesDessinesSansAccident) {
    // Very long runs, an unclosed [ followed by 200 root signs, unbalanced markup and stray bytes
    // must all draw without crashing.
    ecrire(std::string(300, 'x') + "[" + std::string(200, '\xFE'));
    ecrire("{{{}}}]]][[[~~~\xB0\xB2\xB3\\_");
    DossierTemporaire dossier;
    initialiseretat();
    etat.itemcourant = 1;
    // Figure numbers negative, zero, far out of range and at the int16 extremes, each crossed with
    // malformed labels.
    for (int n : {-5, 0, 999, 32000, -32000}) {
        etat.numerofigure[1] = static_cast<int16_t>(n);
        for (const char* l : {"#99!trop loin!", "#3!sans fin", "#xx!A!",
                              "##############################!B!", "#5!"}) {
            etat.etiquettesfigure[1] = l;
            etat.ligney = 2520;
            dessinerfigure();
        }
    }
    // The text target is moved from the fixture's 99 to 55 before one more draw.
    etat.cibletexte = 55;
    ecrire("cible absente");
    // The test only requires that every call above returns.
    SUCCEED();
}

// Each Rendu test runs at scale 1 and 2.5, so every pixel threshold must hold at both.
INSTANTIATE_TEST_SUITE_P(Echelles, Rendu, ::testing::Values(1.0, 2.5));
} // namespace
