#pragma once
// A forgotten manager's password: « quadrivel --oublier-mots-de-passe DOSSIER »
// run on a terminal by whoever installed the program on that data folder (its
// owner, or the administrator) removes the passwords, after a question. The
// access rights then open every management entry to everybody until new
// passwords are chosen. A pupil's account, which may write the folder in a
// room but does not own it, is refused.
#include <functional>
#include <iosfwd>
#include <string>

// dossier is the data folder as typed (UTF-8); autorise says whether this user
// may change it. The question is read from entree, the answers written to
// sortie (UTF-8). The process's exit status: 0 done, 1 refused or failed.
int oubliermotspasse(const std::string& dossier, std::istream& entree, std::ostream& sortie,
                     const std::function<bool(const std::string&)>& autorise);
