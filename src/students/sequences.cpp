/*
 * Reads lesson lists from the fixed-layout sequence file, expands them into a queue of three-digit
 * lesson numbers, counts them and gives their normal form, and writes one sequence back.
 * piecesliste splits a list into items and lecons decides which give lessons; fileliste and
 * nombrelecon both go through lecons, so they keep the same items. ecriresequence merges one
 * sequence's title and list between what this copy read, what it writes and the disk.
 */
#include "students/sequences.h"

#include "core/fusion.h"

#include "core/etat.h"
#include "engine/lecons.h"
#include "platform/fichiers.h"

#include <algorithm>

namespace {
constexpr char a_grave = '\xE0'; // "à" in the program's code page

std::string fichiersequences() {
    return etat.dossierlogiciel + "sequence.qdr";
}

// The range a..b of a list item when it gives lessons, backwards ranges turned
// round; false when it gives none.
bool lecons(const PieceListe& p, long& a, long& b) {
    a = p.a;
    b = p.intervalle ? p.b : p.a;
    if (a < 1 || a > 500) return false;
    if (b < a) std::swap(a, b);
    return a >= 1 && b <= 500;
}

// 23 becomes "00023", then its last three digits "023"; lecons keeps n within 1 to 500.
std::string troischiffres(long n) {
    std::string s = "000" + std::to_string(n);
    return s.substr(s.size() - 3);
}
} // namespace

void liresequence(long position, long longueur) {
    // Blanked first, so a failed read or a file ending early leaves blanks; a negative longueur
    // gives an empty list.
    etat.listesequence.assign(static_cast<size_t>(std::max(0L, longueur)), ' ');
    std::string contenu;
    if (position < 1 || !lirefichier(fichiersequences(), contenu, longueurfichiersequences)) {
        etat.erreurfichier = 1;
        return;
    }
    etat.erreurfichier = 0;
    // position counts from 1: sequence 1's list at position 1001 starts at byte 1000. A start past
    // the file's end is no error; the list stays blank.
    size_t debut = static_cast<size_t>(position - 1);
    if (debut >= contenu.size()) return;
    size_t n = std::min(etat.listesequence.size(), contenu.size() - debut);
    etat.listesequence.replace(0, n, contenu, debut, n);
}

void filesequence() {
    // Queue position and mark are reset for every sequence number, 0 included.
    etat.positionfile = 0;
    etat.note = 100;
    if (etat.numerosequence == 0) return;
    if (etat.numerosequence < 1 || etat.numerosequence > nombresequences) {
        etat.listesequence.assign(longueurlistesequence, ' ');
        etat.filelecons.clear();
        return;
    }
    liresequence(positionsequence(etat.numerosequence), longueurlistesequence);
    etat.filelecons = fileliste(etat.listesequence);
}

std::vector<PieceListe> piecesliste(std::string_view liste) {
    std::vector<PieceListe> r;
    // Every comma-separated piece becomes an item, even the empty one after a normal form's
    // trailing comma.
    for (;;) {
        size_t virgule = liste.find(',');
        std::string_view piece = liste.substr(0, virgule);
        PieceListe p;
        p.a = valeurentete(piece);
        size_t a = piece.find(a_grave);
        if (a != std::string_view::npos) {
            p.intervalle = true;
            p.b = valeurentete(piece.substr(a + 1));
        }
        r.push_back(p);
        if (virgule == std::string_view::npos) break;
        liste.remove_prefix(virgule + 1);
    }
    return r;
}

// Items expand in their order and repeats stay: "23, 45 à 47, 23" gives "023045046047023".
std::string fileliste(std::string_view liste) {
    std::string file;
    for (const PieceListe& p : piecesliste(liste)) {
        long a, b;
        if (lecons(p, a, b))
            for (long n = a; n <= b; ++n)
                file += troischiffres(n);
    }
    return file;
}

CompteListe nombrelecon(std::string_view liste) {
    CompteListe c;
    for (const PieceListe& p : piecesliste(liste)) {
        long a, b;
        if (!lecons(p, a, b)) continue;
        // The normal form uses the turned-round ends: "48 à 45" counts 4 and becomes " 45 à 48,".
        c.nombre += static_cast<int>(b - a + 1);
        c.normale += " " + std::to_string(a);
        if (p.intervalle) c.normale += std::string(" ") + a_grave + " " + std::to_string(b);
        c.normale += ",";
    }
    return c;
}

std::string enregistrementsequence(std::string normale) {
    if (normale.size() > longueurlistesequence)
        normale.erase(std::remove(normale.begin(), normale.end(), ' '), normale.end());
    normale.resize(longueurlistesequence, ' ');
    return normale;
}

EcritureSequence ecriresequence(int s, std::string_view titre, std::string_view enregistrement,
                                std::string_view basetitre, std::string_view baseenregistrement,
                                bool imposer) {
    EcritureSequence r;
    etat.erreurfichier = 1;
    // An out-of-range s returns echec without touching the file, erreurfichier staying 1.
    if (s < 1 || s > nombresequences) return r;
    auto champ = [](std::string_view texte, size_t longueur) {
        std::string c(texte.substr(0, longueur));
        c.resize(longueur, ' ');
        return c;
    };
    // The title of s starts at (s - 1) × 25, so sequence 32's ends at byte 800; its list ends at
    // 626 + 12000 - 1 + 375 = 13000, the file's length.
    const size_t debuttitre = static_cast<size_t>(s - 1) * longueurtitresequence;
    const size_t debutliste = static_cast<size_t>(positionsequence(s) - 1);
    const std::string t = champ(titre, longueurtitresequence),
                      l = champ(enregistrement, longueurlistesequence);
    // Where both changed it, this copy's is kept only when imposer says so.
    r.issue = modifierfichier(fichiersequences(), [&](bool, std::string& contenu) {
        // A missing or short file is padded with blanks so both fixed ranges exist for substr and
        // replace.
        if (contenu.size() < static_cast<size_t>(longueurfichiersequences))
            contenu.resize(longueurfichiersequences, ' ');
        const std::string td = contenu.substr(debuttitre, longueurtitresequence),
                          ld = contenu.substr(debutliste, longueurlistesequence);
        // Both units are compared at their padded widths, so padding alone is no change.
        const Fusion f = fusionner({champ(basetitre, longueurtitresequence),
                                    champ(baseenregistrement, longueurlistesequence)},
                                   {t, l}, {td, ld});
        if (!f.conflits.empty() && !imposer) {
            r.conflit = true;
            r.titredisque = td;
            r.enregistrementdisque = ld;
            return false;
        }
        // Only this sequence's two ranges are replaced; every other byte stays as read from disk.
        contenu.replace(debuttitre, longueurtitresequence, f.unites[0]);
        contenu.replace(debutliste, longueurlistesequence, f.unites[1]);
        return true;
    });
    if (r.issue == Changement::faite) etat.erreurfichier = 0;
    return r;
}
