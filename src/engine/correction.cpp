/*
 * Decides, without drawing, how a typed answer is judged and what it costs. Rows are cut at their
 * first "?", split at "=" into members, and each member is made numeric by rewriting letters as
 * character codes and handing it to the evaluator through the program state's work strings;
 * valeurmembre saves and restores those strings around each call. Numeric answers are read with
 * valeurtexte and compared exactly, within a near-miss band or within a tolerance. An item's worth
 * falls through the apres* functions, and noteapresitem turns the worth left into the lesson mark,
 * returning a penalty that the caller passes into the next call. choisiritem reads the four
 * results at indices 1..4 of a five-slot array, together with the two items shown last.
 */
#include "engine/correction.h"

#include "core/etat.h"
#include "engine/evaluateur.h"
#include "platform/texte.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace {
// Clamps first and then casts, which truncates toward zero: 40000.7 gives 32767 and -3.9 gives -3.
int16_t entier16(double x) {
    return static_cast<int16_t>(std::clamp(x, -32768.0, 32767.0));
}

std::string sansaucunblanc(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != ' ') r += c;
    return r;
}

// Text before the first "?".
std::string avantinterrogation(const std::string& s) {
    // With no "?", find returns npos and substr keeps the whole text.
    return s.substr(0, s.find('?'));
}

// Left and right of the first "=" (right empty when there is none).
std::pair<std::string, std::string> membres(const std::string& s) {
    size_t p = s.find('=');
    if (p == std::string::npos) return {s, ""};
    return {s.substr(0, p), s.substr(p + 1)};
}

bool estlettre(unsigned char c) {
    return c >= 'A' && c <= 'z';
}

// Blanks removed and every letter replaced by its code, so that segment names
// and units compare as products of numbers: AB and ba both give 65*66.
std::string codeslettres(const std::string& membre) {
    const std::string m = sansaucunblanc(membre);
    std::string r;
    for (size_t i = 0; i < m.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(m[i]);
        if (!estlettre(c)) {
            r += m[i];
            continue;
        }
        // A lowercase letter is taken as its capital unless that capital also appears in the
        // member, so "ab" gives 65*66 while "Aa" gives 65*97.
        if (c >= 'a' && m.find(static_cast<char>(c - 32)) == std::string::npos) c -= 32;
        // A "*" goes before the code only when the previous character is above "/" (a digit, a
        // letter, and so on), so "2x" becomes 2*88; after "(" or an operator the code follows
        // directly.
        if (i > 0 && static_cast<unsigned char>(m[i - 1]) > '/') r += '*';
        r += std::to_string(c);
    }
    return r;
}
} // namespace

int16_t arrondipair(double x) {
    // NaN and infinities give 0. nearbyint uses the current rounding mode, by default to nearest
    // with halves to even: 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(x)) return 0;
    return entier16(std::nearbyint(x));
}

double valeurtexte(const std::string& t) {
    size_t i = 0;
    auto blancs = [&] {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
            ++i;
    };
    blancs();
    bool negatif = false;
    // A sign with no digits after it gives 0.
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negatif = t[i++] == '-';
    double v = 0, echelle = 0;
    // Blanks are skipped before every character, so "1 2 . 5" reads 12.5; echelle 0 means the
    // integer part, and a second ".", a comma or any other sign ends the number, so "3,5" reads 3.
    for (blancs(); i < t.size(); blancs()) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            if (echelle == 0) {
                v = v * 10 + (c - '0');
            } else {
                v += (c - '0') * echelle;
                echelle /= 10;
            }
        } else if (c == '.' && echelle == 0) {
            echelle = 0.1;
        } else {
            break;
        }
        ++i;
    }
    return negatif ? -v : v;
}

bool ValeurMembre::operator==(const ValeurMembre& o) const {
    // A computed member never equals a member kept as text, even one written to give the same
    // value.
    if (calculee != o.calculee) return false;
    return calculee ? valeur == o.valeur : texte == o.texte;
}

