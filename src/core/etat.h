#pragma once
// The program state: every value that outlives one screen. Screens and
// procedures read and write etat directly; there is no other channel between
// screens. Flags are -1 for yes and 0 for no unless noted "1/0".
// Positions are design units (twips of the 640 x 480 design) unless noted.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Registrations a group's lists can hold.
inline constexpr size_t maxinscriptions = 1000;

struct Etat {
    int16_t erreurfichier = 0;  // 0 success, 1 failure, 2 student file partly read; also a scratch
    int16_t dernieretouche = 0; // last key handled by the player
    int16_t typeactivite = 0;   // what the player's "Continuer" does next
    int16_t nombrechoisi = 0;
    int16_t dernierchoix = 0; // registrations listed for the report - 1; the card: 1 field valid
    int16_t typeaide = 0;
    std::string dossiergroupe; // current group folder, ends with the separator
    float echelle = 0;         // display scale, 1 to 3.2
    float facteurpixel = 0;    // 15 / twips per pixel, at least 1
    std::string fichiereleve;  // current pupil's student file; empty when nobody is identified
    // That file as this copy last read or wrote it: what its saves compare with
    // to find what they changed. Empty for a pupil whose file is not made yet.
    std::string elevelu;
    // The lesson file the item editor read, as it read it.
    std::string fichierleconslu;
    // The menu file as it was last read or written.
    std::string menulu;
    std::string fichiermotpasse;
    // When the level below was granted, or its last key since (secondesecoulees).
    double instantacces = 0;
    int16_t accesaccorde = 0;  // 0 none, 1 teacher, 2 manager
    int16_t ecranactif = 0;    // 0 none, 1 identification, 3 chooser, 4 player, 9, 30, 31, 40
    int16_t sauverfichier = 0; // 1/0
    int16_t leconcourante = 0; // 1..500
    int16_t groupecourant = 0; // 0..99
    int16_t bilaneleve = 0;    // 1/0
    int16_t bilanouvert = 0;   // 1/0
    int16_t bilandepuistableau = 0; // 1: the teacher's report returns to the class table
    int16_t menugestion = 0;
    std::string tampon;
    std::string tampon2;
    std::string listesequence;
    std::string suffixefichier;
    std::string titre;
    int16_t margegauche = 0;
    std::array<std::string, 91> titresmenu;
    std::array<std::string, 91> listesmenu; // 160 characters each, padded with character 0
    std::array<std::string, 14> termes;
    std::array<int16_t, 21> valeurs{};
    std::array<std::string, 17> chaines;
    std::string caracteresspeciaux;
    int16_t operationcourante = 0;
    int16_t ligney = 0;
    int16_t etatactivite = 0;
    int16_t cibletexte = 0;
    int16_t ligneydebut = 0;
    int16_t originex = 0;
    int16_t originey = 0;
    int16_t lignex = 0;
    int16_t itemprecedent = 0;
    int16_t aideaffichee = 0;
    // Item arrays of the loaded lesson file: [line][item slot 1..32].
    std::array<std::array<std::string, 33>, 8> enonce;
    std::array<std::array<std::string, 33>, 12> demarches;
    std::array<std::array<std::string, 33>, 12> operations;
    std::array<int16_t, 33> numerofigure{};
    std::array<std::string, 33> etiquettesfigure;
    std::array<std::string, 33> reponses;
    std::array<std::string, 9> dessinsstock;
    std::array<std::string, 31> lignestexte;
    std::string pointsinterrogation;
    // The registrations of the group on screen: every pupil's file a group
    // folder holds, however many (the program keeps a group to 40).
    std::array<std::string, maxinscriptions> listefichiers;
    int16_t progression = 0;                 // 0..100
    int16_t itemcourant = 0;                 // 1..4, 0 none
    std::array<int16_t, 5> resultatsitems{}; // items 1..4: 0 not done, 1 done, 2 done well
    int16_t note = 0;
    float penalite = 0;
    // The lesson under way, for the group's journal: when the player opened it
    // (secondesecoulees, -1 none), and for items 1..4 the wrong answers and
    // the hints given.
    double debutlecon = -1;
    std::array<int16_t, 5> erreursitems{}, aidesitems{};
    std::string lignehistorique;
    std::string etatlecons; // 505 characters
    std::string filelecons; // 3-digit lesson numbers
    int16_t positionfile = 0;
    std::string nomeleve;
    std::string prenomeleve;
    int16_t numerosequence = 0; // -1 nobody, 0 chooses, 1..32 assigned
    int16_t reprisepermise = 0;
    std::string dossierlogiciel; // the data folder, ends with the separator
    std::string dossiereleves;
    std::array<std::string, maxinscriptions> listenoms;
    // Which registrations of listefichiers are chosen for the learning report
    // (indexes 0 to dernierchoix), as the registration screen's list shows them.
    std::array<bool, maxinscriptions> choixinscriptions{};
    int16_t bilanpossible = 0;
    int16_t menuaccessible = 0;
    int16_t inscriptionfermee = 0;
    int16_t critere = 0; // 0..3 = 90, 80, 70, 60 %
    int16_t conserverchoix = 0;
    int16_t reprisedefaut = 0;
    // Reading aloud of statements, hints and messages: 0 no, 1 slow, 2 normal
    // (its own settings file, "lecture").
    int16_t lecturevoix = 2;
    std::string droitsacces;
    std::string motpasseenseignant;
    std::string motpassegestionnaire;
    std::string sautdeligne;
    int16_t leconsterminees = 0;
    int16_t totalnotes = 0;
    int16_t affichagechange = 0;
    int16_t largeurecran = 0; // pixels
    int16_t hauteurecran = 0; // pixels
    std::string listereprise;
    int16_t enreprise = 0;
    int16_t positionreprise = 0;
    // Lessons whose file could not be read in this session: passed over until
    // the next one, and the pupil's file keeps his queue position at the first
    // of them (positionillisible, -1 none) so that it is offered again.
    std::vector<int16_t> leconsillisibles;
    int16_t positionillisible = -1;
};

extern Etat etat;

// Sets the data folder and the fixed values; forgets the pupil and the work
// period but keeps the settings, passwords, access level and display values.
void initialiseretat();
// Clears the work period; a pupil with an assigned sequence is forgotten too.
void nouvellesession();
// Closes the learning report, the lesson chooser and the player.
void fermerecrans();
// Forgets the lesson under way: mark 100, penalty 0.25, no item started or
// done, thermometer at 0.
void oublierleconencours();
