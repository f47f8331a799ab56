#pragma once
// The player of the benchmarks: a fresh main window on a screen of the given
// scale with the activities connected, the player opened on the lesson the
// program state holds, and keys typed at it.
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/activites.h"
#include "engine/feuille4.h"
#include "platform/ecran.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"

#include <filesystem>
#include <memory>
#include <string>

// The installation data beside the sources (pictures, lesson files).
inline std::string donneesinstallation() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string() +
           separateur;
}

// A new main window on a 640 x 480 screen times echelle, the program state
// cleared; the lesson is then written into etat before afficherjoueur.
inline void preparerjoueur(double echelle) {
    simulerecran({static_cast<int>(640 * echelle), static_cast<int>(480 * echelle), 15});
    detruirefenetreprincipale();
    etat = Etat{};
    creerfenetreprincipale();
    initialiseretat();
    viderregistre();
    brancheractivites();
    enregistrerecran("Feuille4", [] { return std::make_unique<Feuille4>(); });
}

// The player opened on the lesson in etat, the generator seeded.
inline Feuille4& afficherjoueur() {
    fixerhasard(7);
    ouvrirdansprincipale("Feuille4");
    return *static_cast<Feuille4*>(ecran("Feuille4"));
}

// The player at scale 3.2 on a lesson whose four items are the activity of
// this code (a guided measure, an angle), its pictures from the installation.
inline Feuille4& ouvrirleconcodee(int code) {
    preparerjoueur(3.2);
    etat.dossierlogiciel = donneesinstallation();
    for (size_t i = 1; i <= 4; ++i) {
        etat.enonce[1][i] = "/";
        etat.reponses[i] = std::to_string(code);
    }
    etat.progression = 40;
    return afficherjoueur();
}

// Keys typed at the player: "\n" is Enter, "<" ">" "^" "v" the arrows.
inline void taper(Feuille4& f, const std::string& texte) {
    for (char c : texte) {
        switch (c) {
        case '\n':
            f.Form_touche(13);
            break;
        case '<':
            f.Form_touchebas(37);
            break;
        case '^':
            f.Form_touchebas(38);
            break;
        case '>':
            f.Form_touchebas(39);
            break;
        case 'v':
            f.Form_touchebas(40);
            break;
        default:
            f.Form_touche(static_cast<unsigned char>(c));
        }
    }
}
