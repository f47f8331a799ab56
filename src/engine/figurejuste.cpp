/*
 * Searches for a figure the pupil can reach that the condition lines accept although its shape
 * differs from the solution's. pointsmobiles picks the points that may move for the figure mode,
 * and parcourirfigures feeds candidates to a callback: single-point moves and pair moves from the
 * start and from the solution, then seeded random draws. Conditions keeps each line's verdict,
 * keyed by the positions of the points that line names, so that the many candidates share the
 * work. memeforme compares squared line lengths and meeting-line dot products, and figureacceptee
 * stops the walk at the first accepted figure of another shape.
 */
#include "engine/figurejuste.h"

#include "activities/grillelogique.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

std::vector<int> pointsmobiles(int nombre, int mode) {
    std::vector<int> v;
    if (mode == 1 || mode == 2) {
        // The player chooses C or D itself, or the last point when there are fewer.
        v.push_back(std::min(mode == 1 ? 3 : 4, std::max(1, nombre)) - 1);
        return v;
    }
    for (int i = 0; i < nombre; ++i)
        v.push_back(i);
    return v;
}

Conditions::Conditions(std::vector<std::string> lignes, int nombre) : nombre_(nombre) {
    for (std::string& t : lignes) {
        Ligne l;
        for (int i = 0; i < nombre; ++i)
            if (t.find(static_cast<char>('A' + i)) != std::string::npos) l.points.push_back(i);
        l.texte = std::move(t);
        lignes_.push_back(std::move(l));
    }
}

bool Conditions::tenue(size_t k, const std::vector<int>& positions) {
    Ligne& l = lignes_[k];
    uint64_t cle = 0;
    for (const int i : l.points)
        cle = cle * 128 + static_cast<uint64_t>(positions[static_cast<size_t>(i)]);
    const auto vu = l.vues.find(cle);
    if (vu != l.vues.end()) return vu->second;
    // conditiontenue takes the 1-based layout of the player's positions array: entry 0 and every
    // entry past the figure's points stay 0, and points beyond the 20th are not passed.
    std::array<int16_t, 21> p{};
    for (size_t i = 0; i < positions.size() && i < 20; ++i)
        p[i + 1] = static_cast<int16_t>(positions[i]);
    const bool r = conditiontenue(l.texte, p, nombre_);
    // A line that does not name a moved point finds its verdict here on every later figure.
    l.vues.emplace(cle, r);
    return r;
}

int Conditions::premiereratee(const std::vector<int>& positions) {
    for (size_t k = 0; k < lignes_.size(); ++k)
        if (!tenue(k, positions)) return static_cast<int>(k);
    return -1;
}

bool Conditions::tenues(const std::vector<int>& positions) {
    return premiereratee(positions) < 0;
}

void parcourirfigures(const std::vector<int>& depart, const std::vector<int>& solution, int mode,
                      int tirages, unsigned graine,
                      const std::function<bool(const std::vector<int>&)>& visite) {
    const int nombre = static_cast<int>(depart.size());
    const std::vector<int> mobiles = pointsmobiles(nombre, mode);
    // Both sweeps run from the start figure first, then from the solution, each time with the
    // other points left at that base.
    for (const std::vector<int>* base : {&depart, &solution}) {
        std::vector<int> f = *base;
        for (const int i : mobiles) {
            // Each movable point alone takes every grid position: 100 visits per point.
            for (int p = 1; p <= 100; ++p) {
                f[static_cast<size_t>(i)] = p;
                if (!visite(f)) return;
            }
            // The point is put back before the next one moves, so each sweep differs from its base
            // in one point only.
            f[static_cast<size_t>(i)] = (*base)[static_cast<size_t>(i)];
        }
        // Each unordered pair of movable points takes all 100 x 100 position pairs: with 3 movable
        // points, 3 pairs and 30000 visits per base.
        for (size_t a = 0; a < mobiles.size(); ++a)
            for (size_t b = a + 1; b < mobiles.size(); ++b) {
                const auto i = static_cast<size_t>(mobiles[a]), j = static_cast<size_t>(mobiles[b]);
                for (int p = 1; p <= 100; ++p)
                    for (int q = 1; q <= 100; ++q) {
                        f[i] = p;
                        f[j] = q;
                        if (!visite(f)) return;
                    }
                f[i] = (*base)[i];
                f[j] = (*base)[j];
            }
    }
    // With one movable point every figure has been seen already.
    if (mobiles.size() < 2) return;
    // The fixed seed repeats the same draws on every run; the fixed points keep their start
    // positions, because every movable point is redrawn before each visit.
    std::mt19937 hasard(graine);
    std::uniform_int_distribution<int> position(1, 100);
    std::vector<int> f = depart;
    for (int t = 0; t < tirages; ++t) {
        for (const int i : mobiles)
            f[static_cast<size_t>(i)] = position(hasard);
        if (!visite(f)) return;
    }
}

