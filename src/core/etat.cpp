/*
 * Defines the single Etat value and three reset routines: one for start-up, one for a new work
 * period, and one for dropping the lesson under way. initialiseretat sets the data folder and the
 * fixed texts and clears the pupil, the lesson progress and the queues. nouvellesession clears the
 * queue, the resume list and the lesson under way, then closes the learning screens. Neither
 * routine touches the settings or the passwords.
 */
#include "core/etat.h"

#include "core/principal.h"
#include "core/registre.h"
#include "platform/fichiers.h"

Etat etat;

void initialiseretat() {
    etat.dossierlogiciel = dossiercourant() + separateur;
    etat.sautdeligne = "\r\n";
    etat.titre = "Message";
    etat.pointsinterrogation = std::string(30, '?');
    // The resume permission starts from whatever reprisedefaut holds at this call.
    etat.reprisepermise = etat.reprisedefaut;
    etat.nomeleve.clear();
    etat.prenomeleve.clear();
    etat.numerosequence = -1;
    etat.fichiereleve.clear();
    etat.elevelu.clear();
    etat.sauverfichier = 0;
    etat.positionfile = 0;
    etat.penalite = 0.25f;
    etat.itemcourant = 0;
    etat.note = 100;
    etat.progression = 0;
    // itemprecedent is copied after itemcourant is zeroed, so both start at 0.
    etat.itemprecedent = etat.itemcourant;
    etat.filelecons.clear();
    etat.etatlecons = std::string(505, '#');
    etat.lignehistorique.clear();
    etat.bilanouvert = 0;
    etat.leconsterminees = 0;
    etat.totalnotes = 0;
    etat.listereprise.clear();
    etat.positionreprise = 0;
    etat.enreprise = 0;
    etat.leconsillisibles.clear();
    etat.positionillisible = -1;
    etat.debutlecon = -1;
    // affichertotal runs after leconsterminees and totalnotes have been zeroed above.
    affichertotal();
    etat.caracteresspeciaux = std::string("\xFE\xB3\xB2\\\xE3~\xB0_");
    // Nine entries fill the array, and the last one is empty.
    etat.dessinsstock = {
        "c0bd15r120l120c4br20bd25d40r15u40d80r15u40d80r15u40d80r15u190r15d190u215r50bd",
        "c0bd15r120l120c5bd30br10u15e15r45f15d30l15u35d35r15g15l30r30f15d25l15u30d30r15g15l45h15u15"
        "br110bu100",
        "c0bd15r120l120c5bd30br10u15e15r45f15d15g65r15e50g60l15d15r90br35bu135",
        "c0bd15r120l120bu15c5br20bd190e40u40e10u50h20l10g20d40f20d50f30r20e20u30br25bu140",
        "c0bd15r120l120c8br10bd60r105d15l105r25d90r10u105r40d105r5u105br45bu75",
        "c0bd15r120l120c4br10bd60e20r20f20r25e20u5bd35bl100e20r20f20r25e20u5bd80bl110e20r20f20r25e2"
        "0"
        "u5bd35bl100e20r20f20r25e20u20br15bu110",
        "c0bd15r120l120c5bd30br25e15r50f15d40g15l50h15u40r15d50br50u60bu35br45",
        "c0bd15r120l120c4br85bd35d15g15d15g15d15g15d15g15d15g15r90l75e15u15e15u15e15u15e15u15e15u15"
        "br35bu50",
        "",
    };
}

void nouvellesession() {
    etat.reprisepermise = etat.reprisedefaut;
    etat.positionfile = 0;
    etat.filelecons.clear();
    etat.tampon.clear();
    etat.tampon2.clear();
    // The lesson under way is dropped through oublierleconencours, which resets the mark, penalty,
    // item and thermometer.
    oublierleconencours();
    etat.itemprecedent = 0;
    etat.leconcourante = 0;
    etat.listesequence.clear();
    etat.listereprise.clear();
    etat.positionreprise = 0;
    etat.enreprise = 0;
    etat.leconsillisibles.clear();
    etat.positionillisible = -1;
    etat.debutlecon = -1;
    fermerecrans();
    // A pupil who chooses his own lessons (0) keeps his name and save flag. Any other value,
    // whether nobody (-1) or an assigned sequence (1 to 32), is forgotten and set back to -1.
    if (etat.numerosequence != 0) {
        etat.sauverfichier = 0;
        etat.nomeleve.clear();
        etat.prenomeleve.clear();
        etat.numerosequence = -1;
    }
    etat.erreurfichier = 0;
    etat.dernieretouche = 0;
    etat.typeactivite = 0;
    etat.nombrechoisi = 0;
    etat.dernierchoix = 0;
    etat.typeaide = 0;
    etat.bilaneleve = 1;
}

void oublierleconencours() {
    etat.penalite = 0.25f;
    etat.itemcourant = 0;
    etat.note = 100;
    etat.progression = 0;
    // Only item slots 1 to 4 are cleared; slot 0 is not used, and the error and hint counts are
    // left as they are.
    for (int i = 1; i <= 4; ++i)
        etat.resultatsitems[i] = 0;
}

// The three screens are closed by name.
void fermerecrans() {
    fermerecran("resultat");
    fermerecran("Feuille3");
    fermerecran("Feuille4");
}
