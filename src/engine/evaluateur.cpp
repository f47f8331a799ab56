#include "engine/evaluateur.h"

#include "core/etat.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char carre = '\xB2';
constexpr char cube = '\xB3';
constexpr char racine = '\xFE';
constexpr char pi = '\xE3';
constexpr char fois = '\xD7';
constexpr char divise = '\xF7';
constexpr double valeurpi = 3.14;

// An operation whose result passes these bounds cannot be shown: above, it
// does not fit the display; below, it would read as 0 in thousandths.
constexpr double plafond = 9999999999.0;
constexpr double plancher = 0.001;
// Above this the final value is shown as "-999999".
constexpr double tropgrand = 1e10;

constexpr int16_t calcule = 0;
constexpr int16_t impossible = 1;
constexpr int16_t parenthese = 2;

bool estlettre(char c) {
    return c >= 'A' && c <= 'z';
}
bool estchiffre(char c) {
    return c >= '0' && c <= '9';
}
bool estoperateur(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
}

bool contientunelettre(std::string_view s) {
    for (char c : s)
        if (estlettre(c)) return true;
    return false;
}

// The row reduced to what the evaluator reads: separators become ".", the
// multiplication and division signs become "*" and "/", everything it ignores
// is dropped, and the row stops at its first "=" (what follows is the answer
// side of an operation, never part of the calculation).
void preparer(std::string_view ligne, std::string& t) {
    t.clear();
    for (char c : ligne) {
        if (c == '=') break;
        if (estchiffre(c) || estoperateur(c) || c == '(' || c == ')' || c == '.' || c == carre ||
            c == cube || c == racine || c == pi)
            t += c;
        else if (c == ',')
            t += '.';
        else if (c == fois)
            t += '*';
        else if (c == divise)
            t += '/';
    }
}

// Parentheses may not be doubled; otherwise each "(" needs its ")".
int16_t verifierparentheses(std::string_view t) {
    if (t.find("((") != std::string_view::npos || t.find("))") != std::string_view::npos)
        return impossible;
    long profondeur = 0;
    for (char c : t) {
        if (c == '(') ++profondeur;
        if (c == ')' && --profondeur < 0) return parenthese;
    }
    return profondeur == 0 ? calcule : parenthese;
}

// One computation, shared by both rows: the last operation done decides
// whether a group or a row can be shown.
class Calcul {
  public:
    int16_t code = calcule;

    // The value of one prepared, non-empty row, or false with code set.
    bool ligne(std::string_view texte, double& resultat) {
        t = texte;
        if ((code = verifierparentheses(t)) != calcule) return false;
        valeurs.clear();
        operateurs.clear();
        niveaux.clear();
        niveaux.push_back({0, false, false});
        aoperande = false;
        negatif = false;
        size_t i = 0;
        while (i < t.size()) {
            char c = t[i];
            if (aoperande) {
                if (c == carre || c == cube) {
                    courant = noter(c == carre ? courant * courant : courant * courant * courant);
                    ++i;
                    continue;
                }
                if (estoperateur(c)) {
                    if (!operateur(i)) return false;
                    continue;
                }
                if (c == ')') {
                    if (!fermer(false)) return false;
                    ++i;
                    continue;
                }
                // A value written against a number, pi, "(" or a root multiplies it.
                pousser('*');
            } else if (estoperateur(c)) {
                // A leading sign works on an operand worth 0 (so "-" negates);
                // a leading "*" or "/" has nothing to work on.
                if (c == '*' || c == '/' || valeurs.size() != niveaux.back().base)
                    return echec(impossible);
                courant = 0;
                aoperande = true;
                continue;
            }
            if (c == '(' || c == racine) {
                niveaux.push_back({valeurs.size(), c == racine, negatif});
                negatif = false;
                ++i;
            } else if (c == pi) {
                courant = valeurpi;
                aoperande = true;
                ++i;
            } else if (estchiffre(c) || c == '.') {
                if (!nombre(i)) return false;
            } else {
                // ")", a square or a cube with nothing before it.
                return echec(impossible);
            }
        }
        if (!fermer(true)) return false;
        resultat = courant;
        return verifierderniere();
    }

