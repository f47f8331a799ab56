/*
 * Builds the class table and the school summary from the pupils' status strings, their histories
 * and the group journal. calculerclasse first walks the journal once. It gathers, per pupil file,
 * his latest day and this week's seconds; for the whole journal, its first and last day; and, per
 * lesson item, the summed errors and helps. It then builds one row per pupil with a cell per
 * column and the three help reasons, moves pupils to help to the front, and derives column
 * tallies, the most-failed lessons and the hardest items. lireclasse reads a group folder,
 * lireecole runs both steps over every group keeping only counts, and the CSV writers turn the
 * results into text.
 */
#include "report/classe.h"

#include "admin/inscriptions.h"
#include "admin/inscriptionscorbeille.h"
#include "core/etat.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <algorithm>
#include <map>
#include <set>

namespace {
// Monday 0 .. Sunday 6 of a day's number (1 January 1970 was a Thursday).
int jourdelasemaine(long n) {
    // Adding 3 puts day 0 on index 3 (Thursday), and adding 7 keeps a negative remainder positive:
    // n = 4 gives (4 + 10) % 7 = 0, a Monday, and n = -1 gives (-1 + 10) % 7 = 2.
    return static_cast<int>(((n % 7) + 7 + 3) % 7);
}

// Only mark characters count, and lessons below 1 or past the end of etatlecons are skipped. Each
// mark adds its code minus 48 to somme, so moyenne() gives the whole-part average.
LigneTheme comptercolonne(std::string_view etatlecons, const Colonne& c, int critere) {
    LigneTheme l;
    for (int n = c.premiere; n <= c.derniere; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        if (n < 1 || i >= etatlecons.size() || !estnote(etatlecons[i])) continue;
        ++l.terminees;
        l.somme += static_cast<unsigned char>(etatlecons[i]) - 48;
        if (estreussie(etatlecons[i], critere)) ++l.reussies;
    }
    return l;
}

// His last finished lessons, from the end of his history, all failed.
bool echecsrecents(std::string_view historique, int critere) {
    // Walks the whole 4-character entries backwards, reading each entry's fourth character as its
    // mark. Unmarked entries are passed over, and a success ends the search with false. With
    // echecsdesuite 2, marks fail, unmarked, fail at the end give true, while a success in last
    // place gives false; a history shorter than one entry gives false.
    int vus = 0;
    for (size_t fin = historique.size() - historique.size() % 4; fin >= 4 && vus < echecsdesuite;
         fin -= 4) {
        const char c = historique[fin - 1];
        if (!estnote(c)) continue;
        if (estreussie(c, critere)) return false;
        ++vus;
    }
    return vus == echecsdesuite;
}

std::string nombre(long n) {
    return std::to_string(n);
}
} // namespace

std::vector<Colonne> colonnesthemes() {
    std::vector<Colonne> c;
    for (int j = 0; j < nombrethemes; ++j)
        c.push_back({nomtheme(j), themes[static_cast<size_t>(j)].premiere,
                     themes[static_cast<size_t>(j)].derniere});
    return c;
}

// A group counts only if its three characters are digits giving 1..500, and a lesson already seen
// is dropped, so "023045023" yields columns 23 and 45. A trailing group of one or two characters
// is ignored.
std::vector<Colonne> colonneslecons(std::string_view file) {
    std::vector<Colonne> c;
    std::set<int> vues;
    for (size_t i = 0; i + 3 <= file.size(); i += 3) {
        int n = 0;
        bool chiffres = true;
        for (size_t k = i; k < i + 3; ++k) {
            chiffres = chiffres && file[k] >= '0' && file[k] <= '9';
            n = n * 10 + (file[k] - '0');
        }
        if (!chiffres || n < 1 || n > 500 || !vues.insert(n).second) continue;
        c.push_back({std::to_string(n), n, n});
    }
    return c;
}

