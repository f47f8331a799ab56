#pragma once
#include "core/fusion.h"
// The password file "motpasse": three lines ended by CR LF, each read as one
// field.
//   1. The access-rights string, 15 characters "0" (everybody), "1" (teacher)
//      or "2" (manager): character r (1-based) is the level that management row
//      r requires; characters 9 to 15 belong to no menu and are written back as
//      they were read.
//   2. The teacher password, 3. the manager password, each in its stored form:
//      a salted slow hash (Argon2id) of the upper-cased password, written with
//      ";" where the hash has a comma so that the line stays one field; an empty
//      line means no password.
// The program never keeps a password in the clear: motpasseenseignant and
// motpassegestionnaire hold the stored forms.
#include "platform/fichiers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr size_t longueurdroits = 15;
inline constexpr size_t longueurmaxmotpasse = 12; // characters A..Z and 0..9

struct MotsPasse {
    std::string droits = std::string(longueurdroits, '0');
    std::string enseignant;   // stored form, empty when none
    std::string gestionnaire; // stored form, empty when none
};

// Reads fichiermotpasse into droitsacces, motpasseenseignant and
// motpassegestionnaire; erreurfichier 0 on success, 1 on failure. Only a school
// that never set passwords has no file, and everything opens to everybody (15
// "0", no passwords). A file that exists but does not read whole (cut short,
// a folder, not a regular file, too large) opens no door: every row requires
// the manager and the manager's password is formeabimee, which nothing typed
// matches.
void liremotspasse();
// Replaces fichiermotpasse (atomically) with droitsacces and the two stored
// passwords; erreurfichier 0 on success, 1 on failure; no message.
void ecriremotspasse();

// The manager's password while the password file is damaged; and whether it is.
inline const std::string formeabimee = "!";
bool motspasseabimes();
// What the reserved entries say while the password file is damaged: what the
// school's computer manager can do about it.
std::string messagemotspasseabimes();
// What a school without any password is told, on the first-use screen and
// each time a management screen opens.
inline constexpr const char* avertissementsansmotpasse =
    "Sans mot de passe, les élèves peuvent ouvrir le menu Gestionnaire "
    "(inscriptions, résultats, paramètres).";
// Its short form, for the menu bar of the management screens.
inline constexpr const char* avertissementmenus =
    "Sans mot de passe, les élèves ont accès à la gestion.";
// The largest password file the program reads: three lines.
inline constexpr size_t taillemaxmotspasse = 1024;

// The rights and passwords this copy changed since it showed base (mien)
// applied to the password file as it is now (existe, disque): the rights
// character by character, each password whole; what another computer changed
// meanwhile stays. False when the file exists and does not read whole: it is
// not replaced.
// Where a right or a password was changed here and otherwise on disk, p says
// which stays; with Priorite::demander, conflit is set.
bool fusionnermotspasse(const MotsPasse& base, const MotsPasse& mien, bool existe,
                        std::string_view disque, MotsPasse& resultat,
                        Priorite p = Priorite::mienne, bool* conflit = nullptr);
// Saves that change into fichiermotpasse under its lock; when written, the
// rights and passwords in force are the file's. echec also for a file that
// does not read whole.
// With Priorite::demander, a change met on disk leaves the file as it is and
// sets conflit.
Changement modifiermotspasse(const MotsPasse& base, const MotsPasse& mien,
                             Priorite p = Priorite::mienne, bool* conflit = nullptr);

// The file's bytes, both ways. lecturemotspasse fills m as far as it can read
// and returns false when a line is missing; the rights string is made 15
// characters long: a row 1..8 that is missing or not "0", "1", "2" requires the
// manager (a damaged file opens no door), a missing character 9..15 is "0".
bool lecturemotspasse(std::string_view contenu, MotsPasse& m);
std::string textemotspasse(const MotsPasse& m);

// A copy of droits with rows 1..8 set to the levels given (0, 1, 2), the other
// characters kept.
std::string droitsmodifies(const std::string& droits, const std::array<int, 8>& niveaux);

// The stored form of a typed password (upper-cased first); "" for an empty one;
// nothing when it cannot be computed (no memory), so that the caller keeps the
// old one rather than storing no password.
std::optional<std::string> formestockee(std::string_view tape);
// True when the typed password (upper-cased first) is the one of this stored
// form. An empty typed text, an empty or damaged stored form never match.
bool correspond(std::string_view tape, const std::string& stocke);
// The level a typed password grants: 1 when it is the teacher's, then 2 when it
// is the manager's (the manager wins when both are the same), else 0.
int16_t niveaumotpasse(std::string_view tape, const std::string& enseignant,
                       const std::string& gestionnaire);

// A typed password as the boxes take it: a letter upper-cased, A..Z and 0..9
// kept, anything else refused (0); Backspace (8) passes.
int caracteremotpasse(int caractere);
// Overwrites a text that held a password before it is let go, so that no copy
// of it stays in memory.
void effacersecret(std::string& texte);
