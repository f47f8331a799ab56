#pragma once
// The management entries of the main window ("Gestionnaire" and "Guide et
// annexes"): which level each one requires, the password prompt when the level
// has not been granted yet, and the opening of the chosen screen.
//
// Levels: 0 everybody, 1 teacher, 2 manager. Entries are the menu indexes of
// "Gestionnaire" (0..9, 4 being the separator) and 99 for the guide.
#include <cstdint>
#include <string>

inline constexpr int entreeguide = 99;
// « Tableau de la classe », shown under « Afficher les résultats » and guarded
// by the same row of rights.
inline constexpr int entreetableau = 10;
// « Importer une liste d'élèves », under « Inscrire des utilisateurs » and
// guarded by the same row.
inline constexpr int entreeimport = 11;
// « Passer à l'année suivante », under « Modifier des inscriptions » and
// guarded by the same row.
inline constexpr int entreepassage = 12;
// « Changer des élèves de groupe », beside it, guarded by the same row.
inline constexpr int entreechangement = 13;

// The level an entry requires. Entries 0..3 and 5..8 read their row of the
// rights string (entry x is row x + 1 up to 3, row x from 5 on), the class
// table the results' row 4; entry 9 (the
// access rights) and the guide require the highest password that exists.
// -1 for the separator or an unknown entry.
int16_t niveaurequis(int entree, const std::string& droits, bool motpasseenseignant,
                     bool motpassegestionnaire);

// Whether an entry requiring this level opens at the level granted so far: the
// manager's opens everything, and any password opens the guide.
bool accespermis(int entree, int16_t requis, int16_t accorde);

// A level granted ends after this many seconds without a key (and when the
// identification card comes back).
inline constexpr double dureeacces = 600;
// Ends the level granted when dureeacces passed since it was granted or since
// the last key, whichever came later; that key's time is kept in the grant.
void echeanceacces();

// The registered name of the screen an entry opens ("" for none) and, for the
// four registration entries, the mode it opens in (menugestion).
struct EcranGestion {
    std::string nom;
    int16_t mode = 0;
};
EcranGestion ecrangestion(int entree);

// A click on a management entry (menu index 0..9) or on "Guide et annexes":
// the pupil at work is saved and forgotten, then the entry opens at once or
// after the password prompt.
void entreegestion(int entree);
void guideetannexes();

// Checks the access to the entry (menugestion) against the level granted, says
// "Mot de passe inexact" when it is refused, and otherwise opens the entry's
// screen in place of the identification screen. An entry whose screen is not
// part of the program yet opens nothing and changes nothing.
void ouvrirgestion(int entree);

// Leaves the management screen of that name for the identification card:
// nobody is the pupil at work and the work period starts again.
void quittergestion(const char* ecran);
