#pragma once
// The work journal of a group: one line for each lesson a pupil of the group
// finished or left unfinished, in a text file of the group folder that a
// teacher can open with any editor (UTF-8, one line a lesson, CR LF):
//
//   17/12/2026 09:41 ; MAREOONE.C7N ; leçon 23 ; note 85 ; 345 s ; erreurs 0 1 0 2 ; aides 0 1 0 1
//   17/12/2026 09:50 ; MAREOONE.C7N ; leçon 24 ; abandon ; 120 s ; erreurs 1 0 0 0 ; aides 1 0 0 0
//
// The pupil's file is not touched by it. Every copy of a room appends to it
// under its lock; a line that does not read (damaged, cut, written by hand) is
// left out of every reading and dropped at the next append, and nothing else
// with it.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The journal's name in a group folder. The registration lists leave it out.
inline constexpr std::string_view nomjournal = "journal.txt";
// The journal keeps the latest lines, at most this many (about 1 MB): a
// school year of a group of 40 working five lessons a week.
inline constexpr size_t maxlignesjournal = 8000;
// Added to a pupil's file name in his lines when his registration goes to the
// trash: his lines stay in the record of the group, never taken for those of a
// new pupil of the same file name, and lose the mark when he comes back.
inline constexpr std::string_view marquesupprime = " supprimé";

// The mark of a lesson left unfinished.
inline constexpr int noteabandon = -1;

struct LigneJournal {
    std::string date;    // "jj/mm/aaaa"
    std::string heure;   // "hh:mm"
    std::string fichier; // the pupil's file name, Windows-1252
    int lecon = 0;       // 1 to 500
    int note = 0;        // 0 to 100, or noteabandon
    long secondes = 0;   // time spent on the lesson, 0 to 999999
    // Items 1 to 4 (index 0 to 3): wrong answers, hints given; 0 to 999 each.
    // A lesson whose items an activity makes up (measures, the protractor)
    // counts them all as its first.
    std::array<int, 4> erreurs{}, aides{};
    bool operator==(const LigneJournal&) const = default;
};

// The line (UTF-8, without its line end). What no line may hold in a file
// name (a control character, ";", "?", a byte the code page leaves
// unassigned) becomes "_"; numbers are kept to their
// ranges.
std::string lignejournal(const LigneJournal& l);
// One line as written by lignejournal (its CR, if any, removed); none when it
// is not one.
std::optional<LigneJournal> lirelignejournal(std::string_view ligne);
// The lines of a journal that read, in their order.
std::vector<LigneJournal> lirejournal(std::string_view contenu);

// A journal with lignes (UTF-8, without line ends) appended: the lines that
// read kept as they are, the others dropped, the oldest going beyond
// maxlignesjournal.
std::string ajouterjournal(std::string_view contenu, const std::vector<std::string>& lignes);
// The lines of the pupil's file name fichier taken out of a journal: what
// stays, those lines with fichier become nouveau, and the whole journal with
// them renamed where they stand.
struct Extraction {
    std::string reste;
    std::vector<std::string> lignes;
    std::string renomme;
};
Extraction extrairejournal(std::string_view contenu, std::string_view fichier,
                           std::string_view nouveau);

// ---------------------------------------------------------------- on disk
// Group folders end with the separator.

// Appends one line to the group's journal under its lock; false when the
// journal could not be written (the pupil's work is not held up by it).
bool ecrirejournal(const std::string& dossiergroupe, const LigneJournal& l);
// The lines of the file name ancien in the journal of groupeancien become the
// lines of nouveau in the journal of groupenouveau: renamed in place in one
// group, appended to the other journal before they leave the first one, so
// that no failure loses them.
bool deplacerjournal(const std::string& groupeancien, std::string_view ancien,
                     const std::string& groupenouveau, std::string_view nouveau);
// Every line of the journal of groupeancien appended to that of
// groupenouveau, and the old journal gone: true when done (or there was none).
bool verserjournal(const std::string& groupeancien, const std::string& groupenouveau);
