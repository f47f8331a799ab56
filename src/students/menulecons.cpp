#include "students/menulecons.h"

#include "core/etat.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <algorithm>

namespace {
constexpr char debutmenu = '\xF3';
constexpr char finmenu = '\xF2';
constexpr char debutchamp = '\xAE';
constexpr char finchamp = '\xAF';

std::string fichiermenu() {
    return etat.dossierlogiciel + "menu.tou";
}

// A title or list as written: right-trimmed, and without the markers or line
// ends that would break the one line of the file.
std::string champecrit(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c != debutmenu && c != finmenu && c != debutchamp && c != finchamp && c != '\r' &&
            c != '\n')
            r += c;
    r.erase(r.find_last_not_of(' ') + 1);
    return r;
}
} // namespace

void analysermenu(std::string_view contenu) {
    for (auto& t : etat.titresmenu)
        t.clear();
    for (auto& l : etat.listesmenu)
        l.assign(longueurlistemenu, '\0');
    const std::string_view L = contenu.substr(0, contenu.find_first_of("\r\n"));
    constexpr auto absent = std::string_view::npos;
    size_t p = 0;
    for (int k = 1; k <= 9; ++k) {
        const char entete[2] = {debutmenu, static_cast<char>('0' + k)};
        size_t h = L.find(std::string_view(entete, 2), p);
        if (h == absent) break;
        size_t f = L.find(finmenu, h + 2);
        if (f == absent) break;
        const int i = 10 * (k - 1);
        std::string titre = sansblancs(L.substr(h + 2, f - h - 2));
        if (!titre.empty()) etat.titresmenu[i] = titre;
        p = f + 1;
        // A menu's fields end where the next menu starts, so that a menu short
        // of themes does not take those of the next one.
        const size_t limite = std::min(L.find(debutmenu, p), L.size());
        auto champ = [&](size_t depuis, size_t& debut, size_t& fin) {
            debut = L.find(debutchamp, depuis);
            if (debut == absent || debut >= limite) return false;
            fin = L.find(finchamp, debut + 1);
            return fin != absent && fin < limite;
        };
        for (int t = 1; t <= 9; ++t) {
            size_t d1, f1, d2, f2;
            if (!champ(p, d1, f1)) break;
            std::string theme = sansblancs(L.substr(d1 + 1, f1 - d1 - 1));
            if (!theme.empty()) etat.titresmenu[i + t] = theme;
            if (!champ(f1 + 1, d2, f2)) {
                p = f1 + 1;
                break;
            }
            std::string_view liste =
                L.substr(d2 + 1, std::min<size_t>(f2 - d2 - 1, longueurlistemenu));
            etat.listesmenu[i + t].replace(0, liste.size(), liste);
            p = f2 + 1;
        }
    }
}

void liremenu() {
    std::string contenu;
    bool ok = lirefichier(fichiermenu(), contenu);
    analysermenu(ok ? contenu : std::string());
    etat.erreurfichier = ok ? 0 : 1;
}

std::string textemenu() {
    std::string r;
    for (int m = 1; m <= 10; ++m) {
        const int i = 10 * (m - 1);
        r += debutmenu + std::to_string(m) + champecrit(etat.titresmenu[i]) + finmenu;
        if (m == 10) break;
        for (int t = 1; t <= 9; ++t) {
            const std::string& l = etat.listesmenu[i + t];
            std::string_view liste =
                std::string_view(l).substr(0, std::min(l.find('\0'), l.size()));
            r += debutchamp + champecrit(etat.titresmenu[i + t]) + finchamp;
            r += debutchamp + champecrit(liste.substr(0, longueurlistemenu)) + finchamp;
        }
    }
    return r + "\r\n";
}

bool sauvermenu() {
    bool ok = ecrirefichier(fichiermenu(), textemenu());
    etat.erreurfichier = ok ? 0 : 1;
    return ok;
}
