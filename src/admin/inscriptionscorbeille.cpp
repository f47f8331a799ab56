/*
 * Keeps the trash of deleted registrations. It covers day arithmetic and the two day formats, the
 * coding of trash file names, and the moves between group folders and the trash. mettreacorbeille
 * and restaurer both work inside modifierfichier on the file they move and report through a
 * Corbeille status. On the way out and back, they rename the pupil's journal lines with
 * marquesupprime. lirecorbeille and purgercorbeille walk the trash's day folders, keeping only
 * names that lirenomjour and lirenomcorbeille accept, so locks and temporaries are never listed or
 * deleted.
 */
#include "admin/inscriptionscorbeille.h"

#include "admin/inscriptions.h"
#include "core/etat.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/journal.h"

#include <algorithm>
#include <memory>

// ---------------------------------------------------------------- days and names

namespace {
bool bissextile(int a) {
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
}

int joursdumois(int a, int m) {
    static constexpr int jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12. jourvalide tests the month before the day, so the table is never indexed
    // out of range.
    return m == 2 && bissextile(a) ? 29 : jours[m - 1];
}

std::optional<Jour> jourvalide(int a, int m, int j) {
    // chiffres gives -1 for a bad digit, which fails these bounds, so a malformed text needs no
    // separate check.
    if (a < 1900 || a > 9999 || m < 1 || m > 12 || j < 1 || j > joursdumois(a, m))
        return std::nullopt;
    return Jour{a, m, j};
}

// The digits of t from debut, n of them; -1 when one is not a digit.
int chiffres(std::string_view t, size_t debut, size_t n) {
    // With debut 0 and n 4, "2026" gives 2026 and "20a6" gives -1.
    if (debut + n > t.size()) return -1;
    int v = 0;
    for (size_t i = debut; i < debut + n; ++i) {
        if (t[i] < '0' || t[i] > '9') return -1;
        v = v * 10 + (t[i] - '0');
    }
    return v;
}

std::string deuxchiffres(int n) {
    // Meant for 0 to 99 only: 7 gives "07".
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}
} // namespace

long numerojour(const Jour& j) {
    // Days from 1 March of year 0, in cycles of 400 years.
    const long a = j.annee - (j.mois <= 2 ? 1 : 0);
    // This is floor division for negative years, so days before year 0 still fall in the right
    // 400-year cycle.
    const long ere = (a >= 0 ? a : a - 399) / 400;
    const long ae = a - ere * 400;
    // Months are counted from March (March is 0, February is 11), which puts the leap day at the
    // end of the year. Through a, January and February belong to the previous year.
    const long mp = (j.mois + 9) % 12;
    const long ja = (153 * mp + 2) / 5 + j.jour - 1;
    const long je = ae * 365 + ae / 4 - ae / 100 + ja;
    // For 1 January 1970: a is 1969, ere 4, ae 369, mp 10, ja 306 and je 135080. Then 4 × 146097 +
    // 135080 = 719468, so the result is 0.
    return ere * 146097 + je - 719468;
}

std::optional<Jour> lirejourfrancais(std::string_view t) {
    if (t.size() != 10 || t[2] != '/' || t[5] != '/') return std::nullopt;
    // Characters 6 to 9 are the year, 3 and 4 the month, 0 and 1 the day.
    return jourvalide(chiffres(t, 6, 4), chiffres(t, 3, 2), chiffres(t, 0, 2));
}

std::string jourfrancais(const Jour& j) {
    // Day and month take two digits. The year is written as std::to_string gives it, which is four
    // digits for any year jourvalide accepts.
    return deuxchiffres(j.jour) + "/" + deuxchiffres(j.mois) + "/" + std::to_string(j.annee);
}

std::string nomjour(const Jour& j) {
    return std::to_string(j.annee) + "-" + deuxchiffres(j.mois) + "-" + deuxchiffres(j.jour);
}

std::optional<Jour> lirenomjour(std::string_view t) {
    // This is the inverse of nomjour: a name of any other shape or length is refused here.
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
    return jourvalide(chiffres(t, 0, 4), chiffres(t, 5, 2), chiffres(t, 8, 2));
}

bool perime(const Jour& depot, const Jour& aujourdhui) {
    // The test is strictly more than 30 days. A file put in on 1 March is perime from 1 April (31
    // days) but not on 31 March (30 days). A deposit dated after aujourdhui gives a negative gap.
    return numerojour(aujourdhui) - numerojour(depot) > jourscorbeille;
}

std::string nomcorbeille(const NomCorbeille& n) {
    // Group 7, file "MAREOONE.C7N" and copy 2 give "qdr#07.MAREOONE.C7N.2". Copy 1 gets no suffix.
    std::string s = "qdr#" + deuxchiffres(n.groupe) + "." + n.fichier;
    if (n.copie > 1) s += "." + std::to_string(n.copie);
    return s;
}

