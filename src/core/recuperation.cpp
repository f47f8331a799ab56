/*
 * Clears the manager's passwords in a data folder from a terminal, in this order: the folder must
 * exist, the user must pass autorise, and the typed answer must confirm. Only then is the file
 * "motpasse" rewritten, under its lock, with an empty MotsPasse. Every refusal or failure prints a
 * message and returns 1.
 */
#include "core/recuperation.h"

#include "core/fusion.h"
#include "core/motpasse.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <istream>
#include <ostream>

int oubliermotspasse(const std::string& dossier, std::istream& entree, std::ostream& sortie,
                     const std::function<bool(const std::string&)>& autorise) {
    // The folder is converted to CP-1252 and given its separator for the file calls, while the
    // messages show it as typed.
    std::string d = cp1252(dossier);
    if (!d.empty() && d.back() != separateur) d += separateur;
    if (dossier.empty() || !existedossier(d)) {
        sortie << "Le dossier « " << dossier << " » n'existe pas.\n";
        return 1;
    }
    if (!autorise(d)) {
        sortie << "Seul le propriétaire du dossier « " << dossier
               << " » (celui qui y a installé Quadrivel) ou l'administrateur de l'ordinateur "
                  "peut effacer les mots de passe.\n";
        return 1;
    }
    sortie << "Effacer les mots de passe de Quadrivel dans « " << dossier << " » ?\n"
           << "Tous les menus de gestion s'ouvriront alors sans mot de passe, jusqu'à ce que "
              "vous en choisissiez de nouveaux.\n"
           << "Tapez « oui » pour confirmer : " << std::flush;
    std::string reponse;
    std::getline(entree, reponse);
    // Only these three spellings confirm; anything else, an empty line or the end of input
    // included, changes nothing.
    if (reponse != "oui" && reponse != "OUI" && reponse != "Oui") {
        sortie << "Rien n'a été changé.\n";
        return 1;
    }
    const std::string fichier = d + "motpasse";
    const Changement c = modifierfichier(fichier, [](bool, std::string& contenu) {
        contenu = textemotspasse(MotsPasse{});
        return true;
    });
    // A folder locked by another copy gets the lock's own message rather than the write error.
    if (c == Changement::occupee) {
        sortie << utf8(fichieroccupe(fichier)) << "\n";
        return 1;
    }
    if (c != Changement::faite) {
        sortie << "Impossible d'écrire « " << utf8(fichier) << " ».\n";
        return 1;
    }
    sortie << "Les mots de passe sont effacés. Choisissez-en de nouveaux dans « Modifier le mot "
              "de passe » du menu Gestionnaire.\n";
    return 0;
}
