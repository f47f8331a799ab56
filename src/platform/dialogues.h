#pragma once
// The desktop's own file dialogs, and the user's documents folder. Paths are
// Windows-1252, folders end with the separator.
#include <functional>
#include <string>

// The user's documents folder (created when missing), ending with the
// separator; the home folder where the system names none.
std::string dossierdocuments();

// The save dialog of the desktop: titre its caption, propose the path offered
// (its folder opened, its name filled in), filtre the kind of file offered
// ("Fichiers CSV (*.csv)"), extension added when the name typed has none
// ("csv"). The path chosen, or "" when the user cancelled.
std::string choisirfichierenregistrement(const std::string& titre, const std::string& propose,
                                         const std::string& filtre, const std::string& extension);

// The open dialog of the desktop, in that folder, for that kind of file
// ("Fichiers CSV (*.csv *.txt)"): the path of the existing file chosen, or ""
// when the user cancelled.
std::string choisirfichierouverture(const std::string& titre, const std::string& dossier,
                                    const std::string& filtre);

using GestionnaireDialogues = std::function<std::string(
    const std::string& titre, const std::string& propose, const std::string& filtre)>;
// Test hook: answers the save and open dialogs instead of the user (an empty handler
// brings the real dialog back).
void remplacerdialogues(GestionnaireDialogues gestionnaire);
