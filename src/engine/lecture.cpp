/*
 * Turns item text in Windows-1252 into French to be spoken, and keeps what a screen shows so that
 * it can be read back. A Lecteur walks the text once, left to right, and hands each character to a
 * reader for numbers, units, words, angles or signs. Each reader appends words through dire() or
 * pauses through ponctuer(); the words are kept in UTF-8, then joined and converted back at the
 * end. The flags apresnombre and pluriel carry a number's grammatical count to the unit, euro or
 * degree sign that follows it. Ecrits collects positioned texts in two zones, and alire() orders
 * them into lines and passes them through lisible().
 */
#include "engine/lecture.h"

#include "engine/balisage.h"
#include "platform/texte.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Indexed by value 0..19; moinsdecent also uses entries 10..19 to build the seventies and
// nineties.
const std::array<const char*, 20> petits = {"zéro",   "un",    "deux",     "trois",    "quatre",
                                            "cinq",   "six",   "sept",     "huit",     "neuf",
                                            "dix",    "onze",  "douze",    "treize",   "quatorze",
                                            "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
// Holds tens only up to sixty; index 0 is empty, and 7..9 are never read because moinsdecent
// handles them before reaching this table.
const std::array<const char*, 10> dizaines = {"",         "dix",       "vingt",   "trente",
                                              "quarante", "cinquante", "soixante"};

// Words for 0..99: 21 gives "vingt et un", 71 "soixante et onze", 80 "quatre-vingts", 81
// "quatre-vingt-un" and 91 "quatre-vingt-onze".
std::string moinsdecent(unsigned n) {
    if (n < 20) return petits[n];
    const unsigned d = n / 10, u = n % 10;
    // The seventies and nineties add their units to ten: 97 has d = 9 and u = 7, so petits[17]
    // gives "quatre-vingt-dix-sept". Only 71 takes "et"; 91 is joined with a hyphen.
    if (d == 7 || d == 9) {
        const std::string base = d == 7 ? "soixante" : "quatre-vingt";
        if (d == 7 && u == 1) return base + " et onze";
        return base + "-" + petits[10 + u];
    }
    if (d == 8) return u == 0 ? "quatre-vingts" : std::string("quatre-vingt-") + petits[u];
    if (u == 0) return dizaines[d];
    if (u == 1) return std::string(dizaines[d]) + " et un";
    return std::string(dizaines[d]) + "-" + petits[u];
}

// 1..999; "cents" and "quatre-vingts" lose their s before "mille".
std::string moinsdemille(unsigned n, bool avantmille) {
    // 300 gives "trois cents", but with avantmille it gives "trois cent", so nombreenlettres
    // writes "trois cent mille". When c is 1 the result is "cent" alone, never "un cent".
    const unsigned c = n / 100, r = n % 100;
    std::string s;
    if (c == 1)
        s = "cent";
    else if (c > 1)
        s = std::string(petits[c]) + " cent" + (r == 0 && !avantmille ? "s" : "");
    if (r == 0) return s;
    std::string fin = moinsdecent(r);
    // For 80 000, r = 80 must become "quatre-vingt" so that the result reads "quatre-vingt mille".
    if (avantmille && r == 80) fin = "quatre-vingt";
    return s.empty() ? fin : s + " " + fin;
}

bool chiffre(char c) {
    return c >= '0' && c <= '9';
}
bool majuscule(char c) {
    return c >= 'A' && c <= 'Z';
}
// Letters of French words; × (215), ÷ (247), ã (227, pi) and þ (254, root) are signs.
bool lettre(char c) {
    // The byte is compared as unsigned so that values above 127 test correctly where char is
    // signed; any byte from 192 up counts as an accented letter except the four signs.
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) return true;
    if (u == 0x8C || u == 0x9C || u == 0x8A || u == 0x9A || u == 0x9F) return true; // Œ œ Š š Ÿ
    return u >= 192 && u != 215 && u != 247 && u != 227 && u != 254;
}
std::string minuscules(std::string s) {
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        // Lowercases ASCII capitals and the bytes 192..222 by adding 32, skipping 215; 0x8C is
        // mapped on its own line because its lowercase is not 32 away.
        if ((u >= 'A' && u <= 'Z') || (u >= 192 && u <= 222 && u != 215))
            c = static_cast<char>(u + 32);
        else if (u == 0x8C)
            c = '\x9C';
    }
    return s;
}

