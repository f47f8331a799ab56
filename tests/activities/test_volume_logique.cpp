// The stacks of cubes as pure logic: the description completed and cut, the
// cubes in drawing order at their places, the unit of the answer line and the
// help layer by layer.
#include "activities/volumelogique.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

#include <set>

namespace {
std::string couches(std::initializer_list<std::string> l) {
    std::string s;
    for (const std::string& c : l)
        s += c + std::string(25 - c.size(), '0');
    return s;
}

TEST(VolumeLogique, DescriptionCompleteeCoupeeSansEt) {
    struct Cas {
        std::string entree, attendu;
    };
    const Cas cas[] = {
        {"", std::string(125, '0')},
        {"11", "11" + std::string(123, '0')},
        {"11&&1", "111" + std::string(122, '0')},
        {std::string(130, '1'), std::string(125, '1')},
        {std::string(60, '1') + "&" + std::string(70, '1'), std::string(125, '1')},
        {"&", std::string(125, '0')},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(normaliservolume(c.entree), c.attendu) << c.entree;
        EXPECT_EQ(normaliservolume(normaliservolume(c.entree)), c.attendu);
    }
}

TEST(VolumeLogique, CubesDansLOrdreEtAuxPlaces) {
    // Any character other than "0" is a cube; cells 1, 7 (c 1, r 1), 25 (layer 1) and 125.
    std::string d = normaliservolume("1x");
    d[6] = '2';
    d[25] = '1';
    d[124] = '#';
    const auto cubes = cubesvolume(d);
    ASSERT_EQ(cubes.size(), 5u);
    struct Attendu {
        int c, r, h, x, y;
    };
    const Attendu a[] = {{0, 0, 0, 442, 170},
                         {1, 0, 0, 474, 170},
                         {1, 1, 0, 460, 181},
                         {0, 0, 1, 442, 134},
                         {4, 4, 4, 410 - 56 + 160, 170 + 44 - 144}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(cubes[i].c, a[i].c) << i;
        EXPECT_EQ(cubes[i].r, a[i].r) << i;
        EXPECT_EQ(cubes[i].h, a[i].h) << i;
        EXPECT_EQ(cubes[i].x, a[i].x) << i;
        EXPECT_EQ(cubes[i].y, a[i].y) << i;
    }
    EXPECT_EQ(cubesvolume(std::string(125, '1')).size(), 125u);
    EXPECT_TRUE(cubesvolume(normaliservolume("")).empty());
}

TEST(VolumeLogique, UniteDeLaLigneDeReponse) {
    struct Cas {
        std::string ligne;
        bool trouvee;
        std::string unite;
    };
    const Cas cas[] = {
        {"50]10", false, ""},
        {"50]10 cm\xB3", true, "cm\xB3"},
        {"50]10 " + std::string(30, 'u'), true, std::string(20, 'u')},
        {"50]07 cm", false, ""},
        {"50]10 ", true, ""},
    };
    for (const Cas& c : cas) {
        const UniteVolume u = unitevolume(c.ligne);
        EXPECT_EQ(u.trouvee, c.trouvee) << c.ligne;
        EXPECT_EQ(u.texte, c.unite) << c.ligne;
    }
}

TEST(VolumeLogique, AideCoucheParCouche) {
    const std::string ajouter = cp1252("Additionne les cubes&de[toutes]les couches.");
    // 9 in the bottom layer, 1 then 12 above ("2" is a cube the help does not count).
    const std::string d =
        normaliservolume(couches({"111001110011100", "2000100000", "111111111111", "", "1"}));
    struct Cas {
        int avant;
        std::string unite;
        int apres, nombre;
        std::string nombretexte, texte;
    };
    const Cas cas[] = {
        {0, "", 1, 9, " 9", cp1252("La[première]couche&contient 9 cubes.")},
        {0, "cm\xB3", 1, 9, " 9", cp1252("La[première]couche&contient 9 cm³.")},
        {0, "cm", 1, 9, " 9", cp1252("La[première]couche&contient 9 cubes.")},
        {1, "", 2, 1, " 1", cp1252("La[deuxième]couche&contient 1 cube.")},
        {2, "", 3, 12, "12", cp1252("La[troisième]couche&contient 12 cubes.")},
        {3, "", 4, -1, "", ajouter},
        {4, "", 5, 1, " 1", cp1252("La[cinquième]couche&contient 1 cube.")},
        {5, "", 5, -1, "", ajouter},
    };
    for (const Cas& c : cas) {
        const AideVolume a = aidevolume(d, c.avant, c.unite);
        EXPECT_EQ(a.couche, c.apres) << c.avant;
        EXPECT_EQ(a.nombre, c.nombre) << c.avant;
        EXPECT_EQ(a.nombretexte, c.nombretexte) << c.avant;
        EXPECT_EQ(a.texte1, c.texte) << c.avant;
        EXPECT_EQ(a.texte2, c.nombre > 0 ? c.texte : "") << c.avant;
    }
    // A second layer without any "1": the second request asks to add the layers.
    const std::string vide2 = normaliservolume(couches({"11", "", "1"}));
    EXPECT_EQ(aidevolume(vide2, 1, "").texte1, ajouter);
    EXPECT_EQ(aidevolume(vide2, 1, "").couche, 2);
    EXPECT_EQ(aidevolume(normaliservolume(couches({"", "2222"})), 1, "").texte1, ajouter);
}
// A layer is a "couche"; what is counted is named after the unit when the
// unit names things; a stack of one layer is first told how to count, not
// handed its count, which is the whole answer.
TEST(VolumeLogique, AideQuiNommeCeQuOnCompteEtNeDonnePasLaReponse) {
    const std::string une = normaliservolume(couches({"111001110011100"}));
    const std::string deux = normaliservolume(couches({"111", "1"}));
    const struct {
        const std::string* pile;
        int avant;
        const char* unite;
        bool methode;
        const char* texte;
    } cas[] = {
        {&une, 0, "boîtes", true, "Compte les boîtes d'une rangée,&puis compte les rangées."},
        {&une, 0, "boîtes", false, "La[première]couche&contient 9 boîtes."},
        {&une, 1, "caisses", false, "Additionne les caisses&de[toutes]les couches."},
        {&deux, 0, "dés", true, "La[première]couche&contient 3 dés."},
        {&deux, 1, "dés", true, "La[deuxième]couche&contient 1 dé."},
        {&deux, 0, " cubes", false, "La[première]couche&contient 3 cubes."},
    };
    for (const auto& c : cas) {
        const AideVolume a = aidevolume(*c.pile, c.avant, cp1252(c.unite), c.methode);
        EXPECT_EQ(a.texte1, cp1252(c.texte)) << c.unite << " " << c.avant;
        EXPECT_EQ(a.methode, std::string(c.texte).rfind("Compte", 0) == 0) << c.texte;
    }
}
} // namespace

