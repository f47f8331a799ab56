// What a right figure is, for the point figures of the grid, read exactly on
// the grid's whole coordinates; and the guard that tries every figure a pupil
// can reach and refuses conditions that accept a wrong one or refuse a right
// one.
#include "interne.h"

#include "engine/figurejuste.h"

#include <cmath>
#include <memory>

namespace contenu {

namespace {

// A grid point as row and column counted from 0; the coordinates are long so that the products in
// scalaire and vectoriel stay exact integers.
struct Point {
    long r, c;
};
// Positions count from 1, ten to a row: position 1 gives (0, 0), 10 gives (0, 9), 11 gives (1, 0)
// and 23 gives (2, 2).
Point point(int position) {
    return {(position - 1) / 10, (position - 1) % 10};
}
// The vector from b to a.
Point moins(Point a, Point b) {
    return {a.r - b.r, a.c - b.c};
}
// Dot product: zero for perpendicular vectors, and scalaire(v, v) is the squared length, e.g. (3,
// 4) gives 25.
long scalaire(Point u, Point v) {
    return u.r * v.r + u.c * v.c;
}
// Cross product: zero when the two vectors are in line, and its sign tells which way v turns from
// u.
long vectoriel(Point u, Point v) {
    return u.r * v.c - u.c * v.r;
}

using Points = std::vector<Point>;
using Valeur = std::function<double(const Points&)>;

// Whether the segments pq and rs cross or touch.
bool secoupent(Point p, Point q, Point r, Point s) {
    // Which side of line ab the point c lies on: +1, -1, or 0 when in line. For a (0,0), b (0,1),
    // c (1,0), vectoriel((0,1),(1,0)) is -1, so the result is -1.
    auto cote = [](Point a, Point b, Point c) {
        const long v = vectoriel(moins(b, a), moins(c, a));
        return (v > 0) - (v < 0);
    };
    // The box test is enough here only because c is already known to be on the line ab.
    auto sur = [](Point a, Point b, Point c) { // c on segment ab, knowing they are in line
        return std::min(a.r, b.r) <= c.r && c.r <= std::max(a.r, b.r) &&
               std::min(a.c, b.c) <= c.c && c.c <= std::max(a.c, b.c);
    };
    // d1 and d2 place p and q against the line rs; d3 and d4 place r and s against the line pq.
    const int d1 = cote(r, s, p), d2 = cote(r, s, q), d3 = cote(p, q, r), d4 = cote(p, q, s);
    // A proper crossing: each segment has its two ends strictly on opposite sides of the other's
    // line.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    // A touch: an end in line with the other segment and inside its box. This also catches a
    // shared end and segments that overlap along one line.
    return (d1 == 0 && sur(r, s, p)) || (d2 == 0 && sur(r, s, q)) || (d3 == 0 && sur(p, q, r)) ||
           (d4 == 0 && sur(p, q, s));
}

// A true quadrilateral: four corners, no three following ones in line, two
// opposite sides that do not meet.
bool quadrilatere(const Points& q) {
    // Each three corners in a row, wrapping around (i = 3 takes D, A, B). A zero cross product
    // means two following sides are in line or a corner is repeated.
    for (size_t i = 0; i < 4; ++i)
        if (vectoriel(moins(q[(i + 1) % 4], q[i]), moins(q[(i + 2) % 4], q[i])) == 0) return false;
    // AB against CD and BC against DA. Either pair meeting means the corners, in the order given,
    // draw a crossed shape.
    return !secoupent(q[0], q[1], q[2], q[3]) && !secoupent(q[1], q[2], q[3], q[0]);
}
// AB equal to DC as vectors makes the opposite sides equal and parallel: A(0,0), B(0,2), C(1,3),
// D(1,1) gives (0,2) for both.
bool parallelogramme(const Points& q) {
    const Point ab = moins(q[1], q[0]), dc = moins(q[2], q[3]);
    return quadrilatere(q) && ab.r == dc.r && ab.c == dc.c;
}
// In a parallelogram, one right angle at B, where the dot product of AB and BC is zero, makes
// every angle right.
bool rectangle(const Points& q) {
    return parallelogramme(q) && scalaire(moins(q[1], q[0]), moins(q[2], q[1])) == 0;
}
// Equal neighbouring sides, compared as exact squared lengths, make all four sides equal.
bool losange(const Points& q) {
    const Point ab = moins(q[1], q[0]), bc = moins(q[2], q[1]);
    return parallelogramme(q) && scalaire(ab, ab) == scalaire(bc, bc);
}
// At least one pair of opposite sides parallel (AB with CD, or BC with DA), so every parallelogram
// passes too.
bool trapeze(const Points& q) {
    return quadrilatere(q) && (vectoriel(moins(q[1], q[0]), moins(q[3], q[2])) == 0 ||
                               vectoriel(moins(q[2], q[1]), moins(q[0], q[3])) == 0);
}

// A figure name with its test, which takes the four corners in order.
struct Nommee {
    const char* nom;
    bool (*tenue)(const Points&);
};
// A square is tested as both a rectangle and a rhombus.
constexpr Nommee nommees[] = {
    {"carré", [](const Points& q) { return rectangle(q) && losange(q); }},
    {"rectangle", rectangle},
    {"losange", losange},
    {"parallélogramme", parallelogramme},
    {"trapèze", trapeze},
    {"quadrilatère", quadrilatere},
};

// A side of a property: numbers, + - * / and parentheses, XY a length, XYZ an
// angle in degrees, « aire » and « périmètre » those of the figure closed
// through all its points.
class Lecteur {
  public:
    // The reader keeps a reference to s, so the string must outlive it. nombre is how many letters
    // from A name points.
    Lecteur(const std::string& s, int nombre) : s_(s), nombre_(nombre) {}
    // Succeeds only when a value was built and nothing but blanks is left, so "AB + 2)" fails on
    // the ")".
    bool lire(Valeur& v) {
        v = somme();
        blancs();
        return v && i_ == s_.size();
    }

