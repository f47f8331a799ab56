#include "engine/balisage.h"

#include <algorithm>

int position(const std::string& s, char c, int debut) {
    if (debut < 1) debut = 1;
    if (debut > static_cast<int>(s.size())) return 0;
    auto i = s.find(c, static_cast<size_t>(debut - 1));
    return i == std::string::npos ? 0 : static_cast<int>(i) + 1;
}

std::string droitesansblancs(const std::string& s) {
    auto fin = s.find_last_not_of(' ');
    return fin == std::string::npos ? std::string() : s.substr(0, fin + 1);
}

namespace {
std::string debut(const std::string& s, int n) {
    return s.substr(0, static_cast<size_t>(std::clamp(n, 0, static_cast<int>(s.size()))));
}

// Kinds of drawn signs in the order they are drawn, as indices into
// caracteresspeciaux: ², ³, ℓ, ≈, π, °, √, ∠.
constexpr int ordredessin[8] = {2, 1, 3, 5, 4, 6, 0, 7};
constexpr char cles[8] = {signeracine, signecube, signecarre, '\\', signepi, '~', signedegre, '_'};

// Removes the leading character of both texts.
void enleverpremier(LigneAnalysee& r) {
    r.texte.erase(0, 1);
    r.montre.erase(0, 1);
    r.premierenleve = true;
}
} // namespace

LigneAnalysee analyserligne(const std::string& ligne, bool& ouvert) {
    LigneAnalysee r;
    r.texte = droitesansblancs(ligne);
    r.montre = r.texte;
    std::string& t = r.texte;
    std::string& s = r.montre;
    bool present[8] = {};
    for (char& c : s) {
        if (c == '*')
            c = signefois;
        else if (c == '/')
            c = signedivise;
        else
            for (int k = 1; k < 8; ++k)
                // The exponents are the font's own, in the line's ink.
                if (c == cles[k] && c != signecarre && c != signecube) {
                    c = caracteretenant;
                    present[k] = true;
                }
    }
    // Square roots: the bar runs to the next "=", else to the next pair of
    // blanks, else to the end of the line.
    for (int p = position(s, signeracine); p > 0; p = position(s, signeracine, p + 1)) {
        present[0] = true;
        int fin = position(s, '=', p);
        if (fin == 0) {
            auto q = s.find("  ", static_cast<size_t>(p));
            fin = q == std::string::npos ? static_cast<int>(s.size()) + 1 : static_cast<int>(q) + 1;
        }
        s[static_cast<size_t>(p - 1)] = caracteretenant;
        r.barres.push_back(
            {Barre::racine, debut(t, p), debut(t, fin - 1), p * 150 - 45, fin * 150 - 150, false});
    }
    // Overbars.
    for (int k = position(t, '{'); k > 0;) {
        int i = k;
        bool premier = k == 1;
        if (premier) {
            enleverpremier(r);
            i = 0;
        } else {
            s[static_cast<size_t>(k - 1)] = ' ';
        }
        int j = position(t, '}', i + 1);
        if (j == 0) break;
        s[static_cast<size_t>(j - 1)] = ' ';
        r.barres.push_back({Barre::dessus, premier ? std::string() : debut(s, i), debut(s, j - 1),
                            i * 150, (j - 1) * 150, premier});
        k = position(t, '{', j + 1);
    }
    // Underlines, one of which may come from an earlier line.
    bool premiererecherche = true;
    for (int depart = 1;;) {
        int k = position(t, '[', depart);
        int i = 0;
        bool debutligne = false;
        if (k > 0) {
            ouvert = true;
            if (k == 1) {
                enleverpremier(r);
                debutligne = true;
            } else {
                s[static_cast<size_t>(k - 1)] = ' ';
                i = k;
            }
        } else if (premiererecherche && ouvert) {
            debutligne = true;
        } else {
            break;
        }
        premiererecherche = false;
        int j = position(t, ']', i + 1);
        bool ferme = j > 0;
        if (ferme) {
            ouvert = false;
            s[static_cast<size_t>(j - 1)] = ' ';
        } else {
            j = static_cast<int>(t.size()) + 1;
        }
        r.barres.push_back({Barre::dessous, debutligne ? std::string() : debut(s, i),
                            debut(s, j - 1), i * 150, (j - 1) * 150, debutligne});
        if (!ferme) break;
        depart = j + 1;
    }
    for (int genre : ordredessin) {
        if (!present[genre]) continue;
        for (int j = position(t, cles[genre]); j > 0; j = position(t, cles[genre], j + 1))
            r.signes.push_back({genre, j, debut(s, j - 1)});
    }
    return r;
}

namespace {
std::string remplirblancs(int n) {
    return std::string(static_cast<size_t>(std::max(0, n)), ' ');
}

// Inserts at position p (1-based, before the character there), keeping at most
// 50 characters after the edit point.
void inserertexte(std::string& s, int p, const std::string& ajout) {
    std::string reste = s.substr(static_cast<size_t>(p - 1));
    if (reste.size() > 50) reste.resize(50);
    s = s.substr(0, static_cast<size_t>(p - 1)) + ajout + reste;
}
void enlever(std::string& s, int p) {
    s.erase(static_cast<size_t>(p - 1), 1);
}

bool blancs(const std::string& s, int p) { // both characters before position p are blanks
    return p > 2 && s[static_cast<size_t>(p - 2)] == ' ' && s[static_cast<size_t>(p - 3)] == ' ';
}
} // namespace

