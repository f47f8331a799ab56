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
    std::vector<std::string> noms = listerfichierspropres(dossiergroupe);
    // Directory order is no order at all: by name, so every listing agrees.
    std::sort(noms.begin(), noms.end());
    auto e = std::make_unique<Etat>();
    for (const std::string& nom : noms) {
        if (r.size() >= maximum) break;
        if (!fichiereleve(dossiergroupe, nom, *e)) continue;
        r.push_back({dossiergroupe + nom,
                     sansblancs(e->nomeleve) + " " + sansblancs(e->prenomeleve)});
    }
    return r;
}

bool fichiereleve(const std::string& dossiergroupe, const std::string& nom, Etat& e) {
    if (nom.empty() || nom[0] == '.') return false;
    std::string contenu;
    if (!lirefichier(dossiergroupe + nom, contenu, taillemaxeleve)) return false;
    e.prenomeleve.clear();
    e.nomeleve.clear();
    // The whole format read, and the names giving this very file name.
    if (lirecontenueleve(contenu, 0, e) != 0) return false;
    if (e.prenomeleve.empty() || e.nomeleve.empty()) return false;
    return calculernomfichier(e.prenomeleve, e.nomeleve).nom == nom;
}

bool fichiereleve(const std::string& dossiergroupe, const std::string& nom) {
    auto e = std::make_unique<Etat>();
    return fichiereleve(dossiergroupe, nom, *e);
}

bool supprimergroupe(const std::string& dossiergroupe) {
    std::string dossier = dossiergroupe;
    if (!dossier.empty() && dossier.back() == separateur) dossier.pop_back();
    // Nobody registers into the group meanwhile.
    const Verrou verrou(dossier);
    if (!verrou.tenu()) return false;
    bool ok = true;
    for (const std::string& nom : listerfichierspropres(dossiergroupe))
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