std::string raisonsaide(const Aide& a) {
    std::string r;
    const auto ajouter = [&r](const std::string& t) { r += (r.empty() ? "" : " ; ") + t; };
    if (a.echecs) ajouter(std::to_string(echecsdesuite) + cp1252(" échecs de suite"));
    if (a.moyenne >= 0 && a.moyenne < nombrethemes)
        ajouter(nomtheme(a.moyenne) + cp1252(" sous le critère"));
    if (a.inactif) ajouter("rien depuis " + std::to_string(joursinactif) + cp1252(" jours d'école"));
    return r;
}

// Counts each whole week as five school days, then checks the leftover days one by one. From day 4
// (a Monday) to day 8 there is no whole week and days 5..8 are weekdays, giving 4; from 4 to 18,
// two weeks give 10 and no day is left over.
long joursdecole(long depuis, long aujourdhui) {
    if (depuis >= aujourdhui) return 0;
    const long jours = aujourdhui - depuis;
    long n = jours / 7 * 5;
    for (long d = depuis + 1 + jours / 7 * 7; d <= aujourdhui; ++d)
        if (jourdelasemaine(d) < 5) ++n;
    return n;
}

long numerodate(std::string_view date) {
    const std::optional<Jour> j = lirejourfrancais(date);
    return j ? numerojour(*j) : -1;
}

bool casereussie(const LigneTheme& c, int critere) {
    return c.terminees > 0 && c.moyenne() >= seuilreussite(critere);
}

std::string textecase(const LigneTheme& c, bool lecon) {
    if (c.terminees == 0) return "";
    if (lecon) return nombre(c.moyenne());
    return nombre(c.moyenne()) + " % (" + nombre(c.terminees) + ")";
}

std::string texteduree(long secondes) {
    if (secondes <= 0) return "";
    // Rounds to the nearest minute, with at least "1 min" under an hour, so 20 s gives "1 min".
    // 7500 s gives 125 minutes, which shows as "2 h 05" with the minutes padded to two digits.
    const long minutes = (secondes + 30) / 60;
    if (minutes < 60) return nombre(std::max(1L, minutes)) + " min";
    const long m = minutes % 60;
    return nombre(minutes / 60) + " h " + (m < 10 ? "0" : "") + nombre(m);
}

