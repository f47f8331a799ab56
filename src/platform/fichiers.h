#pragma once
// Files and folders. Paths and contents are Windows-1252 strings; a path is a
// folder ending with the separator followed by a file name.
#include <functional>
#include <string>
#include <vector>

// The separator the program puts between folders ("\" in the program's own
// rules, "/" on Linux).
#ifdef _WIN32
inline constexpr char separateur = '\\';
#else
inline constexpr char separateur = '/';
#endif
// Whether two file names that differ only by the case of a letter name two
// different files (so a folder typed must keep its case).
#ifdef _WIN32
inline constexpr bool casedistincte = false;
#else
inline constexpr bool casedistincte = true;
#endif

// The largest file a reader takes when its format sets no smaller bound.
inline constexpr size_t taillemaxfichier = 16u << 20;
// The whole file as bytes; false when it cannot be opened or read, when it is
// not a regular file (a folder, a FIFO, a device, a link to one of them) or
// when it is larger than maximum bytes. It never waits for a writer: a FIFO
// planted in a shared folder cannot hold the program.
bool lirefichier(const std::string& chemin, std::string& contenu,
                 size_t maximum = taillemaxfichier);
// Whether anything has this name (a file, a folder, a link even to nothing).
bool existechemin(const std::string& chemin);
// Replaces the file atomically: a temporary file in the same folder is written,
// flushed to disk, then renamed over the old one. On any failure the old file is
// left whole and false is returned.
bool ecrirefichier(const std::string& chemin, const std::string& contenu);
// True when the file can be opened for reading.
bool ouvrable(const std::string& chemin);
bool existedossier(const std::string& chemin);
// Whether the user running the program owns the folder (or is the system's
// administrator): the rights of whoever installed the program there.
bool dossierdelutilisateur(const std::string& chemin);
// Creates one folder (its parent must exist); true when it exists afterwards.
bool creerdossier(const std::string& chemin);
// Creates one folder that did not exist: true only when this call made it.
bool creerdossierneuf(const std::string& chemin);
bool supprimerdossier(const std::string& chemin); // an empty folder
bool supprimerfichier(const std::string& chemin);
// Names (not paths) of the regular files of a folder, in no particular order.
// A link is listed for what it points to.
std::vector<std::string> listerfichiers(const std::string& dossier);
// What a name of a folder stands for, the link itself and not what it points to.
enum class Sorte {
    fichier, // a regular file
    dossier,
    lien,  // a link, whatever it points to (a device, a file elsewhere, nothing)
    autre, // a FIFO, a device, a socket
};
struct Entree {
    std::string nom; // the name, without its folder
    Sorte sorte = Sorte::autre;
    unsigned long long taille = 0; // bytes, of a regular file
};
// Every name of a folder, hidden ones too, in no particular order, as found
// there: nothing is opened and no link is followed, so that where anyone may
// write (a group folder) a link is never taken for a file of the folder and a
// FIFO holds nobody. Empty when the folder cannot be listed.
std::vector<Entree> listerentrees(const std::string& dossier);
// Names of the sub-folders of a folder.
std::vector<std::string> listerdossiers(const std::string& dossier);
long longueurfichier(const std::string& chemin); // -1 when absent
std::string dossiercourant();                    // without a final separator
std::string dossierpersonnel();                  // the user's home folder, without a final separator
bool changerdossier(const std::string& chemin);

// ---------------------------------------------------------------- a room on one folder
//
// Every file that several copies of the program may change at once (pupils'
// files, sequences, menu, lesson files, settings, passwords), on one computer
// or on the computers of a room sharing a folder on the school's server, is
// changed under its lock: a hidden file ".NAME.verrou" beside it, made
// atomically on the server, naming its owner (computer, start of that
// computer, process, a random token). An owner that died is recognised (a
// process of this computer that no longer runs, or a lock older than
// ageverrou seconds by the server's own clock, which no save takes), and
// nobody waits more than delaiverrou milliseconds.

// How long a lock is waited for (milliseconds), and the age (seconds) after
// which a lock is taken for the leftover of a copy that died. Tests shorten them.
extern int delaiverrou;
extern int ageverrou;

class Verrou {
  public:
    // Takes the lock of the file chemin (which need not exist; its folder
    // must), waiting at most delaiverrou milliseconds.
    explicit Verrou(const std::string& chemin);
    ~Verrou();
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;
    bool tenu() const { return tenu_; }
    // When not held: whether another copy holds it (rather than the folder
    // refusing to be written).
    bool occupe() const { return occupe_; }
    // Whether the lock on disk is still this one (not broken by a copy that
    // took it for a dead one's).
    bool toujourstenu() const;

  private:
    std::string verrou_;
    std::string proprietaire_;
    bool tenu_ = false;
    bool occupe_ = true;
};

// What a change under the lock came to.
enum class Changement {
    faite,     // the file replaced by the change
    inchangee, // the change asked that nothing be written
    occupee,   // another copy held the lock for longer than delaiverrou
    echec,     // the file could not be read whole or written
};

// Changes the file chemin under its lock: the file as it is on disk now is
// read (existe false and contenu empty when there is none), appliquer changes
// contenu and returns true to write it, false to leave the file as it is; the
// result replaces the file atomically. A file that exists but cannot be read
// is never replaced.
Changement modifierfichier(const std::string& chemin,
                             const std::function<bool(bool existe, std::string& contenu)>& appliquer);

// Creates the file with its whole contents only when no file of that name
// exists (the caller holds a lock that makes this the only creator when the
// folder's file system cannot create exclusively); false when one exists or
// it could not be written.
bool creerfichier(const std::string& chemin, const std::string& contenu);

// Whether this computer can write files in the folder (its path ends with the
// separator): a hidden file is made there and removed at once. Tests make it
// fail through crochetavantremplacement.
bool dossierinscriptible(const std::string& dossier);

// The name shown for a file in the messages: its name without its folder.
std::string nomcourt(const std::string& chemin);

// Test hook: called after the temporary file is written and before it replaces
// the old one; returning false stops the write there, as a crash would.
extern std::function<bool(const std::string& temporaire)> crochetavantremplacement;
