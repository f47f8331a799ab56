#pragma once
// The lesson menu file "menu.tou": up to nine menus of nine themes, each theme a
// title and a lesson list, on one line ended by CR LF. Menu m (1..10) is
// Chr(243) + m + title + Chr(242); each of menus 1..9 is followed by its nine
// themes, each as two fields Chr(174) + text + Chr(175): the theme title and its
// lesson list.
//
// In the program state, slot 10(m - 1) of titresmenu is the title of menu m and
// slot 10(m - 1) + t (t = 1..9) that of its theme t; listesmenu has the lesson
// list of the same slot, in 160 characters filled with character 0.
#include "platform/fichiers.h"

#include <string>
#include <vector>
#include <string_view>

inline constexpr int longueurlistemenu = 160;
// Ninety titles and lists: a larger menu file is a damaged one.
inline constexpr size_t taillemaxmenu = 65536;

// Reads "menu.tou" of the data folder into titresmenu and listesmenu, every
// slot emptied first. erreurfichier 1 when the file cannot be read, else 0.
void liremenu();
// The same from the bytes of the file.
void analysermenu(std::string_view contenu);

// titresmenu and listesmenu in the writers' form.
std::string textemenu();
// What writing the menu came to.
struct EcritureMenu {
    Changement issue = Changement::echec;
    bool conflit = false;   // menus changed here were changed otherwise on disk: nothing written
    std::vector<int> menus; // those menus, 1..10
};
// Whether this copy's menus differ from those it read (etat.menulu).
bool menumodifie();
// Writes the menus this copy changed since it read the file (etat.menulu)
// into "menu.tou" as it is on disk now, under its lock; the other menus come
// from the disk, into the program state too. Unless imposer, a menu changed on
// disk meanwhile is not overwritten (conflit). erreurfichier 0 when written.
EcritureMenu sauvermenu(bool imposer = false);
