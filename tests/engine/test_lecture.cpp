// Reading aloud: the French said for the texts the screens show, and every text
// of the shipped lessons said with nothing left unread.
#include "engine/lecons.h"
#include "engine/lecture.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
namespace fs = std::filesystem;

TEST(Lecture, NombresEnLettres) {
    const std::pair<unsigned long long, const char*> cas[] = {
        {0, "zéro"},
        {1, "un"},
        {16, "seize"},
        {17, "dix-sept"},
        {21, "vingt et un"},
        {22, "vingt-deux"},
        {70, "soixante-dix"},
        {71, "soixante et onze"},
        {77, "soixante-dix-sept"},
        {80, "quatre-vingts"},
        {81, "quatre-vingt-un"},
        {91, "quatre-vingt-onze"},
        {99, "quatre-vingt-dix-neuf"},
        {100, "cent"},
        {101, "cent un"},
        {200, "deux cents"},
        {280, "deux cent quatre-vingts"},
        {360, "trois cent soixante"},
        {1000, "mille"},
        {1001, "mille un"},
        {2000, "deux mille"},
        {10000, "dix mille"},
        {80000, "quatre-vingt mille"},
        {200000, "deux cent mille"},
        {219800, "deux cent dix-neuf mille huit cents"},
        {1000000, "un million"},
        {2500000, "deux millions cinq cent mille"},
        {3000000000ULL, "trois milliards"},
    };
    for (const auto& [n, mots] : cas)
        EXPECT_EQ(nombreenlettres(n), mots) << n;
}

// What a listener hears for the texts the screens show: the markup of items
// (Windows-1252), numbers, units and their number, signs, letters of points.
TEST(Lecture, TexteDitEnFrancais) {
    struct Cas {
        const char* texte; // UTF-8, the item markup as the lesson files hold it
        const char* dit;   // UTF-8
    };
    const Cas cas[] = {
        // Numbers: the decimal comma, thousands grouped by a blank, zeros after the comma.
        {"Prends ã = 3,14.", "Prends pi égale trois virgule quatorze."},
        {"Un champ de 10 000 m²", "Un champ de dix mille mètres carrés"},
        {"0,05 kg", "zéro virgule zéro cinq kilogramme"},
        {"3.5 cm", "trois virgule cinq centimètres"},
        {"Il a 4 cubes, 2 rangées, 2 étages.", "Il a quatre cubes, deux rangées, deux étages."},
        {"-3", "moins trois"},
        // Units in full, singular below two, plural from two or with no number.
        {"1 cm²", "un centimètre carré"},
        {"2,5 \\", "deux virgule cinq litres"},
        {"Un bocal contient 1,2 \\.", "Un bocal contient un virgule deux litre."},
        {"250 m\\", "deux cent cinquante millilitres"},
        {"1 m\\", "un millilitre"},
        {"8 dm³", "huit décimètres cubes"},
        {"1 dm³", "un décimètre cube"},
        {"Combien de cm³ la boîte contient-elle ?",
         "Combien de centimètres cubes la boîte contient-elle?"},
        {"Aire en dm² :", "Aire en décimètres carrés:"},
        {"12 km", "douze kilomètres"},
        {"14m.", "quatorze mètres."},
        {"7 mm", "sept millimètres"},
        {"3 kg et 500 g", "trois kilogrammes et cinq cents grammes"},
        {"le tour (360°)", "le tour, trois cent soixante degrés"},
        {"le tour (360°).", "le tour, trois cent soixante degrés."},
        {"Ton groupe : (entre 0 et 99)", "Ton groupe: entre zéro et quatre-vingt-dix-neuf"},
        {"1°", "un degré"},
        {"Le grillage coûte 6 € le mètre.", "Le grillage coûte six euros le mètre."},
        {"25 %", "vingt-cinq pour cent"},
        // A letter before an apostrophe is a word, not a unit.
        {"Il m'a dit d'un côté", "Il m'a dit d'un côté"},
        {"Combien de cubes de 3 cm d'arête ?", "Combien de cubes de trois centimètres d'arête?"},
        // Signs.
        {"arête * arête", "arête fois arête"},
        {"6 × 4", "six fois quatre"},
        {"12/3", "douze divisé par trois"},
        {"12 ÷ 3", "douze divisé par trois"},
        {"faces + sommets - arêtes", "faces plus sommets moins arêtes"},
        {"~ 12,6", "environ douze virgule six"},
        {"þ16", "racine carrée de seize"},
        {"ã * 2", "pi fois deux"},
        // Fractions: two rows, and the signs of halves and quarters.
        {"3&4", "trois quarts"},
        {"1&2", "un demi"},
        {"2&3", "deux tiers"},
        {"5&16", "cinq seizièmes"},
        {"12&600", "douze six centièmes"},
        {"½ litre", "un demi litre"},
        // Angles, segments and points by their letters.
        {"Ses angles _ABC et _ACB mesurent", "Ses angles l'angle A B C et l'angle A C B mesurent"},
        {"hauteur relative à [AB] mesure", "hauteur relative à A B mesure"},
        {"Écris la LETTRE du point", "Écris la lettre du point"},
        {"le point C", "le point C"},
        // Markup never said, the layout's blanks and line breaks not read as pauses.
        {"Volume du petit cube : arête&* arête", "Volume du petit cube: arête fois arête"},
        {"[Résous] le   {problème}.", "Résous le problème."},
        {"Le panneau « stop » est", "Le panneau stop est"},
        {"de la même&façon :", "de la même façon:"},
        // Ordinals.
        {"le 1er et le 2e", "le premier et le deuxième"},
        {"la 3ème", "la troisième"},
    };
    for (const Cas& c : cas) {
        const std::string dit = lisible(cp1252(c.texte));
        EXPECT_EQ(utf8(dit), c.dit) << c.texte;
        EXPECT_EQ(nonlus(dit), "") << c.texte;
    }
}

