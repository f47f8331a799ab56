/*
 * Turns the one-line menu file into the numbered title and list slots of the program state and
 * back, and saves them with a merge done menu by menu. liremenu and analysermenu parse the bytes
 * and keep the text read in etat.menulu; textemenu writes the slots back as one line. unitesmenus
 * reduces parsed menus to ten comparable strings, one a menu, and sauvermenu merges those of what
 * was read, of this copy and of the disk.
 */
#include "students/menulecons.h"

#include "core/etat.h"
#include "core/fusion.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <algorithm>
#include <vector>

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
    // When s is only blanks, find_last_not_of gives npos, npos + 1 wraps to 0, and the whole field
    // is erased.
    r.erase(r.find_last_not_of(' ') + 1);
    return r;
}
} // namespace

namespace {
// The menus of the file's bytes into these titles and lists.
void analysermenu(std::string_view contenu, decltype(Etat::titresmenu)& titres,
                  decltype(Etat::listesmenu)& listes) {
    for (auto& t : titres)
        t.clear();
    for (auto& l : listes)
        l.assign(longueurlistemenu, '\0');
    // Only the first line counts: anything after its first CR or LF is ignored.
    const std::string_view L = contenu.substr(0, contenu.find_first_of("\r\n"));
    constexpr auto absent = std::string_view::npos;
    size_t p = 0;
    // Headers are searched in order from p, each marker followed by the digit k; the first missing
    // header or unclosed title stops the parse, so every later menu keeps its cleared slots.
    for (int k = 1; k <= 9; ++k) {
        const char entete[2] = {debutmenu, static_cast<char>('0' + k)};
        size_t h = L.find(std::string_view(entete, 2), p);
        if (h == absent) break;
        size_t f = L.find(finmenu, h + 2);
        if (f == absent) break;
        const int i = 10 * (k - 1);
        std::string titre = sansblancs(L.substr(h + 2, f - h - 2));
        if (!titre.empty()) titres[i] = titre;
        p = f + 1;
        // A menu's fields end where the next menu starts, so that a menu short
        // of themes does not take those of the next one.
        const size_t limite = std::min(L.find(debutmenu, p), L.size());
        // A field is found only when both its markers lie before limite, so it is never taken from
        // the next menu.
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
            if (!theme.empty()) titres[i + t] = theme;
            // A theme title without its list ends the menu, the title already kept.
            if (!champ(f1 + 1, d2, f2)) {
                p = f1 + 1;
                break;
            }
            // Copied over the start of the zero-filled slot and cut to longueurlistemenu: a 5-byte
            // list leaves 155 zero bytes behind it, the end that textemenu and unitesmenus look
            // for.
            std::string_view liste =
                L.substr(d2 + 1, std::min<size_t>(f2 - d2 - 1, longueurlistemenu));
            listes[i + t].replace(0, liste.size(), liste);
            p = f2 + 1;
        }
    }
}
} // namespace

void analysermenu(std::string_view contenu) {
    analysermenu(contenu, etat.titresmenu, etat.listesmenu);
}

// An unreadable file counts as empty: every slot is cleared and menulu, the base of the next
// merge, is empty too.
void liremenu() {
    std::string contenu;
    bool ok = lirefichier(fichiermenu(), contenu, taillemaxmenu);
    if (!ok) contenu.clear();
    analysermenu(contenu);
    etat.menulu = contenu;
    etat.erreurfichier = ok ? 0 : 1;
}

std::string textemenu() {
    std::string r;
    for (int m = 1; m <= 10; ++m) {
        const int i = 10 * (m - 1);
        r += debutmenu + std::to_string(m) + champecrit(etat.titresmenu[i]) + finmenu;
        if (m == 10) break;
        // Only menus 1 to 9 get their nine theme pairs; a list ends at its first zero byte, or at
        // the slot's end without one.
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

namespace {
struct Menus {
    decltype(Etat::titresmenu) titres;
    decltype(Etat::listesmenu) listes;
};

// A separate Menus, so menulu and the disk's bytes are compared without touching the program
// state.
Menus menusde(std::string_view contenu) {
    Menus m;
    analysermenu(contenu, m.titres, m.listes);
    return m;
}

// One unit a menu: its title, its themes and their lists as written.
std::vector<std::string> unitesmenus(const Menus& m) {
    std::vector<std::string> u;
    for (int k = 0; k < 10; ++k) {
        std::string s;
        // Menu 10 is its title alone.
        for (int t = 0; t <= (k == 9 ? 0 : 9); ++t) {
            // Fields pass through champecrit as on writing, so trailing blanks or stripped markers
            // are no change.
            const std::string& l = m.listes[static_cast<size_t>(10 * k + t)];
            s += champecrit(m.titres[static_cast<size_t>(10 * k + t)]) + '\n' +
                 champecrit(std::string_view(l).substr(0, std::min(l.find('\0'), l.size()))) +
                 '\n';
        }
        u.push_back(s);
    }
    return u;
}
} // namespace

bool menumodifie() {
    return unitesmenus(menusde(etat.menulu)) !=
           unitesmenus(Menus{etat.titresmenu, etat.listesmenu});
}

EcritureMenu sauvermenu(bool imposer) {
    EcritureMenu r;
    etat.erreurfichier = 1;
    const Menus base = menusde(etat.menulu), mien{etat.titresmenu, etat.listesmenu};
    std::string ecrit;
    r.issue = modifierfichier(fichiermenu(), [&](bool, std::string& contenu) {
        const Menus disque = menusde(contenu);
        const Fusion f = fusionner(unitesmenus(base), unitesmenus(mien), unitesmenus(disque));
        // Conflicts come as unit indexes 0 to 9 and are reported as menus 1 to 10; returning false
        // declines the change.
        if (!f.conflits.empty() && !imposer) {
            r.conflit = true;
            for (size_t k : f.conflits)
                r.menus.push_back(static_cast<int>(k) + 1);
            return false;
        }
        // Each menu this copy changed is its own; every other is the disk's.
        const auto mu = unitesmenus(mien), bu = unitesmenus(base);
        // A menu changed here stays this copy's, even with imposer and a conflict; every unchanged
        // one takes the disk's version in the program state as well as in the written text.
        for (size_t k = 0; k < 10; ++k) {
            if (mu[k] != bu[k]) continue;
            for (size_t t = 0; t <= (k == 9 ? 0 : 9); ++t) {
                etat.titresmenu[10 * k + t] = disque.titres[10 * k + t];
                etat.listesmenu[10 * k + t] = disque.listes[10 * k + t];
            }
        }
        contenu = textemenu();
        // Kept so that after a successful write menulu is exactly what went to disk, the base of
        // the next merge.
        ecrit = contenu;
        return true;
    });
    if (r.issue == Changement::faite) {
        etat.menulu = ecrit;
        etat.erreurfichier = 0;
    }
    return r;
}
