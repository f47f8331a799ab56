/*
 * Reads, writes and merges the settings files, with the global etat as the settings in force and
 * erreurfichier as the shared error flag. appliquerparametres parses the two records into etat,
 * while champsparametres and textechamps turn six fields back into bytes. A screen keeps
 * champsparametres as its base, and modifierparametres, under the file's lock, merges what the
 * screen changed with what is on disk through fusionnerparametres. After that, appliquerresultat
 * puts the written bytes into force. The reading-aloud speed follows the same base/mine pattern in
 * its own one-number file, and preparerdossiereleves checks the typed students folder and creates
 * it.
 */
#include "core/parametres.h"

#include "core/champs.h"
#include "core/etat.h"
#include "core/fusion.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <algorithm>
#include <cstdint>

namespace {
// A flag of the file: anything but 0 means yes, so that a hand-edited file
// still gives the -1 / 0 the screens expect.
int16_t drapeau(int16_t n) {
    // For example, drapeau(1) and drapeau(-5) give -1, and drapeau(0) gives 0.
    return n != 0 ? -1 : 0;
}

// Each field is followed by a single CR, and the sixth by CR LF, so {"a","b","c","d","e","f"}
// gives "a\rb\rc\rd\re\rf\r\n".
std::string enregistrement(const std::string (&champs)[6]) {
    std::string s;
    for (int i = 0; i < 6; ++i)
        s += champs[i] + (i < 5 ? "\r" : "\r\n");
    return s;
}
} // namespace

std::string texteparametres() {
    return textechamps(champsparametres());
}

bool appliquerparametres(std::string_view contenu) {
    LecteurTexte l(contenu);
    std::string s;
    if (!l.champ(s)) return false;
    etat.dossiereleves = s;
    // Pointers in the file's order let one loop read all five options. A failure partway returns
    // with the folder and the earlier options already changed.
    int16_t* const options[5] = {&etat.menuaccessible, &etat.inscriptionfermee,
                                 &etat.conserverchoix, &etat.critere, &etat.reprisedefaut};
    for (int16_t* o : options) {
        int16_t n;
        if (!l.entier(n)) return false;
        if (o == &etat.critere) {
            // Other screens index their tables with it.
            if (n < 0 || n > 3) return false;
            *o = n;
        } else {
            *o = drapeau(n);
        }
    }
    // The reserved record: read and ignored.
    for (int i = 0; i < 3; ++i)
        if (!l.champ(s)) return false;
    // The three reserved numbers must still parse: a truncated second record makes the whole read
    // false, even though nothing is kept from it.
    for (int i = 0; i < 3; ++i) {
        int16_t n;
        if (!l.entier(n)) return false;
    }
    return true;
}

void lireparametres(const std::string& chemin) {
    etat.erreurfichier = 0;
    std::string contenu;
    // The short-circuit skips the parsing when the file cannot be read, so the settings keep their
    // values.
    if (!lirefichier(chemin, contenu) || !appliquerparametres(contenu)) etat.erreurfichier = 1;
}

void ecrireparametres(const std::string& chemin) {
    etat.erreurfichier = ecrirefichier(chemin, texteparametres()) ? 0 : 1;
}

std::vector<std::string> champsparametres() {
    return {etat.dossiereleves,           champentier(etat.menuaccessible),
            champentier(etat.inscriptionfermee), champentier(etat.conserverchoix),
            champentier(etat.critere),        champentier(etat.reprisedefaut)};
}

namespace {
// A students folder as the program holds it: ending with the separator.
std::string dossierfini(std::string d) {
    if (!d.empty() && d.back() != separateur) d += separateur;
    return d;
}

// The first record's fields of a file, as far as they read; the others are
// base's (so a damaged file changes nothing this copy did not change).
std::vector<std::string> champslus(std::string_view contenu, const std::vector<std::string>& base) {
    // Starting from base, resized to six, makes every field past the first unreadable one keep
    // base's value.
    std::vector<std::string> r = base;
    r.resize(6);
    LecteurTexte l(contenu);
    std::string s;
    if (!l.champ(s)) return r;
    r[0] = dossierfini(s);
    for (size_t i = 1; i < 6; ++i) {
        int16_t n;
        if (!l.entier(n)) break;
        // Field 4 is the criterion, which must stay within 0..3. An out-of-range value ends the
        // loop, so it and the field after it stay base's.
        if (i != 4) n = drapeau(n);
        else if (n < 0 || n > 3) break;
        r[i] = champentier(n);
    }
    return r;
}
} // namespace

std::string textechamps(const std::vector<std::string>& champs) {
    // Six fixed fields: entries missing from champs are written empty, and extra ones are dropped.
    std::string premier[6];
    for (size_t i = 0; i < 6 && i < champs.size(); ++i)
        premier[i] = champs[i];
    // The reserved second record is always three empty strings and three zeros.
    const std::string reserve[6] = {"", "", "", champentier(0), champentier(0), champentier(0)};
    return enregistrement(premier) + enregistrement(reserve);
}