void alignerrangees(std::string& h, std::string& b) {
    // Each pass removes a blank, so the loop ends.
    for (int tours = 0; tours < 200; ++tours) {
        int a = position(h, '='), c = position(b, '=');
        if (a == 0 && c == 0) return;
        if (a == 0) {
            b[static_cast<size_t>(c - 1)] = ' ';
            return;
        }
        if (c == 0) {
            if (position(b, '?') == 0) b += std::string(30, '?');
            int q = position(b, '?');
            b[static_cast<size_t>(q - 1)] = '=';
            // A lower row with nothing before its "=" is no lower row.
            if (debut(b, q - 1).find_first_not_of(' ') == std::string::npos) {
                b = std::string(30, '?');
                return;
            }
            c = q;
        }
        if (a == c) return;
        if (c < a) {
            if (a <= 3 || !blancs(h, a)) {
                inserertexte(b, c, remplirblancs(a - c));
                return;
            }
            enlever(h, a - 1);
        } else {
            if (a == 1) {
                b.erase(0, 1);
                return;
            }
            if (c < 4 || !blancs(b, c)) {
                inserertexte(h, a, remplirblancs(c - a));
                return;
            }
            enlever(b, c - 1);
        }
    }
}

int longueurrangee(const std::string& r) {
    int q = position(r, '?');
    return q == 0 ? static_cast<int>(r.size()) : q - 1;
}

bool rangeevide(const std::string& r) {
    return debut(r, longueurrangee(r)).find_first_not_of(' ') == std::string::npos;
}

FractionPreparee preparerfraction(std::string u, std::string l, const std::string& pq) {
    FractionPreparee f;
    if (rangeevide(u)) u = l = pq;
    alignerrangees(u, l);
    u += '?';
    l += '?';
    if (l.rfind("=?", 0) == 0) l = "?";
    int p = position(l, '?'), q = position(u, '?');
    if (p > 1 && q < p) inserertexte(u, q, remplirblancs(p - q));
    int a = position(u, '='), b = position(l, '=');
    if (b > 0) {
        while (static_cast<int>(l.size()) > b && l[static_cast<size_t>(b)] == ' ')
            l.erase(static_cast<size_t>(b), 1);
        if (a != b && a > 0) {
            if (a < b) {
                if (a == 1)
                    l.erase(0, 1);
                else
                    inserertexte(u, a, remplirblancs(b - a));
            } else {
                inserertexte(l, b, remplirblancs(a - b));
            }
        }
    }
    f.haut = u;
    f.bas = l;
    f.textehaut = debut(u, position(u, '?') - 1);
    f.textebas = debut(l, position(l, '?') - 1);
    if (auto e = f.textebas.find('='); e != std::string::npos) f.textebas[e] = ' ';
    f.m = static_cast<int>(std::max(f.textehaut.size(), f.textebas.size()));
    f.rangeebasse = !l.empty() && l[0] != '?';
    if (!f.rangeebasse) return f;
    auto blanc = [](const std::string& s, int i) {
        return i >= 1 && i <= static_cast<int>(s.size()) && s[static_cast<size_t>(i - 1)] == ' ';
    };
    int e = position(u, '=');
    if (e == 0) e = position(u, '?');
    if (e == 0) e = static_cast<int>(u.size());
    int g = e > 1 && blanc(u, e - 1) && blanc(l, e - 1) ? e - 1 : e;
    while (blanc(u, e + 1) && blanc(l, e + 1))
        ++e;
    auto premier = l.find_first_not_of(' ');
    char c = premier == std::string::npos ? '?' : l[premier];
    if ((g - 1) * 150 >= 30 && c != '?' && c != '=') f.barres.push_back({0, (g - 1) * 150});
    if (int egal = position(l, '='); egal > 0) {
        std::string reste = l.substr(static_cast<size_t>(egal));
        reste.erase(0, reste.find_first_not_of(' ') == std::string::npos
                           ? reste.size()
                           : reste.find_first_not_of(' '));
        if (!reste.empty() && reste[0] != '?') {
            int uq = position(u, '?'), vq = position(l, '?');
            if (vq > 1 && l[static_cast<size_t>(vq - 2)] == ' ') --vq;
            int debutbande = e * 150, fin = std::max((vq - 1) * 150, (uq - 1) * 150);
            if (fin - debutbande > 26) f.barres.push_back({debutbande, fin});
        }
    }
    return f;
}

std::string inserer(const std::string& rangee, int colonne, char c) {
    std::string r = rangee;
    colonne = std::clamp(colonne, 0, static_cast<int>(r.size()));
    inserertexte(r, colonne + 1, std::string(1, c));
    return r;
}

std::string supprimer(const std::string& rangee, int p, int longueurmax) {
    if (p < 1 || p > static_cast<int>(rangee.size())) return rangee;
    std::string reste = rangee.substr(static_cast<size_t>(p));
    if (static_cast<int>(reste.size()) > longueurmax)
        reste.resize(static_cast<size_t>(std::max(0, longueurmax)));
    return rangee.substr(0, static_cast<size_t>(p - 1)) + reste + "?";
}

std::string debutrangee(const std::string& r) {
    return r.substr(0, static_cast<size_t>(longueurrangee(r)));
}

std::vector<GroupeChiffres> groupeschiffres(const std::string& montre) {
    std::vector<GroupeChiffres> r;
    auto chiffre = [&](size_t k) {
        return k < montre.size() && montre[k] >= '0' && montre[k] <= '9';
    };
    for (size_t k = 0; k < montre.size();) {
        if (!chiffre(k)) {
            ++k;
            continue;
        }
        size_t fin = k + 1;
        // A decimal comma or point belongs to the number when a digit follows it.
        while (chiffre(fin) || ((montre[fin] == ',' || montre[fin] == '.') && chiffre(fin + 1)))
            ++fin;
        if (fin - k > 1) r.push_back({static_cast<int>(k), static_cast<int>(fin - k)});
        k = fin;
    }
    return r;
}