std::optional<NomCorbeille> lirenomcorbeille(std::string_view t) {
    // 8 is the shortest possible name: "qdr#", two digits, a point and one character.
    if (t.size() < 8 || t.substr(0, 4) != "qdr#" || t[6] != '.') return std::nullopt;
    NomCorbeille n;
    n.groupe = chiffres(t, 4, 2);
    if (n.groupe < 0) return std::nullopt;
    std::string_view f = t.substr(7);
    // A pupil's file name has one point ("MAREOONE.C7N"); a second one starts
    // the copy's number.
    const size_t p = f.find('.');
    // A rest with no point, or one that starts with a point, is refused.
    if (p == std::string_view::npos || p == 0) return std::nullopt;
    if (const size_t q = f.find('.', p + 1); q != std::string_view::npos) {
        const std::string_view c = f.substr(q + 1);
        // The copy number must be one or two digits, from 2 to 99, without a leading zero. ".2"
        // and ".99" pass, while ".1", ".02" and ".100" do not, which matches what nomcorbeille
        // writes. A third point leaves a point in c and fails too.
        n.copie = c.size() >= 1 && c.size() <= 2 ? chiffres(c, 0, c.size()) : -1;
        if (n.copie < 2 || c[0] == '0') return std::nullopt;
        f = f.substr(0, q);
    }
    // The file name is at most 12 characters, does not end in a point, and uses only letters,
    // digits, '.' and '#', so a separator can never pass.
    if (f.size() > 12 || f.back() == '.' || !std::all_of(f.begin(), f.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   c == '.' || c == '#';
        }))
        return std::nullopt;
    n.fichier = std::string(f);
    return n;
}

// ---------------------------------------------------------------- on disk

std::string dossiercorbeille(const std::string& dossiereleves) {
    return dossiereleves + "corbeille" + separateur;
}

namespace {
std::string sansseparateur(std::string d) {
    if (!d.empty() && d.back() == separateur) d.pop_back();
    return d;
}

// "qdr#07" and "MAREOONE.C7N" of a pupil's file's path.
bool groupeetfichier(const std::string& chemin, int& groupe, std::string& fichier) {
    const size_t s = chemin.rfind(separateur);
    // The six characters before the last separator must be "qdr#" and two digits. For example,
    // "…\qdr#07\MAREOONE.C7N" gives 7 and "MAREOONE.C7N".
    if (s == std::string::npos || s < 6) return false;
    const std::string dossier = chemin.substr(s - 6, 6);
    if (dossier.compare(0, 4, "qdr#") != 0) return false;
    groupe = chiffres(dossier, 4, 2);
    fichier = chemin.substr(s + 1);
    return groupe >= 0 && !fichier.empty();
}

// The group folder of a pupil's file, ending with the separator.
std::string dossiergroupede(const std::string& chemin) {
    return chemin.substr(0, chemin.rfind(separateur) + 1);
}

Corbeille changement(Changement m, Corbeille s) {
    // A busy or failed modifierfichier overrides the callback's status; otherwise the callback's
    // status stands.
    if (m == Changement::occupee) return Corbeille::occupee;
    if (m == Changement::echec) return Corbeille::impossible;
    return s;
}
} // namespace

Corbeille mettreacorbeille(const std::string& dossiereleves, const std::string& chemin,
                           const Jour& jour) {
    NomCorbeille n;
    // A path that is not inside a group folder is refused before anything is touched.
    if (!groupeetfichier(chemin, n.groupe, n.fichier)) return Corbeille::impossible;
    const std::string corbeille = dossiercorbeille(dossiereleves);
    const std::string dossierjour = corbeille + nomjour(jour) + separateur;
    Corbeille s = Corbeille::faite;
    const Changement m = modifierfichier(chemin, [&](bool existe, std::string& contenu) {
        if (!existe) {
            s = Corbeille::absente;
            return false;
        }
        // The trash and day folders are made only once the file is known to exist.
        creerdossier(sansseparateur(corbeille));
        creerdossier(sansseparateur(dossierjour));
        // Holding the file's lock, this copy is the only one giving names of
        // this group and file in the trash.
        for (n.copie = 1; n.copie <= 99; ++n.copie) {
            const std::string cible = dossierjour + nomcorbeille(n);
            if (creerfichier(cible, contenu)) {
                s = supprimerfichier(chemin) ? Corbeille::faite : Corbeille::impossible;
                // Still in its group: the copy goes, not to be restored twice.
                if (s != Corbeille::faite) supprimerfichier(cible);
                return false;
            }
            if (!existechemin(cible)) break;
        }
        // When all 99 names are taken, or a write error occurs, the result is impossible and the
        // pupil's file stays in its group.
        s = Corbeille::impossible;
        return false;
    });
    // His lines stay in his group's journal, marked, until he comes back.
    if (m == Changement::inchangee && s == Corbeille::faite)
        deplacerjournal(dossiergroupede(chemin), n.fichier, dossiergroupede(chemin),
                        n.fichier + cp1252(marquesupprime));
    return changement(m, s);
}

