#pragma once
// The settings files "defaut" and "defaut1": the students folder and the five
// options (menuaccessible, inscriptionfermee, conserverchoix, critere,
// reprisedefaut). Two records, each ended by CR LF, their fields separated by a
// single CR; numbers in the files' form (" 0 ", "-1 "). The second record holds
// six reserved fields: three empty strings and three zeros.
#include <optional>
#include <string>
#include <string_view>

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

// The students folder typed on the parameters screen (without surrounding
// blanks), made ready: a drive letter A or B alone ("A", "a:", "B:x" ...) gives
// the root of that drive; a leading "~" is the user's home folder; otherwise
// the separator is appended when missing and
// every folder of the path is created, level by level. Nothing when the path
// holds an empty folder name (two separators in a row), a character the
// settings file cannot hold (comma, control character), or a folder that
// cannot be created.
std::optional<std::string> preparerdossiereleves(std::string t);
