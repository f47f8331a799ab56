#pragma once
// The main window's procedures, and the life of the process: display scale,
// display switch, quitting and restarting.
#include <string>

// Display scale for a screen of largeur x hauteur pixels at t twips per pixel
// (t rounded to an integer): min(largeur / 640, hauteur / 480) x t / 15, kept
// within 1..3.2; the pixel factor is 15 / t, at least 1.
struct Echelle {
    float echelle;
    float facteurpixel;
};
Echelle calculerechelle(int largeurpixels, int hauteurpixels, int twipsparpixel);

// Title of the hidden lesson-total menu for a status string; empty when no
// lesson was finished.
std::string textetotal(const std::string& etatlecons);
// Main window captions.
std::string textetitrefenetre(const std::string& prenom);
std::string textetitrelecon(const std::string& prenom, int lecon);

// Lays out the screens of the main window again (after one opened or closed).
void arranger();
void affichertotal();
void activerbilan();
void titrefenetre();
void titrelecon();
// Switches the display to largeur x hauteur pixels when the marker file
// "Tail640.oui" can be opened; sets affichagechange.
void resolution(int largeur, int hauteur);
// Saves the pupil, shows the summary, restores the display and ends the process.
void terminer();
// The system ends the program (a logout, a shutdown, the desktop session
// ending): the pupil's work is saved as the close box saves it, without the
// boxes nobody would be there to answer, and the program ends.
void arretsysteme();
// Before the program ends or restarts at the user's request: each open screen
// with edits not saved asks « Enregistrer les modifications ? » (Yes saves
// them as its save button does, No leaves them, Cancel, the default, stays);
// false when the program is to stay as it is.
bool modificationsreglees();
// "Redémarrer le logiciel".
void redemarrer();
