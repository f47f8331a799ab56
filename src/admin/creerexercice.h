#pragma once
// The item editor: a teacher lists the lessons written by users (401 to 500),
// chooses one, and on the item page writes its four items step by step (the
// statement, each calculation's step text and operation, the figure number,
// the labels over the figure, the answer), the keys being interpreted by the
// editor on its drawn page. The lesson's file is written whole, eight lessons
// at a time.
//
// Positions are design units of a 9600 x 6645 client area, multiplied by the
// window's scale when drawn.
#include "admin/exerciceslogique.h"
#include "core/registre.h"
#include "platform/controles.h"

#include <array>
#include <memory>
#include <string>

class creerexercice : public Ecran {
  public:
    creerexercice();
    ~creerexercice() override;
    void cacher() override { fenetre.cacher(); }
    bool modifie() const override { return etapeediteur >= 1 && itemmodifie; }
    bool enregistrermodifications() override;

    void Minuterie1_tick(); // the lesson list page
    void Minuterie2_tick(); // the caret's blinking
    void Commande1_clic();  // "&Choisir"
    void Commande2_clic();  // "&Quitter sans enregistrer"
    void Text1_touche(int& caractere);
    // The item page's keys: characters (codes above 1000 come from the bar of
    // special characters), keys down, and the mouse (twips at the scale).
    void Form_touche(int caractere);
    void Form_touchebas(int code);
    void Form_sourisbas(double x, double y);
    // Command button 1..6 of the item page.
    void commande(int bouton);

    void afficheitem();
    void smenu();
    // Writes the 32 items to the lesson's file; false (after the message) when
    // it could not.
    bool ecrirelecon();
    // That the lesson file is damaged (from lesson leconabimee when known) and
    // is not written.
    std::string messageabime() const;
    void editeur();
    int verifi1();
    void maxiretour();
    void reculer();
    void quitter();

    std::string cheminlecon;
    int baselecon = 0, itemedite = 1;
    std::string nombreitems, boutonsediteur = "000000";
    bool itemmodifie = false;
    bool sansplace = false; // a key refused for want of room is said on the page
    int etapeediteur = 0;
    int ligney = lignerangee1;
    bool fichierillisible = false; // the lesson's file is there but could not be read
    int leconabimee = 0; // 1..500: the first lesson of its file whose records do not read whole
    Redaction redaction;
    RedactionOperation operationtapee;

    Fenetre fenetre;
    Etiquette Etiquette1; // "Lecture des leçons 401 à 500 ..."
    ZoneTexte Text1;      // the lesson number
    Bouton Commande1, Commande2;
    Dessin Image1; // the figure box
    std::array<std::unique_ptr<Dessin>, 13> Bande1, Bande2;
    Forme Shape1; // the caret
    Minuterie Minuterie1, Minuterie2;
    int tics = 0;

  private:
    double e() const { return fenetre.echelle(); }
    // A line of item text with its drawn signs, "{", "}", "[" and "]" shown as
    // typed. cible 99 the page, 98 white on the red keys.
    void imprimertexte(const std::string& ligne, double x, double y, Couleur encre, int cible = 99);
    void imprimer(const std::string& t, double x, double y, Couleur c, bool opaque = false);
    void Message(int etape);
    void cadres();
    void figure(bool depuisedition);
    void rangees();
    void converoper(int m, int haut);
    void redessiner();
    void placercurseur();
    // The room left, beside the guidance; with plein, why the key was refused.
    void place(bool plein = false);
    // What a key asked, once the lines were changed; retracer: the zone is
    // drawn again (characters, Delete) rather than only the caret moved.
    void suivre(Suite suite, bool retracer);
    void configurer(int etape);
    int slot() const { return itemedite; }
};
