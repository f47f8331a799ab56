#pragma once
// Reading aloud: the French a listener understands, made from a text as the
// screens show it. Numbers become words with the decimal comma, units are said
// in full in the singular or plural their number asks for, signs are named,
// point letters are spelled, the item markup is never said, and the blanks and
// line ends of the layout are not read as pauses. Texts are Windows-1252.
#include <string>
#include <string_view>
#include <vector>

// The French to say for a text holding the item markup ("*" times, "/" divided
// by, "_" the angle sign, "~" about, "\" the litre, braces and brackets of
// bars...). What the function does not know is left as it is, so that
// nonlus() finds it.
std::string lisible(std::string_view texte);

// The characters of a text made by lisible() that a voice would not say
// (digits, signs, markup): empty when everything will be heard. Each one once,
// in the order met.
std::string nonlus(std::string_view dit);

// A whole number in French words ("quatre-vingt-dix-sept", "dix mille").
std::string nombreenlettres(unsigned long long n);

// What a screen shows, as it was written, for « Écouter »: the statement
// above a limit and left of a column, what stands beside it (the player's
// calculation pad), and the messages below the limit. A text written over
// another replaces it; a filled box that covers a text wipes it. Design units.
class Ecrits {
  public:
    explicit Ecrits(double limite, double colonne = 1e9) : limite(limite), colonne(colonne) {}
    void ecrit(const std::string& texte, double x, double y, double largeur, double hauteur);
    void efface(double x1, double y1, double x2, double y2);
    // What « Écouter » says (French to be heard, see lisible()): the statement,
    // the messages, then what stands beside the statement; once the statement
    // was heard, only the messages when they changed since (the hint after a
    // wrong answer). Empty when the screen shows nothing.
    std::string alire();

  private:
    struct Texte {
        std::string texte;
        double x, y, largeur, hauteur;
    };
    double limite, colonne;
    std::vector<Texte> haut, bas;
    std::string enonceentendu, messagesentendus; // as last heard
    bool entendu = false;
};
