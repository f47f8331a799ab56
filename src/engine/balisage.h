#pragma once
// Item text markup without drawing: what a line shows, where its bars and drawn
// signs fall, how the two rows of a typed expression are aligned and edited.
// Positions are 1-based character positions as the markup rules count them;
// texts are Windows-1252.
#include <string>
#include <vector>

// Characters of the markup (Windows-1252 codes).
inline constexpr char caracteretenant = '\xAF'; // placeholder of a drawn sign
inline constexpr char signeracine = '\xFE';
inline constexpr char signepi = '\xE3';
inline constexpr char signedegre = '\xB0';
inline constexpr char signecarre = '\xB2';
inline constexpr char signecube = '\xB3';
inline constexpr char signefois = '\xD7';
inline constexpr char signedivise = '\xF7';

// A bar of a line: the square-root bar, an overbar ("{...}") or an underline
// ("[...]"). Its ends are measured as the width of a prefix of the line (x =
// line start + width(prefixe)), or in cell mode as cell positions.
struct Barre {
    enum Genre { racine, dessus, dessous } genre;
    std::string prefixedebut, prefixefin;
    int casedebut = 0, casefin = 0; // cell mode: offsets from the line start, design units
    bool debutligne = false;        // starts at the line start
};

// A sign drawn with its drawing string: index into caracteresspeciaux (0..7)
// and position in the line.
struct SigneDessine {
    int indice;
    int position;
    std::string prefixe; // the shown text before it
};

struct LigneAnalysee {
    std::string texte;          // the line right-trimmed, less a leading "{" or "["
    std::string montre;         // what is printed: signs replaced, braces and brackets as blanks
    bool premierenleve = false; // a leading "{" or "[" was removed
    std::vector<Barre> barres;
    std::vector<SigneDessine> signes; // in drawing order
};

// Reads the markup of a line. soulignementouvert carries an underline opened by
// "[" on an earlier line and is left set when one stays open.
LigneAnalysee analyserligne(const std::string& ligne, bool& soulignementouvert);

// Keeps the "=" of the two rows of an expression in the same column. Rows end
// at their first "?".
void alignerrangees(std::string& haut, std::string& bas);

// The two rows of an expression as they are drawn, and their fraction bars.
struct FractionPreparee {
    std::string haut, bas;           // the two rows as kept (lines 0 and 1 after alignment)
    std::string textehaut, textebas; // printed texts, cell by cell
    bool rangeebasse = false;        // there is a lower row: bars may be drawn
    int m = 0;                       // cells of the longer printed row
    struct Bande {
        int debut, fin; // offsets from the row start, design units
    };
    std::vector<Bande> barres;
};
// pointsinterrogation is the empty row.
FractionPreparee preparerfraction(std::string haut, std::string bas,
                                  const std::string& pointsinterrogation);

// Editing a row at the cursor (colonne = characters before the cursor). A row
// ends at its first "?". Insertion keeps at most 50 characters after the cursor.
std::string inserer(const std::string& rangee, int colonne, char c);
std::string supprimer(const std::string& rangee, int position,
                      int longueurmax); // removes character position (1-based)
int longueurrangee(
    const std::string& rangee); // characters before the first "?" (the whole row when none)
bool rangeevide(const std::string& rangee); // nothing but blanks before the first "?"

// 1-based position of c in s from position debut, 0 when absent.
int position(const std::string& s, char c, int debut = 1);
std::string droitesansblancs(const std::string& s);
// The row's text before its first "?".
std::string debutrangee(const std::string& rangee);

// The numbers of a shown text written in cells (two digits or more, with a
// decimal comma or point between digits), printed as one word so that they
// read as numbers and not as separate digits: 0-based start and length.
struct GroupeChiffres {
    int debut, longueur;
};
std::vector<GroupeChiffres> groupeschiffres(const std::string& montre);