// One unit, as written and as said. lireunite scans unites in order and takes the first entry
// whose written form equals the whole run of letters and backslashes.
struct Unite {
    const char* ecrit; // as the texts write it ("\" is the litre)
    const char* dit;   // singular
    bool seulement;    // said only after a number (a letter alone means something else)
};
const Unite unites[] = {
    {"mm", "millimètre", false}, {"cm", "centimètre", false},  {"dm", "décimètre", false},
    {"m", "mètre", false},       {"dam", "décamètre", false},  {"hm", "hectomètre", false},
    {"km", "kilomètre", false},  {"mg", "milligramme", false}, {"g", "gramme", true},
    {"kg", "kilogramme", false}, {"m\\", "millilitre", false}, {"c\\", "centilitre", false},
    {"d\\", "décilitre", false}, {"\\", "litre", false},       {"h\\", "hectolitre", false},
    {"ml", "millilitre", false}, {"cl", "centilitre", false},  {"dl", "décilitre", false},
    {"hl", "hectolitre", false}, {"ha", "hectare", true},      {"h", "heure", true},
    {"min", "minute", true},     {"t", "tonne", true},
};

// The denominator of a fraction said as a noun: "demi", "tiers", "quart", "cinquième".
std::string denominateur(unsigned long long d, bool pluriel) {
    // The forms come from nombreenlettres: 5 gives "cinquième" (cinq + u), 9 "neuvième" (f to v),
    // 12 "douzième" (final e dropped), 200 "deux centième" (plural s dropped) and 1000 "millième".
    // "tiers" never changes.
    if (d == 2) return pluriel ? "demis" : "demi";
    if (d == 3) return "tiers";
    if (d == 4) return pluriel ? "quarts" : "quart";
    std::string s = nombreenlettres(d);
    if (s.ends_with("cents") || s.ends_with("vingts")) s.pop_back();
    if (s.ends_with("cinq"))
        s += "u";
    else if (s.ends_with("neuf"))
        s.back() = 'v';
    else if (s.ends_with("e"))
        s.pop_back();
    // For "vingt et un", substr drops the final "un", which gives "vingt et " + "unième".
    if (s.ends_with(" et un"))
        s = s.substr(0, s.size() - 2) + "unième";
    else
        s += "ième";
    return pluriel ? s + "s" : s;
}

// Reads one text in one pass. i is the read position, and each reader leaves it just past what it
// consumed.
class Lecteur {
  public:
    explicit Lecteur(std::string_view t) : t(t) {}
    std::string lire();

  private:
    std::string_view t;
    size_t i = 0;
    std::vector<std::string> mots; // UTF-8 while building
    bool colle = false;            // the next word follows without a blank (after an apostrophe)
    bool pluriel = true;           // what the last number asks of a unit after it
    // Set by a number and cleared by the next word or pause said. A plain blank keeps it set, so
    // in "5 €" the sign still follows a number.
    bool apresnombre = false;

    // Positions out of range read as '\0', so lookahead past the end, and car(i - 1) at i = 0
    // where the index wraps, need no bounds test.
    char car(size_t k) const { return k < t.size() ? t[k] : '\0'; }
    // Each word clears apresnombre, so a unit agrees only with a number said just before it.
    void dire(const std::string& m) {
        if (colle && !mots.empty())
            mots.back() += m;
        else
            mots.push_back(m);
        colle = false;
        apresnombre = false;
    }
    // A pause is stuck to the end of the last word rather than kept as a word of its own. Nothing
    // is added before the first word.
    void ponctuer(const std::string& p) {
        if (mots.empty()) return;
        const char d = mots.back().back();
        // One pause, the strongest: "(360°)." ends as "degrés."
        if (std::string(",.:;?!").find(d) != std::string::npos) {
            // Only a comma already in place is replaced; any other mark in place wins over the new
            // one.
            if (d == ',' && p != ",") mots.back().back() = p[0];
            return;
        }
        mots.back() += p;
        apresnombre = false;
    }
    bool lireunite();
    void lirenombre();
    void liremot();
};

