/*
 * Moves whole groups up by a shift. groupeseleves counts the pupils of each existing group,
 * planpassage turns those counts into ordered steps, and passer carries out one step. A step moves
 * the group's journal first, then each pupil, stopping at the first pupil that cannot move.
 */
#include "admin/passage.h"

#include "admin/importation.h"
#include "admin/inscriptions.h"
#include "core/etat.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/journal.h"

// A shift outside 1..9 gives only an error; groups with no pupils make no step; any target above
// 99 clears the plan and gives only an error.
PlanPassage planpassage(const std::map<int, int>& groupes, int decalage) {
    PlanPassage p;
    if (decalage < 1 || decalage > 9) {
        p.erreur = cp1252("Écrire de combien les groupes avancent (1 à 9).");
        return p;
    }
    // From the highest: each lands where the one above it has just left.
    for (auto g = groupes.rbegin(); g != groupes.rend(); ++g) {
        if (g->second <= 0) continue;
        const int vers = g->first + decalage;
        if (vers > 99) {
            p.erreur = cp1252("Le groupe ") + std::to_string(g->first) +
                       cp1252(" ne peut pas passer dans le groupe ") + std::to_string(vers) +
                       cp1252(" : les numéros vont de 0 à 99.");
            p.etapes.clear();
            return p;
        }
        // E.g. groups {3: 20, 4: 18} with shift 1 give 4 to 5 first, then 3 to 4, so group 4 is
        // empty before group 3 arrives.
        p.etapes.push_back({g->first, vers, g->second});
    }
    return p;
}

// Singular or plural by p.eleves: "L'élève du groupe 3 passe…" for one pupil.
std::string textepassage(const Passage& p) {
    return (p.eleves > 1 ? "Les " + std::to_string(p.eleves) + cp1252(" élèves du groupe ")
                         : cp1252("L'élève du groupe ")) +
           std::to_string(p.de) + (p.eleves > 1 ? " passent" : " passe") + " dans le groupe " +
           std::to_string(p.vers) + ".";
}

std::map<int, int> groupeseleves(const std::string& dossiereleves) {
    std::map<int, int> g;
    for (int j : groupescrees(dossiereleves))
        g[j] = static_cast<int>(elevesgroupe(dossierdugroupe(dossiereleves, j)).size());
    return g;
}

// Returns how many pupils moved, in order; erreur is set only when one fails, and those after it
// stay in group de.
int deplacereleves(const std::string& dossiereleves, int de, int vers,
                   const std::vector<EleveGroupe>& eleves, std::string& erreur) {
    const std::string source = dossierdugroupe(dossiereleves, de);
    const std::string cible = dossierdugroupe(dossiereleves, vers);
    int n = 0;
    for (const EleveGroupe& e : eleves) {
        // A pupil whose file cannot be read is not moved and counts as impossible.
        lireeleve(source + e.fichier, 0);
        const Sauvegarde s = etat.erreurfichier == 0
                                 ? deplacereleve(source + e.fichier, cible + e.fichier)
                                 : Sauvegarde::impossible;
        if (s != Sauvegarde::faite) {
            erreur = e.prenom + " " + e.nom + cp1252(" n'a pas pu passer dans le groupe ") +
                     std::to_string(vers) +
                     (s == Sauvegarde::occupee   ? cp1252(" : un autre ordinateur tient son fichier.")
                      : s == Sauvegarde::pleine  ? cp1252(" : ce groupe est plein.")
                      : s == Sauvegarde::double_ ? cp1252(" : un élève du même nom y est déjà.")
                                                 : cp1252(" : son fichier n'a pas pu être écrit.")) +
                     cp1252(" Ceux qui restent sont toujours dans le groupe ") + std::to_string(de) +
                     ".";
            break;
        }
        ++n;
    }
    // Runs after the loop ends or breaks.
    oubliereleve();
    return n;
}

int passer(const std::string& dossiereleves, const Passage& p, std::string& erreur) {
    // The group's journal goes whole, before its pupils: moved one pupil at a
    // time, a year's journal would be written again for each of them.
    const std::string cible = dossierdugroupe(dossiereleves, p.vers);
    // The group path ends in the separator that file names are appended to, so it is dropped for
    // creerdossier.
    creerdossier(cible.substr(0, cible.size() - 1));
    verserjournal(dossierdugroupe(dossiereleves, p.de), cible);
    return deplacereleves(
        dossiereleves, p.de, p.vers,
        elevesgroupe(dossierdugroupe(dossiereleves, p.de)), erreur);
}
