#pragma once
// The settings files "defaut" and "defaut1": the students folder and the five
// options. erreurfichier is 0 on success, 1 on failure; no message.
#include <string>

void lireparametres(const std::string& chemin);
void ecrireparametres(const std::string& chemin);
