#pragma once
// Registrations on disk, for the registration screen: the group folders of the
// students folder, the pupils' files of a group, and their removal. Nothing here
// draws or asks anything.
#include <string>
#include <vector>

struct Etat;

// One registration of a group: the path of its student file and the name shown
// for it ("NOM PRÉNOM").
struct Inscription {
    std::string chemin;
    std::string nom;
};

// The students folder's group folders that are listed: an empty group folder
// is removed on the way and not listed. Group numbers 0 to 99, ascending.
std::vector<int> balayergroupes(const std::string& dossiereleves);

// The registrations of a group folder (its path ends with the separator), at
// most `maximum`: every pupil's file (fichiereleve), taken in the order of
// their names. A folder that does not exist holds none.
std::vector<Inscription> lireinscriptions(const std::string& dossiergroupe, size_t maximum);

// Whether a file of a group folder is a pupil's file that the program wrote:
// a regular file (not a link, not a FIFO), no larger than a pupil's file, that
// reads whole as a student file and whose name is the one the program gives
// to the names it holds. e receives what it read.
bool fichiereleve(const std::string& dossiergroupe, const std::string& nom);
bool fichiereleve(const std::string& dossiergroupe, const std::string& nom, Etat& e);

// Deletes the pupils' files of a group folder and then the folder when nothing
// else is left in it; any other file a school keeps there stays, and so does
// the folder. False when a pupil's file could not be deleted.
bool supprimergroupe(const std::string& dossiergroupe);

// A field of the registration card checked as the card checks it (0 group,
// 1 first name, 2 last name, 3 sequence number): "" when accepted, otherwise
// the message that says what to write. sequencesvalides holds the character of
// code n for each sequence n a pupil may be given (0 always).
std::string messagechamp(int champ, const std::string& texte, const std::string& sequencesvalides);
