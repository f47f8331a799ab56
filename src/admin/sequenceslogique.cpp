/*
 * Checks the lesson lists typed in the sequence editor and keeps the block of fixed-length
 * sequence titles. Keys are filtered one at a time against the text already typed, so only lists
 * shaped like "23, 45 à 48, 55" can be built. verifierliste then reads a finished list piece by
 * piece and refuses bad numbers, reversed ranges, lessons with no items and lists over a maximum.
 * The title functions cut and pad each title into its slot in the block. Text is single-byte
 * Windows-1252, where "à" is the byte 0xE0.
 */
#include "admin/sequenceslogique.h"

#include "platform/texte.h"
#include "students/sequences.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr int a_grave = 0xE0; // "à"

bool chiffre(int c) {
    return c >= '0' && c <= '9';
}
} // namespace

int caracterelistepermis(int c) {
    // Backspace passes untouched so that the field can still erase.
    if (c == 8) return c;
    // 'a', 'A', 'À' and '-' are all taken as 'à', so typing 45-48 gives 45à48.
    if (c == 'a' || c == 'A' || c == 0xC0 || c == '-') c = a_grave;
    return chiffre(c) || c == ' ' || c == ',' || c == a_grave ? c : 0;
}

int caractereliste(std::string_view avant, int c) {
    c = caracterelistepermis(c);
    if (c == 0 || c == 8) return c;
    // A list cannot start with a blank.
    if (avant.empty()) return c == ' ' ? 0 : c;
    // With one character before, any allowed character is taken; the pair checks below need two.
    if (avant.size() < 2) return c;
    const int p = static_cast<unsigned char>(avant.back());
    const std::string_view pp = avant.substr(avant.size() - 2);
    if (chiffre(c)) {
        // A digit may follow a comma, an à, a digit, or a blank after a comma or an à. After "45
        // à" a blank is taken, then "4" after "à " is taken; after "45 " a digit is refused, since
        // "5 " is neither pair.
        const bool apres = p == ',' || p == a_grave || chiffre(p) || pp == ", " || pp == "\xE0 ";
        return apres ? c : 0;
    }
    // An à cannot follow an à or a comma, a comma follows only a digit or a blank, and a blank
    // follows anything but a blank.
    if (c == a_grave) return p != a_grave && p != ',' ? c : 0;
    if (c == ',') return chiffre(p) || p == ' ' ? c : 0;
    return p != ' ' ? c : 0; // a blank
}

std::string texteliste(std::string_view avant, std::string_view insere) {
    std::string texte(avant), pris;
    // Each character is judged against the text grown so far: avant "12" and insere "x,3" give
    // ",3", since "x" is refused, "," follows "2" and "3" follows ",".
    for (char c : insere) {
        const int r = caractereliste(texte, static_cast<unsigned char>(c));
        if (r == 0 || r == 8) continue;
        texte += static_cast<char>(r);
        pris += static_cast<char>(r);
    }
    return pris;
}

Modification modification(std::string_view ancien, std::string_view nouveau) {
    size_t debut = 0;
    const size_t court = std::min(ancien.size(), nouveau.size());
    while (debut < court && ancien[debut] == nouveau[debut])
        ++debut;
    size_t fin = 0;
    // The suffix is bounded by court - debut so it never overlaps the prefix: "12, 3" to "12, 43"
    // gives debut 4 and fin 1, so nothing is removed and "4" is inserted.
    while (fin < court - debut &&
           ancien[ancien.size() - 1 - fin] == nouveau[nouveau.size() - 1 - fin])
        ++fin;
    Modification m;
    m.debut = debut;
    m.retire = std::string(ancien.substr(debut, ancien.size() - fin - debut));
    m.insere = std::string(nouveau.substr(debut, nouveau.size() - fin - debut));
    return m;
}

namespace {
// The digits of a piece's number, its blanks left out; -1 when the piece is
// not one number.
long numero(std::string_view t) {
    std::string chiffres;
    for (char c : t) {
        if (c == ' ') continue;
        // Six digits at most keep stol within range; blanks inside are dropped, so "4 5" reads as
        // 45.
        if (c < '0' || c > '9' || chiffres.size() >= 6) return -1;
        chiffres += c;
    }
    return chiffres.empty() ? -1 : std::stol(chiffres);
}

std::string sansblancsautour(std::string_view t) {
    const size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
    return a == std::string_view::npos ? std::string() : std::string(t.substr(a, b - a + 1));
}
} // namespace

