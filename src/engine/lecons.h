#pragma once
// Lesson files and the lesson queue.
//
// A lesson file holds 8 lessons of 4 items; an item is a record of 30 lines
// (7 statement lines, 10 step-text and operation pairs, the figure number, the
// figure label line and the answer line), lines ended by CR LF. Lesson numbers
// are 1..500; item records of a file and item slots of the program state are
// 1..32; slots within a file are 1..8.
#include "platform/fichiers.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include <string_view>

inline constexpr int lignesparitem = 30;
inline constexpr int itemsparlecon = 4;
inline constexpr int leconsparfichier = 8;
inline constexpr int itemsparfichier = 32;
// 960 lines of some tens of characters: a lesson file of a mebibyte or more is
// a damaged one, never read.
inline constexpr size_t taillemaxlecons = 1u << 20;

// One item record as it stands in the file. Indices 1-based as in the program
// state (index 0 unused).
struct ItemLecon {
    std::array<std::string, 8> enonce;     // statement lines 1..7
    std::array<std::string, 11> demarches; // step texts 1..10
    std::array<std::string, 11> operations;
    int16_t numerofigure = 0;
    std::string etiquettesfigure;
    std::string reponse;
};

// "F9-16.qdr" for lessons 9..16: the file that holds lesson n (n >= 1).
std::string nomfichierlecons(int lecon);
// Data folder + that name.
std::string cheminlecons(int lecon);
// Slot 1..8 of the lesson in its file.
int emplacementlecon(int lecon);

// Item records premier..premier + nombre - 1 (1..32) of a lesson file's bytes.
// False when the file ends before the last of them: a lesson that is only partly
// there is not played.
bool liredesitems(std::string_view contenu, int premier, int nombre, ItemLecon* items);
// The first item record (1..32) of a lesson file's bytes that does not read
// whole: the file ends inside it, or its figure line is not a number (a line
// lost or added before it has shifted it). 0 when all 32 do, and for an empty
// file (a lesson file not written yet).
int enregistrementabime(std::string_view contenu);
// One record in the writers' form: text lines right-trimmed, the figure number
// as " 12 ", every line ended by CR LF.
std::string texteitem(const ItemLecon& item);

// Between the item records and the item arrays of the program state.
ItemLecon itemdeletat(int emplacement);
void itemversetat(const ItemLecon& item, int emplacement);

// The lesson's four items into item slots 1..4. erreurfichier 0, or 1 when the
// file cannot be read or is too short (the slots are then left as they were).
bool lirelecon(int lecon);
// The 32 items of the file that holds the lesson into slots 1..32, for the item
// editor. erreurfichier 0 when all were read; 1 when the file cannot be opened
// (every slot emptied); 2 when it ended early (the missing items are empty).
void lirefichierlecons(int lecon);
// Slots 1..32 as a whole lesson file in the writers' form.
std::string textefichierlecons();
// What writing a lesson file came to.
struct EcritureLecons {
    Changement issue = Changement::echec;
    bool conflit = false; // a record changed here was changed otherwise on disk: nothing written
    bool abime = false;   // the file on disk does not read whole: nothing written
};
// Writes the records of slots 1..32 that this copy changed since it read the
// file (etat.fichierleconslu) into the file as it is on disk now, under its
// lock: the other lessons stay as other computers left them, and come into
// their slots. Unless imposer, a record changed on disk meanwhile is not
// overwritten (conflit). erreurfichier 0 when written, else 1.
EcritureLecons sauverfichierlecons(int lecon, bool imposer = false);

// The lessons 1..500 that can be played (their file holds their four items,
// each complete): entry n for lesson n, entry 0 unused. Reads every lesson
// file once.
std::vector<bool> leconsjouables();

// A lesson (items in slots 1..4) is played only when each item has a statement
// in its lines 1 to 3 and an answer line.
bool leconcomplete();
// Activity code of the lesson in slots 1..4: 1 (text problems) unless statement
// line 1 of item 1 is "/", then the number at the start of item 1's answer line.
int16_t codelecon();

// The number at the start of a text, as the lesson data writes numbers: leading
// blanks and blanks between digits ignored, an optional sign, then digits up to
// the first other character; 0 when there are none. Held within -1e9..1e9.
long valeurentete(std::string_view texte);

// The answer line of an item.
struct LigneReponse {
    bool codee = false;       // holds "]"
    int16_t points = 0;       // coded: the leading number, the item's worth in degrés
    int16_t code = 0;         // coded: the number in the two characters after the first "]"
    int16_t etatactivite = 0; // code, or 0 when the code is negative
    bool serree = false;      // holds "-2[": no near misses in the answer check
    // The plain answer (a line without "]", or after the "[" of a negative code):
    std::string prefixe; // trimmed text before the number
    std::string nombre;  // right-trimmed; "," or "." as decimal separator
    std::string unite;   // trimmed; for codes 7 and 10, the text after the line's first blank
};
LigneReponse lirereponse(std::string_view ligne);

// Takes the next lesson of the retry list or the queue, skipping what cannot
// or need not be played, loads it into item slots 1..4 and opens the player;
// at the end of the queue saves the pupil and returns to the identification
// screen.
void leconsuivante();
