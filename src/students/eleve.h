#pragma once
// Student files and group folders: one file per pupil, in the folder of his
// group under the students folder. Paths are Windows-1252.
#include <string>

// fichiereleve from dossiergroupe, prenomeleve and nomeleve.
void nomfichier();
// Reads a student file into the program state; with nomsseulement not 0 only
// the two names. erreurfichier: 0 read whole, 1 cannot be opened, 2 partly read.
void lireeleve(const std::string& chemin, int nomsseulement);
// Writes the current pupil's file (replaced atomically); asks Retry/Cancel when
// it cannot be written.
void sauvereleve(const std::string& chemin);
void effacerfichier(const std::string& chemin);
// Makes sure the students folder exists.
void creerdossiers();
// Sorts listenoms(0..n-1), carrying listefichiers along.
void trierlistes(int n);
void groupeplein();
void elevedouble();
void aidechoix(const std::string& mot, const std::string& pronom, const std::string& accord,
               const std::string& ajout);