namespace {
struct Vecteur {
    int dr, dc;
};
Vecteur vecteur(int de, int vers) {
    const Noeud a = noeud(de), b = noeud(vers);
    return {b.rangee - a.rangee, b.colonne - a.colonne};
}
int scalaire(Vecteur u, Vecteur v) {
    return u.dr * v.dr + u.dc * v.dc;
}

// The lengths (squared) of the drawn lines, then, for each two drawn lines
// that meet, the dot product of their directions from the meeting point:
// with equal lengths, equal dot products are equal angles.
std::vector<int> forme(const std::vector<int>& f, int mode) {
    const int n = static_cast<int>(f.size());
    const auto traits = traitsfigure(n, mode);
    std::vector<int> r;
    // traitsfigure names points from 1, while f is 0-based.
    auto pos = [&](int i) { return f[static_cast<size_t>(i - 1)]; };
    for (const auto& [a, b] : traits) {
        const Vecteur v = vecteur(pos(a), pos(b));
        // The dot product of a line's vector with itself is its squared length, so no square root
        // is needed and the values stay integers.
        r.push_back(scalaire(v, v));
    }
    for (size_t s = 0; s < traits.size(); ++s)
        for (size_t t = s + 1; t < traits.size(); ++t) {
            const auto [a, b] = traits[s];
            const auto [c, d] = traits[t];
            int commun = 0, x = 0, y = 0;
            // Finds the shared endpoint: for lines (1, 2) and (2, 3), b == c gives commun 2, x 1
            // and y 3; commun stays 0 when the two lines do not meet, because points are numbered
            // from 1.
            if (a == c)
                commun = a, x = b, y = d;
            else if (a == d)
                commun = a, x = b, y = c;
            else if (b == c)
                commun = b, x = a, y = d;
            else if (b == d)
                commun = b, x = a, y = c;
            if (commun == 0) continue;
            r.push_back(scalaire(vecteur(pos(commun), pos(x)), vecteur(pos(commun), pos(y))));
        }
    return r;
}
} // namespace

bool memeforme(const std::vector<int>& a, const std::vector<int>& b, int mode) {
    if (a.size() != b.size()) return false;
    const std::vector<int> fa = forme(a, mode);
    // In modes 1 and 2 (one movable point) and for fewer than 3 points, the figures are compared
    // in their own order only.
    if (mode == 1 || mode == 2 || a.size() < 3) return fa == forme(b, mode);
    const int n = static_cast<int>(b.size());
    // b is relabelled from every starting point in both directions: with n 4, depart 1 and sens
    // -1, lu is b[1], b[0], b[3], b[2].
    for (int depart = 0; depart < n; ++depart)
        for (const int sens : {1, -1}) {
            std::vector<int> lu;
            for (int i = 0; i < n; ++i)
                lu.push_back(b[static_cast<size_t>(((depart + sens * i) % n + n) % n)]);
            if (fa == forme(lu, mode)) return true;
        }
    return false;
}

std::optional<std::vector<int>> figureacceptee(const std::vector<int>& depart,
                                               const std::vector<int>& solution, int mode,
                                               const std::vector<std::string>& conditions) {
    Conditions c(conditions, static_cast<int>(depart.size()));
    std::optional<std::vector<int>> trouvee;
    // 20000 random draws from seed 41 follow the systematic sweeps.
    parcourirfigures(depart, solution, mode, 20000, 41, [&](const std::vector<int>& f) {
        // The cached conditions are checked first; the costlier shape comparison runs only for a
        // figure they accept.
        if (c.tenues(f) && !memeforme(f, solution, mode)) trouvee = f;
        // Returning false once a figure is found ends the walk.
        return !trouvee;
    });
    return trouvee;
}