  private:
    const std::string& s_;
    int nombre_;
    // Read position in s_, never past its end.
    size_t i_ = 0;

    void blancs() {
        while (i_ < s_.size() && s_[i_] == ' ')
            ++i_;
    }
    // Only a capital naming one of the figure's points counts: with four points, A to D.
    bool lettre(size_t i) const { return i < s_.size() && s_[i] >= 'A' && s_[i] < 'A' + nombre_; }
    // Advances past m only when the text at the read position starts with it.
    bool mot(const std::string& m) {
        if (s_.compare(i_, m.size(), m) != 0) return false;
        i_ += m.size();
        return true;
    }
    // Sums and differences from left to right, each step wrapping the previous closure: "AB - BC +
    // 2" is (AB - BC) + 2. A side that fails to read gives a null Valeur.
    Valeur somme() {
        Valeur g = produit();
        for (blancs(); g && i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-'); blancs()) {
            const char op = s_[i_++];
            Valeur d = produit();
            if (!d) return nullptr;
            g = [g, d, op](const Points& p) { return op == '+' ? g(p) + d(p) : g(p) - d(p); };
        }
        return g;
    }
    // A value written against the next one multiplies it, as in the conditions: 100AB.
    bool accole() const {
        // In "100AB", terme reads 100, and then 'A' starts a factor with no sign between them.
        return i_ < s_.size() && (lettre(i_) || s_[i_] == '(' || s_.compare(i_, 4, "aire") == 0 ||
                                  s_.compare(i_, 10, "périmètre") == 0);
    }
    // Products and quotients bind tighter than + and -, and also go left to right: "2AB/4" is (2 ×
    // AB) / 4.
    Valeur produit() {
        Valeur g = terme();
        for (blancs(); g && i_ < s_.size() && (s_[i_] == '*' || s_[i_] == '/' || accole());
             blancs()) {
            // An implied product consumes no character, so terme then reads the factor itself.
            const char op = accole() ? '*' : s_[i_++];
            Valeur d = terme();
            if (!d) return nullptr;
            g = [g, d, op](const Points& p) { return op == '*' ? g(p) * d(p) : g(p) / d(p); };
        }
        return g;
    }
    Valeur terme() {
        blancs();
        if (i_ >= s_.size()) return nullptr;
        if (s_[i_] == '(') {
            ++i_;
            Valeur v = somme();
            blancs();
            if (!v || i_ >= s_.size() || s_[i_] != ')') return nullptr;
            ++i_;
            return v;
        }
        // A comma or a point is taken as the decimal sign: "2,5" becomes "2.5", which reads as
        // 2.5.
        if (std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            std::string n;
            while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) ||
                                      s_[i_] == ',' || s_[i_] == '.'))
                n += s_[i_] == ',' ? '.' : s_[i_], ++i_;
            const double x = std::atof(n.c_str());
            return [x](const Points&) { return x; };
        }
        // Shoelace formula over the points in order, closing back to the first; the sum stays
        // integer until it is halved. The square (0,0), (0,2), (2,2), (2,0) sums to -8, which
        // gives 4.
        if (mot("aire"))
            return [](const Points& p) {
                long s = 0;
                for (size_t i = 0; i < p.size(); ++i)
                    s += vectoriel(p[i], p[(i + 1) % p.size()]);
                return std::fabs(static_cast<double>(s)) / 2;
            };
        // Side lengths in order, including the side from the last point back to the first.
        if (mot("périmètre"))
            return [](const Points& p) {
                double s = 0;
                for (size_t i = 0; i < p.size(); ++i) {
                    const Point v = moins(p[(i + 1) % p.size()], p[i]);
                    s += std::sqrt(static_cast<double>(scalaire(v, v)));
                }
                return s;
            };
        // Counts the run of point letters: two make a length, three an angle, and any other count
        // (such as "ABCD") is refused.
        size_t n = 0;
        while (lettre(i_ + n))
            ++n;
        // The distance between the two named points: (0,0) and (3,4) give 5.
        if (n == 2) {
            const size_t a = static_cast<size_t>(s_[i_] - 'A'),
                         b = static_cast<size_t>(s_[i_ + 1] - 'A');
            i_ += 2;
            return [a, b](const Points& p) {
                const Point v = moins(p[b], p[a]);
                return std::sqrt(static_cast<double>(scalaire(v, v)));
            };
        }
        // Angle at the middle point, between the rays to the other two. The absolute value of
        // atan2 keeps it within 0 to 180: u (0,1) and v (1,0) give atan2(-1, 0), so 90.
        if (n == 3) {
            const size_t a = static_cast<size_t>(s_[i_] - 'A'),
                         b = static_cast<size_t>(s_[i_ + 1] - 'A'),
                         c = static_cast<size_t>(s_[i_ + 2] - 'A');
            i_ += 3;
            return [a, b, c](const Points& p) {
                const Point u = moins(p[a], p[b]), v = moins(p[c], p[b]);
                // A side of zero length has no angle; the NaN makes every relation on it false.
                if (scalaire(u, u) == 0 || scalaire(v, v) == 0) return std::nan("");
                return std::fabs(std::atan2(static_cast<double>(vectoriel(u, v)),
                                            static_cast<double>(scalaire(u, v)))) *
                       180 / pi;
            };
        }
        return nullptr;
    }
};

