// Pupils' file names and group folders: whatever the names typed, a file name
// of at most 8 + 3 characters of A..Z and 0..9 that does not depend on case.
// The input is the first name, a line end, then the last name (the first two
// lines of a student file).
#include "commun.h"
#include "platform/texte.h"
#include "students/eleve.h"

namespace {
bool alphabet(std::string_view s) {
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

void verifier(const NomFichierEleve& n) {
    const size_t point = n.nom.find('.');
    EXIGER(point != std::string::npos);
    const std::string_view base = std::string_view(n.nom).substr(0, point);
    const std::string_view extension = std::string_view(n.nom).substr(point + 1);
    EXIGER(base.size() >= 2 && base.size() <= 8 && alphabet(base));
    EXIGER(extension.size() == 3 && alphabet(extension));
    EXIGER(extension.back() >= 'A' && extension.back() <= 'Z');
    // The last name's part and code, which the screens show, are those of the name.
    EXIGER(n.partienom.size() <= 3 && alphabet(n.partienom));
    EXIGER(n.codenom.size() == 2 && alphabet(n.codenom));
    EXIGER(base.substr(base.size() - n.partienom.size()) == n.partienom);
    EXIGER(extension.substr(0, 2) == n.codenom);
}

bool operator==(const NomFichierEleve& a, const NomFichierEleve& b) {
    return a.nom == b.nom && a.partienom == b.partienom && a.codenom == b.codenom;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    std::string_view t = texte(donnees, taille);
    const std::string prenom(premiereligne(t));
    const std::string nom(premiereligne(t));
    const NomFichierEleve n = calculernomfichier(prenom, nom);
    verifier(n);
    EXIGER(calculernomfichier(majuscules(prenom), majuscules(nom)) == n);
    // Only the first 24 characters of each name count.
    if (prenom.size() >= 24 && nom.size() >= 24)
        EXIGER(calculernomfichier(prenom + "Z", nom + "9") == n);

    // The group folder of a group typed: "qdr#" and two characters, the
    // number when it is one.
    const std::string groupe(t.substr(0, 4));
    if (groupe.empty()) return 0;
    const std::string dossier = nomdossiergroupe(groupe);
    EXIGER(dossier.size() == 6 && dossier.compare(0, 4, "qdr#") == 0);
    if (!groupe.empty() && groupe.size() <= 2 &&
        groupe.find_first_not_of("0123456789") == std::string::npos)
        EXIGER(std::stoi(dossier.substr(4)) == std::stoi(groupe));
    return 0;
}