    // The quotient of the two rows of a fraction.
    bool fraction(double haut, double bas, double& resultat) {
        if (bas == 0 || !std::isfinite(haut) || !std::isfinite(bas)) return echec(impossible);
        resultat = noter(haut / bas);
        if (resultat != 0 && std::fabs(resultat) < plancher) return echec(impossible);
        return true;
    }

  private:
    struct Niveau {
        size_t base;  // its first operand in valeurs
        bool racine;  // a root, which runs to the end of the enclosing group
        bool negatif; // the enclosing group's pending sign, restored on closing
    };

    std::string_view t;
    std::vector<double> valeurs;
    std::vector<char> operateurs; // operateurs[i] joins valeurs[i] to the next operand; 0 last
    std::vector<size_t> suivants;
    std::vector<Niveau> niveaux;
    double courant = 0; // the operand being read
    bool aoperande = false;
    bool negatif = false; // "*-" or "/-": the operand being read is negative
    bool operationfaite = false;
    double derniere = 0;

    bool echec(int16_t c) {
        code = c;
        return false;
    }

    double noter(double r) {
        operationfaite = true;
        derniere = r;
        return r;
    }

    bool verifierderniere() {
        if (!operationfaite) return true;
        double a = std::fabs(derniere);
        if (!(a <= plafond) || (a != 0 && a < plancher)) return echec(impossible);
        return true;
    }

    void pousser(char operateur) {
        valeurs.push_back(negatif ? -courant : courant);
        operateurs.push_back(operateur);
        negatif = false;
        aoperande = false;
    }

    // An operator at t[i], with the sign that may follow it.
    bool operateur(size_t& i) {
        char k = t[i++];
        bool moins = false;
        if (i < t.size() && (t[i] == '*' || t[i] == '/')) return echec(impossible);
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            char s = t[i++];
            if (k == '*' || k == '/')
                moins = s == '-';
            else
                k = k == s ? '+' : '-';
            if (i < t.size() && estoperateur(t[i])) return echec(impossible);
        }
        pousser(k);
        negatif = moins;
        return true;
    }

    // Digits with at most one separator. A separator with no digit after it
    // may only end the number before ")", an exponent or the end.
    bool nombre(size_t& i) {
        size_t debut = i;
        bool point = false, chiffres = false;
        for (; i < t.size(); ++i) {
            if (estchiffre(t[i]))
                chiffres = true;
            else if (t[i] == '.' && !point)
                point = true;
            else
                break;
        }
        if (!chiffres || (i < t.size() && t[i] == '.')) return echec(impossible);
        if (t[i - 1] == '.' && i < t.size() && t[i] != ')' && t[i] != carre && t[i] != cube)
            return echec(impossible);
        const char* premier = t.data() + debut;
        const char* dernier = t.data() + i;
        auto [fin, erreur] = std::from_chars(premier, dernier, courant);
        if (erreur == std::errc::result_out_of_range) {
            // Too many digits: either enormous, or vanishingly small but not 0.
            courant = std::numeric_limits<double>::denorm_min();
            for (const char* p = premier; p < dernier && *p != '.'; ++p)
                if (*p != '0') courant = HUGE_VAL;
        } else if (erreur != std::errc() || fin != dernier) {
            return echec(impossible);
        }
        aoperande = true;
        return true;
    }

    // Closes the group a ")" ends (aufond false), or everything at the end of
    // the row (aufond true). A root runs to the end of the group that holds
    // it, so it closes together with that group.
    bool fermer(bool aufond) {
        for (;;) {
            if (!aufond && niveaux.size() == 1) return echec(parenthese);
            if (!aoperande) return echec(impossible); // "()" or a trailing operator
            pousser(0);
            Niveau n = niveaux.back();
            niveaux.pop_back();
            double r;
            if (!calculerplat(n.base, r)) return false;
            courant = r;
            aoperande = true;
            negatif = n.negatif;
            if (niveaux.empty()) return true; // the row itself
            if (!verifierderniere()) return false;
            if (n.racine) {
                if (r < 0) return echec(impossible);
                courant = noter(std::sqrt(r));
                continue;
            }
            if (!aufond) return true;
        }
    }

    // The operands of one group from valeurs[base] on, worked out one kind of
    // operation after the other; they are removed and the value returned.
    bool calculerplat(size_t base, double& r) {
        size_t fin = valeurs.size();
        suivants.resize(fin);
        for (size_t i = base; i < fin; ++i)
            suivants[i] = i + 1;
        for (char sorte : {'/', '*', '-', '+'}) {
            for (size_t i = base; i < fin;) {
                if (operateurs[i] != sorte) {
                    i = suivants[i];
                    continue;
                }
                size_t j = suivants[i];
                double a = valeurs[i], b = valeurs[j], v;
                // A number beyond a double gives nothing that could be shown.
                if (!std::isfinite(a) || !std::isfinite(b)) return echec(impossible);
                switch (sorte) {
                case '/':
                    if (b == 0) return echec(impossible);
                    v = a / b;
                    break;
                case '*':
                    v = a * b;
                    break;
                default:
                    v = sorte == '-' ? a - b : a + b;
                    // What remains of decimals that cancel out (0,3 - 0,1 - 0,2)
                    // is 0, not a value too small to show.
                    if (std::fabs(v) <= 1e-12 * std::fmax(std::fabs(a), std::fabs(b))) v = 0;
                }
                valeurs[i] = noter(v);
                operateurs[i] = operateurs[j];
                suivants[i] = suivants[j];
            }
        }
        r = valeurs[base];
        valeurs.resize(base);
        operateurs.resize(base);
        return true;
    }
};