// A unit right at i (after a number, or standing alone as a word).
bool Lecteur::lireunite() {
    // The word runs over letters and backslashes, so "m\" is one word, and "mm" cannot be matched
    // as "m".
    size_t fin = i;
    while (fin < t.size() && (lettre(t[fin]) || t[fin] == '\\'))
        ++fin;
    const std::string_view mot = t.substr(i, fin - i);
    for (const Unite& u : unites) {
        if (mot != u.ecrit) continue;
        // "g", "h", "t", "ha" and "min" standing alone are ordinary letters or words; they are
        // units only after a number.
        if (u.seulement && !apresnombre) return false;
        // "m'a", "d'un": a letter before an apostrophe is a word.
        if (car(fin) == '\'' || car(fin) == '\x92') return false;
        std::string dit = u.dit;
        // After a number the unit takes the number's count: "1 m" gives "mètre" and "3 m" gives
        // "mètres". A unit standing alone is said in the plural.
        const bool p = apresnombre ? pluriel : true;
        std::string puissance;
        // A square or cube sign right after the unit is consumed with it, so "5 cm" with the
        // square sign gives "cinq centimètres carrés".
        if (car(fin) == signecarre)
            puissance = p ? " carrés" : " carré";
        else if (car(fin) == signecube)
            puissance = p ? " cubes" : " cube";
        if (!puissance.empty()) ++fin;
        i = fin;
        dire(dit + (p ? "s" : "") + puissance);
        return true;
    }
    return false;
}

// Reads digits from i and says a fraction, an ordinal, or an integer with optional decimals. lire
// calls it only on a digit, so entier is never empty. The fraction and plain-number paths set
// pluriel from the integer part, so "1,5 kg" gives "kilogramme".
void Lecteur::lirenombre() {
    std::string entier, decimales;
    while (i < t.size()) {
        if (chiffre(t[i])) {
            entier += t[i++];
        } else if (t[i] == ' ' && chiffre(car(i + 1)) && chiffre(car(i + 2)) &&
                   chiffre(car(i + 3)) && !chiffre(car(i + 4)) && entier.size() <= 3 &&
                   !entier.empty()) {
            // "10 000": a blank before three digits groups thousands.
            entier += t.substr(i + 1, 3);
            i += 4;
        } else {
            break;
        }
    }
    // A comma or dot counts as the decimal separator only when a digit follows, so in "3, 4" the
    // comma stays a pause.
    if ((car(i) == ',' || car(i) == '.') && chiffre(car(i + 1))) {
        ++i;
        while (chiffre(car(i)))
            decimales += t[i++];
    }
    // Leading zeros are dropped, but one digit always remains: "007" reads "sept" and "0" reads
    // "zéro".
    while (entier.size() > 1 && entier[0] == '0')
        entier.erase(0, 1);
    // Keeping at most 15 digits holds the value well inside what stoull accepts.
    if (entier.size() > 15) entier.resize(15);
    const unsigned long long n = std::stoull(entier);
    // A fraction, numerator and denominator on two rows ("3&4").
    if (decimales.empty() && car(i) == '&' && chiffre(car(i + 1))) {
        size_t k = i + 1;
        std::string d;
        while (chiffre(car(k)) && d.size() < 6)
            d += t[k++];
        const unsigned long long den = std::stoull(d);
        // The denominator must be at least 2, and at most six digits are taken; a further digit or
        // a comma after them rejects the fraction.
        if (den >= 2 && !chiffre(car(k)) && car(k) != ',') {
            i = k;
            dire(nombreenlettres(n) + " " + denominateur(den, n >= 2));
            pluriel = n >= 2;
            apresnombre = true;
            return;
        }
    }
    // Ordinals: "1er", "2e", "3ème".
    const std::string_view reste = t.substr(i, 4);
    // A suffix counts only when no letter follows it, so "3es" is not read as an ordinal.
    auto ordinal = [&](size_t longueur) { return !lettre(car(i + longueur)); };
    if (decimales.empty()) {
        // "1er" gives "premier" and "1re" gives "première"; after the step, the letter at i - 2
        // tells which of the two it was.
        if (n == 1 && (reste.starts_with("er") || reste.starts_with("re")) && ordinal(2)) {
            i += 2;
            dire(car(i - 2) == 'e' ? "premier" : "première");
            return;
        }
        // Accepts "2e" or "2ème". n must be at least 2, so "1e" falls through and is read as "un".
        size_t l = reste.starts_with("e") && ordinal(1)             ? 1
                   : reste.starts_with(cp1252("ème")) && ordinal(3) ? 3
                                                                    : 0;
        if (l > 0 && n >= 2) {
            i += l;
            // The fraction forms serve as ordinals, except for 2, 3 and 4, whose fraction names
            // differ: "5e" gives "cinquième" and "21e" gives "vingt et unième".
            std::string s = denominateur(n, false);
            if (n == 3)
                s = "troisième";
            else if (n == 4)
                s = "quatrième";
            else if (n == 2)
                s = "deuxième";
            dire(s);
            return;
        }
    }
    std::string dit = nombreenlettres(n);
    if (!decimales.empty()) {
        dit += " virgule";
        size_t z = 0;
        // Zeros right after the comma are said one by one, but never the last digit: "0,05" gives
        // "zéro virgule zéro cinq" and "2,0" gives "deux virgule zéro".
        while (z < decimales.size() - 1 && decimales[z] == '0') {
            dit += " zéro";
            ++z;
        }
        std::string r = decimales.substr(z);
        if (r.size() > 15) r.resize(15);
        dit += " " + nombreenlettres(std::stoull(r));
    }
    dire(dit);
    pluriel = n >= 2;
    apresnombre = true;
}