ValeurMembre valeurmembre(const std::string& haut, const std::string& bas) {
    ValeurMembre v;
    const std::string h = codeslettres(haut), b = codeslettres(bas);
    // Two empty members count as the computed value 0, so an answer without "=" has a right member
    // worth 0.
    if (h.empty() && b.empty()) {
        v.calculee = true;
        return v;
    }
    // The evaluator works on the program state's work strings: keep what the
    // callers had there.
    const auto termes = etat.termes;
    const auto chaines3 = etat.chaines[3], chaines4 = etat.chaines[4];
    // The evaluator reads the upper member from termes[1] and the lower from termes[2]; a zero
    // code means chaines[4] holds the result.
    etat.termes[1] = h;
    etat.termes[2] = b;
    int16_t code = 0;
    evaluer(code);
    if (code == 0) {
        v.calculee = true;
        v.valeur = valeurtexte(sansaucunblanc(etat.chaines[4]));
    } else {
        v.texte = h + "&" + b;
    }
    // Restored whether or not evaluation succeeded, so callers find their work strings as they
    // left them.
    etat.termes = termes;
    etat.chaines[3] = chaines3;
    etat.chaines[4] = chaines4;
    return v;
}

std::string raisonillisible(const std::string& haut, const std::string& bas) {
    // The upper row is checked first and the first fault found is returned, so only one reason is
    // given at a time.
    for (const std::string& rangee : {avantinterrogation(haut), avantinterrogation(bas)}) {
        const std::string r = sansaucunblanc(rangee);
        // Each number: its digits and commas (a "." is typed as ",").
        for (size_t i = 0; i < r.size();) {
            const auto chiffre = [](char c) {
                return (c >= '0' && c <= '9') || c == ',' || c == '.';
            };
            if (!chiffre(r[i])) {
                ++i;
                continue;
            }
            size_t fin = i;
            while (fin < r.size() && chiffre(r[fin]))
                ++fin;
            const std::string n = r.substr(i, fin - i);
            const auto virgules =
                std::count_if(n.begin(), n.end(), [](char c) { return c == ',' || c == '.'; });
            // The tests run in this order: "3,,5" is reported as two commas, and "," alone as
            // missing digits on both sides rather than before it.
            if (virgules > 1) return cp1252("Un nombre ne peut pas avoir deux virgules.");
            if (virgules == 1 && n.size() == 1)
                return cp1252("Il manque les chiffres autour de la virgule.");
            if (n.front() == ',' || n.front() == '.')
                return cp1252("Il manque un chiffre avant la virgule.");
            if (n.back() == ',' || n.back() == '.')
                return cp1252("Il manque un chiffre après la virgule.");
            i = fin;
        }
        // Only the counts of "(" and ")" within one row are compared.
        if (std::count(r.begin(), r.end(), '(') != std::count(r.begin(), r.end(), ')'))
            return cp1252("Il manque une parenthèse.");
        if (!r.empty() && std::string("+-*/=").find(r.back()) != std::string::npos)
            return cp1252("Il manque un nombre après le signe.");
    }
    return {};
}

bool nombreseul(const std::string& haut, const std::string& bas) {
    const std::string h = sansaucunblanc(avantinterrogation(haut));
    // "12,5" over an empty lower row gives true; "12+3" or ",," gives false.
    if (!sansaucunblanc(avantinterrogation(bas)).empty() || h.empty()) return false;
    return h.find_first_not_of("0123456789,.") == std::string::npos &&
           h.find_first_of("0123456789") != std::string::npos;
}

bool reponsescorrespondent(const std::string& haut, const std::string& bas,
                           const std::string& attendu, bool gauchenulle) {
    const std::string u = avantinterrogation(haut), l = avantinterrogation(bas);
    const std::string a = avantinterrogation(attendu);
    if (a.find('(') != std::string::npos && u.find('(') == std::string::npos &&
        l.find('(') == std::string::npos)
        return false;
    size_t et = a.find('&');
    // Without "&" the expected lower row is empty, so each expected member is valued over nothing.
    const std::string ah = a.substr(0, et), ab = et == std::string::npos ? "" : a.substr(et + 1);
    auto [ug, ud] = membres(u);
    auto [lg, ld] = membres(l);
    auto [ahg, ahd] = membres(ah);
    auto [abg, abd] = membres(ab);
    ValeurMembre tg = valeurmembre(ug, lg), td = valeurmembre(ud, ld);
    // Only the typed right member is then read; the value 0 still has to equal one of the expected
    // members.
    if (gauchenulle) tg = ValeurMembre{true, 0, ""};
    const ValeurMembre eg = valeurmembre(ahg, abg), ed = valeurmembre(ahd, abd);
    // Typed "5=x" matches an expected "x=5" crosswise. Typed "5" has a right member of 0, so it
    // matches an expected "5" but not "x=5".
    return (tg == eg && td == ed) || (tg == ed && td == eg);
}

