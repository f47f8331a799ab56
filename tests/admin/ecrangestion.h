#pragma once
// A teacher's screen opened through the registry in a temporary data folder,
// the identification screen standing by (its openings counted), the files'
// write hook cleared after each test.
#include "engine/lecons.h"
#include "students/test_feuilles.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

template <class E> struct EcranGestion : EcranFeuilles {
    explicit EcranGestion(std::string nom) : nom(std::move(nom)) {}
    std::string nom;
    int identifications = 0; // times the identification screen was opened

    void SetUp() override {
        EcranFeuilles::SetUp();
        enregistrerecran(nom, [] { return std::make_unique<E>(); });
        enregistrerecran("Feuille1", [this] {
            ++identifications;
            return std::make_unique<Bidon>();
        });
    }
    void TearDown() override {
        crochetavantremplacement = nullptr;
        EcranFeuilles::TearDown();
    }
    // The screen's timers run once the current event is over.
    static void patienter() {
        for (int i = 0; i < 4; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            traiterevenements();
        }
    }
    // Every lesson 1..500 written (a complete statement and answer in each
    // item), as the editors' lists expect the lessons they name.
    void toutesleconsecrites() {
        ItemLecon item;
        item.enonce[1] = "Un item.";
        item.reponse = "12 cm";
        std::string f;
        for (int i = 0; i < 32; ++i)
            f += texteitem(item);
        for (int premiere = 1; premiere <= 500; premiere += 8)
            dossier.ecrire(nomfichierlecons(premiere), f);
    }
    E& ouvrir() {
        ouvrirecran(nom);
        patienter();
        return *static_cast<E*>(ecran(nom));
    }
};
