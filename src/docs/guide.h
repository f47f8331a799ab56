#pragma once
// The guide, the two annexes and the corrigé: which file each option shows, the message of a
// missing file, and the printed page layout, computed without a printer.
//
// The printed layout, in twips on the printer's printable area: text from x 1500,
// first line at y 900, 240 between lines; a line is at most the printable width
// less 3000; the last line starts at most at the height less 1700; the page
// number (from the second page on) at x width / 2 - 100, y height - 1300. A line
// whose first non-blank character is "_" ends the page and is not printed; a tab
// moves to the next multiple of 1200 from the left margin.
#include <functional>
#include <string>
#include <vector>

// The documents in the order of their option buttons (0 guide, 1 and 2 the
// annexes, 3 the corrigé of the lessons): caption (Windows-1252) and file name
// in the data folder.
struct DocumentGuide {
    const char* titre;
    const char* fichier;
};
inline constexpr int nombredocuments = 4;
extern const DocumentGuide documentsguide[nombredocuments];

// "Le fichier « chemin » est absent ou défectueux." (Windows-1252).
std::string messagedocumentabsent(const std::string& chemin);

inline constexpr double margeguide = 1500;
inline constexpr double hautguide = 900;
inline constexpr double interligneguide = 240;
inline constexpr double tabulationguide = 1200;

// Width in twips of a text (no tab) in the printing font.
using MesureTexte = std::function<double(const std::string&)>;

// A piece of a printed line: its text (no tab) at x twips.
struct Morceau {
    double x;
    std::string texte;
};
// A line cut at its tabs into pieces, the first at the left margin.
std::vector<Morceau> morceauxligne(const std::string& ligne, const MesureTexte& mesure);
// How far a line reaches right of the left margin, tabs included.
double largeurligne(const std::string& ligne, const MesureTexte& mesure);

struct LigneImprimee {
    double y;
    std::string texte; // may hold tabs; never empty
};
struct PageImprimee {
    std::vector<LigneImprimee> lignes;
    int numero = 0; // the number printed at its bottom, 0 for none (the first page)
};

// The pages of a text (lines ended by CR LF) on a printable area of largeur x
// hauteur twips. Lines are filled word by word up to the printable width; a word
// wider than that is printed alone on its line, cut where it must be. An empty
// line that would fall within the last three lines of a page goes to the next
// page, where it is skipped at the top, as is any empty line there. Blanks and
// line ends after the last text print nothing. An empty text gives one empty
// page.
std::vector<PageImprimee> mettreenpages(const std::string& texte, double largeur, double hauteur,
                                        const MesureTexte& mesure);