void Lecteur::liremot() {
    size_t fin = i;
    // A hyphen between letters belongs to the word ("faut-il").
    while (fin < t.size() && (lettre(t[fin]) || (t[fin] == '-' && fin > i && lettre(car(fin + 1)))))
        ++fin;
    std::string mot(t.substr(i, fin - i));
    i = fin;
    bool capitales = true;
    for (char c : mot)
        capitales = capitales && majuscule(c);
    // One to four ASCII capitals are spelled letter by letter, so "ABC" gives "A B C". Longer
    // capital words are lowercased and read as words.
    if (capitales && mot.size() <= 4) {
        // Points, segments and figures are named by their letters.
        std::string epele;
        for (char c : mot)
            epele += (epele.empty() ? "" : " ") + std::string(1, c);
        dire(epele);
        return;
    }
    if (capitales) mot = minuscules(mot);
    // Words are kept in UTF-8 while the text is built; lire converts the joined text back at the
    // end.
    dire(utf8(mot));
}

std::string Lecteur::lire() {
    while (i < t.size()) {
        const char c = t[i];
        const auto u = static_cast<unsigned char>(c);
        if (chiffre(c)) {
            lirenombre();
            // A unit right after the number, with or without a blank.
            size_t k = i;
            while (car(k) == ' ')
                ++k;
            const size_t avant = i;
            i = k;
            // When no unit follows, i goes back before the blanks, so the blank case below keeps
            // apresnombre set for a euro or degree sign.
            if (!lireunite()) i = avant;
            continue;
        }
        // A unit standing alone must start a word: a c, m, k or d that follows a letter is inside
        // a word and is left to liremot.
        if (c == '\\' || ((c == 'c' || c == 'm' || c == 'k' || c == 'd') && !lettre(car(i - 1)))) {
            if (lireunite()) continue;
        }
        // "_ABC" gives "l'angle A B C" and takes at most three capitals with no letter after them.
        // Anything else gives "angle", and what follows is read normally.
        if (c == '_') {
            ++i;
            size_t k = i;
            while (majuscule(car(k)) && k - i < 3)
                ++k;
            if (k > i && !lettre(car(k))) {
                std::string epele;
                for (size_t n = i; n < k; ++n)
                    epele += std::string(" ") + t[n];
                i = k;
                dire("l'angle" + epele);
            } else {
                dire("angle");
            }
            continue;
        }
        if (lettre(c)) {
            liremot();
            continue;
        }
        ++i;
        // Both values are saved before the switch because dire() and ponctuer() change
        // apresnombre.
        const bool nombreavant = apresnombre;
        const bool p = pluriel;
        switch (u) {
        case ' ':
        case '\t':
        case '\r':
        case '\n':
        case '&':
        case '{':
        case '}':
        case '[':
        case ']':
        case '"':
        case 0xAB:
        case 0xBB:
        case 0x93:
        case 0x94:
            // Blanks, markup braces, brackets and quote marks are silent. Only a plain space keeps
            // a number's count alive for the sign after it.
            apresnombre = nombreavant && (u == ' ');
            break;
        case '\'':
        case 0x92:
            if (!mots.empty()) {
                // The apostrophe is glued to the previous word, and colle glues the next word to
                // it: "l'" then "angle".
                mots.back() += "'";
                colle = true;
            }
            break;
        case '.':
        case ',':
        case ';':
        case ':':
        case '?':
        case '!':
            ponctuer(std::string(1, c));
            break;
        case 0x85:
            ponctuer(".");
            break;
        case '(':
        case ')':
        case 0x96:
        case 0x97:
            ponctuer(",");
            break;
        case '*':
        case 0xD7:
            dire("fois");
            break;
        case '/':
        case 0xF7:
            dire("divisé par");
            break;
        case '+':
            dire("plus");
            break;
        case '-':
            dire("moins");
            break;
        case '=':
            dire("égale");
            break;
        case '~':
            dire("environ");
            break;
        case '<':
            dire("plus petit que");
            break;
        case '>':
            dire("plus grand que");
            break;
        case 0xE3:
            dire("pi");
            break;
        case 0xFE:
            dire("racine carrée de");
            break;
        case '%':
            dire("pour cent");
            break;
        case 0x80:
            // After a number, "1 €" gives "euro" and "3 €" gives "euros"; the sign alone gives
            // "euros".
            dire(nombreavant && p ? "euros" : nombreavant ? "euro" : "euros");
            break;
        case 0xB0:
            dire(nombreavant && !p ? "degré" : "degrés");
            break;
        case 0xB2:
            dire("au carré");
            break;
        case 0xB3:
            dire("au cube");
            break;
        case 0xBD:
            dire("un demi");
            break;
        case 0xBC:
            dire("un quart");
            break;
        case 0xBE:
            dire("trois quarts");
            break;
        default:
            dire(utf8(std::string(1, c)));
            break;
        }
    }
    std::string s;
    // Words are joined with single blanks, with none after an apostrophe, and empty words are
    // skipped.
    for (const std::string& m : mots) {
        if (m.empty()) continue;
        if (!s.empty() && !s.ends_with("'")) s += ' ';
        s += m;
    }
    // A closing bracket at the end is no pause to say.
    if (s.ends_with(",")) s.pop_back();
    return cp1252(s);
}

} // namespace

