/*
 * Keeps the school's passwords as Argon2id stored forms made and checked with libsodium, and
 * reads, writes and merges the three-line password file. liremotspasse loads the file into etat,
 * and puts a closed state in force when the file exists but does not read whole. correspond checks
 * a typed text against a stored form, niveaumotpasse turns that into a level, and
 * modifiermotspasse merges this copy's changes into the file under modifierfichier through
 * fusionnermotspasse. Typed passwords are held in Clair or wiped with effacersecret so that they
 * do not linger in memory.
 */
#include "core/motpasse.h"

#include "core/champs.h"
#include "core/etat.h"
#include "core/fusion.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <algorithm>
#include <sodium.h>

namespace {
// Argon2id with libsodium's interactive limits: about a tenth of a second per
// password on a school computer, which is nothing for a teacher typing it and
// much for someone trying every word against a copied file. A stored form made
// with other limits is refused rather than computed, so a hostile file cannot
// make the program spend gigabytes.
constexpr unsigned long long passes = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t memoire = crypto_pwhash_MEMLIMIT_INTERACTIVE;
// A stored form must start with this before anything is hashed, so a form of another algorithm is
// refused at once.
constexpr std::string_view prefixe = "$argon2id$";

bool sodiumpret() {
    // sodium_init runs once, on the first call; if it fails, formestockee gives nothing and
    // correspond never matches.
    static const bool pret = sodium_init() >= 0;
    return pret;
}

// The characters a stored line may hold: printable, no blank, comma or double
// quote (the lines are read as fields).
bool caracterestocke(char c) {
    // The cast keeps bytes above 127 from comparing as negative; only 33..126 pass, without ','
    // and '"'.
    auto o = static_cast<unsigned char>(c);
    return o > 32 && o < 127 && c != ',' && c != '"';
}

// The typed password as it is compared, wiped when it goes.
struct Clair {
    // Upper-cased at construction, so "abc" and "ABC" give and match the same stored form.
    explicit Clair(std::string_view tape) : s(majuscules(tape)) {}
    ~Clair() { sodium_memzero(s.data(), s.size()); }
    Clair(const Clair&) = delete;
    Clair& operator=(const Clair&) = delete;
    std::string s;
};

// Row i (0-based) of the rights read from the file. For rows 0..7, a missing or out-of-range
// character requires the manager; past them, a missing one is '0' and a present one is kept. For
// example, "01x" gives "012222220000000".
char droitlu(const std::string& lu, size_t i) {
    if (i >= lu.size()) return i < 8 ? '2' : '0';
    if (i < 8 && (lu[i] < '0' || lu[i] > '2')) return '2';
    return lu[i];
}
} // namespace

std::optional<std::string> formestockee(std::string_view tape) {
    // An empty text is "no password", which differs from nothing, the result when hashing fails.
    if (tape.empty()) return std::string();
    if (!sodiumpret()) return std::nullopt;
    Clair clair(tape);
    char h[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(h, clair.s.data(), clair.s.size(), passes, memoire) != 0)
        return std::nullopt;
    std::string s(h);
    // The encoded hash separates its parameters with commas; ';' keeps the line a single field,
    // and correspond turns them back.
    std::replace(s.begin(), s.end(), ',', ';');
    return s;
}

bool correspond(std::string_view tape, const std::string& stocke) {
    // The cheap checks come before any hashing; a form as long as the buffer would not fit with
    // its terminator.
    if (tape.empty() || stocke.empty() || stocke.size() >= crypto_pwhash_STRBYTES) return false;
    if (!std::all_of(stocke.begin(), stocke.end(), caracterestocke)) return false;
    if (stocke.compare(0, prefixe.size(), prefixe) != 0) return false;
    if (!sodiumpret()) return false;
    std::string h = stocke;
    std::replace(h.begin(), h.end(), ';', ',');
    // A nonzero result means the form's limits differ from passes and memoire, or the form is
    // invalid, so a hostile form is refused without being computed.
    if (crypto_pwhash_str_needs_rehash(h.c_str(), passes, memoire) != 0) return false;
    Clair clair(tape);
    return crypto_pwhash_str_verify(h.c_str(), clair.s.data(), clair.s.size()) == 0;
}

int16_t niveaumotpasse(std::string_view tape, const std::string& enseignant,
                       const std::string& gestionnaire) {
    int16_t niveau = 0;
    // Both checks always run and the manager's runs last, so a password that is both gives 2.
    if (correspond(tape, enseignant)) niveau = 1;
    if (correspond(tape, gestionnaire)) niveau = 2;
    return niveau;
}

bool lecturemotspasse(std::string_view contenu, MotsPasse& m) {
    LecteurTexte l(contenu);
    std::string lu;
    // The first field is the rights; without it nothing is read.
    if (!l.champ(lu)) return false;
    // Always 15 characters, whatever length was read: extra characters in the file are dropped and
    // missing ones are filled by droitlu.
    m.droits.assign(longueurdroits, '0');
    for (size_t i = 0; i < longueurdroits; ++i)
        m.droits[i] = droitlu(lu, i);
    // Both password lines must be there; m is partly filled even when this returns false.
    return l.champ(m.enseignant) && l.champ(m.gestionnaire);
}

std::string textemotspasse(const MotsPasse& m) {
    return m.droits + "\r\n" + m.enseignant + "\r\n" + m.gestionnaire + "\r\n";
}

