#pragma once
// Message boxes. The style adds one button set and one icon; the answer is the
// button pressed. Every box goes through one replaceable handler, so tests can
// answer and record them.
#include <functional>
#include <string>

enum StyleMessage : int {
    boutonsok = 0,
    boutonsokannuler = 1,
    boutonsouinonannuler = 3,
    boutonsouinon = 4,
    boutonsreessayerannuler = 5,
    iconecritique = 16,
    iconequestion = 32,
    iconeattention = 48,
    iconeinformation = 64,
    // The second button is the default one (No of Yes/No).
    boutondefaut2 = 256,
    // The third one (Cancel of Yes/No/Cancel).
    boutondefaut3 = 512,
};

enum ReponseMessage : int {
    reponseok = 1,
    reponseannuler = 2,
    reponsereessayer = 4,
    reponseoui = 6,
    reponsenon = 7,
};

// texte and titre are Windows-1252; line breaks are CR LF.
int message(const std::string& texte, const std::string& titre, int style = boutonsok);

using GestionnaireMessages =
    std::function<int(const std::string& texte, const std::string& titre, int style)>;
// Replaces the handler; an empty handler restores the real message boxes.
void remplacermessages(GestionnaireMessages gestionnaire);
// While the desktop session ends, nobody is there to answer: boxes are not
// shown and give their default button.
void messagessansreponse(bool oui);
// The default button's answer of a style.
int reponsepardefaut(int style);
