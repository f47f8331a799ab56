/*
 * Turns a stack description into cubes with their screen positions, reads the answer's unit, and
 * builds the layer-by-layer help. normaliservolume must run first, because cubesvolume and
 * aidevolume index the 125 cells directly. aidevolume's caller feeds the returned layer counter
 * back on each request.
 */
#include "activities/volumelogique.h"

#include "platform/texte.h"

#include <algorithm>

std::string normaliservolume(std::string_view description) {
    std::string s;
    s.reserve(cellesvolume);
    for (char c : description)
        if (c != '&' && s.size() < cellesvolume) s += c;
    s.resize(cellesvolume, '0');
    return s;
}

std::vector<CubeVolume> cubesvolume(std::string_view normalisee) {
    std::vector<CubeVolume> cubes;
    for (int h = 0; h < 5; ++h)
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                const size_t n = static_cast<size_t>(c + 5 * r + 25 * h);
                if (n >= normalisee.size() || normalisee[n] == '0') continue;
                // Each column moves 32 to the right, each row forward moves 14 left and 11 down,
                // and each layer moves 36 up. Column 0, row 0, layer 0 is at (442, 170).
                cubes.push_back({c, r, h, 410 - 14 * r + 32 * (c + 1), 170 + 11 * r - 36 * h});
            }
    return cubes;
}

UniteVolume unitevolume(std::string_view lignereponse) {
    UniteVolume u;
    const size_t p = lignereponse.find("]10 ");
    if (p == std::string_view::npos) return u;
    u.trouvee = true;
    // Takes at most 20 characters after the marker, blanks included.
    u.texte = std::string(lignereponse.substr(p + 4, 20));
    return u;
}

namespace {
// What is counted: the unit when it names things ("boîtes", "caisses", "dés"),
// else cubes; singular and plural.
std::pair<std::string, std::string> nomscompte(std::string_view unite) {
    std::string u(unite);
    while (!u.empty() && u.front() == ' ')
        u.erase(0, 1);
    while (!u.empty() && u.back() == ' ')
        u.pop_back();
    // A plural word is longer than two characters, ends in s, and holds only lowercase ASCII
    // letters or bytes from 0xC0. Its singular drops the s, so "caisses" gives "caisse"; anything
    // else counts cubes.
    const bool mot = u.size() > 2 && u.back() == 's' && std::all_of(u.begin(), u.end(), [](char c) {
                         return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0xC0;
                     });
    if (!mot) return {"cube", "cubes"};
    return {u.substr(0, u.size() - 1), u};
}
} // namespace

AideVolume aidevolume(std::string_view normalisee, int couche, std::string_view unite,
                      bool methode) {
    const auto [un, plusieurs] = nomscompte(unite);
    const std::string ajouter = "Additionne les " + plusieurs + cp1252("&de[toutes]les couches.");
    AideVolume a;
    a.couche = std::clamp(couche, 0, 5);
    if (a.couche >= 5) {
        a.texte1 = ajouter;
        return a;
    }
    // A single layer: its count would be the whole answer, so the first hint
    // says how to count it.
    const bool seule =
        normalisee.size() >= 25 &&
        normalisee.substr(std::min<size_t>(25, normalisee.size())).find('1') == std::string::npos;
    if (methode && a.couche == 0 && seule) {
        a.methode = true;
        a.texte1 = "Compte les " + plusieurs + cp1252(" d'une rangée,&puis compte les rangées.");
        return a;
    }
    const std::string_view couchetexte =
        normalisee.substr(std::min(normalisee.size(), static_cast<size_t>(25 * a.couche)), 25);
    // The counter advances even on an empty layer, whose reply is the request to add: an empty
    // third layer at couche 2 returns couche 3.
    ++a.couche;
    const int n = static_cast<int>(std::count(couchetexte.begin(), couchetexte.end(), '1'));
    if (n == 0) {
        a.texte1 = ajouter;
        return a;
    }
    static const char* const ordinaux[] = {"première", "deuxième", "troisième", "quatrième",
                                           "cinquième"};
    std::string nom = " " + (n == 1 ? un : plusieurs) + ".";
    if (!unite.empty() && unite.back() == '\xB3') nom = " " + std::string(unite) + ".";
    const std::string nombre = " " + std::to_string(n);
    a.nombre = n;
    // The count is right-aligned on two characters: 7 gives " 7", 12 gives "12".
    a.nombretexte = nombre.substr(nombre.size() - 2);
    a.texte1 =
        cp1252(std::string("La[") + ordinaux[a.couche - 1] + "]couche&contient") + nombre + nom;
    a.texte2 = a.texte1;
    return a;
}

bool unitedes(const std::string& unite) {
    const std::string u = sansblancs(unite);
    return u == cp1252("dés") || u == cp1252("dé");
}

int facede(const CubeVolume& c) {
    // 2 to 5: the top shows 1, so the front is never 1 nor its opposite 6.
    return (c.c + 2 * c.r + 3 * c.h) % 4 + 2;
}

std::vector<std::array<double, 2>> pointsde(int face) {
    // The front face's centre and the offsets of its corners' and sides' dots.
    constexpr double cx = 16, cy = 29, dx = 8, dy = 9;
    std::vector<std::array<double, 2>> p;
    // Odd faces get the centre dot, faces from 2 one diagonal pair, faces from 4 the other pair,
    // and 6 the middle of both sides. Face 5 yields five front dots plus the top dot.
    if (face % 2 == 1) p.push_back({cx, cy});
    if (face >= 2) {
        p.push_back({cx - dx, cy + dy});
        p.push_back({cx + dx, cy - dy});
    }
    if (face >= 4) {
        p.push_back({cx - dx, cy - dy});
        p.push_back({cx + dx, cy + dy});
    }
    if (face == 6) {
        p.push_back({cx - dx, cy});
        p.push_back({cx + dx, cy});
    }
    p.push_back({24, 6}); // the top face's one dot
    return p;
}
