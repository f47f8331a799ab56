#include "admin/inscriptions.h"

#include "core/etat.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <algorithm>
#include <cstdint>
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

Groupe lireinscriptions(const std::string& dossiergroupe, size_t maximum) {
    Groupe g;
    std::vector<Entree> entrees = listerentrees(dossiergroupe);
    // Directory order is no order at all: by name, so every listing agrees.
    std::sort(entrees.begin(), entrees.end(),
              [](const Entree& a, const Entree& b) { return a.nom < b.nom; });
    auto e = std::make_unique<Etat>();
    for (const Entree& entree : entrees) {
        const std::string& nom = entree.nom;
        if (nom.empty() || nom[0] == '.') continue;
        if (g.inscriptions.size() >= maximum) break;
        Ecart raison = Ecart::autre;
        switch (entree.sorte) {
        case Sorte::fichier:
            if (entree.taille > taillemaxeleve) {
                raison = Ecart::tropgros;
                break;
            }
            if (!fichiereleve(dossiergroupe, nom, *e)) break;
            g.inscriptions.push_back(
                {dossiergroupe + nom, sansblancs(e->nomeleve) + " " + sansblancs(e->prenomeleve)});
            continue;
        case Sorte::lien:
            raison = Ecart::lien;
            break;
        case Sorte::dossier:
            raison = Ecart::dossier;
            break;
        case Sorte::autre:
            raison = Ecart::special;
            break;
        }
        g.ecartes.push_back({nom, raison});
    }
    return g;
}

std::string messageecartes(int groupe, const std::vector<FichierEcarte>& ecartes) {
    if (ecartes.empty()) return "";
    const size_t n = ecartes.size();
    const std::string s = "\r\n";
    std::string m = "Dans le groupe " + std::to_string(groupe) + ", ";
    m += n == 1 ? cp1252("un fichier n'est pas une fiche d'élève. Il a été laissé de côté :")
                : std::to_string(n) +
                      cp1252(" fichiers ne sont pas des fiches d'élèves. Ils ont été laissés "
                             "de côté :");
    m += s;
    // A name is anybody's: no line break or control character of it reaches
    // the message, and a long one is cut.
    constexpr size_t montres = 8, longueurmax = 40;
    for (size_t i = 0; i < n && i < montres; ++i) {
        std::string nom;
        for (char c : ecartes[i].nom)
            nom += static_cast<unsigned char>(c) < 32 || c == 127 ? '?' : c;
        if (nom.size() > longueurmax) nom = nom.substr(0, longueurmax - 3) + "...";
        const char* raison = "";
        switch (ecartes[i].raison) {
        case Ecart::special:
            raison = "pas un fichier ordinaire";
            break;
        case Ecart::lien:
            raison = "raccourci vers un autre emplacement";
            break;
        case Ecart::dossier:
            raison = "dossier";
            break;
        case Ecart::tropgros:
            raison = "beaucoup trop gros";
            break;
        case Ecart::autre:
            raison = "abîmé ou d'un autre programme";
            break;
        }
        m += s + "      " + nom + "  (" + cp1252(raison) + ")";
    }
    if (n > montres)
        m += s + "      " + cp1252("et ") + std::to_string(n - montres) +
             (n - montres == 1 ? " autre." : " autres.");
    m += s + s +
         cp1252(n == 1 ? "Le programme n'y touche pas : il reste dans le dossier "
                       : "Le programme n'y touche pas : ils restent dans le dossier ") +
         nomdossiergroupe(std::to_string(groupe)) + ".";
    return m;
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
    for (const Inscription& i : lireinscriptions(dossiergroupe, SIZE_MAX).inscriptions)
        if (!supprimereleve(i.chemin)) ok = false;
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
