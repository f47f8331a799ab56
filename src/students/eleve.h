#pragma once
// Student files and group folders: one file per pupil, in the folder of his
// group under the students folder. Paths are Windows-1252.
#include "core/fusion.h"

#include <cstdint>
#include <string>
#include <string_view>

struct Etat;

// fichiereleve from dossiergroupe, prenomeleve and nomeleve.
void nomfichier();
// Reads a student file into the program state; with nomsseulement not 0 only
// the two names. erreurfichier: 0 read whole, 1 cannot be opened, 2 partly read.
void lireeleve(const std::string& chemin, int nomsseulement);
// Writes the current pupil's file by read, apply, replace under the file's
// lock (see sauvegardereleve); asks Retry/Cancel when it cannot be written or
// another computer holds it, and says so when the pupil was removed (his file
// is then not written again this session), when another pupil has his file
// name or his group is full.
void sauvereleve(const std::string& chemin);
// The same save tried once, without a question (when nobody is there to
// answer it); false, with erreurfichier 1, when it could not be written.
bool enregistrereleve(const std::string& chemin);
void effacerfichier(const std::string& chemin);

// What saving a pupil's file came to.
enum class Sauvegarde {
    faite,
    occupee,    // another computer held the file longer than the lock is waited for
    impossible, // the file or its folder cannot be written
    double_,    // a new pupil whose file name another pupil already has
    pleine,     // a new pupil in a group that holds 40
    supprime,   // the pupil's file is gone (and no note says where) or holds another pupil
};
// Saves the pupil of etat: a pupil not yet written (elevelu empty) is created
// under his group's lock, exclusively and within the group's limit; otherwise
// what this copy changed since elevelu is applied to the file as it is on disk
// (fusionnereleve), a renamed or moved pupil's file is followed by the note his
// teacher's move left, and etat takes what other copies changed.
Sauvegarde sauvegardereleve(const std::string& chemin);
// The teacher's card renames or moves the pupil of etat (read from ancien into
// elevelu): his file on disk, with the card's changes, becomes nouveau
// (created exclusively, within the new group's limit), a note in the students
// folder says where he went, and ancien goes.
Sauvegarde deplacereleve(const std::string& ancien, const std::string& nouveau);
// The pupil's file ancien, as it is on disk, becomes nouveau (created
// exclusively) under ancien's lock, for an archive: no note of his own (his
// group's says where he went) and no limit.
Sauvegarde archivereleve(const std::string& ancien, const std::string& nouveau);
// Leaves the note that the pupils of a group folder go into the group folder
// nouveau (both ending with the separator; nouveau a group folder of an
// archive of the same students folder): a save that no longer finds its
// pupil's file then looks there for the same file of the same pupil. False
// when it could not be written.
bool noterdepartgroupe(const std::string& dossiergroupe, const std::string& nouveau);
// etat becomes a new pupil of these names (Windows-1252) as the registration
// card makes one: nothing done yet, the queue of his sequence (0: he chooses),
// reprise -1 when he may take failed lessons up again, else 0. His file is
// not written: nomfichier and sauvereleve do that.
void nouveleleve(const std::string& prenom, const std::string& nom, int sequence,
                 int16_t reprise);
// Nobody is the pupil at work any more (after a teacher's screen read pupils'
// files through etat): nothing of him is saved.
void oubliereleve();
// Deletes a pupil's file under its lock; true when it is gone.
bool supprimereleve(const std::string& chemin);
// What is said of a pupil's file that does not read whole: who he is, which
// file (from its group folder on) and what can be done; to the pupil himself
// (pourleleve), who is sent to his teacher, or to the teacher.
std::string messageeleveabime(const std::string& prenom, const std::string& nom,
                              const std::string& chemin, bool pourleleve);
// The message of a save that did not happen.
void messagesauvegarde(Sauvegarde s, const std::string& chemin);

// A pupil's file as on disk (disque) with what one copy changed since it read
// base (mien its file now): each line that copy changed, the others as on
// disk; the queue (lessons, sequence, position) and the item under way move as
// wholes, a sequence given elsewhere winning over a position moved here; the
// lessons' statuses merge lesson by lesson and so does the history.
struct FusionEleve {
    std::string contenu;
    bool nomsdudisque = false, queuedudisque = false, encoursdudisque = false;
};
FusionEleve fusionnereleve(const std::string& base, const std::string& mien,
                           const std::string& disque);
// Makes sure the students folder exists.
void creerdossiers();
// Sorts listenoms(0..n-1) in the order French readers give names
// (avantfrancais), stably, carrying listefichiers along.
void trierlistes(int n);
void groupeplein();
void elevedouble();
// Whether the names stored in a pupil's file are the names typed, so that a
// pupil whose names only lead to another's file (two names can give one file
// name) is not let into it. A file written while the name fields dropped Ë Ï Ü
// Ÿ Æ Œ is the same pupil when the typed names, without those letters, are
// its names.
bool memeeleve(const std::string& prenomlu, const std::string& nomlu, const std::string& prenomtape,
               const std::string& nomtape);
void aidechoix(const std::string& mot, const std::string& pronom, const std::string& accord,
               const std::string& ajout);

// The file name of a pupil, without its folder: at most 8 characters, a point
// and 3 characters ("MAREOONE.C7N"). partienom and codenom are the last name's
// part and two-character code, which nomfichier leaves in tampon and tampon2.
struct NomFichierEleve {
    std::string nom;
    std::string partienom;
    std::string codenom;
};
NomFichierEleve calculernomfichier(const std::string& prenom, const std::string& nom);

// Name of the folder of a group, from the group number as typed: "qdr#05" for
// "5", "qdr#12" for "12".
std::string nomdossiergroupe(const std::string& groupe);

// The 28 lines of the student file of this state, each ended by CR LF.
std::string contenueleve(const Etat& e);
// Reads the bytes of a student file into e (only the two names when
// nomsseulement is not 0) and returns the erreurfichier it gives: 0 read whole,
// 2 a line missing or unreadable (what was read before stays in e).
int16_t lirecontenueleve(std::string_view contenu, int nomsseulement, Etat& e);

// Pupils' files of a group folder (fichiereleve: read whole, their names
// giving their file names, no link) counted for the 40-pupil limit; the count
// stops at 41. 0 when the folder does not exist.
int compterfichiersgroupe(const std::string& dossier);
// Pupils a group folder may hold.
inline constexpr int maxelevesgroupe = 40;
// No pupil's file comes near this size (28 short lines): a larger one is not
// read, as a damaged one.
inline constexpr size_t taillemaxeleve = 16384;
