#pragma once
#include "core/fusion.h"
// The settings files "defaut" and "defaut1": the students folder and the five
// options (menuaccessible, inscriptionfermee, conserverchoix, critere,
// reprisedefaut). Two records, each ended by CR LF, their fields separated by a
// single CR; numbers in the files' form (" 0 ", "-1 "). The second record holds
// six reserved fields: three empty strings and three zeros.
#include "platform/fichiers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads chemin into the settings. erreurfichier is 0 on success, 1 on failure
// (missing file, too few fields, a field that is not a number, a criterion
// outside 0..3); the settings read before the failure keep their new values. No
// message.
void lireparametres(const std::string& chemin);
// Replaces chemin (atomically) with the current settings. erreurfichier is 0 on
// success, 1 on failure; no message.
void ecrireparametres(const std::string& chemin);

// The bytes of a settings file for the current settings.
std::string texteparametres();
// Reads the bytes of a settings file into the settings, in file order; false at
// the first field that is missing or wrong. A flag other than 0 is read as -1.
bool appliquerparametres(std::string_view contenu);

// The six fields of the first record, as the files write them, for the
// current settings: what a screen shows (its base) and what it saves.
std::vector<std::string> champsparametres();
// The bytes of a settings file that another copy may have changed since this
// one read base: every field this copy changed (mien differs from base) is
// mien's, every other the file's (disque). A field the file does not hold
// whole counts as unchanged there.
// Where a field was changed here and otherwise on disk, p says which stays;
// with Priorite::demander, conflit is set and nothing else counts.
std::string fusionnerparametres(const std::vector<std::string>& base,
                                const std::vector<std::string>& mien, std::string_view disque,
                                Priorite p = Priorite::mienne, bool* conflit = nullptr);
// The settings file's bytes for these six fields of the first record.
std::string textechamps(const std::vector<std::string>& champs);
// Saves into chemin, under its lock, what this copy changed (mien) since it
// showed base; the file's other fields stay. resultat: the bytes written.
// erreurfichier 0 when it was written, 1 otherwise; no message.
// With Priorite::demander, a field changed otherwise on disk leaves the file as
// it is and sets conflit.
Changement modifierparametres(const std::string& chemin, const std::vector<std::string>& base,
                              const std::vector<std::string>& mien, std::string& resultat,
                              Priorite p = Priorite::mienne, bool* conflit = nullptr);
// The settings in force become these bytes' (a folder ends with the separator).
void appliquerresultat(const std::string& contenu);

// The reading-aloud setting lives in a file of its own, so that "defaut" and
// "defaut1" keep their format: one record, the speed lecturevoix (0 no
// reading, 1 slow, 2 normal) in the files' form and CR LF (" 2 " CR LF).
inline constexpr const char* fichierlecture = "lecture";
std::string textelecture(int16_t vitesse);
// Reads chemin into lecturevoix. erreurfichier 1, and the setting as it was,
// when the file is missing or does not hold 0, 1 or 2; no message.
void lirelecture(const std::string& chemin);
// Saves mien into chemin under its lock when this copy changed the setting
// since it showed base; otherwise the file stays as another copy left it
// (Changement::inchangee). lecturevoix becomes what the file holds.
Changement modifierlecture(const std::string& chemin, int16_t base, int16_t mien);

// The students folder typed on the parameters screen (without surrounding
// blanks), made ready: a drive letter A or B alone ("A", "a:", "B:x" ...) gives
// the root of that drive; a leading "~" is the user's home folder; otherwise
// the separator is appended when missing and
// every folder of the path is created, level by level. Nothing when the path
// holds an empty folder name (two separators in a row), a character the
// settings file cannot hold (comma, control character), or a folder that
// cannot be created.
std::optional<std::string> preparerdossiereleves(std::string t);