VerificationListe verifierliste(std::string_view liste, const LeconJouable& jouable, int maximum) {
    VerificationListe v;
    // The refused lessons as the editors have always named them, then why.
    auto refus = [&v](const std::string& lecons, const std::string& raison) {
        v.acceptee = false;
        v.nombre = 0;
        v.message = cp1252("Les leçons suivantes ne sont pas acceptées : ") + lecons + ".\r\n" +
                    cp1252(raison);
        return v;
    };
    std::vector<int> absentes;
    std::string_view reste = liste;
    for (;;) {
        // Splits on commas; blank pieces, as in "12,,13" or after a trailing comma, are skipped.
        const size_t virgule = reste.find(',');
        const std::string piece = sansblancsautour(reste.substr(0, virgule));
        if (!piece.empty()) {
            // The first à splits a range; "45 à 48 à 50" is refused, as the part after it is not
            // one number.
            const size_t p = piece.find(static_cast<char>(a_grave));
            const long a = numero(std::string_view(piece).substr(0, p));
            const long b = p == std::string::npos ? a : numero(std::string_view(piece).substr(p + 1));
            // At most 30 characters of the piece are quoted in a refusal.
            const std::string cite = sansblancsautour(piece.substr(0, 30));
            if (a < 0 || b < 0)
                return refus(cite, "Écrire un numéro de leçon, ou deux numéros unis par « à » "
                                   "(exemple : 45 à 48).");
            if (a < 1 || a > 500 || b < 1 || b > 500)
                return refus(cite, "Les leçons sont numérotées de 1 à 500.");
            if (a > b)
                return refus(cite, "Le premier numéro doit être le plus petit (" +
                                       std::to_string(b) + " à " + std::to_string(a) + ").");
            // Each missing lesson is listed once, however many pieces name it.
            for (long n = a; n <= b; ++n)
                if (!jouable(static_cast<int>(n)) &&
                    std::find(absentes.begin(), absentes.end(), n) == absentes.end())
                    absentes.push_back(static_cast<int>(n));
            // The count adds every lesson of each piece, repeats included: "3, 1 à 5" counts 6.
            v.nombre += static_cast<int>(b - a + 1);
        }
        if (virgule == std::string_view::npos) break;
        reste.remove_prefix(virgule + 1);
    }
    if (!absentes.empty()) {
        std::string l;
        // The first six missing lessons are named, then ", ...".
        for (size_t i = 0; i < absentes.size() && i < 6; ++i)
            l += (i ? ", " : "") + std::to_string(absentes[i]);
        if (absentes.size() > 6) l += ", ...";
        return refus(l, absentes.size() == 1 ? "Cette leçon n'existe pas : aucun item n'y est écrit."
                                             : "Ces leçons n'existent pas : aucun item n'y est écrit.");
    }
    // A maximum of 0 or less sets no limit.
    if (maximum > 0 && v.nombre > maximum) {
        v.acceptee = false;
        v.nombre = 0;
        v.message = cp1252("Un thème ne doit pas contenir plus de ") + std::to_string(maximum) +
                    cp1252(" leçons.");
    }
    return v;
}

std::string textecompte(int nombre) {
    if (nombre <= 1) return "";
    return cp1252("Cette séquence compte") + str(static_cast<long>(nombre)) + cp1252(" leçons.");
}

std::string titresequence(std::string_view titres, int n) {
    if (n < 1 || n > nombresequences) return "";
    const size_t debut = static_cast<size_t>(n - 1) * longueurtitresequence;
    // A block too short to reach title n gives an empty title; a partial title is cut short by
    // substr.
    if (debut >= titres.size()) return "";
    return sansblancs(titres.substr(debut, longueurtitresequence));
}

void placertitre(std::string& titres, int n, std::string_view titre) {
    // The block is first brought to its full length, padded with blanks or cut, even when n is out
    // of range.
    titres.resize(static_cast<size_t>(nombresequences) * longueurtitresequence, ' ');
    if (n < 1 || n > nombresequences) return;
    std::string t = sansblancs(titre).substr(0, longueurtitresequence);
    t.resize(longueurtitresequence, ' ');
    // With titles of 25 characters, n = 3 replaces bytes 50 to 74.
    titres.replace(static_cast<size_t>(n - 1) * longueurtitresequence, longueurtitresequence, t);
}

std::string enregistrementliste(std::string_view champ) {
    return enregistrementsequence(nombrelecon(champ).normale);
}
