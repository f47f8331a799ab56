// The annexes of the guide: the lessons shipped, by theme (annex 2), and the
// catalogue of pictures with the lessons that use each (annex 3).
#include "interne.h"


namespace contenu {

std::string annexe2(const Contenu& c) {
    // One line per paragraph: the viewer and the printer break the lines at
    // their own width. The table's columns are tab stops.
    std::string t = "ANNEXE 2\n\nLES LEÇONS LIVRÉES AVEC QUADRIVEL\n\n"
                    "Les leçons sont rangées par thème, dans l'ordre de leur numéro. Pour "
                    "chacune sont donnés son numéro, la classe à laquelle elle convient, son "
                    "titre et, en dessous, ce qu'elle enseigne. Les leçons 401 à 500 sont "
                    "réservées aux leçons écrites par les enseignants.\n";
    bool avenir = false;
    for (const auto& [n, l] : c.lecons)
        avenir = avenir || !jouable(l);
    if (avenir)
        t += "Une leçon marquée « à venir » fait appel à une activité que le logiciel ne "
             "propose pas encore : elle n'apparaît ni dans le menu ni dans les séquences.\n";
    for (const Theme& th : themes) {
        int compte = 0, avenir = 0;
        for (const auto& [n, l] : c.lecons)
            if (n >= th.premiere && n <= th.derniere) {
                ++compte;
                avenir += !jouable(l);
            }
        t += "\n\n" + std::string(th.titre) + " (leçons " + std::to_string(th.premiere) + " à " +
             std::to_string(th.derniere) + ") : " + std::to_string(compte) +
             (compte > 1 ? " leçons" : " leçon") +
             (avenir > 0 ? ", dont " + std::to_string(avenir) + " à venir" : "") + "\n\n";
        for (const auto& [n, l] : c.lecons) {
            if (n < th.premiere || n > th.derniere) continue;
            t += std::to_string(n) + "\t" + l.niveau + "\t" + l.titre +
                 (jouable(l) ? "" : " (à venir)") + "\n";
            if (!l.objectif.empty()) t += "\t\t" + l.objectif + "\n";
        }
    }
    return textedonnees(t);
}

std::string annexe3(const Contenu& c) {
    std::string t = "ANNEXE 3\n\nCATALOGUE DES IMAGES\n\n"
                    "Chaque image de la bibliothèque porte un numéro. Pour l'utiliser dans un "
                    "item, écrire ce numéro dans la case « Figure » de l'éditeur d'items. Une "
                    "figure occupe au plus 4335 sur 2055 (en vingtièmes de point) ; les images "
                    "de choix (A, B, C) occupent au plus 3470 sur 1620. Les étiquettes placées "
                    "sur une figure (jusqu'à 13 rangées de 71 caractères) permettent d'y écrire "
                    "des lettres ou des mesures propres à l'item.\n\n"
                    "Les images 1001 à 1008 appartiennent aux activités du logiciel (rapporteur, "
                    "trombone, maison, eau, ballon, cube et son masque) ; elles ne servent pas "
                    "de figures.\n\n"
                    "Numéro\tContenu, taille, leçons qui l'utilisent\n\n";
    for (const auto& [n, f] : c.figures) {
        // The figure of an item, and the choice pictures of its first step
        // ("/a/b/c") in a choice item; the point figures of the grids write grid
        // positions there, not pictures.
        std::set<int> utilisee;
        for (const auto& [ln, l] : c.lecons)
            for (const ItemLecon& it : l.items) {
                if (it.numerofigure == n) utilisee.insert(ln);
                if (genre(it) == 3 && !it.demarches[1].empty() && it.demarches[1][0] == '/')
                    for (const int image : nombresbarres(it.demarches[1]))
                        if (image == n) utilisee.insert(ln);
            }
        t += std::to_string(n) + "\t" + f.titre + "\n\t" + nombre(f.largeur) + " x " +
             nombre(f.hauteur);
        if (!utilisee.empty()) {
            std::vector<int> v(utilisee.begin(), utilisee.end());
            t += ", leçons " + utf8(listelecons(v));
        }
        t += "\n";
    }
    return textedonnees(t);
}

} // namespace contenu