// Dice: the unit names them; the front shows 2 to 5 dots, inside the front
// face, and the top one; faces change from a cube to its neighbours.
TEST(VolumeLogique, DesAvecLesPointsDeLeursFaces) {
    for (const char* u : {"dés", " dés ", "dé"})
        EXPECT_TRUE(unitedes(cp1252(u))) << u;
    for (const char* u : {"cubes", "caisses", "cm³", "", "desserts"})
        EXPECT_FALSE(unitedes(cp1252(u))) << u;
    for (int face = 1; face <= 6; ++face) {
        const auto p = pointsde(face);
        ASSERT_EQ(p.size(), static_cast<size_t>(face) + 1) << face;
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            EXPECT_GE(p[i][0] - rayonpointde, 1) << face;
            EXPECT_LE(p[i][0] + rayonpointde, 31) << face;
            EXPECT_GE(p[i][1] - rayonpointde, 12) << face;
            EXPECT_LE(p[i][1] + rayonpointde, 46) << face;
        }
        EXPECT_LT(p.back()[1] + rayonpointde, 11) << "on the top face";
    }
    std::set<int> faces;
    for (const CubeVolume& c : cubesvolume(normaliservolume("11111&11111"))) {
        EXPECT_GE(facede(c), 2);
        EXPECT_LE(facede(c), 5);
        faces.insert(facede(c));
        CubeVolume voisin = c;
        ++voisin.c;
        EXPECT_NE(facede(voisin), facede(c));
    }
    EXPECT_EQ(faces.size(), 4u);
}