// v rounded to thousandths, halves upward; a half that the binary form of a
// decimal puts just below is still a half.
std::string formater(double v) {
    double x = v * 1000.0;
    auto k = static_cast<long long>(std::floor(x + 0.5 + 1e-9 + std::fabs(x) * 1e-15));
    bool negatif = k < 0;
    auto a = static_cast<unsigned long long>(negatif ? -k : k);
    std::string chiffres = std::to_string(a / 1000);
    std::string s = negatif ? "-" : "";
    if (!negatif && a / 1000 >= 10000) {
        size_t tete = chiffres.size() % 3 == 0 ? 3 : chiffres.size() % 3;
        s += chiffres.substr(0, tete);
        for (size_t i = tete; i < chiffres.size(); i += 3)
            s += ' ' + chiffres.substr(i, 3);
    } else {
        s += chiffres;
    }
    if (unsigned f = a % 1000) {
        std::string d = std::to_string(1000 + f).substr(1);
        while (d.back() == '0')
            d.pop_back();
        s += ',' + d;
    }
    return s;
}

} // namespace

void evaluer(int16_t& code) {
    code = calcule;
    std::string& affichage = etat.chaines[3];
    std::string& valeur = etat.chaines[4];
    affichage.clear();
    valeur.clear();

    std::string haut, bas;
    preparer(etat.termes[1], haut);
    // An empty upper row, like a row holding a letter, is not computed.
    if (haut.empty() || contientunelettre(etat.termes[1])) return;

    Calcul calcul;
    double resultat;
    if (!calcul.ligne(haut, resultat)) {
        code = calcul.code;
        return;
    }
    preparer(etat.termes[2], bas);
    if (contientunelettre(etat.termes[2])) return;
    if (!bas.empty()) {
        double diviseur;
        if (!calcul.ligne(bas, diviseur) || !calcul.fraction(resultat, diviseur, resultat)) {
            code = calcul.code;
            return;
        }
    }

    if (!(std::fabs(resultat) <= tropgrand)) {
        affichage = valeur = "-999999";
        code = impossible;
        return;
    }
    affichage = formater(resultat);
    valeur = affichage;
    for (char& c : valeur)
        if (c == ',') c = '.';
}

void contientlettre(int16_t& drapeau) {
    drapeau = 0;
    const std::string& ligne0 = etat.lignestexte[0];
    size_t fin = ligne0.find('?');
    if (fin == std::string::npos) {
        etat.termes[1].clear();
        return;
    }
    etat.termes[1] = ligne0.substr(0, fin);
    std::string& ligne1 = etat.lignestexte[1];
    if (ligne1.find('?') == std::string::npos) ligne1 += etat.pointsinterrogation;
    etat.termes[2] = ligne1.substr(0, ligne1.find('?'));
    drapeau = contientunelettre(etat.termes[1]) || contientunelettre(etat.termes[2]) ? 1 : 0;
}
