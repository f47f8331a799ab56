// What the curriculum holds, counted for whoever writes it: lessons by theme and
// class, by activity, items by kind, the first hints that give their
// operation, and each sequence in its order with the prerequisites that order
// keeps.
#include "interne.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace contenu {

namespace {

const char* const niveaux[] = {"CE2", "CM1", "CM2", "6e", "5e"};

// The kinds of items as the compiler's users name them, by their code.
const char* nomgenre(int g, bool exact) {
    // Only kind 0 depends on exact. Any code without its own case, 7 included, falls to «autre».
    switch (g) {
    case 0:
        return exact ? "calcul, réponse exacte" : "calcul, à 0,1 près";
    case 1:
        return "réponse directe";
    case 2:
        return "fraction";
    case 3:
        return "choix d'une image";
    case 4:
        return "réponse directe (4)";
    case 5:
        return "tableau";
    case 6:
        return "figure à points";
    case 8:
        return "figure de carreaux";
    case 9:
        return "calcul, à 1 près";
    case 10:
        return "cubes";
    default:
        return "autre";
    }
}

// Pads s with blanks up to largeur characters, counted as UTF-8 characters rather than bytes, so
// accented titles line up; a longer s is returned whole, not cut. For example "thème" is 6 bytes
// but 5 characters, so a width of 9 adds 4 blanks.
std::string colonne(const std::string& s, size_t largeur) {
    std::string r = s;
    size_t n = 0; // characters, not bytes
    // Bytes of the form 10xxxxxx continue a character and are not counted.
    for (const char ch : r)
        n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    if (n < largeur) r += std::string(largeur - n, ' ');
    return r;
}

} // namespace