bool uniteentrop(const std::string& haut, const std::string& bas, const std::string& attendu) {
    auto jusquapoint = [](const std::string& t) { return t.substr(0, t.find('?')); };
    auto nombre = [](const std::string& t, size_t& i) {
        // Digits with their blanks, one decimal sign; i stops after them.
        std::string lu;
        while (i < t.size() && t[i] == ' ')
            ++i;
        // Only "-" is kept as a sign; a "+" ends the number at once.
        if (i < t.size() && t[i] == '-') lu += t[i++];
        for (; i < t.size(); ++i) {
            const char c = t[i];
            if (c >= '0' && c <= '9')
                lu += c;
            else if (c == ',' || c == '.')
                lu += '.';
            else if (c != ' ')
                break;
        }
        return lu;
    };
    // The lower row counts as empty only when nothing comes before its "?", blanks included.
    if (!jusquapoint(bas).empty()) return false;
    size_t i = 0;
    const std::string a = nombre(attendu, i);
    // The expected text must be a number alone, trailing blanks allowed: "9" or "-2,5" pass, "9
    // cm" returns false.
    if (a.empty() || a == "-" || attendu.find_first_not_of(' ', i) != std::string::npos)
        return false;
    const std::string h = jusquapoint(haut);
    size_t k = 0;
    const std::string t = nombre(h, k);
    // Something must follow the number; a bare number is an ordinary answer.
    if (t.empty() || t == "-" || k >= h.size()) return false;
    // What follows the number is a unit: letters, then perhaps ² or ³.
    bool lettre = false;
    // "9 cm²" and "9 m" pass; "9 2cm", "9 ²" and "9 cm-" return false.
    for (; k < h.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(h[k]);
        if (std::isalpha(c))
            lettre = true;
        else if (!((c == 0xB2 || c == 0xB3) && lettre) && c != ' ')
            return false;
    }
    // Commas were turned into points, so "9,0 cm" matches "9".
    return lettre && valeurtexte(a) == valeurtexte(t);
}

Jugement jugernumerique(const std::string& attendu, const std::string& tape, bool serree) {
    auto lire = [](const std::string& s) {
        std::string r;
        for (char c : s) {
            // The "?" and all blanks are dropped and commas become points, so "1 000,5?" reads
            // 1000.5.
            if (c == ' ' || c == '?') continue;
            r += c == ',' ? '.' : c;
        }
        return valeurtexte(r);
    };
    const double a = lire(attendu), t = lire(tape);
    if (a == t) return Jugement::juste;
    if (serree) return Jugement::faux;
    // The bounds are those of single precision: 24,1 for 24 is a near miss.
    const float d = static_cast<float>(std::fabs(a - t));
    if (d < 0.1f) return Jugement::juste;
    // 10 against 10,5 differs by 0.5, but 10 is below 20, so it is faux; 30 against 30,5 is
    // presque.
    if (d <= 0.99f && a >= 20) return Jugement::presque;
    return Jugement::faux;
}

bool dansletolerance(const std::string& attendu, const std::string& tape, float tolerance) {
    auto lire = [](std::string s) {
        // Only the first comma becomes a point, so valeurtexte stops at a second one.
        size_t v = s.find(',');
        if (v != std::string::npos) s[v] = '.';
        return valeurtexte(s);
    };
    // Strictly below: 5 and 5,5 with tolerance 0.5 fail.
    return std::fabs(lire(attendu) - lire(tape)) < tolerance;
}

int16_t apreserreur(int16_t v) {
    int n = v - 25;
    // 50 leaves 25 and 24 leaves -1, but 20 leaves -7: the extra 2 comes off only when the worth
    // was below 24.
    if (n < 5 && v < 24) n -= 2;
    return entier16(n);
}

int16_t apresapeupres(int16_t v) {
    int n = v - 10;
    // 14 leaves 4, 9 leaves -1, 8 leaves -4.
    if (n < 5 && v < 9) n -= 2;
    return entier16(n);
}

// Shares of the worth are taken as exact fractions, so that a half rounds to even.
int16_t apresetapefausse(int16_t v, int16_t pointsmax, int16_t nombreetapes) {
    const int n = std::max<int>(nombreetapes, 1);
    // With pointsmax 50 and 4 steps the loss is 12.5: 50 gives 37.5, rounded to 38, and 45 gives
    // 32.5, rounded to 32. One step loses 40.
    const double perte = n == 1 ? pointsmax * 4 / 5.0 : pointsmax / static_cast<double>(n);
    return std::max<int16_t>(arrondipair(v - perte), -35);
}

