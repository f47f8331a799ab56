// The annexes of the guide: the lessons shipped, by theme (annex 2), the
// catalogue of pictures with the lessons that use each (annex 3), and the
// corrigé of every item.
#include "interne.h"

#include "activities/grillelogique.h"
#include "engine/lecons.h"

#include <algorithm>
#include <cstdlib>

namespace contenu {

// Builds annex 2: a preface, then one heading per theme with its lesson count and how many of
// those lessons are not playable, then one tab-separated row per lesson whose number falls in the
// theme's range, with its objective below. The whole text goes through textedonnees at the end.
std::string annexe2(const Contenu& c) {
    // One line per paragraph: the viewer and the printer break the lines at
    // their own width. The table's columns are tab stops.
    std::string t = "ANNEXE 2\n\nLES LEÇONS LIVRÉES AVEC QUADRIVEL\n\n"
                    "Les leçons sont rangées par thème, dans l'ordre de leur numéro. Pour "
                    "chacune sont donnés son numéro, la classe à laquelle elle convient, son "
                    "titre et, en dessous, ce qu'elle enseigne. Les leçons 401 à 500 sont "
                    "réservées aux leçons écrites par les enseignants.\n";
    // The paragraph about « à venir » is added only when at least one lesson of the content fails
    // jouable, that is, needs an activity missing from activitesjouees.
    bool avenir = false;
    for (const auto& [n, l] : c.lecons)
        avenir = avenir || !jouable(l);
    if (avenir)
        t += "Une leçon marquée « à venir » fait appel à une activité que le logiciel ne "
             "propose pas encore : elle n'apparaît ni dans le menu ni dans les séquences.\n";
    // Lessons are filtered by each theme's range, so a lesson outside every range is never listed,
    // and one inside two ranges is listed under both.
    for (const Theme& th : themes) {
        // This avenir shadows the flag above and counts only this theme's unplayable lessons; the
        // bool from !jouable adds 0 or 1.
        int compte = 0, avenir = 0;
        for (const auto& [n, l] : c.lecons)
            if (n >= th.premiere && n <= th.derniere) {
                ++compte;
                avenir += !jouable(l);
            }
        // Example: three lessons in 101..200, one of them unplayable, gives "… (leçons 101 à 200)
        // : 3 leçons, dont 1 à venir". A count of 0 or 1 takes the singular "leçon".
        t += "\n\n" + std::string(th.titre) + " (leçons " + std::to_string(th.premiere) + " à " +
             std::to_string(th.derniere) + ") : " + std::to_string(compte) +
             (compte > 1 ? " leçons" : " leçon") +
             (avenir > 0 ? ", dont " + std::to_string(avenir) + " à venir" : "") + "\n\n";
        for (const auto& [n, l] : c.lecons) {
            if (n < th.premiere || n > th.derniere) continue;
            t += std::to_string(n) + "\t" + l.niveau + "\t" + l.titre +
                 (jouable(l) ? "" : " (à venir)") + "\n";
            // Two tabs put the objective under the title column of the row above.
            if (!l.objectif.empty()) t += "\t\t" + l.objectif + "\n";
        }
    }
    return textedonnees(t);
}

// Builds annex 3: for each figure, its number and title, then its width and height on a second
// line, then the lessons that use it.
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
        // Every item of every lesson is scanned again for each figure, so the work grows as
        // figures times items.
        for (const auto& [ln, l] : c.lecons)
            for (const ItemLecon& it : l.items) {
                // The std::set keeps each lesson number once, even when several items use the
                // figure, and keeps the numbers ascending for listelecons.
                if (it.numerofigure == n) utilisee.insert(ln);
                // Only genre 3 items whose first step starts with '/' are read as lists of choice
                // pictures. Other genres can write numbers there that are not pictures.
                if (genre(it) == 3 && !it.demarches[1].empty() && it.demarches[1][0] == '/')
                    for (const int image : nombresbarres(it.demarches[1]))
                        if (image == n) utilisee.insert(ln);
            }
        t += std::to_string(n) + "\t" + f.titre + "\n\t" + nombre(f.largeur) + " x " +
             nombre(f.hauteur);
        if (!utilisee.empty()) {
            std::vector<int> v(utilisee.begin(), utilisee.end());
            // listelecons' text goes through utf8 like the item texts, because the rest of t is
            // already UTF-8.
            t += ", leçons " + utf8(listelecons(v));
        }
        t += "\n";
    }
    return textedonnees(t);
}