Classe calculerclasse(const std::vector<EleveClasse>& eleves,
                      const std::vector<LigneJournal>& journal, std::vector<Colonne> colonnes,
                      int critere, std::string_view aujourdhui) {
    Classe c;
    c.colonnes = std::move(colonnes);
    // today is -1 when aujourdhui is no date; then no weekly time is counted and nobody is marked
    // inactive.
    const long today = numerodate(aujourdhui);
    const long lundi = today < 0 ? -1 : today - jourdelasemaine(today);

    // The journal by pupil: his last day and his time this week.
    struct Trace {
        long dernier = -1;
        std::string date; // of that day
        long semaine = 0;
    };
    std::map<std::string, Trace, std::less<>> traces;
    long premier = -1, dernier = -1;
    std::map<std::pair<int, int>, ItemDifficile> items;
    for (const LigneJournal& l : journal) {
        const long d = numerodate(l.date);
        // A line whose date cannot be read counts for nothing: no day, no time, no items.
        if (d < 0) continue;
        if (premier < 0 || d < premier) premier = d;
        // Only a strictly later day replaces the last one, so among lines of the same latest day
        // the first line's date text is kept.
        if (d > dernier) {
            dernier = d;
            c.derniereactivite = l.date;
        }
        Trace& t = traces[l.fichier];
        if (d > t.dernier) {
            t.dernier = d;
            t.date = l.date;
        }
        if (today >= 0 && d >= lundi && d <= today) t.semaine += l.secondes;
        // Four items per line. Only an item with an error or a help makes an entry, keyed by
        // lesson and item 1..4, so repeats add up.
        for (size_t k = 0; k < 4; ++k) {
            if (l.erreurs[k] == 0 && l.aides[k] == 0) continue;
            ItemDifficile& it = items[{l.lecon, static_cast<int>(k) + 1}];
            it.lecon = l.lecon;
            it.item = static_cast<int>(k) + 1;
            it.erreurs += l.erreurs[k];
            it.aides += l.aides[k];
        }
    }

    const std::vector<Colonne> parthemes = colonnesthemes();
    for (const EleveClasse& e : eleves) {
        LigneClasse l;
        l.eleve = e;
        // A pupil whose file could not be read gets one empty cell per column and no failure or
        // average reason, but he can still be inactive.
        if (!e.abime) {
            for (const Colonne& col : c.colonnes)
                l.cases.push_back(comptercolonne(e.etatlecons, col, critere));
            l.aide.echecs = echecsrecents(e.historique, critere);
            // Stops at the first theme where he finished at least leconsmoyenne lessons and his
            // average misses the threshold. It is always judged on the eight themes, whatever
            // columns are shown.
            for (int j = 0; j < nombrethemes && l.aide.moyenne < 0; ++j) {
                const LigneTheme t =
                    comptercolonne(e.etatlecons, parthemes[static_cast<size_t>(j)], critere);
                if (t.terminees >= leconsmoyenne && !casereussie(t, critere)) l.aide.moyenne = j;
            }
        } else {
            l.cases.resize(c.colonnes.size());
        }
        const auto t = traces.find(e.fichier);
        // A pupil with no journal line counts from the journal's first day. With an empty journal,
        // premier stays -1 and nobody is inactive.
        long depuis = premier;
        if (t != traces.end()) {
            depuis = t->second.dernier;
            l.dernierjour = t->second.date;
            l.secondessemaine = t->second.semaine;
        }
        l.aide.inactif = today >= 0 && depuis >= 0 && joursdecole(depuis, today) >= joursinactif;
        c.lignes.push_back(std::move(l));
    }
    // Pupils to help move ahead, and the given order is kept within each part.
    std::stable_partition(c.lignes.begin(), c.lignes.end(),
                          [](const LigneClasse& l) { return l.aide.aider(); });
    for (const LigneClasse& l : c.lignes)
        if (l.aide.aider()) ++c.aaider;

    c.bilans.resize(c.colonnes.size());
    for (const LigneClasse& l : c.lignes)
        for (size_t k = 0; k < l.cases.size(); ++k) {
            if (l.cases[k].terminees == 0) continue;
            ++c.bilans[k].note;
            if (casereussie(l.cases[k], critere)) ++c.bilans[k].reussi;
        }

    // Lessons failed by most of those who finished them, at least two of them.
    for (int n = 1; n <= 500; ++n) {
        LeconEchouee le{n, 0, 0};
        for (const EleveClasse& e : eleves) {
            const size_t i = static_cast<size_t>(n - 1);
            if (e.abime || i >= e.etatlecons.size() || !estnote(e.etatlecons[i])) continue;
            ++le.terminees;
            if (!estreussie(e.etatlecons[i], critere)) ++le.echecs;
        }
        if (le.echecs >= 2 && 2 * le.echecs > le.terminees) c.echouees.push_back(le);
    }
    // Most failures first. At equal failures the higher share comes first, compared by
    // cross-multiplying: 3 of 4 goes before 3 of 5, since 3 × 5 = 15 > 3 × 4 = 12. Full ties keep
    // lesson order.
    std::stable_sort(c.echouees.begin(), c.echouees.end(),
                     [](const LeconEchouee& a, const LeconEchouee& b) {
                         if (a.echecs != b.echecs) return a.echecs > b.echecs;
                         return a.echecs * b.terminees > b.echecs * a.terminees;
                     });
    if (c.echouees.size() > maxechouees) c.echouees.resize(maxechouees);

    // The map yields items by lesson and then by item, and the stable sort keeps that order among
    // equal totals of errors plus helps.
    for (const auto& [clef, it] : items)
        c.difficiles.push_back(it);
    std::stable_sort(c.difficiles.begin(), c.difficiles.end(),
                     [](const ItemDifficile& a, const ItemDifficile& b) {
                         return a.erreurs + a.aides > b.erreurs + b.aides;
                     });
    if (c.difficiles.size() > maxdifficiles) c.difficiles.resize(maxdifficiles);
    return c;
}