int16_t apreserreurcomptage(int16_t v, int16_t pointsmax, int16_t nombreetapes, bool carres) {
    // A worth at or below 0 loses just 2, with no floor.
    if (v <= 0) return entier16(v - 2);
    // With carres, two steps are not counted; fewer than one counts as one.
    const int n = std::max(1, nombreetapes - (carres ? 2 : 0));
    // 1.5 / n, at most 0.8: 0.8 for one step.
    const double perte = n == 1 ? pointsmax * 4 / 5.0 : pointsmax * 3 / (2.0 * n);
    return std::max<int16_t>(arrondipair(v - perte), -10);
}

int16_t valeuritem(int item, const std::array<int16_t, 5>& r) {
    if (item < 1 || item > 4) return 50;
    // Results 1 and 2 mean the item was done before. Item 1 never looks at an earlier item.
    if (r[static_cast<size_t>(item)] == 1 || r[static_cast<size_t>(item)] == 2) return 40;
    if (item != 1 && r[static_cast<size_t>(item - 1)] < 2) return 40;
    return 50;
}

int16_t borneperte(int16_t v, int16_t progression) {
    if (v < -25) v = -25;
    // -20 with progression 12 becomes -12; with progression 0 or below it becomes 0.
    if (v < 0 && -v > progression) v = static_cast<int16_t>(-std::max<int16_t>(progression, 0));
    return v;
}

int16_t resultatitem(int16_t v, int16_t pointsmax) {
    const double m = pointsmax < 1 ? 25 : pointsmax;
    // 26 of 50 left gives 2; exactly half, 25 of 50, gives 1.
    return v / m > 0.5 ? 2 : 1;
}

Notation noteapresitem(int16_t note, float penalite, int16_t pointsitem, int16_t pointsmax) {
    // A negative worth counts as nothing left.
    const int f = std::max<int16_t>(pointsitem, 0);
    const int m = pointsmax < 1 ? 25 : pointsmax;
    const double perdu = static_cast<double>(m - f) / m;
    if (penalite < 0.25f) penalite = 0.25f;
    // More than 40% lost adds 0.05, and more than 90% adds another 0.05, each only below its cap.
    // The raised penalty is returned.
    if (perdu > 0.4 && penalite < 0.5f) penalite = static_cast<float>(penalite + 0.05);
    if (perdu > 0.9 && penalite < 0.6f) penalite = static_cast<float>(penalite + 0.05);
    // The penalty counts in hundredths, as the student file keeps it; then
    // pointsmax x penalite x perdu is an exact number of hundredths and a
    // half rounds to even: 100 - 50 x 0.30 x 0.5 = 92.5 gives 92.
    const long centiemes = std::lround(penalite * 100.0);
    // Note 100, penalty 0.25, 20 left of 50: 60% lost raises the penalty to 0.30, the loss is 30 x
    // 30 = 900 hundredths, and the mark is 91. It is never below 5.
    const double n = (note * 100.0 - static_cast<double>(centiemes * (m - f))) / 100.0;
    return {std::max<int16_t>(arrondipair(n), 5), penalite};
}

std::string motdegre(int16_t points) {
    return cp1252(points == 1 || points == -1 ? "degré" : "degrés");
}

TextePastille textepastille(int16_t points, bool angles) {
    // Negative worths show as 0, so motdegre here sees only 0 and above, and 0 gives "degrés".
    const int16_t n = std::max<int16_t>(points, 0);
    return {str(static_cast<long>(n)),
            angles ? std::string(n == 1 ? "point" : "points") : motdegre(n)};
}

char caractereetat(int16_t note) {
    // Mark 0 gives '0' (code 48); the clamp keeps codes within 48..148.
    return static_cast<char>(48 + std::clamp<int>(note, 0, 100));
}

std::string historique(const std::string& h, int lecon, char c) {
    char chiffres[8];
    // Lesson 5 is written "005"; numbers are clamped to 0..999.
    std::snprintf(chiffres, sizeof chiffres, "%03d", std::clamp(lecon, 0, 999));
    std::string r = h;
    // Records are 4 characters from the start: a status character that is a
    // digit must not be taken for part of a lesson number.
    for (size_t i = 0; i + 3 <= r.size(); i += 4)
        if (r.compare(i, 3, chiffres) == 0) {
            // Only the first record of this lesson is removed: "0051012A" for lesson 5 with status
            // 'B' becomes "012A005B".
            r.erase(i, 4);
            break;
        }
    r += chiffres;
    r += c;
    // Trimming from the front drops the oldest records; 528 characters are 132 records.
    if (r.size() > 528) r.erase(0, r.size() - 528);
    return r;
}