namespace {

// A text of an item (Windows-1252, with the item markup) as the corrigé
// prints it (UTF-8): signs for the markup, the step's lines joined.
std::string lisible(const std::string& texte) {
    // Converting first means the two-byte comparisons below match the UTF-8 forms of "ã" and "þ".
    // Those are the markup for pi and for a square root.
    const std::string t = utf8(texte);
    std::string r;
    for (size_t i = 0; i < t.size(); ++i) {
        // Each character maps on its own, except '_'. It adds "angle " only when r does not
        // already end with it, so "__" still yields a single "angle ".
        const char ch = t[i];
        if (ch == '*')
            r += "×";
        else if (ch == '\\')
            r += "L";
        else if (ch == '&')
            r += ' ';
        else if (ch == '[' || ch == ']' || ch == '{' || ch == '}')
            continue;
        else if (ch == '~')
            r += "environ ";
        else if (ch == '_')
            r += r.size() >= 6 && r.compare(r.size() - 6, 6, "angle ") == 0 ? "" : "angle ";
        else if (t.compare(i, 2, "ã") == 0) {
            r += "pi";
            // Skips the second byte of the two-byte sign so that it is not copied as a character
            // of its own.
            ++i;
        } else if (t.compare(i, 2, "þ") == 0) {
            r += "racine de ";
            ++i;
        } else
            r += ch;
    }
    return rogner(r);
}

// An operation with blanks around its signs and its fraction written a / b.
std::string operationlisible(const std::string& operation) {
    // Blanks in the source are dropped and each sign gets a non-breaking blank on both sides. '&'
    // becomes '/' here, because lisible would otherwise turn it into a plain blank. '*' stays and
    // lisible turns it into ×.
    std::string r;
    for (const char ch : operation) {
        if (ch == ' ') continue;
        if (ch == '+' || ch == '-' || ch == '*' || ch == '/' || ch == '&' || ch == '=')
            // Non-breaking blanks: an operation is never cut at the end of a line.
            r += std::string("\xA0") +
                 (ch == '*'   ? "*"
                  : ch == '&' ? "/"
                  : ch == '/' ? "\xF7"
                              : std::string(1, ch)) +
                 "\xA0";
        else
            r += ch;
    }
    // The \xA0 and \xF7 bytes are single-byte characters, so they are converted by lisible's utf8
    // call together with the rest.
    return lisible(r);
}

// The French blanks of a text (UTF-8): non-breaking before « : ; ? ! » » and
// after « « », so that the viewer and the printer never begin a line with them.
std::string insecables(const std::string& t) {
    // Works on UTF-8. Example: "Réponse : 3" gets U+00A0 in place of the blank before ':'. "« oui
    // »" gets it after « and before ».
    std::string r;
    for (size_t i = 0; i < t.size(); ++i) {
        // Only a blank directly followed by the sign is replaced. The i + 1 bound leaves a
        // trailing blank as it is.
        if (t[i] == ' ' && i + 1 < t.size() &&
            (std::string(":;?!").find(t[i + 1]) != std::string::npos ||
             t.compare(i + 1, 2, "»") == 0)) {
            r += "\u00a0";
            continue;
        }
        r += t[i];
        // « takes two bytes. The first byte was copied above and the second is copied here; then
        // the non-breaking blank is added and i += 2 skips the original blank.
        if (t.compare(i, 2, "«") == 0 && i + 2 < t.size() && t[i + 2] == ' ') {
            r += t[i + 1];
            r += "\u00a0";
            i += 2;
        }
    }
    return r;
}

// « (colonne ; rangée) » of a grid position 1..100.
std::string case_(int p) {
    // Positions run along rows of ten. Example: p = 23 gives (3 ; 3), p = 10 gives (10 ; 1), p =
    // 100 gives (10 ; 10).
    return "(" + std::to_string((p - 1) % 10 + 1) + " ; " + std::to_string((p - 1) / 10 + 1) + ")";
}

// The expected answer of a worked item and how near it must be, in words.
std::string reponseattendue(const ItemLecon& it, int g) {
    const LigneReponse r = lirereponse(it.reponse);
    const std::string derniere = derniereoperation(it);
    double v = 0;
    const bool calcule = valeur(derniere, v);
    std::string attendue;
    // The answer line's own number wins. Otherwise the value of the last operation is used, with
    // the answer's unit. Otherwise the last operation's text is used.
    if (!rogner(r.nombre).empty())
        attendue = rogner(r.prefixe + " " + r.nombre + " " + r.unite);
    else if (calcule)
        attendue = valeurecrite(v) + (r.unite.empty() ? "" : " " + r.unite);
    else
        attendue = rogner(derniere);

    std::string tolerance;
    // The answer is exact when the answer line is marked serree or the genre is 1, 2 or 4. Genre 9
    // allows 1, and every other genre allows 0.1.
    if (r.serree || g == 1 || g == 2 || g == 4)
        tolerance = "exacte";
    else if (g == 9)
        tolerance = "acceptée à 1 près";
    else {
        tolerance = "acceptée à 0,1 près";
        std::string n = r.nombre;
        // Example: "1 250,5" becomes "1250.5" for atof, and 1250.5 ≥ 20 adds the "presque juste"
        // note. An empty number gives 0, so it gets no note.
        std::replace(n.begin(), n.end(), ',', '.');
        n.erase(std::remove(n.begin(), n.end(), ' '), n.end());
        if (std::atof(n.c_str()) >= 20)
            tolerance += " ; à moins de 1 près, presque juste (10 degrés de moins)";
    }
    // A fraction is compared as the pupil writes it, to the last operation.
    if (g == 2) return operationlisible(derniere) + " (fraction permise), " + tolerance;
    return lisible(attendue) + ", " + tolerance;
}

void corrigeitem(const Lecon& l, size_t k, const Contenu& c, std::string& t) {
    const ItemLecon& it = l.items[k];
    const int g = genre(it);
    std::string enonce;
    // Empty statement lines are skipped so that the joined text has no double blanks.
    for (int s = 1; s <= 7; ++s)
        if (!rogner(it.enonce[static_cast<size_t>(s)]).empty())
            enonce += (enonce.empty() ? "" : " ") + rogner(it.enonce[static_cast<size_t>(s)]);
    t += "\nItem " + std::to_string(k + 1) + ". " + lisible(enonce) + "\n";
    const auto op = [&](int m) { return rogner(it.operations[static_cast<size_t>(m)]); };
    const auto dem = [&](int m) { return rogner(it.demarches[static_cast<size_t>(m)]); };
    if (g == 0 || g == 2 || g == 9 || g == 1 || g == 4) {
        t += "Réponse : " + reponseattendue(it, g) + ".\n";
        // Steps are printed from 1 up to the first empty one, at most 10.
        for (int m = 1; m <= 10 && !dem(m).empty(); ++m) {
            std::string ligne = "\t" + std::to_string(m) + ". " + lisible(dem(m));
            double v;
            if (!op(m).empty()) {
                ligne += " — " + operationlisible(op(m));
                // The computed value is appended only when it differs from the operation as
                // printed, so a bare "12" does not become "12 = 12".
                if (valeur(op(m), v) && operationlisible(op(m)) != valeurecrite(v))
                    ligne += "\u00a0=\u00a0" + valeurecrite(v);
            }
            t += ligne + "\n";
        }
    } else if (g == 3) {
        const std::vector<int> images = nombresbarres(it.demarches[1]);
        // The last operation's letter gives the picture index, so 'B' gives 1, the second picture.
        // An empty operation reads the terminating null, which makes n negative and prints no
        // answer line.
        const int n =
            std::toupper(static_cast<unsigned char>(rogner(derniereoperation(it))[0])) - 'A';
        if (n >= 0 && static_cast<size_t>(n) < images.size()) {
            const int image = images[static_cast<size_t>(n)];
            auto f = c.figures.find(image);
            t += "Réponse : l'image " + std::to_string(image) +
                 (f != c.figures.end() ? " (" + f->second.titre + ")" : "") +
                 ", dont la lettre change à chaque fois (les trois images sont mêlées).\n";
        }
    } else if (g == 5) {
        // An op(1) of 2 selects the yes/no form of textecellule. The table's rows are steps 2
        // onward, each row's cells coming from the operation of the same number.
        const bool ouinon = std::atoi(op(1).c_str()) == 2;
        std::string images;
        for (const int n : nombresbarres(it.demarches[1]))
            images += (images.empty() ? "" : ", ") + std::to_string(n);
        t += "Un tableau de trois colonnes (images " + images + ") ; chaque case est exacte.\n";
        for (int m = 2; m <= 10 && !dem(m).empty(); ++m) {
            std::string ligne = "\t" + lisible(dem(m)) + " —", virgule;
            // Empty cells are skipped. virgule stays empty until the first value, so a row reads
            // "— a, b".
            for (const std::string& v : valeursrangee(op(m)))
                if (!v.empty()) {
                    ligne += virgule + " " + utf8(textecellule(v, ouinon));
                    virgule = ",";
                }
            t += ligne + "\n";
        }
    } else if (g == 6) {
        const std::vector<int> depart = nombresbarres(it.demarches[1]);
        // A mode above 2 asks for a count in squares, with unit unitecarres(mode - 3). Otherwise
        // the pupil moves the points.
        const int mode = std::atoi(op(1).c_str());
        std::string points;
        for (size_t i = 0; i < depart.size(); ++i)
            points += (i ? ", " : "") + std::string(1, static_cast<char>('A' + i)) + " " +
                      case_(depart[i]);
        t += "Points au départ, en (colonne ; rangée) comptées depuis le coin en haut à gauche : " +
             points + ".\n";
        if (mode > 2) {
            double v;
            t += "Réponse : " + (valeur(op(2), v) ? valeurecrite(v) : op(2)) + " " +
                 utf8(unitecarres(mode - 3)) + ", exacte.\n";
        } else {
            std::vector<int> solution = depart;
            size_t i = 0;
            // op(2) is read as positions separated by dashes. "12-34-56" gives A, B and C in turn.
            // Fewer numbers leave the remaining points at their start, and extra numbers are
            // ignored.
            for (size_t d = op(2).find_first_not_of(" -");
                 d != std::string::npos && i < solution.size();) {
                solution[i++] = std::atoi(op(2).c_str() + d);
                const size_t tiret = op(2).find('-', d);
                d = tiret == std::string::npos ? tiret : tiret + 1;
            }
            std::string bouges;
            // Only points whose solution differs from the start are listed. If none moved, the
            // list is empty.
            for (size_t j = 0; j < solution.size(); ++j)
                if (solution[j] != depart[j])
                    bouges += (bouges.empty() ? "" : ", ") +
                              std::string(1, static_cast<char>('A' + j)) + " va en " +
                              case_(solution[j]);
            t += "Réponse : la figure juste (" + l.justes[k] + ") ; une solution : " + bouges +
                 ".\n";
            for (int m = 3; m <= 10 && !dem(m).empty(); ++m)
                t += "\t" + lisible(dem(m)) + "\n";
        }
    } else if (g == 8 || g == 10 || g == 7) {
        double v;
        const std::string d = derniereoperation(it);
        // A squares figure takes its unit from op(1). Genres 7 and 10 take it from the answer
        // line.
        const std::string unite =
            g == 8 ? unitecarres(std::atoi(op(1).c_str())) : lirereponse(it.reponse).unite;
        t += "Réponse : " + (valeur(d, v) ? valeurecrite(v) : lisible(d)) + " " + lisible(unite) +
             ", exacte.\n";
        // A squares figure's second step is the legend of its unit square.
        for (int m = g == 8 ? 3 : 2; m <= 10 && !dem(m).empty(); ++m)
            t += "\t" + lisible(dem(m)) + "\n";
    }
}

} // namespace