TEST(Lecture, CeQuiNeSeDitPasEstSignale) {
    EXPECT_EQ(nonlus(lisible("a @ b # c")), "@#");
    EXPECT_EQ(nonlus("trois 3"), "3");
}

// Every statement line and step text of the shipped text lessons is said
// with nothing left unread.
TEST(Lecture, LeconsLivreesDitesSansRienLaisser) {
    int textes = 0;
    for (const auto& e : fs::directory_iterator(QUADRIVEL_DATA)) {
        const std::string nom = e.path().filename().string();
        if (!nom.starts_with("F") || !nom.ends_with(".qdr")) continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::stringstream tout;
        tout << f.rdbuf();
        const std::string contenu = tout.str();
        for (int lecon = 0; lecon < leconsparfichier; ++lecon) {
            std::array<ItemLecon, itemsparlecon> items;
            if (!liredesitems(contenu, lecon * itemsparlecon + 1, itemsparlecon, items.data()))
                continue;
            // Lessons of other activities hold codes and grid rows in these lines.
            if (items[0].enonce[1] == "/") continue;
            for (const ItemLecon& item : items) {
                const LigneReponse r = lirereponse(item.reponse);
                std::vector<std::string> lignes(item.enonce.begin() + 1, item.enonce.end());
                // Grid and cube items keep positions and rows in their step texts.
                if (r.etatactivite < 5 || r.etatactivite == 7 || r.etatactivite == 9)
                    lignes.insert(lignes.end(), item.demarches.begin() + 1, item.demarches.end());
                for (const std::string& l : lignes) {
                    if (l.empty() || l[0] == '/') continue;
                    ++textes;
                    EXPECT_EQ(utf8(nonlus(lisible(l))), "")
                        << nom << " : " << utf8(l) << " -> " << utf8(lisible(l));
                }
            }
        }
    }
    EXPECT_GT(textes, 1000);
}

} // namespace
