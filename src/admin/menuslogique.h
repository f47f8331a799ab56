#pragma once
// What the lesson menu editor decides without drawing: where each of its 19
// fields is kept in titresmenu and listesmenu, what a field shows and stores,
// and the check of a theme's lesson list.
//
// Menus are 1..9. Fields are 0..18: 0 the menu title, 2t - 1 the title of theme
// t and 2t its lesson list (t = 1..9). Texts are Windows-1252.
#include <string>
#include <string_view>

#include "admin/sequenceslogique.h"

inline constexpr int longueurtitremenu = 20;
inline constexpr int champsmenu = 19;
inline constexpr int leconsparthememax = 100;

// The slot of titresmenu / listesmenu (0..90) that field champ of menu menu
// shows: 10 (menu - 1) + (champ + 1) div 2.
int indexmenu(int menu, int champ);
inline bool champliste(int champ) {
    return champ > 0 && champ % 2 == 0;
}

// A character typed into a title: the four characters that delimit the menu
// file (codes 243, 242, 174, 175) are refused (0); any other passes.
int caracteretitremenu(int caractere);

// What a field shows of a stored slot, cut at its first character 0: a title
// without surrounding blanks, a list without trailing blanks.
std::string titreaffiche(std::string_view stocke);
std::string listeaffichee(std::string_view stocke);
// What a field's text is stored as: left-trimmed, blank-padded and cut to 20
// characters (a title) or 160 (a list).
std::string titrestocke(std::string_view champ);
std::string listestockee(std::string_view champ);

// The check of a theme's lesson list (trailing blanks and what follows a
// character 0 left out): the lists' rule (verifierliste), at most 100 lessons.
VerificationListe verifierlistemenu(std::string_view liste, const LeconJouable& jouable);
