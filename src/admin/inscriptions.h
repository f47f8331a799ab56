#pragma once
// Registrations on disk, for the registration screen: the group folders of the
// students folder, the pupils' files of a group, and their removal. Nothing here
// draws or asks anything.
#include "admin/inscriptionscorbeille.h"

#include <functional>
#include <string>
#include <string_view>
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
// The group numbers whose folder the students folder holds, ascending, empty
// ones too: a reading that tidies nothing.
std::vector<int> groupescrees(const std::string& dossiereleves);
// A group's folder, ending with the separator.
std::string dossierdugroupe(const std::string& dossiereleves, int groupe);

// Why a file of a group folder is not taken for a pupil.
enum class Ecart {
    special,  // no file at all: a FIFO, a device, a socket
    lien,     // a link, whatever it points to
    dossier,  // a folder
    tropgros, // larger than any pupil's file: not read
    autre,    // read, or not readable, and no pupil's file the program wrote
              // (damaged, cut, empty, another pupil's names, another program's)
};
struct FichierEcarte {
    std::string nom; // the name in the group folder, without the folder
    Ecart raison;
};

// What a group folder holds: its registrations, and beside them every other
// file of the folder, left out, with the reason. Hidden names (the program's
// locks and temporaries) are neither.
struct Groupe {
    std::vector<Inscription> inscriptions;
    std::vector<FichierEcarte> ecartes;
};

// The registrations of a group folder (its path ends with the separator), at
// most `maximum`: every pupil's file (fichiereleve), taken in the order of
// their names, the others left out in that order too; the reading stops at
// the registration after the maximum. Nothing that is not a regular file is
// opened, nor a file larger than a pupil's. A folder that does not exist
// holds none. lu, when given, is handed each registration's file name and
// what its file holds, as it is read.
Groupe lireinscriptions(const std::string& dossiergroupe, size_t maximum,
                        const std::function<void(const std::string& nom, const Etat& e)>& lu = {});

// What the registration screen tells the teacher when a group folder holds
// files that are not pupils' files: what they are called and why each was
// left out, the first few of them, and that they stay where they are. ""
// when there are none. groupe is the group's number (0 to 99).
std::string messageecartes(int groupe, const std::vector<FichierEcarte>& ecartes);

// Whether a file of a group folder is a pupil's file that the program wrote:
// a regular file (not a link, not a FIFO), no larger than a pupil's file, that
// reads whole as a student file and whose name is the one the program gives
// to the names it holds. e receives what it read.
bool fichiereleve(const std::string& dossiergroupe, const std::string& nom);
bool fichiereleve(const std::string& dossiergroupe, const std::string& nom, Etat& e);

// Puts the pupils' files of a group folder of dossiereleves into the trash of
// the day (mettreacorbeille) and then removes the folder when nothing else is
// left in it; any other file a school keeps there stays, and so does the
// folder. False when a pupil's file could not be put away.
bool supprimergroupe(const std::string& dossiergroupe, const std::string& dossiereleves,
                     const Jour& jour);

// The questions the registration screen asks before deleting, naming what
// goes and saying that it goes to the trash. noms are the names shown of the
// registrations (toutlegroupe: all of the group's).
std::string questionsuppression(int groupe, const std::vector<std::string>& noms,
                                bool toutlegroupe);
// Before every group goes, asked twice (seconde: the second time): the groups
// by number and how many pupils they hold.
std::string questiontouslesgroupes(const std::vector<int>& groupes, int eleves, bool seconde);

// What the registration screen says of a pupil's file it could not read whole
// for his card (erreur: 1 not opened, 2 read in part): who he is, which file
// (chemin, shown from its group folder on) and what the teacher can do.
std::string messagefichierabime(const std::string& nomaffiche, const std::string& chemin,
                                int erreur);

// A field of the registration card checked as the card checks it (0 group,
// 1 first name, 2 last name, 3 sequence number): "" when accepted, otherwise
// the message that says what to write. sequencesvalides holds the character of
// code n for each sequence n a pupil may be given (0 always).
std::string messagechamp(int champ, const std::string& texte, const std::string& sequencesvalides);

// The order French readers give names (Windows-1252): letters compared
// without their accents and whatever their case (Ç as C, É as E, Æ as AE, Œ as
// OE, ß as SS), then, between names that read the same, the plain letter
// before the accented one. True when a comes before b.
bool avantfrancais(std::string_view a, std::string_view b);
// The key of that first comparison: the name in capitals, accents and
// ligatures unfolded.
std::string clefrancaise(std::string_view nom);
