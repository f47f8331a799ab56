#pragma once
// « Importer une liste d'élèves »: a group and a sequence typed, a spreadsheet
// file chosen, then every pupil of the file listed with what will happen to him
// (registered, already there, refused and why); « Importer » writes them and
// the list says what was done.
//
// Positions are design units of the 640 x 480 design.
#include "admin/importation.h"
#include "core/registre.h"
#include "platform/boutons.h"
#include "platform/fenetre.h"
#include "platform/saisies.h"

#include <string>

class importeleves : public Ecran {
  public:
    importeleves();
    ~importeleves() override;
    void cacher() override { fenetre.cacher(); }

    // Enter in a number moves on: the group, the sequence, the file.
    void Groupe_touchebas(int& code);
    void Sequence_touchebas(int& code);
    void Commande1_clic(); // « Choisir le fichier... »
    void Commande2_clic(); // « Importer »
    void Commande3_clic(); // « Quitter »
    void touchebas(int& code, int maj);

    // The preview of a file's bytes for the group typed (also for tests).
    void apercu(const std::string& octets);

    Fenetre fenetre;
    Etiquette Etiquette1, Etiquette2, Etiquette3, Etiquette4, Etiquette5, Etiquette6;
    ZoneTexte Groupe, Sequence;
    Liste Liste1;
    Bouton Commande1, Commande2, Commande3;

    ListeImport liste;
    std::string dossiergroupe; // of the preview, ends with the separator
    int sequence = 0;
    std::string sequencesvalides; // character n for each sequence n that can be given

  private:
    bool verifier(); // the group and the sequence typed, said when wrong
    void remplir(bool fait);
    void effacer();
};
