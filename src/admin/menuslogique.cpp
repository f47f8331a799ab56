#include "admin/menuslogique.h"

#include "engine/lecons.h"
#include "platform/texte.h"
#include "students/menulecons.h"

#include <algorithm>

namespace {
constexpr char a_grave = '\xE0';

std::string_view avantzero(std::string_view s) {
    return s.substr(0, std::min(s.find('\0'), s.size()));
}

std::string sansblancsdroite(std::string_view s) {
    const size_t fin = s.find_last_not_of(' ');
    return std::string(fin == std::string_view::npos ? std::string_view() : s.substr(0, fin + 1));
}

std::string stocke(std::string_view champ, size_t longueur) {
    const size_t debut = champ.find_first_not_of(' ');
    std::string s(debut == std::string_view::npos ? std::string_view() : champ.substr(debut));
    s.resize(longueur, ' ');
    return s;
}

bool lecon(long n) {
    return n >= 1 && n <= 500;
}
} // namespace

int indexmenu(int menu, int champ) {
    return 10 * (menu - 1) + (champ + 1) / 2;
}

int caracteretitremenu(int c) {
    return c == 243 || c == 242 || c == 174 || c == 175 ? 0 : c;
}

std::string titreaffiche(std::string_view s) {
    return sansblancs(avantzero(s));
}

std::string listeaffichee(std::string_view s) {
    return sansblancsdroite(avantzero(s));
}

std::string titrestocke(std::string_view champ) {
    return stocke(champ, longueurtitremenu);
}

std::string listestockee(std::string_view champ) {
    return stocke(champ, longueurlistemenu);
}

VerificationListe verifierlistemenu(std::string_view liste) {
    VerificationListe v;
    const std::string texte = listeaffichee(liste);
    std::string_view reste(texte);
    for (;;) {
        const size_t virgule = reste.find(',');
        const std::string piece = sansblancs(reste.substr(0, virgule));
        if (!piece.empty()) {
            const long a = valeurentete(piece);
            const size_t p = piece.find(a_grave);
            bool bonne = lecon(a);
            long n = 1;
            if (bonne && p != std::string::npos) {
                const std::string_view fin = std::string_view(piece).substr(p + 1);
                const long b = valeurentete(fin);
                bonne = lecon(b) && b >= a && fin.find(a_grave) == std::string_view::npos;
                n = b - a + 1;
            }
            if (!bonne) {
                v.acceptee = false;
                v.nombre = 0;
                v.message = cp1252("Les leçons suivantes ne sont pas acceptées : ") +
                            sansblancs(piece.substr(0, 30)) + ".";
                return v;
            }
            v.nombre += static_cast<int>(n);
        }
        if (virgule == std::string_view::npos) break;
        reste.remove_prefix(virgule + 1);
    }
    if (v.nombre > leconsparthememax) {
        v.acceptee = false;
        v.message = cp1252("Un thème ne doit pas contenir plus de 100 leçons.");
    }
    return v;
}
