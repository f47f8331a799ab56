// The files of data/ that the sources give, written by the program's own
// writers: lesson files, pictures, menu, sequences, guide; the annexes are in
// annexes.cpp.
#include "interne.h"

#include "core/etat.h"

#include <cstdio>
#include <cstdlib>

namespace contenu {

namespace {

// A sequence's list as written in the sources, without the lessons that are
// absent or do not play yet, in its order (Windows-1252).
std::string listejouable(const Contenu& c, const std::string& liste) {
    // Lessons keep the sequence's order, so listelecons joins into runs only numbers that are
    // consecutive in that order.
    std::vector<int> nums;
    for (const int n : numeroslecons(cp1252(liste))) {
        auto l = c.lecons.find(n);
        if (l != c.lecons.end() && jouable(l->second)) nums.push_back(n);
    }
    return listelecons(nums);
}

// The lesson file whose first lesson is premiere; lessons the sources lack are
// left empty.
std::string fichierlecons(const Contenu& c, int premiere) {
    // Entry e, counted from 1, is item (e-1) % itemsparlecon of lesson premiere + (e-1) /
    // itemsparlecon, so each lesson fills itemsparlecon entries in a row.
    for (int e = 1; e <= itemsparfichier; ++e) {
        const int n = premiere + (e - 1) / itemsparlecon;
        auto it = c.lecons.find(n);
        // An absent lesson still takes its entries as blank items, so the lessons after it keep
        // their positions. Every entry is handed over before textefichierlecons builds the text.
        itemversetat(it == c.lecons.end()
                         ? ItemLecon{}
                         : it->second.items[static_cast<size_t>((e - 1) % itemsparlecon)],
                     e);
    }
    return textefichierlecons();
}

} // namespace

std::string textedonnees(const std::string& utf8texte) {
    std::string r;
    // Each line ends with CR LF, the last one too.
    for (const std::string& l : lignes(utf8texte))
        r += cp1252(l) + "\r\n";
    return r;
}

// Walks runs of consecutive numbers. A run of three or more is written as its first and last
// around the range word, a run of two as a pair, and one alone. {1,2,3,4,9} gives the header's
// example, {5,6} gives «5, 6», and an empty list gives an empty string.
std::string listelecons(const std::vector<int>& nums) {
    std::string r;
    for (size_t i = 0; i < nums.size();) {
        size_t j = i;
        while (j + 1 < nums.size() && nums[j + 1] == nums[j] + 1)
            ++j;
        if (!r.empty()) r += ", ";
        r += std::to_string(nums[i]);
        if (j > i + 1)
            r += " \xE0 " + std::to_string(nums[j]);
        else if (j == i + 1)
            r += ", " + std::to_string(nums[j]);
        i = j + 1;
    }
    return r;
}

std::vector<int> numeroslecons(const std::string& liste) {
    const std::string file = fileliste(liste);
    std::vector<int> nums;
    // The list is read three characters per number; a shorter tail is dropped.
    for (size_t p = 0; p + 3 <= file.size(); p += 3)
        nums.push_back(std::atoi(file.substr(p, 3).c_str()));
    return nums;
}

std::string fichiermenu(const Contenu& c) {
    // The program state is shared, so every title and list is cleared first; otherwise a menu from
    // an earlier call would remain.
    for (auto& t : etat.titresmenu)
        t.clear();
    for (auto& l : etat.listesmenu)
        l.assign(longueurlistemenu, '\0');
    // At most nine menus, each with a block of ten slots. Slot 10m holds the menu title, and the
    // slots after it hold its themes that have playable lessons of its level, with no gap for a
    // theme that has none. The seven themes fit after the title.
    for (size_t m = 0; m < c.menus.size() && m < 9; ++m) {
        const size_t i = 10 * m;
        etat.titresmenu[i] = cp1252(c.menus[m].titre);
        size_t t = 1;
        for (size_t th = 0; th < themes.size(); ++th) {
            std::vector<int> nums;
            for (const auto& [n, l] : c.lecons)
                if (l.niveau == c.menus[m].niveau && indicetheme(n) == static_cast<int>(th) &&
                    jouable(l))
                    nums.push_back(n);
            if (nums.empty()) continue;
            etat.titresmenu[i + t] = cp1252(themes[th].titre);
            std::string liste = listelecons(nums);
            // Each list is padded with NULs or cut to its fixed length.
            liste.resize(longueurlistemenu, '\0');
            etat.listesmenu[i + t] = liste;
            ++t;
        }
    }
    return textemenu();
}

std::string fichiersequences(const Contenu& c) {
    // The file is all the fixed-width title slots, then 200 blanks, then one fixed-width record
    // per sequence slot. A slot with no source sequence keeps its blanks.
    std::string titres(static_cast<size_t>(nombresequences * longueurtitresequence), ' ');
    std::string r = titres + std::string(200, ' ');
    for (int s = 1; s <= nombresequences; ++s) {
        std::string enr(longueurlistesequence, ' ');
        if (static_cast<size_t>(s) <= c.sequences.size()) {
            const Sequence& q = c.sequences[static_cast<size_t>(s - 1)];
            // A title longer than its slot is cut, and sequences beyond nombresequences are not
            // written.
            std::string t = cp1252(q.titre).substr(0, longueurtitresequence);
            r.replace(static_cast<size_t>((s - 1) * longueurtitresequence), t.size(), t);
            enr = enregistrementsequence(nombrelecon(listejouable(c, q.liste)).normale);
        }
        r += enr;
    }
    return r;
}

std::map<std::string, std::string> compiler(const Contenu& c) {
    std::map<std::string, std::string> r;
    std::set<int> fichiers;
    for (const auto& [n, l] : c.lecons)
        fichiers.insert((n - 1) / 8 * 8 + 1);
    for (int f : fichiers)
        r[nomfichierlecons(f)] = fichierlecons(c, f);
    for (const auto& [n, f] : c.figures) {
        char nom[32];
        // Picture numbers are zero-padded to four digits, so figure 7 becomes images/0007.svg.
        std::snprintf(nom, sizeof nom, "images/%04d.svg", n);
        r[nom] = f.svg;
    }
    r["menu.tou"] = fichiermenu(c);
    r["sequence.qdr"] = fichiersequences(c);
    r["quadrive.txt"] = textedonnees(c.guide);
    r["annexe2.txt"] = annexe2(c);
    r["annexe3.txt"] = annexe3(c);
    r["corrige.txt"] = corrige(c);
    return r;
}

bool fichiergenere(const std::string& relatif) {
    if (relatif.rfind("images/", 0) == 0)
        return relatif.size() > 4 && relatif.substr(relatif.size() - 4) == ".svg";
    // Any .qdr name beginning with F is taken as generated; sequence.qdr is matched by the list
    // below.
    if (relatif.size() > 4 && relatif[0] == 'F' && relatif.substr(relatif.size() - 4) == ".qdr")
        return true;
    for (const char* n :
         {"menu.tou", "sequence.qdr", "quadrive.txt", "annexe2.txt", "annexe3.txt", "corrige.txt"})
        if (relatif == n) return true;
    return false;
}

} // namespace contenu
