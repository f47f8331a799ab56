#pragma once
// What the tests of the activities share: the player on a simulated screen of
// the scale given as the test's parameter, with instant pauses, a seeded
// generator, the activities connected and a stand-in for the identification
// screen it reopens.
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/activites.h"
#include "engine/feuille4.h"
#include "outils.h"
#include "platform/ecran.h"
#include "platform/hasard.h"
#include "platform/temps.h"

#include <gtest/gtest.h>

#include <memory>

struct Joueur4 : ::testing::TestWithParam<double> {
    DossierTemporaire dossier;
    MessagesEnregistres messages;
    double e = 1;

    void SetUp() override {
        struct Figurant : Ecran {};
        e = GetParam();
        simulerecran({static_cast<int>(640 * e), static_cast<int>(480 * e), 15});
        pausesinstantanees(true);
        fixerhasard(3);
        etat = Etat{};
        creerfenetreprincipale();
        initialiseretat();
        viderregistre();
        brancheractivites();
        enregistrerecran("Feuille4", [] { return std::make_unique<Feuille4>(); });
        enregistrerecran("Feuille1", [] { return std::make_unique<Figurant>(); });
    }
    void TearDown() override { nettoyerprogramme(); }
};
