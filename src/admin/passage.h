#pragma once
// The end of the school year: every group of pupils moves on to a new number
// in one step (« les 6 élèves du groupe 3 passent dans le groupe 4 »), each
// pupil keeping all his results and his journal lines, and no group landing
// on one that still holds pupils.
#include "admin/importation.h"

#include <map>
#include <string>
#include <vector>

struct Passage {
    int de = 0, vers = 0; // group numbers, 0 to 99
    int eleves = 0;
};
struct PlanPassage {
    std::vector<Passage> etapes; // in the order they can be done
    std::string erreur;          // why it cannot be done (Windows-1252), "" when it can
};
// The plan for the groups (number to pupils; groups of no pupil stay where
// they are) moved up by decalage (1 to 9): the highest first, so that each
// lands on a group already emptied or of no pupil. Refused whole when a group
// would pass 99.
PlanPassage planpassage(const std::map<int, int>& groupes, int decalage);
// "Les 6 élèves du groupe 3 passent dans le groupe 4." (Windows-1252)
std::string textepassage(const Passage& p);

// ---------------------------------------------------------------- on disk

// The groups of the students folder (ending with the separator) with their
// pupils, for planpassage.
std::map<int, int> groupeseleves(const std::string& dossiereleves);
// Moves the pupils of one step: the group's journal whole, then each pupil as
// the card moves a pupil to another group (his file, a note that tells his
// copy where he went, the lines his copy wrote meanwhile); the number moved. Stops at the first that cannot be moved, said in
// erreur; those moved stay moved and the others where they were.
int passer(const std::string& dossiereleves, const Passage& p, std::string& erreur);
// The same for the chosen pupils of group de, into group vers (which may hold
// pupils already, up to its limit of 40).
int deplacereleves(const std::string& dossiereleves, int de, int vers,
                   const std::vector<EleveGroupe>& eleves, std::string& erreur);
