#pragma once
// Text as the program holds it: single-byte Windows-1252 in std::string.
// Source files are UTF-8; a French literal goes through cp1252() once.
#include <string>
#include <string_view>

// UTF-8 to Windows-1252. A character the code page lacks becomes "?".
std::string cp1252(std::string_view utf8);
// Windows-1252 to UTF-8 (file names on disk, tools, test messages).
std::string utf8(std::string_view texte);

// A number as the program writes it in a message: one leading blank when not
// negative (" 7", "-3"). Decimals use a point, with no trailing zeros (" 2.5").
std::string str(long n);
std::string str(double x);

// Upper case in Windows-1252 (accented letters included: é -> É).
std::string majuscules(std::string_view texte);
// Surrounding blanks removed.
std::string sansblancs(std::string_view texte);
