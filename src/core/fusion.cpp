/*
 * Implements the three-way merge declared in the header. fusionner walks as many units as the
 * longest version holds, taking this copy's unit where it differs from base and the disk's unit
 * otherwise, and records the conflicts and the disk-only changes. trancher then puts the disk's
 * units back at the conflicts when the other computer wins. fusionnercaracteres does the same per
 * character, with no conflict list.
 */
#include "core/fusion.h"

#include "platform/fichiers.h"
#include "platform/texte.h"

#include <algorithm>

Fusion fusionner(const std::vector<std::string>& base, const std::vector<std::string>& mien,
                 const std::vector<std::string>& disque) {
    // A static empty string lets the lambda return a reference for units past a vector's end.
    static const std::string vide;
    auto unite = [](const std::vector<std::string>& v, size_t i) -> const std::string& {
        return i < v.size() ? v[i] : vide;
    };
    Fusion f;
    const size_t n = std::max({base.size(), mien.size(), disque.size()});
    f.unites.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const std::string &b = unite(base, i), &m = unite(mien, i), &d = unite(disque, i);
        if (m != b) {
            f.unites.push_back(m);
            // For example, base "a", mien "b", disk "c" keeps "b" and records a conflict; a disk
            // value of "b" records none.
            if (d != b && d != m) f.conflits.push_back(i);
        } else {
            f.unites.push_back(d);
            if (d != b) f.dudisque.push_back(i);
        }
    }
    return f;
}

void trancher(Fusion& f, const std::vector<std::string>& disque, Priorite p) {
    if (p != Priorite::autre) return;
    for (size_t i : f.conflits)
        f.unites[i] = i < disque.size() ? disque[i] : std::string();
}

std::string fusionnercaracteres(const std::string& base, const std::string& mien,
                                const std::string& disque) {
    std::string r = disque;
    // Padding uses spaces. Where mien matches base the disk's character stays, and past base's end
    // all of mien's count. For example, base "00", mien "01", disk "10" gives "11".
    r.resize(std::max(disque.size(), mien.size()), ' ');
    for (size_t i = 0; i < mien.size(); ++i)
        if (i >= base.size() || mien[i] != base[i]) r[i] = mien[i];
    return r;
}

std::string fichieroccupe(const std::string& chemin) {
    return cp1252("Le fichier « ") + nomcourt(chemin) +
           cp1252(" » est utilisé par un autre poste. Réessaie dans un instant.");
}