std::string fusionnerparametres(const std::vector<std::string>& base,
                                const std::vector<std::string>& mien, std::string_view disque,
                                Priorite p, bool* conflit) {
    std::vector<std::string> b = base, m = mien;
    b.resize(6);
    m.resize(6);
    // Normalising the folder on both sides keeps "C:\x" against "C:\x\" from counting as a change.
    b[0] = dossierfini(b[0]);
    m[0] = dossierfini(m[0]);
    // The disk fields are filled from base where the file is unreadable, so a damaged field counts
    // as unchanged there.
    const std::vector<std::string> d = champslus(disque, b);
    Fusion f = fusionner(b, m, d);
    // conflit reports only under Priorite::demander; with other priorities it is false.
    if (conflit) *conflit = p == Priorite::demander && !f.conflits.empty();
    trancher(f, d, p);
    return textechamps(f.unites);
}

Changement modifierparametres(const std::string& chemin, const std::vector<std::string>& base,
                              const std::vector<std::string>& mien, std::string& resultat,
                              Priorite p, bool* conflit) {
    bool c1 = false;
    // Returning false on a conflict leaves the file untouched, and resultat is assigned only when
    // the merged bytes are written.
    const Changement c = modifierfichier(chemin, [&](bool, std::string& contenu) {
        const std::string r = fusionnerparametres(base, mien, contenu, p, &c1);
        if (c1) return false;
        contenu = resultat = r;
        return true;
    });
    if (conflit) *conflit = c1;
    // Any outcome other than faite, inchangee included, sets erreurfichier to 1.
    etat.erreurfichier = c == Changement::faite ? 0 : 1;
    return c;
}

void appliquerresultat(const std::string& contenu) {
    // The parse result is ignored; the folder gets its separator even when the bytes stopped
    // short.
    appliquerparametres(contenu);
    etat.dossiereleves = dossierfini(etat.dossiereleves);
}

std::string textelecture(int16_t vitesse) {
    return champentier(vitesse) + "\r\n";
}

namespace {
bool lirevitesse(std::string_view contenu, int16_t& v) {
    LecteurTexte l(contenu);
    int16_t n;
    // Only 0, 1 or 2 is accepted, and on rejection v keeps its value.
    if (!l.entier(n) || n < 0 || n > 2) return false;
    v = n;
    return true;
}
} // namespace

void lirelecture(const std::string& chemin) {
    std::string contenu;
    etat.erreurfichier =
        lirefichier(chemin, contenu) && lirevitesse(contenu, etat.lecturevoix) ? 0 : 1;
}

Changement modifierlecture(const std::string& chemin, int16_t base, int16_t mien) {
    // When nothing changed here, the file is left alone and only re-read.
    if (mien == base) {
        // What another copy saved meanwhile comes into force here.
        std::string contenu;
        if (lirefichier(chemin, contenu)) lirevitesse(contenu, etat.lecturevoix);
        return Changement::inchangee;
    }
    const Changement c = modifierfichier(chemin, [mien](bool, std::string& contenu) {
        contenu = textelecture(mien);
        return true;
    });
    // lecturevoix follows mien only once the file was actually written.
    if (c == Changement::faite) etat.lecturevoix = mien;
    return c;
}

std::optional<std::string> preparerdossiereleves(std::string t) {
    if (t.empty()) return std::nullopt;
    // The settings file splits its fields at commas and line ends.
    if (std::any_of(t.begin(), t.end(),
                    [](char c) { return c == ',' || static_cast<unsigned char>(c) < 32; }))
        return std::nullopt;
    // "~" stands for the user's home folder, as everywhere on the desktop.
    if (t == "~" || t.rfind(std::string("~") + separateur, 0) == 0)
        t = dossierpersonnel() + t.substr(1);
    // For example, "a:" (size 2) gives "A:" plus the separator, and so does "B:x" (size 3).
    const char lecteur = majuscules(t.substr(0, 1))[0];
    if (t.size() <= 3 && (lecteur == 'A' || lecteur == 'B'))
        return std::string(1, lecteur) + ":" + separateur;
    if (t.back() != separateur) t += separateur;
    // The root itself is not created: the search starts after "C:\" or "/".
    size_t debut = 0;
    // For "C:\Eleves\" the search starts at 3 and creates "C:\Eleves"; for "/home/x/" it starts at
    // 1 and creates "/home", then "/home/x".
    if (t.size() >= 2 && t[1] == ':')
        debut = 3;
    else if (t[0] == separateur)
        debut = 1;
    while (debut < t.size()) {
        size_t p = t.find(separateur, debut);
        if (p == std::string::npos) break;
        // A doubled separator, as in "C:\a\\b\", finds p equal to debut.
        if (p <= debut) return std::nullopt; // an empty folder name
        // Prefixes are created in order, so each parent exists before its child.
        if (!creerdossier(t.substr(0, p))) return std::nullopt;
        debut = p + 1;
    }
    return t;
}
