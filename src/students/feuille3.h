#pragma once
// The lesson chooser: the themes of the menu chosen on the identification
// screen, and for the theme clicked one numbered tile per lesson, coloured by
// the pupil's results. The pupil selects tiles and "Continue" plays them in
// tile order.
//
// Positions are design units of a 9600 x 6660 client area, multiplied by the
// window's scale when placed.
#include "core/registre.h"
#include "platform/controles.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int nombretuiles = 102;
inline constexpr Couleur couleurtuile = 0x808000;   // not selected
inline constexpr Couleur couleurchoisie = 0xC000C0; // selected

class Feuille3 : public Ecran {
  public:
    Feuille3();
    ~Feuille3() override;
    void cacher() override { fenetre.cacher(); }

    // Builds filelecons from the selected tiles and starts the queue, or
    // explains how to choose when nothing is selected.
    void validerchoix();
    // Back to the identification screen.
    void retourmenu();

    // Events.
    void Command1_clic(int x);
    void Etiquette2_sourisbas(int n);
    void Image5_sourisbas(int i);
    void Image5_sourishaut(int i);
    void Minuterie1_tick();
    void fond_souris();

    Fenetre fenetre;
    Etiquette Etiquette1;
    Etiquette Label1;
    std::array<Bouton, 9> Command1;
    std::array<Dessin, 3> Image5; // 0 Continue, 1 Annule, 2 exit
    std::array<Etiquette, 2> Etiquette4;
    std::array<Etiquette, nombretuiles + 1> Etiquette2;
    Minuterie Minuterie1;

    // The tiles of the last theme clicked: how many, their lessons, and which
    // are selected.
    int tuiles = 0;
    std::array<int, nombretuiles + 1> numeros{};
    std::array<bool, nombretuiles + 1> choisies{};
    // The selections of every theme of the menu, kept when another theme is
    // opened, and the themes in the order the pupil first selected in them:
    // "Continue" plays them in that order, each in tile order.
    std::array<std::array<bool, nombretuiles + 1>, 9> choixthemes{};
    std::vector<int> ordrethemes;
    int themecourant = -1;

  private:
    std::string listetheme(int x) const;
    void dessinerimages();
    double largeurdesign(const std::string& texte, double taille, bool gras);
    bool charge = false;
};

// The lessons of a theme's list, in order, as the tiles show them: an item
// "a à b" gives a..b (nothing when b < a), items whose number is 0 or less and
// lessons above 500 are left out; at most 102.
std::vector<int> leconstheme(std::string_view liste);

// How a tile shows a lesson's status character for the criterion (0..3 =
// 90, 80, 70, 60 %).
enum class Resultat { jamais, reussie, pasreussie };
Resultat resultatlecon(char statut, int critere);

// How far the tiles of a list of n are moved down (design units), so that
// short lists sit lower on the screen.
double decalagetuiles(int n);

// "Aide" while the chooser is up, and "Continue" with nothing chosen.
void aidelecons();