// Works by groups from the largest down: billions, milliards, then millions. Each group takes the
// quotient and keeps the remainder; thousands and the last three digits come after. 2 500 000
// gives "deux millions cinq cent mille".
std::string nombreenlettres(unsigned long long n) {
    if (n == 0) return "zéro";
    static const std::array<std::pair<unsigned long long, const char*>, 3> grands = {
        {{1000000000000ULL, "billion"}, {1000000000ULL, "milliard"}, {1000000ULL, "million"}}};
    std::string s;
    auto ajouter = [&s](const std::string& m) { s += (s.empty() ? "" : " ") + m; };
    for (const auto& [valeur, nom] : grands) {
        const unsigned long long k = n / valeur;
        if (k == 0) continue;
        n %= valeur;
        // A quotient of a thousand or more arises only for billions, from 10^15 up, and is said by
        // recursion.
        if (k >= 1000)
            ajouter(nombreenlettres(k));
        else
            ajouter(k == 1 ? "un" : moinsdemille(static_cast<unsigned>(k), false));
        ajouter(std::string(nom) + (k > 1 ? "s" : ""));
    }
    const unsigned milliers = static_cast<unsigned>(n / 1000),
                   reste = static_cast<unsigned>(n % 1000);
    // 1000 is "mille", never "un mille". Above one thousand, avantmille drops the plural s: 200
    // 000 gives "deux cent mille".
    if (milliers == 1)
        ajouter("mille");
    else if (milliers > 1)
        ajouter(moinsdemille(milliers, true) + " mille");
    if (reste > 0) ajouter(moinsdemille(reste, false));
    return s;
}

