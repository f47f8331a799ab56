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

// The whole file as bytes; false when it cannot be opened or read.
bool lirefichier(const std::string& chemin, std::string& contenu);
// Replaces the file atomically: a temporary file in the same folder is written,
// flushed to disk, then renamed over the old one. On any failure the old file is
// left whole and false is returned.
bool ecrirefichier(const std::string& chemin, const std::string& contenu);
// True when the file can be opened for reading.
bool ouvrable(const std::string& chemin);
bool existedossier(const std::string& chemin);
// Creates one folder (its parent must exist); true when it exists afterwards.
bool creerdossier(const std::string& chemin);
bool supprimerdossier(const std::string& chemin); // an empty folder
bool supprimerfichier(const std::string& chemin);
// Names (not paths) of the regular files of a folder, in no particular order.
std::vector<std::string> listerfichiers(const std::string& dossier);
// Names of the sub-folders of a folder.
std::vector<std::string> listerdossiers(const std::string& dossier);
long longueurfichier(const std::string& chemin); // -1 when absent
std::string dossiercourant();                    // without a final separator
std::string dossierpersonnel();                  // the user's home folder, without a final separator
bool changerdossier(const std::string& chemin);

// Test hook: called after the temporary file is written and before it replaces
// the old one; returning false stops the write there, as a crash would.
extern std::function<bool(const std::string& temporaire)> crochetavantremplacement;
