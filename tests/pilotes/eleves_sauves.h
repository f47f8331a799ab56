#pragma once
// The two states of one pupil that the save driver writes in turn, and that the
// save crash test expects to find: the same pupil, further on in his work, with
// a longer history so that the two files differ in length too.
#include "core/etat.h"

#include <string>

inline void etateleve(Etat& e, int version) {
    e.prenomeleve = "Anne";
    e.nomeleve = "Martin";
    e.numerosequence = 3; // an assigned sequence keeps its queue on saving
    e.filelecons = "001002003004005006007008";
    e.listereprise.clear();
    e.leconcourante = 0;
    e.etatlecons = std::string(505, '#');
    e.reprisepermise = -1;
    e.resultatsitems = {};
    if (version == 1) {
        e.positionfile = 1;
        e.itemcourant = 2;
        e.progression = 40;
        e.note = 95;
        e.penalite = 0.25f;
        e.etatlecons[0] = static_cast<char>(148);
        e.lignehistorique = "001d";
        e.resultatsitems[1] = 2;
        e.resultatsitems[2] = 1;
    } else {
        e.positionfile = 5;
        e.itemcourant = 3;
        e.progression = 70;
        e.note = 80;
        e.penalite = 0.35f;
        for (int i = 0; i < 5; ++i)
            e.etatlecons[static_cast<size_t>(i)] = static_cast<char>(128 + i);
        e.lignehistorique.clear();
        for (int i = 1; i <= 100; ++i)
            e.lignehistorique += std::to_string(100 + i) + "P";
        e.resultatsitems = {0, 2, 2, 1, 0};
    }
}
