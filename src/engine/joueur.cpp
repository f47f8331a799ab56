/*
 * Holds the one player state, built on first use, and the drawing line width.
 */
#include "engine/joueur.h"

#include "core/etat.h"

Joueur& joueur() {
    static Joueur j;
    return j;
}

int epaisseurjoueur() {
    return etat.echelle > 1 ? 2 : 1;
}