// Builds the corrigé. Under each theme, each lesson in range gets a heading. A guided lesson gets
// one summary line, any other lesson gets its items. insecables then runs over the whole text, and
// textedonnees runs last.
std::string corrige(const Contenu& c) {
    std::string t =
        "CORRIGÉ\n\nLES ITEMS DES LEÇONS LIVRÉES ET LEURS SOLUTIONS\n\n"
        "Ce corrigé est produit à partir des leçons mêmes : il dit toujours ce que le "
        "logiciel attend. Pour chaque item sont donnés son énoncé, la réponse attendue et "
        "la précision demandée, puis les étapes de la solution détaillée, chacune avec "
        "l'opération que l'élève écrit et son résultat. L'élève voit l'étape suivante "
        "après une réponse fausse, et l'opération à écrire s'il se trompe encore.\n\n"
        "La précision : une réponse « exacte » doit être le nombre attendu ; « acceptée "
        "à 0,1 près » accepte un écart de moins de 0,1 ; quand la réponse vaut 20 ou "
        "plus, un écart de moins de 1 est « presque juste » et coûte 10 degrés ; "
        "« acceptée à 1 près » accepte un écart de moins de 1.\n\n"
        "Les figures à points se lisent sur la grille de 10 colonnes et 10 rangées : "
        "(colonne ; rangée), comptées à partir de 1 depuis le coin en haut à gauche. "
        "Toute figure qui remplit les conditions est juste ; la solution donnée en est "
        "une.\n\n"
        "Les leçons guidées (mesurer au rapporteur, suivre une route, entourer un "
        "jardin...) tirent leurs items au hasard : l'activité les vérifie elle-même.\n";
    for (const Theme& th : themes) {
        t += "_\n" + std::string(th.titre) + " (leçons " + std::to_string(th.premiere) + " à " +
             std::to_string(th.derniere) + ")\n";
        for (const auto& [n, l] : c.lecons) {
            if (n < th.premiere || n > th.derniere) continue;
            t += "\n\nLeçon " + std::to_string(n) + " (" + l.niveau + ") : " + l.titre +
                 (jouable(l) ? "" : " (à venir)") + "\n";
            if (!l.objectif.empty()) t += l.objectif + "\n";
            // This is the same test as activitesrequises. For guided lessons the answer line
            // starts with the activity code, read here with atoi.
            if (rogner(l.items[0].enonce[1]) == "/") {
                std::string quoi;
                for (int s = 2; s <= 7; ++s)
                    quoi += rogner(l.items[0].enonce[static_cast<size_t>(s)]) + " ";
                t += "Leçon guidée (activité " +
                     std::to_string(std::atoi(l.items[0].reponse.c_str())) +
                     ") : les items sont tirés au hasard et vérifiés par l'activité. " +
                     lisible(quoi) + "\n";
                continue;
            }
            // Only items 0 to 3 are printed; any later item of a lesson never appears.
            for (size_t k = 0; k < 4; ++k)
                corrigeitem(l, k, c, t);
        }
    }
    // insecables runs on the finished UTF-8 text because it matches the UTF-8 forms of « and ».
    return textedonnees(insecables(t));
}

} // namespace contenu
