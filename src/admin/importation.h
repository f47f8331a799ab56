#pragma once
// The class list brought from the school's records: a spreadsheet file (CSV as
// the school administration's and the spreadsheets' exports write it) read
// into a group, each pupil with what will happen to him before anything is
// written. Pure logic, but for the writing at the end.
//
// The file: fields separated by « ; » or « , » (the one its heading uses),
// quoted or not, UTF-8 with or without its byte-order mark or Windows-1252,
// lines ended by CR LF or LF, blank lines anywhere. Its heading row (one of its
// first lines) names the columns: « Nom » (or « Nom de famille »), « Prénom »,
// and « Nom d'usage », which wins over « Nom » where it is filled; in any
// order, any other column ignored.
#include <string>
#include <string_view>
#include <vector>

// What the import does with one pupil of the file.
enum class SortImport {
    inscrit, // will be (or was) registered
    deja,    // a pupil of these names is in the group: left alone
    refuse,  // not registered, for the reason given
};

struct LigneImport {
    int ligne = 0;           // its line in the file, from 1
    std::string prenom, nom; // as the card cleans them, Windows-1252
    SortImport sort = SortImport::refuse;
    std::string raison;      // why refused, or a remark (letters the card drops), Windows-1252
};

// A pupil already in the group.
struct EleveGroupe {
    std::string prenom, nom; // Windows-1252
    std::string fichier;     // his file name in the group folder
};

struct ListeImport {
    // "" when the file reads; otherwise what is wrong with it (Windows-1252),
    // and nothing is to be written.
    std::string erreur;
    std::vector<LigneImport> eleves;
    int inscrits = 0, deja = 0, refuses = 0;
};

// The pupils of a file (its bytes) for a group that holds these pupils.
ListeImport lireimport(std::string_view octets, const std::vector<EleveGroupe>& groupe);

// A line of the preview: "DUPONT MARIE : inscrit", "MARTIN LÉO : refusé (...)".
std::string texteimport(const LigneImport& l);
// The preview's summary: "28 élèves à inscrire, 2 déjà inscrits, 1 refusé."
std::string resumeimport(const ListeImport& l, bool fait);

// ---------------------------------------------------------------- on disk

// The pupils of a group folder (ending with the separator) as lireimport wants them.
std::vector<EleveGroupe> elevesgroupe(const std::string& dossiergroupe);
// Registers the pupils the preview says will be, into the group folder (made
// when missing), each given the sequence (0: he chooses); each one is created
// under the group's lock, as the card creates a pupil, so that a pupil the
// room registered meanwhile or a group filled meanwhile is refused then and
// said so on his line. The lines are updated with what happened.
void importer(ListeImport& liste, const std::string& dossiergroupe, int sequence);
