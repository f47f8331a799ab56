#pragma once
// The trash of deleted registrations: a pupil's file deleted from the
// registration screen goes to the folder "corbeille" beside the group folders,
// into a folder named after the day it was deleted ("2026-12-16"), as
// "qdr#07.MAREOONE.C7N" (its group folder, a point, its file name; ".2", ".3"
// after it for the same pupil deleted again that day). It stays there 30
// days and can be put back into its group until then.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------- days and names

struct Jour {
    int annee = 1970, mois = 1, jour = 1;
    bool operator==(const Jour&) const = default;
};
// Days since 1 January 1970 (before it, negative), in the Gregorian calendar.
long numerojour(const Jour& j);
// "jj/mm/aaaa" (datedujour) as a day; none when it is not a date.
std::optional<Jour> lirejourfrancais(std::string_view texte);
// "jj/mm/aaaa".
std::string jourfrancais(const Jour& j);
// The name of a day's folder, "aaaa-mm-jj", and back; none for any other name
// (a hidden one, a day that does not exist).
std::string nomjour(const Jour& j);
std::optional<Jour> lirenomjour(std::string_view nom);
// How long a deleted registration is kept.
inline constexpr long jourscorbeille = 30;
// Whether what was put in the trash on depot is older than it keeps things
// on aujourdhui. A day still to come (a computer's clock set wrong) is not.
bool perime(const Jour& depot, const Jour& aujourdhui);

// What the name of a file of a day's folder says.
struct NomCorbeille {
    int groupe = 0;      // 0 to 99
    std::string fichier; // the pupil's file name in his group folder
    int copie = 1;       // 1, then 2, 3 ... for the same file deleted again that day
};
std::string nomcorbeille(const NomCorbeille& n);
// None for a name the trash never gives: a hidden one (a lock, a temporary),
// another group folder's, a name with a separator.
std::optional<NomCorbeille> lirenomcorbeille(std::string_view nom);

// ---------------------------------------------------------------- on disk

// The trash folder of a students folder (which ends with the separator),
// ending with the separator.
std::string dossiercorbeille(const std::string& dossiereleves);

enum class Corbeille {
    faite,
    occupee,    // another computer held the file (or the group) too long
    impossible, // it could not be read or written
    absente,    // the file is no longer there
    double_,    // restoring: a pupil of that file name is in the group again
    pleine,     // restoring: the group holds 40
};

// Puts a pupil's file of a group folder into the trash of the day, under its
// lock: copied whole, exclusively, under a name no other file has there, and
// only then deleted from its group. Nothing is lost on any failure.
Corbeille mettreacorbeille(const std::string& dossiereleves, const std::string& chemin,
                           const Jour& jour);

// A registration in the trash.
struct EntreeCorbeille {
    std::string chemin; // its path in the trash
    Jour jour;          // the day it was deleted
    NomCorbeille nom;
    std::string affiche; // "NOM PRÉNOM" as read in it
};
// The registrations in the trash, the latest deleted first, then by group and
// in the order of their names. Only the trash's own names are listed: no lock,
// no temporary, nothing that does not read as a pupil's file.
std::vector<EntreeCorbeille> lirecorbeille(const std::string& dossiereleves);
// Deletes what the trash has kept longer than jourscorbeille on aujourdhui,
// and the folders of days left empty.
void purgercorbeille(const std::string& dossiereleves, const Jour& aujourdhui);
// Puts a registration of the trash back into its group, under the group's
// lock, exclusively and within the group's limit; then it leaves the trash.
Corbeille restaurer(const std::string& dossiereleves, const EntreeCorbeille& e);
