#pragma once
// Reading and writing the program's text data files (student files, settings,
// passwords): one field per line, lines ended by CR LF. A field ends at a comma or
// at the end of its line, surrounding blanks dropped; some lines are read whole.
#include <cstdint>
#include <string>
#include <string_view>

class LecteurTexte {
  public:
    explicit LecteurTexte(std::string_view contenu) : texte(contenu) {}
    // The rest of the line, without its end (CR LF, CR or LF). False at the end
    // of the file.
    bool ligne(std::string& s);
    // The next field. False at the end of the file.
    bool champ(std::string& s);
    // The next field as a 16-bit integer; false when it is missing, is not a
    // number or does not fit.
    bool entier(int16_t& n);
    bool fin() const { return pos >= texte.size(); }

  private:
    void passerfinligne();
    std::string_view texte;
    size_t pos = 0;
};

// An integer in the files' form: " 7 " or "-3 " (a blank before a number that
// is not negative, a blank after every number).
std::string champentier(long n);