std::string droitsmodifies(const std::string& droits, const std::array<int, 8>& niveaux) {
    std::string d = droits;
    // Padded to at least 15 with '0', a longer string is kept whole; rows 1..8 are then clamped,
    // so 5 becomes '2' and -1 becomes '0'.
    d.resize(std::max(d.size(), longueurdroits), '0');
    for (size_t r = 0; r < niveaux.size(); ++r)
        d[r] = static_cast<char>('0' + std::clamp(niveaux[r], 0, 2));
    return d;
}

namespace {
void appliquermotspasse(const MotsPasse& m) {
    etat.droitsacces = m.droits;
    etat.motpasseenseignant = m.enseignant;
    etat.motpassegestionnaire = m.gestionnaire;
}
} // namespace

void liremotspasse() {
    // etat is put in its open default state before the file is looked at; a missing file returns
    // with erreurfichier still 1 and that state in force.
    etat.erreurfichier = 1;
    appliquermotspasse(MotsPasse{});
    std::string contenu;
    MotsPasse m;
    if (!existechemin(etat.fichiermotpasse)) return;
    if (!lirefichier(etat.fichiermotpasse, contenu, taillemaxmotspasse) ||
        !lecturemotspasse(contenu, m)) {
        MotsPasse ferme;
        // Rows 1..8 require the manager; rows 9..15 keep the default '0'.
        ferme.droits.replace(0, 8, 8, '2');
        // formeabimee lacks the Argon2id prefix, so correspond rejects it and no typed text opens
        // a row.
        ferme.gestionnaire = formeabimee;
        appliquermotspasse(ferme);
        return;
    }
    etat.erreurfichier = 0;
    appliquermotspasse(m);
}

bool motspasseabimes() {
    return etat.motpassegestionnaire == formeabimee;
}

std::string messagemotspasseabimes() {
    const std::string& s = etat.sautdeligne;
    return cp1252("Le fichier des mots de passe « ") + etat.fichiermotpasse +
           cp1252(" » est abîmé : les menus réservés restent fermés.") + s + s +
           cp1252("Le gestionnaire des ordinateurs peut le remettre depuis une sauvegarde, ou "
                  "l'effacer : tous les menus sont alors ouverts à tous jusqu'à ce qu'il écrive "
                  "de nouveaux mots de passe.");
}

void ecriremotspasse() {
    MotsPasse m{etat.droitsacces, etat.motpasseenseignant, etat.motpassegestionnaire};
    etat.erreurfichier = ecrirefichier(etat.fichiermotpasse, textemotspasse(m)) ? 0 : 1;
}

bool fusionnermotspasse(const MotsPasse& base, const MotsPasse& mien, bool existe,
                        std::string_view disque, MotsPasse& resultat, Priorite p, bool* conflit) {
    // No file: nothing another computer saved, this copy's view is written.
    MotsPasse d = base;
    // d starts as base, so with no file every unit this copy changed differs from the disk only on
    // its side, and this copy's view is written.
    if (existe && !lecturemotspasse(disque, d)) return false;
    // Units: each right, then the two passwords.
    auto unites = [](const MotsPasse& m, size_t droits) {
        std::vector<std::string> u;
        for (size_t i = 0; i < droits; ++i)
            u.emplace_back(i < m.droits.size() ? std::string(1, m.droits[i]) : std::string());
        u.push_back(m.enseignant);
        u.push_back(m.gestionnaire);
        return u;
    };
    // n is the longest rights string of the three, so a position only one of them holds is still
    // merged.
    const size_t n = std::max({base.droits.size(), mien.droits.size(), d.droits.size()});
    const std::vector<std::string> ud = unites(d, n);
    Fusion f = fusionner(unites(base, n), unites(mien, n), ud);
    // A conflict is reported only with Priorite::demander; the other priorities settle it without
    // saying.
    if (conflit) *conflit = p == Priorite::demander && !f.conflits.empty();
    trancher(f, ud, p);
    resultat.droits.clear();
    for (size_t i = 0; i < n; ++i)
        resultat.droits += f.unites[i].empty() ? std::string("0") : f.unites[i];
    resultat.enseignant = f.unites[n];
    resultat.gestionnaire = f.unites[n + 1];
    return true;
}

Changement modifiermotspasse(const MotsPasse& base, const MotsPasse& mien, Priorite p,
                             bool* conflit) {
    MotsPasse resultat;
    bool abime = false, c1 = false;
    if (conflit) *conflit = false;
    const Changement c = modifierfichier(etat.fichiermotpasse, [&](bool existe, std::string& contenu) {
        // Contents over the read limit count as damaged, as they do in liremotspasse.
        if (contenu.size() > taillemaxmotspasse ||
            !fusionnermotspasse(base, mien, existe, contenu, resultat, p, &c1)) {
            abime = true;
            return false;
        }
        // With a conflict found, the callback returns false, so nothing is written and the caller
        // is told through conflit.
        if (c1) {
            if (conflit) *conflit = true;
            return false;
        }
        contenu = textemotspasse(resultat);
        return true;
    });
    // A damaged file gives echec, whatever modifierfichier reports.
    if (abime) return Changement::echec;
    // etat takes the merged values only once they are written, so what is in force matches the
    // file.
    if (c == Changement::faite) appliquermotspasse(resultat);
    return c;
}

int caracteremotpasse(int c) {
    if (c == 8) return c;
    // Lower-case ASCII letters are moved 32 down to upper case: 'e' (101) becomes 'E' (69);
    // accented letters and symbols fall to 0.
    if (c >= 'a' && c <= 'z') c -= 32;
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : 0;
}

void effacersecret(std::string& texte) {
    // The bytes are overwritten before clear, which would otherwise leave them in the buffer.
    if (!texte.empty()) sodium_memzero(texte.data(), texte.size());
    texte.clear();
}
