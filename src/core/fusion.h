#pragma once
// Read, apply, replace: the change one copy of the program made to a file,
// applied to the file as another copy may have left it on disk meanwhile.
// A file is cut into units (records, fields, lines) by its own format; three
// versions of it are compared unit by unit: what this copy read (base), what
// it holds now (mien) and what is on disk now (disque).
#include <cstddef>
#include <string>
#include <vector>

struct Fusion {
    // Every unit this copy changed is taken from mien, every other from the disk.
    std::vector<std::string> unites;
    // Units changed both here and on disk, to different values (0-based): the
    // merged units hold this copy's.
    std::vector<size_t> conflits;
    // Units changed on disk only, which this copy may want to show.
    std::vector<size_t> dudisque;
};
// Missing units (a shorter version) count as empty.
Fusion fusionner(const std::vector<std::string>& base, const std::vector<std::string>& mien,
                 const std::vector<std::string>& disque);

// Which version stays where both copies changed a unit differently: ask the
// user first (nothing is written), this copy's, or the other computer's.
enum class Priorite { demander, mienne, autre };
// Where f has conflicts and p says the other computer's version stays, the
// disk's units replace this copy's.
void trancher(Fusion& f, const std::vector<std::string>& disque, Priorite p);

// The same, character by character, for a string whose characters are units
// (the lessons' statuses, the access rights).
std::string fusionnercaracteres(const std::string& base, const std::string& mien,
                                const std::string& disque);

// What a teacher is told when another computer holds a file longer than the
// lock is waited for: « Le fichier « NOM » est utilisé par un autre poste.
// Réessaie dans un instant. »
std::string fichieroccupe(const std::string& chemin);