// Tolerance relative to the larger magnitude, but never below an absolute 1e-9. For example, 100
// and 100.00000005 differ by 5e-8, which is within the limit of 1e-7, so they are equal.
bool egaux(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

using Clause = std::function<bool(const Points&)>;

// One clause: a named figure (« carré », « rectangle ABCD », ...) or a
// property « côté relation côté » with the relation =, <, > or ≠.
Clause lireclause(const std::string& texte, int nombre) {
    const std::string t = rogner(texte);
    // A clause that starts with a figure name. The letters after it are the corners in order; with
    // no letters, it takes the figure's own points A, B, ... in order.
    for (const Nommee& f : nommees) {
        const std::string nom = f.nom;
        if (t.compare(0, nom.size(), nom) != 0) continue;
        std::string lettres = rogner(t.substr(nom.size()));
        if (lettres.empty())
            for (int i = 0; i < nombre; ++i)
                lettres += static_cast<char>('A' + i);
        // Anything but four letters refuses the clause: "carré ABC", "carré AB CD", or a bare name
        // on a figure of three points.
        if (lettres.size() != 4) return nullptr;
        std::vector<size_t> indices;
        for (char ch : lettres) {
            if (ch < 'A' || ch >= 'A' + nombre) return nullptr;
            indices.push_back(static_cast<size_t>(ch - 'A'));
        }
        auto tenue = f.tenue;
        // The closure gathers the named points in the letter order before testing them, so "carré
        // ACBD" tests the corners in that order.
        return [indices, tenue](const Points& p) {
            Points q;
            for (size_t i : indices)
                q.push_back(p[i]);
            return tenue(q);
        };
    }
    struct Relation {
        const char* signe;
        int sorte; // 0 =, 1 <, 2 >, 3 ≠
    };
    // The signs are tried in this order, and the text is cut at the first place where the first
    // sign found appears. A side still holding another sign fails to read, which refuses the
    // clause.
    for (const Relation r :
         {Relation{"≠", 3}, Relation{"=", 0}, Relation{"<", 1}, Relation{">", 2}}) {
        const size_t p = t.find(r.signe);
        if (p == std::string::npos) continue;
        const std::string g = t.substr(0, p), d = t.substr(p + std::string(r.signe).size());
        Valeur vg, vd;
        if (!Lecteur(g, nombre).lire(vg) || !Lecteur(d, nombre).lire(vd)) return nullptr;
        const int sorte = r.sorte;
        return [vg, vd, sorte](const Points& p) {
            const double a = vg(p), b = vd(p);
            // A NaN on either side fails every relation, ≠ included.
            if (std::isnan(a) || std::isnan(b)) return false;
            switch (sorte) {
            case 0:
                return egaux(a, b);
            case 1:
                // Values within the tolerance of egaux are neither less nor greater.
                return a < b && !egaux(a, b);
            case 2:
                return a > b && !egaux(a, b);
            default:
                return !egaux(a, b);
            }
        };
    }
    return nullptr;
}

// Lists each point as its letter and position: "A 12, B 34".
std::string ecrirefigure(const std::vector<int>& f) {
    std::string r;
    for (size_t i = 0; i < f.size(); ++i)
        r += (i ? ", " : "") + std::string(1, static_cast<char>('A' + i)) + " " +
             std::to_string(f[i]);
    return r;
}

// The clauses of a right figure, joined by ";"; false when one cannot be read.
bool lirejuste(const std::string& juste, int nombre, std::vector<Clause>& clauses) {
    // An empty piece (an empty text, or a ";" at the end) matches neither a name nor a sign, so it
    // refuses the whole text.
    clauses.clear();
    size_t debut = 0;
    for (;;) {
        const size_t fin = juste.find(';', debut);
        // When fin is npos, the length is huge and substr takes the rest of the text.
        Clause c = lireclause(juste.substr(debut, fin - debut), nombre);
        if (!c) return false;
        clauses.push_back(std::move(c));
        if (fin == std::string::npos) break;
        debut = fin + 1;
    }
    return !clauses.empty();
}

} // namespace

