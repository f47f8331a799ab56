#include "admin/inscriptions.h"

#include "core/etat.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <algorithm>
#include <memory>

std::vector<int> balayergroupes(const std::string& dossiereleves) {
    std::vector<int> groupes;
    for (int j = 0; j <= 99; ++j) {
        const std::string dossier = dossiereleves + nomdossiergroupe(std::to_string(j));
        if (!existedossier(dossier)) continue;
        // Only an empty folder can be removed: such a group is gone. Under the
        // group's lock: a pupil registering into it on another computer has
        // made it and is about to write his file there.
        const Verrou verrou(dossier);
        if (!verrou.tenu() || !supprimerdossier(dossier)) groupes.push_back(j);
    }
    return groupes;
}

std::vector<Inscription> lireinscriptions(const std::string& dossiergroupe, size_t maximum) {
    std::vector<Inscription> r;
    std::vector<std::string> noms = listerfichiers(dossiergroupe);
    // Directory order is no order at all: by name, so every listing agrees.
    std::sort(noms.begin(), noms.end());
    auto e = std::make_unique<Etat>();
    for (const std::string& nom : noms) {
        if (r.size() >= maximum) break;
        if (nom.empty() || nom[0] == '.') continue;
        std::string contenu;
        if (!lirefichier(dossiergroupe + nom, contenu)) continue;
        e->prenomeleve.clear();
        e->nomeleve.clear();
        lirecontenueleve(contenu, 1, *e);
        const std::string prenom = sansblancs(e->prenomeleve), famille = sansblancs(e->nomeleve);
        if (prenom.empty() && famille.empty()) continue;
        r.push_back({dossiergroupe + nom, famille + " " + prenom});
    }
    return r;
}

bool fichiereleve(const std::string& dossiergroupe, const std::string& nom) {
    std::string contenu;
    if (!lirefichier(dossiergroupe + nom, contenu)) return false;
    auto e = std::make_unique<Etat>();
    lirecontenueleve(contenu, 1, *e);
    if (e->prenomeleve.empty() || e->nomeleve.empty()) return false;
    return calculernomfichier(e->prenomeleve, e->nomeleve).nom == nom;
}

bool supprimergroupe(const std::string& dossiergroupe) {
    std::string dossier = dossiergroupe;
    if (!dossier.empty() && dossier.back() == separateur) dossier.pop_back();
    // Nobody registers into the group meanwhile.
    const Verrou verrou(dossier);
    if (!verrou.tenu()) return false;
    bool ok = true;
    for (const std::string& nom : listerfichiers(dossiergroupe))
        if (fichiereleve(dossiergroupe, nom) && !supprimereleve(dossiergroupe + nom)) ok = false;
    supprimerdossier(dossier); // only when nothing else is left in it
    return ok;
}

std::string messagechamp(int champ, const std::string& texte, const std::string& sequencesvalides) {
    const std::string t = sansblancs(texte);
    switch (champ) {
    case 0:
        return t.empty() ? cp1252("Écrire le numéro du groupe.") : "";
    case 1:
        return t.size() < 2 ? cp1252("Écrire le prénom de l'élève.") : "";
    case 2:
        return t.size() < 2 ? cp1252("Écrire le nom de l'élève.") : "";
    default:
        break;
    }
    if (t.empty()) return cp1252("Écrire  le numéro d'une séquence de leçons.");
    long n = 0;
    for (char c : t)
        n = c >= '0' && c <= '9' && n < 1000 ? n * 10 + (c - '0') : 1000;
    if (n > 255 || sequencesvalides.find(static_cast<char>(n)) == std::string::npos)
        return cp1252("Écrire un des numéros ci-dessus.") + "\r\n" + cp1252("La séquence") +
               str(n) + " n'existe pas.";
    return "";
}
