#pragma once
// The report screens in a main window, in a temporary data folder: the
// learning report registered, and stand-ins for the identification screen and
// the registration screen that record what they are asked.
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "outils.h"
#include "platform/dialogues.h"
#include "platform/ecran.h"
#include "platform/imprimante.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "report/resultat.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

struct EcranRapport : ::testing::Test {
    DossierTemporaire dossier;
    MessagesEnregistres messages;
    std::map<std::string, int> ouvertures;
    std::vector<int> demandes; // received by the registration stand-in
    std::string groupe;        // the group folder of the fixtures, group 7

    void SetUp() override {
        const std::string s(1, separateur);
        simulerecran({1024, 768, 15});
        pausesinstantanees(true);
        etat = Etat{};
        initialiseretat();
        etat.critere = 2;
        etat.dossiereleves = dossier.chemin + "ELEVES" + s;
        groupe = etat.dossiereleves + "qdr#07" + s;
        viderregistre();
        enregistrerecran("resultat", [] { return std::make_unique<resultat>(); });
        struct Inscription : Ecran {
            std::vector<int>* d;
            void demande(int code) override { d->push_back(code); }
        };
        enregistrerecran("inscription", [this] {
            ++ouvertures["inscription"];
            auto e = std::make_unique<Inscription>();
            e->d = &demandes;
            return e;
        });
        enregistrerecran("Feuille1", [this] {
            struct Bidon : Ecran {};
            ++ouvertures["Feuille1"];
            return std::make_unique<Bidon>();
        });
        creerfenetreprincipale().fenetre.afficher();
    }
    void TearDown() override {
        imprimerverspdf("");
        remplacerdialogues({});
        pausesinstantanees(false);
        nettoyerprogramme();
    }
};