std::string comptes(const Contenu& c) {
    std::string t =
        "Leçons par thème et par classe (jouables entre parenthèses quand il en manque)\n";
    t += colonne("", 22);
    for (const char* n : niveaux)
        t += colonne(n, 9);
    t += "total\n";
    // Column totals over every theme, for the «Toutes» row.
    std::array<int, 5> parniveau{};
    int total = 0;
    for (const Theme& th : themes) {
        std::array<int, 5> n{}, j{};
        // Every lesson is tested against each theme's range, so a lesson numbered outside all
        // ranges appears in no row.
        for (const auto& [num, l] : c.lecons)
            if (num >= th.premiere && num <= th.derniere) {
                const int k = indiceniveau(l.niveau);
                // A lesson whose class has no column is left out of both counts.
                if (k < 0) continue;
                ++n[static_cast<size_t>(k)];
                // jouable adds 1 or 0, so j counts the playable lessons of each cell.
                j[static_cast<size_t>(k)] += jouable(l);
            }
        int somme = 0;
        t += colonne(th.titre, 22);
        for (size_t k = 0; k < 5; ++k) {
            std::string case_ = std::to_string(n[k]);
            // The playable count is shown only when it differs: 5 lessons of which 3 play give «5
            // (3)».
            if (j[k] != n[k]) case_ += " (" + std::to_string(j[k]) + ")";
            t += colonne(case_, 9);
            somme += n[k];
            parniveau[k] += n[k];
        }
        t += std::to_string(somme) + "\n";
        total += somme;
    }
    t += colonne("Toutes", 22);
    for (const int n : parniveau)
        t += colonne(std::to_string(n), 9);
    t += std::to_string(total) + "\n\n";

    std::map<std::string, std::vector<int>> paractivite;
    for (const auto& [num, l] : c.lecons) {
        std::string a;
        // activitesrequises gives a set, so the names join in enum order and each lesson gets one
        // key such as «problèmes + quadrillages». A lesson needing none goes under the empty key,
        // and any activity not named here is printed as cubes.
        for (const Activite x : activitesrequises(l))
            a += std::string(a.empty() ? "" : " + ") + (x == Activite::probleme  ? "problèmes"
                                                        : x == Activite::grille  ? "quadrillages"
                                                        : x == Activite::mesurer ? "mesures guidées"
                                                        : x == Activite::angles  ? "rapporteur"
                                                                                 : "cubes");
        // Lessons are visited in increasing number, so each list stays sorted as listelecons
        // requires.
        paractivite[a].push_back(num);
    }
    t += "Leçons par activité\n";
    for (const auto& [a, v] : paractivite)
        t += "  " + colonne(a, 34) + std::to_string(v.size()) + " : " + utf8(listelecons(v)) + "\n";

    std::map<std::string, int> pargenre;
    int items = 0;
    for (const auto& [num, l] : c.lecons) {
        // A lesson whose first item has a second statement line that trims to "/" is skipped; the
        // heading counts only the rest, as not guided.
        if (rogner(l.items[0].enonce[1]) == "/") continue;
        for (const ItemLecon& it : l.items) {
            // Kind 0 is split into its exact and its 0,1 label by whether the answer holds the
            // marker "-2[". The map sorts the labels alphabetically.
            ++pargenre[nomgenre(genre(it), it.reponse.find("-2[") != std::string::npos)];
            ++items;
        }
    }
    t += "\nItems des leçons qui ne sont pas guidées : " + std::to_string(items) + "\n";
    for (const auto& [g, n] : pargenre)
        t += "  " + colonne(g, 34) + std::to_string(n) + "\n";

    int calcules = 0, donnent = 0;
    std::string lesquels;
    for (const auto& [num, l] : c.lecons) {
        if (rogner(l.items[0].enonce[1]) == "/") continue;
        // All four items of each lesson are examined.
        for (size_t k = 0; k < 4; ++k) {
            const ItemLecon& it = l.items[k];
            const int g = genre(it);
            // Only the kinds 0, 2 and 9 are counted, and only when their first hint is not blank.
            if ((g != 0 && g != 2 && g != 9) || rogner(it.demarches[1]).empty()) continue;
            ++calcules;
            if (donneoperation(it.demarches[1], it.operations[1])) {
                ++donnent;
                lesquels += "  " + l.source + " item " + std::to_string(k + 1) + " : " +
                            utf8(it.demarches[1]) + " = " + utf8(it.operations[1]) + "\n";
            }
        }
    }
    // The one-in-twenty bound is only printed beside the counts; nothing here tests it.
    t += "\nPremières aides : " + std::to_string(donnent) + " sur " + std::to_string(calcules) +
         " items calculés donnent l'opération (1 sur 20 au plus)\n" + lesquels;

    t += "\nSéquences, dans leur ordre ; entre crochets, les prérequis de la leçon que la "
         "séquence donne avant elle\n";
    for (size_t s = 0; s < c.sequences.size(); ++s) {
        const std::vector<int> liste = numeroslecons(cp1252(c.sequences[s].liste));
        t += std::to_string(s + 1) + ". " + c.sequences[s].titre + " :";
        for (size_t i = 0; i < liste.size(); ++i) {
            // A number that the sequence names but no lesson holds is still printed, without
            // prerequisites.
            auto l = c.lecons.find(liste[i]);
            t += (i ? ", " : " ") + std::to_string(liste[i]);
            if (l == c.lecons.end()) continue;
            std::string avant;
            for (const int p : l->second.prerequis)
                if (std::find(liste.begin(), liste.begin() + static_cast<long>(i), p) !=
                    liste.begin() + static_cast<long>(i))
                    avant += (avant.empty() ? "" : " ") + std::to_string(p);
            if (!avant.empty()) t += " [" + avant + "]";
        }
        t += "\n";
    }
    return t;
}

// One block per sequence, numbered from 1, with its lesson count, then each lesson as its
// position, its three-digit number, its title and its class.
std::string sequencestitres(const Contenu& c) {
    std::string t;
    for (size_t s = 0; s < c.sequences.size(); ++s) {
        const std::vector<int> liste = numeroslecons(cp1252(c.sequences[s].liste));
        t += std::to_string(s + 1) + ". " + c.sequences[s].titre + " (" +
             std::to_string(liste.size()) + (liste.size() > 1 ? " leçons)\n" : " leçon)\n");
        for (size_t i = 0; i < liste.size(); ++i) {
            const auto l = c.lecons.find(liste[i]);
            std::string n = std::to_string(liste[i]);
            // Numbers are zero-padded to three digits, so lesson 7 shows as 007.
            t += "  " + colonne(std::to_string(i + 1) + ".", 5) + std::string(3 - n.size(), '0') + n +
                 "  " + (l == c.lecons.end() ? "(leçon absente)" : l->second.titre + " (" +
                                                                       l->second.niveau + ")") +
                 "\n";
        }
    }
    return t;
}

} // namespace contenu
