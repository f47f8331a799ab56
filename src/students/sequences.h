#pragma once
// Lesson sequences and lesson lists.
//
// The sequence file "sequence.qdr" has a fixed layout without line ends: 32
// titles of 25 bytes from byte 0, 200 unused bytes from byte 800, then the
// lesson lists of sequences 1..32, 375 bytes each, from byte 1000. Titles and
// lists are padded with blanks; a short file reads as blanks where it ends.
//
// A lesson list is items separated by commas, an item being a lesson number
// ("23") or a range ("45 à 48"); blanks are allowed anywhere.
#include "platform/fichiers.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr int longueurtitresequence = 25;
inline constexpr int longueurlistesequence = 375;
inline constexpr int nombresequences = 32;
inline constexpr int longueurfichiersequences = 1000 + nombresequences * longueurlistesequence;

// longueur bytes of the sequence file from byte position (counted from 1) into
// listesequence; blanks wherever the file does not reach, and all blanks when
// the file cannot be read (erreurfichier 1, else 0).
void liresequence(long position, long longueur);
// Byte position (from 1) of the list of sequence s (1..32).
inline long positionsequence(int s) {
    return 626 + 375L * s;
}

// The lesson queue of the pupil's sequence: positionfile 0, note 100; for a
// sequence 1..32, filelecons becomes the lessons of its list. Sequence 0 (the
// pupil chooses) leaves the queue as it is; any other number empties it.
void filesequence();

// One item of a list as written: a is the number at its start, b (ranges only)
// the number after the first "à"; 0 where there are no digits.
struct PieceListe {
    long a = 0;
    long b = 0;
    bool intervalle = false;
};
std::vector<PieceListe> piecesliste(std::string_view liste);

// The lessons of a list as a queue of 3-digit numbers ("023045046"): numbers
// outside 1..500 are dropped, and so is a range with an end outside 1..500; a
// range written backwards ("48 à 45") runs forwards.
std::string fileliste(std::string_view liste);

// The count of lessons of a list and its normal form, as the sequence editor
// stores it (" 23, 45 à 48, 55,"); the same items are kept as in fileliste.
struct CompteListe {
    int nombre = 0;
    std::string normale;
};
CompteListe nombrelecon(std::string_view liste);
// A normal form as a 375-byte list record: without its blanks when it is too
// long, then padded with blanks or cut.
std::string enregistrementsequence(std::string normale);

// What writing one sequence came to.
struct EcritureSequence {
    Changement issue = Changement::echec;
    // The file on disk holds, for this sequence, a title or a list that is
    // neither what this copy read nor what it writes: nothing was written.
    bool conflit = false;
    std::string titredisque, enregistrementdisque; // the disk's, when conflit
};
// Writes the title (25 bytes) and the list record of sequence s (1..32) into
// the sequence file as it is on disk now, under its lock: the other sequences
// stay as other copies left them, a missing or short file is completed with
// blanks. basetitre and baseenregistrement are what this copy read of s; unless
// imposer, a sequence changed on disk since is not overwritten (conflit).
// erreurfichier 0 when written, else 1.
EcritureSequence ecriresequence(int s, std::string_view titre, std::string_view enregistrement,
                                std::string_view basetitre, std::string_view baseenregistrement,
                                bool imposer);