std::vector<EntreeCorbeille> lirecorbeille(const std::string& dossiereleves) {
    std::vector<EntreeCorbeille> l;
    const std::string corbeille = dossiercorbeille(dossiereleves);
    auto e = std::make_unique<Etat>();
    // Only folders whose names read as days are walked. The files in them must have trash names,
    // fit within taillemaxeleve and be readable.
    for (const Entree& d : listerentrees(corbeille)) {
        const std::optional<Jour> jour = lirenomjour(d.nom);
        if (d.sorte != Sorte::dossier || !jour) continue;
        const std::string dossierjour = corbeille + d.nom + separateur;
        for (const Entree& f : listerentrees(dossierjour)) {
            const std::optional<NomCorbeille> n = lirenomcorbeille(f.nom);
            if (f.sorte != Sorte::fichier || !n || f.taille > taillemaxeleve) continue;
            std::string contenu;
            if (!lirefichier(dossierjour + f.nom, contenu, taillemaxeleve)) continue;
            e->prenomeleve.clear();
            e->nomeleve.clear();
            // The result of lirecontenueleve is not tested: an entry is listed as soon as one of
            // its two names was read.
            lirecontenueleve(contenu, 1, *e);
            if (e->prenomeleve.empty() && e->nomeleve.empty()) continue;
            l.push_back({dossierjour + f.nom, *jour, *n,
                         sansblancs(e->nomeleve) + " " + sansblancs(e->prenomeleve)});
        }
    }
    // The order is latest day first, then ascending group, then avantfrancais on the shown name.
    // The path finally separates copies, so the order never depends on the listing order.
    std::stable_sort(l.begin(), l.end(), [](const EntreeCorbeille& a, const EntreeCorbeille& b) {
        const long ja = numerojour(a.jour), jb = numerojour(b.jour);
        if (ja != jb) return ja > jb;
        if (a.nom.groupe != b.nom.groupe) return a.nom.groupe < b.nom.groupe;
        if (a.affiche != b.affiche) return avantfrancais(a.affiche, b.affiche);
        return a.chemin < b.chemin;
    });
    return l;
}

void purgercorbeille(const std::string& dossiereleves, const Jour& aujourdhui) {
    const std::string corbeille = dossiercorbeille(dossiereleves);
    for (const Entree& d : listerentrees(corbeille)) {
        const std::optional<Jour> jour = lirenomjour(d.nom);
        // Only day folders past jourscorbeille are emptied, and a day still to come is never
        // perime.
        if (d.sorte != Sorte::dossier || !jour || !perime(*jour, aujourdhui)) continue;
        const std::string dossierjour = corbeille + d.nom + separateur;
        for (const Entree& f : listerentrees(dossierjour))
            if (f.sorte == Sorte::fichier && lirenomcorbeille(f.nom)) {
                const std::string chemin = dossierjour + f.nom;
                modifierfichier(chemin, [&](bool existe, std::string&) {
                    if (existe) supprimerfichier(chemin);
                    return false;
                });
            }
        supprimerdossier(sansseparateur(dossierjour)); // only when nothing else is left
    }
}

Corbeille restaurer(const std::string& dossiereleves, const EntreeCorbeille& e) {
    // The group folder is built from the number in the trash name, so the file goes back to the
    // group it left.
    const std::string groupe = dossiereleves + nomdossiergroupe(std::to_string(e.nom.groupe));
    const std::string cible = groupe + separateur + e.nom.fichier;
    // Under the group's lock, as a registration is made: no other pupil takes
    // the name or the last place meanwhile.
    const Verrou verrou(groupe);
    // occupe tells a lock held elsewhere (occupee) apart from one that could not be taken at all
    // (impossible).
    if (!verrou.tenu()) return verrou.occupe() ? Corbeille::occupee : Corbeille::impossible;
    // The group folder may be gone, since balayergroupes removes empty ones.
    creerdossier(groupe);
    Corbeille s = Corbeille::faite;
    const Changement m = modifierfichier(e.chemin, [&](bool existe, std::string& contenu) {
        // The tests run in this order: trash file gone, the same file name back in the group,
        // group at maxelevesgroupe, and finally the exclusive creation.
        if (!existe) {
            s = Corbeille::absente;
        } else if (existechemin(cible)) {
            s = Corbeille::double_;
        } else if (compterfichiersgroupe(groupe) >= maxelevesgroupe) {
            s = Corbeille::pleine;
        } else if (!creerfichier(cible, contenu)) {
            // If the creation failed and the target now exists, someone else took the name, so the
            // result is double_ rather than impossible.
            s = existechemin(cible) ? Corbeille::double_ : Corbeille::impossible;
        } else {
            supprimerfichier(e.chemin);
        }
        return false;
    });
    // The lines marked at deletion get their pupil's file name back, but only after a restoration
    // that completed.
    if (m == Changement::inchangee && s == Corbeille::faite)
        deplacerjournal(groupe + separateur, e.nom.fichier + cp1252(marquesupprime),
                        groupe + separateur, e.nom.fichier);
    return changement(m, s);
}
