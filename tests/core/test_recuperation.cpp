// « quadrivel --oublier-mots-de-passe DOSSIER »: only the folder's owner,
// after a "oui" on the terminal, removes the passwords; everything else
// leaves the password file as it was.
#include "core/etat.h"
#include "core/motpasse.h"
#include "core/recuperation.h"
#include "outils.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {
TEST(Recuperation, OnlyTheOwnerSayingOuiRemovesThePasswords) {
    struct Cas {
        bool existe, proprietaire;
        const char* reponse;
        int statut;
        bool efface;
        const char* dit; // part of what the terminal shows
    } cas[] = {
        {true, true, "oui\n", 0, true, "Les mots de passe sont effacés."},
        {true, true, "OUI\n", 0, true, "Les mots de passe sont effacés."},
        {true, true, "non\n", 1, false, "Rien n'a été changé."},
        {true, true, "", 1, false, "Rien n'a été changé."},
        {true, false, "oui\n", 1, false, "Seul le propriétaire du dossier"},
        {false, true, "oui\n", 1, false, "n'existe pas"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.reponse);
        DossierTemporaire dossier;
        const std::string d = utf8(dossier.chemin) + (c.existe ? "" : "absent/");
        const MotsPasse avant{"222222220000000", *formestockee("PROF1"), *formestockee("CHEF2")};
        dossier.ecrire("motpasse", textemotspasse(avant));
        std::istringstream entree(c.reponse);
        std::ostringstream sortie;
        std::string vu;
        const int statut = oubliermotspasse(d, entree, sortie, [&](const std::string& chemin) {
            vu = chemin;
            return c.proprietaire;
        });
        EXPECT_EQ(statut, c.statut);
        EXPECT_NE(sortie.str().find(c.dit), std::string::npos) << sortie.str();
        MotsPasse apres;
        ASSERT_TRUE(lecturemotspasse(dossier.lire("motpasse"), apres));
        if (c.efface) {
            EXPECT_EQ(apres.droits, std::string(15, '0'));
            EXPECT_EQ(apres.enseignant, "");
            EXPECT_EQ(apres.gestionnaire, "");
            EXPECT_NE(sortie.str().find("Tapez « oui »"), std::string::npos);
        } else {
            EXPECT_EQ(dossier.lire("motpasse"), textemotspasse(avant));
        }
        if (c.existe) {
            EXPECT_EQ(vu, dossier.chemin); // asked about the folder itself
        }
    }
}

// The owner's check itself: this test's own folder is this user's.
TEST(Recuperation, TheUsersOwnFolderIsHis) {
    DossierTemporaire dossier;
    EXPECT_TRUE(dossierdelutilisateur(dossier.chemin));
    EXPECT_FALSE(dossierdelutilisateur(dossier.chemin + "absent"));
}
} // namespace