std::vector<std::string> echecslecon(const Classe& c, int lecon, int critere) {
    std::vector<std::string> noms;
    if (lecon < 1 || lecon > 500) return noms;
    const size_t i = static_cast<size_t>(lecon - 1);
    for (const LigneClasse& l : c.lignes) {
        const std::string& s = l.eleve.etatlecons;
        if (l.eleve.abime || i >= s.size() || !estnote(s[i]) || estreussie(s[i], critere))
            continue;
        noms.push_back(l.eleve.prenom + " " + l.eleve.nom);
    }
    return noms;
}

// Each row of c.lignes gives a line in its order, with names turned from Windows-1252 to UTF-8 and
// passed through champcsv. Each column gives an average field and a count field, both empty when
// nothing is finished there. The week's time is rounded to the nearest minute.
std::string csvclasse(const Classe& c, std::string_view groupe) {
    const std::string fl = "\r\n";
    std::string r = "\xEF\xBB\xBF";
    r += "Groupe;Nom;Prénom;À aider;Pourquoi;Dernier jour de travail;Temps cette semaine (min)";
    for (const Colonne& col : c.colonnes) {
        const std::string t = utf8(col.titre);
        r += ";" + champcsv(t + " : moyenne") + ";" + champcsv(t + " : terminées");
    }
    r += fl;
    for (const LigneClasse& l : c.lignes) {
        r += champcsv(utf8(groupe)) + ";" + champcsv(utf8(l.eleve.nom)) + ";" +
             champcsv(utf8(l.eleve.prenom)) + ";" + (l.aide.aider() ? "oui" : "") + ";" +
             champcsv(utf8(raisonsaide(l.aide))) + ";" + l.dernierjour + ";" +
             (l.secondessemaine > 0 ? nombre((l.secondessemaine + 30) / 60) : "");
        for (const LigneTheme& t : l.cases)
            r += ";" + (t.amoyenne() ? nombre(t.moyenne()) : "") + ";" +
                 (t.terminees > 0 ? nombre(t.terminees) : "");
        r += fl;
    }
    return r;
}

std::string csvecole(const std::vector<LigneEcole>& lignes) {
    std::string r = "\xEF\xBB\xBFGroupe;Élèves;À aider;Dernière activité\r\n";
    for (const LigneEcole& l : lignes)
        r += nombre(l.groupe) + ";" + nombre(l.eleves) + ";" + nombre(l.aaider) + ";" +
             l.derniereactivite + "\r\n";
    return r;
}

// ---------------------------------------------------------------- on disk

DossierClasse lireclasse(const std::string& dossiergroupe) {
    DossierClasse d;
    lireinscriptions(dossiergroupe, maxinscriptions, [&d](const std::string& nom, const Etat& e) {
        d.eleves.push_back({nom, e.nomeleve, e.prenomeleve, e.etatlecons, e.lignehistorique, false});
    });
    std::stable_sort(d.eleves.begin(), d.eleves.end(),
                     [](const EleveClasse& a, const EleveClasse& b) {
                         return avantfrancais(a.nom + " " + a.prenom, b.nom + " " + b.prenom);
                     });
    std::string contenu;
    // Without a readable journal file the journal stays empty, so nobody is found inactive.
    if (lirefichier(dossiergroupe + std::string(nomjournal), contenu))
        d.journal = lirejournal(contenu);
    return d;
}

std::vector<LigneEcole> lireecole(const std::string& dossiereleves, int critere,
                                  std::string_view aujourdhui,
                                  const std::function<void(double)>& avancement) {
    std::vector<LigneEcole> ecole;
    // Only read: an empty group folder stays where it is (the registration
    // screen is the one that tidies them).
    const std::vector<int> groupes = groupescrees(dossiereleves);
    // Each group is computed with no columns, since only aaider and the last activity are kept.
    // avancement gets k + 1 over the group count, so 0.5 after the first of two groups.
    for (size_t k = 0; k < groupes.size(); ++k) {
        const int g = groupes[k];
        const DossierClasse d = lireclasse(dossierdugroupe(dossiereleves, g));
        const Classe c = calculerclasse(d.eleves, d.journal, {}, critere, aujourdhui);
        ecole.push_back({g, static_cast<int>(d.eleves.size()), c.aaider, c.derniereactivite});
        if (avancement) avancement(static_cast<double>(k + 1) / static_cast<double>(groupes.size()));
    }
    return ecole;
}
