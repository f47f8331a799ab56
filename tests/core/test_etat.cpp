/*
 * Tests of the resets of the shared state: initialiseretat forgets the pupil and the lesson marks,
 * keeps the settings and the access level, fills fixed defaults and sets the software folder to
 * the working folder with one trailing separator. nouvellesession forgets the pupil only when a
 * sequence other than 0 is set, and in both cases keeps the pupil file name and empties the lesson
 * queue.
 */
#include "core/etat.h"
#include "core/principal.h"
#include "outils.h"
#include "platform/fichiers.h"

#include <gtest/gtest.h>

TEST(Etat, initialiseretatForgetsThePupilAndKeepsTheSettings) {
    // The temporary folder is the working folder while it exists, as the folder test below checks.
    DossierTemporaire dossier;
    etat.reprisedefaut = -1;
    etat.critere = 3;
    etat.accesaccorde = 2;
    etat.fichiereleve = "x";
    etat.prenomeleve = "ANNE";
    initialiseretat();
    EXPECT_EQ(etat.etatlecons, std::string(505, '#'));
    EXPECT_TRUE(etat.fichiereleve.empty());
    EXPECT_TRUE(etat.prenomeleve.empty());
    EXPECT_EQ(etat.numerosequence, -1);
    EXPECT_EQ(etat.reprisepermise, -1);
    EXPECT_EQ(etat.critere, 3);
    EXPECT_EQ(etat.accesaccorde, 2);
    EXPECT_EQ(etat.note, 100);
    EXPECT_FLOAT_EQ(etat.penalite, 0.25f);
    EXPECT_EQ(etat.titre, "Message");
    EXPECT_EQ(etat.sautdeligne, "\r\n");
    EXPECT_EQ(etat.pointsinterrogation, std::string(30, '?'));
    EXPECT_EQ(etat.caracteresspeciaux, "\xFE\xB3\xB2\\\xE3~\xB0_");
    // Only the first 20 characters of the stored drawing are checked.
    EXPECT_EQ(etat.dessinsstock[3].substr(0, 20), "c0bd15r120l120bu15c5");
}

TEST(Etat, dossierlogicielIsTheWorkingFolderWithOneSeparator) {
    DossierTemporaire dossier;
    initialiseretat();
    EXPECT_EQ(etat.dossierlogiciel, dossiercourant() + separateur);
    EXPECT_EQ(etat.dossierlogiciel, dossier.chemin);
    // The path must not end in two separators.
    EXPECT_NE(etat.dossierlogiciel.substr(etat.dossierlogiciel.size() - 2),
              std::string(2, separateur));
}

TEST(Etat, nouvellesessionKeepsASelfChooserAndForgetsASequencePupil) {
    struct Cas {
        int sequence;
        bool garde;
    };
    // Sequence 0 keeps the pupil and the save flag, while sequence 5 forgets them and sets the
    // sequence back to -1.
    for (Cas c : {Cas{0, true}, Cas{5, false}}) {
        SCOPED_TRACE(c.sequence);
        initialiseretat();
        etat.numerosequence = static_cast<int16_t>(c.sequence);
        etat.prenomeleve = "ANNE";
        etat.nomeleve = "MARTIN";
        etat.fichiereleve = "/g/ANNAB.MAR";
        etat.sauverfichier = 1;
        etat.filelecons = "001002";
        etat.leconcourante = 2;
        nouvellesession();
        EXPECT_EQ(etat.prenomeleve.empty(), !c.garde);
        EXPECT_EQ(etat.nomeleve.empty(), !c.garde);
        EXPECT_EQ(etat.sauverfichier, c.garde ? 1 : 0);
        EXPECT_EQ(etat.numerosequence, c.garde ? 0 : -1);
        EXPECT_EQ(etat.fichiereleve, "/g/ANNAB.MAR");
        EXPECT_TRUE(etat.filelecons.empty());
        EXPECT_EQ(etat.leconcourante, 0);
        EXPECT_EQ(etat.bilaneleve, 1);
    }
}
