#include "admin/sequenceslogique.h"

#include "platform/texte.h"
#include "students/sequences.h"

#include <algorithm>

namespace {
constexpr int a_grave = 0xE0; // "à"

bool chiffre(int c) {
    return c >= '0' && c <= '9';
}
} // namespace

int caracterelistepermis(int c) {
    if (c == 8) return c;
    if (c == 'a' || c == 'A' || c == 0xC0 || c == '-') c = a_grave;
    return chiffre(c) || c == ' ' || c == ',' || c == a_grave ? c : 0;
}

int caractereliste(std::string_view avant, int c) {
    c = caracterelistepermis(c);
    if (c == 0 || c == 8) return c;
    if (avant.empty()) return c == ' ' ? 0 : c;
    if (avant.size() < 2) return c;
    const int p = static_cast<unsigned char>(avant.back());
    const std::string_view pp = avant.substr(avant.size() - 2);
    if (chiffre(c)) {
        const bool apres = p == ',' || p == a_grave || chiffre(p) || pp == ", " || pp == "\xE0 ";
        return apres ? c : 0;
    }
    if (c == a_grave) return p != a_grave && p != ',' ? c : 0;
    if (c == ',') return chiffre(p) || p == ' ' ? c : 0;
    return p != ' ' ? c : 0; // a blank
}

std::string texteliste(std::string_view avant, std::string_view insere) {
    std::string texte(avant), pris;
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
    while (fin < court - debut &&
           ancien[ancien.size() - 1 - fin] == nouveau[nouveau.size() - 1 - fin])
        ++fin;
    Modification m;
    m.debut = debut;
    m.retire = std::string(ancien.substr(debut, ancien.size() - fin - debut));
    m.insere = std::string(nouveau.substr(debut, nouveau.size() - fin - debut));
    return m;
}

std::string textecompte(int nombre) {
    if (nombre <= 1) return "";
    return cp1252("Cette séquence compte") + str(static_cast<long>(nombre)) + cp1252(" leçons.");
}

std::string titresequence(std::string_view titres, int n) {
    if (n < 1 || n > nombresequences) return "";
    const size_t debut = static_cast<size_t>(n - 1) * longueurtitresequence;
    if (debut >= titres.size()) return "";
    return sansblancs(titres.substr(debut, longueurtitresequence));
}

void placertitre(std::string& titres, int n, std::string_view titre) {
    titres.resize(static_cast<size_t>(nombresequences) * longueurtitresequence, ' ');
    if (n < 1 || n > nombresequences) return;
    std::string t = sansblancs(titre).substr(0, longueurtitresequence);
    t.resize(longueurtitresequence, ' ');
    titres.replace(static_cast<size_t>(n - 1) * longueurtitresequence, longueurtitresequence, t);
}

std::string enregistrementliste(std::string_view champ) {
    return enregistrementsequence(nombrelecon(champ).normale);
}