std::string lisible(std::string_view texte) {
    // A fresh Lecteur is made on each call, so no flag carries over from one text to the next.
    return Lecteur(texte).lire();
}

std::string nonlus(std::string_view dit) {
    // Keeps what lettre() rejects, except the blank, apostrophe, hyphen and the six punctuation
    // marks lisible writes. Each character is kept once, in the order first met.
    std::string n;
    for (char c : dit) {
        if (lettre(c) || c == ' ' || c == '\'' || c == '-' || c == '.' || c == ',' || c == ';' ||
            c == ':' || c == '?' || c == '!')
            continue;
        if (n.find(c) == std::string::npos) n += c;
    }
    return n;
}

void Ecrits::ecrit(const std::string& texte, double x, double y, double largeur, double hauteur) {
    // Blank texts are ignored. Otherwise the text goes into the zone above or below limite and
    // replaces every text there that it overlaps.
    if (texte.find_first_not_of(' ') == std::string::npos) return;
    std::vector<Texte>& zone = y < limite ? haut : bas;
    // Two texts overlap when their y values differ by less than half the smaller height and their
    // x ranges intersect. Heights 200 and 300 at y 1000 and 1050 differ by 50, which is under 100.
    std::erase_if(zone, [&](const Texte& t) {
        return std::abs(t.y - y) < std::min(t.hauteur, hauteur) / 2 && t.x < x + largeur &&
               x < t.x + t.largeur;
    });
    zone.push_back({texte, x, y, largeur, hauteur});
}

void Ecrits::efface(double x1, double y1, double x2, double y2) {
    // Corners may come in any order. Only texts lying wholly inside the box are removed, with one
    // unit of slack on each side; partly covered texts remain.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    auto couvert = [&](const Texte& t) {
        return t.x >= x1 - 1 && t.x + t.largeur <= x2 + 1 && t.y >= y1 - 1 &&
               t.y + t.hauteur <= y2 + 1;
    };
    std::erase_if(haut, couvert);
    std::erase_if(bas, couvert);
}

std::string Ecrits::alire() {
    // Lines from top to bottom, each from left to right; a line end of the
    // layout is no pause.
    auto joindre = [](const std::vector<Texte>& zone, auto garder) {
        std::vector<Texte> z;
        std::copy_if(zone.begin(), zone.end(), std::back_inserter(z), garder);
        // Texts whose y rounds to the same hundred form one line: y 1010 and 1040 both give 10.
        // The stable sort keeps the order of writing when line and x are equal.
        auto ligne = [](const Texte& t) { return std::lround(t.y / 100); };
        std::stable_sort(z.begin(), z.end(), [&ligne](const Texte& a, const Texte& b) {
            if (ligne(a) != ligne(b)) return ligne(a) < ligne(b);
            return a.x < b.x;
        });
        std::string s;
        for (const Texte& t : z)
            s += (s.empty() ? "" : " ") + t.texte;
        return s;
    };
    auto tout = [](const Texte&) { return true; };
    const double c = colonne;
    const std::string enonce = joindre(haut, [c](const Texte& t) { return t.x < c; });
    const std::string cote = joindre(haut, [c](const Texte& t) { return t.x >= c; });
    const std::string messages = joindre(bas, tout);
    // Only the messages are said when the statement was heard before, is unchanged, and the
    // messages have changed to something non-empty.
    const bool nouveau =
        entendu && enonce == enonceentendu && messages != messagesentendus && !messages.empty();
    // The heard state is updated on every call, even when nothing is said, so the next call
    // compares against this screen.
    entendu = true;
    enonceentendu = enonce;
    messagesentendus = messages;
    std::string t;
    auto ajouter = [&t](const std::string& partie) {
        if (partie.empty()) return;
        if (!t.empty()) {
            // Parts of the screen are sentences of their own.
            if (std::string(".?!:").find(t.back()) == std::string::npos) t += ".";
            t += " ";
        }
        t += partie;
    };
    if (nouveau) {
        ajouter(messages);
    } else {
        ajouter(enonce);
        ajouter(messages);
        ajouter(cote);
    }
    return lisible(t);
}