std::string appreciation(int16_t note) {
    std::string w = "très facilement";
    // Each later test overrides: 95 gives "très facilement", 85 "facilement", 70 "assez
    // facilement", 50 "difficilement", 30 "très difficilement".
    if (note < 92) w = "facilement";
    if (note < 80) w = "assez " + w;
    if (note < 60) w = "difficilement";
    if (note < 40) w = "très " + w;
    return cp1252(w);
}

Mouvement mouvementthermometre(int16_t p, int16_t v) {
    Mouvement m{};
    // Each point is 34 units, and more progress gives a smaller coordinate: progress 0 is at 4200
    // and 100 is at 800.
    m.haut = 4200 - 34 * p;
    m.cible = m.haut - 34 * v;
    // When there was progress, a loss stops at the zero mark.
    if (v < 0 && p > 0 && m.cible > 4200) m.cible = 4200;
    if (v >= 0) m.haut += 34;
    if (p + v >= 100) m.cible = 800;
    // 40.8 is 1.2 x 34. For p 10 and v 5 the top is 3894 and the target 3690; 40.8 / 204 = 0.2,
    // capped at 0.15.
    m.delai = m.haut == m.cible ? 0 : std::min(40.8 / std::abs(m.haut - m.cible), 0.15);
    m.progression = static_cast<int16_t>(std::clamp(p + v, 0, 100));
    return m;
}

int16_t choisiritem(int16_t& courant, int16_t& precedent, int16_t& avantdernier,
                    std::array<int16_t, 5>& r) {
    // Steps to the next item, wrapping after 4. If that item already has a result, takes the first
    // item with result 0, or else the first with result 1; when none has 0 or 1, all results go
    // back to 0 and the stepped-to item stays.
    auto avancer = [&] {
        courant = static_cast<int16_t>(courant + 1);
        if (courant < 1 || courant > 4) courant = 1;
        const int16_t c = courant;
        if (r[static_cast<size_t>(courant)] == 0) return;
        for (int16_t cherche : {int16_t{0}, int16_t{1}})
            for (int16_t k = 1; k <= 4; ++k)
                if (r[static_cast<size_t>(k)] == cherche) {
                    courant = k;
                    return;
                }
        for (int k = 1; k <= 4; ++k)
            r[static_cast<size_t>(k)] = 0;
        courant = c;
    };
    // Item 0 starts the lesson: results are cleared and item 1 comes first.
    if (courant == 0) {
        for (int k = 1; k <= 4; ++k)
            r[static_cast<size_t>(k)] = 0;
        courant = 1;
    } else {
        avancer();
    }
    // Never the item just shown; the one before only when not done well. A
    // few rounds always settle it; the bound keeps odd saved states harmless.
    for (int tour = 0; tour < 16; ++tour) {
        if (courant == precedent) {
            // An item shown twice in a row is marked done well, so the next avancer looks
            // elsewhere.
            r[static_cast<size_t>(courant)] = 2;
        } else if (!(courant == avantdernier && r[static_cast<size_t>(courant)] == 2)) {
            break;
        }
        avancer();
    }
    // With results 2,0,2,2, courant 1 and precedent 1, avancer moves to item 2 (result 0), which
    // is returned; avantdernier becomes 1 and precedent becomes 2.
    avantdernier = precedent;
    precedent = courant;
    return courant;
}

std::string espacer(const std::string& texte) {
    static const std::string signes = "+-*/=";
    const std::string t = sansaucunblanc(texte);
    std::string r;
    for (size_t i = 0; i < t.size(); ++i) {
        const bool signe = signes.find(t[i]) != std::string::npos;
        // "3=" becomes "3 = "; a leading "-" gets no blanks.
        if (signe && i > 0 && signes.find(t[i - 1]) == std::string::npos)
            r += std::string(" ") + t[i] + " ";
        else
            r += t[i];
    }
    return r;
}

void preparerecriture(std::string& haut, std::string& bas) {
    haut = espacer(haut);
    bas = espacer(bas);
    // Trailing blanks are trimmed before measuring, so the blank after a final sign does not count
    // toward 20.
    haut.erase(haut.find_last_not_of(' ') + 1);
    // From 20 characters on, both rows lose all their blanks.
    if (haut.size() >= 20) {
        haut = sansaucunblanc(haut);
        bas = sansaucunblanc(bas);
    }
    bas = sansblancs(bas);
    if (bas == "=") bas.clear();
    // Only the lower row is cut at "?" here.
    bas = avantinterrogation(bas);
    // Decimal points are written as commas.
    std::replace(haut.begin(), haut.end(), '.', ',');
    std::replace(bas.begin(), bas.end(), '.', ',');
}