// Returns -1 when the text cannot be read, 0 when a clause fails and 1 when all hold. The number
// of positions sets how many letters are valid.
int figurejuste(const std::string& juste, const std::vector<int>& positions) {
    std::vector<Clause> clauses;
    if (!lirejuste(juste, static_cast<int>(positions.size()), clauses)) return -1;
    Points p;
    for (int x : positions)
        p.push_back(point(x));
    for (const Clause& c : clauses)
        if (!c(p)) return 0;
    return 1;
}

void verifierjuste(const ItemLecon& it, const std::string& juste, const std::string& ou,
                   std::vector<std::string>& e) {
    // The starting figure: the numbers after each "/" of the first step, one per point.
    const std::vector<int> depart = nombresbarres(it.demarches[1]);
    const int mode = std::atoi(it.operations[1].c_str());
    const int nombre = static_cast<int>(depart.size());
    if (juste.empty()) {
        e.push_back(ou + ": figure à points sans « juste : » (ce qu'est une figure juste)");
        return;
    }
    std::vector<Clause> clauses;
    if (!lirejuste(juste, nombre, clauses)) {
        e.push_back(ou + ": « juste : " + juste + " » illisible");
        return;
    }
    // The solution is the starting figure with its first points replaced by the numbers of
    // operation 2, separated by "-". With three points, "12-34" gives 12, 34 and the third
    // starting position.
    std::vector<int> solution = depart;
    {
        // Leading blanks and dashes are skipped.
        size_t k = 0, debut = it.operations[2].find_first_not_of(" -");
        while (debut != std::string::npos && k < solution.size()) {
            solution[k++] = std::atoi(it.operations[2].c_str() + debut);
            const size_t tiret = it.operations[2].find('-', debut);
            // After the last dash, debut becomes npos and the loop ends.
            debut = tiret == std::string::npos ? tiret : tiret + 1;
        }
    }
    auto juste_ = [&](const std::vector<int>& f) {
        Points p;
        for (int x : f)
            p.push_back(point(x));
        for (const Clause& c : clauses)
            if (!c(p)) return false;
        return true;
    };
    if (!juste_(solution)) e.push_back(ou + ": la solution n'est pas une figure juste");
    if (juste_(depart)) e.push_back(ou + ": la figure de départ est déjà juste");
    std::vector<std::string> lignes;
    // The conditions are operations 3 to 10, up to the first empty one.
    for (int m = 3; m <= 10 && !rogner(it.operations[static_cast<size_t>(m)]).empty(); ++m)
        lignes.push_back(it.operations[static_cast<size_t>(m)]);
    Conditions conditions(lignes, nombre);
    std::string acceptee, refusee;
    // Only the first wrong figure accepted and the first right one refused are kept. The callback
    // returns false once both are found.
    parcourirfigures(depart, solution, mode, 30000, 41, [&](const std::vector<int>& f) {
        const bool j = juste_(f);
        const bool c = conditions.tenues(f);
        if (c && !j && acceptee.empty()) acceptee = ecrirefigure(f);
        if (!c && j && refusee.empty()) refusee = ecrirefigure(f);
        return acceptee.empty() || refusee.empty();
    });
    if (!acceptee.empty())
        e.push_back(ou + ": les conditions acceptent une figure fausse : " + acceptee);
    if (!refusee.empty())
        e.push_back(ou + ": les conditions refusent une figure juste : " + refusee);
}

} // namespace contenu
