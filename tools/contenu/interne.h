#pragma once
// What the files of the content compiler share among themselves. The compiler
// and the tests use contenu.h only.
#include "contenu.h"

#include <string>
#include <vector>

namespace contenu {

inline constexpr double pi = 3.14159265358979;

// sources.cpp

// The rank of a school level, CE2 0 to 5e 4; -1 for an unknown one.
int indiceniveau(const std::string& cle);

// The lines of a text, without their CR; a last line without LF is kept.
std::vector<std::string> lignes(const std::string& texte);
// "mot reste" or "mot: reste" -> mot and reste.
void couper(const std::string& l, std::string& mot, std::string& reste);
// The text of a source file; false, with "name: illisible" in erreurs, when it
// cannot be read.
bool liresource(const fs::path& chemin, std::string& texte, std::vector<std::string>& erreurs);

// figures.cpp

// Reads one picture source and draws it into c.figures; a mask names a pixel
// picture read before it.
void lirefigure(const fs::path& chemin, Contenu& c);
// A length in design units as the pictures write it: one decimal, none when
// it is whole.
std::string nombre(double v);

// trames.cpp

// Makes f the mask of the pixel picture source and gives the colour of its
// transparent pixels; false when source has no pixels.
bool masque(const Figure& source, Figure& f, std::string& transparent);
// The SVG of a pixel picture's pixels over its transparent colour ("none" for
// no ground); what does not fit its size or palette goes to erreurs under nom.
std::string svgtrame(const Figure& f, const std::string& transparent, const std::string& nom,
                     std::vector<std::string>& erreurs);

// activites.cpp

// The activities a lesson waits for, joined by ", "; empty when it plays.
std::string activitesattendues(const Lecon& l);

// ecriture.cpp

// A text of the data folder: Windows-1252, every line ended by CR LF.
std::string textedonnees(const std::string& utf8texte);
// The lesson numbers of a lesson list (Windows-1252), in its order, as the
// program reads it.
std::vector<int> numeroslecons(const std::string& liste);

// verification.cpp

// The value of an operation (split at "&" into its two rows) as the player
// computes it; false when it cannot be computed or holds a letter.
bool valeur(const std::string& operation, double& v, std::string* affichage = nullptr);
// The last operation of an item that is not blank; empty when there is none.
std::string derniereoperation(const ItemLecon& it);
// The kind of an item as the player reads its answer line: 0 plain numeric
// answer (also a negative code with "["), else the code after "]".
int genre(const ItemLecon& it);
// The numbers written after each "/" of a step text, in order.
std::vector<int> nombresbarres(const std::string& d);

// A value as a text writes it: a comma before its decimals, none when whole.
std::string valeurecrite(double v);
// Whether a step text writes the result of its operation; whether it gives
// the operation whole (its result, or every number of it with what to do with
// them, in words or signs). Texts Windows-1252.
bool donneresultat(const std::string& texte, const std::string& operation);
bool donneoperation(const std::string& texte, const std::string& operation);

// grilles.cpp

// Checks of a fill-in table (kind 5), a point figure (6), a squares figure (8)
// or a cube stack (10), in the forms the activities read.
void verifieractivite(const ItemLecon& it, int g, const Contenu& c, const std::string& ou,
                      std::vector<std::string>& e);

// justes.cpp

// The guard of a point figure (kind 6, modes 0 to 2): its solution is right,
// its start is not, and on every figure a pupil can reach its conditions
// accept exactly the right ones, as juste (UTF-8) says them.
void verifierjuste(const ItemLecon& it, const std::string& juste, const std::string& ou,
                   std::vector<std::string>& e);

} // namespace contenu
